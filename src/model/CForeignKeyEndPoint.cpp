// One end of a foreign-key connector: its box, connection point, hit test and pass-through.
#include "CForeignKeyEndPoint.h"

#include "modForeignKeyDrawingUtilities.h"
#include "modWriteLogUtilities.h"
#include "udtRegion.h"

#include <algorithm>

namespace {

// Decides which way the box lies: 14 wide and 8 high for west and east, 8 wide and 14 high
// otherwise.
bool IsWestOrEast(int32_t orientation)
{
    return orientation == enuOrientationWest || orientation == enuOrientationEast;
}

} // namespace

CForeignKeyEndPoint::CForeignKeyEndPoint()
{
    Clear();
}

CForeignKeyEndPoint::~CForeignKeyEndPoint()
{
    Clear();
}

// Resets the drag flag, type and orientation but not the anchor coordinates; Initialize sets those
// through Move right afterwards.
void CForeignKeyEndPoint::Clear()
{
    try {
        m_blnDrag = false;
        m_enuEndPointType = enuEndPointParent;
        m_enuOrientation = enuOrientationWest;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyEndPoint::Clear"));
    }
}

// Does nothing if either pointer is null; the document is only tested, not used. The raw anchor is
// copied, because an adjusted one would be shifted again on the next read: a west anchor at left
// 100 reads as 87 when adjusted, and copying 87 would then give 74.
void CForeignKeyEndPoint::Copy(const CForeignKeyEndPoint* source, const CDatabaseSchema* document)
{
    try {
        if (source == nullptr || document == nullptr)
            return;
        Initialize(source->GetlngTop(false), source->GetlngLeft(false), source->enuOrientation(),
                   source->enuEndPointType());
        // Must follow Initialize, whose call to Clear switches the drag flag off.
        setBlnDrag(source->blnDrag());
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyEndPoint::Copy"));
    }
}

void CForeignKeyEndPoint::Initialize(int32_t anchorTop, int32_t anchorLeft, int32_t orientation,
                                     int32_t endPointType)
{
    try {
        Clear();
        setEnuEndPointType(endPointType);
        Move(anchorTop, anchorLeft, orientation);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyEndPoint::Initialize"));
    }
}

// Returns the stored anchor, or with adjusted the top of the box placed beside it. For north and
// an anchor top of 50 that is 50 - 14 + 1 = 37, for south 51; west and east keep 50. If the
// calculation throws, the raw anchor is returned.
int32_t CForeignKeyEndPoint::GetlngTop(bool adjusted) const
{
    int32_t result = m_lngTop;
    try {
        if (adjusted) {
            switch (m_enuOrientation) {
            case enuOrientationNorth:
                // Widened to 64 bits so the arithmetic can't overflow before CheckedLong receives
                // the value.
                result = CheckedLong(int64_t(m_lngTop) - lngHeight() + 1);
                break;
            case enuOrientationSouth:
                result = CheckedLong(int64_t(m_lngTop) + 1);
                break;
            default:
                break;
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyEndPoint::GetlngTop"));
    }
    return result;
}

// The horizontal counterpart of GetlngTop: an anchor left of 100 becomes 100 - 14 + 1 = 87 for
// west and 101 for east, and stays 100 for north and south.
int32_t CForeignKeyEndPoint::GetlngLeft(bool adjusted) const
{
    int32_t result = m_lngLeft;
    try {
        if (adjusted) {
            switch (m_enuOrientation) {
            case enuOrientationWest:
                result = CheckedLong(int64_t(m_lngLeft) - lngWidth() + 1);
                break;
            case enuOrientationEast:
                result = CheckedLong(int64_t(m_lngLeft) + 1);
                break;
            default:
                break;
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyEndPoint::GetlngLeft"));
    }
    return result;
}

int32_t CForeignKeyEndPoint::lngTop() const { return m_lngTop; }
void CForeignKeyEndPoint::setLngTop(int32_t value) { m_lngTop = value; }
int32_t CForeignKeyEndPoint::lngLeft() const { return m_lngLeft; }
void CForeignKeyEndPoint::setLngLeft(int32_t value) { m_lngLeft = value; }

int32_t CForeignKeyEndPoint::lngHeight() const
{
    return IsWestOrEast(m_enuOrientation) ? 8 : 14;
}

int32_t CForeignKeyEndPoint::lngWidth() const
{
    return IsWestOrEast(m_enuOrientation) ? 14 : 8;
}

void CForeignKeyEndPoint::Move(int32_t anchorTop, int32_t anchorLeft, int32_t orientation)
{
    try {
        setLngTop(anchorTop);
        setLngLeft(anchorLeft);
        setEnuOrientation(orientation);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyEndPoint::Move"));
    }
}

int32_t CForeignKeyEndPoint::enuOrientation() const { return m_enuOrientation; }

void CForeignKeyEndPoint::setEnuOrientation(int32_t value)
{
    if (value != m_enuOrientation)
        m_enuOrientation = value;
}

// Gives the point on the side of the box facing away from the anchor, 3 units along that side.
// With the anchor at left 100 and top 50, west gives (87, 53), east (115, 53), north (103, 37) and
// south (103, 65).
udtPoint CForeignKeyEndPoint::GetConectionPoint() const
{
    udtPoint point;
    try {
        const int64_t left = GetlngLeft(true);
        const int64_t top = GetlngTop(true);
        switch (m_enuOrientation) {
        case enuOrientationWest:
            point.x = CheckedLong(left);
            point.y = CheckedLong(top + 3);
            break;
        case enuOrientationEast:
            point.x = CheckedLong(left + lngWidth());
            point.y = CheckedLong(top + 3);
            break;
        case enuOrientationNorth:
            point.x = CheckedLong(left + 3);
            point.y = CheckedLong(top);
            break;
        case enuOrientationSouth:
            point.x = CheckedLong(left + 3);
            point.y = CheckedLong(top + lngHeight());
            break;
        default:
            // An orientation outside 0 to 3 has no connection-point offset.
            point.x = CheckedLong(left);
            point.y = CheckedLong(top);
            break;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyEndPoint::GetConectionPoint"));
    }
    return point;
}

// Tests against the adjusted box that GetRegion builds. If the box can't be computed, the point
// counts as missed.
bool CForeignKeyEndPoint::IsHit(int32_t x, int32_t y) const
{
    try {
        udtRegion region;
        if (!GetRegion(region))
            return false;
        return region.Contains(x, y);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyEndPoint::IsHit"));
        return false;
    }
}

bool CForeignKeyEndPoint::blnDrag() const { return m_blnDrag; }

void CForeignKeyEndPoint::setBlnDrag(bool value)
{
    if (value != m_blnDrag)
        m_blnDrag = value;
}

int32_t CForeignKeyEndPoint::enuEndPointType() const { return m_enuEndPointType; }

void CForeignKeyEndPoint::setEnuEndPointType(int32_t value)
{
    if (value != m_enuEndPointType)
        m_enuEndPointType = value;
}

// Compares the line's extent with the box on both axes. For a west box from 87 to 101, a vertical
// line at x = 90 passes the horizontal test, whereas one at x = 87 doesn't.
bool CForeignKeyEndPoint::PassesThroughEndPoint(const udtForeignKeyLine& line) const
{
    try {
        udtRegion region;
        if (!GetRegion(region) || region.IsEmpty())
            return false;
        // The region holds the single rectangle added by GetRegion, and the emptiness test above
        // must come first because front() on an empty list is undefined.
        const udtRectangle& box = region.Rectangles().front();
        const udtPoint end = GetForeignKeyLineEndingPoint(line);
        // A line may run in either direction from its start, so its ends are sorted before the
        // comparison.
        const int32_t spanLeft = std::min(line.lngLeft, end.x);
        const int32_t spanRight = std::max(line.lngLeft, end.x);
        const int32_t spanTop = std::min(line.lngTop, end.y);
        const int32_t spanBottom = std::max(line.lngTop, end.y);
        // Strict on every side: a segment on a box edge line never counts.
        return box.left < spanRight && box.right > spanLeft && box.top < spanBottom &&
               box.bottom > spanTop;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyEndPoint::PassesThroughEndPoint"));
        return false;
    }
}

// Builds the box at the adjusted position. The region is emptied at the start and again on
// failure, so the caller never sees a rectangle from an earlier use.
bool CForeignKeyEndPoint::GetRegion(udtRegion& region) const
{
    try {
        region = udtRegion();
        udtRectangle box;
        box.left = GetlngLeft(true);
        box.top = GetlngTop(true);
        box.right = CheckedLong(int64_t(box.left) + lngWidth());
        box.bottom = CheckedLong(int64_t(box.top) + lngHeight());
        region.Union(box);
        return true;
    } catch (...) {
        region = udtRegion();
        ReportFailure(QStringLiteral("CForeignKeyEndPoint::GetRegion"));
        return false;
    }
}

// With adjusted it has the same corners as the box in GetRegion. Without it, a box of the same
// size starts at the raw anchor. On failure a default rectangle is returned instead of a
// half-filled one.
udtRectangle CForeignKeyEndPoint::GetBoundingRectangle(bool adjusted) const
{
    try {
        udtRectangle rectangle;
        rectangle.left = GetlngLeft(adjusted);
        rectangle.top = GetlngTop(adjusted);
        rectangle.right = CheckedLong(int64_t(rectangle.left) + lngWidth());
        rectangle.bottom = CheckedLong(int64_t(rectangle.top) + lngHeight());
        return rectangle;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyEndPoint::GetBoundingRectangle"));
        return udtRectangle();
    }
}
