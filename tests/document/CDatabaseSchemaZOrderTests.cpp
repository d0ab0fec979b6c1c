// Stacking of tables and comments, and the draw passes over the three kinds.

#include "document/BoxTestFixture.h"
#include "CDatabaseSchemaLayoutInternal.h"

#include <functional>

namespace {

using ZOrderTest = BoxTest;

TEST_F(ZOrderTest, TablesAndCommentsGoToTheFrontAndBackPastTheOthers)
{
    // Tables: Customers, Orders, A, B, C from the bottom.
    CTable* a = AddTable(QStringLiteral("A"));
    AddTable(QStringLiteral("B"));
    CTable* c = AddTable(QStringLiteral("C"));
    CComment* first = AddComment(QStringLiteral("A"));
    AddComment(QStringLiteral("B"));
    CComment* third = AddComment(QStringLiteral("C"));

    struct Step {
        const char* what;
        std::function<void()> act;
        QStringList tables;
        QStringList comments;
        bool marked;
    };
    const QStringList start{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    const Step steps[] = {
        {"top table to the front, bottom comment to the back: nothing moves",
         [&] {
             DocumentLayout::BringTableToFront(*dbs, c->lngTableID());
             DocumentLayout::SendCommentToBack(*dbs, first->lngCommentID());
         },
         {QStringLiteral("Customers"), QStringLiteral("Orders"), QStringLiteral("A"), QStringLiteral("B"),
          QStringLiteral("C")},
         start, false},
        {"A to the front",
         [&] {
             DocumentLayout::BringTableToFront(*dbs, a->lngTableID());
             DocumentLayout::BringCommentToFront(*dbs, first->lngCommentID());
         },
         {QStringLiteral("Customers"), QStringLiteral("Orders"), QStringLiteral("B"), QStringLiteral("C"),
          QStringLiteral("A")},
         {QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A")}, true},
        {"C to the back",
         [&] {
             DocumentLayout::SendTableToBack(*dbs, c->lngTableID());
             DocumentLayout::SendCommentToBack(*dbs, third->lngCommentID());
         },
         {QStringLiteral("C"), QStringLiteral("Customers"), QStringLiteral("Orders"), QStringLiteral("B"),
          QStringLiteral("A")},
         {QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A")}, true},
        {"unknown IDs", [&] {
             DocumentLayout::BringTableToFront(*dbs, 999);
             DocumentLayout::SendTableToBack(*dbs, 999);
             DocumentLayout::BringCommentToFront(*dbs, 999);
             DocumentLayout::SendCommentToBack(*dbs, 999);
         },
         {QStringLiteral("C"), QStringLiteral("Customers"), QStringLiteral("Orders"), QStringLiteral("B"),
          QStringLiteral("A")},
         {QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A")}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        dbs->setBlnDirty(false);
        step.act();
        EXPECT_EQ(TableStack(), step.tables);
        EXPECT_EQ(CommentStack(), step.comments);
        EXPECT_EQ(dbs->blnDirty(), step.marked);
        // Lookups by ID follow the new order.
        EXPECT_EQ(dbs->clsTable(dbs->GetTableIndexFromID(a->lngTableID())), a);
        EXPECT_EQ(dbs->clsComment(dbs->GetCommentIndexFromID(first->lngCommentID())), first);
    }
}

TEST_F(ZOrderTest, StackMovesShiftTheBoxesBetweenAndHoldPositions)
{
    AddTable(QStringLiteral("T3"));
    AddTable(QStringLiteral("T4"));
    AddTable(QStringLiteral("T5"));
    // The table of position 5 to position 2: 2, 3 and 4 move up one place.
    DocumentLayout::MoveTableZOrder(*dbs, 5, 2);
    EXPECT_EQ(TableStack(), (QStringList{QStringLiteral("Customers"), QStringLiteral("T5"), QStringLiteral("Orders"),
                                         QStringLiteral("T3"), QStringLiteral("T4")}));
    // A new position beyond the stack is held to its top.
    DocumentLayout::MoveTableZOrder(*dbs, 1, 99);
    EXPECT_EQ(TableStack().last(), QStringLiteral("Customers"));

    // A present position that no table has changes nothing and marks nothing,
    // so sending an unknown table to the back keeps the first table in place.
    const QStringList before = TableStack();
    for (int32_t unknown : {0, -1, 6}) {
        dbs->setBlnDirty(false);
        DocumentLayout::MoveTableZOrder(*dbs, unknown, 1);
        EXPECT_EQ(TableStack(), before) << unknown;
        EXPECT_FALSE(dbs->blnDirty()) << unknown;
    }
    dbs->setBlnDirty(false);
    DocumentLayout::MoveTableZOrder(*dbs, 3, 3);
    EXPECT_TRUE(dbs->blnDirty());

    // Comments hold both positions: 5 to 0 of three acts as 3 to 1.
    AddComment(QStringLiteral("A"));
    AddComment(QStringLiteral("B"));
    AddComment(QStringLiteral("C"));
    dbs->setBlnDirty(false);
    DocumentLayout::MoveCommentZOrder(*dbs, 5, 0);
    EXPECT_EQ(CommentStack(), (QStringList{QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_TRUE(dbs->blnDirty());
}

TEST_F(ZOrderTest, DrawPassesPaintBottomToTopWhatShowsOrAllWhenForced)
{
    // Customers and Orders stand in view; the table Far and the comment
    // Low lie outside the visible part of the diagram; Edge shows one pixel.
    Place(customers, 14, 14);
    Place(orders, 300, 14);
    CTable* far = AddTable(QStringLiteral("Far"));
    Place(far, 450, 700);
    CTable* edge = AddTable(QStringLiteral("Edge"));
    Place(edge, 500, 500);
    CTable* hidden = AddTable(QStringLiteral("Hidden"));
    udtTableProperties record = hidden->udtTableProperties();
    record.blnDisplay = false;
    hidden->setUdtTableProperties(record);
    DocumentLayout::SendTableToBack(*dbs, orders->lngTableID());
    AddComment(QStringLiteral("High"), 20, 20);
    AddComment(QStringLiteral("Low"), 20, 600);
    CView* first = AddView(QStringLiteral("First"));
    CView* second = AddView(QStringLiteral("Second"));
    Place(first, 40, 40);
    Place(second, 60, 60);
    DocumentLayout::SendViewToBack(*dbs, second->lngViewID());
    window.allVisible = false;
    window.visibleArea = udtRectangle{0, 0, 500, 500};
    ASSERT_FALSE(hidden->blnDisplay());
    // Every shown box rendered once, so only forcing renders again.
    dbs->DrawComments(true);
    dbs->DrawViews(true);
    dbs->DrawTables(true);

    const struct {
        bool force;
        std::vector<QString> painted;
    } passes[] = {
        {false,
         {QStringLiteral("comment High"), QStringLiteral("view Second"), QStringLiteral("view First"),
          QStringLiteral("table Orders"), QStringLiteral("table Customers"), QStringLiteral("table Edge")}},
        {true,
         {QStringLiteral("comment High"), QStringLiteral("comment Low"), QStringLiteral("view Second"),
          QStringLiteral("view First"), QStringLiteral("table Orders"), QStringLiteral("table Customers"),
          QStringLiteral("table Far"), QStringLiteral("table Edge")}},
    };
    for (const auto& pass : passes) {
        SCOPED_TRACE(pass.force);
        renderer.draws.clear();
        window.visibilityQuestions.clear();
        const int rendersBefore = renderer.renders + renderer.viewRenders + renderer.commentRenders;
        dbs->DrawComments(pass.force);
        dbs->DrawViews(pass.force);
        dbs->DrawTables(pass.force);
        EXPECT_EQ(renderer.draws, pass.painted);
        for (const auto& question : window.visibilityQuestions)
            EXPECT_FALSE(question.completely);
        // Forced, every shown box renders again; the hidden one frees its buffer.
        const int renders = renderer.renders + renderer.viewRenders + renderer.commentRenders - rendersBefore;
        EXPECT_EQ(renders, pass.force ? 8 : 0);
        EXPECT_EQ(hidden->displayBuffer(), nullptr);
    }

    // A box that fails to paint ends its pass.
    renderer.draws.clear();
    renderer.failDrawID = customers->lngTableID();
    dbs->DrawTables(true);
    EXPECT_EQ(renderer.draws, (std::vector<QString>{QStringLiteral("table Orders"), QStringLiteral("table Customers")}));

    // A snapshot paints nothing, forced or not.
    renderer.draws.clear();
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    ASSERT_TRUE(snapshot);
    snapshot->DrawComments(true);
    snapshot->DrawViews(true);
    snapshot->DrawTables(true);
    EXPECT_TRUE(renderer.draws.empty());
}

TEST_F(ZOrderTest, SmartRedrawTakesInTheShownBoxesAboveThatOverlap)
{
    // Changed overlaps Below (under it) and Over (above it); Chain overlaps
    // only Over; Touch shares one pixel column with Chain, which counts as
    // overlapping. The view and the table overlap Changed and are painted
    // again over it.
    Place(customers, 14, 700);
    Place(orders, 300, 700);
    AddComment(QStringLiteral("Below"), 60, 60);
    AddComment(QStringLiteral("Changed"), 100, 100);
    AddComment(QStringLiteral("Over"), 250, 150);
    AddComment(QStringLiteral("Chain"), 420, 150);
    AddComment(QStringLiteral("Touch"), 619, 150);
    CView* view = AddView(QStringLiteral("Across"));
    Place(view, 150, 120);
    CTable* table = AddTable(QStringLiteral("Crossing"));
    Place(table, 130, 130);
    dbs->DrawComments(true);

    std::vector<int32_t> tables;
    std::vector<int32_t> views;
    std::vector<int32_t> comments{2};
    renderer.draws.clear();
    EXPECT_TRUE(DocumentLayout::SmartDrawDatabaseSchema(*dbs, tables, views, comments));
    EXPECT_EQ(renderer.draws, (std::vector<QString>{QStringLiteral("comment Changed"), QStringLiteral("comment Over"),
                                                    QStringLiteral("comment Chain"), QStringLiteral("comment Touch"),
                                                    QStringLiteral("view Across"), QStringLiteral("table Crossing")}));
    EXPECT_EQ(comments, (std::vector<int32_t>{2, 3, 4, 5}));
    EXPECT_EQ(views, (std::vector<int32_t>{1}));
    EXPECT_EQ(tables, (std::vector<int32_t>{3}));

    // Listed tables and views are painted bottom to top of their stacks; a
    // view outside the visible canvas is not painted, a table is.
    DocumentLayout::SendViewToBack(*dbs, AddView(QStringLiteral("Second"))->lngViewID());
    Place(customers, 600, 900);
    window.allVisible = false;
    window.visibleArea = udtRectangle{0, 0, 700, 800};
    tables = {2, 1};
    views = {1, 2};
    comments.clear();
    renderer.draws.clear();
    EXPECT_TRUE(DocumentLayout::SmartDrawDatabaseSchema(*dbs, tables, views, comments));
    EXPECT_EQ(renderer.draws, (std::vector<QString>{QStringLiteral("view Second"), QStringLiteral("view Across"),
                                                    QStringLiteral("table Customers"), QStringLiteral("table Orders"),
                                                    QStringLiteral("table Crossing")}));
    views = {1};
    Place(view, 500, 900);
    renderer.draws.clear();
    tables.clear();
    EXPECT_TRUE(DocumentLayout::SmartDrawDatabaseSchema(*dbs, tables, views, comments));
    EXPECT_TRUE(renderer.draws.empty());

    // Nothing listed, or a snapshot: nothing is painted and the answer is False.
    std::vector<int32_t> none;
    std::vector<int32_t> empty;
    std::vector<int32_t> alsoEmpty;
    EXPECT_FALSE(DocumentLayout::SmartDrawDatabaseSchema(*dbs, none, empty, alsoEmpty));
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    tables = {1};
    EXPECT_FALSE(DocumentLayout::SmartDrawDatabaseSchema(*snapshot, tables, views, comments));
    EXPECT_TRUE(renderer.draws.empty());
}

TEST_F(ZOrderTest, ASelectionChangeRepaintsTheBoxAndTheOverlappingBoxesAboveIt)
{
    Place(customers, 100, 100);
    Place(orders, 150, 150);
    dbs->DrawTables(true);
    renderer.draws.clear();
    dbs->SetSelectedTable(customers->lngTableID(), true, false, false, true);
    EXPECT_EQ(renderer.draws, (std::vector<QString>{QStringLiteral("table Customers"), QStringLiteral("table Orders")}));
    renderer.draws.clear();
    dbs->SetSelectedTable(orders->lngTableID(), true, false, false, true);
    EXPECT_EQ(renderer.draws, (std::vector<QString>{QStringLiteral("table Orders")}));
}

} // namespace
