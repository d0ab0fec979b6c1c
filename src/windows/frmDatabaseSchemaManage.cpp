// The manage commands: one bulk dialog over the document, one undo step.

#include "frmDatabaseSchema.h"

#include "CDatabaseSchema.h"

namespace {

// Builds the settings with which each manage command is run. Mouse events are cancelled for all of
// them, so that no canvas gesture stays under way while a dialog works on the document. The
// commands differ only in whether the diagram is redrawn every time or just on a change.
udtCommandFrame ManageFrame(bool alwaysRedraw)
{
    udtCommandFrame frame;
    frame.redraw = alwaysRedraw ? enuFrameRedraw::Always : enuFrameRedraw::OnChange;
    frame.cancelMouseEvents = true;
    return frame;
}

} // namespace

void frmDatabaseSchema::ManageForeignKeys()
{
    // The document's method is wrapped in a lambda, so it runs when RunCommand calls it, inside
    // the frame, and its result goes back to RunCommand.
    RunCommand("ManageForeignKeys", ManageFrame(true), [&] { return m_dbsDatabaseSchema->ManageForeignKeys(); });
}

// Tables, triggers and views are the three commands that redraw only on a change; the others here
// ask for a redraw every time.
void frmDatabaseSchema::ManageTables()
{
    RunCommand("ManageTables", ManageFrame(false), [&] { return m_dbsDatabaseSchema->ManageTables(); });
}

void frmDatabaseSchema::ManageTriggers()
{
    RunCommand("ManageTriggers", ManageFrame(false), [&] { return m_dbsDatabaseSchema->ManageTriggers(); });
}

void frmDatabaseSchema::ManageViews()
{
    RunCommand("ManageViews", ManageFrame(false), [&] { return m_dbsDatabaseSchema->ManageViews(); });
}

// Back to a redraw every time, as in ManageForeignKeys.
void frmDatabaseSchema::ManageComments()
{
    RunCommand("ManageComments", ManageFrame(true), [&] { return m_dbsDatabaseSchema->ManageComments(); });
}

void frmDatabaseSchema::ManageIndexes()
{
    RunCommand("ManageIndexes", ManageFrame(true), [&] { return m_dbsDatabaseSchema->ManageIndexes(); });
}

void frmDatabaseSchema::ManageUniqueConstraints()
{
    RunCommand("ManageUniqueConstraints", ManageFrame(true),
               [&] { return m_dbsDatabaseSchema->ManageUniqueConstraints(); });
}

void frmDatabaseSchema::ManageCheckConstraints()
{
    RunCommand("ManageCheckConstraints", ManageFrame(true),
               [&] { return m_dbsDatabaseSchema->ManageCheckConstraints(); });
}

void frmDatabaseSchema::ManageStoredProcedures()
{
    RunCommand("ManageStoredProcedures", ManageFrame(true),
               [&] { return m_dbsDatabaseSchema->ManageStoredProcedures(); });
}

void frmDatabaseSchema::ManageFunctions()
{
    RunCommand("ManageFunctions", ManageFrame(true), [&] { return m_dbsDatabaseSchema->ManageFunctions(); });
}

void frmDatabaseSchema::ManageRules()
{
    RunCommand("ManageRules", ManageFrame(true), [&] { return m_dbsDatabaseSchema->ManageRules(); });
}

void frmDatabaseSchema::ManageTypes()
{
    RunCommand("ManageTypes", ManageFrame(true), [&] { return m_dbsDatabaseSchema->ManageTypes(); });
}

void frmDatabaseSchema::ManageObjectPermissions()
{
    RunCommand("ManageObjectPermissions", ManageFrame(true),
               [&] { return m_dbsDatabaseSchema->ManageObjectPermissions(); });
}

void frmDatabaseSchema::ManageObjectNames()
{
    RunCommand("ManageObjectNames", ManageFrame(true), [&] { return m_dbsDatabaseSchema->ManageObjectNames(); });
}

// As in the other commands, the string given to RunCommand repeats the method's own name, so a
// renamed method needs both changed.
void frmDatabaseSchema::ManageObjectOwners()
{
    RunCommand("ManageObjectOwners", ManageFrame(true), [&] { return m_dbsDatabaseSchema->ManageObjectOwners(); });
}
