// The view dialog factory: the view editor, its column and source dialogs and the confirmations.
#include "CViewDialogs.h"

#include "frmAddEditViewColumn.h"
#include "frmAddEditViewFromObject.h"
#include "frmConfirmDeleteViewFromObject.h"
#include "frmConfirmSetViewManualEditOn.h"
#include "frmAddEditView.h"

// Creates the concrete form behind each view dialog interface, so that callers work with the
// interfaces and need not include the forms. Each method makes a new object and hands over its
// ownership.
std::unique_ptr<IAddEditViewDialog> CViewDialogs::NewAddEditView()
{
    return std::make_unique<frmAddEditView>();
}

std::unique_ptr<IAddEditViewColumnDialog> CViewDialogs::NewAddEditViewColumn()
{
    return std::make_unique<frmAddEditViewColumn>();
}

std::unique_ptr<IAddEditViewFromObjectDialog> CViewDialogs::NewAddEditViewFromObject()
{
    return std::make_unique<frmAddEditViewFromObject>();
}

std::unique_ptr<IConfirmDeleteViewFromObjectDialog> CViewDialogs::NewConfirmDeleteViewFromObject()
{
    return std::make_unique<frmConfirmDeleteViewFromObject>();
}

std::unique_ptr<IConfirmDeleteViewColumnDialog> CViewDialogs::NewConfirmDeleteViewColumn()
{
    // No include bears this form's name; its definition comes in through one of the headers above.
    return std::make_unique<frmConfirmDeleteViewColumn>();
}

std::unique_ptr<IConfirmSetViewManualEditOnDialog> CViewDialogs::NewConfirmSetViewManualEditOn()
{
    return std::make_unique<frmConfirmSetViewManualEditOn>();
}
