// What a user sees waiting at capacity, measured as the program does it: the
// whole capacity document (see WholeCapacityDocument.h) opened from its file
// in a 1600 x 1000 document window on the offscreen platform, its boxes
// measured and not yet painted, as a load leaves them.
//   ExplorerExpandIndexes: the schema explorer's "Indexes (14400)" folder
//     opened from its "Loading..." placeholder until the tree has painted.
//   ZoomOutToSmallest: Ctrl+End, from 100 % to 5 %, until the canvas has
//     painted.
//   ZoomStepTo25, ZoomStepTo20: one zoom-out step from 30 % to 25 % and from
//     25 % to 20 %, onto boxes not yet painted at that scale.
//   PrintPreviewWholeDiagram: File > Print Preview on the document (no
//     printer: the page setup's sheet), through the print controller, until
//     page 1 shows; settled, until the events queued by then have run too.
//   ScrollOntoUnpaintedBoxes: page steps down the diagram at 100 %, each
//     onto boxes not drawn before; the median and the worst step.
//   MemoryAfterPreviewZoomScroll: the resident memory after a print preview,
//     a zoom-out to 5 % and back, and a scroll over the whole diagram.
// The table printed at the end gives each budget and the figure measured
// (the median of the runs). The Generate SQL dialog is measured in the main
// window, as Ctrl+Q opens it there (WindowBenchmarks.cpp).

#include "CBoxRenderer.h"
#include "CClientAreaCanvas.h"
#include "CComment.h"
#include "CConnectorDrawer.h"
#include "CDatabaseSchema.h"
#include "CDatabaseSchemaPrinting.h"
#include "CNamingConvention.h"
#include "CTable.h"
#include "CTreeView.h"
#include "CView.h"
#include "TestEnvironment.h"
#include "WholeCapacityDocument.h"
#include "frmDatabaseSchema.h"
#include "frmPrintPreview.h"
#include "modApplicationSettings.h"
#include "modUtilities.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

double ResidentMB()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Every figure of every run, by the name of its budget line.
std::map<std::string, std::vector<double>>& Figures()
{
    static std::map<std::string, std::vector<double>> figures;
    return figures;
}

void Note(const std::string& what, double value)
{
    Figures()[what].push_back(value);
}

double Milliseconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1.0e6;
}

struct DisplayFixture {
    CBoxRenderer renderer;
    CConnectorDrawer drawer;
    std::unique_ptr<frmDatabaseSchema> window;

    DisplayFixture()
    {
        InstallBoxRenderer(&renderer);
        InstallConnectorDrawer(&drawer);
        setBlnGlobalUseCustomNames(false);
        window = std::make_unique<frmDatabaseSchema>();
        window->resize(1600, 1000);
        window->Form_Load();
        window->show();
        QApplication::processEvents();
        window->LoadDatabaseSchemaFile(capacitydocument::WholeDocumentFile(QStringLiteral("display.xtwr")));
        if (window->GetCurrentSchemaExplorerWidth() == 0)
            window->ToggleSchemaExplorer();
        window->LoadSchemaExplorer(false);
        Settle();
    }
    ~DisplayFixture()
    {
        window->setBlnDirty(false);
        window->Form_Unload();
        window.reset();
        drawer.Clear();
        InstallConnectorDrawer(nullptr);
        InstallBoxRenderer(nullptr);
    }
    CDatabaseSchema& Document() const { return *window->dbsDatabaseSchema(); }
    QWidget* Canvas() const { return window->picClientArea()->viewport(); }
    void Settle() const
    {
        for (int pass = 0; pass < 3; ++pass)
            QApplication::processEvents();
    }
    // Every box measured again with nothing painted, as a load leaves it.
    void Unpaint() const
    {
        CDatabaseSchema& document = Document();
        document.DeleteDisplayBuffer(false);
        for (int32_t i = 1; i <= document.lngTableCount(); ++i)
            document.clsTable(i)->GetBoundingRectangle();
        for (int32_t i = 1; i <= document.lngViewCount(); ++i)
            document.clsView(i)->GetBoundingRectangle();
        for (int32_t i = 1; i <= document.lngCommentCount(); ++i)
            document.clsComment(i)->GetBoundingRectangle();
    }
    void ZoomTo(int32_t level) const
    {
        window->Zoom(level);
        Canvas()->repaint();
    }
    void ScrollTo(int32_t left, int32_t top) const
    {
        window->hsbClientArea()->setValue(left);
        window->vsbClientArea()->setValue(top);
        Canvas()->repaint();
    }
};

std::unique_ptr<DisplayFixture> g_fixture;

DisplayFixture& Fixture()
{
    if (!g_fixture)
        g_fixture = std::make_unique<DisplayFixture>();
    return *g_fixture;
}

bool HaveDocument(benchmark::State& state)
{
    if (capacitydocument::WholeDocumentFile(QStringLiteral("display.xtwr")).isEmpty()) {
        state.SkipWithError("the capacity document could not be written");
        return false;
    }
    return true;
}

void ExplorerExpandIndexes(benchmark::State& state)
{
    if (!HaveDocument(state))
        return;
    DisplayFixture& fixture = Fixture();
    CTreeView* tree = fixture.window->tvwSchemaExplorer();
    for (auto _ : state) {
        state.PauseTiming();
        // Shut, and rebuilt with its placeholder.
        if (QTreeWidgetItem* folder = tree->NodeByKey(QStringLiteral("Indexes")))
            folder->setExpanded(false);
        fixture.window->LoadSchemaExplorer(false);
        fixture.Settle();
        QTreeWidgetItem* folder = tree->NodeByKey(QStringLiteral("Indexes"));
        if (!folder) {
            state.SkipWithError("no Indexes folder");
            return;
        }
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        folder->setExpanded(true);
        QApplication::processEvents();
        tree->viewport()->repaint();
        Note("expand Indexes (14400) in the explorer", Milliseconds(timer));
        state.PauseTiming();
        if (tree->NodeByKey(QStringLiteral("Indexes"))->childCount() != fixture.Document().lngIndexCount())
            state.SkipWithError("the folder does not list every index");
        state.ResumeTiming();
    }
}

void ZoomOutToSmallest(benchmark::State& state)
{
    if (!HaveDocument(state))
        return;
    DisplayFixture& fixture = Fixture();
    for (auto _ : state) {
        state.PauseTiming();
        fixture.ZoomTo(0);
        fixture.Unpaint();
        fixture.ScrollTo(0, 0);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        fixture.ZoomTo(-19);
        Note("Ctrl+End: 100 % to 5 %", Milliseconds(timer));
    }
    fixture.ZoomTo(0);
}

void ZoomStep(benchmark::State& state, int32_t from, const char* what)
{
    if (!HaveDocument(state))
        return;
    DisplayFixture& fixture = Fixture();
    for (auto _ : state) {
        state.PauseTiming();
        fixture.ZoomTo(0);
        fixture.Unpaint();
        fixture.ScrollTo(0, 0);
        fixture.ZoomTo(from);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        fixture.ZoomTo(from - 1);
        Note(what, Milliseconds(timer));
    }
    fixture.ZoomTo(0);
}

void ZoomStepTo25(benchmark::State& state)
{
    ZoomStep(state, -14, "zoom step 30 % to 25 %");
}

void ZoomStepTo20(benchmark::State& state)
{
    ZoomStep(state, -15, "zoom step 25 % to 20 %");
}

// The preview as File > Print Preview opens it: the print controller redraws
// the diagram and shows the preview modally; a timer watching the modal loop
// notes when page 1 shows and when the events queued by then have run, then
// closes it.
void PrintPreviewWholeDiagram(benchmark::State& state)
{
    if (!HaveDocument(state))
        return;
    DisplayFixture& fixture = Fixture();
    for (auto _ : state) {
        state.PauseTiming();
        fixture.Unpaint();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        bool shown = false;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* preview = qobject_cast<frmPrintPreview*>(QApplication::activeModalWidget());
            if (!preview || preview->intPreviewZoomLevel() < 0)
                return;
            if (!shown) {
                shown = true;
                preview->repaint();
                Note("print preview: page 1 shown", Milliseconds(timer));
                return;
            }
            Note("print preview: settled", Milliseconds(timer));
            watch.stop();
            preview->btnClose_Click();
        });
        watch.start();
        CDatabaseSchemaPrinting controller;
        controller.SetDatabaseSchema(&fixture.Document());
        controller.PrintPreviewDatabaseSchema();
    }
}

void ScrollOntoUnpaintedBoxes(benchmark::State& state)
{
    if (!HaveDocument(state))
        return;
    DisplayFixture& fixture = Fixture();
    QScrollBar* vertical = fixture.window->vsbClientArea();
    QScrollBar* horizontal = fixture.window->hsbClientArea();
    for (auto _ : state) {
        state.PauseTiming();
        fixture.ZoomTo(0);
        fixture.Unpaint();
        const int32_t left = horizontal->minimum() + (horizontal->maximum() - horizontal->minimum()) / 3;
        fixture.ScrollTo(left, vertical->minimum());
        std::vector<double> steps;
        state.ResumeTiming();
        while (vertical->value() < vertical->maximum()) {
            QElapsedTimer timer;
            timer.start();
            vertical->setValue(vertical->value() + vertical->pageStep());
            fixture.Canvas()->repaint();
            steps.push_back(Milliseconds(timer));
        }
        state.PauseTiming();
        std::sort(steps.begin(), steps.end());
        if (!steps.empty()) {
            Note("scroll a page onto unpainted boxes: median", steps[steps.size() / 2]);
            Note("scroll a page onto unpainted boxes: worst", steps.back());
        }
        state.counters["steps"] = double(steps.size());
        state.ResumeTiming();
    }
}

void MemoryAfterPreviewZoomScroll(benchmark::State& state)
{
    if (!HaveDocument(state))
        return;
    DisplayFixture& fixture = Fixture();
    QScrollBar* vertical = fixture.window->vsbClientArea();
    QScrollBar* horizontal = fixture.window->hsbClientArea();
    for (auto _ : state) {
        fixture.ZoomTo(0);
        fixture.Unpaint();
        {
            frmPrintPreview preview;
            preview.SetFormValues(&fixture.Document(), nullptr);
            preview.show();
            while (preview.intPreviewZoomLevel() < 0)
                QApplication::processEvents();
            preview.btnLast_Click();
            preview.hide();
        }
        fixture.Settle();
        fixture.ZoomTo(-19);
        fixture.ZoomTo(-10);
        fixture.ZoomTo(0);
        for (int32_t top = vertical->minimum(); top <= vertical->maximum(); top += vertical->pageStep()) {
            for (int32_t left = horizontal->minimum(); left <= horizontal->maximum(); left += horizontal->pageStep())
                fixture.ScrollTo(left, top);
        }
        fixture.Settle();
        const double resident = ResidentMB();
        Note("resident memory after preview, zoom-out and scroll", resident);
        state.counters["resident_MB"] = resident;
    }
    fixture.ScrollTo(0, 0);
}

void PrintSummary()
{
    struct Budget {
        const char* what;
        double limit;
        const char* unit;
    };
    const Budget budgets[] = {
        {"expand Indexes (14400) in the explorer", 200.0, "ms"},
        {"Ctrl+End: 100 % to 5 %", 100.0, "ms"},
        {"zoom step 30 % to 25 %", 100.0, "ms"},
        {"zoom step 25 % to 20 %", 100.0, "ms"},
        {"print preview: page 1 shown", 300.0, "ms"},
        {"print preview: settled", 300.0, "ms"},
        {"scroll a page onto unpainted boxes: median", 16.0, "ms"},
        {"scroll a page onto unpainted boxes: worst", 50.0, "ms"},
        {"resident memory after preview, zoom-out and scroll", 300.0, "MB"},
    };
    std::printf("\n%-52s %12s %10s\n", "budget", "measured", "budget");
    for (const Budget& budget : budgets) {
        const auto found = Figures().find(budget.what);
        if (found == Figures().end() || found->second.empty())
            continue;
        std::vector<double> values = found->second;
        std::sort(values.begin(), values.end());
        const double median = values[values.size() / 2];
        std::printf("%-52s %10.1f%-2s %8.1f%-2s %s\n", budget.what, median, budget.unit, budget.limit, budget.unit,
                    median < budget.limit ? "met" : "MISSED");
    }
}

} // namespace

BENCHMARK(ExplorerExpandIndexes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(ZoomOutToSmallest)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(ZoomStepTo25)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(ZoomStepTo20)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(PrintPreviewWholeDiagram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(ScrollOntoUnpaintedBoxes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(MemoryAfterPreviewZoomScroll)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool writer = capacitydocument::IsWholeDocumentWriter(argc, argv);
    std::unique_ptr<QTemporaryDir> root;
    if (!writer) {
        root = std::make_unique<QTemporaryDir>();
        if (!testsupport::PrepareTestEnvironment(*root))
            return 2;
    }
    QApplication application(argc, argv);
    capacitydocument::UseBuiltInAppearance();
    if (writer)
        return capacitydocument::RunWholeDocumentWriter(argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    g_fixture.reset();
    benchmark::Shutdown();
    PrintSummary();
    return 0;
}
