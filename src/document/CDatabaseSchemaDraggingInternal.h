#pragma once
// The steps of a drag of the selection: the start of each kind's drag, the
// moves of the boxes and of the keys between them, and the clip rectangles of
// a dragged key line. A friend of the document: the steps keep its drag
// state.

#include <QString>

#include <cstdint>

class CDatabaseSchema;
struct udtRectangle;

struct DocumentDragging {
    static void InitializeCommentDrag(CDatabaseSchema& document, udtRectangle& rectangle);
    static void InitializeViewDrag(CDatabaseSchema& document, udtRectangle& rectangle);
    static void InitializeTableDrag(CDatabaseSchema& document, udtRectangle& rectangle);
    static void DragSelectedComments(CDatabaseSchema& document, int32_t dx, int32_t dy);
    static void DragSelectedViews(CDatabaseSchema& document, int32_t dx, int32_t dy);
    static void DragSelectedTables(CDatabaseSchema& document, int32_t dx, int32_t dy);
    static void DragSelectedTableForeignKeys(CDatabaseSchema& document, int32_t dx, int32_t dy);
    static udtRectangle GetSelectedForeignKeyLineRectangle(CDatabaseSchema& document, int32_t x, int32_t y);
    static udtRectangle GetClipEntireSelectedForeignKey_Horizontal(CDatabaseSchema& document,
                                                                   int32_t foreignKeyIndex, int32_t x,
                                                                   int32_t y);
    static udtRectangle GetClipEntireSelectedForeignKey_Vertical(CDatabaseSchema& document,
                                                                 int32_t foreignKeyIndex, int32_t x,
                                                                 int32_t y);

};
