// The document dialog factory: permissions, target database, script pages, properties, name and owner managers.
#include "CDocumentDialogs.h"

#include "frmAddEditDatabaseSchema.h"
#include "frmEditObjectPermission.h"
#include "frmManageObjectNames.h"
#include "frmManageObjectOwners.h"
#include "frmManagePermissions.h"
#include "frmEditBeforeAfterScripts.h"
#include "frmEditTargetDatabase.h"

// Maps each dialog interface of the document to the form that implements it. The methods share no
// state and can be called in any order. Each form is built without arguments, so it starts with no
// parent and no document, and the caller has to supply both the data and the show. The form leaves
// as a pointer to its interface, which means it is destroyed through that interface.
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
    return std::make_unique<frmEditTargetDatabase>();
}

std::unique_ptr<IAddEditDatabaseSchemaDialog> CDocumentDialogs::NewAddEditDatabaseSchema()
{
    return std::make_unique<frmAddEditDatabaseSchema>();
}

std::unique_ptr<IEditBeforeAfterScriptsDialog> CDocumentDialogs::NewEditBeforeAfterScripts()
{
    return std::make_unique<frmEditBeforeAfterScripts>();
}

std::unique_ptr<IManageObjectNamesDialog> CDocumentDialogs::NewManageObjectNames()
{
    return std::make_unique<frmManageObjectNames>();
}

std::unique_ptr<IManageObjectOwnersDialog> CDocumentDialogs::NewManageObjectOwners()
{
    return std::make_unique<frmManageObjectOwners>();
}
