#pragma once
// The three-way question the document asks when a change would take away a
// column that other objects still reference: 1 substitute, 2 delete the
// references, 3 cancel. It has no inputs, changes nothing and shows the
// same text wherever it is asked. No button is the default: Enter presses
// the focused one. Esc and the close box answer 3 without a question.

#include "CDialogForm.h"
#include "ITableDialogs.h"

#include <cstdint>
#include <memory>

namespace Ui {
class frmSubstituteDeleteCancel;
}

class frmSubstituteDeleteCancel : public CDialogForm, public ISubstituteDeleteCancelDialog {
    Q_OBJECT
public:
    explicit frmSubstituteDeleteCancel(QWidget* parent = nullptr);
    ~frmSubstituteDeleteCancel() override;

    // Stores the code (anything but 1, 2 or 3 as 3) and, when asked, hides.
    void SetResult(int32_t code, bool hide);

    void btnCancel_Click() override;

private:
    std::unique_ptr<Ui::frmSubstituteDeleteCancel> m_ui;
};
