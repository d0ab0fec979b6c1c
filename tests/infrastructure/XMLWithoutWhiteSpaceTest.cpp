// The load that drops text nodes of white space alone (the form pasted
// clipboard text is read in), beside the ordinary load that keeps them.

#include "modXMLUtilities.h"
#include "TestSupport.h"

#include <QStringList>

namespace {

// Every node below the document, depth first: "text:<value>", "comment",
// "cdata:<value>" or the element's name.
QStringList Nodes(const pugi::xml_node& top)
{
    QStringList nodes;
    for (pugi::xml_node node = top.first_child(); node; node = node.next_sibling()) {
        switch (node.type()) {
        case pugi::node_pcdata:
            nodes.append(QStringLiteral("text:") + QString::fromUtf8(node.value()));
            break;
        case pugi::node_cdata:
            nodes.append(QStringLiteral("cdata:") + QString::fromUtf8(node.value()));
            break;
        case pugi::node_comment:
            nodes.append(QStringLiteral("comment"));
            break;
        case pugi::node_element:
            nodes.append(QString::fromUtf8(node.name()));
            nodes.append(Nodes(node));
            break;
        default:
            break;
        }
    }
    return nodes;
}

const QString kText = QStringLiteral("<?xml version=\"1.0\"?>\r\n<a>\r\n\t<!-- c -->\r\n\t<b> x </b>\t<c>\r\n</c>"
                                     "<d><![CDATA[ ]]></d>\r\n</a>\r\n");

} // namespace

TEST(XMLWithoutWhiteSpace, DropsTextNodesOfWhiteSpaceAloneAndKeepsEveryOtherText)
{
    XMLDocument xml;
    ASSERT_TRUE(xml.LoadXMLWithoutWhiteSpace(kText));
    EXPECT_EQ(Nodes(xml.doc()), (QStringList{QStringLiteral("a"), QStringLiteral("comment"), QStringLiteral("b"),
                                             QStringLiteral("text: x "), QStringLiteral("c"), QStringLiteral("d"),
                                             QStringLiteral("cdata: ")}));

    // The ordinary load keeps them.
    XMLDocument kept;
    ASSERT_TRUE(kept.LoadXML(kText));
    EXPECT_EQ(Nodes(kept.doc()).count(QStringLiteral("text:\r\n\t")), 2);

    // Not XML: false with the parse error, as the ordinary load.
    EXPECT_FALSE(xml.LoadXMLWithoutWhiteSpace(QStringLiteral("<a>")));
    EXPECT_NE(xml.parseError().errorCode, 0);
}
