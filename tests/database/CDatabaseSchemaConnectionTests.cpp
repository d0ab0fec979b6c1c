// The connection on the catalog stand-in: opening, the connection string,
// queries, statements, transactions, the look-ups and the log texts.
#include "database/CatalogStandInFixture.h"

#include "modDatabaseUtilities.h"
#include "modUtilities.h"

#include <QElapsedTimer>
#include <QTimer>

using databasetest::CatalogStandInTest;
using textconstants::CRLF;

namespace {

class ConnectionTest : public CatalogStandInTest {
protected:
    bool Open(CDatabaseSchemaConnection& connection) { return connection.OpenDatabaseConnection(target, password); }
    // Used in failure messages, so that a failed open prints the error the program would have
    // shown.
    QString AllBoxTexts() const
    {
        QString text;
        for (const RecordedMessageBox& box : HeadlessUI().messageBoxes)
            text += box.prompt + box.title;
        return text;
    }
    // Holds ";", "{" and "=", which have a meaning in a connection string, so opening with it
    // relies on the value being quoted. It has no "};", which would be refused before connecting.
    QString password = QStringLiteral("Secret;{pw=1");
};

} // namespace

// The server type has to be checked before the old connection is closed. Were the order reversed,
// the refused call would also end the connection opened at the start.
TEST_F(ConnectionTest, OnlyServerTypeOneIsOpenedAndARefusalLeavesAnOpenConnectionAlone)
{
    CDatabaseSchemaConnection connection;
    ASSERT_TRUE(Open(connection)) << qPrintable(AllBoxTexts());
    for (int32_t type : {0, 2}) {
        udtServerConnection other = target;
        other.lngType = type;
        // Cleared on each pass, so the single box counted below belongs to this server type.
        HeadlessUI().Clear();
        EXPECT_FALSE(connection.OpenDatabaseConnection(other, password));
        ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
        EXPECT_EQ(HeadlessUI().messageBoxes[0].prompt,
                  QStringLiteral("CDatabaseSchemaConnection::OpenDatabaseConnection().  Error: Database Server Type "
                                 "not selected."));
        EXPECT_TRUE(connection.IsDatabaseConnectionOpen());
    }
}

// The string is built without opening anything. Port=1433 appears for "db1" and "a}b}", but not
// for "db1\SQL2000", which names an instance, nor for "db1,1500", which carries its own port.
// Windows authentication puts TRUSTED_CONNECTION in place of UID and PWD.
TEST_F(ConnectionTest, TheConnectionStringQuotesEveryValueAndAddsThePortOnlyForABareHost)
{
    SetConnectionBase(QStringLiteral("driver={SQL Server};"));
    struct Case {
        QString server;
        bool windows;
        QString expected;
    } cases[] = {
        {QStringLiteral("db1"), false,
         QStringLiteral("driver={SQL Server};server={db1};database={Shop};Port=1433;UID={sa};PWD={Secret;{pw=1};")},
        {QStringLiteral("db1\\SQL2000"), false,
         QStringLiteral("driver={SQL Server};server={db1\\SQL2000};database={Shop};UID={sa};PWD={Secret;{pw=1};")},
        {QStringLiteral("db1,1500"), true,
         QStringLiteral("driver={SQL Server};server={db1,1500};database={Shop};TRUSTED_CONNECTION=TRUE;")},
        // A value with "}" stands in braces too: only "};" ends it.
        {QStringLiteral("a}b}"), true,
         QStringLiteral("driver={SQL Server};server={a}b}};database={Shop};Port=1433;TRUSTED_CONNECTION=TRUE;")},
    };
    for (const Case& c : cases) {
        udtServerConnection login = target;
        login.strServer = c.server;
        login.blnUseWindowsAuthentication = c.windows;
        EXPECT_EQ(CDatabaseSchemaConnection::BuildConnectionString(login, password), c.expected);
    }
    // A base that names its port keeps it; a base without ";" gets one.
    SetConnectionBase(QStringLiteral("driver={SQL Server};TDS_Version=8.0;Port=2433"));
    // The base already has Port=2433, so the bare host "standin" gets no second port, and a ";" is
    // added before "server". An empty password is still written, as PWD={}.
    EXPECT_EQ(CDatabaseSchemaConnection::BuildConnectionString(target, QString()),
              QStringLiteral("driver={SQL Server};TDS_Version=8.0;Port=2433;server={standin};database={Shop};UID={sa};"
                             "PWD={};"));
}

// Each value stands in braces and ends at "};", so a value holding that pair cannot be carried,
// while a lone "}" or ";" can. In the first case "p;}w{x=1;" passes because its pair is ";}", in
// the other order. In the second, "Shop}" passes and only the server "a};b" is reported.
TEST_F(ConnectionTest, AValueNoFormCarriesIsRefusedBeforeConnectingWithItsField)
{
    // Each refused field adds one line with this ending, in the order server, database, login,
    // password.
    const QString refusal = QStringLiteral(" cannot hold \"};\" or a NUL character: the ODBC driver cannot take it")
                            + CRLF;
    struct Case {
        QString server;
        QString database;
        QString login;
        QString password;
        bool windows;
        QString problems;
    } cases[] = {
        {QStringLiteral("db1"), QStringLiteral("{Shop}"), QStringLiteral("u}x"), QStringLiteral("p;}w{x=1;"), false, {}},
        {QStringLiteral("a};b"), QStringLiteral("Shop}"), QStringLiteral("sa"), QString(), false,
         QStringLiteral(" - The Server") + refusal},
        {QStringLiteral("db1"), QStringLiteral("Sh};op"), QStringLiteral("u};"), QStringLiteral("p") + QChar(0), false,
         QStringLiteral(" - The Database") + refusal + QStringLiteral(" - The Login") + refusal
             + QStringLiteral(" - The Password") + refusal},
        // Windows authentication sends no login and no password.
        {QStringLiteral("db1"), QStringLiteral("Shop"), QStringLiteral("u};"), QStringLiteral("p};"), true, {}},
    };
    for (const Case& c : cases) {
        udtServerConnection login = target;
        login.strServer = c.server;
        login.strName = c.database;
        login.strLogin = c.login;
        login.blnUseWindowsAuthentication = c.windows;
        // Starts with old text so that the accepted cases also prove the call empties it.
        QString problems = QStringLiteral("left over");
        // The call must return true exactly when it reports no problem.
        EXPECT_EQ(CDatabaseSchemaConnection::ConnectionValuesCarried(login, c.password, problems), c.problems.isEmpty())
            << qPrintable(c.server + c.database);
        EXPECT_EQ(problems, c.problems) << qPrintable(c.server + c.database);
    }
    // The open refuses such a login on the stand-in, which would take it.
    udtServerConnection refused = target;
    // Without the check this name would close its own braces and add a second DATABASE entry to
    // the string.
    refused.strName = QStringLiteral("Shop};DATABASE={master");
    CDatabaseSchemaConnection connection;
    EXPECT_FALSE(connection.OpenDatabaseConnection(refused, password));
    EXPECT_FALSE(connection.IsDatabaseConnectionOpen());
    ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
    // The box shows the same problem line without its final line break, hence the two characters
    // chopped off for CRLF.
    EXPECT_EQ(HeadlessUI().messageBoxes[0].prompt,
              QStringLiteral("CDatabaseSchemaConnection::OpenSQLServerConnection().  Error: ") + CRLF
                  + QStringLiteral(" - The Database") + refusal.chopped(2));
}

// A driver that does not exist makes the connect itself fail, after the checks on the values have
// passed.
TEST_F(ConnectionTest, AFailedLoginShowsTheConnectionErrorWithoutThePassword)
{
    SetConnectionBase(QStringLiteral("DRIVER={No Such Driver};"));
    CDatabaseSchemaConnection connection;
    EXPECT_FALSE(Open(connection));
    EXPECT_FALSE(connection.IsDatabaseConnectionOpen());
    ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
    const QString prompt = HeadlessUI().messageBoxes[0].prompt;
    // Only the start and the end of the text are compared, because the error number and the
    // description between them come from the ODBC layer.
    EXPECT_TRUE(prompt.startsWith(QStringLiteral("CDatabaseSchemaConnection::OpenSQLServerConnection().  Error# ")))
        << qPrintable(prompt);
    EXPECT_TRUE(prompt.endsWith(QStringLiteral("Server: standin") + CRLF + QStringLiteral("Database: Shop") + CRLF
                                + QStringLiteral("Username: sa")))
        << qPrintable(prompt);
    // "Secret" is the start of the password and PWD the keyword before it in the connection
    // string. Looking for both, in the box and in the log, catches the bare password as well as a
    // connection string copied into an error text.
    EXPECT_FALSE(prompt.contains(QStringLiteral("Secret")));
    EXPECT_FALSE(prompt.contains(QStringLiteral("PWD"), Qt::CaseInsensitive));
    EXPECT_FALSE(LogText().contains(QStringLiteral("Secret")));
    EXPECT_FALSE(LogText().contains(QStringLiteral("PWD"), Qt::CaseInsensitive));
}

// Closing a connection that was never opened counts as success, so callers need not test for an
// open one first.
TEST_F(ConnectionTest, ReopeningClosesTheOldConnectionAndCloseWithoutOpenSucceeds)
{
    CDatabaseSchemaConnection connection;
    EXPECT_TRUE(connection.CloseDatabaseConnection());
    ASSERT_TRUE(Open(connection));
    // The temporary table marks this one connection: if the second open kept the old connection,
    // the insert below would succeed.
    ASSERT_TRUE(connection.ExecuteSQLStatement(QStringLiteral("CREATE TEMP TABLE Scratch (a INTEGER)"), true));
    ASSERT_TRUE(Open(connection));
    // A temporary table lives as long as its connection: a new one has none.
    EXPECT_FALSE(connection.ExecuteSQLStatement(QStringLiteral("INSERT INTO Scratch VALUES (1)"), false));
    EXPECT_TRUE(connection.CloseDatabaseConnection());
    EXPECT_FALSE(connection.IsDatabaseConnectionOpen());
}

// The IDs rise in the order of insertion and the query sorts by them, so the rows come as Orders,
// O'Brien, Lines. The aliases are asked for in other cases than the query wrote them, and a NULL
// column must come back as a null value, not as a missing field.
TEST_F(ConnectionTest, QueriesGiveExactRowCountsNullsAndFieldsByAliasInAnyCase)
{
    ASSERT_TRUE(RunOnCatalog(QStringLiteral("INSERT INTO SYSOBJECTS (id, name, xtype, type) VALUES "
                                            "(11, 'Orders', 'U ', 'U '), (12, 'O''Brien', 'U ', 'U '),"
                                            " (13, 'Lines', 'U ', 'U ')")));
    CDatabaseSchemaConnection connection;
    ASSERT_TRUE(Open(connection));
    CDatabaseRecordset records;
    ASSERT_TRUE(connection.OpenSQLStatement(
        QStringLiteral("SELECT name AS strObjectName, NULL AS strNothing FROM SYSOBJECTS ORDER BY id"), records));
    EXPECT_EQ(records.RecordCount(), 3);
    EXPECT_EQ(records.Text(QStringLiteral("STROBJECTNAME")), QStringLiteral("Orders"));
    EXPECT_TRUE(records.Field(QStringLiteral("strnothing")).isNull());
    records.MoveNext();
    EXPECT_EQ(records.Field(0).toString(), QStringLiteral("O'Brien"));
    records.MoveLast();
    EXPECT_EQ(records.Text(QStringLiteral("strObjectName")), QStringLiteral("Lines"));
    // Moving on from the last row is allowed and is what sets the end-of-records state.
    records.MoveNext();
    EXPECT_TRUE(records.IsEOF());

    // An empty owner finds the same object as dbo. The apostrophe in the name has to be doubled
    // inside the look-up's SQL, or the query would fail.
    EXPECT_EQ(connection.GetObjectSQLServerID(QString(), QStringLiteral("O'Brien")), 12);
    EXPECT_EQ(connection.GetObjectSQLServerID(QStringLiteral("dbo"), QStringLiteral("O'Brien")), 12);
    EXPECT_EQ(connection.GetObjectSQLServerID(QString(), QStringLiteral("Missing")), 0);
    EXPECT_EQ(connection.GetSQLServerIDObjectName(13), QStringLiteral("Lines"));
    EXPECT_EQ(connection.GetSQLServerIDObjectName(99), QString());
    // A look-up that finds nothing answers 0 or an empty name and is no error, so no box may have
    // appeared.
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
}

// The failure leaves the recordset empty but usable, so a caller that goes on to count its rows
// gets 0. The ID look-up on the same closed connection answers 0, as for a name that does not
// exist.
TEST_F(ConnectionTest, AQueryOnAConnectionNeverOpenedFailsAndLogs)
{
    CDatabaseSchemaConnection connection;
    CDatabaseRecordset records;
    EXPECT_FALSE(connection.OpenSQLStatement(QStringLiteral("SELECT 1"), records));
    EXPECT_EQ(records.RecordCount(), 0);
    ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
    EXPECT_TRUE(HeadlessUI().messageBoxes[0].prompt.startsWith(
        QStringLiteral("CDatabaseSchemaConnection::OpenSQLStatement().  Error#")));
    EXPECT_EQ(connection.GetObjectSQLServerID(QString(), QStringLiteral("Orders")), 0);
}

// SQLite cannot parse SET NOCOUNT ON, which makes it a dependable failure. The first call passes
// false and an error structure, gets number and description back and shows no box. The second
// passes true and must show exactly one box, with the script at its end.
TEST_F(ConnectionTest, AStatementFailureIsLoggedWithItsScriptOrHandedBackUnlogged)
{
    CDatabaseSchemaConnection connection;
    ASSERT_TRUE(Open(connection));
    udtDatabaseError failure;
    EXPECT_FALSE(connection.ExecuteSQLStatement(QStringLiteral("SET NOCOUNT ON"), false, &failure));
    EXPECT_EQ(failure.lngNumber, 1);
    EXPECT_EQ(failure.strDescription, QStringLiteral("[SQLite]near \"SET\": syntax error (1)"));
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());

    EXPECT_FALSE(connection.ExecuteSQLStatement(QStringLiteral("SET NOCOUNT ON"), true));
    ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
    EXPECT_EQ(HeadlessUI().messageBoxes[0].prompt,
              QStringLiteral("CDatabaseSchemaConnection::ExecuteSQLStatement().  Error#1") + CRLF
                  + QStringLiteral("[SQLite]") + CRLF + QStringLiteral("near \"SET\": syntax error (1)") + CRLF + CRLF
                  + QStringLiteral("Script:") + CRLF + QStringLiteral("SET NOCOUNT ON"));
}

// The limit counts the dots: 256 characters stay whole, while 257 are cut to 253 plus "...", which
// makes 256 again.
TEST_F(ConnectionTest, TheLogCutsAStatementPast256CharactersAndMasksPasswords)
{
    const QString exact = QString(256, QLatin1Char('x'));
    const QString longer = QString(257, QLatin1Char('x'));
    EXPECT_EQ(StatementLogText(exact), exact);
    EXPECT_EQ(StatementLogText(longer), QString(253, QLatin1Char('x')) + QStringLiteral("..."));
    // For the login, password and application role procedures every quoted value of the statement
    // is masked, whatever the case of the procedure's name, but the SELECT on the next line keeps
    // its text. A doubled quote belongs to its value, so 'o''ld' becomes one '***'. In CREATE
    // LOGIN only the value after PASSWORD = goes, and the mere word 'password' in a query is left
    // alone.
    struct Case {
        QString statement;
        QString logged;
    } cases[] = {
        {QStringLiteral("EXEC sp_addlogin 'ann', 'S3cret', 'Shop'"),
         QStringLiteral("EXEC sp_addlogin '***', '***', '***'")},
        {QStringLiteral("EXEC sp_password 'o''ld', 'new'") + CRLF + QStringLiteral("SELECT 'kept'"),
         QStringLiteral("EXEC sp_password '***', '***'") + CRLF + QStringLiteral("SELECT 'kept'")},
        {QStringLiteral("CREATE LOGIN ann WITH PASSWORD = N'x''y', DEFAULT_DATABASE = Shop"),
         QStringLiteral("CREATE LOGIN ann WITH PASSWORD = N'***', DEFAULT_DATABASE = Shop")},
        {QStringLiteral("exec SP_SETAPPROLE 'role', 'pw'"), QStringLiteral("exec SP_SETAPPROLE '***', '***'")},
        {QStringLiteral("SELECT 'password' FROM T"), QStringLiteral("SELECT 'password' FROM T")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StatementLogText(c.statement), c.logged) << qPrintable(c.statement);
    // The mask comes before the cut: the password never shows in part.
    const QString padded = QString(240, QLatin1Char(' ')) + QStringLiteral("EXEC sp_password 'abcdefghijklmnopqrstuvwxyz'");
    EXPECT_FALSE(StatementLogText(padded).contains(QStringLiteral("abc")));
}

// Begin and commit on a connection that is not open return false and show no box; it is up to the
// caller to report them.
TEST_F(ConnectionTest, TransactionsReportEveryOutcome)
{
    CDatabaseSchemaConnection connection;
    EXPECT_FALSE(connection.BeginTransaction());
    EXPECT_FALSE(connection.CommitTransaction());
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
    // The foreign key is deferred, so SQLite accepts a child without a parent at the insert and
    // checks it only at the commit. That is how the test gets a commit that fails after statements
    // that succeeded.
    ASSERT_TRUE(RunOnCatalog(QStringLiteral(
        "CREATE TABLE Parent (id INTEGER PRIMARY KEY);"
        "CREATE TABLE Child (pid INTEGER REFERENCES Parent(id) DEFERRABLE INITIALLY DEFERRED)")));
    ASSERT_TRUE(Open(connection));

    ASSERT_TRUE(connection.BeginTransaction());
    ASSERT_TRUE(connection.ExecuteSQLStatement(QStringLiteral("INSERT INTO Parent VALUES (1)"), true));
    EXPECT_TRUE(connection.CommitTransaction());
    EXPECT_EQ(CatalogValue(QStringLiteral("SELECT COUNT(*) FROM Parent")).toInt(), 1);

    ASSERT_TRUE(connection.BeginTransaction());
    ASSERT_TRUE(connection.ExecuteSQLStatement(QStringLiteral("INSERT INTO Child VALUES (5)"), true));
    EXPECT_FALSE(connection.CommitTransaction());
    // 19 is SQLite's code for a constraint violation.
    EXPECT_EQ(connection.LastTransactionError().lngNumber, 19);
    EXPECT_TRUE(connection.LastTransactionError().strDescription.contains(
        QStringLiteral("FOREIGN KEY constraint failed")));
    // SQLite keeps the transaction open when a deferred key makes the commit fail, so the rollback
    // still has something to undo and must succeed. The count of 0 shows that the child row is
    // gone.
    EXPECT_TRUE(connection.RollbackTransaction());
    EXPECT_EQ(CatalogValue(QStringLiteral("SELECT COUNT(*) FROM Child")).toInt(), 0);
}

// The key rows give the key's ID, then the referencing table, then the referenced one: key 4 leads
// from Lines (2) to Orders (1), key 5 from Orders (1) to Cus'tomers (3). In SYSINDEXES an indid of
// 0 stands for the table itself and 255 for its text data, so neither is an index.
TEST_F(ConnectionTest, LookUpsOfKeysAndIndexes)
{
    ASSERT_TRUE(RunOnCatalog(QStringLiteral(
        "INSERT INTO SYSOBJECTS (id, name, xtype, type, parent_obj) VALUES"
        " (1, 'Orders', 'U ', 'U ', 0), (2, 'Lines', 'U ', 'U ', 0), (3, 'Cus''tomers', 'U ', 'U ', 0),"
        " (4, 'FK_Lines_Orders', 'F ', 'F ', 2), (5, 'FK_Orders_Customers', 'F ', 'F ', 1);"
        "INSERT INTO SYSFOREIGNKEYS VALUES (4, 2, 1, 1, 1, 1), (5, 1, 3, 2, 1, 1);"
        "INSERT INTO SYSINDEXES (id, indid, name) VALUES (1, 0, 'Orders'), (1, 2, 'IX_Date'), (2, 2, 'IX_Date'),"
        " (2, 3, 'IX_Only'), (2, 255, 'tLines')")));
    CDatabaseSchemaConnection connection;
    QString table = QStringLiteral("left over");
    // Even without a connection the call must empty the table name, so that no caller takes an old
    // name for the answer.
    EXPECT_FALSE(connection.IsIndexNameInDatabase(QStringLiteral("IX_Only"), table));
    EXPECT_TRUE(table.isEmpty());
    ASSERT_TRUE(Open(connection));
    EXPECT_TRUE(connection.IsIndexNameInDatabase(QStringLiteral("ix_only"), table));
    EXPECT_EQ(table, QStringLiteral("Lines"));
    // IX_Date exists on both Orders and Lines, so no single table can be named; the answer is
    // false with an empty table name, as for an unknown index.
    EXPECT_FALSE(connection.IsIndexNameInDatabase(QStringLiteral("IX_Date"), table));
    EXPECT_TRUE(table.isEmpty());
    EXPECT_FALSE(connection.IsIndexNameInDatabase(QStringLiteral("tLines"), table));

    CDatabaseRecordset keys;
    ASSERT_TRUE(connection.GetTableForeignKeyNames(QString(), QStringLiteral("Orders"), keys));
    ASSERT_EQ(keys.RecordCount(), 1);
    EXPECT_EQ(keys.Text(QStringLiteral("NAME")), QStringLiteral("FK_Orders_Customers"));
    ASSERT_TRUE(connection.GetTablesReferenceForeignKeyNames(QString(), QStringLiteral("Cus'tomers"), keys));
    ASSERT_EQ(keys.RecordCount(), 1);
    EXPECT_EQ(keys.Text(QStringLiteral("name")), QStringLiteral("FK_Orders_Customers"));
    // No key references Lines, and this call then returns false. The recordset is the one used
    // just before, so its count of 0 also shows that the earlier row was dropped.
    EXPECT_FALSE(connection.GetTablesReferenceForeignKeyNames(QString(), QStringLiteral("Lines"), keys));
    EXPECT_EQ(keys.RecordCount(), 0);
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
}

// The major version is the number before the first dot, so "16.0.1000.6" gives 16; a text without
// a number, such as "unknown", gives 8.
TEST_F(ConnectionTest, TheServerVersionIsAskedOncePerConnection)
{
    const struct {
        const char* productVersion;
        int32_t major;
    } cases[] = {{"8.00.2039", 8}, {"9.00.1399.06", 9}, {"16.0.1000.6", 16}, {"unknown", 8}};
    for (const auto& c : cases) {
        ASSERT_TRUE(SetServerVersion(QString::fromLatin1(c.productVersion)));
        CDatabaseSchemaConnection connection;
        ASSERT_TRUE(Open(connection));
        EXPECT_EQ(connection.GetServerMajorVersion(), c.major) << c.productVersion;
        // The answer holds for the connection; a new connection asks again.
        ASSERT_TRUE(SetServerVersion(QStringLiteral("11.0.2100.60")));
        EXPECT_EQ(connection.GetServerMajorVersion(), c.major) << c.productVersion;
        ASSERT_TRUE(Open(connection));
        EXPECT_EQ(connection.GetServerMajorVersion(), 11) << c.productVersion;
    }
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty()) << qPrintable(AllBoxTexts());
}

// Owner 5 is sales and owner 1 is dbo. Key 4 leads from Lines (3) to the sales table (1), key 5
// from the sales table back to Lines; the dbo table (2) has no key in either direction, so an
// answer that ignored the owner would show up as a wrong key or ID.
TEST_F(ConnectionTest, LookUpsByNameGoByTheOwnerQualifiedName)
{
    // Two tables named Or]d'ers, of dbo and of the schema sales; a key of
    // dbo's Lines references the one of sales.
    ASSERT_TRUE(SetServerVersion(QStringLiteral("16.0.1000.6")));
    ASSERT_TRUE(RunOnCatalog(QStringLiteral(
        "INSERT INTO tw_schemas VALUES (5, 'sales');"
        "INSERT INTO sysobjects (id, name, uid, xtype, type, parent_obj) VALUES"
        " (1, 'Or]d''ers', 5, 'U ', 'U ', 0), (2, 'Or]d''ers', 1, 'U ', 'U ', 0), (3, 'Lines', 1, 'U ', 'U ', 0),"
        " (4, 'FK_Lines_Orders', 1, 'F ', 'F ', 3), (5, 'FK_Orders_Lines', 5, 'F ', 'F ', 1);"
        "INSERT INTO sysforeignkeys VALUES (4, 3, 1, 1, 1, 1), (5, 1, 3, 1, 1, 1)")));
    CDatabaseSchemaConnection connection;
    ASSERT_TRUE(Open(connection));
    // The "]" and the apostrophe need different escapes, one inside a bracketed name and one
    // inside a string, so the name tests both.
    const QString name = QStringLiteral("Or]d'ers");
    EXPECT_EQ(connection.GetObjectSQLServerID(QStringLiteral("sales"), name), 1);
    // An empty owner means dbo here, although the table of sales has the lower ID and was inserted
    // first.
    EXPECT_EQ(connection.GetObjectSQLServerID(QString(), name), 2);
    EXPECT_EQ(connection.GetObjectSQLServerID(QStringLiteral("hr"), name), 0);
    CDatabaseRecordset keys;
    ASSERT_TRUE(connection.GetTableForeignKeyNames(QStringLiteral("sales"), name, keys));
    ASSERT_EQ(keys.RecordCount(), 1);
    EXPECT_EQ(keys.Text(QStringLiteral("name")), QStringLiteral("FK_Orders_Lines"));
    // A table without foreign keys of its own gives true and no rows, unlike the look-up of
    // referencing keys below, which returns false when it finds none.
    ASSERT_TRUE(connection.GetTableForeignKeyNames(QString(), name, keys));
    EXPECT_EQ(keys.RecordCount(), 0);
    ASSERT_TRUE(connection.GetTablesReferenceForeignKeyNames(QStringLiteral("sales"), name, keys));
    ASSERT_EQ(keys.RecordCount(), 1);
    EXPECT_EQ(keys.Text(QStringLiteral("name")), QStringLiteral("FK_Lines_Orders"));
    // The owner given is dbo, to which Lines and its key belong, and not sales, the owner that was
    // asked about.
    EXPECT_EQ(keys.Text(QStringLiteral("strOwner")), QStringLiteral("dbo"));
    EXPECT_FALSE(connection.GetTablesReferenceForeignKeyNames(QString(), name, keys));
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty()) << qPrintable(AllBoxTexts());
}

// The open has to keep the event loop running while it waits. At one tick every 50 ms a wait of
// 600 ms has room for about 12; asking for only 3 leaves a margin for a slow machine, while an
// open that blocked would give none.
TEST_F(ConnectionTest, TimersRunWhileADelayedConnectWaits)
{
    qputenv("TW_CATALOG_CONNECT_DELAY_MS", "600");
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(50);
    CDatabaseSchemaConnection connection;
    ASSERT_TRUE(Open(connection));
    EXPECT_GE(ticks, 3);
}

// The open would wait 1500 ms and the cancel comes after 100 ms. Returning in under 1000 ms proves
// that the wait was broken off and not merely followed by a refusal.
TEST_F(ConnectionTest, CancelAbandonsAPendingOpenAtOnce)
{
    qputenv("TW_CATALOG_CONNECT_DELAY_MS", "1500");
    CDatabaseSchemaConnection connection;
    connection.SetAllowUserInputWhileOpening(true);
    // Runs from the event loop inside the open call below, so Cancel is called while that open is
    // still in progress on the same object.
    QTimer::singleShot(100, [&connection] { connection.Cancel(); });
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(Open(connection));
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_FALSE(connection.IsDatabaseConnectionOpen());
    // Cancelling is the user's choice and no error, so the failed open must stay silent.
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
}
