// The check constraint: names following the table with the ordinal, the
// record write and its scrubbing, root repairs within 128 characters, the
// ordinal and table setters, the add without dialog, the editor, reverse
// engineering, paste and the ALTER TABLE text.

#include "CheckConstraintTestFixture.h"
#include "CType.h"
#include "modUtilities.h"

namespace {

using textconstants::CRLF;

} // namespace

TEST_F(CheckConstraintTest, ConventionNamesFollowTheTableWithTheOrdinal)
{
    CCheckConstraint* first = SilentCheckConstraint(orders);
    CCheckConstraint* second = SilentCheckConstraint(orders);
    CCheckConstraint* other = SilentCheckConstraint(customers);
    EXPECT_EQ(first->strCheckConstraintName(), QStringLiteral("Orders_CK1"));
    EXPECT_EQ(second->strCheckConstraintName(), QStringLiteral("Orders_CK2"));
    EXPECT_EQ(other->strCheckConstraintName(), QStringLiteral("Customers_CK1"));
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("orders_ck2"), 0));

    udtTableProperties table = orders->udtTableProperties();
    table.strRootName = QStringLiteral("Sales");
    orders->setUdtTableProperties(table);
    second->UpdateCheckConstraintName(false);
    EXPECT_EQ(second->strCheckConstraintName(), QStringLiteral("Sales_CK2"));
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("Sales_CK2"), 0));

    // The table's rename renamed its other constraint too; without its
    // table the root stays.
    const QString renamed = first->strCheckConstraintName();
    EXPECT_EQ(renamed, QStringLiteral("Sales_CK1"));
    dbs->RemoveAt<CTable>(dbs->GetTableIndexFromID(orders->lngTableID()));
    first->UpdateCheckConstraintName(true);
    EXPECT_EQ(first->strCheckConstraintName(), renamed);
}

TEST_F(CheckConstraintTest, RecordWriteScrubsAndRenamesOnlyForNameParts)
{
    CCheckConstraint* constraint = SilentCheckConstraint(orders);

    // Switching custom names on takes the convention's prefix and suffix,
    // whatever the record brought.
    udtCheckConstraintProperties record = constraint->udtCheckConstraintProperties();
    record.blnUseCustomName = true;
    record.udtNamingItem.strPrefix = QStringLiteral("zz");
    record.udtNamingItem.strSuffix = QStringLiteral("yy");
    record.lngReferenceCount = -4;
    constraint->setUdtCheckConstraintProperties(record);
    EXPECT_EQ(record.udtNamingItem.strPrefix, QString());
    EXPECT_EQ(record.udtNamingItem.strSuffix, QStringLiteral("_CK#"));
    EXPECT_EQ(record.udtNamingItem.strType, QStringLiteral("CheckConstraint"));
    EXPECT_EQ(record.lngReferenceCount, 1);
    EXPECT_EQ(constraint->udtCheckConstraintProperties(), record);

    // While it stays on, the record's own prefix and suffix are kept,
    // cleaned by the naming item repair.
    Write(constraint, [](udtCheckConstraintProperties& r) {
        r.strRootName = QStringLiteral(" Qty check;-- ");
        r.udtNamingItem.strPrefix = QStringLiteral("ck x;");
        r.udtNamingItem.strSuffix = QStringLiteral("_v 1'#");
    });
    EXPECT_EQ(constraint->strCheckConstraintName(), QStringLiteral("ckxQtycheck_v11"));
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("ckxQtycheck_v11"), 0));

    // The same record again renames nothing but marks the constraint changed.
    const std::size_t renames = window.calls.size();
    constraint->setBlnDirty(false);
    Write(constraint, [](udtCheckConstraintProperties&) {});
    EXPECT_TRUE(constraint->blnDirty());
    EXPECT_EQ(window.calls.size(), renames);
    // A new condition alone renames nothing either.
    Write(constraint, [](udtCheckConstraintProperties& r) { r.strCheckConstraintSQL = QStringLiteral("Qty > 0"); });
    EXPECT_EQ(window.calls.size(), renames);

    // Switching off keeps the prefix and suffix the record carries and
    // follows the table again.
    Write(constraint, [](udtCheckConstraintProperties& r) {
        r.blnUseCustomName = false;
        r.udtNamingItem.strPrefix = QStringLiteral("p");
    });
    EXPECT_EQ(constraint->udtCheckConstraintProperties().udtNamingItem.strPrefix, QStringLiteral("p"));
    EXPECT_EQ(constraint->strCheckConstraintName(), QStringLiteral("Orders_CK1"));
}

TEST_F(CheckConstraintTest, RootRepairs)
{
    const QString longRoot = QString(140, QLatin1Char('a'));
    const QString taken128 = QString(128, QLatin1Char('T'));
    // Another object holds the 128-character name, in other letter case.
    dbs->AddToNameLookup(9000, taken128.toLower(), QString());
    const struct {
        const char* what;
        QString root;
        QString prefix;
        QString suffix;
        QString name;
    } cases[] = {
        {"a leading digit without a prefix", "9Audit", "", "", "Audit"},
        {"a leading digit after a prefix", "9Audit", "CK", "", "CK9Audit"},
        {"the ordinal in the suffix", "Audit", "", "_#", "Audit_1"},
        {"cut to 128 with prefix and suffix", longRoot, "CK", "_X", "CK" + QString(124, QLatin1Char('a')) + "_X"},
        {"taken by a table", "Customers", "", "", "Customers_1"},
        {"taken in other letter case, cut for the ending", taken128, "", "",
         QString(126, QLatin1Char('T')) + "_1"},
        {"only characters a name may not hold", "#@!", "", "", "_1"},
    };
    for (const auto& c : cases) {
        CCheckConstraint* constraint = SilentCheckConstraint(orders);
        NameCheckConstraint(constraint, c.root, c.prefix, c.suffix);
        EXPECT_EQ(constraint->strCheckConstraintName(), c.name) << c.what;
        EXPECT_LE(constraint->strCheckConstraintName().size(), 128) << c.what;
        const int32_t id = constraint->lngCheckConstraintID();
        dbs->RemoveAt<CCheckConstraint>(dbs->GetCheckConstraintIndexFromID(id));
        dbs->DeleteNameLookupObject(id);
    }

    // "_1" then "_2", both from the same root; the constraint's own name is
    // no duplicate of itself.
    CCheckConstraint* first = SilentCheckConstraint(orders);
    NameCheckConstraint(first, QStringLiteral("Customers"));
    CCheckConstraint* second = SilentCheckConstraint(orders);
    NameCheckConstraint(second, QStringLiteral("Customers"));
    EXPECT_EQ(first->strCheckConstraintName(), QStringLiteral("Customers_1"));
    EXPECT_EQ(second->strCheckConstraintName(), QStringLiteral("Customers_2"));
    first->UpdateCheckConstraintName(true);
    EXPECT_EQ(first->strCheckConstraintName(), QStringLiteral("Customers_1"));
    // The same for a root shortened to make room for the ending.
    CCheckConstraint* longFirst = SilentCheckConstraint(orders);
    NameCheckConstraint(longFirst, taken128);
    CCheckConstraint* longSecond = SilentCheckConstraint(orders);
    NameCheckConstraint(longSecond, taken128);
    EXPECT_EQ(longFirst->strCheckConstraintName(), QString(126, QLatin1Char('T')) + QStringLiteral("_1"));
    EXPECT_EQ(longSecond->strCheckConstraintName(), QString(126, QLatin1Char('T')) + QStringLiteral("_2"));

    // While being edited a custom root is left alone unless forced.
    first->setBlnBeingEdited(true);
    Write(first, [](udtCheckConstraintProperties& r) { r.strRootName = QStringLiteral("Customers"); });
    EXPECT_EQ(first->strCheckConstraintName(), QStringLiteral("Customers"));
    first->UpdateCheckConstraintName(true);
    EXPECT_EQ(first->strCheckConstraintName(), QStringLiteral("Customers_1"));
    first->setBlnBeingEdited(false);
}

TEST_F(CheckConstraintTest, OrdinalWriterAndParentTable)
{
    CCheckConstraint* a = SilentCheckConstraint(orders);
    CCheckConstraint* b = SilentCheckConstraint(customers);
    CCheckConstraint* c = SilentCheckConstraint(orders);
    ASSERT_EQ(c->strCheckConstraintName(), QStringLiteral("Orders_CK2"));

    // The ordinal writer: below 1 gives 1; the same value changes nothing; a
    // new one renames and marks the constraint changed.
    a->setBlnDirty(false);
    int32_t ordinal = 0;
    a->setLngReferenceCount(ordinal);
    EXPECT_EQ(ordinal, 1);
    EXPECT_FALSE(a->blnDirty());
    ordinal = 7;
    a->setLngReferenceCount(ordinal);
    EXPECT_TRUE(a->blnDirty());
    EXPECT_EQ(a->strCheckConstraintName(), QStringLiteral("Orders_CK7"));
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("Orders_CK7"), 0));
    ordinal = 1;
    a->setLngReferenceCount(ordinal);

    // The current table changes nothing; an unknown one is refused.
    c->setBlnDirty(false);
    EXPECT_TRUE(c->SetParentTable(orders->lngTableID()));
    EXPECT_FALSE(c->blnDirty());
    EXPECT_FALSE(c->SetParentTable(9999));
    EXPECT_EQ(c->lngParentTableID(), orders->lngTableID());

    // Moving a to Customers renumbers every table in collection order.
    EXPECT_TRUE(a->SetParentTable(customers->lngTableID()));
    EXPECT_TRUE(a->blnDirty());
    EXPECT_EQ(a->strCheckConstraintName(), QStringLiteral("Customers_CK1"));
    EXPECT_EQ(b->strCheckConstraintName(), QStringLiteral("Customers_CK2"));
    EXPECT_EQ(c->strCheckConstraintName(), QStringLiteral("Orders_CK1"));
}

// The quick add writes one term per column the server can compare with 0,
// each name through the identifier writer; a table without such a column
// gets no constraint.
TEST_F(CheckConstraintTest, SilentAddConditionText)
{
    CCheckConstraint* onOrders = SilentCheckConstraint(orders);
    EXPECT_EQ(onOrders->udtCheckConstraintProperties().strCheckConstraintSQL,
              QStringLiteral("OrderID <> 0") + CRLF + QStringLiteral("\tAND CustomerID <> 0"));
    EXPECT_FALSE(onOrders->udtCheckConstraintProperties().blnUseCustomName);
    EXPECT_FALSE(onOrders->blnBeingEdited());

    // User-defined types count by their storage type.
    for (const auto& [name, storage] : {std::pair{"Amount", "Money"}, std::pair{"Phone", "nVarChar"}}) {
        auto type = std::make_unique<CType>();
        CType* added = type.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(type));
        udtTypeProperties record = added->udtTypeProperties();
        record.strRootName = QString::fromLatin1(name);
        record.strPhysicalStorageType = QString::fromLatin1(storage);
        added->setUdtTypeProperties(record);
    }
    const struct {
        const char* what;
        std::vector<std::pair<const char*, const char*>> columns;   // name, data type
        QString condition;                                         // empty: no constraint
    } cases[] = {
        {"reserved names, a text column",
         {{"Key", "Int"}, {"Notes", "Text"}, {"Merge", "BigInt"}, {"Total", "Amount"}},
         QStringLiteral("[Key] <> 0") + CRLF + QStringLiteral("\tAND [Merge] <> 0") + CRLF
             + QStringLiteral("\tAND Total <> 0")},
        {"no comparable column",
         {{"Body", "nText"}, {"Picture", "Image"}, {"Guid", "UniqueIdentifier"}, {"Raw", "VarBinary"},
          {"Code", "Char"}, {"Phone", "Phone"}, {"Any", "SQL_Variant"}, {"Stamp", "Timestamp"}},
         QString()},
        {"no column", {}, QString()},
    };
    for (const auto& c : cases) {
        CTable* table = AddTable(QString::fromLatin1(c.what).remove(QLatin1Char(' ')).remove(QLatin1Char(',')));
        for (const auto& [name, dataType] : c.columns)
            Append(table, Column(QString::fromLatin1(name), QString::fromLatin1(dataType)));
        CCheckConstraint* constraint = NewCheckConstraint();
        const udtCheckConstraintProperties before = constraint->udtCheckConstraintProperties();
        EXPECT_EQ(constraint->AddCheckConstraintSilently(table->lngTableID()), !c.condition.isEmpty()) << c.what;
        if (c.condition.isEmpty()) {
            EXPECT_EQ(constraint->udtCheckConstraintProperties(), before) << c.what;
            EXPECT_EQ(constraint->lngParentTableID(), 0) << c.what;
        } else {
            EXPECT_EQ(constraint->udtCheckConstraintProperties().strCheckConstraintSQL, c.condition) << c.what;
            EXPECT_EQ(constraint->GenerateSQL().count(QStringLiteral("<> 0")), c.condition.count(QStringLiteral("<> 0")));
        }
        EXPECT_FALSE(constraint->blnBeingEdited()) << c.what;
    }

    CCheckConstraint* nowhere = NewCheckConstraint();
    EXPECT_FALSE(nowhere->AddCheckConstraintSilently(9999));
    EXPECT_FALSE(nowhere->blnBeingEdited());
}

TEST_F(CheckConstraintTest, AddAndEditThroughTheEditor)
{
    SilentCheckConstraint(orders);
    CCheckConstraint* added = NewCheckConstraint();
    auto& script = objectDialogs.addEditCheckConstraint;
    script.result = 1;
    script.editRecord = [](udtCheckConstraintProperties& r) { r.strCheckConstraintSQL = QStringLiteral("Qty > 0"); };
    EXPECT_TRUE(added->AddCheckConstraint(orders->lngTableID()));
    EXPECT_TRUE(script.seenAdd);
    EXPECT_EQ(script.seenID, added->lngCheckConstraintID());
    EXPECT_TRUE(script.seenBeingEdited);
    EXPECT_EQ(script.seenName, QStringLiteral("Orders_CK2"));
    EXPECT_FALSE(added->blnBeingEdited());
    EXPECT_TRUE(added->blnDirty());
    EXPECT_EQ(added->udtCheckConstraintProperties().strCheckConstraintSQL, QStringLiteral("Qty > 0"));

    // No table yet: the editor picks one; Cancel keeps its changes in the
    // object (the document puts its copy back) and answers False.
    CCheckConstraint* open = NewCheckConstraint();
    script = {};
    script.parentTableID = customers->lngTableID();
    EXPECT_FALSE(open->AddCheckConstraint(0));
    EXPECT_EQ(open->lngParentTableID(), customers->lngTableID());
    EXPECT_FALSE(open->blnBeingEdited());

    script = {};
    script.result = 1;
    script.editRecord = [](udtCheckConstraintProperties& r) { r.strCheckConstraintSQL = QStringLiteral("Qty < 9"); };
    EXPECT_TRUE(added->EditCheckConstraint());
    EXPECT_FALSE(script.seenAdd);
    EXPECT_EQ(added->udtCheckConstraintProperties().strCheckConstraintSQL, QStringLiteral("Qty < 9"));

    // Without an installed editor the headless default records the request.
    InstallObjectDialogs(nullptr);
    DefaultObjectDialogs().log.Clear();
    EXPECT_FALSE(added->EditCheckConstraint());
    ASSERT_EQ(DefaultObjectDialogs().log.requests.size(), 1u);
    EXPECT_EQ(DefaultObjectDialogs().log.requests[0].formName, QStringLiteral("frmAddEditCheckConstraint"));
    DefaultObjectDialogs().log.Clear();
}

TEST_F(CheckConstraintTest, ReverseEngineering)
{
    const auto record = [](const QString& root, const QString& condition) {
        udtCheckConstraintProperties r;
        r.blnUseCustomName = true;
        r.strRootName = root;
        r.strCheckConstraintSQL = condition;
        return r;
    };

    // Refused: an empty condition, a table the document does not know.
    ui().messageBoxes.clear();
    CCheckConstraint* empty = NewCheckConstraint();
    udtCheckConstraintProperties none = record(QStringLiteral("CK_None"), QString());
    EXPECT_FALSE(empty->ReverseEngineerCheckConstraint(orders->lngTableID(), none));
    udtCheckConstraintProperties lost = record(QStringLiteral("CK_Lost"), QStringLiteral("x > 0"));
    EXPECT_FALSE(empty->ReverseEngineerCheckConstraint(9999, lost));
    EXPECT_FALSE(empty->blnBeingEdited());
    // The document takes a refused constraint out again.
    dbs->RemoveAt<CCheckConstraint>(dbs->GetCheckConstraintIndexFromID(empty->lngCheckConstraintID()));
    const QString heading = QStringLiteral("CCheckConstraint::ReverseEngineerCheckConstraint().") + CRLF
                            + QStringLiteral("The following error(s) were encountered while reverse engineering ");
    EXPECT_EQ(ShownMessages(), (QStringList{heading + QStringLiteral("CK_None") + CRLF + QStringLiteral("No Check SQL found."),
                                            heading + QStringLiteral("CK_Lost") + CRLF
                                                + QStringLiteral("Table ID not found: 9999")}));

    // With the document's custom-name option on, the database name is kept,
    // cleaned and repaired once the read ends, and enters the name index.
    dbs->setBlnSchemaUseCustomNames(true);
    CCheckConstraint* kept = NewCheckConstraint();
    udtCheckConstraintProperties clash = record(QStringLiteral("Customers"), QStringLiteral("Qty > 0"));
    EXPECT_TRUE(kept->ReverseEngineerCheckConstraint(orders->lngTableID(), clash));
    EXPECT_EQ(clash.lngReferenceCount, 1);
    EXPECT_EQ(kept->strCheckConstraintName(), QStringLiteral("Customers_1"));
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("Customers_1"), 0));
    CCheckConstraint* cleaned = NewCheckConstraint();
    udtCheckConstraintProperties odd = record(QStringLiteral("CK a;DROP--"), QStringLiteral("Qty > 1"));
    EXPECT_TRUE(cleaned->ReverseEngineerCheckConstraint(orders->lngTableID(), odd));
    EXPECT_EQ(cleaned->strCheckConstraintName(), QStringLiteral("CKaDROP"));

    // With it off, the convention's prefix and suffix go around it.
    dbs->setBlnSchemaUseCustomNames(false);
    CCheckConstraint* wrapped = NewCheckConstraint();
    udtCheckConstraintProperties plain = record(QStringLiteral("QtyRule"), QStringLiteral("Qty > 2"));
    EXPECT_TRUE(wrapped->ReverseEngineerCheckConstraint(orders->lngTableID(), plain));
    EXPECT_EQ(wrapped->strCheckConstraintName(), QStringLiteral("QtyRule_CK3"));
}

TEST_F(CheckConstraintTest, Paste)
{
    // A source outside any document keeps what it is given (no convention
    // repairs its item): paste holds it to name characters.
    CCheckConstraint source;
    Write(&source, [](udtCheckConstraintProperties& r) {
        r.blnUseCustomName = true;
        r.strRootName = QStringLiteral("Qty");
        r.udtNamingItem.strPrefix = QStringLiteral("ck ;x");
        r.strCheckConstraintSQL = QStringLiteral("Qty > 0");
    });
    ASSERT_EQ(source.udtCheckConstraintProperties().udtNamingItem.strPrefix, QStringLiteral("ck ;x"));

    CCheckConstraint* refused = NewCheckConstraint();
    const int32_t refusedID = refused->lngCheckConstraintID();
    EXPECT_FALSE(refused->PasteCheckConstraint(&source, dbs.get(), 9999));
    EXPECT_FALSE(refused->PasteCheckConstraint(nullptr, dbs.get(), orders->lngTableID()));
    EXPECT_EQ(refused->lngCheckConstraintID(), refusedID);
    EXPECT_EQ(refused->dbsParent(), dbs.get());

    SilentCheckConstraint(orders);
    CCheckConstraint* pasted = NewCheckConstraint();
    const int32_t nextID = dbs->GetCurrentNewSchemaObjectIndex() + 1;
    pasted->setBlnBeingEdited(true);
    EXPECT_TRUE(pasted->PasteCheckConstraint(&source, dbs.get(), orders->lngTableID()));
    EXPECT_EQ(pasted->lngCheckConstraintID(), nextID);
    EXPECT_EQ(pasted->lngParentTableID(), orders->lngTableID());
    EXPECT_FALSE(pasted->blnBeingEdited());
    EXPECT_TRUE(pasted->blnDirty());
    const udtCheckConstraintProperties record = pasted->udtCheckConstraintProperties();
    EXPECT_EQ(record.lngReferenceCount, 2);
    EXPECT_EQ(record.strCheckConstraintSQL, QStringLiteral("Qty > 0"));
    EXPECT_EQ(record.udtNamingItem.strPrefix, QStringLiteral("ckx"));
    EXPECT_EQ(pasted->strCheckConstraintName(), QStringLiteral("ckxQty"));
}

TEST_F(CheckConstraintTest, AlterTableText)
{
    CCheckConstraint* constraint = SilentCheckConstraint(orders);
    Write(constraint, [](udtCheckConstraintProperties& r) { r.strCheckConstraintSQL = QStringLiteral("Qty > 0"); });
    EXPECT_EQ(constraint->GenerateSQL(), QStringLiteral("ALTER TABLE Orders ADD CONSTRAINT Orders_CK1") + CRLF
                                             + QStringLiteral("CHECK ( Qty > 0 )"));

    udtTableProperties table = orders->udtTableProperties();
    table.strOwner = QStringLiteral("dbo");
    orders->setUdtTableProperties(table);
    EXPECT_EQ(constraint->GenerateSQL(), QStringLiteral("ALTER TABLE dbo.Orders ADD CONSTRAINT Orders_CK1") + CRLF
                                             + QStringLiteral("CHECK ( Qty > 0 )"));

    // A reserved word as the name is bracketed; the condition goes out as stored.
    NameCheckConstraint(constraint, QStringLiteral("Check"));
    Write(constraint, [](udtCheckConstraintProperties& r) { r.strCheckConstraintSQL = QStringLiteral("[a] <> 'b'"); });
    EXPECT_EQ(constraint->GenerateSQL(), QStringLiteral("ALTER TABLE dbo.Orders ADD CONSTRAINT [Check]") + CRLF
                                             + QStringLiteral("CHECK ( [a] <> 'b' )"));

    // Without its table: nothing.
    CCheckConstraint* loose = NewCheckConstraint();
    ui().messageBoxes.clear();
    EXPECT_EQ(loose->GenerateSQL(), QString());
    EXPECT_FALSE(ShownMessages().isEmpty());
}
