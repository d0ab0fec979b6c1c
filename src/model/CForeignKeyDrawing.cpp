// A relationship's drawing: its two end points, its line through the diagram, and its "Drawing" element.
#include "CForeignKeyDrawing.h"

#include "CForeignKey.h"
#include "modElementValues.h"
#include "modForeignKeyDrawingUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

#include <algorithm>

namespace {

using textconstants::CRLF;
using textconstants::TAB;

// A range test, so it depends on the four orientations being numbered without gaps, with West
// lowest and South highest.
bool IsValidOrientation(int32_t orientation)
{
    return orientation >= enuOrientationWest && orientation <= enuOrientationSouth;
}

// The attributes of an end point and of a line segment, each found in one
// walk over the element's attributes.
constexpr std::string_view DrawingEndPointAttributeNames[] = {"lngTop", "lngLeft", "lngOrientation"};
// The order of the names fixes the places in the values array: LoadLineSegmentProperties reads 0
// as top, 1 as left, 2 as length and 3 as line type, and LoadEndPointProperties does the same with
// its three names. Changing the order here means changing those indexes too.
constexpr std::string_view DrawingLineSegmentAttributeNames[] = {"lngTop", "lngLeft", "lngLength",
                                                              "enuLineType"};

} // namespace

udtRectangle TableRectangle(int32_t left, int32_t top, int32_t width, int32_t height)
{
    udtRectangle rectangle;
    rectangle.left = left;
    rectangle.top = top;
    // The right and bottom edges are the last units inside the table: left 100 and width 50 give
    // right 149, not 150. The sum is formed in 64 bits so that it cannot overflow before
    // CheckedLong gets it. The segment boxes in udtBoundingRectangle are built differently and end
    // one unit past the line.
    rectangle.right = CheckedLong(int64_t(left) + width - 1);
    rectangle.bottom = CheckedLong(int64_t(top) + height - 1);
    return rectangle;
}

CForeignKeyDrawing::CForeignKeyDrawing()
{
    // Gives the segment lists their unused element 0. The counts are the list size minus one, so a
    // list without it would report -1.
    Clear();
}

CForeignKeyDrawing::CForeignKeyDrawing(const CForeignKeyDrawing& source, CDatabaseSchema* document,
                                       int32_t foreignKeyID)
    : m_dbsParent(document), m_lngForeignKeyID(foreignKeyID <= 0 ? source.m_lngForeignKeyID : foreignKeyID)
{
    // A failure in here is logged under the name of Copy and goes no further, so the constructor
    // still completes, possibly with an end point missing or without segments.
    try {
        // Two new end points take the source's committed ones; the segments
        // are the source's behind an empty first one; nothing of a drag.
        m_clsParentEndPoint = std::make_unique<CForeignKeyEndPoint>();
        m_clsChildEndPoint = std::make_unique<CForeignKeyEndPoint>();
        m_clsParentEndPoint->Copy(source.clsParentEndPoint(), document);
        m_clsChildEndPoint->Copy(source.clsChildEndPoint(), document);
        m_udtForeignKeyLines = source.m_udtForeignKeyLines;
        if (!m_udtForeignKeyLines.empty())
            m_udtForeignKeyLines[0] = ::udtForeignKeyLine();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::Copy"));
    }
}

CForeignKeyDrawing::~CForeignKeyDrawing()
{
    Clear();
}

// ---- lifecycle ------------------------------------------------------------

void CForeignKeyDrawing::Clear()
{
    // Takes the drawing back to an unbound state: no document, no key ID, no end points, no drag
    // and no segments. The document is merely pointed to and is not deleted. Afterwards the end
    // point accessors give null until Initialize or a copy makes new ones.
    try {
        m_dbsParent = nullptr;
        m_lngForeignKeyID = 0;
        TerminateEndPointDrag();
        m_udtForeignKeyLines.assign(1, ::udtForeignKeyLine());
        if (m_clsChildEndPoint) {
            m_clsChildEndPoint->Clear();
            m_clsChildEndPoint.reset();
        }
        if (m_clsParentEndPoint) {
            m_clsParentEndPoint->Clear();
            m_clsParentEndPoint.reset();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::Clear"));
    }
}

bool CForeignKeyDrawing::Initialize(CDatabaseSchema* document, int32_t foreignKeyID)
{
    try {
        // Clear has to come first: it also resets the document and the key ID, so after the
        // assignments below it would undo them.
        Clear();
        m_dbsParent = document;
        m_lngForeignKeyID = foreignKeyID;
        m_clsParentEndPoint = std::make_unique<CForeignKeyEndPoint>();
        m_clsChildEndPoint = std::make_unique<CForeignKeyEndPoint>();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::Initialize"));
        return false;
    }
}

// Makes this drawing a copy of another one, bound to the given document. A foreignKeyID of 0 or
// below keeps the source's ID. The source must be a different object, because Initialize empties
// this drawing before anything is taken from the source.
void CForeignKeyDrawing::Copy(const CForeignKeyDrawing* source, CDatabaseSchema* document, int32_t foreignKeyID)
{
    try {
        if (source == nullptr)
            RaiseObjectNotSet();
        const int32_t id = foreignKeyID <= 0 ? source->lngForeignKeyID() : foreignKeyID;
        Initialize(document, id);
        CopyDisplayProperties(m_dbsParent, source);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::Copy"));
    }
}

bool CForeignKeyDrawing::IsSameAs(const CForeignKeyDrawing& source, const CDatabaseSchema* document,
                                  int32_t foreignKeyID) const
{
    try {
        // Copy binds, drops any drag, makes two end points that take the
        // source's and takes the source's segments behind an empty first one.
        const int32_t id = foreignKeyID <= 0 ? source.m_lngForeignKeyID : foreignKeyID;
        // A drag in progress already makes the answer False, since a copy would end it. Idle means
        // no dragging end points and a dragging list of exactly one untouched element.
        if (m_dbsParent != document || m_lngForeignKeyID != id || m_clsDraggingParentEndPoint
            || m_clsDraggingChildEndPoint || m_udtDraggingLines.size() != 1
            || !(m_udtDraggingLines[0] == ::udtDraggingLine()))
            return false;
        // A new end point copied from another takes its place, orientation,
        // type and drag as they are; without a source or a document it stays
        // as new.
        static const CForeignKeyEndPoint asNew;
        auto sameEnd = [document](const CForeignKeyEndPoint* held, const CForeignKeyEndPoint* from) {
            // A copy creates both end points, so a drawing that lacks one cannot be equal to its
            // result.
            if (!held)
                return false;
            const CForeignKeyEndPoint& copied = from && document ? *from : asNew;
            return held->lngTop() == copied.lngTop() && held->lngLeft() == copied.lngLeft()
                   && held->enuOrientation() == copied.enuOrientation()
                   && held->enuEndPointType() == copied.enuEndPointType() && held->blnDrag() == copied.blnDrag();
        };
        if (!sameEnd(m_clsParentEndPoint.get(), source.m_clsParentEndPoint.get())
            || !sameEnd(m_clsChildEndPoint.get(), source.m_clsChildEndPoint.get()))
            return false;
        const std::vector<::udtForeignKeyLine>& lines = source.m_udtForeignKeyLines;
        if (m_udtForeignKeyLines.size() != lines.size())
            return false;
        if (lines.empty())
            return true;
        // The source's own element 0 is not compared. A copy puts an empty record there, so what
        // counts is that this drawing's element 0 is empty; for three segments, elements 1 to 3
        // are then matched one by one.
        if (!(m_udtForeignKeyLines[0] == ::udtForeignKeyLine()))
            return false;
        return std::equal(m_udtForeignKeyLines.begin() + 1, m_udtForeignKeyLines.end(), lines.begin() + 1);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::IsSameAs"));
        return false;
    }
}

void CForeignKeyDrawing::CopyDisplayProperties(const CDatabaseSchema* document, const CForeignKeyDrawing* source)
{
    try {
        // The end points are made before the source is checked, so even a call that fails on a
        // null source leaves the drawing with both of them.
        if (!m_clsParentEndPoint)
            m_clsParentEndPoint = std::make_unique<CForeignKeyEndPoint>();
        if (!m_clsChildEndPoint)
            m_clsChildEndPoint = std::make_unique<CForeignKeyEndPoint>();
        if (source == nullptr)
            RaiseObjectNotSet();
        m_clsParentEndPoint->Copy(source->clsParentEndPoint(), document);
        m_clsChildEndPoint->Copy(source->clsChildEndPoint(), document);
        m_udtForeignKeyLines.assign(1, ::udtForeignKeyLine());
        m_udtDraggingLines.assign(1, ::udtDraggingLine());
        const int32_t count = source->lngForeignKeyLineCount();
        // Sized for the segments plus the unused element 0: three segments make four elements,
        // filled from 1 to 3. The assign above has already emptied element 0.
        m_udtForeignKeyLines.resize(size_t(count) + 1);
        for (int32_t i = 1; i <= count; ++i)
            m_udtForeignKeyLines[size_t(i)] = source->m_udtForeignKeyLines[size_t(i)];
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::CopyDisplayProperties"));
    }
}

// Takes over the look of another connector while keeping this drawing's own document and key ID,
// which is what sets it apart from Copy. A null source gives False without a log entry.
bool CForeignKeyDrawing::PasteForeignKeyDrawing(const CForeignKeyDrawing* source)
{
    try {
        if (source == nullptr)
            return false;
        CopyDisplayProperties(m_dbsParent, source);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::PasteForeignKeyDrawing"));
        return false;
    }
}

// ---- accessors --------------------------------------------------------------

int32_t CForeignKeyDrawing::lngForeignKeyID() const { return m_lngForeignKeyID; }

CDatabaseSchema* CForeignKeyDrawing::dbsParent() const { return m_dbsParent; }

CForeignKeyEndPoint* CForeignKeyDrawing::clsParentEndPoint() const { return m_clsParentEndPoint.get(); }

CForeignKeyEndPoint* CForeignKeyDrawing::clsChildEndPoint() const { return m_clsChildEndPoint.get(); }

::udtForeignKeyLine CForeignKeyDrawing::udtForeignKeyLine(int32_t index) const
{
    try {
        // Index 0 passes the check and returns the unused first record. Any other index outside
        // the list is reported and answered with a fixed horizontal segment, so a caller gets a
        // usable record rather than an exception.
        if (!IsSubscriptInRange(index, 0, lngForeignKeyLineCount(),
                                QStringLiteral("CForeignKeyDrawing::udtForeignKeyLine::Get")))
            return MakeForeignKeyLine(0, -1, 0, enuLineHorizontal);
        return m_udtForeignKeyLines[size_t(index)];
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::udtForeignKeyLine::Get"));
        return MakeForeignKeyLine(0, -1, 0, enuLineHorizontal);
    }
}

::udtDraggingLine CForeignKeyDrawing::udtDraggingLine(int32_t index) const
{
    try {
        if (!IsSubscriptInRange(index, 0, lngDraggingLineCount(),
                                QStringLiteral("CForeignKeyDrawing::udtDraggingLine::Get")))
            return MakeForeignKeyLine(0, -1, 0, enuLineHorizontal);
        return m_udtDraggingLines[size_t(index)];
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::udtDraggingLine::Get"));
        return MakeForeignKeyLine(0, -1, 0, enuLineHorizontal);
    }
}

int32_t CForeignKeyDrawing::lngForeignKeyLineCount() const
{
    return static_cast<int32_t>(m_udtForeignKeyLines.size()) - 1;
}

// ---- drag copies ------------------------------------------------------------

bool CForeignKeyDrawing::InitializeDrag()
{
    try {
        // Drops what an earlier drag left behind, so a new drag starts from the committed end
        // points and segments. It stands before the check for missing end points, which means a
        // call that fails there leaves no drag copies.
        TerminateEndPointDrag();
        if (!m_clsParentEndPoint || !m_clsChildEndPoint)
            RaiseObjectNotSet();
        m_clsDraggingParentEndPoint = std::make_unique<CForeignKeyEndPoint>();
        m_clsDraggingParentEndPoint->Initialize(m_clsParentEndPoint->GetlngTop(false),
                                                m_clsParentEndPoint->GetlngLeft(false),
                                                m_clsParentEndPoint->enuOrientation(), enuEndPointParent);
        m_clsDraggingChildEndPoint = std::make_unique<CForeignKeyEndPoint>();
        m_clsDraggingChildEndPoint->Initialize(m_clsChildEndPoint->GetlngTop(false),
                                               m_clsChildEndPoint->GetlngLeft(false),
                                               m_clsChildEndPoint->enuOrientation(), enuEndPointChild);
        // The copies are marked as dragged while the committed end points stay unmarked, and the
        // committed ones are not moved by any of this.
        m_clsDraggingParentEndPoint->setBlnDrag(true);
        m_clsDraggingChildEndPoint->setBlnDrag(true);
        InitializeDraggingLines();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::InitializeDrag"));
        return false;
    }
}

void CForeignKeyDrawing::InitializeDraggingLines()
{
    try {
        // The whole list can be assigned because both record names stand for the same type.
        // Element 0 is then emptied again, so the committed list must hold at least that element.
        m_udtDraggingLines = m_udtForeignKeyLines;
        m_udtDraggingLines[0] = ::udtDraggingLine();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::InitializeDraggingLines"));
    }
}

// Throws away the drag copies and leaves the committed end points and segments untouched, so
// calling it during a drag cancels that drag. It can be called when no drag is running; the
// dragging list then simply gets its single empty element again.
void CForeignKeyDrawing::TerminateEndPointDrag()
{
    try {
        m_udtDraggingLines.assign(1, ::udtDraggingLine());
        if (m_clsDraggingParentEndPoint) {
            m_clsDraggingParentEndPoint->Clear();
            m_clsDraggingParentEndPoint.reset();
        }
        if (m_clsDraggingChildEndPoint) {
            m_clsDraggingChildEndPoint->Clear();
            m_clsDraggingChildEndPoint.reset();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::TerminateEndPointDrag"));
    }
}

int32_t CForeignKeyDrawing::lngDraggingLineCount() const
{
    // Gives 0 after a drag has ended, but also during the drag of a connector without segments, so
    // it does not tell whether a drag is running. The dragging end points do: they are null
    // without one.
    return static_cast<int32_t>(m_udtDraggingLines.size()) - 1;
}

CForeignKeyEndPoint* CForeignKeyDrawing::clsDraggingParentEndPoint() const
{
    return m_clsDraggingParentEndPoint.get();
}

CForeignKeyEndPoint* CForeignKeyDrawing::clsDraggingChildEndPoint() const
{
    return m_clsDraggingChildEndPoint.get();
}

// ---- placement and routing ------------------------------------------------

bool CForeignKeyDrawing::ValidForeignKeyLines() const
{
    // Checks that the segments form an unbroken path from the child end to the parent end, in that
    // order. If segment 1 ends at (130, 50), segment 2 has to start with left 130 and top 50, and
    // the last one has to finish on the parent's connection point. Any gap gives False.
    try {
        if (!m_clsParentEndPoint || !m_clsChildEndPoint)
            return false;
        const udtPoint start = m_clsChildEndPoint->GetConectionPoint();
        const udtPoint target = m_clsParentEndPoint->GetConectionPoint();
        const int32_t count = lngForeignKeyLineCount();
        // Without segments the path is complete just when both connection points coincide.
        if (count == 0)
            return start == target;
        udtPoint current = start;
        for (int32_t i = 1; i <= count; ++i) {
            const ::udtForeignKeyLine& line = m_udtForeignKeyLines[size_t(i)];
            if (line.lngLeft != current.x || line.lngTop != current.y)
                return false;
            current = GetForeignKeyLineEndingPoint(line);
        }
        return current == target;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::ValidForeignKeyLines"));
        return false;
    }
}

udtRectangle CForeignKeyDrawing::udtBoundingRectangle() const
{
    // Declared outside the try so that a failure still returns the area gathered up to that point.
    udtRectangle bounds;
    try {
        if (m_clsParentEndPoint)
            bounds = UnionRectangles(bounds, m_clsParentEndPoint->GetBoundingRectangle(true));
        if (m_clsChildEndPoint)
            bounds = UnionRectangles(bounds, m_clsChildEndPoint->GetBoundingRectangle(true));
        const int32_t count = lngForeignKeyLineCount();
        for (int32_t i = 1; i <= count; ++i) {
            const ::udtForeignKeyLine& line = m_udtForeignKeyLines[size_t(i)];
            // A segment's end may lie left of or above its start, so both corners are sorted with
            // min and max. A horizontal one from 200 to 120 gives left 120 and right 201.
            const udtPoint end = GetForeignKeyLineEndingPoint(line);
            // A segment covers its last unit too.
            const udtRectangle segment{std::min(line.lngLeft, end.x), std::min(line.lngTop, end.y),
                                       CheckedLong(int64_t(std::max(line.lngLeft, end.x)) + 1),
                                       CheckedLong(int64_t(std::max(line.lngTop, end.y)) + 1)};
            bounds = UnionRectangles(bounds, segment);
        }
        return bounds;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::udtBoundingRectangle"));
        return bounds;
    }
}

// ---- Display element: writer ----------------------------------------------

bool CForeignKeyDrawing::SaveDisplayProperties(pugi::xml_node parent, const QString& indentation)
{
    try {
        const QString displayIndent = indentation + TAB;
        AppendLine(parent, displayIndent);
        pugi::xml_node displayNode =
            AppendNode(parent, "Display", QString(), displayIndent, true);
        if (!displayNode)
            RaiseObjectNotSet();
        // Both steps run; the element is written whole only when neither failed.
        bool written = SaveEndPointDisplayProperties(displayNode, displayIndent);
        // The call stands left of the && on purpose: with written first, a failure in the end
        // points would skip the segments.
        written = SaveLineDisplayProperties(displayNode, displayIndent) && written;
        AppendText(displayNode, displayIndent);
        return written;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::SaveDisplayProperties"));
        return false;
    }
}

// Writes one end point under the given element name. A missing end point is written with zeros
// instead of being left out, so the element has its three attributes either way. There is no catch
// here; a failure is reported by SaveEndPointDisplayProperties, which then gives False.
void CForeignKeyDrawing::SaveEndPoint(pugi::xml_node endPointsNode, const QString& elementName,
                                      const CForeignKeyEndPoint* endPoint, const QString& indent)
{
    AppendLine(endPointsNode, indent);
    pugi::xml_node element = AppendNode(endPointsNode, elementName, QString(), indent + TAB, false);
    if (!element)
        RaiseObjectNotSet();
    const int32_t top = endPoint ? endPoint->GetlngTop(false) : 0;
    const int32_t left = endPoint ? endPoint->GetlngLeft(false) : 0;
    const int32_t orientation = endPoint ? endPoint->enuOrientation() : 0;
    // These names have to match DrawingEndPointAttributeNames, through which the reader finds the
    // values again.
    SetNumberAttribute(element, "lngTop", top);
    SetNumberAttribute(element, "lngLeft", left);
    SetNumberAttribute(element, "lngOrientation", orientation);
}

bool CForeignKeyDrawing::SaveEndPointDisplayProperties(pugi::xml_node displayNode, const QString& indent)
{
    try {
        const QString childIndent = indent + TAB;
        AppendLine(displayNode, childIndent);
        pugi::xml_node endPointsNode =
            AppendNode(displayNode, "EndPoints", QString(), childIndent, true);
        if (!endPointsNode)
            RaiseObjectNotSet();
        // The child end is written before the parent end. The reader goes by element name and
        // accepts them in either order.
        SaveEndPoint(endPointsNode, QStringLiteral("ChildTableEndPoint"), m_clsChildEndPoint.get(), childIndent);
        SaveEndPoint(endPointsNode, QStringLiteral("ParentTableEndPoint"), m_clsParentEndPoint.get(), childIndent);
        AppendText(endPointsNode, childIndent + CRLF + childIndent);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::SaveEndPointDisplayProperties"));
        return false;
    }
}

bool CForeignKeyDrawing::SaveLineDisplayProperties(pugi::xml_node displayNode, const QString& indent)
{
    try {
        const QString childIndent = indent + TAB;
        AppendLine(displayNode, indent);
        pugi::xml_node lineSegmentsNode =
            AppendNode(displayNode, "LineSegments", QString(), childIndent, true);
        if (!lineSegmentsNode)
            RaiseObjectNotSet();
        const int32_t count = lngForeignKeyLineCount();
        // Starts at 1, so the unused element 0 never reaches the document. A connector without
        // segments still gets its empty LineSegments element, and loading it then leads to a newly
        // laid route.
        for (int32_t i = 1; i <= count; ++i) {
            const ::udtForeignKeyLine& line = m_udtForeignKeyLines[size_t(i)];
            AppendLine(lineSegmentsNode, childIndent);
            pugi::xml_node element =
                AppendNode(lineSegmentsNode, "LineSegment", QString(), childIndent + TAB, false);
            if (!element)
                RaiseObjectNotSet();
            SetNumberAttribute(element, "lngTop", line.lngTop);
            SetNumberAttribute(element, "lngLeft", line.lngLeft);
            SetNumberAttribute(element, "lngLength", line.lngLength);
            SetNumberAttribute(element, "enuLineType", line.enuLineType);
        }
        AppendText(lineSegmentsNode, childIndent + CRLF + childIndent);
        AppendLine(displayNode, childIndent);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::SaveLineDisplayProperties"));
        return false;
    }
}

// ---- Display element: reader ----------------------------------------------

QString CForeignKeyDrawing::ForeignKeyNameForLog() const
{
    // Without a document there is no key to name; the lookup would only log.
    if (m_dbsParent == nullptr)
        return QString();
    // The name is looked up through the document at the time of logging. A key that cannot be
    // found gives an empty name, so the log entry is still written.
    const CForeignKey* key = clsParentForeignKey();
    return key ? key->strForeignKeyName() : QString();
}

void CForeignKeyDrawing::LogUnknownNode(const QString& procedure, const pugi::xml_node& node) const
{
    ReportUnknownNode(QStringLiteral("CForeignKeyDrawing::") + procedure, ForeignKeyNameForLog(), node);
}

// Reads the end points and segments, then makes sure the connector can be drawn. A layout marked
// invalid is thrown away and placed anew; a missing end point is created and the connector placed
// anew; with both end points but no segments, the route alone is added. The first child element
// that fails ends the reading, yet this repair still runs.
bool CForeignKeyDrawing::LoadFromXMLNode(pugi::xml_node displayNode)
{
    try {
        bool result = true;
        // The two loaders below report a bad layout through these members and not through their
        // return values, so what an earlier load left in them has to go first.
        m_blnInvalidLayout = false;
        m_strInvalidLayout.clear();
        for (pugi::xml_node child = displayNode.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            // Names are compared in upper case, so the letter case in the document does not
            // matter. An unknown element is logged and passed over without failing the load.
            const QString name = NodeNameUpper(child);
            if (name == QLatin1String("ENDPOINTS"))
                result = LoadEndPointProperties(child);
            else if (name == QLatin1String("LINESEGMENTS"))
                result = LoadLineSegmentProperties(child);
            else
                LogUnknownNode(QStringLiteral("LoadFromXMLNode"), child);
            if (!result)
                break;
        }

        if (m_blnInvalidLayout) {
            // The stored layout cannot be drawn: start again from fresh end
            // points and let the placement lay the connector out.
            WriteLog(QStringLiteral("CForeignKeyDrawing::LoadFromXMLNode( ") + ForeignKeyNameForLog() +
                         QStringLiteral(" ).") + CRLF + QStringLiteral("Error.  Invalid Display layout: ") +
                         m_strInvalidLayout,
                     true);
            m_clsParentEndPoint = std::make_unique<CForeignKeyEndPoint>();
            m_clsChildEndPoint = std::make_unique<CForeignKeyEndPoint>();
            // Segments that were read correctly go as well, since they belong to end points that
            // have just been replaced.
            m_udtForeignKeyLines.assign(1, ::udtForeignKeyLine());
            m_blnInvalidLayout = false;
            m_strInvalidLayout.clear();
            InitializeForeignKeyDisplayProperties();
        } else if (!m_clsParentEndPoint || !m_clsChildEndPoint) {
            if (!m_clsParentEndPoint)
                m_clsParentEndPoint = std::make_unique<CForeignKeyEndPoint>();
            if (!m_clsChildEndPoint)
                m_clsChildEndPoint = std::make_unique<CForeignKeyEndPoint>();
            InitializeForeignKeyDisplayProperties();
        } else if (lngForeignKeyLineCount() == 0) {
            AddForeignKeyLineSegments();
        }
        // An invalid layout does not make the result False: it has been logged and replaced by
        // now, so the foreign key still loads. False is left for a loader that failed with an
        // exception.
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::LoadFromXMLNode"));
        return false;
    }
}

bool CForeignKeyDrawing::LoadEndPointProperties(const pugi::xml_node& endPointsNode)
{
    try {
        for (pugi::xml_node child = endPointsNode.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            const QString name = NodeNameUpper(child);
            const bool parent = name == QLatin1String("PARENTTABLEENDPOINT");
            const bool childEnd = name == QLatin1String("CHILDTABLEENDPOINT");
            if (!parent && !childEnd) {
                LogUnknownNode(QStringLiteral("LoadEndPointProperties"), child);
                continue;
            }
            // Refers to the member itself, so the new end point replaces the one held before. If
            // the document has the same element twice, the later one wins.
            std::unique_ptr<CForeignKeyEndPoint>& slot = parent ? m_clsParentEndPoint : m_clsChildEndPoint;
            slot = std::make_unique<CForeignKeyEndPoint>();
            const char* values[3] = {};
            AttributeValues(child, DrawingEndPointAttributeNames, values, 3);
            const int32_t top = ReadInt32AttributeValue(values[0]);
            const int32_t left = ReadInt32AttributeValue(values[1]);
            const int32_t orientation = ReadInt32AttributeValue(values[2]);
            if (!IsValidOrientation(orientation)) {
                // The first bad value is kept for the log entry, and later ones do not overwrite
                // it.
                if (!m_blnInvalidLayout)
                    m_strInvalidLayout = QString::number(orientation);
                m_blnInvalidLayout = true;
            }
            // Runs for a bad orientation too. That end point does not last, because
            // LoadFromXMLNode replaces both once the layout is marked invalid.
            slot->Initialize(top, left, orientation, parent ? enuEndPointParent : enuEndPointChild);
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::LoadEndPointProperties"));
        return false;
    }
}

bool CForeignKeyDrawing::LoadLineSegmentProperties(const pugi::xml_node& lineSegmentsNode)
{
    try {
        // Counting starts at 0 whatever the list holds. The first segment read sizes the list to
        // two elements, which drops any segments left from before.
        int32_t count = 0;
        for (pugi::xml_node child = lineSegmentsNode.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            if (!IsNodeNamed(child, QStringLiteral("LineSegment"))) {
                LogUnknownNode(QStringLiteral("LoadLineSegmentProperties"), child);
                continue;
            }
            // Tested before counting up, so exactly MaximumLineSegments segments are accepted. One
            // more marks the whole layout invalid and ends the reading, which keeps a damaged
            // document from growing the list without bound.
            if (count >= MaximumLineSegments) {
                if (!m_blnInvalidLayout)
                    m_strInvalidLayout = QStringLiteral("LineSegment count");
                m_blnInvalidLayout = true;
                break;
            }
            ++count;
            // Room for the unused element 0 as well: the third segment makes the list four long
            // and goes to index 3. Growing may move the elements, so the reference to the new one
            // is taken after this line.
            m_udtForeignKeyLines.resize(size_t(count) + 1);
            ::udtForeignKeyLine& line = m_udtForeignKeyLines[size_t(count)];
            // Element 1 can survive the first resize with its old contents, so the record is
            // emptied before the attributes are read into it.
            line = ::udtForeignKeyLine();
            const char* values[4] = {};
            AttributeValues(child, DrawingLineSegmentAttributeNames, values, 4);
            line.lngTop = ReadInt32AttributeValue(values[0]);
            line.lngLeft = ReadInt32AttributeValue(values[1]);
            line.lngLength = ReadInt32AttributeValue(values[2]);
            line.enuLineType = ReadInt32AttributeValue(values[3]);
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::LoadLineSegmentProperties"));
        return false;
    }
}
