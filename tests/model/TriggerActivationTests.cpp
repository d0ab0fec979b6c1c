// The trigger's activation rules over one small real document: Orders is the
// child table of a key that cascades updates and deletes (Customers its
// parent); Products has another INSTEAD OF trigger on INSERT and UPDATE; the
// view CustomerList another one on INSERT, the view OrderList another one on
// all three actions. Both outcome tables (parent against requested
// activation; activation against switching an action on), the messages with
// their titles, the show flag, and moving a trigger.

#include "TriggerTestFixture.h"

namespace {

using textconstants::CRLF;

// One recorded message box reduced to what the cases compare. Boxes checks the buttons itself
// while collecting, so they need no field here.
struct TriggerBox {
    QString title;
    QString prompt;
};

} // namespace

// The tests take a trigger, mostly from Subject, call a setter for activation, action or parent on
// it, and compare the outcome through Actions and Boxes. The triggers made in SetUp already hold
// INSTEAD OF actions, so a test's trigger on Products, CustomerList or OrderList is the second on
// its parent and gets a name ending in _TR2, while the first one on Orders is Orders_TR1. The
// expected prompts depend on these numbers.
class TriggerRulesTest : public TriggerTest {
protected:
    void SetUp() override
    {
        // The tables orders and customers are not made in this class, so the base set-up has to
        // run before the key can join them.
        TriggerTest::SetUp();
        CForeignKey* key = SilentKey(orders, customers);
        // The record is a copy, so the two cascade flags reach the key only through the set call
        // below. With both on, a case can show which of them is reported first.
        udtForeignKeyProperties record = key->udtForeignKeyProperties();
        record.blnUpdateCascade = true;
        record.blnDeleteCascade = true;
        key->setUdtForeignKeyProperties(record);
        products = AddTable(QStringLiteral("Products"));
        customerList = AddView(QStringLiteral("CustomerList"));
        orderList = AddView(QStringLiteral("OrderList"));
        // Products_TR1 takes insert and update and leaves delete free, so the same table yields
        // both refused and accepted INSTEAD OF requests.
        productsOther = RuledTrigger(products->lngTableID(), enuActivationInsteadOf, true, true, false);
        RuledTrigger(customerList->lngViewID(), enuActivationInsteadOf, true, false, false);
        // A silent add on a view gives an INSTEAD OF trigger with all three actions on, which
        // leaves no action free on OrderList.
        SilentTrigger(orderList->lngViewID());
        // Without this activation the collision cases would have nothing to collide with. A fatal
        // failure in SetUp also keeps the test body from running.
        ASSERT_EQ(productsOther->udtTriggerProperties().enuActivationType, enuActivationInsteadOf);
        // Boxes raised while the document was built must not count as a test's own.
        ui().messageBoxes.clear();
    }

    // A trigger on the parent (0: none) with the given actions, AFTER on a
    // table or without a parent, INSTEAD OF on a view.
    CTrigger* Subject(int32_t parentID, const QString& actions)
    {
        // The silent add switches all three actions on, so a trigger with a parent starts from
        // "IUD" and the calls below only have to take actions away.
        CTrigger* trigger = parentID > 0 ? SilentTrigger(parentID) : NewTrigger();
        // Switching off is never refused; a trigger without a parent is AFTER
        // and may switch any action on.
        const auto set = [&](bool on, void (CTrigger::*setter)(bool, bool)) {
            // For a trigger with a parent a wanted action is already on, and asking for it again
            // could be refused. Skipping the call lets Subject(customerList, "IUD") keep the
            // insert that CustomerList_TR1 also holds, which is the conflict the view repair cases
            // start from.
            if (!on || parentID <= 0)
                (trigger->*setter)(on, false);
        };
        set(actions.contains(QLatin1Char('I')), &CTrigger::SetInsert);
        set(actions.contains(QLatin1Char('U')), &CTrigger::SetUpdate);
        set(actions.contains(QLatin1Char('D')), &CTrigger::SetDelete);
        return trigger;
    }

    // Takes a case's trigger out of the document and its name index again.
    void Drop(CTrigger* trigger)
    {
        // The ID is read while the trigger is still in the document. Both calls below need it, and
        // the pointer must not be used after RemoveAt.
        const int32_t id = trigger->lngTriggerID();
        dbs->RemoveAt<CTrigger>(dbs->GetTriggerIndexFromID(id));
        // The name index is kept apart from the collection, so the name has to be taken out
        // separately before the next case asks for the same one, such as Products_TR2.
        dbs->DeleteNameLookupObject(id);
    }

    // Copies the recorded boxes in the order shown. A box with other buttons than a plain OK with
    // the information icon fails the calling test here, but is still returned.
    std::vector<TriggerBox> Boxes() const
    {
        std::vector<TriggerBox> boxes;
        for (const auto& box : HeadlessUI().messageBoxes) {
            EXPECT_EQ(box.buttons, vbOKOnly | vbInformation) << box.prompt.toStdString();
            boxes.push_back({box.title, box.prompt});
        }
        return boxes;
    }

    CTable* products = nullptr;
    CView* customerList = nullptr;
    CView* orderList = nullptr;
    // The trigger that holds INSTEAD OF insert and update on Products, kept so that a test can
    // apply the activation to the holder itself.
    CTrigger* productsOther = nullptr;
};

// Sets the actions first and then asks for an activation. A table refuses a colliding INSTEAD OF:
// the result is false, the trigger stays AFTER and its actions are untouched. A view gives way
// instead: the result is true, the activation ends as INSTEAD OF and the actions already taken by
// the other trigger are switched off.
TEST_F(TriggerRulesTest, RequestedActivationByParent)
{
    const QString typeTitle = QStringLiteral("Trigger Activation Type Error");
    const QString errorTitle = QStringLiteral("Trigger Error");
    const struct {
        const char* what;
        int32_t parentID;
        // The letters of the actions that are on before the call, as Subject takes them.
        QString actions;
        // 0 asks for AFTER and 1 for INSTEAD OF; the activation field below uses the same numbers.
        int32_t requested;
        bool show;
        // Set on the trigger before the call. It silences the view repair even though show is
        // true.
        bool edited;
        // True also where a view turned the request into something else, so it does not mean that
        // the requested activation was taken.
        bool result;
        int32_t activation;
        // The form Actions gives, with a dash for an action that is off. On CustomerList "IUD"
        // becomes "-UD", because only insert is taken there; on OrderList it becomes "---".
        QString actionsAfter;
        QString title;
        // Empty where no box may appear. Only one box is expected even if several rules are
        // broken: "IU" on Products names Insert alone, and "IUD" on Orders names the Delete
        // cascade although the Update cascade would refuse it too.
        QString prompt;
    } cases[] = {
        {"table AFTER", customers->lngTableID(), "IUD", 0, true, false, true, 0, "IUD", {}, {}},
        {"table INSTEAD OF free", customers->lngTableID(), "IUD", 1, true, false, true, 1, "IUD", {}, {}},
        {"table INSTEAD OF, first collision only", products->lngTableID(), "IU", 1, true, false, false, 0, "IU-",
         errorTitle,
         "The Trigger 'Products_TR2' cannot be InsteadOf because" + CRLF
             + "an InsteadOf Insert Trigger already exists on 'Products'"},
        {"table INSTEAD OF, update collision", products->lngTableID(), "U", 1, true, false, false, 0, "-U-",
         errorTitle,
         "The Trigger 'Products_TR2' cannot be" + CRLF
             + "InsteadOf because an InsteadOf Update Trigger already exists on 'Products'"},
        {"table INSTEAD OF, free action", products->lngTableID(), "D", 1, true, false, true, 1, "--D", {}, {}},
        {"table INSTEAD OF, collision not shown", products->lngTableID(), "I", 1, false, false, false, 0, "I--", {},
         {}},
        {"cascades, delete named", orders->lngTableID(), "IUD", 1, true, false, false, 0, "IUD", errorTitle,
         "The Trigger 'Orders_TR1' cannot be InsteadOf Delete because" + CRLF
             + "a Foreign Key with the Delete Cascade option exists on 'Orders'"},
        {"cascades, update", orders->lngTableID(), "U", 1, true, false, false, 0, "-U-", errorTitle,
         "The Trigger 'Orders_TR1' cannot be InsteadOf Update because" + CRLF
             + " a Foreign Key with the Update Cascade option exists on 'Orders'"},
        {"cascades, insert only", orders->lngTableID(), "I", 1, true, false, true, 1, "I--", {}, {}},
        {"view AFTER", customerList->lngViewID(), "IUD", 0, true, false, true, 1, "-UD", typeTitle,
         "After Triggers cannot be created on Views." + CRLF + "This Trigger will be set to use InsteadOf."},
        {"view AFTER without show", customerList->lngViewID(), "IUD", 0, false, false, true, 1, "-UD", {}, {}},
        {"view INSTEAD OF repaired", customerList->lngViewID(), "IUD", 1, true, false, true, 1, "-UD", errorTitle,
         "The Trigger 'CustomerList_TR2' conflicts with one or more" + CRLF
             + "InsteadOf Triggers on the View 'CustomerList'." + CRLF
             + "Its Insert/Update/Delete values may be changed for compatability."},
        {"view INSTEAD OF made invalid", orderList->lngViewID(), "IUD", 1, true, false, true, 1, "---", errorTitle,
         "The Trigger 'OrderList_TR2' conflicts with one or more" + CRLF + "InsteadOf Triggers on the View 'OrderList'."
             + CRLF + "Its Insert/Update/Delete values have been changed for compatability," + CRLF
             + "which has rendered this Trigger invalid."},
        {"view repair silent while edited", orderList->lngViewID(), "IUD", 1, true, true, true, 1, "---", {}, {}},
        {"no parent AFTER", 0, "IUD", 0, true, false, true, 0, "IUD", {}, {}},
        {"no parent INSTEAD OF", 0, "IUD", 1, true, false, true, 1, "IUD", {}, {}},
    };
    for (const auto& c : cases) {
        CTrigger* trigger = Subject(c.parentID, c.actions);
        // Has to be set before the activation, since that call decides whether to show the repair
        // box.
        trigger->setBlnBeingEdited(c.edited);
        // Drops whatever making the trigger may have shown, so that the count below belongs to
        // SetActivationType alone.
        ui().messageBoxes.clear();
        EXPECT_EQ(trigger->SetActivationType(c.requested, c.show), c.result) << c.what;
        EXPECT_EQ(trigger->udtTriggerProperties().enuActivationType, c.activation) << c.what;
        EXPECT_EQ(Actions(trigger), c.actionsAfter) << c.what;
        const std::vector<TriggerBox> boxes = Boxes();
        if (c.prompt.isEmpty()) {
            EXPECT_TRUE(boxes.empty()) << c.what;
        } else {
            // Fatal, because the next lines read the first element.
            ASSERT_EQ(boxes.size(), 1u) << c.what;
            EXPECT_EQ(boxes[0].title, c.title) << c.what;
            EXPECT_EQ(boxes[0].prompt, c.prompt) << c.what;
        }
        // Each case's trigger leaves the document again.
        Drop(trigger);
    }
}

// The other way round: the activation is set first, while the trigger has no action that could
// collide, and then one action is switched on. The refusal now comes from the action's setter,
// with wording of its own.
TEST_F(TriggerRulesTest, SwitchingAnActionOnByActivation)
{
    const struct {
        const char* what;
        int32_t parentID;
        int32_t activation;
        // The letter picks the setter in the loop: I, U, and D for what remains.
        char action;
        bool show;
        // Whether the action is on afterwards. An AFTER trigger may take any action, even one that
        // is held or cascaded, so the rules show only with activation 1.
        bool on;
        QString prompt;
    } cases[] = {
        {"AFTER takes any action", products->lngTableID(), 0, 'I', true, true, {}},
        {"taken insert", products->lngTableID(), 1, 'I', true, false,
         "The Trigger 'Products_TR2' cannot be made InsteadOf Insert because" + CRLF
             + "the Table 'Products' already has an InsteadOf Insert Trigger on it."},
        {"taken update", products->lngTableID(), 1, 'U', true, false,
         "The Trigger 'Products_TR2' cannot be made InsteadOf Update because" + CRLF
             + "the Table 'Products' already has an InsteadOf Update Trigger on it."},
        {"refused silently", products->lngTableID(), 1, 'I', false, false, {}},
        {"free delete", products->lngTableID(), 1, 'D', true, true, {}},
        {"update cascade", orders->lngTableID(), 1, 'U', true, false,
         "The Trigger 'Orders_TR1' cannot be made InsteadOf Update because" + CRLF
             + "the Table 'Orders' is referenced by a Foreign Key with the Update Cascade option."},
        {"delete cascade", orders->lngTableID(), 1, 'D', true, false,
         "The Trigger 'Orders_TR1' cannot be made InsteadOf Delete because" + CRLF
             + "the Table 'Orders' is referenced by a Foreign Key with the Delete Cascade option."},
        {"insert beside cascades", orders->lngTableID(), 1, 'I', true, true, {}},
        {"AFTER beside cascades", orders->lngTableID(), 0, 'D', true, true, {}},
        {"taken on a view", customerList->lngViewID(), 1, 'I', true, false,
         "The Trigger 'CustomerList_TR2' cannot be made InsteadOf Insert because" + CRLF
             + "the View 'CustomerList' already has an InsteadOf Insert Trigger on it."},
        {"taken delete on a view", orderList->lngViewID(), 1, 'D', true, false,
         "The Trigger 'OrderList_TR2' cannot be made InsteadOf Delete because" + CRLF
             + "the View 'OrderList' already has an InsteadOf Delete Trigger on it."},
        {"free on a view", customerList->lngViewID(), 1, 'U', true, true, {}},
    };
    for (const auto& c : cases) {
        // No letters, so all three actions are off when INSTEAD OF is requested next.
        CTrigger* trigger = Subject(c.parentID, QString());
        trigger->SetActivationType(c.activation, false);
        // If the activation had not been taken, the action would be judged by the wrong rules and
        // the case would prove nothing.
        ASSERT_EQ(trigger->udtTriggerProperties().enuActivationType, c.activation) << c.what;
        // Cleared so that the flag read below can only come from the action's setter.
        trigger->setBlnDirty(false);
        ui().messageBoxes.clear();
        if (c.action == 'I')
            trigger->SetInsert(true, c.show);
        else if (c.action == 'U')
            trigger->SetUpdate(true, c.show);
        else
            trigger->SetDelete(true, c.show);
        // Only one action can be on, so the dashes are removed before comparing: "-U-" becomes
        // "U", and a refused switch leaves an empty text.
        const QString expected = c.on ? QString(QLatin1Char(c.action)) : QString();
        EXPECT_EQ(Actions(trigger).remove(QLatin1Char('-')), expected) << c.what;
        // Expected for refused switches as well as for accepted ones.
        EXPECT_TRUE(trigger->blnDirty()) << c.what;
        const std::vector<TriggerBox> boxes = Boxes();
        if (c.prompt.isEmpty()) {
            EXPECT_TRUE(boxes.empty()) << c.what;
        } else {
            ASSERT_EQ(boxes.size(), 1u) << c.what;
            EXPECT_EQ(boxes[0].title, QStringLiteral("Trigger Error")) << c.what;
            EXPECT_EQ(boxes[0].prompt, c.prompt) << c.what;
        }
        Drop(trigger);
    }
}

TEST_F(TriggerRulesTest, SwitchingOffIsNeverRefusedAndTheOwnIDNeverCollides)
{
    CTrigger* trigger = Subject(orders->lngTableID(), QStringLiteral("I"));
    // Accepted although both cascades stand on Orders, because the trigger has only insert on.
    ASSERT_TRUE(trigger->SetActivationType(enuActivationInsteadOf, true));
    trigger->SetInsert(false, true);
    // Update is already off here, and it is the action an update cascade would forbid. Switching
    // it off once more still raises no box.
    trigger->SetUpdate(false, true);
    EXPECT_EQ(Actions(trigger), QStringLiteral("---"));
    // Applying INSTEAD OF again to the trigger that holds it on Products.
    EXPECT_TRUE(productsOther->SetActivationType(enuActivationInsteadOf, true));
    // The collision search must pass over the trigger's own ID. Otherwise Products_TR1 would find
    // its own insert and update and be refused.
    EXPECT_EQ(Actions(productsOther), QStringLiteral("IU-"));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(TriggerRulesTest, ParentReadsWithAndWithoutAValidParent)
{
    CTrigger* trigger = NewTrigger();
    // The flag is passed by reference. Trying both start values shows that a failed lookup writes
    // neither.
    bool isTable = true;
    EXPECT_FALSE(trigger->HasValidParentTable(isTable));
    EXPECT_TRUE(isTable);   // left as the caller set it
    isTable = false;
    EXPECT_FALSE(trigger->HasValidParentTable(isTable));
    EXPECT_FALSE(isTable);
    EXPECT_EQ(trigger->strParentTableName(), QString());
    // Unlike the name, which just reads as empty, asking for the table object of a missing parent
    // also raises the message checked next.
    EXPECT_EQ(trigger->tblParentTable(), nullptr);
    ASSERT_FALSE(ui().messageBoxes.empty());
    EXPECT_TRUE(ui().messageBoxes.back().prompt.startsWith(
        QStringLiteral("CTrigger::tblParentTable::Get().  Error#0: Table Not Found in the schema.")));

    CTrigger* onView = Subject(customerList->lngViewID(), QStringLiteral("U"));
    EXPECT_TRUE(onView->HasValidParentTable(isTable));
    EXPECT_FALSE(isTable);
    EXPECT_EQ(onView->clsParentView(), customerList);
    EXPECT_EQ(onView->strParentTableName(), QStringLiteral("CustomerList"));
}

// One trigger goes through four parents, so each step starts from the state the step before it
// left.
TEST_F(TriggerRulesTest, MovingATrigger)
{
    CTrigger* first = Subject(customers->lngTableID(), QStringLiteral("IUD"));
    CTrigger* second = Subject(customers->lngTableID(), QStringLiteral("IUD"));
    // The ordinal counts the triggers on one parent, so the second on Customers starts at 2 and
    // can be seen to move up later.
    ASSERT_EQ(second->lngReferenceCount(), 2);
    first->setBlnDirty(false);
    ui().messageBoxes.clear();

    // Moving to the parent it already has succeeds without marking the trigger changed.
    EXPECT_TRUE(first->SetParentTable(customers->lngTableID()));
    EXPECT_FALSE(first->blnDirty());
    // An unknown ID is refused before anything is touched, so the parent and the changed flag stay
    // as they were.
    EXPECT_FALSE(first->SetParentTable(99999));
    EXPECT_EQ(first->lngParentTableID(), customers->lngTableID());
    EXPECT_FALSE(first->blnDirty());

    // An AFTER trigger moved onto a view becomes INSTEAD OF, with the box
    // unless it is being edited; the view repair stays silent.
    ASSERT_TRUE(first->SetParentTable(customerList->lngViewID()));
    EXPECT_EQ(first->udtTriggerProperties().enuActivationType, enuActivationInsteadOf);
    // Insert is held by CustomerList_TR1, so the move takes it away and leaves update and delete.
    EXPECT_EQ(Actions(first), QStringLiteral("-UD"));
    EXPECT_EQ(first->strTriggerName(), QStringLiteral("CustomerList_TR2"));
    // The trigger left behind on Customers closes the gap: its ordinal goes from 2 to 1 and its
    // convention name follows.
    EXPECT_EQ(second->lngReferenceCount(), 1);
    EXPECT_EQ(second->strTriggerName(), QStringLiteral("Customers_TR1"));
    EXPECT_TRUE(first->blnDirty());
    std::vector<TriggerBox> boxes = Boxes();
    // One box for the change to INSTEAD OF; losing insert is not told separately.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Trigger Activation Type Error"));

    // An INSTEAD OF trigger moved onto a table where it collides becomes AFTER.
    ui().messageBoxes.clear();
    first->setBlnBeingEdited(true);
    // The trigger arrives with update on, which Products_TR1 holds as INSTEAD OF. The move itself
    // still succeeds and only the activation gives way.
    ASSERT_TRUE(first->SetParentTable(products->lngTableID()));
    EXPECT_EQ(first->udtTriggerProperties().enuActivationType, enuActivationAfter);
    EXPECT_EQ(first->strTriggerName(), QStringLiteral("Products_TR2"));
    EXPECT_TRUE(Boxes().empty());

    // Back onto a view while edited: INSTEAD OF without a box.
    ASSERT_TRUE(first->SetParentTable(orderList->lngViewID()));
    EXPECT_EQ(first->udtTriggerProperties().enuActivationType, enuActivationInsteadOf);
    EXPECT_TRUE(Boxes().empty());
}
