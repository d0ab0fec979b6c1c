// The document's look-ups built from its objects (indexes by name and by
// table, keys and constraints by table, types by name) answer from the
// objects as they are right after a change, a removal and a restore.

#include "document/DocumentTestFixture.h"

#include <functional>

namespace {

// One row of the table-driven test below. The answer is read four times per row: before the
// change, after it, after the removal and after the restore. The functions capture the test's
// locals by reference, so a row must not outlive the test body.
struct LookupCase {
    const char* label;
    // The look-up's answer, as text.
    std::function<QString()> answer;
    // A change made through the objects' setters or the document's own add.
    std::function<void()> change;
    // Compared with the answer as plain text. It is built with the table, before any row's change
    // has run, so it can hold only values known by then, such as the type's ID.
    QString afterChange;
    // A removal through the document.
    std::function<void()> remove;
    // The state after the restore needs no field of its own, because the loop compares it with the
    // answer it read before the change.
    QString afterRemoval;
};

// Turns a duplicate-name check into a word, so that two checks can be joined into one answer such
// as "free/taken".
QString Taken(bool taken)
{
    return taken ? QStringLiteral("taken") : QStringLiteral("free");
}

} // namespace

class DocumentLookupTest : public DocumentTest {
protected:
    // Only the returned count matters here; position and isTable are there because the call takes
    // them, and their values are dropped.
    int32_t NonClusteredIndexes(const CTable* table)
    {
        int32_t position = 0;
        bool isTable = false;
        return dbs->GetNonClusteredIndexCount(table->lngTableID(), position, isTable);
    }
    // Gives the number of keys as "orders/customers". A key between the two tables counts on both
    // sides, while a key from a table to itself counts once for that table.
    QString KeysOf(const EveryKind& made) const
    {
        return QString::number(dbs->ForeignKeysOfTable(made.orders->lngTableID()).size()) + QLatin1Char('/')
               + QString::number(dbs->ForeignKeysOfTable(made.customers->lngTableID()).size());
    }
    QString ConstraintsOf(const EveryKind& made) const
    {
        return QString::number(dbs->UniqueConstraintsOfTable(made.orders->lngTableID()).size()) + QLatin1Char('/')
               + QString::number(dbs->UniqueConstraintsOfTable(made.customers->lngTableID()).size());
    }
    // Answers with the ID instead of the pointer, since a restored type is a copy at another
    // address but must still give the same text.
    QString TypeNamed(const QString& name) const
    {
        const CType* type = dbs->GetTypeFromName(name);
        return type ? QString::number(type->lngTypeID()) : QStringLiteral("none");
    }
};

// Every row works on the same document, and the restore at the end of each pass is what gives the
// next row its starting state.
TEST_F(DocumentLookupTest, LookupsFollowChangesRemovalsAndRestores)
{
    const EveryKind made = AddEveryKind();
    // An index after the first one: a move of the first is no move of the
    // collection's last index.
    AddIndex(made.customers, {QStringLiteral("Code")});
    CTable* const orders = made.orders;
    CTable* const customers = made.customers;
    // A restore puts objects back as copies: they are found again by ID.
    const int32_t indexID = made.index->lngIndexID();
    const int32_t keyID = made.key->lngForeignKeyID();
    const int32_t constraintID = made.constraint->lngUniqueConstraintID();
    const int32_t typeID = made.type->lngTypeID();
    // These three look the object up again on each call. A pointer kept from an earlier row would
    // no longer be the document's object once a restore has put copies back.
    const auto index = [&] { return dbs->clsIndex(dbs->GetIndexIndexFromID(indexID)); };
    const auto constraint = [&] { return dbs->clsUniqueConstraint(dbs->GetUniqueConstraintIndexFromID(constraintID)); };
    const auto type = [&] { return dbs->clsType(dbs->GetTypeIndexFromID(typeID)); };
    // The names are copied now, because the changes below alter them and the old name must still
    // be asked for afterwards.
    const QString indexName = made.index->strIndexName();
    const QString typeName = made.type->strTypeName();
    const QString renamedType = typeName + QStringLiteral("Renamed");
    // Stays empty until the first row's change fills it in; that row's answer reads it by
    // reference.
    QString widerIndexName;
    // The non-clustered counts beside the two tables' first indexes.
    const int32_t ordersBase = NonClusteredIndexes(orders) - 1;
    const int32_t customersBase = NonClusteredIndexes(customers) - 1;
    // Subtracting the bases makes both tables start at 1, whatever other indexes they have. Moving
    // the first index from orders to customers then turns "1/1" into "0/2", and removing it gives
    // "0/1".
    const auto indexCounts = [&] {
        return QString::number(NonClusteredIndexes(orders) - ordersBase) + QLatin1Char('/')
               + QString::number(NonClusteredIndexes(customers) - customersBase);
    };
    // Set by the change of the appended-index row and read by its removal, as the ID does not
    // exist before the index is added.
    int32_t appendedID = 0;

    const LookupCase cases[] = {
        {"index name after a column is added",
         [&] {
             // Goes from "taken/free" to "free/taken" and, once the index is removed, to
             // "free/free". The empty check makes the second half "free" while the new name is not
             // yet known.
             return Taken(dbs->IsDuplicateIndexName(indexName, 0)) + QLatin1Char('/')
                    + Taken(!widerIndexName.isEmpty() && dbs->IsDuplicateIndexName(widerIndexName, 0));
         },
         [&] {
             // The added column gives the index a new name, so the look-up has to drop the old
             // name as well as find the new one.
             index()->AddColumn(orders->lngTableID(), QStringLiteral("OrderID"), 0);
             widerIndexName = index()->strIndexName();
         },
         QStringLiteral("free/taken"), [&] { dbs->RemoveAt<CIndex>(dbs->GetIndexIndexFromID(indexID)); },
         QStringLiteral("free/free")},
        {"indexes of a table after an index moves to another",
         indexCounts, [&] { index()->SetParentTable(customers->lngTableID()); }, QStringLiteral("0/2"),
         [&] { dbs->RemoveAt<CIndex>(dbs->GetIndexIndexFromID(indexID)); }, QStringLiteral("0/1")},
        {"indexes of a table after an appended index moves to another",
         indexCounts,
         [&] {
             CIndex* added = AddIndex(orders, {QStringLiteral("OrderID")});
             appendedID = added->lngIndexID();
             // Besides checking the append, this reads the look-up between the append and the
             // move, so the move has to be noticed by itself and cannot ride on the append.
             EXPECT_EQ(indexCounts(), QStringLiteral("2/1"));
             added->SetParentTable(customers->lngTableID());
         },
         QStringLiteral("1/2"), [&] { dbs->RemoveAt<CIndex>(dbs->GetIndexIndexFromID(appendedID)); },
         QStringLiteral("1/1")},
        {"keys of each table after a key is added",
         [&] { return KeysOf(made); },
         [&] {
             auto key = std::make_unique<CForeignKey>();
             // Append takes over ownership and leaves the unique_ptr empty, so the plain pointer
             // is kept for the call after it.
             CForeignKey* added = key.get();
             added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
             dbs->Append(std::move(key));
             // The tables are set only once the key is in the document, so the look-up must follow
             // the setter and not just the append. The key runs from customers to customers, which
             // turns "1/1" into "1/2"; removing the first key then lowers both sides to "0/1".
             added->AddForeignKeySilently(customers->lngTableID(), customers->lngTableID());
         },
         QStringLiteral("1/2"), [&] { dbs->RemoveAt<CForeignKey>(dbs->GetForeignKeyIndexFromID(keyID)); },
         QStringLiteral("0/1")},
        {"constraints of each table after the constraint moves",
         [&] { return ConstraintsOf(made); }, [&] { constraint()->SetParentTable(orders->lngTableID()); },
         QStringLiteral("1/0"),
         [&] { dbs->RemoveAt<CUniqueConstraint>(dbs->GetUniqueConstraintIndexFromID(constraintID)); },
         QStringLiteral("0/0")},
        {"types by name after a rename",
         [&] { return TypeNamed(typeName) + QLatin1Char('/') + TypeNamed(renamedType); },
         [&] {
             // The record is a copy, so the rename takes effect only when it is handed back to the
             // setter.
             udtTypeProperties record = type()->udtTypeProperties();
             record.strRootName = renamedType;
             type()->setUdtTypeProperties(record);
         },
         QStringLiteral("none/") + QString::number(typeID),
         [&] { dbs->RemoveAt<CType>(dbs->GetTypeIndexFromID(typeID)); }, QStringLiteral("none/none")},
    };

    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Reading before the change matters twice: it gives the value expected after the restore,
        // and it has the look-up used once, so an answer left over from before the change would
        // show.
        const QString before = c.answer();
        // The snapshot is taken before the change and stays owned here; the restore only borrows
        // it, so it must live until the end of the pass.
        std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
        ASSERT_TRUE(snapshot);
        c.change();
        EXPECT_EQ(c.answer(), c.afterChange);
        c.remove();
        EXPECT_EQ(c.answer(), c.afterRemoval);
        dbs->RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
        // Also guards the next row, which counts on the document being as it was.
        EXPECT_EQ(c.answer(), before);
    }
}

// Every kind's own setters move the change counter, so that no caller has a
// change to report.
TEST_F(DocumentLookupTest, EveryKindsSettersRaiseTheChangeCounter)
{
    const EveryKind made = AddEveryKind();
    udtViewColumnProperties computed;
    computed.strComputedValue = QStringLiteral("1");
    computed.blnComputedColumn = true;
    computed.blnUseCustomName = true;
    computed.strColumnName = QStringLiteral("One");
    // Gives the view a column, which the "view column" row below needs to find at position 1.
    ASSERT_TRUE(made.view->AddColumnSilently(computed, {}));
    const struct {
        const char* label;
        std::function<void()> change;
    } cases[] = {
        {"table", [&] {
             udtTableProperties record = made.orders->udtTableProperties();
             record.strDescription = QStringLiteral("Changed");
             made.orders->setUdtTableProperties(record);
         }},
        {"table position", [&] { made.orders->setLngLeft(made.orders->lngLeft() + 10); }},
        {"column", [&] {
             CColumn* column = made.orders->clsColumn(1);
             udtColumnProperties record = column->udtColumnProperties();
             record.strDefault = QStringLiteral("0");
             column->setUdtColumnProperties(record);
         }},
        {"column added", [&] {
             udtColumnProperties record = Column(QStringLiteral("Added"), QStringLiteral("Integer"), false);
             made.orders->AddColumnSilently(record, QString(), false, false);
         }},
        {"view", [&] {
             udtViewProperties record = made.view->udtViewProperties();
             record.strDescription = QStringLiteral("Changed");
             made.view->setUdtViewProperties(record);
         }},
        {"view column", [&] {
             CViewColumn* column = made.view->clsColumn(1);
             // A failed ASSERT leaves only this lambda; the loop goes on and then also reports
             // that the counter did not rise.
             ASSERT_NE(column, nullptr);
             udtViewColumnProperties record = column->udtColumnProperties();
             // Flipping the flag ensures a real change whatever its value was.
             record.blnUseCustomName = !record.blnUseCustomName;
             column->SetColumnProperties(record);
         }},
        {"comment", [&] { made.comment->setStrCommentTitle(QStringLiteral("Changed")); }},
        {"check constraint", [&] {
             udtCheckConstraintProperties record = made.check->udtCheckConstraintProperties();
             record.strCheckConstraintSQL = QStringLiteral("1 = 1");
             made.check->setUdtCheckConstraintProperties(record);
         }},
        {"rule", [&] { made.rule->setStrRuleOwner(QStringLiteral("Changed")); }},
        {"stored procedure", [&] {
             udtStoredProcedureProperties record = made.procedure->udtStoredProcedureProperties();
             record.strOwner = QStringLiteral("Changed");
             made.procedure->setUdtStoredProcedureProperties(record);
         }},
        {"function", [&] {
             udtFunctionProperties record = made.function->udtFunctionProperties();
             record.strOwner = QStringLiteral("Changed");
             made.function->setUdtFunctionProperties(record);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Read afresh for each row, so that a rise caused by an earlier row cannot pass for this
        // one's.
        const uint64_t before = dbs->ChangeCounter();
        c.change();
        // Asks only for a rise, not for exactly one step, so a setter may count more than once.
        EXPECT_GT(dbs->ChangeCounter(), before);
    }
}

// The look-ups read right after a change of a table, a column or a view
// answer from the objects as they now are; the index look-ups, which such a
// change leaves up to date, still follow the indexes the change renamed.
TEST_F(DocumentLookupTest, LookupsAnswerFreshAfterTableViewAndColumnChanges)
{
    const EveryKind made = AddEveryKind();
    CTable* const orders = made.orders;
    // Read every look-up once, so that each is up to date before the change.
    const QString indexName = made.index->strIndexName();
    ASSERT_TRUE(dbs->IsDuplicateIndexName(indexName, 0));
    const int32_t indexCount = NonClusteredIndexes(orders);
    ASSERT_EQ(dbs->GetTableFromName(QStringLiteral("Orders"), false, 0), orders);

    udtTableProperties table = orders->udtTableProperties();
    table.strRootName = QStringLiteral("Purchases");
    orders->setUdtTableProperties(table);
    EXPECT_EQ(dbs->GetTableFromName(QStringLiteral("Purchases"), false, 0), orders);
    EXPECT_EQ(dbs->GetTableFromName(QStringLiteral("Orders"), false, 0), nullptr);
    // Read again from the index, as renaming its table may have changed its name.
    const QString renamedIndex = made.index->strIndexName();
    EXPECT_TRUE(dbs->IsDuplicateIndexName(renamedIndex, 0));
    // Holds whether or not the table's rename reached the index. If the name is the same apart
    // from case, the old name must still be taken; if it differs, the old name must be free.
    EXPECT_EQ(dbs->IsDuplicateIndexName(indexName, 0), renamedIndex.compare(indexName, Qt::CaseInsensitive) == 0);
    EXPECT_EQ(NonClusteredIndexes(orders), indexCount);

    // IsColumnInTable gives the column's position, which clsColumn takes; positions start at 1,
    // and 0 means that the table has no such column.
    CColumn* column = orders->clsColumn(orders->IsColumnInTable(QStringLiteral("OrderID")));
    ASSERT_NE(column, nullptr);
    udtColumnProperties record = column->udtColumnProperties();
    record.strColumnName = QStringLiteral("PurchaseID");
    column->setUdtColumnProperties(record);
    EXPECT_EQ(orders->IsColumnInTable(QStringLiteral("OrderID")), 0);
    // The same pointer must come back, which shows that the column was renamed in place and not
    // replaced.
    EXPECT_EQ(orders->clsColumn(orders->IsColumnInTable(QStringLiteral("PurchaseID"))), column);
    EXPECT_TRUE(dbs->IsDuplicateIndexName(made.index->strIndexName(), 0));

    // Kept as a copy so that the old name can be looked up after the rename and found to be gone.
    const QString viewName = made.view->udtViewProperties().strRootName;
    ASSERT_EQ(dbs->GetViewFromName(viewName, false, 0), made.view);
    udtViewProperties view = made.view->udtViewProperties();
    view.strRootName = QStringLiteral("PurchaseView");
    made.view->setUdtViewProperties(view);
    EXPECT_EQ(dbs->GetViewFromName(QStringLiteral("PurchaseView"), false, 0), made.view);
    EXPECT_EQ(dbs->GetViewFromName(viewName, false, 0), nullptr);
}
