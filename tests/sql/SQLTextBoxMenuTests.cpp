// The SQL text box: the context menu as built for the control's state, the
// dispatch of its items, and one pick from a real pop-up.

#include "SQLTextBoxTestHost.h"

#include "CFindReplaceDialog.h"
#include "modWriteLogUtilities.h"

#include <QAction>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

using namespace SQLTextBoxTesting;

namespace SQLTextBoxMenuTests_ {

// Drives the text box's context menu three ways: it builds the menu without showing it, feeds
// command identifiers straight to EvaluateRightClickResult, and picks an item from a pop-up opened
// by a right click. MenuText turns a menu into a list of strings, and the k constants spell the
// entries exactly as MenuText renders them, so a caption, a flag or the order of items is compared
// in one step. The clipboard is shared by the whole application, so the table test puts it into a
// known state for every row before the menu is built.
class SQLTextBoxMenu : public UiTest {};

// The menu as text: one entry per item, "-" for a separator, otherwise
// "<id> <caption>" with "[x]" when disabled, "[v]" when checked and
// "{key}" for its picture key.
QStringList MenuText(QMenu& menu)
{
    // The suffixes are appended in a fixed order: disabled, checked, picture key, missing icon.
    // The constants below rely on that order, so a change here means changing them too.
    QStringList items;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            items << QStringLiteral("-");
            continue;
        }
        QString item = QString::number(action->data().toInt()) + QLatin1Char(' ') + action->text();
        if (!action->isEnabled())
            item += QStringLiteral(" [x]");
        if (action->isChecked())
            item += QStringLiteral(" [v]");
        // A key whose icon failed to load adds " no picture". None of the expected strings
        // contains those words, so such an item makes the comparison fail.
        const QString key = action->property("pictureKey").toString();
        if (!key.isEmpty()) {
            item += QStringLiteral(" {") + key + QLatin1Char('}');
            if (action->icon().isNull())
                item += QStringLiteral(" no picture");
        }
        items << item;
    }
    return items;
}

// Number, spaces and tab belong to the comparison. The Off variants differ from their partners by
// "[x]" alone, which stands before the picture key because MenuText appends it first.
const char* const kCut = "1 Cu&t\tCtrl+X {EditCut}";
const char* const kCutOff = "1 Cu&t\tCtrl+X [x] {EditCut}";
const char* const kCopy = "2 &Copy\tCtrl+C {EditCopy}";
const char* const kCopyOff = "2 &Copy\tCtrl+C [x] {EditCopy}";
const char* const kPaste = "3 &Paste\tCtrl+V {EditPaste}";
const char* const kPasteOff = "3 &Paste\tCtrl+V [x] {EditPaste}";
const char* const kDelete = "4 &Delete     \tDel {EditDelete}";
const char* const kDeleteOff = "4 &Delete     \tDel [x] {EditDelete}";
const char* const kUndo = "5 &Undo\tCtrl+Z {EditUndo}";
const char* const kUndoOff = "5 &Undo\tCtrl+Z [x] {EditUndo}";
const char* const kRedo = "6 &Redo\tCtrl+Y {EditRedo}";
const char* const kRedoOff = "6 &Redo\tCtrl+Y [x] {EditRedo}";
const char* const kFind = "7 &Find\tCtrl+F {EditSearch}";
// Replace carries no picture key, so no braced part follows its caption.
const char* const kReplace = "8 &Replace     \tCtrl+H";
const char* const kReplaceOff = "8 &Replace     \tCtrl+H [x]";
// On and Off mean the check mark here, not whether the item can be picked: both variants are
// enabled.
const char* const kSwitchOn = "9 &Enable Syntax Highlighting [v]";
const char* const kSwitchOff = "9 &Enable Syntax Highlighting";
const char* const kRefresh = "10 Refresh &Syntax Highlighting     \tF5 {Refresh}";

enum class Clip { Empty, Text, Picture };

void SetClipboard(Clip clip)
{
    QClipboard* clipboard = QApplication::clipboard();
    if (clip == Clip::Text) {
        clipboard->setText(QStringLiteral("x"));
    } else if (clip == Clip::Picture) {
        // The clipboard takes ownership of the mime data, so it is not deleted here. It holds an
        // image and no text, which is what separates this state from Clip::Text.
        auto* data = new QMimeData;
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        data->setImageData(image);
        clipboard->setMimeData(data);
    } else {
        clipboard->clear();
    }
}

} // namespace SQLTextBoxMenuTests_

using namespace SQLTextBoxMenuTests_;

TEST_F(SQLTextBoxMenu, BuiltMenuFollowsTheControlsState)
{
    // One row is a control state and the full menu expected for it. With undo 2 and redo true, two
    // characters are typed and one is taken back, so one point is left in each list.
    struct Case {
        const char* what;
        bool locked;
        bool selection;
        Clip clip;
        int undo;   // typed changes
        bool redo;  // one of them undone
        bool formatSQL;
        int code;
        std::vector<const char*> items;
    };
    // Codes 2 and 3 offer the switch, codes 0 and 1 do not. Refresh follows formatSQL instead.
    // When neither applies, as with code 1 and colouring off, the separator before them goes as
    // well and Replace is the last entry.
    const Case cases[] = {
        {"nothing to act on", false, false, Clip::Empty, 0, false, true, 2,
         {kCutOff, kCopyOff, kPasteOff, kDeleteOff, "-", kUndoOff, kRedoOff, "-", kFind, kReplace, "-", kSwitchOn,
          kRefresh}},
        {"selection, text clipboard, undo and redo", false, true, Clip::Text, 2, true, true, 2,
         {kCut, kCopy, kPaste, kDelete, "-", kUndo, kRedo, "-", kFind, kReplace, "-", kSwitchOn, kRefresh}},
        {"picture only on the clipboard", false, true, Clip::Picture, 0, false, true, 2,
         {kCut, kCopy, kPasteOff, kDelete, "-", kUndoOff, kRedoOff, "-", kFind, kReplace, "-", kSwitchOn, kRefresh}},
        {"locked", true, true, Clip::Text, 2, true, true, 2,
         {kCutOff, kCopy, kPasteOff, kDeleteOff, "-", kUndoOff, kRedoOff, "-", kFind, kReplaceOff, "-", kSwitchOn,
          kRefresh}},
        {"code 0, colouring on", false, false, Clip::Empty, 0, false, true, 0,
         {kCutOff, kCopyOff, kPasteOff, kDeleteOff, "-", kUndoOff, kRedoOff, "-", kFind, kReplace, "-", kRefresh}},
        {"code 1, colouring off: ends with Replace", false, false, Clip::Empty, 0, false, false, 1,
         {kCutOff, kCopyOff, kPasteOff, kDeleteOff, "-", kUndoOff, kRedoOff, "-", kFind, kReplace}},
        {"code 1, colouring on", false, false, Clip::Empty, 0, false, true, 1,
         {kCutOff, kCopyOff, kPasteOff, kDeleteOff, "-", kUndoOff, kRedoOff, "-", kFind, kReplace, "-", kRefresh}},
        {"code 2, colouring off", false, false, Clip::Empty, 0, false, false, 2,
         {kCutOff, kCopyOff, kPasteOff, kDeleteOff, "-", kUndoOff, kRedoOff, "-", kFind, kReplace, "-", kSwitchOff}},
        {"code 3, colouring on", false, false, Clip::Empty, 0, false, true, 3,
         {kCutOff, kCopyOff, kPasteOff, kDeleteOff, "-", kUndoOff, kRedoOff, "-", kFind, kReplace, "-", kSwitchOn,
          kRefresh}},
    };
    for (const Case& c : cases) {
        SQLTextBoxHost host({{QStringLiteral("formatsql"), c.formatSQL},
                             {QStringLiteral("usercontrolledhighlighting"), c.code}});
        host.Load(QStringLiteral("SELECT a FROM t"));
        host.ShowWithFocus();
        // Typing at the end leaves the first six characters, "SELECT", intact for the selection
        // made below.
        host.editor()->moveCursor(QTextCursor::End);
        for (int i = 0; i < c.undo; ++i)
            TypeText(host.editor(), QStringLiteral("x"));
        if (c.redo)
            QTest::keyClick(host.editor(), Qt::Key_Z, Qt::ControlModifier);
        // Typing and undoing move the caret, so the selection is set after them. The lock comes
        // later still: the "locked" row must already have undo and redo points, to show that the
        // lock disables those items and not an empty list.
        host.box->setSelStart(0);
        host.box->setSelLength(c.selection ? 6 : 0);
        host.box->setLocked(c.locked);
        SetClipboard(c.clip);
        const std::unique_ptr<QMenu> menu = host.box->BuildRightClickMenu();
        // A missing menu ends the whole test, since the comparison below dereferences it.
        ASSERT_TRUE(menu) << c.what;
        QStringList expected;
        for (const char* item : c.items)
            expected << QString::fromLatin1(item);
        EXPECT_EQ(MenuText(*menu), expected) << c.what;
    }
}

TEST_F(SQLTextBoxMenu, EveryItemDoesItsCommand)
{
    // The steps share one host and each starts from the text and clipboard the one before left
    // behind, so they cannot be reordered freely.
    SQLTextBoxHost host;
    host.Load(QStringLiteral("SELECT a FROM t"));
    host.ShowWithFocus();
    // Copy, cut, paste, delete: the box's own, as ordinary edits.
    host.box->setSelStart(0);
    host.box->setSelLength(6);
    host.box->EvaluateRightClickResult(SQLMenuCopy);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("SELECT"));
    // Still zero here: neither loading the text nor copying from it raises Change.
    EXPECT_EQ(host.changeCount, 0);
    host.box->EvaluateRightClickResult(SQLMenuCut);
    EXPECT_EQ(host.box->Text(), QStringLiteral(" a FROM t"));
    // Cut left the caret at the start and "SELECT" on the clipboard, so pasting restores the
    // original text.
    host.box->EvaluateRightClickResult(SQLMenuPaste);
    EXPECT_EQ(host.box->Text(), QStringLiteral("SELECT a FROM t"));
    // Positions 6 and 7 hold the space and the "a". Removing them joins "SELECT" to " FROM t".
    host.box->setSelStart(6);
    host.box->setSelLength(2);
    host.box->EvaluateRightClickResult(SQLMenuDelete);
    EXPECT_EQ(host.box->Text(), QStringLiteral("SELECT FROM t"));
    // Cut, paste and delete count once each, both as Change events and as undo points.
    EXPECT_EQ(host.changeCount, 3);
    EXPECT_EQ(host.box->lngUndoPointCount(), 3);
    // Undo and redo.
    host.box->EvaluateRightClickResult(SQLMenuUndo);
    EXPECT_EQ(host.box->Text(), QStringLiteral("SELECT a FROM t"));
    host.box->EvaluateRightClickResult(SQLMenuRedo);
    EXPECT_EQ(host.box->Text(), QStringLiteral("SELECT FROM t"));
    // Find and Replace open their dialogs.
    host.box->EvaluateRightClickResult(SQLMenuFind);
    EXPECT_NE(host.box->FindReplaceDialog()->Dialog(), nullptr);
    host.box->EvaluateRightClickResult(SQLMenuReplace);
    EXPECT_NE(host.box->FindReplaceDialog()->Dialog(), nullptr);
    host.box->CloseDialog();
    // Pending events run before the dialog pointer is checked, so a close that finishes through
    // the event queue is covered too.
    QApplication::processEvents();
    EXPECT_EQ(host.box->FindReplaceDialog()->Dialog(), nullptr);
    // Refresh is a whole-text pass: nothing changes for the host.
    host.changeCount = 0;
    host.box->EvaluateRightClickResult(SQLMenuRefreshSyntaxHighlighting);
    EXPECT_EQ(host.changeCount, 0);
    // The switch (after its question) and nothing for 0.
    ui().queuedAnswers = {vbYes};
    host.box->EvaluateRightClickResult(SQLMenuEnableSyntaxHighlighting);
    EXPECT_FALSE(host.box->FormatSQL());
    host.box->EvaluateRightClickResult(SQLMenuNone);
    EXPECT_EQ(host.box->Text(), QStringLiteral("SELECT FROM t"));
    // An unknown identifier is logged and shown.
    ui().Clear();
    host.box->EvaluateRightClickResult(42);
    ASSERT_EQ(ui().messageBoxes.size(), 1U);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.contains(
        QStringLiteral("ctlSQLTextBox::EvaluateRightClickResult().  Error: Unknown menu option")));
}

TEST_F(SQLTextBoxMenu, PickingFromTheRealPopupRunsTheItem)
{
    SQLTextBoxHost host;
    host.Load(QStringLiteral("SELECT a FROM t"));
    host.ShowWithFocus();
    host.box->setSelStart(0);
    // Seven characters take in the space after "SELECT", so the deletion leaves "a FROM t".
    host.box->setSelLength(7);
    QStringList shown;
    // The timer is armed before the click because the pop-up is handled while it is open: the
    // callback runs from the event loop, finds the active pop-up, reads it and picks from it.
    QTimer::singleShot(0, [&shown]() {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Without a pop-up the list stays empty, and shown.value(3) below then yields an empty
        // string, so the test fails by comparison and not by an index out of range.
        if (!popup)
            return;
        shown = MenuText(*popup);
        for (QAction* action : popup->actions()) {
            if (action->data().toInt() == SQLMenuDelete)
                popup->setActiveAction(action);
        }
        // Return triggers the active action, which the loop has set to Delete.
        QTest::keyClick(popup, Qt::Key_Return);
    });
    QTest::mouseClick(host.editor()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(40, 8));
    // Index 3 is the fourth entry, after Cut, Copy and Paste. Its enabled form also shows that the
    // right click kept the selection.
    EXPECT_EQ(shown.value(3), QString::fromLatin1(kDelete));
    EXPECT_EQ(host.box->Text(), QStringLiteral("a FROM t"));
    EXPECT_EQ(host.changeCount, 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}
