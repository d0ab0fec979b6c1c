// Qt's keys, modifiers, buttons and cursors as the windows' handlers code them.

#include "modInputCodes.h"

#include "IUserInterface.h"
#include "modWindows32API.h"

#include <QCursor>
#include <QKeyEvent>

// Translates Qt input values into the small integer codes the window handlers use, and pointer
// codes back into Qt cursor shapes. The functions keep no state. Keys, buttons and pointers
// without a code fall to a neutral result, 0 or the arrow, while KeyShiftState builds on
// ShiftState and corrects it for the key that caused the event.
int16_t VirtualKeyCode(int qtKey)
{
    // Qt numbers these keys by their upper-case character, as the virtual-key codes do, so Key_A
    // passes through as 65.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<int16_t>(qtKey);
    switch (qtKey) {
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Menu: return vbKeyApps;
    default: return 0;
    }
}

int16_t ShiftState(Qt::KeyboardModifiers modifiers)
{
    int16_t state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= vbShiftMask;
    if (modifiers & Qt::ControlModifier)
        state |= vbCtrlMask;
    if (modifiers & Qt::AltModifier)
        state |= vbAltMask;
    return state;
}

int16_t KeyShiftState(const QKeyEvent& event, bool press)
{
    int16_t state = ShiftState(event.modifiers());
    int16_t bit = 0;
    switch (event.key()) {
    case Qt::Key_Shift:
        bit = vbShiftMask;
        break;
    case Qt::Key_Control:
        bit = vbCtrlMask;
        break;
    case Qt::Key_Alt:
        bit = vbAltMask;
        break;
    default:
        break;
    }
    // The event's modifiers may or may not include its own key, so that bit is forced. Releasing
    // Ctrl with Shift still held: 3 with bit 2 cleared leaves 1. For other keys the bit is 0 and
    // the state stays.
    if (bit != 0)
        state = press ? static_cast<int16_t>(state | bit) : static_cast<int16_t>(state & ~bit);
    return state;
}

int16_t MouseButtonCode(Qt::MouseButtons buttons)
{
    // Left and right held together give 1 + 2 = 3.
    int16_t code = 0;
    if (buttons & Qt::LeftButton)
        code |= vbLeftButton;
    if (buttons & Qt::RightButton)
        code |= vbRightButton;
    if (buttons & Qt::MiddleButton)
        code |= vbMiddleButton;
    return code;
}

Qt::CursorShape CursorShapeOfPointer(int32_t pointer)
{
    switch (pointer) {
    case vbSizeAll: return Qt::SizeAllCursor;
    case vbSizeNS: return Qt::SizeVerCursor;
    case vbSizeWE: return Qt::SizeHorCursor;
    case vbHourglass: return Qt::WaitCursor;
    default: return Qt::ArrowCursor;
    }
}

QPoint GetClippedCursorPosition()
{
    // QCursor::pos is in global screen coordinates, so the clip must be too.
    return ClampToMouseCursorClip(QCursor::pos());
}
