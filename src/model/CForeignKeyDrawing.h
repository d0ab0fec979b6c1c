#pragma once
// The diagram connector of one foreign key: an end point on the child table's
// border, one on the parent table's border and an ordered chain of horizontal
// and vertical segments from the child's connection point to the parent's.
// Segment lists are 1-based: slot 0 exists and never holds a segment, the
// count is the upper bound. Coordinates are unzoomed diagram units.

#include "CForeignKeyEndPoint.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <vector>

class CDatabaseSchema;
class CForeignKey;
class CTable;
class QPainter;
struct udtPrintSurface;

enum enuLineType : int32_t {
    enuLineHorizontal = 1,
    enuLineVertical = 2,
};

// One connector segment. The end point is (lngLeft + lngLength, lngTop) for a
// horizontal segment and (lngLeft, lngTop + lngLength) for a vertical one;
// every type other than 2 counts as horizontal.
struct udtForeignKeyLine {
    int32_t lngLeft = 0;
    int32_t lngTop = 0;
    int32_t lngLength = 0;
    int32_t enuLineType = 0;
    friend bool operator==(const udtForeignKeyLine&, const udtForeignKeyLine&) = default;
};

// A segment of a drag in progress; same fields, same order.
using udtDraggingLine = udtForeignKeyLine;

// Table rectangles for placement: left, top, right = left + width - 1,
// bottom = top + height - 1 (the last column and row the table covers).
udtRectangle TableRectangle(int32_t left, int32_t top, int32_t width, int32_t height);

class CForeignKeyDrawing {
public:
    // The most LineSegment elements one Display element may hold.
    static constexpr int32_t MaximumLineSegments = 1000;

    CForeignKeyDrawing();
    // A drawing holding what CForeignKeyDrawing() and Copy(&source,
    // document, foreignKeyID) give, in one step.
    CForeignKeyDrawing(const CForeignKeyDrawing& source, CDatabaseSchema* document, int32_t foreignKeyID);
    ~CForeignKeyDrawing();
    CForeignKeyDrawing(const CForeignKeyDrawing&) = delete;
    CForeignKeyDrawing& operator=(const CForeignKeyDrawing&) = delete;

    // ---- lifecycle ----
    // Unbinds: no document, ID 0, no drag, no segments, no end points.
    void Clear();
    // Binds to the document and the key ID with two new end points and no
    // segments.
    bool Initialize(CDatabaseSchema* document, int32_t foreignKeyID);
    // Binds to the document and the ID (0 or less: the source's) and copies
    // the source's committed end points and segments; never its drag state.
    void Copy(const CForeignKeyDrawing* source, CDatabaseSchema* document, int32_t foreignKeyID);
    // True when Copy(&source, document, foreignKeyID) would leave this
    // drawing holding what it holds (its end point objects aside).
    bool IsSameAs(const CForeignKeyDrawing& source, const CDatabaseSchema* document, int32_t foreignKeyID) const;
    // Copies the source's end points and segments into this drawing, creating
    // missing end points and emptying the drag segments.
    void CopyDisplayProperties(const CDatabaseSchema* document, const CForeignKeyDrawing* source);
    // Takes over a pasted connector's geometry unchanged; False without source.
    bool PasteForeignKeyDrawing(const CForeignKeyDrawing* source);

    // ---- Display element ----
    // Reads the Display element; returns False when a value failed to read.
    // An unusable layout (orientation outside 0 to 3, too many segments) is
    // logged and replaced by the automatic placement; the result stays True.
    bool LoadFromXMLNode(pugi::xml_node displayNode);
    bool LoadEndPointProperties(const pugi::xml_node& endPointsNode);
    bool LoadLineSegmentProperties(const pugi::xml_node& lineSegmentsNode);
    bool SaveDisplayProperties(pugi::xml_node parent, const QString& indentation);
    bool SaveEndPointDisplayProperties(pugi::xml_node displayNode, const QString& indent);
    bool SaveLineDisplayProperties(pugi::xml_node displayNode, const QString& indent);

    // ---- accessors ----
    int32_t lngForeignKeyID() const;
    CDatabaseSchema* dbsParent() const;
    // The owning key, looked up in the document by ID; null when gone.
    CForeignKey* clsParentForeignKey() const;
    CForeignKeyEndPoint* clsParentEndPoint() const;
    CForeignKeyEndPoint* clsChildEndPoint() const;
    // Copies of one slot; an index outside 0..count logs error 9 and gives
    // (lngLeft 0, lngTop -1, lngLength 0, enuLineType 1).
    ::udtForeignKeyLine udtForeignKeyLine(int32_t index) const;
    ::udtDraggingLine udtDraggingLine(int32_t index) const;
    int32_t lngForeignKeyLineCount() const;

    // ---- placement and routing ----
    // Places both end points afresh on the borders of the key's tables (see
    // the placement block below), separates them, lets the document slide
    // them clear of other keys' end points and routes the chain; False when a
    // step failed.
    bool InitializeForeignKeyDisplayProperties();
    // Replaces the committed chain by a fresh route from the child end
    // point's connection point to the parent end point's: the first segment
    // by the sides of both ends, then alternating runs to the target.
    bool AddForeignKeyLineSegments();
    // True when the committed chain joins the two connection points.
    bool ValidForeignKeyLines() const;
    // The union of both end points' boxes and of every committed segment
    // (each one unit wide past its far end); right and bottom exclusive.
    udtRectangle udtBoundingRectangle() const;

    // ---- end-point repair (CForeignKeyDrawingRepair.cpp) ----
    // An end point no longer on its table's border on its side is put back
    // onto it, within that side's extent, in one committed drag: the
    // segments follow it as they follow a dragged table and the key is
    // marked changed. Parent first, then child. A missing end point makes
    // both be placed afresh.
    void RepairTableEndPointLocation();
    void RepairParentTableEndPointLocation();
    void RepairChildTableEndPointLocation();

    // ---- drag copies ----
    // Opens a drag from the committed geometry.
    bool InitializeDrag();
    // Makes the drag list an exact copy of the committed segments.
    void InitializeDraggingLines();
    // Ends a drag without writing anything back.
    void TerminateEndPointDrag();
    int32_t lngDraggingLineCount() const;
    CForeignKeyEndPoint* clsDraggingParentEndPoint() const;
    CForeignKeyEndPoint* clsDraggingChildEndPoint() const;

    // ---- connector drags --------------------------------------------------
    // Every drag step opens a fresh drag from the committed geometry, works on
    // the drag copies and the drag list only and draws them as feedback; the
    // caller commits (CommitDrag) or discards (TerminateEndPointDrag) the last
    // step. List operations, commit and clean-up: CForeignKeyDrawingDrag.cpp;
    // an end point dragged around its table: CForeignKeyDrawingAroundTable.cpp;
    // following dragged tables: CForeignKeyDrawingFollow.cpp; the pass-through
    // repair: CForeignKeyDrawingPassThrough.cpp; segment drags and the
    // dragging rectangle: CForeignKeyDrawingSegments.cpp.

    // Writes the drag geometry back (zero-length segments dropped), marks the
    // key changed and ends the drag. Without an open drag nothing changes and
    // the result is False.
    bool CommitDrag();
    // Removes drag segment index (1 to the count; any other index changes
    // nothing).
    void RemoveDraggingLine(int32_t index);
    // Inserts the segment before index (below 1: at 1, and index becomes 1;
    // past the count: appended). A segment of length 0 is never inserted.
    void InsertDraggingLineBefore(const ::udtDraggingLine& line, int32_t& index);
    // The first drag segment of the type from the start or from the end; 0
    // when there is none.
    int32_t FindFirstDraggingLineOfSameType(bool fromStart, int32_t lineType) const;
    void RemoveZeroLengthDraggingLines();
    // Merges neighbouring collinear segments of one type (lengths add up; a
    // merge that nets to 0 stays as a zero-length segment).
    void CombineLikeDraggingLines();
    // Zero-length removal, merging, then the end-point pass-through repair.
    void RepairDraggingLines();

    // One step of dragging an end point along its table's border to (x, y);
    // snapping lines it up with a segment or the other end, rerouting routes
    // the drag list afresh instead of letting it follow.
    void DragParentEndPointAroundTable(int32_t x, int32_t y, bool snap, bool reroute);
    void DragChildEndPointAroundTable(int32_t x, int32_t y, bool snap, bool reroute);
    void SnapParentEndPoint();
    void SnapChildEndPoint();
    void SnapVerticalParentEndPoint();
    void SnapVerticalChildEndPoint();
    void SnapHorizontalParentEndPoint();
    void SnapHorizontalChildEndPoint();

    // One step of a table drag by the offset from the drag start: the end
    // point on the moving table moves and the segments stretch, shift or
    // break; with both tables moving the whole connector shifts.
    void DragParentEndPoint(int32_t dx, int32_t dy);
    void DragChildEndPoint(int32_t dx, int32_t dy);
    void DragParentAndChildTableEndPointsAndLines(int32_t dx, int32_t dy);
    // Makes the drag list follow the moved drag copy of that end (or routes
    // it afresh) and draws it.
    void DragParentEndPointForeignKeyLines(bool reroute);
    void DragChildEndPointForeignKeyLines(bool reroute);
    void DragParentEndPointForeignKeyLinesVertically();
    void DragParentEndPointForeignKeyLinesHorizontally();
    void BreakParentDraggingLineVertically();
    void BreakParentDraggingLineHorizontally();
    void DragChildEndPointForeignKeyLinesVertically();
    void DragChildEndPointForeignKeyLinesHorizontally();
    void BreakChildDraggingLineVertically();
    void BreakChildDraggingLineHorizontally();

    // Reshapes the drag segments next to either end point that run through
    // that end point's own box so that the connector passes beside it.
    void FindAndRepairEndPointPassThrough();
    void FindAndRepairParentEndPointPassThrough();
    void FindAndRepairChildEndPointPassThrough();

    // One step of dragging committed segment index sideways to x (vertical
    // segment) or y (horizontal); neighbours follow, the ends stay.
    void DragLine(int32_t index, int32_t x, int32_t y, bool snap);
    // What moves with a table drag: the end-point box on the one selected
    // table, the whole connector when both are selected, else empty.
    udtRectangle GetDraggingRectangle() const;
    void DragVerticalLine(int32_t index, int32_t x, bool snap);
    void DragHorizontalLine(int32_t index, int32_t y, bool snap);
    udtPoint SnapVerticalLine(int32_t index, int32_t x) const;
    udtPoint SnapHorizontalLine(int32_t index, int32_t y) const;

private:
    // Pass-through cases, each named after the end, the list's shape and the
    // axis of the repaired segment.
    void HandleParentEndPointPassThrough_SingleLine();
    void HandleParentEndPointPassThrough_SingleLine_Horizontal();
    void HandleParentEndPointPassThrough_SingleLine_Vertical();
    void HandleParentEndPointPassThrough_MultipleLine(int32_t index);
    void HandleParentEndPointPassThrough_MultipleLine_Horizontal(int32_t index);
    void HandleParentEndPointPassThrough_MultipleLine_Vertical(int32_t index);
    void SkewParentEndPointPassThrough_MultipleLine_Horizontal_LastLine();
    void SkewParentEndPointPassThrough_MultipleLine_Vertical_LastLine();
    void SkewParentEndPointPassThrough_MultipleLine_Horizontal_SecondLastLine();
    void SkewParentEndPointPassThrough_MultipleLine_Vertical_SecondLastLine();
    void SkewParentEndPointPassThrough_TwoLines_Horizontal_SecondLastLine();
    void SkewParentEndPointPassThrough_TwoLines_Vertical_SecondLastLine();
    void SkewParentEndPointPassThrough_MoreThanTwoLines_Horizontal_SecondLastLine();
    void SkewParentEndPointPassThrough_MoreThanTwoLines_Vertical_SecondLastLine();
    void HandleChildEndPointPassThrough_SingleLine();
    void HandleChildEndPointPassThrough_SingleLine_Horizontal();
    void HandleChildEndPointPassThrough_SingleLine_Vertical();
    void HandleChildEndPointPassThrough_MultipleLine(int32_t index);
    void HandleChildEndPointPassThrough_MultipleLine_Horizontal(int32_t index);
    void HandleChildEndPointPassThrough_MultipleLine_Vertical(int32_t index);
    void SkewChildEndPointPassThrough_MultipleLine_Horizontal_FirstLine();
    void SkewChildEndPointPassThrough_MultipleLine_Vertical_FirstLine();
    void SkewChildEndPointPassThrough_MultipleLine_Horizontal_SecondLine();
    void SkewChildEndPointPassThrough_MultipleLine_Vertical_SecondLine();
    void SkewChildEndPointPassThrough_TwoLines_Horizontal_SecondLine();
    void SkewChildEndPointPassThrough_TwoLines_Vertical_SecondLine();
    void SkewChildEndPointPassThrough_MoreThanTwoLines_Horizontal_SecondLine();
    void SkewChildEndPointPassThrough_MoreThanTwoLines_Vertical_SecondLine();
    // Routes the drag list on from its last segment's end towards the parent
    // drag copy's connection point.
    void RouteDraggingLinesOn();

    // Segment-drag steps and snap targets.
    int32_t SnapVerticalLine_FirstLine(int32_t x) const;
    int32_t SnapVerticalLine_MiddleLine(int32_t index, int32_t x) const;
    int32_t SnapVerticalLine_LastLine(int32_t x) const;
    int32_t SnapHorizontalLine_FirstLine(int32_t y) const;
    int32_t SnapHorizontalLine_MiddleLine(int32_t index, int32_t y) const;
    int32_t SnapHorizontalLine_LastLine(int32_t y) const;
    void DragVerticalLine_FirstLine(int32_t& index);
    void DragVerticalLine_MiddleLine(int32_t index);
    void DragVerticalLine_LastLine(int32_t index);
    void DragHorizontalLine_FirstLine(int32_t& index);
    void DragHorizontalLine_MiddleLine(int32_t index);
    void DragHorizontalLine_LastLine(int32_t index);

    // Shared steps of the drags.
    void DragEndPointAroundTable(bool parent, int32_t x, int32_t y, bool snap, bool reroute);
    void SnapEndPoint(bool parent, bool vertical);
    void DragOneEndPoint(bool parent, int32_t dx, int32_t dy);
    // Drag segment index for writing; raises error 9 outside 1 to the count.
    ::udtDraggingLine& DraggingLineAt(int32_t index);
    const ::udtDraggingLine& DraggingLineAt(int32_t index) const;
    // The drag copy of that end; raises error 91 when there is none.
    CForeignKeyEndPoint& DraggingEndPoint(bool parent) const;

public:
    // ---- drawing and printing (CForeignKeyDrawingPaint.cpp) ----
    // Through the installed connector drawer onto the document window's
    // canvas at its zoom and scroll position, in the key's line colour.
    // False for a snapshot, a key or table that is missing, a hidden table
    // or a table being edited.
    bool CanIDraw() const;
    // End points (child, then parent), then the committed chain; a drawing
    // without end points is placed first.
    void DrawForeignKey();
    // The committed chain, solid; an invalid chain is routed afresh first
    // (marking nothing changed) and is not drawn when still invalid.
    void DrawForeignKeyLines();
    // The drag segments, dotted, when CanIDraw.
    void DrawDraggingForeignKeyLines();
    // Onto a page, unzoomed, less the page origin rounded half to even:
    // chain first, then the end points (child, then parent). Only when both
    // tables are shown.
    void PrintForeignKey(const udtPrintSurface& surface);
    void PrintForeignKeyLines(QPainter* target, int32_t& offsetX, int32_t& offsetY);
    // One end point (a committed one or a drag copy) on the document's
    // canvas: the drag steps' feedback.
    void DrawEndPointOnCanvas(const CForeignKeyEndPoint* endPoint) const;
    // ---- routing (CForeignKeyDrawingRouting.cpp) ----
    // Replaces the drag chain by a fresh route between the drag copies.
    void AddDraggingForeignKeyLineSegments();
    // The next segment of a committed route from current towards target;
    // True when it has a length.
    bool BuildForeignKeyLine(udtPoint current, udtPoint target, const CForeignKeyEndPoint* childEndPoint,
                             const CForeignKeyEndPoint* parentEndPoint, ::udtForeignKeyLine& line) const;
    // The same against the drag chain; length 0 means no segment.
    ::udtDraggingLine BuildDraggingForeignKeyLine(udtPoint current, udtPoint target,
                                                  const CForeignKeyEndPoint* childEndPoint,
                                                  const CForeignKeyEndPoint* parentEndPoint) const;
    // One run from start to the target's y (vertical) or x (horizontal).
    // Without the drag flag a run in line with the last committed segment
    // turns into the other builder's run. Length 0 gives the all-zero record.
    ::udtForeignKeyLine BuildVerticalForeignKeyLine(udtPoint start, udtPoint target, bool drag) const;
    ::udtForeignKeyLine BuildHorizontalForeignKeyLine(udtPoint start, udtPoint target, bool drag) const;

    // ---- hit test ----
    // The first committed segment, from the child end, whose band of five
    // units around it holds the point; index is left alone on a miss.
    bool GetForeignKeyLineByCoordinates(int32_t x, int32_t y, int32_t& index) const;

    // ---- placement (CForeignKeyDrawingPlacement.cpp) ----
    // Each gives an anchor x, y and a side for one end; the outputs keep what
    // they held when a failure is logged. Home is the table the end stands
    // on, far the other one; rectangles as TableRectangle gives them.
    void FindOptimalParentEndPointLocation(int32_t& x, int32_t& y, int32_t& side) const;
    void FindOptimalChildEndPointLocation(int32_t& x, int32_t& y, int32_t& side) const;
    void FindOptimalSelfReferencingEndPointLocation(const udtRectangle& table, int32_t& x, int32_t& y,
                                                    int32_t& side) const;
    static void FindOptimalEndPointLocation_NonOverlapping(const udtRectangle& home, const udtRectangle& far,
                                                           int32_t& x, int32_t& y, int32_t& side);
    static void FindOptimalEndPointLocation_NonOverlapping_NORTH_EAST(const udtRectangle& home,
                                                                      const udtRectangle& far, int32_t& x,
                                                                      int32_t& y, int32_t& side);
    static void FindOptimalEndPointLocation_NonOverlapping_NORTH_EAST_Horizontal_Plane(
        const udtRectangle& home, const udtRectangle& far, int32_t& x, int32_t& y, int32_t& side);
    static void FindOptimalEndPointLocation_NonOverlapping_NORTH_EAST_Vertical_Plane(
        const udtRectangle& home, const udtRectangle& far, int32_t& x, int32_t& y, int32_t& side);
    static void FindOptimalEndPointLocation_NonOverlapping_NORTH_WEST(const udtRectangle& home,
                                                                      const udtRectangle& far, int32_t& x,
                                                                      int32_t& y, int32_t& side);
    static void FindOptimalEndPointLocation_NonOverlapping_NORTH_WEST_Horizontal_Plane(
        const udtRectangle& home, const udtRectangle& far, int32_t& x, int32_t& y, int32_t& side);
    static void FindOptimalEndPointLocation_NonOverlapping_NORTH_WEST_Vertical_Plane(
        const udtRectangle& home, const udtRectangle& far, int32_t& x, int32_t& y, int32_t& side);
    static void FindOptimalEndPointLocation_NonOverlapping_SOUTH_WEST(const udtRectangle& home,
                                                                      const udtRectangle& far, int32_t& x,
                                                                      int32_t& y, int32_t& side);
    static void FindOptimalEndPointLocation_NonOverlapping_SOUTH_WEST_Horizontal_Plane(
        const udtRectangle& home, const udtRectangle& far, int32_t& x, int32_t& y, int32_t& side);
    static void FindOptimalEndPointLocation_NonOverlapping_SOUTH_WEST_Vertical_Plane(
        const udtRectangle& home, const udtRectangle& far, int32_t& x, int32_t& y, int32_t& side);
    static void FindOptimalEndPointLocation_NonOverlapping_SOUTH_EAST(const udtRectangle& home,
                                                                      const udtRectangle& far, int32_t& x,
                                                                      int32_t& y, int32_t& side);
    static void FindOptimalEndPointLocation_NonOverlapping_SOUTH_EAST_Horizontal_Plane(
        const udtRectangle& home, const udtRectangle& far, int32_t& x, int32_t& y, int32_t& side);
    static void FindOptimalEndPointLocation_NonOverlapping_SOUTH_EAST_Vertical_Plane(
        const udtRectangle& home, const udtRectangle& far, int32_t& x, int32_t& y, int32_t& side);
    void FindOptimalEndPointLocation_Overlapping(const udtRectangle& home, const udtRectangle& far, int32_t& x,
                                                 int32_t& y, int32_t& side) const;
    static void FindOptimalEndPointLocation_Overlapping_Quadrant(const udtRectangle& home, const udtRectangle& far,
                                                                 int32_t& x, int32_t& y, int32_t& side);
    static void FindOptimalEndPointLocation_Overlapping_NORTH_WEST(const udtRectangle& home,
                                                                   const udtRectangle& far, int32_t& x,
                                                                   int32_t& y, int32_t& side);
    static void FindOptimalEndPointLocation_Overlapping_NORTH_EAST(const udtRectangle& home,
                                                                   const udtRectangle& far, int32_t& x,
                                                                   int32_t& y, int32_t& side);
    static void FindOptimalEndPointLocation_Overlapping_SOUTH_WEST(const udtRectangle& home,
                                                                   const udtRectangle& far, int32_t& x,
                                                                   int32_t& y, int32_t& side);
    static void FindOptimalEndPointLocation_Overlapping_SOUTH_EAST(const udtRectangle& home,
                                                                   const udtRectangle& far, int32_t& x,
                                                                   int32_t& y, int32_t& side);
    // Moves the parent end 16 units along its side when both ends stand on
    // the same side with meeting boxes, then puts both back on their borders.
    void RepairEndPointOverlap();

private:
    // The offset that puts the end point back onto the table's border on its
    // side, held within the side; false when it already stands there, has no
    // side or the box was never measured.
    bool EndPointOffsetOntoTable(const CForeignKeyEndPoint& endPoint, CTable& table, udtPoint& offset) const;
    // Makes the missing end points and places both afresh.
    void PlaceMissingEndPoints();
    QString ForeignKeyNameForLog() const;
    void LogUnknownNode(const QString& procedure, const pugi::xml_node& node) const;
    void SaveEndPoint(pugi::xml_node endPointsNode, const QString& elementName,
                      const CForeignKeyEndPoint* endPoint, const QString& indent);

    CDatabaseSchema* m_dbsParent = nullptr;
    int32_t m_lngForeignKeyID = 0;
    std::unique_ptr<CForeignKeyEndPoint> m_clsParentEndPoint;
    std::unique_ptr<CForeignKeyEndPoint> m_clsChildEndPoint;
    std::vector<::udtForeignKeyLine> m_udtForeignKeyLines = std::vector<::udtForeignKeyLine>(1);
    std::unique_ptr<CForeignKeyEndPoint> m_clsDraggingParentEndPoint;
    std::unique_ptr<CForeignKeyEndPoint> m_clsDraggingChildEndPoint;
    std::vector<::udtDraggingLine> m_udtDraggingLines = std::vector<::udtDraggingLine>(1);
    // Set by the reader when the stored layout cannot be used.
    bool m_blnInvalidLayout = false;
    QString m_strInvalidLayout;
};
