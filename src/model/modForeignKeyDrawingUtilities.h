#pragma once
// Segment helpers shared by the connector classes and the diagram code.

#include "CForeignKeyDrawing.h"

#include <cstdint>
#include <vector>

class QPainter;

// A coordinate computed in 64 bits as a 32-bit value; raises the overflow
// error (6) when it does not fit, as 32-bit arithmetic would.
int32_t CheckedLong(int64_t value);
// 32-bit sums and differences of coordinates, raising the overflow error.
inline int32_t CheckedSum(int64_t first, int64_t second) { return CheckedLong(first + second); }
inline int32_t CheckedDifference(int64_t first, int64_t second) { return CheckedLong(first - second); }
// The end point of a segment: (lngLeft, lngTop + lngLength) for a vertical
// segment (type 2), (lngLeft + lngLength, lngTop) for any other type.
udtPoint GetForeignKeyLineEndingPoint(const udtForeignKeyLine& line);
// A segment record holding exactly the four values given.
udtForeignKeyLine MakeForeignKeyLine(int32_t left, int32_t top, int32_t length, int32_t lineType);

// ---- Routing of a chain's first segment, and the snap test ----
// (modForeignKeyDrawingUtilitiesRouting.cpp)
//
// Every routine takes the start end point (the child end of a connector) and
// the stop end point (the parent end) and returns the first segment of a chain
// that leaves the start's connection point towards the stop's. A result of
// length 0 holds no segment. A missing end point or a side outside 0 to 3
// gives (-1, -1, 0, 0); a failure inside a pair routine gives the record as
// far as it was filled, always with length 0.
udtForeignKeyLine BuildForeignKeyLineFromPointToPoint(const CForeignKeyEndPoint* startEndPoint,
                                                      const CForeignKeyEndPoint* stopEndPoint);
// By the start's side; each picks the pair routine by the stop's side.
udtForeignKeyLine BuildLineFromPointToPoint_StartLeft(const CForeignKeyEndPoint* startEndPoint,
                                                      const CForeignKeyEndPoint* stopEndPoint);
udtForeignKeyLine BuildLineFromPointToPoint_StartRight(const CForeignKeyEndPoint* startEndPoint,
                                                       const CForeignKeyEndPoint* stopEndPoint);
udtForeignKeyLine BuildLineFromPointToPoint_StartUp(const CForeignKeyEndPoint* startEndPoint,
                                                    const CForeignKeyEndPoint* stopEndPoint);
udtForeignKeyLine BuildLineFromPointToPoint_StartDown(const CForeignKeyEndPoint* startEndPoint,
                                                      const CForeignKeyEndPoint* stopEndPoint);
// By both sides (Left west, Right east, Up north, Down south).
udtForeignKeyLine BuildLineFromPointToPoint_StartLeftStopLeft(const CForeignKeyEndPoint* startEndPoint,
                                                              const CForeignKeyEndPoint* stopEndPoint);
udtForeignKeyLine BuildLineFromPointToPoint_StartLeftStopRight(const CForeignKeyEndPoint* startEndPoint,
                                                               const CForeignKeyEndPoint* stopEndPoint);
udtForeignKeyLine BuildLineFromPointToPoint_StartLeftStopUp(const CForeignKeyEndPoint* startEndPoint,
                                                            const CForeignKeyEndPoint* stopEndPoint);
udtForeignKeyLine BuildLineFromPointToPoint_StartLeftStopDown(const CForeignKeyEndPoint* startEndPoint,
                                                              const CForeignKeyEndPoint* stopEndPoint);
udtForeignKeyLine BuildLineFromPointToPoint_StartRightStopLeft(const CForeignKeyEndPoint* startEndPoint,
                                                               const CForeignKeyEndPoint* stopEndPoint);
udtForeignKeyLine BuildLineFromPointToPoint_StartRightStopRight(const CForeignKeyEndPoint* startEndPoint,
                                                                const CForeignKeyEndPoint* stopEndPoint);
udtForeignKeyLine BuildLineFromPointToPoint_StartRightStopUp(const CForeignKeyEndPoint* startEndPoint,
                                                             const CForeignKeyEndPoint* stopEndPoint);
udtForeignKeyLine BuildLineFromPointToPoint_StartRightStopDown(const CForeignKeyEndPoint* startEndPoint,
                                                               const CForeignKeyEndPoint* stopEndPoint);
udtForeignKeyLine BuildLineFromPointToPoint_StartUpStopLeft(const CForeignKeyEndPoint* startEndPoint,
                                                            const CForeignKeyEndPoint* stopEndPoint);
udtForeignKeyLine BuildLineFromPointToPoint_StartUpStopRight(const CForeignKeyEndPoint* startEndPoint,
                                                             const CForeignKeyEndPoint* stopEndPoint);
udtForeignKeyLine BuildLineFromPointToPoint_StartUpStopUp(const CForeignKeyEndPoint* startEndPoint,
                                                          const CForeignKeyEndPoint* stopEndPoint);
udtForeignKeyLine BuildLineFromPointToPoint_StartUpStopDown(const CForeignKeyEndPoint* startEndPoint,
                                                            const CForeignKeyEndPoint* stopEndPoint);
udtForeignKeyLine BuildLineFromPointToPoint_StartDownStopLeft(const CForeignKeyEndPoint* startEndPoint,
                                                              const CForeignKeyEndPoint* stopEndPoint);
udtForeignKeyLine BuildLineFromPointToPoint_StartDownStopRight(const CForeignKeyEndPoint* startEndPoint,
                                                               const CForeignKeyEndPoint* stopEndPoint);
udtForeignKeyLine BuildLineFromPointToPoint_StartDownStopUp(const CForeignKeyEndPoint* startEndPoint,
                                                            const CForeignKeyEndPoint* stopEndPoint);
udtForeignKeyLine BuildLineFromPointToPoint_StartDownStopDown(const CForeignKeyEndPoint* startEndPoint,
                                                              const CForeignKeyEndPoint* stopEndPoint);
// True when the two coordinates differ by at most 5 units. Logs without the
// error box and answers False on a failure.
bool CanForeignKeyLineSnap(int32_t value, int32_t target);
// A fractional coordinate as a 32-bit value, rounded to the nearest whole
// number with halves to the even neighbour; raises the overflow error (6)
// when it does not fit.
int32_t RoundedLong(double value);
// ---- drawing a chain -----------------------------------------------------------
// Draws the 1-based chain as one polyline through the start of segment 1 and
// the end of every segment, each point at R(zoom x value) less the origin,
// with a pen one pixel wide, through the installed connector drawer. An
// empty chain draws nothing.
void DrawForeignKeyLines(QPainter* target, float zoom, int32_t originX, int32_t originY, int32_t penStyle,
                         int32_t color, const std::vector<udtForeignKeyLine>& lines);

// ---- connector drag variant (modForeignKeyDrawingUtilitiesDrag.cpp) ----
// The keys held at the mouse press decide a connector drag for its whole
// gesture: exactly Shift turns snapping off, exactly Alt routes the chain
// afresh while an end point is dragged, exactly Ctrl drags the whole
// connector (where the document allows it). Any other combination, or
// none, is the plain drag with snapping.
#include <QtCore/qnamespace.h>

struct udtForeignKeyDragVariant {
    bool blnSnap = true;
    bool blnReroute = false;
    bool blnWholeConnector = false;
    friend bool operator==(const udtForeignKeyDragVariant&, const udtForeignKeyDragVariant&) = default;
};
udtForeignKeyDragVariant ForeignKeyDragVariant(Qt::KeyboardModifiers modifiers);
