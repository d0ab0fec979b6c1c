// The document's triggers: lookups, the per-parent count, the other INSTEAD
// OF triggers of a parent, the cascade tests, the renumbering, snapshots
// and in-place restores, the changed flag and name index, and the triggers
// following a renamed view.

#include "model/TriggerTestFixture.h"

#include "modUtilities.h"

namespace {

using textconstants::CRLF;

} // namespace

// Holds the checks on how a document looks up, counts, numbers, copies and renames its triggers.
// Each test starts from the inherited document with the tables Customers and Orders, adds its own
// triggers and views, and then reads the result back through dbs, the recorded message boxes or
// the window's recorded explorer calls. Triggers belong to the document, so the tests hold plain
// pointers to them.
class TriggerDocumentTest : public TriggerTest {
protected:
    // Takes the actions as letters, so a case reads at a glance: "IUD" sets all three flags, "U"
    // only the update flag. The letters must be capitals, because the search minds case. An
    // activation of 1 makes an INSTEAD OF trigger and 0 an AFTER trigger.
    CTrigger* Ruled(int32_t parentID, int32_t activation, const QString& actions)
    {
        return RuledTrigger(parentID, activation, actions.contains(QLatin1Char('I')),
                            actions.contains(QLatin1Char('U')), actions.contains(QLatin1Char('D')));
    }
    // Gives each flag a fixed place, with a dash for one that is off, so one comparison covers all
    // three: true, true, false becomes "IU-".
    static QString Flags(bool insert, bool update, bool remove)
    {
        return QString(insert ? QStringLiteral("I") : QStringLiteral("-"))
            + (update ? QStringLiteral("U") : QStringLiteral("-")) + (remove ? QStringLiteral("D") : QStringLiteral("-"));
    }
};

// Positions count from 1, and 0 means not found. An unknown ID gives 0 with a message box, but
// stays silent while the document is loading.
TEST_F(TriggerDocumentTest, LookupsReportOnlyOutsideLoading)
{
    CTrigger* first = SilentTrigger(customers->lngTableID());
    CTrigger* second = SilentTrigger(orders->lngTableID());
    EXPECT_EQ(dbs->lngTriggerCount(), 2);
    EXPECT_EQ(dbs->clsTrigger(dbs->GetTriggerIndexFromID(second->lngTriggerID())), second);
    EXPECT_EQ(dbs->GetTriggerIndexFromID(first->lngTriggerID()), 1);
    int32_t position = 0;
    EXPECT_TRUE(dbs->IsValidTriggerID(second->lngTriggerID(), position));
    EXPECT_EQ(position, 2);
    EXPECT_FALSE(dbs->IsValidTriggerID(0));
    // Emptied here so that the next check sees only what clsTrigger(0) shows, which must be
    // nothing: position 0 gives null without a message.
    ui().messageBoxes.clear();
    EXPECT_EQ(dbs->clsTrigger(0), nullptr);
    EXPECT_TRUE(ShownMessages().isEmpty());

    EXPECT_EQ(dbs->GetTriggerIndexFromID(999), 0);
    EXPECT_EQ(ShownMessages(), QStringList{QStringLiteral("CDatabaseSchema::GetTriggerIndexFromID().  Error.") + CRLF
                                           + QStringLiteral("Trigger ID Not Found: 999")});
    ui().messageBoxes.clear();
    // With the loading flag set, the same failed lookup must still return 0 but show no box. The
    // flag is taken back before the check so that the rest of the test runs as normal.
    dbs->setBlnLoadingSchema(true);
    EXPECT_EQ(dbs->GetTriggerIndexFromID(999), 0);
    dbs->setBlnLoadingSchema(false);
    EXPECT_TRUE(ShownMessages().isEmpty());

    // The removed trigger passes to the caller, and holding it keeps the pointer first valid for
    // the comparison. The trigger behind it moves up, so its position changes from 2 to 1 while
    // its ID stays the same.
    std::unique_ptr<CTrigger> removed = dbs->RemoveAt<CTrigger>(1);
    EXPECT_EQ(removed.get(), first);
    EXPECT_EQ(dbs->GetTriggerIndexFromID(second->lngTriggerID()), 1);
}

// The expected number is one more than the triggers the parent has, which makes it the next free
// ordinal. Customers has two triggers and gives 3, Orders has none and gives 1, and parent 0 gives
// 2 for the one trigger without a parent.
TEST_F(TriggerDocumentTest, ReferenceCountCountsEveryTriggerOfTheParent)
{
    CView* view = AddView(QStringLiteral("Sales"));
    SilentTrigger(customers->lngTableID());
    SilentTrigger(view->lngViewID());
    SilentTrigger(customers->lngTableID());
    NewTrigger();   // no parent yet
    const struct {
        int32_t parentID;
        int32_t count;
    } cases[] = {
        {customers->lngTableID(), 3},
        {orders->lngTableID(), 1},
        {view->lngViewID(), 2},
        {0, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dbs->GetTriggerReferenceCount(c.parentID), c.count) << c.parentID;
}

// A parent's INSTEAD OF triggers are merged into three flags, leaving out the trigger whose ID is
// passed as asking. An asking ID of 0 leaves none out. The return value says whether another such
// trigger was found.
TEST_F(TriggerDocumentTest, InsteadOfTriggersOfAParent)
{
    CView* view = AddView(QStringLiteral("Sales"));
    CTable* products = AddTable(QStringLiteral("Products"));
    CTrigger* insertOnly = Ruled(customers->lngTableID(), 1, QStringLiteral("I"));
    CTrigger* updateOnly = Ruled(customers->lngTableID(), 1, QStringLiteral("U"));
    Ruled(customers->lngTableID(), 0, QStringLiteral("IUD"));   // AFTER: never counted
    CTrigger* deleteOnly = Ruled(orders->lngTableID(), 1, QStringLiteral("D"));
    CTrigger* onView = SilentTrigger(view->lngViewID());
    // The cases below rest on activation 1 being stored as INSTEAD OF, so the test stops here if
    // it is not.
    ASSERT_EQ(updateOnly->udtTriggerProperties().enuActivationType, enuActivationInsteadOf);
    // Customers has an insert and an update trigger of this kind, so nobody asking gives "IU-";
    // the delete action of its AFTER trigger must not show. When the insert trigger asks, only
    // "-U-" is left. On Orders the sole trigger asks about itself, which gives false and "---".
    const struct {
        const char* what;
        int32_t parentID;
        int32_t askingID;
        bool result;
        QString flags;
    } cases[] = {
        {"table, nobody asking", customers->lngTableID(), 0, true, "IU-"},
        {"table, the insert trigger asking", customers->lngTableID(), insertOnly->lngTriggerID(), true, "-U-"},
        {"table, the update trigger asking", customers->lngTableID(), updateOnly->lngTriggerID(), true, "I--"},
        {"other table", orders->lngTableID(), 0, true, "--D"},
        {"other table, its only trigger asking", orders->lngTableID(), deleteOnly->lngTriggerID(), false, "---"},
        {"view", view->lngViewID(), 0, true, "IUD"},
        {"view, its only trigger asking", view->lngViewID(), onView->lngTriggerID(), false, "---"},
        {"table without triggers", products->lngTableID(), 0, false, "---"},
    };
    for (const auto& c : cases) {
        // All three start as true so that a call that finds nothing must clear them itself. If it
        // left them alone, the "---" cases would fail.
        bool insert = true;
        bool update = true;
        bool remove = true;
        EXPECT_EQ(dbs->FindInsteadOfTriggers(c.parentID, c.askingID, insert, update, remove), c.result) << c.what;
        EXPECT_EQ(Flags(insert, update, remove), c.flags) << c.what;
    }
}

// Both keys point at Customers and each has just one cascade switched on, so mixing up the two
// flags or the two sides of a key shows up as a wrong answer.
TEST_F(TriggerDocumentTest, CascadeTestsLookAtTheChildSideOnly)
{
    CView* view = AddView(QStringLiteral("Sales"));
    CTable* products = AddTable(QStringLiteral("Products"));
    Append(products, Column(QStringLiteral("CustomerID"), QStringLiteral("Integer")));
    // Changes a copy of the key's record and writes it back whole, so the other properties stay as
    // they were. Both flags are set each time, whatever the key held before.
    const auto cascade = [](CForeignKey* key, bool update, bool remove) {
        udtForeignKeyProperties record = key->udtForeignKeyProperties();
        record.blnUpdateCascade = update;
        record.blnDeleteCascade = remove;
        key->setUdtForeignKeyProperties(record);
    };
    cascade(SilentKey(orders, customers), true, false);
    cascade(SilentKey(products, customers), false, true);
    // Customers is the parent of both cascading keys and still gives false twice. IDs that are no
    // table, here a view's and 0, also give false.
    const struct {
        const char* what;
        int32_t id;
        bool update;
        bool remove;
    } cases[] = {
        {"child with update cascade", orders->lngTableID(), true, false},
        {"child with delete cascade", products->lngTableID(), false, true},
        {"parent only", customers->lngTableID(), false, false},
        {"a view", view->lngViewID(), false, false},
        {"nothing", 0, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dbs->DoesChildTableHaveForeignKeyWithUpdateCascade(c.id), c.update) << c.what;
        EXPECT_EQ(dbs->DoesChildTableHaveForeignKeyWithDeleteCascade(c.id), c.remove) << c.what;
    }
}

// Parents are interleaved on purpose: the count must run separately for each one. The Customers
// triggers stand first, third and fifth and still get 1, 2 and 3.
TEST_F(TriggerDocumentTest, ResetNumbersEachParentInCollectionOrderAndKeepsChangedFlags)
{
    CView* view = AddView(QStringLiteral("Sales"));
    const int32_t c = customers->lngTableID();
    const int32_t o = orders->lngTableID();
    const int32_t v = view->lngViewID();
    const struct {
        int32_t parentID;
        bool dirty;
        int32_t ordinal;
        const char* name;
    } cases[] = {
        {c, false, 1, "Customers_TR1"},
        {o, true, 1, "Orders_TR1"},
        {c, true, 2, "Customers_TR2"},
        {v, false, 1, "Sales_TR1"},
        {c, false, 3, "Customers_TR3"},
        {0, true, 1, "_TR1"},
    };
    std::vector<CTrigger*> triggers;
    for (const auto& entry : cases) {
        CTrigger* trigger = entry.parentID > 0 ? SilentTrigger(entry.parentID) : NewTrigger();
        // Each trigger starts with the same wrong number, so the ordinals checked later can only
        // come from the renumbering. The changed flag is written after it, so that the renumbering
        // starts from exactly the flag the case names.
        int32_t scrambled = 7;
        trigger->setLngReferenceCount(scrambled);
        trigger->setBlnDirty(entry.dirty);
        triggers.push_back(trigger);
    }
    dbs->ResetTriggerReferences();
    for (size_t i = 0; i < triggers.size(); ++i) {
        EXPECT_EQ(triggers[i]->lngReferenceCount(), cases[i].ordinal) << i;
        EXPECT_EQ(triggers[i]->blnDirty(), cases[i].dirty) << i;
        EXPECT_EQ(triggers[i]->strTriggerName(), QString::fromLatin1(cases[i].name)) << i;
    }
    // The name index must follow the renumbering too: the new name is found, and no name built
    // from the scrambled 7 is left.
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("Customers_TR3"), 0));
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("Customers_TR7"), 0));
}

// A snapshot holds its own trigger objects with the same IDs and properties, and their parent is
// the snapshot. A restore writes those values into the live objects instead of replacing them, so
// pointers held elsewhere stay usable.
TEST_F(TriggerDocumentTest, SnapshotsHoldEqualTriggersAndRestoresRefillTheSameObjects)
{
    CTrigger* trigger = SilentTrigger(customers->lngTableID());
    NameTrigger(trigger, QStringLiteral("Audit"), QStringLiteral("trg"));
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    ASSERT_EQ(snapshot->lngTriggerCount(), 1);
    const CTrigger* copy = snapshot->clsTrigger(1);
    EXPECT_NE(copy, trigger);
    EXPECT_EQ(copy->lngTriggerID(), trigger->lngTriggerID());
    EXPECT_EQ(copy->lngParentTableID(), trigger->lngParentTableID());
    EXPECT_EQ(copy->udtTriggerProperties(), trigger->udtTriggerProperties());
    EXPECT_EQ(copy->dbsParent(), snapshot.get());
    EXPECT_EQ(copy->blnDirty(), trigger->blnDirty());

    // The restore has two things to undo: this edit of an existing trigger and the trigger added
    // after the snapshot.
    Write(trigger, [](udtTriggerProperties& r) {
        r.strRootName = QStringLiteral("Changed");
        r.strTriggerSQL = QStringLiteral("RETURN");
    });
    CTrigger* later = SilentTrigger(orders->lngTableID());
    // Copied before the restore, because that takes the later trigger out of the document and its
    // pointer must not be used afterwards.
    const QString laterName = later->strTriggerName();
    dbs->RestoreDatabaseSchema(snapshot.get(), true, true, false, false);
    ASSERT_EQ(dbs->lngTriggerCount(), 1);
    EXPECT_EQ(dbs->clsTrigger(1), trigger) << "refilled in place";
    EXPECT_EQ(trigger->strTriggerName(), QStringLiteral("trgAudit"));
    // Only the values come from the snapshot. The trigger must still point to the live document,
    // as the snapshot is destroyed at the end of the test.
    EXPECT_EQ(trigger->dbsParent(), dbs.get());
    EXPECT_TRUE(trigger->udtTriggerProperties().strTriggerSQL.startsWith(QStringLiteral("PRINT")));
    EXPECT_FALSE(dbs->IsDuplicateObjectName(laterName, 0)) << "the name index is rebuilt";
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("TRGAUDIT"), 0));
}

// The changed flag works in both directions: clearing it on the document clears it on the
// triggers, and a change to one trigger makes the document report itself changed.
TEST_F(TriggerDocumentTest, TriggersCountInTheChangedFlagAndTheNameIndex)
{
    CTrigger* trigger = SilentTrigger(customers->lngTableID());
    dbs->setBlnDirty(false);
    EXPECT_FALSE(trigger->blnDirty()) << "writing False clears the triggers' flags";
    EXPECT_FALSE(dbs->blnDirty());
    trigger->SetDelete(false, false);
    EXPECT_TRUE(dbs->blnDirty());
    dbs->BuildNameLookup();
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("CUSTOMERS_TR1"), 0));
    // Passing the trigger's own ID leaves it out of the search, so an object's present name does
    // not count as a duplicate of itself. The line above passes 0 and finds it, ignoring case.
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("Customers_TR1"), trigger->lngTriggerID()));
}

// Only a name built from the view's name follows the rename. The trigger named Audit keeps its
// name, and so does the one on a table.
TEST_F(TriggerDocumentTest, RenamingAViewRenamesTheTriggersOnIt)
{
    CView* view = AddView(QStringLiteral("Sales"));
    CTrigger* onView = SilentTrigger(view->lngViewID());
    CTrigger* custom = SilentTrigger(view->lngViewID());
    NameTrigger(custom, QStringLiteral("Audit"));
    CTrigger* onTable = SilentTrigger(customers->lngTableID());
    // Drops the calls made while the objects were set up, so that a match below must come from the
    // rename.
    window.calls.clear();
    udtViewProperties record = view->udtViewProperties();
    record.strRootName = QStringLiteral("Revenue");
    view->setUdtViewProperties(record);
    EXPECT_EQ(onView->strTriggerName(), QStringLiteral("Revenue_TR1"));
    EXPECT_EQ(custom->strTriggerName(), QStringLiteral("Audit"));
    EXPECT_EQ(onTable->strTriggerName(), QStringLiteral("Customers_TR1"));
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("Revenue_TR1"), 0));
    bool reported = false;
    // Looks for one call with the right kind, ID and new name anywhere in the list, so further
    // calls and their order do not matter.
    for (const auto& call : window.calls)
        reported = reported || (call.kind == enuSchemaObjectTrigger && call.id == onView->lngTriggerID()
                                && call.name == QStringLiteral("Revenue_TR1"));
    EXPECT_TRUE(reported);
}

// The pointer is set to the hourglass first, so a refresh that ended by putting back the default
// pointer would fail here.
TEST_F(TriggerDocumentTest, RefreshTargetRunsPendingEventsAndKeepsThePointer)
{
    ui().SetMousePointer(vbHourglass);
    dbs->RefreshTarget();
    EXPECT_EQ(ui().mousePointer, int(vbHourglass));
}
