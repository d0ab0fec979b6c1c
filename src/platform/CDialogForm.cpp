// The dialog protocol shared by every dialog.

#include "CDialogForm.h"

#include "modUtilities.h"

#include "IUserInterface.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace {

// "an Index", "an Object", but "a Unique Constraint".
bool TakesArticleAn(const QString& kind)
{
    // The empty check comes first because at(0) needs at least one character. An empty kind
    // therefore counts as taking "a".
    return !kind.isEmpty() && QStringLiteral("AEIOaeio").contains(kind.at(0));
}

// Takes the first QMainWindow among the top-level widgets. That list holds hidden windows too, so
// the result may not be on screen, and ShowDialogModal checks visibility before centring on it.
// Null when there is no main window.
QWidget* ProgramMainWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (qobject_cast<QMainWindow*>(window) != nullptr)
            return window;
    }
    return nullptr;
}

} // namespace

CDialogForm::CDialogForm(const QString& formName, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_formName(formName)
{
    setObjectName(formName);
    setModal(true);
}

CDialogForm::~CDialogForm() = default;

// Replaces the constructor's flags as a whole. Call it before the dialog is shown, because
// setWindowFlags hides a visible window. Frame::FixedLayout also needs the layout to be installed
// already, since layout() is used there without a null check.
void CDialogForm::SetFrame(Frame frame)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (frame == Frame::Fixed)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    else if (frame == Frame::Resizable)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    if (frame == Frame::FixedLayout)
        layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void CDialogForm::SetBusy(bool busy)
{
    // With nesting on, only the outermost pair reaches the cursor. True, True, False, False takes
    // the depth 0, 1, 2, 1, 0: the first True sees 0 and goes on, the second sees 1 and returns,
    // the first False leaves 1 and returns, the last leaves 0 and goes on. A False at depth 0
    // returns without going negative. With nesting off, the depth is neither read nor changed
    // here.
    if (m_busyNests && (busy ? m_busyDepth++ > 0 : m_busyDepth == 0 || --m_busyDepth > 0))
        return;
    SetBusyCursor(this, busy);
}

void CDialogForm::EndBusy()
{
    // With nesting on, whatever the depth was, setting it to 1 makes the next False the last one,
    // so SetBusy gives the cursor back at once instead of counting down.
    m_busyDepth = 1;
    SetBusy(false);
}

void CDialogForm::Trapped(const char* procedure, bool withBusy, const std::function<void()>& step)
{
    if (withBusy)
        SetBusy(true);
    try {
        step();
    } catch (...) {
        LogFailure(QString::fromLatin1(procedure));
    }
    // Placed after the catch, so a step that throws still gives the busy state back. The failure
    // ends here and the caller is not told of it.
    if (withBusy)
        SetBusy(false);
}

void CDialogForm::LogFailure(const QString& procedure) const
{
    ReportFailure(m_formName + QStringLiteral("::") + procedure);
}

// ---- showing and hiding ---------------------------------------------------------

QWidget* CDialogForm::DialogOwner(bool mainWindowOnly)
{
    if (!mainWindowOnly) {
        QWidget* modal = QApplication::activeModalWidget();
        // A message box is passed over because it closes as soon as it is answered, and a dialog
        // parented to it would go with it. A modal widget that is no QDialog is passed over too.
        if (modal != nullptr && qobject_cast<QDialog*>(modal) != nullptr && qobject_cast<QMessageBox*>(modal) == nullptr)
            return modal;
    }
    return ProgramMainWindow();
}

// Finds an owner if the dialog has none, settles the size, places the window and then blocks in
// exec until HideForm or another hide ends the loop. The steps are ordered: the frame's size must
// be final before the centre is turned into a corner. The answers are read from the dialog
// afterwards, through GetResult, not from exec.
void CDialogForm::ShowDialogModal()
{
    try {
        QWidget* owner = parentWidget();
        if (owner == nullptr) {
            owner = DialogOwner(m_ownedByMainWindow);
            // This dialog can itself be the active modal one, and a widget cannot be its own
            // parent.
            if (owner == this)
                owner = nullptr;
            // The flags are passed again because setParent without them would clear the window
            // flags and turn the dialog into a child widget inside its owner. From here on the
            // owner also deletes the dialog when it is destroyed itself.
            if (owner != nullptr)
                setParent(owner, windowFlags());
        }
        DropMaximiseWhenFixed();
        // Centred on the owner, else on the screen.
        adjustSize();
        const QRect frame = frameGeometry();
        QPoint centre;
        if (owner != nullptr && owner->isVisible())
            centre = owner->window()->frameGeometry().center();
        else if (const QScreen* screen = QApplication::primaryScreen())
            centre = screen->availableGeometry().center();
        if (!centre.isNull()) {
            QPoint topLeft = centre - QPoint(frame.width() / 2, frame.height() / 2);
            // Kept on the screen, title bar first.
            const QScreen* screen = owner != nullptr ? owner->screen() : QApplication::primaryScreen();
            if (screen != nullptr) {
                const QRect room = screen->availableGeometry();
                // The right limit is applied first and the left limit last, so the left edge wins
                // when the dialog is too wide. On a screen from 0 to 1919, a frame 400 wide
                // centred at 1900 wants x = 1700, and is held at 1919 - 400 + 1 = 1520. A frame
                // 2000 wide gets the limit -80, which max raises to 0. The next line does the same
                // for the height, which keeps the title bar reachable.
                topLeft.setX(std::max(room.left(), std::min(topLeft.x(), room.right() - frame.width() + 1)));
                topLeft.setY(std::max(room.top(), std::min(topLeft.y(), room.bottom() - frame.height() + 1)));
            }
            move(topLeft);
        }
        // A busy owner is disabled, and a dialog owned by it would be too.
        setEnabled(true);
        exec();
    } catch (...) {
        LogFailure(QStringLiteral("Show"));
    }
}

// Activating the layout first lets it apply its size constraint, so that the minimum and maximum
// sizes compared below are current. Equal sizes mean a dialog that cannot be resized, for which a
// maximise button would have no use.
void CDialogForm::DropMaximiseWhenFixed()
{
    if (QLayout* own = layout())
        own->activate();
    // The fixed-size hint marks a form that takes its size later.
    const bool fixed = (layout() != nullptr && layout()->sizeConstraint() == QLayout::SetFixedSize)
                       || minimumSize() == maximumSize() || (windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    if (fixed)
        DropMaximiseButton(this);
}

void CDialogForm::HideForm()
{
    // Hiding ends the modal loop; the result is the dialog's own.
    hide();
}

void CDialogForm::NoteFormValuesGiven()
{
    // The flag also starts out True, so a dialog's first show queues an activation without this
    // call. A dialog that is shown again needs the call to get another one.
    m_activationPending = true;
}

void CDialogForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    setEnabled(true);
    // A show without a pending activation, such as a return from minimised, passes by here and
    // does not run Form_Activate again.
    if (m_activationPending)
        QueueActivation();
}

void CDialogForm::QueueActivation()
{
    if (m_activationQueued)
        return;
    m_activationQueued = true;
    m_activationPending = false;
    // Queued, so that it runs once the window is up and inside the modal
    // loop: a dialog that ends itself there ends that loop.
    QTimer::singleShot(0, this, [this] {
        // The timer is bound to this, so it does not fire once the dialog is destroyed. If the
        // dialog was hidden before the timer ran, the activation goes back to pending and the next
        // show queues it again.
        m_activationQueued = false;
        if (isVisible()) {
            m_firstActivationDone = true;
            RunActivation();
        } else {
            m_activationPending = true;
        }
    });
}

// Form_Activate may open a box or dialog with its own event loop, in which a queued reactivation
// can arrive. The m_inActivation flag turns that inner call away, and it is cleared after the
// catch so that a failure does not block later activations.
void CDialogForm::RunActivation()
{
    if (m_inActivation)
        return;
    m_inActivation = true;
    try {
        Form_Activate();
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
    }
    m_inActivation = false;
}

bool CDialogForm::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        // F1 opens the dialog's help topic: taken before any shortcut, and
        // reached by every press that no control of the dialog takes.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            if (event->type() == QEvent::KeyPress)
                DisplayFormHelp(m_formName);
            // Accepting the ShortcutOverride makes Qt deliver F1 as a plain key press instead of
            // firing a shortcut. Help is opened for the KeyPress alone, so one press opens it
            // once. F1 with a modifier falls through to QDialog.
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::WindowDeactivate: {
        // The window now active took the activation from this one.
        QWidget* taker = QApplication::activeWindow();
        // activeWindow is null when another application took over, which leaves
        // m_deactivatedByDialog False, so coming back from there does not run Form_Activate.
        m_deactivatedBy = taker;
        m_deactivatedByDialog = taker != nullptr && taker != this && qobject_cast<QDialog*>(taker) != nullptr &&
                                qobject_cast<QMessageBox*>(taker) == nullptr;
        break;
    }
    case QEvent::WindowActivate: {
        // The taker counts as closed when it was destroyed, which empties the QPointer, or when it
        // is hidden. If it is still visible, the user merely switched windows. This is worked out
        // before both members are cleared, so one closing leads to one reactivation at most.
        const bool afterDialog = m_deactivatedByDialog && (m_deactivatedBy.isNull() || !m_deactivatedBy->isVisible());
        m_deactivatedByDialog = false;
        m_deactivatedBy = nullptr;
        if (afterDialog && m_firstActivationDone && !m_activationQueued && isVisible()) {
            QTimer::singleShot(0, this, [this] {
                if (isVisible())
                    RunActivation();
            });
        }
        break;
    }
    default:
        break;
    }
    return QDialog::event(event);
}

// ---- guard flags ----------------------------------------------------------------

bool CDialogForm::SetFormEvent(bool wanted, bool beepOnRefusal)
{
    try {
        if (!wanted) {
            m_blnFormEvent = false;
            return true;
        }
        if (m_blnFormEvent) {
            if (beepOnRefusal)
                UserInterface().Beep();
            return false;
        }
        m_blnFormEvent = true;
        return true;
    } catch (...) {
        LogFailure(QStringLiteral("SetFormEvent"));
        return false;
    }
}

// The changed flag and the result are left as they are. Until the controls are marked loaded
// again, setDirty stores nothing.
void CDialogForm::ResetGuardFlags()
{
    m_blnControlsLoaded = false;
    m_blnFormEvent = false;
}

// ---- OK and Cancel --------------------------------------------------------------

void CDialogForm::WireOKCancel(QAbstractButton* ok, QAbstractButton* cancel)
{
    if (ok != nullptr)
        connect(ok, &QAbstractButton::clicked, this, [this] { btnOK_Click(); });
    if (cancel != nullptr)
        connect(cancel, &QAbstractButton::clicked, this, [this] { btnCancel_Click(); });
}

bool CDialogForm::PassOrShowCorrections(bool valid, const QString& problems)
{
    if (valid)
        return true;
    ShowCorrections(problems);
    return false;
}

int CDialogForm::MsgBoxRepainted(const QString& prompt, int buttons, const QString& title)
{
    const int answer = MsgBox(prompt, buttons, title);
    repaint();
    return answer;
}

void CDialogForm::ShowCorrections(const QString& problems)
{
    MsgBoxRepainted(CorrectionBoxText(problems), vbOKOnly | vbExclamation, windowTitle() + QStringLiteral(" Error"));
}

void CDialogForm::ToggleMaximized()
{
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        showNormal();
    else
        showMaximized();
}

QString CDialogForm::CancelPrompt() const
{
    return QStringLiteral("Cancel ") + windowTitle() + QStringLiteral("?");
}

QString CDialogForm::CancelTitle() const
{
    return QStringLiteral("Cancel?");
}

// The form's own flag is read first, so the sources are asked only when it is False. They run in
// the order they were added, up to the first that reports a change. One that throws is logged and
// the next is still asked.
bool CDialogForm::blnDirty() const
{
    if (m_blnDirty)
        return true;
    for (const std::function<bool()>& source : m_dirtySources) {
        try {
            if (source())
                return true;
        } catch (...) {
            LogFailure(QStringLiteral("blnDirty::Get"));
        }
    }
    return false;
}

bool CDialogForm::ConfirmCancel()
{
    if (!blnDirty())
        return true;
    const int answer = MsgBox(CancelPrompt(), vbYesNo | vbQuestion | vbDefaultButton2, CancelTitle());
    UserInterface().ProcessEvents();
    return answer == vbYes;
}

// Steps run in the order they were added. The first False stops the rest, and the work of earlier
// steps is not undone. An exception passes to the caller's catch, which logs it and leaves the
// dialog open.
bool CDialogForm::RunEndingSteps()
{
    for (const std::function<bool()>& step : m_endingSteps) {
        if (!step())
            return false;
    }
    return true;
}

void CDialogForm::btnOK_Click()
{
    try {
        // The ending steps run before ValidData because they may still commit an edit that the
        // check, and blnDirty below, have to see.
        if (!RunEndingSteps() || !ValidData())
            return;
        // The result is in place before hiding ends the modal loop, after which the opener reads
        // it. With m_okAnswersChanged set, an unchanged dialog answers 2, the same as Cancel; in
        // every other case OK answers 1.
        SetResult(m_okAnswersChanged && !blnDirty() ? 2 : 1);
        HideForm();
    } catch (...) {
        LogFailure(QStringLiteral("btnOK_Click"));
    }
}

void CDialogForm::btnCancel_Click()
{
    try {
        if (!RunEndingSteps() || !ConfirmCancel())
            return;
        SetResult(2);
        HideForm();
    } catch (...) {
        LogFailure(QStringLiteral("btnCancel_Click"));
    }
}

void CDialogForm::reject()
{
    // QDialog calls this for Escape; the dialog itself only ever hides.
    if (m_escapeCancels)
        btnCancel_Click();
}

// Does not look at m_escapeCancels, so the close box works in a dialog where Escape is off.
void CDialogForm::closeEvent(QCloseEvent* event)
{
    // The close box and Alt+F4 ask as Cancel does. The dialog ends only by
    // hiding, which sends no close event, so every close event is the user's.
    event->ignore();
    btnCancel_Click();
}

// Sees the keys that the focused control did not take. QDialog's own handler would call reject for
// Escape and press the default button for Enter, so returning before it is what switches a key
// off.
void CDialogForm::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        if (!m_escapeCancels) {
            event->ignore();
            return;
        }
        break;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        if (!m_enterPressesDefault) {
            event->ignore();
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

// ---- shared boxes and pictures ----------------------------------------------------

QString CDialogForm::SelectionRefusalText(const QString& kind, const QString& verb, const QString& article)
{
    // An article passed in wins over the rule. Kind "Index" with verb "Edit" gives "You must
    // select an Index to edit."; kind "Rule" with article "an" gives "You must select an Rule to
    // ...".
    const QString opening = !article.isEmpty()       ? QStringLiteral("You must select ") + article + QLatin1Char(' ')
                            : TakesArticleAn(kind) ? QStringLiteral("You must select an ")
                                                   : QStringLiteral("You must select a ");
    return opening + kind + QStringLiteral(" to ") + verb.toLower() + QStringLiteral(".");
}

void CDialogForm::RefuseWithoutSelection(const QString& kind, const QString& verb, const QString& article)
{
    MsgBoxRepainted(SelectionRefusalText(kind, verb, article), vbOKOnly | vbExclamation,
                    verb + QLatin1Char(' ') + kind + QStringLiteral(" Error"));
}

QPixmap CDialogForm::QuestionIconPixmap()
{
    return QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32);
}
