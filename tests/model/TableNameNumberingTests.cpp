// Tables given a root already taken: the number each one gets is the lowest
// free one, whatever happened to the names taken before (renames, deletes,
// restores, clears), although the name index remembers the numbers it saw
// taken so that a run of tables named alike does not try them all again.

#include "TableTestFixture.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace {

// The root name a table of the document would get for the root asked for,
// worked out from the name index alone: the root when no other table
// carries it, else the root with the lowest number no other table carries.
QString NumberingLowestFreeRoot(CDatabaseSchema& document, const QString& root, int32_t tableID)
{
    if (!document.IsDuplicateObjectName(root, tableID))
        return root;
    for (int32_t number = 1;; ++number) {
        const QString candidate = root + QStringLiteral("_") + QString::number(number);
        if (!document.IsDuplicateObjectName(candidate, tableID))
            return candidate;
    }
}

void NumberingRemoveTable(CDatabaseSchema& document, CTable* table)
{
    const int32_t id = table->lngTableID();
    document.DeleteNameLookupObject(id);
    document.RemoveAt<CTable>(document.GetTableIndexFromID(id));
}

void NumberingRename(CTable* table, const QString& root)
{
    udtTableProperties record = table->udtTableProperties();
    record.strRootName = root;
    table->setUdtTableProperties(record);
}

} // namespace

TEST_F(TableTest, ARootAskedForAgainTakesTheLowestFreeNumberAfterEveryChange)
{
    struct Case {
        const char* label;
        // Changes the document holding Same, Same_1 ... Same_4 (the tables
        // in that order); the snapshot was taken with the first three.
        std::function<void(std::vector<CTable*>&, CDatabaseSchema& snapshot)> change;
        QString expected;
    };
    const Case cases[] = {
        {"nothing changed", [](std::vector<CTable*>&, CDatabaseSchema&) {}, "Same_5"},
        {"a numbered table renamed",
         [](std::vector<CTable*>& tables, CDatabaseSchema&) { NumberingRename(tables[2], "Other"); }, "Same_2"},
        {"a numbered table deleted",
         [this](std::vector<CTable*>& tables, CDatabaseSchema&) { NumberingRemoveTable(*dbs, tables[3]); }, "Same_3"},
        {"the first table renamed",
         [](std::vector<CTable*>& tables, CDatabaseSchema&) { NumberingRename(tables[0], "Other"); }, "Same"},
        {"restored to three tables",
         [this](std::vector<CTable*>&, CDatabaseSchema& snapshot) {
             dbs->RestoreDatabaseSchema(&snapshot, true, false, false, false);
         },
         "Same_3"},
        {"objects cleared and the index rebuilt",
         [this](std::vector<CTable*>&, CDatabaseSchema&) {
             dbs->ClearSchemaObjects();
             dbs->BuildNameLookup();
         },
         "Same"},
        {"document cleared",
         [this](std::vector<CTable*>&, CDatabaseSchema&) {
             dbs->Clear(true);
             dbs->setFrmTarget(&window);
         },
         "Same"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        dbs = std::make_unique<CDatabaseSchema>();
        dbs->setFrmTarget(&window);
        std::vector<CTable*> tables;
        std::unique_ptr<CDatabaseSchema> snapshot;
        for (int32_t t = 0; t < 5; ++t) {
            tables.push_back(AddTable(QStringLiteral("Same")));
            if (t == 2)
                snapshot = dbs->TakeSnapshot();
        }
        ASSERT_EQ(tables[4]->strTableName(), QStringLiteral("Same_4"));
        ASSERT_TRUE(snapshot);
        c.change(tables, *snapshot);
        EXPECT_EQ(AddTable(QStringLiteral("Same"))->strTableName(), c.expected);
        // The next one follows on.
        const QString expected = NumberingLowestFreeRoot(*dbs, QStringLiteral("Same"), 0);
        EXPECT_EQ(AddTable(QStringLiteral("Same"))->strTableName(), expected);
    }
}

TEST_F(TableTest, ATableAskingForARootItsOwnNumberedNameCameFromKeepsItsNumber)
{
    std::vector<CTable*> tables;
    for (int32_t t = 0; t < 4; ++t)
        tables.push_back(AddTable(QStringLiteral("Same")));
    ASSERT_EQ(tables[1]->strTableName(), QStringLiteral("Same_1"));
    // Its own name is free to it: it keeps Same_1, not the next number.
    NumberingRename(tables[1], QStringLiteral("Same"));
    EXPECT_EQ(tables[1]->strTableName(), QStringLiteral("Same_1"));
    NumberingRename(tables[2], QStringLiteral("Same"));
    EXPECT_EQ(tables[2]->strTableName(), QStringLiteral("Same_2"));
}

TEST_F(TableTest, TablesNamedAlikeUnderDifferentPrefixesAreNumberedApart)
{
    // Each table is named once, as a new table is.
    const auto add = [this](const QString& prefix) {
        auto made = std::make_unique<CTable>();
        CTable* table = made.get();
        table->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(made));
        udtTableProperties record = table->udtTableProperties();
        record.udtCustomNamingConventionItem.strPrefix = prefix;
        record.strRootName = QStringLiteral("Same");
        table->setUdtTableProperties(record);
        return table->strTableName();
    };
    EXPECT_EQ(add(QStringLiteral("A")), QStringLiteral("ASame"));
    EXPECT_EQ(add(QStringLiteral("A")), QStringLiteral("ASame_1"));
    EXPECT_EQ(add(QStringLiteral("A")), QStringLiteral("ASame_2"));
    EXPECT_EQ(add(QStringLiteral("A")), QStringLiteral("ASame_3"));
    EXPECT_EQ(add(QStringLiteral("B")), QStringLiteral("BSame"));
    EXPECT_EQ(add(QStringLiteral("B")), QStringLiteral("BSame_1"));
    EXPECT_EQ(add(QStringLiteral("A")), QStringLiteral("ASame_4"));
}

// A long mixed run of adds, renames and deletes: every table given the
// taken root gets what a search of the name index from 1 gives.
TEST_F(TableTest, NumbersMatchAFreshSearchThroughAMixedRun)
{
    uint32_t seed = 12345;
    const auto next = [&seed](uint32_t below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % below;
    };
    std::vector<CTable*> tables;
    for (int32_t step = 0; step < 300; ++step) {
        SCOPED_TRACE(step);
        const uint32_t action = next(10);
        if (action < 5 || tables.empty()) {
            const QString root = next(2) == 0 ? QStringLiteral("Same") : QStringLiteral("sAME");
            CTable* added = AddTable(QStringLiteral("Work") + QString::number(dbs->GetCurrentNewSchemaObjectIndex()));
            const QString expected = NumberingLowestFreeRoot(*dbs, root, added->lngTableID());
            NumberingRename(added, root);
            ASSERT_EQ(added->strTableName(), expected);
            tables.push_back(added);
        } else if (action < 8) {
            CTable* table = tables[next(uint32_t(tables.size()))];
            const QString root = action == 5 ? QStringLiteral("Same") : QStringLiteral("Other");
            const QString expected = NumberingLowestFreeRoot(*dbs, root, table->lngTableID());
            NumberingRename(table, root);
            ASSERT_EQ(table->strTableName(), expected);
        } else {
            const size_t at = next(uint32_t(tables.size()));
            NumberingRemoveTable(*dbs, tables[at]);
            tables.erase(tables.begin() + std::ptrdiff_t(at));
        }
    }
}
