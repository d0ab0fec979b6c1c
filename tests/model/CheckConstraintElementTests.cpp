// The "CheckConstraint" element: the writer's bytes, the round trip for
// convention and custom names, the reader's forms of names and text, the
// ordinals in file order, the one message of a refused constraint, name
// repairs on load and unknown children.

#include "CheckConstraintTestFixture.h"
#include "modUtilities.h"
#include "modXMLUtilities.h"

namespace {

using textconstants::CRLF;

// Lines joined by CR LF; "|" stands for a tab so the layout stays readable.
QString Lines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += QString(line).replace(QLatin1Char('|'), QLatin1Char('\t')) + CRLF;
    return text;
}

} // namespace

class CheckConstraintElementTest : public CheckConstraintTest {
protected:
    // The document's check constraints written into a container at the
    // indentation of one tab.
    QString SaveAll(CDatabaseSchema& document)
    {
        XMLDocument xml;
        pugi::xml_node parent = xml.doc().append_child("DatabaseSchemaObjects");
        EXPECT_TRUE(document.SaveAllCheckConstraints(parent, QStringLiteral("\t"), QStringLiteral("Saving")));
        return xml.ToString();
    }
    // One element read as the document's file loader reads it (lookups
    // quiet while loading).
    CCheckConstraint* Load(const QString& element)
    {
        XMLDocument xml;
        EXPECT_TRUE(xml.LoadXML(QStringLiteral("<CheckConstraints>") + element + QStringLiteral("</CheckConstraints>")));
        const int32_t before = dbs->lngCheckConstraintCount();
        dbs->setBlnLoadingSchema(true);
        dbs->LoadAllCheckConstraints(xml.doc().first_child(), QStringLiteral("Loading"));
        dbs->setBlnLoadingSchema(false);
        return dbs->lngCheckConstraintCount() > before ? dbs->clsCheckConstraint(dbs->lngCheckConstraintCount())
                                                       : nullptr;
    }
    // A second document with the same tables, to read a container into.
    std::unique_ptr<CDatabaseSchema> Reload(const QString& saved)
    {
        auto copy = std::make_unique<CDatabaseSchema>();
        copy->CopyDatabaseSchema(*dbs);
        copy->ClearCheckConstraints();
        copy->BuildNameLookup();
        XMLDocument xml;
        EXPECT_TRUE(xml.LoadXML(saved));
        copy->LoadAllCheckConstraints(xml.doc().first_child().child("CheckConstraints"), QStringLiteral("Loading"));
        return copy;
    }
};

TEST_F(CheckConstraintElementTest, WriterLayoutAndRoundTrip)
{
    CCheckConstraint* plain = SilentCheckConstraint(orders);
    Write(plain, [](udtCheckConstraintProperties& r) { r.strCheckConstraintSQL = QStringLiteral("Qty > 0 AND a < b"); });
    CCheckConstraint* custom = SilentCheckConstraint(customers);
    NameCheckConstraint(custom, QStringLiteral("Code"), QStringLiteral("ck"), QStringLiteral("_#"));
    Write(custom, [](udtCheckConstraintProperties& r) {
        r.strCheckConstraintSQL = QStringLiteral("Code <> ''") + CRLF + QStringLiteral("\tAND Code <> 'x'");
    });
    // A record with an empty condition (the quick add refuses to make one).
    CCheckConstraint* empty = SilentCheckConstraint(orders);
    Write(empty, [](udtCheckConstraintProperties& r) { r.strCheckConstraintSQL.clear(); });

    const QString saved = SaveAll(*dbs);
    EXPECT_TRUE(saved.contains(Lines({
        "|||",
        "|||<!-- Orders_CK1 -->",
        "|||<CheckConstraint strParentTableRootName=\"Orders\" strRootName=\"Orders\">",
        "|||",
        "||||<strCheckConstraintSQL>Qty &gt; 0 AND a &lt; b</strCheckConstraintSQL>",
        "|||",
        "|||</CheckConstraint>",
        "|||",
        "|||<!-- ckCode_1 -->",
        "|||<CheckConstraint strParentTableRootName=\"Customers\" blnUseCustomName=\"True\" strCustomPrefix=\"ck\" "
        "strCustomSuffix=\"_#\" strRootName=\"Code\">",
    }))) << saved.toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("||||<strCheckConstraintSQL/>").replace(QLatin1Char('|'), QLatin1Char('\t'))))
        << saved.toStdString();
    EXPECT_FALSE(plain->blnDirty());
    EXPECT_FALSE(custom->blnDirty());
    (void)empty;

    // Read back (the empty condition is refused), written again: the same
    // bytes for the two that stay.
    std::unique_ptr<CDatabaseSchema> reloaded = Reload(saved);
    ASSERT_EQ(reloaded->lngCheckConstraintCount(), 2);
    EXPECT_EQ(reloaded->clsCheckConstraint(2)->udtCheckConstraintProperties().strCheckConstraintSQL,
              custom->udtCheckConstraintProperties().strCheckConstraintSQL);
    EXPECT_FALSE(reloaded->clsCheckConstraint(1)->blnDirty());
    const QString again = SaveAll(*reloaded);
    std::unique_ptr<CDatabaseSchema> third = Reload(again);
    EXPECT_EQ(SaveAll(*third), again);
    dbs->RemoveAt<CCheckConstraint>(3);
    EXPECT_EQ(again, SaveAll(*dbs));
}

TEST_F(CheckConstraintElementTest, ReaderFormsOfNamesAndText)
{
    // Attributes and the child in any letter case; bare line feeds come back
    // as CR LF, the condition trimmed.
    CCheckConstraint* loaded = Load(QStringLiteral(
        "<CheckConstraint STRPARENTTABLEROOTNAME=\"orders\" BlnUseCustomName=\"true\" strcustomprefix=\"ck\" "
        "STRCUSTOMSUFFIX=\"\" strrootname=\"Qty\">\n<STRCHECKCONSTRAINTSQL>\n  Qty &gt; 0\nAND Qty &lt; 9\r\n\t"
        "</STRCHECKCONSTRAINTSQL></CheckConstraint>"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->lngParentTableID(), orders->lngTableID());
    EXPECT_EQ(loaded->strCheckConstraintName(), QStringLiteral("ckQty"));
    EXPECT_EQ(loaded->udtCheckConstraintProperties().strCheckConstraintSQL,
              QStringLiteral("Qty > 0") + CRLF + QStringLiteral("AND Qty < 9"));
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("ckQty"), 0));

    // "False" by hand reads as a convention name following the table; a
    // missing flag reads as the application's default.
    const struct {
        const char* what;
        QString flag;
        bool globalDefault;
        QString name;
    } cases[] = {
        {"False", " blnUseCustomName=\"False\"", true, "Orders_CK2"},
        {"missing, default off", "", false, "Orders_CK3"},
        {"missing, default on", "", true, "Mine"},
    };
    for (const auto& c : cases) {
        setBlnGlobalUseCustomNames(c.globalDefault);
        CCheckConstraint* read = Load(QStringLiteral("<CheckConstraint strParentTableRootName=\"Orders\"") + c.flag
                                      + QStringLiteral(" strRootName=\"Mine\"><strCheckConstraintSQL>x</strCheckConstraintSQL></CheckConstraint>"));
        ASSERT_NE(read, nullptr) << c.what;
        EXPECT_EQ(read->strCheckConstraintName(), c.name) << c.what;
    }
    setBlnGlobalUseCustomNames(false);

    // A root taken by an object read before it gets "_1"; a root cleaned of
    // what a name may not hold.
    CCheckConstraint* clash = Load(QStringLiteral(
        "<CheckConstraint strParentTableRootName=\"Orders\" blnUseCustomName=\"True\" strRootName=\"ckQty\">"
        "<strCheckConstraintSQL>y</strCheckConstraintSQL></CheckConstraint>"));
    ASSERT_NE(clash, nullptr);
    EXPECT_EQ(clash->strCheckConstraintName(), QStringLiteral("ckQty_1"));
    CCheckConstraint* odd = Load(QStringLiteral(
        "<CheckConstraint strParentTableRootName=\"Orders\" blnUseCustomName=\"True\" strCustomPrefix=\"a b;\" "
        "strRootName=\"x]; DROP y\"><strCheckConstraintSQL>y</strCheckConstraintSQL></CheckConstraint>"));
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->strCheckConstraintName(), QStringLiteral("abxDROPy"));
}

TEST_F(CheckConstraintElementTest, OrdinalsFollowFileOrder)
{
    XMLDocument xml;
    ASSERT_TRUE(xml.LoadXML(QStringLiteral(
        "<CheckConstraints>"
        "<CheckConstraint strParentTableRootName=\"Orders\" strRootName=\"Orders\"><strCheckConstraintSQL>a</strCheckConstraintSQL></CheckConstraint>"
        "<CheckConstraint strParentTableRootName=\"Customers\" strRootName=\"Customers\"><strCheckConstraintSQL>b</strCheckConstraintSQL></CheckConstraint>"
        "<CheckConstraint strParentTableRootName=\"Orders\" strRootName=\"Orders\"><strCheckConstraintSQL>c</strCheckConstraintSQL></CheckConstraint>"
        "</CheckConstraints>")));
    dbs->LoadAllCheckConstraints(xml.doc().first_child(), QStringLiteral("Loading"));
    ASSERT_EQ(dbs->lngCheckConstraintCount(), 3);
    EXPECT_EQ(dbs->clsCheckConstraint(1)->strCheckConstraintName(), QStringLiteral("Orders_CK1"));
    EXPECT_EQ(dbs->clsCheckConstraint(2)->strCheckConstraintName(), QStringLiteral("Customers_CK1"));
    EXPECT_EQ(dbs->clsCheckConstraint(3)->strCheckConstraintName(), QStringLiteral("Orders_CK2"));
    for (int32_t i = 1; i <= 3; ++i)
        EXPECT_TRUE(dbs->IsDuplicateObjectName(dbs->clsCheckConstraint(i)->strCheckConstraintName(), 0)) << i;
}

TEST_F(CheckConstraintElementTest, ReaderMessages)
{
    ui().messageBoxes.clear();
    // Custom names, so that the message names the bare root.
    dbs->setBlnSchemaUseCustomNames(true);
    const int32_t counter = dbs->GetCurrentNewSchemaObjectIndex();
    EXPECT_EQ(Load(QStringLiteral("<CheckConstraint strParentTableRootName=\"Gone\" strRootName=\"Lost\">"
                                  "<strCheckConstraintSQL>  </strCheckConstraintSQL></CheckConstraint>")),
              nullptr);
    dbs->setBlnSchemaUseCustomNames(false);
    EXPECT_EQ(dbs->lngCheckConstraintCount(), 0);
    // The refused constraint gives its ID back.
    EXPECT_EQ(dbs->GetCurrentNewSchemaObjectIndex(), counter);
    EXPECT_EQ(ShownMessages(),
              QStringList{QStringLiteral("CCheckConstraint::LoadCheckConstraintFromXMLNode(Lost).  Error.") + CRLF + CRLF
                          + QStringLiteral("The follow error(s) were encountered while loading:") + CRLF
                          + QStringLiteral(" - Table Not Found: Gone") + CRLF + QStringLiteral(" - Missing Check SQL")
                          + CRLF + CRLF + QStringLiteral("The Check Constraint will be dropped.")});

    // An unknown child is logged and skipped; the rest is read.
    ui().messageBoxes.clear();
    CCheckConstraint* loaded = Load(QStringLiteral(
        "<CheckConstraint strParentTableRootName=\"Orders\" strRootName=\"Orders\"><Colour>red</Colour>"
        "<strCheckConstraintSQL>a &gt; 1</strCheckConstraintSQL></CheckConstraint>"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->udtCheckConstraintProperties().strCheckConstraintSQL, QStringLiteral("a > 1"));
    EXPECT_EQ(ShownMessages(), QStringList{QStringLiteral("CCheckConstraint::LoadCheckConstraintFromXMLNode( Orders_CK1 ).")
                                           + CRLF + QStringLiteral("Error.  Unknown Node Type: Colour")});

    // Only elements named exactly CheckConstraint are items.
    ui().messageBoxes.clear();
    EXPECT_EQ(Load(QStringLiteral("<checkconstraint strParentTableRootName=\"Orders\"/>")), nullptr);
    EXPECT_EQ(ShownMessages(), QStringList{QStringLiteral("CDatabaseSchema::LoadAllCheckConstraints( ).") + CRLF
                                           + QStringLiteral("Error.  Unknown Node Type: checkconstraint")});
}
