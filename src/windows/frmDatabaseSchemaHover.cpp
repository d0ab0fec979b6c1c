// What the canvas does without dragging: the double-click (the editor of
// the object under the pointer, or straightening or resetting a connector,
// as one undoable step), the right button (it selects what lies under it;
// its release or the context-menu key opens the main window's canvas menu)
// and the hover feedback while idle (pointer, status text, balloon tip).

#include "frmDatabaseSchema.h"

#include "CClientAreaCanvas.h"
#include "CDatabaseSchema.h"
#include "CForeignKeyDrawing.h"
#include "CToolTip.h"
#include "IMainWindowServices.h"
#include "IUserInterface.h"
#include "modGraphicsValues.h"
#include "modInputCodes.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QApplication>

namespace frmDatabaseSchemaHover_ {

// Kind codes of the document's editor dispatch.
constexpr int32_t KindComment = 4;
constexpr int32_t KindTable = 11;
constexpr int32_t KindView = 15;

}   // namespace frmDatabaseSchemaHover_

using namespace frmDatabaseSchemaHover_;

// ---- Double-click ------------------------------------------------------------

void frmDatabaseSchema::picClientArea_DblClick(int32_t shift)
{
    try {
        // The release before every double-click has ended any gesture: the
        // frame runs unguarded and cancels nothing.
        udtCommandFrame frame;
        frame.redraw = enuFrameRedraw::OnChange;
        frame.unguarded = true;
        RunCommand("picClientArea_DblClick", frame,
                   [this, shift] { return PerformDoubleClickTests(static_cast<int16_t>(shift)); });
        TakeKeyboardFocus();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::picClientArea_DblClick"));
    }
}

bool frmDatabaseSchema::PerformDoubleClickTests(int16_t shift)
{
    try {
        CDatabaseSchema* document = dbsDatabaseSchema();
        if (!document)
            RaiseObjectNotSet();
        int32_t x = 0;
        int32_t y = 0;
        GetCurrentMousePosition(true, x, y);
        QString name;
        QString description;
        QString noName;
        // Table, view, connector, comment: a connector over a comment wins.
        // The table editor puts the document back after a Cancel from the
        // command's copy, taken before the hit was noted: it is noted again.
        if (document->PerformTableHitTest(x, y, true, name, description)) {
            const int32_t tableID = document->lngLastHitTableID();
            if (document->EditSchemaObject(tableID, KindTable, noName, m_dbsCommandCopy))
                return true;
            document->ClearAllLastHitFlags();
            document->setLngLastHitTableID(tableID);
            return false;
        }
        if (document->PerformViewHitTest(x, y, true, name, description))
            return document->EditSchemaObject(document->lngLastHitViewID(), KindView, noName);
        bool changed = false;
        if (PerformForeignKeyDoubleClickTests(x, y, shift, changed))
            return changed;
        if (document->PerformCommentHitTest(x, y, true, name))
            return document->EditSchemaObject(document->lngLastHitCommentID(), KindComment, noName);
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::PerformDoubleClickTests"));
        // A failure counts as a change: the step is recorded and the canvas redrawn.
        return true;
    }
}

bool frmDatabaseSchema::PerformForeignKeyDoubleClickTests(int32_t x, int32_t y, int16_t shift, bool& changed)
{
    try {
        CDatabaseSchema* document = dbsDatabaseSchema();
        if (!document)
            RaiseObjectNotSet();
        QString name;
        int32_t lineType = 0;
        bool endPoint = false;
        if (document->PerformForeignKeyEndPointHitTest(x, y, true, name))
            endPoint = true;
        else if (!document->PerformForeignKeyLineHitTest(x, y, true, name, lineType))
            return false;
        if (shift == vbAltMask)
            changed = document->StraightenSelectedForeignKeyLines();
        else if (shift == (vbAltMask | vbShiftMask))
            changed = document->ResetSelectedForeignKeyEndPoints();
        else if (endPoint)
            changed = document->EditSelectedEndPointForeignKey();
        else
            changed = document->EditSelectedLinesForeignKey();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::PerformForeignKeyDoubleClickTests"));
        return false;
    }
}

// ---- Right button and context menu ----------------------------------------------

void frmDatabaseSchema::HandleMouseDown_RightButton(int32_t x, int32_t y)
{
    try {
        CDatabaseSchema* document = dbsDatabaseSchema();
        if (!document)
            RaiseObjectNotSet();
        if (!PerformRightClickTableHitTest(x, y) && !PerformRightClickViewHitTest(x, y)
            && !PerformRightClickCommentHitTest(x, y))
            PerformRightClickForeignKeyHitTest(x, y);
        document->ConfigureCutCopyPastFunctionality();
        document->ConfigureFormatFunctionality();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::HandleMouseDown_RightButton"));
    }
}

// A right press on an unselected box makes it the only selection and
// redraws; on a selected box the selection stays whole for the menu.
bool frmDatabaseSchema::RightPressBox(int32_t x, int32_t y, const udtBoxKind& kind)
{
    if (!kind.hitTest(x, y))
        return false;
    const int32_t id = kind.lastHitID();
    if (!kind.isSelected(id)) {
        kind.setSelected(id, true, true);
        DrawDatabaseSchema(false, false);
    }
    return true;
}

bool frmDatabaseSchema::PerformRightClickTableHitTest(int32_t x, int32_t y)
{
    try {
        CDatabaseSchema* document = dbsDatabaseSchema();
        if (!document)
            RaiseObjectNotSet();
        return RightPressBox(x, y, BoxKindOf(document, enuBoxKind::Table, false));
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::PerformRightClickTableHitTest"));
        return false;
    }
}

bool frmDatabaseSchema::PerformRightClickViewHitTest(int32_t x, int32_t y)
{
    try {
        CDatabaseSchema* document = dbsDatabaseSchema();
        if (!document)
            RaiseObjectNotSet();
        return RightPressBox(x, y, BoxKindOf(document, enuBoxKind::View, false));
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::PerformRightClickViewHitTest"));
        return false;
    }
}

bool frmDatabaseSchema::PerformRightClickCommentHitTest(int32_t x, int32_t y)
{
    try {
        CDatabaseSchema* document = dbsDatabaseSchema();
        if (!document)
            RaiseObjectNotSet();
        return RightPressBox(x, y, BoxKindOf(document, enuBoxKind::Comment, false));
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::PerformRightClickCommentHitTest"));
        return false;
    }
}

// A right press on a connector deselects every box: the recorded end point
// or segment tells the menu's commands which foreign key is meant.
bool frmDatabaseSchema::PerformRightClickForeignKeyHitTest(int32_t x, int32_t y)
{
    try {
        CDatabaseSchema* document = dbsDatabaseSchema();
        if (!document)
            RaiseObjectNotSet();
        QString name;
        int32_t lineType = 0;
        if (!document->PerformForeignKeyEndPointHitTest(x, y, true, name)
            && !document->PerformForeignKeyLineHitTest(x, y, true, name, lineType))
            return false;
        DeselectAllObjects(false, true);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::PerformRightClickForeignKeyHitTest"));
        return false;
    }
}

void frmDatabaseSchema::HandleClientAreaRightClick(double x, double y)
{
    try {
        CancelMouseEvents();
        blnContextMenuShowing = true;
        CDatabaseSchema* document = dbsDatabaseSchema();
        if (!document)
            RaiseObjectNotSet();
        const QPoint client(RoundHalfEven(x - ClientAreaScaleLeft()), RoundHalfEven(y - ClientAreaScaleTop()));
        const QPoint screen = picClientArea()->viewport()->mapToGlobal(client);
        bool straighten = false;
        bool reset = false;
        document->ConfigureRightClickForegnKeyFunctionality(straighten, reset);
        MainWindowServices().ShowSchemaRightClickMenu(screen.x(), screen.y(), straighten, reset);
        blnContextMenuShowing = false;
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::HandleClientAreaRightClick"));
        blnContextMenuShowing = false;
    }
}

void frmDatabaseSchema::picClientArea_KeyUp(int16_t& keyCode, int16_t)
{
    try {
        if (keyCode == vbKeyApps)
            OpenContextMenuFromKeyboard();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::picClientArea_KeyUp"));
    }
}

void frmDatabaseSchema::picClientArea_ContextMenuKey()
{
    try {
        OpenContextMenuFromKeyboard();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::picClientArea_ContextMenuKey"));
    }
}

// The context-menu key opens the menu at the visible canvas's top-left
// corner, on the present selection and last-hit marks. One key stroke can
// arrive both as its release and as a keyboard context-menu request: the
// menu opens once per stroke.
void frmDatabaseSchema::OpenContextMenuFromKeyboard()
{
    if (lngMouseState != MouseStateIdle || m_blnContextMenuKeyShown)
        return;
    m_blnContextMenuKeyShown = true;
    HandleClientAreaRightClick(ClientAreaScaleLeft(), ClientAreaScaleTop());
}

// ---- Hover -----------------------------------------------------------------------

void frmDatabaseSchema::PerformMouseOverTests(int32_t x, int32_t y)
{
    try {
        if (lngMouseState != MouseStateIdle)
            return;
        int32_t pointer = vbDefault;
        QString statusText;
        QString tipText;
        GetMouseOverTestData(x, y, pointer, statusText, tipText);
        if (MousePointer() != pointer)
            SetMousePointer(pointer);
        UserInterface().SetStatus(statusText, false, 0);
        if (clsClientAreaToolTip)
            clsClientAreaToolTip->setStrTipText(tipText);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::PerformMouseOverTests"));
    }
}

void frmDatabaseSchema::GetMouseOverTestData(int32_t x, int32_t y, int32_t& pointer, QString& statusText,
                                             QString& tipText)
{
    pointer = vbDefault;
    statusText.clear();
    tipText.clear();
    try {
        CDatabaseSchema* document = dbsDatabaseSchema();
        if (!document)
            return;
        QString name;
        QString description;
        int32_t lineType = 0;
        // Without recording: the last-hit marks stay as they are.
        if (document->PerformTableHitTest(x, y, false, name, description)
            || document->PerformViewHitTest(x, y, false, name, description)) {
            pointer = vbSizeAll;
            statusText = name;
            tipText = description;
        } else if (document->PerformCommentHitTest(x, y, false, name)
                   || document->PerformForeignKeyEndPointHitTest(x, y, false, name)) {
            pointer = vbSizeAll;
            statusText = name;
        } else if (document->PerformForeignKeyLineHitTest(x, y, false, name, lineType)) {
            pointer = lineType == enuLineVertical ? vbSizeWE : vbSizeNS;
            statusText = name;
        }
        if (document->blnLockSchemaFormatting())
            pointer = vbDefault;
    } catch (...) {
        // What was gathered so far is applied.
        ReportFailure(QStringLiteral("frmDatabaseSchema::GetMouseOverTestData"));
    }
}
