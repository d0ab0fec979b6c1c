// The GRANT statements of the permission templates: one statement per row of
// a kind for one object. The object's name comes from the caller as it is to
// stand in the SQL; the grantee goes through the identifier writer.

#include "CDatabaseSchemaPermissions.h"
#include "CDatabaseSchemaPermissionsInternal.h"

#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

using textconstants::CRLF;
using namespace permissionkinds;

QString CDatabaseSchemaPermissions::PermissionRightsText(const udtObjectPermission& permission)
{
    QStringList rights;
    if (permission.blnDelete)
        rights.append(QStringLiteral("DELETE"));
    if (permission.blnInsert)
        rights.append(QStringLiteral("INSERT"));
    if (permission.blnSelect)
        rights.append(QStringLiteral("SELECT"));
    if (permission.blnUpdate)
        rights.append(QStringLiteral("UPDATE"));
    return rights.join(QStringLiteral(", "));
}

void CDatabaseSchemaPermissions::GeneratePermissionSQL(PermissionKind kind, const QString& objectName,
                                                       QStringList& statements) const
{
    try {
        statements = NewStringArray();
        const bool executeOnly = Texts(kind).executeOnly;
        for (const udtObjectPermission& permission : Rows(kind)) {
            const QString rights = executeOnly ? QStringLiteral("EXECUTE") : PermissionRightsText(permission);
            AddStringToEndOfArray(QStringLiteral("GRANT ") + rights + CRLF + QStringLiteral("ON ") + objectName
                                      + QStringLiteral(" TO ") + SQLIdentifier(permission.strTo),
                                  statements);
        }
    } catch (...) {
        ReportFailure(ClassName() + Text(Texts(kind).generator));
    }
}
