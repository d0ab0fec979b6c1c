// The load-database loaders, written beside the scripts of a file run: the
// batch file runs every script file of the run through osql, section by
// section, after asking for Windows authentication or a login; the shell
// script <name>.sh runs the same files in the same order through sqlcmd on
// a POSIX system. Neither holds a password: osql asks for it itself, the
// shell script asks at run time and hands it to sqlcmd in its environment.
//
// The batch file is UTF-8 and switches the console to that code page first
// (chcp 65001), so any file name reaches osql as it is on disk. Its server
// and database stand in quoted SET lines with % doubled and are only used
// in quotes, so they arrive as typed and never run a command; the comment
// lines hold values cleaned of the characters that could. osql reads each
// script file as it is written: Windows-1252, or UTF-16 after its
// byte-order mark (the one Unicode form osql reads).
//
// The shell script runs every file with quoted identifiers on (-I) and -b,
// tells sqlcmd the code page of each Windows-1252 file, and stops at the
// first file that fails, naming it, with sqlcmd's non-zero status; "Done."
// only follows a run of every file. The batch file runs on after a failure.

#include "CGenerateDatabaseSchemaSQL.h"

#include "CDatabaseSchema.h"
#include "IClock.h"
#include "IUserInterface.h"
#include "enuSchemaObjectType.h"
#include "modSQLUtilities.h"
#include "modScriptFiles.h"
#include "modWriteLogUtilities.h"

#include <QDir>
#include <QFileInfo>

using textconstants::CRLF;

namespace {

using generatesql::kClass;

// "REM", a blank and 72 hyphens: the rule line of every block.
const QString kRuleLine = QStringLiteral("REM ") + QString(72, QLatin1Char('-'));

// With no argument this gives an empty line. Lines end in CRLF, the ending a Windows command file
// uses.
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
    // The quotes on both sides keep the comparison complete when the variable expands to nothing.
    // IfLine("%USER%", "", " GOTO DONE") gives IF "%USER%"=="" GOTO DONE, which with no user name
    // reads ""=="" and jumps.
    return QStringLiteral("IF \"") + reference + QStringLiteral("\"==\"") + value + QStringLiteral("\"") + command;
}

} // namespace

// Gets leave to replace an existing file, builds the whole text in memory, tests for a read-only
// target and only then writes. The file lists of the run must be complete by this time, because
// the text is made from them.
bool CGenerateDatabaseSchemaSQL::GenerateLoadDatabaseBatchFile()
{
    try {
        const QString fileName = m_strGenerateToFileFilename + QStringLiteral(".bat");
        if (!CanISaveFile(m_strGenerateToFilePath, fileName, m_blnOverwriteApplyToAll, m_lngOverwriteResponse))
            return false;
        // Folder and name are joined without a separator, so the output folder has to end in one
        // already.
        const QString path = m_strGenerateToFilePath + fileName;
        const QString text = GetLoadDatabaseBatchFileString(path);
        if (IsReadOnly(path, true, QStringLiteral("Generate SQL Canceled"), QStringLiteral("Generate SQL Error")))
            return false;
        SetStatus(QStringLiteral("Saving Load Database Batch File"));
        // The built text ends in ENDLOCAL without a line end, and the CRLF added here closes it.
        // toUtf8 puts no byte-order mark in front; a mark would become part of the first command,
        // @chcp.
        return WriteLoaderFile(QStringLiteral("GenerateLoadDatabaseBatchFile"), path, (text + CRLF).toUtf8(), false);
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("GenerateLoadDatabaseBatchFile"));
        return false;
    }
}

// The order of the parts is the order in which the batch file runs them. Permissions follow every
// object section, since a GRANT needs its object to exist, and triggers follow tables and views,
// on which they are created. The labels that the login part jumps to, Execute and DONE, come from
// the database part and from the closing lines here.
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
        // Without a document the author stays empty and the header line is still written.
        const QString author = m_dbsSchema ? m_dbsSchema->udtDatabaseSchemaProperties().strAuthor : QString();
        // The console reads the rest of the file as UTF-8.
        text += Line(QStringLiteral("@chcp 65001 >NUL"));
        // Command echo is still on at this point, so these remarks each carry their own @ to stay
        // off the screen. The values are cleaned because a line break inside one would end the
        // remark and leave the rest as a command.
        text += Line(QStringLiteral("@REM -- Batch File:   ") + CleanBatchFileValue(batchFilePath));
        text += Line(QStringLiteral("@REM -- Generated:    ") + CleanBatchFileValue(FormatScriptDateTime(Clock().Now())));
        text += Line(QStringLiteral("@REM -- Author:       ") + CleanBatchFileValue(author));
        text += Line(QStringLiteral("@REM -- Application:  ") + CleanBatchFileValue(ScriptApplicationText()));
        text += Line();
        text += Line(QStringLiteral("@ECHO OFF"));
        // Keeps the variables set below (AUTHENTICATION, LOGIN, USER, SERVER, DATABASE) inside the
        // batch file, so the console it is started from does not inherit them. The ENDLOCAL at the
        // end of the file is its counterpart.
        text += Line(QStringLiteral("SETLOCAL"));
        text += Line(QStringLiteral("ECHO."));
        text += Line();
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("BuildBatchFileHeader"));
    }
    return text;
}

// Leaves the osql login arguments in LOGIN: /E for Windows authentication, or /U with the name
// typed. The file sections pass that variable on, so the name has to stay the same in both places.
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
        // Batch comparison with == respects case, hence one test for Y and one for y. Another
        // answer, "yes" included, matches neither and goes on to the user name question.
        text += TabLine(IfLine(QStringLiteral("%AUTHENTICATION%"), QStringLiteral("Y"), QStringLiteral(" SET LOGIN=/E")));
        text += TabLine(IfLine(QStringLiteral("%AUTHENTICATION%"), QStringLiteral("y"), QStringLiteral(" SET LOGIN=/E")));
        text += Line();
        text += TabLine(QStringLiteral("REM -- Move to execution point if we are using Windows Authentication"));
        // Skips the user name questions. The target label is written by
        // BuildBatchFileDatabaseScript, so the two names must be changed together.
        text += TabLine(IfLine(QStringLiteral("%LOGIN%"), QStringLiteral("/E"), QStringLiteral(" GOTO Execute")));
        text += Line();
        text += TabLine(QStringLiteral("REM -- Get username from the user"));
        text += TabLine(QStringLiteral("ECHO."));
        text += TabLine(QStringLiteral("SET /p USER=Please type your username:  "));
        text += TabLine(QStringLiteral("ECHO."));
        text += TabLine(QStringLiteral("REM -- Basic username validation"));
        // An IF without parentheses governs a single command, so the same test is repeated for the
        // blank line, the message and the jump. The jump has to be last, or the message would not
        // be shown.
        text += TabLine(IfLine(QStringLiteral("%USER%"), QString(), QStringLiteral(" ECHO.")));
        text += TabLine(IfLine(QStringLiteral("%USER%"), QString(), QStringLiteral(" ECHO Invalid Username")));
        text += TabLine(IfLine(QStringLiteral("%USER%"), QString(), QStringLiteral(" GOTO DONE")));
        text += Line();
        text += Line();
        // No password is asked or kept: osql asks for it without showing it.
        text += TabLine(QStringLiteral("REM -- Save login data to local variable"));
        text += TabLine(QStringLiteral("ECHO."));
        // /U without /P is what makes osql ask for the password. Every script file starts an osql
        // process of its own, with its own login.
        text += TabLine(QStringLiteral("SET LOGIN=/U %USER%"));
        text += Line();
        text += Line();
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("BuildBatchFileLoginOptions"));
    }
    return text;
}

// Both login paths arrive at the Execute label written here: Windows authentication by its GOTO,
// the user name path by falling through. SERVER and DATABASE must be set before the first file
// section, which reads them.
QString CGenerateDatabaseSchemaSQL::BuildBatchFileDatabaseScript()
{
    QString text;
    try {
        udtServerConnection target;
        if (m_dbsSchema)
            target = m_dbsSchema->udtDatabaseSchemaProperties().udtDatabase;
        const QString server = BatchFileSetValue(target.strServer);
        const QString database = BatchFileSetValue(target.strName);
        // The names put into the file have % doubled, so the untouched names are doubled too
        // before comparing. A database named A%B gives A%%B on both sides and logs nothing,
        // whereas a name containing a quote differs, because the quote was removed, and is logged.
        const auto doubled = [](QString value) { return value.replace(QLatin1Char('%'), QStringLiteral("%%")); };
        if (server != doubled(target.strServer) || database != doubled(target.strName))
            WriteLog(kClass + QStringLiteral("BuildBatchFileDatabaseScript().  Quotes and control characters, which "
                                             "a batch file cannot carry, were removed from the server or database "
                                             "name of the batch file."),
                     false);
        text += Line(QStringLiteral(":Execute"));
        text += Line(QStringLiteral("CLS"));
        text += Line();
        text += Line(QStringLiteral("REM -- SQL Server"));
        // The quotes enclose the whole assignment, not just the value. SET then leaves them out of
        // the variable, while a character such as & between them is taken as text.
        text += Line(QStringLiteral("SET \"SERVER=") + server + QLatin1Char('"'));
        text += Line();
        text += Line(QStringLiteral("REM -- SQL Server Database"));
        text += Line(QStringLiteral("SET \"DATABASE=") + database + QLatin1Char('"'));
        text += Line();
        text += Line(QStringLiteral("REM -- Display Login Data"));
        text += Line(QStringLiteral("ECHO."));
        // The whole IF and ELSE stand on one line, each command in parentheses; without them ECHO
        // would print the word ELSE as part of its text.
        text += Line(IfLine(QStringLiteral("%LOGIN%"), QStringLiteral("/E"),
                            QStringLiteral(" (ECHO Login:   %LOGIN%) ELSE (ECHO Login:   /U %USER%)")));
        // Batch variable names ignore case, so %Server% reads the SERVER set above. The quotes are
        // printed too, and keep an & in the name from starting another command.
        text += Line(QStringLiteral("ECHO Server:   \"%Server%\""));
        text += Line(QStringLiteral("ECHO Database: \"%Database%\""));
        text += Line(QStringLiteral("ECHO."));
        text += Line();
        text += Line();
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("BuildBatchFileDatabaseScript"));
    }
    return text;
}

// Turns one file list, its entries separated by CRLF, into a banner and one osql command for each
// entry. A list of two files gives one banner and two commands. An empty list gives no text at
// all, so a kind without files leaves no empty section in the batch file.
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
        // Entries are cleaned before the test, so one that holds nothing usable is passed over
        // along with a truly empty one, such as the piece split returns after a closing CRLF.
        // Otherwise osql would be started with an empty /i.
        const QString path = CleanBatchFileValue(entry);
        if (path.isEmpty())
            continue;
        text += Line();
        text += TabLine(QStringLiteral("ECHO ") + path);
        // %login% stands without quotes because it may hold two arguments, as in /U name; quoted,
        // osql would receive them as one. /n leaves the line numbers and prompts of the input out
        // of the output, and /i names the script file.
        text += TabLine(QStringLiteral("osql %login% /n /S \"%server%\" /d \"%Database%\" /i \"") + path + QStringLiteral("\""),
                        2);
        text += TabLine(QStringLiteral("ECHO."));
    }
    text += TabLine(QStringLiteral("ECHO."));
    text += Line();
    return text;
}

// Defines one parameterless section method. The method name is also turned into the text logged on
// failure, so the two cannot drift apart. Title and echo must be string literals, as
// QStringLiteral accepts nothing else, and a failure yields an empty section.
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

std::vector<std::pair<bool, QString>> CGenerateDatabaseSchemaSQL::ViewAndFunctionFileRuns()
{
    // Walks the creation order and gathers neighbouring files of one kind into a run. For function
    // F1, views V1 and V2, then function F2, the result is (false, F1), (true, V1 and V2 joined by
    // CRLF), (false, F2). Joining all files of a kind instead would lose the order whenever a view
    // reads a function that itself reads another view.
    std::vector<std::pair<bool, QString>> runs;
    // Nothing recorded (no file step ran): the two lists as they are.
    if (m_viewFunctionFileEntries.isEmpty()) {
        // Functions go ahead of views here as well, matching the preference passed to
        // ViewAndFunctionOrder below. Either list may be empty, which the section builders turn
        // into no text.
        runs.emplace_back(false, m_strFunctionFileList);
        runs.emplace_back(true, m_strViewFileList);
        return runs;
    }
    QString run;
    int32_t runKind = 0;
    // Closes the run collected so far. An empty run adds nothing, so the call made at the very
    // first file, before anything was collected, has no effect.
    const auto flush = [&] {
        if (!run.isEmpty())
            runs.emplace_back(runKind == enuSchemaObjectView, run);
        run.clear();
    };
    for (const udtViewFunctionStep& step : ViewAndFunctionOrder(false)) {
        // An object without a recorded file is skipped before its kind is looked at, so it does
        // not split a run: view, function without a file, view stays one run of two views.
        const auto found = m_viewFunctionFileEntries.constFind(qMakePair(step.enuObjectType, step.lngObjectID));
        if (found == m_viewFunctionFileEntries.constEnd())
            continue;
        // The flush must come before runKind changes, because it labels the finished run with the
        // old kind.
        if (step.enuObjectType != runKind)
            flush();
        runKind = step.enuObjectType;
        // CRLF is the separator on which both section builders split a list again.
        if (!run.isEmpty())
            run += CRLF;
        run += *found;
    }
    // The last run has no change of kind after it to close it.
    flush();
    return runs;
}

// Writes one section for each run, so the View or Function banner can appear more than once when
// the dependencies make the kinds alternate.
QString CGenerateDatabaseSchemaSQL::BuildBatchFileViewAndFunctionScripts()
{
    try {
        QString text;
        for (const auto& [view, run] : ViewAndFunctionFileRuns())
            text += view ? BuildBatchFileSection(run, QStringLiteral("REM -- View Scripts"),
                                                 QStringLiteral("ECHO Executing View scripts"))
                         : BuildBatchFileSection(run, QStringLiteral("REM -- Function Scripts"),
                                                 QStringLiteral("ECHO Executing Function scripts"));
        return text;
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("BuildBatchFileViewAndFunctionScripts"));
        return QString();
    }
}

// ---- The shell script ----

namespace {

// "#", a blank and 72 hyphens: the rule line of every block.
const QString kShellRuleLine = QStringLiteral("# ") + QString(72, QLatin1Char('-'));

// Ends lines in LF alone. With CRLF a POSIX shell would take the carriage return as part of the
// last word, and the interpreter named in the first line would not be found.
QString ShellLine(const QString& text = QString())
{
    return text + QLatin1Char('\n');
}

// A file list entry (".\Views\V.SQL") as the shell names the file.
QString ShellPath(const QString& entry)
{
    // For example ".\Views\V.SQL" becomes "./Views/V.SQL".
    QString path = entry;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

// The files of the run written in UTF-16 (absolute, cleaned paths), and the
// folder their list entries start from.
struct ShellFileForms {
    // Both members are references, so an object of this type must not outlive the folder string
    // and the set it was built from.
    const QString& folder;
    const QSet<QString>& unicodeFiles;
    bool IsUnicode(const QString& entry) const
    {
        // The set holds absolute, cleaned paths, so the entry is brought into the same form before
        // the lookup. With folder "/out/" the entry ".\Views\V.SQL" becomes "/out/./Views/V.SQL"
        // and, cleaned, "/out/Views/V.SQL". Without this step a UTF-16 file would not be found and
        // would be given the Windows-1252 option.
        return unicodeFiles.contains(QDir::cleanPath(QFileInfo(folder + ShellPath(entry)).absoluteFilePath()));
    }
};

// The shell counterpart of BuildBatchFileSection: it splits the same lists in the same way, which
// keeps the two loaders in step. A change in how entries are separated has to be made in both.
QString ShellSection(const QString& fileList, const QString& title, const QString& echo, const ShellFileForms& forms)
{
    if (fileList.isEmpty())
        return QString();
    QString text;
    text += ShellLine(kShellRuleLine) + ShellLine(QStringLiteral("# -- ") + title) + ShellLine(kShellRuleLine) + ShellLine();
    text += ShellLine(QStringLiteral("echo ") + ShellQuoted(echo));
    text += ShellLine(QStringLiteral("echo ") + QString(72, QLatin1Char('-')));
    for (const QString& entry : fileList.split(CRLF)) {
        if (RemoveControlCharacters(entry).isEmpty())
            continue;
        // Quoted once and used three times below: in the printed name, as the -i argument and as
        // the argument of stop.
        const QString path = ShellQuoted(ShellPath(entry));
        // -I: quoted identifiers on; -b: a failed batch ends sqlcmd with a
        // non-zero status. A Windows-1252 file is read in its code page; a
        // UTF-16 file by its byte-order mark, which sqlcmd recognises itself.
        const QString codePage = forms.IsUnicode(entry) ? QString() : QStringLiteral(" -f i:1252");
        text += ShellLine();
        // printf with a %s format prints the name as it is; echo in some shells interprets
        // backslashes in its text.
        text += ShellLine(QStringLiteral("printf '%s\\n' ") + path);
        // "$@" expands to the login arguments stored by the script's set command, each kept as one
        // word, so a user name with a blank remains one argument. stop has to follow || directly,
        // because the first thing it reads is the exit status of this sqlcmd. The i: prefix
        // applies the code page to input files and leaves the output alone.
        text += ShellLine(QStringLiteral("\tsqlcmd \"$@\" -I -b") + codePage
                          + QStringLiteral(" -S \"$SERVER\" -d \"$DATABASE\" -i ") + path + QStringLiteral(" || stop ")
                          + path);
        text += ShellLine(QStringLiteral("echo"));
    }
    text += ShellLine(QStringLiteral("echo"));
    text += ShellLine();
    return text;
}

} // namespace

// Follows the steps of GenerateLoadDatabaseBatchFile, with two differences: every line already has
// its end, so nothing is added to the text, and the last argument asks for the run bit so that the
// script can be started directly.
bool CGenerateDatabaseSchemaSQL::GenerateLoadDatabaseShellScript()
{
    try {
        const QString fileName = m_strGenerateToFileFilename + QStringLiteral(".sh");
        if (!CanISaveFile(m_strGenerateToFilePath, fileName, m_blnOverwriteApplyToAll, m_lngOverwriteResponse))
            return false;
        const QString path = m_strGenerateToFilePath + fileName;
        const QString text = GetLoadDatabaseShellScriptString(path);
        if (IsReadOnly(path, true, QStringLiteral("Generate SQL Canceled"), QStringLiteral("Generate SQL Error")))
            return false;
        SetStatus(QStringLiteral("Saving Load Database Shell Script"));
        return WriteLoaderFile(QStringLiteral("GenerateLoadDatabaseShellScript"), path, text.toUtf8(), true);
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("GenerateLoadDatabaseShellScript"));
        return false;
    }
}

// Writes the script top down in the order the shell needs: the stop function before the first
// section that calls it, then the login, which fills the positional parameters, then the SERVER
// and DATABASE variables, and after those the file sections.
QString CGenerateDatabaseSchemaSQL::GetLoadDatabaseShellScriptString(const QString& scriptPath)
{
    QString text;
    try {
        SetStatus(QStringLiteral("Building Load Database Shell Script"));
        const QString author = m_dbsSchema ? m_dbsSchema->udtDatabaseSchemaProperties().strAuthor : QString();
        udtServerConnection target;
        if (m_dbsSchema)
            target = m_dbsSchema->udtDatabaseSchemaProperties().udtDatabase;
        // Has to be the very first bytes of the file, or the system does not recognise the
        // interpreter line.
        text += ShellLine(QStringLiteral("#!/bin/sh"));
        // Control characters are taken out because a line break in the path or author would end
        // the comment and turn the rest into a shell command.
        text += ShellLine(QStringLiteral("# -- Shell Script:   ") + RemoveControlCharacters(scriptPath));
        text += ShellLine(QStringLiteral("# -- Generated:      ") + FormatScriptDateTime(Clock().Now()));
        text += ShellLine(QStringLiteral("# -- Author:         ") + RemoveControlCharacters(author));
        text += ShellLine(QStringLiteral("# -- Application:    ") + RemoveControlCharacters(ScriptApplicationText()));
        text += ShellLine(QStringLiteral("#"));
        text += ShellLine(QStringLiteral("# Runs the scripts beside it with sqlcmd, in the order of the batch file."));
        text += ShellLine(QStringLiteral("# No password is kept here: it is asked for when the script runs."));
        text += ShellLine();
        // The list entries are relative to the output folder, so the script first moves to its own
        // folder and can be started from anywhere. If that fails it ends before asking for
        // anything.
        text += ShellLine(QStringLiteral("cd \"$(dirname \"$0\")\" || exit 1"));
        // Tested before the login questions, so that a missing sqlcmd is reported at once and not
        // as a failure of the first script file.
        text += ShellLine(QStringLiteral("if ! command -v sqlcmd >/dev/null 2>&1; then"));
        text += ShellLine(QStringLiteral("\techo 'sqlcmd was not found: install the SQL Server command-line tools and put "
                                         "sqlcmd on the PATH.' >&2"));
        text += ShellLine(QStringLiteral("\texit 1"));
        text += ShellLine(QStringLiteral("fi"));
        text += ShellLine();
        text += ShellLine(QStringLiteral("# Ends the run at the first file that fails, naming it, with sqlcmd's status."));
        text += ShellLine(QStringLiteral("stop() {"));
        // Must be the first command of the function: any other command would replace $? with its
        // own status.
        text += ShellLine(QStringLiteral("\tstatus=$?"));
        // Ensures a non-zero exit even when the saved status is 0. A status of 3 passes the test
        // and stays 3; a status of 0 fails it and becomes 1.
        text += ShellLine(QStringLiteral("\t[ \"$status\" -ne 0 ] || status=1"));
        text += ShellLine(QStringLiteral("\techo"));
        text += ShellLine(QStringLiteral("\tprintf 'Failed: %s (sqlcmd exit status %s). The files after it were not run.\\n' "
                                         "\"$1\" \"$status\" >&2"));
        text += ShellLine(QStringLiteral("\texit \"$status\""));
        text += ShellLine(QStringLiteral("}"));
        text += ShellLine();
        text += ShellLine(kShellRuleLine) + ShellLine(QStringLiteral("# -- Login Options")) + ShellLine(kShellRuleLine);
        text += ShellLine();
        // printf without a line end leaves the cursor behind the question, as SET /p does in the
        // batch file.
        text += ShellLine(QStringLiteral("printf '%s' 'Would you like to use Windows Authentication (Y/N)?'"));
        text += ShellLine(QStringLiteral("read -r AUTHENTICATION"));
        text += ShellLine(QStringLiteral("if [ \"$AUTHENTICATION\" = Y ] || [ \"$AUTHENTICATION\" = y ]; then"));
        // Replaces the positional parameters with the login argument. The sqlcmd commands pick it
        // up through "$@", so nothing further down may call set -- or shift. Arguments given to
        // the script itself are discarded here and in the other branch.
        text += ShellLine(QStringLiteral("\tset -- -E"));
        text += ShellLine(QStringLiteral("else"));
        text += ShellLine(QStringLiteral("\techo"));
        text += ShellLine(QStringLiteral("\tprintf '%s' 'Please type your username:  '"));
        text += ShellLine(QStringLiteral("\tread -r SQLUSER"));
        text += ShellLine(QStringLiteral("\techo"));
        // An empty name ends the script with status 1 before a password is asked for or a file is
        // run.
        text += ShellLine(QStringLiteral("\tif [ -z \"$SQLUSER\" ]; then"));
        text += ShellLine(QStringLiteral("\t\techo"));
        text += ShellLine(QStringLiteral("\t\techo 'Invalid Username'"));
        text += ShellLine(QStringLiteral("\t\texit 1"));
        text += ShellLine(QStringLiteral("\tfi"));
        text += ShellLine(QStringLiteral("\t# The password goes to sqlcmd in its environment, never on a command line."));
        text += ShellLine(QStringLiteral("\tprintf '%s' 'Please type your password:  '"));
        // Set before echo is switched off: an interrupt during the password question would
        // otherwise leave the user's terminal without echo after the script has gone.
        text += ShellLine(QStringLiteral("\ttrap 'stty echo 2>/dev/null; exit 1' INT TERM"));
        // stty fails when the input is not a terminal. Its message is discarded and the script
        // goes on, so the password can also be piped in.
        text += ShellLine(QStringLiteral("\tstty -echo 2>/dev/null"));
        // An empty IFS keeps blanks at the start and end of the password, and -r keeps its
        // backslashes; a plain read would alter both.
        text += ShellLine(QStringLiteral("\tIFS= read -r SQLCMDPASSWORD"));
        text += ShellLine(QStringLiteral("\tstty echo 2>/dev/null"));
        // Gives interrupts their default effect again for the rest of the run, now that the
        // terminal echoes.
        text += ShellLine(QStringLiteral("\ttrap - INT TERM"));
        text += ShellLine(QStringLiteral("\techo"));
        // sqlcmd is a child process and sees the variable only once it is exported. It reads the
        // password from this name, so the name cannot be changed freely.
        text += ShellLine(QStringLiteral("\texport SQLCMDPASSWORD"));
        text += ShellLine(QStringLiteral("\tset -- -U \"$SQLUSER\""));
        text += ShellLine(QStringLiteral("fi"));
        text += ShellLine();
        text += ShellLine(QStringLiteral("# -- SQL Server"));
        text += ShellLine(QStringLiteral("SERVER=") + ShellQuoted(target.strServer));
        text += ShellLine();
        text += ShellLine(QStringLiteral("# -- SQL Server Database"));
        text += ShellLine(QStringLiteral("DATABASE=") + ShellQuoted(target.strName));
        text += ShellLine();
        text += ShellLine(QStringLiteral("# -- Display Login Data"));
        text += ShellLine(QStringLiteral("echo"));
        // The first positional parameter tells which login branch ran: -E after Windows
        // authentication, -U otherwise. SQLUSER is therefore printed only when it was asked for.
        text += ShellLine(QStringLiteral("if [ \"$1\" = -E ]; then echo 'Login:    -E'; else printf 'Login:    -U %s\\n' "
                                         "\"$SQLUSER\"; fi"));
        text += ShellLine(QStringLiteral("printf 'Server:   %s\\n' \"$SERVER\""));
        text += ShellLine(QStringLiteral("printf 'Database: %s\\n' \"$DATABASE\""));
        text += ShellLine(QStringLiteral("echo"));
        text += ShellLine();
        // Refers to members of this object, which stay in place while the sections are built.
        const ShellFileForms forms{m_strGenerateToFilePath, m_unicodeFilePaths};
        text += ShellSection(m_strBeforeScriptFileList, QStringLiteral("Before Scripts"),
                             QStringLiteral("Executing Before Scripts"), forms);
        text += ShellSection(m_strTableFileList, QStringLiteral("Table Scripts"), QStringLiteral("Executing Table scripts"),
                             forms);
        text += ShellSection(m_strStoredProcedureFileList, QStringLiteral("Stored Procedure Scripts"),
                             QStringLiteral("Executing Stored Procedure scripts"), forms);
        // Takes the same runs as the batch file, so views and functions that depend on each other
        // are created in the same order by both loaders.
        for (const auto& [view, run] : ViewAndFunctionFileRuns())
            text += view ? ShellSection(run, QStringLiteral("View Scripts"), QStringLiteral("Executing View scripts"),
                                        forms)
                         : ShellSection(run, QStringLiteral("Function Scripts"),
                                        QStringLiteral("Executing Function scripts"), forms);
        text += ShellSection(m_strTriggerFileList, QStringLiteral("Trigger Scripts"),
                             QStringLiteral("Executing Trigger scripts"), forms);
        text += ShellSection(m_strPermissionFileList, QStringLiteral("Permission Scripts"),
                             QStringLiteral("Executing Permission scripts"), forms);
        text += ShellSection(m_strAfterScriptFileList, QStringLiteral("After Scripts"),
                             QStringLiteral("Executing After Scripts"), forms);
        // Reached only when every file ran: the first failure stopped the run.
        text += ShellLine(QStringLiteral("echo 'Done.'"));
        text += ShellLine(QStringLiteral("echo"));
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("GetLoadDatabaseShellScriptString"));
    }
    return text;
}
