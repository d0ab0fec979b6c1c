// The installed clock and the system clock in force until another is installed.
#include "IClock.h"

namespace {

SystemClock g_system;
IClock* g_installedClock = nullptr;

} // namespace

IClock& Clock()
{
    return g_installedClock ? *g_installedClock : g_system;
}

void InstallClock(IClock* clock)
{
    g_installedClock = clock;
}
