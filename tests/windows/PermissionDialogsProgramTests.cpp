// The permission dialogs reached through the program: the document window's
// Object Permissions command with the real list and row dialogs, one undo
// step after OK, nothing after Cancel or OK without a change; and the menu
// items the document dialog factory turns live.

#include "CDatabaseSchemaPermissions.h"
#include "CApplicationDialogs.h"
#include "CDocumentDialogs.h"
#include "FrameTestFixture.h"
#include "TestSupport.h"
#include "WindowTestFixture.h"
#include "frmEditObjectPermission.h"
#include "frmMain.h"
#include "frmManageDatabaseSchemaDefaults.h"
#include "frmManagePermissions.h"
#include "modApplicationSettings.h"
#include "support/FakeClock.h"
#include "support/FakeDocumentDialogs.h"
#include "support/DialogDriver.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace PermissionDialogsProgramTests_ {

using windowtest::WindowTest;

// Returns null when the form has no button of that name; the callers use the result unchecked.
QPushButton* Button(QWidget& form, const char* name)
{
    return form.findChild<QPushButton*>(QString::fromLatin1(name));
}

// In the list: choose Tables, add a row for the grantee, then end with the button.
void AddTableRow(const QString& grantee, const char* ending)
{
    // Only arms the callbacks, so it must be called before the command that opens the list. The
    // lambdas run after this function has returned and therefore copy their arguments; ending is
    // copied as a bare pointer, which suits the string literals passed here.
    WhenModalLoaded<frmManagePermissions>([grantee, ending](frmManagePermissions& list) {
        list.findChild<QComboBox*>(QStringLiteral("cmbFilter"))->setCurrentText(QStringLiteral("Tables"));
        // Armed before the click on btnAdd, because that click does not return until the row
        // dialog has closed.
        WhenModalLoaded<frmEditObjectPermission>([grantee, ending](frmEditObjectPermission& row) {
            QTest::keyClicks(row.findChild<QLineEdit*>(QStringLiteral("txtTo")), grantee);
            QTest::mouseClick(Button(row, "btnOK"), Qt::LeftButton);
            // Back in the list once the row dialog has closed and the list
            // is the modal dialog again (a fixed wait lost that race under load).
            WhenModalLoaded<frmManagePermissions>([ending](frmManagePermissions& back) {
                HeadlessUI().queuedAnswers.push_back(vbYes);   // the Cancel question
                QTest::mouseClick(Button(back, ending), Qt::LeftButton);
            });
        });
        QTest::mouseClick(Button(list, "btnAdd"), Qt::LeftButton);
    });
}

// Runs the document window's command against the real dialogs of CDocumentDialogs, with the
// document tied to a file of its own that TearDown deletes.
class PermissionProgramTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        InstallDocumentDialogs(&dialogs);
        path = QDir(testsupport::HomeFolder()).filePath(QStringLiteral("permissions-program.xtwr"));
        document().setStrPathAndFileName(path);
    }
    void TearDown() override
    {
        // The factory is a member of this fixture, so it is withdrawn before it can be destroyed.
        InstallDocumentDialogs(nullptr);
        QFile::remove(path);
        WindowTest::TearDown();
    }
    // Saves the current document over the file at path and returns what was written, so two calls
    // compare two states of the document byte by byte.
    QByteArray SavedBytes()
    {
        EXPECT_TRUE(document().SaveDatabaseSchemaToFile(true));
        return testsupport::ReadFile(path);
    }
    QStringList TableGrantees()
    {
        QStringList grantees;
        const CDatabaseSchemaPermissions& set = *document().clsDatabaseSchemaPermissions();
        // Permission rows are numbered from 1 up to and including the count.
        for (int32_t i = 1; i <= set.lngTablePermissionsCount(); ++i)
            grantees.append(set.udtTablePermission(i).strTo);
        return grantees;
    }

    CDocumentDialogs dialogs;
    QString path;
};

TEST_F(PermissionProgramTest, OKAfterAChangeIsOneUndoStepAndCancelLeavesTheDocumentAlone)
{
    // A save stamps the time; the byte comparisons need it to stand still.
    const testsupport::ScopedFakeClock clock;
    // The state to compare with is taken before any dialog opens: the bytes, the grantees and the
    // number of undo steps.
    const QByteArray before = SavedBytes();
    const QStringList rows = TableGrantees();
    const int32_t undoSteps = window->lngUndoCount();

    // Cancel after an Add, and OK without a change: byte-identical, no step.
    AddTableRow(QStringLiteral("auditors"), "btnCancel");
    window->ManageObjectPermissions();
    EXPECT_EQ(TableGrantees(), rows);
    EXPECT_EQ(window->lngUndoCount(), undoSteps);
    WhenModalLoaded<frmManagePermissions>(
        [](frmManagePermissions& list) { QTest::mouseClick(Button(list, "btnOK"), Qt::LeftButton); });
    window->ManageObjectPermissions();
    EXPECT_EQ(window->lngUndoCount(), undoSteps);
    // Compares the whole file, which would also show a change that the grantees and the undo count
    // do not.
    EXPECT_EQ(SavedBytes(), before);

    // OK after an Add: one step, which Undo takes back.
    AddTableRow(QStringLiteral("auditors"), "btnOK");
    window->ManageObjectPermissions();
    // The new row goes to the end, behind the rows that were there.
    EXPECT_EQ(TableGrantees(), rows + QStringList{QStringLiteral("auditors")});
    EXPECT_EQ(window->lngUndoCount(), undoSteps + 1);
    EXPECT_TRUE(document().blnDirty());
    const QByteArray changed = SavedBytes();
    window->Undo();
    EXPECT_EQ(TableGrantees(), rows);

    // Saved and read back, the row is kept.
    window->Redo();
    // Redo must give the same bytes as the first save. This call also writes the file again, and
    // that is the file read back below.
    EXPECT_EQ(SavedBytes(), changed);
    CDatabaseSchema reopened;
    ASSERT_TRUE(reopened.LoadDatabaseSchemaFromFile(path));
    const CDatabaseSchemaPermissions& set = *reopened.clsDatabaseSchemaPermissions();
    // Stops the test if the row is missing, because the next line reads the row at exactly that
    // position.
    ASSERT_EQ(set.lngTablePermissionsCount(), rows.size() + 1);
    EXPECT_EQ(set.udtTablePermission(rows.size() + 1).strTo, QStringLiteral("auditors"));
}

// Uses no fixture, so that the frame first exists without document dialogs. The item must turn
// available for the same frame once they are installed, so the answer cannot be fixed when the
// frame is built.
TEST(PermissionProgramMenuTest, EveryDocumentItemTurnsLiveWithTheDocumentDialogs)
{
    HeadlessUI().Clear();
    frmMain frame;
    CDocumentDialogs dialogs;
    EXPECT_FALSE(frame.IsItemDialogAvailable(QStringLiteral("mnuSchemaManageObjectPermissions")));
    InstallDocumentDialogs(&dialogs);
    EXPECT_TRUE(frame.IsItemDialogAvailable(QStringLiteral("mnuSchemaManageObjectPermissions")));
    for (const char* item : {"mnuFileNew", "mnuSchemaProperties", "mnuSchemaTargetDatabase",
                             "mnuSchemaManageBeforeAfterScripts", "mnuSchemaManageObjectNames",
                             "mnuSchemaManageObjectOwners"})
        EXPECT_TRUE(frame.IsItemDialogAvailable(QString::fromLatin1(item))) << item;
    // dialogs is a local variable, so the installed pointer must not outlive this test.
    InstallDocumentDialogs(nullptr);
}

} // namespace PermissionDialogsProgramTests_

// ---- Tools > Application Settings with the real settings dialog ----------------------------

namespace ApplicationSettingsProgramTests_ {

using frametest::FrameTest;

// The settings dialog is the real one, while the permission list and the row dialog it leads to
// are scripted through documentDialogs.
class ApplicationSettingsProgramTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        InstallApplicationDialogs(&applicationDialogs);
        InstallDocumentDialogs(&documentDialogs);
        HeadlessUI().Clear();
    }
    void TearDown() override
    {
        InstallDocumentDialogs(nullptr);
        InstallApplicationDialogs(nullptr);
        // A settings file left behind could be picked up by a later test.
        QFile::remove(GetINIFilePath());
        FrameTest::TearDown();
    }

    CApplicationDialogs applicationDialogs;
    testsupport::FakeDocumentDialogs documentDialogs;
};

TEST_F(ApplicationSettingsProgramTest, PermissionEditsReachTheApplicationOnlyThroughOK)
{
    // The Cancel round comes first and must leave 0 table rows and no settings file; the OK round
    // must leave 1 row and a file.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        frame->clsGlobalPermissions() = std::make_unique<CDatabaseSchemaPermissions>();
        // Read again after the dialog has closed, so OK has to fill this very object and not put
        // another in its place.
        auto* live = static_cast<CDatabaseSchemaPermissions*>(frame->clsGlobalPermissions().get());
        // With the old file gone, its existence at the end tells whether this round wrote one.
        QFile::remove(GetINIFilePath());
        HeadlessUI().Clear();
        // The permission list adds one table row and ends with OK.
        documentDialogs.managePermissions = {};
        documentDialogs.managePermissions.result = 1;
        // Stands in for the user's work in the list. AddPermission asks for the new row through
        // the row dialog, so that answer is scripted just before the call and cleared right after
        // it.
        documentDialogs.managePermissions.change = [this](CDatabaseSchemaPermissions& set) {
            documentDialogs.editObjectPermission.result = 1;
            documentDialogs.editObjectPermission.edit = [](udtObjectPermission& row) {
                row.strTo = QStringLiteral("auditors");
            };
            int32_t position = 0;
            set.AddPermission(PermissionKind::Table, position);
            documentDialogs.editObjectPermission = {};
        };
        bool seen = false;
        // Queued before the menu item is triggered, because trigger() does not return until the
        // dialog closes; the timer fires inside the dialog's own event loop.
        QTimer::singleShot(0, [&seen, ok] {
            // Waits for the modal dialog for at most 50 rounds. If it is not the settings dialog,
            // seen stays false and the test fails below.
            for (int i = 0; i < 50 && !QApplication::activeModalWidget(); ++i)
                QApplication::processEvents();
            auto* settings = qobject_cast<frmManageDatabaseSchemaDefaults*>(QApplication::activeModalWidget());
            if (!settings)
                return;
            // A few more rounds let events still pending for the new dialog run before it is used.
            for (int i = 0; i < 4; ++i)
                QApplication::processEvents();
            seen = true;
            settings->btnManagePermissions_Click();
            EXPECT_TRUE(settings->blnDirty());
            if (ok) {
                settings->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
            } else {
                // Queued before the click, since the question is asked while the click is being
                // handled.
                HeadlessUI().queuedAnswers = {vbYes};
                settings->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
            }
        });
        frame->ConfigureStandardMenuOptions();
        // Triggering a disabled action does nothing, so this separates a disabled menu item from a
        // dialog that failed to open.
        ASSERT_TRUE(frame->MenuItem(QStringLiteral("mnuToolsApplicationSettings"))->isEnabled());
        frame->MenuItem(QStringLiteral("mnuToolsApplicationSettings"))->trigger();
        ASSERT_TRUE(seen);
        ASSERT_EQ(documentDialogs.managePermissions.seenPermissions.size(), 1u);
        // The list must be given the settings dialog's working copy; editing the live set directly
        // would make Cancel ineffective.
        EXPECT_NE(documentDialogs.managePermissions.seenPermissions.front(), live);
        EXPECT_EQ(live->lngTablePermissionsCount(), ok ? 1 : 0);
        EXPECT_EQ(QFileInfo::exists(GetINIFilePath()), ok);
        if (ok) {
            EXPECT_TRUE(testsupport::ReadFile(GetINIFilePath()).contains("auditors"));
            // Checks that the other settings are written along with the permissions.
            EXPECT_TRUE(testsupport::ReadFile(GetINIFilePath()).contains("UndoRedoLimit="));
        } else {
            ASSERT_FALSE(HeadlessUI().messageBoxes.empty());
            EXPECT_EQ(HeadlessUI().messageBoxes.back().prompt,
                      QStringLiteral("Cancel Edit Tablewright Application Settings?"));
        }
        EXPECT_FALSE(frame->blnFormEvent());
    }
}

} // namespace ApplicationSettingsProgramTests_
