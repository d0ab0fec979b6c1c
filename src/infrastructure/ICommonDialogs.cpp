// The installed common dialogs, their headless default and the Save As helper.
#include "ICommonDialogs.h"

namespace {

HeadlessCommonDialogs g_defaultCommonDialogs;
// Not owned: an installed factory must stay alive until another one, or nullptr, replaces it.
ICommonDialogs* g_installedCommonDialogs = nullptr;

class HeadlessSaveAs : public HeadlessDialog<ISaveAsDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(const QString& title, const QString& initialFolder, const QString& fileName,
                       const QString& defaultExtension, const QString& description, bool forceExtension) override
    {
        // Record also keeps the form name for ShowModal, which turns "frmSaveAs" into the caption
        // "Save As"; shown without this call, the note would have an empty caption.
        Record(QStringLiteral("frmSaveAs"),
               {DialogInput("title", title), DialogInput("initialFolder", initialFolder),
                DialogInput("fileName", fileName), DialogInput("defaultExtension", defaultExtension),
                DialogInput("description", description), DialogInput("forceExtension", forceExtension)});
    }
    void GetFormValues(QString&) const override {}
};

} // namespace

std::unique_ptr<ISaveAsDialog> HeadlessCommonDialogs::NewSaveAs()
{
    // The dialog holds a reference to this factory's log, so the factory must outlive it. With no
    // result passed, it answers 2, Cancel.
    return std::make_unique<HeadlessSaveAs>(log);
}

ICommonDialogs& CommonDialogs()
{
    return g_installedCommonDialogs ? *g_installedCommonDialogs : g_defaultCommonDialogs;
}

void InstallCommonDialogs(ICommonDialogs* dialogs)
{
    g_installedCommonDialogs = dialogs;
}

HeadlessCommonDialogs& DefaultCommonDialogs()
{
    return g_defaultCommonDialogs;
}

QString ShowSaveAsDialog(const QString& title, const QString& initialFolder, const QString& fileName,
                         const QString& defaultExtension, const QString& description, bool forceExtension)
{
    std::unique_ptr<ISaveAsDialog> dialog = AvailableDialog(CommonDialogs().NewSaveAs(), "frmSaveAs");
    if (!dialog)
        return QString();
    // The inputs go in before the modal call, since ShowModal takes none itself.
    dialog->SetFormValues(title, initialFolder, fileName, defaultExtension, description, forceExtension);
    dialog->ShowModal();
    QString path;
    // Only 1 counts as OK. With the headless dialog the answer is 2, so GetFormValues is skipped
    // and path stays empty.
    if (dialog->GetResult() == 1)
        dialog->GetFormValues(path);
    return path;
}
