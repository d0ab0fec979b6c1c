// A run of elements written as text must give the tree and the bytes the
// node helpers give for the same steps, whatever the texts hold.

#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"
#include "TestSupport.h"

#include <functional>
#include <iterator>
#include <memory>

namespace {

// Every node below the node, with its type, name, value and attributes, in
// document order: two trees give the same listing only when they hold the
// same nodes (texts joined the same way included).
QByteArray TreeListing(const pugi::xml_node& node)
{
    QByteArray listing;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        listing += QByteArray::number(int(child.type())) + '[' + child.name() + '|' + child.value();
        for (pugi::xml_attribute attribute = child.first_attribute(); attribute; attribute = attribute.next_attribute())
            listing += QByteArray(" ") + attribute.name() + "=" + attribute.value();
        listing += '{' + TreeListing(child) + "}]";
    }
    return listing;
}

// The same steps, once through the node helpers and once as a run. The
// run's parent already ends with text, which the run's first text joins.
void WriteWithNodes(pugi::xml_node root, const QString& text)
{
    AppendLine(root, QStringLiteral("\t"));
    AppendText(root, text);
    AppendCommentNode(root, text, QStringLiteral("\t"));
    pugi::xml_node a = AppendNode(root, "A", QString(), QStringLiteral("\t"), true);
    SetAttribute(a, "strValue", text);
    SetNumberAttribute(a, "lngValue", -42);
    AppendNode(a, "B", text, QStringLiteral("\t\t"), false);
    AppendNode(a, "C", QString(), QStringLiteral("\t\t"), true);
    pugi::xml_node d = AppendNode(a, "D", QString(), QStringLiteral("\t\t"), false);
    SetAttribute(d, "strValue", text);
    AppendText(d, text);
    AppendNode(a, "E", QString(), QStringLiteral("\t\t"), false);
    AppendNode(a, "F", text, QStringLiteral("\t\t"), true);
    AppendLine(a, QStringLiteral("\t"));
    AppendText(a, QStringLiteral("\t"));
    AppendText(root, text);
    AppendNode(root, "G", text, QStringLiteral("\t"), false);
    AppendText(root, text);
}

bool WriteAsRun(pugi::xml_node root, const QString& text)
{
    XMLFragment run(root);
    run.AppendLine(QStringLiteral("\t"));
    run.AppendText(text);
    run.AppendCommentNode(text, QStringLiteral("\t"));
    run.StartNode("A", QStringLiteral("\t"));
    run.SetAttribute("strValue", text);
    run.SetNumberAttribute("lngValue", -42);
    run.AppendLineEnd();
    run.AppendNode("B", text, QStringLiteral("\t\t"), false);
    run.AppendNode("C", QString(), QStringLiteral("\t\t"), true);
    run.StartNode("D", QStringLiteral("\t\t"));
    run.SetAttribute("strValue", text);
    run.AppendText(text);
    run.EndNode();
    run.StartNode("E", QStringLiteral("\t\t"));
    run.EndNode();
    run.AppendNode("F", text, QStringLiteral("\t\t"), true);
    run.AppendLine(QStringLiteral("\t"));
    run.AppendText(QStringLiteral("\t"));
    run.EndNode();
    run.AppendText(text);
    run.AppendNode("G", text, QStringLiteral("\t"), false);
    run.AppendText(text);
    return run.Flush();
}

QString WithNul(const QString& before, const QString& after)
{
    return before + QChar(u'\0') + after;
}

// Texts that need escaping, control characters, line ends, characters
// beyond ASCII (a lone surrogate too), a NUL that cuts a text (to nothing
// when it comes first), and comments that could end early.
std::vector<QString> HostileTexts()
{
    QString control;
    for (char16_t c = 1; c < 32; ++c)
        control += QChar(c);
    return {
        QStringLiteral("plain"),
        QString(),
        QStringLiteral("a&b <c> \"d\" 'e' ]]> &amp;"),
        control + QStringLiteral("x"),
        QStringLiteral("one\r\ntwo\tthree\n"),
        QStringLiteral("  \t "),
        QString::fromUtf8("K\xc3\xb6ln \xe2\x80\x94 \xf0\x9f\x98\x80 & <"),
        QString(1, QChar(u'\xd800')) + QStringLiteral("<"),
        QString(300, QLatin1Char('x')) + QStringLiteral("&") + QString(20, QChar(u'\u00e9')),
        WithNul(QStringLiteral("ab&"), QStringLiteral("cd")),
        WithNul(QString(), QStringLiteral("hidden")),
        QStringLiteral("a--b"),
        QStringLiteral("ends in -"),
        QStringLiteral("x -->y"),
        QStringLiteral("12345678&<>\"abcdefgh\x01\tIJKLMNOP"),
    };
}

} // namespace

class XMLFragmentTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ResetWriteLogState();
    }
};

// The hostile texts in every place a run writes them.
TEST_F(XMLFragmentTest, RunGivesTheTreeAndBytesOfTheNodeHelpers)
{
    for (const QString& text : HostileTexts()) {
        SCOPED_TRACE(text.toUtf8().toStdString());
        XMLDocument expected;
        XMLDocument written;
        pugi::xml_node expectedRoot = expected.doc().append_child("R");
        pugi::xml_node writtenRoot = written.doc().append_child("R");
        AppendText(expectedRoot, QStringLiteral("\t"));
        AppendText(writtenRoot, QStringLiteral("\t"));
        WriteWithNodes(expectedRoot, text);
        ASSERT_TRUE(WriteAsRun(writtenRoot, text));
        EXPECT_EQ(written.ToBytes(), expected.ToBytes());
        EXPECT_EQ(TreeListing(written.doc()), TreeListing(expected.doc()));

        // A run into an empty parent, and a run that writes nothing.
        XMLDocument bare;
        XMLDocument bareRun;
        pugi::xml_node bareRoot = bare.doc().append_child("R");
        AppendText(bareRoot, text);
        AppendNode(bareRoot, "A", text, QString(), false);
        XMLFragment run(bareRun.doc().append_child("R"));
        run.AppendText(text);
        run.AppendNode("A", text, QString(), false);
        ASSERT_TRUE(run.Flush());
        EXPECT_TRUE(run.Flush());
        EXPECT_EQ(bareRun.ToBytes(), bare.ToBytes());
        EXPECT_EQ(TreeListing(bareRun.doc()), TreeListing(bare.doc()));
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// A text is copied several characters at a time, its last few on their own
// or together with some already copied: a character that needs escaping,
// or one beyond ASCII, at any place of a short or a long text comes out as
// the node helpers write it, and so does every other character.
TEST_F(XMLFragmentTest, EveryPlaceOfATextIsWrittenAsTheNodeHelpersWriteIt)
{
    const QChar specials[] = {QChar(u'&'), QChar(u'"'), QChar(u'>'), QChar(u'\x01'), QChar(u'\t'), QChar(u'\u00e9')};
    for (qsizetype length = 1; length <= 19; ++length) {
        QString plain(length, Qt::Uninitialized);
        for (qsizetype i = 0; i < length; ++i)
            plain[i] = QChar(char16_t(u'a' + i));
        for (qsizetype at = -1; at < length; ++at) {
            for (const QChar special : specials) {
                QString text = plain;
                if (at >= 0)
                    text[at] = special;
                SCOPED_TRACE(text.toUtf8().toStdString());
                XMLDocument expected;
                XMLDocument written;
                pugi::xml_node expectedRoot = expected.doc().append_child("R");
                pugi::xml_node writtenRoot = written.doc().append_child("R");
                WriteWithNodes(expectedRoot, text);
                ASSERT_TRUE(WriteAsRun(writtenRoot, text));
                ASSERT_EQ(written.ToBytes(), expected.ToBytes());
            }
        }
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// Runs follow one another under the same parent and with node helpers
// between them, as a writer mixes them; a run written after Flush goes on
// where the last one ended.
TEST_F(XMLFragmentTest, RunsAndNodeHelpersInterleave)
{
    XMLDocument expected;
    XMLDocument written;
    pugi::xml_node expectedRoot = expected.doc().append_child("R");
    pugi::xml_node writtenRoot = written.doc().append_child("R");
    for (int i = 0; i < 3; ++i) {
        pugi::xml_node list = AppendNode(expectedRoot, "List", QString(), QStringLiteral("\t"), true);
        for (int j = 0; j < 4; ++j) {
            pugi::xml_node item = AppendNode(list, "Item", QString(), QStringLiteral("\t\t"), false);
            SetNumberAttribute(item, "lngNumber", j);
        }
        AppendText(list, QStringLiteral("\t"));
        AppendCommentNode(expectedRoot, QStringLiteral("after"), QStringLiteral("\t"));
    }
    for (int i = 0; i < 3; ++i) {
        XMLFragment run(writtenRoot);
        run.StartNode("List", QStringLiteral("\t"));
        run.AppendLineEnd();
        for (int j = 0; j < 2; ++j) {
            run.StartNode("Item", QStringLiteral("\t\t"));
            run.SetNumberAttribute("lngNumber", j);
            run.EndNode();
        }
        // Half the list now, the rest in a second step of the same run.
        run.EndNode();
        ASSERT_TRUE(run.Flush());
        pugi::xml_node list = writtenRoot.last_child().previous_sibling();
        XMLFragment rest(list);
        for (int j = 2; j < 4; ++j) {
            rest.StartNode("Item", QStringLiteral("\t\t"));
            rest.SetNumberAttribute("lngNumber", j);
            rest.EndNode();
        }
        rest.AppendText(QStringLiteral("\t"));
        ASSERT_TRUE(rest.Flush());
        AppendCommentNode(writtenRoot, QStringLiteral("after"), QStringLiteral("\t"));
    }
    EXPECT_EQ(written.ToBytes(), expected.ToBytes());
    EXPECT_EQ(TreeListing(written.doc()), TreeListing(expected.doc()));
}

// A run that is not well-formed (an element left open, an attribute after
// content, a comment inside an element) or has no parent puts nothing
// under the parent and reports the failure; the run can be used again.
TEST_F(XMLFragmentTest, MalformedRunWritesNothingAndReports)
{
    const std::function<void(XMLFragment&)> mistakes[] = {
        [](XMLFragment& run) { run.StartNode("A", QStringLiteral("\t")); },
        [](XMLFragment& run) { run.EndNode(); },
        [](XMLFragment& run) {
            run.StartNode("A", QString());
            run.AppendText(QStringLiteral("x"));
            run.SetAttribute("strLate", QStringLiteral("y"));
            run.EndNode();
        },
        [](XMLFragment& run) {
            run.StartNode("A", QString());
            run.SetNumberAttribute("lngFirst", 1);
            run.AppendLineEnd();
            run.SetNumberAttribute("lngLate", 2);
            run.EndNode();
        },
        [](XMLFragment& run) { run.SetAttribute("strNoElement", QStringLiteral("y")); },
        [](XMLFragment& run) {
            run.StartNode("A", QString());
            run.AppendCommentNode(QStringLiteral("inside"), QString());
            run.EndNode();
        },
    };
    for (size_t i = 0; i < std::size(mistakes); ++i) {
        SCOPED_TRACE(i);
        ui().Clear();
        XMLDocument document;
        pugi::xml_node root = document.doc().append_child("R");
        AppendText(root, QStringLiteral("\t"));
        const QByteArray before = document.ToBytes();
        XMLFragment run(root);
        run.AppendLine(QStringLiteral("\t"));
        mistakes[i](run);
        EXPECT_FALSE(run.Flush());
        EXPECT_EQ(document.ToBytes(), before);
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(
            QStringLiteral("modXMLUtilities::XMLFragment::Flush().  Error#")));
        run.AppendNode("B", QStringLiteral("after"), QString(), false);
        EXPECT_TRUE(run.Flush());
        EXPECT_EQ(document.ToBytes(), QByteArray("<R>\t<B>after</B>\r\n</R>"));
    }
    ui().Clear();
    XMLFragment orphan{pugi::xml_node()};
    orphan.AppendNode("A", QString(), QString(), false);
    EXPECT_FALSE(orphan.Flush());
    EXPECT_EQ(ui().messageBoxes.size(), 1u);
}

namespace {

// Many small elements, as a long list of columns is written: through the
// node helpers, or as runs flushed about every RunBytes.
constexpr int ManyItems = 12000;

void WriteManyWithNodes(pugi::xml_node root)
{
    for (int i = 0; i < ManyItems; ++i) {
        pugi::xml_node item = AppendNode(root, "Item", QString(), QStringLiteral("\t"), false);
        SetAttribute(item, "strName", QStringLiteral("Name") + QString::number(i));
        SetNumberAttribute(item, "lngNumber", i);
        AppendText(item, QStringLiteral("text of item ") + QString::number(i));
    }
}

bool WriteManyAsRuns(pugi::xml_node root)
{
    XMLFragment run(root);
    bool written = true;
    for (int i = 0; i < ManyItems; ++i) {
        run.StartNode("Item", QStringLiteral("\t"));
        run.SetAttribute("strName", QStringLiteral("Name") + QString::number(i));
        run.SetNumberAttribute("lngNumber", i);
        run.AppendText(QStringLiteral("text of item ") + QString::number(i));
        run.EndNode();
        written = run.FlushWhenFull() && written;
    }
    return run.Flush() && written;
}

} // namespace

// A large document written mostly in runs is serialised into a buffer that
// grows in steps whose fresh pages are asked for together: whatever the
// document became afterwards (grown far beyond its runs, cut down to almost
// nothing), whichever document is serialised next, and however often, the
// bytes are those of its tree.
TEST_F(XMLFragmentTest, DocumentsOfLongRunsSerialiseAsTheirTrees)
{
    const struct {
        const char* name;
        std::function<void(pugi::xml_node)> change;
    } cases[] = {
        {"as written", [](pugi::xml_node) {}},
        {"grown past its runs",
         [](pugi::xml_node root) { AppendText(root, QString(3 << 20, QLatin1Char('x')) + QStringLiteral("&<")); }},
        {"cut down",
         [](pugi::xml_node root) {
             while (root.first_child() != root.last_child())
                 root.remove_child(root.last_child());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        XMLDocument expected;
        pugi::xml_node expectedRoot = expected.doc().append_child("R");
        WriteManyWithNodes(expectedRoot);
        c.change(expectedRoot);
        const QByteArray expectedBytes = expected.ToBytes();

        XMLDocument written;
        pugi::xml_node writtenRoot = written.doc().append_child("R");
        ASSERT_TRUE(WriteManyAsRuns(writtenRoot));
        c.change(writtenRoot);
        EXPECT_EQ(written.ToBytes(), expectedBytes);
        EXPECT_EQ(written.ToBytes(), expectedBytes);
    }

    // Runs into a document that goes away unserialised; the next document
    // (perhaps where the first one was) writes a few nodes of its own.
    {
        auto gone = std::make_unique<XMLDocument>();
        ASSERT_TRUE(WriteManyAsRuns(gone->doc().append_child("R")));
        gone.reset();
        auto next = std::make_unique<XMLDocument>();
        AppendNode(next->doc().append_child("R"), "A", QStringLiteral("a"), QString(), false);
        EXPECT_EQ(next->ToBytes(), QByteArray("<R><A>a</A>\r\n</R>"));
    }

    // Runs into two documents in turn: each serialises as its own tree.
    XMLDocument first;
    XMLDocument second;
    ASSERT_TRUE(WriteManyAsRuns(first.doc().append_child("R")));
    AppendNode(second.doc().append_child("R"), "A", QStringLiteral("a"), QString(), false);
    XMLFragment run(second.doc().first_child());
    run.AppendNode("B", QStringLiteral("b"), QString(), false);
    ASSERT_TRUE(run.Flush());
    XMLDocument expectedFirst;
    WriteManyWithNodes(expectedFirst.doc().append_child("R"));
    EXPECT_EQ(first.ToBytes(), expectedFirst.ToBytes());
    EXPECT_EQ(second.ToBytes(), QByteArray("<R><A>a</A>\r\n<B>b</B>\r\n</R>"));
    EXPECT_TRUE(ui().messageBoxes.empty());
}

namespace {

// pugixml's own serialisation of a document's tree, as ToBytes gives it
// without kept runs.
QByteArray PugixmlBytes(const XMLDocument& document)
{
    struct Writer : pugi::xml_writer {
        void write(const void* data, size_t size) override
        {
            bytes.append(static_cast<const char*>(data), qsizetype(size));
        }
        QByteArray bytes;
    } writer;
    document.doc().save(writer, "\t", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return writer.bytes;
}

// Runs of every step with the text, into the root and into elements the
// node helpers made (a list of many runs among them), with node helpers and
// joined texts around them, as the section writers mix them.
void WriteMixedDocument(XMLDocument& document, const QString& text)
{
    AppendXMLDeclaration(document);
    pugi::xml_node root = document.doc().append_child("R");
    SetAttribute(root, "strRoot", text);
    AppendText(root, QStringLiteral("\t"));
    ASSERT_TRUE(WriteAsRun(root, text));
    AppendText(root, text);   // joins the run's last text
    AppendCommentNode(root, text, QStringLiteral("\t"));
    pugi::xml_node holder = AppendNode(root, "Holder", QString(), QStringLiteral("\t"), true);
    SetAttribute(holder, "strHolder", text);
    ASSERT_TRUE(WriteAsRun(holder, text));
    XMLFragment part(holder);
    part.StartNode("Part", QStringLiteral("\t\t"));
    part.SetAttribute("strPart", QStringView(text).trimmed());
    part.AppendNode("P", QStringView(text).trimmed(), QStringLiteral("\t\t\t"), true);
    part.EndNode();
    ASSERT_TRUE(part.Flush());
    AppendNode(holder, "Tree", text, QStringLiteral("\t\t"), false);
    const int item = 0;
    const std::vector<const int*> items(300, &item);
    ASSERT_TRUE(WriteListElementRuns(root, "List", items, QStringLiteral("\t"),
                                     [&text](int, XMLFragment& run, const QString& i3, const QString& i4) {
                                         run.StartNode("Item", i3);
                                         run.SetAttribute("strValue", text);
                                         run.AppendLineEnd();
                                         run.AppendNode("Value", text + text, i4, false);
                                         run.AppendText(i3);
                                         run.EndNode();
                                     }));
    AppendText(root, text);
}

// Under root: a run of three elements with attributes and texts, ended by
// trailing, then an element of the tree, then a run of two elements.
void WriteTwoRunsAroundANode(pugi::xml_node root, const QString& trailing)
{
    XMLFragment first(root);
    for (const char* name : {"A1", "A2", "A3"}) {
        first.StartNode(name, QStringLiteral("\t"));
        first.SetAttribute("strValue", QStringLiteral("\"&\x01"));
        first.AppendText(QStringLiteral("<text>"));
        first.EndNode();
    }
    first.AppendText(trailing);
    ASSERT_TRUE(first.Flush());
    AppendNode(root, "Tree", QString(), QStringLiteral("\t"), false);
    XMLFragment second(root);
    second.AppendNode("B1", QString(), QStringLiteral("\t"), false);
    second.AppendNode("B2", QStringLiteral("b"), QStringLiteral("\t"), true);
    ASSERT_TRUE(second.Flush());
}

} // namespace

// A document that keeps its runs copies their bytes where their nodes
// stand: byte for byte what pugixml writes for the same tree, whatever the
// texts and attribute values hold, with pugixml's escapes, empty elements,
// empty texts, joined texts and cut texts.
TEST_F(XMLFragmentTest, KeptRunsAreCopiedAsPugixmlSerialisesTheirNodes)
{
    for (const QString& text : HostileTexts()) {
        SCOPED_TRACE(text.toUtf8().toStdString());
        XMLDocument kept;
        kept.KeepWrittenRuns();
        WriteMixedDocument(kept, text);
        XMLDocument plain;
        WriteMixedDocument(plain, text);
        size_t copied = 0;
        const QByteArray bytes = kept.ToBytes(copied);
        EXPECT_GT(copied, 3u);
        EXPECT_EQ(bytes, PugixmlBytes(kept));
        EXPECT_EQ(bytes, plain.ToBytes());
        size_t plainCopied = 1;
        plain.ToBytes(plainCopied);
        EXPECT_EQ(plainCopied, 0u);
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// A run is copied where its first node stands; a run flushed into an
// element of another run (whose copy would hide it), or one whose nodes are
// gone, leaves the whole document to pugixml. Text after a run, joined to
// its last text, leaves the runs copied. A cleared or loaded document keeps
// nothing.
TEST_F(XMLFragmentTest, ARunThatCannotBeCopiedLeavesTheDocumentToPugixml)
{
    const struct {
        const char* name;
        std::function<void(pugi::xml_node)> change;
        size_t copied;
    } cases[] = {
        {"as written", [](pugi::xml_node) {}, 2},
        {"text after the runs", [](pugi::xml_node root) { AppendText(root, QStringLiteral("x&y")); }, 2},
        {"nodes after the runs",
         [](pugi::xml_node root) { AppendNode(root, "After", QStringLiteral("<&>"), QStringLiteral("\t"), true); }, 2},
        {"a run into an element of a run",
         [](pugi::xml_node root) {
             XMLFragment run(root.child("A3"));
             run.AppendNode("Inner", QStringLiteral("<&>"), QString(), false);
             ASSERT_TRUE(run.Flush());
         },
         0},
        {"the last run's nodes gone",
         [](pugi::xml_node root) {
             while (root.last_child() != root.child("B1"))
                 root.remove_child(root.last_child());
             root.remove_child(root.child("B1"));
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        XMLDocument document;
        document.KeepWrittenRuns();
        pugi::xml_node root = document.doc().append_child("R");
        WriteTwoRunsAroundANode(root, QStringLiteral("\t"));
        c.change(root);
        size_t copied = 99;
        EXPECT_EQ(document.ToBytes(copied), PugixmlBytes(document));
        EXPECT_EQ(copied, c.copied);
    }

    XMLDocument document;
    document.KeepWrittenRuns();
    ASSERT_TRUE(WriteManyAsRuns(document.doc().append_child("R")));
    document.Clear();
    ASSERT_TRUE(WriteManyAsRuns(document.doc().append_child("R")));
    size_t copied = 99;
    EXPECT_EQ(document.ToBytes(copied), PugixmlBytes(document));
    EXPECT_EQ(copied, 0u);
    document.KeepWrittenRuns();
    ASSERT_TRUE(document.LoadXML(QStringLiteral("<R>\t</R>")));
    ASSERT_TRUE(WriteManyAsRuns(document.doc().first_child()));
    EXPECT_EQ(document.ToBytes(copied), PugixmlBytes(document));
    EXPECT_EQ(copied, 0u);

    // Two documents keep their runs at once, each its own.
    XMLDocument one;
    XMLDocument two;
    one.KeepWrittenRuns();
    two.KeepWrittenRuns();
    ASSERT_TRUE(WriteManyAsRuns(one.doc().append_child("R")));
    XMLFragment run(two.doc().append_child("R"));
    run.AppendNode("B", QStringLiteral("b"), QString(), false);
    ASSERT_TRUE(run.Flush());
    EXPECT_EQ(one.ToBytes(copied), PugixmlBytes(one));
    EXPECT_GT(copied, 10u);
    EXPECT_EQ(two.ToBytes(copied), QByteArray("<R><B>b</B>\r\n</R>"));
    EXPECT_EQ(copied, 1u);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// A document that keeps its runs without their nodes builds none of them:
// each run under an element leaves a mark, and the bytes are those of the
// same document built with every run's nodes, whatever the texts hold (text
// after a run, joined by later text, included). A run at the document's own
// level is parsed as ever.
TEST_F(XMLFragmentTest, RunsKeptWithoutNodesGiveTheBytesOfTheirNodes)
{
    for (const QString& text : HostileTexts()) {
        SCOPED_TRACE(text.toUtf8().toStdString());
        XMLDocument marked;
        marked.KeepWrittenRunsWithoutNodes();
        WriteMixedDocument(marked, text);
        XMLDocument plain;
        WriteMixedDocument(plain, text);
        size_t copied = 0;
        EXPECT_EQ(marked.ToBytes(copied), plain.ToBytes());
        EXPECT_GT(copied, 3u);
        // The runs' elements were never built; the list's closing text was.
        const pugi::xml_node root = marked.doc().document_element();
        EXPECT_FALSE(root.child("A"));
        EXPECT_FALSE(root.child("List").child("Item"));
        EXPECT_TRUE(plain.doc().document_element().child("List").child("Item"));
        EXPECT_EQ(root.child("List").last_child().type(), pugi::node_pcdata);
    }

    const auto writeTop = [](XMLDocument& document) {
        AppendXMLDeclaration(document);
        XMLFragment top(document.doc());
        top.AppendLine(QString());
        top.AppendNode("R", QStringLiteral("<&>"), QString(), false);
        top.AppendText(QStringLiteral("\t"));
        return top.Flush();
    };
    XMLDocument marked;
    marked.KeepWrittenRunsWithoutNodes();
    ASSERT_TRUE(writeTop(marked));
    XMLDocument plain;
    ASSERT_TRUE(writeTop(plain));
    EXPECT_TRUE(marked.doc().child("R"));
    size_t copied = 99;
    EXPECT_EQ(marked.ToBytes(copied), plain.ToBytes());
    EXPECT_EQ(copied, 0u);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// Text and nodes added after marked runs leave them copied; a mark that is
// gone leaves no bytes at all, which the check of a built document reports.
// A cleared or loaded document parses its runs again.
TEST_F(XMLFragmentTest, AMarkThatIsGoneLeavesNothingToWrite)
{
    const struct {
        const char* name;
        std::function<void(pugi::xml_node)> change;
        bool written;
    } cases[] = {
        {"as written", [](pugi::xml_node) {}, true},
        {"text after the runs", [](pugi::xml_node root) { AppendText(root, QStringLiteral("x&y")); }, true},
        {"nodes after the runs",
         [](pugi::xml_node root) { AppendNode(root, "After", QStringLiteral("<&>"), QStringLiteral("\t"), true); },
         true},
        {"the last mark gone",
         [](pugi::xml_node root) {
             while (root.last_child() && root.last_child().type() != pugi::node_pi)
                 root.remove_child(root.last_child());
             root.remove_child(root.last_child());
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto build = [&c](XMLDocument& document) {
            pugi::xml_node root = document.doc().append_child("R");
            WriteTwoRunsAroundANode(root, QStringLiteral("\t&"));
            c.change(root);
        };
        XMLDocument marked;
        marked.KeepWrittenRunsWithoutNodes();
        build(marked);
        size_t copied = 99;
        QByteArray bytes;
        if (c.written) {
            XMLDocument plain;
            build(plain);
            EXPECT_EQ(marked.ToBytes(copied), plain.ToBytes());
            EXPECT_EQ(copied, 2u);
            EXPECT_TRUE(IsValidXMLDocument(QStringLiteral("C::P"), marked, bytes));
            EXPECT_EQ(bytes, plain.ToBytes());
            EXPECT_TRUE(ui().messageBoxes.empty());
        } else {
            EXPECT_EQ(marked.ToBytes(copied), QByteArray());
            EXPECT_EQ(copied, 0u);
            EXPECT_FALSE(IsValidXMLDocument(QStringLiteral("C::P"), marked, bytes));
            EXPECT_TRUE(bytes.isEmpty());
            ASSERT_EQ(ui().messageBoxes.size(), 1u);
            EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(QStringLiteral("C::P(). Error.")));
        }
    }

    XMLDocument document;
    document.KeepWrittenRunsWithoutNodes();
    ASSERT_TRUE(WriteManyAsRuns(document.doc().append_child("R")));
    document.Clear();
    ASSERT_TRUE(WriteManyAsRuns(document.doc().append_child("R")));
    XMLDocument expected;
    WriteManyWithNodes(expected.doc().append_child("R"));
    EXPECT_TRUE(document.doc().first_child().child("Item"));
    size_t copied = 99;
    EXPECT_EQ(document.ToBytes(copied), expected.ToBytes());
    EXPECT_EQ(copied, 0u);
    document.KeepWrittenRunsWithoutNodes();
    ASSERT_TRUE(document.LoadXML(QStringLiteral("<R>\t</R>")));
    ASSERT_TRUE(WriteManyAsRuns(document.doc().first_child()));
    EXPECT_TRUE(document.doc().first_child().child("Item"));
    EXPECT_EQ(document.ToBytes(copied), PugixmlBytes(document));
    EXPECT_EQ(copied, 0u);

    // A run that is not well-formed is refused as in any document.
    ui().Clear();
    XMLDocument refused;
    refused.KeepWrittenRunsWithoutNodes();
    pugi::xml_node root = refused.doc().append_child("R");
    XMLFragment open(root);
    open.StartNode("A", QString());
    EXPECT_FALSE(open.Flush());
    XMLFragment late(root);
    late.StartNode("A", QString());
    late.AppendText(QStringLiteral("x"));
    late.SetAttribute("strLate", QStringLiteral("y"));
    late.EndNode();
    EXPECT_FALSE(late.Flush());
    EXPECT_EQ(refused.ToBytes(), QByteArray("<R/>"));
    EXPECT_EQ(ui().messageBoxes.size(), 2u);
}

// A marked document's runs are written where their bytes are kept, in
// blocks of 2 MB: runs over many blocks, a run longer than a block, and a
// run flushed while another fragment holds unflushed bytes of its own all
// come out as the same steps into a plain document.
TEST_F(XMLFragmentTest, RunsWrittenWhereTheyAreKeptGiveTheBytesOfTheirNodes)
{
    const QString longText = QString(1 << 20, QLatin1Char('x')) + QStringLiteral("&") + QString(1 << 19, QChar(u'\u00e9'));
    const struct {
        const char* name;
        std::function<bool(pugi::xml_node)> write;
    } cases[] = {
        {"runs over several blocks",
         [](pugi::xml_node root) {
             XMLFragment run(root);
             bool written = true;
             for (int i = 0; i < 60000; ++i) {
                 run.StartNode("Item", QStringLiteral("\t"));
                 run.SetAttribute("strName", QStringLiteral("Name&") + QString::number(i));
                 run.AppendText(QStringLiteral("text of item ") + QString::number(i));
                 run.EndNode();
                 written = run.FlushWhenFull() && written;
             }
             return run.Flush() && written;
         }},
        {"a run longer than a block",
         [&longText](pugi::xml_node root) {
             XMLFragment run(root);
             run.AppendNode("Before", QStringLiteral("b"), QStringLiteral("\t"), false);
             run.AppendNode("Long", longText, QStringLiteral("\t"), true);
             run.AppendNode("After", QStringLiteral("a"), QStringLiteral("\t"), false);
             const bool first = run.Flush();
             run.AppendNode("Next", QStringLiteral("n"), QStringLiteral("\t"), false);
             return run.Flush() && first;
         }},
        {"a second fragment flushed between the first one's steps",
         [](pugi::xml_node root) {
             pugi::xml_node inner = AppendNode(root, "Inner", QString(), QStringLiteral("\t"), true);
             XMLFragment outer(root);
             outer.AppendNode("O1", QStringLiteral("one"), QStringLiteral("\t"), false);
             XMLFragment other(inner);
             other.AppendNode("I1", QStringLiteral("<i>"), QStringLiteral("\t\t"), false);
             const bool innerWritten = other.Flush();
             outer.AppendNode("O2", QStringLiteral("two"), QStringLiteral("\t"), false);
             const bool outerWritten = outer.Flush();
             XMLFragment third(inner);
             third.AppendNode("I2", QStringLiteral("&"), QStringLiteral("\t\t"), false);
             return third.Flush() && innerWritten && outerWritten;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        XMLDocument marked;
        marked.KeepWrittenRunsWithoutNodes();
        ASSERT_TRUE(c.write(marked.doc().append_child("R")));
        XMLDocument plain;
        ASSERT_TRUE(c.write(plain.doc().append_child("R")));
        size_t copied = 0;
        EXPECT_EQ(marked.ToBytes(copied), plain.ToBytes());
        EXPECT_GT(copied, 0u);
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}
