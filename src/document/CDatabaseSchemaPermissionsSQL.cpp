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
                                                       QStringList& statements, bool tableValuedFunction) const
{
    try {
        statements = NewStringArray();
        const bool executeOnly = Texts(kind).executeOnly;
        // A table-valued function refuses EXECUTE; it is read with SELECT.
        const QString executeRight = kind == PermissionKind::Function && tableValuedFunction
                                         ? QStringLiteral("SELECT")
                                         : QStringLiteral("EXECUTE");
        for (const udtObjectPermission& permission : Rows(kind)) {
            // dbo holds every right already, and the server refuses to grant
            // it one; the row stays in the templates.
            if (IsSameText(TrimBlanks(permission.strTo), QStringLiteral("dbo"), 1))
                continue;
            const QString rights = executeOnly ? executeRight : PermissionRightsText(permission);
            AddStringToEndOfArray(QStringLiteral("GRANT ") + rights + CRLF + QStringLiteral("ON ") + objectName
                                      + QStringLiteral(" TO ") + SQLIdentifier(permission.strTo),
                                  statements);
        }
    } catch (...) {
        ReportFailure(ClassName() + Text(Texts(kind).generator));
    }
}
