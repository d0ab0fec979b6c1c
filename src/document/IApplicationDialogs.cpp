// The installed application-dialogs factory and its headless default dialogs.
#include "IApplicationDialogs.h"
#include "IDialog.h"

namespace {

HeadlessApplicationDialogs g_defaultApplicationDialogs;
IApplicationDialogs* g_installedApplicationDialogs = nullptr;

class HeadlessManageDatabaseSchemaDefaults : public HeadlessDialog<IManageDatabaseSchemaDefaultsDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(const udtApplicationDefaults& values, CDatabaseSchemaPermissions* permissions) override
    {
        Record(QStringLiteral("frmManageDatabaseSchemaDefaults"),
               {DialogInput("lngUndoRedoLimit", values.lngUndoRedoLimit), DialogInput("permissions", permissions)});
    }
    void GetFormValues(udtApplicationDefaults& /*values*/) const override {}
};

// A dialog without inputs records itself when it is shown.
class HeadlessPlainApplicationDialog : public HeadlessDialog<IDialog> {
public:
    HeadlessPlainApplicationDialog(DialogRequestLog& log, const QString& formName)
        : HeadlessDialog(log), m_formName(formName)
    {
    }
    void ShowModal() override
    {
        Record(m_formName, {});
        HeadlessDialog::ShowModal();
    }

private:
    QString m_formName;
};

} // namespace

std::unique_ptr<IManageDatabaseSchemaDefaultsDialog> HeadlessApplicationDialogs::NewManageDatabaseSchemaDefaults()
{
    return std::make_unique<HeadlessManageDatabaseSchemaDefaults>(log);
}

std::unique_ptr<IDialog> HeadlessApplicationDialogs::NewManageNamingConventions()
{
    return std::make_unique<HeadlessPlainApplicationDialog>(log, QStringLiteral("frmManageNamingConventions"));
}

std::unique_ptr<IDialog> HeadlessApplicationDialogs::NewAbout()
{
    return std::make_unique<HeadlessPlainApplicationDialog>(log, QStringLiteral("frmAbout"));
}

std::unique_ptr<IDialog> HeadlessApplicationDialogs::NewReleaseNotes()
{
    return std::make_unique<HeadlessPlainApplicationDialog>(log, QStringLiteral("frmReleaseNotes"));
}

IApplicationDialogs& ApplicationDialogs()
{
    return g_installedApplicationDialogs ? *g_installedApplicationDialogs : g_defaultApplicationDialogs;
}

void InstallApplicationDialogs(IApplicationDialogs* dialogs)
{
    g_installedApplicationDialogs = dialogs;
    NoteDialogFactoryInstalled();
}

HeadlessApplicationDialogs& DefaultApplicationDialogs()
{
    return g_defaultApplicationDialogs;
}
