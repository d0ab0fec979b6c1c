#pragma once
// The application settings dialog: the undo limit and options that seed
// every new document (General, with Manage Permissions) and the default
// appearances (the shared Appearance page). It works on a copy of the values
// it is handed and on the permission templates object it is given (the
// opener hands a copy and takes it back only after OK). It has no default
// button: Enter in the limit box is a refused key.
//
// Layout: frmManageDatabaseSchemaDefaults.ui (the tab control with one
// borderless frame per tab, OK and Cancel below). Fixed size.

#include "CDialogForm.h"
#include "IApplicationDialogs.h"

#include <cstdint>
#include <memory>

class CAppearancePage;
class CDatabaseSchemaPermissions;
class CUndoLimitBox;
class QCheckBox;
class QFrame;

namespace Ui {
class frmManageDatabaseSchemaDefaults;
}

class frmManageDatabaseSchemaDefaults : public CDialogForm, public IManageDatabaseSchemaDefaultsDialog {
    Q_OBJECT
public:
    explicit frmManageDatabaseSchemaDefaults(QWidget* parent = nullptr);
    ~frmManageDatabaseSchemaDefaults() override;

    // ---- the protocol ----
    void SetFormValues(const udtApplicationDefaults& values, CDatabaseSchemaPermissions* permissions) override;
    void GetFormValues(udtApplicationDefaults& values) const override;

    Ui::frmManageDatabaseSchemaDefaults* ui() const { return m_ui.get(); }
    CAppearancePage* AppearancePage() const { return m_appearance; }
    CUndoLimitBox* UndoLimitBox() const { return m_undo; }
    QFrame* fraSettings(int index) const;
    const udtApplicationDefaults& Values() const { return m_values; }

    void LoadFormControls();
    bool ValidData() override;
    void btnManagePermissions_Click();
    void btnResetGeneral_Click();

protected:
    void Form_Activate() override;
    QString CancelPrompt() const override;

private:
    void WireControls();
    void ConfigureIdentityColumnFunctionality();
    void Option_Click(bool udtApplicationDefaults::*field, bool checked, bool marksChanged, bool identityRule);
    void AppearanceReset();

    std::unique_ptr<Ui::frmManageDatabaseSchemaDefaults> m_ui;
    CAppearancePage* m_appearance = nullptr;
    CUndoLimitBox* m_undo = nullptr;
    udtApplicationDefaults m_values;
    CDatabaseSchemaPermissions* m_permissions = nullptr;
    bool m_loading = false;
    int m_currentTab = 0;
};
