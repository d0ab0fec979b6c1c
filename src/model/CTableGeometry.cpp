// The table box's geometry on the diagram: its bounding rectangle and the
// point and region tests the hit tests and the rubber band use.

#include "CTable.h"

#include "CForeignKeyDrawing.h"
#include "modWriteLogUtilities.h"
#include "udtRegion.h"

udtRectangle CTable::GetBoundingRectangle()
{
    try {
        IsRenderNeeded(false);
        return TableRectangle(m_properties.lngLeft, m_properties.lngTop, m_properties.lngWidth,
                              m_properties.lngHeight);
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::GetBoundingRectangle"));
        return udtRectangle();
    }
}

bool CTable::IsHit(int32_t x, int32_t y)
{
    try {
        if (!m_properties.blnDisplay)
            return false;
        return IsPointInRectangle(GetBoundingRectangle(), x, y);
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::IsHit"));
        return false;
    }
}

bool CTable::IsTableInRegion(const udtRegion& region, bool displayedOnly)
{
    try {
        if (displayedOnly && !m_properties.blnDisplay)
            return false;
        return region.Meets(GetBoundingRectangle());
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::IsTableInRegion"));
        return false;
    }
}
