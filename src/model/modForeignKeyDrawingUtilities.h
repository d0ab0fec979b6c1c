#pragma once
// Segment helpers shared by the connector classes and the diagram code.

#include "CForeignKeyDrawing.h"

#include <cstdint>
#include <vector>

class QPainter;

// A coordinate computed in 64 bits as a 32-bit value; raises the overflow
// error (6) when it does not fit, as 32-bit arithmetic would.
int32_t CheckedLong(int64_t value);
// The end point of a segment: (lngLeft, lngTop + lngLength) for a vertical
// segment (type 2), (lngLeft + lngLength, lngTop) for any other type.
udtPoint GetForeignKeyLineEndingPoint(const udtForeignKeyLine& line);
// A segment record holding exactly the four values given.
udtForeignKeyLine MakeForeignKeyLine(int32_t left, int32_t top, int32_t length, int32_t lineType);

// ---- drawing a chain -----------------------------------------------------------
// Draws the 1-based chain as one polyline through the start of segment 1 and
// the end of every segment, each point at R(zoom x value) less the origin,
// with a pen one pixel wide, through the installed connector drawer. An
// empty chain draws nothing.
void DrawForeignKeyLines(QPainter* target, float zoom, int32_t originX, int32_t originY, int32_t penStyle,
                         int32_t color, const std::vector<udtForeignKeyLine>& lines);
