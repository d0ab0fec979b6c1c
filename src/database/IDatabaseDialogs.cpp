// The installed database-dialog factory and its headless default.
#include "IDatabaseDialogs.h"

#include "CDatabaseSchemaConnection.h"
#include "udtDatabaseSchemaProperties.h"

namespace {

HeadlessDatabaseDialogs g_defaultDatabaseDialogs;
IDatabaseDialogs* g_installedDatabaseDialogs = nullptr;

class HeadlessServerLogin : public HeadlessDialog<IServerLoginDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(CDatabaseSchema* document, bool allowTargetEdit) override
    {
        Record(QStringLiteral("frmServerLogin"), {DialogInput("document", static_cast<const void*>(document)),
                                                  DialogInput("blnAllowTargetEdit", allowTargetEdit)});
    }
    // Leaves all three outputs as the caller passed them, so a null connection stays null; read
    // them only after GetResult has returned 1.
    void GetFormValues(udtServerConnection& /*login*/, QString& /*password*/,
                       std::unique_ptr<CDatabaseSchemaConnection>& /*connection*/) override
    {
    }
};

} // namespace

std::unique_ptr<IServerLoginDialog> HeadlessDatabaseDialogs::NewServerLogin()
{
    return std::make_unique<HeadlessServerLogin>(log);
}

IDatabaseDialogs& DatabaseDialogs()
{
    // The choice is made on each call, so a newly installed factory serves the next caller, while
    // a reference obtained earlier still points to the previous one.
    return g_installedDatabaseDialogs ? *g_installedDatabaseDialogs : g_defaultDatabaseDialogs;
}

void InstallDatabaseDialogs(IDatabaseDialogs* dialogs)
{
    // Only the raw pointer is kept, so the factory must outlive its installation; install another
    // or nullptr before destroying it.
    g_installedDatabaseDialogs = dialogs;
}

HeadlessDatabaseDialogs& DefaultDatabaseDialogs()
{
    return g_defaultDatabaseDialogs;
}
