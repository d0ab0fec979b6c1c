#pragma once
// The application's dialogs for the application to install
// (InstallApplicationDialogs): the application settings, the naming-
// convention manager, About and the release notes. The dialogs not built
// yet come back null, so the caller ends as cancelled with the "Not
// available yet" note.

#include "IApplicationDialogs.h"

class CApplicationDialogs : public IApplicationDialogs {
public:
    std::unique_ptr<IManageDatabaseSchemaDefaultsDialog> NewManageDatabaseSchemaDefaults() override;
    std::unique_ptr<IDialog> NewManageNamingConventions() override;
    std::unique_ptr<IDialog> NewAbout() override;
    std::unique_ptr<IDialog> NewReleaseNotes() override;
};
