#pragma once
// The end-point glyphs of foreign-key connectors and their cache: for each
// kind (parent triangle, child dot), each look (normal, dragged) and each
// side (0 west, 1 east, 2 north, 3 south) one small image with its mask,
// rendered at full size in the line colour and stretched to the zoom at
// every draw. One cache serves the whole process through the installed
// connector drawer; Clear empties it, and a draw in another colour, or one
// that finds a surface missing, renders all sixteen again.

#include "CDeviceContext.h"
#include "CForeignKeyEndPoint.h"   // udtPoint

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QPainter;

class CEndPointGlyphs {
public:
    CEndPointGlyphs() = default;
    CEndPointGlyphs(const CEndPointGlyphs&) = delete;
    CEndPointGlyphs& operator=(const CEndPointGlyphs&) = delete;

    // The glyph of the side with its box's top-left corner at (left, top) of
    // the target, stretched to round(zoom x 14) by round(zoom x 8) (west,
    // east) or round(zoom x 8) by round(zoom x 14) (north, south), through
    // its mask. Another side draws nothing.
    void DrawParentEndPoint(QPainter* target, int32_t color, int32_t orientation, int32_t top, int32_t left,
                            float zoom, bool drag);
    void DrawChildEndPoint(QPainter* target, int32_t color, int32_t orientation, int32_t top, int32_t left,
                           float zoom, bool drag);
    // Releases every surface; the colour goes back to 0.
    void Clear();

    // Renders the cache when the colour differs from the one it was made in
    // or a surface is missing.
    void RenderEndPointsIfNeeded(int32_t color, QPainter* target);
    bool AreParentEndPointsValid() const;
    bool AreChildEndPointsValid() const;
    void RenderEndPoints(int32_t color, QPainter* target);

    // The tip and the two base corners of the parent triangle of the side
    // (1-based; three points at (0, 0) for another side).
    static void GetParentEndPointTriangle(std::vector<udtPoint>& points, int32_t orientation);
    // The top-left corner of the child dot's square (diameter 7) of the side.
    static void GetChildEndPointCircle(int32_t& top, int32_t& left, int32_t orientation);

    int32_t lngEndPointColor() const { return m_lngEndPointColor; }
    // How many times the cache was rendered whole (for tests).
    int32_t lngRenderCount() const { return m_lngRenderCount; }
    // A cached surface, or null (for tests).
    const CDeviceContext* Surface(bool parent, bool drag, int32_t orientation) const;

private:
    using Slots = std::array<std::unique_ptr<CDeviceContext>, 4>;
    static bool AreValid(const Slots& normal, const Slots& dragged);
    void RenderPoint(bool parent, int32_t orientation, QPainter* target);
    void DrawPoint(bool parent, QPainter* target, int32_t orientation, int32_t top, int32_t left, float zoom,
                   bool drag);

    int32_t m_lngEndPointColor = 0;
    int32_t m_lngRenderCount = 0;
    Slots m_clsParentEndPoints;
    Slots m_clsParentDragEndPoints;
    Slots m_clsChildEndPoints;
    Slots m_clsChildDragEndPoints;
};
