// Deleting tables, views and comments: the cascade of what depends on a
// table, the confirmation flag, the bulk delete of the selection with its
// status texts and progress, and the uses of a view column before it goes.

#include "document/AddDeleteTestFixture.h"

#include "CDatabaseSchemaNameLookup.h"
#include "CDatabaseSchemaDeletingInternal.h"

#include <algorithm>
#include <functional>

namespace {

using textconstants::CRLF;

} // namespace

using DeletingDocumentTest = AddDeleteTest;

// Customers carries a trigger, a check constraint, a foreign key (from
// Orders), a unique constraint and an index. Only is built on Customers
// alone and carries a trigger; OnOnly is built on Only alone; Twice uses
// Customers under two aliases; Joined uses Customers and Orders joined to it.
TEST_F(DeletingDocumentTest, DeletingATableTakesEverythingThatDependsOnIt)
{
    SilentKey(orders, customers);
    Constraint(customers, {QStringLiteral("Code")});
    AddIndex(customers, QStringLiteral("Code"));
    AddIndex(orders, QStringLiteral("Code"));
    AddCheck(customers, QStringLiteral("CustomerID > 0"));
    CTrigger* ordersTrigger = SilentTrigger(orders->lngTableID());
    SilentTrigger(customers->lngTableID());

    CView* only = AddView(QStringLiteral("Only"));
    ASSERT_TRUE(AddSource(only, customers));
    SilentTrigger(only->lngViewID());
    CView* onOnly = AddView(QStringLiteral("OnOnly"));
    ASSERT_TRUE(AddSource(onOnly, only));
    SilentTrigger(onOnly->lngViewID());
    CView* twice = AddView(QStringLiteral("Twice"));
    ASSERT_TRUE(AddSource(twice, customers, QStringLiteral("C1")));
    ASSERT_TRUE(AddSource(twice, customers, QStringLiteral("C2")));
    CView* joined = AddView(QStringLiteral("Joined"));
    ASSERT_TRUE(AddSource(joined, customers, QStringLiteral("C")));
    ASSERT_TRUE(AddSource(joined, orders, QStringLiteral("O"), QStringLiteral("C")));
    ASSERT_EQ(joined->udtFromObject(2).strParentTableAlias, QStringLiteral("C"));
    const int32_t customersID = customers->lngTableID();
    const int32_t onlyID = only->lngViewID();
    dbs->SetSelectedTable(customersID, true, false, false, false);
    dbs->setLngLastHitTableID(customersID);
    dbs->setBlnDirty(false);
    window.calls.clear();
    ui().messageBoxes.clear();

    bool confirm = false;
    ASSERT_TRUE(dbs->DeleteTable(customersID, confirm, true, true));
    EXPECT_TRUE(confirm);
    EXPECT_TRUE(ui().messageBoxes.empty());

    EXPECT_EQ(TableNames(), QStringList{QStringLiteral("Orders")});
    // Only goes with its table, OnOnly with Only, Twice once its second alias
    // is its last source; Joined keeps Orders, which loses its parent alias.
    EXPECT_EQ(ViewNames(), QStringList{QStringLiteral("Joined")});
    ASSERT_EQ(joined->lngFromObjectCount(), 1);
    EXPECT_EQ(joined->udtFromObject(1).strAlias, QStringLiteral("O"));
    EXPECT_TRUE(joined->udtFromObject(1).strParentTableAlias.isEmpty());
    // Only Orders' own trigger and index are left.
    ASSERT_EQ(dbs->lngTriggerCount(), 1);
    EXPECT_EQ(dbs->clsTrigger(1), ordersTrigger);
    EXPECT_EQ(dbs->lngCheckConstraintCount(), 0);
    EXPECT_EQ(dbs->lngForeignKeyCount(), 0);
    EXPECT_EQ(dbs->lngUniqueConstraintCount(), 0);
    ASSERT_EQ(dbs->lngIndexCount(), 1);
    EXPECT_EQ(dbs->clsIndex(1)->lngParentTableID(), orders->lngTableID());
    EXPECT_EQ(dbs->lngViewZOrderIndexes(), std::vector<int32_t>{1});

    EXPECT_EQ(dbs->lngSelectedTableCount(), 0);
    EXPECT_EQ(dbs->lngLastHitTableID(), 0);
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("Customers"), 0));
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("Only"), 0));
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("Joined"), 0));
    const QStringList calls = ExplorerCalls();
    EXPECT_TRUE(calls.contains(QStringLiteral("remove:11:") + QString::number(customersID)));
    EXPECT_TRUE(calls.contains(QStringLiteral("remove:15:") + QString::number(onlyID)));
    EXPECT_TRUE(dbs->blnDirty());
}

TEST_F(DeletingDocumentTest, TheConfirmationFlagTellsARefusalFromAFailure)
{
    CView* view = AddView(QStringLiteral("Sales"));
    CComment* titled = AddComment(QStringLiteral("Note"), QStringLiteral("Read me"));
    CComment* untitled = AddComment(QString(), QStringLiteral("abc"));

    struct Kind {
        const char* what;
        std::function<int32_t()> id;   // 0 once the object is gone
        std::function<bool(int32_t, bool&)> remove;
        QString prompt;
        QString title;
    };
    const auto idOf = [](auto* object, auto getID, auto isValid) {
        const int32_t id = (object->*getID)();
        return [=] { return isValid(id) ? id : 0; };
    };
    const std::vector<Kind> kinds = {
        {"table", idOf(orders, &CTable::lngTableID, [this](int32_t id) { return dbs->IsValidTableID(id); }),
         [this](int32_t id, bool& confirm) { return dbs->DeleteTable(id, confirm, true, true); },
         QStringLiteral("Delete Table: Orders") + CRLF + QStringLiteral("Are you sure?"), QStringLiteral("Delete Table")},
        {"view", idOf(view, &CView::lngViewID, [this](int32_t id) { return dbs->IsValidViewID(id); }),
         [this](int32_t id, bool& confirm) { return dbs->DeleteView(id, confirm, true); },
         QStringLiteral("Delete View: Sales") + CRLF + QStringLiteral("Are you sure?"), QStringLiteral("Delete View")},
        {"comment", idOf(titled, &CComment::lngCommentID, [this](int32_t id) { return dbs->IsValidCommentID(id); }),
         [this](int32_t id, bool& confirm) { return dbs->DeleteComment(id, confirm, true); },
         QStringLiteral("Delete Comment: Note") + CRLF + QStringLiteral("Are you sure?"),
         QStringLiteral("Delete Comment")},
        // An untitled comment is named by its text's first 45 characters
        // followed by "...", also when shorter.
        {"untitled comment",
         idOf(untitled, &CComment::lngCommentID, [this](int32_t id) { return dbs->IsValidCommentID(id); }),
         [this](int32_t id, bool& confirm) { return dbs->DeleteComment(id, confirm, false); },
         QStringLiteral("Delete Comment: abc...") + CRLF + QStringLiteral("Are you sure?"),
         QStringLiteral("Delete Comment")},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        const int32_t id = kind.id();
        ASSERT_GT(id, 0);

        // An ID of no object: no question, the flag as it came.
        ui().messageBoxes.clear();
        for (const bool asked : {true, false}) {
            bool confirm = asked;
            EXPECT_FALSE(kind.remove(999, confirm));
            EXPECT_EQ(confirm, asked);
        }
        EXPECT_EQ(std::count_if(ui().messageBoxes.begin(), ui().messageBoxes.end(),
                                [](const auto& box) { return box.prompt.startsWith(QLatin1String("Delete")); }),
                  0);

        // No (also the default button): the flag comes back False and the
        // object stays.
        ui().messageBoxes.clear();
        ui().queuedAnswers = {vbNo};
        bool confirm = true;
        EXPECT_FALSE(kind.remove(id, confirm));
        EXPECT_FALSE(confirm);
        EXPECT_EQ(kind.id(), id);
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes.front().prompt, kind.prompt);
        EXPECT_EQ(ui().messageBoxes.front().title, kind.title);
        EXPECT_EQ(ui().messageBoxes.front().buttons, vbYesNo | vbDefaultButton2);

        // Yes: the flag comes back True and the object goes.
        ui().messageBoxes.clear();
        ui().queuedAnswers = {vbYes};
        confirm = true;
        EXPECT_TRUE(kind.remove(id, confirm));
        EXPECT_TRUE(confirm);
        EXPECT_EQ(kind.id(), 0);
        EXPECT_EQ(ui().messageBoxes.size(), 1u);
    }

    // Without a question the flag comes back True.
    CComment* last = AddComment(QStringLiteral("Last"), QString());
    ui().messageBoxes.clear();
    bool confirm = false;
    EXPECT_TRUE(dbs->DeleteComment(last->lngCommentID(), confirm, false));
    EXPECT_TRUE(confirm);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(DeletingDocumentTest, TheBulkDeleteWritesItsStatusAndProgressAndRebuildsOnce)
{
    CView* view = AddView(QStringLiteral("Sales"));
    ASSERT_TRUE(AddSource(view, customers));
    CComment* comment = AddComment(QStringLiteral("Note"), QString());
    dbs->SetSelectedTable(customers->lngTableID(), true, false, false, false);
    dbs->SetSelectedTable(orders->lngTableID(), true, false, false, false);
    dbs->SetSelectedComment(comment->lngCommentID(), true, false, false, false);
    window.calls.clear();

    bool confirm = false;
    ASSERT_TRUE(dbs->DeleteSelectedObjects(confirm));
    EXPECT_TRUE(confirm);
    EXPECT_FALSE(dbs->blnDeletingObjects());
    EXPECT_EQ(dbs->lngTableCount(), 0);
    EXPECT_EQ(dbs->lngViewCount(), 0);   // built only on Customers
    EXPECT_EQ(dbs->lngCommentCount(), 0);

    // The explorer hears nothing during the passes and is rebuilt once.
    EXPECT_EQ(ExplorerCalls(), QStringList{QStringLiteral("load:0:0")});
    const QStringList& status = ui().statusTexts;
    const auto at = [&](const QString& text) { return status.indexOf(text); };
    const QString tables = QStringLiteral("Deleting Selected Tables");
    EXPECT_EQ(status.count(tables + QStringLiteral(" 100%")), 2);
    EXPECT_LT(at(tables + QStringLiteral(" 0%")), at(tables + QStringLiteral(" 50%")));
    EXPECT_LT(at(tables + QStringLiteral(" 50%")), at(tables + QStringLiteral(" 100%")));
    EXPECT_LT(at(QStringLiteral("Deleting Selected Comments 100%")), at(QStringLiteral("Resetting Reference Counts")));
    EXPECT_EQ(status.last(), QStringLiteral("Delete Completed"));
    EXPECT_FALSE(status.contains(QStringLiteral("Deleting Selected Views 0%")));   // no view was selected
    // Two tables give 37 and 50 (the pass's share rounded alone, halves to
    // the even neighbour), one comment 75; the progress bar ends full.
    EXPECT_EQ(ui().progressValues, (std::vector<int32_t>{0, 37, 50, 75, 75, 90, 100}));
    EXPECT_EQ(DefaultMainWindowServices().timerStarts, 1);
    EXPECT_EQ(DefaultMainWindowServices().timerStops, 1);
}

TEST_F(DeletingDocumentTest, ABulkDeleteAnsweredNoDeletesNothingAndReportsNoFailure)
{
    dbs->SetSelectedTable(customers->lngTableID(), true, false, false, false);
    AddComment(QStringLiteral("Note"), QString());
    dbs->SetSelectedComment(dbs->clsComment(1)->lngCommentID(), true, false, false, false);
    ui().queuedAnswers = {vbNo};

    bool confirm = true;
    EXPECT_FALSE(dbs->DeleteSelectedObjects(confirm));
    EXPECT_FALSE(confirm);
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes.front().prompt,
              QStringLiteral("Deleting 2 Schema Objects.") + CRLF
                  + QStringLiteral("Any related Constraints, Indexes, Triggers or Views may also be deleted.") + CRLF
                  + CRLF + QStringLiteral("Are you sure?"));
    EXPECT_EQ(ui().messageBoxes.front().title, QStringLiteral("Delete?"));
    EXPECT_EQ(ui().messageBoxes.front().buttons, vbYesNo | vbQuestion | vbDefaultButton2);
    EXPECT_EQ(dbs->lngTableCount(), 2);
    EXPECT_EQ(dbs->lngCommentCount(), 1);
    EXPECT_FALSE(ui().statusTexts.contains(QStringLiteral("Delete Failed")));
    EXPECT_FALSE(ui().statusTexts.contains(QStringLiteral("Delete Completed")));
    EXPECT_EQ(ui().progressValues, std::vector<int32_t>{100});
    EXPECT_EQ(DefaultMainWindowServices().timerStarts, 0);

    // Only comments selected: the second line is left out.
    dbs->SetSelectedTable(customers->lngTableID(), false, false, false, false);
    ui().messageBoxes.clear();
    ui().queuedAnswers = {vbNo};
    confirm = true;
    EXPECT_FALSE(dbs->DeleteSelectedObjects(confirm));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes.front().prompt,
              QStringLiteral("Deleting 1 Schema Objects.") + CRLF + CRLF + QStringLiteral("Are you sure?"));
}

// Base picks Customers.Code; Top picks Base.Code and Base.CustomerID.
TEST_F(DeletingDocumentTest, AViewColumnInUseLeavesItsUsesOnlyAfterConfirmationOrWithoutAsking)
{
    CView* base = AddView(QStringLiteral("Base"));
    ASSERT_TRUE(AddSource(base, customers, QStringLiteral("c")));
    ASSERT_TRUE(Pick(base, QStringLiteral("c"), QStringLiteral("Code")));
    ASSERT_TRUE(Pick(base, QStringLiteral("c"), QStringLiteral("CustomerID")));
    ASSERT_TRUE(Pick(base, QStringLiteral("c"), QStringLiteral("Notes")));
    CView* top = AddView(QStringLiteral("Top"));
    ASSERT_TRUE(AddSource(top, base, QStringLiteral("b")));
    ASSERT_TRUE(Pick(top, QStringLiteral("b"), QStringLiteral("Code")));
    ASSERT_TRUE(Pick(top, QStringLiteral("b"), QStringLiteral("CustomerID")));
    const int32_t baseID = base->lngViewID();

    // Notes is used by no other view and no index: no question.
    EXPECT_FALSE(DocumentDeleting::IsViewColumnReferenced(*dbs, baseID, QStringLiteral("Notes")));
    EXPECT_TRUE(dbs->RemoveViewColumnReferencesBeforeDelete(baseID, 3, true));
    EXPECT_EQ(viewDialogs.confirmDeleteColumn.shown, 0);

    // Code is used by Top: No keeps it there.
    EXPECT_TRUE(DocumentDeleting::IsViewColumnReferenced(*dbs, baseID, QStringLiteral("Code")));
    viewDialogs.confirmDeleteColumn.result = 2;
    EXPECT_FALSE(dbs->RemoveViewColumnReferencesBeforeDelete(baseID, 1, true));
    EXPECT_EQ(viewDialogs.confirmDeleteColumn.shown, 1);
    EXPECT_EQ(viewDialogs.confirmDeleteColumn.seenIndex, 1);
    EXPECT_EQ(ViewColumnNames(top), (QStringList{QStringLiteral("Code"), QStringLiteral("CustomerID")}));

    // Yes takes it out of Top.
    viewDialogs.confirmDeleteColumn.result = 1;
    EXPECT_TRUE(dbs->RemoveViewColumnReferencesBeforeDelete(baseID, 1, true));
    EXPECT_EQ(viewDialogs.confirmDeleteColumn.shown, 2);
    EXPECT_EQ(ViewColumnNames(top), QStringList{QStringLiteral("CustomerID")});

    // Without asking: Top loses its last column and goes with it.
    EXPECT_TRUE(dbs->RemoveViewColumnReferencesBeforeDelete(baseID, 2, false));
    EXPECT_EQ(viewDialogs.confirmDeleteColumn.shown, 2);
    EXPECT_EQ(ViewNames(), QStringList{QStringLiteral("Base")});

    // The dialog is shown only for a view and a column that exist.
    EXPECT_FALSE(dbs->ConfirmDeleteViewColumn(baseID, 4));
    EXPECT_FALSE(dbs->ConfirmDeleteViewColumn(999, 1));
    EXPECT_EQ(viewDialogs.confirmDeleteColumn.shown, 2);
}
