#include "IDatabaseSyntaxCheck.h"

#include "modWriteLogUtilities.h"

namespace {

HeadlessDatabaseSyntaxCheck g_default;
IDatabaseSyntaxCheck* g_installed = nullptr;

} // namespace

bool HeadlessDatabaseSyntaxCheck::ValidateSyntaxWithDatabase(const QString& sql, CDatabaseSchema& /*document*/)
{
    requests.append(sql);
    WriteLog(QStringLiteral("modDatabaseUtilities::ValidateSyntaxWithDatabase().  No database server check is "
                            "available: the syntax was not checked."),
             false);
    return false;
}

IDatabaseSyntaxCheck& DatabaseSyntaxCheck()
{
    return g_installed ? *g_installed : g_default;
}

void InstallDatabaseSyntaxCheck(IDatabaseSyntaxCheck* check)
{
    g_installed = check;
}

HeadlessDatabaseSyntaxCheck& DefaultDatabaseSyntaxCheck()
{
    return g_default;
}
