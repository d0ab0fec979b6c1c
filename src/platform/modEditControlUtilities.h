#pragma once
// Helpers for text boxes (QLineEdit) and rich-text boxes (QTextEdit,
// QPlainTextEdit). Positions are document positions from 0 (a line break
// counts one); lines are the text's own lines from 0, not wrapped display
// lines. A null widget, or one of another kind, gives the defaults (0, -1,
// "0", false) and changes nothing.

#include <QString>

#include <cstdint>

class QWidget;

// Digits only / lower case only, as validators of a text box (typing and
// pasting alike); off removes only that rule.
void SetEditControlNumbersOnly(QWidget* window, bool on);
void SetEditControlLowerCaseOnly(QWidget* window, bool on);
void SetRichTextBoxWordWrap(QWidget* window, bool wrap);
int32_t GetRichTextBoxLineCount(QWidget* window);
int32_t GetRichTextBoxLineNumber(QWidget* window, int32_t position);
// The selection start less the start of the caret's line.
int32_t GetRichTextBoxColumnNumber(QWidget* window);
void GetRichTextBoxSelectionPoints(QWidget* window, int32_t& start, int32_t& end);
// The length of the selection or of the whole text, as decimal text.
QString GetEditControlTextLength(QWidget* window, bool selectionOnly);
// Replaces the selection or the whole text with plain text, as one undo step.
void SetRichTextBoxText(QWidget* window, const QString& text, bool selectionOnly);
// The same with formatted text (HTML) for a QTextEdit.
void SetRichTextBoxFormattedText(QWidget* window, const QString& html, bool selectionOnly);
// The start of the line (-1: the caret's line); -1 for no such line.
int32_t GetRichTextBoxLineStartIndex(QWidget* window, int32_t line);
// The length of the line holding the position, without its line break.
int32_t GetRichTextBoxLineLength(QWidget* window, int32_t position);
// Selects from start to end (backwards when end is before start).
void SetRichTextBoxSelection(QWidget* window, int32_t start, int32_t end);
void ScrollRichTextBoxToCaret(QWidget* window);

// Tab and Shift+Tab over blocks of lines; each block change is one undo step
// inside a redraw freeze.
bool IndentSelectedRichTextBoxText(QWidget* window);
bool UnIndentSelectedRichTextBoxText(QWidget* window);
void IndentRichTextBoxLines(QWidget* window, int32_t firstLine, int32_t lastLine);
void UnIndentRichTextBoxLines(QWidget* window, int32_t firstLine, int32_t lastLine);
void UnIndentRichTextBoxSelection(QWidget* window, int32_t line, int32_t caretPosition);
bool PrepareForIndent(QWidget* window, int32_t& firstLine, int32_t& lastLine);
bool PrepareForUnIndent(QWidget* window, int32_t& firstLine, int32_t& lastLine, bool& caretOnly);
void AdjustSelectedLinesForIndent(QWidget* window, int32_t& lastLine);
// Selects the lines with the line break after the last (held to the text's
// end); first above last selects backwards.
void SelectRichTextBoxLines(QWidget* window, int32_t firstLine, int32_t lastLine);
