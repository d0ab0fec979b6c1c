// The managers' decisions without a window, over the fixture's document:
// the rows of every kind, the filters, the kinds behind type texts and tags,
// the custom-name switch and the owner write of each kind (a trigger keeping
// its activation), and the Check/Uncheck All state.

#include "ObjectManagerTestFixture.h"

#include "enuSchemaObjectType.h"
#include "modObjectManagerRules.h"

using namespace objectmanagers;

namespace {

// Finds a row by id in a linear scan and returns the first match, or null when there is none. The
// kind is not compared, so the tests rely on objects of different kinds having different ids. The
// pointer leads into the caller's vector, which must therefore stay alive and unchanged while the
// row is read.
const udtNameRow* NameRowOf(const std::vector<udtNameRow>& rows, int32_t id)
{
    for (const udtNameRow& row : rows) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

// The same scan over owner rows, with the same condition on the vector's lifetime.
const udtOwnerRow* OwnerRowOf(const std::vector<udtOwnerRow>& rows, int32_t id)
{
    for (const udtOwnerRow& row : rows) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

} // namespace

// Adds nothing to the fixture; it gives these tests a suite name of their own. GoogleTest
// constructs a new fixture object for each test, so a member changed in one test does not carry
// over in that object to the next.
class ObjectManagerRulesTest : public ObjectManagerTest {};

TEST_F(ObjectManagerRulesTest, NameRowsOfEveryKind)
{
    // Part's key is identifying for Item: it takes Item's references
    // prefix, and its row shows the root name as stored.
    CTable* item = AddTable(QStringLiteral("Item"));
    Append(item, Column(QStringLiteral("ItemID"), QStringLiteral("Integer"), true));
    CTable* part = AddTable(QStringLiteral("Part"));
    Append(part, Column(QStringLiteral("ItemID"), QStringLiteral("Integer"), true));
    SilentKey(part, item);
    // This is a copy of the record, so the prefix flag takes effect only once the record is
    // written back through the setter.
    udtTableProperties record = part->udtTableProperties();
    record.blnUsePrimaryKeyReferencesPrefix = true;
    part->setUdtTableProperties(record);
    // Guards the premise of the prefix case: strRootName() has to differ from the stored "Part",
    // or the row's root name could not show which of the two the manager lists.
    ASSERT_NE(part->strRootName(), QStringLiteral("Part"));

    struct Case {
        const char* label;
        int32_t id;
        enuCustomIcon icon;
        QString fullName;
        QString rootName;
        const char* typeText;
    };
    // The icon carries the state of the custom-name switch: CheckedBold for a custom name,
    // UnCheckedBold for a conventional one, Xed where there is no switch to offer. Views appear
    // under two icons because a hand-written one is Xed while OrderList can be switched. Names
    // that the convention builds are read from the objects instead of being spelled out, so the
    // cases don't depend on its affixes.
    const Case cases[] = {
        {"custom table", customers->lngTableID(), enuCustomIcon::CheckedBold, "Customers", "Customers", "Table"},
        {"table, prefix not shown", part->lngTableID(), enuCustomIcon::CheckedBold, part->strTableName(), "Part",
         "Table"},
        {"convention table", products->lngTableID(), enuCustomIcon::UnCheckedBold, products->strTableName(),
         "Products", "Table"},
        {"foreign key", foreignKey->lngForeignKeyID(), enuCustomIcon::UnCheckedBold, foreignKey->strForeignKeyName(),
         foreignKey->udtForeignKeyProperties().strRootName, "Foreign Key Constraint"},
        {"unique constraint", unique->lngUniqueConstraintID(), enuCustomIcon::UnCheckedBold,
         unique->strUniqueConstraintName(), unique->udtUniqueConstraintProperties().strRootName, "Unique Constraint"},
        {"index", index->lngIndexID(), enuCustomIcon::UnCheckedBold, index->strIndexName(),
         index->udtIndexProperties().strRootName, "Index"},
        {"check constraint", check->lngCheckConstraintID(), enuCustomIcon::UnCheckedBold,
         check->strCheckConstraintName(), check->udtCheckConstraintProperties().strRootName, "Check Constraint"},
        {"custom view", orderList->lngViewID(), enuCustomIcon::CheckedBold, "OrderList", "OrderList", "View"},
        {"hand-written view", handView->lngViewID(), enuCustomIcon::Xed, "HandView", "HandView", "View"},
        {"trigger", trigger->lngTriggerID(), enuCustomIcon::UnCheckedBold, trigger->strTriggerName(),
         trigger->udtTriggerProperties().strRootName, "Trigger"},
        {"procedure", procedure->lngStoredProcedureID(), enuCustomIcon::Xed, "GetOrders", "GetOrders",
         "Stored Procedure"},
        {"function", function->lngFunctionID(), enuCustomIcon::Xed, "CountOrders", "CountOrders", "Function"},
        {"rule", rule->lngRuleID(), enuCustomIcon::Xed, "Positive", "Positive", "Rule"},
        {"type", type->lngTypeID(), enuCustomIcon::Xed, "Money2", "Money2", "Type"},
    };
    // Filter 0 lists all kinds. The vector is kept in a local because NameRowOf hands out pointers
    // into it. The 14 cases plus the three objects without a case make 17 rows.
    const std::vector<udtNameRow> rows = NameManagerRows(*dbs, 0);
    // Orders, Item and the second key besides.
    EXPECT_EQ(rows.size(), std::size(cases) + 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const udtNameRow* row = NameRowOf(rows, c.id);
        // A fatal assertion, since the checks below dereference the pointer.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->icon, c.icon);
        // Ghosting must go together with the Xed icon in both directions: a ghosted row with a
        // switch fails here, and so does an Xed row that is not ghosted.
        EXPECT_EQ(row->ghosted, c.icon == enuCustomIcon::Xed);
        EXPECT_EQ(row->fullName, c.fullName);
        EXPECT_EQ(row->rootName, c.rootName);
        EXPECT_EQ(row->typeText, QString::fromLatin1(c.typeText));
    }
}

TEST_F(ObjectManagerRulesTest, RowsComeKindByKindAndFiltersListOneKind)
{
    QStringList kinds;
    for (const udtNameRow& row : NameManagerRows(*dbs, 0)) {
        // Only a change of type text is recorded, so each unbroken run of one kind leaves one
        // entry. If the rows of a kind were split by another kind, its text would appear twice and
        // the comparison below would fail.
        if (kinds.isEmpty() || kinds.last() != row.typeText)
            kinds.append(row.typeText);
    }
    EXPECT_EQ(kinds, QStringList({"Check Constraint", "Foreign Key Constraint", "Function", "Index", "Rule",
                                  "Stored Procedure", "Table", "Trigger", "Type", "Unique Constraint", "View"}));

    // With a filter the rows keep their order within the kind: OrderList comes before HandView, so
    // the views are not sorted by name.
    const std::vector<udtNameRow> views = NameManagerRows(*dbs, enuSchemaObjectView);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0].id, orderList->lngViewID());
    // An unknown filter number gives no rows instead of falling back to all of them. The owner
    // manager treats a real kind without an owner, such as the index, the same way.
    EXPECT_TRUE(NameManagerRows(*dbs, 99).empty());
    EXPECT_TRUE(OwnerManagerRows(*dbs, enuSchemaObjectIndex).empty());
}

TEST_F(ObjectManagerRulesTest, FilterEntriesInTheirOrder)
{
    // Joins text and number, as in "Tables=11", so that one list comparison pins the wording, the
    // kind and the order together.
    const auto texts = [](const std::vector<udtFilterEntry>& entries) {
        QStringList list;
        for (const udtFilterEntry& entry : entries)
            list.append(entry.text + QLatin1Char('=') + QString::number(entry.kind));
        return list;
    };
    // The entries follow their texts and not their numbers: Types=14 stands before Unique
    // Constraints=13.
    EXPECT_EQ(texts(NameManagerFilterEntries()),
              QStringList({"All=0", "Check Constraints=3", "Foreign Key Constraints=5", "Functions=6", "Indexes=7",
                           "Rules=8", "Stored Procedures=10", "Tables=11", "Triggers=12", "Types=14",
                           "Unique Constraints=13", "Views=15"}));
    // The four kinds missing here, check constraints, foreign keys, indexes and unique
    // constraints, are the ones the owner manager has no rows for.
    EXPECT_EQ(texts(OwnerManagerFilterEntries()),
              QStringList({"All=0", "Functions=6", "Rules=8", "Stored Procedures=10", "Tables=11", "Triggers=12",
                           "Types=14", "Views=15"}));
}

TEST_F(ObjectManagerRulesTest, OwnerRowsAndTagsOfTheSevenKinds)
{
    // Only Customers gets an owner, so the table rows cover both a filled owner cell and, with
    // Products, an empty one.
    udtTableProperties record = customers->udtTableProperties();
    record.strOwner = QStringLiteral("sales");
    customers->setUdtTableProperties(record);
    struct Case {
        int32_t id;
        QString name;
        const char* owner;
        const char* typeText;
        const char* tag;
    };
    // An empty expected owner means that the cell stays blank; the manager must not fill in "dbo"
    // by itself.
    const Case cases[] = {
        {function->lngFunctionID(), "CountOrders", "dbo", "Function", "F"},
        {rule->lngRuleID(), "Positive", "", "Rule", "R"},
        {procedure->lngStoredProcedureID(), "GetOrders", "dbo", "Stored Procedure", "P"},
        {customers->lngTableID(), "Customers", "sales", "Table", "T"},
        {products->lngTableID(), products->strTableName(), "", "Table", "T"},
        {trigger->lngTriggerID(), trigger->strTriggerName(), "", "Trigger", "G"},
        {type->lngTypeID(), "Money2", "", "Type", "Y"},
        {handView->lngViewID(), "HandView", "dbo", "View", "V"},
        {orderList->lngViewID(), "OrderList", "", "View", "V"},
    };
    const std::vector<udtOwnerRow> rows = OwnerManagerRows(*dbs, 0);
    EXPECT_EQ(rows.size(), 10u);   // Orders as well
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const udtOwnerRow* row = OwnerRowOf(rows, c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->name, c.name);
        EXPECT_EQ(row->owner, QString::fromLatin1(c.owner));
        EXPECT_EQ(row->typeText, QString::fromLatin1(c.typeText));
        EXPECT_EQ(row->tag, QString::fromLatin1(c.tag));
        // The tag and the type text of one row must lead to the same kind, because an owner is
        // written by tag while the custom-name switch is found by type text.
        EXPECT_EQ(KindOfOwnerTag(row->tag), KindOfTypeText(row->typeText));
    }
    // Both lookups are case-sensitive and answer 0 for a text they don't know. As a filter, 0
    // means all kinds, so the result needs a check before it is used as one.
    EXPECT_EQ(KindOfOwnerTag(QStringLiteral("f")), 0);
    EXPECT_EQ(KindOfTypeText(QStringLiteral("table")), 0);
}

TEST_F(ObjectManagerRulesTest, TypeTextsAndTagsNameTheKindTheDocumentEdits)
{
    struct Case {
        const char* text;
        int32_t kind;
        const char* tag;
    };
    // An empty tag marks a kind without an owner tag. The last two entries are unknown on both
    // sides: "Comment" with "C" is no kind here, and "view" with "v" fails on case alone.
    const Case cases[] = {
        {"Check Constraint", enuSchemaObjectCheckConstraint, ""},
        {"Foreign Key Constraint", enuSchemaObjectForeignKey, ""},
        {"Function", enuSchemaObjectFunction, "F"},
        {"Index", enuSchemaObjectIndex, ""},
        {"Rule", enuSchemaObjectRule, "R"},
        {"Stored Procedure", enuSchemaObjectStoredProcedure, "P"},
        {"Table", enuSchemaObjectTable, "T"},
        {"Trigger", enuSchemaObjectTrigger, "G"},
        {"Type", enuSchemaObjectType, "Y"},
        {"Unique Constraint", enuSchemaObjectUniqueConstraint, ""},
        {"View", enuSchemaObjectView, "V"},
        {"Comment", 0, "C"},
        {"view", 0, "v"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(KindOfTypeText(QString::fromLatin1(c.text)), c.kind);
        // Skips the tag lookup for the kinds without one; what an empty tag would return is not
        // pinned here.
        if (*c.tag != '\0') {
            EXPECT_EQ(KindOfOwnerTag(QString::fromLatin1(c.tag)), c.kind);
        }
    }
}

TEST_F(ObjectManagerRulesTest, ToggleInvertsEachKindsSwitch)
{
    struct Case {
        const char* typeText;
        int32_t id;
        // Reads the switch from the live object at each call, so the same function serves before
        // and after a toggle.
        std::function<bool()> customName;
    };
    // Tables store the opposite flag, blnUseNamingConvention, so their reader negates it to make
    // true mean a custom name for all the kinds.
    const Case cases[] = {
        {"Check Constraint", check->lngCheckConstraintID(),
         [&] { return check->udtCheckConstraintProperties().blnUseCustomName; }},
        {"Foreign Key Constraint", foreignKey->lngForeignKeyID(),
         [&] { return foreignKey->udtForeignKeyProperties().blnUseCustomName; }},
        {"Index", index->lngIndexID(), [&] { return index->udtIndexProperties().blnUseCustomName; }},
        {"Table", products->lngTableID(), [&] { return !products->udtTableProperties().blnUseNamingConvention; }},
        {"Trigger", trigger->lngTriggerID(), [&] { return trigger->udtTriggerProperties().blnUseCustomName; }},
        {"Unique Constraint", unique->lngUniqueConstraintID(),
         [&] { return unique->udtUniqueConstraintProperties().blnUseCustomName; }},
        {"View", orderList->lngViewID(), [&] { return orderList->udtViewProperties().blnUseCustomName; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeText);
        // The starting value is read and not assumed, because the cases differ: OrderList begins
        // with a custom name, the foreign key without one. Two toggles must bring either one back
        // to where it began.
        const bool before = c.customName();
        EXPECT_EQ(ToggleCustomName(*dbs, QString::fromLatin1(c.typeText), c.id), enuObjectWrite::Written);
        EXPECT_NE(c.customName(), before);
        EXPECT_EQ(ToggleCustomName(*dbs, QString::fromLatin1(c.typeText), c.id), enuObjectWrite::Written);
        EXPECT_EQ(c.customName(), before);
    }
    // The function's id is passed for all four texts. NoSwitch is expected even where the id
    // belongs to another kind, so the answer must not depend on finding the object.
    for (const char* text : {"Function", "Rule", "Stored Procedure", "Type"})
        EXPECT_EQ(ToggleCustomName(*dbs, QString::fromLatin1(text), function->lngFunctionID()), enuObjectWrite::NoSwitch);
    EXPECT_EQ(ToggleCustomName(*dbs, QStringLiteral("Comment"), 1), enuObjectWrite::UnknownKind);
    // Drops earlier prompts, so the message checked below can only come from the lookup of the
    // missing id.
    ui().Clear();
    EXPECT_EQ(ToggleCustomName(*dbs, QStringLiteral("Foreign Key Constraint"), 9999), enuObjectWrite::NotFound);
    EXPECT_TRUE(Prompts().join(QString()).contains(QStringLiteral("Foreign Key ID Not Found: 9999")));
}

TEST_F(ObjectManagerRulesTest, SwitchingOnSeedsTheConventionsAffixesAndOffResetsTheCheckConstraintsRoot)
{
    // Taken before the switch, because turning the custom name on must leave the visible name as
    // it was: the seeded affixes keep it the same.
    const QString name = foreignKey->strForeignKeyName();
    ToggleCustomName(*dbs, QStringLiteral("Foreign Key Constraint"), foreignKey->lngForeignKeyID());
    const udtForeignKeyProperties record = foreignKey->udtForeignKeyProperties();
    int32_t position = 0;
    // The position is usable only after a successful search, hence the fatal assertion; otherwise
    // the 0 it starts with would be read as a real entry.
    ASSERT_TRUE(dbs->clsNamingConvention()->FindDataType(QStringLiteral("ForeignKeyConstraint"), position));
    const udtNamingConventionItem item = dbs->clsNamingConvention()->udtNamingConventionItems(position);
    EXPECT_EQ(record.udtNamingItem.strPrefix, item.strPrefix);
    EXPECT_EQ(record.udtNamingItem.strSuffix, item.strSuffix);
    EXPECT_EQ(foreignKey->strForeignKeyName(), name);

    // A custom check constraint root goes back to its table's name when the
    // custom name is switched off.
    udtCheckConstraintProperties constraint = check->udtCheckConstraintProperties();
    // Done in two writes: the switch goes on first, and the record is read again before the root
    // is set, so the root is written to a constraint that already has a custom name.
    constraint.blnUseCustomName = true;
    check->setUdtCheckConstraintProperties(constraint);
    constraint = check->udtCheckConstraintProperties();
    constraint.strRootName = QStringLiteral("Positive");
    check->setUdtCheckConstraintProperties(constraint);
    // Proves that the custom root was really stored. Without this, the last check could pass on a
    // root that had never left the table's name.
    ASSERT_EQ(check->udtCheckConstraintProperties().strRootName, QStringLiteral("Positive"));
    // The switch is on at this point, so this toggle turns it off.
    ToggleCustomName(*dbs, QStringLiteral("Check Constraint"), check->lngCheckConstraintID());
    EXPECT_EQ(check->udtCheckConstraintProperties().strRootName, orders->strTableName());
}

TEST_F(ObjectManagerRulesTest, ATriggerThatWouldLoseInsteadOfIsPutBack)
{
    CTrigger* insteadOf = RuledTrigger(orders->lngTableID(), enuActivationInsteadOf, true, true, true);
    // The trigger must start out as INSTEAD OF, or the refusals below would prove nothing.
    ASSERT_EQ(insteadOf->udtTriggerProperties().enuActivationType, enuActivationInsteadOf);
    // A cascading key on Orders appears afterwards: INSTEAD OF no longer passes.
    udtForeignKeyProperties key = foreignKey->udtForeignKeyProperties();
    key.blnDeleteCascade = true;
    foreignKey->setUdtForeignKeyProperties(key);
    // Taken after the cascade is set, so the comparison below covers only what the toggle does. A
    // refused toggle has to leave the whole record as it was, not just the activation.
    const udtTriggerProperties before = insteadOf->udtTriggerProperties();
    const QString name = insteadOf->strTriggerName();
    ui().Clear();

    EXPECT_EQ(ToggleCustomName(*dbs, QStringLiteral("Trigger"), insteadOf->lngTriggerID()), enuObjectWrite::Refused);
    EXPECT_EQ(insteadOf->udtTriggerProperties(), before);
    EXPECT_EQ(insteadOf->strTriggerName(), name);

    QString cell;
    // On a refusal the cell receives the owner still stored, so the grid does not go on showing
    // the rejected "sales".
    EXPECT_EQ(ApplyOwner(*dbs, QStringLiteral("G"), insteadOf->lngTriggerID(), QStringLiteral("sales"), cell),
              enuObjectWrite::Refused);
    EXPECT_EQ(insteadOf->udtTriggerProperties().enuActivationType, enuActivationInsteadOf);
    EXPECT_EQ(insteadOf->udtTriggerProperties().strOwner, before.strOwner);
    EXPECT_EQ(cell, before.strOwner);
    // Logged, not shown.
    EXPECT_EQ(Prompts(), QStringList());

    // An AFTER trigger takes its owner and keeps its name.
    const QString afterName = trigger->strTriggerName();
    // The blanks around the owner are trimmed before it is stored, and the cell returns the
    // trimmed text.
    EXPECT_EQ(ApplyOwner(*dbs, QStringLiteral("G"), trigger->lngTriggerID(), QStringLiteral(" sales "), cell),
              enuObjectWrite::Written);
    EXPECT_EQ(cell, QStringLiteral("sales"));
    EXPECT_EQ(trigger->strTriggerName(), afterName);
}

TEST_F(ObjectManagerRulesTest, OwnerGoesIntoTheCreateHeader)
{
    struct Case {
        const char* text;
        const char* owner;
        const char* expected;
    };
    // The cases cover a bracketed header with an owner, the short PROC without one, a commented
    // look-alike that must stay untouched, and an empty owner, which removes the qualifier
    // together with its dot. Brackets go as well: [dbo].[GetOrders] becomes sales.GetOrders.
    const Case cases[] = {
        {"CREATE PROCEDURE [dbo].[GetOrders] AS SELECT 1", "sales", "CREATE PROCEDURE sales.GetOrders AS SELECT 1"},
        {"CREATE PROC GetOrders AS SELECT 1", "sales", "CREATE PROC sales.GetOrders AS SELECT 1"},
        {"-- CREATE PROCEDURE x.y\r\nCREATE PROCEDURE dbo.GetOrders AS SELECT 1", "hr",
         "-- CREATE PROCEDURE x.y\r\nCREATE PROCEDURE hr.GetOrders AS SELECT 1"},
        {"CREATE PROCEDURE [dbo].[GetOrders] AS SELECT 1", "", "CREATE PROCEDURE GetOrders AS SELECT 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case replaces the whole record, so it starts from its own text and not from the
        // header the previous case rewrote.
        procedure->setUdtStoredProcedureProperties(
            udtStoredProcedureProperties{QString(), QString(), QString::fromLatin1(c.text)});
        QString cell;
        EXPECT_EQ(ApplyOwner(*dbs, QStringLiteral("P"), procedure->lngStoredProcedureID(),
                             QString::fromLatin1(c.owner), cell),
                  enuObjectWrite::Written);
        EXPECT_EQ(procedure->udtStoredProcedureProperties().strStoredProcedureSQL, QString::fromLatin1(c.expected));
        EXPECT_EQ(cell, QString::fromLatin1(c.owner));
    }

    QString cell;
    function->setUdtFunctionProperties(
        udtFunctionProperties{QString(), QString(), QStringLiteral("CREATE FUNCTION [dbo].[f]() RETURNS int AS BEGIN RETURN 1 END")});
    ApplyOwner(*dbs, QStringLiteral("F"), function->lngFunctionID(), QStringLiteral("sales"), cell);
    // Only the start is compared, as the owner write concerns the header and not the body.
    EXPECT_TRUE(function->udtFunctionProperties().strFunctionSQL.startsWith(QStringLiteral("CREATE FUNCTION sales.f()")));
    EXPECT_EQ(cell, QStringLiteral("sales"));

    ApplyOwner(*dbs, QStringLiteral("V"), handView->lngViewID(), QStringLiteral("sales"), cell);
    EXPECT_EQ(handView->udtViewProperties().strViewSQL, QStringLiteral("CREATE VIEW sales.HandView AS SELECT 1 AS One"));
    EXPECT_EQ(cell, QStringLiteral("sales"));
    // A view the program writes holds the owner in its record alone.
    ApplyOwner(*dbs, QStringLiteral("V"), orderList->lngViewID(), QStringLiteral("sa-les"), cell);
    EXPECT_EQ(cell, QStringLiteral("sales"));

    // These three kinds take the owner through the same clean-up: " [hr] " loses its blanks and
    // brackets and becomes "hr".
    for (const char* tag : {"R", "Y", "T"}) {
        const int32_t id = *tag == 'R' ? rule->lngRuleID() : *tag == 'Y' ? type->lngTypeID() : products->lngTableID();
        EXPECT_EQ(ApplyOwner(*dbs, QString::fromLatin1(tag), id, QStringLiteral(" [hr] "), cell), enuObjectWrite::Written);
        EXPECT_EQ(cell, QStringLiteral("hr"));
    }
    // An unknown tag is reported by its own result, whatever the id.
    EXPECT_EQ(ApplyOwner(*dbs, QStringLiteral("X"), 1, QStringLiteral("hr"), cell), enuObjectWrite::UnknownKind);
}

TEST_F(ObjectManagerRulesTest, ATableOwnerRunsTheRenameProcessing)
{
    QString cell;
    // Clears the calls recorded while the document was set up, so an update found below comes from
    // the owner change.
    window.calls.clear();
    ApplyOwner(*dbs, QStringLiteral("T"), orders->lngTableID(), QStringLiteral("sales"), cell);
    EXPECT_EQ(orders->udtTableProperties().strOwner, QStringLiteral("sales"));
    bool explorerTold = false;
    // One table update among the recorded calls is enough; other calls and their order don't
    // matter.
    for (const auto& call : window.calls)
        explorerTold = explorerTold || (call.what == QStringLiteral("update") && call.kind == enuSchemaObjectTable);
    EXPECT_TRUE(explorerTold);
}

TEST_F(ObjectManagerRulesTest, CheckAllStates)
{
    using I = enuCustomIcon;
    struct Case {
        std::vector<I> icons;
        Qt::CheckState state;
    };
    // Xed rows don't count: one checked and one Xed row give Checked, not PartiallyChecked. With
    // no switchable row left, as in an empty list or one of Xed rows only, the state is Unchecked.
    const Case cases[] = {
        {{}, Qt::Unchecked},
        {{I::Xed, I::Xed}, Qt::Unchecked},
        {{I::UnCheckedBold, I::Xed}, Qt::Unchecked},
        {{I::CheckedBold, I::Xed}, Qt::Checked},
        {{I::CheckedBold, I::UnCheckedBold}, Qt::PartiallyChecked},
        {{I::CheckedBold, I::CheckedBold}, Qt::Checked},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckAllState(c.icons), c.state);
    // A mixed state goes to Checked first, so from there it takes two steps to reach Unchecked.
    // PartiallyChecked is never the next state; it only arises from the rows.
    EXPECT_EQ(NextCheckAllState(Qt::Unchecked), Qt::Checked);
    EXPECT_EQ(NextCheckAllState(Qt::PartiallyChecked), Qt::Checked);
    EXPECT_EQ(NextCheckAllState(Qt::Checked), Qt::Unchecked);
}
