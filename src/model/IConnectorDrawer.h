#pragma once
// The painting side of foreign-key connectors, installed by the application
// from the diagram layer: lines and polylines in a pen style and colour, and
// the end-point glyphs of the parent and the child end (drawn from a cache
// of glyph images the drawer owns, rendered once per line colour). The
// connector classes work out what goes where and call these; until a drawer
// is installed the headless default paints nothing, and every geometric
// result is the same either way.
//
// Targets are the caller's active QPainter (null paints nothing). Point
// arrays are 1-based (element 0 unused); colours are 0x00BBGGRR.

#include "CForeignKeyEndPoint.h"   // udtPoint

#include <cstdint>
#include <vector>

class QPainter;

// Pen styles of connector lines: solid for committed geometry, dotted for
// drag feedback.
constexpr int32_t ConnectorPenSolid = 0;
constexpr int32_t ConnectorPenDotted = 2;

// A page being printed: the painter on it and the page's origin in unzoomed
// diagram units (what a box or connector at that point prints at 0, 0).
struct udtPrintSurface {
    QPainter* hDC = nullptr;
    float Left = 0;
    float Top = 0;
};

class IConnectorDrawer {
public:
    virtual ~IConnectorDrawer() = default;
    // A line from (x1, y1) towards (x2, y2); the end pixel is not painted.
    virtual void DrawLine(QPainter* target, int32_t penStyle, int32_t penWidth, int32_t color, int32_t x1,
                          int32_t y1, int32_t x2, int32_t y2) = 0;
    // One polyline through points 1 to the last; fewer than two paint nothing.
    virtual void DrawPolyline(QPainter* target, int32_t penStyle, int32_t penWidth, int32_t color,
                              const std::vector<udtPoint>& points) = 0;
    // The glyph of a parent (triangle) or child (dot) end point for the
    // side (0 west, 1 east, 2 north, 3 south; any other paints nothing), its
    // box's top-left corner at (left, top) of the target, stretched to the
    // box size times the zoom, dotted when dragged.
    virtual void DrawParentEndPoint(QPainter* target, int32_t color, int32_t orientation, int32_t top, int32_t left,
                                    float zoom, bool drag) = 0;
    virtual void DrawChildEndPoint(QPainter* target, int32_t color, int32_t orientation, int32_t top, int32_t left,
                                   float zoom, bool drag) = 0;
    // Empties the glyph cache; the next glyph renders it again.
    virtual void Clear() = 0;
};

// The default: paints nothing and counts the requests.
class HeadlessConnectorDrawer : public IConnectorDrawer {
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

    int drawRequests = 0;
    int clears = 0;
};

// The installed drawer (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
IConnectorDrawer& ConnectorDrawer();
void InstallConnectorDrawer(IConnectorDrawer* drawer);
HeadlessConnectorDrawer& DefaultConnectorDrawer();
