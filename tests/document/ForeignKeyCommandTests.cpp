// The document's commands over foreign keys: ordinals per direction after
// deletes and moves, the per-table limit on keys added through the editor
// (a refused or cancelled key leaves no trace), insertion and moves in the
// creation order with the child's references prefix, forgetting the last-hit
// connector records, editing, the manage dialog as one step, and painting
// only the connectors the window shows.

#include "model/KeyTestFixture.h"
#include "support/FakeManageDialogs.h"
#include "support/FakeBoxRenderer.h"
#include "support/FakeConnectorDrawer.h"

#include "CDatabaseSchemaNameLookup.h"
#include "CDatabaseSchemaDraggingInternal.h"
#include "CDatabaseSchemaKeysInternal.h"
#include "enuSchemaObjectType.h"
#include "modForeignKeyDrawingUtilities.h"

#include <QScopeGuard>
#include <QStringList>

using textconstants::CRLF;

// Runs the document's foreign key commands on a small schema and checks what they leave behind:
// creation order, ordinals, names, the ID counter, the dirty flag and the calls to the explorer.
// Keys enter in two ways. Silent adds one without a dialog, while ScriptEditor loads the answer
// the fake editor gives when a later add, insert or edit opens it, so it has to run before that
// command. A loaded answer stays in place, and several tests change just its result to turn OK (1)
// into cancel (2). Ordinals and KeyIDs turn the key collection into plain values that can be
// compared before and after a command.
class ForeignKeyCommandTest : public KeyTest {
protected:
    // "Child>Parent#ordinal" of every key in creation order.
    QString Ordinals() const
    {
        // The list follows the collection, so one comparison catches a wrong position as well as a
        // wrong ordinal. Two keys from Orders to Customers and one back read
        // "Orders>Customers#1,Orders>Customers#2,Customers>Orders#1".
        QStringList keys;
        for (const CForeignKey* key : dbs->ForeignKeys())
            keys.append(key->tblChild()->strTableName() + QStringLiteral(">") + key->tblParent()->strTableName()
                        + QStringLiteral("#") + QString::number(key->lngReferenceCount()));
        return keys.join(QStringLiteral(","));
    }
    // An ID stays with its key, while ordinals and names are handed out again after a move. When
    // keys of one direction change places the Ordinals string can stay the same, so it takes this
    // list to show that they really moved.
    std::vector<int32_t> KeyIDs() const
    {
        std::vector<int32_t> ids;
        for (const CForeignKey* key : dbs->ForeignKeys())
            ids.push_back(key->lngForeignKeyID());
        return ids;
    }
    // Adds a key without the editor and returns the last one in the collection, which is the new
    // key because additions go to the end. A failed add is only recorded by EXPECT_TRUE and the
    // method goes on, so the pointer would then be some earlier key. The limited flag is dropped;
    // tests that need it call AddForeignKeySilently themselves.
    CForeignKey* Silent(CTable* child, CTable* parent)
    {
        bool limited = false;
        EXPECT_TRUE(dbs->AddForeignKeySilently(child->lngTableID(), parent->lngTableID(), limited));
        return dbs->clsForeignKey(dbs->lngForeignKeyCount());
    }
    // The editor answers OK with a key from child to parent over the
    // parent's key column (named childColumn in the child).
    void ScriptEditor(CTable* child, CTable* parent, const QString& parentColumn, const QString& childColumn)
    {
        // The result 1 is OK and 2 is cancel. This method sets OK, so a test that wants a cancel
        // has to overwrite the result after calling it.
        dialogs.foreignKey.result = 1;
        dialogs.foreignKey.childTableID = child->lngTableID();
        dialogs.foreignKey.parentTableID = parent->lngTableID();
        dialogs.foreignKey.constraintID = -1;
        udtForeignKeyColumn pair;
        pair.strChildTableColumnName = childColumn;
        pair.strParentTableColumnName = parentColumn;
        // The pair of columns sits at index 1, behind a default element that fills index 0, in
        // line with the counting from 1 used for keys and connector lines.
        dialogs.foreignKey.columns = {udtForeignKeyColumn(), pair};
    }
    // Looks at the ID the next key would get without taking it. Comparing the value before and
    // after a command shows whether the command used up an ID or gave it back.
    int32_t NextID() const { return dbs->GetCurrentNewSchemaObjectIndex() + 1; }
};

TEST_F(ForeignKeyCommandTest, OrdinalsCountPerDirectionAndFollowDeletesAndMoves)
{
    CForeignKey* first = Silent(orders, customers);
    CForeignKey* second = Silent(orders, customers);
    CForeignKey* third = Silent(orders, customers);
    CForeignKey* back = Silent(customers, orders);
    EXPECT_EQ(Ordinals(), QStringLiteral("Orders>Customers#1,Orders>Customers#2,Orders>Customers#3,Customers>Orders#1"));
    // The names are copied as values now, because the move further down hands these same three
    // names to other keys and the test must still know who had which.
    const QString name1 = first->strForeignKeyName();
    const QString name2 = second->strForeignKeyName();
    const QString name3 = third->strForeignKeyName();
    ASSERT_NE(name1, name2);
    const QString backName = back->strForeignKeyName();
    QString newName;
    int32_t newID = 0;
    dbs->GetNewForeignKeyInformation(newName, newID);
    EXPECT_EQ(newID, back->lngForeignKeyID()) << "a key added without a dialog is the one added last";

    // Slots outside the collection change nothing.
    dbs->setBlnDirty(false);
    // Four keys make 1 to 4 the valid slots. The pairs put a bad value on either side: a source of
    // 0, -1 or 5, and a target of 5, one past the end. The dirty flag is cleared before the loop,
    // so the check after it covers all four refusals at once.
    for (const auto& [from, to] : std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {3, 5}, {5, 1}, {-1, 2}}) {
        SCOPED_TRACE(QStringLiteral("%1 to %2").arg(from).arg(to).toStdString());
        EXPECT_FALSE(dbs->MoveForeignKeyCreationOrder(from, to));
    }
    EXPECT_FALSE(dbs->blnDirty());

    // The third key moved first takes ordinal 1 and the name that goes with it.
    ASSERT_TRUE(dbs->MoveForeignKeyCreationOrder(3, 1));
    // Moving slot 3 to slot 1 pushes the first two keys down by one, and the key of the other
    // direction stays in slot 4. The ordinal string reads the same as before the move, since
    // ordinals are counted along the new order and not carried by the keys.
    EXPECT_EQ(KeyIDs(), (std::vector<int32_t>{third->lngForeignKeyID(), first->lngForeignKeyID(),
                                              second->lngForeignKeyID(), back->lngForeignKeyID()}));
    EXPECT_EQ(Ordinals(), QStringLiteral("Orders>Customers#1,Orders>Customers#2,Orders>Customers#3,Customers>Orders#1"));
    // The three names rotate among the three keys and no new name appears, although each target
    // name was held by a sibling when the move began.
    EXPECT_EQ(third->strForeignKeyName(), name1);
    EXPECT_EQ(first->strForeignKeyName(), name2);
    EXPECT_EQ(second->strForeignKeyName(), name3);
    EXPECT_TRUE(dbs->blnDirty());

    // Deleting the key in the middle lowers only the later key of its
    // direction.
    bool confirm = false;
    // After the move this key stands in the middle with ordinal 2. Its removal lets the second key
    // drop from 3 to 2 and take over name2, while the third key, which stands before it, and the
    // key of the opposite direction keep what they have. The test does not use the deleted key's
    // pointer after this.
    ASSERT_TRUE(dbs->DeleteForeignKey(first->lngForeignKeyID(), confirm, false, true));
    EXPECT_EQ(Ordinals(), QStringLiteral("Orders>Customers#1,Orders>Customers#2,Customers>Orders#1"));
    EXPECT_EQ(third->strForeignKeyName(), name1);
    EXPECT_EQ(second->strForeignKeyName(), name2);
    EXPECT_EQ(back->strForeignKeyName(), backName);
    // The freed name is name3, although the deleted key itself was called name2: the second key
    // gave name3 up when it moved down to ordinal 2.
    EXPECT_FALSE(dbs->NameLookup()->IsDuplicateObjectName(name3, 0)) << "the deleted name leaves the name index";
}

TEST_F(ForeignKeyCommandTest, DeletingAKeyForgetsOnlyItsOwnLastHitRecords)
{
    CForeignKey* hit = Silent(orders, customers);
    CForeignKey* other = Silent(customers, orders);
    // The first two members are the keys recorded before the delete, the last two the IDs expected
    // in the records after it, with 0 for no key.
    struct Case {
        int32_t endPointKey;
        int32_t lineKey;
        int32_t endPointAfter;
        int32_t lineAfter;
    };
    const int32_t h = hit->lngForeignKeyID();
    const int32_t o = other->lngForeignKeyID();
    // The key h is deleted in each round. Recording it in both places and then in one at a time
    // shows that the two records are checked separately: {h, o} must end as 0 and o, so a delete
    // that wiped both, or compared the wrong one, would fail.
    for (const Case& c : {Case{h, h, 0, 0}, Case{h, o, 0, o}, Case{o, h, o, 0}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.endPointKey).arg(c.lineKey).toStdString());
        // The snapshot brings the deleted key back at the end of the round. The loop carries IDs
        // and not key pointers from round to round, and it relies on the restored key having the
        // same ID, since h is deleted again in the next one.
        auto copy = dbs->TakeSnapshot();
        DocumentDragging::setUdtSelectedForeignKeyEndPoint(*dbs, {c.endPointKey, true});
        DocumentDragging::setUdtSelectedForeignKeyLine(*dbs, {c.lineKey, 3});
        bool confirm = false;
        ASSERT_TRUE(dbs->DeleteForeignKey(h, confirm, false, true));
        EXPECT_EQ(DocumentDragging::udtSelectedForeignKeyEndPoint(*dbs).lngForeignKeyID, c.endPointAfter);
        // Forgetting a key resets the ID alone. The parent flag and the line index 3 keep their
        // values, even in the rounds where the ID beside them becomes 0.
        EXPECT_TRUE(DocumentDragging::udtSelectedForeignKeyEndPoint(*dbs).blnParentEndPoint);
        EXPECT_EQ(DocumentDragging::udtSelectedForeignKeyLine(*dbs).lngForeignKeyID, c.lineAfter);
        EXPECT_EQ(DocumentDragging::udtSelectedForeignKeyLine(*dbs).lngLineIndex, 3);
        dbs->RestoreDatabaseSchema(copy.get(), true, true, false, false);
        ASSERT_EQ(dbs->lngForeignKeyCount(), 2);
    }
}

TEST_F(ForeignKeyCommandTest, AddThroughTheEditorKeepsTheKeyOnlyOnOkWithinTheLimit)
{
    CTable* other = AddTable(QStringLiteral("Other"));
    Append(other, Column(QStringLiteral("OtherID"), QStringLiteral("Integer"), true));
    CTable* fresh = AddTable(QStringLiteral("Fresh"));
    Append(fresh, Column(QStringLiteral("FreshID"), QStringLiteral("Integer"), true));
    CTable* fillerA = AddTable(QStringLiteral("FillerA"));
    Append(fillerA, Column(QStringLiteral("FillerAID"), QStringLiteral("Integer"), true));
    CTable* fillerB = AddTable(QStringLiteral("FillerB"));
    Append(fillerB, Column(QStringLiteral("FillerBID"), QStringLiteral("Integer"), true));
    // Customers and Orders each take part in 50 keys; Other and Fresh in none.
    for (int32_t i = 0; i < 50; ++i) {
        // After 50 rounds Customers is full as a parent and Orders is full as a child, so both
        // roles count towards the same limit. The fiftieth key is still accepted, which makes 50
        // the highest count allowed and the fifty-first key the first one refused.
        Silent(fillerA, customers);
        Silent(orders, fillerB);
    }
    ASSERT_EQ(DocumentKeys::GetTableForeignKeyCount(*dbs, customers->lngTableID()), 50);
    ASSERT_EQ(DocumentKeys::GetTableForeignKeyCount(*dbs, orders->lngTableID()), 50);
    ui().messageBoxes.clear();

    // The editor adds the child column "Ref" to the child table; a key not
    // kept must take it away again.
    struct Case {
        const char* what;
        CTable* child;
        CTable* parent;
        QString parentColumn;
        int32_t result;   // the editor's
        QString tables;   // the table lines of the refusal; empty: none shown
    };
    const QString customerID = QStringLiteral("CustomerID");
    // Customers and Orders are full and Other has no key, so each refusal has a known list of
    // tables. The cancelled case would also go over the limit on Customers, yet it must show no
    // message: a cancel ends the command before the limit matters.
    const std::vector<Case> cases = {
        {"cancelled", other, customers, customerID, 2, QString()},
        {"parent over", other, customers, customerID, 1, QStringLiteral("    - Customers\r\n")},
        {"child over", orders, other, QStringLiteral("OtherID"), 1, QStringLiteral("    - Orders\r\n")},
        {"both over, the parent first", orders, customers, customerID, 1,
         QStringLiteral("    - Customers\r\n    - Orders\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptEditor(c.child, c.parent, c.parentColumn, QStringLiteral("Ref"));
        // This has to follow ScriptEditor, which has just set the result to OK.
        dialogs.foreignKey.result = c.result;
        const int32_t count = dbs->lngForeignKeyCount();
        // The next ID is part of the comparison because a key refused after the editor must hand
        // its ID back. The silent path behaves differently and keeps it taken, as the next test
        // shows.
        const int32_t next = NextID();
        const QStringList childColumns = ColumnNames(c.child);
        dbs->setBlnDirty(false);
        ui().messageBoxes.clear();
        window.calls.clear();
        EXPECT_FALSE(dbs->AddForeignKey(0, 0, false));
        EXPECT_EQ(dbs->lngForeignKeyCount(), count);
        EXPECT_EQ(NextID(), next);
        EXPECT_EQ(ColumnNames(c.child), childColumns);
        EXPECT_FALSE(dbs->blnDirty());
        // Other explorer calls are let through, but no node may be added, not even one that is
        // taken out again later.
        for (const auto& call : window.calls)
            EXPECT_NE(call.what, QStringLiteral("add"));
        if (c.tables.isEmpty()) {
            EXPECT_TRUE(ShownMessages().isEmpty());
        } else {
            // An ASSERT is needed here, since first() on an empty list is not allowed and the test
            // must stop before it.
            ASSERT_EQ(ShownMessages().size(), 1);
            const QString prompt = ShownMessages().first();
            // The table lines must be followed directly by an empty line, so a table listed in
            // excess breaks the match just as a missing one does. The text between this start and
            // the ending checked below is left open.
            EXPECT_TRUE(prompt.startsWith(QStringLiteral("CDatabaseSchema::AddForeignKey().\r\n"
                                                         "The following Table(s) exceed the 50 Foreign Key limit:\r\n")
                                          + c.tables + CRLF))
                << prompt.toStdString();
            EXPECT_TRUE(prompt.endsWith(QStringLiteral(" will be deleted."))) << prompt.toStdString();
        }
    }

    // Within the limit the key stays, with its child column, name and node.
    ScriptEditor(other, fresh, QStringLiteral("FreshID"), QStringLiteral("Ref"));
    ui().messageBoxes.clear();
    window.calls.clear();
    const int32_t next = NextID();
    // The child table's ID and the lock are passed in here, and the two checks below confirm that
    // both reach the editor.
    ASSERT_TRUE(dbs->AddForeignKey(other->lngTableID(), 0, true));
    EXPECT_TRUE(dialogs.foreignKey.givenChildLock);
    EXPECT_EQ(dialogs.foreignKey.givenChild, other->lngTableID());
    CForeignKey* kept = dbs->clsForeignKey(dbs->lngForeignKeyCount());
    EXPECT_EQ(kept->lngForeignKeyID(), next);
    EXPECT_TRUE(ColumnNames(other).contains(QStringLiteral("Ref")));
    QString name;
    int32_t id = 0;
    dbs->GetNewForeignKeyInformation(name, id);
    EXPECT_EQ(id, next);
    EXPECT_EQ(name, kept->strForeignKeyName());
    EXPECT_TRUE(dbs->NameLookup()->IsDuplicateObjectName(name, 0));
    EXPECT_TRUE(dbs->blnDirty());
    EXPECT_TRUE(ShownMessages().isEmpty());
    // The node is searched for by kind and ID and not expected at a fixed place, so other explorer
    // calls made by the same command do not disturb the check.
    const auto added = std::find_if(window.calls.begin(), window.calls.end(), [&](const tabletest::ExplorerCall& call) {
        return call.what == QLatin1String("add") && call.kind == int32_t(enuSchemaObjectForeignKey) && call.id == next;
    });
    EXPECT_NE(added, window.calls.end());
}

TEST_F(ForeignKeyCommandTest, AKeyToItsOwnTableCountsOnceTowardsTheLimit)
{
    CTable* filler = AddTable(QStringLiteral("Filler"));
    Append(filler, Column(QStringLiteral("FillerID"), QStringLiteral("Integer"), true));
    // These 49 keys leave room for exactly one more. Were a key from Customers to Customers
    // counted once as parent and once as child, the total would come to 51 and the add below would
    // be refused; counted once it comes to 50 and fits.
    for (int32_t i = 0; i < 49; ++i)
        Silent(filler, customers);
    ScriptEditor(customers, customers, QStringLiteral("CustomerID"), QStringLiteral("ParentID"));
    ASSERT_TRUE(dbs->AddForeignKey(0, 0, false)) << ShownMessages().join(QStringLiteral("|")).toStdString();
    EXPECT_EQ(DocumentKeys::GetTableForeignKeyCount(*dbs, customers->lngTableID()), 50);
    // The editor's answer is still loaded, so this is the same key asked for again. It would be
    // the fifty-first.
    EXPECT_FALSE(dbs->AddForeignKey(0, 0, false));
    // The messages have not been cleared since the test began, so a count of one also proves that
    // the accepted key above showed none.
    ASSERT_EQ(ShownMessages().size(), 1);
    EXPECT_TRUE(ShownMessages().first().contains(QStringLiteral("limit:\r\n    - Customers\r\n    - Customers\r\n")))
        << "both sides name the table over the limit";

    // Without a dialog the refusal is logged only and the ID stays taken.
    ui().messageBoxes.clear();
    const int32_t next = NextID();
    bool limited = false;
    EXPECT_FALSE(dbs->AddForeignKeySilently(orders->lngTableID(), customers->lngTableID(), limited));
    // The flag tells the caller that the limit caused the refusal, which the plain False does not
    // say.
    EXPECT_TRUE(limited);
    EXPECT_TRUE(ShownMessages().isEmpty());
    // The counter has moved on although no key was kept, so IDs can have gaps and must not be used
    // to count keys.
    EXPECT_EQ(NextID(), next + 1);
    EXPECT_EQ(DocumentKeys::GetTableForeignKeyCount(*dbs, customers->lngTableID()), 50);
}

TEST_F(ForeignKeyCommandTest, InsertPutsTheNewKeyNextToTheReference)
{
    std::vector<CForeignKey*> keys;
    for (int32_t i = 0; i < 4; ++i)
        keys.push_back(Silent(orders, customers));
    struct Case {
        int32_t referenceSlot;   // 0: no reference key
        bool after;
        int32_t expectedSlot;
    };
    // The collection has four keys. Before slot 3 the new key takes slot 3 and the old third moves
    // to 4; after slot 3 it takes 4. Slots 1 and 4 try both ends, and without a reference the key
    // goes last, to slot 5.
    for (const Case& c : {Case{3, false, 3}, Case{3, true, 4}, Case{1, false, 1}, Case{4, true, 5}, Case{0, true, 5}}) {
        SCOPED_TRACE(QStringLiteral("slot %1 after %2").arg(c.referenceSlot).arg(c.after).toStdString());
        auto copy = dbs->TakeSnapshot();
        const std::vector<int32_t> before = KeyIDs();
        // Slots count from 1 and the vector from 0, hence the subtraction here and at the
        // insertion below. With no reference slot the ID passed is -1, which belongs to no key.
        const int32_t referenceID = c.referenceSlot > 0 ? before[c.referenceSlot - 1] : -1;
        ScriptEditor(orders, customers, QStringLiteral("CustomerID"), QStringLiteral("CustomerID"));
        ASSERT_TRUE(dbs->InsertForeignKeyByCreationOrder(referenceID, c.after, orders->lngTableID(), 0, false, false));
        QString name;
        int32_t id = 0;
        dbs->GetNewForeignKeyInformation(name, id);
        std::vector<int32_t> expected = before;
        // For an expected slot of 3 the new ID goes in at index 2, and the IDs behind it move up
        // without changing their order.
        expected.insert(expected.begin() + (c.expectedSlot - 1), id);
        EXPECT_EQ(KeyIDs(), expected);
        // All five keys run in one direction, so the ordinals must read 1 to 5 wherever the new
        // key landed; those behind it have to be renumbered.
        EXPECT_EQ(Ordinals(), QStringLiteral("Orders>Customers#1,Orders>Customers#2,Orders>Customers#3,"
                                             "Orders>Customers#4,Orders>Customers#5"));
        dbs->RestoreDatabaseSchema(copy.get(), true, true, false, false);
    }
    // A cancelled insert moves nothing.
    dialogs.foreignKey.result = 2;
    const std::vector<int32_t> before = KeyIDs();
    // The reference is an existing key, so nothing but the editor's cancel can stop this insert.
    EXPECT_FALSE(dbs->InsertForeignKeyByCreationOrder(before[1], false, orders->lngTableID(), 0, true, false));
    EXPECT_EQ(KeyIDs(), before);
}

TEST_F(ForeignKeyCommandTest, MovesAndInsertsRebuildTheChildsReferencesPrefix)
{
    CTable* pa = AddTable(QStringLiteral("Pa"));
    Append(pa, Column(QStringLiteral("PaID"), QStringLiteral("Integer"), true));
    CTable* pb = AddTable(QStringLiteral("Pb"));
    Append(pb, Column(QStringLiteral("PbID"), QStringLiteral("Integer"), true));
    CTable* child = AddTable(QStringLiteral("Child"));
    Append(child, Column(QStringLiteral("PaID"), QStringLiteral("Integer"), true));
    Append(child, Column(QStringLiteral("PbID"), QStringLiteral("Integer"), true));
    // The whole record is read, changed in one member and written back, which keeps the table's
    // other properties as they were.
    udtTableProperties record = child->udtTableProperties();
    record.blnUsePrimaryKeyReferencesPrefix = true;
    child->setUdtTableProperties(record);
    Silent(child, pa);
    // The prefix is brought up to date by an explicit call here to get a known start. The insert
    // and the move below get no such call, so the changes seen there must come from the commands
    // themselves.
    dbs->UpdateTableReferencesPrefix(child->lngTableID(), true);
    ASSERT_EQ(child->strPrimaryKeyReferencesPrefix(), QStringLiteral("Pa"));

    // The key to Pb inserted before the key to Pa comes first in the prefix.
    ScriptEditor(child, pb, QStringLiteral("PbID"), QStringLiteral("PbID"));
    ASSERT_TRUE(dbs->InsertForeignKeyByCreationOrder(dbs->clsForeignKey(1)->lngForeignKeyID(), false,
                                                     child->lngTableID(), 0, false, true));
    EXPECT_EQ(child->strPrimaryKeyReferencesPrefix(), QStringLiteral("PbPa"));
    window.calls.clear();
    // Exchanges the two keys: the one to Pb goes from slot 1 to slot 2, and the prefix, built in
    // creation order, turns from PbPa into PaPb.
    ASSERT_TRUE(dbs->MoveForeignKeyCreationOrder(1, 2));
    EXPECT_EQ(child->strPrimaryKeyReferencesPrefix(), QStringLiteral("PaPb"));
    ASSERT_FALSE(window.calls.empty());
    EXPECT_EQ(window.calls.back().what, QStringLiteral("load")) << "the explorer is rebuilt";
}

TEST_F(ForeignKeyCommandTest, EditAnswersTrueOnOkAndPutsTheKeyBackOnCancel)
{
    CForeignKey* key = Silent(orders, customers);
    const QString pairs = Pairs(key);
    // The editor turns on delete cascading and keeps the rest.
    ScriptEditor(orders, customers, QStringLiteral("CustomerID"), QStringLiteral("CustomerID"));
    // The editor's answer starts as a copy of the key's own properties, so delete cascading is the
    // one difference it brings. The check that it is off beforehand gives the later check for True
    // its meaning.
    dialogs.foreignKey.properties = key->udtForeignKeyProperties();
    dialogs.foreignKey.properties.blnDeleteCascade = true;
    ASSERT_FALSE(key->udtForeignKeyProperties().blnDeleteCascade);

    // Cancel: nothing changes and the name is not handed out.
    dialogs.foreignKey.result = 2;
    dbs->setBlnDirty(false);
    // A marker value the command would overwrite if it handed out a name after a cancel.
    QString name = QStringLiteral("untouched");
    EXPECT_FALSE(dbs->EditForeignKey(key->lngForeignKeyID(), name));
    EXPECT_EQ(name, QStringLiteral("untouched"));
    EXPECT_EQ(Pairs(key), pairs);
    EXPECT_FALSE(key->udtForeignKeyProperties().blnDeleteCascade);
    EXPECT_FALSE(dbs->blnDirty());

    // OK without a change of name: true, the name handed out, no rename told.
    dialogs.foreignKey.result = 1;
    window.calls.clear();
    EXPECT_TRUE(dbs->EditForeignKey(key->lngForeignKeyID(), name));
    EXPECT_EQ(name, key->strForeignKeyName());
    EXPECT_EQ(Pairs(key), pairs);
    EXPECT_TRUE(key->udtForeignKeyProperties().blnDeleteCascade);
    EXPECT_TRUE(dbs->blnDirty());
    for (const auto& call : window.calls)
        EXPECT_NE(call.what, QStringLiteral("update"));

    // An ID of no key opens nothing.
    const int shows = dialogs.foreignKey.shows;
    EXPECT_FALSE(dbs->EditForeignKey(key->lngForeignKeyID() + 1000, name));
    EXPECT_EQ(dialogs.foreignKey.shows, shows);
}

TEST_F(ForeignKeyCommandTest, TheManagerKeepsOrDiscardsEverythingAsOneStep)
{
    // The ID is kept and not the pointer, because the dialog's script deletes this key in both
    // rounds.
    const int32_t firstID = Silent(orders, customers)->lngForeignKeyID();
    Silent(customers, orders);
    testsupport::ScopedManageDialogs manage;
    testsupport::FakeManageDialogs::Script& script = manage.dialogs.For(enuManageDialog::ForeignKeys);
    // The dialog deletes the first key, adds one and moves it first.
    script.act = [&](CDatabaseSchema& document) {
        bool confirm = false;
        document.DeleteForeignKey(firstID, confirm, false, true);
        bool limited = false;
        document.AddForeignKeySilently(orders->lngTableID(), customers->lngTableID(), limited);
        // One key is left after the delete and the new one makes two, so this moves slot 2 to slot
        // 1. The order goes from first, second to second, new and ends as new, second.
        document.MoveForeignKeyCreationOrder(document.lngForeignKeyCount(), 1);
    };
    const std::vector<int32_t> before = KeyIDs();
    const QString ordinals = Ordinals();
    const int32_t next = NextID();
    // The cancelled round comes first because it must put back the state the OK round starts from.
    // In the reverse order the first key would be gone for good and the values saved above would
    // no longer fit.
    for (const int32_t result : {2, 1}) {
        SCOPED_TRACE(result);
        script.result = result;
        dbs->setBlnDirty(false);
        EXPECT_EQ(dbs->ManageForeignKeys(), result == 1);
        // The dialog works on the document itself and not on a copy, so a cancel has to undo
        // changes already made to it.
        EXPECT_EQ(script.seenDocument, dbs.get());
        if (result == 1) {
            // The new key gets the ID foreseen before the loop. That works a second time because
            // the cancelled round gave the counter back as well.
            EXPECT_EQ(KeyIDs(), (std::vector<int32_t>{next, before[1]}));
            EXPECT_TRUE(dbs->blnDirty());
        } else {
            EXPECT_EQ(KeyIDs(), before);
            EXPECT_EQ(Ordinals(), ordinals);
            EXPECT_EQ(NextID(), next);
        }
    }
}

TEST_F(ForeignKeyCommandTest, OnlyTheConnectorsTheWindowShowsArePainted)
{
    // A second pair of tables far from the first.
    CTable* far1 = AddTable(QStringLiteral("FarParent"));
    Append(far1, Column(QStringLiteral("FarParentID"), QStringLiteral("Integer"), true));
    CTable* far2 = AddTable(QStringLiteral("FarChild"));
    for (CTable* table : {far1, far2}) {
        table->setLngLeft(4000);
        table->setLngTop(4000);
    }
    // Both far tables were put on the same spot; moving the child 600 to the right gives the
    // connector a stretch to cross between them.
    far2->setLngLeft(4600);
    CForeignKey* nearKey = Silent(orders, customers);
    CForeignKey* farKey = Silent(far2, far1);
    const udtRectangle nearBox = nearKey->GetBoundingRectangle();
    const udtRectangle farBox = farKey->GetBoundingRectangle();
    // The cases for a single connector rest on this. If the two boxes met, an area equal to one of
    // them would rightly show both keys.
    ASSERT_TRUE(farBox.left > nearBox.right || farBox.top > nearBox.bottom) << "the two connectors do not meet";

    testsupport::FakeBoxRenderer renderer;
    InstallBoxRenderer(&renderer);
    testsupport::FakeConnectorDrawer drawer;
    InstallConnectorDrawer(&drawer);
    // The drawer is a local object, so its pointer has to be withdrawn however the test ends, a
    // failed ASSERT included. Being declared after the drawer, the guard runs before the drawer is
    // destroyed.
    const auto restore = qScopeGuard([] { InstallConnectorDrawer(nullptr); });
    window.allVisible = false;
    // A painted connector shows as the polyline of its chain.
    const auto chainOf = [](CForeignKey* key) {
        const CForeignKeyDrawing* drawing = key->clsForeignKeyDrawing();
        QStringList parts{QStringLiteral("polyline 0")};
        const udtForeignKeyLine first = drawing->udtForeignKeyLine(1);
        parts << QStringLiteral("%1,%2").arg(first.lngLeft).arg(first.lngTop);
        for (int32_t i = 1; i <= drawing->lngForeignKeyLineCount(); ++i) {
            const udtPoint end = GetForeignKeyLineEndingPoint(drawing->udtForeignKeyLine(i));
            parts << QStringLiteral("%1,%2").arg(end.x).arg(end.y);
        }
        return parts.join(QLatin1Char(' '));
    };
    struct Case {
        const char* what;
        udtRectangle visible;
        std::vector<QString> painted;
    };
    const QString nearName = chainOf(nearKey);
    const QString farName = chainOf(farKey);
    // The corner case gives an area that begins exactly at the far box's right and bottom, so they
    // share a single point and that already counts as visible. The last case begins 10 beyond that
    // point and must paint nothing.
    const std::vector<Case> cases = {
        {"near only", nearBox, {nearName}},
        {"far only", farBox, {farName}},
        {"a corner of the far one", {farBox.right, farBox.bottom, farBox.right + 50, farBox.bottom + 50}, {farName}},
        {"both, in creation order", {nearBox.left, nearBox.top, farBox.right, farBox.bottom}, {nearName, farName}},
        {"neither", {farBox.right + 10, farBox.bottom + 10, farBox.right + 20, farBox.bottom + 20}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.visibleArea = c.visible;
        drawer.calls.clear();
        dbs->DrawForeignKeys(false);
        // The lists are compared in order, so the connector created first must also be painted
        // first.
        EXPECT_EQ(drawer.CallsOf(QStringLiteral("polyline")), c.painted);
    }
    // A document without a window paints nothing.
    drawer.calls.clear();
    // The drawer stays installed while the window is taken away, so an empty record means that
    // nothing was drawn and not that nobody was listening.
    dbs->setFrmTarget(nullptr);
    dbs->DrawForeignKeys(true);
    EXPECT_TRUE(drawer.calls.empty());
    dbs->setFrmTarget(&window);
}
