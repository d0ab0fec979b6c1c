// Dragging the selection: the drag images of the selected boxes are made
// once, every mouse move draws them (and the foreign keys of the selected
// tables) at the mouse offset without touching the model, and the end frees
// everything. The dragged block, connectors included, never leaves the
// schema rectangle; the drop's move (MoveSelectedObjects) applies the same
// offset the feedback showed.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaDraggingInternal.h"
#include "CDatabaseSchemaLayoutInternal.h"
#include "CDatabaseSchemaSelectionInternal.h"
#include "CDatabaseSchemaState.h"

#include "CComment.h"
#include "CForeignKey.h"
#include "CTable.h"
#include "CView.h"
#include "IBoxRenderer.h"
#include "IDatabaseSchemaWindow.h"
#include "modForeignKeyDrawingUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <algorithm>

namespace Dragging_ {

// The selected tables as a 1-based list (element 0 unused), as the key
// membership test takes it.
std::vector<int32_t> SelectedTableList(const CDatabaseSchema& document)
{
    std::vector<int32_t> ids = NewLongArray();
    for (int32_t position = 1; position <= document.lngSelectedTableCount(); ++position)
        ids.push_back(document.lngSelectedTableID(position));
    return ids;
}

// Whether the window shows any part of the rectangle.
bool IsDragRectangleShown(const CDatabaseSchema& document, const udtRectangle& rectangle)
{
    const IDatabaseSchemaWindow* window = document.frmTarget();
    return window && window->IsRectangleInVisibleClientArea(rectangle, false);
}

udtRectangle Shifted(udtRectangle rectangle, int32_t dx, int32_t dy)
{
    rectangle.left = CheckedLong(int64_t(rectangle.left) + dx);
    rectangle.right = CheckedLong(int64_t(rectangle.right) + dx);
    rectangle.top = CheckedLong(int64_t(rectangle.top) + dy);
    rectangle.bottom = CheckedLong(int64_t(rectangle.bottom) + dy);
    return rectangle;
}

// Draws the drag image of each listed box whose shifted rectangle shows,
// at its zoomed, scrolled canvas place.
template <typename Box, typename ItemAt, typename DrawImage>
void DrawDragImages(const CDatabaseSchema& document, const std::vector<int32_t>& indexes, int32_t dx, int32_t dy,
                    ItemAt&& itemAt, DrawImage&& drawImage)
{
    const float zoom = document.sngClientAreaZoomPercentage();
    const int32_t scaleLeft = document.lngClientAreaScaleLeft();
    const int32_t scaleTop = document.lngClientAreaScaleTop();
    for (int32_t index : indexes) {
        Box* box = itemAt(index);
        if (!box)
            continue;
        const udtRectangle shifted = Shifted(box->GetBoundingRectangle(), dx, dy);
        if (!IsDragRectangleShown(document, shifted))
            continue;
        drawImage(*box, ZoomedValue(zoom, shifted.left) - scaleLeft, ZoomedValue(zoom, shifted.top) - scaleTop);
    }
}

} // namespace Dragging_

// ---- Preparing -----------------------------------------------------------------------------

// Dragging the selection. InitializeObjectDrag makes the drag images and
// returns the dragged block: the selected boxes and the dragging
// rectangles of the keys of the selected tables. DragSelectedObjects
// draws the feedback for the mouse offset (canvas units at the zoom),
// held so that the block stays inside the schema rectangle, and returns
// that offset in diagram units (the one a drop with MoveSelectedObjects
// applies). TerminateObjectDrag frees every image and drag copy; safe in
// any state.
udtRectangle CDatabaseSchema::InitializeObjectDrag()
{
    m_state->udtDragRectangle = udtRectangle();
    try {
        udtRectangle rectangle;
        DocumentDragging::InitializeCommentDrag(*this, rectangle);
        DocumentDragging::InitializeViewDrag(*this, rectangle);
        DocumentDragging::InitializeTableDrag(*this, rectangle);
        m_state->udtDragRectangle = rectangle;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::InitializeObjectDrag"));
    }
    return m_state->udtDragRectangle;
}

void DocumentDragging::InitializeCommentDrag(CDatabaseSchema& document, udtRectangle& rectangle)
{
    try {
        document.m_state->lngDragCommentIndexes.clear();
        const float zoom = document.sngClientAreaZoomPercentage();
        for (int32_t position = 1; position <= document.lngSelectedCommentCount(); ++position) {
            const int32_t index =
                document.GetCommentIndexFromID(DocumentSelection::lngSelectedCommentID(document, position));
            CComment* comment = index > 0 ? document.clsComment(index) : nullptr;
            if (!comment)
                continue;
            rectangle = UnionRectangles(rectangle, comment->GetBoundingRectangle());
            document.m_state->lngDragCommentIndexes.push_back(index);
            comment->InitializeDrag(zoom);
        }
        // Boxes further back are drawn first.
        std::sort(document.m_state->lngDragCommentIndexes.begin(), document.m_state->lngDragCommentIndexes.end());
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::InitializeCommentDrag"));
    }
}

void DocumentDragging::InitializeViewDrag(CDatabaseSchema& document, udtRectangle& rectangle)
{
    try {
        document.m_state->lngDragViewIndexes.clear();
        std::vector<int32_t> indexes;
        const float zoom = document.m_frmTarget ? document.m_frmTarget->sngZoomPercentage() : document.sngClientAreaZoomPercentage();
        for (int32_t position = 1; position <= document.lngSelectedViewCount(); ++position) {
            const int32_t index = document.GetViewIndexFromID(document.lngSelectedViewID(position));
            CView* view = index > 0 ? document.clsView(index) : nullptr;
            if (!view)
                continue;
            rectangle = UnionRectangles(rectangle, view->GetBoundingRectangle());
            indexes.push_back(index);
            view->InitializeDrag(zoom);
        }
        // In the order of the view stack.
        for (int32_t index : document.m_lngViewZOrderIndexes) {
            if (std::find(indexes.begin(), indexes.end(), index) != indexes.end())
                document.m_state->lngDragViewIndexes.push_back(index);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::InitializeViewDrag"));
    }
}

void DocumentDragging::InitializeTableDrag(CDatabaseSchema& document, udtRectangle& rectangle)
{
    try {
        document.m_state->lngDragTableIndexes.clear();
        document.m_state->udtDragForeignKeys.clear();
        if (document.lngSelectedTableCount() == 0)
            return;
        const float zoom = document.sngClientAreaZoomPercentage();
        for (int32_t position = 1; position <= document.lngSelectedTableCount(); ++position) {
            const int32_t index = document.GetTableIndexFromID(document.lngSelectedTableID(position));
            CTable* table = index > 0 ? document.clsTable(index) : nullptr;
            if (!table)
                continue;
            rectangle = UnionRectangles(rectangle, table->GetBoundingRectangle());
            document.m_state->lngDragTableIndexes.push_back(index);
            table->InitializeDrag(zoom);
        }
        std::sort(document.m_state->lngDragTableIndexes.begin(), document.m_state->lngDragTableIndexes.end());
        const std::vector<int32_t> tableIDs = Dragging_::SelectedTableList(document);
        for (int32_t index = 1; index <= document.lngForeignKeyCount(); ++index) {
            bool parent = false;
            bool child = false;
            if (!DocumentSelection::AreForeignKeyTablesInArray(document, index, tableIDs, parent, child))
                continue;
            rectangle = UnionRectangles(rectangle, document.clsForeignKey(index)->GetDraggingRectangle());
            document.m_state->udtDragForeignKeys.push_back({index, parent, child});
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::InitializeTableDrag"));
    }
}

// ---- Feedback ------------------------------------------------------------------------------

udtPoint CDatabaseSchema::DragSelectedObjects(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, float zoom,
                                              bool dragForeignKeyLines)
{
    udtPoint offset{0, 0};
    try {
        const double factor = zoom > 0.0f ? double(zoom) : 1.0;
        offset.x = RoundedLong((double(toX) - double(fromX)) / factor);
        offset.y = RoundedLong((double(toY) - double(fromY)) / factor);
        // The block, connectors included, stops at the schema rectangle.
        if (!IsRectangleEmpty(m_state->udtDragRectangle)) {
            const udtRectangle shifted = Dragging_::Shifted(m_state->udtDragRectangle, offset.x, offset.y);
            const udtPoint corner =
                DocumentLayout::KeepObjectRectangleInSchemaRectangle(shifted, GetSchemaRectangle(true));
            offset.x = CheckedLong(int64_t(offset.x) + corner.x - shifted.left);
            offset.y = CheckedLong(int64_t(offset.y) + corner.y - shifted.top);
        }
        DocumentDragging::DragSelectedComments(*this, offset.x, offset.y);
        DocumentDragging::DragSelectedViews(*this, offset.x, offset.y);
        if (dragForeignKeyLines)
            DocumentDragging::DragSelectedTableForeignKeys(*this, offset.x, offset.y);
        DocumentDragging::DragSelectedTables(*this, offset.x, offset.y);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DragSelectedObjects"));
    }
    return offset;
}

void DocumentDragging::DragSelectedComments(CDatabaseSchema& document, int32_t dx, int32_t dy)
{
    try {
        Dragging_::DrawDragImages<CComment>(
            document, document.m_state->lngDragCommentIndexes, dx, dy, [&document](int32_t index) { return document.clsComment(index); },
            [](CComment& comment, int32_t left, int32_t top) { comment.DragComment(left, top); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DragSelectedComments"));
    }
}

void DocumentDragging::DragSelectedViews(CDatabaseSchema& document, int32_t dx, int32_t dy)
{
    try {
        Dragging_::DrawDragImages<CView>(
            document, document.m_state->lngDragViewIndexes, dx, dy, [&document](int32_t index) { return document.clsView(index); },
            [](CView& view, int32_t left, int32_t top) { view.DragView(left, top); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DragSelectedViews"));
    }
}

void DocumentDragging::DragSelectedTables(CDatabaseSchema& document, int32_t dx, int32_t dy)
{
    try {
        Dragging_::DrawDragImages<CTable>(
            document, document.m_state->lngDragTableIndexes, dx, dy, [&document](int32_t index) { return document.clsTable(index); },
            [](CTable& table, int32_t left, int32_t top) { table.DragTable(left, top); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DragSelectedTables"));
    }
}

void DocumentDragging::DragSelectedTableForeignKeys(CDatabaseSchema& document, int32_t dx, int32_t dy)
{
    try {
        for (const CDatabaseSchemaState::udtDragForeignKey& record : document.m_state->udtDragForeignKeys) {
            CForeignKey* key = document.clsForeignKey(record.lngForeignKeyIndex);
            if (!key)
                continue;
            if (record.blnParentTableDragged && record.blnChildTableDragged)
                key->DragParentAndChildTableEndPointsAndLines(dx, dy);
            else if (record.blnParentTableDragged)
                key->DragParentEndPoint(dx, dy);
            else if (record.blnChildTableDragged)
                key->DragChildEndPoint(dx, dy);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DragSelectedTableForeignKeys"));
    }
}

// ---- Ending --------------------------------------------------------------------------------

void CDatabaseSchema::TerminateObjectDrag()
{
    try {
        for (int32_t index = 1; index <= lngForeignKeyCount(); ++index) {
            if (CForeignKey* key = clsForeignKey(index))
                key->TerminateDrag();
        }
        // Every box's image goes, not only the listed ones: a restore since
        // the drag began may have changed which box stands at an index.
        for (int32_t index = 1; index <= lngCommentCount(); ++index)
            clsComment(index)->TerminateDrag();
        for (int32_t index = 1; index <= lngTableCount(); ++index)
            clsTable(index)->TerminateDrag();
        for (int32_t index = 1; index <= lngViewCount(); ++index)
            clsView(index)->TerminateDrag();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::TerminateObjectDrag"));
    }
    m_state->udtDragForeignKeys.clear();
    m_state->lngDragCommentIndexes.clear();
    m_state->lngDragTableIndexes.clear();
    m_state->lngDragViewIndexes.clear();
    m_state->udtDragRectangle = udtRectangle();
}
