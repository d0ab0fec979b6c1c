// The main window: the busy flag and the command protocol with a recording
// document window, the menu and toolbar states, the status bar, the recent
// files, document files through LoadFile, the toolbars and the menu images.

#include "CDocumentDialogs.h"
#include "CGenerateSQLDialogs.h"
#include "CApplicationDialogs.h"
#include "CCodeObjectDialogs.h"
#include "CDatabaseSchemaPrinting.h"
#include "CFrameDiagramDialogs.h"
#include "CNamingConventionDialogs.h"
#include "CReverseEngineerDatabase.h"
#include "CViewDialogs.h"
#include "frmServerLogin.h"
#include "CKeyDialogs.h"
#include "CManageDialogs.h"
#include "CObjectDialogs.h"
#include "CPrinter.h"
#include "CTableDialogs.h"
#include "FrameTestFixture.h"

#include "App.h"
#include "ICommonDialogControl.h"
#include "IHelpViewer.h"
#include "IDatabaseSchemaPrinting.h"
#include "ICodeObjectDialogs.h"
#include "IManageDialogs.h"
#include "IObjectDialogs.h"
#include "ITableDialogs.h"
#include "IViewDialogs.h"
#include "modApplicationSettings.h"
#include "modIconRegistry.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include "TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QMap>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScopeGuard>
#include <QProgressBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTest>

namespace frmMainTests_ {

using frametest::FrameTest;
using frametest::RecordingDocumentWindow;

// ---- The busy flag ---------------------------------------------------------

TEST_F(FrameTest, SetFormEventTakesOnlyAFreeFlagAndBeepsOnRequest)
{
    // Rows run in order on one frame, so a row's answer depends on the flag the row above left
    // behind. beeps is a running total, as the beep count is not reset between steps; a row put in
    // the middle shifts the totals expected after it.
    struct Step {
        bool set;
        bool beep;
        bool answer;
        bool flagAfter;
        int beeps;
    };
    // Row 1 takes the free flag. Row 2 asks again and is refused with a beep (total 1); row 3 is
    // refused in silence. Row 4 gives the flag back, and row 5 shows that giving back a free flag
    // also answers true. Row 6 takes it once more, so a refusal leaves nothing behind that blocks
    // a later take.
    const Step steps[] = {
        {true, true, true, true, 0},   {true, true, false, true, 1},  {true, false, false, true, 1},
        {false, true, true, false, 1}, {false, false, true, false, 1}, {true, false, true, true, 1},
    };
    // The call to SetFormEvent must come first: the flag and the beep total compared after it are
    // what that call left.
    for (const Step& step : steps) {
        EXPECT_EQ(frame->SetFormEvent(step.set, step.beep), step.answer);
        EXPECT_EQ(frame->blnFormEvent(), step.flagAfter);
        EXPECT_EQ(HeadlessUI().beepCount, step.beeps);
    }
}

// ---- The command protocol ---------------------------------------------------

struct ProtocolCase {
    // Serves the failure messages alone; it need not match the wrapper's or the operation's name.
    const char* name;
    std::function<void(frmMain&)> run;
    // The name under which the recording window logs the call. It can differ from the wrapper's
    // own: ManageSchemaObjectPermissions arrives as ManageObjectPermissions, and Goto as
    // SchemaGoto.
    const char* operation;
    // What the window receives, not what the wrapper was given: DeselectAllObjects is called with
    // nothing, yet the window is handed two true values. The list is compared whole, so order and
    // length count too.
    QVariantList arguments;
    // The busy state expected around the operation. Form and FormRepaint leave the nested busy
    // count at 0, the other three bring it to 1; the two with Repaint in their name repaint before
    // the operation runs; ZoomVariant is the one that runs without taking the flag.
    enum { Form, FormRepaint, Nested, Repaint, ZoomVariant } variant;
    // Where the focus must be once the wrapper has returned. Nowhere means that the test makes no
    // claim about it, as for GenerateSQL.
    enum { ToWindow, ToTree, Nowhere } focus;
};

// Two tests walk this list: one with a window and a free flag, one with no window and then with
// the flag held. A case added here has to hold in each of those settings: exactly one recorded
// operation when it may run, and none when it is refused.
std::vector<ProtocolCase> ProtocolCases()
{
    // The wrappers are called as a menu or button would reach them. Refresh goes in through its
    // click handler and is expected to arrive as DrawDatabaseSchema with two true arguments, so
    // the handler's own choice of arguments is covered as well.
    return {
        {"Undo", [](frmMain& f) { f.Undo(); }, "Undo", {}, ProtocolCase::Repaint, ProtocolCase::ToWindow},
        {"Paste", [](frmMain& f) { f.Paste(); }, "Paste", {}, ProtocolCase::Repaint, ProtocolCase::ToWindow},
        {"Delete", [](frmMain& f) { f.Delete(true); }, "Delete", {true}, ProtocolCase::Repaint,
         ProtocolCase::ToWindow},
        {"InsertTable", [](frmMain& f) { f.InsertTable(true); }, "InsertTable", {true}, ProtocolCase::Form,
         ProtocolCase::ToWindow},
        {"ManageTables", [](frmMain& f) { f.ManageTables(); }, "ManageTables", {}, ProtocolCase::Form,
         ProtocolCase::ToWindow},
        {"Permissions", [](frmMain& f) { f.ManageSchemaObjectPermissions(); }, "ManageObjectPermissions", {},
         ProtocolCase::Form, ProtocolCase::ToWindow},
        {"Goto", [](frmMain& f) { f.Goto(); }, "SchemaGoto", {}, ProtocolCase::Form, ProtocolCase::ToWindow},
        {"Properties", [](frmMain& f) { f.Properties(); }, "Properties", {}, ProtocolCase::FormRepaint,
         ProtocolCase::ToWindow},
        {"GenerateSQL", [](frmMain& f) { f.GenerateSQL(true); }, "GenerateSQL", {true}, ProtocolCase::Form,
         ProtocolCase::Nowhere},
        {"ClearSelection", [](frmMain& f) { f.DeselectAllObjects(); }, "DeselectAllObjects", {true, true},
         ProtocolCase::Nested, ProtocolCase::ToWindow},
        {"Refresh", [](frmMain& f) { f.mnuViewRefresh_Click(); }, "DrawDatabaseSchema", {true, true},
         ProtocolCase::Nested, ProtocolCase::ToWindow},
        {"Spacing", [](frmMain& f) { f.EqualVerticalSpacing(); }, "SpaceSelectedObjects_VerticalMakeEqual", {},
         ProtocolCase::Nested, ProtocolCase::ToWindow},
        {"ExplorerCopy", [](frmMain& f) { f.CopySelectedSchemaExplorerObject(); },
         "CopySelectedSchemaExplorerObject", {}, ProtocolCase::Nested, ProtocolCase::ToTree},
        {"ExplorerRefresh", [](frmMain& f) { f.RefreshSchemaExplorer(true); }, "RefreshSchemaExplorer", {true},
         ProtocolCase::Nested, ProtocolCase::ToTree},
        {"ExplorerAdd", [](frmMain& f) { f.AddSelectedSchemaExplorerObject(); }, "AddSelectedSchemaExplorerObject",
         {}, ProtocolCase::Form, ProtocolCase::ToTree},
        {"Zoom", [](frmMain& f) { f.Zoom(-19); }, "Zoom", {-19}, ProtocolCase::ZoomVariant, ProtocolCase::ToWindow},
        {"ZoomIn", [](frmMain& f) { f.ZoomIn(); }, "ZoomIn", {}, ProtocolCase::ZoomVariant, ProtocolCase::ToWindow},
    };
}

// The recording window notes the frame's state at the moment its operation is called, which gives
// the middle of the protocol; the checks after the call give its end. Together they show that the
// flag, the disabled frame and the busy level are there during the operation and gone after it.
TEST_F(FrameTest, EachWrapperRunsItsOperationUnderItsVariant)
{
    frame->show();
    RecordingDocumentWindow* window = OpenWindow();
    for (const ProtocolCase& each : ProtocolCases()) {
        SCOPED_TRACE(each.name);
        // Cleared for each case, so that the count of one below belongs to this wrapper and not to
        // the one before.
        window->operations.clear();
        // The tree can take the focus and the canvas holds it before each run. A focus found on
        // the tree or the window afterwards was therefore moved there by this wrapper and is not
        // left from the previous case.
        window->tree->setEnabled(true);
        window->canvas->setFocus();
        each.run(*frame);
        // An assertion that ends the test, since front() on an empty list is undefined.
        ASSERT_EQ(window->operations.size(), 1u);
        const frametest::RecordedOperation& seen = window->operations.front();
        EXPECT_EQ(seen.operation, QString::fromLatin1(each.operation));
        EXPECT_EQ(seen.arguments, each.arguments);
        // The zoom commands alone run without the flag, which is why they still work while another
        // command holds it.
        EXPECT_EQ(seen.flagHeld, each.variant != ProtocolCase::ZoomVariant);
        // The frame is disabled during the operation in each variant, the zoom one included: doing
        // without the flag does not mean doing without the busy state.
        EXPECT_FALSE(seen.frameEnabled);
        // The form cursor does not go through the nested counter. InsertTable (Form) must be seen
        // with a count of 0, Undo (Repaint) and Zoom with a count of 1.
        const bool formCursor = each.variant == ProtocolCase::Form || each.variant == ProtocolCase::FormRepaint;
        EXPECT_EQ(seen.nestedCount, formCursor ? 0 : 1);
        EXPECT_EQ(seen.repaintedFirst,
                  each.variant == ProtocolCase::Repaint || each.variant == ProtocolCase::FormRepaint);
        // Afterwards: flag free, frame enabled, no busy level left.
        EXPECT_FALSE(frame->blnFormEvent());
        EXPECT_TRUE(frame->isEnabled());
        // A level left over here would keep the frame busy after the command and upset the count
        // seen by the next case.
        EXPECT_EQ(frame->clsBusyCursor()->BusyCount(), 0);
        // Cases marked Nowhere pass through both branches without a check.
        if (each.focus == ProtocolCase::ToTree) {
            EXPECT_EQ(frame->focusWidget(), window->tree);
        } else if (each.focus == ProtocolCase::ToWindow) {
            EXPECT_EQ(frame->focusWidget(), window);
        }
    }
    // A tree that cannot take the focus hands it to the window.
    window->tree->setEnabled(false);
    frame->ExpandSchemaExplorerNodes();
    EXPECT_EQ(frame->focusWidget(), window);
}

// The cases run twice. With no window open they must find nothing to do and still give the flag
// back; with the flag held by the test they must be refused, apart from the zoom commands.
TEST_F(FrameTest, BusyFlagRefusesEveryVariantButZoomAndNoWindowDoesNothing)
{
    // Without a document window: flag taken and given back, no beep.
    for (const ProtocolCase& each : ProtocolCases()) {
        each.run(*frame);
        EXPECT_FALSE(frame->blnFormEvent()) << each.name;
    }
    // Having no window is not a refusal: the flag was free, so there is nothing to beep about,
    // though the beep is what a refused command gives below.
    EXPECT_EQ(HeadlessUI().beepCount, 0);

    RecordingDocumentWindow* window = OpenWindow();
    // The test plays the command that is still running. If it could not take the flag here, the
    // refusals below would prove nothing, so the test ends at once.
    ASSERT_TRUE(frame->SetFormEvent(true, true));
    // Counted instead of written as a number, so that the check survives new cases. With the 17
    // cases above, two of them zoom variants, it comes to 15 refusals and as many beeps.
    int refused = 0;
    for (const ProtocolCase& each : ProtocolCases()) {
        window->operations.clear();
        each.run(*frame);
        const bool ran = !window->operations.empty();
        // The window's log tells whether the wrapper got through: an empty one means that it
        // stopped at the flag.
        EXPECT_EQ(ran, each.variant == ProtocolCase::ZoomVariant) << each.name;
        EXPECT_TRUE(frame->blnFormEvent()) << each.name;   // the holder keeps it
        if (!ran)
            ++refused;
    }
    EXPECT_EQ(HeadlessUI().beepCount, refused);
    // A refused wrapper must not leave the frame disabled, since it has no operation after which
    // it would enable it again.
    EXPECT_TRUE(frame->isEnabled());
    frame->SetFormEvent(false, true);
}

// Three wrappers, one for each way of being busy, run an operation that raises an error. The error
// must stay inside the wrapper, and the flag, the enabled frame and the busy count must come back
// as after a success.
TEST_F(FrameTest, AFailingOperationReleasesFlagAndCursorAndIsLogged)
{
    RecordingDocumentWindow* window = OpenWindow();
    // The hook runs from within the window's operation, so the error is raised while the busy
    // state is in force. That is the moment at which a clean-up placed after the call would be
    // skipped.
    window->onOperation = [](const QString&) { RaiseError(5, QStringLiteral("Invalid procedure call")); };
    // The silencer is on for the three calls meant to fail and is stopped right after them, before
    // the checks.
    StartWriteLogMessageSilencer();
    frame->InsertView(false);   // form cursor
    frame->Cut();               // nested cursor with repaint
    frame->ZoomOut();           // no flag
    StopWriteLogMessageSilencer();
    EXPECT_FALSE(frame->blnFormEvent());
    EXPECT_TRUE(frame->isEnabled());
    EXPECT_EQ(frame->clsBusyCursor()->BusyCount(), 0);
    // All three names are here, so the first failure did give the flag back: with it still held,
    // Cut would have been refused and never recorded.
    EXPECT_EQ(window->CommandNames(), (QStringList{QStringLiteral("InsertView"), QStringLiteral("Cut"),
                                                   QStringLiteral("ZoomOut")}));
}

// A message box raised by a command opens while the frame is disabled. Both commands, one under
// the form cursor and one under the nested cursor, must get their answer back from it.
TEST_F(FrameTest, AMessageBoxOpenedUnderEitherBusyStateIsAnswered)
{
    RecordingDocumentWindow* window = OpenWindow();
    int answers = 0;
    window->onOperation = [&answers](const QString&) {
        // Queued inside the hook, so each of the two operations finds one answer of its own
        // waiting.
        HeadlessUI().queuedAnswers = {vbNo};
        // The comparison adds 1 when the box came back with No and 0 otherwise, so the total of 2
        // below needs the right answer under both commands.
        answers += MsgBox(QStringLiteral("Go on?"), vbYesNo) == vbNo;
    };
    frame->ManageViews();
    frame->Copy();
    EXPECT_EQ(answers, 2);
}

// ---- Menu and toolbar state ---------------------------------------------------

bool On(frmMain& f, const char* name)
{
    // The item is used without a check for null, so pass a name that the frame has. Names of
    // sub-menus such as mnuEdit work as well as those of plain items.
    return f.MenuItem(QString::fromLatin1(name))->isEnabled();
}

// The same set of expectations is checked at start-up, after both kinds of busy state and after a
// fresh configuration. What it guards is that ending a busy state gives items back the state they
// had, instead of switching everything on.
TEST_F(FrameTest, NoDocumentLeavesOnlyTheDocumentFreeCommands)
{
    // As the start-up left them, and again after the frame has been busy
    // (each busy state disables and enables the frame and its menus).
    const auto expectDocumentFreeCommandsOnly = [this](const char* when) {
        // Top-level menus and single items stand in one list, as both are found by name. The menus
        // need the extra check below.
        for (const char* name : {"mnuEdit", "mnuInsert", "mnuFormat", "mnuSchema", "mnuWindow", "mnuFileSave",
                                 "mnuViewNormalSize", "mnuViewSchemaExplorer", "mnuToolsReverseEngineer"}) {
            EXPECT_FALSE(On(*frame, name)) << name << ' ' << when;
            // A sub-menu is reached in two ways, by its named item and by the action of its QMenu,
            // and both must be off. For a plain item PopupMenu gives null and the second check
            // falls away.
            if (QMenu* popup = frame->PopupMenu(QString::fromLatin1(name))) {
                EXPECT_FALSE(popup->menuAction()->isEnabled()) << name << ' ' << when;
            }
        }
        for (const char* name : {"mnuFile", "mnuView", "mnuTools", "mnuHelp", "mnuFileOpen", "mnuViewStatusBar"})
            EXPECT_TRUE(On(*frame, name)) << name << ' ' << when;
        // New opens the document properties, which no issue has built yet:
        // greyed, it says so.
        for (int32_t index = 1; index <= 25; ++index)
            EXPECT_EQ(frame->StandardButton(index)->isEnabled(), index == 2) << index << ' ' << when;
        // The first button is off for want of a dialog, not for want of a document, and its tip
        // must carry the note that says so.
        EXPECT_EQ(frame->StandardButton(1)->toolTip(), QStringLiteral("Not available yet: New")) << when;
        // The format toolbar works on a document's objects, so without one its eight buttons are
        // off, the separators among them.
        for (int32_t index = 1; index <= 8; ++index)
            EXPECT_FALSE(frame->FormatButton(index)->isEnabled()) << index << ' ' << when;
    };
    // This first pass must come before anything else touches the menus, as it tests the states the
    // start-up left.
    expectDocumentFreeCommandsOnly("at start-up");
    // The two ways of being busy are each switched on and off again: the free function that works
    // on the form, then the frame's own counted busy cursor. Each on needs its off, or the frame
    // would still be disabled for the second pass.
    SetBusyCursor(frame.get(), true);
    SetBusyCursor(frame.get(), false);
    frame->clsBusyCursor()->SetBusyCursor(true, false);
    frame->clsBusyCursor()->SetBusyCursor(false, false);
    expectDocumentFreeCommandsOnly("after a busy state");
    // Configuring from nothing must end in the same states as the start-up did, so that both paths
    // agree.
    frame->ConfigureStandardMenuOptions();
    expectDocumentFreeCommandsOnly("configured again");
    // Cut, Copy and Paste stay off whatever is asked while no window is open.
    frame->ConfigureCutCopyPastFunctionality(true, true, true, true);
    for (const char* name : {"mnuEditCut", "mnuEditCopy", "mnuEditPaste", "mnuEditCopySpecial"})
        EXPECT_FALSE(On(*frame, name)) << name;
    // A sub-menu keeps its own state too: Align without a selection.
    OpenWindow();
    // With a window open the Format menu itself is on. All ten flags false put Align off, and
    // after a busy spell it must still be off while its parent is on: a sub-menu's state is its
    // own and does not follow the menu around it.
    frame->ConfigureAlignmentFunctionality(false, false, false, false, false, false, false, false, false, false);
    SetBusyCursor(frame.get(), true);
    SetBusyCursor(frame.get(), false);
    EXPECT_FALSE(On(*frame, "mnuFormatAlign"));
    EXPECT_TRUE(On(*frame, "mnuFormat"));
}

// Print, Print Setup and the print button depend on there being a printer, while the preview does
// not. The same window then gets a printer, and the print item comes back at the next
// configuration.
TEST_F(FrameTest, PrinterlessMachineGreysPrintingButNotPreview)
{
    HeadlessDatabaseSchemaPrintingFactory printing;   // installed: the print entries follow their states
    InstallDatabaseSchemaPrintingFactory(&printing);
    OpenWindow();
    // The check is set on the class and not on this frame, so it stays in force until another one
    // replaces it. The test therefore ends with a check that answers true.
    frmMain::SetPrinterCheck([] { return false; });
    frame->ConfigureStandardMenuOptions();
    EXPECT_FALSE(On(*frame, "mnuFilePrint"));
    EXPECT_FALSE(On(*frame, "mnuFilePrintSetup"));
    // Button 6 is the toolbar's counterpart of the Print item and must agree with it.
    EXPECT_FALSE(frame->StandardButton(6)->isEnabled());
    EXPECT_TRUE(On(*frame, "mnuFilePrintPreview"));
    StartWriteLogMessageSilencer();
    // A greyed item does not stop a direct call. The command is run without a printer to see that
    // it gives the flag back.
    frame->PrintDatabaseSchema();
    StopWriteLogMessageSilencer();
    EXPECT_FALSE(frame->blnFormEvent());
    frmMain::SetPrinterCheck([] { return true; });
    frame->ConfigureStandardMenuOptions();
    EXPECT_TRUE(On(*frame, "mnuFilePrint"));
    // The factory is a local object, so it is taken out before the test's scope ends and leaves a
    // dangling pointer behind.
    InstallDatabaseSchemaPrintingFactory(nullptr);
}

// Here a printer object with a test list is installed in place of a fixed answer, and the list
// grows and empties while the frame lives. The test follows who notices the change, and when: the
// menus, the printer list and the current printer.
TEST_F(FrameTest, APrinterInstalledWhileTheProgramRunsIsOfferedAtTheNextCall)
{
    HeadlessDatabaseSchemaPrintingFactory printing;
    InstallDatabaseSchemaPrintingFactory(&printing);
    CPrinter printers(false);
    // Starts with no printers at all, so the first configuration must grey the print items.
    printers.SetTestPrinters({}, testsupport::HomeFolder());
    InstallPrinter(&printers);
    OpenWindow();
    frame->ConfigureStandardMenuOptions();
    EXPECT_FALSE(On(*frame, "mnuFilePrint"));
    EXPECT_FALSE(On(*frame, "mnuFilePrintSetup"));

    // The printer appears without a restart: opening the File menu, the
    // printer list and the current printer all see it at their next question.
    printers.AddTestPrinter(udtTestPrinter{QStringLiteral("PDF Added")});
    // The signal is sent by hand, so whatever the frame does when the File menu opens runs without
    // a menu on the screen. Nothing else refreshes the states between adding the printer and the
    // checks below.
    Q_EMIT frame->PopupMenu(QStringLiteral("mnuFile"))->aboutToShow();
    EXPECT_TRUE(On(*frame, "mnuFilePrint"));
    EXPECT_TRUE(frame->StandardButton(6)->isEnabled());
    EXPECT_TRUE(On(*frame, "mnuFilePrintSetup"));
    EXPECT_EQ(printers.PrinterNames(), QStringList{QStringLiteral("PDF Added")});
    // The first printer to appear becomes the current one without being chosen.
    EXPECT_EQ(printers.DeviceName(), QStringLiteral("PDF Added"));
    // A small job is run to its end, to show that the added printer can be used and not just
    // listed: one page in, exactly one file out.
    ASSERT_TRUE(printers.StartDoc());
    printers.PrintText(QStringLiteral("page"), 0, 0);
    ASSERT_TRUE(printers.EndDoc());
    ASSERT_EQ(printers.WrittenFiles().size(), 1);
    EXPECT_TRUE(QFile::exists(printers.WrittenFiles().first()));

    // A second one is offered at the next menu refresh and can be chosen;
    // the current one stays until then. Between refreshes the list stands
    // still: layout and drawing never ask the print system.
    printers.AddTestPrinter(udtTestPrinter{QStringLiteral("PDF Second"), QPageSize(QPageSize::A4)});
    // The second printer is already added, yet the count is still 1; it becomes 2 with the refresh
    // on the next line.
    EXPECT_EQ(printers.PrinterCount(), 1);
    frame->ConfigurePrintFunctionality();
    EXPECT_EQ(printers.PrinterCount(), 2);
    EXPECT_EQ(printers.DeviceName(), QStringLiteral("PDF Added"));
    // The name is matched without regard to case: "pdf second" finds the printer, and DeviceName
    // then answers with the list's own spelling, "PDF Second".
    EXPECT_TRUE(printers.SelectPrinter(QStringLiteral("pdf second")));
    EXPECT_EQ(printers.DeviceName(), QStringLiteral("PDF Second"));

    // Every printer gone: printing greys again once the program is active again.
    printers.SetTestPrinters({}, testsupport::HomeFolder());
    // The same refresh also takes printers away: with the list empty, the button, the item and
    // HasPrinter must all say so, although a printer had been chosen before.
    frame->ConfigurePrintFunctionality();
    EXPECT_FALSE(frame->StandardButton(6)->isEnabled());
    EXPECT_FALSE(On(*frame, "mnuFilePrint"));
    EXPECT_FALSE(printers.HasPrinter());
    for (const QString& file : printers.WrittenFiles())
        QFile::remove(file);
    // Both installed objects are locals of this test, so both are taken out before it ends.
    InstallPrinter(nullptr);
    InstallDatabaseSchemaPrintingFactory(nullptr);
    // Printers that come and go are shown through the menu states alone; no message box may have
    // been raised on the way.
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
}

// Dialog factories are installed and taken out area by area, and after each change the menus are
// configured again. An item must be off with a note while its dialog has no factory, and must
// follow its ordinary state, without a note, once there is one.
TEST_F(FrameTest, ItemsOfMissingDialogsAreGreyedWithANoteUntilInstalled)
{
    OpenWindow();
    frame->ConfigureStandardMenuOptions();
    struct Case {
        const char* item;
        const char* note;
    };
    // A window is open, so these items are not off for lack of a document. The note is a fixed
    // lead followed by the item's caption, so mnuHelpAbout gives "Not available yet: About".
    const Case cases[] = {
        {"mnuFileNew", "Not available yet: New"},
        {"mnuFilePrint", "Not available yet: Print"},
        {"mnuEditGoto", "Not available yet: Goto"},
        {"mnuInsertTable", "Not available yet: Table"},
        {"mnuSchemaManageTables", "Not available yet: Tables"},
        {"mnuSchemaGenerateSQL", "Not available yet: Generate SQL"},
        {"mnuToolsApplicationSettings", "Not available yet: Application Settings"},
        {"mnuHelpAbout", "Not available yet: About"},
    };
    for (const Case& each : cases) {
        EXPECT_FALSE(On(*frame, each.item)) << each.item;
        EXPECT_EQ(frame->DialogNote(QString::fromLatin1(each.item)), QString::fromLatin1(each.note));
    }
    // The table button shares its note with the menu item: a disabled button still has its tip,
    // and that is where the reader finds the reason.
    EXPECT_FALSE(frame->StandardButton(19)->isEnabled());
    EXPECT_EQ(frame->StandardButton(19)->toolTip(), QStringLiteral("Not available yet: Table"));
    // Resting on a greyed item writes its note.
    Q_EMIT frame->PopupMenu(QStringLiteral("mnuInsert"))->hovered(frame->MenuItem(QStringLiteral("mnuInsertComment")));
    EXPECT_EQ(frame->StatusPanel(QStringLiteral("Status"))->text(), QStringLiteral("Not available yet: Comment"));
    // Installed, the items follow their own states.
    HeadlessObjectDialogs objects;
    // One area alone is installed. Comment comes on and Table stays off, which shows that a
    // factory speaks for its own dialogs and not for its neighbours'.
    InstallObjectDialogs(&objects);
    frame->ConfigureStandardMenuOptions();
    EXPECT_TRUE(On(*frame, "mnuInsertComment"));
    EXPECT_TRUE(frame->DialogNote(QStringLiteral("mnuInsertComment")).isEmpty());
    EXPECT_FALSE(On(*frame, "mnuInsertTable"));
    // Taking a factory out must grey its items again at the next configuration. It also keeps the
    // later steps honest, since each of them starts from nothing installed.
    InstallObjectDialogs(nullptr);
    frame->ConfigureStandardMenuOptions();
    EXPECT_FALSE(On(*frame, "mnuInsertComment"));
    // The table and index editors come with the table dialogs.
    EXPECT_FALSE(On(*frame, "mnuInsertIndex"));
    EXPECT_EQ(frame->DialogNote(QStringLiteral("mnuInsertIndex")), QStringLiteral("Not available yet: Index"));
    CTableDialogs tables;
    // One factory, two items: both the table and the index item must come on with it.
    InstallTableDialogs(&tables);
    frame->ConfigureStandardMenuOptions();
    EXPECT_TRUE(On(*frame, "mnuInsertTable"));
    EXPECT_TRUE(On(*frame, "mnuInsertIndex"));
    InstallTableDialogs(nullptr);
    frame->ConfigureStandardMenuOptions();
    EXPECT_FALSE(On(*frame, "mnuInsertTable"));
    // The key editors come with the key dialogs, menu items and buttons alike.
    const struct {
        // Pairs a menu item with the number of its toolbar button, so both can be checked against
        // one factory.
        const char* item;
        int button;
        const char* note;
    } keyItems[] = {{"mnuInsertForeignKey", 17, "Not available yet: Foreign Key"},
                    {"mnuInsertUniqueConstraint", 20, "Not available yet: Unique Constraint"}};
    for (const auto& each : keyItems) {
        EXPECT_FALSE(On(*frame, each.item)) << each.item;
        EXPECT_FALSE(frame->StandardButton(each.button)->isEnabled()) << each.item;
        EXPECT_EQ(frame->DialogNote(QString::fromLatin1(each.item)), QString::fromLatin1(each.note));
    }
    // The same items are looked at before and after the install, so that coming on can be put down
    // to this factory.
    CKeyDialogs keys;
    InstallKeyDialogs(&keys);
    frame->ConfigureStandardMenuOptions();
    for (const auto& each : keyItems) {
        EXPECT_TRUE(On(*frame, each.item)) << each.item;
        EXPECT_TRUE(frame->StandardButton(each.button)->isEnabled()) << each.item;
    }
    InstallKeyDialogs(nullptr);
    frame->ConfigureStandardMenuOptions();
    // The object, manage and application factories: every dialog they answer is built.
    CObjectDialogs objectDialogs;
    CManageDialogs manageDialogs;
    CApplicationDialogs applicationDialogs;
    // Asked before the install as well, as otherwise a plain true below would not show that the
    // factory made the difference.
    EXPECT_FALSE(frame->IsItemDialogAvailable(QStringLiteral("mnuToolsNamingConventions")));
    // The list below spans the three factories, so all of them go in before the menus are
    // configured.
    InstallObjectDialogs(&objectDialogs);
    InstallManageDialogs(&manageDialogs);
    InstallApplicationDialogs(&applicationDialogs);
    frame->ConfigureStandardMenuOptions();
    for (const char* item : {"mnuInsertCheckConstraint", "mnuSchemaManageCheckConstraints", "mnuInsertComment",
                             "mnuInsertRule", "mnuInsertType", "mnuSchemaManageRules", "mnuSchemaManageTypes",
                             "mnuEditSearchAndReplace", "mnuSchemaManageTables", "mnuSchemaManageComments",
                             "mnuSchemaManageUniqueConstraints", "mnuSchemaManageIndexes",
                             "mnuSchemaManageForeignKeys", "mnuSchemaManageViews", "mnuSchemaManageTriggers",
                             "mnuSchemaManageStoredProcedures", "mnuSchemaManageFunctions",
                             "mnuToolsNamingConventions"}) {
        // The question here is whether the dialog exists, not whether the item is on. An item may
        // still be off for a reason of its own, such as what is selected, and that must not fail
        // this check.
        EXPECT_TRUE(frame->IsItemDialogAvailable(QString::fromLatin1(item))) << item;
        EXPECT_TRUE(frame->DialogNote(QString::fromLatin1(item)).isEmpty()) << item;
    }
    InstallApplicationDialogs(nullptr);
    InstallManageDialogs(nullptr);
    InstallObjectDialogs(nullptr);
    frame->ConfigureStandardMenuOptions();
    EXPECT_FALSE(frame->IsItemDialogAvailable(QStringLiteral("mnuInsertCheckConstraint")));
    EXPECT_FALSE(frame->IsItemDialogAvailable(QStringLiteral("mnuSchemaManageCheckConstraints")));
    // The document factory answers every document dialog.
    CDocumentDialogs documentDialogs;
    // Generate SQL has a factory apart from the other document dialogs, and since
    // mnuSchemaGenerateSQL is in the list below, both are needed.
    CGenerateSQLDialogs generateDialogs;
    InstallDocumentDialogs(&documentDialogs);
    InstallGenerateSQLDialogs(&generateDialogs);
    frame->ConfigureStandardMenuOptions();
    for (const char* item : {"mnuSchemaTargetDatabase", "mnuSchemaManageBeforeAfterScripts", "mnuSchemaGenerateSQL",
                             "mnuSchemaManageObjectPermissions", "mnuFileNew", "mnuSchemaProperties",
                             "mnuSchemaManageObjectNames", "mnuSchemaManageObjectOwners"}) {
        EXPECT_TRUE(frame->IsItemDialogAvailable(QString::fromLatin1(item))) << item;
        EXPECT_TRUE(frame->DialogNote(QString::fromLatin1(item)).isEmpty()) << item;
    }
    // New needs no document, so once its dialog exists nothing else holds it back and the item
    // itself can be checked.
    EXPECT_TRUE(On(*frame, "mnuFileNew"));
    InstallGenerateSQLDialogs(nullptr);
    InstallDocumentDialogs(nullptr);
    frame->ConfigureStandardMenuOptions();
    EXPECT_FALSE(frame->IsItemDialogAvailable(QStringLiteral("mnuSchemaTargetDatabase")));
}

// A menu has just opened with no item current, and one press of Down must land on the first item
// that can be used, however many greyed ones stand before it. The expected item is worked out from
// the menu's own actions, so the test keeps up with changes to the menus.
TEST_F(FrameTest, ArrowKeysPassOverGreyedMenuItems)
{
    OpenWindow();
    frame->ConfigureStandardMenuOptions();
    for (const char* name : {"mnuEdit", "mnuView"}) {
        QMenu* menu = frame->PopupMenu(QString::fromLatin1(name));
        ASSERT_NE(menu, nullptr) << name;
        // The first item the keys can reach, and that some greyed items stand before it.
        QAction* firstEnabled = nullptr;
        // Used in the failure message alone; the test does not demand that there are greyed items
        // ahead.
        int greyedBefore = 0;
        for (QAction* action : menu->actions()) {
            // Separators and hidden items can't be reached with the keys in any case, so they are
            // neither the target nor counted as greyed.
            if (action->isSeparator() || !action->isVisible())
                continue;
            if (action->isEnabled()) {
                firstEnabled = action;
                break;
            }
            ++greyedBefore;
        }
        // Without an enabled item there would be nothing to compare with, so the test stops here
        // instead of pressing the key.
        ASSERT_NE(firstEnabled, nullptr) << name;
        // popup() returns at once, where exec() would wait for a choice. The wait on the next line
        // makes sure that the menu is on the screen before the key is sent.
        menu->popup(frame->mapToGlobal(QPoint(10, 10)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu)) << name;
        QTest::keyClick(menu, Qt::Key_Down);
        ASSERT_NE(menu->activeAction(), nullptr) << name;
        EXPECT_TRUE(menu->activeAction()->isEnabled()) << name;
        EXPECT_EQ(menu->activeAction(), firstEnabled) << name << " after " << greyedBefore << " greyed items";
        // Closed before the next round, so that the next menu does not open while this one is
        // still up.
        menu->hide();
    }
}

// Ten flags go in and a larger set of menu items and buttons must follow. Items and their toolbar
// buttons are checked side by side, so that one can't be changed without the other.
TEST_F(FrameTest, FormatStatesFollowTheirFlags)
{
    OpenWindow();
    frame->ConfigureStandardMenuOptions();
    struct Case {
        const char* name;
        std::array<bool, 10> flags;   // align, page, schema, order, stAll, stSel, reAll, reSel, locked, delete
        // The results expected from the flags. One result can rest on several flags: centring is
        // on when either the page or the schema flag is, and the foreign-key menu is on when
        // straightening or resetting has something to work on.
        bool align, center, centerPage, order, deleteItem, foreignKeys, arrange, lockChecked;
    };
    // In "two pages" the page flag is off but the schema flag is on: the Center menu stays on and
    // just its page entry greys. In "line hit last" only the straighten and reset flags are set,
    // so the foreign-key menu is on while centring, order and delete are off. "locked" sets all
    // ten flags, and the lock wins over the other nine.
    const Case cases[] = {
        {"one object", {false, true, true, true, false, false, false, false, false, true},
         false, true, true, true, true, false, true, false},
        {"two pages", {true, false, true, true, true, false, true, false, false, true},
         true, true, false, true, true, true, true, false},
        {"line hit last", {false, false, false, false, true, true, true, true, false, true},
         false, false, false, false, true, true, true, false},
        {"locked", {true, true, true, true, true, true, true, true, true, true},
         false, false, false, false, false, false, false, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto& f = each.flags;
        // The flags are passed by position, so the order in the struct has to stay that of the
        // parameters.
        frame->ConfigureAlignmentFunctionality(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9]);
        EXPECT_EQ(On(*frame, "mnuFormatAlign"), each.align);
        EXPECT_EQ(On(*frame, "mnuFormatSpacing"), each.align);
        EXPECT_EQ(frame->FormatButton(4)->isEnabled(), each.align);
        EXPECT_EQ(On(*frame, "mnuFormatCenter"), each.center);
        EXPECT_EQ(frame->FormatButton(5)->isEnabled(), each.center);
        EXPECT_EQ(On(*frame, "mnuFormatCenterPage"), each.centerPage);
        // Checks the entry inside button 5's drop-down list, not the button: with the schema flag
        // alone the button is on and this entry is off.
        EXPECT_EQ(frame->FormatDropDownItem(5, QStringLiteral("CenterPageVertical"))->isEnabled(), each.centerPage);
        EXPECT_EQ(On(*frame, "mnuFormatBringToFront"), each.order);
        EXPECT_EQ(frame->FormatButton(2)->isEnabled(), each.order);
        EXPECT_EQ(On(*frame, "mnuEditDelete"), each.deleteItem);
        EXPECT_EQ(frame->StandardButton(14)->isEnabled(), each.deleteItem);
        EXPECT_EQ(On(*frame, "mnuFormatForeignKeys"), each.foreignKeys);
        EXPECT_EQ(On(*frame, "mnuFormatArrangeSchemaObjects"), each.arrange);
        // The lock reaches beyond formatting: reverse engineering is off while it is set.
        EXPECT_EQ(On(*frame, "mnuToolsReverseEngineer"), !each.lockChecked);
        // The lock shows in six places that must change together: the check mark on item and
        // button, the item's caption, the images on both, and the greyed commands above. The
        // caption names what a click would do, so it reads "Un&Lock" while locked.
        EXPECT_EQ(frame->MenuItem(QStringLiteral("mnuFormatLock"))->isChecked(), each.lockChecked);
        EXPECT_EQ(frame->FormatButton(8)->isChecked(), each.lockChecked);
        EXPECT_EQ(frame->MenuItem(QStringLiteral("mnuFormatLock"))->text(),
                  each.lockChecked ? QStringLiteral("Un&Lock Formatting") : QStringLiteral("&Lock Formatting"));
        EXPECT_EQ(frame->FormatButtonImageKey(8), each.lockChecked ? QStringLiteral("Locked") : QStringLiteral("Unlocked"));
        EXPECT_EQ(frame->MenuItemImageKey(QStringLiteral("mnuFormatLock")),
                  each.lockChecked ? QStringLiteral("Locked") : QStringLiteral("Unlocked"));
    }
}

// The three switches and the percentage are handed in separately, and the frame shows them as
// given. It does not work out from the percentage which zoom commands make sense.
TEST_F(FrameTest, ZoomStatesAndPanel)
{
    OpenWindow();
    struct Case {
        bool out, normal, in;
        int32_t percent;
        const char* panel;
    };
    // The last row is the state with nothing to zoom: a percentage of 0 empties the panel instead
    // of showing "Zoom: 0%".
    const Case cases[] = {{true, false, false, 100, "Zoom: 100%"},
                          {false, true, true, 5, "Zoom: 5%"},
                          {true, true, true, 85, "Zoom: 85%"},
                          {false, false, false, 0, ""}};
    for (const Case& each : cases) {
        frame->ConfigureZoomFunctionality(each.out, each.normal, each.in, each.percent);
        EXPECT_EQ(On(*frame, "mnuViewZoomOut"), each.out);
        // Buttons 23, 24 and 25 go with Zoom Out, Normal Size and Zoom In, in that order.
        EXPECT_EQ(frame->StandardButton(23)->isEnabled(), each.out);
        EXPECT_EQ(On(*frame, "mnuViewNormalSize"), each.normal);
        EXPECT_EQ(frame->StandardButton(24)->isEnabled(), each.normal);
        EXPECT_EQ(On(*frame, "mnuViewZoomIn"), each.in);
        EXPECT_EQ(frame->StandardButton(25)->isEnabled(), each.in);
        EXPECT_EQ(frame->StatusPanel(QStringLiteral("Zoom"))->text(), QString::fromLatin1(each.panel));
    }
}

// A clipboard change is not judged by the frame: it asks the active window to work out its cut,
// copy and paste states. With no window there is nobody to ask, and Paste stays off.
TEST_F(FrameTest, ClipboardChangesReachTheActiveDocumentOnly)
{
    frame->ConfigureStandardMenuOptions();
    frame->HandleDrawClipboardEvent();
    EXPECT_FALSE(On(*frame, "mnuEditPaste"));
    RecordingDocumentWindow* window = OpenWindow();
    frame->HandleDrawClipboardEvent();
    // One call is expected though the clipboard event came twice, because the first came before
    // the window was opened.
    EXPECT_EQ(window->CommandNames(), QStringList{QStringLiteral("ConfigureCutCopyPastFunctionality")});
}

// Looks at the menus from inside the window's unload. By then the frame must already have stopped
// treating that window as the current one, or commands could still be offered for a document that
// is going away.
TEST_F(FrameTest, AClosingWindowNoLongerCountsAsCurrent)
{
    RecordingDocumentWindow* window = OpenWindow();
    frame->ConfigureStandardMenuOptions();
    ASSERT_TRUE(On(*frame, "mnuEdit"));
    // Starts as true, so the test also fails if Form_Unload is never reached.
    bool editSeenDuringUnload = true;
    // The hook is called for each operation of the window, so the name is tested to catch the one
    // moment of interest.
    window->onOperation = [this, &editSeenDuringUnload](const QString& operation) {
        if (operation == QStringLiteral("Form_Unload"))
            editSeenDuringUnload = On(*frame, "mnuEdit");
    };
    frame->mnuFileClose_Click();
    // Runs what the close left in the event queue before the counts are looked at.
    QCoreApplication::processEvents();
    EXPECT_FALSE(editSeenDuringUnload);
    EXPECT_EQ(frame->frmCurrentDatabaseSchema(), nullptr);
    EXPECT_EQ(frame->lngOpenDatabaseSchemaCount(), 0);
}

// ---- Status bar ---------------------------------------------------------------

TEST_F(FrameTest, StatusTextProgressAndPercentage)
{
    // SetStatus returns the text that was on the panel before, here none. Each kind of line break
    // becomes four blanks so that the text fits one line, and "\r\n" counts as one break:
    // "one\r\ntwo" gives "one    two" and not eight blanks.
    EXPECT_EQ(frame->SetStatus(QStringLiteral("one\r\ntwo\nthree\fand\rfour")), QString());
    EXPECT_EQ(frame->StatusPanel(QStringLiteral("Status"))->text(),
              QStringLiteral("one    two    three    and    four"));
    // A text of blanks alone clears the panel. The value returned is the text as it was shown,
    // with its breaks already replaced.
    EXPECT_EQ(frame->SetStatus(QStringLiteral("   ")), QStringLiteral("one    two    three    and    four"));
    EXPECT_EQ(frame->StatusPanel(QStringLiteral("Status"))->text(), QString());
    // The progress bar shows 0 to 100; values beyond either end are brought to that end, and 42
    // passes unchanged.
    const std::pair<int32_t, int32_t> clamps[] = {{150, 100}, {-5, 0}, {42, 42}};
    for (const auto& [value, shown] : clamps) {
        frame->SetProgress(value, false);
        EXPECT_EQ(frame->pbProgress()->value(), shown);
    }
    // With the second argument true, the third one sets the bar along with the text.
    frame->SetStatus(QString(), true, 0);
    EXPECT_EQ(frame->pbProgress()->value(), 0);
    EXPECT_EQ(HeadlessUI().beepCount, 0);
    // 1 of 8 is 12.5 percent and must be shown as 13, so the value is rounded and not cut off.
    frame->SetStatusWithPercentage(QStringLiteral("Saving Views"), 1, 8);
    EXPECT_EQ(frame->StatusPanel(QStringLiteral("Status"))->text(), QStringLiteral("Saving Views 13%"));
    // A total of 0 gives no percentage to work out, so the text stands alone instead of dividing
    // by zero.
    frame->SetStatusWithPercentage(QStringLiteral("Saving Views"), 3, 0);
    EXPECT_EQ(frame->StatusPanel(QStringLiteral("Status"))->text(), QStringLiteral("Saving Views"));
}

// A text repeated in a row is shown once; a text set on the panel by other
// code in between, or a repeat asking for progress, still takes effect.
TEST_F(FrameTest, RepeatedStatusTextFollowsThePanel)
{
    // The label is kept so that the test can write to it directly, past SetStatus.
    QLabel* panel = frame->StatusPanel(QStringLiteral("Status"));
    const QString before = panel->text();
    EXPECT_EQ(frame->SetStatus(QStringLiteral("Loading\r\nTables")), before);
    EXPECT_EQ(panel->text(), QStringLiteral("Loading    Tables"));
    // The repeat gets the shown form of the text back, with blanks for the break. A comparison of
    // the raw argument with the panel would miss that the two are the same text.
    EXPECT_EQ(frame->SetStatus(QStringLiteral("Loading\r\nTables")), QStringLiteral("Loading    Tables"));
    EXPECT_EQ(panel->text(), QStringLiteral("Loading    Tables"));
    // Written behind SetStatus's back. If the frame compared a new text just with the last one it
    // was given, the next call would look like a repeat and leave "Other" standing.
    panel->setText(QStringLiteral("Other"));
    EXPECT_EQ(frame->SetStatus(QStringLiteral("Loading\r\nTables")), QStringLiteral("Other"));
    EXPECT_EQ(panel->text(), QStringLiteral("Loading    Tables"));
    // The text is a repeat but the progress is new: skipping the call as a whole would lose the
    // 37.
    frame->SetStatus(QStringLiteral("Loading\r\nTables"), true, 37);
    EXPECT_EQ(frame->pbProgress()->value(), 37);
    frame->SetStatus(QString(), true, 0);
    EXPECT_EQ(panel->text(), QString());
}

// The time the frame is told while TestClock is installed. The test moves it by hand, so a run of
// 40 seconds takes no real time.
QDateTime g_clock;
// Handed to the frame as a plain function, which is why the time it answers lives in a variable
// outside any test.
QDateTime TestClock()
{
    return g_clock;
}

// After the timer stops, its panel stays for a while so that the result can be read, and longer
// after a long run. Both the run and the wait are driven by calling the timer's handler, one call
// for each tick.
TEST_F(FrameTest, ElapsedTimePanelLingersByTheTicksItRan)
{
    frame->show();
    // The clock is set on the class, so it is taken out again at the end of the test.
    frmMain::SetClock(&TestClock);
    struct Case {
        int32_t ticks;
        int32_t ticksVisibleAfterStop;
    };
    // The pairs stand on both sides of each limit: 10 ticks linger for 1 and 11 for 5; 30 linger
    // for 5 and 31 for 10. A timer stopped before its first tick goes at once.
    const Case cases[] = {{0, 0}, {1, 1}, {10, 1}, {11, 5}, {30, 5}, {31, 10}, {40, 10}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.ticks);
        // Set back before each case, and before the start, which takes its starting time from it.
        g_clock = QDateTime(QDate(2026, 1, 1), QTime(23, 59, 0));
        frame->StartDisplayedTimer();
        QLabel* panel = frame->StatusPanel(QStringLiteral("Timer"));
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->text(), QStringLiteral("00:00:00"));
        // The clock moves before the handler runs, so the handler sees a full second gone by at
        // each tick.
        for (int32_t tick = 0; tick < each.ticks; ++tick) {
            g_clock = g_clock.addSecs(1);
            frame->tmrRunningTimer_Timer();
        }
        // The text is checked in the longest case: 40 ticks of one second each read as 00:00:40.
        if (each.ticks == 40) {
            EXPECT_EQ(panel->text(), QStringLiteral("00:00:40"));
        }
        frame->StopDisplayedTimer();
        int32_t visibleTicks = 0;
        // The tick that hides the panel is counted too, so 1 means that the panel was there after
        // the stop and gone after the next tick. The bound of 20 ends the loop if the panel never
        // hides; the count is then wrong and the test fails instead of hanging.
        while (panel->isVisible() && visibleTicks < 20) {
            frame->tmrRunningTimer_Timer();
            ++visibleTicks;
        }
        EXPECT_EQ(visibleTicks, each.ticksVisibleAfterStop);
        // The ticks are needed after the stop to count down the wait, so the timer may rest only
        // once the panel is gone.
        EXPECT_FALSE(frame->tmrRunningTimer()->isActive());
    }
    frmMain::SetClock(nullptr);
}

// Two clicks, there and back. After each, the bar and the check mark on its item must say the
// same.
TEST_F(FrameTest, StatusBarSwitchFollowsTheViewMenu)
{
    frame->mnuViewStatusBar_Click();
    EXPECT_FALSE(frame->blnStatusBarVisible());
    EXPECT_FALSE(frame->MenuItem(QStringLiteral("mnuViewStatusBar"))->isChecked());
    frame->mnuViewStatusBar_Click();
    EXPECT_TRUE(frame->blnStatusBarVisible());
    EXPECT_TRUE(frame->MenuItem(QStringLiteral("mnuViewStatusBar"))->isChecked());
}

// ---- Recent files and LoadFile ---------------------------------------------------

class FrameFilesTest : public FrameTest {
protected:
    // Writes a small file into the test's folder and returns its canonical path. The frame is
    // expected to keep paths in that form, so the results can be compared directly even if the
    // temporary folder is itself reached through a link.
    QString MakeFile(const QString& name)
    {
        const QString path = folder.path() + QLatin1Char('/') + name;
        testsupport::WriteFile(path, "<DatabaseSchema/>");
        // Taken after the write, since canonicalFilePath() is empty for a file that does not
        // exist.
        return QFileInfo(path).canonicalFilePath();
    }
    // The four recent entries from the top down, as the menu would show them. An unused entry
    // reads "Empty".
    QStringList Tags() const
    {
        QStringList tags;
        for (int16_t index = 1; index <= 4; ++index)
            tags.append(frame->RecentFileTag(index));
        return tags;
    }
    // Removed with its files when the fixture goes, so the tests need not delete what they make
    // here.
    QTemporaryDir folder;
};

// Covers the list's moves in one run: filling, pushing out, lifting an old entry to the top,
// refusing what is no file, and emptying. Each step starts from the order the one before left.
TEST_F(FrameFilesTest, RecentListMovesAndCaptions)
{
    QStringList files;
    for (const char* name : {"a.xtwr", "b.xtwr", "c.xtwr", "d.xtwr", "e.xtwr"})
        files.append(MakeFile(QString::fromLatin1(name)));
    // Four of the five files, to fill the list exactly; the fifth is kept for the push-out. The
    // last one added stands first.
    for (int each = 0; each < 4; ++each)
        frame->AddRecentFileToMenu(files[each]);
    EXPECT_EQ(Tags(), (QStringList{files[3], files[2], files[1], files[0]}));
    // The ampersand makes the number the entry's shortcut key; the path follows it in full.
    EXPECT_EQ(frame->MenuItem(QStringLiteral("mnuFileRecentFile(1)"))->text(), QStringLiteral("&1. ") + files[3]);
    frame->AddRecentFileToMenu(files[4]);   // the fifth drops the oldest
    EXPECT_EQ(Tags(), (QStringList{files[4], files[3], files[2], files[1]}));
    frame->AddRecentFileToMenu(files[2]);   // entry 3 again: to the top, 4 stays
    EXPECT_EQ(Tags(), (QStringList{files[2], files[4], files[3], files[1]}));
    frame->AddRecentFileToMenu(folder.path());   // a folder is no file
    frame->AddRecentFileToMenu(folder.path() + QStringLiteral("/missing.xtwr"));
    EXPECT_EQ(Tags(), (QStringList{files[2], files[4], files[3], files[1]}));
    // Entry 1 is removed four times: the entries below move up after each removal, so the index
    // stays the same until the list is empty.
    for (int n = 0; n < 4; ++n)
        frame->RemoveRecentFileFromMenu(1);
    EXPECT_EQ(Tags(), QStringList(4, QStringLiteral("Empty")));
    // With no entry left, the separator that closes the list must go as well, or the menu would
    // show a rule with nothing above it.
    EXPECT_FALSE(frame->MenuItem(QStringLiteral("mnuFileRecentFileEnd"))->isVisible());
    EXPECT_FALSE(frame->MenuItem(QStringLiteral("mnuFileRecentFile(1)"))->isVisible());
}

// One test for the outcomes of LoadFile, in an order that matters: the document loaded in the
// middle is the one found open, changed and refused later on. The return value says yes or no, and
// lastLoadOutcome tells which no it was.
TEST_F(FrameFilesTest, LoadFileOutcomes)
{
    const QString path = MakeFile(QStringLiteral("Shop.xtwr"));
    // Filled in by LoadFile: it tells a document that was opened just now from one that was
    // already there.
    bool alreadyOpen = false;
    StartWriteLogMessageSilencer();
    // Missing, and a folder that passes an existence test.
    EXPECT_FALSE(frame->LoadFile(folder.path() + QStringLiteral("/none.xtwr"), alreadyOpen));
    EXPECT_EQ(frame->lastLoadOutcome(), frmMain::LoadOutcome::Missing);
    EXPECT_FALSE(frame->LoadFile(folder.path(), alreadyOpen));
    EXPECT_EQ(frame->lastLoadOutcome(), frmMain::LoadOutcome::Missing);
    // The status line names the last part of the path, also when that is a folder.
    EXPECT_EQ(frame->StatusPanel(QStringLiteral("Status"))->text(),
              QStringLiteral("Load Failed: ") + QFileInfo(folder.path()).fileName());
    EXPECT_EQ(frame->lngOpenDatabaseSchemaCount(), 0);
    // Loaded: one window, on the recent list.
    EXPECT_TRUE(frame->LoadFile(path, alreadyOpen));
    EXPECT_FALSE(alreadyOpen);
    EXPECT_EQ(frame->lngOpenDatabaseSchemaCount(), 1);
    EXPECT_EQ(frame->RecentFileTag(1), path);
    EXPECT_EQ(frame->StatusPanel(QStringLiteral("Status"))->text(), QStringLiteral("Load Complete: Shop.xtwr"));
    // Already open, reached through another spelling and a link.
    const QString link = folder.path() + QStringLiteral("/link.xtwr");
    // The link must exist for the round below to mean anything, so a failure here ends the test.
    ASSERT_TRUE(QFile::link(path, link));
    // Neither spelling equals the stored path as text; both lead to the same file. Finding the
    // window open shows that files are compared by where they lead.
    for (const QString& spelling : {folder.path() + QStringLiteral("/./Shop.xtwr"), link}) {
        EXPECT_TRUE(frame->LoadFile(spelling, alreadyOpen));
        EXPECT_TRUE(alreadyOpen);
        EXPECT_EQ(frame->lngOpenDatabaseSchemaCount(), 1);
    }
    // Changed copy: No keeps it, Yes reloads it; still one window.
    created.front()->dirty = true;
    // The answers are used in order, one for each of the next two calls: No leaves the changed
    // document as it is and counts as not loaded, Yes loads it again in the same window.
    HeadlessUI().queuedAnswers = {vbNo, vbYes};
    EXPECT_FALSE(frame->LoadFile(path, alreadyOpen));
    EXPECT_EQ(frame->lastLoadOutcome(), frmMain::LoadOutcome::AlreadyOpenKept);
    EXPECT_TRUE(frame->LoadFile(path, alreadyOpen));
    EXPECT_EQ(frame->lngOpenDatabaseSchemaCount(), 1);
    // Busy, and a failed load.
    frame->SetFormEvent(true, false);
    // The busy flag comes before anything else: even a document that is already open is refused
    // while a command runs.
    EXPECT_FALSE(frame->LoadFile(path, alreadyOpen));
    EXPECT_EQ(frame->lastLoadOutcome(), frmMain::LoadOutcome::Busy);
    frame->SetFormEvent(false, false);
    const QString other = MakeFile(QStringLiteral("Other.xtwr"));
    // From here on new windows fail to load. The open Shop document is not touched, as its window
    // was made before.
    frmMain::SetDocumentWindowFactory([this] {
        auto* window = new RecordingDocumentWindow(frame.get());
        window->loadSucceeds = false;
        return window;
    });
    EXPECT_FALSE(frame->LoadFile(other, alreadyOpen));
    EXPECT_EQ(frame->lastLoadOutcome(), frmMain::LoadOutcome::LoadFailed);
    StopWriteLogMessageSilencer();
    // The failed load leaves its window to be cleared away by the event loop. After that, the
    // count and the list must both be back to the one good document.
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->lngOpenDatabaseSchemaCount(), 1);
    EXPECT_EQ(frame->DocumentWindows().size(), 1);
}

// The limit is on open windows, not on requests. A path that is already open needs no new window,
// so it must still be reachable when ten are open.
TEST_F(FrameFilesTest, TenDocumentsRefuseAnEleventhButReachAnOpenOne)
{
    QStringList paths;
    bool alreadyOpen = false;
    for (int n = 0; n < 11; ++n)
        paths.append(MakeFile(QStringLiteral("Doc%1.xtwr").arg(n)));
    // Stops at the first failure, since the checks below make sense only with exactly ten open.
    for (int n = 0; n < 10; ++n)
        ASSERT_TRUE(frame->LoadFile(paths[n], alreadyOpen));
    EXPECT_FALSE(frame->LoadFile(paths[10], alreadyOpen));
    EXPECT_EQ(frame->lastLoadOutcome(), frmMain::LoadOutcome::LimitReached);
    // Ends the test if no box was shown, because back() on an empty list is undefined.
    ASSERT_FALSE(HeadlessUI().messageBoxes.empty());
    EXPECT_EQ(HeadlessUI().messageBoxes.back().title, QStringLiteral("Schema Limit Met"));
    EXPECT_EQ(HeadlessUI().messageBoxes.back().prompt, QStringLiteral("You can only have 10 Schemas open at a time."));
    // Works only if open documents are looked up before the limit is applied.
    EXPECT_TRUE(frame->LoadFile(paths[3], alreadyOpen));
    EXPECT_TRUE(alreadyOpen);
    EXPECT_EQ(frame->lngOpenDatabaseSchemaCount(), 10);
    EXPECT_EQ(frame->DocumentWindows().size(), 10);
}

// Clicking an entry may take it off the list, but only for a reason that lies in the file. Being
// busy is not such a reason.
TEST_F(FrameFilesTest, RecentClickRemovesOnlyGoneOrFailedEntries)
{
    const QString kept = MakeFile(QStringLiteral("Kept.xtwr"));
    const QString gone = MakeFile(QStringLiteral("Gone.xtwr"));
    frame->AddRecentFileToMenu(kept);
    // Added last and therefore entry 1; the kept file moves to entry 2.
    frame->AddRecentFileToMenu(gone);
    // Deleted after it was listed, since the list does not take a file that is not there.
    QFile::remove(gone);
    // A refusal while a command runs keeps the entry.
    frame->SetFormEvent(true, false);
    frame->mnuFileRecentFile_Click(2);
    frame->SetFormEvent(false, false);
    EXPECT_EQ(frame->RecentFileTag(2), kept);
    StartWriteLogMessageSilencer();
    frame->mnuFileRecentFile_Click(1);   // the deleted file goes
    StopWriteLogMessageSilencer();
    EXPECT_EQ(frame->RecentFileTag(1), kept);
    // With the first entry gone the other moved up, so its old place must now be free.
    EXPECT_EQ(frame->RecentFileTag(2), QStringLiteral("Empty"));
}

// The first New is accepted and uses up a number. The second is cancelled in the properties
// dialog, so its window and its number must both be given back.
TEST_F(FrameFilesTest, NewNamesDocumentsAndGivesTheNumberBackOnCancel)
{
    frame->mnuFileNew_Click();
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(frame->DocumentWindows().size(), 1);
    // It opens whole, as an opened document does, not shrunk to its title.
    ASSERT_NE(frame->mdiArea()->activeSubWindow(), nullptr);
    EXPECT_TRUE(frame->mdiArea()->activeSubWindow()->isMaximized());
    // The new factory makes windows whose properties are refused, which is how the cancel is
    // played.
    frmMain::SetDocumentWindowFactory([this] {
        auto* window = new RecordingDocumentWindow(frame.get());
        window->propertiesAccepted = false;
        created.push_back(window);
        return window;
    });
    frame->mnuFileNew_Click();
    // The cancelled window is gone only after pending events have run.
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->DocumentWindows().size(), 1);
    EXPECT_EQ(frame->lngNewSchemaIndex(), 2);   // the cancelled number is used again
}

// Checks which window is current after New, after an open and after a second New. The activation
// has to be made good once the frame is enabled again, or the frame would go on treating the
// earlier document as the current one.
TEST_F(FrameFilesTest, ANewOrOpenedDocumentIsTheCurrentWindowOnceTheFrameIsFreeAgain)
{
    // Both commands add their window while the frame is disabled, which a
    // sub-window refuses to be activated under.
    frame->show();
    frame->activateWindow();
    // Activation is a request to the window system, so the test waits until it has been granted.
    // Without it the sub-windows would not be told of any activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    frame->mnuFileNew_Click();
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(frame->frmCurrentDatabaseSchema(), created[0]);
    bool alreadyOpen = false;
    ASSERT_TRUE(frame->LoadFile(MakeFile(QStringLiteral("Second.xtwr")), alreadyOpen));
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(frame->frmCurrentDatabaseSchema(), created[1]);
    EXPECT_TRUE(frame->isEnabled());
    // A third window, so that the switch is also seen with other documents already open.
    frame->mnuFileNew_Click();
    ASSERT_EQ(created.size(), 3u);
    EXPECT_EQ(frame->frmCurrentDatabaseSchema(), created[2]);
    // The activated window was told, and the others were told they lost it.
    EXPECT_EQ(created[2]->activations, QStringList{QStringLiteral("Form_Activate")});
    // Just the last entry is compared, as this window was activated itself before it lost its
    // place.
    EXPECT_EQ(created[1]->activations.last(), QStringLiteral("Form_Deactivate"));
}

// A request to open a file can arrive while a command runs. It must then wait in a list, neither
// opened under the command nor lost.
TEST_F(FrameFilesTest, HandOffWaitsForTheBusyFlag)
{
    const QString path = MakeFile(QStringLiteral("Later.xtwr"));
    frame->SetFormEvent(true, false);
    frame->HandleLoadFileRequest(path);
    EXPECT_EQ(frame->PendingLoadRequests(), QStringList{path});
    EXPECT_EQ(frame->lngOpenDatabaseSchemaCount(), 0);
    // Giving the flag back sets the waiting request going; the load itself runs from the event
    // loop, hence the call on the next line.
    frame->SetFormEvent(false, true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->PendingLoadRequests().isEmpty());
    EXPECT_EQ(frame->lngOpenDatabaseSchemaCount(), 1);
}

// Turns the program's arguments into one path. Blanks, quotes and relative names all have to end
// in the same full path.
TEST_F(FrameFilesTest, CommandLineRule)
{
    const QString path = MakeFile(QStringLiteral("With Blank.xtwr"));
    // Stands first in each list, as in a real command line, and must not be taken as part of the
    // path.
    const QString program = QStringLiteral("tablewright");
    // Relative names are resolved from the current folder, so it is moved to where the file lies.
    // It is moved back at the end, since this folder is removed with the fixture.
    QDir::setCurrent(folder.path());
    struct Case {
        QStringList arguments;
        QString expected;
    };
    // A path with a blank that was not quoted arrives in two pieces, "With" and "Blank.xtwr", and
    // is joined again with one blank. A name that leads to no file still gives a full path, so
    // that the load can report it by name.
    const Case cases[] = {
        {{program}, QString()},
        {{program, QStringLiteral("   ")}, QString()},
        {{program, QLatin1Char('"') + path + QLatin1Char('"')}, path},
        {{program, QStringLiteral("With"), QStringLiteral("Blank.xtwr")}, path},
        {{program, QStringLiteral("./With Blank.xtwr")}, path},
        {{program, QStringLiteral("nothing.xtwr")}, QDir::current().absoluteFilePath(QStringLiteral("nothing.xtwr"))},
    };
    for (const Case& each : cases)
        EXPECT_EQ(frmMain::CommandLinePath(each.arguments), each.expected)
            << each.arguments.join(QLatin1Char('|')).toStdString();
    QDir::setCurrent(testsupport::HomeFolder());
}

// The name chosen in the dialog is not the name that is saved: the extension is added first, and
// the question about replacing is asked about the resulting file.
TEST_F(FrameFilesTest, SaveAsDialogForcesTheExtensionAndAsksBeforeReplacing)
{
    // Typing "name.txt" must lead to this file, as the extension is added behind ".txt" and does
    // not replace it. A check of the typed name would find nothing to ask about.
    const QString existing = MakeFile(QStringLiteral("name.txt.xtwr"));
    // Answers with a fixed path and keeps the request, so that the test can see both what the
    // frame asked for and what it made of the answer.
    struct Recorder : HeadlessCommonDialogControl {
        QString answer;
        udtFileDialogRequest seen;
        QString ShowSave(const udtFileDialogRequest& request) override
        {
            seen = request;
            return answer;
        }
    } dialogs;
    InstallCommonDialogControl(&dialogs);
    dialogs.answer = folder.path() + QStringLiteral("/name.txt");
    HeadlessUI().queuedAnswers = {vbNo};
    // Answering No gives an empty path, the same as choosing nothing, so the caller has one case
    // to handle.
    EXPECT_EQ(frame->SaveAsDialog(QString(), QString(), QString(), QStringLiteral(".xtwr"),
                                  QStringLiteral("Database Schema File"), true),
              QString());
    ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
    EXPECT_EQ(HeadlessUI().messageBoxes[0].prompt,
              QStringLiteral("name.txt.xtwr already exists.\r\nDo you want to replace it?"));
    // The second button is the default, so a careless Enter does not replace the file.
    EXPECT_EQ(HeadlessUI().messageBoxes[0].buttons, vbYesNo + vbQuestion + vbDefaultButton2);
    EXPECT_EQ(dialogs.seen.title, QStringLiteral("Save Database Schema File as"));
    // Passed on without its dot, though the caller gave ".xtwr".
    EXPECT_EQ(dialogs.seen.defaultExtension, QStringLiteral("xtwr"));
    // With no recent file to go by, the dialog starts in the program's folder.
    EXPECT_EQ(dialogs.seen.initialFolder, App::Path());
    HeadlessUI().queuedAnswers = {vbYes};
    EXPECT_EQ(frame->SaveAsDialog(QString(), QString(), QString(), QStringLiteral(".xtwr"),
                                  QStringLiteral("Database Schema File"), true),
              existing);
    // With a recent file the dialogs start in its folder.
    frame->AddRecentFileToMenu(existing);
    frame->SaveAsDialog(QString(), QString(), QString(), QStringLiteral(".xtwr"), QStringLiteral("x"), false);
    EXPECT_EQ(dialogs.seen.initialFolder, QFileInfo(existing).absolutePath());
    // The dialog object is a local one and must not stay installed after the test.
    InstallCommonDialogControl(nullptr);
}

// The values are passed in and out through the same variables. On Cancel they must come back
// untouched, whatever the dialog did in the meantime.
TEST_F(FrameTest, FontAndColourDialogsGiveTheirInputsBackOnCancel)
{
    // Changes its argument first and then gives its answer, so a cancelled dialog leaves changed
    // values behind. A frame that copied them back without looking at the answer would be caught.
    struct Answering : HeadlessCommonDialogControl {
        bool accept = false;
        bool ShowFont(QFont& font) override
        {
            font.setBold(true);
            font.setPointSizeF(14);
            return accept;
        }
        bool ShowColor(int32_t& color) override
        {
            color = 0x00FF00;
            return accept;
        }
    } dialogs;
    InstallCommonDialogControl(&dialogs);
    QString name = QStringLiteral("Arial");
    float size = 9;
    int32_t color = 0x0000FF;
    // Italic starts as true and the dialog does not touch it. It must still be true after the
    // accepted round, which shows that the styles go into the dialog and not just come out of it.
    bool bold = false, italic = true, underline = false, strike = false;
    frame->FontDialog(name, size, color, bold, italic, underline, strike);
    frame->ColorDialog(color);
    EXPECT_EQ(size, 9.0f);
    EXPECT_FALSE(bold);
    EXPECT_EQ(color, 0x0000FF);
    dialogs.accept = true;
    frame->FontDialog(name, size, color, bold, italic, underline, strike);
    frame->ColorDialog(color);
    EXPECT_EQ(size, 14.0f);
    EXPECT_TRUE(bold);
    EXPECT_TRUE(italic);
    EXPECT_EQ(color, 0x00FF00);
    InstallCommonDialogControl(nullptr);
}

// ---- Toolbars and images -------------------------------------------------------

TEST_F(FrameTest, DropDownChoiceIsRememberedBeforeItsCommandRuns)
{
    RecordingDocumentWindow* window = OpenWindow();
    QString tagSeen;
    // Reads the button's tag from inside the command, the only moment that can tell whether the
    // choice was stored before the run or after it.
    window->onOperation = [this, &tagSeen](const QString&) { tagSeen = frame->FormatButtonTag(4); };
    frame->tbrFormatMenuShortcuts_ButtonMenuClick(4, QStringLiteral("AlignMiddles"));
    EXPECT_EQ(tagSeen, QStringLiteral("AlignMiddles"));
    EXPECT_EQ(frame->FormatButtonImageKey(4), QStringLiteral("AlignMiddles"));
    window->operations.clear();
    frame->tbrFormatMenuShortcuts_ButtonClick(4);   // a plain click runs the choice
    frame->tbrFormatMenuShortcuts_ButtonClick(3);   // a separator runs nothing
    frame->tbrMenuShortCuts_ButtonClick(4);
    // Three clicks but one command: button 4 repeats the remembered Align Middles, and the two
    // separators add nothing.
    EXPECT_EQ(window->CommandNames(), QStringList{QStringLiteral("MiddleAlignSelectedObjects")});
}

// The tip is worked out from the pointer's position over the bar, so the test feeds in positions
// taken from the laid-out buttons. It must also follow what the button would do at the moment: the
// remembered alignment or the state of the lock.
TEST_F(FrameTest, ToolbarTipsFollowTheButtonUnderThePointer)
{
    frame->resize(1800, 600);   // both toolbars whole on one row
    frame->show();
    OpenWindow();
    frame->ConfigureStandardMenuOptions();
    // The first flag switches alignment on, since the Align button is one of those looked at.
    frame->ConfigureAlignmentFunctionality(true, true, true, true, false, false, false, false, false, true);
    QToolBar* standard = frame->tbrMenuShortCuts();
    // The position is measured within the bar, which is what the mouse handler takes. It is of use
    // only after the bar has been shown and laid out.
    const auto centreOf = [](QToolBar* bar, QAction* action) { return bar->widgetForAction(action)->geometry().center(); };
    const QPoint zoomIn = centreOf(standard, frame->StandardButton(25));
    frame->tbrMenuShortCuts_MouseMove(0, 0, float(zoomIn.x()), float(zoomIn.y()));
    EXPECT_EQ(frame->ToolbarTip(), QStringLiteral("Zoom In ( Ctrl+PgUp )"));
    // The button has no tip of its own here, as the frame supplies it for the whole bar.
    EXPECT_TRUE(frame->ButtonOwnTip(false, 25).isEmpty());
    const QPoint separator = centreOf(standard, frame->StandardButton(4));
    frame->tbrMenuShortCuts_MouseMove(0, 0, float(separator.x()), float(separator.y()));
    // Also shows that the tip of the button before is cleared when the pointer moves on to a
    // separator.
    EXPECT_EQ(frame->ToolbarTip(), QString());
    QToolBar* format = frame->tbrFormatMenuShortcuts();
    frame->tbrFormatMenuShortcuts_ButtonMenuClick(4, QStringLiteral("AlignMiddles"));
    const QPoint align = centreOf(format, frame->FormatButton(4));
    frame->tbrFormatMenuShortcuts_MouseMove(0, 0, float(align.x()), float(align.y()));
    EXPECT_EQ(frame->ToolbarTip(), QStringLiteral("Align Middles"));
    const QPoint lock = centreOf(format, frame->FormatButton(8));
    frame->tbrFormatMenuShortcuts_MouseMove(0, 0, float(lock.x()), float(lock.y()));
    EXPECT_EQ(frame->ToolbarTip(), QStringLiteral("Lock Formatting ( Ctrl+L )"));
    // The ninth flag sets the lock. The pointer has not moved, yet the handler is called again, as
    // the tip is worked out in it.
    frame->ConfigureAlignmentFunctionality(false, false, false, false, false, false, false, false, true, false);
    frame->tbrFormatMenuShortcuts_MouseMove(0, 0, float(lock.x()), float(lock.y()));
    EXPECT_EQ(frame->ToolbarTip(), QStringLiteral("UnLock Formatting ( Ctrl+L )"));
}

// Compares the image keys of named items and checks which items carry no icon. A key need not
// resemble the item's name: centring on the page horizontally uses the image of Align Centers.
TEST_F(FrameTest, MenuImagesSitOnTheirNamedItems)
{
    const std::pair<const char*, const char*> images[] = {
        {"mnuFileNew", "FileNew"},
        {"mnuFilePrint", "Print"},
        {"mnuEditSearchAndReplace", "EditSearch"},
        {"mnuInsertView", "InsertView"},
        {"mnuFormatCenterPageHorizontal", "AlignCenters"},
        {"mnuFormatCenterSchemaVertical", "AlignMiddles"},
        {"mnuFormatSpacingVerticalRemove", "RemoveVerticalSpacing"},
        {"mnuFormatForeignKeysResetEndPoints", "ResetForeignKeyEndPoints"},
        {"mnuSchemaProperties", "Properties"},
        {"mnuViewRefresh", "Refresh"},
        {"mnuWindowTileVertically", "WindowTileVertically"},
    };
    for (const auto& [item, key] : images)
        EXPECT_EQ(frame->MenuItemImageKey(QString::fromLatin1(item)), QString::fromLatin1(key)) << item;
    // These two menus have no pictures, so any icon found on one of their items is an error.
    for (const char* popup : {"mnuTools", "mnuHelp"})
        for (QAction* item : frame->PopupMenu(QString::fromLatin1(popup))->actions())
            EXPECT_TRUE(item->icon().isNull()) << item->objectName().toStdString();
    // Items that open sub-menus carry none, their own items may.
    for (const char* item : {"mnuFormatAlign", "mnuFormatCenter", "mnuFormatSpacing", "mnuEditSelectAll",
                             "mnuSchemaManage", "mnuEditCopySpecial"})
        EXPECT_TRUE(frame->MenuItem(QString::fromLatin1(item))->icon().isNull()) << item;
    EXPECT_EQ(frame->MenuItemImageKey(QStringLiteral("mnuFormatAlignBottoms")), QStringLiteral("AlignBottoms"));
    // An item without an image answers with an empty key.
    EXPECT_TRUE(frame->MenuItemImageKey(QStringLiteral("mnuFormatForeignKeysStraightenAll")).isEmpty());
    // Toolbars: 20 images on the standard one, the lock starts unlocked.
    for (int32_t index : {1, 23, 24, 25})
        EXPECT_FALSE(frame->StandardButton(index)->icon().isNull());
    EXPECT_EQ(frame->FormatButtonImageKey(5), QStringLiteral("CenterPageHorizontal"));
    EXPECT_EQ(frame->FormatButtonImageKey(8), QStringLiteral("Unlocked"));
}

TEST_F(FrameTest, FrameHasItsMinimumSize)
{
    // Asked of the class and then of the frame itself, so the constant and its use can't drift
    // apart.
    EXPECT_EQ(frmMain::MinimumFrameSize(), QSize(533, 327));
    EXPECT_EQ(frame->minimumSize(), QSize(533, 327));
}

// ---- Context menus -------------------------------------------------------------

// What each number runs: the operation and its arguments, from the canvas
// menu and from the explorer menu (empty where that menu does not offer it).
struct NumberCase {
    // The number an entry carries as its data and hands back when chosen. Both context menus use
    // the same numbering.
    int32_t number;
    // Null where the canvas menu has no such entry; the test then expects that nothing runs.
    const char* canvas;
    QVariantList canvasArguments;
    const char* explorer;
    QVariantList explorerArguments;
};

// The numbers from 1 to 56 without a gap, each with what it runs from either menu. The same number
// may run different operations: 44 is Copy on the canvas and CopySelectedSchemaExplorerObject in
// the explorer.
std::vector<NumberCase> NumberCases()
{
    // Many insert commands come in pairs that differ in one argument: 12 is InsertTable with false
    // and 13 the same with true. The explorer menu has the first of each pair only.
    const QVariantList no{false};
    const QVariantList yes{true};
    return {
        {1, "InsertCheckConstraint", no, "InsertCheckConstraint", no},
        {2, "InsertCheckConstraint", yes, nullptr, {}},
        {3, "InsertComment", {}, "InsertComment", {}},
        {4, "InsertForeignKey", no, "InsertForeignKey", no},
        {5, "InsertForeignKey", yes, nullptr, {}},
        {6, "InsertFunction", {}, "InsertFunction", {}},
        {7, "InsertIndex", no, "InsertIndex", no},
        {8, "InsertIndex", yes, nullptr, {}},
        {9, "InsertRule", {}, "InsertRule", {}},
        {10, "InsertStoredProcedure", no, "InsertStoredProcedure", no},
        {11, "InsertStoredProcedure", yes, nullptr, {}},
        {12, "InsertTable", no, "InsertTable", no},
        {13, "InsertTable", yes, nullptr, {}},
        {14, "InsertTrigger", no, "InsertTrigger", no},
        {15, "InsertTrigger", yes, nullptr, {}},
        {16, "InsertType", {}, "InsertType", {}},
        {17, "InsertUniqueConstraint", no, "InsertUniqueConstraint", no},
        {18, "InsertUniqueConstraint", yes, nullptr, {}},
        {19, "InsertView", no, "InsertView", no},
        {20, "InsertView", yes, nullptr, {}},
        {21, "EditBeforeAfterScripts", {}, "EditBeforeAfterScripts", {}},
        {22, "ManageCheckConstraints", {}, "ManageCheckConstraints", {}},
        {23, "ManageComments", {}, "ManageComments", {}},
        {24, "ManageForeignKeys", {}, "ManageForeignKeys", {}},
        {25, "ManageFunctions", {}, "ManageFunctions", {}},
        {26, "ManageIndexes", {}, "ManageIndexes", {}},
        {27, "ManageRules", {}, "ManageRules", {}},
        {28, "ManageStoredProcedures", {}, "ManageStoredProcedures", {}},
        {29, "ManageTables", {}, "ManageTables", {}},
        {30, "ManageTriggers", {}, "ManageTriggers", {}},
        {31, "ManageTypes", {}, "ManageTypes", {}},
        {32, "ManageUniqueConstraints", {}, "ManageUniqueConstraints", {}},
        {33, "ManageViews", {}, "ManageViews", {}},
        {34, "ManageObjectNames", {}, "ManageObjectNames", {}},
        {35, "ManageObjectOwners", {}, "ManageObjectOwners", {}},
        {36, "ManageObjectPermissions", {}, "ManageObjectPermissions", {}},
        {37, nullptr, {}, "HideSchemaExplorer", {}},
        {38, nullptr, {}, "RefreshSchemaExplorer", yes},
        {39, nullptr, {}, "CollapseSchemaExplorerNodes", {}},
        {40, nullptr, {}, "ExpandSchemaExplorerNodes", {}},
        {41, nullptr, {}, "AutoSizeSchemaExplorer", {}},
        {42, nullptr, {}, "ToggleSchemaExplorerPin", {}},
        {43, "Cut", {}, nullptr, {}},
        {44, "Copy", {}, "CopySelectedSchemaExplorerObject", {}},
        {45, "CopyInsertStatement", {}, "CopySelectedSchemaExplorerTableInsertStatement", {}},
        {46, "CopySQL", {}, "CopySelectedSchemaExplorerObjectSQL", {}},
        {47, "Paste", {}, nullptr, {}},
        {48, "Delete", yes, "DeleteSelectedSchemaExplorerObject", {}},
        {49, nullptr, {}, "GotoSelectedSchemaExplorerObject", {}},
        {50, "Undo", {}, nullptr, {}},
        {51, "Redo", {}, nullptr, {}},
        {52, "BringSelectedObjectsToFront", {}, nullptr, {}},
        {53, "SendSelectedObjectsToBack", {}, nullptr, {}},
        {54, "ResetSelectedTableForeignKeyEndPoints", {}, nullptr, {}},
        {55, "StraightenSelectedTableForeignKeyLines", {}, nullptr, {}},
        {56, "Properties", {}, "EditSelectedSchemaExplorerObject", {}},
    };
}

// Sends each number straight to the two parsers, without building a menu, so an entry is tested
// even where a menu would have it greyed.
TEST_F(FrameTest, EveryContextMenuNumberRunsItsWrapper)
{
    RecordingDocumentWindow* window = OpenWindow();
    // Numbers that a menu does not offer are reported as unknown values, and here they are sent on
    // purpose.
    StartWriteLogMessageSilencer();
    for (const NumberCase& each : NumberCases()) {
        SCOPED_TRACE(each.number);
        for (bool canvas : {true, false}) {
            window->operations.clear();
            int32_t chosen = each.number;
            if (canvas)
                frame->ParseSchemaRightClickValue(chosen);
            else
                frame->ParseSchemaExplorerRightClickValue(chosen);
            const char* expected = canvas ? each.canvas : each.explorer;
            // Being a valid number for one menu is not enough: sent to the other, it must run
            // nothing.
            if (!expected) {
                EXPECT_TRUE(window->CommandNames().isEmpty()) << (canvas ? "canvas" : "explorer");
                continue;
            }
            // Ends the test on a mismatch, since the next line reads the first operation.
            ASSERT_EQ(window->CommandNames(), QStringList{QString::fromLatin1(expected)});
            EXPECT_EQ(window->operations.front().arguments, canvas ? each.canvasArguments : each.explorerArguments);
        }
    }
    StopWriteLogMessageSilencer();
    EXPECT_FALSE(frame->blnFormEvent());
}

// Entries of both context menus are compared with the main menu items they stand for: the same
// state and the same note while the dialogs are not installed, and their own states once they are.
TEST_F(FrameTest, ContextMenuNewAndManageEntriesFollowTheirMenuItemsWithTheirNotes)
{
    OpenWindow();
    frame->ConfigureStandardMenuOptions();
    frame->ConfigureCutCopyPastFunctionality(true, false, true, true);   // a table selected
    // Filled by walk with the entries of the menu at hand, keyed by command number.
    QMap<int32_t, QAction*> entries;
    // Goes down into sub-menus and records the entries that carry a number. It is a std::function
    // because it has to call itself by name.
    std::function<void(QMenu*)> walk = [&entries, &walk](QMenu* menu) {
        for (QAction* item : menu->actions()) {
            if (item->menu())
                walk(item->menu());
            else if (!item->isSeparator())
                entries.insert(item->data().toInt(), item);
        }
    };
    // Maps an insert or manage number to its main menu item, for 1 to 36 only, as the array is
    // read at number - 1. Where a command has two numbers the item stands twice: 1 and 2 are both
    // mnuInsertCheckConstraint.
    const auto entryOf = [](int32_t number) -> const char* {
        static const char* const items[] = {
            "mnuInsertCheckConstraint", "mnuInsertCheckConstraint", "mnuInsertComment", "mnuInsertForeignKey",
            "mnuInsertForeignKey", "mnuInsertFunction", "mnuInsertIndex", "mnuInsertIndex", "mnuInsertRule",
            "mnuInsertStoredProcedure", "mnuInsertStoredProcedure", "mnuInsertTable", "mnuInsertTable",
            "mnuInsertTrigger", "mnuInsertTrigger", "mnuInsertType", "mnuInsertUniqueConstraint",
            "mnuInsertUniqueConstraint", "mnuInsertView", "mnuInsertView", "mnuSchemaManageBeforeAfterScripts",
            "mnuSchemaManageCheckConstraints", "mnuSchemaManageComments", "mnuSchemaManageForeignKeys",
            "mnuSchemaManageFunctions", "mnuSchemaManageIndexes", "mnuSchemaManageRules",
            "mnuSchemaManageStoredProcedures", "mnuSchemaManageTables", "mnuSchemaManageTriggers",
            "mnuSchemaManageTypes", "mnuSchemaManageUniqueConstraints", "mnuSchemaManageViews",
            "mnuSchemaManageObjectNames", "mnuSchemaManageObjectOwners", "mnuSchemaManageObjectPermissions"};
        return items[number - 1];
    };
    for (const bool canvas : {true, false}) {
        SCOPED_TRACE(canvas ? "canvas" : "explorer");
        // The actions belong to the menu of the round before and went with it, so the pointers
        // must not be kept.
        entries.clear();
        // The caller owns the built menu; the pointer deletes it at the end of each round.
        std::unique_ptr<QMenu> menu(canvas ? frame->BuildSchemaRightClickMenu(false, false)
                                           : frame->BuildSchemaExplorerRightClickMenu(true, true, true, true, true,
                                                                                      true));
        walk(menu.get());
        for (int32_t number = 1; number <= 36; ++number) {
            // value() gives null for a number that is not in the menu.
            QAction* entry = entries.value(number);
            if (!entry)
                continue;   // the explorer has one entry per kind
            const QString item = QString::fromLatin1(entryOf(number));
            EXPECT_FALSE(entry->isEnabled()) << number;
            EXPECT_EQ(entry->property("tw_note").toString(), frame->DialogNote(item)) << number;
            EXPECT_FALSE(frame->DialogNote(item).isEmpty()) << number;
        }
        // Resting on one writes its note; the menu closing takes it away.
        QAction* table = entries.value(12);
        ASSERT_NE(table, nullptr);
        // The entry sits in a sub-menu, and it is that menu which sends the hover and hide
        // signals, so it is found through the entry's parent.
        auto* owner = qobject_cast<QMenu*>(table->parent());
        ASSERT_NE(owner, nullptr);
        Q_EMIT owner->hovered(table);
        EXPECT_EQ(frame->StatusPanel(QStringLiteral("Status"))->text(), QStringLiteral("Not available yet: Table"));
        Q_EMIT owner->aboutToHide();
        EXPECT_TRUE(frame->StatusPanel(QStringLiteral("Status"))->text().isEmpty());
    }
    // The main menu's notes go the same way.
    QMenu* insert = frame->PopupMenu(QStringLiteral("mnuInsert"));
    Q_EMIT insert->hovered(frame->MenuItem(QStringLiteral("mnuInsertTable")));
    EXPECT_EQ(frame->StatusPanel(QStringLiteral("Status"))->text(), QStringLiteral("Not available yet: Table"));
    Q_EMIT insert->aboutToHide();
    EXPECT_TRUE(frame->StatusPanel(QStringLiteral("Status"))->text().isEmpty());
    // Installed, the entries follow their own states again.
    HeadlessObjectDialogs objects;
    // The context menu is built anew after the install. The comment entry comes on and loses its
    // note, while the table entry, whose factory is still not there, stays off.
    InstallObjectDialogs(&objects);
    entries.clear();
    std::unique_ptr<QMenu> menu(frame->BuildSchemaRightClickMenu(false, false));
    walk(menu.get());
    EXPECT_TRUE(entries.value(3)->isEnabled());
    EXPECT_TRUE(entries.value(3)->property("tw_note").toString().isEmpty());
    EXPECT_FALSE(entries.value(12)->isEnabled());
    InstallObjectDialogs(nullptr);
}

// The document's states are set through the frame's own configure calls, then the menus are opened
// with a chooser that looks and picks nothing. What the entries show must match the states, and a
// menu left without a choice must run no command.
TEST_F(FrameTest, ContextMenusShowTheirStatesAndCancelRunsNothing)
{
    // Every dialog area a state below depends on is installed.
    HeadlessTableDialogs tables;
    HeadlessViewDialogs views;
    HeadlessCodeObjectDialogs codeObjects;
    HeadlessManageDialogs manage;
    InstallTableDialogs(&tables);
    InstallViewDialogs(&views);
    InstallCodeObjectDialogs(&codeObjects);
    InstallManageDialogs(&manage);
    // Runs on the way out of the test, also when an assertion ends it early. It was declared after
    // the factories, so it takes them out before they are destroyed.
    const auto uninstall = qScopeGuard([] {
        InstallTableDialogs(nullptr);
        InstallViewDialogs(nullptr);
        InstallCodeObjectDialogs(nullptr);
        InstallManageDialogs(nullptr);
    });
    RecordingDocumentWindow* window = OpenWindow();
    frame->ConfigureStandardMenuOptions();
    frame->ConfigureCutCopyPastFunctionality(true, false, false, true);   // only a view selected
    frame->ConfigureUndoRedoFunctionality(true, false);
    frame->ConfigureAlignmentFunctionality(false, true, true, true, false, false, false, false, false, true);
    // Keeps the state and not the action, so the result can be read after the menu is gone.
    QMap<int32_t, bool> seen;
    std::function<void(QMenu*)> walk = [&seen, &walk](QMenu* menu) {
        for (QAction* item : menu->actions()) {
            if (item->menu())
                walk(item->menu());
            else if (!item->isSeparator())
                seen.insert(item->data().toInt(), item->isEnabled());
        }
    };
    bool flagHeldWhileShown = false;
    // Takes the place of showing the menu: it is handed the finished menu, notes its entries and
    // whether the flag is held, and answers 0 for no choice.
    frmMain::SetContextMenuChooser([&](QMenu* menu, const QPoint&) {
        flagHeldWhileShown = frame->blnFormEvent();
        walk(menu);
        return 0;
    });
    frame->ShowSchemaRightClickMenu(10, 10, false, false);
    EXPECT_TRUE(flagHeldWhileShown);
    EXPECT_FALSE(frame->blnFormEvent());
    EXPECT_TRUE(window->CommandNames().isEmpty());
    // With just a view selected, 13 and 45 are off, while 15 and 20 stay on. 50 is on and 51 off,
    // as undo was allowed and redo was not.
    const std::pair<int32_t, bool> canvasStates[] = {
        {2, false}, {13, false}, {15, true}, {20, true}, {43, true}, {45, false}, {46, true}, {47, false},
        {48, true}, {50, true}, {51, false}, {52, true}, {53, true}, {54, false}, {55, false}, {56, true}};
    // The value used for an absent entry is the opposite of the expected one, so an entry that is
    // not in the menu fails the check whichever way it should have been.
    for (const auto& [number, enabled] : canvasStates)
        EXPECT_EQ(seen.value(number, !enabled), enabled) << number;
    // The canvas menu has 1 to 20 for inserting, 21 to 36 for managing, and 43 to 48 with 50 to 56
    // for editing and arranging: 20 + 16 + 13 entries. 49 belongs to the explorer.
    EXPECT_EQ(seen.size(), 20 + 16 + 13);

    seen.clear();
    // The six switches decide, in this order, on properties, delete, goto, copy, copy insert
    // statement and copy SQL. So 56, 49 and 46 must be on, and 48, 44 and 45 off.
    frame->ShowSchemaExplorerRightClickMenu(0, 0, true, false, true, false, false, true);
    const std::pair<int32_t, bool> explorerStates[] = {{44, false}, {45, false}, {46, true}, {48, false},
                                                       {49, true},  {56, true},  {37, true}, {12, true}};
    for (const auto& [number, enabled] : explorerStates)
        EXPECT_EQ(seen.value(number, !enabled), enabled) << number;
    // When the explorer's menu closes, the focus goes back to the tree, so its keys work again.
    EXPECT_EQ(frame->focusWidget(), window->tree);

    // Choosing runs the command after the flag is given back; busy refuses.
    frmMain::SetContextMenuChooser([](QMenu*, const QPoint&) { return 29; });
    frame->ShowSchemaRightClickMenu(0, 0, true, true);
    EXPECT_EQ(window->CommandNames(), QStringList{QStringLiteral("ManageTables")});
    frame->SetFormEvent(true, false);
    frame->ShowSchemaRightClickMenu(0, 0, true, true);
    // The refused menu beeps and does not open: otherwise the chooser would have picked 29 again.
    EXPECT_EQ(HeadlessUI().beepCount, 1);
    frame->SetFormEvent(false, false);
    frmMain::SetContextMenuChooser(nullptr);
}

// A number that a parser does not know must leave a trace in the log that names the parser and the
// value.
TEST_F(FrameTest, UnknownContextMenuNumbersAreLogged)
{
    OpenWindow();
    // The errors are collected so that the test can read them. They have to be fetched before the
    // caching is stopped.
    StartErrorCaching();
    // The first number past the end of the shared numbering, so unknown to both menus.
    int32_t canvas = 57;
    frame->ParseSchemaRightClickValue(canvas);
    int32_t explorer = 43;   // the canvas's Cut is no explorer command
    frame->ParseSchemaExplorerRightClickValue(explorer);
    const QString cached = CachedErrorText();
    StopErrorCaching(false);
    EXPECT_TRUE(cached.contains(QStringLiteral("frmMain::ParseSchemaRightClickValue().  Unknown value: 57")));
    EXPECT_TRUE(cached.contains(QStringLiteral("frmMain::ParseSchemaExplorerRightClickValue().  Unknown value: 43")));
}

// ---- Window menu and explorer keys ------------------------------------------------

TEST_F(FrameTest, TilingPlacesWindowsWithoutOverlap)
{
    frame->show();
    frame->resize(900, 700);
    for (int n = 0; n < 3; ++n)
        OpenWindow();
    QCoreApplication::processEvents();
    const QRect area = frame->mdiArea()->viewport()->rect();
    frame->mnuWindowTileHorizontally_Click();
    // In order of creation, so subs[n] stays the same window whichever one is active.
    QList<QMdiSubWindow*> subs = frame->mdiArea()->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(subs.size(), 3);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(subs[n]->geometry().width(), area.width());
        // Multiplied before it is divided, so that rounding does not add up from tile to tile: a
        // height of 500 gives tops at 0, 166 and 333.
        EXPECT_EQ(subs[n]->geometry().top(), area.height() * n / 3);
    }
    frame->mnuWindowTileVertically_Click();
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(subs[n]->geometry().height(), area.height());
        EXPECT_EQ(subs[n]->geometry().left(), area.width() * n / 3);
    }
    frame->mdiArea()->setActiveSubWindow(subs[0]);
    frame->mnuWindowNext_Click();   // activates once the command has ended
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->mdiArea()->currentSubWindow(), subs[1]);
    frame->mnuWindowPrevious_Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->mdiArea()->currentSubWindow(), subs[0]);
    // The list is made from the open windows when asked for. The first one is active at this
    // point, so its entry is the one with the check mark.
    frame->BuildWindowList();
    QList<QAction*> list = frame->PopupMenu(QStringLiteral("mnuWindowWindows"))->actions();
    ASSERT_EQ(list.size(), 3);
    EXPECT_TRUE(list[0]->isChecked());
    // Picking an entry takes effect at once here, with no events run in between.
    list[2]->trigger();
    EXPECT_EQ(frame->mdiArea()->currentSubWindow(), subs[2]);
}

// Both commands go to the help viewer, which has nothing to show, and the user is told so in the
// status line and not in a message box.
TEST_F(FrameTest, WithoutAHelpWindowTheHelpCommandsSayHelpIsMissing)
{
    // The headless viewer has no book; the window's own is tested with the
    // program's viewer (HelpProgramTests).
    DefaultHelpViewer().Clear();
    frame->mnuHelpContents_Click();
    frame->mnuHelpTutorials_Click();
    EXPECT_EQ(HeadlessUI().statusTexts, QStringList(2, QStringLiteral("Help is not installed.")));
    // The requests are recorded although no help was shown. The second, from the tutorials
    // command, must name the program's help file and page 8.
    ASSERT_EQ(DefaultHelpViewer().requests.size(), 2u);
    EXPECT_EQ(DefaultHelpViewer().requests[1].bookFile, App::HelpFile());
    EXPECT_EQ(DefaultHelpViewer().requests[1].contextNumber, 8);
    DefaultHelpViewer().Clear();
    // Report a Bug waits for an address.
    EXPECT_FALSE(frame->MenuItem(QStringLiteral("mnuHelpReportABug"))->isEnabled());
    frame->SetProblemReportAddress(QStringLiteral("example.org/bugs"));
    EXPECT_TRUE(frame->MenuItem(QStringLiteral("mnuHelpReportABug"))->isEnabled());
}

// The keys are first given to the handler directly, which tells what each one means, and then to
// the hook, which decides whether the handler is reached at all.
TEST_F(FrameTest, ExplorerKeysRunTheirCommands)
{
    RecordingDocumentWindow* window = OpenWindow();
    struct Case {
        int key;
        bool control;
        const char* operation;
    };
    // Control changes the meaning of a key: F5 alone refreshes and with Control sizes the
    // explorer. A null operation marks a key that is not used, so it is left for others to handle.
    const Case cases[] = {
        {Qt::Key_A, true, "AddSelectedSchemaExplorerObject"},     {Qt::Key_N, true, "AddSelectedSchemaExplorerObject"},
        {Qt::Key_C, true, "CopySelectedSchemaExplorerObject"},    {Qt::Key_D, true, "DeleteSelectedSchemaExplorerObject"},
        {Qt::Key_E, true, "EditSelectedSchemaExplorerObject"},    {Qt::Key_F5, true, "AutoSizeSchemaExplorer"},
        {Qt::Key_Delete, false, "DeleteSelectedSchemaExplorerObject"},
        {Qt::Key_Insert, false, "AddSelectedSchemaExplorerObject"}, {Qt::Key_F5, false, "RefreshSchemaExplorer"},
        {Qt::Key_F6, false, "ToggleSchemaExplorerPin"},           {Qt::Key_F6, true, nullptr},
        {Qt::Key_X, false, nullptr},
    };
    for (const Case& each : cases) {
        window->operations.clear();
        const bool used = frame->HandleSchemaExplorerKeyDown(each.key, each.control);
        // The return value must agree with the outcome: true exactly for the keys that have an
        // operation.
        EXPECT_EQ(used, each.operation != nullptr) << each.key;
        EXPECT_EQ(window->CommandNames(),
                  each.operation ? QStringList{QString::fromLatin1(each.operation)} : QStringList())
            << each.key;
    }
    // Through the hook: only while the tree has the focus and no command runs.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    window->operations.clear();
    // The same Delete key three times: on the canvas, on the tree, and on the tree while busy.
    // Just the second may be used, and the single command at the end confirms it.
    EXPECT_FALSE(frame->KeyboardHookFunction(window->canvas, &del));
    EXPECT_TRUE(frame->KeyboardHookFunction(window->tree, &del));
    frame->SetFormEvent(true, false);
    EXPECT_FALSE(frame->KeyboardHookFunction(window->tree, &del));
    frame->SetFormEvent(false, false);
    EXPECT_EQ(window->CommandNames(), QStringList{QStringLiteral("DeleteSelectedSchemaExplorerObject")});
}

// ---- Naming-convention lists -------------------------------------------------------

TEST_F(FrameTest, NamingConventionListsTakeTheirFileNames)
{
    // The files go into the program's real convention folder, so they are removed again at the
    // end.
    const QString folder = GetNamingConventionDirectory();
    // Three names for three rules: a plain match, an extension in capitals, and a longer extension
    // that begins like the right one and must not be listed.
    for (const char* name : {"A.xnc", "b.XNC", "C.xncx"})
        ASSERT_TRUE(testsupport::WriteFile(folder + QString::fromLatin1(name), "x"));
    // A folder with a matching name; neither list may show it.
    QDir(folder).mkpath(QStringLiteral("Folder.xnc"));
    QListWidget list;
    QComboBox combo;
    frame->LoadListBoxWithLocalNamingConventions(&list, frame.get(), QStringLiteral("a.xnc"), true);
    // The default file may or may not be there; it is not what is tested.
    const QString defaultFile = QStringLiteral("Default Naming Convention.xnc");
    QStringList listed;
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->text() != defaultFile)
            listed.append(list.item(row)->text());
    // The list box holds only the file whose extension matches in case; b.XNC is left out here
    // although the combo box takes it.
    EXPECT_EQ(listed, QStringList{QStringLiteral("A.xnc")});
    EXPECT_EQ(list.currentRow(), -1);   // the list box selects by exact name only
    frame->LoadComboBoxWithLocalNamingConventions(&combo, QStringLiteral("a.xnc"), true);
    QStringList combined;
    for (int row = 0; row < combo.count(); ++row)
        if (combo.itemText(row) != defaultFile)
            combined.append(combo.itemText(row));
    EXPECT_EQ(combined, (QStringList{QStringLiteral("A.xnc"), QStringLiteral("b.XNC")}));
    // The combo box finds "a.xnc" as A.xnc, ignoring case, where the list box selected nothing.
    EXPECT_EQ(combo.currentText(), QStringLiteral("A.xnc"));
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
    for (const char* name : {"A.xnc", "b.XNC", "C.xncx"})
        QFile::remove(folder + QString::fromLatin1(name));
    QDir(folder).rmdir(QStringLiteral("Folder.xnc"));
}

// The frame passes both messages on to each open window, whichever is active, and trims the name
// once on the way.
TEST_F(FrameTest, ConventionReloadAndRemovalReachEveryWindowWithTheTrimmedName)
{
    RecordingDocumentWindow* first = OpenWindow();
    RecordingDocumentWindow* second = OpenWindow();
    frame->ReloadOpenNamingConvention(QStringLiteral("  My.xnc "));
    // A name of blanks alone is dropped before it reaches a window, which is why the windows log a
    // single reload.
    frame->ReloadOpenNamingConvention(QStringLiteral("   "));
    QString deleted = QStringLiteral(" My.xnc ");
    // The caller's own string is trimmed as well, so it is passed as a variable and looked at
    // afterwards.
    frame->RemoveDeletedNamingConvention(deleted);
    EXPECT_EQ(deleted, QStringLiteral("My.xnc"));
    for (RecordingDocumentWindow* window : {first, second}) {
        EXPECT_EQ(window->CommandNames(), (QStringList{QStringLiteral("ReloadOpenNamingConvention"),
                                                       QStringLiteral("RemoveDeletedNamingConvention")}));
        EXPECT_EQ(window->operations[0].arguments, QVariantList{QStringLiteral("My.xnc")});
    }
}

// ---- Shut-down -----------------------------------------------------------------------

TEST_F(FrameTest, DesktopLogOutAsksOrKeepsRecoveryCopies)
{
    // One window without changes, one with changes and one that has changes and refuses to close:
    // the first needs no attention in either part of the test.
    RecordingDocumentWindow* clean = OpenWindow();
    RecordingDocumentWindow* changed = OpenWindow();
    RecordingDocumentWindow* refusing = OpenWindow();
    changed->dirty = true;
    refusing->dirty = true;
    refusing->cancelClose = true;
    // With true the user may be asked. The changed windows are asked in turn, and a single refusal
    // makes the whole answer false.
    EXPECT_FALSE(frame->CommitData(true));   // Cancel in one window cancels the log-out
    EXPECT_TRUE(clean->OperationNames().isEmpty());
    EXPECT_EQ(changed->OperationNames(), QStringList{QStringLiteral("Form_QueryUnload")});
    EXPECT_EQ(frame->DocumentWindows().size(), 3);   // nothing closed
    // Cleared so that the second part shows only what CommitData(false) does.
    for (RecordingDocumentWindow* window : {clean, changed, refusing})
        window->operations.clear();
    // With false nobody can be asked, so changed documents are written to recovery copies instead.
    // A window that would have refused can't hold up the log-out now.
    EXPECT_TRUE(frame->CommitData(false));
    EXPECT_TRUE(clean->OperationNames().isEmpty());
    EXPECT_EQ(changed->OperationNames(), QStringList{QStringLiteral("WriteRecoveryCopy")});
    EXPECT_EQ(refusing->OperationNames(), QStringList{QStringLiteral("WriteRecoveryCopy")});
}

// All windows are asked before any is closed. Otherwise the first document would be gone by the
// time the second one said no.
TEST_F(FrameTest, ClosingTheFrameStopsAtTheFirstCancel)
{
    RecordingDocumentWindow* first = OpenWindow();
    RecordingDocumentWindow* second = OpenWindow();
    second->cancelClose = true;
    frame->show();
    EXPECT_FALSE(frame->close());
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->DocumentWindows().size(), 2);   // Cancel in one keeps both open
    // The first window was asked and agreed, and it must still be open because of the other's
    // refusal. Nothing beyond the question may have reached it.
    EXPECT_EQ(first->OperationNames(), QStringList{QStringLiteral("Form_QueryUnload")});
    second->cancelClose = false;
    // A cancelled close leaves nothing behind: the same call succeeds once the window agrees.
    EXPECT_TRUE(frame->close());
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->lngOpenDatabaseSchemaCount(), 0);
}

// A recovery copy found at start-up is reported in a message box and then moved to a sub-folder.
// The move is what keeps it from being reported at the next start, while the file itself stays
// available.
TEST_F(FrameTest, RecoveryCopiesAreReportedOnceAndMovedAside)
{
    const QString folder = App::JoinPath(App::Path(), QStringLiteral("Recovery"));
    const QString copy = App::JoinPath(folder, QStringLiteral("Shop 20261217.xtwr"));
    ASSERT_TRUE(testsupport::WriteFile(copy, "<DatabaseSchema/>"));
    EXPECT_EQ(frame->ReportRecoveryCopies(), QStringList{copy});
    ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
    EXPECT_EQ(HeadlessUI().messageBoxes[0].prompt, QStringLiteral("Unsaved changes were kept in:\r\n") + copy);
    EXPECT_EQ(HeadlessUI().messageBoxes[0].title, App::ProductName());
    EXPECT_EQ(HeadlessUI().messageBoxes[0].buttons, vbOKOnly + vbInformation);
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_TRUE(QFileInfo::exists(App::JoinPath(folder, QStringLiteral("Reported/Shop 20261217.xtwr"))));
    // The second call finds the folder without new copies, so it returns nothing and shows no
    // further box.
    EXPECT_TRUE(frame->ReportRecoveryCopies().isEmpty());
    EXPECT_EQ(HeadlessUI().messageBoxes.size(), 1u);
    // The folder lies beside the program and outlives the fixture, so the test removes it with all
    // it holds.
    QDir(folder).removeRecursively();
}

// ---- Every dialog built -----------------------------------------------------------------------

TEST_F(FrameTest, WithTheApplicationsFactoriesEveryDialogIsBuiltAndNoItemWaitsForOne)
{
    // The factories live as long as this test. They are declared before the scope guard below, so
    // the guard takes them out of use first.
    CKeyDialogs keys;
    CTableDialogs tables;
    CViewDialogs views;
    CObjectDialogs objects;
    CCodeObjectDialogs codeObjects;
    CManageDialogs manage;
    CDocumentDialogs documents;
    CApplicationDialogs application;
    CNamingConventionDialogs namingConventions;
    // Takes the frame, as its dialog belongs to that window.
    CFrameDiagramDialogs diagram(frame.get());
    CDatabaseDialogs database;
    CGenerateSQLDialogs generate;
    CReverseEngineerReaderFactory reverseEngineer;
    DatabaseSchemaPrintingFactoryOf<CDatabaseSchemaPrinting> printing;
    InstallKeyDialogs(&keys);
    InstallTableDialogs(&tables);
    InstallViewDialogs(&views);
    InstallObjectDialogs(&objects);
    InstallCodeObjectDialogs(&codeObjects);
    InstallManageDialogs(&manage);
    InstallDocumentDialogs(&documents);
    InstallApplicationDialogs(&application);
    InstallNamingConventionDialogs(&namingConventions);
    InstallDiagramDialogs(&diagram);
    InstallDatabaseDialogs(&database);
    InstallGenerateSQLDialogs(&generate);
    InstallReverseEngineerReaderFactory(&reverseEngineer);
    InstallDatabaseSchemaPrintingFactory(&printing);
    // Taken out in the reverse order of the install, and also when the test ends early.
    const auto uninstall = qScopeGuard([] {
        InstallDatabaseSchemaPrintingFactory(nullptr);
        InstallReverseEngineerReaderFactory(nullptr);
        InstallGenerateSQLDialogs(nullptr);
        InstallDatabaseDialogs(nullptr);
        InstallDiagramDialogs(nullptr);
        InstallNamingConventionDialogs(nullptr);
        InstallApplicationDialogs(nullptr);
        InstallDocumentDialogs(nullptr);
        InstallManageDialogs(nullptr);
        InstallCodeObjectDialogs(nullptr);
        InstallObjectDialogs(nullptr);
        InstallViewDialogs(nullptr);
        InstallTableDialogs(nullptr);
        InstallKeyDialogs(nullptr);
    });
    // Every factory method answers a dialog.
    const std::vector<std::pair<const char*, bool>> answers = {
        {"NewAddEditForeignKey", keys.NewAddEditForeignKey() != nullptr},
        {"NewAddEditUniqueConstraint", keys.NewAddEditUniqueConstraint() != nullptr},
        {"NewAddPrimaryKeyColumnToForeignKeys", keys.NewAddPrimaryKeyColumnToForeignKeys() != nullptr},
        {"NewProcessAddedUniqueConstraintColumnReferences",
         keys.NewProcessAddedUniqueConstraintColumnReferences() != nullptr},
        {"NewSelectSubstituteColumnByDataType", keys.NewSelectSubstituteColumnByDataType() != nullptr},
        {"NewProcessForeignKeyColumnDataTypeChange", keys.NewProcessForeignKeyColumnDataTypeChange() != nullptr},
        {"NewAddEditTable", tables.NewAddEditTable() != nullptr},
        {"NewAddEditColumn", tables.NewAddEditColumn() != nullptr},
        {"NewAddEditIndex", tables.NewAddEditIndex() != nullptr},
        {"NewSubstituteDeleteCancel", tables.NewSubstituteDeleteCancel() != nullptr},
        {"NewSelectSubstituteColumn", tables.NewSelectSubstituteColumn() != nullptr},
        {"NewSelectTableColumn", tables.NewSelectTableColumn() != nullptr},
        {"NewSelectViewColumn", tables.NewSelectViewColumn() != nullptr},
        {"NewAddEditView", views.NewAddEditView() != nullptr},
        {"NewAddEditViewColumn", views.NewAddEditViewColumn() != nullptr},
        {"NewAddEditViewFromObject", views.NewAddEditViewFromObject() != nullptr},
        {"NewConfirmDeleteViewFromObject", views.NewConfirmDeleteViewFromObject() != nullptr},
        {"NewConfirmDeleteViewColumn", views.NewConfirmDeleteViewColumn() != nullptr},
        {"NewConfirmSetViewManualEditOn", views.NewConfirmSetViewManualEditOn() != nullptr},
        {"NewAddEditCheckConstraint", objects.NewAddEditCheckConstraint() != nullptr},
        {"NewAddEditComment", objects.NewAddEditComment() != nullptr},
        {"NewAddEditRule", objects.NewAddEditRule() != nullptr},
        {"NewAddEditType", objects.NewAddEditType() != nullptr},
        {"NewAddEditTrigger", codeObjects.NewAddEditTrigger() != nullptr},
        {"NewAddEditStoredProcedure", codeObjects.NewAddEditStoredProcedure() != nullptr},
        {"NewAddEditFunction", codeObjects.NewAddEditFunction() != nullptr},
        {"NewDatabaseSchemaSearch", manage.NewDatabaseSchemaSearch() != nullptr},
        {"NewManagePermissions", documents.NewManagePermissions() != nullptr},
        {"NewEditObjectPermission", documents.NewEditObjectPermission() != nullptr},
        {"NewEditTargetDatabase", documents.NewEditTargetDatabase() != nullptr},
        {"NewAddEditDatabaseSchema", documents.NewAddEditDatabaseSchema() != nullptr},
        {"NewEditBeforeAfterScripts", documents.NewEditBeforeAfterScripts() != nullptr},
        {"NewManageObjectNames", documents.NewManageObjectNames() != nullptr},
        {"NewManageObjectOwners", documents.NewManageObjectOwners() != nullptr},
        {"NewManageDatabaseSchemaDefaults", application.NewManageDatabaseSchemaDefaults() != nullptr},
        {"NewManageNamingConventions", application.NewManageNamingConventions() != nullptr},
        {"NewAbout", application.NewAbout() != nullptr},
        {"NewReleaseNotes", application.NewReleaseNotes() != nullptr},
        {"NewAddEditNamingConvention", namingConventions.NewAddEditNamingConvention() != nullptr},
        {"NewDatabaseSchemaGoto", diagram.NewDatabaseSchemaGoto() != nullptr},
        {"NewServerLogin", database.NewServerLogin() != nullptr},
        {"NewGenerateSQL", generate.NewGenerateSQL() != nullptr},
        {"NewConfirmDropDatabaseObjects", generate.NewConfirmDropDatabaseObjects() != nullptr},
        {"NewDatabaseSchemaPrinting", printing.NewDatabaseSchemaPrinting() != nullptr},
    };
    // The answers were gathered first and are checked here by name, so one run reports each dialog
    // that was not built and not just the first.
    for (const auto& [name, built] : answers)
        EXPECT_TRUE(built) << name;
    // The manage dialogs share one factory method that takes the kind, so each kind is asked for
    // by itself.
    for (const enuManageDialog kind :
         {enuManageDialog::Tables, enuManageDialog::Views, enuManageDialog::Comments, enuManageDialog::ForeignKeys,
          enuManageDialog::Indexes, enuManageDialog::UniqueConstraints, enuManageDialog::CheckConstraints,
          enuManageDialog::StoredProcedures, enuManageDialog::Functions, enuManageDialog::Triggers,
          enuManageDialog::Rules, enuManageDialog::Types})
        EXPECT_NE(manage.NewManageDialog(kind), nullptr) << static_cast<int>(kind);
    // No item of the menus or the toolbar waits for a dialog.
    OpenWindow();
    // The notes are worked out when the menus are configured, so this must come after the
    // factories are installed.
    frame->ConfigureStandardMenuOptions();
    // Searches the frame for its actions instead of using a list of names, so an item added later
    // is covered without a change here.
    for (QAction* item : frame->findChildren<QAction*>()) {
        // An action without a name can't be looked up for a note, so it is passed over.
        if (item->objectName().isEmpty())
            continue;
        EXPECT_TRUE(frame->DialogNote(item->objectName()).isEmpty()) << item->objectName().toStdString();
        EXPECT_TRUE(item->property("tw_note").toString().isEmpty()) << item->objectName().toStdString();
    }
}

} // namespace frmMainTests_
