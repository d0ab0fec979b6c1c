// The "View" element: the writer's bytes for a generated and a hand-written
// view, the round trip with outer joins and custom aliases, and the reader's
// repairs, older names, messages, strict numbers and limits.

#include "ViewTestFixture.h"
#include "modUtilities.h"
#include "modXMLUtilities.h"

namespace {

// Lines joined by CR LF; "|" stands for a tab so the layout stays readable.
QString Lines(const QStringList& lines)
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
        dbs->AppendView(std::move(view));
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
    const QString golden = Lines({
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
    const QString golden = Lines({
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
    EXPECT_TRUE(text.contains(QStringLiteral("||<Columns>\r\n||\r\n||</Columns>\r\n").replace(QLatin1Char('|'), QLatin1Char('\t'))))
        << text.toStdString();

    CView* over = AddView(QStringLiteral("Over"));
    ASSERT_TRUE(AddSource(over, customers, QStringLiteral("c")));
    ASSERT_TRUE(AddSource(over, view, QStringLiteral("e")));
    text = Save(over, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("<FromObject enuFromObjectType=\"VIEW\" strObjectRootName=\"Empty\" strAlias=\"e\" blnUseCustomAlias=\"True\"/>")))
        << text.toStdString();
    dbs->RemoveViewAt(dbs->GetViewIndexFromID(view->lngViewID()));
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
