// The schema explorer's tree on a real document window: folders, lazy
// loading, rebuild and reload, and the document's notifications.

#include "CanvasInputTestFixture.h"
#include "TestSupport.h"
#include "WindowTestFixture.h"
#include "modSchemaExplorerUtilities.h"
#include "modTreeViewUtilities.h"
#include "modWriteLogUtilities.h"

#include <QTest>

#include <algorithm>
#include <limits>

namespace ExplorerTreeTests_ {

// Kept as a QChar because a QString joined from it holds the zero character, while a plain C
// string would end there. Object keys carry it after the letter, placeholder keys carry it in
// front.
const QChar Nul(QChar::Null);

// Builds the expected key by hand, apart from the explorer's own builder, so the tests can compare
// the two. Letter T and ID 42 give four characters: T, NUL, 4, 2.
QString ObjectKey(QChar letter, int32_t id)
{
    return QString(letter) + Nul + QString::number(id);
}

// Reads direct children only, in display order. A null node gives an empty list, so a missing
// folder and an empty one look alike; tests that care check the node first.
QStringList ChildTexts(const QTreeWidgetItem* node)
{
    QStringList texts;
    for (int child = 0; node && child < node->childCount(); ++child)
        texts.append(node->child(child)->text(0));
    return texts;
}

// The folders' texts from top to bottom, counts included, so one comparison covers names, counts
// and order.
QStringList RootTexts(CTreeView* tree)
{
    QStringList texts;
    for (int root = 0; root < tree->topLevelItemCount(); ++root)
        texts.append(tree->topLevelItem(root)->text(0));
    return texts;
}

// Reads the whole log file as it stands. A test that looks for its own message resets the log
// state before the call that should write it.
QString LogText()
{
    return QString::fromLocal8Bit(testsupport::ReadFile(GetLogFilePath()));
}

} // namespace ExplorerTreeTests_

using namespace ExplorerTreeTests_;
namespace explorer = modSchemaExplorerUtilities;

// A new, empty document in its window.
class ExplorerEmptyTreeTest : public windowtest::WindowTest {};

TEST_F(ExplorerEmptyTreeTest, ANewDocumentShowsThirteenEmptyFoldersInOrder)
{
    window->LoadSchemaExplorer(false);
    CTreeView* tree = window->tvwSchemaExplorer();
    EXPECT_EQ(RootTexts(tree),
              (QStringList{"Check Constraints(0)", "Comments(0)", "Foreign Keys(0)", "Functions(0)", "Indexes(0)",
                           "Rules(0)", "Scripts(0)", "Stored Procedures(0)", "Tables(0)", "Triggers(0)", "Types(0)",
                           "Unique Constraints(0)", "Views(0)"}));
    // Scripts differs from the other twelve folders: it has two fixed entries, so it holds a
    // placeholder even at a count of 0, where an empty kind has no child at all.
    for (int root = 0; root < tree->topLevelItemCount(); ++root) {
        const QTreeWidgetItem* folder = tree->topLevelItem(root);
        EXPECT_FALSE(CTreeView::Bold(folder)) << folder->text(0).toStdString();
        const bool scripts = CTreeView::Key(folder) == QStringLiteral("Scripts");
        // An assertion, not an expectation, because the lines below read child 0 and would use a
        // null item if the placeholder were missing.
        ASSERT_EQ(folder->childCount(), scripts ? 1 : 0) << folder->text(0).toStdString();
        if (scripts) {
            EXPECT_EQ(folder->child(0)->text(0), QStringLiteral("Loading..."));
            // The placeholder's key is the NUL followed by its folder's key. An object key starts
            // with a letter, so the two forms can't collide.
            EXPECT_EQ(CTreeView::Key(folder->child(0)), QString(Nul) + QStringLiteral("Scripts"));
        }
    }
    // A second rebuild adds no folder.
    window->LoadSchemaExplorer(true);
    EXPECT_EQ(tree->topLevelItemCount(), 13);
}

TEST_F(ExplorerEmptyTreeTest, ScriptsCountTheSetsThatHoldTextAndShowThemBold)
{
    // Text in one of the two scripts is enough for a count of 1 and a bold folder. The After
    // script is left empty as the contrast.
    document().setStrBeforeScript(1, QStringLiteral("PRINT 1"));
    window->LoadSchemaExplorer(false);
    CTreeView* tree = window->tvwSchemaExplorer();
    QTreeWidgetItem* scripts = tree->NodeByKey(QStringLiteral("Scripts"));
    ASSERT_NE(scripts, nullptr);
    EXPECT_EQ(scripts->text(0), QStringLiteral("Scripts(1)"));
    EXPECT_TRUE(CTreeView::Bold(scripts));
    scripts->setExpanded(true);   // the expand handling loads it
    // Fetched again by key, because opening the folder loads it, and the test shouldn't rely on
    // the earlier pointer still being the folder's node.
    scripts = tree->NodeByKey(QStringLiteral("Scripts"));
    ASSERT_EQ(ChildTexts(scripts), (QStringList{"After Script", "Before Script"}));
    // Bold works on two levels: the folder is bold once its count is above 0, while each entry is
    // bold only if it has text itself.
    EXPECT_TRUE(CTreeView::Bold(tree->NodeByKey(QStringLiteral("B"))));
    EXPECT_FALSE(CTreeView::Bold(tree->NodeByKey(QStringLiteral("A"))));
    // The tag follows the entry and not its text: Before is 2 and After is 1, though only Before
    // is filled here.
    EXPECT_EQ(tree->NodeByKey(QStringLiteral("B"))->data(0, CTreeView::TagRole).toInt(), 2);
    EXPECT_EQ(tree->NodeByKey(QStringLiteral("A"))->data(0, CTreeView::TagRole).toInt(), 1);

    document().setStrAfterScript(1, QStringLiteral("PRINT 2"));
    // Reloads just this folder while it is open. The count must go from 1 to 2, and the folder
    // must not fall shut when its children are replaced.
    window->SchemaExplorer()->LoadSchemaExplorerNode(QStringLiteral("Scripts"), true);
    scripts = tree->NodeByKey(QStringLiteral("Scripts"));
    EXPECT_EQ(scripts->text(0), QStringLiteral("Scripts(2)"));
    EXPECT_TRUE(scripts->isExpanded());
    EXPECT_TRUE(CTreeView::Bold(tree->NodeByKey(QStringLiteral("A"))));
}

TEST_F(ExplorerEmptyTreeTest, OpeningAnEmptyKindShutsItAgainButScriptsStayOpen)
{
    window->LoadSchemaExplorer(false);
    CTreeView* tree = window->tvwSchemaExplorer();
    // The folder is shut again within this same call, so the next line can check it without
    // running the event loop. Scripts, also at a count of 0, stays open because its two entries
    // exist regardless.
    tree->NodeByKey(QStringLiteral("Tables"))->setExpanded(true);
    EXPECT_FALSE(tree->NodeByKey(QStringLiteral("Tables"))->isExpanded());
    tree->NodeByKey(QStringLiteral("Scripts"))->setExpanded(true);
    EXPECT_TRUE(tree->NodeByKey(QStringLiteral("Scripts"))->isExpanded());
    EXPECT_EQ(tree->NodeByKey(QStringLiteral("Scripts"))->childCount(), 2);
    // Opening a folder that stays open also makes it the current node.
    EXPECT_EQ(tree->currentItem(), tree->NodeByKey(QStringLiteral("Scripts")));
}

// The box fixture's tables Customers and Orders and the comment "Note", with
// a third table Accounts whose box is hidden.
class ExplorerTreeTest : public CanvasInputTest {
protected:
    void AddObjects() override
    {
        accounts = AddTable(QStringLiteral("Accounts"));
        // The record is a local copy, so the changed flag has no effect until it is written back.
        // A table that isn't displayed gets " *" after its name in the tree.
        udtTableProperties record = accounts->udtTableProperties();
        record.blnDisplay = false;
        accounts->setUdtTableProperties(record);
    }
    void SetUp() override
    {
        // The base set-up must come first: it provides the form and the objects that the load
        // below puts into the tree.
        CanvasInputTest::SetUp();
        tree = form->tvwSchemaExplorer();
        form->LoadSchemaExplorer(false);
    }
    // Looks the node up afresh on each call and gives null for a key the tree doesn't hold, such
    // as that of a table whose folder is closed. Prefer it to a stored item, since closing a
    // folder discards its nodes.
    QTreeWidgetItem* Node(const QString& key) const { return tree->NodeByKey(key); }
    QTreeWidgetItem* Tables() const { return Node(QStringLiteral("Tables")); }
    // Expanding triggers the load, and the children are there when the call returns.
    void OpenTables() { Tables()->setExpanded(true); }

    CTable* accounts = nullptr;
    CTreeView* tree = nullptr;
};

TEST_F(ExplorerTreeTest, AClosedFolderHoldsItsPlaceholderAndOpeningLoadsTheSortedObjects)
{
    ASSERT_NE(Tables(), nullptr);
    EXPECT_EQ(Tables()->text(0), QStringLiteral("Tables(3)"));
    EXPECT_TRUE(CTreeView::Bold(Tables()));
    EXPECT_EQ(ChildTexts(Tables()), QStringList{"Loading..."});
    EXPECT_EQ(CTreeView::Key(Tables()->child(0)), QString(Nul) + QStringLiteral("Tables"));

    OpenTables();
    // The order is by name and not by creation. Accounts carries the marker because its box is
    // hidden.
    ASSERT_EQ(ChildTexts(Tables()), (QStringList{"Accounts *", "Customers", "Orders"}));
    for (CTable* table : {accounts, customers, orders}) {
        QTreeWidgetItem* node = Node(ObjectKey(QLatin1Char('T'), table->lngTableID()));
        ASSERT_NE(node, nullptr);
        // 11 is the kind code for tables, the same number the explorer's calls take together with
        // an object's ID.
        EXPECT_EQ(node->data(0, CTreeView::TagRole).toInt(), 11);
        EXPECT_EQ(node->parent(), Tables());
    }
    EXPECT_EQ(tree->currentItem(), Tables());

    // Closing throws the objects away again.
    Tables()->setExpanded(false);
    EXPECT_EQ(ChildTexts(Tables()), QStringList{"Loading..."});
}

// A folder of many objects, named out of order: "Table120" down to
// "Table1", then "alpha" and "Beta", beside Accounts, Customers and Orders.
class ExplorerLargeFolderTest : public ExplorerTreeTest {
protected:
    void AddObjects() override
    {
        // The base call has to stay, as it creates Accounts and sets the pointer. With Customers
        // and Orders the folder then holds 3 + 120 + 2 = 125 tables.
        ExplorerTreeTest::AddObjects();
        for (int n = 120; n >= 1; --n)
            AddTable(QStringLiteral("Table%1").arg(n));
        AddTable(QStringLiteral("alpha"));
        AddTable(QStringLiteral("Beta"));
    }
};

TEST_F(ExplorerLargeFolderTest, OpeningAFolderListsEveryEntryOnceInAlphabeticalOrder)
{
    QStringList expected;
    // The document numbers its tables from 1, so the loop includes the count itself.
    for (int32_t i = 1; i <= document->lngTableCount(); ++i) {
        CTable* table = document->clsTable(i);
        expected << table->strTableName() + (table->blnDisplay() ? QString() : QStringLiteral(" *"));
    }
    // Case is ignored, which puts "alpha" between "Accounts *" and "Beta". Digits compare as text,
    // so "Table10" follows "Table1" directly and comes before "Table2".
    std::sort(expected.begin(), expected.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    ASSERT_EQ(expected.size(), 125);
    EXPECT_EQ(expected.mid(0, 7), (QStringList{"Accounts *", "alpha", "Beta", "Customers", "Orders", "Table1",
                                               "Table10"}));

    // The second pass shows that closing really emptied the folder: leftovers would appear twice
    // in the list, or still answer by their keys.
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass == 1 ? "first opening" : "opened again after closing");
        OpenTables();
        EXPECT_EQ(Tables()->text(0), QStringLiteral("Tables(125)"));
        ASSERT_EQ(ChildTexts(Tables()), expected);
        // Every table's node answers by its key, under the folder, tagged as a table.
        for (int32_t i = 1; i <= document->lngTableCount(); ++i) {
            QTreeWidgetItem* node = Node(ObjectKey(QLatin1Char('T'), document->clsTable(i)->lngTableID()));
            ASSERT_NE(node, nullptr) << i;
            EXPECT_EQ(node->parent(), Tables());
            EXPECT_EQ(node->data(0, CTreeView::TagRole).toInt(), 11);
            EXPECT_GT(tree->NodeIndex(node), 0);
        }
        Tables()->setExpanded(false);
        EXPECT_EQ(ChildTexts(Tables()), QStringList{"Loading..."});
        // Closing removes the key as well as the item, so a lookup can't return a discarded node.
        EXPECT_EQ(Node(ObjectKey(QLatin1Char('T'), customers->lngTableID())), nullptr);
    }

    // A renamed entry takes its new place among them.
    OpenTables();
    CTable* renamed = nullptr;
    for (int32_t i = 1; i <= document->lngTableCount() && !renamed; ++i) {
        if (document->clsTable(i)->strTableName() == QStringLiteral("Table7"))
            renamed = document->clsTable(i);
    }
    ASSERT_NE(renamed, nullptr);
    // Only the explorer is called here. The node must move to its new place without a reload of
    // the folder.
    EXPECT_TRUE(form->SchemaExplorer()->UpdateSchemaExplorerObjectName(enuSchemaObjectTable, renamed->lngTableID(),
                                                                       QStringLiteral("Table55a"), false));
    const QStringList texts = ChildTexts(Tables());
    // Still 125, so the node was moved and not added a second time. "Table55a" sorts right after
    // "Table55" and before "Table56".
    ASSERT_EQ(texts.size(), 125);
    EXPECT_EQ(texts.indexOf(QStringLiteral("Table55a")), texts.indexOf(QStringLiteral("Table55")) + 1);
    EXPECT_EQ(texts.indexOf(QStringLiteral("Table7")), -1);
}

TEST_F(ExplorerTreeTest, ARebuildKeepsTheSelectionOrFallsBackAndKeepsFoldersOpenOrClosed)
{
    OpenTables();
    const QString customersKey = ObjectKey(QLatin1Char('T'), customers->lngTableID());
    SelectTreeViewNodeByKey(tree, customersKey, false, false, true);
    form->LoadSchemaExplorer(true);
    EXPECT_TRUE(Tables()->isExpanded());
    EXPECT_FALSE(Node(QStringLiteral("Comments"))->isExpanded());
    ASSERT_NE(tree->currentItem(), nullptr);
    // Compared by key and not by pointer, since a rebuild may put a different item in the same
    // place.
    EXPECT_EQ(CTreeView::Key(tree->currentItem()), customersKey);

    // The selected object gone (deleted as a selection is, without
    // notifications): its previous sibling, else the next, else the folder.
    struct Case {
        CTable* removed;
        const char* expected;
    };
    // The cases build on each other, so their order matters. Without Customers the previous
    // sibling is Accounts; without Accounts there is no previous one, so Orders is next; without
    // Orders only the folder remains, now at 0.
    const Case cases[] = {{customers, "Accounts *"}, {accounts, "Orders"}, {orders, "Tables(0)"}};
    for (const Case& each : cases) {
        SelectTreeViewNodeByKey(tree, ObjectKey(QLatin1Char('T'), each.removed->lngTableID()), false, false, true);
        bool confirm = false;
        // With this flag set the tree isn't told of the deletion, so it still shows and selects
        // the dead node when the rebuild starts. That is what makes the rebuild choose a fallback.
        document->setBlnDeletingObjects(true);
        ASSERT_TRUE(document->DeleteTable(each.removed->lngTableID(), confirm, false, false));
        document->setBlnDeletingObjects(false);
        form->LoadSchemaExplorer(true);
        ASSERT_NE(tree->currentItem(), nullptr);
        EXPECT_EQ(tree->currentItem()->text(0), QLatin1String(each.expected));
    }

    // Without keeping, nothing is selected.
    form->LoadSchemaExplorer(false);
    EXPECT_EQ(tree->currentItem(), nullptr);
    EXPECT_TRUE(tree->selectedItems().isEmpty());
}

TEST_F(ExplorerTreeTest, AReloadWhileFrozenOrOfAnObjectKeyChangesNothing)
{
    OpenTables();
    const QStringList before = ChildTexts(Tables());
    const QString ordersKey = ObjectKey(QLatin1Char('T'), orders->lngTableID());

    // An object key is no folder.
    form->SchemaExplorer()->LoadSchemaExplorerNode(ordersKey, true);
    EXPECT_EQ(ChildTexts(Tables()), before);

    // While the tree is hidden for a rebuild, a reload is dropped.
    tree->hide();
    // A made-up text serves as a probe: a reload would overwrite it with the folder's name and
    // count.
    Tables()->setText(0, QStringLiteral("Changed"));
    form->SchemaExplorer()->LoadSchemaExplorerNode(QStringLiteral("Tables"), true);
    EXPECT_EQ(Tables()->text(0), QStringLiteral("Changed"));
    tree->show();
    // The same call now works, which shows that the hidden tree was the reason it was dropped
    // before.
    form->SchemaExplorer()->LoadSchemaExplorerNode(QStringLiteral("Tables"), true);
    EXPECT_EQ(Tables()->text(0), QStringLiteral("Tables(3)"));
}

TEST_F(ExplorerTreeTest, TheNotificationsAnswerAsTheTreeAllows)
{
    ISchemaExplorer* explorer = form->SchemaExplorer();
    ASSERT_NE(explorer, nullptr);
    const int32_t ordersID = orders->lngTableID();

    // Renaming under a closed folder: the node is not there.
    EXPECT_FALSE(explorer->UpdateSchemaExplorerObjectName(11, ordersID, QStringLiteral("Sales"), false));

    // Adding without selection into the closed folder: the placeholder stays
    // beside the new node, the count is not read from the call.
    EXPECT_TRUE(explorer->AddSchemaExplorerObjectName(11, 900, QStringLiteral("Zeta"), false));
    EXPECT_FALSE(Tables()->isExpanded());
    // 900 is an ID no table in the document has. The node exists in the tree alone, sorted after
    // "Loading..." by its text.
    EXPECT_EQ(ChildTexts(Tables()), (QStringList{"Loading...", "Zeta"}));

    // Adding an existing node renames it.
    EXPECT_TRUE(explorer->AddSchemaExplorerObjectName(11, 900, QStringLiteral("Alpha"), false));
    // The same ID finds the existing node, so there are still two children. "Alpha" now sorts
    // ahead of the placeholder.
    EXPECT_EQ(ChildTexts(Tables()), (QStringList{"Alpha", "Loading..."}));

    // Adding with selection opens the folder, which loads it whole.
    EXPECT_TRUE(explorer->AddSchemaExplorerObjectName(11, ordersID, QStringLiteral("Orders"), true));
    EXPECT_TRUE(Tables()->isExpanded());
    // The load reads the document, so the invented node 900 and the placeholder are both gone.
    EXPECT_EQ(ChildTexts(Tables()), (QStringList{"Accounts *", "Customers", "Orders"}));
    EXPECT_EQ(CTreeView::Key(tree->currentItem()), ObjectKey(QLatin1Char('T'), ordersID));

    // Renaming to the same text changes nothing; a new text sorts again and
    // drops no marker by itself.
    EXPECT_TRUE(explorer->UpdateSchemaExplorerObjectName(11, ordersID, QStringLiteral("Orders"), false));
    EXPECT_TRUE(explorer->UpdateSchemaExplorerObjectName(11, ordersID, QStringLiteral("Aardvark"), false));
    EXPECT_EQ(ChildTexts(Tables()), (QStringList{"Aardvark", "Accounts *", "Customers"}));

    // An object's key is its kind's letter, a NUL and its ID written out,
    // whatever the ID's sign and length.
    for (const int32_t id : {0, 7, 42, -3, 1000000, std::numeric_limits<int32_t>::max(),
                             std::numeric_limits<int32_t>::min()})
        EXPECT_EQ(explorer::BuildSchemaExplorerObjectNodeKey(11, id), ObjectKey(QLatin1Char('T'), id)) << id;

    // Kind code 9 has no letter: logged, false.
    ResetWriteLogState();
    // Both calls need the node's key first. With no letter for the kind there is no key, so they
    // answer false.
    EXPECT_FALSE(explorer->AddSchemaExplorerObjectName(9, 1, QStringLiteral("x"), false));
    EXPECT_FALSE(explorer->RemoveSchemaExplorerObject(9, 1));
    EXPECT_TRUE(LogText().contains(QStringLiteral(
        "modSchemaExplorerUtilities::BuildSchemaExplorerObjectNodeKey().  Error.\r\nUnknown Object Type: 9")));

    // A snapshot reaches no tree: it has no explorer to hand out, and a
    // table deleted in it stays in the window's tree.
    CDatabaseSchema snapshot;
    snapshot.CopyDatabaseSchema(*document);
    snapshot.setBlnCopy(true);
    // Starts out non-null on purpose, so that the null check below proves the failed call cleared
    // it.
    ISchemaExplorer* snapshotExplorer = explorer;
    EXPECT_FALSE(snapshot.GetTargetFormSchemaExplorer(snapshotExplorer));
    EXPECT_EQ(snapshotExplorer, nullptr);
    bool confirm = false;
    // The copy keeps the table's ID, so a notification leaking from it would hit the node of the
    // same key in the window's tree.
    EXPECT_TRUE(snapshot.DeleteTable(ordersID, confirm, false, false));
    EXPECT_FALSE(snapshot.IsValidTableID(ordersID));
    EXPECT_NE(tree->NodeByKey(ObjectKey(QLatin1Char('T'), ordersID)), nullptr);
}

TEST_F(ExplorerTreeTest, RemovingTheLastObjectClosesItsFolderAndOneOfSeveralKeepsItBold)
{
    ISchemaExplorer* explorer = form->SchemaExplorer();
    Node(QStringLiteral("Comments"))->setExpanded(true);
    ASSERT_EQ(ChildTexts(Node(QStringLiteral("Comments"))), QStringList{"Note"});
    const int32_t noteID = note->lngCommentID();
    bool confirm = false;
    // Deleted through the document with notifications on, so the tree must follow without a
    // rebuild.
    ASSERT_TRUE(document->DeleteComment(noteID, confirm, false));
    QTreeWidgetItem* comments = Node(QStringLiteral("Comments"));
    EXPECT_EQ(comments->text(0), QStringLiteral("Comments(0)"));
    EXPECT_FALSE(CTreeView::Bold(comments));
    EXPECT_FALSE(comments->isExpanded());
    // At 0 the folder gets no placeholder back, unlike a closed folder that still has objects.
    EXPECT_EQ(comments->childCount(), 0);
    // The node already gone: still true.
    EXPECT_TRUE(explorer->RemoveSchemaExplorerObject(4, noteID));

    // One of several tables while the folder is closed.
    const int32_t ordersID = orders->lngTableID();
    bool ask = false;
    ASSERT_TRUE(document->DeleteTable(ordersID, ask, false, false));
    // The count drops from 3 to 2 although the table's node was never loaded, so the update can't
    // depend on finding that node.
    EXPECT_EQ(Tables()->text(0), QStringLiteral("Tables(2)"));
    EXPECT_TRUE(CTreeView::Bold(Tables()));
    EXPECT_EQ(ChildTexts(Tables()), QStringList{"Loading..."});
}

TEST_F(ExplorerTreeTest, TheDocumentsRenameReachesTheTree)
{
    OpenTables();
    udtTableProperties record = orders->udtTableProperties();
    // Saved before the record changes, because the document needs the old name to process the
    // rename.
    const QString previous = record.strRootName;
    record.strRootName = QStringLiteral("Invoices");
    orders->setUdtTableProperties(record);
    document->ProcessTableNameChange(orders->lngTableID(), previous, false);
    // Compared with the table's own name and not with "Invoices", because only the root name was
    // set and the tree shows the full table name.
    EXPECT_EQ(Node(ObjectKey(QLatin1Char('T'), orders->lngTableID()))->text(0), orders->strTableName());
    EXPECT_TRUE(ChildTexts(Tables()).contains(orders->strTableName()));
}
