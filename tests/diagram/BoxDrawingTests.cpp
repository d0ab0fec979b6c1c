// Boxes drawn from their display buffers: the zoomed place on the canvas,
// the canvas's visibility test, the guards that free or keep buffers, drag
// images, re-rendering after a buffer was freed, and the selected look.

#include "DiagramTestFixture.h"
#include "modCanvasGeometry.h"

#include <QColor>
#include <QPainter>

#include <functional>

namespace {

// Sums the three colour channels, 0 for black to 765 for white, and ignores alpha. Only the order
// of two results matters to the caller.
int Brightness(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel);
}

} // namespace

// Sets place and size by hand, so the expected numbers depend on zoom, scroll and rounding and not
// on a font's metrics. Halves round to the even neighbour.
TEST_F(DiagramTest, DrawRectanglesRoundPositionAndSizeApart)
{
    // The inputs run left, top, height, width, but the expected place runs top before left, in the
    // order CalculateSizeAndLocationForDraw returns it. Keep this in mind when adding a row. In
    // the last case a box at left 5 and 5 wide gives 2 and 2 at half zoom, so it ends at 4,
    // although its right edge of 10 zoomed alone would give 5.
    struct Case {
        float zoom;
        int32_t scrollLeft, scrollTop;
        int32_t left, top, height, width;
        int32_t canvasTop, canvasLeft, zoomedHeight, zoomedWidth;
    };
    const Case cases[] = {
        {1.0F, 0, 0, 14, 14, 40, 100, 14, 14, 40, 100},
        {0.75F, 0, 0, 14, 18, 18, 14, 14, 10, 14, 10},      // 10.5 -> 10, 13.5 -> 14
        {0.75F, 0, 0, 18, 14, 14, 18, 10, 14, 10, 14},
        {0.75F, 5, 7, 14, 18, 18, 14, 7, 5, 14, 10},        // less the scroll origin
        {0.5F, 0, 0, 5, 7, 3, 5, 4, 2, 2, 2},              // 2.5 -> 2, 3.5 -> 4, 1.5 -> 2
    };
    CTable* table = customers;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoom << " at " << c.left << "," << c.top);
        canvas.SetZoom(c.zoom);
        canvas.SetScrollOrigin(c.scrollLeft, c.scrollTop);
        table->setLngLeft(c.left);
        table->setLngTop(c.top);
        table->SetTableSize(c.height, c.width);
        // No case expects -1, so an output the call leaves unwritten fails its comparison.
        int32_t height = -1, width = -1, top = -1, left = -1, zoomedHeight = -1, zoomedWidth = -1;
        table->CalculateSizeAndLocationForDraw(height, width, top, left, zoomedHeight, zoomedWidth);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(top, c.canvasTop);
        EXPECT_EQ(left, c.canvasLeft);
        EXPECT_EQ(zoomedHeight, c.zoomedHeight);
        EXPECT_EQ(zoomedWidth, c.zoomedWidth);
    }
}

// The third expectation column is the plain test (any part shows), the fourth the strict one (the
// whole rectangle fits), chosen by the call's last argument.
TEST_F(DiagramTest, CanvasVisibilityAtZoomAndScroll)
{
    // Rectangles are left, top, right, bottom in unzoomed units, while the scroll origin is in
    // zoomed pixels. "Half zoom with scroll" shows it: 1000, 600, 1400, 1100 halves to 500, 300,
    // 700, 550, and less the origin 500, 300 gives 0, 0, 200, 250, wholly in view.
    struct Case {
        const char* what;
        float zoom;
        double scrollLeft, scrollTop;
        udtRectangle rectangle;
        bool visible;
        bool wholly;
    };
    // The canvas is 800 x 600.
    const Case cases[] = {
        {"in view", 1.0F, 100, 0, {100, 10, 150, 60}, true, true},
        {"right edge on the origin", 1.0F, 100, 0, {40, 10, 100, 60}, false, false},
        {"right edge at the width", 1.0F, 0, 0, {700, 10, 800, 60}, true, true},
        {"one past the width", 1.0F, 0, 0, {700, 10, 801, 60}, true, false},
        {"below the canvas", 1.0F, 0, 0, {10, 600, 50, 650}, false, false},
        {"zero width", 1.0F, 0, 0, {10, 10, 10, 60}, false, false},
        {"right before left", 1.0F, 0, 0, {50, 10, 10, 60}, false, false},
        {"half zoom, far off at 100 %", 0.5F, 0, 0, {1000, 600, 1500, 1100}, true, true},
        {"half zoom past the bottom", 0.5F, 0, 0, {1000, 1100, 1500, 1300}, true, false},
        {"half zoom with scroll", 0.5F, 500, 300, {1000, 600, 1400, 1100}, true, true},
        {"half zoom scrolled past", 0.5F, 500, 300, {100, 100, 1000, 600}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        canvas.SetZoom(c.zoom);
        canvas.SetScrollOrigin(c.scrollLeft, c.scrollTop);
        EXPECT_EQ(canvas.IsRectangleInVisibleClientArea(c.rectangle, false), c.visible);
        EXPECT_EQ(canvas.IsRectangleInVisibleClientArea(c.rectangle, true), c.wholly);
    }
    // The conversion alone: each edge zoomed and rounded apart, less the origin.
    const udtRectangle converted = ConvertRectangleToClientPixels({5, 7, 15, 13}, 0.5F, 100, 50);
    // Left 2.5 goes to 2 and right 7.5 to 8, so the converted rectangle is 6 wide although half of
    // 10 is 5. Boxes are drawn with the size rounded by itself instead, so the two results can
    // differ by a pixel.
    EXPECT_EQ(converted, (udtRectangle{-98, -46, -92, -44}));
}

TEST_F(DiagramTest, BoxesThatMustNotShowDrawNothing)
{
    CComment* comment = AddComment(QStringLiteral("Note"), QStringLiteral("Text"));
    // Both boxes are drawn first so that they hold buffers; a null buffer further down then shows
    // that something freed it.
    customers->DrawTable(false);
    comment->DrawComment(false);
    ASSERT_NE(customers->displayBuffer(), nullptr);
    ASSERT_NE(comment->displayBuffer(), nullptr);

    // Hidden: the draw frees both images; the print and the hit test pass it by.
    udtTableProperties record = customers->udtTableProperties();
    record.blnDisplay = false;
    customers->setUdtTableProperties(record);
    // Wiping the first draw away is what lets a white pixel inside the box prove that the hidden
    // table painted nothing.
    canvas.ClearCanvas(0xFFFFFF);
    customers->DrawTable(false);
    EXPECT_EQ(customers->displayBuffer(), nullptr);
    EXPECT_EQ(canvas.Image().pixel(customers->lngLeft() + 5, customers->lngTop() + 5), qRgb(255, 255, 255));
    EXPECT_FALSE(customers->IsHit(customers->lngLeft() + 1, customers->lngTop() + 1));
    record.blnDisplay = true;
    customers->setUdtTableProperties(record);

    // Without a window a table renders nothing (its size stays), a comment
    // keeps the buffer it had.
    const int32_t height = customers->lngHeight();
    // From here until the canvas is set back, the guards see no target. The table and the comment
    // react differently: RenderTable leaves the table without a buffer, RenderComment leaves the
    // old one in place.
    dbs->setFrmTarget(nullptr);
    customers->RenderTable();
    EXPECT_EQ(customers->displayBuffer(), nullptr);
    EXPECT_EQ(customers->lngHeight(), height);
    comment->RenderComment();
    EXPECT_NE(comment->displayBuffer(), nullptr);
    dbs->setFrmTarget(&canvas);

    // A snapshot holds no buffers and draws nothing.
    std::unique_ptr<CDatabaseSchema> copy = dbs->TakeSnapshot();
    ASSERT_NE(copy, nullptr);
    // The table belongs to the snapshot, so this pointer is good only as long as copy lives.
    CTable* copied = copy->clsTable(1);
    copied->DrawTable(true);
    copied->InitializeDrag(1.0F);
    EXPECT_EQ(copied->displayBuffer(), nullptr);
    EXPECT_EQ(copied->dragImage(), nullptr);
}

// Follows one drag through its whole order: DragTable paints only after InitializeDrag has made
// the image and before TerminateDrag drops it. The display buffer is separate and outlives the
// drag.
TEST_F(DiagramTest, DragImagesExistOnlyBetweenStartAndEnd)
{
    customers->setLngLeft(20);
    customers->setLngTop(20);
    customers->DrawTable(false);
    const int32_t width = customers->lngWidth();
    const int32_t height = customers->lngHeight();
    canvas.ClearCanvas(0xFFFFFF);
    customers->DragTable(300, 300);   // before InitializeDrag
    EXPECT_EQ(Pixel(300 + width / 2, 300 + height / 2), qRgb(255, 255, 255));

    customers->InitializeDrag(0.5F);
    ASSERT_NE(customers->dragImage(), nullptr);
    const CBoxSurface* image = CBoxSurface::Of(customers->dragImage());
    // The zoom is applied when the image is made, so the image itself already has the reduced
    // size.
    EXPECT_EQ(image->dc->lngWidth(), RoundHalfEven(0.5 * width));
    EXPECT_EQ(image->dc->lngHeight(), RoundHalfEven(0.5 * height));
    customers->DragTable(300, 300);
    // A quarter of the full size is the middle of the half-size image: a box 200 wide gives an
    // image 100 wide, with its middle at 50.
    EXPECT_NE(Pixel(300 + width / 4, 300 + height / 4), qRgb(255, 255, 255));

    customers->TerminateDrag();
    // The second call checks that ending a drag that has already ended does no harm.
    customers->TerminateDrag();
    EXPECT_EQ(customers->dragImage(), nullptr);
    // The dragged image is still on the canvas; without this the white check below would read its
    // old pixels.
    canvas.ClearCanvas(0xFFFFFF);
    customers->DragTable(300, 300);
    EXPECT_EQ(Pixel(300 + width / 4, 300 + height / 4), qRgb(255, 255, 255));
    EXPECT_NE(customers->displayBuffer(), nullptr);   // the buffer stays
}

TEST_F(DiagramTest, AFreedBufferIsRenderedAgainByTheNextUseOnly)
{
    CComment* comment = AddComment(QStringLiteral("Note"), QStringLiteral("Text"));
    QImage page(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    struct Use {
        const char* what;
        std::function<void()> run;
    };
    // The lambdas hold references to the test's locals, so they may run only while this test body
    // is active.
    const std::vector<Use> uses = {
        {"draw", [&] { customers->DrawTable(false); }},
        {"drag start", [&] { customers->InitializeDrag(1.0F); }},
        {"print", [&] {
             QPainter painter(&page);
             customers->PrintTable(&painter, 0, 0);
         }},
        {"size", [&] { customers->lngWidth(); }},
        {"rectangle", [&] { customers->GetBoundingRectangle(); }},
    };
    for (const Use& use : uses) {
        SCOPED_TRACE(use.what);
        // Each use starts from a freed buffer, and the null check just before the run makes sure
        // that the use itself, not the move or the zoom, brought the buffer back.
        customers->DeleteDisplayBuffer();
        customers->setLngLeft(customers->lngLeft());   // a move does not render
        canvas.SetZoom(0.5F);                            // nor does a zoom
        EXPECT_EQ(customers->displayBuffer(), nullptr);
        use.run();
        EXPECT_NE(customers->displayBuffer(), nullptr);
        canvas.SetZoom(1.0F);
    }
    // The document frees comments too.
    comment->DrawComment(false);
    ASSERT_NE(comment->displayBuffer(), nullptr);
    // Called on the document rather than on the box, and it still reaches the comment.
    dbs->DeleteDisplayBuffer(false);
    EXPECT_EQ(comment->displayBuffer(), nullptr);
}

TEST_F(DiagramTest, ASelectedBoxIsDarkerAndRaised)
{
    customers->setLngLeft(20);
    customers->setLngTop(20);
    canvas.ClearCanvas(0xFFFFFF);
    customers->DrawTable(false);
    const int32_t width = customers->lngWidth();
    const int32_t height = customers->lngHeight();
    // A pixel of plain background inside the box, below the rows.
    const QPoint sample(20 + width - 4, 20 + height - 4);
    // The next check ties this sample to the back colour. Were it on text or on the frame, the
    // later comparison of brightness would say little.
    const QRgb plain = Pixel(sample.x(), sample.y());
    EXPECT_EQ(plain, QColor(ColorFromRGB(kBack)).rgb());
    const QImage plainImage = canvas.Image().copy(20, 20, width, height);

    customers->setBlnSelected(true);
    customers->DrawTable(false);
    EXPECT_LT(Brightness(Pixel(sample.x(), sample.y())), Brightness(plain));
    // The raised edge is drawn again over the wash: the frame keeps the
    // plain box's colours while the inside darkens.
    const QImage selectedImage = canvas.Image().copy(20, 20, width, height);
    // Column 1 at half height lies on the left frame, which must match exactly; the pixel compared
    // after it lies inside, near the bottom, and must differ.
    EXPECT_EQ(selectedImage.pixel(1, height / 2), plainImage.pixel(1, height / 2));
    EXPECT_NE(selectedImage.pixel(width / 2, height - 4), plainImage.pixel(width / 2, height - 4));
    customers->setBlnSelected(false);
}
