#pragma once
// The generate options dialog and the drop confirmation for the application
// to install (InstallGenerateSQLDialogs).

#include "IGenerateSQLDialogs.h"

class CGenerateSQLDialogs : public IGenerateSQLDialogs {
public:
    std::unique_ptr<IGenerateSQLDialog> NewGenerateSQL() override;
    std::unique_ptr<IConfirmDropDatabaseObjectsDialog> NewConfirmDropDatabaseObjects() override;
};
