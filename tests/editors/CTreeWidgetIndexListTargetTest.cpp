// The tree-widget adapter of the table editor's index list: two visible
// columns sized from twips, the ID in a hidden third, tooltips, and the
// selection with its top row.

#include "CTreeWidgetIndexListTarget.h"
#include "TestSupport.h"
#include "modGraphicsValues.h"

#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

// Fills one tree widget through the adapter and reads the outcome back from both sides, the
// adapter's own counts and rows and the widget's columns and items. The single test carries its
// state from step to step: the selection steps need the thirty rows added between BeginUpdate and
// EndUpdate, and the header and clearing steps come last because they change what the earlier ones
// read.
class TreeWidgetIndexListTarget : public UiTest {};

TEST_F(TreeWidgetIndexListTarget, ShowsTwoColumnsWithTheIDHiddenAndSelectsByRow)
{
    QTreeWidget list;
    list.resize(400, 120);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    CTreeWidgetIndexListTarget target(&list);

    target.BeginUpdate();
    target.SetReportStyle();
    target.ReplaceHeaders(QStringLiteral("Index Name"), 3000, QStringLiteral("Index Type"), 1510);
    target.Clear();
    for (int i = 1; i <= 30; ++i)
        target.AddRow(QStringLiteral("IX") + QString::number(i), QStringLiteral("NonClustered"), QString::number(100 + i),
                      QStringLiteral("IX") + QString::number(i) + QStringLiteral(" - NonClustered"));
    target.EndUpdate();

    EXPECT_TRUE(list.updatesEnabled());
    EXPECT_EQ(target.HeaderCount(), 2);
    EXPECT_TRUE(list.isColumnHidden(2));
    EXPECT_EQ(list.headerItem()->text(0), QStringLiteral("Index Name"));
    // At 96 dpi a pixel is 15 twips, so 3000 twips make 200 pixels. The 1510 below do not divide
    // evenly, so that column also depends on the rounding.
    EXPECT_EQ(list.columnWidth(0), TwipsToPixels(3000, TwipsPerPixelX()));
    EXPECT_EQ(list.columnWidth(1), TwipsToPixels(1510, TwipsPerPixelX()));
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(target.Width(), RoundHalfEven(list.width() * TwipsPerPixelX()));
    ASSERT_EQ(target.RowCount(), 30);
    // The widget counts items from 0 and the adapter counts rows from 1, so item 4 is the fifth
    // row, with ID 100 + 5.
    EXPECT_EQ(list.topLevelItem(4)->text(2), QStringLiteral("105"));
    EXPECT_EQ(list.topLevelItem(4)->toolTip(1), QStringLiteral("IX5 - NonClustered"));
    // Row 0 means that nothing is selected.
    EXPECT_EQ(target.SelectedRow(), 0);

    target.SelectRow(20, 10);
    EXPECT_EQ(target.SelectedRow(), 20);
    EXPECT_EQ(list.selectedItems().size(), 1);
    EXPECT_LE(target.TopRow(), 20);
    target.SelectRow(2, 1);
    EXPECT_EQ(target.SelectedRow(), 2);
    EXPECT_EQ(target.TopRow(), 1);
    EXPECT_EQ(list.selectedItems().size(), 1);

    // New texts keep the widths the user gave the columns.
    list.setColumnWidth(0, 77);
    target.SetHeaderTexts(QStringLiteral("Name"), QStringLiteral("Type"));
    EXPECT_EQ(list.columnWidth(0), 77);
    EXPECT_EQ(list.headerItem()->text(1), QStringLiteral("Type"));
    target.Clear();
    EXPECT_EQ(target.RowCount(), 0);
    EXPECT_EQ(target.TopRow(), 0);
}
