// Stored procedures and functions, run over both kinds: name and owner read
// out of the CREATE text, the repair and the rewritten head with its
// warning, bracketed names and owners, the name ceilings, the record write,
// the element's bytes and round trip, the reader's checks and messages, the
// SQL, reverse engineering, paste, the editors and the copy.

#include "CodeObjectTestFixture.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"

#include <vector>

namespace {

class TextKindNames {
public:
    template <typename T>
    static std::string GetName(int)
    {
        return std::is_same_v<T, StoredProcedureTraits> ? "StoredProcedure" : "Function";
    }
};

} // namespace

TYPED_TEST_SUITE(CodeObjectKindTest, CodeObjectKinds, TextKindNames);

// ---- Name and owner from the text -----------------------------------------------------------

TYPED_TEST(CodeObjectKindTest, NameAndOwnerComeFromTheTextAndARepairedNameIsWrittenBack)
{
    using K = TypeParam;
    const QString kw = K::Keyword();
    this->AddNamedTable(QStringLiteral("GetOrders"));
    this->AddNamedTable(QStringLiteral("Taken"));
    const QString body = QStringLiteral("\r\nAS\r\n\tSELECT 1 -- [x]");
    struct Case {
        QString text;          // the head; the body follows
        QString root;
        QString owner;
        QString rewritten;     // the head after the write (empty: unchanged)
        QString oldName;       // named by the warning (empty: no warning)
    };
    const std::vector<Case> cases{
        {QStringLiteral("CREATE ") + kw + QStringLiteral(" dbo.Orders"), QStringLiteral("Orders"),
         QStringLiteral("dbo"), QString(), QString()},
        {QStringLiteral("create ") + kw.toLower() + QStringLiteral(" [Sales].[Orders2]"), QStringLiteral("Orders2"),
         QStringLiteral("Sales"), QString(), QString()},
        // A bracketed name is read whole, repaired and written back bare.
        {QStringLiteral("CREATE ") + kw + QStringLiteral(" [Get Orders3]"), QStringLiteral("GetOrders3"), QString(),
         QStringLiteral("CREATE ") + kw + QStringLiteral(" GetOrders3"), QStringLiteral("Get Orders3")},
        {QStringLiteral("CREATE ") + kw + QStringLiteral(" [a]]b]"), QStringLiteral("ab"), QString(),
         QStringLiteral("CREATE ") + kw + QStringLiteral(" ab"), QStringLiteral("a]b")},
        // A repaired name that is a reserved word stays bracketed.
        {QStringLiteral("CREATE ") + kw + QStringLiteral(" [Order ]"), QStringLiteral("Order"), QString(),
         QStringLiteral("CREATE ") + kw + QStringLiteral(" [Order]"), QStringLiteral("Order ")},
        // A bracketed owner is cleaned and the head names the owner kept.
        {QStringLiteral("CREATE ") + kw + QStringLiteral(" [Sales Team].[Orders4]"), QStringLiteral("Orders4"),
         QStringLiteral("SalesTeam"), QStringLiteral("CREATE ") + kw + QStringLiteral(" SalesTeam.Orders4"), QString()},
        // Taken by a table (letter case ignored).
        {QStringLiteral("CREATE ") + kw + QStringLiteral(" dbo.getorders"), QStringLiteral("getorders_1"),
         QStringLiteral("dbo"), QStringLiteral("CREATE ") + kw + QStringLiteral(" dbo.getorders_1"),
         QStringLiteral("getorders")},
        {QStringLiteral("CREATE ") + kw + QStringLiteral(" 2Fast"), QStringLiteral("Fast"), QString(),
         QStringLiteral("CREATE ") + kw + QStringLiteral(" Fast"), QStringLiteral("2Fast")},
        // The head inside a comment is passed over.
        {QStringLiteral("-- CREATE ") + kw + QStringLiteral(" Old\r\nCREATE ") + kw + QStringLiteral(" New1"),
         QStringLiteral("New1"), QString(), QString(), QString()},
        // No head: "_1" (or the next free number), the text left alone.
        {QStringLiteral("SELECT 1"), QStringLiteral("_1"), QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        HeadlessUI().Clear();
        auto* object = K::New(*this->dbs);
        K::Write(*object, c.text + body);
        EXPECT_EQ(K::Name(*object), c.root);
        EXPECT_EQ(K::Owner(*object), c.owner);
        EXPECT_EQ(K::Text(*object), (c.rewritten.isEmpty() ? c.text : c.rewritten) + body);
        EXPECT_EQ(K::NameWithOwner(*object), c.owner.isEmpty() ? c.root : c.owner + QLatin1Char('.') + c.root);
        if (c.oldName.isEmpty()) {
            EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
        } else {
            ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
            const auto& box = HeadlessUI().messageBoxes.front();
            EXPECT_EQ(box.title, K::Display() + QStringLiteral(" Name Warning"));
            EXPECT_EQ(box.prompt, QStringLiteral("The ") + K::Display() + QStringLiteral(" name: ") + c.oldName
                                      + QStringLiteral("\r\nis invalid and has been changed to : ") + c.root
                                      + QStringLiteral("\r\nfor compatability with the schema."));
            EXPECT_EQ(box.buttons, vbOKOnly | vbInformation);
        }
        // The name is the object's own in the name index.
        EXPECT_TRUE(this->dbs->IsDuplicateObjectName(c.root, 0));
        EXPECT_FALSE(this->dbs->IsDuplicateObjectName(c.root, K::ID(*object)));
    }
    // "_1" was taken by the text without a head: a text emptied takes "_2".
    auto* empty = K::New(*this->dbs);
    K::Write(*empty, QStringLiteral("CREATE ") + K::Keyword() + QStringLiteral(" Emptied"));
    K::Write(*empty, QString(), K::Name(*empty));
    EXPECT_EQ(K::Name(*empty), QStringLiteral("_2"));
    EXPECT_TRUE(K::Text(*empty).isEmpty());
}

TYPED_TEST(CodeObjectKindTest, ADoubleQuotedNameIsReadWholeAndTheHeadRewrittenWhole)
{
    using K = TypeParam;
    const QString kw = QStringLiteral("CREATE ") + K::Keyword() + QLatin1Char(' ');
    const int32_t kind = K::Code == 10 ? CreateSQLProcedure : CreateSQLFunction;
    this->AddNamedTable(QStringLiteral("SalesbyRegion"));
    const QString body = QStringLiteral("\r\nAS\r\n\tSELECT \"Unit Price\" FROM \"Order Lines\"");
    struct Case {
        QString head;      // after CREATE and the keyword; the body follows
        QString root;
        QString owner;
        QString written;   // the head's name part after the write
        QString oldName;   // named by the warning (empty: no warning)
    };
    const std::vector<Case> cases{
        {QStringLiteral("\"Top Ten Products\""), QStringLiteral("TopTenProducts"), QString(),
         QStringLiteral("TopTenProducts"), QStringLiteral("Top Ten Products")},
        {QStringLiteral("dbo.\"Customer's [Best] Orders\""), QStringLiteral("CustomersBestOrders"), QStringLiteral("dbo"),
         QStringLiteral("dbo.CustomersBestOrders"), QStringLiteral("Customer's [Best] Orders")},
        {QStringLiteral("\"dbo\".\"say \"\"hi\"\"\""), QStringLiteral("sayhi"), QStringLiteral("dbo"),
         QStringLiteral("\"dbo\".sayhi"), QStringLiteral("say \"hi\"")},
        // Cleaned to a name that is taken: numbered.
        {QStringLiteral("\"Sales by Region\""), QStringLiteral("SalesbyRegion_1"), QString(),
         QStringLiteral("SalesbyRegion_1"), QStringLiteral("Sales by Region")},
        // A name that follows the rules stays as written.
        {QStringLiteral("\"Plain\""), QStringLiteral("Plain"), QString(), QStringLiteral("\"Plain\""), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head.toStdString());
        HeadlessUI().Clear();
        auto* object = K::New(*this->dbs);
        K::Write(*object, kw + c.head + body);
        EXPECT_EQ(K::Name(*object), c.root);
        EXPECT_EQ(K::Owner(*object), c.owner);
        EXPECT_EQ(K::Text(*object), kw + c.written + body);
        QString owner;
        EXPECT_EQ(ExtractNameFromCreateSQL(K::Text(*object), kind, owner), c.root);
        QStringList prompts;
        for (const auto& box : HeadlessUI().messageBoxes)
            prompts.append(box.prompt);
        if (c.oldName.isEmpty())
            EXPECT_EQ(prompts, QStringList());
        else
            EXPECT_EQ(prompts, QStringList{QStringLiteral("The ") + K::Display() + QStringLiteral(" name: ") + c.oldName
                                           + QStringLiteral("\r\nis invalid and has been changed to : ") + c.root
                                           + QStringLiteral("\r\nfor compatability with the schema.")});
    }
    // A quote that never closes: the rest of its line goes, nothing more.
    auto* open = K::New(*this->dbs);
    K::Write(*open, kw + QStringLiteral("\"Open Name @a int\r\nAS\r\nSELECT 1"));
    EXPECT_EQ(K::Name(*open), QStringLiteral("_1"));
    EXPECT_EQ(K::Text(*open), kw + QStringLiteral("_1\r\nAS\r\nSELECT 1"));
    // From a live database, a head whose name cannot be read takes the
    // catalog's name, cleaned; a head that reads keeps its own.
    auto* unreadable = K::New(*this->dbs);
    HeadlessUI().Clear();
    EXPECT_TRUE(K::Reverse(*unreadable, kw + QStringLiteral("@x") + body, QStringLiteral("Top \"Ten\"")));
    EXPECT_EQ(K::Name(*unreadable), QStringLiteral("TopTen"));
    EXPECT_EQ(K::Text(*unreadable), kw + QStringLiteral("TopTen") + body);
    auto* readable = K::New(*this->dbs);
    EXPECT_TRUE(K::Reverse(*readable, kw + QStringLiteral("\"Best Sellers\"") + body, QStringLiteral("Other")));
    EXPECT_EQ(K::Name(*readable), QStringLiteral("BestSellers"));
    EXPECT_EQ(K::Text(*readable), kw + QStringLiteral("BestSellers") + body);
}

TYPED_TEST(CodeObjectKindTest, TheWarningIsShownOnlyWhenTheDocumentShowsWarnings)
{
    using K = TypeParam;
    this->AddNamedTable(QStringLiteral("Taken"));
    this->dbs->setBlnSchemaDisplayApplicationWarnings(false);
    auto* object = K::New(*this->dbs);
    K::Write(*object, QStringLiteral("CREATE ") + K::Keyword() + QStringLiteral(" Taken AS RETURN"));
    EXPECT_EQ(K::Name(*object), QStringLiteral("Taken_1"));
    EXPECT_EQ(K::Text(*object), QStringLiteral("CREATE ") + K::Keyword() + QStringLiteral(" Taken_1 AS RETURN"));
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
}

TYPED_TEST(CodeObjectKindTest, NamesStayWithin128CharactersWithRoomForTheConventionsItem)
{
    using K = TypeParam;
    auto* object = K::New(*this->dbs);
    const QString long200(200, QLatin1Char('n'));
    // The default convention's item has a three-letter prefix (usp, udf);
    // the stored name never carries it.
    EXPECT_EQ(K::Limit(*object, long200), QString(125, QLatin1Char('n')));
    K::Write(*object, QStringLiteral("CREATE ") + K::Keyword() + QLatin1Char(' ') + long200);
    EXPECT_EQ(K::Name(*object), QString(125, QLatin1Char('n')));
    EXPECT_EQ(K::Text(*object), QStringLiteral("CREATE ") + K::Keyword() + QLatin1Char(' ') + QString(125, 'n'));

    struct Case {
        QString prefix;
        int32_t kept;
    };
    for (const Case& c : {Case{QString(), 128}, Case{QStringLiteral("abcd"), 124}}) {
        int32_t index = 0;
        CNamingConvention* convention = this->dbs->clsNamingConvention();
        ASSERT_TRUE(convention->IsReservedItemName(K::NamingKind(), index));
        udtNamingConventionItem item = convention->udtNamingConventionItems(index);
        item.strPrefix = c.prefix;
        ASSERT_TRUE(convention->UpdateNamingConventionItem(item, index));
        EXPECT_EQ(K::Limit(*object, long200).size(), c.kept) << c.prefix.toStdString();
    }

    // A taken root of 128 characters: 126 and "_1", then 125 and "_10".
    const QString root128(128, QLatin1Char('r'));
    this->AddNamedTable(root128);
    EXPECT_EQ(K::RepairDuplicate(*object, root128), root128.left(126) + QStringLiteral("_1"));
    for (int i = 1; i <= 9; ++i)
        this->AddNamedTable(root128.left(127 - QString::number(i).size()) + QLatin1Char('_') + QString::number(i));
    EXPECT_EQ(K::RepairDuplicate(*object, root128), root128.left(125) + QStringLiteral("_10"));
}

// ---- The record write ---------------------------------------------------------------------------

TYPED_TEST(CodeObjectKindTest, TheRecordWriteKeepsTheTextsOwnerAndReportsOnlyOutsideAnEdit)
{
    using K = TypeParam;
    auto* object = K::New(*this->dbs);
    const QString text = QStringLiteral("CREATE ") + K::Keyword() + QStringLiteral(" dbo.Totals AS RETURN 1");
    // The owner given gives way to the text's.
    K::Write(*object, text, QStringLiteral("Totals"), QStringLiteral("someoneelse"));
    EXPECT_EQ(K::Owner(*object), QStringLiteral("dbo"));

    // A new body under the same name keeps the name: its own entry is no
    // duplicate.
    K::Write(*object, text + QStringLiteral(" + 1"), K::Name(*object), K::Owner(*object));
    EXPECT_EQ(K::Name(*object), QStringLiteral("Totals"));

    // Writing the record it holds changes nothing but the changed flag.
    object->setBlnDirty(false);
    this->window.calls.clear();
    const auto before = K::Properties(*object);
    K::WriteRecord(*object, before);
    EXPECT_EQ(K::Properties(*object), before);
    EXPECT_TRUE(object->blnDirty());
    EXPECT_TRUE(this->window.calls.empty());

    // While being edited the document is not told the new name.
    object->setBlnBeingEdited(true);
    K::Write(*object, QStringLiteral("CREATE ") + K::Keyword() + QStringLiteral(" Renamed AS RETURN 1"));
    EXPECT_EQ(K::Name(*object), QStringLiteral("Renamed"));
    EXPECT_FALSE(this->dbs->IsDuplicateObjectName(QStringLiteral("Renamed"), 0));
    EXPECT_TRUE(this->window.calls.empty());
    object->setBlnBeingEdited(false);
    K::Write(*object, QStringLiteral("CREATE ") + K::Keyword() + QStringLiteral(" Renamed AS RETURN 2"));
    EXPECT_TRUE(this->dbs->IsDuplicateObjectName(QStringLiteral("Renamed"), 0));
    // Reported under the kind's code; the explorer renames its node.
    ASSERT_EQ(this->window.calls.size(), 1u);
    EXPECT_EQ(this->window.calls.front().what, QStringLiteral("update"));
    EXPECT_EQ(this->window.calls.front().kind, K::Code);
    EXPECT_EQ(this->window.calls.front().id, K::ID(*object));
    EXPECT_EQ(this->window.calls.front().name, QStringLiteral("Renamed"));
    EXPECT_EQ(K::Item(*this->dbs, 1), object);
}

TYPED_TEST(CodeObjectKindTest, TheOwnerOfARecordWriteIsCutTo128Characters)
{
    using K = TypeParam;
    auto* object = K::New(*this->dbs);
    const QString owner(200, QLatin1Char('o'));
    K::Write(*object, QStringLiteral("CREATE ") + K::Keyword() + QLatin1Char(' ') + owner + QStringLiteral(".Cut"));
    EXPECT_EQ(K::Owner(*object), owner.left(128));
    // Scripts and permissions name the same owner.
    EXPECT_EQ(K::Text(*object), QStringLiteral("CREATE ") + K::Keyword() + QLatin1Char(' ') + owner.left(128)
                                    + QStringLiteral(".Cut"));
}

// ---- The element ----------------------------------------------------------------------------------

namespace {

template <typename K>
QString SaveToContainer(typename K::Object& object, const QString& indentation = QStringLiteral("\t"))
{
    XMLDocument document;
    pugi::xml_node container = document.doc().append_child("Container");
    EXPECT_TRUE(K::Save(object, container, indentation));
    return document.ToString();
}

} // namespace

TYPED_TEST(CodeObjectKindTest, TheElementIsWrittenExactlyAndReadBackAlike)
{
    using K = TypeParam;
    auto* object = K::New(*this->dbs);
    const QString text = QStringLiteral("CREATE ") + K::Keyword()
                         + QStringLiteral(" [Sales].[Totals]\r\nAS\r\n\t/* a < b & c */ RETURN 1");
    K::Write(*object, text);
    ASSERT_TRUE(object->blnDirty());
    const QString golden = QStringLiteral("<Container>") + CodeLines({
        QStringLiteral("||"),
        QStringLiteral("||<!-- Totals -->"),
        QStringLiteral("||<") + K::Element() + QStringLiteral(" strRootName=\"Totals\">"),
        QStringLiteral("|||"),
        QStringLiteral("|||<") + K::TextElement() + QStringLiteral(">CREATE ") + K::Keyword()
            + QStringLiteral(" [Sales].[Totals]\r\nAS\r\n\t/* a &lt; b &amp; c */ RETURN 1</") + K::TextElement()
            + QLatin1Char('>'),
        QStringLiteral("||"),
        QStringLiteral("||</") + K::Element() + QLatin1Char('>'),
    }) + QStringLiteral("</Container>");
    const QString saved = SaveToContainer<K>(*object);
    EXPECT_EQ(saved, golden);
    EXPECT_FALSE(object->blnDirty());

    // Read into a fresh object of another document (the name is free
    // there), then written again: the same bytes.
    auto other = std::make_unique<CDatabaseSchema>();
    XMLDocument document;
    ASSERT_TRUE(document.LoadXML(saved));
    auto* copy = K::New(*other);
    ASSERT_TRUE(K::Load(*copy, document.doc().document_element().child(K::Element().toUtf8().constData())));
    EXPECT_EQ(K::Properties(*copy), K::Properties(*object));
    EXPECT_FALSE(copy->blnDirty());
    EXPECT_EQ(SaveToContainer<K>(*copy), golden);
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
}

TYPED_TEST(CodeObjectKindTest, ReadSaveReadSaveGivesTheSameBytes)
{
    using K = TypeParam;
    const QString kw = K::Keyword();
    // Texts the fuzzers found unstable: a byte-order mark at the start, and
    // heads whose bracketed name has a stray closing bracket after it.
    const QStringList texts{
        QString::fromUtf16(u" \uFEFF"),
        QString::fromUtf16(u"\uFEFFCREATE %1 Lead AS RETURN 1"),
        QString::fromUtf16(u" \uFEFF CREATE %1 Lead AS RETURN 1"),
        QStringLiteral("CREATE %1 [ ]].N"),
        QStringLiteral("CREATE %1 [-]].f"),
        QStringLiteral("CREATE %1 [\xe4]].s"),
        QStringLiteral("CREATE %1 [a]]b].[c]]d] AS RETURN 1"),
        QStringLiteral("CREATE %1 [open AS RETURN 1"),
        QStringLiteral("CREATE %1 dbo.[x]]] AS RETURN 1"),
    };
    for (const QString& pattern : texts) {
        const QString text = QString(pattern).replace(QStringLiteral("%1"), kw);
        SCOPED_TRACE(text.toStdString());
        HeadlessUI().Clear();
        const QString element = QStringLiteral("<") + K::Element() + QStringLiteral("><") + K::TextElement()
                                + QLatin1Char('>') + text + QStringLiteral("</") + K::TextElement()
                                + QStringLiteral("></") + K::Element() + QLatin1Char('>');
        XMLDocument read;
        ASSERT_TRUE(read.LoadBytes(element.toUtf8()));
        auto first = std::make_unique<CDatabaseSchema>();
        auto* object = K::New(*first);
        if (!K::Load(*object, read.doc().document_element()))
            continue;
        const QString saved = SaveToContainer<K>(*object);
        XMLDocument again;
        ASSERT_TRUE(again.LoadBytes(saved.toUtf8()));
        auto second = std::make_unique<CDatabaseSchema>();
        auto* copy = K::New(*second);
        EXPECT_TRUE(K::Load(*copy, again.doc().document_element().child(K::Element().toUtf8().constData())));
        EXPECT_EQ(K::Name(*copy), K::Name(*object));
        EXPECT_EQ(SaveToContainer<K>(*copy), saved);
    }
    // A name that cannot be read is written over whole; a readable one stays.
    const struct {
        QString read;
        QString stored;
    } heads[]{
        {QStringLiteral("CREATE %1 [ ]].N"), QStringLiteral("CREATE %1 _1")},
        {QStringLiteral("CREATE %1 [-]].f\r\nAS\r\nRETURN 1"), QStringLiteral("CREATE %1 _1\r\nAS\r\nRETURN 1")},
        {QStringLiteral("CREATE %1 [Sales].[Totals] AS RETURN 1"), QStringLiteral("CREATE %1 [Sales].[Totals] AS RETURN 1")},
    };
    for (const auto& head : heads) {
        const QString text = QString(head.read).replace(QStringLiteral("%1"), kw);
        SCOPED_TRACE(text.toStdString());
        XMLDocument read;
        ASSERT_TRUE(read.LoadXML(QStringLiteral("<") + K::Element() + QStringLiteral("><") + K::TextElement()
                                 + QLatin1Char('>') + text.toHtmlEscaped() + QStringLiteral("</") + K::TextElement()
                                 + QStringLiteral("></") + K::Element() + QLatin1Char('>')));
        auto document = std::make_unique<CDatabaseSchema>();
        auto* object = K::New(*document);
        ASSERT_TRUE(K::Load(*object, read.doc().document_element()));
        EXPECT_EQ(K::Text(*object), QString(head.stored).replace(QStringLiteral("%1"), kw));
    }
}

TYPED_TEST(CodeObjectKindTest, TheReaderTakesTheNameFromTheTextAndReportsWhatItCannotUse)
{
    using K = TypeParam;
    this->AddNamedTable(QStringLiteral("Taken"));
    const QString kw = K::Keyword();
    const QString el = K::Element();
    const QString tx = K::TextElement();
    struct Case {
        QString children;     // inside the element, whose attribute names "Label"
        bool loaded;
        QString root;
        QString owner;
        QString text;
        QStringList messages;
    };
    const std::vector<Case> cases{
        // The attribute only labels the messages; a later text replaces an
        // earlier one; the child's name in any letter case.
        {QStringLiteral("<%2>CREATE %1 First</%2><%3>\n  CREATE %1 Second\nAS\n RETURN  \n</%3>"), true,
         QStringLiteral("Second"), QString(), QStringLiteral("CREATE %1 Second\r\nAS\r\n RETURN"), {}},
        {QStringLiteral("<strOwner>x</strOwner><%2>CREATE %1 dbo.Other</%2>"), true, QStringLiteral("Other"),
         QStringLiteral("dbo"), QStringLiteral("CREATE %1 dbo.Other"),
         {K::UnknownNodeMessage(QStringLiteral("Label"), QStringLiteral("strOwner"))}},
        // A name read before it, the warning during the load.
        {QStringLiteral("<%2>CREATE %1 Taken</%2>"), true, QStringLiteral("Taken_1"), QString(),
         QStringLiteral("CREATE %1 Taken_1"),
         {QStringLiteral("The ") + K::Display() + QStringLiteral(" name: Taken\r\nis invalid and has been changed "
                                                                "to : Taken_1\r\nfor compatability with the schema.")}},
        // An owner read from the element is cleaned, not cut, and the head
        // follows it.
        {QStringLiteral("<%2>CREATE %1 [Sales Team].Kept</%2>"), true, QStringLiteral("Kept"),
         QStringLiteral("SalesTeam"), QStringLiteral("CREATE %1 SalesTeam.Kept"), {}},
        {QStringLiteral("<%2>CREATE %1 ") + QString(200, 'o') + QStringLiteral(".Whole</%2>"), true,
         QStringLiteral("Whole"), QString(200, 'o'), QStringLiteral("CREATE %1 ") + QString(200, 'o')
                                                        + QStringLiteral(".Whole"), {}},
        {QStringLiteral("<%2> \n\t </%2>"), false, QStringLiteral("Label"), QString(), QString(),
         {K::RefusedMessage(QStringLiteral("Label"))}},
        {QString(), false, QStringLiteral("Label"), QString(), QString(), {K::RefusedMessage(QStringLiteral("Label"))}},
    };
    for (const Case& c : cases) {
        const QString children = QString(c.children)
                                     .replace(QStringLiteral("%1"), kw)
                                     .replace(QStringLiteral("%2"), tx)
                                     .replace(QStringLiteral("%3"), tx.toUpper());
        SCOPED_TRACE(children.toStdString());
        HeadlessUI().Clear();
        XMLDocument document;
        ASSERT_TRUE(document.LoadXML(QStringLiteral("<") + el + QStringLiteral(" strRootName=\"La bel\">") + children
                                     + QStringLiteral("</") + el + QLatin1Char('>')));
        auto* object = K::New(*this->dbs);
        EXPECT_EQ(K::Load(*object, document.doc().document_element()), c.loaded);
        EXPECT_EQ(K::Name(*object), c.root);
        EXPECT_EQ(K::Owner(*object), c.owner);
        EXPECT_EQ(K::Text(*object), QString(c.text).replace(QStringLiteral("%1"), kw));
        EXPECT_FALSE(object->blnDirty());
        QStringList shown;
        for (const auto& box : HeadlessUI().messageBoxes)
            shown.append(box.prompt);
        EXPECT_EQ(shown, c.messages);
    }
}

// ---- SQL, reverse engineering, paste ----------------------------------------------------------

TYPED_TEST(CodeObjectKindTest, GenerateSQLGivesTheTextAsStored)
{
    using K = TypeParam;
    auto* object = K::New(*this->dbs);
    const QString text = QStringLiteral("-- header\r\nCREATE ") + K::Keyword()
                         + QStringLiteral(" Report\r\nAS\r\n\t/* body */\r\n\tRETURN");
    K::Write(*object, text);
    EXPECT_EQ(object->GenerateSQL(), text);
    // The text is kept as a load of the saved file keeps it: line feeds
    // after a carriage return, no white space around it.
    K::Write(*object, QStringLiteral("\r\n") + QString(text).replace(QStringLiteral("\r\n\tRETURN"), QStringLiteral("\n\tRETURN"))
                          + QStringLiteral("  \r\n"));
    EXPECT_EQ(object->GenerateSQL(), text);
    K::Write(*object, QString());
    EXPECT_TRUE(object->GenerateSQL().isEmpty());
}

TYPED_TEST(CodeObjectKindTest, ReverseEngineeringRepairsTheNameWithoutTellingTheDocument)
{
    using K = TypeParam;
    this->AddNamedTable(QStringLiteral("Orders"));
    auto* object = K::New(*this->dbs);
    object->setBlnDirty(false);
    EXPECT_TRUE(K::Reverse(*object, QStringLiteral("CREATE ") + K::Keyword() + QStringLiteral(" [dbo].[Orders]\r\nAS RETURN")));
    EXPECT_EQ(K::Name(*object), QStringLiteral("Orders_1"));
    EXPECT_EQ(K::Owner(*object), QStringLiteral("dbo"));
    EXPECT_EQ(K::Text(*object), QStringLiteral("CREATE ") + K::Keyword() + QStringLiteral(" [dbo].Orders_1\r\nAS RETURN"));
    EXPECT_TRUE(object->blnDirty());
    EXPECT_FALSE(object->blnBeingEdited());
    EXPECT_FALSE(this->dbs->IsDuplicateObjectName(QStringLiteral("Orders_1"), 0));
}

TYPED_TEST(CodeObjectKindTest, PasteTakesAFreshIDAndANameFreeInTheTarget)
{
    using K = TypeParam;
    CDatabaseSchema source;
    auto* original = K::New(source);
    K::Write(*original, QStringLiteral("CREATE ") + K::Keyword() + QStringLiteral(" dbo.Orders AS RETURN"));

    this->AddNamedTable(QStringLiteral("Orders"));
    auto pasted = std::make_unique<typename K::Object>();
    EXPECT_FALSE(K::Paste(*pasted, nullptr, this->dbs.get()));
    EXPECT_FALSE(K::Paste(*pasted, original, nullptr));
    EXPECT_EQ(K::ID(*pasted), 0);
    EXPECT_EQ(this->dbs->GetCurrentNewSchemaObjectIndex(), 1);

    pasted->setBlnBeingEdited(true);
    EXPECT_TRUE(K::Paste(*pasted, original, this->dbs.get()));
    EXPECT_EQ(K::ID(*pasted), 2);
    EXPECT_EQ(pasted->dbsParent(), this->dbs.get());
    EXPECT_EQ(K::Name(*pasted), QStringLiteral("Orders_1"));
    EXPECT_EQ(K::Text(*pasted), QStringLiteral("CREATE ") + K::Keyword() + QStringLiteral(" dbo.Orders_1 AS RETURN"));
    EXPECT_TRUE(pasted->blnDirty());
    EXPECT_FALSE(pasted->blnBeingEdited());
    EXPECT_EQ(K::Name(*original), QStringLiteral("Orders"));
}

// ---- Editors and the copy -----------------------------------------------------------------------

TYPED_TEST(CodeObjectKindTest, TheEditorsTextIsStoredOnOKAndCancelChangesNothing)
{
    using K = TypeParam;
    auto& editor = K::Editor(this->codeDialogs);
    auto* object = K::New(*this->dbs);
    K::Write(*object, QStringLiteral("CREATE ") + K::Keyword() + QStringLiteral(" dbo.Before AS RETURN"));

    // Cancel: record and flags as they were.
    object->setBlnDirty(false);
    const auto before = K::Properties(*object);
    editor.result = 2;
    editor.text = QStringLiteral("CREATE ") + K::Keyword() + QStringLiteral(" Ignored AS RETURN");
    EXPECT_FALSE(K::Edit(*object));
    EXPECT_EQ(editor.shown, 1);
    EXPECT_FALSE(editor.seenAdd);
    EXPECT_TRUE(editor.seenDocument);
    EXPECT_EQ(editor.seenID, K::ID(*object));
    EXPECT_EQ(K::Properties(*object), before);
    EXPECT_FALSE(object->blnDirty());
    EXPECT_FALSE(object->blnBeingEdited());

    // OK: the text is stored and the name taken from it; the document hears
    // of it from its own edit operation, not from the object.
    editor.result = 1;
    editor.text = QStringLiteral("CREATE ") + K::Keyword() + QStringLiteral(" sales.After AS RETURN");
    EXPECT_TRUE(K::Edit(*object));
    EXPECT_EQ(K::Name(*object), QStringLiteral("After"));
    EXPECT_EQ(K::Owner(*object), QStringLiteral("sales"));
    EXPECT_EQ(K::Text(*object), editor.text);
    EXPECT_TRUE(object->blnDirty());
    EXPECT_FALSE(object->blnBeingEdited());
    EXPECT_FALSE(this->dbs->IsDuplicateObjectName(QStringLiteral("After"), 0));

    // Add: the editor in new mode.
    auto* added = K::New(*this->dbs);
    editor.text = QStringLiteral("CREATE ") + K::Keyword() + QStringLiteral(" Added AS RETURN");
    EXPECT_TRUE(K::Add(*added));
    EXPECT_TRUE(editor.seenAdd);
    EXPECT_EQ(editor.seenID, K::ID(*added));
    EXPECT_EQ(K::Name(*added), QStringLiteral("Added"));

    // Without an editor the edit ends as cancelled.
    InstallCodeObjectDialogs(nullptr);
    EXPECT_FALSE(K::Edit(*object));
    EXPECT_EQ(K::Name(*object), QStringLiteral("After"));
}

TYPED_TEST(CodeObjectKindTest, TheCopyTakesIDRecordAndFlagsWithoutNameWork)
{
    using K = TypeParam;
    CDatabaseSchema source;
    auto* original = K::New(source);
    K::Write(*original, QStringLiteral("CREATE ") + K::Keyword() + QStringLiteral(" [dbo].[Copied] AS RETURN"));
    original->setBlnBeingEdited(true);
    original->setBlnDirty(false);

    // The name is taken in this document: a copy does not repair it.
    this->AddNamedTable(QStringLiteral("Copied"));
    this->window.calls.clear();
    typename K::Object copy;
    K::Copy(copy, *original, this->dbs.get());
    EXPECT_EQ(copy.dbsParent(), this->dbs.get());
    EXPECT_EQ(K::ID(copy), K::ID(*original));
    EXPECT_EQ(K::Properties(copy), K::Properties(*original));
    EXPECT_TRUE(copy.blnBeingEdited());
    EXPECT_FALSE(copy.blnDirty());
    EXPECT_TRUE(this->window.calls.empty());

    // Clearing keeps both flags.
    copy.Clear();
    EXPECT_EQ(K::ID(copy), 0);
    EXPECT_EQ(copy.dbsParent(), nullptr);
    EXPECT_TRUE(K::Text(copy).isEmpty());
    EXPECT_TRUE(copy.blnBeingEdited());
    EXPECT_FALSE(copy.blnDirty());
    // A new object counts as changed; binding marks it changed again.
    typename K::Object fresh;
    EXPECT_TRUE(fresh.blnDirty());
    fresh.setBlnDirty(false);
    fresh.SetDatabaseSchema(this->dbs.get(), 7);
    EXPECT_TRUE(fresh.blnDirty());
}
