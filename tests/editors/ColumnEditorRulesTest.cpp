// The column editor's and the pickers' rules without a window: enabling
// precedence, the OK lines, the data-type-default warnings, the record the
// boxes give, the syntax-check statement, list entries, the added column's
// name and the pickers' filters.

#include "modColumnEditorRules.h"
#include "modDataTypes.h"
#include "modTableEditorRules.h"

#include "TestSupport.h"
#include "model/TrailingCommentCases.h"

#include <QStringList>

#include <map>
#include <set>

namespace {

using namespace columneditor;
using textconstants::CRLF;

// Checks the column editor's rules as plain functions: a baseline record is made, one case changes
// a few of its fields, and the outcome is compared as a whole text, record or set of control
// states. Choices makes the baseline for the enabling rules, where an empty type means that none
// is chosen, and ValidColumn makes the one for the OK lines, which passes as it stands. The size
// tests also run the same types through the quick entry of the table editor, so that both ways in
// give the same answer. No state passes from one test to the next.
ColumnChoices Choices(const QString& type, int32_t size = 0)
{
    ColumnChoices c;
    c.dataTypeChosen = !type.isEmpty();
    c.identityTestType = type;
    c.sizeKind = size;
    return c;
}

// The data type is the part before the separating dash, or the whole text where there is none. An
// entry counts as a user type only with the exact ending "User Type"; the same words in small
// letters make it an ordinary entry.
TEST(ColumnEditorEntries, DataTypeAndUserTypeOfAnEntry)
{
    struct Case {
        QString text;
        QString type;
        bool user;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("Integer - int"), QStringLiteral("Integer"), false},
        {QStringLiteral("VarChar - "), QStringLiteral("VarChar"), false},
        {QStringLiteral("Money - User Type"), QStringLiteral("Money"), true},
        {QStringLiteral("Money - user type"), QStringLiteral("Money"), false},
        {QStringLiteral("Plain"), QStringLiteral("Plain"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataTypeOfEntry(c.text), c.type) << c.text.toStdString();
        EXPECT_EQ(IsUserTypeEntry(c.text), c.user) << c.text.toStdString();
    }
    EXPECT_TRUE(IsIdentityDataType(QStringLiteral("bigint")));
    EXPECT_TRUE(IsIdentityDataType(QStringLiteral("Numeric")));
    // Letter case does not matter to the test, as "bigint" shows, but the name does: Int is not
    // taken for Integer.
    EXPECT_FALSE(IsIdentityDataType(QStringLiteral("Int")));
    EXPECT_FALSE(IsIdentityDataType(QStringLiteral("VarChar")));
}

// Each precedence rule of the enabling steps, as one table.
TEST(ColumnEditorEnabling, PrecedenceRules)
{
    // Each row pairs a set of choices, often contradictory ones, with the checks its rule calls
    // for. The check looks only at the controls that matter to that rule, so a row says nothing
    // about the rest.
    struct Case {
        const char* what;
        ColumnChoices in;
        std::function<void(const ColumnControlStates&)> check;
    };
    std::vector<Case> cases;
    {
        // Size kind 1 stands for a length. It conflicts with the computed value, and the size
        // wins: the text is emptied and both its box and its button go off, while the length box
        // stays on.
        ColumnChoices c = Choices(QStringLiteral("VarChar"), 1);
        c.computedValue = QStringLiteral("a + b");
        cases.push_back({"size kind before computed value", c, [](const ColumnControlStates& s) {
                             EXPECT_TRUE(s.values.computedValue.isEmpty());
                             EXPECT_FALSE(s.txtComputedValue);
                             EXPECT_FALSE(s.btnValidateSyntax);
                             EXPECT_EQ(s.values.sizeKind, 1);
                             EXPECT_TRUE(s.txtLength);
                         }});
    }
    {
        // A key column cannot be nullable, so the tick is removed and the box disabled, even
        // though the choices ask for both.
        ColumnChoices c = Choices(QStringLiteral("VarChar"), 1);
        c.primaryKey = true;
        c.nullable = true;
        cases.push_back({"primary key before Nullable", c, [](const ColumnControlStates& s) {
                             EXPECT_FALSE(s.values.nullable);
                             EXPECT_FALSE(s.chkNullable);
                         }});
    }
    {
        // Integer may be an identity, so the identity survives and pushes out everything that
        // conflicts with it. The other values are emptied as well as disabled, which keeps a
        // hidden leftover from reaching the record.
        ColumnChoices c = Choices(QStringLiteral("Integer"));
        c.identity = true;
        c.nullable = true;
        c.defaultValue = QStringLiteral("0");
        c.computedValue = QStringLiteral("1");
        cases.push_back({"identity before Nullable, default and computed value", c, [](const ColumnControlStates& s) {
                             EXPECT_TRUE(s.values.identity);
                             EXPECT_TRUE(s.chkIdentity);
                             EXPECT_TRUE(s.txtSeed);
                             EXPECT_FALSE(s.values.nullable);
                             EXPECT_FALSE(s.chkNullable);
                             EXPECT_TRUE(s.values.defaultValue.isEmpty());
                             EXPECT_FALSE(s.txtDefault);
                             EXPECT_TRUE(s.values.computedValue.isEmpty());
                             EXPECT_FALSE(s.btnValidateSyntax);
                         }});
    }
    {
        ColumnChoices c = Choices(QStringLiteral("VarChar"));
        c.identity = true;   // not an identity type: dropped, so Nullable stays
        c.nullable = true;
        cases.push_back({"identity on a non-identity type", c, [](const ColumnControlStates& s) {
                             EXPECT_FALSE(s.values.identity);
                             EXPECT_FALSE(s.chkIdentity);
                             EXPECT_FALSE(s.txtSeed);
                             EXPECT_TRUE(s.values.nullable);
                         }});
    }
    {
        // Both choices would be possible on their own. Nullable is weighed first, so the computed
        // value is lost, and identity is not offered either.
        ColumnChoices c = Choices(QStringLiteral("Integer"));
        c.nullable = true;
        c.computedValue = QStringLiteral("a + b");
        cases.push_back({"Nullable before computed value", c, [](const ColumnControlStates& s) {
                             EXPECT_TRUE(s.values.nullable);
                             EXPECT_TRUE(s.values.computedValue.isEmpty());
                             EXPECT_FALSE(s.txtComputedValue);
                             EXPECT_FALSE(s.chkIdentity);
                             EXPECT_FALSE(s.txtSeed);
                         }});
    }
    {
        // With no size, identity or Nullable in the way, the computed value holds and drops the
        // default. It also turns off Nullable and the size choices. Of the rows that look at the
        // validation button, this is the one that expects it to be enabled.
        ColumnChoices c = Choices(QStringLiteral("Integer"));
        c.defaultValue = QStringLiteral("(0)");
        c.computedValue = QStringLiteral("a + b");
        cases.push_back({"computed value before default", c, [](const ColumnControlStates& s) {
                             EXPECT_EQ(s.values.computedValue, QStringLiteral("a + b"));
                             EXPECT_TRUE(s.values.defaultValue.isEmpty());
                             EXPECT_FALSE(s.txtDefault);
                             EXPECT_FALSE(s.chkNullable);
                             EXPECT_FALSE(s.optSize[0]);
                             EXPECT_TRUE(s.btnValidateSyntax);
                         }});
    }
    {
        // The same default as in the row before, now without a computed value: it stays, and it
        // blocks identity and the computed value in turn. Nullable remains free.
        ColumnChoices c = Choices(QStringLiteral("Integer"));
        c.defaultValue = QStringLiteral("(0)");
        cases.push_back({"default disables identity and computed value", c, [](const ColumnControlStates& s) {
                             EXPECT_FALSE(s.chkIdentity);
                             EXPECT_FALSE(s.txtComputedValue);
                             EXPECT_TRUE(s.txtDefault);
                             EXPECT_EQ(s.values.defaultValue, QStringLiteral("(0)"));
                             EXPECT_TRUE(s.chkNullable);
                         }});
    }
    {
        // The size kind of 2 is set on purpose, to show that a user type disables the size
        // controls even when a size was chosen. Money itself is no identity type, so the identity
        // box is enabled only because the test looks at the storage type, Numeric.
        ColumnChoices c = Choices(QStringLiteral("Money"), 2);
        c.userType = true;
        c.identityTestType = QStringLiteral("Numeric");   // its storage type
        cases.push_back({"user type: sizes off, identity by storage type", c, [](const ColumnControlStates& s) {
                             EXPECT_FALSE(s.optSize[0]);
                             EXPECT_FALSE(s.optSize[2]);
                             EXPECT_FALSE(s.txtPrecision);
                             EXPECT_TRUE(s.chkIdentity);
                         }});
    }
    {
        // Built without Choices, so that no data type is given at all. The identity tick cannot be
        // kept without a type to test it against.
        ColumnChoices c;
        c.identity = true;
        cases.push_back({"no data type", c, [](const ColumnControlStates& s) {
                             EXPECT_FALSE(s.values.identity);
                             EXPECT_FALSE(s.chkIdentity);
                             EXPECT_FALSE(s.txtLength);
                         }});
    }
    {
        // Spaces alone do not count as a computed value. Decimal is an identity type, so with
        // nothing in the way all the other controls are available.
        ColumnChoices c = Choices(QStringLiteral("Decimal"), 0);
        c.computedValue = QStringLiteral("   ");
        cases.push_back({"blank computed value leaves everything", c, [](const ColumnControlStates& s) {
                             EXPECT_FALSE(s.btnValidateSyntax);
                             EXPECT_TRUE(s.chkNullable);
                             EXPECT_TRUE(s.chkIdentity);
                             EXPECT_TRUE(s.optSize[1]);
                         }});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The result holds the choices as they stand after the rules, with the overridden ones
        // cleared, and that is why it can be fed in again as input.
        const ColumnControlStates states = ConfigureFunctionality(c.in);
        c.check(states);
        // Settled: the rules change nothing further.
        EXPECT_TRUE(ConfigureFunctionality(states.values) == states);
    }
}

// A VarChar of length 10 with a proper name, which gives no lines. Size kind 0 means no size, 1 a
// length, and 2 a precision with a scale; the validation tests switch between them by setting this
// field. Whatever is not set here, such as scale, stays as the type's own default.
ColumnValidationInputs ValidColumn()
{
    ColumnValidationInputs in;
    in.dataTypeChosen = true;
    in.dataTypeName = QStringLiteral("VarChar");
    in.sizeKind = 1;
    in.length = QStringLiteral("10");
    in.columnName = QStringLiteral("strName");
    return in;
}

// Each row spoils a fresh valid column and lists the lines expected, without their line ends. The
// whole text is compared, so an extra line fails as surely as a missing one, and the order counts.
TEST(ColumnEditorValidation, LinesInOrder)
{
    struct Case {
        const char* what;
        std::function<void(ColumnValidationInputs&)> change;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {"valid", [](ColumnValidationInputs&) {}, {}},
        {"no data type", [](ColumnValidationInputs& in) { in.dataTypeChosen = false; },
         {QStringLiteral(" - Data Type cannot be blank.")}},
        {"empty length", [](ColumnValidationInputs& in) { in.length.clear(); },
         {QStringLiteral(" - Length cannot be blank.")}},
        {"length 1 passes", [](ColumnValidationInputs& in) { in.length = QStringLiteral("1"); }, {}},
        {"length 0", [](ColumnValidationInputs& in) { in.length = QStringLiteral("0"); },
         {QStringLiteral(" - Length must be a greater than 1.")}},
        {"time(0): no digits of fractional seconds",
         [](ColumnValidationInputs& in) {
             // Zero is refused as a length for the VarChar of the baseline but is a real choice
             // for time, so the lower limit must not apply to it.
             in.dataTypeName = QStringLiteral("time");
             in.length = QStringLiteral("0");
         },
         {}},
        {"MAX", [](ColumnValidationInputs& in) { in.length = QStringLiteral("MAX"); }, {}},
        {"max", [](ColumnValidationInputs& in) { in.length = QStringLiteral("max"); },
         {QStringLiteral(" - Length must be a number or MAX.")}},
        {"exponent", [](ColumnValidationInputs& in) { in.length = QStringLiteral("1e3"); },
         {QStringLiteral(" - Length must be a number or MAX.")}},
        {"sign", [](ColumnValidationInputs& in) { in.length = QStringLiteral("-5"); },
         {QStringLiteral(" - Length must be a number or MAX.")}},
        {"decimal point", [](ColumnValidationInputs& in) { in.length = QStringLiteral("5.0"); },
         {QStringLiteral(" - Length must be a number or MAX.")}},
        {"computed value skips the size checks",
         [](ColumnValidationInputs& in) {
             // The empty length would give its own line if the column were not computed.
             in.length.clear();
             in.computedValue = QStringLiteral("a");
         },
         {}},
        {"user type skips the size and identity checks",
         [](ColumnValidationInputs& in) {
             // Without the user type this column would give several lines: an empty length, an
             // identity on a VarChar and a second identity in the table.
             in.userType = true;
             in.length.clear();
             in.identity = true;
             in.otherIdentityColumn = true;
         },
         {}},
        {"empty precision, scale 2",
         [](ColumnValidationInputs& in) {
             // An empty precision is reported and still compared with the scale. It counts as less
             // than 2, so the second line follows as well.
             in.sizeKind = 2;
             in.precision.clear();
             in.scale = QStringLiteral("2");
         },
         {QStringLiteral(" - Precision cannot be blank."), QStringLiteral(" - Scale cannot be more than Precision.")}},
        {"precision 10 scale 10",
         [](ColumnValidationInputs& in) {
             // The scale may equal the precision; the next row shows that one more is too many.
             in.sizeKind = 2;
             in.precision = QStringLiteral("10");
             in.scale = QStringLiteral("10");
         },
         {}},
        {"precision 10 scale 11, empty scale message absent",
         [](ColumnValidationInputs& in) {
             in.sizeKind = 2;
             in.precision = QStringLiteral("10");
             in.scale = QStringLiteral("11");
         },
         {QStringLiteral(" - Scale cannot be more than Precision.")}},
        {"empty scale",
         [](ColumnValidationInputs& in) {
             // The scale is never filled in by ValidColumn, so it is blank here. A blank scale is
             // reported once and draws no comparison with the precision.
             in.sizeKind = 2;
             in.precision = QStringLiteral("10");
         },
         {QStringLiteral(" - Scale cannot be blank.")}},
        {"duplicate and empty name",
         [](ColumnValidationInputs& in) {
             // The two name checks are independent, and the duplicate comes first. An empty name
             // does not set off the check for a leading digit.
             in.duplicateName = true;
             in.columnName.clear();
         },
         {QStringLiteral(" - Column name already exists in the Table."), QStringLiteral(" - Column name cannot be blank.")}},
        {"digit first", [](ColumnValidationInputs& in) { in.columnName = QStringLiteral("1st"); },
         {QStringLiteral(" - Column name cannot begin with a number.")}},
        {"second identity column only",
         [](ColumnValidationInputs& in) {
             // The column is a VarChar with a default, and either would be a fault in an identity
             // column. Only the second identity is reported, so that line stands in for the other
             // identity checks.
             in.identity = true;
             in.otherIdentityColumn = true;
             in.defaultValue = QStringLiteral("1");
         },
         {QStringLiteral(" - A Table can have only one Identity Column.")}},
        {"identity of every problem",
         [](ColumnValidationInputs& in) {
             // With no other identity column in the table, each remaining identity fault gets its
             // own line, in the order type, default and computed value.
             in.identity = true;
             in.defaultValue = QStringLiteral("1");
             in.computedValue = QStringLiteral("x");
         },
         {QStringLiteral(" - Identity columns must be of TinyInt, SmallInt, Integer, BigInt, Decimal, or Numeric type."),
          QStringLiteral(" - Identity columns cannot have a default value."),
          QStringLiteral(" - Identity columns cannot have a computed value.")}},
        {"identity decimal scale 2",
         [](ColumnValidationInputs& in) {
             // The capitals show that the type is compared without regard to letter case. Size
             // kind 0 keeps the size checks out of the way, yet the scale is still read for the
             // identity rule.
             in.identity = true;
             in.dataTypeName = QStringLiteral("DECIMAL");
             in.sizeKind = 0;
             in.scale = QStringLiteral("2");
         },
         {QStringLiteral(" - Identity columns of Decimal or Numeric type must have a scale of zero.")}},
        {"identity decimal blank scale",
         [](ColumnValidationInputs& in) {
             // A blank scale passes as zero, so nothing is reported.
             in.identity = true;
             in.dataTypeName = QStringLiteral("Decimal");
             in.sizeKind = 0;
         },
         {}},
        {"nullable identity in the primary key with a computed value",
         [](ColumnValidationInputs& in) {
             // The lines come in groups: first those about identity, then the primary key, then
             // Nullable with a computed value. Nullable is reported three times because it breaks
             // a separate rule in each group. Integer keeps the type line out.
             in.identity = true;
             in.dataTypeName = QStringLiteral("Integer");
             in.sizeKind = 0;
             in.nullable = true;
             in.primaryKey = true;
             in.computedValue = QStringLiteral("x");
         },
         {QStringLiteral(" - Identity columns cannot be Nullable."),
          QStringLiteral(" - Identity columns cannot have a computed value."),
          QStringLiteral(" - Primary Key columns cannot be Nullable."),
          QStringLiteral(" - Nullable columns cannot have a computed value.")}},
    };
    for (const Case& c : cases) {
        ColumnValidationInputs in = ValidColumn();
        c.change(in);
        // The expected text is put together as the rules write it, with a line end after every
        // line, the last one included. A valid column gives an empty text.
        QString expected;
        for (const QString& line : c.lines)
            expected += line + CRLF;
        EXPECT_EQ(ValidDataLines(in), expected) << c.what;
    }
}

// Tests values on both sides of the server's limits. Precision runs to 38 for Decimal and Numeric
// but to 53 for Float. Length runs to 8000 for the single-byte and binary types and to 4000 for
// the n types, whose characters take two bytes. MAX belongs only to the types of variable length,
// so Char and nChar refuse it.
TEST(ColumnEditorValidation, SizesAndDefaultsTheServerRefuses)
{
    struct Case {
        QString type;
        int32_t sizeKind;
        // One column serves both size kinds; the loop below puts the text into the box that the
        // size kind calls for.
        QString first;    // length, or precision
        QString scale;
        QString defaultValue;
        QString line;     // empty: accepted
    };
    const QString precision = QStringLiteral(" - Precision must be from 1 to 38.");
    const QString max = QStringLiteral(" - Length MAX is only for VarChar, nVarChar and VarBinary.");
    // The same line also covers a closing bracket too many, as in "(1))".
    const QString unbalanced = QStringLiteral(" - Default value has an unclosed bracket or quote.");
    const QString comment =
        QStringLiteral(" - A Default value cannot hold a comment (-- or /*) outside a string literal.");
    const Case cases[] = {
        {QStringLiteral("Decimal"), 2, QStringLiteral("99"), QStringLiteral("2"), QString(), precision},
        {QStringLiteral("Numeric"), 2, QStringLiteral("0"), QStringLiteral("0"), QString(), precision},
        {QStringLiteral("Decimal"), 2, QStringLiteral("38"), QStringLiteral("38"), QString(), QString()},
        {QStringLiteral("Float"), 2, QStringLiteral("53"), QStringLiteral("0"), QString(), QString()},
        {QStringLiteral("Float"), 2, QStringLiteral("54"), QStringLiteral("0"), QString(),
         QStringLiteral(" - Precision must be from 1 to 53.")},
        {QStringLiteral("VarChar"), 1, QStringLiteral("8001"), QString(), QString(),
         QStringLiteral(" - Length cannot be more than 8000.")},
        {QStringLiteral("Binary"), 1, QStringLiteral("99999"), QString(), QString(),
         QStringLiteral(" - Length cannot be more than 8000.")},
        {QStringLiteral("Char"), 1, QStringLiteral("8000"), QString(), QString(), QString()},
        {QStringLiteral("nVarChar"), 1, QStringLiteral("4001"), QString(), QString(),
         QStringLiteral(" - Length cannot be more than 4000.")},
        {QStringLiteral("nChar"), 1, QStringLiteral("4000"), QString(), QString(), QString()},
        {QStringLiteral("Char"), 1, QStringLiteral("MAX"), QString(), QString(), max},
        {QStringLiteral("nChar"), 1, QStringLiteral("MAX"), QString(), QString(), max},
        {QStringLiteral("VarBinary"), 1, QStringLiteral("MAX"), QString(), QString(), QString()},
        {QStringLiteral("nVarChar"), 1, QStringLiteral("MAX"), QString(), QString(), QString()},
        {QStringLiteral("VarChar"), 1, QStringLiteral("10"), QString(), QStringLiteral("((( not sql"), unbalanced},
        {QStringLiteral("VarChar"), 1, QStringLiteral("10"), QString(), QStringLiteral("('abc)"), unbalanced},
        {QStringLiteral("VarChar"), 1, QStringLiteral("10"), QString(), QStringLiteral("(1))"), unbalanced},
        {QStringLiteral("VarChar"), 1, QStringLiteral("10"), QString(), QStringLiteral("[name"), unbalanced},
        {QStringLiteral("VarChar"), 1, QStringLiteral("10"), QString(), QStringLiteral("(1) /* note"),
         unbalanced + CRLF + comment},
        {QStringLiteral("VarChar"), 1, QStringLiteral("10"), QString(), QStringLiteral("('it''s (')"), QString()},
        // A comment would take the rest of the column line with it.
        {QStringLiteral("VarChar"), 1, QStringLiteral("10"), QString(), QStringLiteral("(N'x') -- ("), comment},
        {QStringLiteral("Integer"), 0, QString(), QString(), QStringLiteral("(0) -- zero"), comment},
        {QStringLiteral("Integer"), 0, QString(), QString(), QStringLiteral("((0)) /* zero */"), comment},
        {QStringLiteral("VarChar"), 1, QStringLiteral("10"), QString(), QStringLiteral("('a--b')"), QString()},
        {QStringLiteral("VarChar"), 1, QStringLiteral("10"), QString(), QStringLiteral("('/* x */')"), QString()},
        {QStringLiteral("VarChar"), 1, QStringLiteral("10"), QString(), QStringLiteral("([a--b])"), QString()},
        {QStringLiteral("VarChar"), 1, QStringLiteral("10"), QString(), QStringLiteral("abc -- x"), QString()},
        {QStringLiteral("VarChar"), 1, QStringLiteral("10"), QString(), QStringLiteral("(getdate())"), QString()},
    };
    for (const Case& c : cases) {
        ColumnValidationInputs in = ValidColumn();
        in.dataTypeName = c.type;
        in.sizeKind = c.sizeKind;
        // Only the box that belongs to the size kind is filled. The other is emptied, so the
        // length of 10 from ValidColumn cannot take part in a precision case or in a case without
        // a size.
        in.length = c.sizeKind == 1 ? c.first : QString();
        in.precision = c.sizeKind == 2 ? c.first : QString();
        in.scale = c.scale;
        in.defaultValue = c.defaultValue;
        // The table leaves off the final line end, which is added here. An accepted case must give
        // no text at all, not even an empty line.
        EXPECT_EQ(ValidDataLines(in), c.line.isEmpty() ? QString() : c.line + CRLF)
            << c.type.toStdString() << " " << c.first.toStdString() << " " << c.defaultValue.toStdString();
    }
    // A user-defined type brings its own size: nothing is held against it.
    ColumnValidationInputs custom = ValidColumn();
    custom.userType = true;
    custom.dataTypeName = QStringLiteral("udtCode");
    // On a VarChar this length would be over the limit of 8000.
    custom.length = QStringLiteral("99999");
    EXPECT_EQ(ValidDataLines(custom), QString());
}

// The comparisons ask for exactly one line, which proves that the refusal replaces the other size
// checks and is not added to them.
TEST(ColumnEditorValidation, ASizeOnATypeThatTakesNoneIsRefused)
{
    // Every storage type SQL Server gives no size, and Timestamp, in the
    // letter case a user may type; a length (even an empty or MAX one) or a precision on
    // any of them is one line, and no other size line comes with it.
    const char* sizeless[] = {"BigInt", "Bit", "DateTime", "Image", "Int", "Integer", "Money", "nText", "Real",
                              "SmallDateTime", "SmallInt", "SmallMoney", "SQL_Variant", "Text", "TinyInt",
                              "UniqueIdentifier", "Timestamp", "smallint", "timestamp"};
    for (const char* type : sizeless) {
        // The message repeats the type as it was typed: "smallint" stays in small letters.
        const QString line = QStringLiteral(" - The data type ") + QString::fromLatin1(type)
                             + QStringLiteral(" takes no size.") + CRLF;
        // On a VarChar or a Char each of these texts except the first has its own treatment:
        // blank, MAX and zero are all judged separately, and 8001 is too long. Here they must all
        // lead to the same single line.
        for (const QString& length : {QStringLiteral("8001"), QString(), QStringLiteral("MAX"), QStringLiteral("0")}) {
            ColumnValidationInputs in = ValidColumn();
            in.dataTypeName = QString::fromLatin1(type);
            in.length = length;
            EXPECT_EQ(ValidDataLines(in), line) << type << "(" << length.toStdString() << ")";
        }
        ColumnValidationInputs precise = ValidColumn();
        precise.dataTypeName = QString::fromLatin1(type);
        precise.sizeKind = 2;
        precise.precision = QStringLiteral("10");
        // A scale of 20 is more than the precision of 10 and would normally be reported. Its line
        // must not appear next to the refusal.
        precise.scale = QStringLiteral("20");
        EXPECT_EQ(ValidDataLines(precise), line) << type << "(10,20)";
        // The same rule is asked directly, without the form's inputs around it. The arguments
        // after the type are the size kind, length, precision and scale.
        EXPECT_EQ(ColumnSizeLines(QString::fromLatin1(type), 1, QStringLiteral("10"), 0, 0), line) << type;
        // Without a size it passes.
        ColumnValidationInputs bare = ValidColumn();
        bare.dataTypeName = QString::fromLatin1(type);
        // ValidColumn leaves a length of 10 in the record. Size kind 0 means that it is not looked
        // at.
        bare.sizeKind = 0;
        EXPECT_EQ(ValidDataLines(bare), QString()) << type;
    }
    // The types that take a size keep it, and a name that is no storage
    // type (one the naming convention knows, a user-defined type) is left
    // to its own rules.
    struct Sized {
        const char* type;
        int32_t sizeKind;
        const char* first;
        const char* scale;
    };
    // Float appears under both size kinds, because its one number may be entered as a length or as
    // a precision.
    const Sized sized[] = {{"VarChar", 1, "MAX", ""},   {"nVarChar", 1, "MAX", ""}, {"VarBinary", 1, "MAX", ""},
                           {"Char", 1, "10", ""},       {"nChar", 1, "10", ""},     {"Binary", 1, "16", ""},
                           {"Decimal", 2, "18", "2"},   {"Numeric", 2, "10", "0"},  {"Float", 2, "53", "0"},
                           {"Float", 1, "24", ""},      {"DateTime2", 2, "7", "0"}};
    for (const Sized& c : sized) {
        ColumnValidationInputs in = ValidColumn();
        in.dataTypeName = QString::fromLatin1(c.type);
        in.sizeKind = c.sizeKind;
        // Only one of the two texts is filled, as the size kind asks, so a row cannot pass thanks
        // to the baseline's length.
        in.length = c.sizeKind == 1 ? QString::fromLatin1(c.first) : QString();
        in.precision = c.sizeKind == 2 ? QString::fromLatin1(c.first) : QString();
        in.scale = QString::fromLatin1(c.scale);
        EXPECT_EQ(ValidDataLines(in), QString()) << c.type << "(" << c.first << ")";
    }
    ColumnValidationInputs custom = ValidColumn();
    custom.userType = true;
    // The name alone would bring the refusal, since Integer takes no size and the baseline has a
    // length of 10. The user type flag has to win over the name.
    custom.dataTypeName = QStringLiteral("Integer");
    EXPECT_EQ(ValidDataLines(custom), QString());
}

TEST(ColumnEditorValidation, EveryConventionAndStorageTypeTakesTheSizesTheServerGivesIt)
{
    // The sizes SQL Server gives each data type of the default naming
    // convention and each storage type. Every one of them must be ruled
    // here, so a type that is neither refused a size nor known to take one
    // cannot slip through.
    enum Takes { NoSize = 0, Length = 1, Precision = 2, LengthOrPrecision = 3 };
    // The keys are in capitals because names are looked up in capitals. The values are bits:
    // LengthOrPrecision is 3, which is 1 and 2 together, so the & tests further down find each
    // part in it. A new data type needs a row here before the test can pass.
    const std::map<QString, int> takes = {
        {QStringLiteral("BIGINT"), NoSize},        {QStringLiteral("BINARY"), Length},
        {QStringLiteral("BIT"), NoSize},           {QStringLiteral("CHAR"), Length},
        {QStringLiteral("DATETIME"), NoSize},      {QStringLiteral("DECIMAL"), LengthOrPrecision},
        {QStringLiteral("FLOAT"), LengthOrPrecision}, {QStringLiteral("IMAGE"), NoSize},
        {QStringLiteral("INT"), NoSize},           {QStringLiteral("INTEGER"), NoSize},
        {QStringLiteral("MONEY"), NoSize},         {QStringLiteral("NCHAR"), Length},
        {QStringLiteral("NTEXT"), NoSize},         {QStringLiteral("NUMERIC"), LengthOrPrecision},
        {QStringLiteral("NVARCHAR"), Length},      {QStringLiteral("REAL"), NoSize},
        {QStringLiteral("SMALLDATETIME"), NoSize}, {QStringLiteral("SMALLINT"), NoSize},
        {QStringLiteral("SMALLMONEY"), NoSize},    {QStringLiteral("SQL_VARIANT"), NoSize},
        {QStringLiteral("TEXT"), NoSize},          {QStringLiteral("TIMESTAMP"), NoSize},
        {QStringLiteral("TINYINT"), NoSize},       {QStringLiteral("UNIQUEIDENTIFIER"), NoSize},
        {QStringLiteral("VARBINARY"), Length},     {QStringLiteral("VARCHAR"), Length},
    };
    const CNamingConvention convention;
    std::vector<udtNamingConventionItem> items;
    // The names come from two sources, the storage types and the naming convention. A type found
    // in both is simply checked twice.
    QStringList names = PhysicalStorageTypes();
    // The convention counts its items from 1.
    for (int32_t i = 1; i <= convention.lngNamingConventionItemsCount(); ++i) {
        const udtNamingConventionItem item = convention.udtNamingConventionItems(i);
        // Reserved items are kept out of both lists, so the table needs no row for them and they
        // are not tried as prefixes.
        if (convention.IsReservedItemName(item.strType))
            continue;
        items.push_back(item);
        names.append(item.strType);
    }
    // Without any items the last loop of this test would run no checks and still pass.
    ASSERT_FALSE(items.empty());
    std::set<QString> met;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const auto ruled = takes.find(name.toUpper());
        // This has to stop the test, because the lines below read through the iterator, and at the
        // end of the map there is nothing to read.
        ASSERT_NE(ruled, takes.end()) << "a type the table does not rule";
        // The key is stored instead of the name, so different spellings of one type count once in
        // the comparison of sizes at the end.
        met.insert(ruled->first);
        const QString refusal = QStringLiteral(" - The data type ") + name + QStringLiteral(" takes no size.") + CRLF;
        ColumnValidationInputs length = ValidColumn();
        length.dataTypeName = name;
        length.length = QStringLiteral("8");
        // The copy keeps the length of 8, but size kind 2 makes the precision and scale the values
        // that count.
        ColumnValidationInputs precise = length;
        precise.sizeKind = 2;
        precise.precision = QStringLiteral("8");
        precise.scale = QStringLiteral("2");
        ColumnValidationInputs bare = length;
        // The length stays filled in here too. With size kind 0 it must have no effect, so the
        // column passes for every type.
        bare.sizeKind = 0;
        EXPECT_EQ(ValidDataLines(bare), QString());
        // The load drops a size by the same answer.
        EXPECT_EQ(IsSizelessDataType(name), ruled->second == NoSize);
        // A type without a size must refuse a length, a precision and MAX alike, and with the same
        // text each time. The checks after this block concern only types that take a size.
        if (ruled->second == NoSize) {
            EXPECT_EQ(ValidDataLines(length), refusal);
            EXPECT_EQ(ValidDataLines(precise), refusal);
            EXPECT_EQ(ColumnSizeLines(name, 1, QStringLiteral("MAX"), 0, 0), refusal);
            continue;
        }
        // Being accepted is asked only for the kind of size the table grants. VARCHAR, for
        // example, is marked Length, so its precision case is not required to pass.
        if (ruled->second & Length) {
            EXPECT_EQ(ValidDataLines(length), QString());
        }
        if (ruled->second & Precision) {
            EXPECT_EQ(ValidDataLines(precise), QString());
        }
        // Whatever other lines a type with a size may draw for the wrong kind, it must never be
        // told that it takes no size.
        EXPECT_FALSE(ValidDataLines(length).contains(QStringLiteral("takes no size")));
        EXPECT_FALSE(ValidDataLines(precise).contains(QStringLiteral("takes no size")));
    }
    // Only keys of the table ever enter the set, so equal sizes mean that every row was used.
    EXPECT_EQ(met.size(), takes.size()) << "a row of the table that no type needs";
    // Quick entry through each item's prefix says the same, and each item's
    // own default size is one the rules take.
    for (const udtNamingConventionItem& item : items) {
        SCOPED_TRACE((item.strType + QStringLiteral(" - ") + item.strPrefix).toStdString());
        // Each convention item carries a default size that is filled in for new columns, so it
        // must pass the rules for its own type.
        EXPECT_EQ(ColumnSizeLines(item.strType, item.enuSize, item.lngLength, item.lngPrecision, item.lngScale),
                  QString());
        const bool sizeless = takes.at(item.strType.toUpper()) == NoSize;
        for (const QString& size : {QStringLiteral("(8)"), QStringLiteral("(8,2)")}) {
            // The typed text is made of the prefix, a name and a size; a prefix of str would give
            // strValue(8). The type must then be found from the prefix alone.
            const tableeditor::RowTextOutcome outcome =
                tableeditor::EvaluateRowText(item.strPrefix + QStringLiteral("Value") + size, udtColumnProperties(),
                                             1, {}, convention);
            // The type is set in the record even when the size is refused, so it is checked for
            // both outcomes.
            EXPECT_EQ(outcome.record.strDataType, item.strType) << size.toStdString();
            if (sizeless) {
                // The refusal is checked as a kind and as a text, and the text is the same one the
                // column editor gives.
                EXPECT_EQ(outcome.refusal, tableeditor::RowTextRefusal::BadSize) << size.toStdString();
                EXPECT_EQ(outcome.message,
                          QStringLiteral(" - The data type ") + item.strType + QStringLiteral(" takes no size.") + CRLF);
            } else {
                EXPECT_FALSE(outcome.message.contains(QStringLiteral("takes no size"))) << size.toStdString();
            }
        }
    }
}

// Two warnings are possible, one for the prefix and one for the size kind, and the prefix comes
// first. The prefix has to match exactly: neither "strx" nor "Str" passes for "str".
TEST(ColumnEditorValidation, DataTypeDefaultWarnings)
{
    udtNamingConventionItem item;
    item.strType = QStringLiteral("VarChar");
    item.strPrefix = QStringLiteral("str");
    item.enuSize = 1;
    const QString prefix = QStringLiteral(" - Prefix does not match datatype default.") + CRLF;
    const QString size = QStringLiteral(" - Size does not match datatype default.") + CRLF;
    // An item without a prefix agrees with a name without one, so the comparison of two empty
    // texts must not warn.
    udtNamingConventionItem unprefixed = item;
    unprefixed.strPrefix.clear();
    struct Case {
        const char* what;
        bool on;
        bool user;
        udtNamingConventionItem item;
        QString namePrefix;
        int32_t size;
        QString lines;
    };
    // The rows for the switched-off option and the user type have both a wrong prefix and a wrong
    // size kind. They would give two warnings, which shows that either condition silences the
    // whole check.
    const std::vector<Case> cases = {
        {"matching", true, false, item, QStringLiteral("str"), 1, {}},
        {"option off", false, false, item, QString(), 0, {}},
        {"user type", true, true, item, QString(), 0, {}},
        {"no prefix", true, false, item, QString(), 1, prefix},
        {"longer prefix", true, false, item, QStringLiteral("strx"), 1, prefix},
        {"prefix case counts", true, false, item, QStringLiteral("Str"), 1, prefix},
        {"empty against empty", true, false, unprefixed, QString(), 1, {}},
        {"size kind", true, false, item, QStringLiteral("str"), 2, size},
        {"both", true, false, item, QStringLiteral("int"), 0, prefix + size},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataTypeDefaultWarnings(c.on, c.user, c.item, c.namePrefix, c.size), c.lines) << c.what;
}

// The record starts as a copy of the original, and the form overwrites only what it has a say in.
// The key flag and the reference count therefore come through unchanged.
TEST(ColumnEditorValues, FormValuesMapping)
{
    udtColumnProperties original;
    original.strColumnName = QStringLiteral("Old");
    original.blnPrimaryKey = true;
    original.lngSeed = 0;
    original.lngIncrement = -5;
    original.lngColumnReferenceCount = 3;
    ColumnFormValues form;
    form.columnName = QStringLiteral("New");
    form.dataTypeEntry = QStringLiteral("VarChar - str");
    form.sizeKind = 1;
    form.length = QStringLiteral("0050");
    form.precision = QStringLiteral("12");
    form.scale = QString();
    form.seed = QStringLiteral("1");
    form.increment = QStringLiteral("1");
    // The boxes show 1 and 1 while the stored values are 0 and -5. As long as the boxes are not
    // marked as edited, the stored values must survive, or opening and closing the form would
    // change the column.
    form.seedEdited = false;
    form.incrementEdited = false;
    // A tick or text in a disabled control is ignored. Nullable and the computed value are marked
    // as enabled below, and so they do reach the record.
    form.identityChecked = true;      // disabled: False
    form.nullableChecked = true;
    form.nullableEnabled = true;
    form.defaultValue = QStringLiteral("('a')");   // disabled: empty
    form.computedValue = QStringLiteral("x");
    form.computedEnabled = true;

    udtColumnProperties record = ColumnFromFormValues(original, form);
    EXPECT_EQ(record.strColumnName, QStringLiteral("New"));
    EXPECT_EQ(record.strDataType, QStringLiteral("VarChar"));
    EXPECT_EQ(record.enuSize, 1);
    // The length is kept as text but goes through a number first, which removes the leading zeros
    // of "0050".
    EXPECT_EQ(record.lngLength, QStringLiteral("50"));
    // Precision is read even though the size kind asks for a length, and the empty scale becomes
    // 0.
    EXPECT_EQ(record.lngPrecision, 12);
    EXPECT_EQ(record.lngScale, 0);
    EXPECT_EQ(record.lngSeed, 0);          // as stored, never edited
    EXPECT_EQ(record.lngIncrement, -5);
    EXPECT_FALSE(record.blnIdentity);
    EXPECT_TRUE(record.blnNullable);
    EXPECT_TRUE(record.strDefault.isEmpty());
    EXPECT_EQ(record.strComputedValue, QStringLiteral("x"));
    EXPECT_TRUE(record.blnPrimaryKey);
    EXPECT_EQ(record.lngColumnReferenceCount, 3);

    struct LengthCase {
        QString text;
        QString stored;
    };
    // MAX is kept only in capitals. Any other text gives the number it starts with, so "12ab" is
    // stored as 12, and "max", which starts with no digit, as 0.
    for (const LengthCase& c : std::vector<LengthCase>{{QStringLiteral("MAX"), QStringLiteral("MAX")},
                                                       {QStringLiteral("max"), QStringLiteral("0")},
                                                       {QString(), QStringLiteral("0")},
                                                       {QStringLiteral("12ab"), QStringLiteral("12")}}) {
        form.length = c.text;
        EXPECT_EQ(ColumnFromFormValues(original, form).lngLength, c.stored) << c.text.toStdString();
    }
    // Once marked as edited, the boxes replace the stored values. The empty increment becomes 0
    // and does not fall back to the original -5.
    form.seedEdited = form.incrementEdited = true;
    form.seed = QStringLiteral("100");
    form.increment = QString();
    form.dataTypeEntry.clear();
    record = ColumnFromFormValues(original, form);
    EXPECT_EQ(record.lngSeed, 100);
    EXPECT_EQ(record.lngIncrement, 0);
    EXPECT_TRUE(record.strDataType.isEmpty());
}

// The text is read as a number and then raised to the floor if it is below it. An empty box counts
// as 0, so it shows 1 with a floor of 1 and 0 with a floor of 0. Leading zeros, leading spaces and
// anything after the digits disappear.
TEST(ColumnEditorValues, BoxNormalisation)
{
    struct Case {
        QString text;
        int32_t floor;
        QString shown;
    };
    const std::vector<Case> cases = {
        {QString(), 1, QStringLiteral("1")},     {QString(), 0, QStringLiteral("0")},
        {QStringLiteral("0"), 1, QStringLiteral("1")}, {QStringLiteral("007"), 1, QStringLiteral("7")},
        {QStringLiteral(" 12"), 1, QStringLiteral("12")}, {QStringLiteral("5x"), 0, QStringLiteral("5")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormalisedBoxText(c.text, c.floor), c.shown) << c.text.toStdString();
}

TEST(ColumnEditorSyntaxCheck, StatementByteForByte)
{
    EXPECT_EQ(ComputedColumnSyntaxStatement(QStringLiteral("tblOrders"), QStringLiteral("curTotal"),
                                            QStringLiteral("[Price] * [Qty]")),
              QStringLiteral("CREATE TABLE tblOrders\r\n( \r\n\tcurTotal AS [Price] * [Qty],\r\n\r\n\tintFakeColumn\tINT\r\n )"));
    EXPECT_EQ(ComputedColumnSyntaxStatement(QStringLiteral("Order"), QString(), QStringLiteral("1")),
              QStringLiteral("CREATE TABLE [Order]\r\n( \r\n\tColumnName AS 1,\r\n\r\n\tintFakeColumn\tINT\r\n )"));
}

// A computed value that ends in an inline comment is checked as the
// server would create it: the comma after it stands on the next line.
TEST(ColumnEditorSyntaxCheck, TheCommaAfterATrailingCommentIsNotCommentedOut)
{
    for (const auto& c : trailingcomment::kUserTexts) {
        SCOPED_TRACE(c.text);
        const QString text = trailingcomment::TextOf(c);
        const QString head = QStringLiteral("CREATE TABLE T\r\n( \r\n\tCC AS ");
        // The value goes in as the user wrote it, comment included; the statement only decides
        // what follows it.
        const QString statement = ComputedColumnSyntaxStatement(QStringLiteral("T"), QStringLiteral("CC"), text);
        // BreakAfter gives what has to stand between this text and the comma, so the statement can
        // be compared in full for each kind of ending.
        EXPECT_EQ(statement, head + text + trailingcomment::BreakAfter(c)
                                 + QStringLiteral(",\r\n\r\n\tintFakeColumn\tINT\r\n )"));
        // The position is the first character after the user's text. From there on, nothing may
        // fall inside a comment, or the comma and the second column would be lost to the server.
        trailingcomment::ExpectRestOutsideComments(statement, head.size() + text.size());
    }
}

// A free name is returned as it is. Otherwise numbers are tried from 1 upwards: "CustomerID" is
// taken, "CustomerID_1" is taken in another letter case, and so "CustomerID_2" is the answer.
TEST(ColumnEditorDataTypeChanged, AddedColumnName)
{
    const QStringList taken = {QStringLiteral("CustomerID"), QStringLiteral("customerid_1")};
    const auto isTaken = [&taken](const QString& name) { return taken.contains(name, Qt::CaseInsensitive); };
    EXPECT_EQ(AddedColumnName(QStringLiteral("CustomerID"), isTaken), QStringLiteral("CustomerID_2"));
    EXPECT_EQ(AddedColumnName(QStringLiteral("RegionID"), isTaken), QStringLiteral("RegionID"));
}

TEST(ColumnPickers, Filters)
{
    std::vector<udtColumnProperties> columns(5);
    // Three of the types are the same name in different letter case, so C1, C2 and C4 belong
    // together. Integer is a different name and is not treated as int.
    const QStringList types = {QStringLiteral("int"), QStringLiteral("INT"), QStringLiteral("VarChar"),
                               QStringLiteral("Int"), QStringLiteral("Integer")};
    for (int i = 0; i < 5; ++i) {
        columns[size_t(i)].strColumnName = QStringLiteral("C%1").arg(i + 1);
        columns[size_t(i)].strDataType = types[i];
    }
    columns[3].lngColumnReferenceCount = 2;   // C4 referenced

    // The start value of -1 cannot be a real count, so the checks below show that the function has
    // set it.
    int32_t candidates = -1;
    using Positions = std::vector<int32_t>;
    // The second argument is the column to be replaced, counted from 1, and it is never its own
    // substitute. For C1 the candidates are C2 and C4. C4 is referenced and is listed only when
    // the flag allows it, yet the count of 2 includes it either way.
    EXPECT_EQ(SubstituteColumnPositions(columns, 1, false, candidates), (Positions{2}));
    EXPECT_EQ(candidates, 2);
    EXPECT_EQ(SubstituteColumnPositions(columns, 1, true, candidates), (Positions{2, 4}));
    // C3 is the only VarChar, so it has no candidates at all, which the count tells apart from
    // candidates that are merely left off the list.
    EXPECT_EQ(SubstituteColumnPositions(columns, 3, true, candidates), Positions{});
    EXPECT_EQ(candidates, 0);
    // There is no column 9; a position outside the list gives an empty result.
    EXPECT_EQ(SubstituteColumnPositions(columns, 9, true, candidates), Positions{});

    // Here the type is given directly and no column is being replaced, so C1 is a candidate too
    // and the count rises to 3.
    EXPECT_EQ(SubstituteColumnByDataTypePositions(columns, QStringLiteral("INT"), false, candidates),
              (Positions{1, 2}));
    EXPECT_EQ(candidates, 3);
    EXPECT_EQ(SubstituteColumnByDataTypePositions(columns, QStringLiteral("int"), true, candidates),
              (Positions{1, 2, 4}));
    // All candidates referenced: counted, none listed.
    std::vector<udtColumnProperties> referenced = {columns[3]};
    EXPECT_EQ(SubstituteColumnByDataTypePositions(referenced, QStringLiteral("int"), false, candidates), Positions{});
    EXPECT_EQ(candidates, 1);

    // Columns 2 and 5 of the five are to be left out, which leaves 1, 3 and 4. With the flag set
    // the list is ignored and every position comes back.
    const Positions leaveOut = {0, 2, 5};   // element 0 unused
    EXPECT_EQ(TableColumnPositions(5, leaveOut, false), (Positions{1, 3, 4}));
    EXPECT_EQ(TableColumnPositions(5, leaveOut, true), (Positions{1, 2, 3, 4, 5}));
    // A list that holds only the unused first element leaves nothing out.
    EXPECT_EQ(TableColumnPositions(3, Positions{0}, false), (Positions{1, 2, 3}));
    // With no columns the result is empty, whatever positions the list names.
    EXPECT_EQ(TableColumnPositions(0, leaveOut, false), Positions{});
}

} // namespace
