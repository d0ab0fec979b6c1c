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
