// The running application's user interface: message boxes, window flash, hourglass and beep.
#include "CWidgetUserInterface.h"

#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QPushButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>

#include <utility>
#include <vector>

namespace {

// Answers without a case of their own, vbOK among them, become the Ok button.
QMessageBox::StandardButton ButtonFor(int answer)
{
    switch (answer) {
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    case vbNo: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon IconFor(int buttons)
{
    // The mask keeps only the icon bits of the button code, so the button set and the default
    // choice don't disturb the match: vbYesNo + vbQuestion is 4 + 32 = 36, and 36 & 0x70 is 32,
    // the question icon. The values are compared whole because vbExclamation (48) shares its bits
    // with vbCritical (16) and vbQuestion (32).
    switch (buttons & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// Qt's message box would let Escape and the close box pick the Abort button
// on its own; a box without an Escape answer keeps them from doing anything.
class CMessageBoxDialog : public QMessageBox {
public:
    CMessageBoxDialog(QWidget* parent, bool escapeAnswers) : QMessageBox(parent), m_escapeAnswers(escapeAnswers) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!m_escapeAnswers && event->matches(QKeySequence::Cancel)) {
            // Accepting the key without passing it to QMessageBox ends it here: the box stays open
            // and the key does not travel on to the parent.
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (!m_escapeAnswers) {
            // An ignored close event leaves the dialog open, so exec() goes on waiting for a
            // button.
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    bool m_escapeAnswers;
};

} // namespace

CWidgetUserInterface::CWidgetUserInterface(QWidget* mainWindow) : m_mainWindow(mainWindow) {}

CWidgetUserInterface::~CWidgetUserInterface()
{
    // Takes the hourglass off the application's cursor stack if it is still on; otherwise nothing
    // is popped.
    SetMousePointer(vbDefault);
}

int CWidgetUserInterface::EscapeAnswer(int buttons)
{
    const std::vector<int> answers = MessageBoxAnswers(buttons);
    // The outer loop runs over the preferred answers, so the preference decides and not the order
    // of the buttons: with Yes, No and Cancel the first pass already finds Cancel.
    for (int answer : {vbCancel, vbNo, vbOK}) {
        for (int present : answers) {
            if (present == answer)
                return answer;
        }
    }
    return 0;
}

int CWidgetUserInterface::MessageBox(const QString& prompt, int buttons, const QString& title)
{
    const int defaultAnswer = HeadlessUserInterface::DefaultAnswer(buttons);
    const int escapeAnswer = EscapeAnswer(buttons);
    // Worked out before the try block so that the failure path can return it too: the Escape
    // answer if there is one, else the default button's answer.
    const int unanswered = escapeAnswer != 0 ? escapeAnswer : defaultAnswer;
    try {
        // The active window owns the box, else the main window; the box takes
        // input even when its owner is disabled by a busy state.
        QWidget* owner = QApplication::activeWindow();
        if (!owner)
            owner = m_mainWindow;
        CMessageBoxDialog box(owner, escapeAnswer != 0);
        DropMaximiseButton(&box);
        box.setEnabled(true);
        box.setWindowTitle(title);
        // Qt would otherwise guess the format, and a prompt containing something like <b> could be
        // shown as markup.
        box.setTextFormat(Qt::PlainText);
        box.setText(prompt);
        box.setIcon(IconFor(buttons));
        // Pairs each button with its answer, so the clicked button is turned back into an answer
        // by its pointer, with no reverse of ButtonFor.
        std::vector<std::pair<QAbstractButton*, int>> choices;
        for (int answer : MessageBoxAnswers(buttons)) {
            QAbstractButton* button = box.addButton(ButtonFor(answer));
            choices.emplace_back(button, answer);
            // Setting the default by its standard button only works once that button is in the
            // box, hence after addButton.
            if (answer == defaultAnswer)
                box.setDefaultButton(ButtonFor(answer));
            if (answer == escapeAnswer)
                box.setEscapeButton(button);
        }
        // Blocks in a nested event loop until the box is answered. The result is read from
        // clickedButton(), which is the escape button when Escape or the close box ended the box.
        box.exec();
        for (const auto& [button, answer] : choices) {
            if (button == box.clickedButton())
                return answer;
        }
        return unanswered;
    } catch (...) {
        // Not shown: showing is what failed.
        ReportFailure(QStringLiteral("CWidgetUserInterface::MessageBox"), false);
        return unanswered;
    }
}

void CWidgetUserInterface::FlashMainWindow()
{
    if (m_mainWindow)
        QApplication::alert(m_mainWindow);
}

void CWidgetUserInterface::SetMousePointer(int pointer)
{
    // Qt keeps override cursors on a stack, so only a change into or out of the hourglass touches
    // it. Hourglass, hourglass, default gives one push and one pop; a second push would leave the
    // wait cursor behind.
    if (pointer == vbHourglass && m_mousePointer != vbHourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (pointer != vbHourglass && m_mousePointer == vbHourglass)
        QApplication::restoreOverrideCursor();
    m_mousePointer = pointer;
}

void CWidgetUserInterface::Beep()
{
    QApplication::beep();
}

void CWidgetUserInterface::ProcessEvents()
{
    // Handlers of pending events run inside this call, so a caller's state may have changed by the
    // time it returns.
    QCoreApplication::processEvents();
}

void CWidgetUserInterface::SetStatus(const QString& text, bool setProgress, int32_t progress)
{
    // Calling an empty std::function would throw, hence the test.
    if (m_status)
        m_status(text, setProgress, progress);
}

void CWidgetUserInterface::SetProgress(int32_t value, bool showFull)
{
    if (m_progress)
        m_progress(value, showFull);
}

void CWidgetUserInterface::SetStatusTarget(StatusTarget status, ProgressTarget progress)
{
    // Both targets are replaced together; passing empty functions disconnects them. Whatever the
    // functions capture must stay alive while they are set.
    m_status = std::move(status);
    m_progress = std::move(progress);
}
