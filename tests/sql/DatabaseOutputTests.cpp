// Generation into a database on the catalog stand-in: the statement
// executor and its prompt, the transaction's end, script pages and the
// whole run.
#include "database/CatalogStandInFixture.h"
#include "sql/GeneratorTestFixture.h"

#include "IDatabaseDialogs.h"
#include "IMainWindowServices.h"
#include "modUtilities.h"
#include "support/FakeDatabaseDialogs.h"

using textconstants::CRLF;

namespace {

class DatabaseOutputTest : public GeneratorTest, public databasetest::CatalogStandIn {
protected:
    void SetUp() override
    {
        // The base comes first because the last line of this method already uses the document it
        // sets up.
        GeneratorTest::SetUp();
        CreateStandIn();
        // Items takes plain inserts, so its row count tells whether work was kept. The key of
        // Child is deferred: a row without a parent is accepted at once and fails only at the
        // commit, which the transaction test needs.
        ASSERT_TRUE(RunOnCatalog(QStringLiteral("CREATE TABLE Items (id INTEGER PRIMARY KEY, name TEXT);"
                                                "CREATE TABLE Parent (id INTEGER PRIMARY KEY);"
                                                "CREATE TABLE Child (pid INTEGER REFERENCES Parent(id)"
                                                " DEFERRABLE INITIALLY DEFERRED)")));
        // The address of a member is installed, so TearDown() must take it out again before the
        // fixture is destroyed.
        InstallDatabaseDialogs(&logins);
        logins.login = target;
        logins.password = QStringLiteral("pw");
        dbs->SetDatabaseTarget(target);
    }
    void TearDown() override
    {
        generator.reset();
        InstallDatabaseDialogs(nullptr);
        RemoveStandIn();
        GeneratorTest::TearDown();
    }
    // A generator on the document with an open connection to the stand-in.
    CGenerateDatabaseSchemaSQL& Connected()
    {
        // Replaces the generator of an earlier call. A reference returned before this point is no
        // longer valid, so a test that calls Connected() in a loop must take the new one each
        // time.
        generator = std::make_unique<CGenerateDatabaseSchemaSQL>();
        udtGenerateSQLFormValues values;
        values.enuGenerateTo = GenerateToDatabase;
        generator->SetGenerateSQLObjects(dbs.get(), values);
        auto connection = std::make_unique<CDatabaseSchemaConnection>();
        // EXPECT and not ASSERT, because the ASSERT macros need a function that returns void.
        EXPECT_TRUE(connection->OpenDatabaseConnection(target, QString()));
        generator->SetDatabaseSchemaConnection(std::move(connection));
        return *generator;
    }
    // The table name is pasted into the query, so it must be a plain identifier. toInt() turns a
    // result that is not a number into 0.
    int Count(const QString& table) { return CatalogValue(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }
    static QStringList List(const QStringList& statements)
    {
        // The statements go behind whatever NewStringArray() starts with. The prompt counts in the
        // tests show that this start is not itself sent as a failing statement.
        QStringList list = NewStringArray();
        list.append(statements);
        return list;
    }

    testsupport::FakeDatabaseDialogs logins;
    std::unique_ptr<CGenerateDatabaseSchemaSQL> generator;
};

// SQLite names the token it stopped at, here the first word, so BAD ONE and BAD TWO give the same
// text. The (1) is SQLite's general error code.
const QString kDatabaseOutputSyntaxError = QStringLiteral("[SQLite]") + CRLF + QStringLiteral("near \"BAD\": syntax error (1)");

} // namespace

TEST_F(DatabaseOutputTest, EachFailureReachesThePromptWithItsWholeStatement)
{
    CGenerateDatabaseSchemaSQL& run = Connected();
    // The answers are used up in order: 5 (Ignore) goes on after BAD ONE, 2 (Cancel) stops at BAD
    // TWO, so the insert of row 2 is not reached.
    HeadlessPrompts().queuedIgnoreAnswers = {5, 2};
    ASSERT_TRUE(run.clsDatabaseSchemaConnection()->BeginTransaction());
    EXPECT_FALSE(run.SaveSQLToDatabase(List({QStringLiteral("INSERT INTO Items VALUES (1, 'a')"),
                                             QStringLiteral("BAD ONE"), QStringLiteral("BAD TWO"),
                                             QStringLiteral("INSERT INTO Items VALUES (2, 'b')")}),
                                       QStringLiteral("Executing Table Scripts")));
    ASSERT_EQ(HeadlessPrompts().ignoreTexts.size(), 2);
    EXPECT_EQ(HeadlessPrompts().ignoreTexts[0], QStringLiteral("SaveSQLToDatabase().  Error#1") + CRLF + kDatabaseOutputSyntaxError
                                                    + CRLF + CRLF + QStringLiteral("Script:") + CRLF
                                                    + QStringLiteral("BAD ONE"));
    EXPECT_TRUE(HeadlessPrompts().ignoreTexts[1].endsWith(QStringLiteral("Script:") + CRLF + QStringLiteral("BAD TWO")));
    // The last answer stays readable after the call; it is what tells a cancelled run from one
    // whose failures were ignored.
    EXPECT_EQ(run.lngErrorResponse(), 2);
    // The progress text ends at 100% although the last statement was not sent.
    EXPECT_EQ(ui().statusTexts.back(), QStringLiteral("Executing Table Scripts 100%"));
    // Cancel: the run's end rolls everything back.
    bool partial = true;
    // The flag starts as true, so finding it false proves that the call wrote it.
    EXPECT_FALSE(run.EndDatabaseTransaction(false, partial));
    EXPECT_FALSE(partial);
    // The first insert had succeeded before the failures, so an empty table shows the rollback and
    // not merely that nothing was sent.
    EXPECT_EQ(Count(QStringLiteral("Items")), 0);
}

TEST_F(DatabaseOutputTest, IgnoreAllHoldsForTheRestOfTheRunOnly)
{
    CGenerateDatabaseSchemaSQL& run = Connected();
    // A single answer for two bad statements: 6 (Ignore All) has to cover BAD 2 as well, and the
    // one recorded prompt below proves that it does.
    HeadlessPrompts().queuedIgnoreAnswers = {6};
    ASSERT_TRUE(run.clsDatabaseSchemaConnection()->BeginTransaction());
    // Ignored failures do not count against the result, so the call returns true and the valid
    // insert after them is still executed.
    EXPECT_TRUE(run.SaveSQLToDatabase(List({QStringLiteral("BAD 1"), QStringLiteral("BAD 2"),
                                            QStringLiteral("INSERT INTO Items VALUES (1, 'a')")}),
                                      QStringLiteral("Executing Rule Scripts")));
    EXPECT_EQ(HeadlessPrompts().ignoreTexts.size(), 1);
    bool partial = false;
    EXPECT_TRUE(run.EndDatabaseTransaction(true, partial));
    EXPECT_EQ(Count(QStringLiteral("Items")), 1);
    // A new run asks again.
    run.ResetErrorResponse();
    // No answer is queued any more. The prompt is shown again because the standing Ignore All was
    // reset, and the false result shows that an unanswered prompt does not count as Ignore.
    EXPECT_FALSE(run.ExecuteSQLStatement(QStringLiteral("BAD 3"), QString(), QString()));
    EXPECT_EQ(HeadlessPrompts().ignoreTexts.size(), 2);
    // With both name arguments empty, the prompt falls back to the name of the executing method;
    // compare the script page test, where the caller's name and page stand there.
    EXPECT_TRUE(HeadlessPrompts().ignoreTexts[1].startsWith(QStringLiteral("ExecuteSQLStatement().  Error#1")));
}

TEST_F(DatabaseOutputTest, TheTransactionEndCommitsOnlyASuccessfulRun)
{
    CGenerateDatabaseSchemaSQL& run = Connected();
    // Refers to the connection the generator owns, so it is valid only while that generator keeps
    // it.
    CDatabaseSchemaConnection& connection = *run.clsDatabaseSchemaConnection();
    bool partial = false;
    // A commit that fails on the deferred key is rolled back and fails.
    ASSERT_TRUE(connection.BeginTransaction());
    // Returns true although no Parent 7 exists: the deferred key is not checked until the commit.
    // The failure therefore has to be reported by EndDatabaseTransaction() below.
    EXPECT_TRUE(run.SaveSQLToDatabase(List({QStringLiteral("INSERT INTO Child VALUES (7)"),
                                            QStringLiteral("INSERT INTO Items VALUES (1, 'a')")}),
                                      QStringLiteral("Executing Foreign Key Scripts")));
    EXPECT_FALSE(run.EndDatabaseTransaction(true, partial));
    EXPECT_FALSE(partial);
    // The insert into Items was valid on its own. It is gone too, so the failed commit undid the
    // whole transaction and not just the offending row.
    EXPECT_EQ(Count(QStringLiteral("Items")), 0);
    EXPECT_EQ(Count(QStringLiteral("Child")), 0);
    // A failed begin (closed connection) sends nothing.
    connection.CloseDatabaseConnection();
    // Drops earlier boxes so that the count of one below belongs to this call alone.
    HeadlessUI().Clear();
    EXPECT_FALSE(run.GenerateSchemaObjectSQLToDatabase(false));
    // Neither dialog appears: the failure to begin is reported before the user is asked for
    // anything.
    EXPECT_EQ(logins.shownCount, 0);
    EXPECT_EQ(dialog.confirmDropShownCount, 0);
    ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
    EXPECT_TRUE(HeadlessUI().messageBoxes[0].prompt.startsWith(
        QStringLiteral("CGenerateDatabaseSchemaSQL::GenerateSchemaObjectSQLToDatabase().  Error#")));
}

TEST_F(DatabaseOutputTest, ScriptPagesRunBatchBySplitAtGo)
{
    CGenerateDatabaseSchemaSQL& run = Connected();
    ASSERT_TRUE(run.clsDatabaseSchemaConnection()->BeginTransaction());
    // GO separates batches only when it stands alone on a line, in upper or lower case. The 'GO'
    // inside the first literal is data, and the closing go leaves no empty batch behind. Had a GO
    // been sent to SQLite, it would have been a syntax error and a prompt, and this call would not
    // return true without a queued answer.
    EXPECT_TRUE(run.ExecuteScriptPage(QStringLiteral("INSERT INTO Items VALUES (1, 'GO')") + CRLF
                                          + QStringLiteral("GO") + CRLF
                                          + QStringLiteral("INSERT INTO Items VALUES (2, 'b')") + CRLF
                                          + QStringLiteral("go"),
                                      QStringLiteral("SaveBeforeScriptSQLToDatabase"), QStringLiteral("Page 1")));
    HeadlessPrompts().queuedIgnoreAnswers = {2};
    // Cancel at the first batch ends the page, so row 3 is not inserted.
    EXPECT_FALSE(run.ExecuteScriptPage(QStringLiteral("BAD") + CRLF + QStringLiteral("GO") + CRLF
                                           + QStringLiteral("INSERT INTO Items VALUES (3, 'c')"),
                                       QStringLiteral("SaveAfterScriptSQLToDatabase"), QStringLiteral("Page 4")));
    ASSERT_EQ(HeadlessPrompts().ignoreTexts.size(), 1);
    // The prefix is built from the caller's name with the page label in brackets, which is how a
    // user finds the page at fault.
    EXPECT_TRUE(HeadlessPrompts().ignoreTexts[0].startsWith(
        QStringLiteral("SaveAfterScriptSQLToDatabase(Page 4).  Error#1")));
    bool partial = false;
    // Whether to commit is the caller's decision, passed as the first argument. Passing true here
    // keeps the two rows of page 1 although a later page was cancelled.
    EXPECT_TRUE(run.EndDatabaseTransaction(true, partial));
    EXPECT_EQ(Count(QStringLiteral("Items")), 2);
}

TEST_F(DatabaseOutputTest, DropAllRefusesTheSystemDatabasesByTheTypedAndTheOpenedName)
{
    // Two names are checked because the text the user typed and the database the server opened can
    // differ. The refusal quotes the one that matched, in its own spelling: MODEL typed with model
    // opened gives MODEL, while Shop typed with TEMPDB opened gives TEMPDB. The masterpiece row
    // shows that the whole name is compared, not its beginning.
    struct Case {
        const char* typed;
        const char* opened;   // what DB_NAME() answers after connecting
        const char* refused;  // the name the refusal gives; null: the warning comes
    } cases[] = {
        {"master", "master", "master"}, {"MODEL", "model", "MODEL"}, {"msdb", "msdb", "msdb"},
        {"TempDB", "tempdb", "TempDB"},
        // The connection opened elsewhere than the text says.
        {"Shop", "master", "master"}, {"Shop", "TEMPDB", "TEMPDB"},
        {"Shop", "Shop", nullptr}, {"Shop", "masterpiece", nullptr},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.typed) + QStringLiteral(" / ") + QString::fromLatin1(c.opened);
        // Set before connecting, so the answer to DB_NAME() is already in place for the new
        // connection.
        qputenv("TW_CATALOG_DATABASE_NAME", c.opened);
        udtServerConnection typed = target;
        typed.strName = QString::fromLatin1(c.typed);
        // Only the document's target gets the typed name. Connected() still opens the fixture's
        // own target, and this is how the two names come to differ.
        dbs->SetDatabaseTarget(typed);
        CGenerateDatabaseSchemaSQL& run = Connected();
        HeadlessUI().Clear();
        // No at the final warning: nothing is dropped either way.
        EXPECT_FALSE(run.DropAllDatabaseObjects()) << qPrintable(name);
        // Exactly one box in either case: a refused name does not reach the warning, and an
        // accepted one shows the warning and no refusal.
        ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u) << qPrintable(name);
        if (c.refused) {
            EXPECT_EQ(HeadlessUI().messageBoxes[0].prompt,
                      QStringLiteral("CGenerateDatabaseSchemaSQL::DropAllDatabaseObjects().  Error.") + CRLF
                          + QStringLiteral("Cannot drop all objects of the system Database: ")
                          + QString::fromLatin1(c.refused))
                << qPrintable(name);
        } else {
            EXPECT_EQ(HeadlessUI().messageBoxes[0].title, QStringLiteral("FINAL WARNING!")) << qPrintable(name);
        }
    }
}

TEST_F(DatabaseOutputTest, AWholeRunOnTheStandInFailsAtItsFirstSetStatementAndChangesNothing)
{
    AddEveryKind();
    // The log is read as a whole below, so lines from earlier runs must not be in it.
    QFile::remove(GetLogFilePath());
    // This insert is valid in SQLite. If the before script had been sent ahead of the SET
    // statement, it would have succeeded and could leave a row.
    dbs->setStrBeforeScript(1, QStringLiteral("INSERT INTO Items VALUES (9, 'before')"));
    dialog.values = AllObjects(GenerateToDatabase);
    // With 1 from both dialogs the run goes on past them to its first statement.
    dialog.confirmDropResult = 1;
    logins.result = 1;
    bool dropAll = false;
    CGenerateDatabaseSchemaSQL run;
    EXPECT_FALSE(run.GenerateSQL(dbs.get(), false, dropAll));
    EXPECT_EQ(logins.shownCount, 1);
    // Compares the number of calls as well as the value: one login dialog, shown without
    // permission to edit the target.
    EXPECT_EQ(logins.allowTargetEdits, std::vector<bool>{false});
    EXPECT_EQ(dialog.confirmDropShownCount, 1);
    // SET QUOTED_IDENTIFIER ON goes first, before any text the user wrote
    // (SQLite knows no SET): its failure is collected, then the failure box.
    const QString log = QString::fromUtf8(testsupport::ReadFile(GetLogFilePath()));
    EXPECT_TRUE(log.contains(QStringLiteral("Script:") + CRLF + QStringLiteral("SET QUOTED_IDENTIFIER ON")))
        << qPrintable(log);
    // A later SET statement would have failed in the same way and been logged; its absence shows
    // that the run ended at the first failure.
    EXPECT_FALSE(log.contains(QStringLiteral("SET NOCOUNT ON")));
    bool failureBox = false;
    for (const RecordedMessageBox& box : HeadlessUI().messageBoxes)
        failureBox = failureBox
                     || box.prompt == QStringLiteral("Generate to database failed.") + CRLF
                                          + QStringLiteral("No changes were made to the database.");
    EXPECT_TRUE(failureBox);
    EXPECT_EQ(Count(QStringLiteral("Items")), 0);
    // The login is marked as stored on the document even though the run itself failed.
    EXPECT_TRUE(dbs->GetDatabaseTarget().blnLoginStored);
    // The SET failure is fatal and is not offered for ignoring, so no prompt was recorded.
    EXPECT_TRUE(HeadlessPrompts().ignoreTexts.isEmpty());
}

namespace {

// The statements the prompts showed, in order.
QStringList PromptedStatements()
{
    QStringList statements;
    // The marker is nine characters long, seven for "Script:" and two for the line break, so mid()
    // begins at the statement and takes everything to the end, further lines included. The marker
    // must be present: without it indexOf() gives -1 and the result would start at position 8.
    for (const QString& text : HeadlessPrompts().ignoreTexts)
        statements.append(text.mid(text.indexOf(QStringLiteral("Script:\r\n")) + 9));
    return statements;
}

// Key 4 belongs to Lines (2) and references Orders (1). Dual exists twice, under owners 1 and 5,
// to test that names are told apart by owner. Two rows must produce no drop: the index row with
// indid 0, and the type int, whose usertype 7 lies below the 257 at which user types begin. The
// doubled quote in Mon''ey stores a single one.
const char* kDropCatalogRows =
    "INSERT INTO SYSUSERS VALUES (5, 'sales');"
    "INSERT INTO SYSOBJECTS (id, name, uid, xtype, type, parent_obj) VALUES"
    " (1, 'Orders', 1, 'U ', 'U ', 0), (2, 'Lines', 1, 'U ', 'U ', 0), (3, 'Archive', 5, 'U ', 'U ', 0),"
    " (4, 'FK_Lines_Orders', 1, 'F ', 'F ', 2), (7, 'Dual', 1, 'U ', 'U ', 0), (8, 'Dual', 5, 'U ', 'U ', 0);"
    "INSERT INTO SYSFOREIGNKEYS VALUES (4, 2, 1, 1, 1, 1);"
    "INSERT INTO SYSINDEXES (id, indid, name) VALUES (2, 2, 'IX_Date'), (3, 0, 'Archive');"
    "INSERT INTO SYSTYPES (name, xtype, usertype, length, prec, scale, allownulls) VALUES"
    " ('int', 56, 7, 4, 10, 0, 1), ('Mon''ey', 60, 257, 8, 19, 4, 1)";

} // namespace

TEST_F(DatabaseOutputTest, DropAllReachesThePromptWithEveryStatementInItsOrder)
{
    ASSERT_TRUE(RunOnCatalog(QString::fromLatin1(kDropCatalogRows)));
    CGenerateDatabaseSchemaSQL& run = Connected();
    HeadlessUI().queuedAnswers = {vbYes};
    // Twenty times Ignore, more than the nine statements need, because each drop fails on SQLite
    // and would otherwise stop the run.
    HeadlessPrompts().queuedIgnoreAnswers = std::vector<int32_t>(20, 5);
    EXPECT_TRUE(run.DropAllDatabaseObjects());
    EXPECT_EQ(HeadlessUI().messageBoxes.at(0).title, QStringLiteral("FINAL WARNING!"));
    // Constraints go first, then indexes, then tables by name, then types. The key appears twice
    // because its first drop failed here and left it in the catalog: the step that drops Orders
    // looks up the keys still referencing that table and tries again. The two places format the
    // statement differently, one with a line break and one without.
    EXPECT_EQ(PromptedStatements(),
              (QStringList{QStringLiteral("ALTER TABLE [dbo].[Lines]\r\nDROP CONSTRAINT [FK_Lines_Orders]"),
                           QStringLiteral("DROP INDEX [dbo].[Lines].[IX_Date]"),
                           QStringLiteral("DROP TABLE [sales].[Archive]"),
                           QStringLiteral("DROP TABLE [dbo].[Dual]"),
                           QStringLiteral("DROP TABLE [sales].[Dual]"),
                           QStringLiteral("DROP TABLE [dbo].[Lines]"),
                           QStringLiteral("ALTER TABLE [dbo].[Lines] DROP CONSTRAINT [FK_Lines_Orders]"),
                           QStringLiteral("DROP TABLE [dbo].[Orders]"),
                           QStringLiteral("EXEC sp_droptype 'Mon''ey'")}));
    // Index 6 is the second drop of the key. Its prompt names both the referenced table and the
    // key.
    EXPECT_TRUE(HeadlessPrompts().ignoreTexts.at(6).startsWith(
        QStringLiteral("DropTableForeignKeysFromDatabase(Orders::FK_Lines_Orders).  Error#1")));
    // Dropping takes up the first half of the progress bar; the rest is left for generating.
    EXPECT_EQ(ui().progressValues.back(), 50);
    // Cancel at the first failure ends the drops.
    HeadlessPrompts().Clear();
    // The confirmation has to be queued again, since the first run used up its answer.
    HeadlessUI().queuedAnswers = {vbYes};
    HeadlessPrompts().queuedIgnoreAnswers = {2};
    EXPECT_FALSE(run.DropAllDatabaseObjects());
    EXPECT_EQ(HeadlessPrompts().ignoreTexts.size(), 1);
    // No at the final warning drops nothing.
    HeadlessPrompts().Clear();
    // Nothing is queued for the warning this time, and an unanswered warning counts as a refusal.
    EXPECT_FALSE(run.DropAllDatabaseObjects());
    EXPECT_TRUE(HeadlessPrompts().ignoreTexts.isEmpty());
}

TEST_F(DatabaseOutputTest, TheSchemaDropsTakeOnlyWhatTheCatalogHoldsOnce)
{
    ASSERT_TRUE(RunOnCatalog(QString::fromLatin1(kDropCatalogRows)));
    CTable* orders = AddTable(QStringLiteral("Orders"), {{QStringLiteral("A"), QStringLiteral("Integer")}});
    CTable* dual = AddTable(QStringLiteral("Dual"), {{QStringLiteral("A"), QStringLiteral("Integer")}});
    CTable* fresh = AddTable(QStringLiteral("Fresh"), {{QStringLiteral("A"), QStringLiteral("Integer")}});
    CGenerateDatabaseSchemaSQL& run = Connected();
    udtGenerateSQLFormValues values;
    // The leading 0 is no table and yields no statement in the expected list.
    values.lngTableIDs = {0, orders->lngTableID(), dual->lngTableID(), fresh->lngTableID()};
    // Replaces the empty selection that Connected() had set. The connection handed over in between
    // stays in use.
    run.SetGenerateSQLObjects(dbs.get(), values);
    HeadlessPrompts().queuedIgnoreAnswers = std::vector<int32_t>(10, 5);
    EXPECT_TRUE(run.DropDatabaseSchemaObjects());
    // A table without an owner is the default schema's (the Dual of dbo,
    // not of sales); Fresh is not there. The key that references Orders
    // goes first.
    EXPECT_EQ(PromptedStatements(),
              (QStringList{QStringLiteral("ALTER TABLE [dbo].[Lines] DROP CONSTRAINT [FK_Lines_Orders]"),
                           QStringLiteral("DROP TABLE [dbo].[Orders]"), QStringLiteral("DROP TABLE [dbo].[Dual]")}));
    // The step reports completion although its statements failed and were ignored.
    EXPECT_TRUE(ui().statusTexts.contains(QStringLiteral("Dropping Tables 100%")));
    EXPECT_EQ(ui().progressValues.back(), 50);
}

TEST_F(DatabaseOutputTest, DropsFindObjectsByTheirOwnerQualifiedNames)
{
    // SQL Server 2022 with the schema sales: its Orders, referenced by a key
    // of dbo's Lines, and its Or]d'ers with an index and a check constraint.
    StartTrace();
    // With this version the schema names are found in tw_schemas, where sales is registered below;
    // the older catalog rows of the other tests put it in SYSUSERS.
    ASSERT_TRUE(SetServerVersion(QStringLiteral("16.0.1000.6")));
    ASSERT_TRUE(RunOnCatalog(QStringLiteral(
        "INSERT INTO tw_schemas VALUES (5, 'sales');"
        "INSERT INTO sysobjects (id, name, uid, xtype, type, parent_obj) VALUES"
        " (1, 'Orders', 5, 'U ', 'U ', 0), (3, 'Lines', 1, 'U ', 'U ', 0), (4, 'FK_Lines_Orders', 1, 'F ', 'F ', 3),"
        " (6, 'Or]d''ers', 5, 'U ', 'U ', 0), (7, 'CK_O''k', 5, 'C ', 'C ', 6);"
        "INSERT INTO sysforeignkeys VALUES (4, 3, 1, 1, 1, 1);"
        "INSERT INTO sysindexes (id, indid, name) VALUES (6, 2, 'IX_]')")));
    // A type of the name in each of the two schemas: the drops name sales'.
    ASSERT_TRUE(RunOnCatalog(QStringLiteral("INSERT INTO systypes (name, xtype, usertype, uid) VALUES"
                                            " ('Amount', 60, 258, 1), ('Amount', 60, 257, 5)")));
    CTable* orders = AddTable(QStringLiteral("Orders"), {{QStringLiteral("A"), QStringLiteral("Integer")}});
    // This is a copy, so the changed owner takes effect only when it is set back on the table.
    udtTableProperties properties = orders->udtTableProperties();
    properties.strOwner = QStringLiteral("sales");
    orders->setUdtTableProperties(properties);
    auto owned = std::make_unique<CType>();
    // The plain pointer is taken before the move. After Append() the document owns the type, and
    // this pointer is the way to reach it.
    CType* money = owned.get();
    money->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
    dbs->Append(std::move(owned));
    udtTypeProperties type = money->udtTypeProperties();
    type.strRootName = QStringLiteral("Amount");
    type.strOwner = QStringLiteral("sales");
    money->setUdtTypeProperties(type);
    CGenerateDatabaseSchemaSQL& run = Connected();
    udtGenerateSQLFormValues values;
    values.lngTableIDs = {0, orders->lngTableID()};
    values.lngTypeIDs = {0, money->lngTypeID()};
    run.SetGenerateSQLObjects(dbs.get(), values);
    HeadlessPrompts().queuedIgnoreAnswers = std::vector<int32_t>(10, 5);
    EXPECT_TRUE(run.DropDatabaseSchemaObjects());
    // The key belongs to a table of dbo but references the Orders of sales, so it has to go first
    // under its own table's owner. The type's qualified name stands in brackets inside a string,
    // because sp_droptype takes it as text.
    EXPECT_EQ(PromptedStatements(),
              (QStringList{QStringLiteral("ALTER TABLE [dbo].[Lines] DROP CONSTRAINT [FK_Lines_Orders]"),
                           QStringLiteral("DROP TABLE [sales].[Orders]"),
                           QStringLiteral("EXEC sp_droptype '[sales].[Amount]'")}));
    // Only the owner's type is looked for: in a schema without one there is
    // nothing to drop.
    HeadlessPrompts().Clear();
    type.strOwner = QStringLiteral("audit");
    money->setUdtTypeProperties(type);
    // Orders is taken out of the selection: its drop failed on SQLite, so it is still in the
    // catalog and would prompt again.
    values.lngTableIDs = {0};
    run.SetGenerateSQLObjects(dbs.get(), values);
    EXPECT_TRUE(run.DropDatabaseSchemaObjects());
    EXPECT_TRUE(PromptedStatements().isEmpty()) << qPrintable(PromptedStatements().join(QLatin1Char('\n')));

    HeadlessPrompts().Clear();
    HeadlessUI().queuedAnswers = {vbYes};
    HeadlessPrompts().queuedIgnoreAnswers = std::vector<int32_t>(20, 5);
    EXPECT_TRUE(run.DropAllDatabaseObjects());
    // Inside brackets a closing bracket is doubled and a quote stays as it is: IX_] becomes
    // [IX_]]], and Or]d'ers becomes [Or]]d'ers]. By name, Or]d'ers sorts before Orders because ]
    // comes before the lower-case d. Both Amount types are dropped, each under its owner.
    EXPECT_EQ(PromptedStatements(),
              (QStringList{QStringLiteral("ALTER TABLE [sales].[Or]]d'ers]\r\nDROP CONSTRAINT [CK_O'k]"),
                           QStringLiteral("ALTER TABLE [dbo].[Lines]\r\nDROP CONSTRAINT [FK_Lines_Orders]"),
                           QStringLiteral("DROP INDEX [sales].[Or]]d'ers].[IX_]]]"),
                           QStringLiteral("DROP TABLE [dbo].[Lines]"),
                           QStringLiteral("DROP TABLE [sales].[Or]]d'ers]"),
                           QStringLiteral("ALTER TABLE [dbo].[Lines] DROP CONSTRAINT [FK_Lines_Orders]"),
                           QStringLiteral("DROP TABLE [sales].[Orders]"),
                           QStringLiteral("EXEC sp_droptype '[dbo].[Amount]'"),
                           QStringLiteral("EXEC sp_droptype '[sales].[Amount]'")}));
    // Lets go of the connection before the trace is read.
    generator.reset();
    // Compared with an empty list and not counted, so a failure prints the offending names.
    EXPECT_EQ(databasetest::CatalogMisspellings(TraceText()), QStringList());
}

TEST_F(DatabaseOutputTest, AFailedCatalogQueryOfDropAllIsAFailedStepThatCancelRollsBack)
{
    // The tables' step drops main's Items (a name SQLite takes), then the
    // types' catalog query fails.
    ASSERT_TRUE(RunOnCatalog(QStringLiteral("INSERT INTO sysusers VALUES (7, 'main');"
                                            "INSERT INTO sysobjects (id, name, uid, xtype, type, parent_obj) VALUES"
                                            " (50, 'Items', 7, 'U ', 'U ', 0);"
                                            "DROP TABLE systypes")));
    // Asks SQLite's own table list, because the test is about whether the table itself exists and
    // not about its rows.
    const auto itemsThere = [this] {
        return CatalogValue(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Items'")).toInt() == 1;
    };
    const QString query =
        QStringLiteral("SELECT name, USER_NAME(uid) AS strOwner FROM systypes WHERE usertype >= 257 ORDER BY name");
    // The rules come after the types, so this status text is the sign that the drops went on past
    // the failed query.
    const auto reachedRules = [this] {
        return ui().statusTexts.contains(QStringLiteral("Dropping Rules 100%"));
    };

    // Ignore: the kind is skipped and the drops go on.
    {
        CGenerateDatabaseSchemaSQL& run = Connected();
        // DropAllDatabaseObjects() is called directly here, so the test opens the transaction
        // itself. SQLite can roll back a DROP TABLE, which is why Items is back after the end.
        ASSERT_TRUE(run.clsDatabaseSchemaConnection()->BeginTransaction());
        HeadlessUI().queuedAnswers = {vbYes};
        HeadlessPrompts().queuedIgnoreAnswers = {5};
        EXPECT_TRUE(run.DropAllDatabaseObjects());
        ASSERT_EQ(HeadlessPrompts().ignoreTexts.size(), 1);
        const QString prompt = HeadlessPrompts().ignoreTexts[0];
        EXPECT_TRUE(prompt.startsWith(QStringLiteral("DropAllDatabaseTypes().  Error#"))) << qPrintable(prompt);
        EXPECT_TRUE(prompt.contains(QStringLiteral("no such table: systypes"))) << qPrintable(prompt);
        // For a failed query the prompt shows the query text where it otherwise shows the failed
        // statement.
        EXPECT_TRUE(prompt.endsWith(QStringLiteral("Script:") + CRLF + query)) << qPrintable(prompt);
        EXPECT_TRUE(reachedRules());
        bool partial = false;
        EXPECT_FALSE(run.EndDatabaseTransaction(false, partial));
        EXPECT_TRUE(itemsThere());
    }

    // Cancel in a whole run: the drops stop there, the run is rolled back
    // and says it failed.
    HeadlessPrompts().Clear();
    HeadlessUI().Clear();
    // reachedRules() searches the complete list, and the first part of this test did reach the
    // rules, so its texts must go.
    ui().statusTexts.clear();
    // Ends the first part's connection before the whole run opens one of its own.
    generator.reset();
    StartTrace();
    dialog.values = AllObjects(GenerateToDatabase);
    // Has to follow the assignment above, which would overwrite it.
    dialog.values.blnDropAllDatabaseObjects = true;
    logins.result = 1;
    HeadlessUI().queuedAnswers = {vbYes};
    HeadlessPrompts().queuedIgnoreAnswers = {2};
    bool dropAll = false;
    CGenerateDatabaseSchemaSQL run;
    EXPECT_FALSE(run.GenerateSQL(dbs.get(), false, dropAll));
    // The flag reports the user's choice back to the caller, even though the run failed.
    EXPECT_TRUE(dropAll);
    ASSERT_EQ(HeadlessPrompts().ignoreTexts.size(), 1);
    EXPECT_TRUE(HeadlessPrompts().ignoreTexts[0].startsWith(QStringLiteral("DropAllDatabaseTypes().  Error#")));
    EXPECT_FALSE(reachedRules());
    // The generating part did not start after the cancelled drops.
    EXPECT_FALSE(TraceText().contains(QStringLiteral("SET NOCOUNT ON"))) << qPrintable(TraceText());
    bool failed = false;
    for (const RecordedMessageBox& box : HeadlessUI().messageBoxes) {
        // Checked on each box, so a success message cannot slip in beside the failure message.
        EXPECT_NE(box.prompt, QStringLiteral("Generate to database successful."));
        failed = failed
                 || box.prompt == QStringLiteral("Generate to database failed.") + CRLF
                                      + QStringLiteral("No changes were made to the database.");
    }
    EXPECT_TRUE(failed);
    EXPECT_TRUE(itemsThere());
}
