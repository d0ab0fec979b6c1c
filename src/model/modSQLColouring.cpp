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

std::vector<udtSQLColourRun> ColourSQL(const QString& sqlText)
{
    std::vector<udtSQLColourRun> runs;
    try {
        const qsizetype n = sqlText.size();
        qsizetype i = 0;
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
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::ColourSQL"));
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
