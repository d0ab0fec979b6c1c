// The document window's keys: the key table (scrolling, schema actions,
// zoom) with what each key reaches, consumed keys kept from the focused
// control, Esc idle and during a gesture, and the explorer tree's focus.

#include "CanvasInputTestFixture.h"

#include "CTreeView.h"

#include <QKeyEvent>

#include <algorithm>

namespace CanvasKeyboardTests_ {

// A control of the window that records the keys it receives.
class KeySpy : public QWidget {
public:
    explicit KeySpy(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
    std::vector<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        keys.push_back(event->key());
        event->ignore();
    }
};

class CanvasKeyboardTest : public CanvasInputTest {
protected:
    void SetUp() override
    {
        CanvasInputTest::SetUp();
        spy = new KeySpy(form.get());
        spy->setGeometry(0, 0, 1, 1);
        spy->show();
        spy->setFocus();
    }
    // Sends the key to the spy; true when the window consumed it.
    bool Key(int key, Qt::KeyboardModifiers modifiers)
    {
        // QTest presses and releases the modifier keys around the key: only
        // the key itself counts.
        spy->setFocus();
        spy->keys.clear();
        QTest::keyClick(spy, static_cast<Qt::Key>(key), modifiers);
        return std::find(spy->keys.begin(), spy->keys.end(), key) == spy->keys.end();
    }
    KeySpy* spy = nullptr;
};

TEST_F(CanvasKeyboardTest, ScrollKeysMoveTheBarsByTheirSteps)
{
    QScrollBar* vertical = form->vsbClientArea();
    QScrollBar* horizontal = form->hsbClientArea();
    ASSERT_TRUE(form->VerticalBarShown());
    ASSERT_TRUE(form->HorizontalBarShown());
    const int small = vertical->singleStep();
    const int large = vertical->pageStep();
    const int hLarge = horizontal->pageStep();
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int vertical;     // the value after the key, from a start of 100 on both bars
        int horizontal;
    };
    const Case cases[] = {
        {Qt::Key_Down, Qt::NoModifier, 100 + small, 100},
        {Qt::Key_Up, Qt::NoModifier, 100 - small, 100},
        {Qt::Key_Up, Qt::ControlModifier, 0, 100},
        {Qt::Key_Down, Qt::ControlModifier, vertical->maximum(), 100},
        {Qt::Key_Down, Qt::ShiftModifier, std::min(100 + large, vertical->maximum()), 100},
        {Qt::Key_Up, Qt::ShiftModifier | Qt::ControlModifier, 100 - small, 100},
        {Qt::Key_Up, Qt::AltModifier, 100 - small, 100},
        {Qt::Key_Right, Qt::NoModifier, 100, 100 + horizontal->singleStep()},
        {Qt::Key_Left, Qt::ControlModifier, 100, 0},
        {Qt::Key_PageDown, Qt::NoModifier, std::min(100 + large, vertical->maximum()), 100},
        {Qt::Key_PageUp, Qt::AltModifier, 0, 100},
        {Qt::Key_PageUp, Qt::ShiftModifier, 100, 0},
        {Qt::Key_PageDown, Qt::ShiftModifier, 100, std::min(100 + hLarge, horizontal->maximum())},
    };
    for (const Case& c : cases) {
        form->SetVerticalScrollValue(100);
        form->SetHorizontalScrollValue(100);
        EXPECT_TRUE(Key(c.key, c.modifiers)) << c.key;
        EXPECT_EQ(vertical->value(), c.vertical) << c.key << " " << int(c.modifiers);
        EXPECT_EQ(horizontal->value(), c.horizontal) << c.key << " " << int(c.modifiers);
    }
}

TEST_F(CanvasKeyboardTest, KeysOutsideTheTablePassOnToTheFocusedControl)
{
    struct Case { int key; Qt::KeyboardModifiers modifiers; };
    const Case passed[] = {
        {Qt::Key_PageUp, Qt::ShiftModifier | Qt::ControlModifier},
        {Qt::Key_D, Qt::NoModifier},
        {Qt::Key_D, Qt::ControlModifier | Qt::AltModifier},
        {Qt::Key_T, Qt::ControlModifier},
        {Qt::Key_Q, Qt::ControlModifier},
        {Qt::Key_Home, Qt::NoModifier},
        {Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier},
        {Qt::Key_Escape, Qt::NoModifier},   // acts, but is not consumed
        {Qt::Key_F2, Qt::NoModifier},
    };
    for (const Case& c : passed)
        EXPECT_FALSE(Key(c.key, c.modifiers)) << c.key << " " << int(c.modifiers);
    EXPECT_TRUE(mainWindow.wrapperCalls.filter(QStringLiteral("Delete")).isEmpty());
}

TEST_F(CanvasKeyboardTest, ActionAndZoomKeysReachTheMainWindowsWrappers)
{
    struct Case { int key; Qt::KeyboardModifiers modifiers; QString call; };
    const Case cases[] = {
        {Qt::Key_Delete, Qt::NoModifier, QStringLiteral("Delete 0")},
        {Qt::Key_Delete, Qt::AltModifier, QStringLiteral("Delete 0")},
        {Qt::Key_D, Qt::ControlModifier, QStringLiteral("Delete 0")},
        {Qt::Key_Q, Qt::ShiftModifier | Qt::ControlModifier, QStringLiteral("GenerateSQL 1")},
        {Qt::Key_End, Qt::ControlModifier, QStringLiteral("Zoom -19")},
        {Qt::Key_Home, Qt::ControlModifier, QStringLiteral("Zoom 0")},
        {Qt::Key_PageDown, Qt::ControlModifier, QStringLiteral("ZoomOut")},
        {Qt::Key_PageUp, Qt::ControlModifier, QStringLiteral("ZoomIn")},
    };
    for (const Case& c : cases) {
        mainWindow.wrapperCalls.clear();
        EXPECT_TRUE(Key(c.key, c.modifiers)) << c.key;
        EXPECT_EQ(mainWindow.wrapperCalls, QStringList{c.call}) << c.key;
    }
    // The zoom keys reached the window: back at 100 % after Ctrl+Home, then in and out.
    EXPECT_EQ(form->intZoomLevel(), 0);
}

TEST_F(CanvasKeyboardTest, EscapeEndsAGestureOrClearsTheSelection)
{
    // Idle: the selection goes through the main window, and the tip goes.
    form->clsClientAreaToolTip->setStrTipText(QStringLiteral("Orders"));
    ASSERT_NE(form->clsClientAreaToolTip->TipWindow(), nullptr);
    EXPECT_FALSE(Key(Qt::Key_Escape, Qt::NoModifier));
    EXPECT_EQ(mainWindow.wrapperCalls, QStringList{QStringLiteral("DeselectAllObjects")});
    EXPECT_EQ(form->clsClientAreaToolTip->TipWindow(), nullptr);

    // During a drag: the drag ends, the selection stays.
    mainWindow.wrapperCalls.clear();
    Press(QPoint(150, 150));
    MoveTo(QPoint(170, 170));
    ASSERT_EQ(form->lngMouseState, MouseStateDraggingBoxes);
    QTest::keyClick(form->picClientArea(), Qt::Key_Escape);
    EXPECT_EQ(form->lngMouseState, MouseStateIdle);
    EXPECT_TRUE(mainWindow.wrapperCalls.isEmpty());
    EXPECT_EQ(SelectedTables(), QStringList{QStringLiteral("Customers")});
    Release(QPoint(170, 170));
    EXPECT_EQ(customers->lngLeft(), 100);
    EXPECT_EQ(form->lngUndoCount(), 0);
}

TEST_F(CanvasKeyboardTest, NoKeyActsWhileTheExplorerTreeHasTheFocus)
{
    form->picExplorer()->show();
    form->tvwSchemaExplorer()->show();
    form->tvwSchemaExplorer()->setFocus();
    ASSERT_TRUE(form->tvwSchemaExplorer()->hasFocus());
    form->SetVerticalScrollValue(100);
    int16_t keyCode = vbKeyDelete;
    form->Form_KeyDown(keyCode, 0);
    EXPECT_EQ(keyCode, vbKeyDelete);
    keyCode = vbKeyDown;
    form->Form_KeyDown(keyCode, 2);
    EXPECT_EQ(keyCode, vbKeyDown);
    EXPECT_EQ(form->vsbClientArea()->value(), 100);
    EXPECT_TRUE(mainWindow.wrapperCalls.isEmpty());
    EXPECT_FALSE(form->WouldConsumeKey(vbKeyDelete, 0));
}

TEST_F(CanvasKeyboardTest, AnArrowKeyOverAHiddenBarIsConsumedAndMovesNothing)
{
    SetZoomLevel(-19);   // 5 %: the page fits, both bars hide
    ASSERT_FALSE(form->VerticalBarShown());
    const int value = form->vsbClientArea()->value();
    EXPECT_TRUE(Key(Qt::Key_Down, Qt::NoModifier));
    EXPECT_EQ(form->vsbClientArea()->value(), value);
}

}   // namespace CanvasKeyboardTests_
