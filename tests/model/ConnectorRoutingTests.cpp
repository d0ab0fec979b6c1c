// Connector routing: the first segment for every pair of sides and every
// position of the target, the snap test, the committed and dragged chains,
// the single-step builders and the hit band of the committed segments.

#include "CForeignKeyDrawing.h"
#include "CForeignKeyEndPoint.h"
#include "TestSupport.h"
#include "modForeignKeyDrawingUtilities.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds end points at known connection points, runs the routing functions on them and compares
// the resulting segments with hand-worked values. The early tests call the free functions for a
// single first segment; the later ones place both ends of a drawing, let it rebuild its committed
// or dragged chain and read the segments back by position. Segments are compared whole: start,
// signed length and type. The recorded message boxes act as a second result, since a call that
// fails with a logged error leaves one there while an ordinary answer of no segment does not.
constexpr int32_t W = enuOrientationWest;
constexpr int32_t E = enuOrientationEast;
constexpr int32_t N = enuOrientationNorth;
constexpr int32_t S = enuOrientationSouth;

// An end point of the given side whose connection point is (x, y).
std::unique_ptr<CForeignKeyEndPoint> EndPointAt(int32_t side, int32_t x, int32_t y, int32_t kind)
{
    // Works backwards from the connection point to the corner of the box, because Initialize takes
    // the corner. A west end connects 13 left of its box and 3 below its top, so (1000, 1000)
    // needs left 1013 and top 997. East and south use 15 instead of 13. An unlisted side leaves
    // the corner on the point itself.
    int32_t left = x;
    int32_t top = y;
    switch (side) {
    case W: left = x + 13; top = y - 3; break;
    case E: left = x - 15; top = y - 3; break;
    case N: left = x - 3; top = y + 13; break;
    case S: left = x - 3; top = y - 15; break;
    default: break;
    }
    auto endPoint = std::make_unique<CForeignKeyEndPoint>();
    endPoint->Initialize(top, left, side, kind);
    return endPoint;
}

// Expected first segments, written as the leg they name.
enum class Leg { None, HT, VT, Hp5, Hm5, Vp5, Vm5, Hh, Vh };

// Turns a leg into the segment it stands for, starting at the fixed point (1000, 1000) that the
// callers also give the child. HT and VT run the full distance to the target on one axis, the legs
// with a 5 are fixed sidesteps, and only Hh and Vh read half, so callers may pass 0 there for
// other legs.
udtForeignKeyLine Expected(Leg leg, int32_t dx, int32_t dy, int32_t half)
{
    const int32_t x = 1000;
    const int32_t y = 1000;
    switch (leg) {
    case Leg::None: return MakeForeignKeyLine(x, y, 0, 0);
    case Leg::HT: return MakeForeignKeyLine(x, y, dx, enuLineHorizontal);
    case Leg::VT: return MakeForeignKeyLine(x, y, dy, enuLineVertical);
    case Leg::Hp5: return MakeForeignKeyLine(x, y, 5, enuLineHorizontal);
    case Leg::Hm5: return MakeForeignKeyLine(x, y, -5, enuLineHorizontal);
    case Leg::Vp5: return MakeForeignKeyLine(x, y, 5, enuLineVertical);
    case Leg::Vm5: return MakeForeignKeyLine(x, y, -5, enuLineVertical);
    case Leg::Hh: return MakeForeignKeyLine(x, y, half, enuLineHorizontal);
    case Leg::Vh: return MakeForeignKeyLine(x, y, half, enuLineVertical);
    }
    return {};
}

// Adds nothing of its own; the tests need the base class for ui(), whose messageBoxes list shows
// whether a call logged an error.
class ConnectorRoutingTest : public UiTest {};

TEST_F(ConnectorRoutingTest, FirstSegmentForEveryCellWithTheTargetFarAway)
{
    // S at (1000, 1000); T 100 units away on each axis that differs, so no
    // span test holds and every distance exceeds the box's short side. The
    // rows are the positions of T, the columns the stop's side (W, E, N, S).
    using L = Leg;
    struct Row {
        int32_t dx;
        int32_t dy;
    };
    const Row rows[9] = {{100, 100}, {0, 100}, {-100, 100}, {100, 0}, {0, 0},
                         {-100, 0},  {100, -100}, {0, -100}, {-100, -100}};
    const char* rowNames[9] = {"south-east", "south", "south-west", "east", "same point",
                               "west", "north-east", "north", "north-west"};
    // Indexed as start side, row, stop side. For example, start west, south-east, stop east is Vh:
    // the target is 100 down, so the expected segment is vertical with length 50. The same-point
    // row is None throughout, which still expects the start point but with length and type 0.
    const Leg cells[4][9][4] = {
        {// start west
         {L::VT, L::Vh, L::VT, L::VT},
         {L::VT, L::VT, L::VT, L::Hm5},
         {L::HT, L::HT, L::HT, L::VT},
         {L::Vp5, L::Vp5, L::Vm5, L::Vp5},
         {L::None, L::None, L::None, L::None},
         {L::Vm5, L::HT, L::HT, L::HT},
         {L::VT, L::Vh, L::VT, L::VT},
         {L::VT, L::VT, L::Hm5, L::VT},
         {L::HT, L::HT, L::VT, L::HT}},
        {// start east
         {L::HT, L::HT, L::HT, L::VT},
         {L::VT, L::VT, L::VT, L::Hp5},
         {L::Vh, L::VT, L::VT, L::VT},
         {L::HT, L::Vp5, L::HT, L::Vp5},
         {L::None, L::None, L::None, L::None},
         {L::Vp5, L::Vp5, L::Vm5, L::Vp5},
         {L::HT, L::HT, L::VT, L::HT},
         {L::VT, L::VT, L::Hp5, L::VT},
         {L::Vh, L::VT, L::VT, L::VT}},
        {// start north
         {L::HT, L::HT, L::HT, L::Hh},
         {L::Hm5, L::Hp5, L::Hp5, L::Hp5},
         {L::HT, L::HT, L::HT, L::Hh},
         {L::HT, L::Vm5, L::HT, L::HT},
         {L::None, L::None, L::None, L::None},
         {L::Vm5, L::HT, L::HT, L::HT},
         {L::VT, L::HT, L::VT, L::VT},
         {L::VT, L::VT, L::Hp5, L::VT},
         {L::HT, L::VT, L::VT, L::VT}},
        {// start south; both ends south with level points run straight to T
         {L::VT, L::HT, L::VT, L::VT},
         {L::VT, L::VT, L::VT, L::Hp5},
         {L::HT, L::VT, L::VT, L::VT},
         {L::HT, L::Vp5, L::HT, L::HT},
         {L::None, L::None, L::None, L::None},
         {L::Vp5, L::HT, L::HT, L::HT},
         {L::HT, L::HT, L::Hh, L::HT},
         {L::Hm5, L::Hp5, L::Hp5, L::Hp5},
         {L::HT, L::HT, L::Hh, L::HT}},
    };
    // The side constants double as table indexes here, so the blocks and columns depend on west,
    // east, north and south having the values 0 to 3 in that order. Renumbering them would pair
    // the wrong cells with the end points.
    for (int32_t start = 0; start < 4; ++start) {
        for (int32_t row = 0; row < 9; ++row) {
            for (int32_t stop = 0; stop < 4; ++stop) {
                SCOPED_TRACE(testing::Message() << "start " << start << " stop " << stop << " T " << rowNames[row]);
                const Row& r = rows[row];
                auto child = EndPointAt(start, 1000, 1000, enuEndPointChild);
                auto parent = EndPointAt(stop, 1000 + r.dx, 1000 + r.dy, enuEndPointParent);
                // West and east starts halve the vertical distance, north and south starts the
                // horizontal one, matching the axis of Vh and Hh in their blocks. With distances
                // of 100 this is 50 or -50, so rounding plays no part in this test; the next one
                // covers odd distances.
                const int32_t half = start <= E ? r.dy / 2 : r.dx / 2;
                EXPECT_EQ(BuildForeignKeyLineFromPointToPoint(child.get(), parent.get()),
                          Expected(cells[start][row][stop], r.dx, r.dy, half));
            }
        }
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(ConnectorRoutingTest, FirstSegmentWhenASpanOrDistanceTestDecides)
{
    // S at (1000, 1000). Spans run from the anchor to anchor + 8, both ends
    // included; a west or east start spans y 997..1005, a north or south one
    // x 997..1005.
    struct Case {
        const char* what;
        int32_t start;
        int32_t stop;
        udtPoint target;
        Leg leg;
        int32_t half;
    };
    // The targets sit on the edges of the tests. A south stop at x 995 has its box at left 992, so
    // its span 992..1000 still holds the start's 1000; at x 994 the span ends at 999 and the leg
    // becomes VT. Odd distances halve to the even neighbour: 21 gives 10, 9 gives 4 and -21 gives
    // -10, where rounding away from zero would give 11, 5 and -11.
    const Case cases[] = {
        {"west/west, T.y in the start's span", W, W, {1010, 1004}, Leg::Vp5, 0},
        {"west/south, S.x in the stop's span", W, S, {1002, 1100}, Leg::Hm5, 0},
        {"west/south, then T.y in the start's span", W, S, {1100, 1004}, Leg::Vp5, 0},
        {"west/east, dy 8 is no more than the height", W, E, {1100, 1008}, Leg::Vp5, 0},
        {"west/east, dy 21 is halved to the even 10", W, E, {1100, 1021}, Leg::Vh, 10},
        {"west/north north-east, S.x in the stop's span", W, N, {1002, 900}, Leg::Hm5, 0},
        {"east/east, S.y in the stop's span", E, E, {1100, 1002}, Leg::Vp5, 0},
        {"east/south south-west, T.y in the start's span", E, S, {900, 1004}, Leg::Vp5, 0},
        {"east/south south-west, then S.x in the stop's span", E, S, {998, 1100}, Leg::Hp5, 0},
        {"east/west north-west, dy -21", E, W, {900, 979}, Leg::Vh, -10},
        {"north/west, T.x in the start's span", N, W, {1004, 1100}, Leg::Hm5, 0},
        {"north/west south-west, then S.y in the stop's span", N, W, {900, 1002}, Leg::Vm5, 0},
        {"north/east, S.y in the stop's span first", N, E, {1004, 1002}, Leg::Vm5, 0},
        {"north/east, then T.x in the start's span", N, E, {1004, 1100}, Leg::Hp5, 0},
        {"north/south south-east, dx 8", N, S, {1008, 1100}, Leg::Hm5, 0},
        {"north/north north-west, S.x in the stop's span", N, N, {998, 900}, Leg::Hp5, 0},
        {"south/north north-east, dx 9 halves to the even 4", S, N, {1009, 900}, Leg::Hh, 4},
        {"south/north north-east, dx 8", S, N, {1008, 900}, Leg::Hm5, 0},
        {"south/south, the stop's span includes its far end", S, S, {995, 1100}, Leg::Hp5, 0},
        {"south/south, one unit beyond that end", S, S, {994, 1100}, Leg::VT, 0},
        {"south/south, level points inside the start's span", S, S, {1004, 1000}, Leg::HT, 0},
        {"south/south, T straight south", S, S, {1000, 1100}, Leg::Hp5, 0},
        {"south/south, T straight north", S, S, {1000, 900}, Leg::Hp5, 0},
        {"south/east north-west, T.x in the start's span", S, E, {998, 900}, Leg::Hp5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto child = EndPointAt(c.start, 1000, 1000, enuEndPointChild);
        auto parent = EndPointAt(c.stop, c.target.x, c.target.y, enuEndPointParent);
        // The table holds absolute targets, while Expected wants distances from the start, hence
        // the subtraction of 1000 on both axes.
        EXPECT_EQ(BuildForeignKeyLineFromPointToPoint(child.get(), parent.get()),
                  Expected(c.leg, c.target.x - 1000, c.target.y - 1000, c.half));
    }
}

TEST_F(ConnectorRoutingTest, UnknownSidesAndMissingEndPointsGiveNoSegment)
{
    // A start of (-1, -1) marks a result for which no start point was taken. It differs from the
    // same-point result, which keeps the real start with length 0, so the two cases can be told
    // apart.
    const udtForeignKeyLine nothing = MakeForeignKeyLine(-1, -1, 0, 0);
    auto west = EndPointAt(W, 1000, 1000, enuEndPointChild);
    auto odd = EndPointAt(W, 1100, 1100, enuEndPointParent);
    // The value 4 lies just past the four sides. It is tried as stop and then as start, and both
    // give the empty result without a message: an unknown side counts as an ordinary outcome,
    // unlike the missing end points below.
    odd->setEnuOrientation(4);
    EXPECT_EQ(BuildForeignKeyLineFromPointToPoint(west.get(), odd.get()), nothing);
    EXPECT_EQ(BuildForeignKeyLineFromPointToPoint(odd.get(), west.get()), nothing);
    EXPECT_TRUE(ui().messageBoxes.empty());

    EXPECT_EQ(BuildForeignKeyLineFromPointToPoint(nullptr, west.get()), nothing);
    EXPECT_EQ(BuildLineFromPointToPoint_StartLeft(west.get(), nullptr), nothing);
    // Stops the test unless both messages arrived, since the next checks index into the list. The
    // prefixes also show that the error is logged under the routine that was called, be it the
    // general entry or the one for a west start.
    ASSERT_EQ(ui().messageBoxes.size(), 2u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(
        QStringLiteral("modForeignKeyDrawingUtilities::BuildForeignKeyLineFromPointToPoint().  Error#91: ")));
    EXPECT_TRUE(ui().messageBoxes[1].prompt.startsWith(
        QStringLiteral("modForeignKeyDrawingUtilities::BuildLineFromPointToPoint_StartLeft().  Error#91: ")));
}

// Both connection points fit in 32 bits, but their horizontal difference is -4294966000, which
// does not. The start has been stored by the time the distance fails, so the result is the start
// with length and type 0 and not the (-1, -1) of a missing end point. The pair routine is called
// directly, so the message carries its name.
TEST_F(ConnectorRoutingTest, OverflowInAPairRoutineKeepsTheStartAndNoLength)
{
    auto child = EndPointAt(E, 2147483000, 0, enuEndPointChild);
    auto parent = EndPointAt(W, -2147483000, 0, enuEndPointParent);
    const udtForeignKeyLine line = BuildLineFromPointToPoint_StartRightStopLeft(child.get(), parent.get());
    EXPECT_EQ(line, MakeForeignKeyLine(2147483000, 0, 0, 0));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(
        QStringLiteral("modForeignKeyDrawingUtilities::BuildLineFromPointToPoint_StartRightStopLeft().  Error#6: ")));
}

TEST_F(ConnectorRoutingTest, SnapWithinFiveUnitsEitherWay)
{
    struct Case {
        int32_t value;
        int32_t target;
        bool snaps;
    };
    // A distance of 5 snaps and 6 does not, from either side and also across zero, as -3 to 2
    // shows. The pair at the largest 32-bit value must snap although adding anything to it would
    // overflow, so an exact match has to be found before the search steps beyond the value.
    const Case cases[] = {{100, 100, true}, {100, 105, true}, {105, 100, true}, {100, 106, false},
                          {106, 100, false}, {-3, 2, true},   {-3, 3, false},   {2147483647, 2147483647, true}};
    for (const Case& c : cases)
        EXPECT_EQ(CanForeignKeyLineSnap(c.value, c.target), c.snaps) << c.value << " to " << c.target;
    EXPECT_TRUE(ui().messageBoxes.empty());

    // Near the limit of the type the search overflows: logged silently.
    EXPECT_FALSE(CanForeignKeyLineSnap(2147483645, 0));
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// ---- chains -----------------------------------------------------------------

struct EndPointPlace {
    // Holds the corner of the box, not the connection point that EndPointAt takes. A north end at
    // left 100, top 300 therefore connects at (103, 287), which is where its chain starts.
    int32_t side;
    int32_t left;
    int32_t top;
};

void PlaceEnds(CForeignKeyDrawing& drawing, const EndPointPlace& child, const EndPointPlace& parent)
{
    // Initialize takes top before left, the reverse of the struct's order; both are plain
    // integers, so a swap would compile unnoticed. This only moves the ends: the chain stays as it
    // was until AddForeignKeyLineSegments is called.
    drawing.clsChildEndPoint()->Initialize(child.top, child.left, child.side, enuEndPointChild);
    drawing.clsParentEndPoint()->Initialize(parent.top, parent.left, parent.side, enuEndPointParent);
}

TEST_F(ConnectorRoutingTest, CommittedChainsForTheWorkedLayouts)
{
    struct Case {
        const char* what;
        EndPointPlace child;
        EndPointPlace parent;
        std::vector<udtForeignKeyLine> chain;
    };
    const auto H = [](int32_t x, int32_t y, int32_t length) { return MakeForeignKeyLine(x, y, length, 1); };
    const auto V = [](int32_t x, int32_t y, int32_t length) { return MakeForeignKeyLine(x, y, length, 2); };
    // A chain can be checked by adding up its lengths. In "south to north, 6 east" the ends
    // connect at (103, 315) and (109, 247). The horizontal distance of 6 is too small for a halved
    // step, so the chain sidesteps -5 to x 98, rises 68 to y 247 and returns 11 to x 109. Two ends
    // on the same point need no segments, and that empty chain still counts as valid.
    const Case cases[] = {
        {"north over south", {N, 100, 300}, {S, 100, 199}, {V(103, 287, -73)}},
        {"west to east", {W, 400, 100}, {E, 299, 100}, {H(387, 103, -73)}},
        {"both north", {N, 327, 100}, {N, 282, 100}, {H(330, 87, -45)}},
        {"both west, 16 apart", {W, 100, 100}, {W, 100, 116}, {V(87, 103, 16)}},
        {"both north, 16 apart", {N, 10, 100}, {N, 26, 100}, {H(13, 87, 16)}},
        {"east to west below", {E, 299, 100}, {W, 400, 300}, {H(314, 103, 73), V(387, 103, 200)}},
        {"ends facing away", {W, 100, 100}, {E, 400, 200}, {V(87, 103, 50), H(87, 153, 328), V(415, 153, 50)}},
        {"south to north above", {S, 100, 300}, {N, 300, 100}, {H(103, 315, 100), V(203, 315, -228), H(203, 87, 100)}},
        {"both south, level", {S, 100, 300}, {S, 104, 300}, {H(103, 315, 4)}},
        {"south to north, 6 east", {S, 100, 300}, {N, 106, 260}, {H(103, 315, -5), V(98, 315, -68), H(98, 247, 11)}},
        {"same connection point", {W, 100, 100}, {W, 100, 100}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CForeignKeyDrawing drawing;
        ASSERT_TRUE(drawing.Initialize(nullptr, 1));
        PlaceEnds(drawing, c.child, c.parent);
        // The second pass would find twice the segments if the rebuild appended to the old chain
        // instead of replacing it.
        for (int pass = 0; pass < 2; ++pass) {   // a second rebuild gives the same chain
            ASSERT_TRUE(drawing.AddForeignKeyLineSegments());
            // The count must match before the loop below reads segments, whose positions start at
            // 1.
            ASSERT_EQ(drawing.lngForeignKeyLineCount(), int32_t(c.chain.size()));
            for (size_t i = 0; i < c.chain.size(); ++i)
                EXPECT_EQ(drawing.udtForeignKeyLine(int32_t(i) + 1), c.chain[i]) << "segment " << i + 1;
            EXPECT_TRUE(drawing.ValidForeignKeyLines());
        }
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(ConnectorRoutingTest, DragChainFollowsTheDragCopiesOnly)
{
    CForeignKeyDrawing drawing;
    ASSERT_TRUE(drawing.Initialize(nullptr, 1));
    // This layout gives a committed chain of two segments, while the drag copies are placed below
    // so that theirs has three. The differing counts reveal a mix-up of the two lists.
    PlaceEnds(drawing, {E, 299, 100}, {W, 400, 300});
    ASSERT_TRUE(drawing.AddForeignKeyLineSegments());
    ASSERT_TRUE(drawing.InitializeDrag());
    drawing.clsDraggingChildEndPoint()->Initialize(100, 100, S, enuEndPointChild);
    drawing.clsDraggingParentEndPoint()->Initialize(100, 300, N, enuEndPointParent);
    // The committed chain stays; the drag chain runs between the copies.
    drawing.clsDraggingChildEndPoint()->Move(300, 100, S);
    // The child copy was moved to top 300, left 100 and so connects at (103, 315); the parent copy
    // connects at (303, 87). Half of the 200 across gives the first leg of 100, the second climbs
    // 228 and the third covers the remaining 100.
    drawing.AddDraggingForeignKeyLineSegments();
    ASSERT_EQ(drawing.lngDraggingLineCount(), 3);
    EXPECT_EQ(drawing.udtDraggingLine(1), MakeForeignKeyLine(103, 315, 100, 1));
    EXPECT_EQ(drawing.udtDraggingLine(2), MakeForeignKeyLine(203, 315, -228, 2));
    EXPECT_EQ(drawing.udtDraggingLine(3), MakeForeignKeyLine(203, 87, 100, 1));
    EXPECT_EQ(drawing.lngForeignKeyLineCount(), 2);

    // Without drag copies the drag chain is emptied and the failure logged.
    drawing.TerminateEndPointDrag();
    drawing.AddDraggingForeignKeyLineSegments();
    EXPECT_EQ(drawing.lngDraggingLineCount(), 0);
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(
        QStringLiteral("CForeignKeyDrawing::AddDraggingForeignKeyLineSegments().  Error#91: ")));
}

TEST_F(ConnectorRoutingTest, SingleStepBuildersTurnAfterARunInLine)
{
    CForeignKeyDrawing drawing;
    ASSERT_TRUE(drawing.Initialize(nullptr, 1));
    // The points differ by 40 across and 60 down, so the length alone tells which axis a builder
    // used.
    const udtPoint p{10, 20};
    const udtPoint q{50, 80};
    const udtForeignKeyLine zero{};

    // No committed chain: each builder runs along its own axis.
    EXPECT_EQ(drawing.BuildVerticalForeignKeyLine(p, q, false), MakeForeignKeyLine(10, 20, 60, 2));
    EXPECT_EQ(drawing.BuildHorizontalForeignKeyLine(p, q, false), MakeForeignKeyLine(10, 20, 40, 1));
    // When the points agree on the builder's axis, the result is an all-zero segment that does not
    // even keep the start, so callers cannot read a position from it.
    EXPECT_EQ(drawing.BuildHorizontalForeignKeyLine(p, {10, 80}, false), zero);
    EXPECT_EQ(drawing.BuildVerticalForeignKeyLine(p, {50, 20}, true), zero);

    // Last committed segment vertical: the vertical builder hands over,
    // unless dragging.
    PlaceEnds(drawing, {N, 100, 300}, {S, 100, 199});
    // The chain has to be rebuilt after the ends move, because the builders look at the last
    // committed segment and not at the end points. This layout yields a single vertical one, so
    // the vertical builder answers with the horizontal 40. With the drag flag set, the committed
    // chain is ignored and it gives its own 60.
    ASSERT_TRUE(drawing.AddForeignKeyLineSegments());
    ASSERT_EQ(drawing.udtForeignKeyLine(1).enuLineType, enuLineVertical);
    EXPECT_EQ(drawing.BuildVerticalForeignKeyLine(p, q, false), MakeForeignKeyLine(10, 20, 40, 1));
    EXPECT_EQ(drawing.BuildVerticalForeignKeyLine(p, q, true), MakeForeignKeyLine(10, 20, 60, 2));
    EXPECT_EQ(drawing.BuildHorizontalForeignKeyLine(p, q, false), MakeForeignKeyLine(10, 20, 40, 1));

    // Last committed segment horizontal: the mirror image.
    PlaceEnds(drawing, {W, 400, 100}, {E, 299, 100});
    ASSERT_TRUE(drawing.AddForeignKeyLineSegments());
    EXPECT_EQ(drawing.BuildHorizontalForeignKeyLine(p, q, false), MakeForeignKeyLine(10, 20, 60, 2));
    EXPECT_EQ(drawing.BuildHorizontalForeignKeyLine(p, q, true), MakeForeignKeyLine(10, 20, 40, 1));
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(ConnectorRoutingTest, HitBandAroundEachSegment)
{
    CForeignKeyDrawing drawing;
    ASSERT_TRUE(drawing.Initialize(nullptr, 1));
    // Read back from a Display element: the test places segments freely.
    struct Case {
        const char* what;
        std::vector<udtForeignKeyLine> chain;
        udtPoint point;
        int32_t index;   // 0: miss
    };
    const std::vector<udtForeignKeyLine> down{MakeForeignKeyLine(100, 50, 30, 2)};
    const std::vector<udtForeignKeyLine> up{MakeForeignKeyLine(100, 80, -30, 2)};
    const std::vector<udtForeignKeyLine> bend{MakeForeignKeyLine(100, 50, 30, 2), MakeForeignKeyLine(100, 80, 40, 7)};
    // Across the line the band reaches 2 units to both sides, edges included. Along it, the lower
    // coordinate is inside and the higher one outside, whatever the sign of the length: 30 from y
    // 50 and -30 from y 80 both cover 50..79. A zero length covers nothing. At (101, 79) the bands
    // of both bend segments match, and the search returns the first.
    const Case cases[] = {
        {"left edge of the band", down, {98, 50}, 1},
        {"right edge, last row", down, {102, 79}, 1},
        {"on the line", down, {100, 65}, 1},
        {"one left of the band", down, {97, 60}, 0},
        {"one right of the band", down, {103, 60}, 0},
        {"the far end is outside", down, {100, 80}, 0},
        {"negative length from below", up, {100, 50}, 1},
        {"negative length, its start is outside", up, {100, 80}, 0},
        {"zero length", {MakeForeignKeyLine(100, 50, 0, 2)}, {100, 50}, 0},
        {"where bands overlap the child side wins", bend, {101, 79}, 1},
        {"type 7 counts as horizontal", bend, {130, 82}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString xml = QStringLiteral("<Display><LineSegments>");
        for (const udtForeignKeyLine& line : c.chain)
            xml += QStringLiteral("<LineSegment lngTop='%1' lngLeft='%2' lngLength='%3' enuLineType='%4'/>")
                       .arg(line.lngTop)
                       .arg(line.lngLeft)
                       .arg(line.lngLength)
                       .arg(line.enuLineType);
        xml += QStringLiteral("</LineSegments></Display>");
        pugi::xml_document document;
        // The temporary string may go away after this statement, as load_string parses its own
        // copy of the text.
        ASSERT_TRUE(document.load_string(xml.toStdString().c_str()));
        // One drawing serves for all cases, so loading must replace the chain of the case before;
        // the count check that follows would catch leftovers.
        ASSERT_TRUE(drawing.LoadFromXMLNode(document.first_child()));
        ASSERT_EQ(drawing.lngForeignKeyLineCount(), int32_t(c.chain.size()));
        // Starts at a value that is no valid position, so a miss can be seen to leave the caller's
        // variable alone instead of setting it to 0.
        int32_t index = -7;
        EXPECT_EQ(drawing.GetForeignKeyLineByCoordinates(c.point.x, c.point.y, index), c.index != 0);
        EXPECT_EQ(index, c.index != 0 ? c.index : -7);
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

} // namespace
