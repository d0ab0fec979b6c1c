#pragma once
// The steps of going to one object: the rectangle to bring into view for a
// table, view, comment or key, by collection position. A friend of the
// document: the steps read its collections.

#include <QString>

#include <cstdint>

class CDatabaseSchema;
struct udtRectangle;

struct DocumentGoto {
    // Each scrolls to the box's page and then to the box, selects it alone,
    // has the window show it alone, and returns its rectangle (empty after a
    // fault); a foreign key is scrolled to with nothing selected.
    static udtRectangle GotoTable(CDatabaseSchema& document, int32_t tableIndex);
    static udtRectangle GotoView(CDatabaseSchema& document, int32_t viewIndex);
    static udtRectangle GotoComment(CDatabaseSchema& document, int32_t commentIndex);
    static udtRectangle GotoForeignKey(CDatabaseSchema& document, int32_t foreignKeyIndex);

};
