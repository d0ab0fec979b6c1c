// Views: the record and its cleaning, the three naming modes with their
// repairs, the box position, the column list and the column name rules.

#include "ViewTestFixture.h"
#include "support/FakeBoxRenderer.h"

#include "CNamingConvention.h"

#include <QScopeGuard>

#include <functional>

namespace {

using textconstants::CRLF;

// The orders view's OrderID column renamed to the custom name Number.
void RenameOrderIDToNumber(CView& view)
{
    // Column 2 is OrderID because AddOrdersView adds Code, OrderID and Calc in that order. The
    // record is read by position but stored under the old name, so the helper needs a view whose
    // columns are still in the built order and still carry their built names.
    udtViewColumnProperties record = view.clsColumn(2)->udtColumnProperties();
    record.strColumnName = QStringLiteral("Number");
    record.blnUseCustomName = true;
    EXPECT_TRUE(view.UpdateColumn(QStringLiteral("OrderID"), record));
}

// The column's record computing the text under the same name.
udtViewColumnProperties ComputedAs(const CViewColumn& column, const QString& text)
{
    // Starting from the stored record carries the name and the custom-name flag over unchanged, so
    // just the text and the computed flag differ. The references are not part of the record; a
    // caller that must change those has to do it separately.
    udtViewColumnProperties record = column.udtColumnProperties();
    record.strComputedValue = text;
    record.blnComputedColumn = true;
    return record;
}

} // namespace

// The record setter takes the caller's record by reference, cleans it, stores the result and
// writes it back. The checks read either the caller's record or a newly fetched one to tell the
// two effects apart.
TEST_F(ViewTest, NewViewIsChangedAndTheRecordWriteCleansWhatItStores)
{
    // This view was never given a document or an ID, so the changed state comes from construction
    // alone and not from a setter.
    CView fresh;
    EXPECT_TRUE(fresh.blnDirty()) << "a new view reports a change";

    CView* view = AddView(QStringLiteral("Sales"));
    udtViewProperties record = view->udtViewProperties();
    record.strOwner = QStringLiteral(" sales dept.x ");
    record.strDescription = QString(2000, QLatin1Char('d'));
    record.strViewSQL = QStringLiteral("CREATE VIEW x AS SELECT 1");
    view->setUdtViewProperties(record);
    // Blanks and the period are dropped wherever they stand: " sales dept.x " loses its outer
    // blanks, the inner blank and the dot, which leaves "salesdeptx". A period inside an owner
    // would otherwise read as the separator between owner and view name.
    EXPECT_EQ(record.strOwner, QStringLiteral("salesdeptx")) << "the caller's record receives the cleaned one";
    // The description is cut rather than refused: of the 2000 characters handed in, the first
    // write keeps 1024.
    EXPECT_EQ(view->udtViewProperties().strDescription.size(), 1024);
    EXPECT_TRUE(view->udtViewProperties().strViewSQL.isEmpty()) << "no statement outside manual edit";
    // Neither the fixture nor this test sets the naming item's type; the view supplies it itself.
    EXPECT_EQ(view->udtViewProperties().udtCustomNamingItem.strType, QStringLiteral("View"));

    // A newly read record is taken so that the owner is the one value that changes in the second
    // write.
    record = view->udtViewProperties();
    record.strOwner = QString(200, QLatin1Char('o'));
    view->setUdtViewProperties(record);
    EXPECT_EQ(view->udtViewProperties().strOwner.size(), 128);
    // The ceiling of 128 applies to the owner by itself. Joined with the period and the name the
    // text is longer, here 128 + 1 + 5 = 134 characters, and is not cut again.
    EXPECT_EQ(view->strViewNameWithOwner(), QString(128, QLatin1Char('o')) + QStringLiteral(".Sales"));
}

// What counts is the change of the custom-name flag between the stored record and the new one. On
// the write that turns it on, the prefix and suffix in the record are replaced by the
// convention's; on later writes with the flag already on they are taken from the record.
TEST_F(ViewTest, SwitchingCustomNamesOnTakesTheConventionsPrefixAndSuffix)
{
    CView* view = AddView();
    EXPECT_TRUE(AddSource(view, orders));
    udtViewProperties record = view->udtViewProperties();
    record.blnUseCustomName = true;
    // This prefix arrives in the same write that switches custom names on, so it must lose against
    // the convention's "View" item.
    record.udtCustomNamingItem.strPrefix = QStringLiteral("x");
    view->setUdtViewProperties(record);
    EXPECT_EQ(view->udtViewProperties().udtCustomNamingItem.strPrefix,
              dbs->clsNamingConvention()->GetPrefix(QStringLiteral("View")));
    EXPECT_EQ(view->udtViewProperties().udtCustomNamingItem.strSuffix,
              dbs->clsNamingConvention()->GetSuffix(QStringLiteral("View")));

    record = view->udtViewProperties();
    record.udtCustomNamingItem.strPrefix = QStringLiteral("vw");
    record.udtCustomNamingItem.strSuffix.clear();
    view->setUdtViewProperties(record);
    // The root name was derived as Orders from the first source while naming was still automatic,
    // and it survives the switch. With prefix "vw" and an empty suffix the whole name is "vw" +
    // "Orders".
    EXPECT_EQ(view->strViewName(), QStringLiteral("vwOrders")) << "a record that keeps custom names keeps its own";
}

TEST_F(ViewTest, AutomaticNamesFollowTheFirstRootSource)
{
    // A convention whose "View" item gives only a prefix.
    CNamingConvention* convention = dbs->clsNamingConvention();
    // The list of reserved names counts from 0 while the convention's items count from 1, hence
    // the added 1. A name not found would give -1 + 1 = 0; the check of the item's type below
    // stops the test before a wrong item is overwritten.
    const int32_t viewItem = CNamingConvention::ReservedItemNames().indexOf(QStringLiteral("View")) + 1;
    udtNamingConventionItem item = convention->udtNamingConventionItems(viewItem);
    ASSERT_EQ(item.strType, QStringLiteral("View"));
    item.strPrefix = QStringLiteral("vw");
    item.strSuffix.clear();
    ASSERT_TRUE(convention->UpdateNamingConventionItem(item, viewItem));

    CView* first = AddView();
    // Without a source there is nothing to derive a root from, and adding the view does not invent
    // one. The explicit update that follows treats the empty root as a name needing repair and
    // appends the number to an empty base, giving "_1".
    EXPECT_EQ(first->udtViewProperties().strRootName, QString());
    first->UpdateViewName(true);
    EXPECT_EQ(first->udtViewProperties().strRootName, QStringLiteral("_1")) << "an empty root is never valid";

    EXPECT_TRUE(AddSource(first, orders));
    EXPECT_EQ(first->strViewName(), QStringLiteral("vwOrders"));
    CView* second = AddView();
    EXPECT_TRUE(AddSource(second, orders));
    // The first view already holds vwOrders, so the root of the second is numbered. The number
    // belongs to the root and stands before any suffix; the whole name becomes vwOrders_1.
    EXPECT_EQ(second->udtViewProperties().strRootName, QStringLiteral("Orders_1"));
    // The lookup is asked in capitals on purpose: names in the index match without regard to
    // letter case.
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("VWORDERS_1"), 0)) << "the name index follows";

    // A first source joined under another gives way to the first root.
    SilentKey(orders, customers);
    // The source "o" is added with "c" as its parent alias, so "c" is the root of the join and "o"
    // hangs below it. The view is therefore named after Customers for as long as "c" is there.
    CView* joined = AddView();
    EXPECT_TRUE(AddSource(joined, customers, QStringLiteral("c")));
    EXPECT_TRUE(AddSource(joined, orders, QStringLiteral("o"), QStringLiteral("c")));
    EXPECT_EQ(joined->strViewName(), QStringLiteral("vwCustomers"));
    EXPECT_TRUE(joined->DeleteFromObject(QStringLiteral("c"), false, false, false));
    // Deleting "c" leaves "o" without a parent, and the name is derived again from it. The two
    // views above already hold vwOrders and vwOrders_1, so the next free number is 2.
    EXPECT_EQ(joined->strViewName(), QStringLiteral("vwOrders_2")) << "the orphaned source is the root now";
}

// Two rules depend on the prefix as well as the root: the whole name may not begin with a digit,
// and prefix, root and suffix together may not exceed 128 characters. The fixture clears the
// suffix, so here just the prefix takes room from the root.
TEST_F(ViewTest, CustomRootNamesAreRepairedWithinTheirCeiling)
{
    struct Case {
        QString prefix;
        QString typed;
        QString root;
    };
    const QString letters140(140, QLatin1Char('a'));
    // Without a prefix the leading 7 would begin the name and is dropped along with the blank and
    // the hyphen. Behind "vw" the digit no longer comes first and stays. With the three letters of
    // "vws" a root of 140 letters is cut to 128 - 3 = 125.
    const std::vector<Case> cases = {
        {QString(), QStringLiteral("7 Sales-Data"), QStringLiteral("SalesData")},
        {QStringLiteral("vw"), QStringLiteral("7 Sales-Data"), QStringLiteral("7SalesData")},
        {QStringLiteral("vws"), letters140, QString(125, QLatin1Char('a'))},
    };
    for (const Case& c : cases) {
        CView* view = AddView(QStringLiteral("Start"));
        udtViewProperties record = view->udtViewProperties();
        record.udtCustomNamingItem.strPrefix = c.prefix;
        record.strRootName = c.typed;
        view->setUdtViewProperties(record);
        EXPECT_EQ(view->udtViewProperties().strRootName, c.root) << c.typed.toStdString();
    }

    // A taken name of 128 characters is numbered from its base.
    const QString taken(128, QLatin1Char('t'));
    // The name fills the ceiling exactly and is stored uncut, which makes it both a valid name and
    // one that leaves no room for a number.
    ASSERT_EQ(AddView(taken)->strViewName(), taken);
    CView* plain = AddView(QStringLiteral("Plain"));
    udtViewProperties record = plain->udtViewProperties();
    record.strRootName = taken;
    plain->setUdtViewProperties(record);
    // Numbering shortens the base before appending: 128 less the two characters of "_1" leaves 126
    // letters, so the result is again 128 long.
    EXPECT_EQ(plain->strViewName(), QString(126, QLatin1Char('t')) + QStringLiteral("_1"));
    // This view has "abc" and the 125 letters in its root, with an empty prefix. The next one
    // reaches the same whole name from a prefix and a root, which shows that duplicates are looked
    // for among whole names and not among roots.
    ASSERT_EQ(AddView(QStringLiteral("abc") + QString(125, QLatin1Char('u')))->strViewName().size(), 128);
    CView* prefixed = AddView(QStringLiteral("Prefixed"));
    record = prefixed->udtViewProperties();
    record.udtCustomNamingItem.strPrefix = QStringLiteral("abc");
    record.strRootName = QString(125, QLatin1Char('u'));
    prefixed->setUdtViewProperties(record);
    // The room left for the root is 128 - 3 = 125, and the number takes two of it, so 123 letters
    // remain. The prefix itself is never shortened.
    EXPECT_EQ(prefixed->udtViewProperties().strRootName, QString(123, QLatin1Char('u')) + QStringLiteral("_1"));
    EXPECT_EQ(prefixed->strViewName().size(), 128);
}

TEST_F(ViewTest, RenamesAreReportedAndACaseChangeCounts)
{
    CView* view = AddView(QStringLiteral("Sales"));
    // Creating the view may already have reached the window, so the recorded calls are dropped
    // first; whatever is found afterwards comes from the rename.
    window.calls.clear();
    udtViewProperties record = view->udtViewProperties();
    // The new name equals the view's own apart from letter case. It must not be numbered as a
    // duplicate of itself, and it still has to count as a rename.
    record.strRootName = QStringLiteral("SALES");
    view->setUdtViewProperties(record);
    EXPECT_EQ(view->strViewName(), QStringLiteral("SALES"));
    ASSERT_FALSE(window.calls.empty()) << "the explorer node follows";

    // While the view is edited its unchanged name is not checked again and
    // the document leaves the name index alone.
    AddTable(QStringLiteral("Taken"));
    // Rebuilding the lookup brings it in line with the document, including the table just added,
    // before the view goes into editing.
    dbs->BuildNameLookup();
    view->setBlnBeingEdited(true);
    record = view->udtViewProperties();
    record.strRootName = QStringLiteral("Other");
    view->setUdtViewProperties(record);
    // The record has been stored under the new name, but the index does not know it while the edit
    // flag is set. Code that edits a view in this state has to bring the index up to date when the
    // edit ends.
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("Other"), 0));
    view->setBlnBeingEdited(false);
}

// The box has to stay wholly on the page, so the highest allowed position is the page's size less
// the box's own. The size is therefore written first; a later clamp uses the height of 50 and the
// width of 70.
TEST_F(ViewTest, PositionWritesClampIntoThePageGrid)
{
    CView* view = AddView(QStringLiteral("Box"));
    udtViewProperties record = view->udtViewProperties();
    record.lngHeight = 50;
    record.lngWidth = 70;
    view->setUdtViewProperties(record);
    // The writes above have already marked the view as changed. Clearing the flag makes the
    // following check depend on the position write, which counts as a change even though the value
    // was clamped from -5 to 0.
    view->setBlnDirty(false);
    view->setLngTop(-5);
    EXPECT_EQ(view->lngTop(), 0);
    EXPECT_TRUE(view->blnDirty());
    view->setLngTop(1000000);
    EXPECT_EQ(view->lngTop(), dbs->lngHeight() - 50);
    view->setLngLeft(1000000);
    EXPECT_EQ(view->lngLeft(), dbs->lngWidth() - 70);
    // Column positions count from 1. Position 0 is before the list, and position 1 is past the end
    // of this view without columns; both give null, so callers have to check the result when a
    // position may be out of range.
    EXPECT_EQ(view->clsColumn(0), nullptr);
    EXPECT_EQ(view->clsColumn(1), nullptr);
}

TEST_F(ViewTest, HidingAViewDeselectsIt)
{
    CView* view = AddView(QStringLiteral("Shown"));
    // The selection is kept in two places, the view's own flag and the document's counts. Hiding
    // the view has to update both, otherwise the document would count a selected view that no
    // longer shows as selected.
    dbs->SetSelectedView(view->lngViewID(), true, false, false, false);
    EXPECT_TRUE(view->blnSelected());
    EXPECT_EQ(dbs->lngSelectedObjectCount(), 1);
    udtViewProperties record = view->udtViewProperties();
    record.blnDisplay = false;
    view->setUdtViewProperties(record);
    EXPECT_FALSE(view->blnSelected());
    EXPECT_EQ(dbs->lngSelectedViewCount(), 0);
}

// ---- Columns ----------------------------------------------------------------------------------

TEST_F(ViewTest, DerivedColumnNamesAreMadeUniqueAndComeBackAfterADelete)
{
    // The two sources share column names, so picking CustomerID from both makes a clash. A derived
    // name is the referenced column names put together without a separator: a.Code + b.Code gives
    // CodeCode.
    CView* view = AddView(QStringLiteral("Pairs"));
    EXPECT_TRUE(AddSource(view, customers, QStringLiteral("a")));
    EXPECT_TRUE(AddSource(view, orders, QStringLiteral("b")));
    EXPECT_TRUE(Pick(view, QStringLiteral("a"), QStringLiteral("CustomerID")));
    EXPECT_TRUE(Pick(view, QStringLiteral("b"), QStringLiteral("CustomerID")));
    EXPECT_TRUE(Compute(view, QStringLiteral("a.Code + b.Code")));
    EXPECT_EQ(ViewColumnNames(view),
              (QStringList{QStringLiteral("CustomerID"), QStringLiteral("CustomerID_1"), QStringLiteral("CodeCode")}));
    // The name is matched without regard to letter case and as a whole, so CustomerID goes and
    // CustomerID_1 stays. With the clash gone the remaining column is named anew from its source
    // and loses its number.
    EXPECT_TRUE(view->DeleteColumn(QStringLiteral("customerid"), true));
    EXPECT_EQ(ViewColumnNames(view), (QStringList{QStringLiteral("CustomerID"), QStringLiteral("CodeCode")}));
    EXPECT_FALSE(view->DeleteColumn(QStringLiteral("Missing"), true));

    // Custom names take the suffix rule.
    EXPECT_TRUE(Compute(view, QStringLiteral("1"), QStringLiteral("Total")));
    EXPECT_TRUE(Compute(view, QStringLiteral("2"), QStringLiteral("Total")));
    // The record is built here instead of through Compute, because Compute keeps its record to
    // itself and the name finally chosen could not be seen.
    udtViewColumnProperties record;
    record.strColumnName = QStringLiteral("Total");
    record.blnUseCustomName = true;
    record.blnComputedColumn = true;
    EXPECT_TRUE(view->AddColumnSilently(record, {}));
    // Total and Total_1 are taken by the two columns before it. The free name is written back into
    // the caller's record, so a caller must not assume that the name it passed in is the one
    // stored.
    EXPECT_EQ(record.strColumnName, QStringLiteral("Total_2"));
}

TEST_F(ViewTest, AddingAColumnIsRefusedForUnknownAliasesMissingReferencesAndTheLimit)
{
    CView* view = AddView(QStringLiteral("Refusals"));
    EXPECT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    udtViewColumnProperties picked;
    // The view checks the alias against its own sources, and "x" is not among them. The column by
    // itself makes no such check.
    EXPECT_FALSE(view->AddColumnSilently(picked, {udtSubColumn{QStringLiteral("x"), QStringLiteral("Code")}}));
    EXPECT_FALSE(view->AddColumnSilently(picked, {})) << "a picked column needs a reference";
    udtViewColumnProperties computed;
    computed.blnComputedColumn = true;
    // A computed column may do without references when it has a name, as a constant does, or
    // without a name when one can be derived from its references. With neither there is nothing to
    // call it.
    EXPECT_FALSE(view->AddColumnSilently(computed, {})) << "nor a name nor a reference";
    EXPECT_EQ(view->lngColumnCount(), 0);

    // Fills the view exactly to the limit. The names differ by their number, so a refusal could
    // not come from a clash of names, and the assertion stops at the first column that fails.
    for (int i = 0; i < CView::MaximumColumns; ++i)
        ASSERT_TRUE(Compute(view, QStringLiteral("o.Code"), QStringLiteral("C") + QString::number(i)));
    // Boxes shown earlier are dropped so that the count of one below belongs to the refused
    // column.
    ui().messageBoxes.clear();
    EXPECT_FALSE(Compute(view, QStringLiteral("o.Code"), QStringLiteral("Extra")));
    EXPECT_EQ(view->lngColumnCount(), 150);
    ASSERT_EQ(ShownMessages().size(), 1) << "the refusal is shown as well as logged";
    // The message begins with the method and the view's name in parentheses, then a line break and
    // the text, so renaming the method or the test's view changes the expected string.
    EXPECT_EQ(ShownMessages().first(), QStringLiteral("CView::AddColumnSilently(Refusals).") + CRLF
                                            + QStringLiteral("A View can contain a maximum of 150 columns."));
}

TEST_F(ViewTest, MovingColumns)
{
    struct Case {
        int32_t from;
        int32_t to;
        bool moved;
        QString order;
    };
    // The column is taken out first and then put in at the target position of the shortened list.
    // For 1 to 3, A leaves B,C,D and becomes the third: B,C,A,D. For 4 to 2, D goes in after A:
    // A,D,B,C. Positions 0 and 5 lie outside 1 to 4 and are refused with the order untouched.
    const std::vector<Case> cases = {
        {1, 3, true, QStringLiteral("B,C,A,D")}, {4, 2, true, QStringLiteral("A,D,B,C")},
        {0, 2, false, QStringLiteral("A,B,C,D")}, {1, 5, false, QStringLiteral("A,B,C,D")},
        {2, 2, true, QStringLiteral("A,B,C,D")},
    };
    for (const Case& c : cases) {
        CView* view = AddView(QStringLiteral("Moves"));
        for (const QString& name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")})
            ASSERT_TRUE(Compute(view, QStringLiteral("1"), name));
        // Building the columns marks the view as changed, so the flag is cleared before the move
        // is judged.
        view->setBlnDirty(false);
        EXPECT_EQ(view->MoveColumn(c.from, c.to), c.moved);
        EXPECT_EQ(ViewColumnNames(view).join(QLatin1Char(',')), c.order) << c.from << " to " << c.to;
        // A refused move leaves the view unchanged in this sense too. Moving a column onto its own
        // position is accepted and does count as a change, although the order stays the same.
        EXPECT_EQ(view->blnDirty(), c.moved);
    }
}

TEST_F(ViewTest, ColumnNameValidityAndRepair)
{
    CView* view = AddView(QStringLiteral("Checks"));
    ASSERT_TRUE(Compute(view, QStringLiteral("1"), QStringLiteral("Name")));
    const CViewColumn* column = view->clsColumn(1);
    struct Case {
        QString name;
        bool valid;
    };
    // Refused are a blank inside, a leading digit, an empty name, 129 characters and a name
    // already in the list. "NAME" clashes with the very column that is asked: this check makes no
    // exception for a column's own name and ignores letter case. The longest valid name has 128
    // characters.
    const std::vector<Case> cases = {
        {QStringLiteral("Order Date"), false}, {QStringLiteral("1stName"), false}, {QString(), false},
        {QString(129, QLatin1Char('a')), false}, {QStringLiteral("NAME"), false},
        {QString(128, QLatin1Char('a')), true},  {QStringLiteral("Order_Date"), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(column->IsValidColumnName(c.name), c.valid) << c.name.toStdString();
    // The leading digit goes because a name may not begin with one; the blank and the hyphen go
    // because they are not allowed at all. The letters "st" that followed the digit are kept.
    EXPECT_EQ(column->RepairInvalidViewColumnName(QStringLiteral("1st Order-Date")), QStringLiteral("stOrderDate"));
    // When no allowed character is left the result is empty rather than a made-up name, so callers
    // have to handle an empty answer.
    EXPECT_EQ(column->RepairInvalidViewColumnName(QStringLiteral("%%%")), QString());
    // The name is valid in itself but taken by "Name" when letter case is ignored. The number is
    // added to the name as typed, not to the stored spelling.
    EXPECT_EQ(column->RepairInvalidViewColumnName(QStringLiteral("name")), QStringLiteral("name_1"));
    EXPECT_EQ(view->RepairDuplicateColumnName(QStringLiteral("Name"), 1), QStringLiteral("Name"))
        << "a column keeps its own name when asked with its own position";
    const QString longName(128, QLatin1Char('n'));
    ASSERT_TRUE(Compute(view, QStringLiteral("1"), longName));
    // Position 0 belongs to no column, so nothing is left out of the comparison and the name
    // counts as taken by its own column. The base gives up two letters for "_1": 126 + 2 = 128.
    EXPECT_EQ(view->RepairDuplicateColumnName(longName, 0), QString(126, QLatin1Char('n')) + QStringLiteral("_1"));

    // A letter-case change is stored without a report.
    udtViewColumnProperties record = view->clsColumn(1)->udtColumnProperties();
    record.strColumnName = QStringLiteral("NAME");
    // The old name is found without regard to letter case, and the new one differs from it in case
    // alone. The column does not clash with itself here, so the new spelling is stored as it is,
    // without a number.
    EXPECT_TRUE(view->UpdateColumn(QStringLiteral("name"), record));
    EXPECT_EQ(view->clsColumn(1)->strColumnName(), QStringLiteral("NAME"));
}

TEST_F(ViewTest, DerivedNamesStayWithin128Characters)
{
    // Both columns have names well within the ceiling by themselves; it is their joined form of
    // 200 characters that exceeds it.
    Append(orders, Column(QString(100, QLatin1Char('x')), QStringLiteral("Integer")));
    Append(orders, Column(QString(100, QLatin1Char('y')), QStringLiteral("Integer")));
    CView* view = AddView(QStringLiteral("Wide"));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    const QString text = QStringLiteral("o.") + QString(100, QLatin1Char('x')) + QStringLiteral(" + o.")
                         + QString(100, QLatin1Char('y'));
    ASSERT_TRUE(Compute(view, text));
    ASSERT_TRUE(Compute(view, text));
    // The joined name is cut from its end: all 100 x stay, and 128 - 100 = 28 of the y fit. The
    // second column derives the same 128 characters, so its last two make way for the number.
    const QString base = QString(100, QLatin1Char('x')) + QString(28, QLatin1Char('y'));
    EXPECT_EQ(ViewColumnNames(view), (QStringList{base, base.left(126) + QStringLiteral("_1")}));
}

// The new name is cleaned before use, so "Num-ber" is written as Number. The text and the list of
// references both have to change, otherwise the column would select one name while the reference
// tests look for another.
TEST_F(ViewTest, ASourceColumnRenameRewritesWholeReferencesOfItsAliasOnly)
{
    struct Case {
        QString text;
        QString rewritten;
        QString references;
    };
    // Alias and column are matched without regard to letter case, and the alias keeps the spelling
    // it had: "A.code*2" becomes "A.Number*2". In the last case Codes merely begins with Code and
    // xa merely ends in a, so neither is a whole match and the text stays.
    const std::vector<Case> cases = {
        {QStringLiteral("a.Code + b.Code"), QStringLiteral("a.Number + b.Code"), QStringLiteral("a.Number,b.Code")},
        {QStringLiteral("ISNULL(a.Code,'')"), QStringLiteral("ISNULL(a.Number,'')"), QStringLiteral("a.Number")},
        {QStringLiteral("A.code*2"), QStringLiteral("A.Number*2"), QStringLiteral("A.Number")},
        {QStringLiteral("a.Codes + xa.Code"), QStringLiteral("a.Codes + xa.Code"), QStringLiteral("a.Codes,xa.Code")},
    };
    for (const Case& c : cases) {
        // The column belongs to no view or document, so its aliases are not checked against any
        // source list, and names such as "xa" can be used freely.
        CViewColumn column;
        udtViewColumnProperties record;
        record.strComputedValue = c.text;
        record.blnUseCustomName = true;
        record.strColumnName = QStringLiteral("C");
        CView parser;
        std::vector<udtSubColumn> references;
        QStringList unrecognised;
        parser.ParseComputedColumnTextForSubColumns(c.text, references, unrecognised, true, false);
        ASSERT_TRUE(column.AddColumnSilently(record, references));
        // The call also reports success for the last case, where nothing matched. Its result
        // therefore does not tell whether anything was rewritten.
        EXPECT_TRUE(column.UpdateFromObjectColumnName(QStringLiteral("a"), QStringLiteral("Code"),
                                                      QStringLiteral("Num-ber")));
        EXPECT_EQ(column.strComputedValue(), c.rewritten) << c.text.toStdString();
        EXPECT_EQ(References(&column), c.references) << c.text.toStdString();
    }
}

TEST_F(ViewTest, ASingleQualifiedNameIsOneReference)
{
    // A word must not begin with a digit, which rules out "1.5" and "2a.b". Of "a.b.c" the first
    // two parts are taken and the third is left. Text in quotes and in both kinds of comment is
    // passed over, and the bracketed [z].w yields no reference while the plain names around it do.
    const struct {
        QString text;
        QString references;   // alias.column, comma-separated
    } cases[] = {
        {QStringLiteral("a.b"), QStringLiteral("a.b")},
        {QStringLiteral("Orders_1.Column_2"), QStringLiteral("Orders_1.Column_2")},
        {QStringLiteral("_x.y9"), QStringLiteral("_x.y9")},
        {QStringLiteral("1.5"), QString()},
        {QStringLiteral("2a.b"), QString()},
        {QStringLiteral("a.b.c"), QStringLiteral("a.b")},
        {QStringLiteral("a..b"), QString()},
        {QStringLiteral("a."), QString()},
        {QStringLiteral(".b"), QString()},
        {QStringLiteral("a.b "), QStringLiteral("a.b")},
        {QStringLiteral("'a.b'"), QString()},
        {QStringLiteral("a.b+c.d"), QStringLiteral("a.b,c.d")},
        {QStringLiteral("(x1.y_2*[z].w)/v.u"), QStringLiteral("x1.y_2,v.u")},
        {QStringLiteral("a.b -- c.d"), QStringLiteral("a.b")},
        {QStringLiteral("a.b /* c.d */ + e.f"), QStringLiteral("a.b,e.f")},
        // Words are of ASCII letters, digits and "_": other letters part them.
        {QString::fromUtf8("K\xc3\xb6ln.x + \xc3\xa9_a.b"), QStringLiteral("ln.x,_a.b")},
    };
    for (const auto& c : cases) {
        // The parser view has no sources, so a reference is recognised by its form alone. A new
        // one is made for each text, so nothing can carry over between cases.
        CView parser;
        std::vector<udtSubColumn> references;
        QStringList unrecognised;
        parser.ParseComputedColumnTextForSubColumns(c.text, references, unrecognised, true, false);
        QStringList found;
        for (const udtSubColumn& reference : references)
            found.append(reference.strAlias + QLatin1Char('.') + reference.strSourceColumnName);
        EXPECT_EQ(found.join(QLatin1Char(',')), c.references) << c.text.toStdString();
        // Text that does not form a reference is simply passed over; it is not listed as
        // unrecognised with the flags used here.
        EXPECT_TRUE(unrecognised.isEmpty()) << c.text.toStdString();
    }
}

TEST_F(ViewTest, ReferenceTestsOfAColumn)
{
    CView* view = AddView(QStringLiteral("Refs"));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    ASSERT_TRUE(AddSource(view, customers, QStringLiteral("c")));
    // Two columns at opposite ends: one names the same source column twice, which still counts as
    // depending on a single source and column, and one is a constant without references.
    ASSERT_TRUE(Compute(view, QStringLiteral("o.Code + o.Code"), QStringLiteral("Twice")));
    ASSERT_TRUE(Compute(view, QStringLiteral("'x'"), QStringLiteral("Plain")));
    const CViewColumn* twice = view->clsColumn(1);
    const CViewColumn* plain = view->clsColumn(2);
    EXPECT_TRUE(twice->IsFromObjectReferenced(QStringLiteral("O")));
    EXPECT_TRUE(twice->IsFromObjectColumnReferenced(QStringLiteral("o"), QStringLiteral("CODE")));
    EXPECT_TRUE(twice->IsFromObjectOnlyReference(QStringLiteral("o")));
    EXPECT_TRUE(twice->IsFromObjectColumnOnlyColumn(orders->lngTableID(), QStringLiteral("Code")));
    // The test takes a table's ID, not an alias. Customers has a column Code as well, but the
    // column's alias leads to Orders, so the same column name under another table does not match.
    EXPECT_FALSE(twice->IsFromObjectColumnOnlyColumn(customers->lngTableID(), QStringLiteral("Code")));
    // The two tests differ for a column without references. Asked whether it uses nothing beyond
    // the given table column, the answer is yes, as there is nothing else; asked whether the
    // source is its only reference, the answer is no. Code that deletes dependent columns must
    // pick the right one.
    EXPECT_TRUE(plain->IsFromObjectColumnOnlyColumn(orders->lngTableID(), QStringLiteral("Code")));
    EXPECT_FALSE(plain->IsFromObjectOnlyReference(QStringLiteral("o")));
    EXPECT_TRUE(view->IsFromObjectColumnOnlyColumn(orders->lngTableID(), QStringLiteral("Code")));
    EXPECT_TRUE(view->IsFromObjectColumnReferenced(orders->lngTableID(), QStringLiteral("code")));
    // Customers is a source of the view, but no column uses it, so by alias it is not referenced.
    // The ID test below looks at the source list instead, finds Customers there and gives its
    // position, counted from 1, through the second argument.
    EXPECT_FALSE(view->IsFromObjectReferenced(QStringLiteral("c")));
    int32_t position = 0;
    EXPECT_TRUE(view->IsFromObjectIDReferenced(customers->lngTableID(), position));
    EXPECT_EQ(position, 2);
}

TEST_F(ViewTest, CopiesKeepTheIdAndRestoresKeepTheBoxOnlyWhenItWouldLookAlike)
{
    CView* view = AddView(QStringLiteral("Boxed"));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    ASSERT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("Code")));
    view->setBlnSelected(true);
    CView copy;
    // The copy is given a drawn box beforehand, so that finding none afterwards shows that copying
    // dropped it rather than that it never had one.
    copy.setDisplayBuffer(std::make_unique<testsupport::FakeBoxSurface>());
    copy.CopyView(*view, dbs.get());
    EXPECT_EQ(copy.lngViewID(), view->lngViewID());
    EXPECT_EQ(copy.udtViewProperties(), view->udtViewProperties());
    EXPECT_TRUE(copy.blnSelected());
    EXPECT_FALSE(copy.blnBeingEdited());
    EXPECT_EQ(copy.displayBuffer(), nullptr);
    EXPECT_TRUE(copy.CompareViewAppearanceProperties(*view));

    struct Case {
        const char* change;
        std::function<void(CView&)> apply;
        bool alike;
    };
    // The expected flag states whether the drawn box would look the same. Description, owner and
    // the text behind an unchanged column name do not affect it; a column name and the display
    // flag do.
    const std::vector<Case> cases = {
        {"description", [](CView& v) {
             udtViewProperties r = v.udtViewProperties();
             r.strDescription = QStringLiteral("other");
             v.setUdtViewProperties(r);
         }, true},
        {"owner", [](CView& v) {
             udtViewProperties r = v.udtViewProperties();
             r.strOwner = QStringLiteral("sales");
             v.setUdtViewProperties(r);
         }, true},
        {"nothing", [](CView&) {}, true},
        {"column text under the same name", [](CView& v) {
             udtViewColumnProperties r = v.clsColumn(1)->udtColumnProperties();
             // The stored text o.Code becomes LOWER(o.Code) while the column goes on being called
             // Code, so the record differs and the box does not.
             r.strComputedValue = QStringLiteral("LOWER(") + r.strComputedValue + QStringLiteral(")");
             r.blnComputedColumn = true;
             v.UpdateColumn(QStringLiteral("Code"), r);
         }, true},
        {"column name", [](CView& v) {
             udtViewColumnProperties r = v.clsColumn(1)->udtColumnProperties();
             r.strColumnName = QStringLiteral("OrderCode");
             v.UpdateColumn(QStringLiteral("Code"), r);
         }, false},
        {"hidden", [](CView& v) {
             udtViewProperties r = v.udtViewProperties();
             r.blnDisplay = false;
             v.setUdtViewProperties(r);
         }, false},
    };
    for (const Case& c : cases) {
        CView changed;
        // The change is made to a copy, so the view stays the common starting point for every
        // case.
        changed.CopyView(*view, dbs.get());
        c.apply(changed);
        EXPECT_EQ(view->CompareViewAppearanceProperties(changed), c.alike) << c.change;
        view->setDisplayBuffer(std::make_unique<testsupport::FakeBoxSurface>());
        CView restored;
        restored.CopyView(*view, dbs.get());
        // Copying never brings a box along, so the view to be restored gets one of its own after
        // the copy. The order matters: a box set before CopyView would be gone again.
        restored.setDisplayBuffer(std::make_unique<testsupport::FakeBoxSurface>());
        restored.RestoreView(changed);
        // Restoring compares the appearance before it takes over the contents. If both look alike
        // the drawn box is kept and need not be rendered again; if not, it is dropped, since it
        // would show the old state.
        EXPECT_EQ(restored.displayBuffer() != nullptr, c.alike) << c.change;
        // Whether the box is kept has no bearing on the contents: the record, the columns and
        // their references are restored in either case.
        EXPECT_EQ(restored.udtViewProperties(), changed.udtViewProperties()) << c.change;
        ASSERT_EQ(restored.lngColumnCount(), changed.lngColumnCount()) << c.change;
        for (int32_t i = 1; i <= restored.lngColumnCount(); ++i) {
            EXPECT_EQ(restored.clsColumn(i)->udtColumnProperties(), changed.clsColumn(i)->udtColumnProperties())
                << c.change;
            EXPECT_EQ(References(restored.clsColumn(i)), References(changed.clsColumn(i))) << c.change;
        }
    }
}

// A copied column shares its record and sub-columns with its source until
// either side changes them: every change stays on its own side, the column
// compares unequal to the other until copied again, and a copy or restore
// makes both the same again.
TEST_F(ViewTest, CopiedColumnsShareTheirRecordsUntilEitherSideChanges)
{
    CView* view = AddOrdersView(QStringLiteral("Shared"));
    ASSERT_NE(view, nullptr);
    const auto state = [](const CView& v) {
        QStringList lines;
        for (int32_t i = 1; i <= v.lngColumnCount(); ++i)
            lines.append(ColumnLine(v.clsColumn(i)));
        return lines;
    };
    struct Case {
        const char* change;
        bool onCopy;   // the change is made to the copy, else to the view
        std::function<void(CView&)> apply;
    };
    // Column 3 is Calc with the references o.CustomerID and o.Code, so it has something to lose in
    // each of the first three changes. The changes on the copy go straight to the column; those on
    // the view go through its UpdateColumn.
    const std::vector<Case> cases = {
        {"a sub-column deleted", true, [](CView& v) { EXPECT_TRUE(v.clsColumn(3)->DeleteSubColumn(1)); }},
        {"a source's references removed", true,
         [](CView& v) { EXPECT_TRUE(v.clsColumn(3)->RemoveFromObjectReference(QStringLiteral("o"))); }},
        {"a source column renamed", true,
         [](CView& v) {
             EXPECT_TRUE(v.clsColumn(3)->UpdateFromObjectColumnName(QStringLiteral("o"), QStringLiteral("Code"),
                                                                  QStringLiteral("Kode")));
         }},
        {"a record stored", false,
         [](CView& v) {
             udtViewColumnProperties r = ComputedAs(*v.clsColumn(1), QStringLiteral("UPPER(o.Code)"));
             EXPECT_TRUE(v.UpdateColumn(QStringLiteral("Code"), r));
         }},
        {"a column renamed", false, RenameOrderIDToNumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        CView copy;
        copy.CopyView(*view, dbs.get());
        // A second copy holds the starting state, because neither of the other two can serve for
        // that: one of them is about to be changed, and the copy is overwritten later on.
        CView saved;
        saved.CopyView(*view, dbs.get());
        const QStringList before = state(*view);
        ASSERT_EQ(state(copy), before);
        CView& changed = c.onCopy ? copy : *view;
        const CView& other = c.onCopy ? *view : copy;
        c.apply(changed);
        EXPECT_NE(state(changed), before);
        EXPECT_EQ(state(other), before) << "the other side keeps what it held";
        EXPECT_FALSE(changed.HasSameColumnsAs(other));
        // Copied again, both are the same; a restore puts the view back.
        copy.CopyColumns(*view);
        EXPECT_EQ(state(copy), state(*view));
        EXPECT_TRUE(copy.HasSameColumnsAs(*view));
        // The later cases find their columns by the original names and by position, so the view
        // has to be put back before the next one starts.
        view->RestoreView(saved);
        EXPECT_EQ(state(*view), before);
        EXPECT_TRUE(view->HasSameColumnsAs(saved));
    }
}

TEST_F(ViewTest, AColumnsReferencesReplacedByListsOfEveryLengthAreHeldExactly)
{
    // A list of one reference is held inside the column, longer ones apart:
    // every change from one length to another holds exactly the new list,
    // and a copy taken before keeps the old one.
    CView* view = AddOrdersView(QStringLiteral("Lengths"));
    ASSERT_NE(view, nullptr);
    CViewColumn* column = view->clsColumn(3);
    ASSERT_NE(column, nullptr);
    // The alias is always "o". The lists may name columns that Orders need not have, such as A, B
    // and C, because they are stored through the column itself, without the view's check of
    // aliases.
    const auto sub = [](const char* column) { return udtSubColumn{QStringLiteral("o"), QString::fromLatin1(column)}; };
    // The four lists have 0, 1, 2 and 3 entries. Pairing each with each gives 16 changes, among
    // them from a list to itself and from and to the empty one.
    const std::vector<std::vector<udtSubColumn>> lists = {
        {}, {sub("Code")}, {sub("Code"), sub("OrderID")}, {sub("A"), sub("B"), sub("C")}};
    // The start index lets the same helper state what is left after the first entry is deleted:
    // from 1, a list of Code and OrderID gives o.OrderID, and a list of one entry gives an empty
    // text.
    const auto joined = [](const std::vector<udtSubColumn>& list, size_t from) {
        QStringList references;
        for (size_t i = from; i < list.size(); ++i)
            references.append(list[i].strAlias + QLatin1Char('.') + list[i].strSourceColumnName);
        return references.join(QLatin1Char(','));
    };
    const udtViewColumnProperties record = column->udtColumnProperties();
    for (const std::vector<udtSubColumn>& from : lists) {
        for (const std::vector<udtSubColumn>& to : lists) {
            SCOPED_TRACE(QStringLiteral("%1 to %2").arg(from.size()).arg(to.size()).toStdString());
            ASSERT_TRUE(column->UpdateColumn(record, from));
            // The copy has to be taken between the two updates. It then holds the old list at the
            // moment the column gets the new one, which is where a shared list would show up as
            // changed on the wrong side.
            CView copy;
            copy.CopyView(*view, dbs.get());
            ASSERT_TRUE(column->UpdateColumn(record, to));
            EXPECT_EQ(References(column), joined(to, 0));
            EXPECT_EQ(column->lngSubColumnCount(), int32_t(to.size()));
            EXPECT_EQ(References(copy.clsColumn(3)), joined(from, 0));
            // Both sides may only compare equal when the list was replaced by itself; the record
            // is the same throughout, so the references alone decide.
            EXPECT_EQ(copy.HasSameColumnsAs(*view), joined(from, 0) == joined(to, 0));
            if (!to.empty()) {
                // Positions of references count from 1, so this removes the first. It also moves
                // the list across the border between one entry and several: two entries become
                // one, and one becomes none.
                EXPECT_TRUE(column->DeleteSubColumn(1));
                EXPECT_EQ(References(column), joined(to, 1));
            }
            copy.CopyColumns(*view);
            EXPECT_TRUE(copy.HasSameColumnsAs(*view));
        }
    }
}

TEST_F(ViewTest, BoxesRenderThroughTheRendererAndKeepTheirSizeWithoutOne)
{
    CView* view = AddView(QStringLiteral("Boxed"));
    udtViewProperties record = view->udtViewProperties();
    record.lngHeight = 40;
    record.lngWidth = 60;
    view->setUdtViewProperties(record);

    // Headless: nothing is drawn, no buffer is held, the stored size stands.
    EXPECT_EQ(view->lngHeight(), 40);
    EXPECT_EQ(view->lngWidth(), 60);
    EXPECT_EQ(view->displayBuffer(), nullptr);

    testsupport::FakeBoxRenderer renderer;
    InstallBoxRenderer(&renderer);
    // The guard is declared after the renderer and so runs before it is destroyed. Otherwise the
    // installed pointer would outlive the object it points to, and views of later tests would call
    // into it.
    const auto restore = qScopeGuard([] { InstallBoxRenderer(nullptr); });
    // Asking for the size is enough to have the box rendered: the size now comes from the renderer
    // instead of the stored 40 by 60. The width and the buffer are then answered from the same
    // rendering, which keeps the count at one.
    EXPECT_EQ(view->lngHeight(), renderer.boxHeight);
    EXPECT_EQ(view->lngWidth(), renderer.boxWidth);
    EXPECT_NE(view->displayBuffer(), nullptr);
    EXPECT_EQ(renderer.viewRenders, 1) << "a held buffer is not rendered again";
    // The argument forces a rendering even though a buffer is held, hence the count of two.
    view->IsRenderNeeded(true);
    EXPECT_EQ(renderer.viewRenders, 2);
    view->DeleteDisplayBuffer();
    EXPECT_EQ(view->displayBuffer(), nullptr);

    // A hidden box renders nothing.
    record = view->udtViewProperties();
    record.blnDisplay = false;
    view->setUdtViewProperties(record);
    view->RenderView();
    EXPECT_EQ(view->displayBuffer(), nullptr);
    EXPECT_EQ(renderer.viewRenders, 2);
}

TEST_F(ViewTest, ColumnComparisonFollowsEveryChangeOfTheListAndItsBinding)
{
    CView* view = AddOrdersView(QStringLiteral("Stamped"));
    ASSERT_NE(view, nullptr);
    // What HasSameColumnsAs answers when it reads every column.
    const auto columnByColumn = [](const CView& v, const CView& other) {
        if (v.lngColumnCount() != other.lngColumnCount())
            return false;
        for (int32_t i = 1; i <= v.lngColumnCount(); ++i) {
            // The view's own document and ID are handed along because the binding is part of the
            // comparison: a column tied to another view or document makes the lists differ even
            // when names and texts agree.
            if (!v.clsColumn(i)->IsSameAs(*other.clsColumn(i), v.dbsParent(), v.lngViewID()))
                return false;
        }
        return true;
    };
    struct Case {
        const char* change;
        bool same;        // the lists still hold the same columns afterwards
        bool viaDocument; // reports to the document, so made on the view only
        std::function<void(CView&)> apply;
    };
    // Moving a column away and back is the case where the list was touched but holds the same
    // columns again, so the comparison must not take every touch for a difference. The changes of
    // binding are the opposite: names and texts stay and the answer must still change.
    const std::vector<Case> cases = {
        {"nothing", true, false, [](CView&) {}},
        {"a column added", false, true,
         [](CView& v) { EXPECT_TRUE(Pick(&v, QStringLiteral("o"), QStringLiteral("CustomerID"))); }},
        {"two columns swapped", false, false, [](CView& v) { EXPECT_TRUE(v.MoveColumn(1, 2)); }},
        {"a column moved and moved back", true, false,
         [](CView& v) {
             EXPECT_TRUE(v.MoveColumn(1, 3));
             EXPECT_TRUE(v.MoveColumn(3, 1));
         }},
        {"a column deleted", false, true, [](CView& v) { EXPECT_TRUE(v.DeleteColumn(QStringLiteral("Calc"), false)); }},
        {"every column cleared", false, false, [](CView& v) { v.ClearAllColumns(); }},
        {"a column bound elsewhere", false, false, [](CView& v) { v.clsColumn(2)->SetView(v.dbsParent(), 9999); }},
        {"a column copied over another", false, false,
         [](CView& v) { v.clsColumn(1)->Copy(*v.clsColumn(3), v.dbsParent(), v.lngViewID()); }},
        {"a column's name written", false, true,
         [](CView& v) {
             QString name = QStringLiteral("Renamed");
             EXPECT_TRUE(v.clsColumn(2)->UpdateColumnName(name, true, false));
         }},
        {"the view given another ID", false, false,
         [](CView& v) { v.SetDatabaseSchema(v.dbsParent(), v.lngViewID() + 500, false); }},
    };
    for (const bool onCopy : {false, true}) {
        for (const Case& c : cases) {
            // Changes that report to the document are left out for the copy, which carries the
            // view's ID without being the view the document holds.
            if (onCopy && c.viaDocument)
                continue;
            SCOPED_TRACE(std::string(c.change) + (onCopy ? " on the copy" : " on the view"));
            CView saved;
            saved.CopyView(*view, dbs.get());
            CView copy;
            // Copying from the saved copy and not from the view makes a chain of two, so the
            // equality of the first and last link has to hold across the one between them.
            copy.CopyView(saved, dbs.get());   // a copy of a copy
            ASSERT_TRUE(copy.HasSameColumnsAs(saved));
            ASSERT_TRUE(view->HasSameColumnsAs(copy));
            CView& changed = onCopy ? copy : *view;
            c.apply(changed);
            // The comparison is asked from both sides, since each asks with its own document and
            // ID and the answers could differ.
            EXPECT_EQ(view->HasSameColumnsAs(copy), columnByColumn(*view, copy));
            EXPECT_EQ(copy.HasSameColumnsAs(*view), columnByColumn(copy, *view));
            EXPECT_EQ(copy.HasSameColumnsAs(saved), columnByColumn(copy, saved));
            // Makes sure the case really altered the view; without it a change without effect
            // would pass all the comparisons above.
            if (!c.same && &changed == view) {
                EXPECT_FALSE(view->HasSameColumnsAs(saved));
            }
            // Put back (the view's ID too) and copied again, all three agree.
            changed.SetDatabaseSchema(dbs.get(), saved.lngViewID(), false);
            changed.RestoreView(saved);
            EXPECT_TRUE(changed.HasSameColumnsAs(saved));
            EXPECT_EQ(changed.HasSameColumnsAs(saved), columnByColumn(changed, saved));
            copy.CopyColumns(*view);
            EXPECT_TRUE(copy.HasSameColumnsAs(*view));
            EXPECT_TRUE(view->HasSameColumnsAs(copy));
        }
    }
}

// Whatever happens to either side first, each view ends with the columns it
// would hold had every copy been made whole at once. Each case runs twice,
// once with the copies read as soon as they are made and once without, and
// both runs must give every view the same columns, bindings and
// comparisons; the side not changed, and the copy of the copy, keep what
// the view held when it was copied.
TEST_F(ViewTest, CopiesKeepTheirColumnsWhicheverSideChangesFirst)
{
    // A second document to bind views to. It is held for the whole test because the cases that
    // move a view keep a plain pointer to it.
    std::unique_ptr<CDatabaseSchema> elsewhere = dbs->TakeSnapshot();
    // Writes through the column itself and not through the view's UpdateColumn, so the change has
    // to be noticed without the view being called.
    const auto storeText = [](CView& v, int32_t position, const QString& text) {
        udtViewColumnProperties r = ComputedAs(*v.clsColumn(position), text);
        EXPECT_TRUE(v.clsColumn(position)->SetColumnProperties(r));
    };
    struct Case {
        const char* change;
        bool onCopy;   // made on the copy, else on the view
        std::function<void(CView&)> apply;
    };
    // Calc, in position 3, refers to o.CustomerID and o.Code in this order. Deleting reference 1
    // on the view leaves o.Code, and deleting reference 2 on the copy leaves o.CustomerID, so the
    // two cases end differently.
    const std::vector<Case> cases = {
        {"nothing", false, [](CView&) {}},
        {"a column renamed", false, RenameOrderIDToNumber},
        {"a column renamed", true,
         [](CView& v) {
             QString name = QStringLiteral("Renamed");
             EXPECT_TRUE(v.clsColumn(3)->UpdateColumnName(name, true, false));
         }},
        {"a column's computed value written", false,
         [&](CView& v) { storeText(v, 1, QStringLiteral("UPPER(o.Code)")); }},
        {"a column's computed value written", true,
         [&](CView& v) { storeText(v, 3, QStringLiteral("o.CustomerID")); }},
        {"a sub-column deleted", false, [](CView& v) { EXPECT_TRUE(v.clsColumn(3)->DeleteSubColumn(1)); }},
        {"a sub-column deleted", true, [](CView& v) { EXPECT_TRUE(v.clsColumn(3)->DeleteSubColumn(2)); }},
        {"a column appended", false,
         [](CView& v) { EXPECT_TRUE(Pick(&v, QStringLiteral("o"), QStringLiteral("CustomerID"))); }},
        {"a column deleted", false, [](CView& v) { EXPECT_TRUE(v.DeleteColumn(QStringLiteral("Code"), false)); }},
        {"a column moved", false, [](CView& v) { EXPECT_TRUE(v.MoveColumn(3, 1)); }},
        {"a column moved", true, [](CView& v) { EXPECT_TRUE(v.MoveColumn(1, 2)); }},
        {"the columns cleared", false, [](CView& v) { v.ClearAllColumns(); }},
        {"the columns cleared", true, [](CView& v) { v.ClearAllColumns(); }},
        {"a column bound elsewhere", false,
         [](CView& v) { v.clsColumn(2)->SetView(v.dbsParent(), v.lngViewID() + 9000); }},
        {"a column bound elsewhere", true, [](CView& v) { v.clsColumn(1)->SetView(nullptr, v.lngViewID()); }},
        {"a column copied over another", true,
         [](CView& v) { v.clsColumn(1)->Copy(*v.clsColumn(3), v.dbsParent(), v.lngViewID()); }},
        {"the view given another ID", false,
         [](CView& v) { v.SetDatabaseSchema(v.dbsParent(), v.lngViewID() + 500, false); }},
        {"the view given another ID", true,
         [](CView& v) { v.SetDatabaseSchema(v.dbsParent(), v.lngViewID() + 500, false); }},
        {"the view moved to another document", false,
         [&](CView& v) { v.SetDatabaseSchema(elsewhere.get(), v.lngViewID(), false); }},
        {"the view moved to another document", true,
         [&](CView& v) { v.SetDatabaseSchema(elsewhere.get(), v.lngViewID(), false); }},
    };
    // A view's binding and columns, IDs counted from the view's first one.
    const auto describe = [&](const CView& v, int32_t firstID) {
        // Each run builds a new view, whose ID may differ from the last. Counting from the first
        // ID makes the runs comparable: a view with its original ID is "#0", and one moved by 500
        // is "#500". The document is named when it is not the fixture's.
        const auto where = [&](const CDatabaseSchema* document, int32_t id) {
            return QLatin1Char('#') + QString::number(id - firstID)
                   + (document == dbs.get() ? QString() : document ? QStringLiteral("@elsewhere") : QStringLiteral("@none"));
        };
        // The view's own binding comes first and each column carries its own after it, so a view
        // given a new ID without its columns following shows up as a difference between the lines.
        QStringList lines = {where(v.dbsParent(), v.lngViewID())};
        for (int32_t i = 1; i <= v.lngColumnCount(); ++i) {
            const CViewColumn* column = v.clsColumn(i);
            lines.append(ColumnLine(column) + where(column->dbsParent(), column->lngViewID()));
        }
        return lines;
    };
    struct Outcome {
        QStringList view, copy, copyOfCopy;
        std::vector<bool> same;   // HasSameColumnsAs over every pair, asked before any list is read
    };
    const auto run = [&](const Case& c, bool readAtOnce, QStringList& before) {
        dbs->ClearViews();
        CView* view = AddOrdersView(QStringLiteral("Waiting"));
        Outcome outcome;
        if (!view) {
            // A fatal assertion returns without a value and cannot be used in a function that
            // returns one, so the failure is recorded by hand and an empty outcome is returned.
            ADD_FAILURE() << "the view was not built";
            return outcome;
        }
        const int32_t firstID = view->lngViewID();
        CView copy;
        copy.CopyView(*view, dbs.get());
        // The column is asked for just to have the copy read; the result is not needed. In the
        // other run nothing touches the copies until after the change.
        if (readAtOnce)
            copy.clsColumn(1);
        CView copyOfCopy;
        copyOfCopy.CopyView(copy, dbs.get());
        if (readAtOnce)
            copyOfCopy.clsColumn(1);
        // Taken from the view before the change. The copies are not described here, since that
        // would read them and remove the difference between the two runs.
        before = describe(*view, firstID);
        c.apply(c.onCopy ? copy : *view);
        const std::vector<const CView*> views = {view, &copy, &copyOfCopy};
        // All nine ordered pairs are asked, a view with itself included, and before anything is
        // described: describing reads each column, after which the comparison would no longer meet
        // copies that are still unread.
        for (const CView* a : views) {
            for (const CView* b : views)
                outcome.same.push_back(a->HasSameColumnsAs(*b));
        }
        outcome.view = describe(*view, firstID);
        outcome.copy = describe(copy, firstID);
        outcome.copyOfCopy = describe(copyOfCopy, firstID);
        // Every answer is what reading each column gives.
        size_t pair = 0;
        // The loops run in the same order as those that collected the answers, so the running
        // index matches each pair with its answer.
        for (const CView* a : views) {
            for (const CView* b : views) {
                bool byColumn = a->lngColumnCount() == b->lngColumnCount();
                for (int32_t i = 1; byColumn && i <= a->lngColumnCount(); ++i)
                    byColumn = a->clsColumn(i)->IsSameAs(*b->clsColumn(i), a->dbsParent(), a->lngViewID());
                EXPECT_EQ(outcome.same[pair++], byColumn);
            }
        }
        // Once both are read, a change to the copy is its own.
        copy.ClearAllColumns();
        EXPECT_EQ(describe(*view, firstID), outcome.view);
        EXPECT_EQ(describe(copyOfCopy, firstID), outcome.copyOfCopy);
        return outcome;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.change) + (c.onCopy ? " on the copy" : " on the view"));
        QStringList before;
        const Outcome waited = run(c, false, before);
        const Outcome read = run(c, true, before);
        EXPECT_EQ(waited.view, read.view);
        EXPECT_EQ(waited.copy, read.copy);
        EXPECT_EQ(waited.copyOfCopy, read.copyOfCopy);
        EXPECT_EQ(waited.same, read.same);
        // The starting state is filled in by both runs and the second one remains. It can be
        // compared with the first run's outcome because IDs are given relative to the view's first
        // one.
        EXPECT_EQ(c.onCopy ? waited.view : waited.copy, before) << "the side not changed keeps its columns";
        EXPECT_EQ(waited.copyOfCopy, before) << "a copy of the copy keeps what the copy first held";
        if (std::string(c.change) != "nothing") {
            EXPECT_NE(c.onCopy ? waited.copy : waited.view, before) << "the change was made";
        }
    }
    // A run removes the views when it starts and not when it ends, so the view of the last run is
    // still in the document here.
    dbs->ClearViews();
}

// Copies go away before or after their source in any order; the views left
// keep their columns and change alone. A source put back from its own copy
// keeps its column objects.
TEST_F(ViewTest, CopiesGoAwayInAnyOrderAndTheirSourceIsPutBackFromThemInPlace)
{
    CView* view = AddOrdersView(QStringLiteral("Going"));
    ASSERT_NE(view, nullptr);
    const QStringList names = ViewColumnNames(view);
    // The source (a view of its own), a copy of it and a copy of that copy,
    // released in every order.
    const std::vector<std::vector<int>> orders = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const std::vector<int>& order : orders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        std::vector<std::unique_ptr<CView>> views;
        for (int i = 0; i < 3; ++i)
            views.push_back(std::make_unique<CView>());
        // The source is itself a copy of the document's view, so it can be destroyed like the
        // others without touching the document.
        views[0]->CopyView(*view, dbs.get());
        // Reading the names here also means that the source's columns have been read before it is
        // copied on, while the two copies made next have not been.
        ASSERT_EQ(ViewColumnNames(views[0].get()), names);
        views[1]->CopyView(*views[0], dbs.get());
        views[2]->CopyView(*views[1], dbs.get());
            // Stops one short of the end so that one view is left. After each release the
            // remaining ones are asked for their column count, which would fail if they still
            // depended on the one just destroyed.
            for (size_t step = 0; step + 1 < order.size(); ++step) {
            views[size_t(order[step])].reset();
            for (const auto& left : views) {
                if (left) {
                    EXPECT_EQ(left->lngColumnCount(), int32_t(names.size()));
                }
            }
        }
        // The last one holds the columns and changes alone, reaching no
        // view gone.
        CView& last = *views[size_t(order.back())];
        EXPECT_EQ(ViewColumnNames(&last), names);
        EXPECT_TRUE(last.MoveColumn(1, 3));
        EXPECT_EQ(ViewColumnNames(view), names);
    }

    // The source put back from its own copy keeps its columns; the copy
    // keeps them through the source's change.
    CView copy;
    copy.CopyView(*view, dbs.get());
    // The address is kept to tell columns left in place from columns replaced by equal ones; names
    // alone could not show the difference. Code that holds a column pointer relies on it across
    // such a restore.
    const CViewColumn* first = view->clsColumn(1);
    view->RestoreView(copy);
    view->CopyView(copy, dbs.get());
    EXPECT_EQ(view->clsColumn(1), first);
    EXPECT_EQ(ViewColumnNames(view), names);
    ASSERT_TRUE(view->DeleteColumn(QStringLiteral("Code"), false));
    EXPECT_EQ(ViewColumnNames(&copy), names);
    EXPECT_TRUE(view->HasSameColumnsAs(*view));

    // Put back from its copy after taking another ID, the source
    // binds its columns to it; the copy's are those it was copied under.
    CView later;
    // Made after Code was deleted, so this copy has the two remaining columns.
    later.CopyView(*view, dbs.get());
    const int32_t id = view->lngViewID();
    view->SetDatabaseSchema(dbs.get(), id + 500, false);
    // Giving the view a new ID does not rebind its columns by itself. They still carry the old
    // one, so the view no longer matches its own copy.
    EXPECT_FALSE(view->HasSameColumnsAs(later));
    view->RestoreView(later);
    for (int32_t i = 1; i <= view->lngColumnCount(); ++i)
        EXPECT_EQ(view->clsColumn(i)->lngViewID(), id + 500);
    for (int32_t i = 1; i <= later.lngColumnCount(); ++i)
        EXPECT_EQ(later.clsColumn(i)->lngViewID(), id);
    // The two views have different IDs and still compare equal, because the columns of each are
    // bound to the view that holds them.
    EXPECT_TRUE(view->HasSameColumnsAs(later));
    view->SetDatabaseSchema(dbs.get(), id, false);
}
