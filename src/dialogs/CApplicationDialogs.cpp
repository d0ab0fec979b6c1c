// The application dialog factory: settings, naming-convention manager, About and release notes.
#include "CApplicationDialogs.h"

#include "frmManageDatabaseSchemaDefaults.h"

std::unique_ptr<IManageDatabaseSchemaDefaultsDialog> CApplicationDialogs::NewManageDatabaseSchemaDefaults()
{
    return std::make_unique<frmManageDatabaseSchemaDefaults>();
}

std::unique_ptr<IDialog> CApplicationDialogs::NewManageNamingConventions()
{
    return nullptr;
}

std::unique_ptr<IDialog> CApplicationDialogs::NewAbout()
{
    return nullptr;
}

std::unique_ptr<IDialog> CApplicationDialogs::NewReleaseNotes()
{
    return nullptr;
}
