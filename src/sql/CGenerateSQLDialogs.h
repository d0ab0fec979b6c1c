#pragma once
// The generate options dialog for the application to install
// (InstallGenerateSQLDialogs).

#include "IGenerateSQLDialogs.h"

class CGenerateSQLDialogs : public IGenerateSQLDialogs {
public:
    std::unique_ptr<IGenerateSQLDialog> NewGenerateSQL() override;
};
