#pragma once
// The connector drawer the application installs: lines and polylines
// through the platform's primitives, end-point glyphs from the process-wide
// glyph cache it owns.

#include "CEndPointGlyphs.h"
#include "IConnectorDrawer.h"

class CConnectorDrawer : public IConnectorDrawer {
public:
    void DrawLine(QPainter* target, int32_t penStyle, int32_t penWidth, int32_t color, int32_t x1, int32_t y1,
                  int32_t x2, int32_t y2) override;
    void DrawPolyline(QPainter* target, int32_t penStyle, int32_t penWidth, int32_t color,
                      const std::vector<udtPoint>& points) override;
    void DrawParentEndPoint(QPainter* target, int32_t color, int32_t orientation, int32_t top, int32_t left,
                            float zoom, bool drag) override;
    void DrawChildEndPoint(QPainter* target, int32_t color, int32_t orientation, int32_t top, int32_t left,
                           float zoom, bool drag) override;
    void Clear() override;

    CEndPointGlyphs& Glyphs() { return m_glyphs; }

private:
    CEndPointGlyphs m_glyphs;
};
