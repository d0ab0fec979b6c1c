// The "Table" element: the writer against the documented example, the round
// trip through the document's container, and the reader's rules.

#include "TableTestFixture.h"
#include "modXMLUtilities.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using textconstants::CRLF;

// The node sequence of an element's content: adjacent text nodes joined.
void Flatten(const pugi::xml_node& parent, QStringList& tokens)
{
    // Text collects here across neighbouring text and CDATA nodes and becomes one token when
    // another kind of node or the end of the content is met. "a" followed by a CDATA section "b"
    // thus gives the single token "text:ab", so two trees compare equal however their text is
    // split into nodes. Empty text gives no token.
    QString text;
    auto flushText = [&]() {
        if (!text.isEmpty())
            tokens.append(QStringLiteral("text:") + text);
        text.clear();
    };
    for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            text += ToQString(node.value());
            continue;
        }
        // The collected text is written out before the token of the node that ends it, which keeps
        // the tokens in document order. The variable is local to each call, so text before a child
        // element cannot run into the text inside it.
        flushText();
        if (node.type() == pugi::node_comment) {
            tokens.append(QStringLiteral("comment:") + ToQString(node.value()));
        } else if (node.type() == pugi::node_element) {
            // The start token carries the attributes in the order in which they stand, so two
            // elements whose attributes are swapped do not compare equal. The end token after the
            // recursion marks the nesting; without it a child and a following sibling would give
            // the same sequence.
            QString start = QStringLiteral("<") + ToQString(node.name());
            for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute())
                start += QStringLiteral(" ") + ToQString(attribute.name()) + QStringLiteral("=") + ToQString(attribute.value());
            tokens.append(start + QStringLiteral(">"));
            Flatten(node, tokens);
            tokens.append(QStringLiteral("</") + ToQString(node.name()) + QStringLiteral(">"));
        }
    }
    flushText();
}

QStringList Tokens(const pugi::xml_node& parent)
{
    // The list covers the content of parent, not its own name or attributes. Two containers can
    // therefore be compared whatever they are called.
    QStringList tokens;
    Flatten(parent, tokens);
    return tokens;
}

// Lines written with two blanks for each tab of indentation.
QString FromExampleLines(const QStringList& lines)
{
    QStringList converted;
    for (const QString& line : lines) {
        // The blanks are halved with integer division: four leading blanks become two tabs, and an
        // odd one out would be dropped. A line made of blanks alone becomes a line of tabs, which
        // matters because such lines are part of the text between the elements.
        int blanks = 0;
        while (blanks < line.size() && line.at(blanks) == QLatin1Char(' '))
            ++blanks;
        converted.append(QString(blanks / 2, QLatin1Char('\t')) + line.mid(blanks));
    }
    return converted.join(CRLF) + CRLF;
}

} // namespace

// Adds the helpers that carry a table from text to a CTable and back. TableXml and ColumnXml build
// the elements, Load reads one into dbs, SaveTables gives the bytes of a document's tables, and
// ReloadTables reads such bytes into a fresh dbs. Tests that compare bytes chain them: load, save,
// reload, save again. Pointers to tables belong to the document they came from and are good as
// long as it lives.
class TableElementTest : public TableTest {
protected:
    CTable* ExampleTable()
    {
        // The two columns cover the two shapes that the example shows: an identity key without a
        // size, and a nullable column with a length. The table is part of dbs, so tests that save
        // the whole document can ignore the pointer returned here.
        CTable* table = AddTable(QStringLiteral("Customer"), false, QStringLiteral("dbo"));
        udtColumnProperties id = Column(QStringLiteral("CustomerID"), QStringLiteral("Integer"), true);
        id.blnIdentity = true;
        id.lngSeed = 1;
        id.lngIncrement = 1;
        Append(table, id);
        udtColumnProperties name = SizedColumn(QStringLiteral("Name"), QStringLiteral("VarChar"), QStringLiteral("50"));
        name.blnNullable = true;
        Append(table, name);
        table->setLngTop(14);
        table->setLngLeft(14);
        return table;
    }

    // Reads one Table element into a new table of the document, as the document does.
    CTable* Load(const QString& xml)
    {
        XMLDocument document;
        EXPECT_TRUE(document.LoadXML(xml)) << xml.toStdString();
        bool stop = false;
        // A new table is expected at the end of the list, so the count must grow by one and the
        // last position is the table just read. This holds for elements with faults too: the tests
        // of failed reads rely on getting a table back in spite of them.
        const int32_t before = dbs->lngTableCount();
        dbs->LoadTable(document.doc().first_child(), stop);
        EXPECT_EQ(dbs->lngTableCount(), before + 1);
        return dbs->clsTable(dbs->lngTableCount());
    }

    static QString TableXml(const QString& properties, const QString& columns = QString(),
                            const QString& display = QString())
    {
        // The pieces are pasted in as markup, without escaping, so a caller can pass broken or
        // unusual elements on purpose. The properties stand before the columns, and with the
        // display argument left out the text has no Display element at all.
        return QStringLiteral("<Table><TableProperties>") + properties + QStringLiteral("</TableProperties><Columns>")
               + columns + QStringLiteral("</Columns>") + display + QStringLiteral("</Table>");
    }

    static QString ColumnXml(const QString& name, const QString& inner)
    {
        // The name goes in twice, as the attribute and as the first child. Tests of failing
        // columns depend on this: the attribute is the name that survives a failed read, while
        // inner, which follows the name child, brings the fault.
        return QStringLiteral("<Column strColumnName=\"") + name + QStringLiteral("\"><strColumnName>") + name
               + QStringLiteral("</strColumnName>") + inner + QStringLiteral("</Column>");
    }

    QByteArray SaveTables(CDatabaseSchema& document)
    {
        XMLDocument xml;
        // The root element is made here, and SaveAllTables puts the "Tables" container below it.
        // The readers in this class take the same way back: first child of the document, then its
        // child "Tables".
        pugi::xml_node root = xml.doc().append_child("DatabaseSchemaObjects");
        document.SaveAllTables(root, QStringLiteral("\t"), QString());
        return xml.ToBytes();
    }

    // The tables SaveTables gave, read into a new document (on the test
    // window) that takes the place of dbs; its only table.
    CTable* ReloadTables(const QByteArray& saved)
    {
        // Assigning the new document destroys the old one, and with it the tables that callers
        // still point to, so they have to take the returned pointer in place of their own. EXPECT
        // does not leave the function and ASSERT cannot be used in one that returns a value; hence
        // the null result when the count is not 1, which callers test before they go on.
        dbs = std::make_unique<CDatabaseSchema>();
        dbs->setFrmTarget(&window);
        XMLDocument document;
        EXPECT_TRUE(document.LoadBytes(saved));
        dbs->LoadAllTables(document.doc().first_child().child("Tables"), QString());
        EXPECT_EQ(dbs->lngTableCount(), 1);
        return dbs->lngTableCount() == 1 ? dbs->clsTable(1) : nullptr;
    }
};

TEST_F(TableElementTest, WriterMatchesTheExampleNodeForNode)
{
    CTable* table = ExampleTable();
    XMLDocument document;
    pugi::xml_node container = document.doc().append_child("Tables");
    table->SaveTable(container, QString());

    // The lines of blanks are not decoration. They stand for the white space that the writer puts
    // between elements, and that white space ends up in the text tokens. Between two properties
    // there are two line breaks, the first followed by a line of indentation alone. Taking out one
    // of these lines, or changing its number of blanks, changes a token and fails the comparison.
    const QStringList example = {
        "  ",
        "  <!-- Customer -->",
        "  <Table>",
        "    ",
        "    <TableProperties>",
        "      ",
        "      <strRootName>Customer</strRootName>",
        "      ",
        "      <blnUsePrimaryKeyReferencesPrefix>FALSE</blnUsePrimaryKeyReferencesPrefix>",
        "      ",
        "      <strPrimaryKeyReferencesPrefix/>",
        "      ",
        "      <blnUseNamingConvention>FALSE</blnUseNamingConvention>",
        "      ",
        "      <strCustomPrefix/>",
        "      ",
        "      <strCustomSuffix/>",
        "      ",
        "      <strPrimaryKeyType>Clustered</strPrimaryKeyType>",
        "      ",
        "      <lngFillFactor>0</lngFillFactor>",
        "      ",
        "      <strCreateOn/>",
        "      ",
        "      <strOwner>dbo</strOwner>",
        "      ",
        "      <strCreateTextImageOn/>",
        "      ",
        "      <strDescription/>",
        "      ",
        "    </TableProperties>",
        "    ",
        "    <Columns>",
        "      ",
        "      <Column strColumnName=\"CustomerID\">",
        "        ",
        "        <strColumnName>CustomerID</strColumnName>",
        "        ",
        "        <strDataType>Integer</strDataType>",
        "        ",
        "        <blnPrimaryKey>True</blnPrimaryKey>",
        "        ",
        "        <strSize>NotApplicable</strSize>",
        "        ",
        "        <Identity lngSeed=\"1\" lngIncrement=\"1\"/>",
        "        ",
        "      </Column>",
        "      ",
        "      <Column strColumnName=\"Name\">",
        "        ",
        "        <strColumnName>Name</strColumnName>",
        "        ",
        "        <strDataType>VarChar</strDataType>",
        "        ",
        "        <strSize lngLength=\"50\">UseLength</strSize>",
        "        ",
        "        <blnNullable>True</blnNullable>",
        "        ",
        "      </Column>",
        "    ",
        "    </Columns>",
        "    ",
        "    <Display lngTop=\"14\" lngLeft=\"14\"/>",
        "  ",
        "  </Table>",
    };
    XMLDocument expected;
    // One side is a tree built by the writer, the other one parsed from text, so they are compared
    // by tokens and not by bytes. The example is wrapped in an element of its own because it
    // starts with text and a comment, and its tokens are then those of the wrapper's content.
    ASSERT_TRUE(expected.LoadXML(QStringLiteral("<Tables>") + FromExampleLines(example) + QStringLiteral("</Tables>")));
    EXPECT_EQ(Tokens(container), Tokens(expected.doc().first_child()));
    EXPECT_FALSE(table->blnDirty());

    // Writing again gives the same text.
    XMLDocument again;
    // A fresh document with the same root receives the second write, so the whole byte sequences
    // can be compared. A difference would mean that the first save had altered the table or left
    // something behind that the next one picks up.
    table->SaveTable(again.doc().append_child("Tables"), QString());
    EXPECT_EQ(again.ToBytes(), document.ToBytes());
}

TEST_F(TableElementTest, ConventionTablesOmitTheCustomPartsAndHiddenTablesSayTheyAre)
{
    CTable* table = AddTable(QStringLiteral("Customer"), true);
    udtTableProperties record = table->udtTableProperties();
    // Hidden tables carry blnDisplay in their Display element. The example table, which is shown,
    // is written without that attribute, so its presence is itself a sign of a table that is not
    // displayed.
    record.blnDisplay = false;
    table->setUdtTableProperties(record);
    XMLDocument document;
    table->SaveTable(document.doc().append_child("Tables"), QString());
    const QString text = document.ToString();
    EXPECT_FALSE(text.contains(QStringLiteral("strCustomPrefix")));
    EXPECT_FALSE(text.contains(QStringLiteral("strCustomSuffix")));
    // The comment before the element carries the finished table name and not the root. With the
    // naming convention on, the root Customer becomes TCustomers; in the example without it, the
    // comment repeats the root unchanged.
    EXPECT_TRUE(text.contains(QStringLiteral("<!-- TCustomers -->")));
    EXPECT_TRUE(text.contains(QStringLiteral("blnDisplay=\"False\"")));
}

TEST_F(TableElementTest, TablesRoundTripThroughTheirContainer)
{
    ExampleTable();
    CTable* other = AddTable(QStringLiteral("Order Line"), true);
    // The columns of this table are chosen for values that a reader could lose or replace by a
    // default: a negative seed and increment, precision with scale, a default, a computed value
    // and the length MAX. The table record below adds a two-line description, a key type, a fill
    // factor and the two storage names.
    udtColumnProperties seeded = Column(QStringLiteral("LineID"), QStringLiteral("BigInt"), true);
    seeded.blnIdentity = true;
    seeded.lngSeed = -1000;
    seeded.lngIncrement = -1;
    Append(other, seeded);
    udtColumnProperties amount = Column(QStringLiteral("Amount"), QStringLiteral("Decimal"));
    amount.enuSize = UsePrecision;
    amount.lngPrecision = 18;
    amount.lngScale = 2;
    amount.strDefault = QStringLiteral("0");
    Append(other, amount);
    udtColumnProperties total = Column(QStringLiteral("Total"), QStringLiteral("Integer"));
    total.strComputedValue = QStringLiteral("Amount * 2");
    Append(other, total);
    Append(other, SizedColumn(QStringLiteral("Notes"), QStringLiteral("VarChar"), QStringLiteral("MAX")));
    udtTableProperties record = other->udtTableProperties();
    record.blnDisplay = false;
    // The line break is a carriage return with a line feed. The reader gives a lone line feed back
    // as this pair, so a description must hold the pair here for the field to come back the same.
    record.strDescription = QStringLiteral("Line one\r\nLine two");
    record.udtPrimaryKey.enuIndexType = 1;
    record.udtPrimaryKey.lngFillFactor = 80;
    record.strCreateOn = QStringLiteral("DATA");
    record.strCreateTextImageOn = QStringLiteral("BLOBS");
    other->setUdtTableProperties(record);
    CTable* custom = AddTable(QStringLiteral("Misc"));
    // The variable is refilled from custom before a field is changed. Without this, the record
    // written back would still be that of the table before it, with its root name and settings.
    record = custom->udtTableProperties();
    record.udtCustomNamingConventionItem.strPrefix = QStringLiteral("tbl");
    custom->setUdtTableProperties(record);

    const QByteArray first = SaveTables(*dbs);

    CDatabaseSchema loaded;
    XMLDocument document;
    ASSERT_TRUE(document.LoadBytes(first));
    loaded.LoadAllTables(document.doc().first_child().child("Tables"), QString());
    loaded.UpdateAllReferenceNames(true, false, false);
    ASSERT_EQ(loaded.lngTableCount(), 3);
    // A few fields are checked by hand before the bytes are compared. A value lost in both the
    // reader and the writer's output would otherwise go unnoticed, because two equal texts only
    // show that both documents hold the same.
    EXPECT_EQ(loaded.clsTable(2)->clsColumn(1)->udtColumnProperties().lngSeed, -1000);
    EXPECT_EQ(loaded.clsTable(2)->clsColumn(1)->udtColumnProperties().lngIncrement, -1);
    EXPECT_EQ(loaded.clsTable(2)->strTableName(), QStringLiteral("TOrderLines"));
    EXPECT_EQ(loaded.clsTable(3)->strTableName(), QStringLiteral("tblMisc"));
    EXPECT_FALSE(loaded.clsTable(2)->blnDisplay());
    EXPECT_FALSE(loaded.clsTable(2)->blnDirty());
    EXPECT_EQ(SaveTables(loaded), first);
}

TEST_F(TableElementTest, SizesAndDefaultsTheEditorsRefuseStillLoadAndKeepTheirBytes)
{
    // Written before the editors refused them: kept as they are.
    CTable* table = AddTable(QStringLiteral("Legacy"));
    // SQL Server would refuse each of the values used here: a decimal precision ends at 38, a
    // plain varchar length at 8000, and char has no MAX. The default is no expression at all. All
    // of these types do take a size, which sets them apart from the sizes that the reader drops in
    // the next test.
    udtColumnProperties wide = Column(QStringLiteral("Amount"), QStringLiteral("Decimal"));
    wide.enuSize = UsePrecision;
    wide.lngPrecision = 99;
    wide.lngScale = 2;
    wide.strDefault = QStringLiteral("((( not sql");
    Append(table, wide);
    Append(table, SizedColumn(QStringLiteral("Notes"), QStringLiteral("VarChar"), QStringLiteral("9000")));
    Append(table, SizedColumn(QStringLiteral("Code"), QStringLiteral("Char"), QStringLiteral("MAX")));
    const QByteArray first = SaveTables(*dbs);

    CDatabaseSchema loaded;
    XMLDocument document;
    ASSERT_TRUE(document.LoadBytes(first));
    loaded.LoadAllTables(document.doc().first_child().child("Tables"), QString());
    loaded.UpdateAllReferenceNames(true, false, false);
    ASSERT_EQ(loaded.lngTableCount(), 1);
    const udtColumnProperties amount = loaded.clsTable(1)->clsColumn(1)->udtColumnProperties();
    EXPECT_EQ(amount.lngPrecision, 99);
    EXPECT_EQ(amount.strDefault, QStringLiteral("((( not sql"));
    EXPECT_EQ(loaded.clsTable(1)->clsColumn(2)->udtColumnProperties().lngLength, QStringLiteral("9000"));
    EXPECT_EQ(loaded.clsTable(1)->clsColumn(3)->udtColumnProperties().lngLength, QStringLiteral("MAX"));
    EXPECT_EQ(SaveTables(loaded), first);
}

TEST_F(TableElementTest, ASizeOnATypeThatTakesNoneIsDroppedWithAnEntry)
{
    // SQL Server refuses SmallInt(8001): the load drops the size and says
    // so; a type that takes a size keeps it, MAX included.
    struct Case {
        const char* name;
        const char* type;
        const char* size;        // the strSize element
        const char* dropped;     // the size the entry names; null: kept
    };
    const Case cases[] = {
        {"Qty", "SmallInt", "<strSize lngLength=\"8001\">UseLength</strSize>", "(8001)"},
        {"Total", "BigInt", "<strSize lngPrecision=\"19\" lngScale=\"0\">UsePrecision</strSize>", "(19,0)"},
        {"Flag", "bit", "<strSize lngLength=\"1\">uselength</strSize>", "(1)"},
        {"Stamp", "DateTime", "<strSize lngLength=\"MAX\">UseLength</strSize>", "(MAX)"},
        {"Price", "Money", "<strSize lngPrecision=\"19\" lngScale=\"4\">UsePrecision</strSize>", "(19,4)"},
        {"Count", "Integer", "<strSize lngLength=\"10\">UseLength</strSize>", "(10)"},
        {"Notes", "Text", "<strSize lngLength=\"16\">UseLength</strSize>", "(16)"},
        {"Body", "VarChar", "<strSize lngLength=\"MAX\">UseLength</strSize>", nullptr},
        {"Wide", "nVarChar", "<strSize lngLength=\"MAX\">UseLength</strSize>", nullptr},
        {"Blob", "VarBinary", "<strSize lngLength=\"MAX\">UseLength</strSize>", nullptr},
        {"Amount", "Decimal", "<strSize lngPrecision=\"18\" lngScale=\"2\">UsePrecision</strSize>", nullptr},
        {"Ratio", "Float", "<strSize lngPrecision=\"53\" lngScale=\"0\">UsePrecision</strSize>", nullptr},
        {"Plain", "Integer", "<strSize>NotApplicable</strSize>", nullptr},
        // Timestamp is no storage type, but the convention offers it and it
        // takes no size either.
        {"Version", "Timestamp", "<strSize lngLength=\"8\">UseLength</strSize>", "(8)"},
        {"RowStamp", "timestamp", "<strSize lngPrecision=\"8\" lngScale=\"0\">UsePrecision</strSize>", "(8,0)"},
    };
    // All the columns go into one table, in the order of the rows. Row i therefore becomes the
    // column at position i + 1, and the entries shown must follow the same order.
    QString columns;
    for (const Case& c : cases)
        columns += ColumnXml(QString::fromLatin1(c.name), QStringLiteral("<strDataType>") + QString::fromLatin1(c.type)
                                                            + QStringLiteral("</strDataType>") + QString::fromLatin1(c.size));
    ui().Clear();
    CTable* table = Load(TableXml(QStringLiteral("<strRootName>Sizes</strRootName>"), columns));
    ASSERT_EQ(table->lngColumnCount(), int32_t(std::size(cases)));
    // The expected entries are collected while the rows are checked and compared as one list after
    // the loop. That comparison covers the kept sizes too: an entry for a column that keeps its
    // size would make the lists differ.
    QStringList entries;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const udtColumnProperties record = table->clsColumn(int32_t(i) + 1)->udtColumnProperties();
        SCOPED_TRACE(c.name);
        if (c.dropped != nullptr) {
            EXPECT_EQ(record.enuSize, NotApplicable);
            EXPECT_EQ(table->clsColumn(int32_t(i) + 1)->strLengthPrecision(), QString());
            entries.append(QStringLiteral("CColumn::LoadColumnFromXMLNode(") + QString::fromLatin1(c.name)
                           + QStringLiteral(").  Error.\r\nThe data type ") + QString::fromLatin1(c.type)
                           + QStringLiteral(" takes no size. The size ") + QString::fromLatin1(c.dropped)
                           + QStringLiteral(" has been dropped."));
        } else if (QString::fromLatin1(c.size).contains(QStringLiteral("Use"))) {
            // The search for "Use" is case-sensitive and leaves out the column Plain, whose
            // element says NotApplicable and which is right to have no size. The lower-case
            // "uselength" belongs to Flag, whose size is dropped, so it does not come this way.
            EXPECT_NE(record.enuSize, NotApplicable);
        }
    }
    EXPECT_EQ(ShownMessages(), entries);
    // The positions are those of the rows above: 8 is Body with the length MAX, 11 is Amount with
    // precision 18 and scale 2. A row put in before them moves these numbers.
    EXPECT_EQ(table->clsColumn(8)->strLengthPrecision(), QStringLiteral("(MAX)"));
    EXPECT_EQ(table->clsColumn(11)->strLengthPrecision(), QStringLiteral("(18,2)"));
    // The script writes the type alone, in the convention's spelling.
    int32_t nameWidth = 0;
    int32_t typeWidth = 0;
    // The patterns below allow a run of blanks after the name and after the type, because the
    // script pads both to a common width. RowStamp was read as "timestamp" and must come out as
    // "Timestamp".
    const QString script = table->GenerateSQL(nameWidth, typeWidth);
    EXPECT_TRUE(script.contains(QRegularExpression(QStringLiteral("\tVersion +Timestamp +NOT NULL,\r\n"))))
        << script.toStdString();
    EXPECT_TRUE(script.contains(QRegularExpression(QStringLiteral("\tRowStamp +Timestamp +NOT NULL,\r\n"))))
        << script.toStdString();
    // What is left round-trips: save, load, save give the same bytes, with
    // no entry on the second load.
    const QByteArray first = SaveTables(*dbs);
    // Three columns still use a length: Body, Wide and Blob. The dropped ones are written without
    // one, and Amount and Ratio use a precision.
    EXPECT_EQ(first.count("UseLength"), 3);
    // The entries of the first load are cleared, so that the check after reloading speaks for the
    // second load alone. It must be silent, since the sizes that caused entries were not written.
    ui().Clear();
    CTable* reloaded = ReloadTables(first);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_TRUE(ShownMessages().isEmpty());
    EXPECT_EQ(SaveTables(*dbs), first);
}

TEST_F(TableElementTest, ReaderAcceptsAnyLetterCaseAndTheFlagSpellings)
{
    const struct {
        QString text;
        bool value;
    } flags[] = {{"TRUE", true}, {"true", true}, {"False", false}, {"FALSE", false}, {"0", false}, {"1", true},
                 {"-1", true}};
    int n = 0;
    for (const auto& f : flags) {
        // The same flag text is put in four places: two properties of the table, one of the column
        // and an attribute of Display. This shows that they follow the same rule. Numbers work as
        // flags as well: 0 is false, 1 and -1 are true.
        SCOPED_TRACE(f.text.toStdString());
        // Each case its own name: a second table of a name read is renamed.
        const QString root = QStringLiteral("Flags%1").arg(++n);
        CTable* table = Load(QStringLiteral("<Table><TABLEPROPERTIES><strrootname>") + root
                             + QStringLiteral("</strrootname><BLNUSENAMINGCONVENTION>")
                             + f.text + QStringLiteral("</BLNUSENAMINGCONVENTION><blnUsePrimaryKeyReferencesPrefix>")
                             + f.text
                             + QStringLiteral("</blnUsePrimaryKeyReferencesPrefix></TABLEPROPERTIES><columns>"
                                              "<COLUMN strColumnName=\"A\"><STRCOLUMNNAME>A</STRCOLUMNNAME>"
                                              "<strdatatype>integer</strdatatype><BLNNULLABLE>")
                             + f.text + QStringLiteral("</BLNNULLABLE></COLUMN></columns><display blnDisplay=\"")
                             + f.text + QStringLiteral("\"/></Table>"));
        EXPECT_EQ(table->udtTableProperties().blnUseNamingConvention, f.value);
        EXPECT_EQ(table->udtTableProperties().blnUsePrimaryKeyReferencesPrefix, f.value);
        EXPECT_EQ(table->udtTableProperties().strRootName, root);
        ASSERT_EQ(table->lngColumnCount(), 1);
        // The element says "integer" and the column says "Integer": a known data type is taken in
        // any letter case and held in the convention's spelling.
        EXPECT_EQ(table->clsColumn(1)->strDataType(), QStringLiteral("Integer"));
        EXPECT_EQ(table->clsColumn(1)->udtColumnProperties().blnNullable, f.value);
        EXPECT_EQ(table->blnDisplay(), f.value);
        // Reading fills the table without leaving it marked as changed or as being edited, so a
        // document just opened does not look modified.
        EXPECT_FALSE(table->blnDirty());
        EXPECT_FALSE(table->blnBeingEdited());
    }
    // Checked once after the loop, for the seven tables together. Element names in odd letter case
    // would show up here as entries about unknown nodes.
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
}

TEST_F(TableElementTest, PropertiesAreReadAsTheElementSays)
{
    CTable* table = Load(TableXml(QStringLiteral(
        "<strRootName>Order Lines!</strRootName>"
        "<strPrimaryKeyReferencesPrefix>  ") + QString(70, QLatin1Char('p')) + QStringLiteral("  </strPrimaryKeyReferencesPrefix>"
        "<blnUseNamingConvention>FALSE</blnUseNamingConvention>"
        "<strCustomPrefix>tbl</strCustomPrefix>"
        "<strPrimaryKeyType> clustered </strPrimaryKeyType>"
        "<lngFillFactor>050</lngFillFactor>"
        "<strOwner>  dbo </strOwner>"
        "<strCreateOn>[PRIMARY]</strCreateOn>"
        "<strDescription>one\ntwo</strDescription>"),
        QString(), QStringLiteral("<Display lngTop=\"-20\" lngLeft=\" 30 \"/>")));
    // The texts are cleaned on the way in. "Order Lines!" loses the blank and the exclamation
    // mark, the 70 letters of the prefix lose the blanks around them and are cut to 64, "050" is
    // read as the number 50, and "[PRIMARY]" loses its brackets. The positions accept a negative
    // number and one with blanks around it.
    const udtTableProperties record = table->udtTableProperties();
    EXPECT_EQ(record.strRootName, QStringLiteral("OrderLines"));
    EXPECT_EQ(table->strPrimaryKeyReferencesPrefix(), QString(64, QLatin1Char('p')));
    EXPECT_EQ(record.udtCustomNamingConventionItem.strPrefix, QStringLiteral("tbl"));
    EXPECT_EQ(record.udtPrimaryKey.enuIndexType, 0);
    EXPECT_EQ(record.udtPrimaryKey.lngFillFactor, 50);
    EXPECT_EQ(record.strOwner, QStringLiteral("dbo"));
    EXPECT_EQ(record.strCreateOn, QStringLiteral("PRIMARY"));
    EXPECT_EQ(record.strDescription, QStringLiteral("one\r\ntwo"));
    EXPECT_EQ(record.lngTop, -20);
    EXPECT_EQ(record.lngLeft, 30);

    const struct {
        QString text;
        int32_t type;
    } keyTypes[] = {{"NonClustered", 1}, {"", 1}, {"Clustrd", 1}, {"CLUSTERED", 0}};
    // Clustered is taken where the text says so, in any letter case and with blanks around it; an
    // empty or misspelled type such as "Clustrd" falls back to 1 without failing the read. The
    // fill factor is held to its upper limit in the same way: 150 becomes 100.
    for (const auto& k : keyTypes) {
        CTable* keyed = Load(TableXml(QStringLiteral("<strRootName>K</strRootName><strPrimaryKeyType>") + k.text
                                      + QStringLiteral("</strPrimaryKeyType><lngFillFactor>150</lngFillFactor>")));
        EXPECT_EQ(keyed->udtTableProperties().udtPrimaryKey.enuIndexType, k.type) << k.text.toStdString();
        EXPECT_EQ(keyed->udtTableProperties().udtPrimaryKey.lngFillFactor, 100);
    }
    // Without TableProperties the table keeps the root of a new table.
    CTable* bare = Load(QStringLiteral("<Table/>"));
    // An element without content still gives a usable table, with the root name of a new one and
    // shown on the diagram.
    EXPECT_EQ(bare->udtTableProperties().strRootName, QStringLiteral("NewTable"));
    EXPECT_TRUE(bare->blnDisplay());
}

TEST_F(TableElementTest, ConversionFailuresEndThePartTheyMeet)
{
    // The order of the properties matters here. The owner stands before the flag that cannot be
    // read, the storage name after it. The owner is therefore stored and cleaned from "d b-o" to
    // "dbo", while the storage name keeps its empty value because reading of the properties ends
    // at "yes".
    CTable* table = Load(TableXml(QStringLiteral("<strRootName>Broken</strRootName><strOwner>d b-o</strOwner>"
                                                 "<blnUseNamingConvention>yes</blnUseNamingConvention>"
                                                 "<strCreateOn>NeverRead</strCreateOn>"),
                                  ColumnXml(QStringLiteral("Kept"), QStringLiteral("<strDataType>Integer</strDataType>"))));
    EXPECT_EQ(table->udtTableProperties().strOwner, QStringLiteral("dbo"));   // scrubbed though the read failed
    EXPECT_EQ(table->udtTableProperties().strCreateOn, QString());
    EXPECT_EQ(table->lngColumnCount(), 1);   // the rest of the table is still read
    // The size is asserted before the first entry is used, since indexing an empty list would end
    // the whole test program. One entry also means that the columns read after the failure raised
    // none.
    ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
    EXPECT_EQ(HeadlessUI().messageBoxes[0].prompt,
              QStringLiteral("CTable::LoadTableProperties(Broken).  Error#13: Type mismatch"));

    // The rows fail in three different readers: table properties, display properties and columns.
    // The texts are a number with letters after it, a number with a comma in it, the length "max"
    // in lower case where "MAX" would be accepted, and a seed of 99999999999, which does not fit
    // in 32 bits and is therefore reported as an overflow and not as a type mismatch.
    const struct {
        QString xml;
        QString entryStart;
    } failures[] = {
        {TableXml(QStringLiteral("<strRootName>F</strRootName><lngFillFactor>80.5abc</lngFillFactor>")),
         "CTable::LoadTableProperties(F).  Error#13"},
        {TableXml(QStringLiteral("<strRootName>D</strRootName>"), QString(),
                  QStringLiteral("<Display lngTop=\"5,000\" lngLeft=\"7\"/>")),
         "CTable::LoadDisplayProperties(D).  Error#13"},
        {TableXml(QStringLiteral("<strRootName>C</strRootName>"),
                  ColumnXml(QStringLiteral("Small"), QStringLiteral("<strDataType>VarChar</strDataType>"
                                                                    "<strSize lngLength=\"max\">UseLength</strSize>"))),
         "CColumn::LoadColumnFromXMLNode(Small).  Error#13"},
        {TableXml(QStringLiteral("<strRootName>O</strRootName>"),
                  ColumnXml(QStringLiteral("Big"), QStringLiteral("<strDataType>Integer</strDataType>"
                                                                  "<Identity lngSeed=\"99999999999\"/>"))),
         "CColumn::LoadColumnFromXMLNode(Big).  Error#6: Overflow"},
    };
    for (const auto& f : failures) {
        // The entries are cleared in front of each load, so the one at index 0 belongs to the
        // element just read.
        HeadlessUI().Clear();
        Load(f.xml);
        ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u) << f.entryStart.toStdString();
        EXPECT_TRUE(HeadlessUI().messageBoxes[0].prompt.startsWith(f.entryStart))
            << HeadlessUI().messageBoxes[0].prompt.toStdString();
    }
    // A column whose reading failed keeps its attribute name and the values of a new column.
    CTable* column = dbs->clsTable(dbs->lngTableCount() - 1);
    ASSERT_EQ(column->lngColumnCount(), 1);
    EXPECT_EQ(column->clsColumn(1)->strColumnName(), QStringLiteral("Small"));
    EXPECT_EQ(column->clsColumn(1)->strDataType(), QString());

    // ... unless an earlier column has that name already: then it is dropped.
    HeadlessUI().Clear();
    // The second column goes through two steps, each with an entry. First its flag "maybe" fails,
    // and the column falls back to the attribute name "code"; then that name meets "Code", which
    // is the same name in another letter case, and the column is dropped. The entry about the drop
    // is therefore the one at index 1.
    CTable* doubled = Load(TableXml(QStringLiteral("<strRootName>Twice</strRootName>"),
                                    ColumnXml(QStringLiteral("Code"), QStringLiteral("<strDataType>Integer</strDataType>"))
                                        + ColumnXml(QStringLiteral("code"), QStringLiteral("<blnNullable>maybe</blnNullable>"))));
    EXPECT_EQ(ColumnNames(doubled), QStringList({"Code"}));
    ASSERT_EQ(HeadlessUI().messageBoxes.size(), 2u);
    EXPECT_EQ(HeadlessUI().messageBoxes[1].prompt,
              QStringLiteral("CTable::LoadColumn(Twice). Error.\r\nColumn name not valid or already loaded: code\r\n"
                             "Column will be dropped."));
}

TEST_F(TableElementTest, ReaderAndWriterSayWhetherEveryPartWasHandled)
{
    // A part whose reading fails makes the reader answer false; a column whose
    // reading fails is kept under its name and does not.
    const struct {
        QString xml;
        bool read;
    } cases[] = {
        {TableXml(QStringLiteral("<strRootName>Good</strRootName>"),
                  ColumnXml(QStringLiteral("Kept"), QStringLiteral("<strDataType>Integer</strDataType>"))),
         true},
        {TableXml(QStringLiteral("<strRootName>F</strRootName><lngFillFactor>80.5abc</lngFillFactor>")), false},
        {TableXml(QStringLiteral("<strRootName>D</strRootName>"), QString(),
                  QStringLiteral("<Display lngTop=\"5,000\" lngLeft=\"7\"/>")),
         false},
        {TableXml(QStringLiteral("<strRootName>C</strRootName>"),
                  ColumnXml(QStringLiteral("Small"), QStringLiteral("<strDataType>VarChar</strDataType>"
                                                                    "<strSize lngLength=\"max\">UseLength</strSize>"))),
         true},
    };
    int32_t host = 0;
    for (const auto& c : cases) {
        XMLDocument document;
        ASSERT_TRUE(document.LoadXML(c.xml));
        // The reader is called on a table that is already in the document, not through LoadTable
        // as in Load, because the answer of LoadTableFromXMLNode itself is wanted. The number in
        // the name gives each round a table name of its own.
        CTable* table = AddTable(QStringLiteral("Host") + QString::number(++host));
        EXPECT_EQ(table->LoadTableFromXMLNode(document.doc().first_child()), c.read) << c.xml.toStdString();
    }

    XMLDocument written;
    // The writer answers in the same manner: true when the parts of the table were written.
    EXPECT_TRUE(ExampleTable()->SaveTable(written.doc().append_child("Tables"), QString()));
}

TEST_F(TableElementTest, ColumnsKeptAfterAFailedReadGiveTheSameBytesOnTheSecondRead)
{
    // The attribute name of a column whose reading fails is held to the column
    // name rule: cut to the maximum and unique within the table.
    const QString longName = QString(150, QLatin1Char('n'));
    const QString cutName = QString(128, QLatin1Char('n'));
    const QString failing = QStringLiteral("<blnPrimaryKey>x</blnPrimaryKey>");
    const struct {
        const char* label;
        QString columns;
        QStringList names;
    } cases[] = {
        {"long name", ColumnXml(longName, failing), {cutName}},
        {"long name taken once cut",
         ColumnXml(cutName, QStringLiteral("<strDataType>Integer</strDataType>")) + ColumnXml(longName, failing),
         {cutName, QString(125, QLatin1Char('n')) + QStringLiteral("_1")}},
        {"name the element writes", ColumnXml(QStringLiteral("Kept"), failing), {QStringLiteral("Kept")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new document for each case: the saved bytes then hold just this table, and the root
        // name Kept, used in all the cases, does not have to be changed to be unique.
        dbs = std::make_unique<CDatabaseSchema>();
        dbs->setFrmTarget(&window);
        CTable* table = Load(TableXml(QStringLiteral("<strRootName>Kept</strRootName>"), c.columns));
        EXPECT_EQ(ColumnNames(table), c.names);
        const QByteArray first = SaveTables(*dbs);

        CDatabaseSchema second;
        XMLDocument document;
        ASSERT_TRUE(document.LoadBytes(first));
        second.LoadAllTables(document.doc().first_child().child("Tables"), QString());
        ASSERT_EQ(second.lngTableCount(), 1);
        // The second read must find the names in order as they are. If a kept name still broke the
        // rule, this read would cut or renumber it again, and the file would change with each load
        // and save.
        EXPECT_EQ(ColumnNames(second.clsTable(1)), c.names);
        EXPECT_EQ(SaveTables(second), first);
    }
}

TEST_F(TableElementTest, ColumnSizesAndIdentityAsRead)
{
    // The letters match the positions 1 to 6 used below. A has the size text but no length and
    // gets "0"; C shows that blanks and a leading zero go, " 050 " giving "50"; E has an empty
    // Identity, which means seed 0 and increment 1, whereas F without the element keeps increment
    // 0. The unknown size text of F counts as no size and does not fail the read.
    const QString columns =
        ColumnXml(QStringLiteral("A"), QStringLiteral("<strDataType>VarChar</strDataType><strSize>uselength</strSize>"))
        + ColumnXml(QStringLiteral("B"), QStringLiteral("<strDataType>VarChar</strDataType><strSize lngLength=\"MAX\">UseLength</strSize>"))
        + ColumnXml(QStringLiteral("C"), QStringLiteral("<strDataType>VarChar</strDataType><strSize lngLength=\" 050 \">UseLength</strSize>"))
        + ColumnXml(QStringLiteral("D"), QStringLiteral("<strDataType>Decimal</strDataType><strSize lngPrecision=\"10\" lngScale=\"3\">useprecision</strSize>"))
        + ColumnXml(QStringLiteral("E"), QStringLiteral("<strDataType>Integer</strDataType><Identity/>"))
        + ColumnXml(QStringLiteral("F"), QStringLiteral("<strDataType>Integer</strDataType><strSize>Other</strSize>"));
    CTable* table = Load(TableXml(QStringLiteral("<strRootName>Sizes</strRootName>"), columns));
    ASSERT_EQ(table->lngColumnCount(), 6);
    auto record = [&](int32_t i) { return table->clsColumn(i)->udtColumnProperties(); };
    EXPECT_EQ(record(1).enuSize, UseLength);
    EXPECT_EQ(record(1).lngLength, QStringLiteral("0"));
    EXPECT_EQ(record(2).lngLength, QStringLiteral("MAX"));
    EXPECT_EQ(record(3).lngLength, QStringLiteral("50"));
    EXPECT_EQ(record(4).enuSize, UsePrecision);
    EXPECT_EQ(record(4).lngPrecision, 10);
    EXPECT_EQ(record(4).lngScale, 3);
    EXPECT_TRUE(record(5).blnIdentity);
    EXPECT_EQ(record(5).lngSeed, 0);
    EXPECT_EQ(record(5).lngIncrement, 1);
    EXPECT_FALSE(record(6).blnIdentity);
    EXPECT_EQ(record(6).lngIncrement, 0);
    EXPECT_EQ(record(6).enuSize, NotApplicable);
    // The loaded state is every column's before-edit state.
    EXPECT_EQ(record(4).strColumnNameBeforeEdit, QStringLiteral("D"));
    EXPECT_EQ(record(4).strDataTypeBeforeEdit, QStringLiteral("Decimal"));
}

TEST_F(TableElementTest, RepeatedLengthsReadAsEachAttributeSays)
{
    // The order is the point of this list. A length is followed by the same one, by the same one
    // with a blank or a leading zero, by another one and by none at all. The entry after the
    // second MAX has no attribute and must give "0"; a reader that went on using the length before
    // it would give MAX.
    const char* lengths[] = {"7", "7", " 7", "9", "7", "MAX", "MAX", nullptr, "7", " MAX", "07"};
    const char* expected[] = {"7", "7", "7", "9", "7", "MAX", "MAX", "0", "7", "MAX", "7"};
    QString columns;
    for (size_t i = 0; i < std::size(lengths); ++i) {
        const QString size = lengths[i] ? QStringLiteral("<strSize lngLength=\"%1\">UseLength</strSize>").arg(QLatin1String(lengths[i]))
                                        : QStringLiteral("<strSize>UseLength</strSize>");
        columns += ColumnXml(QStringLiteral("C%1").arg(i), QStringLiteral("<strDataType>VarChar</strDataType>") + size);
    }
    CTable* table = Load(TableXml(QStringLiteral("<strRootName>Lengths</strRootName>"), columns));
    ASSERT_EQ(table->lngColumnCount(), int32_t(std::size(lengths)));
    for (size_t i = 0; i < std::size(lengths); ++i)
        EXPECT_EQ(table->clsColumn(int32_t(i) + 1)->udtColumnProperties().lngLength, QLatin1String(expected[i])) << i;
}

TEST_F(TableElementTest, RepeatedDefaultsReadAsEachElementSays)
{
    // Elements with the same bytes share one text; any other element, and
    // one whose bytes were last met several defaults ago, is read as it says.
    const char* defaults[] = {"0",   "0",   " 0 ",   "getdate()", "0",  "'a'", "'b'", "'c'", "'d'",
                              "0",   "<!-- zero -->0", "<![CDATA[ 1 ]]>", "1", "<![CDATA[ 1 ]]>", "0"};
    // The blanks around a default go, in plain text as well as in CDATA, and a comment inside the
    // element does not count as text. Between the "0" at index 4 and the one at index 9 stand four
    // other defaults, which is the case of a text last met several defaults ago.
    const char* expected[] = {"0", "0", "0", "getdate()", "0", "'a'", "'b'", "'c'", "'d'",
                              "0", "0", "1", "1", "1", "0"};
    QString columns;
    for (size_t i = 0; i < std::size(defaults); ++i)
        columns += ColumnXml(QStringLiteral("C%1").arg(i),
                             QStringLiteral("<strDataType>VarChar</strDataType><blnNullable>True</blnNullable><strDefault>")
                                 + QString::fromUtf8(defaults[i]) + QStringLiteral("</strDefault>"));
    CTable* table = Load(TableXml(QStringLiteral("<strRootName>Defaults</strRootName>"), columns));
    ASSERT_EQ(table->lngColumnCount(), int32_t(std::size(defaults)));
    for (size_t i = 0; i < std::size(defaults); ++i)
        EXPECT_EQ(table->clsColumn(int32_t(i) + 1)->udtColumnProperties().strDefault, QLatin1String(expected[i])) << i;
    // A changed default is the column's own: the others keep theirs.
    udtColumnProperties changed = table->clsColumn(1)->udtColumnProperties();
    // Columns 1, 2 and 5 were read from identical elements. The record is a copy, and the change
    // takes effect when it is set back on column 1; the two others are then asked whether the
    // change has reached them.
    changed.strDefault = QStringLiteral("5");
    table->clsColumn(1)->setUdtColumnProperties(changed);
    EXPECT_EQ(table->clsColumn(1)->udtColumnProperties().strDefault, QStringLiteral("5"));
    EXPECT_EQ(table->clsColumn(2)->udtColumnProperties().strDefault, QStringLiteral("0"));
    EXPECT_EQ(table->clsColumn(5)->udtColumnProperties().strDefault, QStringLiteral("0"));
}

TEST_F(TableElementTest, UnusableColumnNamesAreDroppedWithAnEntry)
{
    // There are two outcomes for a name that is not usable as it stands. "Order Date" can be
    // mended by removing the blank and is kept as OrderDate without an entry. "NAME" repeats the
    // first column in another letter case and "2ndName" starts with a digit; these are not mended,
    // and their columns go.
    const QString columns = ColumnXml(QStringLiteral("Name"), QStringLiteral("<strDataType>Integer</strDataType>"))
                            + ColumnXml(QStringLiteral("NAME"), QStringLiteral("<strDataType>Integer</strDataType>"))
                            + ColumnXml(QStringLiteral("2ndName"), QStringLiteral("<strDataType>Integer</strDataType>"))
                            + QStringLiteral("<Column strColumnName=\"Order Date\"><strColumnName>Order Date</strColumnName>"
                                             "<strDataType>DateTime</strDataType></Column>");
    CTable* table = Load(TableXml(QStringLiteral("<strRootName>Cols</strRootName>"), columns));
    EXPECT_EQ(ColumnNames(table), QStringList({"Name", "OrderDate"}));
    EXPECT_EQ(ShownMessages(),
              QStringList({QStringLiteral("CTable::LoadColumn(Cols). Error.\r\nColumn name not valid or already loaded: "
                                          "NAME\r\nColumn will be dropped."),
                           QStringLiteral("CTable::LoadColumn(Cols). Error.\r\nColumn name not valid or already loaded: "
                                          "2ndName\r\nColumn will be dropped.")}));
}

TEST_F(TableElementTest, ColumnAndKeyLimitsAsRead)
{
    // One column more than the limit of 150, and 20 key columns where 16 are allowed. The two
    // limits act differently: the surplus column is not loaded at all, while the surplus key
    // columns stay in the table as plain columns.
    QString columns;
    for (int i = 1; i <= 151; ++i)
        columns += ColumnXml(QStringLiteral("c%1").arg(i),
                             QStringLiteral("<strDataType>Integer</strDataType>")
                                 + (i <= 20 ? QStringLiteral("<blnPrimaryKey>True</blnPrimaryKey>") : QString()));
    CTable* table = Load(TableXml(QStringLiteral("<strRootName>Wide</strRootName>"), columns));
    EXPECT_EQ(table->lngColumnCount(), 150);
    int32_t keys = 0;
    table->HasPrimaryKeyColumns(keys);
    EXPECT_EQ(keys, 16);
    EXPECT_TRUE(table->clsColumn(16)->blnPrimaryKey());
    EXPECT_FALSE(table->clsColumn(17)->blnPrimaryKey());
    // The entry on the columns comes before the one on the key, because the key is checked after
    // the column list has been read.
    EXPECT_EQ(ShownMessages(),
              QStringList({QStringLiteral("CTable::LoadAllColumns( Wide ).\r\n\r\nError.  - A Table can contain a maximum "
                                          "of 150 columns.\r\nThe rest of this Tables columns will not be loaded."),
                           QStringLiteral("CTable::ValidatePrimaryKeyColumnsAfterLoad(Wide).\r\nA Table's Primary Key can "
                                          "contain a maximum of 16 columns.\r\nOne or more columns were removed from the "
                                          "Primary Key.")}));
}

// A read table knows its number of key columns at once; the number must
// follow every later change of the columns or their records, whichever of
// the two questions (how many, whether any) is asked first.
TEST_F(TableElementTest, KeyColumnCountFollowsChangesAfterReading)
{
    const QString integer = QStringLiteral("<strDataType>Integer</strDataType>");
    const QString key = integer + QStringLiteral("<blnPrimaryKey>True</blnPrimaryKey>");
    // A and B are key columns, C and D are not, so a table starts with a count of 2. The root name
    // is a parameter because the test reads two such tables into the same document.
    const auto read = [&](const QString& root) {
        return Load(TableXml(QStringLiteral("<strRootName>") + root + QStringLiteral("</strRootName>"),
                             ColumnXml(QStringLiteral("A"), key) + ColumnXml(QStringLiteral("B"), key)
                                 + ColumnXml(QStringLiteral("C"), integer) + ColumnXml(QStringLiteral("D"), integer)));
    };
    CTable* table = nullptr;
    // This copy stands outside the document's list of tables. CopyTable fills the table it is
    // called on from the one passed in, so snapshot.CopyTable takes the copy and table->CopyTable
    // puts it back.
    CTable snapshot;
    // The change goes through a copy of the record that is set back on the column, not through a
    // method of the table. The table is thus not told directly, and its count has to follow all
    // the same.
    const auto setKey = [](CTable* target, int32_t position, bool value) {
        udtColumnProperties record = target->clsColumn(position)->udtColumnProperties();
        record.blnPrimaryKey = value;
        target->clsColumn(position)->setUdtColumnProperties(record);
    };
    struct Step {
        const char* label;
        std::function<void()> change;
        int32_t keys;
    };
    // The steps build on each other. Setting C gives A, B, C; clearing A leaves B and C; moving B
    // to the end gives the order A, C, D, B; deleting position 4 removes B and leaves the key C. E
    // adds a second key, F none. Restoring brings back A and B. Clearing B in the copy must not
    // reach the table, which shows only at the next restore, when A alone is left.
    const std::vector<Step> steps = {
        {"as read", [] {}, 2},
        {"a key flag set", [&] { setKey(table, 3, true); }, 3},
        {"a key flag cleared", [&] { setKey(table, 1, false); }, 2},
        {"a key column moved", [&] { ASSERT_TRUE(table->MoveColumn(2, 4)); }, 2},
        {"a key column deleted", [&] { ASSERT_TRUE(table->DeleteColumn(4)); }, 1},
        {"a key column appended",
         [&] { ASSERT_TRUE(Append(table, Column(QStringLiteral("E"), QStringLiteral("Integer"), true))); }, 2},
        {"a plain column appended",
         [&] { ASSERT_TRUE(Append(table, Column(QStringLiteral("F"), QStringLiteral("Integer")))); }, 2},
        {"restored from the copy made after reading", [&] { table->CopyTable(snapshot, dbs.get()); }, 2},
        {"the copy's flag cleared, the table untouched", [&] { setKey(&snapshot, 2, false); }, 2},
        {"restored again", [&] { table->CopyTable(snapshot, dbs.get()); }, 1},
        {"every column cleared", [&] { table->ClearAllColumns(); }, 0},
    };
    for (const bool countFirst : {true, false}) {
        // The steps hold the variable table by reference, so pointing it at a newly read table
        // lets the second pass run the same steps on a fresh start. The copy is taken anew as
        // well, since the first pass has changed it.
        table = read(countFirst ? QStringLiteral("CountFirst") : QStringLiteral("WhetherFirst"));
        ASSERT_EQ(table->lngColumnCount(), 4);
        snapshot.CopyTable(*table, dbs.get());
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(step.label) + (countFirst ? " (count first)" : " (whether first)"));
            step.change();
            // The flags are counted column by column as a reference that owes nothing to the
            // table's own number. It is asserted against the step first: a step that did not do
            // what its label says would otherwise make the later checks meaningless.
            int32_t walked = 0;
            for (int32_t p = 1; p <= table->lngColumnCount(); ++p)
                walked += table->clsColumn(p)->blnPrimaryKey() ? 1 : 0;
            ASSERT_EQ(walked, step.keys);
            // The start value is one that no count can have, so a call that did not set the number
            // would be noticed.
            int32_t keys = -1;
            if (countFirst) {
                EXPECT_EQ(table->HasPrimaryKeyColumns(keys), walked > 0);
                EXPECT_EQ(table->HasPrimaryKeyColumns(), walked > 0);
            } else {
                // The name of the primary key is another way to ask whether there is a key, since
                // it is empty without key columns. It is asked here before the count, so a number
                // left over from the previous step would show.
                EXPECT_EQ(table->strTablePrimaryKeyName().isEmpty(), walked == 0);
                EXPECT_EQ(table->HasPrimaryKeyColumns(), walked > 0);
                EXPECT_EQ(table->HasPrimaryKeyColumns(keys), walked > 0);
            }
            EXPECT_EQ(keys, walked);
            EXPECT_EQ(table->strTablePrimaryKeyName().isEmpty(), walked == 0);
        }
    }
    snapshot.Clear();
}

TEST_F(TableElementTest, UnknownNodesAreReportedAndReadingGoesOn)
{
    CTable* table = Load(QStringLiteral("<Table><!-- note --><TableProperties><strRootName>Unk</strRootName><strFoo>x</strFoo>"
                                        "<strOwner>dbo</strOwner></TableProperties><Extra/><Columns><Colum/>")
                         + ColumnXml(QStringLiteral("A"), QStringLiteral("<strDataType>Integer</strDataType><Bogus/>"))
                         + QStringLiteral("</Columns></Table>"));
    // The owner stands after the unknown strFoo and is still read, and the column A after the
    // unknown Colum. An unknown node is skipped, whereas a value that cannot be converted ends the
    // part it stands in.
    EXPECT_EQ(table->udtTableProperties().strOwner, QStringLiteral("dbo"));
    EXPECT_EQ(table->lngColumnCount(), 1);
    // There is one unknown node on each of four levels: properties, table, column list and column.
    // The entries come in document order and name the reader that met the node. The XML comment at
    // the start of the table causes none.
    EXPECT_EQ(ShownMessages(),
              QStringList({QStringLiteral("CTable::LoadTableProperties( Unk ).\r\nError.  Unknown Node Type: strFoo"),
                           QStringLiteral("CTable::LoadTableFromXMLNode( Unk ).\r\nError.  Unknown Node Type: Extra"),
                           QStringLiteral("CTable::LoadAllColumns( Unk ).\r\nError.  Unknown Node Type: Colum"),
                           QStringLiteral("CColumn::LoadColumnFromXMLNode( A ).\r\nError.  Unknown Node Type: Bogus")}));
}

// A column read into its own record keeps, when its reading fails part
// way, only the attribute's name: none of the values read before the fault,
// whether that name was held for an earlier unknown child or not. The next
// column of the same table reads as if alone.
TEST_F(TableElementTest, FailedColumnReadsKeepOnlyTheAttributeName)
{
    // A lower-case "max" is not accepted as a length, so this size makes the read fail. It comes
    // last in both cases, after values that would show in the result if they were kept.
    const QString badSize = QStringLiteral("<strSize lngLength=\"max\">UseLength</strSize>");
    const struct {
        QString inner;
        QStringList entryStarts;
    } cases[] = {
        {QStringLiteral("<strColumnName>Other</strColumnName><strDataType>VarChar</strDataType>"
                        "<strDefault>1</strDefault><Bogus/>")
             + badSize,
         {QStringLiteral("CColumn::LoadColumnFromXMLNode( Held ).\r\nError.  Unknown Node Type: Bogus"),
          QStringLiteral("CColumn::LoadColumnFromXMLNode(Held).  Error#13")}},
        {QStringLiteral("<strColumnName>Other</strColumnName><strDataType>VarChar</strDataType>"
                        "<strDefault>1</strDefault>")
             + badSize,
         {QStringLiteral("CColumn::LoadColumnFromXMLNode(Held).  Error#13")}},
    };
    for (const auto& c : cases) {
        HeadlessUI().Clear();
        dbs->ClearTables();   // a second table named T would be renamed
        CTable* table = Load(TableXml(QStringLiteral("<strRootName>T</strRootName>"),
                                      QStringLiteral("<Column strColumnName=\"Held\">") + c.inner
                                          + QStringLiteral("</Column>")
                                          + ColumnXml(QStringLiteral("Next"),
                                                      QStringLiteral("<strDataType>Integer</strDataType>"))));
        const QStringList shown = ShownMessages();
        // The number of entries is asserted first because the loop uses the same index in both
        // lists. The joined text in the message shows what was reported if the numbers differ.
        ASSERT_EQ(shown.size(), c.entryStarts.size()) << shown.join(QStringLiteral("|")).toStdString();
        for (qsizetype i = 0; i < shown.size(); ++i)
            EXPECT_TRUE(shown[i].startsWith(c.entryStarts[i])) << shown[i].toStdString();
        // The child element said "Other", yet the column is called Held: on failure the name child
        // read earlier is given up in favour of the attribute. The column Next proves that nothing
        // of the failed read is carried into the one after it.
        ASSERT_EQ(ColumnNames(table), QStringList({"Held", "Next"}));
        const ::udtColumnProperties held = table->clsColumn(1)->udtColumnProperties();
        EXPECT_EQ(held.strDataType, QString());
        EXPECT_EQ(held.strDefault, QString());
        EXPECT_EQ(table->clsColumn(2)->strDataType(), QStringLiteral("Integer"));
    }
}

// Names one letter off the writer's spellings (shorter, longer, another
// letter at the place the reader tells them apart by) are unknown nodes;
// the writer's names in any letter case are read.
TEST_F(TableElementTest, ChildNamesCloseToTheWrittenOnesAreUnknown)
{
    // The names are tried one at a time inside a Column element, each with the text "True". If
    // blnNullables were taken for blnNullable or strColumnNameX for the name, that text would end
    // up in the flag or in the name, and the checks on the record below would see it.
    const char* unknown[] = {"str", "st", "s", "strC", "strColumnNam", "strColumnNameX",
                             "strComputedValu", "strDataTyp", "strDefaults", "strSiz", "strSizes", "blnPrimaryKe",
                             "blnNullables", "Identit", "IdentityX", "strXataType", "Colum", "Columns"};
    for (const char* name : unknown) {
        SCOPED_TRACE(name);
        const QString element = QString::fromLatin1(name);
        dbs->ClearTables();   // a second table named Near would be renamed
        CTable* table = Load(TableXml(QStringLiteral("<strRootName>Near</strRootName>"),
                                      ColumnXml(QStringLiteral("A"), QStringLiteral("<strDataType>Integer</strDataType><")
                                                                         + element + QStringLiteral(">True</")
                                                                         + element + QStringLiteral(">"))));
        ASSERT_EQ(table->lngColumnCount(), 1);
        const udtColumnProperties record = table->clsColumn(1)->udtColumnProperties();
        EXPECT_EQ(record.strColumnName, QStringLiteral("A"));
        EXPECT_EQ(record.strDataType, QStringLiteral("Integer"));
        EXPECT_FALSE(record.blnNullable);
        EXPECT_FALSE(record.blnPrimaryKey);
        // The entry must repeat the element name exactly as it stands in the file and must be the
        // only one, so the elements before it, the name and the data type, were recognised.
        EXPECT_EQ(ShownMessages(), QStringList({QStringLiteral("CColumn::LoadColumnFromXMLNode( A ).\r\nError.  "
                                                               "Unknown Node Type: ")
                                                + element}));
        HeadlessUI().Clear();
    }
    // The column list's own near misses.
    for (const char* name : {"Colum", "Columns", "COLUMNS", "Column_", "column2"}) {
        SCOPED_TRACE(name);
        const QString element = QString::fromLatin1(name);
        dbs->ClearTables();   // a second table named List would be renamed
        CTable* table = Load(TableXml(QStringLiteral("<strRootName>List</strRootName>"),
                                      QStringLiteral("<") + element + QStringLiteral("/>")
                                          + ColumnXml(QStringLiteral("A"), QStringLiteral("<strDataType>Integer</strDataType>"))));
        // The near miss stands in front of a proper column, which must still be read. A lone count
        // of 1 would not tell which of the two became the column, hence the check of the entry
        // that names the other.
        EXPECT_EQ(table->lngColumnCount(), 1);
        EXPECT_EQ(ShownMessages(), QStringList({QStringLiteral("CTable::LoadAllColumns( List ).\r\nError.  "
                                                               "Unknown Node Type: ")
                                                + element}));
        HeadlessUI().Clear();
    }
    // The writer's names in other letter cases are read as theirs.
    CTable* table = Load(TableXml(QStringLiteral("<strRootName>Cased</strRootName>"),
                                  QStringLiteral("<column><STRcolumnNAME>B</STRcolumnNAME><STRDATATYPE>Integer</STRDATATYPE>"
                                                 "<BlnNullable>True</BlnNullable><STRDEFAULT>0</STRDEFAULT></column>"
                                                 "<COLUMN><strcolumnname>C</strcolumnname><strDATATYPE>Integer</strDATATYPE>"
                                                 "<identity lngSeed=\"3\"/></COLUMN>")));
    // These two elements have no strColumnName attribute, so the names B and C come from the child
    // element alone. The attribute is needed for naming a column in entries or after a failed
    // read, not for a read that succeeds.
    ASSERT_EQ(table->lngColumnCount(), 2);
    const udtColumnProperties record = table->clsColumn(1)->udtColumnProperties();
    EXPECT_EQ(record.strColumnName, QStringLiteral("B"));
    EXPECT_TRUE(record.blnNullable);
    EXPECT_EQ(record.strDefault, QStringLiteral("0"));
    const udtColumnProperties identity = table->clsColumn(2)->udtColumnProperties();
    EXPECT_EQ(identity.strColumnName, QStringLiteral("C"));
    EXPECT_TRUE(identity.blnIdentity);
    EXPECT_EQ(identity.lngSeed, 3);
    EXPECT_TRUE(ShownMessages().isEmpty());
}

TEST_F(TableElementTest, ColumnsReadThroughTheirTableMatchTheValidatingWrite)
{
    // Clean elements are stored as read; the rest go through the validating
    // write. Either way a table's reader keeps what a column read on its own
    // (the validating write on a new column of the table) keeps.
    const QString longName = QString(150, QLatin1Char('n'));
    // The label goes into the trace of a failing case. The expected result is not written down
    // here: it is worked out in the loop by reading the same element on a single CColumn.
    const struct {
        const char* label;
        QString column;
    } cases[] = {
        {"clean", ColumnXml(QStringLiteral("Amount"), QStringLiteral("<strDataType>Integer</strDataType>"))},
        {"data type in other letter case", ColumnXml(QStringLiteral("Amount"), QStringLiteral("<strDataType> integer </strDataType>"))},
        {"unknown data type", ColumnXml(QStringLiteral("Amount"), QStringLiteral("<strDataType>Foo</strDataType><blnPrimaryKey>True</blnPrimaryKey>"))},
        {"unknown data type alone", ColumnXml(QStringLiteral("Amount"), QStringLiteral("<strDataType>Foo</strDataType>"))},
        {"name taken", ColumnXml(QStringLiteral("TAKEN"), QStringLiteral("<strDataType>Integer</strDataType>"))},
        {"name to clean", ColumnXml(QStringLiteral("Order Date"), QStringLiteral("<strDataType>DateTime</strDataType>"))},
        {"long name", ColumnXml(longName, QStringLiteral("<strDataType>Integer</strDataType>"))},
        {"primary key", ColumnXml(QStringLiteral("Amount"), QStringLiteral("<strDataType>Integer</strDataType><blnPrimaryKey>True</blnPrimaryKey><blnNullable>True</blnNullable>"))},
        {"identity on text", ColumnXml(QStringLiteral("Amount"), QStringLiteral("<strDataType>VarChar</strDataType><strSize lngLength=\"5\">UseLength</strSize><Identity lngSeed=\"2\"/>"))},
        {"identity", ColumnXml(QStringLiteral("Amount"), QStringLiteral("<strDataType>BigInt</strDataType><blnNullable>True</blnNullable><Identity lngSeed=\"2\"/>"))},
        {"computed with a size", ColumnXml(QStringLiteral("Amount"), QStringLiteral("<strDataType>VarChar</strDataType><strSize lngLength=\"007\">uselength</strSize><strComputedValue>a+b</strComputedValue>"))},
        {"computed", ColumnXml(QStringLiteral("Amount"), QStringLiteral("<strDataType>Integer</strDataType><strComputedValue>a+b</strComputedValue>"))},
        {"scale above precision", ColumnXml(QStringLiteral("Amount"), QStringLiteral("<strDataType>Decimal</strDataType><strSize lngPrecision=\"2\" lngScale=\"5\">USEPRECISION</strSize>"))},
        {"size beyond ASCII", ColumnXml(QStringLiteral("Amount"), QStringLiteral("<strDataType>VarChar</strDataType><strSize>Use\u0130ength</strSize>"))},
        {"default and nullable", ColumnXml(QStringLiteral("Amount"), QStringLiteral("<strDataType>Money</strDataType><blnNullable>True</blnNullable><strDefault> 0 </strDefault>"))},
        // Names, children and texts in other spellings than the writer's.
        {"children in capitals", QStringLiteral("<Column strColumnName=\"Amount\"><STRCOLUMNNAME>Amount</STRCOLUMNNAME><StrDataType>Integer</StrDataType><STRSIZE>notapplicable</STRSIZE><BLNNULLABLE>true</BLNNULLABLE></Column>")},
        {"name with blanks around it", ColumnXml(QStringLiteral(" Amount "), QStringLiteral("<strDataType>Integer</strDataType>"))},
        {"name of letters, digits and underscores", ColumnXml(QStringLiteral("_Amount_2"), QStringLiteral("<strDataType>Integer</strDataType>"))},
        {"name of one letter", ColumnXml(QStringLiteral("a"), QStringLiteral("<strDataType>Integer</strDataType>"))},
        {"name in capitals with digits", ColumnXml(QStringLiteral("AMOUNT_2Z"), QStringLiteral("<strDataType>Integer</strDataType>"))},
        {"name taken in other letter case", ColumnXml(QStringLiteral("tAkEn"), QStringLiteral("<strDataType>Integer</strDataType>"))},
        {"name starting with a digit", ColumnXml(QStringLiteral("2Amount"), QStringLiteral("<strDataType>Integer</strDataType>"))},
        {"name with a character after Z", ColumnXml(QStringLiteral("Amount["), QStringLiteral("<strDataType>Integer</strDataType>"))},
        {"name with a character before A", ColumnXml(QStringLiteral("Amount@"), QStringLiteral("<strDataType>Integer</strDataType>"))},
        {"name beyond ASCII", ColumnXml(QStringLiteral("\u00C4mount"), QStringLiteral("<strDataType>Integer</strDataType>"))},
        {"name in two texts", QStringLiteral("<Column strColumnName=\"Amount\"><strColumnName>Am<!-- split -->ount</strColumnName><strDataType>Integer</strDataType></Column>")},
        {"name in CDATA", QStringLiteral("<Column strColumnName=\"Amount\"><strColumnName><![CDATA[Amount]]></strColumnName><strDataType>Integer</strDataType></Column>")},
        {"empty name", QStringLiteral("<Column strColumnName=\"Amount\"><strColumnName/><strDataType>Integer</strDataType></Column>")},
        {"clean name given last", QStringLiteral("<Column strColumnName=\"Amount\"><strColumnName>Order Date</strColumnName><strColumnName>Amount</strColumnName><strDataType>Integer</strDataType></Column>")},
        {"name to clean given last", QStringLiteral("<Column strColumnName=\"Amount\"><strColumnName>Amount</strColumnName><strColumnName>Order Date</strColumnName><strDataType>Integer</strDataType></Column>")},
        {"flags with blanks", ColumnXml(QStringLiteral("Amount"), QStringLiteral("<strDataType>Integer</strDataType><blnNullable> True </blnNullable>"))},
        {"flag as a number", ColumnXml(QStringLiteral("Amount"), QStringLiteral("<strDataType>Integer</strDataType><blnNullable>1</blnNullable>"))},
        {"flag false", ColumnXml(QStringLiteral("Amount"), QStringLiteral("<strDataType>Integer</strDataType><blnNullable>FALSE</blnNullable>"))},
        {"length as a second attribute", ColumnXml(QStringLiteral("Amount"), QStringLiteral("<strDataType>VarChar</strDataType><strSize lngScale=\"1\" lngLength=\"12\">UseLength</strSize>"))},
        {"length attribute in capitals", ColumnXml(QStringLiteral("Amount"), QStringLiteral("<strDataType>VarChar</strDataType><strSize LNGLENGTH=\"12\">UseLength</strSize>"))},
        {"size in capitals", ColumnXml(QStringLiteral("Amount"), QStringLiteral("<strDataType>VarChar</strDataType><strSize lngLength=\"12\">USELENGTH</strSize>"))},
        {"no size in capitals", ColumnXml(QStringLiteral("Amount"), QStringLiteral("<strDataType>Integer</strDataType><strSize>NOTAPPLICABLE</strSize><blnNullable>True</blnNullable>"))},
    };
    // Both tables start with this column. It gives the cases with a taken name something to
    // collide with, and it gives the column read on its own the same neighbour as the one read in
    // the list.
    const QString taken = ColumnXml(QStringLiteral("Taken"), QStringLiteral("<strDataType>Integer</strDataType>"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        dbs = std::make_unique<CDatabaseSchema>();
        dbs->setFrmTarget(&window);
        CTable* table = Load(TableXml(QStringLiteral("<strRootName>Read</strRootName>"), taken + c.column));
        CTable* alone = Load(TableXml(QStringLiteral("<strRootName>Alone</strRootName>"), taken));
        XMLDocument element;
        ASSERT_TRUE(element.LoadXML(c.column));
        CColumn column;
        // The single column is tied to the table Alone by its ID but is not added to it. It can
        // thus be checked against that table's columns, while Alone itself still holds nothing but
        // Taken.
        column.SetTable(dbs.get(), alone->lngTableID());
        column.LoadColumnFromXMLNode(element.doc().first_child());
        const udtColumnProperties expected = column.udtColumnProperties();
        const QString name = expected.strColumnName;
        // A column read on its own can end up with a name that a table cannot take: none at all,
        // or one that is already there. For these the table's reader must have dropped the column,
        // which leaves Taken as the single one, and there is no record to compare.
        if (name.isEmpty() || alone->IsColumnInTable(name) > 0) {
            EXPECT_EQ(table->lngColumnCount(), 1);
            continue;
        }
        ASSERT_EQ(table->lngColumnCount(), 2);
        udtColumnProperties read = table->clsColumn(2)->udtColumnProperties();
        // The table's reader also fills the values before an edit, which a column read on its own
        // does not have. They are cleared, together with the reference count, so that the records
        // can be compared as a whole. A new field that is filled just by the table's reader has to
        // be cleared here too.
        read.strColumnNameBeforeEdit.clear();
        read.strDataTypeBeforeEdit.clear();
        read.blnPrimaryKeyBeforeEdit = false;
        read.enuSizeBeforeEdit = 0;
        read.lngLengthBeforeEdit.clear();
        read.lngPrecisionBeforeEdit = 0;
        read.lngScaleBeforeEdit = 0;
        read.lngColumnReferenceCount = 0;
        EXPECT_EQ(read, expected);
    }
}

// Within one column list, data types that differ from one met earlier in
// the list by a character more, a character less or a letter's case are
// read as the same element read on its own (which knows no earlier types).
TEST_F(TableElementTest, DataTypesCloseToEarlierOnesAreReadAsTheirOwn)
{
    // The types are ordered so that a near miss follows the type it resembles: VarCha and VarCharX
    // after VarChar, Integers and Intege after Integer. VarChar itself comes back after an empty
    // type and once more with a blank behind it. A reader that compared just the start or the
    // length with an earlier type would give one of them the wrong text.
    const QString types[] = {QStringLiteral("VarChar"), QStringLiteral("VarCha"),  QStringLiteral("VarCharX"),
                             QStringLiteral("Varchar"), QStringLiteral("V"),       QString(),
                             QStringLiteral("VarChar"), QStringLiteral("Integer"), QStringLiteral("Integers"),
                             QStringLiteral("Intege"),  QStringLiteral("Varchar"), QStringLiteral("VarChar ")};
    QString columns;
    for (size_t i = 0; i < std::size(types); ++i)
        columns += ColumnXml(QStringLiteral("C") + QString::number(i),
                             QStringLiteral("<strDataType>") + types[i] + QStringLiteral("</strDataType>"));
    CTable* table = Load(TableXml(QStringLiteral("<strRootName>Near</strRootName>"), columns));
    CTable* alone = Load(TableXml(QStringLiteral("<strRootName>Alone</strRootName>")));
    // Unknown types do not cost a column its place: all of the elements must be there, or the
    // positions used in the loop would no longer match the list.
    ASSERT_EQ(table->lngColumnCount(), int32_t(std::size(types)));
    for (size_t i = 0; i < std::size(types); ++i) {
        SCOPED_TRACE(types[i].toStdString());
        XMLDocument element;
        ASSERT_TRUE(element.LoadXML(ColumnXml(QStringLiteral("C") + QString::number(i),
                                              QStringLiteral("<strDataType>") + types[i]
                                                  + QStringLiteral("</strDataType>"))));
        // The column is made inside the loop and so starts empty for each type. That makes its
        // result a fair measure for the element in the list, which did have other types before it.
        CColumn column;
        column.SetTable(dbs.get(), alone->lngTableID());
        column.LoadColumnFromXMLNode(element.doc().first_child());
        udtColumnProperties read = table->clsColumn(int32_t(i) + 1)->udtColumnProperties();
        // These fields are filled when a whole table is read and not for a single column, so they
        // are levelled before the comparison.
        read.strColumnNameBeforeEdit.clear();
        read.strDataTypeBeforeEdit.clear();
        read.blnPrimaryKeyBeforeEdit = false;
        read.enuSizeBeforeEdit = 0;
        read.lngLengthBeforeEdit.clear();
        read.lngPrecisionBeforeEdit = 0;
        read.lngScaleBeforeEdit = 0;
        read.lngColumnReferenceCount = 0;
        EXPECT_EQ(read, column.udtColumnProperties());
    }
}

// Flags, sizes and the length attribute a character away from the writer's
// spellings are not taken for them: a flag text no flag reads as fails the
// column's read (which keeps the attribute name alone), a size text is
// compared whole in any letter case, and the length is the first attribute
// of that name in any letter case.
TEST_F(TableElementTest, FlagsAndSizesCloseToTheWrittenOnesAreNotTakenForThem)
{
    // inner is what follows the data type in the column. fails tells whether the read is expected
    // to end with an entry, and size is 0 for a column without a size and 1 for one with a length;
    // the length is compared in the latter case alone.
    const struct {
        QString inner;
        bool fails;
        bool nullable;
        int32_t size;
        QString length;
    } cases[] = {
        {QStringLiteral("<blnNullable>True</blnNullable>"), false, true, 0, QString()},
        {QStringLiteral("<blnNullable>TRUE</blnNullable>"), false, true, 0, QString()},
        {QStringLiteral("<blnNullable>true</blnNullable>"), false, true, 0, QString()},
        {QStringLiteral("<blnNullable>FALSE</blnNullable>"), false, false, 0, QString()},
        {QStringLiteral("<blnNullable>Tru</blnNullable>"), true, false, 0, QString()},
        {QStringLiteral("<blnNullable>Truee</blnNullable>"), true, false, 0, QString()},
        {QStringLiteral("<blnNullable>TRUEX</blnNullable>"), true, false, 0, QString()},
        {QStringLiteral("<blnNullable>T</blnNullable>"), true, false, 0, QString()},
        {QStringLiteral("<blnNullable>Falsey</blnNullable>"), true, false, 0, QString()},
        {QStringLiteral("<strSize lngLength=\"7\">UseLength</strSize>"), false, false, 1, QStringLiteral("7")},
        {QStringLiteral("<strSize lngLength=\"7\">uselength</strSize>"), false, false, 1, QStringLiteral("7")},
        {QStringLiteral("<strSize lngLength=\"7\">UseLengt</strSize>"), false, false, 0, QString()},
        {QStringLiteral("<strSize lngLength=\"7\">UseLengthX</strSize>"), false, false, 0, QString()},
        {QStringLiteral("<strSize lngLength=\"7\">NotApplicabl</strSize>"), false, false, 0, QString()},
        {QStringLiteral("<strSize lngLength=\"7\">NotApplicableX</strSize>"), false, false, 0, QString()},
        {QStringLiteral("<strSize lngLength=\"7\">NotApplicable</strSize>"), false, false, 0, QString()},
        {QStringLiteral("<strSize lngLengt=\"7\" lngLength=\"9\">UseLength</strSize>"), false, false, 1, QStringLiteral("9")},
        // The length before is 9: a first attribute taken for the length would give it again.
        {QStringLiteral("<strSize lngLengthX=\"9\" lngLength=\"5\">UseLength</strSize>"), false, false, 1, QStringLiteral("5")},
        {QStringLiteral("<strSize LngLength=\"8\" lngLength=\"9\">UseLength</strSize>"), false, false, 1, QStringLiteral("8")},
        {QStringLiteral("<strSize lngLength=\"7\">UseLength</strSize>"), false, false, 1, QStringLiteral("7")},
    };
    // All the rows go into one column list and in this order. Some of them depend on the row
    // before, such as the one that must read 5 right after a length of 9, so a new row belongs at
    // the end and not in between.
    QString columns;
    for (size_t i = 0; i < std::size(cases); ++i)
        columns += ColumnXml(QStringLiteral("C") + QString::number(i),
                             QStringLiteral("<strDataType>VarChar</strDataType>") + cases[i].inner);
    CTable* table = Load(TableXml(QStringLiteral("<strRootName>Near</strRootName>"), columns));
    ASSERT_EQ(table->lngColumnCount(), int32_t(std::size(cases)));
    qsizetype failures = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].inner.toStdString());
        const udtColumnProperties read = table->clsColumn(int32_t(i) + 1)->udtColumnProperties();
        EXPECT_EQ(read.strColumnName, QStringLiteral("C") + QString::number(i));
        // The data type stands before the faulty flag and has been read by then. It is
        // nevertheless expected to be empty, because a failed read keeps nothing but the attribute
        // name.
        EXPECT_EQ(read.strDataType, cases[i].fails ? QString() : QStringLiteral("VarChar"));
        EXPECT_EQ(read.blnNullable, cases[i].nullable);
        EXPECT_EQ(read.enuSize, cases[i].size);
        if (cases[i].size == 1) {
            EXPECT_EQ(read.lngLength, cases[i].length);
        }
        failures += cases[i].fails ? 1 : 0;
    }
    const QStringList shown = ShownMessages();
    // Five rows fail, the ones with Tru, Truee, TRUEX, T and Falsey, and each gives one entry. The
    // misspelled size texts give none: they count as no size, and the rest of the column is kept.
    ASSERT_EQ(shown.size(), failures) << shown.join(QStringLiteral("|")).toStdString();
    for (const QString& message : shown)
        EXPECT_TRUE(message.startsWith(QStringLiteral("CColumn::LoadColumnFromXMLNode(C"))) << message.toStdString();
}

// A name of letters, digits and "_" read from a file is made together
// with the table's key for it. The table finds every name in any letter
// case, and renames, deletes, moves, additions and changes to a copy of a
// name's text keep the look-ups and the saved bytes right.
TEST_F(TableElementTest, PlainColumnNamesReadFromAFileStayFoundThroughChanges)
{
    const QString integer = QStringLiteral("<strDataType>Integer</strDataType>");
    const QString columns = ColumnXml(QStringLiteral("Amount"), integer) + ColumnXml(QStringLiteral("order_2"), integer)
                            + ColumnXml(QStringLiteral("ZZ"), integer)
                            + ColumnXml(QStringLiteral("Order Date"), integer)
                            + ColumnXml(QStringLiteral("_x9"), integer)
                            + ColumnXml(QStringLiteral("AbCdEfGhIjKlMnOpQrStUvWxYz_09zZ"), integer);
    CTable* table = Load(TableXml(QStringLiteral("<strRootName>Read</strRootName>"), columns));
    const QString longName = QStringLiteral("AbCdEfGhIjKlMnOpQrStUvWxYz_09zZ");
    // The names come back as written apart from "Order Date", which is cleaned to OrderDate. It
    // stands between plain names on purpose, so that names taken in both ways share one table.
    const QStringList names{QStringLiteral("Amount"), QStringLiteral("order_2"), QStringLiteral("ZZ"),
                            QStringLiteral("OrderDate"), QStringLiteral("_x9"), longName};
    ASSERT_EQ(table->lngColumnCount(), names.size());
    // table is captured by reference, so the same check serves after the document has been saved
    // and read into a new table. An ASSERT in here leaves just the lambda and not the test, but
    // the failure is recorded all the same.
    const auto expectFound = [&](const QStringList& expected) {
        ASSERT_EQ(table->lngColumnCount(), expected.size());
        for (int32_t position = 1; position <= table->lngColumnCount(); ++position) {
            const QString name = table->clsColumn(position)->strColumnName();
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(name, expected[position - 1]);
            // A QString may point at characters it does not own, and such text need not be ended
            // by a NUL. Code that hands constData() to a function expecting a terminated string
            // depends on it, so the character behind the name is looked at directly.
            EXPECT_EQ(name.constData()[name.size()], QChar(u'\0'));
            EXPECT_EQ(table->IsColumnInTable(name.toLower()), position);
            EXPECT_EQ(table->IsColumnInTable(name.toUpper()), position);
            // The second argument is the position to leave out of the search. With 0 no column is
            // left out, and a name that is in the table counts as a duplicate.
            EXPECT_TRUE(table->IsDuplicateColumnName(name.toUpper(), 0));
        }
    };
    expectFound(names);
    // A name one character shorter or longer than one in the table must not be found. 0 is the
    // answer for a name that is not there, which is why positions start at 1.
    EXPECT_EQ(table->IsColumnInTable(QStringLiteral("Amoun")), 0);
    EXPECT_EQ(table->IsColumnInTable(QStringLiteral("AmountX")), 0);
    EXPECT_EQ(table->IsColumnInTable(longName.chopped(1)), 0);

    // A copy of a name changed on its own leaves the column and its key alone.
    QString copy = table->clsColumn(1)->strColumnName();
    // QString copies share their characters until one of them is written to. Both append and the
    // write through the index operator have to give the copy its own text; otherwise the column's
    // name, or the key made together with it, would change along.
    copy.append(QStringLiteral("X"));
    copy[0] = QLatin1Char('b');
    EXPECT_EQ(copy, QStringLiteral("bmountX"));
    expectFound(names);

    udtColumnProperties renamed = table->clsColumn(1)->udtColumnProperties();
    renamed.strColumnName = QStringLiteral("Total");
    // The column is addressed by its old name in another letter case, as the look-up allows.
    // Afterwards the old name must be gone and the new one must stand at the same position.
    ASSERT_TRUE(table->UpdateColumn(QStringLiteral("amount"), renamed, true));
    EXPECT_EQ(table->IsColumnInTable(QStringLiteral("AMOUNT")), 0);
    expectFound({QStringLiteral("Total"), QStringLiteral("order_2"), QStringLiteral("ZZ"), QStringLiteral("OrderDate"),
                 QStringLiteral("_x9"), longName});

    // Deleting position 2 leaves Total, ZZ, OrderDate, _x9 and the long name. _x9 is then fourth
    // and moves to the front. Both operations shift other columns, so the check afterwards looks
    // up the new position of each name.
    ASSERT_TRUE(table->DeleteColumn(2));
    EXPECT_EQ(table->IsColumnInTable(QStringLiteral("ORDER_2")), 0);
    ASSERT_TRUE(table->MoveColumn(4, 1));
    expectFound({QStringLiteral("_x9"), QStringLiteral("Total"), QStringLiteral("ZZ"), QStringLiteral("OrderDate"), longName});

    // The name deleted above is used again in another letter case. It must be free by now, and the
    // table must keep the new spelling. The record comes from an existing column, so the name is
    // all that differs.
    udtColumnProperties added = table->clsColumn(2)->udtColumnProperties();
    added.strColumnName = QStringLiteral("Order_2");
    ASSERT_TRUE(table->AddColumnSilently(added, QString(), false, false));
    expectFound({QStringLiteral("_x9"), QStringLiteral("Total"), QStringLiteral("ZZ"), QStringLiteral("OrderDate"),
                 longName, QStringLiteral("Order_2")});

    // Saved and read again, the table gives the same bytes.
    const QByteArray saved = SaveTables(*dbs);
    table = ReloadTables(saved);
    ASSERT_NE(table, nullptr);
    expectFound({QStringLiteral("_x9"), QStringLiteral("Total"), QStringLiteral("ZZ"), QStringLiteral("OrderDate"),
                 longName, QStringLiteral("Order_2")});
    EXPECT_EQ(SaveTables(*dbs), saved);
}

// A name read as plain letters, digits and "_" and the same name in
// another letter case read with blanks around it (taken the general way)
// are one name to the table, whichever comes first, at every length about
// the eight characters the reader takes at a time: the later one never
// stands as a second column of that name, and every column kept is found
// where it stands.
TEST_F(TableElementTest, ColumnNamesReadPlainOrTrimmedMeetAsOneName)
{
    const QString integer = QStringLiteral("<strDataType>Integer</strDataType>");
    QStringList plainFirst;
    QStringList trimmedFirst;
    QString columns;
    // Lengths up to 24 cover names below, at and above one, two and three groups of eight
    // characters. Four elements for each length make 96 columns, which stays under the limit for a
    // table.
    for (int32_t length = 1; length <= 24; ++length) {
        QString one;
        QString other;
        for (int32_t i = 0; i < length; ++i) {
            // The characters repeat after eight places, so a longer name starts with the shorter
            // ones. For length 3 the two names are "AbZ" and "mN_". The patterns hold letters of
            // both cases, digits and the underscore, but neither begins with a digit, which would
            // make the name unusable.
            one.append(QLatin1Char("AbZz09_q"[i % 8]));
            other.append(QLatin1Char("mN_8kLpR"[i % 8]));
        }
        plainFirst.append(one);
        trimmedFirst.append(other);
        // For each length the first name comes plain and then in capitals with blanks around it;
        // the second name comes with blanks first and then plain in lower case. Both orders of the
        // two ways of reading are thus tried.
        columns += ColumnXml(one, integer)
                   + ColumnXml(QStringLiteral(" ") + one.toUpper() + QStringLiteral(" "), integer)
                   + ColumnXml(QStringLiteral(" ") + other + QStringLiteral(" "), integer)
                   + ColumnXml(other.toLower(), integer);
    }
    CTable* table = Load(TableXml(QStringLiteral("<strRootName>Meet</strRootName>"), columns));
    QStringList kept;
    for (int32_t position = 1; position <= table->lngColumnCount(); ++position)
        kept.append(table->clsColumn(position)->strColumnName());
    // Two things are checked for each column kept. The look-up must lead to its own position,
    // where a second column of the same name would lead to the first one; and none of the later
    // columns may have the same name by a direct comparison of the texts.
    for (int32_t at = 0; at < kept.size(); ++at) {
        SCOPED_TRACE(kept[at].toStdString());
        EXPECT_EQ(table->IsColumnInTable(kept[at]), at + 1);
        for (int32_t later = at + 1; later < kept.size(); ++later)
            EXPECT_FALSE(IsSameText(kept[at], kept[later], 1)) << kept[later].toStdString();
    }
    // Each name's first reading stands as read.
    for (int32_t i = 0; i < plainFirst.size(); ++i) {
        EXPECT_TRUE(kept.contains(plainFirst[i])) << plainFirst[i].toStdString();
        EXPECT_TRUE(kept.contains(trimmedFirst[i])) << trimmedFirst[i].toStdString();
        // indexOf counts from 0 and positions from 1, hence the added one. For a name that is
        // missing, indexOf gives -1 and the sum is 0, which is also the answer for an unknown
        // column; the two contains checks above are what rules that case out.
        EXPECT_EQ(table->IsColumnInTable(plainFirst[i].toLower()), kept.indexOf(plainFirst[i]) + 1);
        EXPECT_EQ(table->IsColumnInTable(trimmedFirst[i].toUpper()), kept.indexOf(trimmedFirst[i]) + 1);
    }
}

// A plain name is filed as it is read and taken back when its data type
// turns out unknown; the column the validating write then keeps counts
// once, so the name is no duplicate of its own column, and a rename takes
// it out of the counts.
TEST_F(TableElementTest, NameTakenBackAfterAnUnknownDataTypeCountsOnce)
{
    const QString integer = QStringLiteral("<strDataType>Integer</strDataType>");
    CTable* table = Load(TableXml(QStringLiteral("<strRootName>Back</strRootName>"),
                                  ColumnXml(QStringLiteral("First"), integer)
                                      + ColumnXml(QStringLiteral("Amount"), QStringLiteral("<strDataType>Foo</strDataType>"))
                                      + ColumnXml(QStringLiteral("Last"), integer)));
    // The column with the unknown type Foo is not dropped, so all three must be there. It stands
    // in the middle, so that the position of the column after it is tested as well.
    ASSERT_EQ(table->lngColumnCount(), 3);
    for (int32_t position = 1; position <= 3; ++position) {
        const QString name = table->clsColumn(position)->strColumnName();
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(table->IsColumnInTable(name.toUpper()), position);
        // The column's own position is left out of the search here, so a true answer would mean
        // that the name is counted a second time. The next line asks without leaving a column out
        // and must find it.
        EXPECT_FALSE(table->IsDuplicateColumnName(name, position));
        EXPECT_TRUE(table->IsDuplicateColumnName(name.toLower(), 0));
    }
    // The record also gets a known data type, so that the update does not hinge on Foo and the
    // checks after it are about the name.
    udtColumnProperties renamed = table->clsColumn(2)->udtColumnProperties();
    renamed.strColumnName = QStringLiteral("Total");
    renamed.strDataType = QStringLiteral("Integer");
    ASSERT_TRUE(table->UpdateColumn(QStringLiteral("Amount"), renamed, true));
    // Both questions are asked for the old name, because they could disagree: a name counted twice
    // and taken out once would no longer be found as a column and yet be reported as a duplicate.
    EXPECT_EQ(table->IsColumnInTable(QStringLiteral("AMOUNT")), 0);
    EXPECT_FALSE(table->IsDuplicateColumnName(QStringLiteral("amount"), 0));
    EXPECT_EQ(table->IsColumnInTable(QStringLiteral("total")), 2);
}

// The plain names of a long column list, and their keys, are written one
// after another into shared blocks, a long name into a block of its own:
// every name and key keeps its own characters, each ended by a NUL, and a
// name that changes, or a column that goes, leaves the others as read.
TEST_F(TableElementTest, PlainColumnNamesOfALongListKeepTheirOwnCharacters)
{
    const QString integer = QStringLiteral("<strDataType>Integer</strDataType>");
    QStringList names;
    QString columns;
    // Lengths from 1 to 128 and back, so that names end at every place of a block.
    for (int32_t i = 0; i < CTable::MaximumColumns; ++i) {
        // 37 and 128 have no common factor, so the first 128 columns get 128 different lengths, in
        // a mixed order: 1 for column 0, 38 for column 1, 75 for column 2. Long and short names
        // thus follow each other.
        const int32_t length = 1 + (i * 37) % 128;
        QString name = QStringLiteral("c") + QString::number(i) + QStringLiteral("_");
        while (name.size() < length)
            name.append(QLatin1Char("AbZz09_"[name.size() % 7]));
        // The name must keep its number and the underscore after it to stay unique, so it is not
        // cut below the number of digits plus 2. Column 0 should have length 1 but keeps the three
        // characters of "c0_". The underscore also keeps column 1 apart from column 10.
        name.truncate(std::max<qsizetype>(length, QString::number(i).size() + 2));
        names.append(name);
        columns += ColumnXml(name, integer);
    }
    CTable* table = Load(TableXml(QStringLiteral("<strRootName>Long</strRootName>"), columns));
    const auto expectFound = [&] {
        // names is the expected state and is changed along with the table further down. The check
        // compares the two position by position, so both must go through the same changes in the
        // same order.
        ASSERT_EQ(table->lngColumnCount(), names.size());
        for (int32_t position = 1; position <= table->lngColumnCount(); ++position) {
            const QString name = table->clsColumn(position)->strColumnName();
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(name, names[position - 1]);
            EXPECT_EQ(name.constData()[name.size()], QChar(u'\0'));
            EXPECT_EQ(table->IsColumnInTable(name.toUpper()), position);
            // No name in this list contains the letter x, so a name with one added cannot be that
            // of another column. Finding it would mean that a key was read beyond its own end.
            EXPECT_EQ(table->IsColumnInTable(name.toLower() + QStringLiteral("x")), 0);
        }
    };
    expectFound();
    // A copy of a name changed on its own changes no other name or key.
    QString copy = table->clsColumn(7)->strColumnName();
    // The names can lie side by side in memory. Appending to the copy must move it to a place of
    // its own first; written in place, the three letters would land in the text of the next name.
    copy.append(QStringLiteral("XYZ"));
    copy[0] = QLatin1Char('q');
    expectFound();
    udtColumnProperties renamed = table->clsColumn(8)->udtColumnProperties();
    renamed.strColumnName = names[8] + QStringLiteral("_new");
    ASSERT_TRUE(table->UpdateColumn(names[8], renamed, true));
    names[8] = renamed.strColumnName;
    expectFound();
    // The positions go from high to low, so a deletion does not shift the ones still to come:
    // after 120 has gone, columns 3 and 1 stand where they stood. The list of names counts from 0
    // and loses the same entries.
    for (const int32_t position : {120, 3, 1}) {
        ASSERT_TRUE(table->DeleteColumn(position));
        names.removeAt(position - 1);
    }
    expectFound();
    // Saved and read again, the table gives the same bytes.
    const QByteArray saved = SaveTables(*dbs);
    // The old table went with its document, so the variable is set to the new one before
    // expectFound uses it again. This second load places the names anew, without the deleted ones.
    table = ReloadTables(saved);
    ASSERT_NE(table, nullptr);
    expectFound();
    EXPECT_EQ(SaveTables(*dbs), saved);
}

// A change of a column (a value, a rename) is written at the next save,
// and a snapshot that shared the column's record until the change writes
// the old values.
TEST_F(TableElementTest, ColumnsChangedAfterASaveAreWrittenAsTheyAreNow)
{
    ExampleTable();
    CTable* other = AddTable(QStringLiteral("Order Line"), true);
    udtColumnProperties amount = Column(QStringLiteral("Amount"), QStringLiteral("Decimal"));
    amount.strDefault = QStringLiteral("0");
    Append(other, amount);
    Append(other, SizedColumn(QStringLiteral("Notes"), QStringLiteral("VarChar"), QStringLiteral("MAX")));
    const QByteArray first = SaveTables(*dbs);
    // Saving twice before the change matters for what follows: the columns have been written
    // already when they change, so a writer that held on to an earlier result would be found out
    // by the comparison further down.
    ASSERT_EQ(SaveTables(*dbs), first);
    // Taken before the changes. From here on the document and the snapshot can share the columns'
    // records, and the changes below have to give the document records of its own.
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();

    udtColumnProperties changed = other->clsColumn(1)->udtColumnProperties();
    changed.strDefault = QStringLiteral("42");
    // The record is set on the column itself and not through UpdateColumn. The table must notice
    // this way of changing a column as well, for the value and for the rename below.
    other->clsColumn(1)->setUdtColumnProperties(changed);
    udtColumnProperties renamed = other->clsColumn(2)->udtColumnProperties();
    renamed.strColumnName = QStringLiteral("Remarks");
    other->clsColumn(2)->setUdtColumnProperties(renamed);
    ASSERT_EQ(other->clsColumn(2)->strColumnName(), QStringLiteral("Remarks"));

    // The expected bytes are made from the first save by exchanging just the changed texts, which
    // also shows that nothing else in the output moves. The name needs two replacements, since it
    // is written as an attribute and as an element.
    QByteArray expected = first;
    expected.replace("<strDefault>0</strDefault>", "<strDefault>42</strDefault>");
    expected.replace("\"Notes\"", "\"Remarks\"");
    expected.replace(">Notes<", ">Remarks<");
    // QByteArray::replace does nothing when it finds no match. Without this line, a change in the
    // writer's spelling could leave expected equal to the first save, and the comparison would no
    // longer test the changes.
    ASSERT_NE(expected, first);
    EXPECT_EQ(SaveTables(*dbs), expected);
    EXPECT_EQ(SaveTables(*dbs), expected);
    // The snapshot is saved after the changed document. It must still give the old default and the
    // old name, although it shared the records until they were changed.
    EXPECT_EQ(SaveTables(*snapshot), first);

    // Back to the snapshot's records: the old values again.
    dbs->RestoreTables(*snapshot);
    // The changed values were the last ones written. The save after restoring has to follow the
    // records now in place, so it must match the first save and not the one before it.
    EXPECT_EQ(SaveTables(*dbs), first);
}

// A column's texts are written without the blanks around them, read in
// place: a value beyond ASCII or one that needs escaping as well, and a
// value of blanks alone, which writes no element at all.
TEST_F(TableElementTest, ColumnTextsAreWrittenWithoutTheBlanksAroundThem)
{
    // The first value has blanks in front and a tab behind. The second has a two-byte UTF-8 letter
    // together with an ampersand and angle brackets, so trimming, encoding and escaping all meet
    // in one text, and the blanks inside the quotes must stay. The third is blank throughout.
    const struct {
        QString stored;
        QByteArray written;   // empty: no strDefault element
    } cases[] = {
        {QStringLiteral("  (0)\t"), "<strDefault>(0)</strDefault>"},
        {QString::fromUtf8(" 'K\xc3\xb6ln & <Co>' "), "<strDefault>'K\xc3\xb6ln &amp; &lt;Co&gt;'</strDefault>"},
        {QStringLiteral("\t \t"), QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        dbs->ClearTables();
        CTable* table = AddTable(QStringLiteral("Padded"), false);
        udtColumnProperties column = Column(QStringLiteral("Amount"), QStringLiteral("Decimal"));
        column.strDefault = c.stored;
        Append(table, column);
        // The record keeps the blanks, so trimming belongs to the writer and not to setting the
        // value. Since the file holds the trimmed text, the blanks are gone after the next load.
        ASSERT_EQ(table->clsColumn(1)->udtColumnProperties().strDefault, c.stored);
        const QByteArray bytes = SaveTables(*dbs);
        // Makes sure that the column was written at all. Without it, the case that expects no
        // strDefault would also pass for an output that lacks the column.
        EXPECT_TRUE(bytes.contains("<Column strColumnName=\"Amount\">")) << bytes.toStdString();
        if (c.written.isEmpty())
            EXPECT_FALSE(bytes.contains("strDefault")) << bytes.toStdString();
        else
            EXPECT_TRUE(bytes.contains(c.written)) << bytes.toStdString();
    }
}

// A table read from its element keeps, for every column, the values before
// an edit that PrepareColumnsForEdit keeps, through a long list of two data types, repeated lengths, a
// name with a block of its own and columns taking the validating write; a
// snapshot's copies and the reader's texts then go with their documents.
TEST_F(TableElementTest, ColumnsReadFromAFileHoldTheirValuesBeforeAnEdit)
{
    QString columns;
    // Two places are left free for the columns added after the loop, which brings the table to
    // exactly its maximum. Every third column is a VarChar of length 40, the others are Integer,
    // so the two data types alternate throughout the list.
    for (int32_t i = 1; i <= CTable::MaximumColumns - 2; ++i) {
        const QString name = QStringLiteral("Column") + QString::number(i);
        columns += i % 3 == 0 ? ColumnXml(name, QStringLiteral("<strDataType>VarChar</strDataType>"
                                                              "<strSize lngLength=\"40\">UseLength</strSize>"))
                              : ColumnXml(name, QStringLiteral("<strDataType>Integer</strDataType>"));
    }
    columns += ColumnXml(QString(120, QLatin1Char('L')), QStringLiteral("<strDataType>Integer</strDataType>"));
    columns += ColumnXml(QStringLiteral("Key"), QStringLiteral("<strDataType>Integer</strDataType>"
                                                               "<blnPrimaryKey>True</blnPrimaryKey>"));
    CTable* table = Load(TableXml(QStringLiteral("<strRootName>Before</strRootName>"), columns));
    ASSERT_EQ(table->lngColumnCount(), CTable::MaximumColumns);
    for (int32_t position = 1; position <= table->lngColumnCount(); ++position) {
        CColumn* column = table->clsColumn(position);
        const udtColumnProperties read = column->udtColumnProperties();
        SCOPED_TRACE(read.strColumnName.toStdString());
        // Loading must already have stored the current values as those before an edit. A rename
        // that compares the two would otherwise see a change in a table that has just been opened.
        EXPECT_EQ(read.strColumnNameBeforeEdit, read.strColumnName);
        EXPECT_EQ(read.strDataTypeBeforeEdit, read.strDataType);
        EXPECT_EQ(read.blnPrimaryKeyBeforeEdit, read.blnPrimaryKey);
        // The last two columns are excluded from the rule of three. The column Key stands at 150,
        // which divides by 3, but it is an Integer.
        EXPECT_EQ(read.strDataType, position % 3 == 0 && position < CTable::MaximumColumns - 1
                                        ? QStringLiteral("VarChar")
                                        : QStringLiteral("Integer"));
        // Preparing a column that was just read must change nothing. Comparing the whole record
        // covers the size fields before an edit as well, which are not checked one by one above.
        column->PrepareColumnForEdit();
        EXPECT_EQ(column->udtColumnProperties(), read);
    }
    EXPECT_TRUE(table->clsColumn(CTable::MaximumColumns)->blnPrimaryKey());
    EXPECT_EQ(table->clsColumn(3)->udtColumnProperties().lngLength, QStringLiteral("40"));
    // A rename through the editor's path sees the name before the edit.
    udtColumnProperties renamed = table->clsColumn(2)->udtColumnProperties();
    renamed.strColumnName = QStringLiteral("Renamed");
    ASSERT_TRUE(table->UpdateColumn(QStringLiteral("Column2"), renamed, true));
    // After the update the value before an edit is the new name, not Column2. The update closes
    // the edit, and a further rename starts from the name the column has now.
    EXPECT_EQ(table->clsColumn(2)->udtColumnProperties().strColumnNameBeforeEdit, QStringLiteral("Renamed"));
    EXPECT_EQ(table->IsColumnInTable(QStringLiteral("column2")), 0);
    EXPECT_EQ(table->IsColumnInTable(QStringLiteral("RENAMED")), 2);
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    const QByteArray saved = SaveTables(*dbs);
    // The snapshot must be able to stand alone. The document, its tables and the texts made while
    // reading go here, and the save on the next line still needs the names and types that the two
    // had in common. The pointer table is no longer valid after this.
    dbs.reset();
    EXPECT_EQ(SaveTables(*snapshot), saved);
    // Let go inside the test, so that the release of the last holder of the shared records is part
    // of what is tested.
    snapshot.reset();
}

// Key columns up to the limit are all kept without a word; beyond it the
// first ones up to the limit stay keys and the rest are taken out, with one
// entry, wherever they stand in the list.
TEST_F(TableElementTest, KeyColumnsBeyondTheLimitAreTakenOutFromTheEnd)
{
    // The numbers lie around the limit of 16: one below, the limit itself and one above, besides
    // none, a single key and far too many.
    for (const int32_t keys : {0, 1, 15, 16, 17, 40}) {
        SCOPED_TRACE(keys);
        dbs = std::make_unique<CDatabaseSchema>();
        dbs->setFrmTarget(&window);
        HeadlessUI().Clear();
        QString columns;
        std::vector<bool> isKey;
        int32_t placed = 0;
        for (int32_t i = 1; i <= 90; ++i) {
            // Keys at every other place from the second on.
            const bool key = i % 2 == 0 && placed < keys;
            placed += key ? 1 : 0;
            isKey.push_back(key);
            columns += ColumnXml(QStringLiteral("c%1").arg(i),
                                 QStringLiteral("<strDataType>Integer</strDataType>")
                                     + (key ? QStringLiteral("<blnPrimaryKey>True</blnPrimaryKey>") : QString()));
        }
        CTable* table = Load(TableXml(QStringLiteral("<strRootName>Keys</strRootName>"), columns));
        ASSERT_EQ(table->lngColumnCount(), 90);
        int32_t kept = 0;
        for (int32_t position = 1; position <= 90; ++position) {
            // The expected flag is worked out in the order of the columns: a key column counts as
            // long as fewer than 16 have been kept before it. The columns past that point must
            // have lost the flag but still be in the table, as the count of 90 above shows.
            const bool expected = isKey[size_t(position - 1)] && kept < CTable::MaximumPrimaryKeyColumns;
            kept += expected ? 1 : 0;
            EXPECT_EQ(table->clsColumn(position)->blnPrimaryKey(), expected) << position;
        }
        // Guards the loop itself. If the columns had been built with too few keys, the comparison
        // one by one could still pass; this line ties the result to the number wanted, for
        // instance 15 for 15 and 16 for 40.
        EXPECT_EQ(kept, std::min(keys, CTable::MaximumPrimaryKeyColumns));
        const QStringList expectedMessages =
            keys > CTable::MaximumPrimaryKeyColumns
                ? QStringList({QStringLiteral("CTable::ValidatePrimaryKeyColumnsAfterLoad(Keys).\r\nA Table's Primary Key "
                                              "can contain a maximum of 16 columns.\r\nOne or more columns were removed "
                                              "from the Primary Key.")})
                : QStringList();
        // One entry is expected however many keys are too many, so 17 and 40 give the same list.
        // Up to 16 keys the list must be empty, which also shows that reaching the limit exactly
        // is not reported.
        EXPECT_EQ(ShownMessages(), expectedMessages);
    }
}
