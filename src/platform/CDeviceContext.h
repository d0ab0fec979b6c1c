#pragma once
// An off-screen drawing surface: an image a box renders itself into once,
// drawn from then on at any size. With a mask it carries a second image of
// the same size, black when made, painted white where the image shows.
//
// hdcDeviceContext and hdcDeviceContextMask give the images as paint
// devices (null when there are none); callers open their own QPainter on
// them and end it before the surface is drawn, cloned or zoomed.

#include "udtRectangle.h"

#include <QImage>

#include <cstdint>

class QPaintDevice;
class QPainter;

class CDeviceContext {
public:
    CDeviceContext() = default;
    ~CDeviceContext() = default;
    CDeviceContext(const CDeviceContext&) = delete;
    CDeviceContext& operator=(const CDeviceContext&) = delete;

    void DeleteDeviceContext();
    // A new surface of the size, fully transparent, at the compatible
    // device's pixel ratio (1 without one); a mask when asked. An image that
    // cannot be made leaves no device (the size stays as asked), logged.
    // Without cleared the image's pixels are undefined until painted (a box
    // painted band by band touches only the memory of the bands it paints).
    void CreateDeviceContext(const QPaintDevice* compatible, int32_t width, int32_t height, bool mask,
                             bool cleared = true);
    QPaintDevice* hdcDeviceContext();
    QPaintDevice* hdcDeviceContextMask();
    int32_t lngWidth() const { return m_lngWidth; }
    int32_t lngHeight() const { return m_lngHeight; }
    // A same-size copy of the source, its mask included unless ignoreMask.
    void CloneDeviceContext(const CDeviceContext& source, bool ignoreMask);
    // A surface of the size holding the source's pixels from its top-left
    // corner (a QImage, QPixmap or widget), without a mask.
    void CopyDeviceContext(const QPaintDevice* source, int32_t width, int32_t height);
    // Re-made at factor × its size (half to even; factor <= 0 counts as 1),
    // its image scaled through its mask; the result has no mask.
    void Zoom(float factor);
    // Draws into the target rectangle. Source values <= 0 for the size (and
    // -1 for all four) mean the whole surface; they are held inside it.
    // Masked (a mask and not ignoreMask): the whole surface through the mask
    // as alpha, whatever the source values. A null or inactive target, or no
    // surface, draws nothing.
    void Draw(QPainter* target, int32_t left, int32_t top, int32_t width, int32_t height, int32_t sourceLeft = -1,
              int32_t sourceTop = -1, int32_t sourceWidth = -1, int32_t sourceHeight = -1,
              bool ignoreMask = false) const;
    udtRectangle udtBoundingRectangle() const;

    bool HasDevice() const { return !m_image.isNull(); }
    bool HasMask() const { return !m_mask.isNull(); }
    const QImage& Image() const { return m_image; }
    const QImage& Mask() const { return m_mask; }

private:
    QImage m_image;
    QImage m_mask;
    int32_t m_lngWidth = 0;
    int32_t m_lngHeight = 0;
};
