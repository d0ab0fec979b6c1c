// Painting rendered boxes: onto the canvas (plain or selected), drag images
// and printing; and the header band, frame and size limit every box kind
// renders with.

#include "CBoxRenderer.h"

#include "CBoxRendererInternal.h"
#include "CBoxSurface.h"
#include "CCanvasPainter.h"
#include "CComment.h"
#include "CDatabaseSchema.h"
#include "CTable.h"
#include "CView.h"
#include "modGraphicsValues.h"
#include "modObjectIcons.h"
#include "modUtilities.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPalette>
#include <QPainter>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>

namespace boxrendering {

// When no font can be made for the appearance, the default QFont stands in, so measuring and
// drawing go on with the application's font.
QFont AppearanceFont(const udtObjectAppearance& appearance, float pointSize, bool bold)
{
    return CreateFont(appearance.strFontName, pointSize, bold, false, false).value_or(QFont());
}

void ClampToCanvas(CDatabaseSchema& document, int32_t& height, int32_t& width)
{
    // Widened to 32 bits before it is subtracted. With a limit of 42 a canvas 2000 wide holds a
    // box of at most 1958.
    const int32_t limit = 3 * int32_t(CDatabaseSchema::bytBorderBuffer());
    RangeCheck(height, 0, document.lngHeight() - limit, true, true, false);
    RangeCheck(width, 0, document.lngWidth() - limit, true, true, false);
}

void ConfigureSurface(QPainter* painter, const udtObjectAppearance& appearance, int32_t width, int32_t height)
{
    // The pen set here is what later text on this painter starts from. The transparent mode keeps
    // text from painting its own background over the fill.
    painter->setPen(ColorFromRGB(appearance.lngFontColor));
    painter->setBackgroundMode(Qt::TransparentMode);
    udtRectangle whole{0, 0, width, height};
    FillRectangle(painter, whole, appearance.lngBackColor);
}

int32_t RenderHeaderBand(QPainter* painter, const QString& text, const QString& iconKey,
                         const udtObjectAppearance& appearance, int32_t width, int32_t height,
                         bool emptyTextMeasured, const QString& procedure, const udtBoxPaint& paint)
{
    // Declared outside the try so that a step that fails still returns a rule base, from whatever
    // was measured up to then.
    udtRectangle rectangle;
    try {
        // The 19 pixels between the two offsets are the icon's room. CalculateCommentTitleSize in
        // CBoxRendererComment.cpp adds the same 19 to the width, so the two must change together.
        const int32_t textLeft = appearance.blnDisplayIcon ? 22 : 3;
        const bool withText = emptyTextMeasured || !text.isEmpty();
        const QFont previous = painter->font();
        if (withText) {
            // The font must be on the painter before the text is measured, and the same font then
            // draws it. The measured rectangle starts at the origin and is shifted into place
            // below.
            painter->setFont(AppearanceFont(appearance, appearance.sngFontSize, true));
            CalculateCustomTextRectangle(painter, text, rectangle, false, false, true, false);
            rectangle.left += textLeft;
            rectangle.right += textLeft;
            rectangle.top += 3;
            rectangle.bottom += 3;
        }
        if (appearance.blnDisplayIcon)
            rectangle.bottom = std::max(rectangle.bottom, 19);
        // Held inside the box after the shift, so a title wider than a box cut to the canvas limit
        // is shortened at the box's edge.
        rectangle.right = std::min(rectangle.right, width);
        rectangle.bottom = std::min(rectangle.bottom, height);
        // A band of rows below the header (a few rows of slack for the
        // text's overhang) would clip all of it away: it is measured only.
        constexpr int32_t Slack = 8;
        // The lower rule sits at bottom + 2. With a bottom of 19 a band starting at row 29 or
        // later skips the drawing (19 + 2 + 8 = 29). A paint with top equal to bottom, such as the
        // default one, names no band and draws everything.
        if (paint.bottom > paint.top && rectangle.bottom + 2 + Slack <= paint.top) {
            if (withText)
                painter->setPen(ColorFromRGB(appearance.lngFontColor));
            // Font and pen are left as after a drawn header, because the body is painted with the
            // same painter. The returned bottom is the measured one, so the body lands on the same
            // rows in whichever band it is painted.
            painter->setFont(previous);
            return rectangle.bottom;
        }
        if (appearance.blnDisplayIcon)
            DrawObjectIcon(painter, iconKey, 3, 3);
        if (withText) {
            painter->setPen(ColorFromRGB(appearance.lngFontColor));
            // In box pixels, since font metrics do not include the painter's scale; IsTextTooSmall
            // applies the scale itself.
            const int32_t lineHeight = painter->fontMetrics().height();
            if (IsTextTooSmall(paint, lineHeight))
                CTextBars(painter->font(), appearance)
                    .Draw(*painter, rectangle.left, rectangle.top, lineHeight, text, rectangle.right);
            else
                DrawCustomText(painter, text, rectangle, false, false, true, true);
            painter->setFont(previous);
        }
        if (withText || appearance.blnDisplayIcon) {
            // With an icon and no text the bottom is 19 and the rules fall on rows 20 and 21. A
            // box with neither gets no rule.
            for (const int32_t row : {rectangle.bottom + 1, rectangle.bottom + 2})
                API_DrawLine(painter, PS_SOLID, 1, appearance.lngFontColor, 3, row, width - 4, row);
        }
    } catch (...) {
        ReportFailure(procedure);
    }
    return rectangle.bottom;
}

udtBoxPaint BoxPaint(int32_t width, int32_t height, int32_t imageWidth, int32_t imageHeight, int32_t top,
                     int32_t bottom)
{
    udtBoxPaint paint;
    paint.top = top;
    paint.bottom = bottom;
    // An empty box would divide by zero below. It is handled like an image of the box's own size:
    // scale 1, with the rows passed on unchanged.
    if (width <= 0 || height <= 0 || (imageWidth == width && imageHeight == height))
        return paint;
    paint.scaled = true;
    // A box of 200 x 100 in an image of 100 x 50 has the scale 0.5 each way. Image rows 10 to 20
    // then become box rows 20 to 40, widened to 19 to 41.
    paint.scaleX = double(imageWidth) / double(width);
    paint.scaleY = double(imageHeight) / double(height);
    // A row more each way: a box row that only touches the image's rows.
    paint.top = int32_t(std::floor(double(top) / paint.scaleY)) - 1;
    paint.bottom = int32_t(std::ceil(double(bottom) / paint.scaleY)) + 1;
    return paint;
}

void BeginBoxPaint(QPainter& painter, const udtBoxPaint& paint, int32_t imageWidth, int32_t top, int32_t bottom)
{
    // The clip is given in image pixels, so it must be set before the scale; after it, the same
    // numbers would be taken as box pixels and cut at the wrong rows.
    painter.setClipRect(0, top, imageWidth, bottom - top);
    if (paint.scaled)
        painter.scale(paint.scaleX, paint.scaleY);
}

bool IsTextTooSmall(const udtBoxPaint& paint, double lineHeight)
{
    // Below this many screen pixels a line of text no longer reads.
    constexpr double ReadableLineHeight = 6.0;
    return paint.scaled && lineHeight * paint.scaleY < ReadableLineHeight;
}

CTextBars::CTextBars(const QFont& font, const udtObjectAppearance& appearance)
    : m_averageWidth(QFontMetricsF(font).averageCharWidth())
{
    const QColor ink = ColorFromRGB(appearance.lngFontColor);
    const QColor back = ColorFromRGB(appearance.lngBackColor);
    // The midpoint of each channel: black on white gives 127, a mid grey, much as thin strokes
    // blend with the background when shrunk.
    m_colour = QColor((ink.red() + back.red()) / 2, (ink.green() + back.green()) / 2, (ink.blue() + back.blue()) / 2);
}

void CTextBars::Draw(QPainter& painter, double x, double y, double lineHeight, const QString& text, double right) const
{
    // A start at or beyond the right limit gives a width of zero or less, and nothing is drawn.
    const double width = std::min(Width(text), right - x);
    if (text.isEmpty() || width <= 0)
        return;
    painter.fillRect(QRectF(x, y + lineHeight * 0.3, width, lineHeight * 0.45), m_colour);
}

void RenderBandedBox(CDeviceContext& buffer, const QPaintDevice* compatible, int32_t height, int32_t width,
                     int32_t top, int32_t bottom, int32_t imageWidth, int32_t imageHeight,
                     const udtObjectAppearance& appearance, const QString& title, const QString& iconKey,
                     bool emptyTextMeasured, const QString& headerProcedure,
                     const std::function<void(QPainter& painter, int32_t ruleBase, const udtBoxPaint& paint)>& renderBody,
                     const QString& borderProcedure)
{
    // The image is made once and kept by the buffer, so later calls can add other bands of rows to
    // it. The clip set below leaves the rows painted earlier untouched.
    if (!buffer.HasDevice())
        buffer.CreateDeviceContext(compatible, imageWidth, imageHeight, false, false);
    QPaintDevice* device = buffer.hdcDeviceContext();
    if (!device)
        return;
    QPainter painter(device);
    const udtBoxPaint paint = BoxPaint(width, height, imageWidth, imageHeight, top, bottom);
    BeginBoxPaint(painter, paint, imageWidth, top, bottom);
    // The order matters: the fill would cover anything drawn before it, the body needs the rule
    // base from the header, and the border comes last because it lies over the edges and, in a
    // scaled paint, resets the transform.
    ConfigureSurface(&painter, appearance, width, height);
    const int32_t ruleBase = RenderHeaderBand(&painter, title, iconKey, appearance, width, height, emptyTextMeasured,
                                              headerProcedure, paint);
    renderBody(painter, ruleBase, paint);
    RenderBoxBorder(painter, paint, width, height, imageWidth, imageHeight, borderProcedure);
}

void RenderBoxBorder(QPainter& painter, const udtBoxPaint& paint, int32_t width, int32_t height, int32_t imageWidth,
                     int32_t imageHeight, const QString& procedure)
{
    if (!paint.scaled) {
        RenderBorder(&painter, width, height, paint.top, paint.bottom, procedure);
        return;
    }
    // The raised edge shrinks with the box, as in a scaled-down image; the
    // black outline keeps its one-pixel line on the image's own edges.
    try {
        // Under 3 pixels either way nothing is left inside the outline for the raised edge.
        if (width >= 3 && height >= 3)
            qDrawWinPanel(&painter, 1, 1, width - 2, height - 2, QApplication::palette(), false);
        // From here on the painter works in image pixels, while the clip stays on the rows it was
        // set for. Anything drawn after this step would no longer be scaled with the box.
        painter.resetTransform();
        API_DrawRectangle(&painter, PS_SOLID, 1, RGB(0, 0, 0), 0, 0, imageWidth - 1, imageHeight - 1);
    } catch (...) {
        ReportFailure(procedure);
    }
}

void RenderBorder(QPainter* painter, int32_t width, int32_t height, int32_t top, int32_t bottom,
                  const QString& procedure)
{
    try {
        // A box too small for the raised edge gets the outline alone, at its full height whatever
        // the rows are.
        if (width < 3 || height < 3) {
            API_DrawRectangle(painter, PS_SOLID, 1, RGB(0, 0, 0), 0, 0, width - 1, height - 1);
            return;
        }
        // The frame's sides are drawn only a little beyond the rows painted
        // (a line is walked pixel by pixel, clipped or not): an edge moved
        // out of those rows draws no pixel in them, and the sides' pixels in
        // them are the same.
        constexpr int32_t Beyond = 8;
        // For rows 100 to 200 of a box 1000 high the frame runs from 92 to 208, so its false top
        // and bottom edges fall outside the clip. Near a real end the value stops at 0 or height -
        // 1, which puts the true edge in its place.
        const int32_t frameTop = top - Beyond > 0 ? top - Beyond : 0;
        const int32_t frameBottom = bottom + Beyond < height - 1 ? bottom + Beyond : height - 1;
        qDrawWinPanel(painter, 1, frameTop + 1, width - 2, frameBottom - frameTop - 1, QApplication::palette(), false);
        API_DrawRectangle(painter, PS_SOLID, 1, RGB(0, 0, 0), 0, frameTop, width - 1, frameBottom);
    } catch (...) {
        ReportFailure(procedure);
    }
}

} // namespace boxrendering

namespace {

// Paints a box's buffer at its zoomed place on its document's canvas, in the
// selected look for the back colour when selected.
template <typename Box>
bool DrawOnCanvas(const Box& box, IBoxSurface& displayBuffer, bool selected, int32_t backColor)
{
    // Having nothing to paint counts as success: true is returned without a surface, a document, a
    // canvas or a visible size. False comes only from the callers' catch blocks.
    CBoxSurface* surface = CBoxSurface::Of(&displayBuffer);
    if (!surface || !box.dbsParent())
        return true;
    const CCanvasPainter canvas(box.dbsParent());
    if (!canvas.hDC())
        return true;
    int32_t height = 0;
    int32_t width = 0;
    int32_t top = 0;
    int32_t left = 0;
    int32_t zoomedHeight = 0;
    int32_t zoomedWidth = 0;
    box.CalculateSizeAndLocationForDraw(height, width, top, left, zoomedHeight, zoomedWidth);
    if (zoomedHeight <= 0 || zoomedWidth <= 0)
        return true;
    const QPaintDevice* device = canvas.hDC()->device();
    // Canvas rows, computed in 64 bits so that top plus height cannot overflow. A box 300 high at
    // top -50 on a canvas 600 high shows rows 0 to 250. Without a device the bottom is 0 and no
    // row shows.
    int64_t shownTop = std::max<int64_t>(top, 0);
    int64_t shownBottom = std::min<int64_t>(int64_t(top) + zoomedHeight, device ? device->height() : 0);
    // A pass that clips the box to the part of it left showing paints only those rows.
    if (canvas.hDC()->hasClipping() && canvas.hDC()->worldTransform().isIdentity()) {
        const QRect clip = canvas.hDC()->clipBoundingRect().toAlignedRect();
        shownTop = std::max<int64_t>(shownTop, clip.top());
        shownBottom = std::min<int64_t>(shownBottom, int64_t(clip.top()) + clip.height());
    }
    const CDeviceContext* image = nullptr;
    // ImageAt takes rows counted from the top of the zoomed box, hence the subtraction of top.
    // When no image comes back, control falls through to the full-size image, which Draw stretches
    // to the zoomed size.
    if (zoomedHeight != height || zoomedWidth != width) {
        // Below 100 % the box is painted at the size it shows.
        if (selected)
            image = surface->SelectedLookAt(backColor, zoomedWidth, zoomedHeight);
        else if (shownBottom > shownTop)
            image = surface->ImageAt(zoomedWidth, zoomedHeight, int32_t(shownTop - top), int32_t(shownBottom - top));
        if (image) {
            image->Draw(canvas.hDC(), left, top, zoomedWidth, zoomedHeight, -1, -1, -1, -1, true);
            return true;
        }
    }
    if (selected) {
        image = surface->SelectedLook(backColor);
    } else {
        // Only the rows that show on the canvas need painting (two more each
        // way for the stretch at other zooms).
        const double scale = zoomedHeight > 0 ? double(height) / double(zoomedHeight) : 1.0;
        const auto boxRow = [&](int64_t canvasRow) { return double(canvasRow - top) * scale; };
        if (shownBottom > shownTop)
            image = surface->Image(int32_t(std::floor(boxRow(shownTop))) - 2,
                                   int32_t(std::ceil(boxRow(shownBottom))) + 2);
    }
    // Still null when no row of an unselected box shows; nothing is drawn then.
    if (image)
        image->Draw(canvas.hDC(), left, top, zoomedWidth, zoomedHeight, -1, -1, -1, -1, true);
    return true;
}

} // namespace

bool CBoxRenderer::DrawTable(const CTable& table, IBoxSurface& displayBuffer)
{
    try {
        // The colour 0 for a table without a document is never painted with, as DrawOnCanvas
        // returns before it uses the colour. The views and comments below work the same way.
        const CDatabaseSchema* document = table.dbsParent();
        return DrawOnCanvas(table, displayBuffer, table.blnSelected(),
                            document ? document->udtSchemaTableAppearance().lngBackColor : 0);
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::DrawTable"));
        return false;
    }
}

bool CBoxRenderer::DrawView(const CView& view, IBoxSurface& displayBuffer)
{
    try {
        // Views share the table's path through DrawOnCanvas; only the appearance that gives the
        // back colour differs.
        const CDatabaseSchema* document = view.dbsParent();
        return DrawOnCanvas(view, displayBuffer, view.blnSelected(),
                            document ? document->udtSchemaViewAppearance().lngBackColor : 0);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::DrawView"));
        return false;
    }
}

bool CBoxRenderer::DrawComment(const CComment& comment, IBoxSurface& displayBuffer)
{
    try {
        // The colour matters only for a selected comment, since DrawOnCanvas passes it to the
        // selected look alone.
        const CDatabaseSchema* document = comment.dbsParent();
        return DrawOnCanvas(comment, displayBuffer, comment.blnSelected(),
                            document ? document->udtCommentAppearance().lngBackColor : 0);
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::DrawComment"));
        return false;
    }
}

std::unique_ptr<IBoxSurface> CBoxRenderer::MakeDragImage(const IBoxSurface& displayBuffer, int32_t backColor,
                                                         float zoom)
{
    try {
        const CBoxSurface* source = CBoxSurface::Of(&displayBuffer);
        // Called without rows, unlike on the canvas, because a drag image needs the whole box.
        // Null means there is nothing to drag an image of.
        const CDeviceContext* sourceImage = source ? source->Image() : nullptr;
        if (!sourceImage)
            return nullptr;
        auto image = std::make_unique<CBoxSurface>();
        // The selected look goes into a new surface, so the box's own buffer keeps its normal
        // look. The zoom follows as a second step, since it works on the finished picture.
        RenderSelectedObject(*sourceImage, image->dc, backColor);
        image->dc->Zoom(zoom);
        return image;
    } catch (...) {
        ReportFailure(QStringLiteral("CBoxRenderer::MakeDragImage"));
        return nullptr;
    }
}

bool CBoxRenderer::DrawDragImage(const CDatabaseSchema& document, const IBoxSurface& dragImage, int32_t left,
                                 int32_t top)
{
    try {
        const CBoxSurface* image = CBoxSurface::Of(&dragImage);
        if (!image || !image->dc)
            return true;
        const CCanvasPainter canvas(&document);
        // Drawn at the image's own size, because MakeDragImage has already applied the zoom.
        image->dc->Draw(canvas.hDC(), left, top, image->dc->lngWidth(), image->dc->lngHeight(), -1, -1, -1, -1,
                        true);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CBoxRenderer::DrawDragImage"));
        return false;
    }
}

bool CBoxRenderer::PrintBox(const IBoxSurface& displayBuffer, QPainter* target, int32_t left, int32_t top)
{
    try {
        const CBoxSurface* surface = CBoxSurface::Of(&displayBuffer);
        if (!surface)
            return true;
        // On a plain page only the rows on the page are painted and drawn; a
        // box beside or beyond the page paints nothing.
        const QPaintDevice* page = target ? target->device() : nullptr;
        // Rows can be matched to the page only when one box pixel is one page pixel, so a scaled
        // or moved target takes the whole-image path below.
        if (page && target->isActive() && target->worldTransform().isIdentity()) {
            const CDeviceContext* whole = surface->dc.get();
            const int32_t boxHeight = surface->PaintedHeight();
            const int32_t boxWidth = surface->PaintedWidth();
            if (boxHeight > 0 && boxWidth > 0 && whole) {
                // The box rows on the page: a box 1500 high at top -200 on a page 1000 high gives
                // rows 200 to 1200. The 64-bit sums keep extreme positions from overflowing.
                const int64_t first = std::max<int64_t>(0, -int64_t(top));
                const int64_t last = std::min<int64_t>(boxHeight, int64_t(page->height()) - top);
                if (last <= first || int64_t(left) >= page->width() || int64_t(left) + boxWidth <= 0)
                    return true;
                const CDeviceContext* image = surface->Image(int32_t(first), int32_t(last));
                if (image)
                    image->Draw(target, left, top + int32_t(first), boxWidth, int32_t(last - first), 0,
                                int32_t(first), boxWidth, int32_t(last - first), true);
                return true;
            }
        }
        // Reached by transformed or inactive targets and by a surface without a buffer or a
        // painted size; here the whole box is asked for.
        const CDeviceContext* image = surface->Image();
        if (!image)
            return true;
        image->Draw(target, left, top, image->lngWidth(), image->lngHeight(), -1, -1, -1, -1, true);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CBoxRenderer::PrintBox"));
        return false;
    }
}
