// The status bar: the status text, the progress bar, the elapsed-time panel
// and the status bar's visibility.

#include "frmMain.h"

#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>

namespace frmMainStatus_ {

// Drives the status bar's text, progress bar and elapsed-time panel. SetStatus remembers both the
// raw text and what the panel showed for it, so a repeated report costs little.
// StartDisplayedTimer records a start time and runs the timer, and tmrRunningTimer_Timer redraws
// the panel from the clock. StopDisplayedTimer only invalidates the start time and sets a tick at
// which that same handler hides the panel, unless no tick has come yet. The clock is read through
// a replaceable function pointer.
QDateTime SystemNow()
{
    return QDateTime::currentDateTime();
}

QDateTime (*g_now)() = &SystemNow;

} // namespace frmMainStatus_

void frmMain::SetClock(QDateTime (*now)())
{
    // Null puts the system clock back, so g_now can be called without a check.
    frmMainStatus_::g_now = now ? now : &frmMainStatus_::SystemNow;
}

// Returns the text the panel showed before the call, or an empty string if the panel could not be
// read.
QString frmMain::SetStatus(const QString& text, bool setProgress, int32_t progress)
{
    QString previous;
    try {
        QLabel* panel = StatusPanel(QStringLiteral("Status"));
        previous = panel->text();
        // A load or save reports the same text for many objects in a row:
        // while the panel still shows what the last text became, that text
        // changes nothing.
        if (text == m_strLastStatusText && previous == m_strLastStatusShown) {
            // The progress still moves when the text repeats.
            if (setProgress)
                SetProgress(progress, false);
            return previous;
        }
        QString shown = text;
        // The pair is replaced first; otherwise its two characters would each become four spaces
        // and one line break would count as two.
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("    "));
        shown.replace(QLatin1Char('\n'), QStringLiteral("    "));
        shown.replace(QLatin1Char('\f'), QStringLiteral("    "));
        shown.replace(QLatin1Char('\r'), QStringLiteral("    "));
        shown = SuperTrim(shown);
        if (!IsSameText(shown, previous, 0))
            panel->setText(shown);
        m_strLastStatusText = text;
        // Read back from the panel, not taken from shown: when the two count as the same text, the
        // panel keeps its old wording, and the next call compares with that.
        m_strLastStatusShown = panel->text();
        if (setProgress)
            SetProgress(progress, false);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::SetStatus"));
    }
    return previous;
}

void frmMain::SetStatusWithPercentage(const QString& text, int32_t count, int32_t total)
{
    try {
        SetStatus(FormatStatusWithPercentage(text, count, total));
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::SetStatusWithPercentage"));
    }
}

void frmMain::SetProgress(int32_t value, bool finish)
{
    try {
        RangeCheck(value, m_pbProgress->minimum(), m_pbProgress->maximum(), true, true, false);
        if (m_pbProgress->value() != value)
            m_pbProgress->setValue(value);
        if (finish) {
            // With finish set, the bar jumps to its maximum, stays there through the wait and is
            // then set to 0, so the caller is held up for that time.
            m_pbProgress->setValue(m_pbProgress->maximum());
            API_Wait(500);
            m_pbProgress->setValue(0);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::SetProgress"));
    }
}

void frmMain::StartDisplayedTimer()
{
    try {
        m_dtmDisplayedTimerStart = frmMainStatus_::g_now();
        m_lngDisplayedTimerTicks = 0;
        QLabel* panel = StatusPanel(QStringLiteral("Timer"));
        panel->setText(QStringLiteral("00:00:00"));
        panel->setVisible(true);
        m_tmrRunningTimer->start();
        // Lets the panel appear before the caller goes on with its work; other queued events can
        // run here too.
        QCoreApplication::processEvents();
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::StartDisplayedTimer"));
    }
}

void frmMain::tmrRunningTimer_Timer()
{
    try {
        ++m_lngDisplayedTimerTicks;
        QLabel* panel = StatusPanel(QStringLiteral("Timer"));
        if (m_dtmDisplayedTimerStart.isValid()) {
            const qint64 seconds = m_dtmDisplayedTimerStart.secsTo(frmMainStatus_::g_now());
            // The double remainder keeps the result between 0 and 86399 even if the clock was set
            // back: -5 seconds becomes 86395, shown as 23:59:55. A run of 90000 seconds wraps to
            // 01:00:00.
            const qint64 wrapped = ((seconds % 86400) + 86400) % 86400;
            panel->setText(QStringLiteral("%1:%2:%3")
                               .arg(wrapped / 3600, 2, 10, QLatin1Char('0'))
                               .arg((wrapped / 60) % 60, 2, 10, QLatin1Char('0'))
                               .arg(wrapped % 60, 2, 10, QLatin1Char('0')));
        } else if (m_lngDisplayedTimerTicks >= m_lngDisplayedTimerHideTick) {
            // After a stop the last time stays readable until the counter reaches the hide tick.
            m_tmrRunningTimer->stop();
            panel->setVisible(false);
            m_lngDisplayedTimerHideTick = 0;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::tmrRunningTimer_Timer"));
    }
}

void frmMain::StopDisplayedTimer()
{
    try {
        // The timer itself keeps running, since its ticks are what later hide the panel.
        m_dtmDisplayedTimerStart = QDateTime();
        const int32_t ticks = m_lngDisplayedTimerTicks;
        // A longer run leaves its time on show for longer: stopped at tick 40 it hides at 50, at
        // tick 20 at 25, and at tick 5 with the very next tick.
        if (ticks > 30) {
            m_lngDisplayedTimerHideTick = ticks + 10;
        } else if (ticks > 10) {
            m_lngDisplayedTimerHideTick = ticks + 5;
        } else if (ticks > 0) {
            m_lngDisplayedTimerHideTick = ticks;
        } else {
            m_lngDisplayedTimerHideTick = 0;
            m_tmrRunningTimer->stop();
            StatusPanel(QStringLiteral("Timer"))->setVisible(false);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::StopDisplayedTimer"));
    }
}

void frmMain::ShowHideStatusBar(bool show)
{
    try {
        statusBar()->setVisible(show);
        MenuItem(QStringLiteral("mnuViewStatusBar"))->setChecked(show);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ShowHideStatusBar"));
    }
}

bool frmMain::blnStatusBarVisible() const
{
    // Hidden with the frame not yet shown counts by the explicit switch.
    return !statusBar()->isHidden();
}

void frmMain::mnuViewStatusBar_Click()
{
    ShowHideStatusBar(!blnStatusBarVisible());
}

void frmMain::sbrStatus_MouseMove()
{
    CollapseSchemaExplorerIfNeeded();
}

void frmMain::RefreshStatusBar()
{
    // repaint draws at once, where update would wait for the event loop.
    statusBar()->repaint();
}

int frmMain::MousePointer() const
{
    return m_mousePointer;
}

void frmMain::SetMousePointer(int pointer)
{
    // The value is kept as given, though every pointer other than the hourglass shows the default
    // cursor.
    m_mousePointer = pointer;
    if (pointer == vbHourglass)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}
