#pragma once
// The table dialogs this layer builds, for the application to install
// (InstallTableDialogs). The dialogs not built yet (the index editor) come
// back null, so the model ends them as cancelled with the "Not available
// yet" note.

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
