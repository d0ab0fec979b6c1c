// The T-SQL tokenizer that cuts SQL text into coloured runs.
#include "modSQLColouring.h"

#include "modDataTypes.h"
#include "modSQLUtilities.h"
#include "modSQLUtilitiesInternal.h"
#include "modWriteLogUtilities.h"

#include <array>

namespace {

// What a piece of SQL text is, as the tokenizer reads it.
enum class SQLTokenKind { Other, Comment, StringLiteral, ReservedWord, DataType, Operator };

// The one table of colours by token kind.
struct TokenColour {
    SQLTokenKind kind;
    int32_t colourIndex;
};
constexpr std::array<TokenColour, 6> kTokenColours = {{
    {SQLTokenKind::Other, SQLColourDefault},
    {SQLTokenKind::Comment, SQLColourComment},
    {SQLTokenKind::StringLiteral, SQLColourStringLiteral},
    {SQLTokenKind::ReservedWord, SQLColourReservedWord},
    {SQLTokenKind::DataType, SQLColourDataType},
    {SQLTokenKind::Operator, SQLColourOperator},
}};

int32_t ColourOf(SQLTokenKind kind)
{
    for (const TokenColour& entry : kTokenColours) {
        if (entry.kind == kind)
            return entry.colourIndex;
    }
    return SQLColourDefault;
}

// The colour table of the rich-text header, indexes 1 to 10.
constexpr std::array<std::array<int, 3>, 10> kColourTable = {{
    {0, 0, 255},
    {255, 0, 255},
    {255, 0, 255},
    {0, 0, 255},
    {125, 125, 125},
    {255, 0, 0},
    {255, 0, 255},
    {125, 125, 125},
    {0, 255, 0},
    {0, 0, 0},
}};

bool IsWordStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('@') || c == QLatin1Char('#');
}

bool IsWordPart(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('@') || c == QLatin1Char('#')
        || c == QLatin1Char('$');
}

bool IsOperator(QChar c)
{
    static const QString operators = QStringLiteral("+-*/%=<>!&|^~(),;.");
    return operators.contains(c);
}

bool IsLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\f');
}

SQLTokenKind WordKind(const QString& word)
{
    if (word.startsWith(QLatin1Char('@')) || word.startsWith(QLatin1Char('#')))
        return SQLTokenKind::Other;
    if (IsPhysicalStorageType(word))
        return SQLTokenKind::DataType;
    if (IsSQLServer2000ReservedWord(word))
        return SQLTokenKind::ReservedWord;
    return SQLTokenKind::Other;
}

// Appends a piece, joining it to the last run when the colour is the same.
void AddRun(std::vector<udtSQLColourRun>& runs, qsizetype start, qsizetype length, SQLTokenKind kind)
{
    if (length <= 0)
        return;
    const int32_t colour = ColourOf(kind);
    if (!runs.empty() && runs.back().lngColourIndex == colour) {
        runs.back().lngLength += static_cast<int32_t>(length);
        return;
    }
    runs.push_back({static_cast<int32_t>(start), static_cast<int32_t>(length), colour});
}

} // namespace

namespace {

// The region a line-end state stands for, as the span reader names it.
sqlscan::SQLRegion RegionOfState(int32_t state)
{
    switch (state) {
    case SQLLineInBlockComment: return sqlscan::SQLRegion::BlockComment;
    case SQLLineInStringLiteral: return sqlscan::SQLRegion::Literal;
    case SQLLineInBracketedName:
    case SQLLineInQuotedName: return sqlscan::SQLRegion::QuotedName;
    default: return sqlscan::SQLRegion::Code;
    }
}

// Where a literal, comment or quoted name that is still open at the start
// of the text ends: the length up to and including its closing mark, or
// the whole text (closed false) when the mark is not there either. The same
// closing rules as sqlscan::SpanAt, read from the first character on.
sqlscan::SQLSpan ContinuedSpan(const QString& text, int32_t state)
{
    const qsizetype n = text.size();
    sqlscan::SQLSpan span{RegionOfState(state), n, false};
    qsizetype close = -1;
    switch (state) {
    case SQLLineInBlockComment:
        close = text.indexOf(QStringLiteral("*/"));
        if (close >= 0)
            span = {span.region, close + 2, true};
        break;
    case SQLLineInStringLiteral:
        close = text.indexOf(QLatin1Char('\''));
        if (close >= 0)
            span = {span.region, close + 1, true};
        break;
    case SQLLineInBracketedName:
    case SQLLineInQuotedName: {
        const QChar closing = state == SQLLineInBracketedName ? QLatin1Char(']') : QLatin1Char('"');
        for (qsizetype j = 0; j < n; ++j) {
            if (text.at(j) != closing)
                continue;
            if (j + 1 < n && text.at(j + 1) == closing) {
                ++j;
                continue;
            }
            span = {span.region, j + 1, true};
            break;
        }
        break;
    }
    default:
        break;
    }
    return span;
}

// The state that an unclosed span leaves at the end of the text.
int32_t OpenState(const QString& text, qsizetype start, sqlscan::SQLRegion region)
{
    switch (region) {
    case sqlscan::SQLRegion::BlockComment: return SQLLineInBlockComment;
    case sqlscan::SQLRegion::Literal: return SQLLineInStringLiteral;
    case sqlscan::SQLRegion::QuotedName:
        return text.at(start) == QLatin1Char('[') ? SQLLineInBracketedName : SQLLineInQuotedName;
    default: return SQLLineInCode;
    }
}

// The tokenizer itself: the runs of the text read from the state in force
// at its start; state becomes the state at its end. The whole text and a
// single line are read by this one loop, so a text coloured line by line
// (each line from the state the line before it ended in) gets exactly the
// colours of the text coloured whole.
std::vector<udtSQLColourRun> ColourSQLFrom(const QString& sqlText, int32_t& state)
{
    std::vector<udtSQLColourRun> runs;
    const qsizetype n = sqlText.size();
    qsizetype i = 0;
    if (state != SQLLineInCode) {
        const sqlscan::SQLSpan span = ContinuedSpan(sqlText, state);
        AddRun(runs, 0, span.length, span.region == sqlscan::SQLRegion::BlockComment ? SQLTokenKind::Comment
                                      : span.region == sqlscan::SQLRegion::Literal   ? SQLTokenKind::StringLiteral
                                                                                     : SQLTokenKind::Other);
        if (!span.closed)
            return runs;
        state = SQLLineInCode;
        i = span.length;
    }
    while (i < n) {
        const QChar c = sqlText.at(i);
        if (const std::optional<sqlscan::SQLSpan> span = sqlscan::SpanAt(sqlText, i, true)) {
            qsizetype length = span->length;
            switch (span->region) {
            case sqlscan::SQLRegion::InlineComment:
                // The line break that ends the comment is white space.
                while (length > 2 && IsLineBreak(sqlText.at(i + length - 1)))
                    --length;
                AddRun(runs, i, length, SQLTokenKind::Comment);
                break;
            case sqlscan::SQLRegion::BlockComment:
                AddRun(runs, i, length, SQLTokenKind::Comment);
                break;
            case sqlscan::SQLRegion::Literal:
                AddRun(runs, i, length, SQLTokenKind::StringLiteral);
                break;
            default:
                AddRun(runs, i, length, SQLTokenKind::Other);
                break;
            }
            if (!span->closed)
                state = OpenState(sqlText, i, span->region);
            i += length;
            continue;
        }
        if (IsWordStart(c)) {
            qsizetype end = i + 1;
            while (end < n && IsWordPart(sqlText.at(end)))
                ++end;
            const qsizetype length = end - i;
            // N'...': the N belongs to the literal after it.
            if (length == 1 && (c == QLatin1Char('N') || c == QLatin1Char('n')) && end < n
                && sqlText.at(end) == QLatin1Char('\'')) {
                AddRun(runs, i, 1, SQLTokenKind::StringLiteral);
            } else {
                AddRun(runs, i, length, WordKind(sqlText.mid(i, length)));
            }
            i = end;
            continue;
        }
        if (c.isDigit()) {
            // A number, with any letters or dots that run on from it
            // (1.5, 0x1F, 1e3): never a keyword.
            qsizetype end = i + 1;
            while (end < n && (IsWordPart(sqlText.at(end)) || sqlText.at(end) == QLatin1Char('.')))
                ++end;
            AddRun(runs, i, end - i, SQLTokenKind::Other);
            i = end;
            continue;
        }
        AddRun(runs, i, 1, IsOperator(c) ? SQLTokenKind::Operator : SQLTokenKind::Other);
        ++i;
    }
    return runs;
}

} // namespace

std::vector<udtSQLColourRun> ColourSQL(const QString& sqlText)
{
    try {
        int32_t state = SQLLineInCode;
        return ColourSQLFrom(sqlText, state);
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::ColourSQL"));
        return {};
    }
}

std::vector<udtSQLColourRun> ColourSQLLine(const QString& lineText, int32_t& state)
{
    const int32_t startState = state;
    try {
        if (state < SQLLineInCode || state > SQLLineInQuotedName)
            state = SQLLineInCode;
        return ColourSQLFrom(lineText, state);
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::ColourSQLLine"));
        state = startState;
        return {};
    }
}

QColor SQLColourTableEntry(int32_t colourIndex)
{
    if (colourIndex < 1 || colourIndex > static_cast<int32_t>(kColourTable.size()))
        return QColor();
    const std::array<int, 3>& rgb = kColourTable[static_cast<size_t>(colourIndex - 1)];
    return QColor(rgb[0], rgb[1], rgb[2]);
}
