#include "INamingConventionDialogs.h"

namespace {
AddEditNamingConventionDialogFactory& InstalledFactory()
{
    static AddEditNamingConventionDialogFactory factory;
    return factory;
}
} // namespace

void InstallAddEditNamingConventionDialog(AddEditNamingConventionDialogFactory factory)
{
    InstalledFactory() = std::move(factory);
}

std::unique_ptr<IAddEditNamingConventionDialog> CreateAddEditNamingConventionDialog()
{
    const AddEditNamingConventionDialogFactory& factory = InstalledFactory();
    if (!factory)
        return nullptr;
    return factory();
}
