// Dragging one end point around its own table: the end point slides along
// the side it stands on and moves to another side when the mouse passes
// beyond the table on that side, optionally snapping into line with a
// nearby segment or with the other end; the segments then follow it or are
// routed afresh.

#include "CForeignKey.h"
#include "CForeignKeyDrawing.h"
#include "CTable.h"
#include "modForeignKeyDrawingUtilities.h"
#include "modWriteLogUtilities.h"

void CForeignKeyDrawing::DragEndPointAroundTable(bool parent, int32_t x, int32_t y, bool snap, bool reroute)
{
    if (!InitializeDrag())
        return;
    CForeignKey* key = clsParentForeignKey();
    if (key == nullptr)
        RaiseObjectNotSet();
    CTable* table = parent ? key->tblParent() : key->tblChild();
    if (table == nullptr)
        RaiseObjectNotSet();
    const udtRectangle r = table->GetBoundingRectangle();
    CForeignKeyEndPoint& copy = DraggingEndPoint(parent);

    // Beyond the table on a side the end point goes there; inside it, it
    // stays on the side it was committed on.
    int32_t side = copy.enuOrientation();
    if (y <= r.top)
        side = enuOrientationNorth;
    else if (int64_t(y) >= int64_t(r.bottom) - 1)
        side = enuOrientationSouth;
    else if (x <= r.left)
        side = enuOrientationWest;
    else if (int64_t(x) >= int64_t(r.right) - 1)
        side = enuOrientationEast;
    copy.setEnuOrientation(side);

    // The connection point lands on the mouse's coordinate along the side.
    const udtPoint connection = copy.GetConectionPoint();
    int32_t anchorTop = 0;
    int32_t anchorLeft = 0;
    switch (side) {
    case enuOrientationWest:
    case enuOrientationEast:
        anchorLeft = side == enuOrientationWest ? r.left : r.right;
        anchorTop = CheckedLong(int64_t(y) - (int64_t(connection.y) - copy.GetlngTop(false)));
        break;
    default:
        anchorTop = side == enuOrientationNorth ? r.top : r.bottom;
        anchorLeft = CheckedLong(int64_t(x) - (int64_t(connection.x) - copy.GetlngLeft(false)));
        break;
    }
    copy.Move(anchorTop, anchorLeft, side);
    if (snap) {
        if (parent)
            SnapParentEndPoint();
        else
            SnapChildEndPoint();
    }
    DrawEndPointOnCanvas(&copy);
    DrawEndPointOnCanvas(parent ? m_clsChildEndPoint.get() : m_clsParentEndPoint.get());
    if (parent)
        DragParentEndPointForeignKeyLines(reroute);
    else
        DragChildEndPointForeignKeyLines(reroute);
}

void CForeignKeyDrawing::DragParentEndPointAroundTable(int32_t x, int32_t y, bool snap, bool reroute)
{
    try {
        DragEndPointAroundTable(true, x, y, snap, reroute);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::DragParentEndPointAroundTable"));
    }
}

void CForeignKeyDrawing::DragChildEndPointAroundTable(int32_t x, int32_t y, bool snap, bool reroute)
{
    try {
        DragEndPointAroundTable(false, x, y, snap, reroute);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::DragChildEndPointAroundTable"));
    }
}

// ---- snapping -----------------------------------------------------------------

void CForeignKeyDrawing::SnapEndPoint(bool parent, bool vertical)
{
    CForeignKeyEndPoint& copy = DraggingEndPoint(parent);
    const int32_t side = copy.enuOrientation();
    const bool northOrSouth = side == enuOrientationNorth || side == enuOrientationSouth;
    const bool westOrEast = side == enuOrientationWest || side == enuOrientationEast;
    if (vertical ? !northOrSouth : !westOrEast)
        return;
    const udtPoint c = copy.GetConectionPoint();
    const int32_t value = vertical ? c.x : c.y;

    // Without segments the other end is the reference; otherwise the scan
    // starts at the segment next to the dragged end and the first segment
    // within reach wins.
    bool found = false;
    int32_t target = 0;
    const int32_t count = lngDraggingLineCount();
    if (count == 0) {
        const udtPoint other = DraggingEndPoint(!parent).GetConectionPoint();
        const int32_t otherValue = vertical ? other.x : other.y;
        if (CanForeignKeyLineSnap(value, otherValue)) {
            target = otherValue;
            found = true;
        }
    } else {
        for (int32_t step = 0; step < count && !found; ++step) {
            const ::udtDraggingLine& line = DraggingLineAt(parent ? count - step : step + 1);
            const int32_t lineValue = vertical ? line.lngLeft : line.lngTop;
            if (CanForeignKeyLineSnap(value, lineValue)) {
                target = lineValue;
                found = true;
            }
        }
    }
    if (!found)
        return;
    const int32_t across = vertical ? copy.lngWidth() : copy.lngHeight();
    const int32_t anchor = RoundedLong(double(target) - across * 0.5 + 1);
    if (anchor == 0)
        return;
    if (vertical)
        copy.Move(copy.GetlngTop(false), anchor, side);
    else
        copy.Move(anchor, copy.GetlngLeft(false), side);
}

void CForeignKeyDrawing::SnapParentEndPoint()
{
    try {
        const int32_t side = DraggingEndPoint(true).enuOrientation();
        if (side == enuOrientationNorth || side == enuOrientationSouth)
            SnapVerticalParentEndPoint();
        else
            SnapHorizontalParentEndPoint();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::SnapParentEndPoint"), false);
    }
}

void CForeignKeyDrawing::SnapChildEndPoint()
{
    try {
        const int32_t side = DraggingEndPoint(false).enuOrientation();
        if (side == enuOrientationNorth || side == enuOrientationSouth)
            SnapVerticalChildEndPoint();
        else
            SnapHorizontalChildEndPoint();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::SnapChildEndPoint"), false);
    }
}

void CForeignKeyDrawing::SnapVerticalParentEndPoint()
{
    try {
        SnapEndPoint(true, true);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::SnapVerticalParentEndPoint"), false);
    }
}

void CForeignKeyDrawing::SnapVerticalChildEndPoint()
{
    try {
        SnapEndPoint(false, true);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::SnapVerticalChildEndPoint"), false);
    }
}

void CForeignKeyDrawing::SnapHorizontalParentEndPoint()
{
    try {
        SnapEndPoint(true, false);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::SnapHorizontalParentEndPoint"), false);
    }
}

void CForeignKeyDrawing::SnapHorizontalChildEndPoint()
{
    try {
        SnapEndPoint(false, false);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::SnapHorizontalChildEndPoint"), false);
    }
}
