// Document window benchmarks over the capacity diagram (see
// DiagramCapacityDocument.h) in a 1920 x 1080 window on the offscreen
// platform at 100 %. Measured: one recorded step (the command frame's copy
// of the document and its push), one Undo (the step taken back, the
// document restored and redrawn), and the window's full redraw (grid,
// document, and the blit of the finished canvas to the screen). Target for
// the redraw: one frame, 16 ms; for the recorded step 10 ms and for the
// Undo 100 ms (budgets printed after the runs). The schema explorer beside it: a rebuild
// of the whole tree with every folder open, and one table's node removed and
// added again (the notifications the document sends).
//
// Opening the whole capacity document (see WholeCapacityDocument.h) as a user
// opens it, by starting the program with the file: each open is a process of
// its own, timed from its start, that starts the main window as the program
// does and loads the file through LoadFile until the new window's first full
// paint: the start-up, the load with the status bar and the progress bar
// painted at every turn, the progress bar's 0.5 s full, the explorer and the
// first redraw and blit. So nothing an earlier open left in memory serves it.
// Its peak memory is that process's resident peak. Targets: 1 s beyond the
// progress bar's 0.5 s, and under 300 MB. Scrolling the capacity
// diagram onto boxes that are measured but not yet painted (a screen there
// shows the parts of about 75 boxes, stacked up to nine deep): one frame,
// 16 ms, for one screen of boxes side by side.
//
// An edit at capacity, over the whole capacity document opened in the main
// window as the program opens it (its status bar and progress painted by
// every pending-events turn, as in the program): Properties over a table
// shown in the window, a new root name and OK in the table editor, as one
// window command, until the canvas shows the box again (the names of every
// index are built again with it); and, in a document window of its own, the
// Undo of that until the canvas shows the box again. Targets: 100 ms each.
// In that main window, the Generate SQL dialog as Ctrl+Q opens it: the frame
// greyed behind it, every object of the document listed, every table, view,
// procedure and function preselected, until the dialog's first paint once
// filled, as the program shows it. Target: 100 ms.

#include "BudgetReporter.h"
#include "CBoxRenderer.h"
#include "CClientAreaCanvas.h"
#include "CTableDialogs.h"
#include "CTreeView.h"
#include "CWidgetUserInterface.h"
#include "IMainWindowServices.h"
#include "IMainWindowSettings.h"
#include "frmAddEditTable.h"
#include "CConnectorDrawer.h"
#include "CDatabaseSchema.h"
#include "CComment.h"
#include "CGenerateDatabaseSchemaSQL.h"
#include "CGenerateSQLDialogs.h"
#include "CNamingConvention.h"
#include "CTable.h"
#include "CView.h"
#include "CWidgetUserInterface.h"
#include "DiagramCapacityDocument.h"
#include "IMainWindowServices.h"
#include "IMainWindowSettings.h"
#include "ISchemaExplorer.h"
#include "IUserInterface.h"
#include "frmDatabaseSchema.h"
#include "frmGenerateSQL.h"
#include "frmMain.h"
#include "modApplicationSettings.h"
#include "modIconRegistry.h"
#include "TestEnvironment.h"
#include "WholeCapacityDocument.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The process's resident peak so far, in MB.
double PeakMemoryMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The processor time the process has spent so far (user and system), in ms.
double ProcessorMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) { return double(time.tv_sec) * 1.0e3 + double(time.tv_usec) / 1.0e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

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

// A new 1920 x 1080 document window, loaded and shown.
std::unique_ptr<frmDatabaseSchema> NewWindow()
{
    auto window = std::make_unique<frmDatabaseSchema>();
    window->resize(1920, 1080);
    window->Form_Load();
    window->show();
    return window;
}

void CloseWindow(std::unique_ptr<frmDatabaseSchema>& window)
{
    window->setBlnDirty(false);
    window->Form_Unload();
    window.reset();
    QApplication::processEvents();
}

// The progress bar shows full for this long at the end of a load (frmMain::SetProgress).
constexpr double ProgressFullSeconds = 0.5;

// The argument that makes this program open the file after it as the
// program opens a file named on its command line.
const char* const OpenAsStartedArgument = "--open-as-started=";

bool IsOpenAsStarted(int argc, char** argv)
{
    return argc == 2 && std::strncmp(argv[1], OpenAsStartedArgument, std::strlen(OpenAsStartedArgument)) == 0;
}

// The open of a process started with OpenAsStartedArgument: the main window
// started as src/app/main.cpp starts it, with the program's user interface
// reporting to its status bar, and the file on the command line loaded
// through LoadFile before the start-up finishes, until the canvas of the new
// window has painted. Then one line on standard output: "painted", the
// process's resident peak in MB and its processor time in ms; the exit code.
int RunOpenAsStarted(char** argv)
{
    const QString path = QString::fromLocal8Bit(argv[1] + std::strlen(OpenAsStartedArgument));
    CBoxRenderer renderer;
    CConnectorDrawer drawer;
    InstallBoxRenderer(&renderer);
    InstallConnectorDrawer(&drawer);
    int result = 1;
    LeaveOwnIconFolderOutOfThemeSearch();
    {
        frmMain frame;
        frame.resize(1920, 1080);
        CWidgetUserInterface userInterface(&frame);
        userInterface.SetStatusTarget(
            [&frame](const QString& text, bool setProgress, int32_t progress) {
                frame.SetStatus(text, setProgress, progress);
            },
            [&frame](int32_t value, bool showFull) { frame.SetProgress(value, showFull); });
        InstallUserInterface(&userInterface);
        InstallMainWindowSettings(&frame);
        InstallMainWindowServices(&frame);
        frame.PerformInitialization();
        frame.ProcessCommandLine({QCoreApplication::applicationFilePath(), path});
        frame.ReportRecoveryCopies();
        const bool started = frame.FinishStartUp();
        QApplication::processEvents();
        auto* window = qobject_cast<frmDatabaseSchema*>(frame.frmCurrentDatabaseSchema());
        if (started && window) {
            window->picClientArea()->viewport()->repaint();
            std::printf("painted %.1f %.0f\n", PeakMemoryMB(), ProcessorMilliseconds());
            std::fflush(stdout);
            window->setBlnDirty(false);
            result = 0;
        }
        frame.MDIForm_Unload(true);
        InstallUserInterface(nullptr);
        InstallMainWindowSettings(nullptr);
        InstallMainWindowServices(nullptr);
    }
    drawer.Clear();
    InstallConnectorDrawer(nullptr);
    InstallBoxRenderer(nullptr);
    return result;
}

// Each run starts this program again to open the file as it starts (above),
// and times it from the start of that process until its line: the time
// beyond the progress bar's full moment. Counters: that process's resident
// peak and its processor time until the line.
void OpenToFirstFullPaint(benchmark::State& state)
{
    const QString path = capacitydocument::WholeDocumentFile(QStringLiteral("capacity.xtwr"));
    if (path.isEmpty()) {
        state.SkipWithError("the capacity document could not be written");
        return;
    }
    double peak = 0;
    double processor = 0;
    for (auto _ : state) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        timer.start();
        process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(OpenAsStartedArgument) + path});
        QByteArray line;
        while (!line.contains('\n') && process.waitForReadyRead(120000))
            line += process.readAllStandardOutput();
        const double seconds = double(timer.nsecsElapsed()) / 1.0e9;
        if (!process.waitForFinished(120000))
            process.kill();
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.size() != 3 || words[0] != "painted") {
            state.SkipWithError("the capacity file did not open");
            break;
        }
        peak = std::max(peak, words[1].toDouble());
        processor = std::max(processor, words[2].toDouble());
        state.SetIterationTime(seconds - ProgressFullSeconds);
    }
    state.counters["peak_MB"] = peak;
    state.counters["cpu_ms"] = processor;
}

// Every box measured again with its display buffer not yet painted.
void MeasureWithoutPainting(CDatabaseSchema& document)
{
    document.DeleteDisplayBuffer(false);
    for (int32_t i = 1; i <= document.lngTableCount(); ++i)
        document.clsTable(i)->GetBoundingRectangle();
    for (int32_t i = 1; i <= document.lngViewCount(); ++i)
        document.clsView(i)->GetBoundingRectangle();
    for (int32_t i = 1; i <= document.lngCommentCount(); ++i)
        document.clsComment(i)->GetBoundingRectangle();
}

// The whole capacity document opened in a window with the table editors
// installed; made on first use (the document's file is written first).
// In the main window, the document is opened through its LoadFile as a user
// opens it, and status texts and the progress go to its status bar as in the
// program, so every pending-events turn of an edit paints what it paints
// there; else in a window of its own under the headless interface.
struct WholeEditFixture {
    CBoxRenderer renderer;
    CConnectorDrawer drawer;
    CTableDialogs tableDialogs;
    std::unique_ptr<frmMain> frame;
    std::unique_ptr<CWidgetUserInterface> userInterface;
    std::unique_ptr<frmDatabaseSchema> ownWindow;
    frmDatabaseSchema* window = nullptr;
    int32_t tableID = 0;

    WholeEditFixture(const QString& path, bool inMainWindow)
    {
        InstallBoxRenderer(&renderer);
        InstallConnectorDrawer(&drawer);
        InstallTableDialogs(&tableDialogs);
        setBlnGlobalUseCustomNames(false);
        if (inMainWindow)
            OpenInMainWindow(path);
        else {
            ownWindow = NewWindow();
            ownWindow->LoadDatabaseSchemaFile(path);
            window = ownWindow.get();
        }
        if (!window)
            return;
        QApplication::processEvents();
        window->picClientArea()->viewport()->repaint();
        // The first table: its box stands at the diagram's top left, in view.
        if (const CTable* table = window->dbsDatabaseSchema()->clsTable(1))
            tableID = table->lngTableID();
    }
    ~WholeEditFixture()
    {
        if (ownWindow)
            CloseWindow(ownWindow);
        if (frame) {
            InstallUserInterface(nullptr);
            userInterface.reset();
            if (window)
                window->setBlnDirty(false);
            frame->MDIForm_Unload(true);
            frame.reset();
            QApplication::processEvents();
            InstallMainWindowServices(nullptr);
            InstallMainWindowSettings(nullptr);
        }
        drawer.Clear();
        InstallTableDialogs(nullptr);
        InstallConnectorDrawer(nullptr);
        InstallBoxRenderer(nullptr);
    }
    void OpenInMainWindow(const QString& path)
    {
        frame = std::make_unique<frmMain>();
        InstallMainWindowServices(frame.get());
        InstallMainWindowSettings(frame.get());
        frame->PerformInitialization();
        frame->FinishStartUp();
        frame->resize(1920, 1080);
        frame->show();
        bool alreadyOpen = false;
        frame->LoadFile(path, alreadyOpen);
        QApplication::processEvents();
        if (!frame->DocumentWindows().isEmpty())
            window = qobject_cast<frmDatabaseSchema*>(frame->DocumentWindows().front());
        // The program's user interface from here on (the start-up's boxes
        // stay headless).
        userInterface = std::make_unique<CWidgetUserInterface>(frame.get());
        frmMain* shown = frame.get();
        userInterface->SetStatusTarget(
            [shown](const QString& text, bool setProgress, int32_t progress) {
                shown->SetStatus(text, setProgress, progress);
            },
            [shown](int32_t value, bool showFull) { shown->SetProgress(value, showFull); });
        InstallUserInterface(userInterface.get());
    }
    // Edit Table with a new root name and OK as one window command, then
    // the events it left and the canvas's paint; true when it ended with OK.
    bool RenameTable(const QString& root)
    {
        QTimer::singleShot(0, [root] {
            // After the dialog's own queued first activation.
            QTimer::singleShot(0, [root] {
                auto* form = qobject_cast<frmAddEditTable*>(QApplication::activeModalWidget());
                if (!form)
                    return;
                form->findChild<QLineEdit*>(QStringLiteral("txtTableRootName"))->setText(root);
                form->btnOK_Click();
            });
        });
        // Properties over the middle of the box, as the context menu runs it.
        CDatabaseSchema& document = *window->dbsDatabaseSchema();
        int32_t position = 0;
        if (!document.IsValidTableID(tableID, position))
            return false;
        const udtRectangle box = document.clsTable(position)->GetBoundingRectangle();
        const double zoom = window->sngZoomPercentage();
        window->lngMouseXOffset = int32_t((box.left + box.right) / 2 * zoom);
        window->lngMouseYOffset = int32_t((box.top + box.bottom) / 2 * zoom);
        // A recorded step stands in front of the newest one before it.
        const CDatabaseSchema* newest = window->UndoSnapshot(1);
        window->Properties();
        Repaint();
        return window->UndoSnapshot(1) != nullptr && window->UndoSnapshot(1) != newest;
    }
    void Repaint() const
    {
        QApplication::processEvents();
        window->picClientArea()->viewport()->repaint();
    }
};

std::unique_ptr<WholeEditFixture> g_wholeEditFixture;
std::unique_ptr<WholeEditFixture> g_frameEditFixture;

WholeEditFixture* WholeEdit(benchmark::State& state, bool inMainWindow)
{
    std::unique_ptr<WholeEditFixture>& fixture = inMainWindow ? g_frameEditFixture : g_wholeEditFixture;
    // One at a time: the main window's user interface is installed while it
    // is open.
    (inMainWindow ? g_wholeEditFixture : g_frameEditFixture).reset();
    if (!fixture) {
        const QString path = capacitydocument::WholeDocumentFile(QStringLiteral("capacity.xtwr"));
        if (path.isEmpty()) {
            state.SkipWithError("the capacity document could not be written");
            return nullptr;
        }
        fixture = std::make_unique<WholeEditFixture>(path, inMainWindow);
        if (fixture->tableID == 0) {
            state.SkipWithError("the capacity document did not open");
            return nullptr;
        }
    }
    return fixture.get();
}

void EditTableRootNameAtCapacity(benchmark::State& state)
{
    WholeEditFixture* fixture = WholeEdit(state, true);
    if (!fixture)
        return;
    // The runner calls this more than once: every round takes a new name.
    static int32_t round = 0;
    for (auto _ : state) {
        if (!fixture->RenameTable(QStringLiteral("Renamed") + QString::number(++round))) {
            state.SkipWithError("the rename did not end with OK");
            break;
        }
    }
    fixture->window->ClearUndo();
}

void UndoTableRootNameAtCapacity(benchmark::State& state)
{
    WholeEditFixture* fixture = WholeEdit(state, false);
    if (!fixture)
        return;
    static int32_t round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        HeadlessUI().Clear();
        const bool changed = fixture->RenameTable(QStringLiteral("Undone") + QString::number(++round));
        state.ResumeTiming();
        if (!changed) {
            state.SkipWithError("the rename did not end with OK");
            break;
        }
        fixture->window->Undo();
        fixture->Repaint();
    }
    fixture->window->ClearUndo();
}

// Notes the Generate SQL dialog's first paint with its tree filled.
class FilledDialogPaint : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const auto* dialog = qobject_cast<frmGenerateSQL*>(watched);
            if (dialog && dialog->blnControlsLoaded())
                painted = true;
        }
        return false;
    }
};

void GenerateSQLFilled(benchmark::State& state)
{
    WholeEditFixture* fixture = WholeEdit(state, true);
    if (!fixture)
        return;
    const CDatabaseSchema& document = *fixture->window->dbsDatabaseSchema();
    SQLGeneratorFactoryOf<CGenerateDatabaseSchemaSQL> generators;
    InstallSQLGeneratorFactory(&generators);
    CGenerateSQLDialogs dialogs;
    InstallGenerateSQLDialogs(&dialogs);
    for (auto _ : state) {
        FilledDialogPaint paint;
        QElapsedTimer timer;
        double seconds = 0.0;
        int32_t filled = 0;
        // Every paint is seen, from the dialog's first on, so the filled one
        // can't come before the watch.
        qApp->installEventFilter(&paint);
        // Polled by the dialog's modal loop and the fill's pending-events
        // turns; the paint and its blit to the screen have ended by the
        // turn after the paint.
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<frmGenerateSQL*>(QApplication::activeModalWidget());
            if (!dialog || !paint.painted)
                return;
            seconds = double(timer.nsecsElapsed()) / 1.0e9;
            watch.stop();
            filled = dialog->tvwSchemaObjects()->NodeCount();
            dialog->btnCancel_Click();
        });
        watch.start();
        timer.start();
        // The frame's command, as Ctrl+Q runs it.
        fixture->frame->GenerateSQL(false);
        QApplication::processEvents();
        qApp->removeEventFilter(&paint);
        if (filled < document.lngIndexCount()) {
            state.SkipWithError("the dialog's tree was not filled");
            break;
        }
        state.SetIterationTime(seconds);
    }
    InstallGenerateSQLDialogs(nullptr);
    InstallSQLGeneratorFactory(nullptr);
}

void ScrollOntoUnpaintedScreen(benchmark::State& state)
{
    WindowBenchFixture& fixture = WindowFixture();
    CDatabaseSchema& document = *fixture.window->dbsDatabaseSchema();
    QScrollBar* bar = fixture.window->vsbClientArea();
    QWidget* canvas = fixture.window->picClientArea()->viewport();
    const int first = bar->minimum() + (bar->maximum() - bar->minimum()) / 4;
    const int second = bar->minimum() + (bar->maximum() - bar->minimum()) / 2;
    bool atFirst = false;
    for (auto _ : state) {
        state.PauseTiming();
        MeasureWithoutPainting(document);
        atFirst = !atFirst;
        state.ResumeTiming();
        bar->setValue(atFirst ? first : second);
        canvas->repaint();
    }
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

BENCHMARK(OpenToFirstFullPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5);
BENCHMARK(ScrollOntoUnpaintedScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(RecordedStep)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(UndoStep)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(WindowFullRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExplorerRebuildAllOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExplorerRemoveAndAddTable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditTableRootNameAtCapacity)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(UndoTableRootNameAtCapacity)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(GenerateSQLFilled)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(10);

int main(int argc, char** argv)
{
    // The program folder and settings in a folder of this run (inherited by
    // the processes that write the capacity document and open it).
    const bool writer = capacitydocument::IsWholeDocumentWriter(argc, argv);
    const bool opener = IsOpenAsStarted(argc, argv);
    std::unique_ptr<QTemporaryDir> root;
    if (!writer && !opener) {
        root = std::make_unique<QTemporaryDir>();
        if (!testsupport::PrepareTestEnvironment(*root))
            return 2;
    }
    QApplication application(argc, argv);
    capacitydocument::UseBuiltInAppearance();
    if (writer)
        return capacitydocument::RunWholeDocumentWriter(argv);
    if (opener)
        return RunOpenAsStarted(argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchbudgets::BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    g_windowBenchFixture.reset();
    g_wholeEditFixture.reset();
    g_frameEditFixture.reset();
    benchmark::Shutdown();
    reporter.PrintBudgets({
        {"OpenToFirstFullPaint", "capacity file open until the diagram shows, beyond 0.5 s", 1000.0},
        {"RecordedStep", "a recorded undo step", 10.0},
        {"UndoStep", "Undo of a step, the document redrawn", 100.0},
        {"EditTableRootNameAtCapacity", "table editor: new root name, OK, until the box shows it", 100.0},
        {"UndoTableRootNameAtCapacity", "Undo of that, until the box shows it", 100.0},
        {"GenerateSQLFilled", "Generate SQL dialog (Ctrl+Q) filled, until it shows", 100.0},
    });
    return 0;
}
