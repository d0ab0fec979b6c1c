#include "IClock.h"

namespace {

SystemClock g_system;
IClock* g_installed = nullptr;

} // namespace

IClock& Clock()
{
    return g_installed ? *g_installed : g_system;
}

void InstallClock(IClock* clock)
{
    g_installed = clock;
}
