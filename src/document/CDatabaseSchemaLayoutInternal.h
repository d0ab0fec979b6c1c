#pragma once
// The steps of the boxes' stacking, moves and pages that only the document's
// own commands take: a box to the front or back, its place in the stack, the
// moves of boxes held inside the pages, the pages a box stands on and the
// redraw of the boxes whose look changed. A friend of the document: the steps
// keep its stacking list.

#include "CDatabaseSchema.h"

#include <cstdint>
#include <vector>

class CDatabaseSchema;

struct DocumentLayout {
    // The 1-based place of a view position in the stack; 0 when missing.
    static int32_t GetViewZOrderPosition(const CDatabaseSchema& document, int32_t viewIndex);
    static bool DeleteViewZOrder(CDatabaseSchema& document, int32_t viewIndex);
    static void SortAndSaveViewZOrders(CDatabaseSchema& document, std::vector<int32_t>& zOrders);
    static void BringTableToFront(CDatabaseSchema& document, int32_t tableID);
    static void SendTableToBack(CDatabaseSchema& document, int32_t tableID);
    static void BringCommentToFront(CDatabaseSchema& document, int32_t commentID);
    static void SendCommentToBack(CDatabaseSchema& document, int32_t commentID);
    static void BringViewToFront(CDatabaseSchema& document, int32_t viewID);
    static void SendViewToBack(CDatabaseSchema& document, int32_t viewID);
    static void MoveTableZOrder(CDatabaseSchema& document, int32_t fromPosition, int32_t toPosition);
    static void MoveCommentZOrder(CDatabaseSchema& document, int32_t fromPosition, int32_t toPosition);
    // Moves (CDatabaseSchemaMoves.cpp), in unzoomed diagram pixels: a box is
    // held inside the pages and the target point comes back as the move made.
    static udtPoint KeepObjectRectangleInSchemaRectangle(const udtRectangle& rectangle, const udtRectangle& bounds);
    static bool MoveTable(CDatabaseSchema& document, int32_t tableIndex, int32_t fromX, int32_t fromY, int32_t& toX,
                          int32_t& toY);
    static bool MoveView(CDatabaseSchema& document, int32_t viewIndex, int32_t fromX, int32_t fromY, int32_t& toX,
                         int32_t& toY);
    static bool MoveComment(CDatabaseSchema& document, int32_t commentIndex, int32_t fromX, int32_t fromY, int32_t& toX,
                            int32_t& toY);
    static bool MoveTables(CDatabaseSchema& document, const std::vector<int32_t>& tableIDs, int32_t fromX,
                           int32_t fromY, int32_t& toX, int32_t& toY, bool snapshot, bool resetEndPoints,
                           bool straighten);
    static bool MoveViews(CDatabaseSchema& document, const std::vector<int32_t>& viewIDs, int32_t fromX, int32_t fromY,
                          int32_t& toX, int32_t& toY, bool snapshot);
    static bool MoveComments(CDatabaseSchema& document, const std::vector<int32_t>& commentIDs, int32_t fromX,
                             int32_t fromY, int32_t& toX, int32_t& toY, bool snapshot);
    // Pages are numbered from 1 row by row from the top-left page.
    static int32_t GetPageNumber(CDatabaseSchema& document, int32_t x, int32_t y);
    static int32_t GetTablePageNumber(CDatabaseSchema& document, int32_t tableID);
    static int32_t GetViewPageNumber(CDatabaseSchema& document, int32_t viewID);
    static int32_t GetCommentPageNumber(CDatabaseSchema& document, int32_t commentID);
    // Whether all selected boxes share one page (true, page 0, with none).
    static bool AreSelectedObjectsOnSamePage(CDatabaseSchema& document, int32_t& pageNumber);
    static bool SmartDrawDatabaseSchema(CDatabaseSchema& document, std::vector<int32_t>& tableIndexes,
                                        std::vector<int32_t>& viewIndexes, std::vector<int32_t>& commentIndexes);
};
