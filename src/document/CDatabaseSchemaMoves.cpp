// Moving the diagram's boxes: one rule that holds a box inside the page grid
// less its border, the moves of one box, of a list of boxes and of the whole
// selection, with the foreign keys of moved tables carried along. A move is
// a reference point and a target point; the target comes back as the
// reference plus the move made.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaSelectionInternal.h"
#include "CDatabaseSchemaLayoutInternal.h"
#include "CDatabaseSchemaDraggingInternal.h"

#include "CComment.h"
#include "CForeignKey.h"
#include "CTable.h"
#include "CView.h"
#include "IUserInterface.h"
#include "modForeignKeyDrawingUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

namespace {

// The corner that holds a box of the given rectangle, moved by (dx, dy),
// inside the document's page grid less the border.
udtPoint HeldMovedCorner(CDatabaseSchema& document, udtRectangle rectangle, int32_t dx, int32_t dy)
{
    rectangle.left = CheckedLong(int64_t(rectangle.left) + dx);
    rectangle.right = CheckedLong(int64_t(rectangle.right) + dx);
    rectangle.top = CheckedLong(int64_t(rectangle.top) + dy);
    rectangle.bottom = CheckedLong(int64_t(rectangle.bottom) + dy);
    return DocumentLayout::KeepObjectRectangleInSchemaRectangle(rectangle, document.GetSchemaRectangle(true));
}

// Moves one box by (toX - fromX, toY - fromY), held inside the document's
// page grid less the border, and writes the move made back into the target
// point. Nothing changes when the arithmetic overflows (false).
template <typename Box>
bool MoveBox(CDatabaseSchema& document, Box& box, int32_t fromX, int32_t fromY, int32_t& toX, int32_t& toY)
{
    const int32_t deltaX = CheckedLong(int64_t(toX) - fromX);
    const int32_t deltaY = CheckedLong(int64_t(toY) - fromY);
    const udtRectangle bounds = box.GetBoundingRectangle();
    const udtPoint corner = HeldMovedCorner(document, bounds, deltaX, deltaY);
    const int32_t newToX = CheckedLong(int64_t(fromX) + corner.x - bounds.left);
    const int32_t newToY = CheckedLong(int64_t(fromY) + corner.y - bounds.top);
    box.setLngLeft(corner.x);
    box.setLngTop(corner.y);
    box.setBlnDirty(true);
    toX = newToX;
    toY = newToY;
    return true;
}

// The list move every kind shares: each listed box in order with the
// shared target point, stopping at the first that cannot be moved.
template <typename MoveOne>
bool MoveListed(const std::vector<int32_t>& ids, int32_t fromX, int32_t fromY, int32_t& toX, int32_t& toY,
                MoveOne&& moveOne)
{
    if (ids.empty() || (fromX == toX && fromY == toY))
        return true;
    for (int32_t id : ids) {
        if (!moveOne(id, toX, toY))
            return false;
    }
    return true;
}

} // namespace

// ---- Holding a box on the pages ----------------------------------------------------------

udtPoint DocumentLayout::KeepObjectRectangleInSchemaRectangle(const udtRectangle& rectangle, const udtRectangle& bounds)
{
    udtPoint corner{rectangle.left, rectangle.top};
    try {
        const int32_t height = CheckedLong(int64_t(rectangle.bottom) - rectangle.top);
        const int32_t width = CheckedLong(int64_t(rectangle.right) - rectangle.left);
        // Both tests of an axis look at the rectangle as given: when both
        // hold, the top (left) edge wins.
        if (rectangle.bottom > bounds.bottom)
            corner.y = CheckedLong(int64_t(bounds.bottom) - height);
        if (rectangle.top < bounds.top)
            corner.y = bounds.top;
        if (rectangle.right > bounds.right)
            corner.x = CheckedLong(int64_t(bounds.right) - width);
        if (rectangle.left < bounds.left)
            corner.x = bounds.left;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::KeepObjectRectangleInSchemaRectangle"));
    }
    return corner;
}

// ---- One box -----------------------------------------------------------------------------

// One box by collection position; false, with nothing changed, outside
// 1 to the count or after a failure.
bool DocumentLayout::MoveTable(CDatabaseSchema& document, int32_t tableIndex, int32_t fromX, int32_t fromY,
                               int32_t& toX, int32_t& toY)
{
    try {
        if (tableIndex < 1 || tableIndex > document.lngTableCount())
            return false;
        return MoveBox(document, *document.m_clsTables.Item(tableIndex), fromX, fromY, toX, toY);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::MoveTable"));
        return false;
    }
}

bool DocumentLayout::MoveView(CDatabaseSchema& document, int32_t viewIndex, int32_t fromX, int32_t fromY, int32_t& toX,
                              int32_t& toY)
{
    try {
        if (viewIndex < 1 || viewIndex > document.lngViewCount())
            return false;
        return MoveBox(document, *document.m_clsViews.Item(viewIndex), fromX, fromY, toX, toY);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::MoveView"));
        return false;
    }
}

bool DocumentLayout::MoveComment(CDatabaseSchema& document, int32_t commentIndex, int32_t fromX, int32_t fromY,
                                 int32_t& toX, int32_t& toY)
{
    try {
        if (commentIndex < 1 || commentIndex > document.lngCommentCount())
            return false;
        return MoveBox(document, *document.m_clsComments.Item(commentIndex), fromX, fromY, toX, toY);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::MoveComment"));
        return false;
    }
}

// ---- Lists of boxes and the selection ----------------------------------------------------

// Every listed box in list order, stopping at the first that cannot be
// moved (an ID of no box included); with snapshot, a failure puts the
// whole document back. An empty list or no move is True. Tables also
// mark the document changed, and their foreign keys follow the offset
// that stood after the last table (MoveTableForeignKeys), or, with
// resetEndPoints, the selected tables' keys are reset; straighten then
// straightens the selected tables' keys.
bool DocumentLayout::MoveTables(CDatabaseSchema& document, const std::vector<int32_t>& tableIDs, int32_t fromX,
                                int32_t fromY, int32_t& toX, int32_t& toY, bool snapshot, bool resetEndPoints,
                                bool straighten)
{
    std::unique_ptr<CDatabaseSchema> copy;
    bool result = false;
    try {
        if (snapshot)
            copy = document.TakeSnapshot();
        const bool moving = !tableIDs.empty() && (fromX != toX || fromY != toY);
        result = MoveListed(tableIDs, fromX, fromY, toX, toY, [&](int32_t id, int32_t& x, int32_t& y) {
            return MoveTable(document, document.GetTableIndexFromID(id), fromX, fromY, x, y);
        });
        if (result && moving) {
            // Reset and straightening act on the selected tables: only the
            // whole-selection move asks for either.
            if (resetEndPoints) {
                document.ResetSelectedTableForeignKeyEndPoints();
            } else {
                result = DocumentDragging::MoveTableForeignKeys(document, tableIDs, fromX, fromY, toX, toY);
                if (straighten) {
                    SetStatus(QStringLiteral("Straightening Foreign Key lines"));
                    document.StraightenSelectedTableForeignKeyLines();
                }
            }
            document.setBlnDirty(true);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::MoveTables"));
        result = false;
    }
    if (copy)
        document.RestoreDatabaseSchema(copy.get(), !result, true, true, false);
    return result;
}

// Carries the foreign keys of moved tables along by (toX - fromX,
// toY - fromY): a key with both tables listed shifts whole, one with
// one table has that end moved and its chain laid again. False for an
// empty list.
bool DocumentDragging::MoveTableForeignKeys(CDatabaseSchema& document, const std::vector<int32_t>& tableIDs,
                                            int32_t fromX, int32_t fromY, int32_t toX, int32_t toY)
{
    try {
        if (tableIDs.empty())
            return false;
        // One offset for every key: the one that stood after the last table.
        const int32_t dx = CheckedLong(int64_t(toX) - fromX);
        const int32_t dy = CheckedLong(int64_t(toY) - fromY);
        std::vector<int32_t> listed = NewLongArray();
        listed.insert(listed.end(), tableIDs.begin(), tableIDs.end());
        for (int32_t index = 1; index <= document.lngForeignKeyCount(); ++index) {
            CForeignKey* key = document.clsForeignKey(index);
            if (!key)
                RaiseObjectNotSet();
            bool parent = false;
            bool child = false;
            DocumentSelection::AreForeignKeyTablesInArray(document, index, listed, parent, child);
            if (parent && child) {
                key->DragParentAndChildTableEndPointsAndLines(dx, dy);
                key->CommitDrag();
            } else if (parent) {
                key->DragParentEndPoint(dx, dy);
                key->CommitDrag();
            } else if (child) {
                key->DragChildEndPoint(dx, dy);
                key->CommitDrag();
            } else {
                key->TerminateDrag();
            }
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::MoveTableForeignKeys"));
        return false;
    }
}

bool DocumentLayout::MoveViews(CDatabaseSchema& document, const std::vector<int32_t>& viewIDs, int32_t fromX,
                               int32_t fromY, int32_t& toX, int32_t& toY, bool snapshot)
{
    std::unique_ptr<CDatabaseSchema> copy;
    bool result = false;
    try {
        if (snapshot)
            copy = document.TakeSnapshot();
        result = MoveListed(viewIDs, fromX, fromY, toX, toY, [&](int32_t id, int32_t& x, int32_t& y) {
            return MoveView(document, document.GetViewIndexFromID(id), fromX, fromY, x, y);
        });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::MoveViews"));
        result = false;
    }
    if (copy)
        document.RestoreDatabaseSchema(copy.get(), !result, true, true, false);
    return result;
}

bool DocumentLayout::MoveComments(CDatabaseSchema& document, const std::vector<int32_t>& commentIDs, int32_t fromX,
                                  int32_t fromY, int32_t& toX, int32_t& toY, bool snapshot)
{
    std::unique_ptr<CDatabaseSchema> copy;
    bool result = false;
    try {
        if (snapshot)
            copy = document.TakeSnapshot();
        result = MoveListed(commentIDs, fromX, fromY, toX, toY, [&](int32_t id, int32_t& x, int32_t& y) {
            return MoveComment(document, document.GetCommentIndexFromID(id), fromX, fromY, x, y);
        });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::MoveComments"));
        result = false;
    }
    if (copy)
        document.RestoreDatabaseSchema(copy.get(), !result, true, true, false);
    return result;
}

// The selection as one block (its boxes and the connectors of its
// tables, GetSelectedObjectsRectangle(true)): the offset is shortened
// once to keep the block inside the schema rectangle, then the selected
// tables, comments and views move by it; then the Format commands are
// refreshed.
bool CDatabaseSchema::MoveSelectedObjects(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, bool snapshot,
                                          bool resetEndPoints, bool straighten)
{
    std::unique_ptr<CDatabaseSchema> copy;
    bool result = false;
    try {
        if (snapshot)
            copy = TakeSnapshot();
        result = true;
        if (fromX != toX || fromY != toY) {
            // The selection moves as one block (its boxes and the connectors
            // of its tables, as a drag shows it): the offset is shortened
            // once so that the block stays inside the schema rectangle, and
            // every box and key then moves by that one offset.
            const udtRectangle block = DocumentSelection::GetSelectedObjectsRectangle(*this, true);
            if (!IsRectangleEmpty(block)) {
                const int32_t dx = CheckedLong(int64_t(toX) - fromX);
                const int32_t dy = CheckedLong(int64_t(toY) - fromY);
                const udtPoint corner = HeldMovedCorner(*this, block, dx, dy);
                toX = CheckedLong(int64_t(fromX) + corner.x - block.left);
                toY = CheckedLong(int64_t(fromY) + corner.y - block.top);
            }
            if (fromX != toX || fromY != toY) {
                result = DocumentLayout::MoveTables(*this, m_lngSelectedTableIDs, fromX, fromY, toX, toY, false,
                                                    resetEndPoints, straighten)
                         && DocumentLayout::MoveComments(*this, m_lngSelectedCommentIDs, fromX, fromY, toX, toY, false)
                         && DocumentLayout::MoveViews(*this, m_lngSelectedViewIDs, fromX, fromY, toX, toY, false);
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::MoveSelectedObjects"));
        result = false;
    }
    if (copy)
        RestoreDatabaseSchema(copy.get(), !result, true, true, false);
    ConfigureFormatFunctionality();
    return result;
}
