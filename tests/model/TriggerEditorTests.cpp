// How triggers are filled: add and edit through a scripted trigger editor,
// the silent add, paste, reverse engineering, and the body taken out of a
// CREATE TRIGGER text.

#include "TriggerTestFixture.h"
#include "modUtilities.h"

namespace {

using textconstants::CRLF;

} // namespace

class TriggerEditorTest : public TriggerTest {
protected:
    // Returns a reference, so assigning {} resets the scripted answers together with the recorded
    // flags and counts.
    testsupport::FakeAddEditTrigger::Script& Editor() { return codeDialogs.addEditTrigger; }
    // A new trigger placed last in the collection, not yet bound: a pasted
    // trigger binds itself.
    CTrigger* PlacedTrigger()
    {
        auto trigger = std::make_unique<CTrigger>();
        // Taken before the move, which leaves the unique_ptr empty. The collection owns the
        // trigger from then on.
        CTrigger* placed = trigger.get();
        dbs->Append(std::move(trigger));
        return placed;
    }
};

// The cases build on each other: the first trigger stays on Customers, so the second gets ordinal
// 2. The ID is passed by reference and comes back as the parent really used.
TEST_F(TriggerEditorTest, AddThroughTheEditor)
{
    const struct {
        const char* what;
        int32_t parentID;
        // The editor's answer: 1 accepts, 2 cancels.
        int32_t result;
        // Expected both in the caller's variable and on the trigger. An ID that is neither a table
        // nor a view ends as 0, yet the add still succeeds if the editor is accepted.
        int32_t parentAfter;
        int32_t ordinal;
        // The root name follows the parent and is empty when there is none.
        QString root;
    } cases[] = {
        {"OK on a table", customers->lngTableID(), 1, customers->lngTableID(), 1, "Customers"},
        {"second on the table", customers->lngTableID(), 1, customers->lngTableID(), 2, "Customers"},
        {"cancelled", orders->lngTableID(), 2, orders->lngTableID(), 1, "Orders"},
        {"neither table nor view", 99999, 1, 0, 1, ""},
    };
    for (const auto& c : cases) {
        // Without the reset, the shown count and the seen flags of the case before would carry
        // over.
        Editor() = {};
        Editor().result = c.result;
        CTrigger* trigger = NewTrigger();
        // Cleared so that the flag afterwards reflects the editor's answer only.
        trigger->setBlnDirty(false);
        // AddTrigger writes to its argument, so it gets a copy and the case keeps the original ID.
        int32_t parentID = c.parentID;
        EXPECT_EQ(trigger->AddTrigger(parentID), c.result == 1) << c.what;
        EXPECT_EQ(parentID, c.parentAfter) << c.what;
        EXPECT_EQ(trigger->lngParentTableID(), c.parentAfter) << c.what;
        EXPECT_EQ(trigger->lngReferenceCount(), c.ordinal) << c.what;
        EXPECT_EQ(trigger->udtTriggerProperties().strRootName, c.root) << c.what;
        EXPECT_EQ(trigger->blnDirty(), c.result == 1) << c.what;
        EXPECT_FALSE(trigger->blnBeingEdited()) << c.what;
        EXPECT_TRUE(Editor().seenAdd) << c.what;
        EXPECT_EQ(Editor().seenID, trigger->lngTriggerID()) << c.what;
        // The trigger is marked as edited while the editor is open; the check above shows the mark
        // is gone once AddTrigger returns.
        EXPECT_TRUE(Editor().seenBeingEdited) << c.what;
        EXPECT_EQ(Editor().shown, 1) << c.what;
        // A cancelled add leaves the trigger in the collection, so the caller has to take it out,
        // as is done here.
        if (c.result != 1)
            dbs->RemoveAt<CTrigger>(dbs->GetTriggerIndexFromID(trigger->lngTriggerID()));
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// The editor changes the trigger itself rather than a copy: its parent, an action and fields of
// its record are all different when AddTrigger returns.
TEST_F(TriggerEditorTest, TheEditorWorksOnTheTriggerInPlace)
{
    CView* view = AddView(QStringLiteral("CustomerList"));
    Editor().result = 1;
    // The add starts on Customers and the scripted editor moves the trigger to the view before
    // accepting.
    Editor().parentID = view->lngViewID();
    Editor().update = false;
    Editor().editRecord = [](udtTriggerProperties& record) {
        record.strOwner = QStringLiteral("dbo");
        record.strTriggerSQL = QStringLiteral("RETURN");
    };
    CTrigger* trigger = NewTrigger();
    int32_t parentID = customers->lngTableID();
    ASSERT_TRUE(trigger->AddTrigger(parentID));
    EXPECT_EQ(trigger->lngParentTableID(), view->lngViewID());
    // Moved onto the view while edited: INSTEAD OF, without a box.
    EXPECT_EQ(trigger->udtTriggerProperties().enuActivationType, enuActivationInsteadOf);
    // The name is rebuilt for the new parent, where this is the first trigger.
    EXPECT_EQ(trigger->strTriggerName(), QStringLiteral("CustomerList_TR1"));
    EXPECT_EQ(trigger->udtTriggerProperties().strOwner, QStringLiteral("dbo"));
    EXPECT_EQ(trigger->udtTriggerProperties().strTriggerSQL, QStringLiteral("RETURN"));
    EXPECT_EQ(Actions(trigger), QStringLiteral("I--"));
    EXPECT_TRUE(ui().messageBoxes.empty());

    // An editor that cannot move the trigger beeps and leaves it.
    Editor() = {};
    Editor().parentID = 99999;
    EXPECT_FALSE(trigger->EditTrigger());
    EXPECT_TRUE(Editor().parentRefused);
    EXPECT_EQ(ui().beepCount, 1);
    // An edit opens the editor without the add flag that AddTrigger sets.
    EXPECT_FALSE(Editor().seenAdd);
    EXPECT_EQ(trigger->lngParentTableID(), view->lngViewID());
}

// The same trigger is edited twice, accepted with 1 and cancelled with 2. The result and the
// changed flag follow the answer, and the edit mark is gone both times.
TEST_F(TriggerEditorTest, EditEndsWithTheEditorsAnswer)
{
    CTrigger* trigger = SilentTrigger(customers->lngTableID());
    for (const int32_t result : {1, 2}) {
        Editor() = {};
        Editor().result = result;
        trigger->setBlnDirty(false);
        EXPECT_EQ(trigger->EditTrigger(), result == 1);
        EXPECT_EQ(trigger->blnDirty(), result == 1);
        EXPECT_FALSE(trigger->blnBeingEdited());
        EXPECT_TRUE(Editor().seenBeingEdited);
    }
    // Without a trigger editor the edit ends as cancelled.
    InstallCodeObjectDialogs(nullptr);
    EXPECT_FALSE(trigger->EditTrigger());
}

// The silent add fills a new trigger from its parent alone. The three cases use different parents,
// so they do not shift each other's numbers.
TEST_F(TriggerEditorTest, SilentAddOnATableAndOnAView)
{
    CView* view = AddView(QStringLiteral("CustomerList"));
    SilentTrigger(view->lngViewID());   // an INSTEAD OF trigger on all three actions already
    const struct {
        const char* what;
        int32_t parentID;
        bool result;
        int32_t activation;
        // The parent's root name followed by _TR and the ordinal. Without a parent the root is
        // empty, which leaves "_TR1".
        QString name;
    } cases[] = {
        {"table", customers->lngTableID(), true, enuActivationAfter, "Customers_TR1"},
        {"view", view->lngViewID(), true, enuActivationInsteadOf, "CustomerList_TR2"},
        {"neither", 99999, false, enuActivationAfter, "_TR1"},
    };
    for (const auto& c : cases) {
        CTrigger* trigger = NewTrigger();
        trigger->setBlnDirty(false);
        EXPECT_EQ(trigger->AddTriggerSilently(c.parentID), c.result) << c.what;
        EXPECT_EQ(trigger->udtTriggerProperties().enuActivationType, c.activation) << c.what;
        EXPECT_EQ(trigger->strTriggerName(), c.name) << c.what;
        // Unlike an accepted add through the editor, a silent one does not mark the trigger
        // changed.
        EXPECT_FALSE(trigger->blnDirty()) << c.what;
        EXPECT_FALSE(trigger->blnBeingEdited()) << c.what;
        if (c.result) {
            // Holds on the view too, where another INSTEAD OF trigger already has all three
            // actions: the silent add neither switches off the taken ones nor shows a box.
            EXPECT_EQ(Actions(trigger), QStringLiteral("IUD")) << c.what;
            EXPECT_FALSE(trigger->udtTriggerProperties().blnUseCustomName) << c.what;
            // The default body contains the finished name, so the name must be settled before the
            // body is written.
            EXPECT_EQ(trigger->udtTriggerProperties().strTriggerSQL,
                      QStringLiteral("PRINT 'This is a Trigger: ") + c.name + QStringLiteral("'"))
                << c.what;
        }
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// Pasting onto the source's own table forces a new ordinal and, through the table added below, a
// name clash as well.
TEST_F(TriggerEditorTest, PasteKeepsTheSourcesNamingAndEndsUniqueWithTheTargetsOrdinal)
{
    CTrigger* source = SilentTrigger(customers->lngTableID());
    // The name is prefix, root and suffix, with # replaced by the ordinal: trg, Audit and _x# give
    // trgAudit_x1 for the first trigger on Customers.
    NameTrigger(source, QStringLiteral("Audit"), QStringLiteral("trg"), QStringLiteral("_x#"));
    Write(source, [](udtTriggerProperties& r) {
        r.strOwner = QStringLiteral("dbo");
        r.strTriggerSQL = QStringLiteral("RETURN");
    });
    ASSERT_EQ(source->strTriggerName(), QStringLiteral("trgAudit_x1"));
    AddTable(QStringLiteral("trgAudit_x2"));   // the name the paste would take first
    // The paste looks for taken names in the index, so the renamed source and the new table have
    // to be in it first.
    dbs->BuildNameLookup();
    ui().messageBoxes.clear();

    CTrigger* trigger = PlacedTrigger();
    ASSERT_TRUE(trigger->PasteTrigger(source, dbs.get(), customers->lngTableID()));
    const udtTriggerProperties record = trigger->udtTriggerProperties();
    EXPECT_TRUE(record.blnUseCustomName);
    EXPECT_EQ(record.udtCustomNamingItem.strPrefix, QStringLiteral("trg"));
    EXPECT_EQ(record.udtCustomNamingItem.strSuffix, QStringLiteral("_x#"));
    EXPECT_EQ(trigger->lngReferenceCount(), 2);
    // Ordinal 2 would give trgAudit_x2, which the table holds. The root therefore becomes Audit_1,
    // and the suffix still ends with the ordinal of the target.
    EXPECT_EQ(trigger->strTriggerName(), QStringLiteral("trgAudit_1_x2"));
    // Asked under ID 0 rather than the trigger's own, so the name just pasted counts as taken.
    // This shows that the paste entered it in the index.
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("trgAudit_1_x2"), 0));
    EXPECT_EQ(record.strOwner, QStringLiteral("dbo"));
    EXPECT_EQ(record.strTriggerSQL, QStringLiteral("RETURN"));
    EXPECT_NE(trigger->lngTriggerID(), source->lngTriggerID());
    EXPECT_TRUE(trigger->blnDirty());
    EXPECT_FALSE(trigger->blnBeingEdited());
    EXPECT_TRUE(ui().messageBoxes.empty());

    // A missing source, a missing document and an unknown parent each end the paste with false.
    EXPECT_FALSE(CTrigger().PasteTrigger(nullptr, dbs.get(), customers->lngTableID()));
    EXPECT_FALSE(CTrigger().PasteTrigger(source, nullptr, customers->lngTableID()));
    EXPECT_FALSE(CTrigger().PasteTrigger(source, dbs.get(), 99999));
}

// The source holds INSTEAD OF insert on Orders and is pasted onto the same table. The paste
// succeeds, but the copy falls back to AFTER and one box tells why.
TEST_F(TriggerEditorTest, PastingACollidingInsteadOfTriggerTellsTheUserAndKeepsItsBody)
{
    CTrigger* other = RuledTrigger(orders->lngTableID(), enuActivationInsteadOf, true, false, false);
    // Only a source that really is INSTEAD OF can collide with its copy.
    ASSERT_EQ(other->udtTriggerProperties().enuActivationType, enuActivationInsteadOf);
    ui().messageBoxes.clear();
    CTrigger* pasted = PlacedTrigger();
    ASSERT_TRUE(pasted->PasteTrigger(other, dbs.get(), orders->lngTableID()));
    const udtTriggerProperties record = pasted->udtTriggerProperties();
    EXPECT_EQ(record.enuActivationType, enuActivationAfter);
    EXPECT_EQ(record.strTriggerSQL, other->udtTriggerProperties().strTriggerSQL);
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Trigger Error"));
}

// The record stands for what was read from a server's catalog. It is passed by reference and
// partly written back: the ordinal and the extracted body change in it, the root name does not.
TEST_F(TriggerEditorTest, ReverseEngineeringRepairsTheCatalogNameAndKeepsTheBody)
{
    // Takes ordinal 1 on Customers, so the trigger read below must become number 2.
    SilentTrigger(customers->lngTableID());
    udtTriggerProperties catalog;
    catalog.strRootName = QStringLiteral("audit trigger!");
    catalog.blnUseCustomName = true;
    catalog.strOwner = QStringLiteral("dbo");
    catalog.blnInsert = true;
    catalog.blnUpdate = true;
    // The body itself contains AS inside a literal and ends with a comment and a line break, so a
    // search for the wrong AS or a missing trim would show.
    catalog.strTriggerSQL = QStringLiteral("CREATE TRIGGER [audit trigger!] ON Customers") + CRLF
                            + QStringLiteral("FOR INSERT, UPDATE AS") + CRLF
                            + QStringLiteral("  PRINT 'AS' -- done") + CRLF;
    CTrigger* trigger = NewTrigger();
    ASSERT_TRUE(trigger->ReverseEngineerTrigger(customers->lngTableID(), catalog));
    EXPECT_EQ(catalog.lngReferenceCount, 2);
    EXPECT_EQ(catalog.strTriggerSQL, QStringLiteral("PRINT 'AS' -- done"));
    EXPECT_EQ(catalog.strRootName, QStringLiteral("audit trigger!"));   // the caller's name as read
    const udtTriggerProperties record = trigger->udtTriggerProperties();
    // The blank and the exclamation mark are removed in the trigger's own record only.
    EXPECT_EQ(record.strRootName, QStringLiteral("audittrigger"));
    EXPECT_EQ(record.strTriggerSQL, QStringLiteral("PRINT 'AS' -- done"));
    EXPECT_EQ(record.strOwner, QStringLiteral("dbo"));
    EXPECT_EQ(Actions(trigger), QStringLiteral("IU-"));
    EXPECT_EQ(trigger->lngReferenceCount(), 2);
    EXPECT_FALSE(trigger->blnBeingEdited());
    EXPECT_TRUE(ui().messageBoxes.empty());

    CTrigger* lost = NewTrigger();
    // With an unknown table the method reports the ID and the catalog's uncleaned name, which is
    // why the caller's record has to keep it.
    EXPECT_FALSE(lost->ReverseEngineerTrigger(99999, catalog));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              QStringLiteral("CTrigger::ReverseEngineerTrigger().") + CRLF
                  + QStringLiteral("The following error(s) were encountered while reverse engineering audit trigger!")
                  + CRLF + QStringLiteral("Table/View ID not found: 99999"));
}

TEST_F(TriggerEditorTest, CatalogTriggersWhoseNamesCleanAlikeAreNamedAsAFilesReaderNamesThem)
{
    // A file's reader checks a trigger's root under the first number, then
    // numbers it: a second root equal to the first is numbered there, so it
    // is numbered here too, and the saved document reopens unchanged.
    dbs->BuildNameLookup();
    QStringList names;
    for (const char* name : {"TR Audit", "TR-Audit"}) {
        udtTriggerProperties catalog;
        catalog.strRootName = QString::fromLatin1(name);
        // With custom naming on, the root comes from the catalog name and not from the parent
        // table.
        catalog.blnUseCustomName = true;
        catalog.blnInsert = true;
        catalog.strTriggerSQL = QStringLiteral("CREATE TRIGGER \"") + catalog.strRootName
                                + QStringLiteral("\" ON \"Customers\" FOR INSERT AS SELECT 1");
        CTrigger* trigger = NewTrigger();
        ASSERT_TRUE(trigger->ReverseEngineerTrigger(customers->lngTableID(), catalog));
        // The second pass can find the first trigger's name only if it is in the index, and it is
        // entered by the caller here.
        dbs->AddToNameLookup(trigger->lngTriggerID(), trigger->strTriggerName(), QString());
        EXPECT_EQ(trigger->udtTriggerProperties().strTriggerSQL, QStringLiteral("SELECT 1"));
        names.append(trigger->udtTriggerProperties().strRootName + QLatin1Char(' ') + trigger->strTriggerName());
    }
    // Both names clean to TRAudit. The second is checked as TRAudit_TR1, which is taken, so its
    // root becomes TRAudit_1 and it then gets ordinal 2. TRAudit_TR2 would have been free, but the
    // check comes before the numbering.
    EXPECT_EQ(names, (QStringList{QStringLiteral("TRAudit TRAudit_TR1"), QStringLiteral("TRAudit_1 TRAudit_1_TR2")}));
}

// Needs no document, since the extraction works on the text alone. The header ends at the first AS
// that is a word of its own outside literals, comments and quoted or bracketed names; the
// characters #, @ and $ count as parts of a name.
TEST(TriggerBody, TakenFromTheTextAsGiven)
{
    const QString crlf = QStringLiteral("\r\n");
    const struct {
        const char* what;
        QString text;
        // What follows that AS, without blanks, line breaks or NUL at either end. Indentation
        // inside stays, bare line feeds become CR LF, and a comment right after AS belongs to the
        // body. Empty if there is no such AS or nothing follows it.
        QString body;
    } cases[] = {
        {"plain", "CREATE TRIGGER trg ON tbl FOR INSERT AS PRINT 'x'", "PRINT 'x'"},
        {"lower case", "create trigger trg on tbl for insert as print 'x'", "print 'x'"},
        {"AS in the body's literal", "CREATE TRIGGER t ON x FOR INSERT AS PRINT 'AS'", "PRINT 'AS'"},
        {"literal before the header's AS", "CREATE TRIGGER t ON x FOR INSERT 'AS' AS PRINT 1", "PRINT 1"},
        {"comments before and after AS",
         "CREATE TRIGGER t ON x -- fires AS needed" + crlf + "FOR INSERT /* AS */ AS" + crlf + "\t-- body AS is"
             + crlf + "\tPRINT 'x'  " + crlf,
         "-- body AS is" + crlf + "\tPRINT 'x'"},
        {"quoted names holding AS", "CREATE TRIGGER [AS] ON \"AS\" FOR DELETE AS SELECT 1", "SELECT 1"},
        {"names containing the letters", "CREATE TRIGGER trgBASE ON dbo.Assets FOR INSERT AS\nUPDATE Assets\nSET a = 1",
         "UPDATE Assets" + crlf + "SET a = 1"},
        {"marks that continue a name", "CREATE TRIGGER t#AS ON @AS$ FOR INSERT AS RETURN", "RETURN"},
        {"indentation kept",
         "CREATE TRIGGER t ON x FOR INSERT" + crlf + "AS" + crlf + "\tBEGIN" + crlf + "\t\tRETURN" + crlf + "\tEND"
             + crlf,
         "BEGIN" + crlf + "\t\tRETURN" + crlf + "\tEND"},
        {"NUL and blanks at the ends", QStringLiteral("CREATE TRIGGER t ON x FOR INSERT AS  RETURN ") + QChar(0),
         "RETURN"},
        {"no AS at all", "CREATE TRIGGER t ON x FOR INSERT", ""},
        {"AS only in comments and literals", "CREATE TRIGGER t ON x /* AS */ FOR INSERT -- AS\n'AS'", ""},
        {"nothing after AS", "CREATE TRIGGER t ON x FOR INSERT AS", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTrigger::ExtractTriggerASTextFromCreateText(c.text), c.body) << c.what;
}
