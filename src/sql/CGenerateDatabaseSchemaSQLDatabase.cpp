// Generation into a database: one connection, one transaction, the drops,
// the fixed order of statements, the executor with its failure prompt.
#include "CGenerateDatabaseSchemaSQL.h"

#include "CDatabaseSchema.h"
#include "IGenerateSQLDialogs.h"
#include "IMainWindowServices.h"
#include "IUserInterface.h"
#include "modDatabaseUtilities.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>

using generatesql::kClass;
using textconstants::CRLF;

// Runs the generated schema SQL against a live database inside one transaction and tells the user
// how it ended. GenerateSQLToDatabase opens and closes the connection;
// GenerateSchemaObjectSQLToDatabase begins the transaction, has the drops done, fills m_statements
// and has them executed, and EndDatabaseTransaction commits or rolls back. A step returns false to
// stop the run, and that false travels up to the rollback. Failed statements end in
// EvaluateErrorResponse, whose answer, kept in m_lngErrorResponse for the whole run, decides
// whether work goes on. The steps share m_connection, so they can run only between its opening and
// its reset.
bool CGenerateDatabaseSchemaSQL::GenerateSQLToDatabase(bool& dropAllDatabaseObjects)
{
    bool result = false;
    bool caching = false;
    m_blnRollbackFailed = false;
    try {
        UserInterface().SetMousePointer(vbHourglass);
        // The guard puts the pointer back on every way out of the try block, an exception
        // included.
        const auto pointer = qScopeGuard([] { UserInterface().SetMousePointer(vbDefault); });
        SetStatus(QStringLiteral("Generate SQL to Database"), true, 0);
        if (m_connection) {
            m_connection->CloseDatabaseConnection();
            m_connection.reset();
        }
        if (!m_dbsSchema)
            RaiseObjectNotSet();
        // Clears the answer left by an earlier run; a leftover 6 would make EvaluateErrorResponse
        // pass over failures without asking.
        m_lngErrorResponse = vbIgnore;
        m_connection = OpenDatabaseConnection(*m_dbsSchema, false, true);
        if (m_connection && m_connection->IsDatabaseConnectionOpen()) {
            StartErrorCaching();
            // Remembers that caching was started, so the code after the try block stops it exactly
            // when needed, whether or not an exception came in between.
            caching = true;
            result = GenerateSchemaObjectSQLToDatabase(dropAllDatabaseObjects);
            m_connection->CloseDatabaseConnection();
        }
        // The connection is gone before the message boxes appear, so it isn't held open while the
        // user reads them.
        m_connection.reset();
        SetProgress(100, true);
        if (result) {
            SetStatus(QStringLiteral("Generate SQL Completed"));
            MsgBox(QStringLiteral("Generate to database successful."), vbInformation | vbOKOnly,
                   QStringLiteral("Generate to Database"));
        } else {
            SetStatus(QStringLiteral("Generate SQL Failed"));
            // m_blnRollbackFailed picks the wording. It was cleared at the start, so a connection
            // that never opened is reported as leaving the database unchanged.
            MsgBox(QStringLiteral("Generate to database failed.") + CRLF
                       + (m_blnRollbackFailed ? QStringLiteral("The database may hold part of the changes.")
                                              : QStringLiteral("No changes were made to the database.")),
                   vbExclamation | vbOKOnly, QStringLiteral("Generate to Database"));
        }
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("GenerateSQLToDatabase"));
        m_connection.reset();
        result = false;
    }
    if (caching)
        StopErrorCaching(true, QStringLiteral("Generating SQL to Database"));
    m_lngErrorResponse = vbIgnore;
    return result;
}

// Returns true only when the transaction was committed. A failure the user chose to ignore counts
// as success further down, so a commit can leave out the statements that failed.
bool CGenerateDatabaseSchemaSQL::GenerateSchemaObjectSQLToDatabase(bool dropAllDatabaseObjects)
{
    bool result = false;
    try {
        ClearClassSQLStringArrays();
        if (!m_connection)
            RaiseObjectNotSet();
        if (!m_connection->BeginTransaction()) {
            // Nothing may run outside the transaction.
            const udtDatabaseError& failure = m_connection->LastTransactionError();
            WriteLog(kClass + QStringLiteral("GenerateSchemaObjectSQLToDatabase().  Error#")
                         + QString::number(failure.lngNumber) + CRLF + FormatSQLError(failure.strDescription, true)
                         + CRLF + CRLF + QStringLiteral("The transaction could not be begun."),
                     true);
            return false;
        }
        // Drops come before the statements are generated, and both happen inside the open
        // transaction. If the user declines the confirm dialog, result stays false and the empty
        // transaction is rolled back below.
        if (DropBeforeGenerateSQLToDatabase(dropAllDatabaseObjects)) {
            SetStatus(QStringLiteral("Generating SQL Scripts for selected Objects"));
            if (GetGenerateSQLStatements(AllStatements, m_statements))
                result = SaveDatabaseSchemaSQLToDatabase();
        }
        bool partial = false;
        // Called for success and failure alike, so the transaction is ended either way. The result
        // is taken anew because a failed commit turns a true into false.
        result = EndDatabaseTransaction(result, partial);
        m_blnRollbackFailed = partial;
        MainWindowServices().StopDisplayedTimer();
        ClearClassSQLStringArrays();
        return result;
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("GenerateSchemaObjectSQLToDatabase"));
        bool partial = false;
        // An exception leaves the transaction open, so it is rolled back here before the caller
        // drops the connection.
        if (m_connection)
            EndDatabaseTransaction(false, partial);
        m_blnRollbackFailed = partial;
        ClearClassSQLStringArrays();
        return false;
    }
}

// Commits when succeeded is true, otherwise rolls back; returns true only for a completed commit.
// partialChanges becomes true when the rollback fails or an exception leaves the outcome unknown,
// and the caller turns it into the warning about partial changes.
bool CGenerateDatabaseSchemaSQL::EndDatabaseTransaction(bool succeeded, bool& partialChanges)
{
    partialChanges = false;
    try {
        if (!m_connection)
            RaiseObjectNotSet();
        if (succeeded) {
            if (m_connection->CommitTransaction())
                return true;
            const udtDatabaseError& failure = m_connection->LastTransactionError();
            WriteLog(kClass + QStringLiteral("EndDatabaseTransaction().  Error#") + QString::number(failure.lngNumber)
                         + CRLF + FormatSQLError(failure.strDescription, true) + CRLF + CRLF
                         + QStringLiteral("The transaction could not be committed and is rolled back."),
                     true);
        }
        // Reached both after a failed run and after a failed commit, so a refused commit still
        // gets a rollback.
        if (!m_connection->RollbackTransaction())
            partialChanges = true;
        return false;
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("EndDatabaseTransaction"));
        partialChanges = true;
        return false;
    }
}

// Chooses between dropping everything, which skips the confirm dialog, and dropping the objects
// the user confirms. A false from either route keeps any new object from being created.
bool CGenerateDatabaseSchemaSQL::DropBeforeGenerateSQLToDatabase(bool dropAllDatabaseObjects)
{
    try {
        if (dropAllDatabaseObjects)
            return DropAllDatabaseObjects();
        // Must come first: the dialog may change the ID arrays, and the drops and the later
        // statement generation follow it.
        if (!ConfirmDropBeforeGenerate())
            return false;
        UserInterface().ProcessEvents();
        MainWindowServices().StartDisplayedTimer();
        return DropDatabaseSchemaObjects();
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("DropBeforeGenerateSQLToDatabase"));
        return false;
    }
}

// Shows the selected object IDs in a modal dialog and takes back the lists as the user left them.
// The transaction is already open while the dialog waits.
bool CGenerateDatabaseSchemaSQL::ConfirmDropBeforeGenerate()
{
    try {
        std::unique_ptr<IConfirmDropDatabaseObjectsDialog> dialog =
            AvailableDialog(GenerateSQLDialogs().NewConfirmDropDatabaseObjects(), "frmConfirmDropDatabaseObjects");
        if (!dialog)
            return false;
        udtGenerateSQLFormValues lists;
        // The lists are filled from the members first, so one that GetFormValues leaves alone
        // writes its old value back. An object kind added here also needs its line in the copy
        // back below.
        lists.lngCheckConstraintIDs = m_lngGenerateSQLCheckConstraintArray;
        lists.lngForeignKeyIDs = m_lngGenerateSQLForeignKeyArray;
        lists.lngFunctionIDs = m_lngGenerateSQLFunctionArray;
        lists.lngIndexIDs = m_lngGenerateSQLIndexArray;
        lists.lngRuleIDs = m_lngGenerateSQLRuleArray;
        lists.lngStoredProcedureIDs = m_lngGenerateSQLStoredProcedureArray;
        lists.lngTableIDs = m_lngGenerateSQLTableArray;
        lists.lngTriggerIDs = m_lngGenerateSQLTriggerArray;
        lists.lngTypeIDs = m_lngGenerateSQLTypeArray;
        lists.lngUniqueConstraintIDs = m_lngGenerateSQLUniqueConstraintArray;
        lists.lngViewIDs = m_lngGenerateSQLViewArray;
        // The dialog gets a plain pointer; the connection stays owned by this class and outlives
        // the dialog, which is destroyed on return.
        dialog->SetFormValues(m_dbsSchema, m_connection.get(), lists);
        dialog->ShowModal();
        UserInterface().ProcessEvents();
        // Any result but 1 counts as a refusal and returns before the member arrays are touched.
        if (dialog->GetResult() != 1)
            return false;
        dialog->GetFormValues(lists);
        m_lngGenerateSQLCheckConstraintArray = lists.lngCheckConstraintIDs;
        m_lngGenerateSQLForeignKeyArray = lists.lngForeignKeyIDs;
        m_lngGenerateSQLFunctionArray = lists.lngFunctionIDs;
        m_lngGenerateSQLIndexArray = lists.lngIndexIDs;
        m_lngGenerateSQLRuleArray = lists.lngRuleIDs;
        m_lngGenerateSQLStoredProcedureArray = lists.lngStoredProcedureIDs;
        m_lngGenerateSQLTableArray = lists.lngTableIDs;
        m_lngGenerateSQLTriggerArray = lists.lngTriggerIDs;
        m_lngGenerateSQLTypeArray = lists.lngTypeIDs;
        m_lngGenerateSQLUniqueConstraintArray = lists.lngUniqueConstraintIDs;
        m_lngGenerateSQLViewArray = lists.lngViewIDs;
        return true;
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("ConfirmDropBeforeGenerate"));
        return false;
    }
}

// Executes m_statements in dependency order and stops at the first false. The progress values
// climb from 53 to 86 as the groups go by.
bool CGenerateDatabaseSchemaSQL::SaveDatabaseSchemaSQLToDatabase()
{
    try {
        if (!m_connection)
            RaiseObjectNotSet();
        SetProgress(53);
        // Once, before any text the user wrote: views, procedures, functions
        // and triggers may use double-quoted identifiers, and SQL Server keeps
        // the setting each was created under. The drops before it are the
        // program's own, every name bracketed.
        if (!m_connection->ExecuteSQLStatement(QStringLiteral("SET QUOTED_IDENTIFIER ON"), true))
            return false;
        // Like the SET before it, this goes straight to the connection, so a failure ends the run
        // without offering the user the choice to ignore it.
        if (!m_connection->ExecuteSQLStatement(QStringLiteral("SET NOCOUNT ON"), true))
            return false;
        if (!SaveBeforeScriptSQLToDatabase())
            return false;
        const udtGenerateSQLStatements& s = m_statements;
        const struct {
            int32_t progress;
            const QStringList* list;
            const char* label;
        } mainRows[] = {
            {56, &s.strRuleSQLArray, "Executing Rule Scripts"},
            {58, &s.strTypeSQLArray, "Executing Type Scripts"},
            {60, &s.strTableSQLArray, "Executing Table Scripts"},
            {62, &s.strCheckConstraintSQLArray, "Executing Check Constraint Scripts"},
            {64, &s.strUniqueConstraintSQLArray, "Executing Unique Constraint Scripts"},
            {66, &s.strIndexSQLArray, "Executing Index Scripts"},
            {68, &s.strForeignKeySQLArray, "Executing Foreign Key Scripts"},
        };
        for (const auto& row : mainRows) {
            SetProgress(row.progress);
            if (!SaveSQLToDatabase(*row.list, QString::fromLatin1(row.label)))
                return false;
        }
        // Views and functions in the one creation order every output uses.
        SetProgress(70);
        QStringList views = NewStringArray();
        QStringList functions = NewStringArray();
        // Counting starts at 1 because element 0 of these lists is a placeholder that is never
        // executed.
        qsizetype nextView = 1;
        qsizetype nextFunction = 1;
        for (int32_t kind : s.enuViewFunctionKinds) {
            // A kind other than enuSchemaObjectView is treated as a function.
            const bool view = kind == enuSchemaObjectView;
            const QStringList& list = view ? s.strViewSQLArray : s.strFunctionSQLArray;
            qsizetype& next = view ? nextView : nextFunction;
            if (next < list.size())
                (view ? views : functions).append(list.at(next++));
        }
        // Statements beyond those counted by the kinds are appended as well, so a short kinds list
        // loses none of them.
        for (; nextView < s.strViewSQLArray.size(); ++nextView)
            views.append(s.strViewSQLArray.at(nextView));
        for (; nextFunction < s.strFunctionSQLArray.size(); ++nextFunction)
            functions.append(s.strFunctionSQLArray.at(nextFunction));
        nextView = 1;
        nextFunction = 1;
        const QString viewLabel = QStringLiteral("Executing View Scripts");
        const QString functionLabel = QStringLiteral("Executing Function Scripts");
        SetStatus(viewLabel + QStringLiteral(" 0%"));
        // Views and functions can use one another, so they run interleaved. With the kinds view,
        // function, view and the statements V1, V2 and F1, the order is V1, F1, V2.
        for (int32_t kind : s.enuViewFunctionKinds) {
            const bool view = kind == enuSchemaObjectView;
            QStringList& list = view ? views : functions;
            qsizetype& next = view ? nextView : nextFunction;
            // A kind whose list is used up is passed over instead of reading beyond the end.
            if (next >= list.size())
                continue;
            SetStatusWithPercentage(view ? viewLabel : functionLabel, static_cast<int32_t>(next),
                                    static_cast<int32_t>(list.size() - 1));
            // The index moves on only here, after the status line above has used it.
            if (!ExecuteSQLStatement(list.at(next++), QStringLiteral("SaveSQLToDatabase"), QString()))
                return false;
        }
        // What the kinds didn't cover runs afterwards, views before functions. When nothing is
        // left over, SaveSQLToDatabase only updates the status.
        QStringList restViews = NewStringArray();
        for (; nextView < views.size(); ++nextView)
            restViews.append(views.at(nextView));
        if (!SaveSQLToDatabase(restViews, viewLabel))
            return false;
        SetProgress(72);
        QStringList restFunctions = NewStringArray();
        for (; nextFunction < functions.size(); ++nextFunction)
            restFunctions.append(functions.at(nextFunction));
        if (!SaveSQLToDatabase(restFunctions, functionLabel))
            return false;
        const struct {
            int32_t progress;
            const QStringList* list;
            const char* label;
        } codeRows[] = {
            {74, &s.strStoredProcedureSQLArray, "Executing Stored Procedure Scripts"},
            {76, &s.strTriggerSQLArray, "Executing Trigger Scripts"},
            {78, &s.strFunctionPermissionSQLArray, "Executing Function Permission Scripts"},
            {80, &s.strStoredProcedurePermissionSQLArray, "Executing Stored Procedure Permission Scripts"},
            {82, &s.strTablePermissionSQLArray, "Executing Table Permission Scripts"},
            {84, &s.strViewPermissionSQLArray, "Executing View Permission Scripts"},
        };
        for (const auto& row : codeRows) {
            SetProgress(row.progress);
            if (!SaveSQLToDatabase(*row.list, QString::fromLatin1(row.label)))
                return false;
        }
        SetProgress(86);
        // The user's after scripts run last but still inside the transaction, so a failure here
        // undoes the whole run unless it is ignored.
        return SaveAfterScriptSQLToDatabase();
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("SaveDatabaseSchemaSQLToDatabase"));
        return false;
    }
}

// Executes one list in order and stops at the first failure that isn't ignored.
bool CGenerateDatabaseSchemaSQL::SaveSQLToDatabase(const QStringList& statements, const QString& label)
{
    bool result = true;
    try {
        SetStatus(label + QStringLiteral(" 0%"));
        // Leaves out the placeholder at index 0: a list of size 4 gives 3 and runs elements 1 to
        // 3, while size 1 or 0 runs nothing.
        const int32_t total = static_cast<int32_t>(statements.size()) - 1;
        for (int32_t i = 1; i <= total; ++i) {
            if (!ExecuteSQLStatement(statements.at(i), QStringLiteral("SaveSQLToDatabase"), QString())) {
                result = false;
                break;
            }
            SetStatusWithPercentage(label, i, total);
            CatchUp(i, 25);
        }
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("SaveSQLToDatabase"));
        result = false;
    }
    SetStatus(label + QStringLiteral(" 100%"));
    return result;
}

namespace {

// Serves both the before and the after scripts; the flag picks the texts and the names used in
// messages. Exceptions pass to the calling method, which reports them.
bool GenerateDatabaseSaveScriptPages(CGenerateDatabaseSchemaSQL& generator, bool before)
{
    CDatabaseSchema* document = generator.dbsSchema();
    if (!document)
        RaiseObjectNotSet();
    const QString label = before ? QStringLiteral("Executing Before Scripts") : QStringLiteral("Executing After Scripts");
    const QString operation =
        before ? QStringLiteral("SaveBeforeScriptSQLToDatabase") : QStringLiteral("SaveAfterScriptSQLToDatabase");
    SetStatus(label);
    bool result = true;
    for (int32_t page = 1; page <= ScriptPageCount; ++page) {
        SetStatusWithPercentage(label, page, ScriptPageCount);
        const QString text = before ? document->strBeforeScript(page) : document->strAfterScript(page);
        if (text.isEmpty())
            continue;
        const bool ran = generator.ExecuteScriptPage(text, operation, QStringLiteral("Page ") + QString::number(page));
        // A page may have switched NOCOUNT off, so it is set again before later statements run,
        // even when the page failed. The outcome of this SET doesn't affect the result.
        if (generator.clsDatabaseSchemaConnection())
            generator.clsDatabaseSchemaConnection()->ExecuteSQLStatement(QStringLiteral("SET NOCOUNT ON"), true);
        if (!ran) {
            result = false;
            break;
        }
    }
    SetStatusWithPercentage(label, 1, 1);
    return result;
}

} // namespace

bool CGenerateDatabaseSchemaSQL::SaveBeforeScriptSQLToDatabase()
{
    try {
        // Scripts that are switched off count as success, so the run carries on.
        if (!m_blnIncludeBeforeScripts)
            return true;
        return GenerateDatabaseSaveScriptPages(*this, true);
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("SaveBeforeScriptSQLToDatabase"));
        return false;
    }
}

bool CGenerateDatabaseSchemaSQL::SaveAfterScriptSQLToDatabase()
{
    try {
        if (!m_blnIncludeAfterScripts)
            return true;
        return GenerateDatabaseSaveScriptPages(*this, false);
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("SaveAfterScriptSQLToDatabase"));
        return false;
    }
}

// Stops at the first batch that fails without being ignored; later batches of the page then don't
// run. There is no catch here, so exceptions reach the caller.
bool CGenerateDatabaseSchemaSQL::ExecuteScriptPage(const QString& page, const QString& operation, const QString& item)
{
    // GO is no T-SQL: each batch of the page runs on its own.
    for (const QString& batch : SplitSQLBatches(page)) {
        if (!ExecuteSQLStatement(batch, operation, item))
            return false;
    }
    return true;
}

// Returns true when the statement ran or when its failure was ignored, so callers can't tell the
// two apart and need only stop on false.
bool CGenerateDatabaseSchemaSQL::ExecuteSQLStatement(const QString& sql, const QString& operation, const QString& item)
{
    try {
        const QString name = operation.trimmed().isEmpty() ? QStringLiteral("ExecuteSQLStatement") : operation;
        if (!m_connection)
            RaiseObjectNotSet();
        udtDatabaseError failure;
        if (m_connection->ExecuteSQLStatement(sql, false, &failure))
            return true;
        return StatementFailed(name, item, failure, sql);
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("ExecuteSQLStatement"));
        return false;
    }
}

// Logs the failure and then asks the user. For operation SaveAfterScriptSQLToDatabase and item
// Page 2 the text opens with "SaveAfterScriptSQLToDatabase(Page 2).  Error#" and the number. The
// prompt carries the full SQL, the log what StatementLogText makes of it.
bool CGenerateDatabaseSchemaSQL::StatementFailed(const QString& operation, const QString& item,
                                                 const udtDatabaseError& failure, const QString& sql)
{
    try {
        const QString opening = operation + QLatin1Char('(') + item + QStringLiteral(").  Error#")
                                + QString::number(failure.lngNumber) + CRLF
                                + FormatSQLError(failure.strDescription, true) + CRLF + CRLF
                                + QStringLiteral("Script:") + CRLF;
        WriteLog(kClass + opening + StatementLogText(sql), false);
        return EvaluateErrorResponse(opening + sql);
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("StatementFailed"));
        return false;
    }
}

bool CGenerateDatabaseSchemaSQL::EvaluateErrorResponse(const QString& message)
{
    try {
        // A stored 6 answers for every later failure in the run without a prompt. Other answers
        // hold for one failure only, so the next one asks again.
        if (m_lngErrorResponse == 6)
            return true;
        m_lngErrorResponse = PromptIgnoreIgnoreAllCancel(message, nullptr);
        // Only vbCancel stops the run; the false goes up through the callers and leads to the
        // rollback.
        return m_lngErrorResponse != vbCancel;
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("EvaluateErrorResponse"));
        return false;
    }
}
