/*
 * Holds the installed renderer pointer and the counting fallback used while it is null. The
 * fallback hands back no surface, so the box helpers in the header keep the stored size.
 */
#include "ITableRenderer.h"

namespace {
HeadlessTableRenderer g_default;
ITableRenderer* g_installed = nullptr;
}

std::unique_ptr<ITableSurface> HeadlessTableRenderer::RenderTable(const CTable&, int32_t&, int32_t&)
{
    // Height and width stay unwritten; the null result tells RenderBox to ignore them.
    ++renderRequests;
    return nullptr;
}

std::unique_ptr<ITableSurface> HeadlessTableRenderer::RenderView(const CView&, int32_t&, int32_t&)
{
    ++renderRequests;
    return nullptr;
}

std::unique_ptr<ITableSurface> HeadlessTableRenderer::RenderComment(const CComment&, int32_t&, int32_t&)
{
    ++renderRequests;
    return nullptr;
}

bool HeadlessTableRenderer::DrawTable(const CTable&, ITableSurface&)
{
    // True because false would report a failed paint.
    ++drawRequests;
    return true;
}

bool HeadlessTableRenderer::DrawView(const CView&, ITableSurface&)
{
    ++drawRequests;
    return true;
}

bool HeadlessTableRenderer::DrawComment(const CComment&, ITableSurface&)
{
    ++drawRequests;
    return true;
}

bool HeadlessTableRenderer::DrawForeignKey(const CForeignKey&)
{
    ++drawRequests;
    return true;
}

ITableRenderer& TableRenderer()
{
    // Resolved on each call, so a reference kept across an install still points at the earlier
    // renderer.
    return g_installed ? *g_installed : g_default;
}

void InstallTableRenderer(ITableRenderer* renderer)
{
    g_installed = renderer;
}

HeadlessTableRenderer& DefaultTableRenderer()
{
    return g_default;
}
