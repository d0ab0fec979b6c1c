// The check-constraint editor: lifecycle, table, name boxes, condition box,
// column menu, OK, Cancel and the syntax check.

#include "frmAddEditCheckConstraint.h"
#include "ui_frmAddEditCheckConstraint.h"

#include "CCheckConstraint.h"
#include "CColumn.h"
#include "CComboBoxObjectListTarget.h"
#include "CDatabaseSchema.h"
#include "CNamingConvention.h"
#include "CObjectNameBoxes.h"
#include "CTable.h"
#include "IUserInterface.h"
#include "ctlSQLTextBox.h"
#include "modCheckConstraintEditorRules.h"
#include "modDialogControls.h"
#include "modSQLEditorHost.h"
#include "modInputCodes.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalBlocker>

using namespace checkconstrainteditor;

namespace {

// Shows one check constraint and writes changes straight into it, looking it up by ID on each use
// instead of keeping a pointer. SetFormValues stores the inputs, and the first activation fills
// the table list, the name boxes and the condition box in that order. From then on a table choice,
// a name part or the condition goes into the constraint and marks the dialog changed. The syntax
// check and OK store the condition box first, because the statement and the validation are built
// from the constraint and not from the box. Handlers log their failures and end the busy state
// themselves.
constexpr int32_t kCheckMinimumHeightTwips = 6870;
constexpr int32_t kCheckMinimumWidthTwips = 6000;
const QString kCheckConstraintKind = QStringLiteral("CheckConstraint");

} // namespace

frmAddEditCheckConstraint::frmAddEditCheckConstraint(QWidget* parent)
    : CLiveEditorForm(QStringLiteral("frmAddEditCheckConstraint"), QStringLiteral("Check Constraint"),
                      &CDatabaseSchema::IsValidCheckConstraintID, parent),
      m_ui(std::make_unique<Ui::frmAddEditCheckConstraint>())
{
    m_ui->setupUi(this);
    SetFrame(Frame::Resizable);
    SetOwnedByMainWindow(true);
    m_rtbSQL = AddSQLBodyBox(*this, m_ui->fraCheck, m_ui->layCheck, 1);
    // The SQL box is made in code and so has no place in the form's tab order; it is put between
    // the custom name tick and the syntax button.
    setTabOrder(m_ui->chkUseCustomName, m_rtbSQL);
    setTabOrder(m_rtbSQL, m_ui->btnValidateSyntax);
    for (QLabel* hint : {m_ui->lblColumnList, m_ui->lblMaximize}) {
        QFont small = hint->font();
        // One point smaller, but at least 1: a 9 point font becomes 8, while a font sized in
        // pixels reports -1 and would otherwise give -2, which Qt refuses.
        small.setPointSizeF(std::max(1.0, small.pointSizeF() - 1.0));
        hint->setFont(small);
        hint->setForegroundRole(QPalette::PlaceholderText);
    }
    SetValidateSyntaxIcon(m_ui->btnValidateSyntax);
    // The minimum size is in twips; at 96 dpi, with 15 twips to a pixel, this is 458 pixels high
    // and 400 wide.
    HandleGetMinMaxInfoEvent(this, kCheckMinimumHeightTwips, kCheckMinimumWidthTwips);
    KeepSQLStatusBarWhole(this, m_rtbSQL);
    WireControls();
    Clear();
}

frmAddEditCheckConstraint::~frmAddEditCheckConstraint()
{
    Clear();
}

// Puts the dialog in its state before SetFormValues: no document or ID, controls not loaded,
// result 2. The constructor runs it last, after the controls are wired, and the destructor runs it
// again.
void frmAddEditCheckConstraint::Clear()
{
    ClearLiveEditorValues();
    setControlsLoaded(false);
    SetResult(2);
}

void frmAddEditCheckConstraint::WireControls()
{
    Ui::frmAddEditCheckConstraint& ui = *m_ui;
    WireOKCancel(ui.btnOK, ui.btnCancel);
    SetDialogKeys(true);
    // The name boxes: the prefix keeps "#", the suffix "#" and "%".
    CObjectNameBoxes::Adapter names;
    // The boxes get a function that finds the constraint, not the constraint itself, so they too
    // look it up by ID. They work on the udtNamingItem inside its record.
    names.BindRecord([this] { return clsCheckConstraint(); }, &CCheckConstraint::udtCheckConstraintProperties,
                     &CCheckConstraint::setUdtCheckConstraintProperties, &udtCheckConstraintProperties::udtNamingItem);
    names.reload = [this] { LoadCheckConstraintName(); };
    names.caption = [this] { UpdateCheckConstraintNameInCaption(); };
    names.markChanged = [this] { setDirty(true); };
    CObjectNameBoxes::Options options;
    options.kind = kCheckConstraintKind;
    options.commitBeforeEnding = true;
    options.prefixPassing = QStringLiteral("#");
    options.suffixPassing = QStringLiteral("#%");
    options.trimming = CObjectNameBoxes::Trimming::WhenPadded;
    m_names = std::make_unique<CObjectNameBoxes>(
        *this, *new CFocusTracker(this),
        CObjectNameBoxes::Boxes{ui.txtPrefix, ui.txtCheckConstraintRootName, ui.txtSuffix, ui.chkUseCustomName},
        std::move(names), options);
    // This signal also comes when the program changes the index, so code that fills the list must
    // block it.
    connect(ui.cmbTable, &QComboBox::currentIndexChanged, this, [this] { cmbTable_Click(); });
    connect(ui.btnValidateSyntax, &QPushButton::clicked, this, [this] { ValidateSQLSyntax(); });
    WireSQLBodyBox(*this, m_rtbSQL, [this](int& key, int& shift) { rtbSQL_KeyDown(key, shift); },
                   [this] { SetCheckConstraintSQL(); });
    // The connection must be direct: the handler sets button to 0 through the reference to tell
    // the box that the click was used, which has to happen before the emitting code goes on.
    connect(m_rtbSQL, &ctlSQLTextBox::MouseUp, this,
            [this](int& button, int& shift, int&, int&) { rtbSQL_MouseUp(button, shift); }, Qt::DirectConnection);
    m_keys = PreviewSQLHostWindowKeys(*this, [this](int key, int16_t shift) { return Form_KeyDown(key, shift); });
}

// ---- the protocol ----------------------------------------------------------------

void frmAddEditCheckConstraint::SetFormValues(bool add, CDatabaseSchema* document, int32_t checkConstraintID)
{
    SetLiveEditorValues(add, document, checkConstraintID);
}

// Gives null when the constraint can't be found, so callers test the answer before using it.
CCheckConstraint* frmAddEditCheckConstraint::clsCheckConstraint()
{
    return LiveObject(QStringLiteral("clsCheckConstraint::Get"), m_lngObjectID,
                      &CDatabaseSchema::GetCheckConstraintIndexFromID, &CDatabaseSchema::clsCheckConstraint);
}

void frmAddEditCheckConstraint::Form_Activate()
{
    try {
        RunFirstActivation([this] { LoadFormControls(); });
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
        SetBusy(false);
    }
}

void frmAddEditCheckConstraint::LoadFormControls()
{
    try {
        SetBusy(true);
        repaint();
        // The table list comes first because the choice of table decides whether the combo is
        // locked below and where the focus goes at the end.
        LoadTableList();
        CCheckConstraint* constraint = clsCheckConstraint();
        // A constraint that already has a valid table keeps it: the combo is locked and the focus
        // goes to the condition. Without one the combo stays open and gets the focus.
        if (constraint != nullptr && constraint->HasValidParentTable())
            m_ui->cmbTable->setEnabled(false);
        LoadCheckConstraintProperties();
        SetBusy(false);
        if (m_ui->cmbTable->isEnabled())
            m_ui->cmbTable->setFocus(Qt::OtherFocusReason);
        else
            m_rtbSQL->hWnd()->setFocus(Qt::OtherFocusReason);
    } catch (...) {
        LogFailure(QStringLiteral("LoadFormControls"));
        SetBusy(false);
    }
}

// ---- table ----------------------------------------------------------------------------

void frmAddEditCheckConstraint::LoadTableList()
{
    try {
        CCheckConstraint* constraint = clsCheckConstraint();
        if (constraint == nullptr)
            return;
        // 0 stands for no valid parent table; the list is then left without a choice, so that the
        // user has to pick one.
        const int32_t selectID = constraint->HasValidParentTable() ? constraint->lngParentTableID() : 0;
        {
            // Filling a combo moves its current index. Unblocked, that would run cmbTable_Click,
            // which could store the first table in the list as the constraint's parent before the
            // user chose anything.
            const QSignalBlocker quiet(m_ui->cmbTable);
            CComboBoxObjectListTarget target(m_ui->cmbTable, true);
            m_dbsSourceDatabaseSchema->LoadComboboxWithTables(&target, selectID, 0, false);
            if (selectID == 0)
                m_ui->cmbTable->setCurrentIndex(-1);
        }
        // The signal was blocked above, so the handler is called by hand. The selected table is
        // already the parent, so this refreshes the name without marking a change.
        if (m_ui->cmbTable->currentIndex() >= 0)
            cmbTable_Click();
    } catch (...) {
        LogFailure(QStringLiteral("LoadTableList"));
    }
}

void frmAddEditCheckConstraint::cmbTable_Click()
{
    try {
        SetBusy(true);
        // Ends the busy state on the early returns below as well as at the normal end.
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        CCheckConstraint* constraint = clsCheckConstraint();
        if (constraint == nullptr || m_ui->cmbTable->currentIndex() < 0)
            return;
        const int32_t tableID = m_ui->cmbTable->currentData().toInt();
        // Choosing the table the constraint already has stores nothing and leaves the dialog
        // unchanged.
        if (tableID != constraint->lngParentTableID()) {
            if (constraint->SetParentTable(tableID)) {
                setDirty(true);
            } else {
                UserInterface().Beep();
                m_ui->cmbTable->setCurrentIndex(0);
                return;
            }
        }
        // A generated name depends on the table through the reference count, so it is shown again.
        // Custom name boxes are left as they are.
        if (!m_ui->chkUseCustomName->isChecked())
            LoadCheckConstraintName();
    } catch (...) {
        LogFailure(QStringLiteral("cmbTable_Click"));
        SetBusy(false);
    }
}

// ---- name -----------------------------------------------------------------------------

void frmAddEditCheckConstraint::LoadCheckConstraintProperties()
{
    try {
        LoadCheckConstraintName();
        CCheckConstraint* constraint = clsCheckConstraint();
        if (constraint == nullptr)
            return;
        m_rtbSQL->setMaxLength(64000);
        m_rtbSQL->setText(constraint->udtCheckConstraintProperties().strCheckConstraintSQL);
    } catch (...) {
        LogFailure(QStringLiteral("LoadCheckConstraintProperties"));
    }
}

void frmAddEditCheckConstraint::LoadCheckConstraintName()
{
    try {
        CCheckConstraint* constraint = clsCheckConstraint();
        if (constraint == nullptr)
            return;
        // Held until the method returns, so it covers the tick, the name boxes and the caption.
        const auto filling = m_names->Filling();
        {
            // The tick is set from the record here, so its signal must not be taken for a choice
            // by the user.
            const QSignalBlocker quiet(m_ui->chkUseCustomName);
            m_ui->chkUseCustomName->setChecked(constraint->udtCheckConstraintProperties().blnUseCustomName);
        }
        // The count is taken once for the parent table and copied into the function below, which
        // works out how long the root may be from the lengths of the prefix and suffix and this
        // count.
        const int32_t count = m_dbsSourceDatabaseSchema->GetCheckConstraintReferenceCount(constraint->lngParentTableID());
        m_names->Show(m_dbsSourceDatabaseSchema->clsNamingConvention(), kCheckConstraintKind,
                      [count](const QString& prefix, const QString& suffix) {
                          return CheckConstraintRootLimit(static_cast<int32_t>(prefix.size()),
                                                          static_cast<int32_t>(suffix.size()), count);
                      });
        UpdateCheckConstraintNameInCaption();
    } catch (...) {
        LogFailure(QStringLiteral("LoadCheckConstraintName"));
    }
}

// Builds the name from what the boxes show, not from the stored record. With a custom name the
// typed prefix and suffix go along with the root; otherwise the naming convention supplies its own
// item for this kind. Empty text means there was no constraint, no convention, or a failure.
QString frmAddEditCheckConstraint::GetNewCheckConstraintName()
{
    try {
        CCheckConstraint* constraint = clsCheckConstraint();
        const CNamingConvention* convention =
            m_dbsSourceDatabaseSchema ? m_dbsSourceDatabaseSchema->clsNamingConvention() : nullptr;
        if (constraint == nullptr || convention == nullptr)
            return QString();
        const Ui::frmAddEditCheckConstraint& ui = *m_ui;
        if (ui.chkUseCustomName->isChecked()) {
            udtNamingConventionItem item;
            item.strType = kCheckConstraintKind;
            item.strPrefix = ui.txtPrefix->text();
            item.strSuffix = ui.txtSuffix->text();
            return convention->CustomNamize(ui.txtCheckConstraintRootName->text(), item,
                                            constraint->lngReferenceCount());
        }
        return convention->Namize(kCheckConstraintKind, ui.txtCheckConstraintRootName->text(),
                                  constraint->lngReferenceCount());
    } catch (...) {
        LogFailure(QStringLiteral("GetNewCheckConstraintName"));
        return QString();
    }
}

void frmAddEditCheckConstraint::UpdateCheckConstraintNameInCaption()
{
    try {
        setWindowTitle(CheckConstraintCaption(m_blnAdd, GetNewCheckConstraintName()));
    } catch (...) {
        LogFailure(QStringLiteral("UpdateCheckConstraintNameInCaption"));
    }
}

void frmAddEditCheckConstraint::UpdateCheckConstraintRootName()
{
    m_names->Commit(CObjectNameBoxes::Part::Root);
}

// ---- condition ------------------------------------------------------------------------

void frmAddEditCheckConstraint::SetCheckConstraintSQL()
{
    // Runs while the condition is edited, after a column is inserted, and before OK and the syntax
    // check. An unchanged text returns early, so these extra calls don't mark the dialog changed.
    try {
        CCheckConstraint* constraint = clsCheckConstraint();
        if (constraint == nullptr)
            return;
        const QString text = ConditionToStore(m_rtbSQL->Text());
        udtCheckConstraintProperties record = constraint->udtCheckConstraintProperties();
        if (IsSameText(text, record.strCheckConstraintSQL, 0))
            return;
        // The record is a copy; the change reaches the constraint only when the whole record is
        // set back.
        record.strCheckConstraintSQL = text;
        constraint->setUdtCheckConstraintProperties(record);
        setDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("SetCheckConstraintSQL"));
    }
}

void frmAddEditCheckConstraint::rtbSQL_KeyDown(int& keyCode, int& shift)
{
    // Qt reports Shift+Tab as Key_Backtab, so both keys are tested. Without Ctrl they pass on to
    // the box untouched.
    if (keyCode != Qt::Key_Tab && keyCode != Qt::Key_Backtab)
        return;
    Ui::frmAddEditCheckConstraint& ui = *m_ui;
    if (shift == vbCtrlMask) {
        // A key code of 0 tells the box that the key was used. Ctrl+Tab moves forward to the
        // syntax button, Ctrl+Shift+Tab back towards the name boxes.
        keyCode = 0;
        SetObjectFocus(ui.btnValidateSyntax, ui.btnOK);
    } else if (shift == (vbCtrlMask | vbShiftMask)) {
        keyCode = 0;
        // The suffix box is the previous stop only while it can be reached by Tab; otherwise the
        // table combo is, which may be locked, so Cancel is handed over with it.
        if (ui.txtSuffix->focusPolicy() & Qt::TabFocus)
            SetObjectFocus(ui.txtSuffix);
        else
            SetObjectFocus(ui.cmbTable, ui.btnCancel);
    }
}

void frmAddEditCheckConstraint::rtbSQL_MouseUp(int& button, int& shift)
{
    // Ctrl with the right button opens the column menu. Setting button to 0 marks the click as
    // used.
    if (button == 2 && shift == vbCtrlMask) {
        ShowSelectedTableColumnList();
        button = 0;
    }
}

void frmAddEditCheckConstraint::ShowSelectedTableColumnList()
{
    try {
        if (m_ui->cmbTable->currentIndex() < 0 || m_dbsSourceDatabaseSchema == nullptr)
            return;
        const int32_t tableID = m_ui->cmbTable->currentData().toInt();
        // Table indexes start at 1; 0 or less means not found. The null table then makes
        // ShowTableColumnMenu answer empty text, which ends the method.
        const int32_t index = m_dbsSourceDatabaseSchema->GetTableIndexFromID(tableID);
        CTable* table = index > 0 ? m_dbsSourceDatabaseSchema->clsTable(index) : nullptr;
        const QString column = ShowTableColumnMenu(table);
        if (column.isEmpty())
            return;
        // A reserved word goes in bracketed, every other name bare.
        m_rtbSQL->setSelText(SQLIdentifier(column));
        SetCheckConstraintSQL();
    } catch (...) {
        LogFailure(QStringLiteral("ShowSelectedTableColumnList"));
    }
}

QString frmAddEditCheckConstraint::ShowTableColumnMenu(CTable* table)
{
    if (table == nullptr)
        return QString();
    try {
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("mnuTableColumns"));
        // Column positions start at 1, so a 0 read back from the menu can stand for nothing
        // chosen.
        for (int32_t position = 1; position <= table->lngColumnCount(); ++position) {
            if (const CColumn* column = table->clsColumn(position))
                menu.addAction(column->strColumnName())->setData(position);
        }
        if (menu.isEmpty())
            return QString();
        QPlainTextEdit* surface = m_rtbSQL->hWnd();
        // cursorRect is relative to the viewport, not to the whole box, so the viewport has to do
        // the mapping for the menu to open at the text cursor.
        const QPoint at = surface->viewport()->mapToGlobal(surface->cursorRect().topLeft());
        const QAction* chosen = menu.exec(at);
        const int32_t position = chosen != nullptr ? chosen->data().toInt() : 0;
        // The menu runs its own event loop, so the position is tested against the column count
        // again: position 5 in a table that now has 3 columns gives empty text.
        if (position <= 0 || position > table->lngColumnCount())
            return QString();
        const CColumn* column = table->clsColumn(position);
        return column != nullptr ? column->strColumnName() : QString();
    } catch (...) {
        LogFailure(QStringLiteral("ShowTableColumnMenu"));
        return QString();
    }
}

// ---- validation and the syntax check ---------------------------------------------------

bool frmAddEditCheckConstraint::ValidName(QString& problems)
{
    // A name made by the convention isn't typed by the user and passes without a check.
    if (!m_ui->chkUseCustomName->isChecked())
        return true;
    const QString name = GetNewCheckConstraintName();
    bool valid = CustomNameLines(m_ui->txtCheckConstraintRootName->text(), name,
                                 m_dbsSourceDatabaseSchema->IsDuplicateObjectName(name, m_lngObjectID),
                                 problems);
    udtNamingConventionItem item;
    item.strType = kCheckConstraintKind;
    item.strPrefix = m_ui->txtPrefix->text();
    item.strSuffix = m_ui->txtSuffix->text();
    // Adds its lines to those of CustomNameLines and can only turn valid to false, so the user
    // sees the problems of both checks together.
    if (const CNamingConvention* convention = m_dbsSourceDatabaseSchema->clsNamingConvention()) {
        if (!convention->ValidateDefaultObjectItem(item, problems))
            valid = false;
    }
    return valid;
}

bool frmAddEditCheckConstraint::ValidData()
{
    try {
        TrimAllFormTextBoxes(this);
        CCheckConstraint* constraint = clsCheckConstraint();
        if (constraint == nullptr)
            return false;
        QString problems;
        bool valid = TableLine(m_ui->cmbTable->currentIndex() >= 0 && constraint->HasValidParentTable(), problems);
        if (!ValidName(problems))
            valid = false;
        // Looked up again after the name check instead of trusting the earlier pointer.
        if ((constraint = clsCheckConstraint()) == nullptr)
            return false;
        // Tests the stored condition, not the box, and so relies on btnOK_Click having stored the
        // box first.
        if (!ConditionLine(constraint->udtCheckConstraintProperties().strCheckConstraintSQL, problems))
            valid = false;
        return PassOrShowCorrections(valid, problems);
    } catch (...) {
        LogFailure(QStringLiteral("ValidData"));
        return false;
    }
}

bool frmAddEditCheckConstraint::CanIValidateSyntax()
{
    try {
        CCheckConstraint* constraint = clsCheckConstraint();
        if (constraint == nullptr)
            return false;
        const QString problems =
            SyntaxCheckProblems(constraint->HasValidParentTable(), constraint->strCheckConstraintName(), m_rtbSQL->Text());
        return SyntaxCheckMayRun(problems);
    } catch (...) {
        LogFailure(QStringLiteral("CanIValidateSyntax"));
        return false;
    }
}

void frmAddEditCheckConstraint::ValidateSQLSyntax()
{
    try {
        // GenerateSQL below reads the constraint, so a condition still only in the box must be
        // stored before it, or the check would run on the old text.
        CloseAndStoreSQLBody(*this, m_rtbSQL, [this] { SetCheckConstraintSQL(); });
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        if (!CanIValidateSyntax())
            return;
        if (CCheckConstraint* constraint = clsCheckConstraint())
            m_dbsSourceDatabaseSchema->ValidateSyntax(constraint->GenerateSQL());
    } catch (...) {
        LogFailure(QStringLiteral("ValidateSQLSyntax"));
        SetBusy(false);
    }
}

// ---- ending and keys ---------------------------------------------------------------------

void frmAddEditCheckConstraint::btnOK_Click()
{
    try {
        // Stored before the base class takes over, because ValidData reads the condition from the
        // constraint.
        CloseAndStoreSQLBody(*this, m_rtbSQL, [this] { SetCheckConstraintSQL(); });
        CDialogForm::btnOK_Click();
    } catch (...) {
        LogFailure(QStringLiteral("btnOK_Click"));
    }
}

void frmAddEditCheckConstraint::btnCancel_Click()
{
    try {
        // Unlike OK, this closes the box's dialog without storing the condition.
        m_rtbSQL->CloseDialog();
        CDialogForm::btnCancel_Click();
    } catch (...) {
        LogFailure(QStringLiteral("btnCancel_Click"));
    }
}

bool frmAddEditCheckConstraint::Form_KeyDown(int key, int16_t shift)
{
    return RunSQLHostWindowKey(*this, key, shift, [this] { ValidateSQLSyntax(); });
}
