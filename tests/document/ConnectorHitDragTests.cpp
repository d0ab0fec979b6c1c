// Hit tests across tables, connector segments and end points with the last
// hit they record, and the drags of a connector's end point, segment or
// whole key with their clip strips and commits.

#include "document/BoxTestFixture.h"
#include "CDatabaseSchemaDraggingInternal.h"
#include "support/FakeConnectorDrawer.h"

namespace ConnectorHitDragTests_ {

// Customers (50, 50) and Orders (400, 60), each 200 by 100, with the key
// Orders to Customers: its parent end on Customers' east side (connection
// point (264, 120)), its child end on Orders' west side ((387, 130)).
class ConnectorHitDragTest : public BoxTest {
protected:
    void SetUp() override
    {
        BoxTest::SetUp();
        InstallConnectorDrawer(&drawer);
        Place(customers, 50, 50);
        Place(orders, 400, 60);
        key = SilentKey(orders, customers);
        ASSERT_TRUE(key);
        Ends(key, enuOrientationEast, 117, 249, enuOrientationWest, 127, 400);
        ui().Clear();
    }
    void TearDown() override
    {
        InstallConnectorDrawer(nullptr);
        BoxTest::TearDown();
    }

    // Puts the key's ends at the anchors and lays a fresh chain between them.
    static void Ends(CForeignKey* target, int32_t parentSide, int32_t parentTop, int32_t parentLeft,
                     int32_t childSide, int32_t childTop, int32_t childLeft)
    {
        target->clsForeignKeyDrawing()->clsParentEndPoint()->Move(parentTop, parentLeft, parentSide);
        target->clsForeignKeyDrawing()->clsChildEndPoint()->Move(childTop, childLeft, childSide);
        ASSERT_TRUE(target->StraightenLineSegments());
    }
    // Replaces the key's committed chain.
    static void SetChain(CForeignKey* target, const std::vector<udtForeignKeyLine>& chain)
    {
        CForeignKeyDrawing* drawing = target->clsForeignKeyDrawing();
        ASSERT_TRUE(drawing->InitializeDrag());
        while (drawing->lngDraggingLineCount() > 0)
            drawing->RemoveDraggingLine(1);
        for (const udtForeignKeyLine& line : chain) {
            int32_t index = drawing->lngDraggingLineCount() + 1;
            drawing->InsertDraggingLineBefore(line, index);
        }
        ASSERT_TRUE(drawing->CommitDrag());
    }
    static void Hide(CTable* table, bool hidden)
    {
        udtTableProperties record = table->udtTableProperties();
        record.blnDisplay = !hidden;
        table->setUdtTableProperties(record);
    }
    // A second key, Lines to Customers, created after the first.
    CForeignKey* SecondKey()
    {
        lines = AddTable(QStringLiteral("Lines"));
        Append(lines, Column(QStringLiteral("LineID"), QStringLiteral("Integer"), true));
        Place(lines, 50, 600);
        return SilentKey(lines, customers);
    }
    void SelectEnd(const CForeignKey* target, bool parent)
    {
        dbs->ClearAllLastHitFlags();
        DocumentDragging::setUdtSelectedForeignKeyEndPoint(*dbs, {target->lngForeignKeyID(), parent});
    }
    static udtPoint DragAnchor(const CForeignKeyEndPoint* endPoint)
    {
        return endPoint ? udtPoint{endPoint->lngLeft(), endPoint->lngTop()} : udtPoint{-1, -1};
    }

    testsupport::FakeConnectorDrawer drawer;
    CForeignKey* key = nullptr;
    CTable* lines = nullptr;
};

// ---- Hit tests ------------------------------------------------------------------------------

TEST_F(ConnectorHitDragTest, TablesAreHitFromTheFrontAndARecordingMissForgetsEveryHit)
{
    Place(orders, 150, 100);   // overlapping Customers, in front of it
    QString name;
    QString description;
    EXPECT_TRUE(dbs->PerformTableHitTest(200, 120, true, name, description));
    EXPECT_EQ(name, QStringLiteral("Orders"));
    EXPECT_EQ(dbs->lngLastHitTableID(), orders->lngTableID());
    Hide(orders, true);
    EXPECT_TRUE(dbs->PerformTableHitTest(200, 120, true, name, description));
    EXPECT_EQ(name, QStringLiteral("Customers"));

    DocumentDragging::setUdtSelectedForeignKeyLine(*dbs, {key->lngForeignKeyID(), 1});
    EXPECT_FALSE(dbs->PerformTableHitTest(650, 650, true, name, description));
    EXPECT_EQ(dbs->lngLastHitTableID(), 0);
    EXPECT_EQ(DocumentDragging::udtSelectedForeignKeyLine(*dbs), CDatabaseSchemaState::udtSelectedForeignKeyLineRecord());
}

TEST_F(ConnectorHitDragTest, SegmentsAreHitInTheirBandLowerIndexAndLaterKeyFirst)
{
    CForeignKey* second = SecondKey();
    ASSERT_TRUE(second);
    SetChain(key,
             {{50, 300, 30, enuLineHorizontal}, {500, 300, 40, enuLineVertical}, {490, 320, 30, enuLineHorizontal}});
    SetChain(second, {{80, 400, -30, enuLineHorizontal}, {510, 310, 20, enuLineVertical}});
    struct Case {
        int32_t x;
        int32_t y;
        int32_t keyID;   // 0: no hit
        int32_t line;
    };
    const int32_t first = key->lngForeignKeyID();
    const int32_t later = second->lngForeignKeyID();
    const Case cases[] = {
        // The band of a horizontal segment: x 50..79, y 298..302 (its top less 2 to plus 3, exclusive).
        {50, 300, first, 1}, {79, 302, first, 1}, {50, 298, first, 1},
        {80, 300, 0, 0}, {49, 300, 0, 0}, {60, 297, 0, 0}, {60, 303, 0, 0},
        // A negative length covers the same span to its left.
        {50, 400, later, 1}, {79, 400, later, 1}, {80, 400, 0, 0},
        // Segments 2 and 3 of the first key both cover (500, 320): 2 wins.
        {500, 320, first, 2},
        // The later key's segment covers (510, 320) beside the first key's 3.
        {510, 320, later, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        int32_t line = -5;
        EXPECT_EQ(dbs->GetForeignKeyLineByCoordinates(c.x, c.y, line), c.keyID);
        EXPECT_EQ(line, c.keyID ? c.line : -5) << "a miss leaves the output";
    }

    // The hit test names the key and the segment's type, and records it.
    QString name;
    int32_t type = 0;
    EXPECT_TRUE(dbs->PerformForeignKeyLineHitTest(500, 320, true, name, type));
    EXPECT_EQ(name, key->strForeignKeyName());
    EXPECT_EQ(type, int32_t(enuLineVertical));
    EXPECT_EQ(DocumentDragging::udtSelectedForeignKeyLine(*dbs),
              (CDatabaseSchemaState::udtSelectedForeignKeyLineRecord{first, 2}));
    // A recording miss changes no last hit, nor the outputs.
    EXPECT_FALSE(dbs->PerformForeignKeyLineHitTest(700, 900, true, name, type));
    EXPECT_EQ(DocumentDragging::udtSelectedForeignKeyLine(*dbs).lngForeignKeyID, first);
    EXPECT_EQ(type, int32_t(enuLineVertical));

    // A hidden table hides its keys' segments: the first key's segment 3
    // under them is hit.
    Hide(lines, true);
    int32_t line = 0;
    EXPECT_EQ(dbs->GetForeignKeyLineByCoordinates(510, 320, line), first);
    EXPECT_EQ(line, 3);
    EXPECT_EQ(dbs->GetForeignKeyLineByCoordinates(60, 400, line), 0);
}

TEST_F(ConnectorHitDragTest, EndPointsAreHitParentFirstAndTheHitIsRemembered)
{
    // Both end boxes over one spot: the parent end wins.
    Ends(key, enuOrientationEast, 100, 249, enuOrientationWest, 100, 264);
    bool parent = false;
    EXPECT_EQ(DocumentDragging::GetEndPointByCoordinates(*dbs, 255, 102, parent), key->lngForeignKeyID());
    EXPECT_TRUE(parent);
    EXPECT_EQ(DocumentDragging::GetEndPointByCoordinates(*dbs, 264, 102, parent), key->lngForeignKeyID());
    EXPECT_FALSE(parent) << "only the child box reaches 264";
    EXPECT_EQ(DocumentDragging::GetEndPointByCoordinates(*dbs, 700, 700, parent), 0);

    dbs->setLngLastHitTableID(customers->lngTableID());
    QString name;
    EXPECT_TRUE(dbs->PerformForeignKeyEndPointHitTest(255, 102, true, name));
    EXPECT_EQ(name, key->strForeignKeyName());
    EXPECT_EQ(DocumentDragging::udtSelectedForeignKeyEndPoint(*dbs),
              (CDatabaseSchemaState::udtSelectedForeignKeyEndPointRecord{key->lngForeignKeyID(), true}));
    EXPECT_EQ(dbs->lngLastHitTableID(), 0);
    EXPECT_FALSE(dbs->PerformForeignKeyEndPointHitTest(700, 700, true, name));
    EXPECT_EQ(DocumentDragging::udtSelectedForeignKeyEndPoint(*dbs).lngForeignKeyID, key->lngForeignKeyID());

    Hide(customers, true);
    EXPECT_EQ(DocumentDragging::GetEndPointByCoordinates(*dbs, 255, 102, parent), 0);
}

TEST_F(ConnectorHitDragTest, TheLastHitKeyOutlivesItsSegmentButNotItsEndPoint)
{
    QString name;
    int32_t index = 0;
    EXPECT_FALSE(DocumentDragging::WasAForeignKeyHitLast(*dbs, name, index));

    SelectEnd(key, false);
    EXPECT_TRUE(DocumentDragging::WasAForeignKeyHitLast(*dbs, name, index));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(name, key->strForeignKeyName());

    std::unique_ptr<CForeignKey> gone = dbs->RemoveAt<CForeignKey>(1);
    EXPECT_FALSE(DocumentDragging::WasAForeignKeyHitLast(*dbs, name, index));
    EXPECT_EQ(index, 0);
    dbs->ClearAllLastHitFlags();
    DocumentDragging::setUdtSelectedForeignKeyLine(*dbs, {gone->lngForeignKeyID(), 2});
    EXPECT_TRUE(DocumentDragging::WasAForeignKeyHitLast(*dbs, name, index));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(name.isEmpty());
    EXPECT_TRUE(ui().messageBoxes.empty()) << "a deleted key is no failure";
}

TEST_F(ConnectorHitDragTest, OnlyATableViewOrCommentHitLastIsSelectedAlone)
{
    CComment* note = AddComment(QStringLiteral("Note"), 50, 700);
    dbs->SetSelectedTable(orders->lngTableID(), true, false, false, false);
    QString name;
    QString description;
    ASSERT_TRUE(dbs->PerformTableHitTest(60, 60, true, name, description));
    dbs->SelectLastHitObjectOnly();
    EXPECT_EQ(dbs->lngSelectedTableCount(), 1);
    EXPECT_TRUE(dbs->IsTableSelected(customers->lngTableID()));

    QString text;
    ASSERT_TRUE(dbs->PerformCommentHitTest(60, 710, true, text));
    dbs->SelectLastHitObjectOnly();
    EXPECT_EQ(dbs->lngSelectedTableCount(), 0);
    EXPECT_TRUE(dbs->IsCommentSelected(note->lngCommentID()));

    // A recording segment hit forgets the box hit last: nothing changes.
    const udtForeignKeyLine line = key->clsForeignKeyDrawing()->udtForeignKeyLine(1);
    int32_t type = 0;
    ASSERT_TRUE(dbs->PerformForeignKeyLineHitTest(line.lngLeft + line.lngLength / 2, line.lngTop, true, name, type));
    dbs->SelectLastHitObjectOnly();
    EXPECT_TRUE(dbs->IsCommentSelected(note->lngCommentID()));
}

// ---- Connector drags ------------------------------------------------------------------------

TEST_F(ConnectorHitDragTest, OnlyCtrlDragsAWholeKeyWithParallelEnds)
{
    SelectEnd(key, true);
    struct Case {
        int32_t shiftState;
        bool whole;
    };
    const Case cases[] = {{0, false}, {1, false}, {2, true}, {3, false}, {4, false}, {6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shiftState);
        int32_t index = -1;
        EXPECT_EQ(dbs->CanIDragEntireSelectedForeignKey(c.shiftState, index), c.whole);
        EXPECT_EQ(index, c.whole ? 1 : (c.shiftState == 2 ? 1 : 0));
    }
    // North and east ends are not parallel.
    Ends(key, enuOrientationNorth, 50, 100, enuOrientationWest, 127, 400);
    int32_t index = 0;
    EXPECT_FALSE(dbs->CanIDragEntireSelectedForeignKey(2, index));
    EXPECT_FALSE(DocumentDragging::CanIDragEntireForeignKey(*dbs, 1));
    Ends(key, enuOrientationNorth, 50, 100, enuOrientationSouth, 159, 450);
    EXPECT_TRUE(DocumentDragging::CanIDragEntireForeignKey(*dbs, 1));
}

TEST_F(ConnectorHitDragTest, TheModifierStateChoosesWholeKeySnapAndReroute)
{
    const udtPoint parentAnchor{249, 117};
    // Ctrl: the whole key's copy shifts by the mouse offset.
    SelectEnd(key, false);
    dbs->DragSelectedForeignKey(2, 300, 300, 310, 307);
    EXPECT_EQ(DragAnchor(key->clsForeignKeyDrawing()->clsDraggingParentEndPoint()),
              (udtPoint{parentAnchor.x + 10, parentAnchor.y + 7}));
    key->TerminateDrag();

    // The child end of a key without segments dragged along Orders' west
    // side, 1 above the parent's line: each state's step equals the key's
    // own step with its flags, and snapping lines the end up with the parent.
    SetChain(key, {});
    struct Case {
        int32_t shiftState;
        bool snap;
        bool reroute;
    };
    std::vector<udtPoint> results;
    for (const Case& c : {Case{0, true, false}, Case{1, false, false}, Case{4, true, true}, Case{3, true, false}}) {
        SCOPED_TRACE(c.shiftState);
        dbs->DragSelectedForeignKey(c.shiftState, 400, 130, 400, 119);
        const CForeignKeyDrawing* drawing = key->clsForeignKeyDrawing();
        const udtPoint dragged = DragAnchor(drawing->clsDraggingChildEndPoint());
        std::vector<udtForeignKeyLine> chain;
        for (int32_t i = 1; i <= drawing->lngDraggingLineCount(); ++i)
            chain.push_back(drawing->udtDraggingLine(i));
        key->TerminateDrag();
        key->DragChildEndPointAroundTable(400, 119, c.snap, c.reroute);
        EXPECT_EQ(DragAnchor(drawing->clsDraggingChildEndPoint()), dragged);
        std::vector<udtForeignKeyLine> expected;
        for (int32_t i = 1; i <= drawing->lngDraggingLineCount(); ++i)
            expected.push_back(drawing->udtDraggingLine(i));
        EXPECT_EQ(chain, expected);
        key->TerminateDrag();
        results.push_back(dragged);
    }
    EXPECT_NE(results[0], results[1]) << "snapping lines the end up with the parent";

    // A segment hit last is dragged across.
    ASSERT_TRUE(key->StraightenLineSegments());
    dbs->ClearAllLastHitFlags();
    DocumentDragging::setUdtSelectedForeignKeyLine(*dbs, {key->lngForeignKeyID(), 1});
    dbs->DragSelectedForeignKey(0, 0, 0, 320, 200);
    EXPECT_GT(key->clsForeignKeyDrawing()->lngDraggingLineCount(), 0);
    key->TerminateDrag();
}

TEST_F(ConnectorHitDragTest, TheWholeKeyStripKeepsBothEndsOnTheirTablesAndTheConnectorInside)
{
    // Parent connection 10 below Customers' top (50), child's 4 below Orders' (60).
    Ends(key, enuOrientationEast, 57, 249, enuOrientationWest, 61, 400);
    SelectEnd(key, true);
    int32_t pointer = 0;
    EXPECT_EQ(dbs->GetClipEntireSelectedForeignKeyRectangle(300, 300, 2, pointer),
              (udtRectangle{300, 296, 301, 389}));
    EXPECT_EQ(pointer, 7);

    // Both 30 below their tables' tops, the connector 20 below the area's top.
    Place(customers, 50, 7);
    Place(orders, 400, 7);
    Ends(key, enuOrientationEast, 34, 249, enuOrientationWest, 34, 400);
    ASSERT_EQ(key->clsForeignKeyDrawing()->udtBoundingRectangle().top, 34);
    EXPECT_EQ(dbs->GetClipEntireSelectedForeignKeyRectangle(300, 300, 2, pointer).top, 280);

    // Other states, and keys that cannot slide, give nothing and leave the pointer.
    pointer = 0;
    EXPECT_EQ(dbs->GetClipEntireSelectedForeignKeyRectangle(300, 300, 0, pointer), udtRectangle());
    Ends(key, enuOrientationNorth, 7, 100, enuOrientationWest, 34, 400);
    EXPECT_EQ(dbs->GetClipEntireSelectedForeignKeyRectangle(300, 300, 2, pointer), udtRectangle());
    EXPECT_EQ(pointer, 0);

    // North and south ends slide sideways: a strip one pixel high.
    Place(orders, 400, 300);
    Ends(key, enuOrientationSouth, 106, 100, enuOrientationNorth, 300, 450);
    const udtRectangle strip = dbs->GetClipEntireSelectedForeignKeyRectangle(300, 300, 2, pointer);
    EXPECT_EQ(pointer, 9);
    EXPECT_EQ(strip.top, 300);
    EXPECT_EQ(strip.bottom, 301);
    EXPECT_LT(strip.left, 300);
    EXPECT_GT(strip.right, 300);
}

TEST_F(ConnectorHitDragTest, TheSelectedElementsTableAndSegment)
{
    EXPECT_EQ(dbs->GetSelectedEndPointTableRectangle(), udtRectangle());
    SelectEnd(key, true);
    EXPECT_EQ(dbs->GetSelectedEndPointTableRectangle(), customers->GetBoundingRectangle());
    SelectEnd(key, false);
    EXPECT_EQ(dbs->GetSelectedEndPointTableRectangle(), orders->GetBoundingRectangle());

    dbs->ClearAllLastHitFlags();
    const int32_t count = key->clsForeignKeyDrawing()->lngForeignKeyLineCount();
    DocumentDragging::setUdtSelectedForeignKeyLine(*dbs, {key->lngForeignKeyID(), count});
    EXPECT_EQ(dbs->GetSelectedForeignKeyLine(), key->clsForeignKeyDrawing()->udtForeignKeyLine(count));
    DocumentDragging::setUdtSelectedForeignKeyLine(*dbs, {key->lngForeignKeyID(), count + 1});
    EXPECT_EQ(dbs->GetSelectedForeignKeyLine(), udtForeignKeyLine());
}

TEST_F(ConnectorHitDragTest, CommitsApplyTheDragAndAlwaysEndTheDragState)
{
    dbs->SetSelectedTable(customers->lngTableID(), true, false, false, false);
    SelectEnd(key, false);
    dbs->InitializeObjectDrag();
    dbs->DragSelectedForeignKey(1, 400, 130, 400, 150);
    const udtPoint dragged = DragAnchor(key->clsForeignKeyDrawing()->clsDraggingChildEndPoint());
    dbs->setBlnDirty(false);
    EXPECT_TRUE(dbs->CommitForeignKeyEndPointDrag());
    EXPECT_EQ(DragAnchor(key->clsForeignKeyDrawing()->clsChildEndPoint()), dragged);
    EXPECT_TRUE(dbs->blnDirty());
    EXPECT_TRUE(DocumentDragging::lngDragTableIndexes(*dbs).empty());
    EXPECT_EQ(customers->dragImage(), nullptr);

    // The key deleted during the drag: False, and the drag state still ends.
    dbs->InitializeObjectDrag();
    dbs->ClearAllLastHitFlags();
    DocumentDragging::setUdtSelectedForeignKeyLine(*dbs, {key->lngForeignKeyID(), 1});
    dbs->DragSelectedForeignKey(0, 0, 0, 320, 200);
    std::unique_ptr<CForeignKey> gone = dbs->RemoveAt<CForeignKey>(1);
    EXPECT_FALSE(dbs->CommitForeignKeyLineDrag());
    EXPECT_TRUE(DocumentDragging::lngDragTableIndexes(*dbs).empty());
    EXPECT_EQ(DocumentDragging::udtDragRectangle(*dbs), udtRectangle());
    EXPECT_FALSE(dbs->CommitForeignKeyEndPointDrag());
}

} // namespace ConnectorHitDragTests_
