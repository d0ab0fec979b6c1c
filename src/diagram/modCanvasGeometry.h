#pragma once
// Diagram rectangles on a canvas: the conversion into client pixels at a
// zoom and scroll origin, and the visibility test of a converted rectangle
// on a visible canvas of a given size. The offscreen canvas and the
// document window share them.

#include "udtRectangle.h"

#include <cstdint>

// Each edge N(zoom x value) (halves to even) less the origin on its axis.
udtRectangle ConvertRectangleToClientPixels(const udtRectangle& rectangle, float zoom, int32_t originX,
                                            int32_t originY);
// Whether a diagram rectangle shows on a visible canvas of width x height
// pixels: an empty rectangle (right <= left or bottom <= top) never does;
// otherwise its converted rectangle, right and bottom outside, must meet
// (0, 0, width, height), and with completely lie inside it.
bool IsRectangleVisibleOnCanvas(const udtRectangle& rectangle, float zoom, int32_t originX, int32_t originY,
                                int32_t width, int32_t height, bool completely);
