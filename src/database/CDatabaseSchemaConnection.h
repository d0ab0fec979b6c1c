#pragma once
// The one way to a SQL Server database: QODBC over the ODBC driver manager,
// opened from a login record (udtServerConnection) and its password, with
// transactions, static read-only queries, statement execution and a few
// catalog look-ups.
//
// Each instance owns one worker thread, the only thread where its
// QSqlDatabase (a connection name of its own) is created, used and removed.
// Every call hands its work to that thread and waits in a local event loop,
// so the interface stays synchronous while windows repaint and timers run;
// user input is held back during the wait, except during an open that
// allows it (the login dialog's, whose Cancel abandons the attempt). A call
// made while another one waits on the same instance fails with a log entry.
// A driver call the caller stops waiting for (Cancel, the login time-out, a
// close that does not end within seconds) keeps its worker: that thread
// ends by itself when the driver returns, its result is dropped, and the
// instance goes on with a new worker. Nothing, not even the destructor,
// waits for such a call.
//
// The connection string: the settings file's Database/ConnectionStringBase
// (default "driver={SQL Server};"), "server=...;database=...;", a
// "Port=1433;" when the server names no instance or port and the base none,
// then "TRUSTED_CONNECTION=TRUE;" or "UID=...;PWD=...;". Every value stands
// in braces; FreeTDS ends a braced value at the first "};", so a value
// holding "};" (or a NUL) is refused before connecting. The whole string exists only for the open call: no
// log entry, message or display ever holds the password. Database/
// LoginTimeout (seconds, 1 to 3600, default 30) bounds a connect: the driver
// gets it, and the wait gives up half a second after it whatever the driver
// does.
//
// Failures are logged and shown as the catalog's conventions say; nothing
// raises to a caller. ExecuteSQLStatement with error handling off hands its
// failure back unlogged instead.

#include "CDatabaseRecordset.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

struct udtServerConnection;
class QThread;
class QObject;

// A statement's failure as the server reported it.
struct udtDatabaseError {
    int32_t lngNumber = 0;
    QString strDescription;
};

class CDatabaseSchemaConnection {
public:
    CDatabaseSchemaConnection();
    ~CDatabaseSchemaConnection();
    CDatabaseSchemaConnection(const CDatabaseSchemaConnection&) = delete;
    CDatabaseSchemaConnection& operator=(const CDatabaseSchemaConnection&) = delete;

    // Closes the connection and removes it; the instance can open again.
    void Clear();

    // Opens the record's database; only server type 1. Reopening closes the
    // old connection first. The password never enters the record.
    bool OpenDatabaseConnection(const udtServerConnection& login, const QString& password);
    bool OpenSQLServerConnection(const udtServerConnection& login, const QString& password);
    bool CloseDatabaseConnection();
    bool IsDatabaseConnectionOpen();
    // Abandons a pending open: the open answers false without a message and
    // the worker closes whatever it opened afterwards.
    void Cancel();
    // During the next opens, user input reaches the windows while the open
    // waits (the login dialog's Cancel).
    void SetAllowUserInputWhileOpening(bool allow) { m_allowInputWhileOpening = allow; }

    bool BeginTransaction();
    bool CommitTransaction();
    bool RollbackTransaction();
    // The failure of the last begin, commit or rollback (number 0 when it
    // succeeded or was not tried).
    const udtDatabaseError& LastTransactionError() const { return m_lastTransactionError; }

    // A static read-only result of the statement; false after a failure (the
    // record set is then empty), which is logged, or handed back unlogged
    // through failure when one is given.
    bool OpenSQLStatement(const QString& sql, CDatabaseRecordset& records, udtDatabaseError* failure = nullptr);
    // Executes the statement, draining every result. With error handling a
    // failure is logged; without, it is handed back through failure.
    bool ExecuteSQLStatement(const QString& sql, bool errorHandling, udtDatabaseError* failure = nullptr);

    // The major version of the server the connection opened (8 SQL Server
    // 2000, 9 2005 ... 16 2022), asked once per connection
    // (SERVERPROPERTY('ProductVersion')); 8 when the server does not say.
    int32_t GetServerMajorVersion();

    // The catalog look-ups by name take the owner and the name and find the
    // object by OBJECT_ID of the bracketed, owner-qualified name (the name
    // alone, so in the login's default schema, without an owner).
    int32_t GetObjectSQLServerID(const QString& owner, const QString& objectName);
    QString GetSQLServerIDObjectName(int32_t objectID);
    // The names (field name) of the foreign keys declared on the table;
    // false when the query failed.
    bool GetTableForeignKeyNames(const QString& owner, const QString& tableName, CDatabaseRecordset& records);
    // The names (field name, the key's owner in strOwner) of the other
    // tables' keys that reference the table; false when none does or a
    // query failed.
    bool GetTablesReferenceForeignKeyNames(const QString& owner, const QString& tableName,
                                           CDatabaseRecordset& records);
    // True when exactly one index of the name exists; tableName its table.
    bool IsIndexNameInDatabase(const QString& indexName, QString& tableName);

    // The connection string as it is handed to the driver (tests only read
    // it through ConnectionStringForLog, which masks the password).
    static QString BuildConnectionString(const udtServerConnection& login, const QString& password);
    // True when the driver receives every value of the login as typed; else
    // problems holds one line (" - The Password cannot hold ...", CR LF) per
    // field it cannot take: one holding "};" or a NUL.
    static bool ConnectionValuesCarried(const udtServerConnection& login, const QString& password,
                                        QString& problems);
    // Waits at most that long for the driver calls that were abandoned (a
    // cancelled or timed-out open, a close that did not end) to return;
    // the number still running. The program's end asks it once.
    static int32_t WaitForAbandonedCalls(int32_t milliseconds);

private:
    // Runs the work on the worker and waits, at most limitMs when it is not
    // negative. A wait that ends early (Cancel, the limit) leaves the worker
    // with the call to end by itself (AbandonWorker).
    bool RunOnWorker(const QString& procedure, bool allowInput, const std::function<void()>& work,
                     int32_t limitMs = -1);
    void AbandonWorker();
    bool CheckNotBusy(const QString& procedure);
    // 0 begin, 1 commit, 2 roll back.
    bool TransactionStep(const QString& procedure, int32_t step);

    std::unique_ptr<QThread> m_thread;
    QObject* m_context = nullptr;   // lives in the worker thread
    QString m_connectionName;
    bool m_created = false;         // the QSqlDatabase exists in the worker
    bool m_open = false;
    bool m_busy = false;
    bool m_allowInputWhileOpening = false;
    bool m_lastWaitTimedOut = false;
    std::shared_ptr<struct udtConnectionWait> m_pendingOpen;
    udtDatabaseError m_lastTransactionError;
    int32_t m_serverMajorVersion = 0;   // 0 until asked on this connection
};

// The text of a failed login: "Error# " and the number, the server's message
// without its driver prefix, "Server: ", "Database: " (when there is one)
// and "Username: " with the login or "Windows Authentication". It never
// holds the password.
QString FormatConnectionError(const udtServerConnection& login, int32_t errorNumber, const QString& errorText);

// The statement as a log entry shows it: each string literal that is an
// argument of sp_addlogin, sp_password, sp_addapprole, sp_setapprole or
// sp_approlepassword, or follows PASSWORD =, becomes '***'; then a text of
// more than 256 characters is cut to its first 253 and "...".
QString StatementLogText(const QString& sql);

// The owner of a catalog row by its uid column ("SO.uid"): from SQL Server
// 2005 on the column holds a schema id, so SCHEMA_NAME(uid); on 2000 a user
// id, so USER_NAME(uid). The version is the connection's, asked once.
QString CatalogOwnerColumn(CDatabaseSchemaConnection& connection, const QString& uidColumn);
