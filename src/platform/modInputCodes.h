#pragma once
// Keyboard and mouse input as the windows' handlers take it: virtual-key
// codes, the shift state (Shift 1, Ctrl 2, Alt 4, added; keypad and Meta bits
// left out), the button code (1 left, 2 right, 4 middle) and the pointer
// codes of a window's own mouse pointer. Qt's events become these codes at
// the widget boundary; handlers never look at Qt's enums themselves.

#include <QCursor>
#include <QPoint>
#include <Qt>

#include <cstdint>

class QKeyEvent;

// Virtual-key codes the windows handle.
enum enuVirtualKey : int16_t {
    vbKeyEscape = 27,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKeyApps = 93,   // the keyboard's context-menu key
};

// Shift-state bits.
constexpr int16_t vbShiftMask = 1;
constexpr int16_t vbCtrlMask = 2;
constexpr int16_t vbAltMask = 4;

// Button codes.
constexpr int16_t vbLeftButton = 1;
constexpr int16_t vbRightButton = 2;
constexpr int16_t vbMiddleButton = 4;

// The sizing pointers of a window's own mouse pointer (besides vbDefault and
// vbHourglass of IUserInterface.h).
constexpr int32_t vbSizeAll = 5;
constexpr int32_t vbSizeNS = 7;
constexpr int32_t vbSizeWE = 9;

// The virtual-key code of a Qt key: letters and digits their upper-case
// character, the keys above their codes, 0 for every other key.
int16_t VirtualKeyCode(int qtKey);
// Shift 1, Ctrl 2, Alt 4, added.
int16_t ShiftState(Qt::KeyboardModifiers modifiers);
// The shift state a key event leaves: a Shift, Ctrl or Alt key pressed
// counts as held and released as let go, whatever the platform reports in
// the event's own modifiers.
int16_t KeyShiftState(const QKeyEvent& event, bool press);
// The button code of one button or of several held together (added); 0 for
// none and for buttons other than the three.
int16_t MouseButtonCode(Qt::MouseButtons buttons);
// The cursor shape of a pointer code; arrow for codes it does not know.
Qt::CursorShape CursorShapeOfPointer(int32_t pointer);
// The cursor's screen position, held inside the cursor clip (see
// ClipMouseCursor in modWindows32API.h).
QPoint GetClippedCursorPosition();
