#pragma once
// Segment helpers shared by the connector classes and the diagram code.

#include "CForeignKeyDrawing.h"

#include <cstdint>

// A coordinate computed in 64 bits as a 32-bit value; raises the overflow
// error (6) when it does not fit, as 32-bit arithmetic would.
int32_t CheckedLong(int64_t value);
// The end point of a segment: (lngLeft, lngTop + lngLength) for a vertical
// segment (type 2), (lngLeft + lngLength, lngTop) for any other type.
udtPoint GetForeignKeyLineEndingPoint(const udtForeignKeyLine& line);
// A segment record holding exactly the four values given.
udtForeignKeyLine MakeForeignKeyLine(int32_t left, int32_t top, int32_t length, int32_t lineType);
