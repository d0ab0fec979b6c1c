// The document commands as tables: the guard in a gesture, the steps they
// record and the redraws, with the dialogs answered by the tests.

#include "WindowTestFixture.h"

#include "CComment.h"
#include "IBoxRenderer.h"
#include "IDocumentDialogs.h"
#include "IManageDialogs.h"
#include "IObjectDialogs.h"
#include "support/FakeBoxRenderer.h"
#include "support/FakeDocumentDialogs.h"
#include "support/FakeManageDialogs.h"
#include "support/FakeObjectDialogs.h"

#include <QPainter>

namespace CommandTests_ {

using windowtest::WindowTest;

// Runs the commands on a window whose dialogs and box renderer are fakes that a test scripts
// beforehand. A dialog result of 1 is an accept and 2 a cancel. The fakes are members installed by
// address, so they have to be uninstalled again before the fixture object goes.
class CommandTest : public WindowTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below already use the window and its
        // document.
        WindowTest::SetUp();
        InstallObjectDialogs(&objectDialogs);
        InstallManageDialogs(&manageDialogs);
        InstallDocumentDialogs(&documentDialogs);
        boxRenderer.boxHeight = 60;
        boxRenderer.boxWidth = 100;
        InstallBoxRenderer(&boxRenderer);
        // A fixed resolution makes the page sizes in pixels independent of the screen the tests
        // run on. The diagram points and limits written out in the tables count on it.
        window->dotsPerInchX = 96;
        window->dotsPerInchY = 96;
        SetPages(2, 2);   // 960 x 960
    }
    void TearDown() override
    {
        // The installed pointers would dangle once the fixture is destroyed, so each is set back
        // to null. The box renderer goes last, after the base tear-down, so it is still installed
        // while the window is being taken down.
        InstallObjectDialogs(nullptr);
        InstallManageDialogs(nullptr);
        InstallDocumentDialogs(nullptr);
        WindowTest::TearDown();
        InstallBoxRenderer(nullptr);
    }
    // Plants one pixel in a colour the drawing does not use, as a probe for CanvasRedrawn. The
    // inner block ends the painter before the image is saved. Saving the marked image as the
    // background keeps the mark through a mere restore, so only a real redraw removes it.
    void MarkCanvas()
    {
        {
            QPainter painter(&window->ClientAreaImage());
            painter.fillRect(QRect(5, 5, 1, 1), QColor(1, 2, 3));
        }
        window->SaveClientAreaBackground();
    }
    // Means something only after MarkCanvas: it reports that the probe pixel at (5, 5) has been
    // painted over since.
    bool CanvasRedrawn() const { return window->ClientAreaImage().pixelColor(5, 5) != QColor(1, 2, 3); }
    // A new comment at a canvas press point, accepted in its dialog.
    CComment* InsertCommentAt(int32_t x, int32_t y)
    {
        // The press point is written straight into the window, in canvas pixels, without a mouse
        // event. InsertComment then reads it as the place for the new box.
        window->lngMouseXOffset = x;
        window->lngMouseYOffset = y;
        objectDialogs.addEditComment.result = 1;
        // Numbered from the count before the insert, so the first comment is "Note 1" and the
        // second "Note 2".
        objectDialogs.addEditComment.title = QStringLiteral("Note %1").arg(document().lngCommentCount() + 1);
        window->InsertComment();
        // Back to cancel, so that a later command which opens this dialog adds nothing unless its
        // test asks for it.
        objectDialogs.addEditComment.result = 2;
        // Comments are indexed from 1, so the count is also the index of the last one. With no
        // comment at all the result is null, which callers assert against before they use it.
        return document().lngCommentCount() > 0 ? document().clsComment(document().lngCommentCount()) : nullptr;
    }

    testsupport::FakeObjectDialogs objectDialogs;
    testsupport::FakeManageDialogs manageDialogs;
    testsupport::FakeDocumentDialogs documentDialogs;
    testsupport::FakeBoxRenderer boxRenderer;
};

// Each command is called while boxes are being dragged and must leave no trace: no step, no
// redraw, no moved press point and no disabled window.
TEST_F(CommandTest, NoCommandRunsDuringAGesture)
{
    // The dialogs are set to accept, so a command that got past the guard would change the
    // document and show up in the counts. With a cancel it could slip through unnoticed.
    objectDialogs.addEditComment.result = 1;
    manageDialogs.For(enuManageDialog::Comments).result = 1;
    documentDialogs.addEditDatabaseSchema.result = 1;
    // The lambdas bring commands with different parameters under one type. Those that return a
    // bool check inside the lambda that it is false.
    const std::vector<std::pair<const char*, std::function<void()>>> commands = {
        {"InsertComment", [&] { window->InsertComment(); }},
        {"InsertTable", [&] { window->InsertTable(true); }},
        {"ManageComments", [&] { window->ManageComments(); }},
        {"Delete", [&] { window->Delete(false); }},
        {"Paste", [&] { EXPECT_FALSE(window->Paste()); }},
        {"SelectAllObjects", [&] { window->SelectAllObjects(); }},
        {"BringSelectedObjectsToFront", [&] { window->BringSelectedObjectsToFront(); }},
        {"LeftAlignSelectedObjects", [&] { window->LeftAlignSelectedObjects(); }},
        {"ArrangeSchemaObjects", [&] { EXPECT_FALSE(window->ArrangeSchemaObjects()); }},
        {"EditSchemaProperties", [&] { EXPECT_FALSE(window->EditSchemaProperties(false)); }},
        {"Properties", [&] { window->Properties(); }},
        {"Search", [&] { window->Search(); }},
    };
    for (const auto& [name, command] : commands) {
        // State, press point and mark are set again for each command, so one row's outcome cannot
        // hide or cause a failure in the next.
        window->lngMouseState = MouseStateDraggingBoxes;
        // 3 lies inside the 14 unit margin at the page edge. An insert that ran would push the
        // point to 14, so an unchanged 3 shows that not even this first step was taken.
        window->lngMouseXOffset = 3;
        MarkCanvas();
        command();
        EXPECT_EQ(window->lngUndoCount(), 0) << name;
        EXPECT_FALSE(CanvasRedrawn()) << name;
        EXPECT_EQ(window->lngMouseXOffset, 3) << name;
        EXPECT_TRUE(window->isEnabled()) << name;
    }
    // Checked once after the loop: the counters add up over all the commands, so a single opened
    // dialog would be seen here.
    EXPECT_EQ(objectDialogs.addEditComment.shown, 0);
    EXPECT_EQ(manageDialogs.For(enuManageDialog::Comments).shown, 0);
    EXPECT_EQ(documentDialogs.addEditDatabaseSchema.shown, 0);
    // The lock switches in any state and records nothing.
    window->ToggleFormatLock();
    EXPECT_TRUE(document().blnLockSchemaFormatting());
    EXPECT_EQ(window->lngUndoCount(), 0);
    window->lngMouseState = MouseStateIdle;
}

// The press point is divided by the zoom, held at least 14 diagram units inside the pages, used as
// the box's corner and stored again times the zoom. Level 0 is 100 %, -10 is 50 % and -19 is 5 %.
TEST_F(CommandTest, NewBoxesLandAtThePressPointHeldInsideThePages)
{
    struct Case {
        int32_t level;
        int32_t pressX;
        int32_t pressY;
        int32_t left;          // the comment's corner in diagram units
        int32_t top;
        int32_t storedX;       // the press point afterwards
        int32_t storedY;
    };
    // Second row: y 5 at 50 % is diagram 10, held to 14, and stored as 14 * 0.5 = 7. Last row: 0
    // is held to 14, and 14 * 0.05 = 0.7 is stored as 1.
    const std::vector<Case> cases = {
        {0, 5, 300, 14, 300, 14, 300},
        {-10, 300, 5, 600, 14, 300, 7},      // 14 diagram units, not 14 canvas pixels
        {-10, 300, 40, 600, 80, 300, 40},
        {-19, 0, 0, 14, 14, 1, 1},
    };
    for (const Case& test : cases) {
        int32_t level = test.level;
        window->Zoom(level);
        CComment* comment = InsertCommentAt(test.pressX, test.pressY);
        ASSERT_NE(comment, nullptr) << test.level;
        EXPECT_EQ(comment->lngLeft(), test.left) << test.level << " " << test.pressX << "," << test.pressY;
        EXPECT_EQ(comment->lngTop(), test.top) << test.level << " " << test.pressX << "," << test.pressY;
        EXPECT_EQ(window->lngMouseXOffset, test.storedX) << test.level;
        EXPECT_EQ(window->lngMouseYOffset, test.storedY) << test.level;
    }
    // Far right at 50 %: the diagram point 1200 is held to 960 - 14, stored zoomed again.
    int32_t level = -10;
    // 600 / 0.5 = 1200 is held to 946, and 946 * 0.5 = 473. The 40 down is diagram 80, which is
    // within the limits, so it comes back unchanged.
    window->Zoom(level);
    window->lngMouseXOffset = 600;
    window->lngMouseYOffset = 40;
    window->InsertComment();   // cancelled: the point is still held
    EXPECT_EQ(window->lngMouseXOffset, 473);
    EXPECT_EQ(window->lngMouseYOffset, 40);
}

// The first insert uses the fake's initial answer, which is no accept: the dialog is shown once,
// but the document, the undo stack and the canvas stay as they were.
TEST_F(CommandTest, AnInsertIsOneStepAndACancelledOneNone)
{
    MarkCanvas();
    window->InsertComment();
    EXPECT_EQ(window->lngUndoCount(), 0);
    EXPECT_FALSE(CanvasRedrawn());
    EXPECT_EQ(objectDialogs.addEditComment.shown, 1);

    InsertCommentAt(100, 100);
    EXPECT_EQ(document().lngCommentCount(), 1);
    EXPECT_EQ(window->lngUndoCount(), 1);
    EXPECT_TRUE(CanvasRedrawn());
    // The count is read through document() after the undo, not through a comment pointer taken
    // before it, which may no longer be valid.
    window->Undo();
    EXPECT_EQ(document().lngCommentCount(), 0);
}

// An accept records one step and redraws. After a cancel the redraw depends on the form: Comments
// and Rules still redraw, Tables and Triggers do not.
TEST_F(CommandTest, ManageCommandsRecordOnOKAndRedrawByTheirForm)
{
    struct Case {
        enuManageDialog kind;
        std::function<void()> command;
        int32_t result;
        bool step;
        bool redrawn;
    };
    const std::vector<Case> cases = {
        {enuManageDialog::Comments, [&] { window->ManageComments(); }, 2, false, true},
        {enuManageDialog::Comments, [&] { window->ManageComments(); }, 1, true, true},
        {enuManageDialog::Tables, [&] { window->ManageTables(); }, 2, false, false},
        {enuManageDialog::Tables, [&] { window->ManageTables(); }, 1, true, true},
        {enuManageDialog::Triggers, [&] { window->ManageTriggers(); }, 2, false, false},
        {enuManageDialog::Rules, [&] { window->ManageRules(); }, 2, false, true},
    };
    for (const Case& test : cases) {
        window->ClearUndo();
        window->ClearRedo();
        // One redo entry serves as a probe. A recorded step has to empty the redo stack, while a
        // cancelled dialog has to leave the entry there, which is why the expected redo count is
        // the reverse of the undo count.
        window->PushRedo(&document());
        manageDialogs.For(test.kind).result = test.result;
        manageDialogs.For(test.kind).dirty = test.result == 1;
        MarkCanvas();
        test.command();
        // Compares addresses: the dialog must work on the window's own document, not on a copy.
        EXPECT_EQ(manageDialogs.For(test.kind).seenDocument, &document());
        EXPECT_EQ(window->lngUndoCount(), test.step ? 1 : 0) << static_cast<int>(test.kind) << " " << test.result;
        EXPECT_EQ(window->lngRedoCount(), test.step ? 0 : 1) << static_cast<int>(test.kind) << " " << test.result;
        EXPECT_EQ(CanvasRedrawn(), test.redrawn) << static_cast<int>(test.kind) << " " << test.result;
    }
}

// With the new document flag an accept changes the document but records no step, since there is no
// earlier state worth returning to. Without it an accept is one step. The return value is true
// only for an accept.
TEST_F(CommandTest, DocumentPropertiesWithAndWithoutTheNewDocumentFlag)
{
    struct Case {
        bool newSchema;
        int32_t result;
        bool step;
    };
    for (const Case& test : std::vector<Case>{{false, 2, false}, {false, 1, true}, {true, 1, false}, {true, 2, false}}) {
        window->ClearUndo();
        documentDialogs.addEditDatabaseSchema.result = test.result;
        // The rename is scripted for the cancelled rows too, where the title must still come out
        // as "Before".
        documentDialogs.addEditDatabaseSchema.edit = [](udtDatabaseSchemaProperties& properties, CNamingConvention&) {
            properties.strName = QStringLiteral("Renamed");
        };
        document().setStrDatabaseSchemaName(QStringLiteral("Before"));
        // A title that fits neither outcome shows that it is set anew even after a cancel.
        window->setWindowTitle(QStringLiteral("stale"));
        EXPECT_EQ(window->EditSchemaProperties(test.newSchema), test.result == 1);
        EXPECT_EQ(window->lngUndoCount(), test.step ? 1 : 0) << test.newSchema << " " << test.result;
        EXPECT_EQ(window->windowTitle(), test.result == 1 ? QStringLiteral("Renamed") : QStringLiteral("Before"));
        EXPECT_EQ(documentDialogs.addEditDatabaseSchema.seenAdd.back(), test.newSchema);
    }
    // Accepted with a lower limit: the stacks are trimmed before the new step goes on.
    window->ClearUndo();
    // Six steps lie on the stack when the limit falls to 3. Trimming has to make room for the step
    // of this very change, so that 3 remain in all and not 4.
    for (int step = 0; step < 6; ++step)
        window->PushUndo(&document(), false);
    documentDialogs.addEditDatabaseSchema.result = 1;
    documentDialogs.addEditDatabaseSchema.edit = [](udtDatabaseSchemaProperties& properties, CNamingConvention&) {
        properties.lngUndoRedoLimit = 3;
    };
    EXPECT_TRUE(window->EditSchemaProperties(false));
    EXPECT_EQ(window->lngUndoCount(), 3);
    // The snapshot still carries the old limit of 20, so it was taken before the dialog's 3
    // reached the document.
    EXPECT_EQ(window->UndoSnapshot(1)->lngSchemaUndoRedoLimit(), 20);   // the state before the dialog
}

TEST_F(CommandTest, PropertiesEditsWhatLiesUnderTheLastPress)
{
    int32_t level = -10;
    window->Zoom(level);
    CComment* comment = InsertCommentAt(101, 40);   // diagram (202, 80)
    ASSERT_NE(comment, nullptr);
    // A box without width could not be hit, and the test would then open the wrong dialog for a
    // reason of its own.
    ASSERT_GT(comment->GetBoundingRectangle().right, comment->GetBoundingRectangle().left);
    window->ClearUndo();
    // Over the comment at 50 %: its editor opens; accepted, one step.
    objectDialogs.addEditComment.result = 1;
    objectDialogs.addEditComment.title = QStringLiteral("Edited");
    const int shownBefore = objectDialogs.addEditComment.shown;
    const udtRectangle box = comment->GetBoundingRectangle();
    // The middle in diagram units is the sum halved, and 50 % halves it again, hence the 4. A box
    // from 202 to 302 would give 504 / 4 = 126, which is diagram 252.
    window->lngMouseXOffset = (box.left + box.right) / 4;   // the middle, at 50 %
    window->lngMouseYOffset = (box.top + box.bottom) / 4;
    window->Properties();
    EXPECT_EQ(objectDialogs.addEditComment.shown, shownBefore + 1);
    EXPECT_EQ(window->lngUndoCount(), 1);
    EXPECT_EQ(documentDialogs.addEditDatabaseSchema.shown, 0);
    // Over empty canvas: the document's properties.
    window->lngMouseXOffset = 400;
    window->lngMouseYOffset = 400;
    documentDialogs.addEditDatabaseSchema.result = 1;
    window->Properties();
    EXPECT_EQ(documentDialogs.addEditDatabaseSchema.shown, 1);
    EXPECT_EQ(window->lngUndoCount(), 2);
}

// A delete that removes a box is one step. One that finds nothing leaves both the stack and the
// canvas alone, whichever way its flag is set.
TEST_F(CommandTest, DeleteRecordsAStepOnlyWhenSomethingWent)
{
    InsertCommentAt(100, 100);
    InsertCommentAt(300, 300);
    ASSERT_EQ(document().lngCommentCount(), 2);
    window->ClearUndo();
    // The last inserted comment is the selection.
    ASSERT_EQ(document().lngSelectedCommentCount(), 1);
    MarkCanvas();
    window->Delete(false);
    EXPECT_EQ(document().lngCommentCount(), 1);
    EXPECT_EQ(window->lngUndoCount(), 1);
    EXPECT_TRUE(CanvasRedrawn());
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());   // no question: Undo is the way back
    // Nothing selected and nothing hit: nothing deleted, no step, no redraw.
    document().DeselectAllObjects(true, false, false);
    MarkCanvas();
    window->Delete(true);
    EXPECT_EQ(window->lngUndoCount(), 1) << "last hit first";
    window->Delete(false);
    EXPECT_EQ(document().lngCommentCount(), 1);
    EXPECT_EQ(window->lngUndoCount(), 1);
    EXPECT_FALSE(CanvasRedrawn());
    // This undo returns to two comments only because the empty deletes put no step on top of the
    // real one.
    window->Undo();
    EXPECT_EQ(document().lngCommentCount(), 2);
}

// Under the lock the commands that move boxes or lines record nothing, though some still redraw.
// The stacking order is not covered by the lock, so bringing to front and sending to back record a
// step even though the test selects no box.
TEST_F(CommandTest, FormatCommandsUnderTheLock)
{
    struct Case {
        const char* name;
        std::function<void()> command;
        bool step;
        bool redrawn;
    };
    const std::vector<Case> cases = {
        {"left align", [&] { window->LeftAlignSelectedObjects(); }, false, true},
        {"space equal", [&] { window->SpaceSelectedObjects_HorizontalMakeEqual(); }, false, true},
        {"straighten selected tables", [&] { window->StraightenSelectedTableForeignKeyLines(); }, false, false},
        {"reset all", [&] { window->ResetAllForeignKeyEndPoints(); }, false, true},
        {"bring to front", [&] { window->BringSelectedObjectsToFront(); }, true, true},
        {"send to back", [&] { window->SendSelectedObjectsToBack(); }, true, true},
        {"arrange", [&] { EXPECT_FALSE(window->ArrangeSchemaObjects()); }, false, false},
    };
    // Toggles from the document's initial unlocked state. The assertion after it stops the test if
    // the lock is not on, because the table means nothing without it.
    window->ToggleFormatLock();
    ASSERT_TRUE(document().blnLockSchemaFormatting());
    for (const Case& test : cases) {
        window->ClearUndo();
        MarkCanvas();
        test.command();
        EXPECT_EQ(window->lngUndoCount(), test.step ? 1 : 0) << test.name;
        EXPECT_EQ(CanvasRedrawn(), test.redrawn) << test.name;
    }
}

TEST_F(CommandTest, SelectionCommandsRedrawAndRecordNothing)
{
    InsertCommentAt(100, 100);
    InsertCommentAt(300, 300);
    window->ClearUndo();
    const std::vector<std::pair<const char*, std::function<void()>>> commands = {
        {"SelectAllObjects", [&] { window->SelectAllObjects(); }},
        {"InvertSelection", [&] { window->InvertSelection(); }},
        {"SelectAllComments", [&] { window->SelectAllComments(); }},
        {"DeselectAllObjects", [&] { window->DeselectAllObjects(true, true); }},
        {"CopySQL", [&] { window->CopySQL(); }},
    };
    // Paired with the commands by index, and each row starts from the selection the previous one
    // left: all 2, inverted to 0, all comments 2, deselected 0, and CopySQL keeps the 0. The order
    // of the commands must not change.
    const std::vector<int32_t> selected = {2, 0, 2, 0, 0};
    for (size_t index = 0; index < commands.size(); ++index) {
        MarkCanvas();
        commands[index].second();
        EXPECT_EQ(document().lngSelectedCommentCount(), selected[index]) << commands[index].first;
        EXPECT_TRUE(CanvasRedrawn()) << commands[index].first;
        EXPECT_EQ(window->lngUndoCount(), 0) << commands[index].first;
    }
    // Copy leaves the canvas alone and runs the elapsed-time panel.
    mainWindow.Clear();
    MarkCanvas();
    window->Copy();
    EXPECT_FALSE(CanvasRedrawn());
    EXPECT_EQ(mainWindow.timerStarts, 1);
    EXPECT_EQ(mainWindow.timerStops, 1);
}

} // namespace CommandTests_
