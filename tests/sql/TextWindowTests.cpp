// The program's own text window: the combined script and the collected errors
// shown in it under their titles, its colouring, Save As writing the same
// bytes, a failed save keeping the earlier file, and the close question.

#include "sql/GeneratorTestFixture.h"

#include "CDialogForm.h"
#include "CTextWindows.h"
#include "ICommonDialogs.h"
#include "IDesktopLauncher.h"
#include "ctlSQLTextBox.h"
#include "frmTextWindow.h"
#include "modWriteLogUtilities.h"
#include "support/FakeCommonDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using textconstants::CRLF;

namespace {

// Every text goes to real text windows: no outside editor is chosen.
class TextWindowTest : public GeneratorTest {
protected:
    // The launcher, the text windows and the common dialogs set here are shared beyond this
    // fixture, so whatever is switched here has to be switched back in TearDown.
    void SetUp() override
    {
        GeneratorTest::SetUp();
        testsupport::Launcher().textEditor = false;
        InstallTextWindows(&windows);
        InstallCommonDialogs(&commonDialogs);
        ASSERT_TRUE(saveFolder.isValid());
    }
    // The installed pointers lead to members of this fixture, which die with it. They are replaced
    // before the base class tears down, or later code would reach destroyed objects through them.
    void TearDown() override
    {
        InstallCommonDialogs(nullptr);
        InstallTextWindows(&testsupport::TextWindowsShown());
        testsupport::Launcher().textEditor = true;
        GeneratorTest::TearDown();
    }

    // Gives null both when no window is open and when several are, so a caller's check for null
    // also proves that there is exactly one.
    frmTextWindow* OnlyWindow()
    {
        const std::vector<frmTextWindow*> open = windows.OpenWindows();
        return open.size() == 1 ? open.front() : nullptr;
    }
    // Looks the action up by its object name and gives null if the window has none of that name,
    // so renaming an action in the form breaks the tests that trigger it.
    static QAction* Action(frmTextWindow* window, const char* name)
    {
        return window->findChild<QAction*>(QString::fromLatin1(name));
    }

    // Both fakes and windows are installed by address, so they must be members rather than locals
    // of SetUp: they have to live through the test body and TearDown.
    CTextWindows windows;
    testsupport::FakeCommonDialogs commonDialogs;
    QTemporaryDir saveFolder;
};

} // namespace

TEST_F(TextWindowTest, TheCombinedScriptOpensUnderTheSchemasNameAndSaveAsWritesItsBytes)
{
    const EveryKind made = AddEveryKind();
    dbs->setStrDatabaseSchemaName(QStringLiteral("Shop"));
    udtGenerateSQLFormValues values;
    values.enuGenerateTo = GenerateToNotepad;
    values.strGenerateToFileFilename = QStringLiteral("Shop");
    values.lngTableIDs = {made.customers->lngTableID(), made.orders->lngTableID()};
    // The same request is run twice, first for the outside editor and then for the text window.
    // The form values are set anew and a fresh generator is made each time, so the two texts can
    // be compared directly.
    const auto run = [&] {
        dialog.values = values;
        bool dropAll = false;
        CGenerateDatabaseSchemaSQL generator;
        return generator.GenerateSQL(dbs.get(), false, dropAll);
    };
    // What an outside editor would get, for comparison.
    testsupport::Launcher().textEditor = true;
    ASSERT_TRUE(run());
    ASSERT_EQ(testsupport::Launcher().editorTexts.size(), 1);
    const QString editorText = testsupport::Launcher().editorTexts.first();
    // The file handed to the editor is deleted while its path is still recorded, since Clear then
    // empties the record. The later check that no editor file exists therefore speaks of the
    // second run alone.
    QFile::remove(testsupport::Launcher().editorFiles.first());
    testsupport::Launcher().Clear();
    testsupport::Launcher().textEditor = false;
    // The editor run opened no text window, so the one found below must come from the second run.
    ASSERT_TRUE(windows.OpenWindows().empty());

    ASSERT_TRUE(run());
    EXPECT_EQ(ui().statusTexts.last(), QStringLiteral("Generate SQL Completed"));

    frmTextWindow* window = OnlyWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Shop"));
    EXPECT_TRUE(window->isWindow());
    EXPECT_FALSE(window->isModal());
    const QString script = window->Text();
    EXPECT_EQ(script, editorText);
    EXPECT_TRUE(script.contains(QStringLiteral("CREATE TABLE")));
    // The text fills the window below its menu bar.
    QApplication::processEvents();
    const QWidget* menuBar = window->findChild<QWidget*>(QStringLiteral("mnuBar"));
    ASSERT_NE(menuBar, nullptr);
    // The text box reports its position relative to its own parent, so its corner is mapped into
    // the window before it is compared with the menu bar. The checks below leave a few pixels for
    // frames.
    const QRect box(window->rtbText()->mapTo(window, QPoint(0, 0)), window->rtbText()->size());
    EXPECT_LE(box.top(), menuBar->geometry().bottom() + 2);
    EXPECT_GE(box.height(), window->height() - menuBar->height() - 4);
    // Coloured as SQL, editable, and nothing was written anywhere.
    EXPECT_TRUE(window->rtbText()->FormatSQL());
    EXPECT_FALSE(window->rtbText()->Locked());
    EXPECT_TRUE(testsupport::Launcher().editorFiles.isEmpty());
    // A run that only shows its script must not even create the output folder.
    EXPECT_FALSE(QFileInfo::exists(folder));

    const QString path = QDir(saveFolder.path()).filePath(QStringLiteral("Shop.sql"));
    // The answer has to be queued before the action is triggered, because the dialog is asked
    // during the trigger call.
    commonDialogs.answers = {path};
    Action(window, "mnuFileSaveAs")->trigger();
    ASSERT_EQ(commonDialogs.calls.size(), 1u);
    // The dialog proposes the window title with .txt, but the path it returns is used as given,
    // here with .sql.
    EXPECT_EQ(commonDialogs.calls[0].fileName, QStringLiteral("Shop.txt"));
    // The saved bytes are the window's text in UTF-8, with its line ends unchanged.
    EXPECT_EQ(testsupport::ReadFile(path), script.toUtf8());
    EXPECT_TRUE(ui().messageBoxes.empty());

    // Unedited, it closes without a question and goes.
    window->close();
    QApplication::processEvents();
    EXPECT_TRUE(windows.OpenWindows().empty());
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(TextWindowTest, CollectedErrorsOpenInAnUntitledWindowOfTheirOwn)
{
    // Errors logged from here on are held back until StopErrorCaching, which asks once whether to
    // show them.
    StartErrorCaching();
    WriteLog(QStringLiteral("first failure"), true);
    WriteLog(QStringLiteral("second failure"), true);
    // The Yes must be waiting before caching stops, since the question is put inside that call.
    ui().queuedAnswers = {vbYes};
    StopErrorCaching(true, QStringLiteral("pasting"));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Review Errors?"));

    frmTextWindow* window = OnlyWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Untitled - Tablewright"));
    // The heading is built from the number of cached errors, two here, and the activity passed to
    // StopErrorCaching.
    EXPECT_TRUE(window->Text().startsWith(QStringLiteral("2 errors have been encountered while pasting.") + CRLF
                                          + CRLF + QStringLiteral("first failure")));
    EXPECT_TRUE(window->Text().contains(QStringLiteral("second failure")));
    // It is no main window: dialogs opened meanwhile are never owned by it.
    EXPECT_NE(CDialogForm::DialogOwner(true), window);
    // A second text gets a second window; the first stays.
    ASSERT_TRUE(OpenTextInNotepad(QStringLiteral("SELECT 1"), QStringLiteral("Other")));
    // The count is asserted, not just expected, because the next lines index into the list. New
    // windows are added at its end, so the first keeps position 0.
    ASSERT_EQ(windows.OpenWindows().size(), 2u);
    EXPECT_EQ(windows.OpenWindows()[1]->windowTitle(), QStringLiteral("Other"));
    EXPECT_EQ(windows.OpenWindows()[0], window);
    EXPECT_TRUE(testsupport::Launcher().editorFiles.isEmpty());
}

TEST_F(TextWindowTest, AFailedSaveNamesTheFileAndTheReason)
{
    ASSERT_TRUE(OpenTextInNotepad(QStringLiteral("SELECT 1\r\nGO\r\n"), QStringLiteral("Shop")));
    frmTextWindow* window = OnlyWindow();
    ASSERT_NE(window, nullptr);
    const QString path = QDir(saveFolder.path()).filePath(QStringLiteral("kept.txt"));
    ASSERT_TRUE(testsupport::WriteFile(path, QByteArray("earlier")));
    // A folder that bears the name of the target file makes the write fail although its parent
    // folder exists.
    const QString folderInTheWay = QDir(saveFolder.path()).filePath(QStringLiteral("folder.txt"));
    ASSERT_TRUE(QDir().mkpath(folderInTheWay));

    // Two different causes are tried: a parent folder that does not exist, and a target that is
    // itself a folder. Both must be reported in the same form.
    for (const QString& bad : {QDir(saveFolder.path()).filePath(QStringLiteral("no/such/kept.txt")), folderInTheWay}) {
        SCOPED_TRACE(bad.toStdString());
        // Messages are cleared on each pass so that the count of one below belongs to this path
        // alone.
        ui().Clear();
        EXPECT_FALSE(window->SaveTo(bad));
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        const QString opening = QStringLiteral("Could not save ") + QDir::toNativeSeparators(bad) + QStringLiteral(".\r\n\r\n");
        EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(opening));
        // A prompt longer than its fixed opening shows that some reason follows. The wording of
        // the reason is not checked.
        EXPECT_GT(ui().messageBoxes[0].prompt.size(), opening.size()) << "no reason given";
        EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Save As"));
        // A failed save must leave the text in the window, or the user would have nothing left to
        // save elsewhere.
        EXPECT_TRUE(window->rtbText()->Text().startsWith(QStringLiteral("SELECT 1")));
    }
    EXPECT_EQ(testsupport::ReadFile(path), QByteArray("earlier"));
    // Over an earlier file, the whole text replaces it.
    ui().Clear();
    EXPECT_TRUE(window->SaveTo(path));
    // The new text has 14 bytes and the old one 7, and nothing of the old may remain.
    EXPECT_EQ(testsupport::ReadFile(path), QByteArray("SELECT 1\r\nGO\r\n"));
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(TextWindowTest, ClosingAnEditedTextAsksWhetherToSaveIt)
{
    ASSERT_TRUE(OpenTextInNotepad(QStringLiteral("SELECT 1"), QStringLiteral("Shop")));
    frmTextWindow* window = OnlyWindow();
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    window->rtbText()->hWnd()->setFocus();
    // The text is changed by key events rather than by a setter, because the close question
    // depends on the dirty flag that typing sets.
    QTest::keyClicks(window->rtbText()->hWnd(), QStringLiteral("x"));
    ASSERT_TRUE(window->rtbText()->blnDirty());

    struct Step {
        int answer;
        bool stays;
    };
    const QString path = QDir(saveFolder.path()).filePath(QStringLiteral("edited.txt"));
    // Cancel keeps it; Yes with the Save As cancelled keeps it; Yes with a path saves and closes.
    for (const Step step : {Step{vbCancel, true}, Step{vbYes, true}}) {
        ui().Clear();
        ui().queuedAnswers = {step.answer};
        window->close();
        QApplication::processEvents();
        ASSERT_EQ(windows.OpenWindows().size(), 1u);
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Do you want to save changes to Shop?"));
    }
    ui().Clear();
    ui().queuedAnswers = {vbYes};
    commonDialogs.answers = {path};
    // The text is read before closing, as the window pointer must not be used once the window has
    // gone.
    const QString edited = window->Text();
    window->close();
    QApplication::processEvents();
    EXPECT_TRUE(windows.OpenWindows().empty());
    EXPECT_EQ(testsupport::ReadFile(path), edited.toUtf8());
}

TEST_F(TextWindowTest, EscapeAndCtrlWCloseTheWindowAndAnEditedTextAsksFirst)
{
    struct Key {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Key keys[] = {{"Escape", Qt::Key_Escape, Qt::NoModifier}, {"Ctrl+W", Qt::Key_W, Qt::ControlModifier}};
    for (const Key& key : keys) {
        SCOPED_TRACE(key.what);
        // The window must be active before the key is sent, since shortcuts are matched against
        // the active window. An assertion that fails in here leaves only this lambda, not the
        // test.
        const auto press = [&](frmTextWindow* window) {
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            QTest::keyClick(window->rtbText()->hWnd(), key.key, key.modifiers);
            QApplication::processEvents();
        };
        // Unedited, the window just goes.
        ASSERT_TRUE(OpenTextInNotepad(QStringLiteral("SELECT 1"), QStringLiteral("Shop")));
        ui().Clear();
        // Each pass starts with no window open, because the one before ended by closing its last.
        // OnlyWindow relies on that.
        press(OnlyWindow());
        EXPECT_TRUE(windows.OpenWindows().empty());
        EXPECT_TRUE(ui().messageBoxes.empty());

        // Edited, it asks the close question: Cancel keeps it, No lets it go.
        ASSERT_TRUE(OpenTextInNotepad(QStringLiteral("SELECT 1"), QStringLiteral("Shop")));
        frmTextWindow* window = OnlyWindow();
        window->rtbText()->hWnd()->setFocus();
        QTest::keyClicks(window->rtbText()->hWnd(), QStringLiteral("x"));
        ASSERT_TRUE(window->rtbText()->blnDirty());
        ui().Clear();
        ui().queuedAnswers = {vbCancel};
        press(window);
        ASSERT_EQ(windows.OpenWindows().size(), 1u);
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Do you want to save changes to Shop?"));
        EXPECT_EQ(window->rtbText()->Text(), QStringLiteral("xSELECT 1"));   // the key typed nothing
        // The messages are not cleared here, so only the closing of the window is checked after
        // the No.
        ui().queuedAnswers = {vbNo};
        press(window);
        EXPECT_TRUE(windows.OpenWindows().empty());
    }
}

TEST_F(TextWindowTest, ClosingEveryWindowAsksForAnEditedTextAndStopsAtCancel)
{
    ASSERT_TRUE(OpenTextInNotepad(QStringLiteral("SELECT 1"), QStringLiteral("Plain")));
    ASSERT_TRUE(OpenTextInNotepad(QStringLiteral("SELECT 2"), QStringLiteral("Edited")));
    ASSERT_TRUE(OpenTextInNotepad(QStringLiteral("SELECT 3"), QStringLiteral("Last")));
    // The list follows the order of opening, so index 1 is the window titled Edited. Both pointers
    // are taken now because the positions shift once the first window closes.
    frmTextWindow* edited = windows.OpenWindows()[1];
    frmTextWindow* last = windows.OpenWindows()[2];
    edited->activateWindow();
    edited->rtbText()->hWnd()->setFocus();
    QTest::keyClicks(edited->rtbText()->hWnd(), QStringLiteral("x"));
    ASSERT_TRUE(edited->rtbText()->blnDirty());

    ui().Clear();
    ui().queuedAnswers = {vbCancel};
    // Windows are closed in the order they were opened: Plain goes unasked, Edited is cancelled,
    // and Last is never reached. The false result tells the caller that the closing was stopped.
    EXPECT_FALSE(windows.CloseTextWindows());
    QApplication::processEvents();
    EXPECT_EQ(windows.OpenWindows(), (std::vector<frmTextWindow*>{edited, last}));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Do you want to save changes to Edited?"));

    ui().Clear();
    ui().queuedAnswers = {vbNo};
    EXPECT_TRUE(windows.CloseTextWindows());
    QApplication::processEvents();
    EXPECT_TRUE(windows.OpenWindows().empty());
    // Only Edited asks again. Last has no changes and closes without a question, which leaves one
    // message for two windows.
    EXPECT_EQ(ui().messageBoxes.size(), 1u);
}
