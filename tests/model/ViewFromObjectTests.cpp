// From-objects of a view: aliases and their repairs, parents and join types,
// the limit, deleting with children and column references, and the
// alias.column parse of select texts.

#include "ViewTestFixture.h"

namespace {

using textconstants::CRLF;

} // namespace

TEST_F(ViewTest, AliasesAreGeneratedFromCapitalsAndDigitsAndRepaired)
{
    CView* view = AddView(QStringLiteral("Aliases"));
    struct Case {
        QString source;
        QString alias;
    };
    // Capitals and digits are kept when the name holds a capital, but a leading run of digits does
    // not survive: 2004Sales gives S. Without a capital the whole name is used, less the
    // characters that cannot stand in an alias, as in a-b c to abc.
    const std::vector<Case> generated = {
        {QStringLiteral("tblCustomerOrder"), QStringLiteral("CO")},
        {QStringLiteral("Order_Details2004"), QStringLiteral("OD2004")},
        {QStringLiteral("customers"), QStringLiteral("customers")},
        {QStringLiteral("2004Sales"), QStringLiteral("S")},
        {QStringLiteral("a-b c"), QStringLiteral("abc")},
    };
    for (const Case& c : generated)
        EXPECT_EQ(view->CreateFromObjectAlias(c.source, QString()), c.alias) << c.source.toStdString();

    // The rows build on each other, because each alias is checked, without regard to case, against
    // those added before it. O clashes with o and becomes O_1. The 128 lower-case l clash with the
    // 128 capital L, and the suffix must fit into the same 128 characters, so the base is cut to
    // 126 before _1 is added.
    const std::vector<Case> given = {
        {QStringLiteral("1st Quarter"), QStringLiteral("stQuarter")},
        {QStringLiteral("o"), QStringLiteral("o")},
        {QStringLiteral("O"), QStringLiteral("O_1")},
        {QString(128, QLatin1Char('L')), QString(128, QLatin1Char('L'))},
        {QString(128, QLatin1Char('l')), QString(126, QLatin1Char('l')) + QStringLiteral("_1")},
    };
    for (const Case& c : given)
        EXPECT_TRUE(AddSource(view, orders, c.source)) << c.source.toStdString();
    QStringList expected;
    for (const Case& c : given)
        expected.append(c.alias);
    EXPECT_EQ(Aliases(view), expected);
    EXPECT_TRUE(view->udtFromObject(1).blnUseCustomAlias);

    // A from-object offered its own alias keeps it; a case change alone is
    // not applied.
    EXPECT_EQ(view->RepairInvalidFromObjectAlias(QStringLiteral("o"), QStringLiteral("o")), QStringLiteral("o"));
    EXPECT_TRUE(view->UpdateFromObjectAlias(2, QStringLiteral("O"), false));
    EXPECT_EQ(view->udtFromObject(2).strAlias, QStringLiteral("o"));
    EXPECT_EQ(view->RepairDuplicateFromObjectAlias(QString(), QString()), QString()) << "an empty base is free";
}

TEST_F(ViewTest, GeneratedAliasesCloseTheirGapsAfterADelete)
{
    CTable* orderLines = AddTable(QStringLiteral("tblCustomerOrder"));
    Append(orderLines, Column(QStringLiteral("LineID"), QStringLiteral("Integer"), true));
    SilentKey(orderLines, orderLines);
    CView* view = AddView(QStringLiteral("Lines"));
    ASSERT_TRUE(AddSource(view, orderLines));
    ASSERT_TRUE(AddSource(view, orderLines));
    ASSERT_TRUE(AddSource(view, orderLines, QString(), QStringLiteral("CO_1")));
    EXPECT_EQ(Aliases(view), (QStringList{QStringLiteral("CO"), QStringLiteral("CO_1"), QStringLiteral("CO_2")}));
    EXPECT_EQ(view->udtFromObject(3).strParentTableAlias, QStringLiteral("CO_1")) << "a self-referencing key joins";
    // The two columns refer to the aliases that are about to move. The deletion turns CO_1 into CO
    // and CO_2 into CO_1, so the order of the renames matters: were CO_2 renamed first, the rename
    // of CO_1 to CO would catch both columns.
    ASSERT_TRUE(Compute(view, QStringLiteral("CO_1.LineID * 2"), QStringLiteral("Both")));
    ASSERT_TRUE(Compute(view, QStringLiteral("ISNULL(CO_2.LineID, 0)"), QStringLiteral("Last")));

    // The last argument asks for a confirmation, which matters for a source that columns use. No
    // column refers to CO, so the call succeeds without an answer.
    EXPECT_TRUE(view->DeleteFromObject(QStringLiteral("CO"), false, false, true)) << "an unused source asks nothing";
    EXPECT_EQ(Aliases(view), (QStringList{QStringLiteral("CO"), QStringLiteral("CO_1")}));
    EXPECT_EQ(view->udtFromObject(2).strParentTableAlias, QStringLiteral("CO")) << "the parent follows";
    EXPECT_EQ(view->clsColumn(1)->strComputedValue(), QStringLiteral("CO.LineID * 2"));
    // References are kept apart from the text, so both are checked. A rename that reached only one
    // of them would leave the column pointing at a different source from the one its text names.
    EXPECT_EQ(References(view->clsColumn(1)), QStringLiteral("CO.LineID"));
    EXPECT_EQ(view->clsColumn(2)->strComputedValue(), QStringLiteral("ISNULL(CO_1.LineID, 0)"));
    EXPECT_EQ(References(view->clsColumn(2)), QStringLiteral("CO_1.LineID"));
}

// A parent alias is stored only when a foreign key links the two tables. AddSource drops an
// unsuitable parent but still adds the source, while UpdateFromObjectParentAlias returns false.
TEST_F(ViewTest, ParentsNeedAForeignKeyAndJoinTypesAreClamped)
{
    SilentKey(orders, customers);
    CTable* lonely = AddTable(QStringLiteral("Lonely"));
    CView* base = AddView(QStringLiteral("Base"));
    CView* view = AddView(QStringLiteral("Joins"));
    ASSERT_TRUE(AddSource(view, customers, QStringLiteral("c")));
    ASSERT_TRUE(AddSource(view, base, QStringLiteral("b")));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o"), QStringLiteral("c")));
    EXPECT_EQ(view->udtFromObject(3).strParentTableAlias, QStringLiteral("c"));
    ASSERT_TRUE(AddSource(view, lonely, QStringLiteral("l"), QStringLiteral("c")));
    EXPECT_EQ(view->udtFromObject(4).strParentTableAlias, QString()) << "no key: the parent is dropped";
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o2"), QStringLiteral("b")));
    EXPECT_EQ(view->udtFromObject(5).strParentTableAlias, QString()) << "a view is nobody's parent";
    EXPECT_FALSE(view->UpdateFromObjectParentAlias(4, QStringLiteral("c")));
    // Clearing a parent needs no key. The index is still checked: the view has five sources here,
    // so 9 is refused below even with an empty parent.
    EXPECT_TRUE(view->UpdateFromObjectParentAlias(3, QString()));
    EXPECT_EQ(view->udtFromObject(3).strParentTableAlias, QString());
    EXPECT_FALSE(view->UpdateFromObjectParentAlias(9, QString()));

    struct Case {
        int32_t given;
        int32_t stored;
    };
    // Join types outside 0 to 3 are pulled to the nearer end and not refused: 7 is stored as 3 and
    // -1 as 0, and both calls return true. A wrong index does fail, as the 0 after the loop shows.
    for (const Case& c : {Case{7, 3}, Case{-1, 0}, Case{2, 2}}) {
        EXPECT_TRUE(view->UpdateFromObjectJoinType(1, c.given));
        EXPECT_EQ(view->udtFromObject(1).enuJoinType, c.stored) << c.given;
    }
    EXPECT_FALSE(view->UpdateFromObjectJoinType(0, 1));

    EXPECT_FALSE(AddSource(view, view)) << "a view is not its own source";
    EXPECT_FALSE(view->AddFromObjectSilently(9999, 11, QString(), QString()));
}

TEST_F(ViewTest, The151stFromObjectIsRefusedAndShown)
{
    CView* view = AddView(QStringLiteral("Many"));
    for (int i = 0; i < CView::MaximumFromObjects; ++i)
        ASSERT_TRUE(AddSource(view, orders));
    // Drops any boxes shown while the view was filled up to the limit, so the single message
    // checked below can only come from the refused source.
    ui().messageBoxes.clear();
    EXPECT_FALSE(AddSource(view, orders));
    EXPECT_EQ(view->lngFromObjectCount(), 150);
    ASSERT_EQ(ShownMessages().size(), 1);
    EXPECT_EQ(ShownMessages().first(), QStringLiteral("CView::AddFromObject(Many).") + CRLF
                                            + QStringLiteral("A View can contain a maximum of 150 From Objects."));
}

TEST_F(ViewTest, DeletingAParentOrphansOrTakesItsChildren)
{
    SilentKey(orders, customers);
    for (const bool deleteChildren : {false, true}) {
        CView* view = AddView(QStringLiteral("Tree"));
        ASSERT_TRUE(AddSource(view, customers, QStringLiteral("c")));
        ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o"), QStringLiteral("c")));
        // The one key runs from orders to customers, yet it serves here with orders as the parent:
        // a join may follow the key in either direction.
        ASSERT_TRUE(AddSource(view, customers, QStringLiteral("c2"), QStringLiteral("o")));
        ASSERT_TRUE(Pick(view, QStringLiteral("c"), QStringLiteral("Code")));
        ASSERT_TRUE(Compute(view, QStringLiteral("c.Code + o.Code"), QStringLiteral("Codes")));

        EXPECT_FALSE(view->DeleteFromObject(QStringLiteral("c"), deleteChildren, false, true))
            << "a used source is deleted only when the confirmation says Yes";
        EXPECT_EQ(view->lngFromObjectCount(), 3);

        EXPECT_TRUE(view->DeleteFromObject(QStringLiteral("c"), deleteChildren, false, false));
        if (deleteChildren) {
            // The deletion goes down the whole chain: o is a child of c and c2 a child of o, so no
            // source is left for either column.
            EXPECT_EQ(Aliases(view), QStringList());
            EXPECT_EQ(view->lngColumnCount(), 0);
        } else {
            EXPECT_EQ(Aliases(view), (QStringList{QStringLiteral("o"), QStringLiteral("c2")}));
            EXPECT_EQ(view->udtFromObject(1).strParentTableAlias, QString());
            EXPECT_EQ(view->udtFromObject(2).strParentTableAlias, QStringLiteral("o"));
            EXPECT_EQ(ViewColumnNames(view), QStringList{QStringLiteral("Codes")}) << "the column keeps o.Code";
            // Codes survives because it has a second reference: c.Code is taken out and o.Code
            // remains. The column Code rested on c alone and went with it.
            EXPECT_EQ(References(view->clsColumn(1)), QStringLiteral("o.Code"));
        }
        EXPECT_FALSE(view->DeleteFromObject(QStringLiteral("missing"), false, false, false));
    }
}

// The third argument runs the deletion under a snapshot of the document, which is there to undo a
// failure. On success the snapshot must not be played back, or o and its column would return.
TEST_F(ViewTest, ADeleteUnderASnapshotKeepsTheDocumentOnSuccess)
{
    CView* view = AddView(QStringLiteral("Snap"));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    ASSERT_TRUE(AddSource(view, customers, QStringLiteral("c")));
    ASSERT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("Code")));
    EXPECT_TRUE(view->DeleteFromObject(QStringLiteral("o"), false, true, false));
    EXPECT_EQ(Aliases(view), QStringList{QStringLiteral("c")});
    EXPECT_EQ(view->lngColumnCount(), 0);
    // Looking the view up by its ID must give the pointer the caller already holds; a rebuilt view
    // would leave that pointer dangling.
    EXPECT_EQ(dbs->clsView(dbs->GetViewIndexFromID(view->lngViewID())), view) << "the same view object";
}

// The parser sorts alias.column pairs into references and unrecognised ones. With validation the
// alias and the column must be known to the view's sources; without it a pair is accepted as it
// stands.
TEST_F(ViewTest, TheReferenceParseAsATableOfExpressions)
{
    CView* view = AddView(QStringLiteral("Parse"));
    ASSERT_TRUE(AddSource(view, customers, QStringLiteral("c")));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    CView* manual = AddView(QStringLiteral("Manual"));
    // The properties come back as a copy, so a change takes effect only when the record is set
    // again. With the manual flag on, the column names are not checked: m.Anything is accepted
    // below even with validation.
    udtViewProperties record = manual->udtViewProperties();
    record.blnManualEdit = true;
    record.strViewSQL = QStringLiteral("CREATE VIEW Manual AS SELECT 1 AS One");
    manual->setUdtViewProperties(record);
    ASSERT_TRUE(AddSource(view, manual, QStringLiteral("m")));
    struct Case {
        QString text;
        bool validate;
        QString references;
        QString unrecognised;
    };
    // A number with a decimal point, such as 1.5 or 0.25, is not a pair. A three-part name gives
    // its first two parts, so dbo.Orders.OrderID is read as dbo.Orders. x.Price changes lists with
    // the validate flag, and a pair used twice is reported twice.
    const std::vector<Case> cases = {
        {QStringLiteral("c.Code * o.OrderID"), true, QStringLiteral("c.Code,o.OrderID"), QString()},
        {QStringLiteral("x.Price"), true, QString(), QStringLiteral("x.Price")},
        {QStringLiteral("x.Price"), false, QStringLiteral("x.Price"), QString()},
        {QStringLiteral("1.5 * c.Code"), true, QStringLiteral("c.Code"), QString()},
        {QStringLiteral("ROUND(o.Code, 2) + 0.25"), false, QStringLiteral("o.Code"), QString()},
        {QStringLiteral("dbo.Orders.OrderID"), false, QStringLiteral("dbo.Orders"), QString()},
        {QStringLiteral("c.Missing"), true, QString(), QStringLiteral("c.Missing")},
        {QStringLiteral("m.Anything"), true, QStringLiteral("m.Anything"), QString()},
        {QStringLiteral("c.Code + c.Code"), true, QStringLiteral("c.Code,c.Code"), QString()},
    };
    for (const Case& c : cases) {
        std::vector<udtSubColumn> references;
        QStringList unrecognised;
        view->ParseComputedColumnTextForSubColumns(c.text, references, unrecognised, true, c.validate);
        QStringList found;
        for (const udtSubColumn& sub : references)
            found.append(sub.strAlias + QLatin1Char('.') + sub.strSourceColumnName);
        EXPECT_EQ(found.join(QLatin1Char(',')), c.references) << c.text.toStdString();
        EXPECT_EQ(unrecognised.join(QLatin1Char(',')), c.unrecognised) << c.text.toStdString();
    }
}

TEST_F(ViewTest, SourceColumnRenamesReachTheViewColumnsAndTheirNames)
{
    CView* view = AddView(QStringLiteral("Renames"));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    ASSERT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("Code")));
    ASSERT_TRUE(Compute(view, QStringLiteral("o.Code + '-'"), QStringLiteral("Tagged")));
    // Clears whatever building the view has set, so the checks below show which of the two renames
    // marks the view as changed.
    view->setBlnDirty(false);
    EXPECT_TRUE(view->UpdateFromObjectColumnName(orders->lngTableID(), QStringLiteral("Code"), QStringLiteral("CODE")))
        << "a case change alone changes nothing";
    EXPECT_FALSE(view->blnDirty());
    // The blank is removed before the name goes into the view, so Order Code arrives as OrderCode.
    // Tagged was named by hand and keeps its name; only its text follows.
    EXPECT_TRUE(view->UpdateFromObjectColumnName(orders->lngTableID(), QStringLiteral("Code"),
                                                 QStringLiteral("Order Code")));
    EXPECT_EQ(ViewColumnNames(view), (QStringList{QStringLiteral("OrderCode"), QStringLiteral("Tagged")}));
    EXPECT_EQ(view->clsColumn(1)->strComputedValue(), QStringLiteral("o.OrderCode"));
    EXPECT_EQ(view->clsColumn(2)->strComputedValue(), QStringLiteral("o.OrderCode + '-'"));
    EXPECT_TRUE(view->blnDirty());

    // Points source 1 at another table while its alias stays o. The lookup by alias trims its
    // argument, so o with blanks around it still finds the source and returns the new table's
    // name.
    view->UpdateFromObjectID(1, customers->lngTableID());
    EXPECT_EQ(view->udtFromObject(1).lngObjectID, customers->lngTableID());
    EXPECT_EQ(view->GetFromObjectNameByAlias(QStringLiteral(" o ")), QStringLiteral("Customers"));
}

// The rename must match a whole alias and ignore case: C.Code follows c to cust, while cc.Code,
// which also has a c right before the dot, stays as it is.
TEST_F(ViewTest, RenamingAnAliasCarriesItToParentsAndWholeReferencesOnly)
{
    SilentKey(orders, customers);
    CView* view = AddView(QStringLiteral("Aliased"));
    ASSERT_TRUE(AddSource(view, customers, QStringLiteral("c")));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o"), QStringLiteral("c")));
    ASSERT_TRUE(AddSource(view, customers, QStringLiteral("cc")));
    ASSERT_TRUE(Compute(view, QStringLiteral("C.Code + cc.Code + c.Codes + c.Notes"), QStringLiteral("Mixed")));

    EXPECT_FALSE(view->UpdateFromObjectAlias(3, QString(), true)) << "an empty alias changes nothing";
    EXPECT_TRUE(view->UpdateFromObjectAlias(1, QStringLiteral("cust"), false));
    EXPECT_EQ(Aliases(view), (QStringList{QStringLiteral("cust"), QStringLiteral("o"), QStringLiteral("cc")}));
    EXPECT_EQ(view->udtFromObject(2).strParentTableAlias, QStringLiteral("cust"));
    EXPECT_EQ(view->clsColumn(1)->strComputedValue(), QStringLiteral("cust.Code + cc.Code + c.Codes + cust.Notes"));
    EXPECT_EQ(References(view->clsColumn(1)), QStringLiteral("cust.Code,cc.Code,cust.Codes,cust.Notes"));

    // Back to a generated alias: built from the source's name.
    EXPECT_TRUE(view->UpdateFromObjectUseCustomAliasFlag(1, false));
    EXPECT_FALSE(view->udtFromObject(1).blnUseCustomAlias);
    EXPECT_EQ(view->udtFromObject(1).strAlias, QStringLiteral("C"));
    EXPECT_FALSE(view->UpdateFromObjectAlias(1, QStringLiteral("x"), false)) << "a generated alias is not typed over";
    // The flag has to be on again before an alias can be typed. The alias is still repaired: the
    // blank goes, so select me is stored as selectme.
    EXPECT_TRUE(view->UpdateFromObjectUseCustomAliasFlag(1, true));
    EXPECT_TRUE(view->UpdateFromObjectAlias(1, QStringLiteral("select me"), false));
    EXPECT_EQ(view->udtFromObject(1).strAlias, QStringLiteral("selectme"));
    EXPECT_FALSE(view->UpdateFromObjectUseCustomAliasFlag(4, true));
}
