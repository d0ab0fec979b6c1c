// The installed box renderer and its headless default.
#include "IBoxRenderer.h"

#include "CDatabaseSchema.h"
#include "modForeignKeyDrawingUtilities.h"
#include "modWriteLogUtilities.h"

#include <cmath>
#include <limits>

namespace {
// Holds the renderer that the shared box steps reach through BoxRenderer() and does the arithmetic
// that places boxes on a zoomed canvas. An installed renderer takes the calls; while the pointer
// is null they go to the static headless one. That default answers render calls with null and draw
// calls with true, so RenderBox keeps the stored size and DrawBox reports no failure.
HeadlessBoxRenderer g_defaultBoxRenderer;
IBoxRenderer* g_installedBoxRenderer = nullptr;
}

std::unique_ptr<IBoxSurface> HeadlessBoxRenderer::RenderTable(const CTable&, int32_t&, int32_t&)
{
    // The size out-parameters stay untouched; the null result makes RenderBox return before it
    // copies them.
    ++renderRequests;
    return nullptr;
}

std::unique_ptr<IBoxSurface> HeadlessBoxRenderer::RenderView(const CView&, int32_t&, int32_t&)
{
    ++renderRequests;
    return nullptr;
}

std::unique_ptr<IBoxSurface> HeadlessBoxRenderer::RenderComment(const CComment&, int32_t&, int32_t&)
{
    ++renderRequests;
    return nullptr;
}

bool HeadlessBoxRenderer::DrawTable(const CTable&, IBoxSurface&)
{
    ++drawRequests;
    return true;
}

bool HeadlessBoxRenderer::DrawView(const CView&, IBoxSurface&)
{
    ++drawRequests;
    return true;
}

bool HeadlessBoxRenderer::DrawComment(const CComment&, IBoxSurface&)
{
    ++drawRequests;
    return true;
}

std::unique_ptr<IBoxSurface> HeadlessBoxRenderer::MakeDragImage(const IBoxSurface&, int32_t, float)
{
    ++renderRequests;
    return nullptr;
}

bool HeadlessBoxRenderer::DrawDragImage(const CDatabaseSchema&, const IBoxSurface&, int32_t, int32_t)
{
    ++drawRequests;
    return true;
}

bool HeadlessBoxRenderer::PrintBox(const IBoxSurface&, QPainter*, int32_t, int32_t)
{
    ++drawRequests;
    return true;
}

IBoxRenderer& BoxRenderer()
{
    return g_installedBoxRenderer ? *g_installedBoxRenderer : g_defaultBoxRenderer;
}

void InstallBoxRenderer(IBoxRenderer* renderer)
{
    g_installedBoxRenderer = renderer;
}

HeadlessBoxRenderer& DefaultBoxRenderer()
{
    return g_defaultBoxRenderer;
}

int32_t ZoomedValue(float zoom, int32_t value)
{
    const double product = double(zoom) * double(value);
    // Must come before the range test: a NaN compares false with both limits and would reach the
    // cast.
    if (!std::isfinite(product))
        RaiseError(6, QStringLiteral("Overflow"));
    const double rounded = std::nearbyint(product);   // the default rounding: halves to even
    // Tested after rounding, so 2147483647.4 still fits while 2147483647.5 rounds up to 2147483648
    // and raises.
    if (rounded > double(std::numeric_limits<int32_t>::max()) || rounded < double(std::numeric_limits<int32_t>::min()))
        RaiseError(6, QStringLiteral("Overflow"));
    return int32_t(rounded);
}

void CalculateBoxDrawRectangle(const CDatabaseSchema* document, int32_t left, int32_t top, int32_t height,
                               int32_t width, int32_t& canvasTop, int32_t& canvasLeft, int32_t& zoomedHeight,
                               int32_t& zoomedWidth)
{
    const float zoom = document ? document->sngClientAreaZoomPercentage() : 1.0f;
    const int32_t scaleLeft = document ? document->lngClientAreaScaleLeft() : 0;
    const int32_t scaleTop = document ? document->lngClientAreaScaleTop() : 0;
    // Widened to 64 bits so that the subtraction cannot wrap before CheckedLong tests it. With
    // zoom 1.5, top 101 and scroll origin 20, 151.5 rounds to 152 and gives 132.
    canvasTop = CheckedLong(int64_t(ZoomedValue(zoom, top)) - scaleTop);
    canvasLeft = CheckedLong(int64_t(ZoomedValue(zoom, left)) - scaleLeft);
    // Sizes ignore the scroll origin.
    zoomedHeight = ZoomedValue(zoom, height);
    zoomedWidth = ZoomedValue(zoom, width);
}

int32_t DifferenceOf(int32_t value, int32_t offset)
{
    return CheckedLong(int64_t(value) - offset);
}
