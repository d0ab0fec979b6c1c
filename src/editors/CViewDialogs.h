#pragma once
// The view dialogs for the application to install (InstallViewDialogs): the
// view editor, its column and source dialogs and the three confirmations.
// Each New... answers a fresh form, owned by the caller for one show; the
// factory keeps nothing between calls.

#include "IViewDialogs.h"

class CViewDialogs : public IViewDialogs {
public:
    std::unique_ptr<IAddEditViewDialog> NewAddEditView() override;
    std::unique_ptr<IAddEditViewColumnDialog> NewAddEditViewColumn() override;
    std::unique_ptr<IAddEditViewFromObjectDialog> NewAddEditViewFromObject() override;
    std::unique_ptr<IConfirmDeleteViewFromObjectDialog> NewConfirmDeleteViewFromObject() override;
    std::unique_ptr<IConfirmDeleteViewColumnDialog> NewConfirmDeleteViewColumn() override;
    std::unique_ptr<IConfirmSetViewManualEditOnDialog> NewConfirmSetViewManualEditOn() override;
};
