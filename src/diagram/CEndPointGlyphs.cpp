// Foreign-key end-point glyphs, made once per kind, look and side, and their cache.
#include "CEndPointGlyphs.h"

#include "modGraphicsValues.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QPainter>

namespace {

// Renders small triangle and dot images for connector ends and stretches them onto a painter. A
// draw first compares the wanted colour with the cached one and looks for missing surfaces; either
// finding leads to a full render, which empties the slots and then fills a normal and a dragged
// surface for each kind and side. The drawing step picks its slot from kind, look and side.
// Failures are reported where they are caught and go no further, so a draw may end with nothing
// painted.
constexpr int32_t kLongSide = 14;
constexpr int32_t kShortSide = 8;
constexpr int32_t kDotDiameter = 7;
constexpr int32_t kPureRed = RGB(255, 0, 0);
constexpr int32_t kPureBlue = RGB(0, 0, 255);
constexpr int32_t kWhite = RGB(255, 255, 255);

// Tells which way the glyph's box lies: 14 wide by 8 high for west and east, 8 wide by 14 high
// otherwise. Rendering and drawing both size by it, so they have to agree.
bool FacesAcross(int32_t orientation)
{
    return orientation == enuOrientationWest || orientation == enuOrientationEast;
}

// The accepted values 0 to 3 are also the indexes into the slot arrays and the side names, so the
// four sides must stay consecutive, west first and south last.
bool IsSide(int32_t orientation)
{
    return orientation >= enuOrientationWest && orientation <= enuOrientationSouth;
}

// The procedure's name in the log: the kind and the side as the design names them.
QString ProcedureName(const char* verb, bool parent, int32_t orientation)
{
    // Ordered by side value. Drawing the parent glyph of side 1 is logged as
    // modEndPointDrawing::DrawParentPointRight; a value that is no side gets an empty ending
    // instead of reading past the array.
    static const char* const sides[] = {"Left", "Right", "Up", "Down"};
    return QStringLiteral("modEndPointDrawing::%1%2Point%3")
        .arg(QLatin1String(verb), parent ? QStringLiteral("Parent") : QStringLiteral("Child"),
             QLatin1String(IsSide(orientation) ? sides[orientation] : ""));
}

// Paints the figure of the kind onto one image of a glyph surface.
void DrawFigure(QPaintDevice* device, bool parent, int32_t orientation, int32_t penStyle, int32_t color, bool fill,
                bool opaque)
{
    // A painter needs a device to open on, so an absent image or mask just skips its figure.
    if (!device)
        return;
    QPainter painter(device);
    // A new surface paints the inside of a figure white and, when opaque,
    // the gaps of a dotted pen white too.
    painter.setBrush(QColor(Qt::white));
    painter.setBackground(QColor(Qt::white));
    painter.setBackgroundMode(opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    if (parent) {
        std::vector<udtPoint> points;
        CEndPointGlyphs::GetParentEndPointTriangle(points, orientation);
        DrawTriangle(&painter, points[1], points[2], points[3], penStyle, 1, color, fill);
    } else {
        int32_t top = 0;
        int32_t left = 0;
        CEndPointGlyphs::GetChildEndPointCircle(top, left, orientation);
        DrawCircle(&painter, left, top, kDotDiameter, penStyle, color, 1, fill);
    }
}

} // namespace

void CEndPointGlyphs::GetParentEndPointTriangle(std::vector<udtPoint>& points, int32_t orientation)
{
    // Replaces whatever the caller's vector held. Index 0 stays unused, and all entries start at
    // (0, 0), which is what the default case leaves behind.
    points.assign(4, udtPoint());
    const int32_t l = kLongSide;
    const int32_t s = kShortSide;
    switch (orientation) {
    case enuOrientationWest:
        // With l = 14 and s = 8 the tip is (12, 3) and the base runs from (5, 0) to (5, 6), so the
        // west triangle points right. East mirrors it with the tip at (0, 3) and the base at x =
        // 7.
        points[1] = {l - 2, s / 2 - 1};
        points[2] = {l / 2 - 2, 0};
        points[3] = {l / 2 - 2, s - 2};
        break;
    case enuOrientationEast:
        points[1] = {0, s / 2 - 1};
        points[2] = {l / 2, 0};
        points[3] = {l / 2, s - 2};
        break;
    case enuOrientationNorth:
        // The west figure turned upright: tip (3, 12), base corners (6, 5) and (0, 5), pointing
        // down.
        points[1] = {s / 2 - 1, l - 2};
        points[2] = {s - 2, l / 2 - 2};
        points[3] = {0, l / 2 - 2};
        break;
    case enuOrientationSouth:
        points[1] = {s / 2 - 1, 0};
        points[2] = {s - 2, l / 2};
        points[3] = {0, l / 2};
        break;
    default:
        break;
    }
}

void CEndPointGlyphs::GetChildEndPointCircle(int32_t& top, int32_t& left, int32_t orientation)
{
    top = 0;
    left = 0;
    // The dot sits at the same end of the box as the triangle's tip. West gives left = 14 / 2 - 1
    // = 6, and 6 + 7 = 13 keeps the dot inside the long side; east and south stay at 0.
    if (orientation == enuOrientationWest)
        left = kLongSide / 2 - 1;
    else if (orientation == enuOrientationNorth)
        top = kLongSide / 2 - 1;
}

const CDeviceContext* CEndPointGlyphs::Surface(bool parent, bool drag, int32_t orientation) const
{
    // Must come before the indexing below: a negative side cast to size_t would become a huge
    // index.
    if (!IsSide(orientation))
        return nullptr;
    const Slots& slots = parent ? (drag ? m_clsParentDragEndPoints : m_clsParentEndPoints)
                                : (drag ? m_clsChildDragEndPoints : m_clsChildEndPoints);
    // The cache keeps ownership, so the pointer holds only until the next Clear or full render.
    return slots[size_t(orientation)].get();
}

void CEndPointGlyphs::Clear()
{
    try {
        for (Slots* slots : {&m_clsParentEndPoints, &m_clsParentDragEndPoints, &m_clsChildEndPoints,
                             &m_clsChildDragEndPoints})
            for (auto& surface : *slots) {
                if (surface)
                    surface->DeleteDeviceContext();
                surface.reset();
            }
        m_lngEndPointColor = 0;
    } catch (...) {
        ReportFailure(QStringLiteral("modEndPointDrawing::Clear"));
    }
}

bool CEndPointGlyphs::AreValid(const Slots& normal, const Slots& dragged)
{
    for (size_t side = 0; side < 4; ++side) {
        if (!normal[side] || !normal[side]->HasDevice() || !dragged[side] || !dragged[side]->HasDevice())
            return false;
    }
    return true;
}

bool CEndPointGlyphs::AreParentEndPointsValid() const
{
    return AreValid(m_clsParentEndPoints, m_clsParentDragEndPoints);
}

bool CEndPointGlyphs::AreChildEndPointsValid() const
{
    return AreValid(m_clsChildEndPoints, m_clsChildDragEndPoints);
}

void CEndPointGlyphs::RenderEndPointsIfNeeded(int32_t color, QPainter* target)
{
    try {
        // The colour alone cannot show an empty cache: Clear sets it to 0, which is also black, so
        // a black connector would match. The surface tests catch that case.
        if (color != m_lngEndPointColor || !AreParentEndPointsValid() || !AreChildEndPointsValid())
            RenderEndPoints(color, target);
    } catch (...) {
        ReportFailure(QStringLiteral("modEndPointDrawing::RenderEndPointsIfNeeded"));
    }
}

void CEndPointGlyphs::RenderEndPoints(int32_t color, QPainter* target)
{
    try {
        // Clear has to run first because it resets the colour, which RenderPoint reads from the
        // member set on the next line.
        Clear();
        m_lngEndPointColor = color;
        ++m_lngRenderCount;
        // RenderPoint reports its own failure, so one glyph that cannot be made does not stop the
        // others. If it is left without a device, the next draw renders the whole set again.
        for (const bool parent : {true, false})
            for (int32_t side = enuOrientationWest; side <= enuOrientationSouth; ++side)
                RenderPoint(parent, side, target);
    } catch (...) {
        ReportFailure(QStringLiteral("modEndPointDrawing::RenderEndPoints"));
    }
}

void CEndPointGlyphs::RenderPoint(bool parent, int32_t orientation, QPainter* target)
{
    try {
        std::unique_ptr<CDeviceContext>& normal =
            (parent ? m_clsParentEndPoints : m_clsChildEndPoints)[size_t(orientation)];
        std::unique_ptr<CDeviceContext>& dragged =
            (parent ? m_clsParentDragEndPoints : m_clsChildDragEndPoints)[size_t(orientation)];
        normal = std::make_unique<CDeviceContext>();
        if (!dragged)
            dragged = std::make_unique<CDeviceContext>();
        const int32_t width = FacesAcross(orientation) ? kLongSide : kShortSide;
        const int32_t height = FacesAcross(orientation) ? kShortSide : kLongSide;
        normal->CreateDeviceContext(target ? target->device() : nullptr, width, height, true);
        // The background takes the key colour, which never shows through the
        // mask: pure red, or pure blue for a pure red line.
        const int32_t key = m_lngEndPointColor == kPureRed ? kPureBlue : kPureRed;
        if (QPaintDevice* image = normal->hdcDeviceContext()) {
            QPainter painter(image);
            udtRectangle whole{0, 0, width, height};
            FillRectangle(&painter, whole, key);
        }
        // Cloned after the key colour is filled in but before any figure is drawn; later, the
        // dragged glyph would start out with the normal glyph's solid figure under its dotted one.
        dragged->CloneDeviceContext(*normal, false);
        DrawFigure(normal->hdcDeviceContext(), parent, orientation, PS_SOLID, m_lngEndPointColor, true, false);
        // The mask gets the same figure at the same place and size as the image, in white, so the
        // two must be changed together.
        DrawFigure(normal->hdcDeviceContextMask(), parent, orientation, PS_SOLID, kWhite, true, false);
        // The dragged look is an unfilled dotted outline. Opaque mode is used for image and mask
        // alike, so the gaps between the dots are painted in both.
        DrawFigure(dragged->hdcDeviceContext(), parent, orientation, PS_DOT, m_lngEndPointColor, false, true);
        DrawFigure(dragged->hdcDeviceContextMask(), parent, orientation, PS_DOT, kWhite, false, true);
    } catch (...) {
        ReportFailure(ProcedureName("Render", parent, orientation));
    }
}

void CEndPointGlyphs::DrawPoint(bool parent, QPainter* target, int32_t orientation, int32_t top, int32_t left,
                                float zoom, bool drag)
{
    try {
        // An empty slot raises here and is caught below, so the log names the very glyph that was
        // missing.
        const CDeviceContext* surface = Surface(parent, drag, orientation);
        if (!surface)
            RaiseObjectNotSet();
        // Halves round to the even number: a west glyph at zoom 0.75 is 10.5 by 6, drawn as 10 by
        // 6, and at 0.25 it is 3.5 by 2, drawn as 4 by 2.
        const int32_t width = RoundHalfEven(double(zoom) * (FacesAcross(orientation) ? kLongSide : kShortSide));
        const int32_t height = RoundHalfEven(double(zoom) * (FacesAcross(orientation) ? kShortSide : kLongSide));
        // A tiny zoom can round one side to nothing: at 0.05 the long side gives 1 but the short
        // side 0.4 gives 0, and the glyph is left out.
        if (width <= 0 || height <= 0 || !target || !target->isActive())
            return;
        // Glyph pixels are copied as they are, never blended with the key.
        target->save();
        target->setRenderHint(QPainter::SmoothPixmapTransform, false);
        surface->Draw(target, left, top, width, height);
        // Gives the caller's painter its own smoothing hint back.
        target->restore();
    } catch (...) {
        ReportFailure(ProcedureName("Draw", parent, orientation));
    }
}

void CEndPointGlyphs::DrawParentEndPoint(QPainter* target, int32_t color, int32_t orientation, int32_t top,
                                         int32_t left, float zoom, bool drag)
{
    try {
        // Runs before the side is tested, so even a call that draws nothing brings the cache to
        // the given colour. Alternating between two colours renders the full set at each change.
        RenderEndPointsIfNeeded(color, target);
        if (IsSide(orientation))
            DrawPoint(true, target, orientation, top, left, zoom, drag);
    } catch (...) {
        ReportFailure(QStringLiteral("modEndPointDrawing::DrawParentEndPoint"));
    }
}

void CEndPointGlyphs::DrawChildEndPoint(QPainter* target, int32_t color, int32_t orientation, int32_t top,
                                        int32_t left, float zoom, bool drag)
{
    try {
        RenderEndPointsIfNeeded(color, target);
        if (IsSide(orientation))
            DrawPoint(false, target, orientation, top, left, zoom, drag);
    } catch (...) {
        ReportFailure(QStringLiteral("modEndPointDrawing::DrawChildEndPoint"));
    }
}
