// The document dialog factory: permissions, target database, script pages, properties, name and owner managers.
#include "CDocumentDialogs.h"

#include "frmEditObjectPermission.h"
#include "frmManageObjectNames.h"
#include "frmManageObjectOwners.h"
#include "frmManagePermissions.h"

std::unique_ptr<IManagePermissionsDialog> CDocumentDialogs::NewManagePermissions()
{
    return std::make_unique<frmManagePermissions>();
}

std::unique_ptr<IEditObjectPermissionDialog> CDocumentDialogs::NewEditObjectPermission()
{
    return std::make_unique<frmEditObjectPermission>();
}

std::unique_ptr<IEditTargetDatabaseDialog> CDocumentDialogs::NewEditTargetDatabase()
{
    return nullptr;
}

std::unique_ptr<IAddEditDatabaseSchemaDialog> CDocumentDialogs::NewAddEditDatabaseSchema()
{
    return nullptr;
}

std::unique_ptr<IEditBeforeAfterScriptsDialog> CDocumentDialogs::NewEditBeforeAfterScripts()
{
    return nullptr;
}

std::unique_ptr<IManageObjectNamesDialog> CDocumentDialogs::NewManageObjectNames()
{
    return std::make_unique<frmManageObjectNames>();
}

std::unique_ptr<IManageObjectOwnersDialog> CDocumentDialogs::NewManageObjectOwners()
{
    return std::make_unique<frmManageObjectOwners>();
}
