// The script folder output: the driver, the file steps in their order with
// their progress values, the files of the before and after script pages and
// of every chosen view, stored procedure, function and trigger, and the
// writing of one file.

#include "CGenerateDatabaseSchemaSQL.h"

#include "CDatabaseSchema.h"
#include "CFunction.h"
#include "CStoredProcedure.h"
#include "CTrigger.h"
#include "CView.h"
#include "IUserInterface.h"
#include "enuSchemaObjectType.h"
#include "modSQLUtilities.h"
#include "modScriptFiles.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QFile>
#include <QHash>

using textconstants::CRLF;

namespace {

using generatesql::kClass;

// Error 75 (Path/File access error): a file was refused or not written.
constexpr int32_t kPathFileAccessError = 75;
// Error 76 (Path not found): a folder of the output could not be made.
constexpr int32_t kPathNotFoundError = 76;

// One kind of object that gets a file of its own.
struct CodeObjectFileKind {
    // Joined to kClass in failure reports, so the routine shared by the four kinds still reports
    // under the name of the step that was run.
    const char* procedure;
    // Holds no separator; GenerateCodeObjectSQLToFile adds the slash. It has to name the same
    // folder as listPrefix, or the listed entries point to a place where no file was written.
    const char* folder;         // the sub-folder on disk
    const char* listPrefix;     // the entry's prefix in the file list, as the batch file runs it
    const char* statusText;     // "Saving Views"
    // Singular, because it heads a file holding one object; it also names the kind in the message
    // about two objects sharing a file name.
    const char* bannerTitle;
};

// The row number is the kind passed to GenerateCodeObjectSQLToFile: 0 views, 1 stored procedures,
// 2 functions, 3 triggers. That routine picks its ID array, its file list and its schema lookup by
// the same number, so moving a row here alone would put objects of one kind under another kind's
// folder and banner.
const CodeObjectFileKind kCodeObjectFileKinds[] = {
    {"GenerateViewSQLToFile", "Views", ".\\Views\\", "Saving Views", "View"},
    {"GenerateStoredProcedureSQLToFile", "Stored_Procedures", ".\\Stored_Procedures\\", "Saving Stored Procedures",
     "Stored Procedure"},
    {"GenerateFunctionSQLToFile", "Functions", ".\\Functions\\", "Saving Functions", "Function"},
    {"GenerateTriggerSQLToFile", "Triggers", ".\\Triggers\\", "Saving Triggers", "Trigger"},
};

// The line break goes in front of every entry but the first, so the list never ends in an empty
// line: two entries give "a", CRLF, "b".
void AppendFileListEntry(QString& list, const QString& entry)
{
    if (!list.isEmpty())
        list += CRLF;
    list += entry;
}

} // namespace

// Runs the folder check, the file steps and the loader files in that order, each only when the one
// before succeeded. Returns true when the user kept some existing files, since declining an
// overwrite is a choice and not a failure; in that case the loader files are left out. Errors
// thrown on the way are reported here and come back as false.
bool CGenerateDatabaseSchemaSQL::GenerateSQLToFile()
{
    bool result = false;
    // This flag and pointerSet record what has been started, so that the handler and the tail undo
    // only that. If SetStatus throws, for example, neither caching nor the pointer is touched.
    bool caching = false;
    int32_t previousPointer = vbDefault;
    bool pointerSet = false;
    try {
        SetStatus(QStringLiteral("Generate SQL to File"), true, 0);
        StartErrorCaching();
        caching = true;
        previousPointer = SetScreenMousePointer(vbHourglass);
        pointerSet = true;
        if (PrepareOutputFolder() && GenerateSchemaObjectSQLToFile()) {
            // A file the user declined is missing from the file lists, so a batch file built from
            // them would not run the whole schema.
            if (m_blnFileNotOverwritten) {
                MsgBox(QStringLiteral("You did not overwrite one or more files.") + CRLF
                           + QStringLiteral("The installation batch file will not be created."),
                       vbInformation, QStringLiteral("Batch File Creation Canceled"));
                result = true;
            } else {
                result = GenerateLoadDatabaseBatchFile() && GenerateLoadDatabaseShellScript();
            }
        }
        SetProgress(100, true);
        if (result) {
            SetStatus(QStringLiteral("Generate SQL Completed"));
            MsgBox(QStringLiteral("Generate to file successful."), vbInformation, QStringLiteral("Generate to File"));
        } else {
            SetStatus(QStringLiteral("Generate SQL Failed"));
            MsgBox(QStringLiteral("Generate to file failed.") + CRLF
                       + QStringLiteral("Some or all files were not generated."),
                   vbCritical, QStringLiteral("Generate to File"));
        }
        // Cleared before the call, so that an exception out of StopErrorCaching does not make the
        // handler call it a second time.
        caching = false;
        StopErrorCaching(true, QStringLiteral("Generate SQL to File"));
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("GenerateSQLToFile"));
        // The gathered messages, this one included, are dropped.
        if (caching)
            StopErrorCaching(false);
    }
    // Reached after success and after a caught error alike. It puts back the pointer found at the
    // start, which need not be the default one.
    if (pointerSet)
        SetScreenMousePointer(previousPointer);
    return result;
}

// Must succeed before any file step, since those write below m_strGenerateToFilePath. A failure to
// make the upper levels is reported here as error 76, with the text that CreateFoldersAbove filled
// in.
bool CGenerateDatabaseSchemaSQL::PrepareOutputFolder()
{
    // The folder is remembered from run to run: when a level above it has
    // gone, those levels are made first; PreparePath then makes the folder.
    QString failureText;
    if (!CreateFoldersAbove(m_strGenerateToFilePath, failureText)) {
        ReportExpectedFailure(kClass + QStringLiteral("PrepareOutputFolder"), kPathNotFoundError, failureText);
        return false;
    }
    return PreparePath(m_strGenerateToFilePath);
}

// Runs the steps in a fixed order and stops at the first that returns false. Files written by
// earlier steps stay on disk, as nothing here removes them.
bool CGenerateDatabaseSchemaSQL::GenerateSchemaObjectSQLToFile()
{
    try {
        SetProgress(0);
        // When before scripts are not chosen, the left side is already true and the save is not
        // called. The result is kept in a variable so that progress moves to 12 before a failure
        // is acted on.
        const bool before = !m_blnIncludeBeforeScripts || SaveBeforeScriptSQLToFile();
        SetProgress(12);
        if (!before)
            return false;
        // Each number is the progress shown once its step has finished, not when it starts: 24
        // appears after the tables are written. A new step needs a parameterless bool member and a
        // number between those of its neighbours, or the bar would run backwards.
        const std::pair<bool (CGenerateDatabaseSchemaSQL::*)(), int32_t> steps[] = {
            {&CGenerateDatabaseSchemaSQL::GenerateTableSQLToFile, 24},
            {&CGenerateDatabaseSchemaSQL::GenerateViewSQLToFile, 36},
            {&CGenerateDatabaseSchemaSQL::GenerateStoredProcedureSQLToFile, 48},
            {&CGenerateDatabaseSchemaSQL::GenerateFunctionSQLToFile, 50},
            {&CGenerateDatabaseSchemaSQL::GenerateTriggerSQLToFile, 62},
            {&CGenerateDatabaseSchemaSQL::GeneratePermissionSQLToFile, 74},
        };
        for (const auto& step : steps) {
            if (!(this->*step.first)())
                return false;
            SetProgress(step.second);
        }
        // Same pattern as the before scripts: not chosen counts as done, and progress reaches 90
        // whether the save worked or not.
        const bool after = !m_blnIncludeAfterScripts || SaveAfterScriptSQLToFile();
        SetProgress(90);
        return after;
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("GenerateSchemaObjectSQLToFile"));
        return false;
    }
}

// Three answers that callers must keep apart: 1 means write the file, 0 means leave this one and
// go on, -1 means end the run. The folder must already end in a separator where callers later join
// it to the name.
int32_t CGenerateDatabaseSchemaSQL::ConfirmScriptFile(const QString& folder, const QString& fileName)
{
    if (CanISaveFile(folder, fileName, m_blnOverwriteApplyToAll, m_lngOverwriteResponse))
        return 1;
    // Read only after a refusal. vbNo skips this single file, while any other response is taken as
    // a wish to stop everything.
    if (m_lngOverwriteResponse == vbNo) {
        // One skipped file is enough to hold back the loader files; GenerateSQLToFile looks at
        // this flag after all steps have run.
        m_blnFileNotOverwritten = true;
        return 0;
    }
    return -1;
}

// Turns a failed write into a report under the caller's procedure name. Since the failure has been
// reported when this returns false, callers only pass the result on and need not report it again.
bool CGenerateDatabaseSchemaSQL::WriteRunFile(const QString& procedure, const QString& path, const QString& text)
{
    QString failureText;
    if (WriteScriptFile(m_strGenerateToFilePath, path, text, failureText))
        return true;
    ReportExpectedFailure(kClass + procedure, kPathFileAccessError, failureText);
    return false;
}

// Writes bytes exactly as the caller encoded them, in contrast to WriteRunFile, which takes text.
// With executable set, the file counts as written only when its execute permission could be set
// too.
bool CGenerateDatabaseSchemaSQL::WriteLoaderFile(const QString& procedure, const QString& path, const QByteArray& bytes,
                                                 bool executable)
{
    QString failureText;
    if (WriteScriptFileBytes(m_strGenerateToFilePath, path, bytes, failureText)) {
        if (!executable)
            return true;
        QFile file(path);
        // The execute bits are added to the permissions the file already has; setting them alone
        // would take away its read and write rights. On failure the code falls through to the
        // report below, and the written file stays where it is.
        if (file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser
                                | QFileDevice::ExeGroup | QFileDevice::ExeOther))
            return true;
        failureText = QStringLiteral("The file could not be made runnable: ") + path;
    }
    ReportExpectedFailure(kClass + procedure, kPathFileAccessError, failureText);
    return false;
}

// fileName comes without its extension and folder with its closing separator, because the path is
// plain joining: "out/Views/" and "Orders" give "out/Views/Orders.SQL". Callers ask
// ConfirmScriptFile about the same path first.
bool CGenerateDatabaseSchemaSQL::SaveSQLFile(const QString& folder, const QString& fileName, const QString& text)
{
    try {
        const QString path = folder + fileName + QStringLiteral(".SQL");
        // Checked ahead of the write. This exit makes no failure report of its own; IsReadOnly is
        // handed the message and title instead.
        if (IsReadOnly(path, true, QStringLiteral("Generate SQL Canceled."), QStringLiteral("Generate SQL Error")))
            return false;
        return WriteRunFile(QStringLiteral("SaveSQLFile"), path, text);
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("SaveSQLFile"));
        return false;
    }
}

bool CGenerateDatabaseSchemaSQL::SaveBeforeScriptSQLToFile()
{
    return SaveScriptPagesToFile(true);
}

bool CGenerateDatabaseSchemaSQL::SaveAfterScriptSQLToFile()
{
    return SaveScriptPagesToFile(false);
}

// Serves both script kinds, which differ only in texts, source pages and target list. Empty pages
// are passed over and the files are numbered without gaps: with text on pages 1 and 3 only, the
// files end in _1 and _2.
bool CGenerateDatabaseSchemaSQL::SaveScriptPagesToFile(bool before)
{
    const QString procedure = before ? QStringLiteral("SaveBeforeScriptSQLToFile")
                                     : QStringLiteral("SaveAfterScriptSQLToFile");
    try {
        // Raised inside the try, so a missing schema is reported under the before or after
        // procedure name and ends as false.
        if (!m_dbsSchema)
            RaiseObjectNotSet();
        SetStatus(before ? QStringLiteral("Saving Before Scripts") : QStringLiteral("Saving After Scripts"));
        const QString namePart = before ? QStringLiteral("_BeforeScript_") : QStringLiteral("_AfterScript_");
        const QString bannerTitle = before ? QStringLiteral("Before Script ") : QStringLiteral("After Script ");
        // A reference, so the entries added below land in the member list and outlive this call.
        QString& list = before ? m_strBeforeScriptFileList : m_strAfterScriptFileList;
        int32_t number = 0;
        for (int32_t page = 1; page <= ScriptPageCount; ++page) {
            const QString pageText = before ? m_dbsSchema->strBeforeScript(page) : m_dbsSchema->strAfterScript(page);
            if (pageText.isEmpty())
                continue;
            // Counted before the user is asked, so a declined file keeps its number: if _1 is
            // declined, the next page still becomes _2 and does not take over the name of the kept
            // file.
            ++number;
            const QString fileName = m_strGenerateToFileFilename + namePart + QString::number(number);
            const int32_t confirmed = ConfirmScriptFile(m_strGenerateToFilePath, fileName + QStringLiteral(".SQL"));
            if (confirmed < 0)
                return false;
            if (confirmed == 0)
                continue;
            const QString text = ScriptHeader()
                                 + BuildSQLSectionHeader(bannerTitle + QString::number(number)) + pageText;
            if (!SaveSQLFile(m_strGenerateToFilePath, fileName, text))
                return false;
            // Added only after the file was written, so declined files never enter the list. The
            // entry is relative to the output folder and uses a backslash, as the batch file runs
            // it.
            AppendFileListEntry(list, QStringLiteral(".\\") + fileName + QStringLiteral(".SQL"));
        }
        return true;
    } catch (...) {
        ReportFailure(kClass + procedure);
        return false;
    }
}

// This wrapper and the three below exist as parameterless members so that the step table in
// GenerateSchemaObjectSQLToFile can point to them; the number is the row in kCodeObjectFileKinds.
bool CGenerateDatabaseSchemaSQL::GenerateViewSQLToFile()
{
    return GenerateCodeObjectSQLToFile(0);
}

bool CGenerateDatabaseSchemaSQL::GenerateStoredProcedureSQLToFile()
{
    return GenerateCodeObjectSQLToFile(1);
}

bool CGenerateDatabaseSchemaSQL::GenerateFunctionSQLToFile()
{
    return GenerateCodeObjectSQLToFile(2);
}

bool CGenerateDatabaseSchemaSQL::GenerateTriggerSQLToFile()
{
    return GenerateCodeObjectSQLToFile(3);
}

// kind: 0 views, 1 stored procedures, 2 functions, 3 triggers.
bool CGenerateDatabaseSchemaSQL::GenerateCodeObjectSQLToFile(int32_t kind)
{
    // The row is taken without a range check, so kind must be 0 to 3. The two texts below are made
    // outside the try because the handler needs them as well.
    const CodeObjectFileKind& files = kCodeObjectFileKinds[kind];
    const QString procedure = QString::fromLatin1(files.procedure);
    const QString statusText = QString::fromLatin1(files.statusText);
    // Lets the handler close the status line with 100% only when a line was started.
    bool statusShown = false;
    try {
        if (!m_dbsSchema)
            RaiseObjectNotSet();
        // A copy, so reordering the views below leaves the user's selection as it was.
        std::vector<int32_t> ids = kind == 0   ? m_lngGenerateSQLViewArray
                                   : kind == 1 ? m_lngGenerateSQLStoredProcedureArray
                                   : kind == 2 ? m_lngGenerateSQLFunctionArray
                                               : m_lngGenerateSQLTriggerArray;
        if (kind == 0) {
            // The view files follow the same order as the statements.
            std::vector<int32_t> unplaced;
            // Entries join the file list in loop order, so the order set here is also the order of
            // the view list.
            OrderViewIDs(m_dbsSchema, m_lngGenerateSQLViewArray, ids, unplaced);
        }
        QString& list = kind == 0   ? m_strViewFileList
                        : kind == 1 ? m_strStoredProcedureFileList
                        : kind == 2 ? m_strFunctionFileList
                                    : m_strTriggerFileList;
        // IDs are read from index 1 up to and including UBound; slot 0 is never used as an ID.
        const int32_t count = UBound(ids);
        // Nothing chosen is a success, and it leaves before the status line is shown or the
        // sub-folder is made.
        if (count <= 0)
            return true;
        SetStatus(statusText + QStringLiteral(" 0%"));
        statusShown = true;
        const QString folder = m_strGenerateToFilePath + QString::fromLatin1(files.folder) + QLatin1Char('/');
        // The objects given a file in this folder so far, by the file's name
        // as a file system that folds letter case sees it.
        QHash<QString, QString> fileOwners;
        // If the folder cannot be prepared, the loop condition fails at once and the method ends
        // through the common exit with false.
        bool result = PreparePath(folder);
        for (int32_t i = 1; result && i <= count; ++i) {
            SetStatusWithPercentage(statusText, i, count);
            const int32_t objectID = ids[size_t(i)];
            QString name;
            QString sql;
            if (kind == 0) {
                // A result of 0 or less means the ID is not found in the schema. Such an entry is
                // passed over without a report and does not make the run fail; the other three
                // kinds follow the same rule.
                const int32_t index = m_dbsSchema->GetViewIndexFromID(objectID);
                if (index <= 0)
                    continue;
                const CView* view = m_dbsSchema->clsView(index);
                name = view->strViewName();
                sql = view->GenerateSQL(true);
            } else if (kind == 1) {
                const int32_t index = m_dbsSchema->GetStoredProcedureIndexFromID(objectID);
                if (index <= 0)
                    continue;
                const CStoredProcedure* storedProcedure = m_dbsSchema->clsStoredProcedure(index);
                name = storedProcedure->strStoredProcedureName();
                sql = storedProcedure->GenerateSQL();
            } else if (kind == 2) {
                const int32_t index = m_dbsSchema->GetFunctionIndexFromID(objectID);
                if (index <= 0)
                    continue;
                const CFunction* function = m_dbsSchema->clsFunction(index);
                name = function->strFunctionName();
                sql = function->GenerateSQL();
            } else {
                const int32_t index = m_dbsSchema->GetTriggerIndexFromID(objectID);
                if (index <= 0)
                    continue;
                const CTrigger* trigger = m_dbsSchema->clsTrigger(index);
                name = trigger->strTriggerName();
                sql = trigger->GenerateSQL();
            }
            const QString fileName = SafeFileName(name);
            // Without this stop, the file would be named just ".SQL".
            if (fileName.isEmpty()) {
                ReportExpectedFailure(kClass + procedure, kPathFileAccessError,
                                      QStringLiteral("No file name can be made from the name: ") + name);
                result = false;
                break;
            }
            // Two objects whose file names agree would leave one file holding
            // the later only: the run stops before that file.
            const QString fileKey = SameTextKey(fileName);
            // With views "Orders" and "ORDERS", the second finds the key of the first and ends the
            // run; the first file stays on disk. The stored value is the object's own name, not
            // the file name, so the message can name both objects.
            if (const auto taken = fileOwners.constFind(fileKey); taken != fileOwners.constEnd()) {
                const QString title = QString::fromLatin1(files.bannerTitle);
                ReportExpectedFailure(kClass + procedure, kPathFileAccessError,
                                      QStringLiteral("The ") + title + QStringLiteral(" ") + taken.value()
                                          + QStringLiteral(" and the ") + title + QStringLiteral(" ") + name
                                          + QStringLiteral(" would both be written to the file ") + folder + fileName
                                          + QStringLiteral(".SQL. Generation stopped before writing that file for the second."));
                result = false;
                break;
            }
            // Claimed before the user is asked, so the name stays taken even if the overwrite is
            // declined, and a later object with the same file name still stops the run.
            fileOwners.insert(fileKey, name);
            const int32_t confirmed = ConfirmScriptFile(folder, fileName + QStringLiteral(".SQL"));
            if (confirmed < 0) {
                result = false;
                break;
            }
            if (confirmed == 0)
                continue;
            const QString text = ScriptHeader()
                                 + BuildSQLSectionHeader(QString::fromLatin1(files.bannerTitle)) + sql;
            if (!SaveSQLFile(folder, fileName, text)) {
                result = false;
                break;
            }
            const QString entry = QString::fromLatin1(files.listPrefix) + fileName + QStringLiteral(".SQL");
            // Reached only for files really written. Views and functions are also stored under the
            // pair of type and ID, since the ID alone might not tell them apart: view 5 and
            // function 5 get separate keys.
            AppendFileListEntry(list, entry);
            // The batch file runs views and functions in creation order.
            if (kind == 0 || kind == 2)
                m_viewFunctionFileEntries.insert(
                    qMakePair(kind == 0 ? int32_t(enuSchemaObjectView) : int32_t(enuSchemaObjectFunction), objectID),
                    entry);
        }
        // Also reached after a break, so 100% closes the status line and says nothing about
        // success; the return value does.
        SetStatus(statusText + QStringLiteral(" 100%"));
        return result;
    } catch (...) {
        ReportFailure(kClass + procedure);
        if (statusShown)
            SetStatus(statusText + QStringLiteral(" 100%"));
        return false;
    }
}
