#pragma once
// The Add / Edit Trigger dialog: a live editor of one trigger. Every choice
// goes into the trigger at once (the table or view on a choice, the FOR
// options on a click, a name part when its box is left, the custom switch
// on a click, the owner as it is typed, the body as it is edited); the
// trigger itself accepts or refuses each activation and event, explaining a
// refusal in its own box, and the controls then show what it holds. The
// opener puts the trigger back after Cancel. The dialog holds no pointer to
// the trigger: clsTrigger looks it up by ID at every use.
//
// optFor (ids 0 After, 1 Instead Of) and chkFor (0 Insert, 1 Update,
// 2 Delete; not exclusive) are button groups whose handlers run from
// toggled; the loaded flag and the update flag keep them idle while the
// dialog sets them itself.
//
// Layout: frmAddEditTrigger.ui (table/view row, name frame, FOR frame, the AS
// frame holding the SQL editor control, OK and Cancel centred). Resizable,
// with a maximize box; the AS box takes the room.

#include "CLiveEditorForm.h"
#include "ICodeObjectDialogs.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

class CDatabaseSchema;
class CKeyPreview;
class CObjectNameBoxes;
class CTrigger;
class QButtonGroup;
class QLineEdit;
class ctlSQLTextBox;

namespace Ui {
class frmAddEditTrigger;
}

class frmAddEditTrigger : public CLiveEditorForm, public IAddEditTriggerDialog {
    Q_OBJECT
public:
    explicit frmAddEditTrigger(QWidget* parent = nullptr);
    ~frmAddEditTrigger() override;

    // ---- the protocol ----
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t triggerID) override;

    CTrigger* clsTrigger();
    Ui::frmAddEditTrigger* ui() const { return m_ui.get(); }
    ctlSQLTextBox* rtbSQL() const { return m_rtbSQL; }
    QButtonGroup* optFor() const { return m_optFor; }
    QButtonGroup* chkFor() const { return m_chkFor; }
    bool blnUpdating() const { return m_blnUpdating; }
    int RootLimit() const;

    // ---- Part of the table, the FOR frame and the body ----
    void LoadTableList();
    void LoadTriggerProperties();
    void cmbTablesAndViews_Click();
    void optFor_Click(int index);
    void chkFor_Click(int index);
    void SetTriggerSQL();
    bool ValidData() override;
    bool CanIValidateSyntax();
    void ValidateSQLSyntax();
    void btnOK_Click() override;
    void btnCancel_Click() override;
    // The window keys: True when consumed (Alt+Enter, Ctrl+S).
    bool Form_KeyDown(int key, int16_t shift);
    // At least the size it first opens with, 8880 x 7905 twips.
    QSize sizeHint() const override;

    // ---- the name frame ----
    void LoadTriggerName();
    void UpdateTriggerNameInCaption();
    QString GetNewTriggerName();
    bool ValidName(QString& problems);

    // "Add Trigger " or "Edit Trigger " with the owner and "." before the name.
    static QString TriggerCaption(bool add, const QString& owner, const QString& name);

protected:
    void Form_Activate() override;

private:
    void Clear();
    void WireControls();
    void LoadFormControls();
    void ShowForFromTrigger(bool options);
    void WireNameBoxes();
    void rtbSQL_KeyDown(int& keyCode, int& shift);
    void SetBusy(bool busy) override;
    bool HasValidParentTable(CTrigger* trigger) const;

    std::unique_ptr<Ui::frmAddEditTrigger> m_ui;
    ctlSQLTextBox* m_rtbSQL = nullptr;
    QButtonGroup* m_optFor = nullptr;
    QButtonGroup* m_chkFor = nullptr;
    CKeyPreview* m_keys = nullptr;
    std::unique_ptr<CObjectNameBoxes> m_names;
    bool m_blnUpdating = false;
    bool m_blnSnappingBack = false;
    QPointer<QWidget> m_focusAfterBusy;
};
