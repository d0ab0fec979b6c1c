// Dragging one connector segment sideways, with and without snapping, and
// the rectangle of what moves with a table drag.

#include "ForeignKeyDragTestFixture.h"

namespace {

// Child east at (50, 100), parent west at (250, 200): across, down, across.
const Chain Step = {H(50, 100, 100), V(150, 100, 100), H(150, 200, 100)};
// The same ends joined by a staircase of five segments.
const Chain Stairs = {H(50, 100, 50), V(100, 100, 50), H(100, 150, 50), V(150, 150, 50), H(150, 200, 100)};

} // namespace

TEST_F(ForeignKeyDragTest, DraggingASegmentMovesItAndItsNeighboursFollow)
{
    // The index counts the segments of the committed chain from 1. The rows give 0 for the
    // coordinate that plays no part: a vertical is moved by x, a horizontal by y.
    struct Case {
        const char* name;
        Chain committed;
        int32_t index, x, y;
        bool snap;
        Chain expected;
    };
    // H and V hold left, top and signed length. In the first row the vertical goes from x 150 to
    // 180, so the first horizontal grows from 100 to 130 and the last shrinks from 100 to 70,
    // still ending at 250. With snapping, x 247 lands on the parent's 250 and the last horizontal,
    // now of length zero, drops out; x 56 is 6 from the child's 50 and stays. A dragged end
    // segment gains a new segment back to its fixed end: y 230 lies below the parent's 200, hence
    // the vertical of -30.
    const std::vector<Case> cases = {
        {"middle vertical, free", Step, 2, 180, 0, false, {H(50, 100, 130), V(180, 100, 100), H(180, 200, 70)}},
        {"middle vertical snaps onto the parent", Step, 2, 247, 0, true, {H(50, 100, 200), V(250, 100, 100)}},
        {"middle vertical snaps onto the child", Step, 2, 54, 0, true, {V(50, 100, 100), H(50, 200, 200)}},
        {"middle vertical just out of reach", Step, 2, 56, 0, true, {H(50, 100, 6), V(56, 100, 100), H(56, 200, 194)}},
        {"first horizontal snaps onto segment 3", Step, 1, 0, 197, true, {V(50, 100, 100), H(50, 200, 200)}},
        {"first horizontal, free", Step, 1, 0, 197, false,
         {V(50, 100, 97), H(50, 197, 100), V(150, 197, 3), H(150, 200, 100)}},
        {"last horizontal, free", Step, 3, 0, 230, false,
         {H(50, 100, 100), V(150, 100, 130), H(150, 230, 100), V(250, 230, -30)}},
        {"vertical 4 snaps back onto vertical 2", Stairs, 4, 103, 0, true,
         {H(50, 100, 50), V(100, 100, 100), H(100, 200, 150)}},
        {"horizontal 3 snaps back onto horizontal 1", Stairs, 3, 0, 104, true,
         {H(50, 100, 100), V(150, 100, 100), H(150, 200, 100)}},
        {"its own position moves nothing", Step, 2, 150, 0, true, Step},
        {"the coordinate along the segment is ignored", Step, 2, 150, 999, true, Step},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row puts its own chain back, because the commit at the end of the row before has
        // replaced it.
        Connector(enuOrientationEast, {50, 100}, enuOrientationWest, {250, 200}, c.committed);
        drawing->DragLine(c.index, c.x, c.y, c.snap);
        EXPECT_EQ(DragList(drawing), c.expected) << Describe(DragList(drawing));
        // The drag works on a list of its own, so the committed chain must stay as it was until
        // CommitDrag.
        EXPECT_EQ(Committed(drawing), c.committed);
        // Without a window nothing is drawn, and the drag still commits.
        EXPECT_TRUE(drawing->CommitDrag());
        EXPECT_EQ(Committed(drawing), c.expected);
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(ForeignKeyDragTest, ASingleSegmentGainsSegmentsAtBothEnds)
{
    // Child south at (100, 50), parent north at (100, 200).
    Connector(enuOrientationSouth, {100, 50}, enuOrientationNorth, {100, 200}, {V(100, 50, 150)});
    // DragVerticalLine is called directly here, so the drag is initialized first. Both ends lie at
    // x 100: the new first segment runs 40 right to 140 and the new last one runs 40 back.
    ASSERT_TRUE(drawing->InitializeDrag());
    drawing->DragVerticalLine(1, 140, false);
    EXPECT_EQ(DragList(drawing), (Chain{H(100, 50, 40), V(140, 50, 150), H(140, 200, -40)}));

    // Index 1 still means the committed vertical, although the drag list now starts with a
    // horizontal. Five units from the ends snaps and leaves one segment; six does not.
    drawing->DragLine(1, 105, 0, true);
    EXPECT_EQ(DragList(drawing), (Chain{V(100, 50, 150)}));
    drawing->DragLine(1, 106, 0, true);
    EXPECT_EQ(DragList(drawing), (Chain{H(100, 50, 6), V(106, 50, 150), H(106, 200, -6)}));
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(ForeignKeyDragTest, AnIndexOutsideTheCommittedChainDoesNothing)
{
    Connector(enuOrientationEast, {50, 100}, enuOrientationWest, {250, 200}, Step);
    // The chain has segments 1 to 3, so these are the neighbours of both limits and a negative
    // index.
    for (int32_t index : {0, -1, 4}) {
        SCOPED_TRACE(index);
        drawing->DragLine(index, 10, 10, false);
        // No end point copy and no drag lines show that the refused index did not even start a
        // drag.
        EXPECT_EQ(drawing->clsDraggingParentEndPoint(), nullptr);
        EXPECT_EQ(drawing->lngDraggingLineCount(), 0);
        EXPECT_EQ(Committed(drawing), Step);
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(ForeignKeyDragTest, TheDraggingRectangleFollowsTheSelectedTables)
{
    Connector(enuOrientationEast, {50, 100}, enuOrientationWest, {250, 200}, Step);
    const udtRectangle parentBox = drawing->clsParentEndPoint()->GetBoundingRectangle(true);
    const udtRectangle childBox = drawing->clsChildEndPoint()->GetBoundingRectangle(true);
    struct Case {
        bool parentSelected, childSelected;
        udtRectangle expected;
    };
    const std::vector<Case> cases = {
        {false, false, udtRectangle{0, 0, 0, 0}},
        {true, false, parentBox},
        {false, true, childBox},
        {true, true, drawing->udtBoundingRectangle()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.parentSelected) + std::to_string(c.childSelected));
        // Both flags are written in every round, so no row inherits the selection of the row
        // before.
        dbs->SetSelectedTable(customers->lngTableID(), c.parentSelected, false, false, false);
        dbs->SetSelectedTable(orders->lngTableID(), c.childSelected, false, false, false);
        EXPECT_EQ(drawing->GetDraggingRectangle(), c.expected);
    }
    // Keeps the last row meaningful: the whole connector's rectangle must differ from the parent's
    // box alone.
    EXPECT_NE(drawing->udtBoundingRectangle(), parentBox);
    EXPECT_TRUE(ui().messageBoxes.empty());
}
