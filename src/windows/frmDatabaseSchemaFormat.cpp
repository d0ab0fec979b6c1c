// The layout and format commands: arrangement, stacking order, connector
// lines and the formatting lock.

#include "frmDatabaseSchema.h"

#include "CDatabaseSchema.h"
#include "modWriteLogUtilities.h"

namespace {

// The document's Align, Center and Spacing commands.
using DocumentFormat = CDatabaseSchema::enuFormatCommand;

// Sets the redraw rule alone and leaves the other members at their defaults. These frames
// therefore stay guarded, unlike the double-click's frame, which sets unguarded because its
// gesture has already ended.
udtCommandFrame FormatFrame(enuFrameRedraw redraw)
{
    udtCommandFrame frame;
    frame.redraw = redraw;
    return frame;
}

} // namespace

// Hands RunCommand's answer back to the caller; the other commands of this file drop it.
bool frmDatabaseSchema::ArrangeSchemaObjects()
{
    // The document's own answer is passed through: False records no step and, with OnChange,
    // leaves the canvas as it is.
    return RunCommand("ArrangeSchemaObjects", FormatFrame(enuFrameRedraw::OnChange),
                      [&] { return m_dbsDatabaseSchema->ArrangeDatabaseSchema(true, true, true, true); });
}

// The lambda answers True itself instead of passing on an answer from the document. The command
// therefore counts as a change even when nothing is selected or the order ends up the same.
void frmDatabaseSchema::BringSelectedObjectsToFront()
{
    RunCommand("BringSelectedObjectsToFront", FormatFrame(enuFrameRedraw::RecordFirst), [&] {
        m_dbsDatabaseSchema->BringSelectedObjectsToFront();
        return true;
    });
}

// Counterpart of BringSelectedObjectsToFront, with the same fixed True. With False the document
// would hold the new stacking order without an undo step for it.
void frmDatabaseSchema::SendSelectedObjectsToBack()
{
    // RecordFirst is used by the two stacking commands alone; keep both on the same rule.
    RunCommand("SendSelectedObjectsToBack", FormatFrame(enuFrameRedraw::RecordFirst), [&] {
        m_dbsDatabaseSchema->SendSelectedObjectsToBack();
        return true;
    });
}

// A connector command with nothing to do answers True and so records a step
// (the document's rule); under the lock it answers False.
void frmDatabaseSchema::StraightenSelectedForeignKeyLines()
{
    // With OnChange a run that finds nothing to straighten still redraws, since it answers True;
    // the False given under the lock does not. An Alt double-click on a connector calls the same
    // document method inside its own command, so a change to this wrapper does not reach it.
    RunCommand("StraightenSelectedForeignKeyLines", FormatFrame(enuFrameRedraw::OnChange),
               [&] { return m_dbsDatabaseSchema->StraightenSelectedForeignKeyLines(); });
}

void frmDatabaseSchema::StraightenSelectedTableForeignKeyLines()
{
    RunCommand("StraightenSelectedTableForeignKeyLines", FormatFrame(enuFrameRedraw::OnChange),
               [&] { return m_dbsDatabaseSchema->StraightenSelectedTableForeignKeyLines(); });
}

// Takes no account of the selection or of the last connector hit, unlike the two commands above.
void frmDatabaseSchema::StraightenAllForeignKeyLines()
{
    // Always asks for a redraw whatever the document answers, so the canvas is repainted even when
    // the lock makes the answer False.
    RunCommand("StraightenAllForeignKeyLines", FormatFrame(enuFrameRedraw::Always),
               [&] { return m_dbsDatabaseSchema->StraightenAllForeignKeyLines(); });
}

void frmDatabaseSchema::ResetAllForeignKeyEndPoints()
{
    RunCommand("ResetAllForeignKeyEndPoints", FormatFrame(enuFrameRedraw::Always),
               [&] { return m_dbsDatabaseSchema->ResetAllForeignKeyEndPoints(); });
}

// The foreign key meant is the one whose end point or segment the document recorded at the last
// hit. A right press on a connector records that hit and then deselects every box, so box
// selection plays no part in the choice.
void frmDatabaseSchema::ResetSelectedForeignKeyEndPoints()
{
    // An Alt+Shift double-click reaches the same document method without this wrapper and redraws
    // only on a change, whereas here the redraw is unconditional.
    RunCommand("ResetSelectedForeignKeyEndPoints", FormatFrame(enuFrameRedraw::Always),
               [&] { return m_dbsDatabaseSchema->ResetSelectedForeignKeyEndPoints(); });
}

void frmDatabaseSchema::ResetSelectedTableForeignKeyEndPoints()
{
    RunCommand("ResetSelectedTableForeignKeyEndPoints", FormatFrame(enuFrameRedraw::Always),
               [&] { return m_dbsDatabaseSchema->ResetSelectedTableForeignKeyEndPoints(); });
}

// From here down to SpaceSelectedObjects_VerticalRemove the commands differ only in their name and
// in the enumerator given to FormatSelectedObjects. The geometry and the choice of objects belong
// to the document; a new command of this kind needs its own enumerator there as well as a method
// here.
void frmDatabaseSchema::LeftAlignSelectedObjects()
{
    // The document's answer decides whether a step is recorded, while the redraw happens either
    // way. A format that changes nothing can thus stay out of the undo history and still repaint.
    RunCommand("LeftAlignSelectedObjects", FormatFrame(enuFrameRedraw::Always), [&] { return m_dbsDatabaseSchema->FormatSelectedObjects(DocumentFormat::LeftAlign); });
}

void frmDatabaseSchema::CenterAlignSelectedObjects()
{
    RunCommand("CenterAlignSelectedObjects", FormatFrame(enuFrameRedraw::Always), [&] { return m_dbsDatabaseSchema->FormatSelectedObjects(DocumentFormat::CenterAlign); });
}

void frmDatabaseSchema::RightAlignSelectedObjects()
{
    RunCommand("RightAlignSelectedObjects", FormatFrame(enuFrameRedraw::Always), [&] { return m_dbsDatabaseSchema->FormatSelectedObjects(DocumentFormat::RightAlign); });
}

void frmDatabaseSchema::TopAlignSelectedObjects()
{
    RunCommand("TopAlignSelectedObjects", FormatFrame(enuFrameRedraw::Always), [&] { return m_dbsDatabaseSchema->FormatSelectedObjects(DocumentFormat::TopAlign); });
}

void frmDatabaseSchema::MiddleAlignSelectedObjects()
{
    RunCommand("MiddleAlignSelectedObjects", FormatFrame(enuFrameRedraw::Always), [&] { return m_dbsDatabaseSchema->FormatSelectedObjects(DocumentFormat::MiddleAlign); });
}

void frmDatabaseSchema::BottomAlignSelectedObjects()
{
    RunCommand("BottomAlignSelectedObjects", FormatFrame(enuFrameRedraw::Always), [&] { return m_dbsDatabaseSchema->FormatSelectedObjects(DocumentFormat::BottomAlign); });
}

// The page and schema variants use separate enumerators for the same axis; pairing a method with
// the other one would still compile and centre against the wrong area.
void frmDatabaseSchema::CenterSelectedObjectsInPageHorizontal()
{
    RunCommand("CenterSelectedObjectsInPageHorizontal", FormatFrame(enuFrameRedraw::Always), [&] { return m_dbsDatabaseSchema->FormatSelectedObjects(DocumentFormat::CenterInPageHorizontal); });
}

void frmDatabaseSchema::CenterSelectedObjectsInPageVertical()
{
    RunCommand("CenterSelectedObjectsInPageVertical", FormatFrame(enuFrameRedraw::Always), [&] { return m_dbsDatabaseSchema->FormatSelectedObjects(DocumentFormat::CenterInPageVertical); });
}

void frmDatabaseSchema::CenterSelectedObjectsInSchemaHorizontal()
{
    RunCommand("CenterSelectedObjectsInSchemaHorizontal", FormatFrame(enuFrameRedraw::Always), [&] { return m_dbsDatabaseSchema->FormatSelectedObjects(DocumentFormat::CenterInSchemaHorizontal); });
}

void frmDatabaseSchema::CenterSelectedObjectsInSchemaVertical()
{
    RunCommand("CenterSelectedObjectsInSchemaVertical", FormatFrame(enuFrameRedraw::Always), [&] { return m_dbsDatabaseSchema->FormatSelectedObjects(DocumentFormat::CenterInSchemaVertical); });
}

// Horizontal and vertical spacing are separate commands, so evening out both directions takes two
// runs and two undo steps.
void frmDatabaseSchema::SpaceSelectedObjects_HorizontalMakeEqual()
{
    RunCommand("SpaceSelectedObjects_HorizontalMakeEqual", FormatFrame(enuFrameRedraw::Always), [&] { return m_dbsDatabaseSchema->FormatSelectedObjects(DocumentFormat::SpaceHorizontalMakeEqual); });
}

void frmDatabaseSchema::SpaceSelectedObjects_HorizontalIncrease()
{
    RunCommand("SpaceSelectedObjects_HorizontalIncrease", FormatFrame(enuFrameRedraw::Always), [&] { return m_dbsDatabaseSchema->FormatSelectedObjects(DocumentFormat::SpaceHorizontalIncrease); });
}

void frmDatabaseSchema::SpaceSelectedObjects_HorizontalDecrease()
{
    RunCommand("SpaceSelectedObjects_HorizontalDecrease", FormatFrame(enuFrameRedraw::Always), [&] { return m_dbsDatabaseSchema->FormatSelectedObjects(DocumentFormat::SpaceHorizontalDecrease); });
}

void frmDatabaseSchema::SpaceSelectedObjects_HorizontalRemove()
{
    RunCommand("SpaceSelectedObjects_HorizontalRemove", FormatFrame(enuFrameRedraw::Always), [&] { return m_dbsDatabaseSchema->FormatSelectedObjects(DocumentFormat::SpaceHorizontalRemove); });
}

void frmDatabaseSchema::SpaceSelectedObjects_VerticalMakeEqual()
{
    RunCommand("SpaceSelectedObjects_VerticalMakeEqual", FormatFrame(enuFrameRedraw::Always), [&] { return m_dbsDatabaseSchema->FormatSelectedObjects(DocumentFormat::SpaceVerticalMakeEqual); });
}

void frmDatabaseSchema::SpaceSelectedObjects_VerticalIncrease()
{
    RunCommand("SpaceSelectedObjects_VerticalIncrease", FormatFrame(enuFrameRedraw::Always), [&] { return m_dbsDatabaseSchema->FormatSelectedObjects(DocumentFormat::SpaceVerticalIncrease); });
}

void frmDatabaseSchema::SpaceSelectedObjects_VerticalDecrease()
{
    RunCommand("SpaceSelectedObjects_VerticalDecrease", FormatFrame(enuFrameRedraw::Always), [&] { return m_dbsDatabaseSchema->FormatSelectedObjects(DocumentFormat::SpaceVerticalDecrease); });
}

void frmDatabaseSchema::SpaceSelectedObjects_VerticalRemove()
{
    RunCommand("SpaceSelectedObjects_VerticalRemove", FormatFrame(enuFrameRedraw::Always), [&] { return m_dbsDatabaseSchema->FormatSelectedObjects(DocumentFormat::SpaceVerticalRemove); });
}

// Runs outside RunCommand, so it asks for no undo step and no redraw. It also has to bring its own
// document check and failure report.
void frmDatabaseSchema::ToggleFormatLock()
{
    try {
        // The next statement uses the pointer, so this relies on RaiseObjectNotSet not returning;
        // its exception ends in the catch below.
        if (!m_dbsDatabaseSchema)
            RaiseObjectNotSet();
        m_dbsDatabaseSchema->ToggleFormatLock();
    } catch (...) {
        // The failure stops here: the caller gets no exception and no result, so it cannot tell
        // that the lock kept its old state.
        ReportFailure(QStringLiteral("frmDatabaseSchema::ToggleFormatLock"));
    }
}
