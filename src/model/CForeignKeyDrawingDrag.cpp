// The drag list and its commit: the operations every connector drag shares
// on the 1-based drag segment list, writing a drag back, and the clean-up
// that runs after a drag step has reshaped the list.

#include "CForeignKey.h"
#include "CForeignKeyDrawing.h"
#include "modForeignKeyDrawingUtilities.h"
#include "modWriteLogUtilities.h"

::udtDraggingLine& CForeignKeyDrawing::DraggingLineAt(int32_t index)
{
    if (index < 1 || index > lngDraggingLineCount())
        RaiseError(9, QStringLiteral("Subscript out of range"));
    return m_udtDraggingLines[size_t(index)];
}

const ::udtDraggingLine& CForeignKeyDrawing::DraggingLineAt(int32_t index) const
{
    if (index < 1 || index > lngDraggingLineCount())
        RaiseError(9, QStringLiteral("Subscript out of range"));
    return m_udtDraggingLines[size_t(index)];
}

CForeignKeyEndPoint& CForeignKeyDrawing::DraggingEndPoint(bool parent) const
{
    CForeignKeyEndPoint* endPoint = parent ? m_clsDraggingParentEndPoint.get() : m_clsDraggingChildEndPoint.get();
    if (endPoint == nullptr)
        RaiseObjectNotSet();
    return *endPoint;
}

bool CForeignKeyDrawing::CommitDrag()
{
    try {
        // Nothing is open: committing would only empty the chain.
        if (!m_clsDraggingParentEndPoint && !m_clsDraggingChildEndPoint)
            return false;
        if (m_clsDraggingParentEndPoint) {
            if (!m_clsParentEndPoint)
                RaiseObjectNotSet();
            m_clsParentEndPoint->Move(m_clsDraggingParentEndPoint->GetlngTop(false),
                                      m_clsDraggingParentEndPoint->GetlngLeft(false),
                                      m_clsDraggingParentEndPoint->enuOrientation());
        }
        if (m_clsDraggingChildEndPoint) {
            if (!m_clsChildEndPoint)
                RaiseObjectNotSet();
            m_clsChildEndPoint->Move(m_clsDraggingChildEndPoint->GetlngTop(false),
                                     m_clsDraggingChildEndPoint->GetlngLeft(false),
                                     m_clsDraggingChildEndPoint->enuOrientation());
        }
        m_udtForeignKeyLines.assign(1, ::udtForeignKeyLine());
        const int32_t count = lngDraggingLineCount();
        for (int32_t i = 1; i <= count; ++i) {
            if (m_udtDraggingLines[size_t(i)].lngLength != 0)
                m_udtForeignKeyLines.push_back(m_udtDraggingLines[size_t(i)]);
        }
        CForeignKey* key = clsParentForeignKey();
        if (key == nullptr)
            RaiseObjectNotSet();
        key->setBlnDirty(true);
        TerminateEndPointDrag();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::CommitDrag"));
        TerminateEndPointDrag();
        return false;
    }
}

void CForeignKeyDrawing::RemoveDraggingLine(int32_t index)
{
    try {
        const int32_t count = lngDraggingLineCount();
        if (index < 1 || index > count)
            return;
        m_udtDraggingLines.erase(m_udtDraggingLines.begin() + index);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::RemoveDraggingLine"));
    }
}

void CForeignKeyDrawing::InsertDraggingLineBefore(const ::udtDraggingLine& line, int32_t& index)
{
    try {
        if (line.lngLength == 0)
            return;
        if (index < 1)
            index = 1;
        const int32_t newCount = lngDraggingLineCount() + 1;
        if (index < newCount)
            m_udtDraggingLines.insert(m_udtDraggingLines.begin() + index, line);
        else
            m_udtDraggingLines.push_back(line);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::InsertDraggingLineBefore"));
    }
}

int32_t CForeignKeyDrawing::FindFirstDraggingLineOfSameType(bool fromStart, int32_t lineType) const
{
    try {
        const int32_t count = lngDraggingLineCount();
        if (fromStart) {
            for (int32_t i = 1; i <= count; ++i) {
                if (m_udtDraggingLines[size_t(i)].enuLineType == lineType)
                    return i;
            }
        } else {
            for (int32_t i = count; i >= 1; --i) {
                if (m_udtDraggingLines[size_t(i)].enuLineType == lineType)
                    return i;
            }
        }
        return 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::FindFirstDraggingLineOfSameType"));
        return 0;
    }
}

void CForeignKeyDrawing::RemoveZeroLengthDraggingLines()
{
    try {
        int32_t i = 1;
        while (i <= lngDraggingLineCount()) {
            if (m_udtDraggingLines[size_t(i)].lngLength == 0)
                RemoveDraggingLine(i);
            else
                ++i;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::RemoveZeroLengthDraggingLines"));
    }
}

void CForeignKeyDrawing::CombineLikeDraggingLines()
{
    try {
        int32_t i = 1;
        while (i <= lngDraggingLineCount()) {
            if (i < lngDraggingLineCount()) {
                ::udtDraggingLine& line = m_udtDraggingLines[size_t(i)];
                const ::udtDraggingLine& next = m_udtDraggingLines[size_t(i) + 1];
                if (line.enuLineType == next.enuLineType) {
                    const bool collinear = line.enuLineType == enuLineVertical ? line.lngLeft == next.lngLeft
                                                                                : line.lngTop == next.lngTop;
                    if (collinear) {
                        line.lngLength = CheckedLong(int64_t(line.lngLength) + next.lngLength);
                        RemoveDraggingLine(i + 1);
                        continue;
                    }
                }
            }
            ++i;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::CombineLikeDraggingLines"));
    }
}

void CForeignKeyDrawing::RepairDraggingLines()
{
    try {
        RemoveZeroLengthDraggingLines();
        CombineLikeDraggingLines();
        FindAndRepairEndPointPassThrough();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::RepairDraggingLines"));
    }
}
