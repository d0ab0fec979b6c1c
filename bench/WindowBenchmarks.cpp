// Document window benchmarks over the capacity diagram (see
// DiagramCapacityDocument.h) in a 1920 x 1080 window on the offscreen
// platform at 100 %. Measured: one recorded step (the command frame's copy
// of the document and its push), one Undo (the step taken back, the
// document restored and redrawn), and the window's full redraw (grid,
// document, and the blit of the finished canvas to the screen). Target for
// the redraw: one frame, 16 ms. The schema explorer beside it: a rebuild
// of the whole tree with every folder open, and one table's node removed and
// added again (the notifications the document sends).

#include "CBoxRenderer.h"
#include "CClientAreaCanvas.h"
#include "CConnectorDrawer.h"
#include "CDatabaseSchema.h"
#include "CTable.h"
#include "DiagramCapacityDocument.h"
#include "ISchemaExplorer.h"
#include "frmDatabaseSchema.h"
#include "modApplicationSettings.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct WindowBenchFixture {
    CBoxRenderer renderer;
    CConnectorDrawer drawer;
    std::unique_ptr<frmDatabaseSchema> window;

    WindowBenchFixture()
    {
        InstallBoxRenderer(&renderer);
        InstallConnectorDrawer(&drawer);
        setBlnGlobalUseCustomNames(false);
        window = std::make_unique<frmDatabaseSchema>();
        window->resize(1920, 1080);
        window->Form_Load();
        window->show();
        QApplication::processEvents();
        CDatabaseSchema& document = *window->dbsDatabaseSchema();
        document.setLngSchemaUndoRedoLimit(20);
        // Form_Load has bound the window to its document.
        FillDiagramCapacityDocument(document, [] {});
        window->HandleFormResize();
        window->DrawDatabaseSchema(false, false);
        QApplication::processEvents();
    }
    ~WindowBenchFixture()
    {
        window->setBlnDirty(false);
        window->Form_Unload();
        window.reset();
        drawer.Clear();
        InstallConnectorDrawer(nullptr);
        InstallBoxRenderer(nullptr);
    }
    // The explorer panel shown, its tree built with every folder open.
    void OpenExplorer() const
    {
        if (window->GetCurrentSchemaExplorerWidth() == 0)
            window->ToggleSchemaExplorer();
        window->LoadSchemaExplorer(false);
        window->ExpandSchemaExplorerNodes();
        QApplication::processEvents();
    }
    // One recorded step whose operation changes nothing.
    bool RecordStep() const
    {
        udtCommandFrame frame;
        frame.redraw = enuFrameRedraw::None;
        return window->RunCommand("WindowBenchmarks::RecordStep", frame, [] { return true; });
    }
};

// Made on first use and destroyed before the application ends: the window
// must not outlive it.
std::unique_ptr<WindowBenchFixture> g_windowBenchFixture;

WindowBenchFixture& WindowFixture()
{
    if (!g_windowBenchFixture)
        g_windowBenchFixture = std::make_unique<WindowBenchFixture>();
    return *g_windowBenchFixture;
}

void RecordedStep(benchmark::State& state)
{
    WindowBenchFixture& fixture = WindowFixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.RecordStep());
    fixture.window->ClearUndo();
}

void UndoStep(benchmark::State& state)
{
    WindowBenchFixture& fixture = WindowFixture();
    for (auto _ : state) {
        state.PauseTiming();
        fixture.RecordStep();
        state.ResumeTiming();
        fixture.window->Undo();
    }
    fixture.window->ClearUndo();
}

void WindowFullRedraw(benchmark::State& state)
{
    WindowBenchFixture& fixture = WindowFixture();
    QWidget* canvas = fixture.window->picClientArea()->viewport();
    for (auto _ : state) {
        fixture.window->DrawDatabaseSchema(false, false);
        canvas->repaint();
    }
}

void ExplorerRebuildAllOpen(benchmark::State& state)
{
    WindowBenchFixture& fixture = WindowFixture();
    fixture.OpenExplorer();
    for (auto _ : state)
        fixture.window->LoadSchemaExplorer(true);
}

void ExplorerRemoveAndAddTable(benchmark::State& state)
{
    WindowBenchFixture& fixture = WindowFixture();
    fixture.OpenExplorer();
    ISchemaExplorer* explorer = fixture.window->SchemaExplorer();
    const CTable* table = fixture.window->dbsDatabaseSchema()->clsTable(1);
    if (!explorer || !table) {
        state.SkipWithError("no explorer or no table");
        return;
    }
    const int32_t id = table->lngTableID();
    const QString name = table->strTableName();
    for (auto _ : state) {
        benchmark::DoNotOptimize(explorer->RemoveSchemaExplorerObject(enuSchemaObjectTable, id));
        benchmark::DoNotOptimize(explorer->AddSchemaExplorerObjectName(enuSchemaObjectTable, id, name, false));
    }
}

} // namespace

BENCHMARK(RecordedStep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(UndoStep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WindowFullRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExplorerRebuildAllOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExplorerRemoveAndAddTable)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    g_windowBenchFixture.reset();
    benchmark::Shutdown();
    return 0;
}
