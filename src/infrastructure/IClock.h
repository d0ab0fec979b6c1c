#pragma once
// The one clock the document reads the current date and time from (creation
// and save times, print headers and footers). The system clock is in force
// until another is installed; tests install a fixed one.

#include <QDateTime>

class IClock {
public:
    virtual ~IClock() = default;
    // The current local date and time.
    virtual QDateTime Now() const = 0;
};

// The system's clock.
class SystemClock : public IClock {
public:
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
};

// The installed clock (never null: the system clock when none is installed).
// Installing nullptr puts the system clock back; the caller keeps ownership.
IClock& Clock();
void InstallClock(IClock* clock);
