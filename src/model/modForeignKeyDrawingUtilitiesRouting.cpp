// Routing of the first segment of a connector chain and the snap test.
//
// The first segment depends on the sides of both end points and on where the
// stop's connection point T lies from the start's connection point S. Each
// of the sixteen pairs of sides has one column of nine cells, one per
// position of T (south-east, south, south-west, east, same point, west,
// north-east, north, north-west); a cell names the segment, possibly behind
// up to two tests tried in order.

#include "modForeignKeyDrawingUtilities.h"

#include "modWriteLogUtilities.h"

#include <cmath>
#include <cstdlib>

namespace {

const QString kGroup = QStringLiteral("modForeignKeyDrawingUtilities::");

// The segment a cell names.
enum class Leg {
    None,       // no segment
    HToT,       // horizontal, ending at T's x
    VToT,       // vertical, ending at T's y
    HPlus5,     // a step of 5 to the east
    HMinus5,    // a step of 5 to the west
    VPlus5,     // a step of 5 to the south
    VMinus5,    // a step of 5 to the north
    HHalf,      // horizontal, half the way to T's x
    VHalf,      // vertical, half the way to T's y
};

// The tests a cell may ask before it settles.
enum class Test {
    Never,
    SxInStopXSpan,      // S.x within the stop's x-span
    TxInStartXSpan,     // T.x within the start's x-span
    SyInStopYSpan,      // S.y within the stop's y-span
    TyInStartYSpan,     // T.y within the start's y-span
    DxBeyondWidth,      // |dx| greater than the start's width
    DyBeyondHeight,     // |dy| greater than the start's height
};

struct Cell {
    Test firstTest;
    Leg firstLeg;
    Test secondTest;
    Leg secondLeg;
    Leg otherwise;
};

constexpr Test A = Test::SxInStopXSpan;
constexpr Test B = Test::TxInStartXSpan;
constexpr Test C = Test::SyInStopYSpan;
constexpr Test D = Test::TyInStartYSpan;
constexpr Test E = Test::DxBeyondWidth;
constexpr Test F = Test::DyBeyondHeight;

constexpr Cell Go(Leg leg)
{
    return Cell{Test::Never, Leg::None, Test::Never, Leg::None, leg};
}
constexpr Cell If(Test test, Leg leg, Leg otherwise)
{
    return Cell{test, leg, Test::Never, Leg::None, otherwise};
}
constexpr Cell If(Test test, Leg leg, Test secondTest, Leg secondLeg, Leg otherwise)
{
    return Cell{test, leg, secondTest, secondLeg, otherwise};
}

constexpr Leg HT = Leg::HToT;
constexpr Leg VT = Leg::VToT;
constexpr Leg Hp = Leg::HPlus5;
constexpr Leg Hm = Leg::HMinus5;
constexpr Leg Vp = Leg::VPlus5;
constexpr Leg Vm = Leg::VMinus5;
constexpr Leg Hh = Leg::HHalf;
constexpr Leg Vh = Leg::VHalf;
constexpr Cell None = Go(Leg::None);

// Rows: where T lies from S. Columns: the stop's side (west, east, north,
// south). One table per start side, in side order.
using SideTable = Cell[9][4];

constexpr SideTable kStartWest = {
    /* south-east */ {If(D, Vp, VT), If(F, Vh, Vp), If(D, Vm, VT), If(A, Hm, D, Vp, VT)},
    /* south      */ {Go(VT), Go(VT), Go(VT), Go(Hm)},
    /* south-west */ {If(C, Vm, HT), Go(HT), Go(HT), If(A, Hm, VT)},
    /* east       */ {Go(Vp), Go(Vp), Go(Vm), Go(Vp)},
    /* same point */ {None, None, None, None},
    /* west       */ {Go(Vm), Go(HT), Go(HT), Go(HT)},
    /* north-east */ {If(D, Vm, VT), If(F, Vh, Vm), If(A, Hm, D, Vm, VT), If(D, Vp, VT)},
    /* north      */ {Go(VT), Go(VT), Go(Hm), Go(VT)},
    /* north-west */ {If(C, Vp, HT), Go(HT), If(A, Hm, VT), Go(HT)},
};

constexpr SideTable kStartEast = {
    /* south-east */ {Go(HT), If(C, Vp, HT), Go(HT), If(A, Hp, VT)},
    /* south      */ {Go(VT), Go(VT), Go(VT), Go(Hp)},
    /* south-west */ {If(F, Vh, Vm), If(D, Vp, VT), If(D, Vm, VT), If(D, Vp, A, Hp, VT)},
    /* east       */ {Go(HT), Go(Vp), Go(HT), Go(Vp)},
    /* same point */ {None, None, None, None},
    /* west       */ {Go(Vp), Go(Vp), Go(Vm), Go(Vp)},
    /* north-east */ {Go(HT), If(C, Vm, HT), If(A, Hp, VT), Go(HT)},
    /* north      */ {Go(VT), Go(VT), Go(Hp), Go(VT)},
    /* north-west */ {If(F, Vh, Vp), If(D, Vm, VT), If(D, Vm, VT), If(D, Vp, VT)},
};

constexpr SideTable kStartNorth = {
    /* south-east */ {If(B, Hm, HT), If(C, Vm, B, Hp, HT), If(B, Hp, HT), If(E, Hh, Hm)},
    /* south      */ {Go(Hm), Go(Hp), Go(Hp), Go(Hp)},
    /* south-west */ {If(B, Hm, C, Vm, HT), If(B, Hp, HT), If(B, Hm, HT), If(E, Hh, Hp)},
    /* east       */ {Go(HT), Go(Vm), Go(HT), Go(HT)},
    /* same point */ {None, None, None, None},
    /* west       */ {Go(Vm), Go(HT), Go(HT), Go(HT)},
    /* north-east */ {Go(VT), If(C, Vm, HT), If(A, Hm, VT), Go(VT)},
    /* north      */ {Go(VT), Go(VT), Go(Hp), Go(VT)},
    /* north-west */ {If(C, Vm, HT), Go(VT), If(A, Hp, VT), Go(VT)},
};

// Both ends on the south side with level connection points run straight to
// T: a step aside there would stop the chain short of the parent.
constexpr SideTable kStartSouth = {
    /* south-east */ {Go(VT), If(C, Vp, HT), Go(VT), If(A, Hp, VT)},
    /* south      */ {Go(VT), Go(VT), Go(VT), Go(Hp)},
    /* south-west */ {If(C, Vp, HT), Go(VT), Go(VT), If(A, Hp, VT)},
    /* east       */ {Go(HT), Go(Vp), Go(HT), Go(HT)},
    /* same point */ {None, None, None, None},
    /* west       */ {Go(Vp), Go(HT), Go(HT), Go(HT)},
    /* north-east */ {If(B, Hm, HT), If(C, Vp, HT), If(E, Hh, Hm), If(B, Hp, HT)},
    /* north      */ {Go(Hm), Go(Hp), Go(Hp), Go(Hp)},
    /* north-west */ {If(C, Vp, HT), If(B, Hp, HT), If(E, Hh, Hp), If(B, Hp, HT)},
};

// Inclusive span test: value within [anchor, anchor + extent].
bool WithinSpan(int32_t value, int32_t anchor, int32_t extent)
{
    return value >= anchor && value <= CheckedLong(int64_t(anchor) + extent);
}

bool Passes(Test test, const udtPoint& s, const udtPoint& t, int32_t dx, int32_t dy,
            const CForeignKeyEndPoint& start, const CForeignKeyEndPoint& stop)
{
    switch (test) {
    case Test::SxInStopXSpan:
        return WithinSpan(s.x, stop.lngLeft(), stop.lngWidth());
    case Test::TxInStartXSpan:
        return WithinSpan(t.x, start.lngLeft(), start.lngWidth());
    case Test::SyInStopYSpan:
        return WithinSpan(s.y, stop.lngTop(), stop.lngHeight());
    case Test::TyInStartYSpan:
        return WithinSpan(t.y, start.lngTop(), start.lngHeight());
    case Test::DxBeyondWidth:
        return std::llabs(int64_t(dx)) > start.lngWidth();
    case Test::DyBeyondHeight:
        return std::llabs(int64_t(dy)) > start.lngHeight();
    case Test::Never:
        break;
    }
    return false;
}

int RowOf(int32_t dx, int32_t dy)
{
    const int row = dy > 0 ? 0 : (dy == 0 ? 1 : 2);
    const int column = dx > 0 ? 0 : (dx == 0 ? 1 : 2);
    return row * 3 + column;
}

// The pair routine shared by all sixteen: reads S and T, settles the cell
// and fills length and type only once everything it needs is computed.
udtForeignKeyLine RoutePair(const SideTable& table, int32_t stopSide, const CForeignKeyEndPoint* startEndPoint,
                            const CForeignKeyEndPoint* stopEndPoint, const QString& procedure)
{
    udtForeignKeyLine line = MakeForeignKeyLine(-1, -1, 0, 0);
    try {
        if (startEndPoint == nullptr)
            RaiseObjectNotSet();
        const udtPoint s = startEndPoint->GetConectionPoint();
        line.lngLeft = s.x;
        line.lngTop = s.y;
        if (stopEndPoint == nullptr)
            RaiseObjectNotSet();
        const udtPoint t = stopEndPoint->GetConectionPoint();
        const int32_t dx = CheckedLong(int64_t(t.x) - s.x);
        const int32_t dy = CheckedLong(int64_t(t.y) - s.y);

        const Cell& cell = table[RowOf(dx, dy)][stopSide];
        Leg leg = cell.otherwise;
        if (cell.firstTest != Test::Never && Passes(cell.firstTest, s, t, dx, dy, *startEndPoint, *stopEndPoint))
            leg = cell.firstLeg;
        else if (cell.secondTest != Test::Never
                 && Passes(cell.secondTest, s, t, dx, dy, *startEndPoint, *stopEndPoint))
            leg = cell.secondLeg;

        int32_t length = 0;
        int32_t type = 0;
        switch (leg) {
        case Leg::None:
            break;
        case Leg::HToT:
            length = dx;
            type = enuLineHorizontal;
            break;
        case Leg::VToT:
            length = dy;
            type = enuLineVertical;
            break;
        case Leg::HPlus5:
            length = 5;
            type = enuLineHorizontal;
            break;
        case Leg::HMinus5:
            length = -5;
            type = enuLineHorizontal;
            break;
        case Leg::VPlus5:
            length = 5;
            type = enuLineVertical;
            break;
        case Leg::VMinus5:
            length = -5;
            type = enuLineVertical;
            break;
        case Leg::HHalf:
            length = RoundedLong(double(dx) * 0.5);
            type = enuLineHorizontal;
            break;
        case Leg::VHalf:
            length = RoundedLong(double(dy) * 0.5);
            type = enuLineVertical;
            break;
        }
        if (length != 0) {
            line.enuLineType = type;
            line.lngLength = length;
        }
    } catch (...) {
        line.lngLength = 0;
        line.enuLineType = 0;
        ReportFailure(kGroup + procedure);
    }
    return line;
}

using PairRoutine = udtForeignKeyLine (*)(const CForeignKeyEndPoint*, const CForeignKeyEndPoint*);

// The start-side routines: pick the pair routine by the stop's side.
udtForeignKeyLine RouteBySide(const PairRoutine (&pairs)[4], const CForeignKeyEndPoint* startEndPoint,
                              const CForeignKeyEndPoint* stopEndPoint, const QString& procedure)
{
    udtForeignKeyLine line = MakeForeignKeyLine(-1, -1, 0, 0);
    try {
        if (stopEndPoint == nullptr)
            RaiseObjectNotSet();
        const int32_t side = stopEndPoint->enuOrientation();
        if (side >= enuOrientationWest && side <= enuOrientationSouth)
            line = pairs[side](startEndPoint, stopEndPoint);
    } catch (...) {
        ReportFailure(kGroup + procedure);
    }
    return line;
}

} // namespace

udtForeignKeyLine BuildForeignKeyLineFromPointToPoint(const CForeignKeyEndPoint* startEndPoint,
                                                      const CForeignKeyEndPoint* stopEndPoint)
{
    udtForeignKeyLine line = MakeForeignKeyLine(-1, -1, 0, 0);
    try {
        if (startEndPoint == nullptr)
            RaiseObjectNotSet();
        switch (startEndPoint->enuOrientation()) {
        case enuOrientationWest:
            line = BuildLineFromPointToPoint_StartLeft(startEndPoint, stopEndPoint);
            break;
        case enuOrientationEast:
            line = BuildLineFromPointToPoint_StartRight(startEndPoint, stopEndPoint);
            break;
        case enuOrientationNorth:
            line = BuildLineFromPointToPoint_StartUp(startEndPoint, stopEndPoint);
            break;
        case enuOrientationSouth:
            line = BuildLineFromPointToPoint_StartDown(startEndPoint, stopEndPoint);
            break;
        default:
            break;
        }
    } catch (...) {
        ReportFailure(kGroup + QStringLiteral("BuildForeignKeyLineFromPointToPoint"));
    }
    return line;
}

udtForeignKeyLine BuildLineFromPointToPoint_StartLeft(const CForeignKeyEndPoint* startEndPoint,
                                                      const CForeignKeyEndPoint* stopEndPoint)
{
    static const PairRoutine pairs[4] = {
        BuildLineFromPointToPoint_StartLeftStopLeft, BuildLineFromPointToPoint_StartLeftStopRight,
        BuildLineFromPointToPoint_StartLeftStopUp, BuildLineFromPointToPoint_StartLeftStopDown};
    return RouteBySide(pairs, startEndPoint, stopEndPoint, QStringLiteral("BuildLineFromPointToPoint_StartLeft"));
}

udtForeignKeyLine BuildLineFromPointToPoint_StartRight(const CForeignKeyEndPoint* startEndPoint,
                                                       const CForeignKeyEndPoint* stopEndPoint)
{
    static const PairRoutine pairs[4] = {
        BuildLineFromPointToPoint_StartRightStopLeft, BuildLineFromPointToPoint_StartRightStopRight,
        BuildLineFromPointToPoint_StartRightStopUp, BuildLineFromPointToPoint_StartRightStopDown};
    return RouteBySide(pairs, startEndPoint, stopEndPoint, QStringLiteral("BuildLineFromPointToPoint_StartRight"));
}

udtForeignKeyLine BuildLineFromPointToPoint_StartUp(const CForeignKeyEndPoint* startEndPoint,
                                                    const CForeignKeyEndPoint* stopEndPoint)
{
    static const PairRoutine pairs[4] = {
        BuildLineFromPointToPoint_StartUpStopLeft, BuildLineFromPointToPoint_StartUpStopRight,
        BuildLineFromPointToPoint_StartUpStopUp, BuildLineFromPointToPoint_StartUpStopDown};
    return RouteBySide(pairs, startEndPoint, stopEndPoint, QStringLiteral("BuildLineFromPointToPoint_StartUp"));
}

udtForeignKeyLine BuildLineFromPointToPoint_StartDown(const CForeignKeyEndPoint* startEndPoint,
                                                      const CForeignKeyEndPoint* stopEndPoint)
{
    static const PairRoutine pairs[4] = {
        BuildLineFromPointToPoint_StartDownStopLeft, BuildLineFromPointToPoint_StartDownStopRight,
        BuildLineFromPointToPoint_StartDownStopUp, BuildLineFromPointToPoint_StartDownStopDown};
    return RouteBySide(pairs, startEndPoint, stopEndPoint, QStringLiteral("BuildLineFromPointToPoint_StartDown"));
}

#define TW_PAIR_ROUTINE(start, stop, table, side)                                                          \
    udtForeignKeyLine BuildLineFromPointToPoint_Start##start##Stop##stop(                                  \
        const CForeignKeyEndPoint* startEndPoint, const CForeignKeyEndPoint* stopEndPoint)                 \
    {                                                                                                      \
        return RoutePair(table, side, startEndPoint, stopEndPoint,                                         \
                         QStringLiteral("BuildLineFromPointToPoint_Start" #start "Stop" #stop));           \
    }

TW_PAIR_ROUTINE(Left, Left, kStartWest, enuOrientationWest)
TW_PAIR_ROUTINE(Left, Right, kStartWest, enuOrientationEast)
TW_PAIR_ROUTINE(Left, Up, kStartWest, enuOrientationNorth)
TW_PAIR_ROUTINE(Left, Down, kStartWest, enuOrientationSouth)
TW_PAIR_ROUTINE(Right, Left, kStartEast, enuOrientationWest)
TW_PAIR_ROUTINE(Right, Right, kStartEast, enuOrientationEast)
TW_PAIR_ROUTINE(Right, Up, kStartEast, enuOrientationNorth)
TW_PAIR_ROUTINE(Right, Down, kStartEast, enuOrientationSouth)
TW_PAIR_ROUTINE(Up, Left, kStartNorth, enuOrientationWest)
TW_PAIR_ROUTINE(Up, Right, kStartNorth, enuOrientationEast)
TW_PAIR_ROUTINE(Up, Up, kStartNorth, enuOrientationNorth)
TW_PAIR_ROUTINE(Up, Down, kStartNorth, enuOrientationSouth)
TW_PAIR_ROUTINE(Down, Left, kStartSouth, enuOrientationWest)
TW_PAIR_ROUTINE(Down, Right, kStartSouth, enuOrientationEast)
TW_PAIR_ROUTINE(Down, Up, kStartSouth, enuOrientationNorth)
TW_PAIR_ROUTINE(Down, Down, kStartSouth, enuOrientationSouth)

#undef TW_PAIR_ROUTINE

bool CanForeignKeyLineSnap(int32_t value, int32_t target)
{
    try {
        for (int64_t offset = 0; offset <= 5; ++offset) {
            if (CheckedLong(int64_t(value) + offset) == target || CheckedLong(int64_t(value) - offset) == target)
                return true;
        }
    } catch (...) {
        ReportFailure(kGroup + QStringLiteral("CanForeignKeyLineSnap"), false);
    }
    return false;
}

int32_t RoundedLong(double value)
{
    const double rounded = std::nearbyint(value);   // the default rounding: halves to even
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
        RaiseError(6, QStringLiteral("Overflow"));
    return static_cast<int32_t>(rounded);
}
