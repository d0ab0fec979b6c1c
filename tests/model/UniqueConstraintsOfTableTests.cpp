// The document's unique constraints of each table (what a table's
// non-clustered count reads for every index loaded or added): after every
// kind of change to the constraints the map answers what a scan of the whole
// collection answers, in collection order, and so does the count.

#include "KeyTestFixture.h"

#include "CTable.h"

#include <functional>
#include <vector>

namespace {

std::vector<CUniqueConstraint*> ScanConstraintsOfTable(const CDatabaseSchema& document, int32_t tableID)
{
    std::vector<CUniqueConstraint*> constraints;
    for (CUniqueConstraint* constraint : document.UniqueConstraints()) {
        if (constraint->lngParentTableID() == tableID)
            constraints.push_back(constraint);
    }
    return constraints;
}

int32_t ScanNonClusteredCount(const CDatabaseSchema& document, int32_t tableID)
{
    int32_t count = 0;
    for (const CUniqueConstraint* constraint : ScanConstraintsOfTable(document, tableID))
        count += constraint->enuIndexType() == 1 ? 1 : 0;
    return count;
}

// Every table's answers, and those of table ID 0 (constraints not placed
// yet): the document's map, and the constraints a whole-document restore
// gathers by table (the collection left out of table order by the moves).
void ExpectConstraintsOfTablesAsScanned(const CDatabaseSchema& document)
{
    std::vector<int32_t> tableIDs{0};
    for (const CTable* table : document.Tables())
        tableIDs.push_back(table->lngTableID());
    const UniqueConstraintsByTable gathered(document);
    for (const int32_t tableID : tableIDs) {
        SCOPED_TRACE(tableID);
        const std::vector<CUniqueConstraint*> scanned = ScanConstraintsOfTable(document, tableID);
        EXPECT_EQ(document.UniqueConstraintsOfTable(tableID), scanned);
        EXPECT_EQ(document.GetNonClusteredUniqueConstraintCount(tableID), ScanNonClusteredCount(document, tableID));
        const TableUniqueConstraints ofTable = gathered.Of(tableID);
        EXPECT_EQ(std::vector<const CUniqueConstraint*>(ofTable.begin(), ofTable.end()),
                  std::vector<const CUniqueConstraint*>(scanned.begin(), scanned.end()));
    }
    EXPECT_TRUE(gathered.Of(-1).empty());
}

} // namespace

TEST_F(KeyTest, ConstraintsOfATableFollowEveryChangeOfTheConstraints)
{
    CTable* lines = AddTable(QStringLiteral("Lines"));
    Append(lines, Column(QStringLiteral("LineID"), QStringLiteral("Integer"), true));
    Append(lines, SizedColumn(QStringLiteral("Code"), QStringLiteral("VarChar"), QStringLiteral("10")));
    std::unique_ptr<CDatabaseSchema> snapshot;
    CUniqueConstraint* unplaced = nullptr;
    struct Step {
        const char* label;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"constraints added",
         [&] {
             Constraint(customers, {QStringLiteral("Code")});
             Constraint(orders, {QStringLiteral("Code")});
             Constraint(customers, {QStringLiteral("CustomerID"), QStringLiteral("Code")});
         }},
        {"a constraint appended before it has a table", [&] { unplaced = NewConstraint(); }},
        {"the unplaced constraint given a table",
         [&] { ASSERT_TRUE(unplaced->SetParentTable(lines->lngTableID())); }},
        {"snapshot taken", [&] { snapshot = dbs->TakeSnapshot(); }},
        {"a constraint moved to another table",
         [&] { ASSERT_TRUE(dbs->clsUniqueConstraint(1)->SetParentTable(orders->lngTableID())); }},
        {"a constraint made clustered", [&] { ASSERT_TRUE(dbs->clsUniqueConstraint(2)->SetIndexType(0, false, true)); }},
        {"a constraint pasted onto a table after it was appended",
         [&] {
             ASSERT_TRUE(NewConstraint()->PasteUniqueConstraint(dbs->clsUniqueConstraint(2), dbs.get(),
                                                                lines->lngTableID()));
         }},
        {"a constraint added silently",
         [&] { ASSERT_TRUE(NewConstraint()->AddUniqueConstraintSilently(customers->lngTableID())); }},
        {"a constraint deleted",
         [&] {
             bool confirm = false;
             ASSERT_TRUE(dbs->DeleteUniqueConstraint(dbs->clsUniqueConstraint(1)->lngUniqueConstraintID(), confirm,
                                                     false));
         }},
        {"a constraint removed", [&] { dbs->RemoveAt<CUniqueConstraint>(2); }},
        {"restored", [&] { dbs->RestoreDatabaseSchema(snapshot.get(), true, false, false, false); }},
        {"a restored constraint moved",
         [&] { ASSERT_TRUE(dbs->clsUniqueConstraint(4)->SetParentTable(customers->lngTableID())); }},
        {"a table's constraints deleted",
         [&] { ASSERT_TRUE(dbs->DeleteUniqueConstraintByParentObjectID(customers->lngTableID())); }},
        {"constraints cleared", [&] { dbs->ClearUniqueConstraints(); }},
        {"constraints added to the cleared collection", [&] { Constraint(orders, {QStringLiteral("Code")}); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        step.change();
        ExpectConstraintsOfTablesAsScanned(*dbs);
    }
    ASSERT_TRUE(snapshot);
    // The snapshot's own map, read after the document moved on.
    ExpectConstraintsOfTablesAsScanned(*snapshot);
    EXPECT_EQ(snapshot->UniqueConstraintsOfTable(customers->lngTableID()).size(), 2u);
    EXPECT_EQ(snapshot->UniqueConstraintsOfTable(lines->lngTableID()).size(), 1u);
}

// A restore that refills a constraint in place with one on another table
// moves it in the map too, and the limit of the table it arrived on counts it.
TEST_F(KeyTest, ARestoredConstraintCountsOnTheTableItWasRestoredTo)
{
    CUniqueConstraint* constraint = Constraint(customers, {QStringLiteral("Code")});
    const std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    ASSERT_TRUE(constraint->SetParentTable(orders->lngTableID()));
    ASSERT_TRUE(constraint->AddColumn(orders->lngTableID(), QStringLiteral("Code")));
    EXPECT_EQ(dbs->GetNonClusteredUniqueConstraintCount(orders->lngTableID()), 1);
    EXPECT_EQ(dbs->GetNonClusteredUniqueConstraintCount(customers->lngTableID()), 0);

    dbs->RestoreDatabaseSchema(snapshot.get(), true, false, false, false);
    ASSERT_EQ(dbs->clsUniqueConstraint(1), constraint);
    EXPECT_EQ(constraint->lngParentTableID(), customers->lngTableID());
    EXPECT_EQ(dbs->GetNonClusteredUniqueConstraintCount(orders->lngTableID()), 0);
    EXPECT_EQ(dbs->GetNonClusteredUniqueConstraintCount(customers->lngTableID()), 1);
    EXPECT_EQ(dbs->UniqueConstraintsOfTable(customers->lngTableID()), std::vector<CUniqueConstraint*>{constraint});
}
