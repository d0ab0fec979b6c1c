// Script text helpers: flattening and comment removal, the comment and
// literal position tests, reading the name and owner of a CREATE statement,
// and rewriting that name or owner in place.

#include "TestSupport.h"
#include "modSQLUtilities.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

class SQLText : public UiTest {};

QString TextQ(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

TEST_F(SQLText, CleanSQLFlattensToOneLineWithoutComments)
{
    struct Case { const char* text; const char* expected; };
    const Case cases[] = {
        // Trimmed first, not again: the blank before a removed comment stays.
        {"  SELECT a,\r\n\tb  FROM t -- all", "SELECT a, b FROM t "},
        {"SELECT '--x' FROM t", "SELECT '--x' FROM t"},
        {"SELECT '/* x */' FROM t", "SELECT '/* x */' FROM t"},
        // A removed comment leaves a blank where the tokens would touch.
        {"a--x\r\nb", "a b"},
        {"a/*x*/b", "a b"},
        {"CREATE VIEW v--c\r\nAS SELECT 1", "CREATE VIEW v AS SELECT 1"},
        // ... so two minus signs never become a comment mark.
        {"SELECT 1-/*x*/-1", "SELECT 1- -1"},
        {"-- it's\r\nSELECT /* c */ 1", "SELECT 1"},
        {"/* a /* b */ c */ SELECT 1", " c */ SELECT 1"},
        {"SELECT 1 /* open", "SELECT 1 "},
        {"\r\n\tSELECT\r\r1\n\n", "SELECT 1"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CleanSQL(TextQ(c.text)), TextQ(c.expected)) << c.text;
}

TEST_F(SQLText, CommentStagesRemoveTheirOwnKind)
{
    using Stage = QString (*)(const QString&);
    struct Case { Stage stage; const char* name; const char* text; const char* expected; };
    const Case cases[] = {
        {StripSQLComments, "all", "a--x\r\nb", "a b"},
        {StripSQLComments, "all", "a -- x\r\nb", "a b"},
        {StripSQLComments, "all", "a /*x*/b", "a b"},
        {StripSQLComments, "all", "x/*a*//*b*/y", "x y"},
        // Each stage passes over the other kind of comment whole: an
        // apostrophe or a comment mark inside it starts nothing.
        {StripSQLMultilineComments, "block", "-- it's\r\nSELECT /* c */ 1", "-- it's\r\nSELECT  1"},
        {StripSQLComments, "all", "-- it's\r\nSELECT /* c */ 1", "SELECT  1"},
        {StripSQLComments, "all", "-- it's\r\nSELECT '/* x */' FROM t", "SELECT '/* x */' FROM t"},
        {StripSQLComments, "all", "-- x /* y\r\nSELECT a /* c */ FROM t", "SELECT a  FROM t"},
        {StripSQLMultilineComments, "block", "-- x /* y\r\nSELECT a /* c */ FROM t", "-- x /* y\r\nSELECT a  FROM t"},
        {StripSQLInLineComments, "inline", "/* it's */ a -- b\r\nc", "/* it's */ a c"},
        {StripSQLComments, "all", "/* a /* b */ c */ SELECT 1", " c */ SELECT 1"},
        {StripSQLComments, "all", "SELECT 1 /* open", "SELECT 1 "},
        {StripSQLComments, "all", "'it''s' -- c\r\nx", "'it''s' x"},
        {StripSQLComments, "all", "", ""},
        // Inline comments go with the whole run of line breaks after them.
        {StripSQLInLineComments, "inline", "x--a\r\n\r\n\fy--b", "x y"},
        {StripSQLInLineComments, "inline", "a--", "a"},
        {StripSQLInLineComments, "inline", "a--x\r\nb--y\r\n'--'--z\nc", "a b '--' c"},
        {StripSQLInLineComments, "inline", "--", "--"},
        {StripSQLInLineComments, "inline", "a /* -- */ b", "a /* -- */ b"},
        {StripSQLInLineComments, "inline", "a /* -- b", "a /* "},
        {StripSQLInLineComments, "inline", "SELECT '--x' FROM t", "SELECT '--x' FROM t"},
        // Short texts and a final "/*" are left alone.
        {StripSQLMultilineComments, "block", "/**", "/**"},
        {StripSQLMultilineComments, "block", "ab/*", "ab/*"},
        {StripSQLMultilineComments, "block", "a /* -- */ b", "a  b"},
        {StripSQLMultilineComments, "block", "'/*' /* x */", "'/*' "},
        {StripSQLMultilineComment, "one", "/* a */ b /* c */", " b /* c */"},
        {StripSQLMultilineComment, "one", "/* open", ""},
        {StripSQLMultilineComment, "one", "a /* b */", "a /* b */"},
        // A bracketed name is kept whole: what it holds is no comment mark
        // and no apostrophe; a bracket that never closes is ordinary text.
        {StripSQLComments, "all", "CREATE VIEW [--]\r\no].p", "CREATE VIEW [--]\r\no].p"},
        {StripSQLComments, "all", "[a]]--b] -- c\r\nd", "[a]]--b] d"},
        {StripSQLComments, "all", "[/*x] y /* c */", "[/*x] y "},
        {StripSQLComments, "all", "[it's] -- c\r\n'x'", "[it's] 'x'"},
        {StripSQLComments, "all", "[open -- c\r\nd", "[open d"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.stage(TextQ(c.text)), TextQ(c.expected)) << c.name << ": " << c.text;
}

TEST_F(SQLText, PositionTestsKnowCommentsAndLiterals)
{
    struct Case {
        const char* text;
        int32_t position;
        bool block;
        bool inlineComment;
        bool literal;
    };
    const Case cases[] = {
        // A block comment covers "/*" through the "*" of "*/".
        {"x /* y */ z", 2, false, false, false},
        {"x /* y */ z", 3, true, false, false},
        {"x /* y */ z", 8, true, false, false},
        {"x /* y */ z", 9, false, false, false},
        {"x /* y */ z", 10, false, false, false},
        // An inline comment stops before the last character of its line.
        {"-- note \r\nCREATE VIEW v", 1, false, true, false},
        {"-- note \r\nCREATE VIEW v", 7, false, true, false},
        {"-- note \r\nCREATE VIEW v", 8, false, false, false},
        {"-- note \r\nCREATE VIEW v", 11, false, false, false},
        // An apostrophe inside a comment starts no literal.
        {"-- it's\r\n/* c */", 13, true, false, false},
        {"/* it's */ x -- y", 15, false, true, false},
        // Comment marks inside a literal, or inside the other kind of
        // comment, start nothing.
        {"'--' x", 2, false, false, true},
        {"'/* ' x */", 8, false, false, false},
        {"-- a /* b\r\nc */", 12, false, false, false},
        {"/* -- */ xy\r\nz", 9, false, false, false},
        {"SELECT 'a''b' x", 10, false, false, true},
        {"SELECT 'a''b' x", 15, false, false, false},
        {"x 'open", 7, false, false, true},
        // Nor inside a bracketed name.
        {"[a--b] c", 4, false, false, false},
        {"[a--b] -- c", 8, false, true, false},
        {"[it's] 'x'", 9, false, false, true},
        {"[/*] */", 6, false, false, false},
        {"[open -- c", 8, false, true, false},
        // An unterminated "/*" is no comment.
        {"/* x", 3, false, false, false},
        // Outside the text nothing is inside anything.
        {"x /* y */ z", 0, false, false, false},
        {"x /* y */ z", 12, false, false, false},
        {"", 1, false, false, false},
    };
    for (const Case& c : cases) {
        const QString text = TextQ(c.text);
        EXPECT_EQ(IsIndexInsideSQLMultiLineComment(text, c.position), c.block) << c.text << " @" << c.position;
        EXPECT_EQ(IsIndexInsideSQLInLineComment(text, c.position), c.inlineComment) << c.text << " @" << c.position;
        EXPECT_EQ(IsIndexInsideSQLComment(text, c.position), c.block || c.inlineComment)
            << c.text << " @" << c.position;
        EXPECT_EQ(IsIndexInsideSQLStringLiteral(text, c.position), c.literal) << c.text << " @" << c.position;
    }
}

// The first comment mark outside literals and bracketed names, read as the
// position tests and comment removal read the text: where it finds one,
// removal changes the text, and where it finds none, removal leaves it.
TEST_F(SQLText, FindSQLCommentStartAgreesWithTheCommentReading)
{
    struct Case { const char* text; int32_t position; };
    const Case cases[] = {
        {"DEFAULT((0) -- zero)", 13},
        {"DEFAULT((0)--)", 12},
        {"DEFAULT((0) /* zero */)", 13},
        {"DEFAULT((0) /* open)", 13},
        {"x -- a /* b", 3},
        {"x /* a -- b */ y", 3},
        // Inside literals, bracketed names and after a doubled apostrophe:
        // nothing.
        {"DEFAULT('a--b')", 0},
        {"DEFAULT(N'/* x */')", 0},
        {"DEFAULT('it''s -- x')", 0},
        {"DEFAULT([a--b])", 0},
        {"DEFAULT(([x]]--y]))", 0},
        {"DEFAULT('a--b') -- c", 17},
        {"DEFAULT([a--b]) /* c */", 17},
        // An open literal runs to the end; an open bracket is ordinary text.
        {"DEFAULT('a -- b", 0},
        {"[a -- b", 4},
        {"1 - -1", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        const QString text = TextQ(c.text);
        EXPECT_EQ(FindSQLCommentStart(text), c.position) << c.text;
        EXPECT_EQ(StripSQLComments(text) != text, c.position > 0) << c.text;
        // The position tests read an unclosed "/*" as no comment.
        const bool closed = text.mid(c.position - 1, 2) == QStringLiteral("--")
                            || text.indexOf(QStringLiteral("*/"), c.position + 1) >= 0;
        if (c.position > 0 && closed) {
            EXPECT_TRUE(IsIndexInsideSQLComment(text + TextQ("\r\n"), c.position)) << c.text;
        }
    }
}

TEST_F(SQLText, ExtractNameFromCreateSQLReadsTheFirstHeadOutsideLiterals)
{
    struct Case { const char* text; int32_t kind; const char* name; const char* owner; };
    const Case cases[] = {
        {"CREATE VIEW [dbo].[Orders]", CreateSQLView, "Orders", "dbo"},
        {"create procedure Foo AS", CreateSQLProcedure, "Foo", ""},
        {"/* CREATE VIEW Old */ CREATE VIEW New AS SELECT 1", CreateSQLView, "New", ""},
        {"-- CREATE VIEW Old\r\nCREATE VIEW New AS SELECT 1", CreateSQLView, "New", ""},
        {"-- was /* CREATE VIEW x\r\nCREATE VIEW v AS SELECT 1 /* note */", CreateSQLView, "v", ""},
        {"CREATE VIEW a.b.c AS SELECT 1", CreateSQLView, "b", "a"},
        {"CREATE VIEW\r\n\tdbo.v\r\nAS SELECT 1", CreateSQLView, "v", "dbo"},
        // Bracketed names are read whole; "]]" stands for "]".
        {"CREATE VIEW [My View] AS SELECT 1", CreateSQLView, "My View", ""},
        {"CREATE VIEW [my owner].[a.b] AS SELECT 1", CreateSQLView, "a.b", "my owner"},
        {"CREATE VIEW [a]]b].[c]]] AS SELECT 1", CreateSQLView, "c]", "a]b"},
        {"CREATE VIEW [v AS SELECT 1", CreateSQLView, "v", ""},
        // A bracketed name runs to its closing bracket whatever it holds.
        {"CREATE FUNCTION [--]\r\no].p", CreateSQLFunction, "--", ""},
        {"CREATE FUNCTION [a--b].[c/*]", CreateSQLFunction, "c/*", "a--b"},
        {"CREATE VIEW [it's] AS SELECT 1 -- 'x", CreateSQLView, "it's", ""},
        // A comment glued to the name does not join the next word.
        {"CREATE VIEW v--c\r\nAS SELECT 1", CreateSQLView, "v", ""},
        {"CREATE VIEW v/*c*/AS SELECT 1", CreateSQLView, "v", ""},
        // Heads inside string literals are passed over.
        {"SELECT 'CREATE VIEW x' AS a\r\nGO\r\nCREATE VIEW y AS SELECT 1", CreateSQLView, "y", ""},
        {"PRINT 'CREATE VIEW x'", CreateSQLView, "", ""},
        {"CREATE PROC p AS", CreateSQLProcedure, "p", ""},
        {"Create Procedure dbo.p AS", CreateSQLProcedure, "p", "dbo"},
        {"CREATE PROCEDURES p AS", CreateSQLProcedure, "", ""},
        {"CREATE FUNCTION dbo.f() RETURNS int", CreateSQLFunction, "f", "dbo"},
        {"create proc [Sales Team].[Get Orders] AS", CreateSQLProcedure, "Get Orders", "Sales Team"},
        {"CREATE PROCEDURE\r\n\t[a]]b].[p]]]\r\nAS", CreateSQLProcedure, "p]", "a]b"},
        {"CREATE FUNCTION [Get Total](@a int) RETURNS int", CreateSQLFunction, "Get Total", ""},
        {"/* CREATE FUNCTION x */ CREATE FUNCTION [my owner].[f g] ()", CreateSQLFunction, "f g", "my owner"},
        {"CREATE RULE r AS @x > 0", CreateSQLRule, "r", ""},
        {"CREATE VIEW v AS SELECT 1", CreateSQLProcedure, "", ""},
        {"CREATE TABLE t (a int)", CreateSQLView, "", ""},
        {"CREATE VIEW \"v\" AS SELECT 1", CreateSQLView, "v", ""},
        {"-- CREATE VIEW x", CreateSQLView, "", ""},
        {"/* open CREATE VIEW x", CreateSQLView, "", ""},
        {"", CreateSQLView, "", ""},
    };
    for (const Case& c : cases) {
        QString owner = QStringLiteral("stale");
        EXPECT_EQ(ExtractNameFromCreateSQL(TextQ(c.text), c.kind, owner), TextQ(c.name)) << c.text;
        EXPECT_EQ(owner, TextQ(c.owner)) << c.text;
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(SQLText, ExtractNameFromCreateSQLReportsAnUnknownKind)
{
    QString owner = QStringLiteral("stale");
    EXPECT_EQ(ExtractNameFromCreateSQL(QStringLiteral("CREATE VIEW v AS SELECT 1"), 4, owner), QString());
    EXPECT_EQ(owner, QString());
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(
        QStringLiteral("modSQLUtilities::ExtractNameFromCreateSQL().  Error#5: ")))
        << ui().messageBoxes[0].prompt.toStdString();
}

TEST_F(SQLText, RewritesReplaceTheHeadOfTheFirstStatementOfTheirKind)
{
    using Rewrite = QString (*)(const QString&, const QString&);
    struct Case { Rewrite rewrite; const char* name; const char* value; const char* text; const char* expected; };
    const Case cases[] = {
        // View names keep the bracket style and the owner part as written.
        {SyncronizeCreateViewSQLName, "view name", "OrderList", "CREATE VIEW [dbo].[Orders] AS SELECT 1",
         "CREATE VIEW [dbo].[OrderList] AS SELECT 1"},
        {SyncronizeCreateViewSQLName, "view name", "w", "create view v as select 1", "create view w as select 1"},
        {SyncronizeCreateViewSQLName, "view name", "w", "CREATE VIEW dbo.v (a, b) AS SELECT 1, 2",
         "CREATE VIEW dbo.w (a, b) AS SELECT 1, 2"},
        {SyncronizeCreateViewSQLName, "view name", "New Name", "CREATE VIEW [My View] AS SELECT 1",
         "CREATE VIEW [New Name] AS SELECT 1"},
        {SyncronizeCreateViewSQLName, "view name", "a]b", "CREATE VIEW [v] AS SELECT 1",
         "CREATE VIEW [a]]b] AS SELECT 1"},
        {SyncronizeCreateViewSQLName, "view name", "w", "CREATE VIEW [x]]y] AS SELECT 1",
         "CREATE VIEW [w] AS SELECT 1"},
        // Heads in comments and literals are passed over.
        {SyncronizeCreateViewSQLName, "view name", "New", "-- CREATE VIEW Old\r\nCREATE VIEW Old AS SELECT 1",
         "-- CREATE VIEW Old\r\nCREATE VIEW New AS SELECT 1"},
        {SyncronizeCreateViewSQLName, "view name", "New", "/* CREATE VIEW Old */\r\nCREATE VIEW Old AS SELECT 1",
         "/* CREATE VIEW Old */\r\nCREATE VIEW New AS SELECT 1"},
        {SyncronizeCreateViewSQLName, "view name", "New", "-- CREATE VIEW\r\nCREATE VIEW v AS SELECT 1",
         "-- CREATE VIEW\r\nCREATE VIEW New AS SELECT 1"},
        {SyncronizeCreateViewSQLName, "view name", "New", "SELECT 'CREATE VIEW x'\r\nCREATE VIEW v AS SELECT 1",
         "SELECT 'CREATE VIEW x'\r\nCREATE VIEW New AS SELECT 1"},
        {SyncronizeCreateViewSQLName, "view name", "New", "-- it's\r\nCREATE VIEW v AS SELECT 'x'",
         "-- it's\r\nCREATE VIEW New AS SELECT 'x'"},
        // Blanks at the end of the comment line before the statement do not
        // matter: the test is made at the word CREATE.
        {SyncronizeCreateViewSQLName, "view name", "New", "-- note  \r\nCREATE VIEW Old AS SELECT 1",
         "-- note  \r\nCREATE VIEW New AS SELECT 1"},
        {SyncronizeCreateViewSQLName, "view name", "New", "-- note \r\nCREATE VIEW Old AS SELECT 1",
         "-- note \r\nCREATE VIEW New AS SELECT 1"},
        // Only the first statement is rewritten.
        {SyncronizeCreateViewSQLName, "view name", "New", "CREATE VIEW a AS SELECT 1\r\nGO\r\nCREATE VIEW b AS SELECT 2",
         "CREATE VIEW New AS SELECT 1\r\nGO\r\nCREATE VIEW b AS SELECT 2"},
        // Nothing to rewrite: unchanged.
        {SyncronizeCreateViewSQLName, "view name", "New", "-- CREATE VIEW Old", "-- CREATE VIEW Old"},
        {SyncronizeCreateViewSQLName, "view name", "New", "PRINT 'CREATE VIEW v'", "PRINT 'CREATE VIEW v'"},
        {SyncronizeCreateViewSQLName, "view name", "New", "SELECT 1", "SELECT 1"},
        {SyncronizeCreateViewSQLName, "view name", "New", "/* open CREATE VIEW v AS SELECT 1",
         "/* open CREATE VIEW v AS SELECT 1"},
        {SyncronizeCreateViewSQLName, "view name", "New", "CREATE /* c */ VIEW v AS SELECT 1",
         "CREATE /* c */ VIEW v AS SELECT 1"},
        {SyncronizeCreateViewSQLName, "view name", "New", "", ""},
        // Procedure and function names are always written bare.
        {SyncronizeCreateStoredProcedureSQLName, "procedure name", "p2", "CREATE PROCEDURE [dbo].[p1] AS SELECT 1",
         "CREATE PROCEDURE [dbo].p2 AS SELECT 1"},
        {SyncronizeCreateStoredProcedureSQLName, "procedure name", "q", "create proc p AS", "create proc q AS"},
        {SyncronizeCreateStoredProcedureSQLName, "procedure name", "q", "CREATE PROCEDURE [my proc] @a int AS",
         "CREATE PROCEDURE q @a int AS"},
        {SyncronizeCreateStoredProcedureSQLName, "procedure name", "q", "CREATE PROCEDURES p AS",
         "CREATE PROCEDURES p AS"},
        {SyncronizeCreateStoredProcedureSQLName, "procedure name", "q", "CREATE VIEW p AS", "CREATE VIEW p AS"},
        {SyncronizeCreateFunctionSQLName, "function name", "g", "CREATE FUNCTION [dbo].[f] (@a int) RETURNS int",
         "CREATE FUNCTION [dbo].g (@a int) RETURNS int"},
        {SyncronizeCreateFunctionSQLName, "function name", "g", "CREATE VIEW f AS", "CREATE VIEW f AS"},
        {SyncronizeCreateFunctionSQLName, "function name", "fg", "CREATE FUNCTION [my owner].[f g]() RETURNS int",
         "CREATE FUNCTION [my owner].fg() RETURNS int"},
        {SyncronizeCreateStoredProcedureSQLName, "procedure name", "[Order]", "CREATE PROC [Order ] AS",
         "CREATE PROC [Order] AS"},
        // A bare name never runs into a word that stood right after the
        // brackets (read back, the name must be the one written).
        {SyncronizeCreateFunctionSQLName, "function name", "udfTotal", "CREATE FUNCTION [udf Total]int)",
         "CREATE FUNCTION udfTotal int)"},
        {SyncronizeCreateStoredProcedureSQLName, "procedure name", "p", "CREATE PROC [a b]@x int AS",
         "CREATE PROC p @x int AS"},
        // Owners are cleaned; the old owner part goes, the name loses its
        // brackets unless it needs them (a reserved word or not a plain word).
        {SyncronizeCreateViewSQLOwner, "view owner", "sales", "CREATE VIEW [dbo].[v] AS SELECT 1",
         "CREATE VIEW sales.v AS SELECT 1"},
        {SyncronizeCreateViewSQLOwner, "view owner", "", "CREATE VIEW [dbo].[v] AS SELECT 1",
         "CREATE VIEW v AS SELECT 1"},
        {SyncronizeCreateViewSQLOwner, "view owner", "-", "CREATE VIEW [dbo].[v] AS SELECT 1",
         "CREATE VIEW v AS SELECT 1"},
        {SyncronizeCreateViewSQLOwner, "view owner", " my-owner ", "CREATE VIEW [dbo].[v] AS SELECT 1",
         "CREATE VIEW myowner.v AS SELECT 1"},
        {SyncronizeCreateViewSQLOwner, "view owner", "sales", "CREATE VIEW v AS SELECT 1",
         "CREATE VIEW sales.v AS SELECT 1"},
        {SyncronizeCreateViewSQLOwner, "view owner", "sales", "CREATE VIEW [my owner].[My View] AS SELECT 1",
         "CREATE VIEW sales.[My View] AS SELECT 1"},
        {SyncronizeCreateViewSQLOwner, "view owner", "user", "CREATE VIEW [dbo].[Order] AS SELECT 1",
         "CREATE VIEW [user].[Order] AS SELECT 1"},
        {SyncronizeCreateViewSQLOwner, "view owner", "sales", "-- CREATE VIEW dbo.x\r\nCREATE VIEW dbo.v AS SELECT 1",
         "-- CREATE VIEW dbo.x\r\nCREATE VIEW sales.v AS SELECT 1"},
        {SyncronizeCreateStoredProcedureSQLOwner, "procedure owner", "sales", "CREATE PROC [dbo].[p] AS",
         "CREATE PROC sales.p AS"},
        {SyncronizeCreateStoredProcedureSQLOwner, "procedure owner", "sales", "CREATE PROCEDURE p AS",
         "CREATE PROCEDURE sales.p AS"},
        {SyncronizeCreateFunctionSQLOwner, "function owner", "", "CREATE FUNCTION dbo.f() RETURNS int",
         "CREATE FUNCTION f() RETURNS int"},
        {SyncronizeCreateFunctionSQLOwner, "function owner", "x", "SELECT 1", "SELECT 1"},
        {SyncronizeCreateStoredProcedureSQLOwner, "procedure owner", "SalesTeam",
         "CREATE PROC [Sales Team].[Get Orders] AS", "CREATE PROC SalesTeam.[Get Orders] AS"},
        {SyncronizeCreateFunctionSQLOwner, "function owner", "SalesTeam", "CREATE FUNCTION [Sales Team].[f]()",
         "CREATE FUNCTION SalesTeam.f()"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rewrite(TextQ(c.value), TextQ(c.text)), TextQ(c.expected)) << c.name << ": " << c.text;
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(SQLText, TheNameReaderAndTheRewritesTakeTheSameStatement)
{
    // After a rename the reader must find the new name: it looks at the
    // statement the rewrite changed.
    const char* const texts[] = {
        "CREATE VIEW [dbo].[Orders] AS SELECT 1",
        "SELECT 'CREATE VIEW x' AS a\r\nGO\r\nCREATE VIEW y AS SELECT 1",
        "-- it's\r\nCREATE VIEW v AS SELECT 1",
        "-- note  \r\nCREATE VIEW Old AS SELECT 1",
        "-- CREATE VIEW\r\nCREATE VIEW v AS SELECT 1",
        "-- was /* CREATE VIEW x\r\nCREATE VIEW v AS SELECT 1 /* note */",
        "/* CREATE VIEW a */ CREATE VIEW [b c] AS SELECT 1 /* CREATE VIEW d */",
        "PRINT 'it''s CREATE VIEW x'\r\nCREATE VIEW [a]]b] AS SELECT 1",
    };
    for (const char* text : texts) {
        QString owner;
        const QString name = ExtractNameFromCreateSQL(TextQ(text), CreateSQLView, owner);
        const QString renamed = SyncronizeCreateViewSQLName(QStringLiteral("Zed"), TextQ(text));
        EXPECT_EQ(ExtractNameFromCreateSQL(renamed, CreateSQLView, owner), QStringLiteral("Zed")) << text;
        const QString reowned = SyncronizeCreateViewSQLOwner(QStringLiteral("sales"), TextQ(text));
        EXPECT_EQ(ExtractNameFromCreateSQL(reowned, CreateSQLView, owner), name) << text;
        EXPECT_EQ(owner, QStringLiteral("sales")) << text;
    }
}

TEST_F(SQLText, EveryKindReadsADoubleQuotedHeadWholeAndRewritesItWhole)
{
    using Rewrite = QString (*)(const QString&, const QString&);
    const struct Kind {
        const char* word;
        int32_t kind;
        Rewrite rename;
        const char* renamed;   // the head's name part after renaming it to New
    } kinds[] = {
        {"VIEW", CreateSQLView, SyncronizeCreateViewSQLName, "[New]"},
        {"PROCEDURE", CreateSQLProcedure, SyncronizeCreateStoredProcedureSQLName, "New"},
        {"PROC", CreateSQLProcedure, SyncronizeCreateStoredProcedureSQLName, "New"},
        {"FUNCTION", CreateSQLFunction, SyncronizeCreateFunctionSQLName, "New"},
    };
    const struct Head {
        const char* head;    // after "CREATE <word> "
        const char* name;
        const char* owner;
        const char* ownerPart;   // kept by a rename
    } heads[] = {
        {"\"Sales by Region\"", "Sales by Region", "", ""},
        {"\"Top [Ten] Products\"", "Top [Ten] Products", "", ""},
        {"\"Customer's Orders\"", "Customer's Orders", "", ""},
        {"\"say \"\"hi\"\"\"", "say \"hi\"", "", ""},
        {"dbo.\"Sales by Region\"", "Sales by Region", "dbo", "dbo."},
        {"\"my owner\".\"Sales by Region\"", "Sales by Region", "my owner", "\"my owner\"."},
        {"\"my owner\".[a b]", "a b", "my owner", "\"my owner\"."},
        {"[my owner].\"a.b\"", "a.b", "my owner", "[my owner]."},
        {"\"a\"\"b\".\"Orders\"", "Orders", "a\"b", "\"a\"\"b\"."},
    };
    const QString body = QStringLiteral("\r\nAS\r\nSELECT \"x y\" FROM \"Order Lines\" -- it's");
    for (const Kind& k : kinds) {
        for (const Head& h : heads) {
            const QString text = QStringLiteral("CREATE ") + TextQ(k.word) + QLatin1Char(' ') + TextQ(h.head) + body;
            SCOPED_TRACE(text.toStdString());
            QString owner = QStringLiteral("stale");
            EXPECT_EQ(ExtractNameFromCreateSQL(text, k.kind, owner), TextQ(h.name));
            EXPECT_EQ(owner, TextQ(h.owner));
            const QString renamed = k.rename(QStringLiteral("New"), text);
            EXPECT_EQ(renamed, QStringLiteral("CREATE ") + TextQ(k.word) + QLatin1Char(' ') + TextQ(h.ownerPart)
                                   + TextQ(k.renamed) + body);
            EXPECT_EQ(ExtractNameFromCreateSQL(renamed, k.kind, owner), QStringLiteral("New"));
            EXPECT_EQ(owner, TextQ(h.owner));
        }
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(SQLText, AHeadWhoseNameCannotBeReadIsRewrittenWholeOrLeftAlone)
{
    struct Case {
        const char* text;
        const char* expected;   // after renaming the view to New
    };
    const Case cases[] = {
        // A mark that never closes takes the rest of its line, never more.
        {"CREATE VIEW \"Sales by Region AS SELECT 1\r\nFROM t", "CREATE VIEW New\r\nFROM t"},
        {"CREATE VIEW [ ]].N AS SELECT 1", "CREATE VIEW New AS SELECT 1"},
        {"CREATE VIEW [-]].f\r\nAS SELECT 1", "CREATE VIEW New\r\nAS SELECT 1"},
        // Other characters run to white space or "(" outside brackets and quotes.
        {"CREATE VIEW @v AS SELECT 1", "CREATE VIEW New AS SELECT 1"},
        {"CREATE VIEW @v(a) AS SELECT 1", "CREATE VIEW New(a) AS SELECT 1"},
        {"CREATE VIEW @\"a b\".[c d] AS SELECT 1", "CREATE VIEW New AS SELECT 1"},
        // No head at all: unchanged.
        {"SELECT 1", "SELECT 1"},
        {"CREATE VIEW (a) AS SELECT 1", "CREATE VIEW (a) AS SELECT 1"},
        {"-- CREATE VIEW @v\r\nSELECT 1", "-- CREATE VIEW @v\r\nSELECT 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QString owner;
        EXPECT_EQ(ExtractNameFromCreateSQL(TextQ(c.text), CreateSQLView, owner), QString());
        EXPECT_EQ(SyncronizeCreateViewSQLName(QStringLiteral("New"), TextQ(c.text)), TextQ(c.expected));
        // The procedure and function rewrites take the same part of the head.
        QString procedure = TextQ(c.text).replace(QStringLiteral("VIEW"), QStringLiteral("PROC"));
        EXPECT_EQ(SyncronizeCreateStoredProcedureSQLName(QStringLiteral("New"), procedure),
                  TextQ(c.expected).replace(QStringLiteral("VIEW"), QStringLiteral("PROC")));
        QString function = TextQ(c.text).replace(QStringLiteral("VIEW"), QStringLiteral("FUNCTION"));
        EXPECT_EQ(SyncronizeCreateFunctionSQLName(QStringLiteral("New"), function),
                  TextQ(c.expected).replace(QStringLiteral("VIEW"), QStringLiteral("FUNCTION")));
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(SQLText, AnUnreadableHeadTakesTheNameGivenSoThatItReadsAsThatName)
{
    struct Case {
        int32_t kind;
        const char* name;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {CreateSQLView, "Sales by Region", "CREATE VIEW \"Sales by Region AS SELECT 1", "CREATE VIEW [Sales by Region]"},
        {CreateSQLView, "Orders", "CREATE VIEW @x AS SELECT 1", "CREATE VIEW Orders AS SELECT 1"},
        {CreateSQLProcedure, "Order", "CREATE PROC @x AS SELECT 1", "CREATE PROC [Order] AS SELECT 1"},
        {CreateSQLFunction, "a]b", "CREATE FUNCTION @f(@a int) RETURNS int", "CREATE FUNCTION [a]]b](@a int) RETURNS int"},
        // A head that reads keeps its own name; no head, no name: unchanged.
        {CreateSQLView, "Catalog", "CREATE VIEW \"Sales by Region\" AS SELECT 1",
         "CREATE VIEW \"Sales by Region\" AS SELECT 1"},
        {CreateSQLView, "Catalog", "SELECT 1", "SELECT 1"},
        {CreateSQLView, "", "CREATE VIEW @x AS SELECT 1", "CREATE VIEW @x AS SELECT 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString named = NameUnreadableCreateSQLHead(c.kind, TextQ(c.name), TextQ(c.text));
        EXPECT_EQ(named, TextQ(c.expected));
        QString owner;
        if (named != TextQ(c.text)) {
            EXPECT_EQ(ExtractNameFromCreateSQL(named, c.kind, owner), TextQ(c.name));
        }
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}
