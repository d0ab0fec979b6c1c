#pragma once
// A document window without a screen: the diagram is drawn into an image of
// the visible canvas's size at a settable zoom and scroll origin, with a
// render pad for table boxes and a settable resolution (96 dots per inch
// unless set). It has no schema explorer. Tests and benchmarks bind
// documents to it; it answers the visibility test and the view services as
// the document window does, without page frames or page numbers: the full
// redraw keeps its result as the background picture, the highlight draws
// its frame and returns at once, scrolling keeps the origin within the
// bound document's page grid, and every smart-redraw report is recorded.

#include "CBoxSurface.h"
#include "IDatabaseSchemaWindow.h"

#include <QImage>

#include <vector>

#include <cstdint>

class CDatabaseSchema;

class COffscreenCanvas : public IDatabaseSchemaWindow {
public:
    // A white canvas of the visible size in pixels.
    COffscreenCanvas(int32_t width, int32_t height);

    QImage& Image() { return m_image; }
    // Fills the canvas with the colour (0x00BBGGRR), which becomes the
    // colour a cleared canvas shows.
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

    // ---- view services ----
    // The document the full redraw draws; it is bound to this canvas
    // (setFrmTarget). Null unbinds nothing and draws nothing.
    void SetDocument(CDatabaseSchema* document);
    void ScrollToRectangle(const udtRectangle& rectangle) override;
    void ClearClientArea(bool gridLines) override;
    void HighlightRectangle(const udtRectangle& rectangle) override;
    void DrawDatabaseSchema(bool force, bool status) override;
    void RepaintRectangles(const std::vector<udtRectangle>& rectangles) override;
    // Puts the background picture back (the canvas colour when there is
    // none): drag feedback drawn since goes.
    void ClearToBackground();
    const QImage& BackgroundPicture() const { return m_background; }
    // Each smart-redraw report, first to last.
    const std::vector<std::vector<udtRectangle>>& RepaintReports() const { return m_repaintReports; }
    void ClearRepaintReports() { m_repaintReports.clear(); }

private:
    void ScrollAxisToRectangle(bool vertical, const udtRectangle& rectangle);

    CDatabaseSchema* m_document = nullptr;
    QImage m_background;
    std::vector<std::vector<udtRectangle>> m_repaintReports;
    QImage m_image;
    CBoxSurface m_scratchPad;
    float m_zoom = 1.0F;
    double m_scaleLeft = 0;
    double m_scaleTop = 0;
    double m_dotsPerInchX = 96;
    double m_dotsPerInchY = 96;
    int m_mousePointer = 0;
    int32_t m_backColor = 0x00FFFFFF;
};
