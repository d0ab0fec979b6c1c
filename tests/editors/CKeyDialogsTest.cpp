// The key dialogs the editors layer builds: the key-column resolution forms
// and the by-data-type picker; the key editors, not built yet, come back null.

#include "CKeyDialogs.h"
#include "TestSupport.h"
#include "frmAddPrimaryKeyColumnToForeignKeys.h"
#include "frmProcessAddedUniqueConstraintColumnReferences.h"
#include "frmSelectColumnFamily.h"

class KeyDialogsFactory : public UiTest {};

TEST_F(KeyDialogsFactory, BuildsTheResolutionFormsAndNothingElse)
{
    CKeyDialogs dialogs;
    std::unique_ptr<IKeyColumnResolutionDialog> primaryKey = dialogs.NewAddPrimaryKeyColumnToForeignKeys();
    std::unique_ptr<IKeyColumnResolutionDialog> unique = dialogs.NewProcessAddedUniqueConstraintColumnReferences();
    EXPECT_NE(dynamic_cast<frmAddPrimaryKeyColumnToForeignKeys*>(primaryKey.get()), nullptr);
    EXPECT_NE(dynamic_cast<frmProcessAddedUniqueConstraintColumnReferences*>(unique.get()), nullptr);
    EXPECT_EQ(primaryKey->GetResult(), 2);
    EXPECT_FALSE(primaryKey->blnDirty());
    EXPECT_EQ(dialogs.NewAddEditForeignKey(), nullptr);
    EXPECT_EQ(dialogs.NewAddEditUniqueConstraint(), nullptr);
    std::unique_ptr<ISelectSubstituteColumnByDataTypeDialog> picker = dialogs.NewSelectSubstituteColumnByDataType();
    EXPECT_NE(dynamic_cast<frmSelectSubstituteColumnByDataType*>(picker.get()), nullptr);
}
