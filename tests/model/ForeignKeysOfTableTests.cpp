// The document's keys of each table (what a change of one table visits):
// after every kind of change to the keys the map answers what a scan of the
// whole collection answers, in collection order.

#include "KeyTestFixture.h"

#include <functional>
#include <vector>

namespace {

// A key whose child and parent are the same table meets both halves of the test but is added once,
// so the map must not list it twice either.
std::vector<CForeignKey*> ScanKeysOfTable(const CDatabaseSchema& document, int32_t tableID)
{
    std::vector<CForeignKey*> keys;
    for (CForeignKey* key : document.ForeignKeys()) {
        if (key->lngParentTableID() == tableID || key->lngChildTableID() == tableID)
            keys.push_back(key);
    }
    return keys;
}

// The vectors hold pointers and are compared element by element, so a right set of keys in the
// wrong order fails too. A table without keys must give an empty vector.
void ExpectKeysOfTablesAsScanned(const CDatabaseSchema& document)
{
    for (const CTable* table : document.Tables()) {
        SCOPED_TRACE(table->strTableName().toStdString());
        EXPECT_EQ(document.ForeignKeysOfTable(table->lngTableID()), ScanKeysOfTable(document, table->lngTableID()));
    }
}

} // namespace

TEST_F(KeyTest, KeysOfATableFollowEveryChangeOfTheKeys)
{
    CTable* lines = AddTable(QStringLiteral("Lines"));
    Append(lines, Column(QStringLiteral("LineID"), QStringLiteral("Integer"), true));
    // Declared outside the steps because one lambda fills it, a later one restores from it, and it
    // is read again after the loop.
    std::unique_ptr<CDatabaseSchema> snapshot;
    struct Step {
        const char* label;
        // Returns void because ASSERT_TRUE leaves its function with a bare return; a failed
        // assertion ends only that step, and the loop goes on.
        std::function<void()> change;
    };
    // Each step works on the collection the steps before it left, so their order and the ordinals
    // they use belong together.
    const Step steps[] = {
        {"keys added",
         [&] {
             SilentKey(orders, customers);
             SilentKey(customers, customers);
             SilentKey(lines, orders);
         }},
        {"snapshot taken", [&] { snapshot = dbs->TakeSnapshot(); }},
        {"a key given other tables",
         [&] { dbs->clsForeignKey(1)->AddForeignKeySilently(lines->lngTableID(), customers->lngTableID()); }},
        {"a key added after a change, unread",
         [&] {
             // Two changes follow each other here with no read of the map between them.
             dbs->clsForeignKey(3)->AddForeignKeySilently(orders->lngTableID(), lines->lngTableID());
             SilentKey(customers, lines);
         }},
        {"the creation order changed", [&] { ASSERT_TRUE(dbs->MoveForeignKeyCreationOrder(4, 1)); }},
        {"a key deleted",
         [&] {
             bool confirm = false;
             ASSERT_TRUE(dbs->DeleteForeignKey(dbs->clsForeignKey(2)->lngForeignKeyID(), confirm, false, false));
         }},
        {"a key removed", [&] { dbs->RemoveAt<CForeignKey>(1); }},
        {"restored", [&] { dbs->RestoreDatabaseSchema(snapshot.get(), true, false, false, false); }},
        {"keys cleared", [&] { dbs->ClearForeignKeys(); }},
        {"keys added to the cleared collection", [&] { SilentKey(orders, customers); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        step.change();
        ExpectKeysOfTablesAsScanned(*dbs);
    }
    ASSERT_TRUE(snapshot);
    // The snapshot's own map, read after the document moved on.
    ExpectKeysOfTablesAsScanned(*snapshot);
    // Orders to Customers and Customers to itself make two; Lines to Orders does not touch
    // Customers.
    EXPECT_EQ(snapshot->ForeignKeysOfTable(customers->lngTableID()).size(), 2u);
}
