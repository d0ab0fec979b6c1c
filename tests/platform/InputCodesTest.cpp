// Qt's keys, modifiers, buttons and pointers as the window handlers code
// them, and the cursor position held inside the cursor clip.

#include "IUserInterface.h"
#include "modInputCodes.h"
#include "modWindows32API.h"

#include "TestSupport.h"

#include <QCursor>
#include <QWidget>

namespace InputCodesTest_ {

TEST(InputCodesTest, KeysBecomeVirtualKeyCodes)
{
    // code is the number the handlers receive; a key they have no number for is expected as 0, as
    // with F1, Backspace and Shift.
    struct Case { int qtKey; int16_t code; };
    // Letters and digits code as their upper-case character, so A is 65 and 0 is 48.
    const Case cases[] = {
        {Qt::Key_Escape, 27}, {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
        {Qt::Key_Home, 36},   {Qt::Key_Left, 37},   {Qt::Key_Up, 38},       {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},   {Qt::Key_Delete, 46}, {Qt::Key_Menu, 93},     {Qt::Key_A, 65},
        {Qt::Key_D, 68},      {Qt::Key_Z, 90},      {Qt::Key_0, 48},        {Qt::Key_F1, 0},
        {Qt::Key_Backspace, 0}, {Qt::Key_Shift, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeyCode(c.qtKey), c.code) << c.qtKey;
}

TEST(InputCodesTest, ModifiersAndButtonsBecomeCodes)
{
    EXPECT_EQ(ShiftState(Qt::NoModifier), 0);
    EXPECT_EQ(ShiftState(Qt::ShiftModifier), 1);
    EXPECT_EQ(ShiftState(Qt::ControlModifier), 2);
    // The codes are bits that add up: Shift 1, Control 2 and Alt 4 give 7.
    EXPECT_EQ(ShiftState(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
    // Keypad and Meta bits are masked off.
    EXPECT_EQ(ShiftState(Qt::KeypadModifier | Qt::MetaModifier | Qt::AltModifier), 4);

    EXPECT_EQ(MouseButtonCode(Qt::NoButton), 0);
    EXPECT_EQ(MouseButtonCode(Qt::LeftButton), 1);
    EXPECT_EQ(MouseButtonCode(Qt::RightButton), 2);
    EXPECT_EQ(MouseButtonCode(Qt::MiddleButton), 4);
    // Buttons combine as bits too, left 1 plus right 2.
    EXPECT_EQ(MouseButtonCode(Qt::LeftButton | Qt::RightButton), 3);
    // A button other than left, right and middle adds no bit.
    EXPECT_EQ(MouseButtonCode(Qt::BackButton), 0);
}

TEST(InputCodesTest, PointerCodesBecomeCursorShapes)
{
    EXPECT_EQ(CursorShapeOfPointer(vbDefault), Qt::ArrowCursor);
    EXPECT_EQ(CursorShapeOfPointer(vbSizeAll), Qt::SizeAllCursor);
    EXPECT_EQ(CursorShapeOfPointer(vbSizeNS), Qt::SizeVerCursor);
    EXPECT_EQ(CursorShapeOfPointer(vbSizeWE), Qt::SizeHorCursor);
    EXPECT_EQ(CursorShapeOfPointer(vbHourglass), Qt::WaitCursor);
    EXPECT_EQ(CursorShapeOfPointer(3), Qt::ArrowCursor);
}

class ClippedCursorTest : public UiTest {
protected:
    // The clip is held outside the test's window, so it must be released here or it would still
    // bound the cursor in a later test.
    void TearDown() override { UnClipMouseCursor(); }
};

TEST_F(ClippedCursorTest, CursorPositionIsHeldInsideTheClip)
{
    QWidget window;
    window.setGeometry(300, 400, 200, 100);
    window.show();
    QCursor::setPos(window.mapToGlobal(QPoint(150, 90)));
    // With no clip set, the position comes back as placed, which gives the baseline for the
    // clipped reads below.
    UnClipMouseCursor();
    EXPECT_EQ(window.mapFromGlobal(GetClippedCursorPosition()), QPoint(150, 90));

    // The fields are left, top, right and bottom in the window's own coordinates. The cursor at
    // (150, 90) lies beyond both far edges, so it is held at 50 - 1 and 40 - 1.
    udtRectangle clip{10, 20, 50, 40};
    ClipMouseCursor(&window, clip);
    // Right and bottom are outside the clip.
    EXPECT_EQ(window.mapFromGlobal(GetClippedCursorPosition()), QPoint(49, 39));
    QCursor::setPos(window.mapToGlobal(QPoint(0, 30)));
    // Each axis is held on its own: x 0 rises to the left edge 10, while y 30 already lies between
    // 20 and 39 and stays.
    EXPECT_EQ(window.mapFromGlobal(GetClippedCursorPosition()), QPoint(10, 30));
}

}   // namespace InputCodesTest_
