// The view editor's SQL tab: the generated or hand-written statement, the user SQL, the syntax check and the switch.
#include "CViewSQLTab.h"
#include "ui_CViewSQLTab.h"

#include "CDatabaseSchema.h"
#include "ctlSQLTextBox.h"
#include "modDialogControls.h"
#include "modInputCodes.h"
#include "modSQLEditorHost.h"
#include "modSQLUtilities.h"
#include "modUtilitiesForms.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace ve = vieweditor;

// Keeps two SQL boxes and the view's record in step, in one of two modes told apart by the
// chkEditSQL box. While it is off, the statement box shows what the view generates and the user
// SQL is written to the view as it changes. Once it is on, the user SQL is emptied and hidden, and
// the unlocked statement is written to the view when its editor loses the focus or a syntax check
// starts. The switch goes one way, since PrepareFormForManualEdit disables the box it ticks. Wire
// must run before the methods that load or write, because they reach the view through the frame.
CViewSQLTab::CViewSQLTab(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CViewSQLTab>())
{
    m_ui->setupUi(this);
    // The view's two SQL boxes (64,000 characters each, the boxes' own
    // limit): the generated statement locked until the SQL is hand-written.
    const SQLTextBoxSettings font{{QStringLiteral("FontSize"), 9.75}};
    // Both boxes are children of this widget, which deletes them, so the members are plain
    // pointers.
    m_rtbSQL = new ctlSQLTextBox(font, this);
    m_rtbSQL->setLocked(true);
    m_rtbUserSQL = new ctlSQLTextBox(font, this);
    m_rtbSQL->setObjectName(QStringLiteral("rtbSQL"));
    // Stretch 1 gives the statement the spare height, while the user SQL below gets 0 and keeps
    // its own. The second index, 4, counts the box inserted here, so the two inserts must stay in
    // this order.
    m_ui->laySQL->insertWidget(1, m_rtbSQL, 1);
    m_rtbUserSQL->setObjectName(QStringLiteral("rtbUserSQL"));
    m_ui->laySQL->insertWidget(4, m_rtbUserSQL, 0);
    SetValidateSyntaxIcon(m_ui->btnValidateSyntax);
    MakeHintLabel(m_ui->lblMaximize);
}

CViewSQLTab::~CViewSQLTab() = default;

udtViewSizingBar CViewSQLTab::SizingBar()
{
    return {this, m_rtbSQL, m_ui->picSQLSizingBar, m_rtbUserSQL,
            {m_ui->chkEditSQL, m_ui->lblUserSQL, m_ui->btnValidateSyntax}, QStringLiteral("picSQLDragLine")};
}

bool CViewSQLTab::ManualEdit() const
{
    return m_ui->chkEditSQL->isChecked();
}

void CViewSQLTab::Wire(IViewEditorFrame& frame, CFocusTracker& focus)
{
    m_frame = &frame;
    // The changes of the box in use are the dialog's too.
    m_frame->dialog->AddDirtySource([this] { return (ManualEdit() ? m_rtbSQL : m_rtbUserSQL)->blnDirty(); });
    // The boxes' editors (the boxes themselves take no focus) between the
    // switch and the syntax check in the tab chain.
    QWidget::setTabOrder(m_ui->chkEditSQL, m_rtbSQL->hWnd());
    // Each call places its second widget after its first, so the chain is built front to back; in
    // another order a later call could undo an earlier link.
    QWidget::setTabOrder(m_rtbSQL->hWnd(), m_rtbUserSQL->hWnd());
    QWidget::setTabOrder(m_rtbUserSQL->hWnd(), m_ui->btnValidateSyntax);
    // The connection is direct because the handler answers by changing the key in the sender's own
    // variable, which has to happen before the signal returns.
    connect(m_rtbSQL, &ctlSQLTextBox::KeyDown, this, [this](int& key, int& shift) { SQLBoxKeyDown(false, key, shift); },
            Qt::DirectConnection);
    // The user SQL reaches the view as it is typed, pasted or dropped; a key
    // released in it marks the dialog changed.
    WireSQLBodyBox(*m_frame->dialog, m_rtbUserSQL, [this](int& key, int& shift) { SQLBoxKeyDown(true, key, shift); },
                   [this] { SetViewUserSQL(); });
    connect(m_rtbUserSQL, &ctlSQLTextBox::KeyUp, this, [this](int&, int&) { m_frame->dialog->setDirty(true); },
            Qt::DirectConnection);
    connect(m_ui->chkEditSQL, &QCheckBox::toggled, this, [this] {
        // Ticks set while the dialog is still loading are no request by the user and must not
        // switch the view.
        if (!m_frame->dialog->blnControlsLoaded())
            return;
        // The switch, once made, unlocks the statement and stays on.
        m_frame->WithView("chkEditSQL_Click", [&](CView& view) {
            // Only turning the box on has an effect here.
            if (!m_ui->chkEditSQL->isChecked())
                return;
            bool deleteReferences = false;
            // A view that is hand-written already is not asked again. Otherwise the view may
            // refuse the switch, and the tick is then taken back so that the box agrees with the
            // view.
            const bool switched =
                view.udtViewProperties().blnManualEdit ||
                view.SetManualEditOn(m_frame->document()->blnSchemaDisplayApplicationWarnings(), deleteReferences);
            m_frame->dialog->repaint();
            if (switched)
                PrepareFormForManualEdit();
            else
                SetCheckedQuietly(m_ui->chkEditSQL, false);
        }, true);
        m_frame->dialog->repaint();
    });
    connect(m_ui->btnValidateSyntax, &QPushButton::clicked, this, [this] { ValidateSQLSyntax(); });
    // Typing in the hand-written statement refreshes only the check button; the text reaches the
    // view later, when the focus leaves or the check runs.
    connect(m_rtbSQL, &ctlSQLTextBox::KeyUp, this, [this](int&, int&) {
        if (m_ui->chkEditSQL->isChecked())
            ConfigureValidateSQLSyntaxFunctionality();
    }, Qt::DirectConnection);
    focus.OnLostFocus(m_rtbSQL->hWnd(), [this] {
        if (!m_frame->dialog->blnControlsLoaded() || !m_ui->chkEditSQL->isChecked())
            return;
        SetViewCreateSQL(true);
        ConfigureValidateSQLSyntaxFunctionality();
    });
}

void CViewSQLTab::LoadSQLTab()
{
    m_frame->WithView("LoadSQLTab", [&](CView& view) {
        // For a hand-written view this loads the statement itself and sets the tick, so the
        // LoadSQLText call that follows returns without touching the boxes.
        if (view.udtViewProperties().blnManualEdit)
            PrepareFormForManualEdit();
        LoadSQLText();
    });
}

void CViewSQLTab::LoadSQLText()
{
    m_frame->WithView("LoadSQLText", [&](CView& view) {
        // Without this return, a change elsewhere that reloads the text would replace the
        // hand-written statement with a generated one.
        if (m_ui->chkEditSQL->isChecked())
            return;
        m_rtbSQL->setText(view.GenerateSQL(false));
        m_rtbUserSQL->setText(view.udtViewProperties().strUserSQL);
        ConfigureValidateSQLSyntaxFunctionality();
    });
}

void CViewSQLTab::SetViewUserSQL()
{
    m_frame->WithView("SetViewUserSQL", [&](CView& view) {
        // PrepareFormForManualEdit empties the user SQL box after setting the tick, and this
        // return keeps that emptying from being written to the view.
        if (m_ui->chkEditSQL->isChecked())
            return;
        udtViewProperties record = view.udtViewProperties();
        const QString text = m_rtbUserSQL->Text();
        // Equal text is neither written nor counted as a change, so the call made ahead of each
        // syntax check does not by itself mark the dialog changed.
        if (record.strUserSQL != text) {
            record.strUserSQL = text;
            view.setUdtViewProperties(record);
            m_frame->dialog->setBlnDirty(true);
        }
        ConfigureValidateSQLSyntaxFunctionality();
    });
}

void CViewSQLTab::ConfigureValidateSQLSyntaxFunctionality()
{
    m_ui->btnValidateSyntax->setEnabled(
        ve::ValidateSyntaxEnabled(m_ui->chkEditSQL->isChecked(), m_rtbSQL->Text(), m_rtbUserSQL->Text()));
}

CView* CViewSQLTab::CanIValidateSyntax()
{
    return m_frame->dialog->TrappedValue("CanIValidateSyntax", nullptr, [&]() -> CView* {
        CView* view = m_frame->view();
        if (view == nullptr)
            return nullptr;
        // The facts mix what the boxes hold now with what the view holds. In either mode both
        // texts are passed and the rule picks what applies.
        ve::SyntaxFacts facts;
        facts.manualEdit = m_ui->chkEditSQL->isChecked();
        facts.sqlText = m_rtbSQL->Text();
        facts.viewName = view->strViewName();
        facts.fromObjectCount = view->lngFromObjectCount();
        facts.columnCount = view->lngColumnCount();
        facts.userSQL = m_rtbUserSQL->Text();
        // A null result makes ValidateSQLSyntax skip the check without a further message.
        return SyntaxCheckMayRun(ve::SyntaxCheckProblems(facts)) ? view : nullptr;
    });
}

void CViewSQLTab::ValidateSQLSyntax()
{
    // This comes before the button is tested, because writing the user SQL also works out the
    // button's state again from the current text.
    if (m_frame->dialog->blnControlsLoaded() && !m_ui->chkEditSQL->isChecked())
        SetViewUserSQL();
    // The method can be called without the button, so the button's state is respected here as
    // well.
    if (m_ui->btnValidateSyntax->isEnabled()) {
        m_rtbSQL->CloseDialog();
        m_frame->dialog->Trapped("ValidateSQLSyntax", true, [&] {
            // The check reads the statement from the view and not from the box. Text typed since
            // the editor last lost the focus would be missed if it were not written first.
            if (m_ui->chkEditSQL->isChecked())
                SetViewCreateSQL();
            if (CView* view = CanIValidateSyntax())
                m_frame->document()->ValidateSyntax(view->GenerateSQL(true));
        });
    }
    ConfigureValidateSQLSyntaxFunctionality();
}

void CViewSQLTab::PrepareFormForManualEdit()
{
    // The tick comes first, since the other methods read it to tell the mode; emptying the user
    // SQL below would otherwise count as an edit.
    SetCheckedQuietly(m_ui->chkEditSQL, true);
    m_ui->chkEditSQL->setEnabled(false);
    m_rtbUserSQL->setText(QString());
    m_rtbUserSQL->setLocked(true);
    m_rtbUserSQL->hide();
    m_ui->lblUserSQL->hide();
    m_ui->picSQLSizingBar->hide();
    // The statement is put in place before the box is unlocked. Without a view the box keeps the
    // text it has.
    if (CView* view = m_frame->view())
        m_rtbSQL->setText(view->GenerateSQL(true));
    m_rtbSQL->setLocked(false);
    ConfigureValidateSQLSyntaxFunctionality();
    m_frame->setAsideForManualEdit();
}

void CViewSQLTab::SetViewCreateSQL(bool withBusy)
{
    m_frame->WithView("SetViewCreateSQL", [&](CView& view) {
        udtViewProperties record = view.udtViewProperties();
        // The view's own flag decides here, not the tick, so generated SQL is never stored as
        // hand-written.
        if (!record.blnManualEdit)
            return;
        const QString text = m_rtbSQL->Text();
        // Leaving the box without an edit stops here, before the name is read and the dialog
        // marked changed.
        if (text == record.strViewSQL)
            return;
        QString owner;
        // The name is taken from the typed text before the view sees it, so that it can be
        // compared with what the view made of it.
        const QString name = ExtractNameFromCreateSQL(text, 0, owner);
        record.strViewSQL = text;
        view.setUdtViewProperties(record);
        // A name the view took otherwise (repaired) is shown in the statement.
        record = view.udtViewProperties();
        // The box is corrected only if the statement names something and neither the view's name
        // nor its root name equals it. If the text says A and the view took B for both, the box
        // gets the view's statement and B is searched for in it.
        if (!name.isEmpty() && name != view.strViewName() && record.strRootName != name) {
            m_rtbSQL->ChangeText(record.strViewSQL);
            m_rtbSQL->Find(record.strRootName, 0, 0, 0);
        }
        m_frame->updateRootName();
        m_frame->dialog->setBlnDirty(true);
    }, withBusy);
}

// Ctrl+Tab leaves a box forwards for the syntax check (or OK), Ctrl+Shift+Tab
// backwards: from the user SQL to the statement, from the statement to the
// switch (or the tabs).
void CViewSQLTab::SQLBoxKeyDown(bool userSQL, int& keyCode, int& shift)
{
    if (shift == vbCtrlMask && keyCode == Qt::Key_Tab) {
        // The locked statement leaves the key as it came, because this route to the check is meant
        // for a box being edited.
        if (!userSQL && !m_ui->chkEditSQL->isChecked())
            return;
        // The key is zeroed through the reference, so the sender does not get the Tab back after
        // the focus has moved.
        keyCode = 0;
        if (!SetObjectFocus(m_ui->btnValidateSyntax))
            m_frame->focusFrame(true);
    } else if (shift == (vbCtrlMask | vbShiftMask) && (keyCode == Qt::Key_Tab || keyCode == Qt::Key_Backtab)) {
        // Qt reports Shift+Tab as Key_Backtab, which is why this branch accepts both codes.
        keyCode = 0;
        // From the statement the switch is tried first. It is disabled once the SQL is
        // hand-written, and the frame then takes the focus backwards.
        if (userSQL)
            m_rtbSQL->hWnd()->setFocus(Qt::OtherFocusReason);
        else if (!(m_ui->chkEditSQL->focusPolicy() & Qt::TabFocus) || !SetObjectFocus(m_ui->chkEditSQL))
            m_frame->focusFrame(false);
    }
}
