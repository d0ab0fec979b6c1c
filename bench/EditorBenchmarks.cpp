// Editor benchmarks on the document window over the capacity diagram (see
// DiagramCapacityDocument.h), offscreen: each case is what a user feels as
// one action, a window command with its document copy and undo step.
//   EditTableOpen: Edit Table on a table of 150 columns opened (every tab
//     loaded) and closed with Cancel, nothing changed.
//   EditTableQuickRename: the same dialog, one column renamed by quick
//     entry and OK, recorded as one undoable step.
//   EditColumnOpen: in that dialog, the column editor opened on one of the
//     table's columns and closed with Cancel (the table editor around it
//     opened and cancelled too).
//   EditColumnNullable: the column editor's nullability switched and OK, then
//     the table editor's OK, recorded as one undoable step.
// Target for each: 100 ms.

#include "CBoxRenderer.h"
#include "CConnectorDrawer.h"
#include "CDatabaseSchema.h"
#include "CTable.h"
#include "CTableDialogs.h"
#include "DiagramCapacityDocument.h"
#include "frmAddEditColumn.h"
#include "frmAddEditTable.h"
#include "frmDatabaseSchema.h"
#include "modApplicationSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

// Runs act on the column editor once it shows its values (it loads them in
// its first activation).
void ActWhenColumnEditorLoaded(const std::function<void(frmAddEditColumn&)>& act)
{
    auto* form = qobject_cast<frmAddEditColumn*>(QApplication::activeModalWidget());
    auto* name = form ? form->findChild<QLineEdit*>(QStringLiteral("txtColumnName")) : nullptr;
    if (name && !name->text().isEmpty())
        act(*form);
    else
        QTimer::singleShot(0, [act] { ActWhenColumnEditorLoaded(act); });
}

struct EditorBenchFixture {
    CBoxRenderer renderer;
    CConnectorDrawer drawer;
    CTableDialogs tableDialogs;
    std::unique_ptr<frmDatabaseSchema> window;
    int32_t tableID = 0;

    EditorBenchFixture()
    {
        InstallBoxRenderer(&renderer);
        InstallConnectorDrawer(&drawer);
        InstallTableDialogs(&tableDialogs);
        setBlnGlobalUseCustomNames(false);
        window = std::make_unique<frmDatabaseSchema>();
        window->resize(1920, 1080);
        window->Form_Load();
        window->show();
        QApplication::processEvents();
        CDatabaseSchema& document = *window->dbsDatabaseSchema();
        document.setLngSchemaUndoRedoLimit(20);
        document.setBlnSchemaDisplayApplicationWarnings(false);
        const std::vector<CTable*> tables = FillDiagramCapacityDocument(document, [] {});
        tableID = tables.at(tables.size() / 2)->lngTableID();
        window->HandleFormResize();
        window->DrawDatabaseSchema(false, false);
        QApplication::processEvents();
    }
    ~EditorBenchFixture()
    {
        window->setBlnDirty(false);
        window->Form_Unload();
        window.reset();
        drawer.Clear();
        InstallTableDialogs(nullptr);
        InstallConnectorDrawer(nullptr);
        InstallBoxRenderer(nullptr);
    }
    // Edit Table as a window command, Edit column on its second column there;
    // act runs on the loaded column editor, then the table editor ends with
    // OK or Cancel.
    bool EditColumn(const std::function<void(frmAddEditColumn&)>& act, bool tableOK)
    {
        return EditTable([act, tableOK](frmAddEditTable& table) {
            auto* list = table.findChild<QTreeWidget*>(QStringLiteral("lvwColumns"));
            list->setCurrentItem(list->topLevelItem(1));
            QTimer::singleShot(0, [act] { ActWhenColumnEditorLoaded(act); });
            table.EditColumn();
            if (tableOK)
                table.btnOK_Click();
            else
                table.btnCancel_Click();
        });
    }
    // Edit Table as a window command; act runs on the loaded dialog.
    bool EditTable(const std::function<void(frmAddEditTable&)>& act)
    {
        QTimer::singleShot(0, [act] {
            // After the dialog's own queued first activation.
            QTimer::singleShot(0, [act] {
                if (auto* form = qobject_cast<frmAddEditTable*>(QApplication::activeModalWidget()))
                    act(*form);
            });
        });
        udtCommandFrame frame;
        frame.redraw = enuFrameRedraw::OnChange;
        return window->RunCommand("EditorBenchmarks::EditTable", frame, [this] {
            QString name;
            return window->dbsDatabaseSchema()->EditTable(tableID, name);
        });
    }
};

std::unique_ptr<EditorBenchFixture> g_editorBenchFixture;

EditorBenchFixture& EditorFixture()
{
    if (!g_editorBenchFixture)
        g_editorBenchFixture = std::make_unique<EditorBenchFixture>();
    return *g_editorBenchFixture;
}

void EditTableOpen(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.EditTable([](frmAddEditTable& form) { form.btnCancel_Click(); }));
    fixture.window->ClearUndo();
}

void EditTableQuickRename(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    int32_t round = 0;
    for (auto _ : state) {
        const QString text = QStringLiteral("intRenamed") + QString::number(++round);
        const bool changed = fixture.EditTable([text](frmAddEditTable& form) {
            auto* list = form.findChild<QTreeWidget*>(QStringLiteral("lvwColumns"));
            list->setCurrentItem(list->topLevelItem(1));
            bool cancel = false;
            QString typed = text;
            form.ProcessColumnLabelEdit(cancel, typed);
            form.btnOK_Click();
        });
        if (!changed) {
            state.SkipWithError("the rename did not end with OK");
            break;
        }
    }
    fixture.window->ClearUndo();
}

void EditColumnOpen(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            fixture.EditColumn([](frmAddEditColumn& form) { form.btnCancel_Click(); }, false));
    fixture.window->ClearUndo();
}

void EditColumnNullable(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    for (auto _ : state) {
        const bool changed = fixture.EditColumn(
            [](frmAddEditColumn& form) {
                auto* nullable = form.findChild<QCheckBox*>(QStringLiteral("chkNullable"));
                nullable->setChecked(!nullable->isChecked());
                form.btnOK_Click();
            },
            true);
        if (!changed) {
            state.SkipWithError("the column change did not end with OK");
            break;
        }
    }
    fixture.window->ClearUndo();
}

} // namespace

BENCHMARK(EditTableOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditTableQuickRename)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditColumnOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditColumnNullable)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    g_editorBenchFixture.reset();
    benchmark::Shutdown();
    return 0;
}
