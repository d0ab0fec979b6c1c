// A "/*" that is never closed in a text of the user's would comment out the
// rest of its statement: the column editor's computed value, the view column
// editor's computed column and the check-constraint editor's condition are
// refused on OK with a line naming the field; a comment mark in a literal, a
// quoted name or another comment is no such mark.

#include "modCheckConstraintEditorRules.h"
#include "modColumnEditorRules.h"
#include "modViewColumnEditorRules.h"

#include "model/ViewTestFixture.h"

namespace {

using textconstants::CRLF;

struct udtCommentedText {
    const char* text;
    bool refused;
};

const udtCommentedText kCommentedTexts[] = {
    {"ID /* x", true},
    {"/*", true},
    {"ID /* a */ + 1 /* b", true},
    {"ID -- a\r\n/* b", true},
    {"'it''s' /* x", true},
    {"ID /* a */", false},
    {"ID /* a -- */ + 1", false},
    {"ID -- a /* b", false},
    {"'/*'", false},
    {"[/*]", false},
    {"\"/*\"", false},
    {"ID * 2", false},
};

class UnclosedCommentEditorRulesTest : public ViewTest {};

} // namespace

TEST_F(UnclosedCommentEditorRulesTest, EachEditorRefusesATextWithAnOpenBlockComment)
{
    CView* view = AddOrdersView(QStringLiteral("V"));
    ASSERT_NE(view, nullptr);
    for (const udtCommentedText& c : kCommentedTexts) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);

        columneditor::ColumnValidationInputs column;
        column.dataTypeChosen = true;
        column.dataTypeName = QStringLiteral("Integer");
        column.columnName = QStringLiteral("intTotal");
        column.computedValue = text;
        EXPECT_EQ(columneditor::ValidDataLines(column),
                  c.refused ? QStringLiteral(" - Computed Value holds a /* that is not closed.") + CRLF : QString());

        QString problems;
        QString warnings;
        EXPECT_EQ(viewcolumneditor::ValidColumn(*view, text, true, problems, warnings), !c.refused);
        EXPECT_EQ(problems,
                  c.refused ? QStringLiteral(" - Computed Column holds a /* that is not closed.") + CRLF : QString());

        problems.clear();
        EXPECT_EQ(checkconstrainteditor::ConditionLine(text, problems), !c.refused);
        EXPECT_EQ(problems,
                  c.refused ? QStringLiteral(" - Check SQL holds a /* that is not closed.") + CRLF : QString());
    }
}
