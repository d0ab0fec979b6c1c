// The Add / Edit View dialog: the frame (construction and wiring, the
// protocol, the first activation and its loading, the tab switch, OK and
// Cancel, the name boxes on the shared name-box part and the caption); the
// header lists the parts.
#include "frmAddEditView.h"
#include "ui_frmAddEditView.h"

#include "CDatabaseSchema.h"
#include "CKeyPreview.h"
#include "CObjectNameBoxes.h"
#include "CView.h"
#include "CViewEditorSizingBars.h"
#include "CViewTickTree.h"
#include "ctlSQLTextBox.h"
#include "modDialogControls.h"
#include "modGraphicsValues.h"
#include "modInputCodes.h"
#include "modSQLEditorHost.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWindows32API.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace ve = vieweditor;

namespace {

// The description, the user SQL and the statement while it is hand-written
// take Enter as a line break.
bool TakesEnter(const QWidget* focused)
{
    const auto* box = qobject_cast<const QPlainTextEdit*>(focused);
    return box != nullptr && !box->isReadOnly();
}

} // namespace

frmAddEditView::frmAddEditView(QWidget* parent)
    : CLiveEditorForm(QStringLiteral("frmAddEditView"), QStringLiteral("View"),
                      &CDatabaseSchema::IsValidViewID, parent),
      m_ui(std::make_unique<Ui::frmAddEditView>())
{
    m_ui->setupUi(this);
    SetFrame(Frame::Resizable);
    SetBusyNests(true);
    SetOwnedByMainWindow(true);
    Ui::frmAddEditView& ui = *m_ui;
    m_columns = ui.fraSelect;
    m_sql = ui.fraEditView_1;

    dialog = this;
    m_sizing = std::make_unique<CViewEditorSizingBars>(
        *this,
        udtViewSizingBar{ui.fraEditView_0, ui.fraSelect, ui.picWizardSizingBar, ui.fraFrom, {ui.fraName},
                         QStringLiteral("picWizardDragLine")},
        m_sql->SizingBar());
    // Wide enough for the SQL boxes' status bars; the design size.
    KeepSQLStatusBarWhole(this, &m_sql->SQLBox());
    const QSize design(TwipsToPixels(6765, TwipsPerPixelY()), TwipsToPixels(8055, TwipsPerPixelY()));
    resize(design.expandedTo(minimumSize()));

    WireOKCancel(ui.btnOK, ui.btnCancel);
    SetOKAnswersChanged(true);
    // Cancel during a drag of a sizing bar only ends the drag (OK is refused
    // then); else OK and Cancel close the find dialog, then commit the name
    // boxes (their own ending step).
    AddEndingStep([this] {
        if (m_sizing->EndSizing())
            return false;
        m_sql->SQLBox().CloseDialog();
        return true;
    });
    connect(ui.tabViewMode, &QTabWidget::currentChanged, this, [this] {
        if (blnControlsLoaded())
            tabViewMode_Click();
    });
    m_focus = std::make_unique<CFocusTracker>(this);
    // The name frame on the shared name-box part; its owner box is the Advanced tab's.
    CObjectNameBoxes::Adapter names;
    names.BindRecord([this] { return view(); }, &CView::udtViewProperties, &CView::setUdtViewProperties,
                     &udtViewProperties::udtCustomNamingItem);
    names.reload = [this] { LoadViewName(); };
    names.caption = [this] { UpdateCaption(); };
    names.busy = [this](bool on) { SetBusy(on); };
    names.commitRoot = [this] {
        if (!blnControlsLoaded())
            return;
        Trapped("UpdateViewRootName", true, [&] {
            if (m_ui->chkUseCustomName->isChecked()) {
                CleanNameBox(m_ui->txtViewRootName);
                SetViewRootName(m_ui->txtViewRootName->text());
            }
        });
    };
    // The switch of custom names also shows the statement again.
    names.switched = [this] { loadSQLText(); };
    names.writeOwner = [this](const QString& owner) {
        if (manualEdit() || m_dbsSourceDatabaseSchema == nullptr ||
            !EditViewRecord([&owner](udtViewProperties& record) { record.strOwner = owner.trimmed(); }))
            return false;
        loadSQLText();
        return true;
    };
    m_nameBoxes = std::make_unique<CObjectNameBoxes>(
        *this, *m_focus,
        CObjectNameBoxes::Boxes{ui.txtPrefix, ui.txtViewRootName, ui.txtSuffix, ui.chkUseCustomName,
                                ui.fraEditView_2->OwnerBox()},
        std::move(names),
        CObjectNameBoxes::Options{.kind = QStringLiteral("View"), .prefixPassing = {}, .commitBeforeEnding = true});
    ui.fraEditView_2->Wire(*this, *m_focus);
    ui.fraFrom->Wire(*this);
    m_columns->Wire(*this);
    m_sql->Wire(*this, *m_focus);
    new CKeyPreview(
        this, [this](QKeyEvent* event) { return Form_KeyDown(event); },
        [this](const QKeyEvent* event) {
            return IsFrameKey(event->key(), ShiftState(event->modifiers())) || ControlKeyDown(event, true);
        },
        [this](QKeyEvent*) {
            intShiftState = 0;
            return false;
        });
    UnClipMouseCursor();
}

frmAddEditView::~frmAddEditView()
{
    ResetGuardFlags();
    ClearLiveEditorValues();
    if (IsBusy())
        EndBusy();
    UnClipMouseCursor();
}

// ---- the protocol ---------------------------------------------------------------------------

void frmAddEditView::SetFormValues(bool add, CDatabaseSchema* document, int32_t viewID)
{
    setControlsLoaded(false);
    SetLiveEditorValues(add, document, viewID);
}

CView* frmAddEditView::view()
{
    return LiveObject(QStringLiteral("clsView::Get"), m_lngObjectID,
                      &CDatabaseSchema::GetViewIndexFromID, &CDatabaseSchema::clsView);
}

void frmAddEditView::Form_Activate()
{
    if (ActivationStops())
        return;
    WithView("Form_Activate", [&](CView& view) {
        const udtViewProperties record = view.udtViewProperties();
        m_ui->tabViewMode->setCurrentIndex(record.blnManualEdit ? 1 : 0);
        if (record.blnManualEdit)
            tabViewMode_Click();
        SetBusy(true);
        // The Wizard tab (the name, the from-objects and the columns), then
        // the SQL and Advanced tabs; the SQL boxes' texts, set by the program,
        // count as unchanged.
        RunFirstActivation([&] {
            SetCheckedQuietly(m_ui->chkUseCustomName, record.blnUseCustomName);
            LoadViewName();
            m_ui->fraFrom->LoadFromObjects(QString(), QString(), false);
            if (m_blnAdd) {
                m_ui->fraFrom->Tree().ExpandForAdd(false);
                m_columns->Tree().ExpandForAdd(true);
            }
            updateRootName();
            m_sql->LoadSQLTab();
            m_ui->fraEditView_2->LoadAdvancedTab();
        });
    });
    SetBusy(false);
}

// Only the current page is enabled (the one shown before is disabled), and
// never the Wizard page of a hand-written view.
void frmAddEditView::tabViewMode_Click()
{
    WithView("tabViewMode_Click", [&](CView& view) {
        m_sql->SQLBox().CloseDialog();
        QTabWidget* tabs = m_ui->tabViewMode;
        for (int page = 0; page < tabs->count(); ++page)
            tabs->widget(page)->setEnabled(page == tabs->currentIndex() &&
                                           (page != 0 || !view.udtViewProperties().blnManualEdit));
    });
}

// ---- OK and Cancel ------------------------------------------------------------------------------

// OK waits while a bar is dragged and while a tree or a box that takes Enter
// has the focus (a click on OK gives OK the focus first).
bool frmAddEditView::CanISubmitForm()
{
    return TrappedValue("CanISubmitForm", false, [&] {
        QWidget* focused = QApplication::focusWidget();
        return !m_sizing->blnSQLSizing() && !m_sizing->blnWizardSizing() && !TakesEnter(focused) &&
               qobject_cast<QTreeWidget*>(focused) == nullptr;
    });
}

// Unchanged, OK answers Cancel without a check.
bool frmAddEditView::ValidData()
{
    return TrappedValue("ValidData", false, [&] {
        if (!blnDirty())
            return true;
        CView* view = this->view();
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
            facts.rootBoxText = m_ui->txtViewRootName->text();
            facts.duplicateName = m_dbsSourceDatabaseSchema->IsDuplicateObjectName(facts.fullName, m_lngObjectID);
            facts.columnCount = view->lngColumnCount();
        }
        const QString problems = ve::ValidDataProblems(facts);
        return PassOrShowCorrections(problems.isEmpty(), problems);
    });
}

void frmAddEditView::btnOK_Click()
{
    if (!CanISubmitForm())
        return;
    CloseAndStoreSQLBody(*this, &m_sql->SQLBox(),
                         [this] { manualEdit() ? m_sql->SetViewCreateSQL() : m_sql->SetViewUserSQL(); });
    CDialogForm::btnOK_Click();
}

// ---- name ---------------------------------------------------------------------------------

void frmAddEditView::LoadViewName()
{
    Trapped("LoadViewName", false, [&] {
        const CNamingConvention* convention =
            m_dbsSourceDatabaseSchema ? m_dbsSourceDatabaseSchema->clsNamingConvention() : nullptr;
        if (m_nameBoxes->Show(convention, QStringLiteral("View"), ve::RootNameLimit))
            UpdateCaption();
    });
}

QString frmAddEditView::GetNewViewName(bool includeOwner)
{
    return TrappedValue("GetNewViewName", QString(), [&] {
        ve::NameBoxes boxes;
        boxes.prefix = m_ui->txtPrefix->text();
        boxes.root = m_ui->txtViewRootName->text();
        boxes.suffix = m_ui->txtSuffix->text();
        boxes.owner = m_ui->fraEditView_2->OwnerBox()->text();
        boxes.useCustomName = m_ui->chkUseCustomName->isChecked();
        boxes.manualEdit = manualEdit();
        boxes.sqlText = m_sql->SQLBox().Text();
        return vieweditor::GetNewViewName(
            m_dbsSourceDatabaseSchema ? m_dbsSourceDatabaseSchema->clsNamingConvention() : nullptr, boxes,
            includeOwner);
    });
}

void frmAddEditView::UpdateCaption()
{
    setWindowTitle(ve::ViewCaption(m_blnAdd, GetNewViewName(true)));
}

void frmAddEditView::updateRootName()
{
    WithView("UpdateRootName", [&](CView& view) {
        const udtViewProperties record = view.udtViewProperties();
        if (manualEdit() || !record.blnUseCustomName) {
            const QSignalBlocker quiet(m_ui->txtViewRootName);
            m_ui->txtViewRootName->setText(record.strRootName);
        }
        UpdateCaption();
    });
}

void frmAddEditView::SetViewRootName(const QString& root)
{
    WithView("SetViewRootName", [&](CView& view) {
        udtViewProperties record = view.udtViewProperties();
        // An exact comparison: a change of letter case alone is a new name.
        if (!IsSameText(root, record.strRootName, 0) && record.blnUseCustomName) {
            record.strRootName = root;
            view.setUdtViewProperties(record);
            SQLChanged();
            UpdateCaption();
        }
    });
}

// ---- the parts ----------------------------------------------------------------------------

void frmAddEditView::focusFrame(bool ok)
{
    SetObjectFocus(ok ? static_cast<QWidget*>(m_ui->btnOK) : m_ui->tabViewMode);
}

void frmAddEditView::setAsideForManualEdit()
{
    const auto filling = m_nameBoxes->Filling();
    m_ui->txtPrefix->clear();
    m_ui->txtSuffix->clear();
    SetItalicDisabled(m_ui->txtViewRootName);
    SetCheckedQuietly(m_ui->chkUseCustomName, false);
    m_ui->chkUseCustomName->setEnabled(false);
    m_columns->SetAsideForManualEdit();
    m_ui->fraFrom->SetAsideForManualEdit();
    m_ui->tabViewMode->setTabEnabled(0, false);
    m_ui->fraEditView_2->SetAsideForManualEdit();
    UpdateCaption();
    setBlnDirty(true);
}

bool frmAddEditView::ControlKeyDown(const QKeyEvent* event, bool onlyAsk)
{
    return m_columns->KeyDown(event, onlyAsk) || m_ui->fraFrom->Tree().KeyDown(event, onlyAsk);
}

// ---- the keys ------------------------------------------------------------------------------

// Alt+Enter, and Ctrl+S on the SQL tab.
bool frmAddEditView::IsFrameKey(int key, int16_t shift) const
{
    return IsSQLHostWindowKey(key, shift) && (key != Qt::Key_S || m_ui->tabViewMode->currentIndex() == 1);
}

// The form sees every key first: Alt+Enter maximises or restores, Ctrl+S
// checks the syntax on the SQL tab, Escape cancels and Enter presses the
// focused button or OK (unless a text box takes it); the other keys go to
// the focused tree's or list's own commands. The shift state of the key
// held is kept for the from-object tree.
bool frmAddEditView::Form_KeyDown(QKeyEvent* event)
{
    return TrappedValue("Form_KeyDown", false, [&] {
        intShiftState = KeyShiftState(*event, true);
        const int16_t shift = ShiftState(event->modifiers());
        const int key = event->key();
        if (IsFrameKey(key, shift))
            return RunSQLHostWindowKey(*this, key, shift, [this] { m_sql->ValidateSQLSyntax(); });
        if (key == Qt::Key_Escape && shift == 0) {
            btnCancel_Click();
            return true;
        }
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && shift == 0) {
            QWidget* focused = QApplication::focusWidget();
            if (TakesEnter(focused))
                return false;
            // OK itself is the default button.
            QPushButton* pressed = qobject_cast<QPushButton*>(focused);
            if (pressed != nullptr && pressed->isEnabled())
                pressed->click();
            else
                btnOK_Click();
            return true;
        }
        return ControlKeyDown(event, false);
    });
}
