#include "modCanvasGeometry.h"

#include "IBoxRenderer.h"
#include "modWriteLogUtilities.h"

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
