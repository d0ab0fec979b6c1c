// The undo and redo stacks and the undoable command frame on a real window.

#include "WindowTestFixture.h"

#include <QPainter>

namespace UndoFrameTests_ {

using windowtest::WindowTest;

// A recorded step holds the document as it was before the command ran, so the newest undo snapshot
// is one name behind the document. After RecordSteps(3) from "New Database Schema" the document is
// "step 3" and the stack, newest first, reads "step 2", "step 1", "New Database Schema". The
// expected lists below all rest on this offset.
class UndoTest : public WindowTest {
protected:
    // Records n steps, each named "step k" (k from 1), through the frame.
    void RecordSteps(int32_t count)
    {
        // Numbering starts again at 1 on each call, so a second RecordSteps(1) names the document
        // "step 1" whatever it was called before.
        for (int32_t step = 1; step <= count; ++step) {
            window->RunCommand("Rename", udtCommandFrame{}, [this, step] {
                document().setStrDatabaseSchemaName(QStringLiteral("step %1").arg(step));
                return true;
            });
        }
    }
    QStringList UndoNames() const
    {
        QStringList names;
        // Positions are 1-based from the newest step; lngUndoCount() is the position of the
        // oldest.
        for (int32_t position = 1; position <= window->lngUndoCount(); ++position)
            names.append(window->UndoSnapshot(position)->strDatabaseSchemaName());
        return names;
    }
    // A marker pixel on the canvas that a full redraw wipes out.
    void MarkCanvas()
    {
        {
            QPainter painter(&window->ClientAreaImage());
            painter.fillRect(QRect(5, 5, 1, 1), QColor(1, 2, 3));
        }
        // The inner block has ended the painter by now, so the background is saved from an image
        // no longer being painted on.
        window->SaveClientAreaBackground();
    }
    // The test is an exact colour match, so it holds only while a redraw paints something other
    // than (1, 2, 3) at that pixel.
    bool CanvasRedrawn() const { return window->ClientAreaImage().pixelColor(5, 5) != QColor(1, 2, 3); }
};

TEST_F(UndoTest, PushesKeepTheNewestStepsWithinTheLimit)
{
    struct Case {
        int32_t limit;
        int32_t pushes;
        QStringList expected;   // newest first
    };
    // Three pushes offer the start name, "step 1" and "step 2" in that order. Limit 0 keeps none
    // of them, limit 1 only the last, and limit 20 has room for all three.
    const std::vector<Case> cases = {
        {0, 3, {}},
        {1, 3, {QStringLiteral("step 2")}},
        {20, 3, {QStringLiteral("step 2"), QStringLiteral("step 1"), QStringLiteral("New Database Schema")}},
    };
    for (const Case& test : cases) {
        // Stack and name are both reset, as the steps and the "step 3" of the previous case would
        // otherwise show up in this one's list.
        window->ClearUndo();
        document().setStrDatabaseSchemaName(QStringLiteral("New Database Schema"));
        document().setLngSchemaUndoRedoLimit(test.limit);
        RecordSteps(test.pushes);
        EXPECT_EQ(UndoNames(), test.expected) << "limit " << test.limit;
        // The pair the main window last received is undo available, then redo available. With
        // limit 0 even three commands must leave undo reported as unavailable.
        EXPECT_EQ(mainWindow.undoRedoCalls.back(), (std::vector<bool>{!test.expected.isEmpty(), false}));
    }
    // 21 changes at the limit 20: 20 undos, the first change is gone.
    window->ClearUndo();
    document().setLngSchemaUndoRedoLimit(20);
    RecordSteps(21);
    ASSERT_EQ(window->lngUndoCount(), 20);
    // The name was not reset here, so the 21 snapshots are the "step 3" left by the last case,
    // then "step 1" to "step 20". Dropping the oldest puts "step 1" at position 20.
    EXPECT_EQ(window->UndoSnapshot(20)->strDatabaseSchemaName(), QStringLiteral("step 1"));
}

TEST_F(UndoTest, LoweringTheLimitKeepsTheNewestAndAPushReplacesOnlyTheOldest)
{
    document().setLngSchemaUndoRedoLimit(20);
    RecordSteps(8);
    document().setLngSchemaUndoRedoLimit(5);
    // Not yet trimmed: a push keeps the count and drops the oldest.
    RecordSteps(1);
    EXPECT_EQ(window->lngUndoCount(), 8);
    // The eight steps left the document at "step 8", and the ninth command recorded that before
    // renaming it. The start name fell off the other end, so the stack now runs from "step 8" down
    // to "step 1".
    EXPECT_EQ(window->UndoSnapshot(1)->strDatabaseSchemaName(), QStringLiteral("step 8"));
    window->SyncronizeUndoRedoLimits();
    EXPECT_EQ(UndoNames(), (QStringList{QStringLiteral("step 8"), QStringLiteral("step 7"), QStringLiteral("step 6"),
                                        QStringLiteral("step 5"), QStringLiteral("step 4")}));
    document().setLngSchemaUndoRedoLimit(0);
    window->SyncronizeUndoRedoLimits();
    EXPECT_EQ(window->lngUndoCount(), 0);
    EXPECT_EQ(window->lngRedoCount(), 0);
}

TEST_F(UndoTest, SnapshotsAreCopiesWithoutWindow)
{
    RecordSteps(1);
    CDatabaseSchema* snapshot = window->UndoSnapshot(1);
    ASSERT_NE(snapshot, nullptr);
    // A snapshot is marked as a copy and has no target window, unlike the live document, which
    // must point to its window again after an undo or redo.
    EXPECT_TRUE(snapshot->blnCopy());
    EXPECT_EQ(snapshot->frmTarget(), nullptr);
}

TEST_F(UndoTest, UndoAndRedoMoveOneStepAndMarkTheDocumentChanged)
{
    document().setLngSchemaUndoRedoLimit(20);
    document().setStrDatabaseSchemaName(QStringLiteral("saved"));
    document().setBlnDirty(false);
    // The undo stack now holds "step 1" above "saved", with the document at "step 2". Each undo
    // takes the top name and puts the current one on the redo stack.
    RecordSteps(2);
    window->Undo();
    EXPECT_EQ(document().strDatabaseSchemaName(), QStringLiteral("step 1"));
    EXPECT_EQ(window->lngUndoCount(), 1);
    EXPECT_EQ(window->lngRedoCount(), 1);
    window->Undo();
    EXPECT_EQ(document().strDatabaseSchemaName(), QStringLiteral("saved"));
    // Back at the state last saved, and still changed.
    EXPECT_TRUE(document().blnDirty());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("saved"));
    // Redo held "step 1" above "step 2". Taking one puts "saved" back on the undo stack, which
    // leaves one step on either side.
    window->Redo();
    EXPECT_EQ(document().strDatabaseSchemaName(), QStringLiteral("step 1"));
    EXPECT_EQ(window->lngUndoCount(), 1);
    EXPECT_EQ(window->lngRedoCount(), 1);   // the remaining redo step stays
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(document().frmTarget(), window.get());
    // A new recorded step empties the redo stack.
    RecordSteps(1);
    EXPECT_EQ(window->lngRedoCount(), 0);
}

TEST_F(UndoTest, UndoWithEmptyStackOrDuringAGestureChangesNothing)
{
    document().setStrDatabaseSchemaName(QStringLiteral("kept"));
    window->Undo();
    window->Redo();
    EXPECT_EQ(document().strDatabaseSchemaName(), QStringLiteral("kept"));
    EXPECT_TRUE(window->isEnabled());

    // With a step on the stack, it can only be the mouse state that holds back the next undo.
    RecordSteps(1);
    window->lngMouseState = MouseStateDraggingBoxes;
    window->Undo();
    EXPECT_EQ(document().strDatabaseSchemaName(), QStringLiteral("step 1"));
    EXPECT_EQ(window->lngUndoCount(), 1);
    window->lngMouseState = MouseStateIdle;
}

TEST_F(UndoTest, EveryFormOfTheFrameAgainstTrueAndFalse)
{
    // One row of the table: the frame, what the operation answers, and what must be seen
    // afterwards. The operation renames the document even when it answers false, so a refused
    // command keeps the new name unless the frame restores it.
    struct Case {
        const char* name;
        udtCommandFrame frame;
        bool answer;
        int32_t pushes;
        bool redoEmptied;
        bool redrawn;
        bool restored;   // the name is back after the operation's change
    };
    // The first member chooses when to redraw; the second, set in two frames below, turns on the
    // timed form.
    const udtCommandFrame always{enuFrameRedraw::Always};
    const udtCommandFrame onChange{enuFrameRedraw::OnChange};
    const udtCommandFrame none{enuFrameRedraw::None};
    const udtCommandFrame recordFirst{enuFrameRedraw::RecordFirst};
    udtCommandFrame restore{enuFrameRedraw::OnChange};
    restore.restoreOnRefusal = true;
    udtCommandFrame restoreAlways{enuFrameRedraw::Always, true};
    restoreAlways.restoreOnRefusal = true;
    udtCommandFrame withoutCopy{enuFrameRedraw::Always};
    withoutCopy.withoutCopy = true;
    const udtCommandFrame timed{enuFrameRedraw::OnChange, true};
    // An answer of false normally records nothing and keeps the redo stack. The exception is
    // RecordFirst, which has pushed its step and emptied redo before the answer is known. A frame
    // without copy leaves both stacks alone even on true, yet still redraws.
    const std::vector<Case> cases = {
        {"always true", always, true, 1, true, true, false},
        {"always false", always, false, 0, false, true, false},
        {"on change true", onChange, true, 1, true, true, false},
        {"on change false", onChange, false, 0, false, false, false},
        {"no redraw true", none, true, 1, true, false, false},
        {"no redraw false", none, false, 0, false, false, false},
        {"record first true", recordFirst, true, 1, true, true, false},
        {"record first false", recordFirst, false, 1, true, true, false},
        {"restore true", restore, true, 1, true, true, false},
        {"restore false", restore, false, 0, false, false, true},
        {"restore timed always true", restoreAlways, true, 1, true, true, false},
        {"restore timed always false", restoreAlways, false, 0, false, true, true},
        {"without copy true", withoutCopy, true, 0, false, true, false},
        {"timed true", timed, true, 1, true, true, false},
        {"timed false", timed, false, 0, false, false, false},
    };
    document().setLngSchemaUndoRedoLimit(20);
    for (const Case& test : cases) {
        window->ClearUndo();
        window->ClearRedo();
        document().setStrDatabaseSchemaName(QStringLiteral("before"));
        // One redo step is put in place so that emptying the stack shows as 0 against 1.
        window->PushRedo(&document());
        // Counters and marker are set last, so that only the command itself can change them.
        mainWindow.Clear();
        MarkCanvas();
        const bool answer = window->RunCommand("Test", test.frame, [&] {
            document().setStrDatabaseSchemaName(QStringLiteral("after"));
            return test.answer;
        });
        EXPECT_EQ(answer, test.answer) << test.name;
        EXPECT_EQ(window->lngUndoCount(), test.pushes) << test.name;
        EXPECT_EQ(window->lngRedoCount(), test.redoEmptied ? 0 : 1) << test.name;
        EXPECT_EQ(CanvasRedrawn(), test.redrawn) << test.name;
        EXPECT_EQ(document().strDatabaseSchemaName(),
                  test.restored ? QStringLiteral("before") : QStringLiteral("after"))
            << test.name;
        // The answer comes after the rename, yet the recorded name must be the earlier one, so the
        // copy has to be taken before the operation runs.
        if (test.pushes == 1) {
            EXPECT_EQ(window->UndoSnapshot(1)->strDatabaseSchemaName(), QStringLiteral("before")) << test.name;
        }
        const int32_t timerCalls = test.frame.timed ? 1 : 0;
        EXPECT_EQ(mainWindow.timerStarts, timerCalls) << test.name;
        EXPECT_EQ(mainWindow.timerStops, timerCalls) << test.name;
        EXPECT_TRUE(window->isEnabled()) << test.name;
    }
}

TEST_F(UndoTest, GuardedFormsWaitForTheGestureUnguardedRuns)
{
    window->lngMouseState = MouseStateDraggingBoxes;
    int32_t runs = 0;
    const auto operation = [&] {
        ++runs;
        return true;
    };
    // During a drag the guarded form returns false without calling the operation at all, which the
    // run counter tells apart from an operation that answered false.
    EXPECT_FALSE(window->RunCommand("Guarded", udtCommandFrame{}, operation));
    EXPECT_EQ(runs, 0);
    udtCommandFrame unguarded;
    unguarded.unguarded = true;
    EXPECT_TRUE(window->RunCommand("Unguarded", unguarded, operation));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(window->lngUndoCount(), 1);
    window->lngMouseState = MouseStateIdle;
}

TEST_F(UndoTest, AFailingOperationIsLoggedAndLeavesTheStacksAndCursor)
{
    mainWindow.Clear();
    udtCommandFrame timed;
    timed.timed = true;
    // The exception must not leave RunCommand; it comes back as false. The lambda only throws, so
    // without the written return type it would be deduced as void.
    EXPECT_FALSE(window->RunCommand("Failing", timed, []() -> bool { throw std::runtime_error("broken"); }));
    EXPECT_EQ(window->lngUndoCount(), 0);
    // The timer has to be stopped on the failing path too, just as the window has to be enabled
    // again.
    EXPECT_EQ(mainWindow.timerStops, 1);
    EXPECT_TRUE(window->isEnabled());
}

} // namespace UndoFrameTests_
