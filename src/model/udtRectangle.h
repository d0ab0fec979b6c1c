#pragma once
// A rectangle of 32-bit integer coordinates: left, top, right, bottom, as the
// diagram and the page grid measure them. Whether right and bottom are
// inclusive is the producer's (end-point boxes: exclusive; table bounding
// rectangles: the last column and row; the schema rectangle: its width and
// height).

#include <cstdint>

struct udtRectangle {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    friend bool operator==(const udtRectangle&, const udtRectangle&) = default;
};

// True when the rectangle covers nothing (right and bottom exclusive).
inline bool IsRectangleEmpty(const udtRectangle& rectangle)
{
    return rectangle.right <= rectangle.left || rectangle.bottom <= rectangle.top;
}

// The smallest rectangle holding both, right and bottom exclusive; an empty
// rectangle adds nothing, and two empty ones give the empty (0, 0, 0, 0).
inline udtRectangle UnionRectangle(const udtRectangle& first, const udtRectangle& second)
{
    if (IsRectangleEmpty(first))
        return IsRectangleEmpty(second) ? udtRectangle() : second;
    if (IsRectangleEmpty(second))
        return first;
    return udtRectangle{first.left < second.left ? first.left : second.left,
                        first.top < second.top ? first.top : second.top,
                        first.right > second.right ? first.right : second.right,
                        first.bottom > second.bottom ? first.bottom : second.bottom};
}

// A box edge on the canvas: never before 0, and no further than leaves the
// whole box on the canvas (a box larger than the canvas therefore starts
// before 0). canvasExtent < 0: no canvas known, only the 0 holds.
inline int32_t HoldBoxEdgeOnCanvas(int32_t edge, int32_t canvasExtent, int32_t boxExtent)
{
    if (edge < 0)
        edge = 0;
    if (canvasExtent >= 0 && edge > canvasExtent - boxExtent)
        edge = canvasExtent - boxExtent;
    return edge;
}
