// Column use: the counts and every reference test over one small document
// (a key each way between two tables, a key from a table to itself, a unique
// constraint, a two-column index, a view holding one table under two
// aliases and a view without columns), the stored counts, the renumbering of
// the keys between two tables and the primary-key test of a key.

#include "CViewColumn.h"
#include "CDatabaseSchemaReferenceCountsInternal.h"
#include "TestSupport.h"
#include "model/ViewTestFixture.h"

#include <QTemporaryDir>

class ReferenceCountTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        Append(customers, Column(QStringLiteral("LastOrderID"), QStringLiteral("Integer")));
        Append(orders, Column(QStringLiteral("ParentOrderID"), QStringLiteral("Integer")));
        toCustomers = SilentKey(orders, customers);   // CustomerID > CustomerID
        toOrders = ReadKey(customers, orders, {{QStringLiteral("LastOrderID"), QStringLiteral("OrderID")}});
        toItself = ReadKey(orders, orders, {{QStringLiteral("ParentOrderID"), QStringLiteral("OrderID")}});
        ASSERT_TRUE(toCustomers && toOrders && toItself);
        Constraint(customers, {QStringLiteral("Code")});
        auto index = std::make_unique<CIndex>();
        CIndex* added = index.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), false);
        dbs->Append(std::move(index));
        added->SetParentTable(orders->lngTableID());
        added->AddColumn(orders->lngTableID(), QStringLiteral("CustomerID"), 0);
        added->AddColumn(orders->lngTableID(), QStringLiteral("Code"), 0);
        // Customers as A and as B: two columns reach A.Code, one B.Code.
        CView* pair = AddView(QStringLiteral("Pair"));
        ASSERT_TRUE(AddSource(pair, customers, QStringLiteral("A")));
        ASSERT_TRUE(AddSource(pair, customers, QStringLiteral("B")));
        ASSERT_TRUE(Pick(pair, QStringLiteral("A"), QStringLiteral("Code")));
        ASSERT_TRUE(Compute(pair, QStringLiteral("A.Code + B.Code"), QStringLiteral("Both")));
        ASSERT_EQ(References(pair->clsColumn(2)), QStringLiteral("A.Code,B.Code"));
        // A view that refers to no column at all.
        CView* empty = AddView(QStringLiteral("Empty"));
        ASSERT_TRUE(AddSource(empty, customers, QStringLiteral("C")));
        ui().messageBoxes.clear();
    }

    int32_t TableIndex(const CTable* table) const { return dbs->GetTableIndexFromID(table->lngTableID()); }

    // Recounts the table alone and expects every column's stored count to be
    // the count walked over the collections.
    void ExpectStoredCounts(CTable* table)
    {
        table->ResetColumnReferenceCounts();
        for (int32_t i = 1; i <= table->lngColumnCount(); ++i) {
            const CColumn* column = table->clsColumn(i);
            EXPECT_EQ(column->udtColumnProperties().lngColumnReferenceCount,
                      dbs->GetColumnReferenceCount(table->lngTableID(), column->strColumnName()))
                << table->strTableName().toStdString() << "." << column->strColumnName().toStdString();
        }
    }

    CForeignKey* toCustomers = nullptr;
    CForeignKey* toOrders = nullptr;
    CForeignKey* toItself = nullptr;
};

// A file load stores every column's count, counted once every object is
// read: the keys, the constraint, the index and the views read after the
// tables all count.
TEST_F(ReferenceCountTest, AFileLoadStoresEveryColumnsCount)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Counts.xtwr"));
    dbs->setStrPathAndFileName(path);
    ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile(true));
    CDatabaseSchema loaded;
    ASSERT_TRUE(loaded.LoadDatabaseSchemaFromFile(path));
    ASSERT_EQ(loaded.lngTableCount(), dbs->lngTableCount());
    for (CTable* table : loaded.Tables()) {
        const CTable* source = dbs->GetTableFromName(table->strTableName(), false, 0);
        ASSERT_TRUE(source) << table->strTableName().toStdString();
        for (int32_t i = 1; i <= table->lngColumnCount(); ++i) {
            const CColumn* column = table->clsColumn(i);
            EXPECT_EQ(column->udtColumnProperties().lngColumnReferenceCount,
                      dbs->GetColumnReferenceCount(source->lngTableID(), column->strColumnName()))
                << table->strTableName().toStdString() << "." << column->strColumnName().toStdString();
        }
    }
    const CTable* readCustomers = loaded.GetTableFromName(customers->strTableName(), false, 0);
    ASSERT_TRUE(readCustomers);
    const int32_t code = readCustomers->IsColumnInTable(QStringLiteral("Code"));
    ASSERT_GT(code, 0);
    EXPECT_EQ(readCustomers->clsColumn(code)->udtColumnProperties().lngColumnReferenceCount, 4);
}

TEST_F(ReferenceCountTest, EveryCountAndEveryTestOfEveryColumn)
{
    struct Case {
        const char* table;
        const char* column;
        int32_t keys, constraints, indexes, views;
        // Used by: a key, a key as its parent, a key as its child, a unique
        // constraint, an index, a view; the only column of: a key, a unique
        // constraint, an index, a view; and the two composite answers.
        const char* used;
        const char* only;
        bool referenced, onlyReferenced;
    };
    const std::vector<Case> cases = {
        {"Customers", "CustomerID", 1, 0, 0, 0, "KP----", "K---", true, true},
        {"Customers", "Code", 0, 1, 0, 3, "---U-V", "-U-V", true, true},
        {"Customers", "Notes", 0, 0, 0, 0, "------", "----", false, false},
        {"Customers", "LastOrderID", 1, 0, 0, 0, "K-C---", "K---", true, true},
        {"Orders", "OrderID", 2, 0, 0, 0, "KP----", "K---", true, true},
        {"Orders", "CustomerID", 1, 0, 1, 0, "K-C-I-", "K---", true, true},
        {"Orders", "Code", 0, 0, 1, 0, "----I-", "----", true, false},
        // The child column of the key to its own table counts.
        {"Orders", "ParentOrderID", 1, 0, 0, 0, "K-C---", "K---", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        CTable* table = QLatin1String(c.table) == QLatin1String("Orders") ? orders : customers;
        const int32_t id = table->lngTableID();
        const QString name = QString::fromLatin1(c.column);
        const int32_t t = TableIndex(table);
        const int32_t position = table->IsColumnInTable(name);
        ASSERT_GT(position, 0);

        EXPECT_EQ(DocumentReferenceCounts::GetColumnForeignKeyReferenceCount(*dbs, id, name), c.keys);
        EXPECT_EQ(DocumentReferenceCounts::GetColumnUniqueConstraintReferenceCount(*dbs, id, name), c.constraints);
        EXPECT_EQ(DocumentReferenceCounts::GetColumnIndexReferenceCount(*dbs, id, name), c.indexes);
        EXPECT_EQ(DocumentReferenceCounts::GetColumnViewReferenceCount(*dbs, id, name), c.views);
        EXPECT_EQ(dbs->GetColumnReferenceCount(id, name), c.keys + c.constraints + c.indexes + c.views);

        QString used;
        used += DocumentReferenceCounts::IsTableColumnReferencedByForeignKey(*dbs, t, position) ? QLatin1Char('K')
                                                                                                : QLatin1Char('-');
        used += DocumentReferenceCounts::IsTableColumnReferencedByParentTableInForeignKey(*dbs, t, position)
                    ? QLatin1Char('P')
                    : QLatin1Char('-');
        used += DocumentReferenceCounts::IsTableColumnReferencedByChildTableInForeignKey(*dbs, t, position)
                    ? QLatin1Char('C')
                    : QLatin1Char('-');
        used += dbs->IsColumnReferencedByUniqueConstraint(id, name) ? QLatin1Char('U') : QLatin1Char('-');
        used +=
            DocumentReferenceCounts::IsColumnReferencedByIndex(*dbs, id, name) ? QLatin1Char('I') : QLatin1Char('-');
        used += DocumentReferenceCounts::IsColumnReferencedByView(*dbs, id, name) ? QLatin1Char('V') : QLatin1Char('-');
        EXPECT_EQ(used, QString::fromLatin1(c.used));
        QString only;
        only += DocumentReferenceCounts::IsTableColumnOnlyColumnInForeignKey(*dbs, id, name) ? QLatin1Char('K')
                                                                                             : QLatin1Char('-');
        only += DocumentReferenceCounts::IsColumnOnlyColumnInUniqueConstraint(*dbs, id, name) ? QLatin1Char('U')
                                                                                              : QLatin1Char('-');
        only += DocumentReferenceCounts::IsColumnOnlyColumnInReference(*dbs, id, name) ? QLatin1Char('I')
                                                                                       : QLatin1Char('-');
        only += DocumentReferenceCounts::IsColumnOnlyColumnReferncedInView(*dbs, id, name) ? QLatin1Char('V')
                                                                                           : QLatin1Char('-');
        EXPECT_EQ(only, QString::fromLatin1(c.only));
        EXPECT_EQ(dbs->IsTableColumnReferenced(t, position), c.referenced);
        EXPECT_EQ(DocumentReferenceCounts::IsTableColumnOnlyColumnReferenced(*dbs, t, position), c.onlyReferenced);
    }
    EXPECT_TRUE(ShownMessages().isEmpty());
}

TEST_F(ReferenceCountTest, StoredCountsAgreeWithTheCountsAndFollowChanges)
{
    // The table's one-pass recount gives what the single count gives.
    const auto expectStoredCounts = [this] {
        dbs->ResetAllTableColumnReferenceCounts();
        for (CTable* table : dbs->Tables()) {
            for (int32_t i = 1; i <= table->lngColumnCount(); ++i) {
                const CColumn* column = table->clsColumn(i);
                EXPECT_EQ(column->udtColumnProperties().lngColumnReferenceCount,
                          dbs->GetColumnReferenceCount(table->lngTableID(), column->strColumnName()))
                    << table->strTableName().toStdString() << "." << column->strColumnName().toStdString();
            }
        }
    };
    expectStoredCounts();
    const int32_t code = customers->IsColumnInTable(QStringLiteral("Code"));
    EXPECT_EQ(customers->clsColumn(code)->udtColumnProperties().lngColumnReferenceCount, 4);

    // Names differ in letter case only: the same column.
    EXPECT_EQ(dbs->GetColumnReferenceCount(customers->lngTableID(), QStringLiteral("CODE")), 4);

    // Without the keys the key counts go; the rest stays.
    bool confirm = false;
    ASSERT_TRUE(dbs->DeleteForeignKey(toItself->lngForeignKeyID(), confirm, false, false));
    confirm = false;
    ASSERT_TRUE(dbs->DeleteForeignKey(toOrders->lngForeignKeyID(), confirm, false, false));
    expectStoredCounts();
    const int32_t orderID = orders->IsColumnInTable(QStringLiteral("OrderID"));
    EXPECT_EQ(orders->clsColumn(orderID)->udtColumnProperties().lngColumnReferenceCount, 0);
}

TEST_F(ReferenceCountTest, KeysBetweenTwoTablesAreNumberedInCollectionOrderKeepingTheirFlags)
{
    CForeignKey* second = SilentKey(orders, customers);
    // After a move the ordinals stand 2, 1.
    toCustomers->setLngReferenceCount(2);
    second->setLngReferenceCount(1);
    toCustomers->setBlnDirty(false);
    second->setBlnDirty(true);
    const int32_t otherOrdinal = toOrders->lngReferenceCount();

    DocumentReferenceCounts::ResetForeignKeyReferenceCounts(*dbs, orders->lngTableID(), customers->lngTableID());
    EXPECT_EQ(toCustomers->lngReferenceCount(), 1);
    EXPECT_EQ(second->lngReferenceCount(), 2);
    EXPECT_FALSE(toCustomers->blnDirty());
    EXPECT_TRUE(second->blnDirty());
    EXPECT_EQ(toOrders->lngReferenceCount(), otherOrdinal);
    EXPECT_TRUE(toCustomers->strForeignKeyName().endsWith(QLatin1Char('1')));

    // One key left between the tables keeps whatever it holds.
    bool confirm = false;
    ASSERT_TRUE(dbs->DeleteForeignKey(second->lngForeignKeyID(), confirm, false, false));
    toCustomers->setLngReferenceCount(2);
    DocumentReferenceCounts::ResetForeignKeyReferenceCounts(*dbs, orders->lngTableID(), customers->lngTableID());
    EXPECT_EQ(toCustomers->lngReferenceCount(), 2);
}

TEST_F(ReferenceCountTest, AKeyIsPartOfAPrimaryKeyWhenAnyChildColumnIsAKeyColumn)
{
    CTable* pairs = AddTable(QStringLiteral("Pairs"));
    Append(pairs, Column(QStringLiteral("First"), QStringLiteral("Integer"), true));
    Append(pairs, Column(QStringLiteral("Second"), QStringLiteral("Integer"), true));
    CTable* lines = AddTable(QStringLiteral("Lines"));
    Append(lines, Column(QStringLiteral("LineNo"), QStringLiteral("Integer"), true));
    Append(lines, Column(QStringLiteral("Reference"), QStringLiteral("Integer")));
    CForeignKey* key = ReadKey(lines, pairs, {{QStringLiteral("Reference"), QStringLiteral("First")},
                                              {QStringLiteral("LineNo"), QStringLiteral("Second")}});
    ASSERT_TRUE(key);
    const int32_t k = dbs->GetForeignKeyIndexFromID(key->lngForeignKeyID());
    EXPECT_TRUE(DocumentReferenceCounts::IsForeignKeyPartOfPrimaryKey(*dbs, k, TableIndex(lines)));
    // Asked with a table that has none of its child columns.
    EXPECT_FALSE(DocumentReferenceCounts::IsForeignKeyPartOfPrimaryKey(*dbs, k, TableIndex(customers)));
    EXPECT_FALSE(DocumentReferenceCounts::IsForeignKeyPartOfPrimaryKey(*dbs,
                                                                       dbs->GetForeignKeyIndexFromID(
                                                                           toCustomers->lngForeignKeyID()),
                                                                       TableIndex(orders)));

    const int32_t id = lines->lngTableID();
    EXPECT_TRUE(DocumentReferenceCounts::IsTableReferencedByForeignKey(*dbs, id, false, true));
    EXPECT_FALSE(DocumentReferenceCounts::IsTableReferencedByForeignKey(*dbs, id, true, false));
    EXPECT_TRUE(DocumentReferenceCounts::IsTableReferencedByForeignKey(*dbs, pairs->lngTableID(), true, false));
    EXPECT_FALSE(DocumentReferenceCounts::IsTableReferencedByForeignKey(*dbs, orders->lngTableID(), false, false));
}

// A table counts the uses of all its columns in one pass, matching names as
// its own look-up does (any letter case); the counts stay right for the
// columns as they stand after columns move or go.
TEST_F(ReferenceCountTest, OneTableRecountAgreesWithTheSingleCountsAfterColumnsMoveOrGo)
{
    // A unique constraint naming a column in another letter case, and a
    // view column of a source whose alias differs in letter case.
    Constraint(orders, {QStringLiteral("code")});
    CView* upper = AddView(QStringLiteral("Upper"));
    ASSERT_TRUE(AddSource(upper, orders, QStringLiteral("o")));
    ASSERT_TRUE(Compute(upper, QStringLiteral("O.CustomerID + o.code"), QStringLiteral("Sum")));
    ui().messageBoxes.clear();
    const auto expectStoredCounts = [this](CTable* table) { ExpectStoredCounts(table); };
    expectStoredCounts(orders);
    expectStoredCounts(customers);
    const int32_t code = orders->IsColumnInTable(QStringLiteral("Code"));
    ASSERT_GT(code, 0);
    EXPECT_GE(orders->clsColumn(code)->udtColumnProperties().lngColumnReferenceCount, 2);

    ASSERT_TRUE(orders->MoveColumn(orders->lngColumnCount(), 1));
    expectStoredCounts(orders);
    udtColumnProperties extra = Column(QStringLiteral("Spare"), QStringLiteral("Integer"));
    ASSERT_TRUE(orders->AddColumnSilently(extra, orders->clsColumn(1)->strColumnName(), false, false));
    expectStoredCounts(orders);
    ASSERT_TRUE(orders->DeleteColumn(orders->IsColumnInTable(QStringLiteral("Spare"))));
    expectStoredCounts(orders);
    dbs->ResetAllTableColumnReferenceCounts();
    for (CTable* table : dbs->Tables()) {
        for (int32_t i = 1; i <= table->lngColumnCount(); ++i) {
            const CColumn* column = table->clsColumn(i);
            EXPECT_EQ(column->udtColumnProperties().lngColumnReferenceCount,
                      dbs->GetColumnReferenceCount(table->lngTableID(), column->strColumnName()));
        }
    }
}

// A table's own recount reads the document's filing of the constraints by
// table: it follows constraints that are added, moved to another table,
// deleted and put back by a restore.
TEST_F(ReferenceCountTest, OneTableRecountFollowsTheConstraintsOfTheTable)
{
    const auto expectStoredCounts = [this](const char* step) {
        SCOPED_TRACE(step);
        for (CTable* table : {customers, orders})
            ExpectStoredCounts(table);
    };
    const auto count = [](const CTable* table, const char* name) {
        return table->clsColumn(table->IsColumnInTable(QString::fromLatin1(name)))
            ->udtColumnProperties()
            .lngColumnReferenceCount;
    };
    expectStoredCounts("as built");
    CUniqueConstraint* added = Constraint(orders, {QStringLiteral("ParentOrderID"), QStringLiteral("code")});
    expectStoredCounts("added");
    EXPECT_EQ(count(orders, "ParentOrderID"), 2);
    ASSERT_TRUE(added->SetParentTable(customers->lngTableID()));
    ASSERT_TRUE(added->AddColumn(customers->lngTableID(), QStringLiteral("LastOrderID")));
    expectStoredCounts("moved to the other table");
    EXPECT_EQ(count(orders, "ParentOrderID"), 1);
    EXPECT_EQ(count(customers, "LastOrderID"), 2);
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    ASSERT_NE(snapshot, nullptr);
    bool confirm = false;
    ASSERT_TRUE(dbs->DeleteUniqueConstraint(added->lngUniqueConstraintID(), confirm, false));
    expectStoredCounts("deleted");
    EXPECT_EQ(count(customers, "LastOrderID"), 1);
    Constraint(orders, {QStringLiteral("OrderID")});
    expectStoredCounts("another added");
    dbs->RestoreDatabaseSchema(snapshot.get(), true, true, false, false);
    orders = dbs->clsTable(dbs->GetTableIndexFromID(orders->lngTableID()));
    customers = dbs->clsTable(dbs->GetTableIndexFromID(customers->lngTableID()));
    expectStoredCounts("restored");
    EXPECT_EQ(count(customers, "LastOrderID"), 2);
    EXPECT_EQ(count(orders, "OrderID"), 2);
}

// The recount reads an index column's kept table position only as a first
// guess: a position that is stale, out of range or names another column, and
// a name in another letter case, count at the column the name matches.
TEST_F(ReferenceCountTest, IndexColumnsCountAtTheColumnTheirNameMatchesWhateverPositionTheyKeep)
{
    CIndex* index = dbs->clsIndex(1);
    ASSERT_NE(index, nullptr);
    ASSERT_EQ(index->lngColumnCount(), 2);
    const int32_t customerID = orders->IsColumnInTable(QStringLiteral("CustomerID"));
    const int32_t code = orders->IsColumnInTable(QStringLiteral("Code"));
    ASSERT_GT(customerID, 0);
    ASSERT_GT(code, 0);
    const QString codeName = index->udtIndexColumn(2).strColumnName;
    const struct {
        const char* what;
        int32_t first;
        int32_t second;
        QString secondName;
    } cases[] = {
        {"kept positions", customerID, code, codeName},
        {"each the other's", code, customerID, codeName},
        {"none kept", 0, 0, codeName},
        {"past the end", orders->lngColumnCount() + 3, -2, codeName},
        {"other letter case", customerID, code, QStringLiteral("cODE")},
        {"other letter case, stale", code, 1, QStringLiteral("CODE")},
    };
    for (const auto& c : cases) {
        udtIndexColumn first = index->udtIndexColumn(1);
        udtIndexColumn second = index->udtIndexColumn(2);
        first.lngColumnIndex = c.first;
        second.lngColumnIndex = c.second;
        second.strColumnName = c.secondName;
        ASSERT_TRUE(index->SetColumnProperties(1, first));
        ASSERT_TRUE(index->SetColumnProperties(2, second));
        orders->ResetColumnReferenceCounts();
        for (int32_t i = 1; i <= orders->lngColumnCount(); ++i) {
            const CColumn* column = orders->clsColumn(i);
            EXPECT_EQ(column->udtColumnProperties().lngColumnReferenceCount,
                      dbs->GetColumnReferenceCount(orders->lngTableID(), column->strColumnName()))
                << c.what << ": " << column->strColumnName().toStdString();
        }
        // Both index columns count: the key and the index use CustomerID,
        // the index alone uses Code.
        EXPECT_EQ(orders->clsColumn(code)->udtColumnProperties().lngColumnReferenceCount,
                  dbs->GetColumnReferenceCount(orders->lngTableID(), QStringLiteral("Code")))
            << c.what;
        EXPECT_GE(orders->clsColumn(code)->udtColumnProperties().lngColumnReferenceCount, 1) << c.what;
    }
}

// A recount writes only the counts that moved since the table's last one
// while the columns hold what it left; a count written since, a table copied
// back from an older copy, and a key flag changed after a recount are all
// seen.
TEST_F(ReferenceCountTest, ARecountRightsCountsWrittenOrCopiedSinceTheLastOne)
{
    const auto countOf = [](const CTable* table, const char* name) {
        return table->clsColumn(table->IsColumnInTable(QString::fromLatin1(name)))
            ->udtColumnProperties()
            .lngColumnReferenceCount;
    };
    const auto keyColumns = [](const CTable* table) {
        int32_t count = 0;
        for (int32_t i = 1; i <= table->lngColumnCount(); ++i)
            count += table->clsColumn(i)->blnPrimaryKey() ? 1 : 0;
        return count;
    };
    const auto expectAll = [&](const char* step) {
        SCOPED_TRACE(step);
        for (CTable* table : {customers, orders}) {
            ExpectStoredCounts(table);
            int32_t remembered = -1;
            table->HasPrimaryKeyColumns(remembered);
            EXPECT_EQ(remembered, keyColumns(table)) << table->strTableName().toStdString();
        }
    };
    expectAll("as built");
    expectAll("again, nothing changed");
    ASSERT_EQ(countOf(customers, "Code"), 4);

    // A count written through the record, then a recount that moves no use.
    CColumn* code = customers->clsColumn(customers->IsColumnInTable(QStringLiteral("Code")));
    udtColumnProperties record = code->udtColumnProperties();
    record.lngColumnReferenceCount = 99;
    code->setUdtColumnProperties(record);
    ASSERT_EQ(countOf(customers, "Code"), 99);
    expectAll("a count written by hand");
    EXPECT_EQ(countOf(customers, "Code"), 4);

    // A copy of the table as it stands, then a new use that the live table
    // counts, then the copy taken back: its columns hold the older counts.
    CTable copy;
    copy.CopyTable(*customers, dbs.get());
    ASSERT_EQ(copy.lngColumnCount(), customers->lngColumnCount());
    CUniqueConstraint* added = Constraint(customers, {QStringLiteral("Code"), QStringLiteral("LastOrderID")});
    ASSERT_NE(added, nullptr);
    expectAll("a constraint added");
    EXPECT_EQ(countOf(customers, "Code"), 5);
    customers->CopyTable(copy, dbs.get());
    ASSERT_EQ(countOf(customers, "Code"), 4);
    expectAll("the older copy taken back");
    EXPECT_EQ(countOf(customers, "Code"), 5);

    // A key flag changed after the recount that wrote counts; the key count
    // follows, and so does the next recount.
    const int32_t spare = customers->IsColumnInTable(QStringLiteral("LastOrderID"));
    ASSERT_GT(spare, 0);
    record = customers->clsColumn(spare)->udtColumnProperties();
    const bool wasKey = record.blnPrimaryKey;
    record.blnPrimaryKey = !wasKey;
    record.blnNullable = false;
    customers->clsColumn(spare)->setUdtColumnProperties(record);
    ASSERT_NE(customers->clsColumn(spare)->blnPrimaryKey(), wasKey);
    expectAll("a key flag changed");
    bool confirm = false;
    ASSERT_TRUE(dbs->DeleteUniqueConstraint(added->lngUniqueConstraintID(), confirm, false));
    expectAll("the constraint deleted");
    EXPECT_EQ(countOf(customers, "Code"), 4);
}

// A column added to a table takes its own count and key flag into what the
// table remembers of its columns: the stored counts and the key count stay
// those a walk over the collections and the columns gives after columns are
// appended, put in front or after a neighbour, arrive with a stale count or
// as key columns, and then get used, renamed or deleted; a table built
// column by column from nothing and then given keys counts right too.
TEST_F(ReferenceCountTest, CountsAndKeyCountFollowColumnsAddedOneByOne)
{
    const auto keyColumns = [](const CTable* table) {
        int32_t count = 0;
        for (int32_t i = 1; i <= table->lngColumnCount(); ++i)
            count += table->clsColumn(i)->blnPrimaryKey() ? 1 : 0;
        return count;
    };
    // The counts as the table stores them, before any recount of the test's own.
    const auto expectStored = [&](CTable* table, const std::string& step) {
        SCOPED_TRACE(step);
        for (int32_t i = 1; i <= table->lngColumnCount(); ++i) {
            const CColumn* column = table->clsColumn(i);
            EXPECT_EQ(column->udtColumnProperties().lngColumnReferenceCount,
                      dbs->GetColumnReferenceCount(table->lngTableID(), column->strColumnName()))
                << column->strColumnName().toStdString();
        }
        int32_t remembered = -1;
        table->HasPrimaryKeyColumns(remembered);
        EXPECT_EQ(remembered, keyColumns(table));
    };
    const auto countOf = [](const CTable* table, const QString& name) {
        return table->clsColumn(table->IsColumnInTable(name))->udtColumnProperties().lngColumnReferenceCount;
    };

    ExpectStoredCounts(orders);
    const struct {
        const char* what;
        const char* name;
        const char* neighbour;   // empty: at the end
        bool after;
        bool key;
        int32_t carriedCount;
    } cases[] = {
        {"appended", "Spare1", "", false, false, 0},
        {"in front", "Spare2", "OrderID", false, false, 0},
        {"after a neighbour", "Spare3", "CustomerID", true, false, 0},
        {"with a stale count", "Spare4", "Code", false, false, 7},
        {"a key column", "Spare5", "", false, true, 0},
        {"a key column in front, with a stale count", "Spare6", "OrderID", false, true, 3},
    };
    for (const auto& c : cases) {
        udtColumnProperties record = Column(QString::fromLatin1(c.name), QStringLiteral("Integer"), c.key);
        record.lngColumnReferenceCount = c.carriedCount;
        ASSERT_TRUE(orders->AddColumnSilently(record, QString::fromLatin1(c.neighbour), c.after, false)) << c.what;
        ASSERT_EQ(countOf(orders, QString::fromLatin1(c.name)), c.carriedCount) << c.what;
        ExpectStoredCounts(orders);
        expectStored(orders, c.what);
        EXPECT_EQ(countOf(orders, QString::fromLatin1(c.name)), 0) << c.what;
    }
    // The added columns used, renamed and deleted.
    Constraint(orders, {QStringLiteral("Spare3"), QStringLiteral("Spare6")});
    ExpectStoredCounts(orders);
    expectStored(orders, "used by a constraint");
    EXPECT_EQ(countOf(orders, QStringLiteral("Spare6")), 1);
    udtColumnProperties spare = Column(QStringLiteral("Spare7"), QStringLiteral("Integer"));
    ASSERT_TRUE(orders->AddColumnSilently(spare, QStringLiteral("Spare3"), false, false));
    ExpectStoredCounts(orders);
    expectStored(orders, "one more after the use");
    CColumn* renamed = orders->clsColumn(orders->IsColumnInTable(QStringLiteral("Spare7")));
    udtColumnProperties record = renamed->udtColumnProperties();
    record.strColumnName = QStringLiteral("Spare8");
    renamed->setUdtColumnProperties(record);
    ExpectStoredCounts(orders);
    expectStored(orders, "renamed");
    ASSERT_TRUE(orders->DeleteColumn(orders->IsColumnInTable(QStringLiteral("Spare5"))));
    ExpectStoredCounts(orders);
    expectStored(orders, "a key column deleted");

    // A table built from nothing, its first column carrying a stale count,
    // then the child and the parent of keys: each key's own recounts leave
    // the right counts.
    CTable* built = AddTable(QStringLiteral("Built"));
    udtColumnProperties first = Column(QStringLiteral("BuiltID"), QStringLiteral("Integer"), true);
    first.lngColumnReferenceCount = 5;
    ASSERT_TRUE(Append(built, first));
    ASSERT_TRUE(Append(built, Column(QStringLiteral("Label"), QStringLiteral("Integer"))));
    int32_t keys = -1;
    EXPECT_TRUE(built->HasPrimaryKeyColumns(keys));
    EXPECT_EQ(keys, 1);
    ASSERT_NE(SilentKey(built, customers), nullptr);
    expectStored(built, "child of a key");
    EXPECT_EQ(countOf(built, QStringLiteral("BuiltID")), 0);
    EXPECT_EQ(countOf(built, QStringLiteral("CustomerID")), 1);
    ASSERT_NE(SilentKey(orders, built), nullptr);
    expectStored(built, "parent of a key");
    expectStored(orders, "child of the built table");
    EXPECT_EQ(countOf(built, QStringLiteral("BuiltID")), 1);
    ExpectStoredCounts(built);
    expectStored(built, "recounted");
}

// A table wider than the recount's blocks of places: uses added and taken
// away at columns at either end of a block and at the last column are
// written by the recount that follows, whichever block they stand in.
TEST_F(ReferenceCountTest, ARecountOfAWideTableWritesEveryCountThatMoved)
{
    CTable* wide = AddTable(QStringLiteral("Wide"));
    for (int32_t c = 1; c <= 40; ++c)
        ASSERT_TRUE(Append(wide, Column(QStringLiteral("W%1").arg(c), QStringLiteral("Integer"), c == 1)));
    ExpectStoredCounts(wide);
    const auto countOf = [wide](int32_t position) {
        return wide->clsColumn(position)->udtColumnProperties().lngColumnReferenceCount;
    };
    Constraint(wide, {QStringLiteral("W16"), QStringLiteral("W17")});
    CUniqueConstraint* later = Constraint(wide, {QStringLiteral("W33"), QStringLiteral("W40")});
    ExpectStoredCounts(wide);
    for (const int32_t used : {16, 17, 33, 40})
        EXPECT_EQ(countOf(used), 1) << used;
    EXPECT_EQ(countOf(32), 0);
    bool confirm = false;
    ASSERT_TRUE(dbs->DeleteUniqueConstraint(later->lngUniqueConstraintID(), confirm, false));
    ExpectStoredCounts(wide);
    EXPECT_EQ(countOf(33), 0);
    EXPECT_EQ(countOf(40), 0);
    EXPECT_EQ(countOf(17), 1);
}

// A table remembers only the places whose count is not 0. A wide table with
// a two-column key, and a table without a key whose unique constraint keys
// refer to, take one change at a time on either side of a key, a constraint
// or their columns: after each, every table's counts as its own steps left
// them, after a recount and after a second recount (which reads what the
// first remembered) are those the single counts give.
TEST_F(ReferenceCountTest, RememberedUsesFollowEveryChangeOfEitherSide)
{
    CTable* wide = AddTable(QStringLiteral("Wide"));
    for (int32_t c = 1; c <= 40; ++c)
        ASSERT_TRUE(Append(wide, Column(QStringLiteral("W%1").arg(c), QStringLiteral("Integer"), c <= 2)));
    CTable* plain = AddTable(QStringLiteral("Plain"));
    for (int32_t c = 1; c <= 20; ++c)
        ASSERT_TRUE(Append(plain, Column(QStringLiteral("P%1").arg(c), QStringLiteral("Integer"))));
    Constraint(plain, {QStringLiteral("P17")});
    ui().messageBoxes.clear();
    const std::vector<CTable*> tables = {customers, orders, wide, plain};
    const auto expectCounts = [&](const std::string& step) {
        for (CTable* table : tables) {
            SCOPED_TRACE(step + " " + table->strTableName().toStdString());
            for (int32_t i = 1; i <= table->lngColumnCount(); ++i) {
                const CColumn* column = table->clsColumn(i);
                EXPECT_EQ(column->udtColumnProperties().lngColumnReferenceCount,
                          dbs->GetColumnReferenceCount(table->lngTableID(), column->strColumnName()))
                    << column->strColumnName().toStdString();
            }
        }
    };
    const auto countOf = [wide](const char* name) {
        return wide->clsColumn(wide->IsColumnInTable(QString::fromLatin1(name)))
            ->udtColumnProperties()
            .lngColumnReferenceCount;
    };
    for (CTable* table : tables)
        table->ResetColumnReferenceCounts();
    expectCounts("as built");

    CForeignKey* toWide = nullptr;
    CUniqueConstraint* border = nullptr;
    CTable copy;
    const struct {
        const char* what;
        // False for a step that leaves the recount to its caller (a
        // constraint's columns, a table's copy).
        bool recounts;
        std::function<void()> change;
    } cases[] = {
        {"a key to the two-column key", true, [&] { toWide = SilentKey(orders, wide); }},
        {"a key from the wide table", true, [&] { SilentKey(wide, customers); }},
        {"a key from the wide table to itself", true, [&] { SilentKey(wide, wide); }},
        {"a key over a unique constraint", true, [&] { SilentKey(wide, plain); }},
        {"a constraint across a block border", false,
         [&] { border = Constraint(wide, {QStringLiteral("W16"), QStringLiteral("W17"), QStringLiteral("W40")}); }},
        {"the wide table copied", true, [&] { copy.CopyTable(*wide, dbs.get()); }},
        {"a column put in front of every use", true,
         [&] {
             udtColumnProperties front = Column(QStringLiteral("Front"), QStringLiteral("Integer"));
             ASSERT_TRUE(wide->AddColumnSilently(front, QStringLiteral("W1"), false, false));
         }},
        {"a column put before a used one, then taken as a key's child column", true,
         [&] {
             udtColumnProperties before = Column(QStringLiteral("Before"), QStringLiteral("Integer"));
             ASSERT_TRUE(wide->AddColumnSilently(before, QStringLiteral("CustomerID"), false, false));
             CTable* named = AddTable(QStringLiteral("Named"));
             ASSERT_TRUE(Append(named, Column(QStringLiteral("Before"), QStringLiteral("Integer"), true)));
             SilentKey(wide, named);
         }},
        {"a column put between uses", true,
         [&] {
             udtColumnProperties middle = Column(QStringLiteral("Middle"), QStringLiteral("Integer"));
             ASSERT_TRUE(wide->AddColumnSilently(middle, QStringLiteral("W16"), true, false));
         }},
        {"an unused column taken out before uses", true,
         [&] { ASSERT_TRUE(wide->DeleteColumn(wide->IsColumnInTable(QStringLiteral("W10")))); }},
        {"a used column moved to the front", true,
         [&] { ASSERT_TRUE(wide->MoveColumn(wide->IsColumnInTable(QStringLiteral("W40")), 1)); }},
        {"a used column renamed", true,
         [&] {
             udtColumnProperties record = wide->clsColumn(wide->IsColumnInTable(QStringLiteral("W17")))
                                              ->udtColumnProperties();
             record.strColumnName = QStringLiteral("W17b");
             ASSERT_TRUE(wide->UpdateColumn(QStringLiteral("W17"), record, true));
         }},
        {"the constraint deleted", true,
         [&] {
             bool confirm = false;
             ASSERT_TRUE(dbs->DeleteUniqueConstraint(border->lngUniqueConstraintID(), confirm, false));
         }},
        {"the key to the wide table deleted", true,
         [&] {
             bool confirm = false;
             ASSERT_TRUE(dbs->DeleteForeignKey(toWide->lngForeignKeyID(), confirm, false, false));
         }},
        {"the older copy put back", false, [&] { wide->CopyTable(copy, dbs.get()); }},
    };
    for (const auto& c : cases) {
        c.change();
        if (c.recounts)
            expectCounts(std::string(c.what) + ", as its steps left them");
        for (CTable* table : tables)
            table->ResetColumnReferenceCounts();
        expectCounts(std::string(c.what) + ", recounted");
        for (CTable* table : tables)
            table->ResetColumnReferenceCounts();
        expectCounts(std::string(c.what) + ", recounted again");
    }
    // The key to itself counts once at each of its columns, the key to the
    // two-column key and the constraint are gone.
    EXPECT_EQ(countOf("W1"), 1);
    EXPECT_EQ(countOf("P17"), 1);
    EXPECT_EQ(countOf("W40"), 0);
    EXPECT_TRUE(ShownMessages().isEmpty());
}
