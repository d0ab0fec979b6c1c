// The installed code-object-dialogs factory and its headless default editors.
#include "ICodeObjectDialogs.h"
#include "IDialog.h"

namespace {

// Supplies the code-object editors: CodeObjectDialogs() picks the installed factory or the static
// headless one, and its New... methods build a fresh dialog for each call. The headless dialogs
// share the factory's log, so requests from all three editors collect in one place. SetFormValues
// only records its arguments there under the form's name; it neither checks nor changes the
// document.
HeadlessCodeObjectDialogs g_defaultCodeObjectDialogs;
ICodeObjectDialogs* g_installedCodeObjectDialogs = nullptr;

class HeadlessAddEditTrigger : public HeadlessDialog<IAddEditTriggerDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t triggerID) override
    {
        // The names given here are the keys under which a log reader finds the values, so renaming
        // one changes the recorded request.
        Record(QStringLiteral("frmAddEditTrigger"),
               {DialogInput("add", add), DialogInput("document", document), DialogInput("triggerID", triggerID)});
    }
};

class HeadlessAddEditStoredProcedure : public HeadlessDialog<IAddEditStoredProcedureDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t storedProcedureID, int32_t tableID) override
    {
        // Both IDs are recorded as passed, so a table ID of 0 or less, which opens no wizard,
        // still appears in the entry.
        Record(QStringLiteral("frmAddEditStoredProcedure"),
               {DialogInput("add", add), DialogInput("document", document),
                DialogInput("storedProcedureID", storedProcedureID), DialogInput("tableID", tableID)});
    }
    // No text was edited here, so there is none to hand back.
    QString GetFormValues() const override { return QString(); }
};

class HeadlessAddEditFunction : public HeadlessDialog<IAddEditFunctionDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t functionID) override
    {
        Record(QStringLiteral("frmAddEditFunction"),
               {DialogInput("add", add), DialogInput("document", document), DialogInput("functionID", functionID)});
    }
    QString GetFormValues() const override { return QString(); }
};

} // namespace

std::unique_ptr<IAddEditTriggerDialog> HeadlessCodeObjectDialogs::NewAddEditTrigger()
{
    return std::make_unique<HeadlessAddEditTrigger>(log);
}

std::unique_ptr<IAddEditStoredProcedureDialog> HeadlessCodeObjectDialogs::NewAddEditStoredProcedure()
{
    return std::make_unique<HeadlessAddEditStoredProcedure>(log);
}

std::unique_ptr<IAddEditFunctionDialog> HeadlessCodeObjectDialogs::NewAddEditFunction()
{
    return std::make_unique<HeadlessAddEditFunction>(log);
}

ICodeObjectDialogs& CodeObjectDialogs()
{
    return g_installedCodeObjectDialogs ? *g_installedCodeObjectDialogs : g_defaultCodeObjectDialogs;
}

void InstallCodeObjectDialogs(ICodeObjectDialogs* dialogs)
{
    g_installedCodeObjectDialogs = dialogs;
    // Runs after the pointer is set, and also when nullptr puts the default back.
    NoteDialogFactoryInstalled();
}

HeadlessCodeObjectDialogs& DefaultCodeObjectDialogs()
{
    return g_defaultCodeObjectDialogs;
}
