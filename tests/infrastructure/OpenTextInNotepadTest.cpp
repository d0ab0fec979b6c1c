// Handing a text to the user's text editor: a private temporary file named
// from the title, opened through the installed launcher.

#include "IDesktopLauncher.h"
#include "TestSupport.h"
#include "modUtilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class OpenTextInNotepadTest : public UiTest {
protected:
    void TearDown() override
    {
        for (const QString& path : testsupport::Launcher().editorFiles)
            QFile::remove(path);
        testsupport::Launcher().Clear();
    }
};

} // namespace

TEST_F(OpenTextInNotepadTest, TheTextReachesTheEditorInAPrivateFileNamedFromTheTitle)
{
    struct Case { const char* title; const char* stem; };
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
    const QString text = QString::fromUtf8("-- TBWR File:    x\r\nSELECT '\xc3\xa9'\r\nGO\r\n");
    auto& launcher = testsupport::Launcher();
    for (const Case& c : cases) {
        launcher.Clear();
        ASSERT_TRUE(OpenTextInNotepad(text, QString::fromUtf8(c.title))) << c.title;
        ASSERT_EQ(launcher.editorFiles.size(), 1) << c.title;
        const QFileInfo file(launcher.editorFiles[0]);
        EXPECT_EQ(file.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath()) << c.title;
        const QString name = file.fileName();
        EXPECT_TRUE(name.startsWith(QString::fromUtf8(c.stem) + QLatin1Char('-'))) << c.title << " gave " << name.toStdString();
        EXPECT_TRUE(name.endsWith(QStringLiteral(".txt"))) << name.toStdString();
        EXPECT_GT(name.size(), QString::fromUtf8(c.stem).size() + 5) << "no unique part: " << name.toStdString();
        EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                        | QFileDevice::WriteOther),
                  QFileDevice::Permissions())
            << c.title;
        // Written as UTF-8, line breaks as they are; the file stays for the editor.
        EXPECT_EQ(testsupport::ReadFile(launcher.editorFiles[0]), text.toUtf8()) << c.title;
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
    EXPECT_NE(files[0], files[1]);
    EXPECT_EQ(testsupport::ReadFile(files[0]), QByteArray("one"));
    EXPECT_EQ(testsupport::ReadFile(files[1]), QByteArray("two"));
}

TEST_F(OpenTextInNotepadTest, TheLaunchersAnswerIsTheResult)
{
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
    RemoveTemporaryFiles();
    for (const QString& path : launcher.editorFiles)
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(OpenTextInNotepadTest, WithoutAnOutsideEditorTheTextGoesToTheProgramsWindowAndNoFileIsWritten)
{
    auto& launcher = testsupport::Launcher();
    auto& windows = testsupport::TextWindowsShown();
    launcher.textEditor = false;
    const QString text = QStringLiteral("SELECT 1\r\nGO\r\n");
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
    EXPECT_EQ(TextWindowCaption(QString()), QStringLiteral("Untitled - Tablewright"));
    EXPECT_EQ(TextWindowCaption(QStringLiteral("Shop")), QStringLiteral("Shop"));
}
