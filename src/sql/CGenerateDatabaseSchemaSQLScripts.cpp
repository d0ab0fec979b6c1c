// The main script (rules, types, tables, check and unique constraints,
// indexes, foreign keys) and the permissions script (GRANT statements): both
// built section by section in memory and written in files of at most
// ScriptFileSizeLimit characters, going on in continuation files that open
// with a banner naming the file before them.

#include "CGenerateDatabaseSchemaSQL.h"

#include "CDatabaseSchema.h"
#include "IUserInterface.h"
#include "modSQLUtilities.h"
#include "modWriteLogUtilities.h"

using textconstants::CRLF;

namespace {

using generatesql::kClass;

// What follows every statement of the two scripts.
const QString kStatementSeparator = QStringLiteral("\r\nGO\r\n\r\n");

// UBound gives the highest index of a 1-based list, so 0 means that only the unused element 0 is
// there. One list with a statement is enough; the scan stops at it.
bool AnyStatements(std::initializer_list<const QStringList*> lists)
{
    for (const QStringList* list : lists) {
        if (UBound(*list) > 0)
            return true;
    }
    return false;
}

} // namespace

// Collects the statements first and asks about the file only if there are some, so an empty
// selection ends as a success without a question. Every section is then appended to
// script.strPendingText, which StartContinuationFile and FinishScriptFile hand to WriteRunFile. If
// a step fails, files already written stay on disk and m_strTableFileList still names them.
bool CGenerateDatabaseSchemaSQL::GenerateTableSQLToFile()
{
    const QString procedure = QStringLiteral("GenerateTableSQLToFile");
    udtGenerateSQLStatements statements;
    udtScriptFileState script;
    bool result = false;
    try {
        SetStatus(QStringLiteral("Generating SQL selected Tables, Constraints, Rules, Types and Indexes"));
        ClearSQLStringArrays(statements);
        if (GetGenerateSQLStatements(MainScriptStatements, statements)) {
            // Written whenever any of its sections has statements, also
            // without a table.
            if (!AnyStatements({&statements.strRuleSQLArray, &statements.strTypeSQLArray,
                                &statements.strTableSQLArray, &statements.strCheckConstraintSQLArray,
                                &statements.strUniqueConstraintSQLArray, &statements.strIndexSQLArray,
                                &statements.strForeignKeySQLArray})) {
                result = true;
            } else {
                // Three outcomes: 0 skips the script and still counts as success, a positive
                // answer goes on, and a negative one leaves result false, so the caller sees a
                // failure.
                const int32_t confirmed =
                    ConfirmScriptFile(m_strGenerateToFilePath, m_strGenerateToFileFilename + QStringLiteral(".SQL"));
                if (confirmed == 0) {
                    result = true;
                } else if (confirmed > 0) {
                    script.strFirstFileName = m_strGenerateToFileFilename;
                    // The list is written through this pointer, so the file names stay in the
                    // member after the local script state is gone.
                    script.strFileList = &m_strTableFileList;
                    if (OpenTableSQLFile(script)) {
                        // The header must be set after OpenTableSQLFile, which clears
                        // strPendingText. strFreshText stays empty for the first file, so this
                        // header alone does not count as the start of a continuation file.
                        script.strPendingText = ScriptHeader();
                        // The && chain stops at the first section that fails, so FinishScriptFile
                        // runs only when all of them succeeded. The order matters when the script
                        // is run: tables may use the rules and types before them, and foreign keys
                        // need both tables and the referenced unique key in place, so they come
                        // last.
                        result = SaveTableSQLSectionToFile(statements.strRuleSQLArray, QStringLiteral("Rules"), script)
                                 && SaveTableSQLSectionToFile(statements.strTypeSQLArray, QStringLiteral("Types"), script)
                                 && SaveTableSQLSectionToFile(statements.strTableSQLArray, QStringLiteral("Tables"), script)
                                 && SaveTableSQLSectionToFile(statements.strCheckConstraintSQLArray,
                                                              QStringLiteral("Check Constraints"), script)
                                 && SaveTableSQLSectionToFile(statements.strUniqueConstraintSQLArray,
                                                              QStringLiteral("Unique Constraints"), script)
                                 && SaveTableSQLSectionToFile(statements.strIndexSQLArray, QStringLiteral("Indexes"),
                                                              script)
                                 && SaveTableSQLSectionToFile(statements.strForeignKeySQLArray,
                                                              QStringLiteral("Foreign Keys"), script)
                                 && FinishScriptFile(procedure, script);
                    }
                }
            }
        }
    } catch (...) {
        ReportFailure(kClass + procedure);
        result = false;
    }
    script.strOpenPath.clear();
    ClearSQLStringArrays(statements);
    return result;
}

// Runs the same steps as GenerateTableSQLToFile on the four permission lists, with its own file
// name and file list, so the two scripts do not share continuation numbers. For a file name of
// Shop the first file is Shop_Permissions.SQL and the next Shop_Permissions_1.SQL.
bool CGenerateDatabaseSchemaSQL::GeneratePermissionSQLToFile()
{
    const QString procedure = QStringLiteral("GeneratePermissionSQLToFile");
    udtGenerateSQLStatements statements;
    udtScriptFileState script;
    bool result = false;
    try {
        ClearSQLStringArrays(statements);
        // With all four permission options off there is nothing to do, and the run succeeds before
        // any statements are collected.
        if (!m_blnGenerateFunctionPermissions && !m_blnGenerateStoredProcedurePermissions
            && !m_blnGenerateTablePermissions && !m_blnGenerateViewPermissions) {
            result = true;
        } else if (GetGenerateSQLStatements(PermissionStatements, statements)) {
            if (!AnyStatements({&statements.strFunctionPermissionSQLArray,
                                &statements.strStoredProcedurePermissionSQLArray,
                                &statements.strTablePermissionSQLArray, &statements.strViewPermissionSQLArray})) {
                result = true;
            } else {
                // The suffix becomes part of strFirstFileName, so continuation names and the
                // banners that refer back to them carry it as well.
                const QString firstFile = m_strGenerateToFileFilename + QStringLiteral("_Permissions");
                const int32_t confirmed = ConfirmScriptFile(m_strGenerateToFilePath, firstFile + QStringLiteral(".SQL"));
                if (confirmed == 0) {
                    result = true;
                } else if (confirmed > 0) {
                    script.strFirstFileName = firstFile;
                    script.strFileList = &m_strPermissionFileList;
                    if (OpenPermissionSQLFile(script)) {
                        // As in the main script, the header has to follow the open call, which
                        // empties the pending text.
                        script.strPendingText = ScriptHeader();
                        result = SavePermissionSQLSectionToFile(statements.strFunctionPermissionSQLArray,
                                                                QStringLiteral("Function Permissions"), script)
                                 && SavePermissionSQLSectionToFile(statements.strStoredProcedurePermissionSQLArray,
                                                                   QStringLiteral("Stored Procedure Permissions"),
                                                                   script)
                                 && SavePermissionSQLSectionToFile(statements.strTablePermissionSQLArray,
                                                                   QStringLiteral("Table Permissions"), script)
                                 && SavePermissionSQLSectionToFile(statements.strViewPermissionSQLArray,
                                                                   QStringLiteral("View Permissions"), script)
                                 && FinishScriptFile(procedure, script);
                    }
                }
            }
        }
    } catch (...) {
        ReportFailure(kClass + procedure);
        result = false;
    }
    script.strOpenPath.clear();
    ClearSQLStringArrays(statements);
    return result;
}

// The wrappers for the two scripts differ in the procedure name they pass on, which ends up in the
// failure report; the work is in the shared methods below.
bool CGenerateDatabaseSchemaSQL::OpenTableSQLFile(udtScriptFileState& script)
{
    return OpenScriptFile(QStringLiteral("OpenTableSQLFile"), script);
}

bool CGenerateDatabaseSchemaSQL::OpenPermissionSQLFile(udtScriptFileState& script)
{
    return OpenScriptFile(QStringLiteral("OpenPermissionSQLFile"), script);
}

bool CGenerateDatabaseSchemaSQL::SaveTableSQLSectionToFile(const QStringList& statements, const QString& title,
                                                           udtScriptFileState& script)
{
    return SaveScriptSectionToFile(false, statements, title, script);
}

bool CGenerateDatabaseSchemaSQL::SaveTableSQLSectionHeader(udtScriptFileState& script, const QString& title,
                                                           const QString& firstStatement)
{
    return SaveScriptSectionHeader(QStringLiteral("SaveTableSQLSectionHeader"), script, title, firstStatement);
}

bool CGenerateDatabaseSchemaSQL::SavePermissionSQLSectionToFile(const QStringList& statements, const QString& title,
                                                                udtScriptFileState& script)
{
    return SaveScriptSectionToFile(true, statements, title, script);
}

bool CGenerateDatabaseSchemaSQL::SavePermissionSQLSectionHeader(udtScriptFileState& script, const QString& title,
                                                                const QString& firstStatement)
{
    return SaveScriptSectionHeader(QStringLiteral("SavePermissionSQLSectionHeader"), script, title, firstStatement);
}

// Resets the script state and settles the path of the first file. No text is written here: that
// happens when a continuation file starts or the script is finished. A new run over the same state
// therefore begins with numbering at 0 and no text left over.
bool CGenerateDatabaseSchemaSQL::OpenScriptFile(const QString& procedure, udtScriptFileState& script)
{
    try {
        script.strPendingText.clear();
        script.strFreshText.clear();
        script.strOpenPath.clear();
        script.lngContinuationCount = 0;
        // The list is dereferenced below and again in StartContinuationFile, which does not check
        // it, so a null pointer has to be stopped here.
        if (!script.strFileList)
            RaiseObjectNotSet();
        const QString fileName = script.strFirstFileName + QStringLiteral(".SQL");
        const QString path = m_strGenerateToFilePath + fileName;
        // Asked before strOpenPath is set, so a refused file leaves no path that a later write
        // could use.
        if (IsReadOnly(path, true, QStringLiteral("Generate SQL Canceled."), QStringLiteral("Generate SQL Error")))
            return false;
        // The path is the full one for writing, while the list gets the name relative to the
        // folder. The list is assigned here, not appended to, which drops the names of an earlier
        // run.
        script.strOpenPath = path;
        *script.strFileList = QStringLiteral(".\\") + fileName;
        return true;
    } catch (...) {
        ReportFailure(kClass + procedure);
        script.strOpenPath.clear();
        return false;
    }
}

// Appends one section to the pending text and moves to a continuation file when the next statement
// would pass the limit. The permissions flag chooses the header method and the name used in
// reports; the splitting is the same for both scripts.
bool CGenerateDatabaseSchemaSQL::SaveScriptSectionToFile(bool permissions, const QStringList& statements,
                                                         const QString& title, udtScriptFileState& script)
{
    const QString procedure = permissions ? QStringLiteral("SavePermissionSQLSectionToFile")
                                          : QStringLiteral("SaveTableSQLSectionToFile");
    try {
        // The list is 1-based, so count is also the number of statements. An empty section returns
        // here, before its banner is added, and leaves no trace in the script.
        const int32_t count = UBound(statements);
        if (count <= 0)
            return true;
        // The header comes first because it may itself start a continuation file; the loop then
        // goes on with whatever pending text it left. The first statement is passed for measuring
        // and is appended by the loop.
        const bool header = permissions ? SavePermissionSQLSectionHeader(script, title, statements.at(1))
                                        : SaveTableSQLSectionHeader(script, title, statements.at(1));
        if (!header)
            return false;
        const QString statusText = QStringLiteral("Saving ") + title;
        SetStatus(statusText + QStringLiteral(" 0%"));
        for (int32_t i = 1; i <= count; ++i) {
            // The separator is part of the measured text. It is 8 characters long, so if the limit
            // were 1000, 990 pending characters and a statement of 4 would give 990 + 12 = 1002,
            // and the statement would move to the next file.
            const QString statementText = statements.at(i) + kStatementSeparator;
            const bool fits = script.strPendingText.size() + statementText.size() <= ScriptFileSizeLimit;
            // A statement too long for any file goes whole into a fresh
            // continuation file, over the limit.
            const bool fresh = !script.strFreshText.isEmpty() && script.strPendingText == script.strFreshText;
            // The fresh test keeps an overlong statement from opening one file after another: once
            // the pending text is just the opening banners, the statement is appended whatever its
            // length. The statement after it finds text beyond the banners and starts a new file
            // as usual.
            if (!fits && !fresh) {
                // Between 0% and 100% progress is shown just at a change of file, not for each
                // statement.
                SetStatusWithPercentage(statusText, i, count);
                if (!StartContinuationFile(procedure, script))
                    return false;
                // StartContinuationFile leaves strPendingText empty and puts the banner in
                // strFreshText; without this copy the new file would lack its reference to the one
                // before.
                script.strPendingText = script.strFreshText;
            }
            script.strPendingText += statementText;
        }
        SetStatus(statusText + QStringLiteral(" 100%"));
        return true;
    } catch (...) {
        ReportFailure(kClass + procedure);
        return false;
    }
}

// Places the section banner in the current file or at the top of a new continuation file.
// firstStatement is measured but not appended; SaveScriptSectionToFile adds it afterwards.
bool CGenerateDatabaseSchemaSQL::SaveScriptSectionHeader(const QString& procedure, udtScriptFileState& script,
                                                         const QString& title, const QString& firstStatement)
{
    try {
        const QString banner = BuildSQLSectionHeader(title);
        const bool fresh = !script.strFreshText.isEmpty() && script.strPendingText == script.strFreshText;
        if (fresh) {
            // Nothing but the banner of a new continuation file: the section
            // starts here, whatever the length of its first statement.
            script.strPendingText += banner;
            script.strFreshText = script.strPendingText;
            return true;
        }
        if (script.strPendingText.size() + banner.size() + firstStatement.size() <= ScriptFileSizeLimit) {
            script.strPendingText += banner;
            return true;
        }
        if (!StartContinuationFile(procedure, script))
            return false;
        script.strPendingText = script.strFreshText + banner;
        // The section banner now belongs to the opening text. If strFreshText kept the shorter
        // form, an overlong first statement would no longer see a fresh file and would start
        // another, leaving this one with banners alone.
        script.strFreshText = script.strPendingText;
        return true;
    } catch (...) {
        ReportFailure(kClass + procedure);
        return false;
    }
}

// Writes the pending text to the current file, then prepares the next name, path and banner. The
// caller must copy strFreshText into strPendingText itself. It catches nothing, so an exception
// reaches the calling method, which reports it. The script must have been opened first, as
// strFileList is used unchecked.
bool CGenerateDatabaseSchemaSQL::StartContinuationFile(const QString& procedure, udtScriptFileState& script)
{
    // Counted up before the name and the banner are built, since both read it: the first
    // continuation of Shop.SQL gets 1 and is named Shop_1.SQL.
    ++script.lngContinuationCount;
    const QString openPath = script.strOpenPath;
    // Cleared before the write, so after a failed write, or a refused next file, the state holds
    // no path to write to.
    script.strOpenPath.clear();
    if (!openPath.isEmpty() && !WriteRunFile(procedure, openPath, script.strPendingText))
        return false;
    script.strPendingText.clear();
    const QString fileName =
        script.strFirstFileName + QLatin1Char('_') + QString::number(script.lngContinuationCount) + QStringLiteral(".SQL");
    const QString path = m_strGenerateToFilePath + fileName;
    // By now the previous file has been written; a refusal here ends the script with that part
    // left on disk.
    if (IsReadOnly(path, true, QStringLiteral("Generate SQL Canceled."), QStringLiteral("Generate SQL Error")))
        return false;
    script.strOpenPath = path;
    *script.strFileList += CRLF + QStringLiteral(".\\") + fileName;
    script.strFreshText = ContinuedFromBanner(script);
    return true;
}

// Names the file before the current one, so the counter must already stand at the new file. With
// the counter at 1, previous is 0 and the banner names Shop.SQL; with 2 it names Shop_1.SQL, as
// the first file has no number.
QString CGenerateDatabaseSchemaSQL::ContinuedFromBanner(const udtScriptFileState& script) const
{
    const int32_t previous = script.lngContinuationCount - 1;
    const QString previousName = previous <= 0
                                     ? script.strFirstFileName
                                     : script.strFirstFileName + QLatin1Char('_') + QString::number(previous);
    return BuildSQLSectionHeader(QStringLiteral("Continued from .\\") + previousName + QStringLiteral(".SQL"));
}

// Writes the last file, whose text no continuation has flushed. Without this call the end of the
// script, or all of a script that fits in one file, would stay in memory.
bool CGenerateDatabaseSchemaSQL::FinishScriptFile(const QString& procedure, udtScriptFileState& script)
{
    const QString openPath = script.strOpenPath;
    script.strOpenPath.clear();
    // No text or no path means there is nothing to write, which counts as success.
    if (script.strPendingText.isEmpty() || openPath.isEmpty())
        return true;
    return WriteRunFile(procedure, openPath, TrimBlanks(script.strPendingText));
}
