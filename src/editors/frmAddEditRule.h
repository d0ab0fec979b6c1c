#pragma once
// The Add / Edit Rule dialog: a live editor of one rule's name, owner and
// condition. Every change goes into the rule at once (the owner as it is
// typed, the name when its box is left and at OK, the condition on every key
// release and every change in the SQL editor, and again at OK and before the
// syntax check, so that what the rule holds is what the editor shows); the
// opener puts the rule back after Cancel. It holds no pointer to the rule:
// clsRule looks it up by ID at every use. The names reach the rule only
// through its setters, which clean them; the boxes and the caption keep what
// was typed.
//
// Layout: frmAddEditRule.ui (the name frame, the AS frame holding the SQL
// editor control, OK and Cancel centred). Resizable, with a maximize box,
// down to 6000 x 6000 twips; the SQL editor takes the room.

#include "CLiveEditorForm.h"
#include "IObjectDialogs.h"

#include <QString>

#include <cstdint>
#include <memory>

class CDatabaseSchema;
class CFocusTracker;
class CKeyPreview;
class CRule;
class ctlSQLTextBox;

namespace Ui {
class frmAddEditRule;
}

class frmAddEditRule : public CLiveEditorForm, public IAddEditRuleDialog {
    Q_OBJECT
public:
    explicit frmAddEditRule(QWidget* parent = nullptr);
    ~frmAddEditRule() override;

    // ---- the protocol ----
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t ruleID) override;

    CRule* clsRule();
    Ui::frmAddEditRule* ui() const { return m_ui.get(); }
    ctlSQLTextBox* rtbSQL() const { return m_rtbSQL; }

    bool ValidData() override;
    bool CanIValidateSyntax();
    void ValidateSQLSyntax();
    void SetRuleSQL();
    void UpdateRuleNameInCaption();
    void txtRuleName_LostFocus();

    void btnOK_Click() override;
    void btnCancel_Click() override;

    // The window keys: True when consumed (Alt+Enter, Ctrl+S).
    bool Form_KeyDown(int key, int16_t shift);

protected:
    void Form_Activate() override;

private:
    void Clear();
    void WireControls();
    void LoadFormControls();
    void LoadRuleProperties();
    void LoadRuleName();
    void txtRuleName_Change();
    void txtOwner_Change();
    void rtbSQL_KeyDown(int& keyCode, int& shift);

    std::unique_ptr<Ui::frmAddEditRule> m_ui;
    ctlSQLTextBox* m_rtbSQL = nullptr;
    CKeyPreview* m_keys = nullptr;
    CFocusTracker* m_focus = nullptr;
};
