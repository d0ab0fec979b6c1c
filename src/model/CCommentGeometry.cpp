// The comment box's geometry on the diagram: its bounding rectangle and the
// point and region tests the hit tests and the rubber band use.

#include "CComment.h"

#include "CForeignKeyDrawing.h"
#include "modWriteLogUtilities.h"
#include "udtRegion.h"

#include <algorithm>

// Stores the comment box's size and answers where the box lies. The point and region tests both go
// through GetBoundingRectangle, which calls RenderIfNeeded before it reads position and size, so
// they see the values as they stand after it. A failure is logged and answered with a default
// rectangle or false.
void CComment::SetCommentSize(int32_t height, int32_t width)
{
    RaiseChangeCounter();
    // A negative size is stored as 0: height -5 and width 120 give 0 and 120.
    m_properties.lngHeight = std::max(height, 0);
    m_properties.lngWidth = std::max(width, 0);
}

udtRectangle CComment::GetBoundingRectangle()
{
    try {
        RenderIfNeeded(false);
        return TableRectangle(m_properties.lngLeft, m_properties.lngTop, m_properties.lngWidth,
                              m_properties.lngHeight);
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::GetBoundingRectangle"));
        return udtRectangle();
    }
}

bool CComment::IsHit(int32_t x, int32_t y)
{
    try {
        if (!m_properties.blnDisplay)
            return false;
        return IsPointInRectangle(GetBoundingRectangle(), x, y);
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::IsHit"));
        return false;
    }
}

bool CComment::IsCommentInRegion(const udtRegion& region, bool displayedOnly)
{
    try {
        if (displayedOnly && !m_properties.blnDisplay)
            return false;
        return region.Meets(GetBoundingRectangle());
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::IsCommentInRegion"));
        return false;
    }
}
