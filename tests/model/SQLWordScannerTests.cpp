// The scanner of standalone SQL words: where a keyword stands on its own
// outside comments, string literals and quoted names.

#include "modSQLUtilities.h"

#include <gtest/gtest.h>

TEST(SQLWordScanner, FindsTheFirstStandaloneWordOutsideCommentsLiteralsAndQuotedNames)
{
    const struct {
        const char* what;
        QString text;
        QString word;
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
