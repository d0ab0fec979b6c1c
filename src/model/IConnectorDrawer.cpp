// The installed connector drawer and its headless default.
#include "IConnectorDrawer.h"

namespace {
// Routes connector painting to the installed drawer, or to a static headless one while the pointer
// is null. The headless methods ignore their arguments and only count calls, so a request with a
// null target or too few points is counted too.
HeadlessConnectorDrawer g_defaultConnectorDrawer;
IConnectorDrawer* g_installedConnectorDrawer = nullptr;
}

void HeadlessConnectorDrawer::DrawLine(QPainter*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)
{
    ++drawRequests;
}

void HeadlessConnectorDrawer::DrawPolyline(QPainter*, int32_t, int32_t, int32_t, const std::vector<udtPoint>&)
{
    ++drawRequests;
}

void HeadlessConnectorDrawer::DrawParentEndPoint(QPainter*, int32_t, int32_t, int32_t, int32_t, float, bool)
{
    ++drawRequests;
}

void HeadlessConnectorDrawer::DrawChildEndPoint(QPainter*, int32_t, int32_t, int32_t, int32_t, float, bool)
{
    ++drawRequests;
}

void HeadlessConnectorDrawer::Clear()
{
    // Counted apart from drawRequests, which a clear leaves as it is.
    ++clears;
}

IConnectorDrawer& ConnectorDrawer()
{
    return g_installedConnectorDrawer ? *g_installedConnectorDrawer : g_defaultConnectorDrawer;
}

void InstallConnectorDrawer(IConnectorDrawer* drawer)
{
    g_installedConnectorDrawer = drawer;
}

HeadlessConnectorDrawer& DefaultConnectorDrawer()
{
    return g_defaultConnectorDrawer;
}
