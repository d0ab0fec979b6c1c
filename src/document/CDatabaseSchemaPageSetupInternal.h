#pragma once
// The steps of the page geometry: the height and width of a page setup in
// pixels of the window's display, and the printer's margins they take. A
// friend of the document: the steps keep its count of printer failures.

#include <QString>

#include <cstdint>

class CDatabaseSchema;
struct udtPageSetup;

struct DocumentPageSetup {
    static int32_t GetPageSetupHeight(CDatabaseSchema& document, udtPageSetup& setup, bool applyOrientation);
    static int32_t GetPageSetupWidth(CDatabaseSchema& document, udtPageSetup& setup, bool applyOrientation);
    static int32_t PixelsFromInches(CDatabaseSchema& document, double inches, bool vertical,
                                    const QString& caller);
    static float CalculatePrinterMargin(CDatabaseSchema& document, bool top, const QString& procedure);

};
