// Foreign-key end points kept apart: after a key's end points were placed
// afresh, each slides along its side of its table until its box keeps a gap
// of 3 units from the end-point boxes of the other keys on that table.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaRepairInternal.h"

#include "CForeignKey.h"
#include "CForeignKeyDrawing.h"
#include "CForeignKeyEndPoint.h"
#include "CTable.h"
#include "modForeignKeyDrawingUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

namespace {

// Gap kept around every other end-point box.
constexpr int64_t kEndPointGap = 3;

bool IsShown(const CTable* table)
{
    return table != nullptr && table->blnDisplay();
}

udtRectangle Enlarged(const udtRectangle& box)
{
    return udtRectangle{CheckedLong(int64_t(box.left) - kEndPointGap), CheckedLong(int64_t(box.top) - kEndPointGap),
                        CheckedLong(int64_t(box.right) + kEndPointGap),
                        CheckedLong(int64_t(box.bottom) + kEndPointGap)};
}

// The slide along one axis (x for a box on a north or south side, y for
// one on a west or east side) between the table's first and last
// coordinates; reached follows the box's low edge, so a failure leaves the
// place reached so far.
void Slide(const udtRectangle& box, const udtRegion& region, bool alongX, int32_t first, int32_t last,
           int32_t& reached)
{
    udtRectangle moved = box;
    const int32_t start = alongX ? box.left : box.top;
    reached = start;
    int32_t direction = double(start) <= double(first) + (double(last) - double(first)) * 0.5 ? -1 : 1;
    bool reversed = false;
    while (region.Meets(moved)) {
        int32_t next = CheckedLong(int64_t(reached) + direction);
        RangeCheck(next, first, last, true, true, false);
        if (next != reached) {
            if (alongX) {
                moved.left = CheckedLong(int64_t(moved.left) + direction);
                moved.right = CheckedLong(int64_t(moved.right) + direction);
            } else {
                moved.top = CheckedLong(int64_t(moved.top) + direction);
                moved.bottom = CheckedLong(int64_t(moved.bottom) + direction);
            }
        } else if (reversed) {
            // No room either way: the box keeps its own place.
            moved = box;
            reached = start;
            return;
        } else {
            direction = -direction;
            moved = box;
            reversed = true;
        }
        reached = alongX ? moved.left : moved.top;
    }
}

// Slides the end point along its side of the table clear of the region;
// it keeps its place when neither direction has room.
void RepairForeignKeyEndPointOverlap(CTable* table, const udtRegion& region, CForeignKeyEndPoint* endPoint)
{
    try {
        if (table == nullptr || endPoint == nullptr)
            RaiseObjectNotSet();
        const udtRectangle tableRectangle = table->GetBoundingRectangle();
        const udtRectangle box = endPoint->GetBoundingRectangle(true);
        switch (endPoint->enuOrientation()) {
        case enuOrientationNorth:
        case enuOrientationSouth: {
            const int32_t left = CDatabaseSchema::RepairForeignKeyEndPointOverlap_Vertical(tableRectangle, region, box);
            if (left != endPoint->GetlngLeft(false))
                endPoint->Move(endPoint->GetlngTop(false), left, endPoint->enuOrientation());
            break;
        }
        case enuOrientationWest:
        case enuOrientationEast: {
            const int32_t top = CDatabaseSchema::RepairForeignKeyEndPointOverlap_Horizontal(tableRectangle, region, box);
            if (top != endPoint->GetlngTop(false))
                endPoint->Move(top, endPoint->GetlngLeft(false), endPoint->enuOrientation());
            break;
        }
        default:
            break;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RepairForeignKeyEndPointOverlap"));
    }
}

} // namespace

void CDatabaseSchema::PreventForeignKeyEndPointOverlap(int32_t foreignKeyID)
{
    try {
        const int32_t index = GetForeignKeyIndexFromID(foreignKeyID);
        if (index <= 0)
            return;
        CForeignKey* key = clsForeignKey(index);
        if (key == nullptr || key->clsForeignKeyDrawing() == nullptr)
            return;
        CForeignKeyDrawing* drawing = key->clsForeignKeyDrawing();
        if (std::optional<udtRegion> region = BuildEndPointPreventionRegion(index, true))
            RepairForeignKeyEndPointOverlap(key->tblParent(), *region, drawing->clsParentEndPoint());
        // For a key on its own table the parent end now stands where the
        // slide left it, and is an obstacle there.
        if (std::optional<udtRegion> region = BuildEndPointPreventionRegion(index, false))
            RepairForeignKeyEndPointOverlap(key->tblChild(), *region, drawing->clsChildEndPoint());
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PreventForeignKeyEndPointOverlap"));
    }
}

// The obstacles for one end of the key at a collection position: the
// boxes, 3 units larger each way, of the other keys' end points on that
// end's table whose other table is shown (for a key on its own table,
// also its other end); none when there is no obstacle.
std::optional<udtRegion> CDatabaseSchema::BuildEndPointPreventionRegion(int32_t foreignKeyIndex, bool parentEnd)
{
    try {
        const CForeignKey* key = clsForeignKey(foreignKeyIndex);
        if (key == nullptr)
            RaiseObjectNotSet();
        const int32_t tableID = parentEnd ? key->lngParentTableID() : key->lngChildTableID();
        udtRegion region;
        // Only keys on the table can stand on its sides.
        for (const CForeignKey* other : ForeignKeysOfTable(tableID)) {
            if (other->clsForeignKeyDrawing() == nullptr)
                continue;
            const CForeignKeyDrawing* drawing = other->clsForeignKeyDrawing();
            const CForeignKeyEndPoint* obstacle = nullptr;
            if (other == key) {
                if (key->lngParentTableID() == key->lngChildTableID())
                    obstacle = parentEnd ? drawing->clsChildEndPoint() : drawing->clsParentEndPoint();
            } else if (other->lngParentTableID() == tableID) {
                if (IsShown(other->tblChild()))
                    obstacle = drawing->clsParentEndPoint();
            } else if (other->lngChildTableID() == tableID) {
                if (IsShown(other->tblParent()))
                    obstacle = drawing->clsChildEndPoint();
            }
            if (obstacle != nullptr)
                region.Union(Enlarged(obstacle->GetBoundingRectangle(true)));
        }
        if (region.IsEmpty())
            return std::nullopt;
        return region;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::BuildEndPointPreventionRegion"));
        return std::nullopt;
    }
}

// The slide itself: the box's first free left (north or south side)
// or top (west or east side) within the table's left to right (top to
// bottom) coordinates, first towards the nearer end of the side, then
// the other way; the box's own when neither has room.
int32_t CDatabaseSchema::RepairForeignKeyEndPointOverlap_Vertical(const udtRectangle& table, const udtRegion& region,
                                                                  const udtRectangle& box)
{
    int32_t reached = box.left;
    try {
        Slide(box, region, true, table.left, table.right, reached);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RepairForeignKeyEndPointOverlap_Vertical"));
    }
    return reached;
}

int32_t CDatabaseSchema::RepairForeignKeyEndPointOverlap_Horizontal(const udtRectangle& table,
                                                                    const udtRegion& region, const udtRectangle& box)
{
    int32_t reached = box.top;
    try {
        Slide(box, region, false, table.top, table.bottom, reached);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RepairForeignKeyEndPointOverlap_Horizontal"));
    }
    return reached;
}
