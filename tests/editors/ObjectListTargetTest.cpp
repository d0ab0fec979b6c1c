// The combo-box and list-box adapters of the object lists, filled by the
// document's pickers.

#include "CComboBoxObjectListTarget.h"
#include "CListWidgetObjectListTarget.h"
#include "model/ViewTestFixture.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QListWidget>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

namespace {
using ObjectListTarget = ViewTest;
} // namespace

TEST_F(ObjectListTarget, ASortedComboBoxOrdersIgnoringCaseAndKeepsItsCurrentEntry)
{
    // The lower-case name is added last, so it tells the orders apart: first when case is ignored,
    // last by character code and last in the document.
    CTable* archive = AddTable(QStringLiteral("archive"));
    QComboBox combo;
    combo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
    // The spy is connected before the first fill, so it would count any change signal raised while
    // entries are added or the current one is set.
    QSignalSpy changes(&combo, &QComboBox::currentIndexChanged);
    CComboBoxObjectListTarget target(&combo, true);

    dbs->LoadComboboxWithTables(&target, orders->lngTableID(), 0, false);
    EXPECT_EQ(changes.count(), 0);   // quiet while filled
    EXPECT_TRUE(combo.updatesEnabled());
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("archive"));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("Customers"));
    // The ID moves with its text when the entries are sorted.
    EXPECT_EQ(combo.itemData(0).toInt(), archive->lngTableID());
    EXPECT_EQ(combo.currentText(), QStringLiteral("Orders"));

    // Nothing preselected: an emptied box has no current entry.
    dbs->LoadComboboxWithTables(&target, 0, 0, false);
    // Three entries and not six: a second load replaces the first.
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentIndex(), -1);

    // Unsorted: the document's order.
    QComboBox plain;
    CComboBoxObjectListTarget inOrder(&plain, false);
    dbs->LoadComboboxWithTables(&inOrder, archive->lngTableID(), 0, false);
    EXPECT_EQ(plain.itemText(0), QStringLiteral("Customers"));
    // Document order is Customers, Orders, archive, so the preselected table is at index 2.
    EXPECT_EQ(plain.currentIndex(), 2);
    EXPECT_EQ(inOrder.EntryData(plain.currentIndex()), archive->lngTableID());
}

TEST_F(ObjectListTarget, ASortedListBoxKeepsItsSelectedObjectAndScrollsAcrossItsWidestEntry)
{
    CUniqueConstraint* code = Constraint(customers, {QStringLiteral("Code")});
    QListWidget list;
    list.resize(60, 120);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    CListWidgetObjectListTarget target(&list, true);
    const int32_t tableID = customers->lngTableID();

    // With a single entry and no earlier selection, the first row becomes current.
    dbs->LoadListBoxWithTableUniqueConstraints(&target, tableID, false);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.currentRow(), 0);

    // The new constraint sorts ahead of the selected one, so keeping the row number would select
    // the wrong object. The selection has to follow the ID.
    CUniqueConstraint* first = Constraint(customers, {QStringLiteral("CustomerID")});
    // This is a copy of the properties, so the changes take effect only when it is set back below.
    // With prefix and suffix cleared, the custom name is the long root alone.
    udtUniqueConstraintProperties record = first->udtUniqueConstraintProperties();
    record.blnUseCustomName = true;
    record.strRootName = QStringLiteral("a_rather_long_constraint_name_that_needs_scrolling");
    record.udtNamingItem.strPrefix.clear();
    record.udtNamingItem.strSuffix.clear();
    first->setUdtUniqueConstraintProperties(record);
    dbs->LoadListBoxWithTableUniqueConstraints(&target, tableID, true);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(0)->text(), first->strUniqueConstraintName());
    EXPECT_EQ(list.currentItem()->text(), code->strUniqueConstraintName());
    EXPECT_EQ(list.currentItem()->data(Qt::UserRole).toInt(), code->lngUniqueConstraintID());
    EXPECT_TRUE(list.updatesEnabled());

    const QFontMetrics metrics(list.font());
    // The extent is the widest text in the list's own font plus the width of a scroll bar: 300 and
    // 16 pixels would give 316.
    const int widest = std::max(metrics.horizontalAdvance(first->strUniqueConstraintName()),
                                metrics.horizontalAdvance(code->strUniqueConstraintName()));
    EXPECT_EQ(target.lngHorizontalExtent(),
              widest + list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list));
    EXPECT_EQ(list.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}
