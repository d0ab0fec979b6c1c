// The offscreen canvas: a document window drawn into an image at a set zoom, origin and resolution.
#include "COffscreenCanvas.h"

#include "CDatabaseSchema.h"

#include "modCanvasGeometry.h"
#include "modGraphicsValues.h"
#include "modWriteLogUtilities.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

// Keeps a diagram view in memory as a working image and a background copy of it. A full redraw has
// the bound document draw itself, then stores the copy; ClearToBackground later puts that copy
// back to wipe temporary drawing such as a highlight. Zoom and scroll origin place diagram
// rectangles on the image for the visibility test, scrolling and highlighting. A width or height
// below 1 is raised to 1, since a QImage without extent is null and cannot be painted on.
COffscreenCanvas::COffscreenCanvas(int32_t width, int32_t height)
    : m_image(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied)
{
    m_image.fill(Qt::white);
    m_scratchPad.dc->CreateDeviceContext(&m_image, 1, 1, false);
}

void COffscreenCanvas::ClearCanvas(int32_t color)
{
    m_backColor = color;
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
        // The origin is stored as a double but rounded to whole pixels here, as it is for
        // scrolling and highlighting, so all three work from the same origin.
        return IsRectangleVisibleOnCanvas(rectangle, m_zoom, RoundHalfEven(m_scaleLeft), RoundHalfEven(m_scaleTop),
                                          m_image.width(), m_image.height(), completely);
    } catch (...) {
        ReportFailure(QStringLiteral("COffscreenCanvas::IsRectangleInVisibleClientArea"));
        return false;
    }
}

void COffscreenCanvas::SetDocument(CDatabaseSchema* document)
{
    m_document = document;
    if (document)
        document->setFrmTarget(this);
}

void COffscreenCanvas::ScrollToRectangle(const udtRectangle& rectangle)
{
    try {
        if (IsRectangleEmpty(rectangle))
            return;
        // Each axis tests visibility afresh, so when the vertical move already brings the whole
        // rectangle into view, the horizontal call changes nothing.
        ScrollAxisToRectangle(true, rectangle);
        ScrollAxisToRectangle(false, rectangle);
    } catch (...) {
        ReportFailure(QStringLiteral("COffscreenCanvas::ScrollToRectangle"));
    }
}

// One axis: nothing when the rectangle shows whole or the diagram fits the
// canvas on this axis; the new origin is held within the page grid.
void COffscreenCanvas::ScrollAxisToRectangle(bool vertical, const udtRectangle& rectangle)
{
    try {
        if (IsRectangleInVisibleClientArea(rectangle, true) || !m_document)
            return;
        const int32_t diagramExtent = vertical ? m_document->lngHeight() : m_document->lngWidth();
        const int32_t visibleExtent = vertical ? m_image.height() : m_image.width();
        const int32_t maximum = MaximumScrollOrigin(diagramExtent, m_zoom, visibleExtent);
        if (maximum <= 0)
            return;
        // Both ends of the rectangle are zoomed first, because the scroll origin and the visible
        // extent they are weighed against are in canvas pixels.
        const int32_t lead = ZoomedValue(m_zoom, vertical ? rectangle.top : rectangle.left);
        const int32_t trail = ZoomedValue(m_zoom, vertical ? rectangle.bottom : rectangle.right);
        const int32_t origin = RoundHalfEven(vertical ? m_scaleTop : m_scaleLeft);
        int32_t value = 0;
        if (!ScrollValueToShowSpan(lead, trail, origin, visibleExtent, CDatabaseSchema::bytBorderBuffer(), value))
            return;
        // The maximum is above 0 here, so the bounds are in order. With a maximum of 300, a value
        // of 340 becomes 300 and -10 becomes 0.
        value = std::clamp(value, 0, maximum);
        (vertical ? m_scaleTop : m_scaleLeft) = value;
    } catch (...) {
        ReportFailure(vertical ? QStringLiteral("COffscreenCanvas::VerticalScrollToRectangle")
                               : QStringLiteral("COffscreenCanvas::HorizontalScrollToRectangle"));
    }
}

void COffscreenCanvas::ClearClientArea(bool /*gridLines*/)
{
    try {
        // Page frames and numbers are the document window's; this canvas
        // has none to draw again.
        m_background = QImage();
        // With the background picture dropped, a later ClearToBackground gives this plain colour
        // too, not the old diagram.
        m_image.fill(ColorFromRGB(m_backColor));
    } catch (...) {
        ReportFailure(QStringLiteral("COffscreenCanvas::ClearClientArea"));
    }
}

void COffscreenCanvas::HighlightRectangle(const udtRectangle& rectangle)
{
    try {
        // Copied before the frame is drawn, so ClearToBackground can take the frame away again.
        m_background = m_image.copy();
        const udtRectangle client = ConvertRectangleToClientPixels(rectangle, m_zoom, RoundHalfEven(m_scaleLeft),
                                                                   RoundHalfEven(m_scaleTop));
        QPainter painter(&m_image);
        QPen pen(QColor(255, 255, 0));
        pen.setWidth(2);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        // The fifth point repeats the first because a polyline does not close itself.
        const QPoint corners[] = {{client.left, client.top},
                                  {client.right, client.top},
                                  {client.right, client.bottom},
                                  {client.left, client.bottom},
                                  {client.left, client.top}};
        painter.drawPolyline(corners, 5);
    } catch (...) {
        ReportFailure(QStringLiteral("COffscreenCanvas::HighlightRectangle"));
    }
}

void COffscreenCanvas::DrawDatabaseSchema(bool force, bool status)
{
    try {
        // Without a document, or with one marked as a copy, both the image and the background
        // picture stay as they were.
        if (!m_document || m_document->blnCopy())
            return;
        // Emptied before drawing starts: if the document's drawing throws, no outdated picture
        // remains to be put back.
        m_background = QImage();
        m_image.fill(ColorFromRGB(m_backColor));
        m_document->DrawDatabaseSchema(force, status);
        m_scratchPad.dc->CreateDeviceContext(&m_image, 1, 1, false);
        // Taken last, so that it holds the finished diagram.
        m_background = m_image.copy();
    } catch (...) {
        ReportFailure(QStringLiteral("COffscreenCanvas::DrawDatabaseSchema"));
    }
}

void COffscreenCanvas::RepaintRectangles(const std::vector<udtRectangle>& rectangles)
{
    // Only records the report; no pixels change, and the list grows until ClearRepaintReports.
    m_repaintReports.push_back(rectangles);
}

void COffscreenCanvas::ClearToBackground()
{
    try {
        if (m_background.isNull())
            m_image.fill(ColorFromRGB(m_backColor));
        else
            m_image = m_background.copy();
    } catch (...) {
        ReportFailure(QStringLiteral("COffscreenCanvas::ClearToBackground"));
    }
}
