// Diagram rectangles converted into client pixels at a zoom and origin, and their visibility test.
#include "modCanvasGeometry.h"

#include "IBoxRenderer.h"
#include "modWriteLogUtilities.h"

#include <algorithm>

// Maps diagram rectangles to client pixels and works out visibility and scroll values from zoomed
// coordinates. Each edge is zoomed before the origin is subtracted, so origins count zoomed
// pixels, not diagram units. No state is kept; the visibility and scroll functions report an
// exception and answer false or 0.
udtRectangle ConvertRectangleToClientPixels(const udtRectangle& rectangle, float zoom, int32_t originX,
                                            int32_t originY)
{
    return udtRectangle{DifferenceOf(ZoomedValue(zoom, rectangle.left), originX),
                        DifferenceOf(ZoomedValue(zoom, rectangle.top), originY),
                        DifferenceOf(ZoomedValue(zoom, rectangle.right), originX),
                        DifferenceOf(ZoomedValue(zoom, rectangle.bottom), originY)};
}

bool IsRectangleVisibleOnCanvas(const udtRectangle& rectangle, float zoom, int32_t originX, int32_t originY,
                                int32_t width, int32_t height, bool completely)
{
    try {
        if (rectangle.right <= rectangle.left || rectangle.bottom <= rectangle.top)
            return false;
        const udtRectangle client = ConvertRectangleToClientPixels(rectangle, zoom, originX, originY);
        // Touching an edge is not meeting it. The last two tests drop a rectangle that rounds
        // away: at zoom 0.1, left 10 and right 12 both become 1.
        const bool meets = client.left < width && client.right > 0 && client.top < height && client.bottom > 0
                           && client.right > client.left && client.bottom > client.top;
        if (!meets)
            return false;
        if (!completely)
            return true;
        return client.left >= 0 && client.top >= 0 && client.right <= width && client.bottom <= height;
    } catch (...) {
        ReportFailure(QStringLiteral("modCanvasGeometry::IsRectangleVisibleOnCanvas"));
        return false;
    }
}

bool ScrollValueToShowSpan(int32_t lead, int32_t trail, int32_t origin, int32_t extent, int32_t margin,
                           int32_t& value)
{
    try {
        // Summed in 64 bits, since origin + extent could overflow 32.
        const int64_t viewEnd = int64_t(origin) + extent;
        if (lead < origin || lead > viewEnd) {
            value = DifferenceOf(lead, margin);
            return true;
        }
        // Reached only with the near edge in view. With origin 0 and extent 100, the span 80 to
        // 130 gives 30; the span 80 to 200 is too long and moves nothing.
        if (trail > viewEnd && int64_t(trail) - lead <= extent) {
            value = DifferenceOf(trail, extent);
            return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("modCanvasGeometry::ScrollValueToShowSpan"));
        return false;
    }
}

int32_t MaximumScrollOrigin(int32_t diagramExtent, float zoom, int32_t visibleExtent)
{
    try {
        // A diagram smaller than the view would give a negative origin.
        return std::max(0, DifferenceOf(ZoomedValue(zoom, diagramExtent), visibleExtent));
    } catch (...) {
        ReportFailure(QStringLiteral("modCanvasGeometry::MaximumScrollOrigin"));
        return 0;
    }
}
