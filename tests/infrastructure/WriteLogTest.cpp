/*
 * Drives the error log through its public calls and compares what comes out in the places a report
 * can reach: the log file, the headless message boxes, the error cache, the text editor and
 * standard error. A message is written to the file, and then the silencer, the cache and the show
 * argument decide whether a box appears. Old log files are purged along the way, and the later
 * tests cover the functions that build messages and pass them to the same writer. Because these
 * settings outlast a single call, the fixture resets them and removes the log folder before a test
 * begins.
 */
#include "App.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "TestSupport.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <functional>
#include <new>
#include <unistd.h>

namespace {

using textconstants::CRLF;

// Returns the whole file, so a search can hit any entry written since the fixture emptied the
// folder; tests that write several entries need distinct messages.
QString LogText()
{
    return QString::fromLocal8Bit(testsupport::ReadFile(GetLogFilePath()));
}

// The entry the log holds for a message, without its first (date) line.
QString EntryBody(const QString& message)
{
    // The first CR LF ends the message line, so three of them give two empty lines; likewise four
    // after the dashes give three. With an empty message this is the bare tail of an entry, which
    // the layout test uses in its pattern.
    return message + CRLF + CRLF + CRLF + QString(90, QLatin1Char('-')) + CRLF + CRLF + CRLF + CRLF;
}

QString VersionLine()
{
    // Begins with a space because it follows the date and time on the entry's first line.
    return QStringLiteral(" Tablewright v%1.%2.%3").arg(App::Major()).arg(App::Minor()).arg(App::Revision());
}

// A failed ASSERT in here marks the test as failed but only leaves this helper; the calling test
// carries on.
void SetModified(const QString& path, const QDateTime& moment)
{
    QFile file(path);
    // Qt can set a file time only while the file is open.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(moment, QFileDevice::FileModificationTime));
}

} // namespace

class WriteLogTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ResetWriteLogState();
        // Some tests put a plain file where the folder belongs, so whichever of the two is found
        // has to go. Without this, entries of an earlier test would be read as this one's.
        const QString folder = GetLogFolder();
        QFileInfo info(folder);
        if (info.isDir())
            QDir(folder).removeRecursively();
        else
            QFile::remove(folder);
    }
    // Ends whatever a test left running, such as caching or the silence that otherwise lasts until
    // the process ends.
    void TearDown() override { ResetWriteLogState(); }
};

TEST_F(WriteLogTest, EntriesAreAppendedToTodaysFileInTheExactLayout)
{
    // Starting without a folder shows that the first write creates it.
    ASSERT_FALSE(QFileInfo::exists(GetLogFolder()));
    const QString first = QStringLiteral("first line\r\nsecond line");
    WriteLog(first, false);
    WriteLog(QStringLiteral("another"), false);

    const QString expectedName = QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("TBWR.Log");
    EXPECT_EQ(QFileInfo(GetLogFilePath()).fileName(), expectedName);
    EXPECT_EQ(QFileInfo(GetLogFilePath()).absolutePath(), QDir(testsupport::HomeFolder() + QStringLiteral("/Log")).absolutePath());

    // Each entry: "<date> <time> Tablewright vM.m.r" CR LF, the message, two
    // empty lines, 90 dashes, three empty lines.
    const QString text = LogText();
    // The first group takes the date and time without checking their form. The second is the
    // shortest text up to a tail, so it stops at the first entry instead of running on into the
    // second; the dot has to match line ends because the first message has two lines.
    const QRegularExpression entry(QStringLiteral("^([^\r\n]+)") + QRegularExpression::escape(VersionLine() + CRLF)
                                   + QStringLiteral("(.*?)") + QRegularExpression::escape(EntryBody(QString())),
                                   QRegularExpression::DotMatchesEverythingOption);
    QRegularExpressionMatch match = entry.match(text);
    ASSERT_TRUE(match.hasMatch()) << text.toStdString();
    EXPECT_EQ(match.captured(2), first);
    // Cutting off the first match and then requiring the second to use up the rest proves that the
    // file holds these two entries and nothing between or after them.
    const QString rest = text.mid(match.capturedLength(0));
    match = entry.match(rest);
    ASSERT_TRUE(match.hasMatch());
    EXPECT_EQ(match.captured(2), QStringLiteral("another"));
    EXPECT_EQ(match.capturedLength(0), rest.size());

    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_EQ(ui().flashCount, 0);
}

TEST_F(WriteLogTest, ShownReportFlashesThenShowsTheErrorBox)
{
    WriteLog(QStringLiteral("It broke"), true);
    EXPECT_EQ(ui().flashCount, 1);
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("It broke"));
    EXPECT_EQ(ui().messageBoxes[0].buttons, vbOKOnly | vbCritical);
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Tablewright"));
    EXPECT_TRUE(LogText().contains(EntryBody(QStringLiteral("It broke"))));
}

TEST_F(WriteLogTest, SilencerAndCachingKeepTheBoxAwayButStillLog)
{
    // The last row asks for no box at all: a message is collected by the cache whether or not it
    // was meant to be shown.
    struct Case { bool silencer; bool caching; bool show; };
    const Case cases[] = {
        {true, false, true}, {false, true, true}, {true, true, true}, {false, true, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Drops the flags and cached messages of the row before. The log file is kept, which is
        // why the messages are numbered.
        ResetWriteLogState();
        HeadlessUI().Clear();
        if (c.silencer)
            StartWriteLogMessageSilencer();
        if (c.caching)
            StartErrorCaching();
        const QString message = QStringLiteral("report %1").arg(++n);
        WriteLog(message, c.show);
        EXPECT_TRUE(ui().messageBoxes.empty()) << n;
        EXPECT_EQ(ui().flashCount, 0) << n;
        EXPECT_TRUE(LogText().contains(EntryBody(message))) << n;
        // Only caching collects; the silencer alone leaves the count at 0 and the text empty.
        EXPECT_EQ(CachedErrorCount(), c.caching ? 1 : 0) << n;
        EXPECT_EQ(CachedErrorText(), c.caching ? message + EntrySeparator() : QString()) << n;
    }
    // The silencer is a single flag: the first stop ends it.
    ResetWriteLogState();
    StartWriteLogMessageSilencer();
    // Two starts and one stop: a counter would still stand at 1 here and keep the messages
    // silenced.
    StartWriteLogMessageSilencer();
    StopWriteLogMessageSilencer();
    EXPECT_FALSE(IsWriteLogMessageSilenced());
}

// An end from outside: nobody answers a box until the process ends, and
// the terminal that sent the signal hears every entry, also when the log
// itself cannot be written (the full disk the failure is about).
TEST_F(WriteLogTest, AfterAnEndFromOutsideNothingIsShownAndEveryEntryAlsoGoesToStandardError)
{
    SilenceMessagesUntilExit();
    StopWriteLogMessageSilencer();   // a step that ends its own silencer
    EXPECT_TRUE(IsWriteLogMessageSilenced());
    testing::internal::CaptureStderr();
    WriteLog(QStringLiteral("Error saving settings to ini file!") + CRLF + QStringLiteral("No space left on device"),
             true);
    WriteLog(QStringLiteral("a quiet entry"), false);
    StartErrorCaching();
    WriteLog(QStringLiteral("a load's error"), true);
    StopErrorCaching(true, QStringLiteral("loading"));
    // The log folder cannot be made: the module's own failure.
    ASSERT_TRUE(QDir(GetLogFolder()).removeRecursively());
    // With a plain file in the folder's place, the next write cannot open its log file.
    ASSERT_TRUE(testsupport::WriteFile(GetLogFolder(), "not a folder"));
    WriteLog(QStringLiteral("the last entry"), true);
    const QString standardError = QString::fromLocal8Bit(testing::internal::GetCapturedStderr().c_str());
    QFile::remove(GetLogFolder());

    EXPECT_TRUE(ui().messageBoxes.empty());   // neither the error boxes, nor "Review Errors?", nor the own failure
    EXPECT_EQ(ui().flashCount, 0);
    EXPECT_TRUE(testsupport::Launcher().editorTexts.isEmpty());
    // CR LF in a message comes out as a plain line feed, and each entry gets the program name in
    // front. The last entry stands before the path failure, so it is heard even though it never
    // reached a file. Stopping the cache adds no line of its own.
    EXPECT_EQ(standardError,
              QStringLiteral("Tablewright: Error saving settings to ini file!\nNo space left on device\n"
                             "Tablewright: a quiet entry\n"
                             "Tablewright: a load's error\n"
                             "Tablewright: the last entry\n"
                             "Tablewright: modWriteLogUtilities::GetLogFile().  Error#76: Path not found\n"));
    // Only a reset (a new process) ends it.
    ResetWriteLogState();
    EXPECT_FALSE(IsWriteLogMessageSilenced());
}

TEST_F(WriteLogTest, StopErrorCachingOffersTheCollectedMessagesInTheEditor)
{
    StartErrorCaching();
    WriteLog(QStringLiteral("one"), true);
    // Not meant to be shown, yet it counts: the heading says 2 errors.
    WriteLog(QStringLiteral("two"), false);
    ui().queuedAnswers = {vbYes};
    StopErrorCaching(true, QStringLiteral("pasting"));

    const QString heading = QStringLiteral("2 errors have been encountered while pasting.");
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, heading + CRLF + CRLF + QStringLiteral("Would you like to view them?"));
    EXPECT_EQ(ui().messageBoxes[0].buttons, vbYesNo | vbInformation);
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Review Errors?"));

    auto& launcher = testsupport::Launcher();
    ASSERT_EQ(launcher.editorTexts.size(), 1);
    // The editor gets the heading without the question, then the messages in the order they were
    // written, each closed by the separator.
    EXPECT_EQ(launcher.editorTexts[0], heading + CRLF + CRLF + QStringLiteral("one") + EntrySeparator()
                                           + QStringLiteral("two") + EntrySeparator());
    // The mask keeps just the group and other read and write bits; an empty result means that no
    // other account can read or change the collected messages.
    const QFileInfo file(launcher.editorFiles[0]);
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                    | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    QFile::remove(launcher.editorFiles[0]);

    EXPECT_FALSE(IsErrorCaching());
    EXPECT_EQ(CachedErrorCount(), 0);
    EXPECT_TRUE(CachedErrorText().isEmpty());
}

TEST_F(WriteLogTest, StopErrorCachingHeadingAndQuietCases)
{
    // One message, no operation: the count is not made singular, no " while ".
    StartErrorCaching();
    WriteLog(QStringLiteral("only"), true);
    StopErrorCaching(true, QString());
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(QStringLiteral("1 errors have been encountered.\r\n\r\n")));
    // Headless default of Yes/No is Yes; answer No instead and nothing opens.
    EXPECT_EQ(testsupport::Launcher().editorFiles.size(), 1);
    QFile::remove(testsupport::Launcher().editorFiles[0]);

    // Clearing the interface does not empty the launcher's list, which is a separate object; the
    // file name from the first part would otherwise still be in it.
    HeadlessUI().Clear();
    testsupport::Launcher().editorFiles.clear();
    StartErrorCaching();
    WriteLog(QStringLiteral("x"), false);
    ui().queuedAnswers = {vbNo};
    StopErrorCaching(true, QStringLiteral("loading"));
    EXPECT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(testsupport::Launcher().editorFiles.isEmpty());
    EXPECT_EQ(CachedErrorCount(), 0);

    // Show cleared, or nothing collected: no question, cache left empty.
    HeadlessUI().Clear();
    StartErrorCaching();
    WriteLog(QStringLiteral("y"), false);
    // One message was collected here, but the false argument suppresses the question. The next
    // pair is the reverse: the question is allowed, but there is nothing to ask about.
    StopErrorCaching(false, QStringLiteral("pasting"));
    StartErrorCaching();
    StopErrorCaching(true, QStringLiteral("pasting"));
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_TRUE(CachedErrorText().isEmpty());

    // A second start throws away what was collected so far.
    StartErrorCaching();
    WriteLog(QStringLiteral("lost"), false);
    StartErrorCaching();
    WriteLog(QStringLiteral("kept"), false);
    EXPECT_EQ(CachedErrorCount(), 1);
    EXPECT_EQ(CachedErrorText(), QStringLiteral("kept") + EntrySeparator());
}

TEST_F(WriteLogTest, PurgeDeletesLogFilesOlderThanTenCalendarDays)
{
    const QString folder = GetLogFolder();
    QDir().mkpath(folder);
    // Read once, so that all rows are measured from the same day.
    const QDate today = QDate::currentDate();
    // Age comes from the modification time, not from a date in the name: "eleven.Log" has none and
    // is still deleted. The first two rows lie two seconds apart on either side of a midnight,
    // which shows that calendar days are counted and not spans of 24 hours. The extension matches
    // in any case, while hidden files and other extensions stay.
    struct Case { QString name; QDateTime modified; bool deleted; };
    const Case cases[] = {
        // Eleven midnights ago, even if only a little more than ten days.
        {QStringLiteral("eleven.Log"), QDateTime(today.addDays(-11), QTime(23, 59, 59)), true},
        {QStringLiteral("ten.Log"), QDateTime(today.addDays(-10), QTime(0, 0, 1)), false},
        {QStringLiteral("20000101TBWR.Log"), QDateTime(today.addDays(-400), QTime(12, 0)), true},
        {QStringLiteral("other.LOG"), QDateTime(today.addDays(-30), QTime(12, 0)), true},
        {QStringLiteral("notes.txt"), QDateTime(today.addDays(-30), QTime(12, 0)), false},
        {QStringLiteral(".hidden.Log"), QDateTime(today.addDays(-30), QTime(12, 0)), false},
    };
    for (const Case& c : cases) {
        const QString path = folder + QLatin1Char('/') + c.name;
        ASSERT_TRUE(testsupport::WriteFile(path, "x"));
        SetModified(path, c.modified);
    }
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/old.Log")));
    SetModified(folder + QStringLiteral("/eleven.Log"), QDateTime(today.addDays(-11), QTime(23, 59, 59)));

    // The purge is not called directly; writing an entry sets it off.
    WriteLog(QStringLiteral("triggers the purge"), false);

    for (const Case& c : cases)
        EXPECT_EQ(QFileInfo::exists(folder + QLatin1Char('/') + c.name), !c.deleted) << c.name.toStdString();
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/old.Log")).isDir());
    EXPECT_TRUE(QFileInfo::exists(GetLogFilePath()));
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(WriteLogTest, FailedPurgeIsReportedOnceAndTheEntryStillWritten)
{
    const QString folder = GetLogFolder();
    const QString stuck = folder + QStringLiteral("/stuck.Log");
    ASSERT_TRUE(testsupport::WriteFile(stuck, "x"));
    SetModified(stuck, QDateTime(QDate::currentDate().addDays(-20), QTime(12, 0)));
    // Today's file must exist beforehand: a folder without write permission takes no new files,
    // but an existing one can still be appended to.
    ASSERT_TRUE(testsupport::WriteFile(GetLogFilePath(), QByteArray()));

    // Make the old file impossible to delete.
    struct Undo {
        QString folder, file;
        bool immutable = false;
        ~Undo()
        {
            // The attribute has to go first, since an immutable file cannot be deleted whatever
            // the permissions say.
            if (immutable)
                QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), file});
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    } undo{folder, stuck};
    // Permission bits do not stop root, so root needs the immutable attribute, which not every
    // file system supports. For other users it is enough to take write permission from the folder,
    // because deleting a file changes the folder and not the file.
    if (geteuid() == 0) {
        undo.immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), stuck}) == 0;
        if (!undo.immutable)
            GTEST_SKIP() << "cannot make a file undeletable for root here";
    } else {
        ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }

    WriteLog(QStringLiteral("the report"), false);

    const QString purgeReport = QStringLiteral("modWriteLogUtilities::DeleteOldFiles().  Error#75: Path/File access error");
    const QString text = LogText();
    EXPECT_TRUE(text.contains(EntryBody(QStringLiteral("the report"))));
    // The purge report is itself written to the log; a count of 1 shows that writing it does not
    // set off another failing purge and another report.
    EXPECT_EQ(text.count(EntryBody(purgeReport)), 1);
    EXPECT_LT(text.indexOf(QStringLiteral("the report")), text.indexOf(purgeReport));
    // The entry was written with show off, so this box belongs to the purge failure alone.
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, purgeReport);
    EXPECT_TRUE(QFileInfo::exists(stuck));
}

TEST_F(WriteLogTest, UnopenableLogFileEndsInAPlainBoxEachTime)
{
    // A file where the "Log" folder should be.
    ASSERT_TRUE(testsupport::WriteFile(GetLogFolder(), "not a folder"));
    WriteLog(QStringLiteral("first"), true);
    WriteLog(QStringLiteral("second"), false);

    const QString failure = QStringLiteral("modWriteLogUtilities::GetLogFile().  Error#76: Path not found");
    // The first call gives two boxes, its own message and then the failure; the second, with show
    // off, gives only the failure. Hence three, and no "already reported" state holds the last one
    // back.
    ASSERT_EQ(ui().messageBoxes.size(), 3u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("first"));
    EXPECT_EQ(ui().messageBoxes[1].prompt, failure);
    // No vbCritical here, which tells this box from the one an ordinary shown entry gets.
    EXPECT_EQ(ui().messageBoxes[1].buttons, vbOKOnly);
    EXPECT_EQ(ui().messageBoxes[1].title, App::Title());
    EXPECT_EQ(ui().messageBoxes[2].prompt, failure);
    // The file in the way must come through unchanged.
    EXPECT_EQ(testsupport::ReadFile(GetLogFolder()), QByteArray("not a folder"));
}

TEST_F(WriteLogTest, LogErrorBuildsItsMessage)
{
    // A number of 0 and an empty parameter are left out of the message together with their
    // surrounding text; a negative number is still printed.
    struct Case { QString parameter; int32_t number; QString expected; };
    const Case cases[] = {
        {QString(), 0, QStringLiteral("CTable::SetName().  Error: Name refused")},
        {QString(), 9, QStringLiteral("CTable::SetName().  Error# 9.  Error: Name refused")},
        {QStringLiteral("strName"), 0, QStringLiteral("CTable::SetName( 'strName' ).  Error: Name refused")},
        {QStringLiteral("strName"), -5, QStringLiteral("CTable::SetName( 'strName' ).  Error# -5.  Error: Name refused")},
    };
    for (const Case& c : cases) {
        // Starting again empties the cache, so each row is compared with its own message only.
        StartErrorCaching();
        LogError(QStringLiteral("CTable"), QStringLiteral("SetName"), QStringLiteral("Name refused"), c.number,
                 c.parameter, false);
        EXPECT_EQ(CachedErrorText(), c.expected + EntrySeparator());
    }
    // Caching has to end before the next call, or its box would be held back; false keeps the stop
    // from asking its own question.
    StopErrorCaching(false);
    LogError(QStringLiteral("modTimer"), QStringLiteral("TimerProc"), QStringLiteral("Overflow"), 6, QString(), true);
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("modTimer::TimerProc().  Error# 6.  Error: Overflow"));
}

TEST_F(WriteLogTest, ReportFailureDescribesEachKindOfException)
{
    // The exception is thrown by a stored function so that the loop can catch all kinds in the
    // same way. A raised error keeps its own number and text, and a standard exception gets a
    // number by its type. Anything else, such as the int 42, becomes Error#51.
    struct Case { std::function<void()> fail; QString expected; };
    const Case cases[] = {
        {[] { RaiseError(13, QStringLiteral("Type mismatch")); }, QStringLiteral("CTable::AddColumn().  Error#13: Type mismatch")},
        {[] { throw std::bad_alloc(); }, QStringLiteral("CTable::AddColumn().  Error#7: Out of memory")},
        {[] { throw std::out_of_range("index 4"); }, QStringLiteral("CTable::AddColumn().  Error#5: index 4")},
        {[] { throw 42; }, QStringLiteral("CTable::AddColumn().  Error#51: Internal error")},
    };
    for (const Case& c : cases) {
        HeadlessUI().Clear();
        try {
            c.fail();
        } catch (...) {
            // The exception is not passed as an argument, so the call has to be made inside the
            // handler, while the exception is still the current one.
            ReportFailure(QStringLiteral("CTable::AddColumn"));
        }
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].prompt, c.expected);
        EXPECT_TRUE(LogText().contains(EntryBody(c.expected)));
    }
    HeadlessUI().Clear();
    try {
        RaiseError(91, QStringLiteral("Object variable not set"));
    } catch (...) {
        // With false the failure goes to the log only.
        ReportFailure(QStringLiteral("CColumn::strColumnName::Get"), false);
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_TRUE(LogText().contains(QStringLiteral("CColumn::strColumnName::Get().  Error#91: Object variable not set")));
}

// One writer serves every opening a procedure uses; an expected failure is
// written with its own number and description, nothing raised.
TEST_F(WriteLogTest, FailureLinesKeepTheirOpeningAndClosing)
{
    // The opening is used exactly as given, with its full stop and two spaces; the number and
    // description follow, and an optional closing text is added unchanged.
    EXPECT_EQ(FailureLine(QStringLiteral("CTable::LoadTableProperties(Orders).  "), 13, QStringLiteral("Type mismatch")),
              QStringLiteral("CTable::LoadTableProperties(Orders).  Error#13: Type mismatch"));
    EXPECT_EQ(FailureLine(QStringLiteral("modUtilities::PreparePath().  "), 76, QStringLiteral("Path not found"),
                          QStringLiteral("\r\n\r\nC:/x")),
              QStringLiteral("modUtilities::PreparePath().  Error#76: Path not found\r\n\r\nC:/x"));

    // A number of 0 is written out as "Error#0", whereas LogError leaves it away.
    WriteFailureLine(QStringLiteral("CIndex::tblParentTable::Get(IX).  "), 0,
                     QStringLiteral("Table Not Found in the schema."));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("CIndex::tblParentTable::Get(IX).  Error#0: Table Not Found in the schema."));

    HeadlessUI().Clear();
    try {
        RaiseObjectNotSet();
    } catch (...) {
        // The space before the bracket in "FK_1 )" must survive, as the opening is not tidied up.
        ReportFailureLine(QStringLiteral("CForeignKey::tblParent::Get(FK_1 ).  "), false);
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_TRUE(LogText().contains(
        QStringLiteral("CForeignKey::tblParent::Get(FK_1 ).  Error#91: Object variable or With block variable not set")));
}
