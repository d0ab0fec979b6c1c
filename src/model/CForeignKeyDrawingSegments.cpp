// Dragging one segment sideways: a vertical segment moves left and right, a
// horizontal one up and down; its neighbours stretch or shrink so that the
// chain stays connected, and a segment is added at an end of the chain when
// the first or the last segment leaves the line of its connection point.
// With snapping, a segment within reach of a position where it would
// straighten the connector jumps onto it. Also the rectangle of what moves
// with a table drag.

#include "CDatabaseSchema.h"
#include "CForeignKey.h"
#include "CForeignKeyDrawing.h"
#include "modForeignKeyDrawingUtilities.h"
#include "modWriteLogUtilities.h"

#include <initializer_list>
#include <optional>

namespace {

// The first target the candidate snaps to, else the candidate itself.
int32_t SnapToFirst(int32_t candidate, std::initializer_list<std::optional<int32_t>> targets)
{
    // The order of the list is the priority: an earlier target within reach wins even if a later
    // one is closer. Targets without a value are skipped, so callers can pass one that does not
    // apply.
    for (const std::optional<int32_t>& target : targets) {
        if (target && CanForeignKeyLineSnap(candidate, *target))
            return *target;
    }
    return candidate;
}

} // namespace

void CForeignKeyDrawing::DragLine(int32_t index, int32_t x, int32_t y, bool snap)
{
    try {
        // The number is checked against the committed chain, since the drag chain is not read
        // until InitializeDrag has succeeded.
        if (index < 1 || index > lngForeignKeyLineCount())
            return;
        bool drawing = false;
        if (InitializeDrag()) {
            drawing = CanIDraw();
            if (drawing) {
                DrawEndPointOnCanvas(m_clsParentEndPoint.get());
                DrawEndPointOnCanvas(m_clsChildEndPoint.get());
            }
            // A copy is enough here, as it only supplies the type and the old position. A vertical
            // segment ignores y and a horizontal one ignores x, and an unchanged position moves
            // nothing.
            const ::udtDraggingLine line = DraggingLineAt(index);
            if (line.enuLineType == enuLineVertical) {
                if (x != line.lngLeft)
                    DragVerticalLine(index, x, snap);
            } else if (y != line.lngTop) {
                DragHorizontalLine(index, y, snap);
            }
        }
        // Runs for every valid segment number, also when the drag could not be initialised or the
        // position did not change, and it comes before the drawing so that the repaired chain is
        // what gets drawn.
        RepairDraggingLines();
        if (drawing)
            DrawDraggingForeignKeyLines();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::DragLine"));
    }
}

// ---- vertical segments --------------------------------------------------------------

void CForeignKeyDrawing::DragVerticalLine(int32_t index, int32_t x, bool snap)
{
    // Moves the segment first and then mends the chain around it. Take a lone segment from
    // (100,20) to (100,80), dragged to x 130: the first-line step puts a horizontal of length 30
    // before it and makes it number 2, and the last-line step then adds a horizontal of length -30
    // back to (100,80).
    try {
        const udtPoint position = snap ? SnapVerticalLine(index, x) : udtPoint{x, DraggingLineAt(index).lngTop};
        ::udtDraggingLine& line = DraggingLineAt(index);
        // Both writes happen before the steps below, because these may insert into the chain and
        // the reference must not be used after that.
        line.lngLeft = position.x;
        line.lngTop = position.y;
        // The first-line step can change index to 2, so the next two conditions test the new
        // number against the new count. Their order therefore matters, and the step must stay
        // ahead of them.
        if (index == 1)
            DragVerticalLine_FirstLine(index);
        if (index > 1 && index < lngDraggingLineCount())
            DragVerticalLine_MiddleLine(index);
        if (index == lngDraggingLineCount())
            DragVerticalLine_LastLine(index);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::DragVerticalLine"), false);
    }
}

void CForeignKeyDrawing::DragVerticalLine_FirstLine(int32_t& index)
{
    try {
        const udtPoint c = DraggingEndPoint(false).GetConectionPoint();
        const ::udtDraggingLine first = DraggingLineAt(1);
        // While the segment still stands on the child's connection point no link is needed, and
        // index keeps its value.
        if (first.lngLeft == c.x)
            return;
        int32_t at = 1;
        InsertDraggingLineBefore(BuildHorizontalForeignKeyLine(c, udtPoint{first.lngLeft, first.lngTop}, true), at);
        // The dragged segment has moved up one place. Passing this back through the reference lets
        // the caller treat it as a middle or last segment and adjust what follows it.
        index = 2;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::DragVerticalLine_FirstLine"));
    }
}

void CForeignKeyDrawing::DragVerticalLine_MiddleLine(int32_t index)
{
    try {
        // Both neighbours are horizontal, so only their x extent changes. With the segment dragged
        // from x 60 to 75, a neighbour from x 10 with length 50 grows to 65, and one from x 60 to
        // 100 now starts at 75 with length 25.
        const ::udtDraggingLine moved = DraggingLineAt(index);
        ::udtDraggingLine& before = DraggingLineAt(index - 1);
        before.lngLength = CheckedLong(int64_t(moved.lngLeft) - before.lngLeft);
        const udtPoint e = GetForeignKeyLineEndingPoint(moved);
        ::udtDraggingLine& after = DraggingLineAt(index + 1);
        // The far end has to be taken before the start is moved; it stays fixed, so the rest of
        // the chain needs no change.
        const udtPoint f = GetForeignKeyLineEndingPoint(after);
        after.lngLeft = e.x;
        after.lngLength = CheckedLong(int64_t(f.x) - e.x);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::DragVerticalLine_MiddleLine"));
    }
}

void CForeignKeyDrawing::DragVerticalLine_LastLine(int32_t index)
{
    try {
        const ::udtDraggingLine moved = DraggingLineAt(index);
        // Number 1 arrives here only when the chain has a single segment still on the child's
        // connection point, and then there is no neighbour to stretch.
        if (index != 1) {
            ::udtDraggingLine& before = DraggingLineAt(index - 1);
            before.lngLength = CheckedLong(int64_t(moved.lngLeft) - before.lngLeft);
        }
        const udtPoint e = GetForeignKeyLineEndingPoint(moved);
        const udtPoint p = DraggingEndPoint(true).GetConectionPoint();
        // One past the last number, which appends the link to the parent's connection point. If
        // the segment already ends at the parent's x, the builder hands over a line without
        // length.
        int32_t at = CheckedLong(int64_t(lngDraggingLineCount()) + 1);
        InsertDraggingLineBefore(BuildHorizontalForeignKeyLine(e, p, true), at);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::DragVerticalLine_LastLine"));
    }
}

udtPoint CForeignKeyDrawing::SnapVerticalLine(int32_t index, int32_t x) const
{
    udtPoint point{x, 0};
    try {
        point.y = DraggingLineAt(index).lngTop;
        // Number 1 is tested first, so a lone segment snaps by the first-line rule, although it is
        // also the last one.
        if (index == 1)
            point.x = SnapVerticalLine_FirstLine(x);
        else if (index < lngDraggingLineCount())
            point.x = SnapVerticalLine_MiddleLine(index, x);
        else
            point.x = SnapVerticalLine_LastLine(x);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::SnapVerticalLine"), false);
    }
    return point;
}

int32_t CForeignKeyDrawing::SnapVerticalLine_FirstLine(int32_t x) const
{
    try {
        const int32_t count = lngDraggingLineCount();
        const udtPoint c = DraggingEndPoint(false).GetConectionPoint();
        const udtPoint p = DraggingEndPoint(true).GetConectionPoint();
        // The second target is where the connector loses a bend. With two segments that is the
        // parent's x, provided the first one reaches the parent's y; with three or more it is the
        // x of the next vertical segment, where the horizontal between them shrinks to nothing. A
        // lone segment has only the child's x.
        std::optional<int32_t> second;
        if (count == 2 && GetForeignKeyLineEndingPoint(DraggingLineAt(1)).y == p.y)
            second = p.x;
        else if (count >= 3)
            second = DraggingLineAt(3).lngLeft;
        return SnapToFirst(x, {c.x, second});
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::SnapVerticalLine_FirstLine"), false);
        return x;
    }
}

int32_t CForeignKeyDrawing::SnapVerticalLine_MiddleLine(int32_t index, int32_t x) const
{
    try {
        const int32_t count = lngDraggingLineCount();
        const udtPoint c = DraggingEndPoint(false).GetConectionPoint();
        const udtPoint p = DraggingEndPoint(true).GetConectionPoint();
        // Segment 2 has just one horizontal between itself and the child, so the child's x removes
        // it. Further along, the vertical two places back takes that role.
        const std::optional<int32_t> first =
            index == 2 ? std::optional<int32_t>(c.x) : std::optional<int32_t>(DraggingLineAt(index - 2).lngLeft);
        // In a chain of three with the child at x 10 and the parent at x 100, segment 2 has no
        // vertical after it, so it can snap to 10 or, if it ends at the parent's y, to 100.
        std::optional<int32_t> second;
        if (int64_t(index) + 2 <= count)
            second = DraggingLineAt(index + 2).lngLeft;
        else if (GetForeignKeyLineEndingPoint(DraggingLineAt(index)).y == p.y)
            second = p.x;
        return SnapToFirst(x, {first, second});
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::SnapVerticalLine_MiddleLine"), false);
        return x;
    }
}

int32_t CForeignKeyDrawing::SnapVerticalLine_LastLine(int32_t x) const
{
    try {
        const int32_t count = lngDraggingLineCount();
        const udtPoint c = DraggingEndPoint(false).GetConectionPoint();
        const udtPoint p = DraggingEndPoint(true).GetConectionPoint();
        // Here the parent's x comes first and the second target looks backwards: the vertical two
        // places before or, in a chain of two, the child's x if the segment starts at the child's
        // y.
        std::optional<int32_t> second;
        if (count >= 3)
            second = DraggingLineAt(count - 2).lngLeft;
        else if (DraggingLineAt(count).lngTop == c.y)
            second = c.x;
        return SnapToFirst(x, {p.x, second});
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::SnapVerticalLine_LastLine"), false);
        return x;
    }
}

// ---- horizontal segments ------------------------------------------------------------

void CForeignKeyDrawing::DragHorizontalLine(int32_t index, int32_t y, bool snap)
{
    // The same sequence as for a vertical segment with the axes exchanged: y is what moves, and
    // the links added at the ends are vertical.
    try {
        const udtPoint position = snap ? SnapHorizontalLine(index, y) : udtPoint{DraggingLineAt(index).lngLeft, y};
        ::udtDraggingLine& line = DraggingLineAt(index);
        line.lngLeft = position.x;
        line.lngTop = position.y;
        if (index == 1)
            DragHorizontalLine_FirstLine(index);
        if (index > 1 && index < lngDraggingLineCount())
            DragHorizontalLine_MiddleLine(index);
        if (index == lngDraggingLineCount())
            DragHorizontalLine_LastLine(index);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::DragHorizontalLine"));
    }
}

void CForeignKeyDrawing::DragHorizontalLine_FirstLine(int32_t& index)
{
    try {
        const udtPoint c = DraggingEndPoint(false).GetConectionPoint();
        const ::udtDraggingLine first = DraggingLineAt(1);
        if (first.lngTop == c.y)
            return;
        // With the child at (10,20) and the segment dragged to y 35, a vertical of length 15 goes
        // in at place 1 and the dragged segment becomes number 2.
        int32_t at = 1;
        InsertDraggingLineBefore(BuildVerticalForeignKeyLine(c, udtPoint{first.lngLeft, first.lngTop}, true), at);
        index = 2;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::DragHorizontalLine_FirstLine"));
    }
}

void CForeignKeyDrawing::DragHorizontalLine_MiddleLine(int32_t index)
{
    try {
        // Lengths may be negative here as well. Moved from y 80 to 90, the segment stretches a
        // vertical from y 20 from length 60 to 70, and one that ran from 80 up to 50 now starts at
        // 90 with length -40.
        const ::udtDraggingLine moved = DraggingLineAt(index);
        ::udtDraggingLine& before = DraggingLineAt(index - 1);
        before.lngLength = CheckedLong(int64_t(moved.lngTop) - before.lngTop);
        const udtPoint e = GetForeignKeyLineEndingPoint(moved);
        ::udtDraggingLine& after = DraggingLineAt(index + 1);
        const udtPoint f = GetForeignKeyLineEndingPoint(after);
        after.lngTop = e.y;
        after.lngLength = CheckedLong(int64_t(f.y) - e.y);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::DragHorizontalLine_MiddleLine"));
    }
}

void CForeignKeyDrawing::DragHorizontalLine_LastLine(int32_t index)
{
    try {
        const ::udtDraggingLine moved = DraggingLineAt(index);
        // The previous vertical is stretched to the new y before the link to the parent is added,
        // so the chain is connected up to this segment's end.
        if (index != 1) {
            ::udtDraggingLine& before = DraggingLineAt(index - 1);
            before.lngLength = CheckedLong(int64_t(moved.lngTop) - before.lngTop);
        }
        const udtPoint e = GetForeignKeyLineEndingPoint(moved);
        const udtPoint p = DraggingEndPoint(true).GetConectionPoint();
        int32_t at = CheckedLong(int64_t(lngDraggingLineCount()) + 1);
        InsertDraggingLineBefore(BuildVerticalForeignKeyLine(e, p, true), at);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::DragHorizontalLine_LastLine"));
    }
}

udtPoint CForeignKeyDrawing::SnapHorizontalLine(int32_t index, int32_t y) const
{
    // Only y can snap; x is filled in from the segment itself, so the caller can write both values
    // back.
    udtPoint point{0, y};
    try {
        point.x = DraggingLineAt(index).lngLeft;
        if (index == 1)
            point.y = SnapHorizontalLine_FirstLine(y);
        else if (index < lngDraggingLineCount())
            point.y = SnapHorizontalLine_MiddleLine(index, y);
        else
            point.y = SnapHorizontalLine_LastLine(y);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::SnapHorizontalLine"), false);
    }
    return point;
}

int32_t CForeignKeyDrawing::SnapHorizontalLine_FirstLine(int32_t y) const
{
    try {
        const int32_t count = lngDraggingLineCount();
        const udtPoint c = DraggingEndPoint(false).GetConectionPoint();
        const udtPoint p = DraggingEndPoint(true).GetConectionPoint();
        // In a chain of two the parent's y counts only if this segment already reaches the
        // parent's x; from three on, the next horizontal segment is the target.
        std::optional<int32_t> second;
        if (count == 2 && GetForeignKeyLineEndingPoint(DraggingLineAt(1)).x == p.x)
            second = p.y;
        else if (count >= 3)
            second = DraggingLineAt(3).lngTop;
        return SnapToFirst(y, {c.y, second});
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::SnapHorizontalLine_FirstLine"), false);
        return y;
    }
}

int32_t CForeignKeyDrawing::SnapHorizontalLine_MiddleLine(int32_t index, int32_t y) const
{
    try {
        const int32_t count = lngDraggingLineCount();
        const udtPoint c = DraggingEndPoint(false).GetConectionPoint();
        const udtPoint p = DraggingEndPoint(true).GetConectionPoint();
        // Even steps lead to segments of the same direction, so index - 2 and index + 2 are
        // horizontal as long as the chain alternates.
        const std::optional<int32_t> first =
            index == 2 ? std::optional<int32_t>(c.y) : std::optional<int32_t>(DraggingLineAt(index - 2).lngTop);
        std::optional<int32_t> second;
        if (int64_t(index) + 2 <= count)
            second = DraggingLineAt(index + 2).lngTop;
        else if (GetForeignKeyLineEndingPoint(DraggingLineAt(index)).x == p.x)
            second = p.y;
        return SnapToFirst(y, {first, second});
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::SnapHorizontalLine_MiddleLine"), false);
        return y;
    }
}

int32_t CForeignKeyDrawing::SnapHorizontalLine_LastLine(int32_t y) const
{
    try {
        const int32_t count = lngDraggingLineCount();
        const udtPoint c = DraggingEndPoint(false).GetConectionPoint();
        const udtPoint p = DraggingEndPoint(true).GetConectionPoint();
        // The child's y is offered only in a shorter chain whose last segment starts at the
        // child's x, where the segment could run straight out of the child.
        std::optional<int32_t> second;
        if (count >= 3)
            second = DraggingLineAt(count - 2).lngTop;
        else if (DraggingLineAt(count).lngLeft == c.x)
            second = c.y;
        return SnapToFirst(y, {p.y, second});
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::SnapHorizontalLine_LastLine"), false);
        return y;
    }
}

// ---- rectangles ---------------------------------------------------------------------

udtRectangle CForeignKeyDrawing::GetDraggingRectangle() const
{
    // Stays at its default when neither table is selected, and also after a failure before it is
    // filled.
    udtRectangle rectangle;
    try {
        const CForeignKey* key = clsParentForeignKey();
        if (key == nullptr || m_dbsParent == nullptr)
            RaiseObjectNotSet();
        const bool parentSelected = m_dbsParent->IsTableSelected(key->lngParentTableID());
        const bool childSelected = m_dbsParent->IsTableSelected(key->lngChildTableID());
        // With both tables selected the whole connector moves along. A key whose parent and child
        // are the same table also lands here, because both lookups then ask for the same ID.
        if (parentSelected && childSelected) {
            rectangle = udtBoundingRectangle();
        } else if (parentSelected || childSelected) {
            // Exactly one table is selected at this point, so testing the parent alone decides
            // which end point moves. The rectangle covers that end point and not the segments that
            // follow it.
            const CForeignKeyEndPoint* endPoint = parentSelected ? m_clsParentEndPoint.get() : m_clsChildEndPoint.get();
            if (endPoint == nullptr)
                RaiseObjectNotSet();
            rectangle = endPoint->GetBoundingRectangle(true);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::GetDraggingRectangle"));
    }
    return rectangle;
}
