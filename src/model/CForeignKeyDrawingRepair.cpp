// End-point repair after a table box changed: an end point that no longer
// stands on its table's border, on the side it faces, is put back onto that
// border within the side's extent. The move is one whole drag gesture: the
// segments follow the end point as they follow a dragged table, and the drag
// is committed, which marks the key changed.

#include "CForeignKey.h"
#include "CForeignKeyDrawing.h"
#include "CTable.h"
#include "modForeignKeyDrawingUtilities.h"
#include "modWriteLogUtilities.h"

namespace {

// Holds a coordinate along a side that runs from low to sideEnd, the box's
// half extent kept inside the end; a side shorter than that yields a
// position before its start, which stays.
int32_t HoldAlongSide(int32_t value, int32_t low, int64_t sideEnd, double halfExtent)
{
    if (value < low)
        return low;
    if (double(value) + halfExtent > double(sideEnd))
        return RoundedLong(double(sideEnd) - halfExtent);
    return value;
}

} // namespace

void CForeignKeyDrawing::RepairTableEndPointLocation()
{
    // Each worker reports its own failure; the child is repaired whatever
    // became of the parent.
    RepairParentTableEndPointLocation();
    RepairChildTableEndPointLocation();
}

void CForeignKeyDrawing::RepairParentTableEndPointLocation()
{
    try {
        // A connector missing an end point has nothing to keep: both are
        // made and laid out afresh.
        if (!m_clsParentEndPoint || !m_clsChildEndPoint) {
            PlaceMissingEndPoints();
            return;
        }
        CForeignKey* key = clsParentForeignKey();
        if (key == nullptr)
            RaiseObjectNotSet();
        // A pasted key whose parent stays outside the document has no
        // border to stand on.
        if (key->lngParentTableID() <= 0)
            return;
        CTable* table = key->tblParent();
        if (table == nullptr)
            RaiseObjectNotSet();
        udtPoint offset;
        if (EndPointOffsetOntoTable(*m_clsParentEndPoint, *table, offset)) {
            DragParentEndPoint(offset.x, offset.y);
            CommitDrag();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::RepairParentTableEndPointLocation"));
    }
}

void CForeignKeyDrawing::RepairChildTableEndPointLocation()
{
    try {
        if (!m_clsParentEndPoint || !m_clsChildEndPoint) {
            PlaceMissingEndPoints();
            return;
        }
        CForeignKey* key = clsParentForeignKey();
        if (key == nullptr)
            RaiseObjectNotSet();
        if (key->lngChildTableID() <= 0)
            return;
        CTable* table = key->tblChild();
        if (table == nullptr)
            RaiseObjectNotSet();
        udtPoint offset;
        if (EndPointOffsetOntoTable(*m_clsChildEndPoint, *table, offset)) {
            DragChildEndPoint(offset.x, offset.y);
            CommitDrag();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::RepairChildTableEndPointLocation"));
    }
}

void CForeignKeyDrawing::PlaceMissingEndPoints()
{
    if (!m_clsParentEndPoint)
        m_clsParentEndPoint = std::make_unique<CForeignKeyEndPoint>();
    if (!m_clsChildEndPoint)
        m_clsChildEndPoint = std::make_unique<CForeignKeyEndPoint>();
    InitializeForeignKeyDisplayProperties();
}

bool CForeignKeyDrawing::EndPointOffsetOntoTable(const CForeignKeyEndPoint& endPoint, CTable& table,
                                                 udtPoint& offset) const
{
    const int32_t oldTop = endPoint.GetlngTop(false);
    const int32_t oldLeft = endPoint.GetlngLeft(false);
    int32_t top = oldTop;
    int32_t left = oldLeft;
    // The size reads render the box first when it has none.
    const int32_t tableTop = table.lngTop();
    const int32_t tableLeft = table.lngLeft();
    const int64_t height = table.lngHeight();
    const int64_t width = table.lngWidth();
    // A box that was never measured has no border yet: nothing to hold to.
    if (height <= 0 || width <= 0)
        return false;
    switch (endPoint.enuOrientation()) {
    case enuOrientationWest:
    case enuOrientationEast:
        left = endPoint.enuOrientation() == enuOrientationWest ? tableLeft : CheckedLong(tableLeft + width - 1);
        top = HoldAlongSide(top, tableTop, tableTop + height, endPoint.lngHeight() * 0.5);
        break;
    case enuOrientationNorth:
    case enuOrientationSouth:
        top = endPoint.enuOrientation() == enuOrientationNorth ? tableTop : CheckedLong(tableTop + height - 1);
        left = HoldAlongSide(left, tableLeft, tableLeft + width, endPoint.lngWidth() * 0.5);
        break;
    default:
        return false;
    }
    if (top == oldTop && left == oldLeft)
        return false;
    offset.x = CheckedLong(int64_t(left) - oldLeft);
    offset.y = CheckedLong(int64_t(top) - oldTop);
    return true;
}
