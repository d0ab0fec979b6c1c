// The end-point box derived from its anchor and side: box, connection point,
// hit test and pass-through test for each orientation.

#include "CDatabaseSchema.h"
#include "CForeignKeyDrawing.h"
#include "CForeignKeyEndPoint.h"
#include "udtRegion.h"
#include "TestSupport.h"
#include "modForeignKeyDrawingUtilities.h"

#include <gtest/gtest.h>

namespace {

// One point asked of IsHit with its expected answer. The box is half-open, so for the west box
// (87..101, 50..58) the point (100, 57) hits while (101, 50) and (87, 58) miss.
struct Hit {
    int32_t x;
    int32_t y;
    bool hit;
};

// A segment and whether it counts as passing through the box. Running along the box's left or top
// edge line, or ending on an edge, is expected to be no pass; one unit further in, it is.
struct Crossing {
    udtForeignKeyLine line;
    bool passes;
};

struct OrientationCase {
    const char* name;
    int32_t orientation;
    udtRectangle box;          // right and bottom exclusive
    udtPoint connection;
    std::vector<Hit> hits;
    std::vector<Crossing> crossings;
};

// Builds a vertical segment from its start and signed length. A negative length runs upwards, so
// V(88, 60, -20) covers the same y 40 to 60 as V(88, 40, 20).
udtForeignKeyLine V(int32_t x, int32_t y, int32_t length) { return MakeForeignKeyLine(x, y, length, enuLineVertical); }
udtForeignKeyLine H(int32_t x, int32_t y, int32_t length) { return MakeForeignKeyLine(x, y, length, enuLineHorizontal); }

// Every case anchors the end point at (100, 50).
const std::vector<OrientationCase>& OrientationCases()
{
    // West and east boxes are 14 wide and 8 high, north and south ones 8 wide and 14 high. The
    // west box ends at 101, so it takes in the anchor column 100, while the east box starts at
    // 101. The connection point lies on the side away from the anchor, 3 units along that side: y
    // 53 or x 103.
    static const std::vector<OrientationCase> cases = {
        {"west", enuOrientationWest, {87, 50, 101, 58}, {87, 53},
         {{87, 50, true}, {100, 57, true}, {101, 50, false}, {87, 58, false}, {86, 53, false}},
         {{V(87, 40, 20), false},    // on the left edge line
          {V(88, 40, 20), true},
          {V(88, 60, -20), true},    // the same span drawn upwards
          {V(101, 40, 20), false},   // just past the right edge
          {V(88, 30, 20), false},    // ends on the top edge: a touch only
          {H(80, 50, 30), false},    // along the top edge line
          {H(80, 51, 30), true},
          {H(80, 58, 30), false}}},
        {"east", enuOrientationEast, {101, 50, 115, 58}, {115, 53},
         {{101, 50, true}, {114, 57, true}, {100, 50, false}, {115, 57, false}},
         {{V(101, 40, 20), false}, {V(102, 40, 20), true}, {V(115, 40, 20), false}, {H(90, 57, 40), true}}},
        {"north", enuOrientationNorth, {100, 37, 108, 51}, {103, 37},
         {{100, 37, true}, {107, 50, true}, {108, 37, false}, {100, 51, false}, {100, 36, false}},
         {{H(90, 37, 30), false}, {H(90, 38, 30), true}, {H(90, 51, 30), false}, {V(100, 30, 30), false},
          {V(101, 30, 30), true}}},
        {"south", enuOrientationSouth, {100, 51, 108, 65}, {103, 65},
         {{100, 51, true}, {107, 64, true}, {100, 50, false}, {100, 65, false}},
         {{H(90, 51, 30), false}, {H(90, 52, 30), true}, {H(90, 65, 30), false}, {V(107, 40, 40), true}}},
    };
    return cases;
}

class CForeignKeyEndPointTest : public UiTest {};

TEST_F(CForeignKeyEndPointTest, BoxConnectionPointHitsAndPassThroughByOrientation)
{
    for (const OrientationCase& c : OrientationCases()) {
        SCOPED_TRACE(c.name);
        CForeignKeyEndPoint endPoint;
        // Initialize takes the top before the left, so 50 is the y and 100 the x of the anchor
        // (100, 50).
        endPoint.Initialize(50, 100, c.orientation, enuEndPointChild);

        udtRegion region;
        // The assertions stop the test here when no rectangle came back, because front() on an
        // empty vector is undefined.
        ASSERT_TRUE(endPoint.GetRegion(region));
        ASSERT_EQ(region.Rectangles().size(), 1u);
        EXPECT_EQ(region.Rectangles().front(), c.box);
        EXPECT_EQ(endPoint.GetBoundingRectangle(true), c.box);
        EXPECT_EQ(endPoint.GetlngLeft(true), c.box.left);
        EXPECT_EQ(endPoint.GetlngTop(true), c.box.top);
        EXPECT_EQ(endPoint.lngWidth(), c.box.right - c.box.left);
        EXPECT_EQ(endPoint.lngHeight(), c.box.bottom - c.box.top);
        // Unadjusted reads always give the anchor.
        EXPECT_EQ(endPoint.GetlngLeft(false), 100);
        EXPECT_EQ(endPoint.GetlngTop(false), 50);
        // The unadjusted rectangle starts at the anchor itself but keeps the size the orientation
        // gives. For west that is (100, 50) to (114, 58), not the box 87 to 101.
        EXPECT_EQ(endPoint.GetBoundingRectangle(false),
                  (udtRectangle{100, 50, 100 + endPoint.lngWidth(), 50 + endPoint.lngHeight()}));
        EXPECT_EQ(endPoint.GetConectionPoint(), c.connection);

        for (const Hit& hit : c.hits)
            EXPECT_EQ(endPoint.IsHit(hit.x, hit.y), hit.hit) << "point " << hit.x << ", " << hit.y;
        for (const Crossing& crossing : c.crossings)
            EXPECT_EQ(endPoint.PassesThroughEndPoint(crossing.line), crossing.passes)
                << "segment " << crossing.line.lngLeft << ", " << crossing.line.lngTop << " length "
                << crossing.line.lngLength << " type " << crossing.line.enuLineType;
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(CForeignKeyEndPointTest, OrientationOutsideTheFourSidesHasNoOffset)
{
    CForeignKeyEndPoint endPoint;
    // An orientation of 5 still gets a size, the upright 8 by 14 of north and south, but no shift:
    // the box starts at the anchor and the connection point is the anchor itself.
    endPoint.Initialize(50, 100, 5, enuEndPointParent);
    EXPECT_EQ(endPoint.enuOrientation(), 5);
    EXPECT_EQ(endPoint.lngWidth(), 8);
    EXPECT_EQ(endPoint.lngHeight(), 14);
    EXPECT_EQ(endPoint.GetBoundingRectangle(true), (udtRectangle{100, 50, 108, 64}));
    EXPECT_EQ(endPoint.GetConectionPoint(), (udtPoint{100, 50}));
}

TEST_F(CForeignKeyEndPointTest, ClearKeepsTheAnchorAndResetsTheRest)
{
    CForeignKeyEndPoint endPoint;
    EXPECT_EQ(endPoint.enuOrientation(), enuOrientationWest);
    EXPECT_EQ(endPoint.enuEndPointType(), enuEndPointParent);
    EXPECT_FALSE(endPoint.blnDrag());

    // The values set here differ from the defaults checked above, so the checks after Clear can
    // tell a reset field from an untouched one. Top 40 and left 200 must survive.
    endPoint.Initialize(40, 200, enuOrientationSouth, enuEndPointChild);
    endPoint.setBlnDrag(true);
    endPoint.Clear();
    EXPECT_EQ(endPoint.lngTop(), 40);
    EXPECT_EQ(endPoint.lngLeft(), 200);
    EXPECT_EQ(endPoint.enuOrientation(), enuOrientationWest);
    EXPECT_EQ(endPoint.enuEndPointType(), enuEndPointParent);
    EXPECT_FALSE(endPoint.blnDrag());
}

TEST_F(CForeignKeyEndPointTest, CopyNeedsBothSourceAndDocument)
{
    CForeignKeyEndPoint source;
    source.Initialize(-40, 300, enuOrientationNorth, enuEndPointChild);
    source.setBlnDrag(true);

    CForeignKeyEndPoint target;
    target.Initialize(1, 2, enuOrientationEast, enuEndPointParent);
    // With either argument null, Copy must leave the target as it was. The target's values all
    // differ from the source's, so a partial copy would show.
    target.Copy(&source, nullptr);
    EXPECT_EQ(target.lngTop(), 1);
    EXPECT_EQ(target.lngLeft(), 2);
    EXPECT_EQ(target.enuOrientation(), enuOrientationEast);
    const CDatabaseSchema document;
    target.Copy(nullptr, &document);
    EXPECT_EQ(target.lngTop(), 1);

    target.Copy(&source, &document);
    EXPECT_EQ(target.lngTop(), -40);
    EXPECT_EQ(target.lngLeft(), 300);
    EXPECT_EQ(target.enuOrientation(), enuOrientationNorth);
    EXPECT_EQ(target.enuEndPointType(), enuEndPointChild);
    EXPECT_TRUE(target.blnDrag());
}

TEST_F(CForeignKeyEndPointTest, AdjustmentOverflowIsLoggedAndGivesTheAnchor)
{
    CForeignKeyEndPoint endPoint;
    // The east box starts one unit right of its anchor (100 gives 101), which INT32_MAX cannot
    // take. The read must then fall back to the plain anchor and report error 6 through the
    // message box instead of wrapping to a negative number.
    endPoint.Initialize(0, INT32_MAX, enuOrientationEast, enuEndPointParent);
    EXPECT_EQ(endPoint.GetlngLeft(true), INT32_MAX);
    ASSERT_FALSE(ui().messageBoxes.empty());
    EXPECT_TRUE(ui().messageBoxes.front().prompt.startsWith(
        QStringLiteral("CForeignKeyEndPoint::GetlngLeft().  Error#6: ")));
}

} // namespace
