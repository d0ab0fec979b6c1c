// The table-dialogs factory: a fresh form for each of the table dialogs.
#include "CTableDialogs.h"

#include "frmAddEditColumn.h"
#include "frmAddEditIndex.h"
#include "frmAddEditTable.h"
#include "frmSelectColumnFamily.h"
#include "frmSubstituteDeleteCancel.h"

// Each New method builds its form on the heap and hands it over as the interface, so the caller's
// unique_ptr destroys it through that interface. A form that can't be built throws; none of these
// answers null.
std::unique_ptr<IAddEditTableDialog> CTableDialogs::NewAddEditTable()
{
    return std::make_unique<frmAddEditTable>();
}

std::unique_ptr<IAddEditColumnDialog> CTableDialogs::NewAddEditColumn()
{
    return std::make_unique<frmAddEditColumn>();
}

// CTableIndexesTab also asks for a form just to learn whether an editor exists and drops it
// unshown, so constructing one should stay free of lasting effects.
std::unique_ptr<IAddEditIndexDialog> CTableDialogs::NewAddEditIndex()
{
    return std::make_unique<frmAddEditIndex>();
}

std::unique_ptr<ISubstituteDeleteCancelDialog> CTableDialogs::NewSubstituteDeleteCancel()
{
    return std::make_unique<frmSubstituteDeleteCancel>();
}

std::unique_ptr<ISelectSubstituteColumnDialog> CTableDialogs::NewSelectSubstituteColumn()
{
    return std::make_unique<frmSelectSubstituteColumn>();
}

std::unique_ptr<ISelectTableColumnDialog> CTableDialogs::NewSelectTableColumn()
{
    return std::make_unique<frmSelectTableColumn>();
}

std::unique_ptr<ISelectViewColumnDialog> CTableDialogs::NewSelectViewColumn()
{
    return std::make_unique<frmSelectViewColumn>();
}
