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

udtForeignKeyLine MakeForeignKeyLine(int32_t lngLeft, int32_t lngTop, int32_t lngLength, int32_t enuLineType)
{
    udtForeignKeyLine line;
    line.lngLeft = lngLeft;
    line.lngTop = lngTop;
    line.lngLength = lngLength;
    line.enuLineType = enuLineType;
    return line;
}
