// The Add / Edit View dialog: the SQL tab (the generated statement, the
// user SQL, the syntax check) and the switch to hand-written SQL, which
// sets every tab aside.
#include "frmAddEditView.h"
#include "ui_frmAddEditView.h"

#include "CDatabaseSchema.h"
#include "CTreeView.h"
#include "CView.h"
#include "ctlSQLTextBox.h"
#include "modDialogControls.h"
#include "modSQLEditorHost.h"
#include "modSQLUtilities.h"
#include "modUtilitiesForms.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>

namespace ve = vieweditor;

namespace {

// Both SQL boxes are held to this length. It is set before the text goes in, so the limit already
// applies to the text being loaded.
constexpr int32_t kViewSQLMaxLength = 64000;

// Works on a copy of the widget's font, so nothing changes on screen until the copy is handed back
// with setFont.
void SetItalic(QWidget* widget, bool italic)
{
    QFont font = widget->font();
    font.setItalic(italic);
    widget->setFont(font);
}

} // namespace

void frmAddEditView::WireSQLTab()
{
    connect(chkEditSQL, &QCheckBox::toggled, this, [this] { chkEditSQL_Click(); });
    connect(btnValidateSyntax, &QPushButton::clicked, this, [this] { ValidateSQLSyntax(); });
    // A key in the statement box only refreshes the syntax button. The text itself is parsed and
    // stored later, when the box loses focus or a syntax check starts.
    connect(rtbSQL, &ctlSQLTextBox::KeyUp, this,
            [this](int&, int&) {
                if (chkEditSQL->isChecked())
                    ConfigureValidateSQLSyntaxFunctionality();
            },
            Qt::DirectConnection);
    connect(rtbUserSQL, &ctlSQLTextBox::KeyUp, this,
            [this](int&, int&) {
                // Until the controls are loaded, text arriving in the box comes from the view, so
                // it must not be written back or mark the form dirty.
                if (blnControlsLoaded()) {
                    SetViewUserSQL();
                    setBlnDirty(true);
                }
            },
            Qt::DirectConnection);
    // Edits made with the mouse or the context menu reach the view at once.
    connect(rtbUserSQL, &ctlSQLTextBox::Change, this,
            [this] {
                if (blnControlsLoaded())
                    SetViewUserSQL();
            },
            Qt::DirectConnection);
    // Leaving the box is the moment hand-written SQL goes into the view, so the name is taken from
    // the statement once and not from half-typed text at each key.
    m_focus->OnLostFocus(rtbSQL->hWnd(), [this] {
        if (!blnControlsLoaded() || !chkEditSQL->isChecked())
            return;
        Busy(true);
        SetViewCreateSQL();
        Busy(false);
        ConfigureValidateSQLSyntaxFunctionality();
    });
}

// Chooses the mode from the view's own record, not from the check box. A manual view goes straight
// to the prepared manual form; any other gets a locked box with the generated statement.
void frmAddEditView::LoadSQLTab()
{
    try {
        CView* view = clsView();
        if (view == nullptr)
            return;
        if (view->udtViewProperties().blnManualEdit) {
            // The SQL page is made current first because PrepareSQLTabForManualEdit disables page
            // 0.
            tabViewMode->setCurrentIndex(1);
            tabViewMode_Click(0);
            PrepareFormForManualEdit();
        } else {
            tabViewMode->setCurrentIndex(0);
            rtbSQL->setLocked(true);
            LoadSQLText();
        }
    } catch (...) {
        LogFailure(QStringLiteral("LoadSQLTab"));
    }
}

// Regenerates the statement from the view, and is called after column changes as well as on load.
// It does nothing once chkEditSQL is ticked, as it would otherwise replace what the user typed.
void frmAddEditView::LoadSQLText()
{
    try {
        CView* view = clsView();
        if (view == nullptr || chkEditSQL->isChecked())
            return;
        rtbSQL->setMaxLength(kViewSQLMaxLength);
        rtbSQL->setText(view->GenerateSQL(false));
        rtbUserSQL->setText(view->udtViewProperties().strUserSQL);
        ConfigureValidateSQLSyntaxFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("LoadSQLText"));
    }
}

// Takes a copy of the record, changes one field and writes it back only when the text differs.
// Text that LoadSQLText has just put in the box therefore equals the record and does not mark the
// form dirty.
void frmAddEditView::SetViewUserSQL()
{
    try {
        CView* view = clsView();
        if (view == nullptr || chkEditSQL->isChecked())
            return;
        udtViewProperties record = view->udtViewProperties();
        const QString text = rtbUserSQL->Text();
        if (record.strUserSQL != text) {
            record.strUserSQL = text;
            view->setUdtViewProperties(record);
            setBlnDirty(true);
        }
        ConfigureValidateSQLSyntaxFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("SetViewUserSQL"));
    }
}

void frmAddEditView::ConfigureValidateSQLSyntaxFunctionality()
{
    btnValidateSyntax->setEnabled(ve::ValidateSyntaxEnabled(chkEditSQL->isChecked(), rtbSQL->Text(), rtbUserSQL->Text()));
}

// Collects the facts from the boxes and the view, has them turned into a problem text, and lets
// SyntaxCheckMayRun decide on that text. A missing view or an exception counts as a refusal.
bool frmAddEditView::CanIValidateSyntax()
{
    try {
        CView* view = clsView();
        if (view == nullptr)
            return false;
        ve::SyntaxFacts facts;
        facts.manualEdit = chkEditSQL->isChecked();
        facts.sqlText = rtbSQL->Text();
        facts.viewName = view->strViewName();
        facts.fromObjectCount = view->lngFromObjectCount();
        facts.columnCount = view->lngColumnCount();
        facts.userSQL = rtbUserSQL->Text();
        const QString problems = ve::SyntaxCheckProblems(facts);
        return SyntaxCheckMayRun(problems);
    } catch (...) {
        LogFailure(QStringLiteral("CanIValidateSyntax"));
        return false;
    }
}

void frmAddEditView::ValidateSQLSyntax()
{
    try {
        // The user SQL goes into the record first, because the statement checked below is
        // generated from the view and not read from the boxes.
        if (blnControlsLoaded() && !chkEditSQL->isChecked())
            SetViewUserSQL();
        if (btnValidateSyntax->isEnabled()) {
            rtbSQL->CloseDialog();
            Busy(true);
            // The catch is outside this block, so the guard is what ends the busy state when the
            // check throws.
            const auto idle = qScopeGuard([this] { Busy(false); });
            // In manual mode the typed statement is stored here too, so the check does not depend
            // on the box having lost focus.
            if (chkEditSQL->isChecked())
                SetViewCreateSQL();
            if (CanIValidateSyntax()) {
                if (CView* view = clsView())
                    m_dbsSourceDatabaseSchema->ValidateSyntax(view->GenerateSQL(true));
            }
        }
    } catch (...) {
        LogFailure(QStringLiteral("ValidateSQLSyntax"));
    }
    ConfigureValidateSQLSyntaxFunctionality();
}

void frmAddEditView::chkEditSQL_Click()
{
    if (!blnControlsLoaded() || m_blnUpdating)
        return;
    Busy(true);
    try {
        if (chkEditSQL->isChecked())
            EnableManualEdit();
        // The view's flag decides, not the check box: EnableManualEdit may have been refused, and
        // then the box has to stay locked.
        CView* view = clsView();
        if (view != nullptr && view->udtViewProperties().blnManualEdit)
            rtbSQL->setLocked(false);
    } catch (...) {
        LogFailure(QStringLiteral("chkEditSQL_Click"));
    }
    Busy(false);
    repaint();
}

// Asks the view to switch unless it is already manual, in which case only the form is prepared. A
// refusal takes the tick back and leaves the tabs as they were.
void frmAddEditView::EnableManualEdit()
{
    CView* view = clsView();
    if (view == nullptr)
        return;
    bool switched = true;
    if (!view->udtViewProperties().blnManualEdit) {
        bool deleteReferences = false;
        switched = view->SetManualEditOn(m_dbsSourceDatabaseSchema->blnSchemaDisplayApplicationWarnings(), deleteReferences);
    }
    repaint();
    if (switched) {
        PrepareFormForManualEdit();
    } else {
        // Without the blocker, taking the tick back would fire toggled and run chkEditSQL_Click
        // again from inside itself.
        const QSignalBlocker quiet(chkEditSQL);
        chkEditSQL->setChecked(false);
    }
}

void frmAddEditView::PrepareFormForManualEdit()
{
    {
        // The tick comes before the tabs are prepared because the button logic and the load and
        // store methods read it to know that manual mode is on. It is silent so that the click
        // handler does not start a second switch.
        const QSignalBlocker quiet(chkEditSQL);
        chkEditSQL->setChecked(true);
    }
    PrepareGeneralTabForManualEdit();
    PrepareSQLTabForManualEdit();
    PrepareAdvancedTabForManualEdit();
    UpdateCaption();
    setBlnDirty(true);
}

void frmAddEditView::PrepareGeneralTabForManualEdit()
{
    {
        const QSignalBlocker quietPrefix(txtPrefix);
        const QSignalBlocker quietSuffix(txtSuffix);
        txtPrefix->clear();
        txtSuffix->clear();
    }
    txtViewRootName->setEnabled(false);
    SetItalic(txtViewRootName, true);
    {
        const QSignalBlocker quiet(chkUseCustomName);
        chkUseCustomName->setChecked(false);
    }
    chkUseCustomName->setEnabled(false);
    // Each tree is reduced to one placeholder row. Signals are blocked so that clearing and
    // refilling are not taken for user changes.
    for (CTreeView* tree : {tvwColumns, tvwFromObjects}) {
        const QSignalBlocker quiet(tree);
        tree->clear();
        tree->SetCheckBoxes(false);
        SetItalic(tree, true);
        tree->AddNode(nullptr, QString(), ve::SetInSQL);
        tree->setEnabled(false);
    }
    // The models are emptied along with the trees, so no key lookup can return a node whose row is
    // gone.
    m_columnTree = ve::ColumnTree();
    m_fromTree = ve::FromObjectTree();
    {
        const QSignalBlocker quiet(lstColumns);
        lstColumns->clear();
        SetItalic(lstColumns, true);
        lstColumns->addItem(ve::SetInSQL);
        lstColumns->setEnabled(false);
    }
    ConfigureColumnFunctionality();
    btnAddColumn->setEnabled(false);
    optShowColumns0->setEnabled(false);
    optShowColumns1->setEnabled(false);
    m_ui->lblShowColumns->setEnabled(false);
    btnAddFrom->setEnabled(false);
    btnEditFrom->setEnabled(false);
    btnDeleteFrom->setEnabled(false);
}

void frmAddEditView::PrepareSQLTabForManualEdit()
{
    // The box is disabled once ticked, so manual mode cannot be left from this form.
    chkEditSQL->setEnabled(false);
    rtbUserSQL->setMaxLength(kViewSQLMaxLength);
    // Clearing the box does not clear the record's user SQL: SetViewUserSQL returns early while
    // chkEditSQL is ticked.
    rtbUserSQL->setText(QString());
    rtbUserSQL->setLocked(true);
    rtbUserSQL->hide();
    m_ui->lblUserSQL->hide();
    picSQLSizingBar->hide();
    rtbSQL->setMaxLength(kViewSQLMaxLength);
    if (CView* view = clsView())
        rtbSQL->setText(view->GenerateSQL(true));
    rtbSQL->setLocked(false);
    tabViewMode->setTabEnabled(0, false);
    ConfigureValidateSQLSyntaxFunctionality();
}

void frmAddEditView::PrepareAdvancedTabForManualEdit()
{
    optJoinLocation1->setEnabled(false);
    optJoinLocation2->setEnabled(false);
    m_ui->lblJoinIn->setEnabled(false);
    SetItalic(txtOwner, true);
    txtOwner->setEnabled(false);
    m_ui->lblOwner->setEnabled(false);
    txtOwner->setText(ve::SetInSQL);
}

// Stores the typed statement, then brings the names into line with it. It stops early for a view
// that is not manual or a text equal to the stored one, so losing focus without an edit does not
// mark the form dirty.
void frmAddEditView::SetViewCreateSQL()
{
    try {
        CView* view = clsView();
        if (view == nullptr)
            return;
        udtViewProperties record = view->udtViewProperties();
        if (!record.blnManualEdit)
            return;
        const QString text = rtbSQL->Text();
        if (text == record.strViewSQL)
            return;
        QString owner;
        const QString name = ExtractNameFromCreateSQL(text, 0, owner);
        record.strViewSQL = text;
        view->setUdtViewProperties(record);
        // The view is fetched again after the write, and the name comparison uses this fresh
        // pointer.
        if ((view = clsView()) == nullptr)
            return;
        if (name != view->strViewName())
            SyncronizeCreateSQLName(name);
        UpdateRootName();
        setBlnDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("SetViewCreateSQL"));
    }
}

// Runs after the new text is stored, so the record already holds the statement put back in the
// box. An empty name, or one equal to the root name, leaves the box alone.
void frmAddEditView::SyncronizeCreateSQLName(const QString& viewName)
{
    if (!chkEditSQL->isChecked() || viewName.isEmpty())
        return;
    CView* view = clsView();
    if (view == nullptr)
        return;
    const udtViewProperties record = view->udtViewProperties();
    if (record.strRootName == viewName)
        return;
    rtbSQL->ChangeText(record.strViewSQL);
    rtbSQL->Find(record.strRootName, 0, 0, 0);
}
