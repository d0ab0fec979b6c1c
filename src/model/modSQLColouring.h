#pragma once
// The colouring component: our own T-SQL tokenizer. It cuts a SQL text into
// coloured runs by the colour indexes of the rich-text colour table that
// BuildSQLRichTextHeader (modSQLUtilities.h) writes: comments, string
// literals, reserved words, data-type names and operators each have their
// index, everything else (names, numbers, variables, white space) the
// default 0. FormatSQL and FormatSQLText take their colours from here.
//
// Literals and comments are read as the rest of modSQLUtilities reads them;
// names in square brackets or double quotes are names, never keywords.

#include <QColor>
#include <QString>
#include <cstdint>
#include <vector>

// The colour indexes the tokenizer hands out.
enum SQLColourIndex : int32_t {
    SQLColourDefault = 0,
    SQLColourReservedWord = 1,
    SQLColourDataType = 4,
    SQLColourOperator = 5,
    SQLColourStringLiteral = 6,
    SQLColourComment = 9,
};

// One run of the text in one colour; start and length count 16-bit
// characters from 0.
struct udtSQLColourRun {
    int32_t lngStart = 0;
    int32_t lngLength = 0;
    int32_t lngColourIndex = SQLColourDefault;
};

// The runs of the text: in order, without gaps, together the whole text,
// neighbours always of different colours; none for an empty text.
// - A comment ("--" up to its line break, which is not part of it; "/*"
//   through "*/", or to the end when unclosed) is one comment run.
// - A string literal ('...', a doubled apostrophe inside; N'...' with its
//   N; unclosed to the end) is one literal run.
// - A word (a letter, "_", "@" or "#", then letters, digits, "_", "@", "#",
//   "$") is a data-type name when it names a storage type, else a reserved
//   word when it is one, else default. Variables ("@x") are default.
// - Each of + - * / % = < > ! & | ^ ~ ( ) , ; . is an operator.
// A failure is reported ("modSQLUtilities::ColourSQL().  Error#...") and
// gives no runs.
std::vector<udtSQLColourRun> ColourSQL(const QString& sqlText);

// What is still open at the end of a line, for colouring a text one line
// at a time: nothing, a block comment, a string literal, or a name in
// square brackets or double quotes. Block comments do not nest (the first
// "*/" closes one), so an open comment needs no depth.
enum SQLLineState : int32_t {
    SQLLineInCode = 0,
    SQLLineInBlockComment = 1,
    SQLLineInStringLiteral = 2,
    SQLLineInBracketedName = 3,
    SQLLineInQuotedName = 4,
};

// The runs of one line (its text without the line break), read from the
// state the line before it ended in; state becomes the state at the end of
// this line. Colouring a text line by line, each line from the state of the
// one before and the first from SQLLineInCode, gives every character the
// colour ColourSQL gives it in the whole text: both are the same reading.
// A state outside the list counts as SQLLineInCode. A failure is reported
// ("modSQLUtilities::ColourSQLLine().  Error#..."), gives no runs and leaves
// the state as it was.
std::vector<udtSQLColourRun> ColourSQLLine(const QString& lineText, int32_t& state);

// The colour of an index of the colour table (1 to 10); an invalid colour
// (the default colour) for 0 and any other index.
QColor SQLColourTableEntry(int32_t colourIndex);
