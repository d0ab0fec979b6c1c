// The code-object dialogs factory: the trigger, stored-procedure and function editors.
#include "CCodeObjectDialogs.h"

#include "frmAddEditFunction.h"
#include "frmAddEditStoredProcedure.h"
#include "frmAddEditTrigger.h"

// Builds a new trigger, stored-procedure or function editor on each call and hands it out behind
// its interface; the caller owns the form, and the factory keeps no pointer to it.
std::unique_ptr<IAddEditTriggerDialog> CCodeObjectDialogs::NewAddEditTrigger()
{
    return std::make_unique<frmAddEditTrigger>();
}

std::unique_ptr<IAddEditStoredProcedureDialog> CCodeObjectDialogs::NewAddEditStoredProcedure()
{
    return std::make_unique<frmAddEditStoredProcedure>();
}

std::unique_ptr<IAddEditFunctionDialog> CCodeObjectDialogs::NewAddEditFunction()
{
    return std::make_unique<frmAddEditFunction>();
}
