// The search of every kind over a small document: rows, order, gates, options, the cut match, the bounds and the column fitting.

#include "SearchTestFixture.h"

#include "CViewColumn.h"

#include <gtest/gtest.h>

namespace {

// Checks the search procedures against a document built anew before each test, and then two parts
// that need no document: the width of the first result column and the substitution of replacement
// text. SearchAll runs the search over every kind, while tests about one kind call its procedure
// directly with a CSearchResultVector of their own, in which rows collect across calls. A typical
// test starts from the objects of BuildEveryKind, changes a property or a script page, and
// compares the rows that come back. The time budget is static state, so TearDown has to put it
// back between tests.
class SearchProceduresTest : public SearchTest {
protected:
    void SetUp() override
    {
        SearchTest::SetUp();
        // Runs after the base set-up; from here on the document has objects whose searched fields
        // contain "zq" in some case, so one search word can reach them all.
        BuildEveryKind();
    }
    void TearDown() override
    {
        // The limit outlives the test that sets it, so without this the 50 milliseconds of the
        // budget test would apply to later tests. It is done here because TearDown also runs after
        // a failed ASSERT.
        CSearchBudget::SetBudgetMilliseconds(0);
        SearchTest::TearDown();
    }
    QStringList Types(const std::vector<udtSearchResult>& rows) const
    {
        // The kind is part of each entry because a result type alone can be ambiguous: "Table
        // Column Computed Value" comes from tables (11) and from views (15).
        QStringList types;
        for (const udtSearchResult& row : rows)
            types.append(row.strResultType + QLatin1Char('/') + QString::number(row.lngObjectType));
        return types;
    }
};

TEST_F(SearchProceduresTest, EveryFieldOfEveryKindGivesOneRowInTheWindowsOrder)
{
    // The IDs are read from the objects, so the expected rows don't depend on the numbers the
    // document hands out.
    const QString c = QString::number(comment->lngCommentID());
    const QString ck = QString::number(check->lngCheckConstraintID());
    const QString t = QString::number(table->lngTableID());
    const QString v = QString::number(view->lngViewID());
    // Each line holds result type, kind, object name, match, object ID and a last number that
    // tells apart rows of the same object, such as columns 1 to 3 of the table. The order doesn't
    // follow the kind numbers: comments (4) come before checks (3), and the before script (2)
    // before the after script (1). Schema rows have ID 0 and script rows their page number. The
    // function's SQL is cut after "RETU", its 50th character, while the procedure's 35 characters
    // stay whole.
    const QStringList expected{
        "Comment Title|4|TitleZq|TitleZq|" + c + "|0",
        "Comment Text|4|TextZq|TextZq|" + c + "|0",
        "Check Constraint Name|3|CheckZq|CheckZq|" + ck + "|0",
        "Check Constraint SQL|3|CheckZq|Code <> 'Zq'|" + ck + "|0",
        "Foreign Key Constraint Name|5|KeyZq|KeyZq|" + QString::number(key->lngForeignKeyID()) + "|0",
        "Unique Constraint Name|13|UniqueZq|UniqueZq|" + QString::number(unique->lngUniqueConstraintID()) + "|0",
        "Function SQL|6|FuncZq|CREATE FUNCTION FuncZq() RETURNS INT AS BEGIN RETU...|"
            + QString::number(function->lngFunctionID()) + "|0",
        "Index Name|7|IndexZq|IndexZq|" + QString::number(index->lngIndexID()) + "|0",
        "Rule Name|8|RuleZq|RuleZq|" + QString::number(rule->lngRuleID()) + "|0",
        "Rule Owner|8|RuleZq|ruleOwnerZq|" + QString::number(rule->lngRuleID()) + "|0",
        "Rule SQL|8|RuleZq|@value <> 'Zq'|" + QString::number(rule->lngRuleID()) + "|0",
        "Schema Name|9|SchemaZq|SchemaZq|0|0",
        "Schema Description|9|SchemaZq|about Zq|0|0",
        "Before Script|2|SchemaZq|before Zq|2|0",
        "After Script|1|SchemaZq|after Zq|1|0",
        "Stored Procedure SQL|10|ProcZq|CREATE PROCEDURE ProcZq AS SELECT 1|"
            + QString::number(procedure->lngStoredProcedureID()) + "|0",
        "Table Name|11|TableZq|TableZq|" + t + "|0",
        "Table Column|11|TableZq|ZqID|" + t + "|1",
        "Table Column Default|11|TableZq|'Zq'|" + t + "|2",
        "Table Column Computed Value|11|TableZq|ZqID * 2|" + t + "|3",
        "Table Description|11|TableZq|table Zq|" + t + "|0",
        "Table Owner|11|TableZq|ownerZq|" + t + "|0",
        "Trigger Name|12|TriggerZq|TriggerZq|" + QString::number(trigger->lngTriggerID()) + "|0",
        "Trigger SQL|12|TriggerZq|PRINT 'Zq'|" + QString::number(trigger->lngTriggerID()) + "|0",
        "Trigger Owner|12|TriggerZq|dboZq|" + QString::number(trigger->lngTriggerID()) + "|0",
        "Type Name|14|TypeZq|TypeZq|" + QString::number(type->lngTypeID()) + "|0",
        "Type Owner|14|TypeZq|typeOwnerZq|" + QString::number(type->lngTypeID()) + "|0",
        "View Name|15|ViewZq|ViewZq|" + v + "|0",
        "View Description|15|ViewZq|view Zq|" + v + "|0",
        "View Owner|15|ViewZq|viewOwnerZq|" + v + "|0",
        "View From Object Alias|15|ViewZq|ozq|" + v + "|1",
        "View From Object Alias|15|ViewZq|czq|" + v + "|2",
        "View Column|15|ViewZq|SumZq|" + v + "|2",
        "Table Column Computed Value|15|ViewZq|ozq.OrderID + 1|" + v + "|2",
        "View SQL|15|ViewZq|WHERE ozq.Code = 'Zq'|" + v + "|0",
    };
    // Comparing whole lists also catches an extra row, a doubled row or a changed order, so a new
    // searchable field needs its line at the right place above.
    EXPECT_EQ(Lines(SearchAll(QStringLiteral("zq"))), expected);
}

TEST_F(SearchProceduresTest, GatesLeaveOutNamesWithoutCustomNamingAndManualViewsGiveOnlyTheirSQL)
{
    // Each change edits a copy of the object's properties and writes it back, then names the one
    // row type that must vanish. The changes are never undone, so they add up from case to case;
    // that does no harm, as each case looks only for its own row type.
    const struct {
        const char* what;
        std::function<void()> change;
        QString goneType;
        int kind;
    } cases[] = {
        {"index", [&] { udtIndexProperties r = index->udtIndexProperties(); r.blnUseCustomName = false; index->setUdtIndexProperties(r); },
         "Index Name", 7},
        {"key", [&] { udtForeignKeyProperties r = key->udtForeignKeyProperties(); r.blnUseCustomName = false; key->setUdtForeignKeyProperties(r); },
         "Foreign Key Constraint Name", 5},
        {"unique", [&] { udtUniqueConstraintProperties r = unique->udtUniqueConstraintProperties(); r.blnUseCustomName = false; unique->setUdtUniqueConstraintProperties(r); },
         "Unique Constraint Name", 13},
        {"check", [&] { udtCheckConstraintProperties r = check->udtCheckConstraintProperties(); r.blnUseCustomName = false; check->setUdtCheckConstraintProperties(r); },
         "Check Constraint Name", 3},
        {"trigger", [&] { Write(trigger, [](udtTriggerProperties& r) { r.blnUseCustomName = false; }); }, "Trigger Name", 12},
        {"view", [&] { udtViewProperties r = view->udtViewProperties(); r.blnUseCustomName = false; view->setUdtViewProperties(r); },
         "View Name", 15},
        {"comment title", [&] { comment->setStrCommentTitle(QString()); }, "Comment Title", 4},
    };
    for (const auto& each : cases) {
        each.change();
        // The text is put together in the same "type/kind" form that Types produces; any
        // difference in form would let this check pass without testing anything.
        EXPECT_FALSE(Types(SearchAll(QStringLiteral("zq"))).contains(each.goneType + "/" + QString::number(each.kind)))
            << each.what;
    }
    // The comment without a title is still found by its text, named by it.
    const std::vector<udtSearchResult> rows = SearchAll(QStringLiteral("TextZq"));
    // An ASSERT rather than an EXPECT, since reading rows[0] from an empty vector would be
    // undefined behaviour. The search relies on the last case of the loop having emptied the
    // title.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].strObjectName, QStringLiteral("TextZq"));
}

TEST_F(SearchProceduresTest, AManualEditViewGivesOneViewSQLRowOnly)
{
    // The same view gives eight rows in the full list above. With manual editing on, its name,
    // owner, aliases and columns must no longer be reported, although they still contain the
    // search word.
    udtViewProperties record = view->udtViewProperties();
    record.blnManualEdit = true;
    record.strViewSQL = QStringLiteral("CREATE VIEW ViewZq AS SELECT 1 AS Zq");
    view->setUdtViewProperties(record);
    std::vector<udtSearchResult> rows;
    for (const udtSearchResult& row : SearchAll(QStringLiteral("zq")))
        if (row.lngObjectType == 15)
            rows.push_back(row);
    // The SQL contains "Zq" twice, in the view's name and in the alias, yet gives one row: rows
    // count matching fields, not matches.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].strResultType, QStringLiteral("View SQL"));
    // The whole SQL can be expected here because its 36 characters are below the 50 at which a
    // match is cut.
    EXPECT_EQ(rows[0].strMatch, view->udtViewProperties().strViewSQL);
}

TEST_F(SearchProceduresTest, SelectedOnlySearchesTheSelectedCommentsTablesAndViewsAndNothingElse)
{
    // With nothing selected even the schema, script and constraint rows are gone, so this also
    // covers the kinds that are left out of such a search altogether.
    EXPECT_TRUE(SearchAll(QStringLiteral("zq"), true, false, false, true).empty());
    table->setBlnSelected(true);
    const QStringList types = Types(SearchAll(QStringLiteral("zq"), true, false, false, true));
    // The unselected comment and view give nothing, and neither do the table's index, key or
    // trigger: only the table's own six rows remain.
    EXPECT_EQ(types, (QStringList{"Table Name/11", "Table Column/11", "Table Column Default/11",
                                  "Table Column Computed Value/11", "Table Description/11", "Table Owner/11"}));
}

TEST_F(SearchProceduresTest, OptionsDecideWhatMatches)
{
    // Three lines joined by CR LF, so that the "^" and "$" cases below can only match if the
    // anchors work at each line and not just at the ends of the page.
    dbs->setStrAfterScript(3, QStringLiteral("first line") + textconstants::CRLF + QStringLiteral("abc end")
                                  + textconstants::CRLF + QStringLiteral("a.c"));
    const struct {
        const char* find;
        bool ignoreCase;
        bool regularExpression;
        bool wholeWord;
        int rows;   // "After Script" rows of page 3 only
    } cases[] = {
        {".", true, false, false, 1},          // a literal full stop: page 3's "a.c"
        {"a.c", true, false, false, 1},
        {"abc", true, false, true, 1},        // a word of its own
        {"ab", true, false, true, 0},         // only the start of a word
        {"xyz|abc", true, true, true, 1},     // "\bxyz|abc\b": the second alternative
        {"^abc", true, true, false, 1},       // the start of the second line
        {"end$", true, true, false, 1},       // the end of the second line, before CR LF
        {"^a\\.c$", true, true, false, 1},
        {"ABC", false, false, false, 0},      // case counts
        {"ABC", true, false, false, 1},
    };
    // Every line start of a CR LF page, never between CR and LF.
    CSearchExpression lines;
    PrepareSearchExpression(lines, QStringLiteral("^"), true, true, false, true);
    // No ">" follows the last CR LF: the empty end of the text doesn't count as the start of a
    // line.
    EXPECT_EQ(lines.ReplaceAll(QStringLiteral("a\r\nb\r\n"), QStringLiteral(">")), QStringLiteral(">a\r\n>b\r\n"));
    for (const auto& each : cases) {
        // A fresh vector for each case, as rows left from an earlier one would be counted again.
        CSearchResultVector results;
        SearchDatabaseSchemaScripts(*dbs, results, QString::fromLatin1(each.find), each.ignoreCase,
                                    each.regularExpression, each.wholeWord);
        int count = 0;
        // The pages filled by BuildEveryKind are searched too, so only rows with the ID of page 3
        // are counted.
        for (const udtSearchResult& row : results.rows)
            count += row.strObjectID == QStringLiteral("3") ? 1 : 0;
        EXPECT_EQ(count, each.rows) << each.find;
    }
}

TEST_F(SearchProceduresTest, TheMatchIsCutAfterFiftyCharacters)
{
    // Tests both sides of the limit: 50 characters come back unchanged, while 51 become the first
    // 50 plus "...", 53 in all.
    const QString fifty(50, QLatin1Char('x'));
    dbs->setStrBeforeScript(4, fifty);
    dbs->setStrBeforeScript(5, fifty + QLatin1Char('y'));
    CSearchResultVector results;
    SearchDatabaseSchemaScripts(*dbs, results, QStringLiteral("xxx"), true, false, false);
    ASSERT_EQ(results.rows.size(), 2u);
    EXPECT_EQ(results.rows[0].strMatch, fifty);
    EXPECT_EQ(results.rows[1].strMatch, fifty + QStringLiteral("..."));
    EXPECT_EQ(results.rows[1].strObjectName, QStringLiteral("SchemaZq"));
}

TEST_F(SearchProceduresTest, ACatastrophicPatternStopsAtItsBudgetKeepingTheRowsFoundBefore)
{
    // The rows of the first procedure come before the slow fields.
    for (int32_t page = 1; page <= 10; ++page)
        dbs->setStrAfterScript(page, QString(4000, QLatin1Char('a')) + QLatin1Char('!'));
    CSearchBudget::SetBudgetMilliseconds(50);
    // The same budget goes to all three procedures, so that once it has stopped in the scripts it
    // is still stopped when the tables are reached.
    CSearchBudget budget;
    CSearchResultVector results;
    // The first alternative matches "TitleZq" and "TextZq" at once, which gives the two rows. The
    // second makes a backtracking engine try a vast number of ways to split a run of "a", because
    // the closing "!" keeps "$" from matching.
    SearchDatabaseSchemaComments(*dbs, results, QStringLiteral("T|(a+)+$"), true, true, false, false, &budget);
    const size_t before = results.rows.size();
    EXPECT_EQ(before, 2u);
    // The long pages have no "t", so they fall through to the slow alternative. They also replace
    // "after Zq" on page 1, which would have matched "T" and added a row.
    SearchDatabaseSchemaScripts(*dbs, results, QStringLiteral("T|(a+)+$"), true, true, false, &budget);
    SearchDatabaseSchemaTables(*dbs, results, QStringLiteral("T|(a+)+$"), true, true, false, false, &budget);
    EXPECT_TRUE(budget.Stopped());
    // "TableZq" would match "T" immediately, so an unchanged count shows that the stopped budget,
    // not the pattern, kept the tables out.
    EXPECT_EQ(results.rows.size(), before) << "no table was searched after the budget ran out";
}

TEST_F(SearchProceduresTest, AnInvalidPatternIsOneWarningAndNoRow)
{
    EXPECT_FALSE(ValidateSearchPattern(QStringLiteral("(zq"), true, true, false));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Search Error"));
    // Only the start of the prompt is compared: the introduction and the pattern, each followed by
    // CR LF. The wording after that is left open.
    EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(QStringLiteral("The search text is not a valid regular expression:")
                                                       + textconstants::CRLF + QStringLiteral("(zq") + textconstants::CRLF));
    EXPECT_TRUE(ValidateSearchPattern(QStringLiteral("(zq"), true, false, false)) << "escaped, it is valid";
}

TEST(SearchColumnFittingTest, TheFirstColumnTakesWhatTheOthersLeave)
{
    // First case: 8000 - 4000 - 2000 - 350 = 1650. In the second the same sum would be -850, and
    // the expected width is 8000 - 4000 - 350 - 40 = 3610, without w3. In the third, w1 + w2 + 350
    // = 9350 fits into 10000, so w1 stays, although w3 would take the total past the list's width.
    const struct {
        double list, w1, w2, w3, expected;
    } cases[] = {
        {8000, 5000, 4000, 2000, 1650},
        {8000, 5000, 4000, 4500, 3650 - 40},   // less the width of "Match " (40 here)
        {10000, 5000, 4000, 2000, 5000},       // wide enough: unchanged
    };
    for (const auto& each : cases)
        EXPECT_DOUBLE_EQ(FitFirstResultColumn(each.list, each.w1, each.w2, each.w3, 350, 40), each.expected);
}

TEST(SearchSubstitutionTest, MarkersActOnlyWithRegularExpressions)
{
    // "$`" and "$'" stand for the text before and after the match. A two-digit number is used
    // whole if that group exists, otherwise its first digit is the group and the second plain
    // text. In the last case "a*" matches empty before "b", then "aa", then empty at the end:
    // three X around the kept "b".
    const struct {
        const char* pattern;
        const char* text;
        const char* replacement;
        bool markers;
        const char* expected;
    } cases[] = {
        {"b", "abc", "[$$]", true, "a[$]c"},
        {"b", "abc", "[$&]", true, "a[b]c"},
        {"b", "abc", "[$`]", true, "a[a]c"},
        {"b", "abc", "[$']", true, "a[c]c"},
        {"(a)(b)", "abc", "$2$1", true, "bac"},
        {"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)", "abcdefghijkl", "$12", true, "l"},
        {"(a)(b)", "abc", "$12", true, "a2c"},           // no twelfth group: group 1 and "2"
        {"x", "axc", "$1", true, "a$1c"},                // no group at all
        {"(a)|(b)", "b", "[$1]", true, "[]"},            // a group that took no part
        {"b", "abc", "$", true, "a$c"},                  // a lone "$"
        {"b", "abc", "$x", true, "a$xc"},
        {"b", "abc", "$&", false, "a$&c"},               // literal mode
        {"b", "abc", "US$1", false, "aUS$1c"},
        {"a*", "baa", "X", false, "XbXX"},               // empty matches move on by one character
    };
    for (const auto& each : cases) {
        CSearchExpression expression;
        InitializeRegularExpression(expression.regExp, QString::fromLatin1(each.pattern), true, false, true, true, false);
        // Set by hand after the pattern is compiled, so the flag decides only how the replacement
        // is read. The pattern stays a regular expression in either mode, which is why "a*" still
        // repeats with markers off.
        expression.useRegularExpression = each.markers;
        EXPECT_EQ(expression.ReplaceAll(QString::fromLatin1(each.text), QString::fromLatin1(each.replacement)),
                  QString::fromLatin1(each.expected))
            << each.pattern << " " << each.replacement;
    }
}

} // namespace
