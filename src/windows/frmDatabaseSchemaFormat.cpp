// The layout and format commands: arrangement, stacking order, connector
// lines and the formatting lock.

#include "frmDatabaseSchema.h"

#include "CDatabaseSchema.h"
#include "modWriteLogUtilities.h"

namespace {

udtCommandFrame FormatFrame(enuFrameRedraw redraw)
{
    udtCommandFrame frame;
    frame.redraw = redraw;
    return frame;
}

} // namespace

bool frmDatabaseSchema::ArrangeSchemaObjects()
{
    return RunCommand("ArrangeSchemaObjects", FormatFrame(enuFrameRedraw::OnChange),
                      [&] { return m_dbsDatabaseSchema->ArrangeDatabaseSchema(true, true, true, true); });
}

void frmDatabaseSchema::BringSelectedObjectsToFront()
{
    RunCommand("BringSelectedObjectsToFront", FormatFrame(enuFrameRedraw::RecordFirst), [&] {
        m_dbsDatabaseSchema->BringSelectedObjectsToFront();
        return true;
    });
}

void frmDatabaseSchema::SendSelectedObjectsToBack()
{
    RunCommand("SendSelectedObjectsToBack", FormatFrame(enuFrameRedraw::RecordFirst), [&] {
        m_dbsDatabaseSchema->SendSelectedObjectsToBack();
        return true;
    });
}

// A connector command with nothing to do answers True and so records a step
// (the document's rule); under the lock it answers False.
void frmDatabaseSchema::StraightenSelectedForeignKeyLines()
{
    RunCommand("StraightenSelectedForeignKeyLines", FormatFrame(enuFrameRedraw::OnChange),
               [&] { return m_dbsDatabaseSchema->StraightenSelectedForeignKeyLines(); });
}

void frmDatabaseSchema::StraightenSelectedTableForeignKeyLines()
{
    RunCommand("StraightenSelectedTableForeignKeyLines", FormatFrame(enuFrameRedraw::OnChange),
               [&] { return m_dbsDatabaseSchema->StraightenSelectedTableForeignKeyLines(); });
}

void frmDatabaseSchema::StraightenAllForeignKeyLines()
{
    RunCommand("StraightenAllForeignKeyLines", FormatFrame(enuFrameRedraw::Always),
               [&] { return m_dbsDatabaseSchema->StraightenAllForeignKeyLines(); });
}

void frmDatabaseSchema::ResetAllForeignKeyEndPoints()
{
    RunCommand("ResetAllForeignKeyEndPoints", FormatFrame(enuFrameRedraw::Always),
               [&] { return m_dbsDatabaseSchema->ResetAllForeignKeyEndPoints(); });
}

void frmDatabaseSchema::ResetSelectedForeignKeyEndPoints()
{
    RunCommand("ResetSelectedForeignKeyEndPoints", FormatFrame(enuFrameRedraw::Always),
               [&] { return m_dbsDatabaseSchema->ResetSelectedForeignKeyEndPoints(); });
}

void frmDatabaseSchema::ResetSelectedTableForeignKeyEndPoints()
{
    RunCommand("ResetSelectedTableForeignKeyEndPoints", FormatFrame(enuFrameRedraw::Always),
               [&] { return m_dbsDatabaseSchema->ResetSelectedTableForeignKeyEndPoints(); });
}

void frmDatabaseSchema::ToggleFormatLock()
{
    try {
        if (!m_dbsDatabaseSchema)
            RaiseObjectNotSet();
        m_dbsDatabaseSchema->ToggleFormatLock();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::ToggleFormatLock"));
    }
}
