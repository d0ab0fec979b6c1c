// Silent repair and reported validation of naming-convention items.

#include "CNamingConvention.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Runs a table of items through the two ways the convention treats bad values. Validation leaves
// the item alone and appends one line per broken rule to a message, while EnsureItemIsValid
// changes the item in place and reports nothing. The two results are independent: a length of
// "50abc" passes validation yet is repaired to "50", and a prefix of eleven letters is reported
// yet not shortened. MakeItem turns a row's plain values into items for both the input and the
// expected repair. A second test covers what the table cannot hold: the nullable flag and unknown
// sizes, where repair does fail and shows a box.
struct ItemValues {
    const char* type;
    const char* prefix;
    const char* suffix;
    int32_t size;
    const char* length;
    int32_t precision;
    int32_t scale;
    bool identity;
    int32_t seed;
    int32_t increment;
};

// Copies the ten values one to one, without any correction, so invalid input reaches the code
// under test as written. The nullable flag has no place in ItemValues and keeps its default.
udtNamingConventionItem MakeItem(const ItemValues& v)
{
    udtNamingConventionItem item;
    item.strType = QString::fromUtf8(v.type);
    item.strPrefix = QString::fromUtf8(v.prefix);
    item.strSuffix = QString::fromUtf8(v.suffix);
    item.enuSize = v.size;
    item.lngLength = QString::fromUtf8(v.length);
    item.lngPrecision = v.precision;
    item.lngScale = v.scale;
    item.blnIdentity = v.identity;
    item.lngSeed = v.seed;
    item.lngIncrement = v.increment;
    return item;
}

// Chooses the validation method for a row. It has no say in the repair, which goes by the type
// name: "VIEW" checked as a data type is still repaired as an object item and ends with increment
// 0, where a data type would keep 1.
enum class Check { DataType, ObjectItem };

// One item with both expected results. The repaired values and the lines are stated separately
// because neither follows from the other.
struct RepairCase {
    const char* name;
    Check check;
    ItemValues input;
    // Lists all values, including the ones repair resets because they don't apply. Size 1 keeps
    // the length, size 2 keeps precision and scale, and size 0 keeps neither, so "7", 3, 2 becomes
    // "0", 0, 0.
    ItemValues repaired;
    std::vector<const char*> lines;   // validation lines in order; none means valid
};

// The texts are spelled out here, so a change of wording in the class fails the test. The line
// break is not part of them; the test adds it after each line.
const char* const kBlank = " - The Datatype cannot be blank.";
const char* const kTypeLong = " - The Datatype cannot be longer than 50 characters.";
const char* const kTypeChars = " - The Datatype must contain Alpha-Numeric characters and the Underscore only.  (A-Z0-9_)";
// Reported only: repair keeps the reserved name, just as it keeps a blank or overlong one.
const char* const kTypeReserved = " - The Datatype cannot be a reserved Object/Constraint name.";
const char* const kPrefixBlank = " - Prefix cannot be blank.";
// Ten characters are the limit, and repair does not cut: "abcdefghijk" has eleven and stays whole.
const char* const kPrefixLong = " - Prefix must not be longer than 10 characters.";
// Repair turns capitals into small letters and drops everything that is not a letter, so " Str_1 "
// becomes "str".
const char* const kPrefixLower = " - Prefix must contain lower case letters only.";
// "0", "-5", "abc" and "max" all break this rule and are repaired to "1". "MAX" in capitals is the
// one word accepted in place of a number.
const char* const kLength = " - The Length must be larger than zero.";
const char* const kPrecisionZero = " - The Precision must be larger than zero.";
// Equal values break this rule too, so precision 0 with scale 0 gives this line and the one before
// it; repair then makes the precision 1. Too large a scale is set one below the precision: 10 and
// 12 become 10 and 9. A negative scale passes.
const char* const kPrecisionScale = " - The Precision must be larger than Scale.";
// Repair answers by switching identity off, which also puts seed and increment back to 0 and 1:
// Money with 3 and 2 ends that way.
const char* const kIdentityType = " - Only Decimal, Numeric, and Integer derived Datatypes can use Identity.";
// The scale wins over identity here: repair keeps scale 2 and switches identity off.
const char* const kIdentityScale = " - Decimal and Numeric Datatypes can use Identity only with a Scale of zero.";
// Seed and increment are tested only while identity is on; without it, 7 and 9 pass validation and
// are quietly reset. With it, -5 and 0 are raised to 0 and 1, and identity stays on.
const char* const kSeed = " - The Seed must be at least zero.";
const char* const kIncrement = " - The Increment must be at least 1.";
const char* const kObjPrefixChars = " - Prefix must contain Letters, Underscore, and # characters only.  (A-Z_#)";
// Goes with the prefix line before it when other characters are wrong as well: "T#1" for a table
// breaks both rules and is repaired to "T".
const char* const kObjPrefixPound = " - Only Foreign Key Constraints, Triggers, and Check Constraints can use the # operator in the Prefix.";
// Repair drops the leading operators before it looks for repeated ones. For a trigger, "##ab#d#"
// first becomes "ab#d#", then keeps only the first remaining "#" and ends as "ab#d". A suffix has
// no such rule and may start with "#".
const char* const kObjPrefixFirst = " - The # operator cannot be the first character in the Prefix.";
const char* const kObjPrefixTwice = " - There can be only one # operator in the Prefix.";
const char* const kSuffixLong = " - Suffix must not be longer than 10 characters.";
const char* const kSuffixChars = " - Suffix must contain Alpha-Numeric, Underscore, #, and % characters only.  (A-Z0-9_#%)";
// The whole suffix must be the operator, with a small or a capital S. Otherwise repair takes out
// just the percent signs: "%s%" becomes "s" and "%ss" becomes "ss".
const char* const kSuffixPlural = " - The Suffix must be '%s' only when using the % operator.";
// The three kinds are compared with their exact case, so "trigger" loses the "#" from "_TR#"
// although it is still handled as an object item.
const char* const kSuffixPound = " - Only Foreign Key Constraints, Triggers, and Check Constraints can use the # operator in the Suffix.";
// Counted only for kinds that may use the operator: "#x#" on a table gives just the line before
// this one.
const char* const kSuffixTwice = " - There can be only one # operator in the Suffix.";

// The alphabet of 26 letters plus a to y, 25 more: one character above the limit of 50.
const char* const k51 = "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxy";

// In each row the values run as type, prefix, suffix, size, length, precision, scale, identity,
// seed, increment. The lines must stand in the order in which validation adds them, since the
// whole message is compared as one text.
const RepairCase kCases[] = {
    // Data-type items.
    {"three lines in order", Check::DataType, {"", "Str1", "", 1, "0", 0, 0, false, 0, 1},
     {"", "str", "", 1, "1", 0, 0, false, 0, 1}, {kBlank, kPrefixLower, kLength}},
    {"prefix of eleven letters", Check::DataType, {"Money", "abcdefghijk", "", 0, "0", 0, 0, false, 0, 1},
     {"Money", "abcdefghijk", "", 0, "0", 0, 0, false, 0, 1}, {kPrefixLong}},
    {"prefix with underscore", Check::DataType, {"Money", "str_", "", 0, "0", 0, 0, false, 0, 1},
     {"Money", "str", "", 0, "0", 0, 0, false, 0, 1}, {kPrefixLower}},
    {"empty prefix", Check::DataType, {"Money", "", "", 0, "0", 0, 0, false, 0, 1},
     {"Money", "", "", 0, "0", 0, 0, false, 0, 1}, {kPrefixBlank}},
    {"reserved name as data type", Check::DataType, {"VIEW", "vw", "", 0, "0", 0, 0, false, 0, 1},
     {"VIEW", "vw", "", 0, "0", 0, 0, false, 0, 0}, {kTypeReserved}},
    {"name of 51 letters", Check::DataType, {k51, "abc", "", 0, "0", 0, 0, false, 0, 1},
     {k51, "abc", "", 0, "0", 0, 0, false, 0, 1}, {kTypeLong}},
    {"name with a blank at its end", Check::DataType, {"Money ", "abc", "", 0, "0", 0, 0, false, 0, 1},
     {"Money", "abc", "", 0, "0", 0, 0, false, 0, 1}, {kTypeChars}},
    {"prefix and suffix cleaned", Check::DataType, {"Money", " Str_1 ", "x", 0, "7", 3, 2, false, 0, 1},
     {"Money", "str", "", 0, "0", 0, 0, false, 0, 1}, {kPrefixLower}},
    {"precision and scale zero", Check::DataType, {"Decimal", "dec", "", 2, "5", 0, 0, false, 0, 1},
     {"Decimal", "dec", "", 2, "0", 1, 0, false, 0, 1}, {kPrecisionZero, kPrecisionScale}},
    {"scale at precision", Check::DataType, {"Decimal", "dec", "", 2, "0", 10, 12, false, 0, 1},
     {"Decimal", "dec", "", 2, "0", 10, 9, false, 0, 1}, {kPrecisionScale}},
    {"negative scale kept", Check::DataType, {"Decimal", "dec", "", 2, "0", 10, -2, false, 0, 1},
     {"Decimal", "dec", "", 2, "0", 10, -2, false, 0, 1}, {}},
    {"length max in small letters", Check::DataType, {"VarChar", "str", "", 1, "max", 4, 2, false, 0, 1},
     {"VarChar", "str", "", 1, "1", 0, 0, false, 0, 1}, {kLength}},
    {"length MAX", Check::DataType, {"VarChar", "str", "", 1, "MAX", 0, 0, false, 0, 1},
     {"VarChar", "str", "", 1, "MAX", 0, 0, false, 0, 1}, {}},
    {"length 12", Check::DataType, {"VarChar", "str", "", 1, "12", 0, 0, false, 0, 1},
     {"VarChar", "str", "", 1, "12", 0, 0, false, 0, 1}, {}},
    {"length 0", Check::DataType, {"VarChar", "str", "", 1, "0", 0, 0, false, 0, 1},
     {"VarChar", "str", "", 1, "1", 0, 0, false, 0, 1}, {kLength}},
    {"length -5", Check::DataType, {"VarChar", "str", "", 1, "-5", 0, 0, false, 0, 1},
     {"VarChar", "str", "", 1, "1", 0, 0, false, 0, 1}, {kLength}},
    {"length with trailing text keeps only its digits", Check::DataType,
     {"VarChar", "str", "", 1, "50abc", 0, 0, false, 0, 1}, {"VarChar", "str", "", 1, "50", 0, 0, false, 0, 1}, {}},
    {"length with leading blank", Check::DataType, {"VarChar", "str", "", 1, " 50", 0, 0, false, 0, 1},
     {"VarChar", "str", "", 1, "50", 0, 0, false, 0, 1}, {}},
    {"length with leading zeros", Check::DataType, {"VarChar", "str", "", 1, "0050", 0, 0, false, 0, 1},
     {"VarChar", "str", "", 1, "50", 0, 0, false, 0, 1}, {}},
    {"length without a number", Check::DataType, {"VarChar", "str", "", 1, "abc", 0, 0, false, 0, 1},
     {"VarChar", "str", "", 1, "1", 0, 0, false, 0, 1}, {kLength}},
    {"no upper limits", Check::DataType, {"VarChar", "str", "", 1, "9000", 0, 0, false, 0, 1},
     {"VarChar", "str", "", 1, "9000", 0, 0, false, 0, 1}, {}},
    {"identity on Money", Check::DataType, {"Money", "mon", "", 0, "0", 0, 0, true, 3, 2},
     {"Money", "mon", "", 0, "0", 0, 0, false, 0, 1}, {kIdentityType}},
    {"identity on decimal with scale 2", Check::DataType, {"decimal", "dec", "", 2, "0", 10, 2, true, 1, 1},
     {"decimal", "dec", "", 2, "0", 10, 2, false, 0, 1}, {kIdentityScale}},
    {"identity on Numeric with scale 0", Check::DataType, {"Numeric", "num", "", 2, "0", 10, 0, true, 1, 1},
     {"Numeric", "num", "", 2, "0", 10, 0, true, 1, 1}, {}},
    {"identity seed and increment too low", Check::DataType, {"Integer", "id", "", 0, "0", 0, 0, true, -5, 0},
     {"Integer", "id", "", 0, "0", 0, 0, true, 0, 1}, {kSeed, kIncrement}},
    {"identity seed of a million", Check::DataType, {"BigInt", "lid", "", 0, "0", 0, 0, true, 1000000, 5},
     {"BigInt", "lid", "", 0, "0", 0, 0, true, 1000000, 5}, {}},
    {"no identity: seed 0 and increment 1", Check::DataType, {"Integer", "int", "", 0, "0", 0, 0, false, 7, 9},
     {"Integer", "int", "", 0, "0", 0, 0, false, 0, 1}, {}},

    // Reserved object items and custom names.
    {"reserved name passes as object item", Check::ObjectItem, {"VIEW", "V", "%s", 2, "9", 3, 1, true, 1, 1},
     {"VIEW", "V", "%s", 0, "0", 0, 0, false, 0, 0}, {}},
    {"trigger with repeated operators", Check::ObjectItem, {"Trigger", "##ab#d#", "_TR##1", 0, "0", 0, 0, false, 0, 0},
     {"Trigger", "ab#d", "_TR#1", 0, "0", 0, 0, false, 0, 0}, {kObjPrefixFirst, kObjPrefixTwice, kSuffixTwice}},
    {"table with operators it may not use", Check::ObjectItem, {"Table", "T#1", "%s%", 0, "0", 0, 0, false, 0, 0},
     {"Table", "T", "s", 0, "0", 0, 0, false, 0, 0}, {kObjPrefixChars, kObjPrefixPound, kSuffixPlural}},
    {"plural operator with capital S", Check::ObjectItem, {"Table", "", "%S", 0, "0", 0, 0, false, 0, 0},
     {"Table", "", "%S", 0, "0", 0, 0, false, 0, 0}, {}},
    {"plural operator followed by more", Check::ObjectItem, {"Table", "", "%ss", 0, "0", 0, 0, false, 0, 0},
     {"Table", "", "ss", 0, "0", 0, 0, false, 0, 0}, {kSuffixPlural}},
    {"custom suffix with a digit", Check::ObjectItem, {"Table", "", "_V2", 0, "0", 0, 0, false, 0, 0},
     {"Table", "", "_V2", 0, "0", 0, 0, false, 0, 0}, {}},
    {"custom prefix with a digit", Check::ObjectItem, {"Table", "T2", "", 0, "0", 0, 0, false, 0, 0},
     {"Table", "T", "", 0, "0", 0, 0, false, 0, 0}, {kObjPrefixChars}},
    {"number operator first in prefix", Check::ObjectItem,
     {"ForeignKeyConstraint", "#FK", "", 0, "0", 0, 0, false, 0, 0},
     {"ForeignKeyConstraint", "FK", "", 0, "0", 0, 0, false, 0, 0}, {kObjPrefixFirst}},
    {"two number operators in prefix", Check::ObjectItem,
     {"ForeignKeyConstraint", "A#B#C", "", 0, "0", 0, 0, false, 0, 0},
     {"ForeignKeyConstraint", "A#BC", "", 0, "0", 0, 0, false, 0, 0}, {kObjPrefixTwice}},
    {"number operator for a table", Check::ObjectItem, {"Table", "A#B", "", 0, "0", 0, 0, false, 0, 0},
     {"Table", "AB", "", 0, "0", 0, 0, false, 0, 0}, {kObjPrefixPound}},
    {"number operator kinds are case-sensitive", Check::ObjectItem,
     {"trigger", "", "_TR#", 0, "0", 0, 0, false, 0, 0}, {"trigger", "", "_TR", 0, "0", 0, 0, false, 0, 0},
     {kSuffixPound}},
    {"two number operators in a table's suffix", Check::ObjectItem, {"Table", "", "#x#", 0, "0", 0, 0, false, 0, 0},
     {"Table", "", "x", 0, "0", 0, 0, false, 0, 0}, {kSuffixPound}},
    {"number operator may start a suffix", Check::ObjectItem, {"CheckConstraint", "", "#_CK", 0, "0", 0, 0, false, 0, 0},
     {"CheckConstraint", "", "#_CK", 0, "0", 0, 0, false, 0, 0}, {}},
    {"long prefix and suffix are not shortened", Check::ObjectItem,
     {"Table", "abcdefghijk", "_abcdefghij", 0, "0", 0, 0, false, 0, 0},
     {"Table", "abcdefghijk", "_abcdefghij", 0, "0", 0, 0, false, 0, 0}, {kPrefixLong, kSuffixLong}},
    {"suffix with other characters", Check::ObjectItem, {"View", "", "_v-w", 0, "0", 0, 0, false, 0, 0},
     {"View", "", "_vw", 0, "0", 0, 0, false, 0, 0}, {kSuffixChars}},
};

class NamingConventionRepair : public UiTest {};

} // namespace

TEST_F(NamingConventionRepair, RepairAndValidationOfEveryEdgeCase)
{
    CNamingConvention nc;
    for (const RepairCase& c : kCases) {
        // Adds the row's name to any failure below, as all rows pass through the same checks.
        SCOPED_TRACE(c.name);
        const udtNamingConventionItem input = MakeItem(c.input);

        // Starts with text already in the message, so validation must append to it; replacing it
        // would fail the comparison even for a valid row.
        QString message = QStringLiteral("earlier line\r\n");
        const bool valid = c.check == Check::DataType ? nc.ValidateDatatypeItem(input, message)
                                                       : nc.ValidateDefaultObjectItem(input, message);
        QString expected = QStringLiteral("earlier line\r\n");
        for (const char* line : c.lines)
            expected += QString::fromUtf8(line) + QStringLiteral("\r\n");
        // Compared as std::string so that a mismatch is printed as readable text.
        EXPECT_EQ(message.toStdString(), expected.toStdString());
        // The result and the message must agree: true exactly when no line was added.
        EXPECT_EQ(valid, c.lines.empty());

        // Repair works in place, so it gets a copy. It returns true for each row here, also for
        // values it leaves broken, such as a blank type; the result does not mean that the item
        // would now pass validation.
        udtNamingConventionItem repaired = input;
        EXPECT_TRUE(nc.EnsureItemIsValid(repaired));
        const udtNamingConventionItem want = MakeItem(c.repaired);
        // Field by field, so that a failure names the field that differs.
        EXPECT_EQ(repaired.strType, want.strType);
        EXPECT_EQ(repaired.strPrefix, want.strPrefix);
        EXPECT_EQ(repaired.strSuffix, want.strSuffix);
        EXPECT_EQ(repaired.enuSize, want.enuSize);
        EXPECT_EQ(repaired.lngLength, want.lngLength);
        EXPECT_EQ(repaired.lngPrecision, want.lngPrecision);
        EXPECT_EQ(repaired.lngScale, want.lngScale);
        EXPECT_EQ(repaired.blnIdentity, want.blnIdentity);
        EXPECT_EQ(repaired.lngSeed, want.lngSeed);
        EXPECT_EQ(repaired.lngIncrement, want.lngIncrement);
    }
    // Neither way may show a box for a known size; the lines in the message are the only report.
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// Object repair resets size, length, precision and scale, but the nullable flag is not among the
// fields it clears. An unknown size is the one case here where repair returns false.
TEST_F(NamingConventionRepair, ObjectRepairKeepsNullableAndUnknownSizeIsRefused)
{
    CNamingConvention nc;
    udtNamingConventionItem object = MakeItem({"Table", "T", "%s", 0, "0", 0, 0, false, 0, 0});
    object.blnNullable = true;
    ASSERT_TRUE(nc.EnsureItemIsValid(object));
    EXPECT_TRUE(object.blnNullable);

    // Precision 3 would become 0 under size 0 or 1, so finding it unchanged shows that no known
    // size was assumed.
    udtNamingConventionItem odd = MakeItem({"Money", "Mon", "", -1, "0", 3, 4, false, 0, 1});
    EXPECT_FALSE(nc.EnsureItemIsValid(odd));
    EXPECT_EQ(odd.lngPrecision, 3);   // the size fields are left alone
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              QStringLiteral("CNamingConvention::EnsureItemSizeIsValid().  Unknown Size:-1"));

    // Validation tests nothing for an unknown size kind.
    QString message;
    // Length "0" would give a line under size 1, and precision 0 would give two under size 2. With
    // size 9 neither is tested and the item passes, whereas repair refuses a size it does not
    // know.
    EXPECT_TRUE(nc.ValidateDatatypeItem(MakeItem({"Money", "mon", "", 9, "0", 0, 0, false, 0, 1}), message));
    EXPECT_TRUE(message.isEmpty());
}
