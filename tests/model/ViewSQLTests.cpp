// The CREATE VIEW text of a generated view: the frame, the alignment, the
// column and FROM lists, and the joins derived from the document's foreign
// keys, written as nested ANSI joins or as WHERE conditions.

#include "ViewTestFixture.h"

#include <initializer_list>
#include <utility>

namespace {

using textconstants::CRLF;

// ViewSQLLines written with "→" for a tab and "·" for a blank, each followed by
// CR LF.
QString ViewSQLLines(std::initializer_list<const char*> lines)
{
    QString text;
    for (const char* line : lines) {
        QString decoded = QString::fromUtf8(line);
        decoded.replace(QChar(0x2192), QLatin1Char('\t'));
        decoded.replace(QChar(0x00B7), QLatin1Char(' '));
        text += decoded + CRLF;
    }
    return text;
}

using KeyPairs = std::vector<std::pair<QString, QString>>;

} // namespace

// The view fixture's document without its two tables: the worked examples
// bring their own Orders and Customers.
class ViewSQLTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        while (dbs->lngTableCount() > 0)
            dbs->RemoveAt<CTable>(dbs->lngTableCount());
        customers = nullptr;
        orders = nullptr;
        dbs->BuildNameLookup();
    }
    // No step of the generation may have failed on the way.
    void TearDown() override
    {
        for (const QString& message : ShownMessages())
            EXPECT_FALSE(message.contains(QStringLiteral("Error#"))) << message.toStdString();
        ViewTest::TearDown();
    }

    // A table with its key columns first, then the others (all Integer).
    CTable* Table(const QString& name, const QStringList& keyColumns, const QStringList& otherColumns,
                  const QString& owner = QString())
    {
        CTable* table = AddTable(name);
        for (const QString& column : keyColumns)
            EXPECT_TRUE(Append(table, Column(column, QStringLiteral("Integer"), true)));
        for (const QString& column : otherColumns)
            EXPECT_TRUE(Append(table, Column(column, QStringLiteral("Integer"))));
        if (!owner.isEmpty()) {
            udtTableProperties record = table->udtTableProperties();
            record.strOwner = owner;
            table->setUdtTableProperties(record);
        }
        return table;
    }

    // A key from child to parent on the parent's primary key, with the
    // given pairs (child column, parent column).
    CForeignKey* Key(CTable* child, CTable* parent, const KeyPairs& pairs)
    {
        CForeignKey* key = NewKey();
        udtForeignKeyProperties record;
        record.blnUseCustomName = true;
        record.strRootName = QStringLiteral("FK") + QString::number(++keyCount);
        ForeignKeyColumnList columns(1);
        for (const auto& pair : pairs)
            columns.push_back(udtForeignKeyColumn{pair.first, pair.second, QString()});
        EXPECT_TRUE(key->ReverseEngineerForeignKey(child->strTableName(), parent->strTableName(), record, columns,
                                                   QStringLiteral("PRIMARYKEYCONSTRAINT")));
        return key;
    }

    CView* SQLView(const QString& name, const QString& owner = QString())
    {
        CView* view = AddView(name);
        udtViewProperties record = view->udtViewProperties();
        record.strOwner = owner;
        view->setUdtViewProperties(record);
        return view;
    }
    static void SetJoinLocation(CView* view, int32_t location)
    {
        udtViewProperties record = view->udtViewProperties();
        record.enuJoinLocation = location;
        view->setUdtViewProperties(record);
    }
    static void SetUserSQL(CView* view, const QString& userSQL)
    {
        udtViewProperties record = view->udtViewProperties();
        record.strUserSQL = userSQL;
        view->setUdtViewProperties(record);
    }
    static QString InLocation(CView* view, int32_t location, bool userSQL = true)
    {
        SetJoinLocation(view, location);
        return view->GenerateSQL(userSQL);
    }
    // A picked column under a name of its own.
    static bool PickAs(CView* view, const QString& alias, const QString& column, const QString& name)
    {
        udtViewColumnProperties record;
        record.strComputedValue = alias + QLatin1Char('.') + column;
        record.blnUseCustomName = true;
        record.strColumnName = name;
        return view->AddColumnSilently(record, {udtSubColumn{alias, column}});
    }

    // The first worked example: Orders o with Customers c as its left outer
    // child, joined by the key Orders.CustID -> Customers.ID.
    CView* OrderCustomerView()
    {
        CTable* orderTable = Table(QStringLiteral("Orders"), {QStringLiteral("OrderID")},
                                   {QStringLiteral("CustID"), QStringLiteral("Qty"), QStringLiteral("Price")});
        CTable* customerTable = Table(QStringLiteral("Customers"), {QStringLiteral("ID")}, {QStringLiteral("Name")});
        Key(orderTable, customerTable, {{QStringLiteral("CustID"), QStringLiteral("ID")}});
        CView* view = SQLView(QStringLiteral("vwOrderCustomer"), QStringLiteral("dbo"));
        EXPECT_TRUE(AddSource(view, orderTable, QStringLiteral("o")));
        EXPECT_TRUE(AddSource(view, customerTable, QStringLiteral("c"), QStringLiteral("o")));
        EXPECT_TRUE(view->UpdateFromObjectJoinType(2, enuJoinLeftOuter));
        EXPECT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("OrderID")));
        EXPECT_TRUE(PickAs(view, QStringLiteral("c"), QStringLiteral("Name"), QStringLiteral("CustomerName")));
        EXPECT_TRUE(Compute(view, QStringLiteral("o.Qty * o.Price"), QStringLiteral("Total")));
        return view;
    }

    // The second worked example's tables and keys: OrderLines is the child
    // of Orders (two pairs) and of Products.
    void OrderLineTables()
    {
        orderTable = Table(QStringLiteral("Orders"), {QStringLiteral("OrderID"), QStringLiteral("ShopID")}, {});
        lineTable = Table(QStringLiteral("OrderLines"), {QStringLiteral("LineID")},
                          {QStringLiteral("OrderID"), QStringLiteral("ShopID"), QStringLiteral("ProductID"),
                           QStringLiteral("Quantity")});
        productTable = Table(QStringLiteral("Products"), {QStringLiteral("ProductID")}, {});
        Key(lineTable, orderTable,
            {{QStringLiteral("OrderID"), QStringLiteral("OrderID")}, {QStringLiteral("ShopID"), QStringLiteral("ShopID")}});
        Key(lineTable, productTable, {{QStringLiteral("ProductID"), QStringLiteral("ProductID")}});
    }

    int32_t keyCount = 0;
    CTable* orderTable = nullptr;
    CTable* lineTable = nullptr;
    CTable* productTable = nullptr;
};

// ---- The worked examples -----------------------------------------------------------------

TEST_F(ViewSQLTest, OrderCustomerExampleInBothJoinLocations)
{
    CView* view = OrderCustomerView();
    const QString head = ViewSQLLines({"CREATE·VIEW·dbo.vwOrderCustomer", "AS", "SELECT"});

    const QString from = ViewSQLLines({
        "→·o.OrderID→AS→OrderID",
        "→,c.Name···→AS→CustomerName",
        "→,o.Qty·*·o.Price·AS·Total",
        "FROM",
        "→·Orders···→AS→o",
        "→→LEFT·OUTER·JOIN·Customers→AS→c",
        "→→ON·(·o.CustID·→=··→c.ID·)",
    });
    EXPECT_EQ(InLocation(view, enuJoinLocationFromClause), head + from);
    // No current server takes "*=": the outer join is written in the FROM
    // clause in either location, and the stored location stays.
    EXPECT_EQ(InLocation(view, enuJoinLocationWhereClause), head + from);
    EXPECT_EQ(view->udtViewProperties().enuJoinLocation, enuJoinLocationWhereClause);

    // The user SQL follows after an empty line, as typed; the preview
    // leaves it out.
    SetUserSQL(view, QStringLiteral("  AND o.Qty > 0  "));
    EXPECT_EQ(view->GenerateSQL(true), head + from + CRLF + QStringLiteral("AND o.Qty > 0"));
    EXPECT_EQ(view->GenerateSQL(false), head + from);
    EXPECT_TRUE(ShownMessages().isEmpty());
}

TEST_F(ViewSQLTest, OrderLineExampleNestsJoinsAndAlignsConditions)
{
    OrderLineTables();
    CView* view = SQLView(QStringLiteral("OrderLineProducts"));
    ASSERT_TRUE(AddSource(view, orderTable, QStringLiteral("o")));
    ASSERT_TRUE(AddSource(view, lineTable, QStringLiteral("l"), QStringLiteral("o")));
    ASSERT_TRUE(AddSource(view, productTable, QStringLiteral("p"), QStringLiteral("l")));
    ASSERT_TRUE(view->UpdateFromObjectJoinType(3, enuJoinLeftOuter));
    ASSERT_TRUE(Pick(view, QStringLiteral("l"), QStringLiteral("Quantity")));   // W is 10
    const QString head = ViewSQLLines({"CREATE·VIEW·OrderLineProducts", "AS", "SELECT"});

    EXPECT_EQ(InLocation(view, enuJoinLocationFromClause), head + ViewSQLLines({
                                                                   "→·l.Quantity→AS→Quantity",
                                                                   "FROM",
                                                                   "→·Orders····→AS→o",
                                                                   "→→INNER·JOIN·OrderLines→AS→l",
                                                                   "→→→LEFT·OUTER·JOIN·Products··→AS→p",
                                                                   "→→→ON·(·l.ProductID→=··→p.ProductID·)",
                                                                   "→→ON·(·····o.OrderID··→=··→l.OrderID",
                                                                   "→→·····AND·o.ShopID···→=··→l.ShopID·)",
                                                               }));
    // With the outer join both locations give the ANSI form; with inner
    // joins only, the WHERE clause aligns the conditions.
    EXPECT_EQ(InLocation(view, enuJoinLocationWhereClause), InLocation(view, enuJoinLocationFromClause));
    ASSERT_TRUE(view->UpdateFromObjectJoinType(3, enuJoinInner));
    EXPECT_EQ(InLocation(view, enuJoinLocationWhereClause), head + ViewSQLLines({
                                                                    "→·l.Quantity····→AS→Quantity",
                                                                    "FROM",
                                                                    "→·Orders········→AS→o",
                                                                    "→,OrderLines····→AS→l",
                                                                    "→,Products······→AS→p",
                                                                    "WHERE",
                                                                    "→····o.OrderID·→=··→l.OrderID",
                                                                    "→AND·o.ShopID··→=··→l.ShopID",
                                                                    "→AND·l.ProductID→=··→p.ProductID",
                                                                }));
}

// ---- Frame and lists ----------------------------------------------------------------------

TEST_F(ViewSQLTest, FrameAndListEdgeCases)
{
    CTable* orderTable = Table(QStringLiteral("Orders"), {QStringLiteral("OrderID")}, {QStringLiteral("Qty")});
    CTable* shopTable = Table(QStringLiteral("Shops"), {QStringLiteral("ShopID")}, {});

    // Without columns SELECT is followed by FROM; without from-objects the
    // text ends with FROM and its line break.
    CView* empty = SQLView(QStringLiteral("Empty"));
    for (const int32_t location : {enuJoinLocationFromClause, enuJoinLocationWhereClause})
        EXPECT_EQ(InLocation(empty, location), ViewSQLLines({"CREATE·VIEW·Empty", "AS", "SELECT", "FROM"})) << location;

    // A hand-written view returns its statement without the blanks at its
    // ends, whatever else it holds.
    CView* manual = SQLView(QStringLiteral("Manual"));
    ASSERT_TRUE(AddSource(manual, orderTable, QStringLiteral("o")));
    ASSERT_TRUE(Pick(manual, QStringLiteral("o"), QStringLiteral("Qty")));
    SetUserSQL(manual, QStringLiteral("WHERE o.Qty > 0"));
    udtViewProperties record = manual->udtViewProperties();
    record.blnManualEdit = true;
    record.strViewSQL = QStringLiteral("  CREATE VIEW Manual\r\nAS\r\nSELECT 1 AS One\r\n  ");
    manual->setUdtViewProperties(record);
    EXPECT_EQ(manual->GenerateSQL(true), QStringLiteral("CREATE VIEW Manual\r\nAS\r\nSELECT 1 AS One\r\n"));

    // A longer computed column moves no AS; with only computed columns the
    // ANSI form has W 0 and writes its source names unpadded; a single
    // source without joins ends the text without a line break; the WHERE
    // form without joins has no WHERE line; user SQL of blanks only still
    // adds the line break.
    CView* computed = SQLView(QStringLiteral("Computed"));
    ASSERT_TRUE(AddSource(computed, orderTable, QStringLiteral("o")));
    ASSERT_TRUE(Compute(computed, QStringLiteral("o.Qty * 100 + o.OrderID"), QStringLiteral("Score")));
    const QString computedHead = ViewSQLLines({"CREATE·VIEW·Computed", "AS", "SELECT", "→·o.Qty·*·100·+·o.OrderID·AS·Score",
                                        "FROM"});
    EXPECT_EQ(InLocation(computed, enuJoinLocationFromClause), computedHead + QStringLiteral("\t Orders\tAS\to"));
    ASSERT_TRUE(Pick(computed, QStringLiteral("o"), QStringLiteral("Qty")));
    SetUserSQL(computed, QStringLiteral("   "));
    EXPECT_EQ(InLocation(computed, enuJoinLocationFromClause),
              ViewSQLLines({"CREATE·VIEW·Computed", "AS", "SELECT", "→·o.Qty·*·100·+·o.OrderID·AS·Score", "→,o.Qty→AS→Qty",
                     "FROM"})
                  + QStringLiteral("\t Orders\tAS\to") + CRLF);
    EXPECT_EQ(InLocation(computed, enuJoinLocationWhereClause),
              ViewSQLLines({"CREATE·VIEW·Computed", "AS", "SELECT", "→·o.Qty·*·100·+·o.OrderID·AS·Score",
                     "→,o.Qty·····→AS→Qty", "FROM", "→·Orders····→AS→o"})
                  + CRLF);

    // Views are never joined: one entry each, the last without a line break.
    CView* overViews = SQLView(QStringLiteral("OverViews"));
    ASSERT_TRUE(AddSource(overViews, empty));
    ASSERT_TRUE(AddSource(overViews, computed));
    EXPECT_TRUE(InLocation(overViews, enuJoinLocationFromClause)
                    .endsWith(ViewSQLLines({"FROM", "→·Empty→AS→E"}) + QStringLiteral("\t,Computed\tAS\tC")));

    // An unjoined table stands before the join tree of the others.
    Key(orderTable, shopTable, {{QStringLiteral("Qty"), QStringLiteral("ShopID")}});
    CTable* noteTable = Table(QStringLiteral("Notes"), {QStringLiteral("NoteID")}, {});
    CView* mixed = SQLView(QStringLiteral("Mixed"));
    ASSERT_TRUE(AddSource(mixed, shopTable, QStringLiteral("s")));
    ASSERT_TRUE(AddSource(mixed, orderTable, QStringLiteral("o"), QStringLiteral("s")));
    ASSERT_TRUE(AddSource(mixed, noteTable, QStringLiteral("n")));
    EXPECT_TRUE(InLocation(mixed, enuJoinLocationFromClause)
                    .endsWith(ViewSQLLines({"FROM", "→·Notes→AS→n", "→,Shops→AS→s", "→→INNER·JOIN·Orders→AS→o",
                                     "→→ON·(·s.ShopID→=··→o.Qty·)"})));
}

// ---- Joins ----------------------------------------------------------------------------------

TEST_F(ViewSQLTest, JoinDerivationEdgeCases)
{
    CTable* staff = Table(QStringLiteral("Staff"), {QStringLiteral("StaffID")}, {QStringLiteral("ManagerID")});
    Key(staff, staff, {{QStringLiteral("ManagerID"), QStringLiteral("StaffID")}});
    CTable* orderTable = Table(QStringLiteral("Orders"), {QStringLiteral("OrderID")},
                               {QStringLiteral("TakenBy"), QStringLiteral("PackedBy")});
    Key(orderTable, staff, {{QStringLiteral("TakenBy"), QStringLiteral("StaffID")}});
    Key(orderTable, staff, {{QStringLiteral("PackedBy"), QStringLiteral("StaffID")}});

    struct Case {
        const char* what;
        std::vector<std::pair<CTable*, const char*>> sources;   // alias s1, s2, ...: (table, parent alias)
        QString where;                                        // the WHERE lines
    };
    const std::vector<Case> cases = {
        // A self-referencing key: the parent from-object takes the key's parent column.
        {"self key", {{staff, ""}, {staff, "s1"}}, ViewSQLLines({"→s1.StaffID→=··→s2.ManagerID"})},
        // Only the first of two keys between the same tables gives conditions.
        {"two keys", {{staff, ""}, {orderTable, "s1"}}, ViewSQLLines({"→s1.StaffID→=··→s2.TakenBy"})},
        // The parent alias names its from-object ignoring case.
        {"case", {{staff, ""}, {orderTable, "S1"}}, ViewSQLLines({"→s1.StaffID→=··→s2.TakenBy"})},
        // Two groups: two trees in the ANSI form, a condition each here.
        {"groups",
         {{staff, ""}, {orderTable, "s1"}, {staff, ""}, {orderTable, "s3"}},
         ViewSQLLines({"→····s1.StaffID→=··→s2.TakenBy", "→AND·s3.StaffID→=··→s4.TakenBy"})},
    };
    for (const Case& c : cases) {
        CView* view = SQLView(QString::fromUtf8(c.what).remove(QLatin1Char(' ')));
        for (size_t i = 0; i < c.sources.size(); ++i)
            ASSERT_TRUE(AddSource(view, c.sources[i].first, QStringLiteral("s") + QString::number(i + 1),
                                  QString::fromUtf8(c.sources[i].second)))
                << c.what;
        SetJoinLocation(view, enuJoinLocationWhereClause);
        const QString text = view->GenerateSQL(true);
        EXPECT_TRUE(text.endsWith(QStringLiteral("WHERE") + CRLF + c.where)) << c.what << "\n" << text.toStdString();
    }

    // The two groups as ANSI trees: the second begins with a tab and a comma.
    CView* groups = dbs->clsView(dbs->lngViewCount());
    EXPECT_TRUE(InLocation(groups, enuJoinLocationFromClause)
                    .endsWith(ViewSQLLines({"FROM", "→·Staff→AS→s1", "→→INNER·JOIN·Orders→AS→s2",
                                     "→→ON·(·s1.StaffID→=··→s2.TakenBy·)", "→,Staff→AS→s3",
                                     "→→INNER·JOIN·Orders→AS→s4", "→→ON·(·s3.StaffID→=··→s4.TakenBy·)"})));
}

// Any outer join (the child's join type decides) puts the whole view into
// the FROM clause whatever its join location: only a full outer join warns.
// Inner joins keep the WHERE clause.
TEST_F(ViewSQLTest, AnyOuterJoinIsWrittenInTheFromClause)
{
    CView* view = OrderCustomerView();
    ASSERT_TRUE(view->UpdateFromObjectJoinType(1, enuJoinInner));
    const QString warning = QStringLiteral("CView::GenerateSQL( vwOrderCustomer ).") + CRLF
                            + QStringLiteral("Warning.  A Full Outer Join cannot be written in the Where clause; the "
                                             "joins of this View are written in the From clause.");
    struct Case {
        int32_t parentType;
        int32_t childType;
        const char* whereLine;   // empty: written with ANSI joins
        const char* ansiKeyword;
        bool warns;
    };
    const std::vector<Case> cases = {
        {enuJoinInner, enuJoinInner, "→o.CustID·····→=··→c.ID", "INNER·JOIN·", false},
        {enuJoinInner, enuJoinLeftOuter, "", "LEFT·OUTER·JOIN·", false},
        {enuJoinInner, enuJoinRightOuter, "", "RIGHT·OUTER·JOIN·", false},
        // The parent's own join type does not count.
        {enuJoinRightOuter, enuJoinLeftOuter, "", "LEFT·OUTER·JOIN·", false},
        {enuJoinFullOuter, enuJoinInner, "→o.CustID·····→=··→c.ID", "INNER·JOIN·", false},
        {enuJoinRightOuter, enuJoinFullOuter, "", "FULL·OUTER·JOIN·", true},
        {enuJoinInner, enuJoinFullOuter, "", "FULL·OUTER·JOIN·", true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(view->UpdateFromObjectJoinType(1, c.parentType));
        ASSERT_TRUE(view->UpdateFromObjectJoinType(2, c.childType));
        const QString ansi = InLocation(view, enuJoinLocationFromClause);
        EXPECT_TRUE(ansi.contains(ViewSQLLines({"→·Orders···→AS→o"}) + QStringLiteral("\t\t")
                                  + ViewSQLLines({c.ansiKeyword}).chopped(2) + QStringLiteral("Customers")))
            << c.parentType << c.childType;
        ui().messageBoxes.clear();
        const QString where = InLocation(view, enuJoinLocationWhereClause);
        EXPECT_FALSE(where.contains(QStringLiteral("*=")) || where.contains(QStringLiteral("=*")));
        if (*c.whereLine) {
            EXPECT_TRUE(where.endsWith(QStringLiteral("WHERE") + CRLF + ViewSQLLines({c.whereLine})))
                << c.parentType << c.childType;
        } else {
            EXPECT_EQ(where, ansi) << c.parentType << c.childType;
            EXPECT_EQ(view->udtViewProperties().enuJoinLocation, enuJoinLocationWhereClause);
        }
        EXPECT_EQ(ShownMessages(), c.warns ? QStringList{warning} : QStringList{}) << c.parentType << c.childType;
    }

    // A full outer join type on a from-object that is not joined changes
    // nothing.
    CTable* noteTable = Table(QStringLiteral("Notes"), {QStringLiteral("NoteID")}, {});
    ASSERT_TRUE(view->UpdateFromObjectJoinType(2, enuJoinInner));
    ASSERT_TRUE(AddSource(view, noteTable, QStringLiteral("n")));
    ASSERT_TRUE(view->UpdateFromObjectJoinType(3, enuJoinFullOuter));
    ui().messageBoxes.clear();
    EXPECT_TRUE(InLocation(view, enuJoinLocationWhereClause)
                    .endsWith(ViewSQLLines({"→,Notes········→AS→n", "WHERE", "→o.CustID·····→=··→c.ID"})));
    EXPECT_TRUE(ShownMessages().isEmpty());
}

// Sources are written with their owners; the widths count them.
TEST_F(ViewSQLTest, OwnerQualifiedSourcesKeepTheAlignment)
{
    CTable* orderTable = Table(QStringLiteral("Orders"), {QStringLiteral("OrderID")}, {QStringLiteral("CustID")},
                               QStringLiteral("sales"));
    CTable* customerTable = Table(QStringLiteral("Customers"), {QStringLiteral("ID")}, {});
    Key(orderTable, customerTable, {{QStringLiteral("CustID"), QStringLiteral("ID")}});
    CView* inner = SQLView(QStringLiteral("Recent"), QStringLiteral("reports"));
    CView* view = SQLView(QStringLiteral("Owned"), QStringLiteral("dbo"));
    ASSERT_TRUE(AddSource(view, orderTable, QStringLiteral("o")));
    ASSERT_TRUE(AddSource(view, customerTable, QStringLiteral("c"), QStringLiteral("o")));
    ASSERT_TRUE(AddSource(view, inner, QStringLiteral("r")));
    ASSERT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("OrderID")));
    const QString head = ViewSQLLines({"CREATE·VIEW·dbo.Owned", "AS", "SELECT"});

    EXPECT_EQ(InLocation(view, enuJoinLocationWhereClause), head + ViewSQLLines({
                                                                    "→·o.OrderID·········→AS→OrderID",
                                                                    "FROM",
                                                                    "→·sales.Orders······→AS→o",
                                                                    "→,Customers·········→AS→c",
                                                                    "→,reports.Recent····→AS→r",
                                                                    "WHERE",
                                                                    "→o.CustID··········→=··→c.ID",
                                                                }));
    EXPECT_EQ(InLocation(view, enuJoinLocationFromClause), head + ViewSQLLines({
                                                                   "→·o.OrderID→AS→OrderID",
                                                                   "FROM",
                                                                   "→·reports.Recent→AS→r",
                                                                   "→,sales.Orders→AS→o",
                                                                   "→→INNER·JOIN·Customers→AS→c",
                                                                   "→→ON·(·o.CustID·→=··→c.ID·)",
                                                               }));
    // Everything but the SQL text keeps the names without owner.
    EXPECT_EQ(view->GetFromObjectNameByIndex(1), QStringLiteral("Orders"));
    EXPECT_EQ(view->GetFromObjectNameByAlias(QStringLiteral("r")), QStringLiteral("Recent"));
}

// The ANSI writer takes parents before their children, whatever the list
// order; the view's own list stays as it is.
TEST_F(ViewSQLTest, ChildrenBeforeParentsStillGiveWholeNestedTrees)
{
    OrderLineTables();
    CView* view = SQLView(QStringLiteral("Reversed"));
    ASSERT_TRUE(AddSource(view, productTable, QStringLiteral("p")));
    ASSERT_TRUE(AddSource(view, lineTable, QStringLiteral("l")));
    ASSERT_TRUE(AddSource(view, orderTable, QStringLiteral("o")));
    ASSERT_TRUE(view->UpdateFromObjectParentAlias(1, QStringLiteral("l")));
    ASSERT_TRUE(view->UpdateFromObjectParentAlias(2, QStringLiteral("o")));
    ASSERT_TRUE(view->UpdateFromObjectJoinType(1, enuJoinLeftOuter));
    ASSERT_TRUE(Pick(view, QStringLiteral("l"), QStringLiteral("Quantity")));

    EXPECT_TRUE(InLocation(view, enuJoinLocationFromClause)
                    .endsWith(ViewSQLLines({
                        "FROM",
                        "→·Orders····→AS→o",
                        "→→INNER·JOIN·OrderLines→AS→l",
                        "→→→LEFT·OUTER·JOIN·Products··→AS→p",
                        "→→→ON·(·l.ProductID→=··→p.ProductID·)",
                        "→→ON·(·····o.OrderID··→=··→l.OrderID",
                        "→→·····AND·o.ShopID···→=··→l.ShopID·)",
                    })));
    EXPECT_EQ(Aliases(view), (QStringList{QStringLiteral("p"), QStringLiteral("l"), QStringLiteral("o")}));
    // The WHERE form of inner joins gives the same conditions, the parent
    // first.
    ASSERT_TRUE(view->UpdateFromObjectJoinType(1, enuJoinInner));
    EXPECT_TRUE(InLocation(view, enuJoinLocationWhereClause)
                    .endsWith(ViewSQLLines({"WHERE", "→····l.ProductID→=··→p.ProductID", "→AND·o.OrderID·→=··→l.OrderID",
                                     "→AND·o.ShopID··→=··→l.ShopID"})));

    // Two from-objects that name each other both count as roots: the
    // writing ends, with each written once.
    CTable* staff = Table(QStringLiteral("Staff"), {QStringLiteral("StaffID")}, {QStringLiteral("ManagerID")});
    Key(staff, staff, {{QStringLiteral("ManagerID"), QStringLiteral("StaffID")}});
    CView* cycle = SQLView(QStringLiteral("Cycle"));
    ASSERT_TRUE(AddSource(cycle, staff, QStringLiteral("a")));
    ASSERT_TRUE(AddSource(cycle, staff, QStringLiteral("b"), QStringLiteral("a")));
    ASSERT_TRUE(cycle->UpdateFromObjectParentAlias(1, QStringLiteral("b")));
    EXPECT_TRUE(InLocation(cycle, enuJoinLocationFromClause)
                    .endsWith(ViewSQLLines({"FROM", "→·Staff→AS→b", "→→INNER·JOIN·Staff→AS→a",
                                     "→→ON·(·b.StaffID→=··→a.ManagerID·)"})));
}

// Every name the statement writes goes through the identifier writer.
TEST_F(ViewSQLTest, ReservedWordsAreBracketed)
{
    CTable* orderTable = Table(QStringLiteral("Order"), {QStringLiteral("Key")}, {QStringLiteral("Percent")},
                               QStringLiteral("User"));
    CTable* lineTable = Table(QStringLiteral("Procedure"), {QStringLiteral("LineID")}, {QStringLiteral("Order")});
    Key(lineTable, orderTable, {{QStringLiteral("Order"), QStringLiteral("Key")}});
    CView* view = SQLView(QStringLiteral("Select"), QStringLiteral("Table"));
    ASSERT_TRUE(AddSource(view, orderTable));
    ASSERT_TRUE(AddSource(view, lineTable, QString(), QStringLiteral("O")));
    ASSERT_TRUE(Pick(view, QStringLiteral("O"), QStringLiteral("Key")));
    ASSERT_TRUE(Pick(view, QStringLiteral("P"), QStringLiteral("Order")));
    ASSERT_TRUE(Compute(view, QStringLiteral("O.[Percent] / 100"), QStringLiteral("Percent")));
    ASSERT_EQ(Aliases(view), (QStringList{QStringLiteral("O"), QStringLiteral("P")}));
    const QString head = ViewSQLLines({"CREATE·VIEW·[Table].[Select]", "AS", "SELECT"});

    EXPECT_EQ(InLocation(view, enuJoinLocationFromClause), head + ViewSQLLines({
                                                                   "→·O.[Key]··→AS→[Key]",
                                                                   "→,P.[Order]→AS→[Order]",
                                                                   "→,O.[Percent]·/·100·AS·[Percent]",
                                                                   "FROM",
                                                                   "→·[User].[Order]→AS→O",
                                                                   "→→INNER·JOIN·[Procedure]→AS→P",
                                                                   "→→ON·(·O.[Key]··→=··→P.[Order]·)",
                                                               }));
    EXPECT_EQ(InLocation(view, enuJoinLocationWhereClause), head + ViewSQLLines({
                                                                    "→·O.[Key]···········→AS→[Key]",
                                                                    "→,P.[Order]·········→AS→[Order]",
                                                                    "→,O.[Percent]·/·100·AS·[Percent]",
                                                                    "FROM",
                                                                    "→·[User].[Order]····→AS→O",
                                                                    "→,[Procedure]·······→AS→P",
                                                                    "WHERE",
                                                                    "→O.[Key]···········→=··→P.[Order]",
                                                                }));
}
