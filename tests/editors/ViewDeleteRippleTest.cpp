// What deleting a view's source or column reaches: the walks of the two
// delete confirmations on a small chain of views with indexes, the
// delete-children flag, rows unique by name, and documents with circles.

#include "modViewDeleteRipple.h"

#include "CIndex.h"
#include "model/ViewTestFixture.h"

namespace {

class ViewDeleteRippleTest : public ViewTest {
protected:
    // V: c (Customers) and o (Orders, joined to c) with Code (c), OrderID (o),
    // Mixed (c and o) and One (no reference). W over V: Code, OrderID and Both
    // (V's Code and OrderID). X over W: Code. Indexes on V (Code), on W
    // (Code) and on W (OrderID).
    void SetUp() override
    {
        ViewTest::SetUp();
        SilentKey(orders, customers);
        v = AddView(QStringLiteral("V"));
        ASSERT_TRUE(AddSource(v, customers, QStringLiteral("c")));
        ASSERT_TRUE(AddSource(v, orders, QStringLiteral("o"), QStringLiteral("c")));
        ASSERT_EQ(v->udtFromObject(2).strParentTableAlias, QStringLiteral("c"));
        ASSERT_TRUE(Pick(v, QStringLiteral("c"), QStringLiteral("Code")));
        ASSERT_TRUE(Pick(v, QStringLiteral("o"), QStringLiteral("OrderID")));
        ASSERT_TRUE(Compute(v, QStringLiteral("c.CustomerID + o.CustomerID"), QStringLiteral("Mixed")));
        ASSERT_TRUE(Compute(v, QStringLiteral("1"), QStringLiteral("One")));
        w = AddView(QStringLiteral("W"));
        ASSERT_TRUE(AddSource(w, v, QStringLiteral("v")));
        ASSERT_TRUE(Pick(w, QStringLiteral("v"), QStringLiteral("Code")));
        ASSERT_TRUE(Pick(w, QStringLiteral("v"), QStringLiteral("OrderID")));
        ASSERT_TRUE(Compute(w, QStringLiteral("v.Code + v.OrderID"), QStringLiteral("Both")));
        x = AddView(QStringLiteral("X"));
        ASSERT_TRUE(AddSource(x, w, QStringLiteral("w")));
        ASSERT_TRUE(Pick(x, QStringLiteral("w"), QStringLiteral("Code")));
        onV = AddViewIndex(v, QStringLiteral("Code"));
        onW = AddViewIndex(w, QStringLiteral("Code"));
        onWOrder = AddViewIndex(w, QStringLiteral("OrderID"));
        ui().messageBoxes.clear();
    }

    CIndex* AddViewIndex(CView* view, const QString& column)
    {
        auto object = std::make_unique<CIndex>();
        CIndex* added = object.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), false);
        dbs->AppendIndex(std::move(object));
        EXPECT_TRUE(added->SetParentTable(view->lngViewID()));
        EXPECT_TRUE(added->AddColumn(view->lngViewID(), column, 0));
        return added;
    }

    static udtAffectedItem ViewRow(const CView* view) { return {view->strViewName(), QStringLiteral("View")}; }
    static udtAffectedItem IndexRow(CIndex* index) { return {index->strIndexName(), QStringLiteral("Index")}; }

    std::vector<udtAffectedItem> FromSource(int32_t index, bool deleteChildren) const
    {
        return AffectedByViewFromObjectDelete(*dbs, v->lngViewID(), index, deleteChildren);
    }

    CView* v = nullptr;
    CView* w = nullptr;
    CView* x = nullptr;
    CIndex* onV = nullptr;
    CIndex* onW = nullptr;
    CIndex* onWOrder = nullptr;
};

using Rows = std::vector<udtAffectedItem>;

TEST_F(ViewDeleteRippleTest, ASourceTakesTheColumnsDrawingOnlyOnItDownTheChainWithTheirIndexes)
{
    // c: Code goes (Mixed keeps o); W's Code and X's Code follow; Both stays.
    EXPECT_EQ(FromSource(1, false), (Rows{ViewRow(v), ViewRow(w), ViewRow(x), IndexRow(onW), IndexRow(onV)}));
    // o without its children: OrderID goes, and W's OrderID with its index.
    EXPECT_EQ(FromSource(2, false), (Rows{ViewRow(v), ViewRow(w), IndexRow(onWOrder)}));
    // The delete-children flag follows o, joined to c.
    EXPECT_EQ(FromSource(1, true),
              (Rows{ViewRow(v), ViewRow(w), ViewRow(x), IndexRow(onW), IndexRow(onV), IndexRow(onWOrder)}));
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(ViewDeleteRippleTest, AJoinedSourceListsItsViewEvenWhenNoColumnIsLost)
{
    CView* joined = AddView(QStringLiteral("J"));
    ASSERT_TRUE(AddSource(joined, customers, QStringLiteral("c")));
    ASSERT_TRUE(AddSource(joined, orders, QStringLiteral("o"), QStringLiteral("c")));
    ASSERT_TRUE(Compute(joined, QStringLiteral("c.Code + o.Code"), QStringLiteral("Both")));
    EXPECT_TRUE(AffectedByViewFromObjectDelete(*dbs, joined->lngViewID(), 1, false).empty());
    EXPECT_EQ(AffectedByViewFromObjectDelete(*dbs, joined->lngViewID(), 1, true), Rows{ViewRow(joined)});
}

TEST_F(ViewDeleteRippleTest, AColumnListsTheViewsAndIndexesItReachesButNotItsOwnView)
{
    // V's Code: W's and X's Code, the indexes on W and on V.
    EXPECT_EQ(AffectedByViewColumnDelete(*dbs, v->lngViewID(), 1),
              (Rows{ViewRow(w), ViewRow(x), IndexRow(onW), IndexRow(onV)}));
    // Mixed: nothing uses it.
    EXPECT_TRUE(AffectedByViewColumnDelete(*dbs, v->lngViewID(), 3).empty());
    // W's Both: a column without users.
    EXPECT_TRUE(AffectedByViewColumnDelete(*dbs, w->lngViewID(), 3).empty());
    // A computed column without references in another view is never reached.
    ASSERT_TRUE(Compute(x, QStringLiteral("2"), QStringLiteral("Two")));
    EXPECT_EQ(AffectedByViewColumnDelete(*dbs, w->lngViewID(), 1), (Rows{ViewRow(x), IndexRow(onW)}));
}

TEST_F(ViewDeleteRippleTest, RowsAreUniqueByNameIgnoringCaseWhateverTheirKind)
{
    // X takes the name of W's index in other letters: the view found first
    // keeps the row.
    udtViewProperties record = x->udtViewProperties();
    record.strRootName = onW->strIndexName().toLower();
    x->setUdtViewProperties(record);
    ASSERT_TRUE(x->strViewName().compare(onW->strIndexName(), Qt::CaseInsensitive) == 0);
    EXPECT_EQ(FromSource(1, false), (Rows{ViewRow(v), ViewRow(w), ViewRow(x), IndexRow(onV)}));
}

TEST_F(ViewDeleteRippleTest, WalksThroughCirclesEndAndListEachRowOnce)
{
    // Two views that use each other, each column drawing only on the other's.
    CView* a = AddView(QStringLiteral("A"));
    CView* b = AddView(QStringLiteral("B"));
    ASSERT_TRUE(AddSource(a, b, QStringLiteral("b")));
    ASSERT_TRUE(AddSource(b, a, QStringLiteral("a")));
    ASSERT_TRUE(Pick(a, QStringLiteral("b"), QStringLiteral("Q")));
    ASSERT_TRUE(Pick(b, QStringLiteral("a"), QStringLiteral("Q")));
    CIndex* onA = AddViewIndex(a, QStringLiteral("Q"));
    EXPECT_EQ(AffectedByViewColumnDelete(*dbs, a->lngViewID(), 1), (Rows{ViewRow(b), ViewRow(a), IndexRow(onA)}));
    EXPECT_EQ(AffectedByViewFromObjectDelete(*dbs, a->lngViewID(), 1, true), (Rows{ViewRow(a), ViewRow(b), IndexRow(onA)}));

    // Sources whose parent aliases lead back to themselves.
    ASSERT_TRUE(v->UpdateFromObjectParentAlias(1, QStringLiteral("o")));
    ASSERT_EQ(v->udtFromObject(1).strParentTableAlias, QStringLiteral("o"));
    EXPECT_EQ(FromSource(1, true),
              (Rows{ViewRow(v), ViewRow(w), ViewRow(x), IndexRow(onW), IndexRow(onV), IndexRow(onWOrder)}));
}

} // namespace
