// The key dialogs the editors layer builds: the two key-column resolution
// forms and the unique-constraint and foreign-key editors; the dialogs not built yet come
// back null.

#include "CKeyDialogs.h"
#include "TestSupport.h"
#include "frmAddEditForeignKey.h"
#include "frmAddEditUniqueConstraint.h"
#include "frmAddPrimaryKeyColumnToForeignKeys.h"
#include "frmProcessAddedUniqueConstraintColumnReferences.h"

class KeyDialogsFactory : public UiTest {};

TEST_F(KeyDialogsFactory, BuildsTheResolutionFormsAndTheEditors)
{
    CKeyDialogs dialogs;
    std::unique_ptr<IKeyColumnResolutionDialog> primaryKey = dialogs.NewAddPrimaryKeyColumnToForeignKeys();
    std::unique_ptr<IKeyColumnResolutionDialog> unique = dialogs.NewProcessAddedUniqueConstraintColumnReferences();
    EXPECT_NE(dynamic_cast<frmAddPrimaryKeyColumnToForeignKeys*>(primaryKey.get()), nullptr);
    EXPECT_NE(dynamic_cast<frmProcessAddedUniqueConstraintColumnReferences*>(unique.get()), nullptr);
    EXPECT_EQ(primaryKey->GetResult(), 2);
    EXPECT_FALSE(primaryKey->blnDirty());
    std::unique_ptr<IAddEditForeignKeyDialog> key = dialogs.NewAddEditForeignKey();
    EXPECT_NE(dynamic_cast<frmAddEditForeignKey*>(key.get()), nullptr);
    std::unique_ptr<IAddEditUniqueConstraintDialog> constraint = dialogs.NewAddEditUniqueConstraint();
    EXPECT_NE(dynamic_cast<frmAddEditUniqueConstraint*>(constraint.get()), nullptr);
    EXPECT_EQ(dialogs.NewSelectSubstituteColumnByDataType(), nullptr);
}
