// Connectors on a surface: what may be drawn, the order of end points and
// chain on the canvas and on paper, the drag feedback, the chain's
// polyline at a zoom and origin, the end-point glyphs and their cache, and
// a small diagram drawn whole on the offscreen canvas.

#include "DiagramTestFixture.h"

#include "IConnectorDrawer.h"
#include "modForeignKeyDrawingUtilities.h"
#include "support/FakeConnectorDrawer.h"

#include <QPainter>
#include <QScopeGuard>

#include <functional>

namespace {

// Opaque red as QImage returns it, alpha included; it is what a kLine stroke must leave in a
// picture.
constexpr QRgb kPureRed = 0xFFFF0000;

// The bounding box of the pixels that are not white (empty when none).
QRect InkBounds(const QImage& image)
{
    // Uniting with a null rectangle returns the other one, so the first inked pixel starts the
    // bounds. The mask ignores alpha, so only the colour decides what counts as ink.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                bounds = bounds.united(QRect(x, y, 1, 1));
    return bounds;
}

} // namespace

// Two tables placed apart and one key between them. Tests that check which calls are made install
// the fake; those that check pixels or the glyph cache draw through the base fixture's real
// drawer.
class ConnectorTest : public DiagramTest {
protected:
    void SetUp() override
    {
        DiagramTest::SetUp();
        // The tables get their places before the key is made, so its drawing starts out from these
        // positions.
        customers->setLngLeft(40);
        customers->setLngTop(40);
        orders->setLngLeft(400);
        orders->setLngTop(60);
        key = SilentKey(orders, customers);
        drawing = key->clsForeignKeyDrawing();
    }
    // Must come before the drawing whose calls are to be checked, since only calls made after the
    // installation reach the fake.
    void UseFake() { InstallConnectorDrawer(&fake); }

    // The chain as the fake drawer records a polyline at zoom 1 less the offsets.
    QString Chain(int32_t offsetX, int32_t offsetY, int32_t style) const
    {
        // Lines are numbered from 1, and n of them give n + 1 points: the start of the first, then
        // the end of each. A line from (5, 7) of length 4 across, then one of length 3 down, reads
        // "polyline 0 5,7 9,7 9,10" for style 0 without offsets.
        QStringList parts{QStringLiteral("polyline %1").arg(style)};
        const udtForeignKeyLine first = drawing->udtForeignKeyLine(1);
        parts << QStringLiteral("%1,%2").arg(first.lngLeft - offsetX).arg(first.lngTop - offsetY);
        for (int32_t i = 1; i <= drawing->lngForeignKeyLineCount(); ++i) {
            const udtPoint end = GetForeignKeyLineEndingPoint(drawing->udtForeignKeyLine(i));
            parts << QStringLiteral("%1,%2").arg(end.x - offsetX).arg(end.y - offsetY);
        }
        return parts.join(QLatin1Char(' '));
    }
    static QString Kinds(const std::vector<QString>& calls)
    {
        // Keeps the first word of each call, so the order of drawing can be compared without the
        // coordinates.
        QStringList kinds;
        for (const QString& call : calls)
            kinds << call.section(QLatin1Char(' '), 0, 0);
        return kinds.join(QLatin1Char(' '));
    }

    // Both pointers are borrowed: the drawing belongs to the key, and neither may be used once the
    // key is gone.
    CForeignKey* key = nullptr;
    CForeignKeyDrawing* drawing = nullptr;
    testsupport::FakeConnectorDrawer fake;
};

TEST_F(ConnectorTest, CanvasDrawsEndPointsFirstAndPaperTheChainFirst)
{
    UseFake();
    ASSERT_TRUE(drawing->ValidForeignKeyLines());
    drawing->DrawForeignKey();
    // Each end point records its connection line and then its glyph, the child before the parent.
    // On the canvas the chain comes last, on paper first.
    EXPECT_EQ(Kinds(fake.calls), QStringLiteral("line child line parent polyline"));
    EXPECT_EQ(fake.calls.back(), Chain(0, 0, 0));
    for (const int32_t color : fake.colors)
        EXPECT_EQ(color, kLine);

    // On paper at the page origin (850.5, 1100): 850.5 rounds to the even 850.
    fake.calls.clear();
    QImage page(100, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&page);
    drawing->PrintForeignKey(udtPrintSurface{&painter, 850.5F, 1100.0F});
    EXPECT_EQ(Kinds(fake.calls), QStringLiteral("polyline line child line parent"));
    EXPECT_EQ(fake.calls.front(), Chain(850, 1100, 0));
    const CForeignKeyEndPoint* child = drawing->clsChildEndPoint();
    // Index 2 because on paper the chain and the child's line come before the child's glyph. A
    // glyph's text gives top before left, unlike the points of a line, so the 1100 offset belongs
    // to the first number.
    EXPECT_EQ(fake.calls[2], QStringLiteral("child %1 %2,%3 1 solid")
                                 .arg(child->enuOrientation())
                                 .arg(child->GetlngTop(true) - 1100)
                                 .arg(child->GetlngLeft(true) - 850));
}

TEST_F(ConnectorTest, EndPointsAtZoomAndScroll)
{
    UseFake();
    struct Case {
        int32_t orientation;
        float zoom;
        int32_t offsetX, offsetY;
        QString line;
        QString glyph;
    };
    // Anchored at (100, 50); the glyph at R(zoom x box corner) less the
    // offsets, the line's ends at R(zoom x value - offset).
    const Case cases[] = {
        {enuOrientationWest, 1.0F, 0, 0, QStringLiteral("line 0 87,53 93,53"), QStringLiteral("child 0 50,87 1 solid")},
        {enuOrientationEast, 1.0F, 0, 0, QStringLiteral("line 0 115,53 107,53"), QStringLiteral("child 1 50,101 1 solid")},
        {enuOrientationNorth, 1.0F, 0, 0, QStringLiteral("line 0 103,37 103,43"), QStringLiteral("child 2 37,100 1 solid")},
        {enuOrientationSouth, 1.0F, 0, 0, QStringLiteral("line 0 103,65 103,57"), QStringLiteral("child 3 51,100 1 solid")},
        // 0.75 x 87 = 65.25 - 10 -> 55; 0.75 x 53 = 39.75 - 20 -> 20 (19.75); the glyph 65 - 10, 38 - 20.
        {enuOrientationWest, 0.75F, 10, 20, QStringLiteral("line 0 55,20 60,20"), QStringLiteral("child 0 18,55 0.75 solid")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        fake.calls.clear();
        CForeignKeyEndPoint endPoint;
        // The top comes before the left in these arguments, so 50 is the y and 100 the x of the
        // anchor.
        endPoint.Initialize(50, 100, c.orientation, enuEndPointChild);
        endPoint.DrawEndPoint(nullptr, c.offsetX, c.offsetY, c.zoom, kLine);
        EXPECT_EQ(fake.calls, (std::vector<QString>{c.line, c.glyph}));
    }
    // A drag copy draws dotted, in its drag look; kind 0 is the parent glyph.
    fake.calls.clear();
    CForeignKeyEndPoint parent;
    parent.Initialize(50, 100, enuOrientationWest, enuEndPointParent);
    parent.setBlnDrag(true);
    parent.DrawEndPoint(nullptr, 0, 0, 1.0F, kLine);
    EXPECT_EQ(fake.calls, (std::vector<QString>{QStringLiteral("line 2 87,53 93,53"),
                                                QStringLiteral("parent 0 50,87 1 drag")}));
}

TEST_F(ConnectorTest, DragFeedbackIsDotted)
{
    UseFake();
    // The dragging chain and end points are set up here, so this has to succeed before either is
    // drawn or read.
    ASSERT_TRUE(drawing->InitializeDrag());
    drawing->DrawDraggingForeignKeyLines();
    ASSERT_EQ(fake.calls.size(), 1U);
    // Nothing has been moved yet, so the dragged chain has the same points as the resting one and
    // differs only in its style, 2 for dotted. A single call also shows that the chain's drag
    // feedback leaves the end points out.
    EXPECT_EQ(fake.calls[0], Chain(0, 0, 2));
    fake.calls.clear();
    drawing->DrawEndPointOnCanvas(drawing->clsDraggingChildEndPoint());
    EXPECT_EQ(Kinds(fake.calls), QStringLiteral("line child"));
    EXPECT_TRUE(fake.calls[0].startsWith(QStringLiteral("line 2 ")));
    EXPECT_TRUE(fake.calls[1].endsWith(QStringLiteral(" drag")));
    // Ends the drag that InitializeDrag began, so the drawing is not left in its drag state.
    drawing->TerminateEndPointDrag();
}

TEST_F(ConnectorTest, WhatMayBeDrawn)
{
    UseFake();
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<void()> undo;
        bool drawn;
    };
    // The lambdas below capture these two records by reference, so both must live as long as the
    // cases do.
    udtTableProperties shown = orders->udtTableProperties();
    udtTableProperties hidden = shown;
    hidden.blnDisplay = false;
    const std::vector<Case> cases = {
        {"both tables shown", [] {}, [] {}, true},
        {"a hidden table", [&] { orders->setUdtTableProperties(hidden); }, [&] { orders->setUdtTableProperties(shown); },
         false},
        {"a table being edited", [&] { customers->setBlnBeingEdited(true); },
         [&] { customers->setBlnBeingEdited(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        fake.calls.clear();
        // CanIDraw and the drawing methods are checked together: when the answer is no, neither
        // the resting nor the dragged chain may record a call.
        EXPECT_EQ(drawing->CanIDraw(), c.drawn);
        drawing->DrawForeignKey();
        drawing->DrawDraggingForeignKeyLines();
        EXPECT_EQ(!fake.calls.empty(), c.drawn);
        // Undone before the next case, which relies on both tables being shown and not being
        // edited. The checks above are EXPECT, not ASSERT, so a failure still reaches this line.
        c.undo();
    }
    // A drawing whose key the document does not hold.
    CForeignKeyDrawing orphan;
    orphan.Initialize(dbs.get(), 999999);
    EXPECT_FALSE(orphan.CanIDraw());
    // A snapshot.
    std::unique_ptr<CDatabaseSchema> copy = dbs->TakeSnapshot();
    ASSERT_NE(copy, nullptr);
    fake.calls.clear();
    // The copy has its own key and drawing, and both tables are shown in it, so the refusal comes
    // from its being a snapshot.
    CForeignKeyDrawing* copied = copy->clsForeignKey(1)->clsForeignKeyDrawing();
    EXPECT_FALSE(copied->CanIDraw());
    copied->DrawForeignKey();
    EXPECT_TRUE(fake.calls.empty());
}

TEST_F(ConnectorTest, ChainPolylineAtZoomAndOrigin)
{
    UseFake();
    struct Case {
        std::vector<udtForeignKeyLine> lines;
        float zoom;
        int32_t originX, originY;
        QString drawn;   // empty: nothing
    };
    // Element 0 is a filler, since lines count from 1; a vector holding only that draws nothing.
    // The fields are left, top, length and direction, 1 across and 2 down, and a negative length
    // runs backwards: 10 - 6 = 4. Points are rounded half to even: at zoom 0.5 and origin (100,
    // 50), x 15 gives 7.5 - 100 = -92.5, so -92, and y 13 gives 6.5 - 50 = -43.5, so -44.
    const Case cases[] = {
        {{udtForeignKeyLine()}, 1.0F, 0, 0, QString()},
        {{udtForeignKeyLine(), {10, 20, -6, 1}}, 1.0F, 0, 0, QStringLiteral("polyline 0 10,20 4,20")},
        {{udtForeignKeyLine(), {15, 13, 10, 2}}, 0.5F, 100, 50, QStringLiteral("polyline 0 -92,-44 -92,-38")},
        {{udtForeignKeyLine(), {101, 33, 0, 7}}, 0.75F, 10, 20, QStringLiteral("polyline 0 66,5 66,5")},
        {{udtForeignKeyLine(), {5, 7, 4, 1}, {9, 7, 3, 2}}, 0.5F, 0, 0, QStringLiteral("polyline 0 2,4 4,4 4,5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawn.toStdString());
        fake.calls.clear();
        // The null painter will do here because the fake only needs to record the call.
        DrawForeignKeyLines(nullptr, c.zoom, c.originX, c.originY, 0, kLine, c.lines);
        if (c.drawn.isEmpty())
            EXPECT_TRUE(fake.calls.empty());
        else
            EXPECT_EQ(fake.calls, (std::vector<QString>{c.drawn}));
    }
}

TEST_F(ConnectorTest, GlyphSizesFollowTheZoom)
{
    struct Case {
        float zoom;
        int32_t across, along;   // a west box's width and height
    };
    // The full size of 14 x 8 times the zoom, rounded half to even: 0.75 x 14 = 10.5 gives 10, but
    // 0.25 x 14 = 3.5 gives 4. At 0.05 the short side is 0.4 and rounds to 0, so nothing may be
    // drawn.
    const Case cases[] = {{1.0F, 14, 8}, {0.75F, 10, 6}, {0.5F, 7, 4}, {0.25F, 4, 2}, {0.05F, 1, 0}};
    for (const Case& c : cases) {
        for (const int32_t side : {int32_t(enuOrientationWest), int32_t(enuOrientationNorth)}) {
            SCOPED_TRACE(testing::Message() << c.zoom << " side " << side);
            QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            {
                // The inner scope ends the painter before the pixels are read.
                QPainter painter(&image);
                drawer.DrawChildEndPoint(&painter, kLine, side, 10, 10, c.zoom, false);
                drawer.DrawParentEndPoint(&painter, kLine, side, 10, 10, c.zoom, false);
            }
            // A north box is the west box turned on its side, so width and height change places.
            const int32_t width = side == enuOrientationWest ? c.across : c.along;
            const int32_t height = side == enuOrientationWest ? c.along : c.across;
            const QRect ink = InkBounds(image);
            if (width == 0 || height == 0) {
                EXPECT_TRUE(ink.isEmpty());
                continue;
            }
            ASSERT_FALSE(ink.isEmpty());
            // Both glyphs were drawn at the same corner, so their joint ink is checked. It must
            // stay within the box but need not fill it.
            EXPECT_TRUE(QRect(10, 10, width, height).contains(ink)) << ink.x() << "," << ink.y() << " "
                                                                    << ink.width() << "x" << ink.height();
        }
    }
    // At 100 % a glyph is its image, pixel for pixel, where its mask shows.
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        drawer.DrawParentEndPoint(&painter, kLine, enuOrientationEast, 10, 10, 1.0F, false);
    }
    const CDeviceContext* glyph = drawer.Glyphs().Surface(true, false, enuOrientationEast);
    ASSERT_NE(glyph, nullptr);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 14; ++x) {
            // The mask decides pixel by pixel: where it is light the line colour shows, elsewhere
            // the white paper must be left untouched.
            const bool shows = qGray(glyph->Mask().pixel(x, y)) > 127;
            EXPECT_EQ(image.pixel(10 + x, 10 + y), shows ? kPureRed : 0xFFFFFFFF) << x << "," << y;
        }
}

TEST_F(ConnectorTest, TheGlyphCacheRendersOncePerColour)
{
    CEndPointGlyphs& glyphs = drawer.Glyphs();
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // Counts are compared with this start value, so renders made earlier do not matter. The
    // image's pixels are not read in this test; it serves only as something to draw on.
    const int32_t start = glyphs.lngRenderCount();
    drawer.DrawParentEndPoint(&painter, kLine, 0, 0, 0, 1.0F, false);
    drawer.DrawChildEndPoint(&painter, kLine, 1, 0, 0, 1.0F, true);
    // The second draw asked for another kind, side and look, yet one render covers both: a render
    // makes the glyphs for a colour together.
    EXPECT_EQ(glyphs.lngRenderCount(), start + 1);
    drawer.DrawChildEndPoint(&painter, 0x00FF00, 1, 0, 0, 1.0F, false);   // another colour
    EXPECT_EQ(glyphs.lngRenderCount(), start + 2);
    dbs->DeleteDisplayBuffer(true);                                           // empties the cache
    EXPECT_EQ(glyphs.Surface(true, false, 0), nullptr);
    // An emptied cache reports colour 0, which is also black. The black draw that follows must
    // therefore render anew, and not take the matching colour for a filled cache.
    EXPECT_EQ(glyphs.lngEndPointColor(), 0);
    drawer.DrawChildEndPoint(&painter, 0, 1, 0, 0, 1.0F, false);            // black straight after
    EXPECT_EQ(glyphs.lngRenderCount(), start + 3);
    drawer.DrawParentEndPoint(&painter, 0, 2, 0, 0, 1.0F, false);
    EXPECT_EQ(glyphs.lngRenderCount(), start + 3);
    dbs->DrawForeignKeys(true);                                               // a forced draw empties it too
    EXPECT_EQ(glyphs.lngRenderCount(), start + 4);
    drawer.Clear();
    EXPECT_EQ(glyphs.Surface(false, true, 3), nullptr);
}

TEST_F(ConnectorTest, APureRedLineLeavesOnlyRedPixels)
{
    // At 50 % the glyphs are scaled down, which would blend red with white or with the key colour
    // if it were smoothed; a single blended pixel fails the comparison below.
    for (const float zoom : {1.0F, 0.5F})
        for (const bool drag : {false, true}) {
            SCOPED_TRACE(testing::Message() << zoom << (drag ? " dragged" : ""));
            QImage image(80, 40, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                for (int32_t side = 0; side < 4; ++side) {
                    drawer.DrawParentEndPoint(&painter, kLine, side, 5, 5 + 18 * side, zoom, drag);
                    drawer.DrawChildEndPoint(&painter, kLine, side, 22, 5 + 18 * side, zoom, drag);
                }
            }
            int red = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    if (pixel == 0xFFFFFFFF)
                        continue;
                    EXPECT_EQ(pixel, kPureRed) << x << "," << y;
                    ++red;
                }
            // Without any ink the loop above would pass with nothing compared.
            EXPECT_GT(red, 0);
        }
    // The key colour of a red line is blue.
    const CDeviceContext* glyph = drawer.Glyphs().Surface(true, false, 0);
    ASSERT_NE(glyph, nullptr);
    // Pixel (0, 7) is the bottom left corner of the 14 x 8 west glyph, outside its shape, so it
    // holds the key colour. The alpha is masked off, and in QRgb order 0x0000FF is blue.
    EXPECT_EQ(glyph->Image().pixel(0, 7) & 0xFFFFFF, 0x0000FFU);
}

TEST_F(ConnectorTest, ASmallDiagramOnTheCanvas)
{
    udtViewProperties record;
    record.strRootName = QStringLiteral("Listing");
    record.blnManualEdit = true;
    record.strViewSQL = QStringLiteral("CREATE VIEW Listing AS SELECT One FROM Alpha");
    record.blnDisplay = true;
    record.lngLeft = 40;
    record.lngTop = 400;
    auto view = std::make_unique<CView>();
    CView* listing = view.get();
    // The view gets its schema and a fresh index before the document takes it over, and its
    // properties only once it is in there.
    listing->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
    dbs->Append(std::move(view));
    listing->setUdtViewProperties(record);
    CComment* note = AddComment(QStringLiteral("Note"), QStringLiteral("Text"), 400, 400);

    for (const float zoom : {1.0F, 0.5F}) {
        SCOPED_TRACE(zoom);
        canvas.SetZoom(zoom);
        // Cleared after the zoom is set, so the 50 % pass does not find pixels left from the 100 %
        // one.
        canvas.ClearCanvas(0xFFFFFF);
        // The keys go first and the boxes after them, so where they meet the boxes end up on top.
        dbs->DrawForeignKeys(true);
        dbs->DrawComments(false);
        dbs->DrawViews(false);
        dbs->DrawTables(false);
        const auto at = [&](int32_t value) { return RoundHalfEven(double(zoom) * value); };
        // Each box's black outline at its top-left corner and its last column
        // (dark where halving blends it with the frame).
        const auto dark = [](QRgb pixel) { return qGray(pixel) < 110; };
        for (const udtRectangle& box : {customers->GetBoundingRectangle(), orders->GetBoundingRectangle(),
                                        listing->GetBoundingRectangle(), note->GetBoundingRectangle()}) {
            EXPECT_TRUE(dark(Pixel(at(box.left), at(box.top))));
            // The right edge is inclusive, so the width is right - left + 1, and the corner and
            // the width are rounded separately. At 50 % a box from 40 to 140 starts at 20 and is
            // R(50.5) = 50 wide, so its last column is 69, whereas scaling 140 directly would give
            // 70.
            EXPECT_TRUE(dark(Pixel(at(box.left) + at(box.right - box.left + 1) - 1, at(box.top) + 4)));
            EXPECT_FALSE(dark(Pixel(at(box.left) - 2, at(box.top) - 2)));
        }
        // The key's colour along its chain: the middle of every segment long enough to show.
        for (int32_t i = 1; i <= drawing->lngForeignKeyLineCount(); ++i) {
            const udtForeignKeyLine line = drawing->udtForeignKeyLine(i);
            if (std::abs(line.lngLength) < 8)
                continue;
            const udtPoint end = GetForeignKeyLineEndingPoint(line);
            // The middle is found in document units and then scaled. Halving the difference from
            // the start also works for a segment that runs backwards.
            const int32_t x = at(line.lngLeft + (end.x - line.lngLeft) / 2);
            const int32_t y = at(line.lngTop + (end.y - line.lngTop) / 2);
            EXPECT_EQ(Pixel(x, y), kPureRed) << "segment " << i;
        }
        // A glyph at each end: red inside the end point's box, off its connection line.
        for (const CForeignKeyEndPoint* end : {drawing->clsChildEndPoint(), drawing->clsParentEndPoint()}) {
            const udtRectangle box = end->GetBoundingRectangle(true);
            int red = 0;
            // Unlike the tables' boxes, an end point's box has exclusive right and bottom edges
            // here, so no 1 is added to its size.
            for (int32_t y = at(box.top); y < at(box.top) + at(box.bottom - box.top); ++y)
                for (int32_t x = at(box.left); x < at(box.left) + at(box.right - box.left); ++x)
                    red += Pixel(x, y) == kPureRed ? 1 : 0;
            // The connection line of a west end point runs from 87 to 93, at most seven columns,
            // so a limit of 12 at 100 % asks for more red than one row of it. At 50 % both sides
            // are halved and a quarter of the pixels remain, which the limit of 3 allows for.
            EXPECT_GT(red, zoom == 1.0F ? 12 : 3);
        }
    }
}
