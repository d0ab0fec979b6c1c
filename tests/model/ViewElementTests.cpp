// The "View" element: the writer's bytes for a generated and a hand-written
// view, the round trip with outer joins and custom aliases, and the reader's
// repairs, older names, messages, strict numbers and limits.

#include "ViewTestFixture.h"
#include "modObjectNames.h"
#include "modUtilities.h"
#include "modXMLUtilities.h"

#include <QRegularExpression>

namespace {

// ViewElementLines joined by CR LF; "|" stands for a tab so the layout stays readable.
QString ViewElementLines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += QString(line).replace(QLatin1Char('|'), QLatin1Char('\t')) + QStringLiteral("\r\n");
    return text;
}

} // namespace

class ViewElementTest : public ViewTest {
protected:
    // The view's element written into an empty "Views" container.
    static QString Save(CView* view, int32_t zOrder)
    {
        XMLDocument document;
        pugi::xml_node container = document.doc().append_child("Views");
        EXPECT_TRUE(view->SaveView(container, QString(), zOrder));
        return document.ToString();
    }

    // Reads one View element into a new view of the document, as the
    // document does: a fresh ID, bound with defaults.
    CView* Load(const QString& xml, int32_t* zOrder = nullptr, bool* read = nullptr)
    {
        XMLDocument document;
        EXPECT_TRUE(document.LoadXML(xml)) << xml.toStdString();
        pugi::xml_node element = document.doc().document_element();
        if (IsNodeNamed(element, QStringLiteral("Views")))
            element = element.child("View");
        auto view = std::make_unique<CView>();
        CView* added = view.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(view));
        int32_t order = -1;
        const bool ok = added->LoadViewFromXMLNode(element, order);
        if (zOrder)
            *zOrder = order;
        if (read)
            *read = ok;
        return added;
    }

    // Resolves the sources by root name, as the document does after loading.
    void Resolve(CView* view)
    {
        for (int32_t i = 1; i <= view->lngFromObjectCount(); ++i) {
            const udtFromObject source = view->udtFromObject(i);
            for (int32_t t = 1; source.enuFromObjectType == 11 && t <= dbs->lngTableCount(); ++t) {
                if (IsSameText(dbs->clsTable(t)->strRootName(), source.strObjectRootName, 1))
                    view->UpdateFromObjectID(i, dbs->clsTable(t)->lngTableID());
            }
            for (int32_t v = 1; source.enuFromObjectType != 11 && v <= dbs->lngViewCount(); ++v) {
                CView* other = dbs->clsView(v);
                if (other != view && IsSameText(other->udtViewProperties().strRootName, source.strObjectRootName, 1))
                    view->UpdateFromObjectID(i, other->lngViewID());
            }
        }
    }

    static QString ViewXml(const QString& properties, const QString& fromObjects = QString(),
                           const QString& columns = QString())
    {
        return QStringLiteral("<View><ViewProperties>") + properties + QStringLiteral("</ViewProperties><FromObjects>")
               + fromObjects + QStringLiteral("</FromObjects><Columns>") + columns
               + QStringLiteral("</Columns></View>");
    }
    static QString ColumnXml(const QString& attributes, const QString& value)
    {
        return QStringLiteral("<Column ") + attributes + QStringLiteral("><strComputedValue>") + value
               + QStringLiteral("</strComputedValue></Column>");
    }
    // Customers as c and Orders as o.
    static QString TwoSources()
    {
        return QStringLiteral("<FromObject strObjectRootName=\"Customers\" strAlias=\"c\"/>"
                              "<FromObject strObjectRootName=\"Orders\" strParentTableAlias=\"c\" strAlias=\"o\"/>");
    }

    // vw_Sales over Customers c and Orders o (left outer join, custom alias)
    // with a picked and a computed column.
    CView* SalesView()
    {
        SilentKey(orders, customers);
        CView* view = AddView(QStringLiteral("Sales"));
        udtViewProperties record = view->udtViewProperties();
        record.udtCustomNamingItem.strPrefix = QStringLiteral("vw_");
        record.strOwner = QStringLiteral("dbo");
        record.strDescription = QStringLiteral("Sales by customer");
        record.strUserSQL = QStringLiteral(" WHERE c.Code <> 'X' ");
        record.enuJoinLocation = enuJoinLocationFromClause;
        view->setUdtViewProperties(record);
        view->setLngTop(10);
        view->setLngLeft(20);
        EXPECT_TRUE(AddSource(view, customers));   // a generated alias
        EXPECT_TRUE(AddSource(view, orders, QStringLiteral("o"), Aliases(view).value(0)));
        EXPECT_TRUE(view->UpdateFromObjectUseCustomAliasFlag(2, true));
        EXPECT_TRUE(view->UpdateFromObjectJoinType(2, enuJoinLeftOuter));
        EXPECT_TRUE(Pick(view, QStringLiteral("C"), QStringLiteral("Code")));
        EXPECT_TRUE(Compute(view, QStringLiteral("o.OrderID * 2"), QStringLiteral("Doubled")));
        return view;
    }
};

TEST_F(ViewElementTest, GeneratedViewIsWrittenAsLaidOutAndReadsBackToTheSameText)
{
    CView* view = SalesView();
    const QString golden = ViewElementLines({
        "<Views>|",
        "|<!-- vw_Sales -->",
        "|<View>",
        "||",
        "||<ViewProperties>",
        "|||",
        "|||<strRootName>Sales</strRootName>",
        "|||",
        "|||<blnUseCustomName strPrefix=\"vw_\" strSuffix=\"\">True</blnUseCustomName>",
        "|||",
        "|||<strJoinLocation>FromClause</strJoinLocation>",
        "",
        "|||<Display lngTop=\"10\" lngLeft=\"20\" lngZOrder=\"2\"/>",
        "",
        "|||<strDescription>Sales by customer</strDescription>",
        "|||",
        "|||<strUserSQL>WHERE c.Code &lt;&gt; 'X'</strUserSQL>",
        "|||",
        "|||<strOwner>dbo</strOwner>",
        "|||",
        "||</ViewProperties>",
        "||",
        "||<FromObjects>",
        "||",
        "|||<FromObject enuFromObjectType=\"TABLE\" strObjectRootName=\"Customers\" strAlias=\"C\"/>",
        "|||<FromObject enuFromObjectType=\"TABLE\" strObjectRootName=\"Orders\" strParentTableAlias=\"C\" "
        "strAlias=\"o\" blnUseCustomAlias=\"True\" enuJoinType=\"1\"/>",
        "||",
        "||</FromObjects>",
        "||",
        "||<Columns>",
        "|||",
        "|||<Column strColumnName=\"Code\" blnUseCustomName=\"False\" blnComputedColumn=\"False\">",
        "|||",
        "||||<strComputedValue>C.Code</strComputedValue>",
        "|||",
        "|||</Column>",
        "|||",
        "|||<Column strColumnName=\"Doubled\" blnUseCustomName=\"True\" blnComputedColumn=\"True\">",
        "|||",
        "||||<strComputedValue>o.OrderID * 2</strComputedValue>",
        "|||",
        "|||</Column>",
        "||",
        "||</Columns>",
        "|",
        "|</View>",
    }) + QStringLiteral("</Views>");
    ASSERT_TRUE(view->blnDirty());
    EXPECT_EQ(Save(view, 2), golden);
    EXPECT_FALSE(view->blnDirty());

    // Read into a fresh view of the same document, sources resolved by root
    // name: the same text, outer join and custom alias included.
    int32_t zOrder = 0;
    bool read = false;
    CView* copy = Load(golden, &zOrder, &read);
    EXPECT_TRUE(read);
    EXPECT_EQ(zOrder, 2);
    EXPECT_FALSE(copy->blnDirty());
    EXPECT_FALSE(copy->blnBeingEdited());
    EXPECT_EQ(copy->udtFromObject(2).enuJoinType, enuJoinLeftOuter);
    EXPECT_TRUE(copy->udtFromObject(2).blnUseCustomAlias);
    EXPECT_EQ(copy->udtFromObject(1).lngObjectID, 0) << "read unresolved";
    Resolve(copy);
    EXPECT_EQ(References(copy->clsColumn(2)), QStringLiteral("o.OrderID"));
    EXPECT_EQ(Save(copy, 2), golden);
}

TEST_F(ViewElementTest, HandWrittenViewKeepsItsStatementAndNothingElse)
{
    const QString golden = ViewElementLines({
        "<Views>|",
        "|<!-- vTotals -->",
        "|<View>",
        "||",
        "||<ViewProperties>",
        "|||",
        "|||<strRootName>vTotals</strRootName>",
        "|||",
        "|||<blnUseCustomName>False</blnUseCustomName>",
        "|||",
        "|||<strJoinLocation>WhereClause</strJoinLocation>",
        "",
        "|||<Display lngTop=\"5\" lngLeft=\"7\" lngZOrder=\"1\" blnDisplay=\"False\"/>",
        "",
        "|||<strDescription/>",
        "|||",
        "|||<strViewSQL>CREATE VIEW dbo.vTotals",
        "AS SELECT COUNT(*) AS n FROM Orders</strViewSQL>",
        "|||",
        "||</ViewProperties>",
        "|",
        "|</View>",
    }) + QStringLiteral("</Views>");
    // An element written by an older version still carries sources and
    // columns after the statement: they are not read.
    QString older = golden;
    older.replace(QStringLiteral("||</ViewProperties>\r\n"),
                  QStringLiteral("||</ViewProperties>\r\n<FromObjects>") + TwoSources()
                      + QStringLiteral("</FromObjects><Columns>")
                      + ColumnXml(QStringLiteral("strColumnName=\"Code\""), QStringLiteral("c.Code"))
                      + QStringLiteral("</Columns>"));
    // Bare line feeds in the statement are read as CR LF.
    older.replace(QStringLiteral("vTotals\r\nAS"), QStringLiteral("vTotals\nAS"));
    int32_t zOrder = 0;
    CView* view = Load(older, &zOrder);
    const udtViewProperties record = view->udtViewProperties();
    EXPECT_TRUE(record.blnManualEdit);
    EXPECT_EQ(record.strViewSQL, QStringLiteral("CREATE VIEW dbo.vTotals\r\nAS SELECT COUNT(*) AS n FROM Orders"));
    EXPECT_EQ(view->lngFromObjectCount(), 0);
    EXPECT_EQ(view->lngColumnCount(), 0);
    EXPECT_FALSE(view->blnDisplay());
    EXPECT_EQ(zOrder, 1);
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Save(view, 1), golden);
}

TEST_F(ViewElementTest, EmptyGeneratedViewWritesEmptyListsAndMissingSourcesAreLeftOut)
{
    CView* view = AddView(QStringLiteral("Empty"));
    QString text = Save(view, 0);
    EXPECT_TRUE(text.contains(QStringLiteral("||<FromObjects>\r\n||\r\n||\r\n||</FromObjects>\r\n")
                                  .replace(QLatin1Char('|'), QLatin1Char('\t'))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(
        QStringLiteral("||<Columns>\r\n||\r\n||</Columns>\r\n").replace(QLatin1Char('|'), QLatin1Char('\t'))))
        << text.toStdString();

    CView* over = AddView(QStringLiteral("Over"));
    ASSERT_TRUE(AddSource(over, customers, QStringLiteral("c")));
    ASSERT_TRUE(AddSource(over, view, QStringLiteral("e")));
    text = Save(over, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("<FromObject enuFromObjectType=\"VIEW\" strObjectRootName=\"Empty\" "
                                             "strAlias=\"e\" blnUseCustomAlias=\"True\"/>")))
        << text.toStdString();
    dbs->RemoveAt<CView>(dbs->GetViewIndexFromID(view->lngViewID()));
    text = Save(over, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("strAlias=\"c\"")));
    EXPECT_FALSE(text.contains(QStringLiteral("strAlias=\"e\""))) << "a source whose view is gone";
}

TEST_F(ViewElementTest, SourceAttributesOfOlderAndDamagedFiles)
{
    struct Case {
        QString attributes;
        int32_t kind;
        QString alias;
        bool useCustomAlias;
        int32_t joinType;
        QString shown;   // the start of the one message shown, if any
    };
    const std::vector<Case> cases = {
        {QString(), 11, QStringLiteral("o"), false, 0, QString()},
        {QStringLiteral("enuFromObjectType=\"view\""), 15, QStringLiteral("o"), false, 0, QString()},
        {QStringLiteral("enuFromObjectType=\" table \" blnUseCustomAlias=\"true\" enuJoinType=\"2\""), 11,
         QStringLiteral("o"), true, 2, QString()},
        {QStringLiteral("blnUseCustomAlias=\"1\" enuJoinType=\" 3 \""), 11, QStringLiteral("o"), true, 3, QString()},
        {QStringLiteral("enuJoinType=\"7\""), 11, QStringLiteral("o"), false, 3, QString()},
        {QStringLiteral("enuJoinType=\"-4\""), 11, QStringLiteral("o"), false, 0, QString()},
        {QStringLiteral("blnUseCustomAlias=\"yes\" enuJoinType=\"1\""), 11, QStringLiteral("o"), false, 1,
         QStringLiteral("CView::LoadFromObject(Orders).  Error#13: Type mismatch")},
        {QStringLiteral("blnUseCustomAlias=\"True\" enuJoinType=\"1.5\""), 11, QStringLiteral("o"), true, 0,
         QStringLiteral("CView::LoadFromObject(Orders).  Error#13: Type mismatch")},
        {QStringLiteral("enuJoinType=\"99999999999\""), 11, QStringLiteral("o"), false, 0,
         QStringLiteral("CView::LoadFromObject(Orders).  Error#6: Overflow")},
    };
    for (const Case& c : cases) {
        HeadlessUI().Clear();
        QString sources = QStringLiteral("<FromObject strObjectRootName=\"Orders\" strAlias=\"o-\" ") + c.attributes
                          + QStringLiteral("/>");
        CView* view = Load(ViewXml(
            QStringLiteral("<strRootName>Orders</strRootName><blnUseCustomName>1</blnUseCustomName>"), sources));
        ASSERT_EQ(view->lngFromObjectCount(), 1) << c.attributes.toStdString();
        const udtFromObject source = view->udtFromObject(1);
        EXPECT_EQ(source.enuFromObjectType, c.kind) << c.attributes.toStdString();
        EXPECT_EQ(source.strAlias, c.alias) << "cleaned";
        EXPECT_EQ(source.blnUseCustomAlias, c.useCustomAlias) << c.attributes.toStdString();
        EXPECT_EQ(source.enuJoinType, c.joinType) << c.attributes.toStdString();
        EXPECT_EQ(source.lngObjectID, 0);
        EXPECT_EQ(ShownMessages(), c.shown.isEmpty() ? QStringList() : QStringList{c.shown})
            << c.attributes.toStdString();
    }
}

TEST_F(ViewElementTest, PropertiesAreReadWithTheirRepairsAndOlderNames)
{
    const QString description = QString(1499, QLatin1Char('d')) + QStringLiteral("\n");
    const QString longOwner = QString(200, QLatin1Char('o'));
    CView* view = Load(ViewXml(
        QStringLiteral("<strRootName>  Sales  </strRootName>"
                       "<blnUseCustomName strPrefix=\"x_\" strSuffix=\"_y\">False</blnUseCustomName>"
                       "<strJoinLocation>fromclause</strJoinLocation>"
                       "<strDescription>")
            + description
            + QStringLiteral("</strDescription>"
                             "<STRADDITIONALWHEREclause> WHERE 1 = 1\nAND 2 = 2 </STRADDITIONALWHEREclause>"
                             "<strOwner> d-b o </strOwner>"),
        TwoSources()));
    udtViewProperties record = view->udtViewProperties();
    EXPECT_EQ(record.strRootName, QStringLiteral("Sales"));
    EXPECT_FALSE(record.blnUseCustomName);
    EXPECT_TRUE(record.udtCustomNamingItem.strPrefix.isEmpty()) << "attributes of a clear flag are not read";
    EXPECT_EQ(record.enuJoinLocation, enuJoinLocationFromClause);
    EXPECT_EQ(record.strDescription, QString(1024, QLatin1Char('d')));
    EXPECT_EQ(record.strUserSQL, QStringLiteral("WHERE 1 = 1\r\nAND 2 = 2"));
    EXPECT_EQ(record.strOwner, QStringLiteral("dbo")) << "cleaned as the record write cleans owners";
    EXPECT_FALSE(view->blnDirty());
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(QLatin1Char('\n')).toStdString();

    // Line feeds made CR LF never take the description past its limit.
    view = Load(ViewXml(QStringLiteral("<strOwner>") + longOwner + QStringLiteral("</strOwner><strDescription>")
                        + QStringLiteral("line\n").repeated(300) + QStringLiteral("</strDescription>")));
    EXPECT_EQ(view->udtViewProperties().strOwner, longOwner.left(128));
    EXPECT_EQ(view->udtViewProperties().strDescription, QStringLiteral("line\r\n").repeated(300).left(1024));

    // The join location: only FromClause, in any case and untrimmed, is 0.
    const std::vector<std::pair<QString, int32_t>> locations = {
        {QStringLiteral("FROMCLAUSE"), 0}, {QStringLiteral("WhereClause"), 1}, {QStringLiteral("Where"), 1},
        {QString(), 1}, {QStringLiteral(" FromClause"), 1}};
    for (const auto& [text, expected] : locations) {
        view = Load(ViewXml(QStringLiteral("<strJoinLocation>") + text + QStringLiteral("</strJoinLocation>")));
        EXPECT_EQ(view->udtViewProperties().enuJoinLocation, expected) << text.toStdString();
    }

    // A custom name takes its prefix and suffix, and the later of strUserSQL
    // and its older name wins.
    view = Load(ViewXml(QStringLiteral("<strRootName>Totals</strRootName>"
                                       "<blnUseCustomName strPrefix=\"vw_\" strSuffix=\"_v\">true</blnUseCustomName>"
                                       "<strUserSQL>first</strUserSQL>"
                                       "<strAdditionalWhereClause>second</strAdditionalWhereClause>")));
    record = view->udtViewProperties();
    EXPECT_TRUE(record.blnUseCustomName);
    EXPECT_EQ(record.udtCustomNamingItem.strType, QStringLiteral("View"));
    EXPECT_EQ(view->strViewName(), QStringLiteral("vw_Totals_v"));
    EXPECT_EQ(record.strUserSQL, QStringLiteral("second"));
}

TEST_F(ViewElementTest, DisplayNumbersAreReadStrictly)
{
    struct Case {
        QString display;   // the Display element, or none
        int32_t top;
        int32_t left;
        int32_t zOrder;
        bool shown;
        QString message;   // the start of the one message shown, if any
    };
    const std::vector<Case> cases = {
        {QString(), 0, 0, 0, true, QString()},
        {QStringLiteral("<Display/>"), 0, 0, 0, true, QString()},
        {QStringLiteral("<Display lngTop=\" 30 \" lngLeft=\"-12\" lngZOrder=\"-3\" blnDisplay=\"False\"/>"), 30, -12, 3,
         false, QString()},
        {QStringLiteral("<Display lngTop=\"5\" lngLeft=\"7\" blnDisplay=\"0\"/>"), 5, 7, 0, false, QString()},
        {QStringLiteral("<Display lngTop=\"12abc\" lngLeft=\"7\"/>"), 0, 0, 0, true,
         QStringLiteral("CView::LoadDisplayProperties(Box).  Error#13: Type mismatch")},
        {QStringLiteral("<Display lngTop=\"5\" lngLeft=\"1.5\" lngZOrder=\"4\"/>"), 5, 0, 0, true,
         QStringLiteral("CView::LoadDisplayProperties(Box).  Error#13: Type mismatch")},
        {QStringLiteral("<Display lngTop=\"5\" lngLeft=\"7\" lngZOrder=\"4294967296\" blnDisplay=\"False\"/>"), 5, 7,
         0, true, QStringLiteral("CView::LoadDisplayProperties(Box).  Error#6: Overflow")},
        {QStringLiteral("<Display lngZOrder=\"-2147483648\"/>"), 0, 0, 0, true,
         QStringLiteral("CView::LoadDisplayProperties(Box).  Error#6: Overflow")},
    };
    for (const Case& c : cases) {
        HeadlessUI().Clear();
        int32_t zOrder = -1;
        bool read = false;
        CView* view = Load(ViewXml(QStringLiteral("<strRootName>Box</strRootName>"
                                                  "<blnUseCustomName>True</blnUseCustomName>")
                                   + c.display + QStringLiteral("<strDescription>after</strDescription>")),
                           &zOrder, &read);
        EXPECT_EQ(view->lngTop(), c.top) << c.display.toStdString();
        EXPECT_EQ(view->lngLeft(), c.left) << c.display.toStdString();
        EXPECT_EQ(zOrder, c.zOrder) << c.display.toStdString();
        EXPECT_EQ(view->blnDisplay(), c.shown) << c.display.toStdString();
        EXPECT_EQ(read, c.message.isEmpty()) << c.display.toStdString();
        EXPECT_EQ(view->udtViewProperties().strDescription, QStringLiteral("after")) << "the properties go on";
        EXPECT_EQ(ShownMessages(), c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << c.display.toStdString();
    }

    // A flag that is no flag ends the properties; the sources are still read.
    HeadlessUI().Clear();
    bool read = true;
    CView* view = Load(ViewXml(QStringLiteral("<strRootName>Broken</strRootName>"
                                              "<blnUseCustomName>maybe</blnUseCustomName><strOwner>never</strOwner>"),
                               TwoSources()),
                       nullptr, &read);
    EXPECT_FALSE(read);
    EXPECT_EQ(view->udtViewProperties().strRootName, QStringLiteral("Broken"));
    EXPECT_TRUE(view->udtViewProperties().strOwner.isEmpty());
    EXPECT_EQ(view->lngFromObjectCount(), 2);
    ASSERT_EQ(ShownMessages().size(), 1);
    EXPECT_TRUE(ShownMessages().at(0).startsWith(QStringLiteral("CView::LoadViewProperties(")))
        << ShownMessages().at(0).toStdString();
    EXPECT_TRUE(ShownMessages().at(0).endsWith(QStringLiteral(").  Error#13: Type mismatch")));
    EXPECT_FALSE(view->blnDirty());
    EXPECT_FALSE(view->blnBeingEdited());
}

TEST_F(ViewElementTest, UnknownElementsAreReportedAtEachLevelAndSkipped)
{
    CView* view = Load(QStringLiteral(
        "<View><!-- note --><ViewProperties><strRootName>Odd</strRootName>"
        "<blnUseCustomName>True</blnUseCustomName><strColour>red</strColour></ViewProperties>"
        "<FromObjects><FromObject strObjectRootName=\"Customers\" strAlias=\"c\"/><Join/></FromObjects>"
        "<Columns><SubColumns><SubColumn/></SubColumns>"
        "<Column strColumnName=\"Code\"><strComputedValue>c.Code</strComputedValue><strNote/></Column>"
        "<Extra/></Columns><Trailer/></View>"));
    EXPECT_EQ(view->lngFromObjectCount(), 1);
    EXPECT_EQ(ViewColumnNames(view), QStringList{QStringLiteral("Code")});
    EXPECT_EQ(ShownMessages(),
              (QStringList{
                  QStringLiteral("CView::LoadViewProperties( Odd ).\r\nError.  Unknown Node Type: strColour"),
                  QStringLiteral("CView::LoadViewFromXMLNode( Odd ).\r\nError.  Unknown Node Type: Trailer"),
                  QStringLiteral("CView::LoadAllFromObjects( Odd ).\r\nError.  Unknown Node Type: Join"),
                  QStringLiteral("CViewColumn::LoadColumnFromXMLNode( Code ).\r\nError.  Unknown Node Type: strNote"),
                  QStringLiteral("CView::LoadAllColumns( Odd ).\r\nError.  Unknown Node Type: Extra"),
              }));
}

// The writer's select text comes first in a column element; whatever
// follows it is read in its order: a later select text replaces it, and any
// other element is reported.
TEST_F(ViewElementTest, ElementsAfterAColumnsFirstSelectTextAreReadInTheirOrder)
{
    const QString unknown =
        QStringLiteral("CViewColumn::LoadColumnFromXMLNode( Code ).\r\nError.  Unknown Node Type: strNote");
    struct Case {
        QString after;
        QString value;
        QString references;
        QStringList messages;
    };
    const std::vector<Case> cases = {
        {QString(), QStringLiteral("c.Code"), QStringLiteral("c.Code"), {}},
        {QStringLiteral("<!-- note -->"), QStringLiteral("c.Code"), QStringLiteral("c.Code"), {}},
        {QStringLiteral("<strComputedValue>o.OrderID</strComputedValue>"), QStringLiteral("o.OrderID"),
         QStringLiteral("o.OrderID"), {}},
        {QStringLiteral("<STRCOMPUTEDVALUE>o.OrderID</STRCOMPUTEDVALUE><strNote/>"), QStringLiteral("o.OrderID"),
         QStringLiteral("o.OrderID"), {unknown}},
        {QStringLiteral("<strNote/><strComputedValue>c.Code + 1</strComputedValue>"), QStringLiteral("c.Code + 1"),
         QStringLiteral("c.Code"), {unknown}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after.toStdString());
        const qsizetype shown = ShownMessages().size();
        const QString element = QStringLiteral("<Column strColumnName=\"Code\"><strComputedValue>c.Code"
                                               "</strComputedValue>")
                                + c.after + QStringLiteral("</Column>");
        CView* view = Load(ViewXml(QStringLiteral("<strRootName>After</strRootName>"), TwoSources(), element));
        ASSERT_EQ(view->lngColumnCount(), 1);
        EXPECT_EQ(view->clsColumn(1)->udtColumnProperties().strColumnName, QStringLiteral("Code"));
        EXPECT_EQ(view->clsColumn(1)->strComputedValue(), c.value);
        EXPECT_EQ(References(view->clsColumn(1)), c.references);
        EXPECT_EQ(ShownMessages().mid(shown), c.messages);
    }
}

TEST_F(ViewElementTest, ColumnsAgreeWithTheirReferencesToTheViewsSources)
{
    struct Case {
        QString attributes;
        QString value;
        QString name;
        bool custom;
        bool computed;
        QString references;
    };
    const std::vector<Case> cases = {
        // One reference and nothing else is a picked column, whatever its flag said.
        {QStringLiteral("strColumnName=\"OrderID\" blnComputedColumn=\"True\""), QStringLiteral("o.OrderID"),
         QStringLiteral("OrderID"), true, false, QStringLiteral("o.OrderID")},
        {QStringLiteral("strColumnName=\"Code\""), QStringLiteral("c.Code"), QStringLiteral("Code"), false, false,
         QStringLiteral("c.Code")},
        // Several references or none: computed with a custom name.
        {QStringLiteral("strColumnName=\"Product\""), QStringLiteral("o.Code * c.Code"), QStringLiteral("Product"),
         true, true, QStringLiteral("o.Code,c.Code")},
        {QStringLiteral("strColumnName=\"Fixed\" blnUseCustomName=\"0\""), QStringLiteral("42"),
         QStringLiteral("Fixed"), true, true, QString()},
        // One reference with text around it keeps the flag it was written with.
        {QStringLiteral("strColumnName=\"Wrapped\" blnUseCustomName=\"True\""), QStringLiteral("(o.OrderID)"),
         QStringLiteral("Wrapped"), true, false, QStringLiteral("o.OrderID")},
        {QStringLiteral("strColumnName=\"Scaled\" blnComputedColumn=\"True\""), QStringLiteral("o.OrderID * 1.5"),
         QStringLiteral("Scaled"), true, true, QStringLiteral("o.OrderID")},
        // Numbers, literals, comments and aliases of no source are no references.
        {QStringLiteral("strColumnName=\"Rate\" blnComputedColumn=\"True\""),
         QStringLiteral("c.Code + 'x.y' + 2.5 /* o.Code */"), QStringLiteral("Rate"), true, true,
         QStringLiteral("c.Code")},
        {QStringLiteral("strColumnName=\"Other\""), QStringLiteral("z.Code"), QStringLiteral("Other"), true, true,
         QString()},
        // Names are repaired: cleaned, and made unique among the columns read before.
        {QStringLiteral("strColumnName=\"orderid\""), QStringLiteral("o.OrderID"), QStringLiteral("orderid_1"), false,
         false, QStringLiteral("o.OrderID")},
        {QStringLiteral("strColumnName=\" Order-Code 2 \""), QStringLiteral("o.Code"), QStringLiteral("OrderCode2"),
         false, false, QStringLiteral("o.Code")},
    };
    QString columns;
    for (const Case& c : cases)
        columns += ColumnXml(c.attributes, c.value);
    CView* view = Load(ViewXml(QStringLiteral("<strRootName>Cols</strRootName>"), TwoSources(), columns));
    ASSERT_EQ(view->lngColumnCount(), int32_t(cases.size()));
    for (int32_t i = 1; i <= view->lngColumnCount(); ++i) {
        const Case& c = cases[size_t(i - 1)];
        const CViewColumn* column = view->clsColumn(i);
        const udtViewColumnProperties record = column->udtColumnProperties();
        EXPECT_EQ(record.strColumnName, c.name) << c.value.toStdString();
        EXPECT_EQ(record.blnUseCustomName, c.custom) << c.value.toStdString();
        EXPECT_EQ(record.blnComputedColumn, c.computed) << c.value.toStdString();
        EXPECT_EQ(record.strComputedValue, c.value);
        EXPECT_EQ(References(column), c.references) << c.value.toStdString();
    }
    EXPECT_FALSE(view->blnDirty()) << "repairs made while reading leave the view unchanged";
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ViewElementTest, ColumnNamesAreUniqueWhateverTheirLetterCaseAndBlanks)
{
    // Each name read is compared with every name read before it, letter case
    // and blanks at the ends ignored; a taken name gets the first free number,
    // numbered names read earlier counting as taken.
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("Amount"), QStringLiteral("Amount")},
        {QStringLiteral("AMOUNT"), QStringLiteral("AMOUNT_1")},
        {QStringLiteral(" amount "), QStringLiteral("amount_2")},
        {QStringLiteral("Amount_2"), QStringLiteral("Amount_2_1")},
        {QStringLiteral("Total"), QStringLiteral("Total")},
        {QStringLiteral("TOTAL "), QStringLiteral("TOTAL_1")},
        {QStringLiteral("Amount_3"), QStringLiteral("Amount_3")},
    };
    QString columns;
    for (const auto& [name, expected] : cases)
        columns += ColumnXml(QStringLiteral("strColumnName=\"") + name + QStringLiteral("\" blnComputedColumn=\"True\""),
                             QStringLiteral("42"));
    CView* view = Load(ViewXml(QStringLiteral("<strRootName>Names</strRootName>"), TwoSources(), columns));
    ASSERT_EQ(view->lngColumnCount(), int32_t(cases.size()));
    for (int32_t i = 1; i <= view->lngColumnCount(); ++i)
        EXPECT_EQ(view->clsColumn(i)->udtColumnProperties().strColumnName, cases[size_t(i - 1)].second)
            << cases[size_t(i - 1)].first.toStdString();
    // After the read the column list answers the same questions.
    EXPECT_TRUE(view->IsDuplicateColumnName(QStringLiteral("amount_1"), 0));
    EXPECT_FALSE(view->IsDuplicateColumnName(QStringLiteral("amount_1"), 2));
    EXPECT_FALSE(view->IsDuplicateColumnName(QStringLiteral("Amount_4"), 0));
    EXPECT_FALSE(view->blnDirty());
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(QLatin1Char('\n')).toStdString();
}

// Columns a view holds before a column list is read count as read before it,
// by their names without blanks at the ends; a name beyond ASCII that
// lower-casing makes the same as one read (a Kelvin sign for K) is taken.
// Two lists read one after the other see each other's names.
TEST_F(ViewElementTest, ColumnsHeldBeforeAReadTakeTheirNames)
{
    const QString kelvin = QString(QChar(0x212A));
    CView* view = AddView(QStringLiteral("Held"));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    ASSERT_TRUE(Compute(view, QStringLiteral("1"), kelvin + QStringLiteral("ey")));
    ASSERT_TRUE(Compute(view, QStringLiteral("2"), QStringLiteral("Total ")));
    ASSERT_TRUE(Compute(view, QStringLiteral("3"), QStringLiteral("Kex")));
    const int32_t held = view->lngColumnCount();

    const auto read = [&](const QStringList& names) {
        QString columns;
        for (const QString& name : names)
            columns += ColumnXml(QStringLiteral("strColumnName=\"") + name + QStringLiteral("\""),
                                 QStringLiteral("o.") + name);
        XMLDocument document;
        ASSERT_TRUE(document.LoadXML(QStringLiteral("<View><Columns>") + columns + QStringLiteral("</Columns></View>")));
        int32_t zOrder = 0;
        EXPECT_TRUE(view->LoadViewFromXMLNode(document.doc().document_element(), zOrder));
    };
    read({QStringLiteral("key"), QStringLiteral("TOTAL"), QStringLiteral("kex"), QStringLiteral("Kez")});
    read({QStringLiteral("KEZ"), QStringLiteral("Key_1"), QStringLiteral("Other")});

    EXPECT_EQ(ViewColumnNames(view).mid(held),
              (QStringList{QStringLiteral("key_1"), QStringLiteral("TOTAL_1"), QStringLiteral("kex_1"),
                           QStringLiteral("Kez"), QStringLiteral("KEZ_1"), QStringLiteral("Key_1_1"),
                           QStringLiteral("Other")}));
    // Outside a read the walk over the columns gives the same answers.
    EXPECT_TRUE(view->IsDuplicateColumnName(QStringLiteral("KEY"), 0));
    EXPECT_TRUE(view->IsDuplicateColumnName(QStringLiteral("total"), 0));
    EXPECT_FALSE(view->IsDuplicateColumnName(QStringLiteral("Kez_2"), 0));
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(QLatin1Char('\n')).toStdString();
}

// A column element's names are matched ignoring letter case: the writer's
// spelling and any other read alike.
TEST_F(ViewElementTest, ColumnElementNamesAreMatchedIgnoringLetterCase)
{
    const std::vector<std::pair<QString, QString>> spellings = {
        {QStringLiteral("Column"), QStringLiteral("strComputedValue")},
        {QStringLiteral("COLUMN"), QStringLiteral("STRCOMPUTEDVALUE")},
        {QStringLiteral("column"), QStringLiteral("strcomputedvalue")},
        {QStringLiteral("Column"), QStringLiteral("StrComputedValue")},
    };
    for (const auto& [column, value] : spellings) {
        SCOPED_TRACE((column + QLatin1Char('/') + value).toStdString());
        const QString element = QStringLiteral("<") + column + QStringLiteral(" strColumnName=\"Code\"><") + value
                                + QStringLiteral(">c.Code</") + value + QStringLiteral("></") + column
                                + QStringLiteral(">");
        CView* view = Load(ViewXml(QStringLiteral("<strRootName>Spelt</strRootName>"), TwoSources(), element));
        ASSERT_EQ(view->lngColumnCount(), 1);
        EXPECT_EQ(view->clsColumn(1)->udtColumnProperties().strColumnName, QStringLiteral("Code"));
        EXPECT_EQ(view->clsColumn(1)->strComputedValue(), QStringLiteral("c.Code"));
        EXPECT_EQ(References(view->clsColumn(1)), QStringLiteral("c.Code"));
        EXPECT_FALSE(view->clsColumn(1)->IsComputed());
    }
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(QLatin1Char('\n')).toStdString();
}

// A picked column read from a file holds its name and its select text
// ("alias.Name") in one text; a new name or a new select text changes that
// one alone, and a save writes both as they are now.
TEST_F(ViewElementTest, APickedColumnsNameAndSelectTextChangeApart)
{
    CView* view = Load(ViewXml(
        QStringLiteral("<strRootName>Apart</strRootName>"), TwoSources(),
        ColumnXml(QStringLiteral("strColumnName=\"Code\" blnUseCustomName=\"True\""), QStringLiteral("c.Code"))
            + ColumnXml(QStringLiteral("strColumnName=\"OrderID\" blnUseCustomName=\"True\""),
                        QStringLiteral("o.OrderID"))));
    ASSERT_EQ(view->lngColumnCount(), 2);
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();

    udtViewColumnProperties record = view->clsColumn(1)->udtColumnProperties();
    record.strColumnName = QStringLiteral("Client");
    ASSERT_TRUE(view->UpdateColumn(QStringLiteral("Code"), record));
    record = view->clsColumn(2)->udtColumnProperties();
    record.strComputedValue = QStringLiteral("o.Code");
    ASSERT_TRUE(view->UpdateColumn(QStringLiteral("OrderID"), record));

    EXPECT_EQ(view->clsColumn(1)->udtColumnProperties().strColumnName, QStringLiteral("Client"));
    EXPECT_EQ(view->clsColumn(1)->strComputedValue(), QStringLiteral("c.Code"));
    EXPECT_EQ(view->clsColumn(2)->udtColumnProperties().strColumnName, QStringLiteral("OrderID"));
    EXPECT_EQ(view->clsColumn(2)->strComputedValue(), QStringLiteral("o.Code"));
    const QString saved = Save(view, 0);
    EXPECT_TRUE(saved.contains(QStringLiteral("strColumnName=\"Client\"")));
    EXPECT_TRUE(saved.contains(QStringLiteral("<strComputedValue>c.Code</strComputedValue>")));
    EXPECT_TRUE(saved.contains(QStringLiteral("strColumnName=\"OrderID\"")));
    EXPECT_TRUE(saved.contains(QStringLiteral("<strComputedValue>o.Code</strComputedValue>")));
    EXPECT_FALSE(saved.contains(QStringLiteral("o.OrderID")));

    // The snapshot taken before the changes keeps the columns as read.
    const CView* kept = snapshot->clsView(snapshot->GetViewIndexFromID(view->lngViewID()));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->clsColumn(1)->udtColumnProperties().strColumnName, QStringLiteral("Code"));
    EXPECT_EQ(kept->clsColumn(1)->strComputedValue(), QStringLiteral("c.Code"));
    EXPECT_EQ(kept->clsColumn(2)->udtColumnProperties().strColumnName, QStringLiteral("OrderID"));
    EXPECT_EQ(kept->clsColumn(2)->strComputedValue(), QStringLiteral("o.OrderID"));
}

// The select texts of a column list read share blocks of characters: each
// text and each name taken from one stays NUL-ended, and a change to one
// column leaves the others as read, in memory and in a save.
TEST_F(ViewElementTest, SelectTextsReadTogetherStayApart)
{
    QStringList names;
    QString columns;
    for (int i = 0; i < 150; ++i) {
        names << QStringLiteral("Column_%1_").arg(i) + QString(i % 40, QLatin1Char('x'));
        columns += ColumnXml(QStringLiteral("strColumnName=\"") + names.back() + QStringLiteral("\""),
                             QStringLiteral("o.") + names.back());
    }
    CView* view = Load(ViewXml(QStringLiteral("<strRootName>Shared</strRootName>"), TwoSources(), columns));
    ASSERT_EQ(view->lngColumnCount(), 150);
    for (int32_t i = 1; i <= 150; ++i) {
        const udtViewColumnProperties record = view->clsColumn(i)->udtColumnProperties();
        ASSERT_EQ(record.strColumnName, names[i - 1]);
        ASSERT_EQ(record.strComputedValue, QStringLiteral("o.") + names[i - 1]);
        EXPECT_EQ(record.strColumnName.constData()[record.strColumnName.size()], QChar(0)) << i;
        EXPECT_EQ(record.strComputedValue.constData()[record.strComputedValue.size()], QChar(0)) << i;
    }
    udtViewColumnProperties record = view->clsColumn(1)->udtColumnProperties();
    record.strComputedValue += QStringLiteral(" + o.Code");
    record.blnComputedColumn = true;
    ASSERT_TRUE(view->UpdateColumn(names[0], record));
    QString grown = view->clsColumn(2)->strComputedValue();
    grown.append(QStringLiteral("_grown"));
    EXPECT_EQ(view->clsColumn(1)->strComputedValue(), QStringLiteral("o.") + names[0] + QStringLiteral(" + o.Code"));
    EXPECT_EQ(view->clsColumn(2)->strComputedValue(), QStringLiteral("o.") + names[1]);
    EXPECT_EQ(view->clsColumn(3)->strComputedValue(), QStringLiteral("o.") + names[2]);
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(QLatin1Char('\n')).toStdString();
    // (The sources are not resolved here: the save leaves them out.)
    const QString saved = Save(view, 0);
    for (int i = 1; i < 150; ++i)
        EXPECT_TRUE(saved.contains(QStringLiteral("<strComputedValue>o.") + names[i] + QStringLiteral("</strComputedValue>")))
            << i;
}

// Picked columns of one list whose names differ only in letter case from a
// name read before them in that list are numbered as any taken name is.
TEST_F(ViewElementTest, PickedNamesOfOneListSeeTheNamesReadBeforeThem)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("Alpha"), QStringLiteral("Alpha")},
        {QStringLiteral("ALPHA"), QStringLiteral("ALPHA_1")},
        {QStringLiteral("alpha_1"), QStringLiteral("alpha_1_1")},
        {QStringLiteral("Beta"), QStringLiteral("Beta")},
        {QStringLiteral("beta"), QStringLiteral("beta_1")},
        {QStringLiteral("Beta_1"), QStringLiteral("Beta_1_1")},
        {QStringLiteral("Gamma_2"), QStringLiteral("Gamma_2")},
    };
    QString columns;
    for (const auto& [name, expected] : cases)
        columns += ColumnXml(QStringLiteral("strColumnName=\"") + name + QStringLiteral("\""), QStringLiteral("o.") + name);
    CView* view = Load(ViewXml(QStringLiteral("<strRootName>Picked</strRootName>"), TwoSources(), columns));
    ASSERT_EQ(view->lngColumnCount(), int32_t(cases.size()));
    for (int32_t i = 1; i <= view->lngColumnCount(); ++i)
        EXPECT_EQ(view->clsColumn(i)->udtColumnProperties().strColumnName, cases[size_t(i - 1)].second)
            << cases[size_t(i - 1)].first.toStdString();
    EXPECT_TRUE(view->IsDuplicateColumnName(QStringLiteral("GAMMA_2"), 0));
    EXPECT_FALSE(view->IsDuplicateColumnName(QStringLiteral("Gamma_3"), 0));
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ViewElementTest, ListsStopAtOneHundredAndFiftyWithOneMessageEach)
{
    QString sources;
    QString columns;
    for (int i = 1; i <= 152; ++i) {
        const QString n = QString::number(i);
        sources += QStringLiteral("<FromObject strObjectRootName=\"Orders\" strAlias=\"o") + n + QStringLiteral("\"/>");
        columns += ColumnXml(QStringLiteral("strColumnName=\"c") + n + QStringLiteral("\""),
                             QStringLiteral("o1.Code"));
    }
    CView* view = Load(ViewXml(QStringLiteral("<strRootName>Big</strRootName>"
                                              "<blnUseCustomName>True</blnUseCustomName>"),
                               sources, columns));
    EXPECT_EQ(view->lngFromObjectCount(), 150);
    EXPECT_EQ(view->udtFromObject(150).strAlias, QStringLiteral("o150"));
    EXPECT_EQ(view->lngColumnCount(), 150);
    EXPECT_EQ(view->clsColumn(150)->strColumnName(), QStringLiteral("c150"));
    EXPECT_EQ(ShownMessages(),
              (QStringList{QStringLiteral("CView::LoadAllFromObjects(Big).\r\nError.  A View can contain a maximum of "
                                          "150 From Objects.\r\nThe rest of the From Objects will not be loaded."),
                           QStringLiteral("CView::LoadAllColumns(Big).\r\nError.  A View can contain a maximum of 150 "
                                          "columns.\r\nThe rest of the columns will not be loaded.")}));
    EXPECT_FALSE(view->blnDirty());
}

TEST_F(ViewElementTest, TheOrderOfTheListsInTheFileDoesNotMatter)
{
    // Columns before sources before properties: read as if in their order.
    CView* view = Load(QStringLiteral("<View><Columns>")
                       + ColumnXml(QStringLiteral("strColumnName=\"OrderID\""), QStringLiteral("o.OrderID"))
                       + QStringLiteral("</Columns><FromObjects>") + TwoSources()
                       + QStringLiteral("</FromObjects><ViewProperties><strRootName>Late</strRootName>"
                                        "</ViewProperties></View>"));
    EXPECT_EQ(view->udtViewProperties().strRootName, QStringLiteral("Late"));
    ASSERT_EQ(view->lngColumnCount(), 1);
    EXPECT_EQ(References(view->clsColumn(1)), QStringLiteral("o.OrderID"));
    EXPECT_FALSE(view->clsColumn(1)->IsComputed());

    // A statement read after the lists still makes them be skipped.
    view = Load(QStringLiteral("<View><FromObjects>") + TwoSources()
                + QStringLiteral("</FromObjects><ViewProperties><strViewSQL>CREATE VIEW v AS SELECT 1 AS One"
                                 "</strViewSQL></ViewProperties></View>"));
    EXPECT_TRUE(view->udtViewProperties().blnManualEdit);
    EXPECT_EQ(view->lngFromObjectCount(), 0);
}

// A column read into a view its document finds takes the short way for a
// plain alias.column; it must end as a column read on its own (the view
// looked up through the document, the text parsed) ends.
TEST_F(ViewElementTest, PlainReferencesAreReadAsTheFullParseReadsThem)
{
    const QString kelvin = QString(QChar(0x212A));
    const QStringList sourceSets = {
        TwoSources(),
        // An alias beyond ASCII of the same length comes first.
        QStringLiteral("<FromObject strObjectRootName=\"Orders\" strAlias=\"\u00e4\"/>") + TwoSources(),
        // An alias that only lower-casing makes the same as an ASCII one
        // (the reader does not keep it as an alias: both ways agree).
        QStringLiteral("<FromObject strObjectRootName=\"Customers\" strAlias=\"") + kelvin + QStringLiteral("\"/>")
            + TwoSources(),
    };
    struct Case {
        QString value;
        QString references;   // in the view of the first source set
        bool computed;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("c.Code"), QStringLiteral("c.Code"), false},
        {QStringLiteral("C.code"), QStringLiteral("C.code"), false},
        {QStringLiteral("o.Col"), QStringLiteral("o.Col"), false},
        {QStringLiteral("1o.Code"), QString(), true},
        {QStringLiteral("z.Code"), QString(), true},
        {QStringLiteral("k.Code"), QString(), true},
        {QStringLiteral("o.Code.x"), QStringLiteral("o.Code"), false},
        {QStringLiteral("\u00e4.Code"), QString(), true},
    };
    for (const QString& sources : sourceSets) {
        for (const Case& c : cases) {
            SCOPED_TRACE((sources.left(60) + QStringLiteral(" / ") + c.value).toStdString());
            const QString element =
                ColumnXml(QStringLiteral("strColumnName=\"Col\" blnComputedColumn=\"False\""), c.value);
            CView* view = Load(ViewXml(QStringLiteral("<strRootName>Quick</strRootName>"), sources, element));
            ASSERT_EQ(view->lngColumnCount(), 1);
            const CViewColumn* quick = view->clsColumn(1);

            CView* bare = Load(ViewXml(QStringLiteral("<strRootName>Bare</strRootName>"), sources));
            XMLDocument document;
            ASSERT_TRUE(document.LoadXML(element));
            CViewColumn alone;
            alone.SetView(dbs.get(), bare->lngViewID());
            EXPECT_TRUE(alone.LoadColumnFromXMLNode(document.doc().document_element()));

            EXPECT_EQ(quick->udtColumnProperties(), alone.udtColumnProperties());
            EXPECT_EQ(References(quick), References(&alone));
            if (sources == sourceSets.front()) {
                EXPECT_EQ(References(quick), c.references);
                EXPECT_EQ(quick->udtColumnProperties().blnComputedColumn, c.computed);
            }
        }
    }
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(QLatin1Char('\n')).toStdString();
}

// A picked column whose name is the part of its select text after the dot
// takes that name without the usual tests; the names and flags it ends with
// are those of the same columns read with a select text that is not a
// plain alias.column (wrapped in parentheses), which take the usual tests.
TEST_F(ViewElementTest, PickedColumnNamesAndFlagsReadAsAnyOthers)
{
    const QString longName = QString(129, QLatin1Char('a'));
    struct Case {
        QString name;   // strColumnName, also the text after the dot
        QString flags;  // the flag attributes after it
        QString expectedName;
        bool custom;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("Code"), QStringLiteral("blnUseCustomName=\"False\" blnComputedColumn=\"False\""),
         QStringLiteral("Code"), false},
        // Taken in another letter case, and numbered names read before.
        {QStringLiteral("CODE"), QStringLiteral("blnUseCustomName=\"True\" blnComputedColumn=\"False\""),
         QStringLiteral("CODE_1"), true},
        {QStringLiteral("code_1"), QString(), QStringLiteral("code_1_1"), false},
        // A leading digit and an overlong name are repaired.
        {QStringLiteral("1Amount"), QString(), QStringLiteral("Amount"), false},
        {QStringLiteral("2Amount"), QString(), QStringLiteral("Amount_1"), false},
        {longName, QString(), longName.left(128), false},
        // Flags in other spellings read as ReadAttributeFlag reads them.
        {QStringLiteral("A1"), QStringLiteral("blnUseCustomName=\"TRUE\""), QStringLiteral("A1"), true},
        {QStringLiteral("A2"), QStringLiteral("blnUseCustomName=\"true\""), QStringLiteral("A2"),
         ReadAttributeFlag("true", QStringLiteral("False"), true)},
        {QStringLiteral("A4"), QStringLiteral("blnUseCustomName=\"FALSE\""), QStringLiteral("A4"), false},
        {QStringLiteral("A5"), QStringLiteral("blnComputedColumn=\"True\""), QStringLiteral("A5"), true},
        {QStringLiteral("A6"), QStringLiteral("blnUseCustomName=\" 1 \""), QStringLiteral("A6"),
         ReadAttributeFlag(" 1 ", QStringLiteral("False"), true)},
        // The attributes in another order or spelling.
        {QStringLiteral("B1"), QStringLiteral("blnComputedColumn=\"False\" blnUseCustomName=\"True\""),
         QStringLiteral("B1"), true},
        {QStringLiteral("b1"), QStringLiteral("BLNUSECUSTOMNAME=\"True\""), QStringLiteral("b1_1"), true},
    };
    const auto read = [&](bool plain) {
        QString columns;
        for (const Case& c : cases) {
            const QString value = QStringLiteral("o.") + c.name;
            columns += ColumnXml(QStringLiteral("strColumnName=\"") + c.name + QStringLiteral("\" ") + c.flags,
                                 plain ? value : QStringLiteral("(") + value + QStringLiteral(")"));
        }
        return Load(ViewXml(QStringLiteral("<strRootName>Tail</strRootName>"), TwoSources(), columns));
    };
    CView* plain = read(true);
    CView* wrapped = read(false);
    ASSERT_EQ(plain->lngColumnCount(), int32_t(cases.size()));
    ASSERT_EQ(wrapped->lngColumnCount(), int32_t(cases.size()));
    for (int32_t i = 1; i <= plain->lngColumnCount(); ++i) {
        const Case& c = cases[size_t(i - 1)];
        SCOPED_TRACE(c.name.left(20).toStdString() + " " + c.flags.toStdString());
        const udtViewColumnProperties record = plain->clsColumn(i)->udtColumnProperties();
        EXPECT_EQ(record.strColumnName, c.expectedName);
        EXPECT_EQ(record.strColumnName, wrapped->clsColumn(i)->udtColumnProperties().strColumnName);
        EXPECT_EQ(record.blnUseCustomName, c.custom);
        EXPECT_FALSE(record.blnComputedColumn);
        EXPECT_EQ(References(plain->clsColumn(i)), QStringLiteral("o.") + c.name);
    }
    // The list read answers the duplicate test as the walk over it does.
    EXPECT_TRUE(plain->IsDuplicateColumnName(QStringLiteral("code"), 0));
    EXPECT_TRUE(plain->IsDuplicateColumnName(QStringLiteral("AMOUNT_1"), 0));
    EXPECT_FALSE(plain->IsDuplicateColumnName(QStringLiteral("1Amount"), 0));
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(QLatin1Char('\n')).toStdString();
}

// A select text that only looks like alias.name (a second dot, an empty
// part, a byte outside letters, digits and "_") lends no name: a name
// attribute spelled as its tail is tested and repaired as the same name
// behind a wrapped select text is.
TEST_F(ViewElementTest, SelectTextsBesidePlainReferencesLendTheirTailsNoName)
{
    struct Case {
        QString value;   // the select text
        QString name;    // strColumnName, its tail
    };
    const std::vector<Case> cases = {
        {QStringLiteral("o.Co de"), QStringLiteral("Co de")},
        {QStringLiteral("o.Code-x"), QStringLiteral("Code-x")},
        {QStringLiteral("o.C\u00f6de"), QStringLiteral("C\u00f6de")},
        {QStringLiteral("o..Code"), QStringLiteral("Code")},
        {QStringLiteral("o.a.Code"), QStringLiteral("a.Code")},
        {QStringLiteral(".Code"), QStringLiteral("Code")},
        {QStringLiteral("o."), QString()},
        {QStringLiteral("o.Code "), QStringLiteral("Code ")},
        {QStringLiteral("1.5"), QStringLiteral("5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        const auto read = [&](const QString& value, const QString& root) {
            // A column named as the tail follows one that already holds it.
            const QString columns =
                ColumnXml(QStringLiteral("strColumnName=\"") + c.name + QStringLiteral("\""), value)
                + ColumnXml(QStringLiteral("strColumnName=\"") + c.name + QStringLiteral("\""), value);
            return Load(ViewXml(QStringLiteral("<strRootName>") + root + QStringLiteral("</strRootName>"),
                                TwoSources(), columns));
        };
        CView* plain = read(c.value, QStringLiteral("Plain"));
        CView* wrapped = read(QStringLiteral("(") + c.value + QStringLiteral(")"), QStringLiteral("Wrapped"));
        ASSERT_EQ(plain->lngColumnCount(), 2);
        ASSERT_EQ(wrapped->lngColumnCount(), 2);
        for (int32_t i = 1; i <= 2; ++i) {
            const QString name = plain->clsColumn(i)->udtColumnProperties().strColumnName;
            EXPECT_EQ(name, wrapped->clsColumn(i)->udtColumnProperties().strColumnName);
            EXPECT_TRUE(objectnames::IsCleanName(name)) << name.toStdString();
            EXPECT_EQ(plain->clsColumn(i)->udtColumnProperties().strComputedValue, c.value);
        }
        EXPECT_FALSE(IsSameText(plain->clsColumn(1)->strColumnName(), plain->clsColumn(2)->strColumnName(), 1));
    }
}

// A rename and a new computed value of a view column are written at the
// next save, and a snapshot that shared the column's data until the change
// writes the old values.
TEST_F(ViewElementTest, ColumnsChangedAfterASaveAreWrittenAsTheyAreNow)
{
    CView* view = SalesView();
    const QString first = Save(view, 2);
    ASSERT_EQ(Save(view, 2), first);
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    ASSERT_TRUE(snapshot);

    udtViewColumnProperties record = view->clsColumn(2)->udtColumnProperties();
    record.strColumnName = QStringLiteral("Tripled");
    record.strComputedValue = QStringLiteral("o.OrderID * 3");
    ASSERT_TRUE(view->clsColumn(2)->SetColumnProperties(record));

    QString expected = first;
    expected.replace(QStringLiteral("\"Doubled\""), QStringLiteral("\"Tripled\""));
    expected.replace(QStringLiteral("o.OrderID * 2"), QStringLiteral("o.OrderID * 3"));
    ASSERT_NE(expected, first);
    EXPECT_EQ(Save(view, 2), expected);
    EXPECT_EQ(Save(view, 2), expected);
    CView* kept = snapshot->clsView(snapshot->GetViewIndexFromID(view->lngViewID()));
    ASSERT_TRUE(kept);
    EXPECT_EQ(Save(kept, 2), first);
}

// A root name cut to its limit is trimmed after the cut, and a control
// character (which no XML file can hold) is not kept: what the first save
// writes, a read and a save give back.
TEST_F(ViewElementTest, ARootNameCutOrHoldingAControlCharacterReadsBackAsSaved)
{
    const struct {
        const char* what;
        QString root;
    } cases[] = {
        {"a cut ending in a blank", QString(125, QLatin1Char('A')) + QStringLiteral(" B")},
        {"a cut ending in blanks", QString(120, QLatin1Char('A')) + QString(20, QLatin1Char(' ')) + QStringLiteral("B")},
        {"a control character", QStringLiteral("A\x0F" "B")},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        CView* first = Load(ViewXml(QStringLiteral("<strRootName>") + each.root + QStringLiteral("</strRootName>")));
        const QString root = first->udtViewProperties().strRootName;
        EXPECT_FALSE(root.endsWith(QLatin1Char(' ')));
        EXPECT_FALSE(root.contains(QChar(0x0F)));
        const QString saved = Save(first, 0);
        EXPECT_FALSE(saved.contains(QStringLiteral("&#15;")));
        EXPECT_FALSE(saved.contains(QChar(0x0F)));
        CView* second = Load(saved);
        EXPECT_EQ(second->udtViewProperties().strRootName, root);
        EXPECT_EQ(Save(second, 0), saved);
    }
}

// A view switched to its statement (on a load or a paste that finds it
// invalid, or in the view editor) stores the statement its columns make,
// with every line break as the statement's reader makes it: a column's
// value holding a CR alone gives CR LF there. So the element reads back
// to the same statement with nothing reported.
TEST_F(ViewElementTest, AStatementMadeFromAColumnWithACarriageReturnAloneReadsBackAsStored)
{
    const struct {
        const char* what;
        QString value;
        QString stored;   // the column's line in the statement
    } cases[] = {
        {"a CR alone inside the value", QStringLiteral("o.OrderID\r* 3"), QStringLiteral("\t,o.OrderID\r\n* 3 AS Odd")},
        {"CRs alone at its end", QStringLiteral("o.OrderID * 3\r\r"), QStringLiteral("\t,o.OrderID * 3\r\n\r\n AS Odd")},
        {"a CR alone before a CR LF and a bare LF", QStringLiteral("o.OrderID\r\r\n*\n3"),
         QStringLiteral("\t,o.OrderID\r\n\r\n*\r\n3 AS Odd")},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        CView* view = SalesView();
        ASSERT_TRUE(Compute(view, each.value, QStringLiteral("Odd")));
        bool deleteReferences = false;
        ASSERT_TRUE(view->SetManualEditOn(false, deleteReferences));
        const QString statement = view->udtViewProperties().strViewSQL;
        EXPECT_TRUE(statement.contains(each.stored)) << statement.toStdString();
        EXPECT_FALSE(statement.contains(QRegularExpression(QStringLiteral("\r(?!\n)")))) << statement.toStdString();

        const QString saved = Save(view, 0);
        ui().Clear();
        CView* read = Load(saved);
        EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(read->udtViewProperties().strViewSQL, statement);
        EXPECT_EQ(Save(read, 0), saved);
    }
}
