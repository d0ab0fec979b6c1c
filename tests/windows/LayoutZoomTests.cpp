// Canvas layout, scroll bars, zoom and the wheel on a real window.

#include "WindowTestFixture.h"

#include "CTreeView.h"
#include "modWindows32API.h"

#include <QScrollBar>

namespace LayoutZoomTests_ {

using windowtest::WindowTest;

// Short names for the two scroll bars, and a zoom helper for callers whose level is const.
class LayoutTest : public WindowTest {
protected:
    QScrollBar* vertical() const { return window->vsbClientArea(); }
    QScrollBar* horizontal() const { return window->hsbClientArea(); }
    void SetZoom(int32_t level)
    {
        // Zoom takes its level by reference and writes the limited value back. The parameter here
        // is a copy, so the caller's value stays as it was.
        window->Zoom(level);
    }
};

TEST_F(LayoutTest, SmallChangeIsATenthOfThePageMadeOdd)
{
    // A tenth is rounded and an even result goes up by one. 96 gives 9.6, rounded to 10, then 11.
    // 53 gives 5, which is odd already. 4 gives 0, then 1, so the step is not zero.
    const std::vector<std::pair<int32_t, int32_t>> cases = {{96, 11}, {105, 11}, {53, 5}, {50, 5}, {4, 1}, {480, 49}};
    for (const auto& [large, small] : cases)
        EXPECT_EQ(frmDatabaseSchema::ScrollbarSmallChange(large), small) << large;
}

TEST_F(LayoutTest, RangesAndStepsFollowTheZoomedGrid)
{
    // Pages of 5 inches: 480 pixels at 96 dots per inch.
    window->dotsPerInchX = 96;
    window->dotsPerInchY = 96;
    const int32_t bar = BarExtent();
    // The canvas gives up the thickness of a scroll bar and one more pixel in each direction.
    const int32_t canvasWidth = 800 - bar - 1;
    const int32_t canvasHeight = 600 - bar - 1;
    struct Case {
        int32_t level;
        int32_t verticalMax;
        int32_t verticalLarge;
        int32_t verticalSmall;
        bool horizontalShown;
        int32_t horizontalMax;
        int32_t horizontalLarge;
    };
    // Max is the diagram's size less the canvas, plus half an inch of margin: 48 pixels at full
    // size and 24 at 50 %. With a bar of b pixels the first vertical Max is 1920 - (599 - b) + 48
    // = 1369 + b. In the second row the bar's height cancels out, which leaves 960 - 599 + 24 =
    // 385.
    const std::vector<Case> cases = {
        // 3 across, 4 down: 1440 x 1920.
        {0, 1920 - canvasHeight + 48, 480, 49, true, 1440 - canvasWidth + 48, 480},
        // At 50 %: 720 x 960; the width fits, the horizontal bar goes and
        // the canvas takes its height: the vertical Max loses the bar's height.
        {-10, 960 - canvasHeight + 24 - bar, 240, 25, false, 720 - canvasWidth + 24, 240},
    };
    SetPages(3, 4);
    for (const Case& test : cases) {
        SetZoom(test.level);
        EXPECT_TRUE(window->VerticalBarShown()) << test.level;
        EXPECT_EQ(vertical()->maximum(), test.verticalMax) << test.level;
        EXPECT_EQ(vertical()->pageStep(), test.verticalLarge) << test.level;
        EXPECT_EQ(vertical()->singleStep(), test.verticalSmall) << test.level;
        EXPECT_EQ(window->HorizontalBarShown(), test.horizontalShown) << test.level;
        EXPECT_EQ(horizontal()->pageStep(), test.horizontalLarge) << test.level;
        // A hidden bar has no range worth checking, so its maximum is compared just when it is
        // shown.
        if (test.horizontalShown) {
            EXPECT_EQ(horizontal()->maximum(), test.horizontalMax) << test.level;
        }
    }
}

TEST_F(LayoutTest, TheVerticalBarHidesAtAnExactFitAndShowsOnePixelMore)
{
    window->dotsPerInchX = 96;
    window->dotsPerInchY = 96;
    const int32_t bar = BarExtent();
    struct Case {
        int32_t windowHeight;
        bool shown;
        int32_t maximum;
    };
    // One page down (480), two across (960, wider than the canvas).
    const std::vector<Case> cases = {{480 + bar + 1, false, 0}, {480 + bar, true, 49}};
    for (const Case& test : cases) {
        window->resize(800, test.windowHeight);
        SetPages(2, 1);
        EXPECT_EQ(window->ClientAreaHeight(), test.windowHeight - bar - 1) << test.windowHeight;
        EXPECT_EQ(window->VerticalBarShown(), test.shown) << test.windowHeight;
        if (test.shown)
            EXPECT_EQ(vertical()->maximum(), test.maximum) << test.windowHeight;
        else
            EXPECT_EQ(vertical()->value(), 0);
        EXPECT_TRUE(window->HorizontalBarShown()) << test.windowHeight;
    }
}

TEST_F(LayoutTest, ASmallDiagramHidesBothBarsAndDrawsFromTheCorner)
{
    SetPages(1, 1, 2.0F, 2.0F);
    EXPECT_FALSE(window->VerticalBarShown());
    EXPECT_FALSE(window->HorizontalBarShown());
    EXPECT_EQ(window->ClientAreaScaleLeft(), 0);
    EXPECT_EQ(window->ClientAreaScaleTop(), 0);
    // The canvas starts one pixel to the right of the explorer panel, which takes no width here.
    EXPECT_EQ(window->picClientArea()->geometry().left(), 1);
}

TEST_F(LayoutTest, TheExplorerPanelKeepsItsGripAndTheCanvas190Pixels)
{
    struct Case {
        int32_t windowWidth;
        int32_t remembered;
        int32_t panelWidth;
    };
    // The panel gets its remembered width, but no more than the window less 190 and no less than
    // the 11 pixels of the grip. 300 - 190 gives 110. 200 - 190 gives 10, raised to 11. At 800
    // there is room for the full 190.
    const std::vector<Case> cases = {{150, 190, 11}, {200, 190, 11}, {201, 190, 11}, {300, 190, 110}, {800, 190, 190}};
    for (const Case& test : cases) {
        window->resize(test.windowWidth, 400);
        window->lngSchemaExplorerWidth = test.remembered;
        window->ExpandExplorer();
        window->HandleFormResize();
        EXPECT_EQ(window->picExplorer()->width(), test.panelWidth) << test.windowWidth;
        EXPECT_EQ(window->GetCurrentSchemaExplorerWidth(), test.panelWidth) << test.windowWidth;
        EXPECT_GE(window->tvwSchemaExplorer()->width(), 0);
        EXPECT_GE(window->ClientAreaWidth(), 0);
        EXPECT_EQ(window->picClientArea()->geometry().left(), test.panelWidth + 1) << test.windowWidth;
    }
    // Unpinned, only the grip takes room; collapsed to the shown grip strip
    // the same; hidden, nothing.
    window->blnSchemaExplorerPinned = false;
    EXPECT_EQ(window->GetCurrentSchemaExplorerWidth(), 11);
    window->CollapseExplorer();
    EXPECT_EQ(window->GetCurrentSchemaExplorerWidth(), 11);
    window->picExplorer()->hide();
    EXPECT_EQ(window->GetCurrentSchemaExplorerWidth(), 0);
}

TEST_F(LayoutTest, DragsLimitTheScrollRequests)
{
    window->dotsPerInchX = 96;
    window->dotsPerInchY = 96;
    SetPages(4, 4);
    window->SetVerticalScrollValue(600);
    window->SetHorizontalScrollValue(600);
    // The expected limits below are worked out from a scroll position of 600, so the test stops if
    // the bar did not reach it.
    ASSERT_EQ(vertical()->value(), 600);
    const int32_t height = window->ClientAreaHeight();
    const int32_t width = window->ClientAreaWidth();
    struct Case {
        int32_t state;
        bool clipped;
        int32_t request;
        int32_t verticalExpected;
        int32_t horizontalExpected;
    };
    // Clip (in canvas client pixels) left 100, top 120, right 300, bottom 250.
    const std::vector<Case> cases = {
        {MouseStateIdle, true, -5000, -5000, -5000},
        {MouseStateDraggingBoxes, true, -5000, 0, 0},
        {MouseStateDraggingBoxes, true, 90000, vertical()->maximum(), horizontal()->maximum()},
        {MouseStateDraggingEndPoint, true, -5000, 600 - (height - 120 - 14), 600 - (width - 100 - 14)},
        {MouseStateDraggingSegment, true, 5000, 600 + 250 - 14, 600 + 300 - 14},
        {MouseStateFrameSelect, true, 5000, 5000, 5000},
    };
    for (const Case& test : cases) {
        udtRectangle clip{100, 120, 300, 250};
        if (test.clipped)
            ClipMouseCursor(window->picClientArea()->viewport(), clip);
        window->lngMouseState = test.state;
        EXPECT_EQ(window->LimitVerticalScrollValueIfDragging(test.request), test.verticalExpected) << test.state;
        EXPECT_EQ(window->LimitHorizontalScrollValueIfDragging(test.request), test.horizontalExpected) << test.state;
        // Released in each pass, so a clip does not reach the next case or the unclipped check
        // after the loop.
        UnClipMouseCursor();
    }
    // Without a clip the whole screen in canvas client pixels stands for it.
    window->lngMouseState = MouseStateDraggingEndPoint;
    const udtRectangle screen = GetMouseCursorClip(window->picClientArea()->viewport());
    // The same lower limit as before, with the top of the screen in place of 120. If that limit
    // lies beyond the request, the request itself stands.
    EXPECT_EQ(window->LimitVerticalScrollValueIfDragging(-50000),
              std::max(-50000, 600 - (height - screen.top - 14)));
    window->lngMouseState = MouseStateIdle;
}

TEST_F(LayoutTest, ADiagramWiderThan32767PixelsScrollsToItsFarEdge)
{
    window->dotsPerInchX = 192;
    window->dotsPerInchY = 192;
    SetPages(12, 1, 24.0F, 2.0F);
    // 32767 is the largest signed 16-bit number. The test means nothing unless the diagram is
    // wider than that.
    ASSERT_GT(document().lngWidth(), 32767);
    window->SetHorizontalScrollValue(document().lngWidth());
    EXPECT_EQ(horizontal()->value(), horizontal()->maximum());
    // The request lies past the end and stops at the maximum, which includes half an inch of
    // margin: 96 pixels at 192 dots per inch.
    EXPECT_EQ(window->ClientAreaScaleLeft(), document().lngWidth() - window->ClientAreaWidth() + 96);
}

TEST_F(LayoutTest, TheCanvasSizeFollowsTheWindowsResolution)
{
    struct Case {
        double dpi;
        int32_t width;
    };
    // Two pages of 5 inches each: 5 x 120 = 600 pixels per page at 120 dots per inch, and half an
    // inch is 60.
    for (const Case& test : std::vector<Case>{{96, 2 * 480}, {120, 2 * 600}, {144, 2 * 720}}) {
        window->dotsPerInchX = test.dpi;
        window->dotsPerInchY = test.dpi;
        SetPages(2, 1);
        EXPECT_EQ(document().lngWidth(), test.width) << test.dpi;
        EXPECT_EQ(window->HalfInchPixels(), static_cast<int32_t>(test.dpi / 2));
    }
}

TEST_F(LayoutTest, ZoomFactorsAndPercentagesOfTheTwentyLevels)
{
    EXPECT_EQ(frmDatabaseSchema::ZoomFactorOfLevel(0), 1.0F);
    EXPECT_EQ(frmDatabaseSchema::ZoomFactorOfLevel(-1), 0.949999988F);
    EXPECT_EQ(frmDatabaseSchema::ZoomFactorOfLevel(-5), 0.75F);
    EXPECT_EQ(frmDatabaseSchema::ZoomFactorOfLevel(-10), 0.5F);
    // The factors are compared as exact single-precision values. This one is a little under a
    // quarter, so 480 times it falls just short of 120 and would truncate to 119, where 0.25F
    // gives 120.
    EXPECT_EQ(frmDatabaseSchema::ZoomFactorOfLevel(-15), 0.249999985F);
    EXPECT_NE(frmDatabaseSchema::ZoomFactorOfLevel(-15), 0.25F);
    EXPECT_EQ(frmDatabaseSchema::ZoomFactorOfLevel(-19), 0.0499999858F);
    // Five percent per level, from 100 at level 0 down to 5 at level -19.
    for (int32_t level = 0; level >= -19; --level)
        EXPECT_EQ(frmDatabaseSchema::ZoomPercentOfLevel(level), 100 + 5 * level) << level;
}

TEST_F(LayoutTest, ZoomCommandsBeepAtTheEndsAndEnableTheMenus)
{
    struct Case {
        int32_t level;
        bool zoomOut;
        bool normal;
        bool zoomIn;
        int32_t percentage;
    };
    // Zoom Out is off at -19, the lowest level. Normal Size and Zoom In are off at 0. The levels
    // next to the ends, -1 and -18, must still have all three on.
    for (const Case& test : std::vector<Case>{{-1, true, true, true, 95}, {0, true, false, false, 100},
                                             {-18, true, true, true, 10}, {-19, false, true, true, 5}}) {
        // Zoom may write to its argument, so it gets a copy of the const row.
        int32_t level = test.level;
        window->Zoom(level);
        ASSERT_FALSE(mainWindow.zoomCalls.empty());
        const auto& call = mainWindow.zoomCalls.back();
        EXPECT_EQ(call.zoomOut, test.zoomOut) << test.level;
        EXPECT_EQ(call.normalSize, test.normal) << test.level;
        EXPECT_EQ(call.zoomIn, test.zoomIn) << test.level;
        EXPECT_EQ(call.percentage, test.percentage) << test.level;
    }
    HeadlessUI().Clear();
    window->ZoomOut();   // at -19
    EXPECT_EQ(window->intZoomLevel(), -19);
    EXPECT_EQ(HeadlessUI().beepCount, 1);
    int32_t level = 5;
    window->Zoom(level);
    // A level above the range is brought to 0 and handed back through the argument. This happens
    // silently: the next beep, from ZoomIn, makes the count 2 and not 3.
    EXPECT_EQ(level, 0);
    EXPECT_EQ(window->intZoomLevel(), 0);
    window->ZoomIn();   // at 0
    EXPECT_EQ(HeadlessUI().beepCount, 2);
    level = -25;
    window->Zoom(level);
    EXPECT_EQ(window->intZoomLevel(), -19);
    EXPECT_EQ(HeadlessUI().beepCount, 2);
    // The setter limits the level as Zoom does, but beeps for a value out of range, where
    // Zoom(-25) above did not.
    window->setIntZoomLevel(-20);
    EXPECT_EQ(window->intZoomLevel(), -19);
    EXPECT_EQ(HeadlessUI().beepCount, 3);
}

TEST_F(LayoutTest, ZoomingKeepsTheScrollValuesWithinTheNewRange)
{
    window->dotsPerInchX = 96;
    window->dotsPerInchY = 96;
    SetPages(6, 6);
    window->SetVerticalScrollValue(400);
    int32_t level = -10;
    window->Zoom(level);
    EXPECT_EQ(vertical()->value(), 400);   // the zoomed offset stays: diagram row 800 at the top
    EXPECT_EQ(window->ClientAreaScaleTop(), 400);
    window->SetVerticalScrollValue(vertical()->maximum());
    level = -15;
    window->Zoom(level);
    // The end of the range at 50 % lies beyond the end at 25 %, because the diagram halves while
    // the canvas keeps its size. The value is therefore pulled back to the new maximum.
    EXPECT_EQ(vertical()->value(), vertical()->maximum());
    level = -19;
    window->Zoom(level);   // 6 x 480 at 5 % fits: both bars go, back at the corner
    EXPECT_FALSE(window->VerticalBarShown());
    EXPECT_EQ(window->ClientAreaScaleTop(), 0);
}

TEST_F(LayoutTest, TheWheelScrollsAndZoomsByItsKeyState)
{
    window->dotsPerInchX = 96;
    window->dotsPerInchY = 96;
    SetPages(6, 6);
    struct Case {
        int32_t keyState;
        int32_t delta;
        int32_t verticalSteps;     // in SmallChange, down positive
        int32_t horizontalSteps;
        int32_t levelChange;
    };
    // Key state 4 scrolls sideways and 8 zooms, but each only when it stands alone. 12, 5 and 16
    // scroll vertically like 0. The steps are delta / 120 with halves rounded to the even number:
    // 60 gives 0, 180 gives 2 and 300 also gives 2.
    const std::vector<Case> cases = {
        {0, 120, -1, 0, 0},   {0, -120, 1, 0, 0},  {0, 60, 0, 0, 0},   {0, 180, -2, 0, 0},
        {0, 300, -2, 0, 0},   {4, 120, 0, -1, 0},  {4, -240, 0, 2, 0}, {8, 120, 0, 0, 1},
        {8, -120, 0, 0, -1},  {12, 120, -1, 0, 0}, {5, 120, -1, 0, 0}, {16, -120, 1, 0, 0},
    };
    for (const Case& test : cases) {
        int32_t start = -5;
        // Level -5 leaves room to zoom both ways and both bars in use. A page is 360 pixels here,
        // so a step is 37 and two steps up from 500 end at 426.
        window->Zoom(start);
        window->SetVerticalScrollValue(500);
        window->SetHorizontalScrollValue(500);
        const int32_t verticalStep = vertical()->singleStep();
        const int32_t horizontalStep = horizontal()->singleStep();
        window->HandleMouseWheelEvent(test.keyState, test.delta);
        EXPECT_EQ(window->intZoomLevel(), -5 + test.levelChange) << test.keyState << " " << test.delta;
        // After a zoom the ranges have changed, so the scroll values are compared just for the
        // rows that leave the level alone.
        if (test.levelChange == 0) {
            EXPECT_EQ(vertical()->value(), 500 + test.verticalSteps * verticalStep) << test.keyState << " " << test.delta;
            EXPECT_EQ(horizontal()->value(), 500 + test.horizontalSteps * horizontalStep)
                << test.keyState << " " << test.delta;
        }
    }
    // During a gesture, and Ctrl at 100 % away from the user: nothing, no beep.
    window->SetVerticalScrollValue(500);
    window->lngMouseState = MouseStateDraggingBoxes;
    window->HandleMouseWheelEvent(0, 120);
    EXPECT_EQ(vertical()->value(), 500);
    // Back to idle first. Otherwise the running gesture would already explain why the wheel does
    // nothing in the next check.
    window->lngMouseState = MouseStateIdle;
    int32_t normal = 0;
    window->Zoom(normal);
    HeadlessUI().Clear();
    window->HandleMouseWheelEvent(8, 120);
    EXPECT_EQ(window->intZoomLevel(), 0);
    EXPECT_EQ(HeadlessUI().beepCount, 0);
}

TEST_F(LayoutTest, AShiftWheelWithoutHorizontalBarDoesNotScrollVertically)
{
    window->dotsPerInchX = 96;
    window->dotsPerInchY = 96;
    // One page across fits in 1200 pixels and three down do not fit in 400, so there is a vertical
    // bar and no horizontal one.
    window->resize(1200, 400);
    SetPages(1, 3);
    ASSERT_FALSE(window->HorizontalBarShown());
    window->SetVerticalScrollValue(300);
    // With nothing to scroll sideways, the wheel turn is dropped and not passed on to the vertical
    // bar, which stays at 300.
    window->HandleMouseWheelEvent(4, 120);
    EXPECT_EQ(vertical()->value(), 300);
}

} // namespace LayoutZoomTests_
