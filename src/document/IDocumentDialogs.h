#pragma once
// The dialogs the document and its permission templates open, under the
// dialog protocol (IDialog.h). The dialogs layer implements them and the
// application installs the factory; until then the headless default answers
// Cancel (result 2, nothing changed) and records each request.

#include "IDialog.h"

#include <cstdint>
#include <memory>

class CDatabaseSchemaPermissions;
struct udtObjectPermission;

// frmManagePermissions: the list of one permission set. It works on the set
// it is handed, never on a copy: Add, Edit and Delete change the set at once
// through the set's own operations. GetResult is 1 only when OK ends a
// dialog in which something was changed; OK without a change answers 2 like
// Cancel.
class IManagePermissionsDialog : public IDialog {
public:
    virtual void SetFormValues(CDatabaseSchemaPermissions* permissions) = 0;
};

// frmEditObjectPermission: one permission row. It is handed the row (to add:
// the kind's code, the rights a new row of the kind starts with and an empty
// grantee) and whether it adds. GetResult is 1 only when OK ends a dialog in
// which something was changed. After 1, GetFormValues fills the row: the
// five rights from the dialog and the grantee trimmed and cleaned to letters,
// digits and "_"; the kind comes back as it was handed in.
class IEditObjectPermissionDialog : public IDialog {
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
};

// The default: each dialog records its request in log and answers Cancel.
class HeadlessDocumentDialogs : public IDocumentDialogs {
public:
    std::unique_ptr<IManagePermissionsDialog> NewManagePermissions() override;
    std::unique_ptr<IEditObjectPermissionDialog> NewEditObjectPermission() override;

    DialogRequestLog log;
};

// The installed factory (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
IDocumentDialogs& DocumentDialogs();
void InstallDocumentDialogs(IDocumentDialogs* dialogs);
HeadlessDocumentDialogs& DefaultDocumentDialogs();
