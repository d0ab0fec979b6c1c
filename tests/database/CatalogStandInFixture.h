#pragma once
// The catalog stand-in of the database tests: the real ODBC path (QODBC,
// the driver manager, SQLite's ODBC driver registered in the test's own
// folder) over a SQLite file that holds catalog tables shaped as SQL Server
// 2000 keeps them, with the catalog functions loaded as an extension. The
// settings file's ConnectionStringBase points the program at that file.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaConnection.h"
#include "CReverseEngineerDatabase.h"
#include "support/FakeDatabaseDialogs.h"
#include "TestSupport.h"
#include "modApplicationSettings.h"
#include "modINIProfile.h"
#include "modWriteLogUtilities.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>

namespace databasetest {

// The driver registration lives in the test program's folder; the driver
// manager reads it from the environment on every load. FreeTDS, where it is
// installed, is registered as "SQL Server" beside the stand-in's driver.
inline void RegisterStandInDriver()
{
    static bool registered = false;
    if (registered)
        return;
    const QString folder = testsupport::HomeFolder() + QStringLiteral("/odbc");
    QDir().mkpath(folder);
    QByteArray drivers = QByteArray("[SQLite3]\nDescription=SQLite ODBC driver of the catalog stand-in\nDriver=")
                         + QByteArray(TW_SQLITE_ODBC_DRIVER) + "\n";
#ifdef TW_FREETDS_ODBC_DRIVER
    // FreeTDS under the name the program's default connection string uses.
    if (QByteArray(TW_FREETDS_ODBC_DRIVER).endsWith(".so"))
        drivers += QByteArray("[SQL Server]\nDescription=FreeTDS\nDriver=") + QByteArray(TW_FREETDS_ODBC_DRIVER) + "\n";
#endif
    testsupport::WriteFile(folder + QStringLiteral("/odbcinst.ini"), drivers);
    testsupport::WriteFile(folder + QStringLiteral("/odbc.ini"), QByteArray());
    qputenv("ODBCSYSINI", folder.toLocal8Bit());
    qputenv("ODBCINI", (folder + QStringLiteral("/odbc.ini")).toLocal8Bit());
    registered = true;
}

// The catalog tables, empty, spelled as SQL Server spells them. Codes are
// CHAR(2) padded as SQL Server keeps them ("U "), compared ignoring trailing
// blanks; names ignore case. The server answers as SQL Server 2000 until a
// test sets another version (SetServerVersion); from 2005 on, owners are the
// schemas of tw_schemas.
inline const char* CatalogSchemaSQL()
{
    return "CREATE TABLE sysusers (uid INTEGER PRIMARY KEY, name TEXT COLLATE NOCASE);"
           "CREATE TABLE sysobjects (id INTEGER PRIMARY KEY, name TEXT COLLATE NOCASE, uid INTEGER DEFAULT 1,"
           " xtype CHAR(2) COLLATE RTRIM, type CHAR(2) COLLATE RTRIM, parent_obj INTEGER DEFAULT 0,"
           " status INTEGER DEFAULT 0, tw_seed INTEGER, tw_incr INTEGER);"
           "CREATE TABLE syscolumns (id INTEGER, colid INTEGER, colorder INTEGER, name TEXT COLLATE NOCASE,"
           " xtype INTEGER, xusertype INTEGER, usertype INTEGER, status INTEGER DEFAULT 0, length INTEGER,"
           " prec INTEGER, scale INTEGER, isnullable INTEGER DEFAULT 0);"
           "CREATE TABLE sysindexkeys (id INTEGER, indid INTEGER, colid INTEGER, keyno INTEGER,"
           " tw_descending INTEGER DEFAULT 0);"
           "CREATE TABLE sysreferences (constid INTEGER, rkeyid INTEGER, rkeyindid INTEGER);"
           "CREATE TABLE sysconstraints (constid INTEGER, id INTEGER, colid INTEGER, status INTEGER);"
           "CREATE TABLE sysindexes (id INTEGER, indid INTEGER, name TEXT COLLATE NOCASE, status INTEGER DEFAULT 0,"
           " groupid INTEGER DEFAULT 1, OrigFillFactor INTEGER DEFAULT 0);"
           "CREATE TABLE sysforeignkeys (constid INTEGER, fkeyid INTEGER, rkeyid INTEGER, fkey INTEGER,"
           " rkey INTEGER, keyno INTEGER);"
           "CREATE TABLE systypes (name TEXT COLLATE NOCASE, xtype INTEGER, usertype INTEGER, length INTEGER,"
           " prec INTEGER, scale INTEGER, allownulls INTEGER, domain INTEGER DEFAULT 0, uid INTEGER DEFAULT 1,"
           " xusertype INTEGER, type INTEGER);"
           "CREATE TABLE sysfilegroups (groupid INTEGER, groupname TEXT);"
           "CREATE TABLE syscomments (id INTEGER, number INTEGER DEFAULT 0, colid INTEGER, text TEXT);"
           "CREATE TABLE tw_schemas (schema_id INTEGER PRIMARY KEY, name TEXT COLLATE NOCASE);"
           "CREATE TABLE tw_serverproperty (name TEXT COLLATE NOCASE, value TEXT);"
           "INSERT INTO sysusers VALUES (1, 'dbo');"
           "INSERT INTO tw_schemas VALUES (1, 'dbo');"
           "INSERT INTO tw_serverproperty VALUES ('ProductVersion', '8.00.2039');"
           "INSERT INTO sysfilegroups VALUES (1, 'PRIMARY')";
}

// The catalog names of the trace (one statement a line) that a server with
// a case-sensitive collation would not know: each word outside literals and
// quoted names that is a catalog table's or column's name in another letter
// case than SQL Server spells it.
inline QStringList CatalogMisspellings(const QString& trace)
{
    static const QStringList names = QStringLiteral(
        "sysobjects syscolumns systypes sysusers sysindexes sysindexkeys sysforeignkeys sysreferences "
        "sysconstraints sysfilegroups syscomments name id xtype uid type parent_obj status colid colorder "
        "xusertype usertype length prec scale isnullable indid groupid groupname OrigFillFactor keyno constid "
        "fkeyid rkeyid fkey rkey rkeyindid number text allownulls domain")
                                         .split(QLatin1Char(' '));
    QStringList found;
    const QRegularExpression skipped(QStringLiteral("'(?:[^']|'')*'|\\[(?:[^\\]]|\\]\\])*\\]|\"[^\"]*\""));
    QString text = trace;
    text.replace(skipped, QStringLiteral(" "));
    const QRegularExpression word(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    for (auto match = word.globalMatch(text); match.hasNext();) {
        const QString token = match.next().captured(0);
        for (const QString& name : names)
            if (token.compare(name, Qt::CaseInsensitive) == 0 && token != name && !found.contains(token))
                found.append(token);
    }
    return found;
}

// The stand-in itself, for any fixture: CreateStandIn in SetUp, RemoveStandIn
// in TearDown.
class CatalogStandIn {
public:
    void CreateStandIn()
    {
        RegisterStandInDriver();
        catalogPath = testsupport::HomeFolder() + QStringLiteral("/catalog-")
                      + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".db");
        ASSERT_TRUE(RunOnCatalog(QString::fromLatin1(CatalogSchemaSQL())));
        SetConnectionBase(QStringLiteral("DRIVER={SQLite3};Database=") + catalogPath + QStringLiteral(";LoadExt=")
                          + QStringLiteral(TW_CATALOG_FUNCTIONS) + QStringLiteral(";FKSupport=True;"));
        target.lngType = 1;
        target.strServer = QStringLiteral("standin");
        target.strName = QStringLiteral("Shop");
        target.strLogin = QStringLiteral("sa");
    }
    void RemoveStandIn()
    {
        QFile::remove(catalogPath);
        WritePrivateProfileString(QStringLiteral("Database"), std::nullopt, std::nullopt, GetINIFilePath());
        qunsetenv("TW_CATALOG_CONNECT_DELAY_MS");
        qunsetenv("TW_CATALOG_DATABASE_NAME");
        qunsetenv("TW_CATALOG_TRACE");
        qunsetenv("TW_CATALOG_REFUSE");
        if (!tracePath.isEmpty())
            QFile::remove(tracePath);
    }

    static void SetConnectionBase(const QString& base)
    {
        WritePrivateProfileString(QStringLiteral("Database"), QStringLiteral("ConnectionStringBase"), base,
                                  GetINIFilePath());
    }

    // Runs statements (";"-separated) on the catalog file directly, beside
    // the program's connection.
    bool RunOnCatalog(const QString& statements)
    {
        const QString name = QStringLiteral("standin-setup");
        bool ok = true;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            database.setDatabaseName(catalogPath);
            ok = database.open();
            for (const QString& statement : statements.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                if (!ok || statement.trimmed().isEmpty())
                    continue;
                QSqlQuery query(database);
                if (!query.exec(statement)) {
                    ADD_FAILURE() << qPrintable(statement) << ": " << qPrintable(query.lastError().text());
                    ok = false;
                }
            }
            database.close();
        }
        QSqlDatabase::removeDatabase(name);
        return ok;
    }

    // From the next connection on, the statements the program sends are
    // kept; TraceText gives them.
    void StartTrace()
    {
        tracePath = catalogPath + QStringLiteral(".trace");
        qputenv("TW_CATALOG_TRACE", tracePath.toLocal8Bit());
    }
    QString TraceText() const { return QString::fromUtf8(testsupport::ReadFile(tracePath)); }

    // From the next connection on, every statement whose text holds the
    // given text fails, as a query the server refuses.
    static void RefuseStatementsHolding(const QString& text) { qputenv("TW_CATALOG_REFUSE", text.toUtf8()); }

    // The version the server answers, as SERVERPROPERTY('ProductVersion')
    // gives it ("8.00.2039" SQL Server 2000, "16.0.1000.6" 2022).
    bool SetServerVersion(const QString& productVersion)
    {
        return RunOnCatalog(QStringLiteral("UPDATE tw_serverproperty SET value = '") + productVersion
                            + QStringLiteral("' WHERE name = 'ProductVersion'"));
    }

    // One value read from the catalog file directly.
    QVariant CatalogValue(const QString& sql)
    {
        const QString name = QStringLiteral("standin-read");
        QVariant value;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            database.setDatabaseName(catalogPath);
            if (database.open()) {
                QSqlQuery query(database);
                if (query.exec(sql) && query.next())
                    value = query.value(0);
            }
            database.close();
        }
        QSqlDatabase::removeDatabase(name);
        return value;
    }

    // Every log file's text of the test program's folder.
    static QString LogText()
    {
        QString text;
        const QDir folder(GetLogFolder());
        for (const QString& file : folder.entryList(QDir::Files))
            text += QString::fromUtf8(testsupport::ReadFile(folder.filePath(file)));
        return text;
    }

    QString catalogPath;
    QString tracePath;
    udtServerConnection target;
};

// Tools > Reverse Engineer against the stand-in: the real catalog reader and a
// login that fills in the stand-in's target. StartReverseEngineering after
// CreateStandIn in SetUp, StopReverseEngineering before RemoveStandIn.
class ReverseEngineeringStandIn : public CatalogStandIn {
public:
    void StartReverseEngineering(CDatabaseSchema& document)
    {
        InstallDatabaseDialogs(&logins);
        InstallReverseEngineerReaderFactory(&readers);
        logins.login = target;
        logins.password = QStringLiteral("pw");
        document.SetDatabaseTarget(target);
    }
    void StopReverseEngineering()
    {
        InstallReverseEngineerReaderFactory(nullptr);
        InstallDatabaseDialogs(nullptr);
    }

    testsupport::FakeDatabaseDialogs logins;
    CReverseEngineerReaderFactory readers;
};

class CatalogStandInTest : public UiTest, public CatalogStandIn {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ResetWriteLogState();
        CreateStandIn();
    }
    void TearDown() override { RemoveStandIn(); }
};

} // namespace databasetest
