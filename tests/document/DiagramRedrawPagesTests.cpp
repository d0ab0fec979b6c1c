// The full redraw and the smart redraw's report, the page grid (page
// numbers, columns and rows, page rectangles, the selection on one page)
// and the formatting lock.

#include "modWriteLogUtilities.h"
#include "CDatabaseSchemaLayoutInternal.h"
#include "document/BoxTestFixture.h"
#include "support/FakeConnectorDrawer.h"

#include "IMainWindowServices.h"

namespace RedrawPagesTests_ {

class RedrawTest : public BoxTest {
protected:
    // The recorder has to be in place before a test's first redraw, because the tests judge key
    // drawing by the polylines it received.
    void SetUp() override
    {
        BoxTest::SetUp();
        InstallConnectorDrawer(&drawer);
    }
    void TearDown() override
    {
        // Withdrawn while the member still exists, so nothing draws into it once the fixture is
        // gone.
        InstallConnectorDrawer(nullptr);
        BoxTest::TearDown();
    }

    testsupport::FakeConnectorDrawer drawer;
};

// Later drawing covers earlier drawing, so the order decides what is seen: keys lie under all
// boxes and tables lie on top. The two passes differ only in force, which adds the box out of view
// and clears the drawer once.
TEST_F(RedrawTest, TheFullRedrawDrawsKeysThenCommentsViewsAndTablesWithItsStatusTexts)
{
    Place(customers, 14, 14);
    Place(orders, 400, 14);
    AddComment(QStringLiteral("Note"), 14, 400);
    CView* front = AddView(QStringLiteral("Front"));
    CView* back = AddView(QStringLiteral("Back"));
    Place(front, 300, 600);
    Place(back, 300, 700);
    // Back was added after Front and would be painted over it. Sending it to the back reverses
    // that, which is why "view Back" comes first in both expected lists.
    DocumentLayout::SendViewToBack(*dbs, back->lngViewID());
    dbs->DrawDatabaseSchema(true, false);
    SilentKey(orders, customers);
    // Orders lies out of view: drawn only when forced. Its key reaches into
    // view, so it is drawn either way.
    window.allVisible = false;
    // The area ends at x = 399 and Orders starts at 400, so it is out of view by a single pixel
    // column. Customers, the comment and both views start inside.
    window.visibleArea = udtRectangle{0, 0, 399, 959};

    struct Pass {
        bool force;
        std::vector<QString> painted;
        int clears;
    };
    const Pass passes[] = {
        {false,
         {QStringLiteral("comment Note"), QStringLiteral("view Back"), QStringLiteral("view Front"),
          QStringLiteral("table Customers")},
         0},
        {true,
         {QStringLiteral("comment Note"), QStringLiteral("view Back"), QStringLiteral("view Front"),
          QStringLiteral("table Customers"), QStringLiteral("table Orders")},
         1},
    };
    for (const Pass& pass : passes) {
        SCOPED_TRACE(pass.force);
        renderer.draws.clear();
        drawer.calls.clear();
        drawer.clears = 0;
        ui().statusTexts.clear();
        // Each stage announces itself, and the empty text at the end takes the last message off
        // the status line again.
        dbs->DrawDatabaseSchema(pass.force, true);
        EXPECT_EQ(renderer.draws, pass.painted);
        EXPECT_FALSE(drawer.CallsOf(QStringLiteral("polyline")).empty());
        EXPECT_EQ(drawer.clears, pass.clears);
        EXPECT_EQ(ui().statusTexts,
                  (QStringList{QStringLiteral("Drawing Foreign Keys..."), QStringLiteral("Drawing Comments..."),
                               QStringLiteral("Drawing Views..."), QStringLiteral("Drawing Tables..."), QString()}));
    }

    // A key wholly out of view is not drawn, forced or not.
    window.visibleArea = udtRectangle{0, 300, 100, 959};
    drawer.calls.clear();
    dbs->DrawDatabaseSchema(true, false);
    EXPECT_TRUE(drawer.CallsOf(QStringLiteral("polyline")).empty());

    // Without status nothing is written; a snapshot and a document without
    // a window draw nothing.
    ui().statusTexts.clear();
    renderer.draws.clear();
    // The status flag is true in both calls, so the empty status list shows that they stop before
    // the first stage is announced and not just before painting.
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    snapshot->DrawDatabaseSchema(true, true);
    dbs->setFrmTarget(nullptr);
    dbs->DrawDatabaseSchema(false, true);
    // The window is put back so that the rest of the fixture finds the document as it was set up.
    dbs->setFrmTarget(&window);
    EXPECT_TRUE(renderer.draws.empty());
    EXPECT_TRUE(ui().statusTexts.isEmpty());
}

// The caller lists what changed; the redraw adds boxes that lie above a repainted one and overlap
// it, since painting the lower one would otherwise hide them. The report then holds one rectangle
// for each painted box, in painting order.
TEST_F(RedrawTest, TheSmartRedrawTakesInBoxesOverWhatItRepaintedAndReportsThePaintedRectangles)
{
    // Under: a comment; Over: a view on top of it. Left and Right: tables
    // sharing one pixel column (Left's right edge is Right's left edge).
    CComment* under = AddComment(QStringLiteral("Under"), 20, 20);
    CView* over = AddView(QStringLiteral("Over"));
    Place(over, 100, 60);
    Place(customers, 14, 500);
    // Customers covers x = 14 to 213 with its right edge included, so a table placed at 213 shares
    // just that column.
    Place(orders, 213, 500);
    dbs->DrawDatabaseSchema(true, false);
    window.repaintReports.clear();
    ASSERT_EQ(customers->GetBoundingRectangle().right, orders->GetBoundingRectangle().left);
    window.viewCalls.clear();

    std::vector<int32_t> tables;
    std::vector<int32_t> views;
    // The lists hold positions in the document's collections, not IDs, so each ID is converted
    // first.
    std::vector<int32_t> comments{dbs->GetCommentIndexFromID(under->lngCommentID())};
    renderer.draws.clear();
    // Only Under is listed. Over, placed at 100,60, reaches into it and is painted as well, after
    // it.
    EXPECT_TRUE(DocumentLayout::SmartDrawDatabaseSchema(*dbs, tables, views, comments));
    EXPECT_EQ(renderer.draws, (std::vector<QString>{QStringLiteral("comment Under"), QStringLiteral("view Over")}));
    ASSERT_EQ(window.repaintReports.size(), 1U);
    EXPECT_EQ(window.repaintReports.back(),
              (std::vector<udtRectangle>{under->GetBoundingRectangle(), over->GetBoundingRectangle()}));

    // Only Customers is listed now. One shared pixel column is enough of an overlap to bring in
    // Orders, which is painted above it.
    tables = {dbs->GetTableIndexFromID(customers->lngTableID())};
    views.clear();
    comments.clear();
    renderer.draws.clear();
    EXPECT_TRUE(DocumentLayout::SmartDrawDatabaseSchema(*dbs, tables, views, comments));
    EXPECT_EQ(renderer.draws, (std::vector<QString>{QStringLiteral("table Customers"), QStringLiteral("table Orders")}));
    EXPECT_EQ(window.repaintReports.back(),
              (std::vector<udtRectangle>{customers->GetBoundingRectangle(), orders->GetBoundingRectangle()}));

    // A table below the changed one is not painted again; nothing listed
    // reports nothing.
    tables = {dbs->GetTableIndexFromID(orders->lngTableID())};
    renderer.draws.clear();
    EXPECT_TRUE(DocumentLayout::SmartDrawDatabaseSchema(*dbs, tables, views, comments));
    EXPECT_EQ(renderer.draws, (std::vector<QString>{QStringLiteral("table Orders")}));
    const size_t reports = window.repaintReports.size();
    // With all three lists empty the result is false, and the window gets no report at all rather
    // than an empty one.
    tables.clear();
    EXPECT_FALSE(DocumentLayout::SmartDrawDatabaseSchema(*dbs, tables, views, comments));
    EXPECT_EQ(window.repaintReports.size(), reports);
}

// ---- pages -------------------------------------------------------------------------------------

// A grid 4 pages across and 2 down, 1002 by 480 pixels: the page width
// 250.5 is not whole, so the page edges are 0, 250, 501, 752, 1002 across
// and 0, 240, 480 down.
class PagesTest : public BoxTest {
protected:
    // The sizes are chosen to give a fraction: 2.609375 times 96 is 250.5 pixels, and four pages
    // make 1002; 2.5 times 96 is 240, and two make 480. The halves go to the even number, 250.5 to
    // 250 and 751.5 to 752, so columns differ in width by a pixel. The asserts stop a test whose
    // page edges would not fit its tables of numbers.
    void SetUp() override
    {
        BoxTest::SetUp();
        udtPageSetup setup = dbs->GetPageSetup();
        setup.lngWidthInPages = 4;
        setup.lngHeightInPages = 2;
        setup.sngPageWidth = 2.609375f;
        setup.sngPageHeight = 2.5f;
        setup.sngMargin = 0;
        setup.lngPageOrientation = 1;
        dbs->SetPageSetup(setup);
        ASSERT_EQ(dbs->lngWidth(), 1002);
        ASSERT_EQ(dbs->lngHeight(), 480);
    }
};

// Neighbouring pages share an edge, and a point on it belongs to the earlier page: x = 250 is page
// 1 and 251 is page 2, y = 240 is page 1 and 241 is page 5. The outer edges 1002 and 480 still
// count as inside; one pixel further, or a negative coordinate, gives 0.
TEST_F(PagesTest, PointsFindThePageWhoseRectangleHoldsThem)
{
    struct Case {
        int32_t x;
        int32_t y;
        int32_t page;
    };
    const Case cases[] = {
        {0, 0, 1},     {250, 0, 1},   {251, 0, 2},   {501, 10, 2},  {502, 10, 3},   {1001, 0, 4},
        {1002, 0, 4},  {1003, 0, 0},  {-1, 0, 0},    {0, 240, 1},   {0, 241, 5},    {1002, 480, 8},
        {600, 300, 7}, {0, 481, 0},   {0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(DocumentLayout::GetPageNumber(*dbs, c.x, c.y), c.page);
    }
}

// Pages are numbered from 1 along each row. For page 7 on four columns, 6 divided by 4 is 1 with 2
// left over, so it is in row 2 and column 3, and its rectangle is 501,240 to 752,480.
TEST_F(PagesTest, PagesHaveColumnsRowsAndRectanglesThatShareTheirEdges)
{
    struct Case {
        int32_t page;
        bool valid;
        int32_t column;
        int32_t row;
        udtRectangle rectangle;
    };
    const Case cases[] = {
        {1, true, 1, 1, {0, 0, 250, 240}},     {2, true, 2, 1, {250, 0, 501, 240}},
        {4, true, 4, 1, {752, 0, 1002, 240}},  {5, true, 1, 2, {0, 240, 250, 480}},
        {7, true, 3, 2, {501, 240, 752, 480}}, {8, true, 4, 2, {752, 240, 1002, 480}},
        {0, false, -7, -7, {}},                {9, false, -7, -7, {}},
        {-3, false, -7, -7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(dbs->IsValidPageNumber(c.page), c.valid);
        // The value -7 can't be a real index. Finding it unchanged for pages 0, 9 and -3 shows
        // that an invalid page leaves both outputs alone.
        int32_t column = -7;
        int32_t row = -7;
        EXPECT_EQ(dbs->GetPageColumnRowIndexes(c.page, column, row), c.valid);
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(dbs->GetSchemaPageRectangle(c.page), c.rectangle);
    }
}

// The corner alone decides. The note at y = 250 is past the edge at 240, so it is in row 2 and on
// page 5; the view at x = 760 is past 752 and on page 4. An ID that does not exist gives 0, the
// same answer as a point off the grid.
TEST_F(PagesTest, ABoxIsOnThePageOfItsTopLeftCorner)
{
    Place(customers, 300, 20);   // page 2, its body reaching into page 3
    CComment* note = AddComment(QStringLiteral("Note"), 20, 250);
    CView* view = AddView(QStringLiteral("Far"));
    Place(view, 760, 20);
    EXPECT_EQ(DocumentLayout::GetTablePageNumber(*dbs, customers->lngTableID()), 2);
    EXPECT_EQ(DocumentLayout::GetCommentPageNumber(*dbs, note->lngCommentID()), 5);
    EXPECT_EQ(DocumentLayout::GetViewPageNumber(*dbs, view->lngViewID()), 4);
    ResetWriteLogState();
    EXPECT_EQ(DocumentLayout::GetTablePageNumber(*dbs, 9999), 0);
    EXPECT_EQ(DocumentLayout::GetViewPageNumber(*dbs, 9999), 0);
    EXPECT_EQ(DocumentLayout::GetCommentPageNumber(*dbs, 9999), 0);
}

// Tables, comments and views are each selected in their own way, so the cases mix kinds to show
// that they are compared with one another. An empty selection counts as being on one page, with
// page number 0.
TEST_F(PagesTest, TheSelectionIsOnOnePageWhenEveryKindSharesThePage)
{
    CComment* note = AddComment(QStringLiteral("Note"));
    CView* view = AddView(QStringLiteral("Across"));
    struct Case {
        const char* what;
        udtPoint customers;
        udtPoint orders;
        udtPoint note;
        udtPoint view;
        bool selectTables;
        bool selectNote;
        bool selectView;
        bool same;
        int32_t page;
    };
    // Page 6 is column 2 of row 2, which is x from 251 to 501 and y from 241 to 480. The view at
    // 400,260 is therefore on it, while at 520,260 it has moved on to page 7.
    const Case cases[] = {
        {"nothing selected", {20, 20}, {20, 20}, {20, 20}, {20, 20}, false, false, false, true, 0},
        {"two tables on page 2 and a comment on page 3", {260, 20}, {300, 30}, {520, 20}, {20, 20}, true, true,
         false, false, 0},
        {"only a comment and a view, both on page 4", {20, 20}, {20, 20}, {760, 20}, {800, 100}, false, true, true,
         true, 4},
        {"tables and a view on page 6", {260, 250}, {300, 300}, {20, 20}, {400, 260}, true, false, true, true, 6},
        {"tables on page 6 and a view on page 7", {260, 250}, {300, 300}, {20, 20}, {520, 260}, true, false, true,
         false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dbs->DeselectAllObjects(true, false, false);
        // All four boxes are placed again in every case, since the case before has moved them.
        Place(customers, c.customers.x, c.customers.y);
        Place(orders, c.orders.x, c.orders.y);
        Place(note, c.note.x, c.note.y);
        Place(view, c.view.x, c.view.y);
        if (c.selectTables) {
            dbs->SetSelectedTable(customers->lngTableID(), true, false, false, false);
            dbs->SetSelectedTable(orders->lngTableID(), true, false, false, false);
        }
        if (c.selectNote)
            dbs->SetSelectedComment(note->lngCommentID(), true, false, false, false);
        if (c.selectView)
            dbs->SetSelectedView(view->lngViewID(), true, false, false, false);
        // Starting from -1 makes sure that the 0 for an empty selection was written by the call.
        int32_t page = -1;
        EXPECT_EQ(DocumentLayout::AreSelectedObjectsOnSamePage(*dbs, page), c.same);
        // The page number has a meaning only when the objects share a page, so it is not compared
        // after a false answer.
        if (c.same) {
            EXPECT_EQ(page, c.page);
        }
    }
}

TEST_F(PagesTest, TogglingTheLockTwiceLeavesItAsItWasAndTheDocumentChanged)
{
    HeadlessMainWindowServices& mainWindow = DefaultMainWindowServices();
    // The document is marked unchanged first, so that the dirty flag at the end can only come from
    // the toggling. It stays set although the lock is back where it began.
    dbs->setBlnDirty(false);
    mainWindow.alignmentCalls.clear();
    dbs->ToggleFormatLock();
    EXPECT_TRUE(dbs->blnLockSchemaFormatting());
    ASSERT_EQ(mainWindow.alignmentCalls.size(), 1U);
    // Entry 8 of the report is the state of the lock. The toggle refreshes the commands itself, so
    // no separate call is needed to show the new state.
    EXPECT_TRUE(mainWindow.alignmentCalls.back()[8]);
    dbs->ToggleFormatLock();
    EXPECT_FALSE(dbs->blnLockSchemaFormatting());
    EXPECT_FALSE(mainWindow.alignmentCalls.back()[8]);
    EXPECT_TRUE(dbs->blnDirty());
}

} // namespace RedrawPagesTests_
