#pragma once
// The manage dialogs and the search window for the application to install
// (InstallManageDialogs). The list dialogs live in src/dialogs and
// src/editors, the search window here (kept for the whole run and
// destroyed with the factory). A kind whose dialog is not built
// yet comes back null, so the caller ends as cancelled with the "Not
// available yet" note.

#include "IManageDialogs.h"

#include <QPointer>

class frmDatabaseSchemaSearch;

class CManageDialogs : public IManageDialogs {
public:
    ~CManageDialogs() override;
    std::unique_ptr<IManageDialog> NewManageDialog(enuManageDialog kind) override;
    // A handle on the one search window, made at its first use with the
    // main window as parent; destroying the handle ends the showing.
    std::unique_ptr<IDatabaseSchemaSearchDialog> NewDatabaseSchemaSearch() override;
    frmDatabaseSchemaSearch* SearchWindow();

private:
    QPointer<frmDatabaseSchemaSearch> m_search;
};
