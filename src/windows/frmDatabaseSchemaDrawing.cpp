// Drawing the canvas, the view services the document calls, and scrolling
// a rectangle into view.

#include "frmDatabaseSchema.h"

#include "CBoxSurface.h"
#include "CClientAreaCanvas.h"
#include "CDatabaseSchema.h"
#include "IUserInterface.h"
#include "modCanvasGeometry.h"
#include "modInputCodes.h"
#include "modGraphicsValues.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QPainter>
#include <QScrollBar>
#include <QScreen>

#include <cstring>

namespace {

// Copies the image's pixels into the other, into its own buffer when it
// already has one of that shape: a canvas-sized buffer made again on every
// save of the background costs more in fresh pages than in the copy.
void CopyImagePixels(const QImage& from, QImage& into)
{
    // A shared buffer would be duplicated by bits() and then overwritten, which is two copies for
    // one; a null image does not count as detached and takes the other path. Equal size, format
    // and line length make the byte count of the source right for the target.
    if (into.isDetached() && into.size() == from.size() && into.format() == from.format()
        && into.bytesPerLine() == from.bytesPerLine()) {
        std::memcpy(into.bits(), from.constBits(), size_t(from.sizeInBytes()));
        // The ratio is not part of the pixels, so the byte copy does not carry it over.
        into.setDevicePixelRatio(from.devicePixelRatio());
        return;
    }
    // A deep copy, not a shared one: the target then owns its buffer and the next call can write
    // straight into it.
    into = from.copy();
}

} // namespace

// ---- The window's canvas as the document sees it ------------------------------------------------------------------

double frmDatabaseSchema::ScaleInchesToPixelsX(double inches) const
{
    // Uses the logical resolution of the window's screen: at 96 dots per inch, 2 inches give 192
    // pixels.
    return inches * logicalDpiX();
}

double frmDatabaseSchema::ScaleInchesToPixelsY(double inches) const
{
    return inches * logicalDpiY();
}

QPaintDevice* frmDatabaseSchema::ClientAreaPaintDevice()
{
    // The image is fitted first, so a caller paints on one of the canvas's present size. The
    // pointer is to the window's own member and stays owned by the window.
    FitClientAreaImage();
    return &m_clientAreaImage;
}

double frmDatabaseSchema::ClientAreaScaleLeft() const
{
    return m_scaleLeft;
}

double frmDatabaseSchema::ClientAreaScaleTop() const
{
    return m_scaleTop;
}

void frmDatabaseSchema::Refresh()
{
    m_picClientArea->viewport()->update();
    update();
}

void frmDatabaseSchema::SetMousePointer(int pointer)
{
    m_mousePointer = pointer;
    setCursor(CursorShapeOfPointer(pointer));
}

IBoxSurface* frmDatabaseSchema::picScratchPad()
{
    // The window keeps ownership of the scratch pad.
    return m_picScratchPad.get();
}

int32_t frmDatabaseSchema::ClientAreaWidth() const
{
    return m_canvasWidth;
}

int32_t frmDatabaseSchema::ClientAreaHeight() const
{
    return m_canvasHeight;
}

void frmDatabaseSchema::FitClientAreaImage()
{
    // The image is sized in device pixels and rounded up, so a fraction is not cut off: a canvas
    // 801 wide at ratio 1.25 needs 1001.25 and gets 1002. The minimum of 1 matters for an empty
    // canvas, because a QPainter cannot paint on a null image.
    const qreal ratio = devicePixelRatioF();
    const QSize size(std::max(1, static_cast<int>(std::ceil(ClientAreaWidth() * ratio))),
                     std::max(1, static_cast<int>(std::ceil(ClientAreaHeight() * ratio))));
    // With size and ratio unchanged, the image and its pixels stay as they are, which lets the
    // drawing methods call this freely.
    if (m_clientAreaImage.size() == size && m_clientAreaImage.devicePixelRatio() == ratio)
        return;
    // Replaces the image and loses what was drawn, so this must not run while a painter is open on
    // the old one. The methods here call it before they make their painter.
    m_clientAreaImage = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_clientAreaImage.setDevicePixelRatio(ratio);
    // The memory of a new QImage is uninitialised, so it is filled before use.
    m_clientAreaImage.fill(DiagramPalette().color(QPalette::Base));
    // The saved picture has the old size or ratio, so it is dropped; the next restore then gives
    // an empty canvas until the diagram is drawn again.
    m_clientAreaBackground = QImage();
    m_hasBackground = false;
}

QPalette frmDatabaseSchema::DiagramPalette() const
{
    // The active colour group is forced, so the diagram keeps its colours while the window is
    // inactive or disabled.
    QPalette colours = palette();
    colours.setCurrentColorGroup(QPalette::Active);
    return colours;
}

void frmDatabaseSchema::SaveClientAreaBackground()
{
    FitClientAreaImage();
    CopyImagePixels(m_clientAreaImage, m_clientAreaBackground);
    m_hasBackground = true;
}

void frmDatabaseSchema::RestoreClientAreaBackground()
{
    FitClientAreaImage();
    // Without a saved picture of the same size the image is filled with the base colour. Callers
    // that want an empty canvas clear m_hasBackground first and rely on this.
    if (m_hasBackground && m_clientAreaBackground.size() == m_clientAreaImage.size())
        CopyImagePixels(m_clientAreaBackground, m_clientAreaImage);
    else
        m_clientAreaImage.fill(DiagramPalette().color(QPalette::Base));
}

// ---- Full redraw --------------------------------------------------------------------------------------------------

void frmDatabaseSchema::DrawDatabaseSchema(bool force, bool status)
{
    QWidget* canvas = m_picClientArea->viewport();
    // Tells the failure path whether BeginUpdate has run, so that EndUpdate is called only to
    // match it.
    bool frozen = false;
    try {
        if (!m_dbsDatabaseSchema)
            RaiseObjectNotSet();
        // A document marked as a copy is not drawn, and the image is left untouched.
        if (m_dbsDatabaseSchema->blnCopy())
            return;
        BeginUpdate(canvas);
        frozen = true;
        // Dropping the flag makes the next line clear the image instead of putting the last
        // picture back.
        m_hasBackground = false;
        RestoreClientAreaBackground();
        // Grid and page numbers come first, so the document's objects are painted over them.
        DrawGridLines();
        if (m_dbsDatabaseSchema->GetPageSetup().blnShowPageNumbers)
            DrawPageNumbers();
        m_dbsDatabaseSchema->DrawDatabaseSchema(force, status);
        // The scratch pad goes back to a 1 by 1 surface, so the size used during the drawing is
        // not held until the next redraw.
        m_picScratchPad->dc->DeleteDeviceContext();
        m_picScratchPad->dc->CreateDeviceContext(nullptr, 1, 1, false);
        // Saved only once the whole picture stands: this is what the gestures put back before they
        // draw their feedback.
        SaveClientAreaBackground();
        // Cleared before the call, so a failure inside EndUpdate does not lead to a second one
        // below.
        frozen = false;
        EndUpdate(canvas, false);
        canvas->update();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::DrawDatabaseSchema"));
        if (frozen)
            EndUpdate(canvas, false);
        canvas->update();
    }
}

// Expects client pixels, not document units. On a canvas 800 wide, a rectangle with its left edge
// at 801 still counts and one at 802 does not; on the other side a right edge at -1 counts and -2
// does not.
bool frmDatabaseSchema::MeetsClientArea(const udtRectangle& rectangle) const
{
    // One pixel of slack on every side: lines on the rectangle's edges stay in.
    return rectangle.left - 1 <= ClientAreaWidth() && rectangle.right + 1 >= 0 && rectangle.top - 1 <= ClientAreaHeight()
           && rectangle.bottom + 1 >= 0;
}

void frmDatabaseSchema::DrawGridLines()
{
    try {
        if (!m_dbsDatabaseSchema)
            RaiseObjectNotSet();
        const int32_t originX = m_scaleLeft;
        const int32_t originY = m_scaleTop;
        const float zoom = sngZoomPercentage();
        // Must come before the painter, because it may replace the image the painter would be open
        // on.
        FitClientAreaImage();
        QPainter painter(&m_clientAreaImage);
        udtRectangle grid = ConvertRectangleToClientPixels(m_dbsDatabaseSchema->GetSchemaRectangle(false), zoom,
                                                           originX, originY);
        // The outer frame is widened by one pixel on each side, so it lies just outside the
        // schema's own rectangle.
        grid.left -= 1;
        grid.top -= 1;
        grid.right += 1;
        grid.bottom += 1;
        const QPalette colours = DiagramPalette();
        DrawEdgeRaised(&painter, grid, colours);
        if (m_dbsDatabaseSchema->GetPageSetup().blnShowPageLines) {
            const int32_t pageCount = m_dbsDatabaseSchema->lngPageCount();
            // Pages are numbered from 1, so the count itself is the last page.
            for (int32_t page = 1; page <= pageCount; ++page) {
                const udtRectangle edge = ConvertRectangleToClientPixels(
                    m_dbsDatabaseSchema->GetSchemaPageRectangle(page), zoom, originX, originY);
                // A page away from the canvas would draw no pixel of its edge.
                if (MeetsClientArea(edge))
                    DrawEdgeRaised(&painter, edge, colours);
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::DrawGridLines"));
    }
}

void frmDatabaseSchema::DrawPageNumbers()
{
    try {
        if (!m_dbsDatabaseSchema)
            RaiseObjectNotSet();
        if (!m_dbsDatabaseSchema->GetPageSetup().blnShowPageNumbers)
            return;
        const float zoom = sngZoomPercentage();
        FitClientAreaImage();
        QPainter painter(&m_clientAreaImage);
        painter.setFont(m_picClientArea->font());
        painter.setPen(QColor(0, 0, 0));
        const int32_t pageCount = m_dbsDatabaseSchema->lngPageCount();
        for (int32_t page = 1; page <= pageCount; ++page) {
            udtRectangle rectangle = ConvertRectangleToClientPixels(m_dbsDatabaseSchema->GetSchemaPageRectangle(page),
                                                                    zoom, m_scaleLeft, m_scaleTop);
            // Both sides move by 2, which shifts the number away from the page edge without
            // changing the width it is clipped to.
            rectangle.left += 2;
            rectangle.right += 2;
            // The number is clipped to its page: one away from the canvas draws nothing.
            if (MeetsClientArea(rectangle))
                DrawCustomText(&painter, QString::number(page), rectangle, false, false, true, true);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::DrawPageNumbers"));
    }
}

// ---- View services ------------------------------------------------------------------------------------------------

bool frmDatabaseSchema::IsRectangleInVisibleClientArea(const udtRectangle& rectangle, bool completely) const
{
    try {
        return IsRectangleVisibleOnCanvas(rectangle, sngZoomPercentage(), m_scaleLeft, m_scaleTop, ClientAreaWidth(),
                                          ClientAreaHeight(), completely);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::IsRectangleInVisibleClientArea"));
        // A failed test counts as not visible, so the scroll methods below go on and try to
        // scroll.
        return false;
    }
}

void frmDatabaseSchema::ClearClientArea(bool drawGrid)
{
    try {
        // The saved picture is given up first, so the restore clears the canvas.
        m_hasBackground = false;
        RestoreClientAreaBackground();
        if (drawGrid) {
            DrawGridLines();
            // No test of the page number option is needed here, since DrawPageNumbers makes it
            // itself.
            DrawPageNumbers();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::ClearClientArea"));
    }
}

void frmDatabaseSchema::HighlightRectangle(const udtRectangle& rectangle)
{
    try {
        // Saved before the frame is drawn, so the background stays free of it. The frame is still
        // in the image when this method returns; the next restore or full redraw takes it out.
        SaveClientAreaBackground();
        const udtRectangle frame =
            ConvertRectangleToClientPixels(rectangle, sngZoomPercentage(), m_scaleLeft, m_scaleTop);
        {
            // The inner block closes the painter before the repaint is scheduled and the wait
            // begins.
            QPainter painter(&m_clientAreaImage);
            API_DrawRectangle(&painter, PS_SOLID, 2, RGB(255, 255, 0), frame.left, frame.top, frame.right,
                              frame.bottom);
        }
        m_picClientArea->viewport()->update();
        API_Wait(500);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::HighlightRectangle"));
    }
}

// Only schedules repaints of these areas of the canvas; nothing is drawn into the image here.
void frmDatabaseSchema::RepaintRectangles(const std::vector<udtRectangle>& rectangles)
{
    try {
        QWidget* canvas = m_picClientArea->viewport();
        const float zoom = sngZoomPercentage();
        for (const udtRectangle& rectangle : rectangles) {
            // A QRect made from two points includes both: client edges 10 and 20 give columns 9 to
            // 21.
            const udtRectangle client = ConvertRectangleToClientPixels(rectangle, zoom, m_scaleLeft, m_scaleTop);
            // One pixel more on every side: the box's last column and row, and rounding.
            canvas->update(QRect(QPoint(client.left - 1, client.top - 1), QPoint(client.right + 1, client.bottom + 1)));
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::RepaintRectangles"));
    }
}

// ---- Scrolling a rectangle into view ------------------------------------------------------------------------------


void frmDatabaseSchema::ScrollToRectangle(const udtRectangle& rectangle)
{
    try {
        // Scrolling during a gesture would move the canvas away under the press point, so the call
        // does nothing then.
        if (lngMouseState != MouseStateIdle)
            return;
        // An empty or inverted rectangle has nothing to show.
        if (rectangle.right <= rectangle.left || rectangle.bottom <= rectangle.top)
            return;
        // The two directions are handled one after the other. The horizontal step tests visibility
        // again and so sees the position the vertical step has left.
        VerticalScrollToRectangle(rectangle);
        HorizontalScrollToRectangle(rectangle);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::ScrollToRectangle"));
    }
}

void frmDatabaseSchema::VerticalScrollToRectangle(const udtRectangle& rectangle)
{
    try {
        const double zoom = sngZoomPercentage();
        // The span is in zoomed pixels like the scroll bar's value: at zoom 0.5, a rectangle from
        // 300 to 500 becomes 150 to 250.
        const int32_t top = RoundHalfEven(zoom * rectangle.top);
        const int32_t bottom = RoundHalfEven(zoom * rectangle.bottom);
        // This test covers both directions. A rectangle hidden only sideways gets past it, and
        // ScrollValueToShowSpan then decides whether the vertical value changes.
        if (IsRectangleInVisibleClientArea(rectangle, true))
            return;
        // Without a shown bar there is no position to set in this direction.
        if (!m_verticalBarShown)
            return;
        int32_t value = 0;
        // The new value is applied only when the function returns true; otherwise the bar stays
        // where it is.
        if (ScrollValueToShowSpan(top, bottom, vsbClientArea()->value(), ClientAreaHeight(),
                                  CDatabaseSchema::bytBorderBuffer(), value))
            SetVerticalScrollValue(value);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::VerticalScrollToRectangle"));
    }
}

void frmDatabaseSchema::HorizontalScrollToRectangle(const udtRectangle& rectangle)
{
    try {
        const double zoom = sngZoomPercentage();
        const int32_t left = RoundHalfEven(zoom * rectangle.left);
        const int32_t right = RoundHalfEven(zoom * rectangle.right);
        if (IsRectangleInVisibleClientArea(rectangle, true))
            return;
        // The horizontal bar is tested on its own, since one bar can be shown without the other.
        if (!m_horizontalBarShown)
            return;
        int32_t value = 0;
        if (ScrollValueToShowSpan(left, right, hsbClientArea()->value(), ClientAreaWidth(),
                                  CDatabaseSchema::bytBorderBuffer(), value))
            SetHorizontalScrollValue(value);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::HorizontalScrollToRectangle"));
    }
}
