#pragma once
// Shared fixture of the trigger tests: the view fixture's real document
// (Customers and Orders), the code-object editors whose answers the tests
// script (the trigger editor changes the live trigger), and helpers that make
// triggers the way the document does.

#include "CTrigger.h"
#include "ViewTestFixture.h"
#include "support/FakeCodeObjectDialogs.h"

class TriggerTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        InstallCodeObjectDialogs(&codeDialogs);
    }
    void TearDown() override
    {
        InstallCodeObjectDialogs(nullptr);
        ViewTest::TearDown();
    }

    // A new trigger bound to the document with a fresh ID, standing last in
    // its collection, as the document makes one before filling it.
    CTrigger* NewTrigger(CDatabaseSchema* document = nullptr)
    {
        CDatabaseSchema* target = document ? document : dbs.get();
        auto trigger = std::make_unique<CTrigger>();
        CTrigger* added = trigger.get();
        added->SetDatabaseSchema(target, target->lngNewSchemaObjectIndex(), true);
        target->Append(std::move(trigger));
        return added;
    }

    // A trigger filled without a dialog (AFTER on a table, INSTEAD OF on a
    // view, all three actions), entered in the name index.
    CTrigger* SilentTrigger(int32_t parentID, CDatabaseSchema* document = nullptr)
    {
        CDatabaseSchema* target = document ? document : dbs.get();
        CTrigger* trigger = NewTrigger(target);
        EXPECT_TRUE(trigger->AddTriggerSilently(parentID));
        target->AddToNameLookup(trigger->lngTriggerID(), trigger->strTriggerName(), QString());
        return trigger;
    }

    // A silent trigger whose actions are then switched as given (switching
    // off is never refused; switching on is asked while AFTER) and whose
    // activation is then requested without a message.
    CTrigger* RuledTrigger(int32_t parentID, int32_t activation, bool insert, bool update, bool remove)
    {
        CTrigger* trigger = SilentTrigger(parentID);
        if (!insert)
            trigger->SetInsert(false, false);
        if (!update)
            trigger->SetUpdate(false, false);
        if (!remove)
            trigger->SetDelete(false, false);
        trigger->SetActivationType(activation, false);
        return trigger;
    }

    // A custom-named root on a trigger (empty custom prefix and suffix unless
    // given), through the record write.
    static void NameTrigger(CTrigger* trigger, const QString& rootName, const QString& prefix = QString(),
                            const QString& suffix = QString())
    {
        udtTriggerProperties record = trigger->udtTriggerProperties();
        record.blnUseCustomName = true;
        trigger->setUdtTriggerProperties(record);
        record = trigger->udtTriggerProperties();
        record.strRootName = rootName;
        record.udtCustomNamingItem.strPrefix = prefix;
        record.udtCustomNamingItem.strSuffix = suffix;
        trigger->setUdtTriggerProperties(record);
    }

    // A record write of the trigger's current record with a change.
    static void Write(CTrigger* trigger, const std::function<void(udtTriggerProperties&)>& change)
    {
        udtTriggerProperties record = trigger->udtTriggerProperties();
        change(record);
        trigger->setUdtTriggerProperties(record);
    }

    static QString Actions(const CTrigger* trigger)
    {
        const udtTriggerProperties record = trigger->udtTriggerProperties();
        return QString(record.blnInsert ? QStringLiteral("I") : QStringLiteral("-"))
            + (record.blnUpdate ? QStringLiteral("U") : QStringLiteral("-"))
            + (record.blnDelete ? QStringLiteral("D") : QStringLiteral("-"));
    }

    testsupport::FakeCodeObjectDialogs codeDialogs;
};
