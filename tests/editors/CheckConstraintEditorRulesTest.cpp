// The check-constraint editor's and list's rules without a window.

#include "modCheckConstraintEditorRules.h"

#include <gtest/gtest.h>

#include <Qt>

using namespace checkconstrainteditor;

namespace {

// Runs the rule functions over tables of cases and compares whole results, so a changed message,
// flag or limit fails on the row that shows it. The editor tests cover the name, the condition and
// the two ways of reporting problems; the list tests cover which commands are enabled, where a
// move lands and which command a key gives. The enabling rules also feed the key tests, which take
// one of their states from CheckConstraintListEnabling.
const QString kCRLF = QStringLiteral("\r\n");

// The limit is 128 less the prefix, the suffix and the digits of the reference count minus one.
// With 3, 2 and 10 the number is 9, one digit, so 128 - 5 - 1 = 122; with 11 it is 10, two digits,
// which leaves 121. The last row would come to -1 and is held at 0.
TEST(CheckConstraintEditorRules, RootLimitLeavesRoomForPrefixSuffixAndTheTableCount)
{
    const struct {
        int32_t prefix, suffix, referenceCount, limit;
    } cases[] = {
        {3, 2, 10, 122},   // 9 constraints on the table
        {3, 2, 11, 121},   // 10
        {0, 0, 1, 127},    // none yet: the digit of 0
        {10, 10, 101, 105},
        {64, 64, 2, 0},    // never below 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckConstraintRootLimit(c.prefix, c.suffix, c.referenceCount), c.limit)
            << c.prefix << " " << c.suffix << " " << c.referenceCount;
}

// The boxes differ in the signs and digits they take: the prefix takes # but not %, the suffix
// takes both, and the root takes neither but is the one box here that accepts a digit. The codes 8
// and 22 in the last row lie below the printable characters and must get through.
TEST(CheckConstraintEditorRules, NameBoxesTakeTheirCharacters)
{
    const struct {
        NameBox box;
        char character;
        bool taken;
    } cases[] = {
        {NameBox::Prefix, '#', true},  {NameBox::Prefix, '%', false}, {NameBox::Prefix, '5', false},
        {NameBox::Prefix, 'a', true},  {NameBox::Prefix, '_', true},  {NameBox::Prefix, '-', false},
        {NameBox::Suffix, '#', true},  {NameBox::Suffix, '%', true},  {NameBox::Suffix, '5', false},
        {NameBox::Suffix, 'Z', true},  {NameBox::Root, '#', false},   {NameBox::Root, '%', false},
        {NameBox::Root, '5', true},    {NameBox::Root, 'q', true},    {NameBox::Root, ' ', false},
        {NameBox::Prefix, 8, true},    {NameBox::Root, 22, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameBoxTakesCharacter(c.box, c.character), c.taken)
            << static_cast<int>(c.box) << " '" << c.character << "'";
}

// Only the space character is cut. Tabs and line ends at either end stay in the stored text, and a
// condition made of spaces alone becomes empty.
TEST(CheckConstraintEditorRules, ConditionLosesOnlyItsOuterSpaces)
{
    EXPECT_EQ(ConditionToStore(QStringLiteral("  Qty > 0  ")), QStringLiteral("Qty > 0"));
    EXPECT_EQ(ConditionToStore(QStringLiteral("\tQty > 0\r\n")), QStringLiteral("\tQty > 0\r\n"));
    EXPECT_EQ(ConditionToStore(QStringLiteral("   ")), QString());
}

// Each row gives the complete text expected, so both the wording and the order of the lines count.
// The third row fails in everything but the table: its condition holds only line ends, which count
// as blank, and its name is at once numeric at the start and a duplicate.
TEST(CheckConstraintEditorRules, OKLinesInOrder)
{
    const struct {
        bool table;
        QString root, fullName;
        bool duplicate;
        QString condition;
        QString expected;
    } cases[] = {
        {true, QStringLiteral("Orders"), QStringLiteral("CK_Orders_1"), false, QStringLiteral("Qty > 0"), QString()},
        {false, QStringLiteral("Orders"), QStringLiteral("CK_Orders_1"), false, QStringLiteral("Qty > 0"),
         QStringLiteral(" - Table cannot be blank.") + kCRLF},
        {true, QString(), QStringLiteral("1CK"), true, QStringLiteral("\r\n\r\n"),
         QStringLiteral(" - Check Constraint Root Name cannot be blank.") + kCRLF +
             QStringLiteral(" - Check Constraint Name cannot begin with a number.") + kCRLF +
             QStringLiteral(" - Check Constraint Name must be unique.") + kCRLF +
             QStringLiteral(" - Check SQL cannot be blank.") + kCRLF},
        {false, QStringLiteral("x"), QStringLiteral("x"), false, QString(),
         QStringLiteral(" - Table cannot be blank.") + kCRLF + QStringLiteral(" - Check SQL cannot be blank.") + kCRLF},
    };
    for (const auto& c : cases) {
        QString problems;
        // The single & runs all three checks even after one has failed. With && the first failure
        // would stop the rest, and their lines would be missing from the text.
        const bool valid = TableLine(c.table, problems) & CustomNameLines(c.root, c.fullName, c.duplicate, problems) &
                           ConditionLine(c.condition, problems);
        EXPECT_EQ(problems, c.expected);
        // The returned flags and the collected text must agree: a check that fails adds a line,
        // and one that passes adds none.
        EXPECT_EQ(valid, c.expected.isEmpty());
    }
    EXPECT_TRUE(CorrectionBoxText(QStringLiteral(" - a") + kCRLF)
                    .startsWith(QStringLiteral("Please correct the following error(s):") + kCRLF + kCRLF));
}

// This text is laid out differently from the OK lines. The first problem starts with the dash
// itself, a later one has a space before its dash, and no line end follows the last one. A
// condition of line ends, tabs and spaces counts as missing here too.
TEST(CheckConstraintEditorRules, SyntaxCheckProblems)
{
    EXPECT_EQ(SyntaxCheckProblems(true, QStringLiteral("CK_1"), QStringLiteral("a > 1")), QString());
    EXPECT_EQ(SyntaxCheckProblems(false, QStringLiteral("CK_1"), QStringLiteral("\r\n\t ")),
              QStringLiteral("- You must select a Table for this Check Constraint.") + kCRLF +
                  QStringLiteral(" - There must be Check Constraint SQL."));
    EXPECT_EQ(SyntaxCheckProblems(true, QString(), QStringLiteral("a")),
              QStringLiteral("- There must be a name for this Check Constraint."));
    EXPECT_EQ(SyntaxCheckBoxText(QStringLiteral("x")), QStringLiteral("To validate SQL syntax:") + kCRLF + QStringLiteral("x"));
}

// Edit and delete need a selected row, and selected 0 means there is none. Insert and the four
// moves belong to the manual order and stay off in alphabetical order. Moving up needs a row above
// and moving down a row below: of 3 rows, row 1 can only go down, row 3 only up and row 2 both
// ways.
TEST(CheckConstraintListRules, EnablingTable)
{
    // edit, delete, insert, top, up, down, bottom
    const struct {
        bool alphabetical;
        int32_t rows, selected;
        ListEnabling expected;
    } cases[] = {
        {true, 0, 0, {false, false, false, false, false, false, false}},
        {true, 1, 1, {true, true, false, false, false, false, false}},
        {true, 3, 1, {true, true, false, false, false, false, false}},
        {true, 3, 2, {true, true, false, false, false, false, false}},
        {true, 3, 3, {true, true, false, false, false, false, false}},
        {false, 0, 0, {false, false, true, false, false, false, false}},
        {false, 1, 1, {true, true, true, false, false, false, false}},
        {false, 3, 1, {true, true, true, false, false, true, true}},
        {false, 3, 2, {true, true, true, true, true, true, true}},
        {false, 3, 3, {true, true, true, true, true, false, false}},
        {false, 3, 0, {false, false, true, false, false, false, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckConstraintListEnabling(c.alphabetical, c.rows, c.selected), c.expected)
            << c.alphabetical << " " << c.rows << " " << c.selected;
}

// The arguments after the command are the selected row and the number of rows, both counted from
// 1. From row 3 of 5 the targets are 1, 2, 4 and 5.
TEST(CheckConstraintListRules, MoveTargets)
{
    EXPECT_EQ(MoveTarget(ListCommand::MoveToTop, 3, 5), 1);
    EXPECT_EQ(MoveTarget(ListCommand::MoveUp, 3, 5), 2);
    EXPECT_EQ(MoveTarget(ListCommand::MoveDown, 3, 5), 4);
    EXPECT_EQ(MoveTarget(ListCommand::MoveToBottom, 3, 5), 5);
}

TEST(CheckConstraintListRules, KeyTable)
{
    const ListEnabling all{true, true, true, true, true, true, true};
    // In alphabetical order the middle of three rows can be edited and deleted but not moved, and
    // nothing can be inserted.
    const ListEnabling alphabeticalMiddle = CheckConstraintListEnabling(true, 3, 2);
    // With nothing enabled the two add commands still work, which shows that they do not depend on
    // the enabling flags.
    const ListEnabling none{};
    const struct {
        int key;
        int16_t shift;
        bool listKeys;
        ListEnabling enabled;
        bool alphabetical;
        ListKeyAction expected;
    } cases[] = {
        {Qt::Key_I, 3, false, all, false, {ListCommand::InsertBefore, true}},
        {Qt::Key_I, 2, false, all, false, {ListCommand::InsertAfter, true}},
        {Qt::Key_I, 6, false, all, false, {}},   // Ctrl+Alt+I
        {Qt::Key_I, 2, false, alphabeticalMiddle, true, {}},
        {Qt::Key_Insert, 1, false, all, false, {ListCommand::InsertBefore, true}},
        {Qt::Key_Insert, 0, false, all, false, {ListCommand::InsertAfter, true}},
        {Qt::Key_Insert, 3, false, all, false, {ListCommand::InsertAfter, true}},
        {Qt::Key_Insert, 2, false, all, false, {ListCommand::InsertAfter, true}},
        {Qt::Key_Insert, 0, false, alphabeticalMiddle, true, {ListCommand::None, true}},   // consumed all the same
        {Qt::Key_A, 3, false, none, true, {ListCommand::AddToTop, true}},
        {Qt::Key_A, 2, false, none, true, {ListCommand::AddToEnd, true}},
        {Qt::Key_A, 6, false, all, false, {}},
        {Qt::Key_A, 0, false, all, false, {}},
        {Qt::Key_E, 2, false, all, false, {ListCommand::Edit, true}},
        {Qt::Key_E, 2, false, none, false, {}},
        {Qt::Key_D, 2, false, all, false, {ListCommand::Delete, true}},
        {Qt::Key_Delete, 0, false, all, false, {ListCommand::Delete, true}},
        {Qt::Key_Delete, 7, false, all, false, {ListCommand::Delete, true}},
        {Qt::Key_Delete, 0, false, none, false, {}},
        {Qt::Key_Home, 2, true, all, false, {ListCommand::MoveToTop, true}},
        {Qt::Key_Up, 2, true, all, false, {ListCommand::MoveUp, true}},
        {Qt::Key_Down, 2, true, all, false, {ListCommand::MoveDown, true}},
        {Qt::Key_End, 2, true, all, false, {ListCommand::MoveToBottom, true}},
        {Qt::Key_Up, 0, true, all, false, {}},
        {Qt::Key_Up, 2, true, all, true, {}},   // alphabetical: the list's own key
        {Qt::Key_Down, 2, true, none, false, {}},
        {Qt::Key_Home, 2, false, all, false, {}},   // moves are the list's keys only
    };
    for (const auto& c : cases)
        EXPECT_EQ(MapCheckConstraintListKey(c.key, c.shift, c.listKeys, c.enabled, c.alphabetical), c.expected)
            << c.key << " shift " << c.shift << " list " << c.listKeys;
}

} // namespace
