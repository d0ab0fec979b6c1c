// The installed document-dialogs factory and its headless default dialogs.
#include "IDocumentDialogs.h"
#include "IDialog.h"

#include "CDatabaseSchemaPermissions.h"
#include "CNamingConvention.h"
#include "udtDatabaseSchemaProperties.h"

namespace {

// Supplies the document's dialogs from a replaceable factory pointer, or from a static headless
// factory while that pointer is null. Each headless New... method builds a fresh dialog on the
// factory's one shared log, and the dialog's SetFormValues records its inputs there under the
// form's name. Showing the dialog and its result are left to HeadlessDialog, and GetFormValues,
// where a dialog has one, leaves the caller's records alone.
HeadlessDocumentDialogs g_defaultDocumentDialogs;
IDocumentDialogs* g_installedDocumentDialogs = nullptr;

class HeadlessManagePermissions : public HeadlessDialog<IManagePermissionsDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(CDatabaseSchemaPermissions* permissions) override
    {
        Record(QStringLiteral("frmManagePermissions"), {DialogInput("permissions", permissions)});
    }
};

class HeadlessEditObjectPermission : public HeadlessDialog<IEditObjectPermissionDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(const udtObjectPermission& permission, bool add) override
    {
        // The row is logged field by field, so a field added to udtObjectPermission stays out of
        // the log until it is listed here.
        Record(QStringLiteral("frmEditObjectPermission"),
               {DialogInput("lngObjectType", permission.lngObjectType), DialogInput("blnExecute", permission.blnExecute),
                DialogInput("blnInsert", permission.blnInsert), DialogInput("blnDelete", permission.blnDelete),
                DialogInput("blnSelect", permission.blnSelect), DialogInput("blnUpdate", permission.blnUpdate),
                DialogInput("strTo", permission.strTo), DialogInput("add", add)});
    }
    // The caller's row stays as it was, so reading it without checking GetResult first gives the
    // old values, not an empty row.
    void GetFormValues(udtObjectPermission& /*permission*/) const override {}
};

class HeadlessEditTargetDatabase : public HeadlessDialog<IEditTargetDatabaseDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(const udtServerConnection& target) override
    {
        // Just the fields listed here reach the log; a test cannot see any other part of the
        // connection record through it.
        Record(QStringLiteral("frmEditTargetDatabase"),
               {DialogInput("lngType", target.lngType),
                DialogInput("blnUseWindowsAuthentication", target.blnUseWindowsAuthentication),
                DialogInput("strServer", target.strServer), DialogInput("strName", target.strName),
                DialogInput("strLogin", target.strLogin)});
    }
    void GetFormValues(udtServerConnection& /*target*/) const override {}
};

class HeadlessAddEditDatabaseSchema : public HeadlessDialog<IAddEditDatabaseSchemaDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(bool add, const udtDatabaseSchemaProperties& properties,
                       const CNamingConvention& convention) override
    {
        // Of the two objects handed in, only the name and the convention's file name are recorded.
        Record(QStringLiteral("frmAddEditDatabaseSchema"),
               {DialogInput("add", add), DialogInput("strName", properties.strName),
                DialogInput("strFilename", convention.strFilename())});
    }
    void GetFormValues(udtDatabaseSchemaProperties& /*properties*/, CNamingConvention& /*convention*/,
                       bool& appearanceChanged, bool& pageSetupChanged) const override
    {
        // These two are pure answers, so they are written even though the records are not: a
        // caller that passes uninitialised flags still reads false for both.
        appearanceChanged = false;
        pageSetupChanged = false;
    }
};

class HeadlessEditBeforeAfterScripts : public HeadlessDialog<IEditBeforeAfterScriptsDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(CDatabaseSchema* document, bool before) override
    {
        Record(QStringLiteral("frmEditBeforeAfterScripts"),
               {DialogInput("document", document), DialogInput("before", before)});
    }
    // The lists are not brought to 11 elements here: a caller that passes empty lists gets empty
    // lists back and must not index them after a cancel.
    void GetFormValues(QStringList& /*beforePages*/, QStringList& /*afterPages*/) const override {}
};

class HeadlessManageObjectNames : public HeadlessDialog<IManageObjectNamesDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(CDatabaseSchema* document) override
    {
        Record(QStringLiteral("frmManageObjectNames"), {DialogInput("document", document)});
    }
};

class HeadlessManageObjectOwners : public HeadlessDialog<IManageObjectOwnersDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(CDatabaseSchema* document) override
    {
        Record(QStringLiteral("frmManageObjectOwners"), {DialogInput("document", document)});
    }
};

} // namespace

std::unique_ptr<IManagePermissionsDialog> HeadlessDocumentDialogs::NewManagePermissions()
{
    // The dialog records into this factory's log, so the factory has to outlive it. The other
    // New... methods follow the same pattern.
    return std::make_unique<HeadlessManagePermissions>(log);
}

std::unique_ptr<IEditObjectPermissionDialog> HeadlessDocumentDialogs::NewEditObjectPermission()
{
    return std::make_unique<HeadlessEditObjectPermission>(log);
}

std::unique_ptr<IEditTargetDatabaseDialog> HeadlessDocumentDialogs::NewEditTargetDatabase()
{
    return std::make_unique<HeadlessEditTargetDatabase>(log);
}

std::unique_ptr<IAddEditDatabaseSchemaDialog> HeadlessDocumentDialogs::NewAddEditDatabaseSchema()
{
    return std::make_unique<HeadlessAddEditDatabaseSchema>(log);
}

std::unique_ptr<IEditBeforeAfterScriptsDialog> HeadlessDocumentDialogs::NewEditBeforeAfterScripts()
{
    return std::make_unique<HeadlessEditBeforeAfterScripts>(log);
}

std::unique_ptr<IManageObjectNamesDialog> HeadlessDocumentDialogs::NewManageObjectNames()
{
    return std::make_unique<HeadlessManageObjectNames>(log);
}

std::unique_ptr<IManageObjectOwnersDialog> HeadlessDocumentDialogs::NewManageObjectOwners()
{
    return std::make_unique<HeadlessManageObjectOwners>(log);
}

IDocumentDialogs& DocumentDialogs()
{
    // The pointer is read on each call, so a newly installed factory serves the next call, while a
    // reference obtained earlier still names the old one.
    return g_installedDocumentDialogs ? *g_installedDocumentDialogs : g_defaultDocumentDialogs;
}

void InstallDocumentDialogs(IDocumentDialogs* dialogs)
{
    // Only the address is kept, so an owner must install nullptr or another factory before
    // destroying this one.
    g_installedDocumentDialogs = dialogs;
    NoteDialogFactoryInstalled();
}

HeadlessDocumentDialogs& DefaultDocumentDialogs()
{
    // Returns the headless factory even while another one is installed, which keeps its log within
    // reach.
    return g_defaultDocumentDialogs;
}
