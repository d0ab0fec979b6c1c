// The SQL text box: colouring passes, the switch between coloured and plain
// text, and the advice when colouring is slow.
//
// The highlighter colours the lines of every change as the document
// changes; a pass of our own recolours the whole text on request. Either
// pass is timed with the one tick function, and a pass of more than a
// second brings the advice (once between two assignments of FormatSQL) to
// switch colouring off.

#include "ctlSQLTextBox.h"

#include "CSQLSyntaxHighlighter.h"
#include "CSQLTextEdit.h"
#include "CToolTip.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QTextCursor>

#include <chrono>
#include <cstdlib>

using textconstants::CRLF;

namespace {

std::function<int64_t()>& SQLTextBoxTickFunction()
{
    static std::function<int64_t()> tick;
    return tick;
}

int64_t SQLTextBoxTick()
{
    const std::function<int64_t()>& tick = SQLTextBoxTickFunction();
    if (tick)
        return tick();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int32_t SQLTextBoxElapsed(int64_t start)
{
    const int64_t elapsed = std::llabs(SQLTextBoxTick() - start);
    return static_cast<int32_t>(std::min<int64_t>(elapsed, INT32_MAX));
}

} // namespace

void ctlSQLTextBox::SetTickFunction(std::function<int64_t()> tick)
{
    SQLTextBoxTickFunction() = std::move(tick);
}

void ctlSQLTextBox::FormatSQLText()
{
    m_lngFormatTime = 0;
    if (!m_blnFormatSQL)
        return;
    BeginUpdate(m_rtbSQL);
    const QTextCursor saved = m_rtbSQL->textCursor();
    const int horizontal = m_rtbSQL->horizontalScrollBar()->value();
    const int vertical = m_rtbSQL->verticalScrollBar()->value();
    try {
        m_inRequestedPass = true;
        const int64_t start = SQLTextBoxTick();
        m_highlighter->rehighlight();
        m_lngFormatTime = SQLTextBoxElapsed(start);
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::FormatSQLText"));
    }
    m_inRequestedPass = false;
    try {
        // The selection first: putting it back may scroll to the caret.
        if (m_rtbSQL->textCursor() != saved)
            m_rtbSQL->setTextCursor(saved);
        m_rtbSQL->verticalScrollBar()->setValue(vertical);
        m_rtbSQL->horizontalScrollBar()->setValue(horizontal);
        CheckFormatSpeed();
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::TerminateFormatSQLText"));
    }
    EndUpdate(m_rtbSQL);
    m_rtbSQL->viewport()->update();
}

void ctlSQLTextBox::ColouringPassStarted()
{
    if (m_inRequestedPass || !m_blnFormatSQL)
        return;
    m_lngFormatTime = 0;
    m_passStartTick = SQLTextBoxTick();
}

void ctlSQLTextBox::ColouringPassEnded()
{
    try {
        if (m_inRequestedPass || !m_blnFormatSQL)
            return;
        m_lngFormatTime = SQLTextBoxElapsed(m_passStartTick);
        // An ordinary edit goes on to the change handling, which closes the
        // balloon first: the advice waits for its end.
        if (m_rtbSQL && !m_rtbSQL->signalsBlocked())
            m_checkSpeedAfterChange = true;
        else
            CheckFormatSpeed();
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::TerminateFormatSQLText"));
    }
}

void ctlSQLTextBox::SetSyntaxHighlighting(bool blnFormatSQL)
{
    try {
        if (blnFormatSQL != m_blnFormatSQL) {
            int answer = vbYes;
            if (lngUndoPointCount() > 0 || lngRedoPointCount() > 0) {
                answer = MsgBox(QStringLiteral("If you enable or disable Syntax Highlighting all ") + CRLF
                                    + QStringLiteral("of your Undo and Redo points will be discarded.") + CRLF + CRLF
                                    + QStringLiteral("Do you want to continue?"),
                                vbYesNo | vbQuestion | vbDefaultButton1, QStringLiteral("Syntax Highlighting"));
            }
            if (answer == vbYes)
                setFormatSQL(blnFormatSQL);
        }
        const QSignalBlocker blocker(m_chkEnableSyntaxHighlighting);
        m_chkEnableSyntaxHighlighting->setChecked(m_blnFormatSQL);
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::SetSyntaxHighlighting"));
    }
}

void ctlSQLTextBox::chkEnableSyntaxHighlighting_Click()
{
    SetSyntaxHighlighting(m_chkEnableSyntaxHighlighting->isChecked());
}

void ctlSQLTextBox::CheckFormatSpeed()
{
    try {
        if (m_blnFormatSpeedWarned || !m_blnFormatSQL || m_enuUserControlledHighlighting == 0
            || m_lngFormatTime <= 1000)
            return;
        ShowFormatSpeedToolTip();
        m_blnFormatSpeedWarned = true;
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::CheckFormatSpeed"));
    }
}

void ctlSQLTextBox::ShowFormatSpeedToolTip()
{
    try {
        QString closing;
        switch (m_enuUserControlledHighlighting) {
        case 2: closing = QStringLiteral("in the right-click menu."); break;
        case 1: closing = QStringLiteral("checkbox."); break;
        default: closing = QStringLiteral("checkbox or in the right-click menu."); break;
        }
        const QString text = QStringLiteral("Your script appears to be updating slowly with Syntax Highlighting.") + CRLF
            + QStringLiteral("You may benefit from turning this feature off.  You can do this by") + CRLF
            + QStringLiteral("un-checking 'Enable Syntax Highlighting' ") + closing;
        if (!m_clsToolTip)
            m_clsToolTip = std::make_unique<CToolTip>();
        m_clsToolTip->setBlnCustomTracking(true);
        m_clsToolTip->setEnuIcon(TTI_WARNING);
        m_clsToolTip->setEnuStyle(1);
        m_clsToolTip->setLngDelayTime(0);
        m_clsToolTip->setLngVisibleTime(3000);
        m_clsToolTip->CreateToolTip(m_rtbSQL);
        m_clsToolTip->setStrTipText(text);
        m_clsToolTip->setStrTipTitle(QStringLiteral("Warning"));
        int x = 0;
        int y = 0;
        m_clsToolTip->Show(x, y);
        UserInterface().Beep();
        m_tmrTimer->setInterval(250);
        m_tmrTimer->start();
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::ShowFormatSpeedToolTip"));
    }
}

void ctlSQLTextBox::tmrTimer_Timer()
{
    try {
        ++m_timerTicks;
        // Shown again at the corner while it is up (which also keeps it up);
        // a balloon the user or the control closed stays closed.
        if (m_clsToolTip && m_clsToolTip->TipWindow() && m_clsToolTip->TipWindow()->isVisible()) {
            int x = 0;
            int y = 0;
            m_clsToolTip->Show(x, y);
        }
        if (m_timerTicks > 120) {
            if (m_clsToolTip)
                m_clsToolTip->Destroy();
            m_timerTicks = 0;
            m_tmrTimer->stop();
        }
    } catch (...) {
        m_tmrTimer->stop();
        ReportFailure(QStringLiteral("ctlSQLTextBox::tmrTimer_Timer"));
    }
}
