// The key dialogs the editors layer builds: the key-column resolution forms,
// the by-data-type picker and the unique-constraint and foreign-key editors.

#include "CKeyDialogs.h"
#include "TestSupport.h"
#include "frmAddEditForeignKey.h"
#include "frmAddEditUniqueConstraint.h"
#include "frmAddPrimaryKeyColumnToForeignKeys.h"
#include "frmProcessAddedUniqueConstraintColumnReferences.h"
#include "frmSelectColumnFamily.h"

// Asks one factory for five dialogs and checks, with a dynamic_cast on each returned interface
// pointer, which concrete form stands behind it. The unique_ptr results own the forms, and the
// factory, declared first, is destroyed after them. No dialog is shown, so the test covers
// construction and starting state alone.
class KeyDialogsFactory : public UiTest {};

TEST_F(KeyDialogsFactory, BuildsTheResolutionFormsAndTheEditors)
{
    CKeyDialogs dialogs;
    std::unique_ptr<IKeyColumnResolutionDialog> primaryKey = dialogs.NewAddPrimaryKeyColumnToForeignKeys();
    std::unique_ptr<IKeyColumnResolutionDialog> unique = dialogs.NewProcessAddedUniqueConstraintColumnReferences();
    EXPECT_NE(dynamic_cast<frmAddPrimaryKeyColumnToForeignKeys*>(primaryKey.get()), nullptr);
    EXPECT_NE(dynamic_cast<frmProcessAddedUniqueConstraintColumnReferences*>(unique.get()), nullptr);
    // Result 2 and a clean dirty flag are what a caller reads from this resolution form when
    // nobody has answered it yet.
    EXPECT_EQ(primaryKey->GetResult(), 2);
    EXPECT_FALSE(primaryKey->blnDirty());
    std::unique_ptr<IAddEditForeignKeyDialog> key = dialogs.NewAddEditForeignKey();
    EXPECT_NE(dynamic_cast<frmAddEditForeignKey*>(key.get()), nullptr);
    std::unique_ptr<IAddEditUniqueConstraintDialog> constraint = dialogs.NewAddEditUniqueConstraint();
    EXPECT_NE(dynamic_cast<frmAddEditUniqueConstraint*>(constraint.get()), nullptr);
    std::unique_ptr<ISelectSubstituteColumnByDataTypeDialog> picker = dialogs.NewSelectSubstituteColumnByDataType();
    EXPECT_NE(dynamic_cast<frmSelectSubstituteColumnByDataType*>(picker.get()), nullptr);
}
