// The offscreen canvas's view services: the scroll arithmetic the document
// window shares, scrolling a rectangle into view within the page grid, the
// highlight frame, clearing, the full redraw kept as the background
// picture, and the smart redraw's pixels where boxes overlap or touch.

#include "diagram/DiagramTestFixture.h"

#include "modCanvasGeometry.h"

namespace CanvasViewServicesTests_ {

// The expected values follow two rules. A near edge outside the view moves the origin to that edge
// less the margin of 14; a far edge alone outside moves it to that edge less the extent, with no
// margin. The result is not held to the grid here, so an edge at 5 gives 5 - 14 = -9.
TEST(CanvasScrollArithmetic, OneAxisMovesJustFarEnoughForTheSpanToShow)
{
    struct Case {
        const char* what;
        int32_t lead;
        int32_t trail;
        int32_t origin;
        int32_t extent;
        bool moves;
        int32_t value;
    };
    // Far edge alone: 560 - 500 = 60. A near edge at exactly origin + extent (500) still counts as
    // showing, so 510 - 500 = 10 is expected and not 500 - 14 = 486. A span longer than the view
    // stays put once its near edge shows, since moving to the far edge would push the near one
    // out.
    const Case cases[] = {
        {"near edge below the view", 1000, 1100, 0, 500, true, 986},
        {"far edge alone below, fits", 450, 560, 0, 500, true, 60},
        {"taller than the view, near edge showing", 450, 1200, 0, 500, false, 0},
        {"near edge above the view", 5, 50, 300, 500, true, -9},
        {"near edge on the first row below the view counts as in view", 500, 510, 0, 500, true, 10},
        {"in view", 100, 150, 0, 500, false, 0},
        {"far edge exactly on the view's edge", 100, 500, 0, 500, false, 0},
        {"near edge before the origin, view scrolled", 280, 320, 300, 500, true, 266},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Preset to 0, which is also what the rows that do not move expect to find afterwards.
        int32_t value = 0;
        EXPECT_EQ(ScrollValueToShowSpan(c.lead, c.trail, c.origin, c.extent, 14, value), c.moves);
        EXPECT_EQ(value, c.value);
    }
    // Zoomed grid length less the view: 2000 x 0.5 - 600 = 400. The second grid is shorter than
    // the view, 500 - 600 = -100, and the limit stops at 0.
    EXPECT_EQ(MaximumScrollOrigin(2000, 0.5F, 600), 400);
    EXPECT_EQ(MaximumScrollOrigin(1000, 0.5F, 600), 0);
}

class CanvasServicesTest : public DiagramTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the next lines use its document and canvas. The
        // white clear gives the pixel checks a known paper colour.
        DiagramTest::SetUp();
        canvas.SetDocument(dbs.get());
        canvas.ClearCanvas(0xFFFFFF);
    }
    template <typename Box>
    static void Place(Box* box, int32_t left, int32_t top)
    {
        box->setLngLeft(left);
        box->setLngTop(top);
    }
    // The scale's left and top are the scroll origin in zoomed pixels, not in document units.
    udtPoint Origin() const
    {
        return udtPoint{int32_t(canvas.ClientAreaScaleLeft()), int32_t(canvas.ClientAreaScaleTop())};
    }
};

TEST_F(CanvasServicesTest, ScrollingBringsARectangleIntoViewWithinThePageGrid)
{
    const int32_t width = dbs->lngWidth();
    const int32_t height = dbs->lngHeight();
    // With a view 600 high, a grid over 2000 leaves the last origin at 100 % above 1400, so the
    // expected 986 is not cut short by the grid's end.
    ASSERT_GT(height, 2000);
    struct Case {
        const char* what;
        float zoom;
        udtPoint start;
        udtRectangle rectangle;
        udtPoint origin;
    };
    // The view is 800 x 600. At 50 % the top edge 1400 lands at 700, and 700 - 14 = 686. An origin
    // of 5 - 14 = -9 is held at 0. The empty rectangle has left equal to right and must not
    // scroll, though it lies below the view.
    const Case cases[] = {
        {"below the view", 1.0F, {0, 0}, {100, 1000, 300, 1100}, {0, 986}},
        {"bottom edge alone below the view", 1.0F, {0, 0}, {100, 550, 300, 660}, {0, 60}},
        {"above and left of the view: held at 0", 1.0F, {500, 300}, {5, 5, 50, 50}, {0, 0}},
        {"right of the view", 1.0F, {0, 0}, {900, 100, 1000, 200}, {886, 0}},
        {"at 50 %", 0.5F, {0, 0}, {100, 1400, 300, 1500}, {0, 686}},
        {"already wholly in view", 1.0F, {40, 40}, {100, 100, 300, 300}, {40, 40}},
        {"empty", 1.0F, {0, 0}, {100, 1000, 100, 1100}, {0, 0}},
        {"past the grid's end: held at its last origin", 1.0F, {0, 0}, {width - 30, height - 30, width - 1, height - 1},
         {width - 800, height - 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case sets its own zoom and origin, so none depends on where the one before it
        // ended.
        canvas.SetZoom(c.zoom);
        canvas.SetScrollOrigin(c.start.x, c.start.y);
        canvas.ScrollToRectangle(c.rectangle);
        EXPECT_EQ(Origin(), c.origin);
    }
}

TEST_F(CanvasServicesTest, TheHighlightFramesTheRectangleOverTheDrawingItKeepsAsBackground)
{
    canvas.SetScrollOrigin(50, 0);
    // Document x is shifted by the scroll origin of 50: 150 to 250 becomes 100 to 200 in the
    // picture. The right and bottom edges are drawn on the converted coordinates themselves, so
    // columns 100 and 200 are both yellow.
    canvas.HighlightRectangle(udtRectangle{150, 100, 250, 150});
    const QRgb yellow = qRgb(255, 255, 0);
    const QRgb white = qRgb(255, 255, 255);
    // The frame runs along the converted rectangle (100, 100)-(200, 150).
    EXPECT_EQ(Pixel(150, 100), yellow);
    EXPECT_EQ(Pixel(100, 125), yellow);
    EXPECT_EQ(Pixel(200, 125), yellow);
    EXPECT_EQ(Pixel(150, 150), yellow);
    EXPECT_EQ(Pixel(150, 125), white);
    EXPECT_EQ(Pixel(150, 110), white);
    // The background is the picture without the frame; if it held the frame, clearing back to it
    // could not remove the yellow.
    EXPECT_EQ(canvas.BackgroundPicture().pixel(150, 100), white);
    canvas.ClearToBackground();
    EXPECT_EQ(Pixel(150, 100), white);
}

TEST_F(CanvasServicesTest, TheFullRedrawIsKeptAsTheBackgroundAndClearingDropsIt)
{
    Place(customers, 20, 20);
    const QRgb white = qRgb(255, 255, 255);
    canvas.HighlightRectangle(udtRectangle{400, 400, 500, 500});
    canvas.DrawDatabaseSchema(false, false);
    // The table is drawn; the earlier frame is gone.
    EXPECT_NE(Pixel(25, 25), white);
    EXPECT_EQ(Pixel(450, 400), white);
    EXPECT_EQ(canvas.BackgroundPicture(), canvas.Image());
    // Drag feedback drawn over it goes at the next clear back to it.
    const QImage drawn = canvas.Image();
    canvas.HighlightRectangle(udtRectangle{400, 400, 500, 500});
    canvas.ClearToBackground();
    EXPECT_EQ(canvas.Image(), drawn);
    // Clearing the client area leaves the canvas blank, with no background.
    canvas.ClearClientArea(true);
    EXPECT_EQ(Pixel(25, 25), white);
    EXPECT_TRUE(canvas.BackgroundPicture().isNull());

    // A snapshot's redraw draws nothing, not even the clear.
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    canvas.DrawDatabaseSchema(false, false);
    const QImage before = canvas.Image();
    canvas.SetDocument(snapshot.get());
    canvas.DrawDatabaseSchema(true, false);
    EXPECT_EQ(canvas.Image(), before);
    // The canvas was given a plain pointer and the snapshot dies with this scope, so the lasting
    // document goes back in first.
    canvas.SetDocument(dbs.get());
}

TEST_F(CanvasServicesTest, ASelectionChangeLeavesTheUpperBoxesOverlappingOrTouchingItAsTheyWere)
{
    CComment* note = AddComment(QStringLiteral("Note"), QStringLiteral("Some words of text"), 100, 100);
    udtViewProperties record;
    record.strRootName = QStringLiteral("Listing");
    record.blnManualEdit = true;
    record.strViewSQL = QStringLiteral("CREATE VIEW Listing AS SELECT One FROM Alpha");
    record.blnDisplay = true;
    auto made = std::make_unique<CView>();
    // Ownership moves into the document at Append, so the plain pointer is taken beforehand for
    // the later calls.
    CView* view = made.get();
    view->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
    dbs->Append(std::move(made));
    view->setUdtViewProperties(record);
    Place(customers, 20, 300);
    canvas.DrawDatabaseSchema(false, false);
    // The view over the comment's lower right part; Orders touching
    // Customers by one pixel column.
    const udtRectangle comment = note->GetBoundingRectangle();
    Place(view, comment.left + 20, comment.top + 15);
    // A rectangle's right is its last column, so placing Orders' left on it makes the two boxes
    // share exactly one column.
    Place(orders, customers->GetBoundingRectangle().right, 310);
    canvas.DrawDatabaseSchema(false, false);
    // The view starts inside the comment, so its own left and top begin the overlap and only the
    // far edges need the smaller of the two.
    const udtRectangle overlap{view->GetBoundingRectangle().left, view->GetBoundingRectangle().top,
                               std::min(comment.right, view->GetBoundingRectangle().right),
                               std::min(comment.bottom, view->GetBoundingRectangle().bottom)};
    // An empty overlap would give the loops nothing to sample, and the comparison would then hold
    // without showing anything.
    ASSERT_FALSE(IsRectangleEmpty(overlap));
    const udtRectangle right = orders->GetBoundingRectangle();
    ASSERT_EQ(right.left, customers->GetBoundingRectangle().right);

    // Pixels of the view over the comment and of Orders' first column.
    const auto samples = [&] {
        std::vector<QRgb> pixels;
        for (int32_t y = overlap.top; y < overlap.bottom; y += 3)
            for (int32_t x = overlap.left; x < overlap.right; x += 3)
                pixels.push_back(Pixel(x, y));
        // The shared column is sampled only down to the shorter box's bottom, that row included.
        const int32_t bottom = std::min(right.bottom, customers->GetBoundingRectangle().bottom);
        for (int32_t y = right.top; y <= bottom; ++y)
            pixels.push_back(Pixel(right.left, y));
        return pixels;
    };
    const std::vector<QRgb> before = samples();
    // The full redraws above must not count among the reports, which are matched to the two
    // selections by position.
    canvas.ClearRepaintReports();
    dbs->SetSelectedComment(note->lngCommentID(), true, false, false, true);
    dbs->SetSelectedTable(customers->lngTableID(), true, false, false, true);
    EXPECT_EQ(samples(), before);
    // Each selection reported the boxes it painted, the upper ones included.
    ASSERT_EQ(canvas.RepaintReports().size(), 2U);
    // The order matters in this comparison: the selected box comes first, then the one lying over
    // it.
    EXPECT_EQ(canvas.RepaintReports()[0], (std::vector<udtRectangle>{comment, view->GetBoundingRectangle()}));
    EXPECT_EQ(canvas.RepaintReports()[1],
              (std::vector<udtRectangle>{customers->GetBoundingRectangle(), orders->GetBoundingRectangle()}));
}

} // namespace CanvasViewServicesTests_
