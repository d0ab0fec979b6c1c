/*
 * Declares the steps that carry a drag from start to end, with accessors to the state they share
 * in the document's m_state. The Initialize steps must run first: they fill the index lists and
 * the key records and grow the block rectangle. The DragSelected steps then read those lists on
 * each mouse move and draw at an offset already held inside the schema. TerminateObjectDrag
 * empties the lists, after which the same draw steps find nothing to do.
 */
#pragma once
// The steps of a drag of the selection: the start of each kind's drag, the
// moves of the boxes and of the keys between them, and the clip rectangles of
// a dragged key line; the drag state and the key end point or segment hit
// last, the connector hit tests and the connector commands of one table. A
// friend of the document: the steps keep its drag state.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaState.h"

#include <QString>

#include <cstdint>

class CDatabaseSchema;
struct udtRectangle;

struct DocumentDragging {
    // Unites the boxes into the rectangle without resetting it, so the caller starts with an empty
    // one and passes it through all three Initialize steps. Its own index list is cleared first,
    // so a repeated start does not add up.
    static void InitializeCommentDrag(CDatabaseSchema& document, udtRectangle& rectangle);
    static void InitializeViewDrag(CDatabaseSchema& document, udtRectangle& rectangle);
    // Besides the tables it records each key with a selected table at either end, and unites that
    // key's dragging rectangle with the block, so a connector can stop the drag before any table
    // reaches the edge.
    static void InitializeTableDrag(CDatabaseSchema& document, udtRectangle& rectangle);
    // The offset is in diagram units: a mouse move of 30 at zoom 2 arrives here as 15, and the
    // zoom is applied again when the image is placed.
    static void DragSelectedComments(CDatabaseSchema& document, int32_t dx, int32_t dy);
    static void DragSelectedViews(CDatabaseSchema& document, int32_t dx, int32_t dy);
    static void DragSelectedTables(CDatabaseSchema& document, int32_t dx, int32_t dy);
    // A key with both tables dragged moves whole; with one, only that end follows.
    static void DragSelectedTableForeignKeys(CDatabaseSchema& document, int32_t dx, int32_t dy);
    static udtRectangle GetSelectedForeignKeyLineRectangle(CDatabaseSchema& document, int32_t x, int32_t y);
    static udtRectangle GetClipEntireSelectedForeignKey_Horizontal(CDatabaseSchema& document,
                                                                   int32_t foreignKeyIndex, int32_t x,
                                                                   int32_t y);
    static udtRectangle GetClipEntireSelectedForeignKey_Vertical(CDatabaseSchema& document,
                                                                 int32_t foreignKeyIndex, int32_t x,
                                                                 int32_t y);
    static const CDatabaseSchemaState::udtSelectedForeignKeyEndPointRecord& udtSelectedForeignKeyEndPoint(
        const CDatabaseSchema& document)
    {
        return document.m_state->udtSelectedForeignKeyEndPoint;
    }
    static void setUdtSelectedForeignKeyEndPoint(CDatabaseSchema& document,
                                                 const CDatabaseSchemaState::udtSelectedForeignKeyEndPointRecord& value)
    {
        document.m_state->udtSelectedForeignKeyEndPoint = value;
    }
    static const CDatabaseSchemaState::udtSelectedForeignKeyLineRecord& udtSelectedForeignKeyLine(
        const CDatabaseSchema& document)
    {
        return document.m_state->udtSelectedForeignKeyLine;
    }
    static void setUdtSelectedForeignKeyLine(CDatabaseSchema& document,
                                             const CDatabaseSchemaState::udtSelectedForeignKeyLineRecord& value)
    {
        document.m_state->udtSelectedForeignKeyLine = value;
    }
    // The keys of one table not yet in handledIDs.
    static bool StraightenTableForeignKeyLines(CDatabaseSchema& document, int32_t tableID,
                                               std::vector<int32_t>& handledIDs);
    static bool ResetTableForeignKeysDisplayProperty(CDatabaseSchema& document, int32_t tableID,
                                                     std::vector<int32_t>& handledIDs);
    static bool MoveTableForeignKeys(CDatabaseSchema& document, const std::vector<int32_t>& tableIDs, int32_t fromX,
                                     int32_t fromY, int32_t toX, int32_t toY);
    static const std::vector<int32_t>& lngDragCommentIndexes(const CDatabaseSchema& document)
    {
        return document.m_state->lngDragCommentIndexes;
    }
    // Held in view stack order, not ascending like the comment and table lists, so overlapping
    // views keep their order while dragged.
    static const std::vector<int32_t>& lngDragViewIndexes(const CDatabaseSchema& document)
    {
        return document.m_state->lngDragViewIndexes;
    }
    static const std::vector<int32_t>& lngDragTableIndexes(const CDatabaseSchema& document)
    {
        return document.m_state->lngDragTableIndexes;
    }
    static const std::vector<CDatabaseSchemaState::udtDragForeignKey>& udtDragForeignKeys(const CDatabaseSchema& document)
    {
        return document.m_state->udtDragForeignKeys;
    }
    static int32_t GetEndPointByCoordinates(CDatabaseSchema& document, int32_t x, int32_t y, bool& parentEndPoint);
    static bool WasAForeignKeyHitLast(CDatabaseSchema& document, QString& name, int32_t& foreignKeyIndex);
    static bool CanIDragEntireForeignKey(CDatabaseSchema& document, int32_t foreignKeyIndex);
    // Repair of boxes outside the pages.
    static udtRectangle GetTableForeignKeyEndPointBoundingRectangle(CDatabaseSchema& document, int32_t tableID);
    static udtRectangle udtDragRectangle(const CDatabaseSchema& document) { return document.m_state->udtDragRectangle; }
    // The next DragSelectedObjects limits its offset by this value; an empty rectangle turns the
    // limit off. With left at 50 and an offset of -80 the block would land at -30; if the corner
    // is held at 0, the offset becomes -50.
    static void setUdtDragRectangle(CDatabaseSchema& document,
                                    const udtRectangle& value) { document.m_state->udtDragRectangle = value; }
};
