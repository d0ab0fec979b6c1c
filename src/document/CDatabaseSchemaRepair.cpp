// The repair of boxes lying outside the pages: every table, view and comment
// that leaves the page grid less its border is pulled back onto it, a table
// together with the end-point boxes of its foreign keys, which follow it;
// before that, every key whose connector leaves the area gets a fresh chain.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaRepairInternal.h"
#include "CDatabaseSchemaLayoutInternal.h"
#include "CDatabaseSchemaDraggingInternal.h"
#include "CDatabaseSchemaPageSetupInternal.h"

#include "CComment.h"
#include "CForeignKey.h"
#include "CForeignKeyDrawing.h"
#include "CTable.h"
#include "CView.h"
#include "IUserInterface.h"
#include "modForeignKeyDrawingUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <algorithm>

namespace Repair_ {

// Shows the kind's start or end of the running percentage.
void ShowRepairStatus(bool showStatus, const QString& statusText, const char* suffix)
{
    if (showStatus)
        SetStatus(statusText + QLatin1String(suffix));
}

// The walk every kind's repair shares: nothing (no status either) without
// objects; otherwise " 0%", then each object by position with the running
// percentage and pending events every 25 at most (CatchUpAtMostEvery),
// then " 100%". A failure is reported under the kind's procedure and the
// next kind still runs.
template <typename RepairOne>
void RepairEach(int32_t count, bool showStatus, const QString& statusText, int32_t& done, int32_t total,
                const char* procedure, RepairOne&& repairOne)
{
    try {
        if (count == 0)
            return;
        Repair_::ShowRepairStatus(showStatus, statusText, " 0%");
        for (int32_t position = 1; position <= count; ++position) {
            ++done;
            if (showStatus)
                SetStatusWithPercentage(statusText, done, total);
            repairOne(position);
            CatchUpAtMostEvery(position, 25);
        }
        Repair_::ShowRepairStatus(showStatus, statusText, " 100%");
    } catch (...) {
        ReportFailure(QLatin1String(procedure));
    }
}

// Moves a box whose rectangle leaves the page area to the corner that holds
// it inside, through the kind's own move.
template <typename Box, typename MoveOne>
void RepairBox(Box& box, const udtRectangle& page, MoveOne&& moveOne)
{
    const udtRectangle rectangle = box.GetBoundingRectangle();
    const udtPoint corner = DocumentLayout::KeepObjectRectangleInSchemaRectangle(rectangle, page);
    if (corner.x == rectangle.left && corner.y == rectangle.top)
        return;
    int32_t toX = corner.x;
    int32_t toY = corner.y;
    moveOne(rectangle.left, rectangle.top, toX, toY);
}

} // namespace Repair_

// Pulls every table, view and comment that leaves the page area of the
// page setup (less the border) back onto it, with one running
// percentage over the three kinds (each kind shows " 0%" and " 100%"
// of its own when it has objects). Nothing without a window.
void DocumentRepair::RepairDisconnectedSchemaObjects(CDatabaseSchema& document, udtPageSetup setup, bool showStatus, const QString& statusText)
{
    try {
        // Only a document with a window has pages to measure.
        if (document.m_blnCopy || !document.m_frmTarget)
            return;
        Repair_::ShowRepairStatus(showStatus, statusText, " 0%");
        const udtRectangle page = DocumentPageSetup::GetPageSetupRectangle(document, setup, true);
        const int32_t total = document.lngTableCount() + document.lngViewCount() + document.lngCommentCount();
        int32_t done = 0;
        if (total > 0) {
            DocumentRepair::StraightenDisconnectedForeignKeys(document, page);
            Repair_::RepairEach(document.lngTableCount(), showStatus, statusText, done, total,
                                "CDatabaseSchema::RepairDisconnectedTables",
                                [&](int32_t position) { DocumentRepair::RepairDisconnectedTable(document, position, page); });
            Repair_::RepairEach(document.lngViewCount(), showStatus, statusText, done, total,
                                "CDatabaseSchema::RepairDisconnectedViews",
                                [&](int32_t position) { DocumentRepair::RepairDisconnectedView(document, position, page); });
            Repair_::RepairEach(document.lngCommentCount(), showStatus, statusText, done, total,
                                "CDatabaseSchema::RepairDisconnectedComments", [&](int32_t position) {
                                    DocumentRepair::RepairDisconnectedComment(document, position, page);
                                });
        }
        Repair_::ShowRepairStatus(showStatus, statusText, " 100%");
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RepairDisconnectedSchemaObjects"));
    }
}

void DocumentRepair::RepairDisconnectedTable(CDatabaseSchema& document, int32_t tableIndex, const udtRectangle& page)
{
    try {
        CTable* table = document.clsTable(tableIndex);
        if (!table)
            return;
        // The table and the end-point boxes its keys have on it come back
        // together; the keys follow the table's move.
        udtRectangle block = table->GetBoundingRectangle();
        const udtRectangle ends =
            DocumentDragging::GetTableForeignKeyEndPointBoundingRectangle(document, table->lngTableID());
        if (!IsRectangleEmpty(ends)) {
            // The box's rectangle counts whatever its size (its right and
            // bottom are its last column and row).
            block = udtRectangle{std::min(block.left, ends.left), std::min(block.top, ends.top),
                                 std::max(block.right, ends.right), std::max(block.bottom, ends.bottom)};
        }
        const udtPoint corner = DocumentLayout::KeepObjectRectangleInSchemaRectangle(block, page);
        if (corner.x == block.left && corner.y == block.top)
            return;
        const int32_t fromX = table->lngLeft();
        const int32_t fromY = table->lngTop();
        int32_t toX = CheckedLong(int64_t(fromX) + corner.x - block.left);
        int32_t toY = CheckedLong(int64_t(fromY) + corner.y - block.top);
        DocumentLayout::MoveTables(document, {table->lngTableID()}, fromX, fromY, toX, toY, false, false, false);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RepairDisconnectedTable"));
    }
}

void DocumentRepair::RepairDisconnectedView(CDatabaseSchema& document, int32_t viewIndex, const udtRectangle& page)
{
    try {
        CView* view = document.clsView(viewIndex);
        if (!view)
            return;
        Repair_::RepairBox(*view, page, [&](int32_t fromX, int32_t fromY, int32_t& toX, int32_t& toY) {
            DocumentLayout::MoveView(document, viewIndex, fromX, fromY, toX, toY);
        });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RepairDisconnectedView"));
    }
}

void DocumentRepair::RepairDisconnectedComment(CDatabaseSchema& document, int32_t commentIndex, const udtRectangle& page)
{
    try {
        CComment* comment = document.clsComment(commentIndex);
        if (!comment)
            return;
        Repair_::RepairBox(*comment, page, [&](int32_t fromX, int32_t fromY, int32_t& toX, int32_t& toY) {
            DocumentLayout::MoveComment(document, commentIndex, fromX, fromY, toX, toY);
        });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RepairDisconnectedComment"));
    }
}

// Repair of boxes outside the pages: keys whose connector leaves the
// area get a fresh chain (and are marked changed when it differs).
void DocumentRepair::StraightenDisconnectedForeignKeys(CDatabaseSchema& document, const udtRectangle& area)
{
    try {
        for (int32_t index = 1; index <= document.lngForeignKeyCount(); ++index) {
            CForeignKey* key = document.clsForeignKey(index);
            if (!key)
                continue;
            const udtRectangle connector = key->GetBoundingRectangle();
            const udtPoint corner = DocumentLayout::KeepObjectRectangleInSchemaRectangle(connector, area);
            if (corner.x != connector.left || corner.y != connector.top) {
                // A fresh chain between the end points where they stand; the
                // key counts as changed when it came out different.
                const std::vector<int32_t> before = CDatabaseSchema::ConnectorGeometry(*key);
                if (key->StraightenLineSegments() && CDatabaseSchema::ConnectorGeometry(*key) != before)
                    key->setBlnDirty(true);
            }
            CatchUpAtMostEvery(index, 25);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::StraightenDisconnectedForeignKeys"));
    }
}

// The union of the end-point boxes the keys have on a table (both ends
// of a key on its own table); empty when none.
udtRectangle DocumentDragging::GetTableForeignKeyEndPointBoundingRectangle(CDatabaseSchema& document, int32_t tableID)
{
    udtRectangle rectangle;
    try {
        for (int32_t index = 1; index <= document.lngForeignKeyCount(); ++index) {
            const CForeignKey* key = document.clsForeignKey(index);
            const CForeignKeyDrawing* drawing = key ? key->clsForeignKeyDrawing() : nullptr;
            if (!drawing)
                continue;
            // A key on its own table brings both its end-point boxes.
            if (key->lngChildTableID() == tableID && drawing->clsChildEndPoint())
                rectangle = UnionRectangles(rectangle, drawing->clsChildEndPoint()->GetBoundingRectangle(true));
            if (key->lngParentTableID() == tableID && drawing->clsParentEndPoint())
                rectangle = UnionRectangles(rectangle, drawing->clsParentEndPoint()->GetBoundingRectangle(true));
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetTableForeignKeyEndPointBoundingRectangle"));
    }
    return rectangle;
}
