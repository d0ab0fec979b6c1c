#pragma once
// The document's dialogs for the application to install
// (InstallDocumentDialogs): the permission templates (src/database), the
// target database and script pages (src/sql), the schema properties and the
// name and owner managers (this layer). Each New... answers a fresh form,
// owned by the caller for one show; the factory keeps nothing between calls.

#include "IDocumentDialogs.h"

class CDocumentDialogs : public IDocumentDialogs {
public:
    std::unique_ptr<IManagePermissionsDialog> NewManagePermissions() override;
    std::unique_ptr<IEditObjectPermissionDialog> NewEditObjectPermission() override;
    std::unique_ptr<IEditTargetDatabaseDialog> NewEditTargetDatabase() override;
    std::unique_ptr<IAddEditDatabaseSchemaDialog> NewAddEditDatabaseSchema() override;
    std::unique_ptr<IEditBeforeAfterScriptsDialog> NewEditBeforeAfterScripts() override;
    std::unique_ptr<IManageObjectNamesDialog> NewManageObjectNames() override;
    std::unique_ptr<IManageObjectOwnersDialog> NewManageObjectOwners() override;
};
