// The schema explorer's node tests, menu flags and actions on the selected
// node, on a real document window.

#include "CanvasInputTestFixture.h"
#include "modSchemaExplorerUtilities.h"
#include "modTreeViewUtilities.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace ExplorerActionTests_ {

// Stands between the letter and the number in a node's key. QString stores its length, so an
// embedded null character does not end the string.
const QChar ActionNul(QChar::Null);

// Builds the key under which the tree finds an object's node: its kind letter, the null character
// and the decimal id. Folders and the two scripts have plain keys without an id.
QString ActionKey(QChar letter, int32_t id)
{
    return QString(letter) + ActionNul + QString::number(id);
}

} // namespace ExplorerActionTests_

using namespace ExplorerActionTests_;
namespace explorer = modSchemaExplorerUtilities;

// Needs no window: a bare document and tree are enough, because the flags depend only on the node
// and the format lock. Each row runs unlocked and locked.
TEST(ExplorerNodeTest, FlagsFollowTheNodesTagAndTheLock)
{
    CDatabaseSchema document;
    CTreeView tree;
    QTreeWidgetItem* folder = tree.AddNode(nullptr, QStringLiteral("Tables"), QStringLiteral("Tables(1)"));
    QTreeWidgetItem* placeholder =
        tree.AddNode(folder, QString(ActionNul) + QStringLiteral("Tables"), QStringLiteral("Loading..."));
    struct Case {
        const char* name;
        QTreeWidgetItem* node;
        int32_t expectedID;
        bool object;
        const char* flags;   // properties, delete, goto, copy, insert, SQL; 'L' delete only unlocked
    };
    // The id is the tag plus 40, so tag 3 gives id 43. As the two differ, a mix-up of tag and id
    // would show in the expected id.
    auto tagged = [&](QChar letter, int32_t tag) {
        QTreeWidgetItem* node = tree.AddNode(folder, ActionKey(letter, 40 + tag), QStringLiteral("n"));
        node->setData(0, CTreeView::TagRole, tag);
        return node;
    };
    // The script nodes carry a tag but no id in their key. So they do not count as objects and
    // report id 0, yet they still offer properties and SQL.
    QTreeWidgetItem* before = tree.AddNode(folder, QStringLiteral("B"), QStringLiteral("Before Script"));
    before->setData(0, CTreeView::TagRole, 2);
    QTreeWidgetItem* after = tree.AddNode(folder, QStringLiteral("A"), QStringLiteral("After Script"));
    after->setData(0, CTreeView::TagRole, 1);
    const Case cases[] = {
        {"none", nullptr, 0, false, "------"},
        {"folder", folder, 0, false, "------"},
        {"placeholder", placeholder, 0, false, "------"},
        {"before script", before, 0, false, "P----S"},
        {"after script", after, 0, false, "P----S"},
        {"check constraint", tagged('C', 3), 43, true, "PL---S"},
        {"comment", tagged('O', 4), 44, true, "PLGC--"},
        {"foreign key", tagged('K', 5), 45, true, "PLG--S"},
        {"function", tagged('F', 6), 46, true, "PL-C-S"},
        {"index", tagged('I', 7), 47, true, "PL---S"},
        {"rule", tagged('R', 8), 48, true, "PL-C-S"},
        {"stored procedure", tagged('P', 10), 50, true, "PL-C-S"},
        {"table", tagged('T', 11), 51, true, "PLGCIS"},
        {"trigger", tagged('G', 12), 52, true, "PL---S"},
        {"unique constraint", tagged('U', 13), 53, true, "PL---S"},
        {"type", tagged('Y', 14), 54, true, "PL-C-S"},
        {"view", tagged('V', 15), 55, true, "PLGC-S"},
        {"unknown tag", tagged('Z', 77), 117, true, "PL---S"},
    };
    for (const bool locked : {false, true}) {
        document.setBlnLockSchemaFormatting(locked);
        for (const Case& each : cases) {
            // Starts at -1, so the expected 0 for folders and scripts shows that the function has
            // written it.
            int32_t id = -1;
            EXPECT_EQ(explorer::IsSchemaExplorerObjectNode(each.node, id), each.object) << each.name;
            EXPECT_EQ(id, each.expectedID) << each.name;
            bool flags[6] = {};
            // Cleared for every row, so after the loops only the messages of the very last row are
            // left. The check at the end relies on the unknown tag being that row.
            HeadlessUI().Clear();
            explorer::ConfigureSchemaExplorerFunctinality(document, each.node, flags[0], flags[1], flags[2], flags[3],
                                                          flags[4], flags[5]);
            for (int at = 0; at < 6; ++at) {
                const char want = each.flags[at];
                // An L follows the lock, a dash is always off, and any other letter is on in both
                // lock states.
                const bool expected = want == 'L' ? !locked : want != '-';
                EXPECT_EQ(flags[at], expected) << each.name << " flag " << at << (locked ? " locked" : "");
            }
        }
    }
    // The unknown tag is shown to the user as a logged error.
    EXPECT_FALSE(HeadlessUI().messageBoxes.empty());
}

// The box fixture in its window with the explorer loaded and Tables open.
class ExplorerActionTest : public CanvasInputTest {
protected:
    // The explorer has to be loaded before its nodes can be found by key, and Tables is opened so
    // that the table nodes can be selected. The recorded beeps and messages are cleared last, so
    // the tests count only their own.
    void SetUp() override
    {
        CanvasInputTest::SetUp();
        tree = form->tvwSchemaExplorer();
        form->LoadSchemaExplorer(false);
        tree->NodeByKey(QStringLiteral("Tables"))->setExpanded(true);
        HeadlessUI().Clear();
    }
    void Select(const QString& key) { SelectTreeViewNodeByKey(tree, key, false, false, true); }
    CTreeView* tree = nullptr;
};

TEST_F(ExplorerActionTest, DeletingATableAsksNothingSelectsANeighbourAndOneUndoBringsItBack)
{
    // The id is taken before the delete, because the table object must not be used afterwards.
    const int32_t customersID = customers->lngTableID();
    Select(ActionKey('T', customersID));
    form->DeleteSelectedSchemaExplorerObject();
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
    EXPECT_EQ(document->lngTableCount(), 1);
    EXPECT_EQ(form->lngUndoCount(), 1);
    EXPECT_FALSE(tree->isHidden());
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Orders"));
    EXPECT_EQ(tree->NodeByKey(QStringLiteral("Tables"))->text(0), QStringLiteral("Tables(1)"));

    form->Undo();
    // Read through the form and not through the fixture's document pointer, so the check also
    // holds if the undo puts another document object in place.
    EXPECT_EQ(form->dbsDatabaseSchema()->lngTableCount(), 2);
    EXPECT_NE(tree->NodeByKey(ActionKey('T', customersID)), nullptr);
}

// Neither a folder nor a script is an object, so the delete answers with a beep. The beeps add up,
// hence 1 and then 2.
TEST_F(ExplorerActionTest, DeleteOnAFolderOrScriptBeepsAndRecordsNothing)
{
    Select(QStringLiteral("Tables"));
    form->DeleteSelectedSchemaExplorerObject();
    EXPECT_EQ(HeadlessUI().beepCount, 1);
    tree->NodeByKey(QStringLiteral("Scripts"))->setExpanded(true);
    Select(QStringLiteral("B"));
    form->DeleteSelectedSchemaExplorerObject();
    EXPECT_EQ(HeadlessUI().beepCount, 2);
    EXPECT_EQ(form->lngUndoCount(), 0);
    EXPECT_EQ(document->lngTableCount(), 2);
    EXPECT_FALSE(tree->isHidden());
}

// The clipboard gets a known text before each copy, so a replaced, an emptied and an untouched
// clipboard can be told apart.
TEST_F(ExplorerActionTest, CopiesPutTheirTextOrLeaveTheClipboardEmpty)
{
    QClipboard* clipboard = QApplication::clipboard();
    Select(ActionKey('T', orders->lngTableID()));
    clipboard->setText(QStringLiteral("before"));
    form->CopySelectedSchemaExplorerObjectSQL();
    EXPECT_TRUE(clipboard->text().contains(QStringLiteral("CREATE TABLE"))) << clipboard->text().toStdString();
    clipboard->setText(QStringLiteral("before"));
    form->CopySelectedSchemaExplorerTableInsertStatement();
    EXPECT_TRUE(clipboard->text().contains(QStringLiteral("INSERT"))) << clipboard->text().toStdString();

    // A comment has no SQL: the clipboard ends empty.
    tree->NodeByKey(QStringLiteral("Comments"))->setExpanded(true);
    Select(ActionKey('O', note->lngCommentID()));
    clipboard->setText(QStringLiteral("before"));
    form->CopySelectedSchemaExplorerObjectSQL();
    EXPECT_TRUE(clipboard->text().isEmpty());
    // A folder leaves it untouched.
    Select(QStringLiteral("Tables"));
    clipboard->setText(QStringLiteral("kept"));
    form->CopySelectedSchemaExplorerObject();
    EXPECT_EQ(clipboard->text(), QStringLiteral("kept"));
    EXPECT_EQ(form->lngUndoCount(), 0);
}

TEST_F(ExplorerActionTest, GotoSelectsTheTableAndRecordsNoStep)
{
    Select(ActionKey('T', orders->lngTableID()));
    form->GotoSelectedSchemaExplorerObject();
    EXPECT_TRUE(document->IsTableSelected(orders->lngTableID()));
    EXPECT_FALSE(document->IsTableSelected(customers->lngTableID()));
    EXPECT_EQ(form->lngUndoCount(), 0);
}

TEST_F(ExplorerActionTest, EditAndAddWithoutTheirDialogsRecordNothing)
{
    Select(ActionKey('T', orders->lngTableID()));
    form->EditSelectedSchemaExplorerObject();
    EXPECT_EQ(form->lngUndoCount(), 0);
    // A folder is selected here, not an object: Add takes the kind of the new object from it.
    Select(QStringLiteral("Comments"));
    form->AddSelectedSchemaExplorerObject();
    // The comment's dialog answers as Cancel: nothing added, no step.
    EXPECT_EQ(document->lngCommentCount(), 1);
    EXPECT_EQ(form->lngUndoCount(), 0);
    EXPECT_EQ(tree->NodeByKey(QStringLiteral("Comments"))->text(0), QStringLiteral("Comments(1)"));
}

TEST_F(ExplorerActionTest, TheTreesKeysAndRightPressKeepTheirPlace)
{
    const QString ordersKey = ActionKey('T', orders->lngTableID());
    Select(ordersKey);
    tree->setFocus();
    // Typed letters never search.
    QTest::keyClicks(tree, QStringLiteral("c"));
    EXPECT_EQ(CTreeView::Key(tree->currentItem()), ordersKey);
    // A right press keeps the selected node.
    const QRect customersRow = tree->visualItemRect(tree->NodeByKey(ActionKey('T', customers->lngTableID())));
    QTest::mousePress(tree->viewport(), Qt::RightButton, Qt::NoModifier, customersRow.center());
    QTest::mouseRelease(tree->viewport(), Qt::RightButton, Qt::NoModifier, customersRow.center());
    EXPECT_EQ(CTreeView::Key(tree->currentItem()), ordersKey);
    // Ctrl+D deletes the selected node.
    QTest::keyClick(tree, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(document->lngTableCount(), 1);
    EXPECT_EQ(form->lngUndoCount(), 1);
}

TEST_F(ExplorerActionTest, TooltipsNameTheKindOrTheCount)
{
    // The explorer is opened first so that its rows have a place on the screen. The tooltip is
    // looked up by position, not by node.
    form->ToggleSchemaExplorer();
    tree->NodeByKey(QStringLiteral("Tables"))->setExpanded(true);
    struct Case {
        QTreeWidgetItem* node;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {tree->NodeByKey(QStringLiteral("Tables")), "Tables", "Count: 2"},
        {tree->NodeByKey(ActionKey('T', orders->lngTableID())), "Table", "Orders"},
        {tree->NodeByKey(QStringLiteral("Comments")), "Comments", "Count: 1"},
    };
    for (const Case& each : cases) {
        QString title;
        QString text;
        // The offset of (4, 2) moves the point off the row's border and into the row.
        form->GetSchemaExplorerToolTip(tree->visualItemRect(each.node).topLeft() + QPoint(4, 2), title, text);
        EXPECT_EQ(title, QLatin1String(each.title));
        EXPECT_EQ(text, QLatin1String(each.text));
    }
    // Both texts start out filled, so finding them empty proves that they were cleared. The point
    // lies 2 pixels above the lower edge, where no row is expected.
    QString title = QStringLiteral("x");
    QString text = QStringLiteral("x");
    form->GetSchemaExplorerToolTip(QPoint(5, tree->viewport()->height() - 2), title, text);
    EXPECT_TRUE(title.isEmpty());
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(ExplorerActionTest, ARightReleaseOffersTheSelectedNodesFlags)
{
    std::vector<bool> menuFlags;
    // Records the form's flag at the moment the menu is up, because after the call returns it is
    // false again.
    mainWindow.whileExplorerMenuShows = [&] { menuFlags.push_back(form->blnContextMenuShowing); };
    form->ToggleSchemaExplorer();
    Select(ActionKey('T', orders->lngTableID()));
    const QPoint release(5, 5);
    // The release lands near the top of the tree and not on the selected table, yet the menu must
    // be made for the selected node. The menu key gives no position, so its menu opens at the
    // tree's corner.
    QTest::mouseClick(tree->viewport(), Qt::RightButton, Qt::NoModifier, release);
    QTest::keyClick(tree, Qt::Key_Menu);
    // The callback refers to the local vector, so it is removed before that goes out of scope.
    mainWindow.whileExplorerMenuShows = nullptr;
    const auto& shown = mainWindow.explorerMenus;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(QPoint(shown[0].x, shown[0].y), tree->viewport()->mapToGlobal(release));
    EXPECT_EQ(QPoint(shown[1].x, shown[1].y), tree->mapToGlobal(QPoint(0, 0)));
    for (int at = 0; at < 6; ++at)
        EXPECT_TRUE(shown[0].flags[at]) << at;   // a table offers all six
    ASSERT_EQ(menuFlags.size(), 2u);
    EXPECT_TRUE(menuFlags[0]);
    EXPECT_FALSE(form->blnContextMenuShowing);
    EXPECT_EQ(CTreeView::Key(tree->currentItem()), ActionKey('T', orders->lngTableID()));
}
