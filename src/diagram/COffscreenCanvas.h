#pragma once
// A document window without a screen: the diagram is drawn into an image of
// the visible canvas's size at a settable zoom and scroll origin, with a
// render pad for table boxes and a settable resolution (96 dots per inch
// unless set). It has no schema explorer. Tests and benchmarks bind
// documents to it; it answers the visibility test as the document window
// does.

#include "CBoxSurface.h"
#include "IDatabaseSchemaWindow.h"

#include <QImage>

#include <cstdint>

class COffscreenCanvas : public IDatabaseSchemaWindow {
public:
    // A white canvas of the visible size in pixels.
    COffscreenCanvas(int32_t width, int32_t height);

    QImage& Image() { return m_image; }
    // Fills the canvas with the colour (0x00BBGGRR).
    void ClearCanvas(int32_t color);
    void SetZoom(float zoom) { m_zoom = zoom; }
    void SetScrollOrigin(double left, double top);
    void SetDotsPerInch(double x, double y);

    double ScaleInchesToPixelsX(double inches) const override { return inches * m_dotsPerInchX; }
    double ScaleInchesToPixelsY(double inches) const override { return inches * m_dotsPerInchY; }
    ISchemaExplorer* SchemaExplorer() override { return nullptr; }
    QPaintDevice* ClientAreaPaintDevice() override { return &m_image; }
    double ClientAreaScaleLeft() const override { return m_scaleLeft; }
    double ClientAreaScaleTop() const override { return m_scaleTop; }
    float sngZoomPercentage() const override { return m_zoom; }
    bool IsRectangleInVisibleClientArea(const udtRectangle& rectangle, bool completely) const override;
    void Form_Resize() override {}
    void Refresh() override {}
    bool Enabled() const override { return true; }
    int MousePointer() const override { return m_mousePointer; }
    void SetMousePointer(int pointer) override { m_mousePointer = pointer; }
    IBoxSurface* picScratchPad() override { return &m_scratchPad; }

private:
    QImage m_image;
    CBoxSurface m_scratchPad;
    float m_zoom = 1.0F;
    double m_scaleLeft = 0;
    double m_scaleTop = 0;
    double m_dotsPerInchX = 96;
    double m_dotsPerInchY = 96;
    int m_mousePointer = 0;
};
