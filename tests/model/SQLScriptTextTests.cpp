// Script text helpers: the script header and section banners, the catalog
// SELECT builder and the driver prefix of server messages.

#include "App.h"
#include "TestSupport.h"
#include "modSQLUtilities.h"
#include "support/FakeClock.h"

#include <QLocale>
#include <QString>
#include <gtest/gtest.h>

namespace {

class SQLScriptText : public UiTest {};

QString ScriptQ(const char* text)
{
    return QString::fromUtf8(text);
}

QString ApplicationLine()
{
    return QStringLiteral("-- Application:  Tablewright %1.%2.%3, Korvane\r\n")
        .arg(App::Major())
        .arg(App::Minor())
        .arg(App::Revision());
}

// The generated line for 7 March 2004, 09:05: day and hour keep their zero.
QString GeneratedLine()
{
    return QStringLiteral("-- Generated:    ") + QLocale::system().monthName(3, QLocale::ShortFormat)
        + QStringLiteral(" 07, 2004 09:05\r\n");
}

} // namespace

TEST_F(SQLScriptText, HeaderHasFourAlignedLinesAndAnEmptyLine)
{
    testsupport::ScopedFakeClock clock(QDateTime(QDate(2004, 3, 7), QTime(9, 5, 59)));
    struct Case { const char* path; const char* author; const char* fileLine; const char* authorLine; };
    const Case cases[] = {
        {"/home/ann/Sales.xtwr", "Ann Lee", "-- TBWR File:    /home/ann/Sales.xtwr\r\n",
         "-- Author:       Ann Lee\r\n"},
        // A document never saved: the label alone.
        {"", "", "-- TBWR File:    \r\n", "-- Author:       \r\n"},
        // A line break in a value would start a line the server runs.
        {"/tmp/a\r\nDROP TABLE x.xtwr", "Ann\nGO\r\nDROP DATABASE db\t\x7f", "-- TBWR File:    /tmp/aDROP TABLE x.xtwr\r\n",
         "-- Author:       AnnGODROP DATABASE db\r\n"},
        {"/tmp/\xe2\x80\xa8x.xtwr", "\xc2\x85" "Bo", "-- TBWR File:    /tmp/x.xtwr\r\n", "-- Author:       Bo\r\n"},
    };
    for (const Case& c : cases) {
        const QString header = BuildSQLHeader(ScriptQ(c.path), ScriptQ(c.author));
        EXPECT_EQ(header, ScriptQ(c.fileLine) + GeneratedLine() + ScriptQ(c.authorLine) + ApplicationLine() + QStringLiteral("\r\n"))
            << c.path;
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(SQLScriptText, ScriptDateAndApplicationTexts)
{
    EXPECT_EQ(ScriptApplicationText(),
              QStringLiteral("Tablewright %1.%2.%3, Korvane").arg(App::Major()).arg(App::Minor()).arg(App::Revision()));
    // Twenty-four hour clock, day and hour with their leading zero.
    EXPECT_EQ(FormatScriptDateTime(QDateTime(QDate(2026, 12, 31), QTime(23, 59))),
              QLocale::system().monthName(12, QLocale::ShortFormat) + QStringLiteral(" 31, 2026 23:59"));
    EXPECT_EQ(FormatScriptDateTime(QDateTime(QDate(2026, 1, 1), QTime(0, 0))),
              QLocale::system().monthName(1, QLocale::ShortFormat) + QStringLiteral(" 01, 2026 00:00"));
}

TEST_F(SQLScriptText, SectionBannerIsTwoDashLinesAroundTheTitle)
{
    const QString dashes = QStringLiteral("-- ") + QString(70, QLatin1Char('-'));
    ASSERT_EQ(dashes.size(), 73);
    EXPECT_EQ(BuildSQLSectionHeader(QStringLiteral("Tables")),
              QStringLiteral("\r\n") + dashes + QStringLiteral("\r\n-- Tables\r\n") + dashes + QStringLiteral("\r\n"));
    // The title goes in as it is.
    EXPECT_EQ(BuildSQLSectionHeader(QString()),
              QStringLiteral("\r\n") + dashes + QStringLiteral("\r\n-- \r\n") + dashes + QStringLiteral("\r\n"));
    EXPECT_EQ(BuildSQLSectionHeader(QStringLiteral("Continued from Sales.SQL")),
              QStringLiteral("\r\n") + dashes + QStringLiteral("\r\n-- Continued from Sales.SQL\r\n") + dashes
                  + QStringLiteral("\r\n"));
}

TEST_F(SQLScriptText, SelectStatementJoinsItsPartsOnOneLine)
{
    struct Case { const char* select; const char* from; const char* condition; const char* order; const char* expected; };
    const Case cases[] = {
        {"name", "sysobjects", "", "name", "SELECT name FROM sysobjects ORDER BY name"},
        {"name", "sysobjects", "xtype = 'U'", "", "SELECT name FROM sysobjects WHERE xtype = 'U'"},
        {"o.name, u.name", "sysobjects o, sysusers u", "o.uid = u.uid AND o.xtype IN ('V', 'P')", "o.name DESC",
         "SELECT o.name, u.name FROM sysobjects o, sysusers u WHERE o.uid = u.uid AND o.xtype IN ('V', 'P') "
         "ORDER BY o.name DESC"},
        {"*", "t", "", "", "SELECT * FROM t"},
        // Parts go in as given: nothing quoted, trimmed or checked.
        {" a ", " t ", " x = 'it''s' ", " a ", "SELECT  a  FROM  t  WHERE  x = 'it''s'  ORDER BY  a "},
        // Without a select list or a from list there is no statement.
        {"", "sysobjects", "x = 1", "name", ""},
        {"name", "", "x = 1", "name", ""},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildSQLSelectStatement(ScriptQ(c.select), ScriptQ(c.from), ScriptQ(c.condition), ScriptQ(c.order)), ScriptQ(c.expected))
            << c.expected;
}

TEST_F(SQLScriptText, ServerMessagesLoseTheDriverPrefixOrShowItOnItsOwnLine)
{
    struct Case { const char* text; const char* message; const char* withPrefix; };
    const Case cases[] = {
        {"[Microsoft][ODBC SQL Server Driver][SQL Server]Invalid object name 't'.", "Invalid object name 't'.",
         "[Microsoft][ODBC SQL Server Driver][SQL Server]\r\nInvalid object name 't'."},
        {"[unixODBC][FreeTDS][SQL Server]Line 1: Incorrect syntax near 'x'.", "Line 1: Incorrect syntax near 'x'.",
         "[unixODBC][FreeTDS][SQL Server]\r\nLine 1: Incorrect syntax near 'x'."},
        // The prefix ends at the first "]" not followed by "[": a bracket
        // later in the message stays.
        {"[A][B] Column [x] is invalid", " Column [x] is invalid", "[A][B]\r\n Column [x] is invalid"},
        // Without "]" the text is all message.
        {"Timeout expired", "Timeout expired", "\r\nTimeout expired"},
        // Only bracketed parts: no message.
        {"[A][B]", "", "[A][B]\r\n"},
        {"", "", "\r\n"},
        // A "]" before any "[" still ends the prefix.
        {"x] y", " y", "x]\r\n y"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatSQLError(ScriptQ(c.text), false), ScriptQ(c.message)) << c.text;
        EXPECT_EQ(FormatSQLError(ScriptQ(c.text), true), ScriptQ(c.withPrefix)) << c.text;
    }
}
