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

// ---- scrolling a rectangle into view, one axis at a time ----
// lead and trail: the rectangle's near and far edge on the axis in canvas
// coordinates (ZoomedValue of its top and bottom, or left and right);
// origin and extent: the view's scroll origin and visible size on that
// axis. A near edge out of view (before the origin, or past origin +
// extent) asks for lead - margin, putting the edge margin pixels inside the
// view; otherwise a far edge alone out of view, on a span that fits the
// view, asks for trail - extent, putting it on the view's far edge. False
// when the axis stays (the span is in view, or taller than the view with
// its near edge showing). The caller clamps the value to its scroll range.
bool ScrollValueToShowSpan(int32_t lead, int32_t trail, int32_t origin, int32_t extent, int32_t margin,
                           int32_t& value);
// The largest scroll origin on an axis: the zoomed diagram extent less the
// visible extent, never below 0.
int32_t MaximumScrollOrigin(int32_t diagramExtent, float zoom, int32_t visibleExtent);
