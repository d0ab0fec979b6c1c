// Connector end points put back onto their tables' borders after a box
// changed, the document's walk over the keys of one table (never in a
// snapshot), and the bounding rectangle of a whole connector.

#include "KeyTestFixture.h"
#include "modXMLUtilities.h"
#include "support/FakeBoxRenderer.h"

// Checks that connector end points return to their table's border after the table has moved, and
// that the segments between them stay valid. The fixture gives both tables a known size through a
// fake renderer and joins them with one key. The tests then push an end off its border, directly
// or by moving a table, clear the key's dirty flag and run the repair on the key or on the whole
// document. Positions, dirty flag and chain are compared afterwards. The last test uses the same
// key to check the rectangle around a complete connector.
class EndPointRepairTest : public KeyTest {
protected:
    void SetUp() override
    {
        KeyTest::SetUp();
        // Customers measures 120 x 80 at (100, 50), Orders the same further right.
        renderer.boxWidth = 120;
        // The measurements are set before the renderer is installed and the tables are placed,
        // since the borders expected below follow from them: Customers covers columns 100 to 219
        // and rows 50 to 129.
        renderer.boxHeight = 80;
        InstallBoxRenderer(&renderer);
        customers->setLngLeft(100);
        customers->setLngTop(50);
        orders->setLngLeft(400);
        orders->setLngTop(50);
        key = SilentKey(orders, customers);
        ASSERT_TRUE(key);
    }
    CForeignKeyEndPoint* Parent() const { return key->clsForeignKeyDrawing()->clsParentEndPoint(); }
    CForeignKeyEndPoint* Child() const { return key->clsForeignKeyDrawing()->clsChildEndPoint(); }
    // Puts left and top into one text, so that a single comparison covers both and a failure
    // prints the whole position.
    static QString Anchor(const CForeignKeyEndPoint* endPoint)
    {
        return QStringLiteral("%1,%2").arg(endPoint->GetlngLeft(false)).arg(endPoint->GetlngTop(false));
    }

    testsupport::FakeBoxRenderer renderer;
    CForeignKey* key = nullptr;
};

TEST_F(EndPointRepairTest, AnEndPointOffItsBorderIsPutBackWithinItsSide)
{
    // `left` and `top` are the faulty anchor given to the parent end; `side` has to survive the
    // repair.
    struct Case {
        int32_t side, left, top;
        const char* expected;   // left,top after the repair
    };
    // Across the side the anchor is set onto the border: left 90 becomes 100 on the west, top 20
    // becomes 129 on the south. Along the side it is held in a range that starts at the table's
    // own edge, so top 40 becomes 50, and ends at 126 for rows and 216 for columns. Both upper
    // limits lie 3 before the table's last row or column, 129 and 219, and the rows at exactly 126
    // and 216 show that the limit itself is allowed.
    const std::vector<Case> cases = {
        {enuOrientationWest, 90, 70, "100,70"},
        {enuOrientationEast, 219, 40, "219,50"},
        {enuOrientationWest, 100, 127, "100,126"},   // the box may reach 4 below the table
        {enuOrientationWest, 100, 126, "100,126"},
        {enuOrientationNorth, 218, 50, "216,50"},
        {enuOrientationNorth, 216, 50, "216,50"},
        {enuOrientationSouth, 150, 20, "150,129"},
        {7, 10, 10, "10,10"},                        // no side: left alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.side) + " " + std::to_string(c.left) + "," + std::to_string(c.top));
        // Places both ends anew, so a position left by the row before has no effect.
        ASSERT_TRUE(key->InitializeForeignKeyDisplayProperties());
        Parent()->Move(c.top, c.left, c.side);
        key->clsForeignKeyDrawing()->AddForeignKeyLineSegments();
        const QString child = Anchor(Child());
        // Cleared after the set-up, so that the flag read below tells about the repair alone.
        key->setBlnDirty(false);
        key->RepairTableEndPointLocation();
        EXPECT_EQ(Anchor(Parent()), QString::fromLatin1(c.expected));
        EXPECT_EQ(Parent()->enuOrientation(), c.side);
        EXPECT_EQ(Anchor(Child()), child);
        // The key may become dirty only if the anchor really changed; a repair that finds nothing
        // to do must not mark the document as modified.
        const bool moved = QStringLiteral("%1,%2").arg(c.left).arg(c.top) != QString::fromLatin1(c.expected);
        EXPECT_EQ(key->blnDirty(), moved);
        if (c.side != 7) {
            EXPECT_TRUE(key->clsForeignKeyDrawing()->ValidForeignKeyLines());
        }
    }
    EXPECT_TRUE(ShownMessages().isEmpty());
}

TEST_F(EndPointRepairTest, BothEndsAreMovedInCommittedDragsAndTheChainFollows)
{
    // Placed: the parent end east on Customers at (219, 50), the child end
    // west on Orders at (400, 50). Customers grows to the right by moving
    // 30 further right; Orders moves 40 down: both ends are off.
    struct Case {
        const char* what;
        bool customersShown;
    };
    const Case cases[] = {{"both tables shown", true}, {"customers hidden", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        customers->setLngLeft(100);
        orders->setLngTop(50);
        // Both tables are back at their starting places by now, which gives the same two anchors
        // in either pass.
        ASSERT_TRUE(key->InitializeForeignKeyDisplayProperties());
        ASSERT_EQ(Anchor(Parent()), QStringLiteral("219,50"));
        ASSERT_EQ(Anchor(Child()), QStringLiteral("400,50"));
        // The right border moves from 219 to 249, so the parent end is off it sideways. Orders now
        // begins at row 90, which leaves the child end at row 50 above the table; it is brought to
        // the nearest allowed row, 90.
        customers->setLngLeft(130);
        orders->setLngTop(90);
        udtTableProperties record = customers->udtTableProperties();
        // Hiding a table changes how the chain is made during a drag, but the ends have to land on
        // the same anchors in both passes.
        record.blnDisplay = c.customersShown;
        customers->setUdtTableProperties(record);
        key->setBlnDirty(false);

        key->RepairTableEndPointLocation();
        EXPECT_EQ(Anchor(Parent()), QStringLiteral("249,50"));
        EXPECT_EQ(Anchor(Child()), QStringLiteral("400,90"));
        EXPECT_TRUE(key->blnDirty());
        EXPECT_TRUE(key->clsForeignKeyDrawing()->ValidForeignKeyLines());
        // No drag stays open.
        EXPECT_EQ(key->clsForeignKeyDrawing()->clsDraggingParentEndPoint(), nullptr);
        // The repair opens and commits its own drags, so neither copies nor drag segments may be
        // left over afterwards.
        EXPECT_EQ(key->clsForeignKeyDrawing()->lngDraggingLineCount(), 0);
        for (int32_t i = 1; i <= key->clsForeignKeyDrawing()->lngForeignKeyLineCount(); ++i)
            EXPECT_NE(key->clsForeignKeyDrawing()->udtForeignKeyLine(i).lngLength, 0) << "segment " << i;

        // Shown again, so that the next pass would start from a visible table.
        record.blnDisplay = true;
        customers->setUdtTableProperties(record);
    }
    EXPECT_TRUE(ShownMessages().isEmpty());
}

TEST_F(EndPointRepairTest, TheDocumentRepairsTheKeysOfOneTableAndNothingInASnapshot)
{
    // With both ends on Orders, this key needs both of them repaired in one call.
    CForeignKey* toItself = ReadKey(orders, orders, {{QStringLiteral("CustomerID"), QStringLiteral("OrderID")}});
    ASSERT_TRUE(toItself);
    CTable* lonely = AddTable(QStringLiteral("Lonely"));
    Append(lonely, Column(QStringLiteral("LonelyID"), QStringLiteral("Integer"), true));
    Append(lonely, Column(QStringLiteral("CustomerID"), QStringLiteral("Integer")));
    lonely->setLngLeft(100);
    lonely->setLngTop(400);
    CForeignKey* elsewhere = SilentKey(lonely, customers);
    for (CForeignKey* k : {key, toItself, elsewhere})
        ASSERT_TRUE(k->InitializeForeignKeyDisplayProperties());

    // Orders moves: the end points on it are off its border.
    orders->setLngLeft(420);
    // Orders has moved by (20, 40) without its keys being told, which is the state the document's
    // repair is meant for.
    orders->setLngTop(90);
    const QString keptParent = Anchor(elsewhere->clsForeignKeyDrawing()->clsParentEndPoint());

    // Taken after the move, so the copy holds the same misplaced end points and its repair would
    // have something to do.
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    ASSERT_TRUE(snapshot->blnCopy());
    // The snapshot has its own key objects; the matching one is found through the key's ID, which
    // gives the index to fetch it by.
    CForeignKey* copied = snapshot->clsForeignKey(snapshot->GetForeignKeyIndexFromID(key->lngForeignKeyID()));
    const QString copiedChild = Anchor(copied->clsForeignKeyDrawing()->clsChildEndPoint());
    // The same call that repairs the live document further down must leave the snapshot's end
    // point where it was.
    snapshot->RepairTableEndPointLocation(orders->lngTableID());
    EXPECT_EQ(Anchor(copied->clsForeignKeyDrawing()->clsChildEndPoint()), copiedChild);

    dbs->RepairTableEndPointLocation(orders->lngTableID());
    EXPECT_TRUE(IsOnTableBorder(key->clsForeignKeyDrawing()->clsChildEndPoint(), orders));
    EXPECT_TRUE(IsOnTableBorder(toItself->clsForeignKeyDrawing()->clsChildEndPoint(), orders));
    EXPECT_TRUE(IsOnTableBorder(toItself->clsForeignKeyDrawing()->clsParentEndPoint(), orders));
    EXPECT_TRUE(key->clsForeignKeyDrawing()->ValidForeignKeyLines());
    EXPECT_TRUE(toItself->clsForeignKeyDrawing()->ValidForeignKeyLines());
    // A key that does not touch the table stays.
    EXPECT_EQ(Anchor(elsewhere->clsForeignKeyDrawing()->clsParentEndPoint()), keptParent);
}

TEST_F(EndPointRepairTest, ABoxNeverMeasuredHoldsNoEndPoint)
{
    // Withdrawn before the new table is added, so that no size is ever measured for it.
    InstallBoxRenderer(nullptr);
    CTable* unmeasured = AddTable(QStringLiteral("Unmeasured"));
    Append(unmeasured, Column(QStringLiteral("CustomerID"), QStringLiteral("Integer")));
    CForeignKey* loose = SilentKey(unmeasured, customers);
    // With no measured box there is no border to put the end on, so this position has to stay, and
    // the key must not become dirty.
    loose->clsForeignKeyDrawing()->clsChildEndPoint()->Move(500, 500, enuOrientationWest);
    loose->setBlnDirty(false);
    dbs->RepairTableEndPointLocation(unmeasured->lngTableID());
    EXPECT_EQ(Anchor(loose->clsForeignKeyDrawing()->clsChildEndPoint()), QStringLiteral("500,500"));
    EXPECT_FALSE(loose->blnDirty());
}

TEST_F(EndPointRepairTest, TheBoundingRectangleJoinsBothEndPointBoxesAndEverySegment)
{
    // The ends and segments are loaded from text and not routed, which fixes each coordinate.
    // Lengths are signed: the second segment runs left from 103 to 43.
    XMLDocument xml;
    ASSERT_TRUE(xml.LoadXML(QStringLiteral(
        "<Display><EndPoints>"
        "<ChildTableEndPoint lngTop=\"50\" lngLeft=\"100\" lngOrientation=\"3\"/>"
        "<ParentTableEndPoint lngTop=\"300\" lngLeft=\"200\" lngOrientation=\"2\"/></EndPoints><LineSegments>"
        "<LineSegment lngTop=\"65\" lngLeft=\"103\" lngLength=\"50\" enuLineType=\"2\"/>"
        "<LineSegment lngTop=\"115\" lngLeft=\"103\" lngLength=\"-60\" enuLineType=\"1\"/>"
        "<LineSegment lngTop=\"115\" lngLeft=\"43\" lngLength=\"100\" enuLineType=\"2\"/>"
        "<LineSegment lngTop=\"215\" lngLeft=\"43\" lngLength=\"160\" enuLineType=\"1\"/>"
        "<LineSegment lngTop=\"215\" lngLeft=\"203\" lngLength=\"72\" enuLineType=\"2\"/>"
        "</LineSegments></Display>")));
    ASSERT_TRUE(key->clsForeignKeyDrawing()->LoadFromXMLNode(xml.doc().first_child()));
    ASSERT_EQ(key->clsForeignKeyDrawing()->lngForeignKeyLineCount(), 5);
    // The edges come from different parts. Left 43 is the third segment's column, further out than
    // either end; top 51 lies above the first segment's start at 65 and belongs to the child's
    // box; right 208 and bottom 301 lie beyond the chain's last point (203, 287) and belong to the
    // parent's box.
    EXPECT_EQ(key->GetBoundingRectangle(), (udtRectangle{43, 51, 208, 301}));

    // Rectangles that cover nothing add nothing to a union.
    EXPECT_EQ(UnionRectangles(udtRectangle{5, 5, 5, 9}, udtRectangle{1, 2, 3, 4}), (udtRectangle{1, 2, 3, 4}));
    // If both rectangles are empty the result is the default one, not a point at 7.
    EXPECT_EQ(UnionRectangles(udtRectangle{}, udtRectangle{7, 7, 7, 7}), udtRectangle{});
}
