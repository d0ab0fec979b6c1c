// While a gesture runs the cursor is confined to where the gesture makes
// sense (a software clip: the canvas holds every position it reports inside
// it), and the view scrolls one step per handled move when the pointer is
// at the canvas's edge. Each clip asks the document for a rectangle in
// diagram units, zooms it, moves it into client pixels and hands it to the
// cursor clip.

#include "frmDatabaseSchema.h"

#include "CClientAreaCanvas.h"
#include "CDatabaseSchema.h"
#include "CForeignKeyDrawing.h"
#include "modGraphicsValues.h"
#include "modUtilities.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QScrollBar>

#include <algorithm>

namespace frmDatabaseSchemaClip_ {

bool IsEmptyRectangle(const udtRectangle& rectangle)
{
    return rectangle.right - rectangle.left <= 0 || rectangle.bottom - rectangle.top <= 0;
}

// Each edge times the zoom, rounded.
udtRectangle ZoomRectangle(const udtRectangle& rectangle, double zoom)
{
    udtRectangle zoomed;
    zoomed.top = RoundHalfEven(zoom * rectangle.top);
    zoomed.left = RoundHalfEven(zoom * rectangle.left);
    zoomed.bottom = RoundHalfEven(zoom * rectangle.bottom);
    zoomed.right = RoundHalfEven(zoom * rectangle.right);
    return zoomed;
}

}   // namespace frmDatabaseSchemaClip_

using namespace frmDatabaseSchemaClip_;

udtRectangle frmDatabaseSchema::CanvasToClientRectangle(const udtRectangle& rectangle) const
{
    const int32_t dx = RoundHalfEven(-ClientAreaScaleLeft());
    const int32_t dy = RoundHalfEven(-ClientAreaScaleTop());
    return udtRectangle{rectangle.left + dx, rectangle.top + dy, rectangle.right + dx, rectangle.bottom + dy};
}

void frmDatabaseSchema::ApplyClientAreaClip(const udtRectangle& canvasRectangle)
{
    udtRectangle clip = CanvasToClientRectangle(canvasRectangle);
    KeepRectangleInClientArea(clip, clip);
    ClipMouseCursor(picClientArea()->viewport(), clip);
}

void frmDatabaseSchema::KeepRectangleInClientArea(const udtRectangle& source, udtRectangle& destination)
{
    const udtRectangle original = source;   // the destination may be the source
    destination = udtRectangle();
    try {
        udtRectangle copy = original;
        NormalizeRectangle(copy);
        const int32_t width = ClientAreaWidth();
        const int32_t height = ClientAreaHeight();
        RangeCheck(copy.top, 0, height, true, true, false);
        RangeCheck(copy.left, 0, width, true, true, false);
        RangeCheck(copy.bottom, 0, height, true, true, false);
        RangeCheck(copy.right, 0, width, true, true, false);
        destination = copy;
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::KeepRectangleInClientArea"));
    }
}

void frmDatabaseSchema::ClipFrameSelect()
{
    try {
        if (lngMouseState != MouseStateFrameSelect)
            return;
        CDatabaseSchema* document = dbsDatabaseSchema();
        if (!document)
            RaiseObjectNotSet();
        const double zoom = sngZoomPercentage();
        // Already in client pixels: the band's corner reaches every visible
        // part of the diagram and nothing beyond its right or bottom edge.
        udtRectangle clip{0, 0, RoundHalfEven(zoom * document->lngWidth() - ClientAreaScaleLeft()),
                          RoundHalfEven(zoom * document->lngHeight() - ClientAreaScaleTop())};
        KeepRectangleInClientArea(clip, clip);
        ClipMouseCursor(picClientArea()->viewport(), clip);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::ClipFrameSelect"));
    }
}

void frmDatabaseSchema::ClipSelectedObjects()
{
    try {
        if (lngMouseState != MouseStateDraggingBoxes)
            return;
        const udtRectangle selection = udtObjectDragRectangle;
        if (IsEmptyRectangle(selection))
            return;
        CDatabaseSchema* document = dbsDatabaseSchema();
        if (!document)
            RaiseObjectNotSet();
        const udtRectangle schema = document->GetSchemaRectangle(true);
        if (IsEmptyRectangle(schema))
            return;
        const double zoom = sngZoomPercentage();
        // The press point's distances from the selection's edges.
        const int32_t gripLeft = RoundHalfEven(lngMouseXOffset / zoom - selection.left);
        const int32_t gripTop = RoundHalfEven(lngMouseYOffset / zoom - selection.top);
        const int32_t gripRight = (selection.right - selection.left) - gripLeft;
        const int32_t gripBottom = (selection.bottom - selection.top) - gripTop;
        // A clip leaves out its right and bottom edges: the added 1 lets the
        // selection's edges reach the inset border exactly.
        const udtRectangle area{schema.left + gripLeft, schema.top + gripTop, schema.right - gripRight + 1,
                                schema.bottom - gripBottom + 1};
        ApplyClientAreaClip(ZoomRectangle(area, zoom));
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::ClipSelectedObjects"));
        UnClipMouseCursor();
    }
}

void frmDatabaseSchema::ClipSelectedEndPoint()
{
    try {
        if (lngMouseState != MouseStateDraggingEndPoint)
            return;
        CDatabaseSchema* document = dbsDatabaseSchema();
        if (!document)
            RaiseObjectNotSet();
        const udtRectangle table = document->GetSelectedEndPointTableRectangle();
        if (IsEmptyRectangle(table))
            return;
        const double zoom = sngZoomPercentage();
        // The zoomed table grown by a pixel, so that the end point slides
        // along its border; not held to the canvas.
        udtRectangle clip{RoundHalfEven(zoom * table.left - 1), RoundHalfEven(zoom * table.top - 1),
                          RoundHalfEven(zoom * table.right + 1), RoundHalfEven(zoom * table.bottom + 1)};
        NormalizeRectangle(clip);
        clip = CanvasToClientRectangle(clip);
        ClipMouseCursor(picClientArea()->viewport(), clip);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::ClipSelectedEndPoint"));
    }
}

void frmDatabaseSchema::ClipSelectedLine(int32_t x, int32_t y)
{
    try {
        if (lngMouseState != MouseStateDraggingSegment)
            return;
        CDatabaseSchema* document = dbsDatabaseSchema();
        if (!document)
            RaiseObjectNotSet();
        const udtForeignKeyLine line = document->GetSelectedForeignKeyLine();
        if (line.lngLength == 0)
            return;
        const udtRectangle schema = document->GetSchemaRectangle(true);
        const double zoom = sngZoomPercentage();
        udtRectangle band;
        if (line.enuLineType == enuLineVertical) {
            // A vertical segment moves only sideways: a one-pixel row through the press.
            band.top = RoundHalfEven(zoom * y);
            band.bottom = band.top + 1;
            band.left = RoundHalfEven(zoom * schema.left);
            band.right = RoundHalfEven(zoom * schema.right);
        } else {
            band.left = RoundHalfEven(zoom * x);
            band.right = band.left + 1;
            band.top = RoundHalfEven(zoom * schema.top);
            band.bottom = RoundHalfEven(zoom * schema.bottom);
        }
        udtRectangle clip = CanvasToClientRectangle(band);
        KeepRectangleInClientArea(clip, clip);
        // A band outside the visible canvas leaves the clip as it was.
        if (!IsEmptyRectangle(clip))
            ClipMouseCursor(picClientArea()->viewport(), clip);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::ClipSelectedLine"));
    }
}

void frmDatabaseSchema::ClipEntireSelectedForeignKey(int32_t x, int32_t y)
{
    try {
        if (lngMouseState != MouseStateDraggingEndPoint && lngMouseState != MouseStateDraggingSegment)
            return;
        CDatabaseSchema* document = dbsDatabaseSchema();
        if (!document)
            RaiseObjectNotSet();
        int32_t pointer = MousePointer();
        const udtRectangle area = document->GetClipEntireSelectedForeignKeyRectangle(x, y, intMouseDownShift, pointer);
        if (IsEmptyRectangle(area))
            return;
        ApplyClientAreaClip(ZoomRectangle(area, sngZoomPercentage()));
        SetMousePointer(pointer);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::ClipEntireSelectedForeignKey"));
    }
}

// ---- Automatic scrolling ----------------------------------------------------

void frmDatabaseSchema::PerformMouseScroll(int32_t x, int32_t y)
{
    try {
        // The step grows as the view zooms out: 100 canvas pixels at 100 %, 2000 at 5 %.
        if (VerticalBarShown())
            PerformVerticleMouseScroll(y, RoundHalfEven(100.0 / sngZoomPercentage()));
        if (HorizontalBarShown())
            PerformHorizontalMouseScroll(x, RoundHalfEven(100.0 / sngZoomPercentage()));
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::PerformMouseScroll"));
    }
}

// The top two rows scroll back, the last row forward; the setter limits and
// clamps the new value.
void frmDatabaseSchema::PerformVerticleMouseScroll(int32_t y, int32_t step)
{
    try {
        const QScrollBar* bar = vsbClientArea();
        if (!bar)
            RaiseObjectNotSet();
        const int32_t value = bar->value();
        const double top = ClientAreaScaleTop();
        const int32_t topEdge = RoundHalfEven(top + 1);
        const int32_t bottomEdge = RoundHalfEven(top + ClientAreaHeight() - 1);
        if (y <= topEdge && value > bar->minimum()) {
            if (y < bottomEdge)
                SetVerticalScrollValue(value - step);
        } else if (y >= bottomEdge && value < bar->maximum() && y > topEdge) {
            SetVerticalScrollValue(value + step);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::PerformVerticleMouseScroll"));
    }
}

// As the vertical one.
void frmDatabaseSchema::PerformHorizontalMouseScroll(int32_t x, int32_t step)
{
    try {
        const QScrollBar* bar = hsbClientArea();
        if (!bar)
            RaiseObjectNotSet();
        const int32_t value = bar->value();
        const double left = ClientAreaScaleLeft();
        const int32_t leftEdge = RoundHalfEven(left + 1);
        const int32_t rightEdge = RoundHalfEven(left + ClientAreaWidth() - 1);
        if (x <= leftEdge && value > bar->minimum()) {
            if (x < rightEdge)
                SetHorizontalScrollValue(value - step);
        } else if (x >= rightEdge && value < bar->maximum() && x > leftEdge) {
            SetHorizontalScrollValue(value + step);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::PerformHorizontalMouseScroll"));
    }
}
