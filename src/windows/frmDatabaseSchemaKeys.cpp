// The document window's keyboard: the window sees every key before its
// controls (CKeyPreview). Arrow and page keys scroll the canvas, a few keys
// run schema actions, Ctrl with Home, End, PageUp or PageDown zooms. A key
// one of these stages acts on is consumed and the window takes the focus;
// every other key goes on to the focused control. The context-menu key is
// handled at its release over the canvas.

#include "frmDatabaseSchema.h"

#include "CClientAreaCanvas.h"
#include "CDatabaseSchema.h"
#include "CKeyPreview.h"
#include "CToolTip.h"
#include "CTreeView.h"
#include "IMainWindowServices.h"
#include "modInputCodes.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

namespace frmDatabaseSchemaKeys_ {

// What a key does, stage by stage; the first stage with an action wins.
enum class KeyAction {
    None,
    ScrollUpOrLeft,
    ScrollDownOrRight,
    Insert,
    Escape,
    Delete,
    GenerateSQL,
    ZoomNormal,
    ZoomSmallest,
    ZoomIn,
    ZoomOut,
};

struct udtKeyAction {
    KeyAction action = KeyAction::None;
    bool vertical = false;   // scrolling: the vertical bar
    int16_t mode = 0;        // scrolling: 2 to the end, 1 a large step, else a small step
};

constexpr int16_t ShiftCtrl = vbShiftMask | vbCtrlMask;

udtKeyAction ScrollKeyAction(int16_t keyCode, int16_t shift)
{
    switch (keyCode) {
    case vbKeyUp: return {KeyAction::ScrollUpOrLeft, true, shift};
    case vbKeyDown: return {KeyAction::ScrollDownOrRight, true, shift};
    case vbKeyLeft: return {KeyAction::ScrollUpOrLeft, false, shift};
    case vbKeyRight: return {KeyAction::ScrollDownOrRight, false, shift};
    case vbKeyPageUp:
    case vbKeyPageDown: {
        const KeyAction action = keyCode == vbKeyPageUp ? KeyAction::ScrollUpOrLeft : KeyAction::ScrollDownOrRight;
        if (shift == vbShiftMask)
            return {action, false, 1};
        if (!(shift & vbCtrlMask))
            return {action, true, 1};
        return {};
    }
    default: return {};
    }
}

bool IsInsertKey(int16_t keyCode, int16_t shift)
{
    if (shift != ShiftCtrl)
        return false;
    switch (keyCode) {
    case 'E': case 'F': case 'I': case 'R': case 'T': case 'U': case 'W': return true;
    default: return false;
    }
}

udtKeyAction SchemaActionKey(int16_t keyCode, int16_t shift)
{
    if (keyCode == vbKeyEscape)
        return {KeyAction::Escape};
    if ((keyCode == 'D' && shift == vbCtrlMask) || keyCode == vbKeyDelete)
        return {KeyAction::Delete};
    if (keyCode == 'Q' && shift == ShiftCtrl)
        return {KeyAction::GenerateSQL};
    return {};
}

udtKeyAction ZoomKeyAction(int16_t keyCode, int16_t shift)
{
    if (shift != vbCtrlMask)
        return {};
    switch (keyCode) {
    case vbKeyHome: return {KeyAction::ZoomNormal};
    case vbKeyEnd: return {KeyAction::ZoomSmallest};
    case vbKeyPageUp: return {KeyAction::ZoomIn};
    case vbKeyPageDown: return {KeyAction::ZoomOut};
    default: return {};
    }
}

}   // namespace frmDatabaseSchemaKeys_

using namespace frmDatabaseSchemaKeys_;

void frmDatabaseSchema::InitializeKeyPreview()
{
    try {
        if (m_keyPreview)
            return;
        m_keyPreview = new CKeyPreview(
            this,
            [this](QKeyEvent* event) {
                // A new key stroke: the context menu may open again.
                m_blnContextMenuKeyShown = false;
                int16_t keyCode = VirtualKeyCode(event->key());
                if (keyCode == 0)
                    return false;
                Form_KeyDown(keyCode, ShiftState(event->modifiers()));
                return keyCode == 0;
            },
            [this](const QKeyEvent* event) {
                return WouldConsumeKey(VirtualKeyCode(event->key()), ShiftState(event->modifiers()));
            },
            [this](QKeyEvent* event) {
                if (QApplication::focusWidget() != picClientArea())
                    return false;
                int16_t keyCode = VirtualKeyCode(event->key());
                picClientArea_KeyUp(keyCode, ShiftState(event->modifiers()));
                return false;
            });
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::InitializeKeyPreview"));
    }
}

bool frmDatabaseSchema::SchemaExplorerHasFocus() const
{
    const QWidget* focus = QApplication::focusWidget();
    const QWidget* tree = tvwSchemaExplorer();
    return focus && tree && (focus == tree || tree->isAncestorOf(focus));
}

bool frmDatabaseSchema::WouldConsumeKey(int16_t keyCode, int16_t shift) const
{
    if (keyCode == 0 || SchemaExplorerHasFocus())
        return false;
    if (ScrollKeyAction(keyCode, shift).action != KeyAction::None || IsInsertKey(keyCode, shift))
        return true;
    const KeyAction action = SchemaActionKey(keyCode, shift).action;
    if (action != KeyAction::None)
        return action != KeyAction::Escape;
    return ZoomKeyAction(keyCode, shift).action != KeyAction::None;
}

void frmDatabaseSchema::TakeKeyboardFocus()
{
    // The window's focus goes to the control that had it last (the canvas
    // when none), as a form's focus does; taking it from the canvas would
    // end a gesture under way.
    QWidget* target = focusWidget() ? focusWidget() : picClientArea();
    if (target && target->hasFocus())
        return;
    SetObjectFocus(target, this);
}

void frmDatabaseSchema::Form_KeyDown(int16_t& keyCode, int16_t shift)
{
    try {
        if (SchemaExplorerHasFocus())
            return;
        HandleScrollKeyDown(keyCode, shift);
        if (keyCode != 0)
            HandleSchemaActionKeyDown(keyCode, shift);
        if (keyCode != 0)
            HandleZoomKeyDown(keyCode, shift);
        if (keyCode == 0)
            TakeKeyboardFocus();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::Form_KeyDown"));
    }
}

void frmDatabaseSchema::HandleScrollKeyDown(int16_t& keyCode, int16_t shift)
{
    try {
        const udtKeyAction key = ScrollKeyAction(keyCode, shift);
        if (key.action == KeyAction::None)
            return;
        keyCode = 0;
        if (key.action == KeyAction::ScrollUpOrLeft)
            HandleScrollUpOrLeft(key.vertical, key.mode);
        else
            HandleScrollDownOrRight(key.vertical, key.mode);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::HandleScrollKeyDown"));
    }
}

void frmDatabaseSchema::HandleSchemaActionKeyDown(int16_t& keyCode, int16_t shift)
{
    // The insert keys first; the other actions only for a key they left.
    try {
        if (IsInsertKey(keyCode, shift)) {
            const int16_t key = keyCode;
            keyCode = 0;
            InsertCommandForKey(key);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::HandleSchemaActionKeyDown"));
        SetBusyCursor(this, false);
        return;
    }
    if (keyCode == 0)
        return;
    try {
        switch (SchemaActionKey(keyCode, shift).action) {
        case KeyAction::Escape:
            // Not consumed.
            if (lngMouseState != MouseStateIdle) {
                CancelMouseEvents();
                DrawDatabaseSchema(false, false);
            } else {
                MainWindowServices().DeselectAllObjects();
                if (clsClientAreaToolTip)
                    clsClientAreaToolTip->Destroy();
            }
            break;
        case KeyAction::Delete:
            keyCode = 0;
            MainWindowServices().Delete(false);
            break;
        case KeyAction::GenerateSQL:
            keyCode = 0;
            MainWindowServices().GenerateSQL(true);
            break;
        default:
            break;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::HandleSchemaActionKeyDown"));
        SetBusyCursor(this, false);
    }
}

void frmDatabaseSchema::HandleZoomKeyDown(int16_t& keyCode, int16_t shift)
{
    try {
        const KeyAction action = ZoomKeyAction(keyCode, shift).action;
        if (action == KeyAction::None)
            return;
        keyCode = 0;
        switch (action) {
        case KeyAction::ZoomNormal: MainWindowServices().Zoom(0); break;
        case KeyAction::ZoomSmallest: MainWindowServices().Zoom(-19); break;
        case KeyAction::ZoomIn: MainWindowServices().ZoomIn(); break;
        case KeyAction::ZoomOut: MainWindowServices().ZoomOut(); break;
        default: break;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::HandleZoomKeyDown"));
        SetBusyCursor(this, false);
    }
}

void frmDatabaseSchema::HandleScrollUpOrLeft(bool vertical, int16_t mode)
{
    try {
        StepScrollBar(vertical, mode, false);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::HandleScrollUpOrLeft"));
    }
}

void frmDatabaseSchema::HandleScrollDownOrRight(bool vertical, int16_t mode)
{
    try {
        StepScrollBar(vertical, mode, true);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::HandleScrollDownOrRight"));
    }
}

// The two scroll keys' common body: forward moves towards the bar's maximum.
void frmDatabaseSchema::StepScrollBar(bool vertical, int16_t mode, bool forward)
{
    QScrollBar* bar = vertical ? vsbClientArea() : hsbClientArea();
    if (!bar)
        RaiseObjectNotSet();
    if (!(vertical ? VerticalBarShown() : HorizontalBarShown()))
        return;
    int32_t value = 0;
    if (mode == 2) {
        value = forward ? bar->maximum() : bar->minimum();
    } else {
        const int32_t step = mode == 1 ? bar->pageStep() : bar->singleStep();
        value = bar->value() + (forward ? step : -step);
    }
    if (vertical)
        SetVerticalScrollValue(value);
    else
        SetHorizontalScrollValue(value);
}

// The insert keys run the window's insert commands directly, with the
// selection presetting the new object (the menus' shortcuts pass False).
void frmDatabaseSchema::InsertCommandForKey(int16_t keyCode)
{
    switch (keyCode) {
    case 'E': InsertCheckConstraint(true); break;
    case 'F': InsertForeignKey(true); break;
    case 'I': InsertIndex(true); break;
    case 'R': InsertStoredProcedure(true); break;
    case 'T': InsertTable(true); break;
    case 'U': InsertUniqueConstraint(true); break;
    case 'W': InsertView(true); break;
    default: break;
    }
}
