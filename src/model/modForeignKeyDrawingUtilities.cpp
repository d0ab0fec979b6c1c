#include "modForeignKeyDrawingUtilities.h"

#include "modWriteLogUtilities.h"

#include <limits>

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
