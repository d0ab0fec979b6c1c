// A file opened with load errors, and Yes at "Review Errors?": the errors
// open in the program's own text window once the document window is up, on
// top and active, whichever way the file was opened.

#include "ExplorerRoutingFixture.h"

#include "CTextWindows.h"
#include "ICommonDialogControl.h"
#include "IDocumentCommandTarget.h"
#include "ITextWindows.h"
#include "IUserInterface.h"
#include "TestSupport.h"
#include "frmTextWindow.h"
#include "support/FakeCommonDialogControl.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <functional>

namespace LoadErrorsWindowTests_ {

// The program's text windows, noting for each text whether the document
// window of the file being opened was up (current and shown) by then.
class NotingTextWindows : public ITextWindows {
public:
    bool ShowText(const QString& text, const QString& title) override
    {
        documentUpWhenShown.push_back(documentUp && documentUp());
        return windows.ShowText(text, title);
    }
    bool CloseTextWindows() override { return windows.CloseTextWindows(); }

    CTextWindows windows;
    std::function<bool()> documentUp;
    std::vector<bool> documentUpWhenShown;
};

// Yes at "Review Errors?", every other box its default answer.
class ReviewingUserInterface : public HeadlessUserInterface {
public:
    int MessageBox(const QString& prompt, int buttons, const QString& title) override
    {
        const int answer = HeadlessUserInterface::MessageBox(prompt, buttons, title);
        if (title != QStringLiteral("Review Errors?"))
            return answer;
        ++reviewQuestions;
        return vbYes;
    }
    int reviewQuestions = 0;
};

// File > Open answered with one path.
class OpenAnswering : public testsupport::FakeCommonDialogControl {
public:
    QString ShowOpen(const udtFileDialogRequest&) override { return path; }
    QString path;
};

class LoadErrorsWindowTest : public ExplorerFrameTest {
protected:
    void SetUp() override
    {
        ExplorerFrameTest::SetUp();
        testsupport::Launcher().textEditor = false;   // the program's own window, not an outside editor
        InstallTextWindows(&textWindows);
        InstallCommonDialogControl(&openDialog);
        InstallUserInterface(&ui);
    }
    void TearDown() override
    {
        InstallUserInterface(nullptr);
        InstallCommonDialogControl(nullptr);
        InstallTextWindows(&testsupport::TextWindowsShown());
        for (const QString& each : damaged)
            QFile::remove(each);
        testsupport::Launcher().Clear();
        ExplorerFrameTest::TearDown();
    }
    // A copy of the fixture file with one element the reader does not know.
    QString DamagedCopy(const QString& name)
    {
        QByteArray bytes = testsupport::ReadFile(path);
        bytes.replace("<DatabaseSchemaObjects>", "<Unexpected/><DatabaseSchemaObjects>");
        const QString copy = QDir(testsupport::HomeFolder()).filePath(name + QStringLiteral(".xtwr"));
        EXPECT_TRUE(testsupport::WriteFile(copy, bytes));
        damaged.append(copy);
        return copy;
    }
    // The document window of the file, when it is the current one and shown.
    bool IsCurrentAndShown(const QString& file) const
    {
        QWidget* current = frame->frmCurrentDatabaseSchema();
        IDocumentCommandTarget* target = current ? DocumentCommandTarget(current) : nullptr;
        return target && target->strPathAndFileName() == file && current->isVisible();
    }

    NotingTextWindows textWindows;
    OpenAnswering openDialog;
    ReviewingUserInterface ui;
    QStringList damaged;
};

TEST_F(LoadErrorsWindowTest, TheErrorsWindowIsOnTopAndActiveOnceTheDocumentWindowIsUp)
{
    struct Way {
        const char* name;
        std::function<void(frmMain&, const QString&)> open;
    };
    OpenAnswering& dialog = openDialog;
    const Way ways[] = {
        {"File Open",
         [&dialog](frmMain& main, const QString& file) {
             dialog.path = file;
             main.mnuFileOpen_Click();
         }},
        {"Recent File",
         [](frmMain& main, const QString& file) {
             main.AddRecentFileToMenu(file);
             main.mnuFileRecentFile_Click(1);
         }},
        {"Command Line",
         [](frmMain& main, const QString& file) { main.ProcessCommandLine({QStringLiteral("tablewright"), file}); }},
        {"Second Start", [](frmMain& main, const QString& file) { main.HandleLoadFileRequest(file); }},
        {"Drop", [](frmMain& main, const QString& file) { main.HandleDragDrop({file}); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const QString file = DamagedCopy(QString::fromLatin1(way.name));
        ASSERT_TRUE(textWindows.windows.CloseTextWindows());
        QApplication::processEvents();
        textWindows.documentUpWhenShown.clear();
        textWindows.documentUp = [this, file] { return IsCurrentAndShown(file); };
        ui.Clear();
        ui.reviewQuestions = 0;

        way.open(*frame, file);

        EXPECT_EQ(ui.reviewQuestions, 1);
        EXPECT_TRUE(IsCurrentAndShown(file));
        ASSERT_EQ(textWindows.documentUpWhenShown, std::vector<bool>{true});
        ASSERT_EQ(textWindows.windows.OpenWindows().size(), 1u);
        frmTextWindow* errors = textWindows.windows.OpenWindows().front();
        EXPECT_TRUE(errors->Text().startsWith(QStringLiteral("1 errors have been encountered while loading")));
        EXPECT_TRUE(errors->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(errors));
    }
}

} // namespace LoadErrorsWindowTests_
