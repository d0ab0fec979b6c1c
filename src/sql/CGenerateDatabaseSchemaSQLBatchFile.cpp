// The load-database batch file: written beside the scripts of a file run,
// it asks for Windows authentication or a login and runs every script file
// of the run through osql, section by section. It never asks for or holds a
// password: osql, started without one, asks for it itself. Every value
// written into it is cleaned of the characters that could run a command.

#include "CGenerateDatabaseSchemaSQL.h"

#include "CDatabaseSchema.h"
#include "IClock.h"
#include "IUserInterface.h"
#include "enuSchemaObjectType.h"
#include "modSQLUtilities.h"
#include "modScriptFiles.h"
#include "modWriteLogUtilities.h"

using textconstants::CRLF;

namespace {

using generatesql::kClass;

// "REM", a blank and 72 hyphens: the rule line of every block.
const QString kRuleLine = QStringLiteral("REM ") + QString(72, QLatin1Char('-'));

QString Line(const QString& text = QString())
{
    return text + CRLF;
}

QString TabLine(const QString& text, int tabs = 1)
{
    return QString(tabs, QLatin1Char('\t')) + text + CRLF;
}

// IF "reference"=="value" command; the command begins with a blank.
QString IfLine(const QString& reference, const QString& value, const QString& command)
{
    return QStringLiteral("IF \"") + reference + QStringLiteral("\"==\"") + value + QStringLiteral("\"") + command;
}

} // namespace

bool CGenerateDatabaseSchemaSQL::GenerateLoadDatabaseBatchFile()
{
    try {
        const QString fileName = m_strGenerateToFileFilename + QStringLiteral(".bat");
        if (!CanISaveFile(m_strGenerateToFilePath, fileName, m_blnOverwriteApplyToAll, m_lngOverwriteResponse))
            return false;
        const QString path = m_strGenerateToFilePath + fileName;
        const QString text = GetLoadDatabaseBatchFileString(path);
        if (IsReadOnly(path, true, QStringLiteral("Generate SQL Canceled"), QStringLiteral("Generate SQL Error")))
            return false;
        SetStatus(QStringLiteral("Saving Load Database Batch File"));
        return WriteRunFile(QStringLiteral("GenerateLoadDatabaseBatchFile"), path, text);
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("GenerateLoadDatabaseBatchFile"));
        return false;
    }
}

QString CGenerateDatabaseSchemaSQL::GetLoadDatabaseBatchFileString(const QString& batchFilePath)
{
    QString text;
    try {
        SetStatus(QStringLiteral("Building Load Database Batch File"));
        text += BuildBatchFileHeader(batchFilePath);
        text += BuildBatchFileLoginOptions();
        text += BuildBatchFileDatabaseScript();
        text += BuildBatchFileBeforeScript();
        text += BuildBatchFileTableScripts();
        text += BuildBatchFileStoredProcedureScripts();
        text += BuildBatchFileViewAndFunctionScripts();
        text += BuildBatchFileTriggerScripts();
        text += BuildBatchFilePermissionScripts();
        text += BuildBatchFileAfterScript();
        // The last line's end is the one the file write adds.
        text += Line(QStringLiteral(":DONE")) + Line(QStringLiteral("ECHO Done.")) + Line(QStringLiteral("ECHO."))
                + Line(QStringLiteral("PAUSE")) + Line() + QStringLiteral("ENDLOCAL");
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("GetLoadDatabaseBatchFileString"));
    }
    return text;
}

QString CGenerateDatabaseSchemaSQL::BuildBatchFileHeader(const QString& batchFilePath)
{
    QString text;
    try {
        const QString author = m_dbsSchema ? m_dbsSchema->udtDatabaseSchemaProperties().strAuthor : QString();
        text += Line(QStringLiteral("@REM -- Batch File:   ") + CleanBatchFileValue(batchFilePath));
        text += Line(QStringLiteral("@REM -- Generated:    ") + CleanBatchFileValue(FormatScriptDateTime(Clock().Now())));
        text += Line(QStringLiteral("@REM -- Author:       ") + CleanBatchFileValue(author));
        text += Line(QStringLiteral("@REM -- Application:  ") + CleanBatchFileValue(ScriptApplicationText()));
        text += Line();
        text += Line(QStringLiteral("@ECHO OFF"));
        text += Line(QStringLiteral("SETLOCAL"));
        text += Line(QStringLiteral("ECHO."));
        text += Line();
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("BuildBatchFileHeader"));
    }
    return text;
}

QString CGenerateDatabaseSchemaSQL::BuildBatchFileLoginOptions()
{
    QString text;
    try {
        text += Line(kRuleLine);
        text += Line(QStringLiteral("REM -- Login Options"));
        text += Line(kRuleLine);
        text += Line();
        text += TabLine(QStringLiteral("REM -- Ask user if they would like to use Windows Authentication"));
        text += TabLine(QStringLiteral("SET /p AUTHENTICATION=Would you like to use Windows Authentication (Y/N)?"));
        text += TabLine(IfLine(QStringLiteral("%AUTHENTICATION%"), QStringLiteral("Y"), QStringLiteral(" SET LOGIN=/E")));
        text += TabLine(IfLine(QStringLiteral("%AUTHENTICATION%"), QStringLiteral("y"), QStringLiteral(" SET LOGIN=/E")));
        text += Line();
        text += TabLine(QStringLiteral("REM -- Move to execution point if we are using Windows Authentication"));
        text += TabLine(IfLine(QStringLiteral("%LOGIN%"), QStringLiteral("/E"), QStringLiteral(" GOTO Execute")));
        text += Line();
        text += TabLine(QStringLiteral("REM -- Get username from the user"));
        text += TabLine(QStringLiteral("ECHO."));
        text += TabLine(QStringLiteral("SET /p USER=Please type your username:  "));
        text += TabLine(QStringLiteral("ECHO."));
        text += TabLine(QStringLiteral("REM -- Basic username validation"));
        text += TabLine(IfLine(QStringLiteral("%USER%"), QString(), QStringLiteral(" ECHO.")));
        text += TabLine(IfLine(QStringLiteral("%USER%"), QString(), QStringLiteral(" ECHO Invalid Username")));
        text += TabLine(IfLine(QStringLiteral("%USER%"), QString(), QStringLiteral(" GOTO DONE")));
        text += Line();
        text += Line();
        // No password is asked or kept: osql asks for it without showing it.
        text += TabLine(QStringLiteral("REM -- Save login data to local variable"));
        text += TabLine(QStringLiteral("ECHO."));
        text += TabLine(QStringLiteral("SET LOGIN=/U %USER%"));
        text += Line();
        text += Line();
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("BuildBatchFileLoginOptions"));
    }
    return text;
}

QString CGenerateDatabaseSchemaSQL::BuildBatchFileDatabaseScript()
{
    QString text;
    try {
        udtServerConnection target;
        if (m_dbsSchema)
            target = m_dbsSchema->udtDatabaseSchemaProperties().udtDatabase;
        const QString server = CleanBatchFileValue(target.strServer);
        const QString database = CleanBatchFileValue(target.strName);
        if (server != target.strServer || database != target.strName)
            WriteLog(kClass + QStringLiteral("BuildBatchFileDatabaseScript().  Characters that could run commands "
                                             "were removed from the server or database name of the batch file."),
                     false);
        text += Line(QStringLiteral(":Execute"));
        text += Line(QStringLiteral("CLS"));
        text += Line();
        text += Line(QStringLiteral("REM -- SQL Server"));
        text += Line(QStringLiteral("SET SERVER=") + server);
        text += Line();
        text += Line(QStringLiteral("REM -- SQL Server Database"));
        text += Line(QStringLiteral("SET DATABASE=") + database);
        text += Line();
        text += Line(QStringLiteral("REM -- Display Login Data"));
        text += Line(QStringLiteral("ECHO."));
        text += Line(IfLine(QStringLiteral("%LOGIN%"), QStringLiteral("/E"),
                            QStringLiteral(" (ECHO Login:   %LOGIN%) ELSE (ECHO Login:   /U %USER%)")));
        text += Line(QStringLiteral("ECHO Server:   %Server%"));
        text += Line(QStringLiteral("ECHO Database: %Database%"));
        text += Line(QStringLiteral("ECHO."));
        text += Line();
        text += Line();
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("BuildBatchFileDatabaseScript"));
    }
    return text;
}

QString CGenerateDatabaseSchemaSQL::BuildBatchFileSection(const QString& fileList, const QString& title,
                                                          const QString& echoLine)
{
    if (fileList.isEmpty())
        return QString();
    QString text;
    text += Line(kRuleLine);
    text += Line(title);
    text += Line(kRuleLine);
    text += Line();
    text += TabLine(echoLine);
    text += TabLine(QStringLiteral("ECHO ") + QString(72, QLatin1Char('-')));
    const QStringList paths = fileList.split(CRLF);
    for (const QString& entry : paths) {
        const QString path = CleanBatchFileValue(entry);
        if (path.isEmpty())
            continue;
        text += Line();
        text += TabLine(QStringLiteral("ECHO ") + path);
        text += TabLine(QStringLiteral("osql %login% /n /S %server% /d \"%Database%\" /i \"") + path + QStringLiteral("\""),
                        2);
        text += TabLine(QStringLiteral("ECHO."));
    }
    text += TabLine(QStringLiteral("ECHO."));
    text += Line();
    return text;
}

#define BATCH_FILE_SECTION(procedure, list, title, echo)                                                              \
    QString CGenerateDatabaseSchemaSQL::procedure()                                                                   \
    {                                                                                                                 \
        try {                                                                                                         \
            return BuildBatchFileSection(list, QStringLiteral(title), QStringLiteral(echo));                         \
        } catch (...) {                                                                                               \
            ReportFailure(kClass + QStringLiteral(#procedure));                                                      \
            return QString();                                                                                         \
        }                                                                                                             \
    }

BATCH_FILE_SECTION(BuildBatchFileBeforeScript, m_strBeforeScriptFileList, "REM -- Before Scripts",
                   "ECHO Executing Before Scripts")
BATCH_FILE_SECTION(BuildBatchFileTableScripts, m_strTableFileList, "REM -- Table Scripts",
                   "ECHO Executing Table scripts")
BATCH_FILE_SECTION(BuildBatchFileStoredProcedureScripts, m_strStoredProcedureFileList,
                   "REM -- Stored Procedure Scripts", "ECHO Executing Stored Procedure scripts")
BATCH_FILE_SECTION(BuildBatchFileFunctionScripts, m_strFunctionFileList, "REM -- Function Scripts",
                   "ECHO Executing Function scripts")
BATCH_FILE_SECTION(BuildBatchFileViewScripts, m_strViewFileList, "REM -- View Scripts", "ECHO Executing View scripts")
BATCH_FILE_SECTION(BuildBatchFileTriggerScripts, m_strTriggerFileList, "REM -- Trigger Scripts",
                   "ECHO Executing Trigger scripts")
BATCH_FILE_SECTION(BuildBatchFilePermissionScripts, m_strPermissionFileList, "REM -- Permission Scripts",
                   "ECHO Executing Permission scripts")
BATCH_FILE_SECTION(BuildBatchFileAfterScript, m_strAfterScriptFileList, "REM -- After Scripts",
                   "ECHO Executing After Scripts")

#undef BATCH_FILE_SECTION

QString CGenerateDatabaseSchemaSQL::BuildBatchFileViewAndFunctionScripts()
{
    try {
        // Nothing recorded (no file step ran): the two lists as they are.
        if (m_viewFunctionFileEntries.isEmpty())
            return BuildBatchFileFunctionScripts() + BuildBatchFileViewScripts();
        QString text;
        QString run;
        int32_t runKind = 0;
        const auto flush = [&] {
            if (run.isEmpty())
                return;
            text += runKind == enuSchemaObjectView
                        ? BuildBatchFileSection(run, QStringLiteral("REM -- View Scripts"),
                                                QStringLiteral("ECHO Executing View scripts"))
                        : BuildBatchFileSection(run, QStringLiteral("REM -- Function Scripts"),
                                                QStringLiteral("ECHO Executing Function scripts"));
            run.clear();
        };
        for (const udtViewFunctionStep& step : ViewAndFunctionOrder(false)) {
            const auto found = m_viewFunctionFileEntries.constFind(qMakePair(step.enuObjectType, step.lngObjectID));
            if (found == m_viewFunctionFileEntries.constEnd())
                continue;
            if (step.enuObjectType != runKind)
                flush();
            runKind = step.enuObjectType;
            if (!run.isEmpty())
                run += CRLF;
            run += *found;
        }
        flush();
        return text;
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("BuildBatchFileViewAndFunctionScripts"));
        return QString();
    }
}
