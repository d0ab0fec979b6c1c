#pragma once
// The key dialogs for the application to install (InstallKeyDialogs): the
// foreign-key and unique-constraint editors and the key-column resolutions.
// Each New... answers a fresh form, owned by the caller for one show; the
// factory keeps nothing between calls.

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
