#pragma once
// The document window the core tests put behind a document: 96 pixels per
// inch (a test may set other resolutions for each direction) and a schema
// explorer that records every call.

#include "IDatabaseSchemaWindow.h"
#include "ISchemaExplorer.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace coretest {

struct ExplorerCall {
    QString what;   // "add", "update", "remove", "load", "loadnode" (name: the folder)
    int32_t kind = 0;
    int32_t id = 0;
    QString name;
};

class StandInWindow : public IDatabaseSchemaWindow, public ISchemaExplorer {
public:
    double ScaleInchesToPixelsX(double inches) const override { return inches * pixelsPerInchX; }
    double ScaleInchesToPixelsY(double inches) const override { return inches * pixelsPerInchY; }
    ISchemaExplorer* SchemaExplorer() override { return this; }
    bool AddSchemaExplorerObjectName(int32_t kind, int32_t id, const QString& name, bool) override
    {
        calls.push_back({QStringLiteral("add"), kind, id, name});
        return true;
    }
    bool UpdateSchemaExplorerObjectName(int32_t kind, int32_t id, const QString& name, bool) override
    {
        calls.push_back({QStringLiteral("update"), kind, id, name});
        return true;
    }
    bool RemoveSchemaExplorerObject(int32_t kind, int32_t id) override
    {
        calls.push_back({QStringLiteral("remove"), kind, id, QString()});
        return true;
    }
    void LoadSchemaExplorer(bool) override { calls.push_back({QStringLiteral("load"), 0, 0, QString()}); }
    void LoadSchemaExplorerNode(const QString& folderKey, bool) override
    {
        calls.push_back({QStringLiteral("loadnode"), 0, 0, folderKey});
    }

    // The canvas: scroll position, zoom, enabled state and pointer as a test
    // sets them; repaints and layouts are counted; no paint device unless a
    // test gives one.
    QPaintDevice* ClientAreaPaintDevice() override { return paintDevice; }
    double ClientAreaScaleLeft() const override { return scaleLeft; }
    double ClientAreaScaleTop() const override { return scaleTop; }
    float sngZoomPercentage() const override { return zoom; }
    // Everything shows unless a test gives the visible part of the diagram
    // (visibleArea, right and bottom inside); every question is recorded.
    bool IsRectangleInVisibleClientArea(const udtRectangle& rectangle, bool completely) const override
    {
        visibilityQuestions.push_back({rectangle, completely});
        if (allVisible)
            return true;
        if (completely)
            return rectangle.left >= visibleArea.left && rectangle.right <= visibleArea.right
                   && rectangle.top >= visibleArea.top && rectangle.bottom <= visibleArea.bottom;
        return rectangle.left <= visibleArea.right && rectangle.right >= visibleArea.left
               && rectangle.top <= visibleArea.bottom && rectangle.bottom >= visibleArea.top;
    }
    void Form_Resize() override { ++resizes; }
    void Refresh() override { ++refreshes; }
    bool Enabled() const override { return enabled; }
    int MousePointer() const override { return mousePointer; }
    void SetMousePointer(int pointer) override
    {
        mousePointer = pointer;
        ++mousePointerWrites;
    }

    // No render pad: nothing renders on this window.
    IBoxSurface* picScratchPad() override { return nullptr; }

    // The view services: every call is recorded in order as text
    // ("scroll l,t,r,b", "clear 1", "highlight l,t,r,b", "draw force,status",
    // "repaint n"); the rectangles of each smart-redraw report are kept.
    void ScrollToRectangle(const udtRectangle& rectangle) override
    {
        viewCalls.push_back(QStringLiteral("scroll ") + RectangleText(rectangle));
    }
    void ClearClientArea(bool gridLines) override
    {
        viewCalls.push_back(QStringLiteral("clear %1").arg(int(gridLines)));
    }
    void HighlightRectangle(const udtRectangle& rectangle) override
    {
        viewCalls.push_back(QStringLiteral("highlight ") + RectangleText(rectangle));
    }
    void DrawDatabaseSchema(bool force, bool status) override
    {
        viewCalls.push_back(QStringLiteral("draw %1,%2").arg(int(force)).arg(int(status)));
    }
    void RepaintRectangles(const std::vector<udtRectangle>& rectangles) override
    {
        viewCalls.push_back(QStringLiteral("repaint %1").arg(rectangles.size()));
        repaintReports.push_back(rectangles);
    }
    static QString RectangleText(const udtRectangle& rectangle)
    {
        return QStringLiteral("%1,%2,%3,%4").arg(rectangle.left).arg(rectangle.top).arg(rectangle.right).arg(
            rectangle.bottom);
    }

    std::vector<ExplorerCall> calls;
    std::vector<QString> viewCalls;
    std::vector<std::vector<udtRectangle>> repaintReports;
    struct VisibilityQuestion {
        udtRectangle rectangle;
        bool completely = false;
    };
    mutable std::vector<VisibilityQuestion> visibilityQuestions;
    bool allVisible = true;
    udtRectangle visibleArea;
    double pixelsPerInchX = 96.0;
    double pixelsPerInchY = 96.0;
    QPaintDevice* paintDevice = nullptr;
    double scaleLeft = 0.0;
    double scaleTop = 0.0;
    float zoom = 1.0f;
    bool enabled = true;
    int resizes = 0;
    int refreshes = 0;
    int mousePointer = 0;
    int mousePointerWrites = 0;
};

} // namespace coretest
