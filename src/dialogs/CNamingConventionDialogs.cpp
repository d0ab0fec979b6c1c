// The naming-convention dialog factory: the convention editor.
#include "CNamingConventionDialogs.h"

std::unique_ptr<IAddEditNamingConventionDialog> CNamingConventionDialogs::NewAddEditNamingConvention()
{
    return nullptr;
}
