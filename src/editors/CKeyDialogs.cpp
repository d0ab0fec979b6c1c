// The key-dialogs factory: a fresh form for each of the key dialogs.
#include "CKeyDialogs.h"

#include "frmAddEditForeignKey.h"
#include "frmAddEditUniqueConstraint.h"
#include "frmAddPrimaryKeyColumnToForeignKeys.h"
#include "frmProcessAddedUniqueConstraintColumnReferences.h"
#include "frmKeyColumnResolution.h"
#include "frmSelectColumnFamily.h"

// Pairs each request for a key dialog with the form class that carries it out and returns the form
// behind its interface. Three of the methods share the return type IKeyColumnResolutionDialog, so
// the method called, not the type, decides which form the caller gets.
std::unique_ptr<IAddEditForeignKeyDialog> CKeyDialogs::NewAddEditForeignKey()
{
    return std::make_unique<frmAddEditForeignKey>();
}

std::unique_ptr<IAddEditUniqueConstraintDialog> CKeyDialogs::NewAddEditUniqueConstraint()
{
    return std::make_unique<frmAddEditUniqueConstraint>();
}

std::unique_ptr<IKeyColumnResolutionDialog> CKeyDialogs::NewAddPrimaryKeyColumnToForeignKeys()
{
    return std::make_unique<frmAddPrimaryKeyColumnToForeignKeys>();
}

std::unique_ptr<IKeyColumnResolutionDialog> CKeyDialogs::NewProcessAddedUniqueConstraintColumnReferences()
{
    return std::make_unique<frmProcessAddedUniqueConstraintColumnReferences>();
}

// No include is named after this class; its declaration comes in through one of the differently
// named headers above, so they have to stay.
std::unique_ptr<ISelectSubstituteColumnByDataTypeDialog> CKeyDialogs::NewSelectSubstituteColumnByDataType()
{
    return std::make_unique<frmSelectSubstituteColumnByDataType>();
}

std::unique_ptr<IKeyColumnResolutionDialog> CKeyDialogs::NewProcessForeignKeyColumnDataTypeChange()
{
    return std::make_unique<frmProcessForeignKeyColumnDataTypeChange>();
}
