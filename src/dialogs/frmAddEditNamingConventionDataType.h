#pragma once
// The data-type item dialog of the naming-convention editor: one item of the
// convention it is handed, at a 1-based position, read at the first
// activation and, after an OK whose checks pass, repaired and stored back at
// that position by the convention. Cancel writes nothing. A position
// outside the list ends the dialog with Cancel at once.
//
// Layout: frmAddEditNamingConventionDataType.ui (name and prefix, the Size
// frame, identity with seed and increment, nullable, OK and Cancel). Fixed
// size.

#include "CDialogForm.h"

#include <cstdint>
#include <memory>

class CNamingConvention;
struct udtNamingConventionItem;

namespace Ui {
class frmAddEditNamingConventionDataType;
}

class frmAddEditNamingConventionDataType : public CDialogForm {
    Q_OBJECT
public:
    explicit frmAddEditNamingConventionDataType(QWidget* parent = nullptr);
    ~frmAddEditNamingConventionDataType() override;

    void SetFormValues(bool add, CNamingConvention* convention, int32_t position);
    CNamingConvention* GetFormValues() const { return m_convention; }
    Ui::frmAddEditNamingConventionDataType* ui() const { return m_ui.get(); }

    bool ValidData() override;
    // The record ValidData built last.
    const udtNamingConventionItem& CheckedItem() const { return *m_checked; }
    void btnOK_Click() override;

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadFormControls();
    void CleanFormBeforeValidData();
    udtNamingConventionItem GetFormDataForValidation() const;
    void optSize_Click(int index);
    void chkIdentity_Click();

    std::unique_ptr<Ui::frmAddEditNamingConventionDataType> m_ui;
    std::unique_ptr<udtNamingConventionItem> m_checked;
    CNamingConvention* m_convention = nullptr;
    int32_t m_position = 0;
    bool m_blnAdd = false;
};
