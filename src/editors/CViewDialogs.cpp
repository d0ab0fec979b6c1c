// The view dialog factory: the view editor, its column and source dialogs and the confirmations.
#include "CViewDialogs.h"

#include "frmAddEditView.h"

std::unique_ptr<IAddEditViewDialog> CViewDialogs::NewAddEditView()
{
    return std::make_unique<frmAddEditView>();
}

std::unique_ptr<IAddEditViewColumnDialog> CViewDialogs::NewAddEditViewColumn()
{
    return nullptr;
}

std::unique_ptr<IAddEditViewFromObjectDialog> CViewDialogs::NewAddEditViewFromObject()
{
    return nullptr;
}

std::unique_ptr<IConfirmDeleteViewFromObjectDialog> CViewDialogs::NewConfirmDeleteViewFromObject()
{
    return nullptr;
}

std::unique_ptr<IConfirmDeleteViewColumnDialog> CViewDialogs::NewConfirmDeleteViewColumn()
{
    return nullptr;
}

std::unique_ptr<IConfirmSetViewManualEditOnDialog> CViewDialogs::NewConfirmSetViewManualEditOn()
{
    return nullptr;
}
