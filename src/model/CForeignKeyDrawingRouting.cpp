// Routing of a connector's chain: the committed chain and the drag chain are
// built one segment at a time, the first by the sides of both end points,
// every later one straight to the target's other coordinate, so a chain has
// at most three segments. Also the hit test of the committed segments.

#include "CForeignKeyDrawing.h"

#include "modForeignKeyDrawingUtilities.h"
#include "modWriteLogUtilities.h"

#include <algorithm>

namespace {

// The last segment of a 1-based chain, or none.
const udtForeignKeyLine* LastSegment(const std::vector<udtForeignKeyLine>& chain)
{
    // Slot 0 is a placeholder that lets segments be numbered from 1, so a vector of size one is an
    // empty chain. The pointer leads into the vector and must not be kept across a push_back.
    return chain.size() > 1 ? &chain.back() : nullptr;
}

} // namespace

// Walks from the child's connection point to the parent's and appends segments until no further
// one is needed. End points that already coincide leave a chain without segments, and the result
// is still true.
bool CForeignKeyDrawing::AddForeignKeyLineSegments()
{
    try {
        // The old segments have to go first, because BuildForeignKeyLine takes the next direction
        // from the last segment stored here.
        m_udtForeignKeyLines.assign(1, ::udtForeignKeyLine());
        if (!m_clsParentEndPoint || !m_clsChildEndPoint)
            RaiseObjectNotSet();
        udtPoint current = m_clsChildEndPoint->GetConectionPoint();
        const udtPoint target = m_clsParentEndPoint->GetConectionPoint();
        ::udtForeignKeyLine line;
        // The rules end every route after three segments; the bound only
        // guards against a rule that would never reach the target.
        while (lngForeignKeyLineCount() < MaximumLineSegments
               && BuildForeignKeyLine(current, target, m_clsChildEndPoint.get(), m_clsParentEndPoint.get(), line)) {
            // The segment must be stored before the next round, which reads its type from the
            // chain and starts where it ends.
            m_udtForeignKeyLines.push_back(line);
            current = GetForeignKeyLineEndingPoint(m_udtForeignKeyLines.back());
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::AddForeignKeyLineSegments"));
        return false;
    }
}

// Makes the same walk between the dragged copies of the end points and leaves the committed chain
// alone. The builder returns the segment itself here, so a length of zero is the signal to stop.
void CForeignKeyDrawing::AddDraggingForeignKeyLineSegments()
{
    try {
        m_udtDraggingLines.assign(1, ::udtDraggingLine());
        if (!m_clsDraggingParentEndPoint || !m_clsDraggingChildEndPoint)
            RaiseObjectNotSet();
        udtPoint current = m_clsDraggingChildEndPoint->GetConectionPoint();
        const udtPoint target = m_clsDraggingParentEndPoint->GetConectionPoint();
        ::udtDraggingLine line = BuildDraggingForeignKeyLine(current, target, m_clsDraggingChildEndPoint.get(),
                                                             m_clsDraggingParentEndPoint.get());
        // Each round builds the next segment before the count is tested again, so one built beyond
        // the maximum is dropped, not stored.
        while (line.lngLength != 0 && lngDraggingLineCount() < MaximumLineSegments) {
            m_udtDraggingLines.push_back(line);
            current = GetForeignKeyLineEndingPoint(m_udtDraggingLines.back());
            line = BuildDraggingForeignKeyLine(current, target, m_clsDraggingChildEndPoint.get(),
                                               m_clsDraggingParentEndPoint.get());
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::AddDraggingForeignKeyLineSegments"));
    }
}

// Chooses by where the route stands: nothing at the parent's connection point, the side rules at
// the child's, otherwise a turn against the last segment. With the child at (10,20), the parent at
// (100,80) and a first horizontal segment ending at (60,20), the second is vertical with length 60
// and the third horizontal with length 40, which arrives.
bool CForeignKeyDrawing::BuildForeignKeyLine(udtPoint current, udtPoint target,
                                             const CForeignKeyEndPoint* childEndPoint,
                                             const CForeignKeyEndPoint* parentEndPoint,
                                             ::udtForeignKeyLine& line) const
{
    try {
        // The caller reuses one variable for all rounds, so the previous segment is cleared before
        // any path can leave without filling it.
        line = ::udtForeignKeyLine();
        if (childEndPoint == nullptr || parentEndPoint == nullptr)
            RaiseObjectNotSet();
        if (current == parentEndPoint->GetConectionPoint())
            return false;
        if (current == childEndPoint->GetConectionPoint()) {
            line = BuildForeignKeyLineFromPointToPoint(childEndPoint, parentEndPoint);
        } else if (const ::udtForeignKeyLine* last = LastSegment(m_udtForeignKeyLines)) {
            line = last->enuLineType == enuLineVertical ? BuildHorizontalForeignKeyLine(current, target, false)
                                                        : BuildVerticalForeignKeyLine(current, target, false);
        }
        // A zero length means the route is already level with the target on that axis, and false
        // ends the caller's loop.
        return line.lngLength != 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::BuildForeignKeyLine"));
        return false;
    }
}

::udtDraggingLine CForeignKeyDrawing::BuildDraggingForeignKeyLine(udtPoint current, udtPoint target,
                                                                  const CForeignKeyEndPoint* childEndPoint,
                                                                  const CForeignKeyEndPoint* parentEndPoint) const
{
    ::udtDraggingLine line;
    try {
        if (childEndPoint == nullptr || parentEndPoint == nullptr)
            RaiseObjectNotSet();
        if (current == parentEndPoint->GetConectionPoint())
            return line;
        if (current == childEndPoint->GetConectionPoint()) {
            line = BuildForeignKeyLineFromPointToPoint(childEndPoint, parentEndPoint);
        } else if (const ::udtDraggingLine* last = LastSegment(m_udtDraggingLines)) {
            line = last->enuLineType == enuLineVertical ? BuildHorizontalForeignKeyLine(current, target, true)
                                                        : BuildVerticalForeignKeyLine(current, target, true);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::BuildDraggingForeignKeyLine"));
    }
    return line;
}

::udtForeignKeyLine CForeignKeyDrawing::BuildVerticalForeignKeyLine(udtPoint start, udtPoint target, bool drag) const
{
    ::udtForeignKeyLine line;
    try {
        // Only the committed chain is checked for two vertical segments in a row. A drag inserts
        // segments at either end of its chain, where the last segment says nothing about the
        // neighbour. The switch cannot bounce back, because the horizontal builder switches only
        // after a horizontal segment.
        if (!drag) {
            const ::udtForeignKeyLine* last = LastSegment(m_udtForeignKeyLines);
            if (last != nullptr && last->enuLineType == enuLineVertical)
                return BuildHorizontalForeignKeyLine(start, target, false);
        }
        // The length is signed: from y 80 to y 20 it is -60, a segment running upwards. The
        // subtraction is done in 64 bits because two 32-bit coordinates can differ by more than 32
        // bits hold.
        const int32_t length = CheckedLong(int64_t(target.y) - start.y);
        if (length != 0)
            line = MakeForeignKeyLine(start.x, start.y, length, enuLineVertical);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::BuildVerticalForeignKeyLine"));
    }
    return line;
}

::udtForeignKeyLine CForeignKeyDrawing::BuildHorizontalForeignKeyLine(udtPoint start, udtPoint target,
                                                                      bool drag) const
{
    ::udtForeignKeyLine line;
    try {
        if (!drag) {
            const ::udtForeignKeyLine* last = LastSegment(m_udtForeignKeyLines);
            if (last != nullptr && last->enuLineType == enuLineHorizontal)
                return BuildVerticalForeignKeyLine(start, target, false);
        }
        // Only the target's x counts; its y is ignored, so the segment ends below, above or at the
        // target.
        const int32_t length = CheckedLong(int64_t(target.x) - start.x);
        if (length != 0)
            line = MakeForeignKeyLine(start.x, start.y, length, enuLineHorizontal);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::BuildHorizontalForeignKeyLine"));
    }
    return line;
}

bool CForeignKeyDrawing::GetForeignKeyLineByCoordinates(int32_t x, int32_t y, int32_t& index) const
{
    try {
        const int32_t count = lngForeignKeyLineCount();
        // Segments are tried from the child's end, so where two bands overlap at a corner the
        // lower number wins. On a miss the caller's index is left untouched.
        for (int32_t i = 1; i <= count; ++i) {
            const ::udtForeignKeyLine& line = m_udtForeignKeyLines[size_t(i)];
            int64_t left = 0;
            int64_t top = 0;
            int64_t right = 0;
            int64_t bottom = 0;
            if (line.enuLineType == enuLineVertical) {
                left = int64_t(line.lngLeft) - 2;
                right = int64_t(line.lngLeft) + 3;
                top = line.lngTop;
                bottom = int64_t(line.lngTop) + line.lngLength;
            } else {
                left = line.lngLeft;
                right = int64_t(line.lngLeft) + line.lngLength;
                top = int64_t(line.lngTop) - 2;
                bottom = int64_t(line.lngTop) + 3;
            }
            // A negative length puts the end before the start, so the edges are sorted first. A
            // vertical segment at x 100, top 50 and length -30 gives a band from (98,20) to
            // (103,50).
            const udtRectangle band{CheckedLong(std::min(left, right)), CheckedLong(std::min(top, bottom)),
                                    CheckedLong(std::max(left, right)), CheckedLong(std::max(top, bottom))};
            if (IsPointInRectangle(band, x, y)) {
                index = i;
                return true;
            }
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::GetForeignKeyLineByCoordinates"));
        return false;
    }
}
