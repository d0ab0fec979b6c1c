// Rules and user-defined types in the document: their containers written,
// read and written again to the same bytes, rules in the name index after a
// load, snapshots, the changed flag and the lookups by name.

#include "model/RuleTypeTestFixture.h"
#include "CDatabaseSchemaFileInternal.h"

namespace {

// Saves the rules and types of a document to XML text and loads such text into another document,
// so that the tests can compare whole saves as strings. Fill gives the fixture's document known
// content, with rules and types at fixed positions that the tests rely on. Save and Load both
// handle rules before types, since a type refers to its rule by name. Other tests take a snapshot,
// change objects and restore them, or follow the changed flag between the document and its
// objects.
class RuleTypeDocumentTest : public RuleTypeTest {
protected:
    // Rules, then types, as the document file holds them.
    static QString Save(CDatabaseSchema& document)
    {
        XMLDocument xml;
        pugi::xml_node parent = xml.doc().append_child("DatabaseSchemaObjects");
        EXPECT_TRUE(DocumentFileSections::SaveAllRules(document, parent, QStringLiteral("\t"), QStringLiteral("Saving - Rules")));
        EXPECT_TRUE(DocumentFileSections::SaveAllTypes(document, parent, QStringLiteral("\t"), QStringLiteral("Saving - Types")));
        return xml.ToString();
    }
    static void Load(CDatabaseSchema& document, const QString& text)
    {
        XMLDocument xml;
        // A failed ASSERT leaves only this helper, which is why it returns void; the calling test
        // goes on, so callers check the counts themselves.
        ASSERT_TRUE(xml.LoadXML(text));
        // The root is taken by position, not by name, so the tests can pass short texts with a
        // root such as X.
        pugi::xml_node root = xml.doc().first_child();
        // While this flag is set, failed lookups by name log nothing. It has to be reset after the
        // load, or later failures would stay silent too.
        document.setBlnLoadingSchema(true);
        DocumentFileSections::LoadAllRules(document, root.child("Rules"), QStringLiteral("Loading - Rules"));
        document.LoadAllTypes(root.child("Types"), QStringLiteral("Loading - Types"));
        document.setBlnLoadingSchema(false);
    }

    // Two rules and three types, one bound to a rule.
    void Fill()
    {
        CRule* range = NewRule(QStringLiteral("rulRange"));
        range->setStrRuleOwner(QStringLiteral("dbo"));
        // The CR LF pair and the tab make the round trip cover white space inside the SQL text as
        // well.
        range->setStrRuleSQL(QStringLiteral("@v BETWEEN 1 AND 9 -- inclusive\r\n\tOR @v IS NULL"));
        NewRule(QStringLiteral("rulCode"));
        CType* phone = NewType(QStringLiteral("Phone"), QStringLiteral("nVarChar"));
        Write(phone, [&](udtTypeProperties& p) {
            // The length is text, so it can hold MAX; this value causes the one prompt expected
            // after a load.
            p.lngLength = QStringLiteral("MAX");
            p.lngRuleID = range->lngRuleID();
            p.strOwner = QStringLiteral("dbo");
        });
        CType* amount = NewType(QStringLiteral("Amount"), QStringLiteral("Numeric"));
        Write(amount, [](udtTypeProperties& p) {
            p.enuSize = UsePrecision;
            p.lngPrecision = 18;
            p.lngScale = 4;
            p.blnNullable = true;
        });
        // Stamp has no rule and stands at position 3, the type that later tests remove or edit.
        NewType(QStringLiteral("Stamp"), QStringLiteral("DateTime"));
    }
};

} // namespace

TEST_F(RuleTypeDocumentTest, ContainersRoundTripToTheSameBytes)
{
    Fill();
    const QString first = Save(*dbs);
    // The file holds the rule's name, while the type in memory holds the rule's ID.
    EXPECT_TRUE(first.contains(QStringLiteral("<strBindToRule>rulRange</strBindToRule>")));

    CDatabaseSchema loaded;
    Load(loaded, first);
    ASSERT_EQ(loaded.lngRuleCount(), 2);
    ASSERT_EQ(loaded.lngTypeCount(), 3);
    // The ID is compared with the loaded document's own rule, not with the one Fill made.
    EXPECT_EQ(loaded.clsType(1)->udtTypeProperties().lngRuleID, loaded.clsRule(1)->lngRuleID());
    EXPECT_EQ(Save(loaded), first);
    // The MAX type is kept as the file holds it; the load says that the
    // server cannot create it.
    ASSERT_EQ(Prompts().size(), 1);
    EXPECT_TRUE(Prompts().front().contains(QStringLiteral("The Type 'Phone' cannot be created as a user-defined type")));
    EXPECT_TRUE(Prompts().front().contains(QStringLiteral(" - Length MAX is not valid for a user-defined type.")));
}

TEST_F(RuleTypeDocumentTest, LoadedRulesAreInTheNameIndex)
{
    const QString rule = QStringLiteral("<Rule><strRootName>rulA</strRootName><strRuleSQL>@v = 1</strRuleSQL></Rule>");
    CDatabaseSchema loaded;
    // Three elements give two rules: the repeated rulA becomes rulA_1, and rulB, which has no SQL,
    // is refused.
    Load(loaded, QStringLiteral("<X><Rules>") + rule + rule
                     + QStringLiteral("<Rule><strRootName>rulB</strRootName></Rule></Rules></X>"));
    ASSERT_EQ(loaded.lngRuleCount(), 2);
    EXPECT_EQ(loaded.clsRule(1)->strRuleName(), QStringLiteral("rulA"));
    EXPECT_EQ(loaded.clsRule(2)->strRuleName(), QStringLiteral("rulA_1"));
    EXPECT_TRUE(loaded.IsDuplicateObjectName(QStringLiteral("RULA"), 0));
    EXPECT_TRUE(loaded.IsDuplicateObjectName(QStringLiteral("rula_1"), 0));
    // The refused element's ID is given back: a load of the saved file
    // numbers the rules alike.
    EXPECT_EQ(loaded.GetCurrentNewSchemaObjectIndex(), loaded.clsRule(2)->lngRuleID());
    // Types stay out of the name index.
    Load(loaded, QStringLiteral("<X><Types><Type><strRootName>tyA</strRootName></Type></Types></X>"));
    EXPECT_FALSE(loaded.IsDuplicateObjectName(QStringLiteral("tyA"), 0));
}

TEST_F(RuleTypeDocumentTest, SnapshotsHoldThemAndRestoresPutThemBackInPlace)
{
    Fill();
    const QString before = Save(*dbs);
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    ASSERT_TRUE(snapshot);
    ASSERT_EQ(snapshot->lngRuleCount(), 2);
    ASSERT_EQ(snapshot->lngTypeCount(), 3);

    // These pointers are kept to show that a restore refills the objects at positions 1 and 2
    // instead of replacing them.
    CRule* rule = dbs->clsRule(1);
    CType* type = dbs->clsType(1);
    rule->setStrRuleName(QStringLiteral("rulChanged"));
    rule->setStrRuleSQL(QStringLiteral("@v = 0"));
    Write(type, [](udtTypeProperties& p) { p.strPhysicalStorageType = QStringLiteral("Char"); });
    Write(type, [](udtTypeProperties& p) { p.strRootName = QStringLiteral("Mobile"); });
    // With one type gone, the restore must also make an object for position 3, which is later
    // looked up by name.
    dbs->RemoveAt<CType>(3);
    EXPECT_NE(Save(*dbs), before);
    EXPECT_EQ(dbs->GetTypeFromName(QStringLiteral("mobile")), type);

    dbs->RestoreDatabaseSchema(snapshot.get(), true, false, false, false);
    EXPECT_EQ(dbs->clsRule(1), rule);
    EXPECT_EQ(dbs->clsType(1), type);
    // The parent must still be the live document, not the snapshot the values came from.
    EXPECT_EQ(rule->dbsParent(), dbs.get());
    EXPECT_EQ(type->dbsParent(), dbs.get());
    EXPECT_EQ(Save(*dbs), before);
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("rulRange"), 0));
    EXPECT_EQ(dbs->GetTypeFromName(QStringLiteral("PHONE")), type);
    EXPECT_EQ(dbs->GetTypeFromName(QStringLiteral("Stamp")), dbs->clsType(3));
    // The name given after the snapshot must be free again once Phone is back.
    EXPECT_FALSE(dbs->IsDuplicateTypeName(QStringLiteral("Mobile"), 0, false));
}

TEST_F(RuleTypeDocumentTest, TheirChangesMakeTheDocumentChanged)
{
    Fill();
    // Clearing the document's flag must also clear that of each rule and type, as the loops check.
    dbs->setBlnDirty(false);
    EXPECT_FALSE(dbs->blnDirty());
    for (const auto* rule : dbs->Rules())
        EXPECT_FALSE(rule->blnDirty());
    for (const auto* type : dbs->Types())
        EXPECT_FALSE(type->blnDirty());

    // Only the rule's own flag is set here; the document must report it as its own change.
    dbs->clsRule(2)->setBlnDirty(true);
    EXPECT_TRUE(dbs->blnDirty());
    dbs->setBlnDirty(false);
    EXPECT_FALSE(dbs->clsRule(2)->blnDirty());

    objectDialogs.addEditType.result = 1;
    // The dialog hands back the values the type already has, and the accepted edit still marks the
    // document changed.
    objectDialogs.addEditType.values = dbs->clsType(3)->udtTypeProperties();
    ASSERT_TRUE(dbs->clsType(3)->EditType());
    EXPECT_TRUE(dbs->blnDirty());
    dbs->setBlnDirty(false);
    EXPECT_FALSE(dbs->clsType(3)->blnDirty());
    EXPECT_FALSE(dbs->blnDirty());
}

TEST_F(RuleTypeDocumentTest, RulesAndTypesAreFoundByNameInAnyLetterCase)
{
    Fill();
    // The second argument is an ID to leave out of the search; 0 leaves out no rule here.
    EXPECT_EQ(dbs->GetRuleFromName(QStringLiteral("RULRANGE"), 0), dbs->clsRule(1));
    EXPECT_EQ(dbs->GetRuleFromName(QStringLiteral("rulcode"), 0), dbs->clsRule(2));
    EXPECT_EQ(dbs->GetTypeFromName(QStringLiteral("AMOUNT")), dbs->clsType(2));
    EXPECT_TRUE(Prompts().isEmpty());

    // The ignored ID is skipped; a name nobody has is logged, but not while
    // a document is being loaded.
    EXPECT_EQ(dbs->GetRuleFromName(QStringLiteral("rulRange"), dbs->clsRule(1)->lngRuleID()), nullptr);
    EXPECT_EQ(dbs->GetTypeFromName(QStringLiteral("Nothing")), nullptr);
    // rulRange exists, but with its own ID left out it is reported like a missing name.
    EXPECT_EQ(Prompts(), (QStringList{QStringLiteral("CDatabaseSchema::GetRuleFromName().  Error.\r\nRule Not Found: rulRange"),
                                      QStringLiteral("CDatabaseSchema::GetTypeFromName().  Error.\r\nType Name Not Found: Nothing")}));
    // The two messages above are dropped so that the last check sees only what the lookups during
    // loading log.
    ui().Clear();
    dbs->setBlnLoadingSchema(true);
    EXPECT_EQ(dbs->GetRuleFromName(QStringLiteral("Nothing"), 0), nullptr);
    EXPECT_EQ(dbs->GetTypeFromName(QStringLiteral("Nothing")), nullptr);
    dbs->setBlnLoadingSchema(false);
    EXPECT_TRUE(Prompts().isEmpty());
}
