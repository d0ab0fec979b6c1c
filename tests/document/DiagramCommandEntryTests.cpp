// The document's Delete and print entry points, the enabling of the
// Format, Edit and right-click commands, and the go-to of pages and objects.

#include "document/BoxTestFixture.h"
#include "CDatabaseSchemaSelectionInternal.h"
#include "CDatabaseSchemaDraggingInternal.h"
#include "CDatabaseSchemaPropertiesInternal.h"
#include "CDatabaseSchemaDeletingInternal.h"
#include "support/FakeConnectorDrawer.h"

#include "CClipboard.h"
#include "IDatabaseSchemaPrinting.h"
#include "IDiagramDialogs.h"
#include "IMainWindowServices.h"
#include "IPrinterDialog.h"
#include "modWriteLogUtilities.h"

namespace CommandEntryTests_ {

// Customers and Orders with the key Orders to Customers and a comment Note,
// each box measured 200 by 100, on a grid 2 pages across and 2 down (each
// page 720 by 960).
class CommandEntryTest : public BoxTest {
protected:
    // The drawer is installed before the first redraw so that key lines have a recorder to go to.
    // Deselecting and then clearing both recordings comes last: placing, drawing and adding the
    // key leave entries behind, and the tests compare whole lists, so an entry left over from here
    // would fail them.
    void SetUp() override
    {
        BoxTest::SetUp();
        InstallConnectorDrawer(&drawer);
        udtPageSetup setup = dbs->GetPageSetup();
        setup.lngWidthInPages = 2;
        setup.lngHeightInPages = 2;
        dbs->SetPageSetup(setup);
        Place(customers, 20, 20);
        Place(orders, 300, 20);
        note = AddComment(QStringLiteral("Note"), 20, 300);
        dbs->DrawDatabaseSchema(true, false);
        key = SilentKey(orders, customers);
        dbs->DeselectAllObjects(true, false, false);
        renderer.draws.clear();
        window.viewCalls.clear();
    }
    void TearDown() override
    {
        // The drawer is a member of this fixture and is destroyed with it, so the installed
        // pointer has to be withdrawn first or a later redraw would use a dead object.
        InstallConnectorDrawer(nullptr);
        BoxTest::TearDown();
    }

    // Gives what is left in the document as one list that can be compared at once: table names,
    // then comment titles, then a single "key" however many foreign keys there are. The order is
    // fixed by this method, so expected lists must follow it. Views are not listed.
    QStringList Remaining() const
    {
        QStringList names;
        for (const CTable* table : dbs->Tables())
            names.append(table->strTableName());
        for (const CComment* comment : dbs->Comments())
            names.append(comment->strCommentTitle());
        if (dbs->lngForeignKeyCount() > 0)
            names.append(QStringLiteral("key"));
        return names;
    }

    testsupport::FakeConnectorDrawer drawer;
    CComment* note = nullptr;
    CForeignKey* key = nullptr;
};

// Each case starts from the same snapshot, sets up a selection or a last hit, calls Delete and
// compares both its result and the objects left. Deleting a table takes its keys along, which is
// why "key" is missing from the expected list whenever Orders or Customers goes.
TEST_F(CommandEntryTest, DeleteTakesTheSelectionOrWhatWasHitLastAndNeverFallsThroughAfterAHit)
{
    // The IDs are read once, before the loop, because the cases delete objects and bring them back
    // from the snapshot. The arrangements then name the objects by ID and do not depend on the
    // fixture's pointers still being good after a restore.
    const int32_t customersID = customers->lngTableID();
    const int32_t ordersID = orders->lngTableID();
    const int32_t noteID = note->lngCommentID();
    const int32_t keyID = key->lngForeignKeyID();
    const std::unique_ptr<CDatabaseSchema> start = dbs->TakeSnapshot();
    ASSERT_TRUE(start);

    // lastHitFirst is what separates the right-click cases (true) from the menu cases (false).
    // confirm asks the user first and takes its reply from answers; deleted is the expected return
    // value of Delete.
    struct Case {
        const char* what;
        bool locked;
        bool lastHitFirst;
        bool confirm;
        std::vector<int> answers;
        std::function<void()> arrange;
        bool deleted;
        QStringList remaining;
    };
    // The second call adds to the selection and does not replace it, so both tables end up
    // selected. Deleting that selection leaves just the Note, as the key goes with its tables.
    auto selectTables = [&] {
        dbs->SetSelectedTable(customersID, true, false, false, false);
        dbs->SetSelectedTable(ordersID, true, false, false, false);
    };
    const QStringList everything{QStringLiteral("Customers"), QStringLiteral("Orders"), QStringLiteral("Note"),
                                 QStringLiteral("key")};
    const Case cases[] = {
        {"locked, from the menu", true, false, false, {}, selectTables, false, everything},
        {"locked, from the context menu", true, true, false, {}, [&] { dbs->setLngLastHitTableID(customersID); },
         false, everything},
        {"right-click with nothing hit: the selection", false, true, false, {}, selectTables, true,
         {QStringLiteral("Note")}},
        {"menu with a selection and another box hit last", false, false, false, {},
         [&] {
             // The menu looks at the selection and ignores the last hit: Orders is selected and
             // goes with its key, while Customers, though hit last, stays.
             dbs->SetSelectedTable(ordersID, true, false, false, false);
             dbs->setLngLastHitTableID(customersID);
         },
         true, {QStringLiteral("Customers"), QStringLiteral("Note")}},
        {"menu with nothing selected and a segment selected", false, false, false, {},
         [&] { DocumentDragging::setUdtSelectedForeignKeyLine(*dbs, {keyID, 1}); }, true,
         {QStringLiteral("Customers"), QStringLiteral("Orders"), QStringLiteral("Note")}},
        {"right-click with an end point selected", false, true, false, {},
         [&] { DocumentDragging::setUdtSelectedForeignKeyEndPoint(*dbs, {keyID, true}); }, true,
         {QStringLiteral("Customers"), QStringLiteral("Orders"), QStringLiteral("Note")}},
        {"right-click on a table of a selection of three boxes", false, true, false, {},
         [&] {
             // The table that was hit belongs to the selection, so the command covers the whole
             // selection: both tables, the comment and, with the tables, the key. Nothing is left.
             selectTables();
             dbs->SetSelectedComment(noteID, true, false, false, false);
             dbs->setLngLastHitTableID(customersID);
         },
         true, {}},
        {"right-click on a comment outside the selection", false, true, false, {},
         [&] {
             // The comment that was hit is not part of the selection, so it alone is deleted and
             // the two selected tables survive with their key.
             selectTables();
             // A recording comment hit test sets the last hit.
             QString text;
             // The point 30,310 lies just inside the Note, which was placed at 20,300. A failed
             // ASSERT leaves this lambda only, not the test, so the case would still go on to
             // Delete.
             ASSERT_TRUE(dbs->PerformCommentHitTest(30, 310, true, text));
         },
         true, {QStringLiteral("Customers"), QStringLiteral("Orders"), QStringLiteral("key")}},
        {"right-click on an unselected table answered No: the selection stays", false, true, true, {vbNo},
         [&] {
             // The comment is selected and Orders is hit last. After a No for Orders the command
             // must end there; going on to the selected comment would delete something the user
             // was not asked about.
             dbs->SetSelectedComment(noteID, true, false, false, false);
             dbs->setLngLastHitTableID(ordersID);
         },
         false, everything},
        {"right-click on a table that is gone: the selection stays", false, true, false, {},
         [&] {
             // No table has the ID 9999. A last hit that can't be found still counts as a hit, so
             // Delete returns false and does not turn to the selected comment.
             dbs->SetSelectedComment(noteID, true, false, false, false);
             dbs->setLngLastHitTableID(9999);
         },
         false, everything},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The restore comes first because the case before may have deleted objects. The selection
        // is then emptied and the lock set before arrange runs, so the locked cases make their
        // selection with the lock already on.
        dbs->RestoreDatabaseSchema(start.get(), true, false, true, false);
        dbs->DeselectAllObjects(true, false, false);
        dbs->setBlnLockSchemaFormatting(c.locked);
        c.arrange();
        // Assigning replaces the queue, so a reply that an earlier case did not use can't answer a
        // question in this one.
        ui().queuedAnswers = c.answers;
        ResetWriteLogState();
        EXPECT_EQ(dbs->Delete(c.lastHitFirst, c.confirm), c.deleted);
        EXPECT_EQ(Remaining(), c.remaining);
        // The lock is taken off again so that it reaches neither the next restore nor the checks
        // after the loop.
        dbs->setBlnLockSchemaFormatting(false);
    }
}

// ---- printing ------------------------------------------------------------------------------------

class NamedPrinter : public IPrinterDialog {
public:
    // The name is all that tells one printer from another here, and it is what ends up in the log.
    explicit NamedPrinter(QString printerName) : name(std::move(printerName)) {}
    QString name;
};

// Each controller records its calls, with the printer it was given, into
// the factory's log; a dialog "chooses" the printer named in choose.
class RecordingPrintingFactory : public IDatabaseSchemaPrintingFactory {
public:
    // A new controller is made for each request, so what it was given and what was chosen on it
    // end with the command. A printer can therefore reach the next command only if the document
    // fetches it with GetPrinter and hands it to the next controller through SetPrinter. The log
    // and the settings live in the factory, which outlasts them.
    class Controller : public IDatabaseSchemaPrinting {
    public:
        explicit Controller(RecordingPrintingFactory& factory) : m_factory(factory) {}
        // The call is logged before the answer is worked out, so a refused document still leaves a
        // "document" line, with no command line after it.
        bool SetDatabaseSchema(CDatabaseSchema* document) override
        {
            m_factory.log.append(QStringLiteral("document"));
            return document && m_factory.accept;
        }
        // Casting a null pointer gives null, so a document without a printer shows up as "none".
        // Had this method not been called at all, the log line would end in an empty name, which
        // keeps the two situations apart.
        void SetPrinter(const IPrinterDialog* printer) override
        {
            const auto* named = dynamic_cast<const NamedPrinter*>(printer);
            m_given = named ? named->name : QStringLiteral("none");
        }
        // Hands the caller a new printer that it owns, or null when nothing was chosen. Null must
        // not make the document forget the printer it already has: the preview after a print
        // without a choice still runs on Plotter.
        std::unique_ptr<IPrinterDialog> GetPrinter() override
        {
            if (m_chosen.isEmpty())
                return nullptr;
            return std::make_unique<NamedPrinter>(m_chosen);
        }
        // The line is logged before the choice is taken over, so it names the printer the command
        // started with and not the one picked in it. The two page references are left as they
        // came.
        bool PrintSetup(bool setupOnly, int32_t&, int32_t&) override
        {
            m_factory.log.append(QStringLiteral("setup %1 on %2").arg(int(setupOnly)).arg(m_given));
            m_chosen = m_factory.choose;
            return true;
        }
        void PrintDatabaseSchema() override
        {
            m_factory.log.append(QStringLiteral("print on ") + m_given);
            m_chosen = m_factory.choose;
        }
        // A preview offers no choice of printer, so m_chosen stays empty and GetPrinter returns
        // null after it.
        void PrintPreviewDatabaseSchema() override
        {
            m_factory.log.append(QStringLiteral("preview on ") + m_given);
        }

    private:
        RecordingPrintingFactory& m_factory;
        QString m_given;
        QString m_chosen;
    };

    std::unique_ptr<IDatabaseSchemaPrinting> NewDatabaseSchemaPrinting() override
    {
        return std::make_unique<Controller>(*this);
    }

    // choose is read at the moment a setup or print runs, so changing it between two commands acts
    // on the next one. Empty stands for a dialog closed without choosing a printer.
    QStringList log;
    QString choose;
    bool accept = true;
};

// Setup starts on "none" and picks Plotter, so print and preview run on Plotter. The second print
// still starts on Plotter although Laser is chosen during it; the preview after that is the first
// command on Laser.
TEST_F(CommandEntryTest, ThePrinterChosenInOneCommandStartsTheNext)
{
    // Without a factory the commands stop before anything.
    const int32_t requests = DefaultDatabaseSchemaPrintingFactory().requestCount;
    dbs->PrintSetup();
    dbs->PrintDatabaseSchema();
    dbs->PrintPreviewDatabaseSchema();
    EXPECT_EQ(DefaultDatabaseSchemaPrintingFactory().requestCount, requests + 3);
    EXPECT_EQ(dbs->clsPrinterDialog(), nullptr);

    RecordingPrintingFactory factory;
    // The factory is a local object, so it must be uninstalled again before the test returns.
    InstallDatabaseSchemaPrintingFactory(&factory);
    factory.choose = QStringLiteral("Plotter");
    dbs->PrintSetup();
    factory.choose.clear();
    dbs->PrintDatabaseSchema();
    dbs->PrintPreviewDatabaseSchema();
    factory.choose = QStringLiteral("Laser");
    dbs->PrintDatabaseSchema();
    dbs->PrintPreviewDatabaseSchema();
    // A controller that refuses the document runs nothing.
    factory.accept = false;
    // The refused print adds the last "document" line of the expected log and no "print on" line.
    dbs->PrintDatabaseSchema();
    InstallDatabaseSchemaPrintingFactory(nullptr);

    EXPECT_EQ(factory.log,
              (QStringList{QStringLiteral("document"), QStringLiteral("setup 1 on none"), QStringLiteral("document"),
                           QStringLiteral("print on Plotter"), QStringLiteral("document"),
                           QStringLiteral("preview on Plotter"), QStringLiteral("document"),
                           QStringLiteral("print on Plotter"), QStringLiteral("document"),
                           QStringLiteral("preview on Laser"), QStringLiteral("document")}));
}

// ---- enabling ------------------------------------------------------------------------------------

TEST_F(CommandEntryTest, TheFormatCommandsFollowTheSelectionPagesKeysAndLock)
{
    HeadlessMainWindowServices& mainWindow = DefaultMainWindowServices();
    CView* view = AddView(QStringLiteral("Across"));
    // With pages 720 wide, x = 800 falls in the second column, so the view is on page 2 while both
    // tables and the comment are on page 1.
    Place(view, 800, 20);   // page 2
    // align, centre in page, centre in schema, front/back, straighten all,
    // straighten selected, reset all, reset selected, locked, delete.
    using Flags = std::vector<bool>;
    // The flags follow the order listed above, counted from 0. Align (0) needs at least two boxes
    // and centre in page (1) needs them on one page. The "all" commands (4 and 6) depend on the
    // document having a key, the "selected" ones (5 and 7) on a selected table having one. Delete
    // (9) also accepts a selected segment.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        Flags flags;
    };
    const Case cases[] = {
        {"one table with a key", [&] { dbs->SetSelectedTable(customers->lngTableID(), true, false, false, false); },
         {false, true, true, true, true, true, true, true, false, true}},
        {"one comment", [&] { dbs->SetSelectedComment(note->lngCommentID(), true, false, false, false); },
         {false, true, true, true, true, false, true, false, false, true}},
        {"two tables on page 1",
         [&] {
             // Orders begins at x = 300, well before the page edge at 720, so both tables share
             // page 1 and every command is offered.
             dbs->SetSelectedTable(customers->lngTableID(), true, false, false, false);
             dbs->SetSelectedTable(orders->lngTableID(), true, false, false, false);
         },
         {true, true, true, true, true, true, true, true, false, true}},
        {"two tables on page 1 and a view on page 2",
         [&] {
             // Compared with the case above only centre in page changes, since the selection now
             // spans pages 1 and 2. Centring in the schema does not care about pages.
             dbs->SetSelectedTable(customers->lngTableID(), true, false, false, false);
             dbs->SetSelectedTable(orders->lngTableID(), true, false, false, false);
             dbs->SetSelectedView(view->lngViewID(), true, false, false, false);
         },
         {true, false, true, true, true, true, true, true, false, true}},
        {"nothing selected, keys in the document", [] {},
         {false, false, false, false, true, false, true, false, false, false}},
        {"nothing selected and a segment selected",
         [&] { DocumentDragging::setUdtSelectedForeignKeyLine(*dbs, {key->lngForeignKeyID(), 1}); },
         {false, false, false, false, true, false, true, false, false, true}},
        {"locked with a selection",
         [&] {
             // The lock turns off everything, Delete included, even with a table selected. The one
             // flag left on is the lock's own, number 8.
             dbs->SetSelectedTable(customers->lngTableID(), true, false, false, false);
             dbs->setBlnLockSchemaFormatting(true);
         },
         {false, false, false, false, false, false, false, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dbs->DeselectAllObjects(true, false, false);
        dbs->setBlnLockSchemaFormatting(false);
        c.arrange();
        // Cleared after arrange, so that reports made while selecting or locking are not counted
        // and the single report checked below comes from the call under test.
        mainWindow.alignmentCalls.clear();
        dbs->ConfigureFormatFunctionality();
        ASSERT_EQ(mainWindow.alignmentCalls.size(), 1U);
        EXPECT_EQ(mainWindow.alignmentCalls.back(), c.flags);
    }
    dbs->setBlnLockSchemaFormatting(false);

    // A document without keys offers no key command; a snapshot refreshes
    // nothing.
    dbs->DeselectAllObjects(true, false, false);
    // This removes the document's only key. With nothing selected, straighten all and reset all
    // were still on in the loop above; now they go off as well.
    ASSERT_TRUE(DocumentDeleting::DeleteForeignKeyByTableID(*dbs, orders->lngTableID(), false));
    mainWindow.alignmentCalls.clear();
    dbs->ConfigureFormatFunctionality();
    EXPECT_EQ(mainWindow.alignmentCalls.back(), (Flags{false, false, false, false, false, false, false, false, false,
                                                       false}));
    // The snapshot is a document of its own without a place in the main window, so refreshing from
    // it must leave the window's commands as they are.
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    mainWindow.alignmentCalls.clear();
    snapshot->ConfigureFormatFunctionality();
    snapshot->ConfigureCutCopyPastFunctionality();
    EXPECT_TRUE(mainWindow.alignmentCalls.empty());
}

// Two questions are checked side by side: flags, whether straighten and reset are offered, and
// haveKeys, whether a selected table has a key. They differ when a segment or end point was hit
// with no table selected: the commands are offered although haveKeys is false.
TEST_F(CommandEntryTest, TheRightClickFlagsFollowTheKeyHitLastOrTheSelectedTablesKeys)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool locked;
        bool haveKeys;
        bool flags;
    };
    const Case cases[] = {
        {"nothing", [] {}, false, false, false},
        {"a segment hit last",
         [&] {
             DocumentDragging::setUdtSelectedForeignKeyLine(*dbs, {key->lngForeignKeyID(), 1});
         },
         false, false, true},
        {"an end point hit last",
         [&] {
             DocumentDragging::setUdtSelectedForeignKeyEndPoint(*dbs, {key->lngForeignKeyID(), false});
         },
         false, false, true},
        {"the parent table selected",
         [&] { dbs->SetSelectedTable(customers->lngTableID(), true, false, false, false); }, false, true, true},
        {"only the comment selected", [&] { dbs->SetSelectedComment(note->lngCommentID(), true, false, false, false); },
         false, false, false},
        {"locked with a segment hit last",
         [&] {
             DocumentDragging::setUdtSelectedForeignKeyLine(*dbs, {key->lngForeignKeyID(), 1});
         },
         true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dbs->DeselectAllObjects(true, false, false);
        dbs->setBlnLockSchemaFormatting(c.locked);
        c.arrange();
        // Both variables start as the opposite of what is expected, so a call that left them
        // unwritten would fail in every case, including those expecting false.
        bool straighten = !c.flags;
        bool reset = !c.flags;
        dbs->ConfigureRightClickForegnKeyFunctionality(straighten, reset);
        EXPECT_EQ(straighten, c.flags);
        EXPECT_EQ(reset, c.flags);
        EXPECT_EQ(DocumentSelection::DoSelectedTablesHaveForeignKeys(*dbs), c.haveKeys);
    }
    dbs->setBlnLockSchemaFormatting(false);
}

TEST_F(CommandEntryTest, PasteIsOfferedForClipboardTextWithThisProgramsRootOnly)
{
    HeadlessMainWindowServices& mainWindow = DefaultMainWindowServices();
    struct Case {
        const char* what;
        QString text;
        bool paste;
    };
    // Surrounding blanks and the letter case of the root do not matter, but the root name and the
    // format 1.0 do. The second case has the right root with format 2.0, the third the right
    // format with another root, so each is refused for one reason alone.
    const Case cases[] = {
        {"leading blanks and a root in other letter case",
         QStringLiteral("   \n <databaseSCHEMA strFormat=\"1.0\"><DatabaseSchemaObjects/></databaseSCHEMA>  "), true},
        {"another format", QStringLiteral("<DatabaseSchema strFormat=\"2.0\"/>"), false},
        {"another root", QStringLiteral("<Schema strFormat=\"1.0\"/>"), false},
        {"no XML", QStringLiteral("SELECT 1"), false},
        {"no text", QString(), false},
    };
    dbs->SetSelectedComment(note->lngCommentID(), true, false, false, false);
    // Text that isn't XML is normal clipboard content. Looking at it must neither write to the log
    // nor show a message, so the log file is compared before and after the whole loop.
    const QByteArray logBefore = testsupport::ReadFile(GetLogFilePath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing first makes the "no text" case really empty; without it the text of the case
        // before would still be there.
        CClipboard::Clear();
        if (!c.text.isEmpty())
            CClipboard::SetText(c.text);
        mainWindow.cutCopyPasteCalls.clear();
        dbs->ConfigureCutCopyPastFunctionality();
        ASSERT_EQ(mainWindow.cutCopyPasteCalls.size(), 1U);
        // Only a comment selected: Cut and Copy, no insert statement, no SQL.
        EXPECT_EQ(mainWindow.cutCopyPasteCalls.back(), (std::vector<bool>{true, c.paste, false, false}));
    }
    CClipboard::Clear();
    EXPECT_EQ(testsupport::ReadFile(GetLogFilePath()), logBefore);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// ---- go-to ---------------------------------------------------------------------------------------

class GotoTest : public CommandEntryTest {
protected:
    // The default dialogs are shared by all tests, so requests and queued answers left by another
    // one are dropped before the first go-to.
    void SetUp() override
    {
        CommandEntryTest::SetUp();
        DefaultDiagramDialogs().log.Clear();
        DefaultDiagramDialogs().gotoAnswers.clear();
    }
    void TearDown() override
    {
        DefaultDiagramDialogs().gotoAnswers.clear();
        CommandEntryTest::TearDown();
    }
    static QString Text(const udtRectangle& rectangle) { return coretest::StandInWindow::RectangleText(rectangle); }
};

// An answer of kind 0 means a page. On a grid two pages across, page 3 is the first page of the
// second row: x from 0 to 720 and y from 960 to 1920. The frame is drawn one pixel inside, at
// 1,961 to 719,1919, so that it stays on the page.
TEST_F(GotoTest, APageIsScrolledToAndFramedOnePixelInsideItsEdges)
{
    DefaultDiagramDialogs().gotoAnswers.push_back({0, 3});
    EXPECT_TRUE(dbs->SchemaGoto());
    EXPECT_EQ(window.viewCalls,
              (std::vector<QString>{QStringLiteral("scroll 0,960,720,1920"), QStringLiteral("highlight 1,961,719,1919")}));
    EXPECT_EQ(dbs->enuGotoObjectType(), 0);
    EXPECT_EQ(dbs->lngGotoObjectID(), 3);

    // A page that is not there is still remembered, and nothing is shown.
    window.viewCalls.clear();
    // The grid has four pages, so page 9 fails, yet its number is kept as the last target. This
    // differs from an object of an unknown kind, which leaves the last target alone.
    DefaultDiagramDialogs().gotoAnswers.push_back({0, 9});
    EXPECT_FALSE(dbs->SchemaGoto());
    EXPECT_TRUE(window.viewCalls.empty());
    EXPECT_EQ(dbs->lngGotoObjectID(), 9);
}

TEST_F(GotoTest, ATableOffScreenIsScrolledToThroughItsPageSelectedAloneAndShownAlone)
{
    // The point 800,1000 is past both page edges, 720 and 960, hence page 4 with the rectangle
    // 720,960 to 1440,1920. The view is moved there first and then to the box itself; the old
    // highlight is cleared before the new one is drawn.
    Place(orders, 800, 1000);   // page 4
    // Customers is selected beforehand to show that the go-to replaces the selection and does not
    // add to it.
    dbs->SetSelectedTable(customers->lngTableID(), true, false, false, false);
    // The kind is passed by reference, so it needs a variable. The values used in these tests are
    // 11 for a table, 4 for a comment, 15 for a view and 5 for a key.
    int32_t kind = 11;
    EXPECT_TRUE(dbs->SchemaGotoObject(orders->lngTableID(), kind));
    const QString box = Text(orders->GetBoundingRectangle());
    EXPECT_EQ(window.viewCalls,
              (std::vector<QString>{QStringLiteral("scroll 720,960,1440,1920"), QStringLiteral("scroll ") + box,
                                    QStringLiteral("clear 1"), QStringLiteral("highlight ") + box}));
    EXPECT_EQ(dbs->lngSelectedObjectCount(), 1);
    EXPECT_EQ(dbs->lngSelectedTableID(1), orders->lngTableID());
    EXPECT_EQ(renderer.draws, (std::vector<QString>{QStringLiteral("table Orders")}));
    EXPECT_EQ(dbs->enuGotoObjectType(), 11);
    EXPECT_EQ(dbs->lngGotoObjectID(), orders->lngTableID());

    // A comment and a view the same way.
    CView* view = AddView(QStringLiteral("Across"));
    dbs->DrawViews(true);
    for (auto [id, code] : {std::pair{note->lngCommentID(), 4}, std::pair{view->lngViewID(), 15}}) {
        SCOPED_TRACE(code);
        int32_t goKind = code;
        EXPECT_TRUE(dbs->SchemaGotoObject(id, goKind));
        EXPECT_EQ(dbs->lngSelectedObjectCount(), 1);
        EXPECT_EQ(dbs->enuGotoObjectType(), code);
        EXPECT_EQ(dbs->lngGotoObjectID(), id);
    }
}

// A key has no selection of its own among the boxes, so the count of selected objects drops to 0
// and no box is painted; the key line alone is drawn. The frame lies three pixels outside the
// key's bounds on each side.
TEST_F(GotoTest, AKeyLeavesNothingSelectedAndIsFramedThreePixelsOutside)
{
    dbs->SetSelectedTable(customers->lngTableID(), true, false, false, false);
    const udtRectangle bounds = key->GetBoundingRectangle();
    int32_t kind = 5;
    EXPECT_TRUE(dbs->SchemaGotoObject(key->lngForeignKeyID(), kind));
    EXPECT_EQ(window.viewCalls,
              (std::vector<QString>{QStringLiteral("scroll ") + Text(bounds), QStringLiteral("clear 1"),
                                    QStringLiteral("highlight ")
                                        + Text({bounds.left - 3, bounds.top - 3, bounds.right + 3, bounds.bottom + 3})}));
    EXPECT_EQ(dbs->lngSelectedObjectCount(), 0);
    EXPECT_TRUE(renderer.draws.empty());
    EXPECT_FALSE(drawer.CallsOf(QStringLiteral("polyline")).empty());
}

TEST_F(GotoTest, TheDialogOpensOnTheLastTargetAndUnknownKindsChangeNothing)
{
    // A document that was never sent anywhere opens the dialog on kind 11 with object 0. No answer
    // is queued, so SchemaGoto returns false.
    CDatabaseSchema fresh;
    DocumentProperties::SetDatabaseSchemaDefaults(fresh);
    EXPECT_FALSE(fresh.SchemaGoto());
    int32_t kind = 11;
    ASSERT_TRUE(dbs->SchemaGotoObject(orders->lngTableID(), kind));
    EXPECT_FALSE(dbs->SchemaGoto());
    // Two requests, not three: SchemaGotoObject goes straight to the object without asking. The
    // second request shows that the dialog starts on the target of that direct call.
    ASSERT_EQ(DefaultDiagramDialogs().log.requests.size(), 2U);
    EXPECT_EQ(DefaultDiagramDialogs().log.requests[0].inputs,
              (QStringList{QStringLiteral("kind=11"), QStringLiteral("objectID=0")}));
    EXPECT_EQ(DefaultDiagramDialogs().log.requests[1].inputs,
              (QStringList{QStringLiteral("kind=11"), QStringLiteral("objectID=%1").arg(orders->lngTableID())}));

    // The dialog's choice of an object goes to it.
    DefaultDiagramDialogs().gotoAnswers.push_back({4, note->lngCommentID()});
    EXPECT_TRUE(dbs->SchemaGoto());
    EXPECT_EQ(DocumentSelection::lngSelectedCommentID(*dbs, 1), note->lngCommentID());

    window.viewCalls.clear();
    // Orders exists, so the kind alone is the reason to refuse. Kind 0 is a page when the dialog
    // answers, but it is no object kind and is refused here too. The target stays the comment
    // chosen above.
    for (int32_t other : {0, 1, 12, 99}) {
        SCOPED_TRACE(other);
        int32_t otherKind = other;
        EXPECT_FALSE(dbs->SchemaGotoObject(orders->lngTableID(), otherKind));
    }
    EXPECT_TRUE(window.viewCalls.empty());
    EXPECT_EQ(dbs->enuGotoObjectType(), 4);
    EXPECT_EQ(dbs->lngGotoObjectID(), note->lngCommentID());
}

} // namespace CommandEntryTests_
