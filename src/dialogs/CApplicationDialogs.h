#pragma once
// The application's dialogs for the application to install
// (InstallApplicationDialogs): the application settings, the naming-
// convention manager, About and the release notes. Each New... answers a
// fresh form, owned by the caller for one show; the factory keeps nothing
// between calls.

#include "IApplicationDialogs.h"

class CApplicationDialogs : public IApplicationDialogs {
public:
    std::unique_ptr<IManageDatabaseSchemaDefaultsDialog> NewManageDatabaseSchemaDefaults() override;
    std::unique_ptr<IDialog> NewManageNamingConventions() override;
    std::unique_ptr<IDialog> NewAbout() override;
    std::unique_ptr<IDialog> NewReleaseNotes() override;
};
