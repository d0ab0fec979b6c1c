// The trigger editor: lifecycle, table or view, the FOR frame, the body,
// OK, Cancel, the syntax check and the keys (the name frame is in
// frmAddEditTriggerName.cpp).

#include "frmAddEditTrigger.h"
#include "ui_frmAddEditTrigger.h"

#include "CComboBoxObjectListTarget.h"
#include "CDatabaseSchema.h"
#include "CObjectNameBoxes.h"
#include "CTrigger.h"
#include "IUserInterface.h"
#include "ctlSQLTextBox.h"
#include "modCheckConstraintEditorRules.h"
#include "modDialogControls.h"
#include "modGraphicsValues.h"
#include "modInputCodes.h"
#include "modSQLEditorHost.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalBlocker>

using textconstants::CRLF;

namespace {

// Twips are 1/1440 inch, so at 96 dpi (15 twips a pixel) the smallest window is 400 pixels wide
// and 456 high. That is below the opening size in sizeHint, so the user can shrink the dialog.
// HandleGetMinMaxInfoEvent takes the height first.
constexpr int32_t kTriggerMinimumHeightTwips = 6840;
constexpr int32_t kTriggerMinimumWidthTwips = 6000;

} // namespace

frmAddEditTrigger::frmAddEditTrigger(QWidget* parent)
    : CLiveEditorForm(QStringLiteral("frmAddEditTrigger"), QStringLiteral("Trigger"),
                      &CDatabaseSchema::IsValidTriggerID, parent),
      m_ui(std::make_unique<Ui::frmAddEditTrigger>())
{
    m_ui->setupUi(this);
    SetFrame(Frame::Resizable);
    SetBusyNests(true);
    SetOwnedByMainWindow(true);
    Ui::frmAddEditTrigger& ui = *m_ui;
    // The SQL box is made in code, after setupUi, so the tab order from the form does not include
    // it. The two setTabOrder calls link it in between the Delete check box and the syntax button.
    m_rtbSQL = AddSQLBodyBox(*this, ui.fraAs, ui.layAs, 0);
    setTabOrder(ui.chkFor_2, m_rtbSQL);
    setTabOrder(m_rtbSQL, ui.btnValidateSyntax);
    // The ids matter: optFor_Click passes its id straight to SetActivationType, and
    // ShowForFromTrigger finds the button to check by the held activation type.
    m_optFor = new QButtonGroup(this);
    m_optFor->setObjectName(QStringLiteral("optFor"));
    m_optFor->addButton(ui.optFor_0, 0);
    m_optFor->addButton(ui.optFor_1, 1);
    m_chkFor = new QButtonGroup(this);
    m_chkFor->setObjectName(QStringLiteral("chkFor"));
    // A QButtonGroup is exclusive by default. Without this, ticking Update would untick Insert,
    // and a trigger could not be shown with several events.
    m_chkFor->setExclusive(false);
    m_chkFor->addButton(ui.chkFor_0, 0);
    m_chkFor->addButton(ui.chkFor_1, 1);
    m_chkFor->addButton(ui.chkFor_2, 2);
    MakeHintLabel(ui.lblMaximize);
    SetValidateSyntaxIcon(ui.btnValidateSyntax);
    HandleGetMinMaxInfoEvent(this, kTriggerMinimumHeightTwips, kTriggerMinimumWidthTwips);
    KeepSQLStatusBarWhole(this, m_rtbSQL);
    // Must follow the creation of the SQL box and both button groups, because it connects to them.
    WireControls();
    Clear();
}

frmAddEditTrigger::~frmAddEditTrigger()
{
    Clear();
}

// Takes the larger value in each direction. At 15 twips a pixel the floor is 592 x 527, so a
// layout hint of 700 x 500 gives 700 x 527.
QSize frmAddEditTrigger::sizeHint() const
{
    return CDialogForm::sizeHint().expandedTo(
        QSize(TwipsToPixels(8880, TwipsPerPixelX()), TwipsToPixels(7905, TwipsPerPixelY())));
}

// Puts the dialog in its unloaded state, for both the constructor and the destructor. With the
// loaded flag down, optFor_Click and chkFor_Click return at once.
void frmAddEditTrigger::Clear()
{
    ClearLiveEditorValues();
    m_blnUpdating = false;
    setControlsLoaded(false);
    SetResult(2);
}

void frmAddEditTrigger::WireControls()
{
    Ui::frmAddEditTrigger& ui = *m_ui;
    WireOKCancel(ui.btnOK, ui.btnCancel);
    SetDialogKeys(true);
    WireNameBoxes();
    connect(ui.cmbTablesAndViews, &QComboBox::currentIndexChanged, this, [this] { cmbTablesAndViews_Click(); });
    // Switching an exclusive group toggles two buttons: going from 0 to 1 reports 0 off and 1 on.
    // Only the one going on is passed on, so a switch runs optFor_Click once.
    connect(m_optFor, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            optFor_Click(id);
    });
    connect(m_chkFor, &QButtonGroup::idToggled, this, [this](int id, bool) { chkFor_Click(id); });
    connect(ui.btnValidateSyntax, &QPushButton::clicked, this, [this] { ValidateSQLSyntax(); });
    WireSQLBodyBox(*this, m_rtbSQL, [this](int& key, int& shift) { rtbSQL_KeyDown(key, shift); },
                   [this] { SetTriggerSQL(); }, true);
    m_keys = PreviewSQLHostWindowKeys(*this, [this](int key, int16_t shift) { return Form_KeyDown(key, shift); });
}

// ---- the protocol ----------------------------------------------------------------

void frmAddEditTrigger::SetFormValues(bool add, CDatabaseSchema* document, int32_t triggerID)
{
    SetLiveEditorValues(add, document, triggerID);
}

// Callers check the result for null and fetch it again after calls that may change the document,
// rather than keep the pointer across them.
CTrigger* frmAddEditTrigger::clsTrigger()
{
    return LiveObject(QStringLiteral("clsTrigger::Get"), m_lngObjectID,
                      &CDatabaseSchema::GetTriggerIndexFromID, &CDatabaseSchema::clsTrigger, false);
}

bool frmAddEditTrigger::HasValidParentTable(CTrigger* trigger) const
{
    bool isTable = false;
    return trigger != nullptr && trigger->HasValidParentTable(isTable);
}

// Busy levels nest, so this acts only when the outermost level ends. When LoadFormControls runs
// cmbTablesAndViews_Click through LoadTableList, the inner release leaves the dialog busy and
// returns early; the outer release then moves the focus to the widget noted in m_focusAfterBusy.
void frmAddEditTrigger::SetBusy(bool busy)
{
    const bool ending = !busy && IsBusy();
    CDialogForm::SetBusy(busy);
    if (!ending || IsBusy())
        return;
    if (QWidget* next = m_focusAfterBusy) {
        // Cleared before setFocus, so a busy period started by the focus change does not apply the
        // same request again.
        m_focusAfterBusy = nullptr;
        FocusHandlersQuiet quiet;
        next->setFocus(Qt::OtherFocusReason);
    }
}

void frmAddEditTrigger::Form_Activate()
{
    try {
        RunFirstActivation([this] { LoadFormControls(); });
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
        EndBusy();
    }
}

// Loads the parent list before the trigger's properties, then notes where the focus should go. The
// scope guard fires on leaving the try block, after that note is made, so its SetBusy(false) can
// deliver the focus.
void frmAddEditTrigger::LoadFormControls()
{
    try {
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        LoadTableList();
        // The parent is locked only when it is valid and the list really shows it. Otherwise the
        // list stays enabled and gets the focus, so that a table or view can be chosen; with a
        // locked list the focus goes to the SQL box.
        if (HasValidParentTable(clsTrigger()) && m_ui->cmbTablesAndViews->currentIndex() >= 0)
            m_ui->cmbTablesAndViews->setEnabled(false);
        LoadTriggerProperties();
        m_focusAfterBusy = m_ui->cmbTablesAndViews->isEnabled() ? static_cast<QWidget*>(m_ui->cmbTablesAndViews)
                                                                : static_cast<QWidget*>(m_rtbSQL->hWnd());
    } catch (...) {
        LogFailure(QStringLiteral("LoadFormControls"));
    }
}

// ---- table or view ---------------------------------------------------------------------

void frmAddEditTrigger::LoadTableList()
{
    try {
        CTrigger* trigger = clsTrigger();
        if (trigger == nullptr)
            return;
        const int32_t selectID = HasValidParentTable(trigger) ? trigger->lngParentTableID() : 0;
        {
            // Filling a combo box changes its current index, which would run
            // cmbTablesAndViews_Click midway. Signals stay blocked until the list is complete, and
            // the handler is then called once by hand below.
            const QSignalBlocker quiet(m_ui->cmbTablesAndViews);
            CComboBoxObjectListTarget target(m_ui->cmbTablesAndViews, false);
            m_dbsSourceDatabaseSchema->LoadComboBoxWithTablesAndViews(&target, selectID, 0);
            // QComboBox makes the first item current when it is filled from empty. Without this
            // reset, a trigger with no parent would appear to have one.
            if (selectID <= 0)
                m_ui->cmbTablesAndViews->setCurrentIndex(-1);
        }
        if (m_ui->cmbTablesAndViews->currentIndex() >= 0)
            cmbTablesAndViews_Click();
    } catch (...) {
        LogFailure(QStringLiteral("LoadTableList"));
    }
}

// Offers the chosen parent to the trigger, then enables and reloads the FOR controls and the name
// from what the trigger holds. It also runs from LoadTableList, where the parent already matches,
// so nothing is set and the dialog is not marked dirty.
void frmAddEditTrigger::cmbTablesAndViews_Click()
{
    try {
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        CTrigger* trigger = clsTrigger();
        QComboBox* list = m_ui->cmbTablesAndViews;
        if (trigger == nullptr || list->currentIndex() < 0)
            return;
        const int32_t parentID = list->currentData().toInt();
        if (parentID != trigger->lngParentTableID()) {
            if (trigger->SetParentTable(parentID)) {
                setDirty(true);
            } else {
                UserInterface().Beep();
                // Back to the first entry once; a second refusal leaves the
                // list without a choice.
                if (!m_blnSnappingBack && list->currentIndex() != 0) {
                    // setCurrentIndex(0) re-enters this method through currentIndexChanged. If
                    // entry 3 is refused, the inner call tries entry 0; if that is refused too, it
                    // clears the choice with signals blocked. The flag stays up for the whole
                    // inner call, and the outer call then returns, leaving any refresh to the
                    // inner one.
                    m_blnSnappingBack = true;
                    const auto done = qScopeGuard([this] { m_blnSnappingBack = false; });
                    list->setCurrentIndex(0);
                } else {
                    const QSignalBlocker quiet(list);
                    list->setCurrentIndex(-1);
                }
                return;
            }
        }
        // Looked up again because SetParentTable may have changed the document since the first
        // lookup.
        trigger = clsTrigger();
        const bool valid = HasValidParentTable(trigger);
        for (QAbstractButton* button : m_optFor->buttons())
            button->setEnabled(valid);
        if (valid)
            ShowForFromTrigger(true);
        for (QAbstractButton* button : m_chkFor->buttons())
            button->setEnabled(valid);
        if (valid)
            ShowForFromTrigger(false);
        LoadTriggerName();
    } catch (...) {
        LogFailure(QStringLiteral("cmbTablesandViews_Click"));
    }
}

// ---- FOR ----------------------------------------------------------------------------

void frmAddEditTrigger::ShowForFromTrigger(bool options)
{
    // True shows the After / Instead Of choice, false the three event boxes. An activation type
    // without a button in the group leaves the choice as it is.
    if (options) {
        CTrigger* trigger = clsTrigger();
        if (trigger == nullptr)
            return;
        if (QAbstractButton* option = m_optFor->button(trigger->udtTriggerProperties().enuActivationType))
            option->setChecked(true);
        return;
    }
    for (int index = 0; index < 3; ++index) {
        // setChecked emits toggled when a state changes, and that can run chkFor_Click, so the
        // trigger and its record are read afresh for each box. A record with Insert and Delete set
        // gives on, off, on.
        CTrigger* trigger = clsTrigger();
        if (trigger == nullptr)
            return;
        const udtTriggerProperties record = trigger->udtTriggerProperties();
        const bool on = index == 0 ? record.blnInsert : index == 1 ? record.blnUpdate : record.blnDelete;
        m_chkFor->button(index)->setChecked(on);
    }
}

void frmAddEditTrigger::LoadTriggerProperties()
{
    try {
        LoadTriggerName();
        ShowForFromTrigger(true);
        ShowForFromTrigger(false);
        CTrigger* trigger = clsTrigger();
        if (trigger == nullptr)
            return;
        // The limit is set before the text, so the body is loaded under it.
        m_rtbSQL->setMaxLength(64000);
        m_rtbSQL->setText(trigger->udtTriggerProperties().strTriggerSQL);
    } catch (...) {
        LogFailure(QStringLiteral("LoadTriggerProperties"));
    }
}

void frmAddEditTrigger::optFor_Click(int index)
{
    if (!blnControlsLoaded() || m_blnUpdating)
        return;
    // Held while ShowForFromTrigger sets the buttons below; their toggled signals come back to
    // optFor_Click and chkFor_Click, which return at once. Exceptions are caught here, so the flag
    // is lowered and the busy level released afterwards.
    m_blnUpdating = true;
    SetBusy(true);
    try {
        if (CTrigger* trigger = clsTrigger()) {
            if (trigger->SetActivationType(index, true))
                setDirty(true);
            // Runs after a refusal too. If Instead Of (1) is clicked and refused while the trigger
            // holds 0, this checks After again.
            ShowForFromTrigger(true);
            ShowForFromTrigger(false);
            LoadTriggerName();
        }
    } catch (...) {
        LogFailure(QStringLiteral("optFor_Click"));
    }
    m_blnUpdating = false;
    // Aims the focus at the option the trigger now holds, which need not be the one clicked. It
    // must be set before SetBusy(false), which uses it.
    if (CTrigger* trigger = clsTrigger())
        m_focusAfterBusy = m_optFor->button(trigger->udtTriggerProperties().enuActivationType);
    SetBusy(false);
}

void frmAddEditTrigger::chkFor_Click(int index)
{
    if (!blnControlsLoaded() || m_blnUpdating)
        return;
    m_blnUpdating = true;
    SetBusy(true);
    try {
        if (CTrigger* trigger = clsTrigger()) {
            const bool checked = m_chkFor->button(index)->isChecked();
            if (index == 0)
                trigger->SetInsert(checked, true);
            else if (index == 1)
                trigger->SetUpdate(checked, true);
            else
                trigger->SetDelete(checked, true);
            setDirty(true);
            // Redraws all three boxes from the record, so a tick the trigger did not take
            // disappears again. The update flag keeps these changes from re-entering the handler.
            ShowForFromTrigger(false);
        }
    } catch (...) {
        LogFailure(QStringLiteral("chkFor_Click"));
    }
    m_blnUpdating = false;
    SetBusy(false);
}

// ---- body ----------------------------------------------------------------------------

void frmAddEditTrigger::SetTriggerSQL()
{
    // Stores the body while it is edited, and again before a syntax check and on OK. The text is
    // compared in its stored form, so an edit that ConditionToStore reduces to the same text does
    // not mark the dialog dirty.
    try {
        CTrigger* trigger = clsTrigger();
        if (trigger == nullptr)
            return;
        const QString text = checkconstrainteditor::ConditionToStore(m_rtbSQL->Text());
        // A copy of the whole record, so writing it back changes the body and keeps the other
        // fields.
        udtTriggerProperties record = trigger->udtTriggerProperties();
        if (IsSameText(text, record.strTriggerSQL, 0))
            return;
        record.strTriggerSQL = text;
        trigger->setUdtTriggerProperties(record);
        setDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("SetTriggerSQL"));
    }
}

// Tab alone is left to the SQL box. Ctrl+Tab moves on to the syntax button and Ctrl+Shift+Tab
// moves back; setting keyCode to 0 swallows the key. Backtab is tested too because Qt reports
// Shift+Tab under that code.
void frmAddEditTrigger::rtbSQL_KeyDown(int& keyCode, int& shift)
{
    if (keyCode != Qt::Key_Tab && keyCode != Qt::Key_Backtab)
        return;
    Ui::frmAddEditTrigger& ui = *m_ui;
    if (shift == vbCtrlMask) {
        keyCode = 0;
        SetObjectFocus(ui.btnValidateSyntax);
    } else if (shift == (vbCtrlMask | vbShiftMask)) {
        keyCode = 0;
        // Tries the controls from nearest to farthest: Delete, Update, Insert, Instead Of, After,
        // then the owner box. The first pair to report success ends the search.
        if (!SetObjectFocus(ui.chkFor_2, ui.chkFor_1) && !SetObjectFocus(ui.chkFor_0, ui.optFor_1))
            SetObjectFocus(ui.optFor_0, ui.txtOwner);
    }
}

// ---- validation and the syntax check ---------------------------------------------------

bool frmAddEditTrigger::ValidData()
{
    // Gathers every problem before showing them, so the user sees them in one list. It judges the
    // body stored in the trigger, not the text in the box, so SetTriggerSQL has to run first, as
    // btnOK_Click does.
    try {
        CTrigger* trigger = clsTrigger();
        if (trigger == nullptr)
            return false;
        QString problems;
        bool valid = true;
        if (!HasValidParentTable(trigger)) {
            problems += QStringLiteral(" - Trigger must have a Table or View") + CRLF;
            valid = false;
        }
        if (!ValidName(problems))
            valid = false;
        // ValidName works on the dialog's name and may touch the trigger, so the earlier pointer
        // is not reused.
        if ((trigger = clsTrigger()) == nullptr)
            return false;
        const udtTriggerProperties record = trigger->udtTriggerProperties();
        if (!record.blnInsert && !record.blnUpdate && !record.blnDelete) {
            problems += QStringLiteral(" - Trigger must have Insert, Update or Delete selected") + CRLF;
            valid = false;
        }
        if (record.strTriggerSQL.isEmpty()) {
            problems += QStringLiteral(" - Trigger must have AS action defined") + CRLF;
            valid = false;
        }
        return PassOrShowCorrections(valid, problems);
    } catch (...) {
        LogFailure(QStringLiteral("ValidData"));
        return false;
    }
}

bool frmAddEditTrigger::CanIValidateSyntax()
{
    try {
        CTrigger* trigger = clsTrigger();
        if (trigger == nullptr)
            return false;
        QString problems;
        if (!HasValidParentTable(trigger))
            problems += QStringLiteral(" - You must select a Table/View for this Check Constraint.") + CRLF;
        const udtTriggerProperties record = trigger->udtTriggerProperties();
        if (!record.blnInsert && !record.blnUpdate && !record.blnDelete)
            problems += QStringLiteral(" - You must select at least one of the FOR options.") + CRLF;
        if (trigger->strTriggerName().isEmpty())
            problems += QStringLiteral(" - There must be a name for this Trigger.") + CRLF;
        if (SuperTrim(m_rtbSQL->Text()).isEmpty())
            problems += QStringLiteral(" - There must be Trigger SQL.");
        // Unlike in ValidData, problems do not end the matter: SyntaxCheckMayRun decides whether
        // the check goes ahead despite them. With no problems it is not called.
        return problems.isEmpty() || SyntaxCheckMayRun(SuperTrim(problems));
    } catch (...) {
        LogFailure(QStringLiteral("CanIValidateSyntax"));
        return false;
    }
}

void frmAddEditTrigger::ValidateSQLSyntax()
{
    try {
        // GenerateSQL works from the trigger, so text still in the box has to be stored before the
        // check.
        CloseAndStoreSQLBody(*this, m_rtbSQL, [this] { SetTriggerSQL(); });
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        if (!CanIValidateSyntax())
            return;
        if (CTrigger* trigger = clsTrigger()) {
            const QString sql = trigger->GenerateSQL();
            if (!sql.isEmpty())
                m_dbsSourceDatabaseSchema->ValidateSyntax(sql);
        }
    } catch (...) {
        LogFailure(QStringLiteral("ValidateSQLSyntax"));
    }
}

// ---- ending and keys ---------------------------------------------------------------------

void frmAddEditTrigger::btnOK_Click()
{
    try {
        // Pending input is settled before the base class handles OK: first the SQL box's own
        // dialog, then the name boxes, then the body.
        m_rtbSQL->CloseDialog();
        m_names->CommitAll();
        // Before loading, the box does not yet hold the trigger's body, and storing its text would
        // overwrite that body.
        if (blnControlsLoaded())
            SetTriggerSQL();
        // OK is ignored while a FOR handler is still at work, for instance while the trigger
        // explains a refusal.
        if (!m_blnUpdating)
            CDialogForm::btnOK_Click();
    } catch (...) {
        LogFailure(QStringLiteral("btnOK_Click"));
    }
}

void frmAddEditTrigger::btnCancel_Click()
{
    try {
        m_rtbSQL->CloseDialog();
        // A name part that cannot be committed keeps the dialog open, even on Cancel.
        if (!m_names->CommitAll())
            return;
        CDialogForm::btnCancel_Click();
    } catch (...) {
        LogFailure(QStringLiteral("btnCancel_Click"));
    }
}

bool frmAddEditTrigger::Form_KeyDown(int key, int16_t shift)
{
    return RunSQLHostWindowKey(*this, key, shift, [this] { ValidateSQLSyntax(); });
}
