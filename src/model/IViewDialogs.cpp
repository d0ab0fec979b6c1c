#include "IViewDialogs.h"

namespace {

HeadlessViewDialogs g_default;
IViewDialogs* g_installed = nullptr;

class HeadlessConfirmSetViewManualEditOn : public HeadlessDialog<IConfirmSetViewManualEditOnDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(const QString& viewName, bool deleteReferences) override
    {
        m_deleteReferences = deleteReferences;
        Record(QStringLiteral("frmConfirmSetViewManualEditOn"),
               {DialogInput("viewName", viewName), DialogInput("deleteReferences", deleteReferences)});
    }
    bool GetFormValues() const override { return m_deleteReferences; }

private:
    bool m_deleteReferences = false;
};

} // namespace

std::unique_ptr<IConfirmSetViewManualEditOnDialog> HeadlessViewDialogs::NewConfirmSetViewManualEditOn()
{
    return std::make_unique<HeadlessConfirmSetViewManualEditOn>(log);
}

IViewDialogs& ViewDialogs()
{
    return g_installed ? *g_installed : g_default;
}

void InstallViewDialogs(IViewDialogs* dialogs)
{
    g_installed = dialogs;
}

HeadlessViewDialogs& DefaultViewDialogs()
{
    return g_default;
}
