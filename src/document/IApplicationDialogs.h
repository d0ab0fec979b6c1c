#pragma once
// The application's own dialogs, opened from the Tools and Help menus under
// the dialog protocol (IDialog.h): the application settings
// (frmManageDatabaseSchemaDefaults), the naming-convention manager
// (frmManageNamingConventions), the About box (frmAbout) and the release
// notes (frmReleaseNotes). The dialogs layer implements them and the
// application installs the factory; until then the headless default records
// each request and answers Cancel.

#include "IDialog.h"
#include "udtObjectAppearance.h"

#include <cstdint>
#include <memory>

class CDatabaseSchemaPermissions;

// The application defaults the settings dialog edits, in the order the
// dialog takes and gives them.
struct udtApplicationDefaults {
    udtObjectAppearance udtCommentAppearance;
    udtObjectAppearance udtForeignKeyAppearance;   // only the back colour is used
    udtObjectAppearance udtTableAppearance;
    udtObjectAppearance udtViewAppearance;
    int32_t lngUndoRedoLimit = 0;
    bool blnDisplayApplicationWarnings = false;
    bool blnUseCustomNames = false;
    bool blnShowExplorerOnLoad = false;
    bool blnCheckOpensWith = false;
    bool blnAutoAddPrimaryKeyColumn = false;
    bool blnMakeIdentityColumn = false;
    bool blnAutoAddStringColumn = false;
    bool blnUsePrimaryKeyPrefix = false;
    bool blnResetForeignKeysOnTableDrag = false;
    int32_t enuViewJoinLocation = 0;
};

// frmManageDatabaseSchemaDefaults: the application settings. It keeps a
// copy of the values and works on the permission templates it is handed:
// its Manage Permissions button opens the permission list on them, which
// changes them only when it ends with OK after a change. GetResult is 1 only
// after OK with valid values (undo limit 0 to 50); GetFormValues then gives
// the edited values.
class IManageDatabaseSchemaDefaultsDialog : public virtual IDialog {
public:
    virtual void SetFormValues(const udtApplicationDefaults& values, CDatabaseSchemaPermissions* permissions) = 0;
    virtual void GetFormValues(udtApplicationDefaults& values) const = 0;
};

// The factory: New... loads the dialog, or gives null where it is not built
// (the caller then ends as cancelled). The manager, the About box and the
// release notes take no inputs and give no result.
class IApplicationDialogs {
public:
    virtual ~IApplicationDialogs() = default;
    virtual std::unique_ptr<IManageDatabaseSchemaDefaultsDialog> NewManageDatabaseSchemaDefaults() = 0;
    virtual std::unique_ptr<IDialog> NewManageNamingConventions() = 0;
    virtual std::unique_ptr<IDialog> NewAbout() = 0;
    virtual std::unique_ptr<IDialog> NewReleaseNotes() = 0;
};

// The default: each dialog records its request in log and answers Cancel.
class HeadlessApplicationDialogs : public IApplicationDialogs {
public:
    std::unique_ptr<IManageDatabaseSchemaDefaultsDialog> NewManageDatabaseSchemaDefaults() override;
    std::unique_ptr<IDialog> NewManageNamingConventions() override;
    std::unique_ptr<IDialog> NewAbout() override;
    std::unique_ptr<IDialog> NewReleaseNotes() override;

    DialogRequestLog log;
};

// The installed factory (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
IApplicationDialogs& ApplicationDialogs();
void InstallApplicationDialogs(IApplicationDialogs* dialogs);
HeadlessApplicationDialogs& DefaultApplicationDialogs();
