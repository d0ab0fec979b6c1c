// The installed naming-convention-dialogs factory and its headless default editor.
#include "INamingConventionDialogs.h"

namespace {

// One shared instance, so its log outlives each dialog and is kept while another factory is
// installed.
HeadlessNamingConventionDialogs g_defaultNamingConventionDialogs;
INamingConventionDialogs* g_installedNamingConventionDialogs = nullptr;

class HeadlessAddEditNamingConvention : public HeadlessDialog<IAddEditNamingConventionDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(CNamingConvention* convention, bool add) override
    {
        // Kept so that GetFormValues hands back the very object given here, null included; no
        // working copy is made.
        m_convention = convention;
        Record(QStringLiteral("frmAddEditNamingConvention"),
               {DialogInput("convention", convention), DialogInput("add", add)});
    }
    CNamingConvention* GetFormValues() override { return m_convention; }

private:
    // Not owned, and null until SetFormValues runs.
    CNamingConvention* m_convention = nullptr;
};

} // namespace

std::unique_ptr<IAddEditNamingConventionDialog> HeadlessNamingConventionDialogs::NewAddEditNamingConvention()
{
    return std::make_unique<HeadlessAddEditNamingConvention>(log);
}

INamingConventionDialogs& NamingConventionDialogs()
{
    // Chosen anew on each call, so a reference fetched before an install still names the earlier
    // factory.
    return g_installedNamingConventionDialogs ? *g_installedNamingConventionDialogs : g_defaultNamingConventionDialogs;
}

void InstallNamingConventionDialogs(INamingConventionDialogs* dialogs)
{
    // The pointer is only stored: whoever installs a factory must install nullptr before
    // destroying it.
    g_installedNamingConventionDialogs = dialogs;
}

HeadlessNamingConventionDialogs& DefaultNamingConventionDialogs()
{
    return g_defaultNamingConventionDialogs;
}
