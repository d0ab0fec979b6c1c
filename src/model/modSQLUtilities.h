#pragma once
// Text helpers for the SQL the model writes.
//
// Every identifier the model writes into SQL (table, column, index, key,
// constraint and owner names) goes through SQLIdentifier or
// SQLQualifiedIdentifier: a name that is one of SQL Server's reserved words
// is written in brackets, every other name exactly as it is. Names shown in
// files, the explorer, messages and the log stay as they are.
//
// Pure text: nothing here needs a document or a connection, and nothing lets
// an exception out.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QDateTime;
class QFont;
class QTextDocument;

// True when the word is one of the SQL Server 2000 reserved words, compared
// as IsSameText mode 1 does (equal length, equal after lower-casing). The
// word is taken as it is: blanks and brackets are not removed, so " SELECT"
// and "[Select]" are no reserved words. Failures are skipped: false unless
// a word matched.
bool IsSQLServer2000ReservedWord(const QString& word);

// Builds the reserved-word list once (the first call) and returns whether it
// is built; it stays built for the life of the process, also when the build
// failed part of the way.
bool BuildSQLServer2000ReservedWordArray();

// The reserved words in their stored order (empty before they are built).
const QStringList& SQLServer2000ReservedWords();

// True when the word is one of the current SQL Server reserved keywords: the
// SQL Server 2000 words above and the words later versions added (MERGE,
// PIVOT, UNPIVOT, REVERT, TABLESAMPLE, SECURITYAUDIT, the three SEMANTIC...
// table words, TRY_CONVERT, WITHIN), compared the same way.
bool IsSQLServerReservedWord(const QString& word);

// The name as it is written into SQL: in brackets when it is a reserved word
// of IsSQLServerReservedWord ("Order" gives "[Order]", "Merge" "[Merge]"; a
// "]" inside would be doubled), otherwise unchanged, whatever it holds.
QString SQLIdentifier(const QString& name);

// An owner-qualified name: each part through SQLIdentifier, joined by "."
// ("sales.[User]"); without an owner just SQLIdentifier of the name.
QString SQLQualifiedIdentifier(const QString& owner, const QString& name);

// A name read from a live catalog as a delimited identifier: always in
// brackets, a "]" inside doubled ("Order Details" gives "[Order Details]").
// For names that never went through the model's cleaning.
QString SQLDelimitedIdentifier(const QString& name);
// Owner and name each through SQLDelimitedIdentifier, joined by "."; the
// name alone without an owner.
QString SQLDelimitedQualifiedIdentifier(const QString& owner, const QString& name);

// A text as a SQL string literal: in apostrophes, each apostrophe inside
// doubled ("O'Brien" gives 'O''Brien').
QString SQLStringLiteral(const QString& text);

// The batches of a script page: the text split at the lines whose trimmed
// text is "GO" (any letter case) outside block comments and string literals,
// read as the comment tests read them. The GO lines themselves go; a batch
// of white space only is left out. A text without GO lines is one batch.
QStringList SplitSQLBatches(const QString& sqlText);

// ---- Script text: comments, names in CREATE statements ----------------------
//
// How these helpers read SQL text:
//
// - A string literal runs from one apostrophe to the next (a doubled
//   apostrophe closes and reopens it). A name in square brackets runs to its
//   closing bracket ("]]" inside is a bracket of the name): a comment mark or
//   an apostrophe in it starts nothing; a bracket that never closes is
//   ordinary text. Double-quoted identifiers are not recognised by the
//   comment scans (the word scanner FindStandaloneSQLWord passes over them).
// - An inline comment runs from "--" outside a literal to the end of its line;
//   a block comment from "/*" outside a literal to the first "*/" after it
//   (block comments do not nest).
// - Positions are 1-based character positions (16-bit characters).
//
// The CREATE-statement helpers look for the head of the first CREATE VIEW,
// CREATE PROC[EDURE], CREATE FUNCTION or CREATE RULE statement: the words
// separated by white space only, then an optional owner and ".", then the
// name. Owner and name are each either a word of ASCII letters, digits and
// "_", a name in square brackets read whole up to its closing bracket ("]]"
// inside stands for "]"), or a name in double quotes read whole likewise
// ('""' inside stands for '"'). A head whose word CREATE lies inside a
// comment or a string literal is passed over, by the name reader and by the
// rewrites alike. A head whose name cannot be read so (a mark that never
// closes, a name of other characters) is rewritten whole: everything from
// the kind's word to the next white space or "(" outside brackets and
// quotes goes, never a piece of it.
//
// Every procedure traps its own failures, logs them with the error box
// ("modSQLUtilities::<procedure>().  Error#...") and returns what it holds.

// Statement kinds of ExtractNameFromCreateSQL.
enum CreateSQLKind : int32_t {
    CreateSQLView = 0,
    CreateSQLProcedure = 1,   // CREATE PROCEDURE or CREATE PROC
    CreateSQLFunction = 2,
    CreateSQLRule = 3,
};

// The text flattened to one line: white space and NUL characters trimmed
// from both ends, comments removed (StripSQLComments), tabs, CR LF, CR and LF
// each made a blank, runs of blanks made one blank. Not trimmed again: a
// blank left by a removed comment at either end stays.
QString CleanSQL(const QString& sqlText);

// The text without inline and block comments: block comments, then inline
// comments, repeated until a pass changes nothing. Where the characters on
// both sides of a removed comment would touch without white space, one blank
// takes its place ("a--x" CR LF "b" gives "a b").
//
// Each stage passes over string literals and the other kind of comment
// whole, so a comment mark or an apostrophe inside them starts nothing.
QString StripSQLComments(const QString& sqlText);
// The text without inline comments; each goes with the whole run of line
// breaks (CR, LF, form feed) after it.
QString StripSQLInLineComments(const QString& sqlText);
// The text without block comments; an unterminated one takes the rest of the
// text with it. A "/*" that forms the text's last two characters stays.
QString StripSQLMultilineComments(const QString& sqlText);
// A text that begins with "/*" without that leading comment (empty when it is
// never closed); any other text unchanged.
QString StripSQLMultilineComment(const QString& sqlText);

// True when the 1-based position lies inside a comment of either kind. False
// for an empty text and for a position outside 1..length. A block comment
// covers its "/*" through the "*" of its "*/"; an inline comment covers its
// "--" up to, but not including, the last character before its line break.
// An unterminated "/*" is no comment. Apostrophes inside comments do not
// start literals, and comment marks inside literals start no comment.
bool IsIndexInsideSQLComment(const QString& sqlText, int32_t position);
bool IsIndexInsideSQLMultiLineComment(const QString& sqlText, int32_t position);
bool IsIndexInsideSQLInLineComment(const QString& sqlText, int32_t position);
// True when the 1-based position lies inside a string literal, its
// apostrophes included (an unterminated literal runs to the end), read with
// the same rules as the comment tests.
bool IsIndexInsideSQLStringLiteral(const QString& sqlText, int32_t position);
// The 1-based position of the first "--" or "/*" that opens a comment: one
// outside string literals and names in square brackets, read as the tests
// above read them; an unclosed "/*" counts, as comment removal reads it
// (StripSQLComments takes the rest of the text with it). 0 when the text
// holds no comment.
int32_t FindSQLCommentStart(const QString& sqlText);

// A text of the user's written into a statement (a computed value, a check
// condition, a view column's select text) is read as the server reads it:
// string literals, names in square brackets or double quotes and block
// comments are passed over whole, so a comment mark inside them starts
// nothing.
//
// True when the text ends inside an inline comment: a "--" with no line
// break (CR, LF or form feed) after it, so that whatever a statement writes
// right after the text on the same line would be commented out.
bool EndsInsideSQLInLineComment(const QString& sqlText);
// What a statement writes between such a text and the rest of its line: CR
// LF when the text ends inside an inline comment, else nothing (the
// statement keeps its bytes).
QString SQLLineBreakAfterText(const QString& sqlText);
// True when the text holds a "/*" that is never closed: it would comment out
// the rest of the statement.
bool HoldsUnclosedSQLBlockComment(const QString& sqlText);
// The refusal of such a text: the field's name, then
// " holds a /* that is not closed."
QString UnclosedSQLBlockCommentText(const QString& field);

// The 1-based position of the first place where the word stands on its own
// (compared ignoring letter case, no letter, digit, "_", "@", "#" or "$" right
// before or after it) outside comments, string literals and quoted names; 0
// when there is none. This scan also passes over names in square brackets
// ("]]" inside) and in double quotes ('""' inside); an unclosed literal,
// block comment or quoted name runs to the end of the text. The word itself
// holds no marks (a keyword such as "AS").
int32_t FindStandaloneSQLWord(const QString& sqlText, const QString& word);

// True when a double quote stands in the text outside string literals,
// comments and names in square brackets: a double-quoted identifier, which
// SQL Server reads as a name only with QUOTED_IDENTIFIER on. Read as
// FindStandaloneSQLWord reads the text; an unclosed quote counts too.
bool HoldsDoubleQuotedIdentifier(const QString& sqlText);

// One object name as a text names it: the last part of a dotted name and
// the part before it (empty without one), quoted names without their marks.
struct udtSQLTextName {
    QString strOwner;
    QString strName;
};

// Every name the text holds outside comments and string literals, in text
// order: words and names in square brackets or double quotes, read with
// their owner when they stand in a dotted chain ("dbo.[Order Lines]" gives
// dbo and Order Lines; "a.b.c" gives b and c). Numbers and @variables are
// no names. Keywords are names too: the caller matches them against the
// objects it knows.
std::vector<udtSQLTextName> FindSQLTextNames(const QString& sqlText);

// True when the CREATE FUNCTION text returns a table: its first RETURNS
// outside comments, literals and quoted names is followed by TABLE (an
// inline function) or by a @variable and TABLE (a multi-statement
// function), comments and letter case passed over. A scalar function, or a
// text without RETURNS, gives false.
bool IsTableValuedFunctionSQL(const QString& createSQL);

// The name of the first statement of the kind in the flattened text (CleanSQL)
// whose head lies outside string literals; its owner is written into owner
// (empty without one). Both come without their brackets or double quotes,
// "]]" read as "]" and '""' as '"'. Nothing
// found gives empty name and owner; a kind outside 0..3 is a failure (logged,
// both empty).
QString ExtractNameFromCreateSQL(const QString& createSQL, int32_t kind, QString& owner);

// The rewrites take the head of the first statement of their kind whose word
// CREATE lies outside comments and string literals, in the text as it is, and
// return the text with that head rewritten; every other character stays. A
// text without such a statement comes back unchanged, and so does the text on
// failure.
//
// Name rewrites: the head keeps its words and owner part as written and
// takes the new name exactly as it is given (no cleaning, no brackets added
// for reserved words: a caller that needs them passes SQLIdentifier of the
// name). A view's new name stands in brackets when the old one stood in
// brackets or double quotes ("]" doubled inside); a procedure's or
// function's new name is written as given.
QString SyncronizeCreateViewSQLName(const QString& newName, const QString& createSQL);
QString SyncronizeCreateStoredProcedureSQLName(const QString& newName, const QString& createSQL);
QString SyncronizeCreateFunctionSQLName(const QString& newName, const QString& createSQL);
// The text whose head of the kind cannot be read given the name (a
// catalog's name, which need not follow the naming rules): that head is
// written whole with the name bare when it is a plain word (bracketed when
// a reserved word), else in square brackets, so that it reads as the name.
// Unchanged when the head can be read, when there is no head and when the
// name is empty.
QString NameUnreadableCreateSQLHead(int32_t kind, const QString& name, const QString& createSQL);
// Owner rewrites: the new owner is cleaned to ASCII letters, digits and "_"
// (blanks at its ends go too); the head becomes its words, then the cleaned
// owner and "." (nothing when it is empty), then the name: a plain word
// through SQLIdentifier, any other name in its brackets as written. Owner
// and name go through SQLIdentifier, so a reserved word stays bracketed.
QString SyncronizeCreateViewSQLOwner(const QString& newOwner, const QString& createSQL);
QString SyncronizeCreateStoredProcedureSQLOwner(const QString& newOwner, const QString& createSQL);
QString SyncronizeCreateFunctionSQLOwner(const QString& newOwner, const QString& createSQL);

// ---- Script text: header, banners, catalog queries, server messages ---------
//
// The header and banners open every generated script, the combined text for
// the text editor and the Copy SQL text (modSQLUtilitiesHeader.cpp).

// The script header: four comment lines, each a 17-character label and a
// value, then an empty line (every line ends with CR LF):
//   "-- TBWR File:    " the document's path and file name (empty for a
//                     document never saved),
//   "-- Generated:    " the clock's local date and time, "MMM dd, yyyy HH:mm"
//                     with the locale's abbreviated month,
//   "-- Author:       " the document's author,
//   "-- Application:  " product name, " ", major.minor.revision, ", " and the
//                     company name.
// Path and author lose their control characters (a line break in them would
// start an executed line). Callers in the document pass
// BuildSQLHeader(document.strPathAndFileName(), document.strAuthor()).
QString BuildSQLHeader(const QString& pathAndFileName, const QString& author);

// The application as generated texts name it: product name, " ",
// major.minor.revision, ", " and the company name ("Tablewright 1.0.0, Korvane").
QString ScriptApplicationText();

// A local date and time as generated texts show it: "MMM dd, yyyy HH:mm"
// with the locale's abbreviated month ("Mar 07, 2004 09:05").
QString FormatScriptDateTime(const QDateTime& moment);

// The section banner: CR LF, the dash line ("-- " and 70 "-"), CR LF, "-- "
// and the title as given, CR LF, the dash line, CR LF.
QString BuildSQLSectionHeader(const QString& title);

// One line "SELECT <select> FROM <from>[ WHERE <condition>][ ORDER BY
// <order>]", the parts as given (no quoting); empty when the select list or
// the from list is empty. For the catalog queries.
QString BuildSQLSelectStatement(const QString& selectList, const QString& fromList, const QString& condition,
                                const QString& order);

// A server message without the driver's source prefix: the prefix runs from
// the start to the first "]" that is not directly followed by "[" (none when
// the text has no such "]"). With keepPrefix the result is the prefix, CR LF
// and the message. Logged as "modDatabaseUtilities::FormatSQLError", the
// name under which the database side reports server messages.
QString FormatSQLError(const QString& errorText, bool keepPrefix);

// ---- SQL colouring ------------------------------------------------------------
//
// The colour indexes refer to the fixed ten-colour table of the rich-text
// header (index 0 is the default colour); the tokenizer in modSQLColouring.h
// decides which text gets which index (modSQLUtilitiesColouring.cpp).

// Rich-text body of the SQL text: "\", "{" and "}" escaped, the colour
// switches of the tokenizer's runs ("\cfN "), every line end "\line ". No
// header and no closing brace: BuildSQLRichTextHeader goes before it and
// "\par }" after it.
QString FormatSQL(const QString& sqlText);

// The rich-text header for the font, ending in one blank and leaving the
// outer group open: "{\rtf1\ansi\ansicpg1252", "\deff0\deflang1033{\fonttbl{
// \f0\fnil\fcharset0 " face ";}}" CR LF, the colour table CR LF,
// "\Viewkind4\uc1\pard\f0", "\fs" and the size in half points (twice the
// point size rounded half to even), "\b", "\i", "\strike", "\ul" as the font
// has them, and " ".
QString BuildSQLRichTextHeader(const QFont& font);

// Recolours the whole text of the document (its text is kept, character for
// character): every character gets the colour of its run and the document's
// default font. Selection and scroll position are the caller's to keep.
void FormatSQLText(QTextDocument& document);
