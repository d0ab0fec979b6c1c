// The naming-convention dialog factory: the convention editor.
#include "CNamingConventionDialogs.h"

#include "frmAddEditNamingConvention.h"

std::unique_ptr<IAddEditNamingConventionDialog> CNamingConventionDialogs::NewAddEditNamingConvention()
{
    return std::make_unique<frmAddEditNamingConvention>();
}
