// Dragging the selection: the drag images of the selected boxes are made
// once, every mouse move draws them (and the foreign keys of the selected
// tables) at the mouse offset without touching the model, and the end frees
// everything. The dragged block, connectors included, never leaves the
// schema rectangle; the drop's move (MoveSelectedObjects) applies the same
// offset the feedback showed.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaSelectionInternal.h"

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

udtRectangle CDatabaseSchema::InitializeObjectDrag()
{
    m_udtDragRectangle = udtRectangle();
    try {
        udtRectangle rectangle;
        InitializeCommentDrag(rectangle);
        InitializeViewDrag(rectangle);
        InitializeTableDrag(rectangle);
        m_udtDragRectangle = rectangle;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::InitializeObjectDrag"));
    }
    return m_udtDragRectangle;
}

void CDatabaseSchema::InitializeCommentDrag(udtRectangle& rectangle)
{
    try {
        m_lngDragCommentIndexes.clear();
        const float zoom = sngClientAreaZoomPercentage();
        for (int32_t position = 1; position <= lngSelectedCommentCount(); ++position) {
            const int32_t index = GetCommentIndexFromID(lngSelectedCommentID(position));
            CComment* comment = index > 0 ? clsComment(index) : nullptr;
            if (!comment)
                continue;
            rectangle = UnionRectangles(rectangle, comment->GetBoundingRectangle());
            m_lngDragCommentIndexes.push_back(index);
            comment->InitializeDrag(zoom);
        }
        // Boxes further back are drawn first.
        std::sort(m_lngDragCommentIndexes.begin(), m_lngDragCommentIndexes.end());
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::InitializeCommentDrag"));
    }
}

void CDatabaseSchema::InitializeViewDrag(udtRectangle& rectangle)
{
    try {
        m_lngDragViewIndexes.clear();
        std::vector<int32_t> indexes;
        const float zoom = m_frmTarget ? m_frmTarget->sngZoomPercentage() : sngClientAreaZoomPercentage();
        for (int32_t position = 1; position <= lngSelectedViewCount(); ++position) {
            const int32_t index = GetViewIndexFromID(lngSelectedViewID(position));
            CView* view = index > 0 ? clsView(index) : nullptr;
            if (!view)
                continue;
            rectangle = UnionRectangles(rectangle, view->GetBoundingRectangle());
            indexes.push_back(index);
            view->InitializeDrag(zoom);
        }
        // In the order of the view stack.
        for (int32_t index : m_lngViewZOrderIndexes) {
            if (std::find(indexes.begin(), indexes.end(), index) != indexes.end())
                m_lngDragViewIndexes.push_back(index);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::InitializeViewDrag"));
    }
}

void CDatabaseSchema::InitializeTableDrag(udtRectangle& rectangle)
{
    try {
        m_lngDragTableIndexes.clear();
        m_udtDragForeignKeys.clear();
        if (lngSelectedTableCount() == 0)
            return;
        const float zoom = sngClientAreaZoomPercentage();
        for (int32_t position = 1; position <= lngSelectedTableCount(); ++position) {
            const int32_t index = GetTableIndexFromID(lngSelectedTableID(position));
            CTable* table = index > 0 ? clsTable(index) : nullptr;
            if (!table)
                continue;
            rectangle = UnionRectangles(rectangle, table->GetBoundingRectangle());
            m_lngDragTableIndexes.push_back(index);
            table->InitializeDrag(zoom);
        }
        std::sort(m_lngDragTableIndexes.begin(), m_lngDragTableIndexes.end());
        const std::vector<int32_t> tableIDs = Dragging_::SelectedTableList(*this);
        for (int32_t index = 1; index <= lngForeignKeyCount(); ++index) {
            bool parent = false;
            bool child = false;
            if (!DocumentSelection::AreForeignKeyTablesInArray(*this, index, tableIDs, parent, child))
                continue;
            rectangle = UnionRectangles(rectangle, clsForeignKey(index)->GetDraggingRectangle());
            m_udtDragForeignKeys.push_back({index, parent, child});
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
        if (!IsRectangleEmpty(m_udtDragRectangle)) {
            const udtRectangle shifted = Dragging_::Shifted(m_udtDragRectangle, offset.x, offset.y);
            const udtPoint corner = KeepObjectRectangleInSchemaRectangle(shifted, GetSchemaRectangle(true));
            offset.x = CheckedLong(int64_t(offset.x) + corner.x - shifted.left);
            offset.y = CheckedLong(int64_t(offset.y) + corner.y - shifted.top);
        }
        DragSelectedComments(offset.x, offset.y);
        DragSelectedViews(offset.x, offset.y);
        if (dragForeignKeyLines)
            DragSelectedTableForeignKeys(offset.x, offset.y);
        DragSelectedTables(offset.x, offset.y);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DragSelectedObjects"));
    }
    return offset;
}

void CDatabaseSchema::DragSelectedComments(int32_t dx, int32_t dy)
{
    try {
        Dragging_::DrawDragImages<CComment>(
            *this, m_lngDragCommentIndexes, dx, dy, [this](int32_t index) { return clsComment(index); },
            [](CComment& comment, int32_t left, int32_t top) { comment.DragComment(left, top); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DragSelectedComments"));
    }
}

void CDatabaseSchema::DragSelectedViews(int32_t dx, int32_t dy)
{
    try {
        Dragging_::DrawDragImages<CView>(
            *this, m_lngDragViewIndexes, dx, dy, [this](int32_t index) { return clsView(index); },
            [](CView& view, int32_t left, int32_t top) { view.DragView(left, top); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DragSelectedViews"));
    }
}

void CDatabaseSchema::DragSelectedTables(int32_t dx, int32_t dy)
{
    try {
        Dragging_::DrawDragImages<CTable>(
            *this, m_lngDragTableIndexes, dx, dy, [this](int32_t index) { return clsTable(index); },
            [](CTable& table, int32_t left, int32_t top) { table.DragTable(left, top); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DragSelectedTables"));
    }
}

void CDatabaseSchema::DragSelectedTableForeignKeys(int32_t dx, int32_t dy)
{
    try {
        for (const udtDragForeignKey& record : m_udtDragForeignKeys) {
            CForeignKey* key = clsForeignKey(record.lngForeignKeyIndex);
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
    m_udtDragForeignKeys.clear();
    m_lngDragCommentIndexes.clear();
    m_lngDragTableIndexes.clear();
    m_lngDragViewIndexes.clear();
    m_udtDragRectangle = udtRectangle();
}
