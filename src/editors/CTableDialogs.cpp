#include "CTableDialogs.h"

#include "frmAddEditColumn.h"
#include "frmAddEditTable.h"

std::unique_ptr<IAddEditTableDialog> CTableDialogs::NewAddEditTable()
{
    return std::make_unique<frmAddEditTable>();
}

std::unique_ptr<IAddEditColumnDialog> CTableDialogs::NewAddEditColumn()
{
    return std::make_unique<frmAddEditColumn>();
}

std::unique_ptr<IAddEditIndexDialog> CTableDialogs::NewAddEditIndex()
{
    return nullptr;
}

std::unique_ptr<ISubstituteDeleteCancelDialog> CTableDialogs::NewSubstituteDeleteCancel()
{
    return nullptr;
}

std::unique_ptr<ISelectSubstituteColumnDialog> CTableDialogs::NewSelectSubstituteColumn()
{
    return nullptr;
}
