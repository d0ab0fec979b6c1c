// Text box and rich-text box helpers: Tab and Shift+Tab over blocks of
// lines as one table, one undo step per block change, the typing rules and
// the defaults of missing widgets.

#include "modEditControlUtilities.h"

#include "TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

namespace {

class EditControlTest : public UiTest {};

TEST_F(EditControlTest, IndentAndUnIndentAsOneTable)
{
    enum Key { Tab, ShiftTab };
    struct Case {
        const char* name;
        Key key;
        QString text;
        int start, end;
        bool result;
        QString after;
        int afterStart, afterEnd;
    };
    const QString six = QStringLiteral("l0\nl1\nl2\nl3\nl4\nl5");
    const Case cases[] = {
        {"inside one line", Tab, QStringLiteral("abc\ndef"), 1, 2, false, QStringLiteral("abc\ndef"), 1, 2},
        {"middle of line 2 to start of line 5", Tab, six, 7, 15, true,
         QStringLiteral("l0\nl1\n\tl2\n\tl3\n\tl4\nl5"), 6, 18},
        {"all of a one-line text", Tab, QStringLiteral("abc"), 0, 3, true, QStringLiteral("\tabc"), 0, 4},
        {"the whole last line", Tab, QStringLiteral("ab\ncd"), 3, 5, true, QStringLiteral("ab\n\tcd"), 3, 6},
        {"part of the last line", Tab, QStringLiteral("ab\ncd"), 3, 4, false, QStringLiteral("ab\ncd"), 3, 4},
        {"eight spaces lose six", ShiftTab, QStringLiteral("        a\n        b"), 0, 19, true,
         QStringLiteral("  a\n  b"), 0, 7},
        {"a tab, not the spaces after it", ShiftTab, QStringLiteral("\t  a\nx"), 0, 6, true,
         QStringLiteral("  a\nx"), 0, 5},
        {"caret after x and three spaces", ShiftTab, QStringLiteral("x   "), 4, 4, true, QStringLiteral("x"), 1, 1},
        {"caret after a tab, x and two spaces", ShiftTab, QStringLiteral("\tx  "), 4, 4, true,
         QStringLiteral("\tx "), 3, 3},
        {"caret at a line start", ShiftTab, QStringLiteral("  a"), 0, 0, false, QStringLiteral("  a"), 0, 0},
        {"caret after a letter", ShiftTab, QStringLiteral("ab"), 1, 1, false, QStringLiteral("ab"), 1, 1},
        {"selection within the last line", ShiftTab, QStringLiteral("ab\n  cd"), 5, 6, true,
         QStringLiteral("ab\ncd"), 3, 5},
        {"selection within another line", ShiftTab, QStringLiteral("  ab\ncd"), 2, 3, false,
         QStringLiteral("  ab\ncd"), 2, 3},
    };
    for (const Case& c : cases) {
        for (int kind = 0; kind < 2; ++kind) {
            std::unique_ptr<QWidget> widget;
            if (kind == 0)
                widget = std::make_unique<QPlainTextEdit>(c.text);
            else
                widget = std::make_unique<QTextEdit>(QString());
            if (kind == 1)
                static_cast<QTextEdit*>(widget.get())->setPlainText(c.text);
            SetRichTextBoxSelection(widget.get(), c.start, c.end);
            const bool result = c.key == Tab ? IndentSelectedRichTextBoxText(widget.get())
                                             : UnIndentSelectedRichTextBoxText(widget.get());
            EXPECT_EQ(result, c.result) << c.name;
            const QString after = kind == 0 ? static_cast<QPlainTextEdit*>(widget.get())->toPlainText()
                                            : static_cast<QTextEdit*>(widget.get())->toPlainText();
            EXPECT_EQ(after, c.after) << c.name;
            int32_t start = -1;
            int32_t end = -1;
            GetRichTextBoxSelectionPoints(widget.get(), start, end);
            EXPECT_EQ(start, c.afterStart) << c.name;
            EXPECT_EQ(end, c.afterEnd) << c.name;
        }
    }
}

TEST_F(EditControlTest, EachBlockChangeIsOneUndoStepAndKeepsSignalsBackWhileFrozen)
{
    QPlainTextEdit edit(QStringLiteral("a\nb\nc\nd"));
    int changes = 0;
    QObject::connect(&edit, &QPlainTextEdit::textChanged, [&changes] { ++changes; });
    SetRichTextBoxSelection(&edit, 0, 7);
    ASSERT_TRUE(IndentSelectedRichTextBoxText(&edit));
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("\ta\n\tb\n\tc\n\td"));
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(edit.updatesEnabled());
    EXPECT_FALSE(edit.signalsBlocked());
    edit.undo();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("a\nb\nc\nd"));

    // Replacing text keeps the undo history, and takes it as plain text.
    SetRichTextBoxText(&edit, QStringLiteral("<b>SELECT</b>"), false);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("<b>SELECT</b>"));
    edit.undo();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("a\nb\nc\nd"));
    QTextEdit rich;
    SetRichTextBoxText(&rich, QStringLiteral("<b>x</b>"), false);
    EXPECT_EQ(rich.toPlainText(), QStringLiteral("<b>x</b>"));
    SetRichTextBoxFormattedText(&rich, QStringLiteral("<b>x</b>"), false);
    EXPECT_EQ(rich.toPlainText(), QStringLiteral("x"));
}

TEST_F(EditControlTest, PositionsLinesAndDefaults)
{
    QPlainTextEdit edit(QStringLiteral("first\nsecond line\nthird"));
    SetRichTextBoxSelection(&edit, 9, 14);
    EXPECT_EQ(GetRichTextBoxLineCount(&edit), 3);
    EXPECT_EQ(GetRichTextBoxLineNumber(&edit, 9), 1);
    EXPECT_EQ(GetRichTextBoxLineStartIndex(&edit, 2), 18);
    EXPECT_EQ(GetRichTextBoxLineStartIndex(&edit, 7), -1);
    EXPECT_EQ(GetRichTextBoxLineLength(&edit, 9), 11);
    EXPECT_EQ(GetEditControlTextLength(&edit, true), QStringLiteral("5"));
    EXPECT_EQ(GetEditControlTextLength(&edit, false), QStringLiteral("23"));
    SetRichTextBoxSelection(&edit, 14, 9);   // backwards
    EXPECT_EQ(GetRichTextBoxColumnNumber(&edit), 3);

    QLineEdit line;
    int32_t start = 7;
    int32_t end = 7;
    for (QWidget* missing : {static_cast<QWidget*>(nullptr), static_cast<QWidget*>(&line)}) {
        EXPECT_EQ(GetRichTextBoxLineStartIndex(missing, 3), -1);
        EXPECT_FALSE(IndentSelectedRichTextBoxText(missing));
        EXPECT_FALSE(UnIndentSelectedRichTextBoxText(missing));
    }
    EXPECT_EQ(GetRichTextBoxLineCount(nullptr), 0);
    EXPECT_EQ(GetEditControlTextLength(nullptr, false), QStringLiteral("0"));
    GetRichTextBoxSelectionPoints(nullptr, start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
    SetRichTextBoxText(nullptr, QStringLiteral("x"), false);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(EditControlTest, DigitsAndLowerCaseRulesHoldForTypingAndPasting)
{
    QLineEdit edit;
    SetEditControlNumbersOnly(&edit, true);
    QTest::keyClicks(&edit, QStringLiteral("a1b2"));
    EXPECT_EQ(edit.text(), QStringLiteral("12"));
    QApplication::clipboard()->setText(QStringLiteral("3x"));
    edit.paste();
    EXPECT_EQ(edit.text(), QStringLiteral("12"));
    SetEditControlNumbersOnly(&edit, false);
    EXPECT_EQ(edit.validator(), nullptr);
    SetEditControlNumbersOnly(&edit, false);   // off without the rule: nothing changes

    SetEditControlLowerCaseOnly(&edit, true);
    edit.clear();
    QTest::keyClicks(&edit, QStringLiteral("AbC"));
    EXPECT_EQ(edit.text(), QStringLiteral("abc"));

    QPlainTextEdit wrapped;
    SetRichTextBoxWordWrap(&wrapped, false);
    EXPECT_EQ(wrapped.lineWrapMode(), QPlainTextEdit::NoWrap);
    SetRichTextBoxWordWrap(&wrapped, true);
    EXPECT_EQ(wrapped.lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

} // namespace
