// The SQL generator: one generation run for one document, from the options to the written files.
#include "CGenerateDatabaseSchemaSQL.h"

#include "App.h"
#include "CDatabaseSchema.h"
#include "CFunction.h"
#include "CStoredProcedure.h"
#include "CTable.h"
#include "CView.h"
#include "IGenerateSQLDialogs.h"
#include "IUserInterface.h"
#include "enuSchemaObjectType.h"
#include "modSQLUtilities.h"
#include "modScriptFiles.h"
#include "modWriteLogUtilities.h"

#include <QDir>
#include <QSet>

using textconstants::CRLF;

namespace {

using generatesql::kClass;

// A list as the dialog handed it, made 1-based when it was never sized.
std::vector<int32_t> IDList(const std::vector<int32_t>& ids)
{
    return ids.empty() ? NewLongArray() : ids;
}

// The output folder as the run uses it: an absolute folder of this system
// ending with the separator; anything else (empty, relative, a Windows
// path) gives the default folder for the schema.
QString OutputFolder(const QString& folder, const QString& schemaName)
{
    QString result = folder;
    if (result.isEmpty() || !QDir::isAbsolutePath(result)) {
        const QString generated = App::JoinPath(App::Path(), QStringLiteral("Generated_SQL"));
        result = App::JoinPath(generated, SafeFileName(schemaName));
        // Only the common folder is made here; the schema's own folder is
        // made by the file output.
        PreparePath(generated);
    }
    if (!result.endsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    return result;
}

} // namespace

CGenerateDatabaseSchemaSQL::CGenerateDatabaseSchemaSQL()
{
    Clear();
}

CGenerateDatabaseSchemaSQL::~CGenerateDatabaseSchemaSQL()
{
    Clear();
}

void CGenerateDatabaseSchemaSQL::Clear()
{
    try {
        m_dbsSchema = nullptr;
        ClearSelectedObjects();
        ResetViewFunctionOrder();
        ClearClassSQLStringArrays();
        m_enuGenerateTo = 0;
        m_strGenerateToFilePath.clear();
        m_strGenerateToFileFilename.clear();
        m_lngOverwriteResponse = 0;
        m_blnOverwriteApplyToAll = false;
        m_blnFileNotOverwritten = false;
        m_lngErrorResponse = vbIgnore;
        m_blnGenerateFunctionPermissions = false;
        m_blnGenerateStoredProcedurePermissions = false;
        m_blnGenerateTablePermissions = false;
        m_blnGenerateViewPermissions = false;
        m_strBeforeScriptFileList.clear();
        m_strAfterScriptFileList.clear();
        m_strTableFileList.clear();
        m_strViewFileList.clear();
        m_strStoredProcedureFileList.clear();
        m_strFunctionFileList.clear();
        m_strTriggerFileList.clear();
        m_strPermissionFileList.clear();
        m_unicodeFilePaths.clear();
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("Clear"));
    }
}

void CGenerateDatabaseSchemaSQL::ClearSelectedObjects()
{
    m_lngGenerateSQLCheckConstraintArray = NewLongArray();
    m_lngGenerateSQLForeignKeyArray = NewLongArray();
    m_lngGenerateSQLFunctionArray = NewLongArray();
    m_lngGenerateSQLIndexArray = NewLongArray();
    m_lngGenerateSQLRuleArray = NewLongArray();
    m_lngGenerateSQLStoredProcedureArray = NewLongArray();
    m_lngGenerateSQLTableArray = NewLongArray();
    m_lngGenerateSQLTriggerArray = NewLongArray();
    m_lngGenerateSQLTypeArray = NewLongArray();
    m_lngGenerateSQLUniqueConstraintArray = NewLongArray();
    m_lngGenerateSQLViewArray = NewLongArray();
    m_blnIncludeBeforeScripts = true;
    m_blnIncludeAfterScripts = true;
}

void CGenerateDatabaseSchemaSQL::ClearClassSQLStringArrays()
{
    ClearSQLStringArrays(m_statements);
}

void CGenerateDatabaseSchemaSQL::ClearSQLStringArrays(udtGenerateSQLStatements& statements)
{
    statements = udtGenerateSQLStatements();
}

bool CGenerateDatabaseSchemaSQL::GenerateSQL(CDatabaseSchema* document, bool selectedObjectsOnly,
                                             bool& dropAllDatabaseObjects)
{
    bool result = false;
    try {
        SetStatus(QString(), true, 0);
        Clear();
        if (document) {
            m_dbsSchema = document;
            m_blnIncludeBeforeScripts = !selectedObjectsOnly;
            m_blnIncludeAfterScripts = !selectedObjectsOnly;
            if (GetGenerateSQLObjects(selectedObjectsOnly, dropAllDatabaseObjects)) {
                // The chosen output goes into the document before the output
                // runs, whatever its outcome.
                document->setEnuGenerateTo(m_enuGenerateTo);
                document->setStrGenerateToFilePath(m_strGenerateToFilePath);
                document->setStrGenerateToFileFilename(m_strGenerateToFileFilename);
                if (m_enuGenerateTo == GenerateToDatabase)
                    result = GenerateSQLToDatabase(dropAllDatabaseObjects);
                else if (m_enuGenerateTo == GenerateToFile)
                    result = GenerateSQLToFile();
                else
                    result = GenerateSQLToNotepad();
            }
        }
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("GenerateSQL"));
    }
    Clear();
    return result;
}

bool CGenerateDatabaseSchemaSQL::GetGenerateSQLObjects(bool selectedObjectsOnly, bool& dropAllDatabaseObjects)
{
    std::unique_ptr<IGenerateSQLDialog> dialog;
    bool result = false;
    try {
        dialog = AvailableDialog(GenerateSQLDialogs().NewGenerateSQL(), "frmGenerateSQL");
        InitializeGenerateToSettings();
        CreateGenerateSQLSelectedObjectsArray(selectedObjectsOnly);
        if (dialog) {
            dialog->SetFormValues(m_dbsSchema, m_enuGenerateTo, m_strGenerateToFilePath, m_strGenerateToFileFilename,
                                  dropAllDatabaseObjects, m_lngGenerateSQLTableArray, m_lngGenerateSQLViewArray,
                                  m_lngGenerateSQLStoredProcedureArray, m_lngGenerateSQLFunctionArray,
                                  m_blnIncludeBeforeScripts, m_blnIncludeAfterScripts);
            dialog->ShowModal();
            UserInterface().ProcessEvents();
            if (dialog->GetResult() == 1) {
                udtGenerateSQLFormValues values;
                dialog->GetFormValues(values);
                dropAllDatabaseObjects = values.blnDropAllDatabaseObjects;
                SetGenerateSQLObjects(m_dbsSchema, values);
                result = SortGenerateSQLViewArray();
            }
        }
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("GetGenerateSQLObjects"));
        result = false;
    }
    dialog.reset();
    return result;
}

void CGenerateDatabaseSchemaSQL::SetGenerateSQLObjects(CDatabaseSchema* document, const udtGenerateSQLFormValues& values)
{
    m_dbsSchema = document;
    ResetViewFunctionOrder();
    const QString schemaName = document ? document->strDatabaseSchemaName() : QString();
    m_enuGenerateTo = values.enuGenerateTo;
    m_strGenerateToFilePath = OutputFolder(values.strGenerateToFilePath, schemaName);
    m_strGenerateToFileFilename = SafeFileName(values.strGenerateToFileFilename);
    m_lngGenerateSQLCheckConstraintArray = IDList(values.lngCheckConstraintIDs);
    m_lngGenerateSQLForeignKeyArray = IDList(values.lngForeignKeyIDs);
    m_lngGenerateSQLFunctionArray = IDList(values.lngFunctionIDs);
    m_lngGenerateSQLIndexArray = IDList(values.lngIndexIDs);
    m_lngGenerateSQLRuleArray = IDList(values.lngRuleIDs);
    m_lngGenerateSQLStoredProcedureArray = IDList(values.lngStoredProcedureIDs);
    m_lngGenerateSQLTableArray = IDList(values.lngTableIDs);
    m_lngGenerateSQLTriggerArray = IDList(values.lngTriggerIDs);
    m_lngGenerateSQLTypeArray = IDList(values.lngTypeIDs);
    m_lngGenerateSQLUniqueConstraintArray = IDList(values.lngUniqueConstraintIDs);
    m_lngGenerateSQLViewArray = IDList(values.lngViewIDs);
    m_blnIncludeBeforeScripts = values.blnIncludeBeforeScripts;
    m_blnIncludeAfterScripts = values.blnIncludeAfterScripts;
    m_blnGenerateFunctionPermissions = values.blnGenerateFunctionPermissions;
    m_blnGenerateStoredProcedurePermissions = values.blnGenerateStoredProcedurePermissions;
    m_blnGenerateTablePermissions = values.blnGenerateTablePermissions;
    m_blnGenerateViewPermissions = values.blnGenerateViewPermissions;
}

void CGenerateDatabaseSchemaSQL::InitializeGenerateToSettings()
{
    try {
        if (!m_dbsSchema)
            RaiseObjectNotSet();
        m_enuGenerateTo = m_dbsSchema->enuGenerateTo();
        m_strGenerateToFilePath = m_dbsSchema->strGenerateToFilePath();
        m_strGenerateToFileFilename = m_dbsSchema->strGenerateToFileFilename();
        m_strGenerateToFilePath = OutputFolder(m_strGenerateToFilePath, m_dbsSchema->strDatabaseSchemaName());
        m_strGenerateToFileFilename = SafeFileName(m_strGenerateToFileFilename);
        if (m_strGenerateToFileFilename.isEmpty())
            m_strGenerateToFileFilename = SafeFileName(m_dbsSchema->strDatabaseSchemaName());
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("InitializeGenerateToSettings"));
    }
}

void CGenerateDatabaseSchemaSQL::CreateGenerateSQLSelectedObjectsArray(bool selectedObjectsOnly)
{
    try {
        if (!m_dbsSchema)
            RaiseObjectNotSet();
        m_lngGenerateSQLTableArray = NewLongArray();
        m_lngGenerateSQLViewArray = NewLongArray();
        m_lngGenerateSQLStoredProcedureArray = NewLongArray();
        m_lngGenerateSQLFunctionArray = NewLongArray();
        if (selectedObjectsOnly) {
            const int32_t tableCount = m_dbsSchema->lngSelectedTableCount();
            m_lngGenerateSQLTableArray.reserve(size_t(tableCount) + 1);
            for (int32_t i = 1; i <= tableCount; ++i)
                m_lngGenerateSQLTableArray.push_back(m_dbsSchema->lngSelectedTableID(i));
            const int32_t viewCount = m_dbsSchema->lngSelectedViewCount();
            m_lngGenerateSQLViewArray.reserve(size_t(viewCount) + 1);
            for (int32_t i = 1; i <= viewCount; ++i)
                m_lngGenerateSQLViewArray.push_back(m_dbsSchema->lngSelectedViewID(i));
            return;
        }
        for (int32_t i = 1; i <= m_dbsSchema->lngTableCount(); ++i)
            m_lngGenerateSQLTableArray.push_back(m_dbsSchema->clsTable(i)->lngTableID());
        for (int32_t i = 1; i <= m_dbsSchema->lngViewCount(); ++i)
            m_lngGenerateSQLViewArray.push_back(m_dbsSchema->clsView(i)->lngViewID());
        for (int32_t i = 1; i <= m_dbsSchema->lngStoredProcedureCount(); ++i)
            m_lngGenerateSQLStoredProcedureArray.push_back(m_dbsSchema->clsStoredProcedure(i)->lngStoredProcedureID());
        for (int32_t i = 1; i <= m_dbsSchema->lngFunctionCount(); ++i)
            m_lngGenerateSQLFunctionArray.push_back(m_dbsSchema->clsFunction(i)->lngFunctionID());
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("CreateGenerateSQLSelectedObjectsArray"));
        m_lngGenerateSQLTableArray = NewLongArray();
        m_lngGenerateSQLViewArray = NewLongArray();
    }
}

bool CGenerateDatabaseSchemaSQL::SortGenerateSQLViewArray()
{
    try {
        if (UBound(m_lngGenerateSQLViewArray) <= 0)
            return true;
        std::vector<int32_t> unplaced;
        ExtractAndSortGenerateSQLViewArray(unplaced);
        if (UBound(unplaced) <= 0)
            return true;
        QString prompt = QStringLiteral("The following Views have circular reference to other Views:") + CRLF;
        for (int32_t i = 1; i <= UBound(unplaced); ++i) {
            int32_t index = 0;
            if (!m_dbsSchema->IsValidViewID(unplaced[size_t(i)], index))
                continue;
            prompt += QStringLiteral("  - ") + m_dbsSchema->clsView(index)->strViewName() + CRLF;
        }
        prompt += CRLF + QStringLiteral("SQL will not be generated for these Views.");
        return MsgBox(prompt, vbOKCancel | vbInformation, QStringLiteral("Generate View SQL Error")) == vbOK;
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("SortGenerateSQLViewArray"));
        return false;
    }
}

void CGenerateDatabaseSchemaSQL::ExtractAndSortGenerateSQLViewArray(std::vector<int32_t>& unplaced)
{
    try {
        std::vector<int32_t> ordered;
        std::vector<int32_t> left;
        OrderViewIDs(m_dbsSchema, m_lngGenerateSQLViewArray, ordered, left);
        m_lngGenerateSQLViewArray = ordered;
        unplaced = left;
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("ExtractAndSortGenerateSQLViewArray"));
        unplaced = NewLongArray();
    }
}

void CGenerateDatabaseSchemaSQL::OrderViewIDs(CDatabaseSchema* document, const std::vector<int32_t>& viewIDs,
                                              std::vector<int32_t>& ordered, std::vector<int32_t>& unplaced)
{
    ordered = NewLongArray();
    unplaced = NewLongArray();
    if (!document)
        RaiseObjectNotSet();
    std::vector<int32_t> waiting(viewIDs.begin() + (viewIDs.empty() ? 0 : 1), viewIDs.end());
    // A view read by a view of the run waits for it only while it is part of
    // the run and not yet placed; any other view counts as placed.
    const QSet<int32_t> inRun(waiting.begin(), waiting.end());
    QSet<int32_t> placed;
    ordered.reserve(waiting.size() + 1);
    bool placedOne = true;
    while (placedOne && !waiting.empty()) {
        placedOne = false;
        for (size_t i = 0; i < waiting.size(); ++i) {
            const int32_t viewID = waiting[i];
            int32_t index = 0;
            if (!document->IsValidViewID(viewID, index))
                continue;
            const CView* view = document->clsView(index);
            bool waits = false;
            for (int32_t f = 1; f <= view->lngFromObjectCount() && !waits; ++f) {
                const ::udtFromObject source = view->udtFromObject(f);
                if (source.enuFromObjectType == 11)
                    continue;
                waits = inRun.contains(source.lngObjectID) && !placed.contains(source.lngObjectID);
            }
            if (waits)
                continue;
            ordered.push_back(viewID);
            placed.insert(viewID);
            waiting.erase(waiting.begin() + std::ptrdiff_t(i));
            placedOne = true;
            break;
        }
    }
    unplaced.insert(unplaced.end(), waiting.begin(), waiting.end());
}

void CGenerateDatabaseSchemaSQL::ResetViewFunctionOrder()
{
    m_viewFunctionOrder[0].reset();
    m_viewFunctionOrder[1].reset();
    m_blnViewFunctionCycleLogged = false;
    m_viewFunctionFileEntries.clear();
}

const std::vector<udtViewFunctionStep>& CGenerateDatabaseSchemaSQL::ViewAndFunctionOrder(bool viewsFirst)
{
    std::optional<std::vector<udtViewFunctionStep>>& kept = m_viewFunctionOrder[viewsFirst ? 1 : 0];
    if (kept)
        return *kept;
    kept.emplace();
    try {
        if (!m_dbsSchema)
            RaiseObjectNotSet();
        std::vector<int32_t> views;
        std::vector<int32_t> unplaced;
        OrderViewIDs(m_dbsSchema, m_lngGenerateSQLViewArray, views, unplaced);
        QStringList cycleNames;
        OrderViewsAndFunctions(*m_dbsSchema, views, m_lngGenerateSQLFunctionArray, viewsFirst, *kept, unplaced,
                               cycleNames);
        if (!cycleNames.isEmpty() && !m_blnViewFunctionCycleLogged) {
            m_blnViewFunctionCycleLogged = true;
            WriteLog(ViewFunctionCycleLogLine(kClass + QStringLiteral("ViewAndFunctionOrder"), cycleNames), false);
        }
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("ViewAndFunctionOrder"));
    }
    return *kept;
}

bool CGenerateDatabaseSchemaSQL::GetGenerateSQLStatements(uint32_t parts, udtGenerateSQLStatements& statements)
{
    try {
        ClearSQLStringArrays(statements);
        if (!m_dbsSchema)
            RaiseObjectNotSet();
        std::vector<int32_t> views;
        std::vector<int32_t> unplaced;
        OrderViewIDs(m_dbsSchema, m_lngGenerateSQLViewArray, views, unplaced);
        const std::vector<int32_t> none = NewLongArray();
        const bool main = (parts & MainScriptStatements) != 0;
        const bool code = (parts & CodeObjectStatements) != 0;
        // The views and functions in the order they are created.
        std::vector<int32_t> orderedViews = NewLongArray();
        std::vector<int32_t> orderedFunctions = NewLongArray();
        if (code) {
            for (const udtViewFunctionStep& step : ViewAndFunctionOrder(true)) {
                const bool view = step.enuObjectType == enuSchemaObjectView;
                (view ? orderedViews : orderedFunctions).push_back(step.lngObjectID);
                statements.enuViewFunctionKinds.push_back(step.enuObjectType);
            }
        }
        if (main || code) {
            m_dbsSchema->GetSQL(main ? m_lngGenerateSQLCheckConstraintArray : none,
                                main ? m_lngGenerateSQLForeignKeyArray : none,
                                code ? orderedFunctions : none, main ? m_lngGenerateSQLIndexArray : none,
                                main ? m_lngGenerateSQLRuleArray : none,
                                code ? m_lngGenerateSQLStoredProcedureArray : none,
                                main ? m_lngGenerateSQLTableArray : none, code ? m_lngGenerateSQLTriggerArray : none,
                                main ? m_lngGenerateSQLTypeArray : none,
                                main ? m_lngGenerateSQLUniqueConstraintArray : none, code ? orderedViews : none,
                                statements.strCheckConstraintSQLArray, statements.strForeignKeySQLArray,
                                statements.strFunctionSQLArray, statements.strIndexSQLArray,
                                statements.strRuleSQLArray, statements.strStoredProcedureSQLArray,
                                statements.strTableSQLArray, statements.strTriggerSQLArray,
                                statements.strTypeSQLArray, statements.strUniqueConstraintSQLArray,
                                statements.strViewSQLArray);
        }
        if ((parts & PermissionStatements) != 0) {
            m_dbsSchema->GetPermissionSQL(m_blnGenerateFunctionPermissions, m_blnGenerateStoredProcedurePermissions,
                                          m_blnGenerateTablePermissions, m_blnGenerateViewPermissions,
                                          m_lngGenerateSQLFunctionArray, m_lngGenerateSQLStoredProcedureArray,
                                          m_lngGenerateSQLTableArray, views,
                                          statements.strFunctionPermissionSQLArray,
                                          statements.strStoredProcedurePermissionSQLArray,
                                          statements.strTablePermissionSQLArray,
                                          statements.strViewPermissionSQLArray);
        }
        return true;
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("GetGenerateSQLStatements"));
        return false;
    }
}

QString CGenerateDatabaseSchemaSQL::ScriptHeader() const
{
    if (!m_dbsSchema)
        return BuildSQLHeader(QString(), QString());
    return BuildSQLHeader(m_dbsSchema->strPathAndFileName(), m_dbsSchema->strAuthor());
}
