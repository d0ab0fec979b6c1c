// The canvas's mouse state machine: one gesture at a time in lngMouseState.
// The press stores the press record and runs the left-button hit tests
// (table, view, comment, connector: the object drawn on top wins) with the
// selection rules of Shift and Ctrl; moves during a gesture are throttled
// and handed to the gesture's handler; the release commits and ends the
// gesture; CancelMouseEvents brings the window back to idle from any state.
// The cursor clip is a software clamp: every position the canvas reports is
// held inside it.

#include "frmDatabaseSchema.h"

#include "CClientAreaCanvas.h"
#include "CDatabaseSchema.h"
#include "CTimer.h"
#include "CToolTip.h"
#include "IUserInterface.h"
#include "modGraphicsValues.h"
#include "modInputCodes.h"
#include "modUtilities.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QPointF>
#include <QScrollBar>

#include <functional>

// The three box kinds of the left press: what tells them apart.
frmDatabaseSchema::udtBoxKind frmDatabaseSchema::BoxKindOf(CDatabaseSchema* document, enuBoxKind kind,
                                                            bool smartRedraw)
{
    // The lambdas hold the plain document pointer, so the returned set must not outlive the
    // document. The callers here build one for each press and drop it afterwards.
    switch (kind) {
    case enuBoxKind::Table:
        return {[document](int32_t x, int32_t y) {
                    // The hit test has to be given these strings, but a press needs only the yes
                    // or no. Which box was hit is asked afterwards through the last hit ID.
                    QString name;
                    QString description;
                    return document->PerformTableHitTest(x, y, true, name, description);
                },
                [document] { return document->lngLastHitTableID(); },
                [document](int32_t id) { return document->IsTableSelected(id); },
                [document, smartRedraw](int32_t id, bool select, bool deselectAllFirst) {
                    document->SetSelectedTable(id, select, deselectAllFirst, true, smartRedraw);
                }};
    case enuBoxKind::View:
        return {[document](int32_t x, int32_t y) {
                    QString name;
                    QString description;
                    return document->PerformViewHitTest(x, y, true, name, description);
                },
                [document] { return document->lngLastHitViewID(); },
                [document](int32_t id) { return document->IsViewSelected(id); },
                [document, smartRedraw](int32_t id, bool select, bool deselectAllFirst) {
                    document->SetSelectedView(id, select, deselectAllFirst, true, smartRedraw);
                }};
    case enuBoxKind::Comment:
        // Leaves the switch for the return below it, which also gives the function a result for a
        // value outside the three kinds.
        break;
    }
    return {[document](int32_t x, int32_t y) {
                QString text;
                return document->PerformCommentHitTest(x, y, true, text);
            },
            [document] { return document->lngLastHitCommentID(); },
            [document](int32_t id) { return document->IsCommentSelected(id); },
            [document, smartRedraw](int32_t id, bool select, bool deselectAllFirst) {
                document->SetSelectedComment(id, select, deselectAllFirst, true, smartRedraw);
            }};
}

void frmDatabaseSchema::ClampCanvasPointToCursorClip(float& x, float& y) const
{
    // The canvas point in client pixels, held inside the clip on the screen.
    QWidget* viewport = picClientArea()->viewport();
    // The scroll offsets are taken off to get a viewport point, as the clip is applied in screen
    // coordinates, and put back at the end. With an offset of 300, a canvas x of 1000 is 700 in
    // the viewport; a clip ending at 650 turns it into 950.
    const double left = ClientAreaScaleLeft();
    const double top = ClientAreaScaleTop();
    const QPoint global = viewport->mapToGlobal(QPoint(RoundHalfEven(x - left), RoundHalfEven(y - top)));
    const QPoint clamped = ClampToMouseCursorClip(global);
    // A point already inside is left untouched and keeps its fraction, while a clamped one is
    // rebuilt from whole pixels.
    if (clamped == global)
        return;
    const QPoint inside = viewport->mapFromGlobal(clamped);
    x = static_cast<float>(inside.x() + left);
    y = static_cast<float>(inside.y() + top);
}

void frmDatabaseSchema::picClientArea_MouseDown(int32_t button, int32_t shift, float x, float y)
{
    // Read outside the try block so that the catch block can put it back too.
    const int32_t previousPointer = MousePointer();
    try {
        // A second button pressed during a gesture is ignored. The hourglass is not set yet, so
        // there is nothing to restore.
        if (lngMouseState != MouseStateIdle)
            return;
        SetMousePointer(vbHourglass);
        // Must come before the press record is stored, because it clears intMouseDownShift and
        // blnObjectDragMoved.
        CancelMouseEvents();
        intMouseDownShift = static_cast<int16_t>(shift);
        // The offsets stay in zoomed canvas pixels, while the hit tests get diagram units: at a
        // zoom of 0.5 a press at 300 is stored as 300 and tested at 600.
        lngMouseXOffset = RoundHalfEven(x);
        lngMouseYOffset = RoundHalfEven(y);
        blnObjectDragMoved = false;
        const double zoom = sngZoomPercentage();
        const int32_t diagramX = RoundHalfEven(double(x) / zoom);
        const int32_t diagramY = RoundHalfEven(double(y) / zoom);
        if (button == vbLeftButton)
            HandleMouseDown_LeftButton(diagramX, diagramY);
        else if (button == vbRightButton)
            HandleMouseDown_RightButton(diagramX, diagramY);
        SetMousePointer(previousPointer);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::picClientArea_MouseDown"));
        SetMousePointer(previousPointer);
    }
}

void frmDatabaseSchema::HandleMouseDown_LeftButton(int32_t x, int32_t y)
{
    try {
        CDatabaseSchema* document = dbsDatabaseSchema();
        if (!document)
            RaiseObjectNotSet();
        const bool hit = PerformLeftClickTableHitTest(x, y) || PerformLeftClickViewHitTest(x, y)
                         || PerformLeftClickCommentHitTest(x, y) || PerformLeftClickForeignKeyHitTest(x, y);
        // A press on empty canvas starts a frame only within the diagram, edges included. The
        // canvas can be larger than the diagram or scrolled past its end, and a press out there
        // leaves the state idle.
        if (!hit && x >= 0 && x <= document->lngWidth() && y >= 0 && y <= document->lngHeight()) {
            lngMouseState = MouseStateFrameSelect;
            document->BeginFrameSelect(intMouseDownShift);
        }
        // Comes after the hit tests, as these may have changed the selection that the picture
        // shows.
        SaveClientAreaBackground();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::HandleMouseDown_LeftButton"));
        CancelMouseEvents();
    }
}

// The selection rules of a left press on a box: Ctrl alone toggles the box
// (a deselected box starts no drag); otherwise an unselected box becomes the
// only selection (Ctrl+Shift adds it) and a selected one keeps the whole
// selection, so that it can be dragged as a whole.
bool frmDatabaseSchema::PressBox(int32_t x, int32_t y, const udtBoxKind& kind)
{
    CDatabaseSchema* document = dbsDatabaseSchema();
    if (!document)
        RaiseObjectNotSet();
    // A miss changes nothing, so the next kind of box can be tried with the same point.
    if (!kind.hitTest(x, y))
        return false;
    // Valid only after the successful hit test above, which is what sets the last hit.
    const int32_t id = kind.lastHitID();
    const bool selected = kind.isSelected(id);
    const bool locked = document->blnLockSchemaFormatting();
    // An exact comparison: Ctrl together with Shift does not match and goes on to the second
    // branch.
    if (intMouseDownShift == vbCtrlMask) {
        // Returns before the pressed state is set, yet reports a hit, so that no frame selection
        // starts on the box just deselected.
        if (selected) {
            kind.setSelected(id, false, false);
            return true;
        }
        kind.setSelected(id, true, false);
    } else if (!selected) {
        // The last argument clears the rest of the selection first. It is false only for exactly
        // Shift and Ctrl together, so Shift alone acts like a plain press.
        kind.setSelected(id, true, intMouseDownShift != (vbShiftMask | vbCtrlMask));
    }
    // In a locked layout the selection still changes, but the state stays idle and later moves
    // cannot drag anything.
    if (!locked)
        lngMouseState = MouseStateBoxPressed;
    return true;
}

bool frmDatabaseSchema::PerformLeftClickTableHitTest(int32_t x, int32_t y)
{
    try {
        CDatabaseSchema* document = dbsDatabaseSchema();
        if (!document)
            RaiseObjectNotSet();
        return PressBox(x, y, BoxKindOf(document, enuBoxKind::Table, true));
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::PerformLeftClickTableHitTest"));
        // A failure counts as a miss, so the caller goes on to the view, comment and connector
        // tests.
        return false;
    }
}

bool frmDatabaseSchema::PerformLeftClickViewHitTest(int32_t x, int32_t y)
{
    try {
        CDatabaseSchema* document = dbsDatabaseSchema();
        if (!document)
            RaiseObjectNotSet();
        // Differs from the table test only in the kind of box; PressBox applies the same selection
        // rules.
        return PressBox(x, y, BoxKindOf(document, enuBoxKind::View, true));
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::PerformLeftClickViewHitTest"));
        return false;
    }
}

bool frmDatabaseSchema::PerformLeftClickCommentHitTest(int32_t x, int32_t y)
{
    try {
        CDatabaseSchema* document = dbsDatabaseSchema();
        if (!document)
            RaiseObjectNotSet();
        return PressBox(x, y, BoxKindOf(document, enuBoxKind::Comment, true));
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::PerformLeftClickCommentHitTest"));
        return false;
    }
}

bool frmDatabaseSchema::PerformLeftClickForeignKeyHitTest(int32_t x, int32_t y)
{
    try {
        CDatabaseSchema* document = dbsDatabaseSchema();
        if (!document)
            RaiseObjectNotSet();
        const bool locked = document->blnLockSchemaFormatting();
        QString name;
        // End points are tried before lines, since an end point lies on its connector and a hit
        // there should move the end and not a segment.
        if (document->PerformForeignKeyEndPointHitTest(x, y, true, name)) {
            if (!locked)
                lngMouseState = MouseStateDraggingEndPoint;
            return true;
        }
        int32_t lineType = 0;
        // Unlike a box, a connector has no pressed state in between: it goes straight to dragging.
        // In a locked layout it still counts as hit, which keeps a frame selection from starting.
        if (document->PerformForeignKeyLineHitTest(x, y, true, name, lineType)) {
            if (!locked)
                lngMouseState = MouseStateDraggingSegment;
            return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::PerformLeftClickForeignKeyHitTest"));
        return false;
    }
}

void frmDatabaseSchema::picClientArea_MouseMove(int32_t, int32_t, float x, float y)
{
    try {
        // Done before the state is looked at, so hovering and every gesture see the same clamped
        // point.
        ClampCanvasPointToCursorClip(x, y);
        const QPointF point(x, y);
        if (lngMouseState == MouseStateIdle) {
            // While a context menu is open the hover tests stay silent. Otherwise they get diagram
            // units, unlike the gesture handlers below, which get zoomed canvas pixels.
            if (!blnContextMenuShowing) {
                const double zoom = sngZoomPercentage();
                PerformMouseOverTests(RoundHalfEven(point.x() / zoom), RoundHalfEven(point.y() / zoom));
            }
            CollapseExplorerIfNeeded();
            return;
        }
        // The throttle: one move per tick of a short timer, the moves between are dropped.
        if (!clsMouseMoveTimer)
            clsMouseMoveTimer = CTimer::Create();
        // A dropped move is not made up for later, but the final position is not lost, as
        // picClientArea_MouseUp works from the coordinates of the release itself.
        if (clsMouseMoveTimer->blnTimerActive())
            return;
        clsMouseMoveTimer->setLngInterval(2);
        clsMouseMoveTimer->setLngTimeout(1);
        clsMouseMoveTimer->StartTimer();
        int32_t canvasX = RoundHalfEven(point.x());
        int32_t canvasY = RoundHalfEven(point.y());
        switch (lngMouseState) {
        case MouseStateFrameSelect:
            HandleMouseMove_FrameSelect(canvasX, canvasY, true);
            break;
        // A pressed box and a running drag share one handler. The step from the first state to the
        // second is made by InitializeObjectDrag.
        case MouseStateBoxPressed:
        case MouseStateDraggingBoxes:
            HandleMouseMove_DragSelectedObjects(canvasX, canvasY, true);
            break;
        case MouseStateDraggingEndPoint:
        case MouseStateDraggingSegment:
            HandleMouseMove_DragSelectedForeignKey(canvasX, canvasY, true);
            break;
        default:
            break;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::picClientArea_MouseMove"));
    }
}

void frmDatabaseSchema::InitializeObjectDrag()
{
    try {
        // Only a pressed box can become a drag, so a repeated call during the drag does not take
        // the starting rectangle again.
        if (lngMouseState != MouseStateBoxPressed)
            return;
        CDatabaseSchema* document = dbsDatabaseSchema();
        if (!document)
            RaiseObjectNotSet();
        // The rectangle is fetched before the state changes. If that fails, the box stays merely
        // pressed and no drag runs without a rectangle.
        udtObjectDragRectangle = document->InitializeObjectDrag();
        lngMouseState = MouseStateDraggingBoxes;
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::InitializeObjectDrag"));
    }
}

void frmDatabaseSchema::picClientArea_MouseUp(int32_t button, int32_t, float x, float y)
{
    try {
        // Has to happen while the clip is still set, as CancelMouseEvents removes it.
        ClampCanvasPointToCursorClip(x, y);
        const QPointF point(x, y);
        // The release is handled before CancelMouseEvents, which resets the state and the Shift
        // record of the press.
        if (button == vbLeftButton)
            HandleMouseUp_LeftButton(RoundHalfEven(point.x()), RoundHalfEven(point.y()));
        else if (button == vbRightButton)
            HandleClientAreaRightClick(point.x(), point.y());
        CancelMouseEvents();
        const double zoom = sngZoomPercentage();
        // With the gesture over, hovering is tested at once at the release point, without waiting
        // for the next move.
        PerformMouseOverTests(RoundHalfEven(point.x() / zoom), RoundHalfEven(point.y() / zoom));
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::picClientArea_MouseUp"));
        CancelMouseEvents();
        // CancelMouseEvents leaves the press offsets alone, so they are cleared here after a
        // failure.
        lngMouseXOffset = 0;
        lngMouseYOffset = 0;
    }
}

void frmDatabaseSchema::GetCurrentMousePosition(bool unzoom, int32_t& x, int32_t& y)
{
    try {
        // Reads the cursor through the same clip as the mouse events, so a gesture continued by
        // scrolling obeys the same limits.
        const QPoint client = picClientArea()->viewport()->mapFromGlobal(GetClippedCursorPosition());
        double canvasX = client.x() + ClientAreaScaleLeft();
        double canvasY = client.y() + ClientAreaScaleTop();
        // With a client x of 100, a scroll offset of 300 and a zoom of 2, the result is 400 as a
        // canvas position and 200 in diagram units.
        if (unzoom) {
            const double zoom = sngZoomPercentage();
            canvasX /= zoom;
            canvasY /= zoom;
        }
        x = RoundHalfEven(canvasX);
        y = RoundHalfEven(canvasY);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::GetCurrentMousePosition"));
        // A failure gives a point just outside the diagram, whose coordinates start at 0.
        x = -1;
        y = -1;
    }
}

void frmDatabaseSchema::picClientArea_LostFocus()
{
    try {
        // The busy cursor disables the window, and Qt then takes the focus
        // from the canvas: the user did not leave it, and a gesture being
        // committed at that moment must not be cancelled.
        if (!picClientArea()->isEnabled())
            return;
        CancelMouseEvents();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::picClientArea_LostFocus"));
    }
}

// Can be called in any state, idle included: the switch undoes what the current gesture has set
// up, and the resets after it apply in every case. The press itself relies on this to start from a
// clean record.
void frmDatabaseSchema::CancelMouseEvents()
{
    try {
        UnClipMouseCursor();
        // The timer is thrown away and not just stopped; the next gesture's first move creates a
        // new one and is therefore not throttled.
        if (clsMouseMoveTimer) {
            clsMouseMoveTimer->StopTimer();
            clsMouseMoveTimer.reset();
        }
        CDatabaseSchema* document = dbsDatabaseSchema();
        switch (lngMouseState) {
        case MouseStateFrameSelect:
            // The document is told to end the frame before the redraw, so the diagram is drawn
            // without a frame selection under way.
            if (document)
                document->EndFrameSelect(false);
            DrawDatabaseSchema(false, false);
            break;
        case MouseStateBoxPressed:
        case MouseStateDraggingBoxes:
        case MouseStateDraggingEndPoint:
        case MouseStateDraggingSegment:
            // Set to idle before the document ends the drag and the diagram is drawn, so a scroll
            // change during either is neither limited by the drag nor continues it.
            lngMouseState = MouseStateIdle;
            if (document)
                document->TerminateObjectDrag();
            DrawDatabaseSchema(false, false);
            break;
        // Only the drag line and the screen pointer are put back here; the canvas was not touched,
        // so nothing is redrawn.
        case MouseStateExplorerResize:
            if (picDragLine())
                picDragLine()->hide();
            SetScreenMousePointer(vbDefault);
            break;
        default:
            break;
        }
        // Also ends the states whose branch above did not set it, and the flags below are cleared
        // with it so that the next press inherits nothing.
        lngMouseState = MouseStateIdle;
        blnContextMenuShowing = false;
        blnObjectDragMoved = false;
        intMouseDownShift = 0;
        if (clsClientAreaToolTip)
            clsClientAreaToolTip->Destroy();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::CancelMouseEvents"));
    }
}
