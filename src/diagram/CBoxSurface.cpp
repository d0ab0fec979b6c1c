// The box surface: a box painted in bands into an off-screen image as used, and its selected look.
#include "CBoxSurface.h"

#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <algorithm>

CBoxSurface::CBoxSurface(int32_t height, Painter paint)
    : dc(std::make_unique<CDeviceContext>()), m_paint(std::move(paint)), m_height(std::max(height, 0))
{
    m_bandsLeft = (m_height + BandHeight - 1) / BandHeight;
    m_paintedBands.assign(size_t(m_bandsLeft), false);
    if (m_bandsLeft == 0)
        m_paint = nullptr;
}

const CDeviceContext* CBoxSurface::Image() const
{
    return Image(0, m_height);
}

const CDeviceContext* CBoxSurface::Image(int32_t top, int32_t bottom) const
{
    if (!dc)
        return nullptr;
    if (m_paint) {
        const int32_t first = std::max(top, 0) / BandHeight;
        const int32_t last = std::min(bottom, m_height);
        try {
            // Neighbouring bands still to paint are painted in one pass.
            int32_t band = first;
            while (band * BandHeight < last) {
                if (m_paintedBands[size_t(band)]) {
                    ++band;
                    continue;
                }
                int32_t end = band;
                while (end * BandHeight < last && !m_paintedBands[size_t(end)]) {
                    m_paintedBands[size_t(end)] = true;
                    --m_bandsLeft;
                    ++end;
                }
                m_paint(*dc, band * BandHeight, std::min(end * BandHeight, m_height));
                band = end;
            }
        } catch (...) {
            dc->DeleteDeviceContext();
            m_bandsLeft = 0;
            ReportFailure(QStringLiteral("CBoxSurface::Image"));
        }
        // A paint that made no device context leaves none, and the box
        // renders again on its next use.
        if (m_bandsLeft == 0 || !dc->HasDevice())
            m_paint = nullptr;
    }
    return dc->HasDevice() ? dc.get() : nullptr;
}

const CDeviceContext* CBoxSurface::SelectedLook(int32_t backColor)
{
    const CDeviceContext* image = Image();
    if (!image)
        return nullptr;
    if (!m_selectedLook || m_selectedBackColor != backColor || !m_selectedLook->HasDevice()) {
        RenderSelectedObject(*image, m_selectedLook, backColor);
        m_selectedBackColor = backColor;
    }
    return m_selectedLook.get();
}
