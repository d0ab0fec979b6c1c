// The target database and script page commands of the document window with
// the real dialogs: OK is one undo step that Undo reverts, Cancel and an
// unchanged OK leave the saved document byte for byte, and the edits survive
// a save and a reload.

#include "WindowTestFixture.h"

#include "CDocumentDialogs.h"
#include "TestSupport.h"
#include "ctlSQLTextBox.h"
#include "frmEditBeforeAfterScripts.h"
#include "frmEditTargetDatabase.h"
#include "support/FakeClock.h"
#include "support/DialogDriver.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace GenerationDialogCommandsTests_ {

using windowtest::WindowTest;

// Gives each test a document with known values: server "old", script page 1 holding "PRINT 1", and
// a file path in a temporary folder. The tests compare against these literals, so changing one
// here changes what they must expect.
class GenerationDialogCommandsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        InstallDocumentDialogs(&dialogs);
        ASSERT_TRUE(folder.isValid());
        udtServerConnection target;
        target.lngType = 1;
        target.strServer = QStringLiteral("old");
        target.strName = QStringLiteral("Shop");
        target.blnUseWindowsAuthentication = true;
        document().SetDatabaseTarget(target);
        document().setStrBeforeScript(1, QStringLiteral("PRINT 1"));
        document().setStrPathAndFileName(QDir(folder.path()).filePath(QStringLiteral("Shop.xtwr")));
        // Setting up the document must not count as an edit. With the undo list empty here, the
        // tests can expect exactly 0 after Cancel and 1 after OK.
        window->ClearUndo();
    }
    void TearDown() override
    {
        // The installed pointer refers to a member of this fixture, so it is withdrawn before the
        // member is destroyed.
        InstallDocumentDialogs(nullptr);
        WindowTest::TearDown();
    }
    // Writes the document to its path and returns the bytes of the file. A failed save marks the
    // test as failed but does not stop it.
    QByteArray Saved()
    {
        EXPECT_TRUE(document().SaveDatabaseSchemaToFile());
        return testsupport::ReadFile(document().strPathAndFileName());
    }

    testsupport::ScopedFakeClock clock;
    CDocumentDialogs dialogs;
    QTemporaryDir folder;
};

TEST_F(GenerationDialogCommandsTest, TargetDatabaseOKIsOneUndoStepAndCancelChangesNothing)
{
    const QByteArray before = Saved();
    // The action is registered before the command, because the command does not return until the
    // modal dialog has closed.
    WhenModalLoaded<frmEditTargetDatabase>([](frmEditTargetDatabase& form) {
        form.findChild<QLineEdit*>(QStringLiteral("txtServer"))->setText(QStringLiteral("changed"));
        form.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    window->EditSchemaTargetDatabase();
    EXPECT_EQ(window->lngUndoCount(), 0);
    EXPECT_EQ(Saved(), before);

    WhenModalLoaded<frmEditTargetDatabase>([](frmEditTargetDatabase& form) {
        form.findChild<QLineEdit*>(QStringLiteral("txtServer"))->setText(QStringLiteral("new"));
        form.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    window->EditSchemaTargetDatabase();
    EXPECT_EQ(window->lngUndoCount(), 1);
    EXPECT_EQ(document().GetDatabaseTarget().strServer, QStringLiteral("new"));
    Saved();
    // A second schema object reads the file, so the check shows that the new server reached the
    // disk and not just the open document.
    CDatabaseSchema reread;
    ASSERT_TRUE(reread.LoadDatabaseSchemaFromFile(document().strPathAndFileName()));
    EXPECT_EQ(reread.GetDatabaseTarget().strServer, QStringLiteral("new"));
    window->Undo();
    EXPECT_EQ(document().GetDatabaseTarget().strServer, QStringLiteral("old"));
}

TEST_F(GenerationDialogCommandsTest, ScriptPagesOKIsOneUndoStepAndCancelOrAnUnchangedOKChangesNothing)
{
    const QByteArray before = Saved();
    // The first pass presses OK without an edit. The second edits and then cancels. Both must
    // leave the undo count at 0 and the file as it was.
    for (const bool edit : {false, true}) {
        WhenModalLoaded<frmEditBeforeAfterScripts>([edit](frmEditBeforeAfterScripts& form) {
            if (edit) {
                form.rtbBeforeScript()->setSelText(QStringLiteral("-- x\r\n"));
                // The answer is queued before the click, since the click itself raises the
                // question.
                HeadlessUI().queuedAnswers = {vbYes};   // Cancel? Yes
                form.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
            } else {
                form.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
            }
        });
        window->EditBeforeAfterScripts();
        EXPECT_EQ(window->lngUndoCount(), 0);
        EXPECT_EQ(Saved(), before);
    }

    WhenModalLoaded<frmEditBeforeAfterScripts>([](frmEditBeforeAfterScripts& form) {
        form.rtbBeforeScript()->setSelText(QStringLiteral("-- x\r\n"));
        form.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    window->EditBeforeAfterScripts();
    EXPECT_EQ(window->lngUndoCount(), 1);
    // The text went in at the caret, which stands at the start of the page, so the old script
    // follows the inserted line.
    EXPECT_EQ(document().strBeforeScript(1), QStringLiteral("-- x\r\nPRINT 1"));
    Saved();
    CDatabaseSchema reread;
    ASSERT_TRUE(reread.LoadDatabaseSchemaFromFile(document().strPathAndFileName()));
    EXPECT_EQ(reread.strBeforeScript(1), QStringLiteral("-- x\r\nPRINT 1"));
    window->Undo();
    EXPECT_EQ(document().strBeforeScript(1), QStringLiteral("PRINT 1"));
}

} // namespace GenerationDialogCommandsTests_
