#pragma once
// What the permission-template tests share: a fixture with scripted document
// dialogs, the four kinds with their texts, and a compact description of a
// set's rows ("Table public DISU": kind, grantee, rights D E I S U).

#include "CDatabaseSchemaPermissions.h"
#include "IDocumentDialogs.h"
#include "TestSupport.h"
#include "modWriteLogUtilities.h"
#include "support/FakeDocumentDialogs.h"

#include <QStringList>

namespace permissiontest {

struct KindCase {
    PermissionKind kind;
    const char* word;           // "Function"
    int32_t code;
    bool executeOnly;
    const char* limitEnding;    // end of the limit message
};

inline const KindCase kKinds[] = {
    {PermissionKind::Function, "Function", 6, true, " Function Permissions."},
    {PermissionKind::Procedure, "Procedure", 10, true, " Stored Procedure Permissions."},
    {PermissionKind::Table, "Table", 11, false, " Table Permissions."},
    {PermissionKind::View, "View", 15, false, " View Permissions."},
};

inline QString KindWord(PermissionKind kind)
{
    return QString::fromLatin1(kKinds[int(kind)].word);
}

inline QString Rights(const udtObjectPermission& row)
{
    QString rights;
    if (row.blnDelete)
        rights += QLatin1Char('D');
    if (row.blnExecute)
        rights += QLatin1Char('E');
    if (row.blnInsert)
        rights += QLatin1Char('I');
    if (row.blnSelect)
        rights += QLatin1Char('S');
    if (row.blnUpdate)
        rights += QLatin1Char('U');
    return rights;
}

// Every row of the set, kind by kind, as "Kind grantee RIGHTS".
inline QStringList Describe(const CDatabaseSchemaPermissions& set)
{
    QStringList rows;
    for (PermissionKind kind : AllPermissionKinds) {
        for (int32_t i = 1; i <= set.lngPermissionsCount(kind); ++i) {
            const udtObjectPermission row = set.udtPermission(kind, i);
            rows.append(KindWord(kind) + QLatin1Char(' ') + row.strTo + QLatin1Char(' ') + Rights(row));
        }
    }
    return rows;
}

// The built-in rows of all four kinds.
inline QStringList BuiltInRows()
{
    return {QStringLiteral("Function dbo E"),   QStringLiteral("Function public E"),
            QStringLiteral("Procedure dbo E"),  QStringLiteral("Procedure public E"),
            QStringLiteral("Table dbo DISU"),   QStringLiteral("Table public DISU"),
            QStringLiteral("View dbo DISU"),    QStringLiteral("View public DISU")};
}

} // namespace permissiontest

class PermissionTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ResetWriteLogState();
        InstallDocumentDialogs(&dialogs);
    }
    void TearDown() override
    {
        InstallDocumentDialogs(nullptr);
        InstallApplicationPermissions(nullptr);
    }

    QStringList Prompts() const
    {
        QStringList prompts;
        for (const auto& box : HeadlessUI().messageBoxes)
            prompts.append(box.prompt);
        return prompts;
    }

    // Adds a row through the scripted row dialog with the grantee given.
    bool AddRow(CDatabaseSchemaPermissions& set, PermissionKind kind, const QString& grantee)
    {
        dialogs.editObjectPermission.result = 1;
        dialogs.editObjectPermission.edit = [grantee](udtObjectPermission& row) { row.strTo = grantee; };
        int32_t position = 0;
        const bool added = set.AddPermission(kind, position);
        dialogs.editObjectPermission = {};
        return added;
    }

    testsupport::FakeDocumentDialogs dialogs;
};
