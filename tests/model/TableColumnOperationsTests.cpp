// Column operations of a table carried through the document: find, insert,
// move, update, delete, the column limit and the silent update.

#include "TableTestFixture.h"

namespace {

// A table of six Integer columns c1..c6, or the given names.
CTable* TableOf(TableTest* test, CTable* table, const QStringList& names)
{
    (void)test;
    for (const QString& name : names) {
        udtColumnProperties record;
        record.strColumnName = name;
        record.strDataType = QStringLiteral("Integer");
        table->AddColumnSilently(record, QString(), false, false);
    }
    return table;
}

// An index of the document over the given columns of a table.
CIndex* AddIndex(CDatabaseSchema& dbs, CTable* table, const QStringList& columns)
{
    auto index = std::make_unique<CIndex>();
    CIndex* added = index.get();
    added->SetDatabaseSchema(&dbs, dbs.lngNewSchemaObjectIndex(), true);
    dbs.Append(std::move(index));
    added->SetParentTable(table->lngTableID());
    udtIndexProperties properties = added->udtIndexProperties();
    properties.blnUseCustomName = false;   // named from its table and columns
    added->setUdtIndexProperties(properties);
    for (const QString& column : columns)
        added->AddColumn(table->lngTableID(), column, 0);
    added->UpdateIndexName(false);
    return added;
}

QStringList IndexColumns(const CIndex* index)
{
    QStringList names;
    for (int32_t i = 1; i <= index->lngColumnCount(); ++i)
        names.append(index->udtIndexColumn(i).strColumnName);
    return names;
}

} // namespace

TEST_F(TableTest, FindAndInsertPositions)
{
    CTable* table = TableOf(this, AddTable(QStringLiteral("T")),
                            {QStringLiteral("CustomerID"), QStringLiteral("Name"), QStringLiteral("Email")});
    EXPECT_EQ(table->IsColumnInTable(QStringLiteral("customerid")), 1);
    EXPECT_EQ(table->IsColumnInTable(QStringLiteral("Missing")), 0);
    EXPECT_EQ(table->FindPositionToInsertColumn(QStringLiteral("customerid"), false), 4);
    EXPECT_EQ(table->FindPositionToInsertColumn(QString(), false), 4);
    EXPECT_EQ(table->FindPositionToInsertColumn(QStringLiteral("Email"), true), 4);
    EXPECT_EQ(table->FindPositionToInsertColumn(QStringLiteral("CustomerID"), false), 1);
    EXPECT_EQ(table->FindPositionToInsertColumn(QStringLiteral("Name"), true), 3);

    udtColumnProperties record = Column(QStringLiteral("Phone"), QStringLiteral("Integer"));
    ASSERT_TRUE(table->AddColumnSilently(record, QStringLiteral("Name"), false, false));
    EXPECT_EQ(ColumnNames(table), QStringList({"CustomerID", "Phone", "Name", "Email"}));
    EXPECT_EQ(table->clsColumn(2)->lngTableID(), table->lngTableID());
}

TEST_F(TableTest, MovesShiftTheColumnsBetween)
{
    struct Case {
        int32_t from;
        int32_t to;
        bool result;
        QStringList order;
    };
    const Case cases[] = {
        {5, 2, true, {"c1", "c5", "c2", "c3", "c4", "c6"}},
        {2, 5, true, {"c1", "c3", "c4", "c5", "c2", "c6"}},
        {0, 2, false, {"c1", "c2", "c3", "c4", "c5", "c6"}},
        {2, 7, false, {"c1", "c2", "c3", "c4", "c5", "c6"}},
        {3, 3, true, {"c1", "c2", "c3", "c4", "c5", "c6"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 to %2").arg(c.from).arg(c.to).toStdString());
        CTable* table = TableOf(this, AddTable(QStringLiteral("Move%1").arg(++n)),
                                {"c1", "c2", "c3", "c4", "c5", "c6"});
        EXPECT_EQ(table->MoveColumn(c.from, c.to), c.result);
        EXPECT_EQ(ColumnNames(table), c.order);
    }
}

TEST_F(TableTest, MoveCarriesTheNewOrderIntoIndexes)
{
    CTable* table = TableOf(this, AddTable(QStringLiteral("T")), {"a", "b", "c"});
    CIndex* index = AddIndex(*dbs, table, {QStringLiteral("c")});
    ASSERT_EQ(index->udtIndexColumn(1).lngColumnIndex, 3);
    ASSERT_TRUE(table->MoveColumn(3, 1));
    EXPECT_EQ(index->udtIndexColumn(1).lngColumnIndex, 1);
}

TEST_F(TableTest, RenameIsCarriedIntoTheIndexAndItsName)
{
    CTable* table = TableOf(this, AddTable(QStringLiteral("Customer")), {"CustomerID", "Name"});
    CIndex* index = AddIndex(*dbs, table, {QStringLiteral("Name")});
    ASSERT_TRUE(index->strIndexName().contains(QStringLiteral("Name"))) << index->strIndexName().toStdString();
    ASSERT_FALSE(index->strIndexName().contains(QStringLiteral("FullName")));

    udtColumnProperties record = table->clsColumn(2)->udtColumnProperties();
    record.strColumnName = QStringLiteral("Full Name");
    ASSERT_TRUE(table->UpdateColumn(QStringLiteral("name"), record, true));
    EXPECT_EQ(record.strColumnName, QStringLiteral("FullName"));   // the caller sees the cleaned name
    EXPECT_EQ(table->clsColumn(2)->strColumnName(), QStringLiteral("FullName"));
    EXPECT_EQ(IndexColumns(index), QStringList({"FullName"}));
    EXPECT_TRUE(index->strIndexName().contains(QStringLiteral("FullName")));
    // The new state is the before-edit state of the next change.
    EXPECT_EQ(table->clsColumn(2)->udtColumnProperties().strColumnNameBeforeEdit, QStringLiteral("FullName"));
    EXPECT_EQ(table->clsColumn(2)->udtColumnProperties().lngColumnReferenceCount, 1);
}

TEST_F(TableTest, IndexedColumnTurnedToTextIsRefusedAndRolledBack)
{
    CTable* table = TableOf(this, AddTable(QStringLiteral("Customer")), {"CustomerID"});
    ASSERT_TRUE(Append(table, SizedColumn(QStringLiteral("Code"), QStringLiteral("VarChar"), QStringLiteral("10"))));
    CIndex* index = AddIndex(*dbs, table, {QStringLiteral("Code")});
    const QString indexName = index->strIndexName();
    int32_t nameWidth = 0;
    int32_t typeWidth = 0;
    const QString before = table->GenerateSQL(nameWidth, typeWidth);
    HeadlessUI().Clear();

    udtColumnProperties record = table->clsColumn(2)->udtColumnProperties();
    record.strDataType = QStringLiteral("Text");
    record.enuSize = NotApplicable;
    record.strColumnName = QStringLiteral("Notes");
    EXPECT_FALSE(table->UpdateColumn(QStringLiteral("Code"), record, true));

    nameWidth = typeWidth = 0;
    EXPECT_EQ(table->GenerateSQL(nameWidth, typeWidth), before);
    EXPECT_EQ(table->clsColumn(2)->strDataType(), QStringLiteral("VarChar"));
    ASSERT_EQ(dbs->lngIndexCount(), 1);
    EXPECT_EQ(IndexColumns(dbs->clsIndex(1)), QStringList({"Code"}));
    EXPECT_EQ(dbs->clsIndex(1)->strIndexName(), indexName);
    ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
    EXPECT_TRUE(HeadlessUI().messageBoxes[0].prompt.contains(
        QStringLiteral("An Index column cannot consist of the ntext, text or image data types.")));

    // The refused update never adds a second column of that name.
    record = table->clsColumn(2)->udtColumnProperties();
    record.strDataType = QStringLiteral("Text");
    record.enuSize = NotApplicable;
    EXPECT_FALSE(table->AddColumnSilently(record, QString(), false, true));
    EXPECT_EQ(ColumnNames(table), QStringList({"CustomerID", "Code"}));
    // An accepted update also adds nothing and reports false.
    record = table->clsColumn(2)->udtColumnProperties();
    record.lngLength = QStringLiteral("20");
    EXPECT_FALSE(table->AddColumnSilently(record, QString(), false, true));
    EXPECT_EQ(table->lngColumnCount(), 2);
    EXPECT_EQ(table->clsColumn(2)->udtColumnProperties().lngLength, QStringLiteral("20"));
    // Without a column of that name the record is added.
    record.strColumnName = QStringLiteral("Extra");
    EXPECT_TRUE(table->AddColumnSilently(record, QString(), false, true));
    EXPECT_EQ(table->lngColumnCount(), 3);
}

TEST_F(TableTest, KeyChangesReachTheReferencesPrefixOtherChangesDoNot)
{
    // The table's prefix switch is off, so whenever the document recomputes
    // the prefix it clears the one set by hand here.
    struct Case {
        const char* label;
        const char* column;
        std::function<void(udtColumnProperties&)> change;
        bool prefixKept;
    };
    const Case cases[] = {
        {"default only", "Qty", [](udtColumnProperties& r) { r.strDefault = QStringLiteral("0"); }, true},
        {"into the key", "Qty", [](udtColumnProperties& r) { r.blnPrimaryKey = true; }, false},
        {"out of the key", "LineID", [](udtColumnProperties& r) { r.blnPrimaryKey = false; }, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CTable* table = AddTable(QStringLiteral("Line%1").arg(++n));
        ASSERT_TRUE(Append(table, Column(QStringLiteral("LineID"), QStringLiteral("Integer"), true)));
        ASSERT_TRUE(Append(table, Column(QStringLiteral("Qty"), QStringLiteral("Integer"))));
        ASSERT_FALSE(table->udtTableProperties().blnUsePrimaryKeyReferencesPrefix);
        QString prefix = QStringLiteral("Order");
        table->setStrPrimaryKeyReferencesPrefix(prefix);
        udtColumnProperties record = table->clsColumn(table->IsColumnInTable(c.column))->udtColumnProperties();
        c.change(record);
        ASSERT_TRUE(table->UpdateColumn(c.column, record, true));
        EXPECT_EQ(table->strPrimaryKeyReferencesPrefix(), c.prefixKept ? QStringLiteral("Order") : QString());
    }
}

TEST_F(TableTest, UpdateOfAnUnknownColumnChangesNothing)
{
    CTable* table = TableOf(this, AddTable(QStringLiteral("T")), {"a"});
    udtColumnProperties record = Column(QStringLiteral("Order Date"), QStringLiteral("DateTime"));
    EXPECT_FALSE(table->UpdateColumn(QStringLiteral("b"), record, true));
    EXPECT_EQ(record.strColumnName, QStringLiteral("Order Date"));
    EXPECT_EQ(ColumnNames(table), QStringList({"a"}));
}

TEST_F(TableTest, DeleteAnsweredSubstituteDeleteOrCancel)
{
    struct Case {
        const char* label;
        int32_t answer;
        int32_t substitute;
        bool result;
        QStringList columns;
        QStringList indexColumns;
    };
    const Case cases[] = {
        {"cancel", 3, 0, false, {"a", "b", "c"}, {"a", "b"}},
        {"delete", 2, 0, true, {"b", "c"}, {"b"}},
        {"substitute", 1, 3, true, {"b", "c"}, {"c", "b"}},
        {"substitute abandoned", 1, 0, false, {"a", "b", "c"}, {"a", "b"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CTable* table = TableOf(this, AddTable(QStringLiteral("Del%1").arg(++n)), {"a", "b", "c"});
        CIndex* index = AddIndex(*dbs, table, {QStringLiteral("a"), QStringLiteral("b")});
        const int32_t indexID = index->lngIndexID();
        editors.substituteDeleteCancelAnswer = c.answer;
        editors.substituteColumn = c.substitute;
        editors.substituteDeleteCancelCalls = 0;
        EXPECT_EQ(table->DeleteColumn(1), c.result);
        EXPECT_EQ(editors.substituteDeleteCancelCalls, 1);
        EXPECT_EQ(ColumnNames(table), c.columns);
        int32_t position = 0;
        ASSERT_TRUE(dbs->IsValidIndexID(indexID, position));
        EXPECT_EQ(IndexColumns(dbs->clsIndex(position)), c.indexColumns);
    }
}

TEST_F(TableTest, DeleteOfAnUnreferencedColumnAsksNothing)
{
    CTable* table = TableOf(this, AddTable(QStringLiteral("T")), {"only"});
    table->setBlnDirty(false);
    EXPECT_TRUE(table->DeleteColumn(1));
    EXPECT_EQ(table->lngColumnCount(), 0);
    EXPECT_TRUE(table->blnDirty());
    EXPECT_EQ(editors.substituteDeleteCancelCalls, 0);

    // Positions outside the table are refused without a change or a question.
    table = TableOf(this, AddTable(QStringLiteral("U")), {"a", "b"});
    for (const int32_t position : {0, -1, 3}) {
        EXPECT_FALSE(table->DeleteColumn(position));
        EXPECT_EQ(ColumnNames(table), QStringList({"a", "b"}));
    }
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
}

TEST_F(TableTest, ColumnLimitRefusesBothAddOperations)
{
    CTable* table = AddTable(QStringLiteral("Wide"));
    for (int i = 1; i <= 150; ++i)
        ASSERT_TRUE(Append(table, Column(QStringLiteral("c%1").arg(i), QStringLiteral("Integer"))));
    HeadlessUI().Clear();

    EXPECT_FALSE(Append(table, Column(QStringLiteral("c151"), QStringLiteral("Integer"))));
    EXPECT_FALSE(table->AddColumn(true));
    EXPECT_TRUE(editors.columnCalls.empty());
    EXPECT_EQ(table->lngColumnCount(), 150);
    EXPECT_EQ(ShownMessages(),
              QStringList({QStringLiteral("CTable::AddColumnSilently(Wide).\r\n - A Table can contain a maximum of 150 columns."),
                           QStringLiteral("CTable::AddColumn(Wide).\r\n - A Table can contain a maximum of 150 columns.")}));
}

TEST_F(TableTest, AddColumnThroughTheEditor)
{
    CTable* table = TableOf(this, AddTable(QStringLiteral("T")), {"a", "b"});
    editors.onColumn = [](udtColumnProperties& record) {
        record.strColumnName = QStringLiteral("Added");
        record.strDataType = QStringLiteral("Integer");
        return 1;
    };
    ASSERT_TRUE(table->AddColumn(false));
    ASSERT_EQ(editors.columnCalls.size(), 1u);
    EXPECT_TRUE(editors.columnCalls[0].add);
    EXPECT_EQ(editors.columnCalls[0].position, 0);
    EXPECT_EQ(editors.columnCalls[0].record.strColumnName, QStringLiteral("NewColumn"));
    EXPECT_EQ(ColumnNames(table), QStringList({"Added", "a", "b"}));

    // A name the table already has falls back to the new column's own name.
    ASSERT_TRUE(table->AddColumn(true));
    EXPECT_EQ(ColumnNames(table), QStringList({"Added", "a", "b", "NewColumn"}));

    editors.onColumn = [](udtColumnProperties&) { return 2; };
    table->setBlnDirty(false);
    EXPECT_FALSE(table->AddColumn(true));
    EXPECT_EQ(table->lngColumnCount(), 4);
    EXPECT_FALSE(table->blnDirty());

    // Without installed dialogs the editor ends as cancelled.
    InstallTableDialogs(nullptr);
    EXPECT_FALSE(table->AddColumn(true));
    EXPECT_EQ(table->lngColumnCount(), 4);
}

// The table finds its columns by name through an index it keeps in step
// with every change of its columns: each look-up below must agree with the
// columns as they stand.
TEST_F(TableTest, ColumnLookupsFollowRenamesDeletesMovesCopiesAndClears)
{
    CTable* table = TableOf(this, AddTable(QStringLiteral("T")), {"Alpha", "Beta", "Gamma"});
    const auto expectFound = [&](const CTable* t, const QStringList& names) {
        for (int32_t position = 1; position <= names.size(); ++position) {
            SCOPED_TRACE(names[position - 1].toStdString());
            EXPECT_EQ(t->IsColumnInTable(names[position - 1].toUpper()), position);
            EXPECT_TRUE(t->IsDuplicateColumnName(names[position - 1].toLower(), 0));
            EXPECT_FALSE(t->IsDuplicateColumnName(names[position - 1], position));
        }
        EXPECT_EQ(ColumnNames(t), names);
    };

    // A rename frees the old name and takes the new one in any letter case.
    udtColumnProperties record = table->clsColumn(2)->udtColumnProperties();
    record.strColumnName = QStringLiteral("Renamed");
    ASSERT_TRUE(table->UpdateColumn(QStringLiteral("beta"), record, true));
    expectFound(table, {"Alpha", "Renamed", "Gamma"});
    EXPECT_EQ(table->IsColumnInTable(QStringLiteral("Beta")), 0);
    EXPECT_TRUE(Append(table, Column(QStringLiteral("beta"), QStringLiteral("Integer"))));
    // A name taken in another letter case is refused: the column keeps its
    // placeholder name.
    EXPECT_TRUE(Append(table, Column(QStringLiteral("GAMMA"), QStringLiteral("Integer"))));
    expectFound(table, {"Alpha", "Renamed", "Gamma", "beta", "NewColumn"});

    // Deleting frees the name; moving keeps every name at its new position.
    ASSERT_TRUE(table->DeleteColumn(1));
    EXPECT_EQ(table->IsColumnInTable(QStringLiteral("alpha")), 0);
    ASSERT_TRUE(table->MoveColumn(4, 1));
    expectFound(table, {"NewColumn", "Renamed", "Gamma", "beta"});
    EXPECT_TRUE(Append(table, Column(QStringLiteral("Alpha"), QStringLiteral("Integer"))));

    // A copy answers for its own columns; changing it leaves the original as it is.
    CTable copy;
    copy.CopyTable(*table, dbs.get());
    expectFound(&copy, {"NewColumn", "Renamed", "Gamma", "beta", "Alpha"});
    copy.ClearAllColumns();
    EXPECT_EQ(copy.IsColumnInTable(QStringLiteral("Alpha")), 0);
    EXPECT_FALSE(copy.IsDuplicateColumnName(QStringLiteral("Alpha"), 0));
    expectFound(table, {"NewColumn", "Renamed", "Gamma", "beta", "Alpha"});
}

// A look-up remembers where it found a column; inserts in front, moves,
// renames and a restore each move columns under names already looked up,
// and every later look-up must still answer where the column stands now.
TEST_F(TableTest, ColumnLookupsAfterInsertsMovesRenamesAndRestores)
{
    CTable* table = TableOf(this, AddTable(QStringLiteral("T")), {"a", "b", "c", "d"});
    const auto expectAt = [&](const QStringList& names) {
        for (int32_t position = 1; position <= names.size(); ++position) {
            SCOPED_TRACE(names[position - 1].toStdString());
            EXPECT_EQ(table->IsColumnInTable(names[position - 1]), position);
            EXPECT_EQ(table->IsColumnInTable(names[position - 1].toUpper()), position);
        }
        EXPECT_EQ(ColumnNames(table), names);
    };
    expectAt({"a", "b", "c", "d"});
    const std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();

    udtColumnProperties inserted = Column(QStringLiteral("x"), QStringLiteral("Integer"));
    ASSERT_TRUE(table->AddColumnSilently(inserted, QStringLiteral("a"), false, false));
    expectAt({"x", "a", "b", "c", "d"});
    ASSERT_TRUE(table->MoveColumn(5, 1));
    expectAt({"d", "x", "a", "b", "c"});
    udtColumnProperties record = table->clsColumn(4)->udtColumnProperties();
    record.strColumnName = QStringLiteral("b2");
    ASSERT_TRUE(table->UpdateColumn(QStringLiteral("b"), record, true));
    EXPECT_EQ(table->IsColumnInTable(QStringLiteral("b")), 0);
    expectAt({"d", "x", "a", "b2", "c"});
    ASSERT_TRUE(table->DeleteColumn(1));
    EXPECT_EQ(table->IsColumnInTable(QStringLiteral("d")), 0);
    expectAt({"x", "a", "b2", "c"});

    dbs->RestoreDatabaseSchema(snapshot.get(), true, true, false, false);
    table = dbs->clsTable(1);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->IsColumnInTable(QStringLiteral("x")), 0);
    expectAt({"a", "b", "c", "d"});
}

// A column put into the table is filed with its place: the first look-up
// of the new name, made before any other, must find it where it went, and
// the columns it pushed along must still be found.
TEST_F(TableTest, ColumnLookupsOfNewColumnsBeforeAnyOtherLookup)
{
    struct Case {
        const char* neighbour;   // empty: at the end
        bool after;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"", false, {"a", "b", "c", "x"}},
        {"a", false, {"x", "a", "b", "c"}},
        {"b", false, {"a", "x", "b", "c"}},
        {"b", true, {"a", "b", "x", "c"}},
        {"c", true, {"a", "b", "c", "x"}},
    };
    int32_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.neighbour);
        CTable* table = TableOf(this, AddTable(QStringLiteral("New%1").arg(++n)), {"a", "b", "c"});
        // Every old name looked up first, so each has a remembered place.
        for (int32_t position = 1; position <= 3; ++position)
            ASSERT_EQ(table->IsColumnInTable(QStringList({"a", "b", "c"})[position - 1]), position);
        udtColumnProperties inserted = Column(QStringLiteral("x"), QStringLiteral("Integer"));
        ASSERT_TRUE(table->AddColumnSilently(inserted, QString::fromLatin1(c.neighbour), c.after, false));
        ASSERT_EQ(ColumnNames(table), c.expected);
        EXPECT_EQ(table->IsColumnInTable(QStringLiteral("X")), c.expected.indexOf(QStringLiteral("x")) + 1);
        // A second new column in front moves the first one along.
        udtColumnProperties front = Column(QStringLiteral("y"), QStringLiteral("Integer"));
        ASSERT_TRUE(table->AddColumnSilently(front, QStringLiteral("a"), false, false));
        QStringList names = c.expected;
        names.insert(names.indexOf(QStringLiteral("a")), QStringLiteral("y"));
        ASSERT_EQ(ColumnNames(table), names);
        for (int32_t position = 1; position <= names.size(); ++position) {
            SCOPED_TRACE(names[position - 1].toStdString());
            EXPECT_EQ(table->IsColumnInTable(names[position - 1]), position);
        }
        EXPECT_EQ(table->IsColumnInTable(QStringLiteral("z")), 0);
    }

    // An appended column is found at once; a delete in front moves it, and
    // a name freed by the delete is filed again where it is appended.
    CTable* table = TableOf(this, AddTable(QStringLiteral("Twice")), {"a", "b"});
    ASSERT_EQ(table->IsColumnInTable(QStringLiteral("b")), 2);
    EXPECT_TRUE(Append(table, Column(QStringLiteral("c"), QStringLiteral("Integer"))));
    EXPECT_EQ(table->IsColumnInTable(QStringLiteral("C")), 3);
    ASSERT_TRUE(table->DeleteColumn(1));
    EXPECT_EQ(table->IsColumnInTable(QStringLiteral("c")), 2);
    EXPECT_EQ(table->IsColumnInTable(QStringLiteral("b")), 1);
    EXPECT_TRUE(Append(table, Column(QStringLiteral("a"), QStringLiteral("Integer"))));
    EXPECT_EQ(table->IsColumnInTable(QStringLiteral("A")), 3);
    EXPECT_EQ(ColumnNames(table), QStringList({"b", "c", "a"}));
}

// A snapshot's table starts with the document's lookups; after the
// document's table moves its columns each must answer for its own list, and
// a restore brings the snapshot's order back into the document's table.
TEST_F(TableTest, ColumnLookupsOfASnapshotAndItsDocumentFollowEachTheirOwnColumns)
{
    CTable* table = TableOf(this, AddTable(QStringLiteral("T")), {"a", "b", "c"});
    const auto expectAt = [](const CTable* t, const QStringList& names) {
        for (int32_t position = 1; position <= names.size(); ++position) {
            SCOPED_TRACE(names[position - 1].toStdString());
            EXPECT_EQ(t->IsColumnInTable(names[position - 1]), position);
            EXPECT_EQ(t->IsColumnInTable(names[position - 1].toUpper()), position);
        }
        EXPECT_EQ(ColumnNames(t), names);
    };
    expectAt(table, {"a", "b", "c"});
    const std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    const CTable* kept = snapshot->clsTable(1);
    ASSERT_NE(kept, nullptr);
    expectAt(kept, {"a", "b", "c"});

    udtColumnProperties inserted = Column(QStringLiteral("x"), QStringLiteral("Integer"));
    ASSERT_TRUE(table->AddColumnSilently(inserted, QStringLiteral("a"), false, false));
    ASSERT_TRUE(table->MoveColumn(4, 2));
    expectAt(table, {"x", "c", "a", "b"});
    expectAt(kept, {"a", "b", "c"});
    EXPECT_EQ(kept->IsColumnInTable(QStringLiteral("x")), 0);

    // Appending at the end keeps every earlier answer.
    EXPECT_TRUE(Append(table, Column(QStringLiteral("y"), QStringLiteral("Integer"))));
    expectAt(table, {"x", "c", "a", "b", "y"});

    dbs->RestoreDatabaseSchema(snapshot.get(), true, true, false, false);
    table = dbs->clsTable(1);
    ASSERT_NE(table, nullptr);
    expectAt(table, {"a", "b", "c"});
    EXPECT_EQ(table->IsColumnInTable(QStringLiteral("y")), 0);
    ASSERT_TRUE(table->DeleteColumn(1));
    expectAt(table, {"b", "c"});
}

// A snapshot's columns hold the document's column records until either side
// writes one: every kind of write leaves the other side's record as it was,
// and a restore finds and puts back what differs.
TEST_F(TableTest, ColumnRecordsOfASnapshotStayApartFromEveryWrite)
{
    CTable* table = TableOf(this, AddTable(QStringLiteral("T")), {"a", "b", "c"});
    const std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    CTable* kept = snapshot->clsTable(1);
    ASSERT_NE(kept, nullptr);
    const auto records = [](const CTable* t) {
        std::vector<udtColumnProperties> all;
        for (int32_t i = 1; i <= t->lngColumnCount(); ++i)
            all.push_back(t->clsColumn(i)->udtColumnProperties());
        return all;
    };
    const std::vector<udtColumnProperties> before = records(table);
    ASSERT_EQ(records(kept), before);

    // A write on the snapshot's side (the edit snapshot) first.
    kept->clsColumn(3)->PrepareColumnForEdit();
    EXPECT_EQ(kept->clsColumn(3)->udtColumnProperties().strColumnNameBeforeEdit, QStringLiteral("c"));
    EXPECT_EQ(records(table), before);
    const std::vector<udtColumnProperties> keptBefore = records(kept);

    // The validating write, a rename and a copy into an existing column.
    udtColumnProperties changed = table->clsColumn(1)->udtColumnProperties();
    changed.strDataType = QStringLiteral("VarChar");
    changed.enuSize = 1;
    changed.lngLength = QStringLiteral("20");
    table->clsColumn(1)->setUdtColumnProperties(changed);
    udtColumnProperties renamed = table->clsColumn(2)->udtColumnProperties();
    renamed.strColumnName = QStringLiteral("b2");
    ASSERT_TRUE(table->UpdateColumn(QStringLiteral("b"), renamed, true));
    table->clsColumn(3)->Copy(*table->clsColumn(1), dbs.get(), table->lngTableID());
    EXPECT_EQ(records(kept), keptBefore);
    EXPECT_EQ(ColumnNames(table), (QStringList{"a", "b2", "a"}));
    EXPECT_EQ(table->clsColumn(1)->strDataType(), QStringLiteral("VarChar"));

    // A column copied from another keeps its record when the other is written.
    const udtColumnProperties copied = table->clsColumn(3)->udtColumnProperties();
    changed = table->clsColumn(1)->udtColumnProperties();
    changed.lngLength = QStringLiteral("30");
    table->clsColumn(1)->setUdtColumnProperties(changed);
    EXPECT_EQ(table->clsColumn(1)->udtColumnProperties().lngLength, QStringLiteral("30"));
    EXPECT_EQ(table->clsColumn(3)->udtColumnProperties(), copied);

    dbs->RestoreDatabaseSchema(snapshot.get(), true, true, false, false);
    table = dbs->clsTable(1);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(ColumnNames(table), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(table->clsColumn(1)->strDataType(), before[0].strDataType);
    EXPECT_EQ(table->clsColumn(1)->udtColumnProperties().enuSize, before[0].enuSize);
}

// The look-up by name answers the first column of the name, letter case
// ignored, as the columns are renamed, moved, deleted, doubled under one
// name and copied.
TEST_F(TableTest, ColumnLookupFollowsRenamesMovesDeletesAndCopies)
{
    CTable* table = TableOf(this, AddTable(QStringLiteral("T")), {"a", "b", "c", "d"});
    const auto expectSame = [&](const CTable* t, const QStringList& expected) {
        EXPECT_EQ(ColumnNames(t), expected);
        QStringList asked = expected;
        asked << QStringLiteral("Missing") << QString();
        for (const QString& name : asked) {
            for (const QString& spelled : {name, name.toUpper()}) {
                const int32_t full = t->IsColumnInTable(spelled);
                int32_t first = 0;
                for (int32_t i = 1; i <= expected.size() && first == 0 && !spelled.isEmpty(); ++i)
                    first = expected[i - 1].compare(spelled, Qt::CaseInsensitive) == 0 ? i : 0;
                SCOPED_TRACE(spelled.toStdString());
                EXPECT_EQ(full, first);
            }
        }
    };
    expectSame(table, {"a", "b", "c", "d"});

    udtColumnProperties record = table->clsColumn(2)->udtColumnProperties();
    record.strColumnName = QStringLiteral("B2");
    ASSERT_TRUE(table->UpdateColumn(QStringLiteral("b"), record, true));
    expectSame(table, {"a", "B2", "c", "d"});
    ASSERT_TRUE(table->MoveColumn(4, 1));
    expectSame(table, {"d", "a", "B2", "c"});
    ASSERT_TRUE(table->DeleteColumn(2));
    expectSame(table, {"d", "B2", "c"});

    // Two columns of one name: the first answers.
    table->clsColumn(3)->Copy(*table->clsColumn(1), dbs.get(), table->lngTableID());
    expectSame(table, {"d", "B2", "d"});

    CTable copy;
    copy.CopyTable(*table, dbs.get());
    expectSame(&copy, {"d", "B2", "d"});
    udtColumnProperties renamed = copy.clsColumn(1)->udtColumnProperties();
    renamed.strColumnName = QStringLiteral("e");
    copy.clsColumn(1)->setUdtColumnProperties(renamed);
    expectSame(&copy, {"e", "B2", "d"});
    expectSame(table, {"d", "B2", "d"});
}
