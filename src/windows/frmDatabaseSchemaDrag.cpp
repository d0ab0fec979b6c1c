// The gestures between a left press and its release: the rubber band, the
// drag of the selected boxes and the drag of a connector's end point,
// segment or whole line. During a gesture the document is not changed; only
// drag feedback is drawn into the canvas's image, over its background
// picture. The release commits at most one undo step, from a snapshot taken
// at the release.

#include "frmDatabaseSchema.h"

#include "CClientAreaCanvas.h"
#include "CDatabaseSchema.h"
#include "modGraphicsValues.h"
#include "modInputCodes.h"
#include "modUtilitiesForms.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QPainter>

#include <memory>

// Feedback for a gesture is never layered: a move handler puts the saved background picture back
// into the image, lets the document draw the new position or draws the band itself, and schedules
// a repaint. Where the move also scrolls, the pointer's clip is set again afterwards. The handlers
// share lngMouseState, the press point in lngMouseXOffset and lngMouseYOffset, and the keys held
// at the press in intMouseDownShift. The release compares its point with the press point: an equal
// point ends as a click, another goes through snapshot, commit, undo step and restore. Failures
// are reported in the handlers and do not reach the event code.
void frmDatabaseSchema::ClearClientAreaFeedback()
{
    RestoreClientAreaBackground();
    picClientArea()->viewport()->update();
}

void frmDatabaseSchema::HandleMouseMove_FrameSelect(int32_t x, int32_t y, bool scroll)
{
    try {
        if (lngMouseState != MouseStateFrameSelect)
            return;
        CDatabaseSchema* document = dbsDatabaseSchema();
        if (!document)
            RaiseObjectNotSet();
        // Pointer positions are zoomed pixels and the document works in unzoomed units, so both
        // corners are divided by the zoom. At zoom 0.5 a press at x 100 and a pointer at x 150
        // give left 200 and right 300 + 1 = 301.
        const double zoom = sngZoomPercentage();
        // The unit under the pointer belongs to the band: the region leaves
        // out its right and bottom edges.
        const int32_t left = RoundHalfEven(lngMouseXOffset / zoom);
        const int32_t top = RoundHalfEven(lngMouseYOffset / zoom);
        const int32_t right = RoundHalfEven(x / zoom) + 1;
        const int32_t bottom = RoundHalfEven(y / zoom) + 1;
        ClipFrameSelect();
        // The band of the previous move goes out here, before the document redraws what the new
        // band selects.
        ClearClientAreaFeedback();
        // When the document reports a change, its new drawing becomes the background. This has to
        // come before DrawFrameSelect: a band drawn first would be saved with the picture and stay
        // on the canvas.
        if (document->FrameSelect(left, top, right, bottom))
            SaveClientAreaBackground();
        DrawFrameSelect(x, y);
        // The clip set above belongs to the scroll position before PerformMouseScroll, so it is
        // set again after it.
        if (scroll) {
            PerformMouseScroll(x, y);
            ClipFrameSelect();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::HandleMouseMove_FrameSelect"));
        // Ends an update freeze that the failed move may have left on the viewport, which would
        // otherwise stop repainting.
        EndUpdate(picClientArea()->viewport(), false);
        picClientArea()->viewport()->update();
    }
}

void frmDatabaseSchema::DrawFrameSelect(int32_t x, int32_t y)
{
    try {
        // The image holds just the part of the drawing that is scrolled into view, so the scroll
        // origin is taken off both corners. With a left origin of 300, a press at x 500 is drawn
        // at x 200.
        const double left = ClientAreaScaleLeft();
        const double top = ClientAreaScaleTop();
        QPainter painter(&ClientAreaImage());
        API_DrawRectangle(&painter, PS_DOT, 1, 0, RoundHalfEven(lngMouseXOffset - left),
                          RoundHalfEven(lngMouseYOffset - top), RoundHalfEven(x - left), RoundHalfEven(y - top));
        painter.end();
        picClientArea()->viewport()->update();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::DrawFrameSelect"));
    }
}

// x and y are references: with Shift or Shift+Ctrl held at the press, one of them comes back as
// the press coordinate. The scroll below and the caller then work with the constrained point.
void frmDatabaseSchema::HandleMouseMove_DragSelectedObjects(int32_t& x, int32_t& y, bool scroll)
{
    try {
        if (lngMouseState == MouseStateIdle)
            return;
        // InitializeObjectDrag stands between the two tests of lngMouseState, so the drag goes on
        // only if the state after it is the box drag.
        InitializeObjectDrag();
        if (lngMouseState != MouseStateDraggingBoxes)
            return;
        // Until the drag has left the press point, the press point draws nothing.
        if (x == lngMouseXOffset && y == lngMouseYOffset && !blnObjectDragMoved)
            return;
        // Stays set for the following moves. A pointer that returns to the press point must be
        // drawn as well, or the feedback of the move before it would remain.
        blnObjectDragMoved = true;
        CDatabaseSchema* document = dbsDatabaseSchema();
        if (!document)
            RaiseObjectNotSet();
        ClipSelectedObjects();
        bool straighten = false;
        bool reset = false;
        AnalyzeShiftForForeignKeyDrag(straighten, reset, x, y);
        ClearClientAreaFeedback();
        // The points go in as zoomed pixels together with the zoom, unlike MoveSelectedObjects at
        // the release, which gets divided values. The last argument is true only when the
        // connectors are neither straightened nor reset.
        document->DragSelectedObjects(lngMouseXOffset, lngMouseYOffset, x, y, sngZoomPercentage(),
                                      !straighten && !reset);
        picClientArea()->viewport()->update();
        if (scroll) {
            PerformMouseScroll(x, y);
            ClipSelectedObjects();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::HandleMouseMove_DragSelectedObjects"));
        if (scroll) {
            EndUpdate(picClientArea()->viewport(), false);
            picClientArea()->viewport()->update();
        }
    }
}

// The keys held at the press shape the whole object drag: Shift+Alt inverts
// the reset option, Alt straightens, Shift moves only vertically,
// Shift+Ctrl only horizontally, any other state follows the option.
void frmDatabaseSchema::AnalyzeShiftForForeignKeyDrag(bool& straighten, bool& reset, int32_t& x, int32_t& y)
{
    // Both answers are cleared before anything can fail, so after a missing document the caller
    // goes on with neither option and an unchanged point.
    straighten = false;
    reset = false;
    try {
        CDatabaseSchema* document = dbsDatabaseSchema();
        if (!document)
            RaiseObjectNotSet();
        // With the option on, a plain drag resets and Shift+Alt does not; with it off, Shift+Alt
        // resets and a plain drag does not.
        const bool option = document->blnSchemaResetForeignKeysOnTableDrag();
        // The whole mask is compared, not single bits. Ctrl alone or Ctrl+Alt matches no case and
        // follows the option.
        switch (intMouseDownShift) {
        case vbShiftMask | vbAltMask:
            reset = !option;
            break;
        case vbAltMask:
            straighten = true;
            break;
        case vbShiftMask:
            // Taking the press coordinate makes the distance on this axis zero: a press at (100,
            // 80) and a pointer at (130, 95) become (100, 95). The option is not consulted here,
            // so reset stays false.
            x = lngMouseXOffset;
            break;
        case vbShiftMask | vbCtrlMask:
            y = lngMouseYOffset;
            break;
        default:
            reset = option;
            break;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::AnalyzeShiftForForeignKeyDrag"));
    }
}

// The press point is expected in document units, already divided by the zoom. Dragging the entire
// line is asked about first and so wins over the end point state; a segment is what remains.
// Nothing is caught here, so a failure ends the calling move handler.
void frmDatabaseSchema::ClipForeignKeyDrag(int32_t pressX, int32_t pressY)
{
    CDatabaseSchema* document = dbsDatabaseSchema();
    if (!document)
        RaiseObjectNotSet();
    int32_t foreignKeyIndex = 0;
    if (document->CanIDragEntireSelectedForeignKey(intMouseDownShift, foreignKeyIndex))
        ClipEntireSelectedForeignKey(pressX, pressY);
    else if (lngMouseState == MouseStateDraggingEndPoint)
        ClipSelectedEndPoint();
    else
        ClipSelectedLine(pressX, pressY);
}

void frmDatabaseSchema::HandleMouseMove_DragSelectedForeignKey(int32_t x, int32_t y, bool scroll)
{
    try {
        if (lngMouseState != MouseStateDraggingEndPoint && lngMouseState != MouseStateDraggingSegment)
            return;
        CDatabaseSchema* document = dbsDatabaseSchema();
        if (!document)
            RaiseObjectNotSet();
        // Press and pointer are both converted, since the document compares them in its own units.
        // At zoom 2, a press at 200 and a pointer at 260 become 100 and 130.
        const double zoom = sngZoomPercentage();
        const int32_t pressX = RoundHalfEven(lngMouseXOffset / zoom);
        const int32_t pressY = RoundHalfEven(lngMouseYOffset / zoom);
        const int32_t pointerX = RoundHalfEven(x / zoom);
        const int32_t pointerY = RoundHalfEven(y / zoom);
        ClearClientAreaFeedback();
        ClipForeignKeyDrag(pressX, pressY);
        // The keys of the press are passed, not those held now, so letting go of Shift during the
        // gesture does not change the kind of drag.
        document->DragSelectedForeignKey(intMouseDownShift, pressX, pressY, pointerX, pointerY);
        picClientArea()->viewport()->update();
        // The scroll takes the pointer in zoomed pixels. The press point stays valid across it
        // because it is in document units, so the same values serve for the second clip.
        if (scroll) {
            PerformMouseScroll(x, y);
            ClipForeignKeyDrag(pressX, pressY);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::HandleMouseMove_DragSelectedForeignKey"));
        if (scroll) {
            EndUpdate(picClientArea()->viewport(), false);
            picClientArea()->viewport()->update();
        }
    }
}

void frmDatabaseSchema::HandleMouseUp_LeftButton(int32_t x, int32_t y)
{
    if (lngMouseState == MouseStateIdle)
        return;
    // The busy cursor disables the window and so takes the focus from the
    // canvas; it goes back afterwards.
    const bool canvasHadFocus = picClientArea()->hasFocus();
    try {
        SetBusyCursor(this, true);
        // Only the press and release points count: one pixel of difference is a movement, while a
        // drag that has come back to the press point ends as a click and moves nothing.
        if (x == lngMouseXOffset && y == lngMouseYOffset)
            HandleMouseUp_LeftButton_NoMovement();
        else
            HandleMouseUp_LeftButton_ParseEvents(x, y);
        SetBusyCursor(this, false);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::HandleMouseUp_LeftButton"));
        // The window must not stay disabled after a failure, so the busy cursor is taken back on
        // this path too.
        SetBusyCursor(this, false);
    }
    if (canvasHadFocus)
        SetObjectFocus(picClientArea());
}

void frmDatabaseSchema::HandleMouseUp_LeftButton_NoMovement()
{
    try {
        // Read once, so that the test after TerminateObjectDrag still goes by the state at the
        // release.
        const int32_t state = lngMouseState;
        if (state != MouseStateDraggingBoxes && state != MouseStateDraggingEndPoint
            && state != MouseStateDraggingSegment)
            return;
        CDatabaseSchema* document = dbsDatabaseSchema();
        if (!document)
            RaiseObjectNotSet();
        document->TerminateObjectDrag();
        // A click on one of several selected boxes narrows the selection to that box. Exactly Ctrl
        // keeps the others; Ctrl with Shift is another mask and still narrows it.
        if (state == MouseStateDraggingBoxes && intMouseDownShift != vbCtrlMask)
            document->SelectLastHitObjectOnly();
        // The full redraw removes leftover drag feedback and saves a new background picture.
        DrawDatabaseSchema(false, false);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::HandleMouseUp_LeftButton_NoMovement"));
    }
}

void frmDatabaseSchema::HandleMouseUp_LeftButton_ParseEvents(int32_t x, int32_t y)
{
    // Declared outside the try block so that the failure path can still reach it.
    std::unique_ptr<CDatabaseSchema> snapshot;
    try {
        if (lngMouseState == MouseStateIdle)
            return;
        CDatabaseSchema* document = dbsDatabaseSchema();
        if (!document)
            RaiseObjectNotSet();
        // The document has not changed during the gesture: this is the state before it.
        snapshot = std::make_unique<CDatabaseSchema>();
        snapshot->CopyDatabaseSchema(*document);
        bool changed = false;
        bool restore = false;
        // Each case sets changed and restore. A frame selection leaves both false, so it makes no
        // undo step and puts nothing back; a drag sets exactly one of them.
        switch (lngMouseState) {
        case MouseStateFrameSelect:
            lngMouseState = MouseStateIdle;
            document->EndFrameSelect(true);
            ClearClientAreaFeedback();
            break;
        case MouseStateDraggingBoxes:
            // The method sets the state to idle itself, but only when the boxes were moved.
            changed = HandleMouseUp_LeftButton_DragSelectedObjects(x, y);
            restore = !changed;
            break;
        case MouseStateDraggingEndPoint:
            lngMouseState = MouseStateIdle;
            changed = document->CommitForeignKeyEndPointDrag();
            DrawDatabaseSchema(false, false);
            restore = !changed;
            break;
        case MouseStateDraggingSegment:
            changed = document->CommitForeignKeyLineDrag();
            DrawDatabaseSchema(false, false);
            lngMouseState = MouseStateIdle;
            restore = !changed;
            break;
        default:
            break;
        }
        // The undo step is made from the state before the gesture, and only when the commit
        // reported a change.
        if (changed)
            PushUndo(snapshot.get(), true);
        // A commit that reported no change leaves nothing half-done.
        document->RestoreDatabaseSchema(snapshot.get(), restore, true, true, false);
        snapshot.reset();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::HandleMouseUp_LeftButton_ParseEvents"));
        if (snapshot)
            snapshot->Clear(false);
    }
}

// x and y are copies here, so the Shift constraint does not reach the caller. The result tells the
// caller whether to make an undo step (true) or to put the snapshot back (false).
bool frmDatabaseSchema::HandleMouseUp_LeftButton_DragSelectedObjects(int32_t x, int32_t y)
{
    bool moved = false;
    // Fetched before the try block because the failure path needs it to end the drag.
    CDatabaseSchema* document = dbsDatabaseSchema();
    try {
        if (!document)
            RaiseObjectNotSet();
        if (lngMouseState == MouseStateDraggingBoxes && (x != lngMouseXOffset || y != lngMouseYOffset)) {
            bool straighten = false;
            bool reset = false;
            // The same analysis as during the moves, so the boxes land where the feedback showed
            // them.
            AnalyzeShiftForForeignKeyDrag(straighten, reset, x, y);
            const double zoom = sngZoomPercentage();
            if (document->MoveSelectedObjects(RoundHalfEven(lngMouseXOffset / zoom),
                                              RoundHalfEven(lngMouseYOffset / zoom), RoundHalfEven(x / zoom),
                                              RoundHalfEven(y / zoom), false, reset, straighten)) {
                DrawDatabaseSchema(false, false);
                moved = true;
                lngMouseState = MouseStateIdle;
            }
        }
        // Runs whether or not the boxes moved, so the document's drag is ended on both paths.
        document->TerminateObjectDrag();
        return moved;
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::HandleMouseUp_LeftButton_DragSelectedObjects"));
        // Ending the drag may fail as well. The inner block reports that, and the method still
        // returns false instead of throwing.
        try {
            if (document)
                document->TerminateObjectDrag();
        } catch (...) {
            ReportFailure(QStringLiteral("frmDatabaseSchema::HandleMouseUp_LeftButton_DragSelectedObjects"));
        }
        return false;
    }
}
