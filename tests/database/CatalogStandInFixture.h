#pragma once
// The catalog stand-in of the database tests: the real ODBC path (QODBC,
// the driver manager, SQLite's ODBC driver registered in the test's own
// folder) over a SQLite file that holds catalog tables shaped as SQL Server
// 2000 keeps them, with the catalog functions loaded as an extension. The
// settings file's ConnectionStringBase points the program at that file.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaConnection.h"
#include "TestSupport.h"
#include "modApplicationSettings.h"
#include "modINIProfile.h"
#include "modWriteLogUtilities.h"

#include <QDir>
#include <QFile>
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

// The catalog tables, empty. Codes are CHAR(2) padded as SQL Server keeps
// them ("U "), compared ignoring trailing blanks; names ignore case.
inline const char* CatalogSchemaSQL()
{
    return "CREATE TABLE SYSUSERS (uid INTEGER PRIMARY KEY, name TEXT COLLATE NOCASE);"
           "CREATE TABLE SYSOBJECTS (id INTEGER PRIMARY KEY, name TEXT COLLATE NOCASE, uid INTEGER DEFAULT 1,"
           " xtype CHAR(2) COLLATE RTRIM, type CHAR(2) COLLATE RTRIM, parent_obj INTEGER DEFAULT 0,"
           " status INTEGER DEFAULT 0, tw_seed INTEGER, tw_incr INTEGER);"
           "CREATE TABLE SYSCOLUMNS (id INTEGER, colid INTEGER, colorder INTEGER, name TEXT COLLATE NOCASE,"
           " xtype INTEGER, xusertype INTEGER, usertype INTEGER, status INTEGER DEFAULT 0, length INTEGER,"
           " prec INTEGER, scale INTEGER, isnullable INTEGER DEFAULT 0);"
           "CREATE TABLE SYSINDEXKEYS (id INTEGER, indid INTEGER, colid INTEGER, keyno INTEGER,"
           " tw_descending INTEGER DEFAULT 0);"
           "CREATE TABLE SYSREFERENCES (constid INTEGER, rkeyid INTEGER, rkeyindid INTEGER);"
           "CREATE TABLE SYSCONSTRAINTS (constid INTEGER, id INTEGER, colid INTEGER, status INTEGER);"
           "CREATE TABLE SYSINDEXES (id INTEGER, indid INTEGER, name TEXT COLLATE NOCASE, status INTEGER DEFAULT 0,"
           " groupid INTEGER DEFAULT 1, OrigFillFactor INTEGER DEFAULT 0);"
           "CREATE TABLE SYSFOREIGNKEYS (constid INTEGER, fkeyid INTEGER, rkeyid INTEGER, fkey INTEGER,"
           " rkey INTEGER, keyno INTEGER);"
           "CREATE TABLE SYSTYPES (name TEXT COLLATE NOCASE, xtype INTEGER, usertype INTEGER, length INTEGER,"
           " prec INTEGER, scale INTEGER, allownulls INTEGER, domain INTEGER DEFAULT 0, uid INTEGER DEFAULT 1,"
           " xusertype INTEGER, type INTEGER);"
           "CREATE TABLE SYSFILEGROUPS (groupid INTEGER, groupname TEXT);"
           "CREATE TABLE SYSCOMMENTS (id INTEGER, number INTEGER DEFAULT 0, colid INTEGER, text TEXT);"
           "INSERT INTO SYSUSERS VALUES (1, 'dbo');"
           "INSERT INTO SYSFILEGROUPS VALUES (1, 'PRIMARY');";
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
    udtServerConnection target;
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
