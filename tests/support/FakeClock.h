#pragma once
// A clock that stands still at the moment the test sets.

#include "IClock.h"

namespace testsupport {

class FakeClock : public IClock {
public:
    explicit FakeClock(QDateTime moment = QDateTime(QDate(2026, 3, 14), QTime(15, 9, 26))) : now(moment) {}
    QDateTime Now() const override { return now; }

    QDateTime now;
};

// Installs a fixed clock for the life of the object.
class ScopedFakeClock {
public:
    explicit ScopedFakeClock(QDateTime moment = QDateTime(QDate(2026, 3, 14), QTime(15, 9, 26))) : clock(moment)
    {
        InstallClock(&clock);
    }
    ~ScopedFakeClock() { InstallClock(nullptr); }
    ScopedFakeClock(const ScopedFakeClock&) = delete;
    ScopedFakeClock& operator=(const ScopedFakeClock&) = delete;

    FakeClock clock;
};

} // namespace testsupport
