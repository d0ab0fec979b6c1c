// The canvas's mouse state machine driven by synthetic mouse events: the
// press's selection rules with Ctrl, Shift, Ctrl+Shift and the formatting
// lock, frame selection bounds, ignored presses, the move throttle, the
// modifier table of object drags, and what a release commits.

#include "CanvasInputTestFixture.h"

#include "modGraphicsValues.h"
#include "modInputCodes.h"

namespace CanvasMouseTests_ {

using CanvasMouseTest = CanvasInputTest;

// Customers spans x 100 to 300 and y 100 to 200, so this point sits 50 in from its left and top
// edges. The drags below rest on that: a release at (170, 180) puts the box at (120, 130).
const QPoint OnCustomers(150, 150);
const QPoint OnOrders(450, 150);
const QPoint OnNothing(350, 300);

// A press has two separate results, the new selection and the state it leaves. The table shows two
// ways to end idle: Ctrl on an already selected box, which removes it, and the formatting lock,
// which still lets the selection change.
TEST_F(CanvasMouseTest, APressSelectsByItsModifiersAndStartsAGestureUnlessLocked)
{
    struct Case {
        const char* name;
        bool ordersSelected;       // before the press on Customers
        bool customersSelected;
        Qt::KeyboardModifiers modifiers;
        bool locked;
        QStringList selected;      // after the press
        int32_t state;
    };
    // SelectedTables walks the document's tables in their own order, so Customers comes first here
    // even where Orders was selected first.
    const QStringList both{QStringLiteral("Customers"), QStringLiteral("Orders")};
    const QStringList customersOnly{QStringLiteral("Customers")};
    const QStringList ordersOnly{QStringLiteral("Orders")};
    const Case cases[] = {
        {"plain on unselected", true, false, Qt::NoModifier, false, customersOnly, MouseStateBoxPressed},
        {"Shift on unselected", true, false, Qt::ShiftModifier, false, customersOnly, MouseStateBoxPressed},
        {"Ctrl+Shift adds", true, false, Qt::ShiftModifier | Qt::ControlModifier, false, both, MouseStateBoxPressed},
        {"Ctrl adds", true, false, Qt::ControlModifier, false, both, MouseStateBoxPressed},
        {"Ctrl deselects", true, true, Qt::ControlModifier, false, ordersOnly, MouseStateIdle},
        {"selected keeps all", true, true, Qt::NoModifier, false, both, MouseStateBoxPressed},
        {"Alt on selected", true, true, Qt::AltModifier, false, both, MouseStateBoxPressed},
        {"locked selects", true, false, Qt::NoModifier, true, customersOnly, MouseStateIdle},
        {"locked Ctrl adds", true, false, Qt::ControlModifier, true, both, MouseStateIdle},
    };
    for (const Case& c : cases) {
        // The selection outlives a press and its release, so each case builds its own starting
        // selection instead of inheriting the last one.
        document->DeselectAllObjects(true, false, false);
        document->SetSelectedTable(orders->lngTableID(), c.ordersSelected, false, false, false);
        document->SetSelectedTable(customers->lngTableID(), c.customersSelected, false, false, false);
        document->setBlnLockSchemaFormatting(c.locked);
        Press(OnCustomers, c.modifiers);
        EXPECT_EQ(SelectedTables(), c.selected) << c.name;
        EXPECT_EQ(form->lngMouseState, c.state) << c.name;
        // The stored value is a bit mask with Shift 1, Ctrl 2 and Alt 4, so Ctrl+Shift is kept as
        // 3 until the release sets it back to 0.
        EXPECT_EQ(form->intMouseDownShift, ShiftState(c.modifiers)) << c.name;
        EXPECT_EQ(document->lngLastHitTableID(), customers->lngTableID()) << c.name;
        Release(OnCustomers, c.modifiers);
        EXPECT_EQ(form->lngMouseState, MouseStateIdle) << c.name;
        EXPECT_EQ(form->intMouseDownShift, 0) << c.name;
        EXPECT_EQ(form->lngUndoCount(), 0) << c.name;
    }
}

TEST_F(CanvasMouseTest, TheBoxDrawnOnTopTakesThePress)
{
    // Orders over Customers, the comment beneath both.
    Place(orders, 150, 120);
    // The comment now covers x 120 to 320 and y 110 to 210, and Orders x 150 to 350 and y 120 to
    // 220. The point (200, 160) lies in all three boxes. The point (130, 205) is left of Orders
    // and below Customers, whose bottom is 200, which leaves the comment alone.
    Place(note, 120, 110);
    Press(QPoint(200, 160));
    EXPECT_EQ(SelectedTables(), QStringList{QStringLiteral("Orders")});
    EXPECT_EQ(document->lngLastHitCommentID(), 0);
    Release(QPoint(200, 160));
    Press(QPoint(130, 205));   // only the comment
    EXPECT_TRUE(document->IsCommentSelected(note->lngCommentID()));
    // The second press replaces the marks of the first: the hit table recorded for Orders is back
    // to 0 because the comment was hit.
    EXPECT_EQ(document->lngLastHitTableID(), 0);
    Release(QPoint(130, 205));
}

TEST_F(CanvasMouseTest, AFrameSelectionStartsInsideTheDiagramOnly)
{
    // The bounds come from the document, so the edge cases follow the page size: the exact width
    // and height still start a frame, one unit more does not.
    const int32_t width = document->lngWidth();
    const int32_t height = document->lngHeight();
    struct Case { float x; float y; int32_t state; };
    const Case cases[] = {
        {350, 300, MouseStateFrameSelect},
        {0, 0, MouseStateFrameSelect},
        {float(width), float(height), MouseStateFrameSelect},   // both bounds included
        {float(width + 1), 300, MouseStateIdle},
        {350, float(height + 1), MouseStateIdle},
    };
    for (const Case& c : cases) {
        // The handler is called directly with canvas coordinates, because the far edges of the
        // page lie outside the 600 by 400 window and no viewport event could reach them
        // unscrolled.
        form->picClientArea_MouseDown(vbLeftButton, 0, c.x, c.y);
        EXPECT_EQ(form->lngMouseState, c.state) << c.x << "," << c.y;
        // Ends the gesture without a release. Left running, it would make the next case's press be
        // ignored, and the state checked would be the old one.
        form->CancelMouseEvents();
    }
}

TEST_F(CanvasMouseTest, OtherButtonsAndPressesDuringAGestureStartNothing)
{
    // Setting a text brings up the tip window, so the later null check shows that the press took
    // it away.
    form->clsClientAreaToolTip->setStrTipText(QStringLiteral("Orders"));
    Press(QPoint(151, 152), Qt::ShiftModifier, Qt::MiddleButton);
    EXPECT_EQ(form->lngMouseState, MouseStateIdle);
    // The press point and the modifiers are stored even for a button that starts no gesture. The
    // differing 151 and 152 would reveal swapped axes.
    EXPECT_EQ(form->lngMouseXOffset, 151);
    EXPECT_EQ(form->lngMouseYOffset, 152);
    EXPECT_EQ(form->intMouseDownShift, 1);
    EXPECT_TRUE(SelectedTables().isEmpty());
    EXPECT_EQ(form->clsClientAreaToolTip->TipWindow(), nullptr);
    Release(QPoint(151, 152), Qt::NoModifier, Qt::MiddleButton);

    Press(OnCustomers);
    ASSERT_EQ(form->lngMouseState, MouseStateBoxPressed);
    // A direct call leaves the fixture's record of held buttons alone. Had the press been taken,
    // the stored x would be 450 and Orders would be selected.
    form->picClientArea_MouseDown(vbLeftButton, 0, 450, 150);   // ignored: nothing stored
    EXPECT_EQ(form->lngMouseXOffset, 150);
    EXPECT_EQ(SelectedTables(), QStringList{QStringLiteral("Customers")});
    Release(OnCustomers);
    // The press point outlives the gesture.
    EXPECT_EQ(form->lngMouseXOffset, 150);
    EXPECT_EQ(form->lngMouseYOffset, 150);
}

TEST_F(CanvasMouseTest, TheThrottleDropsMovesWhileItsTimerRuns)
{
    Press(OnCustomers);
    MoveTo(QPoint(160, 160));
    ASSERT_EQ(form->lngMouseState, MouseStateDraggingBoxes);
    ASSERT_TRUE(form->clsMouseMoveTimer && form->clsMouseMoveTimer->blnTimerActive());
    // Straight after a handled move the next is lost: the release point
    // commits, not the dropped move.
    QMouseEvent move(QEvent::MouseMove, QPointF(Client(QPoint(300, 300))), QPointF(), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    // Sent without MoveTo, which would wait for the timer to stop and so let the move through.
    QApplication::sendEvent(viewport(), &move);
    EXPECT_TRUE(form->blnObjectDragMoved);
    Release(QPoint(170, 150));
    // The box follows the release: 100 + (170 - 150) = 120. The dropped move to (300, 300) would
    // have given 250.
    EXPECT_EQ(customers->lngLeft(), 120);
    EXPECT_EQ(customers->lngTop(), 100);
    EXPECT_EQ(form->clsMouseMoveTimer, nullptr);   // the release let it go
}

// Shift alone (1) holds x at the press point and Shift+Ctrl (3) holds y, both without a reset. Alt
// alone (4) straightens. Shift+Alt (5) turns the reset option round. The remaining masks, 0, 2, 6
// and 7, leave the pointer free and give the reset flag the option's value.
TEST_F(CanvasMouseTest, ObjectDragModifiersAsATable)
{
    struct Case {
        int16_t shift;
        bool option;
        bool straighten;
        bool reset;
        int32_t x;   // from a pointer at (300, 200) after a press at (150, 150)
        int32_t y;
    };
    const Case cases[] = {
        {5, false, false, true, 300, 200},  {5, true, false, false, 300, 200},
        {4, true, true, false, 300, 200},   {1, true, false, false, 150, 200},
        {3, true, false, false, 300, 150},  {0, true, false, true, 300, 200},
        {0, false, false, false, 300, 200}, {2, true, false, true, 300, 200},
        {6, false, false, false, 300, 200}, {7, true, false, true, 300, 200},
    };
    // The held axis takes its value from here: for mask 1 the pointer (300, 200) becomes (150,
    // 200), for mask 3 it becomes (300, 150).
    form->lngMouseXOffset = 150;
    form->lngMouseYOffset = 150;
    for (const Case& c : cases) {
        document->setBlnSchemaResetForeignKeysOnTableDrag(c.option);
        form->intMouseDownShift = c.shift;
        // Both flags start as true, so a case that expects false passes only if the call writes
        // them.
        bool straighten = true;
        bool reset = true;
        int32_t x = 300;
        int32_t y = 200;
        form->AnalyzeShiftForForeignKeyDrag(straighten, reset, x, y);
        EXPECT_EQ(straighten, c.straighten) << c.shift << " " << c.option;
        EXPECT_EQ(reset, c.reset) << c.shift << " " << c.option;
        EXPECT_EQ(x, c.x) << c.shift;
        EXPECT_EQ(y, c.y) << c.shift;
    }
    // The mask was set without a press, so no release will clear it.
    form->intMouseDownShift = 0;
}

TEST_F(CanvasMouseTest, ACommittedDragIsOneUndoStepAndAClickIsNone)
{
    document->SetSelectedTable(orders->lngTableID(), true, false, false, false);
    document->SetSelectedTable(customers->lngTableID(), true, false, false, false);
    // The pointer travels (20, 30), which takes Customers to (120, 130) and Orders from 400 to
    // 420.
    Drag(OnCustomers, QPoint(170, 180));
    // Both selected tables moved by the same offset, as one step.
    EXPECT_EQ(customers->lngLeft(), 120);
    EXPECT_EQ(customers->lngTop(), 130);
    EXPECT_EQ(orders->lngLeft(), 420);
    EXPECT_EQ(form->lngUndoCount(), 1);
    EXPECT_EQ(SelectedTables().size(), 2);

    // Shift at the press: only vertically.
    Drag(QPoint(180, 180), QPoint(260, 200), Qt::ShiftModifier);
    EXPECT_EQ(customers->lngLeft(), 120);
    EXPECT_EQ(customers->lngTop(), 150);
    EXPECT_EQ(form->lngUndoCount(), 2);

    // Away and back to the press point: no step, only the pressed box stays selected.
    Press(QPoint(180, 180));
    // This move turns the press into a drag, so the release at the starting point is handled
    // differently from a plain click, which would keep both tables selected.
    MoveTo(QPoint(220, 220));
    MoveTo(QPoint(180, 180));
    Release(QPoint(180, 180));
    EXPECT_EQ(customers->lngTop(), 150);
    EXPECT_EQ(form->lngUndoCount(), 2);
    EXPECT_EQ(SelectedTables(), QStringList{QStringLiteral("Customers")});

    // A click on a selected box keeps the selection (state 1 released).
    document->SetSelectedTable(orders->lngTableID(), true, false, false, false);
    Press(QPoint(180, 180));
    Release(QPoint(180, 180));
    EXPECT_EQ(SelectedTables().size(), 2);
    EXPECT_EQ(form->lngUndoCount(), 2);

    // Undo puts the last drag back.
    form->Undo();
    // The table is fetched from the document again, so the check does not depend on the old
    // pointer outliving the undo. The first drag left the top at 130.
    EXPECT_EQ(document->clsTable(1)->lngTop(), 130);
}

TEST_F(CanvasMouseTest, CtrlOnASelectedBoxDeselectsItAndDragsNothing)
{
    document->SetSelectedTable(customers->lngTableID(), true, false, false, false);
    // Deselecting leaves the state idle, so the move and release that follow find no gesture to
    // continue.
    Press(OnCustomers, Qt::ControlModifier);
    MoveTo(QPoint(200, 200));
    Release(QPoint(200, 200), Qt::ControlModifier);
    EXPECT_TRUE(SelectedTables().isEmpty());
    EXPECT_EQ(customers->lngLeft(), 100);
    EXPECT_EQ(form->lngUndoCount(), 0);
}

TEST_F(CanvasMouseTest, TheRightButtonDuringADragAbortsItAndOpensTheMenu)
{
    Press(OnCustomers);
    MoveTo(QPoint(200, 200));
    Press(QPoint(200, 200), Qt::NoModifier, Qt::RightButton);   // ignored
    EXPECT_EQ(form->lngMouseState, MouseStateDraggingBoxes);
    // The abort comes with the right button's release, not its press. The left button is still
    // down, and its later release finds an idle state and commits nothing.
    Release(QPoint(200, 200), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(form->lngMouseState, MouseStateIdle);
    EXPECT_EQ(mainWindow.rightClickMenus.size(), 1u);
    Release(QPoint(210, 210));
    EXPECT_EQ(customers->lngLeft(), 100);
    EXPECT_EQ(form->lngUndoCount(), 0);
}

TEST_F(CanvasMouseTest, LosingTheFocusCancelsTheGestureButTheBusyCursorDoesNot)
{
    Press(OnCustomers);
    MoveTo(QPoint(200, 200));
    ASSERT_EQ(form->lngMouseState, MouseStateDraggingBoxes);
    auto* other = new QWidget(form.get());
    other->setFocusPolicy(Qt::StrongFocus);
    other->show();
    other->setFocus();
    EXPECT_EQ(form->lngMouseState, MouseStateIdle);
    form->picClientArea()->setFocus();
    // The left button still counts as held after the cancelled gesture, so it is let go before the
    // next drag presses it again.
    ReleaseButtons();

    // The release disables the window while it commits: the focus it takes
    // from the canvas comes back, and the drag is committed.
    Drag(OnCustomers, QPoint(200, 150));
    // The result is 100 + 50, which also shows that the cancelled drag left no offset behind.
    EXPECT_EQ(customers->lngLeft(), 150);
    EXPECT_TRUE(form->picClientArea()->hasFocus());
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(CanvasMouseTest, TheCurrentMousePositionIsInCanvasOrDiagramUnits)
{
    form->SetVerticalScrollValue(100);
    SetZoomLevel(-10);   // 50 %
    // The scroll value is set again after the zoom, so the sums below do not depend on what
    // zooming does to it.
    form->SetVerticalScrollValue(100);
    // The position is read from the real cursor, not from an event. In canvas units y is 41 + 100
    // = 141, and at 50 % the diagram value is twice that, 282.
    QCursor::setPos(viewport()->mapToGlobal(QPoint(30, 41)));
    int32_t x = 0;
    int32_t y = 0;
    form->GetCurrentMousePosition(false, x, y);
    EXPECT_EQ(x, 30 + RoundHalfEven(form->ClientAreaScaleLeft()));
    EXPECT_EQ(y, 141);
    form->GetCurrentMousePosition(true, x, y);
    EXPECT_EQ(y, 282);
    EXPECT_EQ(x, 2 * (30 + RoundHalfEven(form->ClientAreaScaleLeft())));
}

}   // namespace CanvasMouseTests_

namespace CanvasMouseTests_ {

TEST_F(CanvasMouseTest, AFrameSelectionSelectsWhatItCoversAndRecordsNothing)
{
    // The band from an empty point to the unit under the pointer.
    document->SetSelectedComment(note->lngCommentID(), true, false, false, false);
    Press(QPoint(50, 50));
    ASSERT_EQ(form->lngMouseState, MouseStateFrameSelect);
    EXPECT_FALSE(document->IsCommentSelected(note->lngCommentID()));   // a plain press starts afresh
    MoveTo(QPoint(320, 220));
    // The selection already follows the band during the move, before the release. The band ends at
    // x 320, short of Orders at 400.
    EXPECT_EQ(SelectedTables(), QStringList{QStringLiteral("Customers")});
    Release(QPoint(320, 220));
    EXPECT_EQ(SelectedTables(), QStringList{QStringLiteral("Customers")});
    EXPECT_EQ(form->lngUndoCount(), 0);
    EXPECT_EQ(form->lngMouseState, MouseStateIdle);

    // Ctrl alone keeps the selection as the band's base.
    Press(QPoint(380, 60), Qt::ControlModifier);
    // The band ends at x 560 while Orders reaches to 600, so overlapping a box is enough to select
    // it. Customers stays from the base, which makes two.
    MoveTo(QPoint(560, 250));
    Release(QPoint(560, 250), Qt::ControlModifier);
    EXPECT_EQ(SelectedTables().size(), 2);

    // A click on empty diagram clears the selection.
    Press(QPoint(350, 300));
    Release(QPoint(350, 300));
    EXPECT_TRUE(SelectedTables().isEmpty());
    EXPECT_EQ(form->lngUndoCount(), 0);
}

TEST_F(CanvasMouseTest, TheRubberBandIsDottedAndGoesWithTheRelease)
{
    const QImage& image = form->ClientAreaImage();
    const qreal ratio = image.devicePixelRatio();
    auto blackOnTopEdge = [&] {
        int black = 0;
        // The 96 samples stay clear of the corners at 350 and 450, so the band's side edges are
        // not counted. Positions are scaled by the device pixel ratio because the image is
        // addressed in physical pixels.
        for (int x = 352; x < 448; ++x)
            if (image.pixelColor(QPoint(int(x * ratio), int(250 * ratio))) == QColor(Qt::black))
                ++black;
        return black;
    };
    // The edge must start without black, or the later counts could include something other than
    // the band.
    ASSERT_EQ(blackOnTopEdge(), 0);
    Press(QPoint(350, 250));
    MoveTo(QPoint(450, 330));
    const int black = blackOnTopEdge();
    // Alternate pixels would give about 48 of 96. The wide limits allow for scaling, yet rule out
    // both a missing and a solid line.
    EXPECT_GT(black, 20);   // dotted: about every other pixel
    EXPECT_LT(black, 76);
    Release(QPoint(450, 330));
    EXPECT_EQ(blackOnTopEdge(), 0);
}

}   // namespace CanvasMouseTests_
