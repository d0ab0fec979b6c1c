// The hand-written mode of a view: the question before the switch, views
// read from a live database, the deletions of the switch, and joins broken
// when their foreign key goes.

#include "ViewTestFixture.h"
#include "support/FakeViewDialogs.h"

class ViewManualEditTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        InstallViewDialogs(&viewDialogs);
    }
    void TearDown() override
    {
        InstallViewDialogs(nullptr);
        ViewTest::TearDown();
    }

    static QStringList ParentAliases(const CView* view)
    {
        QStringList parents;
        for (int32_t i = 1; i <= view->lngFromObjectCount(); ++i)
            parents.append(view->udtFromObject(i).strParentTableAlias);
        return parents;
    }

    testsupport::FakeViewDialogs viewDialogs;
};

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

TEST_F(ViewManualEditTest, AViewOfALiveDatabaseIsNamedByItsStatement)
{
    auto created = std::make_unique<CView>();
    CView* view = created.get();
    view->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
    dbs->AppendView(std::move(created));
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
    const int32_t goesID = goes->lngViewID();

    EXPECT_TRUE(view->DeleteAllColumnsForManualEdit());
    EXPECT_EQ(view->lngColumnCount(), 0);
    EXPECT_EQ(ViewColumnNames(keeps), QStringList{QStringLiteral("Notes")});
    EXPECT_EQ(Aliases(keeps), QStringList{QStringLiteral("c")}) << "the unused source goes too";
    EXPECT_FALSE(dbs->IsValidViewID(goesID)) << "a view left without columns is deleted";
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(view->lngFromObjectCount(), 3) << "the sources stay until they are deleted on their own";
    EXPECT_TRUE(view->DeleteAllFromObjectsForManualEdit());
    EXPECT_EQ(view->lngFromObjectCount(), 0);
    EXPECT_TRUE(view->DeleteAllColumnsForManualEdit()) << "nothing left to delete";
}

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
