#pragma once
// The dialogs the document and its permission templates open, under the
// dialog protocol (IDialog.h). The dialogs layer implements them and the
// application installs the factory; until then the headless default answers
// Cancel (result 2, nothing changed) and records each request.

#include "IDialog.h"

#include <QStringList>
#include <cstdint>
#include <memory>

class CDatabaseSchema;
class CDatabaseSchemaPermissions;
class CNamingConvention;
struct udtDatabaseSchemaProperties;
struct udtObjectPermission;
struct udtServerConnection;

// frmEditTargetDatabase: the document's target database. It keeps a copy of
// the record it is handed with lngType 1 (the only server type). After OK,
// GetFormValues hands back the edited record; under Windows authentication
// its login is empty.
class IEditTargetDatabaseDialog : public virtual IDialog {
public:
    virtual void SetFormValues(const udtServerConnection& target) = 0;
    virtual void GetFormValues(udtServerConnection& target) const = 0;
};

// frmAddEditDatabaseSchema: the document's properties with page setup,
// appearances and settings. It is handed whether a new document is being
// created, a copy of the properties record and the document's naming
// convention. After OK, GetFormValues hands back the edited record (texts
// trimmed), fills the given convention with the one the dialog holds (the
// document's, or another one chosen in the dialog), and tells whether the
// appearances or the page setup were changed in the dialog.
class IAddEditDatabaseSchemaDialog : public virtual IDialog {
public:
    virtual void SetFormValues(bool add, const udtDatabaseSchemaProperties& properties,
                               const CNamingConvention& convention) = 0;
    virtual void GetFormValues(udtDatabaseSchemaProperties& properties, CNamingConvention& convention,
                               bool& appearanceChanged, bool& pageSetupChanged) const = 0;
};

// frmEditBeforeAfterScripts: the ten before-script and ten after-script
// pages of a document, read from the document when the dialog fills itself;
// before opens it on the before-script pages. blnDirty is true when a page
// was changed. GetFormValues hands back both page lists (11 texts each,
// element 0 unused).
class IEditBeforeAfterScriptsDialog : public virtual IDialog {
public:
    virtual void SetFormValues(CDatabaseSchema* document, bool before) = 0;
    virtual void GetFormValues(QStringList& beforePages, QStringList& afterPages) const = 0;
};

// frmManageObjectNames and frmManageObjectOwners: the names (owners) of all
// the objects of the live document; every change in the dialog acts on the
// document at once. GetResult is 1 only when OK ends a dialog in which
// something was changed.
class IManageObjectNamesDialog : public virtual IDialog {
public:
    virtual void SetFormValues(CDatabaseSchema* document) = 0;
};

class IManageObjectOwnersDialog : public virtual IDialog {
public:
    virtual void SetFormValues(CDatabaseSchema* document) = 0;
};

// frmManagePermissions: the list of one permission set. Its Add, Edit,
// Delete and Reset work through the set's own operations on a working copy
// of the set it is handed; only OK after a change hands the copy back (the
// set then reads changed). Cancel, and OK without a change, leave the handed
// set exactly as it was, its changed flag included. GetResult is 1 only when
// OK ends a dialog in which something was changed; OK without a change
// answers 2 like Cancel.
class IManagePermissionsDialog : public virtual IDialog {
public:
    virtual void SetFormValues(CDatabaseSchemaPermissions* permissions) = 0;
};

// frmEditObjectPermission: one permission row. It is handed the row (to add:
// the kind's code, the rights a new row of the kind starts with and an empty
// grantee) and whether it adds. GetResult is 1 only when OK ends a dialog in
// which something was changed. After 1, GetFormValues fills the row: the
// five rights from the dialog and the grantee trimmed and cleaned to letters,
// digits and "_"; the kind comes back as it was handed in.
class IEditObjectPermissionDialog : public virtual IDialog {
public:
    virtual void SetFormValues(const udtObjectPermission& permission, bool add) = 0;
    virtual void GetFormValues(udtObjectPermission& permission) const = 0;
};

// The factory: New... loads the dialog, or gives null where it is not built
// (the caller then ends as cancelled).
class IDocumentDialogs {
public:
    virtual ~IDocumentDialogs() = default;
    virtual std::unique_ptr<IManagePermissionsDialog> NewManagePermissions() = 0;
    virtual std::unique_ptr<IEditObjectPermissionDialog> NewEditObjectPermission() = 0;
    virtual std::unique_ptr<IEditTargetDatabaseDialog> NewEditTargetDatabase() = 0;
    virtual std::unique_ptr<IAddEditDatabaseSchemaDialog> NewAddEditDatabaseSchema() = 0;
    virtual std::unique_ptr<IEditBeforeAfterScriptsDialog> NewEditBeforeAfterScripts() = 0;
    virtual std::unique_ptr<IManageObjectNamesDialog> NewManageObjectNames() = 0;
    virtual std::unique_ptr<IManageObjectOwnersDialog> NewManageObjectOwners() = 0;
};

// The default: each dialog records its request in log and answers Cancel.
class HeadlessDocumentDialogs : public IDocumentDialogs {
public:
    std::unique_ptr<IManagePermissionsDialog> NewManagePermissions() override;
    std::unique_ptr<IEditObjectPermissionDialog> NewEditObjectPermission() override;
    std::unique_ptr<IEditTargetDatabaseDialog> NewEditTargetDatabase() override;
    std::unique_ptr<IAddEditDatabaseSchemaDialog> NewAddEditDatabaseSchema() override;
    std::unique_ptr<IEditBeforeAfterScriptsDialog> NewEditBeforeAfterScripts() override;
    std::unique_ptr<IManageObjectNamesDialog> NewManageObjectNames() override;
    std::unique_ptr<IManageObjectOwnersDialog> NewManageObjectOwners() override;

    DialogRequestLog log;
};

// The installed factory (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
IDocumentDialogs& DocumentDialogs();
void InstallDocumentDialogs(IDocumentDialogs* dialogs);
HeadlessDocumentDialogs& DefaultDocumentDialogs();
