#pragma once
// Shared fixture of the check-constraint and comment tests: the key
// fixture's real document (Customers and Orders, names from the default
// convention, whose check-constraint suffix is "_CK#"), the object dialogs
// whose answers the tests script (the check-constraint editor changes the
// live constraint), and helpers that make constraints the way the document
// does.

#include "CCheckConstraint.h"
#include "CComment.h"
#include "KeyTestFixture.h"
#include "support/FakeObjectDialogs.h"

#include <functional>

class CheckConstraintTest : public KeyTest {
protected:
    void SetUp() override
    {
        KeyTest::SetUp();
        InstallObjectDialogs(&objectDialogs);
    }
    void TearDown() override
    {
        InstallObjectDialogs(nullptr);
        KeyTest::TearDown();
    }

    // A new constraint bound to the document with a fresh ID, standing last
    // in its collection, as the document makes one before filling it.
    CCheckConstraint* NewCheckConstraint(CDatabaseSchema* document = nullptr)
    {
        CDatabaseSchema* target = document ? document : dbs.get();
        auto constraint = std::make_unique<CCheckConstraint>();
        CCheckConstraint* added = constraint.get();
        added->SetDatabaseSchema(target, target->lngNewSchemaObjectIndex(), true);
        target->Append(std::move(constraint));
        return added;
    }

    // A constraint filled without a dialog (convention-named after its table),
    // entered in the name index.
    CCheckConstraint* SilentCheckConstraint(const CTable* table, CDatabaseSchema* document = nullptr)
    {
        CDatabaseSchema* target = document ? document : dbs.get();
        CCheckConstraint* constraint = NewCheckConstraint(target);
        EXPECT_TRUE(constraint->AddCheckConstraintSilently(table->lngTableID()));
        target->AddToNameLookup(constraint->lngCheckConstraintID(), constraint->strCheckConstraintName(), QString());
        return constraint;
    }

    // A record write of the constraint's current record with a change.
    static void Write(CCheckConstraint* constraint, const std::function<void(udtCheckConstraintProperties&)>& change)
    {
        udtCheckConstraintProperties record = constraint->udtCheckConstraintProperties();
        change(record);
        constraint->setUdtCheckConstraintProperties(record);
    }

    // Custom naming switched on, then the given root, prefix and suffix.
    static void NameCheckConstraint(CCheckConstraint* constraint, const QString& rootName,
                                    const QString& prefix = QString(), const QString& suffix = QString())
    {
        Write(constraint, [](udtCheckConstraintProperties& r) { r.blnUseCustomName = true; });
        Write(constraint, [&](udtCheckConstraintProperties& r) {
            r.strRootName = rootName;
            r.udtNamingItem.strPrefix = prefix;
            r.udtNamingItem.strSuffix = suffix;
        });
    }

    // The explorer renames the window saw for a kind, in order.
    QStringList ExplorerRenames(int32_t kind) const
    {
        QStringList names;
        for (const auto& call : window.calls) {
            if (call.what == QStringLiteral("update") && call.kind == kind)
                names.append(call.name);
        }
        return names;
    }

    testsupport::FakeObjectDialogs objectDialogs;
};
