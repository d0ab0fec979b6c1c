#pragma once
// One end of a foreign-key connector: a small box standing against a table's
// border. Only the anchor (on the table's outermost column or row) and the
// side it faces are stored; box, connection point, hit test and pass-through
// test are derived from them. Coordinates are unzoomed diagram units.

#include "udtRectangle.h"

#include <cstdint>

// Side of the table an end point stands on.
enum enuOrientation : int32_t {
    enuOrientationWest = 0,
    enuOrientationEast = 1,
    enuOrientationNorth = 2,
    enuOrientationSouth = 3,
};

// Which table an end point belongs to.
enum enuEndPointType : int32_t {
    enuEndPointParent = 0,
    enuEndPointChild = 1,
};

// A diagram point.
struct udtPoint {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const udtPoint&, const udtPoint&) = default;
};

struct udtForeignKeyLine;
class udtRegion;
class CDatabaseSchema;
class QPainter;

class CForeignKeyEndPoint {
public:
    CForeignKeyEndPoint();
    ~CForeignKeyEndPoint();
    CForeignKeyEndPoint(const CForeignKeyEndPoint&) = delete;
    CForeignKeyEndPoint& operator=(const CForeignKeyEndPoint&) = delete;

    // Resets orientation, kind and drag flag; keeps the anchor.
    void Clear();
    // Takes anchor, orientation, kind and drag flag of the source; nothing
    // happens when the source or the document is missing.
    void Copy(const CForeignKeyEndPoint* source, const CDatabaseSchema* document);
    void Initialize(int32_t anchorTop, int32_t anchorLeft, int32_t orientation, int32_t endPointType);

    // The anchor, or with adjusted the box's top-left corner.
    int32_t GetlngTop(bool adjusted) const;
    int32_t GetlngLeft(bool adjusted) const;

    int32_t lngTop() const;
    void setLngTop(int32_t value);
    int32_t lngLeft() const;
    void setLngLeft(int32_t value);

    // Box size: 14 x 8 facing west or east, 8 x 14 otherwise.
    int32_t lngHeight() const;
    int32_t lngWidth() const;

    void Move(int32_t anchorTop, int32_t anchorLeft, int32_t orientation);

    int32_t enuOrientation() const;
    void setEnuOrientation(int32_t value);

    // The point on the box's outer edge where segments attach.
    udtPoint GetConectionPoint() const;
    // True when the point lies in the box (right and bottom exclusive).
    bool IsHit(int32_t x, int32_t y) const;

    bool blnDrag() const;
    void setBlnDrag(bool value);
    int32_t enuEndPointType() const;
    void setEnuEndPointType(int32_t value);

    // True when the segment enters the inside of the box; a segment on one of
    // the box's edge lines or merely touching it does not.
    bool PassesThroughEndPoint(const udtForeignKeyLine& line) const;
    // The box as a region of the diagram (right and bottom exclusive);
    // False with an empty region on a failure.
    bool GetRegion(udtRegion& region) const;
    // Box-sized rectangle at the box position (adjusted) or at the anchor.
    udtRectangle GetBoundingRectangle(bool adjusted) const;

    // ---- drawing (CForeignKeyEndPointDrawing.cpp) ----
    // Paints the end point onto a target whose pixels are diagram units
    // times the zoom less the offsets: its connection line, then the glyph
    // of its kind (parent for kind 0, child otherwise) with the box's
    // top-left corner at R(zoom x box left) - offsetX, R(zoom x box top) -
    // offsetY, dotted while blnDrag. Through the installed connector drawer.
    void DrawEndPoint(QPainter* target, int32_t offsetX, int32_t offsetY, float zoom, int32_t color) const;
    // The short line from the connection point half-way into the box, each
    // end at R(zoom x value - offset); dotted while blnDrag.
    void DrawEndPointConnectionLine(QPainter* target, int32_t color, float zoom, int32_t offsetX,
                                    int32_t offsetY) const;

private:
    int32_t m_lngTop = 0;
    int32_t m_lngLeft = 0;
    int32_t m_enuOrientation = enuOrientationWest;
    int32_t m_enuEndPointType = enuEndPointParent;
    bool m_blnDrag = false;
};
