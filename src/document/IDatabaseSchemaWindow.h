#pragma once
// The document window (frmTarget) as its document uses it: the display's
// conversion from inches into pixels, the schema explorer beside the canvas,
// the canvas the diagram is drawn on with its scroll position and zoom, and
// the window's layout, repaint, enabled state and mouse pointer. Snapshots
// and the paste buffer have no window.

#include "udtRectangle.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>

#include <vector>

class IBoxSurface;
class ISchemaExplorer;
class QPaintDevice;

class IDatabaseSchemaWindow {
public:
    virtual ~IDatabaseSchemaWindow() = default;
    // Inches to pixels of the display at 100 % zoom (96 per inch on a standard display).
    virtual double ScaleInchesToPixelsX(double inches) const = 0;
    virtual double ScaleInchesToPixelsY(double inches) const = 0;
    // The window's schema explorer tree, or null when it has none.
    virtual ISchemaExplorer* SchemaExplorer() = 0;

    // The canvas (picClientArea) the diagram is drawn on, or null while the
    // window has none.
    virtual QPaintDevice* ClientAreaPaintDevice() = 0;
    // The canvas's scroll position in pixels (ScaleLeft, ScaleTop).
    virtual double ClientAreaScaleLeft() const = 0;
    virtual double ClientAreaScaleTop() const = 0;
    // The zoom as a factor: 1.0 at 100 %, down to 0.05.
    virtual float sngZoomPercentage() const = 0;
    // Whether a rectangle of the diagram (unzoomed pixels, right and bottom
    // the last column and row inside) shows on the canvas at the present
    // zoom and scroll position: any part of it, or with completely all of it.
    virtual bool IsRectangleInVisibleClientArea(const udtRectangle& rectangle, bool completely) const = 0;
    // Lays the window out again for the document's page setup and redraws
    // the diagram (nothing while minimised).
    virtual void Form_Resize() = 0;
    // Repaints the window at once.
    virtual void Refresh() = 0;
    // The window takes input.
    virtual bool Enabled() const = 0;
    // The window's own mouse pointer (vbDefault, vbHourglass).
    virtual int MousePointer() const = 0;
    virtual void SetMousePointer(int pointer) = 0;

    // ---- the render pad ----
    // The window's hidden surface a table box is rendered on before it is
    // copied into the box's display buffer (picScratchPad); the box
    // renderer sizes it for one render and leaves it 1 x 1. Null when the
    // window has none: nothing renders.
    virtual IBoxSurface* picScratchPad() = 0;
    // The font and text colour of the render pad, which printed headers
    // and footers take: the application's font and black unless the
    // window has its own.
    virtual QFont ScratchPadFont() const { return QGuiApplication::font(); }
    virtual QColor ScratchPadForeColor() const { return QColor(Qt::black); }

    // ---- view services of the diagram operations (redraw, go-to) ----
    // Rectangles are in unzoomed diagram pixels, right and bottom the last
    // column and row inside, as boxes give them.
    // Scrolls the canvas, each direction on its own, just far enough for the
    // rectangle to show: a leading edge out of view comes 14 pixels inside
    // the view, a trailing edge alone out of view (on a rectangle that fits)
    // comes onto the view's far edge. Nothing for an empty rectangle or
    // while a mouse gesture is under way.
    virtual void ScrollToRectangle(const udtRectangle& rectangle) = 0;
    // Drops the canvas's background picture, leaving it blank; with
    // gridLines the page frames and page numbers are drawn again. The
    // canvas is not repainted: the caller draws and then repaints.
    virtual void ClearClientArea(bool gridLines) = 0;
    // Makes the canvas's drawing its background picture and draws a solid
    // yellow frame 2 pixels wide along the rectangle; the frame stays until
    // the next clear or full redraw.
    virtual void HighlightRectangle(const udtRectangle& rectangle) = 0;
    // The window's full redraw: clears the canvas, draws the page grid,
    // has the document draw itself (force, status), and keeps the result as
    // the background picture the drag feedback is cleared back to.
    virtual void DrawDatabaseSchema(bool force, bool status) = 0;
    // The boxes a smart redraw has painted, in the order painted: the
    // window repaints just those parts of its canvas and nothing else.
    virtual void RepaintRectangles(const std::vector<udtRectangle>& rectangles) = 0;
};
