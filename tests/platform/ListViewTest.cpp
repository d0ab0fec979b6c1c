// Report-style list views on a 100-row list: top rows, selection, hit
// tests, sorting by header clicks with one header image, finding a row by
// a number column, column sizes.

#include "modListViewUtilities.h"

#include "TestSupport.h"

#include <QPixmap>
#include <QTest>

namespace {

class ListViewTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        list.setColumnCount(3);
        list.setHeaderLabels({QStringLiteral("Name"), QStringLiteral("ID"), QStringLiteral("Owner")});
        // Rows count from 1 and the number column holds ten times the row, so row 42 reads
        // "row042", "420", "Sales". The zero padding makes text order equal row order, which the
        // sorting test relies on.
        for (int row = 1; row <= 100; ++row)
            list.AddItem({QStringLiteral("row%1").arg(row, 3, 10, QLatin1Char('0')), QString::number(row * 10),
                          row % 2 ? QStringLiteral("dbo") : QStringLiteral("Sales")});
        list.show();
        // Row heights and the viewport can be measured only once the list has been laid out on
        // screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        // Ten rows fit.
        const int rowHeight = list.visualItemRect(list.Item(1)).height();
        // List height less viewport height is what the header and frame take up; ten row heights
        // are added to that.
        list.resize(list.width(), list.height() - list.viewport()->height() + 10 * rowHeight);
        QCoreApplication::processEvents();
    }
    CListView list;
};

TEST_F(ListViewTest, TopRowsStopAtTheLastPage)
{
    // With 100 rows and 10 visible, the last possible top row is 100 - 10 + 1 = 91, so 95 and 500
    // both end there; 0 and -3 rise to 1.
    ASSERT_EQ(GetListViewVisibleCount(&list), 10);
    struct Case { int32_t asked; int32_t top; };
    for (const Case& c : {Case{95, 91}, Case{0, 1}, Case{-3, 1}, Case{500, 91}, Case{40, 40}, Case{1, 1}})
        EXPECT_EQ(SetListViewTopIndex(&list, c.asked), c.top) << c.asked;
    // Reads back the last case of the loop, which asked for row 1.
    EXPECT_EQ(GetListViewTopIndex(&list), 1);
}

TEST_F(ListViewTest, SelectionAndHighlightAfterRemoval)
{
    SelectListViewItem(&list, 250, 30, true);   // beyond the count: the last row
    EXPECT_TRUE(list.Item(100)->isSelected());
    EXPECT_EQ(list.currentItem(), list.Item(100));
    SelectAllListViewItems(&list);
    EXPECT_EQ(list.selectedItems().size(), 100);
    DeSelectAllListViewItems(&list);
    EXPECT_TRUE(list.selectedItems().isEmpty());

    // Deleting the item also takes it out of the list, so the removed position 100 now lies past
    // the end and the highlight must fall on row 99.
    delete list.Item(100);
    HighlightNextInListView(&list, 100);
    EXPECT_EQ(list.selectedItems(), QList<QTreeWidgetItem*>{list.Item(99)});

    // Columns count from 0 here although rows count from 1; 420 stands in column 1 of row 42.
    SelectListViewItemByColumnText(&list, 1, 420);
    EXPECT_EQ(list.currentItem(), list.Item(42));
    SelectListViewItemByColumnText(&list, 3, 420);   // no such column: nothing changes
    EXPECT_EQ(list.currentItem(), list.Item(42));
    SelectListViewItemByColumnText(&list, 2, 1);     // not a number: logged
    // Exactly one box for the whole test, so the call with the missing column 3 raised none.
    EXPECT_EQ(ui().messageBoxes.size(), 1u);
}

TEST_F(ListViewTest, HitTestsRowsColumnsAndTheIcon)
{
    QPixmap red(16, 16);
    red.fill(Qt::red);
    list.Item(2)->setIcon(0, QIcon(red));
    const QRect second = list.visualItemRect(list.Item(2));
    // The results start with values the first hit must overwrite, so a call that left them
    // untouched would fail.
    int32_t item = -1;
    int32_t subItem = -1;
    bool onIcon = true;
    EXPECT_TRUE(HitTestListView(&list, QPoint(list.columnViewportPosition(1) + 2, second.center().y()), item, subItem,
                                onIcon));
    EXPECT_EQ(item, 2);
    EXPECT_EQ(subItem, 1);
    EXPECT_FALSE(onIcon);
    // Four pixels in from the row's left edge falls on the 16-pixel icon in column 0.
    EXPECT_TRUE(HitTestListView(&list, QPoint(second.left() + 4, second.center().y()), item, subItem, onIcon));
    EXPECT_TRUE(onIcon);

    // Below the last row.
    while (list.ItemCount() > 3)
        delete list.Item(list.ItemCount());
    QCoreApplication::processEvents();
    const QRect last = list.visualItemRect(list.Item(3));
    EXPECT_FALSE(HitTestListView(&list, QPoint(5, last.bottom() + 5), item, subItem, onIcon));
    // A miss also resets the row to 0, which no row has since they count from 1.
    EXPECT_EQ(item, 0);
}

TEST_F(ListViewTest, HeaderClicksAlternateTheOrderWithOneImage)
{
    QPixmap arrow(8, 8);
    arrow.fill(Qt::black);
    list.Header()->SetImages({{QStringLiteral("up"), QIcon(arrow)}, {QStringLiteral("down"), QIcon(arrow)}});
    list.SetSorted(true);
    struct Click { int32_t column; int16_t key; int32_t order; QString first; };
    // Order 0 is ascending and 1 descending. The list starts sorted ascending by column 0, so the
    // first click there already reverses it, while the first click on column 2 starts ascending
    // again.
    const Click clicks[] = {
        {0, 0, 1, QStringLiteral("row100")},   // the sort column: ascending becomes descending
        {0, 0, 0, QStringLiteral("row001")},
        {2, 2, 0, QStringLiteral("dbo")},      // another column: ascending
        {2, 2, 1, QStringLiteral("Sales")},
    };
    for (const Click& c : clicks) {
        SortListViewByColumnHeader(&list, c.column, 1, 2);
        EXPECT_EQ(list.SortKey(), c.key);
        EXPECT_EQ(list.SortOrder(), c.order);
        EXPECT_EQ(list.Item(1)->text(c.key), c.first);
        // Only the sort column carries an image, whose index equals the order; -1 means none, so
        // the image must leave column 0 when column 2 is clicked.
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(list.Header()->ColumnImage(column), column == c.key ? c.order : -1) << column;
    }
    // Qt's own indicator must stay off, or a second arrow would appear beside the header image.
    EXPECT_FALSE(list.header()->isSortIndicatorShown());

    // Case is ignored while sorted; a new row takes its place.
    SortListViewByColumnHeader(&list, 0, 1, 2);
    list.AddItem({QStringLiteral("ROW050a"), QStringLiteral("5"), QStringLiteral("dbo")});
    // Ignoring case, "ROW050a" falls between row050 and row051 and so becomes row 51; by exact
    // character codes the capitals would put it first.
    EXPECT_EQ(list.Item(51)->text(0), QStringLiteral("ROW050a"));

    CListView bare;
    bare.setColumnCount(2);
    ShowListViewByColumnHeaderIcon(&bare, 1, 2);   // no header images: nothing
    EXPECT_EQ(bare.Header()->ColumnImage(0), -1);

    // A mouse click on a caption reaches the list's owner.
    int clicked = -1;
    QObject::connect(list.header(), &QHeaderView::sectionClicked, [&clicked](int column) { clicked = column; });
    QHeaderView* bar = list.header();
    // The header is a scroll area, so the click goes to its viewport, four pixels inside the
    // caption of column 2.
    QTest::mouseClick(bar->viewport(), Qt::LeftButton, {}, QPoint(bar->sectionViewportPosition(2) + 4, bar->height() / 2));
    EXPECT_EQ(clicked, 2);
}

TEST_F(ListViewTest, ColumnsSizeToHeaderOrContents)
{
    // Sixty wide letters make the contents of column 2 wider than its caption.
    list.Item(1)->setText(2, QString(60, QLatin1Char('W')));
    // With the last flag false a column fits both caption and contents; with it true, further
    // down, contents alone decide, so the long heading ends up wider than its column.
    AutoSizeListViewColumns(&list, true, false);
    const int wide = list.columnWidth(2);
    EXPECT_GT(wide, list.header()->sectionSizeHint(2));
    EXPECT_GE(list.columnWidth(1), list.header()->sectionSizeHint(1));
    list.setHeaderLabels({QStringLiteral("Name"), QStringLiteral("A very long identifier heading"),
                          QStringLiteral("Owner")});
    AutoSizeListViewColumns(&list, true, true);
    EXPECT_LT(list.columnWidth(1), list.header()->sectionSizeHint(1));
    const int before = list.columnWidth(0);
    // Columns -1 and 3 lie outside 0 to 2, and asking for them must leave the widths alone.
    AutoSizeListViewHeader(&list, -1, true);
    AutoSizeListViewHeader(&list, 3, true);
    EXPECT_EQ(list.columnWidth(0), before);
}

TEST(ListViewOrderTest, CaseIsIgnoredAndExactTiesTakeTheExactOrder)
{
    CListView list;
    list.setColumnCount(1);
    for (const char* text : {"beta", "Alpha", "alpha", "Beta", "ALPHA"})
        list.AddItem({QString::fromLatin1(text)});
    const auto rows = [&list] {
        QStringList texts;
        for (int32_t row = 1; row <= list.ItemCount(); ++row)
            texts.append(list.Item(row)->text(0));
        return texts;
    };
    list.SetSorted(true);
    // Texts equal but for case keep the order they were added in: Alpha, alpha, ALPHA.
    EXPECT_EQ(rows(), QStringList({"Alpha", "alpha", "ALPHA", "beta", "Beta"}));
    list.SetExactTieBreak(true);
    // Sorting is switched on again after the tie rule changes, so that the rows already present
    // are checked under the new rule. Capitals come before small letters in the exact order, so
    // ALPHA now leads.
    list.SetSorted(true);
    EXPECT_EQ(rows(), QStringList({"ALPHA", "Alpha", "alpha", "Beta", "beta"}));
}

} // namespace
