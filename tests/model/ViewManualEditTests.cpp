// The hand-written mode of a view: the question before the switch, views
// read from a live database, the deletions of the switch, and joins broken
// when their foreign key goes.

#include "ViewTestFixture.h"
#include "modSQLUtilities.h"
#include "support/FakeViewDialogs.h"

// Puts scripted dialogs in place of the ones a view would show. A test sets the answer in
// viewDialogs beforehand and reads there afterwards how often the dialog was shown and what it was
// given.
class ViewManualEditTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        InstallViewDialogs(&viewDialogs);
    }
    void TearDown() override
    {
        // The installed pointer refers to a member of this fixture, so it is taken back before the
        // fixture goes; otherwise the next user of the dialogs would reach a destroyed object.
        InstallViewDialogs(nullptr);
        ViewTest::TearDown();
    }

    // Gives one entry per from-object in their order, counted from 1, with an empty string for a
    // source without a parent, so a whole join tree can be compared as one list.
    static QStringList ParentAliases(const CView* view)
    {
        QStringList parents;
        for (int32_t i = 1; i <= view->lngFromObjectCount(); ++i)
            parents.append(view->udtFromObject(i).strParentTableAlias);
        return parents;
    }

    testsupport::FakeViewDialogs viewDialogs;
};

// ConfirmManualEditRipple returns whether to go on and uses its first argument both ways: the
// dialog's box opens with that value, and OK writes the ticked state back. Result 1 is OK and 2 is
// Cancel.
TEST_F(ViewManualEditTest, TheQuestionBeforeTheSwitch)
{
    CView* view = AddView(QStringLiteral("Sales"));
    struct Case {
        bool ask;
        int32_t result;
        bool tick;
        bool flagBefore;
        bool goOn;
        bool flagAfter;
    };
    const std::vector<Case> cases = {
        {false, 2, true, false, true, false},   // not asked: nothing shown, the flag stays
        {true, 1, true, false, true, true},     // OK takes the box
        {true, 1, false, true, true, false},
        {true, 2, true, false, false, false},   // Cancel leaves the flag alone
        {true, 2, false, true, false, true},
    };
    for (const Case& c : cases) {
        // Resets the shown counter and the seen values along with the answer, so each case is
        // judged on its own.
        viewDialogs.confirmManualEdit = {};
        viewDialogs.confirmManualEdit.result = c.result;
        viewDialogs.confirmManualEdit.tickDeleteReferences = c.tick;
        bool deleteReferences = c.flagBefore;
        EXPECT_EQ(view->ConfirmManualEditRipple(deleteReferences, c.ask), c.goOn);
        EXPECT_EQ(deleteReferences, c.flagAfter);
        EXPECT_EQ(viewDialogs.confirmManualEdit.shown, c.ask ? 1 : 0);
        if (c.ask) {
            EXPECT_EQ(viewDialogs.confirmManualEdit.seenViewName, QStringLiteral("Sales"));
            EXPECT_EQ(viewDialogs.confirmManualEdit.seenDeleteReferences, c.flagBefore);
        }
    }

    // Without installed dialogs the question is recorded and cancelled.
    InstallViewDialogs(nullptr);
    // This log belongs to the default dialogs and not to the fixture, so it outlives a test. It is
    // emptied before use and again at the end to keep entries of one test out of another.
    DefaultViewDialogs().log.Clear();
    bool deleteReferences = true;
    EXPECT_FALSE(view->ConfirmManualEditRipple(deleteReferences, true));
    EXPECT_TRUE(deleteReferences);
    ASSERT_EQ(DefaultViewDialogs().log.requests.size(), 1u);
    EXPECT_EQ(DefaultViewDialogs().log.requests[0].formName, QStringLiteral("frmConfirmSetViewManualEditOn"));
    EXPECT_EQ(DefaultViewDialogs().log.requests[0].inputs,
              (QStringList{QStringLiteral("viewName=Sales"), QStringLiteral("deleteReferences=True")}));
    DefaultViewDialogs().log.Clear();
}

// ReverseEngineerView takes name and owner from the CREATE VIEW statement and not from the
// catalog: dbo.vwSales gives vwSales and dbo, and CatalogName is dropped. The view is marked as
// hand-written.
TEST_F(ViewManualEditTest, AViewOfALiveDatabaseIsNamedByItsStatement)
{
    auto created = std::make_unique<CView>();
    CView* view = created.get();
    view->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
    // The schema takes ownership here; the raw pointer taken above stays valid because moving the
    // unique_ptr does not move the view.
    dbs->Append(std::move(created));
    // The position is set before the call, and the catalog record carries another top, 99, and a
    // display flag of false. The checks below show that the view keeps its own 14 and remains
    // displayed.
    view->setLngLeft(14);
    view->setLngTop(14);
    udtViewProperties catalog;
    catalog.strRootName = QStringLiteral("CatalogName");
    catalog.strViewSQL = QStringLiteral("CREATE VIEW dbo.vwSales\r\nAS\r\nSELECT o.OrderID FROM Orders o");
    catalog.blnDisplay = false;
    catalog.lngTop = 99;
    EXPECT_TRUE(view->ReverseEngineerView(catalog));
    const udtViewProperties record = view->udtViewProperties();
    EXPECT_EQ(view->strViewName(), QStringLiteral("vwSales"));
    EXPECT_EQ(record.strRootName, QStringLiteral("vwSales"));
    EXPECT_EQ(record.strOwner, QStringLiteral("dbo"));
    EXPECT_TRUE(record.blnManualEdit);
    EXPECT_FALSE(record.blnUseCustomName);
    EXPECT_EQ(record.strViewSQL, catalog.strViewSQL);
    EXPECT_TRUE(view->blnDisplay());
    EXPECT_EQ(view->lngLeft(), 14);
    EXPECT_EQ(view->lngTop(), 14);
    EXPECT_FALSE(view->blnBeingEdited());
    QStringList names;
    EXPECT_TRUE(CView::ParseColumnsNamesFromViewSQL(record.strViewSQL, names, false));
    EXPECT_EQ(names, QStringList{QStringLiteral("OrderID")});
}

// When the name in the statement is not allowed, the view's name and the name part of its text
// change together, and the rest of the text stays as it was.
TEST_F(ViewManualEditTest, AViewOfALiveDatabaseWithAQuotedNameKeepsItsTextWholeAndInStep)
{
    dbs->BuildNameLookup();
    // Taken so that the first case meets a clash: Sales by Region loses its blanks, finds
    // SalesbyRegion in use and ends as SalesbyRegion_1.
    CView* taken = AddView(QStringLiteral("SalesbyRegion"));
    ASSERT_EQ(taken->strViewName(), QStringLiteral("SalesbyRegion"));
    const QString body = QStringLiteral("\r\nAS\r\nSELECT ol.\"Unit Price\" FROM \"Order Lines\" ol");
    struct Case {
        QString catalogName;
        QString head;      // after "CREATE VIEW "; the body follows
        QString root;
        QString owner;
        QString written;   // the head's name part afterwards
        QString warned;    // the old name the warning names; empty: no warning
    };
    // A changed name is written back in square brackets, while the owner part keeps its own
    // spelling, as in "dbo".[its]. Plain needs no change, so its double quotes stay and no warning
    // is due.
    const std::vector<Case> cases = {
        {"Sales by Region", "\"Sales by Region\"", "SalesbyRegion_1", "", "[SalesbyRegion_1]", "Sales by Region"},
        {"Top [Ten]", "dbo.\"Top [Ten]\"", "TopTen", "dbo", "dbo.[TopTen]", "Top [Ten]"},
        {"it's", "\"dbo\".\"it's\"", "its", "dbo", "\"dbo\".[its]", "it's"},
        {"a\"b", "\"a\"\"b\"", "ab", "", "[ab]", "a\"b"},
        {"Plain", "[dbo].\"Plain\"", "Plain", "dbo", "[dbo].\"Plain\"", ""},
        // A head that cannot be read takes the catalog's name, cleaned.
        {"Open View", "@\"Open View\"", "OpenView", "", "[OpenView]", "Open View"},
    };
    dbs->setBlnSchemaDisplayApplicationWarnings(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head.toStdString());
        auto created = std::make_unique<CView>();
        CView* view = created.get();
        view->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(created));
        udtViewProperties catalog;
        catalog.strRootName = c.catalogName;
        catalog.strViewSQL = QStringLiteral("CREATE VIEW ") + c.head + body;
        ui().messageBoxes.clear();
        EXPECT_TRUE(view->ReverseEngineerView(catalog));
        QStringList warnings;
        for (const auto& box : ui().messageBoxes)
            warnings.append(box.prompt);
        EXPECT_EQ(warnings, c.warned.isEmpty() ? QStringList()
                                               : QStringList{QStringLiteral("The View name: ") + c.warned
                                                             + QStringLiteral("\r\nis invalid and has been changed to : ")
                                                             + c.root + QStringLiteral("\r\nfor compatability with the schema.")});
        const udtViewProperties record = view->udtViewProperties();
        EXPECT_EQ(view->strViewName(), c.root);
        EXPECT_EQ(record.strOwner, c.owner);
        EXPECT_EQ(record.strViewSQL, QStringLiteral("CREATE VIEW ") + c.written + body);
        QString owner;
        // Reads the name back out of the rewritten statement. If it differed from the view's name,
        // parsing the text again later would give the view another name.
        EXPECT_EQ(ExtractNameFromCreateSQL(record.strViewSQL, CreateSQLView, owner), c.root);
        QStringList names;
        EXPECT_TRUE(CView::ParseColumnsNamesFromViewSQL(record.strViewSQL, names, false));
        EXPECT_EQ(names, QStringList{QStringLiteral("\"Unit Price\"")});
        // Enters the view in the name lookup by hand, so that later cases are checked against this
        // name too.
        dbs->AddToNameLookup(view->lngViewID(), view->strViewName(), QString());
    }
}

// DeleteAllColumnsForManualEdit removes the columns and their uses in other views but leaves the
// sources; DeleteAllFromObjectsForManualEdit clears those in a second step.
TEST_F(ViewManualEditTest, TheSwitchCanDeleteEveryColumnAndSource)
{
    SilentKey(orders, customers);
    CView* view = AddView(QStringLiteral("Sales"));
    ASSERT_TRUE(AddSource(view, customers, QStringLiteral("c")));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o"), QStringLiteral("c")));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o2")));
    ASSERT_TRUE(Pick(view, QStringLiteral("c"), QStringLiteral("Code")));
    ASSERT_TRUE(Compute(view, QStringLiteral("o.OrderID + o2.OrderID"), QStringLiteral("Sum")));
    // Views built on this one: one keeps a column of its own, the other
    // uses only this view's columns.
    CView* keeps = AddView(QStringLiteral("Keeps"));
    ASSERT_TRUE(AddSource(keeps, view, QStringLiteral("s")));
    ASSERT_TRUE(AddSource(keeps, customers, QStringLiteral("c")));
    ASSERT_TRUE(Pick(keeps, QStringLiteral("s"), QStringLiteral("Sum")));
    ASSERT_TRUE(Pick(keeps, QStringLiteral("c"), QStringLiteral("Notes")));
    CView* goes = AddView(QStringLiteral("Goes"));
    ASSERT_TRUE(AddSource(goes, view, QStringLiteral("s")));
    ASSERT_TRUE(Pick(goes, QStringLiteral("s"), QStringLiteral("Code")));
    // Read now, because the deletion below destroys this view and its pointer may not be followed
    // afterwards.
    const int32_t goesID = goes->lngViewID();

    EXPECT_TRUE(view->DeleteAllColumnsForManualEdit());
    EXPECT_EQ(view->lngColumnCount(), 0);
    // Keeps loses Sum, and with it the last use of source s. Notes comes from c, so the view has a
    // column left and survives.
    EXPECT_EQ(ViewColumnNames(keeps), QStringList{QStringLiteral("Notes")});
    EXPECT_EQ(Aliases(keeps), QStringList{QStringLiteral("c")}) << "the unused source goes too";
    EXPECT_FALSE(dbs->IsValidViewID(goesID)) << "a view left without columns is deleted";
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(view->lngFromObjectCount(), 3) << "the sources stay until they are deleted on their own";
    EXPECT_TRUE(view->DeleteAllFromObjectsForManualEdit());
    EXPECT_EQ(view->lngFromObjectCount(), 0);
    EXPECT_TRUE(view->DeleteAllColumnsForManualEdit()) << "nothing left to delete";
}

// BreakFromObjectRelationship takes two table IDs, parent then child, and clears the parent of
// each source that joins those two tables, wherever they stand in the list.
TEST_F(ViewManualEditTest, ADeletedKeyBreaksTheJoinsThatRestedOnIt)
{
    SilentKey(orders, customers);
    SilentKey(orders, orders);
    const int32_t c = customers->lngTableID();
    const int32_t o = orders->lngTableID();

    // Parent first, child first, two children under one parent.
    CView* straight = AddView(QStringLiteral("Straight"));
    ASSERT_TRUE(AddSource(straight, customers, QStringLiteral("c")));
    ASSERT_TRUE(AddSource(straight, orders, QStringLiteral("o"), QStringLiteral("c")));
    CView* reversed = AddView(QStringLiteral("Reversed"));
    ASSERT_TRUE(AddSource(reversed, orders, QStringLiteral("o")));
    ASSERT_TRUE(AddSource(reversed, customers, QStringLiteral("c")));
    // The parent can be set only now, since c did not exist yet when o was added.
    ASSERT_TRUE(reversed->UpdateFromObjectParentAlias(1, QStringLiteral("c")));
    CView* twice = AddView(QStringLiteral("Twice"));
    ASSERT_TRUE(AddSource(twice, customers, QStringLiteral("c")));
    ASSERT_TRUE(AddSource(twice, orders, QStringLiteral("o1"), QStringLiteral("c")));
    ASSERT_TRUE(AddSource(twice, orders, QStringLiteral("o2"), QStringLiteral("c")));
    // A key from Orders to itself.
    CView* self = AddView(QStringLiteral("Self"));
    ASSERT_TRUE(AddSource(self, orders, QStringLiteral("a")));
    ASSERT_TRUE(AddSource(self, orders, QStringLiteral("b"), QStringLiteral("a")));
    ASSERT_TRUE(AddSource(self, customers, QStringLiteral("c")));
    ASSERT_TRUE(self->UpdateFromObjectParentAlias(3, QString()));

    struct Case {
        CView* view;
        int32_t parent;
        int32_t child;
        QStringList before;
        QStringList after;
    };
    // The last two rows share one view and their order matters: breaking the customers key leaves
    // the join of b to a alone, because both are orders, and breaking the orders key then clears
    // it.
    const std::vector<Case> cases = {
        {straight, c, o, {"", "c"}, {"", ""}},
        {reversed, c, o, {"c", ""}, {"", ""}},
        {twice, c, o, {"", "c", "c"}, {"", "", ""}},
        {self, c, o, {"", "a", ""}, {"", "a", ""}},   // not joined along that key
        {self, o, o, {"", "a", ""}, {"", "", ""}},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(ParentAliases(k.view), k.before) << k.view->strViewName().toStdString();
        k.view->setBlnDirty(false);
        const QString name = k.view->strViewName();
        k.view->BreakFromObjectRelationship(k.parent, k.child);
        EXPECT_EQ(ParentAliases(k.view), k.after) << k.view->strViewName().toStdString();
        EXPECT_FALSE(k.view->blnDirty());
        EXPECT_EQ(k.view->strViewName(), name);
    }
}

class ViewSwitchTest : public ViewManualEditTest {
protected:
    // vw_Sales (custom root Sales, prefix vw_, owner sales) over Customers c
    // and Orders o, four columns and user SQL; Keeps uses its column Code.
    void SetUp() override
    {
        ViewManualEditTest::SetUp();
        SilentKey(orders, customers);
        view = AddView(QStringLiteral("Sales"));
        udtViewProperties record = view->udtViewProperties();
        record.udtCustomNamingItem.strPrefix = QStringLiteral("vw_");
        record.strOwner = QStringLiteral("sales");
        // The blanks at both ends and the join location on the next line are there so that the
        // switch has something to change: it trims the user SQL and sets the location to the WHERE
        // clause.
        record.strUserSQL = QStringLiteral("  WHERE c.Code <> 'X'  ");
        record.enuJoinLocation = enuJoinLocationFromClause;
        view->setUdtViewProperties(record);
        ASSERT_TRUE(AddSource(view, customers, QStringLiteral("c")));
        ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o"), QStringLiteral("c")));
        ASSERT_TRUE(Pick(view, QStringLiteral("c"), QStringLiteral("Code")));
        ASSERT_TRUE(Pick(view, QStringLiteral("c"), QStringLiteral("Notes")));
        ASSERT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("OrderID")));
        ASSERT_TRUE(Compute(view, QStringLiteral("o.OrderID * 2"), QStringLiteral("Doubled")));
        keeps = AddView(QStringLiteral("Keeps"));
        ASSERT_TRUE(AddSource(keeps, view, QStringLiteral("s")));
        ASSERT_TRUE(Pick(keeps, QStringLiteral("s"), QStringLiteral("Code")));
        ASSERT_TRUE(Pick(keeps, QStringLiteral("s"), QStringLiteral("Doubled")));
        ASSERT_EQ(view->strViewName(), QStringLiteral("vw_Sales"));
    }

    // Both views belong to the schema and not to the fixture. A test that deletes one of them must
    // take its ID beforehand and leave the pointer alone afterwards.
    CView* view = nullptr;
    CView* keeps = nullptr;
};

TEST_F(ViewSwitchTest, WithoutTheQuestionTheGeneratedStatementIsKeptAndNothingElseIsTouched)
{
    // Taken before the switch, which removes the sources and columns it is built from. With false
    // the user SQL is left out, so the check below appends the trimmed WHERE line itself.
    const QString generated = view->GenerateSQL(false);
    bool deleteReferences = false;
    ASSERT_TRUE(view->SetManualEditOn(false, deleteReferences));
    EXPECT_EQ(viewDialogs.confirmManualEdit.shown, 0);
    const udtViewProperties record = view->udtViewProperties();
    EXPECT_TRUE(record.blnManualEdit);
    EXPECT_EQ(record.strViewSQL, generated + QStringLiteral("\r\nWHERE c.Code <> 'X'"));
    EXPECT_TRUE(record.strUserSQL.isEmpty());
    EXPECT_FALSE(record.blnUseCustomName);
    EXPECT_EQ(record.enuJoinLocation, enuJoinLocationWhereClause);
    EXPECT_EQ(record.strRootName, QStringLiteral("vw_Sales")) << "the prefix is now part of the root name";
    EXPECT_EQ(view->strViewName(), QStringLiteral("vw_Sales"));
    EXPECT_EQ(record.strOwner, QStringLiteral("sales"));
    EXPECT_EQ(view->lngFromObjectCount(), 0);
    EXPECT_EQ(view->lngColumnCount(), 0);
    // The flag deleteReferences stayed false, so the columns of Keeps that came from this view
    // remain although the view has no column objects any more.
    EXPECT_EQ(ViewColumnNames(keeps), (QStringList{QStringLiteral("Code"), QStringLiteral("Doubled")}));
    // In this mode GenerateSQL returns the stored statement, as there are no columns left to build
    // one from.
    EXPECT_EQ(view->GenerateSQL(true), record.strViewSQL);

    // Passed through again (as the document does after loading), the view
    // keeps its statement; a custom-name flag or join location 0 is undone.
    udtViewProperties again = view->udtViewProperties();
    again.enuJoinLocation = enuJoinLocationFromClause;
    view->setUdtViewProperties(again);
    // Had the question been asked, it would have been answered with OK and the switch would
    // succeed all the same, so the counter is what shows that it was skipped.
    viewDialogs.confirmManualEdit.result = 1;
    ASSERT_TRUE(view->SetManualEditOn(true, deleteReferences));
    EXPECT_EQ(viewDialogs.confirmManualEdit.shown, 0) << "a view already in the mode is not asked about";
    EXPECT_EQ(view->udtViewProperties().strViewSQL, record.strViewSQL);
    EXPECT_EQ(view->udtViewProperties().enuJoinLocation, enuJoinLocationWhereClause);
}

TEST_F(ViewSwitchTest, CancelLeavesTheViewAsItWas)
{
    const udtViewProperties before = view->udtViewProperties();
    viewDialogs.confirmManualEdit.result = 2;
    viewDialogs.confirmManualEdit.tickDeleteReferences = true;
    bool deleteReferences = false;
    EXPECT_FALSE(view->SetManualEditOn(true, deleteReferences));
    EXPECT_EQ(viewDialogs.confirmManualEdit.shown, 1);
    EXPECT_EQ(viewDialogs.confirmManualEdit.seenViewName, QStringLiteral("vw_Sales"));
    EXPECT_FALSE(deleteReferences);
    EXPECT_EQ(view->udtViewProperties(), before);
    EXPECT_EQ(view->lngFromObjectCount(), 2);
    EXPECT_EQ(view->lngColumnCount(), 4);
}

TEST_F(ViewSwitchTest, TickingTheBoxDeletesEveryUseOfTheColumns)
{
    CView* goes = AddView(QStringLiteral("Goes"));
    ASSERT_TRUE(AddSource(goes, view, QStringLiteral("s")));
    ASSERT_TRUE(Pick(goes, QStringLiteral("s"), QStringLiteral("Notes")));
    // Both views lose their last column in the switch and are deleted, so their IDs are read while
    // the pointers are still valid.
    const int32_t goesID = goes->lngViewID();
    const int32_t keepsID = keeps->lngViewID();
    // Taken with true, so the user SQL is included and the text must equal the stored statement
    // without any addition.
    const QString generated = view->GenerateSQL(true);
    viewDialogs.confirmManualEdit.result = 1;
    viewDialogs.confirmManualEdit.tickDeleteReferences = true;
    bool deleteReferences = false;
    ASSERT_TRUE(view->SetManualEditOn(true, deleteReferences));
    EXPECT_TRUE(deleteReferences);
    EXPECT_EQ(view->udtViewProperties().strViewSQL, generated);
    EXPECT_EQ(view->lngFromObjectCount(), 0);
    EXPECT_EQ(view->lngColumnCount(), 0);
    EXPECT_FALSE(dbs->IsValidViewID(keepsID)) << "its last column went";
    EXPECT_FALSE(dbs->IsValidViewID(goesID));
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(QLatin1Char('\n')).toStdString();
}

namespace {

// A window whose explorer, when a view node goes, deletes a column of
// another view first: the deletion that removed the node then no longer
// finds its column and fails.
class ColumnTakingWindow : public coretest::StandInWindow {
public:
    // Runs in the middle of the schema's own deletion. The base class call at the end still
    // removes the node, so apart from the injected deletion the window behaves as usual.
    bool RemoveSchemaExplorerObject(int32_t kind, int32_t id) override
    {
        if (kind == 15 && id == trigger && victim) {
            CView* target = victim;
            // Cleared before the deletion, so that it fires once even if deleting the column leads
            // back here. The test also reads the null pointer as proof that it fired.
            victim = nullptr;
            target->DeleteColumn(column, false);
        }
        return coretest::StandInWindow::RemoveSchemaExplorerObject(kind, id);
    }
    int32_t trigger = 0;
    CView* victim = nullptr;
    QString column;
};

} // namespace

// At OrderID the view Third loses its only column and is deleted, its node goes, and the window
// takes OrderID out of Sales while the switch is still deleting it. That deletion fails,
// SetManualEditOn returns false, and the document is put back, with the views and column uses that
// were already gone.
TEST_F(ViewSwitchTest, AFailedDeletionPutsTheWholeDocumentBack)
{
    // Uses of the first two columns, and a view that uses only the third.
    CView* third = AddView(QStringLiteral("Third"));
    ASSERT_TRUE(AddSource(third, view, QStringLiteral("s")));
    ASSERT_TRUE(Pick(third, QStringLiteral("s"), QStringLiteral("OrderID")));
    ASSERT_TRUE(Pick(keeps, QStringLiteral("s"), QStringLiteral("Notes")));
    ASSERT_EQ(ViewColumnNames(view), (QStringList{QStringLiteral("Code"), QStringLiteral("Notes"),
                                                  QStringLiteral("OrderID"), QStringLiteral("Doubled")}));
    const udtViewProperties before = view->udtViewProperties();

    ColumnTakingWindow taking;
    taking.trigger = third->lngViewID();
    taking.victim = view;
    taking.column = QStringLiteral("OrderID");
    // This window is a local, so the fixture's own is set again right after the call; the schema
    // must not keep a pointer to it past the end of the test.
    dbs->setFrmTarget(&taking);
    viewDialogs.confirmManualEdit.result = 1;
    viewDialogs.confirmManualEdit.tickDeleteReferences = true;
    bool deleteReferences = false;
    EXPECT_FALSE(view->SetManualEditOn(true, deleteReferences));
    dbs->setFrmTarget(&window);

    EXPECT_EQ(taking.victim, nullptr) << "the failure was injected";
    ASSERT_EQ(dbs->lngViewCount(), 3);
    EXPECT_EQ(dbs->clsView(1), view) << "the same view object, refilled";
    EXPECT_EQ(view->udtViewProperties(), before);
    EXPECT_FALSE(view->udtViewProperties().blnManualEdit);
    EXPECT_EQ(Aliases(view), (QStringList{QStringLiteral("c"), QStringLiteral("o")}));
    EXPECT_EQ(ViewColumnNames(view), (QStringList{QStringLiteral("Code"), QStringLiteral("Notes"),
                                                  QStringLiteral("OrderID"), QStringLiteral("Doubled")}));
    EXPECT_EQ(ViewColumnNames(keeps),
              (QStringList{QStringLiteral("Code"), QStringLiteral("Doubled"), QStringLiteral("Notes")}));
    // Third was deleted and made again, so it is looked up by position; the old pointer is not to
    // be used.
    EXPECT_EQ(ViewColumnNames(dbs->clsView(3)), QStringList{QStringLiteral("OrderID")});
}
