// Moving the diagram's boxes: one rule that holds a box inside the page grid
// less its border, the moves of one box, of a list of boxes and of the whole
// selection, and the repair that pulls boxes lying outside the pages back
// onto them. A move is a reference point and a target point; the target
// comes back as the reference plus the move made.

#include "CDatabaseSchema.h"

#include "CComment.h"
#include "CTable.h"
#include "CView.h"
#include "IUserInterface.h"
#include "modForeignKeyDrawingUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

namespace {

// Moves one box by (toX - fromX, toY - fromY), held inside the document's
// page grid less the border, and writes the move made back into the target
// point. Nothing changes when the arithmetic overflows (false).
template <typename Box>
bool MoveBox(CDatabaseSchema& document, Box& box, int32_t fromX, int32_t fromY, int32_t& toX, int32_t& toY)
{
    const int32_t deltaX = CheckedLong(int64_t(toX) - fromX);
    const int32_t deltaY = CheckedLong(int64_t(toY) - fromY);
    udtRectangle moved = box.GetBoundingRectangle();
    const int32_t left = moved.left;
    const int32_t top = moved.top;
    moved.left = CheckedLong(int64_t(moved.left) + deltaX);
    moved.right = CheckedLong(int64_t(moved.right) + deltaX);
    moved.top = CheckedLong(int64_t(moved.top) + deltaY);
    moved.bottom = CheckedLong(int64_t(moved.bottom) + deltaY);
    const udtPoint corner =
        CDatabaseSchema::KeepObjectRectangleInSchemaRectangle(moved, document.GetSchemaRectangle(true));
    const int32_t newToX = CheckedLong(int64_t(fromX) + corner.x - left);
    const int32_t newToY = CheckedLong(int64_t(fromY) + corner.y - top);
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

// Shows the kind's start or end of the running percentage.
void ShowRepairStatus(bool showStatus, const QString& statusText, const char* suffix)
{
    if (showStatus)
        SetStatus(statusText + QLatin1String(suffix));
}

} // namespace

// ---- Holding a box on the pages ----------------------------------------------------------

udtPoint CDatabaseSchema::KeepObjectRectangleInSchemaRectangle(const udtRectangle& rectangle,
                                                               const udtRectangle& bounds)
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

bool CDatabaseSchema::MoveTable(int32_t tableIndex, int32_t fromX, int32_t fromY, int32_t& toX, int32_t& toY)
{
    try {
        if (tableIndex < 1 || tableIndex > lngTableCount())
            return false;
        return MoveBox(*this, *m_clsTables.Item(tableIndex), fromX, fromY, toX, toY);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::MoveTable"));
        return false;
    }
}

bool CDatabaseSchema::MoveView(int32_t viewIndex, int32_t fromX, int32_t fromY, int32_t& toX, int32_t& toY)
{
    try {
        if (viewIndex < 1 || viewIndex > lngViewCount())
            return false;
        return MoveBox(*this, *m_clsViews.Item(viewIndex), fromX, fromY, toX, toY);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::MoveView"));
        return false;
    }
}

bool CDatabaseSchema::MoveComment(int32_t commentIndex, int32_t fromX, int32_t fromY, int32_t& toX, int32_t& toY)
{
    try {
        if (commentIndex < 1 || commentIndex > lngCommentCount())
            return false;
        return MoveBox(*this, *m_clsComments.Item(commentIndex), fromX, fromY, toX, toY);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::MoveComment"));
        return false;
    }
}

// ---- Lists of boxes and the selection ----------------------------------------------------

bool CDatabaseSchema::MoveTables(const std::vector<int32_t>& tableIDs, int32_t fromX, int32_t fromY, int32_t& toX,
                                 int32_t& toY, bool snapshot, bool /*resetEndPoints*/, bool /*straighten*/)
{
    std::unique_ptr<CDatabaseSchema> copy;
    bool result = false;
    try {
        if (snapshot)
            copy = TakeSnapshot();
        result = MoveListed(tableIDs, fromX, fromY, toX, toY, [&](int32_t id, int32_t& x, int32_t& y) {
            return MoveTable(GetTableIndexFromID(id), fromX, fromY, x, y);
        });
        if (result && !tableIDs.empty() && (fromX != toX || fromY != toY))
            setBlnDirty(true);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::MoveTables"));
        result = false;
    }
    if (copy)
        RestoreDatabaseSchema(copy.get(), !result, true, true, false);
    return result;
}

bool CDatabaseSchema::MoveViews(const std::vector<int32_t>& viewIDs, int32_t fromX, int32_t fromY, int32_t& toX,
                                int32_t& toY, bool snapshot)
{
    std::unique_ptr<CDatabaseSchema> copy;
    bool result = false;
    try {
        if (snapshot)
            copy = TakeSnapshot();
        result = MoveListed(viewIDs, fromX, fromY, toX, toY, [&](int32_t id, int32_t& x, int32_t& y) {
            return MoveView(GetViewIndexFromID(id), fromX, fromY, x, y);
        });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::MoveViews"));
        result = false;
    }
    if (copy)
        RestoreDatabaseSchema(copy.get(), !result, true, true, false);
    return result;
}

bool CDatabaseSchema::MoveComments(const std::vector<int32_t>& commentIDs, int32_t fromX, int32_t fromY,
                                   int32_t& toX, int32_t& toY, bool snapshot)
{
    std::unique_ptr<CDatabaseSchema> copy;
    bool result = false;
    try {
        if (snapshot)
            copy = TakeSnapshot();
        result = MoveListed(commentIDs, fromX, fromY, toX, toY, [&](int32_t id, int32_t& x, int32_t& y) {
            return MoveComment(GetCommentIndexFromID(id), fromX, fromY, x, y);
        });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::MoveComments"));
        result = false;
    }
    if (copy)
        RestoreDatabaseSchema(copy.get(), !result, true, true, false);
    return result;
}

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
            result = MoveTables(m_lngSelectedTableIDs, fromX, fromY, toX, toY, false, resetEndPoints, straighten)
                     && MoveComments(m_lngSelectedCommentIDs, fromX, fromY, toX, toY, false)
                     && MoveViews(m_lngSelectedViewIDs, fromX, fromY, toX, toY, false);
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

// ---- Boxes outside the pages -------------------------------------------------------------

void CDatabaseSchema::RepairDisconnectedSchemaObjects(udtPageSetup setup, bool showStatus, const QString& statusText)
{
    try {
        // Only a document with a window has pages to measure.
        if (m_blnCopy || !m_frmTarget)
            return;
        ShowRepairStatus(showStatus, statusText, " 0%");
        const udtRectangle page = GetPageSetupRectangle(setup, true);
        const int32_t total = lngTableCount() + lngViewCount() + lngCommentCount();
        int32_t done = 0;
        if (total > 0) {
            RepairDisconnectedTables(page, showStatus, statusText, done, total);
            RepairDisconnectedViews(page, showStatus, statusText, done, total);
            RepairDisconnectedComments(page, showStatus, statusText, done, total);
        }
        ShowRepairStatus(showStatus, statusText, " 100%");
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RepairDisconnectedSchemaObjects"));
    }
}

namespace {

// The walk every kind's repair shares: nothing (no status either) without
// objects; otherwise " 0%", then each object by position with the running
// percentage and pending events every 25, then " 100%".
template <typename RepairOne>
void RepairEach(int32_t count, bool showStatus, const QString& statusText, int32_t& done, int32_t total,
                RepairOne&& repairOne)
{
    if (count == 0)
        return;
    ShowRepairStatus(showStatus, statusText, " 0%");
    for (int32_t position = 1; position <= count; ++position) {
        ++done;
        if (showStatus)
            SetStatusWithPercentage(statusText, done, total);
        repairOne(position);
        CatchUp(position, 25);
    }
    ShowRepairStatus(showStatus, statusText, " 100%");
}

// Moves a box whose rectangle leaves the page area to the corner that holds
// it inside, through the kind's own move.
template <typename Box, typename MoveOne>
void RepairBox(Box& box, const udtRectangle& page, MoveOne&& moveOne)
{
    const udtRectangle rectangle = box.GetBoundingRectangle();
    const udtPoint corner = CDatabaseSchema::KeepObjectRectangleInSchemaRectangle(rectangle, page);
    if (corner.x == rectangle.left && corner.y == rectangle.top)
        return;
    int32_t toX = corner.x;
    int32_t toY = corner.y;
    moveOne(rectangle.left, rectangle.top, toX, toY);
}

} // namespace

void CDatabaseSchema::RepairDisconnectedTables(const udtRectangle& page, bool showStatus, const QString& statusText,
                                               int32_t& done, int32_t total)
{
    try {
        RepairEach(lngTableCount(), showStatus, statusText, done, total,
                   [&](int32_t position) { RepairDisconnectedTable(position, page); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RepairDisconnectedTables"));
    }
}

void CDatabaseSchema::RepairDisconnectedViews(const udtRectangle& page, bool showStatus, const QString& statusText,
                                              int32_t& done, int32_t total)
{
    try {
        RepairEach(lngViewCount(), showStatus, statusText, done, total,
                   [&](int32_t position) { RepairDisconnectedView(position, page); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RepairDisconnectedViews"));
    }
}

void CDatabaseSchema::RepairDisconnectedComments(const udtRectangle& page, bool showStatus,
                                                 const QString& statusText, int32_t& done, int32_t total)
{
    try {
        RepairEach(lngCommentCount(), showStatus, statusText, done, total,
                   [&](int32_t position) { RepairDisconnectedComment(position, page); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RepairDisconnectedComments"));
    }
}

void CDatabaseSchema::RepairDisconnectedTable(int32_t tableIndex, const udtRectangle& page)
{
    try {
        CTable* table = clsTable(tableIndex);
        if (!table)
            return;
        // The table alone: its foreign-key end points do not follow it yet.
        RepairBox(*table, page, [&](int32_t fromX, int32_t fromY, int32_t& toX, int32_t& toY) {
            MoveTables({table->lngTableID()}, fromX, fromY, toX, toY, false, false, false);
        });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RepairDisconnectedTable"));
    }
}

void CDatabaseSchema::RepairDisconnectedView(int32_t viewIndex, const udtRectangle& page)
{
    try {
        CView* view = clsView(viewIndex);
        if (!view)
            return;
        RepairBox(*view, page, [&](int32_t fromX, int32_t fromY, int32_t& toX, int32_t& toY) {
            MoveView(viewIndex, fromX, fromY, toX, toY);
        });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RepairDisconnectedView"));
    }
}

void CDatabaseSchema::RepairDisconnectedComment(int32_t commentIndex, const udtRectangle& page)
{
    try {
        CComment* comment = clsComment(commentIndex);
        if (!comment)
            return;
        RepairBox(*comment, page, [&](int32_t fromX, int32_t fromY, int32_t& toX, int32_t& toY) {
            MoveComment(commentIndex, fromX, fromY, toX, toY);
        });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RepairDisconnectedComment"));
    }
}
