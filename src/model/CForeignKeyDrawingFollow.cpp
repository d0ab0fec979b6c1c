// Connectors following dragged tables: the end point on a moving table moves
// by the drag offset and the existing segments stretch, shift or break so
// that the chain stays connected and orthogonal; when both tables move the
// whole chain shifts. Every step starts a fresh drag from the committed
// geometry and applies the whole offset since the drag began.

#include "CForeignKey.h"
#include "CForeignKeyDrawing.h"
#include "CTable.h"
#include "modForeignKeyDrawingUtilities.h"
#include "modWriteLogUtilities.h"

void CForeignKeyDrawing::DragOneEndPoint(bool parent, int32_t dx, int32_t dy)
{
    if (!InitializeDrag())
        return;
    const CForeignKeyEndPoint* committed = parent ? m_clsParentEndPoint.get() : m_clsChildEndPoint.get();
    const CForeignKeyEndPoint* other = parent ? m_clsChildEndPoint.get() : m_clsParentEndPoint.get();
    if (committed == nullptr || other == nullptr)
        RaiseObjectNotSet();
    CForeignKeyEndPoint& copy = DraggingEndPoint(parent);
    copy.Move(CheckedLong(int64_t(committed->GetlngTop(false)) + dy),
              CheckedLong(int64_t(committed->GetlngLeft(false)) + dx), copy.enuOrientation());
    if (CanIDraw()) {
        DrawEndPointOnCanvas(&copy);
        DrawEndPointOnCanvas(other);
    }
    if (parent)
        DragParentEndPointForeignKeyLines(false);
    else
        DragChildEndPointForeignKeyLines(false);
}

void CForeignKeyDrawing::DragParentEndPoint(int32_t dx, int32_t dy)
{
    try {
        DragOneEndPoint(true, dx, dy);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::DragParentEndPoint"));
    }
}

void CForeignKeyDrawing::DragChildEndPoint(int32_t dx, int32_t dy)
{
    try {
        DragOneEndPoint(false, dx, dy);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::DragChildEndPoint"));
    }
}

void CForeignKeyDrawing::DragParentAndChildTableEndPointsAndLines(int32_t dx, int32_t dy)
{
    try {
        if (!InitializeDrag())
            return;
        if (!m_clsParentEndPoint || !m_clsChildEndPoint)
            RaiseObjectNotSet();
        CForeignKeyEndPoint& child = DraggingEndPoint(false);
        CForeignKeyEndPoint& parent = DraggingEndPoint(true);
        child.Move(CheckedLong(int64_t(m_clsChildEndPoint->GetlngTop(false)) + dy),
                   CheckedLong(int64_t(m_clsChildEndPoint->GetlngLeft(false)) + dx), child.enuOrientation());
        parent.Move(CheckedLong(int64_t(m_clsParentEndPoint->GetlngTop(false)) + dy),
                    CheckedLong(int64_t(m_clsParentEndPoint->GetlngLeft(false)) + dx), parent.enuOrientation());
        const int32_t count = lngDraggingLineCount();
        if (count == 0) {
            AddDraggingForeignKeyLineSegments();
        } else {
            // Lengths and types stay; each segment starts where the one before
            // it ends, from the moved child end on.
            udtPoint start = child.GetConectionPoint();
            for (int32_t i = 1; i <= count; ++i) {
                ::udtDraggingLine& line = DraggingLineAt(i);
                line.lngLeft = start.x;
                line.lngTop = start.y;
                start = GetForeignKeyLineEndingPoint(line);
            }
        }
        if (CanIDraw()) {
            DrawEndPointOnCanvas(&child);
            DrawEndPointOnCanvas(&parent);
            DrawDraggingForeignKeyLines();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::DragParentAndChildTableEndPointsAndLines"));
        TerminateEndPointDrag();
    }
}

// ---- the line step ----------------------------------------------------------

namespace {

// True when both tables of the key are shown; raises when a table is gone.
bool BothTablesShown(const CForeignKey* key)
{
    if (key == nullptr)
        RaiseObjectNotSet();
    const CTable* child = key->tblChild();
    const CTable* parent = key->tblParent();
    if (child == nullptr || parent == nullptr)
        RaiseObjectNotSet();
    return child->blnDisplay() && parent->blnDisplay();
}

} // namespace

void CForeignKeyDrawing::DragParentEndPointForeignKeyLines(bool reroute)
{
    try {
        if (BothTablesShown(clsParentForeignKey())) {
            if (reroute) {
                AddDraggingForeignKeyLineSegments();
            } else {
                DragParentEndPointForeignKeyLinesVertically();
                RepairDraggingLines();
            }
            DrawDraggingForeignKeyLines();
        } else {
            AddDraggingForeignKeyLineSegments();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::DragParentEndPointForeignKeyLines"));
    }
}

void CForeignKeyDrawing::DragChildEndPointForeignKeyLines(bool reroute)
{
    try {
        if (BothTablesShown(clsParentForeignKey())) {
            if (reroute) {
                AddDraggingForeignKeyLineSegments();
            } else {
                DragChildEndPointForeignKeyLinesVertically();
                RepairDraggingLines();
            }
            DrawDraggingForeignKeyLines();
        } else {
            AddDraggingForeignKeyLineSegments();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::DragChildEndPointForeignKeyLines"));
    }
}

// ---- parent end: the last segments absorb the move ----------------------------

void CForeignKeyDrawing::DragParentEndPointForeignKeyLinesVertically()
{
    try {
        const CForeignKeyEndPoint& copy = DraggingEndPoint(true);
        if (!m_clsParentEndPoint)
            RaiseObjectNotSet();
        if (copy.GetlngTop(false) == m_clsParentEndPoint->GetlngTop(false)
            && copy.enuOrientation() == m_clsParentEndPoint->enuOrientation()) {
            DragParentEndPointForeignKeyLinesHorizontally();
            return;
        }
        const int32_t absorbing = FindFirstDraggingLineOfSameType(false, enuLineVertical);
        if (absorbing == 0) {
            BreakParentDraggingLineVertically();
            return;
        }
        const int32_t d = CheckedLong(int64_t(copy.GetConectionPoint().y) - m_clsParentEndPoint->GetConectionPoint().y);
        ::udtDraggingLine& line = DraggingLineAt(absorbing);
        line.lngLength = CheckedLong(int64_t(line.lngLength) + d);
        for (int32_t i = absorbing + 1; i <= lngDraggingLineCount(); ++i) {
            ::udtDraggingLine& later = DraggingLineAt(i);
            later.lngTop = CheckedLong(int64_t(later.lngTop) + d);
        }
        DragParentEndPointForeignKeyLinesHorizontally();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::DragParentEndPointForeignKeyLinesVertically"));
    }
}

void CForeignKeyDrawing::DragParentEndPointForeignKeyLinesHorizontally()
{
    try {
        const CForeignKeyEndPoint& copy = DraggingEndPoint(true);
        if (!m_clsParentEndPoint)
            RaiseObjectNotSet();
        if (copy.GetlngLeft(false) == m_clsParentEndPoint->GetlngLeft(false)
            && copy.enuOrientation() == m_clsParentEndPoint->enuOrientation())
            return;
        const int32_t absorbing = FindFirstDraggingLineOfSameType(false, enuLineHorizontal);
        if (absorbing == 0) {
            BreakParentDraggingLineHorizontally();
            return;
        }
        const int32_t d = CheckedLong(int64_t(copy.GetConectionPoint().x) - m_clsParentEndPoint->GetConectionPoint().x);
        ::udtDraggingLine& line = DraggingLineAt(absorbing);
        line.lngLength = CheckedLong(int64_t(line.lngLength) + d);
        for (int32_t i = absorbing + 1; i <= lngDraggingLineCount(); ++i) {
            ::udtDraggingLine& later = DraggingLineAt(i);
            later.lngLeft = CheckedLong(int64_t(later.lngLeft) + d);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::DragParentEndPointForeignKeyLinesHorizontally"));
    }
}

void CForeignKeyDrawing::BreakParentDraggingLineVertically()
{
    try {
        if (lngDraggingLineCount() == 0) {
            AddDraggingForeignKeyLineSegments();
            return;
        }
        const udtPoint c = DraggingEndPoint(true).GetConectionPoint();
        ::udtDraggingLine& last = DraggingLineAt(lngDraggingLineCount());
        last.lngLength = RoundedLong(last.lngLength * 0.5);
        const udtPoint p = GetForeignKeyLineEndingPoint(last);
        int32_t index = CheckedLong(int64_t(lngDraggingLineCount()) + 1);
        InsertDraggingLineBefore(BuildVerticalForeignKeyLine(p, c, true), index);
        const udtPoint q = GetForeignKeyLineEndingPoint(DraggingLineAt(lngDraggingLineCount()));
        index = CheckedLong(int64_t(lngDraggingLineCount()) + 1);
        InsertDraggingLineBefore(MakeForeignKeyLine(q.x, q.y, CheckedLong(int64_t(c.x) - q.x), enuLineHorizontal),
                                 index);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::BreakParentDraggingLineVertically"));
    }
}

void CForeignKeyDrawing::BreakParentDraggingLineHorizontally()
{
    try {
        if (lngDraggingLineCount() == 0) {
            AddDraggingForeignKeyLineSegments();
            return;
        }
        // What the vertical half did is dropped.
        InitializeDraggingLines();
        const udtPoint c = DraggingEndPoint(true).GetConectionPoint();
        ::udtDraggingLine& last = DraggingLineAt(lngDraggingLineCount());
        last.lngLength = RoundedLong(last.lngLength * 0.5);
        const udtPoint p = GetForeignKeyLineEndingPoint(last);
        int32_t index = CheckedLong(int64_t(lngDraggingLineCount()) + 1);
        InsertDraggingLineBefore(MakeForeignKeyLine(p.x, p.y, CheckedLong(int64_t(c.x) - p.x), enuLineHorizontal),
                                 index);
        const udtPoint q = GetForeignKeyLineEndingPoint(DraggingLineAt(lngDraggingLineCount()));
        index = CheckedLong(int64_t(lngDraggingLineCount()) + 1);
        InsertDraggingLineBefore(MakeForeignKeyLine(q.x, q.y, CheckedLong(int64_t(c.y) - q.y), enuLineVertical),
                                 index);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::BreakParentDraggingLineHorizontally"));
    }
}

// ---- child end: the first segments absorb the move ----------------------------

void CForeignKeyDrawing::DragChildEndPointForeignKeyLinesVertically()
{
    try {
        const CForeignKeyEndPoint& copy = DraggingEndPoint(false);
        if (!m_clsChildEndPoint)
            RaiseObjectNotSet();
        if (copy.GetlngTop(false) == m_clsChildEndPoint->GetlngTop(false)
            && copy.enuOrientation() == m_clsChildEndPoint->enuOrientation()) {
            DragChildEndPointForeignKeyLinesHorizontally();
            return;
        }
        const int32_t absorbing = FindFirstDraggingLineOfSameType(true, enuLineVertical);
        if (absorbing == 0) {
            BreakChildDraggingLineVertically();
            return;
        }
        const int32_t d = CheckedLong(int64_t(copy.GetConectionPoint().y) - m_clsChildEndPoint->GetConectionPoint().y);
        for (int32_t i = absorbing; i >= 1; --i) {
            ::udtDraggingLine& earlier = DraggingLineAt(i);
            earlier.lngTop = CheckedLong(int64_t(earlier.lngTop) + d);
        }
        ::udtDraggingLine& line = DraggingLineAt(absorbing);
        line.lngLength = CheckedLong(int64_t(line.lngLength) - d);
        DragChildEndPointForeignKeyLinesHorizontally();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::DragChildEndPointForeignKeyLinesVertically"));
    }
}

void CForeignKeyDrawing::DragChildEndPointForeignKeyLinesHorizontally()
{
    try {
        const CForeignKeyEndPoint& copy = DraggingEndPoint(false);
        if (!m_clsChildEndPoint)
            RaiseObjectNotSet();
        if (copy.GetlngLeft(false) == m_clsChildEndPoint->GetlngLeft(false)
            && copy.enuOrientation() == m_clsChildEndPoint->enuOrientation())
            return;
        const int32_t absorbing = FindFirstDraggingLineOfSameType(true, enuLineHorizontal);
        if (absorbing == 0) {
            BreakChildDraggingLineHorizontally();
            return;
        }
        const int32_t d = CheckedLong(int64_t(copy.GetConectionPoint().x) - m_clsChildEndPoint->GetConectionPoint().x);
        for (int32_t i = absorbing; i >= 1; --i) {
            ::udtDraggingLine& earlier = DraggingLineAt(i);
            earlier.lngLeft = CheckedLong(int64_t(earlier.lngLeft) + d);
        }
        ::udtDraggingLine& line = DraggingLineAt(absorbing);
        line.lngLength = CheckedLong(int64_t(line.lngLength) - d);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::DragChildEndPointForeignKeyLinesHorizontally"));
    }
}

void CForeignKeyDrawing::BreakChildDraggingLineVertically()
{
    try {
        if (lngDraggingLineCount() == 0) {
            AddDraggingForeignKeyLineSegments();
            return;
        }
        InitializeDraggingLines();
        const udtPoint c = DraggingEndPoint(false).GetConectionPoint();
        ::udtDraggingLine& first = DraggingLineAt(1);
        const udtPoint p = GetForeignKeyLineEndingPoint(first);
        const int32_t middle = RoundedLong(first.lngLeft + first.lngLength * 0.5);
        const int32_t oldTop = first.lngTop;
        first = MakeForeignKeyLine(middle, oldTop, CheckedLong(int64_t(p.x) - middle), first.enuLineType);
        int32_t index = 0;
        InsertDraggingLineBefore(
            MakeForeignKeyLine(middle, c.y, CheckedLong(int64_t(oldTop) - c.y), enuLineVertical), index);
        const ::udtDraggingLine& now = DraggingLineAt(1);
        const udtPoint s{now.lngLeft, now.lngTop};
        index = 0;
        InsertDraggingLineBefore(BuildHorizontalForeignKeyLine(c, s, true), index);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::BreakChildDraggingLineVertically"));
    }
}

void CForeignKeyDrawing::BreakChildDraggingLineHorizontally()
{
    try {
        if (lngDraggingLineCount() == 0) {
            AddDraggingForeignKeyLineSegments();
            return;
        }
        InitializeDraggingLines();
        const udtPoint c = DraggingEndPoint(false).GetConectionPoint();
        ::udtDraggingLine& first = DraggingLineAt(1);
        const udtPoint p = GetForeignKeyLineEndingPoint(first);
        const int32_t middle = RoundedLong(first.lngTop + first.lngLength * 0.5);
        const int32_t oldLeft = first.lngLeft;
        first = MakeForeignKeyLine(oldLeft, middle, CheckedLong(int64_t(p.y) - middle), first.enuLineType);
        int32_t index = 0;
        InsertDraggingLineBefore(
            MakeForeignKeyLine(c.x, middle, CheckedLong(int64_t(oldLeft) - c.x), enuLineHorizontal), index);
        const ::udtDraggingLine& now = DraggingLineAt(1);
        const udtPoint s{now.lngLeft, now.lngTop};
        index = 0;
        InsertDraggingLineBefore(BuildVerticalForeignKeyLine(c, s, true), index);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::BreakChildDraggingLineHorizontally"));
    }
}
