// The rule and type editors' decisions without a window: captions, the
// problem lines and the reading of numbers.

#include "modRuleTypeEditorRules.h"

#include "enuSize.h"
#include "modUtilities.h"

#include <gtest/gtest.h>

namespace {

using namespace ruletypeeditor;
using textconstants::CRLF;

// Owner and name are trimmed at their ends, and the dot appears only if something is left of the
// owner. An owner of three spaces therefore gives "Edit Rule Positive", without a leading dot.
TEST(RuleTypeEditorRules, RuleCaptionCases)
{
    struct Case {
        bool add;
        QString owner;
        QString name;
        QString caption;
    };
    const Case cases[] = {
        {true, QString(), QStringLiteral("Positive"), QStringLiteral("Add Rule Positive")},
        {false, QStringLiteral("dbo"), QStringLiteral("Positive"), QStringLiteral("Edit Rule dbo.Positive")},
        {false, QStringLiteral("   "), QStringLiteral(" Positive "), QStringLiteral("Edit Rule Positive")},
        // The caption shows the boxes, characters the setters drop included.
        {false, QStringLiteral(" my-owner "), QStringLiteral("a b"), QStringLiteral("Edit Rule my-owner.a b")},
        {true, QString(), QString(), QStringLiteral("Add Rule ")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RuleCaption(c.add, c.owner, c.name), c.caption) << c.caption.toStdString();
}

// The checks do not stop at the first problem. A blank name that is also taken, with no condition,
// gives three lines in the order blank, unique, AS. The name "9" gives the digit line in place of
// the blank one, after the duplicate line.
TEST(RuleTypeEditorRules, RuleProblemLinesInOrder)
{
    struct Case {
        QString name;
        bool duplicate;
        QString condition;
        QString lines;
    };
    const QString blank = QStringLiteral(" - Rule Root Name must not be blank") + CRLF;
    const QString unique = QStringLiteral(" - Rule name must be unique") + CRLF;
    const QString digit = QStringLiteral(" - Rule name must not start with a number") + CRLF;
    const QString as = QStringLiteral(" - Rule must have AS SQL defined") + CRLF;
    const Case cases[] = {
        {QStringLiteral("Positive"), false, QStringLiteral("@v > 0"), QString()},
        {QString(), true, QStringLiteral("@v > 0"), blank + unique},
        {QStringLiteral("Orders"), true, QStringLiteral("@v > 0"), unique},
        {QStringLiteral("1st"), false, QStringLiteral("@v > 0"), digit},
        {QStringLiteral("Positive"), false, QString(), as},
        {QString(), true, QString(), blank + unique + as},
        {QStringLiteral("9"), true, QString(), unique + digit + as},
    };
    for (const Case& c : cases) {
        QString problems;
        // This call fills problems, so it must come before the comparison of the text. The result
        // is true exactly when no line was added.
        EXPECT_EQ(RuleProblemLines(c.name, c.duplicate, c.condition, problems), c.lines.isEmpty());
        EXPECT_EQ(problems, c.lines) << c.name.toStdString();
    }
}

// These lines are returned as one text and not appended to the caller's. Trimming takes the space
// before the first dash and the final line break, but the second line keeps its leading space.
TEST(RuleTypeEditorRules, RuleSyntaxProblems)
{
    EXPECT_EQ(RuleSyntaxProblems(QStringLiteral("Positive"), QStringLiteral("@v > 0")), QString());
    // The collected lines are trimmed of white space as a whole.
    EXPECT_EQ(RuleSyntaxProblems(QString(), QStringLiteral("@v > 0")),
              QStringLiteral("- There must be a name for this Rule."));
    // SQL made of nothing but spaces, tabs and line breaks counts as missing.
    EXPECT_EQ(RuleSyntaxProblems(QStringLiteral("Positive"), QStringLiteral(" \r\n\t ")),
              QStringLiteral("- There must be Rule SQL."));
    EXPECT_EQ(RuleSyntaxProblems(QString(), QString()),
              QStringLiteral("- There must be a name for this Rule.") + CRLF + QStringLiteral(" - There must be Rule SQL."));
}

// A number is an optional sign, digits and, if there is a point, digits on both sides of it, with
// nothing before or after. LeadingNumber takes the longest such start of the text, or 0: "1,000"
// gives 1, "5." gives 5, and ".5" gives 0 because no digit comes before the point.
TEST(RuleTypeEditorRules, NumbersAreInvariantDecimals)
{
    struct Case {
        QString text;
        bool number;
        double leading;
    };
    const Case cases[] = {
        {QStringLiteral("10"), true, 10},       {QStringLiteral("0010"), true, 10},
        {QStringLiteral("2.5"), true, 2.5},     {QStringLiteral("-3"), true, -3},
        {QStringLiteral("+4"), true, 4},        {QStringLiteral("1e3"), false, 1},
        {QStringLiteral("1,000"), false, 1},    {QStringLiteral("$5"), false, 0},
        {QStringLiteral("12ab"), false, 12},    {QStringLiteral("MAX"), false, 0},
        {QString(), false, 0},                  {QStringLiteral("5."), false, 5},
        {QStringLiteral(".5"), false, 0},       {QStringLiteral("-"), false, 0},
    };
    for (const Case& c : cases) {
        // No row expects -99, so a number that is accepted but not written to value is caught.
        double value = -99;
        EXPECT_EQ(IsDecimalNumber(c.text, value), c.number) << c.text.toStdString();
        // For a rejected text only the return value is checked, not what value holds afterwards.
        if (c.number) {
            EXPECT_EQ(value, c.leading) << c.text.toStdString();
        }
        // Named whole: the settings' global LeadingNumber is found beside it for a QString.
        EXPECT_EQ(ruletypeeditor::LeadingNumber(c.text), c.leading) << c.text.toStdString();
    }
}

// Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. A box with "2.5" therefore
// becomes "2" and not "3".
TEST(RuleTypeEditorRules, WholeNumbersRoundHalvesToEvenAndBoxesNormalise)
{
    EXPECT_EQ(WholeNumber(2.5), 2);
    EXPECT_EQ(WholeNumber(3.5), 4);
    EXPECT_EQ(WholeNumber(-2.5), -2);
    // A value beyond the int32_t range is held at the limit. A plain cast of such a double would
    // be undefined behaviour.
    EXPECT_EQ(WholeNumber(1e300), std::numeric_limits<int32_t>::max());
    struct Case {
        QString text;
        QString precision;
        QString scale;
        QString length;
    };
    // All three functions drop leading zeros and fraction, and differ in what they do without a
    // usable number. Precision falls back to 1, also for "0", while scale and length fall back to
    // 0. Length alone keeps the word MAX, and only in capitals: "max" becomes "0".
    const Case cases[] = {
        {QString(), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")},
        {QStringLiteral("07"), QStringLiteral("7"), QStringLiteral("7"), QStringLiteral("7")},
        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")},
        {QStringLiteral("0010"), QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10")},
        {QStringLiteral("2.5"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2")},
        {QStringLiteral("MAX"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("MAX")},
        {QStringLiteral("max"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NormalisedPrecision(c.text), c.precision) << c.text.toStdString();
        EXPECT_EQ(NormalisedScale(c.text), c.scale) << c.text.toStdString();
        EXPECT_EQ(LengthValue(c.text), c.length) << c.text.toStdString();
    }
}

// Name and storage checks append to one text, name first. The storage type decides which sizes
// fit, and the size decides which of the length, precision and scale boxes are read.
TEST(RuleTypeEditorRules, TypeLinesAsATable)
{
    struct Case {
        const char* what;
        QString name;
        bool duplicate;
        QString storage;
        // Holds an enuSize value, or -1 when no size is selected.
        int32_t size;
        QString length;
        QString precision;
        QString scale;
        // The last line break is left out here and added in the comparison.
        QString lines;
    };
    // Rows that stop early leave the remaining strings empty, so they expect no problem. A blank
    // storage type ends the storage checks: that row has scale 7 above precision 5 but gets only
    // the storage line. A size that does not fit the type also stands alone, without lines about
    // its boxes. "MAX" is recognised and refused for a type, while "max" is treated as text that
    // is not a number.
    const Case cases[] = {
        {"valid length", QStringLiteral("Code"), false, QStringLiteral("VarChar"), UseLength, QStringLiteral("10")},
        {"blank name", QString(), false, QStringLiteral("Int"), NotApplicable, {}, {}, {},
         QStringLiteral(" - Type name cannot be blank.")},
        {"leading digit", QStringLiteral("1Code"), false, QStringLiteral("Int"), NotApplicable, {}, {}, {},
         QStringLiteral(" - Type name cannot begin with a number.")},
        {"duplicate and digit", QStringLiteral("1Code"), true, QStringLiteral("Int"), NotApplicable, {}, {}, {},
         QStringLiteral(" - Type name must be unique to the Schema.") + CRLF +
             QStringLiteral(" - Type name cannot begin with a number.")},
        {"MAX", QStringLiteral("Code"), false, QStringLiteral("VarChar"), UseLength, QStringLiteral("MAX"), {}, {},
         QStringLiteral(" - Length MAX is not valid for a user-defined type.")},
        {"max", QStringLiteral("Code"), false, QStringLiteral("VarChar"), UseLength, QStringLiteral("max"), {}, {},
         QStringLiteral(" - Length must be a number or MAX.")},
        {"length 0", QStringLiteral("Code"), false, QStringLiteral("VarChar"), UseLength, QStringLiteral("0"), {}, {},
         QStringLiteral(" - Length must be a greater than 1.")},
        {"length 1", QStringLiteral("Code"), false, QStringLiteral("VarChar"), UseLength, QStringLiteral("1")},
        {"pasted 2.5", QStringLiteral("Code"), false, QStringLiteral("VarChar"), UseLength, QStringLiteral("2.5")},
        {"blank length", QStringLiteral("Code"), false, QStringLiteral("VarChar"), UseLength, QString(), {}, {},
         QStringLiteral(" - Length cannot be blank.")},
        {"length on Int", QStringLiteral("Code"), false, QStringLiteral("Int"), UseLength, QStringLiteral("4"), {}, {},
         QStringLiteral(" - Size using 'Length' is not valid for Physical Storage Type: Int.")},
        {"no size on Binary", QStringLiteral("Code"), false, QStringLiteral("Binary"), NotApplicable, {}, {}, {},
         QStringLiteral(" - Size of 'Not Applicable' is not valid for Physical Storage Type: Binary.")},
        {"precision on VarChar", QStringLiteral("Code"), false, QStringLiteral("VarChar"), UsePrecision,
         QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("1"),
         QStringLiteral(" - Size using 'Precision/Scale' is not valid for Physical Storage Type: VarChar.")},
        {"blank precision and scale", QStringLiteral("Amount"), false, QStringLiteral("Decimal"), UsePrecision, {}, {},
         {},
         QStringLiteral(" - Precision cannot be blank.") + CRLF + QStringLiteral(" - Scale cannot be blank.")},
        {"scale above precision", QStringLiteral("Amount"), false, QStringLiteral("Decimal"), UsePrecision, {},
         QStringLiteral("5"), QStringLiteral("7"), QStringLiteral(" - Scale cannot be more than Precision.")},
        {"no storage type", QStringLiteral("Amount"), false, QString(), UsePrecision, {}, QStringLiteral("5"),
         QStringLiteral("7"), QStringLiteral(" - Physical Storage Type cannot be blank.")},
        {"no size", QStringLiteral("Amount"), false, QStringLiteral("Int"), -1, {}, {}, {},
         QStringLiteral(" - You must select a Size.")},
        {"several", QString(), false, QStringLiteral("Binary"), NotApplicable, {}, {}, {},
         QStringLiteral(" - Type name cannot be blank.") + CRLF +
             QStringLiteral(" - Size of 'Not Applicable' is not valid for Physical Storage Type: Binary.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString problems;
        // Both calls are made before their results are combined. Joined directly with &&, a bad
        // name would skip the storage checks and the last row would lose its second line.
        const bool nameValid = TypeNameLines(c.name, c.duplicate, problems);
        const bool storageValid = TypeStorageLines(c.storage, c.size, c.length, c.precision, c.scale, problems);
        // The functions end each line with a line break, the last one included, while valid input
        // must leave the text empty.
        EXPECT_EQ(problems, c.lines.isEmpty() ? QString() : c.lines + CRLF);
        EXPECT_EQ(nameValid && storageValid, c.lines.isEmpty());
    }
}

} // namespace
