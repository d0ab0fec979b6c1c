// The log-in through the real FreeTDS driver against listeners on
// 127.0.0.1: a server that accepts and never answers, and a recorder of the
// login packet. Each test prints the times it saw; the bounds it checks are
// generous ("gave up", "returned"), never tight.
#include "database/CatalogStandInFixture.h"
#include "database/LoopbackTdsListener.h"

#include "modUtilities.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <cstdio>

using databasetest::CatalogStandInTest;
using databasetest::LoopbackTdsListener;
using textconstants::CRLF;

namespace {

class FreeTDSLoginTest : public CatalogStandInTest {
protected:
    void SetUp() override
    {
        // Has to run first: CreateStandIn writes the ConnectionStringBase that the next line reads
        // back.
        CatalogStandInTest::SetUp();
        standInBase = ConnectionSetting();
#ifndef TW_FREETDS_ODBC_DRIVER
        // Skipping in SetUp keeps the test body from running, while TearDown still removes the
        // catalog file and the settings.
        GTEST_SKIP() << "FreeTDS is not installed";
#endif
        // Calls other tests left behind end first: the tests count them.
        ASSERT_EQ(CDatabaseSchemaConnection::WaitForAbandonedCalls(30000), 0);
    }
    static QString ConnectionSetting()
    {
        QString value;
        // Reads the setting from the same INI file that SetConnectionBase writes, with an empty
        // default when the key is absent.
        const int32_t length = GetPrivateProfileString(QStringLiteral("Database"), QStringLiteral("ConnectionStringBase"),
                                                       QString(), value, 4096, GetINIFilePath());
        // Cuts the text to the length the call reported; a negative length counts as 0 and gives
        // an empty string.
        value.truncate(qMax(0, length));
        return value;
    }
    // The program's default driver, pointed at the listener's port.
    void UseFreeTDS(const LoopbackTdsListener& listener, int loginTimeoutSeconds)
    {
        // The connection string carries only the driver and the port. The host comes from the
        // target, so both have to change before a log-in reaches the listener.
        SetConnectionBase(QStringLiteral("driver={SQL Server};Port=%1;").arg(listener.Port()));
        WritePrivateProfileString(QStringLiteral("Database"), QStringLiteral("LoginTimeout"),
                                  QString::number(loginTimeoutSeconds), GetINIFilePath());
        target.strServer = QStringLiteral("127.0.0.1");
    }
    // Prints in the column style of the test runner's own lines. The flush puts the line out at
    // once, so it is not lost if a later step hangs or the process dies.
    static void Report(const char* what, qint64 milliseconds)
    {
        std::printf("[ elapsed  ] %s: %.2f s\n", what, milliseconds / 1000.0);
        std::fflush(stdout);
    }
    QString standInBase;
};

} // namespace

// Follows one instance through a timed-out log-in, a working one and the late end of the first
// driver call. The listener stays up until the end, so the second log-in happens while the first
// call may still be stalled.
TEST_F(FreeTDSLoginTest, ASilentServerGivesUpAtTheLoginTimeoutAndTheNextLoginWorks)
{
    LoopbackTdsListener silent(LoopbackTdsListener::Mode::Silent);
    ASSERT_TRUE(silent.IsListening());
    UseFreeTDS(silent, 2);
    // Counts timer events delivered during the open. At one per 100 ms, a wait of 2 s leaves room
    // for about 20, so more than 5 shows that the event loop kept running and the caller was not
    // simply blocked.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(100);
    CDatabaseSchemaConnection connection;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(connection.OpenDatabaseConnection(target, QStringLiteral("pw")));
    const qint64 gaveUp = clock.elapsed();
    Report("silent server, LoginTimeout=2, gave up after", gaveUp);
    // At least one accepted connection shows that the driver reached the listener, so the failure
    // comes from the silence and not from a driver that did not load.
    EXPECT_GE(silent.Accepted(), 1);
    EXPECT_LT(gaveUp, 15000);
    EXPECT_GT(ticks, 5);
    EXPECT_FALSE(connection.IsDatabaseConnectionOpen());
    // An assertion, not an expectation, because the next line indexes the first box.
    ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
    const QString prompt = HeadlessUI().messageBoxes[0].prompt;
    // Only the start and the end of the text are compared; the error number and the driver's
    // wording in between are left open.
    EXPECT_TRUE(prompt.startsWith(QStringLiteral("CDatabaseSchemaConnection::OpenSQLServerConnection().  Error# ")))
        << qPrintable(prompt);
    EXPECT_TRUE(prompt.endsWith(QStringLiteral("Server: 127.0.0.1") + CRLF + QStringLiteral("Database: Shop") + CRLF
                                + QStringLiteral("Username: sa")))
        << qPrintable(prompt);

    // The same instance logs in again at once, whatever the driver still
    // does with the first attempt; so does a new one.
    SetConnectionBase(standInBase);
    // Goes with the restored connection string: the target still held the loopback address from
    // UseFreeTDS.
    target.strServer = QStringLiteral("standin");
    clock.restart();
    ASSERT_TRUE(connection.OpenDatabaseConnection(target, QString()));
    Report("next log-in on the same instance", clock.elapsed());
    // Running a statement proves that the connection is usable and not just marked open. A
    // temporary table leaves the catalog file as it was.
    EXPECT_TRUE(connection.ExecuteSQLStatement(QStringLiteral("CREATE TEMP TABLE Scratch (a INTEGER)"), true));
    CDatabaseSchemaConnection other;
    EXPECT_TRUE(other.OpenDatabaseConnection(target, QString()));

    // Stopping the listener comes before the wait, because the stalled call is waiting for an
    // answer from it. The wait gives back the number of calls still running, so 0 means the first
    // attempt has ended.
    silent.Stop();
    clock.restart();
    const int32_t running = CDatabaseSchemaConnection::WaitForAbandonedCalls(60000);
    Report("the abandoned driver call returned after the listener stopped", clock.elapsed());
    EXPECT_EQ(running, 0);
}

TEST_F(FreeTDSLoginTest, AClosedPortFailsAtOnceWithEachDriverMessageOnce)
{
    int port = 0;
    {
        // The listener is used only to obtain a port number. It goes out of scope before the
        // log-in, which leaves a port where nothing listens.
        LoopbackTdsListener gone(LoopbackTdsListener::Mode::Silent);
        ASSERT_TRUE(gone.IsListening());
        port = gone.Port();
    }
    SetConnectionBase(QStringLiteral("driver={SQL Server};Port=%1;").arg(port));
    target.strServer = QStringLiteral("127.0.0.1");
    CDatabaseSchemaConnection connection;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(connection.OpenDatabaseConnection(target, QStringLiteral("pw")));
    Report("closed port, refused after", clock.elapsed());
    ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
    const QString prompt = HeadlessUI().messageBoxes[0].prompt;
    // FreeTDS reports "unavailable" twice, beside "Unable to connect to data
    // source"; the box says each once.
    EXPECT_EQ(prompt.count(QStringLiteral("Adaptive Server is unavailable or does not exist")), 1) << qPrintable(prompt);
    EXPECT_EQ(prompt.count(QStringLiteral("Unable to connect to data source")), 1) << qPrintable(prompt);
    // With a wait of 0 the count is taken at once: a refused connect has already returned and
    // leaves no call behind.
    EXPECT_EQ(CDatabaseSchemaConnection::WaitForAbandonedCalls(0), 0);
}

TEST_F(FreeTDSLoginTest, AnInstanceLookUpGivesUpAtTheLoginTimeout)
{
    // The driver asks 127.0.0.1's browser port for the instance and takes
    // its own time over it, whatever the login time-out says.
    WritePrivateProfileString(QStringLiteral("Database"), QStringLiteral("LoginTimeout"), QStringLiteral("2"),
                              GetINIFilePath());
    // No port is given here, unlike in the other tests, so the driver has to find it from the
    // instance name in the server.
    SetConnectionBase(QStringLiteral("driver={SQL Server};"));
    target.strServer = QStringLiteral("127.0.0.1\\NOSUCH");
    CDatabaseSchemaConnection connection;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(connection.OpenDatabaseConnection(target, QStringLiteral("pw")));
    Report("instance look-up, LoginTimeout=2, gave up after", clock.elapsed());
    EXPECT_LT(clock.elapsed(), 12000);
    ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
    EXPECT_TRUE(HeadlessUI().messageBoxes[0].prompt.contains(QStringLiteral("Server: 127.0.0.1\\NOSUCH")));
    clock.restart();
    // The log-in has given up, but the driver's call may still run. Waiting for it here keeps it
    // out of the next test, whose SetUp demands a count of 0.
    EXPECT_EQ(CDatabaseSchemaConnection::WaitForAbandonedCalls(60000), 0);
    Report("the driver's own look-up returned after a further", clock.elapsed());
}

TEST_F(FreeTDSLoginTest, CancelReturnsAtOnceAndNothingWaitsForTheStalledCall)
{
    LoopbackTdsListener silent(LoopbackTdsListener::Mode::Silent);
    ASSERT_TRUE(silent.IsListening());
    // The time-out of 30 s is far above the cancel at 0.5 s plus the 3 s allowed for returning, so
    // a quick return can only be due to Cancel.
    UseFreeTDS(silent, 30);
    QElapsedTimer clock;
    // Stays at -1 if the timer never fires, which the check for at least 0 below detects.
    qint64 cancelledAt = -1;
    {
        // Held by pointer so that the destructor can be run, and timed, at a chosen point while
        // the driver call is still stalled.
        auto connection = std::make_unique<CDatabaseSchemaConnection>();
        connection->SetAllowUserInputWhileOpening(true);
        // Fires only if the open handles events while it waits. The captured locals outlive the
        // call, since the open returns inside this block.
        QTimer::singleShot(500, [&] {
            cancelledAt = clock.elapsed();
            connection->Cancel();
        });
        clock.start();
        EXPECT_FALSE(connection->OpenDatabaseConnection(target, QStringLiteral("pw")));
        const qint64 returned = clock.elapsed();
        Report("Cancel to return", returned - cancelledAt);
        EXPECT_GE(cancelledAt, 0);
        EXPECT_LT(returned - cancelledAt, 3000);
        // A cancelled log-in shows no message, unlike one that times out.
        EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
        // The driver is still inside the connect; closing, clearing and
        // destroying the instance do not wait for it.
        EXPECT_EQ(CDatabaseSchemaConnection::WaitForAbandonedCalls(0), 1);
        clock.restart();
        EXPECT_TRUE(connection->CloseDatabaseConnection());
        connection->Clear();
        connection.reset();
        Report("close, clear and destroy during the stalled call", clock.elapsed());
        EXPECT_LT(clock.elapsed(), 3000);
    }
    // Only now can the stalled call end, which brings the count from 1 down to 0.
    silent.Stop();
    EXPECT_EQ(CDatabaseSchemaConnection::WaitForAbandonedCalls(60000), 0);
}

// Run only as the child process of the next test: it leaves a stalled
// call behind and ends as the program does.
TEST_F(FreeTDSLoginTest, ChildProcessEndsDuringAStalledCall)
{
    // The port belongs to a listener in the parent process. Without the variable, as in an
    // ordinary run of all tests, there is nothing to connect to and the test skips.
    const QByteArray port = qgetenv("TW_STALLED_LOGIN_PORT");
    if (port.isEmpty())
        GTEST_SKIP() << "run by ShuttingDownDuringAStalledCallEndsWithinSeconds";
    SetConnectionBase(QStringLiteral("driver={SQL Server};Port=%1;").arg(QString::fromLatin1(port)));
    target.strServer = QStringLiteral("127.0.0.1");
    CDatabaseSchemaConnection connection;
    connection.SetAllowUserInputWhileOpening(true);
    QTimer::singleShot(300, [&connection] { connection.Cancel(); });
    EXPECT_FALSE(connection.OpenDatabaseConnection(target, QStringLiteral("pw")));
    // Waits 3 s and still expects one running call, so the process goes on to its exit with the
    // driver inside the connect.
    EXPECT_EQ(CDatabaseSchemaConnection::WaitForAbandonedCalls(3000), 1);
}

TEST_F(FreeTDSLoginTest, ShuttingDownDuringAStalledCallEndsWithinSeconds)
{
    LoopbackTdsListener silent(LoopbackTdsListener::Mode::Silent);
    ASSERT_TRUE(silent.IsListening());
    QProcess child;
    // Starts from a copy of the parent's environment and adds the port to the child's only, so the
    // parent's own run of the child test still skips.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TW_STALLED_LOGIN_PORT"), QString::number(silent.Port()));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    // Starts this same test program again, with a filter that picks the single child test.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=FreeTDSLoginTest.ChildProcessEndsDuringAStalledCall")});
    ASSERT_TRUE(child.waitForStarted(10000));
    const bool ended = child.waitForFinished(60000);
    Report("the program with a stalled call ended after", clock.elapsed());
    // A child that hangs is killed so that its output can be collected. The flag stays false, and
    // the assertion below then fails with that output.
    if (!ended)
        child.kill();
    child.waitForFinished(5000);
    const QString output = QString::fromLocal8Bit(child.readAll());
    ASSERT_TRUE(ended) << qPrintable(output);
    // Separates a crash during shutdown from a regular end; the exit code then tells whether the
    // child's checks passed.
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << qPrintable(output);
    EXPECT_EQ(child.exitCode(), 0) << qPrintable(output);
    // A skipped test also exits with code 0, but the runner then reports 0 passed tests. This text
    // shows that the child really ran its body.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << qPrintable(output);
    EXPECT_GE(silent.Accepted(), 1);
}

TEST_F(FreeTDSLoginTest, EveryValueReachesTheDriverAsTypedOrIsRefusedNamingItsField)
{
    // One log-in to try. The first eight cases must reach the recorder unchanged; the last four
    // must be refused with the named field.
    struct Case {
        QString database;
        QString login;
        QString password;
        QString refusedField;   // empty: the recorder sees the values as typed
    } cases[] = {
        // FreeTDS takes a braced value up to the first "};" and folds
        // nothing, so every other text arrives whole: ";", "=", "{", blanks,
        // a "}" inside or at the end, "}}", a tab.
        {QStringLiteral("Shop"), QStringLiteral("sa"), QStringLiteral(" p;w{x=1; "), {}},
        {QStringLiteral("Shop"), QStringLiteral("sa"), QStringLiteral("p;}w{x=1;"), {}},
        {QStringLiteral("{Shop}"), QStringLiteral("{sa}"), QStringLiteral("{pw}"), {}},
        {QStringLiteral("Sh;op={x"), QStringLiteral("u{s=r;"), QString(), {}},
        {QStringLiteral("Sh}op}"), QStringLiteral("u}x"), QStringLiteral("p}w{x=1 "), {}},
        {QStringLiteral("Shop}}"), QStringLiteral("}"), QStringLiteral("p}}w\t"), {}},
        {QStringLiteral("Sh\u00f6p \u2713"), QStringLiteral("\u00fcser"), QStringLiteral("p\u00e4ss\u2713}"), {}},
        // A "}" that a driver reading "}" differently would end the value
        // at: the rest stays inside it, no attribute is added.
        {QStringLiteral("Shop}DATABASE={master"), QStringLiteral("sa"), QStringLiteral("a}b;PWD={c;Port={1"), {}},
        // "};" would end the value there and start another attribute.
        {QStringLiteral("Shop};DATABASE={master"), QStringLiteral("sa"), QStringLiteral("pw"),
         QStringLiteral("Database")},
        {QStringLiteral("Shop"), QStringLiteral("sa"), QStringLiteral("p};PWD={x"), QStringLiteral("Password")},
        {QStringLiteral("Shop"), QStringLiteral("u};PWD={x;"), QStringLiteral("pw"), QStringLiteral("Login")},
        // The string ends at a NUL.
        {QStringLiteral("Shop"), QStringLiteral("sa"), QStringLiteral("p") + QChar(0) + QStringLiteral("w"),
         QStringLiteral("Password")},
    };
    LoopbackTdsListener recorder(LoopbackTdsListener::Mode::Recorder);
    ASSERT_TRUE(recorder.IsListening());
    UseFreeTDS(recorder, 10);
    // Number of log-ins the recorder held after the last accepted case. It reaches 8 after the
    // eighth case, and the four refused ones must leave it there.
    size_t recorded = 0;
    for (const Case& c : cases) {
        const QString name = c.database + QStringLiteral(" / ") + c.login + QStringLiteral(" / ") + c.password;
        // Empties the boxes of the previous case, so that exactly one box can be expected each
        // time.
        HeadlessUI().Clear();
        udtServerConnection login = target;
        login.strName = c.database;
        login.strLogin = c.login;
        CDatabaseSchemaConnection connection;
        // The open fails in both kinds of case, as the recorder completes no log-in. What tells
        // them apart is the recorded packet and the text of the box.
        EXPECT_FALSE(connection.OpenDatabaseConnection(login, c.password)) << qPrintable(name);
        ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u) << qPrintable(name);
        const QString prompt = HeadlessUI().messageBoxes[0].prompt;
        const std::vector<databasetest::udtRecordedLogin> logins = recorder.Logins();
        if (!c.refusedField.isEmpty()) {
            // Refused before any connect: the recorder saw nothing new.
            EXPECT_EQ(logins.size(), recorded) << qPrintable(name);
            EXPECT_EQ(prompt, QStringLiteral("CDatabaseSchemaConnection::OpenSQLServerConnection().  Error: ") + CRLF
                                  + QStringLiteral(" - The ") + c.refusedField
                                  + QStringLiteral(" cannot hold \"};\" or a NUL character: the ODBC driver"
                                                   " cannot take it"))
                << qPrintable(name);
            continue;
        }
        // Exactly one new entry means the driver tried once, and makes the last entry the one that
        // belongs to this case.
        ASSERT_EQ(logins.size(), recorded + 1) << qPrintable(name) << ": " << qPrintable(prompt);
        const databasetest::udtRecordedLogin& seen = logins.back();
        recorded = logins.size();
        EXPECT_EQ(seen.database, c.database) << qPrintable(name);
        EXPECT_EQ(seen.user, c.login) << qPrintable(name);
        EXPECT_EQ(seen.password, c.password) << qPrintable(name);
        EXPECT_EQ(seen.server, QStringLiteral("127.0.0.1")) << qPrintable(name);
        // The box must not reveal the password. Any text contains an empty string, so for the case
        // without a password the check looks for the PWD keyword instead.
        EXPECT_FALSE(prompt.contains(c.password.isEmpty() ? QStringLiteral("PWD") : c.password)) << qPrintable(name);
    }
}
