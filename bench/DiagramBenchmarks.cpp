// Diagram benchmarks: a document at its limits (300 tables of 150 columns,
// a foreign key from every table to the one before it, 300 hand-written
// views and 600 comments) bound to a 1920 x 1080 offscreen canvas at 100 %,
// every box rendered beforehand. Measured: drawing every box and connector
// that meets the canvas from the buffers (target: one frame, 16 ms), the
// canvas's full redraw (clear, draw, background kept; 16 ms), drawing one
// selected 150-column table in its selected look (target: 2 ms), and a
// selection change of one more table under overlapping boxes with its
// smart redraw (target: 2 ms).

#include "CBoxRenderer.h"
#include "CConnectorDrawer.h"
#include "CDatabaseSchema.h"
#include "COffscreenCanvas.h"
#include "CTable.h"
#include "DiagramCapacityDocument.h"
#include "modApplicationSettings.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct DiagramFixture {
    COffscreenCanvas canvas{1920, 1080};
    CBoxRenderer renderer;
    CConnectorDrawer drawer;
    std::unique_ptr<CDatabaseSchema> document;
    CTable* selected = nullptr;
    CTable* underneath = nullptr;   // in view, under the taller tables of the next rows

    DiagramFixture()
    {
        InstallBoxRenderer(&renderer);
        InstallConnectorDrawer(&drawer);
        setBlnGlobalUseCustomNames(false);
        document = std::make_unique<CDatabaseSchema>();
        const std::vector<CTable*> tables =
            FillDiagramCapacityDocument(*document, [this] { canvas.SetDocument(document.get()); });
        selected = tables.front();
        underneath = tables[1];
    }
    ~DiagramFixture()
    {
        document.reset();
        drawer.Clear();
        InstallConnectorDrawer(nullptr);
        InstallBoxRenderer(nullptr);
    }
};

DiagramFixture& Fixture()
{
    static DiagramFixture fixture;
    return fixture;
}

void DrawVisibleDiagram(benchmark::State& state)
{
    DiagramFixture& fixture = Fixture();
    for (auto _ : state) {
        fixture.document->DrawForeignKeys(false);
        fixture.document->DrawComments(false);
        fixture.document->DrawViews(false);
        fixture.document->DrawTables(false);
    }
}

void DrawSelectedTable(benchmark::State& state)
{
    DiagramFixture& fixture = Fixture();
    fixture.selected->setBlnSelected(true);
    for (auto _ : state)
        fixture.selected->DrawTable(false);
    fixture.selected->setBlnSelected(false);
}

void FullRedraw(benchmark::State& state)
{
    DiagramFixture& fixture = Fixture();
    for (auto _ : state)
        fixture.canvas.DrawDatabaseSchema(false, false);
}

// Each iteration is one change: the table is selected, then deselected,
// while another table stays selected.
void SelectionChange(benchmark::State& state)
{
    DiagramFixture& fixture = Fixture();
    CDatabaseSchema& document = *fixture.document;
    document.SetSelectedTable(fixture.selected->lngTableID(), true, true, false, false);
    const int32_t tableID = fixture.underneath->lngTableID();
    bool select = true;
    for (auto _ : state) {
        document.SetSelectedTable(tableID, select, false, false, true);
        select = !select;
    }
    document.DeselectAllObjects(true, false, false);
}

} // namespace

BENCHMARK(FullRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SelectionChange)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawVisibleDiagram)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawSelectedTable)->Unit(benchmark::kMillisecond)->UseRealTime();
