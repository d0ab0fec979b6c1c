#pragma once
// The key dialogs this layer builds, for the application to install
// (InstallKeyDialogs). The dialogs not built yet come back null, so the
// model ends them as cancelled.

#include "IKeyDialogs.h"

class CKeyDialogs : public IKeyDialogs {
public:
    std::unique_ptr<IAddEditForeignKeyDialog> NewAddEditForeignKey() override;
    std::unique_ptr<IAddEditUniqueConstraintDialog> NewAddEditUniqueConstraint() override;
    std::unique_ptr<IKeyColumnResolutionDialog> NewAddPrimaryKeyColumnToForeignKeys() override;
    std::unique_ptr<IKeyColumnResolutionDialog> NewProcessAddedUniqueConstraintColumnReferences() override;
    std::unique_ptr<ISelectSubstituteColumnByDataTypeDialog> NewSelectSubstituteColumnByDataType() override;
    std::unique_ptr<IKeyColumnResolutionDialog> NewProcessForeignKeyColumnDataTypeChange() override;
};
