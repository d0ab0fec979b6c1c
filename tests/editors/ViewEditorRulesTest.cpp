// The view editor's rules without a window: the OK problems, Enter, names,
// the syntax check's preconditions, the from-object tree on a fixture of
// four tables (two keys between Orders and Customers, a key of Employees to
// itself, the chain Items - Orders - Customers), the column tree and its
// keys, the column buttons, the move targets and the sizing bars' bounds.

#include "CNamingConvention.h"
#include "model/ViewTestFixture.h"
#include "modListCommands.h"
#include "modViewEditorRules.h"

namespace {

using namespace vieweditor;
using textconstants::CRLF;

// Separates the parts of a tree key, as in "o" NUL "OrderID". It is a real character inside the
// QString, so keys have to be built by concatenation and not from one C string literal, which
// would end at it.
const QChar NUL = QChar(u'\0');

// Adds two tables and four foreign keys to the document of ViewTest. The from-object tree derives
// its follow nodes from these keys, so changing one here changes the expected trees below.
class ViewEditorRulesTest : public ViewTest {
protected:
    void SetUp() override
    {
        // Must come first: the document, orders and customers used below are set up by the base
        // fixture.
        ViewTest::SetUp();
        items = AddTable(QStringLiteral("Items"));
        Append(items, Column(QStringLiteral("ItemID"), QStringLiteral("Integer"), true));
        Append(items, Column(QStringLiteral("OrderID"), QStringLiteral("Integer")));
        employees = AddTable(QStringLiteral("Employees"));
        Append(employees, Column(QStringLiteral("EmployeeID"), QStringLiteral("Integer"), true));
        Append(employees, Column(QStringLiteral("ManagerID"), QStringLiteral("Integer")));
        // The child table is the first argument: the key made from items and orders is later found
        // by its child table being items. The same pair is added twice so that a test can show two
        // keys to one table giving a single follow node.
        SilentKey(orders, customers);
        SilentKey(orders, customers);
        SilentKey(employees, employees);
        SilentKey(items, orders);
        dbs->BuildNameLookup();
    }
    // Table ids are given out by the document, so expected lines are composed with this helper
    // instead of fixed numbers.
    static QString Id(const CTable* table) { return QString::number(table->lngTableID()); }
    // Each node as "parent>key|text|tag|ticked|bold", keys with NUL shown as "/".
    static QStringList Lines(const FromObjectTree& tree)
    {
        QStringList lines;
        for (const FromObjectNode& node : tree.nodes) {
            QString key = node.key;
            key.replace(NUL, QLatin1Char('/'));
            // A negative parent marks a root and prints as nothing before ">". Otherwise it is an
            // index into the same node vector. The parent's key goes in unreplaced, which suits
            // the plain aliases that are parents in these tests.
            const QString parent = node.parent < 0 ? QString() : tree.nodes[size_t(node.parent)].key;
            // The two flags print as digits without a separator: "10" is ticked and not bold, "01"
            // is bold and not ticked.
            lines.append(parent + QLatin1Char('>') + key + QLatin1Char('|') + node.text + QLatin1Char('|') +
                         QString::number(node.tag) + QLatin1Char('|') + QString::number(node.checked) +
                         QString::number(node.bold));
        }
        return lines;
    }
    // Same format without the parent, since a column's key already begins with the key of the root
    // it belongs to.
    static QStringList Lines(const ColumnTree& tree)
    {
        QStringList lines;
        for (const ColumnNode& node : tree.nodes) {
            QString key = node.key;
            key.replace(NUL, QLatin1Char('/'));
            lines.append(key + QLatin1Char('|') + node.text + QLatin1Char('|') + QString::number(node.tag) +
                         QLatin1Char('|') + QString::number(node.checked) + QString::number(node.bold));
        }
        return lines;
    }

    CTable* items = nullptr;
    CTable* employees = nullptr;
};

TEST(ViewEditorRules, ValidDataListsEveryProblemInCheckOrder)
{
    const struct {
        const char* what;
        // Filled by position: hand-written or not, the name taken from the text, the root name,
        // whether the name is already in use, the full name, and the number of columns.
        // Hand-written views are judged by the second value alone, so the last two cases ignore
        // the duplicate flag and the counts.
        ViewFacts facts;
        // Each problem ends with CRLF, the last one too, and a valid view gives an empty string.
        // Comparing the whole text therefore fixes wording, order and line ends together.
        QString lines;
    } cases[] = {
        {"valid wizard view", {false, {}, QStringLiteral("Root"), false, QStringLiteral("vwRoot"), 2}, QString()},
        {"blank root, duplicate, digit, no column",
         {false, {}, QString(), true, QStringLiteral("1vw"), 0},
         QStringLiteral(" - View Root Name must not be blank") + CRLF + QStringLiteral(" - View name must be unique") +
             CRLF + QStringLiteral(" - View name must not start with a number") + CRLF +
             QStringLiteral(" - View must have at least one column") + CRLF},
        {"duplicate and no column", {false, {}, QStringLiteral("R"), true, QStringLiteral("R"), 0},
         QStringLiteral(" - View name must be unique") + CRLF + QStringLiteral(" - View must have at least one column") +
             CRLF},
        {"hand-written with a name, nothing else checked", {true, QStringLiteral("V"), QString(), true, QString(), 0},
         QString()},
        {"hand-written without a name", {true, QString(), QStringLiteral("R"), false, QStringLiteral("R"), 3},
         QStringLiteral(" - View name must not be blank") + CRLF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ValidDataProblems(c.facts), c.lines);
    }
}

TEST_F(ViewEditorRulesTest, NameAndCaptionFollowTheBoxes)
{
    const CNamingConvention* convention = dbs->clsNamingConvention();
    ASSERT_NE(convention, nullptr);
    // The expected automatic name is asked of the convention, so the test holds whatever pattern
    // the convention uses.
    const QString automatic = convention->Namize(QStringLiteral("View"), QStringLiteral("Orders"), 1);
    const struct {
        const char* what;
        // By position: prefix, root, suffix, owner, the custom-name flag, then the hand-written
        // flag and its SQL text. In the automatic case the "x" and "y" of the boxes must not
        // appear in the name.
        NameBoxes boxes;
        // Asks for the owner in front of the name. The owner box is trimmed first: " dbo " gives
        // "dbo.v_Orders", while three spaces leave nothing and so add no dot either.
        bool owner;
        QString name;
    } cases[] = {
        {"automatic", {QStringLiteral("x"), QStringLiteral("Orders"), QStringLiteral("y"), QString(), false}, false,
         automatic},
        {"custom", {QStringLiteral("v_"), QStringLiteral("Orders"), QStringLiteral("_x"), QString(), true}, false,
         QStringLiteral("v_Orders_x")},
        {"custom with owner", {QStringLiteral("v_"), QStringLiteral("Orders"), QString(), QStringLiteral(" dbo "), true},
         true, QStringLiteral("dbo.v_Orders")},
        {"blank owner adds nothing", {QString(), QStringLiteral("Orders"), QString(), QStringLiteral("   "), true}, true,
         QStringLiteral("Orders")},
        {"hand-written: from the text, its owner too",
         {QString(), QStringLiteral("Ignored"), QString(), QStringLiteral("me"), false, true,
          QStringLiteral("CREATE VIEW [sales].[Totals] AS SELECT 1")},
         true, QStringLiteral("sales.Totals")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GetNewViewName(convention, c.boxes, c.owner), c.name);
    }
    EXPECT_EQ(ViewCaption(true, QStringLiteral("dbo.v")), QStringLiteral("Add View dbo.v"));
    EXPECT_EQ(ViewCaption(false, QStringLiteral("v")), QStringLiteral("Edit View v"));
    // The limit is 128 less the lengths of prefix and suffix: "vw" leaves 126, and two affixes of
    // ten characters leave 108.
    EXPECT_EQ(RootNameLimit(QStringLiteral("vw"), QString()), 126);
    EXPECT_EQ(RootNameLimit(QString(), QString()), 128);
    EXPECT_EQ(RootNameLimit(QStringLiteral("0123456789"), QStringLiteral("0123456789")), 108);
}

TEST(ViewEditorRules, SyntaxCheckPreconditionsAndTheValidateButton)
{
    // Unlike the other wizard problems this line carries no CRLF, because it comes last. A list
    // that stops at the column problem still ends with the line break of that problem.
    const QString userLine = QStringLiteral(" - This View must use manual edit OR there must be WHERE Clause SQL.");
    const struct {
        const char* what;
        // By position: hand-written or not, its text, the view name, the number of from objects,
        // the number of columns, and the user SQL. White space counts as empty in both SQL texts,
        // so "\r\n\t" gives the same problem as no user SQL.
        SyntaxFacts facts;
        QString problems;
    } cases[] = {
        {"hand-written with text", {true, QStringLiteral("CREATE VIEW v AS SELECT 1")}, QString()},
        {"hand-written, only white space", {true, QStringLiteral(" \r\n\t ")}, QStringLiteral(" - There must be View SQL.")},
        {"wizard, everything there", {false, {}, QStringLiteral("v"), 1, 1, QStringLiteral("WHERE 1 = 1")}, QString()},
        {"wizard, user SQL of line breaks and tabs", {false, {}, QStringLiteral("v"), 1, 1, QStringLiteral("\r\n\t")},
         userLine},
        {"wizard, nothing", {false, {}, QString(), 0, 0, QString()},
         QStringLiteral(" - There must be a name for this View.") + CRLF +
             QStringLiteral(" - There must be at least 1 FROM Object.") + CRLF +
             QStringLiteral(" - There must be at least 1 Column.") + CRLF + userLine},
        {"named, user SQL, no source and no column", {false, {}, QStringLiteral("v"), 0, 0, QStringLiteral("x")},
         QStringLiteral(" - There must be at least 1 FROM Object.") + CRLF +
             QStringLiteral(" - There must be at least 1 Column.") + CRLF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SyntaxCheckProblems(c.facts), c.problems);
    }
    // The button looks at one text only, chosen by the mode: the view SQL when hand-written, else
    // the user SQL. The first row has full view SQL and is still disabled, the last has user SQL
    // and is disabled because the hand-written text is just a line break.
    const struct {
        bool manual;
        QString sql;
        QString user;
        bool enabled;
    } buttons[] = {
        {false, QStringLiteral("CREATE VIEW v AS SELECT 1"), QString(), false},
        {false, QString(), QStringLiteral("  \r\n\t"), false},
        {false, QString(), QStringLiteral("ORDER BY 1"), true},
        {true, QStringLiteral("CREATE VIEW v AS SELECT 1"), QString(), true},
        {true, QStringLiteral("\r\n"), QStringLiteral("WHERE 1 = 1"), false},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(qPrintable(b.sql + b.user));
        EXPECT_EQ(ValidateSyntaxEnabled(b.manual, b.sql, b.user), b.enabled);
    }
}

TEST_F(ViewEditorRulesTest, FollowNodesObeyTheKeysOfTheDocument)
{
    CView* view = AddView(QStringLiteral("V"));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    ASSERT_TRUE(AddSource(view, employees, QStringLiteral("e")));
    // A source node has its alias as key and is ticked. A follow node is an unticked offer to join
    // a related table, keyed NUL, parent alias, NUL, table id, so o's offer of Customers prints as
    // "/o/" and the id.
    const FromObjectTree tree = BuildFromObjectTree(*view, *dbs);
    // Two keys to Customers give one node; Items follows along the chain;
    // Employees' key to itself offers nothing.
    EXPECT_EQ(Lines(tree), (QStringList{
                               QStringLiteral(">o|Orders AS o|") + Id(orders) + QStringLiteral("|10"),
                               QStringLiteral("o>/o/") + Id(customers) + QStringLiteral("|Customers|") + Id(customers) +
                                   QStringLiteral("|00"),
                               QStringLiteral("o>/o/") + Id(items) + QStringLiteral("|Items|") + Id(items) +
                                   QStringLiteral("|00"),
                               QStringLiteral(">e|Employees AS e|") + Id(employees) + QStringLiteral("|10"),
                           }));
    EXPECT_FALSE(tree.orphans);
    QString parent;
    int32_t table = 0;
    // Takes the key apart again: the alias between the two NULs goes to parent and the number
    // after them to table.
    EXPECT_TRUE(IsNodeAForeignKey(tree.nodes[1].key, *view, parent, table));
    EXPECT_EQ(parent, QStringLiteral("o"));
    EXPECT_EQ(table, customers->lngTableID());
    EXPECT_FALSE(IsNodeAForeignKey(QStringLiteral("o"), *view, parent, table));
    // The shape is right, but the view has no source with the alias zz, so the key is refused.
    EXPECT_FALSE(IsNodeAForeignKey(NUL + QStringLiteral("zz") + NUL + QStringLiteral("1"), *view, parent, table));
    // Only a real source can be edited. Node 1 is a follow node, and -1 stands for no node at all.
    EXPECT_TRUE(FromObjectEditEnabled(tree, 0));
    EXPECT_FALSE(FromObjectEditEnabled(tree, 1));
    EXPECT_FALSE(FromObjectEditEnabled(tree, -1));
}

TEST_F(ViewEditorRulesTest, AJoinedSourceStandsInPlaceOfItsFollowNodeWithTheAncestorsBold)
{
    CView* view = AddView(QStringLiteral("V"));
    ASSERT_TRUE(AddSource(view, customers, QStringLiteral("c")));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o"), QStringLiteral("c")));
    ASSERT_TRUE(AddSource(view, items, QStringLiteral("i"), QStringLiteral("o")));
    // Bold marks the sources with a ticked node beneath them: c and o are bold, while i, at the
    // end of the chain, is not. Items' key leads back to Orders, its parent here, so i offers
    // nothing.
    FromObjectTree tree = BuildFromObjectTree(*view, *dbs);
    // Under o, Customers (its ancestor) is not offered again.
    EXPECT_EQ(Lines(tree), (QStringList{
                               QStringLiteral(">c|Customers AS c|") + Id(customers) + QStringLiteral("|11"),
                               QStringLiteral("c>o|Orders AS o|") + Id(orders) + QStringLiteral("|11"),
                               QStringLiteral("o>i|Items AS i|") + Id(items) + QStringLiteral("|10"),
                           }));
    // Unticking the joined o selects the follow node that takes its place; a
    // root selects its first child with Ctrl, else the next root.
    EXPECT_EQ(KeyToSelectAfterFromObjectDelete(tree, 1, true, *view), NUL + QStringLiteral("c") + NUL + Id(orders));
    // False is the Ctrl case, and c's first child is o. With true the next root is wanted, but c
    // is the only root, so the key is empty.
    EXPECT_EQ(KeyToSelectAfterFromObjectDelete(tree, 0, false, *view), QStringLiteral("o"));
    EXPECT_EQ(KeyToSelectAfterFromObjectDelete(tree, 0, true, *view), QString());

    // Ticking a follow node: the new source takes the node's place.
    CView* second = AddView(QStringLiteral("W"));
    ASSERT_TRUE(AddSource(second, orders, QStringLiteral("o")));
    // Built before the source is added, so that node 2 is still the follow node for Items, after o
    // itself and Customers. ConvertFollowNode then has to change this tree in place.
    tree = BuildFromObjectTree(*second, *dbs);
    ASSERT_TRUE(second->AddFromObjectSilently(items->lngTableID(), 11, QString(), QStringLiteral("o")));
    // From objects are counted from 1, so the count is also the index of the one just added. It
    // was given no alias, yet the record must have one, as the alias becomes its node's key.
    const udtFromObject added = second->udtFromObject(second->lngFromObjectCount());
    EXPECT_EQ(added.enuJoinType, 0);
    EXPECT_FALSE(added.strAlias.isEmpty());
    ConvertFollowNode(tree, 2, *second, second->lngFromObjectCount(), *dbs);
    EXPECT_EQ(tree.nodes[2].key, added.strAlias);
    EXPECT_TRUE(tree.nodes[2].checked);
    // Ticking the child also turns its parent o bold. The other nodes keep their indices, which is
    // why Customers is still expected at 1.
    EXPECT_TRUE(tree.nodes[0].bold);
    EXPECT_EQ(tree.nodes[2].parent, 0);
    EXPECT_EQ(tree.nodes[1].text, QStringLiteral("Customers"));
}

TEST_F(ViewEditorRulesTest, AJoinWhoseKeyIsGoneIsMadeARootAndReported)
{
    CView* view = AddView(QStringLiteral("V"));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    ASSERT_TRUE(AddSource(view, items, QStringLiteral("i"), QStringLiteral("o")));
    // The key Items - Orders deleted behind the view's back.
    for (int32_t k = dbs->lngForeignKeyCount(); k >= 1; --k) {
        if (dbs->clsForeignKey(k)->lngChildTableID() == items->lngTableID())
            dbs->RemoveAt<CForeignKey>(k);
    }
    // Building the tree can change the view: a join without a key loses its parent alias in the
    // view's own record, checked below, and orphans reports that this happened. The former child
    // then comes last in the tree, as a second root.
    const FromObjectTree tree = BuildFromObjectTree(*view, *dbs);
    EXPECT_TRUE(tree.orphans);
    EXPECT_EQ(tree.RootCount(), 2);
    EXPECT_EQ(tree.nodes.back().key, QStringLiteral("i"));
    EXPECT_EQ(tree.nodes.back().parent, -1);
    EXPECT_TRUE(view->udtFromObject(2).strParentTableAlias.isEmpty());

    // A view source is a root and has no follow nodes.
    CView* outer = AddView(QStringLiteral("Outer"));
    ASSERT_TRUE(AddSource(outer, view, QStringLiteral("v")));
    const FromObjectTree viewTree = BuildFromObjectTree(*outer, *dbs);
    // Asserted, not just expected, because the next line indexes into the vector. Foreign keys
    // belong to tables, so a view used as source has nothing to follow.
    ASSERT_EQ(viewTree.nodes.size(), 1u);
    EXPECT_EQ(viewTree.nodes[0].text, view->strViewName() + QStringLiteral(" AS v"));
    EXPECT_FALSE(viewTree.orphans);
}

TEST_F(ViewEditorRulesTest, TheColumnTreeTicksPickedColumnsAndListsTheRestAsComputed)
{
    CView* view = AddOrdersView(QStringLiteral("V"));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("Code")));   // a second reference: Code_1
    ASSERT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("CustomerID")));
    ASSERT_EQ(ViewColumnNames(view), (QStringList{QStringLiteral("Code"), QStringLiteral("OrderID"),
                                                  QStringLiteral("Calc"), QStringLiteral("Code_1"),
                                                  QStringLiteral("CustomerID")}));
    // The tag is the column's 1-based place in the view, 0 for a root. Nodes under o stand in the
    // order of the table, not of the view, hence the tags 2, 5, 1. The second reference to Code
    // finds its node taken and is listed as computed under its place, 4.
    const ColumnTree tree = BuildColumnTree(*view, *dbs);
    EXPECT_EQ(Lines(tree), (QStringList{
                               QStringLiteral("o|Orders AS o|0|01"),
                               QStringLiteral("o/OrderID|OrderID|2|10"),
                               QStringLiteral("o/CustomerID|CustomerID|5|10"),
                               QStringLiteral("o/Code|Code|1|10"),
                               QStringLiteral("COMPUTED_COLUMN|Computed Columns|0|01"),
                               QStringLiteral("COMPUTED_COLUMN/3|Calc|3|10"),
                               QStringLiteral("COMPUTED_COLUMN/4|Code_1|4|10"),
                           }));
    // Keys, as the tree and the list use them.
    EXPECT_EQ(BuildColumnKey(*view, 2, false, true, &tree), QStringLiteral("o") + NUL + QStringLiteral("OrderID"));
    // The computed form of a tree key uses the column's place in the view, so it changes when an
    // earlier column is removed.
    EXPECT_EQ(BuildColumnKey(*view, 4, true, true, &tree), ComputedRootKey + NUL + QStringLiteral("4"));
    // With the fourth argument false the result is the bare column name instead of a tree key.
    // Place 9 lies beyond the five columns and gives an empty key.
    EXPECT_EQ(BuildColumnKey(*view, 3, false, false, &tree), QStringLiteral("Calc"));
    EXPECT_EQ(BuildColumnKey(*view, 9, false, true, &tree), QString());
}

TEST_F(ViewEditorRulesTest, ARenamedColumnShowsItsNameAndKeepsItsKeyUnique)
{
    CView* view = AddView(QStringLiteral("V"));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    // The view column CustomerID takes o.Code, while o has a column CustomerID.
    udtViewColumnProperties record;
    record.strColumnName = QStringLiteral("CustomerID");
    record.blnUseCustomName = true;
    record.strComputedValue = QStringLiteral("o.Code");
    ASSERT_TRUE(view->AddColumnSilently(record, {udtSubColumn{QStringLiteral("o"), QStringLiteral("Code")}}));
    const ColumnTree tree = BuildColumnTree(*view, *dbs);
    // The root is node 0 and the table's columns follow as OrderID, CustomerID, Code, so Code is
    // 3.
    const int code = 3;
    ASSERT_EQ(tree.nodes[size_t(code)].text, QStringLiteral("Code AS CustomerID"));
    // Alias and view column name alone would give o NUL CustomerID, the key that the unpicked
    // table column CustomerID already has at node 2. The source column is added as a third part to
    // keep the two apart.
    EXPECT_EQ(tree.nodes[size_t(code)].key,
              QStringLiteral("o") + NUL + QStringLiteral("CustomerID") + NUL + QStringLiteral("Code"));
    EXPECT_EQ(tree.Find(QStringLiteral("o") + NUL + QStringLiteral("CustomerID")), 2);
    QSet<QString> keys;
    for (const ColumnNode& node : tree.nodes)
        keys.insert(node.key);
    // A set drops duplicates, so equal sizes prove that no two nodes share a key.
    EXPECT_EQ(keys.size(), qsizetype(tree.nodes.size()));

    const struct {
        QString key;
        bool column;
        QString alias;
        QString name;
        // Place in the view, counted from 1. OrderID is a column node but not picked, so it gives
        // true with 0. A computed key is resolved by its number: 1 is the first view column,
        // CustomerID.
        int32_t index;
    } cases[] = {
        {tree.nodes[size_t(code)].key, true, QStringLiteral("o"), QStringLiteral("CustomerID"), 1},
        {QStringLiteral("o") + NUL + QStringLiteral("OrderID"), true, QStringLiteral("o"), QStringLiteral("OrderID"), 0},
        {ComputedRootKey + NUL + QStringLiteral("1"), true, ComputedRootKey, QStringLiteral("CustomerID"), 1},
        {ComputedRootKey, false, QString(), QString(), 0},
        {QStringLiteral("o"), false, QString(), QString(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        QString alias;
        QString name;
        // Starts at -1 so that an expected 0 proves the function wrote the value, even where it
        // returns false.
        int32_t index = -1;
        EXPECT_EQ(IsNodeAColumn(c.key, *view, alias, name, index), c.column);
        EXPECT_EQ(alias, c.alias);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(index, c.index);
    }
}

TEST_F(ViewEditorRulesTest, TheSelectionAfterAnUntickFollowsTheNodesPlace)
{
    CView* view = AddView(QStringLiteral("V"));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    ASSERT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("Code")));
    ASSERT_TRUE(Compute(view, QStringLiteral("1"), QStringLiteral("One")));
    ASSERT_TRUE(Compute(view, QStringLiteral("2"), QStringLiteral("Two")));
    ASSERT_TRUE(Compute(view, QStringLiteral("3"), QStringLiteral("Three")));
    const ColumnTree tree = BuildColumnTree(*view, *dbs);
    // The view's columns are Code 1, One 2, Two 3 and Three 4, and the computed keys carry those
    // places. The three results are used as node indices, hence the asserts that they were found.
    const int code = tree.Find(QStringLiteral("o") + NUL + QStringLiteral("Code"));
    const int one = tree.Find(ComputedRootKey + NUL + QStringLiteral("2"));
    const int three = tree.Find(ComputedRootKey + NUL + QStringLiteral("4"));
    ASSERT_GE(code, 0);
    ASSERT_GE(one, 0);
    ASSERT_GE(three, 0);
    // A picked column keeps its node selected; a computed one moves to its
    // next sibling (renumbered), else its previous one.
    EXPECT_EQ(FindColumnToSelectAfterDelete(tree, code, 1, *view), QStringLiteral("o") + NUL + QStringLiteral("Code"));
    // With One gone, Two moves from place 3 to 2, so the key to select is the number One had.
    // Three has no next sibling, and Two before it keeps its number 3.
    EXPECT_EQ(FindColumnToSelectAfterDelete(tree, one, 2, *view), ComputedRootKey + NUL + QStringLiteral("2"));
    EXPECT_EQ(FindColumnToSelectAfterDelete(tree, three, 4, *view), ComputedRootKey + NUL + QStringLiteral("3"));

    CView* single = AddView(QStringLiteral("S"));
    ASSERT_TRUE(AddSource(single, orders, QStringLiteral("o")));
    ASSERT_TRUE(Compute(single, QStringLiteral("1"), QStringLiteral("One")));
    const ColumnTree alone = BuildColumnTree(*single, *dbs);
    // The last computed column leaves no sibling to select, so the selection goes to the root of
    // source o.
    EXPECT_EQ(FindColumnToSelectAfterDelete(alone, alone.Find(ComputedRootKey + NUL + QStringLiteral("1")), 1, *single),
              QStringLiteral("o"));
}

TEST(ViewEditorRules, ColumnButtonsAndMoveTargets)
{
    // Add needs a source. Edit and delete need a ticked node in All mode, or a nonempty list in
    // Selected mode. The moves work in Selected mode alone: top and up when selected is above 0,
    // down and bottom when it is below count - 1. That is why -1 with three columns still enables
    // down and bottom.
    const struct {
        const char* what;
        bool all;
        bool ticked;
        int32_t count;
        int32_t selected;
        int32_t sources;
        ColumnButtonStates states;   // add, edit, delete, top, up, down, bottom
    } cases[] = {
        {"All, ticked node", true, true, 0, -1, 1, {true, true, true, false, false, false, false}},
        {"All, nothing ticked, no source", true, false, 3, 1, 0, {false, false, false, false, false, false, false}},
        {"Selected, one column", false, false, 1, 0, 1, {true, true, true, false, false, false, false}},
        {"Selected, none selected", false, false, 3, -1, 1, {true, true, true, false, false, true, true}},
        {"Selected, first", false, false, 3, 0, 1, {true, true, true, false, false, true, true}},
        {"Selected, middle", false, false, 3, 1, 1, {true, true, true, true, true, true, true}},
        {"Selected, last", false, false, 3, 2, 1, {true, true, true, true, true, false, false}},
        {"Selected, empty", false, false, 0, -1, 2, {true, false, false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ColumnButtons(c.all, c.ticked, c.count, c.selected, c.sources), c.states);
    }
    // The list's moves go to the list part's targets (1-based).
    using listcommands::ListCommand;
    // Targets are not held within the list: up from the first place gives 0 and down from the
    // fifth of five gives 6. Whoever moves an item has to check the range.
    const struct {
        ListCommand move;
        int32_t selected;
        int32_t count;
        int32_t target;
    } moves[] = {
        {ListCommand::MoveToTop, 3, 5, 1},    {ListCommand::MoveUp, 3, 5, 3}, {ListCommand::MoveDown, 3, 5, 5},
        {ListCommand::MoveToBottom, 0, 5, 5}, {ListCommand::MoveUp, 0, 5, 0}, {ListCommand::MoveDown, 4, 5, 6},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(int(m.move));
        // selected is 0-based like a list row, while MoveTarget counts from 1: row 3 is place 4,
        // so up gives 3 and down gives 5.
        EXPECT_EQ(listcommands::MoveTarget(m.move, m.selected + 1, m.count), m.target);
    }
}

} // namespace
