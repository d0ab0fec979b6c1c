#pragma once
// The Add / Edit View dialog. It edits the live view of the live document:
// the from-object tree, the column tree and list, the column commands, the
// name boxes, the Advanced tab, the user SQL and the switch to hand-written
// SQL are written into the view at once; the opener's snapshot undoes them
// when the dialog ends without OK. Its answers are the result (1 OK,
// 2 Cancel) and blnDirty (its own flag, or the changed flag of the SQL box
// in use).
//
// The dialog holds no pointer to the view: clsView looks it up by ID at
// every use. The trees are filled from the builders of modViewEditorRules;
// each tree's part keeps the last built content beside it. Layout:
// frmAddEditView.ui; the two sizing bars apply a new split on release.
//
// The frame (frmAddEditView.cpp) loads, answers the protocol, runs the
// activation, the tab switch, OK and Cancel, and keeps the name with its
// boxes on CObjectNameBoxes. Each tab is a part of its own that reaches the
// frame through IViewEditorFrame: CViewEditorColumns and
// CViewEditorFromObjects (the General tab's trees), CViewEditorSQLTab,
// CViewEditorAdvancedTab, CViewEditorSizingBars and CViewEditorKeys (the
// keyboard map).

#include "CLiveEditorForm.h"
#include "CViewEditorFromObjects.h"
#include "CViewEditorSizingBars.h"
#include "IViewDialogs.h"
#include "IViewEditorFrame.h"

#include <QString>

#include <cstdint>
#include <memory>

class CDatabaseSchema;
class CFocusTracker;
class CObjectNameBoxes;
class CTreeView;
class CView;
class CViewEditorAdvancedTab;
class CViewEditorColumns;
class CViewEditorKeys;
class CViewEditorSQLTab;
class ctlSQLTextBox;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidgetItem;

namespace Ui {
class frmAddEditView;
}

class frmAddEditView : public CLiveEditorForm, public IAddEditViewDialog, private IViewEditorFrame {
    Q_OBJECT
public:
    explicit frmAddEditView(QWidget* parent = nullptr);
    ~frmAddEditView() override;

    // ---- the protocol ----
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t viewID) override;

    CView* clsView() override;

    // ---- frame ----
    bool CanISubmitForm();
    bool ValidData() override;
    void btnOK_Click() override;
    void btnCancel_Click() override;

    // ---- name ----
    QString GetNewViewName(bool includeOwner);
    void UpdateCaption() override;
    void UpdateRootName() override;

    // ---- the parts, for the tests ----
    void tvwFromObjects_NodeCheck(QTreeWidgetItem* node, bool ctrlClick)
    {
        m_from->tvwFromObjects_NodeCheck(node, ctrlClick);
    }
    // The sizing bars (page coordinates of the bar's page).
    void SizingBarPress(bool sqlBar, Qt::MouseButton button, int y) { m_sizing->SizingBarPress(sqlBar, button, y); }
    void SizingBarRelease(bool sqlBar, int y) { m_sizing->SizingBarRelease(sqlBar, y); }
    int FromFrameSplit() const { return m_sizing->FromFrameSplit(); }
    bool blnSQLSizing() const { return m_sizing->blnSQLSizing(); }
    bool blnWizardSizing() const { return m_sizing->blnWizardSizing(); }

    // The controls, for the tests.
    QTabWidget* tabViewMode = nullptr;
    QLineEdit* txtPrefix = nullptr;
    QLineEdit* txtViewRootName = nullptr;
    QLineEdit* txtSuffix = nullptr;
    QCheckBox* chkUseCustomName = nullptr;
    CTreeView* tvwColumns = nullptr;
    QListWidget* lstColumns = nullptr;
    QRadioButton* optShowColumns0 = nullptr;
    QRadioButton* optShowColumns1 = nullptr;
    QPushButton* btnAddColumn = nullptr;
    QPushButton* btnEditColumn = nullptr;
    QPushButton* btnDeleteColumn = nullptr;
    QPushButton* btnMoveColumnToTop = nullptr;
    QPushButton* btnMoveColumnUp = nullptr;
    QPushButton* btnMoveColumnDown = nullptr;
    QPushButton* btnMoveColumnToBottom = nullptr;
    CTreeView* tvwFromObjects = nullptr;
    QPushButton* btnAddFrom = nullptr;
    QPushButton* btnEditFrom = nullptr;
    QPushButton* btnDeleteFrom = nullptr;
    QCheckBox* chkEditSQL = nullptr;
    ctlSQLTextBox* rtbSQL = nullptr;
    ctlSQLTextBox* rtbUserSQL = nullptr;
    QPushButton* btnValidateSyntax = nullptr;
    QPlainTextEdit* txtDescription = nullptr;
    QCheckBox* chkDisplay = nullptr;
    QRadioButton* optJoinLocation1 = nullptr;
    QRadioButton* optJoinLocation2 = nullptr;
    QLineEdit* txtOwner = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QWidget* picWizardSizingBar = nullptr;
    QWidget* picSQLSizingBar = nullptr;
    QWidget* picWizardDragLine = nullptr;
    QWidget* picSQLDragLine = nullptr;

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // ---- what the parts reach ----
    Ui::frmAddEditView& Controls() override { return *m_ui; }
    ctlSQLTextBox& SQLBox() override { return *rtbSQL; }
    ctlSQLTextBox& UserSQLBox() override { return *rtbUserSQL; }
    CDialogForm& Dialog() override { return *this; }
    CDatabaseSchema* Document() const override { return m_dbsSourceDatabaseSchema; }
    int32_t ViewID() const override { return m_lngObjectID; }
    bool EditViewRecord(const std::function<void(udtViewProperties&)>& edit) override;
    void Busy(bool busy) override;
    void LogFailure(const QString& procedure) const override { CDialogForm::LogFailure(procedure); }
    bool NameBoxesUpdating() const override { return m_blnUpdating; }
    void tabViewMode_Click(int previousTab) override;
    void LoadSQLText() override;

    void Clear();
    void WireNameBoxes();
    void LoadFormControls();
    void LoadWizardTab();
    void LoadViewName();
    void UpdateViewRootName();
    void SetViewRootName(const QString& root);

    std::unique_ptr<Ui::frmAddEditView> m_ui;
    bool m_blnUpdating = false;
    int m_busyDepth = 0;
    int m_previousTab = 0;
    CFocusTracker* m_focus = nullptr;
    std::unique_ptr<CObjectNameBoxes> m_nameBoxes;
    std::unique_ptr<CViewEditorSizingBars> m_sizing;
    std::unique_ptr<CViewEditorAdvancedTab> m_advanced;
    std::unique_ptr<CViewEditorColumns> m_columns;
    std::unique_ptr<CViewEditorFromObjects> m_from;
    std::unique_ptr<CViewEditorSQLTab> m_sql;
    std::unique_ptr<CViewEditorKeys> m_keys;
};
