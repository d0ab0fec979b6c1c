// Reading pasted objects from clipboard text into a fresh document: every
// kind from the copied text, the root and container cases as a table, keys
// whose parent table the text does not hold, and the limits.

#include "document/DocumentTestFixture.h"
#include "CDatabaseSchemaFileInternal.h"
#include "CDatabaseSchemaClipboardInternal.h"

#include <QRegularExpression>

#include <algorithm>
#include <sstream>

namespace {

using textconstants::CRLF;

// The loader accepts this root name and format: the cases below get false for another root and for
// format 2.0. A test builds its text as the opening, one or more sections from Objects, then the
// closing.
const QString kOpening = QStringLiteral("<?xml version=\"1.0\"?>\r\n<DatabaseSchema strFormat=\"1.0\">\r\n");
const QString kClosing = QStringLiteral("\r\n</DatabaseSchema>");

// The raw format adds no indentation or line breaks. A null node prints nothing, so an element
// that is not there comes back as an empty string rather than as a failure.
QString OuterText(const pugi::xml_node& node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return QString::fromStdString(out.str());
}

// The containers of a document as the copy command writes them, in its
// order, each as element text (banners left out).
struct Containers {
    // ContainersOf fills these by position and they all have the same type, so this order must
    // match its return list; two swapped entries would still compile.
    QString rules, types, tables, views, checks, constraints, indexes, keys, triggers, comments, procedures,
        functions;
    // The order matters to the reader: tables stand before keys, and the case with keys ahead of
    // their tables shows that such keys are not kept.
    QString All() const
    {
        return rules + types + tables + views + checks + constraints + indexes + keys + triggers + comments
               + procedures + functions;
    }
};

Containers ContainersOf(CDatabaseSchema& document)
{
    // The savers work on a snapshot, so anything they change while writing lands on the copy and
    // not on the document under test.
    std::unique_ptr<CDatabaseSchema> copy = document.TakeSnapshot();
    XMLDocument xml;
    // This root only collects the containers. Its own tag never reaches the result, because just
    // its children are turned into text and Objects writes the section tag again.
    pugi::xml_node root = xml.doc().append_child("DatabaseSchemaObjects");
    const QString status = QStringLiteral("Saving");
    const QString tab = QStringLiteral("\t");
    DocumentFileSections::SaveAllRules(*copy, root, tab, status);
    DocumentFileSections::SaveAllTypes(*copy, root, tab, status);
    copy->SaveAllTables(root, tab, status);
    DocumentFileSections::SaveAllViews(*copy, root, tab, status);
    copy->SaveAllCheckConstraints(root, tab, status);
    DocumentFileSections::SaveAllUniqueConstraints(*copy, root, tab, status);
    copy->SaveAllIndexes(root, tab, status);
    DocumentFileSections::SaveAllForeignKeys(*copy, root, tab, status);
    DocumentFileSections::SaveAllTriggers(*copy, root, tab, status);
    DocumentFileSections::SaveAllComments(*copy, root, tab, status);
    DocumentFileSections::SaveAllStoredProcedures(*copy, root, tab, status);
    DocumentFileSections::SaveAllFunctions(*copy, root, tab, status);
    // Each container is found by its element name, so the order of the save calls does not decide
    // which field a text goes to.
    auto text = [&root](const char* name) { return OuterText(root.child(name)); };
    return {text("Rules"),   text("Types"),   text("Tables"),      text("Views"),
            text("CheckConstraints"), text("UniqueConstraints"), text("Indexes"), text("ForeignKeys"),
            text("Triggers"), text("Comments"), text("StoredProcedures"), text("Functions")};
}

QString Objects(const QString& containers)
{
    return QStringLiteral("\t<DatabaseSchemaObjects>\r\n") + containers + QStringLiteral("\r\n\t</DatabaseSchemaObjects>");
}

// The container text with its first item element (and everything before it
// inside the container) taken out.
QString WithoutFirstItem(const QString& container, const char* item)
{
    // A failed load is only recorded, since the fatal form of the check cannot be used in a
    // function that returns a value. If the container has no such item, first is a null node, the
    // loop removes every child, and an empty container comes back.
    XMLDocument xml;
    EXPECT_TRUE(xml.LoadXML(container));
    pugi::xml_node root = xml.doc().document_element();
    pugi::xml_node first = root.child(item);
    while (root.first_child() != first)
        root.remove_child(root.first_child());
    root.remove_child(first);
    return OuterText(root);
}

} // namespace

// Every test starts from the container texts of a document that holds all kinds, puts together a
// text from them and reads it with Paste. The source document stays in dbs and the result is in
// pasted, so the two can be compared.
class ClipboardTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        // The objects must exist before the containers are written, or the texts would lack them.
        // The recorder is cleared last, so that nothing from the setup counts as a message of a
        // paste.
        made = AddEveryKind();
        containers = ContainersOf(*dbs);
        ui().Clear();
    }
    // Reads a text into a fresh document.
    bool Paste(const QString& text)
    {
        // Each call replaces the document of the call before, so pointers taken from an earlier
        // paste are no longer valid. Clearing the recorder ties the prompts, status texts and
        // progress values to this one read.
        pasted = std::make_unique<CDatabaseSchema>();
        ui().Clear();
        return DocumentClipboard::LoadDatabaseSchemaFromClipboardText(*pasted, text);
    }
    EveryKind made;
    Containers containers;
    // Null until the first call of Paste.
    std::unique_ptr<CDatabaseSchema> pasted;
};

TEST_F(ClipboardTest, TheCopiedTextGivesEveryObjectWithIdsOfItsOwn)
{
    ASSERT_TRUE(Paste(kOpening + Objects(containers.All()) + kClosing));
    EXPECT_TRUE(Prompts().isEmpty()) << Prompts().join(QStringLiteral("\n")).toStdString();
    // The getter is held as a member pointer so that the same one can be called on both documents;
    // the expected numbers come from the source document and need no upkeep here.
    struct Count {
        const char* kind;
        int32_t (CDatabaseSchema::*count)() const;
    };
    for (const Count& c : {Count{"tables", &CDatabaseSchema::lngTableCount}, Count{"views", &CDatabaseSchema::lngViewCount},
                           Count{"indexes", &CDatabaseSchema::lngIndexCount},
                           Count{"unique constraints", &CDatabaseSchema::lngUniqueConstraintCount},
                           Count{"foreign keys", &CDatabaseSchema::lngForeignKeyCount},
                           Count{"triggers", &CDatabaseSchema::lngTriggerCount},
                           Count{"stored procedures", &CDatabaseSchema::lngStoredProcedureCount},
                           Count{"functions", &CDatabaseSchema::lngFunctionCount},
                           Count{"rules", &CDatabaseSchema::lngRuleCount}, Count{"types", &CDatabaseSchema::lngTypeCount},
                           Count{"check constraints", &CDatabaseSchema::lngCheckConstraintCount},
                           Count{"comments", &CDatabaseSchema::lngCommentCount}})
        EXPECT_EQ((pasted.get()->*c.count)(), (dbs.get()->*c.count)()) << c.kind;
    EXPECT_EQ(pasted->clsTable(1)->strTableName(), made.customers->strTableName());
    EXPECT_EQ(pasted->clsView(1)->strViewName(), made.view->strViewName());
    // Rules come first in the copied text, so the first rule takes the first number of the new
    // document, whatever ID it had in the source.
    EXPECT_EQ(pasted->clsRule(1)->lngRuleID(), 1) << "IDs come from the fresh document's counter";
    // The parent must resolve to the new ID of the pasted table, not to the one it had in the
    // source document.
    EXPECT_EQ(pasted->clsForeignKey(1)->lngParentTableID(), pasted->clsTable(1)->lngTableID());
    EXPECT_EQ(pasted->clsForeignKey(1)->lngReferenceCount(), 1);
    EXPECT_FALSE(pasted->clsForeignKey(1)->blnDirty());
    // ID 0 is never accepted into the index, so asking on its behalf excludes no entry, and False
    // means that no entry has this name. It also shows that the key has a name, as a missing one
    // would count as taken.
    EXPECT_FALSE(pasted->IsDuplicateObjectName(pasted->clsForeignKey(1)->strForeignKeyName(), 0))
        << "pasted keys stay out of the name index";

    // The fresh document after the read.
    EXPECT_TRUE(pasted->blnCopy());
    EXPECT_FALSE(pasted->blnLoadingSchema());
    EXPECT_TRUE(pasted->strPathAndFileName().isEmpty());
    EXPECT_TRUE(pasted->clsNamingConvention()->strFilename().isEmpty()) << "the default convention";
    // The progress bar: 2 at the first child of the section, 2 more after
    // each container.
    ASSERT_FALSE(ui().progressValues.empty());
    // The twelve is the number of containers in the copied text, which makes 24 the highest value;
    // a further container would change it. The list is known not to be empty here, which front()
    // and the dereferenced maximum both need.
    EXPECT_EQ(ui().progressValues.front(), 2);
    EXPECT_EQ(*std::max_element(ui().progressValues.begin(), ui().progressValues.end()), 2 * 12);
}

TEST_F(ClipboardTest, RootAndContainerCases)
{
    const QString tables = containers.tables;
    QString lowerItem = tables;
    // The character after the name must be a space, a closing bracket or a slash, so only the item
    // tags change: </Table> becomes </table>, while <Tables> and <TableProperties> stay as they
    // are.
    lowerItem.replace(QRegularExpression(QStringLiteral("<(/?)Table([ >/])")), QStringLiteral("<\\1table\\2"));
    // Both objects sections hold the same two tables, so the expected count of 2 shows that one
    // section was read. The name and the convention file given here are looked for again after the
    // loop.
    const QString wholeDocument = kOpening
                                  + QStringLiteral("<DatabaseSchemaProperties><strName>Other</strName></DatabaseSchemaProperties>"
                                                   "<NamingConvention strFilename=\"Other.xnc\"/>")
                                  + Objects(tables) + Objects(tables)
                                  + QStringLiteral("<DatabaseSchemaPermissions/>") + kClosing;
    QString upperContainers = tables;
    // Only a start tag without attributes is matched. If the container gained one, just its end
    // tag would change and the text would no longer be XML.
    upperContainers.replace(QStringLiteral("<Tables>"), QStringLiteral("<TABLES>")).replace(QStringLiteral("</Tables>"), QStringLiteral("</TABLES>"));
    const QString keyReaderHeading = QStringLiteral("CForeignKey::");

    // The result and the message are independent: an unknown element is reported and the read
    // still returns true, while text that is not XML returns false without any prompt.
    struct Case {
        const char* name;
        QString text;
        bool result;
        int32_t tableCount;
        int32_t keyCount;
        QString message;   // the start of every message shown (one per item); empty: none
    };
    // The names follow different rules: the root, its format attribute and the containers match in
    // any letter case, but an item must be written exactly, so both small-letter tables are
    // refused. A key whose parent is absent is kept, whereas keys read ahead of all tables are
    // dropped with a message.
    const std::vector<Case> cases = {
        {"not XML", QStringLiteral("<DatabaseSchema strFormat=\"1.0\">"), false, 0, 0, QString()},
        {"another root", QStringLiteral("<Schema strFormat=\"1.0\"/>"), false, 0, 0,
         QStringLiteral("CDatabaseSchema::IsDatabaseSchemaNodeOK( ).  Error. Invalid/Missing Database Schema Node: Schema")},
        {"another format", QStringLiteral("<DatabaseSchema strFormat=\"2.0\"/>"), false, 0, 0,
         QStringLiteral("CDatabaseSchema::IsDatabaseSchemaNodeOK( ).  Error. Invalid Format: 20")},
        {"small letters, comments and white space only",
         QStringLiteral("<databaseschema STRFORMAT=\"1.0\">\r\n\t<!-- nothing -->\r\n</databaseschema>"), true, 0, 0,
         QString()},
        {"containers in any case", kOpening + Objects(upperContainers) + kClosing, true, 2, 0, QString()},
        {"an item in small letters", kOpening + Objects(lowerItem) + kClosing, true, 0, 0,
         QStringLiteral("CDatabaseSchema::LoadAllTables( ).") + CRLF + QStringLiteral("Error.  Unknown Node Type: table")},
        {"an unknown element beside the objects", kOpening + QStringLiteral("<Extra/>") + Objects(tables) + kClosing, true,
         2, 0,
         QStringLiteral("CDatabaseSchema::LoadDatabaseSchemaFromClipboardText( ).") + CRLF
             + QStringLiteral("Error.  Unknown Node Type: Extra")},
        {"an unknown container", kOpening + Objects(QStringLiteral("<Widgets/>") + tables) + kClosing, true, 2, 0,
         QStringLiteral("CDatabaseSchema::LoadPastedDatabaseSchemaObjects( ).") + CRLF
             + QStringLiteral("Error.  Unknown Node Type: Widgets")},
        {"a whole document: properties and convention passed over, one objects section read", wholeDocument, true, 2, 0,
         QString()},
        {"no objects section", kOpening + kClosing, true, 0, 0, QString()},
        {"keys before their tables", kOpening + Objects(containers.keys + tables) + kClosing, true, 2, 0,
         keyReaderHeading},
        {"a key whose parent table the text does not hold",
         kOpening + Objects(WithoutFirstItem(tables, "Table") + containers.keys) + kClosing, true, 1, 1, QString()},
        {"a type bound to a rule the text does not hold", kOpening + Objects(containers.types) + kClosing, true, 0, 0,
         QString()},
        {"an unknown element among the types",
         kOpening + Objects(QStringLiteral("<Types><Typo/></Types>")) + kClosing, true, 0, 0,
         QStringLiteral("CDatabaseSchema::LoadAllPastedTypes( ).") + CRLF + QStringLiteral("Error.  Unknown Node Type: Typo")},
        {"an unknown element among the keys",
         kOpening + Objects(QStringLiteral("<ForeignKeys><Key/></ForeignKeys>")) + kClosing, true, 0, 0,
         QStringLiteral("CDatabaseSchema::LoadAllPastedForeignKeys( ).") + CRLF
             + QStringLiteral("Error.  Unknown Node Type: Key")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Paste(c.text), c.result);
        EXPECT_EQ(pasted->lngTableCount(), c.tableCount);
        EXPECT_EQ(pasted->lngForeignKeyCount(), c.keyCount);
        // The loading flag must be off again after a refused text too, while the copy flag is set
        // only when the read succeeds.
        EXPECT_FALSE(pasted->blnLoadingSchema());
        EXPECT_EQ(pasted->blnCopy(), c.result);
        const QStringList shown = Prompts();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << shown.join(QStringLiteral("\n")).toStdString();
        } else {
            // This ends the whole test and not just the case, so the later cases and the checks
            // after the loop do not run once an expected message is missing.
            ASSERT_FALSE(shown.isEmpty());
            for (const QString& message : shown)
                EXPECT_TRUE(message.startsWith(c.message)) << message.toStdString();
        }
    }

    // The whole document's properties stay those of a fresh document.
    Paste(wholeDocument);
    // Other is the name in the pasted properties, so finding it here would mean that they had been
    // read.
    EXPECT_NE(pasted->strDatabaseSchemaName(), QStringLiteral("Other"));
    EXPECT_TRUE(pasted->clsNamingConvention()->strFilename().isEmpty());

    // The key keeps its parent's root name for the merge, with parent ID 0.
    Paste(kOpening + Objects(WithoutFirstItem(tables, "Table") + containers.keys) + kClosing);
    ASSERT_EQ(pasted->lngForeignKeyCount(), 1);
    EXPECT_EQ(pasted->clsForeignKey(1)->lngParentTableID(), 0);
    EXPECT_EQ(pasted->clsForeignKey(1)->strParentTableRootName(), QStringLiteral("Customers"));
    // With Customers taken out, the remaining table moves to position 1, and the key still finds
    // it as its child.
    EXPECT_EQ(pasted->clsForeignKey(1)->lngChildTableID(), pasted->clsTable(1)->lngTableID());
}

TEST_F(ClipboardTest, APastedTimestampLosesItsSizeWithAnEntry)
{
    // SQL Server refuses Timestamp(8): the pasted column is read as a
    // file's is, without the size, the paste says so, and the script writes
    // the type alone.
    const QString tables = QStringLiteral(
        "<Tables><Table><TableProperties><strRootName>Stamped</strRootName></TableProperties><Columns>"
        "<Column strColumnName=\"Version\"><strColumnName>Version</strColumnName>"
        "<strDataType>Timestamp</strDataType><strSize lngLength=\"8\">UseLength</strSize></Column>"
        "</Columns></Table></Tables>");
    ASSERT_TRUE(Paste(kOpening + Objects(tables) + kClosing));
    ASSERT_EQ(pasted->lngTableCount(), 1);
    const CTable* table = pasted->clsTable(1);
    ASSERT_EQ(table->lngColumnCount(), 1);
    EXPECT_EQ(table->clsColumn(1)->udtColumnProperties().enuSize, NotApplicable);
    // The whole list is compared, so a second prompt would fail the test as well as a different
    // text.
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("CColumn::LoadColumnFromXMLNode(Version).  Error.") + CRLF
                                     + QStringLiteral("The data type Timestamp takes no size. The size (8) has been dropped.")});
    int32_t nameWidth = 0;
    int32_t typeWidth = 0;
    const QString script = table->GenerateSQL(nameWidth, typeWidth);
    EXPECT_TRUE(script.contains(QStringLiteral("Timestamp    NOT NULL,"))) << script.toStdString();
    EXPECT_FALSE(script.contains(QStringLiteral("Timestamp("))) << script.toStdString();
}

TEST_F(ClipboardTest, LimitsDropTheObjectsBeyondThemAndTheReadGoesOn)
{
    // 301 types: the last is refused with the limit message, the loop ends,
    // and the status still closes.
    QString types = QStringLiteral("<Types>");
    const QString type = SmallKindItems(QStringLiteral("Types"));
    // Replace works in place, so each round changes a copy and the template keeps its plain name.
    // The numbers give every type a name of its own, Money1 to Money301, one more than the limit
    // of 300.
    for (int i = 1; i <= 301; ++i)
        types += QString(type).replace(QStringLiteral("Money"), QStringLiteral("Money") + QString::number(i));
    types += QStringLiteral("</Types>");
    ASSERT_TRUE(Paste(kOpening + Objects(types + containers.tables) + kClosing));
    EXPECT_EQ(pasted->lngTypeCount(), CDatabaseSchema::MaximumTypeCount);
    EXPECT_EQ(pasted->lngTableCount(), 2) << "the next container is still read";
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("CDatabaseSchema::LoadAllPastedTypes().  Error.") + CRLF
                                     + QStringLiteral("A Database Schema can contain a maximum of 300 Types.") + CRLF
                                     + CRLF + QStringLiteral("The rest of the Types will not be loaded.")});
    EXPECT_TRUE(ui().statusTexts.contains(QStringLiteral("Now Loading: Types 0%")));
    // The search gives -1 when the text is absent, so a result above 0 means that the closing
    // status was shown, and not as the first one.
    const qsizetype closing = ui().statusTexts.indexOf(QStringLiteral("Now Loading: Types 100%"));
    EXPECT_GT(closing, 0);

    // 51 keys between the same two tables: the 51st is dropped with the
    // limit text; the others are numbered 1 to 50.
    XMLDocument keysXml;
    ASSERT_TRUE(keysXml.LoadXML(containers.keys));
    // Only the item is taken, without its container, so that it can be repeated inside a new one.
    // All 51 copies are identical, with the same two tables and the same name.
    const QString key = OuterText(keysXml.doc().document_element().child("ForeignKey"));
    QString keys = QStringLiteral("<ForeignKeys>");
    for (int i = 0; i < 51; ++i)
        keys += key;
    keys += QStringLiteral("</ForeignKeys>");
    ASSERT_TRUE(Paste(kOpening + Objects(containers.tables + keys) + kClosing));
    ASSERT_EQ(pasted->lngForeignKeyCount(), CDatabaseSchema::MaximumTableForeignKeyCount);
    for (int32_t i = 1; i <= pasted->lngForeignKeyCount(); ++i)
        EXPECT_EQ(pasted->clsForeignKey(i)->lngReferenceCount(), i);
    // Exactly one prompt covers the refused key, and the checks below need it to exist. They
    // compare its start and end and leave the table names between them open.
    ASSERT_EQ(Prompts().size(), 1);
    EXPECT_TRUE(Prompts().front().startsWith(QStringLiteral("CDatabaseSchema::LoadPastedForeignKey().  Error.") + CRLF
                                             + QStringLiteral("The following Table(s) exceed the 50 Foreign Key limit:")))
        << Prompts().front().toStdString();
    EXPECT_TRUE(Prompts().front().endsWith(QStringLiteral(" will be deleted.")));
    // A refused key still used up its ID.
    EXPECT_EQ(pasted->GetCurrentNewSchemaObjectIndex(), pasted->clsTable(2)->lngTableID() + 51);
}
