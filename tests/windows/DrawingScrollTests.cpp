// The canvas drawing, the view services and scrolling into view.

#include "WindowTestFixture.h"

#include "modWindows32API.h"

#include <QPainter>
#include <QScrollBar>

namespace DrawingScrollTests_ {

using windowtest::WindowTest;

// Gives each frame colour of the palette its own value, so that one pixel tells which edge was
// drawn there. The resolution is fixed as well, which makes a page of 2 inches 192 pixels.
class DrawingTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->dotsPerInchX = 96;
        window->dotsPerInchY = 96;
        QPalette colours = window->palette();
        colours.setColor(QPalette::Base, QColor(250, 250, 250));
        colours.setColor(QPalette::Light, QColor(255, 255, 255));
        colours.setColor(QPalette::Midlight, QColor(220, 220, 220));
        colours.setColor(QPalette::Dark, QColor(128, 128, 128));
        colours.setColor(QPalette::Shadow, QColor(10, 10, 10));
        window->setPalette(colours);
        // This setting is not held by the window, so it would outlast the test. TearDown therefore
        // puts it back to -1.
        SetWaitCeiling(0);
    }
    void TearDown() override
    {
        SetWaitCeiling(-1);
        WindowTest::TearDown();
    }
    QColor Pixel(int x, int y) const { return window->ClientAreaImage().pixelColor(x, y); }
    // Looks for dark text. The 80 lies below the background's 250 and the dark edge's 128 but
    // above the shadow's 10, so the searched area must not touch a shadow line. QRect's bottom and
    // right are inclusive, hence the <=.
    bool AnyBlackIn(const QRect& area) const
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (Pixel(x, y).lightness() < 80)
                    return true;
        return false;
    }
};

// A raised frame is light at the top and left, dark and shadowed at the bottom and right. The
// grid's outermost top and left lines would lie at -1, off the canvas, so only its light line at 0
// can be tested there.
TEST_F(DrawingTest, TheGridAndItsPagesHaveRaisedFrames)
{
    struct Case {
        bool pageLines;
        QPoint point;
        QColor expected;
    };
    const QColor light(255, 255, 255);
    const QColor midlight(220, 220, 220);
    const QColor dark(128, 128, 128);
    const QColor shadow(10, 10, 10);
    const QColor background(250, 250, 250);
    // Two by two pages of 192 pixels: the grid is 384 square, its frame one
    // pixel outside it; each page frame lies on the page's own pixels.
    const std::vector<Case> cases = {
        {false, {100, 0}, light},        {false, {0, 100}, light},       {false, {100, 383}, dark},
        {false, {383, 100}, dark},       {false, {100, 384}, shadow},    {false, {384, 100}, shadow},
        {false, {100, 191}, background}, {false, {100, 192}, background},
        {true, {100, 0}, midlight},      {true, {100, 1}, light},        {true, {100, 191}, shadow},
        {true, {100, 190}, dark},        {true, {100, 192}, midlight},   {true, {100, 193}, light},
        {true, {300, 192}, midlight},    {true, {100, 384}, shadow},
    };
    for (const Case& test : cases) {
        SetPages(2, 2, 2.0F, 2.0F, test.pageLines, false);
        window->DrawDatabaseSchema(false, false);
        EXPECT_EQ(Pixel(test.point.x(), test.point.y()), test.expected)
            << "lines " << test.pageLines << " at " << test.point.x() << "," << test.point.y();
    }
}

// The page lines are off here, so a dark pixel near a page corner can only come from its number.
// The search starts at (3, 2) from each corner, and the middle of a page has to stay empty.
TEST_F(DrawingTest, PageNumbersStandAtEachPagesCornerWhenAsked)
{
    SetPages(2, 2, 2.0F, 2.0F, false, true);
    window->DrawDatabaseSchema(false, false);
    for (const QPoint& corner : {QPoint(0, 0), QPoint(192, 0), QPoint(0, 192), QPoint(192, 192)})
        EXPECT_TRUE(AnyBlackIn(QRect(corner + QPoint(3, 2), QSize(10, 12)))) << corner.x() << "," << corner.y();
    EXPECT_FALSE(AnyBlackIn(QRect(60, 60, 60, 60)));
    SetPages(2, 2, 2.0F, 2.0F, false, false);
    window->DrawDatabaseSchema(false, false);
    EXPECT_FALSE(AnyBlackIn(QRect(3, 2, 10, 12)));
    // At 5 % the numbers keep their size.
    SetPages(2, 2, 2.0F, 2.0F, false, true);
    int32_t level = -19;
    window->Zoom(level);
    // At 5 % the grid is 384 * 0.05 = 19.2 pixels wide. The area ends at 15, short of the grid's
    // shadow line, so the dark pixels found are those of a number.
    EXPECT_TRUE(AnyBlackIn(QRect(2, 0, 14, 14)));
}

TEST_F(DrawingTest, AScrolledCanvasShowsThePageFramesAndNumbersAsTheUnscrolledOneWhereTheyMeet)
{
    // Eight by eight pages of 192 pixels, far more than the canvas shows; the
    // scroll origins put page edges on, just inside and just outside the
    // canvas's sides.
    SetPages(8, 8, 2.0F, 2.0F, true, true);
    window->HandleFormResize();
    window->hsbClientArea()->setValue(0);
    window->vsbClientArea()->setValue(0);
    window->DrawDatabaseSchema(false, false);
    // A deep copy, because the later draws paint into the image that ClientAreaImage returns.
    const QImage unscrolled = window->ClientAreaImage().copy();
    const int width = window->ClientAreaWidth();
    const int height = window->ClientAreaHeight();
    // The largest origin below is 384. If the bars ended before that, the value would be cut off
    // and the comparison would use the wrong offset.
    ASSERT_GT(window->hsbClientArea()->maximum(), 400);
    ASSERT_GT(window->vsbClientArea()->maximum(), 400);
    // At 191 the first page's shadow line falls on canvas pixel 0, at 192 the next page's first
    // line does, and at 193 that line is just outside.
    for (const int origin : {1, 2, 190, 191, 192, 193, 383, 384}) {
        window->hsbClientArea()->setValue(origin);
        window->vsbClientArea()->setValue(origin);
        window->DrawDatabaseSchema(false, false);
        const QImage& scrolled = window->ClientAreaImage();
        int differing = 0;
        // Canvas pixel (x, y) scrolled by the origin shows what stood at (x + origin, y + origin)
        // before. The loops stop where that point would leave the unscrolled image.
        for (int y = 0; y + origin < height; ++y)
            for (int x = 0; x + origin < width; ++x)
                differing += scrolled.pixel(x, y) != unscrolled.pixel(x + origin, y + origin) ? 1 : 0;
        EXPECT_EQ(differing, 0) << "origin " << origin;
    }
}

// The frame is drawn on the box's edges at top 60 and left 50, and its inside keeps the
// background. It is then removed in three ways: by restoring the background, by a full redraw and
// by a clear.
TEST_F(DrawingTest, AHighlightLastsUntilTheNextClearOrRedraw)
{
    SetPages(2, 2, 2.0F, 2.0F);
    window->DrawDatabaseSchema(false, false);
    const udtRectangle box{50, 60, 150, 120};
    window->HighlightRectangle(box);
    const QColor yellow(255, 255, 0);
    EXPECT_EQ(Pixel(100, 60), yellow);
    EXPECT_EQ(Pixel(50, 90), yellow);
    EXPECT_EQ(Pixel(100, 90), QColor(250, 250, 250));
    // The image under the frame became the background: a clear takes the frame away.
    window->RestoreClientAreaBackground();
    EXPECT_NE(Pixel(100, 60), yellow);
    window->HighlightRectangle(box);
    window->DrawDatabaseSchema(false, false);
    EXPECT_NE(Pixel(100, 60), yellow);
    window->HighlightRectangle(box);
    window->ClearClientArea(true);
    EXPECT_NE(Pixel(100, 60), yellow);
    EXPECT_EQ(Pixel(100, 0), QColor(255, 255, 255));   // the grid's frame is drawn again
}

// The canvas is painted in a marker colour first. The pixel at (100, 0) lies on the grid's top
// edge, so any drawing at all would change it.
TEST_F(DrawingTest, ASnapshotWindowDrawsNothing)
{
    SetPages(2, 2, 2.0F, 2.0F);
    {
        QPainter painter(&window->ClientAreaImage());
        painter.fillRect(QRect(0, 0, 400, 400), QColor(1, 2, 3));
    }
    document().setBlnCopy(true);
    window->DrawDatabaseSchema(true, true);
    EXPECT_EQ(Pixel(100, 0), QColor(1, 2, 3));
    EXPECT_EQ(document().frmTarget(), nullptr);
    // Without a window the document itself draws nothing either.
    document().DrawDatabaseSchema(true, false);
    EXPECT_EQ(Pixel(100, 0), QColor(1, 2, 3));
}

// With the view scrolled by 100, a diagram x of 150 is client pixel 50. A right edge of 100 +
// width lands exactly on the client width and still counts as completely visible; one more does
// not.
TEST_F(DrawingTest, VisibilityOfRectanglesOnTheCanvas)
{
    SetPages(6, 6);
    window->SetHorizontalScrollValue(100);
    const int32_t width = window->ClientAreaWidth();
    struct Case {
        udtRectangle rectangle;
        bool completely;
        bool visible;
    };
    const std::vector<Case> cases = {
        {{100, 10, 150, 50}, false, true},
        {{100, 10, 150, 50}, true, true},
        {{40, 10, 100, 50}, false, false},   // its right edge lands on client pixel 0, outside
        {{100, 10, 100 + width, 50}, true, true},
        {{100, 10, 101 + width, 50}, true, false},
        {{100, 10, 100, 50}, false, false},   // no width
        {{150, 10, 100, 50}, false, false},   // right before left
    };
    for (const Case& test : cases)
        EXPECT_EQ(window->IsRectangleInVisibleClientArea(test.rectangle, test.completely), test.visible)
            << test.rectangle.left << " " << test.rectangle.right << " " << test.completely;
}

class ScrollIntoViewTest : public DrawingTest {
protected:
    // A visible canvas 500 pixels high over a large diagram.
    void SetUpView(int32_t canvasHeight)
    {
        // The window has to be higher than the canvas by the scroll bar and one more pixel. The
        // assertion after it confirms the sum, since the expected scroll values are worked out
        // from the exact canvas height.
        window->resize(800, canvasHeight + BarExtent() + 1);
        SetPages(6, 6);
        ASSERT_EQ(window->ClientAreaHeight(), canvasHeight);
    }
    int32_t VerticalValue() const { return window->vsbClientArea()->value(); }
};

// A top outside the view is brought to 14 inside it: 1000 - 14 = 986, and 5 - 14 = -9 is held to
// 0. If only the bottom is outside, the view moves just far enough: 560 - 500 = 60.
TEST_F(ScrollIntoViewTest, TheWorkedExamples)
{
    SetUpView(500);
    struct Case {
        int32_t level;
        int32_t start;
        int32_t top;
        int32_t bottom;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {0, 0, 1000, 1100, 986},   // top below the view: 14 inside
        {0, 0, 450, 560, 60},      // bottom alone below: onto the bottom edge
        {0, 0, 450, 1200, 0},      // taller than the view with its top in view
        {0, 300, 5, 50, 0},        // -9 held to the range
        {0, 0, 500, 560, 60},      // the first row below the view counts as in view
        {0, 0, 100, 200, 0},       // wholly in view
    };
    for (const Case& test : cases) {
        int32_t level = test.level;
        window->Zoom(level);
        // The start is set in each round because the previous row has left the bar somewhere else.
        // The rectangles span 10 to 60 across, which is always in view, so only the vertical bar
        // matters.
        window->SetVerticalScrollValue(test.start);
        window->ScrollToRectangle(udtRectangle{10, test.top, 60, test.bottom});
        EXPECT_EQ(VerticalValue(), test.expected) << test.top << ".." << test.bottom;
    }
}

// 1000 at 50 % is canvas 500, below the 400 pixel view, and 500 - 14 = 486. A margin in diagram
// units would shrink to 7 and give 493.
TEST_F(ScrollIntoViewTest, HalfZoomMarginIsInCanvasPixels)
{
    SetUpView(400);
    int32_t level = -10;
    window->Zoom(level);
    window->SetVerticalScrollValue(0);
    window->ScrollToRectangle(udtRectangle{10, 1000, 60, 1100});
    EXPECT_EQ(VerticalValue(), 486);
}

TEST_F(ScrollIntoViewTest, AcrossTheSameRulesApply)
{
    SetUpView(500);
    const int32_t width = window->ClientAreaWidth();
    window->ScrollToRectangle(udtRectangle{width + 300, 10, width + 400, 60});
    EXPECT_EQ(window->hsbClientArea()->value(), width + 300 - 14);
    EXPECT_EQ(VerticalValue(), 0);
    // Back to 0, so that the right edge at width + 50 overshoots the view by exactly the 50
    // expected below.
    window->SetHorizontalScrollValue(0);
    window->ScrollToRectangle(udtRectangle{width - 50, 10, width + 50, 60});
    EXPECT_EQ(window->hsbClientArea()->value(), 50);
}

TEST_F(ScrollIntoViewTest, NothingScrollsDuringAGestureForEmptyRectanglesOrHiddenBars)
{
    SetUpView(500);
    window->lngMouseState = MouseStateFrameSelect;
    window->ScrollToRectangle(udtRectangle{10, 1000, 60, 1100});
    EXPECT_EQ(VerticalValue(), 0);
    // Idle again, or the two empty rectangles would be turned away by the gesture rule and prove
    // nothing. The first has no height, the second has its right edge before its left.
    window->lngMouseState = MouseStateIdle;
    window->ScrollToRectangle(udtRectangle{10, 1000, 60, 1000});
    window->ScrollToRectangle(udtRectangle{60, 1000, 10, 1100});
    EXPECT_EQ(VerticalValue(), 0);
    // A grid that fits down the canvas scrolls only across.
    window->resize(800, 2000);
    SetPages(6, 1);
    ASSERT_FALSE(window->VerticalBarShown());
    window->ScrollToRectangle(udtRectangle{2000, 300, 2100, 400});
    EXPECT_EQ(VerticalValue(), 0);
    EXPECT_EQ(window->hsbClientArea()->value(), 2000 - 14);
}

} // namespace DrawingScrollTests_
