// Putting a connector on a surface: whether it may be drawn, the end points
// and the committed chain on the document window's canvas, the dotted drag
// feedback, and printing onto a page. What is painted goes through the
// installed connector drawer; the routing of an invalid chain happens here,
// so the geometry is the same with or without a drawer.

#include "CForeignKeyDrawing.h"

#include "CCanvasPainter.h"
#include "CDatabaseSchema.h"
#include "CForeignKey.h"
#include "CTable.h"
#include "IConnectorDrawer.h"
#include "modForeignKeyDrawingUtilities.h"
#include "modWriteLogUtilities.h"

#include <cmath>
#include <limits>

namespace {

// A page origin in whole diagram units (halves to even).
int32_t PageOffset(float value)
{
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4. The range test comes before the
    // cast because converting a NaN, an infinity or a value outside int32_t to an integer is
    // undefined in C++.
    const double rounded = std::nearbyint(double(value));
    if (!std::isfinite(rounded) || rounded > double(std::numeric_limits<int32_t>::max())
        || rounded < double(std::numeric_limits<int32_t>::min()))
        RaiseError(6, QStringLiteral("Overflow"));
    return int32_t(rounded);
}

// The document must not be null here; the callers have tested it before, directly or by way of
// CanIDraw or clsParentForeignKey.
int32_t LineColor(const CDatabaseSchema* document)
{
    return document->udtSchemaForeignKeyAppearance().lngBackColor;
}

} // namespace

// Hidden tables, tables being edited and a copy document are ordinary reasons to answer false and
// leave no report. A missing document or foreign key is raised instead, and the catch below turns
// it into a report and the same false.
bool CForeignKeyDrawing::CanIDraw() const
{
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        if (m_dbsParent->blnCopy())
            return false;
        const CForeignKey* key = clsParentForeignKey();
        if (!key)
            RaiseObjectNotSet();
        const CTable* parent = key->tblParent();
        if (!parent)
            return false;
        const CTable* child = key->tblChild();
        if (!child)
            return false;
        if (!parent->blnDisplay() || !child->blnDisplay())
            return false;
        return !parent->blnBeingEdited() && !child->blnBeingEdited();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::CanIDraw"));
        return false;
    }
}

void CForeignKeyDrawing::DrawForeignKey()
{
    try {
        // A drawing without end points is placed first; placing succeeds only
        // with both end points present, so one more pass is all it takes.
        for (int pass = 0; pass < 2; ++pass) {
            if (!CanIDraw())
                return;
            if (m_clsChildEndPoint && m_clsParentEndPoint)
                break;
            // The short circuit keeps placing to one attempt: on pass 1 missing end points end the
            // method without a second call. A successful placing on pass 0 goes back through
            // CanIDraw before anything is painted.
            if (pass == 1 || !InitializeForeignKeyDisplayProperties())
                return;
        }
        if (!m_clsChildEndPoint || !m_clsParentEndPoint)
            return;
        // This painter is still alive while DrawForeignKeyLines opens its own on the same
        // document, so CCanvasPainter has to bear nesting.
        const CCanvasPainter canvas(m_dbsParent);
        const int32_t offsetX = m_dbsParent->lngClientAreaScaleLeft();
        const int32_t offsetY = m_dbsParent->lngClientAreaScaleTop();
        const float zoom = m_dbsParent->sngClientAreaZoomPercentage();
        const int32_t color = LineColor(m_dbsParent);
        m_clsChildEndPoint->DrawEndPoint(canvas.hDC(), offsetX, offsetY, zoom, color);
        m_clsParentEndPoint->DrawEndPoint(canvas.hDC(), offsetX, offsetY, zoom, color);
        DrawForeignKeyLines();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::DrawForeignKey"));
    }
}

// Does not ask CanIDraw, so the caller must have settled that the connector may be shown. The
// leading :: on the drawing call picks the free function; without it the name would find this
// member.
void CForeignKeyDrawing::DrawForeignKeyLines()
{
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        // The chain is tested again after routing because routing may still leave it invalid; then
        // nothing is painted.
        if (!ValidForeignKeyLines()) {
            AddForeignKeyLineSegments();
            if (!ValidForeignKeyLines())
                return;
        }
        const CCanvasPainter canvas(m_dbsParent);
        ::DrawForeignKeyLines(canvas.hDC(), m_dbsParent->sngClientAreaZoomPercentage(),
                              m_dbsParent->lngClientAreaScaleLeft(), m_dbsParent->lngClientAreaScaleTop(),
                              ConnectorPenSolid, LineColor(m_dbsParent), m_udtForeignKeyLines);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::DrawForeignKeyLines"));
    }
}

// Paints m_udtDraggingLines as they stand, with no validity test and no routing, so the drag code
// must have filled them first.
void CForeignKeyDrawing::DrawDraggingForeignKeyLines()
{
    try {
        if (!CanIDraw())
            return;
        const CCanvasPainter canvas(m_dbsParent);
        ::DrawForeignKeyLines(canvas.hDC(), m_dbsParent->sngClientAreaZoomPercentage(),
                              m_dbsParent->lngClientAreaScaleLeft(), m_dbsParent->lngClientAreaScaleTop(),
                              ConnectorPenDotted, LineColor(m_dbsParent), m_udtDraggingLines);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::DrawDraggingForeignKeyLines"));
    }
}

// Does not call CanIDraw: a table being edited, or a document that is a copy, does not stop the
// printing. Both tables must still be on display.
void CForeignKeyDrawing::PrintForeignKey(const udtPrintSurface& surface)
{
    try {
        for (int pass = 0; pass < 2; ++pass) {
            if (m_clsChildEndPoint && m_clsParentEndPoint)
                break;
            if (pass == 1 || !InitializeForeignKeyDisplayProperties())
                return;
        }
        if (!m_clsChildEndPoint || !m_clsParentEndPoint)
            return;
        const CForeignKey* key = clsParentForeignKey();
        if (!key)
            RaiseObjectNotSet();
        const CTable* parent = key->tblParent();
        const CTable* child = key->tblChild();
        if (!parent || !parent->blnDisplay() || !child || !child->blnDisplay())
            return;
        int32_t offsetX = PageOffset(surface.Left);
        int32_t offsetY = PageOffset(surface.Top);
        // The lines go down before the end points, the reverse of the screen order, so the end
        // points are painted over them. The offsets travel by reference and are used again below,
        // so changing them inside this call would shift the end points against the lines.
        PrintForeignKeyLines(surface.hDC, offsetX, offsetY);
        const int32_t color = LineColor(m_dbsParent);
        m_clsChildEndPoint->DrawEndPoint(surface.hDC, offsetX, offsetY, 1.0f, color);
        m_clsParentEndPoint->DrawEndPoint(surface.hDC, offsetX, offsetY, 1.0f, color);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::PrintForeignKey"));
    }
}

void CForeignKeyDrawing::PrintForeignKeyLines(QPainter* target, int32_t& offsetX, int32_t& offsetY)
{
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        if (!ValidForeignKeyLines()) {
            AddForeignKeyLineSegments();
            if (!ValidForeignKeyLines())
                return;
        }
        const int32_t count = lngForeignKeyLineCount();
        if (count <= 0)
            return;
        // Slot 0 stays unused to match the 1-based line numbers. A chain of 3 lines has 4 corners
        // in slots 1 to 4, hence a vector of 5.
        std::vector<udtPoint> points(size_t(count) + 2);
        const ::udtForeignKeyLine& first = m_udtForeignKeyLines[1];
        points[1] = {CheckedLong(int64_t(first.lngLeft) - offsetX), CheckedLong(int64_t(first.lngTop) - offsetY)};
        // Each further corner is the end of line i; the starts of later lines are not read, so the
        // chain must be connected. With offsetX 100 an end at x 120 prints at 20.
        for (int32_t i = 1; i <= count; ++i) {
            const udtPoint end = GetForeignKeyLineEndingPoint(m_udtForeignKeyLines[size_t(i)]);
            points[size_t(i) + 1] = {CheckedLong(int64_t(end.x) - offsetX), CheckedLong(int64_t(end.y) - offsetY)};
        }
        ConnectorDrawer().DrawPolyline(target, ConnectorPenSolid, 1, LineColor(m_dbsParent), points);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::PrintForeignKeyLines"));
    }
}

void CForeignKeyDrawing::DrawEndPointOnCanvas(const CForeignKeyEndPoint* endPoint) const
{
    try {
        if (!endPoint)
            return;
        if (!m_dbsParent)
            RaiseObjectNotSet();
        const CCanvasPainter canvas(m_dbsParent);
        endPoint->DrawEndPoint(canvas.hDC(), m_dbsParent->lngClientAreaScaleLeft(),
                               m_dbsParent->lngClientAreaScaleTop(), m_dbsParent->sngClientAreaZoomPercentage(),
                               LineColor(m_dbsParent));
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::DrawEndPointOnCanvas"));
    }
}
