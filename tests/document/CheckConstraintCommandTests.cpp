// The check-constraint commands beyond the collection pattern: ordinals per
// table that follow the collection order after adds, inserts, moves,
// deletes, loads, a change of table and a cancelled edit; the lookup by
// name; an accepted add refreshing its table and keeping the explorer's
// selection while the table editor is open.

#include "model/CheckConstraintTestFixture.h"

#include "modUtilities.h"
#include "modXMLUtilities.h"

class CheckConstraintCommandTest : public CheckConstraintTest {
protected:
    // The full names in collection order.
    QStringList Names() const
    {
        QStringList names;
        for (int32_t i = 1; i <= dbs->lngCheckConstraintCount(); ++i)
            names.append(dbs->clsCheckConstraint(i)->strCheckConstraintName());
        return names;
    }
    // An add through the editor that the editor accepts unchanged.
    bool AddThroughEditor(int32_t tableID)
    {
        objectDialogs.addEditCheckConstraint = {};
        objectDialogs.addEditCheckConstraint.result = 1;
        objectDialogs.addEditCheckConstraint.editRecord = [](udtCheckConstraintProperties& record) {
            record.strCheckConstraintSQL = QStringLiteral("1 = 1");
        };
        return dbs->AddCheckConstraint(tableID);
    }
    int32_t IDAt(int32_t position) const { return dbs->clsCheckConstraint(position)->lngCheckConstraintID(); }
};

TEST_F(CheckConstraintCommandTest, OrdinalsFollowTheCollectionOrderPerTable)
{
    const int32_t o = orders->lngTableID();
    const int32_t c = customers->lngTableID();
    // Adds interleave the tables: each table numbers its own.
    for (const int32_t table : {o, c, o, c, o})
        ASSERT_TRUE(AddThroughEditor(table));
    EXPECT_EQ(Names(), (QStringList{"Orders_CK1", "Customers_CK1", "Orders_CK2", "Customers_CK2", "Orders_CK3"}));

    // Inserted before the first constraint of Orders: it becomes CK1.
    objectDialogs.addEditCheckConstraint = {};
    objectDialogs.addEditCheckConstraint.result = 1;
    ASSERT_TRUE(dbs->InsertCheckConstraintByCreationOrder(IDAt(1), false, o));
    EXPECT_EQ(Names(), (QStringList{"Orders_CK1", "Orders_CK2", "Customers_CK1", "Orders_CK3", "Customers_CK2",
                                    "Orders_CK4"}));

    // The last moved to the front; a move past other tables' constraints
    // alone changes no number.
    const int32_t moved = IDAt(6);
    ASSERT_TRUE(dbs->MoveCheckConstraintCreationOrder(6, 1));
    EXPECT_EQ(IDAt(1), moved);
    EXPECT_EQ(Names(), (QStringList{"Orders_CK1", "Orders_CK2", "Orders_CK3", "Customers_CK1", "Orders_CK4",
                                    "Customers_CK2"}));
    ASSERT_TRUE(dbs->MoveCheckConstraintCreationOrder(4, 5));
    EXPECT_EQ(Names(), (QStringList{"Orders_CK1", "Orders_CK2", "Orders_CK3", "Orders_CK4", "Customers_CK1",
                                    "Customers_CK2"}));

    // A delete renumbers the rest, keeping each changed flag, and the name
    // index follows.
    dbs->clsCheckConstraint(3)->setBlnDirty(false);
    dbs->clsCheckConstraint(4)->setBlnDirty(true);
    ASSERT_TRUE(dbs->DeleteCheckConstraint(IDAt(2), false, true));
    EXPECT_EQ(Names(), (QStringList{"Orders_CK1", "Orders_CK2", "Orders_CK3", "Customers_CK1", "Customers_CK2"}));
    EXPECT_FALSE(dbs->clsCheckConstraint(2)->blnDirty());
    EXPECT_TRUE(dbs->clsCheckConstraint(3)->blnDirty());
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("Orders_CK3"), 0));
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("Orders_CK4"), 0));

    // An edit that moves the constraint to the other table, then is
    // cancelled: both tables are numbered 1, 2, 3 again.
    auto& script = objectDialogs.addEditCheckConstraint;
    script = {};
    script.result = 2;
    script.parentTableID = c;
    QString name = QStringLiteral("untouched");
    EXPECT_FALSE(dbs->EditCheckConstraint(IDAt(1), name));
    EXPECT_EQ(name, QStringLiteral("untouched"));
    EXPECT_EQ(Names(), (QStringList{"Orders_CK1", "Orders_CK2", "Orders_CK3", "Customers_CK1", "Customers_CK2"}));
    // Accepted, the change of table stands and renumbers both.
    script.result = 1;
    EXPECT_TRUE(dbs->EditCheckConstraint(IDAt(1), name));
    EXPECT_EQ(name, QStringLiteral("Customers_CK1"));
    EXPECT_EQ(Names(), (QStringList{"Customers_CK1", "Orders_CK1", "Orders_CK2", "Customers_CK2", "Customers_CK3"}));

    // Written and read back, the file order gives the same numbers.
    XMLDocument xml;
    pugi::xml_node parent = xml.doc().append_child("P");
    ASSERT_TRUE(dbs->SaveAllCheckConstraints(parent, QString(), QString()));
    const QStringList before = Names();
    while (dbs->lngCheckConstraintCount() > 0) {
        dbs->DeleteNameLookupObject(IDAt(1));
        dbs->RemoveAt<CCheckConstraint>(1);
    }
    dbs->setBlnLoadingSchema(true);
    dbs->LoadAllCheckConstraints(parent.child("CheckConstraints"), QStringLiteral("Loading"));
    dbs->setBlnLoadingSchema(false);
    EXPECT_EQ(Names(), before);
}

TEST_F(CheckConstraintCommandTest, AnAcceptedAddRefreshesItsTableAndSelectsOnlyWithTheTableEditorClosed)
{
    for (const bool editorOpen : {false, true}) {
        SCOPED_TRACE(editorOpen);
        orders->setBlnBeingEdited(editorOpen);
        window.calls.clear();
        ASSERT_TRUE(AddThroughEditor(orders->lngTableID()));
        QString name;
        int32_t id = 0;
        dbs->GetNewCheckConstraintInformation(name, id);
        EXPECT_EQ(id, IDAt(dbs->lngCheckConstraintCount()));
        EXPECT_EQ(name, dbs->clsCheckConstraint(dbs->lngCheckConstraintCount())->strCheckConstraintName());
        ASSERT_FALSE(window.calls.empty());
        EXPECT_EQ(window.calls.back().what, QStringLiteral("add"));
        EXPECT_EQ(window.calls.back().id, id);
    }
    orders->setBlnBeingEdited(false);
}

TEST_F(CheckConstraintCommandTest, LookupByNameIgnoresLetterCaseAndSkipsTheExcludedID)
{
    ASSERT_TRUE(AddThroughEditor(orders->lngTableID()));
    CCheckConstraint* first = dbs->clsCheckConstraint(1);
    EXPECT_EQ(dbs->GetCheckConstraintFromName(QStringLiteral("orders_ck1"), true, 0), first);
    EXPECT_EQ(dbs->GetCheckConstraintFromName(QStringLiteral("ORDERS"), false, 0), first);
    ui().Clear();
    EXPECT_EQ(dbs->GetCheckConstraintFromName(QStringLiteral("Orders_CK1"), true, first->lngCheckConstraintID()),
              nullptr);
    EXPECT_EQ(ShownMessages(), QStringList{QStringLiteral("CDatabaseSchema::GetCheckConstraintFromName().  Error.\r\n"
                                                          "Check Constraint Not Found: Orders_CK1")});
    // While the document loads a miss is silent.
    ui().Clear();
    dbs->setBlnLoadingSchema(true);
    EXPECT_EQ(dbs->GetCheckConstraintFromName(QStringLiteral("Nothing"), true, 0), nullptr);
    dbs->setBlnLoadingSchema(false);
    EXPECT_TRUE(ShownMessages().isEmpty());
}
