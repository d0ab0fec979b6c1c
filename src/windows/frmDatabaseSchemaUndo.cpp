// The undo and redo snapshot stacks and the undoable command frame.

#include "frmDatabaseSchema.h"

#include "CDatabaseSchema.h"
#include "IMainWindowServices.h"
#include "IUserInterface.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>

#include <utility>

namespace {

// Makes room for the newest step of a stack held to the limit; false when
// the limit keeps no step.
bool MakeRoomForSnapshot(std::vector<std::unique_ptr<CDatabaseSchema>>& stack, int32_t limit)
{
    // The size is brought to a signed count so that it compares correctly with a limit of zero or
    // less. With an empty stack and a limit of 0, neither 0 < 0 nor 0 > 0 holds, so the function
    // returns false and the stack stays as it was.
    const auto count = static_cast<int32_t>(stack.size());
    if (count < limit) {
        // Index 0 is the newest step and the back is the oldest. The slot goes in as null, and the
        // caller must fill it through front() straight afterwards.
        stack.insert(stack.begin(), nullptr);
    } else if (count > 0) {
        // Full (or over a lowered limit not yet trimmed): the oldest goes.
        stack.back()->Clear(false);
        stack.pop_back();
        stack.insert(stack.begin(), nullptr);
    } else {
        return false;
    }
    return true;
}

// Pushes a copy of the source as the newest step of a stack held to the limit.
bool PushSnapshot(std::vector<std::unique_ptr<CDatabaseSchema>>& stack, CDatabaseSchema& source, int32_t limit)
{
    // Room is made before the copy, so a push that the limit refuses never pays for copying a
    // whole schema.
    if (!MakeRoomForSnapshot(stack, limit))
        return false;
    auto copy = std::make_unique<CDatabaseSchema>();
    copy->CopyDatabaseSchema(source);
    stack.front() = std::move(copy);
    return true;
}

// Takes the newest step off the stack and hands its ownership to the caller; an empty stack gives
// null, which callers must test for.
std::unique_ptr<CDatabaseSchema> PopSnapshot(std::vector<std::unique_ptr<CDatabaseSchema>>& stack)
{
    if (stack.empty())
        return nullptr;
    std::unique_ptr<CDatabaseSchema> snapshot = std::move(stack.front());
    // The pointer has been moved out by now, so erasing the slot destroys nothing and only shifts
    // the older steps one place forward.
    stack.erase(stack.begin());
    return snapshot;
}

// Clears each stored schema before its pointer is dropped. Null slots are passed over, so a stack
// with an unfilled slot can be emptied too.
void EmptyStack(std::vector<std::unique_ptr<CDatabaseSchema>>& stack)
{
    for (auto& snapshot : stack) {
        if (snapshot)
            snapshot->Clear(false);
    }
    stack.clear();
}

// Shortens a stack from the back, so the oldest steps go first. Five steps under a limit of 3 lose
// indexes 4 and 3, and the three newest stay in order.
void TrimStack(std::vector<std::unique_ptr<CDatabaseSchema>>& stack, int32_t limit)
{
    // A negative limit cast straight to size_t would become a huge number and nothing would be
    // trimmed; here it counts as 0 and empties the stack.
    const size_t keep = limit > 0 ? static_cast<size_t>(limit) : 0;
    while (stack.size() > keep) {
        if (stack.back())
            stack.back()->Clear(false);
        stack.pop_back();
    }
}

} // namespace

// Records a copy of the source, which stays with the caller. A null source records nothing, yet
// the redo stack is still cleared on request and the commands are still refreshed.
void frmDatabaseSchema::PushUndo(CDatabaseSchema* source, bool clearRedo)
{
    try {
        if (source && m_dbsDatabaseSchema)
            PushSnapshot(dbsUndoStack, *source, m_dbsDatabaseSchema->lngSchemaUndoRedoLimit());
        // Redo steps follow from the state that was just left, so a new edit drops them. Redo
        // itself passes false here, or the steps still ahead of it would be lost.
        if (clearRedo)
            ClearRedo();
        ConfigureUndoRedoFunctionality();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::PushUndo"));
    }
}

// Takes over a schema the caller has already copied. If no room can be made for it, it is cleared
// here and destroyed on return, so the caller must not use it again in either case.
void frmDatabaseSchema::PushUndo(std::unique_ptr<CDatabaseSchema> copy, bool clearRedo)
{
    try {
        // The copy is the step itself: copying it again would give the same.
        if (copy && m_dbsDatabaseSchema && MakeRoomForSnapshot(dbsUndoStack, m_dbsDatabaseSchema->lngSchemaUndoRedoLimit()))
            dbsUndoStack.front() = std::move(copy);
        else if (copy)
            copy->Clear(false);
        if (clearRedo)
            ClearRedo();
        ConfigureUndoRedoFunctionality();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::PushUndo"));
    }
}

// Saves the present for Redo. Unlike PushUndo it never touches the opposite stack, since Undo
// calls it while older undo steps must survive.
void frmDatabaseSchema::PushRedo(CDatabaseSchema* source)
{
    try {
        if (source && m_dbsDatabaseSchema)
            PushSnapshot(dbsRedoStack, *source, m_dbsDatabaseSchema->lngSchemaUndoRedoLimit());
        ConfigureUndoRedoFunctionality();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::PushRedo"));
    }
}

// The commands are refreshed right after the pop, so taking the last step turns Undo off. The
// caller owns the result; null means an empty stack or a reported failure.
std::unique_ptr<CDatabaseSchema> frmDatabaseSchema::PopUndo()
{
    try {
        std::unique_ptr<CDatabaseSchema> snapshot = PopSnapshot(dbsUndoStack);
        ConfigureUndoRedoFunctionality();
        return snapshot;
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::PopUndo"));
        return nullptr;
    }
}

std::unique_ptr<CDatabaseSchema> frmDatabaseSchema::PopRedo()
{
    try {
        std::unique_ptr<CDatabaseSchema> snapshot = PopSnapshot(dbsRedoStack);
        ConfigureUndoRedoFunctionality();
        return snapshot;
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::PopRedo"));
        return nullptr;
    }
}

// Empties the stack without refreshing the commands; a caller that needs them right must call
// ConfigureUndoRedoFunctionality afterwards, as PushUndo does after ClearRedo.
void frmDatabaseSchema::ClearUndo()
{
    try {
        EmptyStack(dbsUndoStack);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::ClearUndo"));
    }
}

void frmDatabaseSchema::ClearRedo()
{
    try {
        EmptyStack(dbsRedoStack);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::ClearRedo"));
    }
}

// Applies the document's current limit to both stacks, dropping the oldest steps beyond it. It
// must run whenever that limit may have changed, because a push replaces one step but never
// shortens a stack.
void frmDatabaseSchema::SyncronizeUndoRedoLimits()
{
    try {
        if (!m_dbsDatabaseSchema)
            RaiseObjectNotSet();
        const int32_t limit = m_dbsDatabaseSchema->lngSchemaUndoRedoLimit();
        TrimStack(dbsUndoStack, limit);
        TrimStack(dbsRedoStack, limit);
        ConfigureUndoRedoFunctionality();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::SyncronizeUndoRedoLimits"));
    }
}

void frmDatabaseSchema::ConfigureUndoRedoFunctionality()
{
    try {
        MainWindowServices().ConfigureUndoRedoFunctionality(lngUndoCount() > 0, lngRedoCount() > 0);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::ConfigureUndoRedoFunctionality"));
    }
}

// Positions count from 1, the newest step, so position 1 reads index 0. The stack keeps ownership:
// the pointer is good only until that step is popped, trimmed or cleared.
CDatabaseSchema* frmDatabaseSchema::UndoSnapshot(int32_t position) const
{
    if (position < 1 || position > lngUndoCount())
        return nullptr;
    return dbsUndoStack[static_cast<size_t>(position - 1)].get();
}

CDatabaseSchema* frmDatabaseSchema::RedoSnapshot(int32_t position) const
{
    if (position < 1 || position > lngRedoCount())
        return nullptr;
    return dbsRedoStack[static_cast<size_t>(position - 1)].get();
}

namespace {

// Undo and Redo: one step from one stack to the present, the present onto the other.
void StepThroughHistory(frmDatabaseSchema& window, bool undo)
{
    const QString procedure = undo ? QStringLiteral("frmDatabaseSchema::Undo") : QStringLiteral("frmDatabaseSchema::Redo");
    if (window.lngMouseState != MouseStateIdle)
        return;
    // Declared outside the try block so that the catch block can still clear a step that was
    // popped but not fully restored.
    std::unique_ptr<CDatabaseSchema> snapshot;
    bool timerStarted = false;
    try {
        SetBusyCursor(&window, true);
        window.CancelMouseEvents();
        snapshot = undo ? window.PopUndo() : window.PopRedo();
        CDatabaseSchema* document = window.dbsDatabaseSchema();
        // The present goes onto the opposite stack before it is overwritten below; the other order
        // would save the restored state and lose the present one.
        if (snapshot && document) {
            if (undo)
                window.PushRedo(document);
            else
                window.PushUndo(document, false);
            // From here until the flag is reset, a failure makes the catch block stop the
            // displayed timer.
            timerStarted = true;
            document->RestoreDatabaseSchema(snapshot.get(), true, true, true, true);
            // The limit is read from the document that was just restored, so both stacks are held
            // to the value it reports now.
            window.SyncronizeUndoRedoLimits();
            window.ConfigureZoomFunctionality();
            snapshot.reset();
            window.SetFormCaption();
            window.HandleFormResize();
            document->setBlnDirty(true);
            window.LoadSchemaExplorer(true);
            SetProgress(100);
            SetStatus(QStringLiteral("Schema Restored"));
            MainWindowServices().StopDisplayedTimer();
            timerStarted = false;
            SetProgress(100, true);
        }
        SetBusyCursor(&window, false);
    } catch (...) {
        ReportFailure(procedure);
        if (snapshot)
            snapshot->Clear(false);
        if (timerStarted)
            MainWindowServices().StopDisplayedTimer();
        SetBusyCursor(&window, false);
    }
}

} // namespace

void frmDatabaseSchema::Undo()
{
    StepThroughHistory(*this, true);
}

void frmDatabaseSchema::Redo()
{
    StepThroughHistory(*this, false);
}

// Runs one editing command inside a common frame: idle check, busy cursor, optional timer, undo
// step and redraw. It returns the operation's own result, or false when the mouse is busy or an
// exception was reported.
bool frmDatabaseSchema::RunCommand(const char* procedure, const udtCommandFrame& frame,
                                   const std::function<bool()>& operation)
{
    if (!frame.unguarded && lngMouseState != MouseStateIdle)
        return false;
    std::unique_ptr<CDatabaseSchema> copy;
    bool timerStarted = false;
    bool result = false;
    try {
        SetBusyCursor(this, true);
        if (frame.timed) {
            MainWindowServices().StartDisplayedTimer();
            timerStarted = true;
        }
        if (frame.cancelMouseEvents)
            CancelMouseEvents();
        if (!m_dbsDatabaseSchema)
            RaiseObjectNotSet();
        if (frame.redraw == enuFrameRedraw::RecordFirst) {
            // This mode records the step before the operation runs, so the step stays and the redo
            // stack is cleared even when the operation returns false.
            PushUndo(m_dbsDatabaseSchema.get(), true);
            result = operation();
            DrawDatabaseSchema(false, false);
        } else {
            if (!frame.withoutCopy) {
                copy = std::make_unique<CDatabaseSchema>();
                copy->CopyDatabaseSchema(*m_dbsDatabaseSchema);
            }
            {
                // The copy is lent to the operation through m_dbsCommandCopy. The guard puts the
                // former pointer back even on an exception, so nested commands each see their own
                // copy and no dangling pointer remains. With withoutCopy set, the operation sees
                // null.
                CDatabaseSchema* const outer = std::exchange(m_dbsCommandCopy, copy.get());
                const auto lent = qScopeGuard([this, outer] { m_dbsCommandCopy = outer; });
                result = operation();
            }
            // The copy taken before the operation becomes the undo step.
            const bool copied = copy != nullptr;
            // The move leaves copy null, which the steps below rely on: a copy that is still held
            // means the operation returned false, and restoreOnRefusal then puts the old state
            // back from it. The copied flag remembers that one was taken.
            if (result && copy)
                PushUndo(std::move(copy), true);
            if (frame.restoreOnRefusal && copy)
                m_dbsDatabaseSchema->RestoreDatabaseSchema(copy.get(), true, true, true, false);
            else if (frame.restoreOnRefusal && copied)
                UserInterface().ProcessEvents();
            // OnChange redraws only after a true result, while Always also redraws after a
            // refusal, when a restore may just have taken place.
            if (frame.redraw == enuFrameRedraw::Always || (result && frame.redraw == enuFrameRedraw::OnChange))
                DrawDatabaseSchema(false, false);
            if (copy) {
                copy->Clear(false);
                copy.reset();
            }
        }
        if (timerStarted) {
            MainWindowServices().StopDisplayedTimer();
            timerStarted = false;
        }
        SetBusyCursor(this, false);
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::") + QString::fromLatin1(procedure));
        if (copy)
            copy->Clear(false);
        if (timerStarted)
            MainWindowServices().StopDisplayedTimer();
        SetBusyCursor(this, false);
        return false;
    }
}
