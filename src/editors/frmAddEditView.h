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
// the form keeps the last built content beside each tree. Layout:
// frmAddEditView.ui; the two sizing bars apply a new split on release.
//
// One class over several files: frmAddEditView.cpp the frame (wiring, the
// protocol, activation, the tab switch, OK and Cancel, the name boxes on
// CObjectNameBoxes), frmAddEditView.From.cpp (the General tab's load and the
// from-object tree), frmAddEditView.Select.cpp (the columns),
// frmAddEditView.SQL.cpp (the SQL tab and the switch to hand-written SQL),
// frmAddEditView.Advanced.cpp, frmAddEditView.Keys.cpp (the keyboard map) and
// frmAddEditView.Sizing.cpp (the size, the sizing bars and the tips).

#include "CLiveEditorForm.h"
#include "IViewDialogs.h"
#include "modViewEditorRules.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

class CDatabaseSchema;
class CFocusTracker;
class CKeyPreview;
class CObjectNameBoxes;
class CToolTip;
class CTreeView;
class CView;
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

class frmAddEditView : public CLiveEditorForm, public IAddEditViewDialog {
    Q_OBJECT
public:
    explicit frmAddEditView(QWidget* parent = nullptr);
    ~frmAddEditView() override;

    // ---- the protocol ----
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t viewID) override;

    CView* clsView();
    int16_t intShiftState() const { return m_intShiftState; }
    bool blnSQLSizing() const { return m_blnSQLSizing; }
    bool blnWizardSizing() const { return m_blnWizardSizing; }

    // ---- frame ----
    bool CanISubmitForm();
    bool ValidData() override;
    void btnOK_Click() override;
    void btnCancel_Click() override;
    void tabViewMode_Click(int previousTab);

    // ---- name and Advanced tab ----
    QString GetNewViewName(bool includeOwner);
    void UpdateCaption();
    void UpdateRootName();
    void UpdateViewRootName();

    // ---- from-object tree ----
    void LoadFromObjects(const QString& keyToSelect, const QString& columnKey, bool keepExpanded);
    void AddRootFromObject();
    void EditFromObject();
    void DeleteFromObject();
    void tvwFromObjects_NodeCheck(QTreeWidgetItem* node, bool ctrlClick);

    // ---- columns ----
    void LoadViewColumns(const QString& keyToSelect, bool keepTopRow, bool keepExpanded);
    void tvwColumns_NodeCheck(QTreeWidgetItem* node);
    void optShowColumns_Click(int index);
    void ConfigureColumnFunctionality();
    void AddColumn();
    void EditColumn();
    void DeleteColumn();
    void MoveColumn(vieweditor::ColumnMove move);

    // ---- SQL tab ----
    void LoadSQLText();
    void ValidateSQLSyntax();
    bool CanIValidateSyntax();
    void chkEditSQL_Click();
    void SetViewCreateSQL();

    // ---- sizing bars (page coordinates of the bar's page) ----
    void SizingBarPress(bool sqlBar, Qt::MouseButton button, int y);
    void SizingBarMove(bool sqlBar, int y);
    void SizingBarRelease(bool sqlBar, int y);
    int FromFrameSplit() const { return m_fromHeight; }
    int UserSQLSplit() const { return m_userSQLHeight; }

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
    void Clear();
    // One wiring step per part, each beside the part's handlers.
    void WireNameBoxes();
    void WireAdvancedTab();
    void WireFromObjects();
    void WireColumns();
    void WireSQLTab();
    void WireKeys();
    void WireSizingBars();
    // Ticks, hover tips and the form's filter on a tree.
    void WatchTree(CTreeView* tree);
    void InitializeMovementButtons();
    void InitializeToolTips();
    void LoadFormControls();
    void LoadWizardTab();
    void LoadSQLTab();
    void LoadAdvancedTab();
    void LoadViewName();
    void SetViewRootName(const QString& root);
    void txtDescription_Change();
    void chkDisplay_Click();
    void optJoinLocation_Click(int index);
    void FillFromObjectTree(const QString& keyToSelect, const QStringList& expanded);
    void FillColumnTree(const QString& keyToSelect, const QStringList& expanded);
    void FillColumnList(const QString& keyToSelect, bool keepTopRow);
    QStringList ExpandedKeys(const CTreeView* tree) const;
    int FromNodeIndex(const QTreeWidgetItem* node) const;
    int ColumnNodeIndex(const QTreeWidgetItem* node) const;
    void ConfigureFromObjectFunctionality();
    void HandleFromObjectNodeCheck(QTreeWidgetItem* node);
    void HandleFromObjectNodeUnCheck(QTreeWidgetItem* node, bool ctrlClick);
    void HandleColumnNodeCheck(QTreeWidgetItem* node);
    void HandleColumnNodeUnCheck(QTreeWidgetItem* node);
    int32_t GetSelectedColumnIndex();
    void ColumnCommandDone(int32_t position, bool added);
    void FocusColumns();
    void DeleteColumnShowingAll();
    void DeleteColumnShowingSelected();
    bool ShowingAll() const;
    void SetViewUserSQL();
    void ConfigureValidateSQLSyntaxFunctionality();
    void EnableManualEdit();
    void PrepareFormForManualEdit();
    void PrepareGeneralTabForManualEdit();
    void PrepareSQLTabForManualEdit();
    void PrepareAdvancedTabForManualEdit();
    void SyncronizeCreateSQLName(const QString& viewName);
    void rtbSQL_KeyDown(int& keyCode, int& shift);
    void rtbUserSQL_KeyDown(int& keyCode, int& shift);
    bool Form_KeyDown(QKeyEvent* event);
    bool TreeKeyDown(QKeyEvent* event);
    bool WouldConsume(const QKeyEvent* event) const;
    void ApplySplits();
    void ShowFromObjectTip(const QPoint& at);
    void ShowColumnTreeTip(const QPoint& at);
    void ShowListTip(const QPoint& at);
    // The sizing bars' paint and mouse, the trees' and list's tips; True
    // when the event was the bar's.
    bool SizingBarAndTipEvent(QObject* watched, QEvent* event);
    void Busy(bool busy);
    void EndSizing();

    std::unique_ptr<Ui::frmAddEditView> m_ui;
    int16_t m_intShiftState = 0;
    bool m_blnUpdating = false;
    bool m_blnExpandingNodes = false;
    bool m_blnLoadingColumns = false;
    bool m_blnSwitchingShowColumns = false;
    bool m_blnSQLSizing = false;
    bool m_blnWizardSizing = false;
    int m_busyDepth = 0;
    int m_previousTab = 0;
    int m_fromHeight = 0;
    int m_userSQLHeight = 0;
    vieweditor::FromObjectTree m_fromTree;
    vieweditor::ColumnTree m_columnTree;
    CFocusTracker* m_focus = nullptr;
    CKeyPreview* m_keys = nullptr;
    std::unique_ptr<CObjectNameBoxes> m_nameBoxes;
    std::unique_ptr<CToolTip> m_clsFromObjectToolTip;
    std::unique_ptr<CToolTip> m_clsColumnTreeToolTip;
    std::unique_ptr<CToolTip> m_clsColumnListToolTip;
};
