#pragma once
// The registry of running CTimer objects. Every expiry of a timer goes
// through TimerProc with the identifier it was started under, so the late
// tick of a stopped or restarted timer finds no timer and is ignored.

#include "CTimer.h"

#include <cstdint>
#include <memory>

// Stops the timer, starts it again under a fresh non-zero identifier and
// registers it; 0 for no timer or a negative interval (nothing registered).
int32_t AddTimer(const std::shared_ptr<CTimer>& timer);
// Stops the timer and drops it from the registry.
void RemoveTimer(CTimer* timer);
// Stops every registered timer and clears it as CTimer::Clear does, raising
// no event, so anything waiting on a timer ends. At shut-down.
void RemoveAll();
// Hands the tick to the registered timer running under the identifier;
// ignores an identifier no registered timer holds.
void TimerProc(int32_t timerID);
// The number of registered timers.
int32_t RegisteredTimerCount();
