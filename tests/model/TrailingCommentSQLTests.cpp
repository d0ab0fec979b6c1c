// Texts of the user's that end in an inline comment, written into the
// statements that carry more after them on the same line: a computed
// column's CREATE TABLE line, a check constraint's ALTER TABLE and a view
// column's line of CREATE VIEW. The text stands as stored; what follows it
// is never commented out; a text without such a comment gives the bytes it
// always gave.

#include "CCheckConstraint.h"
#include "TrailingCommentCases.h"
#include "ViewTestFixture.h"

namespace {

using textconstants::CRLF;
using trailingcomment::BreakAfter;
using trailingcomment::ExpectRestOutsideComments;
using trailingcomment::kUserTexts;
using trailingcomment::TextOf;

} // namespace

class TrailingCommentSQLTest : public ViewTest {
protected:
    CCheckConstraint* ConstraintOn(CTable* table, const QString& condition)
    {
        auto constraint = std::make_unique<CCheckConstraint>();
        CCheckConstraint* added = constraint.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(constraint));
        EXPECT_TRUE(added->AddCheckConstraintSilently(table->lngTableID()));
        udtCheckConstraintProperties record = added->udtCheckConstraintProperties();
        record.strCheckConstraintSQL = condition;
        added->setUdtCheckConstraintProperties(record);
        return added;
    }
};

TEST_F(TrailingCommentSQLTest, AComputedColumnsCommaIsNeverCommentedOut)
{
    for (const auto& c : kUserTexts) {
        SCOPED_TRACE(c.text);
        const QString text = TextOf(c);
        CTable* table = AddTable(QStringLiteral("T") + QString::number(dbs->lngTableCount()));
        udtColumnProperties computed = Column(QStringLiteral("CC"), QStringLiteral("Integer"));
        computed.strComputedValue = text;
        ASSERT_TRUE(Append(table, computed));
        int32_t nameWidth = 0;
        int32_t typeWidth = 0;
        const QString line = table->clsColumn(1)->GenerateSQL(nameWidth, typeWidth);
        const QString head = QStringLiteral("CC") + QString(12, QLatin1Char(' ')) + QStringLiteral("AS ");
        EXPECT_EQ(line, head + text + BreakAfter(c) + QStringLiteral(",") + CRLF);
        ExpectRestOutsideComments(line, head.size() + text.size());
        // In the whole statement the next line stands outside the comment too.
        udtColumnProperties after = Column(QStringLiteral("After"), QStringLiteral("Integer"));
        ASSERT_TRUE(Append(table, after));
        const QString statement = table->GenerateSQL(nameWidth, typeWidth);
        const qsizetype at = statement.indexOf(QStringLiteral("AS ") + text);
        ASSERT_GE(at, 0);
        ExpectRestOutsideComments(statement, at + 3 + text.size());
    }
}

TEST_F(TrailingCommentSQLTest, ACheckConditionsClosingBracketIsNeverCommentedOut)
{
    for (const auto& c : kUserTexts) {
        SCOPED_TRACE(c.text);
        const QString text = TextOf(c);
        CCheckConstraint* constraint = ConstraintOn(orders, text);
        const QString statement = constraint->GenerateSQL();
        const QString head = QStringLiteral("ALTER TABLE Orders ADD CONSTRAINT ") + constraint->strCheckConstraintName()
                             + CRLF + QStringLiteral("CHECK ( ");
        EXPECT_EQ(statement, head + text + BreakAfter(c) + QStringLiteral(" )"));
        ExpectRestOutsideComments(statement, head.size() + text.size());
    }
}

TEST_F(TrailingCommentSQLTest, AViewColumnKeepsItsNameAfterASelectTextEndingInAComment)
{
    for (const auto& c : kUserTexts) {
        SCOPED_TRACE(c.text);
        const QString text = TextOf(c);
        CView* view = AddView(QStringLiteral("V") + QString::number(dbs->lngViewCount()));
        ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
        ASSERT_TRUE(Compute(view, text, QStringLiteral("Calc")));
        ASSERT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("Code")));
        const QString statement = view->GenerateSQL(false);
        const QString line = QStringLiteral("\t ") + text + BreakAfter(c) + QStringLiteral(" AS Calc") + CRLF;
        const QString next = QStringLiteral("\t,o.Code\tAS\tCode") + CRLF;
        const qsizetype at = statement.indexOf(line + next);
        ASSERT_GE(at, 0) << statement.toStdString();
        ExpectRestOutsideComments(statement, at + 2 + text.size());
    }
}

// A picked column keeps its select text as a reference; one that a file
// left ending in a comment gets its tab, AS, tab and name on the next line,
// unpadded.
TEST_F(TrailingCommentSQLTest, APickedColumnsNameGoesOnTheNextLineAfterATrailingComment)
{
    CView* view = AddView(QStringLiteral("Picked"));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    ASSERT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("OrderID")));
    udtViewColumnProperties record;
    record.strComputedValue = QStringLiteral("o.Code -- x");
    ASSERT_TRUE(view->AddColumnSilently(record, {udtSubColumn{QStringLiteral("o"), QStringLiteral("Code")}}));
    ASSERT_FALSE(view->clsColumn(2)->IsComputed());
    const QString statement = view->GenerateSQL(false);
    const QString lines = CRLF + QStringLiteral("\t,o.Code -- x") + CRLF + QStringLiteral("\tAS\tCode") + CRLF;
    const qsizetype at = statement.indexOf(lines);
    ASSERT_GE(at, 0) << statement.toStdString();
    ExpectRestOutsideComments(statement, statement.indexOf(QStringLiteral("-- x")) + 4);
}
