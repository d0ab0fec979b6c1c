// The permission template store: the four lists with their limit, the
// validation every row passes, add, edit and delete through the row dialog
// and the delete question, copies of whole sets, and the application's set
// that new documents copy.

#include "CDatabaseSchemaPermissions.h"
#include "CDatabaseSchemaPermissionsInternal.h"

#include "IDocumentDialogs.h"
#include "IUserInterface.h"
#include "modObjectNames.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QLocale>

using textconstants::CRLF;
using namespace permissionkinds;

namespace {

// The rows are found by position, so their order must follow the numeric values of PermissionKind:
// function, procedure, table, view. Moving a row gives a kind another kind's object type, rights
// and texts.
constexpr KindTexts kKinds[4] = {
    {enuSchemaObjectFunction, true, u"Function", u" Function Permissions.", u"FunctionPermissions", u"FunctionPermission",
     u"LoadAllFunctionPermissionsFromXMLNode", u"LoadFunctionPermissionFromXMLNode",
     u"LoadFunctionPermissionsFromINIFile", u"LoadDefaultFunctionPermissions", u"GenerateFunctionPermissionSQL"},
    {enuSchemaObjectStoredProcedure, true, u"Procedure", u" Stored Procedure Permissions.", u"ProcedurePermissions", u"ProcedurePermission",
     u"LoadAllProcedurePermissionsFromXMLNode", u"LoadProcedurePermissionFromXMLNode",
     u"LoadProcedurePermissionsFromINIFile", u"LoadDefaultProcedurePermissions", u"GenerateProcedurePermissionSQL"},
    {enuSchemaObjectTable, false, u"Table", u" Table Permissions.", u"TablePermissions", u"TablePermission",
     u"LoadAllTablePermissionsFromXMLNode", u"LoadTablePermissionFromXMLNode",
     u"LoadTablePermissionsFromINIFile", u"LoadDefaultTablePermissions", u"GenerateTablePermissionSQL"},
    {enuSchemaObjectView, false, u"View", u" View Permissions.", u"ViewPermissions", u"ViewPermission",
     u"LoadAllViewPermissionsFromXMLNode", u"LoadViewPermissionFromXMLNode",
     u"LoadViewPermissionsFromINIFile", u"LoadDefaultViewPermissions", u"GenerateViewPermissionSQL"},
};

// The procedure name of a per-kind operation: prefix, the kind's word, suffix.
QString Procedure(const char* prefix, PermissionKind kind, const char* suffix)
{
    // For the table kind, "Edit" and "Permission" give the class name followed by
    // EditTablePermission.
    return ClassName() + QLatin1String(prefix) + Word(kind) + QLatin1String(suffix);
}

// Not owned: nothing here deletes the set, so whoever installs it must keep it alive while it is
// installed. It is null until then.
CDatabaseSchemaPermissions* g_applicationPermissions = nullptr;

} // namespace

const KindTexts& permissionkinds::Texts(PermissionKind kind)
{
    // The mask keeps the index within the four rows, so a value of 5 would read row 1 instead of
    // running past the end. It relies on the table having exactly four rows.
    return kKinds[size_t(kind) & 3];
}

udtObjectPermission permissionkinds::FullRightsRow(PermissionKind kind)
{
    udtObjectPermission permission;
    permission.lngObjectType = PermissionObjectType(kind);
    // Execute alone for functions and procedures, the four data rights for tables and views.
    // Delete is included here, unlike in the row AddPermission proposes. The grantee is left for
    // the caller to fill in.
    if (Texts(kind).executeOnly) {
        permission.blnExecute = true;
    } else {
        permission.blnDelete = true;
        permission.blnInsert = true;
        permission.blnSelect = true;
        permission.blnUpdate = true;
    }
    return permission;
}

int32_t PermissionObjectType(PermissionKind kind)
{
    return Texts(kind).objectType;
}

CDatabaseSchemaPermissions::CDatabaseSchemaPermissions()
{
    Clear();
}

CDatabaseSchemaPermissions::~CDatabaseSchemaPermissions()
{
    Clear();
}

void CDatabaseSchemaPermissions::Clear()
{
    for (std::vector<udtObjectPermission>& rows : m_rows)
        rows.clear();
    // Clearing also resets the dirty flag, so code that clears as part of a change has to set the
    // flag afterwards.
    m_blnDirty = false;
}

int32_t CDatabaseSchemaPermissions::lngPermissionsCount(PermissionKind kind) const
{
    return int32_t(Rows(kind).size());
}

udtObjectPermission CDatabaseSchemaPermissions::udtPermission(PermissionKind kind, int32_t position) const
{
    try {
        // Position 0 quietly answers an empty row, before the range check that names this
        // procedure. Positions start at 1, so position 1 is element 0.
        if (position == 0)
            return udtObjectPermission();
        if (!IsSubscriptInRange(position, 1, lngPermissionsCount(kind), Procedure("udt", kind, "Permission::Get")))
            return udtObjectPermission();
        return Rows(kind)[size_t(position - 1)];
    } catch (...) {
        ReportFailure(Procedure("udt", kind, "Permission::Get"));
        return udtObjectPermission();
    }
}

bool CDatabaseSchemaPermissions::CanIAddAnotherPermission(PermissionKind kind, QString& message) const
{
    message.clear();
    try {
        // The list is full once the count reaches the maximum. The message stays empty when there
        // is room, and is also empty when an exception led to the false result.
        if (lngPermissionsCount(kind) < MaximumPermissionCount)
            return true;
        // "###,##0": digit grouping, no decimals.
        message = QStringLiteral("A Database Schema can contain a maximum of ")
                  + QLocale().toString(MaximumPermissionCount) + Text(Texts(kind).limitEnding);
        return false;
    } catch (...) {
        ReportFailure(Procedure("CanIAddAnother", kind, "Permission"));
        return false;
    }
}

bool CDatabaseSchemaPermissions::RunPermissionDialog(PermissionKind kind, udtObjectPermission& permission, bool add)
{
    // The dialog is unloaded when it goes out of scope, whatever the outcome.
    std::unique_ptr<IEditObjectPermissionDialog> dialog = AvailableDialog(DocumentDialogs().NewEditObjectPermission(), "frmEditObjectPermission");
    if (!dialog)
        return false;
    dialog->SetFormValues(permission, add);
    dialog->ShowModal();
    UserInterface().ProcessEvents();
    if (dialog->GetResult() != 1)
        return false;
    // The dialog's values go into a copy. The caller's row changes only after the dialog was
    // accepted and the row passed validation, so a cancelled edit leaves it as it was.
    udtObjectPermission edited = permission;
    // The kind has to be set before the validation, which chooses the permitted rights by the
    // object type.
    dialog->GetFormValues(edited);
    // A row always carries the kind of the list that holds it.
    edited.lngObjectType = PermissionObjectType(kind);
    if (!ValidatePermission(edited))
        return false;
    permission = edited;
    return true;
}

bool CDatabaseSchemaPermissions::AddPermission(PermissionKind kind, int32_t& position)
{
    // Stays 0 on every refusal; on success it is the position of the new row, counted from 1.
    position = 0;
    try {
        QString message;
        if (!CanIAddAnotherPermission(kind, message)) {
            // The refusal keeps the operation's historical spelling.
            WriteLog(Procedure("Add", kind, "Permision().  Error.") + CRLF + message, true);
            return false;
        }
        udtObjectPermission permission;
        permission.lngObjectType = PermissionObjectType(kind);
        // These are only the values the dialog starts with. For tables and views, delete is left
        // off, so the user has to choose it.
        if (Texts(kind).executeOnly) {
            permission.blnExecute = true;
        } else {
            permission.blnInsert = true;
            permission.blnSelect = true;
            permission.blnUpdate = true;
        }
        if (!RunPermissionDialog(kind, permission, true))
            return false;
        Rows(kind).push_back(permission);
        // New rows go to the end, so the new count is the row's position: added to 3 rows, it is
        // 4.
        position = lngPermissionsCount(kind);
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(Procedure("Add", kind, "Permission"));
        return false;
    }
}

bool CDatabaseSchemaPermissions::EditPermission(PermissionKind kind, int32_t position)
{
    try {
        if (position < 1 || position > lngPermissionsCount(kind)) {
            WriteLog(Procedure("Edit", kind, "Permission().  Error.") + CRLF + QStringLiteral("Invalid Index: ")
                         + QString::number(position),
                     true);
            return false;
        }
        // Edited as a copy and written back only on acceptance. Accepting marks the set dirty even
        // if no value was changed.
        udtObjectPermission permission = Rows(kind)[size_t(position - 1)];
        if (!RunPermissionDialog(kind, permission, false))
            return false;
        Rows(kind)[size_t(position - 1)] = permission;
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(Procedure("Edit", kind, "Permission"));
        return false;
    }
}

bool CDatabaseSchemaPermissions::DeletePermission(PermissionKind kind, int32_t position, bool confirm)
{
    try {
        std::vector<udtObjectPermission>& rows = Rows(kind);
        if (position < 1 || position > int32_t(rows.size())) {
            WriteLog(Procedure("Delete", kind, "Permission().  Error.") + CRLF + QStringLiteral("Invalid Index: ")
                         + QString::number(position),
                     true);
            return false;
        }
        if (confirm) {
            const QString prompt = QStringLiteral("Delete ") + Word(kind) + QStringLiteral(" Permission for ")
                                   + rows[size_t(position - 1)].strTo + CRLF + QStringLiteral("Are you sure?");
            const QString title = QStringLiteral("Delete ") + Word(kind) + QStringLiteral(" Permission?");
            // Any answer other than Yes keeps the row. With confirm false the question is skipped
            // and the row goes at once.
            if (MsgBox(prompt, vbYesNo | vbQuestion | vbDefaultButton1, title) != vbYes)
                return false;
        }
        // Later rows move up by one. After deleting position 2 of 4, the old position 3 is 2, so
        // positions held from before are no longer valid.
        rows.erase(rows.begin() + (position - 1));
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(Procedure("Delete", kind, "Permission"));
        return false;
    }
}

bool CDatabaseSchemaPermissions::ValidatePermission(udtObjectPermission& permission)
{
    try {
        // The row is corrected as well as tested. Functions and procedures are forced to execute
        // alone, so the test for at least one right can fail only for tables and views, which lose
        // execute here.
        if (permission.lngObjectType == enuSchemaObjectFunction || permission.lngObjectType == enuSchemaObjectStoredProcedure) {
            permission.blnExecute = true;
            permission.blnInsert = false;
            permission.blnDelete = false;
            permission.blnSelect = false;
            permission.blnUpdate = false;
        } else {
            permission.blnExecute = false;
        }
        if (!(permission.blnExecute || permission.blnInsert || permission.blnDelete || permission.blnSelect
              || permission.blnUpdate))
            return false;
        // Cleaned first, then cut to length, and tested for being empty last, because cleaning can
        // leave nothing of a name that was not empty.
        permission.strTo = CleanString(permission.strTo, objectnames::NamePattern()).left(MaximumGranteeLength);
        return !permission.strTo.isEmpty();
    } catch (...) {
        ReportFailure(ClassName() + QStringLiteral("ValidatePermission"));
        return false;
    }
}

void CDatabaseSchemaPermissions::CopyPermissions(const CDatabaseSchemaPermissions& source)
{
    try {
        // Without this test, copying a set onto itself would clear the rows before they were read.
        if (&source == this)
            return;
        Clear();
        for (PermissionKind kind : AllPermissionKinds)
            Rows(kind) = source.Rows(kind);
        // Set after the copy because Clear has reset it. The target takes over the source's state
        // and is not marked as changed by the copying itself.
        m_blnDirty = source.m_blnDirty;
    } catch (...) {
        ReportFailure(ClassName() + QStringLiteral("CopyPermissions"));
    }
}

// ---- The application's set -------------------------------------------------------

CDatabaseSchemaPermissions* ApplicationPermissions()
{
    return g_applicationPermissions;
}

void InstallApplicationPermissions(CDatabaseSchemaPermissions* permissions)
{
    // The previous set is neither deleted nor cleared. Passing null uninstalls it, and
    // InitializePermissions then falls back to the defaults.
    g_applicationPermissions = permissions;
}

void InitializePermissions(CDatabaseSchemaPermissions& permissions)
{
    try {
        if (CDatabaseSchemaPermissions* application = ApplicationPermissions()) {
            // With a set installed, the new document gets its rows and its dirty flag as they are,
            // and the defaults are not loaded.
            permissions.CopyPermissions(*application);
            return;
        }
        permissions.LoadDefaultPermissions();
        // Cleared after loading, so that filling in the defaults does not make a new document
        // count as changed.
        permissions.setBlnDirty(false);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchemaPermissions::InitializePermissions"));
    }
}
