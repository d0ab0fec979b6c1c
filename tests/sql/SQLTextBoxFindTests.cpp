// The SQL text box: find and replace over texts, the dialog's requests,
// and Find.

#include "SQLTextBoxTestHost.h"

#include "CFindReplaceDialog.h"
#include "modUtilities.h"

using namespace SQLTextBoxTesting;

namespace SQLTextBoxFindTests_ {

// FindNext and ReplaceAll are static and work on plain strings, so the tests over texts need no
// box; the others go through a host.
class SQLTextBoxFind : public UiTest {};

// Compared in full with what the control shows, so both texts have to change together.
const QString kRestartPrompt =
    QStringLiteral("Then end of the text has been reached.\r\nWould you like to restart searching from the top?");

// Gives the titles in the order the boxes were shown, so a sequence of questions and notices can
// be compared in one step.
QStringList Titles(const HeadlessUserInterface& headless)
{
    QStringList titles;
    for (const RecordedMessageBox& box : headless.messageBoxes)
        titles << box.title;
    return titles;
}

} // namespace SQLTextBoxFindTests_

using namespace SQLTextBoxFindTests_;

TEST_F(SQLTextBoxFind, FindNextOverTexts)
{
    struct Case {
        const char* what;
        const char* find;
        const char* text;
        int start;
        bool matchCase;
        bool wholeWord;
        std::vector<int> answers;   // to the restart question
        bool found;
        int position;
        int questions;
    };
    // In the restart rows the start 7 is the second character of the last t1, so the hit at 6 lies
    // behind it: No leaves the position at 7, Yes goes on from the top to 0. If the second round
    // finds nothing either, the question isn't repeated and the position ends at 0. A word may be
    // bounded by the text's start or end, a blank, a bracket, a comma or a dot. In "x a" from 2,
    // the blank before the start position counts too.
    const Case cases[] = {
        {"case ignored", "select", "SELECT a FROM t", 0, false, false, {}, true, 0, 0},
        {"match case: asks, then not found", "select", "SELECT a FROM t", 0, true, false, {vbYes}, false, 0, 1},
        {"whole word", "a", "SELECT a FROM t", 0, false, true, {}, true, 7, 0},
        {"whole word not inside a word", "a", "data", 0, false, true, {vbYes}, false, 0, 1},
        {"whole word at the start", "a", "a b", 0, false, true, {}, true, 0, 0},
        {"whole word in brackets", "x", "(x)", 0, false, true, {}, true, 1, 0},
        {"whole word before a comma", "x", "x,", 0, false, true, {}, true, 0, 0},
        {"whole word after a dot", "x", "dbo.x", 0, false, true, {}, true, 4, 0},
        {"whole word, second of 'a a'", "a", "a a", 1, false, true, {}, true, 2, 0},
        {"whole word, caret before the word", "a", "x a", 2, false, true, {}, true, 2, 0},
        {"metacharacters literal", "a.b.c", "a.bxc a.b.c", 0, false, false, {}, true, 6, 0},
        {"parentheses", "f(x)", "f(x) fx", 1, false, false, {vbYes}, true, 0, 1},
        {"brackets", "[dbo]", "dbo [dbo]", 0, false, false, {}, true, 4, 0},
        {"plus and percent", "50%+1", "50%1 50%+1", 0, false, false, {}, true, 5, 0},
        {"restart No", "t1", "t1 t1 t1", 7, false, false, {vbNo}, false, 7, 1},
        {"restart Yes", "t1", "t1 t1 t1", 7, false, false, {vbYes}, true, 0, 1},
        {"empty find text", "", "abc", 0, false, false, {}, false, 0, 0},
        {"across a line break", "b\nc", "ab\ncd", 0, false, false, {}, true, 1, 0},
    };
    for (const Case& c : cases) {
        ui().Clear();
        ui().queuedAnswers = c.answers;
        // Goes in as the start and comes out as the hit.
        int32_t position = c.start;
        EXPECT_EQ(ctlSQLTextBox::FindNext(QString::fromLatin1(c.find), QString::fromLatin1(c.text), position,
                                          c.matchCase, c.wholeWord, true, true),
                  c.found)
            << c.what;
        // Leaves out the empty find text, the one row that is neither found nor asks anything.
        if (c.found || !c.answers.empty()) {
            EXPECT_EQ(position, c.position) << c.what;
        }
        EXPECT_EQ(static_cast<int>(ui().messageBoxes.size()), c.questions) << c.what;
        if (c.questions > 0) {
            EXPECT_EQ(ui().messageBoxes[0].prompt, kRestartPrompt);
            EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Search From Top?"));
            EXPECT_EQ(ui().messageBoxes[0].buttons, vbQuestion | vbYesNo);
        }
    }
    // Without the wrap flag, or without asking, no question.
    ui().Clear();
    // Position 4 is past the end of "a b", so nothing can be found without starting again at the
    // top. The last two arguments are the wrap flag and the asking flag: no wrap gives false, wrap
    // without asking goes to 0 in silence.
    int32_t position = 4;
    EXPECT_FALSE(ctlSQLTextBox::FindNext(QStringLiteral("a"), QStringLiteral("a b"), position, false, false, false,
                                         true));
    EXPECT_TRUE(ctlSQLTextBox::FindNext(QStringLiteral("a"), QStringLiteral("a b"), position, false, false, true,
                                        false));
    EXPECT_EQ(position, 0);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(SQLTextBoxFind, ReplaceAllOverTexts)
{
    struct Case {
        const char* what;
        const char* find;
        const char* text;
        const char* replacement;
        bool matchCase;
        bool wholeWord;
        bool found;
        const char* result;
        int hits;
    };
    // Replacements go in literally: "$1", "$$", "&" and "\1", which can have a special meaning in
    // pattern replacement, must come out unchanged. In "a a (a),a.a" neighbouring words share the
    // one character between them, and still all 5 count.
    const Case cases[] = {
        {"whole word keeps the blanks", "a", "SELECT a FROM a", "b", false, true, true, "SELECT b FROM b", 2},
        {"every whole word of 'a a'", "a", "a a (a),a.a", "b", false, true, true, "b b (b),b.b", 5},
        {"not inside words", "a", "data a", "b", false, true, true, "data b", 1},
        {"case ignored", "Select", "select SELECT", "x", false, false, true, "x x", 2},
        {"match case", "Select", "select SELECT Select", "x", true, false, true, "select SELECT x", 1},
        {"dollar and digit", "a", "a-a", "$1", false, false, true, "$1-$1", 2},
        {"two dollars", "a", "a", "$$", false, false, true, "$$", 1},
        {"ampersand", "a", "a", "&", false, false, true, "&", 1},
        {"backslash and digit", "a", "a", "\\1", false, false, true, "\\1", 1},
        {"metacharacters", "(x)", "f(x) (x)", "[y]", false, false, true, "f[y] [y]", 2},
        {"not found", "zz", "abc", "y", false, false, false, "abc", 0},
        {"empty find text", "", "abc", "y", false, false, false, "abc", 0},
    };
    for (const Case& c : cases) {
        QString text = QString::fromLatin1(c.text);
        // Starts at -1 so that a call that finds nothing must set it to 0 itself.
        int32_t hits = -1;
        EXPECT_EQ(ctlSQLTextBox::ReplaceAll(QString::fromLatin1(c.find), text, QString::fromLatin1(c.replacement),
                                            c.matchCase, c.wholeWord, hits),
                  c.found)
            << c.what;
        EXPECT_EQ(text, QString::fromLatin1(c.result)) << c.what;
        EXPECT_EQ(hits, c.hits) << c.what;
    }
}

TEST_F(SQLTextBoxFind, DialogRequestsSelectAndReplace)
{
    SQLTextBoxHost host;
    host.Load(QStringLiteral("t1 t1 t1"));
    host.ShowWithFocus();
    CFindReplaceDialog* dialog = host.box->FindReplaceDialog();
    EXPECT_EQ(dialog->enuUpDown(), 0x4001);
    // Find next: 0, 3, 6, then the question; No leaves the selection.
    for (const int expected : {0, 3, 6}) {
        // The dialog's signal is raised directly, without opening the dialog. Each search has to
        // begin after the selected hit, or the one at 0 would be found again instead of 3 and 6.
        Q_EMIT dialog->FindNext(QStringLiteral("t1"), false, false, true);
        EXPECT_EQ(host.box->SelStart(), expected);
        EXPECT_EQ(host.box->SelLength(), 2);
    }
    ui().queuedAnswers = {vbNo};
    // The third hit ends where the text ends, 6 + 2 = 8, so the fourth search has nothing ahead
    // and asks. No then brings a second box, "Not Found".
    Q_EMIT dialog->FindNext(QStringLiteral("t1"), false, false, true);
    EXPECT_EQ(Titles(ui()), (QStringList{QStringLiteral("Search From Top?"), QStringLiteral("Not Found")}));
    EXPECT_EQ(ui().messageBoxes[1].prompt, QStringLiteral("Search text not found."));
    EXPECT_EQ(host.box->SelStart(), 6);
    EXPECT_TRUE(host.isEnabled());
    EXPECT_TRUE(host.editor()->hasFocus());

    // Replace with the hit selected: replaced, the next hit selected.
    ui().Clear();
    host.box->setSelStart(3);
    host.box->setSelLength(2);
    host.changeCount = 0;
    // The selection is the hit itself, so it is replaced: "t1 x t1" is one character shorter, and
    // the last t1 moves from 6 to 5, where it gets selected.
    Q_EMIT dialog->Replace(QStringLiteral("t1"), QStringLiteral("x"), false, false, true);
    EXPECT_EQ(host.box->Text(), QStringLiteral("t1 x t1"));
    EXPECT_EQ(host.box->SelStart(), 5);
    EXPECT_EQ(host.box->SelLength(), 2);
    EXPECT_EQ(host.changeCount, 1);
    EXPECT_EQ(host.box->lngUndoPointCount(), 1);
    // Replace elsewhere: only the next hit is selected.
    host.box->setSelStart(1);
    // With the caret at 1 the selection is no hit, so nothing may be replaced; the search from 1
    // passes the x and stops at 5.
    Q_EMIT dialog->Replace(QStringLiteral("t1"), QStringLiteral("x"), false, false, true);
    EXPECT_EQ(host.box->Text(), QStringLiteral("t1 x t1"));
    EXPECT_EQ(host.box->SelStart(), 5);
    // Replace on the last hit: replaced, then the question.
    ui().queuedAnswers = {vbYes};
    // The selected t1 at 5 is the last one. After it becomes x the search has to wrap, and Yes
    // leads to the t1 at 0.
    Q_EMIT dialog->Replace(QStringLiteral("t1"), QStringLiteral("x"), false, false, true);
    EXPECT_EQ(host.box->Text(), QStringLiteral("t1 x x"));
    EXPECT_EQ(Titles(ui()), QStringList{QStringLiteral("Search From Top?")});
    EXPECT_EQ(host.box->SelStart(), 0);
    EXPECT_EQ(host.box->SelLength(), 2);

    // Replace All: one edit, the caret back where it was, the count shown.
    ui().Clear();
    // setText() drops the earlier undo points, so the one point counted below is Replace All's
    // own.
    host.box->setText(QStringLiteral("SELECT a FROM a"));
    host.box->setSelStart(9);
    host.changeCount = 0;
    Q_EMIT dialog->ReplaceAll(QStringLiteral("a"), QStringLiteral("$1"), false, true, true);
    EXPECT_EQ(host.box->Text(), QStringLiteral("SELECT $1 FROM $1"));
    // The caret keeps its number, not its place in the words: 9 was the F of FROM and is now the
    // blank before it, because "$1" is longer than "a".
    EXPECT_EQ(host.box->SelStart(), 9);
    // Two hits, but one Change and one undo point, so a single undo covers them both.
    EXPECT_EQ(host.changeCount, 1);
    EXPECT_EQ(host.box->lngUndoPointCount(), 1);
    ASSERT_EQ(ui().messageBoxes.size(), 1U);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("2 occurences replaced."));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Replace All"));
    // Nothing to replace: the text, the points and the caret stay.
    ui().Clear();
    Q_EMIT dialog->ReplaceAll(QStringLiteral("zz"), QStringLiteral("y"), false, false, true);
    EXPECT_EQ(host.box->Text(), QStringLiteral("SELECT $1 FROM $1"));
    EXPECT_EQ(host.box->lngUndoPointCount(), 1);
    EXPECT_EQ(host.box->SelStart(), 9);
    EXPECT_EQ(Titles(ui()), QStringList{QStringLiteral("Not Found")});
}

TEST_F(SQLTextBoxFind, DialogOpensWhereItMayAndClosesWithTheHost)
{
    // Locked: Ctrl+H opens nothing, Ctrl+F opens Find.
    {
        SQLTextBoxHost host;
        host.Load(QStringLiteral("SELECT a"));
        host.box->setLocked(true);
        host.ShowWithFocus();
        host.box->EvaluateRightClickResult(SQLMenuReplace);
        EXPECT_EQ(host.box->FindReplaceDialog()->Dialog(), nullptr);
        host.box->EvaluateRightClickResult(SQLMenuFind);
        EXPECT_NE(host.box->FindReplaceDialog()->Dialog(), nullptr);
    }
    // Empty: "No text to find." and no dialog.
    {
        SQLTextBoxHost host;
        host.Load(QString());
        host.ShowWithFocus();
        QTest::keyClick(host.editor(), Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(host.box->FindReplaceDialog()->Dialog(), nullptr);
        ASSERT_EQ(ui().messageBoxes.size(), 1U);
        EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("No text to find."));
        EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("No Text"));
    }
    // A host that closes with the dialog open closes the dialog.
    QPointer<QDialog> open;
    {
        auto host = std::make_unique<SQLTextBoxHost>();
        host->Load(QStringLiteral("SELECT a"));
        host->ShowWithFocus();
        QTest::keyClick(host->editor(), Qt::Key_H, Qt::ControlModifier);
        // The QPointer turns null by itself when the dialog is destroyed, so it can still be asked
        // afterwards; the checks accept a dialog that is gone or just hidden.
        open = host->box->FindReplaceDialog()->Dialog();
        ASSERT_TRUE(open);
        EXPECT_TRUE(open->isVisible());
        host->box->CloseDialog();
        QApplication::processEvents();
        EXPECT_TRUE(!open || !open->isVisible());
        host->box->CloseDialog();   // nothing open: nothing happens
        // Opened again and left open on purpose: the host is destroyed at the end of this block
        // and has to take the dialog with it, without a call to CloseDialog().
        QTest::keyClick(host->editor(), Qt::Key_F, Qt::ControlModifier);
        open = host->box->FindReplaceDialog()->Dialog();
        ASSERT_TRUE(open);
    }
    QApplication::processEvents();
    EXPECT_TRUE(!open || !open->isVisible());
}

TEST_F(SQLTextBoxFind, FindSearchesARangeWithOptions)
{
    SQLTextBoxHost host;
    host.Load(QStringLiteral("CREATE VIEW data AS SELECT Data, a FROM t"));
    // An end of 0 means up to the end of the text; selStart is where the selection stands after
    // the row.
    struct Case { const char* find; int start; int end; int options; int result; int selStart; };
    // The rows share one host, so their order counts: a search that finds nothing, or one with
    // SQLFindNoHighlight, leaves the selection of the row before. That gives 27 after the failed
    // search from 13 to 20, and 33 after VIEW was found at 7.
    const Case cases[] = {
        {"data", 0, 0, 0, 12, 12},
        {"data", 13, 0, 0, 27, 27},
        {"Data", 0, 0, SQLFindMatchCase, 27, 27},
        {"data", 13, 20, 0, -1, 27},
        {"a", 0, 0, SQLFindWholeWord, 33, 33},
        {"VIEW", 0, 0, SQLFindNoHighlight, 7, 33},
        {"nothing", 0, 0, 0, -1, 33},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host.box->Find(QString::fromLatin1(c.find), c.start, c.end, c.options), c.result) << c.find;
        EXPECT_EQ(host.box->SelStart(), c.selStart) << c.find;
    }
}
