// The view box's geometry on the diagram: its bounding rectangle and the
// point and region tests the hit tests and the rubber band use.

#include "CView.h"

#include "CForeignKeyDrawing.h"
#include "modWriteLogUtilities.h"
#include "udtRegion.h"

udtRectangle CView::GetBoundingRectangle()
{
    try {
        IsRenderNeeded(false);
        return TableRectangle(m_properties.lngLeft, m_properties.lngTop, m_properties.lngWidth,
                              m_properties.lngHeight);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::GetBoundingRectangle"));
        return udtRectangle();
    }
}

bool CView::IsHit(int32_t x, int32_t y)
{
    try {
        if (!m_properties.blnDisplay)
            return false;
        return IsPointInRectangle(GetBoundingRectangle(), x, y);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::IsHit"));
        return false;
    }
}

bool CView::IsViewInRegion(const udtRegion& region, bool displayedOnly)
{
    try {
        if (displayedOnly && !m_properties.blnDisplay)
            return false;
        return region.Meets(GetBoundingRectangle());
    } catch (...) {
        ReportFailure(QStringLiteral("CView::IsViewInRegion"));
        return false;
    }
}
