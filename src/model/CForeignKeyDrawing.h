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
    // Places both end points on the borders of the key's tables, each on the
    // side facing the other table, and routes the chain between them.
    bool InitializeForeignKeyDisplayProperties();
    // The same from the tables' rectangles (see TableRectangle).
    bool PlaceEndPoints(const udtRectangle& childTable, const udtRectangle& parentTable, bool selfReferencing);
    // Replaces the committed chain by a fresh orthogonal route from the child
    // end point's connection point to the parent end point's.
    bool AddForeignKeyLineSegments();
    // True when the committed chain joins the two connection points.
    bool ValidForeignKeyLines() const;
    // The union of both end points' boxes and of every committed segment
    // (each one unit wide past its far end); right and bottom exclusive.
    udtRectangle udtBoundingRectangle() const;

    // ---- end-point repair (CForeignKeyDrawingRepair.cpp) ----
    // An end point no longer on its table's border on its side is put back
    // onto it, within that side's extent, and the segments are routed
    // again; the key is then marked changed. Parent first, then child.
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

private:
    // Moves the end point onto the table's border when it left it; true
    // when it moved.
    bool RepairEndPointOnTable(CForeignKeyEndPoint& endPoint, CTable& table);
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
