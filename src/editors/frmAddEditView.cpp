// The Add / Edit View dialog: the frame (construction and wiring, the
// protocol, the first activation and its loading, the tab switch, OK and
// Cancel, the name boxes on the shared name-box part and the caption); the
// header lists the parts.
#include "frmAddEditView.h"
#include "ui_frmAddEditView.h"

#include "CDatabaseSchema.h"
#include "CObjectNameBoxes.h"
#include "CTreeView.h"
#include "CView.h"
#include "CViewEditorAdvancedTab.h"
#include "CViewEditorColumns.h"
#include "CViewEditorFromObjects.h"
#include "CViewEditorKeys.h"
#include "CViewEditorSQLTab.h"
#include "CViewEditorSizingBars.h"
#include "ctlSQLTextBox.h"
#include "modDialogControls.h"
#include "modSQLUtilities.h"
#include "modTreeViewUtilities.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWindows32API.h"

#include <QApplication>
#include <QCheckBox>
#include <QSignalBlocker>

namespace ve = vieweditor;

frmAddEditView::frmAddEditView(QWidget* parent)
    : CLiveEditorForm(QStringLiteral("frmAddEditView"), QStringLiteral("View"),
                      &CDatabaseSchema::IsValidViewID, parent),
      m_ui(std::make_unique<Ui::frmAddEditView>())
{
    m_ui->setupUi(this);
    SetFrame(Frame::Resizable);
    SetOwnedByMainWindow(true);
    Ui::frmAddEditView& ui = *m_ui;
    tabViewMode = ui.tabViewMode;
    txtPrefix = ui.txtPrefix;
    txtViewRootName = ui.txtViewRootName;
    txtSuffix = ui.txtSuffix;
    chkUseCustomName = ui.chkUseCustomName;
    tvwColumns = ui.tvwColumns;
    lstColumns = ui.lstColumns;
    optShowColumns0 = ui.optShowColumns_0;
    optShowColumns1 = ui.optShowColumns_1;
    btnAddColumn = ui.btnAddColumn;
    btnEditColumn = ui.btnEditColumn;
    btnDeleteColumn = ui.btnDeleteColumn;
    btnMoveColumnToTop = ui.btnMoveColumnToTop;
    btnMoveColumnUp = ui.btnMoveColumnUp;
    btnMoveColumnDown = ui.btnMoveColumnDown;
    btnMoveColumnToBottom = ui.btnMoveColumnToBottom;
    tvwFromObjects = ui.tvwFromObjects;
    btnAddFrom = ui.btnAddFrom;
    btnEditFrom = ui.btnEditFrom;
    btnDeleteFrom = ui.btnDeleteFrom;
    chkEditSQL = ui.chkEditSQL;
    btnValidateSyntax = ui.btnValidateSyntax;
    txtDescription = ui.txtDescription;
    chkDisplay = ui.chkDisplay;
    optJoinLocation1 = ui.optJoinLocation_1;
    optJoinLocation2 = ui.optJoinLocation_2;
    txtOwner = ui.txtOwner;
    btnOK = ui.btnOK;
    btnCancel = ui.btnCancel;
    picWizardSizingBar = ui.picWizardSizingBar;
    picSQLSizingBar = ui.picSQLSizingBar;

    // The parts; the SQL tab makes its two boxes.
    IViewEditorFrame& frame = *this;
    m_columns = std::make_unique<CViewEditorColumns>(frame);
    m_from = std::make_unique<CViewEditorFromObjects>(frame, *m_columns);
    m_sql = std::make_unique<CViewEditorSQLTab>(frame, *m_columns, *m_from);
    rtbSQL = &m_sql->SQLBox();
    rtbUserSQL = &m_sql->UserSQLBox();
    // The changes of the SQL box in use are the dialog's too.
    AddDirtySource([this] { return (chkEditSQL->isChecked() ? rtbSQL : rtbUserSQL)->blnDirty(); });
    m_advanced = std::make_unique<CViewEditorAdvancedTab>(frame);
    m_sizing = std::make_unique<CViewEditorSizingBars>(frame);
    m_keys = std::make_unique<CViewEditorKeys>(frame, *m_from, *m_columns, *m_sql);

    MakeHintLabel(ui.lblHowToFollowForeignKeys);
    MakeHintLabel(ui.lblMaximize);
    MakeHintLabel(ui.lblDescriptionTooltipMessage);
    m_sizing->Wire();
    picWizardDragLine = m_sizing->WizardDragLine();
    picSQLDragLine = m_sizing->SQLDragLine();

    WireOKCancel(btnOK, btnCancel);
    connect(tabViewMode, &QTabWidget::currentChanged, this, [this](int now) {
        const int before = m_previousTab;
        m_previousTab = now;
        if (blnControlsLoaded())
            tabViewMode_Click(before);
    });
    m_focus = new CFocusTracker(this);
    WireNameBoxes();
    m_advanced->Wire(*m_focus);
    m_from->Wire();
    m_columns->Wire();
    m_sql->Wire(*m_focus);
    m_keys->Wire();
    Clear();
    m_sizing->ApplySplits();
}

frmAddEditView::~frmAddEditView()
{
    Clear();
    // The focus handlers call into the parts, which end before the
    // controls do.
    delete m_focus;
    m_focus = nullptr;
}

void frmAddEditView::Clear()
{
    ResetGuardFlags();
    ClearLiveEditorValues();
    SetResult(2);
    while (m_busyDepth > 0)
        Busy(false);
    UnClipMouseCursor();
    m_columns->DropToolTips();
    m_from->DropToolTip();
}

void frmAddEditView::Busy(bool busy)
{
    if (busy) {
        if (m_busyDepth++ == 0)
            SetBusyCursor(this, true);
    } else if (m_busyDepth > 0 && --m_busyDepth == 0) {
        SetBusyCursor(this, false);
    }
}

// ---- the protocol ---------------------------------------------------------------------------

void frmAddEditView::SetFormValues(bool add, CDatabaseSchema* document, int32_t viewID)
{
    setControlsLoaded(false);
    SetLiveEditorValues(add, document, viewID);
}

CView* frmAddEditView::clsView()
{
    return LiveObject(QStringLiteral("clsView::Get"), m_lngObjectID,
                      &CDatabaseSchema::GetViewIndexFromID, &CDatabaseSchema::clsView);
}

void frmAddEditView::Form_Activate()
{
    if (ActivationStops())
        return;
    try {
        CView* view = clsView();
        if (view == nullptr)
            return;
        const bool manual = view->udtViewProperties().blnManualEdit;
        tabViewMode->setCurrentIndex(manual ? 1 : 0);
        if (manual)
            tabViewMode_Click(0);
        Busy(true);
        repaint();
        SetResult(2);
        LoadFormControls();
        setControlsLoaded(true);
        setBlnDirty(false);
        rtbSQL->setBlnDirty(false);
        rtbUserSQL->setBlnDirty(false);
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
    }
    Busy(false);
}

void frmAddEditView::LoadFormControls()
{
    LoadWizardTab();
    m_sql->LoadSQLTab();
    m_advanced->LoadAdvancedTab();
}

// The General tab: the name, the from-objects and the columns.
void frmAddEditView::LoadWizardTab()
{
    CView* view = clsView();
    if (view == nullptr)
        return;
    m_columns->PrepareLoad();
    m_from->PrepareLoad();
    {
        const QSignalBlocker quiet(chkUseCustomName);
        chkUseCustomName->setChecked(view->udtViewProperties().blnUseCustomName);
    }
    LoadViewName();
    m_from->LoadFromObjects(QString(), QString(), false);
    if (m_blnAdd) {
        ExpandAllTreeViewNodes(tvwColumns);
        m_from->ExpandFirstRoot();
    }
    m_columns->ConfigureColumnFunctionality();
    UpdateRootName();
    optShowColumns0->setFocusPolicy(Qt::ClickFocus);
    optShowColumns1->setFocusPolicy(Qt::ClickFocus);
}

void frmAddEditView::tabViewMode_Click(int previousTab)
{
    try {
        rtbSQL->CloseDialog();
        Ui::frmAddEditView& ui = *m_ui;
        QWidget* pages[] = {ui.fraEditView_0, ui.fraEditView_1, ui.fraEditView_2};
        const int current = tabViewMode->currentIndex();
        if (previousTab >= 0 && previousTab < 3)
            pages[previousTab]->setEnabled(false);
        if (current >= 0 && current < 3)
            pages[current]->setEnabled(true);
        if (current == 0) {
            CView* view = m_dbsSourceDatabaseSchema ? clsView() : nullptr;
            if (view != nullptr && view->udtViewProperties().blnManualEdit)
                ui.fraEditView_0->setEnabled(false);
        }
    } catch (...) {
        LogFailure(QStringLiteral("tabViewMode_Click"));
    }
}

// ---- OK and Cancel ------------------------------------------------------------------------------

bool frmAddEditView::CanISubmitForm()
{
    try {
        QWidget* focused = QApplication::focusWidget();
        ve::ViewEditorFocus control = ve::ViewEditorFocus::Other;
        if (focused == tvwColumns)
            control = ve::ViewEditorFocus::ColumnTree;
        else if (focused == tvwFromObjects)
            control = ve::ViewEditorFocus::FromObjectTree;
        else if (focused == txtDescription)
            control = ve::ViewEditorFocus::Description;
        else if (focused != nullptr && rtbUserSQL->isAncestorOf(focused))
            control = ve::ViewEditorFocus::UserSQL;
        else if (focused != nullptr && rtbSQL->isAncestorOf(focused))
            control = ve::ViewEditorFocus::SQL;
        return vieweditor::CanISubmitForm(control, rtbSQL->Locked(), m_sizing->blnSQLSizing(), m_sizing->blnWizardSizing());
    } catch (...) {
        LogFailure(QStringLiteral("CanISubmitForm"));
        return false;
    }
}

bool frmAddEditView::ValidData()
{
    try {
        CView* view = clsView();
        if (view == nullptr)
            return false;
        ve::ViewFacts facts;
        facts.fullName = GetNewViewName(false);
        const udtViewProperties record = view->udtViewProperties();
        facts.manualEdit = record.blnManualEdit;
        if (facts.manualEdit) {
            QString owner;
            facts.nameInCreateSQL = ExtractNameFromCreateSQL(record.strViewSQL, 0, owner);
        } else {
            facts.rootBoxText = txtViewRootName->text();
            facts.duplicateName = m_dbsSourceDatabaseSchema->IsDuplicateObjectName(facts.fullName, m_lngObjectID);
            if ((view = clsView()) == nullptr)
                return false;
            facts.columnCount = view->lngColumnCount();
        }
        const QString problems = ve::ValidDataProblems(facts);
        return PassOrShowCorrections(problems.isEmpty(), problems);
    } catch (...) {
        LogFailure(QStringLiteral("ValidData"));
        return false;
    }
}

void frmAddEditView::btnOK_Click()
{
    try {
        if (!CanISubmitForm())
            return;
        rtbSQL->CloseDialog();
        if (blnControlsLoaded()) {
            if (chkEditSQL->isChecked())
                m_sql->SetViewCreateSQL();
            else
                m_sql->SetViewUserSQL();
        }
        if (!m_nameBoxes->CommitAll())
            return;
        if (!blnDirty()) {
            SetResult(2);
            HideForm();
            return;
        }
        if (ValidData()) {
            SetResult(1);
            HideForm();
        }
    } catch (...) {
        LogFailure(QStringLiteral("btnOK_Click"));
    }
}

void frmAddEditView::btnCancel_Click()
{
    try {
        if (m_sizing->blnSQLSizing() || m_sizing->blnWizardSizing()) {
            m_sizing->EndSizing();
            return;
        }
        rtbSQL->CloseDialog();
        if (!m_nameBoxes->CommitAll())
            return;
        CDialogForm::btnCancel_Click();
    } catch (...) {
        LogFailure(QStringLiteral("btnCancel_Click"));
    }
}

// ---- name ---------------------------------------------------------------------------------

void frmAddEditView::WireNameBoxes()
{
    using Part = CObjectNameBoxes::Part;
    CObjectNameBoxes::Adapter names;
    names.BindRecord([this] { return clsView(); }, &CView::udtViewProperties, &CView::setUdtViewProperties,
                     &udtViewProperties::udtCustomNamingItem);
    names.reload = [this] { LoadViewName(); };
    names.caption = [this] { UpdateCaption(); };
    names.busy = [this](bool on) { Busy(on); };
    // The root's typing marks the dialog changed also while it loads.
    names.typed = [this](Part part) {
        if (part != Part::Root && (!blnControlsLoaded() || m_blnUpdating))
            return;
        UpdateCaption();
        setBlnDirty(true);
    };
    names.commitRoot = [this] { UpdateViewRootName(); };
    names.writeOwner = [this](const QString& owner) {
        if (chkEditSQL->isChecked() || m_dbsSourceDatabaseSchema == nullptr ||
            !EditViewRecord([&owner](udtViewProperties& record) { record.strOwner = owner.trimmed(); }))
            return false;
        LoadSQLText();
        return true;
    };
    CObjectNameBoxes::Options options;
    options.kind = QStringLiteral("View");
    options.guard = &m_blnUpdating;
    m_nameBoxes = std::make_unique<CObjectNameBoxes>(
        *this, *m_focus, CObjectNameBoxes::Boxes{txtPrefix, txtViewRootName, txtSuffix, chkUseCustomName, txtOwner},
        std::move(names), options);
    // The switch of custom names also shows the statement again.
    connect(chkUseCustomName, &QCheckBox::toggled, this, [this] {
        if (blnControlsLoaded() && !m_blnUpdating)
            LoadSQLText();
    });
}

void frmAddEditView::LoadViewName()
{
    try {
        const CNamingConvention* convention =
            m_dbsSourceDatabaseSchema ? m_dbsSourceDatabaseSchema->clsNamingConvention() : nullptr;
        if (m_nameBoxes->Show(convention, QStringLiteral("View"), ve::RootNameLimit))
            UpdateCaption();
    } catch (...) {
        LogFailure(QStringLiteral("LoadViewName"));
    }
}

QString frmAddEditView::GetNewViewName(bool includeOwner)
{
    try {
        ve::NameBoxes boxes;
        boxes.prefix = txtPrefix->text();
        boxes.root = txtViewRootName->text();
        boxes.suffix = txtSuffix->text();
        boxes.owner = txtOwner->text();
        boxes.useCustomName = chkUseCustomName->isChecked();
        boxes.manualEdit = chkEditSQL->isChecked();
        boxes.sqlText = rtbSQL->Text();
        return vieweditor::GetNewViewName(
            m_dbsSourceDatabaseSchema ? m_dbsSourceDatabaseSchema->clsNamingConvention() : nullptr, boxes,
            includeOwner);
    } catch (...) {
        LogFailure(QStringLiteral("GetNewViewName"));
        return QString();
    }
}

void frmAddEditView::UpdateCaption()
{
    setWindowTitle(ve::ViewCaption(m_blnAdd, GetNewViewName(true)));
}

void frmAddEditView::UpdateRootName()
{
    try {
        CView* view = clsView();
        if (view == nullptr)
            return;
        const udtViewProperties record = view->udtViewProperties();
        if (chkEditSQL->isChecked() || !record.blnUseCustomName) {
            const QSignalBlocker quiet(txtViewRootName);
            txtViewRootName->setText(record.strRootName);
        }
        UpdateCaption();
    } catch (...) {
        LogFailure(QStringLiteral("UpdateRootName"));
    }
}

void frmAddEditView::UpdateViewRootName()
{
    if (!blnControlsLoaded())
        return;
    Busy(true);
    try {
        if (chkUseCustomName->isChecked()) {
            const QString cleaned = CleanString(txtViewRootName->text(), QStringLiteral("[^a-zA-Z_0-9]"));
            if (cleaned != txtViewRootName->text())
                txtViewRootName->setText(cleaned);
            SetViewRootName(txtViewRootName->text());
        }
    } catch (...) {
        LogFailure(QStringLiteral("UpdateViewRootName"));
    }
    Busy(false);
}

void frmAddEditView::SetViewRootName(const QString& root)
{
    try {
        CView* view = clsView();
        if (view == nullptr)
            return;
        udtViewProperties record = view->udtViewProperties();
        // An exact comparison: a change of letter case alone is a new name.
        if (!IsSameText(root, record.strRootName, 0) && record.blnUseCustomName) {
            record.strRootName = root;
            view->setUdtViewProperties(record);
            LoadSQLText();
            UpdateCaption();
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("SetViewRootName"));
    }
}

// ---- the parts ----------------------------------------------------------------------------

bool frmAddEditView::EditViewRecord(const std::function<void(udtViewProperties&)>& edit)
{
    CView* view = clsView();
    if (view == nullptr)
        return false;
    udtViewProperties record = view->udtViewProperties();
    edit(record);
    view->setUdtViewProperties(record);
    return true;
}

void frmAddEditView::LoadSQLText()
{
    m_sql->LoadSQLText();
}

bool frmAddEditView::eventFilter(QObject* watched, QEvent* event)
{
    try {
        if (m_sizing->BarEvent(watched, event))
            return true;
        m_columns->TipEvent(watched, event);
        m_from->TipEvent(watched, event);
        return CDialogForm::eventFilter(watched, event);
    } catch (...) {
        LogFailure(QStringLiteral("eventFilter"));
        return false;
    }
}

void frmAddEditView::resizeEvent(QResizeEvent* event)
{
    CDialogForm::resizeEvent(event);
    m_sizing->Resized();
}
