// The timer registry.

#include "modTimer.h"

#include "modWriteLogUtilities.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {

// Keeps the running timers alive through shared pointers and matches each tick to a timer by
// identifier. AddTimer first removes the timer, then starts it under a new identifier, so a timer
// is registered at most once. Removal stops the timer before dropping its entry, and a last
// reference is let go through the event loop rather than on the spot.
std::vector<std::shared_ptr<CTimer>>& Registry()
{
    static std::vector<std::shared_ptr<CTimer>> registry;
    return registry;
}

int32_t NextTimerID()
{
    static int32_t counter = 0;
    // Wrapping to 0 before the increment makes the next identifier 1, so 0 is never handed out and
    // can mean that no timer runs.
    if (counter == INT32_MAX)
        counter = 0;
    return ++counter;
}

// A timer whose last holder let go during its own tick is released once the
// tick has returned, never inside its own timer's signal.
void ReleaseLater(std::shared_ptr<CTimer> timer)
{
    // With another holder left, dropping this reference destroys nothing. Without an application
    // object there is no event loop to post to, so the timer is released at once.
    if (timer.use_count() > 1 || !QCoreApplication::instance())
        return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [held = std::move(timer)]() mutable { held.reset(); }, Qt::QueuedConnection);
}

} // namespace

int32_t AddTimer(const std::shared_ptr<CTimer>& timer)
{
    try {
        if (!timer)
            return 0;
        // This also runs for a negative interval, so a running timer is stopped even when the call
        // then returns 0.
        RemoveTimer(timer.get());
        if (timer->m_lngInterval < 0)
            return 0;
        const int32_t timerID = NextTimerID();
        timer->m_runningID = timerID;
        timer->m_timer.start(timer->m_lngInterval);
        Registry().push_back(timer);
        return timerID;
    } catch (...) {
        ReportFailure(QStringLiteral("modTimer::AddTimer"));
        return 0;
    }
}

void RemoveTimer(CTimer* timer)
{
    try {
        if (!timer)
            return;
        timer->m_timer.stop();
        timer->m_runningID = 0;
        auto& registry = Registry();
        const auto found = std::find_if(registry.begin(), registry.end(),
                                        [timer](const std::shared_ptr<CTimer>& entry) { return entry.get() == timer; });
        if (found != registry.end()) {
            // The reference is moved out before the erase, so that erasing the entry cannot
            // destroy the timer.
            std::shared_ptr<CTimer> held = std::move(*found);
            registry.erase(found);
            ReleaseLater(std::move(held));
        }
    } catch (...) {
        ReportFailure(QStringLiteral("modTimer::RemoveTimer"));
    }
}

void RemoveAll()
{
    try {
        auto& registry = Registry();
        while (!registry.empty()) {
            // Each pass takes its entry out before changing the timer, so the loop works on a
            // shrinking registry and ends when it is empty.
            std::shared_ptr<CTimer> timer = registry.front();
            registry.erase(registry.begin());
            timer->m_timer.stop();
            timer->m_runningID = 0;
            timer->m_lngTimerID = 0;
            timer->m_lngElapsed = 0;
            timer->m_blnTimerActive = false;
            ReleaseLater(std::move(timer));
        }
    } catch (...) {
        ReportFailure(QStringLiteral("modTimer::RemoveAll"));
    }
}

void TimerProc(int32_t timerID)
{
    try {
        if (timerID == 0)
            return;
        auto& registry = Registry();
        for (const std::shared_ptr<CTimer>& entry : registry) {
            if (entry->lngTimerID() == timerID) {
                // Held across the tick: the tick may unregister the timer.
                std::shared_ptr<CTimer> timer = entry;
                timer->HandleTimerTick();
                ReleaseLater(std::move(timer));
                // The loop must not go on after a tick: the tick may have added or removed timers,
                // which invalidates the range being walked.
                return;
            }
        }
    } catch (...) {
    }
}

int32_t RegisteredTimerCount()
{
    return static_cast<int32_t>(Registry().size());
}
