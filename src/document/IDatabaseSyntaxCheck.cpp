// The installed SQL syntax check and its headless default.
#include "IDatabaseSyntaxCheck.h"

#include "modWriteLogUtilities.h"

namespace {

// Sends syntax checks through one replaceable pointer; while it is null, callers get the static
// headless object, which keeps each text it is handed and contacts no server.
HeadlessDatabaseSyntaxCheck g_defaultDatabaseSyntaxCheck;
IDatabaseSyntaxCheck* g_installedDatabaseSyntaxCheck = nullptr;

} // namespace

bool HeadlessDatabaseSyntaxCheck::ValidateSyntaxWithDatabase(const QString& sql, CDatabaseSchema& /*document*/)
{
    requests.append(sql);
    WriteLog(QStringLiteral("modDatabaseUtilities::ValidateSyntaxWithDatabase().  No database server check is "
                            "available: the syntax was not checked."),
             false);
    // False here means unchecked, so by the result alone a caller cannot tell it from a syntax
    // error.
    return false;
}

IDatabaseSyntaxCheck& DatabaseSyntaxCheck()
{
    return g_installedDatabaseSyntaxCheck ? *g_installedDatabaseSyntaxCheck : g_defaultDatabaseSyntaxCheck;
}

void InstallDatabaseSyntaxCheck(IDatabaseSyntaxCheck* check)
{
    g_installedDatabaseSyntaxCheck = check;
}

HeadlessDatabaseSyntaxCheck& DefaultDatabaseSyntaxCheck()
{
    return g_defaultDatabaseSyntaxCheck;
}
