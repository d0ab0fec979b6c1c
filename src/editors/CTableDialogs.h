#pragma once
// The table dialogs for the application to install (InstallTableDialogs):
// the table, column and index editors and the column choices. Each New...
// answers a fresh form, owned by the caller for one show; the factory keeps
// nothing between calls, so the menus may ask it freely.

#include "ITableDialogs.h"

class CTableDialogs : public ITableDialogs {
public:
    std::unique_ptr<IAddEditTableDialog> NewAddEditTable() override;
    std::unique_ptr<IAddEditColumnDialog> NewAddEditColumn() override;
    std::unique_ptr<IAddEditIndexDialog> NewAddEditIndex() override;
    std::unique_ptr<ISubstituteDeleteCancelDialog> NewSubstituteDeleteCancel() override;
    std::unique_ptr<ISelectSubstituteColumnDialog> NewSelectSubstituteColumn() override;
    std::unique_ptr<ISelectTableColumnDialog> NewSelectTableColumn() override;
    std::unique_ptr<ISelectViewColumnDialog> NewSelectViewColumn() override;
};
