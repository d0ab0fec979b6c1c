#pragma once
// The Add / Edit Check Constraint dialog: a live editor of one check
// constraint. Every change goes into the constraint at once (the table on a
// choice, a name part when its box is left, the custom switch on a click,
// the condition as it is edited); the opener puts the constraint back after
// Cancel. It holds no pointer to the constraint: clsCheckConstraint looks it
// up by ID at every use.
//
// Layout: frmAddEditCheckConstraint.ui (table row, name frame, the condition
// frame holding the SQL editor control, OK and Cancel centred). Resizable,
// with a maximize box; the condition box takes the room.

#include "CLiveEditorForm.h"
#include "IObjectDialogs.h"

#include <QString>

#include <cstdint>
#include <memory>

class CCheckConstraint;
class CDatabaseSchema;
class CKeyPreview;
class CObjectNameBoxes;
class CTable;
class ctlSQLTextBox;

namespace Ui {
class frmAddEditCheckConstraint;
}

class frmAddEditCheckConstraint : public CLiveEditorForm, public IAddEditCheckConstraintDialog {
    Q_OBJECT
public:
    explicit frmAddEditCheckConstraint(QWidget* parent = nullptr);
    ~frmAddEditCheckConstraint() override;

    // ---- the protocol ----
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t checkConstraintID) override;

    CCheckConstraint* clsCheckConstraint();
    Ui::frmAddEditCheckConstraint* ui() const { return m_ui.get(); }
    ctlSQLTextBox* rtbSQL() const { return m_rtbSQL; }

    bool ValidData() override;
    bool ValidName(QString& problems);
    bool CanIValidateSyntax();
    void ValidateSQLSyntax();
    QString GetNewCheckConstraintName();
    void UpdateCheckConstraintNameInCaption();
    void LoadTableList();
    void LoadCheckConstraintProperties();
    void LoadCheckConstraintName();
    void SetCheckConstraintSQL();
    void ShowSelectedTableColumnList();
    // The column chosen from the menu, or empty text.
    QString ShowTableColumnMenu(CTable* table);

    // Commits the root box (what leaving it does).
    void UpdateCheckConstraintRootName();
    void cmbTable_Click();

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
    void rtbSQL_KeyDown(int& keyCode, int& shift);
    void rtbSQL_MouseUp(int& button, int& shift);

    std::unique_ptr<Ui::frmAddEditCheckConstraint> m_ui;
    ctlSQLTextBox* m_rtbSQL = nullptr;
    CKeyPreview* m_keys = nullptr;
    std::unique_ptr<CObjectNameBoxes> m_names;
};
