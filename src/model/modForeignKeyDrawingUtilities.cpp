// Foreign-key line segments: made, measured to their end points and drawn at a zoom and origin.
#include "modForeignKeyDrawingUtilities.h"

#include "IBoxRenderer.h"
#include "IConnectorDrawer.h"
#include "modWriteLogUtilities.h"

#include <limits>

// Computes foreign-key segments in 32-bit coordinates and draws a chain of them as one polyline.
// Sums are formed in 64 bits and narrowed here, so an overflow raises error 6 instead of wrapping.
// The chain vector is 1-based: element 0 is a placeholder that is not drawn, and the points keep
// the same numbering.
int32_t CheckedLong(int64_t value)
{
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        RaiseError(6, QStringLiteral("Overflow"));
    return static_cast<int32_t>(value);
}

udtPoint GetForeignKeyLineEndingPoint(const udtForeignKeyLine& line)
{
    udtPoint point;
    try {
        if (line.enuLineType == enuLineVertical) {
            point.x = line.lngLeft;
            // Lengths are signed: top 100 with length -30 ends at y 70.
            point.y = CheckedLong(int64_t(line.lngTop) + line.lngLength);
        } else {
            point.x = CheckedLong(int64_t(line.lngLeft) + line.lngLength);
            point.y = line.lngTop;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("modForeignKeyDrawingUtilities::GetForeignKeyLineEndingPoint"));
    }
    return point;
}

udtForeignKeyLine MakeForeignKeyLine(int32_t left, int32_t top, int32_t length, int32_t lineType)
{
    udtForeignKeyLine line;
    line.lngLeft = left;
    line.lngTop = top;
    line.lngLength = length;
    line.enuLineType = lineType;
    return line;
}

void DrawForeignKeyLines(QPainter* target, float zoom, int32_t originX, int32_t originY, int32_t penStyle,
                         int32_t color, const std::vector<udtForeignKeyLine>& lines)
{
    try {
        // The empty test comes first because size() is unsigned and 0 - 1 would wrap to a huge
        // count.
        const size_t count = lines.empty() ? 0 : lines.size() - 1;
        if (count == 0)
            return;
        // Every point is converted before anything is drawn: a failure draws nothing.
        std::vector<udtPoint> points(count + 2);
        const auto canvasPoint = [&](const udtPoint& point) {
            // The origin is taken off after zooming, so it is in zoomed units: at zoom 2, x 50
            // with origin 30 lands at 70.
            return udtPoint{CheckedLong(int64_t(ZoomedValue(zoom, point.x)) - originX),
                            CheckedLong(int64_t(ZoomedValue(zoom, point.y)) - originY)};
        };
        // Three segments need five slots: 0 unused, 1 the chain's start, 2 to 4 the segment ends.
        points[1] = canvasPoint({lines[1].lngLeft, lines[1].lngTop});
        for (size_t i = 1; i <= count; ++i)
            points[i + 1] = canvasPoint(GetForeignKeyLineEndingPoint(lines[i]));
        ConnectorDrawer().DrawPolyline(target, penStyle, 1, color, points);
    } catch (...) {
        ReportFailure(QStringLiteral("modForeignKeyDrawingUtilities::DrawForeignKeyLines"));
    }
}
