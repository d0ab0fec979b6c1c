// Text box and rich-text box helpers.

#include "modEditControlUtilities.h"

#include "modUtilities.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QValidator>

namespace {

// Gives the catch blocks below the name they hand to ReportFailure. The name is read as Latin-1,
// so pass a plain literal.
QString EditControlProcedure(const char* name)
{
    return QStringLiteral("modEditControlUtilities::") + QLatin1String(name);
}

// Keeps a text box to digits and / or lower case, typed or pasted.
class EditRulesValidator : public QValidator {
public:
    explicit EditRulesValidator(QObject* parent) : QValidator(parent) {}
    bool numbersOnly = false;
    bool lowerCaseOnly = false;

    // QLineEdit takes back the text this changes in input, which is how capitals turn into lower
    // case instead of being refused. Invalid makes the box drop the edit. An empty text is
    // Acceptable, since the digit loop then has nothing to refuse.
    State validate(QString& input, int& position) const override
    {
        Q_UNUSED(position)
        if (lowerCaseOnly)
            input = input.toLower();
        if (numbersOnly) {
            // One character that is not a digit refuses the whole edit, so pasting "12a" puts in
            // nothing. QChar::isDigit goes by Unicode, so decimal digits of other scripts pass as
            // well as 0 to 9.
            for (const QChar c : input)
                if (!c.isDigit())
                    return Invalid;
        }
        return Acceptable;
    }
};

// Switches one rule of the box and leaves the other as it was. Both rules live in one validator
// because a QLineEdit holds a single one. With both on, switching numbers off keeps the validator
// for lower case; switching lower case off too removes it.
void SetEditRule(QWidget* window, bool on, bool numbers)
{
    auto* edit = qobject_cast<QLineEdit*>(window);
    if (!edit)
        return;
    // A null answer means no validator or one of another class. Switching a rule on then replaces
    // that other validator, while switching off leaves it in place.
    auto* rules = dynamic_cast<const EditRulesValidator*>(edit->validator());
    if (!rules) {
        if (!on)
            return;
        rules = new EditRulesValidator(edit);
        edit->setValidator(rules);
    }
    // QLineEdit hands its validator back as const. The object was created non-const in this
    // function, so casting that away to set a flag is allowed.
    auto* mutableRules = const_cast<EditRulesValidator*>(rules);
    (numbers ? mutableRules->numbersOnly : mutableRules->lowerCaseOnly) = on;
    if (!mutableRules->numbersOnly && !mutableRules->lowerCaseOnly) {
        // Taken off the box before it is deleted, so the box does not hold a pointer to a
        // destroyed validator. The box is its parent and would otherwise delete it with itself.
        edit->setValidator(nullptr);
        delete mutableRules;
    }
}

// QTextEdit and QPlainTextEdit have no common text class, hence the two casts. A null answer also
// covers QLineEdit, and callers use it as their test for a multi-line box.
QTextDocument* Document(QWidget* window)
{
    if (auto* text = qobject_cast<QTextEdit*>(window))
        return text->document();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(window))
        return plain->document();
    return nullptr;
}

// The cursor is a copy: an edit through it changes the document at once, but moving it leaves the
// box's caret and selection alone until SetCursor puts it back.
QTextCursor Cursor(QWidget* window)
{
    if (auto* text = qobject_cast<QTextEdit*>(window))
        return text->textCursor();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(window))
        return plain->textCursor();
    return QTextCursor();
}

void SetCursor(QWidget* window, const QTextCursor& cursor)
{
    if (auto* text = qobject_cast<QTextEdit*>(window))
        text->setTextCursor(cursor);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(window))
        plain->setTextCursor(cursor);
}

int32_t TextLength(QWidget* window)
{
    if (auto* line = qobject_cast<QLineEdit*>(window))
        return static_cast<int32_t>(line->text().size());
    // characterCount includes the document's closing paragraph separator, which is not part of the
    // text. "ab", a line break and "cd" count 6, so the length is 5.
    if (QTextDocument* document = Document(window))
        return document->characterCount() - 1;
    return 0;
}

QString PlainText(QWidget* window)
{
    if (auto* line = qobject_cast<QLineEdit*>(window))
        return line->text();
    if (QTextDocument* document = Document(window))
        return document->toPlainText();
    return QString();
}

// The start of a line; -1 for none.
int32_t LineStart(QWidget* window, int32_t line)
{
    if (qobject_cast<QLineEdit*>(window))
        return line == 0 || line == -1 ? 0 : -1;
    QTextDocument* document = Document(window);
    if (!document)
        return -1;
    // Goes by the caret's end of a selection, which can lie on another line than the selection's
    // start.
    if (line == -1)
        return Cursor(window).block().position();
    const QTextBlock block = document->findBlockByNumber(line);
    return block.isValid() ? block.position() : -1;
}

int32_t LineOf(QWidget* window, int32_t position)
{
    QTextDocument* document = Document(window);
    if (!document)
        return 0;
    const QTextBlock block = document->findBlock(std::max(0, position));
    return block.isValid() ? block.blockNumber() : document->blockCount() - 1;
}

int32_t LineLength(QWidget* window, int32_t position)
{
    if (auto* line = qobject_cast<QLineEdit*>(window))
        return static_cast<int32_t>(line->text().size());
    QTextDocument* document = Document(window);
    if (!document)
        return 0;
    const QTextBlock block = document->findBlock(std::max(0, position));
    // A block's length includes its separator, so "cd" has block length 3 and gives 2. A position
    // past the end gives 0 here, unlike LineOf, which falls back to the last line.
    return block.isValid() ? block.length() - 1 : 0;
}

// Answers the selection in text order, start at or before end, so which end holds the caret is
// lost. Without a selection both are the caret's position.
void Selection(QWidget* window, int32_t& start, int32_t& end)
{
    start = 0;
    end = 0;
    if (auto* line = qobject_cast<QLineEdit*>(window)) {
        // Asked first because selectionStart is -1 when nothing is selected.
        if (line->hasSelectedText()) {
            start = line->selectionStart();
            end = start + static_cast<int32_t>(line->selectedText().size());
        } else {
            start = end = line->cursorPosition();
        }
        return;
    }
    if (Document(window)) {
        const QTextCursor cursor = Cursor(window);
        start = cursor.selectionStart();
        end = cursor.selectionEnd();
    }
}

// Frozen and in one undo step for the span of a block change.
class BlockChange {
public:
    // Holds its own cursor for the edits, so moving it does not move the user's caret. The edit
    // block opened here must be closed by the destructor, or later edits would join the same undo
    // step.
    explicit BlockChange(QWidget* window) : m_window(window), m_cursor(Cursor(window))
    {
        BeginUpdate(window);
        m_cursor.beginEditBlock();
    }
    ~BlockChange()
    {
        m_cursor.endEditBlock();
        // Closing the edit block can emit the document's change signals, and a handler may destroy
        // the box; the QPointer is then null and the box is left alone.
        if (m_window) {
            EndUpdate(m_window);
            m_window->update();
        }
    }
    // A copy would end the edit block and the freeze a second time.
    BlockChange(const BlockChange&) = delete;
    BlockChange& operator=(const BlockChange&) = delete;
    QTextCursor& cursor() { return m_cursor; }

private:
    QPointer<QWidget> m_window;
    QTextCursor m_cursor;
};

} // namespace

void SetEditControlNumbersOnly(QWidget* window, bool on)
{
    try {
        SetEditRule(window, on, true);
    } catch (...) {
        ReportFailure(EditControlProcedure("SetEditControlNumbersOnly"));
    }
}

void SetEditControlLowerCaseOnly(QWidget* window, bool on)
{
    try {
        SetEditRule(window, on, false);
    } catch (...) {
        ReportFailure(EditControlProcedure("SetEditControlLowerCaseOnly"));
    }
}

void SetRichTextBoxWordWrap(QWidget* window, bool wrap)
{
    try {
        if (auto* text = qobject_cast<QTextEdit*>(window))
            text->setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(window))
            plain->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    } catch (...) {
        ReportFailure(EditControlProcedure("SetRichTextBoxWordWrap"));
    }
}

int32_t GetRichTextBoxLineCount(QWidget* window)
{
    if (qobject_cast<QLineEdit*>(window))
        return 1;
    // An empty document still has one block, so an empty box counts one line; 0 means that the
    // widget is no text box.
    QTextDocument* document = Document(window);
    return document ? document->blockCount() : 0;
}

int32_t GetRichTextBoxLineNumber(QWidget* window, int32_t position)
{
    return LineOf(window, position);
}

int32_t GetRichTextBoxColumnNumber(QWidget* window)
{
    // Sorts out null and other widgets first. In "ab", break, "cd" with the caret at 4, the
    // caret's line starts at 3 and the column is 1, counted from 0.
    if (!window || (!Document(window) && !qobject_cast<QLineEdit*>(window)))
        return 0;
    int32_t start = 0;
    int32_t end = 0;
    Selection(window, start, end);
    return start - std::max(0, LineStart(window, -1));
}

void GetRichTextBoxSelectionPoints(QWidget* window, int32_t& start, int32_t& end)
{
    Selection(window, start, end);
}

QString GetEditControlTextLength(QWidget* window, bool selectionOnly)
{
    if (!selectionOnly)
        return QString::number(TextLength(window));
    int32_t start = 0;
    int32_t end = 0;
    Selection(window, start, end);
    return QString::number(std::abs(end - start));
}

void SetRichTextBoxText(QWidget* window, const QString& text, bool selectionOnly)
{
    try {
        if (auto* line = qobject_cast<QLineEdit*>(window)) {
            if (!selectionOnly)
                line->selectAll();
            // Inserting over the selection, instead of setText, keeps the box's undo history and
            // lets its validator and maximum length judge the new text.
            line->insert(text);
            return;
        }
        if (!Document(window))
            return;
        QTextCursor cursor = Cursor(window);
        if (!selectionOnly)
            cursor.select(QTextCursor::Document);
        // Replaces what the cursor has selected, or inserts at the caret when nothing is selected.
        // The removal and the insertion undo together.
        cursor.insertText(text);
        // The edit went through a copy of the cursor; handing it back leaves the caret after the
        // new text with nothing selected.
        SetCursor(window, cursor);
    } catch (...) {
        ReportFailure(EditControlProcedure("SetRichTextBoxText"));
    }
}

void SetRichTextBoxFormattedText(QWidget* window, const QString& html, bool selectionOnly)
{
    try {
        // A QPlainTextEdit is left unchanged here, since it holds plain text.
        auto* text = qobject_cast<QTextEdit*>(window);
        if (!text)
            return;
        QTextCursor cursor = text->textCursor();
        if (!selectionOnly)
            cursor.select(QTextCursor::Document);
        cursor.insertFragment(QTextDocumentFragment::fromHtml(html));
        text->setTextCursor(cursor);
    } catch (...) {
        ReportFailure(EditControlProcedure("SetRichTextBoxFormattedText"));
    }
}

int32_t GetRichTextBoxLineStartIndex(QWidget* window, int32_t line)
{
    return LineStart(window, line);
}

int32_t GetRichTextBoxLineLength(QWidget* window, int32_t position)
{
    return LineLength(window, position);
}

void SetRichTextBoxSelection(QWidget* window, int32_t start, int32_t end)
{
    try {
        const int32_t length = TextLength(window);
        // Held to the text because QTextCursor ignores a position outside the document and would
        // stay where it was. With a length of 5, an end of 99 becomes 5.
        start = std::clamp(start, 0, length);
        end = std::clamp(end, 0, length);
        if (auto* line = qobject_cast<QLineEdit*>(window)) {
            // A negative length selects backwards: start 5 and end 2 give -3, which leaves the
            // caret at 2.
            line->setSelection(start, end - start);
            return;
        }
        if (!Document(window))
            return;
        QTextCursor cursor = Cursor(window);
        // The first call sets anchor and caret together, the second moves the caret alone. That
        // order makes start the anchor and lets end lie before it.
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        SetCursor(window, cursor);
    } catch (...) {
        ReportFailure(EditControlProcedure("SetRichTextBoxSelection"));
    }
}

void ScrollRichTextBoxToCaret(QWidget* window)
{
    if (auto* text = qobject_cast<QTextEdit*>(window))
        text->ensureCursorVisible();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(window))
        plain->ensureCursorVisible();
}

// A selection that stops at the very start of a line holds none of its characters, so that line is
// left out. In "ab", "cd", "ef" selected from 0 to 6, lastLine 2 starts at 6 and becomes 1. It
// reads the current selection, so call it before the text changes.
void AdjustSelectedLinesForIndent(QWidget* window, int32_t& lastLine)
{
    int32_t start = 0;
    int32_t end = 0;
    Selection(window, start, end);
    if (LineStart(window, lastLine) == end)
        --lastLine;
}

void SelectRichTextBoxLines(QWidget* window, int32_t firstLine, int32_t lastLine)
{
    try {
        const int32_t textLength = TextLength(window);
        auto lineEnd = [&](int32_t line) {
            const int32_t start = LineStart(window, line);
            return std::min(textLength, start + LineLength(window, start) + 1);
        };
        if (firstLine <= lastLine)
            SetRichTextBoxSelection(window, LineStart(window, firstLine), lineEnd(lastLine));
        else
            SetRichTextBoxSelection(window, lineEnd(firstLine), LineStart(window, lastLine));
    } catch (...) {
        ReportFailure(EditControlProcedure("SelectRichTextBoxLines"));
    }
}

bool PrepareForIndent(QWidget* window, int32_t& firstLine, int32_t& lastLine)
{
    firstLine = 0;
    lastLine = 0;
    try {
        if (!Document(window))
            return false;
        int32_t start = 0;
        int32_t end = 0;
        Selection(window, start, end);
        firstLine = LineOf(window, start);
        lastLine = LineOf(window, end);
        // One line only when it is taken whole to the text's end.
        const bool indent = firstLine != lastLine
            || (start < end && start == LineStart(window, firstLine) && end == TextLength(window));
        // Comes after the test, since it can bring lastLine down to firstLine: a line selected
        // with its break spans two lines for the test but indents one.
        if (indent)
            AdjustSelectedLinesForIndent(window, lastLine);
        return indent;
    } catch (...) {
        ReportFailure(EditControlProcedure("PrepareForIndent"));
        return false;
    }
}

void IndentRichTextBoxLines(QWidget* window, int32_t firstLine, int32_t lastLine)
{
    try {
        if (!Document(window))
            return;
        BlockChange change(window);
        for (int32_t line = firstLine; line <= lastLine; ++line) {
            // Asked anew in each round, because every tab put in moves the starts of the lines
            // below it by one.
            const int32_t start = LineStart(window, line);
            // The range may run past the last line; the loop then stops and keeps the tabs already
            // put in.
            if (start < 0)
                break;
            change.cursor().setPosition(start);
            change.cursor().insertText(QStringLiteral("\t"));
        }
    } catch (...) {
        ReportFailure(EditControlProcedure("IndentRichTextBoxLines"));
    }
}

bool IndentSelectedRichTextBoxText(QWidget* window)
{
    int32_t firstLine = 0;
    int32_t lastLine = 0;
    if (!PrepareForIndent(window, firstLine, lastLine))
        return false;
    IndentRichTextBoxLines(window, firstLine, lastLine);
    // Selects the lines at their new length. The selection ends after the last line's break or at
    // the text's end, and PrepareForIndent accepts both, so a repeated call indents the same lines
    // again.
    SelectRichTextBoxLines(window, firstLine, lastLine);
    window->update();
    return true;
}

// Tells three cases apart: a selection over several lines, a bare caret right after a tab or
// space, and a selection inside the last line. caretOnly is set for the second, where the blanks
// to remove stand before the caret and not at the line's start.
bool PrepareForUnIndent(QWidget* window, int32_t& firstLine, int32_t& lastLine, bool& caretOnly)
{
    caretOnly = false;
    firstLine = 0;
    lastLine = 0;
    try {
        if (!Document(window))
            return false;
        int32_t start = 0;
        int32_t end = 0;
        Selection(window, start, end);
        firstLine = LineOf(window, start);
        lastLine = LineOf(window, end);
        bool unIndent = false;
        if (firstLine != lastLine) {
            unIndent = true;
        } else if (start == end) {
            const QString text = PlainText(window);
            // At the line's start the character before the caret is the line break or nothing, so
            // there is nothing to take. The check on start also keeps the index start - 1 from
            // going below 0.
            if (start != LineStart(window, firstLine) && start > 0
                && (text.at(start - 1) == QLatin1Char('\t') || text.at(start - 1) == QLatin1Char(' '))) {
                unIndent = true;
                caretOnly = true;
            }
        } else {
            // A selection inside one line counts when that is the text's last line; unlike in
            // PrepareForIndent, it need not cover the line.
            unIndent = firstLine == GetRichTextBoxLineCount(window) - 1;
        }
        if (unIndent)
            AdjustSelectedLinesForIndent(window, lastLine);
        return unIndent;
    } catch (...) {
        ReportFailure(EditControlProcedure("PrepareForUnIndent"));
        return false;
    }
}

void UnIndentRichTextBoxLines(QWidget* window, int32_t firstLine, int32_t lastLine)
{
    try {
        if (!Document(window))
            return;
        CRegExp leading;
        // Takes one level from the line's start: a single tab, or as many spaces as there are up
        // to six. Two tabs leave one, eight spaces leave two, and four spaces before a tab leave
        // the tab.
        leading.Configure(QStringLiteral("^(\\t| {1,6})"), false, true, false);
        BlockChange change(window);
        for (int32_t line = firstLine; line <= lastLine; ++line) {
            const int32_t start = LineStart(window, line);
            if (start < 0)
                break;
            // The text is read again in each round, because the removal in the line above has
            // shifted everything after it.
            const QString text = PlainText(window).mid(start, LineLength(window, start));
            const std::vector<CRegExpMatch> matches = leading.Execute(text);
            // A line without leading blanks is passed over and the rest of the block still moves.
            if (matches.empty())
                continue;
            change.cursor().setPosition(start);
            change.cursor().setPosition(start + matches.front().length, QTextCursor::KeepAnchor);
            change.cursor().removeSelectedText();
        }
    } catch (...) {
        ReportFailure(EditControlProcedure("UnIndentRichTextBoxLines"));
    }
}

// Removes blanks just before the caret; caretPosition must lie on the given line, at or after its
// start. With eight spaces before the caret at 8, the match is the last six, so positions 2 to 8
// go and two spaces stay.
void UnIndentRichTextBoxSelection(QWidget* window, int32_t line, int32_t caretPosition)
{
    try {
        if (!Document(window))
            return;
        CRegExp beforeCaret;
        beforeCaret.Configure(QStringLiteral("(\\t| {1,6}$)"), false, true, false);
        const int32_t start = LineStart(window, line);
        const QString text = PlainText(window).mid(start, caretPosition - start);
        const std::vector<CRegExpMatch> matches = beforeCaret.Execute(text);
        if (matches.empty())
            return;
        // Always the characters just before the caret, wherever the match is.
        const int32_t length = matches.front().length;
        // Opened after the check for a match, so that a call with nothing to remove neither
        // freezes the box nor opens an edit block.
        BlockChange change(window);
        change.cursor().setPosition(caretPosition - length);
        change.cursor().setPosition(caretPosition, QTextCursor::KeepAnchor);
        change.cursor().removeSelectedText();
    } catch (...) {
        ReportFailure(EditControlProcedure("UnIndentRichTextBoxSelection"));
    }
}

bool UnIndentSelectedRichTextBoxText(QWidget* window)
{
    int32_t firstLine = 0;
    int32_t lastLine = 0;
    bool caretOnly = false;
    if (!PrepareForUnIndent(window, firstLine, lastLine, caretOnly))
        return false;
    if (caretOnly) {
        int32_t start = 0;
        int32_t end = 0;
        // With caretOnly nothing is selected, so start is the caret's position. The document moves
        // the box's own caret back with the removed text, so this branch sets no selection.
        Selection(window, start, end);
        UnIndentRichTextBoxSelection(window, firstLine, start);
    } else {
        UnIndentRichTextBoxLines(window, firstLine, lastLine);
        // Comes after the removal, since the line starts and lengths it asks for must be those of
        // the shortened text.
        SelectRichTextBoxLines(window, firstLine, lastLine);
    }
    return true;
}
