#pragma once
// The "Database Properties" dialog: a document's target server, server type,
// database and authentication. It works on a copy of the record it is
// handed, whose server type it sets to 1 (SQL Server, the only type). OK is
// checked by ValidLoginInformation and TargetNameProblems (names SQL Server
// or the batch file cannot take as typed), all in one box; Cancel, Esc and
// the close box never ask.
// Under Windows authentication GetFormValues hands back an empty login. The
// dialog never asks for a password.
//
// Layout: frmEditTargetDatabase.ui (server, type and database rows, the
// login frame, the password note, OK and Cancel). Fixed size; OK is the
// default button.

#include "CDialogForm.h"
#include "IDocumentDialogs.h"
#include "udtDatabaseSchemaProperties.h"

#include <cstdint>
#include <memory>

class CFocusTracker;
class CTypingLimit;

namespace Ui {
class frmEditTargetDatabase;
}

class frmEditTargetDatabase : public CDialogForm, public IEditTargetDatabaseDialog {
    Q_OBJECT
public:
    explicit frmEditTargetDatabase(QWidget* parent = nullptr);
    ~frmEditTargetDatabase() override;

    void SetFormValues(const udtServerConnection& target) override;
    void GetFormValues(udtServerConnection& target) const override;

    Ui::frmEditTargetDatabase* ui() const { return m_ui.get(); }
    // The working copy as the dialog holds it now.
    const udtServerConnection& WorkingCopy() const { return m_udtTarget; }

    void SetLoginOption(bool windowsAuthentication);
    void btnOK_Click() override;
    void btnCancel_Click() override;

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Clear();
    void LoadFormControls();
    void optLogin_Click();
    void cmbDatabaseType_Click();

    std::unique_ptr<Ui::frmEditTargetDatabase> m_ui;
    CFocusTracker* m_focus = nullptr;
    udtServerConnection m_udtTarget;
    bool m_blnSettingOption = false;
};
