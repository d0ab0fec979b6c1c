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
                                               const std::function<bool(const QString&)>& dropOne)
{
    try {
        if (!m_connection)
            RaiseObjectNotSet();
        CDatabaseRecordset records;
        if (!m_connection->OpenSQLStatement(query, records))
            return true;
        bool result = true;
        const int32_t total = records.RecordCount();
        int32_t counter = 0;
        SetStatus(status + QStringLiteral(" 0%"));
        while (!records.IsEOF()) {
            ++counter;
            result = dropOne(records.Text(QStringLiteral("name")));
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

bool CGenerateDatabaseSchemaSQL::DropAllDatabaseCheckConstraints()
{
    return DropAllOfKind(QStringLiteral("DropAllDatabaseCheckConstraints"),
                         BuildSQLSelectStatement(QStringLiteral("NAME"), QStringLiteral("SYSOBJECTS"),
                                                 QStringLiteral("XTYPE='C' AND ") + kGenerateDropNotShipped, QString()),
                         QStringLiteral("Dropping Check Constraints"),
                         [this](const QString& name) { return DropConstraintFromDatabase(name); });
}

bool CGenerateDatabaseSchemaSQL::DropAllDatabaseForeignKeys()
{
    return DropAllOfKind(QStringLiteral("DropAllDatabaseForeignKeys"),
                         BuildSQLSelectStatement(QStringLiteral("NAME"), QStringLiteral("SYSOBJECTS"),
                                                 QStringLiteral("XTYPE='F' AND ") + kGenerateDropNotShipped, QString()),
                         QStringLiteral("Dropping Foreign Keys"),
                         [this](const QString& name) { return DropConstraintFromDatabase(name); });
}

bool CGenerateDatabaseSchemaSQL::DropAllDatabaseUniqueConstraints()
{
    return DropAllOfKind(QStringLiteral("DropAllDatabaseUniqueConstraints"),
                         BuildSQLSelectStatement(QStringLiteral("NAME"), QStringLiteral("SYSOBJECTS"),
                                                 QStringLiteral("XTYPE='UQ' AND ") + kGenerateDropNotShipped, QString()),
                         QStringLiteral("Dropping Unique Constraints"),
                         [this](const QString& name) { return DropConstraintFromDatabase(name); });
}

bool CGenerateDatabaseSchemaSQL::DropAllDatabaseIndexes()
{
    return DropAllOfKind(QStringLiteral("DropAllDatabaseIndexes"),
                         BuildSQLSelectStatement(QStringLiteral("NAME"), QStringLiteral("SYSINDEXES"),
                                                 QStringLiteral("indid < 255 AND indid > 0"
                                                                " AND INDEXPROPERTY(ID, name, 'IsStatistics') = 0 AND ")
                                                     + kGenerateDropNotShipped,
                                                 QString()),
                         QStringLiteral("Dropping Indexes"),
                         [this](const QString& name) { return DropIndexFromDatabase(name); });
}

bool CGenerateDatabaseSchemaSQL::DropAllDatabaseTriggers()
{
    return DropAllOfKind(QStringLiteral("DropAllDatabaseTriggers"),
                         BuildSQLSelectStatement(QStringLiteral("NAME"), QStringLiteral("SYSOBJECTS"),
                                                 QStringLiteral("XTYPE='TR' AND ") + kGenerateDropNotShipped, QString()),
                         QStringLiteral("Dropping Triggers"),
                         [this](const QString& name) { return DropObjectFromDatabase(name, QString()); });
}

bool CGenerateDatabaseSchemaSQL::DropAllDatabaseFunctions()
{
    return DropAllOfKind(
        QStringLiteral("DropAllDatabaseFunctions"),
        BuildSQLSelectStatement(QStringLiteral("NAME"), QStringLiteral("SYSOBJECTS"),
                                QStringLiteral("((XTYPE = 'FN' AND TYPE = 'FN') OR (XTYPE = 'TF' AND TYPE = 'TF')"
                                               " OR (XTYPE = 'IF' AND TYPE = 'IF')) AND ")
                                    + kGenerateDropNotShipped,
                                QString()),
        QStringLiteral("Dropping Functions"),
        [this](const QString& name) { return DropObjectFromDatabase(name, QStringLiteral("FUNCTION")); });
}

bool CGenerateDatabaseSchemaSQL::DropAllDatabaseStoredProcedures()
{
    return DropAllOfKind(
        QStringLiteral("DropAllDatabaseStoredProcedures"),
        BuildSQLSelectStatement(QStringLiteral("NAME, XTYPE"), QStringLiteral("SYSOBJECTS"),
                                QStringLiteral("XTYPE='P' AND ") + kGenerateDropNotShipped, QString()),
        QStringLiteral("Dropping Stored Procedures"),
        [this](const QString& name) { return DropObjectFromDatabase(name, QStringLiteral("PROCEDURE")); });
}

bool CGenerateDatabaseSchemaSQL::DropAllDatabaseViews()
{
    return DropAllOfKind(QStringLiteral("DropAllDatabaseViews"),
                         BuildSQLSelectStatement(QStringLiteral("NAME"), QStringLiteral("SYSOBJECTS"),
                                                 QStringLiteral("XTYPE = 'V' AND ") + kGenerateDropNotShipped,
                                                 QStringLiteral("NAME")),
                         QStringLiteral("Dropping Views"), [this](const QString& name) {
                             if (IsSameText(name, QStringLiteral("SYSCONSTRAINTS"), 1)
                                 || IsSameText(name, QStringLiteral("SYSSEGMENTS"), 1))
                                 return true;
                             return DropObjectFromDatabase(name, QStringLiteral("VIEW"));
                         });
}

bool CGenerateDatabaseSchemaSQL::DropAllDatabaseTables()
{
    return DropAllOfKind(QStringLiteral("DropAllDatabaseTables"),
                         BuildSQLSelectStatement(QStringLiteral("NAME"), QStringLiteral("SYSOBJECTS"),
                                                 QStringLiteral("XTYPE = 'U' AND ") + kGenerateDropNotShipped,
                                                 QStringLiteral("NAME")),
                         QStringLiteral("Dropping Tables"),
                         [this](const QString& name) { return DropObjectFromDatabase(name, QString()); });
}

bool CGenerateDatabaseSchemaSQL::DropAllDatabaseTypes()
{
    return DropAllOfKind(QStringLiteral("DropAllDatabaseTypes"),
                         BuildSQLSelectStatement(QStringLiteral("name"), QStringLiteral("SYSTYPES"),
                                                 QStringLiteral("usertype >= 257"), QStringLiteral("name")),
                         QStringLiteral("Dropping Types"), [this](const QString& name) {
                             return ExecuteSQLStatement(QStringLiteral("EXEC sp_droptype ") + SQLStringLiteral(name),
                                                        QStringLiteral("DropAllDatabaseTypes"), name);
                         });
}

bool CGenerateDatabaseSchemaSQL::DropAllDatabaseRules()
{
    return DropAllOfKind(QStringLiteral("DropAllDatabaseRules"),
                         BuildSQLSelectStatement(QStringLiteral("name"), QStringLiteral("SYSOBJECTS"),
                                                 QStringLiteral("TYPE = 'R' AND ") + kGenerateDropNotShipped,
                                                 QStringLiteral("name")),
                         QStringLiteral("Dropping Rules"),
                         [this](const QString& name) { return DropObjectFromDatabase(name, QStringLiteral("RULE")); });
}

bool CGenerateDatabaseSchemaSQL::DropObjectFromDatabase(const QString& objectName, const QString& kindWord)
{
    try {
        if (!m_connection)
            RaiseObjectNotSet();
        CDatabaseRecordset records;
        if (!m_connection->OpenSQLStatement(
                BuildSQLSelectStatement(QStringLiteral("NAME, XTYPE, USER_NAME(uid) as strUserName"),
                                        QStringLiteral("SYSOBJECTS"),
                                        QStringLiteral("NAME = ") + SQLStringLiteral(objectName) + QStringLiteral(" AND ")
                                            + kGenerateDropNotShipped,
                                        QString()),
                records))
            return false;
        if (records.RecordCount() != 1)
            return true;
        const QString owner = records.Text(QStringLiteral("strUserName"));
        const QString qualified = SQLDelimitedQualifiedIdentifier(owner, objectName);
        const QString operation = QStringLiteral("DropObjectFromDatabase");
        if (!kindWord.isEmpty())
            return ExecuteSQLStatement(QStringLiteral("DROP ") + kindWord + QLatin1Char(' ') + qualified, operation,
                                       objectName);
        const QString code = records.Text(QStringLiteral("XTYPE")).trimmed();
        records.Close();
        if (code == QLatin1String("C") || code == QLatin1String("F") || code == QLatin1String("UQ"))
            return DropConstraintFromDatabase(objectName);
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
            if (!DropTableForeignKeysFromDatabase(objectName))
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

bool CGenerateDatabaseSchemaSQL::CanIDropThisIndex(const QString& indexName, QString& objectName, QString& owner)
{
    objectName.clear();
    owner.clear();
    try {
        if (!m_connection)
            RaiseObjectNotSet();
        CDatabaseRecordset indexes;
        if (!m_connection->OpenSQLStatement(
                BuildSQLSelectStatement(QStringLiteral("id"), QStringLiteral("SYSINDEXES"),
                                        QStringLiteral("indid < 255 AND indid > 0 AND NAME = ")
                                            + SQLStringLiteral(indexName)
                                            + QStringLiteral(" AND INDEXPROPERTY(ID, name, 'IsStatistics') = 0 AND ")
                                            + kGenerateDropNotShipped,
                                        QString()),
                indexes)
            || indexes.RecordCount() != 1)
            return false;
        CDatabaseRecordset objects;
        if (!m_connection->OpenSQLStatement(
                BuildSQLSelectStatement(QStringLiteral("NAME, USER_NAME(uid) AS strUserName"), QStringLiteral("SYSOBJECTS"),
                                        QStringLiteral("( XTYPE='U' OR XTYPE='V' ) AND ID=")
                                            + QString::number(indexes.Long(QStringLiteral("id"))),
                                        QString()),
                objects)
            || objects.RecordCount() != 1)
            return false;
        objectName = objects.Text(QStringLiteral("NAME"));
        owner = objects.Text(QStringLiteral("strUserName"));
        return true;
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("CanIDropThisIndex"));
        objectName.clear();
        owner.clear();
        return false;
    }
}

bool CGenerateDatabaseSchemaSQL::DropIndexFromDatabase(const QString& indexName)
{
    try {
        QString table;
        QString owner;
        if (!CanIDropThisIndex(indexName, table, owner))
            return true;
        CDatabaseRecordset constraints;
        if (!m_connection->OpenSQLStatement(
                BuildSQLSelectStatement(QStringLiteral("ID, XTYPE"), QStringLiteral("SYSOBJECTS"),
                                        QStringLiteral("(XTYPE = 'PK' OR XTYPE = 'UQ') AND OBJECT_NAME(parent_obj) = ")
                                            + SQLStringLiteral(table) + QStringLiteral(" AND name = ")
                                            + SQLStringLiteral(indexName) + QStringLiteral(" AND ") + kGenerateDropNotShipped,
                                        QString()),
                constraints))
            return false;
        if (constraints.RecordCount() == 1)
            return DropConstraintFromDatabase(indexName);
        return ExecuteSQLStatement(QStringLiteral("DROP INDEX ") + SQLDelimitedQualifiedIdentifier(owner, table)
                                       + QLatin1Char('.') + SQLDelimitedIdentifier(indexName),
                                   QStringLiteral("DropIndexFromDatabase"), indexName);
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("DropIndexFromDatabase"));
        return false;
    }
}

bool CGenerateDatabaseSchemaSQL::DropConstraintFromDatabase(const QString& constraintName)
{
    try {
        QString owner;
        const QString table = GetParentObjectNameFromDatabase(constraintName, owner);
        if (table.isEmpty())
            return false;
        return ExecuteSQLStatement(QStringLiteral("ALTER TABLE ") + SQLDelimitedQualifiedIdentifier(owner, table) + CRLF
                                       + QStringLiteral("DROP CONSTRAINT ") + SQLDelimitedIdentifier(constraintName),
                                   QStringLiteral("DropConstraintFromDatabase"), constraintName);
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("DropConstraintFromDatabase"));
        return false;
    }
}

bool CGenerateDatabaseSchemaSQL::DropTableForeignKeysFromDatabase(const QString& tableName)
{
    try {
        if (!m_connection)
            RaiseObjectNotSet();
        CDatabaseRecordset keys;
        if (!m_connection->GetTablesReferenceForeignKeyNames(tableName, keys))
            return true;
        bool result = true;
        while (!keys.IsEOF()) {
            const QString key = keys.Field(0).toString();
            QString owner;
            const QString table = GetParentObjectNameFromDatabase(key, owner);
            result = ExecuteSQLStatement(QStringLiteral("ALTER TABLE ") + SQLDelimitedQualifiedIdentifier(owner, table)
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

QString CGenerateDatabaseSchemaSQL::GetParentObjectNameFromDatabase(const QString& objectName, QString& owner)
{
    owner.clear();
    try {
        if (!m_connection)
            RaiseObjectNotSet();
        CDatabaseRecordset records;
        if (!m_connection->OpenSQLStatement(
                BuildSQLSelectStatement(
                    QStringLiteral("SO1.ID AS lngObjectID, SO2.NAME AS strParentName, USER_NAME(SO2.uid) AS strParentOwner"),
                    QStringLiteral("SYSOBJECTS SO1, SYSOBJECTS SO2"),
                    QStringLiteral("SO1.NAME = ") + SQLStringLiteral(objectName)
                        + QStringLiteral(" AND SO1.PARENT_OBJ = SO2.ID"),
                    QString()),
                records)
            || records.RecordCount() != 1)
            return QString();
        owner = records.Text(QStringLiteral("strParentOwner"));
        return records.Text(QStringLiteral("strParentName"));
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("GetParentObjectNameFromDatabase"));
        owner.clear();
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
                                                const QString& status,
                                                const std::function<QString(int32_t)>& nameOf,
                                                const std::function<bool(const QString&)>& dropOne)
{
    try {
        bool result = true;
        const int32_t total = static_cast<int32_t>(ids.size()) - 1;
        SetStatus(status + QStringLiteral(" 0%"));
        for (int32_t i = 1; i <= total; ++i) {
            if (!dropOne(nameOf(ids[static_cast<size_t>(i)]))) {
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

bool CGenerateDatabaseSchemaSQL::DropDatabaseSchemaCheckConstraints()
{
    CDatabaseSchema* d = m_dbsSchema;
    return DropSchemaKind(QStringLiteral("DropDatabaseSchemaCheckConstraints"), m_lngGenerateSQLCheckConstraintArray,
                          QStringLiteral("Dropping Check Constraints"),
                          [d](int32_t id) {
                              return GenerateDropObject(d->clsCheckConstraint(d->GetCheckConstraintIndexFromID(id)))
                                  ->strCheckConstraintName();
                          },
                          [this](const QString& name) { return DropObjectFromDatabase(name, QString()); });
}

bool CGenerateDatabaseSchemaSQL::DropDatabaseSchemaForeignKeys()
{
    CDatabaseSchema* d = m_dbsSchema;
    return DropSchemaKind(QStringLiteral("DropDatabaseSchemaForeignKeys"), m_lngGenerateSQLForeignKeyArray,
                          QStringLiteral("Dropping Foreign Keys"),
                          [d](int32_t id) {
                              return GenerateDropObject(d->clsForeignKey(d->GetForeignKeyIndexFromID(id)))
                                  ->strForeignKeyName();
                          },
                          [this](const QString& name) { return DropObjectFromDatabase(name, QString()); });
}

bool CGenerateDatabaseSchemaSQL::DropDatabaseSchemaUniqueConstraints()
{
    CDatabaseSchema* d = m_dbsSchema;
    return DropSchemaKind(QStringLiteral("DropDatabaseSchemaUniqueConstraints"), m_lngGenerateSQLUniqueConstraintArray,
                          QStringLiteral("Dropping Unique Constraints"),
                          [d](int32_t id) {
                              return GenerateDropObject(d->clsUniqueConstraint(d->GetUniqueConstraintIndexFromID(id)))
                                  ->strUniqueConstraintName();
                          },
                          [this](const QString& name) { return DropObjectFromDatabase(name, QString()); });
}

bool CGenerateDatabaseSchemaSQL::DropDatabaseSchemaIndexes()
{
    CDatabaseSchema* d = m_dbsSchema;
    return DropSchemaKind(QStringLiteral("DropDatabaseSchemaIndexes"), m_lngGenerateSQLIndexArray,
                          QStringLiteral("Dropping Indexes"),
                          [d](int32_t id) { return GenerateDropObject(d->clsIndex(d->GetIndexIndexFromID(id)))->strIndexName(); },
                          [this](const QString& name) { return DropIndexFromDatabase(name); });
}

bool CGenerateDatabaseSchemaSQL::DropDatabaseSchemaTriggers()
{
    CDatabaseSchema* d = m_dbsSchema;
    return DropSchemaKind(QStringLiteral("DropDatabaseSchemaTriggers"), m_lngGenerateSQLTriggerArray,
                          QStringLiteral("Dropping Triggers"),
                          [d](int32_t id) {
                              return GenerateDropObject(d->clsTrigger(d->GetTriggerIndexFromID(id)))->strTriggerName();
                          },
                          [this](const QString& name) { return DropObjectFromDatabase(name, QString()); });
}

bool CGenerateDatabaseSchemaSQL::DropDatabaseSchemaFunctions()
{
    CDatabaseSchema* d = m_dbsSchema;
    return DropSchemaKind(QStringLiteral("DropDatabaseSchemaFunctions"), m_lngGenerateSQLFunctionArray,
                          QStringLiteral("Dropping Functions"),
                          [d](int32_t id) {
                              return GenerateDropObject(d->clsFunction(d->GetFunctionIndexFromID(id)))->strFunctionName();
                          },
                          [this](const QString& name) { return DropObjectFromDatabase(name, QString()); });
}

bool CGenerateDatabaseSchemaSQL::DropDatabaseSchemaStoredProcedures()
{
    CDatabaseSchema* d = m_dbsSchema;
    return DropSchemaKind(QStringLiteral("DropDatabaseSchemaStoredProcedures"), m_lngGenerateSQLStoredProcedureArray,
                          QStringLiteral("Dropping Stored Procedures"),
                          [d](int32_t id) {
                              return GenerateDropObject(d->clsStoredProcedure(d->GetStoredProcedureIndexFromID(id)))
                                  ->strStoredProcedureName();
                          },
                          [this](const QString& name) { return DropObjectFromDatabase(name, QString()); });
}

bool CGenerateDatabaseSchemaSQL::DropDatabaseSchemaViews()
{
    CDatabaseSchema* d = m_dbsSchema;
    return DropSchemaKind(QStringLiteral("DropDatabaseSchemaViews"), m_lngGenerateSQLViewArray,
                          QStringLiteral("Dropping Views"),
                          [d](int32_t id) { return GenerateDropObject(d->clsView(d->GetViewIndexFromID(id)))->strViewName(); },
                          [this](const QString& name) { return DropObjectFromDatabase(name, QString()); });
}

bool CGenerateDatabaseSchemaSQL::DropDatabaseSchemaTables()
{
    CDatabaseSchema* d = m_dbsSchema;
    return DropSchemaKind(QStringLiteral("DropDatabaseSchemaTables"), m_lngGenerateSQLTableArray,
                          QStringLiteral("Dropping Tables"),
                          [d](int32_t id) { return GenerateDropObject(d->clsTable(d->GetTableIndexFromID(id)))->strTableName(); },
                          [this](const QString& name) { return DropObjectFromDatabase(name, QString()); });
}

bool CGenerateDatabaseSchemaSQL::DropDatabaseSchemaTypes()
{
    CDatabaseSchema* d = m_dbsSchema;
    return DropSchemaKind(
        QStringLiteral("DropDatabaseSchemaTypes"), m_lngGenerateSQLTypeArray, QStringLiteral("Dropping Types"),
        [d](int32_t id) { return GenerateDropObject(d->clsType(d->GetTypeIndexFromID(id)))->strTypeName(); },
        [this](const QString& name) {
            // Only a type the database has is dropped.
            CDatabaseRecordset types;
            if (!m_connection->OpenSQLStatement(
                    BuildSQLSelectStatement(QStringLiteral("name"), QStringLiteral("SYSTYPES"),
                                            QStringLiteral("usertype >= 257 AND name = ") + SQLStringLiteral(name),
                                            QString()),
                    types))
                return false;
            if (types.RecordCount() == 0)
                return true;
            return ExecuteSQLStatement(QStringLiteral("EXEC sp_droptype ") + SQLStringLiteral(name),
                                       QStringLiteral("DropDatabaseSchemaTypes"), name);
        });
}

bool CGenerateDatabaseSchemaSQL::DropDatabaseSchemaRules()
{
    CDatabaseSchema* d = m_dbsSchema;
    return DropSchemaKind(QStringLiteral("DropDatabaseSchemaRules"), m_lngGenerateSQLRuleArray,
                          QStringLiteral("Dropping Rules"),
                          [d](int32_t id) { return GenerateDropObject(d->clsRule(d->GetRuleIndexFromID(id)))->strRuleName(); },
                          [this](const QString& name) { return DropObjectFromDatabase(name, QString()); });
}
