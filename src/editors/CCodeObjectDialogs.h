#pragma once
// The code-object editors this layer builds (trigger, stored procedure,
// function), for the application to install (InstallCodeObjectDialogs).

#include "ICodeObjectDialogs.h"

class CCodeObjectDialogs : public ICodeObjectDialogs {
public:
    std::unique_ptr<IAddEditTriggerDialog> NewAddEditTrigger() override;
    std::unique_ptr<IAddEditStoredProcedureDialog> NewAddEditStoredProcedure() override;
    std::unique_ptr<IAddEditFunctionDialog> NewAddEditFunction() override;
};
