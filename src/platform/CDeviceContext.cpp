// The off-screen drawing surface.

#include "CDeviceContext.h"

#include "modGraphicsValues.h"
#include "modUtilities.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <limits>

namespace {

// Keeps an image and an optional mask of the same size, and makes, copies, scales and draws them.
// CreateDeviceContext is the one place where a surface is built; cloning, copying and zooming go
// through it and then supply the pixels. Width and height are kept in logical units, while the
// images hold that size times the device pixel ratio. Draw sends a masked surface through a
// per-pixel alpha step and any other to the stretching transfer.
constexpr int32_t kOverflow = 6;

// The image of the size at the ratio, filled with the colour (left as it is
// without one); null (and one entry in the log, not shown) when it cannot be
// made.
QImage MakeImage(int32_t width, int32_t height, double ratio, QImage::Format format, const QColor* fill)
{
    // A size of 0 or less gives a null image without a log entry, unlike an allocation that fails.
    if (width <= 0 || height <= 0)
        return QImage();
    // The pixel size is rounded to the nearest whole number: width 101 at ratio 1.5 is 151.5 and
    // gives 152 pixels.
    QImage image(static_cast<int>(std::lround(width * ratio)), static_cast<int>(std::lround(height * ratio)),
                 format);
    if (image.isNull()) {
        ReportExpectedFailure(QStringLiteral("CDeviceContext::CreateDeviceContext"), 7,
                              QStringLiteral("Out of memory"), false);
        return image;
    }
    // With the ratio set, a QPainter opened on the image works in logical units, so callers paint
    // with the size they asked for.
    image.setDevicePixelRatio(ratio);
    if (fill)
        image.fill(*fill);
    return image;
}

// Takes the sum in 64 bits, so that 2147483647 + 1 arrives as 2147483648 and is caught instead of
// overflowing on the way.
void RequireInRange(int64_t value)
{
    if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min())
        RaiseError(kOverflow, QStringLiteral("Overflow"));
}

} // namespace

void CDeviceContext::DeleteDeviceContext()
{
    m_image = QImage();
    m_mask = QImage();
    m_lngWidth = 0;
    m_lngHeight = 0;
}

void CDeviceContext::CreateDeviceContext(const QPaintDevice* compatible, int32_t width, int32_t height, bool mask,
                                         bool cleared)
{
    try {
        // The old images go first, so a failure below cannot leave earlier pixels under the new
        // size.
        DeleteDeviceContext();
        m_lngWidth = width;
        m_lngHeight = height;
        const double ratio = compatible ? compatible->devicePixelRatioF() : 1.0;
        const QColor transparent(Qt::transparent);
        const QColor black(Qt::black);
        m_image = MakeImage(width, height, ratio, QImage::Format_ARGB32_Premultiplied, cleared ? &transparent : nullptr);
        // The mask is made only when the image exists, so a mask never stands without its image.
        if (mask && !m_image.isNull())
            m_mask = MakeImage(width, height, ratio, QImage::Format_RGB32, &black);
    } catch (...) {
        ReportFailure(QStringLiteral("CDeviceContext::CreateDeviceContext"));
    }
}

QPaintDevice* CDeviceContext::hdcDeviceContext()
{
    return m_image.isNull() ? nullptr : &m_image;
}

QPaintDevice* CDeviceContext::hdcDeviceContextMask()
{
    return m_mask.isNull() ? nullptr : &m_mask;
}

void CDeviceContext::CloneDeviceContext(const CDeviceContext& source, bool ignoreMask)
{
    try {
        // Cloning onto itself must stop here, since CreateDeviceContext would delete the pixels
        // about to be copied. Only dropping the mask is left to do.
        if (&source == this) {
            if (ignoreMask)
                m_mask = QImage();
            return;
        }
        const bool withMask = source.HasMask() && !ignoreMask;
        // The source image is passed as the compatible device so that the clone gets the same
        // pixel ratio.
        CreateDeviceContext(source.HasDevice() ? &source.m_image : nullptr, source.m_lngWidth, source.m_lngHeight,
                            withMask);
        // copy() gives the clone pixels of its own instead of sharing the source's buffer.
        if (!m_image.isNull() && source.HasDevice())
            m_image = source.m_image.copy();
        if (withMask && !m_mask.isNull())
            m_mask = source.m_mask.copy();
    } catch (...) {
        ReportFailure(QStringLiteral("CDeviceContext::CloneDeviceContext"));
    }
}

void CDeviceContext::CopyDeviceContext(const QPaintDevice* source, int32_t width, int32_t height)
{
    try {
        CreateDeviceContext(source, width, height, false);
        if (m_image.isNull() || !source)
            return;
        QImage pixels;
        // The device type decides the cast. A source of another type leaves pixels null, and the
        // surface stays transparent.
        if (source->devType() == QInternal::Image)
            pixels = *static_cast<const QImage*>(source);
        else if (source->devType() == QInternal::Pixmap)
            pixels = static_cast<const QPixmap*>(source)->toImage();
        else if (source->devType() == QInternal::Widget)
            pixels = const_cast<QWidget*>(static_cast<const QWidget*>(source))->grab().toImage();
        if (pixels.isNull())
            return;
        QPainter painter(&m_image);
        // Source mode replaces the target pixels, alpha included, instead of blending over them.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), pixels);
    } catch (...) {
        ReportFailure(QStringLiteral("CDeviceContext::CopyDeviceContext"));
    }
}

void CDeviceContext::Zoom(float factor)
{
    try {
        if (m_image.isNull())
            return;
        if (factor <= 0)
            factor = 1.0F;
        // Halves go to the even number: at factor 0.5 a width of 5 (2.5) becomes 2 and a width of
        // 7 (3.5) becomes 4.
        const int32_t width = RoundHalfEven(static_cast<double>(factor) * m_lngWidth);
        const int32_t height = RoundHalfEven(static_cast<double>(factor) * m_lngHeight);
        // The clone holds the old image and mask, because CreateDeviceContext clears this surface
        // before the scaled image is drawn into it.
        CDeviceContext clone;
        clone.CloneDeviceContext(*this, false);
        CreateDeviceContext(clone.hdcDeviceContext(), width, height, false);
        if (m_image.isNull())
            return;
        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        clone.Draw(&painter, 0, 0, width, height, -1, -1, -1, -1, false);
    } catch (...) {
        ReportFailure(QStringLiteral("CDeviceContext::Zoom"));
    }
}

void CDeviceContext::Draw(QPainter* target, int32_t left, int32_t top, int32_t width, int32_t height,
                          int32_t sourceLeft, int32_t sourceTop, int32_t sourceWidth, int32_t sourceHeight,
                          bool ignoreMask) const
{
    try {
        if (!target || !target->isActive() || m_image.isNull())
            return;
        // The right and bottom edges must fit in 32 bits; this is checked before anything is
        // drawn.
        RequireInRange(static_cast<int64_t>(left) + width);
        RequireInRange(static_cast<int64_t>(top) + height);
        // Sizes of 0 or less are replaced before the range checks, which would otherwise see -1
        // instead of the whole surface.
        if (sourceWidth <= 0)
            sourceWidth = m_lngWidth;
        if (sourceHeight <= 0)
            sourceHeight = m_lngHeight;
        RangeCheck(sourceLeft, 0, m_lngWidth, true, true, false);
        RangeCheck(sourceTop, 0, m_lngHeight, true, true, false);
        RangeCheck(sourceWidth, 0, m_lngWidth, true, true, false);
        RangeCheck(sourceHeight, 0, m_lngHeight, true, true, false);
        if (!m_mask.isNull() && !ignoreMask) {
            // The whole surface, its mask as alpha: white shows the image.
            QImage masked = m_image.convertToFormat(QImage::Format_ARGB32);
            // Only the alpha changes, which is why the image was first converted to the format
            // without premultiplied colours. Alpha 200 under a mask grey of 128 gives 200 * 128 /
            // 255 = 100; black gives 0 and white keeps 200. Image and mask share one size, so the
            // same x and y fit both.
            for (int y = 0; y < masked.height(); ++y) {
                auto* pixels = reinterpret_cast<QRgb*>(masked.scanLine(y));
                const auto* mask = reinterpret_cast<const QRgb*>(m_mask.constScanLine(y));
                for (int x = 0; x < masked.width(); ++x)
                    pixels[x] = qRgba(qRed(pixels[x]), qGreen(pixels[x]), qBlue(pixels[x]),
                                      qAlpha(pixels[x]) * qGray(mask[x]) / 255);
            }
            // The source rectangle is in image pixels, so at ratio 2 it is twice the logical width
            // and height.
            target->drawImage(QRectF(left, top, width, height), masked, QRectF(masked.rect()));
            return;
        }
        StretchBitBlockTransfer(target, left, top, width, height, &m_image, sourceLeft, sourceTop, sourceWidth,
                                sourceHeight, SRCCOPY, true, false);
    } catch (...) {
        ReportFailure(QStringLiteral("CDeviceContext::Draw"));
    }
}

udtRectangle CDeviceContext::udtBoundingRectangle() const
{
    // Tests the image and not the size, since the size stays as asked even when no image could be
    // made.
    if (m_image.isNull())
        return udtRectangle();
    return udtRectangle{0, 0, m_lngWidth, m_lngHeight};
}
