// The view column editor: inputs, the first activation, the source tree,
// the two switches, the select box's keys and completion list, the derived
// name, OK with its checks, Cancel and the syntax check.
#include "frmAddEditViewColumn.h"
#include "ui_frmAddEditViewColumn.h"

#include "CDatabaseSchema.h"
#include "CKeyPreview.h"
#include "CTreeView.h"
#include "CView.h"
#include "CViewColumn.h"
#include "IUserInterface.h"
#include "ctlSQLTextBox.h"
#include "modDialogControls.h"
#include "modIconRegistry.h"
#include "modInputCodes.h"
#include "modSQLEditorHost.h"
#include "modTreeViewUtilities.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modViewColumnEditorRules.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStyle>

namespace vce = viewcolumneditor;

namespace {

// Both loading paths set this limit on the select box; when a column is edited, it is in force
// before the stored text goes in.
constexpr int32_t kViewColumnSelectMaxLength = 64000;
constexpr int kViewColumnNameLength = 50;

// The select box's stored settings in this dialog.
SQLTextBoxSettings ViewColumnSelectBoxSettings()
{
    // The box starts locked and without its status bar, which matches the plain-column state that
    // the constructor sets up; EnableComputedColumn(true) reverses both.
    return {{QStringLiteral("Locked"), true}, {QStringLiteral("ShowStatus"), false},
            {QStringLiteral("FontSize"), 9.75}};
}

} // namespace

// Builds the dialog in its plain-column state, with the select box and the alias box locked. The
// select box is created in code, so it must exist before WireControls connects to it and before
// ApplySelectMode sets its mode.
frmAddEditViewColumn::frmAddEditViewColumn(QWidget* parent)
    : CLiveEditorForm(QStringLiteral("frmAddEditViewColumn"), QStringLiteral("View"),
                      &CDatabaseSchema::IsValidViewID, parent),
      m_ui(std::make_unique<Ui::frmAddEditViewColumn>())
{
    m_ui->setupUi(this);
    SetFrame(Frame::FixedLayout);
    m_rtbSelect = new ctlSQLTextBox(ViewColumnSelectBoxSettings(), m_ui->fraSelect);
    // Edits in the select box count as changes through this source, beside the form's own flag
    // that SetOwnDirty writes.
    AddDirtySource([this] { return m_rtbSelect->blnDirty(); });
    m_rtbSelect->setObjectName(QStringLiteral("rtbSelect"));
    m_rtbSelect->setMinimumSize(397, 117);
    m_ui->laySelect->insertWidget(1, m_rtbSelect);
    // The Designer form does not know this box, so its place in the tab order is set here, on the
    // inner text edit that takes the focus.
    setTabOrder(m_rtbSelect->hWnd(), m_ui->chkUseComputedColumn);
    MakeHintLabel(m_ui->lblDoubleClick);
    QIcon validate = IconRegistryIcon(QStringLiteral("ValidateSyntax"));
    // Without a registered icon, the button falls back to one of the style's own.
    if (validate.isNull())
        validate = style()->standardIcon(QStyle::SP_DialogApplyButton);
    m_ui->btnValidateSyntax->setIcon(validate);
    WireControls();
    Clear();
    ApplySelectMode(false);
    SetNameBoxesLocked({m_ui->txtAs}, true);
}

frmAddEditViewColumn::~frmAddEditViewColumn()
{
    // The dialog may end while it is still busy, so the busy cursor is taken back here.
    SetBusyCursor(this, false);
}

// Puts the dialog's state back to the start: no column, controls not loaded, and 2 (Cancel) as the
// answer until something else sets it.
void frmAddEditViewColumn::Clear()
{
    ClearLiveEditorValues();
    // The own flag starts as changed; Form_Activate lowers it once the controls are filled.
    CDialogForm::setBlnDirty(true);
    m_lngColumnIndex = 0;
    setControlsLoaded(false);
    SetResult(2);
    m_strLastPlacedReference.clear();
}

// The toggled and textChanged signals also fire when the program sets a control. The handlers
// therefore test blnControlsLoaded, and the loading code blocks the signals of the check boxes it
// ticks.
void frmAddEditViewColumn::WireControls()
{
    Ui::frmAddEditViewColumn& ui = *m_ui;
    WireOKCancel(ui.btnOK, ui.btnCancel);
    SetOKAnswersChanged(true);
    SetDialogKeys(true);
    CTypingLimit::Apply(ui.txtAs, kViewColumnNameLength);
    InstallKeyFilter(ui.txtAs, true, true, true);
    m_focus = new CFocusTracker(this);
    m_focus->SelectAllOnFocus(ui.txtAs);
    connect(ui.txtAs, &QLineEdit::textChanged, this, [this] { txtAs_Change(); });
    connect(ui.chkUseCustomName, &QCheckBox::toggled, this, [this] { chkUseCustomName_Click(); });
    connect(ui.chkUseComputedColumn, &QCheckBox::toggled, this, [this] { chkUseComputedColumn_Click(); });
    connect(ui.btnValidateSyntax, &QPushButton::clicked, this, [this] { ValidateSQLSyntax(); });
    connect(ui.tvwFrom, &QTreeWidget::itemDoubleClicked, this, [this] { tvwFrom_DblClick(); });
    ui.tvwFrom->installEventFilter(this);

    // The key handlers write to their reference arguments, and a key set to 0 is how they tell the
    // box to drop it. They must run inside the emit, so the connection is direct.
    connect(m_rtbSelect, &ctlSQLTextBox::KeyDown, this, [this](int& key, int& shift) { rtbSelect_KeyDown(key, shift); },
            Qt::DirectConnection);
    connect(m_rtbSelect, &ctlSQLTextBox::KeyPress, this, [this](int& keyAscii) { rtbSelect_KeyPress(keyAscii); },
            Qt::DirectConnection);
    connect(m_rtbSelect, &ctlSQLTextBox::KeyUp, this, [this](int& key, int&) { rtbSelect_KeyUp(key); },
            Qt::DirectConnection);

    m_keys = new CKeyPreview(
        this, [this](QKeyEvent* event) { return Form_KeyDown(event->key(), event->modifiers()); },
        [](const QKeyEvent* event) {
            // The modifiers must equal Ctrl exactly, so Ctrl+Shift+S is not claimed. This test has
            // to agree with the one in Form_KeyDown, which does the work.
            return event->key() == Qt::Key_S && ShiftState(event->modifiers()) == vbCtrlMask;
        });
}

// Enter on the source tree picks the current node just as a double click does. The key is consumed
// there so that it does not travel on to the dialog; with no current node it passes through.
bool frmAddEditViewColumn::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->tvwFrom && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && m_ui->tvwFrom->currentItem() != nullptr) {
            tvwFrom_DblClick();
            return true;
        }
    }
    return CDialogForm::eventFilter(watched, event);
}

// Writes the form's own flag alone; the select box keeps its separate one.
void frmAddEditViewColumn::SetOwnDirty(bool value)
{
    CDialogForm::setBlnDirty(value);
}

// ---- the protocol ----------------------------------------------------------------

void frmAddEditViewColumn::SetFormValues(bool add, CDatabaseSchema* document, int32_t viewID, int32_t position)
{
    // When the base refuses the values, the column index is left as it was.
    if (!SetLiveEditorValues(add, document, viewID))
        return;
    try {
        int32_t viewPosition = 0;
        document->IsValidViewID(viewID, viewPosition);
        // Column positions count from 1, so for a view with 3 columns 1 to 3 pass, while 0 and 4
        // are refused. Add has no column yet and skips the test.
        if (!add && (position < 1 || position > document->clsView(viewPosition)->lngColumnCount())) {
            RefuseLiveEditorValues(QStringLiteral("Invalid column Index: ") + QString::number(position));
            return;
        }
        // In Add the index is 0, which matches no column because positions start at 1.
        m_lngColumnIndex = add ? 0 : position;
    } catch (...) {
        // A failure part way takes back the mark that the values are set, since the column index
        // may not belong to them.
        m_blnFormValuesSet = false;
        LogFailure(QStringLiteral("SetFormValues"));
    }
}

void frmAddEditViewColumn::ShowModal()
{
    ShowWhenValuesSet();
}

// Looks the view up by its ID at each call instead of keeping a pointer or a position. It answers
// null, without logging or closing anything, when there is no document or the ID is not found; the
// callers that can simply skip their work use it directly.
const CView* frmAddEditViewColumn::FindView() const
{
    if (m_dbsSourceDatabaseSchema == nullptr)
        return nullptr;
    const int32_t position = m_dbsSourceDatabaseSchema->GetViewIndexFromID(m_lngObjectID);
    return position > 0 ? m_dbsSourceDatabaseSchema->clsView(position) : nullptr;
}

// The strict form of FindView: a missing view is logged, the answer becomes Cancel and the dialog
// hides. Callers still have to test for null, because the function returns after hiding the form.
CView* frmAddEditViewColumn::clsView()
{
    try {
        CView* view = const_cast<CView*>(FindView());
        if (view == nullptr)
            RaiseObjectNotSet();
        return view;
    } catch (...) {
        LogFailure(QStringLiteral("clsView::Get"));
        SetResult(2);
        HideForm();
        return nullptr;
    }
}

// Reads the controls as they stand, without checking them. When the view is gone, the error is
// caught and logged here, and record and subColumns keep what the caller passed in.
void frmAddEditViewColumn::GetFormValues(udtViewColumnProperties& record, std::vector<udtSubColumn>& subColumns) const
{
    try {
        const CView* view = FindView();
        if (view == nullptr)
            RaiseObjectNotSet();
        vce::FormValues(*view, m_rtbSelect->Text(), m_ui->txtAs->text(), m_ui->chkUseCustomName->isChecked(),
                   m_ui->chkUseComputedColumn->isChecked(), record, subColumns);
    } catch (...) {
        LogFailure(QStringLiteral("GetFormValues"));
    }
}

// ---- the first activation ------------------------------------------------------------

void frmAddEditViewColumn::Form_Activate()
{
    try {
        if (ActivationStops())
            return;
        repaint();
        // Cancel is set before the loading, so a load that fails does not leave an OK answer
        // behind.
        SetResult(2);
        SetBusy(true);
        // The guard ends the busy state if a step below throws; the explicit call further down
        // ends it before the focus is given.
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        LoadColumnProperties();
        LoadFromObjects();
        // Until this point the change handlers return early. The flag goes up only after both
        // loads, so filling the controls is not taken for the user's editing.
        setControlsLoaded(true);
        SetOwnDirty(false);
        SetBusy(false);
        // An unlocked select box means a computed column, where typing comes first; otherwise the
        // column is picked from the tree.
        if (!m_rtbSelect->Locked())
            m_rtbSelect->hWnd()->setFocus(Qt::OtherFocusReason);
        else
            m_ui->tvwFrom->setFocus(Qt::OtherFocusReason);
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
    }
}

// A new column starts as a computed one. For an existing column the alias is loaded first; if the
// column turns out to be computed, EnableComputedColumn ticks the custom name but leaves that
// alias text in place.
void frmAddEditViewColumn::LoadColumnProperties()
{
    try {
        if (m_blnAdd) {
            {
                // The tick is set silently because EnableComputedColumn is called directly below.
                const QSignalBlocker quiet(m_ui->chkUseComputedColumn);
                m_ui->chkUseComputedColumn->setChecked(true);
            }
            m_rtbSelect->setMaxLength(kViewColumnSelectMaxLength);
            EnableComputedColumn(true);
        } else {
            LoadColumnAliasText();
            LoadColumnSelectText();
        }
        UpdateCaption();
    } catch (...) {
        LogFailure(QStringLiteral("LoadColumnProperties"));
    }
}

void frmAddEditViewColumn::LoadColumnAliasText()
{
    try {
        CView* view = clsView();
        const CViewColumn* column = view != nullptr ? view->clsColumn(m_lngColumnIndex) : nullptr;
        // If the view was missing, clsView has already set Cancel and hidden the form, so there is
        // nothing left to load.
        if (column == nullptr)
            return;
        if (column->udtColumnProperties().blnUseCustomName) {
            {
                const QSignalBlocker quiet(m_ui->chkUseCustomName);
                m_ui->chkUseCustomName->setChecked(true);
            }
            EnableCustomName(true);
        }
        // This fires txtAs_Change, which ignores it because the controls are not loaded yet.
        m_ui->txtAs->setText(TrimBlanks(column->strColumnName()));
    } catch (...) {
        LogFailure(QStringLiteral("LoadColumnAliasText"));
    }
}

void frmAddEditViewColumn::LoadColumnSelectText()
{
    try {
        m_rtbSelect->setMaxLength(kViewColumnSelectMaxLength);
        CView* view = clsView();
        const CViewColumn* column = view != nullptr ? view->clsColumn(m_lngColumnIndex) : nullptr;
        if (column == nullptr)
            return;
        // The box is unlocked and the custom name ticked for a computed column, whatever the
        // record says about its custom name.
        if (column->IsComputed()) {
            {
                const QSignalBlocker quiet(m_ui->chkUseComputedColumn);
                m_ui->chkUseComputedColumn->setChecked(true);
            }
            EnableComputedColumn(true);
        }
        m_rtbSelect->setText(column->strComputedValue());
    } catch (...) {
        LogFailure(QStringLiteral("LoadColumnSelectText"));
    }
}

// Fills the tree with one top node per source and its columns below. The key of a column node
// combines the source's key and the column name, and tvwFrom_DblClick takes it apart again to
// build the reference.
void frmAddEditViewColumn::LoadFromObjects()
{
    CTreeView* tree = m_ui->tvwFrom;
    try {
        tree->clear();
        BeginUpdate(tree);
        if (const CView* view = clsView()) {
            for (const vce::udtSourceNode& source : vce::SourceTreeNodes(*m_dbsSourceDatabaseSchema, *view)) {
                QTreeWidgetItem* parent = tree->AddNode(nullptr, source.strKey, source.strText);
                for (const QString& column : source.columnNames)
                    tree->AddNode(parent, vce::ColumnNodeKey(source.strKey, column), column);
            }
        }
    } catch (...) {
        LogFailure(QStringLiteral("LoadFromObjects"));
    }
    // This stands after the try block so that the tree leaves its update state even when filling
    // it failed.
    EndUpdate(tree, false);
    tree->repaint();
    // An empty tree has no first node and is left without a selection.
    if (QTreeWidgetItem* first = GetFirstNode(tree)) {
        tree->setCurrentItem(first);
        first->setSelected(true);
        first->setExpanded(true);
    }
}

// ---- the two switches --------------------------------------------------------------------

void frmAddEditViewColumn::EnableCustomName(bool enabled)
{
    try {
        SetNameBoxesLocked({m_ui->txtAs}, !enabled);
        if (!enabled)
            UpdateColumnName();
    } catch (...) {
        LogFailure(QStringLiteral("EnableCustomName"));
    }
}

// Sets everything that depends on the kind of column in one place, for the constructor and for
// EnableComputedColumn.
void frmAddEditViewColumn::ApplySelectMode(bool computed)
{
    m_rtbSelect->setLocked(!computed);
    // Click focus keeps the locked box out of the Tab order but still lets the mouse reach it.
    m_rtbSelect->hWnd()->setFocusPolicy(computed ? Qt::StrongFocus : Qt::ClickFocus);
    // While an expression is being written the selection stays visible without the focus, which
    // shows what a pick from the tree will replace.
    m_rtbSelect->setHideSelection(!computed);
    // A computed column needs a name of its own, so the tick set by EnableComputedColumn cannot be
    // removed while the column is computed.
    m_ui->chkUseCustomName->setEnabled(!computed);
}

void frmAddEditViewColumn::EnableComputedColumn(bool enabled)
{
    try {
        if (enabled) {
            // During loading the focus is left alone; Form_Activate gives it at the end.
            if (blnControlsLoaded())
                m_rtbSelect->hWnd()->setFocus(Qt::OtherFocusReason);
            {
                // Without the blocker, chkUseCustomName_Click would repeat the work of the direct
                // call below once the controls are loaded.
                const QSignalBlocker quiet(m_ui->chkUseCustomName);
                m_ui->chkUseCustomName->setChecked(true);
            }
            EnableCustomName(true);
            m_rtbSelect->setShowStatus(true);
        } else {
            // Leaving computed mode drops the expression and puts back the last reference picked
            // from the tree or the completion list, or an empty text if none was picked. The
            // custom name stays ticked, so the alias is kept until the user unticks it.
            m_rtbSelect->setText(m_strLastPlacedReference);
            m_rtbSelect->setShowStatus(false);
        }
        ApplySelectMode(enabled);
    } catch (...) {
        LogFailure(QStringLiteral("EnableComputedColumn"));
    }
}

void frmAddEditViewColumn::chkUseCustomName_Click()
{
    if (!blnControlsLoaded())
        return;
    try {
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        EnableCustomName(m_ui->chkUseCustomName->isChecked());
        UpdateCaption();
        SetOwnDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("chkUseCustomName_Click"));
    }
}

void frmAddEditViewColumn::chkUseComputedColumn_Click()
{
    try {
        // The box's own dialog is closed first, before the text it works on can be replaced.
        m_rtbSelect->CloseDialog();
        if (!blnControlsLoaded())
            return;
        EnableComputedColumn(m_ui->chkUseComputedColumn->isChecked());
        SetOwnDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("chkUseComputedColumn_Click"));
    }
}

// ---- picking from the tree -------------------------------------------------------------

void frmAddEditViewColumn::tvwFrom_DblClick()
{
    try {
        // The current node is used rather than the one clicked, which lets the Enter key in
        // eventFilter share this method. A source node has no column key and adds nothing.
        const QTreeWidgetItem* node = m_ui->tvwFrom->currentItem();
        QString alias;
        QString column;
        if (node != nullptr && vce::IsColumnNodeKey(CTreeView::Key(node), alias, column))
            AddColumn(alias, column);
    } catch (...) {
        LogFailure(QStringLiteral("tvwFrom_DblClick"));
    }
}

// Joins the two parts to a reference, so o and Total give o.Total. In a computed column it goes in
// at the caret or over the selection, turning Sum() with the caret between the brackets into
// Sum(o.Total); in a plain column it replaces the whole text. A blank part adds nothing.
void frmAddEditViewColumn::AddColumn(const QString& alias, const QString& columnName)
{
    try {
        const QString trimmedAlias = TrimBlanks(alias);
        const QString trimmedColumn = TrimBlanks(columnName);
        if (!trimmedAlias.isEmpty() && !trimmedColumn.isEmpty()) {
            const QString reference = trimmedAlias + QLatin1Char('.') + trimmedColumn;
            if (m_ui->chkUseComputedColumn->isChecked())
                m_rtbSelect->setSelText(reference);
            else
                m_rtbSelect->setText(reference);
            SetOwnDirty(true);
            // Kept for EnableComputedColumn, which restores it when computed mode is switched off.
            m_strLastPlacedReference = reference;
        }
    } catch (...) {
        LogFailure(QStringLiteral("AddColumn"));
    }
    UpdateColumnName();
}

// ---- the name and the caption ----------------------------------------------------------------

void frmAddEditViewColumn::UpdateColumnName()
{
    try {
        // A custom name belongs to the user and is not overwritten; only the caption is refreshed
        // then.
        if (!m_ui->chkUseCustomName->isChecked()) {
            if (const CView* view = FindView()) {
                const QString name = vce::DerivedColumnName(*view, m_rtbSelect->Text(), m_lngColumnIndex);
                // An equal name is not set again, which also spares the caret in the alias box. A
                // differing one fires txtAs_Change, so after loading it marks the dialog as
                // changed.
                if (name != m_ui->txtAs->text())
                    m_ui->txtAs->setText(name);
            }
        }
        UpdateCaption();
    } catch (...) {
        LogFailure(QStringLiteral("UpdateColumnName"));
    }
}

void frmAddEditViewColumn::UpdateCaption()
{
    setWindowTitle(vce::ViewColumnCaption(m_blnAdd, m_ui->txtAs->text()));
}

void frmAddEditViewColumn::txtAs_Change()
{
    // Texts set while loading are not changes made by the user.
    if (!blnControlsLoaded())
        return;
    SetOwnDirty(true);
    UpdateCaption();
}

// ---- the select box -------------------------------------------------------------------------------

void frmAddEditViewColumn::rtbSelect_KeyDown(int& keyCode, int& shift)
{
    // Qt reports Shift+Tab as Backtab, so both codes are accepted. Ctrl+Tab leaves the box for the
    // syntax button and Ctrl+Shift+Tab for Cancel; a plain Tab stays with the box.
    if (keyCode != Qt::Key_Tab && keyCode != Qt::Key_Backtab)
        return;
    if (shift == vbCtrlMask) {
        keyCode = 0;
        SetObjectFocus(m_ui->btnValidateSyntax);
    } else if (shift == (vbCtrlMask | vbShiftMask)) {
        keyCode = 0;
        SetObjectFocus(m_ui->btnCancel);
    }
}

void frmAddEditViewColumn::rtbSelect_KeyPress(int& keyAscii)
{
    try {
        if (m_rtbSelect->Locked() || keyAscii != '.')
            return;
        // The box's own period is suppressed and one is inserted below by hand, so that it is
        // already in the text when the list opens and the chosen name lands after it.
        keyAscii = 0;
        // The text is read before the period goes in, so the last word is the alias itself: a
        // period typed after o looks up o.
        const QString before = vce::TextBeforeCaret(m_rtbSelect->Text(), m_rtbSelect->SelStart());
        m_rtbSelect->setSelText(QStringLiteral("."));
        const QString word = vce::GetLastWord(before);
        if (!word.isEmpty())
            ShowIntellisense(word);
    } catch (...) {
        LogFailure(QStringLiteral("rtbSelect_KeyPress"));
    }
}

void frmAddEditViewColumn::rtbSelect_KeyUp(int keyCode)
{
    // Keys that just move the caret leave the text as it was, so they neither derive a name nor
    // mark a change. The release is used because by then the box holds the new text.
    if (vce::IsNavigationKeyRelease(keyCode))
        return;
    UpdateColumnName();
    UpdateCaption();
    SetOwnDirty(true);
}

// Offers the names that fit the word before the period and inserts the chosen one. The word and
// the period are already in the box, so just the name is added, while the remembered reference
// holds the whole, such as o.Total.
void frmAddEditViewColumn::ShowIntellisense(const QString& word)
{
    try {
        if (const CView* view = FindView()) {
            const QString chosen = ShowCompletionMenu(vce::CompletionNames(*m_dbsSourceDatabaseSchema, *view, word));
            if (!chosen.isEmpty()) {
                m_rtbSelect->setSelText(chosen);
                m_strLastPlacedReference = word + QLatin1Char('.') + chosen;
            }
        }
    } catch (...) {
        LogFailure(QStringLiteral("ShowIntellisense"));
    }
    // The period alone has changed the text, so the name is derived again even when nothing was
    // chosen.
    UpdateColumnName();
}

// Blocks until the user picks a name or dismisses the menu, and answers an empty string when there
// is no pick.
QString frmAddEditViewColumn::ShowCompletionMenu(const QStringList& names)
{
    if (names.isEmpty())
        return QString();
    try {
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("mnuIntellisense"));
        // A long list scrolls rather than spreading into columns.
        menu.setStyleSheet(QStringLiteral("QMenu { menu-scrollable: 1; }"));
        for (qsizetype i = 0; i < names.size(); ++i) {
            QAction* action = menu.addAction(names.at(i));
            // Entries are numbered from 1 so that 0 can mean no choice: the third name carries 3
            // and is read back as names.at(2).
            action->setData(static_cast<int>(i + 1));
        }
        QPlainTextEdit* surface = m_rtbSelect->hWnd();
        // The cursor rectangle is in viewport coordinates, so the viewport does the mapping; the
        // menu opens just below the caret.
        const QPoint at = surface->viewport()->mapToGlobal(surface->cursorRect().bottomLeft());
        const QAction* chosen = menu.exec(at);
        const int position = chosen != nullptr ? chosen->data().toInt() : 0;
        if (position < 1 || position > names.size())
            return QString();
        return names.at(position - 1);
    } catch (...) {
        LogFailure(QStringLiteral("ShowCompletionMenu"));
        return QString();
    }
}

// ---- OK, Cancel and the syntax check ------------------------------------------------------------

bool frmAddEditViewColumn::ValidData()
{
    try {
        TrimAllFormTextBoxes(this);
        CView* view = clsView();
        if (view == nullptr)
            return false;
        QString problems;
        QString warnings;
        bool valid = vce::ValidColumn(*view, m_rtbSelect->Text(), m_ui->chkUseComputedColumn->isChecked(), problems,
                                 warnings);
        // The name check receives this copy by reference and may alter it; a changed name is shown
        // in the box even when the check fails.
        QString name = m_ui->txtAs->text();
        if (!vce::ValidColumnName(*view, name, m_ui->chkUseCustomName->isChecked(), m_lngColumnIndex, problems))
            valid = false;
        if (name != m_ui->txtAs->text())
            m_ui->txtAs->setText(name);
        if (!valid) {
            ShowCorrections(problems);
            return false;
        }
        // Warnings are asked about only when there are no problems and the document has
        // application warnings switched on. Answering No returns to the dialog.
        if (!warnings.isEmpty() && m_dbsSourceDatabaseSchema->blnSchemaDisplayApplicationWarnings()) {
            const int answer = MsgBox(vce::WarningBoxText(warnings), vbYesNo | vbInformation | vbDefaultButton1,
                                      windowTitle() + QStringLiteral(" Warning"));
            repaint();
            return answer == vbYes;
        }
        return true;
    } catch (...) {
        LogFailure(QStringLiteral("ValidData"));
        return false;
    }
}

void frmAddEditViewColumn::btnOK_Click()
{
    try {
        m_rtbSelect->CloseDialog();
        CDialogForm::btnOK_Click();
    } catch (...) {
        LogFailure(QStringLiteral("btnOK_Click"));
    }
}

void frmAddEditViewColumn::btnCancel_Click()
{
    try {
        m_rtbSelect->CloseDialog();
        // If the user decides against cancelling, the dialog stays open with its contents.
        if (!ConfirmCancel())
            return;
        SetResult(2);
        HideForm();
    } catch (...) {
        LogFailure(QStringLiteral("btnCancel_Click"));
    }
}

bool frmAddEditViewColumn::CanIValidateSyntax()
{
    try {
        const QString problems = vce::SyntaxCheckProblems(m_ui->chkUseComputedColumn->isChecked(), m_rtbSelect->Text());
        return SyntaxCheckMayRun(problems);
    } catch (...) {
        LogFailure(QStringLiteral("CanIValidateSyntax"));
        return false;
    }
}

void frmAddEditViewColumn::ValidateSQLSyntax()
{
    try {
        m_rtbSelect->CloseDialog();
        SetBusy(true);
        // The guard also ends the busy state on the early return below, when the check may not run
        // or there is no document.
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        if (!CanIValidateSyntax() || m_dbsSourceDatabaseSchema == nullptr)
            return;
        // The box holds just the column's expression, so it is made into a statement first:
        // o.Total is checked as Select o.Total.
        m_dbsSourceDatabaseSchema->ValidateSyntax(QStringLiteral("Select ") + m_rtbSelect->Text());
    } catch (...) {
        LogFailure(QStringLiteral("ValidateSQLSyntax"));
    }
}

// Handles Ctrl+S for the whole form, wherever the focus is; other keys are answered with false and
// go on to the focused control.
bool frmAddEditViewColumn::Form_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_S && ShiftState(modifiers) == vbCtrlMask) {
        ValidateSQLSyntax();
        return true;
    }
    return false;
}
