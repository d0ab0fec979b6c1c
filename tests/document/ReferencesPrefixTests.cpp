// Primary-key references prefixes and table renames: which keys give a
// table its prefix (identifying ones, not a key to the table itself, not a
// key that closes a loop of prefix-carrying tables), at most five parents
// and 64 characters, a rename run down the tables below once each, and every
// name built from a renamed table built again.

#include "CCheckConstraint.h"
#include "model/TriggerTestFixture.h"

class ReferencesPrefixTest : public TriggerTest {
protected:
    // A table whose primary key is "<root>ID".
    CTable* KeyedTable(const QString& rootName)
    {
        CTable* table = AddTable(rootName);
        Append(table, Column(rootName + QStringLiteral("ID"), QStringLiteral("Integer"), true));
        return table;
    }
    // A key from child to parent; identifying when the child's copy of the
    // parent's key column is part of the child's primary key.
    CForeignKey* Key(CTable* child, CTable* parent, bool identifying = true)
    {
        const QString column = parent->udtTableProperties().strRootName + QStringLiteral("ID");
        if (child->IsColumnInTable(column) == 0)
            Append(child, Column(column, QStringLiteral("Integer"), identifying));
        return SilentKey(child, parent);
    }
    static void UsePrefix(CTable* table, bool use)
    {
        udtTableProperties record = table->udtTableProperties();
        record.blnUsePrimaryKeyReferencesPrefix = use;
        table->setUdtTableProperties(record);
    }
    static void Rename(CTable* table, const QString& rootName)
    {
        udtTableProperties record = table->udtTableProperties();
        record.strRootName = rootName;
        table->setUdtTableProperties(record);
    }
    // The tables the explorer was told of a new name, in order.
    std::vector<int32_t> RenamedTables() const
    {
        std::vector<int32_t> ids;
        for (const auto& call : window.calls) {
            if (call.what == QLatin1String("update") && call.kind == int32_t(enuSchemaObjectTable))
                ids.push_back(call.id);
        }
        return ids;
    }
};

TEST_F(ReferencesPrefixTest, WhichKeysGiveAPrefixAndHowLongItGrows)
{
    std::vector<CTable*> parents;
    for (const char* name : {"Pa", "Pb", "Pc", "Pd", "Pe", "Pf"})
        parents.push_back(KeyedTable(QString::fromLatin1(name)));
    const QString a30 = QString(29, QLatin1Char('a')) + QLatin1Char('1');
    const QString b30 = QString(29, QLatin1Char('b')) + QLatin1Char('2');
    const QString c30 = QString(29, QLatin1Char('c')) + QLatin1Char('3');
    CTable* longA = KeyedTable(a30);
    CTable* longB = KeyedTable(b30);
    CTable* longC = KeyedTable(c30);

    CTable* six = KeyedTable(QStringLiteral("Six"));
    for (CTable* parent : parents)
        Key(six, parent);
    CTable* tooLong = KeyedTable(QStringLiteral("Long"));
    Key(tooLong, longA);
    Key(tooLong, longB);
    Key(tooLong, longC);
    Key(tooLong, parents[0]);
    // Not identifying, then to itself, then identifying.
    CTable* mixed = KeyedTable(QStringLiteral("Mixed"));
    Key(mixed, parents[0], false);
    Key(mixed, mixed);
    Key(mixed, parents[1]);
    CTable* off = KeyedTable(QStringLiteral("Off"));
    Key(off, parents[0]);
    // Each carrying a prefix with an identifying key to the other: a loop.
    // (Both key columns of each table stand before the keys are made.)
    CTable* ping = KeyedTable(QStringLiteral("Ping"));
    CTable* pong = KeyedTable(QStringLiteral("Pong"));
    Append(ping, Column(QStringLiteral("PongID"), QStringLiteral("Integer"), true));
    Append(pong, Column(QStringLiteral("PingID"), QStringLiteral("Integer"), true));
    Key(ping, pong);
    Key(pong, ping);
    // The same loop where only one of the two carries a prefix.
    CTable* tic = KeyedTable(QStringLiteral("Tic"));
    CTable* tac = KeyedTable(QStringLiteral("Tac"));
    Append(tic, Column(QStringLiteral("TacID"), QStringLiteral("Integer"), true));
    Append(tac, Column(QStringLiteral("TicID"), QStringLiteral("Integer"), true));
    Key(tac, tic);
    Key(tic, tac);

    for (CTable* table : {six, tooLong, mixed, off, ping, pong, tic})
        UsePrefix(table, true);
    UsePrefix(off, false);
    ui().statusTexts.clear();
    dbs->UpdateAllReferenceNames(true, false, false);
    EXPECT_TRUE(ui().statusTexts.isEmpty());

    const struct {
        CTable* table;
        QString prefix;
    } cases[] = {
        {six, QStringLiteral("PaPbPcPdPe")},
        {tooLong, (a30 + b30 + c30).right(64)},
        {mixed, QStringLiteral("Pb")},
        {off, QString()},
        {ping, QString()},
        {pong, QString()},
        {tic, QStringLiteral("Tac")},
        {tac, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table->udtTableProperties().strRootName.toStdString());
        EXPECT_EQ(c.table->strPrimaryKeyReferencesPrefix(), c.prefix);
        EXPECT_EQ(c.table->strRootName(), c.prefix + c.table->udtTableProperties().strRootName);
    }
    EXPECT_EQ(tooLong->strPrimaryKeyReferencesPrefix().length(), 64);

    // A prefix kept from before goes when the table stops carrying one.
    UsePrefix(mixed, false);
    EXPECT_TRUE(mixed->strPrimaryKeyReferencesPrefix().isEmpty());
    EXPECT_EQ(mixed->strTableName(), QStringLiteral("Mixed"));
}

TEST_F(ReferencesPrefixTest, ARenameRunsDownTheTablesBelowOnceAndRenamesWhatIsBuiltFromThem)
{
    CTable* customer = KeyedTable(QStringLiteral("Customer"));
    CTable* order = KeyedTable(QStringLiteral("Order"));
    CTable* line = KeyedTable(QStringLiteral("OrderLine"));
    Key(order, customer);
    Append(line, Column(QStringLiteral("CustomerID"), QStringLiteral("Integer"), true));
    Key(line, order);
    UsePrefix(order, true);
    UsePrefix(line, true);
    EXPECT_EQ(order->strPrimaryKeyReferencesPrefix(), QStringLiteral("Customer"));
    EXPECT_EQ(order->strRootName(), QStringLiteral("CustomerOrder"));
    EXPECT_EQ(line->strPrimaryKeyReferencesPrefix(), QStringLiteral("CustomerOrder"));
    EXPECT_EQ(line->strRootName(), QStringLiteral("CustomerOrderOrderLine"));

    // What is named after Order: its unique constraint, its keys (as child
    // and as parent), an index, a view over it, a trigger, a check constraint.
    CUniqueConstraint* unique = Constraint(order, {QStringLiteral("OrderID")});
    auto index = std::make_unique<CIndex>();
    CIndex* byCustomer = index.get();
    byCustomer->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), false);
    dbs->Append(std::move(index));
    byCustomer->SetParentTable(order->lngTableID());
    byCustomer->AddColumn(order->lngTableID(), QStringLiteral("CustomerID"), 0);
    CView* view = AddView();
    ASSERT_TRUE(AddSource(view, order, QStringLiteral("o")));
    CTrigger* trigger = SilentTrigger(order->lngTableID());
    auto made = std::make_unique<CCheckConstraint>();
    CCheckConstraint* check = made.get();
    check->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
    dbs->Append(std::move(made));
    ASSERT_TRUE(check->AddCheckConstraintSilently(order->lngTableID()));
    const std::vector<std::function<QString()>> dependents = {
        [=] { return unique->strUniqueConstraintName(); },
        [this] { return dbs->clsForeignKey(1)->strForeignKeyName(); },
        [this] { return dbs->clsForeignKey(2)->strForeignKeyName(); },
        [=] { return byCustomer->strIndexName(); },
        [=] { return view->strViewName(); },
        [=] { return trigger->strTriggerName(); },
        [=] { return check->strCheckConstraintName(); },
    };
    for (const auto& name : dependents)
        ASSERT_TRUE(name().contains(QStringLiteral("CustomerOrder"))) << name().toStdString();

    window.calls.clear();
    Rename(customer, QStringLiteral("Client"));
    EXPECT_EQ(RenamedTables(), (std::vector<int32_t>{customer->lngTableID(), order->lngTableID(), line->lngTableID()}));
    EXPECT_EQ(order->strRootName(), QStringLiteral("ClientOrder"));
    EXPECT_EQ(line->strRootName(), QStringLiteral("ClientOrderOrderLine"));
    for (const auto& name : dependents) {
        EXPECT_TRUE(name().contains(QStringLiteral("ClientOrder"))) << name().toStdString();
        EXPECT_FALSE(name().contains(QStringLiteral("CustomerOrder"))) << name().toStdString();
    }
    // The name index follows: the old names are free again.
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("CustomerOrder"), 0));
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("ClientOrder"), 0));
}

TEST_F(ReferencesPrefixTest, ATableReachedThroughTwoParentsIsComputedOncePerUpdate)
{
    // Root gives A its prefix; B and C sit below A, D below both B and C.
    CTable* root = KeyedTable(QStringLiteral("Root"));
    CTable* a = KeyedTable(QStringLiteral("A"));
    CTable* b = KeyedTable(QStringLiteral("B"));
    CTable* c = KeyedTable(QStringLiteral("C"));
    CTable* d = KeyedTable(QStringLiteral("D"));
    Key(a, root);
    Key(b, a);
    Key(c, a);
    Key(d, b);
    Key(d, c);
    for (CTable* table : {a, b, c, d})
        UsePrefix(table, true);
    ASSERT_EQ(a->strPrimaryKeyReferencesPrefix(), QStringLiteral("Root"));

    window.calls.clear();
    Rename(root, QStringLiteral("Base"));
    std::vector<int32_t> renamed = RenamedTables();
    EXPECT_EQ(a->strPrimaryKeyReferencesPrefix(), QStringLiteral("Base"));
    EXPECT_EQ(b->strPrimaryKeyReferencesPrefix(), QStringLiteral("BaseA"));
    EXPECT_EQ(c->strPrimaryKeyReferencesPrefix(), QStringLiteral("BaseA"));
    for (CTable* table : {root, a, b, c, d})
        EXPECT_EQ(std::count(renamed.begin(), renamed.end(), table->lngTableID()), 1)
            << table->udtTableProperties().strRootName.toStdString();
}

TEST_F(ReferencesPrefixTest, RegeneratingEveryNameRunsOneCountOverEveryKind)
{
    ASSERT_TRUE(SilentKey(orders, customers));
    Constraint(customers, {QStringLiteral("Code")});
    CView* view = AddView();
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    SilentTrigger(orders->lngTableID());
    const int32_t objects = dbs->lngTableCount() + dbs->lngViewCount() + dbs->lngForeignKeyCount()
                            + dbs->lngUniqueConstraintCount() + dbs->lngTriggerCount();
    const int pointer = UserInterface().MousePointer();

    ui().statusTexts.clear();
    dbs->UpdateAllReferenceNames(false, true, true);
    const QString status = QStringLiteral("Updating All Reference Names");
    const QStringList statuses = ui().statusTexts.filter(status);
    ASSERT_EQ(statuses.size(), objects + 2);
    EXPECT_EQ(statuses.first(), status + QStringLiteral(" 0%"));
    EXPECT_EQ(statuses.last(), status + QStringLiteral(" 100%"));
    // The one count reaches 100 with the last object of the last kind.
    EXPECT_EQ(statuses[statuses.size() - 2], statuses.last());
    EXPECT_EQ(UserInterface().MousePointer(), pointer);
}
