// The manage-dialogs factory: the list dialogs and the search window, null for those not built.
#include "CManageDialogs.h"

#include "frmManageCheckConstraints.h"
#include "frmManageComments.h"
#include "frmManageForeignKeys.h"
#include "frmManageIndexes.h"
#include "frmManageStoredProcedures.h"
#include "frmManageTables.h"
#include "frmManageTriggers.h"
#include "frmManageUniqueConstraints.h"
#include "frmManageViews.h"

std::unique_ptr<IManageDialog> CManageDialogs::NewManageDialog(enuManageDialog kind)
{
    switch (kind) {
    case enuManageDialog::CheckConstraints:
        return std::make_unique<frmManageCheckConstraints>();
    case enuManageDialog::Tables:
        return std::make_unique<frmManageTables>();
    case enuManageDialog::Comments:
        return std::make_unique<frmManageComments>();
    case enuManageDialog::UniqueConstraints:
        return std::make_unique<frmManageUniqueConstraints>();
    case enuManageDialog::Indexes:
        return std::make_unique<frmManageIndexes>();
    case enuManageDialog::ForeignKeys:
        return std::make_unique<frmManageForeignKeys>();
    case enuManageDialog::Views:
        return std::make_unique<frmManageViews>();
    case enuManageDialog::Triggers:
        return std::make_unique<frmManageTriggers>();
    case enuManageDialog::StoredProcedures:
        return std::make_unique<frmManageStoredProcedures>(enuManageDialog::StoredProcedures);
    case enuManageDialog::Functions:
        return std::make_unique<frmManageStoredProcedures>(enuManageDialog::Functions);
    default:
        return nullptr;
    }
}

std::unique_ptr<IDatabaseSchemaSearchDialog> CManageDialogs::NewDatabaseSchemaSearch()
{
    return nullptr;
}
