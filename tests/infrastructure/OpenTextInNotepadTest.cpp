// Handing a text to the user's text editor: a private temporary file named
// from the title, opened through the installed launcher; the editor's
// command split into words, and an editor that cannot be started.

#include "App.h"
#include "IDesktopLauncher.h"
#include "ITextWindows.h"
#include "TestSupport.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

using textconstants::CRLF;

// The launcher behind testsupport::Launcher() is one object shared by the tests: it notes the
// files and texts it is handed and answers with the result a test has set. A test sets its fields
// first, calls OpenTextInNotepad, then looks at what was noted.
class OpenTextInNotepadTest : public UiTest {
protected:
    // OpenTextInNotepad leaves its files on disk for the editor, so they are deleted here. The
    // paths have to be read before Clear(), which empties the list.
    void TearDown() override
    {
        ResetWriteLogState();
        for (const QString& path : testsupport::Launcher().editorFiles)
            QFile::remove(path);
        testsupport::Launcher().Clear();
    }
};

} // namespace

TEST_F(OpenTextInNotepadTest, TheTextReachesTheEditorInAPrivateFileNamedFromTheTitle)
{
    struct Case { const char* title; const char* stem; };
    // The stem is what is left of the title once path and shell characters are dropped and the
    // ends trimmed. "x%PATH%&y|z" loses the percent signs, the ampersand and the bar and gives
    // "xPATHyz". Inner blanks, digits, dash, underscore and the accented letter stay. A title with
    // nothing left, such as "/../..", falls back to the program's name.
    const Case cases[] = {
        {"Sales Schema", "Sales Schema"},
        {"../a b", "a b"},
        {"..\\..\\etc/passwd", "etcpasswd"},
        {"x%PATH%&y|z", "xPATHyz"},
        {"Sch\xc3\xa9ma_1-2", "Sch\xc3\xa9ma_1-2"},
        {"  padded  ", "padded"},
        {"", "Tablewright"},
        {"/../..", "Tablewright"},
    };
    // Holds CRLF line ends, a run of blanks and a letter that takes two bytes in UTF-8, so a
    // changed line break or another encoding shows in the byte comparison below.
    const QString text = QString::fromUtf8("-- TBWR File:    x\r\nSELECT '\xc3\xa9'\r\nGO\r\n");
    auto& launcher = testsupport::Launcher();
    for (const Case& c : cases) {
        launcher.Clear();
        ASSERT_TRUE(OpenTextInNotepad(text, QString::fromUtf8(c.title))) << c.title;
        ASSERT_EQ(launcher.editorFiles.size(), 1) << c.title;
        const QFileInfo file(launcher.editorFiles[0]);
        // The file lies directly in the temporary folder: the dots and slashes of a title must not
        // lead out of it or into a subfolder.
        EXPECT_EQ(file.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath()) << c.title;
        const QString name = file.fileName();
        EXPECT_TRUE(name.startsWith(QString::fromUtf8(c.stem) + QLatin1Char('-'))) << c.title << " gave " << name.toStdString();
        EXPECT_TRUE(name.endsWith(QStringLiteral(".txt"))) << name.toStdString();
        // The 5 is the dash plus ".txt". "Sales Schema" has 12 characters, so the name must be
        // longer than 17, which leaves at least one character between dash and extension.
        EXPECT_GT(name.size(), QString::fromUtf8(c.stem).size() + 5) << "no unique part: " << name.toStdString();
        EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                        | QFileDevice::WriteOther),
                  QFileDevice::Permissions())
            << c.title;
        // Written as UTF-8, line breaks as they are; the file stays for the editor.
        EXPECT_EQ(testsupport::ReadFile(launcher.editorFiles[0]), text.toUtf8()) << c.title;
        // The Clear() of the next round forgets this path, and TearDown could then no longer find
        // the file.
        QFile::remove(launcher.editorFiles[0]);
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(OpenTextInNotepadTest, TwoHandOversWithOneTitleGetTwoFiles)
{
    ASSERT_TRUE(OpenTextInNotepad(QStringLiteral("one"), QStringLiteral("Schema")));
    ASSERT_TRUE(OpenTextInNotepad(QStringLiteral("two"), QStringLiteral("Schema")));
    const QStringList& files = testsupport::Launcher().editorFiles;
    ASSERT_EQ(files.size(), 2);
    // One title gives one stem, so only the unique part tells the names apart. With a shared name
    // the second text would replace the first while an editor may still have it open.
    EXPECT_NE(files[0], files[1]);
    EXPECT_EQ(testsupport::ReadFile(files[0]), QByteArray("one"));
    EXPECT_EQ(testsupport::ReadFile(files[1]), QByteArray("two"));
}

TEST_F(OpenTextInNotepadTest, TheLaunchersAnswerIsTheResult)
{
    // Only the answer is set, no failure text. The last test of this fixture sets both, and there
    // a message and the program's own window follow.
    testsupport::Launcher().result = false;
    EXPECT_FALSE(OpenTextInNotepad(QStringLiteral("text"), QStringLiteral("Schema")));
    EXPECT_EQ(testsupport::Launcher().editorFiles.size(), 1);
    // A launcher that cannot start the editor is no failure of the hand-over:
    // the caller reports it in its own words.
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(OpenTextInNotepadTest, TheFileStaysWhileTheProgramRunsAndGoesWhenItEnds)
{
    auto& launcher = testsupport::Launcher();
    launcher.Clear();
    ASSERT_TRUE(OpenTextInNotepad(QStringLiteral("SELECT 1"), QStringLiteral("Review Errors")));
    ASSERT_TRUE(OpenTextInNotepad(QStringLiteral("SELECT 2"), QStringLiteral("Review Errors")));
    ASSERT_EQ(launcher.editorFiles.size(), 2);
    for (const QString& path : launcher.editorFiles)
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    // What the end of the program does; a file the user already removed is passed over.
    QFile::remove(launcher.editorFiles[0]);
    // The list still names both paths although one file is gone, so the removal has to pass over
    // the first and still reach the second.
    RemoveTemporaryFiles();
    for (const QString& path : launcher.editorFiles)
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(OpenTextInNotepadTest, WithoutAnOutsideEditorTheTextGoesToTheProgramsWindowAndNoFileIsWritten)
{
    auto& launcher = testsupport::Launcher();
    auto& windows = testsupport::TextWindowsShown();
    // This makes the hand-over choose the program's own window instead of a file and an editor.
    launcher.textEditor = false;
    const QString text = QStringLiteral("SELECT 1\r\nGO\r\n");
    // Both answers are tried, so a hand-over that returned a fixed value would fail one round.
    for (const bool answer : {true, false}) {
        windows.Clear();
        windows.result = answer;
        EXPECT_EQ(OpenTextInNotepad(text, QStringLiteral("Shop")), answer);
        ASSERT_EQ(windows.shown.size(), 1u);
        EXPECT_EQ(windows.shown[0].strText, text);
        EXPECT_EQ(windows.shown[0].strTitle, QStringLiteral("Shop"));
    }
    EXPECT_TRUE(launcher.editorFiles.isEmpty());
    EXPECT_TRUE(ui().messageBoxes.empty());
    // An empty title gets a caption with the program's name; any other title stands alone.
    EXPECT_EQ(TextWindowCaption(QString()), QStringLiteral("Untitled - Tablewright"));
    EXPECT_EQ(TextWindowCaption(QStringLiteral("Shop")), QStringLiteral("Shop"));
}

// A file open holds the texts for the program's own window until its
// document window is up; the outside editor is never held.
TEST_F(OpenTextInNotepadTest, TextsForTheProgramsWindowWaitForTheLastHoldAndOpenInTheirOrder)
{
    auto& launcher = testsupport::Launcher();
    auto& windows = testsupport::TextWindowsShown();
    launcher.textEditor = false;
    {
        // A hold lasts as long as its object. The two overlap, so the end of the inner one still
        // leaves one hold, and "first" goes on waiting along with "second".
        const CTextWindowsHold load;
        {
            const CTextWindowsHold nested;
            EXPECT_TRUE(OpenTextInNotepad(QStringLiteral("first"), QStringLiteral("One")));
        }
        EXPECT_TRUE(OpenTextInNotepad(QStringLiteral("second"), QStringLiteral("Two")));
        EXPECT_TRUE(windows.shown.empty());
        // An outside editor starts at once, as without a hold.
        launcher.textEditor = true;
        EXPECT_TRUE(OpenTextInNotepad(QStringLiteral("third"), QStringLiteral("Three")));
        EXPECT_EQ(launcher.editorTexts, QStringList{QStringLiteral("third")});
        EXPECT_TRUE(windows.shown.empty());
    }
    // The closing brace above ended the last hold and opened the waiting texts. They are two, not
    // three, because "third" had gone to the outside editor.
    ASSERT_EQ(windows.shown.size(), 2u);
    EXPECT_EQ(windows.shown[0].strText, QStringLiteral("first"));
    EXPECT_EQ(windows.shown[0].strTitle, QStringLiteral("One"));
    EXPECT_EQ(windows.shown[1].strText, QStringLiteral("second"));
    // Once all holds are gone a text opens at once again.
    launcher.textEditor = false;
    EXPECT_TRUE(OpenTextInNotepad(QStringLiteral("fourth"), QStringLiteral("Four")));
    EXPECT_EQ(windows.shown.size(), 3u);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(OpenTextInNotepadTest, TextsHeldWhenTheProgramEndsFromOutsideAreDropped)
{
    auto& windows = testsupport::TextWindowsShown();
    testsupport::Launcher().textEditor = false;
    {
        const CTextWindowsHold load;
        EXPECT_TRUE(OpenTextInNotepad(QStringLiteral("errors"), QString()));
        // The silence has to begin while the hold still stands, because the end of the hold is the
        // moment the waiting texts would open.
        SilenceMessagesUntilExit();
    }
    EXPECT_TRUE(windows.shown.empty());
    // Ends the silence again. The second hold then yields exactly one window; had the first
    // "errors" been kept instead of dropped, the count would be 2.
    ResetWriteLogState();
    {
        const CTextWindowsHold load;
        EXPECT_TRUE(OpenTextInNotepad(QStringLiteral("errors"), QString()));
    }
    EXPECT_EQ(windows.shown.size(), 1u);
}

TEST(TextEditorCommand, TheCommandIsSplitAsAShellSplitsItAndTheFileGoesLast)
{
    // The blank in the path shows that the file is added after the splitting, as one word of its
    // own.
    const QString file = QStringLiteral("/tmp/My Schema-1.txt");
    struct Case {
        const char* command;
        QStringList words;   // without the file; empty: no editor
    };
    // Runs of blanks count as one separator, and quotes keep blanks inside a word but vanish from
    // it: vim "+set ft=sql" becomes the two words vim and +set ft=sql.
    const Case cases[] = {
        {"gedit", {"gedit"}},
        {"gedit -s", {"gedit", "-s"}},
        {"  kate   -n  ", {"kate", "-n"}},
        {"code --new-window --wait", {"code", "--new-window", "--wait"}},
        {"\"/opt/My Editor/edit\" --tab", {"/opt/My Editor/edit", "--tab"}},
        {"emacsclient --alternate-editor=vi -c", {"emacsclient", "--alternate-editor=vi", "-c"}},
        {"vim \"+set ft=sql\"", {"vim", "+set ft=sql"}},
        {"", {}},
        {"   ", {}},
    };
    for (const Case& c : cases) {
        // The file is added only where there is a program to take it. A blank command must give an
        // empty list, not a list holding the file alone, which would read as a program to start.
        QStringList expected = c.words;
        if (!expected.isEmpty())
            expected.append(file);
        EXPECT_EQ(TextEditorCommandLine(QString::fromUtf8(c.command), file), expected) << c.command;
    }
}

// TABLEWRIGHT_EDITOR set for the length of a test and put back after it.
class SystemTextEditorTest : public UiTest {
protected:
    void SetUp() override { saved = qgetenv("TABLEWRIGHT_EDITOR"); }
    void TearDown() override { qputenv("TABLEWRIGHT_EDITOR", saved); }
    QByteArray saved;
};

TEST_F(SystemTextEditorTest, TheEditorStartsWithItsArgumentsAndTheFileLast)
{
    // A program in a folder whose name holds a blank, writing down the
    // arguments it was started with.
    const QString folder = testsupport::HomeFolder() + QStringLiteral("/My Editor");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString program = folder + QStringLiteral("/record.sh");
    const QString record = folder + QStringLiteral("/arguments.txt");
    {
        // The script writes its arguments, one to a line, into arguments.part and then renames it,
        // so arguments.txt is complete as soon as it exists. The block closes the script file
        // before it is started, which also puts its buffered text on disk.
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments.part\"\n"
                     "mv \"$(dirname \"$0\")/arguments.part\" \"$(dirname \"$0\")/arguments.txt\"\n");
    }
    ASSERT_TRUE(QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // The quotes around the program are needed because its folder name holds a blank; without them
    // the first word would end at "My".
    qputenv("TABLEWRIGHT_EDITOR", (QStringLiteral("\"") + program + QStringLiteral("\" -s --new-window")).toUtf8());
    SystemDesktopLauncher launcher;
    EXPECT_TRUE(launcher.HasTextEditor());
    const QString file = testsupport::HomeFolder() + QStringLiteral("/Sales Schema.txt");
    QString failure;
    ASSERT_TRUE(launcher.OpenInTextEditor(file, failure));
    EXPECT_TRUE(failure.isEmpty());
    // The program runs on its own; its note is there once it has run.
    for (int wait = 0; wait < 500 && !QFile::exists(record); ++wait)
        QTest::qWait(10);
    // The loop above gives the script up to 500 waits of 10 ms, about five seconds. The file's
    // path takes a single line here, so its blank did not split it into two arguments.
    EXPECT_EQ(testsupport::ReadFile(record), (QStringLiteral("-s\n--new-window\n") + file + QStringLiteral("\n")).toUtf8());
    QDir(folder).removeRecursively();
}

TEST_F(SystemTextEditorTest, AnEditorThatCannotStartIsNamedWithTheSystemsReason)
{
    // One command is a path, the other a bare name that has to be searched for; both must fail in
    // the same way.
    for (const char* command : {"/nonexistent/editor -s", "no-such-editor-program --new-window"}) {
        SCOPED_TRACE(command);
        qputenv("TABLEWRIGHT_EDITOR", command);
        SystemDesktopLauncher launcher;
        // Having an editor means only that a command is named. Whether it can start shows in
        // OpenInTextEditor.
        EXPECT_TRUE(launcher.HasTextEditor());
        QString failure;
        EXPECT_FALSE(launcher.OpenInTextEditor(QStringLiteral("/tmp/x.txt"), failure));
        const QString program = QString::fromUtf8(command).section(QLatin1Char(' '), 0, 0);
        EXPECT_TRUE(failure.startsWith(QStringLiteral("The text editor ") + program
                                       + QStringLiteral(" (TABLEWRIGHT_EDITOR) could not be started: ")))
            << failure.toStdString();
        // Takes everything after the first colon and blank, which is the system's part of the
        // message. It must not be empty, nor carry the name of an exec call.
        const QString reason = failure.section(QStringLiteral(": "), 1);
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_FALSE(reason.contains(QStringLiteral("exec"))) << reason.toStdString();
        EXPECT_FALSE(failure.contains(QStringLiteral("::")));
    }
    // Blanks alone name no editor: the texts go to the program's own window.
    qputenv("TABLEWRIGHT_EDITOR", "   ");
    EXPECT_FALSE(SystemDesktopLauncher().HasTextEditor());
}

TEST_F(OpenTextInNotepadTest, AnEditorThatCannotStartIsReportedAndTheTextOpensInTheProgramsWindow)
{
    auto& launcher = testsupport::Launcher();
    auto& windows = testsupport::TextWindowsShown();
    windows.Clear();
    // A refusal together with a failure text is what leads to the message and the program's
    // window.
    launcher.result = false;
    launcher.failure = QStringLiteral("The text editor gedit (TABLEWRIGHT_EDITOR) could not be started: "
                                      "No such file or directory");
    // The result is true although the launcher refused, because the text did reach the user in the
    // window.
    EXPECT_TRUE(OpenTextInNotepad(QStringLiteral("SELECT 1\r\nGO\r\n"), QStringLiteral("Shop")));
    ASSERT_EQ(launcher.editorFiles.size(), 1);
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              launcher.failure + QStringLiteral(".") + CRLF + CRLF
                  + QStringLiteral("The text is shown in Tablewright's own text window instead."));
    EXPECT_EQ(ui().messageBoxes[0].title, App::Title());
    ASSERT_EQ(windows.shown.size(), 1u);
    EXPECT_EQ(windows.shown[0].strText, QStringLiteral("SELECT 1\r\nGO\r\n"));
    EXPECT_EQ(windows.shown[0].strTitle, QStringLiteral("Shop"));
    // The window's answer is the result.
    windows.Clear();
    windows.result = false;
    ui().Clear();
    EXPECT_FALSE(OpenTextInNotepad(QStringLiteral("SELECT 2"), QStringLiteral("Shop")));
    EXPECT_EQ(windows.shown.size(), 1u);
    // TearDown clears the launcher but not the windows, so the text shown last is dropped here.
    windows.Clear();
}
