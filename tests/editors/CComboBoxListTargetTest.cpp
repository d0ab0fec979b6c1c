// The combo-box adapter of the data-type list, filled by a naming convention
// and with the storage types of a user-defined type.

#include "CComboBoxListTarget.h"
#include "CNamingConvention.h"
#include "CType.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

class ComboBoxListTarget : public UiTest {};

TEST_F(ComboBoxListTarget, ConventionFillsTheComboBoxQuietlyAndSelectsItsDataType)
{
    QComboBox combo;
    combo.addItem(QStringLiteral("stale"));
    combo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
    QSignalSpy changes(&combo, &QComboBox::currentIndexChanged);

    CNamingConvention nc;
    CComboBoxListTarget target(&combo);
    nc.LoadComboBoxWithDataTypes(&target, QStringLiteral("float"), QString());

    EXPECT_EQ(changes.count(), 0);   // no signals while the list was filled
    EXPECT_TRUE(combo.updatesEnabled());
    ASSERT_EQ(combo.count(), 24);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Bit - bln"));
    EXPECT_EQ(combo.itemData(0).toInt(), 13);
    EXPECT_EQ(combo.itemData(23).toInt(), 36);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Float - dbl"));

    // Signals flow again once the fill is over.
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Money - cur"));
    EXPECT_EQ(changes.count(), 1);

    // A data type that no item has leaves nothing selected.
    nc.LoadComboBoxWithDataTypes(&target, QStringLiteral("Sequence"), QString());
    EXPECT_EQ(combo.count(), 24);
    EXPECT_EQ(combo.currentIndex(), -1);

    // Nested freezes end with the outermost one.
    target.BeginUpdate();
    target.BeginUpdate();
    target.EndUpdate();
    EXPECT_FALSE(combo.updatesEnabled());
    target.EndUpdate();
    EXPECT_TRUE(combo.updatesEnabled());
}

TEST_F(ComboBoxListTarget, TypeFillsTheComboBoxWithTheStorageTypes)
{
    QComboBox combo;
    combo.addItem(QStringLiteral("stale"));
    QSignalSpy changes(&combo, &QComboBox::currentIndexChanged);
    CComboBoxListTarget target(&combo);
    CType::LoadComboBoxWithPhysicalStorageTypes(&target, QStringLiteral("sql_variant"));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(combo.updatesEnabled());
    ASSERT_EQ(combo.count(), 25);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("BigInt"));
    EXPECT_EQ(combo.itemData(24).toInt(), 25);
    EXPECT_EQ(combo.currentText(), QStringLiteral("SQL_Variant"));
}
