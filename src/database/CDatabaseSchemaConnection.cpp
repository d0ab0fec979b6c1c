// The database connection: QODBC on a worker thread of its own, awaited in
// a local event loop.
#include "CDatabaseSchemaConnection.h"

#include "udtDatabaseSchemaProperties.h"
#include "modApplicationSettings.h"
#include "modINIProfile.h"
#include "modSQLUtilities.h"
#include "modWriteLogUtilities.h"
#include "modUtilities.h"

#include <QAtomicInteger>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMetaObject>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <QScopeGuard>

#include <mutex>
#include <vector>

using textconstants::CRLF;

// One wait of the caller for the worker: the worker sets done and ends the
// loop unless the caller abandoned the wait.
struct udtConnectionWait {
    // Guards the three fields below, which the caller's thread and the worker both use.
    std::mutex mutex;
    // Points at an event loop on the caller's stack. The caller sets it back to null under the
    // mutex before that loop goes, so a worker that ends late finds nothing to wake.
    QEventLoop* loop = nullptr;
    bool done = false;
    // Set by Cancel, by the time limit, or by the caller when its loop ended without done. It is
    // never taken back: a call that finished but was abandoned as well still counts as not
    // completed.
    bool abandoned = false;
};

namespace {

const QString kConnectionClass = QStringLiteral("CDatabaseSchemaConnection::");

// Reads one key of the INI file's Database section. A failed read, an empty value and a value of
// blanks alone all end in the default, so callers never get an empty text unless their default is
// one.
QString ConnectionSetting(const QString& key, const QString& defaultValue)
{
    QString value;
    const int32_t length = GetPrivateProfileString(QStringLiteral("Database"), key, defaultValue, value, 4096,
                                                   GetINIFilePath());
    value.truncate(qMax(0, length));
    value = value.trimmed();
    return value.isEmpty() ? defaultValue : value;
}

// A value of the connection string as the driver reads it back unchanged:
// always in braces. FreeTDS takes a braced value up to the first "};" (or
// the string's end), folding nothing: ";", "{", "=", blanks and a "}" not
// followed by ";" stay as typed, a "}" at the value's end too (the ";" after
// the closing brace ends it). So only a value holding "};" has no form, nor
// one holding a NUL, where the string ends; anything else cannot end the
// value early, so it can never add or change another attribute.
QString ConnectionValue(const QString& value)
{
    return QLatin1Char('{') + value + QLatin1Char('}');
}

// Has to hold for a value before ConnectionValue wraps it, since the wrapping itself checks
// nothing. "a}b" passes; "a};b" does not, because the driver would end the value after "a".
bool ConnectionValueCarried(const QString& value)
{
    return !value.contains(QStringLiteral("};")) && !value.contains(QChar(0));
}

// How long a close may keep the caller before its worker is left behind.
constexpr int32_t kConnectionCloseLimitMs = 5000;

// The workers whose last call was abandoned while the driver still ran it:
// each ends by itself once that call returns (its queue then closes and
// removes the connection and quits the thread). A thread still running is
// never destroyed; the list is never freed, so what is left at the end stays
// reachable.
std::mutex& AbandonedWorkersMutex()
{
    // Allocated and never deleted, like the list it guards, so both stay usable however late in
    // the program's end a connection object is destroyed.
    static std::mutex* mutex = new std::mutex;
    return *mutex;
}

std::vector<QThread*>& AbandonedWorkers()
{
    static auto* workers = new std::vector<QThread*>;
    return *workers;
}

// Deletes the abandoned workers that have ended; the number still running.
int32_t SweepAbandonedWorkers()
{
    // The lock is held for the whole pass, because another connection object may add a worker
    // while this one erases.
    std::lock_guard<std::mutex> lock(AbandonedWorkersMutex());
    std::vector<QThread*>& workers = AbandonedWorkers();
    for (auto it = workers.begin(); it != workers.end();) {
        if ((*it)->isFinished()) {
            (*it)->wait();
            // Only a thread that has finished gets here; destroying a QThread that still runs
            // would abort the program.
            delete *it;
            it = workers.erase(it);
        } else {
            ++it;
        }
    }
    return static_cast<int32_t>(workers.size());
}

// The driver hands its native code over as text. "18456" gives 18456; an empty code or one that is
// no plain integer gives 0.
int32_t ConnectionErrorNumber(const QSqlError& error)
{
    bool ok = false;
    const int32_t number = error.nativeErrorCode().trimmed().toInt(&ok);
    return ok ? number : 0;
}

QString ConnectionErrorText(const QSqlError& error)
{
    return error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
}

// The driver's messages of a failed connect, each once: the driver manager
// hands on every diagnostic record, joined by blanks, and FreeTDS repeats
// some. A record starts with the first one's bracketed prefixes.
QString ConnectionDistinctMessages(const QString& text)
{
    // Takes all bracketed groups in a row at the start of the text, so "[A][B]failed" has the
    // prefix "[A][B]".
    static const QRegularExpression prefixes(QStringLiteral("^(\\[[^\\]]*\\])+"));
    const QString prefix = prefixes.match(text).captured(0);
    if (prefix.isEmpty())
        return text;
    const QString separator = QLatin1Char(' ') + prefix;
    QStringList records;
    // With the first prefix cut off, the remaining text splits wherever a blank and that same
    // prefix follow. "[A][B]x [A][B]x [A][B]y" becomes x, x and y, and is put together again as
    // "[A][B]x [A][B]y". A record with another prefix is not split off and stays part of the one
    // before it.
    for (const QString& record : text.mid(prefix.size()).split(separator)) {
        if (!records.contains(record))
            records.append(record);
    }
    return prefix + records.join(separator);
}

udtDatabaseError ConnectionErrorOf(const QSqlError& error)
{
    return udtDatabaseError{ConnectionErrorNumber(error), ConnectionErrorText(error)};
}

// The statement's failure entry: the procedure and number, the message with
// its driver prefix on a line of its own, an empty line, "Script:" and the
// statement as the log may show it.
void ConnectionLogStatementFailure(const QString& procedure, const udtDatabaseError& error, const QString& sql)
{
    WriteLog(kConnectionClass + procedure + QStringLiteral("().  Error#") + QString::number(error.lngNumber) + CRLF
                 + FormatSQLError(error.strDescription, true) + CRLF + CRLF + QStringLiteral("Script:") + CRLF
                 + StatementLogText(sql),
             true);
}

// A name as a string literal of a catalog query.
QString ConnectionLiteral(const QString& name)
{
    return SQLStringLiteral(name);
}

// The literal of an object's bracketed, owner-qualified name, for OBJECT_ID.
QString ConnectionObjectLiteral(const QString& owner, const QString& name)
{
    return SQLStringLiteral(SQLDelimitedQualifiedIdentifier(owner, name));
}

} // namespace

// Qt keeps its database connections in one register for the whole process, keyed by name. A fresh
// UUID keeps two instances from sharing, or replacing, each other's entry. No thread is started
// here; the first call through RunOnWorker does that.
CDatabaseSchemaConnection::CDatabaseSchemaConnection()
    : m_connectionName(QStringLiteral("tablewright-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

CDatabaseSchemaConnection::~CDatabaseSchemaConnection()
{
    // An exception that left a destructor would end the program, so anything thrown during the
    // closing is dropped.
    try {
        if (m_pendingOpen)
            Cancel();
        Clear();
        if (m_thread) {
            // Last in the worker's queue: the context goes with the thread's
            // end. A worker that does not end soon is left to end by itself.
            QObject* context = m_context;
            // The lambda gets plain pointers, not the members, because it may run after this
            // object is gone.
            QThread* thread = m_thread.get();
            QMetaObject::invokeMethod(
                context,
                [context, thread] {
                    context->deleteLater();
                    thread->quit();
                },
                Qt::QueuedConnection);
            m_context = nullptr;
            if (!m_thread->wait(kConnectionCloseLimitMs)) {
                // The thread still runs, so its ownership moves from the unique_ptr to the list of
                // abandoned workers; otherwise the member's destruction would delete a running
                // QThread. When the wait succeeds, the unique_ptr deletes the finished thread as
                // usual.
                std::lock_guard<std::mutex> lock(AbandonedWorkersMutex());
                AbandonedWorkers().push_back(m_thread.release());
            }
        }
    } catch (...) {
    }
}

// Refuses a second operation while one is under way. That can happen on a single thread: the local
// event loop in RunOnWorker goes on delivering events, and a handler may call back into this
// object. The refusal is logged under the name of the procedure that was turned away.
bool CDatabaseSchemaConnection::CheckNotBusy(const QString& procedure)
{
    if (!m_busy)
        return true;
    WriteLog(kConnectionClass + procedure
                 + QStringLiteral("().  Error: The connection is busy with another operation."),
             true);
    return false;
}

// Gives up the current worker without waiting for it and brings this object back to the state of a
// new one: no thread, no connection, a new name. The next call through RunOnWorker then starts
// another worker. Called when a wait ended without its work being completed.
void CDatabaseSchemaConnection::AbandonWorker()
{
    if (!m_thread)
        return;
    // Behind the abandoned call in the worker's queue: whatever it opened is
    // closed and removed, then the thread ends. The instance goes on with a
    // new worker and a connection name of its own.
    QObject* context = m_context;
    QThread* thread = m_thread.get();
    // Copied because m_connectionName is replaced below while the old worker still needs the old
    // name for its clean-up.
    const QString name = m_connectionName;
    QMetaObject::invokeMethod(
        context,
        [context, thread, name] {
            // The name may not be registered at all, for instance when the wait was abandoned
            // before the worker had begun its first open.
            if (QSqlDatabase::contains(name)) {
                {
                    // The inner block ends the QSqlDatabase handle before removeDatabase runs; Qt
                    // requires that no handle to a connection is left when it is removed. The
                    // false keeps the look-up from opening a closed connection.
                    QSqlDatabase database = QSqlDatabase::database(name, false);
                    if (database.isOpen())
                        database.close();
                }
                QSqlDatabase::removeDatabase(name);
            }
            context->deleteLater();
            thread->quit();
        },
        Qt::QueuedConnection);
    {
        std::lock_guard<std::mutex> lock(AbandonedWorkersMutex());
        AbandonedWorkers().push_back(m_thread.release());
    }
    m_context = nullptr;
    m_created = false;
    m_open = false;
    m_serverMajorVersion = 0;
    // The old name stays registered until the abandoned worker removes it. Under the same name, a
    // new open could pick up the connection that belongs to the other thread.
    m_connectionName = QStringLiteral("tablewright-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Workers abandoned earlier may have ended by now, so the list is cleared of them whenever
    // another one is added.
    SweepAbandonedWorkers();
}

// Sweeps the list every 20 ms until it is empty or the time is up, and blocks the calling thread
// meanwhile. The result is the number of workers still running, 0 when all have ended, or -1 after
// an exception. A zero or negative time makes the deadline expire at once, which leaves a single
// sweep.
int32_t CDatabaseSchemaConnection::WaitForAbandonedCalls(int32_t milliseconds)
{
    try {
        QDeadlineTimer deadline(qMax(0, milliseconds));
        for (;;) {
            const int32_t running = SweepAbandonedWorkers();
            if (running == 0 || deadline.hasExpired())
                return running;
            QThread::msleep(20);
        }
    } catch (...) {
        return -1;
    }
}

// Every use of the database goes through here. The work is posted to the worker's event queue, and
// the caller sits in a local event loop until the worker reports done, the limit passes or Cancel
// is called. True means the work ran to its end, not that the database accepted it; callers carry
// that result out through their own variables. False means busy, cancelled or out of time, and in
// the last two cases the worker and its connection are already given up. A negative limit waits
// without end.
bool CDatabaseSchemaConnection::RunOnWorker(const QString& procedure, bool allowInput,
                                            const std::function<void()>& work, int32_t limitMs)
{
    // Cleared before the busy check, so that after a false return the flag speaks of this call and
    // not of an earlier one.
    m_lastWaitTimedOut = false;
    if (!CheckNotBusy(procedure))
        return false;
    m_busy = true;
    // Resets the flag on every way out, exceptions included; left set, it would refuse all later
    // calls.
    const auto notBusy = qScopeGuard([this] { m_busy = false; });
    if (!m_thread) {
        m_thread = std::make_unique<QThread>();
        m_thread->setObjectName(QStringLiteral("database connection"));
        // Has no parent, since Qt does not move an object with a parent to another thread. Its
        // only purpose is to live on the worker, so that lambdas invoked on it run there. Qt
        // allows a database connection to be used only from the thread that created it, so one
        // thread has to serve all calls.
        m_context = new QObject;
        m_context->moveToThread(m_thread.get());
        m_thread->start();
    }
    // Shared, because an abandoned call can end long after this method has returned, and its
    // lambda still locks the mutex and reads the flags.
    auto wait = std::make_shared<udtConnectionWait>();
    QEventLoop loop;
    wait->loop = &loop;
    // Only a wait that lets user input through is registered, so it is the only kind that Cancel
    // can end.
    if (allowInput)
        m_pendingOpen = wait;
    QMetaObject::invokeMethod(
        m_context,
        [wait, work] {
            {
                // A wait abandoned while its work was still queued must not start the work: nobody
                // is left to take the result.
                std::lock_guard<std::mutex> lock(wait->mutex);
                if (wait->abandoned)
                    return;
            }
            // Runs without the lock. With it, Cancel and the time limit would block on the mutex
            // for as long as the driver call lasts.
            work();
            // Held until the quit is posted. The caller clears the loop pointer under the same
            // mutex, so the loop cannot go away between the test and the post.
            std::lock_guard<std::mutex> lock(wait->mutex);
            wait->done = true;
            // The quit is queued, not called directly: the work may end before the caller has
            // entered exec, and a direct quit would then be lost. As an event of the loop object
            // it waits there until the loop runs.
            if (wait->loop && !wait->abandoned)
                QMetaObject::invokeMethod(wait->loop, "quit", Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    bool timedOut = false;
    QTimer limit;
    if (limitMs >= 0) {
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, [wait, &timedOut] {
            std::lock_guard<std::mutex> lock(wait->mutex);
            // The work ended just before the limit. Its queued quit is already on the way, so this
            // is not a time-out.
            if (wait->done)
                return;
            timedOut = true;
            wait->abandoned = true;
            if (wait->loop)
                wait->loop->quit();
        });
        limit.start(limitMs);
    }
    // Without allowInput, mouse and key events are held back until a later loop takes them, while
    // timers, repaints and queued calls still run. That is why m_busy is needed in both modes.
    loop.exec(allowInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    limit.stop();
    bool completed = false;
    {
        std::lock_guard<std::mutex> lock(wait->mutex);
        wait->loop = nullptr;
        // Both flags count. If the worker finished and Cancel came before this lock, the result is
        // still treated as abandoned.
        completed = wait->done && !wait->abandoned;
        // Covers a loop ended by something else, such as the application's exit. The worker reads
        // the flag when it takes the mutex.
        if (!completed)
            wait->abandoned = true;
    }
    m_pendingOpen.reset();
    if (!completed) {
        // The driver may still be inside the call: nothing waits for it.
        m_lastWaitTimedOut = timedOut;
        // Comes after the pending wait is dropped, and replaces the worker, because calls queued
        // behind a hanging driver call would hang as well.
        AbandonWorker();
    }
    return completed;
}

// Ends the wait of an open that allows user input; without such a wait it does nothing. The driver
// call itself is not interrupted. It is called on the waiting thread, from an event the local loop
// delivers, and RunOnWorker does the clean-up once that loop has returned.
void CDatabaseSchemaConnection::Cancel()
{
    try {
        if (!m_pendingOpen)
            return;
        std::lock_guard<std::mutex> lock(m_pendingOpen->mutex);
        m_pendingOpen->abandoned = true;
        if (m_pendingOpen->loop)
            m_pendingOpen->loop->quit();
    } catch (...) {
        ReportFailure(kConnectionClass + QStringLiteral("Cancel"));
    }
}

// Closes the connection and also takes its name out of Qt's register, whereas
// CloseDatabaseConnection keeps the entry for the next open. The thread stays, ready for another
// open. Nothing happens when no connection was ever registered.
void CDatabaseSchemaConnection::Clear()
{
    try {
        if (!m_created || !m_thread)
            return;
        const QString name = m_connectionName;
        RunOnWorker(
            QStringLiteral("Clear"), false,
            [name] {
                {
                    QSqlDatabase database = QSqlDatabase::database(name, false);
                    if (database.isOpen())
                        database.close();
                }
                QSqlDatabase::removeDatabase(name);
            },
            kConnectionCloseLimitMs);
        m_created = false;
        m_open = false;
    } catch (...) {
        ReportFailure(kConnectionClass + QStringLiteral("Clear"));
    }
}

// Checks the values that BuildConnectionString will wrap and collects a line for each one that
// fails, so the user sees all of them at once. Login and password are left out under Windows
// authentication, where they do not enter the string. Each line ends in CRLF.
bool CDatabaseSchemaConnection::ConnectionValuesCarried(const udtServerConnection& login, const QString& password,
                                                        QString& problems)
{
    problems.clear();
    QStringList fields;
    if (!ConnectionValueCarried(login.strServer))
        fields.append(QStringLiteral("Server"));
    if (!ConnectionValueCarried(login.strName))
        fields.append(QStringLiteral("Database"));
    if (!login.blnUseWindowsAuthentication) {
        if (!ConnectionValueCarried(login.strLogin))
            fields.append(QStringLiteral("Login"));
        if (!ConnectionValueCarried(password))
            fields.append(QStringLiteral("Password"));
    }
    for (const QString& field : fields)
        problems += QStringLiteral(" - The ") + field
                    + QStringLiteral(" cannot hold \"};\" or a NUL character: the ODBC driver cannot take it")
                    + CRLF;
    return fields.isEmpty();
}

// Puts the configurable base first and the login's values after it. With the default base, server
// db1, database Sales, login user1 and password x it gives "driver={SQL
// Server};server={db1};database={Sales};Port=1433;UID={user1};PWD={x};". The values must have
// passed ConnectionValuesCarried before.
QString CDatabaseSchemaConnection::BuildConnectionString(const udtServerConnection& login, const QString& password)
{
    QString text = ConnectionSetting(QStringLiteral("ConnectionStringBase"), QStringLiteral("driver={SQL Server};"));
    // A base from the INI file may lack its last semicolon; without one, "server=" would become
    // part of the base's last value.
    if (!text.endsWith(QLatin1Char(';')))
        text += QLatin1Char(';');
    const bool basePort = text.contains(QStringLiteral("port="), Qt::CaseInsensitive);
    text += QStringLiteral("server=") + ConnectionValue(login.strServer) + QStringLiteral(";database=")
            + ConnectionValue(login.strName) + QLatin1Char(';');
    // The default port is added only where nothing else decides it: not for a base with its own
    // port, a named instance such as "db1\dev", or a server with a port such as "db1,1500".
    if (!basePort && !login.strServer.contains(QLatin1Char('\\')) && !login.strServer.contains(QLatin1Char(',')))
        text += QStringLiteral("Port=1433;");
    if (login.blnUseWindowsAuthentication)
        text += QStringLiteral("TRUSTED_CONNECTION=TRUE;");
    else
        text += QStringLiteral("UID=") + ConnectionValue(login.strLogin) + QStringLiteral(";PWD=")
                + ConnectionValue(password) + QLatin1Char(';');
    return text;
}

// Only server type 1 can be opened. Any other type is logged and refused, and a connection that is
// already open stays as it is.
bool CDatabaseSchemaConnection::OpenDatabaseConnection(const udtServerConnection& login, const QString& password)
{
    try {
        if (login.lngType == 1)
            return OpenSQLServerConnection(login, password);
        WriteLog(kConnectionClass
                     + QStringLiteral("OpenDatabaseConnection().  Error: Database Server Type not selected."),
                 true);
        return false;
    } catch (...) {
        ReportFailure(kConnectionClass + QStringLiteral("OpenDatabaseConnection"));
        CloseDatabaseConnection();
        return false;
    }
}

bool CDatabaseSchemaConnection::OpenSQLServerConnection(const udtServerConnection& login, const QString& password)
{
    try {
        // Asked first, so that a refused open leaves the running operation and its connection
        // alone.
        if (!CheckNotBusy(QStringLiteral("OpenSQLServerConnection")))
            return false;
        // The old connection is closed before the new values are checked, so a login refused for
        // its values also leaves this object without an open connection.
        CloseDatabaseConnection();
        QString problems;
        if (!ConnectionValuesCarried(login, password, problems)) {
            // The last line's CRLF, two characters, is cut off for the log.
            WriteLog(kConnectionClass + QStringLiteral("OpenSQLServerConnection().  Error: ") + CRLF + problems.chopped(2),
                     true);
            return false;
        }
        bool ok = false;
        const int32_t timeout = ConnectionSetting(QStringLiteral("LoginTimeout"), QStringLiteral("30")).toInt(&ok);
        // Anything outside 1 to 3600 seconds, or no number, becomes 30: "0", "5000" and "abc" all
        // do, while "45" stays 45.
        const int32_t seconds = ok && timeout >= 1 && timeout <= 3600 ? timeout : 30;
        struct udtOpenOutcome {
            bool opened = false;
            QSqlError error;
        };
        // Outcome and connection string are shared with the lambda, not referenced on the stack:
        // this wait has a limit and can be cancelled, so the driver call may write to them after
        // the method has returned.
        auto outcome = std::make_shared<udtOpenOutcome>();
        const QString name = m_connectionName;
        auto connectionString = std::make_shared<QString>(BuildConnectionString(login, password));
        // The driver's own time-out does not bound every stall (a name or
        // instance look-up, a server that accepts and never answers): the
        // wait gives up a little after it, and the call is left behind.
        const bool completed = RunOnWorker(
            QStringLiteral("OpenSQLServerConnection"), m_allowInputWhileOpening,
            [name, connectionString, seconds, outcome] {
                // A second open of the same object finds the name already registered and reuses
                // the entry; adding the name again would replace the connection and make Qt warn.
                QSqlDatabase database = QSqlDatabase::contains(name)
                                            ? QSqlDatabase::database(name, false)
                                            : QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
                if (database.isOpen())
                    database.close();
                // Options and connection string only take effect on the next open, which is why a
                // connection still open is closed first.
                database.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=") + QString::number(seconds));
                database.setDatabaseName(*connectionString);
                outcome->opened = database.open();
                if (!outcome->opened)
                    outcome->error = database.lastError();
                // The string holds the password: it is kept no longer than
                // the open call.
                database.setDatabaseName(QString());
                // Comes after the database object has let go of its copy. On a buffer that is
                // still shared, QString would detach and leave the original text as it was.
                connectionString->fill(QLatin1Char(' '));
            },
            seconds * 1000 + 500);
        if (!completed) {
            m_open = false;
            // Cancelled: no message. Out of time: the login failure.
            if (m_lastWaitTimedOut)
                WriteLog(kConnectionClass + QStringLiteral("OpenSQLServerConnection().  ")
                             + FormatConnectionError(login, 0,
                                                     QStringLiteral("Login timeout expired: the server did not answer"
                                                                    " within %1 seconds.")
                                                         .arg(seconds)),
                         true);
            return false;
        }
        // Set for a failed login too: the worker has registered the name by now, and Clear relies
        // on this flag to remove it.
        m_created = true;
        m_open = outcome->opened;
        if (!m_open) {
            WriteLog(kConnectionClass + QStringLiteral("OpenSQLServerConnection().  ")
                         + FormatConnectionError(login, ConnectionErrorNumber(outcome->error),
                                                 ConnectionDistinctMessages(ConnectionErrorText(outcome->error))),
                     true);
            return false;
        }
        return IsDatabaseConnectionOpen();
    } catch (...) {
        ReportFailure(kConnectionClass + QStringLiteral("OpenSQLServerConnection"));
        CloseDatabaseConnection();
        return false;
    }
}

// True also when nothing was open. False means that the worker was busy, that the close did not
// end in time, or that an exception was caught. The name stays registered, so the next open can
// reuse it.
bool CDatabaseSchemaConnection::CloseDatabaseConnection()
{
    try {
        // The next connection may lead to another server, so the version is forgotten even when
        // nothing is open.
        m_serverMajorVersion = 0;
        if (!IsDatabaseConnectionOpen())
            return true;
        const QString name = m_connectionName;
        const bool done = RunOnWorker(
            QStringLiteral("CloseDatabaseConnection"), false,
            [name] {
                QSqlDatabase database = QSqlDatabase::database(name, false);
                if (database.isOpen())
                    database.close();
            },
            kConnectionCloseLimitMs);
        // A close that does not end in time leaves its worker behind, and
        // the connection with it (AbandonWorker marks it closed).
        if (done)
            m_open = false;
        return done;
    } catch (...) {
        ReportFailure(kConnectionClass + QStringLiteral("CloseDatabaseConnection"));
        return false;
    }
}

// Tells what the last open and close recorded and does not ask the server: a connection that broke
// in between still counts as open.
bool CDatabaseSchemaConnection::IsDatabaseConnectionOpen()
{
    return m_created && m_open;
}

// Step 0 begins, 1 commits, any other value rolls back. m_lastTransactionError is emptied first
// and filled only when the driver refused the step. A false return with an empty error therefore
// means that no connection was open, the worker was busy, or an exception was caught.
bool CDatabaseSchemaConnection::TransactionStep(const QString& procedure, int32_t step)
{
    try {
        m_lastTransactionError = udtDatabaseError{};
        if (!IsDatabaseConnectionOpen())
            return false;
        const QString name = m_connectionName;
        bool ok = false;
        QSqlError failure;
        const bool done = RunOnWorker(procedure, false, [name, step, &ok, &failure] {
            QSqlDatabase database = QSqlDatabase::database(name, false);
            ok = step == 0 ? database.transaction() : step == 1 ? database.commit() : database.rollback();
            if (!ok)
                failure = database.lastError();
        });
        if (done && !ok)
            m_lastTransactionError = ConnectionErrorOf(failure);
        return done && ok;
    } catch (...) {
        ReportFailure(kConnectionClass + procedure);
        return false;
    }
}

bool CDatabaseSchemaConnection::BeginTransaction()
{
    return TransactionStep(QStringLiteral("BeginTransaction"), 0);
}

bool CDatabaseSchemaConnection::CommitTransaction()
{
    return TransactionStep(QStringLiteral("CommitTransaction"), 1);
}

bool CDatabaseSchemaConnection::RollbackTransaction()
{
    return TransactionStep(QStringLiteral("RollbackTransaction"), 2);
}

// Runs a query and copies its complete result into records, which is emptied first and stays empty
// on failure. A caller that passes handedBack gets the database's error there and nothing is
// logged; without it the error goes to the log. A refusal because the connection is busy is only
// logged, and handedBack then stays empty.
bool CDatabaseSchemaConnection::OpenSQLStatement(const QString& sql, CDatabaseRecordset& records,
                                                 udtDatabaseError* handedBack)
{
    try {
        records.Close();
        if (handedBack)
            *handedBack = udtDatabaseError();
        bool ok = false;
        QSqlError failure;
        QStringList fields;
        QVector<QVector<QVariant>> rows;
        const QString name = m_connectionName;
        const bool created = m_created;
        // The work writes straight into this method's locals, so it must have ended before the
        // method returns. Name and flag are copied, as the work needs nothing else of the object.
        const bool done = RunOnWorker(QStringLiteral("OpenSQLStatement"), false, [&, name, created] {
            if (!created || !QSqlDatabase::contains(name)) {
                // A missing connection is reported in the shape of a driver error, with 3704 as
                // its native code, so it takes the same way to the caller or the log as a real
                // one.
                failure = QSqlError(QStringLiteral("Operation is not allowed when the object is closed."),
                                    QString(), QSqlError::ConnectionError, QStringLiteral("3704"));
                return;
            }
            QSqlDatabase database = QSqlDatabase::database(name, false);
            QSqlQuery query(database);
            // Has to be set before exec. The rows are read once from front to back, so the driver
            // need not keep earlier ones for scrolling.
            query.setForwardOnly(true);
            ok = query.exec(sql);
            if (!ok) {
                failure = query.lastError();
                return;
            }
            const QSqlRecord record = query.record();
            for (int i = 0; i < record.count(); ++i)
                fields.append(record.fieldName(i));
            while (query.next()) {
                QVector<QVariant> row;
                row.reserve(record.count());
                // Stores a plain null QVariant for NULL, whatever the column's type, so tests for
                // null work the same for each field.
                for (int i = 0; i < record.count(); ++i)
                    row.append(query.isNull(i) ? QVariant() : query.value(i));
                rows.append(std::move(row));
            }
            // next() returns false at the end of the rows and after a fetch error alike; only
            // lastError tells them apart. After an error the rows read so far are dropped, so a
            // cut-off result never passes for a full one.
            if (query.lastError().isValid() && query.lastError().type() != QSqlError::NoError) {
                ok = false;
                failure = query.lastError();
            }
        });
        if (!done)
            return false;
        if (!ok) {
            if (handedBack)
                *handedBack = ConnectionErrorOf(failure);
            else
                ConnectionLogStatementFailure(QStringLiteral("OpenSQLStatement"), ConnectionErrorOf(failure), sql);
            return false;
        }
        records = CDatabaseRecordset(std::move(fields), std::move(rows));
        return true;
    } catch (...) {
        ReportFailure(kConnectionClass + QStringLiteral("OpenSQLStatement"));
        records.Close();
        return false;
    }
}

// Runs a statement for its effect. The two ways to report a failure are independent: errorHandling
// writes it to the log, failure hands it to the caller. With neither, the return value is the only
// sign.
bool CDatabaseSchemaConnection::ExecuteSQLStatement(const QString& sql, bool errorHandling, udtDatabaseError* failure)
{
    udtDatabaseError error;
    try {
        bool ok = false;
        QSqlError sqlError;
        const QString name = m_connectionName;
        const bool created = m_created;
        const bool done = RunOnWorker(QStringLiteral("ExecuteSQLStatement"), false, [&, name, created] {
            if (!created || !QSqlDatabase::contains(name)) {
                sqlError = QSqlError(QStringLiteral("Operation is not allowed when the object is closed."),
                                     QString(), QSqlError::ConnectionError, QStringLiteral("3704"));
                return;
            }
            QSqlDatabase database = QSqlDatabase::database(name, false);
            QSqlQuery query(database);
            query.setForwardOnly(true);
            ok = query.exec(sql);
            if (!ok) {
                sqlError = query.lastError();
                return;
            }
            // Every result the statement gives is read and dropped.
            do {
                while (query.next()) {
                }
            } while (query.nextResult());
        });
        if (!done) {
            error = udtDatabaseError{5, QStringLiteral("The connection is busy with another operation.")};
        } else if (!ok) {
            error = ConnectionErrorOf(sqlError);
        } else {
            // Emptied on success, so an error left in the caller's variable by an earlier
            // statement is not read as this one's.
            if (failure)
                *failure = udtDatabaseError{};
            return true;
        }
    } catch (...) {
        // An exception is turned into a number and text and then takes the same way out as a
        // database error.
        DescribeException(std::current_exception(), error.lngNumber, error.strDescription);
    }
    if (errorHandling)
        ConnectionLogStatementFailure(QStringLiteral("ExecuteSQLStatement"), error, sql);
    if (failure)
        *failure = error;
    return false;
}

// Asks the server once per connection and keeps the answer. A version text such as "15.0.2000.5"
// gives 15, the part before the first dot. A failed query, an unexpected row count, NULL or an
// unreadable number gives 8.
int32_t CDatabaseSchemaConnection::GetServerMajorVersion()
{
    try {
        if (m_serverMajorVersion > 0)
            return m_serverMajorVersion;
        int32_t major = 8;
        CDatabaseRecordset records;
        if (OpenSQLStatement(QStringLiteral("SELECT CAST(SERVERPROPERTY('ProductVersion') AS nvarchar(128)) "
                                            "AS strProductVersion"),
                             records)
            && records.RecordCount() == 1 && !records.Field(0).isNull()) {
            bool ok = false;
            const int32_t number = records.Field(0).toString().section(QLatin1Char('.'), 0, 0).trimmed().toInt(&ok);
            if (ok && number > 0)
                major = number;
        }
        // Kept only while a connection is open. Otherwise the fallback of 8 would still be
        // returned after a later open to a newer server. On an open connection the fallback is
        // kept too, so a failed query is not repeated.
        if (IsDatabaseConnectionOpen())
            m_serverMajorVersion = major;
        return major;
    } catch (...) {
        ReportFailure(kConnectionClass + QStringLiteral("GetServerMajorVersion"));
        return 8;
    }
}

// Gives 0 both for an object the server does not know and for a failed query; a caller that must
// tell them apart has to look elsewhere.
int32_t CDatabaseSchemaConnection::GetObjectSQLServerID(const QString& owner, const QString& objectName)
{
    try {
        CDatabaseRecordset records;
        if (!OpenSQLStatement(QStringLiteral("SELECT OBJECT_ID(") + ConnectionObjectLiteral(owner, objectName)
                                  + QStringLiteral(") AS lngObjectID"),
                              records))
            return 0;
        if (records.RecordCount() != 1 || records.Field(0).isNull())
            return 0;
        return records.Long(0);
    } catch (...) {
        ReportFailure(kConnectionClass + QStringLiteral("GetObjectSQLServerID"));
        return 0;
    }
}

// The reverse look-up: id 42 is sent as SELECT OBJECT_NAME('42'). The name comes back without its
// owner, and an unknown id or a failed query gives an empty text.
QString CDatabaseSchemaConnection::GetSQLServerIDObjectName(int32_t objectID)
{
    try {
        CDatabaseRecordset records;
        if (!OpenSQLStatement(QStringLiteral("SELECT OBJECT_NAME('") + QString::number(objectID)
                                  + QStringLiteral("')"),
                              records))
            return QString();
        if (records.RecordCount() != 1 || records.Field(0).isNull())
            return QString();
        return records.Field(0).toString();
    } catch (...) {
        ReportFailure(kConnectionClass + QStringLiteral("GetSQLServerIDObjectName"));
        return QString();
    }
}

// Lists the foreign keys defined on the table itself, sorted by name. True with no rows means that
// the table has none; false means that the query failed.
bool CDatabaseSchemaConnection::GetTableForeignKeyNames(const QString& owner, const QString& tableName,
                                                        CDatabaseRecordset& records)
{
    try {
        return OpenSQLStatement(
            BuildSQLSelectStatement(QStringLiteral("name"), QStringLiteral("sysobjects"),
                                    QStringLiteral("type = 'F' AND parent_obj = OBJECT_ID(")
                                        + ConnectionObjectLiteral(owner, tableName)
                                        + QStringLiteral(") AND OBJECTPROPERTY(id, 'IsMSShipped') = 0"),
                                    QStringLiteral("name")),
            records);
    } catch (...) {
        ReportFailure(kConnectionClass + QStringLiteral("GetTableForeignKeyNames"));
        records.Close();
        return false;
    }
}

// Lists the foreign keys of whichever tables point at this one, in two steps: first the constraint
// ids that reference the table, then their names and owners. Unlike GetTableForeignKeyNames it
// returns false when there are none, so false is not proof of an error.
bool CDatabaseSchemaConnection::GetTablesReferenceForeignKeyNames(const QString& owner, const QString& tableName,
                                                                  CDatabaseRecordset& records)
{
    try {
        records.Close();
        CDatabaseRecordset keys;
        if (!OpenSQLStatement(BuildSQLSelectStatement(QStringLiteral("constid AS lngConstraintID"),
                                                      QStringLiteral("sysforeignkeys"),
                                                      QStringLiteral("rkeyid = OBJECT_ID(")
                                                          + ConnectionObjectLiteral(owner, tableName) + QLatin1Char(')'),
                                                      QString()),
                              keys)
            || keys.RecordCount() == 0)
            return false;
        QStringList entries;
        // Ids 5 and 7 end up as "type = 'F' AND ( id = 5 OR  id = 7)". The brackets added below
        // keep the other conditions applied to each id. An id that occurs twice only repeats a
        // condition and adds no row.
        for (keys.MoveFirst(); !keys.IsEOF(); keys.MoveNext())
            entries.append(QStringLiteral(" id = ") + QString::number(keys.Long(QStringLiteral("lngConstraintID"))));
        keys.Close();
        if (entries.isEmpty())
            return false;
        return OpenSQLStatement(BuildSQLSelectStatement(QStringLiteral("name, ")
                                                            + CatalogOwnerColumn(*this, QStringLiteral("uid"))
                                                            + QStringLiteral(" AS strOwner"),
                                                        QStringLiteral("sysobjects"),
                                                        QStringLiteral("type = 'F' AND (")
                                                            + entries.join(QStringLiteral(" OR "))
                                                            + QStringLiteral(") AND OBJECTPROPERTY(id, 'IsMSShipped') = 0"),
                                                        QString()),
                                records);
    } catch (...) {
        ReportFailure(kConnectionClass + QStringLiteral("GetTablesReferenceForeignKeyNames"));
        records.Close();
        return false;
    }
}

// Finds the one table that has an index of this name. Index names are unique only within a table,
// so a name used on two tables gives two rows and false, the same answer as for a name not found.
// tableName is empty whenever the result is false.
bool CDatabaseSchemaConnection::IsIndexNameInDatabase(const QString& indexName, QString& tableName)
{
    tableName.clear();
    try {
        if (!IsDatabaseConnectionOpen())
            return false;
        CDatabaseRecordset records;
        if (!OpenSQLStatement(BuildSQLSelectStatement(
                                  QStringLiteral("OBJECT_NAME(id) AS strTableName"), QStringLiteral("sysindexes"),
                                  QStringLiteral("indid > 0 AND indid < 255 AND name = ") + ConnectionLiteral(indexName)
                                      + QStringLiteral(" AND INDEXPROPERTY(id, name, 'IsStatistics') = 0"
                                                     " AND OBJECTPROPERTY(id, 'IsMSShipped') = 0"),
                                  QString()),
                              records))
            return false;
        if (records.RecordCount() != 1)
            return false;
        tableName = records.Field(0).toString();
        return true;
    } catch (...) {
        ReportFailure(kConnectionClass + QStringLiteral("IsIndexNameInDatabase"));
        tableName.clear();
        return false;
    }
}
