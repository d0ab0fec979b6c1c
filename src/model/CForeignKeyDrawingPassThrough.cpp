// The end-point pass-through repair of a drag: a shifted segment next to an
// end point that runs through that end point's own box is moved off it, so
// that the connector passes the box on one side and reaches the connection
// point from outside. The parent side looks at the last two segments, the
// child side at the first two; each side then merges collinear neighbours.
//
// A west or east box is left above (two rows clear, T - 2) or below (the
// first row past it, T + H); a north or south box to the left (A - 2) or to
// the right (A + W).

#include "CForeignKeyDrawing.h"
#include "modForeignKeyDrawingUtilities.h"
#include "modWriteLogUtilities.h"

#include <algorithm>

namespace {

// The sign, and with it the direction, is kept: 40 becomes 20 and -40 becomes -20.
int32_t Half(int32_t length) { return RoundedLong(length * 0.5); }
bool FacesHorizontally(int32_t side) { return side == enuOrientationWest || side == enuOrientationEast; }

} // namespace

// Extends the chain from the end of its last segment towards the parent's connection point, so at
// least one segment must be in place. The repairs that halve a segment finish with this call,
// because halving leaves the chain short of its target.
void CForeignKeyDrawing::RouteDraggingLinesOn()
{
    const CForeignKeyEndPoint& child = DraggingEndPoint(false);
    const CForeignKeyEndPoint& parent = DraggingEndPoint(true);
    const udtPoint target = parent.GetConectionPoint();
    // A route never needs more than a few steps; the bound only guards
    // against a chain that would not end.
    for (int32_t step = 0; step < MaximumLineSegments; ++step) {
        // The count and the end point are read anew in each step, since the insert below has made
        // the chain longer.
        const udtPoint current = GetForeignKeyLineEndingPoint(DraggingLineAt(lngDraggingLineCount()));
        const ::udtDraggingLine next = BuildDraggingForeignKeyLine(current, target, &child, &parent);
        // A segment of length 0 is the builder's sign that no further step is needed; it is not
        // added to the chain.
        if (next.lngLength == 0)
            return;
        int32_t index = CheckedSum(lngDraggingLineCount(), 1);
        InsertDraggingLineBefore(next, index);
    }
}

// ---- detection ------------------------------------------------------------------

void CForeignKeyDrawing::FindAndRepairEndPointPassThrough()
{
    try {
        // The parent side goes first and merges its neighbours before the child side counts. The
        // child side therefore works on the repaired chain: what began as a single segment may
        // reach it as several and take the multiple-line path.
        FindAndRepairParentEndPointPassThrough();
        FindAndRepairChildEndPointPassThrough();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::FindAndRepairEndPointPassThrough"));
    }
}

void CForeignKeyDrawing::FindAndRepairParentEndPointPassThrough()
{
    try {
        const int32_t count = lngDraggingLineCount();
        if (count >= 1) {
            const CForeignKeyEndPoint& parent = DraggingEndPoint(true);
            if (count == 1) {
                if (parent.PassesThroughEndPoint(DraggingLineAt(1)))
                    HandleParentEndPointPassThrough_SingleLine();
            } else {
                if (parent.PassesThroughEndPoint(DraggingLineAt(count)))
                    HandleParentEndPointPassThrough_MultipleLine(count);
                // P2 adds a segment, so after it this index names neither the last nor the
                // second-to-last one and the handler leaves the chain alone. With 4 segments P2
                // makes 5, and index 3 is neither 5 nor 4. If the last segment was not changed,
                // index 3 is still the second-to-last and can be repaired.
                if (parent.PassesThroughEndPoint(DraggingLineAt(count - 1)))
                    HandleParentEndPointPassThrough_MultipleLine(count - 1);
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::FindAndRepairParentEndPointPassThrough"));
    }
    // Stands outside the try, so the merge also runs when no segment passed and after a failure,
    // on whatever chain is left by then.
    CombineLikeDraggingLines();
}

void CForeignKeyDrawing::FindAndRepairChildEndPointPassThrough()
{
    try {
        const int32_t count = lngDraggingLineCount();
        if (count >= 1) {
            const CForeignKeyEndPoint& child = DraggingEndPoint(false);
            if (count == 1) {
                if (child.PassesThroughEndPoint(DraggingLineAt(1)))
                    HandleChildEndPointPassThrough_SingleLine();
            } else {
                if (child.PassesThroughEndPoint(DraggingLineAt(1)))
                    HandleChildEndPointPassThrough_MultipleLine(1);
                // After C2 a new step stands in front, so segment 2 is then the moved first
                // segment and no longer the old second one. If segment 1 was left alone, this
                // tests the original second segment.
                if (child.PassesThroughEndPoint(DraggingLineAt(2)))
                    HandleChildEndPointPassThrough_MultipleLine(2);
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::FindAndRepairChildEndPointPassThrough"));
    }
    CombineLikeDraggingLines();
}

// ---- choice of case -------------------------------------------------------------

void CForeignKeyDrawing::HandleParentEndPointPassThrough_SingleLine()
{
    try {
        // The side of the table the end point sits on picks the handler, not the direction of the
        // segment. The handler then checks the direction itself and leaves a segment of the other
        // kind unchanged.
        if (FacesHorizontally(DraggingEndPoint(true).enuOrientation()))
            HandleParentEndPointPassThrough_SingleLine_Horizontal();
        else
            HandleParentEndPointPassThrough_SingleLine_Vertical();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::HandleParentEndPointPassThrough_SingleLine"));
    }
}

// The index counts from 1 and must lie within the chain, because the handlers read that segment
// before they look at its position.
void CForeignKeyDrawing::HandleParentEndPointPassThrough_MultipleLine(int32_t index)
{
    try {
        if (FacesHorizontally(DraggingEndPoint(true).enuOrientation()))
            HandleParentEndPointPassThrough_MultipleLine_Horizontal(index);
        else
            HandleParentEndPointPassThrough_MultipleLine_Vertical(index);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::HandleParentEndPointPassThrough_MultipleLine"));
    }
}

void CForeignKeyDrawing::HandleParentEndPointPassThrough_MultipleLine_Horizontal(int32_t index)
{
    try {
        // At a west or east box a vertical segment that passes is left as it is; the repairs below
        // move a segment to another row, which makes sense for a horizontal one.
        if (DraggingLineAt(index).enuLineType != enuLineHorizontal)
            return;
        // The index is compared with the count of this moment, not with the one the caller started
        // from. An index that an earlier insert has pushed further from the end matches neither
        // branch, and nothing happens.
        if (index == lngDraggingLineCount())
            SkewParentEndPointPassThrough_MultipleLine_Horizontal_LastLine();
        else if (index == lngDraggingLineCount() - 1)
            SkewParentEndPointPassThrough_MultipleLine_Horizontal_SecondLastLine();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::HandleParentEndPointPassThrough_MultipleLine_Horizontal"));
    }
}

void CForeignKeyDrawing::HandleParentEndPointPassThrough_MultipleLine_Vertical(int32_t index)
{
    try {
        // The mirror of the horizontal case: at a north or south box the repairs move a segment to
        // another column, so a horizontal one is left as it is.
        if (DraggingLineAt(index).enuLineType != enuLineVertical)
            return;
        if (index == lngDraggingLineCount())
            SkewParentEndPointPassThrough_MultipleLine_Vertical_LastLine();
        else if (index == lngDraggingLineCount() - 1)
            SkewParentEndPointPassThrough_MultipleLine_Vertical_SecondLastLine();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::HandleParentEndPointPassThrough_MultipleLine_Vertical"));
    }
}

void CForeignKeyDrawing::SkewParentEndPointPassThrough_MultipleLine_Horizontal_SecondLastLine()
{
    try {
        const int32_t count = lngDraggingLineCount();
        if (DraggingLineAt(count - 1).enuLineType != enuLineHorizontal)
            return;
        // With two segments nothing lies before the passing one that could carry it to another
        // row, so it is halved and the rest is routed anew. From three on, segment count - 2
        // exists and is lengthened or cut instead, which needs no routing.
        if (count <= 2)
            SkewParentEndPointPassThrough_TwoLines_Horizontal_SecondLastLine();
        else
            SkewParentEndPointPassThrough_MoreThanTwoLines_Horizontal_SecondLastLine();
    } catch (...) {
        ReportFailure(
            QStringLiteral("CForeignKeyDrawing::SkewParentEndPointPassThrough_MultipleLine_Horizontal_SecondLastLine"));
    }
}

void CForeignKeyDrawing::SkewParentEndPointPassThrough_MultipleLine_Vertical_SecondLastLine()
{
    try {
        const int32_t count = lngDraggingLineCount();
        if (DraggingLineAt(count - 1).enuLineType != enuLineVertical)
            return;
        // The same choice with the axes swapped: from three segments on, segment count - 2 carries
        // the passing one sideways to another column.
        if (count <= 2)
            SkewParentEndPointPassThrough_TwoLines_Vertical_SecondLastLine();
        else
            SkewParentEndPointPassThrough_MoreThanTwoLines_Vertical_SecondLastLine();
    } catch (...) {
        ReportFailure(
            QStringLiteral("CForeignKeyDrawing::SkewParentEndPointPassThrough_MultipleLine_Vertical_SecondLastLine"));
    }
}

void CForeignKeyDrawing::HandleChildEndPointPassThrough_SingleLine()
{
    try {
        if (FacesHorizontally(DraggingEndPoint(false).enuOrientation()))
            HandleChildEndPointPassThrough_SingleLine_Horizontal();
        else
            HandleChildEndPointPassThrough_SingleLine_Vertical();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::HandleChildEndPointPassThrough_SingleLine"));
    }
}

void CForeignKeyDrawing::HandleChildEndPointPassThrough_MultipleLine(int32_t index)
{
    try {
        // Here the child's own side decides; it can differ from the parent's, so one chain may get
        // a horizontal repair at one end and a vertical one at the other.
        if (FacesHorizontally(DraggingEndPoint(false).enuOrientation()))
            HandleChildEndPointPassThrough_MultipleLine_Horizontal(index);
        else
            HandleChildEndPointPassThrough_MultipleLine_Vertical(index);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::HandleChildEndPointPassThrough_MultipleLine"));
    }
}

void CForeignKeyDrawing::HandleChildEndPointPassThrough_MultipleLine_Horizontal(int32_t index)
{
    try {
        if (DraggingLineAt(index).enuLineType != enuLineHorizontal)
            return;
        // The child's indices count from the front, so unlike on the parent side the branch taken
        // does not depend on how long the chain is now.
        if (index == 1)
            SkewChildEndPointPassThrough_MultipleLine_Horizontal_FirstLine();
        else if (index == 2)
            SkewChildEndPointPassThrough_MultipleLine_Horizontal_SecondLine();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::HandleChildEndPointPassThrough_MultipleLine_Horizontal"));
    }
}

void CForeignKeyDrawing::HandleChildEndPointPassThrough_MultipleLine_Vertical(int32_t index)
{
    try {
        if (DraggingLineAt(index).enuLineType != enuLineVertical)
            return;
        if (index == 1)
            SkewChildEndPointPassThrough_MultipleLine_Vertical_FirstLine();
        else if (index == 2)
            SkewChildEndPointPassThrough_MultipleLine_Vertical_SecondLine();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::HandleChildEndPointPassThrough_MultipleLine_Vertical"));
    }
}

void CForeignKeyDrawing::SkewChildEndPointPassThrough_MultipleLine_Horizontal_SecondLine()
{
    try {
        if (DraggingLineAt(2).enuLineType != enuLineHorizontal)
            return;
        // With two segments the passing one is also the last, so moving it would lose the link to
        // the parent, and the remainder has to be routed again. From three on, segment 3 takes up
        // the shift by changing its length, and the rest of the chain stays where it is.
        if (lngDraggingLineCount() <= 2)
            SkewChildEndPointPassThrough_TwoLines_Horizontal_SecondLine();
        else
            SkewChildEndPointPassThrough_MoreThanTwoLines_Horizontal_SecondLine();
    } catch (...) {
        ReportFailure(
            QStringLiteral("CForeignKeyDrawing::SkewChildEndPointPassThrough_MultipleLine_Horizontal_SecondLine"));
    }
}

void CForeignKeyDrawing::SkewChildEndPointPassThrough_MultipleLine_Vertical_SecondLine()
{
    try {
        if (DraggingLineAt(2).enuLineType != enuLineVertical)
            return;
        // The split is the same for columns: segment 3 takes up a sideways shift if it exists,
        // otherwise the way to the parent is routed again.
        if (lngDraggingLineCount() <= 2)
            SkewChildEndPointPassThrough_TwoLines_Vertical_SecondLine();
        else
            SkewChildEndPointPassThrough_MoreThanTwoLines_Vertical_SecondLine();
    } catch (...) {
        ReportFailure(
            QStringLiteral("CForeignKeyDrawing::SkewChildEndPointPassThrough_MultipleLine_Vertical_SecondLine"));
    }
}

// ---- parent cases -----------------------------------------------------------------

// P1: a single segment is halved and detours past the box.
void CForeignKeyDrawing::HandleParentEndPointPassThrough_SingleLine_Horizontal()
{
    try {
        const CForeignKeyEndPoint& parent = DraggingEndPoint(true);
        ::udtDraggingLine& line = DraggingLineAt(1);
        if (line.enuLineType != enuLineHorizontal)
            return;
        // With T 16, H 9 and a segment from (10, 20) of length 40, the half ends at (30, 20). The
        // level below is 25, so a step of 25 - 20 = 5 leads to (30, 25), and routing finds the way
        // from there. This case goes below the box whichever way the segment runs.
        line.lngLength = Half(line.lngLength);
        const udtPoint end = GetForeignKeyLineEndingPoint(line);
        const int32_t below = CheckedSum(parent.GetlngTop(false), parent.lngHeight());
        int32_t index = CheckedSum(lngDraggingLineCount(), 1);
        // The arguments read the halved segment before the insert changes the chain, and the
        // reference is not used again afterwards.
        InsertDraggingLineBefore(MakeForeignKeyLine(end.x, end.y, CheckedDifference(below, line.lngTop), enuLineVertical),
                                 index);
        RouteDraggingLinesOn();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::HandleParentEndPointPassThrough_SingleLine_Horizontal"));
    }
}

void CForeignKeyDrawing::HandleParentEndPointPassThrough_SingleLine_Vertical()
{
    try {
        const CForeignKeyEndPoint& parent = DraggingEndPoint(true);
        ::udtDraggingLine& line = DraggingLineAt(1);
        if (line.enuLineType != enuLineVertical)
            return;
        // The same in columns: with A 16, W 9 and a segment from (20, 10) of length 40, the half
        // ends at (20, 30) and a step of 25 - 20 = 5 leads to (25, 30). The detour goes to the
        // right whichever way the segment runs.
        line.lngLength = Half(line.lngLength);
        const udtPoint end = GetForeignKeyLineEndingPoint(line);
        const int32_t right = CheckedSum(parent.GetlngLeft(false), parent.lngWidth());
        int32_t index = CheckedSum(lngDraggingLineCount(), 1);
        InsertDraggingLineBefore(MakeForeignKeyLine(end.x, end.y, CheckedDifference(right, line.lngLeft), enuLineHorizontal),
                                 index);
        RouteDraggingLinesOn();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::HandleParentEndPointPassThrough_SingleLine_Vertical"));
    }
}

namespace {

// The new length of the segment before the last one in case P2: cut back
// to the level before the box or carried on to the level past it, in the
// segment's own direction where that keeps its sign. A segment of length 0
// takes the rule of one running back (towards the level before the box).
int32_t SkewedLength(int32_t length, int32_t toBefore, int32_t toPast)
{
    if (length > 0) {
        // Take a box with T 16 and H 9 and an end in row 20, so toBefore is -6 and toPast is 5. A
        // segment of 20 from row 0 is cut to 14 and ends in row 14. One of 5 from row 15 would
        // become -1, so it is carried on to 10 and ends in row 25. The 64-bit sum keeps the sign
        // test right even where the result would not fit.
        const int64_t cut = int64_t(length) + toBefore;
        return CheckedLong(cut > 0 ? cut : int64_t(length) + toPast);
    }
    // Running back, the level past the box is met first. With the same numbers, -20 from row 40
    // becomes -15 and ends in row 25; -4 from row 24 would turn into 1, so it becomes -10 and ends
    // in row 14. A length of 0 in row 20 becomes -6.
    const int64_t cut = int64_t(length) + toPast;
    return CheckedLong(cut < 0 ? cut : int64_t(length) + toBefore);
}

} // namespace

// P2: the last segment passes; the one before it is cut back or carried on,
// and a short step leads into the connection point.
void CForeignKeyDrawing::SkewParentEndPointPassThrough_MultipleLine_Horizontal_LastLine()
{
    try {
        const CForeignKeyEndPoint& parent = DraggingEndPoint(true);
        const udtPoint c = parent.GetConectionPoint();
        const int32_t count = lngDraggingLineCount();
        // A copy, because the element is overwritten below. Its end lies in the row of the passing
        // segment, and both distances are measured from there, which takes this segment to be
        // vertical.
        const ::udtDraggingLine before = DraggingLineAt(count - 1);
        const udtPoint end = GetForeignKeyLineEndingPoint(before);
        const int32_t up = CheckedDifference(CheckedDifference(parent.GetlngTop(false), 2), end.y);
        const int32_t down = CheckedDifference(CheckedSum(parent.GetlngTop(false), parent.lngHeight()), end.y);
        const int32_t length = SkewedLength(before.lngLength, up, down);
        DraggingLineAt(count - 1) = MakeForeignKeyLine(before.lngLeft, before.lngTop, length, before.enuLineType);
        const udtPoint moved = GetForeignKeyLineEndingPoint(DraggingLineAt(count - 1));
        ::udtDraggingLine& last = DraggingLineAt(count);
        // The last segment keeps its length and moves to the new row, so it still ends in the same
        // column as before.
        last = MakeForeignKeyLine(moved.x, moved.y, last.lngLength, enuLineHorizontal);
        const udtPoint lastEnd = GetForeignKeyLineEndingPoint(last);
        int32_t index = CheckedSum(count, 1);
        // The closing step makes up the difference in rows: from row 14 to a connection point in
        // row 20 its length is 6. It corrects the row alone, so the last segment must already have
        // ended in the column of the connection point.
        InsertDraggingLineBefore(MakeForeignKeyLine(lastEnd.x, lastEnd.y, CheckedDifference(c.y, lastEnd.y), enuLineVertical),
                                 index);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::SkewParentEndPointPassThrough_MultipleLine_Horizontal_LastLine"));
    }
}

void CForeignKeyDrawing::SkewParentEndPointPassThrough_MultipleLine_Vertical_LastLine()
{
    try {
        const CForeignKeyEndPoint& parent = DraggingEndPoint(true);
        const udtPoint c = parent.GetConectionPoint();
        const int32_t count = lngDraggingLineCount();
        const ::udtDraggingLine before = DraggingLineAt(count - 1);
        const udtPoint end = GetForeignKeyLineEndingPoint(before);
        // With A 16, W 9 and an end in column 20, left is 14 - 20 = -6 and right is 25 - 20 = 5.
        // SkewedLength then chooses between them exactly as it does for rows.
        const int32_t left = CheckedDifference(CheckedDifference(parent.GetlngLeft(false), 2), end.x);
        const int32_t right = CheckedDifference(CheckedSum(parent.GetlngLeft(false), parent.lngWidth()), end.x);
        const int32_t length = SkewedLength(before.lngLength, left, right);
        DraggingLineAt(count - 1) = MakeForeignKeyLine(before.lngLeft, before.lngTop, length, before.enuLineType);
        const udtPoint moved = GetForeignKeyLineEndingPoint(DraggingLineAt(count - 1));
        ::udtDraggingLine& last = DraggingLineAt(count);
        last = MakeForeignKeyLine(moved.x, moved.y, last.lngLength, enuLineVertical);
        const udtPoint lastEnd = GetForeignKeyLineEndingPoint(last);
        int32_t index = CheckedSum(count, 1);
        // Closes the gap in columns alone; the row is right only if the last segment ended in the
        // row of the connection point before it was moved.
        InsertDraggingLineBefore(
            MakeForeignKeyLine(lastEnd.x, lastEnd.y, CheckedDifference(c.x, lastEnd.x), enuLineHorizontal), index);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::SkewParentEndPointPassThrough_MultipleLine_Vertical_LastLine"));
    }
}

// P3: two segments, the first passes; it is halved and the second steps to
// the level on the far side from where the first runs, then routing goes on.
void CForeignKeyDrawing::SkewParentEndPointPassThrough_TwoLines_Horizontal_SecondLastLine()
{
    try {
        const CForeignKeyEndPoint& parent = DraggingEndPoint(true);
        const udtPoint c = parent.GetConectionPoint();
        ::udtDraggingLine& first = DraggingLineAt(1);
        first.lngLength = Half(first.lngLength);
        // A first segment above the connection point's row goes over the box, one in that row or
        // below it goes under. With T 16, H 9 and c.y 20, row 18 gives level 14 and row 22 gives
        // level 25.
        const int32_t level = first.lngTop < c.y ? CheckedDifference(parent.GetlngTop(false), 2)
                                                 : CheckedSum(parent.GetlngTop(false), parent.lngHeight());
        const udtPoint end = GetForeignKeyLineEndingPoint(first);
        // The old second segment is replaced whole, since it led from the uncut end to the
        // connection point. The end must be taken after the halving, or the new segment would
        // start where the first one no longer reaches.
        DraggingLineAt(2) = MakeForeignKeyLine(end.x, end.y, CheckedDifference(level, first.lngTop), enuLineVertical);
        RouteDraggingLinesOn();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::SkewParentEndPointPassThrough_TwoLines_Horizontal_SecondLastLine"));
    }
}

void CForeignKeyDrawing::SkewParentEndPointPassThrough_TwoLines_Vertical_SecondLastLine()
{
    try {
        const CForeignKeyEndPoint& parent = DraggingEndPoint(true);
        const udtPoint c = parent.GetConectionPoint();
        ::udtDraggingLine& first = DraggingLineAt(1);
        first.lngLength = Half(first.lngLength);
        // A first segment left of the connection point's column passes the box on the left,
        // otherwise on the right. With A 16, W 9 and c.x 20, column 18 gives 14 and column 22
        // gives 25.
        const int32_t level = first.lngLeft < c.x ? CheckedDifference(parent.GetlngLeft(false), 2)
                                                  : CheckedSum(parent.GetlngLeft(false), parent.lngWidth());
        const udtPoint end = GetForeignKeyLineEndingPoint(first);
        DraggingLineAt(2) = MakeForeignKeyLine(end.x, end.y, CheckedDifference(level, first.lngLeft), enuLineHorizontal);
        RouteDraggingLinesOn();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::SkewParentEndPointPassThrough_TwoLines_Vertical_SecondLastLine"));
    }
}

// P4: the second-to-last segment passes; the one before it runs on to the
// far side of the box, the passing one moves with it and the last one
// leads back into the connection point.
void CForeignKeyDrawing::SkewParentEndPointPassThrough_MoreThanTwoLines_Horizontal_SecondLastLine()
{
    try {
        const CForeignKeyEndPoint& parent = DraggingEndPoint(true);
        const udtPoint c = parent.GetConectionPoint();
        const int32_t count = lngDraggingLineCount();
        ::udtDraggingLine& j = DraggingLineAt(count - 2);
        // The direction of the segment before the passing one decides: running down it goes on to
        // T + H, running up or having no length it goes to T - 2. With T 16 and H 9, a segment
        // from row 0 to row 20 is lengthened from 20 to 25.
        const int32_t level = j.lngLength > 0 ? CheckedSum(parent.GetlngTop(false), parent.lngHeight())
                                              : CheckedDifference(parent.GetlngTop(false), 2);
        j = MakeForeignKeyLine(j.lngLeft, j.lngTop, CheckedDifference(level, j.lngTop), j.enuLineType);
        const udtPoint jEnd = GetForeignKeyLineEndingPoint(j);
        ::udtDraggingLine& k = DraggingLineAt(count - 1);
        // The passing segment changes its start but not its length, so it still ends in its old
        // column.
        k.lngLeft = jEnd.x;
        k.lngTop = jEnd.y;
        const udtPoint kEnd = GetForeignKeyLineEndingPoint(k);
        ::udtDraggingLine& last = DraggingLineAt(count);
        // From row 25 to a connection point in row 20 the last segment gets the length -5. It is
        // rebuilt from its new start to the connection point, so the chain stays closed without
        // routing and its count does not change.
        last = MakeForeignKeyLine(kEnd.x, kEnd.y, CheckedDifference(c.y, kEnd.y), last.enuLineType);
    } catch (...) {
        ReportFailure(
            QStringLiteral("CForeignKeyDrawing::SkewParentEndPointPassThrough_MoreThanTwoLines_Horizontal_SecondLastLine"));
    }
}

void CForeignKeyDrawing::SkewParentEndPointPassThrough_MoreThanTwoLines_Vertical_SecondLastLine()
{
    try {
        const CForeignKeyEndPoint& parent = DraggingEndPoint(true);
        const udtPoint c = parent.GetConectionPoint();
        const int32_t count = lngDraggingLineCount();
        ::udtDraggingLine& j = DraggingLineAt(count - 2);
        // A length of 0 goes to the right here, whereas the horizontal case sends it to the level
        // before the box.
        const int32_t level = j.lngLength < 0 ? CheckedDifference(parent.GetlngLeft(false), 2)
                                              : CheckedSum(parent.GetlngLeft(false), parent.lngWidth());
        j = MakeForeignKeyLine(j.lngLeft, j.lngTop, CheckedDifference(level, j.lngLeft), j.enuLineType);
        const udtPoint jEnd = GetForeignKeyLineEndingPoint(j);
        ::udtDraggingLine& k = DraggingLineAt(count - 1);
        // Both coordinates are taken from the moved end so that the two segments stay joined; the
        // length, and so the row where this one ends, is unchanged.
        k.lngLeft = jEnd.x;
        k.lngTop = jEnd.y;
        const udtPoint kEnd = GetForeignKeyLineEndingPoint(k);
        ::udtDraggingLine& last = DraggingLineAt(count);
        last = MakeForeignKeyLine(kEnd.x, kEnd.y, CheckedDifference(c.x, kEnd.x), last.enuLineType);
    } catch (...) {
        ReportFailure(
            QStringLiteral("CForeignKeyDrawing::SkewParentEndPointPassThrough_MoreThanTwoLines_Vertical_SecondLastLine"));
    }
}

// ---- child cases ------------------------------------------------------------------

// C1: a step past the box goes in front, the old segment starts there
// halved, and routing goes on towards the parent.
void CForeignKeyDrawing::HandleChildEndPointPassThrough_SingleLine_Horizontal()
{
    try {
        const CForeignKeyEndPoint& child = DraggingEndPoint(false);
        const udtPoint c = child.GetConectionPoint();
        const ::udtDraggingLine old = DraggingLineAt(1);
        if (old.enuLineType != enuLineHorizontal)
            return;
        const int32_t below = CheckedSum(child.GetlngTop(false), child.lngHeight());
        // The step starts at the connection point, but its length is measured from the old
        // segment's row. It reaches the level below because a single segment begins at that point:
        // with T 16, H 9 and row 20 the step is 5 long.
        const ::udtDraggingLine step = MakeForeignKeyLine(c.x, c.y, CheckedDifference(below, old.lngTop), enuLineVertical);
        int32_t index = 0;
        InsertDraggingLineBefore(step, index);
        const udtPoint start = GetForeignKeyLineEndingPoint(step);
        // After the insert in front the old segment is the last of two, so the count finds it.
        // With c at (10, 20) and an old length of 40 it now runs from (10, 25) to (30, 25), and
        // routing leads on from there.
        DraggingLineAt(lngDraggingLineCount()) = MakeForeignKeyLine(start.x, start.y, Half(old.lngLength), old.enuLineType);
        RouteDraggingLinesOn();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::HandleChildEndPointPassThrough_SingleLine_Horizontal"));
    }
}

void CForeignKeyDrawing::HandleChildEndPointPassThrough_SingleLine_Vertical()
{
    try {
        const CForeignKeyEndPoint& child = DraggingEndPoint(false);
        const udtPoint c = child.GetConectionPoint();
        const ::udtDraggingLine old = DraggingLineAt(1);
        if (old.enuLineType != enuLineVertical)
            return;
        const int32_t right = CheckedSum(child.GetlngLeft(false), child.lngWidth());
        // The same in columns: with A 16, W 9 and an old segment in column 20, the step to the
        // right is 25 - 20 = 5 long.
        const ::udtDraggingLine step = MakeForeignKeyLine(c.x, c.y, CheckedDifference(right, old.lngLeft), enuLineHorizontal);
        int32_t index = 0;
        InsertDraggingLineBefore(step, index);
        const udtPoint start = GetForeignKeyLineEndingPoint(step);
        DraggingLineAt(lngDraggingLineCount()) = MakeForeignKeyLine(start.x, start.y, Half(old.lngLength), old.enuLineType);
        RouteDraggingLinesOn();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::HandleChildEndPointPassThrough_SingleLine_Vertical"));
    }
}

namespace {

// The new length of segment 2 in case C2, whose far end stays: it now
// starts on the level past the box or on the level before it.
int32_t ShortenedLength(int32_t length, int32_t toBefore, int32_t toPast)
{
    if (length > 0) {
        // Moving the start by an amount takes that amount off the length. Let the first segment
        // lie in row 20 with T 16 and H 9, so toBefore is -6 and toPast is 5. A length of 30
        // becomes 25 and runs from row 25 to row 50. A length of 3 would become -2, so it starts
        // above instead: 9 long, from row 14 to row 23.
        const int64_t cut = int64_t(length) - toPast;
        return CheckedLong(cut > 0 ? cut : int64_t(length) - toBefore);
    }
    // Upwards the level before the box is tried first: -30 becomes -24, from row 14 to row -10. A
    // length of -4 would become 2, so it turns into -9, from row 25 to row 16. A length of 0 takes
    // this branch too and becomes -5.
    const int64_t cut = int64_t(length) - toBefore;
    return CheckedLong(cut < 0 ? cut : int64_t(length) - toPast);
}

} // namespace

// C2: the first segment passes; segment 2 now starts beside the box, the
// first segment runs there and a step from the connection point leads to it.
void CForeignKeyDrawing::SkewChildEndPointPassThrough_MultipleLine_Horizontal_FirstLine()
{
    try {
        const CForeignKeyEndPoint& child = DraggingEndPoint(false);
        const udtPoint c = child.GetConectionPoint();
        const int32_t y1 = DraggingLineAt(1).lngTop;
        ::udtDraggingLine& second = DraggingLineAt(2);
        const int32_t up = CheckedDifference(CheckedDifference(child.GetlngTop(false), 2), y1);
        const int32_t down = CheckedDifference(CheckedSum(child.GetlngTop(false), child.lngHeight()), y1);
        const int32_t length = ShortenedLength(second.lngLength, up, down);
        // What the length loses, the start gains, which keeps the far end in place: going from 30
        // to 25 gives d 5, and the start moves from row 20 to row 25 while the end stays in row
        // 50.
        const int32_t d = CheckedDifference(second.lngLength, length);
        second.lngTop = CheckedSum(second.lngTop, d);
        second.lngLength = length;
        // Position values are copied out here so that the lines below do not depend on the
        // reference once the chain changes.
        const int32_t secondTop = second.lngTop;
        const int32_t secondLeft = second.lngLeft;
        // Rebuilt from the connection point's column to the column where segment 2 starts, in the
        // new row. Without this the first segment would stay in the box's row and no longer meet
        // segment 2.
        DraggingLineAt(1) = MakeForeignKeyLine(c.x, secondTop, CheckedDifference(secondLeft, c.x), enuLineHorizontal);
        int32_t index = 0;
        InsertDraggingLineBefore(MakeForeignKeyLine(c.x, c.y, CheckedDifference(secondTop, c.y), enuLineVertical), index);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::SkewChildEndPointPassThrough_MultipleLine_Horizontal_FirstLine"));
    }
}

void CForeignKeyDrawing::SkewChildEndPointPassThrough_MultipleLine_Vertical_FirstLine()
{
    try {
        const CForeignKeyEndPoint& child = DraggingEndPoint(false);
        const udtPoint c = child.GetConectionPoint();
        ::udtDraggingLine& second = DraggingLineAt(2);
        // Both distances are measured from the connection point's column, while the horizontal
        // case measures from the first segment's row. They agree as long as the first segment
        // starts at the connection point.
        const int32_t left = CheckedDifference(CheckedDifference(child.GetlngLeft(false), 2), c.x);
        const int32_t right = CheckedDifference(CheckedSum(child.GetlngLeft(false), child.lngWidth()), c.x);
        const int32_t length = ShortenedLength(second.lngLength, left, right);
        const int32_t d = CheckedDifference(second.lngLength, length);
        second.lngLeft = CheckedSum(second.lngLeft, d);
        second.lngLength = length;
        ::udtDraggingLine& first = DraggingLineAt(1);
        // The first segment moves sideways by the same d as the start of segment 2, so the two
        // stay joined; its row and length do not change.
        first.lngLeft = CheckedSum(first.lngLeft, d);
        int32_t index = 0;
        // The step is d long and so ends where the first segment now starts. With A 16, W 9, c.x
        // 20 and a second segment of 30 to the right, d is 5 and the first segment moves to column
        // 25.
        InsertDraggingLineBefore(MakeForeignKeyLine(c.x, c.y, d, enuLineHorizontal), index);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::SkewChildEndPointPassThrough_MultipleLine_Vertical_FirstLine"));
    }
}

// C3: two segments, the second passes; the first steps to the level on the
// far side from the second, the second is halved and routing goes on.
void CForeignKeyDrawing::SkewChildEndPointPassThrough_TwoLines_Horizontal_SecondLine()
{
    try {
        const CForeignKeyEndPoint& child = DraggingEndPoint(false);
        const udtPoint c = child.GetConectionPoint();
        // The side follows the row of the second segment against the connection point: with T 16,
        // H 9 and c.y 20, row 18 gives level 14, while row 22, or row 20 itself, gives level 25.
        const int32_t level = DraggingLineAt(2).lngTop < c.y ? CheckedDifference(child.GetlngTop(false), 2)
                                                             : CheckedSum(child.GetlngTop(false), child.lngHeight());
        ::udtDraggingLine& first = DraggingLineAt(1);
        first = MakeForeignKeyLine(c.x, c.y, CheckedDifference(level, c.y), enuLineVertical);
        const udtPoint end = GetForeignKeyLineEndingPoint(first);
        ::udtDraggingLine& second = DraggingLineAt(2);
        // The second segment starts where the new first one ends and keeps half its length and its
        // direction. It no longer reaches the parent, which is why routing has to follow.
        second = MakeForeignKeyLine(end.x, end.y, Half(second.lngLength), second.enuLineType);
        RouteDraggingLinesOn();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::SkewChildEndPointPassThrough_TwoLines_Horizontal_SecondLine"));
    }
}

void CForeignKeyDrawing::SkewChildEndPointPassThrough_TwoLines_Vertical_SecondLine()
{
    try {
        const CForeignKeyEndPoint& child = DraggingEndPoint(false);
        const udtPoint c = child.GetConectionPoint();
        // In columns likewise: with A 16, W 9 and c.x 20, a second segment in column 18 goes to
        // 14, and one in column 20 or further right goes to 25.
        const int32_t level = DraggingLineAt(2).lngLeft < c.x ? CheckedDifference(child.GetlngLeft(false), 2)
                                                              : CheckedSum(child.GetlngLeft(false), child.lngWidth());
        ::udtDraggingLine& first = DraggingLineAt(1);
        first = MakeForeignKeyLine(c.x, c.y, CheckedDifference(level, c.x), enuLineHorizontal);
        const udtPoint end = GetForeignKeyLineEndingPoint(first);
        ::udtDraggingLine& second = DraggingLineAt(2);
        second = MakeForeignKeyLine(end.x, end.y, Half(second.lngLength), second.enuLineType);
        RouteDraggingLinesOn();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::SkewChildEndPointPassThrough_TwoLines_Vertical_SecondLine"));
    }
}

// C4: the second segment passes; it moves to the side of the box away from
// where segment 3 leads, segment 3 keeps its far end and the first segment
// leads from the connection point to the new level.
void CForeignKeyDrawing::SkewChildEndPointPassThrough_MoreThanTwoLines_Horizontal_SecondLine()
{
    try {
        const CForeignKeyEndPoint& child = DraggingEndPoint(false);
        const udtPoint c = child.GetConectionPoint();
        ::udtDraggingLine& third = DraggingLineAt(3);
        // If segment 3 leads up or has no length, the level is below the box, otherwise above it.
        // Segment 3 thus grows past the box: with T 16 and H 9, one running down from row 18 to
        // row 48 starts in row 14 and is 34 long.
        const int32_t level = third.lngLength <= 0 ? CheckedSum(child.GetlngTop(false), child.lngHeight())
                                                   : CheckedDifference(child.GetlngTop(false), 2);
        // The far end has to be read before the start changes, because it is worked out from the
        // start and the length; read later, it would move along with the segment.
        const udtPoint far = GetForeignKeyLineEndingPoint(third);
        third.lngTop = level;
        third.lngLength = CheckedDifference(far.y, level);
        // Just the row changes, so segment 2 keeps its columns and still meets segment 3. With the
        // connection point in row 20 and level 14, the first segment then gets the length -6.
        DraggingLineAt(2).lngTop = level;
        ::udtDraggingLine& first = DraggingLineAt(1);
        first = MakeForeignKeyLine(c.x, c.y, CheckedDifference(level, c.y), first.enuLineType);
    } catch (...) {
        ReportFailure(
            QStringLiteral("CForeignKeyDrawing::SkewChildEndPointPassThrough_MoreThanTwoLines_Horizontal_SecondLine"));
    }
}

void CForeignKeyDrawing::SkewChildEndPointPassThrough_MoreThanTwoLines_Vertical_SecondLine()
{
    try {
        const CForeignKeyEndPoint& child = DraggingEndPoint(false);
        const udtPoint c = child.GetConectionPoint();
        ::udtDraggingLine& third = DraggingLineAt(3);
        const int32_t level = third.lngLength <= 0 ? CheckedSum(child.GetlngLeft(false), child.lngWidth())
                                                   : CheckedDifference(child.GetlngLeft(false), 2);
        // Taken before anything is moved, as the last line of this repair needs the old far column
        // to compute the new length.
        const udtPoint far = GetForeignKeyLineEndingPoint(third);
        ::udtDraggingLine& first = DraggingLineAt(1);
        first = MakeForeignKeyLine(c.x, c.y, CheckedDifference(level, c.x), first.enuLineType);
        ::udtDraggingLine& second = DraggingLineAt(2);
        // The column moves and the row stays, which fits as long as the first segment is
        // horizontal and ends in the row where segment 2 starts.
        second.lngLeft = level;
        const udtPoint secondEnd = GetForeignKeyLineEndingPoint(second);
        ::udtDraggingLine& moved = DraggingLineAt(3);
        // Segment 3 is joined to the end of the moved segment 2, whose column is the new level.
        // Measuring its length from that level to the old far column leaves the following segments
        // where they are: from level 14 to column 48 it is 34.
        moved.lngLeft = secondEnd.x;
        moved.lngTop = secondEnd.y;
        moved.lngLength = CheckedDifference(far.x, level);
    } catch (...) {
        ReportFailure(
            QStringLiteral("CForeignKeyDrawing::SkewChildEndPointPassThrough_MoreThanTwoLines_Vertical_SecondLine"));
    }
}
