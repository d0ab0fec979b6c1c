// CREATE TABLE, column and INSERT text.

#include "TableTestFixture.h"

namespace {

using textconstants::CRLF;

QString Blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

} // namespace

class TableSQLTest : public TableTest {
protected:
    // The example table: dbo.Customer with CustomerID (Integer, identity 1, 1,
    // key) and Name (VarChar(50), nullable), key named PK_Customer, on PRIMARY.
    CTable* ExampleTable()
    {
        // Item 7 supplies the prefix and suffix of the key name: with PK_ and no suffix the key of
        // Customer becomes PK_Customer. The item is a copy, so the change takes effect through
        // UpdateNamingConventionItem().
        CNamingConvention* convention = dbs->clsNamingConvention();
        udtNamingConventionItem item = convention->udtNamingConventionItems(7);
        item.strPrefix = QStringLiteral("PK_");
        item.strSuffix.clear();
        convention->UpdateNamingConventionItem(item, 7);

        CTable* table = AddTable(QStringLiteral("Customer"), false, QStringLiteral("dbo"));
        udtTableProperties properties = table->udtTableProperties();
        properties.strCreateOn = QStringLiteral("PRIMARY");
        table->setUdtTableProperties(properties);
        udtColumnProperties id = Column(QStringLiteral("CustomerID"), QStringLiteral("Integer"), true);
        id.blnIdentity = true;
        id.lngSeed = 1;
        id.lngIncrement = 1;
        Append(table, id);
        udtColumnProperties name = SizedColumn(QStringLiteral("Name"), QStringLiteral("VarChar"), QStringLiteral("50"));
        name.blnNullable = true;
        Append(table, name);
        return table;
    }

    static void SetRecord(CTable* table, int32_t position, const std::function<void(udtColumnProperties&)>& change)
    {
        udtColumnProperties record = table->clsColumn(position)->udtColumnProperties();
        change(record);
        table->clsColumn(position)->setUdtColumnProperties(record);
    }
};

TEST_F(TableSQLTest, CreateTableExampleByteForByte)
{
    CTable* table = ExampleTable();
    int32_t nameWidth = 0;
    int32_t typeWidth = 0;
    // The widths come from the longest entries: CustomerID has 10 characters and VarChar(50) has
    // 11. Names are padded to 10 and followed by a fixed gap of 12, so Name gets 6 + 12 blanks.
    // Integer is padded from 7 to 11 and followed by a gap of 4, which makes the 8 blanks before
    // NOT NULL. Name is nullable, which is not written out, so its line ends at the type without
    // padding.
    const QString expected =
        QStringLiteral("CREATE TABLE dbo.Customer") + CRLF + QStringLiteral("(") + CRLF
        + QStringLiteral("\tCustomerID") + Blanks(12) + QStringLiteral("Integer") + Blanks(8)
        + QStringLiteral("NOT NULL") + Blanks(4) + QStringLiteral("IDENTITY(1, 1),") + CRLF
        + QStringLiteral("\tName") + Blanks(6) + Blanks(12) + QStringLiteral("VarChar(50),") + CRLF
        + QStringLiteral("\tCONSTRAINT PK_Customer PRIMARY KEY CLUSTERED ( CustomerID )") + CRLF
        + QStringLiteral(") ON [PRIMARY]");
    EXPECT_EQ(table->GenerateSQL(nameWidth, typeWidth), expected);
    EXPECT_EQ(nameWidth, 10);
    EXPECT_EQ(typeWidth, 11);

    // Larger widths are used as given and come back unchanged.
    nameWidth = 14;
    // Name is now padded from 4 to 14 and Integer from 7 to 13, while the gaps of 12 and 4 stay
    // the same. Tables given the same wide values line up with each other.
    typeWidth = 13;
    const QString wide = table->GenerateSQL(nameWidth, typeWidth);
    EXPECT_EQ(nameWidth, 14);
    EXPECT_EQ(typeWidth, 13);
    EXPECT_TRUE(wide.contains(QStringLiteral("\tName") + Blanks(10) + Blanks(12) + QStringLiteral("VarChar(50),")));
    EXPECT_TRUE(wide.contains(QStringLiteral("\tCustomerID") + Blanks(4) + Blanks(12) + QStringLiteral("Integer")
                              + Blanks(6) + Blanks(4) + QStringLiteral("NOT NULL")));
}

TEST_F(TableSQLTest, ColumnLinesPadAndFollowTheColumnKind)
{
    CTable* table = AddTable(QStringLiteral("Lines"));
    Append(table, Column(QStringLiteral("A"), QStringLiteral("Integer"), false, true));
    Append(table, Column(QStringLiteral("LongerName"), QStringLiteral("Integer")));
    udtColumnProperties computed = Column(QStringLiteral("Total"), QStringLiteral("Integer"));
    // A computed column is written as AS and its expression in place of the data type, and without
    // NOT NULL although it is not marked nullable.
    computed.strComputedValue = QStringLiteral("A * 2");
    Append(table, computed);
    udtColumnProperties defaulted = Column(QStringLiteral("Created"), QStringLiteral("DateTime"));
    defaulted.strDefault = QStringLiteral("getdate()");
    Append(table, defaulted);

    int32_t nameWidth = 0;
    int32_t typeWidth = 0;
    const QStringList lines = table->GenerateSQL(nameWidth, typeWidth).split(CRLF);
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[2], QStringLiteral("\tA") + Blanks(9) + Blanks(12) + QStringLiteral("Integer,"));
    EXPECT_EQ(lines[4], QStringLiteral("\tTotal") + Blanks(5) + Blanks(12) + QStringLiteral("AS A * 2,"));
    // DateTime fills the type width of 8, so just the gap of 4 follows it. The default comes last,
    // after NOT NULL.
    EXPECT_EQ(lines[5], QStringLiteral("\tCreated") + Blanks(3) + Blanks(12) + QStringLiteral("DateTime") + Blanks(4)
                            + QStringLiteral("NOT NULL") + Blanks(4) + QStringLiteral("DEFAULT(getdate()),"));
    // No key columns: no CONSTRAINT line, the last column line keeps its comma.
    EXPECT_EQ(lines[6], QStringLiteral(")"));
    EXPECT_EQ(lines[0], QStringLiteral("CREATE TABLE Lines"));

    // The data-type flag writes a computed column's data type, padded as without it.
    int32_t w1 = 0;
    int32_t w2 = 0;
    // With both widths at 0 neither the name nor the type is padded, and the fixed gaps of 12 and
    // 4 are what is left.
    EXPECT_EQ(table->clsColumn(3)->GenerateColumnNameAndDatatypeSQL(QStringLiteral("    "), w1, w2, true),
              QStringLiteral("Total") + Blanks(12) + QStringLiteral("Integer") + Blanks(4));
    EXPECT_EQ(table->clsColumn(3)->GenerateDatatypeSQL(false), QStringLiteral("AS A * 2"));

    // A table without columns gives no text; the log says why.
    CTable* empty = AddTable(QStringLiteral("Empty"));
    nameWidth = typeWidth = 0;
    ui().messageBoxes.clear();
    EXPECT_EQ(empty->GenerateSQL(nameWidth, typeWidth), QString());
    EXPECT_EQ(ShownMessages(), QStringList{QStringLiteral("CTable::GenerateSQL( Empty ).\r\n"
                                                          "Error.  A Table must have at least one Column.")});
}

TEST_F(TableSQLTest, DefaultClauses)
{
    // Text that already reads as SQL goes into the brackets unchanged: a number, NULL, a function
    // call, an expression in brackets, or a literal with or without N. Other text is made a string
    // literal. The whole text has to be a number to count as one: 12abc is quoted, and so is 1.
    // because no digit follows its point. Letter case and inner blanks are kept, as in GETDATE ().
    const struct {
        QString defaultText;
        QString clause;
    } cases[] = {
        {"0", "DEFAULT(0)"},
        {"-1.5", "DEFAULT(-1.5)"},
        {"getdate()", "DEFAULT(getdate())"},
        {"GETDATE ()", "DEFAULT(GETDATE ())"},
        {"(0)", "DEFAULT((0))"},
        {"NULL", "DEFAULT(NULL)"},
        {"null", "DEFAULT(null)"},
        {"'abc'", "DEFAULT('abc')"},
        {"N'x'", "DEFAULT(N'x')"},
        {"abc", "DEFAULT('abc')"},
        {"12abc", "DEFAULT('12abc')"},
        {"1.", "DEFAULT('1.')"},
        {"Open Order", "DEFAULT('Open Order')"},
        // The niladic functions, in any letter case; other words stay quoted.
        {"CURRENT_TIMESTAMP", "DEFAULT(CURRENT_TIMESTAMP)"},
        {"current_user", "DEFAULT(current_user)"},
        {"Session_User", "DEFAULT(Session_User)"},
        {"SYSTEM_USER", "DEFAULT(SYSTEM_USER)"},
        {"user", "DEFAULT(user)"},
        {"CURRENT_DATE", "DEFAULT('CURRENT_DATE')"},
        {"USERS", "DEFAULT('USERS')"},
        {"USER_NAME", "DEFAULT('USER_NAME')"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CColumn::BuildDefaultClause(c.defaultText), c.clause) << c.defaultText.toStdString();
}

// A default whose clause would hold a comment would take the rest of its
// column line (the comma, the next columns) or the statement with it: it is
// refused by the column write every editor uses, never stored, and the
// defaults that hold "--" or "/*" inside a literal or a bracketed name, or
// that the clause writes as a literal, are written as they are.
TEST_F(TableSQLTest, DefaultsHoldingACommentAreRefusedAndOthersWrittenWhole)
{
    const struct {
        QString defaultText;
        QString clause;   // empty: refused
    } cases[] = {
        {"(0) -- zero", ""},
        {"(0)--", ""},
        {"(0) /* zero */", ""},
        {"(0) /* open", ""},
        {"((0)) -- x", ""},
        {"getdate() -- now", ""},
        {"'a' -- x", ""},
        {"[x] -- y", "DEFAULT('[x] -- y')"},
        {"'a--b'", "DEFAULT('a--b')"},
        {"N'/* x */'", "DEFAULT(N'/* x */')"},
        {"('it''s -- x')", "DEFAULT(('it''s -- x'))"},
        {"([a--b])", "DEFAULT(([a--b]))"},
        {"(([x]]--y]))", "DEFAULT((([x]]--y])))"},
        {"abc -- x", "DEFAULT('abc -- x')"},
        {"--", "DEFAULT('--')"},
        {"(1 - -1)", "DEFAULT((1 - -1))"},
    };
    CTable* table = AddTable(QStringLiteral("Orders"));
    Append(table, Column(QStringLiteral("OrderID"), QStringLiteral("Integer"), true));
    udtColumnProperties status = Column(QStringLiteral("Status"), QStringLiteral("Integer"));
    status.strDefault = QStringLiteral("(1)");
    Append(table, status);
    // The column after Status shows whether a clause leaves what follows it intact: Total must
    // still begin a line of its own.
    Append(table, Column(QStringLiteral("Total"), QStringLiteral("Integer")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.defaultText.toStdString());
        const bool refused = c.clause.isEmpty();
        EXPECT_EQ(CColumn::IsDefaultWithComment(c.defaultText), refused);
        ui().messageBoxes.clear();
        udtColumnProperties record = table->clsColumn(2)->udtColumnProperties();
        // The cases share one table, so the default in place is the one the last accepted case
        // stored. The seven refused cases come first and therefore find (1).
        const QString before = record.strDefault;
        record.strDefault = c.defaultText;
        EXPECT_EQ(table->UpdateColumn(QStringLiteral("Status"), record, true), !refused);
        if (refused) {
            EXPECT_EQ(table->clsColumn(2)->udtColumnProperties().strDefault, before);
            EXPECT_EQ(ShownMessages(), QStringList{QStringLiteral("CTable::UpdateColumn( Orders.Status ).\r\n")
                                                   + CColumn::DefaultCommentRefusal()
                                                   + QStringLiteral("\r\nDefault value: ") + c.defaultText});
            // Nor does a direct write store it: the column keeps its own.
            record = table->clsColumn(2)->udtColumnProperties();
            record.strDefault = c.defaultText;
            // This write goes past UpdateColumn(), so the rule has to hold in the column itself as
            // well.
            table->clsColumn(2)->setUdtColumnProperties(record);
            EXPECT_EQ(table->clsColumn(2)->udtColumnProperties().strDefault, before);
            continue;
        }
        EXPECT_TRUE(ShownMessages().isEmpty());
        EXPECT_EQ(table->clsColumn(2)->udtColumnProperties().strDefault, c.defaultText);
        int32_t nameWidth = 0;
        int32_t typeWidth = 0;
        const QStringList lines = table->GenerateSQL(nameWidth, typeWidth).split(CRLF);
        ASSERT_EQ(lines.size(), 7);
        EXPECT_TRUE(lines[3].endsWith(c.clause + QStringLiteral(","))) << lines[3].toStdString();
        EXPECT_TRUE(lines[4].startsWith(QStringLiteral("\tTotal")));
    }
}

TEST_F(TableSQLTest, KeyConstraintOrderTypeAndFillFactor)
{
    // The key lists its columns in table order, B before A, not by name, and leaves out X between
    // them.
    CTable* table = AddTable(QStringLiteral("Keys"));
    Append(table, Column(QStringLiteral("B"), QStringLiteral("Integer"), true));
    Append(table, Column(QStringLiteral("X"), QStringLiteral("Integer")));
    Append(table, Column(QStringLiteral("A"), QStringLiteral("Integer"), true));
    // A fill factor of 0 writes no WITH part, while 1 and 100 are written as given. Index type 0
    // gives CLUSTERED and 1 gives NONCLUSTERED. The tail starts after the key's name, so these
    // cases do not depend on the naming convention.
    const struct {
        int32_t fillFactor;
        int32_t type;
        QString tail;
    } cases[] = {
        {0, 0, " PRIMARY KEY CLUSTERED ( B, A )\r\n)"},
        {1, 0, " PRIMARY KEY CLUSTERED ( B, A ) WITH FILLFACTOR = 1\r\n)"},
        {100, 1, " PRIMARY KEY NONCLUSTERED ( B, A ) WITH FILLFACTOR = 100\r\n)"},
    };
    for (const auto& c : cases) {
        udtTableProperties properties = table->udtTableProperties();
        properties.udtPrimaryKey.lngFillFactor = c.fillFactor;
        properties.udtPrimaryKey.enuIndexType = c.type;
        table->setUdtTableProperties(properties);
        int32_t nameWidth = 0;
        int32_t typeWidth = 0;
        EXPECT_TRUE(table->GenerateSQL(nameWidth, typeWidth).endsWith(c.tail)) << c.fillFactor;
    }
    // The table still has the settings of the last case, so the fill factor 100 shows up again.
    // With strCreateOn empty there is no ON part, and TEXTIMAGE_ON directly follows the bracket.
    udtTableProperties properties = table->udtTableProperties();
    properties.strCreateTextImageOn = QStringLiteral("BLOBS");
    properties.strCreateOn = QString();
    table->setUdtTableProperties(properties);
    int32_t nameWidth = 0;
    int32_t typeWidth = 0;
    EXPECT_TRUE(table->GenerateSQL(nameWidth, typeWidth).endsWith(QStringLiteral(" = 100\r\n) TEXTIMAGE_ON [BLOBS]")));
    // The argument acts as a column position to leave out, with 0 for none. Without position 1,
    // which is B, one key column is left; leaving out position 2 changes nothing, since X is not
    // in the key.
    EXPECT_EQ(table->GetPrimaryKeyColumnCount(0), 2);
    EXPECT_EQ(table->GetPrimaryKeyColumnCount(1), 1);
    EXPECT_EQ(table->GetPrimaryKeyColumnCount(2), 2);
}

// SQL Server fills identity, timestamp and computed columns by itself, so CustomerID, RowVersion
// and Total must not be named in the statement.
TEST_F(TableSQLTest, InsertSkipsIdentityTimestampAndComputedColumns)
{
    CTable* table = AddTable(QStringLiteral("Customer"));
    udtColumnProperties id = Column(QStringLiteral("CustomerID"), QStringLiteral("Integer"));
    id.blnIdentity = true;
    id.lngSeed = 1;
    id.lngIncrement = 1;
    Append(table, id);
    Append(table, Column(QStringLiteral("Name"), QStringLiteral("Integer")));
    Append(table, Column(QStringLiteral("Email"), QStringLiteral("Integer")));
    Append(table, Column(QStringLiteral("RowVersion"), QStringLiteral("TimeStamp")));
    udtColumnProperties computed = Column(QStringLiteral("Total"), QStringLiteral("Integer"));
    computed.strComputedValue = QStringLiteral("Name + Email");
    Append(table, computed);

    // The flag adds the comment line above the statement. VALUES holds just the commas between the
    // values still to be typed in, one fewer than the columns: two columns give ( , ).
    EXPECT_EQ(table->GenerateInsertStatment(true),
              QStringLiteral("-- Customer\r\nINSERT INTO Customer( Name, Email )\r\nVALUES( , )"));
    EXPECT_EQ(table->GenerateInsertStatment(false), QStringLiteral("INSERT INTO Customer( Name, Email )\r\nVALUES( , )"));

    CTable* none = AddTable(QStringLiteral("None"));
    // With no column left to insert, the statement is still written, with empty brackets.
    // Timestamp is skipped in this letter case too.
    Append(none, id);
    Append(none, Column(QStringLiteral("RowVersion"), QStringLiteral("Timestamp")));
    EXPECT_EQ(none->GenerateInsertStatment(false), QStringLiteral("INSERT INTO [None](  )\r\nVALUES( )"));

    CTable* one = AddTable(QStringLiteral("One"), false, QStringLiteral("dbo"));
    Append(one, Column(QStringLiteral("A"), QStringLiteral("Integer")));
    EXPECT_EQ(one->GenerateInsertStatment(false), QStringLiteral("INSERT INTO One( A )\r\nVALUES( )"));
    Append(one, Column(QStringLiteral("B"), QStringLiteral("Integer")));
    Append(one, Column(QStringLiteral("C"), QStringLiteral("Integer")));
    EXPECT_EQ(one->GenerateInsertStatment(false), QStringLiteral("INSERT INTO One( A, B, C )\r\nVALUES( , , )"));
}

TEST_F(TableSQLTest, InsertNamesTheOwnerUnlessItIsDbo)
{
    // The owner is left out when it is empty, dbo or DBO. Owner and table are bracketed
    // separately: Public gets brackets and Client does not. The table names differ from case to
    // case, so no table is numbered because of an earlier one.
    const struct {
        QString owner;
        QString table;
        QString target;
    } cases[] = {
        {"sales", "Customer", "sales.Customer"},
        {"sales", "User", "sales.[User]"},
        {"Public", "Client", "[Public].Client"},
        {"dbo", "Account", "Account"},
        {"DBO", "Group", "[Group]"},
        {"", "Buyer", "Buyer"},
    };
    for (const auto& c : cases) {
        CTable* table = AddTable(c.table, false, c.owner);
        ASSERT_EQ(table->strTableName(), c.table);
        Append(table, Column(QStringLiteral("Name"), QStringLiteral("Integer")));
        Append(table, Column(QStringLiteral("Key"), QStringLiteral("Integer")));
        // The comment line names the table as the user knows it.
        EXPECT_EQ(table->GenerateInsertStatment(true),
                  QStringLiteral("-- ") + c.table + CRLF + QStringLiteral("INSERT INTO ") + c.target
                      + QStringLiteral("( Name, [Key] )\r\nVALUES( , )"))
            << c.owner.toStdString() << "." << c.table.toStdString();
    }
}

TEST_F(TableSQLTest, ReservedColumnNamesWidenTheAlignment)
{
    // The width is measured on the names as written: [LineNo] has 8 characters although the bare
    // name has 6. [Key] and Notes have 5 and are padded by 3. Measuring bare names would push the
    // type of LineNo out of line.
    CTable* table = AddTable(QStringLiteral("Lines"));
    Append(table, Column(QStringLiteral("Key"), QStringLiteral("Integer"), true));
    Append(table, Column(QStringLiteral("LineNo"), QStringLiteral("Integer")));
    Append(table, Column(QStringLiteral("Notes"), QStringLiteral("Integer")));

    int32_t nameWidth = 0;
    int32_t typeWidth = 0;
    table->GetColumnMaximumStringLengths(nameWidth, typeWidth);
    EXPECT_EQ(nameWidth, 8) << "[LineNo] counts its brackets";

    // Back to 0, so that GenerateSQL() has to measure for itself and reach the same 8.
    nameWidth = typeWidth = 0;
    const QStringList lines = table->GenerateSQL(nameWidth, typeWidth).split(CRLF);
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(nameWidth, 8);
    EXPECT_EQ(lines[2], QStringLiteral("\t[Key]") + Blanks(3) + Blanks(12) + QStringLiteral("Integer") + Blanks(4)
                            + QStringLiteral("NOT NULL,"));
    EXPECT_EQ(lines[3], QStringLiteral("\t[LineNo]") + Blanks(12) + QStringLiteral("Integer") + Blanks(4)
                            + QStringLiteral("NOT NULL,"));
    EXPECT_EQ(lines[4], QStringLiteral("\tNotes") + Blanks(3) + Blanks(12) + QStringLiteral("Integer") + Blanks(4)
                            + QStringLiteral("NOT NULL,"));
    EXPECT_TRUE(lines[5].endsWith(QStringLiteral(" PRIMARY KEY CLUSTERED ( [Key] )")));
}

TEST_F(TableSQLTest, TablesWithoutColumnsStillCompareWithoutAMessage)
{
    // GenerateSQL() shows an error for a table without columns, and comparing such a table must
    // not bring that message up.
    CTable* table = AddTable(QStringLiteral("Empty"));
    CDatabaseSchema snapshot;
    // The snapshot is a copy, so the later change to the live table does not reach it.
    snapshot.CopyDatabaseSchema(*dbs);
    ASSERT_EQ(snapshot.lngTableCount(), 1);
    ui().messageBoxes.clear();
    EXPECT_TRUE(table->CompareTableAppearanceProperties(*snapshot.clsTable(1), &snapshot));
    // A difference in the properties must still be found when there are no columns to compare.
    udtTableProperties properties = table->udtTableProperties();
    properties.strCreateOn = QStringLiteral("PRIMARY");
    table->setUdtTableProperties(properties);
    EXPECT_FALSE(table->CompareTableAppearanceProperties(*snapshot.clsTable(1), &snapshot));
    // Covers both comparisons, the equal and the unequal one, since the messages were last cleared
    // before the first.
    EXPECT_EQ(ShownMessages(), QStringList());
}
