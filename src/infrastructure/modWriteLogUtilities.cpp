// The daily error log, error boxes that can be silenced, and error caching for batch operations.
#include "modWriteLogUtilities.h"

#include "App.h"
#include "IDesktopLauncher.h"
#include "IUserInterface.h"
#include "modUtilities.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLocale>
#include <cstdio>
#include <new>

namespace {

// Shared by all functions below through State(). It has no lock of its own.
struct WriteLogState {
    // Suppresses only the message boxes; entries still reach the log file.
    bool silencer = false;
    // From an end from outside until the process ends (SilenceMessagesUntilExit).
    bool silencedUntilExit = false;
    // While set, messages are collected without a box, and they are still written to the log file.
    bool caching = false;
    QString cachedText;
    int32_t cachedCount = 0;
    // While old log files are purged, reports about the purge are kept here
    // and written by the entry that started the purge, so the log file is
    // neither opened twice nor purged again.
    bool purging = false;
    // Complete entries, already stamped with the time of their report, so writing them later does
    // not shift their times.
    QList<QByteArray> pendingEntries;
};

// Built at the first call, so a failure reported while other static objects are being set up finds
// it ready.
WriteLogState& State()
{
    static WriteLogState state;
    return state;
}

using textconstants::CRLF;

// A message on standard error, its lines ended as the terminal ends them.
void WriteToStandardError(const QString& message)
{
    // A failure here is dropped, since there is no further place to report it.
    try {
        QString text = App::ProductName() + QStringLiteral(": ") + message;
        text.replace(CRLF, QStringLiteral("\n"));
        text += QLatin1Char('\n');
        std::fputs(text.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
    } catch (...) {
    }
}

// Shows a failure of this module itself: a plain box, nothing logged; on
// standard error instead once nobody is there to answer a box.
void ShowOwnFailure(const QString& procedure)
{
    // Works only inside a catch block, because the exception is taken from std::current_exception.
    int32_t number = 0;
    QString description;
    DescribeException(std::current_exception(), number, description);
    // WriteLog is avoided here, as it may be the very function that failed and could end up
    // calling itself again.
    try {
        const QString line = FailureLine(QStringLiteral("modWriteLogUtilities::") + procedure + QStringLiteral("().  "),
                                         number, description);
        if (State().silencedUntilExit)
            WriteToStandardError(line);
        else
            MsgBox(line, vbOKOnly, QString());
    } catch (...) {
    }
}

// One line with date, time, product and version, then the message, then the separator. Characters
// outside the local encoding are lost in the conversion.
QByteArray BuildEntry(const QString& message)
{
    const QString entry = GeneralDateTimeText(QDateTime::currentDateTime()) + QLatin1Char(' ')
                          + App::ProductName() + QStringLiteral(" v") + QString::number(App::Major())
                          + QLatin1Char('.') + QString::number(App::Minor()) + QLatin1Char('.')
                          + QString::number(App::Revision()) + CRLF + message + EntrySeparator()
                          + CRLF;
    return entry.toLocal8Bit();
}

void WriteBytes(QFile& file, const QByteArray& bytes)
{
    // QFile may write fewer bytes than asked without raising anything, so the count is compared
    // and a short write becomes an error.
    if (file.write(bytes) != bytes.size())
        RaiseError(75, QStringLiteral("Path/File access error"));
}

// Opens today's log file for appending without purging; raises on failure.
std::unique_ptr<QFile> OpenLogFile()
{
    const QString folder = GetLogFolder();
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir()) {
        // Something other than a folder under that name is an error. Otherwise missing parents are
        // created too, unlike PreparePath, which makes one level only.
        if (folderInfo.exists() || !QDir().mkpath(folder))
            RaiseError(76, QStringLiteral("Path not found"));
    }
    auto file = std::make_unique<QFile>(GetLogFilePath());
    // Append keeps the day's earlier entries, which a plain WriteOnly open would erase.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append))
        RaiseError(75, QStringLiteral("Path/File access error"));
    return file;
}

// The purge proper; a failure is reported through WriteLog and ends it.
void PurgeOldFiles(const QString& pattern)
{
    // The caller must have set purging first: the report in the catch block goes through WriteLog,
    // which then queues the entry and does not open the log again.
    try {
        const QDir folder(GetLogFolder());
        if (!folder.exists())
            return;
        const QDate today = QDate::currentDate();
        const QFileInfoList files =
            folder.entryInfoList(QStringList{pattern}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo& info : files) {
            if (info.isHidden() || !info.isFile())
                continue;
            const QDate modified = info.lastModified().date();
            // Goes by the modification date, not the name. A file changed 10 days ago stays, one
            // changed 11 days ago goes, and a date in the future gives a negative count and stays.
            if (modified.daysTo(today) > 10) {
                // The first file that cannot be deleted ends the purge, and the remaining ones
                // wait for the next.
                if (!QFile::remove(info.absoluteFilePath()))
                    RaiseError(75, QStringLiteral("Path/File access error"));
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("modWriteLogUtilities::DeleteOldFiles"));
    }
}

// Writes the entries that reports made during a purge left behind.
void WritePendingEntries(QFile& file)
{
    WriteLogState& state = State();
    // Oldest first. Each entry leaves the queue before it is written, so one that fails is not
    // tried again.
    while (!state.pendingEntries.isEmpty())
        WriteBytes(file, state.pendingEntries.takeFirst());
}

} // namespace

// The base class gets the text as UTF-8 for what(), while m_description keeps the original QString
// for DescribeException.
TwError::TwError(int32_t number, const QString& description)
    : std::runtime_error(description.toStdString()), m_number(number), m_description(description)
{
}

// Does not return. The helpers rely on this after a failed check and go straight on with the value
// they tested.
void RaiseError(int32_t number, const QString& description)
{
    throw TwError(number, description);
}

void RaiseObjectNotSet()
{
    RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
}

// Turns any exception into a number and a text. The values set first remain for a null pointer and
// for exceptions not derived from std::exception.
void DescribeException(std::exception_ptr failure, int32_t& number, QString& description)
{
    number = 51;
    description = QStringLiteral("Internal error");
    if (!failure)
        return;
    try {
        // Rethrowing lets the handlers sort the failure by type. TwError and bad_alloc must stand
        // before std::exception, their common base, or their own numbers would be lost.
        std::rethrow_exception(failure);
    } catch (const TwError& error) {
        number = error.number();
        description = error.description();
    } catch (const std::bad_alloc&) {
        number = 7;
        description = QStringLiteral("Out of memory");
    } catch (const std::exception& error) {
        number = 5;
        description = QString::fromLocal8Bit(error.what());
    } catch (...) {
    }
}

// With the opening that ReportFailure builds, this gives for example "modUtilities::QuickSort().
// Error#9: Subscript out of range".
QString FailureLine(const QString& opening, int32_t number, const QString& description, const QString& closing)
{
    return opening + QStringLiteral("Error#") + QString::number(number) + QStringLiteral(": ") + description
           + closing;
}

void WriteFailureLine(const QString& opening, int32_t number, const QString& description, bool show,
                      const QString& closing)
{
    WriteLog(FailureLine(opening, number, description, closing), show);
}

// Call it from a catch block. Outside of one there is no current exception, and the report would
// carry the general number 51.
void ReportFailureLine(const QString& opening, bool show, const QString& closing)
{
    int32_t number = 0;
    QString description;
    DescribeException(std::current_exception(), number, description);
    WriteFailureLine(opening, number, description, show, closing);
}

void ReportFailure(const QString& procedure, bool show)
{
    ReportFailureLine(procedure + QStringLiteral("().  "), show);
}

// For failures noticed by a test, where no exception is in flight; number and text come from the
// caller.
void ReportExpectedFailure(const QString& procedure, int32_t number, const QString& description, bool show)
{
    WriteFailureLine(procedure + QStringLiteral("().  "), number, description, show);
}

void ReportSubscriptOutOfRange(const QString& procedure)
{
    ReportExpectedFailure(procedure, 9, QStringLiteral("Subscript out of range"));
}

// Both ends are allowed. With first 1 and last 0, as for a list without values, every position
// fails and is reported under the caller's name.
bool IsSubscriptInRange(int32_t position, int32_t first, int32_t last, const QString& procedure)
{
    if (position >= first && position <= last)
        return true;
    ReportSubscriptOutOfRange(procedure);
    return false;
}

// Follows the system's locale, so the form differs between machines; the text is for reading, not
// for parsing.
QString GeneralDateTimeText(const QDateTime& moment)
{
    const QLocale locale = QLocale::system();
    return locale.toString(moment.date(), QLocale::ShortFormat) + QLatin1Char(' ')
           + locale.toString(moment.time(), QLocale::LongFormat);
}

QString EntrySeparator()
{
    const QString lines = CRLF + CRLF + CRLF;
    return lines + QString(90, QLatin1Char('-')) + lines;
}

QString GetLogFolder()
{
    return App::JoinPath(App::Path(), QStringLiteral("Log"));
}

// The date is asked for at each call, so the first entry after midnight starts a new file. The
// ending matches the pattern that GetLogFile purges by.
QString GetLogFilePath()
{
    return App::JoinPath(GetLogFolder(), QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
                                             + QStringLiteral("TBWR.Log"));
}

namespace {
uint64_t g_lngWriteLogCount = 0;
}

// Counts calls of WriteLog, including silenced and cached ones, so comparing two readings shows
// whether anything was reported in between.
uint64_t WriteLogCount()
{
    return g_lngWriteLogCount;
}

// Passes a message to each place that applies: a box, standard error, the cache and the log file.
// It handles its own failures, so callers inside catch blocks get no new exception from it.
void WriteLog(const QString& message, bool show)
{
    std::unique_ptr<QFile> file;
    // Counted before anything can fail, so a message that never reaches the file is still counted.
    ++g_lngWriteLogCount;
    try {
        WriteLogState& state = State();
        if (show && !state.silencer && !state.silencedUntilExit && !state.caching) {
            UserInterface().FlashMainWindow();
            MsgBox(message, vbOKOnly | vbCritical, App::ProductName());
        }
        // The log may be on the full disk that is the failure; the terminal
        // that sent the signal still hears it.
        if (state.silencedUntilExit)
            WriteToStandardError(message);
        // Caching does not end the function: the message also goes to the log file below.
        if (state.caching) {
            state.cachedText += message + EntrySeparator();
            ++state.cachedCount;
        }
        // Built after the box has been answered, so the entry's time is that of the closing and
        // not of the opening.
        const QByteArray entry = BuildEntry(message);
        // This call comes from a purge started further up the stack. The entry is queued, and
        // whoever started the purge writes it.
        if (state.purging) {
            state.pendingEntries.append(entry);
            return;
        }
        file = GetLogFile();
        // Null means that GetLogFile has already shown its failure, so nothing is added here.
        if (file) {
            WriteBytes(*file, entry);
            // GetLogFile may have purged and queued reports; they follow the entry that set off
            // the purge.
            WritePendingEntries(*file);
            file->close();
        }
    } catch (...) {
        if (file)
            file->close();
        // Dropped, so that leftovers of this failure do not turn up behind some later entry.
        State().pendingEntries.clear();
        ShowOwnFailure(QStringLiteral("WriteLog"));
    }
}

// Returns today's log opened for appending, which the caller owns and closes, or null after
// showing the failure. Each call outside a purge also deletes old logs.
std::unique_ptr<QFile> GetLogFile()
{
    std::unique_ptr<QFile> file;
    try {
        // Opened before the purge, so that if the log cannot be opened no old file is deleted.
        file = OpenLogFile();
        WriteLogState& state = State();
        if (!state.purging) {
            state.purging = true;
            PurgeOldFiles(QStringLiteral("*.Log"));
            state.purging = false;
        }
        return file;
    } catch (...) {
        // Must be reset here as well, or every later entry would be queued and never written.
        State().purging = false;
        if (file)
            file->close();
        ShowOwnFailure(QStringLiteral("GetLogFile"));
        return nullptr;
    }
}

void DeleteOldFiles(const QString& pattern)
{
    WriteLogState& state = State();
    // A purge is already running, and a nested one would clear its flag too early.
    if (state.purging)
        return;
    state.purging = true;
    PurgeOldFiles(pattern);
    state.purging = false;
    if (state.pendingEntries.isEmpty())
        return;
    try {
        // OpenLogFile and not GetLogFile, which would start another purge. The log is touched only
        // if the purge left something to report.
        std::unique_ptr<QFile> file = OpenLogFile();
        WritePendingEntries(*file);
        file->close();
    } catch (...) {
        state.pendingEntries.clear();
        ShowOwnFailure(QStringLiteral("DeleteOldFiles"));
    }
}

// Builds a line such as "Form::Load( 'x' ).  Error# 5.  Error: text". An empty parameter name
// leaves "().", and error number 0 leaves out the number part.
void LogError(const QString& objectName, const QString& procedureName, const QString& text,
              int32_t errorNumber, const QString& parameterName, bool show)
{
    QString message;
    try {
        message = objectName + QStringLiteral("::") + procedureName;
        if (!parameterName.isEmpty())
            message += QStringLiteral("( '") + parameterName + QStringLiteral("' ).");
        else
            message += QStringLiteral("().");
        if (errorNumber != 0)
            message += QStringLiteral("  Error# ") + QString::number(errorNumber) + QLatin1Char('.');
        message += QStringLiteral("  Error: ") + text;
    } catch (...) {
        ShowOwnFailure(QStringLiteral("LogError"));
        return;
    }
    // Outside the try block, since WriteLog reports its own failures and they should not appear
    // under this name.
    WriteLog(message, show);
}

void StartErrorCaching()
{
    try {
        WriteLogState& state = State();
        // Starting again while caching is on discards what was collected so far; calls do not
        // nest.
        state.caching = true;
        state.cachedText.clear();
        state.cachedCount = 0;
    } catch (...) {
        ReportFailure(QStringLiteral("modWriteLogUtilities::StartErrorCaching"));
    }
}

void StopErrorCaching(bool show, const QString& operation)
{
    WriteLogState& state = State();
    try {
        // Switched off first, so that a failure further down is shown in the normal way and not
        // added to the text being reviewed.
        state.caching = false;
        // Ending from outside: nobody answers, and each message went to
        // standard error as it was written.
        if (show && !state.silencedUntilExit && !state.cachedText.isEmpty()) {
            // Three errors and the operation "importing" give "3 errors have been encountered
            // while importing."
            QString heading = QString::number(state.cachedCount) + QStringLiteral(" errors have been encountered");
            if (!operation.isEmpty())
                heading += QStringLiteral(" while ") + operation;
            heading += QLatin1Char('.');
            const int answer = MsgBox(heading + CRLF + CRLF + QStringLiteral("Would you like to view them?"),
                                      vbYesNo | vbInformation, QStringLiteral("Review Errors?"));
            if (answer == vbYes)
                OpenTextInNotepad(heading + CRLF + CRLF + state.cachedText, QString());
        }
        state.cachedText.clear();
        state.cachedCount = 0;
    } catch (...) {
        // The cache is emptied on this path too, so the next batch does not begin with old errors.
        state.cachedText.clear();
        state.cachedCount = 0;
        ReportFailure(QStringLiteral("modWriteLogUtilities::StopErrorCaching"));
    }
}

// A flag, not a counter: one stop ends the silence however many starts came before.
void StartWriteLogMessageSilencer()
{
    State().silencer = true;
}

void StopWriteLogMessageSilencer()
{
    State().silencer = false;
}

// True for either kind of silence. Caching also holds back boxes but is not included;
// IsErrorCaching tells of that.
bool IsWriteLogMessageSilenced()
{
    return State().silencer || State().silencedUntilExit;
}

// Unlike the silencer this has no matching stop; in this module only ResetWriteLogState clears it.
// From then on messages go to standard error as well as to the log.
void SilenceMessagesUntilExit()
{
    State().silencedUntilExit = true;
}

bool AreMessagesSilencedUntilExit()
{
    return State().silencedUntilExit;
}

bool IsErrorCaching()
{
    return State().caching;
}

// Filled only between StartErrorCaching and StopErrorCaching, which empties it; each message is
// followed by the entry separator.
QString CachedErrorText()
{
    return State().cachedText;
}

int32_t CachedErrorCount()
{
    return State().cachedCount;
}

// Sets every flag, the cache and the queue back to their defaults. The count behind WriteLogCount
// is kept outside this state and runs on.
void ResetWriteLogState()
{
    State() = WriteLogState();
}
