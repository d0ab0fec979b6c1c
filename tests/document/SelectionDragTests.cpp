// Moving the selection as one block with its foreign keys, dragging it
// (images, key copies, the block held at the border) and the repair that
// pulls tables back with their end points.

#include "document/BoxTestFixture.h"
#include "CDatabaseSchemaSelectionInternal.h"
#include "CDatabaseSchemaLayoutInternal.h"
#include "CDatabaseSchemaDraggingInternal.h"
#include "CDatabaseSchemaRepairInternal.h"
#include "support/FakeConnectorDrawer.h"

namespace SelectionDragTests_ {

// Customers and Orders with the key Orders to Customers; Lines (unselected
// unless a test selects it) with the key Lines to Orders.
class SelectionDragTest : public BoxTest {
protected:
    void SetUp() override
    {
        BoxTest::SetUp();
        InstallConnectorDrawer(&drawer);
        lines = AddTable(QStringLiteral("Lines"));
        Append(lines, Column(QStringLiteral("LineID"), QStringLiteral("Integer"), true));
        Place(customers, 14, 100);
        Place(orders, 400, 300);
        Place(lines, 100, 700);
        keyOrders = SilentKey(orders, customers);
        keyLines = SilentKey(lines, orders);
        ASSERT_TRUE(keyOrders && keyLines);
        ui().Clear();
    }
    void TearDown() override
    {
        InstallConnectorDrawer(nullptr);
        BoxTest::TearDown();
    }

    void SelectTables(std::initializer_list<CTable*> tables)
    {
        for (CTable* table : tables)
            dbs->SetSelectedTable(table->lngTableID(), true, false, false, false);
    }
    static CForeignKeyEndPoint* ParentEnd(const CForeignKey* key)
    {
        return key->clsForeignKeyDrawing()->clsParentEndPoint();
    }
    static CForeignKeyEndPoint* ChildEnd(const CForeignKey* key)
    {
        return key->clsForeignKeyDrawing()->clsChildEndPoint();
    }
    static udtPoint Anchor(const CForeignKeyEndPoint* endPoint)
    {
        return udtPoint{endPoint->lngLeft(), endPoint->lngTop()};
    }
    static std::vector<udtForeignKeyLine> Chain(const CForeignKey* key)
    {
        std::vector<udtForeignKeyLine> chain;
        const CForeignKeyDrawing* drawing = key->clsForeignKeyDrawing();
        for (int32_t i = 1; i <= drawing->lngForeignKeyLineCount(); ++i)
            chain.push_back(drawing->udtForeignKeyLine(i));
        return chain;
    }
    static std::vector<udtForeignKeyLine> Shifted(std::vector<udtForeignKeyLine> chain, int32_t dx, int32_t dy)
    {
        for (udtForeignKeyLine& line : chain) {
            line.lngLeft += dx;
            line.lngTop += dy;
        }
        return chain;
    }

    testsupport::FakeConnectorDrawer drawer;
    CTable* lines = nullptr;
    CForeignKey* keyOrders = nullptr;
    CForeignKey* keyLines = nullptr;
};

// ---- Moving ---------------------------------------------------------------------------------

TEST_F(SelectionDragTest, TheSelectionMovesAsOneBlockByTheOffsetTheDragShowed)
{
    // Orders' right edge stands 107 from the border, but the end point of
    // Lines' key on Orders may stand further out: the block decides.
    CComment* note = AddComment(QStringLiteral("Note"), 300, 600);
    SelectTables({customers, orders});
    dbs->SetSelectedComment(note->lngCommentID(), true, false, false, false);
    const udtRectangle block = DocumentSelection::GetSelectedObjectsRectangle(*dbs, true);
    const udtRectangle boxes = DocumentSelection::GetSelectedObjectsRectangle(*dbs, false);
    ASSERT_GE(block.right, boxes.right);
    const udtPoint linesEnd = Anchor(ChildEnd(keyLines));

    // The drag's preview offset.
    EXPECT_EQ(dbs->InitializeObjectDrag(), block);
    const udtPoint preview = dbs->DragSelectedObjects(0, 0, 200, 0, 1.0f, true);
    dbs->TerminateObjectDrag();
    EXPECT_EQ(preview.x, 706 - block.right);
    EXPECT_EQ(preview.y, 0);

    EXPECT_TRUE(dbs->MoveSelectedObjects(0, 0, 200, 0, false, false, false));
    EXPECT_EQ(customers->lngLeft(), 14 + preview.x);
    EXPECT_EQ(orders->lngLeft(), 400 + preview.x);
    EXPECT_EQ(note->lngLeft(), 300 + preview.x);
    EXPECT_EQ(DocumentSelection::GetSelectedObjectsRectangle(*dbs, true).right, 706);
    // The keys' end points stay on their tables' borders; Lines' own end stays.
    EXPECT_TRUE(IsOnTableBorder(ParentEnd(keyOrders), customers));
    EXPECT_TRUE(IsOnTableBorder(ChildEnd(keyOrders), orders));
    EXPECT_TRUE(IsOnTableBorder(ParentEnd(keyLines), orders));
    EXPECT_EQ(Anchor(ChildEnd(keyLines)), linesEnd);
}

TEST_F(SelectionDragTest, KeysFollowTheirMovedTables)
{
    // A key on the table itself, a key between two moved tables and a key
    // with one moved table.
    CForeignKey* keySelf = SilentKey(customers, customers);
    ASSERT_TRUE(keySelf);
    SelectTables({customers, orders});
    const std::vector<udtForeignKeyLine> between = Chain(keyOrders);
    const std::vector<udtForeignKeyLine> own = Chain(keySelf);
    const udtPoint linesEnd = Anchor(ChildEnd(keyLines));
    const udtPoint ordersEnd = Anchor(ParentEnd(keyLines));
    dbs->setBlnDirty(false);

    EXPECT_TRUE(dbs->MoveSelectedObjects(0, 0, 10, 20, false, false, false));
    EXPECT_EQ(Chain(keyOrders), Shifted(between, 10, 20));
    EXPECT_EQ(Chain(keySelf), Shifted(own, 10, 20));
    EXPECT_EQ(Anchor(ChildEnd(keyLines)), linesEnd);
    EXPECT_EQ(Anchor(ParentEnd(keyLines)), (udtPoint{ordersEnd.x + 10, ordersEnd.y + 20}));
    EXPECT_TRUE(dbs->blnDirty());

    // No list: nothing to carry.
    EXPECT_FALSE(DocumentDragging::MoveTableForeignKeys(*dbs, {}, 0, 0, 5, 5));
}

TEST_F(SelectionDragTest, ResetAndStraightenActOnTheSelectedTablesKeys)
{
    SelectTables({customers});
    // Both ends of the key to Customers put off their tables: the reset
    // places them back; Lines' key, of no selected table, stays as it is.
    ParentEnd(keyOrders)->Move(0, 0, enuOrientationWest);
    ChildEnd(keyOrders)->Move(0, 0, enuOrientationWest);
    const std::vector<udtForeignKeyLine> linesChain = Chain(keyLines);
    EXPECT_TRUE(dbs->MoveSelectedObjects(0, 0, 30, 0, false, true, false));
    EXPECT_TRUE(IsOnTableBorder(ParentEnd(keyOrders), customers));
    EXPECT_TRUE(IsOnTableBorder(ChildEnd(keyOrders), orders));
    EXPECT_EQ(Chain(keyLines), linesChain);

    ui().Clear();
    EXPECT_TRUE(dbs->MoveSelectedObjects(0, 0, 30, 0, false, false, true));
    EXPECT_EQ(ui().statusTexts.mid(0, 2),
              (QStringList{QStringLiteral("Straightening Foreign Key lines"),
                           QStringLiteral("Straightening selected Table Foreign Key lines 0%")}));
}

// ---- Dragging -------------------------------------------------------------------------------

TEST_F(SelectionDragTest, PreparingRecordsTheBoxesInDrawingOrderAndTheKeysOfTheSelectedTables)
{
    CTable* far = AddTable(QStringLiteral("Far"));
    Append(far, Column(QStringLiteral("FarID"), QStringLiteral("Integer"), true));
    Place(far, 450, 600);
    ASSERT_TRUE(SilentKey(far, lines));   // between two unselected tables
    CComment* first = AddComment(QStringLiteral("First"), 20, 500);
    CComment* second = AddComment(QStringLiteral("Second"), 20, 800);
    CView* one = AddView(QStringLiteral("One"));
    CView* two = AddView(QStringLiteral("Two"));
    Place(one, 300, 500);
    Place(two, 300, 800);
    DocumentLayout::SendViewToBack(*dbs, two->lngViewID());
    dbs->SetSelectedComment(second->lngCommentID(), true, false, false, false);
    dbs->SetSelectedComment(first->lngCommentID(), true, false, false, false);
    dbs->SetSelectedView(one->lngViewID(), true, false, false, false);
    dbs->SetSelectedView(two->lngViewID(), true, false, false, false);
    SelectTables({orders, customers});
    window.zoom = 0.5f;

    dbs->InitializeObjectDrag();
    EXPECT_EQ(DocumentDragging::lngDragCommentIndexes(*dbs), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(DocumentDragging::lngDragViewIndexes(*dbs), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(DocumentDragging::lngDragTableIndexes(*dbs), (std::vector<int32_t>{1, 2}));
    using Record = CDatabaseSchemaState::udtDragForeignKey;
    EXPECT_EQ(DocumentDragging::udtDragForeignKeys(*dbs), (std::vector<Record>{{1, true, true}, {2, true, false}}));
    EXPECT_EQ(renderer.dragImages, 6);
    EXPECT_FLOAT_EQ(renderer.lastDragZoom, 0.5f);
    EXPECT_EQ(DocumentDragging::udtDragRectangle(*dbs), DocumentSelection::GetSelectedObjectsRectangle(*dbs, true));
    dbs->TerminateObjectDrag();

    // Comments only: no table list and no key records.
    DocumentSelection::DeselectAllTables(*dbs, false);
    DocumentSelection::DeselectAllViews(*dbs, false);
    dbs->InitializeObjectDrag();
    EXPECT_TRUE(DocumentDragging::lngDragTableIndexes(*dbs).empty());
    EXPECT_TRUE(DocumentDragging::udtDragForeignKeys(*dbs).empty());
    EXPECT_EQ(DocumentDragging::lngDragCommentIndexes(*dbs).size(), 2u);
    dbs->TerminateObjectDrag();
}

TEST_F(SelectionDragTest, TheFeedbackMovesByTheUnzoomedOffsetAndSkipsBoxesOutOfView)
{
    CComment* note = AddComment(QStringLiteral("Note"), 20, 20);
    CView* view = AddView(QStringLiteral("Shown"));
    Place(view, 40, 250);
    Place(orders, 60, 60);
    Place(customers, 400, 400);   // out of view
    dbs->SetSelectedComment(note->lngCommentID(), true, false, false, false);
    dbs->SetSelectedView(view->lngViewID(), true, false, false, false);
    SelectTables({customers, orders});
    window.allVisible = false;
    window.visibleArea = udtRectangle{0, 0, 350, 350};
    window.zoom = 0.5f;

    dbs->InitializeObjectDrag();
    renderer.dragDraws.clear();
    drawer.calls.clear();
    // 10 canvas pixels at 50 % are 20 diagram pixels: the comment, the view,
    // then Orders, each at half its shifted place.
    EXPECT_EQ(dbs->DragSelectedObjects(0, 0, 10, 0, 0.5f, false), (udtPoint{20, 0}));
    EXPECT_EQ(renderer.dragDraws, (std::vector<udtPoint>{{20, 10}, {30, 125}, {40, 30}}));
    EXPECT_TRUE(drawer.calls.empty());
    // With the key flag the connectors' drag copies are drawn too.
    dbs->DragSelectedObjects(0, 0, 10, 0, 0.5f, true);
    EXPECT_FALSE(drawer.calls.empty());
    dbs->TerminateObjectDrag();
}

TEST_F(SelectionDragTest, TheDraggedBlockStopsAtTheBorderWithItsEndPoints)
{
    // Orders alone, its right edge at 679, with Lines' end point on its
    // east side: the end point's box reaches 694, 12 short of the border.
    // Towards the left, the box of the key to Customers on Orders' west side
    // (left 467) meets the border first.
    Place(orders, 480, 300);
    ParentEnd(keyLines)->Move(320, 679, enuOrientationEast);
    ChildEnd(keyOrders)->Move(330, 480, enuOrientationWest);
    SelectTables({orders});
    dbs->InitializeObjectDrag();
    EXPECT_EQ(dbs->DragSelectedObjects(0, 0, 100, 7, 1.0f, true), (udtPoint{12, 7}));
    EXPECT_EQ(dbs->DragSelectedObjects(0, 0, -1000, 0, 1.0f, true), (udtPoint{14 - 467, 0}));
    dbs->TerminateObjectDrag();
}

TEST_F(SelectionDragTest, EndingFreesEveryImageAndKeyCopyFromAnyState)
{
    // Idle, prepared, and after feedback.
    for (int state = 0; state < 3; ++state) {
        SCOPED_TRACE(state);
        SelectTables({customers, orders});
        if (state >= 1)
            dbs->InitializeObjectDrag();
        if (state >= 2)
            dbs->DragSelectedObjects(0, 0, 5, 5, 1.0f, true);
        dbs->TerminateObjectDrag();
        for (const CTable* table : dbs->Tables())
            EXPECT_EQ(table->dragImage(), nullptr);
        for (const CForeignKey* key : {keyOrders, keyLines}) {
            EXPECT_EQ(key->clsForeignKeyDrawing()->clsDraggingParentEndPoint(), nullptr);
            EXPECT_EQ(key->clsForeignKeyDrawing()->clsDraggingChildEndPoint(), nullptr);
        }
        EXPECT_TRUE(DocumentDragging::lngDragTableIndexes(*dbs).empty());
        EXPECT_TRUE(DocumentDragging::udtDragForeignKeys(*dbs).empty());
        EXPECT_EQ(DocumentDragging::udtDragRectangle(*dbs), udtRectangle());
    }
}

// ---- Repair ---------------------------------------------------------------------------------

TEST_F(SelectionDragTest, ATableComesBackWithItsEndPointBoxes)
{
    // Customers on the grid's left edge, 14 left of the area, the key's end
    // on its west side reaching 13 further left.
    Place(customers, 0, 100);
    ParentEnd(keyOrders)->Move(150, 0, enuOrientationWest);
    ASSERT_EQ(ParentEnd(keyOrders)->GetBoundingRectangle(true).left, -13);
    DocumentRepair::RepairDisconnectedSchemaObjects(*dbs, dbs->GetPageSetup(), false, QString());
    EXPECT_EQ(ParentEnd(keyOrders)->GetBoundingRectangle(true).left, 14);
    EXPECT_EQ(customers->lngLeft(), 27);
    EXPECT_TRUE(IsOnTableBorder(ParentEnd(keyOrders), customers));
}

TEST_F(SelectionDragTest, AKeyOnItsOwnTableBringsBothEndBoxes)
{
    CForeignKey* keySelf = SilentKey(lines, lines);
    ASSERT_TRUE(keySelf);
    // Lines also holds the child end of its key to Orders.
    const udtRectangle expected = UnionRectangles(
        UnionRectangles(ChildEnd(keyLines)->GetBoundingRectangle(true), ParentEnd(keySelf)->GetBoundingRectangle(true)),
        ChildEnd(keySelf)->GetBoundingRectangle(true));
    EXPECT_EQ(DocumentDragging::GetTableForeignKeyEndPointBoundingRectangle(*dbs, lines->lngTableID()), expected);
    EXPECT_EQ(DocumentDragging::GetTableForeignKeyEndPointBoundingRectangle(*dbs, 999), udtRectangle());
}

TEST_F(SelectionDragTest, AConnectorLeavingTheAreaIsStraightenedAndMarked)
{
    // A detour of Lines' key through the left border.
    CForeignKeyDrawing* drawing = keyLines->clsForeignKeyDrawing();
    const udtPoint from = ChildEnd(keyLines)->GetConectionPoint();
    const udtPoint to = ParentEnd(keyLines)->GetConectionPoint();
    ASSERT_TRUE(drawing->InitializeDrag());
    while (drawing->lngDraggingLineCount() > 0)
        drawing->RemoveDraggingLine(1);
    for (const udtForeignKeyLine& line :
         {udtForeignKeyLine{from.x, from.y, 5 - from.x, enuLineHorizontal},
          udtForeignKeyLine{5, from.y, to.y - from.y, enuLineVertical},
          udtForeignKeyLine{5, to.y, to.x - 5, enuLineHorizontal}}) {
        int32_t index = drawing->lngDraggingLineCount() + 1;
        drawing->InsertDraggingLineBefore(line, index);
    }
    ASSERT_TRUE(drawing->CommitDrag());
    ASSERT_LT(keyLines->GetBoundingRectangle().left, 14);
    const std::vector<udtForeignKeyLine> ordersChain = Chain(keyOrders);
    dbs->setBlnDirty(false);

    DocumentRepair::RepairDisconnectedSchemaObjects(*dbs, dbs->GetPageSetup(), false, QString());
    EXPECT_GE(keyLines->GetBoundingRectangle().left, 14);
    EXPECT_TRUE(keyLines->blnDirty());
    EXPECT_EQ(Chain(keyOrders), ordersChain);
}

TEST_F(SelectionDragTest, AnEmptyDocumentShowsOnlyTheFirstAndLastPercentage)
{
    while (dbs->lngForeignKeyCount() > 0)
        dbs->RemoveAt<CForeignKey>(1);
    while (dbs->lngTableCount() > 0)
        dbs->RemoveAt<CTable>(1);
    DocumentRepair::RepairDisconnectedSchemaObjects(*dbs, dbs->GetPageSetup(), true, QStringLiteral("Validating"));
    EXPECT_EQ(ui().statusTexts, (QStringList{QStringLiteral("Validating 0%"), QStringLiteral("Validating 100%")}));
}

} // namespace SelectionDragTests_
