#include "modForeignKeyDrawingUtilities.h"

#include "modWriteLogUtilities.h"

#include <limits>

udtPoint GetForeignKeyLineEndingPoint(const udtForeignKeyLine& line)
{
    udtPoint point;
    try {
        const auto add = [](int32_t a, int32_t b) {
            const int64_t sum = int64_t(a) + int64_t(b);
            if (sum < std::numeric_limits<int32_t>::min() || sum > std::numeric_limits<int32_t>::max())
                RaiseError(6, QStringLiteral("Overflow"));
            return static_cast<int32_t>(sum);
        };
        if (line.enuLineType == enuLineVertical) {
            point.x = line.lngLeft;
            point.y = add(line.lngTop, line.lngLength);
        } else {
            point.x = add(line.lngLeft, line.lngLength);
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
