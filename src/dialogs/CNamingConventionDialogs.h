#pragma once
// The naming convention's dialogs for the application to install
// (InstallNamingConventionDialogs): the naming-convention editor.

#include "INamingConventionDialogs.h"

class CNamingConventionDialogs : public INamingConventionDialogs {
public:
    std::unique_ptr<IAddEditNamingConventionDialog> NewAddEditNamingConvention() override;
};
