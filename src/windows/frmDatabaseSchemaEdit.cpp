// The clipboard, delete and selection commands.

#include "frmDatabaseSchema.h"

#include "CDatabaseSchema.h"

namespace {

// Sets the three choices in which the edit commands differ. The other fields keep their defaults,
// and a command that needs more, such as Cut with restoreOnRefusal, sets it on the returned frame.
udtCommandFrame EditFrame(enuFrameRedraw redraw, bool timed, bool cancelMouseEvents)
{
    udtCommandFrame frame;
    frame.redraw = redraw;
    frame.timed = timed;
    frame.cancelMouseEvents = cancelMouseEvents;
    return frame;
}

} // namespace

// The document's own answer is handed back by the lambda, so the OnChange redraw goes by whether
// something was deleted.
void frmDatabaseSchema::Delete(bool lastHitFirst)
{
    // No canvas deletion asks first: one Undo is the way back.
    RunCommand("Delete", EditFrame(enuFrameRedraw::OnChange, false, false),
               [&] { return m_dbsDatabaseSchema->Delete(lastHitFirst, false); });
}

void frmDatabaseSchema::Cut()
{
    // Put back when nothing was deleted; the canvas is redrawn either way.
    udtCommandFrame frame = EditFrame(enuFrameRedraw::Always, true, true);
    frame.restoreOnRefusal = true;
    RunCommand("Cut", frame, [&] { return m_dbsDatabaseSchema->Cut(); });
}

void frmDatabaseSchema::Copy()
{
    udtCommandFrame frame = EditFrame(enuFrameRedraw::None, true, true);
    // Copying leaves the document as it is, so the frame is told to work without a copy of it, and
    // the lambda returns false for no change.
    frame.withoutCopy = true;
    RunCommand("Copy", frame, [&] {
        m_dbsDatabaseSchema->Copy();
        return false;
    });
}

void frmDatabaseSchema::CopySQL()
{
    udtCommandFrame frame = EditFrame(enuFrameRedraw::Always, false, true);
    // As in Copy, the document is only read; here the canvas is redrawn all the same.
    frame.withoutCopy = true;
    RunCommand("CopySQL", frame, [&] {
        m_dbsDatabaseSchema->CopySQL();
        return false;
    });
}

void frmDatabaseSchema::CopyInsertStatement()
{
    udtCommandFrame frame = EditFrame(enuFrameRedraw::Always, false, true);
    frame.withoutCopy = true;
    RunCommand("CopyInsertStatement", frame, [&] {
        m_dbsDatabaseSchema->CopyInsertStatement(0);
        return false;
    });
}

bool frmDatabaseSchema::Paste()
{
    // The one command here whose result goes back to the caller.
    return RunCommand("Paste", EditFrame(enuFrameRedraw::OnChange, true, false),
                      [&] { return m_dbsDatabaseSchema->Paste(); });
}

namespace {

// The selection commands return false from their lambdas because they make no document change. The
// redraw therefore has to be Always: it cannot depend on a reported change, yet the new selection
// must show.
udtCommandFrame SelectionFrame()
{
    udtCommandFrame frame;
    frame.redraw = enuFrameRedraw::Always;
    frame.withoutCopy = true;
    return frame;
}

} // namespace

void frmDatabaseSchema::SelectAllObjects()
{
    RunCommand("SelectAllObjects", SelectionFrame(), [&] {
        m_dbsDatabaseSchema->SelectAllObjects();
        return false;
    });
}

void frmDatabaseSchema::SelectAllComments()
{
    RunCommand("SelectAllComments", SelectionFrame(), [&] {
        m_dbsDatabaseSchema->SelectAllComments(true, true);
        return false;
    });
}

void frmDatabaseSchema::SelectAllTables()
{
    RunCommand("SelectAllTables", SelectionFrame(), [&] {
        m_dbsDatabaseSchema->SelectAllTables(true, true);
        return false;
    });
}

void frmDatabaseSchema::SelectAllViews()
{
    RunCommand("SelectAllViews", SelectionFrame(), [&] {
        m_dbsDatabaseSchema->SelectAllViews(true, true);
        return false;
    });
}

// Both flags go unchanged to the document; the lambda still reports no change.
void frmDatabaseSchema::DeselectAllObjects(bool clearLastHits, bool configureMenus)
{
    RunCommand("DeselectAllObjects", SelectionFrame(), [&] {
        m_dbsDatabaseSchema->DeselectAllObjects(clearLastHits, configureMenus, false);
        return false;
    });
}

void frmDatabaseSchema::InvertSelection()
{
    RunCommand("InvertSelection", SelectionFrame(), [&] {
        m_dbsDatabaseSchema->InvertSelection(true);
        return false;
    });
}
