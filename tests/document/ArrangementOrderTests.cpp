// The sorts of the box collections and the order the arrangement places
// boxes in: names by code unit, comments by title then text, parents before
// their children, and the view stack rewritten to the new creation order.

#include "document/ArrangeTestFixture.h"
#include "CDatabaseSchemaLayoutInternal.h"
#include "CDatabaseSchemaArrangeOrderInternal.h"

#include "modDatabaseSchemaUtilities.h"

namespace ArrangementOrderTests_ {

using ArrangementOrderTest = ArrangeTest;

// Names come out in collection order, position 1 first, so comparing the list with a literal one
// checks the order the sort left behind.
QStringList TableNames(const CDatabaseSchema& document)
{
    QStringList names;
    for (const CTable* table : document.Tables())
        names.append(table->strTableName());
    return names;
}

TEST_F(ArrangementOrderTest, TablesAndViewsSortByCodeUnitAndStayFoundByID)
{
    // The names tell code unit order from a dictionary order: Z (0x5A) comes before _ (0x5F),
    // which comes before a (0x61), so "alpha" ends last. "Order" precedes "OrderLine" because it
    // is a prefix of it.
    for (const char* name : {"Zeta", "alpha", "OrderLine", "Beta", "Order", "_x"})
        SizedTable(QString::fromLatin1(name));
    // Tables() gives read-only access, and the cast lets the sort reorder the document's own
    // collection in place. The bounds are positions counted from 1, both included.
    QuickSortTables(const_cast<CSchemaObjectList<CTable>&>(dbs->Tables()), 1, dbs->lngTableCount());
    EXPECT_EQ(TableNames(*dbs), (QStringList{"Beta", "Order", "OrderLine", "Zeta", "_x", "alpha"}));
    // Sorting changes positions but not IDs, so the lookup by ID has to give each table's new
    // position.
    for (int32_t i = 1; i <= dbs->lngTableCount(); ++i)
        EXPECT_EQ(dbs->GetTableIndexFromID(dbs->clsTable(i)->lngTableID()), i);

    // A part of the collection, one element, and an empty collection.
    QuickSortTables(const_cast<CSchemaObjectList<CTable>&>(dbs->Tables()), 4, 4);
    // Position 4 of the collection is entry 3 of the list, which counts from 0.
    EXPECT_EQ(TableNames(*dbs).at(3), QStringLiteral("Zeta"));
    CSchemaObjectList<CView> none;
    // An upper bound below the lower one is how an empty collection's range looks: 1 to a count of
    // 0.
    QuickSortViews(none, 1, 0);
    EXPECT_EQ(none.Count(), 0);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(ArrangementOrderTest, CommentsSortByTitleThenTextWithEmptyTitlesFirst)
{
    const struct {
        const char* title;
        const char* text;
    } comments[] = {{"B", "2"}, {"", "z"}, {"B", "1"}, {"A", "x"}, {"", "a"}, {"B", "1"}};
    for (const auto& c : comments) {
        AddComment(QString::fromLatin1(c.title))->setClsColumn(QString::fromLatin1(c.text));
    }
    // Kept as a pointer before the sort, since position 3 may hold another comment afterwards. The
    // sixth entry has the same title and text, so only the pointer tells the two apart.
    const CComment* firstB1 = dbs->clsComment(3);
    auto& list = const_cast<CSchemaObjectList<CComment>&>(dbs->Comments());
    EXPECT_TRUE(SortCommentsAlphabetically(list));
    QStringList order;
    for (const CComment* comment : dbs->Comments())
        order.append(comment->strCommentTitle() + QLatin1Char(':') + comment->clsColumn());
    EXPECT_EQ(order, (QStringList{":a", ":z", "A:x", "B:1", "B:1", "B:2"}));
    EXPECT_EQ(dbs->clsComment(4), firstB1);   // equal in both: the order they stood in

    // The title sort alone keeps equal titles where they stand.
    QuickSortCommentsText(list, 1, list.Count());
    // The text sort leaves B:1, B:1, B:2, :a, A:x, :z. Sorting that by title puts the two untitled
    // comments and A first, so position 4 holds text 1 only if the three B comments kept their
    // order.
    QuickSortCommentsTitle(list, 1, list.Count());
    EXPECT_EQ(dbs->clsComment(4)->clsColumn(), QStringLiteral("1"));
    CSchemaObjectList<CComment> none;
    EXPECT_TRUE(SortCommentsAlphabetically(none));
}

TEST_F(ArrangementOrderTest, ParentsComeBeforeTheirChildrenAndEachParentsChildrenFollowIt)
{
    const struct {
        const char* what;
        QStringList tables;
        // Key order matters: in "two children" the child of the later key, C2, stands nearer to P
        // than C1.
        std::vector<std::pair<const char*, const char*>> keys;   // child, parent, in key order
        QStringList order;
    } cases[] = {
        {"a chain", {"A", "B", "C"}, {{"B", "C"}, {"A", "B"}}, {"C", "B", "A"}},
        {"two children", {"C1", "C2", "P"}, {{"C1", "P"}, {"C2", "P"}}, {"P", "C2", "C1"}},
        {"tables in no key stay in front by name", {"Zed", "Child", "Alone", "Parent"}, {{"Child", "Parent"}},
         {"Alone", "Parent", "Child", "Zed"}},
        {"a grandchild after its parent", {"M", "L", "T"}, {{"M", "T"}, {"L", "M"}},
         {"T", "M", "L"}},
        {"a key to its own table makes its table a child", {"B", "A"}, {{"A", "A"}, {"B", "A"}}, {"B", "A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases reuse names such as A and B, so the tables and keys of the case before must go
        // first.
        RemoveBoxes();
        QHash<QString, CTable*> tables;
        for (const QString& name : c.tables)
            tables.insert(name, SizedTable(name));
        // Keys are made once all tables exist, because a child can be listed before its parent.
        // The child is the first argument.
        for (const auto& key : c.keys)
            SilentKey(tables.value(QString::fromLatin1(key.first)), tables.value(QString::fromLatin1(key.second)));
        DocumentArrangeOrder::SortTablesForArrangement(*dbs, false);
        EXPECT_EQ(TableNames(*dbs), c.order);
    }
}

TEST_F(ArrangementOrderTest, TheWholeOrderSortsEveryKindAndRewritesTheViewStack)
{
    SizedTable(QStringLiteral("Orders"));
    SizedTable(QStringLiteral("Customers"));
    for (const char* name : {"Gamma", "Alpha", "Beta"})
        SizedView(QString::fromLatin1(name));
    DocumentLayout::BringViewToFront(*dbs, dbs->clsView(1)->lngViewID());   // stack 2, 3, 1
    AddComment(QStringLiteral("Second"));
    AddComment(QStringLiteral("First"));
    // Drops whatever the setup reported, so the status list below holds the sort's texts alone.
    ui().Clear();

    DocumentArrangeOrder::SortObjectsForArrangement(*dbs, true);
    EXPECT_EQ(TableNames(*dbs), (QStringList{"Customers", "Orders"}));
    QStringList views;
    for (const CView* view : dbs->Views())
        views.append(view->strViewName());
    EXPECT_EQ(views, (QStringList{"Alpha", "Beta", "Gamma"}));
    // Stack entries are positions in the view collection, not IDs. Before the sort 2, 3, 1 meant
    // Alpha, Beta, Gamma; those views now hold positions 1, 2, 3, and the old numbers would name
    // Beta, Gamma, Alpha.
    EXPECT_EQ(dbs->lngViewZOrderIndexes(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(dbs->GetViewIndexFromID(dbs->clsView(3)->lngViewID()), 3);
    EXPECT_EQ(CommentStack(), (QStringList{"First", "Second"}));
    // The whole list is compared, so the repeated 100% and the closing empty text count too. There
    // are two tables and no keys here, so the key phase reports its percentages even without a key
    // to follow.
    EXPECT_EQ(ui().statusTexts,
              (QStringList{"Sorting Tables", "Sorting Tables by Name", "Sorting Tables by Foreign Key",
                           "Sorting Tables by Foreign Key 50%", "Sorting Tables by Foreign Key 100%",
                           "Sorting Tables by Foreign Key 100%", QString()}));
}

} // namespace ArrangementOrderTests_
