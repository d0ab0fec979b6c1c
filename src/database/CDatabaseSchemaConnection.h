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
//
// The connection string: the settings file's Database/ConnectionStringBase
// (default "driver={SQL Server};"), "server={...};database={...};", a
// "Port=1433;" when the server names no instance or port and the base none,
// then "TRUSTED_CONNECTION=TRUE;" or "UID={...};PWD={...};" (values in
// braces, "}" doubled). The whole string exists only for the open call: no
// log entry, message or display ever holds the password. Database/
// LoginTimeout (seconds, 1 to 3600, default 30) bounds a connect.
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

    // A static read-only result of the statement; false after a logged
    // failure (the record set is then empty).
    bool OpenSQLStatement(const QString& sql, CDatabaseRecordset& records);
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

private:
    bool RunOnWorker(const QString& procedure, bool allowInput, const std::function<void()>& work);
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
    std::shared_ptr<struct udtConnectionWait> m_pendingOpen;
    udtDatabaseError m_lastTransactionError;
    int32_t m_serverMajorVersion = 0;   // 0 until asked on this connection
};
