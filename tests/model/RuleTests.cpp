// The rule: its name repair and owner cleaning on every way in, renames
// reported to the name index and explorer, its Rule element, its CREATE RULE
// text, the cutting of a server's CREATE RULE text, reverse engineering and
// the rule editor.

#include "model/RuleTypeTestFixture.h"

using textconstants::CRLF;

namespace {

class RuleTest : public RuleTypeTest {
protected:
    // Reads one Rule element into a new rule of the document.
    CRule* Load(const QString& text)
    {
        XMLDocument xml;
        CRule* rule = NewRule();
        // The result goes into a member so that the rule can be returned, and looked at, even when
        // the reader refuses the element.
        loaded = rule->LoadRuleFromXMLNode(Element(xml, text));
        return rule;
    }
    // Result of the latest Load; each call overwrites it, so check it before loading again.
    bool loaded = false;
};

} // namespace

TEST_F(RuleTest, NamesAreRepairedIntoValidUniqueNames)
{
    // Two characters over the limit of 128, so the length alone forces a cut. The next name is
    // exactly at the limit and is cut only to make room for a suffix.
    const QString name130(130, QLatin1Char('r'));
    const QString name128 = QString(128, QLatin1Char('t'));
    struct Case {
        QString given;
        QStringList tables;   // names other objects bear
        QString stored;
    };
    // Unfit characters and leading digits go first, and a name with nothing left, like "123", is
    // numbered just as an empty one. Clashes ignore letter case: with ORDERS and orders_1 taken,
    // "Orders" becomes "Orders_2". The 128 letters clash with their upper-case twin and keep 125
    // before "_1", 127 in all.
    const std::vector<Case> cases = {
        {QString(), {}, QStringLiteral("_1")},
        {QString(), {QStringLiteral("_1")}, QStringLiteral("_2")},
        {QStringLiteral("9Lives"), {}, QStringLiteral("Lives")},
        {QStringLiteral("123"), {}, QStringLiteral("_1")},
        {QStringLiteral("my rule!"), {}, QStringLiteral("myrule")},
        {QStringLiteral("  rule1  "), {}, QStringLiteral("rule1")},
        {QStringLiteral("rul;DROP TABLE x--"), {}, QStringLiteral("rulDROPTABLEx")},
        {name130, {}, name130.left(128)},
        {name128, {name128.toUpper()}, name128.left(125) + QStringLiteral("_1")},
        {QStringLiteral("Orders"), {QStringLiteral("ORDERS"), QStringLiteral("orders_1")}, QStringLiteral("Orders_2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.left(20).toStdString());
        // Names are unique per document, so a leftover would spoil later cases: the "_1" of the
        // first case would turn "123" into "_2".
        FreshDocument();
        for (const QString& table : c.tables)
            AddTable(table);
        CRule* rule = NewRule();
        rule->setStrRuleName(c.given);
        EXPECT_EQ(rule->strRuleName(), c.stored);
        // The rule's own name stays valid for it.
        dbs->AddToNameLookup(rule->lngRuleID(), rule->strRuleName(), QString());
        // The index now holds this name under the rule's own ID. A uniqueness check that did not
        // pass over that ID would turn "_1" into "_2" here.
        rule->setStrRuleName(c.stored);
        EXPECT_EQ(rule->strRuleName(), c.stored);
    }
}

TEST_F(RuleTest, OwnersAreCleanedAndNeverCut)
{
    CRule* rule = NewRule(QStringLiteral("rulA"));
    // Blanks and the dot are dropped wherever they stand, not only at the ends.
    rule->setStrRuleOwner(QStringLiteral("  db o. "));
    EXPECT_EQ(rule->strRuleOwner(), QStringLiteral("dbo"));
    // Well over the 128 characters a rule name may have, so a shared length limit would show.
    const QString longOwner(200, QLatin1Char('o'));
    rule->setStrRuleOwner(longOwner);
    EXPECT_EQ(rule->strRuleOwner(), longOwner);
}

TEST_F(RuleTest, RenamesReachTheNameIndexAndExplorerUnlessBeingEdited)
{
    CRule* rule = NewRule(QStringLiteral("rulA"));
    CRule* other = NewRule(QStringLiteral("rulB"));
    // Forget whatever making the two rules reported, so that the counts below cover the renames
    // alone.
    window.calls.clear();

    // A change of letter case alone is a rename.
    rule->setStrRuleName(QStringLiteral("RULA"));
    // Exactly one report per rename; the assertion also guards the indexing that follows.
    ASSERT_EQ(ExplorerUpdates().size(), 1u);
    EXPECT_EQ(ExplorerUpdates()[0].kind, enuSchemaObjectRule);
    EXPECT_EQ(ExplorerUpdates()[0].id, rule->lngRuleID());
    EXPECT_EQ(ExplorerUpdates()[0].name, QStringLiteral("RULA"));
    // Clashes with "RULA" although the case differs, and the suffix is added to the name as typed.
    other->setStrRuleName(QStringLiteral("rula"));
    EXPECT_EQ(other->strRuleName(), QStringLiteral("rula_1"));

    // The same name again reports nothing; being edited holds the report back.
    window.calls.clear();
    rule->setStrRuleName(QStringLiteral("RULA"));
    rule->setBlnBeingEdited(true);
    rule->setStrRuleName(QStringLiteral("rulC"));
    EXPECT_TRUE(ExplorerUpdates().empty());
    // The rule already bears "rulC", but the index has not been told, so the two differ for as
    // long as the rule is being edited.
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("rulC"), 0));
    // Setting a name never changes the changed flag.
    rule->setBlnDirty(false);
    rule->setBlnBeingEdited(false);
    rule->setStrRuleName(QStringLiteral("rulD"));
    EXPECT_FALSE(rule->blnDirty());
    // The index is asked in another letter case than the stored "rulD", since its lookup ignores
    // case.
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("RULD"), 0));
}

TEST_F(RuleTest, ElementIsWrittenLineByLineAndReadBack)
{
    CRule* rule = NewRule(QStringLiteral("rulRange"));
    rule->setStrRuleOwner(QStringLiteral("dbo"));
    rule->setStrRuleSQL(QStringLiteral("@v > 0\r\nAND @v < 10"));
    // Has no owner, which must still give an element, the empty strOwner, rather than none.
    CRule* bare = NewRule(QStringLiteral("rulBare"));

    XMLDocument xml;
    pugi::xml_node parent = xml.doc().append_child("Rules");
    ASSERT_TRUE(rule->SaveRule(parent, QStringLiteral("\t")));
    ASSERT_TRUE(bare->SaveRule(parent, QStringLiteral("\t")));
    // A successful save lowers the changed flag.
    EXPECT_FALSE(rule->blnDirty());
    const QString written = xml.ToString();
    // The name is written three times: in the comment, as attribute and as child. Rule stands one
    // tab deeper than the indent passed in and its children two. Angle brackets in the condition
    // are escaped, while its line break stays as it is.
    EXPECT_EQ(written,
              QStringLiteral("<Rules>\t\t\r\n\t\t<!-- rulRange -->\r\n\t\t<Rule strRootName=\"rulRange\">\r\n"
                             "\t\t\r\n\t\t\t<strRootName>rulRange</strRootName>\r\n"
                             "\t\t\r\n\t\t\t<strOwner>dbo</strOwner>\r\n"
                             "\t\t\r\n\t\t\t<strRuleSQL>@v &gt; 0\r\nAND @v &lt; 10</strRuleSQL>\r\n"
                             "\t\t\r\n\t\t</Rule>\r\n")
                  + QStringLiteral("\t\t\r\n\t\t<!-- rulBare -->\r\n\t\t<Rule strRootName=\"rulBare\">\r\n"
                                   "\t\t\r\n\t\t\t<strRootName>rulBare</strRootName>\r\n"
                                   "\t\t\r\n\t\t\t<strOwner/>\r\n"
                                   "\t\t\r\n\t\t\t<strRuleSQL>@value &gt; 0</strRuleSQL>\r\n"
                                   "\t\t\r\n\t\t</Rule>\r\n</Rules>"));

    // Read into another document and written again: the same bytes.
    CDatabaseSchema other;
    XMLDocument again;
    ASSERT_TRUE(again.LoadXML(written));
    XMLDocument rewritten;
    pugi::xml_node target = rewritten.doc().append_child("Rules");
    // Walking by element name passes over the comment written ahead of each rule.
    for (pugi::xml_node element = again.doc().first_child().child("Rule"); element;
         element = element.next_sibling("Rule")) {
        CRule copy;
        // The rule needs its document before it is read, because the reader checks the name
        // against that document's index.
        copy.SetDatabaseSchema(&other, other.lngNewSchemaObjectIndex());
        ASSERT_TRUE(copy.LoadRuleFromXMLNode(element));
        // Reading raises the changed flag even though the values equal the saved ones; only the
        // save below lowers it.
        EXPECT_TRUE(copy.blnDirty());
        // These copies never join the collection of the second document, so their names are
        // entered by hand for the next rule to be checked against.
        other.AddToNameLookup(copy.lngRuleID(), copy.strRuleName(), QString());
        copy.SaveRule(target, QStringLiteral("\t"));
    }
    EXPECT_EQ(rewritten.ToString(), written);
}

TEST_F(RuleTest, ReaderTakesChildrenInAnyCaseCleansAndTrims)
{
    // Takes the name that " rul Taken!" is cleaned to, so the reader has to repair and then number
    // it.
    NewRule(QStringLiteral("rulTaken"));
    CRule* rule = Load(QStringLiteral("<Rule strRootName=\"ignored\"><STRROOTNAME> rul Taken!</STRROOTNAME>"
                                      "<strowner>d-b o</strowner><StrRuleSql>\n\t@v &gt; 0\nAND @v &lt; 9 \n</StrRuleSql>"
                                      "<!-- note --></Rule>"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(rule->strRuleName(), QStringLiteral("rulTaken_1"));
    EXPECT_EQ(rule->strRuleOwner(), QStringLiteral("dbo"));
    // The bare line feed inside becomes a full CRLF, while blanks, tabs and line breaks at both
    // ends are trimmed.
    EXPECT_EQ(rule->strRuleSQL(), QStringLiteral("@v > 0\r\nAND @v < 9"));
    // An XML comment among the children is not reported as an unknown node.
    EXPECT_TRUE(Prompts().isEmpty());
}

TEST_F(RuleTest, ReaderRefusesAMissingConditionAndLogsUnknownChildren)
{
    // No element at all and one holding only blanks count as the same missing condition.
    for (const QString& sql : {QString(), QStringLiteral("<strRuleSQL> \r\n\t</strRuleSQL>")}) {
        // Prompts add up, so each pass starts with none and must give exactly one.
        ui().Clear();
        Load(QStringLiteral("<Rule strRootName=\"rulX\"><strRootName>rulX</strRootName>") + sql
             + QStringLiteral("</Rule>"));
        EXPECT_FALSE(loaded);
        EXPECT_EQ(Prompts(), QStringList(QStringLiteral(
                                 "CRule::LoadRuleFromXMLNode( rulX ).  Error.\r\nThe following error(s) were "
                                 "encountered while loading:\r\n - Missing Rule SQL\r\n")));
    }

    // Without its strRootName child the rule is named "_1", whatever the
    // attribute says; an unknown child is logged and reading goes on.
    ui().Clear();
    CRule* rule = Load(QStringLiteral("<Rule strRootName=\"rul Y\"><strColour>red</strColour>"
                                      "<strRuleSQL>@v = 1</strRuleSQL></Rule>"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(rule->strRuleName(), QStringLiteral("_1"));
    // The message takes its name from the attribute, cleaned from "rul Y" to "rulY", although the
    // rule itself ends up as "_1".
    EXPECT_EQ(Prompts(), QStringList(QStringLiteral(
                             "CRule::LoadRuleFromXMLNode( rulY ).  Error.\r\nUnknown Node Type: strColour")));
}

TEST_F(RuleTest, CreateTextNamesTheOwnerWhenThereIsOne)
{
    CRule* rule = NewRule(QStringLiteral("rulPositive"));
    rule->setStrRuleOwner(QStringLiteral("dbo"));
    EXPECT_EQ(rule->GenerateSQL(), QStringLiteral("CREATE RULE dbo.rulPositive\r\nAS\r\n@value > 0"));
    // Without an owner the dot has to go as well.
    rule->setStrRuleOwner(QString());
    EXPECT_EQ(rule->GenerateSQL(), QStringLiteral("CREATE RULE rulPositive\r\nAS\r\n@value > 0"));
    // A reserved word is bracketed.
    rule->setStrRuleName(QStringLiteral("Check"));
    // Owner and name are each bracketed, and only in the generated text; the setters are given the
    // bare words.
    rule->setStrRuleOwner(QStringLiteral("User"));
    EXPECT_EQ(rule->GenerateSQL(), QStringLiteral("CREATE RULE [User].[Check]\r\nAS\r\n@value > 0"));
}

TEST_F(RuleTest, TheConditionIsCutAfterTheFirstWholeWordAs)
{
    // The word AS counts only when it stands alone outside bracketed or quoted names, comments and
    // literals. In "alias.asRule AS @x > 0" the letters inside the names are passed over and "@x >
    // 0" is left. Text without such a word, or with it only inside a literal, gives an empty
    // condition.
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("CREATE RULE rulPositive AS @value > 0"), QStringLiteral("@value > 0")},
        {QStringLiteral("create rule r1 as @v IN ('AS', 'X')"), QStringLiteral("@v IN ('AS', 'X')")},
        // Names and owners holding the letters a and s are not cut.
        {QStringLiteral("CREATE RULE rulBase AS @x > 0"), QStringLiteral("@x > 0")},
        {QStringLiteral("CREATE RULE alias.asRule AS @x > 0"), QStringLiteral("@x > 0")},
        {QStringLiteral("CREATE RULE [my as rule] AS @x > 0"), QStringLiteral("@x > 0")},
        {QStringLiteral("CREATE RULE \"as\" AS @x = 'as'"), QStringLiteral("@x = 'as'")},
        // Comments before AS are passed over; the condition keeps its lines,
        // comments and literals.
        {QStringLiteral("CREATE RULE r /* AS not here */ -- nor as here\r\nAS\r\n\t@x > 0 -- upper\r\n\tAND @x < 9 \r\n"),
         QStringLiteral("@x > 0 -- upper\r\n\tAND @x < 9")},
        {QStringLiteral("CREATE RULE r @x > 0"), QString()},
        {QStringLiteral("CREATE RULE r '@x AS 1'"), QString()},
        {QString(), QString()},
    };
    for (const auto& [text, condition] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(CRule::ExtractRuleAsTextFromCreateText(text), condition);
    }
}

TEST_F(RuleTest, ReverseEngineeringRepairsAndStoresNothingWithoutACondition)
{
    // Left without name and condition, so anything stored by a refused call would show.
    CRule* rule = NewRule();
    window.calls.clear();
    EXPECT_FALSE(rule->ReverseEngineerRule(QStringLiteral("rulA"), QStringLiteral("dbo"),
                                           QStringLiteral("CREATE RULE rulA @x > 0")));
    // The condition is looked for before anything is stored; a refused call leaves the name empty
    // too.
    EXPECT_EQ(rule->strRuleName(), QString());
    EXPECT_EQ(rule->strRuleSQL(), QString());
    // An empty name is refused even though the text has a condition after AS; here it is not
    // numbered as the setter would do.
    EXPECT_FALSE(rule->ReverseEngineerRule(QString(), QStringLiteral("dbo"), QStringLiteral("CREATE RULE AS @x > 0")));
    EXPECT_FALSE(rule->blnBeingEdited());

    // The name loses its digit, blank and hyphen and the owner its blank and dot. The condition is
    // cut from the server's text, where the name still stands unrepaired in brackets.
    EXPECT_TRUE(rule->ReverseEngineerRule(QStringLiteral("9 rul-A"), QStringLiteral("d b.o"),
                                          QStringLiteral("CREATE RULE [9 rul-A] AS @x > 0")));
    EXPECT_EQ(rule->strRuleName(), QStringLiteral("rulA"));
    EXPECT_EQ(rule->strRuleOwner(), QStringLiteral("dbo"));
    EXPECT_EQ(rule->strRuleSQL(), QStringLiteral("@x > 0"));
    EXPECT_FALSE(rule->blnBeingEdited());
    // Nothing reaches the name index or the explorer.
    EXPECT_TRUE(window.calls.empty());
    // The rule bears the name but the index does not know it, so a caller that wants it found must
    // enter it.
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("rulA"), 0));
}

TEST_F(RuleTest, EditorWorksOnTheLiveRule)
{
    CRule* rule = NewRule();
    rule->setBlnDirty(false);
    auto& script = objectDialogs.addEditRule;
    script.result = 1;
    // Runs while the editor counts as open and goes through the ordinary setters, so typed values
    // are cleaned at once.
    script.edit = [](CRule& r) {
        r.setStrRuleName(QStringLiteral("rul Typed"));
        r.setStrRuleOwner(QStringLiteral("d bo"));
        r.setStrRuleSQL(QStringLiteral("@v <> ''"));
    };
    window.calls.clear();
    EXPECT_TRUE(rule->AddRule());
    EXPECT_TRUE(script.seenAdd);
    EXPECT_EQ(script.seenID, rule->lngRuleID());
    // The flag must be up before the editor opens, or the typed name would be reported at once.
    EXPECT_TRUE(script.seenBeingEdited);
    // A rule without a condition is shown with examples, written as SQL comment lines.
    EXPECT_EQ(script.seenSQL,
              QStringLiteral("--Examples:\r\n--\t1.) @intColumnName > 0 AND @intColumnName < 100\r\n--\t2.) "
                             "@strColumnName IN ( 'Active', 'Inactive', 'Deleted' ) OR @strColumnName = ''"));
    EXPECT_EQ(rule->strRuleName(), QStringLiteral("rulTyped"));
    EXPECT_EQ(rule->strRuleOwner(), QStringLiteral("dbo"));
    EXPECT_EQ(rule->strRuleSQL(), QStringLiteral("@v <> ''"));
    // The flag was lowered at the start, so accepting the editor is what leaves it raised.
    EXPECT_TRUE(rule->blnDirty());
    EXPECT_FALSE(rule->blnBeingEdited());
    // The rename while the editor was open is the document's to pass on.
    EXPECT_TRUE(ExplorerUpdates().empty());

    // Cancel: False, nothing else changed here.
    rule->setBlnDirty(false);
    script.result = 2;
    // The editor itself changes nothing this time, so any difference afterwards would come from
    // EditRule.
    script.edit = nullptr;
    EXPECT_FALSE(rule->EditRule());
    EXPECT_FALSE(script.seenAdd);
    EXPECT_EQ(rule->strRuleSQL(), QStringLiteral("@v <> ''"));
    EXPECT_FALSE(rule->blnDirty());
    EXPECT_FALSE(rule->blnBeingEdited());
}

TEST_F(RuleTest, CopyTakesEveryValueAsItIs)
{
    CRule* rule = NewRule(QStringLiteral("rulA"));
    rule->setStrRuleOwner(QStringLiteral("dbo"));
    // Being edited yet unchanged is a mix that a copy made through resets or change tracking would
    // not keep.
    rule->setBlnBeingEdited(true);
    rule->setBlnDirty(false);
    CDatabaseSchema other;
    CRule copy;
    copy.CopyRule(*rule, &other);
    EXPECT_EQ(copy.dbsParent(), &other);
    // The ID is carried over, not drawn afresh from the target document; only the parent differs.
    EXPECT_EQ(copy.lngRuleID(), rule->lngRuleID());
    EXPECT_EQ(copy.strRuleName(), QStringLiteral("rulA"));
    EXPECT_EQ(copy.strRuleOwner(), QStringLiteral("dbo"));
    EXPECT_EQ(copy.strRuleSQL(), QStringLiteral("@value > 0"));
    EXPECT_TRUE(copy.blnBeingEdited());
    EXPECT_FALSE(copy.blnDirty());
}

TEST_F(RuleTest, WithoutInstalledEditorsTheDefaultsRecordAndCancel)
{
    InstallObjectDialogs(nullptr);
    // The defaults are one shared object that outlives this test, so its log is emptied before and
    // after use.
    DefaultObjectDialogs().log.Clear();
    EXPECT_EQ(&ObjectDialogs(), &DefaultObjectDialogs());
    CRule* rule = NewRule(QStringLiteral("rulA"));
    CType* type = NewType(QStringLiteral("Phone"));
    // Kept to show that a cancelled AddType leaves the whole record as it was.
    const udtTypeProperties before = type->udtTypeProperties();
    EXPECT_FALSE(rule->EditRule());
    EXPECT_FALSE(type->AddType());
    EXPECT_EQ(type->udtTypeProperties(), before);
    // One request per call, in call order: the rule first, then the type.
    ASSERT_EQ(DefaultObjectDialogs().log.requests.size(), 2u);
    EXPECT_EQ(DefaultObjectDialogs().log.requests[0].formName, QStringLiteral("frmAddEditRule"));
    EXPECT_EQ(DefaultObjectDialogs().log.requests[0].inputs,
              (QStringList{QStringLiteral("add=False"), QStringLiteral("document=set"),
                           QStringLiteral("ruleID=") + QString::number(rule->lngRuleID())}));
    EXPECT_EQ(DefaultObjectDialogs().log.requests[1].formName, QStringLiteral("frmAddEditType"));
    EXPECT_EQ(DefaultObjectDialogs().log.requests[1].inputs,
              (QStringList{QStringLiteral("add=True"), QStringLiteral("document=set"),
                           QStringLiteral("typeID=") + QString::number(type->lngTypeID())}));
    DefaultObjectDialogs().log.Clear();
    // Puts the scripted editors back and shows that installing takes effect at once.
    InstallObjectDialogs(&objectDialogs);
    EXPECT_EQ(&ObjectDialogs(), &objectDialogs);
}
