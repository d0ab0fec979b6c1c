#pragma once
// The SQL generator: one object carries out one generation run for one
// document. It asks the options dialog which objects to generate and where
// to, puts the chosen views in dependency order, writes the chosen output
// back into the document and hands the run to one output: a database (one
// transaction over one connection), a folder of script files with a load-database batch file,
// or one combined text opened in the text editor.
//
// Every output takes its statements from one statement collection
// (GetGenerateSQLStatements): it orders whatever view list it is handed and
// fills the fifteen statement lists through the document's GetSQL and
// GetPermissionSQL; the outputs only arrange and deliver them.
//
// The implementation is split by area: CGenerateDatabaseSchemaSQL.cpp (state,
// the run, the options exchange, defaults, preselection, view order, the
// statement collection), *Files.cpp (the script folder and the files of
// single objects and script pages), *Database.cpp (generation into a
// database, its drops and its statement executor), *Scripts.cpp (the main and permissions
// scripts with their continuation files), *BatchFile.cpp (the load-database
// batch file) and *Notepad.cpp (the combined text).

#include "CDatabaseSchemaConnection.h"
#include "ISQLGenerator.h"
#include "modViewFunctionOrder.h"
#include "modUtilities.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CDatabaseSchema;

namespace generatesql {
// The class part of every procedure name the generator logs under.
inline const QString kClass = QStringLiteral("CGenerateDatabaseSchemaSQL::");
} // namespace generatesql
struct udtGenerateSQLFormValues;

// The fifteen statement lists of a run, each 1-based (element 0 unused): one
// per kind in the kind order, then the four GRANT lists.
struct udtGenerateSQLStatements {
    QStringList strCheckConstraintSQLArray = NewStringArray();
    QStringList strForeignKeySQLArray = NewStringArray();
    QStringList strFunctionSQLArray = NewStringArray();
    QStringList strIndexSQLArray = NewStringArray();
    QStringList strRuleSQLArray = NewStringArray();
    QStringList strStoredProcedureSQLArray = NewStringArray();
    QStringList strTableSQLArray = NewStringArray();
    QStringList strTriggerSQLArray = NewStringArray();
    QStringList strTypeSQLArray = NewStringArray();
    QStringList strUniqueConstraintSQLArray = NewStringArray();
    QStringList strViewSQLArray = NewStringArray();
    QStringList strFunctionPermissionSQLArray = NewStringArray();
    QStringList strStoredProcedurePermissionSQLArray = NewStringArray();
    QStringList strTablePermissionSQLArray = NewStringArray();
    QStringList strViewPermissionSQLArray = NewStringArray();
    // The kinds (enuSchemaObjectView, enuSchemaObjectFunction) of the view
    // and function statements in the order they are created: the view list
    // holds the views and the function list the functions in that order.
    // Empty: all views, then all functions.
    std::vector<int32_t> enuViewFunctionKinds;
};

// Which lists the statement collection fills.
enum GenerateSQLStatementParts : uint32_t {
    MainScriptStatements = 1,         // rules, types, tables, check and unique constraints, indexes, keys
    CodeObjectStatements = 2,         // functions, stored procedures, triggers, views
    PermissionStatements = 4,         // the four GRANT lists, by the run's permission flags
    AllStatements = 7,
};

class CGenerateDatabaseSchemaSQL : public ISQLGenerator {
public:
    CGenerateDatabaseSchemaSQL();
    ~CGenerateDatabaseSchemaSQL() override;
    CGenerateDatabaseSchemaSQL(const CGenerateDatabaseSchemaSQL&) = delete;
    CGenerateDatabaseSchemaSQL& operator=(const CGenerateDatabaseSchemaSQL&) = delete;

    // ---- The run (CGenerateDatabaseSchemaSQL.cpp) --------------------------
    // One generation run: true when the chosen output reports success.
    // dropAllDatabaseObjects is the document's in-memory flag; the options
    // dialog writes it back after OK.
    bool GenerateSQL(CDatabaseSchema* document, bool selectedObjectsOnly, bool& dropAllDatabaseObjects);
    bool GenerateSQL(CDatabaseSchema& document, bool selectedObjectsOnly, bool& dropAllDatabaseObjects) override
    {
        return GenerateSQL(&document, selectedObjectsOnly, dropAllDatabaseObjects);
    }
    void Clear() override;
    void ClearSelectedObjects();
    void ClearClassSQLStringArrays();
    static void ClearSQLStringArrays(udtGenerateSQLStatements& statements);

    bool GetGenerateSQLObjects(bool selectedObjectsOnly, bool& dropAllDatabaseObjects);
    void InitializeGenerateToSettings();
    void CreateGenerateSQLSelectedObjectsArray(bool selectedObjectsOnly);
    // Puts the run's view list in dependency order; false when the user
    // cancelled at the list of views that cannot be ordered.
    bool SortGenerateSQLViewArray();
    // The view list in dependency order; the views that wait on each other
    // (and the views that read those) go into unplaced instead.
    void ExtractAndSortGenerateSQLViewArray(std::vector<int32_t>& unplaced);
    // Orders any list of view IDs of the document: a view after the views of
    // the list that it reads, otherwise in list order (the earliest ready view
    // first). A view outside the list counts as placed. IDs that name no view,
    // views that wait on each other and views that read those go to unplaced.
    static void OrderViewIDs(CDatabaseSchema* document, const std::vector<int32_t>& viewIDs,
                             std::vector<int32_t>& ordered, std::vector<int32_t>& unplaced);

    // The run's views (in the order of OrderViewIDs) and functions together in
    // creation order (OrderViewsAndFunctions): views before functions where
    // nothing orders them when viewsFirst is set (the combined text),
    // functions before views otherwise (the batch file). Made once per run
    // and preference; objects whose names in SQL text form a cycle are
    // logged once per run.
    const std::vector<udtViewFunctionStep>& ViewAndFunctionOrder(bool viewsFirst);

    // The statement collection: empties the lists, then fills the parts asked
    // for from the run's ID lists (the view list put in dependency order
    // first). False after a failure it reported.
    bool GetGenerateSQLStatements(uint32_t parts, udtGenerateSQLStatements& statements);

    // ---- Generation into a database (CGenerateDatabaseSchemaSQLDatabase.cpp)
    // Output 0: the drops, "SET QUOTED_IDENTIFIER ON" and "SET NOCOUNT ON",
    // the pages, the objects and the GRANTs in one transaction on the target
    // database; true after a commit.
    bool GenerateSQLToDatabase(bool& dropAllDatabaseObjects);
    bool GenerateSchemaObjectSQLToDatabase(bool dropAllDatabaseObjects);
    bool DropBeforeGenerateSQLToDatabase(bool dropAllDatabaseObjects);
    // Refuses the system databases, asks the final warning, then drops
    // every user object of the target.
    bool DropAllDatabaseObjects();
    // ---- The drops (CGenerateDatabaseSchemaSQLDrops.cpp) --------------------
    // Every user object of one kind, from its catalog query, in the order
    // the query gives; false when a drop was cancelled.
    bool DropAllDatabaseCheckConstraints();
    bool DropAllDatabaseForeignKeys();
    bool DropAllDatabaseUniqueConstraints();
    bool DropAllDatabaseIndexes();
    bool DropAllDatabaseTriggers();
    bool DropAllDatabaseFunctions();
    bool DropAllDatabaseStoredProcedures();
    bool DropAllDatabaseViews();
    bool DropAllDatabaseTables();
    bool DropAllDatabaseTypes();
    bool DropAllDatabaseRules();
    // One catalog object (not shipped), found by OBJECT_ID of its bracketed
    // name under the owner (the name alone, so the login's default schema,
    // without one) and dropped under the owner the catalog gives; names in
    // SQL always bracketed. Owners are the catalog's own
    // (CatalogOwnerColumn): schemas from SQL Server 2005 on.
    bool DropObjectFromDatabase(const QString& owner, const QString& objectName, const QString& kindWord);
    // The index of the name on the table or view of the owner and name:
    // that object's catalog name and owner.
    bool CanIDropThisIndex(const QString& tableOwner, const QString& tableName, const QString& indexName,
                           QString& objectName, QString& owner);
    bool DropIndexFromDatabase(const QString& tableOwner, const QString& tableName, const QString& indexName);
    // A constraint's owner is its table's.
    bool DropConstraintFromDatabase(const QString& owner, const QString& constraintName);
    bool DropTableForeignKeysFromDatabase(const QString& owner, const QString& tableName);
    // The parent (table) of the object, and the parent's owner; empty when
    // the object or its parent is not there.
    QString GetParentObjectNameFromDatabase(const QString& owner, const QString& objectName, QString& parentOwner);
    // The confirmed schema objects, kind by kind in dependency order.
    bool DropDatabaseSchemaObjects();
    bool DropDatabaseSchemaCheckConstraints();
    bool DropDatabaseSchemaForeignKeys();
    bool DropDatabaseSchemaUniqueConstraints();
    bool DropDatabaseSchemaIndexes();
    bool DropDatabaseSchemaTriggers();
    bool DropDatabaseSchemaFunctions();
    bool DropDatabaseSchemaStoredProcedures();
    bool DropDatabaseSchemaViews();
    bool DropDatabaseSchemaTables();
    bool DropDatabaseSchemaTypes();
    bool DropDatabaseSchemaRules();
    // Shows the chosen objects that exist in the target for confirmation;
    // true on OK, the ID lists then replaced by the dialog's.
    bool ConfirmDropBeforeGenerate();
    bool SaveDatabaseSchemaSQLToDatabase();
    bool SaveBeforeScriptSQLToDatabase();
    bool SaveAfterScriptSQLToDatabase();
    // One statement list, each statement through ExecuteSQLStatement; false
    // when the user cancelled at a failure.
    bool SaveSQLToDatabase(const QStringList& statements, const QString& label);
    // The transaction's end: commit when every step succeeded, else roll
    // back; a failed commit is rolled back and fails. partialChanges is set
    // when a rollback failed.
    bool EndDatabaseTransaction(bool succeeded, bool& partialChanges);
    // Runs one statement (a page: each of its GO batches) on the run's
    // connection; a rejection is logged and goes to the Ignore / Ignore All
    // / Cancel prompt. True when it ran or was ignored.
    bool ExecuteSQLStatement(const QString& sql, const QString& operation, const QString& item);
    bool ExecuteScriptPage(const QString& page, const QString& operation, const QString& item);
    bool EvaluateErrorResponse(const QString& message);
    int32_t lngErrorResponse() const { return m_lngErrorResponse; }
    void ResetErrorResponse() { m_lngErrorResponse = 5; }
    // The run's connection (tests hand one in to drive the steps).
    CDatabaseSchemaConnection* clsDatabaseSchemaConnection() const { return m_connection.get(); }
    void SetDatabaseSchemaConnection(std::unique_ptr<CDatabaseSchemaConnection> connection)
    {
        m_connection = std::move(connection);
    }

    // ---- Script folder (CGenerateDatabaseSchemaSQLFiles.cpp) ---------------
    bool GenerateSQLToFile();
    // The output folder with every missing level above it.
    bool PrepareOutputFolder();
    bool GenerateSchemaObjectSQLToFile();
    bool SaveBeforeScriptSQLToFile();
    bool SaveAfterScriptSQLToFile();
    bool GenerateViewSQLToFile();
    bool GenerateStoredProcedureSQLToFile();
    bool GenerateFunctionSQLToFile();
    bool GenerateTriggerSQLToFile();
    // Writes folder + fileName + ".SQL" whole (refused when read-only or
    // outside the output folder).
    bool SaveSQLFile(const QString& folder, const QString& fileName, const QString& text);

    // ---- Main and permissions scripts (CGenerateDatabaseSchemaSQLScripts.cpp)
    bool GenerateTableSQLToFile();
    bool GeneratePermissionSQLToFile();
    // One script in files of at most ScriptFileSizeLimit characters: the
    // state of the script being written.
    struct udtScriptFileState {
        QString strFirstFileName;   // "{name}" or "{name}_Permissions"
        QString strOpenPath;        // the file the pending text goes into; empty: none open
        int32_t lngContinuationCount = 0;
        QString strPendingText;
        // The pending text right after a continuation file was started (its
        // banner, and a section banner after it): a statement is added to it
        // whatever its length, so that the splitting always ends.
        QString strFreshText;
        QString* strFileList = nullptr;
    };
    bool OpenTableSQLFile(udtScriptFileState& script);
    bool OpenPermissionSQLFile(udtScriptFileState& script);
    bool SaveTableSQLSectionToFile(const QStringList& statements, const QString& title, udtScriptFileState& script);
    bool SaveTableSQLSectionHeader(udtScriptFileState& script, const QString& title, const QString& firstStatement);
    bool SavePermissionSQLSectionToFile(const QStringList& statements, const QString& title,
                                        udtScriptFileState& script);
    bool SavePermissionSQLSectionHeader(udtScriptFileState& script, const QString& title,
                                        const QString& firstStatement);
    // Writes what is pending (blanks at both ends removed) into the open file
    // and closes it.
    bool FinishScriptFile(const QString& procedure, udtScriptFileState& script);
    static constexpr int32_t ScriptFileSizeLimit = 64000;

    // ---- Load-database batch file (CGenerateDatabaseSchemaSQLBatchFile.cpp) -
    bool GenerateLoadDatabaseBatchFile();
    QString GetLoadDatabaseBatchFileString(const QString& batchFilePath);
    QString BuildBatchFileHeader(const QString& batchFilePath);
    QString BuildBatchFileLoginOptions();
    QString BuildBatchFileDatabaseScript();
    QString BuildBatchFileBeforeScript();
    QString BuildBatchFileTableScripts();
    QString BuildBatchFileStoredProcedureScripts();
    QString BuildBatchFileFunctionScripts();
    QString BuildBatchFileViewScripts();
    // The view and function files in creation order: one section for each
    // run of files of one kind.
    QString BuildBatchFileViewAndFunctionScripts();
    QString BuildBatchFileTriggerScripts();
    QString BuildBatchFilePermissionScripts();
    QString BuildBatchFileAfterScript();
    // The view and function file lists in creation order, one run of one
    // kind each (true: views).
    std::vector<std::pair<bool, QString>> ViewAndFunctionFileRuns();
    // The POSIX loader beside the batch file: the same files in the same
    // order through sqlcmd, with its run bit.
    bool GenerateLoadDatabaseShellScript();
    QString GetLoadDatabaseShellScriptString(const QString& scriptPath);
    // Writes a loader (its bytes as they are), with the run bit when
    // executable; a failure is logged under the procedure.
    bool WriteLoaderFile(const QString& procedure, const QString& path, const QByteArray& bytes, bool executable);

    // ---- Combined text (CGenerateDatabaseSchemaSQLNotepad.cpp) -------------
    bool GenerateSQLToNotepad();
    QString GetSQLForNotepad();
    QString CombineSQLArraysForNotepad(const udtGenerateSQLStatements& statements);
    // The Views and Functions sections in creation order: a banner for each
    // run of one kind (enuViewFunctionKinds).
    QString CombineViewsAndFunctionsForNotepad(const udtGenerateSQLStatements& statements);

    // ---- State, read by the outputs and the tests --------------------------
    CDatabaseSchema* dbsSchema() const { return m_dbsSchema; }
    const std::vector<int32_t>& lngGenerateSQLCheckConstraintArray() const { return m_lngGenerateSQLCheckConstraintArray; }
    const std::vector<int32_t>& lngGenerateSQLForeignKeyArray() const { return m_lngGenerateSQLForeignKeyArray; }
    const std::vector<int32_t>& lngGenerateSQLFunctionArray() const { return m_lngGenerateSQLFunctionArray; }
    const std::vector<int32_t>& lngGenerateSQLIndexArray() const { return m_lngGenerateSQLIndexArray; }
    const std::vector<int32_t>& lngGenerateSQLRuleArray() const { return m_lngGenerateSQLRuleArray; }
    const std::vector<int32_t>& lngGenerateSQLStoredProcedureArray() const { return m_lngGenerateSQLStoredProcedureArray; }
    const std::vector<int32_t>& lngGenerateSQLTableArray() const { return m_lngGenerateSQLTableArray; }
    const std::vector<int32_t>& lngGenerateSQLTriggerArray() const { return m_lngGenerateSQLTriggerArray; }
    const std::vector<int32_t>& lngGenerateSQLTypeArray() const { return m_lngGenerateSQLTypeArray; }
    const std::vector<int32_t>& lngGenerateSQLUniqueConstraintArray() const { return m_lngGenerateSQLUniqueConstraintArray; }
    const std::vector<int32_t>& lngGenerateSQLViewArray() const { return m_lngGenerateSQLViewArray; }
    bool blnIncludeBeforeScripts() const { return m_blnIncludeBeforeScripts; }
    bool blnIncludeAfterScripts() const { return m_blnIncludeAfterScripts; }
    int32_t enuGenerateTo() const { return m_enuGenerateTo; }
    QString strGenerateToFilePath() const { return m_strGenerateToFilePath; }
    QString strGenerateToFileFilename() const { return m_strGenerateToFileFilename; }
    int32_t lngOverwriteResponse() const { return m_lngOverwriteResponse; }
    bool blnOverwriteApplyToAll() const { return m_blnOverwriteApplyToAll; }
    bool blnFileNotOverwritten() const { return m_blnFileNotOverwritten; }
    QString strBeforeScriptFileList() const { return m_strBeforeScriptFileList; }
    QString strAfterScriptFileList() const { return m_strAfterScriptFileList; }
    QString strTableFileList() const { return m_strTableFileList; }
    QString strViewFileList() const { return m_strViewFileList; }
    QString strStoredProcedureFileList() const { return m_strStoredProcedureFileList; }
    QString strFunctionFileList() const { return m_strFunctionFileList; }
    QString strTriggerFileList() const { return m_strTriggerFileList; }
    QString strPermissionFileList() const { return m_strPermissionFileList; }

    // Takes over the dialog's answers as the options exchange does (the ID
    // lists, output, folder, safe file name and flags), without the view
    // order. The runs of the outputs start from here in the tests.
    void SetGenerateSQLObjects(CDatabaseSchema* document, const udtGenerateSQLFormValues& values);

private:
    // dropOne takes the query's row (fields name and strOwner; an index's
    // table in strTable). A query that fails is a failed step: it is logged
    // and goes to the Ignore / Ignore All / Cancel prompt (Ignore skips the
    // kind; Cancel answers false).
    bool DropAllOfKind(const QString& procedure, const QString& query, const QString& status,
                       const std::function<bool(const CDatabaseRecordset&)>& dropOne);
    bool DropSchemaKind(const QString& procedure, const std::vector<int32_t>& ids, const QString& status,
                        const std::function<bool(int32_t)>& dropOne);
    // A statement the server rejected: the log entry (operation, item, the
    // failure, the statement) and the prompt; true when the run goes on.
    bool StatementFailed(const QString& operation, const QString& item, const udtDatabaseError& failure,
                         const QString& sql);
    // The sp_droptype statement of a type: owner-qualified on a server that
    // keeps types in schemas (2005 and later), the name alone before.
    QString TypeDropStatement(const QString& owner, const QString& typeName);
    // The owner of the document's table of the ID (empty without one).
    QString DocumentTableOwner(int32_t tableID) const;
    void ResetViewFunctionOrder();
    // One file confirmed against the run's overwrite answer: 1 write it,
    // 0 keep the existing file (blnFileNotOverwritten set), -1 cancel.
    int32_t ConfirmScriptFile(const QString& folder, const QString& fileName);
    // Writes a file of the run; a refused or failed write is logged under
    // the procedure's name. The read-only test is the caller's.
    bool WriteRunFile(const QString& procedure, const QString& path, const QString& text);
    bool SaveScriptPagesToFile(bool before);
    bool GenerateCodeObjectSQLToFile(int32_t kind);
    bool SaveScriptSectionToFile(bool permissions, const QStringList& statements, const QString& title,
                                 udtScriptFileState& script);
    bool SaveScriptSectionHeader(const QString& procedure, udtScriptFileState& script, const QString& title,
                                 const QString& firstStatement);
    bool OpenScriptFile(const QString& procedure, udtScriptFileState& script);
    bool StartContinuationFile(const QString& procedure, udtScriptFileState& script);
    QString ContinuedFromBanner(const udtScriptFileState& script) const;
    // The script header of the run's document.
    QString ScriptHeader() const;
    QString BuildBatchFileSection(const QString& fileList, const QString& title, const QString& echoLine);

    CDatabaseSchema* m_dbsSchema = nullptr;
    int32_t m_lngErrorResponse = 5;
    std::unique_ptr<CDatabaseSchemaConnection> m_connection;
    bool m_blnRollbackFailed = false;

    std::vector<int32_t> m_lngGenerateSQLCheckConstraintArray;
    std::vector<int32_t> m_lngGenerateSQLForeignKeyArray;
    std::vector<int32_t> m_lngGenerateSQLFunctionArray;
    std::vector<int32_t> m_lngGenerateSQLIndexArray;
    std::vector<int32_t> m_lngGenerateSQLRuleArray;
    std::vector<int32_t> m_lngGenerateSQLStoredProcedureArray;
    std::vector<int32_t> m_lngGenerateSQLTableArray;
    std::vector<int32_t> m_lngGenerateSQLTriggerArray;
    std::vector<int32_t> m_lngGenerateSQLTypeArray;
    std::vector<int32_t> m_lngGenerateSQLUniqueConstraintArray;
    std::vector<int32_t> m_lngGenerateSQLViewArray;

    // The statement lists a database run fills and empties.
    udtGenerateSQLStatements m_statements;

    bool m_blnIncludeBeforeScripts = true;
    bool m_blnIncludeAfterScripts = true;
    bool m_blnGenerateFunctionPermissions = false;
    bool m_blnGenerateStoredProcedurePermissions = false;
    bool m_blnGenerateTablePermissions = false;
    bool m_blnGenerateViewPermissions = false;
    int32_t m_enuGenerateTo = 0;
    QString m_strGenerateToFilePath;
    QString m_strGenerateToFileFilename;

    int32_t m_lngOverwriteResponse = 0;
    bool m_blnOverwriteApplyToAll = false;
    bool m_blnFileNotOverwritten = false;
    QString m_strBeforeScriptFileList;
    QString m_strAfterScriptFileList;
    QString m_strTableFileList;
    QString m_strViewFileList;
    QString m_strStoredProcedureFileList;
    QString m_strFunctionFileList;
    QString m_strTriggerFileList;
    QString m_strPermissionFileList;
    // The file list entry of each view and function file written, by kind
    // and ID.
    QHash<QPair<int32_t, int32_t>, QString> m_viewFunctionFileEntries;
    // The files of the run written in UTF-16 (absolute, cleaned paths).
    QSet<QString> m_unicodeFilePaths;
    std::optional<std::vector<udtViewFunctionStep>> m_viewFunctionOrder[2];
    bool m_blnViewFunctionCycleLogged = false;
};
