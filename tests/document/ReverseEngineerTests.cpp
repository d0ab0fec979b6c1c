// Reverse engineering into the document through a scripted catalog reader:
// only an empty document is filled, new objects take IDs from 1 and views
// stack in creation order, a failed read puts everything back, limits stop
// a list with their message, and an import that fails leaves nothing.

#include "DocumentTestFixture.h"
#include "IMainWindowServices.h"
#include "IReverseEngineerReader.h"
#include "modUtilities.h"

#include <functional>

namespace {

using textconstants::CRLF;

// A reader that runs the test's script against the document.
struct ScriptedReader : IReverseEngineerReader {
    // Static because the factory creates the reader inside ReverseEngineer, where a test has no
    // instance to configure. It must hold a callable before a read starts, since calling an empty
    // std::function throws.
    static std::function<bool(CDatabaseSchema&)> script;
    static int clears;
    bool ReverseEngineer(CDatabaseSchema& document) override { return script(document); }
    void Clear() override { ++clears; }
};
std::function<bool(CDatabaseSchema&)> ScriptedReader::script;
int ScriptedReader::clears = 0;

// Hands out a new reader per request and counts the requests, which lets a test prove that a
// refusal came before any reader was asked for.
struct ScriptedReaderFactory : IReverseEngineerReaderFactory {
    std::unique_ptr<IReverseEngineerReader> NewReverseEngineerReader() override
    {
        ++made;
        return std::make_unique<ScriptedReader>();
    }
    int made = 0;
};

// Fills in just the fields the tests vary; the remaining ones keep whatever the record's own
// construction gives them.
udtColumnProperties ColumnRecord(const QString& name, const QString& dataType, bool key)
{
    udtColumnProperties record;
    record.strColumnName = name;
    record.strDataType = dataType;
    record.blnPrimaryKey = key;
    return record;
}

udtTableProperties TableRecord(const QString& name)
{
    udtTableProperties record;
    record.strRootName = name;
    record.strOwner = QStringLiteral("dbo");
    record.blnDisplay = true;
    return record;
}

// 1-based column list.
std::vector<udtColumnProperties> ReverseColumns(std::initializer_list<udtColumnProperties> columns)
{
    // Slot 0 is a placeholder so that the real columns start at index 1. Two columns give a list
    // of size 3, and a list of size 1 means no columns at all.
    std::vector<udtColumnProperties> list(1);
    list.insert(list.end(), columns);
    return list;
}

class ReverseEngineerTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        // A plain pointer to a fixture member is installed, so it has to be taken out again in
        // TearDown before the fixture is destroyed.
        InstallReverseEngineerReaderFactory(&factory);
        ScriptedReader::clears = 0;
        // The default script succeeds without adding anything, so a test that sets no script of
        // its own still has something callable.
        ScriptedReader::script = [](CDatabaseSchema&) { return true; };
        // These services are shared beyond a single fixture object, so timer counts from an
        // earlier test would spoil the exact counts checked later.
        DefaultMainWindowServices().Clear();
    }
    void TearDown() override
    {
        InstallReverseEngineerReaderFactory(nullptr);
        // A script may capture locals of the test body by reference, and those are gone by now, so
        // it must not outlive the test.
        ScriptedReader::script = nullptr;
        DocumentTest::TearDown();
    }

    // A small database: a rule and a type bound to it, two tables with a key
    // between them, an index, a check constraint, a trigger, two views (one
    // with a trigger), a procedure and a function.
    static bool ReadSmallDatabase(CDatabaseSchema& d)
    {
        bool stop = false;
        // The rule goes in first because the type below names it, and the name has to resolve to
        // an object already in the document.
        bool ok = d.ReverseEngineerDatabaseRule(QStringLiteral("Positive"), QStringLiteral("dbo"),
                                                QStringLiteral("CREATE RULE Positive AS @value > 0"), stop);
        udtTypeProperties type;
        type.strRootName = QStringLiteral("Amount");
        type.strOwner = QStringLiteral("dbo");
        type.strPhysicalStorageType = QStringLiteral("Money");
        // The call stands to the left of && ok, so it runs even when an earlier import failed.
        // Turning the operands round would skip the remaining imports after the first failure.
        ok = d.ReverseEngineerDatabaseType(type, QStringLiteral("Positive"), stop) && ok;
        udtTableProperties customers = TableRecord(QStringLiteral("Customers"));
        // Balance uses the user-defined type Amount, which is why the type is imported before this
        // table.
        auto customerColumns = ReverseColumns({ColumnRecord(QStringLiteral("CustomerID"), QStringLiteral("Integer"), true),
                                        ColumnRecord(QStringLiteral("Balance"), QStringLiteral("Amount"), false)});
        ok = d.ReverseEngineerDatabaseTable(customers, customerColumns, stop) && ok;
        udtTableProperties orders = TableRecord(QStringLiteral("Orders"));
        auto orderColumns = ReverseColumns({ColumnRecord(QStringLiteral("OrderID"), QStringLiteral("Integer"), true),
                                     ColumnRecord(QStringLiteral("CustomerID"), QStringLiteral("Integer"), false)});
        ok = d.ReverseEngineerDatabaseTable(orders, orderColumns, stop) && ok;
        // The document hands out IDs during import, so they are looked up by name for the calls
        // that need a parent ID. The result is dereferenced at once, which relies on both tables
        // having been added.
        const int32_t customersID = d.GetTableFromName(QStringLiteral("Customers"), false, 0)->lngTableID();
        const int32_t ordersID = d.GetTableFromName(QStringLiteral("Orders"), false, 0)->lngTableID();

        udtIndexProperties index;
        index.blnUseCustomName = true;
        index.strRootName = QStringLiteral("IX_Orders_Customer");
        index.enuIndexType = 1;
        // Like the column lists, this one has an unused slot 0, so the column pushed next sits at
        // index 1.
        std::vector<udtIndexColumn> indexColumns(1);
        indexColumns.push_back({QStringLiteral("CustomerID"), 0, 2});
        ok = d.ReverseEngineerTableDatabaseIndex(ordersID, index, indexColumns) && ok;

        udtForeignKeyProperties key;
        key.blnUseCustomName = true;
        key.strRootName = QStringLiteral("FK_Orders_Customers");
        ForeignKeyColumnList pairs(1);
        pairs.push_back({QStringLiteral("CustomerID"), QStringLiteral("CustomerID"), QString()});
        // The key names its two tables instead of passing IDs, so both must already be in the
        // document when it is read.
        ok = d.ReverseEngineerTableDatabaseForeignKey(QStringLiteral("Orders"), QStringLiteral("Customers"), key, pairs,
                                                      QStringLiteral("PrimaryKeyConstraint"), stop)
             && ok;

        udtCheckConstraintProperties check = {};
        check.strRootName = QStringLiteral("CK_Orders");
        check.strCheckConstraintSQL = QStringLiteral("OrderID > 0");
        ok = d.ReverseEngineerTableDatabaseCheckConstraint(ordersID, check, stop) && ok;

        // This record is used twice: the view trigger further down changes the name and activation
        // type and keeps the owner, the SQL and the insert flag set here.
        udtTriggerProperties trigger;
        trigger.strRootName = QStringLiteral("trCustomers");
        trigger.blnUseCustomName = true;
        trigger.strOwner = QStringLiteral("dbo");
        trigger.strTriggerSQL = QStringLiteral("PRINT 'changed'");
        trigger.blnInsert = true;
        ok = d.ReverseEngineerTableDatabaseTrigger(customersID, trigger, stop) && ok;

        for (const char* name : {"FirstView", "SecondView"}) {
            udtViewProperties view;
            view.strRootName = QString::fromLatin1(name);
            view.blnManualEdit = true;
            view.strViewSQL = QStringLiteral("CREATE VIEW ") + view.strRootName + QStringLiteral(" AS SELECT 1 AS One");
            ok = d.ReverseEngineerDatabaseView(view, stop) && ok;
        }
        trigger.strRootName = QStringLiteral("trSecondView");
        trigger.enuActivationType = 1;
        // Index 2 is SecondView, since the loop above adds the views in that order and the list
        // counts from 1.
        ok = d.ReverseEngineerViewDatabaseTrigger(d.clsView(2)->lngViewID(), trigger, stop) && ok;
        ok = d.ReverseEngineerDatabaseStoredProcedure(QStringLiteral("GetOrders"),
                                                      QStringLiteral("CREATE PROCEDURE GetOrders AS SELECT 1"), stop)
             && ok;
        ok = d.ReverseEngineerDatabaseFunction(
                 QStringLiteral("OrderCount"),
                 QStringLiteral("CREATE FUNCTION OrderCount() RETURNS int AS BEGIN RETURN 1 END"), stop)
             && ok;
        return ok;
    }

    ScriptedReaderFactory factory;
};

TEST_F(ReverseEngineerTest, OnlyAnEmptyUnlockedDocumentIsFilled)
{
    // A single comment is enough to make the document count as filled, although it is neither a
    // table nor a view.
    auto comment = std::make_unique<CComment>();
    comment->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
    dbs->Append(std::move(comment));
    EXPECT_EQ(dbs->GetTotalObjectCount(), 1);
    EXPECT_FALSE(dbs->ReverseEngineer());
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("The schema must be empty to Reverse Engineer the database.")});
    EXPECT_EQ(Titles(), QStringList{QStringLiteral("Reverse Engineer Error")});
    // No reader was made, so the refusal happens before any database work begins.
    EXPECT_EQ(factory.made, 0);
    EXPECT_EQ(dbs->lngCommentCount(), 1);

    ui().messageBoxes.clear();
    // Emptying the document again leaves the formatting lock as the one reason for the next
    // refusal, which must come without a message.
    dbs->RemoveAt<CComment>(1);
    dbs->setBlnLockSchemaFormatting(true);
    EXPECT_FALSE(dbs->ReverseEngineer());
    EXPECT_TRUE(Prompts().isEmpty());
    EXPECT_EQ(factory.made, 0);
}

TEST_F(ReverseEngineerTest, ASuccessfulReadFillsTheDocumentWithFreshIDsAndEmptiedScripts)
{
    dbs->setStrBeforeScript(1, QStringLiteral("PRINT 'old'"));
    dbs->setStrAfterScript(2, QStringLiteral("PRINT 'old'"));
    bool allAdded = false;
    // The script reports success even if an import inside it failed. The separate flag keeps the
    // two apart, so a failing import shows up at its own check and not as a failed read.
    ScriptedReader::script = [&allAdded](CDatabaseSchema& d) {
        allAdded = ReadSmallDatabase(d);
        return true;
    };
    // Drops the window calls made during setup, so a "load" found later must come from this run.
    window.calls.clear();
    ASSERT_TRUE(dbs->ReverseEngineer());
    EXPECT_TRUE(allAdded);
    EXPECT_TRUE(Prompts().isEmpty()) << Prompts().join(QStringLiteral("\n")).toStdString();
    EXPECT_EQ(ScriptedReader::clears, 1);

    // IDs in reading order from 1.
    EXPECT_EQ(dbs->clsRule(1)->lngRuleID(), 1);
    EXPECT_EQ(dbs->clsType(1)->lngTypeID(), 2);
    // The type was read with the rule's name, Positive, and must now hold that rule's ID, 1.
    EXPECT_EQ(dbs->clsType(1)->udtTypeProperties().lngRuleID, 1);
    EXPECT_EQ(dbs->clsTable(1)->lngTableID(), 3);
    EXPECT_EQ(dbs->lngTableCount(), 2);
    // Both tables have a primary key, yet the count is 1: the index behind a key is not counted
    // among the imported ones.
    EXPECT_EQ(dbs->lngIndexCount(), 1);
    EXPECT_EQ(dbs->lngForeignKeyCount(), 1);
    EXPECT_EQ(dbs->lngCheckConstraintCount(), 1);
    // One trigger belongs to the Customers table and one to SecondView; both kinds of parent share
    // the same list.
    EXPECT_EQ(dbs->lngTriggerCount(), 2);
    EXPECT_EQ(dbs->lngViewCount(), 2);
    EXPECT_EQ(dbs->lngStoredProcedureCount(), 1);
    EXPECT_EQ(dbs->lngFunctionCount(), 1);
    EXPECT_EQ(dbs->lngViewZOrderIndexes(), (std::vector<int32_t>{1, 2}));
    QString name;
    int32_t id = 0;
    // The new-table information must describe the table read last, which is Orders and not
    // Customers.
    dbs->GetNewTableInformation(name, id);
    EXPECT_EQ(name, QStringLiteral("Orders"));

    EXPECT_TRUE(dbs->AreBeforeScriptsEmpty());
    EXPECT_TRUE(dbs->AreAfterScriptsEmpty());
    // The boxes were laid out apart and the explorer rebuilt.
    EXPECT_NE(dbs->clsTable(1)->lngLeft() + 1000 * dbs->clsTable(1)->lngTop(),
              dbs->clsTable(2)->lngLeft() + 1000 * dbs->clsTable(2)->lngTop());
    bool reloaded = false;
    for (const auto& call : window.calls)
        reloaded = reloaded || call.what == QLatin1String("load");
    EXPECT_TRUE(reloaded);
    // One start and one stop show that the timer is balanced over a successful run, and the mouse
    // pointer must be back to its default as well.
    EXPECT_EQ(DefaultMainWindowServices().timerStarts, 1);
    EXPECT_EQ(DefaultMainWindowServices().timerStops, 1);
    EXPECT_EQ(ui().mousePointer, vbDefault);
}

TEST_F(ReverseEngineerTest, AFailedReadOrNoReaderPutsObjectsAndScriptsBack)
{
    dbs->setStrBeforeScript(1, QStringLiteral("PRINT 'kept'"));
    // Saved so the test can show that IDs used up by the failed read are given back, and not just
    // that the objects are gone.
    const int32_t counter = dbs->GetCurrentNewSchemaObjectIndex();
    ScriptedReader::script = [](CDatabaseSchema& d) {
        // The objects are really added before the script reports failure, so there is something to
        // undo. Returning false straight away would pass even without any rollback.
        ReadSmallDatabase(d);
        return false;   // the login was cancelled, say
    };
    EXPECT_FALSE(dbs->ReverseEngineer());
    EXPECT_EQ(dbs->GetTotalObjectCount(), 0);
    EXPECT_EQ(dbs->lngCheckConstraintCount(), 0);
    EXPECT_EQ(dbs->strBeforeScript(1), QStringLiteral("PRINT 'kept'"));
    EXPECT_EQ(dbs->GetCurrentNewSchemaObjectIndex(), counter);

    // With no factory installed no reader can be made. The run must fail in the same way, keep the
    // scripts, and leave its reason in the log file.
    InstallReverseEngineerReaderFactory(nullptr);
    EXPECT_FALSE(dbs->ReverseEngineer());
    EXPECT_EQ(dbs->strBeforeScript(1), QStringLiteral("PRINT 'kept'"));
    EXPECT_TRUE(QString::fromUtf8(testsupport::ReadFile(GetLogFilePath()))
                    .contains(QLatin1String("No database reader is available")));
}

TEST_F(ReverseEngineerTest, ImportsThatFailLeaveNothingBehind)
{
    // Starts as true on purpose: the false expected after the call shows that the import resets
    // it, and that one bad table does not end the list of tables.
    bool stop = true;
    // A table without columns, a key to a table that was not read, a
    // trigger without a parent (silently), a rule without a condition.
    udtTableProperties empty = TableRecord(QStringLiteral("Empty"));
    std::vector<udtColumnProperties> none(1);
    EXPECT_FALSE(dbs->ReverseEngineerDatabaseTable(empty, none, stop));
    EXPECT_FALSE(stop);
    EXPECT_EQ(dbs->lngTableCount(), 0);
    // The lookup by name is checked as well as the count, so a half-built table cannot remain
    // findable.
    EXPECT_EQ(dbs->GetTableFromName(QStringLiteral("Empty"), false, 0), nullptr);

    udtTableProperties orders = TableRecord(QStringLiteral("Orders"));
    auto columns = ReverseColumns({ColumnRecord(QStringLiteral("OrderID"), QStringLiteral("Integer"), true)});
    // Orders has to exist for the key below, so that the missing parent table is the single cause
    // of the failure.
    ASSERT_TRUE(dbs->ReverseEngineerDatabaseTable(orders, columns, stop));
    udtForeignKeyProperties key;
    key.blnUseCustomName = true;
    key.strRootName = QStringLiteral("FK_Lost");
    ForeignKeyColumnList pairs(1);
    pairs.push_back({QStringLiteral("OrderID"), QStringLiteral("LostID"), QString()});
    stop = false;
    EXPECT_FALSE(dbs->ReverseEngineerTableDatabaseForeignKey(QStringLiteral("Orders"), QStringLiteral("Lost"), key,
                                                             pairs, QStringLiteral("PrimaryKeyConstraint"), stop));
    EXPECT_EQ(dbs->lngForeignKeyCount(), 0);
    EXPECT_TRUE(Prompts().join(QString()).contains(QLatin1String("Parent Table not found: Lost")));

    // Clears the foreign key message, so the empty list expected next speaks for the trigger
    // alone.
    ui().messageBoxes.clear();
    udtTriggerProperties trigger;
    trigger.strRootName = QStringLiteral("trNowhere");
    EXPECT_FALSE(dbs->ReverseEngineerTableDatabaseTrigger(0, trigger, stop));
    EXPECT_EQ(dbs->lngTriggerCount(), 0);
    EXPECT_TRUE(Prompts().isEmpty());

    EXPECT_FALSE(dbs->ReverseEngineerDatabaseRule(QStringLiteral("Blank"), QStringLiteral("dbo"), QString(), stop));
    EXPECT_EQ(dbs->lngRuleCount(), 0);
    std::vector<udtIndexColumn> noIndexColumns(1);
    udtIndexProperties index;
    // The table ID is valid here, so the refusal comes from the column list, which holds nothing
    // but its unused slot 0.
    EXPECT_FALSE(dbs->ReverseEngineerTableDatabaseIndex(dbs->clsTable(1)->lngTableID(), index, noIndexColumns));
    EXPECT_EQ(dbs->lngIndexCount(), 0);
}

TEST_F(ReverseEngineerTest, TheKindsLimitStopsItsListWithOneMessage)
{
    bool stop = false;
    // Fills the list exactly to the limit. Each name is different, so a clash of names cannot be
    // what stops an import.
    for (int32_t i = 1; i <= CDatabaseSchema::MaximumRuleCount; ++i) {
        const QString name = QStringLiteral("Rule%1").arg(i);
        ASSERT_TRUE(dbs->ReverseEngineerDatabaseRule(name, QStringLiteral("dbo"),
                                                     QStringLiteral("CREATE RULE ") + name + QStringLiteral(" AS @v > 0"),
                                                     stop));
    }
    // Reaching the limit must be silent; the message belongs to the first rule beyond it.
    ASSERT_TRUE(Prompts().isEmpty());
    EXPECT_FALSE(dbs->ReverseEngineerDatabaseRule(QStringLiteral("OneTooMany"), QStringLiteral("dbo"),
                                                  QStringLiteral("CREATE RULE OneTooMany AS @v > 0"), stop));
    // The flag tells the caller to give up on the rest of the list, unlike the failed table import
    // above, which leaves it false.
    EXPECT_TRUE(stop);
    EXPECT_EQ(dbs->lngRuleCount(), CDatabaseSchema::MaximumRuleCount);
    // An assertion rather than an expectation, because first() on an empty list is not allowed.
    ASSERT_EQ(Prompts().size(), 1);
    // The text spells out 300, so changing MaximumRuleCount means this expected message has to
    // change too.
    EXPECT_EQ(Prompts().first(),
              QStringLiteral("CDatabaseSchema::ReverseEngineerDatabaseRule().  Error.") + CRLF
                  + QStringLiteral("A Database Schema can contain a maximum of 300 Rules.") + CRLF
                  + QStringLiteral("Rule: OneTooMany") + CRLF + CRLF
                  + QStringLiteral("No more Rules will be Reverse Engineered"));
}

TEST_F(ReverseEngineerTest, TheFiftyFirstNonClusteredIndexOfATableIsDroppedWithItsMessage)
{
    bool stop = false;
    udtTableProperties orders = TableRecord(QStringLiteral("Orders"));
    auto columns = ReverseColumns({ColumnRecord(QStringLiteral("OrderID"), QStringLiteral("Integer"), true),
                            ColumnRecord(QStringLiteral("Code"), QStringLiteral("Integer"), false)});
    ASSERT_TRUE(dbs->ReverseEngineerDatabaseTable(orders, columns, stop));
    const int32_t tableID = dbs->clsTable(1)->lngTableID();
    // Imports one index on the Code column and returns the result. The table ID is captured by
    // reference and stays the same, so all these indexes count towards the same table's limit.
    auto importIndex = [&](const QString& name, int32_t type) {
        udtIndexProperties index;
        index.blnUseCustomName = true;
        index.strRootName = name;
        index.enuIndexType = type;
        std::vector<udtIndexColumn> indexColumns(1);
        indexColumns.push_back({QStringLiteral("Code"), 0, 2});
        return dbs->ReverseEngineerTableDatabaseIndex(tableID, index, indexColumns);
    };
    // The clustered primary key does not count: 50 non-clustered indexes fit.
    for (int32_t i = 1; i <= CDatabaseSchema::MaximumNonClusteredIndexCount; ++i)
        ASSERT_TRUE(importIndex(QStringLiteral("IX_%1").arg(i), 1)) << i;
    ASSERT_TRUE(Prompts().isEmpty()) << Prompts().join(QStringLiteral("\n")).toStdString();
    // This is one index past the limit, of the same type and on the same column as those accepted,
    // so the count alone can be the reason it is dropped.
    EXPECT_FALSE(importIndex(QStringLiteral("IX_Over"), 1));
    // The total stays at the limit, which shows that the rejected index was not left in the
    // document.
    EXPECT_EQ(dbs->lngIndexCount(), CDatabaseSchema::MaximumNonClusteredIndexCount);
    ASSERT_EQ(Prompts().size(), 1);
    // Checks three fragments instead of the full text: that the index was dropped, which one it
    // was, and which limit was hit.
    EXPECT_TRUE(Prompts().first().contains(QLatin1String("Index Dropped: ")));
    EXPECT_TRUE(Prompts().first().contains(QLatin1String("IX_Over")));
    EXPECT_TRUE(Prompts().first().contains(QLatin1String(" Non-Clustered Index limit:")));
}

} // namespace
