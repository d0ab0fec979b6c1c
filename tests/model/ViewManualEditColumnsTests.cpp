// The column names read out of hand-written CREATE VIEW statements, the
// display string of those names and the view-column position test.

#include "ViewTestFixture.h"

TEST_F(ViewTest, ColumnNamesOfHandWrittenStatements)
{
    // At 130 characters the name is over the limit, so it is cut to 125 and closed with three
    // dots, 128 in all.
    const QString longAlias = QString(130, QLatin1Char('n'));
    struct Case {
        QString statement;
        QStringList names;
    };
    // A column is named by its plain AS name, or else by the last part of its first dotted name,
    // so dbo.Customers.CustomerID gives CustomerID and c.First + ' ' + c.Last gives First. A list
    // in the header, as in v (x, y), wins over the SELECT list. Commas inside single quotes do not
    // split. The last column is taken when FROM is met, so SELECT a, b without FROM gives a alone.
    const std::vector<Case> cases = {
        {"CREATE VIEW dbo.v AS SELECT a, b AS bb, c.d FROM t", {"a", "bb", "d"}},
        {"CREATE VIEW v (x, y) AS SELECT a, b FROM t", {"x", "y"}},
        {"CREATE VIEW v AS SELECT ISNULL(a, 0) AS a2, 'p,q' AS pq FROM t", {"a2", "pq"}},
        {"CREATE VIEW v AS SELECT dbo.Customers.CustomerID, [c].[Name] FROM Customers c", {"CustomerID", "[Name]"}},
        {"create view v\r\nas\r\n\tselect a,\r\n\t\tb as bb\r\n\tfrom t", {"a", "bb"}},
        {"CREATE VIEW v AS -- the list\r\nSELECT a /* , hidden */ , c FROM t", {"a", "c"}},
        // Modifiers after SELECT are no columns.
        {"CREATE VIEW v AS SELECT DISTINCT a, b FROM t", {"a", "b"}},
        {"CREATE VIEW v AS SELECT TOP 10 a FROM t", {"a"}},
        {"CREATE VIEW v AS SELECT ALL TOP (5) PERCENT WITH TIES a, b FROM t ORDER BY a", {"a", "b"}},
        {"CREATE VIEW v AS SELECT DISTINCT TOP(3)a, b FROM t", {"a", "b"}},
        // FROM ends the list only as a whole word.
        {"CREATE VIEW v AS SELECT a, FromDate FROM t", {"a", "FromDate"}},
        {"CREATE VIEW v AS SELECT c.Afrodite, b FROM t", {"Afrodite", "b"}},
        {"CREATE VIEW v AS SELECT a, b FROM[t]", {"a", "b"}},
        // The scan starts after the header, whatever the view's name holds.
        {"CREATE VIEW SELECTED_ORDERS AS SELECT a FROM t", {"a"}},
        {"CREATE VIEW [Select From] AS SELECT a FROM t", {"a"}},
        {"CREATE VIEW dbo.[select] (x) AS SELECT a FROM t", {"x"}},
        // A double-quoted part is one part of the name, kept as written.
        {"CREATE VIEW v AS SELECT \"Order Lines\".ProductID, ol.\"Unit Price\", \"a\"\"b\" FROM \"Order Lines\" ol",
         {"ProductID", "\"Unit Price\"", "\"a\"\"b\""}},
        {"CREATE VIEW \"Sales by Region\" AS SELECT dbo.\"Order Lines\".[Qty], \"x, y\".z FROM t", {"[Qty]", "z"}},
        {"CREATE VIEW v AS SELECT 'say \"hi there\"', a AS \"b c\" FROM t", {"say", "a"}},
        // The scanner's documented misreadings stay.
        {"CREATE VIEW v AS SELECT * FROM t", {"*"}},
        {"CREATE VIEW v AS SELECT t.* FROM t", {"t"}},
        {"CREATE VIEW v AS SELECT COUNT(*), c.First + ' ' + c.Last, 'abc' FROM t", {"COUNT", "First", "abc"}},
        {"CREATE VIEW v AS SELECT [a,b], c FROM t", {"[a", "b]", "c"}},
        {"CREATE VIEW v AS SELECT a AS [x y] FROM t", {"a"}},
        {"CREATE VIEW v AS SELECT a, b", {"a"}},
        {"CREATE VIEW v AS SELECT a AS " + longAlias + " FROM t", {longAlias.left(125) + "..."}},
    };
    for (const Case& c : cases) {
        // The list starts with a stale entry to show that the parser replaces what the caller
        // passes in.
        QStringList names{QStringLiteral("stale")};
        EXPECT_TRUE(CView::ParseColumnsNamesFromViewSQL(c.statement, names, false)) << c.statement.toStdString();
        EXPECT_EQ(names, c.names) << c.statement.toStdString();
    }
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(QLatin1Char('\n')).toStdString();
}

// With the last argument false, a failed parse empties the list and returns false. With true it
// puts in one error entry and returns true, so the return value alone does not tell such a caller
// that the parse failed.
TEST_F(ViewTest, StatementsWithoutColumnsGiveTheErrorEntryOnlyWhenAsked)
{
    const QString error = QStringLiteral("**Error Parsing SQL Text**");
    for (const QString& statement : {QStringLiteral("CREATE VIEW v AS x"), QString(), QStringLiteral("SELECT")}) {
        QStringList names{QStringLiteral("stale")};
        EXPECT_FALSE(CView::ParseColumnsNamesFromViewSQL(statement, names, false)) << statement.toStdString();
        EXPECT_TRUE(names.isEmpty());
        EXPECT_TRUE(CView::ParseColumnsNamesFromViewSQL(statement, names, true));
        EXPECT_EQ(names, QStringList{error});
    }
    EXPECT_EQ(CView::DisplayColumBuildParsedColumnNameStringnNames({}, true), error);
    EXPECT_EQ(CView::DisplayColumBuildParsedColumnNameStringnNames({}, false), QString());
    // Names are joined by a carriage return and line feed. The flag matters for an empty list
    // only, so true has no effect here.
    EXPECT_EQ(CView::DisplayColumBuildParsedColumnNameStringnNames({QStringLiteral("a"), QStringLiteral("bb")}, true),
              QStringLiteral("a\r\nbb"));
}

TEST_F(ViewTest, ViewColumnPositionsAreValidWithinTheCount)
{
    CView* view = AddView(QStringLiteral("Positions"));
    // Positions count from 1, so in a view without columns even 1 is refused.
    for (int32_t i : {-1, 0, 1})
        EXPECT_FALSE(view->IsValidColumnIndex(i)) << i;
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    ASSERT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("OrderID")));
    ASSERT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("Code")));
    // With two columns the values on both sides of each end are tried: 0 and 3 fail, 1 and 2 pass.
    const std::vector<std::pair<int32_t, bool>> cases = {{0, false}, {1, true}, {2, true}, {3, false}};
    for (const auto& [index, valid] : cases)
        EXPECT_EQ(view->IsValidColumnIndex(index), valid) << index;
}

// The hand-written view gets no column objects here, so a view built on it finds the column names
// by parsing the stored statement: DISTINCT is skipped, o.Code gives Code, and COUNT(*) takes its
// AS name Orders.
TEST_F(ViewTest, AHandWrittenSourceOffersTheColumnsOfItsStatement)
{
    CView* manual = AddView(QStringLiteral("Manual"));
    udtViewProperties record = manual->udtViewProperties();
    record.blnManualEdit = true;
    record.strViewSQL =
        QStringLiteral("CREATE VIEW Manual AS SELECT DISTINCT o.Code, COUNT(*) AS Orders FROM Orders o");
    manual->setUdtViewProperties(record);
    CView* view = AddView(QStringLiteral("Over"));
    ASSERT_TRUE(AddSource(view, manual, QStringLiteral("m")));
    QStringList names;
    EXPECT_TRUE(view->GetFromObjectColumnNames(1, names));
    EXPECT_EQ(names, (QStringList{QStringLiteral("Code"), QStringLiteral("Orders")}));
}
