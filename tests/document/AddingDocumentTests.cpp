// Adding, inserting and managing tables, views and comments: what a
// cancelled add leaves behind, the rollback of an add whose editor changed
// the document, where new boxes land, the insert point, the creation order
// of views, and the manage dialogs' one undo step.

#include "document/AddDeleteTestFixture.h"

#include "CDatabaseSchemaNameLookup.h"
#include "CDatabaseSchemaLayoutInternal.h"
#include "IManageDialogs.h"

#include <functional>

using AddingDocumentTest = AddDeleteTest;

namespace {

// A table column as the table editor adds it.
void AddColumnTo(CTable* table, const QString& name)
{
    udtColumnProperties record;
    record.strColumnName = name;
    record.strDataType = QStringLiteral("Integer");
    table->AddColumnSilently(record, QString(), false, false);
}

} // namespace

TEST_F(AddingDocumentTest, ACancelledAddWithoutChangesLeavesNoTraceAndGivesItsIDBack)
{
    struct Kind {
        const char* what;
        std::function<void(int32_t result)> script;   // the editor's answer, no change
        std::function<bool()> add;
        std::function<int32_t()> count;
        std::function<QString()> newName;   // the new object's name while its editor is open
    };
    QString seenName;
    const std::vector<Kind> kinds = {
        {"table",
         [&](int32_t result) {
             editors.onTable = [&, result](bool, CDatabaseSchema* document, int32_t tableID, bool&) {
                 seenName = document->clsTable(document->GetTableIndexFromID(tableID))->strTableName();
                 return result;
             };
         },
         [&] { return dbs->AddTable(false); }, [&] { return dbs->lngTableCount(); }, [&] { return seenName; }},
        {"view", [&](int32_t result) { viewDialogs.addEditView.result = result; },
         [&] { return dbs->AddView(false); }, [&] { return dbs->lngViewCount(); }, [] { return QString(); }},
        {"comment",
         [&](int32_t result) {
             objectDialogs.addEditComment.result = result;
             objectDialogs.addEditComment.title = QStringLiteral("Note");
         },
         [&] { return dbs->AddComment(); }, [&] { return dbs->lngCommentCount(); }, [] { return QString(); }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        kind.script(2);
        const int32_t before = kind.count();
        const int32_t counter = dbs->GetCurrentNewSchemaObjectIndex();
        const std::vector<int32_t> stack = dbs->lngViewZOrderIndexes();
        const int32_t names = dbs->NameLookup()->lngObjectNameCount();
        const int32_t selected = dbs->lngSelectedObjectCount();
        window.calls.clear();

        EXPECT_FALSE(kind.add());
        EXPECT_EQ(kind.count(), before);
        EXPECT_EQ(dbs->GetCurrentNewSchemaObjectIndex(), counter);
        EXPECT_EQ(dbs->lngViewZOrderIndexes(), stack);
        EXPECT_EQ(dbs->lngSelectedObjectCount(), selected);
        EXPECT_EQ(dbs->NameLookup()->lngObjectNameCount(), names);
        const QString name = kind.newName();
        if (!name.isEmpty()) {
            EXPECT_FALSE(dbs->IsDuplicateObjectName(name, 0)) << "the name index still holds " << name.toStdString();
        }
        // Whatever the explorer was told of the new object, it ends rebuilt
        // (or never heard of it).
        const QStringList calls = ExplorerCalls();
        EXPECT_TRUE(calls.isEmpty() || calls.last() == QStringLiteral("load:0:0")) << calls.join(' ').toStdString();

        // The next object of any kind receives the ID the cancelled one had.
        kind.script(1);
        ASSERT_TRUE(kind.add());
        EXPECT_EQ(dbs->GetCurrentNewSchemaObjectIndex(), counter + 1);
        EXPECT_EQ(kind.count(), before + 1);
    }
}

TEST_F(AddingDocumentTest, ACancelledAddThatChangedTheDocumentPutsItBack)
{
    // The table editor adds a column and reports the change; a view editor
    // names its view and takes a source; the keys made to the selected
    // tables before the editor opened go too.
    dbs->SetSelectedTable(customers->lngTableID(), true, false, false, false);
    dbs->setBlnDirty(false);
    const int32_t counter = dbs->GetCurrentNewSchemaObjectIndex();
    editors.onTable = [&](bool, CDatabaseSchema* document, int32_t tableID, bool& dirty) {
        AddColumnTo(document->clsTable(document->GetTableIndexFromID(tableID)), QStringLiteral("Extra"));
        dirty = true;
        return 2;
    };
    for (const bool withSelectedTables : {false, true}) {
        SCOPED_TRACE(withSelectedTables);
        EXPECT_FALSE(dbs->AddTable(withSelectedTables));
        EXPECT_EQ(TableNames(), (QStringList{QStringLiteral("Customers"), QStringLiteral("Orders")}));
        EXPECT_EQ(dbs->lngForeignKeyCount(), 0);
        EXPECT_EQ(dbs->GetCurrentNewSchemaObjectIndex(), counter);
        EXPECT_FALSE(dbs->blnDirty());
    }

    viewDialogs.addEditView.result = 2;
    viewDialogs.addEditView.rootName = QStringLiteral("Sales");
    viewDialogs.addEditView.sources = {{customers->lngTableID(), 11, QString(), QString()}};
    EXPECT_FALSE(dbs->AddView(true));
    EXPECT_EQ(dbs->lngViewCount(), 0);
    EXPECT_TRUE(dbs->lngViewZOrderIndexes().empty());
    EXPECT_EQ(dbs->GetCurrentNewSchemaObjectIndex(), counter);
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("Sales"), 0));
    EXPECT_FALSE(dbs->blnDirty());
}

TEST_F(AddingDocumentTest, ATableAddedWithTheSelectedTablesTakesKeysToThoseWithAKey)
{
    // Orders and Customers have primary keys; Loose has neither a key column
    // nor a unique constraint.
    CTable* loose = AddTable(QStringLiteral("Loose"));
    AddColumnTo(loose, QStringLiteral("Value"));
    for (CTable* table : {orders, loose, customers})
        dbs->SetSelectedTable(table->lngTableID(), true, false, false, false);
    int32_t keysWhileOpen = -1;
    editors.onTable = [&](bool, CDatabaseSchema* document, int32_t, bool&) {
        keysWhileOpen = document->lngForeignKeyCount();
        return 1;
    };

    ASSERT_TRUE(dbs->AddTable(true));
    EXPECT_EQ(keysWhileOpen, 2);
    CTable* added = dbs->clsTable(dbs->lngTableCount());
    ASSERT_EQ(dbs->lngForeignKeyCount(), 2);
    EXPECT_EQ(dbs->clsForeignKey(1)->lngParentTableID(), orders->lngTableID());
    EXPECT_EQ(dbs->clsForeignKey(2)->lngParentTableID(), customers->lngTableID());
    EXPECT_EQ(dbs->clsForeignKey(1)->lngChildTableID(), added->lngTableID());
    // The new table is the only one selected, in front, at (14, 14), moved
    // right by 13 with the end points of its keys on its west side, which
    // come inside the border with it.
    EXPECT_EQ(dbs->lngSelectedTableCount(), 1);
    EXPECT_EQ(dbs->lngSelectedTableID(1), added->lngTableID());
    EXPECT_EQ(added->lngLeft(), 27);
    EXPECT_EQ(added->lngTop(), 14);
    QString name;
    int32_t id = 0;
    dbs->GetNewTableInformation(name, id);
    EXPECT_EQ(id, added->lngTableID());
    EXPECT_TRUE(dbs->blnDirty());
}

TEST_F(AddingDocumentTest, NewViewsAndCommentsLandInsideTheBorderAndAreRemembered)
{
    viewDialogs.addEditView.result = 1;
    viewDialogs.addEditView.rootName = QStringLiteral("Sales");
    ASSERT_TRUE(dbs->AddView(false));
    CView* view = dbs->clsView(1);
    EXPECT_EQ(view->lngLeft(), 14);
    EXPECT_EQ(view->lngTop(), 14);
    EXPECT_EQ(dbs->lngViewZOrderIndexes(), std::vector<int32_t>{1});
    EXPECT_TRUE(dbs->IsDuplicateObjectName(view->strViewName(), 0));
    QString name;
    int32_t id = 0;
    dbs->GetNewViewInformation(name, id);
    EXPECT_EQ(id, view->lngViewID());
    EXPECT_EQ(name, view->strViewName());

    objectDialogs.addEditComment.result = 1;
    objectDialogs.addEditComment.title = QStringLiteral("Note");
    objectDialogs.addEditComment.text = QStringLiteral("Read me");
    ASSERT_TRUE(dbs->AddComment());
    CComment* comment = dbs->clsComment(1);
    EXPECT_EQ(comment->lngLeft(), 14);
    EXPECT_EQ(comment->lngTop(), 14);
    EXPECT_TRUE(dbs->IsCommentSelected(comment->lngCommentID()));
    EXPECT_EQ(dbs->lngSelectedObjectCount(), 1);
    QString text;
    QString title;
    dbs->GetNewCommentInformation(title, text, id);
    EXPECT_EQ(id, comment->lngCommentID());
    EXPECT_EQ(text, QStringLiteral("Read me"));
    EXPECT_EQ(title, QStringLiteral("Note"));
    EXPECT_EQ(window.calls.back().what, QStringLiteral("add"));
    EXPECT_EQ(window.calls.back().kind, int32_t(enuSchemaObjectComment));
}

TEST_F(AddingDocumentTest, TheInsertPointIsClampedForBoxesAndTakenBackToFullSizeHalvesToEven)
{
    editors.onTable = [](bool, CDatabaseSchema*, int32_t, bool&) { return 1; };
    objectDialogs.addEditComment.result = 1;
    objectDialogs.addEditComment.title = QStringLiteral("Note");
    struct Case {
        const char* what;
        int32_t x;
        float zoom;
        int32_t left;
    };
    // 5 is clamped to 14 for a table (28 at half size); a comment's point is
    // not clamped, but its move keeps it off the 14-pixel border.
    const std::vector<Case> tables = {{"clamped", 5, 0.5f, 28}, {"half down", 61, 2.0f, 30}, {"half up", 63, 2.0f, 32},
                                      {"full size", 100, 1.0f, 100}};
    for (const Case& c : tables) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(dbs->InsertTable(c.x, 200, c.zoom, false));
        EXPECT_EQ(dbs->clsTable(dbs->lngTableCount())->lngLeft(), c.left);
    }
    const std::vector<Case> comments = {{"border", 5, 0.5f, 14}, {"half down", 61, 2.0f, 30}};
    for (const Case& c : comments) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(dbs->InsertComment(c.x, 200, c.zoom));
        EXPECT_EQ(dbs->clsComment(dbs->lngCommentCount())->lngLeft(), c.left);
    }
    // A refused add only refreshes the commands.
    objectDialogs.addEditComment.result = 2;
    DefaultMainWindowServices().Clear();
    EXPECT_FALSE(dbs->InsertComment(50, 50, 1.0f));
    EXPECT_EQ(DefaultMainWindowServices().cutCopyPasteCalls.size(), 1u);
    EXPECT_EQ(DefaultMainWindowServices().alignmentCalls.size(), 1u);
}

TEST_F(AddingDocumentTest, MovingAViewInTheCreationOrderKeepsEveryViewsStackPosition)
{
    std::vector<CView*> views;
    for (const char* name : {"A", "B", "C", "D", "E"})
        views.push_back(AddView(QString::fromLatin1(name)));
    // Stacked bottom to top: C, A, E, B, D.
    DocumentLayout::BringViewToFront(*dbs, views[0]->lngViewID());
    DocumentLayout::BringViewToFront(*dbs, views[4]->lngViewID());
    DocumentLayout::BringViewToFront(*dbs, views[1]->lngViewID());
    DocumentLayout::BringViewToFront(*dbs, views[3]->lngViewID());
    const auto stackNames = [&] {
        QStringList names;
        for (const int32_t index : dbs->lngViewZOrderIndexes())
            names.append(dbs->clsView(index)->strViewName());
        return names.join(QString());
    };
    ASSERT_EQ(stackNames(), QStringLiteral("CAEBD"));
    dbs->setBlnDirty(false);

    EXPECT_TRUE(dbs->MoveViewCreationOrder(5, 2));
    EXPECT_EQ(ViewNames().join(QString()), QStringLiteral("AEBCD"));
    EXPECT_EQ(stackNames(), QStringLiteral("CAEBD"));
    EXPECT_TRUE(dbs->blnDirty());

    dbs->setBlnDirty(false);
    EXPECT_TRUE(dbs->MoveViewCreationOrder(2, 2));
    EXPECT_TRUE(dbs->blnDirty());
    dbs->setBlnDirty(false);
    EXPECT_FALSE(dbs->MoveViewCreationOrder(0, 1));
    EXPECT_FALSE(dbs->MoveViewCreationOrder(1, 6));
    EXPECT_EQ(ViewNames().join(QString()), QStringLiteral("AEBCD"));
    EXPECT_FALSE(dbs->blnDirty());

    // Inserting by creation order: before C, after the last view, and with
    // no reference.
    viewDialogs.addEditView.result = 1;
    struct Case {
        int32_t referenceID;
        bool after;
        QString name;
        QString order;
    };
    const std::vector<Case> cases = {{views[2]->lngViewID(), false, QStringLiteral("F"), QStringLiteral("AEBFCD")},
                                     {views[3]->lngViewID(), true, QStringLiteral("G"), QStringLiteral("AEBFCDG")},
                                     {-1, false, QStringLiteral("H"), QStringLiteral("AEBFCDGH")},
                                     {999, true, QStringLiteral("I"), QStringLiteral("AEBFCDGHI")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        viewDialogs.addEditView.rootName = c.name;
        ASSERT_TRUE(dbs->InsertViewByCreationOrder(c.referenceID, c.after));
        QStringList names;
        for (const CView* view : dbs->Views())
            names.append(view->udtViewProperties().strRootName);
        EXPECT_EQ(names.join(QString()), c.order);
        // The new view is on top of the stack.
        EXPECT_EQ(dbs->clsView(dbs->lngViewZOrderIndexes().back())->udtViewProperties().strRootName, c.name);
    }
}

TEST_F(AddingDocumentTest, AManageDialogIsOneUndoStepOnlyWhenItEndsWithOKAfterAChange)
{
    testsupport::ScopedManageDialogs manage;
    editors.onTable = [](bool, CDatabaseSchema*, int32_t, bool&) { return 1; };
    objectDialogs.addEditComment.result = 1;
    objectDialogs.addEditComment.title = QStringLiteral("Note");
    viewDialogs.addEditView.result = 1;
    struct Kind {
        const char* what;
        enuManageDialog kind;
        std::function<void(CDatabaseSchema&)> act;   // as the dialog's commands
        std::function<bool()> manage;
        std::function<QString()> state;
    };
    const auto tableState = [&] { return TableNames().join(QLatin1Char(',')); };
    const std::vector<Kind> kinds = {
        {"tables", enuManageDialog::Tables,
         [](CDatabaseSchema& document) {
             // Two tables added and one deleted.
             document.AddTable(false);
             document.AddTable(false);
             bool confirm = false;
             document.DeleteTable(document.clsTable(1)->lngTableID(), confirm, false, true);
         },
         [&] { return dbs->ManageTables(); }, tableState},
        {"views", enuManageDialog::Views,
         [](CDatabaseSchema& document) { document.InsertViewByCreationOrder(-1, false); },
         [&] { return dbs->ManageViews(); }, [&] { return QString::number(dbs->lngViewCount()); }},
        {"comments", enuManageDialog::Comments, [](CDatabaseSchema& document) { document.AddComment(); },
         [&] { return dbs->ManageComments(); }, [&] { return QString::number(dbs->lngCommentCount()); }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        testsupport::FakeManageDialogs::Script& script = manage.dialogs.For(kind.kind);
        script.act = kind.act;
        dbs->setBlnDirty(false);
        const QString before = kind.state();
        const int32_t counter = dbs->GetCurrentNewSchemaObjectIndex();

        // Cancel, or OK without a change (the dialog answers 2 for both):
        // the document is as before and there is no undo step.
        script.result = 2;
        EXPECT_FALSE(kind.manage());
        EXPECT_EQ(script.seenDocument, dbs.get());
        EXPECT_EQ(kind.state(), before);
        EXPECT_EQ(dbs->GetCurrentNewSchemaObjectIndex(), counter);
        EXPECT_FALSE(dbs->blnDirty());

        // OK after changes keeps them all.
        script.result = 1;
        EXPECT_TRUE(kind.manage());
        EXPECT_NE(kind.state(), before);
        EXPECT_TRUE(dbs->blnDirty());
        EXPECT_EQ(script.shown, 2);
    }
}

TEST_F(AddingDocumentTest, AFailingViewEditorLeavesTheDocumentAsBeforeTheAdd)
{
    const int32_t counter = dbs->GetCurrentNewSchemaObjectIndex();
    viewDialogs.addEditView.result = 1;
    viewDialogs.addEditView.rootName = QStringLiteral("Sales");
    viewDialogs.addEditView.fail = true;
    EXPECT_FALSE(dbs->AddView(false));
    EXPECT_EQ(dbs->lngViewCount(), 0);
    EXPECT_TRUE(dbs->lngViewZOrderIndexes().empty());
    EXPECT_EQ(dbs->GetCurrentNewSchemaObjectIndex(), counter);
}
