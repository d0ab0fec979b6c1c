// The box surface: a box painted in bands into an off-screen image as used
// (at full size, or at the size it shows below 100 %), its selected look,
// and the limit on the pixels all surfaces hold.
#include "CBoxSurface.h"

#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The surfaces holding painted pixels, the most recently used first, and
// the bytes they hold (one user-interface thread paints).
std::list<const CBoxSurface*>& RecentSurfaces()
{
    static std::list<const CBoxSurface*> recent;
    return recent;
}

int64_t g_heldBytes = 0;
int64_t g_heldBytesLimit = int64_t(64) << 20;
// Pixels let go since the heap last gave its free pages back.
int64_t g_releasedSinceTrim = 0;
constexpr int64_t TrimAfterBytes = int64_t(32) << 20;

// The freed images' pages go back to the system: images of boxes are
// served from the heap, whose free pages otherwise stay with the process.
void GiveFreePagesBack()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

int64_t ImageBytes(int32_t width, int32_t height)
{
    return int64_t(std::max(width, 0)) * int64_t(std::max(height, 0)) * 4;
}

} // namespace

CBoxSurface::CBoxSurface(int32_t height, int32_t width, Painter paint)
    : dc(std::make_unique<CDeviceContext>()), m_paint(std::move(paint))
{
    ResetFace(m_full, std::max(width, 0), std::max(height, 0));
    if (m_full.bandsLeft == 0)
        m_paint = nullptr;
}

CBoxSurface::~CBoxSurface()
{
    if (m_listed)
        RecentSurfaces().erase(m_recent);
    g_heldBytes -= m_heldBytes;
}

int64_t CBoxSurface::HeldBytes()
{
    return g_heldBytes;
}

int64_t CBoxSurface::HeldBytesLimit()
{
    return g_heldBytesLimit;
}

void CBoxSurface::SetHeldBytesLimit(int64_t bytes)
{
    g_heldBytesLimit = std::max<int64_t>(bytes, 0);
}

CDeviceContext* CBoxSurface::ImageOf(Face& face) const
{
    return &face == &m_full ? dc.get() : face.image.get();
}

void CBoxSurface::ResetFace(Face& face, int32_t width, int32_t height) const
{
    face.width = width;
    face.height = height;
    face.bandsLeft = (height + BandHeight - 1) / BandHeight;
    face.paintedBands.assign(size_t(face.bandsLeft), false);
    face.selectedLook.reset();
    if (&face == &m_full) {
        if (dc)
            dc->DeleteDeviceContext();
    } else {
        face.image = std::make_unique<CDeviceContext>();
    }
}

int64_t CBoxSurface::FaceBytes(const Face& face) const
{
    const CDeviceContext* image = &face == &m_full ? dc.get() : face.image.get();
    if (!image || !image->HasDevice())
        return 0;
    const auto painted = std::count(face.paintedBands.begin(), face.paintedBands.end(), true);
    int64_t bytes = ImageBytes(face.width, std::min(int32_t(painted) * BandHeight, face.height));
    if (face.selectedLook && face.selectedLook->HasDevice())
        bytes += ImageBytes(face.width, face.height);
    return bytes;
}

void CBoxSurface::NoteUse() const
{
    const int64_t bytes = FaceBytes(m_full) + FaceBytes(m_zoomed);
    g_heldBytes += bytes - m_heldBytes;
    m_heldBytes = bytes;
    std::list<const CBoxSurface*>& recent = RecentSurfaces();
    if (!m_listed) {
        recent.push_front(this);
        m_recent = recent.begin();
        m_listed = true;
    } else if (m_recent != recent.begin()) {
        recent.splice(recent.begin(), recent, m_recent);
    }
    while (g_heldBytes > g_heldBytesLimit && recent.back() != this) {
        const int64_t before = g_heldBytes;
        recent.back()->ReleasePixels();
        g_releasedSinceTrim += before - g_heldBytes;
    }
    if (g_releasedSinceTrim >= TrimAfterBytes) {
        g_releasedSinceTrim = 0;
        GiveFreePagesBack();
    }
}

void CBoxSurface::ReleasePixels() const
{
    // Without its painter a surface keeps what it has: nothing could paint it again.
    if (m_paint) {
        ResetFace(m_full, m_full.width, m_full.height);
        m_zoomed = Face();
    }
    if (m_listed) {
        RecentSurfaces().erase(m_recent);
        m_listed = false;
    }
    g_heldBytes -= m_heldBytes;
    m_heldBytes = 0;
}

const CDeviceContext* CBoxSurface::PaintRows(Face& face, int32_t top, int32_t bottom) const
{
    CDeviceContext* image = ImageOf(face);
    if (!image)
        return nullptr;
    if (m_paint && face.bandsLeft > 0) {
        const int32_t first = std::max(top, 0) / BandHeight;
        const int32_t last = std::min(bottom, face.height);
        bool painted = false;
        try {
            // Neighbouring bands still to paint are painted in one pass.
            int32_t band = first;
            while (band * BandHeight < last) {
                if (face.paintedBands[size_t(band)]) {
                    ++band;
                    continue;
                }
                int32_t end = band;
                while (end * BandHeight < last && !face.paintedBands[size_t(end)]) {
                    face.paintedBands[size_t(end)] = true;
                    --face.bandsLeft;
                    ++end;
                }
                painted = true;
                m_paint(*image, band * BandHeight, std::min(end * BandHeight, face.height), face.width, face.height);
                band = end;
            }
        } catch (...) {
            image->DeleteDeviceContext();
            ReportFailure(QStringLiteral("CBoxSurface::Image"));
        }
        // A paint that made no device context leaves none: at full size the
        // box renders again on its next use.
        if (!image->HasDevice()) {
            if (&face == &m_full)
                m_paint = nullptr;
            face.bandsLeft = 0;
        }
        if (painted && image->HasDevice())
            NoteUse();
        else if (m_listed)
            NoteUse();
    } else if (m_listed) {
        NoteUse();
    }
    return image->HasDevice() ? image : nullptr;
}

const CDeviceContext* CBoxSurface::Image() const
{
    return PaintRows(m_full, 0, m_full.height);
}

const CDeviceContext* CBoxSurface::Image(int32_t top, int32_t bottom) const
{
    return PaintRows(m_full, top, bottom);
}

CBoxSurface::Face* CBoxSurface::FaceAt(int32_t width, int32_t height) const
{
    if (width == m_full.width && height == m_full.height)
        return &m_full;
    if (!m_paint || width <= 0 || height <= 0)
        return nullptr;
    if (m_zoomed.width != width || m_zoomed.height != height || !m_zoomed.image)
        ResetFace(m_zoomed, width, height);
    return &m_zoomed;
}

const CDeviceContext* CBoxSurface::ImageAt(int32_t width, int32_t height, int32_t top, int32_t bottom) const
{
    Face* face = FaceAt(width, height);
    return face ? PaintRows(*face, top, bottom) : nullptr;
}

const CDeviceContext* CBoxSurface::SelectedLookOf(Face& face, int32_t backColor)
{
    const CDeviceContext* image = PaintRows(face, 0, face.height);
    if (!image)
        return nullptr;
    if (!face.selectedLook || face.selectedBackColor != backColor || !face.selectedLook->HasDevice()) {
        RenderSelectedObject(*image, face.selectedLook, backColor);
        face.selectedBackColor = backColor;
        if (m_listed)
            NoteUse();
    }
    return face.selectedLook.get();
}

const CDeviceContext* CBoxSurface::SelectedLook(int32_t backColor)
{
    return SelectedLookOf(m_full, backColor);
}

const CDeviceContext* CBoxSurface::SelectedLookAt(int32_t backColor, int32_t width, int32_t height)
{
    Face* face = FaceAt(width, height);
    return face ? SelectedLookOf(*face, backColor) : nullptr;
}
