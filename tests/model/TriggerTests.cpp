// The trigger's names and record: full names through the convention's item
// and a custom item, the ordinal write, the record write with its scrubbing
// and its rename test, the root-name rules and repairs within 128
// characters, and the name rebuild while edited and after a parent rename.

#include "TriggerTestFixture.h"

namespace {

// Counts the update reports recorded for one trigger. Kind and ID must both match, so reports
// about other objects do not count. The recorded list keeps growing, so a test that needs the
// count for one step clears it just before that step.
int ExplorerUpdates(const std::vector<coretest::ExplorerCall>& calls, int32_t id)
{
    int count = 0;
    for (const auto& call : calls)
        count += call.what == QStringLiteral("update") && call.kind == enuSchemaObjectTrigger && call.id == id;
    return count;
}

} // namespace

// Shows where the ordinal enters a full name: it replaces the "#" of the suffix in use, and a
// suffix without "#" leaves it out. Two triggers on one table take ordinals 1 and 2, which keeps
// their convention names apart.
TEST_F(TriggerTest, FullNamesCarryTheOrdinalThroughTheConventionOrTheCustomItem)
{
    CTrigger* first = SilentTrigger(customers->lngTableID());
    CTrigger* second = SilentTrigger(customers->lngTableID());
    EXPECT_EQ(first->strTriggerName(), QStringLiteral("Customers_TR1"));
    EXPECT_EQ(second->strTriggerName(), QStringLiteral("Customers_TR2"));
    EXPECT_EQ(first->lngReferenceCount(), 1);

    // With ordinal 2 the suffix "_#x" becomes "_2x", giving "trg" + "Audit" + "_2x".
    NameTrigger(second, QStringLiteral("Audit"), QStringLiteral("trg"), QStringLiteral("_#x"));
    EXPECT_EQ(second->strTriggerName(), QStringLiteral("trgAudit_2x"));
    EXPECT_EQ(second->udtTriggerProperties().udtCustomNamingItem.strType, QStringLiteral("Trigger"));
    // The builder gives the caller's item the trigger kind.
    udtNamingConventionItem item;
    item.strPrefix = QStringLiteral("t_");
    // The ordinal 7 does not show here because the custom item's suffix is empty.
    EXPECT_EQ(second->BuildTriggerName(QStringLiteral("Root"), true, item, 7), QStringLiteral("t_Root"));
    EXPECT_EQ(item.strType, QStringLiteral("Trigger"));
    // With the custom flag off the passed item's "t_" is ignored and the convention's "_TR#"
    // applies, hence "Root_TR7".
    EXPECT_EQ(second->BuildTriggerName(QStringLiteral("Root"), false, item, 7), QStringLiteral("Root_TR7"));
}

TEST_F(TriggerTest, OrdinalWriteClampsSkipsTheSameValueAndReportsAChange)
{
    CTrigger* trigger = SilentTrigger(customers->lngTableID());
    struct Case {
        int32_t written;
        int32_t callerAfter;
        int32_t stored;
        bool dirty;
        int reports;
    };
    // The rows run in order on one trigger, so each starts from the ordinal the previous one
    // stored. The values 0 and -5 are raised to 1, which is already stored, so they count as no
    // change. The first 3 is a change; the second 3 is the same value again and neither dirties
    // the trigger nor reports.
    const Case cases[] = {
        {0, 1, 1, false, 0},
        {-5, 1, 1, false, 0},
        {1, 1, 1, false, 0},
        {3, 3, 3, true, 1},
        {3, 3, 3, false, 0},
    };
    for (const Case& c : cases) {
        trigger->setBlnDirty(false);
        window.calls.clear();
        // A separate variable is needed because the setter writes the clamped value back into its
        // argument: 0 goes in and 1 comes out.
        int32_t value = c.written;
        trigger->setLngReferenceCount(value);
        EXPECT_EQ(value, c.callerAfter) << c.written;
        EXPECT_EQ(trigger->lngReferenceCount(), c.stored) << c.written;
        EXPECT_EQ(trigger->blnDirty(), c.dirty) << c.written;
        EXPECT_EQ(ExplorerUpdates(window.calls, trigger->lngTriggerID()), c.reports) << c.written;
    }
    EXPECT_EQ(trigger->strTriggerName(), QStringLiteral("Customers_TR3"));
    // The ordinal write also enters the new name in the name index, and the lower-case spelling
    // shows that the lookup ignores case.
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("customers_tr3"), 0));
}

TEST_F(TriggerTest, RecordWriteScrubsOwnerOrdinalAndNamingItem)
{
    CTrigger* trigger = SilentTrigger(customers->lngTableID());
    udtTriggerProperties record = trigger->udtTriggerProperties();
    // Spaces, brackets and the dot are all dropped and the remaining letters run together, so the
    // owner is not split at the dot.
    record.strOwner = QStringLiteral(" [dbo].sales x ");
    record.lngReferenceCount = 0;
    record.strTriggerSQL = QStringLiteral("PRINT 'x'");
    trigger->setUdtTriggerProperties(record);
    EXPECT_EQ(record.strOwner, QStringLiteral("dbosalesx"));   // the caller receives the scrubbed record
    EXPECT_EQ(trigger->udtTriggerProperties().strOwner, QStringLiteral("dbosalesx"));
    EXPECT_EQ(trigger->lngReferenceCount(), 1);
    EXPECT_EQ(trigger->udtTriggerProperties().strTriggerSQL, QStringLiteral("PRINT 'x'"));

    // Switching to custom names starts from the convention's prefix and suffix.
    record = trigger->udtTriggerProperties();
    record.blnUseCustomName = true;
    // This prefix is written in the same record that turns custom naming on, so it is replaced by
    // the convention's empty prefix. A caller who wants its own prefix must write it in a second
    // record, which is why NameTrigger writes twice.
    record.udtCustomNamingItem.strPrefix = QStringLiteral("ignored");
    trigger->setUdtTriggerProperties(record);
    EXPECT_EQ(trigger->udtTriggerProperties().udtCustomNamingItem.strPrefix, QString());
    EXPECT_EQ(trigger->udtTriggerProperties().udtCustomNamingItem.strSuffix, QStringLiteral("_TR#"));
    // Once on, the record's own prefix and suffix are kept.
    record = trigger->udtTriggerProperties();
    record.udtCustomNamingItem.strPrefix = QStringLiteral("trg");
    // An empty suffix is a valid choice once custom naming is on. It also removes the "#", so the
    // name below carries no ordinal.
    record.udtCustomNamingItem.strSuffix = QString();
    trigger->setUdtTriggerProperties(record);
    EXPECT_EQ(trigger->udtTriggerProperties().udtCustomNamingItem.strPrefix, QStringLiteral("trg"));
    EXPECT_EQ(trigger->strTriggerName(), QStringLiteral("trgCustomers"));
    EXPECT_TRUE(trigger->blnDirty());
}

// A record write is all or nothing with respect to activation: when the requested activation is
// refused, the name, owner, body and action changes in the same record are dropped too.
TEST_F(TriggerTest, ARecordWhoseActivationIsRefusedStoresNothingElse)
{
    // This trigger already holds INSERT as INSTEAD OF on the table. The second trigger still has
    // INSERT switched on, so its own request for INSTEAD OF collides with it.
    RuledTrigger(customers->lngTableID(), enuActivationInsteadOf, true, false, false);
    CTrigger* trigger = SilentTrigger(customers->lngTableID());
    const udtTriggerProperties before = trigger->udtTriggerProperties();
    udtTriggerProperties record = before;
    record.enuActivationType = enuActivationInsteadOf;
    record.blnUseCustomName = true;
    record.strRootName = QStringLiteral("Other");
    record.strOwner = QStringLiteral("sales");
    record.strTriggerSQL = QStringLiteral("RETURN");
    record.blnDelete = false;
    trigger->setBlnBeingEdited(true);
    trigger->setUdtTriggerProperties(record);
    EXPECT_EQ(trigger->udtTriggerProperties(), before);
    // An accepted write hands the scrubbed record back to the caller; a refused one leaves the
    // caller's values as they were.
    EXPECT_EQ(record.strRootName, QStringLiteral("Other"));   // the caller's record is left alone
    EXPECT_TRUE(ui().messageBoxes.empty());                    // silent while edited
}

TEST_F(TriggerTest, RenameTestCountsRootCaseButNotPrefixCase)
{
    CTrigger* trigger = SilentTrigger(customers->lngTableID());
    NameTrigger(trigger, QStringLiteral("Audit"), QStringLiteral("trg"));
    // The rows build on each other, so each expected name includes the earlier changes. A change
    // of root case is reported as a rename, while a change of prefix case alone alters the name to
    // "TRGAUDIT" without a report.
    const struct {
        const char* what;
        std::function<void(udtTriggerProperties&)> change;
        int reports;
        const char* name;
    } cases[] = {
        {"root case", [](udtTriggerProperties& r) { r.strRootName = QStringLiteral("AUDIT"); }, 1, "trgAUDIT"},
        {"prefix case", [](udtTriggerProperties& r) { r.udtCustomNamingItem.strPrefix = QStringLiteral("TRG"); }, 0,
         "TRGAUDIT"},
        {"suffix", [](udtTriggerProperties& r) { r.udtCustomNamingItem.strSuffix = QStringLiteral("_x"); }, 1,
         "TRGAUDIT_x"},
        {"body only", [](udtTriggerProperties& r) { r.strTriggerSQL = QStringLiteral("RETURN"); }, 0, "TRGAUDIT_x"},
    };
    for (const auto& c : cases) {
        window.calls.clear();
        udtTriggerProperties record = trigger->udtTriggerProperties();
        c.change(record);
        trigger->setUdtTriggerProperties(record);
        EXPECT_EQ(ExplorerUpdates(window.calls, trigger->lngTriggerID()), c.reports) << c.what;
        EXPECT_EQ(trigger->strTriggerName(), QString::fromLatin1(c.name)) << c.what;
    }
}

TEST_F(TriggerTest, RootNameRulesAndRepairs)
{
    CTrigger* trigger = SilentTrigger(customers->lngTableID());
    udtNamingConventionItem none;
    none.strType = QStringLiteral("Trigger");
    udtNamingConventionItem prefixed = none;
    prefixed.strPrefix = QStringLiteral("trg");
    // At 140 characters the root is over the limit by itself. The repair leaves room for the rest
    // of the full name: 128 less the 3 of "trg" is 125, and 128 less the 4 of "_TR1" is 124.
    const QString longRoot(140, QLatin1Char('a'));
    // The rules judge the full name, not the bare root. "1Audit" passes behind "trg" because the
    // name then starts with a letter. "123" loses its digits; with the empty custom item nothing
    // is left, so it is numbered to "_1", while under the convention the empty root still yields
    // the free name "_TR1" and stays empty.
    const struct {
        QString root;
        bool custom;
        udtNamingConventionItem item;
        bool valid;
        QString repaired;
    } cases[] = {
        {QStringLiteral("Audit"), true, none, true, QStringLiteral("Audit")},
        // An empty full name counts as taken.
        {QString(), true, none, false, QStringLiteral("_1")},
        {QStringLiteral("123"), true, none, false, QStringLiteral("_1")},
        {QStringLiteral("123"), false, none, false, QString()},   // the convention's item has no prefix
        {QStringLiteral("1Audit"), true, prefixed, true, QStringLiteral("1Audit")},
        {QStringLiteral("a b-c"), true, none, false, QStringLiteral("abc")},
        {QStringLiteral("ORDERS"), true, none, false, QStringLiteral("ORDERS_1")},   // another object's name
        {QStringLiteral("Orders"), false, none, true, QStringLiteral("Orders")},      // "Orders_TR1" is free
        {longRoot, true, prefixed, false, QString(125, QLatin1Char('a'))},
        {longRoot, false, none, false, QString(124, QLatin1Char('a'))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trigger->IsValidTriggerRootName(c.root, c.custom, c.item, 1), c.valid) << c.root.toStdString();
        // The repair runs for valid roots as well, where it must return the root unchanged.
        EXPECT_EQ(trigger->RepairInvalidTriggerRootName(c.root, c.custom, c.item, 1), c.repaired)
            << c.root.toStdString();
    }
}

TEST_F(TriggerTest, DuplicateRepairNumbersWithinOneHundredTwentyEightCharacters)
{
    const QString longName(128, QLatin1Char('B'));
    CTrigger* holder = SilentTrigger(orders->lngTableID());
    // With an empty prefix and suffix the root is the whole name, so the holder takes up all 128
    // characters.
    NameTrigger(holder, longName);
    ASSERT_EQ(holder->strTriggerName(), longName);
    CTrigger* trigger = SilentTrigger(customers->lngTableID());
    udtNamingConventionItem none;
    none.strType = QStringLiteral("Trigger");
    // The number needs room: the root is cut to 126 characters before the two of "_1" are added.
    EXPECT_EQ(trigger->RepairDuplicateTriggerRootName(longName, true, none, 1),
              QString(126, QLatin1Char('B')) + QStringLiteral("_1"));
    // Each candidate is cut from the root given: the numbers do not pile up.
    AddTable(QStringLiteral("Log"));
    AddTable(QStringLiteral("Log_1"));
    dbs->BuildNameLookup();
    // "LOG" and "LOG_1" are both taken, regardless of case, so the next candidate is "LOG_2" and
    // not "LOG_1_2".
    EXPECT_EQ(trigger->RepairDuplicateTriggerRootName(QStringLiteral("LOG"), true, none, 1), QStringLiteral("LOG_2"));
}

// While a trigger is being edited, an invalid custom root is stored as typed and an unforced
// rebuild leaves it alone. A forced rebuild repairs it even then, but the explorer hears of it
// after editing has ended.
TEST_F(TriggerTest, CustomRootsWaitWhileEditedUnlessForced)
{
    CTrigger* trigger = SilentTrigger(customers->lngTableID());
    trigger->setBlnBeingEdited(true);
    NameTrigger(trigger, QStringLiteral("a b"));
    EXPECT_EQ(trigger->udtTriggerProperties().strRootName, QStringLiteral("a b"));
    window.calls.clear();
    trigger->UpdateTriggerName(false);
    EXPECT_EQ(trigger->udtTriggerProperties().strRootName, QStringLiteral("a b"));
    trigger->UpdateTriggerName(true);
    EXPECT_EQ(trigger->udtTriggerProperties().strRootName, QStringLiteral("ab"));
    EXPECT_EQ(ExplorerUpdates(window.calls, trigger->lngTriggerID()), 0);   // not reported while edited
    trigger->setBlnBeingEdited(false);
    // The name is already repaired at this point, so the report does not depend on this call
    // changing it.
    trigger->UpdateTriggerName(false);
    EXPECT_EQ(ExplorerUpdates(window.calls, trigger->lngTriggerID()), 1);
}

TEST_F(TriggerTest, ConventionNamedTriggerTakesItsParentsNewName)
{
    CTrigger* trigger = SilentTrigger(customers->lngTableID());
    udtTableProperties table = customers->udtTableProperties();
    table.strRootName = QStringLiteral("Clients");
    customers->setUdtTableProperties(table);
    // The rebuild takes the root from the parent table's current name instead of the stored
    // "Customers". The ordinal stays 1, and the name index receives the new name.
    trigger->UpdateTriggerName(false);
    EXPECT_EQ(trigger->udtTriggerProperties().strRootName, QStringLiteral("Clients"));
    EXPECT_EQ(trigger->strTriggerName(), QStringLiteral("Clients_TR1"));
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("Clients_TR1"), 0));
}

TEST_F(TriggerTest, ClearAndCopyKeepWhatTheyShould)
{
    // INSTEAD OF and the actions "IU-" differ from the cleared state, AFTER with "I--", so the
    // checks after Clear can tell a reset from a value left over from the copy.
    CTrigger* source = RuledTrigger(customers->lngTableID(), enuActivationInsteadOf, true, true, false);
    NameTrigger(source, QStringLiteral("Audit"), QStringLiteral("p"), QStringLiteral("s"));
    source->setBlnBeingEdited(true);
    // The copy is a local object that is never appended to the document, although it carries the
    // same ID as its source.
    CTrigger copy;
    copy.CopyTrigger(*source, dbs.get());
    EXPECT_EQ(copy.udtTriggerProperties(), source->udtTriggerProperties());
    EXPECT_EQ(copy.lngTriggerID(), source->lngTriggerID());
    EXPECT_EQ(copy.lngParentTableID(), source->lngParentTableID());
    EXPECT_TRUE(copy.blnBeingEdited());
    EXPECT_EQ(copy.dbsParent(), dbs.get());

    copy.Clear();
    const udtTriggerProperties cleared = copy.udtTriggerProperties();
    EXPECT_EQ(copy.lngTriggerID(), 0);
    EXPECT_EQ(copy.dbsParent(), nullptr);
    EXPECT_TRUE(cleared.strRootName.isEmpty());
    EXPECT_EQ(cleared.enuActivationType, enuActivationAfter);
    EXPECT_EQ(Actions(&copy), QStringLiteral("I--"));
    EXPECT_EQ(cleared.lngReferenceCount, 1);
    // Parent, custom item and the editing flag stay.
    EXPECT_EQ(copy.lngParentTableID(), source->lngParentTableID());
    EXPECT_EQ(cleared.udtCustomNamingItem.strPrefix, QStringLiteral("p"));
    EXPECT_TRUE(copy.blnBeingEdited());
}

// Guards against endless recursion: a rebuild reports to the explorer, and an explorer may answer
// by asking for another rebuild. The nested call must return without reporting again.
TEST_F(TriggerTest, ARenameReportedBackToTheTriggerWhileItRebuildsItsNameDoesNothing)
{
    // An explorer that asks the trigger to rebuild its name again from
    // inside the report of the first rebuild.
    struct ReenteringWindow : coretest::StandInWindow {
        CTrigger* trigger = nullptr;
        bool UpdateSchemaExplorerObjectName(int32_t kind, int32_t id, const QString& name, bool redraw) override
        {
            // The base class records the call before the nested rebuild starts, so a second report
            // would show up in the count.
            StandInWindow::UpdateSchemaExplorerObjectName(kind, id, name, redraw);
            if (trigger && kind == enuSchemaObjectTrigger)
                trigger->UpdateTriggerName(true);
            return true;
        }
    } reentering;
    CTrigger* trigger = SilentTrigger(customers->lngTableID());
    // The pointer is set and the window swapped in after the trigger has been made, so reports
    // from its creation do not reach this window.
    reentering.trigger = trigger;
    dbs->setFrmTarget(&reentering);
    trigger->UpdateTriggerName(true);
    // The usual window must be put back before the test ends, because the local one is destroyed
    // on return while the document lives on until teardown.
    dbs->setFrmTarget(&window);
    EXPECT_EQ(ExplorerUpdates(reentering.calls, trigger->lngTriggerID()), 1);
    EXPECT_EQ(trigger->strTriggerName(), QStringLiteral("Customers_TR1"));
}
