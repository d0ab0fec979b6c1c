#pragma once
// A timer that needs no window: it ticks every lngInterval milliseconds
// (default 1), counts its ticks and, after lngTimeout ticks but at least
// one, stops itself and raises Timeout. Tick comes at the start of every
// tick, Timeout after the last one, when blnTimerActive already reads false.
//
// Timers are shared: while one runs, the timer registry (modTimer) holds it
// too, so an owner that lets go of a running timer still sees it end by its
// timeout. Make them with CTimer::Create.

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <memory>

class CTimer : public QObject, public std::enable_shared_from_this<CTimer> {
    Q_OBJECT
public:
    static std::shared_ptr<CTimer> Create();
    ~CTimer() override;

    // Restarts the timer (Clear, then a fresh identifier from modTimer). A
    // refused start (a negative interval) leaves the timer idle.
    void StartTimer();
    // Stops the timer without an event.
    void StopTimer();
    // Stops a running timer and forgets its identifier; the count goes to 0.
    void Clear();
    // One tick of the timer's identifier (called by modTimer's TimerProc).
    void HandleTimerTick();

    int32_t lngTimerID() const { return m_lngTimerID; }
    int32_t lngInterval() const { return m_lngInterval; }
    void setLngInterval(int32_t value) { m_lngInterval = value; }
    int32_t lngTimeout() const { return m_lngTimeout; }
    // A negative timeout is stored as 0.
    void setLngTimeout(int32_t value) { m_lngTimeout = value < 0 ? 0 : value; }
    int32_t lngElapsed() const { return m_lngElapsed; }
    bool blnTimerActive() const { return m_blnTimerActive; }

Q_SIGNALS:
    void Tick();
    void Timeout();

private:
    CTimer();
    friend int32_t AddTimer(const std::shared_ptr<CTimer>& timer);
    friend void RemoveTimer(CTimer* timer);
    friend void RemoveAll();

    QTimer m_timer;             // the running timer behind the identifier
    int32_t m_runningID = 0;    // the identifier m_timer's expiries carry
    int32_t m_lngTimerID = 0;
    int32_t m_lngInterval = 1;
    int32_t m_lngTimeout = 0;
    int32_t m_lngElapsed = 0;
    bool m_blnTimerActive = false;
};
