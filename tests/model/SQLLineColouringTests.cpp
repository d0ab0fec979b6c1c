// Colouring a SQL text one line at a time, each line from the state the
// line before it ended in, gives every character the colour of the whole
// text's colouring.

#include "modSQLColouring.h"

#include <QString>
#include <gtest/gtest.h>

namespace SQLLineColouringTests_ {

// One colour index per character of the text; line-break characters get -1
// (a line's text never holds them).
std::vector<int32_t> WholeTextColours(const QString& text)
{
    std::vector<int32_t> colours(static_cast<size_t>(text.size()), -1);
    for (const udtSQLColourRun& run : ColourSQL(text)) {
        for (int32_t i = run.lngStart; i < run.lngStart + run.lngLength; ++i)
            colours[static_cast<size_t>(i)] = run.lngColourIndex;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\r') || text.at(i) == QLatin1Char('\n'))
            colours[static_cast<size_t>(i)] = -1;
    }
    return colours;
}

// The same, line by line: lines end at CR LF, CR or LF as a text box splits
// them. The states at the line ends are collected too.
std::vector<int32_t> LineByLineColours(const QString& text, std::vector<int32_t>& endStates)
{
    std::vector<int32_t> colours(static_cast<size_t>(text.size()), -1);
    int32_t state = SQLLineInCode;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && text.at(end) != QLatin1Char('\r') && text.at(end) != QLatin1Char('\n'))
            ++end;
        for (const udtSQLColourRun& run : ColourSQLLine(text.mid(start, end - start), state)) {
            for (int32_t i = run.lngStart; i < run.lngStart + run.lngLength; ++i)
                colours[static_cast<size_t>(start + i)] = run.lngColourIndex;
        }
        endStates.push_back(state);
        if (end >= text.size())
            break;
        start = end + (text.mid(end, 2) == QStringLiteral("\r\n") ? 2 : 1);
    }
    return colours;
}

} // namespace SQLLineColouringTests_

using namespace SQLLineColouringTests_;

TEST(SQLLineColouring, LineByLineGivesTheWholeTextColours)
{
    struct Case { const char* text; std::vector<int32_t> endStates; };
    const Case cases[] = {
        {"SELECT a, b\nFROM t -- note 'x\nWHERE a = 1", {0, 0, 0}},
        {"CREATE TABLE t (id int NOT NULL,\r\n n varchar(10))", {0, 0}},
        {"/* open\nstill 'comment'\n end */ SELECT", {1, 1, 0}},
        // Block comments do not nest: the first "*/" closes it.
        {"/* a /* b\n c */ d */ e\n/*/ x */", {1, 0, 0}},
        {"x = 'it''s\nnext''line'\nSELECT", {2, 0, 0}},
        {"N'open\nstill' + 'a'\n'\n'", {2, 0, 2, 0}},
        {"SELECT [Order\nDetails]] x] FROM \"a\nb\"\"c\" -- c", {3, 4, 0}},
        {"[a]\n]b -- x\n'a]' [b\n'", {0, 0, 3, 3}},
        {"-- a /* b\nSELECT /* c\n-- d */ 'e", {0, 1, 2}},
        {"a */ b\n*\n/ c /*\n*/", {0, 0, 1, 0}},
        {"", {0}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        std::vector<int32_t> endStates;
        EXPECT_EQ(LineByLineColours(text, endStates), WholeTextColours(text)) << c.text;
        EXPECT_EQ(endStates, c.endStates) << c.text;
    }
}

TEST(SQLLineColouring, UnknownStateReadsAsCode)
{
    int32_t state = 99;
    const std::vector<udtSQLColourRun> runs = ColourSQLLine(QStringLiteral("SELECT"), state);
    ASSERT_EQ(runs.size(), 1U);
    EXPECT_EQ(runs[0].lngColourIndex, SQLColourReservedWord);
    EXPECT_EQ(state, SQLLineInCode);
}
