/*
 * Carries text between the two SQL boxes and the view's property record, and switches the editor
 * from generated to hand-written SQL. The edit check box decides which box is written back: the
 * user SQL while it is clear, the whole statement once it is ticked. Each write copies the record,
 * changes one field and sets the record again only if the text differs. The switch runs one way,
 * because preparing the tabs disables the check box. The check box must be ticked before the tabs
 * are prepared, since the write-backs and the syntax button read it.
 */
#include "CViewEditorSQLTab.h"
#include "ui_frmAddEditView.h"

#include "CDatabaseSchema.h"
#include "CTreeView.h"
#include "CView.h"
#include "CViewEditorColumns.h"
#include "CViewEditorFromObjects.h"
#include "IViewEditorFrame.h"
#include "ctlSQLTextBox.h"
#include "modDialogControls.h"
#include "modSQLEditorHost.h"
#include "modSQLUtilities.h"
#include "modUtilitiesForms.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>

namespace ve = vieweditor;

namespace {

constexpr int32_t kViewSQLMaxLength = 64000;

// The view's two SQL boxes: the generated statement locked, the user SQL
// editable.
SQLTextBoxSettings ViewSQLBoxSettings(bool locked)
{
    SQLTextBoxSettings settings{{QStringLiteral("FontSize"), 9.75}};
    if (locked)
        settings.push_back({QStringLiteral("Locked"), true});
    return settings;
}

// The widget hands out its font read-only, so a copy is altered and set back.
void SetItalic(QWidget* widget, bool italic)
{
    QFont font = widget->font();
    font.setItalic(italic);
    widget->setFont(font);
}

} // namespace

CViewEditorSQLTab::CViewEditorSQLTab(IViewEditorFrame& frame, CViewEditorColumns& columns, CViewEditorFromObjects& from)
    : m_frame(frame), m_ui(frame.Controls()),
      m_rtbSQL(new ctlSQLTextBox(ViewSQLBoxSettings(true), m_ui.fraEditView_1)),
      m_rtbUserSQL(new ctlSQLTextBox(ViewSQLBoxSettings(false), m_ui.fraEditView_1)), m_columns(columns), m_from(from)
{
    m_rtbSQL->setObjectName(QStringLiteral("rtbSQL"));
    // The generated statement takes the spare height through its stretch of 1, while the user SQL
    // has 0. Position 4 below already counts the box inserted here, so the order of the two
    // inserts matters.
    m_ui.laySQL->insertWidget(1, m_rtbSQL, 1);
    m_rtbUserSQL->setObjectName(QStringLiteral("rtbUserSQL"));
    m_ui.laySQL->insertWidget(4, m_rtbUserSQL, 0);
    QWidget::setTabOrder(m_ui.chkEditSQL, m_rtbSQL);
    QWidget::setTabOrder(m_rtbSQL, m_rtbUserSQL);
    QWidget::setTabOrder(m_rtbUserSQL, m_ui.btnValidateSyntax);
    SetValidateSyntaxIcon(m_ui.btnValidateSyntax);
}

void CViewEditorSQLTab::Wire(CFocusTracker& focus)
{
    connect(m_ui.chkEditSQL, &QCheckBox::toggled, this, [this] { chkEditSQL_Click(); });
    connect(m_ui.btnValidateSyntax, &QPushButton::clicked, this, [this] { ValidateSQLSyntax(); });
    connect(m_rtbSQL, &ctlSQLTextBox::KeyUp, this,
            [this](int&, int&) {
                // Hand-written text only updates the button while it is typed. It reaches the view
                // when the box loses focus or a syntax check starts.
                if (m_ui.chkEditSQL->isChecked())
                    ConfigureValidateSQLSyntaxFunctionality();
            },
            Qt::DirectConnection);
    connect(m_rtbUserSQL, &ctlSQLTextBox::KeyUp, this,
            [this](int&, int&) {
                if (m_frame.ControlsLoaded()) {
                    SetViewUserSQL();
                    m_frame.MarkDirty();
                }
            },
            Qt::DirectConnection);
    // Edits made with the mouse or the context menu reach the view at once.
    connect(m_rtbUserSQL, &ctlSQLTextBox::Change, this,
            [this] {
                if (m_frame.ControlsLoaded())
                    SetViewUserSQL();
            },
            Qt::DirectConnection);
    focus.OnLostFocus(m_rtbSQL->hWnd(), [this] {
        if (!m_frame.ControlsLoaded() || !m_ui.chkEditSQL->isChecked())
            return;
        m_frame.Busy(true);
        SetViewCreateSQL();
        m_frame.Busy(false);
        ConfigureValidateSQLSyntaxFunctionality();
    });
}

// Chooses the starting tab from the view's record, not from the check box, which
// PrepareFormForManualEdit ticks later.
void CViewEditorSQLTab::LoadSQLTab()
{
    try {
        CView* view = m_frame.clsView();
        if (view == nullptr)
            return;
        if (view->udtViewProperties().blnManualEdit) {
            // Tab 1 is made current first, because the preparation below disables tab 0.
            m_ui.tabViewMode->setCurrentIndex(1);
            m_frame.tabViewMode_Click(0);
            PrepareFormForManualEdit();
        } else {
            m_ui.tabViewMode->setCurrentIndex(0);
            m_rtbSQL->setLocked(true);
            LoadSQLText();
        }
    } catch (...) {
        m_frame.LogFailure(QStringLiteral("LoadSQLTab"));
    }
}

void CViewEditorSQLTab::LoadSQLText()
{
    try {
        CView* view = m_frame.clsView();
        // With manual edit on, the box holds the user's own statement, which generated text would
        // overwrite.
        if (view == nullptr || m_ui.chkEditSQL->isChecked())
            return;
        m_rtbSQL->setMaxLength(kViewSQLMaxLength);
        m_rtbSQL->setText(view->GenerateSQL(false));
        m_rtbUserSQL->setText(view->udtViewProperties().strUserSQL);
        ConfigureValidateSQLSyntaxFunctionality();
    } catch (...) {
        m_frame.LogFailure(QStringLiteral("LoadSQLText"));
    }
}

// Does nothing in manual edit. PrepareSQLTabForManualEdit empties the user SQL box, and without
// this guard that empty text could replace the stored user SQL.
void CViewEditorSQLTab::SetViewUserSQL()
{
    try {
        CView* view = m_frame.clsView();
        if (view == nullptr || m_ui.chkEditSQL->isChecked())
            return;
        udtViewProperties record = view->udtViewProperties();
        const QString text = m_rtbUserSQL->Text();
        if (record.strUserSQL != text) {
            record.strUserSQL = text;
            view->setUdtViewProperties(record);
            m_frame.MarkDirty();
        }
        ConfigureValidateSQLSyntaxFunctionality();
    } catch (...) {
        m_frame.LogFailure(QStringLiteral("SetViewUserSQL"));
    }
}

// Judges the texts now in the boxes, not the record, so it has to run again after either box
// changes.
void CViewEditorSQLTab::ConfigureValidateSQLSyntaxFunctionality()
{
    m_ui.btnValidateSyntax->setEnabled(
        ve::ValidateSyntaxEnabled(m_ui.chkEditSQL->isChecked(), m_rtbSQL->Text(), m_rtbUserSQL->Text()));
}

// Mixes two sources: the SQL texts come from the boxes, the name and the counts from the view. A
// hand-written statement must therefore be stored with SetViewCreateSQL first, or the name may be
// out of date. No view, or a failure, means no check.
bool CViewEditorSQLTab::CanIValidateSyntax()
{
    try {
        CView* view = m_frame.clsView();
        if (view == nullptr)
            return false;
        ve::SyntaxFacts facts;
        facts.manualEdit = m_ui.chkEditSQL->isChecked();
        facts.sqlText = m_rtbSQL->Text();
        facts.viewName = view->strViewName();
        facts.fromObjectCount = view->lngFromObjectCount();
        facts.columnCount = view->lngColumnCount();
        facts.userSQL = m_rtbUserSQL->Text();
        const QString problems = ve::SyntaxCheckProblems(facts);
        return SyntaxCheckMayRun(problems);
    } catch (...) {
        m_frame.LogFailure(QStringLiteral("CanIValidateSyntax"));
        return false;
    }
}

void CViewEditorSQLTab::ValidateSQLSyntax()
{
    try {
        // Storing the user SQL also refreshes the button, whose enabled state is the gate just
        // below. That gate holds for callers other than the button too.
        if (m_frame.ControlsLoaded() && !m_ui.chkEditSQL->isChecked())
            SetViewUserSQL();
        if (m_ui.btnValidateSyntax->isEnabled()) {
            m_rtbSQL->CloseDialog();
            m_frame.Busy(true);
            // Busy is ended on each way out of this block, an exception included.
            const auto idle = qScopeGuard([this] { m_frame.Busy(false); });
            // The statement checked below is generated from the view, so the typed text has to be
            // in it by then.
            if (m_ui.chkEditSQL->isChecked())
                SetViewCreateSQL();
            if (CanIValidateSyntax()) {
                if (CView* view = m_frame.clsView())
                    m_frame.Document()->ValidateSyntax(view->GenerateSQL(true));
            }
        }
    } catch (...) {
        m_frame.LogFailure(QStringLiteral("ValidateSQLSyntax"));
    }
    ConfigureValidateSQLSyntaxFunctionality();
}

void CViewEditorSQLTab::chkEditSQL_Click()
{
    if (!m_frame.ControlsLoaded() || m_frame.NameBoxesUpdating())
        return;
    m_frame.Busy(true);
    try {
        if (m_ui.chkEditSQL->isChecked())
            EnableManualEdit();
        CView* view = m_frame.clsView();
        // The record decides, not the tick: if the switch was refused and the record is still not
        // manual, the box stays locked.
        if (view != nullptr && view->udtViewProperties().blnManualEdit)
            m_rtbSQL->setLocked(false);
    } catch (...) {
        m_frame.LogFailure(QStringLiteral("chkEditSQL_Click"));
    }
    m_frame.Busy(false);
    m_frame.Dialog().repaint();
}

// Asks the view to switch unless it is manual already, which counts as switched. A refusal takes
// the tick away again.
void CViewEditorSQLTab::EnableManualEdit()
{
    CView* view = m_frame.clsView();
    if (view == nullptr)
        return;
    bool switched = true;
    if (!view->udtViewProperties().blnManualEdit) {
        bool deleteReferences = false;
        switched = view->SetManualEditOn(m_frame.Document()->blnSchemaDisplayApplicationWarnings(), deleteReferences);
    }
    m_frame.Dialog().repaint();
    if (switched) {
        PrepareFormForManualEdit();
    } else {
        // Blocked so that clearing the tick does not run chkEditSQL_Click a second time.
        const QSignalBlocker quiet(m_ui.chkEditSQL);
        m_ui.chkEditSQL->setChecked(false);
    }
}

// Serves both a view loaded as manual and one just switched. The tick is set silently, as its
// handler would call back into this method through EnableManualEdit.
void CViewEditorSQLTab::PrepareFormForManualEdit()
{
    {
        const QSignalBlocker quiet(m_ui.chkEditSQL);
        m_ui.chkEditSQL->setChecked(true);
    }
    PrepareGeneralTabForManualEdit();
    PrepareSQLTabForManualEdit();
    PrepareAdvancedTabForManualEdit();
    m_frame.UpdateCaption();
    m_frame.MarkDirty();
}

void CViewEditorSQLTab::PrepareGeneralTabForManualEdit()
{
    {
        const QSignalBlocker quietPrefix(m_ui.txtPrefix);
        const QSignalBlocker quietSuffix(m_ui.txtSuffix);
        m_ui.txtPrefix->clear();
        m_ui.txtSuffix->clear();
    }
    m_ui.txtViewRootName->setEnabled(false);
    SetItalic(m_ui.txtViewRootName, true);
    {
        const QSignalBlocker quiet(m_ui.chkUseCustomName);
        m_ui.chkUseCustomName->setChecked(false);
    }
    m_ui.chkUseCustomName->setEnabled(false);
    // Each tree is left with a single note in place of its nodes. Signals are blocked so that the
    // clearing is not taken for the user's own changes.
    for (CTreeView* tree : {m_ui.tvwColumns, m_ui.tvwFromObjects}) {
        const QSignalBlocker quiet(tree);
        tree->clear();
        tree->SetCheckBoxes(false);
        SetItalic(tree, true);
        tree->AddNode(nullptr, QString(), ve::SetInSQL);
        tree->setEnabled(false);
    }
    {
        const QSignalBlocker quiet(m_ui.lstColumns);
        m_ui.lstColumns->clear();
        SetItalic(m_ui.lstColumns, true);
        m_ui.lstColumns->addItem(ve::SetInSQL);
        m_ui.lstColumns->setEnabled(false);
    }
    // The from-object part keeps its last built tree beside the control, which now holds only the
    // note, so that copy has to go as well.
    m_columns.SetAsideForManualEdit();
    m_from.SetAsideForManualEdit();
}

void CViewEditorSQLTab::PrepareSQLTabForManualEdit()
{
    m_ui.chkEditSQL->setEnabled(false);
    m_rtbUserSQL->setMaxLength(kViewSQLMaxLength);
    m_rtbUserSQL->setText(QString());
    m_rtbUserSQL->setLocked(true);
    m_rtbUserSQL->hide();
    m_ui.lblUserSQL->hide();
    m_ui.picSQLSizingBar->hide();
    m_rtbSQL->setMaxLength(kViewSQLMaxLength);
    // The hand-written text starts from what the view generates, and the box is unlocked only once
    // it is filled.
    if (CView* view = m_frame.clsView())
        m_rtbSQL->setText(view->GenerateSQL(true));
    m_rtbSQL->setLocked(false);
    m_ui.tabViewMode->setTabEnabled(0, false);
    // Comes last, as it reads the final texts of both boxes.
    ConfigureValidateSQLSyntaxFunctionality();
}

void CViewEditorSQLTab::PrepareAdvancedTabForManualEdit()
{
    m_ui.optJoinLocation_1->setEnabled(false);
    m_ui.optJoinLocation_2->setEnabled(false);
    m_ui.lblJoinIn->setEnabled(false);
    SetItalic(m_ui.txtOwner, true);
    m_ui.txtOwner->setEnabled(false);
    m_ui.lblOwner->setEnabled(false);
    m_ui.txtOwner->setText(ve::SetInSQL);
}

// Stores the hand-written statement and lets the name in it take effect. Unchanged text returns
// early, so leaving the box without an edit does not mark the view dirty.
void CViewEditorSQLTab::SetViewCreateSQL()
{
    try {
        CView* view = m_frame.clsView();
        if (view == nullptr)
            return;
        udtViewProperties record = view->udtViewProperties();
        if (!record.blnManualEdit)
            return;
        const QString text = m_rtbSQL->Text();
        if (text == record.strViewSQL)
            return;
        QString owner;
        const QString name = ExtractNameFromCreateSQL(text, 0, owner);
        record.strViewSQL = text;
        view->setUdtViewProperties(record);
        // The view is fetched afresh after the write, and the name steps are skipped if there is
        // none.
        if ((view = m_frame.clsView()) == nullptr)
            return;
        if (name != view->strViewName())
            SyncronizeCreateSQLName(name);
        m_frame.UpdateRootName();
        m_frame.MarkDirty();
    } catch (...) {
        m_frame.LogFailure(QStringLiteral("SetViewCreateSQL"));
    }
}

// Puts the stored statement back in the box and searches it from the start for the stored root
// name. If the statement names Sales while the record's root name is Orders, the search is for
// Orders. An empty name, or one equal to the root name, leaves the box alone.
void CViewEditorSQLTab::SyncronizeCreateSQLName(const QString& viewName)
{
    if (!m_ui.chkEditSQL->isChecked() || viewName.isEmpty())
        return;
    CView* view = m_frame.clsView();
    if (view == nullptr)
        return;
    const udtViewProperties record = view->udtViewProperties();
    if (record.strRootName == viewName)
        return;
    m_rtbSQL->ChangeText(record.strViewSQL);
    m_rtbSQL->Find(record.strRootName, 0, 0, 0);
}
