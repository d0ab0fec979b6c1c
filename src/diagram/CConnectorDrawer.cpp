// The installed connector drawer: lines, polylines and end-point glyphs on a canvas painter.
#include "CConnectorDrawer.h"

#include "modWindows32API.h"

#include <QPainter>

namespace {

// Puts connector lines, polylines and end points onto a painter. Lines and polylines go straight
// to the platform's drawing calls once the painter is present and active. End points go through
// the glyph cache held by the drawer, which is filled by the first end-point draw; Clear empties
// it, and the next end-point draw fills it again.
bool IsUsable(const QPainter* target)
{
    return target && target->isActive();
}

} // namespace

void CConnectorDrawer::DrawLine(QPainter* target, int32_t penStyle, int32_t penWidth, int32_t color, int32_t x1,
                                int32_t y1, int32_t x2, int32_t y2)
{
    if (IsUsable(target))
        API_DrawLine(target, penStyle, penWidth, color, x1, y1, x2, y2);
}

void CConnectorDrawer::DrawPolyline(QPainter* target, int32_t penStyle, int32_t penWidth, int32_t color,
                                    const std::vector<udtPoint>& points)
{
    if (IsUsable(target))
        API_DrawPolyline(target, penStyle, penWidth, color, points);
}

void CConnectorDrawer::DrawParentEndPoint(QPainter* target, int32_t color, int32_t orientation, int32_t top,
                                          int32_t left, float zoom, bool drag)
{
    // The painter is passed on untested because the glyph cache makes the same test itself before
    // it draws.
    m_glyphs.DrawParentEndPoint(target, color, orientation, top, left, zoom, drag);
}

void CConnectorDrawer::DrawChildEndPoint(QPainter* target, int32_t color, int32_t orientation, int32_t top,
                                         int32_t left, float zoom, bool drag)
{
    m_glyphs.DrawChildEndPoint(target, color, orientation, top, left, zoom, drag);
}

void CConnectorDrawer::Clear()
{
    m_glyphs.Clear();
}
