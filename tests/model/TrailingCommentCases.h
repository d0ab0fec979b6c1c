#pragma once
// Texts of the user's that a statement writes with more after them on the
// same line (a computed value, a check condition, a view column's select
// text), and the test that what a statement writes after such a text is not
// swallowed by a comment the text opened.

#include "modSQLUtilities.h"

#include <QString>
#include <gtest/gtest.h>

namespace trailingcomment {

struct udtUserText {
    const char* text;
    bool endsInComment;    // the text's last characters lie in an inline comment
};

// Comment marks in code, in literals, in quoted names and in the other kind
// of comment; line breaks that end a comment.
inline constexpr udtUserText kUserTexts[] = {
    {"ID -- x", true},
    {"ID --", true},
    {"ID * 2 -- it's", true},
    {"'it''s' -- x", true},
    {"[a--b] + \"c--d\" -- x", true},
    {"ID -- a /* b", true},
    {"ID /* c */ -- d", true},
    {"ID + 1", false},
    {"ID /* -- */ + 1", false},
    {"ID /* c */", false},
    {"'a--b'", false},
    {"N'x -- y'", false},
    {"[a--b]", false},
    {"\"a--b\"", false},
    {"ID -- x\r\n+ 1", false},
    {"ID -- x\r\n", false},
    {"1 - -1", false},
};

inline QString TextOf(const udtUserText& c)
{
    return QString::fromUtf8(c.text);
}

// CR LF where the statement breaks the line after the text.
inline QString BreakAfter(const udtUserText& c)
{
    return c.endsInComment ? QStringLiteral("\r\n") : QString();
}

// Every character the statement writes after the text (which ends at the
// 0-based index end) lies outside any comment: no prefix that reaches past
// the text ends inside an inline comment or an open block comment.
inline void ExpectRestOutsideComments(const QString& statement, qsizetype end)
{
    for (qsizetype k = end + 1; k <= statement.size(); ++k) {
        const QString prefix = statement.left(k);
        ASSERT_FALSE(EndsInsideSQLInLineComment(prefix) || HoldsUnclosedSQLBlockComment(prefix))
            << "character " << k - 1 << " is commented out in: " << statement.toStdString();
    }
}

} // namespace trailingcomment
