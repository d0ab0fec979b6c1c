// The SQL text box: events reach the host first, the control's own keys,
// Change and the Tab key.

#include "SQLTextBoxTestHost.h"

#include "CFindReplaceDialog.h"

#include <QMenu>
#include <QStatusBar>
#include <QClipboard>
#include <QLineEdit>
#include <QShortcut>
#include <QTimer>

using namespace SQLTextBoxTesting;

namespace SQLTextBoxEventsTests_ {

class SQLTextBoxEvents : public UiTest {
protected:
    void TearDown() override
    {
        // A menu still open after a failed test would take the mouse and key events of the tests
        // that follow.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
};

struct ControlKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Qt reports Shift+Tab as a key of its own, Key_Backtab, so the table names that one; the host is
// still told Key_Tab.
const ControlKey kControlKeys[] = {
    {"Tab", Qt::Key_Tab, Qt::NoModifier},
    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
    {"F5", Qt::Key_F5, Qt::NoModifier},
    {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
    {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier},
    {"Ctrl+F", Qt::Key_F, Qt::ControlModifier},
    {"Ctrl+H", Qt::Key_H, Qt::ControlModifier},
};

// A host with two lines, the first selected whole, one undo and one redo
// point: every control key would change something.
void PrepareForKeys(SQLTextBoxHost& host)
{
    host.Load(QStringLiteral("SELECT a\r\nFROM t"));
    host.ShowWithFocus();
    host.editor()->moveCursor(QTextCursor::End);
    TypeText(host.editor(), QStringLiteral("xy"));
    // Typing "xy" made two undo points; this undo turns the second into a redo point and leaves
    // "FROM tx".
    QTest::keyClick(host.editor(), Qt::Key_Z, Qt::ControlModifier);
    host.box->setSelStart(0);
    // Twelve positions, the line break being one, run from the S to "FRO" in the second line. The
    // selection touches two lines, so Tab would indent them instead of replacing the selection.
    host.box->setSelLength(12);
    host.changeCount = 0;
    host.events.clear();
}

// The defaulted operator compares member by member, so a field added here joins the comparison
// once StateOf fills it, in the same order.
struct BoxState {
    QString text;
    int32_t selStart;
    int32_t selLength;
    int32_t undo;
    int32_t redo;
    bool dialog;
    bool operator==(const BoxState&) const = default;
};

BoxState StateOf(SQLTextBoxHost& host)
{
    return {host.box->Text(), host.box->SelStart(), host.box->SelLength(), host.box->lngUndoPointCount(),
            host.box->lngRedoPointCount(), host.box->FindReplaceDialog()->Dialog() != nullptr};
}

} // namespace SQLTextBoxEventsTests_

using namespace SQLTextBoxEventsTests_;

TEST_F(SQLTextBoxEvents, ControlKeysStopWhenTheHostZeroesTheCodeAndPassWhenLocked)
{
    for (const ControlKey& key : kControlKeys) {
        // The host zeroes the key: nothing happens, the box never sees it.
        {
            SQLTextBoxHost host;
            PrepareForKeys(host);
            // Set after PrepareForKeys, whose typing and Ctrl+Z would otherwise be dropped too.
            // The handler gets the code by reference, and 0 tells the control that the host has
            // dealt with the key.
            host.onKeyDown = [](int& code, int&) { code = 0; };
            const BoxState before = StateOf(host);
            QTest::keyClick(host.editor(), key.key, key.modifiers);
            EXPECT_EQ(StateOf(host), before) << key.name;
            EXPECT_EQ(host.changeCount, 0) << key.name;
            EXPECT_FALSE(host.events.filter(QStringLiteral("KeyDown")).isEmpty()) << key.name;
            EXPECT_TRUE(host.events.filter(QStringLiteral("KeyPress")).isEmpty()) << key.name;
            EXPECT_TRUE(host.editor()->hasFocus()) << key.name;
        }
        // Locked: the control does nothing of its own (the read-only box
        // changes no text).
        {
            SQLTextBoxHost host;
            PrepareForKeys(host);
            // Locked last, as a read-only box would have refused the typing in PrepareForKeys.
            host.box->setLocked(true);
            const int32_t undo = host.box->lngUndoPointCount();
            const int32_t redo = host.box->lngRedoPointCount();
            QTest::keyClick(host.editor(), key.key, key.modifiers);
            EXPECT_EQ(host.box->Text(), QStringLiteral("SELECT a\r\nFROM tx")) << key.name;
            EXPECT_EQ(host.box->lngUndoPointCount(), undo) << key.name;
            EXPECT_EQ(host.box->lngRedoPointCount(), redo) << key.name;
            // Ctrl+F is passed on here like the other keys, although the menu's Find item does
            // open the dialog in a locked box.
            EXPECT_EQ(host.box->FindReplaceDialog()->Dialog(), nullptr) << key.name;
            const int code = key.key == Qt::Key_Backtab ? Qt::Key_Tab : key.key;
            // The blank after the code keeps 70 from matching a longer number that starts with 70,
            // and filtering by code leaves out the KeyDown that QTest sends for the modifier
            // itself.
            EXPECT_EQ(host.events.filter(QStringLiteral("KeyDown ") + QString::number(code) + QLatin1Char(' ')).size(), 1)
                << key.name;
        }
    }
}

TEST_F(SQLTextBoxEvents, OnlyCtrlAloneUndoesAndCtrlTabReachesTheHost)
{
    SQLTextBoxHost host;
    PrepareForKeys(host);
    const int32_t undo = host.box->lngUndoPointCount();
    QTest::keyClick(host.editor(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(host.box->lngUndoPointCount(), undo);
    // Ctrl+Shift+Z is the usual redo key of text widgets on some platforms, so the text is checked
    // as well: the y taken back by the undo must not return.
    EXPECT_EQ(host.box->Text(), QStringLiteral("SELECT a\r\nFROM tx"));

    // Ctrl+Tab: the host sees it and moves the focus with it.
    auto* other = new QLineEdit(&host);
    // A child added to a parent that is already visible stays hidden until it is shown, and a
    // hidden widget can't take the focus.
    other->show();
    host.events.clear();
    host.onKeyDown = [other](int& code, int& shift) {
        // In the shift state 1 stands for Shift and 2 for Ctrl.
        if (code == Qt::Key_Tab && shift == 2) {
            other->setFocus();
            code = 0;
        }
    };
    QTest::keyClick(host.editor(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(host.events.contains(QStringLiteral("KeyDown ") + QString::number(Qt::Key_Tab) + QStringLiteral(" 2")));
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(host.box->Text(), QStringLiteral("SELECT a\r\nFROM tx"));
}

TEST_F(SQLTextBoxEvents, HostShortcutDoesNotTakeTheEditorsKeys)
{
    SQLTextBoxHost host;
    int fired = 0;
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), &host);
    QObject::connect(shortcut, &QShortcut::activated, &host, [&fired]() { ++fired; });
    host.Load(QStringLiteral("SELECT a FROM t"));
    host.ShowWithFocus();
    // Before Qt looks for a shortcut it offers the key to the focus widget as a ShortcutOverride
    // event. The count stays 0 only if the editor claims it there; the key then arrives as an
    // ordinary key press and opens the dialog.
    QTest::keyClick(host.editor(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(fired, 0);
    EXPECT_NE(host.box->FindReplaceDialog()->Dialog(), nullptr);
    host.box->CloseDialog();
    // Elsewhere in the dialog the shortcut works.
    auto* other = new QLineEdit(&host);
    other->show();
    other->setFocus();
    QTest::keyClick(other, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(fired, 1);
}

TEST_F(SQLTextBoxEvents, MenuOpensOnRightReleaseAndMenuKeyOnly)
{
    SQLTextBoxHost host;
    host.Load(QStringLiteral("SELECT a FROM t"));
    host.ShowWithFocus();
    QPoint shownAt(-1, -1);
    int shown = 0;
    // An open menu runs its own event loop, so the click that opens it doesn't return until it
    // closes. The zero timer is queued before the click and fires inside that loop, where it notes
    // the position and closes the menu. With no popup open it does nothing.
    const auto closeMenuSoon = [&]() {
        QTimer::singleShot(0, [&]() {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                ++shown;
                shownAt = popup->pos();
                popup->close();
            }
        });
    };
    // Ctrl+right click: MouseUp only, no menu.
    closeMenuSoon();
    QTest::mouseClick(host.editor()->viewport(), Qt::RightButton, Qt::ControlModifier, QPoint(30, 10));
    // With no menu opened the timer may still be waiting. It has to run now, or it would fire in a
    // later step and close that step's menu.
    QApplication::processEvents();
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(host.events.contains(QStringLiteral("MouseUp 2 2")));
    // A host that zeroes the button of a plain right click stops the menu.
    host.onMouseUp = [](int& button, int&) { button = 0; };
    closeMenuSoon();
    QTest::mouseClick(host.editor()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(30, 10));
    QApplication::processEvents();
    EXPECT_EQ(shown, 0);
    host.onMouseUp = nullptr;
    // A plain right click opens it at the pointer.
    closeMenuSoon();
    QTest::mouseClick(host.editor()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(30, 10));
    // No processEvents() is needed here: the timer has fired within the menu's loop by the time
    // the click returns.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(shownAt, host.editor()->viewport()->mapToGlobal(QPoint(30, 10)));
    // The menu key, locked, the caret elsewhere: at the top left corner.
    host.box->setLocked(true);
    // Position 10 lies inside FROM, well right of the corner, so a menu placed at the caret would
    // fail the position check.
    host.box->setSelStart(10);
    closeMenuSoon();
    QTest::keyClick(host.editor(), Qt::Key_Menu);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(shownAt, host.editor()->viewport()->mapToGlobal(QPoint(0, 0)));
}

TEST_F(SQLTextBoxEvents, ChangeComesOnceForEachOrdinaryEditAndNeverForTheControlsOwn)
{
    struct Case {
        const char* what;
        std::function<void(SQLTextBoxHost&)> act;
        int changes;
    };
    // ChangeText() and setText() both replace the text, but the first raises Change and the second
    // doesn't. A single Tab counts as typing, while indenting lines, undo, redo and F5 stay
    // silent.
    const Case cases[] = {
        {"typing", [](SQLTextBoxHost& h) { TypeText(h.editor(), QStringLiteral("x")); }, 1},
        {"paste",
         [](SQLTextBoxHost& h) {
             QApplication::clipboard()->setText(QStringLiteral("abc"));
             h.editor()->paste();
         },
         1},
        {"delete",
         [](SQLTextBoxHost& h) {
             // From the caret at 4, set in the loop below, this takes "CT " out of the first line:
             // three characters, one Change.
             h.box->setSelLength(3);
             QTest::keyClick(h.editor(), Qt::Key_Delete);
         },
         1},
        {"single tab", [](SQLTextBoxHost& h) { QTest::keyClick(h.editor(), Qt::Key_Tab); }, 1},
        {"SelText", [](SQLTextBoxHost& h) { h.box->setSelText(QStringLiteral("z")); }, 1},
        {"ChangeText", [](SQLTextBoxHost& h) { h.box->ChangeText(QStringLiteral("SELECT 2")); }, 1},
        {"Text", [](SQLTextBoxHost& h) { h.box->setText(QStringLiteral("SELECT 2")); }, 0},
        {"undo and redo",
         [](SQLTextBoxHost& h) {
             TypeText(h.editor(), QStringLiteral("x"));
             // Typing the x has raised a Change of its own, which must not count.
             h.changeCount = 0;
             QTest::keyClick(h.editor(), Qt::Key_Z, Qt::ControlModifier);
             QTest::keyClick(h.editor(), Qt::Key_Y, Qt::ControlModifier);
         },
         0},
        {"indenting",
         [](SQLTextBoxHost& h) {
             h.box->setSelStart(0);
             h.box->setSelLength(12);
             QTest::keyClick(h.editor(), Qt::Key_Tab);
             QTest::keyClick(h.editor(), Qt::Key_Backtab, Qt::ShiftModifier);
         },
         0},
        {"colouring pass", [](SQLTextBoxHost& h) { QTest::keyClick(h.editor(), Qt::Key_F5); }, 0},
    };
    for (const Case& c : cases) {
        SQLTextBoxHost host;
        host.Load(QStringLiteral("SELECT a\r\nFROM t"));
        host.ShowWithFocus();
        host.box->setSelStart(4);
        host.changeCount = 0;
        c.act(host);
        EXPECT_EQ(host.changeCount, c.changes) << c.what;
    }
}

TEST_F(SQLTextBoxEvents, TabAndShiftTabIndentAsOneStep)
{
    struct Case {
        const char* what;
        const char* text;
        int selStart;
        int selLength;
        bool shift;
        const char* result;
        int resultStart;
        int resultLength;
        int undo;
        int redo;
        int changes;
    };
    const Case cases[] = {
        {"caret: one tab", "ab", 1, 0, false, "a\tb", 2, 0, 1, 0, 1},
        {"selection in a line: replaced by a tab", "abcd", 1, 2, false, "a\td", 2, 0, 1, 0, 1},
        {"lines 3 to 5, ending at line 6's start", "1\n2\n3\n4\n5\n6", 4, 6, false, "1\n2\n\t3\n\t4\n\t5\n6", 4, 9, 1,
         0, 0},
        {"two lines", "ab\ncd", 0, 4, false, "\tab\n\tcd", 0, 7, 1, 0, 0},
        {"eight spaces lose six", "        a\n        b", 0, 19, true, "  a\n  b", 0, 7, 1, 0, 0},
        {"caret after a letter: nothing", "ab", 1, 0, true, "ab", 1, 0, 0, 0, 0},
        {"caret after a tab", "\tab", 1, 0, true, "ab", 0, 0, 1, 0, 0},
        {"selection in the first of three lines: nothing", "ab\ncd\nef", 0, 1, true, "ab\ncd\nef", 0, 1, 0, 0, 0},
        {"selection in the last line unindents it", "ab\ncd\n\tef", 7, 1, true, "ab\ncd\nef", 6, 2, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SQLTextBoxHost host;
        host.Load(QString::fromLatin1(c.text));
        host.ShowWithFocus();
        host.box->setSelStart(c.selStart);
        host.box->setSelLength(c.selLength);
        host.changeCount = 0;
        host.events.clear();
        if (c.shift)
            QTest::keyClick(host.editor(), Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(host.editor(), Qt::Key_Tab);
        QString expected = QString::fromLatin1(c.result);
        // Loaded with "\n", the text comes back from Text() with "\r\n". The table's positions
        // still fit, since SelStart and SelLength count the pair as one.
        expected.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        EXPECT_EQ(host.box->Text(), expected) << c.what;
        EXPECT_EQ(host.box->SelStart(), c.resultStart) << c.what;
        EXPECT_EQ(host.box->SelLength(), c.resultLength) << c.what;
        EXPECT_EQ(host.box->lngUndoPointCount(), c.undo) << c.what;
        EXPECT_EQ(host.box->lngRedoPointCount(), c.redo) << c.what;
        EXPECT_EQ(host.changeCount, c.changes) << c.what;
        // Even where nothing is removed the key counts as handled: the host gets no KeyPress and
        // the focus stays.
        EXPECT_TRUE(host.events.filter(QStringLiteral("KeyPress")).isEmpty()) << c.what << ": key consumed";
        EXPECT_TRUE(host.editor()->hasFocus()) << c.what;
    }
    // The indent is its own undo step: indent, type, and Undo takes the
    // letter only.
    SQLTextBoxHost host;
    host.Load(QStringLiteral("ab\r\ncd"));
    host.ShowWithFocus();
    host.box->setSelStart(0);
    host.box->setSelLength(4);
    QTest::keyClick(host.editor(), Qt::Key_Tab);
    host.editor()->moveCursor(QTextCursor::End);
    TypeText(host.editor(), QStringLiteral("x"));
    // Two points exist by now, the indent and the x, so the first undo must not take both.
    QTest::keyClick(host.editor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(host.box->Text(), QStringLiteral("\tab\r\n\tcd"));
    QTest::keyClick(host.editor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(host.box->Text(), QStringLiteral("ab\r\ncd"));
    // A Shift+Tab that removes nothing still leaves the text dirty.
    SQLTextBoxHost clean;
    clean.Load(QStringLiteral("ab"));
    clean.box->setSelStart(1);
    QTest::keyClick(clean.editor(), Qt::Key_Backtab, Qt::ShiftModifier);
    // The flag is set by the attempt, not by a change in the text, so it can't be worked out from
    // the undo count.
    EXPECT_TRUE(clean.box->blnDirty());
    EXPECT_EQ(clean.box->lngUndoPointCount(), 0);
}

TEST_F(SQLTextBoxEvents, KeyPressLetsTheHostChangeOrDropTheCharacter)
{
    SQLTextBoxHost host;
    host.Load(QString());
    host.ShowWithFocus();
    // The view-column editor's way: upper-case letters, no semicolons.
    host.onKeyPress = [](int& code) {
        if (code == ';')
            code = 0;
        else if (code >= 'a' && code <= 'z')
            code -= 32;
    };
    TypeText(host.editor(), QStringLiteral("ab;c1"));
    EXPECT_EQ(host.box->Text(), QStringLiteral("ABC1"));
    // Four, not five: the dropped semicolon raises no Change and leaves no undo point.
    EXPECT_EQ(host.changeCount, 4);
    EXPECT_EQ(host.box->lngUndoPointCount(), 4);
    // 59 is the semicolon; the host's log keeps the code as it came, before the handler set it to
    // 0.
    EXPECT_TRUE(host.events.contains(QStringLiteral("KeyPress 59")));
    // The mouse events come with the button and the shift state.
    host.events.clear();
    QTest::mousePress(host.editor()->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    QTest::mouseRelease(host.editor()->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    // Comparing the whole list also shows that the click brought no other logged events.
    EXPECT_EQ(host.events, (QStringList{QStringLiteral("MouseDown 1 1"), QStringLiteral("MouseUp 1 1")}));
}

TEST_F(SQLTextBoxEvents, SelChangeAndTheLockedTabKey)
{
    SQLTextBoxHost host;
    host.Load(QStringLiteral("SELECT a\r\nFROM t"));
    host.ShowWithFocus();
    host.selChangeCount = 0;
    QTest::keyClick(host.editor(), Qt::Key_Right);
    QTest::keyClick(host.editor(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(host.selChangeCount, 2);
    // The control's own whole-text changes raise none.
    TypeText(host.editor(), QStringLiteral("x"));
    host.selChangeCount = 0;
    QTest::keyClick(host.editor(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(host.editor(), Qt::Key_F5);
    EXPECT_EQ(host.selChangeCount, 0);

    // Locked, Tab moves the focus as in any read-only box.
    auto* next = new QLineEdit(&host);
    next->show();
    host.box->setLocked(true);
    host.editor()->setFocus();
    QTest::keyClick(host.editor(), Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(host.box->Text(), QStringLiteral("SELECT a\r\nFROM t"));
}

TEST_F(SQLTextBoxEvents, ViewColumnEditorSwitchesItsModes)
{
    // Read-only with hidden status bar and hidden selection; then the
    // computed-column mode: status bar, editable, selection always shown.
    SQLTextBoxHost host({{QStringLiteral("locked"), true}, {QStringLiteral("showstatus"), false},
                         {QStringLiteral("fontsize"), 9.75}});
    // The lock stops the user's edits only; loading text from code still works.
    host.Load(QStringLiteral("SELECT a FROM t"));
    host.box->setHideSelection(true);
    host.ShowWithFocus();
    EXPECT_TRUE(host.box->sbrStatus()->isHidden());
    EXPECT_TRUE(host.editor()->isReadOnly());
    const QPalette hidden = host.editor()->palette();
    // Without the focus, the selection is painted from the palette's Inactive group, so giving its
    // highlight the base colour hides it.
    EXPECT_EQ(hidden.color(QPalette::Inactive, QPalette::Highlight), hidden.color(QPalette::Inactive, QPalette::Base));

    host.box->setShowStatus(true);
    host.box->setLocked(false);
    host.box->setHideSelection(false);
    EXPECT_FALSE(host.box->sbrStatus()->isHidden());
    EXPECT_FALSE(host.editor()->isReadOnly());
    const QPalette shown = host.editor()->palette();
    EXPECT_EQ(shown.color(QPalette::Inactive, QPalette::Highlight), shown.color(QPalette::Active, QPalette::Highlight));
    // Inserting at the caret, as the editor does with a picked column.
    host.box->setSelStart(7);
    // Position 7 is just before the a, and with nothing selected the text goes in without
    // replacing anything.
    host.box->setSelText(QStringLiteral("b, "));
    EXPECT_EQ(host.box->Text(), QStringLiteral("SELECT b, a FROM t"));
    // One Change in all: switching the status bar, the lock and the selection display raises none.
    EXPECT_EQ(host.changeCount, 1);
    // Word wrap follows its property.
    host.box->setWordWrap(true);
    EXPECT_EQ(host.editor()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    host.box->setWordWrap(false);
    EXPECT_EQ(host.editor()->lineWrapMode(), QPlainTextEdit::NoWrap);
}
