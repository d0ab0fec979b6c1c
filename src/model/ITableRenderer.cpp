#include "ITableRenderer.h"

namespace {
ITableRenderer* g_renderer = nullptr;
}

ITableRenderer* TableRenderer()
{
    return g_renderer;
}

void InstallTableRenderer(ITableRenderer* renderer)
{
    g_renderer = renderer;
}
