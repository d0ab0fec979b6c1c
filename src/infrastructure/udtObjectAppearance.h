#pragma once
// The look of one object kind on the diagram. The field names are also the
// attribute names of the appearance elements in document files.

#include <QString>
#include <cstdint>

struct udtObjectAppearance {
    QString strFontName;            // font face of the box's text
    float sngFontSize = 0;          // in points
    int32_t lngFontColor = 0;       // 0x00BBGGRR
    int32_t lngBackColor = 0;       // 0x00BBGGRR; for foreign keys the line colour
    bool blnDisplayIcon = false;
    bool blnDisplayOptional = false;

    bool operator==(const udtObjectAppearance&) const = default;
};
