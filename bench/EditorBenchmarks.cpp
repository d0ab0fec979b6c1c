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
//   EditUniqueConstraintOpen, EditForeignKeyOpen, EditIndexOpen: each key
//     editor opened on the middle table (a unique constraint over one of its
//     columns, its foreign key to a table of 150 columns, an index of 16 of
//     its columns) and closed with Cancel.
//   EditUniqueConstraintCustomName, EditForeignKeyDeleteCascade,
//     EditIndexCustomName: the same editors with one choice switched and OK,
//     recorded as one undoable step.
//   ManageCheckConstraintsOpen: Manage CheckConstraints over the document's
//     300 check constraints opened (list filled) and closed with OK,
//     nothing changed.
//   ManageCheckConstraintsMove: the same dialog, the last constraint moved
//     to the top in creation order and OK, recorded as one undoable step.
//   EditCheckConstraintOpen: the check-constraint editor opened on a
//     constraint of a 150-column table and closed with Cancel.
//   ManageObjectNamesOpen, ManageObjectOwnersOpen: the name and owner
//     managers opened with the filter "All" (every named or owned object
//     listed) and closed with OK, nothing changed.
//   ManageObjectNamesToggle: the name manager, one object's custom name
//     switched and OK, recorded as one undoable step.
//   ManageObjectOwnersApply: the owner manager, one owner applied to one
//     table (the run's pause cut out) and OK, recorded as one undoable step.
// Target for each: 100 ms.

#include "CBoxRenderer.h"
#include "CConnectorDrawer.h"
#include "CCheckConstraint.h"
#include "CDatabaseSchema.h"
#include "CDocumentDialogs.h"
#include "CForeignKey.h"
#include "CIndex.h"
#include "CKeyDialogs.h"
#include "CListView.h"
#include "CManageDialogs.h"
#include "CObjectDialogs.h"
#include "CTable.h"
#include "CTableDialogs.h"
#include "CUniqueConstraint.h"
#include "DiagramCapacityDocument.h"
#include "frmAddEditCheckConstraint.h"
#include "frmAddEditColumn.h"
#include "frmAddEditForeignKey.h"
#include "frmAddEditIndex.h"
#include "frmAddEditUniqueConstraint.h"
#include "frmAddEditTable.h"
#include "frmManageCheckConstraints.h"
#include "frmManageObjectNames.h"
#include "frmManageObjectOwners.h"
#include "frmPrintPreview.h"
#include "modListViewUtilities.h"
#include "frmDatabaseSchema.h"
#include "modApplicationSettings.h"
#include "modWindows32API.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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

// Runs act on the modal dialog of type Form once its controls are loaded and
// its first activation has run.
template <typename Form>
void ActWhenLoaded(const std::function<void(Form&)>& act)
{
    auto* form = qobject_cast<Form*>(QApplication::activeModalWidget());
    if (form && form->blnControlsLoaded())
        QTimer::singleShot(0, [act] {
            if (auto* loaded = qobject_cast<Form*>(QApplication::activeModalWidget()))
                act(*loaded);
        });
    else
        QTimer::singleShot(0, [act] { ActWhenLoaded<Form>(act); });
}

struct EditorBenchFixture {
    CBoxRenderer renderer;
    CConnectorDrawer drawer;
    CTableDialogs tableDialogs;
    CKeyDialogs keyDialogs;
    CObjectDialogs objectDialogs;
    CManageDialogs manageDialogs;
    CDocumentDialogs documentDialogs;
    std::unique_ptr<frmDatabaseSchema> window;
    int32_t tableID = 0;
    int32_t uniqueConstraintID = 0;
    int32_t foreignKeyID = 0;
    int32_t indexID = 0;
    int32_t checkConstraintID = 0;

    EditorBenchFixture()
    {
        InstallBoxRenderer(&renderer);
        InstallConnectorDrawer(&drawer);
        InstallTableDialogs(&tableDialogs);
        InstallKeyDialogs(&keyDialogs);
        InstallObjectDialogs(&objectDialogs);
        InstallManageDialogs(&manageDialogs);
        InstallDocumentDialogs(&documentDialogs);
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
        CTable* middle = tables.at(tables.size() / 2);
        tableID = middle->lngTableID();
        AddKeysAndIndex(document, middle);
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
        InstallDocumentDialogs(nullptr);
        InstallManageDialogs(nullptr);
        InstallObjectDialogs(nullptr);
        InstallKeyDialogs(nullptr);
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
    // The unique constraint and the index the key editors open; the table's
    // foreign key comes with the capacity document.
    void AddKeysAndIndex(CDatabaseSchema& document, CTable* table)
    {
        auto constraint = std::make_unique<CUniqueConstraint>();
        CUniqueConstraint* unique = constraint.get();
        unique->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), true);
        document.AppendUniqueConstraint(std::move(constraint));
        unique->SetParentTable(table->lngTableID());
        unique->AddColumn(table->lngTableID(), table->clsColumn(2)->strColumnName());
        unique->UpdateUniqueConstraintName(false);
        uniqueConstraintID = unique->lngUniqueConstraintID();
        auto made = std::make_unique<CIndex>();
        CIndex* index = made.get();
        index->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), false);
        document.AppendIndex(std::move(made));
        index->SetParentTable(table->lngTableID());
        for (int32_t c = 3; c < 3 + 16; ++c)
            index->AddColumn(table->lngTableID(), table->clsColumn(c)->strColumnName(), 0);
        indexID = index->lngIndexID();
        for (const CForeignKey* key : document.ForeignKeys()) {
            if (key->lngChildTableID() == table->lngTableID())
                foreignKeyID = key->lngForeignKeyID();
        }
    }
    // A key editor as a window command: edit opens it through the document,
    // act runs on the loaded dialog.
    template <typename Form>
    bool EditKey(const std::function<bool(CDatabaseSchema&)>& edit, const std::function<void(Form&)>& act)
    {
        QTimer::singleShot(0, [act] { ActWhenLoaded<Form>(act); });
        udtCommandFrame frame;
        frame.redraw = enuFrameRedraw::OnChange;
        return window->RunCommand("EditorBenchmarks::EditKey", frame,
                                  [this, edit] { return edit(*window->dbsDatabaseSchema()); });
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
    // A manager as a window command; act runs once its list is filled.
    template <typename Form>
    bool RunManager(const char* name, const std::function<void(Form&)>& act, const std::function<bool()>& open)
    {
        QTimer::singleShot(0, [act] { ActWhenLoaded<Form>(act); });
        udtCommandFrame frame;
        frame.redraw = enuFrameRedraw::OnChange;
        return window->RunCommand(name, frame, open);
    }
    bool ManageObjectNames(const std::function<void(frmManageObjectNames&)>& act)
    {
        return RunManager<frmManageObjectNames>("EditorBenchmarks::ManageObjectNames", act,
                                                [this] { return window->dbsDatabaseSchema()->ManageObjectNames(); });
    }
    bool ManageObjectOwners(const std::function<void(frmManageObjectOwners&)>& act)
    {
        return RunManager<frmManageObjectOwners>("EditorBenchmarks::ManageObjectOwners", act,
                                                 [this] { return window->dbsDatabaseSchema()->ManageObjectOwners(); });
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

void ManageObjectNamesOpen(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.ManageObjectNames([](frmManageObjectNames& form) { form.btnOK_Click(); }));
    fixture.window->ClearUndo();
}

void ManageObjectNamesToggle(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    for (auto _ : state) {
        const bool changed = fixture.ManageObjectNames([](frmManageObjectNames& form) {
            CListView* list = form.List();
            for (int32_t row = 1; row <= list->ItemCount(); ++row) {
                if (list->Item(row)->text(3) == QStringLiteral("Foreign Key Constraint")) {
                    form.ToggleListItemCheckedState(list->Item(row), true);
                    break;
                }
            }
            form.btnOK_Click();
        });
        if (!changed) {
            state.SkipWithError("the switch did not end with OK");
            break;
        }
    }
    fixture.window->ClearUndo();
}

void ManageObjectOwnersOpen(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.ManageObjectOwners([](frmManageObjectOwners& form) { form.btnOK_Click(); }));
    fixture.window->ClearUndo();
}

void ManageObjectOwnersApply(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    // The run's pause with the full bar is not part of the step.
    SetWaitCeiling(0);
    int32_t round = 0;
    for (auto _ : state) {
        const QString owner = QStringLiteral("owner") + QString::number(++round);
        const bool changed = fixture.ManageObjectOwners([owner](frmManageObjectOwners& form) {
            SelectListViewItem(form.List(), 1, 1, true);
            form.findChild<QLineEdit*>(QStringLiteral("txtOwner"))->setText(owner);
            form.ApplyObjectsOwners();
            form.btnOK_Click();
        });
        if (!changed) {
            state.SkipWithError("the owner did not end with OK");
            break;
        }
    }
    SetWaitCeiling(-1);
    fixture.window->ClearUndo();
}

// Opens a key editor and cancels it, or switches the named check box and
// ends with OK (one undo step).
template <typename Form>
void RunKeyEditor(benchmark::State& state, const std::function<bool(EditorBenchFixture&, CDatabaseSchema&)>& edit,
                  const char* checkBox)
{
    EditorBenchFixture& fixture = EditorFixture();
    const QString boxName = checkBox ? QString::fromLatin1(checkBox) : QString();
    for (auto _ : state) {
        const bool changed = fixture.EditKey<Form>([&](CDatabaseSchema& document) { return edit(fixture, document); },
                                                   [boxName](Form& form) {
                                                       if (boxName.isEmpty()) {
                                                           form.btnCancel_Click();
                                                           return;
                                                       }
                                                       auto* box = form.template findChild<QCheckBox*>(boxName);
                                                       box->setChecked(!box->isChecked());
                                                       form.btnOK_Click();
                                                   });
        if (checkBox && !changed) {
            state.SkipWithError("the edit did not end with OK");
            break;
        }
    }
    fixture.window->ClearUndo();
}

bool EditTheUniqueConstraint(EditorBenchFixture& fixture, CDatabaseSchema& document)
{
    QString name;
    return document.EditUniqueConstraint(fixture.uniqueConstraintID, name);
}
bool EditTheForeignKey(EditorBenchFixture& fixture, CDatabaseSchema& document)
{
    QString name;
    return document.EditForeignKey(fixture.foreignKeyID, name);
}
bool EditTheIndex(EditorBenchFixture& fixture, CDatabaseSchema& document)
{
    QString name;
    return document.EditIndex(fixture.indexID, name);
}

void EditUniqueConstraintOpen(benchmark::State& state)
{
    RunKeyEditor<frmAddEditUniqueConstraint>(state, EditTheUniqueConstraint, nullptr);
}
void EditUniqueConstraintCustomName(benchmark::State& state)
{
    RunKeyEditor<frmAddEditUniqueConstraint>(state, EditTheUniqueConstraint, "chkUseCustomName");
}
void EditForeignKeyOpen(benchmark::State& state)
{
    RunKeyEditor<frmAddEditForeignKey>(state, EditTheForeignKey, nullptr);
}
void EditForeignKeyDeleteCascade(benchmark::State& state)
{
    RunKeyEditor<frmAddEditForeignKey>(state, EditTheForeignKey, "chkDeleteCascade");
}
void EditIndexOpen(benchmark::State& state)
{
    RunKeyEditor<frmAddEditIndex>(state, EditTheIndex, nullptr);
}
void EditIndexCustomName(benchmark::State& state)
{
    RunKeyEditor<frmAddEditIndex>(state, EditTheIndex, "chkUseCustomName");
}

void EditCheckConstraintOpen(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.EditCheckConstraint([](frmAddEditCheckConstraint& form) { form.btnCancel_Click(); }));
    fixture.window->ClearUndo();
}

// The print preview on the capacity document, without printers (the page
// setup's sheet): opening it shows page 1 composed; Next and First each
// compose the page they go to, a middle page of the grid full of boxes.
void PrintPreviewOpen(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    CDatabaseSchema* document = fixture.window->dbsDatabaseSchema();
    for (auto _ : state) {
        frmPrintPreview preview;
        preview.SetFormValues(document, nullptr);
        preview.show();
        while (preview.intPreviewZoomLevel() < 0)
            QApplication::processEvents();
        preview.hide();
    }
}

void PrintPreviewNextPage(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    frmPrintPreview preview;
    preview.SetFormValues(fixture.window->dbsDatabaseSchema(), nullptr);
    preview.show();
    while (preview.intPreviewZoomLevel() < 0)
        QApplication::processEvents();
    for (auto _ : state) {
        preview.btnNext_Click();
        preview.btnFirst_Click();
    }
    state.counters["pages"] = benchmark::Counter(2.0 * static_cast<double>(state.iterations()));
    preview.hide();
}

void PrintPreviewComposeMiddlePage(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    frmPrintPreview preview;
    preview.SetFormValues(fixture.window->dbsDatabaseSchema(), nullptr);
    preview.show();
    while (preview.intPreviewZoomLevel() < 0)
        QApplication::processEvents();
    const int32_t middle = fixture.window->dbsDatabaseSchema()->lngPageCount() / 2;
    for (auto _ : state) {
        int32_t page = middle;
        preview.PrintPreviewDatabaseSchema(page);
    }
    preview.hide();
}

} // namespace

BENCHMARK(PrintPreviewOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PrintPreviewNextPage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PrintPreviewComposeMiddlePage)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(ManageCheckConstraintsOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ManageCheckConstraintsMove)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditCheckConstraintOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ManageObjectNamesOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ManageObjectNamesToggle)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ManageObjectOwnersOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ManageObjectOwnersApply)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditTableOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditTableQuickRename)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditColumnOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditColumnNullable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditUniqueConstraintOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditUniqueConstraintCustomName)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditForeignKeyOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditForeignKeyDeleteCascade)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditIndexOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditIndexCustomName)->Unit(benchmark::kMillisecond)->UseRealTime();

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
