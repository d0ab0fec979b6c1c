#pragma once
// An area of the diagram made of rectangles of 32-bit integer coordinates,
// each with its right and bottom edges outside the area. The rubber band
// makes one from its rectangle; boxes ask whether their bounding rectangle
// meets it. Rectangles are kept normalised (left < right, top < bottom);
// an empty rectangle is never kept.

#include "udtRectangle.h"

#include <algorithm>
#include <cstdint>
#include <vector>

class udtRegion {
public:
    udtRegion() = default;

    // The area of one rectangle given by two corners in any order (right and
    // bottom edges excluded); empty when the corners share a row or column.
    static udtRegion FromCorners(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        udtRegion region;
        region.Union(udtRectangle{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
        return region;
    }

    // Adds a rectangle to the area; an empty rectangle adds nothing.
    void Union(const udtRectangle& rectangle)
    {
        if (!IsRectangleEmpty(rectangle))
            m_rectangles.push_back(rectangle);
    }
    void Union(const udtRegion& other)
    {
        for (const udtRectangle& rectangle : other.m_rectangles)
            m_rectangles.push_back(rectangle);
    }

    bool IsEmpty() const { return m_rectangles.empty(); }

    // True when the point lies in the area.
    bool Contains(int32_t x, int32_t y) const
    {
        return std::any_of(m_rectangles.begin(), m_rectangles.end(), [x, y](const udtRectangle& part) {
            return part.left <= x && x < part.right && part.top <= y && y < part.bottom;
        });
    }

    // True when some point of the rectangle (its right and bottom edges
    // excluded) lies in the area: they overlap, neither need hold the other.
    // An empty rectangle meets nothing.
    bool Meets(const udtRectangle& rectangle) const
    {
        if (IsRectangleEmpty(rectangle))
            return false;
        return std::any_of(m_rectangles.begin(), m_rectangles.end(), [&rectangle](const udtRectangle& part) {
            return part.left < rectangle.right && rectangle.left < part.right && part.top < rectangle.bottom
                   && rectangle.top < part.bottom;
        });
    }

    const std::vector<udtRectangle>& Rectangles() const { return m_rectangles; }

private:
    std::vector<udtRectangle> m_rectangles;
};
