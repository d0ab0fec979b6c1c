// The "Trigger" element and the CREATE TRIGGER text: the writer's bytes, the
// round trip for table and view parents, the reader's defaults, messages
// and refusals, and the statement with its owner-qualified parent.

#include "TriggerTestFixture.h"
#include "modUtilities.h"
#include "modXMLUtilities.h"

namespace {

using textconstants::CRLF;

// TriggerLines joined by CR LF; "|" stands for a tab so the layout stays readable.
QString TriggerLines(const QStringList& lines)
{
    // Each line gets its own CR LF, the last one included: "||<a>" becomes two tabs, <a> and a
    // line end. Every bar is replaced, so a line cannot contain a real one.
    QString text;
    for (const QString& line : lines)
        text += QString(line).replace(QLatin1Char('|'), QLatin1Char('\t')) + CRLF;
    return text;
}

} // namespace

// Save turns a trigger into text and Load turns text into a trigger of the same document. For a
// round trip the original must be dropped in between, because its name and ordinal would otherwise
// be taken when the copy is read.
class TriggerElementTest : public TriggerTest {
protected:
    // The trigger's element written into an empty "Triggers" container at the
    // indentation of one tab.
    static QString Save(CTrigger* trigger)
    {
        // A new document for each call, so the returned text holds this one trigger and its
        // container only.
        XMLDocument document;
        pugi::xml_node container = document.doc().append_child("Triggers");
        // True is expected from every save made through this helper, also for a trigger without a
        // parent, which writes no element.
        EXPECT_TRUE(trigger->SaveTrigger(container, QStringLiteral("\t")));
        return document.ToString();
    }

    // Reads one Trigger element as the document does: a new trigger bound
    // with a fresh ID reads it and joins the collection only when it stays.
    CTrigger* Load(const QString& xml, bool* read = nullptr)
    {
        XMLDocument document;
        // Not fatal: after a parse failure the reader still runs on whatever element there is.
        EXPECT_TRUE(document.LoadXML(xml)) << xml.toStdString();
        pugi::xml_node element = document.doc().document_element();
        // Accepts both the container that Save returns and a single Trigger element written out in
        // a test.
        if (IsNodeNamed(element, QStringLiteral("Triggers")))
            element = element.child("Trigger");
        auto trigger = std::make_unique<CTrigger>();
        // The reader looks up the parent and the taken names in the document, so the trigger has
        // to be bound before it reads.
        trigger->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        const bool ok = trigger->LoadTriggerFromXMLNode(element);
        // Set before the early return, so the caller learns the reader's answer for a dropped
        // trigger too.
        if (read)
            *read = ok;
        // The trigger was not yet in the collection, so it is simply destroyed with its
        // unique_ptr.
        if (!ok)
            return nullptr;
        CTrigger* added = trigger.get();
        dbs->Append(std::move(trigger));
        // Makes the name visible to later loads, which need it to find clashes.
        dbs->AddToNameLookup(added->lngTriggerID(), added->strTriggerName(), QString());
        return added;
    }

    // Takes a trigger out of the document and its name index.
    void Drop(CTrigger* trigger)
    {
        // Both removals go by ID, and the pointer is no longer valid after the first.
        const int32_t id = trigger->lngTriggerID();
        dbs->RemoveAt<CTrigger>(dbs->GetTriggerIndexFromID(id));
        dbs->DeleteNameLookupObject(id);
    }
};

// Compares the whole text, so blank lines, tabs and attribute order are part of the expectation.
// The container is indented by one tab, the element therefore stands at two and its children at
// three, with a line of three tabs before each child.
TEST_F(TriggerElementTest, WriterLayoutIsExact)
{
    CTrigger* trigger = SilentTrigger(customers->lngTableID());
    // Gives the name trgAudit_1, which appears in the comment line above the element, while the
    // attributes store the parts with the # still in place.
    NameTrigger(trigger, QStringLiteral("Audit"), QStringLiteral("trg"), QStringLiteral("_#"));
    Write(trigger, [](udtTriggerProperties& r) {
        r.strOwner = QStringLiteral("dbo");
        r.enuActivationType = enuActivationInsteadOf;
        r.blnUpdate = false;
        // The less-than sign must come out escaped and the single quotes as they are.
        r.strTriggerSQL = QStringLiteral("IF 1 < 2 PRINT 'x'");
    });
    ASSERT_EQ(trigger->udtTriggerProperties().enuActivationType, enuActivationInsteadOf);
    const QString expected =
        QStringLiteral("<Triggers>\t\t") + CRLF
        + TriggerLines({
            "||<!-- trgAudit_1 -->",
            "||<Trigger strParentObjectRootName=\"Customers\" strParentObjectType=\"TABLE\" strRootName=\"Audit\" "
            "blnUseCustomName=\"True\" strPrefix=\"trg\" strSuffix=\"_#\">",
            "|||",
            "|||<strOwner>dbo</strOwner>",
            "|||",
            "|||<strActivationType>INSTEAD OF</strActivationType>",
            "|||",
            "|||<blnInsert>True</blnInsert>",
            "|||",
            "|||<blnUpdate>False</blnUpdate>",
            "|||",
            "|||<blnDelete>True</blnDelete>",
            "|||",
            "|||<strTriggerSQL>IF 1 &lt; 2 PRINT 'x'</strTriggerSQL>",
            "||",
            "||</Trigger>",
        })
        + QStringLiteral("</Triggers>");
    EXPECT_EQ(Save(trigger), expected);
    // Writing the trigger clears its changed flag.
    EXPECT_FALSE(trigger->blnDirty());

    // Convention names write neither the flag nor the custom prefix and suffix.
    CTrigger* plain = SilentTrigger(orders->lngTableID());
    Write(plain, [](udtTriggerProperties& r) { r.strOwner = QStringLiteral("dbo"); });
    // The closing bracket directly after the root name is what shows that no further attribute was
    // written.
    EXPECT_TRUE(Save(plain).contains(
        QStringLiteral("<Trigger strParentObjectRootName=\"Orders\" strParentObjectType=\"TABLE\" "
                       "strRootName=\"Orders\">")));
}

// Each case is saved, dropped, loaded and saved again. The loaded record must equal the first one
// and the second text must equal the first text.
TEST_F(TriggerElementTest, ElementRoundTripsForEachKindOfParentAndName)
{
    CView* view = AddView(QStringLiteral("CustomerList"));
    CForeignKey* key = SilentKey(orders, customers);
    ASSERT_NE(key, nullptr);
    udtTableProperties table = orders->udtTableProperties();
    table.blnUsePrimaryKeyReferencesPrefix = true;
    orders->setUdtTableProperties(table);
    QString prefix = QStringLiteral("Cust");
    orders->setStrPrimaryKeyReferencesPrefix(prefix);
    // The key to Customers and the prefix Cust change the root name of Orders to CustOrders. The
    // reader must find the parent again although its name has a computed part.
    ASSERT_EQ(orders->strRootName(), QStringLiteral("CustOrders"));
    // The names changed after the tables were made, so the index is rebuilt before any load uses
    // it.
    dbs->BuildNameLookup();

    const struct {
        const char* what;
        // A function rather than a trigger, so that each one is made only after the case before it
        // was dropped. Made together, the two on Customers would get ordinals 1 and 2.
        std::function<CTrigger*()> make;
    } cases[] = {
        {"table, convention name", [&] { return SilentTrigger(customers->lngTableID()); }},
        {"table, custom name",
         [&] {
             CTrigger* t = SilentTrigger(customers->lngTableID());
             NameTrigger(t, QStringLiteral("Audit"), QStringLiteral("trg"), QStringLiteral("_#"));
             return t;
         }},
        {"view, custom name, multi-line body",
         [&] {
             CTrigger* t = SilentTrigger(view->lngViewID());
             NameTrigger(t, QStringLiteral("ViewAudit"));
             Write(t, [](udtTriggerProperties& r) {
                 r.strOwner = QStringLiteral("sales");
                 // A switched-off insert has to be written and read back as False, because a
                 // missing element would be read as True.
                 r.blnInsert = false;
                 r.strTriggerSQL = QStringLiteral("BEGIN") + CRLF + QStringLiteral("\tRETURN -- done") + CRLF
                                   + QStringLiteral("END");
             });
             return t;
         }},
        {"table with the references prefix", [&] { return SilentTrigger(orders->lngTableID()); }},
    };
    for (const auto& c : cases) {
        CTrigger* original = c.make();
        // Copied now, because the original is gone before the comparison.
        const udtTriggerProperties record = original->udtTriggerProperties();
        const int32_t parentID = original->lngParentTableID();
        const QString first = Save(original);
        // Frees the name and the ordinal. With the original still there the loaded trigger would
        // be numbered 2 and could not equal the record.
        Drop(original);
        ui().messageBoxes.clear();
        CTrigger* loaded = Load(first);
        ASSERT_NE(loaded, nullptr) << c.what;
        EXPECT_EQ(loaded->lngParentTableID(), parentID) << c.what;
        // The naming item's other fields are the reader's own; its prefix
        // and suffix must come back.
        udtTriggerProperties back = loaded->udtTriggerProperties();
        EXPECT_EQ(back.udtCustomNamingItem.strPrefix, record.udtCustomNamingItem.strPrefix) << c.what;
        EXPECT_EQ(back.udtCustomNamingItem.strSuffix, record.udtCustomNamingItem.strSuffix) << c.what;
        // Evens out the naming fields that may differ, so that the comparison below covers the
        // rest of the record.
        back.udtCustomNamingItem = record.udtCustomNamingItem;
        EXPECT_EQ(back, record) << c.what;
        EXPECT_FALSE(loaded->blnDirty()) << c.what;
        // Byte for byte the same, so opening and saving a document does not alter a trigger's
        // element.
        EXPECT_EQ(Save(loaded), first) << c.what;
        EXPECT_TRUE(ShownMessages().isEmpty()) << c.what << ShownMessages().join(QStringLiteral("|")).toStdString();
        Drop(loaded);
    }
}

TEST_F(TriggerElementTest, ReaderDefaultsAndFormsOfText)
{
    // No children: AFTER INSERT, empty owner and body; the parent type in any
    // letter case; a body's bare line feeds read as CR LF.
    CTrigger* bare = Load(QStringLiteral("<Trigger strParentObjectRootName=\"customers\" "
                                         "strParentObjectType=\"table\" strRootName=\"Customers\"/>"));
    ASSERT_NE(bare, nullptr);
    // The parent is found although the file spells it in lower case.
    EXPECT_EQ(bare->lngParentTableID(), customers->lngTableID());
    EXPECT_EQ(bare->udtTriggerProperties().enuActivationType, enuActivationAfter);
    // Insert is the only action that is on when its element is missing.
    EXPECT_EQ(Actions(bare), QStringLiteral("I--"));
    EXPECT_TRUE(bare->udtTriggerProperties().strOwner.isEmpty());
    EXPECT_EQ(bare->lngReferenceCount(), 1);

    // No parent type at all is read as TABLE. The children come in another order than the
    // writer's, and the values use other accepted forms: 1 and false, a lower-case activation, and
    // an owner with blanks around it.
    CTrigger* second = Load(QStringLiteral(
        "<Trigger strParentObjectRootName=\"Customers\" strRootName=\"Cust omers\">"
        "<strTriggerSQL>PRINT 1\nPRINT 2</strTriggerSQL><blnDelete>1</blnDelete><blnInsert>false</blnInsert>"
        "<strActivationType>instead of</strActivationType><strOwner>  dbo  </strOwner></Trigger>"));
    ASSERT_NE(second, nullptr);
    const udtTriggerProperties record = second->udtTriggerProperties();
    EXPECT_EQ(record.strRootName, QStringLiteral("Customers"));   // cleaned
    EXPECT_EQ(record.strTriggerSQL, QStringLiteral("PRINT 1") + CRLF + QStringLiteral("PRINT 2"));
    EXPECT_EQ(record.strOwner, QStringLiteral("dbo"));
    EXPECT_EQ(record.enuActivationType, enuActivationInsteadOf);
    // Insert is switched off by its element, delete is on through the 1, and update keeps its
    // default of off.
    EXPECT_EQ(Actions(second), QStringLiteral("--D"));
    EXPECT_EQ(second->lngReferenceCount(), 2);   // numbered in file order

    // Custom prefix and suffix count only with the flag.
    CTrigger* ignored = Load(QStringLiteral("<Trigger strParentObjectRootName=\"Orders\" strRootName=\"Orders\" "
                                            "strPrefix=\"p\" strSuffix=\"s\"/>"));
    ASSERT_NE(ignored, nullptr);
    EXPECT_FALSE(ignored->udtTriggerProperties().blnUseCustomName);
    // The convention name; had the prefix and suffix counted, it would be pOrderss.
    EXPECT_EQ(ignored->strTriggerName(), QStringLiteral("Orders_TR1"));
}

TEST_F(TriggerElementTest, BodyLineEndsReadAsTheRepairGivesThem)
{
    // Every form of line end: the body read has every line break CR LF, a
    // CR alone as well as an LF alone; only the CR alone, which no writer
    // writes, is told.
    struct Case {
        // Line ends are given as character references, because an XML parser turns a literal CR or
        // CR LF into a single LF before the reader could see it.
        const char* xml;
        QString text;
        // Whether the box about a CR alone appears. CR CR LF is a lone CR followed by a proper
        // pair, so it gives two line breaks and the message; a form feed before an LF gives one
        // line break and no message.
        bool told;
    };
    const Case cases[] = {
        {"RETURN", QStringLiteral("RETURN"), false},
        {"PRINT 1&#13;&#10;PRINT 2", QStringLiteral("PRINT 1\r\nPRINT 2"), false},
        {"PRINT 1&#10;PRINT 2", QStringLiteral("PRINT 1\r\nPRINT 2"), false},
        {"&#10;PRINT 1", QStringLiteral("\r\nPRINT 1"), false},
        {"PRINT 1&#13;&#13;&#10;", QStringLiteral("PRINT 1\r\n\r\n"), true},
        {"PRINT 1&#12;&#10;PRINT 2", QStringLiteral("PRINT 1\r\nPRINT 2"), false},
        {"PRINT 1&#13;PRINT 2", QStringLiteral("PRINT 1\r\nPRINT 2"), true},
        {"A&#13;&#10;B&#10;C", QStringLiteral("A\r\nB\r\nC"), false},
    };
    for (const Case& c : cases) {
        // Names the failing input for every check in this pass.
        SCOPED_TRACE(c.xml);
        ui().messageBoxes.clear();
        CTrigger* trigger = Load(QStringLiteral("<Trigger strParentObjectRootName=\"Customers\" strRootName=\"Customers\">"
                                                "<strTriggerSQL>")
                                 + QString::fromUtf8(c.xml) + QStringLiteral("</strTriggerSQL></Trigger>"));
        ASSERT_NE(trigger, nullptr);
        EXPECT_EQ(trigger->udtTriggerProperties().strTriggerSQL, c.text);
        if (c.told) {
            ASSERT_EQ(ui().messageBoxes.size(), 1u);
            // Only the end is compared; the part before it is left open.
            EXPECT_TRUE(ui().messageBoxes[0].prompt.endsWith(
                QStringLiteral(" holds line breaks of a CR alone. Each has been made CR LF.")));
        } else {
            EXPECT_TRUE(ui().messageBoxes.empty());
        }
        // Leaves Customers without a trigger again, so each input is read under the same
        // conditions.
        Drop(trigger);
    }
}

TEST_F(TriggerElementTest, ApplicationDefaultTurnsCustomNamesOnWhenTheFlagIsAbsent)
{
    // The setting belongs to the whole application and is read while loading, so it is on only
    // around the load. It is switched back before the first check, since a fatal failure would
    // otherwise leave it on for later tests.
    setBlnGlobalUseCustomNames(true);
    CTrigger* trigger = Load(QStringLiteral("<Trigger strParentObjectRootName=\"Orders\" strRootName=\"Audit\" "
                                            "strPrefix=\"p\" strSuffix=\"s\"/>"));
    setBlnGlobalUseCustomNames(false);
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->udtTriggerProperties().blnUseCustomName);
    // Prefix, root and suffix as given. The suffix has no #, so no ordinal appears in the name.
    EXPECT_EQ(trigger->strTriggerName(), QStringLiteral("pAudits"));
}

// Separates the two outcomes of a bad element: an unknown parent or an unreadable value drops the
// trigger, while an unknown child is reported and the rest is still read.
TEST_F(TriggerElementTest, ReaderMessages)
{
    dbs->setBlnLoadingSchema(true);
    // Starts as true, so the false below must have come from the reader.
    bool read = true;
    EXPECT_EQ(Load(QStringLiteral("<Trigger strParentObjectRootName=\"Nope\" strRootName=\"Audit\"/>"), &read),
              nullptr);
    EXPECT_FALSE(read);
    // The name in the message already has the number 1, although the trigger has no parent to be
    // counted on.
    EXPECT_EQ(ShownMessages(), QStringList{QStringLiteral("CTrigger::LoadTriggerAttributes( Audit_TR1 ).") + CRLF
                                     + QStringLiteral("TABLE Not Found: Nope") + CRLF + CRLF
                                     + QStringLiteral("Trigger will be dropped.")});
    // Any type but TABLE looks for a view.
    ui().messageBoxes.clear();
    EXPECT_EQ(Load(QStringLiteral("<Trigger strParentObjectRootName=\"Customers\" strParentObjectType=\"Thing\" "
                                  "strRootName=\"Audit\"/>")),
              nullptr);
    // The type is repeated as the file gives it. A table named Customers exists, but it does not
    // count, as a view was looked for. Reading with value(0) gives an empty text instead of
    // failing if no message came.
    EXPECT_TRUE(ShownMessages().value(0).contains(QStringLiteral("Thing Not Found: Customers")));

    ui().messageBoxes.clear();
    CTrigger* trigger = Load(QStringLiteral("<Trigger strParentObjectRootName=\"Customers\" strRootName=\"Customers\">"
                                            "<strBogus/><blnUpdate>True</blnUpdate></Trigger>"));
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(ShownMessages(), QStringList{QStringLiteral("CTrigger::LoadTriggerProperties( Customers_TR1 ).") + CRLF
                                     + QStringLiteral("Error.  Unknown Node Type: strBogus")});
    // Update stands after the unknown element, so its being on shows that the reader went on.
    // Insert is on by default.
    EXPECT_EQ(Actions(trigger), QStringLiteral("IU-"));

    ui().messageBoxes.clear();
    // A value that is no boolean ends the reading, and the trigger does not join the document.
    EXPECT_EQ(Load(QStringLiteral("<Trigger strParentObjectRootName=\"Customers\" strRootName=\"Customers\">"
                                  "<blnInsert>maybe</blnInsert></Trigger>"),
                   &read),
              nullptr);
    EXPECT_FALSE(read);
    ASSERT_EQ(ShownMessages().size(), 1);
    EXPECT_TRUE(ShownMessages().front().startsWith(QStringLiteral("CTrigger::LoadTriggerProperties(Customers_TR1 ).  Error#")))
        << ShownMessages().front().toStdString();
    dbs->setBlnLoadingSchema(false);
}

TEST_F(TriggerElementTest, ARefusedInsteadOfOnLoadKeepsTheRestOfTheTrigger)
{
    // Holds insert on Customers, the action the loaded trigger also wants as INSTEAD OF.
    RuledTrigger(customers->lngTableID(), enuActivationInsteadOf, true, false, false);
    ui().messageBoxes.clear();
    CTrigger* trigger = Load(QStringLiteral(
        "<Trigger strParentObjectRootName=\"Customers\" strRootName=\"Customers\"><strOwner>dbo</strOwner>"
        "<strActivationType>INSTEAD OF</strActivationType><blnInsert>True</blnInsert><blnUpdate>True</blnUpdate>"
        "<strTriggerSQL>RETURN</strTriggerSQL></Trigger>"));
    ASSERT_NE(trigger, nullptr);
    const udtTriggerProperties record = trigger->udtTriggerProperties();
    EXPECT_EQ(record.enuActivationType, enuActivationAfter);
    // The refusal touches the activation only; both actions from the file stay on and the body and
    // owner are read as usual.
    EXPECT_EQ(Actions(trigger), QStringLiteral("IU-"));
    EXPECT_EQ(record.strOwner, QStringLiteral("dbo"));
    EXPECT_EQ(record.strTriggerSQL, QStringLiteral("RETURN"));
    // The trigger ends as number 2, while the message checked below still calls it Customers_TR1:
    // it is raised during reading, when the trigger has the first number.
    EXPECT_EQ(trigger->strTriggerName(), QStringLiteral("Customers_TR2"));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Trigger Error"));
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("The Trigger 'Customers_TR1' cannot be InsteadOf because")
                                               + CRLF
                                               + QStringLiteral("an InsteadOf Insert Trigger already exists on "
                                                                "'Customers'"));
}

TEST_F(TriggerElementTest, ATriggerWithoutAValidParentIsNotWritten)
{
    CTrigger* orphan = NewTrigger();
    // The blank after the word matters, because the container's own tag Triggers would match
    // without it.
    EXPECT_FALSE(Save(orphan).contains(QStringLiteral("Trigger ")));
    // Nothing was stored, so the changed flag must not be cleared.
    EXPECT_TRUE(orphan->blnDirty());
}

// The server creates a trigger in its parent's schema only: the head names
// the parent's owner where the trigger's own differs; the stored owner and
// the file keep what the user gave.
TEST_F(TriggerElementTest, TheTriggerHeadStandsInItsParentsSchema)
{
    CTable* shipment = AddTable(QStringLiteral("Shipment"));
    // The owner is changed on a copy of the record and takes effect with the set call.
    udtTableProperties table = shipment->udtTableProperties();
    table.strOwner = QStringLiteral("sales");
    shipment->setUdtTableProperties(table);
    CView* list = AddView(QStringLiteral("ShipmentList"));
    udtViewProperties viewRecord = list->udtViewProperties();
    viewRecord.strOwner = QStringLiteral("reports");
    list->setUdtViewProperties(viewRecord);

    const struct {
        const char* what;
        int32_t parentID;
        // The trigger's own owner. With the table owned by sales, dbo is replaced by sales, SALES
        // counts as the same and keeps its spelling, and no owner stays none. Where the parent has
        // no owner, DBO is kept and another owner is left out.
        const char* owner;
        const char* headOwner;   // the owner part of the head
    } cases[] = {
        {"other owner than the table's", shipment->lngTableID(), "dbo", "sales."},
        {"the table's owner in other letters", shipment->lngTableID(), "SALES", "SALES."},
        {"no owner", shipment->lngTableID(), "", ""},
        {"other owner than the view's", list->lngViewID(), "audit", "reports."},
        {"parent without owner, dbo", customers->lngTableID(), "DBO", "DBO."},
        {"parent without owner, another owner", customers->lngTableID(), "audit", ""},
    };
    for (const auto& c : cases) {
        CTrigger* trigger = SilentTrigger(c.parentID);
        Write(trigger, [&](udtTriggerProperties& r) { r.strOwner = QString::fromLatin1(c.owner); });
        const QString sql = trigger->GenerateSQL();
        // The start of the statement up to the parent. The name is asked from the trigger, because
        // the cases stay in the document and their ordinals rise.
        const QString head = QStringLiteral("CREATE TRIGGER ") + QString::fromLatin1(c.headOwner)
                             + trigger->strTriggerName() + CRLF + QStringLiteral("ON ");
        EXPECT_TRUE(sql.startsWith(head)) << c.what << "\n" << sql.toStdString();
        // Building the statement must not write the replaced owner back into the record.
        EXPECT_EQ(trigger->udtTriggerProperties().strOwner, QString::fromLatin1(c.owner)) << c.what;
        // Skipped for the case without an owner, where the search would succeed in any text.
        if (*c.owner) {
            EXPECT_TRUE(Save(trigger).contains(QString::fromLatin1(c.owner))) << c.what;
        }
    }
}

TEST_F(TriggerElementTest, CreateTriggerText)
{
    CView* view = AddView(QStringLiteral("CustomerList"));
    udtViewProperties viewRecord = view->udtViewProperties();
    viewRecord.strOwner = QStringLiteral("dbo");
    view->setUdtViewProperties(viewRecord);
    // User is a reserved word, so the table is bracketed in the statement, while the trigger name
    // User_TR1 is not reserved and stays plain.
    CTable* user = AddTable(QStringLiteral("User"));
    udtTableProperties table = user->udtTableProperties();
    table.strOwner = QStringLiteral("sales");
    user->setUdtTableProperties(table);

    const struct {
        const char* what;
        // Called in the loop, so each trigger exists only from its own case on.
        std::function<CTrigger*()> make;
        QString sql;
    } cases[] = {
        {"table, all actions",
         [&] { return SilentTrigger(customers->lngTableID()); },
         "CREATE TRIGGER Customers_TR1" + CRLF + "ON Customers" + CRLF + "AFTER INSERT, UPDATE, DELETE" + CRLF + "AS"
             + CRLF + "PRINT 'This is a Trigger: Customers_TR1'"},
        {"owners and a reserved table name",
         [&] {
             CTrigger* t = SilentTrigger(user->lngTableID());
             Write(t, [](udtTriggerProperties& r) {
                 // Differs from the table's owner sales, so the head shows sales and audit does
                 // not appear.
                 r.strOwner = QStringLiteral("audit");
                 r.blnInsert = false;
                 r.strTriggerSQL = QStringLiteral("RETURN");
             });
             return t;
         },
         "CREATE TRIGGER sales.User_TR1" + CRLF + "ON sales.[User]" + CRLF + "AFTER UPDATE, DELETE" + CRLF + "AS"
             + CRLF + "RETURN"},
        {"view parent, reserved trigger name",
         [&] {
             CTrigger* t = SilentTrigger(view->lngViewID());
             // Without prefix and suffix the name is the root alone. It has no ordinal and is a
             // reserved word, hence the brackets.
             NameTrigger(t, QStringLiteral("Select"));
             Write(t, [](udtTriggerProperties& r) {
                 r.blnInsert = false;
                 r.blnUpdate = false;
                 r.strTriggerSQL = QStringLiteral("RETURN");
             });
             return t;
         },
         "CREATE TRIGGER [Select]" + CRLF + "ON dbo.CustomerList" + CRLF + "INSTEAD OF DELETE" + CRLF + "AS" + CRLF
             + "RETURN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.make()->GenerateSQL(), c.sql) << c.what;

    // A trigger that fires on nothing is refused with its message.
    CTrigger* idle = SilentTrigger(orders->lngTableID());
    // Written straight into the record, which leaves a trigger with a valid parent and name but no
    // action to put after AFTER.
    Write(idle, [](udtTriggerProperties& r) { r.blnInsert = r.blnUpdate = r.blnDelete = false; });
    ui().messageBoxes.clear();
    // The refusal is an empty statement together with one box, so a caller has to be ready for an
    // empty text.
    EXPECT_EQ(idle->GenerateSQL(), QString());
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              QStringLiteral("CTrigger::GenerateSQL( Orders_TR1 ).") + CRLF
                  + QStringLiteral("Error.  The Trigger 'Orders_TR1' has no Insert, Update or Delete action and "
                                   "cannot be generated."));
}
