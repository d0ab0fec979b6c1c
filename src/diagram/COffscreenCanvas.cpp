#include "COffscreenCanvas.h"

#include "modCanvasGeometry.h"
#include "modGraphicsValues.h"
#include "modWriteLogUtilities.h"

COffscreenCanvas::COffscreenCanvas(int32_t width, int32_t height)
    : m_image(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied)
{
    m_image.fill(Qt::white);
    m_scratchPad.dc->CreateDeviceContext(&m_image, 1, 1, false);
}

void COffscreenCanvas::ClearCanvas(int32_t color)
{
    m_image.fill(ColorFromRGB(color));
}

void COffscreenCanvas::SetScrollOrigin(double left, double top)
{
    m_scaleLeft = left;
    m_scaleTop = top;
}

void COffscreenCanvas::SetDotsPerInch(double x, double y)
{
    m_dotsPerInchX = x;
    m_dotsPerInchY = y;
}

bool COffscreenCanvas::IsRectangleInVisibleClientArea(const udtRectangle& rectangle, bool completely) const
{
    try {
        return IsRectangleVisibleOnCanvas(rectangle, m_zoom, RoundHalfEven(m_scaleLeft), RoundHalfEven(m_scaleTop),
                                          m_image.width(), m_image.height(), completely);
    } catch (...) {
        ReportFailure(QStringLiteral("COffscreenCanvas::IsRectangleInVisibleClientArea"));
        return false;
    }
}
