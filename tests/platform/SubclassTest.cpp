// Subclassing widgets and the keyboard hook: consumed events never reach
// the widget, one client per widget, clients and widgets that go away leave
// nothing behind, a throwing client is logged.

#include "modKeyboardHook.h"
#include "modSubclass.h"
#include "modWindows32API.h"

#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Consumes the event types it is told, records every event it sees.
class RecordingClient : public ISubclass {
public:
    // Records the event first and only then throws or answers, so an event that fails or is
    // consumed still counts as seen. Returning true consumes the event.
    bool WindowProc(QObject* window, QEvent* event) override
    {
        Q_UNUSED(window)
        seen.push_back(event->type());
        if (throwOn == event->type())
            throw std::runtime_error("client failed");
        return consume == event->type();
    }
    std::vector<QEvent::Type> seen;
    // None is not the type of any event the tests send, so by default the client neither consumes
    // nor throws.
    QEvent::Type consume = QEvent::None;
    QEvent::Type throwOn = QEvent::None;
};

// Counts a single type, since showing a widget and giving it focus put many other events in the
// list.
int CountOf(const std::vector<QEvent::Type>& seen, QEvent::Type type)
{
    return static_cast<int>(std::count(seen.begin(), seen.end(), type));
}

class SubclassTest : public UiTest {};

TEST_F(SubclassTest, ConsumedEventsNeverReachTheWidgetOthersPassOn)
{
    QLineEdit edit;
    RecordingClient client;
    client.consume = QEvent::KeyPress;
    ASSERT_TRUE(SubclassWindow(&edit, &client));
    edit.show();
    QTest::keyClicks(&edit, QStringLiteral("ab"));
    EXPECT_EQ(edit.text(), QString());
    // Both presses were consumed, yet both were recorded: the client is asked before the widget.
    EXPECT_EQ(CountOf(client.seen, QEvent::KeyPress), 2);

    // The client looks at this field on each event, so the change takes effect without subclassing
    // the widget again.
    client.consume = QEvent::None;
    QTest::keyClicks(&edit, QStringLiteral("cd"));
    EXPECT_EQ(edit.text(), QStringLiteral("cd"));
}

TEST_F(SubclassTest, OneClientPerWidgetAndUnsubclassIsHarmlessTwice)
{
    QLineEdit edit;
    RecordingClient first;
    RecordingClient second;
    // A null widget or a null client is refused with false, and the edit stays free for the real
    // call below.
    EXPECT_FALSE(SubclassWindow(nullptr, &first));
    EXPECT_FALSE(SubclassWindow(&edit, nullptr));
    ASSERT_TRUE(SubclassWindow(&edit, &first));
    // A second client is turned away and the first one stays, unlike the keyboard hook, where a
    // later client takes over.
    EXPECT_FALSE(SubclassWindow(&edit, &second));
    EXPECT_EQ(SubclassClient(&edit), &first);

    UnSubclassWindow(&edit);
    // The edit has no client any more, and the next call has no widget at all; both must do
    // nothing and raise no message.
    UnSubclassWindow(&edit);
    UnSubclassWindow(nullptr);
    EXPECT_EQ(SubclassClient(&edit), nullptr);
    ASSERT_TRUE(SubclassWindow(&edit, &second));
    QTest::keyClick(&edit, Qt::Key_A);
    EXPECT_TRUE(first.seen.empty());
    // keyClick sends a press and a release; only the press is counted, hence 1.
    EXPECT_EQ(CountOf(second.seen, QEvent::KeyPress), 1);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(SubclassTest, DestroyedClientsAndWidgetsLeaveNothingBehind)
{
    auto edit = std::make_unique<QLineEdit>();
    auto other = std::make_unique<QLineEdit>();
    {
        // One client may serve several widgets, so its destruction at the end of this block has to
        // free both of them.
        RecordingClient client;
        ASSERT_TRUE(SubclassWindow(edit.get(), &client));
        ASSERT_TRUE(SubclassWindow(other.get(), &client));
    }
    // The client went first: both widgets are free and still work.
    EXPECT_EQ(SubclassClient(edit.get()), nullptr);
    EXPECT_EQ(SubclassClient(other.get()), nullptr);
    QTest::keyClicks(edit.get(), QStringLiteral("x"));
    EXPECT_EQ(edit->text(), QStringLiteral("x"));

    // The widget goes first: its filter goes with it; the client outlives it.
    RecordingClient client;
    ASSERT_TRUE(SubclassWindow(edit.get(), &client));
    // Kept only as a value to look up. The widget is destroyed on the next line, so the lookup
    // must work from the address alone and not follow it.
    const QWidget* address = edit.get();
    edit.reset();
    EXPECT_EQ(SubclassClient(address), nullptr);
    // The client has lost its first widget but can still be given another.
    ASSERT_TRUE(SubclassWindow(other.get(), &client));
}

TEST_F(SubclassTest, AThrowingClientIsLoggedAndTheEventPassesOn)
{
    QLineEdit edit;
    RecordingClient client;
    client.throwOn = QEvent::KeyPress;
    ASSERT_TRUE(SubclassWindow(&edit, &client));
    QTest::keyClick(&edit, Qt::Key_Q);
    // The client threw on this press, and the letter was typed all the same: a failure counts as
    // not consumed.
    EXPECT_EQ(edit.text(), QStringLiteral("q"));
    // One message, not two, because throwOn matches the press and not the release that follows it.
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.contains(
        QStringLiteral("modSubclass::WindowSubclassFunction().  Error# 5.  Error: client failed")))
        << ui().messageBoxes[0].prompt.toStdString();
}

TEST_F(SubclassTest, PackersAndKeyDirection)
{
    // The high half is shifted up 16 bits and the low half fills the rest: 300 and 4 give 300 *
    // 65536 + 4 = 19660804. A low half of -1 must not spread its sign upwards, so (0, -1) gives
    // 65535 and not -1.
    struct Case { int16_t high; int16_t low; int32_t makeLong; int32_t makeDWord; };
    // MakeDWord takes (low, high); MakeLong takes (high, low).
    const Case cases[] = {
        {300, 4, (300 << 16) | 4, (300 << 16) | 4},
        {0, -1, 0x0000FFFF, 0x0000FFFF},
        {-1, 0, static_cast<int32_t>(0xFFFF0000u), static_cast<int32_t>(0xFFFF0000u)},
        {-1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MakeLong(c.high, c.low), c.makeLong) << c.high << " " << c.low;
        EXPECT_EQ(MakeDWord(c.low, c.high), c.makeDWord) << c.high << " " << c.low;
    }
    // Only the sign bit decides: -1 and 0x80000000 have it set and mean down, while 2147483647 has
    // every bit but that one and means up.
    struct KeyCase { int32_t flags; bool down; };
    for (const KeyCase& c : {KeyCase{-1, true}, KeyCase{2147483647, false}, KeyCase{0, false},
                             KeyCase{static_cast<int32_t>(0x80000000u), true}}) {
        EXPECT_EQ(IsKeyDown(c.flags), c.down) << c.flags;
    }
}

// ---- Keyboard hook ----------------------------------------------------------

class RecordingHook : public IKeyboardHook {
public:
    // Notes the type and key before it throws or answers, so the key list also shows calls that
    // failed. Keys are compared by code alone, without modifiers.
    bool KeyboardHookFunction(QObject* receiver, QKeyEvent* event) override
    {
        Q_UNUSED(receiver)
        keys.push_back({event->type(), event->key()});
        if (throwOnKey == event->key())
            throw std::runtime_error("hook failed");
        return event->key() == eatKey;
    }
    std::vector<std::pair<QEvent::Type, int>> keys;
    int eatKey = 0;
    int throwOnKey = 0;
};

class KeyboardHookTest : public UiTest {
protected:
    // The hook outlives a single test, so it is taken off here even when an ASSERT has left the
    // test body early.
    void TearDown() override { UnHookKeyboard(); }
};

TEST_F(KeyboardHookTest, AConsumedKeyTypesNothingTriggersNoShortcutAndReachesTheClientOnce)
{
    QMainWindow window;
    auto* edit = new QLineEdit(&window);
    window.setCentralWidget(edit);
    int triggered = 0;
    QAction* action = window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Open"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    QObject::connect(action, &QAction::triggered, [&triggered] { ++triggered; });
    window.show();
    // Shortcuts fire only in an active window; without this wait a count of 0 would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();

    RecordingHook hook;
    // Matches both strokes below: Ctrl+O, which would trigger the action, and plain O, which would
    // type a letter.
    hook.eatKey = Qt::Key_O;
    ASSERT_TRUE(HookKeyboard(&hook));
    QTest::keyClick(edit, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_O);
    EXPECT_EQ(triggered, 0);
    EXPECT_EQ(edit->text(), QString());
    // One press and one release per keystroke, although each key event is
    // handed on to the edit's parents.
    EXPECT_EQ(std::count(hook.keys.begin(), hook.keys.end(), std::make_pair(QEvent::KeyPress, int(Qt::Key_O))), 2);
    EXPECT_EQ(std::count(hook.keys.begin(), hook.keys.end(), std::make_pair(QEvent::KeyRelease, int(Qt::Key_O))), 2);

    // The counter-check: with nothing eaten the same Ctrl+O triggers the action once and P is
    // typed, so the silence before came from the hook.
    hook.eatKey = 0;
    QTest::keyClick(edit, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_P);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(edit->text(), QStringLiteral("p"));
}

TEST_F(KeyboardHookTest, AKeyReleasedWhileTheClientRunsIsStillAskedOnce)
{
    // A command that lets pending events run (a delete that repaints) can
    // take the key's release in before its press is delivered.
    class ReleasingHook : public RecordingHook {
    public:
        bool KeyboardHookFunction(QObject* receiver, QKeyEvent* event) override
        {
            // The base call comes first, so the press is in the key list before the nested release
            // arrives.
            const bool eaten = RecordingHook::KeyboardHookFunction(receiver, event);
            // The nested event is a release, so it fails this test and the function re-enters
            // itself only one level deep.
            if (event->type() == QEvent::KeyPress && event->key() == eatKey) {
                QKeyEvent release(QEvent::KeyRelease, event->key(), event->modifiers());
                QCoreApplication::sendEvent(target, &release);
            }
            return eaten;
        }
        QWidget* target = nullptr;
    };
    QMainWindow window;
    auto* edit = new QLineEdit(&window);
    window.setCentralWidget(edit);
    int triggered = 0;
    QAction* action = window.menuBar()->addMenu(QStringLiteral("&Edit"))->addAction(QStringLiteral("&Delete"));
    action->setShortcut(QKeySequence(Qt::Key_Delete));
    QObject::connect(action, &QAction::triggered, [&triggered] { ++triggered; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();

    ReleasingHook hook;
    hook.eatKey = Qt::Key_Delete;
    // Must be set before a key is sent, as the hook sends to it without a null test.
    hook.target = edit;
    ASSERT_TRUE(HookKeyboard(&hook));
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(std::count(hook.keys.begin(), hook.keys.end(), std::make_pair(QEvent::KeyPress, int(Qt::Key_Delete))), 1);
    EXPECT_EQ(triggered, 0);
}

TEST_F(KeyboardHookTest, ReplacedWithoutClientAndRemovedAfterAFailure)
{
    QLineEdit edit;
    edit.show();
    RecordingHook first;
    RecordingHook second;
    ASSERT_TRUE(HookKeyboard(&first));
    // The second client replaces the first directly, with no unhooking in between.
    ASSERT_TRUE(HookKeyboard(&second));
    EXPECT_EQ(KeyboardHookClient(), &second);
    QTest::keyClick(&edit, Qt::Key_A);
    EXPECT_TRUE(first.keys.empty());
    EXPECT_FALSE(second.keys.empty());

    // A null client returns false but still removes the current one.
    EXPECT_FALSE(HookKeyboard(nullptr));
    EXPECT_EQ(KeyboardHookClient(), nullptr);

    second.throwOnKey = Qt::Key_B;
    second.keys.clear();
    ASSERT_TRUE(HookKeyboard(&second));
    QTest::keyClick(&edit, Qt::Key_B);
    // A client that throws is unhooked at once, and the key goes on to the edit: "a" from before
    // plus "b" makes "ab".
    EXPECT_EQ(KeyboardHookClient(), nullptr);
    EXPECT_EQ(edit.text(), QStringLiteral("ab"));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.contains(QStringLiteral("modKeyboardHook::KeyboardHookFunction()")));
    EXPECT_EQ(second.keys.size(), 1u);   // asked once, then the hook was gone

    {
        // Destroying a client that is still hooked has to clear the hook, or the next key would
        // call a dead object.
        RecordingHook shortLived;
        ASSERT_TRUE(HookKeyboard(&shortLived));
    }
    EXPECT_EQ(KeyboardHookClient(), nullptr);
}

TEST_F(KeyboardHookTest, CapsLockFollowsTheLockBitOfTheLastRealKeyEvent)
{
    QLineEdit edit;
    HookKeyboard(nullptr);   // the watch is in place from here on
    // The bit that matters is 0x2: 0x1 leaves it clear, and 0x3 has it set beside another bit.
    struct Case { quint32 nativeModifiers; bool capsLock; };
    for (const Case& c : {Case{0x2, true}, Case{0x1, false}, Case{0x3, true}}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 38, 0x61, c.nativeModifiers,
                        QStringLiteral("a"));
        QCoreApplication::sendEvent(&edit, &press);
        EXPECT_EQ(IsCapsLockOn(), c.capsLock) << c.nativeModifiers;
    }
    // A synthesised key (no scan code) says nothing about the keyboard.
    QTest::keyClick(&edit, Qt::Key_B);
    // Still true from the last real event, 0x3; the synthesised key did not reset it.
    EXPECT_TRUE(IsCapsLockOn());
}

} // namespace
