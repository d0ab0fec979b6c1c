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

// Empty when it covers no point with right and bottom exclusive: right at or
// before left, or bottom at or above top.
inline bool IsRectangleEmpty(const udtRectangle& rectangle)
{
    return rectangle.right <= rectangle.left || rectangle.bottom <= rectangle.top;
}

// The point test of the diagram: left <= x < right and top <= y < bottom
// (right and bottom edges outside).
inline bool IsPointInRectangle(const udtRectangle& rectangle, int32_t x, int32_t y)
{
    return rectangle.left <= x && x < rectangle.right && rectangle.top <= y && y < rectangle.bottom;
}

// The smallest rectangle holding both. An empty rectangle adds nothing; two
// empty ones give the empty rectangle (all four values 0).
inline udtRectangle UnionRectangles(const udtRectangle& first, const udtRectangle& second)
{
    const bool firstEmpty = IsRectangleEmpty(first);
    const bool secondEmpty = IsRectangleEmpty(second);
    if (firstEmpty && secondEmpty)
        return udtRectangle();
    if (firstEmpty)
        return second;
    if (secondEmpty)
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
