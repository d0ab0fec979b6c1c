// The manage dialogs' decisions without a window: the list keys of the
// frame dialogs, their enabling, the row texts, the list order and the
// column fittings.

#include "modManageDialogRules.h"

#include "modUtilitiesForms.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>

namespace {

using managedialogs::FrameCommand;
using managedialogs::FrameKeyAction;
using managedialogs::FrameList;

TEST(ManageDialogRulesTest, FrameListKeys)
{
    constexpr int16_t None = 0;
    constexpr int16_t Shift = 1;
    constexpr int16_t Ctrl = 2;
    constexpr int16_t CtrlShift = 3;
    constexpr int16_t CtrlAlt = 6;
    struct Case {
        FrameList list;
        int key;
        int16_t shift;
        FrameKeyAction action;
    };
    const Case cases[] = {
        // Ctrl alone, consumed; Ctrl+Shift and Ctrl+Alt are ordinary keys.
        {FrameList::Tables, Qt::Key_A, Ctrl, {FrameCommand::Add, true}},
        {FrameList::Tables, Qt::Key_A, CtrlShift, {}},
        {FrameList::Tables, Qt::Key_E, CtrlAlt, {}},
        {FrameList::Tables, Qt::Key_D, Ctrl, {FrameCommand::Delete, true}},
        {FrameList::Tables, Qt::Key_C, Ctrl, {}},
        // Delete with any modifier; the tables' list still sees it.
        {FrameList::Tables, Qt::Key_Delete, None, {FrameCommand::Delete, false}},
        {FrameList::Tables, Qt::Key_Delete, Ctrl, {FrameCommand::Delete, false}},
        {FrameList::Comments, Qt::Key_Delete, Shift, {FrameCommand::Delete, true}},
        {FrameList::Comments, Qt::Key_E, Ctrl, {FrameCommand::Edit, true}},
        {FrameList::Indexes, Qt::Key_Delete, Ctrl, {FrameCommand::Delete, true}},
        {FrameList::Indexes, Qt::Key_Insert, None, {}},
        {FrameList::Indexes, Qt::Key_A, CtrlShift, {}},
        // Unique constraints: never consumed; Ctrl+Delete deletes nothing.
        {FrameList::UniqueConstraints, Qt::Key_A, Ctrl, {FrameCommand::Add, false}},
        {FrameList::UniqueConstraints, Qt::Key_A, CtrlShift, {}},
        {FrameList::UniqueConstraints, Qt::Key_Delete, Ctrl, {}},
        {FrameList::UniqueConstraints, Qt::Key_Delete, Shift, {FrameCommand::Delete, false}},
        // Naming conventions: Ctrl+C copies; Delete passes on.
        {FrameList::NamingConventions, Qt::Key_C, Ctrl, {FrameCommand::Copy, true}},
        {FrameList::NamingConventions, Qt::Key_D, CtrlShift, {}},
        {FrameList::NamingConventions, Qt::Key_Delete, Ctrl, {FrameCommand::Delete, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.list) << " key " << c.key << " shift " << c.shift);
        EXPECT_EQ(managedialogs::MapFrameListKey(c.list, c.key, c.shift), c.action);
    }
}

TEST(ManageDialogRulesTest, EditAndDeleteFollowTheSelectionOrTheRows)
{
    struct Case {
        FrameList list;
        int32_t rows;
        bool selected;
        bool enabled;
    };
    const Case cases[] = {
        {FrameList::Tables, 2, false, false},         {FrameList::Tables, 2, true, true},
        {FrameList::Comments, 0, false, false},       {FrameList::NamingConventions, 1, true, true},
        {FrameList::UniqueConstraints, 2, false, true}, {FrameList::UniqueConstraints, 0, false, false},
        {FrameList::Indexes, 1, false, true},         {FrameList::Indexes, 0, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(managedialogs::FrameEditDeleteEnabled(c.list, c.rows, c.selected), c.enabled)
            << static_cast<int>(c.list) << " " << c.rows << " " << c.selected;
}

TEST(ManageDialogRulesTest, RowTexts)
{
    EXPECT_EQ(managedialogs::MarkedText(QStringLiteral("Orders"), false), QStringLiteral("Orders*"));
    EXPECT_EQ(managedialogs::MarkedText(QStringLiteral("Orders"), true), QStringLiteral("Orders"));
    EXPECT_EQ(managedialogs::IndexTypeText(0), QStringLiteral("Clustered"));
    EXPECT_EQ(managedialogs::IndexTypeText(1), QStringLiteral("NonClustered"));
    EXPECT_EQ(managedialogs::IndexTypeText(-1), QString());
    EXPECT_ANY_THROW(managedialogs::IndexTypeText(2));
}

TEST(ManageDialogRulesTest, OneListOrder)
{
    // Case ignored, ties broken exactly; a trailing mark sorts as a last
    // character; numbers as text.
    QStringList texts = {QStringLiteral("orders"), QStringLiteral("Orders*"), QStringLiteral("Orders"),
                         QStringLiteral("alpha"), QStringLiteral("10"), QStringLiteral("2")};
    std::sort(texts.begin(), texts.end(), ListTextLess);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("alpha"),
                                  QStringLiteral("Orders"), QStringLiteral("orders"), QStringLiteral("Orders*")}));
}

TEST(ManageDialogRulesTest, ColumnFittings)
{
    // Indexes: the name column narrowed so that the type column shows.
    EXPECT_EQ(managedialogs::IndexTypeHeaderVisibleWidth(5000, 3000, 1000), 3000);
    EXPECT_EQ(managedialogs::IndexTypeHeaderVisibleWidth(5000, 4500, 1000), 5000 - (1000 + 55));
    EXPECT_EQ(managedialogs::IndexTypeVisibleWidth(5000, 3000, 1000, 3000), 3000);
    EXPECT_EQ(managedialogs::IndexTypeVisibleWidth(5000, 4200, 1000, 4200), 4000);
    // Foreign keys: the two table columns share what the reference column
    // and the scroll bar leave, halves to the even number.
    int32_t width = -1;
    EXPECT_FALSE(managedialogs::ForeignKeyTableColumnWidths(5655, 2000, 2000, 1000, 1000, 255, width));
    EXPECT_EQ(width, -1);
    ASSERT_TRUE(managedialogs::ForeignKeyTableColumnWidths(5655, 3000, 3000, 1000, 1000, 255, width));
    EXPECT_EQ(width, 2200);
    ASSERT_TRUE(managedialogs::ForeignKeyTableColumnWidths(5655, 3000, 3000, 1000, 1000, 256, width));
    EXPECT_EQ(width, 2200);   // 4399 / 2 = 2199.5 -> 2200
    ASSERT_TRUE(managedialogs::ForeignKeyTableColumnWidths(5655, 3000, 3000, 1000, 1000, 254, width));
    EXPECT_EQ(width, 2200);   // 4401 / 2 = 2200.5 -> 2200
}

} // namespace
