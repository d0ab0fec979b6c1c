// The Tools and Help windows of the main window (settings, naming-convention
// manager, reverse engineering, About, Release Notes) through a recording
// dialog factory; the arrangement's input box; the toolbar buttons' tips;
// the context menus' dispatchers; the hand-off from a second start over the
// instance socket; the termination signals.

#include "FrameTestFixture.h"

#include "CCommonDialogControl.h"
#include "CDatabaseSchemaPermissions.h"
#include "CFrameDiagramDialogs.h"
#include "CInstanceServer.h"
#include "IApplicationDialogs.h"
#include "IReverseEngineerReader.h"
#include "modApplicationSettings.h"
#include "modUtilitiesForms.h"
#include "modXMLUtilities.h"

#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <csignal>

namespace frmMainToolsTests_ {

using frametest::FrameTest;
using frametest::RecordingDocumentWindow;

// What a dialog saw of the frame while it was shown.
struct ShownDialog {
    QString formName;
    // Copied from the frame's blnFormEvent() at the moment of showing, because the command has
    // given the flag back by the time a test can look.
    bool flagHeld = false;
    bool frameEnabled = true;
};

// Declared ahead because each side needs the other: the dialogs hold a reference to the recorder,
// and the recorder's inline factory methods construct the dialogs. For the same reason, the dialog
// methods that touch the recorder's members are defined below it.
class RecordingApplicationDialogs;

// Stands in for the settings window. What it is handed and the result it returns live in the
// owner, so a test can set the result beforehand and still read the values once the command has
// dropped the dialog.
class RecordingSettingsDialog : public IManageDatabaseSchemaDefaultsDialog {
public:
    explicit RecordingSettingsDialog(RecordingApplicationDialogs& owner) : m_owner(owner) {}
    void SetFormValues(const udtApplicationDefaults& values, CDatabaseSchemaPermissions* permissions) override;
    void GetFormValues(udtApplicationDefaults& values) const override;
    void ShowModal() override;
    bool blnDirty() const override { return true; }
    int32_t GetResult() const override;

private:
    RecordingApplicationDialogs& m_owner;
    // Not owned. SetFormValues fills it and ShowModal edits through it; while it is null,
    // ShowModal records the showing and edits nothing.
    CDatabaseSchemaPermissions* m_permissions = nullptr;
};

// One class serves the naming-convention, About and Release Notes windows; only the recorded form
// name tells them apart.
class RecordingPlainDialog : public IDialog {
public:
    RecordingPlainDialog(RecordingApplicationDialogs& owner, QString formName)
        : m_owner(owner), m_formName(std::move(formName))
    {
    }
    void ShowModal() override;
    bool blnDirty() const override { return false; }
    // The same number that settingsResult starts with, and which the settings test pairs with
    // nothing being written.
    int32_t GetResult() const override { return 2; }

private:
    RecordingApplicationDialogs& m_owner;
    QString m_formName;
};

// Hands out a new dialog for each request and collects what those dialogs report. It must outlive
// the dialogs it makes, since each keeps a reference to it, and the frame must outlive its use
// here, since Saw reads the frame through a raw pointer.
class RecordingApplicationDialogs : public IApplicationDialogs {
public:
    explicit RecordingApplicationDialogs(frmMain* frame) : frame(frame) {}
    std::unique_ptr<IManageDatabaseSchemaDefaultsDialog> NewManageDatabaseSchemaDefaults() override
    {
        return built ? std::make_unique<RecordingSettingsDialog>(*this) : nullptr;
    }
    std::unique_ptr<IDialog> NewManageNamingConventions() override { return Plain("frmManageNamingConventions"); }
    std::unique_ptr<IDialog> NewAbout() override { return Plain("frmAbout"); }
    std::unique_ptr<IDialog> NewReleaseNotes() override { return Plain("frmReleaseNotes"); }

    // Called from inside ShowModal, so the flag and the enabled state are those that hold while
    // the window is open. Calling it before or after the showing would record the idle frame
    // instead.
    void Saw(const QString& formName)
    {
        shown.push_back({formName, frame->blnFormEvent(), frame->isEnabled()});
    }

    frmMain* frame;
    // False makes every factory method return null, which is how a test plays a program without
    // these windows. It is read at each request, so it can be changed after construction.
    bool built = true;
    int32_t settingsResult = 2;
    // A copy of the values given to the settings dialog. Besides being checked by the tests, it is
    // the base from which GetFormValues builds its answer.
    udtApplicationDefaults handed;
    // Kept so that its address can be compared with the live set. The tests do not look inside it
    // after the command has returned, when the object may be gone.
    CDatabaseSchemaPermissions* handedPermissions = nullptr;
    std::vector<ShownDialog> shown;

private:
    // Shared by the three windows without values, so the built switch is honoured in one place for
    // them.
    std::unique_ptr<IDialog> Plain(const char* formName)
    {
        return built ? std::make_unique<RecordingPlainDialog>(*this, QString::fromLatin1(formName)) : nullptr;
    }
};

void RecordingSettingsDialog::SetFormValues(const udtApplicationDefaults& values,
                                            CDatabaseSchemaPermissions* permissions)
{
    m_owner.handed = values;
    m_owner.handedPermissions = permissions;
    m_permissions = permissions;
}

// The user's edits: a new undo limit, custom names on, and a template row
// added through Manage Permissions.
void RecordingSettingsDialog::ShowModal()
{
    // Recorded before the early return, so a showing counts even when no permissions were handed
    // over.
    m_owner.Saw(QStringLiteral("frmManageDatabaseSchemaDefaults"));
    if (!m_permissions)
        return;
    // Exactly one table permission is loaded, into the object the frame handed over. If the frame
    // takes the edit back, the live set goes from 0 to 1; if it handed over a copy and drops it,
    // the live count stays 0.
    XMLDocument xml;
    if (xml.LoadXML(QStringLiteral("<DatabaseSchemaPermissions><TablePermissions><TablePermission>"
                                   "<strTo>clerk</strTo></TablePermission></TablePermissions>"
                                   "</DatabaseSchemaPermissions>")))
        m_permissions->LoadPermissionsFromXMLNode(xml.doc().document_element());
}

void RecordingSettingsDialog::GetFormValues(udtApplicationDefaults& values) const
{
    // Starts from everything that was handed in, so fields the user did not touch come back
    // unchanged. The edits are derived from the stored copy and not from the argument, so repeated
    // calls agree: a limit of 20 and custom names off give 7 and on each time.
    values = m_owner.handed;
    values.lngUndoRedoLimit = 7;
    values.blnUseCustomNames = !m_owner.handed.blnUseCustomNames;
}

int32_t RecordingSettingsDialog::GetResult() const
{
    return m_owner.settingsResult;
}

void RecordingPlainDialog::ShowModal()
{
    m_owner.Saw(m_formName);
}

class FrameToolsTest : public FrameTest {
protected:
    // The order matters: the recorder takes the frame's raw pointer, so the base set-up comes
    // first; the menu is configured after the factory is installed, so the items reflect it; and
    // the headless record is cleared last, so a test counts only its own beeps, flashes and
    // messages.
    void SetUp() override
    {
        FrameTest::SetUp();
        dialogs = std::make_unique<RecordingApplicationDialogs>(frame.get());
        InstallApplicationDialogs(dialogs.get());
        frame->ConfigureStandardMenuOptions();
        HeadlessUI().Clear();
    }
    // Both factories are installed as raw pointers to objects owned by the test or the fixture, so
    // they are withdrawn before the frame is torn down. Doing it here rather than in the test
    // bodies also covers a test that a failed ASSERT ends early.
    void TearDown() override
    {
        InstallApplicationDialogs(nullptr);
        InstallReverseEngineerReaderFactory(nullptr);
        FrameTest::TearDown();
    }
    // The looked-up item is dereferenced unchecked, so the name must be one the frame's menu
    // really has.
    bool Enabled(const char* name) const { return frame->MenuItem(QString::fromLatin1(name))->isEnabled(); }

    std::unique_ptr<RecordingApplicationDialogs> dialogs;
};

// ---- Application settings ---------------------------------------------------------

TEST_F(FrameToolsTest, SettingsDialogEditsACopyTakenBackOnlyOnOK)
{
    struct Case {
        int32_t result;
        bool written;
    };
    // Every round resets the permissions, the two globals and the INI file, so neither result
    // depends on what the round before it left behind.
    for (const Case& each : {Case{2, false}, Case{1, true}}) {
        SCOPED_TRACE(each.result);
        frame->clsGlobalPermissions() = std::make_unique<CDatabaseSchemaPermissions>();
        // A raw pointer into the frame's slot, read again after the command. This relies on the
        // command updating that object in place; if it put a new object into the slot, the pointer
        // would no longer be valid.
        auto* live = static_cast<CDatabaseSchemaPermissions*>(frame->clsGlobalPermissions().get());
        // The starting values must differ from the dialog's edits (20 against 7, off against on),
        // otherwise an accepted and a refused edit would look alike.
        setLngGlobalUndoRedoLimit(20);
        setBlnGlobalUseCustomNames(false);
        // With the file gone beforehand, its mere existence after the command shows that settings
        // were saved in this round.
        QFile::remove(GetINIFilePath());
        dialogs->settingsResult = each.result;
        dialogs->shown.clear();

        frame->MenuItem(QStringLiteral("mnuToolsApplicationSettings"))->trigger();

        // An ASSERT and not an EXPECT, because the following lines index the first entry.
        ASSERT_EQ(dialogs->shown.size(), 1u);
        EXPECT_TRUE(dialogs->shown[0].flagHeld);
        EXPECT_FALSE(dialogs->shown[0].frameEnabled);   // the frame is busy while it is open
        EXPECT_EQ(dialogs->handed.lngUndoRedoLimit, 20);
        ASSERT_NE(dialogs->handedPermissions, nullptr);
        EXPECT_NE(dialogs->handedPermissions, live);      // a copy, never the live set
        EXPECT_EQ(live->lngTablePermissionsCount(), each.written ? 1 : 0);
        EXPECT_EQ(lngGlobalUndoRedoLimit(), each.written ? 7 : 20);
        EXPECT_EQ(blnGlobalUseCustomNames(), each.written);
        EXPECT_EQ(QFileInfo::exists(GetINIFilePath()), each.written);   // saved only on OK
        if (each.written) {
            EXPECT_TRUE(testsupport::ReadFile(GetINIFilePath()).contains("UndoRedoLimit=7"));
        }
        EXPECT_FALSE(frame->blnFormEvent());
        EXPECT_TRUE(frame->isEnabled());
    }
    // The file and the undo limit are not part of the fixture and would carry over into later
    // tests.
    QFile::remove(GetINIFilePath());
    setLngGlobalUndoRedoLimit(20);
}

// ---- Busy flag, busy state and missing dialogs ----------------------------------------

TEST_F(FrameToolsTest, ToolsAndHelpWindowsRunUnderTheBusyFlagAndAreRefusedWhileItIsHeld)
{
    // The window stays open through all four items and its operations are not cleared in between,
    // so the check after the loop covers every one of them.
    RecordingDocumentWindow* window = OpenWindow();
    struct Case {
        const char* item;
        const char* formName;
    };
    const Case cases[] = {
        {"mnuToolsApplicationSettings", "frmManageDatabaseSchemaDefaults"},
        {"mnuToolsNamingConventions", "frmManageNamingConventions"},
        {"mnuHelpAbout", "frmAbout"},
        {"mnuHelpReleaseNotes", "frmReleaseNotes"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.item);
        dialogs->shown.clear();
        EXPECT_TRUE(Enabled(each.item));
        frame->MenuItem(QString::fromLatin1(each.item))->trigger();
        ASSERT_EQ(dialogs->shown.size(), 1u);
        EXPECT_EQ(dialogs->shown[0].formName, QString::fromLatin1(each.formName));
        EXPECT_TRUE(dialogs->shown[0].flagHeld);
        EXPECT_FALSE(dialogs->shown[0].frameEnabled);
        EXPECT_FALSE(frame->blnFormEvent());
        EXPECT_TRUE(frame->isEnabled());

        HeadlessUI().Clear();
        // Sets the flag by hand, as if a command were running. The second trigger must then leave
        // the count of shown windows at 1 and beep once; the clearing just before makes that beep
        // the only one counted.
        frame->SetFormEvent(true, false);   // another command runs
        frame->MenuItem(QString::fromLatin1(each.item))->trigger();
        EXPECT_EQ(dialogs->shown.size(), 1u);
        EXPECT_EQ(HeadlessUI().beepCount, 1);
        // Given back by hand, because a flag still held would have the next item in the table
        // refused as well.
        frame->SetFormEvent(false, false);
    }
    // Only the manager redraws the active document afterwards.
    EXPECT_EQ(window->CommandNames(), QStringList{QStringLiteral("DrawDatabaseSchema")});
    EXPECT_EQ(window->operations[0].arguments, (QVariantList{false, false}));
}

TEST_F(FrameToolsTest, WithoutTheirDialogsTheItemsAreGreyedAndTheCommandsSaySo)
{
    dialogs->built = false;
    InstallApplicationDialogs(dialogs.get());   // a factory that changed its answers is installed again
    // Configured again so that the items' enabled state and notes are worked out from the
    // factory's new answers and not from those seen during set-up.
    frame->ConfigureStandardMenuOptions();
    struct Case {
        const char* item;
        void (frmMain::*command)();
        const char* note;
    };
    // The handlers are called through member pointers rather than through their menu items, so a
    // command's own answer to a null dialog is tested apart from the greying of its item.
    const Case cases[] = {
        {"mnuToolsApplicationSettings", &frmMain::ManageApplicationSettings, "Not available yet: Application Settings"},
        {"mnuToolsNamingConventions", &frmMain::mnuToolsNamingConventions_Click, "Not available yet: Naming Conventions"},
        {"mnuHelpAbout", &frmMain::mnuHelpAbout_Click, "Not available yet: About"},
        {"mnuHelpReleaseNotes", &frmMain::mnuHelpReleaseNotes_Click, "Not available yet: Release Notes"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.item);
        EXPECT_FALSE(Enabled(each.item));
        EXPECT_EQ(frame->DialogNote(QString::fromLatin1(each.item)), QString::fromLatin1(each.note));
        HeadlessUI().Clear();
        (frame.get()->*each.command)();
        EXPECT_TRUE(HeadlessUI().statusTexts.contains(QString::fromLatin1(each.note)));
        // The path without a dialog has to release the flag and the busy state too; otherwise the
        // frame would stay locked after a command that did nothing.
        EXPECT_FALSE(frame->blnFormEvent());
        EXPECT_TRUE(frame->isEnabled());
    }
    EXPECT_TRUE(dialogs->shown.empty());
    // The headless default counts as not installed either.
    InstallApplicationDialogs(nullptr);
    frame->ConfigureStandardMenuOptions();
    EXPECT_FALSE(Enabled("mnuHelpAbout"));
}

// ---- Reverse engineering ------------------------------------------------------------

TEST_F(FrameToolsTest, ReverseEngineerFlashesTheFrameOnlyWhenTheImportSucceeded)
{
    // Greyed until a catalog reader (with its login) is installed.
    EXPECT_FALSE(Enabled("mnuToolsReverseEngineer"));
    // Enabling takes two conditions, added one at a time: first no reader, then a reader without a
    // document, then both. The reader is a local installed by address, which the fixture's
    // TearDown withdraws.
    HeadlessReverseEngineerReaderFactory reader;
    InstallReverseEngineerReaderFactory(&reader);
    frame->ConfigureStandardMenuOptions();
    EXPECT_FALSE(Enabled("mnuToolsReverseEngineer"));   // no document

    frame->mnuToolsReverseEngineer_Click();   // without a window: the flag only
    EXPECT_FALSE(frame->blnFormEvent());
    EXPECT_EQ(HeadlessUI().flashCount, 0);

    RecordingDocumentWindow* window = OpenWindow();
    EXPECT_TRUE(Enabled("mnuToolsReverseEngineer"));
    for (const bool succeeds : {false, true}) {
        SCOPED_TRACE(succeeds);
        HeadlessUI().Clear();
        // Cleared in each round so that the first entry, read below, belongs to this import and
        // not to the previous one.
        window->operations.clear();
        window->reverseEngineerSucceeds = succeeds;
        frame->MenuItem(QStringLiteral("mnuToolsReverseEngineer"))->trigger();
        ASSERT_EQ(window->CommandNames(), QStringList{QStringLiteral("ReverseEngineer")});
        EXPECT_TRUE(window->operations[0].flagHeld);
        EXPECT_FALSE(window->operations[0].frameEnabled);
        // The failed import goes through the same flag and busy steps as the successful one; the
        // flash is the only difference between the two rounds.
        EXPECT_EQ(HeadlessUI().flashCount, succeeds ? 1 : 0);
        EXPECT_FALSE(frame->blnFormEvent());
        EXPECT_TRUE(frame->isEnabled());
    }
}

// ---- The arrangement's input box --------------------------------------------------------

TEST_F(FrameToolsTest, InputBoxTakesInputWhileTheFrameIsBusy)
{
    CCommonDialogControl control(frame.get());
    // Installs the address of a local, so it has to be withdrawn before the test returns, as the
    // last line does.
    InstallCommonDialogControl(&control);
    CFrameDiagramDialogs diagramDialogs(frame.get());
    frame->show();
    struct Case {
        bool accept;
        QString typed;
        QString expected;
    };
    // Both rounds type 12 into the box. The second rejects it, and the typed text must then be
    // dropped: the answer is empty, neither 12 nor the offered 5.
    const Case cases[] = {
        {true, QStringLiteral("12"), QStringLiteral("12")},
        {false, QStringLiteral("12"), QString()},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.accept);
        // Set before the box opens and lifted after it has closed, so the box spends its whole
        // life under the busy state.
        SetBusyCursor(frame.get(), true);
        // Starts as false so that only the callback, having seen an enabled box, can make the
        // later check pass.
        bool wasEnabled = false;
        QString offered;
        // Answer the box once it stands open: under a loaded machine the
        // first turn of the event loop can come before it is shown.
        QTimer answerer;
        answerer.setInterval(5);
        // The captured locals are still alive whenever this runs, because InputBox does not return
        // until the box is closed and the timer ends with the round. Each tick ignores anything
        // but a visible input box with the expected title, so no other modal window is answered by
        // mistake.
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->windowTitle() != QStringLiteral("Arrange"))
                return;
            // Stopped before the box is answered, so no later tick can act on a box that is
            // already closing.
            answerer.stop();
            wasEnabled = box->isEnabled();
            // Read before the next line overwrites it, since this is the default text the caller
            // supplied.
            offered = box->textValue();
            box->setTextValue(each.typed);
            if (each.accept)
                box->accept();
            else
                box->reject();
        });
        answerer.start();
        // Blocks in the box's own event loop, and that loop is what lets the timer fire. The timer
        // therefore has to be started before this call.
        const QString answer = diagramDialogs.InputBox(QStringLiteral("Border"), QStringLiteral("Arrange"),
                                                       QStringLiteral("5"));
        SetBusyCursor(frame.get(), false);
        EXPECT_TRUE(wasEnabled);
        EXPECT_EQ(offered, QStringLiteral("5"));
        EXPECT_EQ(answer, each.expected);
    }
    EXPECT_NE(diagramDialogs.NewDatabaseSchemaGoto(), nullptr);
    InstallCommonDialogControl(nullptr);
}

TEST_F(FrameTest, FileDialogFiltersOfferAllFilesUnlessTheExtensionIsForced)
{
    // Keeps the filter string of the latest request and returns no path, so no file is picked and
    // the calls below can be judged by the filter alone.
    struct FilterRecorder : HeadlessCommonDialogControl {
        QString ShowOpen(const udtFileDialogRequest& request) override
        {
            seen = request.filter;
            return QString();
        }
        QString ShowSave(const udtFileDialogRequest& request) override
        {
            seen = request.filter;
            return QString();
        }
        QString seen;
    } dialogs;
    InstallCommonDialogControl(&dialogs);
    const QString description = QStringLiteral("Database Schema File");
    // The last argument forces the extension. With true the filter has the one entry for .xtwr;
    // with false a second entry for all files follows after ";;", the mark Qt uses between
    // filters.
    frame->SaveAsDialog(QString(), QString(), QString(), QStringLiteral(".xtwr"), description, true);
    EXPECT_EQ(dialogs.seen, QStringLiteral("Database Schema File(*.xtwr)"));
    frame->SaveAsDialog(QString(), QString(), QString(), QStringLiteral(".xnc"), description, false);
    EXPECT_EQ(dialogs.seen, QStringLiteral("Database Schema File(*.xnc);;All Files (*.*)"));
    frame->OpenDialog(QString(), QString(), QString(), QStringLiteral(".xtwr"), QStringLiteral("Database Schema Files"));
    EXPECT_EQ(dialogs.seen, QStringLiteral("Database Schema Files(*.xtwr);;All Files (*.*)"));
    // Without an extension there is no pattern to pair with the description, so the description is
    // left out and only the entry for all files remains.
    frame->OpenDialog(QString(), QString(), QString(), QString(), QStringLiteral("Anything"));
    EXPECT_EQ(dialogs.seen, QStringLiteral("All Files (*.*)"));
    InstallCommonDialogControl(nullptr);
}

// ---- Toolbar tips ---------------------------------------------------------------------

TEST_F(FrameToolsTest, ButtonsShowTheirToolbarTipWhileEnabledAndTheirOwnTipWhileDisabled)
{
    // No document: Save is greyed with its own tip, Open names its keys.
    EXPECT_EQ(frame->StandardButton(3)->toolTip(), QStringLiteral("Save the current Schema"));
    EXPECT_EQ(frame->StandardButton(2)->toolTip(), QStringLiteral("Open ( Ctrl+O )"));
    // A missing dialog's button carries the note.
    EXPECT_EQ(frame->StandardButton(19)->toolTip(), QStringLiteral("Not available yet: Table"));
    // The format buttons follow the same rule: with no document open, button 1 shows its own
    // description, and further down, once enabled, the short name with its keys.
    EXPECT_EQ(frame->FormatButton(1)->toolTip(), QStringLiteral("Send selected objects to front of Z-Order"));

    OpenWindow();
    // Undo is made available and redo is not, so one call shows both sides of the rule: button 8
    // changes to the tip with its keys while button 9 keeps its own.
    frame->ConfigureUndoRedoFunctionality(true, false);
    EXPECT_EQ(frame->StandardButton(8)->toolTip(), QStringLiteral("Undo ( Ctrl+Z )"));
    EXPECT_EQ(frame->StandardButton(9)->toolTip(), QStringLiteral("Redo previous changes"));
    frame->ConfigureAlignmentFunctionality(true, true, true, true, true, true, true, true, false, true);
    EXPECT_EQ(frame->FormatButton(1)->toolTip(), QStringLiteral("Bring To Front ( Ctrl+J )"));
    EXPECT_EQ(frame->FormatDropDown(4)->toolTip(), QStringLiteral("Align Lefts"));
    EXPECT_EQ(frame->FormatButton(8)->toolTip(), QStringLiteral("Lock Formatting ( Ctrl+L )"));
    // Choosing an item makes it the face of the drop-down, so the tip has to follow from Align
    // Lefts to Align Middles.
    frame->FormatDropDownItem(4, QStringLiteral("AlignMiddles"))->trigger();
    EXPECT_EQ(frame->FormatDropDown(4)->toolTip(), QStringLiteral("Align Middles"));
    frame->ConfigureFormatLockDisplay(true);
    EXPECT_EQ(frame->FormatButton(8)->toolTip(), QStringLiteral("UnLock Formatting ( Ctrl+L )"));
    // Goes back again, to show that the tip is swapped on every change and not just the first time
    // a button is enabled.
    frame->ConfigureUndoRedoFunctionality(false, false);
    EXPECT_EQ(frame->StandardButton(8)->toolTip(), QStringLiteral("Undo previous changes"));
}

// ---- Context-menu dispatchers -----------------------------------------------------------

TEST_F(FrameTest, EachMenuDispatcherTakesOnlyItsOwnNumbers)
{
    // Without a document every command is a no-op, so only the numbers count.
    const auto range = [](int32_t first, int32_t last) {
        // Both ends are included: range(21, 36) yields sixteen numbers.
        QList<int32_t> numbers;
        for (int32_t n = first; n <= last; ++n)
            numbers.append(n);
        return numbers;
    };
    // A dispatcher reports through its reference argument: a number it handles is set to 0, and
    // one it does not know is left as it was.
    struct Case {
        const char* name;
        void (frmMain::*dispatcher)(int32_t&);
        QList<int32_t> own;
    };
    // The sets overlap between the explorer and the canvas: 1 belongs to both "new" menus and 56
    // to both "action" menus. A number is therefore only meaningful together with its dispatcher.
    // The gaps count too: 49 is taken by the explorer's actions but not by the canvas's.
    const Case cases[] = {
        {"explorer new", &frmMain::ParseSchemaExplorerRightClickNewValue, {1, 3, 4, 6, 7, 9, 10, 12, 14, 16, 17, 19}},
        {"manage", &frmMain::ParseRightClickManageValue, range(21, 36)},
        {"explorer action", &frmMain::ParseSchemaExplorerRightClickActionValue,
         {37, 38, 39, 40, 41, 42, 44, 45, 46, 48, 49, 56}},
        {"canvas new", &frmMain::ParseSchemaRightClickNewValue, range(1, 20)},
        {"canvas action", &frmMain::ParseSchemaRightClickActionValue, range(43, 48) + range(50, 56)},
    };
    for (const Case& each : cases) {
        // Runs one step beyond the lowest and highest numbers in the table, 1 and 56. At 0 the
        // handled and the unhandled outcome are the same, so that step only shows that the value
        // stays 0.
        for (int32_t number = 0; number <= 57; ++number) {
            // A fresh copy for each call, because the dispatcher may overwrite it and the loop
            // counter must survive. For "manage", 20 stays 20 while 21 becomes 0.
            int32_t value = number;
            (frame.get()->*each.dispatcher)(value);
            EXPECT_EQ(value, each.own.contains(number) ? 0 : number) << each.name << " " << number;
        }
    }
}

TEST_F(FrameTest, DropDownFamiliesTakeOnlyTheirOwnKeys)
{
    // An open document is needed here: a key wrongly accepted would then show up among the
    // window's recorded commands.
    RecordingDocumentWindow* window = OpenWindow();
    // Another family's key and a separator change nothing and run nothing.
    frame->tbrFormatMenuShortcuts_ButtonMenuClick(4, QStringLiteral("CenterPageVertical"));
    frame->tbrFormatMenuShortcuts_ButtonMenuClick(6, QStringLiteral("Separator"));
    frame->tbrFormatMenuShortcuts_ButtonMenuClick(5, QStringLiteral("centerpagevertical"));   // exact keys only
    EXPECT_TRUE(window->CommandNames().isEmpty());
    // The three remembered items are still the initial ones, so the refused keys did not replace a
    // face either.
    EXPECT_EQ(frame->FormatButtonTag(4), QStringLiteral("AlignLefts"));
    EXPECT_EQ(frame->FormatButtonTag(5), QStringLiteral("CenterPageHorizontal"));
    EXPECT_EQ(frame->FormatButtonTag(6), QStringLiteral("EqualHorizontalSpacing"));
    // A plain click on each face runs its family's remembered item.
    for (const int32_t index : {4, 5, 6})
        frame->tbrFormatMenuShortcuts_ButtonClick(index);
    EXPECT_EQ(window->CommandNames().size(), 3);
}

// ---- Hand-off from a second start -------------------------------------------------------

class FrameHandOffTest : public FrameTest {
protected:
    // The server listens in a temporary folder private to the test, so it does not meet an
    // instance running elsewhere. The signal is connected before Listen, so no request can arrive
    // without a receiver. A failed ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override
    {
        FrameTest::SetUp();
        ASSERT_TRUE(runtime.isValid());
        server = std::make_unique<CInstanceServer>(runtime.path());
        server->SetMainWindow(frame.get());
        QObject::connect(server.get(), &CInstanceServer::LoadFileRequest, frame.get(),
                         [this](const QString& path) { frame->HandleLoadFileRequest(path); });
        ASSERT_TRUE(server->Listen());
        frame->show();
    }
    // The server goes first because it was given the frame and reports to it. The working
    // directory is moved back because one test changes it to the temporary folder, which is
    // removed when the fixture's members are destroyed.
    void TearDown() override
    {
        server.reset();
        QDir::setCurrent(testsupport::HomeFolder());
        FrameTest::TearDown();
    }
    // The file is written before its path is resolved, since canonicalFilePath returns an empty
    // string for a file that does not exist. The canonical form has links resolved, so it can be
    // compared directly with the paths the frame opens.
    QString MakeDocument(const QString& name)
    {
        const QString path = runtime.filePath(name);
        testsupport::WriteFile(path, "<DatabaseSchema/>");
        return QFileInfo(path).canonicalFilePath();
    }
    // A second start with these arguments: the path by the command-line rule.
    bool SecondStart(const QStringList& arguments)
    {
        // A program name is put in front because the rule expects a full argument list, with the
        // program first. The folder must be the one the server listens in, or the message would
        // not find it.
        return SendStringToWindow(frmMain::CommandLinePath(QStringList{QStringLiteral("tablewright")} + arguments), 0,
                                  runtime.path());
    }
    // The cast is unchecked and relies on the frame's document windows all being recording
    // windows. The paths keep the order in which the frame lists its windows, and the tests
    // compare that order.
    QStringList OpenedPaths() const
    {
        QStringList paths;
        for (QWidget* window : frame->DocumentWindows())
            paths.append(static_cast<RecordingDocumentWindow*>(window)->path);
        return paths;
    }

    // Declared before the server so that it is destroyed after it: the folder outlasts whatever
    // listens in it.
    QTemporaryDir runtime;
    std::unique_ptr<CInstanceServer> server;
};

TEST_F(FrameHandOffTest, ASecondStartHandsItsDocumentToTheRunningFrame)
{
    const QString orders = MakeDocument(QStringLiteral("Orders.xtwr"));
    const QString shop = MakeDocument(QStringLiteral("My Shop.xtwr"));
    frame->showMinimized();
    ASSERT_TRUE(SecondStart({orders}));
    // The sending has succeeded by now, but the opening happens through the event loop, so the
    // comparison is retried while events are processed.
    QTRY_COMPARE(OpenedPaths(), QStringList{orders});
    EXPECT_FALSE(frame->isMinimized());   // raised to its normal size

    // Relative and quoted, as a shell hands it over.
    QDir::setCurrent(runtime.path());
    // One quoted name with a space arrives as two arguments, "My and Shop.xtwr", with a quote mark
    // on each outer end. To match the expected path they must be joined with the space, stripped
    // of the quotes and resolved against the current folder, which is why that was changed first.
    ASSERT_TRUE(SecondStart({QStringLiteral("\"My"), QStringLiteral("Shop.xtwr\"")}));
    QTRY_COMPARE(OpenedPaths(), (QStringList{orders, shop}));
    EXPECT_EQ(frame->lngOpenDatabaseSchemaCount(), 2);
}

TEST_F(FrameHandOffTest, APathHandedOverDuringACommandOpensWhenTheFlagIsFree)
{
    const QString later = MakeDocument(QStringLiteral("Later.xtwr"));
    // Start-up holds the flag too: a start meanwhile is not lost.
    frame->SetFormEvent(true, false);
    // The hand-over succeeds although the flag is held: accepting a path and opening it are
    // separate steps, and the path waits in the pending list between them.
    ASSERT_TRUE(SecondStart({later}));
    QTRY_COMPARE(frame->PendingLoadRequests(), QStringList{later});
    // Lets the event loop turn a little longer, so that a document opened too early would have
    // time to show up before the next check.
    QTest::qWait(20);
    EXPECT_TRUE(OpenedPaths().isEmpty());
    frame->SetFormEvent(false, true);
    QTRY_COMPARE(OpenedPaths(), QStringList{later});
    EXPECT_TRUE(frame->PendingLoadRequests().isEmpty());
}

TEST_F(FrameHandOffTest, AnythingButADocumentOnlyRaisesTheFrame)
{
    testsupport::WriteFile(runtime.filePath(QStringLiteral("notes.txt")), "x");
    QDir(runtime.path()).mkdir(QStringLiteral("folder.xtwr"));
    // Each entry fails in a different way: no argument at all, an existing file with another
    // extension, a folder with the right extension, and a path where nothing exists.
    const QStringList handed[] = {
        {},
        {runtime.filePath(QStringLiteral("notes.txt"))},
        {runtime.filePath(QStringLiteral("folder.xtwr"))},
        {runtime.filePath(QStringLiteral("missing.xtwr"))},
    };
    for (const QStringList& arguments : handed) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        // Minimized again in every round, since coming back from that state is the only visible
        // sign that the start was received.
        frame->showMinimized();
        ASSERT_TRUE(SecondStart(arguments));
        QTRY_VERIFY(!frame->isMinimized());
    }
    QTest::qWait(20);
    EXPECT_TRUE(OpenedPaths().isEmpty());
    EXPECT_TRUE(frame->PendingLoadRequests().isEmpty());
    // Two starts at once: the second server is refused, the first keeps listening.
    CInstanceServer second(runtime.path());
    // Both servers use the same folder, so the second meets the address the first already holds.
    // The next line makes sure that the refused attempt did not take it away from the first.
    EXPECT_FALSE(second.Listen());
    EXPECT_TRUE(server->IsListening());
}

// ---- Termination signals ------------------------------------------------------------

TEST_F(FrameTest, TerminationSignalsCloseEveryWindowWithoutAskingAndQuit)
{
    // Installed once for all three signals, so the handlers also have to keep working after an
    // earlier signal has ended a run.
    frame->InstallSessionHandlers();
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        // Shown again in every round, because the signal of the round before left the frame
        // hidden.
        frame->show();
        RecordingDocumentWindow* changed = OpenWindow();
        RecordingDocumentWindow* clean = OpenWindow();
        changed->dirty = true;
        // Collected outside the windows because these are closed by the time the run has ended,
        // when their own records can no longer be relied on.
        QStringList changedSaw;
        QStringList cleanSaw;
        changed->onOperation = [&changedSaw](const QString& operation) { changedSaw.append(operation); };
        clean->onOperation = [&cleanSaw](const QString& operation) { cleanSaw.append(operation); };
        HeadlessUI().Clear();
        // The signal arrives while the application runs; it ends the run
        // with status 0 (a stuck run ends with 1 after a while).
        QTimer::singleShot(0, [signalNumber] { std::raise(signalNumber); });
        // The watchdog dies with this step: left pending, it would end the
        // event loop of whatever test runs ten seconds later.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        watchdog.start(10000);
        // Returns the status given to exit, which tells a run ended by the signal (0) from one
        // ended by the watchdog (1). The event loop can be started again, so each signal gets its
        // own run.
        EXPECT_EQ(QCoreApplication::exec(), 0);
        EXPECT_EQ(frame->lngOpenDatabaseSchemaCount(), 0);
        EXPECT_FALSE(frame->isVisible());
        EXPECT_TRUE(HeadlessUI().messageBoxes.empty());   // nobody is asked
        // Each window went through its own unload, which keeps a changed
        // document as a recovery copy.
        for (const QStringList* seen : {&changedSaw, &cleanSaw}) {
            // Checked for the changed and the unchanged window alike: the query and the unload
            // must both happen even though no question is put to the user.
            EXPECT_TRUE(seen->contains(QStringLiteral("Form_QueryUnload")));
            EXPECT_TRUE(seen->contains(QStringLiteral("Form_Unload")));
        }
    }
}

} // namespace frmMainToolsTests_
