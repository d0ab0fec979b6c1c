// The drops before generation into a database: every user object of the
// target, or the schema's own objects the user confirmed, and the drops of
// one catalog object by its name.
#include "CGenerateDatabaseSchemaSQL.h"

#include "CCheckConstraint.h"
#include "CDatabaseSchema.h"
#include "CForeignKey.h"
#include "CFunction.h"
#include "CIndex.h"
#include "CRule.h"
#include "CStoredProcedure.h"
#include "CTable.h"
#include "CTrigger.h"
#include "CType.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "IMainWindowServices.h"
#include "IUserInterface.h"
#include "modDatabaseUtilities.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>
#include <functional>

using generatesql::kClass;
using textconstants::CRLF;

namespace {

const QString kGenerateDropNotShipped = QStringLiteral("OBJECTPROPERTY(id, 'IsMSShipped') = 0");

// The object drops in their order, with the progress set before each.
struct udtGenerateDropStep {
    int32_t progress;
    bool (CGenerateDatabaseSchemaSQL::*drop)();
};

bool GenerateDropRunSteps(CGenerateDatabaseSchemaSQL& generator, const std::vector<udtGenerateDropStep>& steps)
{
    UserInterface().SetMousePointer(vbHourglass);
    const auto pointer = qScopeGuard([] { UserInterface().SetMousePointer(vbDefault); });
    for (const udtGenerateDropStep& step : steps) {
        SetProgress(step.progress);
        if (!(generator.*step.drop)())
            return false;
    }
    SetProgress(50);
    UserInterface().ProcessEvents();
    return true;
}

} // namespace

bool CGenerateDatabaseSchemaSQL::DropAllDatabaseObjects()
{
    try {
        if (!m_dbsSchema)
            RaiseObjectNotSet();
        if (!m_connection)
            RaiseObjectNotSet();
        // The typed name, then the database the connection actually opened:
        // a login or a server default may lead elsewhere than the text says.
        const QString database = m_dbsSchema->GetDatabaseTarget().strName;
        CDatabaseRecordset opened;
        const bool known = m_connection->OpenSQLStatement(QStringLiteral("SELECT DB_NAME() AS strDatabaseName"), opened)
                           && opened.RecordCount() == 1 && !opened.Field(0).isNull();
        const QString openedName = known ? opened.Field(0).toString() : QString();
        opened.Close();
        for (const QString& name : {database, openedName}) {
            for (const char* system : {"master", "model", "msdb", "tempdb"}) {
                if (name.compare(QLatin1String(system), Qt::CaseInsensitive) == 0) {
                    WriteLog(kClass + QStringLiteral("DropAllDatabaseObjects().  Error.") + CRLF
                                 + QStringLiteral("Cannot drop all objects of the system Database: ") + name,
                             true);
                    return false;
                }
            }
        }
        if (!known) {
            WriteLog(kClass + QStringLiteral("DropAllDatabaseObjects().  Error.") + CRLF
                         + QStringLiteral("Cannot drop all objects: the name of the connected Database could not be"
                                          " read."),
                     true);
            return false;
        }
        if (!ConfirmDropAllDatabaseObjects(true))
            return false;
        MainWindowServices().StartDisplayedTimer();
        return GenerateDropRunSteps(*this, {{4, &CGenerateDatabaseSchemaSQL::DropAllDatabaseCheckConstraints},
                                            {8, &CGenerateDatabaseSchemaSQL::DropAllDatabaseForeignKeys},
                                            {12, &CGenerateDatabaseSchemaSQL::DropAllDatabaseUniqueConstraints},
                                            {16, &CGenerateDatabaseSchemaSQL::DropAllDatabaseIndexes},
                                            {20, &CGenerateDatabaseSchemaSQL::DropAllDatabaseTriggers},
                                            {24, &CGenerateDatabaseSchemaSQL::DropAllDatabaseFunctions},
                                            {28, &CGenerateDatabaseSchemaSQL::DropAllDatabaseStoredProcedures},
                                            {32, &CGenerateDatabaseSchemaSQL::DropAllDatabaseViews},
                                            {36, &CGenerateDatabaseSchemaSQL::DropAllDatabaseTables},
                                            {40, &CGenerateDatabaseSchemaSQL::DropAllDatabaseTypes},
                                            {44, &CGenerateDatabaseSchemaSQL::DropAllDatabaseRules}});
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("DropAllDatabaseObjects"));
        return false;
    }
}

bool CGenerateDatabaseSchemaSQL::DropAllOfKind(const QString& procedure, const QString& query, const QString& status,
                                               const std::function<bool(const CDatabaseRecordset&)>& dropOne)
{
    try {
        if (!m_connection)
            RaiseObjectNotSet();
        CDatabaseRecordset records;
        udtDatabaseError failure;
        if (!m_connection->OpenSQLStatement(query, records, &failure))
            return StatementFailed(procedure, QString(), failure, query);
        bool result = true;
        const int32_t total = records.RecordCount();
        int32_t counter = 0;
        SetStatus(status + QStringLiteral(" 0%"));
        while (!records.IsEOF()) {
            ++counter;
            result = dropOne(records);
            if (!result)
                records.MoveLast();
            records.MoveNext();
            CatchUp(counter, 25);
            SetStatusWithPercentage(status, counter, total);
        }
        records.Close();
        SetStatus(status + QStringLiteral(" 100%"));
        return result;
    } catch (...) {
        ReportFailure(kClass + procedure);
        return false;
    }
}

namespace {

// The catalog query of one kind's objects with their owners.
QString GenerateDropKindQuery(CDatabaseSchemaConnection& connection, const QString& condition, const QString& order)
{
    return BuildSQLSelectStatement(QStringLiteral("name, ") + CatalogOwnerColumn(connection, QStringLiteral("uid"))
                                       + QStringLiteral(" AS strOwner"),
                                   QStringLiteral("sysobjects"), condition + QStringLiteral(" AND ") + kGenerateDropNotShipped,
                                   order);
}

QString RowName(const CDatabaseRecordset& row)
{
    return row.Text(QStringLiteral("name"));
}

QString RowOwner(const CDatabaseRecordset& row)
{
    return row.Text(QStringLiteral("strOwner"));
}

// The literal of an object's bracketed, owner-qualified name, for OBJECT_ID.
QString GenerateDropObjectLiteral(const QString& owner, const QString& name)
{
    return SQLStringLiteral(SQLDelimitedQualifiedIdentifier(owner, name));
}

} // namespace

bool CGenerateDatabaseSchemaSQL::DropAllDatabaseCheckConstraints()
{
    if (!m_connection)
        return false;
    return DropAllOfKind(QStringLiteral("DropAllDatabaseCheckConstraints"),
                         GenerateDropKindQuery(*m_connection, QStringLiteral("xtype = 'C'"), QString()),
                         QStringLiteral("Dropping Check Constraints"), [this](const CDatabaseRecordset& row) {
                             return DropConstraintFromDatabase(RowOwner(row), RowName(row));
                         });
}

bool CGenerateDatabaseSchemaSQL::DropAllDatabaseForeignKeys()
{
    if (!m_connection)
        return false;
    return DropAllOfKind(QStringLiteral("DropAllDatabaseForeignKeys"),
                         GenerateDropKindQuery(*m_connection, QStringLiteral("xtype = 'F'"), QString()),
                         QStringLiteral("Dropping Foreign Keys"), [this](const CDatabaseRecordset& row) {
                             return DropConstraintFromDatabase(RowOwner(row), RowName(row));
                         });
}

bool CGenerateDatabaseSchemaSQL::DropAllDatabaseUniqueConstraints()
{
    if (!m_connection)
        return false;
    return DropAllOfKind(QStringLiteral("DropAllDatabaseUniqueConstraints"),
                         GenerateDropKindQuery(*m_connection, QStringLiteral("xtype = 'UQ'"), QString()),
                         QStringLiteral("Dropping Unique Constraints"), [this](const CDatabaseRecordset& row) {
                             return DropConstraintFromDatabase(RowOwner(row), RowName(row));
                         });
}

bool CGenerateDatabaseSchemaSQL::DropAllDatabaseIndexes()
{
    if (!m_connection)
        return false;
    return DropAllOfKind(
        QStringLiteral("DropAllDatabaseIndexes"),
        BuildSQLSelectStatement(QStringLiteral("SI.name, SO.name AS strTable, ")
                                    + CatalogOwnerColumn(*m_connection, QStringLiteral("SO.uid"))
                                    + QStringLiteral(" AS strOwner"),
                                QStringLiteral("sysindexes AS SI, sysobjects AS SO"),
                                QStringLiteral("SI.indid < 255 AND SI.indid > 0 AND SO.id = SI.id"
                                               " AND INDEXPROPERTY(SI.id, SI.name, 'IsStatistics') = 0"
                                               " AND OBJECTPROPERTY(SI.id, 'IsMSShipped') = 0"),
                                QString()),
        QStringLiteral("Dropping Indexes"), [this](const CDatabaseRecordset& row) {
            return DropIndexFromDatabase(RowOwner(row), row.Text(QStringLiteral("strTable")), RowName(row));
        });
}

bool CGenerateDatabaseSchemaSQL::DropAllDatabaseTriggers()
{
    if (!m_connection)
        return false;
    return DropAllOfKind(QStringLiteral("DropAllDatabaseTriggers"),
                         GenerateDropKindQuery(*m_connection, QStringLiteral("xtype = 'TR'"), QString()),
                         QStringLiteral("Dropping Triggers"), [this](const CDatabaseRecordset& row) {
                             return DropObjectFromDatabase(RowOwner(row), RowName(row), QString());
                         });
}

bool CGenerateDatabaseSchemaSQL::DropAllDatabaseFunctions()
{
    if (!m_connection)
        return false;
    return DropAllOfKind(QStringLiteral("DropAllDatabaseFunctions"),
                         GenerateDropKindQuery(*m_connection,
                                               QStringLiteral("((xtype = 'FN' AND type = 'FN') OR (xtype = 'TF' AND "
                                                              "type = 'TF') OR (xtype = 'IF' AND type = 'IF'))"),
                                               QString()),
                         QStringLiteral("Dropping Functions"), [this](const CDatabaseRecordset& row) {
                             return DropObjectFromDatabase(RowOwner(row), RowName(row), QStringLiteral("FUNCTION"));
                         });
}

bool CGenerateDatabaseSchemaSQL::DropAllDatabaseStoredProcedures()
{
    if (!m_connection)
        return false;
    return DropAllOfKind(QStringLiteral("DropAllDatabaseStoredProcedures"),
                         GenerateDropKindQuery(*m_connection, QStringLiteral("xtype = 'P'"), QString()),
                         QStringLiteral("Dropping Stored Procedures"), [this](const CDatabaseRecordset& row) {
                             return DropObjectFromDatabase(RowOwner(row), RowName(row), QStringLiteral("PROCEDURE"));
                         });
}

bool CGenerateDatabaseSchemaSQL::DropAllDatabaseViews()
{
    if (!m_connection)
        return false;
    return DropAllOfKind(QStringLiteral("DropAllDatabaseViews"),
                         GenerateDropKindQuery(*m_connection, QStringLiteral("xtype = 'V'"), QStringLiteral("name")),
                         QStringLiteral("Dropping Views"), [this](const CDatabaseRecordset& row) {
                             const QString name = RowName(row);
                             if (IsSameText(name, QStringLiteral("SYSCONSTRAINTS"), 1)
                                 || IsSameText(name, QStringLiteral("SYSSEGMENTS"), 1))
                                 return true;
                             return DropObjectFromDatabase(RowOwner(row), name, QStringLiteral("VIEW"));
                         });
}

bool CGenerateDatabaseSchemaSQL::DropAllDatabaseTables()
{
    if (!m_connection)
        return false;
    return DropAllOfKind(QStringLiteral("DropAllDatabaseTables"),
                         GenerateDropKindQuery(*m_connection, QStringLiteral("xtype = 'U'"), QStringLiteral("name")),
                         QStringLiteral("Dropping Tables"), [this](const CDatabaseRecordset& row) {
                             return DropObjectFromDatabase(RowOwner(row), RowName(row), QString());
                         });
}

bool CGenerateDatabaseSchemaSQL::DropAllDatabaseTypes()
{
    if (!m_connection)
        return false;
    return DropAllOfKind(QStringLiteral("DropAllDatabaseTypes"),
                         BuildSQLSelectStatement(QStringLiteral("name, ")
                                                     + CatalogOwnerColumn(*m_connection, QStringLiteral("uid"))
                                                     + QStringLiteral(" AS strOwner"),
                                                 QStringLiteral("systypes"), QStringLiteral("usertype >= 257"),
                                                 QStringLiteral("name")),
                         QStringLiteral("Dropping Types"), [this](const CDatabaseRecordset& row) {
                             const QString name = RowName(row);
                             return ExecuteSQLStatement(TypeDropStatement(RowOwner(row), name),
                                                        QStringLiteral("DropAllDatabaseTypes"), name);
                         });
}

QString CGenerateDatabaseSchemaSQL::TypeDropStatement(const QString& owner, const QString& typeName)
{
    // SQL Server 2000 keeps one type of a name per database, and its
    // sp_droptype takes the bare name.
    const bool qualified = !owner.isEmpty() && m_connection && m_connection->GetServerMajorVersion() >= 9;
    return QStringLiteral("EXEC sp_droptype ")
           + SQLStringLiteral(qualified ? SQLDelimitedQualifiedIdentifier(owner, typeName) : typeName);
}

bool CGenerateDatabaseSchemaSQL::DropAllDatabaseRules()
{
    if (!m_connection)
        return false;
    return DropAllOfKind(QStringLiteral("DropAllDatabaseRules"),
                         GenerateDropKindQuery(*m_connection, QStringLiteral("type = 'R'"), QStringLiteral("name")),
                         QStringLiteral("Dropping Rules"), [this](const CDatabaseRecordset& row) {
                             return DropObjectFromDatabase(RowOwner(row), RowName(row), QStringLiteral("RULE"));
                         });
}

bool CGenerateDatabaseSchemaSQL::DropObjectFromDatabase(const QString& owner, const QString& objectName,
                                                        const QString& kindWord)
{
    try {
        if (!m_connection)
            RaiseObjectNotSet();
        CDatabaseRecordset records;
        if (!m_connection->OpenSQLStatement(
                BuildSQLSelectStatement(QStringLiteral("name, xtype, ")
                                            + CatalogOwnerColumn(*m_connection, QStringLiteral("uid"))
                                            + QStringLiteral(" AS strUserName"),
                                        QStringLiteral("sysobjects"),
                                        QStringLiteral("id = OBJECT_ID(") + GenerateDropObjectLiteral(owner, objectName)
                                            + QStringLiteral(") AND ") + kGenerateDropNotShipped,
                                        QString()),
                records))
            return false;
        if (records.RecordCount() != 1)
            return true;
        const QString catalogOwner = records.Text(QStringLiteral("strUserName"));
        const QString qualified = SQLDelimitedQualifiedIdentifier(catalogOwner, objectName);
        const QString operation = QStringLiteral("DropObjectFromDatabase");
        if (!kindWord.isEmpty())
            return ExecuteSQLStatement(QStringLiteral("DROP ") + kindWord + QLatin1Char(' ') + qualified, operation,
                                       objectName);
        const QString code = records.Text(QStringLiteral("xtype")).trimmed();
        records.Close();
        if (code == QLatin1String("C") || code == QLatin1String("F") || code == QLatin1String("UQ"))
            return DropConstraintFromDatabase(catalogOwner, objectName);
        QString word;
        if (code == QLatin1String("FN") || code == QLatin1String("TF") || code == QLatin1String("IF"))
            word = QStringLiteral("FUNCTION");
        else if (code == QLatin1String("R"))
            word = QStringLiteral("RULE");
        else if (code == QLatin1String("P"))
            word = QStringLiteral("PROCEDURE");
        else if (code == QLatin1String("TR"))
            word = QStringLiteral("TRIGGER");
        else if (code == QLatin1String("V"))
            word = QStringLiteral("VIEW");
        else if (code == QLatin1String("U")) {
            if (!DropTableForeignKeysFromDatabase(catalogOwner, objectName))
                return false;
            word = QStringLiteral("TABLE");
        } else {
            WriteLog(kClass + QStringLiteral("DropObjectFromDatabase().  Error.") + CRLF + QStringLiteral("Unknown XTYPE: ")
                         + code,
                     true);
            return false;
        }
        return ExecuteSQLStatement(QStringLiteral("DROP ") + word + QLatin1Char(' ') + qualified, operation, objectName);
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("DropObjectFromDatabase"));
        return false;
    }
}

bool CGenerateDatabaseSchemaSQL::CanIDropThisIndex(const QString& tableOwner, const QString& tableName,
                                                   const QString& indexName, QString& objectName, QString& owner)
{
    objectName.clear();
    owner.clear();
    try {
        if (!m_connection)
            RaiseObjectNotSet();
        CDatabaseRecordset objects;
        if (!m_connection->OpenSQLStatement(
                BuildSQLSelectStatement(QStringLiteral("SO.name, ")
                                            + CatalogOwnerColumn(*m_connection, QStringLiteral("SO.uid"))
                                            + QStringLiteral(" AS strUserName"),
                                        QStringLiteral("sysindexes AS SI, sysobjects AS SO"),
                                        QStringLiteral("SI.indid < 255 AND SI.indid > 0 AND SI.id = OBJECT_ID(")
                                            + GenerateDropObjectLiteral(tableOwner, tableName)
                                            + QStringLiteral(") AND SI.name = ") + SQLStringLiteral(indexName)
                                            + QStringLiteral(" AND INDEXPROPERTY(SI.id, SI.name, 'IsStatistics') = 0"
                                                             " AND OBJECTPROPERTY(SI.id, 'IsMSShipped') = 0"
                                                             " AND SO.id = SI.id AND (SO.xtype = 'U' OR SO.xtype = 'V')"),
                                        QString()),
                objects)
            || objects.RecordCount() != 1)
            return false;
        objectName = objects.Text(QStringLiteral("name"));
        owner = objects.Text(QStringLiteral("strUserName"));
        return true;
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("CanIDropThisIndex"));
        objectName.clear();
        owner.clear();
        return false;
    }
}

bool CGenerateDatabaseSchemaSQL::DropIndexFromDatabase(const QString& tableOwner, const QString& tableName,
                                                       const QString& indexName)
{
    try {
        QString table;
        QString owner;
        if (!CanIDropThisIndex(tableOwner, tableName, indexName, table, owner))
            return true;
        CDatabaseRecordset constraints;
        if (!m_connection->OpenSQLStatement(
                BuildSQLSelectStatement(QStringLiteral("id, xtype"), QStringLiteral("sysobjects"),
                                        QStringLiteral("(xtype = 'PK' OR xtype = 'UQ') AND parent_obj = OBJECT_ID(")
                                            + GenerateDropObjectLiteral(owner, table) + QStringLiteral(") AND name = ")
                                            + SQLStringLiteral(indexName) + QStringLiteral(" AND ") + kGenerateDropNotShipped,
                                        QString()),
                constraints))
            return false;
        if (constraints.RecordCount() == 1)
            return DropConstraintFromDatabase(owner, indexName);
        return ExecuteSQLStatement(QStringLiteral("DROP INDEX ") + SQLDelimitedQualifiedIdentifier(owner, table)
                                       + QLatin1Char('.') + SQLDelimitedIdentifier(indexName),
                                   QStringLiteral("DropIndexFromDatabase"), indexName);
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("DropIndexFromDatabase"));
        return false;
    }
}

bool CGenerateDatabaseSchemaSQL::DropConstraintFromDatabase(const QString& owner, const QString& constraintName)
{
    try {
        QString tableOwner;
        const QString table = GetParentObjectNameFromDatabase(owner, constraintName, tableOwner);
        if (table.isEmpty())
            return false;
        return ExecuteSQLStatement(QStringLiteral("ALTER TABLE ") + SQLDelimitedQualifiedIdentifier(tableOwner, table)
                                       + CRLF + QStringLiteral("DROP CONSTRAINT ") + SQLDelimitedIdentifier(constraintName),
                                   QStringLiteral("DropConstraintFromDatabase"), constraintName);
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("DropConstraintFromDatabase"));
        return false;
    }
}

bool CGenerateDatabaseSchemaSQL::DropTableForeignKeysFromDatabase(const QString& owner, const QString& tableName)
{
    try {
        if (!m_connection)
            RaiseObjectNotSet();
        CDatabaseRecordset keys;
        if (!m_connection->GetTablesReferenceForeignKeyNames(owner, tableName, keys))
            return true;
        bool result = true;
        while (!keys.IsEOF()) {
            const QString key = keys.Text(QStringLiteral("name"));
            QString tableOwner;
            const QString table = GetParentObjectNameFromDatabase(keys.Text(QStringLiteral("strOwner")), key, tableOwner);
            result = ExecuteSQLStatement(QStringLiteral("ALTER TABLE ") + SQLDelimitedQualifiedIdentifier(tableOwner, table)
                                             + QStringLiteral(" DROP CONSTRAINT ") + SQLDelimitedIdentifier(key),
                                         QStringLiteral("DropTableForeignKeysFromDatabase"),
                                         tableName + QStringLiteral("::") + key);
            if (!result)
                keys.MoveLast();
            keys.MoveNext();
        }
        keys.Close();
        return result;
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("DropTableForeignKeysFromDatabase"));
        return false;
    }
}

QString CGenerateDatabaseSchemaSQL::GetParentObjectNameFromDatabase(const QString& owner, const QString& objectName,
                                                                    QString& parentOwner)
{
    parentOwner.clear();
    try {
        if (!m_connection)
            RaiseObjectNotSet();
        CDatabaseRecordset records;
        if (!m_connection->OpenSQLStatement(
                BuildSQLSelectStatement(QStringLiteral("SO1.id AS lngObjectID, SO2.name AS strParentName, ")
                                            + CatalogOwnerColumn(*m_connection, QStringLiteral("SO2.uid"))
                                            + QStringLiteral(" AS strParentOwner"),
                                        QStringLiteral("sysobjects AS SO1, sysobjects AS SO2"),
                                        QStringLiteral("SO1.id = OBJECT_ID(") + GenerateDropObjectLiteral(owner, objectName)
                                            + QStringLiteral(") AND SO1.parent_obj = SO2.id"),
                                        QString()),
                records)
            || records.RecordCount() != 1)
            return QString();
        parentOwner = records.Text(QStringLiteral("strParentOwner"));
        return records.Text(QStringLiteral("strParentName"));
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("GetParentObjectNameFromDatabase"));
        parentOwner.clear();
        return QString();
    }
}

// ---- The schema's own objects ----

bool CGenerateDatabaseSchemaSQL::DropDatabaseSchemaObjects()
{
    try {
        return GenerateDropRunSteps(*this, {{4, &CGenerateDatabaseSchemaSQL::DropDatabaseSchemaCheckConstraints},
                                            {8, &CGenerateDatabaseSchemaSQL::DropDatabaseSchemaForeignKeys},
                                            {12, &CGenerateDatabaseSchemaSQL::DropDatabaseSchemaUniqueConstraints},
                                            {16, &CGenerateDatabaseSchemaSQL::DropDatabaseSchemaIndexes},
                                            {20, &CGenerateDatabaseSchemaSQL::DropDatabaseSchemaTriggers},
                                            {24, &CGenerateDatabaseSchemaSQL::DropDatabaseSchemaFunctions},
                                            {28, &CGenerateDatabaseSchemaSQL::DropDatabaseSchemaStoredProcedures},
                                            {32, &CGenerateDatabaseSchemaSQL::DropDatabaseSchemaViews},
                                            {36, &CGenerateDatabaseSchemaSQL::DropDatabaseSchemaTables},
                                            {40, &CGenerateDatabaseSchemaSQL::DropDatabaseSchemaTypes},
                                            {44, &CGenerateDatabaseSchemaSQL::DropDatabaseSchemaRules}});
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("DropDatabaseSchemaObjects"));
        return false;
    }
}

bool CGenerateDatabaseSchemaSQL::DropSchemaKind(const QString& procedure, const std::vector<int32_t>& ids,
                                                const QString& status, const std::function<bool(int32_t)>& dropOne)
{
    try {
        bool result = true;
        const int32_t total = static_cast<int32_t>(ids.size()) - 1;
        SetStatus(status + QStringLiteral(" 0%"));
        for (int32_t i = 1; i <= total; ++i) {
            if (!dropOne(ids[static_cast<size_t>(i)])) {
                result = false;
                break;
            }
            CatchUp(i, 25);
            SetStatusWithPercentage(status, i, total);
        }
        SetStatus(status + QStringLiteral(" 100%"));
        return result;
    } catch (...) {
        ReportFailure(kClass + procedure);
        return false;
    }
}

namespace {

// The object of the ID (its position looked up, the document's own report
// for an unknown ID); raises when there is none.
template <typename T>
T* GenerateDropObject(T* object)
{
    if (!object)
        RaiseObjectNotSet();
    return object;
}

} // namespace

QString CGenerateDatabaseSchemaSQL::DocumentTableOwner(int32_t tableID) const
{
    CTable* table = m_dbsSchema ? m_dbsSchema->clsTable(m_dbsSchema->GetTableIndexFromID(tableID)) : nullptr;
    return table ? table->udtTableProperties().strOwner : QString();
}

bool CGenerateDatabaseSchemaSQL::DropDatabaseSchemaCheckConstraints()
{
    CDatabaseSchema* d = m_dbsSchema;
    return DropSchemaKind(QStringLiteral("DropDatabaseSchemaCheckConstraints"), m_lngGenerateSQLCheckConstraintArray,
                          QStringLiteral("Dropping Check Constraints"), [this, d](int32_t id) {
                              CCheckConstraint* check = GenerateDropObject(d->clsCheckConstraint(d->GetCheckConstraintIndexFromID(id)));
                              return DropObjectFromDatabase(DocumentTableOwner(check->lngParentTableID()),
                                                            check->strCheckConstraintName(), QString());
                          });
}

bool CGenerateDatabaseSchemaSQL::DropDatabaseSchemaForeignKeys()
{
    CDatabaseSchema* d = m_dbsSchema;
    return DropSchemaKind(QStringLiteral("DropDatabaseSchemaForeignKeys"), m_lngGenerateSQLForeignKeyArray,
                          QStringLiteral("Dropping Foreign Keys"), [this, d](int32_t id) {
                              CForeignKey* key = GenerateDropObject(d->clsForeignKey(d->GetForeignKeyIndexFromID(id)));
                              return DropObjectFromDatabase(DocumentTableOwner(key->lngChildTableID()),
                                                            key->strForeignKeyName(), QString());
                          });
}

bool CGenerateDatabaseSchemaSQL::DropDatabaseSchemaUniqueConstraints()
{
    CDatabaseSchema* d = m_dbsSchema;
    return DropSchemaKind(QStringLiteral("DropDatabaseSchemaUniqueConstraints"), m_lngGenerateSQLUniqueConstraintArray,
                          QStringLiteral("Dropping Unique Constraints"), [this, d](int32_t id) {
                              CUniqueConstraint* unique =
                                  GenerateDropObject(d->clsUniqueConstraint(d->GetUniqueConstraintIndexFromID(id)));
                              return DropObjectFromDatabase(DocumentTableOwner(unique->lngParentTableID()),
                                                            unique->strUniqueConstraintName(), QString());
                          });
}

bool CGenerateDatabaseSchemaSQL::DropDatabaseSchemaIndexes()
{
    CDatabaseSchema* d = m_dbsSchema;
    return DropSchemaKind(QStringLiteral("DropDatabaseSchemaIndexes"), m_lngGenerateSQLIndexArray,
                          QStringLiteral("Dropping Indexes"), [this, d](int32_t id) {
                              CIndex* index = GenerateDropObject(d->clsIndex(d->GetIndexIndexFromID(id)));
                              CTable* table = d->clsTable(d->GetTableIndexFromID(index->lngParentTableID()));
                              if (!table)
                                  return true;
                              return DropIndexFromDatabase(table->udtTableProperties().strOwner, table->strTableName(),
                                                           index->strIndexName());
                          });
}

bool CGenerateDatabaseSchemaSQL::DropDatabaseSchemaTriggers()
{
    CDatabaseSchema* d = m_dbsSchema;
    return DropSchemaKind(QStringLiteral("DropDatabaseSchemaTriggers"), m_lngGenerateSQLTriggerArray,
                          QStringLiteral("Dropping Triggers"), [this, d](int32_t id) {
                              CTrigger* trigger = GenerateDropObject(d->clsTrigger(d->GetTriggerIndexFromID(id)));
                              return DropObjectFromDatabase(trigger->udtTriggerProperties().strOwner,
                                                            trigger->strTriggerName(), QString());
                          });
}

bool CGenerateDatabaseSchemaSQL::DropDatabaseSchemaFunctions()
{
    CDatabaseSchema* d = m_dbsSchema;
    return DropSchemaKind(QStringLiteral("DropDatabaseSchemaFunctions"), m_lngGenerateSQLFunctionArray,
                          QStringLiteral("Dropping Functions"), [this, d](int32_t id) {
                              CFunction* function = GenerateDropObject(d->clsFunction(d->GetFunctionIndexFromID(id)));
                              return DropObjectFromDatabase(function->udtFunctionProperties().strOwner,
                                                            function->strFunctionName(), QString());
                          });
}

bool CGenerateDatabaseSchemaSQL::DropDatabaseSchemaStoredProcedures()
{
    CDatabaseSchema* d = m_dbsSchema;
    return DropSchemaKind(QStringLiteral("DropDatabaseSchemaStoredProcedures"), m_lngGenerateSQLStoredProcedureArray,
                          QStringLiteral("Dropping Stored Procedures"), [this, d](int32_t id) {
                              CStoredProcedure* procedure =
                                  GenerateDropObject(d->clsStoredProcedure(d->GetStoredProcedureIndexFromID(id)));
                              return DropObjectFromDatabase(procedure->udtStoredProcedureProperties().strOwner,
                                                            procedure->strStoredProcedureName(), QString());
                          });
}

bool CGenerateDatabaseSchemaSQL::DropDatabaseSchemaViews()
{
    CDatabaseSchema* d = m_dbsSchema;
    return DropSchemaKind(QStringLiteral("DropDatabaseSchemaViews"), m_lngGenerateSQLViewArray,
                          QStringLiteral("Dropping Views"), [this, d](int32_t id) {
                              CView* view = GenerateDropObject(d->clsView(d->GetViewIndexFromID(id)));
                              return DropObjectFromDatabase(view->udtViewProperties().strOwner, view->strViewName(),
                                                            QString());
                          });
}

bool CGenerateDatabaseSchemaSQL::DropDatabaseSchemaTables()
{
    CDatabaseSchema* d = m_dbsSchema;
    return DropSchemaKind(QStringLiteral("DropDatabaseSchemaTables"), m_lngGenerateSQLTableArray,
                          QStringLiteral("Dropping Tables"), [this, d](int32_t id) {
                              CTable* table = GenerateDropObject(d->clsTable(d->GetTableIndexFromID(id)));
                              return DropObjectFromDatabase(table->udtTableProperties().strOwner, table->strTableName(),
                                                            QString());
                          });
}

bool CGenerateDatabaseSchemaSQL::DropDatabaseSchemaTypes()
{
    CDatabaseSchema* d = m_dbsSchema;
    return DropSchemaKind(QStringLiteral("DropDatabaseSchemaTypes"), m_lngGenerateSQLTypeArray,
                          QStringLiteral("Dropping Types"), [this, d](int32_t id) {
                              const CType* type = GenerateDropObject(d->clsType(d->GetTypeIndexFromID(id)));
                              const QString name = type->strTypeName();
                              const QString owner = type->udtTypeProperties().strOwner;
                              // Only a type the database has is dropped: the
                              // owner's, where the server keeps types in
                              // schemas.
                              QString condition = QStringLiteral("usertype >= 257 AND name = ") + SQLStringLiteral(name);
                              if (!owner.isEmpty() && m_connection->GetServerMajorVersion() >= 9)
                                  condition += QStringLiteral(" AND ") + CatalogOwnerColumn(*m_connection, QStringLiteral("uid"))
                                               + QStringLiteral(" = ") + SQLStringLiteral(owner);
                              CDatabaseRecordset types;
                              if (!m_connection->OpenSQLStatement(
                                      BuildSQLSelectStatement(QStringLiteral("name"), QStringLiteral("systypes"), condition,
                                                              QString()),
                                      types))
                                  return false;
                              if (types.RecordCount() == 0)
                                  return true;
                              return ExecuteSQLStatement(TypeDropStatement(owner, name),
                                                         QStringLiteral("DropDatabaseSchemaTypes"), name);
                          });
}

bool CGenerateDatabaseSchemaSQL::DropDatabaseSchemaRules()
{
    CDatabaseSchema* d = m_dbsSchema;
    return DropSchemaKind(QStringLiteral("DropDatabaseSchemaRules"), m_lngGenerateSQLRuleArray,
                          QStringLiteral("Dropping Rules"), [this, d](int32_t id) {
                              CRule* rule = GenerateDropObject(d->clsRule(d->GetRuleIndexFromID(id)));
                              return DropObjectFromDatabase(rule->strRuleOwner(), rule->strRuleName(), QString());
                          });
}
