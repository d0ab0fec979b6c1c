// Automatic placement of a connector's end points. Each end is placed on its
// own (home) table by where the other (far) table lies: the same table, an
// overlapping table, or a table in one of the four quadrants, sharing a
// horizontal or vertical band or neither. The two ends are then separated,
// the document slides them clear of other keys' end points, and the chain is
// routed between them.

#include "CDatabaseSchema.h"
#include "CForeignKey.h"
#include "CForeignKeyDrawing.h"
#include "CTable.h"
#include "modForeignKeyDrawingUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "udtRegion.h"

namespace {

// Room kept between an end point and the far table's edge.
constexpr int64_t kMargin = 28;

// The arguments are evaluated before the body runs, so a checked sum or difference that throws
// while a caller builds them leaves x, y and side as they were. The order here is x then y,
// whereas the end point's Initialize takes y first.
void SetLocation(int32_t& x, int32_t& y, int32_t& side, int32_t newX, int32_t newY, int32_t newSide)
{
    x = newX;
    y = newY;
    side = newSide;
}

// Overlap as the platform's rectangle intersection decides it: right and
// bottom outside.
bool RectanglesOverlap(const udtRectangle& first, const udtRectangle& second)
{
    // The region starts empty and holds only the first rectangle, so the test is a plain
    // one-against-one intersection. Tables that merely touch do not overlap: if one has right 100
    // and the other left 100, they go down the path for tables that lie apart.
    udtRegion region;
    region.Union(first);
    return region.Meets(second);
}

// Pulls a placement onto the home table's border: along a north or south
// side x stays within [left, right - 4], along a west or east side y within
// [top, bottom - 4]; the upper bound first.
void ClampOntoBorder(const udtRectangle& home, int32_t& x, int32_t& y, int32_t side)
{
    // Only the coordinate that runs along the side gives up 4 units at its far end. For a home
    // from left 100 to right 200, a north placement at x 372 comes back as 196, while an east
    // placement keeps x at 200. With a table narrower than 4 the lower bound, applied last, wins,
    // so x ends on left.
    const bool northOrSouth = side == enuOrientationNorth || side == enuOrientationSouth;
    const int32_t highX = northOrSouth ? CheckedDifference(home.right, 4) : home.right;
    const int32_t highY = northOrSouth ? home.bottom : CheckedDifference(home.bottom, 4);
    RangeCheck(x, home.left, highX, true, true, false);
    RangeCheck(y, home.top, highY, true, true, false);
}

// Callers pass their own method name as a literal, so renaming a method means changing the literal
// in its catch block as well, or the report will name a method that no longer exists.
QString PlacementProcedure(const char* name)
{
    return QStringLiteral("CForeignKeyDrawing::") + QLatin1String(name);
}

} // namespace

// ---- the whole placement ------------------------------------------------------

bool CForeignKeyDrawing::InitializeForeignKeyDisplayProperties()
{
    // The steps build on each other: both ends need a position before they can be compared, the
    // separation must be done before the document shifts this key against others, and the line
    // segments come last because they join the final positions. The placement helpers catch their
    // own exceptions and return nothing, so a false result comes from an exception that reaches
    // this level or from the routing step itself.
    try {
        if (!m_clsParentEndPoint || !m_clsChildEndPoint)
            RaiseObjectNotSet();
        m_clsParentEndPoint->Clear();
        m_clsChildEndPoint->Clear();
        // One set of outputs serves both ends: a failed placement passes on
        // what the one before it gave.
        int32_t x = 0;
        int32_t y = 0;
        int32_t side = 0;
        FindOptimalChildEndPointLocation(x, y, side);
        // Initialize takes y before x, the reverse of the order in which the placement methods
        // hand them back. Both are int32_t, so the compiler would not notice a swap.
        m_clsChildEndPoint->Initialize(y, x, side, enuEndPointChild);
        FindOptimalParentEndPointLocation(x, y, side);
        m_clsParentEndPoint->Initialize(y, x, side, enuEndPointParent);
        RepairEndPointOverlap();
        if (m_dbsParent == nullptr)
            RaiseObjectNotSet();
        // The key is identified by its ID here, not by a pointer, and the call is made only once
        // both of its end points have been initialised and separated.
        m_dbsParent->PreventForeignKeyEndPointOverlap(m_lngForeignKeyID);
        return AddForeignKeyLineSegments();
    } catch (...) {
        ReportFailure(PlacementProcedure("InitializeForeignKeyDisplayProperties"));
        return false;
    }
}

// Only the parent end is moved; the child end serves as the fixed reference. The case arises for a
// self-referencing key in particular, because both ends are then placed from the same rectangle
// and receive the same position and side.
void CForeignKeyDrawing::RepairEndPointOverlap()
{
    try {
        if (!m_clsParentEndPoint || !m_clsChildEndPoint)
            RaiseObjectNotSet();
        CForeignKeyEndPoint& parent = *m_clsParentEndPoint;
        const CForeignKeyEndPoint& child = *m_clsChildEndPoint;
        // Ends on different sides are left alone, even where their rectangles meet at a corner of
        // the table, since the shift below runs along one shared side.
        if (child.enuOrientation() != parent.enuOrientation())
            return;
        if (!RectanglesOverlap(child.GetBoundingRectangle(true), parent.GetBoundingRectangle(true)))
            return;
        const int32_t top = parent.GetlngTop(false);
        const int32_t left = parent.GetlngLeft(false);
        // The shift runs along the side, downwards on west and east and to the right on north and
        // south, by twice the end point's own extent. A parent end with top 100 and height 10 goes
        // to 120, which leaves one height free after its old place. The doubling is done in 64
        // bits, so it cannot overflow before the checked sum sees it.
        switch (parent.enuOrientation()) {
        case enuOrientationWest:
        case enuOrientationEast:
            parent.Move(CheckedSum(top, 2 * int64_t(parent.lngHeight())), left, parent.enuOrientation());
            break;
        default:
            parent.Move(top, CheckedSum(left, 2 * int64_t(parent.lngWidth())), parent.enuOrientation());
            break;
        }
        // Reached only after a move; the two early returns skip it, because the positions are then
        // still those the placement gave.
        RepairTableEndPointLocation();
    } catch (...) {
        ReportFailure(PlacementProcedure("RepairEndPointOverlap"));
    }
}

// ---- one end ----------------------------------------------------------------

void CForeignKeyDrawing::FindOptimalParentEndPointLocation(int32_t& x, int32_t& y, int32_t& side) const
{
    // For this end the parent table is home and the child table is far, the reverse of the child
    // end's method. The same table is recognised by ID, before the overlap test, because a table
    // also overlaps itself. That branch passes the child table's rectangle, as the child end does,
    // so both ends get the same answer and are pulled apart later by RepairEndPointOverlap.
    try {
        CForeignKey* key = clsParentForeignKey();
        if (key == nullptr)
            RaiseObjectNotSet();
        CTable* parent = key->tblParent();
        CTable* child = key->tblChild();
        if (parent == nullptr || child == nullptr)
            RaiseObjectNotSet();
        const udtRectangle home = parent->GetBoundingRectangle();
        const udtRectangle far = child->GetBoundingRectangle();
        if (key->lngParentTableID() == key->lngChildTableID())
            FindOptimalSelfReferencingEndPointLocation(far, x, y, side);
        else if (!RectanglesOverlap(home, far))
            FindOptimalEndPointLocation_NonOverlapping(home, far, x, y, side);
        else
            FindOptimalEndPointLocation_Overlapping(home, far, x, y, side);
    } catch (...) {
        ReportFailure(PlacementProcedure("FindOptimalParentEndPointLocation"));
    }
}

// Mirrors the parent end with the roles swapped, so the two ends usually see each other in
// opposite quadrants: what is north-west for one is south-east for the other. Ties break this
// symmetry. With equal tops both ends count the other table as north, one as north-east and the
// other as north-west.
void CForeignKeyDrawing::FindOptimalChildEndPointLocation(int32_t& x, int32_t& y, int32_t& side) const
{
    try {
        CForeignKey* key = clsParentForeignKey();
        if (key == nullptr)
            RaiseObjectNotSet();
        CTable* parent = key->tblParent();
        CTable* child = key->tblChild();
        if (parent == nullptr || child == nullptr)
            RaiseObjectNotSet();
        const udtRectangle home = child->GetBoundingRectangle();
        const udtRectangle far = parent->GetBoundingRectangle();
        if (key->lngParentTableID() == key->lngChildTableID())
            FindOptimalSelfReferencingEndPointLocation(home, x, y, side);
        else if (!RectanglesOverlap(home, far))
            FindOptimalEndPointLocation_NonOverlapping(home, far, x, y, side);
        else
            FindOptimalEndPointLocation_Overlapping(home, far, x, y, side);
    } catch (...) {
        ReportFailure(PlacementProcedure("FindOptimalChildEndPointLocation"));
    }
}

// Takes the first side with enough room between table and document edge, in the order west, north,
// east, south; south is the fallback and is not tested for room. If the margin came to 24, a table
// at left 30 would get west, and one at left 10 and top 30 would get north. Each answer is a
// corner of the table at the start of its side, so callers that do not clamp still get a point on
// the border.
void CForeignKeyDrawing::FindOptimalSelfReferencingEndPointLocation(const udtRectangle& table, int32_t& x,
                                                                    int32_t& y, int32_t& side) const
{
    try {
        // The document is needed only for its width in the east test, but it is required up front,
        // so a placement without a document fails even where west would have been chosen.
        if (m_dbsParent == nullptr)
            RaiseObjectNotSet();
        // The border buffer and one more end-point length, as a byte.
        const uint8_t margin = uint8_t(CDatabaseSchema::bytBorderBuffer() + 14);
        if (table.left >= margin)
            SetLocation(x, y, side, table.left, table.top, enuOrientationWest);
        else if (table.top >= margin)
            SetLocation(x, y, side, table.left, table.top, enuOrientationNorth);
        else if (table.right <= CheckedDifference(m_dbsParent->lngWidth(), margin))
            SetLocation(x, y, side, table.right, table.top, enuOrientationEast);
        else
            SetLocation(x, y, side, table.left, table.bottom, enuOrientationSouth);
    } catch (...) {
        ReportFailure(PlacementProcedure("FindOptimalSelfReferencingEndPointLocation"));
    }
}

// ---- tables apart -------------------------------------------------------------

void CForeignKeyDrawing::FindOptimalEndPointLocation_NonOverlapping(const udtRectangle& home,
                                                                     const udtRectangle& far, int32_t& x,
                                                                     int32_t& y, int32_t& side)
{
    // The quadrant comes from comparing top left corners only; sizes play no part until the
    // quadrant's own method looks at bands and gaps. For a home at left 100, top 100 and a far
    // table at left 300, top 100, the result is north-east.
    try {
        // Equal tops count as north, equal lefts as west.
        const bool south = far.top > home.top;
        const bool east = far.left > home.left;
        if (!south && east)
            FindOptimalEndPointLocation_NonOverlapping_NORTH_EAST(home, far, x, y, side);
        else if (!south)
            FindOptimalEndPointLocation_NonOverlapping_NORTH_WEST(home, far, x, y, side);
        else if (!east)
            FindOptimalEndPointLocation_NonOverlapping_SOUTH_WEST(home, far, x, y, side);
        else
            FindOptimalEndPointLocation_NonOverlapping_SOUTH_EAST(home, far, x, y, side);
        // One clamp serves all four quadrants. The quadrant methods rely on it: they may return a
        // coordinate measured from the far table that lies well beyond the home table, and it is
        // brought back onto the border here.
        ClampOntoBorder(home, x, y, side);
    } catch (...) {
        ReportFailure(PlacementProcedure("FindOptimalEndPointLocation_NonOverlapping"));
    }
}

// The horizontal band is tested before the vertical one, so a far table that meets both conditions
// is treated as lying above. With neither band shared, x aims 28 left of the far table: for a home
// from 100 to 200, a far left of 210 gives 182, while 400 gives 372, which the caller's clamp
// turns into 196.
void CForeignKeyDrawing::FindOptimalEndPointLocation_NonOverlapping_NORTH_EAST(const udtRectangle& home,
                                                                                const udtRectangle& far,
                                                                                int32_t& x, int32_t& y,
                                                                                int32_t& side)
{
    try {
        if (home.left <= far.left && far.left <= home.right)
            FindOptimalEndPointLocation_NonOverlapping_NORTH_EAST_Horizontal_Plane(home, far, x, y, side);
        else if (far.top <= home.top && home.top <= far.bottom)
            FindOptimalEndPointLocation_NonOverlapping_NORTH_EAST_Vertical_Plane(home, far, x, y, side);
        else
            SetLocation(x, y, side, CheckedDifference(far.left, kMargin), home.top, enuOrientationNorth);
    } catch (...) {
        ReportFailure(PlacementProcedure("FindOptimalEndPointLocation_NonOverlapping_NORTH_EAST"));
    }
}

// The far table lies above and starts within the home table's width. With a gap of 28 or more the
// end goes straight below its left edge; with less, it steps 28 to the left to clear it, and if
// there is no room for that it turns to the west side. For home left 100, top 300 and far bottom
// 280, a far left of 150 gives north at x 122, and 110 gives west at the top left corner.
void CForeignKeyDrawing::FindOptimalEndPointLocation_NonOverlapping_NORTH_EAST_Horizontal_Plane(
    const udtRectangle& home, const udtRectangle& far, int32_t& x, int32_t& y, int32_t& side)
{
    try {
        if (CheckedDifference(home.top, far.bottom) >= kMargin)
            SetLocation(x, y, side, far.left, home.top, enuOrientationNorth);
        else if (CheckedDifference(far.left, home.left) >= kMargin)
            SetLocation(x, y, side, CheckedDifference(far.left, kMargin), home.top, enuOrientationNorth);
        else
            SetLocation(x, y, side, home.left, home.top, enuOrientationWest);
    } catch (...) {
        ReportFailure(PlacementProcedure("FindOptimalEndPointLocation_NonOverlapping_NORTH_EAST_Horizontal_Plane"));
    }
}

// On the east branch y is the far table's top, which in this quadrant is never below the home
// table's top, so the clamp settles it on home.top. When the gap is under 28, x falls left of the
// home table's right edge: right 200 and far left 210 give 182 on the north side.
void CForeignKeyDrawing::FindOptimalEndPointLocation_NonOverlapping_NORTH_EAST_Vertical_Plane(
    const udtRectangle& home, const udtRectangle& far, int32_t& x, int32_t& y, int32_t& side)
{
    try {
        if (CheckedDifference(far.left, home.right) >= kMargin)
            SetLocation(x, y, side, home.right, far.top, enuOrientationEast);
        else
            SetLocation(x, y, side, CheckedDifference(far.left, kMargin), home.top, enuOrientationNorth);
    } catch (...) {
        ReportFailure(PlacementProcedure("FindOptimalEndPointLocation_NonOverlapping_NORTH_EAST_Vertical_Plane"));
    }
}

// Without a shared band the end sits on the west side, aimed 28 below the far table's bottom. For
// home top 300 and a tall enough table, a far bottom of 290 gives y 318, while 200 gives 228,
// which the clamp raises to 300.
void CForeignKeyDrawing::FindOptimalEndPointLocation_NonOverlapping_NORTH_WEST(const udtRectangle& home,
                                                                                const udtRectangle& far,
                                                                                int32_t& x, int32_t& y,
                                                                                int32_t& side)
{
    try {
        if (far.left <= home.left && home.left <= far.right)
            FindOptimalEndPointLocation_NonOverlapping_NORTH_WEST_Horizontal_Plane(home, far, x, y, side);
        else if (far.top <= home.top && home.top <= far.bottom)
            FindOptimalEndPointLocation_NonOverlapping_NORTH_WEST_Vertical_Plane(home, far, x, y, side);
        else
            SetLocation(x, y, side, home.left, CheckedSum(far.bottom, kMargin), enuOrientationWest);
    } catch (...) {
        ReportFailure(PlacementProcedure("FindOptimalEndPointLocation_NonOverlapping_NORTH_WEST"));
    }
}

// A far table whose right edge just touches home.left also arrives here, although it may stand
// beside the home table. The gap is negative if it reaches below home.top, so it takes the west
// branch, 28 below the far table's bottom; the clamp limits y where the home table ends sooner.
void CForeignKeyDrawing::FindOptimalEndPointLocation_NonOverlapping_NORTH_WEST_Horizontal_Plane(
    const udtRectangle& home, const udtRectangle& far, int32_t& x, int32_t& y, int32_t& side)
{
    try {
        if (CheckedDifference(home.top, far.bottom) >= kMargin)
            SetLocation(x, y, side, home.left, home.top, enuOrientationNorth);
        else
            SetLocation(x, y, side, home.left, CheckedSum(far.bottom, kMargin), enuOrientationWest);
    } catch (...) {
        ReportFailure(PlacementProcedure("FindOptimalEndPointLocation_NonOverlapping_NORTH_WEST_Horizontal_Plane"));
    }
}

// The far table stands to the left. With less than 28 between them, the end looks for a spot clear
// of it, depending on how far the home table reaches below it. Take home left 200, bottom 400 and
// far right 190: a far bottom of 350 gives west at y 378, 390 gives south at the bottom left
// corner, and 400 or more gives north at x 218, 28 past the far table's right edge.
void CForeignKeyDrawing::FindOptimalEndPointLocation_NonOverlapping_NORTH_WEST_Vertical_Plane(
    const udtRectangle& home, const udtRectangle& far, int32_t& x, int32_t& y, int32_t& side)
{
    try {
        if (CheckedDifference(home.left, far.right) >= kMargin)
            SetLocation(x, y, side, home.left, home.top, enuOrientationWest);
        else if (home.bottom > far.bottom && CheckedDifference(home.bottom, far.bottom) >= kMargin)
            SetLocation(x, y, side, home.left, CheckedSum(far.bottom, kMargin), enuOrientationWest);
        else if (home.bottom > far.bottom)
            SetLocation(x, y, side, home.left, home.bottom, enuOrientationSouth);
        else
            SetLocation(x, y, side, CheckedSum(far.right, kMargin), home.top, enuOrientationNorth);
    } catch (...) {
        ReportFailure(PlacementProcedure("FindOptimalEndPointLocation_NonOverlapping_NORTH_WEST_Vertical_Plane"));
    }
}

// The north-west case turned upside down: with no shared band, y aims 28 above the far table's top
// on the west side. For a home from top 300 to bottom 400, a far top of 410 gives 382, and 600
// gives 572, which the clamp lowers to 396.
void CForeignKeyDrawing::FindOptimalEndPointLocation_NonOverlapping_SOUTH_WEST(const udtRectangle& home,
                                                                                const udtRectangle& far,
                                                                                int32_t& x, int32_t& y,
                                                                                int32_t& side)
{
    try {
        if (far.left <= home.left && home.left <= far.right)
            FindOptimalEndPointLocation_NonOverlapping_SOUTH_WEST_Horizontal_Plane(home, far, x, y, side);
        else if (home.top <= far.top && far.top <= home.bottom)
            FindOptimalEndPointLocation_NonOverlapping_SOUTH_WEST_Vertical_Plane(home, far, x, y, side);
        else
            SetLocation(x, y, side, home.left, CheckedDifference(far.top, kMargin), enuOrientationWest);
    } catch (...) {
        ReportFailure(PlacementProcedure("FindOptimalEndPointLocation_NonOverlapping_SOUTH_WEST"));
    }
}

// The limit is inclusive. With home bottom 400, a far top of 428 still gives the south side, while
// 427 gives west at y 399, which the clamp then moves to 396.
void CForeignKeyDrawing::FindOptimalEndPointLocation_NonOverlapping_SOUTH_WEST_Horizontal_Plane(
    const udtRectangle& home, const udtRectangle& far, int32_t& x, int32_t& y, int32_t& side)
{
    try {
        if (CheckedDifference(far.top, home.bottom) >= kMargin)
            SetLocation(x, y, side, home.left, home.bottom, enuOrientationSouth);
        else
            SetLocation(x, y, side, home.left, CheckedDifference(far.top, kMargin), enuOrientationWest);
    } catch (...) {
        ReportFailure(PlacementProcedure("FindOptimalEndPointLocation_NonOverlapping_SOUTH_WEST_Horizontal_Plane"));
    }
}

// A wide enough gap lets the end sit level with the far table's top. In a narrow gap it must sit
// 28 above that top, or go to the north side if the home table does not start that much higher.
// For home left 200, top 300 and far right 190, a far top of 340 gives west at y 312, and 320
// gives north at the top left corner.
void CForeignKeyDrawing::FindOptimalEndPointLocation_NonOverlapping_SOUTH_WEST_Vertical_Plane(
    const udtRectangle& home, const udtRectangle& far, int32_t& x, int32_t& y, int32_t& side)
{
    try {
        if (CheckedDifference(home.left, far.right) >= kMargin)
            SetLocation(x, y, side, home.left, far.top, enuOrientationWest);
        else if (CheckedDifference(far.top, home.top) >= kMargin)
            SetLocation(x, y, side, home.left, CheckedDifference(far.top, kMargin), enuOrientationWest);
        else
            SetLocation(x, y, side, home.left, home.top, enuOrientationNorth);
    } catch (...) {
        ReportFailure(PlacementProcedure("FindOptimalEndPointLocation_NonOverlapping_SOUTH_WEST_Vertical_Plane"));
    }
}

// With no shared band the far table begins beyond both home.right and home.bottom, so the south
// side faces it. As in the north-east case, x is 28 short of the far table's left edge and is
// clamped to home.right - 4 when that lies further out.
void CForeignKeyDrawing::FindOptimalEndPointLocation_NonOverlapping_SOUTH_EAST(const udtRectangle& home,
                                                                                const udtRectangle& far,
                                                                                int32_t& x, int32_t& y,
                                                                                int32_t& side)
{
    try {
        if (home.left <= far.left && far.left <= home.right)
            FindOptimalEndPointLocation_NonOverlapping_SOUTH_EAST_Horizontal_Plane(home, far, x, y, side);
        else if (home.top <= far.top && far.top <= home.bottom)
            FindOptimalEndPointLocation_NonOverlapping_SOUTH_EAST_Vertical_Plane(home, far, x, y, side);
        else
            SetLocation(x, y, side, CheckedDifference(far.left, kMargin), home.bottom, enuOrientationSouth);
    } catch (...) {
        ReportFailure(PlacementProcedure("FindOptimalEndPointLocation_NonOverlapping_SOUTH_EAST"));
    }
}

// The last branch hands back the bottom left corner on the west side, and the clamp lifts it by 4.
// For home left 100, bottom 400 and far top 410, a far left of 150 gives south at x 122, while 110
// gives west at y 400, stored as 396.
void CForeignKeyDrawing::FindOptimalEndPointLocation_NonOverlapping_SOUTH_EAST_Horizontal_Plane(
    const udtRectangle& home, const udtRectangle& far, int32_t& x, int32_t& y, int32_t& side)
{
    try {
        if (CheckedDifference(far.top, home.bottom) >= kMargin)
            SetLocation(x, y, side, far.left, home.bottom, enuOrientationSouth);
        else if (CheckedDifference(far.left, home.left) >= kMargin)
            SetLocation(x, y, side, CheckedDifference(far.left, kMargin), home.bottom, enuOrientationSouth);
        else
            SetLocation(x, y, side, home.left, home.bottom, enuOrientationWest);
    } catch (...) {
        ReportFailure(PlacementProcedure("FindOptimalEndPointLocation_NonOverlapping_SOUTH_EAST_Horizontal_Plane"));
    }
}

// In a narrow gap the choice depends on which part of the home table reaches past the far one.
// Take home right 200, top 300, bottom 400 and far left 210: a far bottom of 450 gives south at x
// 182; a far table from 350 to 380 gives east at y 322; one from 310 to 380 gives north at x 200,
// which the clamp makes 196.
void CForeignKeyDrawing::FindOptimalEndPointLocation_NonOverlapping_SOUTH_EAST_Vertical_Plane(
    const udtRectangle& home, const udtRectangle& far, int32_t& x, int32_t& y, int32_t& side)
{
    try {
        if (CheckedDifference(far.left, home.right) >= kMargin)
            SetLocation(x, y, side, home.right, far.top, enuOrientationEast);
        else if (far.bottom > home.bottom)
            SetLocation(x, y, side, CheckedDifference(far.left, kMargin), home.bottom, enuOrientationSouth);
        else if (CheckedDifference(far.top, home.top) >= kMargin)
            SetLocation(x, y, side, home.right, CheckedDifference(far.top, kMargin), enuOrientationEast);
        else
            SetLocation(x, y, side, home.right, home.top, enuOrientationNorth);
    } catch (...) {
        ReportFailure(PlacementProcedure("FindOptimalEndPointLocation_NonOverlapping_SOUTH_EAST_Vertical_Plane"));
    }
}

// ---- overlapping tables -------------------------------------------------------

void CForeignKeyDrawing::FindOptimalEndPointLocation_Overlapping(const udtRectangle& home,
                                                                  const udtRectangle& far, int32_t& x,
                                                                  int32_t& y, int32_t& side) const
{
    try {
        if (far.top == home.top && far.left == home.left)
            FindOptimalSelfReferencingEndPointLocation(home, x, y, side);
        else
            FindOptimalEndPointLocation_Overlapping_Quadrant(home, far, x, y, side);
        ClampOntoBorder(home, x, y, side);
    } catch (...) {
        ReportFailure(PlacementProcedure("FindOptimalEndPointLocation_Overlapping"));
    }
}

// The equality tests must come first: the quadrant tests below them use strict comparisons and end
// in a plain else, so a tie left to them would fall into a quadrant that assumes a real offset on
// both axes.
void CForeignKeyDrawing::FindOptimalEndPointLocation_Overlapping_Quadrant(const udtRectangle& home,
                                                                           const udtRectangle& far, int32_t& x,
                                                                           int32_t& y, int32_t& side)
{
    try {
        if (far.top == home.top)
            SetLocation(x, y, side, home.left, home.top, enuOrientationNorth);
        else if (far.left == home.left)
            SetLocation(x, y, side, home.left, home.top, enuOrientationWest);
        else if (far.top < home.top && far.left < home.left)
            FindOptimalEndPointLocation_Overlapping_NORTH_WEST(home, far, x, y, side);
        else if (far.top < home.top)
            FindOptimalEndPointLocation_Overlapping_NORTH_EAST(home, far, x, y, side);
        else if (far.left < home.left)
            FindOptimalEndPointLocation_Overlapping_SOUTH_WEST(home, far, x, y, side);
        else
            FindOptimalEndPointLocation_Overlapping_SOUTH_EAST(home, far, x, y, side);
    } catch (...) {
        ReportFailure(PlacementProcedure("FindOptimalEndPointLocation_Overlapping_Quadrant"));
    }
}

// The far table covers the home table's top left corner, so the end goes to a part that sticks
// out: below first, then to the right. If nothing sticks out on either side, the initial west
// placement at the covered corner stands.
void CForeignKeyDrawing::FindOptimalEndPointLocation_Overlapping_NORTH_WEST(const udtRectangle& home,
                                                                             const udtRectangle& far, int32_t& x,
                                                                             int32_t& y, int32_t& side)
{
    try {
        SetLocation(x, y, side, home.left, home.top, enuOrientationWest);
        if (home.bottom > far.bottom) {
            // With home bottom 400, a far bottom of 350 gives y 378 on the west side. A far bottom
            // of 390 leaves only 10 units, so the end goes to the south side at the bottom left
            // corner.
            if (CheckedDifference(home.bottom, far.bottom) >= kMargin) {
                y = CheckedSum(far.bottom, kMargin);
            } else {
                side = enuOrientationSouth;
                y = home.bottom;
            }
        } else if (home.right > far.right) {
            // Requiring 18 guarantees that far.right + 14 is at most home.right - 4, the clamp's
            // upper limit on the north side, so the 14 units of clearance survive. With home right
            // 200, a far right of 182 gives x 196 unchanged, while 183 sends the end to the east
            // side.
            if (CheckedDifference(home.right, far.right) >= 18) {
                side = enuOrientationNorth;
                x = CheckedSum(far.right, 14);
            } else {
                side = enuOrientationEast;
                x = home.right;
            }
        }
    } catch (...) {
        ReportFailure(PlacementProcedure("FindOptimalEndPointLocation_Overlapping_NORTH_WEST"));
    }
}

// The home table's left strip stays uncovered here, so the west placement at the top left corner
// is clear of the far table. The north side is used only when the strip is wider than 28; exactly
// 28 stays west, unlike the inclusive tests elsewhere.
void CForeignKeyDrawing::FindOptimalEndPointLocation_Overlapping_NORTH_EAST(const udtRectangle& home,
                                                                             const udtRectangle& far, int32_t& x,
                                                                             int32_t& y, int32_t& side)
{
    try {
        SetLocation(x, y, side, home.left, home.top, enuOrientationWest);
        if (CheckedDifference(far.left, home.left) > kMargin) {
            side = enuOrientationNorth;
            x = CheckedDifference(far.left, kMargin);
        }
    } catch (...) {
        ReportFailure(PlacementProcedure("FindOptimalEndPointLocation_Overlapping_NORTH_EAST"));
    }
}

// A strip along the home table's top stays uncovered. A thin strip keeps the end on the north
// side; from 28 up, the west side is used, 28 above the far table's top. At exactly 28 this gives
// y equal to home.top.
void CForeignKeyDrawing::FindOptimalEndPointLocation_Overlapping_SOUTH_WEST(const udtRectangle& home,
                                                                             const udtRectangle& far, int32_t& x,
                                                                             int32_t& y, int32_t& side)
{
    try {
        SetLocation(x, y, side, home.left, home.top, enuOrientationNorth);
        if (CheckedDifference(far.top, home.top) >= kMargin) {
            side = enuOrientationWest;
            y = CheckedDifference(far.top, kMargin);
        }
    } catch (...) {
        ReportFailure(PlacementProcedure("FindOptimalEndPointLocation_Overlapping_SOUTH_WEST"));
    }
}

// The home table's top left corner stays clear, and the initial west placement there is kept when
// the far table lies within the home table's right and bottom edges. Otherwise the edge the far
// table crosses decides, bottom before right.
void CForeignKeyDrawing::FindOptimalEndPointLocation_Overlapping_SOUTH_EAST(const udtRectangle& home,
                                                                             const udtRectangle& far, int32_t& x,
                                                                             int32_t& y, int32_t& side)
{
    try {
        SetLocation(x, y, side, home.left, home.top, enuOrientationWest);
        if (far.bottom > home.bottom) {
            if (CheckedDifference(far.left, home.left) >= kMargin) {
                side = enuOrientationSouth;
                x = CheckedDifference(far.left, kMargin);
                y = home.bottom;
            } else {
                // The side stays west, so the clamp moves y from home.bottom to home.bottom - 4.
                y = home.bottom;
            }
        } else if (far.right > home.right) {
            if (CheckedDifference(far.top, home.top) >= kMargin) {
                side = enuOrientationEast;
                x = home.right;
                y = CheckedDifference(far.top, kMargin);
            } else {
                // The uncovered strip above the far table is under 28, too little for the east
                // side, so the end goes on top at the right hand end. The clamp then takes x from
                // home.right to home.right - 4.
                side = enuOrientationNorth;
                x = home.right;
            }
        }
    } catch (...) {
        ReportFailure(PlacementProcedure("FindOptimalEndPointLocation_Overlapping_SOUTH_EAST"));
    }
}
