// The page-setup numbers and checks, the key filters and the undo-limit rules, without a window.
#include "modSchemaPropertiesRules.h"

#include "TestSupport.h"
#include "modUtilities.h"

using namespace schemaproperties;
using textconstants::CRLF;

namespace {

// Adds nothing to UiTest; the rules need no window, but the tests read the beep counter of its
// headless user interface.
class SchemaPropertiesRulesTest : public UiTest {};

// Checks two steps: a number turned into box text, and typed text put into that form when the box
// is left.
TEST_F(SchemaPropertiesRulesTest, PageNumbersShowOneOrTwoDecimalsWithPointInEveryLocale)
{
    // Two decimals are rounded and a final zero is dropped, but one decimal stays: 9.999 becomes
    // 10.00 and shows as 10.0. Halves go up, so 0.125 gives 0.13. The row 2.675 matters because
    // its binary value lies slightly below the half, and plain rounding of that value would give
    // 2.67.
    const struct {
        double value;
        const char* shown;
    } cases[] = {{8.5, "8.5"}, {11, "11.0"}, {0.333, "0.33"}, {0.125, "0.13"}, {9.999, "10.0"},
                 {8, "8.0"}, {0.005, "0.01"}, {24, "24.0"}, {2.675, "2.68"}, {0, "0.0"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatPageNumber(c.value), QString::fromLatin1(c.shown)) << c.value;

    // Text that is no number is left as typed, so that the user can correct it. This includes 1,5,
    // because a comma is not taken as a decimal point in any locale.
    const struct {
        const char* typed;
        const char* left;
    } leaving[] = {{" 9 ", "9.0"}, {"9.999", "10.0"}, {".5", "0.5"}, {"abc", "abc"}, {"", ""}, {"1,5", "1,5"},
                   {"1.2.5", "1.2.5"}};
    for (const auto& c : leaving)
        EXPECT_EQ(LeftNumberBoxText(QString::fromLatin1(c.typed)), QString::fromLatin1(c.left)) << c.typed;
}

TEST_F(SchemaPropertiesRulesTest, PageChecksGiveTheirLinesAndTheMarginNeedsBothSides)
{
    const QString numeric = QStringLiteral(" - Page width must be numeric") + CRLF;
    // The limits themselves are tried as well as values beyond them: 24 and 1 inch pass as sides,
    // 24.01 and 0.99 do not. A third of 8.5 is 2.833, so a margin of 2.83 passes and 2.84 fails. A
    // margin of 0 is allowed, but exactly a third, 1 on a page of 3 by 3, is refused.
    const struct {
        const char* width;
        const char* height;
        const char* margin;
        QString lines;
    } cases[] = {
        {"8.5", "11", "0.5", QString()},
        {"24", "1", "0", QString()},
        {"24.01", "11", "0.5", QStringLiteral(" - Page Width must not be more than 24 inches") + CRLF},
        {"0.99", "11", "0.5", QStringLiteral(" - Page width must be at least 1 inch") + CRLF},
        {"", "11", "9", numeric},
        {"8.5", "30", "0.5", QStringLiteral(" - Page height must not be more than 24 inches") + CRLF},
        {"8.5", "x", "0.5", QStringLiteral(" - Page height must be numeric") + CRLF},
        {"8.5", "0", "0.5", QStringLiteral(" - Page height must be at least 1 inch") + CRLF},
        {"8.5", "11", "2.83", QString()},
        {"8.5", "11", "2.84", QStringLiteral(" - Margin must be between 0 and 1/3 of the page height/width") + CRLF},
        {"8.5", "11", "", QStringLiteral(" - Margin must be between 0 and 1/3 of the page height/width") + CRLF},
        {"8.5", "11", "-0.1", QStringLiteral(" - Margin must be between 0 and 1/3 of the page height/width") + CRLF},
        {"3", "3", "1", QStringLiteral(" - Margin must be between 0 and 1/3 of the page height/width") + CRLF},
    };
    for (const auto& c : cases) {
        QString problems;
        const QString width = QString::fromLatin1(c.width);
        const QString height = QString::fromLatin1(c.height);
        // The single ampersand is needed: both checks must run so that each can add its line,
        // where a double one would skip the height after a bad width.
        const bool sides = ValidPageWidth(width, problems) & ValidPageHeight(height, problems);
        // A margin can only be judged against two valid sides, so the row with an empty width and
        // a margin of 9 gives the width line alone. The height is passed before the width here.
        if (sides)
            ValidMargin(QString::fromLatin1(c.margin), height, width, problems);
        EXPECT_EQ(problems, c.lines) << c.width << " x " << c.height << " margin " << c.margin;
    }
}

TEST_F(SchemaPropertiesRulesTest, NumberBoxesTakeDigitsAndOnePoint)
{
    // The selection decides whether a second point fits, since the key replaces the selected text.
    // With all of 8.5 selected the old point goes away and the new one passes; with only the 5
    // selected the old point remains and the key is dropped. The control codes 8, 22 and 27 pass.
    const struct {
        char key;
        const char* text;
        int selectionStart;
        int selectionLength;
        KeyAnswer answer;
    } cases[] = {
        {'5', "1", 1, 0, KeyAnswer::Pass},        {'.', "1", 1, 0, KeyAnswer::Pass},
        {'.', "1.2", 3, 0, KeyAnswer::Drop},      {'.', "8.5", 0, 3, KeyAnswer::Pass},
        {'.', "8.5", 2, 1, KeyAnswer::Drop},      {'a', "1", 1, 0, KeyAnswer::DropWithBeep},
        {'-', "1", 0, 0, KeyAnswer::DropWithBeep}, {',', "1", 1, 0, KeyAnswer::DropWithBeep},
        {' ', "1", 1, 0, KeyAnswer::DropWithBeep}, {8, "1", 1, 0, KeyAnswer::Pass},
        {22, "1", 1, 0, KeyAnswer::Pass},          {27, "1", 1, 0, KeyAnswer::Pass},
    };
    for (const auto& c : cases) {
        ui().beepCount = 0;
        EXPECT_EQ(NumberBoxKey(int16_t(c.key), QString::fromLatin1(c.text), c.selectionStart, c.selectionLength), c.answer)
            << int(c.key) << " in " << c.text;
        // The rule function sounds the beep itself, and a second point is dropped without one.
        EXPECT_EQ(ui().beepCount, c.answer == KeyAnswer::DropWithBeep ? 1 : 0) << int(c.key);
    }
}

TEST_F(SchemaPropertiesRulesTest, VersionBoxesMoveOnAtAPointAndDropTheUnderscoreQuietly)
{
    // A point moves on only from a filled box that has a next one, so it beeps in an empty box and
    // in box 2, the last. Letters pass here, unlike in the number boxes.
    const struct {
        int box;
        char key;
        const char* text;
        KeyAnswer answer;
        int beeps;
    } cases[] = {
        {0, '.', "2", KeyAnswer::MoveToNextBox, 0}, {0, '.', "", KeyAnswer::DropWithBeep, 1},
        {1, '.', "0", KeyAnswer::MoveToNextBox, 0}, {2, '.', "1", KeyAnswer::DropWithBeep, 1},
        {0, '_', "", KeyAnswer::Drop, 0},           {2, '_', "1", KeyAnswer::Drop, 0},
        {1, '-', "", KeyAnswer::DropWithBeep, 1},   {0, 'a', "", KeyAnswer::Pass, 0},
        {2, '9', "", KeyAnswer::Pass, 0},           {1, 3, "1", KeyAnswer::Pass, 0},
    };
    for (const auto& c : cases) {
        ui().beepCount = 0;
        EXPECT_EQ(VersionBoxKey(c.box, int16_t(c.key), QString::fromLatin1(c.text)), c.answer) << c.box << int(c.key);
        EXPECT_EQ(ui().beepCount, c.beeps) << c.box << int(c.key);
    }
}

TEST_F(SchemaPropertiesRulesTest, UndoLimitChangesAreHeldToTheRange)
{
    // Values outside 0 to 50 are replaced with a beep, while empty or non-numeric text becomes 0
    // quietly. Text within the range stays as typed, even 07 or 2.5. Halves round to the even
    // neighbour, so 2.5 gives 2 and 3.5 gives 4.
    const struct {
        const char* text;
        const char* shown;
        bool beep;
        int32_t value;
    } cases[] = {
        {"20", "20", false, 20}, {"", "0", false, 0},   {"abc", "0", false, 0}, {"-3", "0", true, 0},
        {"99", "50", true, 50},  {"75", "50", true, 50}, {"50", "50", false, 50}, {"0", "0", false, 0},
        {"07", "07", false, 7},  {"2.5", "2.5", false, 2}, {"3.5", "3.5", false, 4},
    };
    for (const auto& c : cases) {
        const udtUndoLimitChange change = UndoLimitChange(QString::fromLatin1(c.text));
        EXPECT_EQ(change.text, QString::fromLatin1(c.shown)) << c.text;
        EXPECT_EQ(change.beep, c.beep) << c.text;
        EXPECT_EQ(change.value, c.value) << c.text;
    }
    // One string collects the lines of all three calls: 50 adds nothing, then 51 and -1 add theirs
    // in the order of the calls.
    QString problems;
    EXPECT_TRUE(ValidUndoRedoLimit(QStringLiteral("50"), problems));
    EXPECT_FALSE(ValidUndoRedoLimit(QStringLiteral("51"), problems));
    EXPECT_FALSE(ValidUndoRedoLimit(QStringLiteral("-1"), problems));
    EXPECT_EQ(problems, QStringLiteral(" - Undo/Redo limit must not be more than 50") + CRLF +
                            QStringLiteral(" - Undo/Redo limit must not be negative") + CRLF);
}

} // namespace
