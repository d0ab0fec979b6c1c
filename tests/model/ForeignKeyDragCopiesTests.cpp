// Drag copies of a connector: opening, committing and ending a drag, the
// drag-list operations and their clean-up, and the key's forwarding of every
// connector-drag operation to its drawing.

#include "ForeignKeyDragTestFixture.h"
#include "IConnectorDrawer.h"

namespace {

// Far from everything the lists below hold, so that no segment passes
// through an end-point box.
void PutEndsAway(CForeignKeyDrawing* d)
{
    // Move takes top, then left, then the side. Both ends are moved, so a drag opened afterwards
    // copies these distant places too.
    d->clsChildEndPoint()->Move(5000, 5000, enuOrientationNorth);
    d->clsParentEndPoint()->Move(9000, 9000, enuOrientationNorth);
}

} // namespace

TEST_F(ForeignKeyDragTest, OpeningADragCopiesTheCommittedGeometryAndEndingItDropsIt)
{
    // The segments join up: 100 across to x 200, 40 down to y 90, then 100 across to the parent's
    // point at (300, 90).
    Connector(enuOrientationEast, {100, 50}, enuOrientationWest, {300, 90}, {H(100, 50, 100), V(200, 50, 40), H(200, 90, 100)});
    ASSERT_TRUE(drawing->InitializeDrag());
    // The drag list and the parent copy are spoiled on purpose. If the second InitializeDrag kept
    // an already open drag, these values would survive and the comparisons below would fail.
    SetDragList(drawing, {H(1, 1, 1)});
    drawing->clsDraggingParentEndPoint()->Move(1, 1, enuOrientationNorth);
    // A second opening starts again from the committed geometry.
    ASSERT_TRUE(drawing->InitializeDrag());
    EXPECT_EQ(DragList(drawing), Committed(drawing));
    for (bool parent : {true, false}) {
        const CForeignKeyEndPoint* copy = parent ? drawing->clsDraggingParentEndPoint() : drawing->clsDraggingChildEndPoint();
        const CForeignKeyEndPoint* committed = parent ? drawing->clsParentEndPoint() : drawing->clsChildEndPoint();
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->GetlngTop(false), committed->GetlngTop(false));
        EXPECT_EQ(copy->GetlngLeft(false), committed->GetlngLeft(false));
        EXPECT_EQ(copy->enuOrientation(), committed->enuOrientation());
        EXPECT_EQ(copy->enuEndPointType(), parent ? enuEndPointParent : enuEndPointChild);
        // Position and side equal the committed ones, so this flag is what distinguishes a copy
        // from its original in these checks.
        EXPECT_TRUE(copy->blnDrag());
    }

    // Taken before the drag ends, to show that dropping the copies leaves the committed chain as
    // it was. Opening and abandoning a drag must not mark the key as changed either.
    const Chain committed = Committed(drawing);
    drawing->TerminateEndPointDrag();
    drawing->TerminateEndPointDrag();   // twice: nothing more happens
    EXPECT_EQ(drawing->clsDraggingParentEndPoint(), nullptr);
    EXPECT_EQ(drawing->clsDraggingChildEndPoint(), nullptr);
    EXPECT_EQ(drawing->lngDraggingLineCount(), 0);
    EXPECT_EQ(Committed(drawing), committed);
    EXPECT_FALSE(key->blnDirty());
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(ForeignKeyDragTest, CommittingWritesTheDragBackWithoutZeroLengthSegments)
{
    Connector(enuOrientationEast, {100, 50}, enuOrientationWest, {142, 50}, {H(100, 50, 42)});
    ASSERT_TRUE(drawing->InitializeDrag());
    drawing->clsDraggingParentEndPoint()->Move(70, 400, enuOrientationNorth);
    // The middle segment has no length and must not reach the committed chain. The two horizontals
    // around it then touch at x 130 on the same row, yet they stay separate: committing drops
    // empty segments but does not merge, so 30 and 12 are not turned into 42.
    SetDragList(drawing, {H(100, 50, 30), V(130, 50, 0), H(130, 50, 12)});
    EXPECT_TRUE(drawing->CommitDrag());
    EXPECT_EQ(Committed(drawing), (Chain{H(100, 50, 30), H(130, 50, 12)}));
    EXPECT_EQ(drawing->clsParentEndPoint()->GetlngTop(false), 70);
    EXPECT_EQ(drawing->clsParentEndPoint()->GetlngLeft(false), 400);
    EXPECT_EQ(drawing->clsParentEndPoint()->enuOrientation(), enuOrientationNorth);
    // The committed end takes over the copy's place and side but not its drag flag.
    EXPECT_FALSE(drawing->clsParentEndPoint()->blnDrag());
    EXPECT_TRUE(key->blnDirty());
    EXPECT_EQ(drawing->clsDraggingParentEndPoint(), nullptr);
    EXPECT_EQ(drawing->lngDraggingLineCount(), 0);

    // A step that moved nothing still marks the key changed and ends the drag.
    key->setBlnDirty(false);
    // The dirty flag was cleared first, so the check after this commit can only see a flag set by
    // the commit itself. This time the call goes through the key, which must pass on the drawing's
    // result.
    const Chain before = Committed(drawing);
    ASSERT_TRUE(drawing->InitializeDrag());
    EXPECT_TRUE(key->CommitDrag());
    EXPECT_EQ(Committed(drawing), before);
    EXPECT_TRUE(key->blnDirty());
    EXPECT_EQ(drawing->clsDraggingChildEndPoint(), nullptr);

    // Without an open drag there is nothing to commit.
    key->setBlnDirty(false);
    // The commits above ended their drags, so no copies are left. The call returns false, leaves
    // chain and flag alone and logs nothing, which makes it harmless to commit twice.
    EXPECT_FALSE(drawing->CommitDrag());
    EXPECT_EQ(Committed(drawing), before);
    EXPECT_FALSE(key->blnDirty());
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(ForeignKeyDragTest, InsertingAndRemovingDragSegments)
{
    PutEndsAway(drawing);
    SetCommitted({H(0, 0, 1), V(1, 0, 2)});
    ASSERT_TRUE(drawing->InitializeDrag());
    const udtForeignKeyLine added = H(9, 9, 9);
    struct Case {
        const char* name;
        udtForeignKeyLine line;
        int32_t index;
        int32_t indexAfter;
        Chain expected;
    };
    // The index is passed by reference and may be corrected. Values below 1 insert at the front
    // and come back as 1. Values past the end append but come back unchanged: with 40 the segment
    // lands at position 3 while the index still says 40, so it is not a reliable position
    // afterwards. A zero-length segment changes neither list nor index.
    const std::vector<Case> cases = {
        {"zero length", H(5, 5, 0), 0, 0, {H(0, 0, 1), V(1, 0, 2)}},
        {"index 0", added, 0, 1, {added, H(0, 0, 1), V(1, 0, 2)}},
        {"negative index", added, -3, 1, {added, H(0, 0, 1), V(1, 0, 2)}},
        {"middle", added, 2, 2, {H(0, 0, 1), added, V(1, 0, 2)}},
        {"count", added, 2 + 0, 2, {H(0, 0, 1), added, V(1, 0, 2)}},
        {"count + 1", added, 3, 3, {H(0, 0, 1), V(1, 0, 2), added}},
        {"far past", added, 40, 40, {H(0, 0, 1), V(1, 0, 2), added}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is refilled for each case because the insertion alters it, and the index is
        // copied because the call can write to it.
        SetDragList(drawing, {H(0, 0, 1), V(1, 0, 2)});
        int32_t index = c.index;
        drawing->InsertDraggingLineBefore(c.line, index);
        EXPECT_EQ(index, c.indexAfter);
        EXPECT_EQ(DragList(drawing), c.expected) << Describe(DragList(drawing));
    }

    // Removing: positions 1 to the count only.
    const Chain three = {H(0, 0, 1), V(1, 0, 2), H(1, 2, 3)};
    // With three segments, 4 is the first position past the end. Positions outside the list are
    // ignored without a message.
    for (int32_t index : {-1, 0, 4}) {
        SetDragList(drawing, three);
        drawing->RemoveDraggingLine(index);
        EXPECT_EQ(DragList(drawing), three) << index;
    }
    SetDragList(drawing, three);
    // Removal closes the gap: once the vertical at position 2 is gone, the last segment moves up
    // to 2, so the same call again removes that one.
    drawing->RemoveDraggingLine(2);
    EXPECT_EQ(DragList(drawing), (Chain{H(0, 0, 1), H(1, 2, 3)}));
    drawing->RemoveDraggingLine(2);
    EXPECT_EQ(DragList(drawing), (Chain{H(0, 0, 1)}));
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(ForeignKeyDragTest, FindingTheFirstSegmentOfAType)
{
    PutEndsAway(drawing);
    // An empty committed chain makes the drag open with an empty list, for which both search
    // directions must return 0, the value for not found.
    SetCommitted({});
    ASSERT_TRUE(drawing->InitializeDrag());
    for (int32_t type : {enuLineHorizontal, enuLineVertical}) {
        EXPECT_EQ(drawing->FindFirstDraggingLineOfSameType(true, type), 0);
        EXPECT_EQ(drawing->FindFirstDraggingLineOfSameType(false, type), 0);
    }
    SetDragList(drawing, {H(0, 0, 1), V(1, 0, 1), H(1, 1, 1), V(2, 1, 1)});
    // The flag picks the direction: true searches from the front, false from the back. In the list
    // H, V, H, V the verticals are found at 2 and 4, the horizontals at 1 and 3. The type must
    // match exactly, so 7 finds nothing, although the hit test treats that type as horizontal.
    EXPECT_EQ(drawing->FindFirstDraggingLineOfSameType(true, enuLineVertical), 2);
    EXPECT_EQ(drawing->FindFirstDraggingLineOfSameType(false, enuLineVertical), 4);
    EXPECT_EQ(drawing->FindFirstDraggingLineOfSameType(false, enuLineHorizontal), 3);
    EXPECT_EQ(drawing->FindFirstDraggingLineOfSameType(true, enuLineHorizontal), 1);
    EXPECT_EQ(drawing->FindFirstDraggingLineOfSameType(true, 7), 0);
}

TEST_F(ForeignKeyDragTest, CleaningUpTheDragList)
{
    PutEndsAway(drawing);
    enum Step { Zero, Combine, Repair };
    struct Case {
        const char* name;
        Step step;
        Chain list;
        Chain expected;
    };
    // Merging keeps the first start and adds the signed lengths, so 30 and -10 give 20. Neighbours
    // merge only if they share type and row or column; one unit apart is enough to keep them
    // separate. Lengths that cancel leave a segment of 0, as combining does not remove any. Repair
    // must therefore drop empty segments first: the empty vertical would otherwise stand between
    // 10 and 15 and prevent the merge to 25.
    const std::vector<Case> cases = {
        {"zero lengths go", Zero, {H(0, 0, 0), V(0, 0, 0), H(0, 0, 5), V(5, 0, 0)}, {H(0, 0, 5)}},
        {"opposite collinear net out", Combine, {H(10, 20, 30), H(40, 20, -10)}, {H(10, 20, 20)}},
        {"three collinear become one", Combine, {H(10, 20, 30), H(40, 20, 5), H(45, 20, 7)}, {H(10, 20, 42)}},
        {"verticals apart stay", Combine, {V(10, 20, 30), V(11, 50, 5)}, {V(10, 20, 30), V(11, 50, 5)}},
        {"horizontals on other rows stay", Combine, {H(10, 20, 30), H(40, 21, 5)}, {H(10, 20, 30), H(40, 21, 5)}},
        {"turns stay", Combine, {H(10, 20, 30), V(40, 20, 5)}, {H(10, 20, 30), V(40, 20, 5)}},
        {"a merge to 0 stays", Combine, {V(10, 20, 30), V(10, 50, -30)}, {V(10, 20, 0)}},
        {"repair removes, then merges", Repair, {H(10, 20, 10), V(20, 20, 0), H(20, 20, 15)}, {H(10, 20, 25)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetDragListRaw(c.list);
        // Confirms that the list arrived unaltered, empty segments included; a clean-up while
        // filling it would make the cases pass without testing the step.
        ASSERT_EQ(DragList(drawing), c.list);
        if (c.step == Zero)
            drawing->RemoveZeroLengthDraggingLines();
        else if (c.step == Combine)
            drawing->CombineLikeDraggingLines();
        else
            drawing->RepairDraggingLines();
        EXPECT_EQ(DragList(drawing), c.expected) << Describe(DragList(drawing));
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// ---- the key's forwarding ---------------------------------------------------------

TEST_F(ForeignKeyDragTest, TheKeyHandsEveryDragOperationToItsDrawing)
{
    customers->setLngLeft(400);
    customers->setLngTop(40);
    customers->SetTableSize(80, 120);
    orders->setLngLeft(100);
    orders->setLngTop(40);
    orders->SetTableSize(80, 120);
    Connector(enuOrientationEast, {100, 50}, enuOrientationWest, {300, 50}, {H(100, 50, 200)});
    // The same step through the key and straight on the drawing gives the
    // same drag.
    struct Case {
        const char* name;
        std::function<void()> throughKey;
        std::function<void()> direct;
    };
    // None of these steps opens a drag beforehand. The operations do that themselves, which the
    // check for the parent copy relies on after the previous case has ended its drag.
    const std::vector<Case> cases = {
        {"whole connector", [&] { key->DragParentAndChildTableEndPointsAndLines(7, 9); },
         [&] { drawing->DragParentAndChildTableEndPointsAndLines(7, 9); }},
        {"parent end", [&] { key->DragParentEndPoint(0, 40); }, [&] { drawing->DragParentEndPoint(0, 40); }},
        {"child end", [&] { key->DragChildEndPoint(3, 40); }, [&] { drawing->DragChildEndPoint(3, 40); }},
        {"parent around its table", [&] { key->DragParentEndPointAroundTable(450, 30, true, false); },
         [&] { drawing->DragParentEndPointAroundTable(450, 30, true, false); }},
        {"child around its table", [&] { key->DragChildEndPointAroundTable(150, 130, false, true); },
         [&] { drawing->DragChildEndPointAroundTable(150, 130, false, true); }},
        {"segment", [&] { key->DragLine(1, 0, 80, true); }, [&] { drawing->DragLine(1, 0, 80, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.throughKey();
        // Results are saved before TerminateDrag, which discards the list and both copies. The
        // direct call then starts from the same committed geometry, so the two outcomes can be
        // compared.
        const Chain viaKey = DragList(drawing);
        ASSERT_TRUE(drawing->clsDraggingParentEndPoint());
        const int32_t parentLeft = drawing->clsDraggingParentEndPoint()->GetlngLeft(false);
        const int32_t childTop = drawing->clsDraggingChildEndPoint()->GetlngTop(false);
        key->TerminateDrag();
        EXPECT_EQ(drawing->clsDraggingParentEndPoint(), nullptr);
        c.direct();
        EXPECT_EQ(DragList(drawing), viaKey);
        // Guards against a hollow match: two calls that both did nothing would agree with each
        // other, but their list would equal the committed chain.
        EXPECT_NE(DragList(drawing), Committed(drawing));
        EXPECT_EQ(drawing->clsDraggingParentEndPoint()->GetlngLeft(false), parentLeft);
        EXPECT_EQ(drawing->clsDraggingChildEndPoint()->GetlngTop(false), childTop);
        drawing->TerminateEndPointDrag();
    }
    // No drag is open at this point, so the rectangle comes from the committed ends. Selecting
    // customers makes it the parent's; the second check pins that down, since the first would also
    // hold if key and drawing agreed on a wrong one.
    dbs->SelectTable(customers->lngTableID(), false);
    EXPECT_EQ(key->GetDraggingRectangle(), drawing->GetDraggingRectangle());
    EXPECT_EQ(key->GetDraggingRectangle(), drawing->clsParentEndPoint()->GetBoundingRectangle(true));
    // The hit test answers as the drawing does; a miss leaves the position.
    for (const udtPoint& point : {udtPoint{150, 50}, udtPoint{150, 60}}) {
        int32_t viaKey = -4;
        int32_t direct = -4;
        EXPECT_EQ(key->GetForeignKeyLineByCoordinates(point.x, point.y, viaKey),
                  drawing->GetForeignKeyLineByCoordinates(point.x, point.y, direct));
        EXPECT_EQ(viaKey, direct);
    }
    int32_t hit = 0;
    // The segment lies on row 50, so y 51 falls inside its band while y 60 is well outside. These
    // fixed expectations back up the comparison above, which only shows that both answers agree.
    EXPECT_TRUE(key->GetForeignKeyLineByCoordinates(150, 51, hit));
    EXPECT_EQ(hit, 1);
    int32_t miss = -4;
    EXPECT_FALSE(key->GetForeignKeyLineByCoordinates(150, 60, miss));
    EXPECT_EQ(miss, -4);
    // The drag opens the copies that the commit needs. The first commit uses them up, so the
    // second has none and returns false.
    key->DragParentEndPoint(0, 5);
    EXPECT_TRUE(key->CommitDrag());
    EXPECT_FALSE(key->CommitDrag());
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(ForeignKeyDragTest, AKeyWithoutADrawingLogsAndGivesItsFailureValue)
{
    CForeignKey bare;
    // Every call on this key has to log exactly one error and then return a harmless value: false,
    // an empty rectangle, or nothing at all. The order of the calls matters, because the name list
    // below is matched to the messages by position.
    EXPECT_FALSE(bare.CommitDrag());
    EXPECT_EQ(bare.GetDraggingRectangle(), udtRectangle());
    EXPECT_EQ(bare.GetBoundingRectangle(), udtRectangle());
    bare.TerminateDrag();
    bare.DragParentAndChildTableEndPointsAndLines(1, 1);
    bare.DragParentEndPoint(1, 1);
    bare.DragChildEndPoint(1, 1);
    bare.DragParentEndPointAroundTable(1, 1, true, true);
    bare.DragChildEndPointAroundTable(1, 1, true, true);
    bare.DragLine(1, 1, 1, true);
    bare.PrintForeignKey(udtPrintSurface());
    // A failed hit test must leave the caller's position alone, just as a miss does.
    int32_t position = 7;
    EXPECT_FALSE(bare.GetForeignKeyLineByCoordinates(1, 1, position));
    EXPECT_EQ(position, 7);
    const QStringList names = {
        "CommitDrag", "GetDraggingRectangle", "GetBoundingRectangle", "TerminateDrag",
        "DragParentAndChildTableEndPointsAndLines", "DragParentEndPoint", "DragChildEndPoint",
        "DragParentEndPointAroundTable", "DragChildEndPointAroundTable", "DragLine", "PrintForeignKey",
        "GetForeignKeyLineByCoordinates"};
    // Equal counts prove one message per call and keep the loop's index within the recorded list.
    ASSERT_EQ(ui().messageBoxes.size(), size_t(names.size()));
    for (int i = 0; i < names.size(); ++i)
        EXPECT_TRUE(ui().messageBoxes[size_t(i)].prompt.startsWith(
            QStringLiteral("CForeignKey::") + names[i] + QStringLiteral("().  Error#91: ")))
            << ui().messageBoxes[size_t(i)].prompt.toStdString();
}

// ---- the drag variant ---------------------------------------------------------------

TEST(ForeignKeyDragVariantTest, TheKeysHeldAtThePressDecideTheVariant)
{
    struct Case {
        Qt::KeyboardModifiers keys;
        udtForeignKeyDragVariant expected;   // snap, reroute, whole connector
    };
    // Shift, Alt and Control have an effect only when held alone: Shift turns snapping off, Alt
    // turns rerouting on and Control drags the whole connector. Two of them together fall back to
    // the plain variant, as does Meta. The keypad flag is ignored, so Control with it still counts
    // as Control alone.
    const std::vector<Case> cases = {
        {Qt::NoModifier, {true, false, false}},
        {Qt::ShiftModifier, {false, false, false}},
        {Qt::AltModifier, {true, true, false}},
        {Qt::ControlModifier, {true, false, true}},
        {Qt::ControlModifier | Qt::KeypadModifier, {true, false, true}},
        {Qt::ShiftModifier | Qt::AltModifier, {true, false, false}},
        {Qt::ShiftModifier | Qt::ControlModifier, {true, false, false}},
        {Qt::AltModifier | Qt::ControlModifier, {true, false, false}},
        {Qt::MetaModifier, {true, false, false}},
    };
    for (const Case& c : cases) {
        // The cases carry no names, so the numeric value of the flags identifies a failing one.
        SCOPED_TRACE(int(c.keys));
        EXPECT_EQ(ForeignKeyDragVariant(c.keys), c.expected);
    }
}
