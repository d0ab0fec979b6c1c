// The installed manage-dialogs factory and its headless list dialogs and search window.
#include "IManageDialogs.h"
#include "IDialog.h"

namespace {

// Keeps the factory that makes the manage dialogs and takes one dialog from creation to release.
// ManageDialogs() hands out the installed factory or, while that pointer is null, the static
// headless one, so RunManageDialog needs no case for a missing factory. The headless dialogs pass
// their form name and the document to Record, with the log of the factory that made them.
HeadlessManageDialogs g_defaultManageDialogs;
IManageDialogs* g_installedManageDialogs = nullptr;

class HeadlessManageDialog : public HeadlessDialog<IManageDialog> {
public:
    HeadlessManageDialog(DialogRequestLog& log, enuManageDialog kind) : HeadlessDialog(log), m_kind(kind) {}
    void SetFormValues(CDatabaseSchema* document) override
    {
        Record(ManageDialogFormName(m_kind), {DialogInput("document", document)});
    }

private:
    enuManageDialog m_kind;
};

class HeadlessDatabaseSchemaSearch : public HeadlessDialog<IDatabaseSchemaSearchDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(CDatabaseSchema* document) override
    {
        Record(QStringLiteral("frmDatabaseSchemaSearch"), {DialogInput("document", document)});
    }
};

} // namespace

QString ManageDialogFormName(enuManageDialog kind)
{
    switch (kind) {
    case enuManageDialog::Tables: return QStringLiteral("frmManageTables");
    case enuManageDialog::Views: return QStringLiteral("frmManageViews");
    case enuManageDialog::Comments: return QStringLiteral("frmManageComments");
    case enuManageDialog::ForeignKeys: return QStringLiteral("frmManageForeignKeys");
    case enuManageDialog::Indexes: return QStringLiteral("frmManageIndexes");
    case enuManageDialog::UniqueConstraints: return QStringLiteral("frmManageUniqueConstraints");
    case enuManageDialog::CheckConstraints: return QStringLiteral("frmManageCheckConstraints");
    case enuManageDialog::StoredProcedures: return QStringLiteral("frmManageStoredProcedures");
    case enuManageDialog::Functions: return QStringLiteral("frmManageFunctions");
    case enuManageDialog::Triggers: return QStringLiteral("frmManageTriggers");
    case enuManageDialog::Rules: return QStringLiteral("frmManageRules");
    case enuManageDialog::Types: return QStringLiteral("frmManageTypes");
    }
    // Reached only with a value outside the enumerators; the switch has no default, so compilers
    // can warn about an unhandled kind.
    return QString();
}

std::unique_ptr<IManageDialog> HeadlessManageDialogs::NewManageDialog(enuManageDialog kind)
{
    return std::make_unique<HeadlessManageDialog>(log, kind);
}

std::unique_ptr<IDatabaseSchemaSearchDialog> HeadlessManageDialogs::NewDatabaseSchemaSearch()
{
    return std::make_unique<HeadlessDatabaseSchemaSearch>(log);
}

IManageDialogs& ManageDialogs()
{
    return g_installedManageDialogs ? *g_installedManageDialogs : g_defaultManageDialogs;
}

void InstallManageDialogs(IManageDialogs* dialogs)
{
    // Only the pointer is kept, so the factory must stay alive until another one or nullptr
    // replaces it.
    g_installedManageDialogs = dialogs;
    NoteDialogFactoryInstalled();
}

HeadlessManageDialogs& DefaultManageDialogs()
{
    return g_defaultManageDialogs;
}

int32_t RunManageDialog(enuManageDialog kind, CDatabaseSchema* document)
{
    // 2 stands from the start, so a null dialog ends as cancelled.
    int32_t answer = 2;
    if (std::unique_ptr<IManageDialog> dialog =
            AvailableDialog(ManageDialogs().NewManageDialog(kind), ManageDialogFormName(kind))) {
        dialog->SetFormValues(document);
        dialog->ShowModal();
        // Any result but 1 becomes 2: a result of 0 or 3 would also be answered as 2.
        answer = dialog->GetResult() == 1 ? 1 : 2;
        // Released after its answer is read but before the events run, so they are processed with
        // the dialog already gone.
        dialog.reset();
    }
    UserInterface().ProcessEvents();
    return answer;
}
