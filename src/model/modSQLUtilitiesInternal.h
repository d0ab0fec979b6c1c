#pragma once
// The span reader of modSQLUtilities, shared by its files: the one place
// that reads where a string literal, a comment or a quoted name begins and
// ends. Not for use outside the module.

#include <QString>
#include <optional>

namespace sqlscan {

// QuotedName (a name in square brackets or double quotes) is told apart only
// by the word scanner and the colouring; the comment and literal tests pass
// over closed square brackets whole and read double quotes as ordinary text.
enum class SQLRegion { Code, Literal, InlineComment, BlockComment, QuotedName };

// A literal, comment or quoted name that begins at a 0-based index, with the
// number of characters it takes; closed is false for one that runs to the
// end of the text without its closing mark.
struct SQLSpan {
    SQLRegion region = SQLRegion::Code;
    qsizetype length = 0;
    bool closed = true;
};

// The one reading of the marks that open a literal or a comment, and, with
// quotedNames, a quoted name: a literal runs from an apostrophe to the next
// one (a doubled apostrophe closes and reopens it); a block comment from "/*"
// to the first "*/" after it; an inline comment from "--" through its first
// line-break character (CR, LF or form feed), when there is one; a quoted
// name from "[" to the "]" that is not doubled, or from a double quote to the
// one that is not doubled. Nothing when an ordinary character stands there.
std::optional<SQLSpan> SpanAt(const QString& text, qsizetype i, bool quotedNames);

} // namespace sqlscan
