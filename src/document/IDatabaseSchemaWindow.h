#pragma once
// The document window (frmTarget) as its document uses it: the display's
// conversion from inches into pixels, the schema explorer beside the canvas,
// the canvas the diagram is drawn on with its scroll position and zoom, and
// the window's layout, repaint, enabled state and mouse pointer. Snapshots
// and the paste buffer have no window.

#include "udtRectangle.h"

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
};
