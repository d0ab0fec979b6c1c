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
//   ManageTablesOpen, ManageForeignKeysOpen, ManageIndexesOpen,
//     ManageViewsOpen, ManageCommentsOpen: each manage dialog opened over the
//     capacity document (list filled and sorted) and closed with OK, nothing
//     changed.
//   ManageViewsMove, ManageCommentsDelete: the last view moved to the top in
//     creation order, a comment deleted, then OK, one undoable step each.
//   EditViewOpen: Edit View on a wizard view of 150 columns over three
//     joined tables (every tab loaded) and closed with Cancel.
//   EditViewMoveColumn: the same dialog, the last column moved to the top
//     in "Selected" and OK, recorded as one undoable step.
//   ManageRulesOpen, ManageTypesOpen: the list dialogs over the document's
//     300 rules and 300 types (each type bound to a rule and used by a column
//     of one table) opened and closed with OK, nothing changed.
//   ManageRulesDelete, ManageTypesDelete: the same dialogs, the last row
//     deleted (the type's columns converted to its storage type) and OK,
//     recorded as one undoable step (undone again outside the timing).
//   EditTypeOpen: the type editor opened (300 rules in its list) and closed
//     with Cancel.
//   EditTypeRename: the type editor on a type that columns use, renamed and
//     OK, recorded as one undoable step.
//   GenerateSQLOpen: the generate options dialog opened on the whole
//     capacity document, an index and a trigger added to every table (its
//     tree filled, every table, view and code object preselected), then
//     closed.
//   GenerateSQLCheckAll: in that dialog, one click of Check / Uncheck All.
//   EditViewColumnOpen: the view column editor opened on the first of a
//     chain of ten wizard views (150 columns, three joined sources of 150
//     columns each; every next view picks all columns of the one before,
//     with an index on its first column) and closed with Cancel.
//   EditViewColumnExpression: the same dialog, the column made a computed
//     one with a new expression (its name kept) and OK, recorded as one
//     undoable step.
//   EditViewColumnRename: the same dialog, the column given a new custom
//     name and OK, recorded as one undoable step; the name is carried down
//     the whole chain and into the indexes (the document copies itself once
//     per view it carries the name into).
//   ConfirmDeleteViewColumnOpen: the column delete confirmation on the
//     first view's first column, used down the whole chain, answered No.
//   EditStoredProcedureOpen: the stored-procedure editor opened on a
//     procedure of 64,000 characters and closed with Cancel.
//   EditStoredProcedureReplace: the same editor, the whole text replaced as
//     one undoable edit and OK, recorded as one undoable step.
//   EditTriggerOpen: the trigger editor opened on a trigger of a 150-column
//     table and closed with Cancel.
//   StoredProcedureWizardEdit: the stored-procedure editor opened, the
//     wizard's Edit procedure of a 150-column table written into it and OK.
//   GotoOpen: the go-to dialog opened on its largest list, the 600
//     comments, and closed with Cancel.
//   SearchReplaceColumnName: the search window over the tables, one column
//     of the middle table renamed by Replace (its snapshot, the propagation
//     and the refill) and OK, recorded as one undoable step; the search that
//     lists the row is not timed.
//   SearchEveryColumnName: a search of the tables for a text found in
//     every one of the 45000 column names, into a plain list of rows
//     (measured and reported; no target).
//   ManageObjectNamesOpen, ManageObjectOwnersOpen: the name and owner
//     managers opened with the filter "All" (every named or owned object
//     listed) and closed with OK, nothing changed.
//   ManageObjectNamesToggle: the name manager, one object's custom name
//     switched and OK, recorded as one undoable step.
//   ManageObjectOwnersApply: the owner manager, one owner applied to one
//     table (the run's pause cut out) and OK, recorded as one undoable step.
// Target for each but the search of every column name: 100 ms. The budget
// of the view-column rename is printed after the runs.

#include "BudgetReporter.h"
#include "CBoxRenderer.h"
#include "CCodeObjectDialogs.h"
#include "CConnectorDrawer.h"
#include "CCreationOrderDialog.h"
#include "CManageDialogFrame.h"
#include "CFrameDiagramDialogs.h"
#include "CCheckConstraint.h"
#include "CDatabaseSchema.h"
#include "CDocumentDialogs.h"
#include "CForeignKey.h"
#include "CIndex.h"
#include "CKeyDialogs.h"
#include "CListView.h"
#include "CColumn.h"
#include "CRowListPart.h"
#include "CRule.h"
#include "CType.h"
#include "IUserInterface.h"
#include "CManageDialogs.h"
#include "CObjectDialogs.h"
#include "CStoredProcedure.h"
#include "CTable.h"
#include "CTableDialogs.h"
#include "CTreeView.h"
#include "CTrigger.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "CViewDialogs.h"
#include "DiagramCapacityDocument.h"
#include "frmAddEditCheckConstraint.h"
#include "frmAddEditStoredProcedure.h"
#include "frmManageRuleTypeList.h"
#include "frmAddEditType.h"
#include "frmAddEditTrigger.h"
#include "frmStoredProcedureWizard.h"
#include "frmAddEditColumn.h"
#include "frmAddEditForeignKey.h"
#include "frmAddEditIndex.h"
#include "frmAddEditUniqueConstraint.h"
#include "frmAddEditView.h"
#include "frmGenerateSQL.h"
#include "CTableColumnsTab.h"
#include "frmAddEditTable.h"
#include "frmDatabaseSchemaGoto.h"
#include "frmDatabaseSchemaSearch.h"
#include "modSearchAndReplaceUtilities.h"
#include "frmManageCheckConstraints.h"
#include "frmManageObjectNames.h"
#include "frmManageObjectOwners.h"
#include "frmPrintPreview.h"
#include "ctlSQLTextBox.h"
#include "frmAddEditViewColumn.h"
#include "frmConfirmDeleteViewFromObject.h"
#include "modListViewUtilities.h"
#include "frmDatabaseSchema.h"
#include "modApplicationSettings.h"
#include "modWindows32API.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QPointer>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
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

// Runs act on the procedure editor's wizard once it has loaded.
void ActWhenWizardLoaded(frmAddEditStoredProcedure& editor, const std::function<void(frmStoredProcedureWizard&)>& act)
{
    QPointer<frmAddEditStoredProcedure> guard(&editor);
    QTimer::singleShot(0, [guard, act] {
        if (!guard)
            return;
        frmStoredProcedureWizard* wizard = guard->Wizard();
        if (wizard != nullptr && wizard->blnFormActivated())
            act(*wizard);
        else
            ActWhenWizardLoaded(*guard, act);
    });
}

struct EditorBenchFixture {
    CBoxRenderer renderer;
    CConnectorDrawer drawer;
    CTableDialogs tableDialogs;
    CKeyDialogs keyDialogs;
    CObjectDialogs objectDialogs;
    CManageDialogs manageDialogs;
    CFrameDiagramDialogs diagramDialogs{nullptr};
    CDocumentDialogs documentDialogs;
    CViewDialogs viewDialogs;
    CCodeObjectDialogs codeObjectDialogs;
    std::unique_ptr<frmDatabaseSchema> window;
    int32_t tableID = 0;
    int32_t uniqueConstraintID = 0;
    int32_t foreignKeyID = 0;
    int32_t indexID = 0;
    int32_t checkConstraintID = 0;
    int32_t viewID = 0;
    int32_t typeID = 0;
    int32_t longProcedureID = 0;
    int32_t triggerID = 0;
    int32_t chainViewID = 0;

    EditorBenchFixture()
    {
        InstallBoxRenderer(&renderer);
        InstallConnectorDrawer(&drawer);
        InstallTableDialogs(&tableDialogs);
        InstallKeyDialogs(&keyDialogs);
        InstallObjectDialogs(&objectDialogs);
        InstallCodeObjectDialogs(&codeObjectDialogs);
        InstallManageDialogs(&manageDialogs);
        InstallDiagramDialogs(&diagramDialogs);
        InstallDocumentDialogs(&documentDialogs);
        InstallViewDialogs(&viewDialogs);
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
        AddWizardView(document, tables, tables.size() / 2);
        // One check constraint per table, 300 in all.
        for (CTable* table : tables) {
            auto constraint = std::make_unique<CCheckConstraint>();
            CCheckConstraint* added = constraint.get();
            added->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), true);
            document.Append(std::move(constraint));
            added->AddCheckConstraintSilently(table->lngTableID());
            document.AddToNameLookup(added->lngCheckConstraintID(), added->strCheckConstraintName(), QString());
            if (table->lngTableID() == tableID)
                checkConstraintID = added->lngCheckConstraintID();
        }
        AddViewChain(document, tables);
        AddCodeObjects(document, middle);
        AddRulesAndTypes(document, tables);
        window->HandleFormResize();
        window->DrawDatabaseSchema(false, false);
        QApplication::processEvents();
    }
    // 300 rules and 300 types, type i bound to rule i and the data type of
    // the second column of table i.
    void AddRulesAndTypes(CDatabaseSchema& document, const std::vector<CTable*>& tables)
    {
        for (int32_t i = 0; i < 300; ++i) {
            auto made = std::make_unique<CRule>();
            CRule* rule = made.get();
            rule->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex());
            document.Append(std::move(made));
            rule->setStrRuleName(QStringLiteral("BenchRule%1").arg(i, 3, 10, QLatin1Char('0')));
            rule->setStrRuleSQL(QStringLiteral("@value > 0"));
            document.AddToNameLookup(rule->lngRuleID(), rule->strRuleName(), QString());
            auto typeMade = std::make_unique<CType>();
            CType* type = typeMade.get();
            type->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex());
            document.Append(std::move(typeMade));
            udtTypeProperties record = type->udtTypeProperties();
            record.strRootName = QStringLiteral("BenchType%1").arg(i, 3, 10, QLatin1Char('0'));
            record.strPhysicalStorageType = QStringLiteral("Int");
            record.enuSize = NotApplicable;
            record.lngRuleID = rule->lngRuleID();
            type->setUdtTypeProperties(record);
            if (i < int32_t(tables.size())) {
                CTable* table = tables.at(size_t(i));
                // Column 2: in no key, so a rename asks nothing of the keys.
                CColumn* column = table->clsColumn(2);
                udtColumnProperties columnRecord = column->udtColumnProperties();
                columnRecord.strDataType = type->strTypeName();
                column->setUdtColumnProperties(columnRecord);
            }
            if (i == 150)
                typeID = type->lngTypeID();
        }
    }
    // A procedure of 64,000 characters and a trigger on the middle table.
    void AddCodeObjects(CDatabaseSchema& document, CTable* table)
    {
        auto procedure = std::make_unique<CStoredProcedure>();
        CStoredProcedure* added = procedure.get();
        added->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex());
        document.Append(std::move(procedure));
        QString text = QStringLiteral("CREATE PROCEDURE uspLong\r\nAS\r\n");
        while (text.size() < 64000 - 40)
            text += QStringLiteral("SELECT intColumn FROM SomeTable -- 1\r\n");
        added->setUdtStoredProcedureProperties({QString(), QString(), text.left(64000)});
        document.AddToNameLookup(added->lngStoredProcedureID(), added->strStoredProcedureName(), QString());
        longProcedureID = added->lngStoredProcedureID();
        auto trigger = std::make_unique<CTrigger>();
        CTrigger* made = trigger.get();
        made->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), true);
        document.Append(std::move(trigger));
        made->AddTriggerSilently(table->lngTableID());
        document.AddToNameLookup(made->lngTriggerID(), made->strTriggerName(), QString());
        triggerID = made->lngTriggerID();
    }
    bool EditStoredProcedure(const std::function<void(frmAddEditStoredProcedure&)>& act)
    {
        return RunDialog<frmAddEditStoredProcedure>("EditorBenchmarks::EditStoredProcedure", act, [this] {
            QString name;
            return window->dbsDatabaseSchema()->EditStoredProcedure(longProcedureID, name);
        });
    }
    bool EditTrigger(const std::function<void(frmAddEditTrigger&)>& act)
    {
        return RunDialog<frmAddEditTrigger>("EditorBenchmarks::EditTrigger", act, [this] {
            QString name;
            return window->dbsDatabaseSchema()->EditTrigger(triggerID, name);
        });
    }
    ~EditorBenchFixture()
    {
        window->setBlnDirty(false);
        window->Form_Unload();
        window.reset();
        drawer.Clear();
        InstallDiagramDialogs(nullptr);
        InstallDocumentDialogs(nullptr);
        InstallCodeObjectDialogs(nullptr);
        InstallViewDialogs(nullptr);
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
            table.findChild<CTableColumnsTab*>()->RunListCommand(listcommands::ListCommand::Edit);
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
        document.Append(std::move(constraint));
        unique->SetParentTable(table->lngTableID());
        unique->AddColumn(table->lngTableID(), table->clsColumn(2)->strColumnName());
        unique->UpdateUniqueConstraintName(false);
        uniqueConstraintID = unique->lngUniqueConstraintID();
        auto made = std::make_unique<CIndex>();
        CIndex* index = made.get();
        index->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), false);
        document.Append(std::move(made));
        index->SetParentTable(table->lngTableID());
        for (int32_t c = 3; c < 3 + 16; ++c)
            index->AddColumn(table->lngTableID(), table->clsColumn(c)->strColumnName(), 0);
        indexID = index->lngIndexID();
        for (const CForeignKey* key : document.ForeignKeys()) {
            if (key->lngChildTableID() == table->lngTableID())
                foreignKeyID = key->lngForeignKeyID();
        }
    }
    // Ten wizard views, each built on the one before; the first over three
    // joined tables of 150 columns. Each view holds 150 picked columns and an
    // index on its first column.
    void AddViewChain(CDatabaseSchema& document, const std::vector<CTable*>& tables)
    {
        int32_t previousID = 0;
        for (int32_t n = 1; n <= 10; ++n) {
            auto made = std::make_unique<CView>();
            CView* view = made.get();
            view->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), true);
            document.Append(std::move(made));
            udtViewProperties record = view->udtViewProperties();
            record.blnUseCustomName = true;
            record.strRootName = QStringLiteral("BenchChain") + QString::number(n);
            record.udtCustomNamingItem.strPrefix.clear();
            record.udtCustomNamingItem.strSuffix.clear();
            view->setUdtViewProperties(record);
            document.AddToNameLookup(view->lngViewID(), view->strViewName(), QString());
            QStringList names;
            QString alias;
            if (previousID == 0) {
                view->AddFromObjectSilently(tables.at(0)->lngTableID(), 11, QStringLiteral("a"), QString());
                view->AddFromObjectSilently(tables.at(1)->lngTableID(), 11, QStringLiteral("b"), QStringLiteral("a"));
                view->AddFromObjectSilently(tables.at(2)->lngTableID(), 11, QStringLiteral("c"), QStringLiteral("b"));
                alias = QStringLiteral("a");
                for (int32_t c = 1; c <= tables.at(0)->lngColumnCount(); ++c)
                    names.append(tables.at(0)->clsColumn(c)->strColumnName());
                chainViewID = view->lngViewID();
            } else {
                view->AddFromObjectSilently(previousID, 15, QStringLiteral("v"), QString());
                alias = QStringLiteral("v");
                const CView* previous = document.clsView(document.GetViewIndexFromID(previousID));
                for (int32_t c = 1; c <= previous->lngColumnCount(); ++c)
                    names.append(previous->clsColumn(c)->strColumnName());
            }
            for (const QString& name : names) {
                udtViewColumnProperties column;
                column.strComputedValue = alias + QLatin1Char('.') + name;
                view->AddColumnSilently(column, {udtSubColumn{alias, name}});
            }
            auto index = std::make_unique<CIndex>();
            CIndex* added = index.get();
            added->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), false);
            document.Append(std::move(index));
            added->SetParentTable(view->lngViewID());
            added->AddColumn(view->lngViewID(), view->clsColumn(1)->strColumnName(), 0);
            previousID = view->lngViewID();
        }
    }
    CView* ChainView() const
    {
        CDatabaseSchema& document = *window->dbsDatabaseSchema();
        return document.clsView(document.GetViewIndexFromID(chainViewID));
    }
    // The view column editor on the chain's first view as a window command;
    // act runs on the loaded dialog.
    bool EditViewColumn(const std::function<void(frmAddEditViewColumn&)>& act)
    {
        QTimer::singleShot(0, [act] { ActWhenLoaded<frmAddEditViewColumn>(act); });
        udtCommandFrame frame;
        frame.redraw = enuFrameRedraw::OnChange;
        return window->RunCommand("EditorBenchmarks::EditViewColumn", frame, [this] { return ChainView()->EditColumn(2); });
    }
    // A wizard view over the table at the position and the two before it,
    // each joined to the next along its foreign key, 50 columns of each.
    void AddWizardView(CDatabaseSchema& document, const std::vector<CTable*>& tables, size_t position)
    {
        auto made = std::make_unique<CView>();
        CView* view = made.get();
        view->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), true);
        document.Append(std::move(made));
        QString parent;
        for (size_t t = position; t > position - 3; --t) {
            if (!view->AddFromObjectSilently(tables.at(t)->lngTableID(), 11, QString(), parent))
                return;
            const QString alias = view->udtFromObject(view->lngFromObjectCount()).strAlias;
            for (int32_t c = 1; c <= 50; ++c) {
                const QString column = tables.at(t)->clsColumn(c)->strColumnName();
                udtViewColumnProperties record;
                record.strComputedValue = alias + QLatin1Char('.') + column;
                view->AddColumnSilently(record, {udtSubColumn{alias, column}});
            }
            parent = alias;
        }
        document.AddToNameLookup(view->lngViewID(), view->strViewName(), QString());
        viewID = view->lngViewID();
    }
    // Edit View as a window command; act runs once the dialog has loaded
    // (the document's own steps before it may run pending events).
    bool EditView(const std::function<void(frmAddEditView&)>& act)
    {
        QTimer::singleShot(0, [act] { ActWhenLoaded<frmAddEditView>(act); });
        udtCommandFrame frame;
        frame.redraw = enuFrameRedraw::OnChange;
        return window->RunCommand("EditorBenchmarks::EditView", frame, [this] {
            QString name;
            return window->dbsDatabaseSchema()->EditView(viewID, name);
        });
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
    // A manage dialog of src/dialogs as a window command through its
    // document operation; act runs on the loaded dialog.
    bool Manage(const char* name, const std::function<void(CManageDialogFrame&)>& act,
                bool (CDatabaseSchema::*open)())
    {
        return RunDialog<CManageDialogFrame>(name, act, [this, open] { return (window->dbsDatabaseSchema()->*open)(); });
    }
    bool ManageCheckConstraints(const std::function<void(frmManageCheckConstraints&)>& act)
    {
        return RunDialog<frmManageCheckConstraints>("EditorBenchmarks::ManageCheckConstraints", act,
                                                    [this] { return window->dbsDatabaseSchema()->ManageCheckConstraints(); });
    }
    template <typename Form>
    bool Manage(bool rules, const std::function<void(Form&)>& act)
    {
        return RunDialog<Form>("EditorBenchmarks::Manage", act, [this, rules] {
            return rules ? window->dbsDatabaseSchema()->ManageRules() : window->dbsDatabaseSchema()->ManageTypes();
        });
    }
    // The type editor counts as changed until its first activation: act
    // waits for it.
    bool EditType(const std::function<void(frmAddEditType&)>& act)
    {
        QTimer::singleShot(0, [act] { ActWhenLoaded<frmAddEditType>(act); });
        udtCommandFrame frame;
        frame.redraw = enuFrameRedraw::OnChange;
        return window->RunCommand("EditorBenchmarks::EditType", frame, [this] {
            QString name;
            return window->dbsDatabaseSchema()->EditType(typeID, name);
        });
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

// The search window's control of the name.
template <typename Control>
Control* SearchControl(QWidget& form, const char* name)
{
    return form.findChild<Control*>(QString::fromLatin1(name));
}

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
            form.findChild<CTableColumnsTab*>()->ProcessColumnLabelEdit(text);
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

void ManageDialogOpen(benchmark::State& state, bool (CDatabaseSchema::*open)())
{
    EditorBenchFixture& fixture = EditorFixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            fixture.Manage("EditorBenchmarks::Manage", [](CManageDialogFrame& form) { form.btnOK_Click(); }, open));
    fixture.window->ClearUndo();
}

void ManageTablesOpen(benchmark::State& state)
{
    ManageDialogOpen(state, &CDatabaseSchema::ManageTables);
}

void ManageForeignKeysOpen(benchmark::State& state)
{
    ManageDialogOpen(state, &CDatabaseSchema::ManageForeignKeys);
}

void ManageIndexesOpen(benchmark::State& state)
{
    ManageDialogOpen(state, &CDatabaseSchema::ManageIndexes);
}

void ManageViewsOpen(benchmark::State& state)
{
    ManageDialogOpen(state, &CDatabaseSchema::ManageViews);
}

void ManageCommentsOpen(benchmark::State& state)
{
    ManageDialogOpen(state, &CDatabaseSchema::ManageComments);
}

void ManageViewsMove(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    for (auto _ : state) {
        const bool changed = fixture.Manage(
            "EditorBenchmarks::ManageViews",
            [](CManageDialogFrame& frame) {
                auto& form = dynamic_cast<CCreationOrderDialog&>(frame);
                form.findChild<QRadioButton*>(QStringLiteral("optSort_1"))->setChecked(true);
                SelectListViewItem(form.List(), form.List()->ItemCount(), 1, true);
                form.Rows().Move(checkconstrainteditor::ListCommand::MoveToTop);
                form.btnOK_Click();
            },
            &CDatabaseSchema::ManageViews);
        if (!changed) {
            state.SkipWithError("the move did not end with OK");
            break;
        }
    }
    fixture.window->ClearUndo();
}

void ManageCommentsDelete(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    for (auto _ : state) {
        state.PauseTiming();
        // The document's delete question answered Yes.
        HeadlessUI().queuedAnswers.push_back(vbYes);
        state.ResumeTiming();
        const bool changed = fixture.Manage(
            "EditorBenchmarks::ManageComments",
            [](CManageDialogFrame& form) {
                form.findChild<QAbstractButton*>(QStringLiteral("btnDelete"))->click();
                form.btnOK_Click();
            },
            &CDatabaseSchema::ManageComments);
        if (!changed) {
            state.SkipWithError("the delete did not end with OK");
            break;
        }
    }
    fixture.window->ClearUndo();
}

void ManageCheckConstraintsMove(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    for (auto _ : state) {
        const bool changed = fixture.ManageCheckConstraints([](frmManageCheckConstraints& form) {
            form.findChild<QRadioButton*>(QStringLiteral("optSort_1"))->setChecked(true);
            SelectListViewItem(form.List(), form.List()->ItemCount(), 1, true);
            form.Rows().Move(checkconstrainteditor::ListCommand::MoveToTop);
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
void GotoOpen(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    CDatabaseSchema& document = *fixture.window->dbsDatabaseSchema();
    document.setEnuGotoObjectType(4);
    document.setLngGotoObjectID(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.RunDialog<frmDatabaseSchemaGoto>(
            "EditorBenchmarks::Goto", [](frmDatabaseSchemaGoto& form) { form.btnCancel_Click(); },
            [&document] { return document.SchemaGoto(); }));
    fixture.window->ClearUndo();
}

void SearchReplaceColumnName(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    CDatabaseSchema& document = *fixture.window->dbsDatabaseSchema();
    int32_t index = 0;
    document.IsValidTableID(fixture.tableID, index);
    const QString original = document.clsTable(index)->clsColumn(7)->strColumnName();
    const QString renamed = original + QStringLiteral("r");
    bool toRenamed = true;
    for (auto _ : state) {
        const QString from = toRenamed ? original : renamed;
        const QString to = toRenamed ? renamed : original;
        const bool changed = fixture.RunDialog<frmDatabaseSchemaSearch>(
            "EditorBenchmarks::Search",
            [&state, from, to](frmDatabaseSchemaSearch& form) {
                state.PauseTiming();
                SearchControl<QRadioButton>(form, "optSearchIn_2")->setChecked(true);
                if (!SearchControl<QCheckBox>(form, "chkTables")->isChecked())
                    SearchControl<QCheckBox>(form, "chkTables")->click();
                SearchControl<QCheckBox>(form, "chkFindWholeWord")->setChecked(true);
                SearchControl<QLineEdit>(form, "txtFind")->setText(from);
                SearchControl<QLineEdit>(form, "txtReplace")->setText(to);
                form.Search();
                state.ResumeTiming();
                form.Replace();
                form.btnOK_Click();
            },
            [&document] { return document.Search(); });
        if (!changed || document.clsTable(index)->clsColumn(7)->strColumnName() != to) {
            state.SkipWithError("the replace did not end with OK and the new name");
            break;
        }
        toRenamed = !toRenamed;
    }
    fixture.window->ClearUndo();
}

void SearchEveryColumnName(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    CDatabaseSchema& document = *fixture.window->dbsDatabaseSchema();
    size_t rows = 0;
    for (auto _ : state) {
BENCHMARK(ManageObjectNamesOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ManageObjectNamesToggle)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ManageObjectOwnersOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ManageObjectOwnersApply)->Unit(benchmark::kMillisecond)->UseRealTime();
        CSearchResultVector results;
        SearchDatabaseSchemaTables(document, results, QStringLiteral("Column"), true, false, false, false);
        rows = results.rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}

BENCHMARK(GotoOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SearchReplaceColumnName)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SearchEveryColumnName)->Unit(benchmark::kMillisecond)->UseRealTime();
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

void EditViewColumnOpen(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.EditViewColumn([](frmAddEditViewColumn& form) { form.btnCancel_Click(); }));
    fixture.window->ClearUndo();
}

void EditViewColumnExpression(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    // The runner calls this more than once: every round takes a new text.
    static int32_t round = 0;
    for (auto _ : state) {
        const QString step = QString::number(++round);
        const bool changed = fixture.EditViewColumn([step](frmAddEditViewColumn& form) {
            form.findChild<QCheckBox*>(QStringLiteral("chkUseComputedColumn"))->setChecked(true);
            const QString reference = form.rtbSelect()->Text().section(QLatin1Char(' '), 0, 0);
            // The new text as typed: a change of the box's own.
            form.rtbSelect()->setText(reference);
            form.rtbSelect()->setSelStart(static_cast<int32_t>(reference.size()));
            form.rtbSelect()->setSelText(QStringLiteral(" + ") + step);
            form.btnOK_Click();
        });
        if (!changed) {
            state.SkipWithError("the edit did not end with OK");
            break;
        }
    }
    fixture.window->ClearUndo();
}

void EditViewColumnRename(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    // The runner calls this more than once: every round takes a new name.
    static int32_t round = 0;
    for (auto _ : state) {
        const QString name = QStringLiteral("Renamed") + QString::number(++round);
        const bool changed = fixture.EditViewColumn([name](frmAddEditViewColumn& form) {
            form.findChild<QCheckBox*>(QStringLiteral("chkUseCustomName"))->setChecked(true);
            form.findChild<QLineEdit*>(QStringLiteral("txtAs"))->setText(name);
            form.btnOK_Click();
        });
        if (!changed) {
            state.SkipWithError("the rename did not end with OK");
            break;
        }
    }
    fixture.window->ClearUndo();
}

void ConfirmDeleteViewColumnOpen(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    CDatabaseSchema& document = *fixture.window->dbsDatabaseSchema();
    for (auto _ : state) {
        QTimer::singleShot(0, [] {
            ActWhenLoaded<frmConfirmDeleteViewColumn>([](frmConfirmDeleteViewColumn& form) {
                if (form.lvwAffectedItems()->ItemCount() < 18)
                    qFatal("the chain was not walked");
                form.btnNo_Click();
            });
        });
        benchmark::DoNotOptimize(document.ConfirmDeleteViewColumn(fixture.chainViewID, 1));
    }
}

void EditStoredProcedureOpen(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.EditStoredProcedure([](frmAddEditStoredProcedure& form) { form.btnCancel_Click(); }));
    fixture.window->ClearUndo();
}

void EditStoredProcedureReplace(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    for (auto _ : state) {
        const bool changed = fixture.EditStoredProcedure([](frmAddEditStoredProcedure& form) {
            QString text = form.rtbSQL()->Text();
            text.replace(QStringLiteral("-- 1"), QStringLiteral("-- 2"));
            if (text == form.rtbSQL()->Text())
                text.replace(QStringLiteral("-- 2"), QStringLiteral("-- 1"));
            form.rtbSQL()->ChangeText(text);
            form.btnOK_Click();
        });
        if (!changed) {
            state.SkipWithError("the edit did not end with OK");
            break;
        }
    }
    fixture.window->ClearUndo();
}

void EditTriggerOpen(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.EditTrigger([](frmAddEditTrigger& form) { form.btnCancel_Click(); }));
    fixture.window->ClearUndo();
}

void StoredProcedureWizardEdit(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    const int32_t tableID = fixture.tableID;
    for (auto _ : state) {
        const bool changed = fixture.EditStoredProcedure([tableID](frmAddEditStoredProcedure& form) {
            form.rtbSQL()->ChangeText(QString());
            ActWhenWizardLoaded(form, [tableID](frmStoredProcedureWizard& wizard) {
                const int entry = wizard.cmbTables()->findData(tableID);
                wizard.cmbTables()->setCurrentIndex(entry);
                wizard.cmbTables_Click();
                wizard.optWizardOptions()->button(1)->click();
                wizard.btnOK_Click();
            });
            form.GenerateStoredProcedure(false);
            form.btnOK_Click();
        });
        if (!changed) {
            state.SkipWithError("the wizard's text did not end with OK");
            break;
        }
    }
    fixture.window->ClearUndo();
}

// The capacity document with an index and a trigger on every table, made
// once for the generate dialog's cases.
CDatabaseSchema& GenerateBenchDocument()
{
    EditorBenchFixture& fixture = EditorFixture();
    CDatabaseSchema& document = *fixture.window->dbsDatabaseSchema();
    static bool completed = false;
    if (!completed) {
        completed = true;
        for (int32_t position = 1; position <= DiagramCapacityTables; ++position) {
            CTable* table = document.clsTable(position);
            auto made = std::make_unique<CIndex>();
            CIndex* index = made.get();
            index->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), false);
            document.Append(std::move(made));
            index->SetParentTable(table->lngTableID());
            index->AddColumn(table->lngTableID(), table->clsColumn(2)->strColumnName(), 0);
            auto trigger = std::make_unique<CTrigger>();
            CTrigger* added = trigger.get();
            added->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), true);
            document.Append(std::move(trigger));
            added->AddTriggerSilently(table->lngTableID());
        }
        document.BuildNameLookup();
    }
    return document;
}

std::unique_ptr<frmGenerateSQL> OpenGenerateSQL(CDatabaseSchema& document)
{
    std::vector<int32_t> tables(1, 0);
    std::vector<int32_t> views(1, 0);
    for (int32_t i = 1; i <= document.lngTableCount(); ++i)
        tables.push_back(document.clsTable(i)->lngTableID());
    for (int32_t i = 1; i <= document.lngViewCount(); ++i)
        views.push_back(document.clsView(i)->lngViewID());
    auto dialog = std::make_unique<frmGenerateSQL>();
    dialog->SetFormValues(&document, 1, QStringLiteral("/tmp/none/"), QStringLiteral("Capacity"), false, tables,
                          views, std::vector<int32_t>(1, 0), std::vector<int32_t>(1, 0), true, true);
    dialog->show();
    for (int pass = 0; pass < 100 && !dialog->blnControlsLoaded(); ++pass)
        QApplication::processEvents();
    return dialog;
}

void GenerateSQLOpen(benchmark::State& state)
{
    CDatabaseSchema& document = GenerateBenchDocument();
    for (auto _ : state) {
        std::unique_ptr<frmGenerateSQL> dialog = OpenGenerateSQL(document);
        benchmark::DoNotOptimize(dialog->tvwSchemaObjects()->NodeCount());
        dialog->btnCancel_Click();
    }
}

void GenerateSQLCheckAll(benchmark::State& state)
{
    CDatabaseSchema& document = GenerateBenchDocument();
    std::unique_ptr<frmGenerateSQL> dialog = OpenGenerateSQL(document);
    auto* checkAll = dialog->findChild<QCheckBox*>(QStringLiteral("chkCheckAll"));
    for (auto _ : state) {
        checkAll->click();
        QApplication::processEvents();
    }
    dialog->btnCancel_Click();
}

template <typename Form>
void ManageOpen(benchmark::State& state, bool rules)
{
    EditorBenchFixture& fixture = EditorFixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.Manage<Form>(rules, [](Form& form) { form.btnOK_Click(); }));
    fixture.window->ClearUndo();
}

void ManageRulesOpen(benchmark::State& state)
{
    ManageOpen<frmManageRules>(state, true);
}

void ManageTypesOpen(benchmark::State& state)
{
    ManageOpen<frmManageTypes>(state, false);
}

// The last row deleted and OK: one undo step, undone outside the timing.
template <typename Form>
void ManageDelete(benchmark::State& state, bool rules)
{
    EditorBenchFixture& fixture = EditorFixture();
    for (auto _ : state) {
        const bool changed = fixture.Manage<Form>(rules, [rules](Form& form) {
            SelectListViewItem(form.List(), form.List()->ItemCount(), 1, true);
            // Yes to the delete question; for a used type, No converts its columns.
            HeadlessUI().queuedAnswers = rules ? std::vector<int>{vbYes} : std::vector<int>{vbYes, vbNo};
            form.Rows().Remove();
            form.btnOK_Click();
        });
        state.PauseTiming();
        if (!changed || fixture.window->lngUndoCount() != 1) {
            state.SkipWithError("the deletion was not one undo step");
            break;
        }
        fixture.window->Undo();
        fixture.window->ClearUndo();
        state.ResumeTiming();
    }
    HeadlessUI().queuedAnswers.clear();
    fixture.window->ClearUndo();
}

void ManageRulesDelete(benchmark::State& state)
{
    ManageDelete<frmManageRules>(state, true);
}

void ManageTypesDelete(benchmark::State& state)
{
    ManageDelete<frmManageTypes>(state, false);
}

void EditTypeOpen(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.EditType([](frmAddEditType& form) { form.btnCancel_Click(); }));
    fixture.window->ClearUndo();
}

// Renamed back and forth, each rename one undo step carried into the columns.
void EditTypeRename(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    for (auto _ : state) {
        CDatabaseSchema& document = *fixture.window->dbsDatabaseSchema();
        const CType* type = document.clsType(document.GetTypeIndexFromID(fixture.typeID));
        const QString name = type != nullptr && type->strTypeName() == QStringLiteral("BenchRenamed")
                                 ? QStringLiteral("BenchType150")
                                 : QStringLiteral("BenchRenamed");
        const bool changed = fixture.EditType([name](frmAddEditType& form) {
            form.findChild<QLineEdit*>(QStringLiteral("txtTypeName"))->setText(name);
            form.btnOK_Click();
        });
        if (!changed) {
            state.SkipWithError("the rename did not end with OK");
            break;
        }
    }
    fixture.window->ClearUndo();
}

void EditViewOpen(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    if (fixture.viewID == 0) {
        state.SkipWithError("the wizard view was not built");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.EditView([](frmAddEditView& form) { form.btnCancel_Click(); }));
    fixture.window->ClearUndo();
}

void EditViewMoveColumn(benchmark::State& state)
{
    EditorBenchFixture& fixture = EditorFixture();
    for (auto _ : state) {
        const bool changed = fixture.EditView([](frmAddEditView& form) {
            auto* list = form.findChild<QListWidget*>(QStringLiteral("lstColumns"));
            form.findChild<QRadioButton*>(QStringLiteral("optShowColumns_1"))->setChecked(true);
            list->setCurrentRow(list->count() - 1);
            form.findChild<QPushButton*>(QStringLiteral("btnMoveColumnToTop"))->click();
            form.findChild<QPushButton*>(QStringLiteral("btnOK"))->setFocus();
            form.btnOK_Click();
        });
        if (!changed) {
            state.SkipWithError("the move did not end with OK");
            break;
        }
    }
    fixture.window->ClearUndo();
}

} // namespace

BENCHMARK(ManageRulesOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ManageTypesOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ManageRulesDelete)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ManageTypesDelete)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditTypeOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditTypeRename)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditStoredProcedureOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditStoredProcedureReplace)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditTriggerOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StoredProcedureWizardEdit)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditViewColumnOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditViewColumnExpression)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditViewColumnRename)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(EditViewOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditViewMoveColumn)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ConfirmDeleteViewColumnOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PrintPreviewOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PrintPreviewNextPage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PrintPreviewComposeMiddlePage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ManageCheckConstraintsOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ManageCheckConstraintsMove)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditCheckConstraintOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ManageTablesOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ManageForeignKeysOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ManageIndexesOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ManageViewsOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ManageCommentsOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ManageViewsMove)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ManageCommentsDelete)->Unit(benchmark::kMillisecond)->UseRealTime();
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
BENCHMARK(GenerateSQLOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(GenerateSQLCheckAll)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchbudgets::BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    g_editorBenchFixture.reset();
    benchmark::Shutdown();
    reporter.PrintBudgets({
        {"EditViewColumnRename", "a view-column rename carried through ten views", 100.0},
    });
    return 0;
}
