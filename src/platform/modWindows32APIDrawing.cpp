// The drawing primitives and the colour wash of modWindows32API.

#include "modWindows32API.h"

#include "CDeviceContext.h"
#include "modGraphicsValues.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QPolygon>
#include <QRegion>
#include <qdrawutil.h>

namespace {

// The longest name accepted: CreateFont refuses only what is longer, so a name of exactly 32
// characters passes.
constexpr int32_t kMaximumFaceName = 32;
// Out of 255, so the shadow is laid on at about a quarter of full strength.
constexpr int32_t kShadowAlpha = 64;
// Out of 255, exactly a third: under the white wash a channel of 90 becomes 90 + (255 - 90) / 3 =
// 145, under the black one 60.
constexpr int32_t kSelectedWashAlpha = 85;

Qt::PenStyle QtPenStyle(int32_t penStyle)
{
    switch (penStyle) {
    case PS_DASH: return Qt::DashLine;
    case PS_DOT: return Qt::DotLine;
    case PS_DASHDOT: return Qt::DashDotLine;
    case PS_DASHDOTDOT: return Qt::DashDotDotLine;
    case PS_NULL: return Qt::NoPen;
    // PS_SOLID, PS_INSIDEFRAME and unknown numbers all end here as a solid line.
    default: return Qt::SolidLine;
    }
}

// The painter with its state kept, an aliased pen of the style, width and
// colour selected; the state comes back at the end.
class PenFrame {
public:
    // The painter must be active, which is why the primitives call RequirePainter first. The
    // destructor also runs when an exception leaves the scope, so save and restore stay paired,
    // and a brush or pen set while the frame lives is undone with the rest.
    PenFrame(QPainter* painter, int32_t penStyle, int32_t penWidth, int32_t color) : m_painter(painter)
    {
        m_painter->save();
        QPen pen(ColorFromRGB(color));
        pen.setStyle(QtPenStyle(penStyle));
        // Qt takes width 0 as a cosmetic pen that ignores the painter's scaling, so 0 and negative
        // widths are raised to 1.
        pen.setWidth(penWidth < 1 ? 1 : penWidth);
        // The flat cap is what leaves a line's end point unpainted; Qt's default square cap would
        // paint it.
        pen.setCapStyle(Qt::FlatCap);
        // Keeps the corners of wide outlines pointed; Qt's default join would bevel them.
        pen.setJoinStyle(Qt::MiterJoin);
        m_painter->setPen(pen);
        m_painter->setRenderHint(QPainter::Antialiasing, false);
    }
    ~PenFrame() { m_painter->restore(); }
    // A copy would restore the painter a second time for a single save.
    PenFrame(const PenFrame&) = delete;
    PenFrame& operator=(const PenFrame&) = delete;

private:
    QPainter* m_painter;
};

bool IsUsable(const QPainter* painter)
{
    return painter && painter->isActive();
}

// For the primitives that treat a missing or inactive painter as an error. StretchBitBlockTransfer
// and AlphaBlend test IsUsable instead and return false without a report.
void RequirePainter(const QPainter* painter)
{
    if (!IsUsable(painter))
        RaiseObjectNotSet();
}

// The image behind a paint device: a QImage as it is, a QPixmap converted.
QImage SourceImage(const QPaintDevice* source)
{
    if (!source)
        return QImage();
    // devType decides which cast is valid, as a paint device may also be a widget or a printer.
    // Those give a null image, which the callers test for. Returning the QImage shares its pixels
    // and does not copy them.
    if (source->devType() == QInternal::Image)
        return *static_cast<const QImage*>(source);
    if (source->devType() == QInternal::Pixmap)
        return static_cast<const QPixmap*>(source)->toImage();
    return QImage();
}

// A source rectangle in logical pixels turned into the image's own pixels.
QRectF ImageRect(const QImage& image, int32_t x, int32_t y, int32_t width, int32_t height)
{
    // drawImage takes its source rectangle in the image's real pixels. At a ratio of 2, (10, 5)
    // sized 20 by 20 becomes (20, 10) sized 40 by 40; without this only a quarter of the area
    // would be drawn.
    const double ratio = image.devicePixelRatio();
    return QRectF(x * ratio, y * ratio, width * ratio, height * ratio);
}

QStringList TextLines(const QString& text, bool singleLine)
{
    // A CR LF inside a single line stays part of the string.
    if (singleLine)
        return QStringList{text};
    // A lone CR or LF does not split. Empty parts are kept: empty text gives one empty line, and a
    // CR LF at the end adds one that counts in the measured height.
    return text.split(QStringLiteral("\r\n"));
}

} // namespace

// Each axis is put right by itself: left 50, top 10, right 20, bottom 40 becomes left 20, top 10,
// right 50, bottom 40.
void NormalizeRectangle(udtRectangle& rectangle)
{
    if (rectangle.top > rectangle.bottom)
        std::swap(rectangle.top, rectangle.bottom);
    if (rectangle.left > rectangle.right)
        std::swap(rectangle.left, rectangle.right);
}

void API_DrawLine(QPainter* painter, int32_t penStyle, int32_t penWidth, int32_t color, int32_t x1, int32_t y1,
                  int32_t x2, int32_t y2)
{
    try {
        // Has to come before PenFrame, whose constructor calls save() on the painter without a
        // test. The same order holds in the other primitives that use a frame.
        RequirePainter(painter);
        PenFrame frame(painter, penStyle, penWidth, color);
        painter->drawLine(QPoint(x1, y1), QPoint(x2, y2));
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::API_DrawLine"));
    }
}

void API_DrawRectangle(QPainter* painter, int32_t penStyle, int32_t penWidth, int32_t color, int32_t left,
                       int32_t top, int32_t right, int32_t bottom)
{
    try {
        RequirePainter(painter);
        PenFrame frame(painter, penStyle, penWidth, color);
        // The fifth corner repeats the first and closes the outline. The pen runs along right and
        // bottom themselves, so a box from 10 to 20 covers 11 columns.
        const QPoint corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
        painter->drawPolyline(corners, 5);
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::API_DrawRectangle"));
    }
}

void DrawEdgeRaised(QPainter* painter, const udtRectangle& rectangle, const QPalette& palette)
{
    try {
        RequirePainter(painter);
        // Turns the exclusive edges into the last column and row inside. A rectangle from 0 to 10
        // gets its outer ring at 0 to 9 and its inner ring at 1 to 8.
        const int32_t right = rectangle.right - 1;
        const int32_t bottom = rectangle.bottom - 1;
        if (right < rectangle.left || bottom < rectangle.top)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setBrush(Qt::NoBrush);
        // One ring: its top and left in the first colour, bottom and right in the second.
        auto ring = [painter](int32_t left, int32_t top, int32_t ringRight, int32_t ringBottom, const QColor& topLeft,
                              const QColor& bottomRight) {
            // The inner ring of a rectangle only one or two pixels wide or high has no room and is
            // skipped.
            if (ringRight < left || ringBottom < top)
                return;
            // The second colour goes first over the full bottom and right. The first colour then
            // stops one pixel short, so the top right and bottom left corners keep the second.
            // These pens have Qt's default square cap, so their end points are painted.
            painter->setPen(QPen(bottomRight, 1));
            painter->drawLine(left, ringBottom, ringRight, ringBottom);
            painter->drawLine(ringRight, top, ringRight, ringBottom);
            painter->setPen(QPen(topLeft, 1));
            painter->drawLine(left, top, ringRight - 1, top);
            painter->drawLine(left, top, left, ringBottom - 1);
        };
        ring(rectangle.left, rectangle.top, right, bottom, palette.color(QPalette::Midlight),
             palette.color(QPalette::Shadow));
        ring(rectangle.left + 1, rectangle.top + 1, right - 1, bottom - 1, palette.color(QPalette::Light),
             palette.color(QPalette::Dark));
        painter->restore();
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::DrawEdgeRaised"));
    }
}

void API_DrawPolyline(QPainter* painter, int32_t penStyle, int32_t penWidth, int32_t color,
                      const std::vector<udtPoint>& points)
{
    try {
        // Tested before the painter is, so too few points return quietly even without a painter.
        if (points.size() < 3)
            return;   // element 0 is unused: fewer than two points
        RequirePainter(painter);
        QPolygon polygon;
        for (size_t index = 1; index < points.size(); ++index)
            polygon << QPoint(points[index].x, points[index].y);
        PenFrame frame(painter, penStyle, penWidth, color);
        painter->drawPolyline(polygon);
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::API_DrawPolyline"));
    }
}

void DrawTriangle(QPainter* painter, const udtPoint& first, const udtPoint& second, const udtPoint& third,
                  int32_t penStyle, int32_t penWidth, int32_t color, bool fill)
{
    try {
        RequirePainter(painter);
        const QPolygon triangle{QPoint(first.x, first.y), QPoint(second.x, second.y), QPoint(third.x, third.y)};
        PenFrame frame(painter, penStyle, penWidth, color);
        // PenFrame sets only the pen, so this pass fills with whatever brush the caller has
        // selected. drawPolygon joins the third point back to the first.
        painter->drawPolygon(triangle, Qt::WindingFill);
        if (fill) {
            // The outline is already there in the same colour, so the second pass needs only the
            // brush. The frame puts both pen and brush back.
            painter->setPen(Qt::NoPen);
            painter->setBrush(ColorFromRGB(color));
            painter->drawPolygon(triangle, Qt::WindingFill);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::DrawTriangle"));
    }
}

void DrawCircle(QPainter* painter, int32_t x, int32_t y, int32_t diameter, int32_t penStyle, int32_t color,
                int32_t penWidth, bool fill)
{
    try {
        RequirePainter(painter);
        PenFrame frame(painter, penStyle, penWidth, color);
        // Keeps the caller's brush out of the circle, unlike DrawTriangle, which lets it fill the
        // inside.
        painter->setBrush(Qt::NoBrush);
        // The outline's box ends before x + diameter; the fill's reaches it.
        painter->drawEllipse(QRectF(x, y, diameter - 1, diameter - 1));
        if (fill) {
            QPainterPath region;
            // With x 0 and diameter 10 the outline's box is 9 wide, which the pen paints as
            // columns 0 to 9, and the fill's box is 11 wide. fillPath uses neither the pen nor the
            // brush of the painter.
            region.addEllipse(QRectF(x, y, diameter + 1, diameter + 1));
            painter->fillPath(region, ColorFromRGB(color));
        }
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::DrawCircle"));
    }
}

void FillRectangle(QPainter* painter, udtRectangle& rectangle, int32_t color)
{
    try {
        // CreateRegion makes the caller's rectangle normal before FillRegion looks at the painter,
        // so the rectangle is changed even when nothing can be drawn. Corner size 0 gives the
        // plain rectangle.
        FillRegion(painter, CreateRegion(rectangle, 0), color);
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::FillRectangle"));
    }
}

udtRegion CreateRegion(udtRectangle& rectangle, int32_t cornerSize)
{
    try {
        NormalizeRectangle(rectangle);
        udtRegion region;
        if (cornerSize <= 0) {
            region.Union(rectangle);
            return region;
        }
        QPainterPath path;
        // The corner size is the full width of the corner ellipse while Qt wants the radius, hence
        // the half: 8 gives a radius of 4.
        path.addRoundedRect(QRectF(rectangle.left, rectangle.top, rectangle.right - rectangle.left,
                                   rectangle.bottom - rectangle.top),
                            cornerSize / 2.0, cornerSize / 2.0);
        // The curve is flattened to a polygon, rounded to whole pixels and split by QRegion into
        // rectangles that do not overlap. Their exclusive edges come from width and height, since
        // QRect::right() and bottom() lie one pixel inside.
        for (const QRect& part : QRegion(path.toFillPolygon().toPolygon()))
            region.Union(udtRectangle{part.left(), part.top(), part.left() + part.width(), part.top() + part.height()});
        return region;
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::CreateRegion"));
        return udtRegion();
    }
}

void FillRegion(QPainter* painter, const udtRegion& region, int32_t color)
{
    try {
        RequirePainter(painter);
        // An empty region, such as CreateRegion returns after a failure, draws nothing. fillRect
        // needs neither pen nor brush, so there is no painter state to keep.
        for (const udtRectangle& part : region.Rectangles())
            painter->fillRect(QRect(part.left, part.top, part.right - part.left, part.bottom - part.top),
                              ColorFromRGB(color));
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::FillRegion"));
    }
}

std::optional<QFont> CreateFont(const QString& faceName, float pointSize, bool bold, bool italic, bool underline)
{
    try {
        // Refused before any font is built; the caller has to handle the empty optional.
        if (faceName.size() > kMaximumFaceName) {
            ReportExpectedFailure(QStringLiteral("modWindows32API::CreateFont"), 9,
                                  QStringLiteral("Subscript out of range"));
            return std::nullopt;
        }
        QFont font(faceName);
        // Qt rejects a pixel size of 0 or less, so a tiny point size is held at one pixel.
        font.setPixelSize(std::max(1, FontPixelHeight(pointSize, TwipsPerPixelY())));
        font.setWeight(bold ? QFont::Bold : QFont::Normal);
        font.setItalic(italic);
        font.setUnderline(underline);
        return font;
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::CreateFont"));
        return std::nullopt;
    }
}

void DrawCustomText(QPainter* painter, const QString& text, const udtRectangle& rectangle, bool verticalCentre,
                    bool horizontalCentre, bool singleLine, bool ellipsis)
{
    try {
        RequirePainter(painter);
        const QFontMetrics metrics = painter->fontMetrics();
        const QStringList lines = TextLines(text, singleLine);
        const int32_t width = rectangle.right - rectangle.left;
        const int32_t lineHeight = metrics.height();
        int32_t top = rectangle.top;
        if (verticalCentre && singleLine)
            top = rectangle.top + (rectangle.bottom - rectangle.top - lineHeight) / 2;
        painter->save();
        // Intersecting keeps a clip the caller has already set; replacing it could let text out of
        // the caller's area. The restore at the end takes this clip off again.
        if (ellipsis)
            painter->setClipRect(QRect(rectangle.left, rectangle.top, width, rectangle.bottom - rectangle.top),
                                 Qt::IntersectClip);
        for (int index = 0; index < lines.size(); ++index) {
            QString line = lines.at(index);
            // A line as wide as its rectangle fits: only a wider one is cut.
            if (ellipsis && metrics.horizontalAdvance(line) > width)
                line = metrics.elidedText(line, Qt::ElideRight, std::max(0, width));
            int32_t left = rectangle.left;
            // Measured after any cutting, so a shortened line is centred by the width it really
            // has.
            if (horizontalCentre)
                left = rectangle.left + (width - metrics.horizontalAdvance(line)) / 2;
            // This form of drawText takes the baseline, not the top, so the ascent is added. It
            // also draws the string as it is, without reading "&" as a shortcut mark.
            painter->drawText(QPoint(left, top + index * lineHeight + metrics.ascent()), line);
        }
        painter->restore();
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::DrawCustomText"));
    }
}

void CalculateCustomTextRectangle(QPainter* painter, const QString& text, udtRectangle& rectangle,
                                  bool verticalCentre, bool horizontalCentre, bool singleLine, bool ellipsis)
{
    Q_UNUSED(verticalCentre)
    Q_UNUSED(horizontalCentre)
    Q_UNUSED(ellipsis)
    try {
        // Cleared first, so the caller gets an empty rectangle and not its old values when the
        // painter is missing.
        rectangle = udtRectangle();
        RequirePainter(painter);
        // Without this, empty text would count as one empty line and get a line's height.
        if (text.isEmpty())
            return;
        const QFontMetrics metrics = painter->fontMetrics();
        const QStringList lines = TextLines(text, singleLine);
        int32_t width = 0;
        for (const QString& line : lines)
            width = std::max(width, static_cast<int32_t>(metrics.horizontalAdvance(line)));
        rectangle.right = width;
        rectangle.bottom = static_cast<int32_t>(lines.size()) * metrics.height();
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::CalculateCustomTextRectangle"));
    }
}

bool StretchBitBlockTransfer(QPainter* destination, int32_t x, int32_t y, int32_t width, int32_t height,
                             const QPaintDevice* source, int32_t sourceX, int32_t sourceY, int32_t sourceWidth,
                             int32_t sourceHeight, int32_t rasterOperation, bool plainCopyWhenSameSize, bool shadow)
{
    try {
        // Checked before anything is drawn, so a refused operation leaves the destination as it
        // was, without even a shadow.
        if (rasterOperation != SRCCOPY) {
            ReportExpectedFailure(QStringLiteral("modWindows32API::StretchBitBlockTransfer"), 5,
                                  QStringLiteral("Invalid procedure call or argument"));
            return false;
        }
        if (!IsUsable(destination))
            return false;
        const QImage image = SourceImage(source);
        if (image.isNull())
            return false;
        if (shadow) {
            // A local copy, because AlphaBlend takes the alpha by reference and may write to it.
            int32_t alpha = kShadowAlpha;
            AlphaBlend(destination, x + 2, y + 2, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight,
                       alpha);
        }
        const bool plainCopy = plainCopyWhenSameSize && width == sourceWidth && height == sourceHeight;
        // The mode is put back by hand because save and restore would also take back the smooth
        // hint, which is meant to stay set.
        const QPainter::CompositionMode mode = destination->compositionMode();
        // Source mode replaces the pixels under the box and does not blend, even where the source
        // is transparent. Of the shadow, only the strip two pixels wide at the right and bottom
        // remains to be seen.
        destination->setCompositionMode(QPainter::CompositionMode_Source);
        if (!plainCopy)
            destination->setRenderHint(QPainter::SmoothPixmapTransform, true);
        destination->drawImage(QRectF(x, y, width, height), image,
                               ImageRect(image, sourceX, sourceY, sourceWidth, sourceHeight));
        destination->setCompositionMode(mode);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::StretchBitBlockTransfer"));
        return false;
    }
}

bool AlphaBlend(QPainter* destination, int32_t x, int32_t y, int32_t width, int32_t height,
                const QPaintDevice* source, int32_t sourceX, int32_t sourceY, int32_t sourceWidth,
                int32_t sourceHeight, int32_t& alpha)
{
    try {
        // Comes before the other checks, so the caller's alpha is put in range even when the call
        // then returns false.
        RangeCheck(alpha, 0, 255, true, true, false);
        if (!IsUsable(destination))
            return false;
        const QImage image = SourceImage(source);
        if (image.isNull())
            return false;
        destination->save();
        destination->setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Acts on top of the source's own transparency: a half transparent pixel at alpha 128 is
        // laid on at about a quarter.
        destination->setOpacity(alpha / 255.0);
        destination->setRenderHint(QPainter::SmoothPixmapTransform, true);
        destination->drawImage(QRectF(x, y, width, height), image,
                               ImageRect(image, sourceX, sourceY, sourceWidth, sourceHeight));
        destination->restore();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::AlphaBlend"));
        return false;
    }
}

void AlphaBlendColor(QPainter* painter, int32_t x, int32_t y, int32_t width, int32_t height, int32_t color,
                     int32_t& alpha)
{
    try {
        // Must come before setAlpha below, which accepts only 0 to 255.
        RangeCheck(alpha, 0, 255, true, true, false);
        RequirePainter(painter);
        QColor wash = ColorFromRGB(color);
        wash.setAlpha(alpha);
        painter->save();
        // The painter may arrive in another mode; in source mode the wash would replace the
        // picture where it should tint it.
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->fillRect(QRect(x, y, width, height), wash);
        painter->restore();
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::AlphaBlendColor"));
    }
}

void RenderSelectedObject(const CDeviceContext& source, std::unique_ptr<CDeviceContext>& selection,
                          int32_t backColor)
{
    try {
        if (!selection)
            selection = std::make_unique<CDeviceContext>();
        // Cloned anew on each call, also into a surface that exists already, so washes do not pile
        // up.
        selection->CloneDeviceContext(source, false);
        QPaintDevice* device = selection->hdcDeviceContext();
        // Without a surface to paint on, the selection is left as cloned, with neither wash nor
        // edge.
        if (!device)
            return;
        // The packed colour is compared as one number, not by brightness. RGB(128, 128, 128)
        // itself still gets the white wash, and so does a negative value.
        const int32_t wash = backColor > RGB(128, 128, 128) ? RGB(0, 0, 0) : RGB(255, 255, 255);
        const int32_t width = selection->lngWidth();
        const int32_t height = selection->lngHeight();
        QPainter painter(device);
        int32_t alpha = kSelectedWashAlpha;
        AlphaBlendColor(&painter, 0, 0, width, height, wash, alpha);
        // Drawn after the wash so that the edge keeps its palette colours. A box of 100 by 40 gets
        // a panel of 98 by 38 at (1, 1), which leaves the one-pixel border free; false asks for
        // the raised look, not the sunken one.
        qDrawWinPanel(&painter, 1, 1, width - 2, height - 2, QApplication::palette(), false);
    } catch (...) {
        ReportFailureLine(QStringLiteral("modWindows32api::RenderSelectedObject().  "));
    }
}
