// The scanner of standalone SQL words: where a keyword stands on its own
// outside comments, string literals and quoted names.

#include "modSQLUtilities.h"

#include <gtest/gtest.h>

// Runs the word finder, the table-valued check and the name reader over short SQL texts and
// compares each answer with one written out in a row of a table. Each test loops over its own rows
// and hands the text straight to the function, so the tests share no state and can run in any
// order. The row's label is added to a failure message, and a failing row does not stop the rows
// after it.
TEST(SQLWordScanner, FindsTheFirstStandaloneWordOutsideCommentsLiteralsAndQuotedNames)
{
    const struct {
        const char* what;
        QString text;
        // An empty word must answer 0 and not match at the start of the text.
        QString word;
        // Counted from 1, with 0 for no match. In 'it''s AS' AS the doubled apostrophe at 4 and 5
        // does not end the literal; the one at 10 does, so the match is at 12 and not at 8.
        int32_t position;
    } cases[] = {
        {"plain", "x AS y", "AS", 3},
        {"any letter case", "x aS y", "AS", 3},
        {"at the start and the end", "AS", "AS", 1},
        {"inside longer words", "BASE ASSET CAST", "AS", 0},
        {"after marks that continue a name", "@AS #AS $AS _AS AS_ AS1", "AS", 0},
        {"between punctuation", "(AS)", "AS", 2},
        {"inline comment", "-- AS\nAS", "AS", 7},
        {"inline comment without a line end", "x -- AS", "AS", 0},
        {"block comment", "/* AS */AS", "AS", 9},
        {"unclosed block comment", "/* AS", "AS", 0},
        {"literal with a doubled apostrophe", "'it''s AS' AS", "AS", 12},
        {"unclosed literal", "'AS", "AS", 0},
        {"bracketed name with ]] inside", "[a]]AS] AS", "AS", 9},
        {"double-quoted name", "\"AS\"\"AS\" AS", "AS", 10},
        {"comment marks inside a literal", "'--' AS", "AS", 6},
        {"literal marks inside a comment", "/* ' */ AS", "AS", 9},
        {"another word", "CREATE RULE r AS @v > 0", "RULE", 8},
        {"empty word", "AS", "", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindStandaloneSQLWord(c.text, c.word), c.position) << c.what;
}

// A table-valued function is told by what follows the RETURNS of its CREATE
// text: TABLE, or a table variable and TABLE.
TEST(SQLWordScanner, TellsTableValuedFunctionsByTheirReturnsClause)
{
    const struct {
        const char* what;
        QString text;
        // What comes directly after RETURNS decides: "RETURNS int ... DECLARE @t TABLE" is false
        // because int follows, and "RETURNS @x int" is false because a variable alone is not
        // enough.
        bool tableValued;
    } cases[] = {
        {"inline", "CREATE FUNCTION dbo.fnLines(@id int)\r\nRETURNS TABLE\r\nAS\r\nRETURN (SELECT 1 AS One)", true},
        {"multi-statement",
         "CREATE FUNCTION fnList()\r\nRETURNS @list TABLE (ID int)\r\nAS\r\nBEGIN\r\nRETURN\r\nEND", true},
        {"letter case and comments", "create function f() returns /* a set */ --\n table as return (select 1 as x)",
         true},
        {"scalar", "CREATE FUNCTION fnTotal()\r\nRETURNS int\r\nAS\r\nBEGIN RETURN 1 END", false},
        {"scalar over a table in its body",
         "CREATE FUNCTION fnCount() RETURNS int AS BEGIN DECLARE @t TABLE (x int) RETURN 1 END", false},
        {"RETURNS TABLE only in a comment", "CREATE FUNCTION f() -- RETURNS TABLE\n RETURNS bit AS BEGIN RETURN 1 END",
         false},
        {"RETURNS TABLE only in a literal", "CREATE FUNCTION f() RETURNS varchar(20) AS BEGIN RETURN 'RETURNS TABLE' END",
         false},
        {"a table variable of a scalar type", "CREATE FUNCTION f() RETURNS @x int", false},
        {"a type named TABLE in brackets", "CREATE FUNCTION f() RETURNS [TABLE] AS BEGIN RETURN 1 END", false},
        {"no RETURNS", "CREATE VIEW v AS SELECT 1 AS x", false},
        {"empty", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsTableValuedFunctionSQL(c.text), c.tableValued) << c.what;
}

// The names a text holds outside comments and literals, with their owners,
// brackets and double quotes taken off.
TEST(SQLWordScanner, ReadsTheNamesOfATextWithTheirOwners)
{
    // Flattens the names into one list, so a single comparison checks their order, number and
    // owners.
    const auto names = [](const QString& text) {
        QStringList found;
        // The bar shows that the owner was really split off; with a dot, an unsplit dbo.vwOrders
        // would look the same.
        for (const udtSQLTextName& name : FindSQLTextNames(text))
            found.append(name.strOwner.isEmpty() ? name.strName : name.strOwner + QLatin1Char('|') + name.strName);
        return found;
    };
    const struct {
        const char* what;
        QString text;
        // Keywords such as SELECT count as names here. Only the last two of three parts are kept,
        // so db.dbo.fnTotal gives dbo|fnTotal, while the empty part in db..fnTotal leaves two
        // names without an owner.
        QStringList names;
    } cases[] = {
        {"bare and owner-qualified", "SELECT x FROM dbo.vwOrders o", {"SELECT", "x", "FROM", "dbo|vwOrders", "o"}},
        {"brackets and double quotes", "FROM [sales].[Order Lines] JOIN \"rpt\".\"a]b\"",
         {"FROM", "sales|Order Lines", "JOIN", "rpt|a]b"}},
        {"a doubled closing bracket", "[a]]b]", {"a]b"}},
        {"three parts", "db.dbo.fnTotal(1)", {"dbo|fnTotal"}},
        {"an empty owner part", "db..fnTotal", {"db", "fnTotal"}},
        {"comments and literals passed over", "-- vwA\r\n/* vwB */ 'vwC' vwD", {"vwD"}},
        {"numbers and variables are no names", "@p = 1.5 + 2", {}},
        {"a name after a number", "TOP 10 fnTop()", {"TOP", "fnTop"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names(c.text), c.names) << c.what;
}
