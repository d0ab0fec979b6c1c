// Painting one end point: the connection line inside its box and the glyph
// of its kind, through the installed connector drawer.

#include "CForeignKeyEndPoint.h"

#include "IBoxRenderer.h"
#include "IConnectorDrawer.h"
#include "modForeignKeyDrawingUtilities.h"
#include "modWriteLogUtilities.h"

#include <cmath>
#include <limits>

namespace {

// R(zoom x value - offset): the offset is taken off before rounding.
int32_t DeviceCoordinate(float zoom, int32_t value, int32_t offset)
{
    // Taking the offset off first can change the result. With zoom 0.5, value 5 and offset 1 this
    // rounds 1.5 to 2, while rounding 2.5 first would give 2 and then 1. Ties go to the even
    // number under the default rounding mode.
    const double rounded = std::nearbyint(double(zoom) * double(value) - double(offset));
    // The range is tested on the double because converting an out-of-range double to int32_t is
    // undefined. isfinite is needed as well, since a NaN would pass both comparisons.
    if (!std::isfinite(rounded) || rounded > double(std::numeric_limits<int32_t>::max())
        || rounded < double(std::numeric_limits<int32_t>::min()))
        RaiseError(6, QStringLiteral("Overflow"));
    return int32_t(rounded);
}

} // namespace

// Works out the box corner for the glyph, lets DrawEndPointConnectionLine derive its own
// coordinates from the unzoomed values, and then draws the glyph after the line. A corner out of
// range raises before anything is painted.
void CForeignKeyEndPoint::DrawEndPoint(QPainter* target, int32_t offsetX, int32_t offsetY, float zoom,
                                       int32_t color) const
{
    try {
        // Here the zoomed value is rounded before the offset comes off, unlike in
        // DeviceCoordinate. Widening to 64 bits keeps the subtraction itself from overflowing
        // before CheckedLong sees the result.
        const int32_t x = CheckedLong(int64_t(ZoomedValue(zoom, GetlngLeft(true))) - offsetX);
        const int32_t y = CheckedLong(int64_t(ZoomedValue(zoom, GetlngTop(true))) - offsetY);
        DrawEndPointConnectionLine(target, color, zoom, offsetX, offsetY);
        if (m_enuEndPointType == enuEndPointParent)
            ConnectorDrawer().DrawParentEndPoint(target, color, m_enuOrientation, y, x, zoom, m_blnDrag);
        else
            ConnectorDrawer().DrawChildEndPoint(target, color, m_enuOrientation, y, x, zoom, m_blnDrag);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyEndPoint::DrawEndPoint"));
    }
}

void CForeignKeyEndPoint::DrawEndPointConnectionLine(QPainter* target, int32_t color, float zoom, int32_t offsetX,
                                                     int32_t offsetY) const
{
    try {
        const udtPoint start = GetConectionPoint();
        // Starting as a copy means each case moves one axis only. For an unknown side both ends
        // stay equal, and a line of no length still goes to the drawer.
        udtPoint stop = start;
        const bool across = m_enuOrientation == enuOrientationWest || m_enuOrientation == enuOrientationEast;
        // The long side of the box lies along the direction it faces, so a 14 x 8 box and an 8 x
        // 14 box both give 7.
        const int32_t half = int32_t(std::nearbyint(0.5 * double(across ? lngWidth() : lngHeight())));
        switch (m_enuOrientation) {
        case enuOrientationWest:
            // The 1 is subtracted on every side, so it shortens the line for west and north and
            // lengthens it for east and south. With half 7, a start at 100 stops at 106 here and
            // at 92 for east.
            stop.x = CheckedLong(int64_t(start.x) + half - 1);
            break;
        case enuOrientationEast:
            stop.x = CheckedLong(int64_t(start.x) - half - 1);
            break;
        case enuOrientationNorth:
            stop.y = CheckedLong(int64_t(start.y) + half - 1);
            break;
        case enuOrientationSouth:
            stop.y = CheckedLong(int64_t(start.y) - half - 1);
            break;
        default:
            break;   // an unknown side has no line
        }
        const int32_t x1 = DeviceCoordinate(zoom, start.x, offsetX);
        const int32_t y1 = DeviceCoordinate(zoom, start.y, offsetY);
        const int32_t x2 = DeviceCoordinate(zoom, stop.x, offsetX);
        const int32_t y2 = DeviceCoordinate(zoom, stop.y, offsetY);
        ConnectorDrawer().DrawLine(target, m_blnDrag ? ConnectorPenDotted : ConnectorPenSolid, 1, color, x1, y1, x2,
                                   y2);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyEndPoint::DrawEndPointConnectionLine"));
    }
}
