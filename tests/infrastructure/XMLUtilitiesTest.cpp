// The XML helpers: writers, readers, loading, checking and reporting documents.
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// The line of equals signs that CreateSectionHeader puts above and below its title, held as text
// so an expected header can be put together from it; kSample spells the same line out inside its
// comments.
const QString kRule(80, QLatin1Char('='));

// Reads the log file anew on each call, so a test sees what has been logged up to that moment.
// SetUp removes the log folder, so the bytes come from the running test alone.
QByteArray LogBytes()
{
    return testsupport::ReadFile(GetLogFilePath());
}

// A small document written the way the document writers do it.
void BuildSample(XMLDocument& document)
{
    AppendXMLDeclaration(document);
    // The declaration brings no line end of its own, so it is added here as a text node of the
    // document itself. Without it <Root would follow ?> on the same line and the bytes would
    // differ from kSample.
    AppendText(document.doc(), QStringLiteral("\r\n"));
    // The last argument, true, puts a line end inside the new element so that its first child
    // starts on a line of its own. Root gets no indentation, and the line end that AppendNode adds
    // after the element is the last one in kSample.
    pugi::xml_node root = AppendNode(document.doc(), QStringLiteral("Root"), QString(), QString(), true);
    SetAttribute(root, QStringLiteral("strName"), QStringLiteral("first"));
    SetAttribute(root, QStringLiteral("lngID"), QStringLiteral("7"));
    // Setting strName again replaces its value where it stands: kSample still has strName before
    // lngID. The value is given raw here, and the quote, the less-than sign and the ampersand are
    // escaped only when the tree is written out.
    SetAttribute(root, QStringLiteral("strName"), QStringLiteral("a\"b<c & d"));
    AppendNode(root, QStringLiteral("Name"), QStringLiteral("x & y"), QStringLiteral("\t"), false);
    AppendNode(root, QStringLiteral("Empty"), QString(), QStringLiteral("\t"), false);
    AppendNode(root, QStringLiteral("Lines"), QStringLiteral("one\r\ntwo"), QStringLiteral("\t"), false);
    QString indentation;
    // The indentation is passed by reference and comes back one TAB deeper, from empty to a single
    // TAB. The Tables element below uses the changed value, so the header has to be made before
    // it.
    CreateSectionHeader(root, QStringLiteral("Tables"), indentation);
    pugi::xml_node tables = AppendNode(root, QStringLiteral("Tables"), QString(), indentation, true);
    AppendNode(tables, QStringLiteral("Table"), QString(), indentation + QStringLiteral("\t"), false);
    // Indents the end tag: the line end after Table is already there, and this TAB is the last
    // text inside Tables, so </Tables> stands under <Tables>.
    AppendText(tables, indentation);
}

// The bytes BuildSample must give. An element without text or children is written in the short
// form, the line holding a lone TAB is the one a section header starts with, and CR LF inside the
// text of Lines is written as it is, not as character references.
const char* const kSample =
    "<?xml version=\"1.0\"?>\r\n"
    "<Root strName=\"a&quot;b&lt;c &amp; d\" lngID=\"7\">\r\n"
    "\t<Name>x &amp; y</Name>\r\n"
    "\t<Empty/>\r\n"
    "\t<Lines>one\r\ntwo</Lines>\r\n"
    "\t\r\n"
    "\t<!-- ================================================================================ -->\r\n"
    "\t<!-- Tables -->\r\n"
    "\t<!-- ================================================================================ -->\r\n"
    "\t<Tables>\r\n"
    "\t\t<Table/>\r\n"
    "\t</Tables>\r\n"
    "</Root>\r\n";

} // namespace

// Gives each test an untouched log on top of what UiTest sets up. The writers and checks report
// failures through message boxes, which the tests read back from ui().messageBoxes, and the error
// reports also go to the log file, so both must start out empty for a count or a missing file to
// prove anything.
class XMLUtilitiesTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ResetWriteLogState();
        // Without this, the test that expects no log file to exist after a passed check would
        // depend on which tests had run before it.
        QDir(GetLogFolder()).removeRecursively();
    }
};

// Compares whole bytes, so one missing TAB or one extra line end fails. The empty message box list
// matters as well: a writer reports its failure there instead of throwing, so the tree alone might
// not show that a step went wrong.
TEST_F(XMLUtilitiesTest, WritersProduceExactlyTheIndentationAndTextNodesAppended)
{
    XMLDocument document;
    BuildSample(document);
    EXPECT_EQ(document.ToBytes(), QByteArray(kSample));
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(XMLUtilitiesTest, FilesRoundTripByteForByte)
{
    // The sample goes from tree to file to tree to file. Both files must be equal, and the first
    // must also equal kSample, since two files with the same mistake would agree with each other.
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.xtwr"));
    const QString second = dir.filePath(QStringLiteral("second.xtwr"));
    XMLDocument built;
    BuildSample(built);
    ASSERT_TRUE(built.Save(first));

    XMLDocument loaded;
    ASSERT_TRUE(loaded.Load(first));
    ASSERT_TRUE(loaded.Save(second));
    EXPECT_EQ(testsupport::ReadFile(second), testsupport::ReadFile(first));
    EXPECT_EQ(testsupport::ReadFile(first), QByteArray(kSample));

    // CR LF inside text and attribute values survive a load.
    pugi::xml_node root = loaded.doc().child("Root");
    EXPECT_EQ(NodeText(root.child("Lines")), QStringLiteral("one\r\ntwo"));
    // XML lets a parser turn literal line ends and TABs in an attribute value into spaces. That
    // the value comes back unchanged therefore depends on both halves: how it is written and how
    // it is loaded.
    SetAttribute(root, QStringLiteral("strComment"), QStringLiteral("a\r\nb\tc"));
    XMLDocument again;
    ASSERT_TRUE(again.LoadBytes(loaded.ToBytes()));
    EXPECT_EQ(GetAttribute(again.doc().child("Root"), QStringLiteral("strComment"), QString(), false),
              QStringLiteral("a\r\nb\tc"));
    // The tree that was read back writes the same bytes again, so another save and load changes
    // nothing further.
    EXPECT_EQ(again.ToBytes(), loaded.ToBytes());
}

TEST_F(XMLUtilitiesTest, EmptyTextsAppendNothing)
{
    XMLDocument document;
    pugi::xml_node root = document.doc().append_child("R");
    // An empty text must add no node at all, not a text node with an empty value: a reader that
    // walks the children would otherwise meet a node that the saved file cannot hold.
    AppendText(root, QString());
    EXPECT_FALSE(root.first_child());
    // No indentation: the element follows the previous node directly.
    AppendNode(root, QStringLiteral("A"), QString(), QString(), false);
    // A is made with false and B with true. Both get a line end after the element, but only B gets
    // one inside, which gives <A/> CR LF <B> CR LF </B> CR LF.
    AppendNode(root, QStringLiteral("B"), QString(), QString(), true);
    EXPECT_EQ(document.ToBytes(), QByteArray("<R><A/>\r\n<B>\r\n</B>\r\n</R>"));
}

// The writers encode every text into the bytes they write and write literal
// names, indentation lines and numbers as bytes: every path gives the bytes
// of the texts' UTF-8, cut at a NUL as the C string of it is.
TEST_F(XMLUtilitiesTest, EveryWriterPathGivesTheTextsUtf8)
{
    // Five characters with a NUL in the middle. Node values are C strings, so "ab" is all that can
    // be kept of them.
    const QString nul = QStringLiteral("ab") + QChar(u'\0') + QStringLiteral("cd");
    // The expected bytes are worked out apart from the writers. Sizes in characters and in bytes
    // differ here: 200 times U+00E9 makes 400 bytes, and U+1F600 is two UTF-16 units but four
    // bytes, so a buffer sized by characters would be too small.
    const struct {
        QString text;
        QByteArray expected;   // the text's UTF-8 up to a NUL
    } cases[] = {
        {QStringLiteral("plain"), "plain"},
        {QString(300, QLatin1Char('x')), QByteArray(300, 'x')},
        {QString::fromUtf8("K\xc3\xb6ln \xe2\x80\x94 \xf0\x9f\x98\x80"), "K\xc3\xb6ln \xe2\x80\x94 \xf0\x9f\x98\x80"},
        {QString(200, QChar(u'\u00e9')), QString(200, QChar(u'\u00e9')).toUtf8()},
        {nul, "ab"},
        {QStringLiteral("\t\t"), "\t\t"},
        {QChar(u'\x7f') + QStringLiteral("\x01"), "\x7f\x01"},
        // A lone surrogate, anywhere, is written as "?" (as the files have it).
        {QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") + QChar(0xDC00) + QStringLiteral("c") + QChar(0xD83D),
         "a?b?c?"},
        {QString(300, QLatin1Char('\t')) + QChar(0xDC00), QByteArray(300, '\t') + "?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        // A NUL ends the node's value, so whatever a writer puts behind the text in the same node
        // is lost with it. AppendLine gives "plain" and a line end but only "ab" for the text with
        // the NUL, and a comment gives " plain " but only " ab", without the closing blank.
        const bool cut = c.text.contains(QChar(u'\0'));
        XMLDocument document;
        pugi::xml_node root = document.doc().append_child("R");
        AppendText(root, c.text);
        EXPECT_EQ(QByteArray(root.last_child().value()), c.expected);
        pugi::xml_node lines = root.append_child("Lines");
        AppendLine(lines, c.text);
        EXPECT_EQ(QByteArray(lines.last_child().value()), cut ? c.expected : c.expected + "\r\n");
        // The same element is made with the name once as a char literal and once as a QString. The
        // two are separate ways into the writers, so each text and each attribute value is checked
        // through both.
        pugi::xml_node literal = AppendNode(root, "Name", c.text, QString(), false);
        pugi::xml_node named = AppendNode(root, QStringLiteral("Name"), c.text, QString(), false);
        EXPECT_EQ(QByteArray(literal.child_value()), c.expected);
        EXPECT_EQ(QByteArray(named.child_value()), c.expected);
        SetAttribute(literal, "strValue", c.text);
        SetAttribute(named, QStringLiteral("strValue"), c.text);
        EXPECT_EQ(QByteArray(literal.attribute("strValue").value()), c.expected);
        EXPECT_EQ(QByteArray(named.attribute("strValue").value()), c.expected);
        pugi::xml_node comment = AppendCommentNode(root, c.text, QString());
        EXPECT_EQ(QByteArray(comment.value()), cut ? " " + c.expected : " " + c.expected + " ");
    }
    // Numbers as QString::number writes them; a second write replaces the value.
    XMLDocument document;
    pugi::xml_node element = document.doc().append_child("R");
    // The smallest values are the hard ones: the magnitude of INT64_MIN is one more than
    // INT64_MAX, so a number writer that merely negates the value and prints the digits would
    // overflow.
    for (const int64_t value : {int64_t(0), int64_t(-1), int64_t(INT32_MIN), int64_t(INT32_MAX), INT64_MIN}) {
        SetNumberAttribute(element, "lngValue", value);
        EXPECT_EQ(QString::fromUtf8(element.attribute("lngValue").value()), QString::number(value));
    }
    // Five writes went to the same name, so one attribute must remain. A second lngValue would
    // also make the element ill-formed, since XML forbids two attributes of the same name.
    EXPECT_FALSE(element.attribute("lngValue").next_attribute());
    // Deeper indentations are one TAB more.
    EXPECT_EQ(DeeperIndentation(QString()), QStringLiteral("\t"));
    EXPECT_EQ(DeeperIndentation(QString(20, QLatin1Char('\t'))), QString(21, QLatin1Char('\t')));
    EXPECT_EQ(DeeperIndentation(QStringLiteral("  ")), QStringLiteral("  \t"));
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// Text written right after text joins it into one node; anything else
// between (an element, a comment, a CDATA section) starts a new one. The
// bytes are those of the texts in order.
TEST_F(XMLUtilitiesTest, TextAfterTextJoinsIt)
{
    XMLDocument document;
    pugi::xml_node root = document.doc().append_child("R");
    AppendText(root, QStringLiteral("\t"));
    AppendLine(root, QStringLiteral("\t\t"));
    AppendText(root, QString::fromUtf8("\xc3\xa9<&"));
    AppendNode(root, "A", QStringLiteral("x"), QStringLiteral("\t"), true);
    AppendLine(root, QStringLiteral("\t"));
    AppendCommentNode(root, QStringLiteral("c"), QStringLiteral("\t"));
    AppendText(root, QStringLiteral("\t"));
    // The CDATA section is added through pugi directly. It holds characters as a text node does,
    // yet the "e" that follows must start a node of its own; joined to the section it would be
    // written without escaping.
    root.append_child(pugi::node_cdata).set_value("d");
    AppendText(root, QStringLiteral("e"));
    AppendText(root, QStringLiteral("f"));
    QList<QByteArray> texts;
    for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_pcdata)
            texts.append(QByteArray(node.value()));
    }
    // The first text is the TAB, then two TABs with a line end, then the escaped characters' raw
    // form, then the indentation of A. The second is the line end after A, the TAB line and the
    // comment's indentation. The third is the line end after the comment and one TAB; the fourth
    // is "e" and "f" joined behind the CDATA section.
    const QList<QByteArray> expected = {"\t\t\t\r\n\xc3\xa9<&\t", "\r\n\t\r\n\t", "\r\n\t", "ef"};
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(document.ToBytes(), QByteArray("<R>\t\t\t\r\n\xc3\xa9&lt;&amp;\t<A>x\r\n</A>\r\n\t\r\n\t<!-- c -->\r\n\t"
                                             "<![CDATA[d]]>ef</R>"));
}

namespace {

// The texts of an element's text children, in order.
QList<QByteArray> ChildTexts(const pugi::xml_node& element)
{
    // Lists direct text children only, without CDATA and without the texts of inner elements.
    // Comparing these lists shows how the text is split into nodes, which the document's bytes
    // cannot show: two neighbouring text nodes and one joined node are written alike.
    QList<QByteArray> texts;
    for (pugi::xml_node node = element.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_pcdata)
            texts.append(QByteArray(node.value()));
    }
    return texts;
}

} // namespace

// The writers join a text to a text the element already ends with, so the
// texts between two elements make one node, as a parse of the saved bytes
// gives them back; a NUL ends a text (in an indentation also the line end
// after it) and the next text goes on.
TEST_F(XMLUtilitiesTest, WritersJoinTheTextsBetweenElementsIntoOneNode)
{
    const QString nul = QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b");
    XMLDocument written;
    pugi::xml_node root = written.doc().append_child("R");
    AppendText(root, QStringLiteral("\t"));
    AppendLine(root, QStringLiteral("\t\t"));
    pugi::xml_node a = AppendNode(root, "A", QString::fromUtf8("x\xc3\xa9"), QStringLiteral("\t"), true);
    AppendLine(a, QStringLiteral("\t"));
    AppendNode(a, "B", QString(), QStringLiteral("\t\t"), false);
    AppendText(a, QStringLiteral("\t"));
    // An empty text between two others adds nothing and must not break the joining: the line after
    // it still goes into the node that the line end after A began.
    AppendText(root, QString());
    AppendLine(root, nul);
    AppendText(root, nul);
    AppendCommentNode(root, QStringLiteral("c"), QStringLiteral("\t"));
    AppendNode(root, "C", QString(), QString(), false);
    AppendText(root, QStringLiteral("\t"));
    // The second entry shows the NUL at work. After A come its line end, then "a" from AppendLine
    // with its own line end lost, then "a" from AppendText, then the comment's TAB. The third is
    // just the line end after the comment, because C has no indentation.
    const QList<QByteArray> expected = {"\t\t\t\r\n\t", "\r\naa\t", "\r\n", "\r\n\t"};
    EXPECT_EQ(ChildTexts(root), expected);
    // Inside A the element's own text, the line end asked for by true, the TAB line and the two
    // TABs before B are all one node. Behind B follow its line end and the TAB that indents </A>.
    const QList<QByteArray> expectedInA = {"x\xc3\xa9\r\n\t\r\n\t\t", "\r\n\t"};
    EXPECT_EQ(ChildTexts(root.child("A")), expectedInA);
    XMLDocument parsed;
    // A parser makes one node of the text between two tags. Had a writer left two text nodes side
    // by side, the parsed lists would be shorter than the built ones although the bytes are the
    // same.
    ASSERT_TRUE(parsed.LoadBytes(written.ToBytes()));
    EXPECT_EQ(ChildTexts(parsed.doc().document_element()), expected);
    EXPECT_EQ(ChildTexts(parsed.doc().document_element().child("A")), expectedInA);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// A writer given no element reports its failure under its own name and adds
// nothing.
TEST_F(XMLUtilitiesTest, WritersOfNoElementReportAndAddNothing)
{
    AppendLine(pugi::xml_node(), QStringLiteral("\t"));
    EXPECT_FALSE(AppendNode(pugi::xml_node(), "A", QString(), QStringLiteral("\t"), false));
    EXPECT_FALSE(AppendCommentNode(pugi::xml_node(), QStringLiteral("c"), QStringLiteral("\t")));
    AppendText(pugi::xml_node(), QStringLiteral("\t"));
    // One box for each of the four calls, in the order of the calls; none of them throws to the
    // caller. The count is asserted, not merely expected, because the lines below index into the
    // list.
    ASSERT_EQ(ui().messageBoxes.size(), 4u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(QStringLiteral("modXMLUtilities::AppendLine().  Error#")));
    EXPECT_TRUE(ui().messageBoxes[1].prompt.startsWith(QStringLiteral("modXMLUtilities::AppendNode().  Error#")));
    EXPECT_TRUE(
        ui().messageBoxes[2].prompt.startsWith(QStringLiteral("modXMLUtilities::AppendCommentNode().  Error#")));
    EXPECT_TRUE(ui().messageBoxes[3].prompt.startsWith(QStringLiteral("modXMLUtilities::AppendText().  Error#")));
}

// A step that fails writes nothing: the line end after the element before
// it still follows that element.
TEST_F(XMLUtilitiesTest, WritersKeepTheTextBeforeAStepThatFails)
{
    XMLDocument document;
    pugi::xml_node root = document.doc().append_child("R");
    EXPECT_TRUE(AppendNode(root, "A", QString(), QStringLiteral("\t"), false));
    // An empty name makes the step fail after its indentation has been given. That TAB must not
    // stay behind: if it did, B would be indented by two TABs instead of one.
    EXPECT_FALSE(AppendNode(root, "", QString(), QStringLiteral("\t"), false));
    EXPECT_TRUE(AppendNode(root, "B", QString(), QStringLiteral("\t"), false));
    EXPECT_EQ(document.ToString(), QStringLiteral("<R>\t<A/>\r\n\t<B/>\r\n</R>"));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(QStringLiteral("modXMLUtilities::AppendNode().  Error#")));
}

TEST_F(XMLUtilitiesTest, SectionHeaderDeepensIndentationEvenWhenItFails)
{
    QString indentation = QStringLiteral("\t");
    // The header cannot be written without a parent, but the indentation still goes from one TAB
    // to two. A caller goes on writing its section with this variable, so its depth must not hang
    // on whether the header succeeded.
    CreateSectionHeader(pugi::xml_node(), QStringLiteral("Views"), indentation);
    EXPECT_EQ(indentation, QStringLiteral("\t\t"));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(QStringLiteral("modXMLUtilities::CreateSectionHeader().  Error#")));

    XMLDocument document;
    pugi::xml_node root = document.doc().append_child("R");
    CreateSectionHeader(root, QStringLiteral("Views"), indentation);
    EXPECT_EQ(indentation, QStringLiteral("\t\t\t"));
    // The indentation is now three TABs: one at the start, one from the failed call, one from this
    // call. The header is four lines at that depth: an empty one, the rule, the title and the rule
    // again.
    EXPECT_EQ(document.ToString(), QStringLiteral("<R>\t\t\t\r\n\t\t\t<!-- ") + kRule + QStringLiteral(" -->\r\n")
                                       + QStringLiteral("\t\t\t<!-- Views -->\r\n\t\t\t<!-- ") + kRule
                                       + QStringLiteral(" -->\r\n</R>"));
}

TEST_F(XMLUtilitiesTest, GetAttributeReadsTheFirstMatchIgnoringCase)
{
    // 400 characters, with the dashes in front so that the order of cleaning and cutting shows.
    // Cleaning first leaves 300 x, cut to 256. Cutting first would keep 100 dashes and 156 x, of
    // which only 156 x would be left after cleaning.
    const QString longValue = QString(100, QLatin1Char('-')) + QString(300, QLatin1Char('x'));
    XMLDocument document;
    // strName and STRNAME are different names to XML, so the document is well-formed, but both
    // match when letter case is ignored. The earlier one in the document wins, even when STRNAME
    // is asked for exactly as the second is spelled.
    ASSERT_TRUE(document.LoadXML(QStringLiteral("<E strName=\"Value One\" STRNAME=\"second\" dash=\" a-b c_d \" long=\"")
                                 + longValue + QStringLiteral("\"/>")));
    const pugi::xml_node element = document.doc().child("E");
    // 310 characters with blanks and dashes: it would come back changed if the default were
    // cleaned, and shorter if it were cut to 256.
    const QString oddDefault = QStringLiteral("keep - me ") + QString(300, QLatin1Char('d'));
    struct Case { QString name; QString defaultText; bool clean; QString expected; };
    const Case cases[] = {
        {QStringLiteral("STRNAME"), QStringLiteral("d"), false, QStringLiteral("Value One")},
        {QStringLiteral("strname"), QStringLiteral("d"), false, QStringLiteral("Value One")},
        {QStringLiteral("strName"), QStringLiteral("d"), true, QStringLiteral("ValueOne")},
        {QStringLiteral("dash"), QString(), false, QStringLiteral(" a-b c_d ")},
        {QStringLiteral("dash"), QString(), true, QStringLiteral("abc_d")},
        // Cleaned first, then cut: 300 x cut to 256.
        {QStringLiteral("long"), QString(), true, QString(256, QLatin1Char('x'))},
        {QStringLiteral("long"), QString(), false, longValue.left(256)},
        // An absent attribute gives the default untouched.
        {QStringLiteral("missing"), oddDefault, true, oddDefault},
        {QStringLiteral("strNam"), QStringLiteral("d"), false, QStringLiteral("d")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetAttribute(element, c.name, c.defaultText, c.clean), c.expected) << c.name.toStdString();
    // No element counts as an element without the attribute: the default comes back and no error
    // is reported.
    EXPECT_EQ(GetAttribute(pugi::xml_node(), QStringLiteral("strName"), QStringLiteral("d"), false), QStringLiteral("d"));
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// The one-walk readers answer what GetAttribute answers, name by name,
// whatever order the names are asked in; the flag reader reads what
// ReadElementFlag reads of the same text.
TEST_F(XMLUtilitiesTest, OneWalkReadersAgreeWithGetAttribute)
{
    const QString longValue = QString(300, QLatin1Char('x'));
    XMLDocument document;
    ASSERT_TRUE(document.LoadXML(QStringLiteral("<E strName=\"Value One\" STRNAME=\"second\" plain=\"Abc_09\" "
                                                "empty=\"\" odd=\" a-b \u00e9 \" long=\"")
                                 + longValue
                                 + QStringLiteral("\" t1=\"True\" t2=\"TRUE\" t3=\" true \" t4=\"1\" f1=\"False\" "
                                                  "f2=\"FALSE\" f3=\"0\" f4=\"fAlSe\" bad=\"maybe\"/>")));
    const pugi::xml_node element = document.doc().child("E");
    // Asked in another order than the document has them, with one name absent and one asked twice
    // in different letter case. Both spellings must give the first value, so a name that has been
    // answered must not keep a later one from being answered too.
    const QString names[] = {QStringLiteral("long"), QStringLiteral("strname"), QStringLiteral("missing"),
                             QStringLiteral("odd"), QStringLiteral("EMPTY"), QStringLiteral("plain"),
                             QStringLiteral("strName")};
    const char* values[std::size(names)];
    AttributeValues(element, names, values, std::size(names));
    for (size_t i = 0; i < std::size(names); ++i) {
        const std::string label = names[i].toStdString();
        // Both sides are char pointers, so this compares addresses, not characters: the readers
        // must point at the same value inside the tree. The pointers are therefore good only while
        // the document holds that tree.
        EXPECT_EQ(values[i], AttributeValue(element, names[i])) << label;
        for (const bool clean : {false, true}) {
            const QString expected = GetAttribute(element, names[i], QStringLiteral("dflt"), clean);
            const QString text = AttributeText(values[i], QStringLiteral("dflt"), clean);
            EXPECT_EQ(text, expected) << label << " clean " << clean;
            // Qt treats a null and an empty QString as equal, so the comparison above cannot tell
            // them apart; callers that ask isNull need this second check.
            EXPECT_EQ(text.isNull(), expected.isNull()) << label << " clean " << clean;
        }
    }
    EXPECT_STREQ(values[1], "Value One");
    EXPECT_EQ(values[2], nullptr);
    EXPECT_EQ(AttributeText(values[5], QString(), true), QStringLiteral("Abc_09"));
    EXPECT_EQ(AttributeText(values[0], QString(), true), longValue.left(256));
    // Not an element: every value is missing.
    const char* none[1] = {"stale"};
    // The array is filled with "stale" beforehand to prove that the reader writes nullptr into it,
    // and does not just leave the slots as they were when there is no element to walk.
    AttributeValues(pugi::xml_node(), names, none, 1);
    EXPECT_EQ(none[0], nullptr);

    struct Flag { const char* name; bool expected; };
    const Flag flags[] = {{"t1", true},  {"t2", true},  {"t3", true},  {"t4", true},      {"f1", false},
                          {"f2", false}, {"f3", false}, {"f4", false}, {"missing", false}};
    for (const Flag& f : flags) {
        const QString name = QString::fromLatin1(f.name);
        for (const bool clean : {false, true}) {
            // The default "False" answers for the missing attribute. The value " true " reads as
            // true even when it is not cleaned, so the flag reading itself must put up with the
            // blanks.
            EXPECT_EQ(ReadAttributeFlag(AttributeValue(element, name), QStringLiteral("False"), clean), f.expected)
                << f.name << " clean " << clean;
            EXPECT_EQ(ReadElementFlag(GetAttribute(element, name, QStringLiteral("False"), clean)), f.expected)
                << f.name << " clean " << clean;
        }
    }
    // A value that is there but is no flag raises an error; the default stands in for an absent
    // attribute only.
    EXPECT_ANY_THROW(ReadAttributeFlag(AttributeValue(element, QStringLiteral("bad")), QStringLiteral("False"), true));
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// The flag reader reads every text as ReadElementFlag reads the cleaned
// text: the written forms, their starts and their near spellings alike.
TEST_F(XMLUtilitiesTest, AttributeFlagsReadAsTheirCleanedTexts)
{
    const char* const texts[] = {"True", "TRUE", "False", "FALSE", "T",     "F",     "",      "Tru",
                                 "Fals", "Truee", "FALSEE", "tRUE", "fALSE", "TRue", "FAlse", "True ",
                                 "-1",   "0",     "T rue",  "F-alse", "TrUE", "x"};
    for (const char* text : texts) {
        for (const bool clean : {false, true}) {
            // No table of results is kept here: the slower way, cleaning the text and giving it to
            // ReadElementFlag, decides what is right, including whether it raises. Cleaning can
            // change the answer, as "T rue" becomes "True" and "F-alse" becomes "False".
            const QString cleaned = AttributeText(text, QStringLiteral("False"), clean);
            bool expected = false;
            bool raises = false;
            try {
                expected = ReadElementFlag(cleaned);
            } catch (...) {
                raises = true;
            }
            if (raises)
                EXPECT_ANY_THROW(ReadAttributeFlag(text, QStringLiteral("False"), clean)) << text;
            else
                EXPECT_EQ(ReadAttributeFlag(text, QStringLiteral("False"), clean), expected) << text;
        }
    }
    // Two fixed answers, so that the loop above cannot pass just because both ways share a
    // mistake. In each the default is the opposite of the text, which shows that a text that is
    // present outranks it.
    EXPECT_TRUE(ReadAttributeFlag("TRUE", QStringLiteral("False"), true));
    EXPECT_FALSE(ReadAttributeFlag("False", QStringLiteral("True"), true));
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// An element's flag reads what ReadElementFlag reads of its text, the forms
// the writers write told from the bytes of its one text alone; any other
// element gives no lone text.
TEST_F(XMLUtilitiesTest, ElementFlagsReadAsTheirTexts)
{
    XMLDocument document;
    ASSERT_TRUE(document.LoadXML(QStringLiteral("<E><a>True</a><b>FALSE</b><c> true </c><d>1</d><e>fAlSe</e>"
                                                "<f>Tr<!-- c -->ue</f><g><![CDATA[False]]></g><h>T<i/>rue</h>"
                                                "<j/><k>maybe</k></E>")));
    const pugi::xml_node element = document.doc().child("E");
    // lone is the expected LoneNodeText, with nullptr where the text is not in one piece: a
    // comment splits it in f, an element in h. A single CDATA section, as in g, counts as a lone
    // text.
    struct Case { const char* name; const char* lone; bool expected; };
    const Case cases[] = {{"a", "True", true},   {"b", "FALSE", false}, {"c", " true ", true},
                          {"d", "1", true},      {"e", "fAlSe", false}, {"f", nullptr, true},
                          {"g", "False", false}, {"h", nullptr, true}};
    for (const Case& c : cases) {
        const pugi::xml_node node = element.child(c.name);
        if (c.lone)
            EXPECT_STREQ(LoneNodeText(node), c.lone) << c.name;
        else
            EXPECT_EQ(LoneNodeText(node), nullptr) << c.name;
        // Elements f and h have no lone text but still read as true: the flag then comes from the
        // whole NodeText, where "Tr" and "ue", or "T" and "rue", join to "True".
        EXPECT_EQ(ReadNodeFlag(node), c.expected) << c.name;
        EXPECT_EQ(ReadNodeFlag(node), ReadElementFlag(NodeText(node))) << c.name;
    }
    EXPECT_EQ(LoneNodeText(element.child("j")), nullptr);
    // An element without text has no default to fall back on, unlike a missing attribute, so it
    // raises just as the unreadable "maybe" does.
    EXPECT_ANY_THROW(ReadNodeFlag(element.child("j")));
    EXPECT_ANY_THROW(ReadNodeFlag(element.child("k")));
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// Names beyond ASCII compare as texts do, letter case ignored: the Kelvin
// sign folds to "k", and an accented name matches its other letter case.
TEST_F(XMLUtilitiesTest, AttributeNamesBeyondAsciiCompareAsTexts)
{
    // The order of the attributes matters. The name with the Kelvin sign stands before the plain
    // key, so asking for "key" gives "kelvin" although a letter-for-letter match follows. The
    // longer name in front and the shorter "ke" at the end must not match it at all.
    XMLDocument document;
    ASSERT_TRUE(document.LoadXML(QStringLiteral("<E keyé=\"longer\" \u212Aey=\"kelvin\" key=\"plain\" "
                                                "\u00e9cole=\"accented\" ke=\"short\"/>")));
    const pugi::xml_node element = document.doc().child("E");
    struct Case { QString name; QString expected; };
    const Case cases[] = {
        {QStringLiteral("KEY"), QStringLiteral("kelvin")},
        {QStringLiteral("key"), QStringLiteral("kelvin")},
        {QStringLiteral("KEYÉ"), QStringLiteral("longer")},
        {QStringLiteral("\u00c9COLE"), QStringLiteral("accented")},
        {QStringLiteral("KE"), QStringLiteral("short")},
        {QStringLiteral("K"), QStringLiteral("none")},
        {QStringLiteral("keys"), QStringLiteral("none")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetAttribute(element, c.name, QStringLiteral("none"), false), c.expected) << c.name.toStdString();
}

TEST_F(XMLUtilitiesTest, LoadReportsWhereTheTextBreaks)
{
    XMLDocument document;
    // The address is given with %20 for the blank. The report below shows it decoded, as "My
    // File.xtwr".
    ASSERT_FALSE(document.LoadBytes("<Root>\r\n  <Tables>\r\n  </Table>\r\n</Root>", QStringLiteral("/x/My%20File.xtwr")));
    const XMLParseError& error = document.parseError();
    EXPECT_EQ(error.errorCode, int32_t(pugi::status_end_element_mismatch));
    EXPECT_EQ(error.line, 3);
    EXPECT_EQ(error.srcText, QStringLiteral("  </Table>"));
    EXPECT_GE(error.linepos, 3);
    EXPECT_FALSE(error.reason.isEmpty());

    ReportParseError(QStringLiteral("CDatabaseSchema::LoadDatabaseSchemaFromFile"), error);
    // The report strips the white space around the source text, although srcText itself keeps the
    // two leading blanks. Position and reason are taken from the error, so only the layout is
    // fixed here.
    const QString expected = QStringLiteral("CDatabaseSchema::LoadDatabaseSchemaFromFile(). Error.\r\n\r\n/x/My File.xtwr\r\n")
                             + QStringLiteral("Line: 3, Position: %1\r\n").arg(error.linepos)
                             + QStringLiteral("Source Text:</Table>\r\nError:%1, ").arg(error.errorCode) + error.reason
                             + QStringLiteral("\r\n");
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, expected);
    EXPECT_TRUE(QString::fromLocal8Bit(LogBytes()).contains(expected));
}

// A document cut inside a long run of one line: the report names line and
// position and quotes at most 200 characters around the error, whole
// characters only, whatever the width of the characters around it.
TEST_F(XMLUtilitiesTest, ParseErrorQuotesOnlyTheTextAroundTheError)
{
    struct Case { QString filler; int repeat; };
    const Case cases[] = {
        {QStringLiteral("<A>ab</A>"), 20000},
        {QStringLiteral("<A>\u00e9\u20ac</A>"), 20000},
        {QStringLiteral("<A>\U0001F600x</A>"), 20000},
        {QStringLiteral("<A>\U0001F600</A>"), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filler.toStdString());
        // The cases share one list of boxes, and each asserts further down that exactly one report
        // was made.
        ui().messageBoxes.clear();
        const QString run = c.filler.repeated(c.repeat);
        // With 20000 repeats of the nine-character first filler this line has 360,021 characters.
        // The last case has only 75, which is below the limit of 200, so there the whole line must
        // be quoted.
        const QString line = QStringLiteral("<Root>") + run + QStringLiteral("</Wrong>") + run + QStringLiteral("</Root>");
        XMLDocument document;
        ASSERT_FALSE(document.LoadBytes(QByteArray("<?xml version=\"1.0\"?>\r\n") + line.toUtf8() + "\r\n"));
        const XMLParseError& error = document.parseError();
        EXPECT_EQ(error.line, 2);
        EXPECT_LE(error.srcText.size(), 200);
        EXPECT_TRUE(error.srcText.contains(QStringLiteral("Wrong")));
        EXPECT_TRUE(line.contains(error.srcText));
        const qsizetype at = line.indexOf(QStringLiteral("</Wrong>"));
        // indexOf counts from 0 and linepos from 1, so at + 1 is the first character of </Wrong>
        // and at + 9 the one just behind its eight. The position is in characters: counted in
        // UTF-8 bytes it would lie far beyond this range in the cases with wider characters.
        EXPECT_GE(error.linepos, at + 1);
        EXPECT_LE(error.linepos, at + 9);
        if (line.size() <= 200) {
            EXPECT_EQ(error.srcText, line);
        }
        for (qsizetype i = 0; i < error.srcText.size(); ++i) {
            const QChar ch = error.srcText.at(i);
            // A replacement character would mean that the quote was cut inside a character's UTF-8
            // bytes and then decoded. The checks below catch the other kind of cut, between the
            // two halves of a surrogate pair.
            EXPECT_NE(ch, QChar(QChar::ReplacementCharacter));
            if (ch.isHighSurrogate()) {
                EXPECT_TRUE(i + 1 < error.srcText.size() && error.srcText.at(i + 1).isLowSurrogate());
            }
            if (ch.isLowSurrogate()) {
                EXPECT_TRUE(i > 0 && error.srcText.at(i - 1).isHighSurrogate());
            }
        }
        ReportParseError(QStringLiteral("CDatabaseSchema::LoadDatabaseSchemaFromFile"), error);
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_LT(ui().messageBoxes[0].prompt.size(), 500);
        // The log grows over all the cases. A single long line written out whole would already
        // exceed this size.
        EXPECT_LT(LogBytes().size(), 64 * 1024);
    }
}

TEST_F(XMLUtilitiesTest, ParseErrorReportLayout)
{
    XMLParseError error;
    error.errorCode = 5;
    error.reason = QStringLiteral("Unrecognized tag");
    error.line = 12;
    error.linepos = 4;
    // The report must strip blanks, the TAB, the line end and the NUL around the text, which
    // leaves <Bad>. No url is set either, so its line in the expected report is empty and three
    // line ends follow each other.
    error.srcText = QStringLiteral(" \t<Bad>\r\n") + QChar(0);
    ReportParseError(QStringLiteral("CNamingConvention::LoadNamingConventionFromFile"), error);
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              QStringLiteral("CNamingConvention::LoadNamingConventionFromFile(). Error.\r\n\r\n\r\n"
                             "Line: 12, Position: 4\r\nSource Text:<Bad>\r\nError:5, Unrecognized tag\r\n"));
}

TEST_F(XMLUtilitiesTest, RefusesWhatIsNotOneSafeDocument)
{
    struct Case { const char* text; int32_t code; };
    // One top element is required, with no text beside it, no DOCTYPE, and a declaration nowhere
    // but at the start. The codes are part of what callers see: a second top element is reported
    // as a mismatched end tag, and a document of comments alone as having no document element.
    const Case cases[] = {
        {"<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r>&x;</r>", pugi::status_bad_doctype},
        {"<a/><b/>", pugi::status_end_element_mismatch},
        {"text<a/>", pugi::status_bad_pcdata},
        {"<a/><?xml version=\"1.0\"?>", pugi::status_bad_pi},
        {"", pugi::status_no_document_element},
        {"<!-- only a comment -->\r\n", pugi::status_no_document_element},
        {"<a><b></a>", pugi::status_end_element_mismatch},
        {"<a><!-- x -- y --></a>", pugi::status_bad_comment},
    };
    for (const Case& c : cases) {
        XMLDocument document;
        EXPECT_FALSE(document.LoadBytes(QByteArray(c.text))) << c.text;
        EXPECT_EQ(document.parseError().errorCode, c.code) << c.text;
        // A refused document leaves no tree behind, even when its first part could be read, as
        // <a/> could in "<a/><b/>".
        EXPECT_FALSE(document.doc().first_child()) << c.text;
    }
    XMLDocument missing;
    EXPECT_FALSE(missing.Load(QStringLiteral("/nonexistent/folder/file.xtwr")));
    EXPECT_EQ(missing.parseError().errorCode, int32_t(pugi::status_file_not_found));
    // The path is recorded even though nothing was read, so a report can name the file.
    EXPECT_EQ(missing.parseError().url, QStringLiteral("/nonexistent/folder/file.xtwr"));
}

// A file is read straight into the tree's own buffer; whatever it holds,
// loading it must give what loading its bytes gives: the same tree, or the
// same error at the same place.
TEST_F(XMLUtilitiesTest, FileLoadsAsItsBytesLoad)
{
    // A byte order mark and 14 UTF-16 units of two bytes each, 30 bytes in all. The length is
    // given by hand because the zero bytes in this encoding would end a C string after the first
    // letter.
    const QByteArray utf16 = QByteArray("\xFF\xFE", 2)
                             + QByteArray(reinterpret_cast<const char*>(u"<a b=\"\u00e9\">t</a>"), 2 * 14);
    const QByteArray cases[] = {
        QByteArray(kSample),
        QByteArray("<?xml version=\"1.0\"?>\r\n<a x=\"1\r\n2\">\r\n\t<!-- c -->\r\n\t<b>&amp;&#233;</b>\r\n</a>\r\n"),
        utf16,
        QByteArray(""),
        QByteArray("<a>\r\n<b>\r\n</a>"),
        QByteArray("<a/>\r\n<b/>"),
        QByteArray("<a>\r\n<!-- x -- y -->\r\n</a>"),
        QByteArray("<!DOCTYPE a><a/>"),
        QByteArray("\r\n\r\ntext<a/>"),
    };
    QTemporaryDir dir;
    int n = 0;
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.toStdString());
        const QString path = dir.filePath(QStringLiteral("case%1.xml").arg(++n));
        ASSERT_TRUE(testsupport::WriteFile(path, bytes));
        XMLDocument fromFile;
        XMLDocument fromBytes;
        const bool loaded = fromFile.Load(path);
        // The path goes along as the url, which makes the two error records comparable field by
        // field.
        EXPECT_EQ(loaded, fromBytes.LoadBytes(bytes, path));
        EXPECT_EQ(fromFile.ToBytes(), fromBytes.ToBytes());
        const XMLParseError& a = fromFile.parseError();
        const XMLParseError& b = fromBytes.parseError();
        EXPECT_EQ(a.errorCode, b.errorCode);
        EXPECT_EQ(a.reason, b.reason);
        EXPECT_EQ(a.url, path);
        EXPECT_EQ(b.url, path);
        EXPECT_EQ(a.line, b.line);
        EXPECT_EQ(a.linepos, b.linepos);
        EXPECT_EQ(a.srcText, b.srcText);
        // Three signs of success must agree for each input: the returned value, an error code of 0
        // and a tree with at least one node.
        EXPECT_EQ(loaded, a.errorCode == 0);
        EXPECT_EQ(loaded, bool(fromFile.doc().first_child()));
    }
}

TEST_F(XMLUtilitiesTest, FindsEveryCommentHoldingTwoDashes)
{
    struct Case { const char* text; bool good; };
    // A comment runs from its opening to the first "-->", and two dashes next to each other
    // between them are refused. So "--->" fails because the text ends in a dash, and "<!-- -><!--
    // -->" fails because the second opening lies inside the first comment. In attribute values,
    // texts, CDATA sections and instructions the same characters open no comment.
    const Case cases[] = {
        {"<!-- first --><a/>", true},
        {"<!-- a -- b --><a/>", false},
        {"<a>Hi! <!-- fine! --><b c=\"!--\"/>!--</a>", true},
        {"<a>Hi! <!-- one --><!-- two - - --></a>", true},
        {"<a>!<!-- one --><b/><!-- two -- --></a>", false},
        {"<a><!-- ends with a dash ---></a>", false},
        {"<a><!----></a>", true},
        {"<a/><!-- after -- the element -->", false},
        {"<a><!--- starts with a dash -x- - --></a>", true},
        {"<a><!-- -><!-- --></a>", false},
        {"<a><!-- -- --></a>", false},
        {"<a><![CDATA[ <!-- -- ]]><!-- fine --></a>", true},
        {"<a><![CDATA[ <!-- ]]><!-- a -- b --></a>", false},
        {"<a><?pi <!-- -- ?></a>", true},
    };
    for (const Case& c : cases) {
        XMLDocument document;
        EXPECT_EQ(document.LoadBytes(QByteArray(c.text)), c.good) << c.text;
        EXPECT_EQ(document.parseError().errorCode, c.good ? 0 : int32_t(pugi::status_bad_comment)) << c.text;
    }
    // Text in another encoding: the comments of its tree are looked at.
    for (const auto& [text, good] : {std::pair{u"<a><!-- x --></a>", true}, std::pair{u"<a><!-- x -- y --></a>", false}}) {
        // The length is counted in UTF-16 units and doubled to get bytes; counting the characters
        // of the cast pointer would stop at the first zero byte.
        const QByteArray utf16 = QByteArray("\xFF\xFE", 2)
                                 + QByteArray(reinterpret_cast<const char*>(text),
                                              qsizetype(2 * std::char_traits<char16_t>::length(text)));
        XMLDocument document;
        EXPECT_EQ(document.LoadBytes(utf16), good);
        EXPECT_EQ(document.parseError().errorCode, good ? 0 : int32_t(pugi::status_bad_comment));
    }
}

TEST_F(XMLUtilitiesTest, IsValidXMLDocumentChecksWhatWasBuilt)
{
    XMLDocument good;
    BuildSample(good);
    EXPECT_TRUE(IsValidXMLDocument(QStringLiteral("CDatabaseSchema::SaveDatabaseSchemaToFile"), good));
    EXPECT_TRUE(ui().messageBoxes.empty());
    // A check that passes leaves no trace: it has not even created the log file.
    EXPECT_FALSE(QFileInfo::exists(GetLogFilePath()));

    // An element name with a blank cannot be read back.
    XMLDocument bad;
    pugi::xml_node root = AppendNode(bad.doc(), QStringLiteral("Root"), QString(), QString(), true);
    AppendNode(root, QStringLiteral("Bad Name"), QString(), QStringLiteral("\t"), false);
    EXPECT_FALSE(IsValidXMLDocument(QStringLiteral("CDatabaseSchema::SaveDatabaseSchemaToFile"), bad));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(
        QStringLiteral("CDatabaseSchema::SaveDatabaseSchemaToFile(). Error.\r\n\r\n\r\nLine: 2, Position: ")));

    XMLDocument failed;
    // The result is ignored on purpose: the failed load leaves its error and url in the document,
    // and the check below must report those instead of judging an empty tree.
    failed.LoadBytes("<a>", QStringLiteral("/x/a.xnc"));
    EXPECT_FALSE(IsValidXMLDocument(QStringLiteral("C::P"), failed));
    EXPECT_TRUE(ui().messageBoxes[1].prompt.contains(QStringLiteral("/x/a.xnc\r\n")));
}

// A built tree passes the check exactly when its saved text reads back as
// one document, whichever way the check finds it out.
TEST_F(XMLUtilitiesTest, IsValidXMLDocumentJudgesEveryBuiltTreeAsItsBytesRead)
{
    struct Case {
        const char* what;
        // The function gets the document as well as its top element, because the last two cases
        // add something beside that element and not within it.
        std::function<void(pugi::xml_document&, pugi::xml_node)> build;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"plain names", [](pugi::xml_document&, pugi::xml_node root) { root.append_child("a_1").append_attribute("b") = "<&\""; }, true},
        {"names with dash, dot and colon", [](pugi::xml_document&, pugi::xml_node root) {
             root.append_child("a-b.c:d").append_attribute("x.y") = "1"; }, true},
        {"name beyond ASCII", [](pugi::xml_document&, pugi::xml_node root) { root.append_child("\xc3\xa9l\xc3\xa9ment"); }, true},
        {"processing instruction", [](pugi::xml_document&, pugi::xml_node root) {
             root.append_child(pugi::node_pi).set_name("target"); }, true},
        {"comment text with a single dash", [](pugi::xml_document&, pugi::xml_node root) {
             root.append_child(pugi::node_comment).set_value(" a - b "); }, true},
        {"blank in an element name", [](pugi::xml_document&, pugi::xml_node root) { root.append_child("a b"); }, false},
        {"blank in an attribute name", [](pugi::xml_document&, pugi::xml_node root) {
             root.append_child("a").append_attribute("b c") = "1"; }, false},
        {"element name with a digit first", [](pugi::xml_document&, pugi::xml_node root) { root.append_child("1a"); }, false},
        // Saved with a blank after the dash, as XML allows.
        {"comment holding --", [](pugi::xml_document&, pugi::xml_node root) {
             root.append_child(pugi::node_comment).set_value("a--b"); }, true},
        {"comment ending in -", [](pugi::xml_document&, pugi::xml_node root) {
             root.append_child(pugi::node_comment).set_value("a-"); }, true},
        {"second top element", [](pugi::xml_document& doc, pugi::xml_node) { doc.append_child("Other"); }, false},
        {"text beside the top element", [](pugi::xml_document& doc, pugi::xml_node) {
             doc.append_child(pugi::node_pcdata).set_value("x"); }, false},
    };
    for (const Case& c : cases) {
        XMLDocument document;
        pugi::xml_node root = AppendNode(document.doc(), QStringLiteral("Root"), QString(), QString(), true);
        c.build(document.doc(), root);
        // The boxes pile up over the cases, so each one is judged by how many it adds: none when
        // the tree is valid, one when it is not.
        const size_t before = ui().messageBoxes.size();
        QByteArray bytes;
        EXPECT_EQ(IsValidXMLDocument(QStringLiteral("C::P"), document, bytes), c.valid) << c.what;
        EXPECT_EQ(ui().messageBoxes.size(), before + (c.valid ? 0u : 1u)) << c.what;
        // What passes is what was built, and it reads back.
        if (c.valid) {
            // Compared with ToBytes and not with the texts put in, because the writer may change
            // them: the comment "a--b" is saved as "a- -b".
            EXPECT_EQ(bytes, document.ToBytes()) << c.what;
            XMLDocument reread;
            EXPECT_TRUE(reread.LoadBytes(bytes)) << c.what;
        } else {
            // The caller gets no bytes of a document that failed the check, so there is nothing it
            // could write to a file by mistake.
            EXPECT_TRUE(bytes.isEmpty()) << c.what;
        }
    }
}

TEST_F(XMLUtilitiesTest, FailedSaveLeavesTheOldFileAlone)
{
    QTemporaryDir dir;
    XMLDocument document;
    BuildSample(document);
    // The folder does not exist; the save must fail and must not create it on the way.
    EXPECT_FALSE(document.Save(dir.filePath(QStringLiteral("missing/folder/a.xtwr"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));

    const QString path = dir.filePath(QStringLiteral("a.xtwr"));
    ASSERT_TRUE(testsupport::WriteFile(path, "old content"));
    XMLDocument loaded;
    // The old content is not XML. A failed load must leave the file as it was, which the next line
    // checks before the save replaces it.
    EXPECT_FALSE(loaded.Load(path));
    EXPECT_EQ(testsupport::ReadFile(path), QByteArray("old content"));
    ASSERT_TRUE(document.Save(path));
    EXPECT_EQ(testsupport::ReadFile(path), QByteArray(kSample));
    // Hidden files are listed too, so a helper file left beside the saved one would be found here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.xtwr")});
}

TEST_F(XMLUtilitiesTest, NodeHelpers)
{
    XMLDocument document;
    ASSERT_TRUE(document.LoadXML(QStringLiteral("<?xml version=\"1.0\"?>\r\n<Root>\r\n\t<!-- c -->\r\n\t<Table>a<b>b</b><![CDATA[<c>]]></Table>\r\n</Root>")));
    pugi::xml_node root = document.doc().child("Root");
    int skipped = 0;
    QStringList named;
    for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling()) {
        if (IsSkippedNode(node))
            ++skipped;
        else
            named << NodeName(node);
    }
    // The four are the text before the comment, the comment, the text between it and Table, and
    // the text behind Table. That leaves Table as the one node a reader acts on.
    EXPECT_EQ(skipped, 4);
    EXPECT_EQ(named, QStringList{QStringLiteral("Table")});
    EXPECT_TRUE(IsSkippedNode(document.doc().first_child()));
    EXPECT_TRUE(IsNodeNamed(root.child("Table"), QStringLiteral("TABLE")));
    EXPECT_FALSE(IsNodeNamed(root.child("Table"), QStringLiteral("Tabl")));
    // The text of the inner element is read in its place, and the CDATA section gives its
    // characters as they are: "a", "b" and "<c>".
    EXPECT_EQ(NodeText(root.child("Table")), QStringLiteral("ab<c>"));

    // A text is read as the text it is, whatever its declaration names.
    XMLDocument declared;
    ASSERT_TRUE(declared.LoadXML(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\u00e9\u4e2d</a>")));
    EXPECT_EQ(NodeText(declared.doc().child("a")), QStringLiteral("\u00e9\u4e2d"));
}

// The containers' item test: the node's name equals the text exactly, as
// NodeName(node) == text answers, for ASCII names and names beyond it.
TEST_F(XMLUtilitiesTest, ExactNodeNamesAnswerAsTheirTexts)
{
    XMLDocument document;
    ASSERT_TRUE(document.LoadXML(QStringLiteral("<r><Index/><index/><Indexes/><Ind/><T\u00e2ble/><Tab\u4e2d/></r>")));
    const pugi::xml_node root = document.doc().child("r");
    // The last text is "Ind", a NUL and "ex". Compared as a C string it would end after "Ind" and
    // match that element, while as a QString it equals none of the names. The empty text must
    // match none either.
    const QString texts[] = {QStringLiteral("Index"),        QStringLiteral("index"),   QStringLiteral("INDEX"),
                             QStringLiteral("Indexes"),      QStringLiteral("Ind"),     QStringLiteral("In"),
                             QStringLiteral("T\u00e2ble"),  QStringLiteral("Table"),   QStringLiteral("T\u00e2bl"),
                             QStringLiteral("Tab\u4e2d"),   QStringLiteral("Tab"),     QString(),
                             QStringLiteral("Ind") + QChar(0) + QStringLiteral("ex")};
    int matches = 0;
    for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling()) {
        for (const QString& text : texts) {
            const bool expected = NodeName(node) == text;
            EXPECT_EQ(IsNodeNameExactly(node, text), expected) << NodeName(node).toStdString() << " / "
                                                                  << text.toStdString();
            matches += expected ? 1 : 0;
        }
    }
    // Without this count the test would also pass if the comparison it relies on were false for
    // each pair.
    EXPECT_EQ(matches, 6);   // every node once by its own name
}

TEST_F(XMLUtilitiesTest, NodeTextReadsNestedTextInOrderAtAnyDepth)
{
    // So many levels that a reader calling itself once per level would run out of stack. The "!"
    // stands behind all the end tags, so the walk must also find its way back up to the outermost
    // element.
    const int depth = 200000;
    const QString deep = QStringLiteral("<a>") + QStringLiteral("<b>").repeated(depth) + QStringLiteral("deep")
                         + QStringLiteral("</b>").repeated(depth) + QStringLiteral("!</a>");
    struct Case {
        QString xml;
        QString text;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("<a/>"), QString()},
        {QStringLiteral("<a>x<b>y<c>z</c><!-- no --></b><d/>w<![CDATA[<v>]]></a>"), QStringLiteral("xyzw<v>")},
        {QStringLiteral("<a><b><c>1</c></b><b>2</b></a>"), QStringLiteral("12")},
        {deep, QStringLiteral("deep!")},
    };
    for (const Case& c : cases) {
        XMLDocument document;
        ASSERT_TRUE(document.LoadXML(c.xml)) << c.xml.left(40).toStdString();
        EXPECT_EQ(NodeText(document.doc().child("a")), c.text) << c.xml.left(40).toStdString();
    }
}

// The one-walk reader answers each element as its own attributes stand,
// however the elements read before it with the same names (or other
// names, or other texts at the same place) spelled and ordered theirs.
TEST_F(XMLUtilitiesTest, OneWalkReaderAnswersEveryElementByItsOwnAttributes)
{
    XMLDocument document;
    ASSERT_TRUE(document.LoadXML(QStringLiteral(
        "<L>"
        "<E strParentObjectRootName=\"P1\" strRootName=\"R1\" strIndexType=\"T1\"/>"
        "<E strParentObjectRootName=\"P2\" strRootName=\"R2\" strIndexType=\"T2\"/>"
        "<E strRootName=\"R3\" strParentObjectRootName=\"P3\" strIndexType=\"T3\"/>"
        "<E strParentObjectRootName=\"P4\" STRROOTNAME=\"R4\" strRootName=\"R4b\"/>"
        "<E strParentObjectRootName=\"P5\" strRootName=\"R5\" strIndexType=\"T5\" extra=\"x\"/>"
        "<E extra=\"x\" strparentobjectrootname=\"P6\" strRootName=\"R6\"/>"
        "<E strParentObjectRootName=\"P7\"/>"
        "<E/>"
        "<E strParentObjectRootName=\"P8\" strRootName=\"R8\" strIndexType=\"T8\"/>"
        "</L>")));
    // The names are in another order than most elements have them, and no element has
    // blnUseCustomName, so its slot must come back as nullptr each time.
    const QString indexNames[] = {QStringLiteral("strRootName"), QStringLiteral("strParentObjectRootName"),
                                  QStringLiteral("blnUseCustomName"), QStringLiteral("strIndexType")};
    const QString fewNames[] = {QStringLiteral("strIndexType"), QStringLiteral("extra")};
    auto check = [](const pugi::xml_node& element, const QString* names, size_t count, const std::string& label) {
        // The slots start out with a wrong value, so one that the reader fails to set shows up at
        // once. There are four of them, the size of the longest list of names used here; count
        // must not exceed that.
        const char* values[4] = {"stale", "stale", "stale", "stale"};
        AttributeValues(element, names, values, count);
        for (size_t i = 0; i < count; ++i)
            EXPECT_EQ(values[i], AttributeValue(element, names[i])) << label << " " << names[i].toStdString();
    };
    int k = 0;
    for (const pugi::xml_node element : document.doc().child("L").children("E")) {
        const std::string label = "element " + std::to_string(++k);
        check(element, indexNames, std::size(indexNames), label);
        // The second read of the same names from the same element must not be misled by anything
        // the first one left behind.
        check(element, indexNames, std::size(indexNames), label + " again");
        check(element, fewNames, std::size(fewNames), label + " few");
        // Arrays made for one read, one after another at the same place.
        for (const char* spelled : {"strRootName", "STRROOTNAME", "strIndexType", "strRootNam"}) {
            // This array lives for one turn of the loop, so the next one may lie at the same
            // address with a different name in it. A reader that recognised a list of names by its
            // address alone would then answer the wrong question.
            const QString asked[1] = {QString::fromLatin1(spelled)};
            check(element, asked, 1, label + " " + spelled);
        }
        check(element, indexNames, std::size(indexNames), label + " after");
    }
    const pugi::xml_node first = document.doc().child("L").child("E");
    const char* values[4];
    AttributeValues(first, indexNames, values, std::size(indexNames));
    // Fixed answers for the first element, since the lambda only compares one reader with another.
    EXPECT_STREQ(values[0], "R1");
    EXPECT_STREQ(values[1], "P1");
    EXPECT_EQ(values[2], nullptr);
    EXPECT_STREQ(values[3], "T1");
}

namespace {

// The value of the element's first attribute whose name's text IsSameText
// (mode 1) finds the same as the name, or nullptr.
const char* FirstAttributeNamed(const pugi::xml_node& element, const QString& name)
{
    // The plain way to the answer, one text comparison per attribute in document order, against
    // which the faster readers are measured. It returns the tree's own pointer, so the tests
    // compare addresses, and an attribute with an empty value stays distinct from a missing one.
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        if (IsSameText(ToQString(attribute.name()), name, 1))
            return attribute.value();
    }
    return nullptr;
}

} // namespace

// Names of ASCII characters alone answer as the same names as texts do:
// spelled as written or in another letter case, names beyond ASCII that
// IsSameText finds the same (the Kelvin sign), starts of other names, the
// first attribute of a name twice, several names in one walk.
TEST_F(XMLUtilitiesTest, ASCIINamesAreMatchedAsTheirTextsAre)
{
    XMLDocument document;
    // The literal is broken after some escapes because a hex escape takes in all the hex digits
    // that follow: without the break, the "e" of "ey" would become part of the last byte.
    ASSERT_TRUE(document.LoadXML(QString::fromUtf8("<E strIndexName=\"1\" STRROOTNAME=\"2\" strRootName=\"3\" "
                                                   "na\xc3\xafve=\"4\" lngA=\"5\" lngAB=\"6\" "
                                                   "\xe2\x84\xaa" "ey=\"7\" str\xc3\xa9x=\"8\" s=\"9\" x_1=\"10\" "
                                                   "ab\xe2\x84\xaa=\"11\" abcdef\xe2\x84\xaa=\"12\" "
                                                   "\xe2\x84\xaa" "bcdefghijklmnop=\"13\" "
                                                   "abcdefghi\xe2\x84\xaa" "lmnopqrst=\"14\"/>")));
    const pugi::xml_node element = document.doc().child("E");
    constexpr std::string_view names[] = {"strIndexName", "STRINDEXNAME", "strIndexNam", "strIndexNames",
                                          "strRootName",  "strrootname",  "naive",       "lnga",
                                          "LNGAB",        "lngABC",       "KEY",         "key",
                                          "ke",           "strex",        "str",         "S",
                                          "X_1",          "x_2",          "",            "missing",
                                          "ABK",          "abcdefk",      "KBCDEFGHIJKLMNOP",
                                          "abcdefghiklmnopqrst"};
    constexpr size_t count = std::size(names);
    // All 24 names are answered in one walk here and one at a time in the loop below. Both must
    // agree, so no name may influence the answer of another.
    const char* together[count];
    AttributeValues(element, names, together, count);
    for (size_t i = 0; i < count; ++i) {
        // A string_view need not end in a NUL, so the size is passed along with the pointer.
        const QString text = QString::fromLatin1(names[i].data(), qsizetype(names[i].size()));
        const char* expected = FirstAttributeNamed(element, text);
        EXPECT_EQ(AttributeValue(element, text), expected) << names[i];
        const char* alone = "stale";
        AttributeValues(element, &names[i], &alone, 1);
        EXPECT_EQ(alone, expected) << names[i];
        EXPECT_EQ(together[i], expected) << names[i];
    }
    EXPECT_STREQ(together[1], "1");
    // The name is asked exactly as the third attribute spells it, yet the answer is "2":
    // STRROOTNAME stands earlier and matches when case is ignored. An exact match found first must
    // not win over an earlier one.
    EXPECT_STREQ(together[4], "2");
    EXPECT_STREQ(together[10], "7");
    // "strex" does not match the name with an accented e: letter case is ignored, accents are not.
    EXPECT_EQ(together[13], nullptr);
    EXPECT_STREQ(together[16], "10");
    // A name beyond ASCII is told as such wherever its first such byte stands.
    EXPECT_STREQ(together[20], "11");
    // In these four names the Kelvin sign begins at byte 2, 6, 0 and 9, so looking at just the
    // first few bytes would miss it.
    EXPECT_STREQ(together[21], "12");
    EXPECT_STREQ(together[22], "13");
    EXPECT_STREQ(together[23], "14");
    // Not an element: every value is missing.
    const char* none[1] = {"stale"};
    AttributeValues(pugi::xml_node(), names, none, 1);
    EXPECT_EQ(none[0], nullptr);
}

// An attribute answers a name when IsSameText (mode 1) finds their texts the
// same: ASCII names equal letter for letter or in another letter case,
// names beyond ASCII (equal at first, differing late, in another letter
// case), and names that are the start of another.
TEST_F(XMLUtilitiesTest, AttributeNamesAreMatchedAsIsSameTextMatchesThem)
{
    XMLDocument document;
    // (The Kelvin sign, three bytes, is the letter k to IsSameText.)
    ASSERT_TRUE(document.LoadXML(QString::fromUtf8("<E strIndexName=\"1\" na\xc3\xafve=\"2\" \xc3\x89t\xc3\xa9=\"3\" "
                                                   "lngA=\"4\" lngAB=\"5\" x\xc3\xa9y=\"6\" kind=\"7\" "
                                                   "\xe2\x84\xaa" "ey=\"8\"/>")));
    const pugi::xml_node element = document.doc().child("E");
    // The names asked for are beyond ASCII themselves this time, so the matching is tried in both
    // directions: a plain name against an attribute with the Kelvin sign, and the other way round.
    // Some are mere starts of an attribute's name and must find nothing.
    const QString names[] = {
        QStringLiteral("strIndexName"), QStringLiteral("STRINDEXNAME"), QStringLiteral("strIndexNam"),
        QStringLiteral("strIndexNames"), QString::fromUtf8("na\xc3\xafve"), QString::fromUtf8("NA\xc3\x8fVE"),
        QString::fromUtf8("na\xc3\xaf"), QStringLiteral("naive"), QString::fromUtf8("\xc3\xa9t\xc3\xa9"),
        QStringLiteral("lnga"), QStringLiteral("LNGAB"), QString::fromUtf8("x\xc3\xa9"),
        QString::fromUtf8("X\xc3\x89Y"), QString(), QString::fromUtf8("\xe2\x84\xaa" "IND"),
        QStringLiteral("KEY"), QStringLiteral("kinds"), QStringLiteral("ke"),
    };
    for (const QString& name : names) {
        const char* expected = FirstAttributeNamed(element, name);
        EXPECT_EQ(AttributeValue(element, name), expected) << name.toStdString();
        const char* value = nullptr;
        AttributeValues(element, &name, &value, 1);
        EXPECT_EQ(value, expected) << name.toStdString();
    }
    EXPECT_STREQ(AttributeValue(element, QStringLiteral("STRINDEXNAME")), "1");
    EXPECT_STREQ(AttributeValue(element, QString::fromUtf8("na\xc3\xafve")), "2");
    EXPECT_EQ(AttributeValue(element, QStringLiteral("strIndexNam")), nullptr);
    // Asked with the Kelvin sign, the plain ASCII attribute "kind" answers. A shortcut that
    // compares bytes or byte lengths first would reject it, since the sign takes three bytes and
    // "k" one.
    EXPECT_STREQ(AttributeValue(element, QString::fromUtf8("\xe2\x84\xaa" "IND")), "7");
    EXPECT_STREQ(AttributeValue(element, QStringLiteral("KEY")), "8");
}
