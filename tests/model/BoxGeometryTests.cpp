// The geometry of table, view and comment boxes (bounding rectangle, point
// test, region test, shown and hidden) and the region value with the
// rectangle union the diagram uses.

#include "ViewTestFixture.h"
#include "CComment.h"
#include "udtRegion.h"

#include <functional>

namespace {

// One box of any kind, placed and shown or hidden through its own class.
struct Box {
    // The calls hold a raw pointer to the box, so a Box may be used only while the document that
    // owns the object still has it.
    std::function<udtRectangle()> bounding;
    std::function<bool(int32_t, int32_t)> isHit;
    std::function<bool(const udtRegion&, bool)> inRegion;
};

} // namespace

// Builds each kind of box through its own class and hands it back behind the same three calls, so
// that one table of points and regions can be checked against all three kinds.
class BoxGeometryTest : public ViewTest {
protected:
    // A box of the kind at (left, top) of width x height.
    Box Make(const QString& kind, int32_t left, int32_t top, int32_t width, int32_t height, bool display)
    {
        if (kind == QLatin1String("table")) {
            // The number follows the count of tables already in the document, so a second call in
            // the same test gets a name of its own.
            CTable* table = AddTable(QStringLiteral("T") + QString::number(dbs->lngTableCount() + 1));
            udtTableProperties record = table->udtTableProperties();
            record.blnDisplay = display;
            table->setUdtTableProperties(record);
            // Height comes before width here, the reverse of Make's own parameters; SetCommentSize
            // below takes them in the same order.
            table->SetTableSize(height, width);
            table->setLngLeft(left);
            table->setLngTop(top);
            return {[table] { return table->GetBoundingRectangle(); },
                    [table](int32_t x, int32_t y) { return table->IsHit(x, y); },
                    [table](const udtRegion& r, bool only) { return table->IsTableInRegion(r, only); }};
        }
        if (kind == QLatin1String("view")) {
            CView* view = AddView(QStringLiteral("V") + QString::number(dbs->lngViewCount() + 1));
            udtViewProperties record = view->udtViewProperties();
            record.lngLeft = left;
            record.lngTop = top;
            record.lngWidth = width;
            record.lngHeight = height;
            record.blnDisplay = display;
            view->setUdtViewProperties(record);
            return {[view] { return view->GetBoundingRectangle(); },
                    [view](int32_t x, int32_t y) { return view->IsHit(x, y); },
                    [view](const udtRegion& r, bool only) { return view->IsViewInRegion(r, only); }};
        }
        // The raw pointer is taken before the move, for made is empty once the document has taken
        // the comment over.
        auto made = std::make_unique<CComment>();
        CComment* comment = made.get();
        comment->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(made));
        comment->SetCommentSize(height, width);
        comment->setLngLeft(left);
        comment->setLngTop(top);
        comment->setBlnDisplay(display);
        return {[comment] { return comment->GetBoundingRectangle(); },
                [comment](int32_t x, int32_t y) { return comment->IsHit(x, y); },
                [comment](const udtRegion& r, bool only) { return comment->IsCommentInRegion(r, only); }};
    }
};

TEST_F(BoxGeometryTest, BoundingRectanglePointAndRegionTestsOfEveryKind)
{
    struct Point {
        int32_t x;
        int32_t y;
        bool hit;
    };
    // A box of 100 x 40 at (14, 14) covers columns 14 to 113 and rows 14 to
    // 53; its last column and row do not hit.
    const std::vector<Point> points = {{14, 14, true},   {112, 30, true}, {50, 52, true}, {113, 30, false},
                                       {50, 53, false},  {13, 30, false}, {50, 13, false}, {112, 52, true}};
    struct Band {
        const char* what;
        udtRegion region;
        bool meets;
    };
    // A region's right and bottom edges lie outside it: corners (0, 0) and (15, 20) reach column
    // 14 and meet the box, while (0, 0) and (14, 14) stop at column 13. The box's last column and
    // row do not count either, so a band starting at 113 misses.
    const std::vector<Band> bands = {
        {"inside the box", udtRegion::FromCorners(50, 20, 60, 30), true},
        {"holding the box", udtRegion::FromCorners(0, 0, 500, 500), true},
        {"touching the first column", udtRegion::FromCorners(0, 0, 15, 20), true},
        {"ending just before the box", udtRegion::FromCorners(0, 0, 14, 14), false},
        {"at the second-last column", udtRegion::FromCorners(200, 60, 112, 0), true},
        {"at the last column", udtRegion::FromCorners(113, 0, 200, 60), false},
        {"at the last row", udtRegion::FromCorners(0, 53, 200, 90), false},
        {"an empty band", udtRegion::FromCorners(50, 20, 50, 30), false},
    };
    for (const char* kind : {"table", "view", "comment"}) {
        SCOPED_TRACE(kind);
        for (const bool display : {true, false}) {
            SCOPED_TRACE(display ? "shown" : "hidden");
            // Every pass adds another box on the same spot and leaves the earlier ones in the
            // document. The results stay apart because each call asks its own object alone.
            const Box box = Make(QLatin1String(kind), 14, 14, 100, 40, display);
            EXPECT_EQ(box.bounding(), (udtRectangle{14, 14, 113, 53}));
            for (const Point& p : points)
                EXPECT_EQ(box.isHit(p.x, p.y), display && p.hit) << p.x << ", " << p.y;
            for (const Band& band : bands) {
                EXPECT_EQ(box.inRegion(band.region, false), band.meets) << band.what;
                // With the flag set a hidden box is in no region, whereas without it the display
                // state plays no part.
                EXPECT_EQ(box.inRegion(band.region, true), display && band.meets) << band.what;
            }
        }
    }
}

TEST_F(BoxGeometryTest, UnmeasuredBoxHasNoPointToHit)
{
    for (const char* kind : {"table", "view", "comment"}) {
        SCOPED_TRACE(kind);
        const Box box = Make(QLatin1String(kind), 20, 30, 0, 0, true);
        // The right and bottom are left + width - 1 and top + height - 1, so no size gives 20 + 0
        // - 1 = 19 and 30 + 0 - 1 = 29, a rectangle that ends before it starts.
        EXPECT_EQ(box.bounding(), (udtRectangle{20, 30, 19, 29}));
        EXPECT_FALSE(box.isHit(20, 30));
        EXPECT_FALSE(box.isHit(19, 29));
        EXPECT_FALSE(box.inRegion(udtRegion::FromCorners(0, 0, 100, 100), false));
    }
}

TEST(RegionTest, UnionOfRectanglesAndMeetsTest)
{
    udtRegion region;
    EXPECT_TRUE(region.IsEmpty());
    // Rectangles with nothing between their edges add no part, so the region is still empty after
    // both calls and meets even a large rectangle nowhere.
    region.Union(udtRectangle{10, 10, 10, 40});   // no width
    region.Union(udtRectangle{10, 40, 30, 20});   // bottom above top
    EXPECT_TRUE(region.IsEmpty());
    EXPECT_FALSE(region.Meets(udtRectangle{0, 0, 100, 100}));

    region.Union(udtRectangle{0, 0, 10, 10});
    udtRegion far = udtRegion::FromCorners(200, 200, 100, 100);   // corners in any order
    region.Union(far);
    // The parts stay apart and are not merged into one surrounding rectangle, which is why (10, 0,
    // 100, 100) between them meets neither.
    EXPECT_EQ(region.Rectangles().size(), 2u);
    struct Case {
        udtRectangle rectangle;
        bool meets;
    };
    const std::vector<Case> cases = {
        {{5, 5, 6, 6}, true},          // inside the first part
        {{9, 9, 50, 50}, true},        // overlaps the first part's last point
        {{10, 0, 100, 100}, false},    // starts at the first part's right edge, ends at the second's left
        {{150, 199, 151, 300}, true},  // overlaps the second part's last row
        {{150, 200, 160, 300}, false}, // starts at its bottom edge
        {{50, 50, 150, 150}, true},    // partly inside the second part
        {{60, 60, 60, 60}, false},     // an empty rectangle meets nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(region.Meets(c.rectangle), c.meets)
            << c.rectangle.left << ", " << c.rectangle.top << ", " << c.rectangle.right << ", " << c.rectangle.bottom;
    // Left and top edges belong to a part and right and bottom edges do not: 0 is in and 10 is out
    // for the first, 199 in and 200 out for the second.
    EXPECT_TRUE(region.Contains(0, 0));
    EXPECT_FALSE(region.Contains(10, 5));
    EXPECT_TRUE(region.Contains(199, 100));
    EXPECT_FALSE(region.Contains(200, 100));
}

TEST(RegionTest, RectangleUnionIgnoresEmptyRectangles)
{
    const udtRectangle box{14, 14, 113, 53};
    EXPECT_EQ(UnionRectangles(udtRectangle(), box), box);
    EXPECT_EQ(UnionRectangles(box, udtRectangle{500, 500, 500, 900}), box);
    EXPECT_EQ(UnionRectangles(udtRectangle{1, 1, 0, 5}, udtRectangle{3, 3, 3, 3}), udtRectangle());
    // Each edge is taken on its own: left min(14, -20), top min(14, 30), right max(113, 0) and
    // bottom max(53, 200).
    EXPECT_EQ(UnionRectangles(box, udtRectangle{-20, 30, 0, 200}), (udtRectangle{-20, 14, 113, 200}));
}
