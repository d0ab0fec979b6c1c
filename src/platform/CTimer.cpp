// The window-less timer.

#include "CTimer.h"

#include "modTimer.h"
#include "modWriteLogUtilities.h"

// Runs a counted timer whose expiries pass through modTimer: StartTimer registers the object for
// an identifier, and HandleTimerTick counts towards the timeout.
std::shared_ptr<CTimer> CTimer::Create()
{
    return std::shared_ptr<CTimer>(new CTimer);
}

CTimer::CTimer()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    // The identifier is read at each expiry, not when connecting.
    connect(&m_timer, &QTimer::timeout, this, [this] { TimerProc(m_runningID); });
}

CTimer::~CTimer()
{
    try {
        Clear();
    } catch (...) {
        ReportFailure(QStringLiteral("CTimer::Class_Terminate"));
    }
}

void CTimer::StartTimer()
{
    try {
        Clear();
        // shared_from_this needs an existing shared owner, which Create provides.
        m_lngTimerID = AddTimer(shared_from_this());
        m_blnTimerActive = m_lngTimerID != 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CTimer::StartTimer"));
    }
}

void CTimer::StopTimer()
{
    try {
        Clear();
    } catch (...) {
        ReportFailure(QStringLiteral("CTimer::StopTimer"));
    }
}

void CTimer::Clear()
{
    try {
        if (m_lngTimerID != 0) {
            RemoveTimer(this);
            m_lngTimerID = 0;
        }
        m_lngElapsed = 0;
        m_blnTimerActive = false;
    } catch (...) {
        ReportFailure(QStringLiteral("CTimer::Clear"));
    }
}

void CTimer::HandleTimerTick()
{
    // Each step runs even when an earlier one failed; nothing is reported.
    try {
        Q_EMIT Tick();
    } catch (...) {
    }
    try {
        ++m_lngElapsed;
    } catch (...) {
    }
    try {
        // The count already includes this tick: a timeout of 3 ends on the third, and 0 on the
        // first.
        if (m_lngElapsed >= m_lngTimeout) {
            // Stopping first lets a Timeout handler start the timer again without it being cleared
            // afterwards.
            StopTimer();
            Q_EMIT Timeout();
        }
    } catch (...) {
    }
}
