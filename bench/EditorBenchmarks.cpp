// Editor benchmarks on the document window over the capacity diagram (see
// DiagramCapacityDocument.h), offscreen: each case is what a user feels as
// one action, a window command with its document copy and undo step.
//   EditTableOpen: Edit Table on a table of 150 columns opened (every tab
//     loaded) and closed with Cancel, nothing changed.
//   EditTableQuickRename: the same dialog, one column renamed by quick
//     entry and OK, recorded as one undoable step.
//   ManageCheckConstraintsOpen: Manage CheckConstraints over the document's
//     300 check constraints opened (list filled) and closed with OK,
//     nothing changed.
//   ManageCheckConstraintsMove: the same dialog, the last constraint moved
//     to the top in creation order and OK, recorded as one undoable step.
//   EditCheckConstraintOpen: the check-constraint editor opened on a
//     constraint of a 150-column table and closed with Cancel.
// Target for each: 100 ms.

#include "CBoxRenderer.h"
#include "CConnectorDrawer.h"
#include "CCheckConstraint.h"
#include "CDatabaseSchema.h"
#include "CListView.h"
#include "CManageDialogs.h"
#include "CObjectDialogs.h"
#include "CTable.h"
#include "CTableDialogs.h"
#include "DiagramCapacityDocument.h"
#include "frmAddEditCheckConstraint.h"
#include "frmAddEditTable.h"
#include "frmManageCheckConstraints.h"
#include "modListViewUtilities.h"
#include "frmDatabaseSchema.h"
#include "modApplicationSettings.h"

#include <QApplication>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

struct EditorBenchFixture {
    CBoxRenderer renderer;
    CConnectorDrawer drawer;
    CTableDialogs tableDialogs;
    CObjectDialogs objectDialogs;
    CManageDialogs manageDialogs;
    std::unique_ptr<frmDatabaseSchema> window;
    int32_t tableID = 0;
    int32_t checkConstraintID = 0;

    EditorBenchFixture()
    {
        InstallBoxRenderer(&renderer);
        InstallConnectorDrawer(&drawer);
        InstallTableDialogs(&tableDialogs);
        InstallObjectDialogs(&objectDialogs);
        InstallManageDialogs(&manageDialogs);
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
        // One check constraint per table, 300 in all.
        for (CTable* table : tables) {
            auto constraint = std::make_unique<CCheckConstraint>();
            CCheckConstraint* added = constraint.get();
            added->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), true);
            document.AppendCheckConstraint(std::move(constraint));
            added->AddCheckConstraintSilently(table->lngTableID());
            document.AddToNameLookup(added->lngCheckConstraintID(), added->strCheckConstraintName(), QString());
            if (table->lngTableID() == tableID)
                checkConstraintID = added->lngCheckConstraintID();
        }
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
        InstallManageDialogs(nullptr);
        InstallObjectDialogs(nullptr);
        InstallTableDialogs(nullptr);
        InstallConnectorDrawer(nullptr);
        InstallBoxRenderer(nullptr);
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
    // A dialog of the type as a window command; act runs on the loaded dialog.
    template <typename Form>
    bool RunDialog(const char* name, const std::function<void(Form&)>& act, const std::function<bool()>& open)
    {
        QTimer::singleShot(0, [act] {
            QTimer::singleShot(0, [act] {
                if (auto* form = qobject_cast<Form*>(QApplication::activeModalWidget()))
                    act(*form);
            });
        });
        udtCommandFrame frame;
        frame.redraw = enuFrameRedraw::OnChange;
        return window->RunCommand(name, frame, open);
    }
    bool ManageCheckConstraints(const std::function<void(frmManageCheckConstraints&)>& act)
    {
        return RunDialog<frmManageCheckConstraints>("EditorBenchmarks::ManageCheckConstraints", act,
                                                    [this] { return window->dbsDatabaseSchema()->ManageCheckConstraints(); });
    }
    bool EditCheckConstraint(const std::function<void(frmAddEditCheckConstraint&)>& act)
    {
        return RunDialog<frmAddEditCheckConstraint>("EditorBenchmarks::EditCheckConstraint", act, [this] {
            QString name;
            return window->dbsDatabaseSchema()->EditCheckConstraint(checkConstraintID, name);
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

void ManageCheckConstraintsOpen(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.ManageCheckConstraints([](frmManageCheckConstraints& form) { form.btnOK_Click(); }));
    fixture.window->ClearUndo();
}

void ManageCheckConstraintsMove(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    for (auto _ : state) {
        const bool changed = fixture.ManageCheckConstraints([](frmManageCheckConstraints& form) {
            form.findChild<QRadioButton*>(QStringLiteral("optSort_1"))->setChecked(true);
            SelectListViewItem(form.List(), form.List()->ItemCount(), 1, true);
            form.MoveCheckConstraint(checkconstrainteditor::ListCommand::MoveToTop);
            form.btnOK_Click();
        });
        if (!changed) {
            state.SkipWithError("the move did not end with OK");
            break;
        }
    }
    fixture.window->ClearUndo();
}

void EditCheckConstraintOpen(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.EditCheckConstraint([](frmAddEditCheckConstraint& form) { form.btnCancel_Click(); }));
    fixture.window->ClearUndo();
}

} // namespace

BENCHMARK(ManageCheckConstraintsOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ManageCheckConstraintsMove)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditCheckConstraintOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditTableOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditTableQuickRename)->Unit(benchmark::kMillisecond)->UseRealTime();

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
