// The cursor clips of the gestures and the automatic scrolling at the
// canvas's edge, each as a table over a small fixture.

#include "CanvasInputTestFixture.h"

namespace CanvasClipScrollTests_ {

using CanvasClipScrollTest = CanvasInputTest;

TEST_F(CanvasClipScrollTest, KeepRectangleInClientAreaNormalisesAndClamps)
{
    const int32_t width = form->ClientAreaWidth();
    const int32_t height = form->ClientAreaHeight();
    struct Case { udtRectangle source; udtRectangle kept; };
    const Case cases[] = {
        {{10, 20, 30, 40}, {10, 20, 30, 40}},
        {{30, 40, 10, 20}, {10, 20, 30, 40}},                       // made normal
        {{-5, -7, width + 9, height + 3}, {0, 0, width, height}},   // both bounds included
        {{-50, 10, -10, 20}, {0, 10, 0, 20}},                       // left of the canvas: empty
    };
    for (const Case& c : cases) {
        udtRectangle kept{1, 1, 1, 1};
        form->KeepRectangleInClientArea(c.source, kept);
        EXPECT_EQ(kept, c.kept) << c.source.left << "," << c.source.top;
        udtRectangle same = c.source;   // destination and source the same
        form->KeepRectangleInClientArea(same, same);
        EXPECT_EQ(same, c.kept);
    }
}

TEST_F(CanvasClipScrollTest, AnObjectDragKeepsTheSelectionInsideTheInsetDiagram)
{
    // Press 30 units right of the selection's left edge: the pointer can go
    // no further left than 14 + 30.
    Press(QPoint(130, 150));
    MoveTo(QPoint(140, 160));
    ASSERT_EQ(form->lngMouseState, MouseStateDraggingBoxes);
    const udtRectangle drag = form->udtObjectDragRectangle;
    EXPECT_EQ(drag.left, 100);
    EXPECT_EQ(drag.top, 100);
    const udtRectangle clip = GetMouseCursorClip(viewport());
    EXPECT_EQ(clip.left, 44);
    EXPECT_EQ(clip.top, 14 + 50);
    // The right edge lets the selection's right edge reach the inset border.
    const udtRectangle schema = document->GetSchemaRectangle(true);
    const int32_t gripRight = (drag.right - drag.left) - 30;
    EXPECT_EQ(clip.right, std::min(schema.right - gripRight + 1, form->ClientAreaWidth()));
    // A release beyond the clip lands at its edge.
    Release(QPoint(1, 1));
    EXPECT_EQ(customers->lngLeft(), 14);
    EXPECT_EQ(customers->lngTop(), 14);
}

TEST_F(CanvasClipScrollTest, AFrameSelectionCannotPassTheDiagramsEdge)
{
    SetZoomLevel(-10);   // 50 %: the page is 360 by 480 on a wider canvas
    ASSERT_FALSE(form->HorizontalBarShown());
    Press(QPoint(300, 150));   // empty diagram at (600, 300)
    MoveTo(QPoint(320, 170));
    ASSERT_EQ(form->lngMouseState, MouseStateFrameSelect);
    const udtRectangle clip = GetMouseCursorClip(viewport());
    EXPECT_EQ(clip.left, 0);
    EXPECT_EQ(clip.top, 0 - form->vsbClientArea()->value());
    EXPECT_EQ(clip.right, 360);
    MoveTo(QPoint(500, 100));   // held at the edge
    Release(QPoint(500, 100));
    EXPECT_EQ(form->lngMouseState, MouseStateIdle);
    EXPECT_EQ(form->lngUndoCount(), 0);
}

TEST_F(CanvasClipScrollTest, AutomaticScrollStepsAtTheCanvasEdges)
{
    QScrollBar* vertical = form->vsbClientArea();
    const int32_t height = form->ClientAreaHeight();
    const int32_t maximum = vertical->maximum();
    form->lngMouseState = MouseStateFrameSelect;   // a gesture under way: the limits are the bar's
    struct Case {
        int32_t start;
        int32_t row;     // the pointer's client row
        int32_t after;
    };
    const Case cases[] = {
        {200, 0, 100},             // the top two rows scroll back
        {200, 1, 100},
        {200, 2, 200},
        {50, 0, 0},                // not below Min
        {0, 0, 0},                 // at the top nothing scrolls
        {200, height - 1, std::min(300, maximum)},   // only the last row scrolls forward
        {200, height - 2, 200},
        {maximum, height - 1, maximum},
    };
    for (const Case& c : cases) {
        form->SetVerticalScrollValue(c.start);
        ASSERT_EQ(vertical->value(), c.start);
        form->PerformVerticleMouseScroll(c.start + c.row, 100);
        EXPECT_EQ(vertical->value(), c.after) << c.start << " row " << c.row;
    }
    // The step grows as the view zooms out; the setter cuts it to the range.
    form->lngMouseState = MouseStateIdle;
    SetZoomLevel(-5);   // 75 %: a step of N(100 / 0.75) = 133
    form->lngMouseState = MouseStateFrameSelect;
    form->SetVerticalScrollValue(0);
    form->PerformMouseScroll(form->hsbClientArea()->value() + 100, form->ClientAreaHeight() - 1);
    EXPECT_EQ(vertical->value(), std::min(133, vertical->maximum()));
    form->lngMouseState = MouseStateIdle;
}

TEST_F(CanvasClipScrollTest, AFrameSelectionAtTheBottomEdgeScrollsTheView)
{
    const int32_t height = form->ClientAreaHeight();
    Press(QPoint(350, 250));
    MoveTo(QPoint(360, height - 1));
    EXPECT_EQ(form->vsbClientArea()->value(), std::min(100, form->vsbClientArea()->maximum()));
    EXPECT_EQ(form->lngMouseState, MouseStateFrameSelect);
    Release(QPoint(360, height - 1 + form->vsbClientArea()->value()));
}

}   // namespace CanvasClipScrollTests_
