// The SQL text box: colouring as the user types, whole-text passes, the
// switch between coloured and plain text, and the advice when colouring is
// slow.

#include "SQLTextBoxTestHost.h"

#include "CSQLSyntaxHighlighter.h"
#include "CToolTip.h"
#include "modSQLColouring.h"

#include <QCheckBox>
#include <QScrollBar>

using namespace SQLTextBoxTesting;

namespace SQLTextBoxColouringTests_ {

// The tick function is static on the text box class, so one set by a test stays in force for later
// tests until TearDown clears it.
class SQLTextBoxColouring : public UiTest {
protected:
    void TearDown() override { ctlSQLTextBox::SetTickFunction(nullptr); }
};

// Every character's colour as the whole-text tokenizer gives it, compared
// with what the editor shows; the first difference, or empty.
QString FirstColourDifference(QPlainTextEdit* editor)
{
    // Positions here count a line break as one character, while the box's own Text() returns
    // "\r\n", so offsets into that string don't fit this loop.
    const QString text = editor->toPlainText();
    for (const udtSQLColourRun& run : ColourSQL(text)) {
        for (int32_t i = run.lngStart; i < run.lngStart + run.lngLength; ++i) {
            // A line break is the gap between two text blocks and has no character whose colour
            // could be read.
            if (text.at(i) == QLatin1Char('\n'))
                continue;
            if (ShownColour(editor, i) != SQLColourTableEntry(run.lngColourIndex))
                return QStringLiteral("position ") + QString::number(i) + QStringLiteral(" '") + text.at(i)
                    + QStringLiteral("' in ") + text;
        }
    }
    return QString();
}

// A tick function that moves on by a fixed step at every reading.
void DriveTicks(int64_t step)
{
    // The lambda outlives this call, so the counter lives on the heap and is shared with the
    // lambda's copies. Readings are step, 2 * step and so on: with 1001 they are 1001 and 2002,
    // and two neighbouring readings differ by 1001.
    auto now = std::make_shared<int64_t>(0);
    ctlSQLTextBox::SetTickFunction([now, step]() { return *now += step; });
}

} // namespace SQLTextBoxColouringTests_

using namespace SQLTextBoxColouringTests_;

// Characters go in one at a time, so the colouring done after each edit has to end up where one
// pass over the finished text would.
TEST_F(SQLTextBoxColouring, TypingColoursEveryCharacterAsTheWholeText)
{
    // Several fixtures carry state over a line break: the nested block comment runs over three
    // lines and needs both closers before the 2, and the quoted string and the bracketed name each
    // span two. The apostrophe in the line comment must not open a string.
    const char* fixtures[] = {
        "SELECT a, COUNT(*) AS n FROM dbo.t WHERE x >= 1 AND y <> 'z'",
        "CREATE TABLE t (id int NOT NULL, name varchar(20))",
        "-- line comment 'x\nSELECT 1 /* block\nstill /* nested\nend */ */ 2",
        "x = 'it''s\nacross''lines' + N'u'",
        "SELECT [Order Details].[Unit Price], \"select\" FROM [a\nb]",
    };
    for (const char* fixture : fixtures) {
        SQLTextBoxHost host;
        host.Load(QString());
        host.ShowWithFocus();
        TypeText(host.editor(), QString::fromLatin1(fixture));
        // Checked first because FirstColourDifference reads the editor's own text: if nothing had
        // been typed, it would find no difference and pass.
        ASSERT_EQ(host.editor()->toPlainText(), QString::fromLatin1(fixture));
        EXPECT_EQ(FirstColourDifference(host.editor()), QString()) << fixture;
    }
}

TEST_F(SQLTextBoxColouring, OpeningABlockCommentRecoloursTheLinesAfterIt)
{
    SQLTextBoxHost host;
    host.Load(QStringLiteral("SELECT a\r\nFROM t\r\nWHERE b = 1"));
    host.ShowWithFocus();
    // Works out to 18 - 2 = 16, the W of WHERE: 8 characters, a break, 6 characters, a break, then
    // "WH". The loaded "\r\n" is one position in the editor.
    const int from = static_cast<int>(QStringLiteral("SELECT a\nFROM t\nWH").size()) - 2;
    EXPECT_EQ(ShownColour(host.editor(), from), SQLColourTableEntry(SQLColourReservedWord));
    host.box->setSelStart(0);
    TypeText(host.editor(), QStringLiteral("/*"));
    // The two typed characters push the W from 16 to 18. It lies two lines below the edit, so
    // recolouring the edited line alone would not be enough.
    EXPECT_EQ(ShownColour(host.editor(), from + 2), SQLColourTableEntry(SQLColourComment));
    EXPECT_EQ(FirstColourDifference(host.editor()), QString());
    // Closing it gives the later lines their colours back.
    host.editor()->moveCursor(QTextCursor::End);
    TypeText(host.editor(), QStringLiteral("*/"));
    EXPECT_EQ(FirstColourDifference(host.editor()), QString());
}

TEST_F(SQLTextBoxColouring, RefreshKeepsSelectionAndScrollPosition)
{
    SQLTextBoxHost host;
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("SELECT column_") + QString::number(i) + QStringLiteral(" FROM t -- row\r\n");
    host.Load(text);
    host.ShowWithFocus();
    host.box->setSelStart(3000);
    host.box->setSelLength(25);
    host.editor()->verticalScrollBar()->setValue(60);
    const int scroll = host.editor()->verticalScrollBar()->value();
    host.events.clear();
    QTest::keyClick(host.editor(), Qt::Key_F5);
    EXPECT_EQ(host.box->SelStart(), 3000);
    EXPECT_EQ(host.box->SelLength(), 25);
    EXPECT_EQ(host.editor()->verticalScrollBar()->value(), scroll);
    EXPECT_EQ(host.changeCount, 0);
    EXPECT_EQ(host.box->lngUndoPointCount(), 0);
    EXPECT_EQ(FirstColourDifference(host.editor()), QString());
}

TEST_F(SQLTextBoxColouring, SwitchingColouringAsksWhenPointsWouldBeLost)
{
    SQLTextBoxHost host({{QStringLiteral("usercontrolledhighlighting"), 3}});
    host.Load(QStringLiteral("SELECT a"));
    host.ShowWithFocus();
    host.editor()->moveCursor(QTextCursor::End);
    TypeText(host.editor(), QStringLiteral("bc"));
    ASSERT_EQ(host.box->lngUndoPointCount(), 2);

    // No: everything stays, the box ticked again.
    ui().queuedAnswers = {vbNo};
    // The click has already unticked the box when the question comes, so No must also put the tick
    // back.
    host.box->chkEnableSyntaxHighlighting()->click();
    ASSERT_EQ(ui().messageBoxes.size(), 1U);
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Syntax Highlighting"));
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              QStringLiteral("If you enable or disable Syntax Highlighting all \r\nof your Undo and Redo points will be "
                             "discarded.\r\n\r\nDo you want to continue?"));
    EXPECT_EQ(ui().messageBoxes[0].buttons, vbYesNo | vbQuestion);
    EXPECT_TRUE(host.box->FormatSQL());
    EXPECT_TRUE(host.box->chkEnableSyntaxHighlighting()->isChecked());
    EXPECT_EQ(host.box->lngUndoPointCount(), 2);
    EXPECT_TRUE(host.box->blnDirty());

    // Yes: plain text, empty lists, not dirty.
    ui().queuedAnswers = {vbYes};
    host.box->chkEnableSyntaxHighlighting()->click();
    EXPECT_FALSE(host.box->FormatSQL());
    EXPECT_FALSE(host.box->chkEnableSyntaxHighlighting()->isChecked());
    EXPECT_EQ(host.box->lngUndoPointCount(), 0);
    EXPECT_FALSE(host.box->blnDirty());
    EXPECT_EQ(ShownColour(host.editor(), 0), QColor());
    EXPECT_EQ(host.box->Text(), QStringLiteral("SELECT abc"));

    // Without points nothing is asked; the menu's item switches it back on.
    ui().messageBoxes.clear();
    // The menu item toggles the same setting as the checkbox. The Yes above emptied the undo list,
    // so there is nothing to ask about.
    host.box->EvaluateRightClickResult(SQLMenuEnableSyntaxHighlighting);
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_TRUE(host.box->FormatSQL());
    EXPECT_EQ(ShownColour(host.editor(), 0), SQLColourTableEntry(SQLColourReservedWord));
}

TEST_F(SQLTextBoxColouring, SlowPassAdvisesOnceWithTheWayToSwitchOff)
{
    struct Case {
        int32_t code;
        int64_t milliseconds;
        const char* closing;   // null: no advice
    };
    // The limit lies just above 1000 ms: 1000 passes in silence and 1001 brings advice. The code
    // picks the closing words, 1 for the checkbox, 2 for the menu, 3 for both; with 0 even 5000 ms
    // gives no advice.
    const Case cases[] = {
        {2, 1000, nullptr},
        {2, 1001, "in the right-click menu."},
        {1, 1001, "checkbox."},
        {3, 1001, "checkbox or in the right-click menu."},
        {0, 5000, nullptr},
    };
    for (const Case& c : cases) {
        // Without this reset the new host would load its text on the slow clock of the round
        // before, and the one-time advice could be spent before F5.
        ctlSQLTextBox::SetTickFunction(nullptr);
        SQLTextBoxHost host({{QStringLiteral("usercontrolledhighlighting"), c.code}});
        host.Load(QStringLiteral("SELECT a"));
        host.ShowWithFocus();
        ui().Clear();
        DriveTicks(c.milliseconds);
        QTest::keyClick(host.editor(), Qt::Key_F5);
        // The pass is timed between a start and an end reading, one step apart; a further reading
        // in between would double the value.
        EXPECT_EQ(host.box->lngFormatTime(), c.milliseconds) << c.code;
        CToolTip* tip = host.box->clsToolTip();
        if (!c.closing) {
            EXPECT_TRUE(!tip || !tip->TipWindow()) << c.code << " " << c.milliseconds;
            EXPECT_EQ(ui().beepCount, 0);
            continue;
        }
        ASSERT_TRUE(tip && tip->TipWindow()) << c.code;
        EXPECT_TRUE(tip->TipWindow()->isVisible());
        EXPECT_EQ(tip->strTipTitle(), QStringLiteral("Warning"));
        EXPECT_EQ(tip->enuIcon(), TTI_WARNING);
        EXPECT_TRUE(tip->blnCustomTracking());
        EXPECT_EQ(tip->strTipText(),
                  QStringLiteral("Your script appears to be updating slowly with Syntax Highlighting.\r\nYou may benefit "
                                 "from turning this feature off.  You can do this by\r\nun-checking 'Enable Syntax "
                                 "Highlighting' ")
                      + QString::fromLatin1(c.closing));
        EXPECT_EQ(ui().beepCount, 1);
        EXPECT_EQ(host.box->tmrTimer()->interval(), 250);
        EXPECT_TRUE(host.box->tmrTimer()->isActive());
        // Once only: a typed change that is slow too brings nothing new,
        // and the key press closes the balloon.
        TypeText(host.editor(), QStringLiteral("x"));
        EXPECT_FALSE(tip->TipWindow() && tip->TipWindow()->isVisible());
        EXPECT_EQ(ui().beepCount, 1);
        // The timer goes on to its 121st tick, and the closed balloon does
        // not come back.
        for (int tick = 1; tick <= 120; ++tick)
            QMetaObject::invokeMethod(host.box->tmrTimer(), "timeout", Qt::DirectConnection);
        EXPECT_TRUE(host.box->tmrTimer()->isActive());
        EXPECT_FALSE(tip->TipWindow() && tip->TipWindow()->isVisible());
        // Invoked by name because QTimer's timeout signal is private; the direct connection runs
        // the handler before the next line. At 250 ms a tick, waiting for all 121 would take 30.25
        // seconds.
        QMetaObject::invokeMethod(host.box->tmrTimer(), "timeout", Qt::DirectConnection);
        EXPECT_FALSE(host.box->tmrTimer()->isActive());
        EXPECT_EQ(host.box->TimerTicks(), 0);
    }
}

TEST_F(SQLTextBoxColouring, PlainTextWhenColouringIsOff)
{
    SQLTextBoxHost host({{QStringLiteral("formatsql"), false}});
    host.Load(QStringLiteral("SELECT 'a' -- b"));
    host.ShowWithFocus();
    DriveTicks(5000);
    QTest::keyClick(host.editor(), Qt::Key_F5);
    TypeText(host.editor(), QStringLiteral("x"));
    for (int i = 0; i < host.editor()->toPlainText().size(); ++i)
        EXPECT_EQ(ShownColour(host.editor(), i), QColor()) << i;
    // Zero although the clock jumps 5000 at each reading: neither F5 nor typing ran a timed pass,
    // so no advice could follow.
    EXPECT_EQ(host.box->lngFormatTime(), 0);
    EXPECT_FALSE(host.box->clsToolTip());
}
