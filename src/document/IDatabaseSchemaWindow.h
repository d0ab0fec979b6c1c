#pragma once
// The document window (frmTarget) as its document uses it: the display's
// conversion from inches into pixels, and the schema explorer beside the
// canvas. Snapshots and the paste buffer have no window.

class ISchemaExplorer;

class IDatabaseSchemaWindow {
public:
    virtual ~IDatabaseSchemaWindow() = default;
    // Inches to pixels of the display at 100 % zoom (96 per inch on a standard display).
    virtual double ScaleInchesToPixelsX(double inches) const = 0;
    virtual double ScaleInchesToPixelsY(double inches) const = 0;
    // The window's schema explorer tree, or null when it has none.
    virtual ISchemaExplorer* SchemaExplorer() = 0;
};
