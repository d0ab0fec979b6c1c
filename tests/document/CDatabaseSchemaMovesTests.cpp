// Moving boxes inside the page grid, the repair of boxes outside it, and
// going to an object.

#include "document/BoxTestFixture.h"
#include "CDatabaseSchemaLayoutInternal.h"
#include "CDatabaseSchemaRepairInternal.h"

#include <limits>

namespace {

using MovesTest = BoxTest;

// The inner area of the fixture's page.
const udtRectangle kArea{14, 14, 706, 946};

TEST_F(MovesTest, ARectangleIsHeldInsideTheBoundsNearEdgeWinning)
{
    const struct {
        const char* what;
        udtRectangle rectangle;
        udtPoint corner;
    } cases[] = {
        {"inside", {100, 200, 299, 299}, {100, 200}},
        {"past the right and bottom", {600, 900, 799, 999}, {507, 847}},
        {"past the left and top", {-50, 3, 149, 102}, {14, 14}},
        // Wider and taller than the bounds: the far edge lands on the bounds
        // unless the given near edge already lies outside.
        {"too large, near edges inside", {20, 30, 819, 1029}, {-93, -53}},
        {"too large, near edges outside", {10, 5, 809, 1004}, {14, 14}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DocumentLayout::KeepObjectRectangleInSchemaRectangle(c.rectangle, kArea), c.corner);
    }
}

TEST_F(MovesTest, ACommentMoveIsShortenedAtTheEdgeAndHandedOnToTheNext)
{
    // Box 200 wide: right edge at left + 199. The first comment can go 60
    // to the right before its right edge reaches 706.
    CComment* first = AddComment(QStringLiteral("First"), 447, 100);
    CComment* second = AddComment(QStringLiteral("Second"), 14, 300);
    CComment* third = AddComment(QStringLiteral("Third"), 14, 500);
    dbs->setBlnDirty(false);

    int32_t toX = 100;
    int32_t toY = 0;
    EXPECT_TRUE(DocumentLayout::MoveComments(*dbs,
                                             {second->lngCommentID(), first->lngCommentID(), third->lngCommentID()}, 0,
                                             0, toX, toY, false));
    EXPECT_EQ(toX, 60);
    EXPECT_EQ(toY, 0);
    EXPECT_EQ(second->lngLeft(), 114);   // moved before the shortening
    EXPECT_EQ(first->lngLeft(), 507);
    EXPECT_EQ(third->lngLeft(), 74);
    EXPECT_TRUE(first->blnDirty());

    // No list or no move: nothing moves, True.
    for (const std::vector<int32_t>& ids : {std::vector<int32_t>{}, std::vector<int32_t>{first->lngCommentID()}}) {
        toX = ids.empty() ? 50 : 10;
        toY = ids.empty() ? 50 : 10;
        EXPECT_TRUE(DocumentLayout::MoveComments(*dbs, ids, 10, 10, toX, toY, false));
    }
    EXPECT_EQ(first->lngLeft(), 507);

    // One position outside the collection: False, nothing changed, nothing logged.
    ui().Clear();
    toX = 5;
    toY = 5;
    EXPECT_FALSE(DocumentLayout::MoveComment(*dbs, 0, 0, 0, toX, toY));
    EXPECT_FALSE(DocumentLayout::MoveComment(*dbs, 4, 0, 0, toX, toY));
    EXPECT_FALSE(DocumentLayout::MoveView(*dbs, 1, 0, 0, toX, toY));
    EXPECT_EQ(toX, 5);
    EXPECT_TRUE(ui().messageBoxes.empty());

    // Overflow: logged, False, the comment stays.
    toX = std::numeric_limits<int32_t>::max();
    toY = 0;
    EXPECT_FALSE(DocumentLayout::MoveComment(*dbs, 1, -10, 0, toX, toY));
    EXPECT_EQ(first->lngLeft(), 507);
    EXPECT_EQ(ui().messageBoxes.size(), 1u);
}

TEST_F(MovesTest, AListStopsAtAnUnknownIDAndItsSnapshotPutsTheMovedBack)
{
    CComment* note = AddComment(QStringLiteral("Note"), 100, 100);
    CView* view = AddView(QStringLiteral("Shown"));
    Place(view, 100, 100);
    for (bool snapshot : {false, true}) {
        SCOPED_TRACE(snapshot);
        Place(note, 100, 100);
        Place(view, 100, 100);
        int32_t toX = 10;
        int32_t toY = 20;
        EXPECT_FALSE(DocumentLayout::MoveComments(*dbs, {note->lngCommentID(), 999}, 0, 0, toX, toY, snapshot));
        EXPECT_FALSE(DocumentLayout::MoveViews(*dbs, {view->lngViewID(), 999}, 0, 0, toX, toY, snapshot));
        const int32_t expected = snapshot ? 100 : 110;
        EXPECT_EQ(dbs->clsComment(1)->lngLeft(), expected);
        EXPECT_EQ(dbs->clsView(1)->lngLeft(), expected);
    }
}

TEST_F(MovesTest, TheSelectionMovesTablesThenCommentsThenViewsByTheShortenedMove)
{
    // B stands 10 from the right edge: the selection moves as one block, so
    // A, B, the comment and the view all move 10.
    Place(customers, 14, 100);
    Place(orders, 497, 300);
    CComment* note = AddComment(QStringLiteral("Note"), 14, 500);
    CView* view = AddView(QStringLiteral("Shown"));
    Place(view, 14, 700);
    CTable* still = AddTable(QStringLiteral("Still"));
    Place(still, 14, 800);
    dbs->SetSelectedTable(customers->lngTableID(), true, false, false, false);
    dbs->SetSelectedTable(orders->lngTableID(), true, false, false, false);
    dbs->SetSelectedComment(note->lngCommentID(), true, false, false, false);
    dbs->SetSelectedView(view->lngViewID(), true, false, false, false);
    dbs->setBlnDirty(false);

    EXPECT_TRUE(dbs->MoveSelectedObjects(0, 0, 30, 0, true, false, false));
    EXPECT_EQ(customers->lngLeft(), 24);
    EXPECT_EQ(orders->lngLeft(), 507);
    EXPECT_EQ(note->lngLeft(), 24);
    EXPECT_EQ(view->lngLeft(), 24);
    EXPECT_EQ(still->lngLeft(), 14);
    EXPECT_EQ(customers->lngTop(), 100);
    EXPECT_TRUE(dbs->blnDirty());

    // No move: nothing changes and the answer is True.
    dbs->setBlnDirty(false);
    EXPECT_TRUE(dbs->MoveSelectedObjects(5, 5, 5, 5, false, false, false));
    EXPECT_EQ(customers->lngLeft(), 24);
    EXPECT_FALSE(dbs->blnDirty());
}

TEST_F(MovesTest, RepairPullsBoxesBackWithOneRunningPercentage)
{
    // Orders lies partly right of the area, the comment partly below it, the
    // view left of it; Customers is inside.
    Place(customers, 100, 100);
    Place(orders, 600, 100);
    CComment* note = AddComment(QStringLiteral("Note"), 100, 100);
    Place(note, 100, 900);
    CView* view = AddView(QStringLiteral("Shown"));
    Place(view, 0, 300);
    ui().Clear();

    DocumentRepair::RepairDisconnectedSchemaObjects(*dbs, dbs->GetPageSetup(), true, QStringLiteral("Checking"));
    EXPECT_EQ(customers->lngLeft(), 100);
    EXPECT_EQ(orders->lngLeft(), 507);
    EXPECT_EQ(note->lngTop(), 847);
    EXPECT_EQ(view->lngLeft(), 14);
    EXPECT_EQ(view->lngTop(), 300);
    EXPECT_EQ(ui().statusTexts,
              (QStringList{QStringLiteral("Checking 0%"), QStringLiteral("Checking 0%"),
                           QStringLiteral("Checking 25%"), QStringLiteral("Checking 50%"),
                           QStringLiteral("Checking 100%"), QStringLiteral("Checking 0%"),
                           QStringLiteral("Checking 75%"), QStringLiteral("Checking 100%"),
                           QStringLiteral("Checking 0%"), QStringLiteral("Checking 100%"),
                           QStringLiteral("Checking 100%"), QStringLiteral("Checking 100%")}));

    // Without comments and views those kinds show no status of their own.
    dbs->RemoveAt<CComment>(1);
    dbs->RemoveAt<CView>(1);
    ui().Clear();
    DocumentRepair::RepairDisconnectedSchemaObjects(*dbs, dbs->GetPageSetup(), true, QStringLiteral("Checking"));
    EXPECT_EQ(ui().statusTexts,
              (QStringList{QStringLiteral("Checking 0%"), QStringLiteral("Checking 0%"),
                           QStringLiteral("Checking 50%"), QStringLiteral("Checking 100%"),
                           QStringLiteral("Checking 100%"), QStringLiteral("Checking 100%")}));
}

TEST_F(MovesTest, GoingToAnObjectSelectsItAloneAndRemembersIt)
{
    CComment* note = AddComment(QStringLiteral("Note"));
    CView* view = AddView(QStringLiteral("Shown"));
    dbs->SetSelectedTable(customers->lngTableID(), true, false, false, false);

    int32_t kind = 11;
    EXPECT_TRUE(dbs->SchemaGotoObject(orders->lngTableID(), kind));
    EXPECT_EQ(dbs->lngSelectedTableCount(), 1);
    EXPECT_TRUE(dbs->IsTableSelected(orders->lngTableID()));
    EXPECT_EQ(dbs->enuGotoObjectType(), 11);
    EXPECT_EQ(dbs->lngGotoObjectID(), orders->lngTableID());

    kind = 4;
    EXPECT_TRUE(dbs->SchemaGotoObject(note->lngCommentID(), kind));
    EXPECT_TRUE(dbs->IsCommentSelected(note->lngCommentID()));
    EXPECT_EQ(dbs->lngSelectedTableCount(), 0);
    kind = 15;
    EXPECT_TRUE(dbs->SchemaGotoObject(view->lngViewID(), kind));
    EXPECT_TRUE(dbs->IsViewSelected(view->lngViewID()));
    EXPECT_EQ(dbs->lngSelectedCommentCount(), 0);

    // Another kind, or an ID of no object: False and the last target stays.
    for (const auto& [id, otherKind] : {std::pair{orders->lngTableID(), 6}, std::pair{999, 11}, std::pair{999, 5}}) {
        kind = otherKind;
        EXPECT_FALSE(dbs->SchemaGotoObject(id, kind));
        EXPECT_EQ(dbs->enuGotoObjectType(), 15);
        EXPECT_EQ(dbs->lngGotoObjectID(), view->lngViewID());
    }
}

} // namespace
