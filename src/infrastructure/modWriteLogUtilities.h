#pragma once
// The error log and failure reporting: one log file a day in the program
// folder's "Log" folder, error boxes that can be silenced, and error caching
// that collects the messages of a batch operation for Notepad.

#include <QString>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>

class QDateTime;
class QFile;

void WriteLog(const QString& message, bool show);
void LogError(const QString& objectName, const QString& procedureName, const QString& text,
              int32_t errorNumber, const QString& parameterName, bool show);
void StartErrorCaching();
void StopErrorCaching(bool show, const QString& operation = QString());
void StartWriteLogMessageSilencer();
void StopWriteLogMessageSilencer();
// An end from outside (SIGTERM, SIGHUP, SIGINT): from then until the process
// ends nobody is there to answer a box. The silencer stays on whatever
// StopWriteLogMessageSilencer says, every entry WriteLog writes also goes to
// standard error, a batch's collected messages are not offered, and this
// module's own failures go to standard error instead of a box. Only
// ResetWriteLogState ends it.
void SilenceMessagesUntilExit();
bool AreMessagesSilencedUntilExit();
// Remembered answers: how many entries WriteLog was asked to write since the
// program started (silenced and cached ones included). An answer kept for
// reuse is kept only when building it wrote nothing, so a reuse never hides a
// log line that building it again would write.
uint64_t WriteLogCount();

// The program folder's "Log" folder.
QString GetLogFolder();
// Path of today's log file (program folder, "Log", "YYYYMMDDTBWR.Log").
QString GetLogFilePath();
// Opens today's log file for appending (creating the folder and the file
// when missing) and purges old log files; null when it cannot be opened.
std::unique_ptr<QFile> GetLogFile();
// Deletes plain files in the "Log" folder matching the wildcard pattern that
// are more than 10 calendar days old.
void DeleteOldFiles(const QString& pattern);

// A local date and time in the platform's general form (the user's short
// date, a blank, the user's long time), as log entries are dated.
QString GeneralDateTimeText(const QDateTime& moment);

// The line that separates entries in the log and in the cached text: three
// CR LF, 90 "-", three CR LF.
QString EntrySeparator();

// Process-wide state, for tests and the main window.
bool IsWriteLogMessageSilenced();
bool IsErrorCaching();
QString CachedErrorText();
int32_t CachedErrorCount();
void ResetWriteLogState();

// A run-time failure with the platform's error number and description.
// Procedures raise it where their algorithm raises an error; every procedure
// catches failures at its own boundary and reports them with ReportFailure.
class TwError : public std::runtime_error {
public:
    TwError(int32_t number, const QString& description);
    int32_t number() const { return m_number; }
    QString description() const { return m_description; }
private:
    int32_t m_number;
    QString m_description;
};

[[noreturn]] void RaiseError(int32_t number, const QString& description);
// Raises error 91 (Object variable or With block variable not set): an
// object a procedure needs is missing.
[[noreturn]] void RaiseObjectNotSet();

// Number and description of an exception: TwError as raised, out of memory
// 7, any other standard exception 5 with its text, anything else 51.
void DescribeException(std::exception_ptr failure, int32_t& number, QString& description);

// ---- The failure line ------------------------------------------------------
// Every failure a procedure reports is one line: an opening that names the
// procedure (and often the object), "Error#", the number, ": ", the
// description, and a closing that is usually empty. Openings differ only in
// what they name, for example "CTable::AddColumn().  ",
// "CTable::LoadTableProperties(Orders).  " or
// "CForeignKey::tblParent::Get(FK_Orders ).  ".

// The text of a failure line.
QString FailureLine(const QString& opening, int32_t number, const QString& description,
                    const QString& closing = QString());
// Writes the failure line of an expected failure (an ID not found, a value
// refused) that raised nothing; the caller then returns.
void WriteFailureLine(const QString& opening, int32_t number, const QString& description, bool show = true,
                      const QString& closing = QString());
// Called inside a catch block: writes the failure line of the exception
// being handled.
void ReportFailureLine(const QString& opening, bool show = true, const QString& closing = QString());
// The standard form, called inside a catch block: the opening is the
// procedure (such as "CTable::AddColumn" or "CColumn::strColumnName::Get")
// followed by "().  ".
void ReportFailure(const QString& procedure, bool show = true);
// The standard form of an expected failure that raised nothing: the
// procedure followed by "().  " as the opening; the caller then returns.
void ReportExpectedFailure(const QString& procedure, int32_t number, const QString& description, bool show = true);
// The expected failure of a position outside its list: error 9 (Subscript
// out of range) under the procedure's name.
void ReportSubscriptOutOfRange(const QString& procedure);
// True when first <= position <= last; otherwise reports the position as
// out of range under the procedure's name and gives false.
bool IsSubscriptInRange(int32_t position, int32_t first, int32_t last, const QString& procedure);
