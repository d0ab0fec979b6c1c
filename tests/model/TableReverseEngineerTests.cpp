// Tables and columns built from the records of a live database's catalog.

#include "TableTestFixture.h"

namespace {

// Feeds hand-made catalog records to CTable::ReverseEngineerTable() and checks what the table
// stores and what the user is told. A test builds column records with CatalogColumn() and hands
// them to the fixture's Reverse(), which puts a new table in the document and runs the import; the
// columns are then read back by position, counted from 1. The imports of one test share the
// document and its naming convention, so a type learned from one column is known to the next.
udtColumnProperties CatalogColumn(const QString& name, const QString& type, const QString& length = QStringLiteral("0"),
                                  int32_t precision = 0, int32_t scale = 0)
{
    udtColumnProperties record;
    record.strColumnName = name;
    record.strDataType = type;
    record.lngLength = length;
    record.lngPrecision = precision;
    record.lngScale = scale;
    record.blnNullable = true;
    return record;
}

} // namespace

// Reverse() calls NewTable() first, because the table has to belong to a document before it is
// filled: its name goes into the document's index and its types are looked up in the document's
// convention.
class TableReverseEngineerTest : public TableTest {
protected:
    // A new table as the document makes it for the catalog reader.
    CTable* NewTable()
    {
        // The plain pointer is taken before the move, since the unique_ptr gives the table up to
        // the document. It is good for as long as the table stays in dbs.
        auto table = std::make_unique<CTable>();
        CTable* added = table.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(table));
        // The record passed to the import sets no position, so finding 14 and 14 afterwards shows
        // that the table's own position is kept.
        added->setLngTop(14);
        added->setLngLeft(14);
        return added;
    }

    // Reverse-engineers a table of the given columns (made 1-based here).
    CTable* Reverse(const QString& name, const std::vector<udtColumnProperties>& columns, bool* result = nullptr)
    {
        CTable* table = NewTable();
        udtTableProperties record;
        record.strRootName = name;
        record.strOwner = QStringLiteral("dbo");
        // Both settings run against what an import leaves behind: the flag comes back false and
        // the prefix empty.
        record.blnUseNamingConvention = true;
        record.udtCustomNamingConventionItem.strPrefix = QStringLiteral("x");
        // One blank record fills index 0, so the first catalog column lands at index 1. Without
        // columns the vector still holds this one record, and the import reports that it found
        // none.
        std::vector<udtColumnProperties> records(1);
        records.insert(records.end(), columns.begin(), columns.end());
        const bool ok = table->ReverseEngineerTable(record, records);
        if (result)
            *result = ok;
        // Holds for a failed import as well: the table must not be left in its editing state.
        EXPECT_FALSE(table->blnBeingEdited());
        return table;
    }
};

TEST_F(TableReverseEngineerTest, TableTakesTheCatalogNameAndCustomNaming)
{
    bool ok = false;
    CTable* table = Reverse(QStringLiteral("Order Details"), {CatalogColumn(QStringLiteral("ID"), QStringLiteral("int"))}, &ok);
    EXPECT_TRUE(ok);
    const udtTableProperties record = table->udtTableProperties();
    EXPECT_EQ(table->strTableName(), QStringLiteral("OrderDetails"));
    EXPECT_EQ(table->strTableNameWithOwner(), QStringLiteral("dbo.OrderDetails"));
    EXPECT_FALSE(record.blnUseNamingConvention);
    EXPECT_EQ(record.udtCustomNamingConventionItem.strPrefix, QString());
    EXPECT_FALSE(record.blnUsePrimaryKeyReferencesPrefix);
    EXPECT_TRUE(record.blnDisplay);
    EXPECT_EQ(record.lngTop, 14);
    EXPECT_EQ(record.lngLeft, 14);
    // The index must hold the cleaned name, or a later table could take it too. The ID 0 is not
    // this table's, so the table counts as another holder of the name.
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("OrderDetails"), 0));
}

TEST_F(TableReverseEngineerTest, DataTypesAreMappedAndSized)
{
    struct Case {
        const char* label;
        udtColumnProperties column;
        QString dataType;
        int32_t size;
        QString sizeText;
    };
    // The type decides which field gives the size: real has the length 4 and the precision 24 and
    // is written (24), while varchar takes the length. The catalog counts nvarchar and nchar in
    // bytes, two to a character, so 100 becomes 50 and 20 becomes 10. The length -1 must not be
    // halved like that, and it means MAX for the variable-length types but not for char. Letter
    // case matters for int, which becomes Integer while INT stays as it is, but not for NCHAR.
    const Case cases[] = {
        {"int", CatalogColumn("a", "int"), "Integer", NotApplicable, ""},
        {"INT unmapped", CatalogColumn("a", "INT"), "INT", NotApplicable, ""},
        {"real", CatalogColumn("a", "real", "4", 24), "Float", UsePrecision, "(24)"},
        {"float", CatalogColumn("a", "float", "8", 53), "Float", UsePrecision, "(53)"},
        {"decimal", CatalogColumn("a", "decimal", "9", 10, 2), "Decimal", UsePrecision, "(10,2)"},
        {"varchar 50", CatalogColumn("a", "varchar", "50"), "VarChar", UseLength, "(50)"},
        {"varchar 0", CatalogColumn("a", "varchar", "0"), "VarChar", NotApplicable, ""},
        // From SQL Server 2005 on the catalog keeps MAX as the length -1.
        {"varchar -1", CatalogColumn("a", "varchar", "-1"), "VarChar", UseLength, "(MAX)"},
        {"nvarchar -1", CatalogColumn("a", "nvarchar", "-1", -1), "nVarChar", UseLength, "(MAX)"},
        {"varbinary -1", CatalogColumn("a", "varbinary", "-1"), "VarBinary", UseLength, "(MAX)"},
        {"char -1 is no MAX", CatalogColumn("a", "char", "-1"), "Char", NotApplicable, ""},
        {"varchar MAX", CatalogColumn("a", "varchar", "MAX"), "VarChar", UseLength, "(MAX)"},
        {"nvarchar bytes", CatalogColumn("a", "nvarchar", "100"), "nVarChar", UseLength, "(50)"},
        {"nchar bytes", CatalogColumn("a", "NCHAR", "20"), "nChar", UseLength, "(10)"},
        {"datetime", CatalogColumn("a", "datetime", "8"), "DateTime", NotApplicable, ""},
        {"cleaned type name", CatalogColumn("a", "money]--"), "Money", NotApplicable, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CTable* table = Reverse(QStringLiteral("T%1").arg(++n), {c.column});
        ASSERT_EQ(table->lngColumnCount(), 1);
        const udtColumnProperties stored = table->clsColumn(1)->udtColumnProperties();
        EXPECT_EQ(stored.strDataType, c.dataType);
        EXPECT_EQ(stored.enuSize, c.size);
        EXPECT_EQ(table->clsColumn(1)->strLengthPrecision(), c.sizeText);
    }
    // No message after the whole run: the convention knew these types already, INT included, and a
    // length of 0 or -1 is not reported.
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
}

// The digits come from the scale alone: datetime2 with length 7, precision 23 and scale 3 gives
// datetime2(3). A scale of 0 has to be written out, because SQL Server reads a bare time as
// time(7). The scale 9 is above the highest allowed, 7, so column e gets no size.
TEST_F(TableReverseEngineerTest, FractionalSecondsAreTheCatalogsScale)
{
    // datetime2(3), datetimeoffset(0), time(0) and time(7) as a 2005-2022
    // catalog keeps them: the byte length, the precision and the scale.
    CTable* table = Reverse(QStringLiteral("Times"),
                            {CatalogColumn(QStringLiteral("a"), QStringLiteral("datetime2"), QStringLiteral("7"), 23, 3),
                             CatalogColumn(QStringLiteral("b"), QStringLiteral("datetimeoffset"), QStringLiteral("8"), 26, 0),
                             CatalogColumn(QStringLiteral("c"), QStringLiteral("time"), QStringLiteral("3"), 8, 0),
                             CatalogColumn(QStringLiteral("d"), QStringLiteral("time"), QStringLiteral("5"), 16, 7),
                             CatalogColumn(QStringLiteral("e"), QStringLiteral("time"), QStringLiteral("5"), 16, 9)});
    ASSERT_EQ(table->lngColumnCount(), 5);
    QStringList types;
    for (int32_t i = 1; i <= table->lngColumnCount(); ++i)
        types.append(table->clsColumn(i)->GenerateDatatypeSQL(false));
    EXPECT_EQ(types, QStringList({"datetime2(3)", "datetimeoffset(0)", "time(0)", "time(7)", "time"}));
    // The convention learns each type once; a scale the type cannot take is told.
    EXPECT_EQ(ShownMessages(),
              QStringList({QStringLiteral("CTable::ReverseEngineerTable().\r\nThe following error(s) were encountered "
                                          "while reverse engineering Times\r\n"
                                          " - Datatype 'datetime2' not found for column: a.  Datatype added to Naming "
                                          "Convention.\r\n"
                                          " - Datatype 'datetimeoffset' not found for column: b.  Datatype added to "
                                          "Naming Convention.\r\n"
                                          " - Datatype 'time' not found for column: c.  Datatype added to Naming "
                                          "Convention.\r\n"
                                          " - Datatype 'time' of column: e has the scale 9, which is not kept: the "
                                          "column is written without a size.\r\n")}));
}

// Two columns share the unknown type, yet the convention grows by one item and the report names
// just Login. The type must therefore be added while the columns are read, before Alias is looked
// up.
TEST_F(TableReverseEngineerTest, UnknownTypeIsAddedToTheConventionOnce)
{
    CNamingConvention* convention = dbs->clsNamingConvention();
    const int32_t items = convention->lngNamingConventionItemsCount();
    Reverse(QStringLiteral("Users"), {CatalogColumn(QStringLiteral("Login"), QStringLiteral("sysname"), QStringLiteral("256")),
                                      CatalogColumn(QStringLiteral("Alias"), QStringLiteral("sysname"), QStringLiteral("256"))});
    EXPECT_EQ(convention->lngNamingConventionItemsCount(), items + 1);
    EXPECT_TRUE(convention->IsValidDataType(QStringLiteral("sysname")));
    EXPECT_EQ(ShownMessages(),
              QStringList({QStringLiteral("CTable::ReverseEngineerTable().\r\nThe following error(s) were encountered "
                                          "while reverse engineering Users\r\n - Datatype 'sysname' not found for column: "
                                          "Login.  Datatype added to Naming Convention.\r\n")}));
}

// A catalog default text holding a comment (a default written over two
// lines, "((0) -- zero" and ")") would comment out the rest of its column
// line in every script: it is dropped and named in the report; the others
// are taken as the catalog gives them.
TEST_F(TableReverseEngineerTest, CatalogDefaultsHoldingACommentAreDroppedAndReported)
{
    // The hyphens in 'a--b' belong to a string literal and start no comment, so a plain search for
    // them would drop a good default.
    const struct {
        QString catalogText;
        bool kept;
    } cases[] = {
        {QStringLiteral("((0) -- zero\n)"), false},
        {QStringLiteral("((0) /* zero */)"), false},
        {QStringLiteral("('a--b')"), true},
        {QStringLiteral("(getdate())"), true},
    };
    std::vector<udtColumnProperties> columns;
    for (size_t i = 0; i < std::size(cases); ++i) {
        columns.push_back(CatalogColumn(QStringLiteral("C%1").arg(i + 1), QStringLiteral("int")));
        columns.back().strDefault = cases[i].catalogText;
    }
    CTable* table = Reverse(QStringLiteral("Defaults"), columns);
    ASSERT_EQ(table->lngColumnCount(), int32_t(std::size(cases)));
    // Collects one line for each dropped default in column order, here C1 and C2. Their columns
    // stay in the table and lose just the default.
    QString report;
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].catalogText.toStdString());
        EXPECT_EQ(table->clsColumn(int32_t(i) + 1)->udtColumnProperties().strDefault,
                  cases[i].kept ? cases[i].catalogText : QString());
        if (!cases[i].kept)
            report += QStringLiteral(" - Default value '") + cases[i].catalogText
                      + QStringLiteral("' dropped for column: C") + QString::number(i + 1) + QStringLiteral(".  ")
                      + CColumn::DefaultCommentRefusal() + QStringLiteral("\r\n");
    }
    EXPECT_EQ(ShownMessages(),
              QStringList({QStringLiteral("CTable::ReverseEngineerTable().\r\nThe following error(s) were encountered "
                                          "while reverse engineering Defaults\r\n")
                           + report}));
}

// Without the blank and the hyphen, three of the names come to OrderDate. The first in catalog
// order keeps it and the next two get _1 and _2.
TEST_F(TableReverseEngineerTest, ColumnNamesAreCleanedAndMadeUnique)
{
    udtColumnProperties first = CatalogColumn(QStringLiteral("Row ID"), QStringLiteral("int"));
    first.blnIdentity = true;
    first.lngSeed = 1;
    first.lngIncrement = 1;
    udtColumnProperties second = CatalogColumn(QStringLiteral("Other"), QStringLiteral("bigint"));
    second.blnIdentity = true;
    second.lngSeed = 1;
    second.lngIncrement = 1;
    CTable* table = Reverse(QStringLiteral("Orders"),
                            {first, CatalogColumn(QStringLiteral("Order Date"), QStringLiteral("datetime")),
                             CatalogColumn(QStringLiteral("Order-Date"), QStringLiteral("datetime")),
                             CatalogColumn(QStringLiteral("OrderDate"), QStringLiteral("datetime")), second});
    // The catalog's own OrderDate comes after two names cleaned into it: it is numbered, not renamed.
    EXPECT_EQ(ColumnNames(table), QStringList({"RowID", "OrderDate", "OrderDate_1", "OrderDate_2", "Other"}));
    // CatalogColumn() made the record nullable, but an identity column cannot be, so the import
    // turns that off. SQL Server allows one identity column in a table: RowID comes first and
    // keeps the setting, and Other loses it.
    EXPECT_TRUE(table->clsColumn(1)->udtColumnProperties().blnIdentity);
    EXPECT_FALSE(table->clsColumn(1)->udtColumnProperties().blnNullable);
    EXPECT_FALSE(table->clsColumn(5)->udtColumnProperties().blnIdentity);
}

TEST_F(TableReverseEngineerTest, ColumnLimitAndMissingColumns)
{
    std::vector<udtColumnProperties> columns;
    // Ten columns over the limit. The unknown type at c3 puts a line in the report ahead of the
    // one about the limit, so their order is checked too.
    for (int i = 1; i <= 160; ++i)
        columns.push_back(CatalogColumn(QStringLiteral("c%1").arg(i), i == 3 ? QStringLiteral("sysname") : QStringLiteral("int")));
    bool ok = false;
    CTable* table = Reverse(QStringLiteral("Wide"), columns, &ok);
    // Reaching the limit is reported but is no failure: the first 150 columns are kept.
    EXPECT_TRUE(ok);
    EXPECT_EQ(table->lngColumnCount(), 150);
    EXPECT_EQ(table->strTableName(), QStringLiteral("Wide"));
    EXPECT_EQ(ShownMessages(),
              QStringList({QStringLiteral("CTable::ReverseEngineerTable().\r\nThe following error(s) were encountered "
                                          "while reverse engineering Wide\r\n - Datatype 'sysname' not found for column: "
                                          "c3.  Datatype added to Naming Convention.\r\n - A Table can contain a maximum of "
                                          "150 columns.\r\n")}));

    HeadlessUI().Clear();
    // ok is still true from the import above, so finding it false shows that this import set it.
    CTable* empty = Reverse(QStringLiteral("Empty"), {}, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(empty->lngColumnCount(), 0);
    EXPECT_EQ(empty->udtTableProperties().strRootName, QStringLiteral("NewTable"));   // the properties were not stored
    ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
    EXPECT_TRUE(HeadlessUI().messageBoxes[0].prompt.endsWith(QStringLiteral("Empty\r\n - No columns found.\r\n")));
}
