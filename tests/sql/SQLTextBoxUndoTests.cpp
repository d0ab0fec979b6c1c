// The SQL text box: undo and redo, the status bar, positions and line
// breaks, the character limit, and the text as rich text.

#include "SQLTextBoxTestHost.h"

#include "modSQLUtilities.h"

#include <QClipboard>
#include <QLabel>

using namespace SQLTextBoxTesting;

namespace SQLTextBoxUndoTests_ {

// Follows the text through edits, undo and redo, and checks what the control reports about it:
// point counts, status panels, caret positions, line breaks and RTF. Tests type through the host's
// editor, because user input is held to the character limit and beeps, whereas text set by code is
// not limited. Positions count a line break as one character, while Text() returns it as CR LF, so
// the two kinds of length must not be mixed. Hosts are created afresh for each scenario, as undo
// history, dirty flag and event counters build up in them.
class SQLTextBoxUndo : public UiTest {};

QString Panel(ctlSQLTextBox* box, const char* key)
{
    // The label is dereferenced at once, so the key must name an existing panel.
    return box->StatusPanel(QString::fromLatin1(key))->text();
}

QStringList Panels(ctlSQLTextBox* box)
{
    // The expected lists in the tests follow this order of panels.
    return {Panel(box, "Line"), Panel(box, "Column"), Panel(box, "Undo"), Panel(box, "Redo"),
            Panel(box, "CharacterCount")};
}

void CtrlKey(SQLTextBoxHost& host, Qt::Key key, int times = 1)
{
    // Each round is a full press and release sent to the editor, so the control's own key handling
    // runs every time.
    for (int i = 0; i < times; ++i)
        QTest::keyClick(host.editor(), key, Qt::ControlModifier);
}

} // namespace SQLTextBoxUndoTests_

using namespace SQLTextBoxUndoTests_;

TEST_F(SQLTextBoxUndo, UndoAndRedoStepThroughThePoints)
{
    // Empty lists: Ctrl+Z beeps and changes nothing.
    {
        SQLTextBoxHost host;
        host.Load(QStringLiteral("abc"));
        host.ShowWithFocus();
        CtrlKey(host, Qt::Key_Z);
        // A step that has nothing to undo beeps exactly once.
        EXPECT_EQ(ui().beepCount, 1);
        EXPECT_EQ(host.box->Text(), QStringLiteral("abc"));
        EXPECT_EQ(host.box->lngUndoPointCount(), 0);
        EXPECT_EQ(host.box->lngRedoPointCount(), 0);
    }
    // Three letters, three undos, three redos; the focus stays in the
    // editor, typing goes on there.
    {
        SQLTextBoxHost host;
        host.Load(QString());
        host.ShowWithFocus();
        TypeText(host.editor(), QStringLiteral("abc"));
        CtrlKey(host, Qt::Key_Z, 3);
        EXPECT_EQ(host.box->Text(), QString());
        EXPECT_EQ(host.box->lngUndoPointCount(), 0);
        EXPECT_EQ(host.box->lngRedoPointCount(), 3);
        EXPECT_TRUE(host.box->blnDirty()) << "undoing everything leaves the text dirty";
        // Undo must leave the focus in the editor and the host enabled, or the keystrokes that
        // follow would not reach the text.
        EXPECT_TRUE(host.editor()->hasFocus());
        EXPECT_TRUE(host.isEnabled());
        CtrlKey(host, Qt::Key_Y, 3);
        EXPECT_EQ(host.box->Text(), QStringLiteral("abc"));
        // The three typed letters account for the whole count: three undos and three redos raise
        // no Change.
        EXPECT_EQ(host.changeCount, 3);
        // A new edit after an undo empties the redo list.
        CtrlKey(host, Qt::Key_Z);
        // After the undo the text is "ab"; typing "x" makes "abx" and discards the point that
        // would have brought back the "c".
        TypeText(host.editor(), QStringLiteral("x"));
        EXPECT_EQ(host.box->lngRedoPointCount(), 0);
        // The beep from the first block is still counted, so the counter is reset first.
        ui().beepCount = 0;
        CtrlKey(host, Qt::Key_Y);
        EXPECT_EQ(ui().beepCount, 1);
        EXPECT_EQ(host.box->Text(), QStringLiteral("abx"));
    }
    // Undo puts back the text with the caret after the undone character.
    {
        SQLTextBoxHost host;
        host.Load(QStringLiteral("0123456789abcdefghij"));
        host.ShowWithFocus();
        host.box->setSelStart(5);
        TypeText(host.editor(), QStringLiteral("X"));
        CtrlKey(host, Qt::Key_Z);
        EXPECT_EQ(host.box->Text(), QStringLiteral("0123456789abcdefghij"));
        // The caret was at 5 before the edit and at 6 after typing. Undo restores the text but
        // leaves the caret at 6.
        EXPECT_EQ(host.box->SelStart(), 6);
    }
    // 101 changes keep 100 points: the first can no longer be undone.
    {
        SQLTextBoxHost host;
        host.Load(QString());
        host.ShowWithFocus();
        // Setting SelText from code records a point each time, just as typing does.
        for (int i = 0; i < 101; ++i)
            host.box->setSelText(QStringLiteral("x"));
        EXPECT_EQ(host.box->lngUndoPointCount(), 100);
        // The oldest point, which held the empty text, has been dropped. The hundredth undo
        // therefore arrives at "x", and the last one finds nothing left.
        CtrlKey(host, Qt::Key_Z, 101);
        EXPECT_EQ(host.box->Text(), QStringLiteral("x"));
        EXPECT_EQ(host.box->lngRedoPointCount(), 100);
    }
    // Redo sets blnDirty, even when the host cleared it.
    {
        SQLTextBoxHost host;
        host.Load(QString());
        host.ShowWithFocus();
        TypeText(host.editor(), QStringLiteral("a"));
        CtrlKey(host, Qt::Key_Z);
        // The host may clear the flag at any time, for example after saving, and a redo still
        // counts as a new change.
        host.box->setBlnDirty(false);
        CtrlKey(host, Qt::Key_Y);
        EXPECT_TRUE(host.box->blnDirty());
    }
}

TEST_F(SQLTextBoxUndo, ChangeTextRecordsOnePointOrNone)
{
    struct Case {
        bool setUndo;
        int undo;
        int redo;
    };
    // Typing "23" and undoing once leaves one point in each list. With setUndo the replacement
    // adds an undo point and empties the redo list, giving 2 and 0; without it both lists stay at
    // 1 and 1.
    const Case cases[] = {{true, 2, 0}, {false, 1, 1}};
    for (const Case& c : cases) {
        SQLTextBoxHost host;
        host.Load(QStringLiteral("SELECT 1"));
        host.ShowWithFocus();
        host.editor()->moveCursor(QTextCursor::End);
        TypeText(host.editor(), QStringLiteral("23"));
        CtrlKey(host, Qt::Key_Z);
        // The selection is moved before the call so that the recorded point has a recognisable
        // position, 3, to check below.
        host.box->setSelStart(3);
        host.changeCount = 0;
        host.box->ChangeText(QStringLiteral("SELECT 9\r\nFROM t"), c.setUndo);
        EXPECT_EQ(host.box->Text(), QStringLiteral("SELECT 9\r\nFROM t")) << c.setUndo;
        EXPECT_EQ(host.box->lngUndoPointCount(), c.undo) << c.setUndo;
        EXPECT_EQ(host.box->lngRedoPointCount(), c.redo) << c.setUndo;
        // Change is raised once in both modes, so leaving out the undo point does not silence the
        // event.
        EXPECT_EQ(host.changeCount, 1) << c.setUndo;
        EXPECT_EQ(Panel(host.box, "Undo"), QStringLiteral("Undo (") + QString::number(c.undo) + QLatin1Char(')'));
        if (c.setUndo) {
            // The replaced text with the selection it had is the newest point.
            EXPECT_EQ(host.box->UndoPoints().back().strText, QStringLiteral("SELECT 12"));
            EXPECT_EQ(host.box->UndoPoints().back().lngSelStart, 3);
            CtrlKey(host, Qt::Key_Z);
            EXPECT_EQ(host.box->Text(), QStringLiteral("SELECT 12"));
        }
    }
}

TEST_F(SQLTextBoxUndo, StatusBarShowsPositionCountsAndLength)
{
    SQLTextBoxHost host;
    host.Load(QString());
    host.ShowWithFocus();
    EXPECT_EQ(Panels(host.box), (QStringList{QStringLiteral("Line 1 of 1"), QStringLiteral("Column 1"),
                                             QStringLiteral("Undo (0)"), QStringLiteral("Redo (0)"),
                                             QStringLiteral("0 of 64000 characters")}));
    // Six letters and two Returns are eight keystrokes, and each gives one undo point and one
    // character.
    TypeText(host.editor(), QStringLiteral("ab\ncd\nef"));
    // Positions 0 to 2 are "a", "b" and the break, so 4 lies between "c" and "d": second line,
    // second column.
    host.box->setSelStart(4);
    EXPECT_EQ(Panels(host.box), (QStringList{QStringLiteral("Line 2 of 3"), QStringLiteral("Column 2"),
                                             QStringLiteral("Undo (8)"), QStringLiteral("Redo (0)"),
                                             QStringLiteral("8 of 64000 characters")}));
    // Two undos take the count from 8 to 6 and one redo brings it to 7, with one point left to
    // redo.
    CtrlKey(host, Qt::Key_Z, 2);
    CtrlKey(host, Qt::Key_Y);
    EXPECT_EQ(Panel(host.box, "Undo"), QStringLiteral("Undo (7)"));
    EXPECT_EQ(Panel(host.box, "Redo"), QStringLiteral("Redo (1)"));
    // Hidden: the panels keep their texts; shown again: all five at once.
    host.box->setShowStatus(false);
    const QStringList frozen = Panels(host.box);
    // Typing goes on adding points while the bar is hidden: 7 and three more make the 10 expected
    // once it is shown again. The character count grows from 7 to 10 likewise.
    TypeText(host.editor(), QStringLiteral("xyz"));
    EXPECT_EQ(Panels(host.box), frozen);
    host.box->setShowStatus(true);
    EXPECT_EQ(Panel(host.box, "Undo"), QStringLiteral("Undo (10)"));
    EXPECT_EQ(Panel(host.box, "CharacterCount"), QStringLiteral("10 of 64000 characters"));
    // A text longer than the limit stays whole and shows over it.
    host.box->setMaxLength(5);
    host.box->setText(QStringLiteral("SELECT 1"));
    EXPECT_EQ(Panel(host.box, "CharacterCount"), QStringLiteral("8 of 5 characters"));
    EXPECT_EQ(Panel(host.box, "Undo"), QStringLiteral("Undo (0)"));
}

TEST_F(SQLTextBoxUndo, LineBreaksCountOneAndComeBackAsCRLF)
{
    SQLTextBoxHost host;
    host.Load(QStringLiteral("a\r\nb"));
    host.ShowWithFocus();
    // In the editor the break is a single character, so the length is 3, while Text() would give
    // 4.
    EXPECT_EQ(host.editor()->toPlainText().size(), 3);
    host.editor()->moveCursor(QTextCursor::End);
    EXPECT_EQ(host.box->SelStart(), 3);
    host.box->setSelStart(0);
    host.box->setSelLength(3);
    EXPECT_EQ(host.box->SelText(), QStringLiteral("a\r\nb"));
    // The result uses the editor's positions: "b" is at 2, where the CR LF form would put it at 3.
    EXPECT_EQ(host.box->Find(QStringLiteral("b"), 0, 0, 0), 2);
    struct Case { const char* given; const char* text; };
    // A lone LF and a lone CR both come back as CR LF. Empty lines and a break at the very end are
    // kept.
    const Case cases[] = {{"a\nb", "a\r\nb"}, {"a\rb", "a\r\nb"}, {"a\r\n\r\nb\n", "a\r\n\r\nb\r\n"}};
    for (const Case& c : cases) {
        host.box->setText(QString::fromLatin1(c.given));
        EXPECT_EQ(host.box->Text(), QString::fromLatin1(c.text)) << c.given;
    }
    host.box->setText(QString());
    // Text put in through SelText goes through the same conversion as text set whole.
    host.box->setSelText(QStringLiteral("x\ny"));
    EXPECT_EQ(host.box->Text(), QStringLiteral("x\r\ny"));
}

TEST_F(SQLTextBoxUndo, TheLimitHoldsForTheUsersInputOnly)
{
    SQLTextBoxHost host;
    host.Load(QStringLiteral("abcd"));
    host.box->setMaxLength(6);
    host.ShowWithFocus();
    host.editor()->moveCursor(QTextCursor::End);
    // These two letters fill the text to exactly 6 characters, which is still allowed, so no beep
    // is heard.
    TypeText(host.editor(), QStringLiteral("ef"));
    EXPECT_EQ(ui().beepCount, 0);
    TypeText(host.editor(), QStringLiteral("g"));
    QTest::keyClick(host.editor(), Qt::Key_Return);
    QTest::keyClick(host.editor(), Qt::Key_Tab);
    EXPECT_EQ(host.box->Text(), QStringLiteral("abcdef"));
    // The letter, Return and Tab are each refused with one beep, since a break or a tab takes up a
    // place like any character.
    EXPECT_EQ(ui().beepCount, 3);
    // A paste inserts what fits in place of the selection, with a beep.
    host.box->setSelStart(4);
    host.box->setSelLength(1);
    QApplication::clipboard()->setText(QStringLiteral("XYZ"));
    // The paste goes to the editor itself and not through the menu, so the limit has to hold there
    // too.
    host.editor()->paste();
    EXPECT_EQ(host.box->Text(), QStringLiteral("abcdXf"));
    EXPECT_EQ(ui().beepCount, 4);
    // Code lays its text in whole.
    host.box->setSelText(QStringLiteral("123"));
    EXPECT_EQ(host.box->Text(), QStringLiteral("abcdX123f"));
    host.box->setText(QStringLiteral("0123456789"));
    EXPECT_EQ(host.box->Text(), QStringLiteral("0123456789"));
    host.box->ChangeText(QStringLiteral("SELECT 0123456789"));
    EXPECT_EQ(host.box->Text(), QStringLiteral("SELECT 0123456789"));
}

TEST_F(SQLTextBoxUndo, TextRTFReadsBackWhatItWrites)
{
    // The samples hold characters with a meaning in RTF (braces and backslashes), non-ASCII text,
    // empty lines, no text at all, and words that look like RTF commands. Each must come back as
    // plain text.
    const char* texts[] = {
        "SELECT 'a{b}' FROM [t] -- c:\\path\r\n/* x */ WHERE a = N'\xc3\xa9\xe2\x82\xac'",
        "a\r\n\r\nb\r\n",
        "",
        "\\line {} \\par",
    };
    for (const char* text : texts) {
        SQLTextBoxHost host;
        host.Load(QString::fromUtf8(text));
        // The typed letter sets blnDirty and records an undo point. Without it the last two checks
        // in the loop could not tell whether setTextRTF changed anything.
        TypeText(host.editor(), QStringLiteral("z"));
        const QString rtf = host.box->TextRTF();
        EXPECT_TRUE(rtf.startsWith(BuildSQLRichTextHeader(host.box->Font())));
        EXPECT_TRUE(rtf.endsWith(QStringLiteral("\\par }")));
        // Taken before the text is replaced, so the comparison is with what was written out,
        // wherever the letter went in.
        const QString expected = host.box->Text();
        host.box->setTextRTF(rtf);
        EXPECT_EQ(host.box->Text(), expected) << text;
        // Assigning TextRTF discards the undo history but does not touch blnDirty, unlike setting
        // FormatSQL, which clears both.
        EXPECT_EQ(host.box->lngUndoPointCount(), 0) << text;
        EXPECT_TRUE(host.box->blnDirty()) << "TextRTF leaves blnDirty";
    }
}
