// What deleting a view's source or column reaches: the walks of the two
// delete confirmations on a small chain of views with indexes, the
// delete-children flag, rows unique by name, and documents with circles.

#include "modViewDeleteRipple.h"

#include "ViewRippleTestFixture.h"

namespace {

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
