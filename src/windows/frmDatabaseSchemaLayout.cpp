// Canvas layout and scroll bars.

#include "frmDatabaseSchema.h"

#include "CClientAreaCanvas.h"
#include "CDatabaseSchema.h"
#include "CTreeView.h"
#include "IMainWindowServices.h"
#include "modGraphicsValues.h"
#include "modUtilities.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QLabel>
#include <QScrollBar>
#include <QStyle>

#include <cstdlib>

namespace {

// A bar's Min stays 0; a Max below it (the diagram fits) is kept as 0, as
// Qt would otherwise move the Min down with it.
void SetBarMaximum(QScrollBar* bar, int32_t maximum)
{
    bar->setRange(0, std::max(0, maximum));
}

// The extent is asked for the widget itself, so it follows the style in force there. Callers use
// the one number both as the width of the vertical bar and as the height of the horizontal one.
int32_t ScrollbarExtent(const QWidget* widget)
{
    return widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, widget);
}

} // namespace

// A tenth of the page step, with the lowest bit set so that the result is odd and never 0: a page
// step of 400 gives 40 and then 41, and a page step of 0 still gives 1, so the arrows keep
// working.
int32_t frmDatabaseSchema::ScrollbarSmallChange(int32_t largeChange)
{
    return RoundHalfEven(static_cast<double>(largeChange) * 0.1) | 1;
}

// Measured with the horizontal scale. SetScrollbarRange uses this one number for the margin of
// both bars.
int32_t frmDatabaseSchema::HalfInchPixels() const
{
    return RoundHalfEven(ScaleInchesToPixelsX(0.5));
}

bool frmDatabaseSchema::ResizeAllowed() const
{
    // The null test comes first because blnCopy is read through the same pointer. A copy of a
    // document is not laid out at all.
    if (!m_dbsDatabaseSchema || m_dbsDatabaseSchema->blnCopy())
        return false;
    if (MainWindowServices().IsMinimized())
        return false;
    // The parent is asked as well, since it can be minimized while this widget's own state says
    // nothing about it. Laying out against such a size would shrink the canvas for no reason.
    if (isMinimized() || (parentWidget() && parentWidget()->isMinimized()))
        return false;
    return true;
}

void frmDatabaseSchema::Form_Resize()
{
    HandleFormResize();
}

void frmDatabaseSchema::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmDatabaseSchema::HandleFormResize()
{
    try {
        if (!ResizeAllowed())
            return;
        update();
        // The background flag is cleared before the layout changes, because a picture taken at the
        // old size no longer matches the canvas. The sizes are then settled, the image is fitted
        // to them, and only after that is the diagram drawn.
        m_hasBackground = false;
        SetPageSize();
        FitClientAreaImage();
        RestoreClientAreaBackground();
        DrawDatabaseSchema(false, false);
        update();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::HandleFormResize"));
    }
}

void frmDatabaseSchema::SetPageSize()
{
    try {
        // The explorer goes first, because the width it ends up with, read back on the next line,
        // decides where the canvas begins.
        SetSchemaExplorerPageSize();
        const int32_t explorerWidth = GetCurrentSchemaExplorerWidth();
        const int32_t barWidth = ScrollbarExtent(m_picClientArea);
        const int32_t barHeight = barWidth;
        // Both canvas sizes start from the assumption that both bars are shown. With a window 1000
        // wide, an explorer of 200 and a bar of 17, the canvas gets 782 while the scroll area gets
        // 799; SetScrollbarVisibility hands the 17 back if the vertical bar is not needed.
        m_canvasWidth = std::max(0, width() - barWidth - explorerWidth - 1);
        m_canvasHeight = std::max(0, height() - barHeight - 1);
        // The scroll area holds the canvas and both bars: the viewport is the canvas.
        m_picClientArea->setGeometry(explorerWidth + 1, 1, std::max(0, width() - explorerWidth - 1),
                                     std::max(0, height() - 1));
        // Needs the geometry set above, as SetScrollbarVisibility reads the scroll area's width
        // and height back.
        SetScrollbars();
        update();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::SetPageSize"));
    }
}

void frmDatabaseSchema::SetSchemaExplorerPageSize()
{
    try {
        m_picDragLine->hide();
        const int32_t clientWidth = width();
        const int32_t clientHeight = height();
        // An open panel starts from the width it was given (dragged, auto-sized
        // or the default), so a layout made while the window was still narrow
        // (a window opened hidden, before it has its size) or a window made
        // narrow for a while does not leave it cut once there is room again.
        int32_t panelWidth = lngSchemaExplorerState == 2 ? lngSchemaExplorerWidth : m_picExplorer->width();
        // At least 190 pixels of the window are kept for the canvas. Only the local width is cut,
        // so lngSchemaExplorerWidth keeps the wanted width for the next layout.
        if (panelWidth > clientWidth - 190)
            panelWidth = clientWidth - 190;
        // Applied after the upper bound, so it wins in a very narrow window: a client width of 195
        // brings the panel down to 5 and this line lifts it back to 11.
        if (panelWidth < 11)
            panelWidth = 11;
        m_picExplorer->setGeometry(0, 0, panelWidth, clientHeight);
        // The sizing bar and the pin are placed from the panel's right edge, so they follow every
        // change of width. The pin keeps its own vertical position.
        m_picExplorerSizingBar->setGeometry(panelWidth - m_picExplorerSizingBar->width(), 0,
                                            m_picExplorerSizingBar->width(), clientHeight);
        m_imgPin->move(panelWidth - m_imgPin->width() - 13, m_imgPin->y());
        // The tree leaves 22 pixels above and 22 below, and 11 at the right: in a panel 200 wide
        // it covers 1 to 189. In the narrowest panel of 11 the width would be -1, which is held at
        // 0.
        m_tvwSchemaExplorer->setGeometry(1, 22, std::max(0, panelWidth - 12), std::max(0, clientHeight - 44));
        DrawSchemaExplorer();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::SetSchemaExplorerPageSize"));
    }
}

void frmDatabaseSchema::SetScrollbars()
{
    // The order matters: SetScrollbarVisibility tests the maximum that SetScrollbarRange has just
    // set, and then lowers it for a bar that goes away. Running it alone would lower the same
    // maximum again.
    SetScrollbarSizeAndPosition();
    SetScrollbarRange();
    SetScrollbarVisibility();
}

void frmDatabaseSchema::SetScrollbarSizeAndPosition()
{
    // The scroll area places its own bars along the canvas's right and bottom edges.
}

void frmDatabaseSchema::SetScrollbarRange()
{
    try {
        if (!m_dbsDatabaseSchema)
            RaiseObjectNotSet();
        const double zoom = sngZoomPercentage();
        const int32_t zoomedHeight = RoundHalfEven(zoom * m_dbsDatabaseSchema->lngHeight());
        const int32_t zoomedWidth = RoundHalfEven(zoom * m_dbsDatabaseSchema->lngWidth());
        const double halfInch = HalfInchPixels();
        // At least one page is assumed, as the page count divides the extent below.
        const int32_t heightInPages = std::max(1, m_dbsDatabaseSchema->lngHeightInPages());
        const int32_t widthInPages = std::max(1, m_dbsDatabaseSchema->lngWidthInPages());

        // A bar scrolls the zoomed diagram plus half an inch past the canvas,
        // a page per large step.
        const auto setRange = [&](QScrollBar* bar, int32_t zoomedExtent, int32_t canvasExtent, int32_t pages) {
            // With a zoomed height of 3000 over 3 pages, a canvas of 800, a half inch of 48 pixels
            // and a zoom of 1, the page step is 1000, the maximum 3000 - 800 + 48 = 2248 and the
            // small step 101.
            const int32_t large = RoundHalfEven(static_cast<double>(zoomedExtent) / pages);
            SetBarMaximum(bar, RoundHalfEven(zoomedExtent - canvasExtent + halfInch * zoom));
            bar->setPageStep(large);
            bar->setSingleStep(ScrollbarSmallChange(large));
        };
        setRange(vsbClientArea(), zoomedHeight, m_canvasHeight, heightInPages);
        setRange(hsbClientArea(), zoomedWidth, m_canvasWidth, widthInPages);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::SetScrollbarRange"));
    }
}

void frmDatabaseSchema::SetScrollbarVisibility()
{
    try {
        if (!m_dbsDatabaseSchema)
            RaiseObjectNotSet();
        const double zoom = sngZoomPercentage();
        const int32_t zoomedHeight = RoundHalfEven(zoom * m_dbsDatabaseSchema->lngHeight());
        const int32_t zoomedWidth = RoundHalfEven(zoom * m_dbsDatabaseSchema->lngWidth());
        const int32_t barWidth = ScrollbarExtent(m_picClientArea);
        const int32_t barHeight = barWidth;
        QScrollBar* vertical = vsbClientArea();
        QScrollBar* horizontal = hsbClientArea();
        const int32_t areaWidth = m_picClientArea->width();
        const int32_t areaHeight = m_picClientArea->height();

        // The vertical bar is decided first, against a canvas height that still has the room of
        // the horizontal bar taken off.
        if (m_canvasHeight >= zoomedHeight) {
            // Scrolled back to the top while m_verticalBarShown still has its old value, because
            // vsbClientArea_Change ignores the bar once the flag is false.
            SetVerticalScrollValue(0);
            m_verticalBarShown = false;
            m_canvasWidth = areaWidth;
            // Without the vertical bar the canvas is wider by one bar, so the horizontal bar has
            // that much less to scroll.
            SetBarMaximum(horizontal, RoundHalfEven(static_cast<double>(horizontal->maximum()) - barWidth));
        } else {
            m_verticalBarShown = true;
        }
        // Uses the width as corrected above, so one hidden bar can make the other needless: a
        // diagram 790 wide does not fit in 782, but does fit in the 799 left without the vertical
        // bar.
        if (m_canvasWidth >= zoomedWidth || horizontal->maximum() <= 0) {
            SetHorizontalScrollValue(0);
            m_horizontalBarShown = false;
            m_canvasHeight = areaHeight;
            if (m_verticalBarShown)
                SetBarMaximum(vertical, RoundHalfEven(static_cast<double>(vertical->maximum()) - barHeight));
        } else {
            m_horizontalBarShown = true;
        }
        // The policies are set to on or off and not left to Qt's as-needed mode, so a bar appears
        // exactly where this method decided, and the canvas sizes computed here hold.
        m_picClientArea->setVerticalScrollBarPolicy(m_verticalBarShown ? Qt::ScrollBarAlwaysOn
                                                                        : Qt::ScrollBarAlwaysOff);
        m_picClientArea->setHorizontalScrollBarPolicy(m_horizontalBarShown ? Qt::ScrollBarAlwaysOn
                                                                            : Qt::ScrollBarAlwaysOff);
        // The offsets are reset directly, since the bar may have stood at 0 already, in which case
        // no change is reported, and the change handlers skip a hidden bar.
        if (!m_verticalBarShown)
            m_scaleTop = 0;
        if (!m_horizontalBarShown)
            m_scaleLeft = 0;
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::SetScrollbarVisibility"));
    }
}

void frmDatabaseSchema::SetVerticalScrollValue(int32_t value)
{
    try {
        QScrollBar* bar = vsbClientArea();
        if (value == bar->value())
            return;
        // The drag limit comes first and the bar's own range second, so the range has the last
        // word. RangeCheck changes the value in place.
        value = LimitVerticalScrollValueIfDragging(value);
        RangeCheck(value, bar->minimum(), bar->maximum(), true, true, false);
        // Compared once more, as the limits may have brought the request back to the current
        // position, where no scroll is wanted.
        if (value != bar->value())
            bar->setValue(value);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::SetVerticalScrollValue"));
    }
}

// Works as SetVerticalScrollValue does, with the horizontal bar and its drag limit.
void frmDatabaseSchema::SetHorizontalScrollValue(int32_t value)
{
    try {
        QScrollBar* bar = hsbClientArea();
        if (value == bar->value())
            return;
        value = LimitHorizontalScrollValueIfDragging(value);
        RangeCheck(value, bar->minimum(), bar->maximum(), true, true, false);
        if (value != bar->value())
            bar->setValue(value);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::SetHorizontalScrollValue"));
    }
}

namespace {

// The bounds a drag (boxes, an end point or a segment; the callers let
// nothing else through) leaves a requested scroll value: the bar's whole range
// while boxes are dragged; while a connector is dragged, the clip's area
// keeps at least the border inside the visible canvas.
int32_t LimitScrollValue(int32_t value, int32_t mouseState, int32_t current, int32_t maximum, int32_t canvasExtent,
                         int32_t clipNear, int32_t clipFar, bool clipEmpty)
{
    int32_t up = 0;
    int32_t down = 0;
    const int32_t border = CDatabaseSchema::bytBorderBuffer();
    if (mouseState == MouseStateDraggingBoxes) {
        // These distances make the bounds exactly 0 and the maximum, whatever the current value
        // is.
        up = current;
        down = maximum - current;
    } else {
        // With no clip area there is nothing to keep in view, so the request passes unchanged; the
        // callers still hold it to the bar's range.
        if (clipEmpty)
            return value;
        // Both are distances from the current value. With a canvas of 600, a clip from 100 to 500
        // and a border of 10, the view may scroll back by 490, which puts the clip's top at 590,
        // or forward by 490, which puts its bottom at 10.
        up = RoundHalfEven(static_cast<double>(canvasExtent) - clipNear - border);
        down = clipFar - border;
    }
    RangeCheck(value, current - up, current + down, true, true, false);
    return value;
}

} // namespace

int32_t frmDatabaseSchema::LimitVerticalScrollValueIfDragging(int32_t value)
{
    try {
        if (lngMouseState != MouseStateDraggingBoxes && lngMouseState != MouseStateDraggingEndPoint
            && lngMouseState != MouseStateDraggingSegment)
            return value;
        const udtRectangle clip = GetMouseCursorClip(m_picClientArea->viewport());
        QScrollBar* bar = vsbClientArea();
        return LimitScrollValue(value, lngMouseState, bar->value(), bar->maximum(), ClientAreaHeight(), clip.top,
                                clip.bottom, clip.right <= clip.left || clip.bottom <= clip.top);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::LimitVerticalScrollValueIfDragging"));
        // After a failure the request goes back unlimited, and SetVerticalScrollValue still
        // applies the bar's range.
        return value;
    }
}

// The same rule as for the vertical bar, with the clip's left and right edges and the canvas
// width. The clip still counts as empty when either of its two dimensions is.
int32_t frmDatabaseSchema::LimitHorizontalScrollValueIfDragging(int32_t value)
{
    try {
        if (lngMouseState != MouseStateDraggingBoxes && lngMouseState != MouseStateDraggingEndPoint
            && lngMouseState != MouseStateDraggingSegment)
            return value;
        const udtRectangle clip = GetMouseCursorClip(m_picClientArea->viewport());
        QScrollBar* bar = hsbClientArea();
        return LimitScrollValue(value, lngMouseState, bar->value(), bar->maximum(), ClientAreaWidth(), clip.left,
                                clip.right, clip.right <= clip.left || clip.bottom <= clip.top);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::LimitHorizontalScrollValueIfDragging"));
        return value;
    }
}

namespace {

// A gesture under way follows the view to its new place.
void ContinueGestureAfterScroll(frmDatabaseSchema& window)
{
    if (window.lngMouseState == MouseStateIdle)
        return;
    int32_t x = 0;
    int32_t y = 0;
    switch (window.lngMouseState) {
    case MouseStateDraggingBoxes:
        // The pointer may have stayed still while the canvas moved under it, so the position is
        // read afresh with the new scroll offsets. It is wanted in zoomed canvas pixels, hence no
        // unzoom.
        window.GetCurrentMousePosition(false, x, y);
        window.HandleMouseMove_DragSelectedObjects(x, y, false);
        break;
    case MouseStateFrameSelect:
        window.GetCurrentMousePosition(false, x, y);
        window.HandleMouseMove_FrameSelect(x, y, false);
        break;
    case MouseStateDraggingEndPoint:
    case MouseStateDraggingSegment:
        window.GetCurrentMousePosition(false, x, y);
        window.HandleMouseMove_DragSelectedForeignKey(x, y, false);
        break;
    // A box that is pressed but not yet dragged has nothing to move along, so its state ends up
    // here.
    default:
        break;
    }
}

} // namespace

void frmDatabaseSchema::vsbClientArea_Change()
{
    try {
        if (!m_verticalBarShown)
            return;
        // The offset is stored before anything else, since both the drawing and the mouse position
        // that a running gesture reads depend on it.
        m_scaleTop = vsbClientArea()->value();
        CollapseExplorerIfNeeded();
        DrawDatabaseSchema(false, false);
        ContinueGestureAfterScroll(*this);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::vsbClientArea_Change"));
    }
}

void frmDatabaseSchema::hsbClientArea_Change()
{
    try {
        if (!m_horizontalBarShown)
            return;
        // The horizontal counterpart of vsbClientArea_Change, with the same need to store the
        // offset before the redraw and the gesture.
        m_scaleLeft = hsbClientArea()->value();
        CollapseExplorerIfNeeded();
        DrawDatabaseSchema(false, false);
        ContinueGestureAfterScroll(*this);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::hsbClientArea_Change"));
    }
}
