#pragma once
// The question before a view switches to its hand-written statement, with
// the "&Delete all references to this View" box the caller reads back. No
// changed flag and no validation: OK gives 1, Cancel, Esc and the close box
// give 2 without a question.
//
// Layout: frmConfirmSetViewManualEditOn.ui (the view picture beside the
// warning and the box, OK and Cancel below). Fixed size; OK the default.

#include "CDialogForm.h"
#include "IViewDialogs.h"

#include <memory>

namespace Ui {
class frmConfirmSetViewManualEditOn;
}

class frmConfirmSetViewManualEditOn : public CDialogForm, public IConfirmSetViewManualEditOnDialog {
    Q_OBJECT
public:
    explicit frmConfirmSetViewManualEditOn(QWidget* parent = nullptr);
    ~frmConfirmSetViewManualEditOn() override;

    void SetFormValues(const QString& viewName, bool deleteReferences) override;
    bool GetFormValues() const override;

    Ui::frmConfirmSetViewManualEditOn* ui() const { return m_ui.get(); }

    void btnOK_Click() override;
    void btnCancel_Click() override;

protected:
    void Form_Activate() override;

private:
    std::unique_ptr<Ui::frmConfirmSetViewManualEditOn> m_ui;
};
