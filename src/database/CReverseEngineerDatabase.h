#pragma once
// The catalog reader of reverse engineering: logs in (the login dialog every
// time, the target editable), reads the compatibility catalog of SQL Server
// 2000 to 2022 (sysobjects, syscolumns...) kind by kind
// and hands each object to the document's builders: rules, types, tables
// (columns, primary key, defaults, computed columns, filegroups), check
// constraints and triggers per table, views, view triggers, stored
// procedures and functions, with the tables' indexes, unique constraints and
// foreign keys.
//
// Catalog identity: the model cleans names ("Order Details" becomes
// OrderDetails) and two owners may share one, so for every rule, type,
// table and view a builder accepted the reader keeps the document ID beside
// the catalog's id, owner and name (and a table's column ids in order);
// per-owner queries go by the owner's catalog id, and whatever the reader
// hands over of an object it imported (a column's user-defined type, a
// type's rule) carries the document's current name.
//
// Owners: from SQL Server 2005 on a uid column holds the schema id, so the
// owner is SCHEMA_NAME(uid); on 2000 the user joined from sysusers. Catalog
// names are spelled as the server spells them (lower case), so the queries
// hold on case-sensitive collations.

#include "IReverseEngineerReader.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CDatabaseRecordset;
class CDatabaseSchema;
class CDatabaseSchemaConnection;
struct udtColumnProperties;
struct udtPrimaryKeyProperties;

class CReverseEngineerDatabase : public IReverseEngineerReader {
public:
    CReverseEngineerDatabase();
    ~CReverseEngineerDatabase() override;

    bool ReverseEngineer(CDatabaseSchema& document) override;
    void Clear() override;
    // The steps, kind by kind. False when a kind could not be read at all
    // (its catalog walk's one query failed, the connection has shown why):
    // the run then stops and reverse engineers nothing, with one message
    // naming the kind. A failed query of one owner or object, a refused
    // object and a reached limit are shown and the run goes on.
    bool ReverseEngineerDatabase();

    // The steps in their order; the catalog walks (rules, types, tables,
    // views, stored procedures, functions) answer false when their one
    // query could not be read.
    bool ReverseEngineerDatabaseRules();
    bool ReverseEngineerDatabaseTypes();
    bool ReverseEngineerDatabaseTables();
    void ReverseEngineerAllSchemaTableIndexes();
    void ReverseEngineerAllSchemaTableForeignKeys();
    void ReverseEngineerAllSchemaTableCheckConstraints();
    void ReverseEngineerAllSchemaTableTriggers();
    bool ReverseEngineerDatabaseViews();
    void ReverseEngineerAllSchemaViewTriggers();
    bool ReverseEngineerDatabaseStoredProcedures();
    bool ReverseEngineerDatabaseFunctions();

    // The source text the catalog keeps for the id, its SYSCOMMENTS rows
    // joined in colid order; empty when there is none.
    QString GetDatabaseCommentText(int32_t catalogID, int32_t number = -1);

    // The connection of the run (tests hand one in to drive single steps).
    void SetConnection(std::unique_ptr<CDatabaseSchemaConnection> connection, CDatabaseSchema* document);

private:
    struct udtImportedObject {
        int32_t lngDocumentID = 0;
        int32_t lngCatalogID = 0;
        QString strOwner;
        QString strName;
        std::vector<int32_t> lngColumnIDs;   // a table's colids in column order
    };

    // One catalog walk: the query's rows handed to perRow with the stop
    // flag, status texts under the title. False only when the query could
    // not be opened.
    bool CatalogWalk(const QString& procedure, const QString& query, const QString& title, bool showEmpty,
                     const std::function<void(const CDatabaseRecordset&, bool&)>& perRow);
    // The walk over owners (the imported tables or views) with a per-owner
    // reader; stopAll: a set stop flag ends the walk over the owners too.
    void OwnerWalk(const QString& procedure, const std::vector<udtImportedObject>& owners, const QString& title,
                   bool stopAll, const std::function<void(const udtImportedObject&, bool&)>& perOwner);
    void ReverseEngineerDatabaseTable(int32_t catalogID, const QString& name, const QString& owner, bool& stop);
    bool GetTableColumns(int32_t catalogID, const QString& owner, const QString& name,
                         std::vector<udtColumnProperties>& columns, std::vector<int32_t>& columnIDs);
    QString GetTableFilegroup(int32_t catalogID, bool textImage);
    udtPrimaryKeyProperties ReverseEngineerDatabaseTablePrimaryKey(int32_t catalogID,
                                                                   std::vector<udtColumnProperties>& columns,
                                                                   const std::vector<int32_t>& columnIDs);
    QString GetTableColumnDefaultConstraintText(int32_t catalogID, int32_t columnID);
    void ReverseEngineerOwnerTriggers(const udtImportedObject& owner, bool view, bool& stop);
    QString DocumentTypeName(int32_t userType) const;
    // The imported table of the catalog id (null when none), and the
    // document's name of its column of the colid (empty when none).
    const udtImportedObject* ImportedTable(int32_t catalogID) const;
    QString DocumentColumnName(const udtImportedObject& table, int32_t colid, int32_t* position = nullptr) const;
    QString DocumentTableName(const udtImportedObject& table) const;
    void ReverseEngineerDatabaseTableIndexes(const udtImportedObject& table);
    void ReverseEngineerTableDatabaseForeignKey(const udtImportedObject& table, int32_t keyID, const QString& name,
                                                bool updateCascade, bool deleteCascade, bool& stop);
    // A key the pairs query found no columns for: why, in the error report.
    void ReportForeignKeyWithoutPairs(int32_t keyID, const QString& name);
    QString DocumentRuleName(int32_t catalogID) const;
    // The owner of a catalog row of the alias: its column, the tables the
    // query then reads and the condition joining them (empty from 2005 on).
    // The error report, in the load's form (the procedure's "().  Error."
    // line, then the text): an object left out with the reason, a name the
    // document changed (not the naming convention's prefix and suffix
    // around a constraint's, key's or trigger's name: the root is compared).
    void ReportReverseEngineering(const QString& procedure, const QString& text);
    void ReportLeftOut(const QString& procedure, const QString& kind, const QString& name, const QString& reason);
    void ReportRenamed(const QString& procedure, const QString& kind, const QString& catalogName,
                       const QString& documentName);
    // "<kind> <catalog name> has been renamed <document name>."
    static QString RenameText(const QString& kind, const QString& catalogName, const QString& documentName);
    // A rename of an object with an owner: the names alone while the owner
    // is the catalog's, both qualified once the model cleaned the owner.
    void ReportOwnedRenamed(const QString& procedure, const QString& kind, const QString& catalogOwner,
                            const QString& catalogName, const QString& documentOwner, const QString& documentName);
    // A rename of a table, column or view, whose old spelling (the changed
    // parts: a name, an owner) hand-written texts of views, stored
    // procedures, functions and triggers may still hold. It is reported
    // after the last step, when every text is in, and its message then also
    // names each text that names an old spelling (a view's own text aside);
    // the texts stay as the catalog gave them.
    void NoteRenamed(const QString& procedure, const QString& kind, const QString& catalogName,
                     const QString& documentName, const QStringList& oldSpellings, int32_t viewID = 0);
    void ReportNotedRenames();
    // "View SalesByRegion" and the like for each text that names one of the
    // spellings, in the document's order of kinds and objects.
    QStringList TextsNaming(const QStringList& spellings, int32_t exceptViewID, QStringList& named) const;
    // Reports the catalog's objects of no type, which no reader takes.
    void ReverseEngineerUntypedObjects();
    bool SchemaOwners();
    QString OwnerColumn(const QString& alias);
    QString OwnerTables(const QString& tables);
    QString OwnerJoin(const QString& alias);
    bool Open(const QString& query, CDatabaseRecordset& records);

    CDatabaseSchema* m_dbsSchema = nullptr;
    std::unique_ptr<CDatabaseSchemaConnection> m_connection;
    QHash<int32_t, int32_t> m_ruleIDs;    // catalog id -> document ID
    QHash<int32_t, int32_t> m_typeIDs;    // usertype -> document ID
    std::vector<udtImportedObject> m_tables;
    std::vector<udtImportedObject> m_views;
    struct udtNotedRename {
        QString strProcedure;
        QString strMessage;
        QStringList strOldSpellings;
        int32_t lngViewID = 0;
    };
    std::vector<udtNotedRename> m_renames;
};

// The factory the application installs.
class CReverseEngineerReaderFactory : public IReverseEngineerReaderFactory {
public:
    std::unique_ptr<IReverseEngineerReader> NewReverseEngineerReader() override
    {
        return std::make_unique<CReverseEngineerDatabase>();
    }
};
