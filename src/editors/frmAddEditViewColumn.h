#pragma once
// The Add / Edit View Column dialog: one entry of a view's select list, a
// picked source column (alias.column, its name derived unless the custom
// name is on) or a computed SQL expression (custom name forced on), with the
// view's sources and their columns in the tree "Available Columns", a
// completion list after "alias." in the select box, OK's checks with their
// overridable warnings, and the syntax check on the server. It changes
// nothing in the document: the view stores what GetFormValues gives.
//
// Layout: frmAddEditViewColumn.ui (the select frame with the SQL box, the
// computed switch and the syntax button, the name box and its switch; the
// source tree; OK and Cancel). Fixed size. No default button: Enter never
// presses OK; Esc and the close box run Cancel.

#include "CLiveEditorForm.h"
#include "IViewDialogs.h"

#include <QString>

#include <cstdint>
#include <memory>

class CDatabaseSchema;
class CFocusTracker;
class CKeyPreview;
class CView;
class QTreeWidgetItem;
class ctlSQLTextBox;

namespace Ui {
class frmAddEditViewColumn;
}

class frmAddEditViewColumn : public CLiveEditorForm, public IAddEditViewColumnDialog {
    Q_OBJECT
public:
    explicit frmAddEditViewColumn(QWidget* parent = nullptr);
    ~frmAddEditViewColumn() override;

    // ---- the protocol ----
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t viewID, int32_t position) override;
    // Refused inputs end it unseen with 2.
    void ShowModal() override;
    void GetFormValues(udtViewColumnProperties& record, std::vector<udtSubColumn>& subColumns) const override;

    Ui::frmAddEditViewColumn* ui() const { return m_ui.get(); }
    ctlSQLTextBox* rtbSelect() const { return m_rtbSelect; }
    const QString& LastPlacedReference() const { return m_strLastPlacedReference; }

    CView* clsView();
    void EnableCustomName(bool enabled);
    void EnableComputedColumn(bool enabled);
    void UpdateColumnName();
    void UpdateCaption();
    void AddColumn(const QString& alias, const QString& columnName);
    void tvwFrom_DblClick();
    // The completion list after "word."; the chosen name or empty text.
    void ShowIntellisense(const QString& word);
    bool ValidData() override;
    bool CanIValidateSyntax();
    void ValidateSQLSyntax();

    void btnOK_Click() override;
    void btnCancel_Click() override;
    void chkUseCustomName_Click();
    void chkUseComputedColumn_Click();

    // The window keys: True when consumed (Ctrl+S).
    bool Form_KeyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Clear();
    void WireControls();
    void ApplySelectMode(bool computed);
    void LoadColumnProperties();
    void LoadColumnAliasText();
    void LoadColumnSelectText();
    void LoadFromObjects();
    void txtAs_Change();
    void rtbSelect_KeyDown(int& keyCode, int& shift);
    void rtbSelect_KeyPress(int& keyAscii);
    void rtbSelect_KeyUp(int keyCode);
    QString ShowCompletionMenu(const QStringList& names);
    const CView* FindView() const;
    void SetOwnDirty(bool value);

    std::unique_ptr<Ui::frmAddEditViewColumn> m_ui;
    ctlSQLTextBox* m_rtbSelect = nullptr;
    CKeyPreview* m_keys = nullptr;
    CFocusTracker* m_focus = nullptr;
    int32_t m_lngColumnIndex = 0;
    QString m_strLastPlacedReference;
};
