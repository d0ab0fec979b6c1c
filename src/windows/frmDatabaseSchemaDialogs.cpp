// The dialog and tool commands: reverse engineering, go-to, printing, the
// document's properties, scripts and target database, the editor of the
// object under the last press, and search and replace.

#include "frmDatabaseSchema.h"

#include "enuSchemaObjectType.h"

#include "CDatabaseSchema.h"
#include "modApplicationSettings.h"
#include "modGraphicsValues.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

namespace {

// Each command here runs a document method that does the work, and most go through RunCommand with
// a frame saying when to redraw and whether to go without a copy of the document. The lambda's
// bool reports whether the document changed; the print commands return false on every run.
// EditSchemaProperties does its own copying, undo and cursor handling instead of using RunCommand.
// Properties and PropertiesObjectKind turn the last press into diagram units and run the same hit
// tests, the first to open an editor and the second only to name the kind of object.
udtCommandFrame DialogFrame(enuFrameRedraw redraw, bool withoutCopy)
{
    udtCommandFrame frame;
    frame.redraw = redraw;
    frame.withoutCopy = withoutCopy;
    return frame;
}

} // namespace

bool frmDatabaseSchema::ReverseEngineer()
{
    return RunCommand("ReverseEngineer", DialogFrame(enuFrameRedraw::OnChange, false),
                      [&] { return m_dbsDatabaseSchema->ReverseEngineer(); });
}

void frmDatabaseSchema::SchemaGoto()
{
    udtCommandFrame frame = DialogFrame(enuFrameRedraw::OnChange, true);
    // Set on top of what DialogFrame fills in; this is the one command here that asks for it.
    frame.cancelMouseEvents = true;
    RunCommand("SchemaGoto", frame, [&] {
        Refresh();
        return m_dbsDatabaseSchema->SchemaGoto();
    });
}

void frmDatabaseSchema::PrintSetup()
{
    RunCommand("PrintSetup", DialogFrame(enuFrameRedraw::None, true), [&] {
        m_dbsDatabaseSchema->PrintSetup();
        // Page setup reports no change to the document, whatever was chosen in it.
        return false;
    });
}

void frmDatabaseSchema::PrintDatabaseSchema()
{
    if (lngMouseState != MouseStateIdle)
        return;
    RunCommand("PrintDatabaseSchema", DialogFrame(enuFrameRedraw::None, true), [&] {
        m_dbsDatabaseSchema->PrintDatabaseSchema();
        return false;
    });
    // Repaints after the command whatever its outcome, since the frame itself asks for no redraw.
    Refresh();
}

void frmDatabaseSchema::PrintPreviewDatabaseSchema()
{
    if (lngMouseState != MouseStateIdle)
        return;
    RunCommand("PrintPreviewDatabaseSchema", DialogFrame(enuFrameRedraw::None, true), [&] {
        m_dbsDatabaseSchema->PrintPreviewDatabaseSchema();
        return false;
    });
    Refresh();
}

// Returns true only when the dialog was accepted; a gesture in progress, a cancel or a failure
// gives false. An accepted edit of an existing schema records an undo step, while a new schema
// records none and fills the explorer instead.
bool frmDatabaseSchema::EditSchemaProperties(bool newSchema)
{
    if (lngMouseState != MouseStateIdle)
        return false;
    std::unique_ptr<CDatabaseSchema> copy;
    try {
        SetBusyCursor(this, true);
        if (!m_dbsDatabaseSchema)
            RaiseObjectNotSet();
        copy = std::make_unique<CDatabaseSchema>();
        // Taken before the dialog opens, so the undo step holds the state from before the edit.
        copy->CopyDatabaseSchema(*m_dbsDatabaseSchema);
        const bool accepted = m_dbsDatabaseSchema->EditSchemaProperties(newSchema);
        Refresh();
        if (accepted && !newSchema) {
            // The dialog may have lowered the limit: trim before the new step goes on.
            SyncronizeUndoRedoLimits();
            // The copy stays owned here and is cleared below, so the undo step must not rely on
            // this pointer afterwards.
            PushUndo(copy.get(), true);
            HandleFormResize();
        } else if (accepted) {
            LoadSchemaExplorer(false);
            if (blnGlobalShowExplorerOnLoad()) {
                ToggleSchemaExplorer();
                ExpandExplorer();
            }
        }
        SetFormCaption();
        copy->Clear(false);
        copy.reset();
        SetBusyCursor(this, false);
        return accepted;
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::EditSchemaProperties"));
        // Still null when the failure came before the copy was made, for example when there is no
        // document.
        if (copy)
            copy->Clear(false);
        SetBusyCursor(this, false);
        return false;
    }
}

void frmDatabaseSchema::EditBeforeAfterScripts()
{
    RunCommand("EditBeforeAfterScripts", DialogFrame(enuFrameRedraw::None, false),
               [&] { return m_dbsDatabaseSchema->EditBeforeAfterScripts(true); });
}

void frmDatabaseSchema::EditSchemaTargetDatabase()
{
    // The form is laid out again only when the command reports a change.
    if (RunCommand("EditSchemaTargetDatabase", DialogFrame(enuFrameRedraw::None, false),
                   [&] { return m_dbsDatabaseSchema->EditTargetDatabase(); }))
        HandleFormResize();
}

// Gives the kind of object that Properties would edit at the last press. Empty canvas counts as
// the schema's own properties; 0 means no document or a failure.
int32_t frmDatabaseSchema::PropertiesObjectKind()
{
    try {
        if (!m_dbsDatabaseSchema)
            return 0;
        CDatabaseSchema& document = *m_dbsDatabaseSchema;
        const double zoom = sngZoomPercentage();
        // Divides the zoom out of the press position: 300 canvas pixels at a zoom of 0.5 is 600 in
        // diagram units.
        const int32_t x = RoundHalfEven(lngMouseXOffset / zoom);
        const int32_t y = RoundHalfEven(lngMouseYOffset / zoom);
        QString name;
        QString description;
        int32_t lineType = 0;
        // The tests Properties makes, in its order, recording nothing.
        if (document.PerformTableHitTest(x, y, false, name, description))
            return enuSchemaObjectTable;
        if (document.PerformViewHitTest(x, y, false, name, description))
            return enuSchemaObjectView;
        // End point and line both belong to a foreign key, so one answer serves for both, though
        // Properties opens a different editor for each.
        if (document.PerformForeignKeyEndPointHitTest(x, y, false, name) ||
            document.PerformForeignKeyLineHitTest(x, y, false, name, lineType))
            return enuSchemaObjectForeignKey;
        if (document.PerformCommentHitTest(x, y, false, name))
            return enuSchemaObjectComment;
        return enuSchemaObjectSchemaProperties;
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::PropertiesObjectKind"), false);
        return 0;
    }
}

void frmDatabaseSchema::Properties()
{
    // Set inside the lambda and read after RunCommand returns, because the lambda's false also
    // stands for a cancelled editor.
    bool nothingHit = false;
    // Every object editor that changed something redraws and records one
    // step; a foreign key too, so the canvas shows the edited key.
    RunCommand("Properties", DialogFrame(enuFrameRedraw::OnChange, false), [&] {
        CDatabaseSchema& document = *m_dbsDatabaseSchema;
        const double zoom = sngZoomPercentage();
        const int32_t x = RoundHalfEven(lngMouseXOffset / zoom);
        const int32_t y = RoundHalfEven(lngMouseYOffset / zoom);
        QString name;
        QString description;
        int32_t lineType = 0;
        // The table editor puts the document back after a Cancel from the
        // command's copy, taken before the hit was noted: it is noted again.
        if (document.PerformTableHitTest(x, y, true, name, description)) {
            // Kept in a local because a cancelled edit restores the document and loses the noted
            // hit, which is then set again from this value.
            const int32_t tableID = document.lngLastHitTableID();
            if (document.EditTable(tableID, name, m_dbsCommandCopy))
                return true;
            document.ClearAllLastHitFlags();
            document.setLngLastHitTableID(tableID);
            return false;
        }
        if (document.PerformViewHitTest(x, y, true, name, description))
            return document.EditView(document.lngLastHitViewID(), name);
        // Tested before the lines, so a press that hits both an end point and a line edits the end
        // point's key.
        if (document.PerformForeignKeyEndPointHitTest(x, y, true, name))
            return document.EditSelectedEndPointForeignKey();
        if (document.PerformForeignKeyLineHitTest(x, y, true, name, lineType))
            return document.EditSelectedLinesForeignKey();
        if (document.PerformCommentHitTest(x, y, true, name))
            return document.EditComment(document.lngLastHitCommentID());
        nothingHit = true;
        return false;
    });
    // Opened after the command has ended, because EditSchemaProperties takes its own copy and
    // pushes its own undo step.
    if (nothingHit)
        EditSchemaProperties(false);
}

void frmDatabaseSchema::Search()
{
    if (lngMouseState != MouseStateIdle)
        return;
    RunCommand("Search", DialogFrame(enuFrameRedraw::Always, false), [&] { return m_dbsDatabaseSchema->Search(); });
    Refresh();
}
