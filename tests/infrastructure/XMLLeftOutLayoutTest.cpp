// The document-file load that leaves the layout (white space between nodes)
// out of the tree: what its readers see through ListedChildren and NodeText
// must be what they see in the tree the ordinary load makes.

#include "modXMLUtilities.h"
#include "TestSupport.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

namespace {

bool IsLayoutText(const pugi::xml_node& node)
{
    if (node.type() != pugi::node_pcdata)
        return false;
    for (const char* c = node.value(); *c; ++c) {
        if (*c != ' ' && *c != '\t' && *c != '\r' && *c != '\n')
            return false;
    }
    return true;
}

QString LayoutNodeLabel(const pugi::xml_node& node)
{
    return QString::number(int(node.type())) + QLatin1Char(':') + QString::fromUtf8(node.name())
           + QLatin1Char(':') + QString::fromUtf8(node.value());
}

// A child as the comparisons see it: "space" for a text of white space
// alone that is not its element's only child, a label for every other.
QString LayoutChildLabel(const pugi::xml_node& child)
{
    const bool only = !child.previous_sibling() && !child.next_sibling();
    return IsLayoutText(child) && !only ? QStringLiteral("space") : LayoutNodeLabel(child);
}

// An element's children in the ordinary load's tree.
QStringList FullChildren(const pugi::xml_node& element)
{
    QStringList children;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
        children << LayoutChildLabel(child);
    return children;
}

// The same list as ListedChildren gives it in the other tree (one read with
// every text when the load fell back to that).
QStringList ListedChildLabels(const pugi::xml_node& element)
{
    const ListedChildren listed(element);
    QStringList children;
    size_t place = 0;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling(), ++place) {
        for (int32_t i = listed.LeftOutBefore(place); i > 0; --i)
            children << QStringLiteral("space");
        children << LayoutChildLabel(child);
    }
    for (int32_t i = listed.LeftOutAtEnd(); i > 0; --i)
        children << QStringLiteral("space");
    EXPECT_EQ(listed.Count(), children.size());
    return children;
}

int CountNodes(const pugi::xml_node& top)
{
    int count = 0;
    for (pugi::xml_node child = top.first_child(); child; child = child.next_sibling())
        count += 1 + CountNodes(child);
    return count;
}

// Walks both trees together (the full one's layout texts passed over) and
// compares, for every element, its listed children and its NodeText.
void ExpectSameReading(const pugi::xml_node& full, const pugi::xml_node& left, const QString& where)
{
    SCOPED_TRACE(where.toStdString());
    EXPECT_EQ(NodeText(left), NodeText(full));
    const QStringList fullChildren = FullChildren(full);
    EXPECT_EQ(ListedChildLabels(left), fullChildren);
    // Layout texts, of a tree that kept them, are passed over in both.
    const auto skipLayout = [](pugi::xml_node node) {
        while (node && LayoutChildLabel(node) == QStringLiteral("space"))
            node = node.next_sibling();
        return node;
    };
    pugi::xml_node other = skipLayout(left.first_child());
    for (pugi::xml_node child = skipLayout(full.first_child()); child; child = skipLayout(child.next_sibling())) {
        ASSERT_TRUE(other);
        if (child.type() == pugi::node_element)
            ExpectSameReading(child, other, where + QLatin1Char('/') + QString::fromUtf8(child.name()));
        else
            EXPECT_EQ(NodeText(other), NodeText(child));
        other = skipLayout(other.next_sibling());
    }
    EXPECT_FALSE(other);
}

const char kNulAfterRoot[] = "<R>\r\n<a>\r\n<b/>\r\n</a>\r\n</R>\r\n\0<x>";

struct LayoutCase {
    const char* name;
    QByteArray bytes;
    bool leftOut = true;   // the load leaves texts out (not read with every text)
};

} // namespace

TEST(XMLLeftOutLayout, ReadersSeeTheChildrenAndTextsOfTheOrdinaryLoad)
{
    const QByteArray written =
        "<?xml version=\"1.0\"?>\r\n<!-- File -->\r\n<R strFormat=\"1.0\">\r\n\t<!-- Tables -->\r\n\t<Tables>\r\n"
        "\t\t<Table lngID=\"1\">\r\n\t\t\t<strName>T1</strName>\r\n\t\t\t<strEmpty></strEmpty>\r\n\t\t\t<strBlank>  "
        "</strBlank>\r\n\t\t\t<Columns>\r\n\t\t\t</Columns>\r\n\t\t</Table>\r\n\t\t<Table lngID=\"2\"/>\r\n\t</Tables>"
        "\r\n\t<Empty/>\r\n</R>\r\n";
    const std::vector<LayoutCase> cases = {
        {"as written", written},
        // Hand-edited texts: white space beside comments, elements,
        // instructions and CDATA inside an element read as text.
        {"comment in a text", "<R>\r\n\t<strName>\r\n\t\t<!-- x -->\r\n\t\tT1\r\n\t</strName>\r\n</R>"},
        {"comment alone in a text", "<R><strName>  <!-- x -->\t</strName></R>"},
        {"element in a text", "<R><strSQL> a <b> in </b> \r\n <c/> </strSQL> </R>"},
        {"cdata in a text", "<R><strSQL> <![CDATA[ x ]]> <![CDATA[y]]>\r\n</strSQL></R>"},
        {"instruction in a text", "<R><strSQL>\t<?pi value?> <?pi?>\r\n</strSQL></R>"},
        {"escaped text before an element", "<R><a>x &amp; y  \r\n<b/>  </a> &lt;  <c/></R>"},
        {"no layout at all", "<R><a><b>1</b><!--c--><c/></a></R>", false},
        {"spaces in end tags", "<R >\r\n<a >\r\n<b>t</b  >\r\n</a\t>\r\n</R \r\n>"},
        {"nested last children", "<R>\r\n<a>\r\n<b>\r\n<c>\r\n<!-- d -->\r\n</c>\r\n</b>\r\n</a>\r\n</R>\r\n\r\n"},
        {"nested last children, no final line end", "<R><a><b><c><d/> </c> </b>\t</a></R>"},
        {"a comment after the root", "<R>\r\n<a>\r\n<b/>\r\n</a>\r\n</R>\r\n<!-- after -->\r\n"},
        {"an instruction after the root", "<R><a> <b/> </a> </R> <?after?>"},
        {"white space alone as the only child", "<R>\r\n<a> </a>\r\n<b>\r\n</b>\r\n</R>"},
        {"a text after the last element", "<R>\r\n<a/>\r\nend\r\n</R>"},
        {"names beyond ASCII", "<R>\r\n\t<N\xc3\xa4me>\r\n\t\t<!--\xc3\xa9-->\r\n\t\t\xc3\xa9t\xc3\xa9\r\n\t</N\xc3\xa4me>\r\n</R>"},
        {"byte order mark", "\xef\xbb\xbf<R>\r\n<a>\r\n<!-- c -->\r\n</a>\r\n</R>\r\n"},
        // More children than the count walks ahead of itself, laid out
        // every way, in every place of its ring.
        {"more children than are walked ahead",
         "<R>\r\n<a/>\r\n<b/>x<c/>\r\n<!-- d -->\r\n<e/><f/>\r\n<g/>\r\n\t<h/> y <i/>\r\n<j/>\r\n<k/>\r\n<?p?>"
         "\r\n<l/><m/>z\r\n<n/>\r\n<o/>\r\n<!--p-->\r\n<q/>w<r/>\r\n<s/>\r\n</R>\r\n"},
        // Bytes after the root that are not white space: read with every text.
        {"a NUL after the root", QByteArray(kNulAfterRoot, sizeof kNulAfterRoot - 1), false},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("layout.xml"));
    for (const LayoutCase& test : cases) {
        SCOPED_TRACE(test.name);
        ASSERT_TRUE(testsupport::WriteFile(path, test.bytes));
        XMLDocument full;
        ASSERT_TRUE(full.Load(path));
        XMLDocument left;
        ASSERT_TRUE(left.LoadLeavingOutLayout(path));
        ExpectSameReading(full.doc().document_element(), left.doc().document_element(), QStringLiteral("R"));
        if (test.leftOut)
            EXPECT_LT(CountNodes(left.doc()), CountNodes(full.doc()));
        else
            EXPECT_EQ(CountNodes(left.doc()), CountNodes(full.doc()));
    }
    // The file as written is read with half the nodes.
    ASSERT_TRUE(testsupport::WriteFile(path, written));
    XMLDocument full;
    XMLDocument left;
    ASSERT_TRUE(full.Load(path));
    ASSERT_TRUE(left.LoadLeavingOutLayout(path));
    EXPECT_LT(CountNodes(left.doc()) * 2, CountNodes(full.doc()) + 8);
}

TEST(XMLLeftOutLayout, OtherEncodingsAndFaultsReadAsTheOrdinaryLoad)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("layout.xml"));
    // UTF-16 is converted, not read in place: every text is kept.
    const QString text = QStringLiteral("<R>\r\n<a>\r\n<!-- c -->\r\n</a>\r\n</R>");
    QByteArray utf16("\xff\xfe", 2);
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    ASSERT_TRUE(testsupport::WriteFile(path, utf16));
    XMLDocument full;
    XMLDocument left;
    ASSERT_TRUE(full.Load(path));
    ASSERT_TRUE(left.LoadLeavingOutLayout(path));
    EXPECT_EQ(CountNodes(left.doc()), CountNodes(full.doc()));
    ExpectSameReading(full.doc().document_element(), left.doc().document_element(), QStringLiteral("R"));

    // Not well-formed, or missing: the same report.
    for (const QByteArray& bytes : {QByteArray("<R>\r\n<a>\r\n</R>"), QByteArray("<R><!-- a -- b --></R>")}) {
        ASSERT_TRUE(testsupport::WriteFile(path, bytes));
        ASSERT_FALSE(full.Load(path));
        ASSERT_FALSE(left.LoadLeavingOutLayout(path));
        EXPECT_EQ(left.parseError().errorCode, full.parseError().errorCode);
        EXPECT_EQ(left.parseError().reason, full.parseError().reason);
        EXPECT_EQ(left.parseError().line, full.parseError().line);
        EXPECT_EQ(left.parseError().linepos, full.parseError().linepos);
    }
    EXPECT_FALSE(left.LoadLeavingOutLayout(QDir(folder.path()).filePath(QStringLiteral("missing.xml"))));
    EXPECT_EQ(left.parseError().errorCode, int32_t(pugi::status_file_not_found));
}

TEST(XMLLeftOutLayout, CountsOnlyWhileTheDocumentHoldsThatLoad)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("layout.xml"));
    ASSERT_TRUE(testsupport::WriteFile(path, "<R>\r\n<a/>\r\n<b/>\r\n</R>"));
    XMLDocument document;
    ASSERT_TRUE(document.LoadLeavingOutLayout(path));
    EXPECT_EQ(ListedChildren(document.doc().document_element()).Count(), 5);
    // Another document's nodes count as they stand.
    XMLDocument other;
    ASSERT_TRUE(other.LoadXMLWithoutWhiteSpace(QStringLiteral("<R>\r\n<a/>\r\n<b/>\r\n</R>")));
    EXPECT_EQ(ListedChildren(other.doc().document_element()).Count(), 2);
    // Loaded again as text, or cleared and built anew: nothing left out.
    ASSERT_TRUE(document.LoadXML(QStringLiteral("<R><a/><b/></R>")));
    EXPECT_EQ(ListedChildren(document.doc().document_element()).Count(), 2);
    ASSERT_TRUE(document.LoadLeavingOutLayout(path));
    document.Clear();
    pugi::xml_node root = document.doc().append_child("R");
    root.append_child("a");
    root.append_child("b");
    EXPECT_EQ(ListedChildren(root).Count(), 2);
    EXPECT_EQ(NodeText(root), QString());
}
