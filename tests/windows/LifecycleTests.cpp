// Caption, the close question, the open-document count, dropped files and
// recovery copies at the desktop's shut-down.

#include "WindowTestFixture.h"

#include "App.h"
#include "CComment.h"
#include "ICommonDialogs.h"
#include "IMainWindowSettings.h"
#include "support/FakeCommonDialogs.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QRegularExpression>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

namespace LifecycleTests_ {

using windowtest::WindowTest;

// Each test queues its answers first, file names in commonDialogs.answers and message box buttons
// in HeadlessUI().queuedAnswers, and only then calls the window, because the window asks while the
// call is still running. The window and its document come from WindowTest.
class LifecycleTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        InstallCommonDialogs(&commonDialogs);
        MemoryMainWindow().Reset();
        // A fatal failure in SetUp keeps the test body from running, so no test writes to a folder
        // that was not created.
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override
    {
        // The installed pointer refers to a member of this fixture, so it is withdrawn before the
        // fixture object is destroyed.
        InstallCommonDialogs(nullptr);
        MemoryMainWindow().Reset();
        WindowTest::TearDown();
    }
    QString PathIn(const QString& name) const { return folder.path() + QLatin1Char('/') + name; }
    // Saves the document under the name in the temporary folder and leaves it pointing at that
    // file. The path is set first because the save takes no file name. A failed save is reported,
    // but the path is still returned.
    QString SavedDocument(const QString& name)
    {
        const QString path = PathIn(name);
        document().setStrPathAndFileName(path);
        EXPECT_TRUE(document().SaveDatabaseSchemaToFile());
        return path;
    }
    static void MakeReadOnly(const QString& path)
    {
        // setPermissions replaces the whole set, so leaving out the write flags is what makes the
        // file read-only.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }

    testsupport::FakeCommonDialogs commonDialogs;
    QTemporaryDir folder;
};

TEST_F(LifecycleTest, TheCaptionShowsTheNameOrPathAndReadOnly)
{
    document().setStrDatabaseSchemaName(QStringLiteral("Orders"));
    window->SetFormCaption();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Orders"));

    const QString path = SavedDocument(QStringLiteral("orders.xtwr"));
    MakeReadOnly(path);
    // Nothing tells the window that the permissions changed on disk, so the caption is asked for
    // again.
    window->SetFormCaption();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Orders - READ ONLY"));

    // Without a schema name the caption falls back to the full path, and the read-only suffix
    // still follows it.
    document().setStrDatabaseSchemaName(QString());
    window->SetFormCaption();
    EXPECT_EQ(window->windowTitle(), path + QStringLiteral(" - READ ONLY"));

    // A Save As to a writable file drops the suffix.
    document().setStrDatabaseSchemaName(QStringLiteral("Orders"));
    commonDialogs.answers.push_back(PathIn(QStringLiteral("copy.xtwr")));
    // SetFormCaption is not called after this, so Save As has to refresh the caption itself.
    EXPECT_TRUE(window->SaveAsDatabaseSchemaFile());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Orders"));

    // With neither a name nor a path the caption is empty, without a suffix.
    document().setStrPathAndFileName(QString());
    document().setStrDatabaseSchemaName(QString());
    window->SetFormCaption();
    EXPECT_EQ(window->windowTitle(), QString());
}

TEST_F(LifecycleTest, TheCloseQuestion)
{
    // The fields up to saveAsAnswer set the case up; cancel, dirtyAfter and recent are what
    // Form_QueryUnload must leave behind.
    struct Case {
        const char* name;
        int answer;
        bool saved;           // the document has a file
        bool readOnly;
        // Empty means that no file name is queued, which the cases with a Yes and no usable file
        // expect to act as a cancelled Save As, and so as a cancelled close.
        QString saveAsAnswer;
        bool cancel;
        bool dirtyAfter;
        bool recent;
    };
    const std::vector<Case> cases = {
        {"yes", vbYes, true, false, {}, false, false, true},
        {"no", vbNo, true, false, {}, false, true, false},
        {"cancel", vbCancel, true, false, {}, true, true, false},
        {"never saved, dialog cancelled", vbYes, false, false, {}, true, true, false},
        {"never saved, named", vbYes, false, false, QStringLiteral("named.xtwr"), false, false, true},
        {"read-only, saved elsewhere", vbYes, true, true, QStringLiteral("elsewhere.xtwr"), false, false, true},
        {"read-only, save as cancelled", vbYes, true, true, {}, true, true, false},
    };
    // Numbers the files so that no case saves over one from an earlier case. The sixth case, for
    // example, makes sales5.xtwr read-only and saves to 5elsewhere.xtwr, while the seventh starts
    // from a new sales6.xtwr.
    int index = 0;
    for (const Case& test : cases) {
        MemoryMainWindow().Reset();
        HeadlessUI().Clear();
        commonDialogs.answers.clear();
        document().setStrDatabaseSchemaName(QStringLiteral("Sales"));
        // The cases share one document, so the path of the previous case has to go, or a "never
        // saved" case would still have a file.
        document().setStrPathAndFileName(QString());
        if (test.saved) {
            const QString path = SavedDocument(QStringLiteral("sales%1.xtwr").arg(index));
            if (test.readOnly)
                MakeReadOnly(path);
        }
        if (!test.saveAsAnswer.isEmpty())
            commonDialogs.answers.push_back(PathIn(QString::number(index) + test.saveAsAnswer));
        ++index;
        // Set after SavedDocument, so that its save cannot leave the document clean and the
        // question unasked.
        document().setBlnDirty(true);
        HeadlessUI().queuedAnswers = {test.answer};
        bool cancel = false;
        window->Form_QueryUnload(cancel, vbFormControlMenu);
        // Stops here when no box was shown, because front() on an empty list is undefined.
        ASSERT_FALSE(HeadlessUI().messageBoxes.empty()) << test.name;
        const RecordedMessageBox& question = HeadlessUI().messageBoxes.front();
        EXPECT_EQ(question.prompt, QStringLiteral("Do you want to save changes you made to 'Sales'?")) << test.name;
        EXPECT_EQ(question.buttons, vbYesNoCancel + vbQuestion + vbDefaultButton1) << test.name;
        EXPECT_EQ(question.title, App::ProductName()) << test.name;
        EXPECT_EQ(cancel, test.cancel) << test.name;
        EXPECT_EQ(document().blnDirty(), test.dirtyAfter) << test.name;
        // The path is read after the close, so a Save As must have recorded the new file, not the
        // old one. In the never saved and cancelled case the path is empty while the reset tag is
        // "Empty", so the two still differ.
        EXPECT_EQ(MemoryMainWindow().RecentFileTag(1) == document().strPathAndFileName(), test.recent) << test.name;
    }
    // Nothing changed: no question.
    HeadlessUI().Clear();
    document().setBlnDirty(false);
    bool cancel = false;
    window->Form_QueryUnload(cancel, vbFormMDIForm);
    EXPECT_FALSE(cancel);
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
}

TEST_F(LifecycleTest, TheCountSurvivesARevertAndReturnsToZero)
{
    EXPECT_EQ(mainWindow.lngOpenDatabaseSchemaCount(), 1);
    // Clear and Initialize run on a window that is already counted; the count must stay at 1 and
    // the document must point back at the same window.
    window->Clear();
    window->Initialize();
    EXPECT_EQ(mainWindow.lngOpenDatabaseSchemaCount(), 1);
    EXPECT_EQ(document().frmTarget(), window.get());
    windowtest::TestDocumentWindow second;
    second.Form_Load();
    EXPECT_EQ(mainWindow.lngOpenDatabaseSchemaCount(), 2);
    second.Form_Unload();
    // Unloading and then destroying the window may count it down only once: 2 after the second
    // window loads, 1 after it unloads, 0 here.
    window->Form_Unload();
    window.reset();
    EXPECT_EQ(mainWindow.lngOpenDatabaseSchemaCount(), 0);
    // The commands of a closed window are switched off.
    EXPECT_EQ(mainWindow.undoRedoCalls.back(), (std::vector<bool>{false, false}));
    // back() is the latest call, so these checks look at the state the closing window left in the
    // main window.
    EXPECT_EQ(mainWindow.alignmentCalls.back(), std::vector<bool>(10, false));
    EXPECT_EQ(mainWindow.cutCopyPasteCalls.back(), std::vector<bool>(4, false));
    EXPECT_EQ(mainWindow.zoomCalls.back().percentage, 0);
}

TEST_F(LifecycleTest, OnlyDocumentFilesAreAcceptedAndOpenedLastFirst)
{
    struct Case {
        QStringList files;
        QStringList opened;
    };
    // The extension is compared without regard to case and the spelling of the path is kept. Only
    // the ending counts, so a.xtwr.bak is refused. From notes.txt, b.Xtwr and c.xtwr the result is
    // c.xtwr, then b.Xtwr.
    const std::vector<Case> cases = {
        {{QStringLiteral("/d/a.xtwr")}, {QStringLiteral("/d/a.xtwr")}},
        {{QStringLiteral("/d/A.XTWR")}, {QStringLiteral("/d/A.XTWR")}},
        {{QStringLiteral("/d/a.xtwr.bak")}, {}},
        {{QStringLiteral("/d/notes.txt"), QStringLiteral("/d/b.Xtwr"), QStringLiteral("/d/c.xtwr")},
         {QStringLiteral("/d/c.xtwr"), QStringLiteral("/d/b.Xtwr")}},
        {{}, {}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(DatabaseSchemaFilesToOpen(test.files), test.opened) << test.files.join(QLatin1Char(' ')).toStdString();
        // A drag is accepted as soon as one of its files would be opened.
        EXPECT_EQ(mainWindow.HandleDragOver(test.files), !test.opened.isEmpty());
    }
}

TEST_F(LifecycleTest, DragsOverTheWindowAndTheCanvasGoToTheMainWindow)
{
    // The canvas viewport receives drag events of its own, so it is tried as well as the window
    // around it.
    for (QWidget* target : {static_cast<QWidget*>(window.get()), window->picClientArea()->viewport()}) {
        mainWindow.drops.clear();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QStringLiteral("/d/one.xtwr")),
                      QUrl::fromLocalFile(QStringLiteral("/d/two.txt"))});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        // Exactly one: a drop handled by both the canvas and the window would be recorded twice.
        ASSERT_EQ(mainWindow.drops.size(), 1U);
        // The list is passed on whole, two.txt included; choosing the files to open is left to the
        // main window.
        EXPECT_EQ(mainWindow.drops.front(),
                  (QStringList{QStringLiteral("/d/one.xtwr"), QStringLiteral("/d/two.txt")}));

        QMimeData text;
        text.setUrls({QUrl::fromLocalFile(QStringLiteral("/d/two.txt"))});
        QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &refused);
        EXPECT_FALSE(refused.isAccepted());
    }
}

TEST_F(LifecycleTest, AShutDownWithoutInteractionKeepsARecoveryCopy)
{
    document().setStrDatabaseSchemaName(QStringLiteral("Sales"));
    const QString path = SavedDocument(QStringLiteral("sales.xtwr"));
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();
    document().setStrDatabaseSchemaName(QStringLiteral("Sales changed"));
    // The new name alone must make the document dirty, or there would be no changes to rescue.
    ASSERT_TRUE(document().blnDirty());
    MemoryMainWindow().Reset();
    HeadlessUI().Clear();

    // Starts as true, so the check below shows that Form_QueryUnload sets it to false and does not
    // merely leave it alone.
    bool cancel = true;
    window->Form_QueryUnload(cancel, vbAppWindows);
    EXPECT_FALSE(cancel);
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
    const QDir recovery(App::JoinPath(App::Path(), QStringLiteral("Recovery")));
    // The copy is named after the file, sales, and not after the schema, which is now called
    // "Sales changed".
    const QStringList copies = recovery.entryList({QStringLiteral("sales-*.xtwr")}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^sales-\\d{8}-\\d{6}\\.xtwr$")).match(copies.front()).hasMatch());
    // The document, its file and the recent-file list are as they were.
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), before);
    EXPECT_EQ(document().strPathAndFileName(), path);
    EXPECT_TRUE(document().blnDirty());
    // "Empty" is the tag of an unused entry after Reset, so the recovery copy did not enter the
    // list.
    EXPECT_EQ(MemoryMainWindow().RecentFileTag(1), QStringLiteral("Empty"));
    // The copy holds the changes.
    CDatabaseSchema reread;
    windowtest::TestDocumentWindow host;
    reread.setFrmTarget(&host);
    EXPECT_TRUE(reread.LoadDatabaseSchemaFromFile(recovery.filePath(copies.front())));
    EXPECT_EQ(reread.strDatabaseSchemaName(), QStringLiteral("Sales changed"));
    // host is declared after reread and is destroyed first, so the link is cut before reread could
    // be left with a dead window.
    reread.setFrmTarget(nullptr);
    // Leftover copies would break the count of exactly one in a later run.
    QDir(recovery).removeRecursively();

    // With interaction the question comes as for a close.
    HeadlessUI().Clear();   // reading the copy asks about its naming convention
    HeadlessUI().queuedAnswers = {vbCancel};
    cancel = false;
    window->Form_QueryUnload(cancel, vbFormMDIForm);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(HeadlessUI().messageBoxes.size(), 1U);
}

TEST_F(LifecycleTest, RecoveryCopyNames)
{
    const QDateTime time(QDate(2026, 12, 17), QTime(18, 5, 9));
    // The file's base name takes precedence over the schema name "x", and one-digit parts of the
    // time are padded: 18:05:09 gives 180509.
    EXPECT_EQ(frmDatabaseSchema::RecoveryCopyFileName(QStringLiteral("/data/My Sales.xtwr"), QStringLiteral("x"), time),
              QStringLiteral("My Sales-20261217-180509.xtwr"));
    // Without a path the schema name is used, less the characters that do not belong in a file
    // name: the colon and the slash go, the space stays.
    EXPECT_EQ(frmDatabaseSchema::RecoveryCopyFileName(QString(), QStringLiteral("New: Schema/2"), time),
              QStringLiteral("New Schema2-20261217-180509.xtwr"));
    // Nothing of "//" survives that filter, so some other text has to stand before the date.
    EXPECT_FALSE(frmDatabaseSchema::RecoveryCopyFileName(QString(), QStringLiteral("//"), time).startsWith(QLatin1Char('-')));
}

} // namespace LifecycleTests_

namespace LifecycleTests_ {

TEST_F(LifecycleTest, ClosingTheWindowAsksAndUnloadsUnlessCancelled)
{
    document().setStrDatabaseSchemaName(QStringLiteral("Sales"));
    document().setBlnDirty(true);
    HeadlessUI().queuedAnswers = {vbCancel};
    // close() returns false when the window refuses to close; the document and the count must then
    // be untouched.
    EXPECT_FALSE(window->close());
    EXPECT_NE(window->dbsDatabaseSchema(), nullptr);
    EXPECT_EQ(mainWindow.lngOpenDatabaseSchemaCount(), 1);
    HeadlessUI().queuedAnswers = {vbNo};
    EXPECT_TRUE(window->close());
    // The unload releases the document while the window object itself still exists.
    EXPECT_EQ(window->dbsDatabaseSchema(), nullptr);
    EXPECT_EQ(mainWindow.lngOpenDatabaseSchemaCount(), 0);
    window.reset();
}

} // namespace LifecycleTests_

namespace LifecycleTests_ {

TEST_F(LifecycleTest, AFileOpenedIntoAWindowKeepsItsBoxPositions)
{
    // Fixes the resolution the file is saved at, so that the result does not depend on the screen.
    window->dotsPerInchX = 96;
    window->dotsPerInchY = 96;
    SetPages(3, 3);
    auto comment = std::make_unique<CComment>();
    // Ownership moves to the document in Append, so a plain pointer is kept for the settings that
    // follow.
    CComment* added = comment.get();
    added->SetDatabaseSchema(&document(), document().lngNewSchemaObjectIndex());
    document().Append(std::move(comment));
    added->setStrCommentTitle(QStringLiteral("Kept"));
    added->setLngLeft(700);
    added->setLngTop(900);
    const QString path = SavedDocument(QStringLiteral("boxes.xtwr"));

    // Once at the resolution of the saving window and once at one and a half times that.
    for (double dpi : {96.0, 144.0}) {
        windowtest::TestDocumentWindow other;
        other.dotsPerInchX = dpi;
        other.dotsPerInchY = dpi;
        other.resize(600, 400);
        other.Form_Load();
        ASSERT_TRUE(other.LoadDatabaseSchemaFile(path)) << dpi;
        CDatabaseSchema& loaded = *other.dbsDatabaseSchema();
        ASSERT_EQ(loaded.lngCommentCount(), 1);
        EXPECT_EQ(loaded.clsComment(1)->lngLeft(), 700) << dpi;
        EXPECT_EQ(loaded.clsComment(1)->lngTop(), 900) << dpi;
        // The drawing area follows the resolution, 3 * 5 * 96 = 1440 and 3 * 5 * 144 = 2160, while
        // the box positions above must not be scaled.
        EXPECT_EQ(loaded.lngWidth(), static_cast<int32_t>(3 * 5 * dpi)) << dpi;
        EXPECT_EQ(other.windowTitle(), loaded.strDatabaseSchemaName());
        other.Form_Unload();
    }
}

} // namespace LifecycleTests_
