// The application dialog factory: settings, naming-convention manager, About and release notes.
#include "CApplicationDialogs.h"

#include "frmAbout.h"
#include "frmReleaseNotes.h"
#include "frmManageNamingConventions.h"
#include "frmManageDatabaseSchemaDefaults.h"

// Turns each request for a dialog into a new concrete form returned through an interface pointer,
// so the caller needs no form's header. The settings dialog comes back under its own interface,
// the other three as plain IDialog.
std::unique_ptr<IManageDatabaseSchemaDefaultsDialog> CApplicationDialogs::NewManageDatabaseSchemaDefaults()
{
    return std::make_unique<frmManageDatabaseSchemaDefaults>();
}

std::unique_ptr<IDialog> CApplicationDialogs::NewManageNamingConventions()
{
    return std::make_unique<frmManageNamingConventions>();
}

std::unique_ptr<IDialog> CApplicationDialogs::NewAbout()
{
    return std::make_unique<frmAbout>();
}

std::unique_ptr<IDialog> CApplicationDialogs::NewReleaseNotes()
{
    return std::make_unique<frmReleaseNotes>();
}
