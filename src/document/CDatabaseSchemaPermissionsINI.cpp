// The application's default permission templates in the settings file: one
// section per kind, one key per row ("TablePermission1" = "GRANT DELETE,
// INSERT, SELECT, UPDATE TO dbo"), read up to the first missing key and at
// most 50 rows. A kind whose section holds no key gets its built-in rows (dbo
// and public); a kind saved empty keeps the single key NoPermissions, so it
// stays empty.

#include "CDatabaseSchemaPermissions.h"
#include "CDatabaseSchemaPermissionsInternal.h"

#include "modApplicationSettings.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <optional>

using namespace permissionkinds;

namespace {

const QString& NoPermissionsKey()
{
    static const QString key = QStringLiteral("NoPermissions");
    return key;
}

} // namespace

void CDatabaseSchemaPermissions::LoadPermissionsFromINIFile()
{
    try {
        Clear();
        for (PermissionKind kind : AllPermissionKinds)
            LoadKindFromINIFile(kind);
        m_blnDirty = false;
    } catch (...) {
        ReportFailure(ClassName() + QStringLiteral("LoadPermissionsFromINIFile"));
        m_blnDirty = false;
    }
}

void CDatabaseSchemaPermissions::LoadKindFromINIFile(PermissionKind kind)
{
    try {
        const QString section = Text(Texts(kind).container);
        const QString keyPrefix = Text(Texts(kind).row);
        QString keys;
        if (!GetINISectionKeys(section, keys)) {
            LoadDefaultKindPermissions(kind);
            return;
        }
        for (int32_t n = 1; n <= MaximumPermissionCount; ++n) {
            QString value;
            LoadIniSetting(section, keyPrefix + QString::number(n), std::nullopt, value);
            if (value.isEmpty())
                break;
            udtObjectPermission permission;
            if (!ParsePermissionString(value, permission))
                continue;
            permission.lngObjectType = PermissionObjectType(kind);
            if (!ValidatePermission(permission))
                continue;
            Rows(kind).push_back(permission);
        }
    } catch (...) {
        ReportFailure(ClassName() + Text(Texts(kind).iniLoader));
    }
}

void CDatabaseSchemaPermissions::LoadDefaultKindPermissions(PermissionKind kind)
{
    try {
        std::vector<udtObjectPermission>& rows = Rows(kind);
        rows.clear();
        for (const QString& grantee : {QStringLiteral("dbo"), QStringLiteral("public")}) {
            udtObjectPermission permission = FullRightsRow(kind);
            permission.strTo = grantee;
            rows.push_back(permission);
        }
    } catch (...) {
        ReportFailure(ClassName() + Text(Texts(kind).defaultLoader));
    }
}

void CDatabaseSchemaPermissions::LoadDefaultPermissions()
{
    try {
        for (PermissionKind kind : AllPermissionKinds)
            LoadDefaultKindPermissions(kind);
        m_blnDirty = true;
    } catch (...) {
        ReportFailure(ClassName() + QStringLiteral("LoadDefaultPermissions"));
    }
}

bool CDatabaseSchemaPermissions::ParsePermissionString(const QString& value, udtObjectPermission& permission)
{
    permission = udtObjectPermission();
    try {
        if (!IsSameText(value.left(6), QStringLiteral("GRANT "), 1))
            return false;
        // The first "TO " from the blank after GRANT on.
        const qsizetype to = value.indexOf(QStringLiteral("TO "), 5, Qt::CaseInsensitive);
        if (to < 0)
            return false;
        const QStringList pieces = value.mid(5, to - 5).split(QLatin1Char(','));
        for (const QString& piece : pieces) {
            const QString right = TrimBlanks(piece);
            if (IsSameText(right, QStringLiteral("INSERT"), 1))
                permission.blnInsert = true;
            else if (IsSameText(right, QStringLiteral("Update"), 1))
                permission.blnUpdate = true;
            else if (IsSameText(right, QStringLiteral("Delete"), 1))
                permission.blnDelete = true;
            else if (IsSameText(right, QStringLiteral("Select"), 1))
                permission.blnSelect = true;
            else if (IsSameText(right, QStringLiteral("Execute"), 1))
                permission.blnExecute = true;
        }
        permission.strTo = TrimBlanks(value.mid(to + 3));
        return true;
    } catch (...) {
        ReportFailure(ClassName() + QStringLiteral("ParsePermissionString"));
        permission = udtObjectPermission();
        return false;
    }
}

void CDatabaseSchemaPermissions::SavePermissionsToINIFile()
{
    for (PermissionKind kind : AllPermissionKinds)
        SaveKindToINIFile(kind);
    m_blnDirty = false;
}

void CDatabaseSchemaPermissions::SaveKindToINIFile(PermissionKind kind)
{
    try {
        const QString section = Text(Texts(kind).container);
        const QString keyPrefix = Text(Texts(kind).row);
        // The section is rewritten whole; a refused write is reported by the
        // settings service and the next key is still written.
        SaveIniSetting(section, std::nullopt, std::nullopt);
        const std::vector<udtObjectPermission>& rows = Rows(kind);
        if (rows.empty()) {
            SaveIniSetting(section, NoPermissionsKey(), FlagText(true));
            return;
        }
        const bool executeOnly = Texts(kind).executeOnly;
        for (size_t i = 0; i < rows.size(); ++i) {
            const QString rights = executeOnly ? QStringLiteral("EXECUTE") : PermissionRightsText(rows[i]);
            SaveIniSetting(section, keyPrefix + QString::number(i + 1),
                           QStringLiteral("GRANT ") + rights + QStringLiteral(" TO ") + rows[i].strTo);
        }
    } catch (...) {
        // Every kind's writer reports under the whole save.
        ReportFailure(ClassName() + QStringLiteral("SavePermissionsToINIFile"));
    }
}
