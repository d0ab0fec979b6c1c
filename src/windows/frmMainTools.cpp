// The Tools menu and the Help menu's own windows: application settings, the
// naming-convention manager, reverse engineering into the active document,
// the About box and the release notes. Each takes the busy flag and shows
// the frame busy while its dialog is open.

#include "frmMain.h"

#include "CDatabaseSchemaPermissions.h"
#include "IApplicationDialogs.h"
#include "ICommonDialogControl.h"
#include "IDocumentCommandTarget.h"
#include "IUserInterface.h"
#include "modApplicationSettings.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

namespace frmMainTools_ {

// Opens the dialogs behind the Tools and Help menus by one pattern: take the busy flag or drop the
// click, run the dialog if there is one, and release the flag on success and failure alike.
// Application settings travel as one record, gathered from the globals, edited in the dialog and
// written back only on result 1, with a copy of the default templates beside it. Redrawing and
// reverse engineering are instead sent to the active document as named operations. The plain Help
// windows share RunApplicationWindow.
udtApplicationDefaults ReadApplicationDefaults()
{
    udtApplicationDefaults values;
    values.udtCommentAppearance = udtGlobalCommentAppearance();
    values.udtForeignKeyAppearance = udtGlobalForeignKeyAppearance();
    values.udtTableAppearance = udtGlobalTableAppearance();
    values.udtViewAppearance = udtGlobalViewAppearance();
    values.lngUndoRedoLimit = lngGlobalUndoRedoLimit();
    values.blnDisplayApplicationWarnings = blnGlobalDisplayApplicationWarnings();
    values.blnUseCustomNames = blnGlobalUseCustomNames();
    values.blnShowExplorerOnLoad = blnGlobalShowExplorerOnLoad();
    values.blnCheckOpensWith = blnGlobalCheckOpensWith();
    values.blnAutoAddPrimaryKeyColumn = blnGlobalAutoAddPrimaryKeyColumn();
    values.blnMakeIdentityColumn = blnGlobalMakeIdentityColumn();
    values.blnAutoAddStringColumn = blnGlobalAutoAddStringColumn();
    values.blnUsePrimaryKeyPrefix = blnGlobalUsePrimaryKeyPrefix();
    values.blnResetForeignKeysOnTableDrag = blnGlobalResetForeignKeysOnTableDrag();
    values.enuViewJoinLocation = enuGlobalViewJoinLocation();
    return values;
}

// In the dialog's order; the setters clamp the undo limit and the join
// location.
void WriteApplicationDefaults(const udtApplicationDefaults& values)
{
    // The counterpart of ReadApplicationDefaults, field by field. A new setting must be added to
    // both: missing here, an edit in the dialog would be lost; missing there, the dialog would not
    // be given the current value.
    setUdtGlobalCommentAppearance(values.udtCommentAppearance);
    setUdtGlobalForeignKeyAppearance(values.udtForeignKeyAppearance);
    setUdtGlobalTableAppearance(values.udtTableAppearance);
    setUdtGlobalViewAppearance(values.udtViewAppearance);
    setLngGlobalUndoRedoLimit(values.lngUndoRedoLimit);
    setBlnGlobalDisplayApplicationWarnings(values.blnDisplayApplicationWarnings);
    setBlnGlobalUseCustomNames(values.blnUseCustomNames);
    setBlnGlobalShowExplorerOnLoad(values.blnShowExplorerOnLoad);
    setBlnGlobalCheckOpensWith(values.blnCheckOpensWith);
    setBlnGlobalAutoAddPrimaryKeyColumn(values.blnAutoAddPrimaryKeyColumn);
    setBlnGlobalMakeIdentityColumn(values.blnMakeIdentityColumn);
    setBlnGlobalAutoAddStringColumn(values.blnAutoAddStringColumn);
    setBlnGlobalUsePrimaryKeyPrefix(values.blnUsePrimaryKeyPrefix);
    setBlnGlobalResetForeignKeysOnTableDrag(values.blnResetForeignKeysOnTableDrag);
    setEnuGlobalViewJoinLocation(values.enuViewJoinLocation);
}

} // namespace frmMainTools_

void frmMain::mnuToolsApplicationSettings_Click()
{
    ManageApplicationSettings();
}

void frmMain::ManageApplicationSettings()
{
    // A refusal returns at once, past the release at the end, because the flag then belongs to
    // whoever took it first.
    if (!SetFormEvent(true, true))
        return;
    // Declared outside the try so that the catch block can destroy the dialog before the busy
    // cursor is dropped.
    std::unique_ptr<IManageDatabaseSchemaDefaultsDialog> dialog;
    try {
        SetBusyCursor(this, true);
        dialog = AvailableDialog(ApplicationDialogs().NewManageDatabaseSchemaDefaults(), "frmManageDatabaseSchemaDefaults");
        if (dialog) {
            // The dialog works on a copy of the default templates: Cancel
            // leaves the application's own set as it was.
            auto* templates = dynamic_cast<CDatabaseSchemaPermissions*>(m_clsGlobalPermissions.get());
            // Stays null when the global permissions are absent or of another type; the dialog is
            // then given a null pointer and nothing is copied back.
            std::unique_ptr<CDatabaseSchemaPermissions> copy;
            if (templates) {
                copy = std::make_unique<CDatabaseSchemaPermissions>();
                copy->CopyPermissions(*templates);
            }
            // The dialog gets only a plain pointer to the copy, which is still owned here and is
            // read again after the dialog has been accepted.
            dialog->SetFormValues(frmMainTools_::ReadApplicationDefaults(), copy.get());
            dialog->ShowModal();
            UserInterface().ProcessEvents();
            if (dialog->GetResult() == 1) {
                // Read afresh, so that a field GetFormValues does not fill keeps its current
                // global value instead of the record's initial one.
                udtApplicationDefaults values = frmMainTools_::ReadApplicationDefaults();
                dialog->GetFormValues(values);
                frmMainTools_::WriteApplicationDefaults(values);
                // The contents are copied into the existing object and the object is not replaced,
                // because start-up handed its address to InstallApplicationPermissions and that
                // pointer must stay valid.
                if (templates && copy)
                    templates->CopyPermissions(*copy);
                // Comes after both write-backs, since the save is given the templates as well and
                // would otherwise store the old ones.
                SaveApplicationSettings(m_clsGlobalPermissions.get());
            }
        }
        dialog.reset();
        SetBusyCursor(this, false);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ManageApplicationSettings"));
        dialog.reset();
        SetBusyCursor(this, false);
    }
    // Reached after success, cancel and failure alike; without it later commands would find the
    // frame still busy.
    SetFormEvent(false, true);
}

void frmMain::mnuToolsNamingConventions_Click()
{
    if (!SetFormEvent(true, true))
        return;
    try {
        SetBusyCursor(this, true);
        if (std::unique_ptr<IDialog> dialog =
                AvailableDialog(ApplicationDialogs().NewManageNamingConventions(), "frmManageNamingConventions")) {
            dialog->ShowModal();
            // The manager is destroyed before the document redraws. No result is read from it, so
            // the redraw follows even when the dialog was cancelled or not available.
            dialog.reset();
        }
        // The manager may have changed the active document's convention.
        if (IDocumentCommandTarget* target = DocumentCommandTarget(frmCurrentDatabaseSchema()))
            target->RunDocumentOperation(QStringLiteral("DrawDatabaseSchema"), {false, false});
        SetBusyCursor(this, false);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::mnuToolsNamingConventions_Click"));
        SetBusyCursor(this, false);
    }
    SetFormEvent(false, true);
}

void frmMain::mnuToolsReverseEngineer_Click()
{
    if (!SetFormEvent(true, true))
        return;
    try {
        // Without an active document that takes commands, nothing happens beyond taking and
        // releasing the flag.
        QWidget* window = frmCurrentDatabaseSchema();
        if (IDocumentCommandTarget* target = DocumentCommandTarget(window)) {
            SetBusyCursor(this, true);
            QVariant answer;
            // The return value and the answer are separate: false brings up the note that the
            // dialog is not available, while the answer tells whether an import finished. An
            // answer left unfilled converts to false, so the window does not flash.
            if (!target->RunDocumentOperation(QStringLiteral("ReverseEngineer"), {}, &answer))
                NoteDialogNotAvailable(QStringLiteral("Reverse Engineer"));
            // Only a finished import calls the user back.
            if (answer.toBool())
                UserInterface().FlashMainWindow();
            SetBusyCursor(this, false);
            // The active window is asked for again, because the one found before the import may no
            // longer be the current one.
            if (QWidget* now = frmCurrentDatabaseSchema())
                SetObjectFocus(now);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::mnuToolsReverseEngineer_Click"));
        SetBusyCursor(this, false);
    }
    SetFormEvent(false, true);
}

// Runs a window that needs no data in and gives none back. The factory is a pointer to a member of
// IApplicationDialogs, so another such window needs only a click handler that passes its names and
// its factory.
void frmMain::RunApplicationWindow(const QString& procedure, const QString& formName,
                                   std::unique_ptr<IDialog> (IApplicationDialogs::*factory)())
{
    if (!SetFormEvent(true, true))
        return;
    std::unique_ptr<IDialog> dialog;
    try {
        SetBusyCursor(this, true);
        // The factory is called inside the try, after the flag is taken, so a failure while
        // building the window is reported and cleaned up like one while it is open.
        dialog = AvailableDialog((ApplicationDialogs().*factory)(), formName);
        if (dialog)
            dialog->ShowModal();
        dialog.reset();
        SetBusyCursor(this, false);
    } catch (...) {
        // The caller's name goes into the report, for example frmMain::mnuHelpAbout_Click, so a
        // failure points to the menu command and not to this shared helper.
        ReportFailure(QStringLiteral("frmMain::") + procedure, false);
        dialog.reset();
        SetBusyCursor(this, false);
    }
    SetFormEvent(false, true);
}

void frmMain::mnuHelpAbout_Click()
{
    RunApplicationWindow(QStringLiteral("mnuHelpAbout_Click"), QStringLiteral("frmAbout"), &IApplicationDialogs::NewAbout);
}

void frmMain::mnuHelpReleaseNotes_Click()
{
    RunApplicationWindow(QStringLiteral("mnuHelpReleaseNotes_Click"), QStringLiteral("frmReleaseNotes"),
                         &IApplicationDialogs::NewReleaseNotes);
}

// ---- The one-line input box ----------------------------------------------------

QString frmMain::InputBox(const QString& prompt, const QString& title, const QString& defaultAnswer)
{
    try {
        // The same string carries the default in and the answer out.
        QString text = defaultAnswer;
        // A cancelled box gives an empty string, not the default. Callers cannot tell that from a
        // failure or from an answer the user left blank. No busy flag is taken here, so a command
        // that already holds it can still ask.
        if (!CommonDialogControl().InputBox(prompt, title, text))
            return QString();
        return text;
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::InputBox"));
        return QString();
    }
}
