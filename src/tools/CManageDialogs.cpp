// The manage-dialogs factory: the list dialogs and the search window, null for those not built.
#include "CManageDialogs.h"

#include "frmManageCheckConstraints.h"
#include "frmManageRuleTypeList.h"

std::unique_ptr<IManageDialog> CManageDialogs::NewManageDialog(enuManageDialog kind)
{
    switch (kind) {
    case enuManageDialog::CheckConstraints:
        return std::make_unique<frmManageCheckConstraints>();
    case enuManageDialog::Rules:
        return std::make_unique<frmManageRules>();
    case enuManageDialog::Types:
        return std::make_unique<frmManageTypes>();
    default:
        return nullptr;
    }
}

std::unique_ptr<IDatabaseSchemaSearchDialog> CManageDialogs::NewDatabaseSchemaSearch()
{
    return nullptr;
}
