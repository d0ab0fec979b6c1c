// The table editor's rules without a window: quick column entry, the OK
// lines, name and caption, fill factor, primary-key ticks, first columns.

#include "modTableEditorKeys.h"
#include "modTableEditorRules.h"

#include "CIndex.h"
#include "CTable.h"
#include "modInputCodes.h"

#include "TestSupport.h"

#include <QStringList>

namespace {

using namespace tableeditor;
using textconstants::CRLF;

class TableEditorRulesTest : public UiTest {
protected:
    // Boxes are cleared before and after each test because several tests count those in
    // ui().messageBoxes, and one left over would spoil the count.
    void SetUp() override { ui().Clear(); }
    void TearDown() override { ui().Clear(); }

    // Three columns: strCode(10), intAmount (identity 1,1), Notes (Text).
    std::function<int32_t(const QString&)> Finder() const
    {
        // Gives the 1-based position of the column with that name, or 0 when there is none. The
        // rules compare it with the edited row's position: a hit at the same position is the
        // column itself, a hit elsewhere is a duplicate.
        return [](const QString& name) -> int32_t {
            const QStringList names = {QStringLiteral("strCode"), QStringLiteral("intAmount"), QStringLiteral("Notes")};
            for (int i = 0; i < names.size(); ++i) {
                if (names[i].compare(name, Qt::CaseInsensitive) == 0)
                    return i + 1;
            }
            return 0;
        };
    }
    static std::vector<ColumnFacts> Columns(const QStringList& names)
    {
        std::vector<ColumnFacts> columns;
        // A data type is filled in so that InvalidDataTypes has nothing to report, and the false
        // leaves the column out of the primary key. Tests that need other facts write them out
        // themselves.
        for (const QString& name : names)
            columns.push_back({name, QStringLiteral("Integer"), false});
        return columns;
    }

    // Left at its defaults, which supply the types expected below: str gives VarChar, int gives
    // Integer, lng gives BigInt and sng gives Float.
    CNamingConvention convention;
};

// ---- quick entry ----------------------------------------------------------------

TEST_F(TableEditorRulesTest, RowTextsGiveTheRecordAndTheRowText)
{
    // A "NewColumn" row at position 4; the precision form leaves its length
    // as it was.
    udtColumnProperties fresh;
    fresh.strColumnName = QStringLiteral("NewColumn");
    // In size, 0 means a type without a size, 1 a length and 2 a precision with a scale. The
    // length is text, not a number, because it can also be MAX.
    struct Case {
        QString text;
        QString name;
        QString type;
        int32_t size;
        QString length;
        int32_t precision;
        int32_t scale;
        bool identity;
        int32_t seed;
        int32_t increment;
        QString rowText;
    };
    // Rows pair what is typed with the record and with the text shown afterwards. The prefix picks
    // the type and a bracket overrides its default size: strFirstName(50) is a VarChar of 50, and
    // str.FirstName without a bracket gets 50 as well but loses the prefix from its name.
    const Case cases[] = {
        {QStringLiteral("strFirstName(50)"), QStringLiteral("strFirstName"), QStringLiteral("VarChar"), 1,
         QStringLiteral("50"), 0, 0, false, 0, 0, QStringLiteral("strFirstName(50)")},
        {QStringLiteral("  strFirstName(50)  "), QStringLiteral("strFirstName"), QStringLiteral("VarChar"), 1,
         QStringLiteral("50"), 0, 0, false, 0, 0, QStringLiteral("strFirstName(50)")},
        {QStringLiteral("sngResults(10,5)"), QStringLiteral("sngResults"), QStringLiteral("Float"), 2, QString(),
         10, 5, false, 0, 0, QStringLiteral("sngResults(10,5)")},
        {QStringLiteral("intID[1,1]"), QStringLiteral("intID"), QStringLiteral("Integer"), 0, QStringLiteral("0"), 0, 0,
         true, 1, 1, QStringLiteral("intID[1,1]")},
        // an increment of 0 becomes 1; leading zeros are allowed
        {QStringLiteral("intID[007,0]"), QStringLiteral("intID"), QStringLiteral("Integer"), 0, QStringLiteral("0"), 0, 0,
         true, 7, 1, QStringLiteral("intID[7,1]")},
        {QStringLiteral("lngTableID"), QStringLiteral("lngTableID"), QStringLiteral("BigInt"), 0, QStringLiteral("0"), 0,
         0, false, 0, 0, QStringLiteral("lngTableID")},
        // a dotted prefix picks the type and leaves the name
        {QStringLiteral("str.FirstName"), QStringLiteral("FirstName"), QStringLiteral("VarChar"), 1, QStringLiteral("50"),
         0, 0, false, 0, 0, QStringLiteral("FirstName(50)")},
        // MAX in any letter case is stored as MAX
        {QStringLiteral("strNotes(max)"), QStringLiteral("strNotes"), QStringLiteral("VarChar"), 1, QStringLiteral("MAX"),
         0, 0, false, 0, 0, QStringLiteral("strNotes(MAX)")},
        {QStringLiteral("strNotes(Max)"), QStringLiteral("strNotes"), QStringLiteral("VarChar"), 1, QStringLiteral("MAX"),
         0, 0, false, 0, 0, QStringLiteral("strNotes(MAX)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Position 4 lies behind the three columns Finder knows, so the new row can't be mistaken
        // for one of them.
        const RowTextOutcome outcome = EvaluateRowText(c.text, fresh, 4, Finder(), convention);
        // A refused text has no record worth comparing, so the test stops here instead of
        // reporting a string of follow-up failures.
        ASSERT_EQ(outcome.refusal, RowTextRefusal::None);
        EXPECT_EQ(outcome.record.strColumnName, c.name);
        EXPECT_EQ(outcome.record.strDataType, c.type);
        EXPECT_EQ(outcome.record.enuSize, c.size);
        EXPECT_EQ(outcome.record.lngLength, c.length);
        // Precision and scale are compared just for size 2, and seed and increment just for an
        // identity; the zeros in the other rows are fillers that nothing checks.
        if (c.size == 2) {
            EXPECT_EQ(outcome.record.lngPrecision, c.precision);
            EXPECT_EQ(outcome.record.lngScale, c.scale);
        }
        EXPECT_EQ(outcome.record.blnIdentity, c.identity);
        if (c.identity) {
            EXPECT_EQ(outcome.record.lngSeed, c.seed);
            EXPECT_EQ(outcome.record.lngIncrement, c.increment);
        }
        EXPECT_FALSE(outcome.record.blnNullable);
        // The row text is built again from the record, not echoed. What was typed as intID[007,0]
        // is shown as intID[7,1], and the blanks around a name are gone.
        EXPECT_EQ(outcome.rowText, c.rowText);
        EXPECT_TRUE(ui().messageBoxes.empty());
    }
}

TEST_F(TableEditorRulesTest, RefusedRowTexts)
{
    // The edited column is strCode at position 1, the position Finder gives for that name, so its
    // own name is no duplicate.
    udtColumnProperties code;
    code.strColumnName = QStringLiteral("strCode");
    code.strDataType = QStringLiteral("VarChar");
    code.enuSize = 1;
    code.lngLength = QStringLiteral("10");
    // Rows that leave out the message get an empty one, which suits the refusals whose text is
    // fixed or that have none.
    struct Case {
        QString text;
        RowTextRefusal refusal;
        QString message;   // the box's line for a size refused
    };
    // Some rows pin the order of the checks. INTAMOUNT(10) is a duplicate before anyone asks
    // whether Integer takes a size, and intCount(0) fails on its format first. The format limits
    // the digits, so 123456 is a format error while 8001 gets through to the size check; likewise
    // a precision of 100 against 99. A length may not start with a zero, although a seed may.
    const Case cases[] = {
        {QString(), RowTextRefusal::Empty},
        {QStringLiteral("   "), RowTextRefusal::Empty},
        {QStringLiteral("intamount"), RowTextRefusal::DuplicateName},          // another column, any case
        {QStringLiteral("int.Notes"), RowTextRefusal::DuplicateName},          // through a dotted prefix
        {QStringLiteral("INTAMOUNT(10)"), RowTextRefusal::DuplicateName},
        {QStringLiteral("strName(0)"), RowTextRefusal::InvalidFormat},
        {QStringLiteral("strName(050)"), RowTextRefusal::InvalidFormat},
        {QStringLiteral("strName(123456)"), RowTextRefusal::InvalidFormat},
        {QStringLiteral("sngValue(100,2)"), RowTextRefusal::InvalidFormat},
        {QStringLiteral("strName (50)"), RowTextRefusal::InvalidFormat},
        {QStringLiteral("str..Name"), RowTextRefusal::InvalidFormat},
        {QStringLiteral("strName."), RowTextRefusal::InvalidFormat},
        {QStringLiteral("sngValue(10,2)[1,1]"), RowTextRefusal::InvalidFormat},   // precision and identity
        {QStringLiteral("intID[1,99999999999]"), RowTextRefusal::BadNumber},
        // sizes SQL Server refuses
        {QStringLiteral("decPrice(99,2)"), RowTextRefusal::BadSize, QStringLiteral(" - Precision must be from 1 to 38.")},
        {QStringLiteral("decPrice(0,0)"), RowTextRefusal::BadSize, QStringLiteral(" - Precision must be from 1 to 38.")},
        {QStringLiteral("sngResults(5,10)"), RowTextRefusal::BadSize,
         QStringLiteral(" - Scale cannot be more than Precision.")},
        {QStringLiteral("strName(8001)"), RowTextRefusal::BadSize, QStringLiteral(" - Length cannot be more than 8000.")},
        {QStringLiteral("nstrName(4001)"), RowTextRefusal::BadSize, QStringLiteral(" - Length cannot be more than 4000.")},
        {QStringLiteral("chrCode(max)"), RowTextRefusal::BadSize,
         QStringLiteral(" - Length MAX is only for VarChar, nVarChar and VarBinary.")},
        // a size on a type that takes none, through the convention's prefixes
        {QStringLiteral("shtValue(8001)"), RowTextRefusal::BadSize, QStringLiteral(" - The data type SmallInt takes no size.")},
        {QStringLiteral("intCount(10)"), RowTextRefusal::BadSize, QStringLiteral(" - The data type Integer takes no size.")},
        {QStringLiteral("lngTotal(19,0)"), RowTextRefusal::BadSize, QStringLiteral(" - The data type BigInt takes no size.")},
        {QStringLiteral("blnFlag(1)"), RowTextRefusal::BadSize, QStringLiteral(" - The data type Bit takes no size.")},
        {QStringLiteral("dtmWhen(8)"), RowTextRefusal::BadSize, QStringLiteral(" - The data type DateTime takes no size.")},
        {QStringLiteral("curPrice(19,4)"), RowTextRefusal::BadSize, QStringLiteral(" - The data type Money takes no size.")},
        {QStringLiteral("txtNotes(MAX)"), RowTextRefusal::BadSize, QStringLiteral(" - The data type Text takes no size.")},
        {QStringLiteral("int.Count(10)"), RowTextRefusal::BadSize, QStringLiteral(" - The data type Integer takes no size.")},
        {QStringLiteral("tmp.Ts(8)"), RowTextRefusal::BadSize, QStringLiteral(" - The data type Timestamp takes no size.")},
        {QStringLiteral("tspVersion(8,0)"), RowTextRefusal::BadSize,
         QStringLiteral(" - The data type Timestamp takes no size.")},
        {QStringLiteral("intCount(0)"), RowTextRefusal::InvalidFormat},   // a length of 0 is the format box still
        {QStringLiteral("intCount"), RowTextRefusal::None},
        {QStringLiteral("intCount[1,1]"), RowTextRefusal::None},
        {QStringLiteral("tmpVersion"), RowTextRefusal::None},
        // and their limits, which pass
        {QStringLiteral("decPrice(38,38)"), RowTextRefusal::None},
        {QStringLiteral("dblRatio(53,0)"), RowTextRefusal::None},
        {QStringLiteral("strName(8000)"), RowTextRefusal::None},
        {QStringLiteral("nstrName(4000)"), RowTextRefusal::None},
        {QStringLiteral("vbinData(MAX)"), RowTextRefusal::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ui().Clear();
        const RowTextOutcome outcome = EvaluateRowText(c.text, code, 1, Finder(), convention);
        EXPECT_EQ(outcome.refusal, c.refusal);
        // The box to show: a duplicate's and an invalid format's own, a size's lines.
        const QString box = c.refusal == RowTextRefusal::DuplicateName   ? DuplicateColumnNameText()
                            : c.refusal == RowTextRefusal::InvalidFormat ? InvalidFormatText()
                            : c.message.isEmpty()                        ? QString()
                                                                         : c.message + CRLF;
        EXPECT_EQ(outcome.message, box);
    }
    // The edited column's own name in another letter case passes.
    EXPECT_EQ(EvaluateRowText(QStringLiteral("STRCODE(12)"), code, 1, Finder(), convention).refusal, RowTextRefusal::None);
    // The format box's text, line by line.
    EXPECT_EQ(InvalidFormatText(),
              QStringLiteral("Invalid Format.\r\n\r\nValid Characters: A-Z, 0-9, ( ) and _\r\n\r\nFormat must be:\r\n"
                             "<prefix><Name>\t\t- lngTableID\r\n<prefix><Name>(####)\t- strFirstName(50)\r\n"
                             "<prefix><Name>(##,##)\t- sngResults(10,5)\r\n<prefix><Name>[##,##]\t- intID[1,1]\r\n"
                             "<prefix>.<Name>\t\t- <Name>\r\n\r\n"));
}

// Here the name passes although its prefix is unknown. The user is told through a box, but the
// edit isn't refused, so the record has to be checked along with the box.
TEST_F(TableEditorRulesTest, AnUnknownPrefixKeepsTheColumnsType)
{
    // A typed column renamed without its prefix keeps type, size and
    // identity; the "Invalid Prefix" box still shows.
    udtColumnProperties code;
    // The column starts out fully described, with a length, nullability and a default, so that a
    // field lost on renaming shows up below.
    code.strColumnName = QStringLiteral("strCode");
    code.strDataType = QStringLiteral("VarChar");
    code.enuSize = 1;
    code.lngLength = QStringLiteral("10");
    code.blnNullable = true;
    code.strDefault = QStringLiteral("('x')");
    RowTextOutcome outcome = EvaluateRowText(QStringLiteral("Code"), code, 1, Finder(), convention);
    ASSERT_EQ(outcome.refusal, RowTextRefusal::None);
    EXPECT_EQ(outcome.record.strColumnName, QStringLiteral("Code"));
    EXPECT_EQ(outcome.record.strDataType, QStringLiteral("VarChar"));
    EXPECT_EQ(outcome.record.lngLength, QStringLiteral("10"));
    EXPECT_TRUE(outcome.record.blnNullable);
    EXPECT_EQ(outcome.record.strDefault, QStringLiteral("('x')"));
    // The kept length of 10 is part of the row text even though it wasn't typed.
    EXPECT_EQ(outcome.rowText, QStringLiteral("Code(10)"));
    // The count is asserted before element 0 is read; without a box that access would be out of
    // range.
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(ui().messageBoxes[0].title.contains(QStringLiteral("Invalid Prefix")) ||
                ui().messageBoxes[0].prompt.contains(QStringLiteral("Invalid Prefix")));
    // The marker still applies over the kept type.
    ui().Clear();
    // A length in the text still wins over the kept one, so 10 becomes 20 while the type stays
    // VarChar.
    outcome = EvaluateRowText(QStringLiteral("Code(20)"), code, 1, Finder(), convention);
    EXPECT_EQ(outcome.record.strDataType, QStringLiteral("VarChar"));
    EXPECT_EQ(outcome.record.lngLength, QStringLiteral("20"));
    // A new column has no type to keep: it ends with none, which OK reports.
    udtColumnProperties fresh;
    fresh.strColumnName = QStringLiteral("NewColumn");
    // An empty data type isn't refused at this point. InvalidDataTypes turns it into a line of the
    // correction box later, as ColumnErrorLines shows.
    outcome = EvaluateRowText(QStringLiteral("FirstName"), fresh, 4, Finder(), convention);
    EXPECT_EQ(outcome.refusal, RowTextRefusal::None);
    EXPECT_TRUE(outcome.record.strDataType.isEmpty());
}

// ---- validation --------------------------------------------------------------------

TEST_F(TableEditorRulesTest, RootNameRules)
{
    // The boxes are filled by position: the root comes first, the prefix second and the references
    // prefix fourth, and the last flag says whether that one is used. Moving a field in
    // TableNameBoxes would silently change what these rows mean.
    struct Case {
        const char* what;
        TableNameBoxes boxes;
        QString lines;
    };
    const QString blank = QStringLiteral(" - Table Root Name cannot be blank\r\n");
    const QString digit = QStringLiteral(" - Table Name cannot begin with a number\r\n");
    // An empty root passes when the references prefix is both ticked and filled, because the name
    // then still has text. The digit rule looks at the start of the whole name: 9OrderLines fails
    // alone but passes behind tbl, as tbl9OrderLines.
    const Case cases[] = {
        {"plain root", {QStringLiteral("Orders")}, QString()},
        {"empty root", {QString()}, blank},
        {"empty root, references prefix used", {QString(), {}, {}, QStringLiteral("Customer"), true, true}, QString()},
        {"empty root, references prefix empty", {QString(), {}, {}, QString(), true, true}, blank},
        {"empty root, references unticked", {QString(), {}, {}, QStringLiteral("Customer"), true, false}, blank},
        {"leading digit", {QStringLiteral("9OrderLines")}, digit},
        {"leading digit behind a prefix", {QStringLiteral("9OrderLines"), QStringLiteral("tbl")}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString problems;
        // True means that nothing was found, so the result and an empty problem text have to
        // agree.
        EXPECT_EQ(CheckRootName(c.boxes, problems), c.lines.isEmpty());
        EXPECT_EQ(problems, c.lines);
    }
}

// The four checks add their lines to one shared text, so their order here is the order in which
// the user reads the errors. Calling them in another order would break the row with two blank
// names.
TEST_F(TableEditorRulesTest, ColumnErrorLines)
{
    struct Case {
        const char* what;
        std::vector<ColumnFacts> columns;
        QString lines;
    };
    const QString dup = QStringLiteral(" - Duplicate Column Name not allowed: ");
    // A name is reported once for each repeat, so three times Code gives two lines. Two blank
    // names count as duplicates too: the first line ends in an empty name, and a blank-name line
    // follows for each column. An empty list yields nothing but the last check's line.
    const Case cases[] = {
        {"three Code", Columns({QStringLiteral("Code"), QStringLiteral("Code"), QStringLiteral("Code")}),
         dup + QStringLiteral("Code\r\n") + dup + QStringLiteral("Code\r\n")},
        // letter case ignored: the earlier occurrence is named
        {"Code and code", Columns({QStringLiteral("Code"), QStringLiteral("code")}), dup + QStringLiteral("Code\r\n")},
        {"two blank names", Columns({QString(), QString()}),
         dup + CRLF + QStringLiteral(" - Column Names cannot be blank\r\n - Column Names cannot be blank\r\n")},
        {"no data type", {{QStringLiteral("Amount"), QString(), false}},
         QStringLiteral(" - Invalid Data Type for column: Amount\r\n")},
        {"no columns", {}, QStringLiteral(" - Table must have at least one column\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString problems;
        DuplicateColumns(c.columns, problems);
        BlankColumns(c.columns, problems);
        InvalidDataTypes(c.columns, problems);
        NoColumns(c.columns, problems);
        EXPECT_EQ(problems, c.lines);
    }
    EXPECT_EQ(CorrectionBoxText(QStringLiteral(" - A\r\n")),
              QStringLiteral("Please correct the following error(s):\r\n\r\n - A\r\n"));
}

TEST_F(TableEditorRulesTest, RepeatingGroupRules)
{
    struct Case {
        QString first;
        QString second;
        bool group;
    };
    // The second name must equal the first with one part raised. Raising the last digit of Phone9
    // gives Phone10, but for Phone19 the 9 becomes 10 behind the 1, which makes Phone110 and not
    // Phone20. The word pairs One/Two, First/Second and Primary/Secondary need something in front
    // of them: PrimaryPhone has nothing there, while OneOne matches on its second One. Letter case
    // is ignored.
    const Case cases[] = {
        {QStringLiteral("Phone1"), QStringLiteral("Phone2"), true},
        {QStringLiteral("Phone9"), QStringLiteral("Phone10"), true},
        {QStringLiteral("Phone19"), QStringLiteral("Phone20"), false},   // only the last digit is raised
        {QStringLiteral("Phone19"), QStringLiteral("Phone110"), true},
        {QStringLiteral("Phone10"), QStringLiteral("Phone12"), false},
        {QStringLiteral("Address1Line"), QStringLiteral("address2line"), true},
        {QStringLiteral("AddressOne"), QStringLiteral("AddressTwo"), true},
        {QStringLiteral("AddressONE"), QStringLiteral("addresstwo"), true},
        {QStringLiteral("HomeFirst"), QStringLiteral("homesecond"), true},
        {QStringLiteral("PhonePrimary"), QStringLiteral("PhoneSecondary"), true},
        {QStringLiteral("ContactPrimaryPhone"), QStringLiteral("ContactSecondaryPhone"), true},
        {QStringLiteral("PrimaryPhone"), QStringLiteral("SecondaryPhone"), false},
        {QStringLiteral("OneAddress"), QStringLiteral("TwoAddress"), false},
        {QStringLiteral("FirstName"), QStringLiteral("SecondName"), false},
        {QStringLiteral("OneOne"), QStringLiteral("OneTwo"), true},
        {QStringLiteral("Name"), QStringLiteral("Code"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.first + QLatin1Char(' ') + c.second).toStdString());
        QString problems;
        // Here true means that a group was found, the reverse of CheckRootName, where true means
        // no problem.
        EXPECT_EQ(RepeatingGroups(Columns({c.first, c.second}), problems), c.group);
        EXPECT_EQ(problems, c.group ? QStringLiteral(" - Repeating group found\r\n") : QString());
    }
    QString problems;
    // The missing key is written to the same text before the repeating group, which fixes the
    // order of the two warnings in the box.
    EXPECT_FALSE(TableHasPrimaryKey(Columns({QStringLiteral("Phone1"), QStringLiteral("Phone2")}), problems));
    RepeatingGroups(Columns({QStringLiteral("Phone1"), QStringLiteral("Phone2")}), problems);
    EXPECT_EQ(WarningBoxText(problems),
              QStringLiteral("Warning(s):\r\n - No Primary Key column(s) selected\r\n - Repeating group found\r\n\r\n"
                             "Do you want to continue?"));
}

// ---- name, caption and fill factor ---------------------------------------------------------

TEST_F(TableEditorRulesTest, TableNameAndCaption)
{
    // This item supplies the prefix while useNamingConvention is off; once it is on, the name
    // comes from the convention and t_ plays no part.
    udtNamingConventionItem custom;
    custom.strType = QStringLiteral("Table");
    custom.strPrefix = QStringLiteral("t_");
    TableNameBoxes boxes;
    boxes.root = QStringLiteral("Orders");
    // The prefix is filled in from the start but must not show until usePrimaryKeyReferences is
    // set, which is why the first name is t_Orders and the second t_CustomerOrders.
    boxes.referencesPrefix = QStringLiteral("Customer");
    boxes.useNamingConvention = false;
    EXPECT_EQ(BuildTableName(boxes, convention, custom), QStringLiteral("t_Orders"));
    boxes.usePrimaryKeyReferences = true;
    EXPECT_EQ(BuildTableName(boxes, convention, custom), QStringLiteral("t_CustomerOrders"));
    boxes.useNamingConvention = true;
    EXPECT_EQ(BuildTableName(boxes, convention, custom),
              convention.Namize(QStringLiteral("Table"), QStringLiteral("CustomerOrders"), 1));
    // The first argument chooses between Add and Edit. An owner is trimmed and joined with a dot,
    // an empty one leaves no dot behind, and an empty name leaves the caption ending in a space.
    EXPECT_EQ(TableCaption(true, QString(), QStringLiteral("Orders")), QStringLiteral("Add Table Orders"));
    EXPECT_EQ(TableCaption(false, QStringLiteral("  dbo "), QStringLiteral("Orders")),
              QStringLiteral("Edit Table dbo.Orders"));
    EXPECT_EQ(TableCaption(true, QString(), QString()), QStringLiteral("Add Table "));
}

TEST_F(TableEditorRulesTest, FillFactorTexts)
{
    struct Case {
        QString text;
        int32_t value;
    };
    // The number at the start of the text counts and the rest is dropped, so 8a gives 8 and abc
    // gives 0. The result is held between 0 and 100: 150 becomes 100 and -5 becomes 0. Halves
    // round to the even neighbour, hence 12 for 12.5 but 14 for 13.5.
    const Case cases[] = {
        {QString(), 0},           {QStringLiteral("0"), 0},     {QStringLiteral("05"), 5},
        {QStringLiteral("80"), 80}, {QStringLiteral("150"), 100}, {QStringLiteral("8a"), 8},
        {QStringLiteral("abc"), 0}, {QStringLiteral("-5"), 0},    {QStringLiteral("12.5"), 12},
        {QStringLiteral("13.5"), 14}, {QStringLiteral("100"), 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(FillFactorFromText(c.text), c.value);
    }
}

// ---- primary-key ticks and first columns -------------------------------------------------------

TEST_F(TableEditorRulesTest, PrimaryKeyTickDecisions)
{
    struct Case {
        const char* what;
        PrimaryKeyTickFacts facts;
        bool answer;   // to the non-integer question
        bool allowed;
        bool asked;
        QString message;
    };
    QString indexMessage;
    // The expected message is fetched from CIndex itself, so a change of its wording doesn't break
    // the test. The check after the loop makes sure it isn't empty, as the text case would
    // otherwise prove little.
    CIndex::IsValidIndexColumnDatatype(QStringLiteral("Text"), indexMessage);
    // The rows also fix the order of the checks. Text is refused for its type without a question,
    // although the warnings are on. A nullable VarChar is asked about first and then refused in
    // spite of the Yes. Removing a tick is allowed at once, with no question even for a type that
    // would raise one.
    const Case cases[] = {
        {"untick", {true, false, QStringLiteral("VarChar"), true, true}, false, true, false, QString()},
        {"integer", {false, true, QStringLiteral("Integer"), false, true}, false, true, false, QString()},
        {"nullable integer", {false, true, QStringLiteral("Integer"), true, true}, false, false, false, NullableKeyMessage()},
        {"text", {false, false, QStringLiteral("Text"), false, true}, true, false, false, indexMessage},
        {"varchar, Yes", {false, false, QStringLiteral("VarChar"), false, true}, true, true, true, QString()},
        {"varchar, No", {false, false, QStringLiteral("VarChar"), false, true}, false, false, true, QString()},
        {"varchar, warnings off", {false, false, QStringLiteral("VarChar"), false, false}, false, true, false, QString()},
        {"nullable varchar, Yes", {false, false, QStringLiteral("VarChar"), true, true}, true, false, true,
         NullableKeyMessage()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The question is handed over as a function, so the rule decides whether to put it at all.
        // With the warnings off the answer No is waiting but is never used, and the tick is
        // allowed.
        const PrimaryKeyTickDecision decision = DecidePrimaryKeyTick(c.facts, [&] { return c.answer; });
        EXPECT_EQ(decision.allowed, c.allowed);
        EXPECT_EQ(decision.asked, c.asked);
        EXPECT_EQ(decision.message, c.message);
    }
    EXPECT_FALSE(indexMessage.isEmpty());
}

// The rows are compared in the form of the quick entry, where brackets hold seed and increment and
// parentheses the length, so one string covers name, type hint and size.
TEST_F(TableEditorRulesTest, FirstColumnsOfANewTable)
{
    struct Case {
        const char* what;
        QString root;
        bool key;
        bool identity;
        bool text;
        QStringList rows;
    };
    // Without a key the identity flag has no effect, because there is no column to carry it. With
    // an empty root the key is still made, as intID, but the text column is dropped although its
    // flag is on.
    const Case cases[] = {
        {"all on", QStringLiteral("Customer"), true, true, true,
         {QStringLiteral("intCustomerID[1,1]"), QStringLiteral("strCustomer(50)")}},
        {"no identity", QStringLiteral("Customer"), true, false, true,
         {QStringLiteral("intCustomerID"), QStringLiteral("strCustomer(50)")}},
        {"no key", QStringLiteral("Customer"), false, true, true, {QStringLiteral("strCustomer(50)")}},
        {"empty root", QString(), true, true, true, {QStringLiteral("intID[1,1]")}},
        {"all off", QStringLiteral("Customer"), false, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList rows;
        for (const udtColumnProperties& column : FirstColumns(c.root, c.key, c.identity, c.text))
            rows.append(CTable::BuildColumnNameWithDatatypeHint(column));
        EXPECT_EQ(rows, c.rows);
    }
    // These are fields the row text doesn't show. The two columns come from the same arguments as
    // the first case, whose rows were compared above, so both indexes are expected to exist.
    const std::vector<udtColumnProperties> columns = FirstColumns(QStringLiteral("Customer"), true, true, true);
    EXPECT_TRUE(columns[0].blnPrimaryKey);
    EXPECT_EQ(columns[0].strDataType, QStringLiteral("Integer"));
    EXPECT_FALSE(columns[1].blnPrimaryKey);
    EXPECT_FALSE(columns[1].blnNullable);
}

} // namespace

// ---- keyboard map ----------------------------------------------------------------------

namespace {

using tableeditor::ConstraintKind;
using tableeditor::FocusedControl;
using tableeditor::KeyCommand;
using L = listcommands::ListCommand;
namespace tk = tableeditor::keys;

// The same key can mean different things depending on the tab, the focused control, the kind of
// constraint and whether a name is being edited, so each row spells out that whole state.
TEST(TableEditorKeyMap, OneTableOfKeys)
{
    // The shift states are bits: 1 for Shift, 2 for Ctrl and 4 for Alt. Combinations are sums, so
    // Ctrl+Shift is 3 and Ctrl+Alt is 6.
    constexpr int16_t none = 0, shift = 1, ctrl = 2, ctrlShift = 3, alt = 4, ctrlAlt = 6;
    const auto list = FocusedControl::ColumnList;
    const auto other = FocusedControl::Other;
    const auto description = FocusedControl::Description;
    const auto fk = ConstraintKind::ForeignKey;
    const auto check = ConstraintKind::Check;
    const auto unique = ConstraintKind::Unique;
    struct Case {
        const char* what;
        int32_t tab;
        // The kind matters on tab 2, the constraints; rows for the other tabs pass fk just to fill
        // the field.
        ConstraintKind kind;
        int16_t key;
        int16_t shift;
        FocusedControl focus;
        bool labelEdit;
        KeyCommand command;
        L list;   // with KeyCommand::List, the command of the tab's list
        bool swallowed;
    };
    // A row with a command also swallows its key, while a row with None lets it go on to the
    // control. For Insert, Shift alone gives InsertBefore and other states give InsertAfter, even
    // Ctrl+Alt. Delete acts with Shift or Ctrl held as well. Unique constraints and indexes refuse
    // Ctrl+Shift+A, which the foreign keys accept.
    const Case cases[] = {
        // Basic tab: form stage from any control.
        {"Ctrl+I in a text box", 0, fk, 'I', ctrl, other, false, KeyCommand::List, L::InsertAfter, true},
        {"Ctrl+Shift+I", 0, fk, 'I', ctrlShift, other, false, KeyCommand::List, L::InsertBefore, true},
        {"Insert", 0, fk, vbKeyInsert, none, other, false, KeyCommand::List, L::InsertAfter, true},
        {"Shift+Insert", 0, fk, vbKeyInsert, shift, other, false, KeyCommand::List, L::InsertBefore, true},
        {"Ctrl+Alt+Insert is any other", 0, fk, vbKeyInsert, ctrlAlt, other, false, KeyCommand::List, L::InsertAfter, true},
        {"Ctrl+A", 0, fk, 'A', ctrl, other, false, KeyCommand::List, L::AddToEnd, true},
        {"Ctrl+Shift+A", 0, fk, 'A', ctrlShift, other, false, KeyCommand::List, L::AddToTop, true},
        // List stage: only with the list focused.
        {"Delete in a text box", 0, fk, vbKeyDelete, none, other, false, KeyCommand::None, L::None, false},
        {"Ctrl+E in a text box", 0, fk, 'E', ctrl, other, false, KeyCommand::None, L::None, false},
        {"Delete in the list", 0, fk, vbKeyDelete, shift, list, false, KeyCommand::List, L::Delete, true},
        {"Ctrl+D in the list", 0, fk, 'D', ctrl, list, false, KeyCommand::List, L::Delete, true},
        {"Ctrl+E in the list", 0, fk, 'E', ctrl, list, false, KeyCommand::List, L::Edit, true},
        {"Space in the list", 0, fk, tk::Space, none, list, false, KeyCommand::TogglePrimaryKey, L::None, true},
        {"Enter in the list", 0, fk, tk::Enter, none, list, false, KeyCommand::StartLabelEdit, L::None, true},
        {"Ctrl+Home in the list", 0, fk, vbKeyHome, ctrl, list, false, KeyCommand::List, L::MoveToTop, true},
        {"Ctrl+End in the list", 0, fk, vbKeyEnd, ctrl, list, false, KeyCommand::List, L::MoveToBottom, true},
        {"Ctrl+Home elsewhere", 0, fk, vbKeyHome, ctrl, other, false, KeyCommand::None, L::None, false},
        // While a name is edited in place the editor takes the keys.
        {"Escape in the name edit", 0, fk, vbKeyEscape, none, list, true, KeyCommand::None, L::None, false},
        {"Enter in the name edit", 0, fk, tk::Enter, none, list, true, KeyCommand::None, L::None, false},
        {"Ctrl+A in the name edit", 0, fk, 'A', ctrl, list, true, KeyCommand::None, L::None, false},
        {"Insert in the name edit", 0, fk, vbKeyInsert, none, list, true, KeyCommand::None, L::None, false},
        // Every tab.
        {"Escape", 1, fk, vbKeyEscape, none, other, false, KeyCommand::Cancel, L::None, true},
        {"Enter", 1, fk, tk::Enter, none, other, false, KeyCommand::OK, L::None, true},
        {"Enter in the description", 1, fk, tk::Enter, none, description, false, KeyCommand::None, L::None, false},
        {"Alt+Enter", 1, fk, tk::Enter, alt, other, false, KeyCommand::ToggleMaximized, L::None, true},
        {"Alt+Escape", 1, fk, vbKeyEscape, alt, other, false, KeyCommand::None, L::None, false},
        {"Ctrl+A on Advanced", 1, fk, 'A', ctrl, other, false, KeyCommand::None, L::None, false},
        // Constraints: the moves are kept from the list.
        {"foreign key Ctrl+Up", 2, fk, vbKeyUp, ctrl, other, false, KeyCommand::List, L::MoveUp, true},
        {"check Ctrl+End", 2, check, vbKeyEnd, ctrl, other, false, KeyCommand::List, L::MoveToBottom, true},
        {"foreign key Ctrl+Shift+A", 2, fk, 'A', ctrlShift, other, false, KeyCommand::List, L::AddToTop, true},
        {"check Shift+Insert", 2, check, vbKeyInsert, shift, other, false, KeyCommand::List, L::InsertBefore, true},
        {"foreign key Delete", 2, fk, vbKeyDelete, ctrl, other, false, KeyCommand::List, L::Delete, true},
        {"unique Ctrl+A", 2, unique, 'A', ctrl, other, false, KeyCommand::List, L::AddToEnd, true},
        {"unique Ctrl+Shift+A", 2, unique, 'A', ctrlShift, other, false, KeyCommand::None, L::None, false},
        {"unique Insert", 2, unique, vbKeyInsert, none, other, false, KeyCommand::None, L::None, false},
        {"unique Ctrl+Up", 2, unique, vbKeyUp, ctrl, other, false, KeyCommand::None, L::None, false},
        {"unique Ctrl+E", 2, unique, 'E', ctrl, other, false, KeyCommand::List, L::Edit, true},
        // Indexes.
        {"index Ctrl+A", 3, fk, 'A', ctrl, other, false, KeyCommand::List, L::AddToEnd, true},
        {"index Delete", 3, fk, vbKeyDelete, none, other, false, KeyCommand::List, L::Delete, true},
        {"index Ctrl+Shift+A", 3, fk, 'A', ctrlShift, other, false, KeyCommand::None, L::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The context is built anew for each row, so no focus or edit state is left over from the
        // row before.
        tableeditor::KeyContext context;
        context.tab = c.tab;
        context.kind = c.kind;
        context.focus = c.focus;
        context.labelEdit = c.labelEdit;
        const tableeditor::KeyAction action = tableeditor::MapTableEditorKey(c.key, c.shift, context);
        EXPECT_EQ(action.command, c.command);
        EXPECT_EQ(action.list, c.list);
        EXPECT_EQ(action.swallowed, c.swallowed);
    }
    // Characters no control receives; Tab still moves the focus.
    EXPECT_TRUE(tableeditor::IsSwallowedCharacter(13, false));
    EXPECT_TRUE(tableeditor::IsSwallowedCharacter(27, false));
    EXPECT_TRUE(tableeditor::IsSwallowedCharacter(1, false));
    EXPECT_FALSE(tableeditor::IsSwallowedCharacter(9, false));
    // The second argument decides for the same character 1, which Ctrl+A produces: with true it
    // gets through to the control.
    EXPECT_FALSE(tableeditor::IsSwallowedCharacter(1, true));
}

} // namespace
