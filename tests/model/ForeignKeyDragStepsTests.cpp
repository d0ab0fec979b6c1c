// The drag steps of a connector: end points and segments following dragged
// tables, an end point dragged around its table with snapping, and the
// pass-through repair next to either end point.

#include "ForeignKeyDragTestFixture.h"
#include "IConnectorDrawer.h"
#include "support/FakeConnectorDrawer.h"

// ---- following dragged tables -------------------------------------------------------

TEST_F(ForeignKeyDragTest, SegmentsFollowOneMovedTable)
{
    // The chain runs from the child's connection point to the parent's, so `committed` must start
    // at `child` and end at `parent`. `dx` and `dy` are the offset by which one table has moved,
    // not a target position, and `parentMoves` picks which end takes that offset.
    struct Case {
        const char* name;
        int32_t childSide;
        udtPoint child;
        int32_t parentSide;
        udtPoint parent;
        Chain committed;
        bool parentMoves;
        int32_t dx, dy;
        Chain expected;
    };
    // A single straight segment cannot follow a sideways move, so it is split: with the parent 40
    // lower, the line of 200 keeps row 50 up to x 200, drops 40 and goes on at row 90. With two
    // segments nothing is split: a parent move of (30, 20) stretches 100 to 130 and 60 to 80, a
    // child move of (10, 20) shortens them to 90 and 40. Odd lengths split as if the half were
    // rounded to the even neighbour: 201 gives 100 and 101, 203 gives 102 and 101, -201 gives -100
    // and -101.
    const std::vector<Case> cases = {
        {"parent moves down: the line breaks at its middle", enuOrientationEast, {100, 50}, enuOrientationWest, {300, 50},
         {H(100, 50, 200)}, true, 0, 40, {H(100, 50, 100), V(200, 50, 40), H(200, 90, 100)}},
        {"child moves down: the line breaks at its middle", enuOrientationEast, {100, 50}, enuOrientationWest, {300, 50},
         {H(100, 50, 200)}, false, 0, 40, {H(100, 90, 100), V(200, 90, -40), H(200, 50, 100)}},
        {"parent moves: the last segments stretch", enuOrientationEast, {100, 50}, enuOrientationNorth, {200, 110},
         {H(100, 50, 100), V(200, 50, 60)}, true, 30, 20, {H(100, 50, 130), V(230, 50, 80)}},
        {"child moves: the first segments shift", enuOrientationEast, {100, 50}, enuOrientationNorth, {200, 110},
         {H(100, 50, 100), V(200, 50, 60)}, false, 10, 20, {H(110, 70, 90), V(200, 70, 40)}},
        {"no move: only the clean-up runs", enuOrientationEast, {100, 50}, enuOrientationWest, {300, 50},
         {H(100, 50, 120), H(220, 50, 80)}, true, 0, 0, {H(100, 50, 200)}},
        {"odd last segment halves down", enuOrientationEast, {100, 50}, enuOrientationWest, {301, 50},
         {H(100, 50, 201)}, true, 0, 40, {H(100, 50, 100), V(200, 50, 40), H(200, 90, 101)}},
        {"odd last segment halves up", enuOrientationEast, {100, 50}, enuOrientationWest, {303, 50},
         {H(100, 50, 203)}, true, 0, 40, {H(100, 50, 102), V(202, 50, 40), H(202, 90, 101)}},
        {"negative odd last segment", enuOrientationWest, {301, 50}, enuOrientationEast, {100, 50},
         {H(301, 50, -201)}, true, 0, 40, {H(301, 50, -100), V(201, 50, 40), H(201, 90, -101)}},
        {"child break at the rounded middle", enuOrientationEast, {100, 50}, enuOrientationWest, {301, 50},
         {H(100, 50, 201)}, false, 0, 40, {H(100, 90, 100), V(200, 90, -40), H(200, 50, 101)}},
        {"vertical line, parent moves sideways", enuOrientationSouth, {100, 50}, enuOrientationNorth, {100, 250},
         {V(100, 50, 200)}, true, 40, 0, {V(100, 50, 100), H(100, 150, 40), V(140, 150, 100)}},
        {"vertical line, child moves sideways", enuOrientationSouth, {100, 50}, enuOrientationNorth, {100, 250},
         {V(100, 50, 200)}, false, 40, 0, {V(140, 50, 100), H(140, 150, -40), V(100, 150, 100)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Connector commits the ends and the chain together, so each row starts from its own
        // committed state and not from the result of the row before.
        Connector(c.childSide, c.child, c.parentSide, c.parent, c.committed);
        if (c.parentMoves)
            drawing->DragParentEndPoint(c.dx, c.dy);
        else
            drawing->DragChildEndPoint(c.dx, c.dy);
        EXPECT_EQ(DragList(drawing), c.expected) << Describe(DragList(drawing));
        // A drag step works on copies; the committed chain may change only through CommitDrag.
        EXPECT_EQ(Committed(drawing), c.committed);
        // The chain still joins the two moved or unmoved ends.
        const CForeignKeyEndPoint* moved = c.parentMoves ? drawing->clsDraggingParentEndPoint()
                                                         : drawing->clsDraggingChildEndPoint();
        // The copies exist only while a drag is open, so the pointer is checked before the lines
        // below read through the copies.
        ASSERT_TRUE(moved);
        // The joint is checked from both sides: the first segment has to start at the child copy's
        // connection point and the last one, its signed length applied, has to end at the parent
        // copy's. A wrong sign in a split would show here even if the expected chain in the table
        // carried the same mistake.
        const udtPoint start = drawing->clsDraggingChildEndPoint()->GetConectionPoint();
        const udtPoint stop = drawing->clsDraggingParentEndPoint()->GetConectionPoint();
        ASSERT_FALSE(DragList(drawing).empty());
        EXPECT_EQ(DragList(drawing).front().lngLeft, start.x);
        EXPECT_EQ(DragList(drawing).front().lngTop, start.y);
        EXPECT_EQ(GetForeignKeyLineEndingPoint(DragList(drawing).back()), stop);
        // Closes the drag without committing, which drops the moved copies before the next row.
        drawing->TerminateEndPointDrag();
    }
    // The fixture empties this list in SetUp, so any entry would come from the steps above.
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(ForeignKeyDragTest, BothTablesMovingShiftTheWholeConnector)
{
    // When both ends move by the same offset the shape can stay as it is: each start point shifts
    // by (-30, 25) and the lengths are kept. The parent end goes from (200, 110) to (170, 135),
    // which is also where the shifted vertical segment of 60 ends.
    Connector(enuOrientationEast, {100, 50}, enuOrientationNorth, {200, 110}, {H(100, 50, 100), V(200, 50, 60)});
    drawing->DragParentAndChildTableEndPointsAndLines(-30, 25);
    EXPECT_EQ(DragList(drawing), (Chain{H(70, 75, 100), V(170, 75, 60)}));
    EXPECT_EQ(drawing->clsDraggingChildEndPoint()->GetConectionPoint(), (udtPoint{70, 75}));
    EXPECT_EQ(drawing->clsDraggingParentEndPoint()->GetConectionPoint(), (udtPoint{170, 135}));

    // Without segments the moved ends are routed afresh.
    Connector(enuOrientationEast, {100, 50}, enuOrientationWest, {300, 90}, {});
    // The route itself is not spelled out here. Routing the same copies a second time has to give
    // the same list, which shows that the step used the ordinary routing; only the two ends are
    // checked by number, (100, 50) and (300, 90) each shifted by 10.
    drawing->DragParentAndChildTableEndPointsAndLines(10, 10);
    const Chain routed = DragList(drawing);
    ASSERT_FALSE(routed.empty());
    drawing->AddDraggingForeignKeyLineSegments();
    EXPECT_EQ(DragList(drawing), routed);
    EXPECT_EQ(routed.front().lngLeft, 110);
    EXPECT_EQ(GetForeignKeyLineEndingPoint(routed.back()), (udtPoint{310, 100}));
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// With one table hidden the old chain is not stretched or split. The result is compared with a
// second routing between the same copies, so the test does not depend on the exact path.
TEST_F(ForeignKeyDragTest, AConnectorToAHiddenTableIsRoutedAfresh)
{
    Connector(enuOrientationEast, {100, 50}, enuOrientationWest, {300, 50}, {H(100, 50, 120), V(220, 50, 0), H(220, 50, 80)});
    // The display flag is part of the table's property record, so the record is read, changed and
    // stored again; the assertion below confirms that the change reached the table.
    udtTableProperties record = customers->udtTableProperties();
    record.blnDisplay = false;
    customers->setUdtTableProperties(record);
    ASSERT_FALSE(customers->blnDisplay());
    drawing->DragChildEndPoint(0, 30);
    const Chain dragged = DragList(drawing);
    drawing->AddDraggingForeignKeyLineSegments();
    EXPECT_EQ(dragged, DragList(drawing));
    // The child's connection point was at row 50 and moved down by 30.
    EXPECT_EQ(dragged.front().lngTop, 80);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// ---- an end point dragged around its table --------------------------------------------

class EndPointAroundTableTest : public ForeignKeyDragTest {
protected:
    // The base SetUp has to run first, since it creates the key and the drawing used by the tests.
    // Orders is set well away to the lower right.
    void SetUp() override
    {
        ForeignKeyDragTest::SetUp();
        // Customers, the parent, covers (100, 200) to (219, 279).
        customers->setLngLeft(100);
        customers->setLngTop(200);
        // SetTableSize takes the height before the width. The rectangle includes its last column
        // and row, so a width of 120 from 100 ends at 219 and a height of 80 from 200 ends at 279;
        // the expected anchors below rest on these borders.
        customers->SetTableSize(80, 120);
        orders->setLngLeft(500);
        orders->setLngTop(600);
        orders->SetTableSize(80, 120);
        ASSERT_EQ(customers->GetBoundingRectangle(), (udtRectangle{100, 200, 219, 279}));
    }
};

TEST_F(EndPointAroundTableTest, TheEndPointTakesTheSideTheMouseIsBeyond)
{
    // `x` and `y` are the mouse position, `committedSide` is where the end stands before the drag,
    // and the last three fields are the side and anchor wanted for the copy.
    struct Case {
        int32_t x, y;
        int32_t committedSide;
        int32_t side;
        int32_t left, top;
    };
    // The rows probe the limits of each side. A mouse at row 200 or above gives north and at row
    // 278 or below gives south, while row 277 still counts as inside; columns 100 and 218 do the
    // same for west and east. Inside the table the committed side is kept. At (50, 150), above and
    // left of the table at once, north wins. The anchor lies 3 before the mouse along the side, so
    // x 150 gives left 147, and at x 50 it becomes 47, not held within the table's width.
    const std::vector<Case> cases = {
        {150, 200, enuOrientationWest, enuOrientationNorth, 147, 200},
        {50, 150, enuOrientationEast, enuOrientationNorth, 47, 200},
        {150, 278, enuOrientationNorth, enuOrientationSouth, 147, 279},
        {150, 277, enuOrientationNorth, enuOrientationNorth, 147, 200},
        {100, 240, enuOrientationSouth, enuOrientationWest, 100, 237},
        {218, 240, enuOrientationWest, enuOrientationEast, 219, 237},
        {150, 240, enuOrientationEast, enuOrientationEast, 219, 237},
        {217, 240, enuOrientationWest, enuOrientationWest, 100, 237},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        // Move takes top before left. Both ends are placed first and the committed segments are
        // routed between them afterwards, so the chain fits the side that the row starts from.
        drawing->clsParentEndPoint()->Move(210, 100, c.committedSide);
        drawing->clsChildEndPoint()->Move(600, 560, enuOrientationNorth);
        ASSERT_TRUE(drawing->AddForeignKeyLineSegments());
        const Chain committed = Committed(drawing);
        drawing->DragParentEndPointAroundTable(c.x, c.y, false, false);
        const CForeignKeyEndPoint* copy = drawing->clsDraggingParentEndPoint();
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->enuOrientation(), c.side);
        EXPECT_EQ(copy->GetlngLeft(false), c.left);
        EXPECT_EQ(copy->GetlngTop(false), c.top);
        // Neither the chain nor the side of the committed end may follow the mouse while the drag
        // is open.
        EXPECT_EQ(Committed(drawing), committed);
        EXPECT_EQ(drawing->clsParentEndPoint()->enuOrientation(), c.committedSide);
        drawing->TerminateEndPointDrag();
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// Snapping moves the end point along its side until its connection point lines up with a segment,
// if that segment is at most 5 away. Nearest means nearest along the chain, not the smallest
// distance.
TEST_F(EndPointAroundTableTest, SnappingLinesTheEndPointUpWithTheNearestSegmentFirst)
{
    // `lastLeft` is the column of the last vertical segment; the earlier vertical one stays at
    // column 150 in both rows.
    struct Case {
        const char* name;
        int32_t lastLeft;
        int32_t expectedLeft;
    };
    // A north copy with its connection point at x 152; the last segment is
    // tried before the one before it.
    const std::vector<Case> cases = {
        {"last segment 5 away wins", 147, 144},
        {"last segment 6 away: the earlier one", 146, 147},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(drawing->InitializeDrag());
        // The connection point is at 152. With the last segment at 147 the gap is 5, so it wins
        // although column 150 is only 2 away, and the anchor becomes 147 - 3 = 144. At 146 the gap
        // is 6, so the scan goes on to column 150 and the anchor becomes 147.
        SetDragList(drawing, {H(600, 100, -450), V(150, 100, 10), H(150, 110, c.lastLeft - 150), V(c.lastLeft, 110, 77)});
        drawing->clsDraggingParentEndPoint()->Move(200, 149, enuOrientationNorth);
        ASSERT_EQ(drawing->clsDraggingParentEndPoint()->GetConectionPoint().x, 152);
        drawing->SnapParentEndPoint();
        EXPECT_EQ(drawing->clsDraggingParentEndPoint()->GetlngLeft(false), c.expectedLeft);
        // On the north side only the column may change; the anchor keeps its row on the table's
        // border.
        EXPECT_EQ(drawing->clsDraggingParentEndPoint()->GetlngTop(false), 200);
    }

    // The child's scan starts at segment 1.
    ASSERT_TRUE(drawing->InitializeDrag());
    // Segment 1 is 4 away from the connection point at 554 and segment 3 only 1 away. Taking 550,
    // and so the anchor 547, shows that the scan begins at the child's own end of the chain and
    // stops at the first segment within reach.
    SetDragList(drawing, {V(550, 610, -10), H(550, 600, 3), V(553, 600, 30)});
    drawing->clsDraggingChildEndPoint()->Move(600, 551, enuOrientationNorth);
    ASSERT_EQ(drawing->clsDraggingChildEndPoint()->GetConectionPoint().x, 554);
    drawing->SnapChildEndPoint();
    EXPECT_EQ(drawing->clsDraggingChildEndPoint()->GetlngLeft(false), 547);

    // Without segments the other end is the reference: 5 snaps, 6 does not.
    for (int32_t gap : {4, 5, 6}) {
        SCOPED_TRACE(gap);
        ASSERT_TRUE(drawing->InitializeDrag());
        // InitializeDrag has to come first, as it provides the copies, and this then empties the
        // drag list so that no segment is left to snap to.
        SetDragList(drawing, {});
        PlaceAt(drawing->clsDraggingChildEndPoint(), enuOrientationEast, 300, 240);
        PlaceAt(drawing->clsDraggingParentEndPoint(), enuOrientationWest, 100, 240 + gap);
        drawing->SnapParentEndPoint();
        // The ends face each other east to west, so it is the row that snaps: gaps of 4 and 5 are
        // pulled to the child's row 240, a gap of 6 stays.
        EXPECT_EQ(drawing->clsDraggingParentEndPoint()->GetConectionPoint().y, gap <= 5 ? 240 : 240 + gap);
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// The three steps run one after the other without ending the drag in between. The first flag turns
// snapping on, the second one rerouting.
TEST_F(EndPointAroundTableTest, TheFlagsDecideSnappingAndRerouting)
{
    // Child below the parent; the chain runs up, across and up again.
    Connector(enuOrientationNorth, {503, 587}, enuOrientationSouth, {153, 294},
              {V(503, 587, -150), H(503, 437, -350), V(153, 437, -143)});
    const Chain committed = Committed(drawing);

    // Without snapping the connection point stays exactly at the mouse.
    drawing->DragParentEndPointAroundTable(155, 300, false, false);
    EXPECT_EQ(drawing->clsDraggingParentEndPoint()->GetConectionPoint().x, 155);
    const Chain followed = DragList(drawing);
    // With snapping it lines up with the segment that left the committed end.
    drawing->DragParentEndPointAroundTable(155, 300, true, false);
    // The mouse is at column 155 and the committed last segment at 153; the gap of 2 is within
    // reach of snapping, so the end is pulled back to 153.
    EXPECT_EQ(drawing->clsDraggingParentEndPoint()->GetConectionPoint().x, committed.back().lngLeft);
    // Rerouting routes the drag list afresh between the copies.
    drawing->DragParentEndPointAroundTable(100, 240, false, true);
    // Column 100 is the table's left border, so this step also moves the end from south to west.
    // Routing the copies again must change nothing, while the result must differ from the chain
    // that merely followed the mouse.
    const Chain rerouted = DragList(drawing);
    drawing->AddDraggingForeignKeyLineSegments();
    EXPECT_EQ(rerouted, DragList(drawing));
    EXPECT_NE(rerouted, followed);
    EXPECT_EQ(drawing->clsDraggingParentEndPoint()->enuOrientation(), enuOrientationWest);
    EXPECT_EQ(Committed(drawing), committed);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// ---- the pass-through repair -------------------------------------------------------------

TEST_F(ForeignKeyDragTest, ASegmentThroughAnEndPointBoxIsMovedBesideIt)
{
    // Positions are anchors here, not connection points, with top before left as Move takes them.
    // `list` is what the repair starts from and `expected` what it leaves.
    struct Case {
        const char* name;
        int32_t parentSide, parentTop, parentLeft;
        int32_t childSide, childTop, childLeft;
        Chain list;
        Chain expected;
    };
    // Ends that play no part stand far away.
    const int32_t farTop = 9000;
    const int32_t farLeft = 9000;
    // In P1 the line along row 53 crosses the parent's box to reach (115, 53). It is halved at x
    // 88, led down 5 to row 58, past the box, and back up 5. When a segment already turns next to
    // the box, the turn is moved instead: C4 changes a step of 2 into -5, so the run after it
    // grows from 50 to 57 and still ends at x 355. C3 lengthens the child's first step from 2 to 5
    // and shortens the later one to -3. In the last row half of 1 becomes 0, and that zero-length
    // segment stays in the list.
    const std::vector<Case> cases = {
        {"P1", enuOrientationEast, 50, 100, enuOrientationNorth, farTop, farLeft, {H(61, 53, 54)},
         {H(61, 53, 27), V(88, 53, 5), H(88, 58, 27), V(115, 58, -5)}},
        {"P2", enuOrientationEast, 50, 100, enuOrientationNorth, farTop, farLeft,
         {H(30, 20, 70), V(100, 20, 33), H(100, 53, 15)},
         {H(30, 20, 70), V(100, 20, 28), H(100, 48, 15), V(115, 48, 5)}},
        {"P2 carried on past the box", enuOrientationEast, 50, 100, enuOrientationNorth, farTop, farLeft,
         {H(30, 50, 70), V(100, 50, 3), H(100, 53, 15)},
         {H(30, 50, 70), V(100, 50, 8), H(100, 58, 15), V(115, 58, -5)}},
        {"P3", enuOrientationEast, 50, 100, enuOrientationNorth, farTop, farLeft, {H(40, 55, 75), V(115, 55, -2)},
         {H(40, 55, 38), V(78, 55, 3), H(78, 58, 37), V(115, 58, -5)}},
        {"P4", enuOrientationEast, 50, 100, enuOrientationNorth, farTop, farLeft,
         {H(30, 80, 70), V(100, 80, -25), H(100, 55, 15), V(115, 55, -2)},
         {H(30, 80, 70), V(100, 80, -32), H(100, 48, 15), V(115, 48, 5)}},
        {"C1", enuOrientationWest, 80, 300, enuOrientationWest, 80, 200, {H(187, 83, 100)},
         {V(187, 83, 5), H(187, 88, 50), V(237, 88, -5), H(237, 83, 50)}},
        {"C2", enuOrientationNorth, farTop, farLeft, enuOrientationWest, 80, 200,
         {H(187, 83, 20), V(207, 83, 40), H(207, 123, 40)},
         {V(187, 83, 5), H(187, 88, 20), V(207, 88, 35), H(207, 123, 40)}},
        {"C3", enuOrientationWest, 82, 300, enuOrientationWest, 80, 200, {V(187, 83, 2), H(187, 85, 100)},
         {V(187, 83, 5), H(187, 88, 50), V(237, 88, -3), H(237, 85, 50)}},
        {"C4 north", enuOrientationNorth, farTop, farLeft, enuOrientationNorth, 100, 300,
         {H(303, 87, 2), V(305, 87, 40), H(305, 127, 50), V(355, 127, 10)},
         {H(303, 87, -5), V(298, 87, 40), H(298, 127, 57), V(355, 127, 10)}},
        // Vertical twins: a north parent box at columns 100 to 107, rows 37 to 50.
        {"P1 north", enuOrientationNorth, 50, 100, enuOrientationWest, farTop, farLeft, {V(104, 20, 60)},
         {V(104, 20, 30), H(104, 50, 4), V(108, 50, -13), H(108, 37, -5)}},
        {"P2 north, running right", enuOrientationNorth, 50, 100, enuOrientationWest, farTop, farLeft,
         {V(60, 0, 40), H(60, 40, 45), V(105, 40, -3)},
         {V(60, 0, 40), H(60, 40, 38), V(98, 40, -3), H(98, 37, 5)}},
        {"P2 north, after a zero-length merge", enuOrientationNorth, 50, 100, enuOrientationWest, farTop, farLeft,
         {V(105, 0, 40), H(105, 40, 0), V(105, 40, -3)},
         {V(105, 0, 40), H(105, 40, -7), V(98, 40, -3), H(98, 37, 5)}},
        {"P2 west, after a zero-length merge", enuOrientationEast, 50, 100, enuOrientationNorth, farTop, farLeft,
         {H(30, 53, 70), V(100, 53, 0), H(100, 53, 15)},
         {H(30, 53, 70), V(100, 53, -5), H(100, 48, 15), V(115, 48, 5)}},
        {"C1 north", enuOrientationWest, 0, 513, enuOrientationNorth, 100, 300, {V(303, 87, 10)},
         {H(303, 87, 5), V(308, 87, 5), H(308, 92, 192), V(500, 92, -89)}},
        {"a segment of the other axis is left alone", enuOrientationEast, 50, 100, enuOrientationNorth, farTop,
         farLeft, {V(105, 20, 60)}, {V(105, 20, 60)}},
        {"nothing passes: only merged", enuOrientationEast, 50, 100, enuOrientationNorth, farTop, farLeft,
         {H(0, 0, 10), H(10, 0, 10), V(20, 0, 5)}, {H(0, 0, 20), V(20, 0, 5)}},
        {"a halved length of 1 stays as 0", enuOrientationEast, 50, 100, enuOrientationNorth, farTop, farLeft,
         {H(105, 53, 1)}, {H(105, 53, 0), V(105, 53, 5), H(105, 58, 10), V(115, 58, -5)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The raw chain is needed because some rows hold zero-length segments. It also opens the
        // drag, so it has to run before the copies are moved; the committed ends are left where
        // they are.
        SetDragListRaw(c.list);
        drawing->clsDraggingParentEndPoint()->Move(c.parentTop, c.parentLeft, c.parentSide);
        drawing->clsDraggingChildEndPoint()->Move(c.childTop, c.childLeft, c.childSide);
        // Works on the drag list and the two copies alone, which is why it can be called here
        // without a mouse step. Adjoining segments on one line are merged as well, even where
        // nothing passes through a box.
        drawing->FindAndRepairEndPointPassThrough();
        EXPECT_EQ(DragList(drawing), c.expected) << Describe(DragList(drawing));
        drawing->TerminateEndPointDrag();
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// ---- drag feedback ------------------------------------------------------------------------

class DragFeedbackTest : public ForeignKeyDragTest {
protected:
    // Placing and committing the connector happens with the drawer installed, so the record is
    // emptied afterwards and the tests see only their own drawing.
    void SetUp() override
    {
        ForeignKeyDragTest::SetUp();
        InstallConnectorDrawer(&drawer);
        Connector(enuOrientationEast, {100, 50}, enuOrientationWest, {300, 50}, {H(100, 50, 200)});
        drawer.calls.clear();
    }
    // The drawer is a member of this fixture while the installed pointer is not, so it is
    // withdrawn before the base class takes the document down and before the member is destroyed.
    void TearDown() override
    {
        InstallConnectorDrawer(nullptr);
        ForeignKeyDragTest::TearDown();
    }
    testsupport::FakeConnectorDrawer drawer;
};

TEST_F(DragFeedbackTest, EveryStepDrawsBothEndsAndTheDottedDragList)
{
    // Start of the recorded text for a polyline in the dotted pen; the points that follow differ
    // from step to step and are not compared.
    const QString dotted = QStringLiteral("polyline %1").arg(ConnectorPenDotted);
    // `firstDragged` tells whether the end drawn first is recorded as a drag copy. That holds for
    // the four steps that move an end point, but not for dragging a segment, where the first end
    // is drawn as an ordinary one.
    struct Case {
        const char* name;
        std::function<void()> step;
        const char* firstGlyph;   // the end drawn first, as the drawer records it
        bool firstDragged;
    };
    const std::vector<Case> cases = {
        {"parent follows its table", [&] { drawing->DragParentEndPoint(0, 40); }, "parent", true},
        {"child follows its table", [&] { drawing->DragChildEndPoint(0, 40); }, "child", true},
        {"both tables", [&] { drawing->DragParentAndChildTableEndPointsAndLines(5, 5); }, "child", true},
        {"parent around its table", [&] { drawing->DragParentEndPointAroundTable(900, 50, false, false); }, "parent",
         true},
        {"segment", [&] { drawing->DragLine(1, 0, 80, false); }, "parent", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drawer.calls.clear();
        c.step();
        // The record mixes end points and lines, so the end points are picked out in drawing
        // order. There must be exactly two, one drawing per step.
        std::vector<QString> glyphs;
        for (const QString& call : drawer.calls)
            if (call.startsWith(QStringLiteral("parent ")) || call.startsWith(QStringLiteral("child ")))
                glyphs.push_back(call);
        ASSERT_EQ(glyphs.size(), 2u);
        EXPECT_TRUE(glyphs[0].startsWith(QString::fromLatin1(c.firstGlyph)));
        EXPECT_EQ(glyphs[0].endsWith(QStringLiteral(" drag")), c.firstDragged) << glyphs[0].toStdString();
        const std::vector<QString> lines = drawer.CallsOf(QStringLiteral("polyline"));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(lines[0].startsWith(dotted)) << lines[0].toStdString();
        // The drag list is drawn after the end points.
        EXPECT_TRUE(drawer.calls.back().startsWith(dotted));
        drawing->TerminateEndPointDrag();
    }
}

TEST_F(DragFeedbackTest, NothingIsDrawnWhenTheConnectorMayNotDraw)
{
    // Editing one of the key's tables is enough to keep the connector from drawing.
    orders->setBlnBeingEdited(true);
    drawing->DragParentEndPoint(0, 40);
    // The result below still ends at (300, 50), so this step starts again from the committed
    // connector and not from the parent end that the step before had moved 40 down. The segment is
    // pulled to row 80, and the new vertical pieces of 30 and -30 tie it to the unmoved ends.
    drawing->DragLine(1, 0, 80, false);
    EXPECT_TRUE(drawer.CallsOf(QStringLiteral("polyline")).empty());
    EXPECT_TRUE(drawer.CallsOf(QStringLiteral("parent")).empty());
    // The drag list is computed all the same and can be committed.
    EXPECT_EQ(DragList(drawing), (Chain{V(100, 50, 30), H(100, 80, 200), V(300, 80, -30)}));
    EXPECT_TRUE(drawing->CommitDrag());
    orders->setBlnBeingEdited(false);
}
