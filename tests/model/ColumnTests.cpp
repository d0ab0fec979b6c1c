// The column object: every write validated and repaired, and the size texts.

#include "TableTestFixture.h"

// The column here belongs to no table, so these are the values it carries before any write could
// repair them. The missing owner shows as table ID 0 and a null parent.
TEST_F(TableTest, NewColumnDefaults)
{
    CColumn column;
    const udtColumnProperties record = column.udtColumnProperties();
    EXPECT_EQ(record.strColumnName, QStringLiteral("NewColumn"));
    EXPECT_EQ(record.enuSize, NotApplicable);
    EXPECT_EQ(record.lngLength, QString());
    EXPECT_FALSE(record.blnNullable);
    EXPECT_FALSE(record.blnIdentity);
    EXPECT_EQ(record.lngSeed, 0);
    EXPECT_EQ(record.lngIncrement, 0);
    // The size text is empty because the size kind is NotApplicable; the stored length, precision
    // and scale play no part in it then.
    EXPECT_EQ(column.strLengthPrecision(), QString());
    EXPECT_EQ(column.lngTableID(), 0);
    EXPECT_EQ(column.dbsParent(), nullptr);
}

// Runs one write per case: build a fresh table, copy the record of column 1, let the case change
// the copy, store it, then check what the column holds. A refused value raises no error here; it
// shows up as a different value in the stored record.
TEST_F(TableTest, ColumnWritesAreRepaired)
{
    // Each case writes a changed copy of the record of the column "Order"
    // (Integer) of a table that also holds Customer (VarChar), customerid
    // (Integer), OrderDate (DateTime) and Code (Integer, key), and optionally
    // an identity column Ident.
    struct Case {
        const char* label;
        // Appends Ident as a sixth column before the write, so that the table already has its one
        // identity column.
        bool withIdentityColumn;
        // Receives a modifiable copy of the stored record, so fields the case does not touch keep
        // the values of the Integer column.
        std::function<void(udtColumnProperties&)> change;
        // Receives the record as read back from the column, not the one the case filled in.
        std::function<void(const udtColumnProperties&)> check;
    };
    // Bad names end in one of two ways. A name unusable or taken as typed falls back to the old
    // name: "customer" matches Customer and gives "Order". A name that first has to be cleaned is
    // numbered instead: "Order Date" becomes "OrderDate", which the fourth column holds, so it is
    // stored as "OrderDate_1". A valid name that is too long is cut, here from 140 characters to
    // 128.
    const Case cases[] = {
        {"name beginning with a digit", false, [](auto& r) { r.strColumnName = QStringLiteral("2ndColumn"); },
         [](const auto& r) { EXPECT_EQ(r.strColumnName, QStringLiteral("Order")); }},
        {"blank name", false, [](auto& r) { r.strColumnName = QStringLiteral("   "); },
         [](const auto& r) { EXPECT_EQ(r.strColumnName, QStringLiteral("Order")); }},
        {"name of nothing usable", false, [](auto& r) { r.strColumnName = QStringLiteral("!!!"); },
         [](const auto& r) { EXPECT_EQ(r.strColumnName, QStringLiteral("Order")); }},
        {"blank inside, name taken", false, [](auto& r) { r.strColumnName = QStringLiteral("Order Date"); },
         [](const auto& r) { EXPECT_EQ(r.strColumnName, QStringLiteral("OrderDate_1")); }},
        {"blank inside, name free", false, [](auto& r) { r.strColumnName = QStringLiteral("Ship Date"); },
         [](const auto& r) { EXPECT_EQ(r.strColumnName, QStringLiteral("ShipDate")); }},
        {"another column's name", false, [](auto& r) { r.strColumnName = QStringLiteral("customer"); },
         [](const auto& r) { EXPECT_EQ(r.strColumnName, QStringLiteral("Order")); }},
        {"letter case only", false, [](auto& r) { r.strColumnName = QStringLiteral("ORDER"); },
         [](const auto& r) { EXPECT_EQ(r.strColumnName, QStringLiteral("ORDER")); }},
        {"long valid name", false, [](auto& r) { r.strColumnName = QString(140, QLatin1Char('n')); },
         [](const auto& r) { EXPECT_EQ(r.strColumnName, QString(128, QLatin1Char('n'))); }},
        {"unknown data type", false,
         [](auto& r) {
             // The unknown type falls back to the stored Integer. The key flag set in the same
             // write is dropped as well, although an Integer column may join the key, as a later
             // case shows.
             r.strDataType = QStringLiteral("Blah");
             r.blnPrimaryKey = true;
         },
         [](const auto& r) {
             EXPECT_EQ(r.strDataType, QStringLiteral("Integer"));
             EXPECT_FALSE(r.blnPrimaryKey);
         }},
        {"data type spelled by the convention", false, [](auto& r) { r.strDataType = QStringLiteral("varchar"); },
         [](const auto& r) { EXPECT_EQ(r.strDataType, QStringLiteral("VarChar")); }},
        {"reserved item name is no data type", false, [](auto& r) { r.strDataType = QStringLiteral("Table"); },
         [](const auto& r) { EXPECT_EQ(r.strDataType, QStringLiteral("Integer")); }},
        {"precision below scale", false,
         [](auto& r) {
             // The scale wins: with precision 5 and scale 7 the precision is raised to 7, and the
             // scale is not lowered to 5.
             r.strDataType = QStringLiteral("Decimal");
             r.enuSize = UsePrecision;
             r.lngPrecision = 5;
             r.lngScale = 7;
         },
         [](const auto& r) {
             EXPECT_EQ(r.lngPrecision, 7);
             EXPECT_EQ(r.lngScale, 7);
         }},
        {"identity on VarChar", false,
         [](auto& r) {
             // VarChar cannot be an identity. The refusal also resets the seed from 5 and the
             // increment from 2 to 0, so no stray identity numbers stay in the record.
             r.strDataType = QStringLiteral("VarChar");
             r.blnIdentity = true;
             r.lngSeed = 5;
             r.lngIncrement = 2;
         },
         [](const auto& r) {
             EXPECT_FALSE(r.blnIdentity);
             EXPECT_EQ(r.lngSeed, 0);
             EXPECT_EQ(r.lngIncrement, 0);
         }},
        {"identity on Decimal with scale", false,
         [](auto& r) {
             // A Decimal is accepted as identity by its scale: 2 refuses the flag here, while the
             // next case leaves the scale alone and keeps it.
             r.strDataType = QStringLiteral("Decimal");
             r.lngPrecision = 10;
             r.lngScale = 2;
             r.blnIdentity = true;
         },
         [](const auto& r) { EXPECT_FALSE(r.blnIdentity); }},
        {"identity on Decimal without scale", false,
         [](auto& r) {
             r.strDataType = QStringLiteral("Decimal");
             r.lngPrecision = 10;
             r.blnIdentity = true;
             r.lngSeed = 1;
             r.lngIncrement = 1;
         },
         [](const auto& r) {
             EXPECT_TRUE(r.blnIdentity);
             EXPECT_EQ(r.lngIncrement, 1);
         }},
        {"identity on Integer", false,
         [](auto& r) {
             // Negative seed and increment are valid and stored unchanged. Identity wins over
             // nullable, so asking for both clears the nullable flag and keeps the identity.
             r.blnIdentity = true;
             r.lngSeed = -1000;
             r.lngIncrement = -1;
             r.blnNullable = true;
         },
         [](const auto& r) {
             EXPECT_TRUE(r.blnIdentity);
             EXPECT_EQ(r.lngSeed, -1000);
             EXPECT_EQ(r.lngIncrement, -1);
             EXPECT_FALSE(r.blnNullable);
         }},
        {"identity on the storage type Int", false,
         [](auto& r) {
             // The identity rule accepts Int just as it accepts Integer.
             r.strDataType = QStringLiteral("Int");
             r.blnIdentity = true;
         },
         [](const auto& r) { EXPECT_TRUE(r.blnIdentity); }},
        {"second identity column", true, [](auto& r) { r.blnIdentity = true; },
         [](const auto& r) { EXPECT_FALSE(r.blnIdentity); }},
        {"key column not nullable", false,
         [](auto& r) {
             // The key flag wins over nullable: both are requested, and the nullable flag is the
             // one cleared.
             r.blnPrimaryKey = true;
             r.blnNullable = true;
         },
         [](const auto& r) {
             EXPECT_TRUE(r.blnPrimaryKey);
             EXPECT_FALSE(r.blnNullable);
         }},
        {"Text not into the key", false,
         [](auto& r) {
             // Text is refused when the column tries to join the key. A column that is already in
             // the key is treated differently, see the rename test below.
             r.strDataType = QStringLiteral("Text");
             r.blnPrimaryKey = true;
         },
         [](const auto& r) { EXPECT_FALSE(r.blnPrimaryKey); }},
        {"Image not into the key", false,
         [](auto& r) {
             // Written in lower case on purpose: the refusal must not depend on how the caller
             // spells the type.
             r.strDataType = QStringLiteral("image");
             r.blnPrimaryKey = true;
         },
         [](const auto& r) { EXPECT_FALSE(r.blnPrimaryKey); }},
        {"computed with a size", false,
         [](auto& r) {
             // A computed column accepts neither a size, nullable, a default nor identity. In this
             // case and the three after it the expression is what gets dropped; the last case
             // shows that it survives on its own.
             r.strComputedValue = QStringLiteral("a + b");
             r.enuSize = UseLength;
             r.lngLength = QStringLiteral("5");
         },
         [](const auto& r) { EXPECT_EQ(r.strComputedValue, QString()); }},
        {"computed and nullable", false,
         [](auto& r) {
             r.strComputedValue = QStringLiteral("a + b");
             r.blnNullable = true;
         },
         [](const auto& r) { EXPECT_EQ(r.strComputedValue, QString()); }},
        {"computed with a default", false,
         [](auto& r) {
             r.strComputedValue = QStringLiteral("a + b");
             r.strDefault = QStringLiteral("0");
         },
         [](const auto& r) { EXPECT_EQ(r.strComputedValue, QString()); }},
        {"computed identity", false,
         [](auto& r) {
             r.strComputedValue = QStringLiteral("a + b");
             r.blnIdentity = true;
         },
         [](const auto& r) { EXPECT_EQ(r.strComputedValue, QString()); }},
        {"computed kept", false, [](auto& r) { r.strComputedValue = QStringLiteral("a + b"); },
         [](const auto& r) { EXPECT_EQ(r.strComputedValue, QStringLiteral("a + b")); }},
    };

    // Numbers the tables Orders1, Orders2 and so on, so that no two cases share a table name.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CTable* table = AddTable(QStringLiteral("Orders") + QString::number(++n));
        // Order has to be appended first, because the write below goes to position 1.
        ASSERT_TRUE(Append(table, Column(QStringLiteral("Order"), QStringLiteral("Integer"))));
        ASSERT_TRUE(Append(table, SizedColumn(QStringLiteral("Customer"), QStringLiteral("VarChar"), QStringLiteral("50"))));
        ASSERT_TRUE(Append(table, Column(QStringLiteral("customerid"), QStringLiteral("Integer"))));
        ASSERT_TRUE(Append(table, Column(QStringLiteral("OrderDate"), QStringLiteral("DateTime"))));
        ASSERT_TRUE(Append(table, Column(QStringLiteral("Code"), QStringLiteral("Integer"), true)));
        if (c.withIdentityColumn) {
            udtColumnProperties ident = Column(QStringLiteral("Ident"), QStringLiteral("Integer"));
            ident.blnIdentity = true;
            ident.lngSeed = 1;
            ident.lngIncrement = 1;
            ASSERT_TRUE(Append(table, ident));
            // Without a stored identity flag on Ident, the case would not be testing a second
            // identity column at all.
            ASSERT_TRUE(table->clsColumn(6)->udtColumnProperties().blnIdentity);
        }
        CColumn* column = table->clsColumn(1);
        udtColumnProperties record = column->udtColumnProperties();
        c.change(record);
        // Cleared after the setup so that the check at the end of the loop sees the flag set by
        // this write and not one left by the appends.
        table->setBlnDirty(false);
        // The setter takes the record by reference and writes the repaired values back into it, so
        // the caller's variable changes too.
        column->setUdtColumnProperties(record);
        EXPECT_EQ(record, column->udtColumnProperties());   // the caller's record holds what was stored
        c.check(column->udtColumnProperties());
        // The table is marked dirty even when the repair restored the old value, as with the blank
        // name that ends as "Order" again.
        EXPECT_TRUE(table->blnDirty());
    }
}

// Covers rules that depend on the column's own earlier state: its present name and its present
// place in the key.
TEST_F(TableTest, ColumnRenameToOwnNameInOtherCaseAndKeyColumnsKeepTheirFlag)
{
    CTable* table = AddTable(QStringLiteral("Customer"));
    ASSERT_TRUE(Append(table, Column(QStringLiteral("customerid"), QStringLiteral("Integer"), true)));
    udtColumnProperties record = table->clsColumn(1)->udtColumnProperties();
    record.strColumnName = QStringLiteral("CustomerID");
    // The duplicate check leaves out the column being written; otherwise "CustomerID" would clash
    // with its own "customerid" and be refused.
    table->clsColumn(1)->setUdtColumnProperties(record);
    EXPECT_EQ(table->clsColumn(1)->strColumnName(), QStringLiteral("CustomerID"));

    // A name that only cleans into the column's own name still counts as taken.
    ASSERT_TRUE(Append(table, Column(QStringLiteral("OrderDate"), QStringLiteral("DateTime"))));
    record = table->clsColumn(2)->udtColumnProperties();
    record.strColumnName = QStringLiteral("Order Date");
    table->clsColumn(2)->setUdtColumnProperties(record);
    EXPECT_EQ(table->clsColumn(2)->strColumnName(), QStringLiteral("OrderDate_1"));

    // A column already in the key keeps the flag whatever its type says now.
    record = table->clsColumn(1)->udtColumnProperties();
    record.strDataType = QStringLiteral("Text");
    table->clsColumn(1)->setUdtColumnProperties(record);
    EXPECT_TRUE(table->clsColumn(1)->blnPrimaryKey());
}

// An appended column has no earlier type to fall back to, unlike the unknown type written to an
// existing column, which returns to Integer. The type ends up empty, and the requested key flag
// goes with it.
TEST_F(TableTest, NewColumnWithUnknownTypeGetsAnEmptyType)
{
    CTable* table = AddTable(QStringLiteral("Customer"));
    ASSERT_TRUE(Append(table, Column(QStringLiteral("Thing"), QStringLiteral("NoSuchType"), true)));
    EXPECT_EQ(table->clsColumn(1)->strDataType(), QString());
    EXPECT_FALSE(table->clsColumn(1)->blnPrimaryKey());
}

// Compares the two size texts of one column: the bare size, and the column name with its size
// hint. They differ for Float, where precision 53 and scale 4 give "(53)" but "Col(53,4)".
TEST_F(TableTest, SizeTexts)
{
    struct Case {
        int32_t size;
        QString dataType;
        QString length;
        int32_t precision;
        int32_t scale;
        QString lengthPrecision;
        QString hint;
    };
    const Case cases[] = {
        {UseLength, "VarChar", "50", 0, 0, "(50)", "Col(50)"},
        {UseLength, "VarChar", "MAX", 0, 0, "(MAX)", "Col(MAX)"},
        {UsePrecision, "Decimal", "", 18, 2, "(18,2)", "Col(18,2)"},
        {UsePrecision, "Float", "", 53, 4, "(53)", "Col(53,4)"},
        {UsePrecision, "float", "", 24, 0, "(24)", "Col(24,0)"},
        {NotApplicable, "Integer", "50", 9, 9, "", "Col"},
    };
    // One column is rewritten by all cases, which is why every expected hint begins with "Col".
    CTable* table = AddTable(QStringLiteral("Sizes"));
    ASSERT_TRUE(Append(table, Column(QStringLiteral("Col"), QStringLiteral("Integer"))));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lengthPrecision.toStdString());
        udtColumnProperties record = table->clsColumn(1)->udtColumnProperties();
        record.enuSize = c.size;
        record.strDataType = c.dataType;
        // The last case fills length, precision and scale while the size kind is NotApplicable, to
        // show that the kind alone decides whether they appear.
        record.lngLength = c.length;
        record.lngPrecision = c.precision;
        record.lngScale = c.scale;
        table->clsColumn(1)->setUdtColumnProperties(record);
        EXPECT_EQ(table->clsColumn(1)->strLengthPrecision(), c.lengthPrecision);
        EXPECT_EQ(CTable::BuildColumnNameWithDatatypeHint(table->clsColumn(1)->udtColumnProperties()), c.hint);
    }

    // This record never enters a table. The hint builder is static and works on the record as
    // given, without the repairs of a column write.
    udtColumnProperties identity = Column(QStringLiteral("name"), QStringLiteral("Integer"));
    identity.blnIdentity = true;
    identity.lngSeed = 1;
    identity.lngIncrement = 1;
    identity.enuSize = UseLength;
    identity.lngLength = QStringLiteral("10");
    // The identity part follows a length directly, but is set off by a blank after a precision, as
    // the next hint shows. The scale was never set there and prints as 0.
    EXPECT_EQ(CTable::BuildColumnNameWithDatatypeHint(identity), QStringLiteral("name(10)[1,1]"));
    identity.enuSize = UsePrecision;
    identity.lngPrecision = 10;
    EXPECT_EQ(CTable::BuildColumnNameWithDatatypeHint(identity), QStringLiteral("name(10,0) [1,1]"));
    EXPECT_EQ(CTable::CreateIdentityString(1, 1), QStringLiteral("ID[1,1]"));
    EXPECT_EQ(CTable::CreateIdentityString(-5, 10), QStringLiteral("ID[-5,10]"));
}

// Positions count from 1. In the helpers that take a position to leave out, 0 leaves out nothing.
TEST_F(TableTest, ColumnLimitsAndHelpers)
{
    CTable* table = AddTable(QStringLiteral("Wide"));
    // Makes 149 columns, one below the limit, with c1 to c16 filling the primary key.
    for (int i = 1; i <= 149; ++i)
        ASSERT_TRUE(Append(table, Column(QStringLiteral("c%1").arg(i), QStringLiteral("Integer"), i <= 16)));
    QString message = QStringLiteral("untouched");
    EXPECT_TRUE(table->CanIAddAnotherColumn(message));
    // A successful check leaves the message as it was. The key check further down behaves
    // differently and empties it on success.
    EXPECT_EQ(message, QStringLiteral("untouched"));
    ASSERT_TRUE(Append(table, Column(QStringLiteral("c150"), QStringLiteral("Integer"))));
    EXPECT_FALSE(table->CanIAddAnotherColumn(message));
    EXPECT_EQ(message, QStringLiteral(" - A Table can contain a maximum of 150 columns."));

    EXPECT_EQ(table->GetPrimaryKeyColumnCount(0), 16);
    // Column 3 is a key column, so leaving it out takes the count from 16 to 15.
    EXPECT_EQ(table->GetPrimaryKeyColumnCount(3), 15);
    EXPECT_FALSE(table->CanIAddAnotherPrimaryKeyColumn(0, message));
    EXPECT_EQ(message, QStringLiteral("A Table's Primary Key can contain a maximum of 16 columns."));
    // Leaving out key column 16 brings the count to 15, one below the limit, so a column already
    // in the key is not refused because of itself.
    EXPECT_TRUE(table->CanIAddAnotherPrimaryKeyColumn(16, message));
    EXPECT_EQ(message, QString());

    // "C1" matches "c1" without regard to letter case. With position 1 left out, the sole match is
    // gone.
    EXPECT_TRUE(table->IsDuplicateColumnName(QStringLiteral("C1"), 0));
    EXPECT_FALSE(table->IsDuplicateColumnName(QStringLiteral("C1"), 1));
    for (const int32_t position : {0, -1, 151})
        EXPECT_FALSE(table->IsValidColumnIndex(position));
    EXPECT_TRUE(table->IsValidColumnIndex(150));
    CTable empty;
    EXPECT_FALSE(empty.IsValidColumnIndex(1));
}

// A free name comes back unchanged; a taken one gets the first number not in use.
TEST_F(TableTest, DuplicateColumnNamesGetTheLowestFreeNumber)
{
    CTable* table = AddTable(QStringLiteral("Names"));
    ASSERT_TRUE(Append(table, Column(QStringLiteral("Name"), QStringLiteral("Integer"))));
    ASSERT_TRUE(Append(table, Column(QStringLiteral("Name_1"), QStringLiteral("Integer"))));
    // "Name" and "Name_1" are both taken, so the count moves on to 2.
    EXPECT_EQ(table->RepairDuplicateColumnName(QStringLiteral("Name"), 0), QStringLiteral("Name_2"));
    // Position 1 is the column called "Name", and leaving it out makes the name free.
    EXPECT_EQ(table->RepairDuplicateColumnName(QStringLiteral("Name"), 1), QStringLiteral("Name"));
    // With 127 characters, adding "_1" would give 129, above the 128 that a column name may have.
    // The base is cut to 125, so the result has 127 characters again.
    const QString longName(127, QLatin1Char('n'));
    ASSERT_TRUE(Append(table, Column(longName, QStringLiteral("Integer"))));
    const QString repaired = table->RepairDuplicateColumnName(longName, 0);
    EXPECT_EQ(repaired, longName.left(125) + QStringLiteral("_1"));
}
