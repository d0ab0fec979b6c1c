#pragma once
// The manage dialogs and the search window for the application to install
// (InstallManageDialogs). The list dialogs live in src/dialogs and
// src/editors, the search window here. A kind whose dialog is not built
// yet comes back null, so the caller ends as cancelled with the "Not
// available yet" note.

#include "IManageDialogs.h"

class CManageDialogs : public IManageDialogs {
public:
    std::unique_ptr<IManageDialog> NewManageDialog(enuManageDialog kind) override;
    std::unique_ptr<IDatabaseSchemaSearchDialog> NewDatabaseSchemaSearch() override;
};
