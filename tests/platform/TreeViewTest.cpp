// Tree views: the node collection after removals, keys, selection,
// expanding and collapsing, checking and bolding, sorting, state images and
// hit tests, on a two-root tree with grandchildren.

#include "modTreeViewUtilities.h"
#include "modUtilitiesForms.h"

#include "TestSupport.h"

#include <QHelpEvent>
#include <QPixmap>
#include <QSignalSpy>
#include <QToolTip>
#include <QTest>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Exercises a tree widget that keeps its nodes in a collection counted from 1 and found by key,
// together with the helper functions working on it. SetUp adds the nodes parent before child, so
// positions 1 to 7 are A, a1, a1x, a1y, a2, B and b1; the tests use these numbers and the item
// pointers side by side. Tests that need other shapes build their own trees and measure them
// against a second tree, a plain item or a stable sort. An empty message box list at the end shows
// that the helpers reported no error.
class TreeViewTest : public UiTest {
protected:
    // A (a1 (a1x, a1y), a2), B (b1): keys are the texts.
    void SetUp() override
    {
        UiTest::SetUp();
        tree.resize(300, 300);
        a = tree.AddNode(nullptr, QStringLiteral("A"), QStringLiteral("A"));
        a1 = tree.AddNode(a, QStringLiteral("a1"), QStringLiteral("a1"));
        a1x = tree.AddNode(a1, QStringLiteral("a1x"), QStringLiteral("a1x"));
        a1y = tree.AddNode(a1, QStringLiteral("a1y"), QStringLiteral("a1y"));
        a2 = tree.AddNode(a, QStringLiteral("a2"), QStringLiteral("a2"));
        b = tree.AddNode(nullptr, QStringLiteral("B"), QStringLiteral("B"));
        b1 = tree.AddNode(b, QStringLiteral("b1"), QStringLiteral("b1"));
    }
    // Walks the collection from position 1 to the count, so a gap, a stale entry or a wrong order
    // shows up in a single string.
    QString Keys() const
    {
        QStringList keys;
        for (int32_t i = 1; i <= tree.NodeCount(); ++i)
            keys << CTreeView::Key(tree.Node(i));
        return keys.join(QLatin1Char(' '));
    }

    CTreeView tree;
    QTreeWidgetItem* a = nullptr;
    QTreeWidgetItem* a1 = nullptr;
    QTreeWidgetItem* a1x = nullptr;
    QTreeWidgetItem* a1y = nullptr;
    QTreeWidgetItem* a2 = nullptr;
    QTreeWidgetItem* b = nullptr;
    QTreeWidgetItem* b1 = nullptr;
};

TEST_F(TreeViewTest, PositionsStayRightAfterRemovalsByAnyPath)
{
    EXPECT_EQ(Keys(), QStringLiteral("A a1 a1x a1y a2 B b1"));
    // Positions follow the order of adding, so a2 comes after a1's two children.
    EXPECT_EQ(tree.NodeIndex(a2), 5);
    EXPECT_TRUE(DeleteChildNodes(&tree, 2));   // a1's children
    // Position 2 was a1; its children at 3 and 4 are gone, and a2 has moved up from 5 to 3.
    EXPECT_EQ(Keys(), QStringLiteral("A a1 a2 B b1"));
    EXPECT_TRUE(DeleteChildNodes(&tree, 3));   // a leaf: nothing to remove
    // Plain C++ deletion goes through none of the tree's own removal calls, yet the collection
    // must drop B and its child b1. Both pointers are dangling from here on.
    delete b;                                   // by the item itself
    EXPECT_EQ(Keys(), QStringLiteral("A a1 a2"));
    EXPECT_TRUE(tree.RemoveNode(1));
    // Removing A takes a1 and a2 with it, which empties the collection.
    EXPECT_EQ(tree.NodeCount(), 0);
    // Position 1 no longer exists, so the call answers false.
    EXPECT_FALSE(tree.RemoveNode(1));
    tree.AddNode(nullptr, QStringLiteral("C"), QStringLiteral("C"));
    // Qt's own clear is one more way round RemoveNode that the collection has to follow.
    tree.clear();
    EXPECT_EQ(tree.NodeCount(), 0);
}

TEST_F(TreeViewTest, KeysSelectionAndNeighbours)
{
    struct Find { QString key; bool found; int32_t index; };
    // Takes position 8 with a key already in use at position 5; the lookup below must still answer
    // 5.
    tree.AddNode(nullptr, QStringLiteral("a2"), QStringLiteral("duplicate"));
    // Keys are matched with their case, so "A1" does not find a1. An empty or unknown key turns
    // the index from -1 into 0.
    for (const Find& f : {Find{QString(), false, 0}, Find{QStringLiteral("A1"), false, 0},
                          Find{QStringLiteral("a1"), true, 2}, Find{QStringLiteral("a2"), true, 5}}) {
        int32_t index = -1;
        EXPECT_EQ(IsKeyInTreeView(&tree, f.key, index), f.found) << f.key.toStdString();
        EXPECT_EQ(index, f.index);
    }

    // The neighbour is the next sibling, or the previous one for a last child, or the parent for
    // an only child: a1 gives a2, a2 gives a1, b1 gives B.
    struct Neighbour { QTreeWidgetItem* selected; QString key; QString neighbour; };
    for (const Neighbour& n : {Neighbour{a1, QStringLiteral("a1"), QStringLiteral("a2")},
                               Neighbour{a2, QStringLiteral("a2"), QStringLiteral("a1")},
                               Neighbour{b1, QStringLiteral("b1"), QStringLiteral("B")},
                               Neighbour{nullptr, QString(), QString()}}) {
        tree.setCurrentItem(n.selected);
        // Filled with a dummy so that the case without a selection proves both strings are emptied
        // and not just left alone.
        QString key = QStringLiteral("x");
        QString neighbour = QStringLiteral("x");
        GetSelectedTreeViewItemKey(&tree, key, neighbour);
        EXPECT_EQ(key, n.key);
        EXPECT_EQ(neighbour, n.neighbour);
    }

    SelectTreeViewNodeByKey(&tree, QStringLiteral("a1y"), false, true, true);
    EXPECT_EQ(tree.currentItem(), a1y);
    EXPECT_TRUE(a1->isExpanded());   // brought into view
    // An unknown key takes the current node and the selection away instead of keeping the old
    // ones.
    SelectTreeViewNodeByKey(&tree, QStringLiteral("none"), false, false, true);
    EXPECT_EQ(tree.currentItem(), nullptr);
    EXPECT_TRUE(tree.selectedItems().isEmpty());
}

TEST_F(TreeViewTest, ExpandAndCollapseEverything)
{
    ExpandAllTreeViewNodes(&tree);   // nothing selected: the first root
    EXPECT_TRUE(a->isExpanded() && a1->isExpanded() && b->isExpanded());
    EXPECT_EQ(tree.currentItem(), a);

    // a1x disappears from view when its parents close, so the current node has to move up to a
    // root that stays visible.
    tree.setCurrentItem(a1x);
    CollapseAllTreeViewNodes(&tree);
    EXPECT_FALSE(a->isExpanded() || a1->isExpanded() || b->isExpanded());
    EXPECT_EQ(tree.currentItem(), a);   // the grandchild's root

    // With no current node collapsing leaves it so, whereas expanding above picked the first root.
    tree.setCurrentItem(nullptr);
    CollapseAllTreeViewNodes(&tree);
    EXPECT_EQ(tree.currentItem(), nullptr);
    // A null tree is passed over in silence, as the empty message list shows.
    ExpandAllTreeViewNodes(nullptr);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(TreeViewTest, CheckingBoldingAndSummaries)
{
    tree.SetCheckBoxes(true);
    CheckChildNodes(&tree, 0, true);
    CheckChildNodes(&tree, tree.NodeCount(), true);   // only below the count
    EXPECT_FALSE(tree.Checked(b1));
    // Checks a1 and a2 only: neither A itself nor a1x one level further down.
    CheckChildNodes(&tree, 1, false);
    EXPECT_TRUE(tree.Checked(a1) && tree.Checked(a2));
    EXPECT_FALSE(tree.Checked(a1x) || tree.Checked(a));
    // With check boxes on, the tree's own checked flag also shows in Qt's check state.
    EXPECT_EQ(a1->checkState(0), Qt::Checked);

    // Both start as true so that each call has to write them.
    bool all = true;
    bool none = true;
    // a1x has no children to ask about, which gives false with none set and all cleared.
    EXPECT_FALSE(AreChildNodesChecked(&tree, a1x, true, all, none));
    EXPECT_TRUE(none);
    EXPECT_FALSE(all);
    // Without going deeper only a1 and a2 count, and both are checked. The same question asked
    // with true reaches a1x and a1y, and all becomes false.
    EXPECT_TRUE(AreChildNodesChecked(&tree, a, false, all, none));
    EXPECT_TRUE(all);
    EXPECT_TRUE(AreChildNodesChecked(&tree, a, true, all, none));
    EXPECT_FALSE(all);   // a1's own children are unchecked

    CheckAllNodes(&tree, true);
    for (int32_t i = 1; i <= tree.NodeCount(); ++i)
        EXPECT_TRUE(tree.Checked(tree.Node(i))) << i;
    // Bold marks the nodes that have children; the leaves b1 and a1x are checked but stay plain.
    EXPECT_TRUE(CTreeView::Bold(a) && CTreeView::Bold(a1) && CTreeView::Bold(b));
    EXPECT_FALSE(CTreeView::Bold(b1) || CTreeView::Bold(a1x));

    // Under a root whose first child is a leaf, no child is bolded.
    UnCheckAllNodes(&tree, true);
    EXPECT_FALSE(tree.Checked(a1x) || CTreeView::Bold(a));
    QTreeWidgetItem* c = tree.AddNode(nullptr, QStringLiteral("C"), QStringLiteral("C"));
    tree.AddNode(c, QStringLiteral("c1"), QStringLiteral("c1"));
    QTreeWidgetItem* c2 = tree.AddNode(c, QStringLiteral("c2"), QStringLiteral("c2"));
    tree.AddNode(c2, QStringLiteral("c2x"), QStringLiteral("c2x"));
    // The first child c1 is a leaf, so c2 stays plain although it has a child. Passing true below
    // bolds c2 as well.
    BoldNodeTree(c, false);
    EXPECT_TRUE(CTreeView::Bold(c));
    EXPECT_FALSE(CTreeView::Bold(c2));
    BoldNodeTree(c, true);
    EXPECT_TRUE(CTreeView::Bold(c2));

    CTreeView plain;
    QTreeWidgetItem* node = plain.AddNode(nullptr, QStringLiteral("k"), QStringLiteral("k"));
    // The checked flag is kept apart from Qt's check state, so it reads back even in a tree
    // without check boxes.
    plain.SetChecked(node, true);
    EXPECT_TRUE(plain.Checked(node));
    EXPECT_FALSE(node->data(0, Qt::CheckStateRole).isValid());   // no box without check boxes
}

TEST_F(TreeViewTest, SortingIgnoresCaseAndNewNodesTakeTheirPlace)
{
    CTreeView sorted;
    sorted.AddNode(nullptr, QStringLiteral("3"), QStringLiteral("charlie"));
    sorted.AddNode(nullptr, QStringLiteral("1"), QStringLiteral("Alpha"));
    SortTreeView(&sorted);
    // Added after the sort, it must still land between the other two, while in the collection it
    // takes position 3.
    sorted.AddNode(nullptr, QStringLiteral("2"), QStringLiteral("bravo"));
    QStringList order;
    for (int i = 0; i < sorted.topLevelItemCount(); ++i)
        order << sorted.topLevelItem(i)->text(0);
    EXPECT_EQ(order.join(QLatin1Char(' ')), QStringLiteral("Alpha bravo charlie"));
    EXPECT_EQ(CTreeView::Key(sorted.Node(3)), QStringLiteral("2"));   // positions keep the adding order
    // The first node goes by the order on screen: "charlie" was added first, but "Alpha" stands on
    // top.
    EXPECT_EQ(GetFirstNode(&sorted)->text(0), QStringLiteral("Alpha"));
}

// Nodes added in one step stand where adding them one by one puts them,
// under sorted and unsorted parents, with and without siblings already
// there and with texts that tie; the collection and keys follow too.
TEST_F(TreeViewTest, NodesAddedInOneStepStandWhereAddingThemOneByOnePutsThem)
{
    struct Case {
        const char* what;
        bool sorted;
        QStringList existing;
        QStringList added;
    };
    const QStringList mixed{"delta", "Bravo", "alpha", "Charlie", "bravo", "ALPHA", "echo", "Delta"};
    // Already in order before it is added, with "bravo" in it twice to make a true tie.
    const QStringList inOrder{"ALPHA", "alpha", "Bravo", "bravo", "bravo", "Charlie", "delta", "Echo"};
    const Case cases[] = {
        {"sorted, empty", true, {}, mixed},
        {"sorted, siblings there", true, {"Bravo", "charlie", "Foxtrot"}, mixed},
        {"unsorted, siblings there", false, {"zulu", "Alpha"}, mixed},
        {"sorted, nothing added", true, {"b", "a"}, {}},
        {"sorted, added in order, empty", true, {}, inOrder},
        {"sorted, added in order, siblings there", true, {"Bravo", "charlie", "Foxtrot"}, inOrder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTreeView oneByOne;
        CTreeView inOneStep;
        QTreeWidgetItem* first = oneByOne.AddNode(nullptr, QStringLiteral("root"), QStringLiteral("root"));
        QTreeWidgetItem* second = inOneStep.AddNode(nullptr, QStringLiteral("root"), QStringLiteral("root"));
        // Both trees get the same siblings before sorting is switched on, so SetSorted also has to
        // order what is already there, such as "b" and "a".
        for (CTreeView* tree : {&oneByOne, &inOneStep}) {
            QTreeWidgetItem* parent = tree->Node(1);
            for (int i = 0; i < c.existing.size(); ++i)
                tree->AddNode(parent, QStringLiteral("old%1").arg(i), c.existing[i]);
            tree->SetSorted(parent, c.sorted);
        }
        QList<QTreeWidgetItem*> made;
        for (int i = 0; i < c.added.size(); ++i) {
            // The same key twice: the first added answers for it.
            const QString key = i == 3 ? QStringLiteral("new1") : QStringLiteral("new%1").arg(i);
            oneByOne.AddNode(first, key, c.added[i]);
            // NewNode only makes the node; it joins the tree with all the others in the single
            // AddNodes call below.
            made.push_back(inOneStep.NewNode(key, c.added[i]));
        }
        inOneStep.AddNodes(second, made);

        // Lists text and key together, because equal texts look alike: in the ordered list only
        // "bravo/new1" and "bravo/new4" show which of the two stands first.
        const auto children = [](const QTreeWidgetItem* parent) {
            QStringList texts;
            for (int i = 0; i < parent->childCount(); ++i)
                texts << parent->child(i)->text(0) + QLatin1Char('/') + CTreeView::Key(parent->child(i));
            return texts;
        };
        EXPECT_EQ(children(second), children(first));
        // The counts must agree before both collections are walked by the same index.
        ASSERT_EQ(inOneStep.NodeCount(), oneByOne.NodeCount());
        for (int32_t i = 1; i <= oneByOne.NodeCount(); ++i)
            EXPECT_EQ(CTreeView::Key(inOneStep.Node(i)), CTreeView::Key(oneByOne.Node(i))) << i;
        // Key "new1" exists only when a second text was added; the case that adds nothing has
        // none.
        if (c.added.size() > 1) {
            // In the mixed list "new1" belongs to "Bravo" at index 1 and again to "Charlie" at
            // index 3; the lookup must give "Bravo".
            EXPECT_EQ(inOneStep.NodeByKey(QStringLiteral("new1"))->text(0), c.added[1]);
        }
        // Taken away again in one step, they leave the collection whole.
        EXPECT_TRUE(DeleteChildNodes(&inOneStep, 1));
        EXPECT_EQ(inOneStep.NodeCount(), 1);
        // Both holders of the doubled key are gone, so the second must not turn up in place of the
        // first.
        EXPECT_EQ(inOneStep.NodeByKey(QStringLiteral("new1")), nullptr);
        EXPECT_EQ(inOneStep.NodeByKey(QStringLiteral("old0")), nullptr);
    }
}

// A node's tag, key, checked and sorted flags read back as set, and changing
// them tells the tree's listeners as a change of any role of a plain item does:
// once per change, not for the same value again, not while the tree is
// quiet, not before the node is in a tree.
TEST_F(TreeViewTest, TagKeyCheckedAndSortedChangesTellListenersAsItemRolesDo)
{
    CTreeView other;
    QTreeWidgetItem* plain = new QTreeWidgetItem(QStringList{QStringLiteral("plain")});
    other.addTopLevelItem(plain);
    // This node is in no tree yet, so the test owns it and deletes it below.
    QTreeWidgetItem* loose = tree.NewNode(QStringLiteral("loose"), QStringLiteral("loose"));
    EXPECT_EQ(CTreeView::Key(loose), QStringLiteral("loose"));
    // A flag that was never set reads as an invalid value, not as false.
    EXPECT_FALSE(loose->data(0, CTreeView::SortedRole).isValid());
    loose->setData(0, CTreeView::SortedRole, true);
    EXPECT_TRUE(tree.Sorted(loose));
    delete loose;

    // The spies start after both items are in their trees, so adding them is not counted.
    QSignalSpy nodeChanges(&tree, &QTreeWidget::itemChanged);
    QSignalSpy plainChanges(&other, &QTreeWidget::itemChanged);
    for (int role : {CTreeView::TagRole, CTreeView::KeyRole, CTreeView::CheckedRole,
                     CTreeView::SortedRole}) {
        SCOPED_TRACE(role);
        // Four writes, the second repeating the first: it must raise no signal. The last one
        // empties the role again.
        const QVariant values[] = {QVariant(true), QVariant(true), QVariant(QStringLiteral("k")), QVariant()};
        for (const QVariant& value : values) {
            a1->setData(0, role, value);
            plain->setData(0, role, value);
            EXPECT_EQ(a1->data(0, role), plain->data(0, role));
            EXPECT_EQ(nodeChanges.count(), plainChanges.count());
        }
        {
            // The blockers end with this block. The value is still stored while signals are off,
            // which the check for 7 confirms.
            const QSignalBlocker quietNode(&tree);
            const QSignalBlocker quietPlain(&other);
            a1->setData(0, role, 7);
            plain->setData(0, role, 7);
        }
        EXPECT_EQ(nodeChanges.count(), plainChanges.count());
        EXPECT_EQ(a1->data(0, role), QVariant(7));
    }
    // Without this the comparisons above would also pass if neither tree ever signalled.
    EXPECT_GT(nodeChanges.count(), 0);
    // The loop left 7 as this node's key, so the real one is put back.
    a1->setData(0, CTreeView::KeyRole, QStringLiteral("a1"));
}

// A renamed node sorts into the place a full stable sort of the folder gives
// it (front, end, middle, among equal texts by where it stood, nowhere), and
// two renamed nodes sort the whole folder; either way the open, selected and
// current nodes stay as they were and the collection keeps its order. Only
// the renamed node leaves its place when it alone stands out of order.
TEST_F(TreeViewTest, ARenamedNodeSortsIntoThePlaceAFullSortGivesIt)
{
    struct Rename { const char* key; const char* text; };
    struct Case {
        const char* what;
        std::vector<Rename> renames;
        int takenOut;   // children taken out of the folder: -1 for all
    };
    const Case cases[] = {
        {"to the front", {{"a05", "0 first"}}, 1},
        {"the last to the front", {{"z11", "0 first"}}, 1},
        {"to the end", {{"a05", "zzz"}}, 1},
        {"the first to the end", {{"a00", "zzz"}}, 1},
        {"into the middle", {{"a02", "n"}}, 1},
        {"among equal texts, from before them", {{"a05", "m"}}, 1},
        {"among equal texts, from after them", {{"z03", "m"}}, 1},
        {"before texts equal but for case", {{"z03", "M"}}, 1},
        {"not moving", {{"a05", "a05 renamed"}}, 0},
        {"two out of place", {{"a05", "zzz"}, {"z03", "0 first"}}, -1},
    };
    // Whose node is current and selected before the rename (null: none).
    struct Focus { const char* what; const char* current; bool selected; };
    // Each rename is run with each of these, 10 times 6 trees in all, because taking a node out of
    // a tree can disturb what is current, selected or open.
    const Focus focuses[] = {
        {"the renamed node", "a05", true},
        {"a sibling", "a08", true},
        {"a node below the renamed one", "a05.1.x", true},
        {"current without a selection", "a05", false},
        {"a sibling, current without a selection", "a08", false},
        {"nothing", nullptr, false},
    };
    // The folder: a00..a11, three "m", z00..z11 in order; a05 and a08 have
    // children, a05.1 a grandchild.
    QStringList texts;
    // Two digits keep text order equal to number order: a02 comes before a10.
    for (int i = 0; i < 12; ++i)
        texts << QStringLiteral("a%1").arg(i, 2, 10, QLatin1Char('0'));
    texts << QStringLiteral("m") << QStringLiteral("m") << QStringLiteral("m");
    for (int i = 0; i < 12; ++i)
        texts << QStringLiteral("z%1").arg(i, 2, 10, QLatin1Char('0'));
    for (const Case& c : cases) {
        for (const Focus& f : focuses) {
            SCOPED_TRACE(std::string(c.what) + ", current: " + f.what);
            CTreeView sorted;
            sorted.resize(300, 300);
            QTreeWidgetItem* folder = sorted.AddNode(nullptr, QStringLiteral("folder"), QStringLiteral("Folder"));
            sorted.SetSorted(folder, true);
            for (int i = 0; i < texts.size(); ++i) {
                // The three equal texts stand at 12, 13 and 14 and get the keys m12, m13 and m14,
                // so their order can be told apart.
                const QString key = texts[i] == QStringLiteral("m") ? QStringLiteral("m%1").arg(i) : texts[i];
                sorted.AddNode(folder, key, texts[i]);
            }
            for (const char* parent : {"a05", "a08"}) {
                QTreeWidgetItem* node = sorted.NodeByKey(QLatin1String(parent));
                sorted.AddNode(node, QLatin1String(parent) + QStringLiteral(".1"), QStringLiteral("one"));
                sorted.AddNode(node, QLatin1String(parent) + QStringLiteral(".2"), QStringLiteral("two"));
            }
            sorted.AddNode(sorted.NodeByKey(QStringLiteral("a05.1")), QStringLiteral("a05.1.x"), QStringLiteral("x"));
            // Opened only now that each of them has children to show.
            for (const char* open : {"folder", "a05", "a05.1", "a08"})
                sorted.NodeByKey(QLatin1String(open))->setExpanded(true);
            sorted.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&sorted));
            if (f.current) {
                sorted.setCurrentItem(sorted.NodeByKey(QLatin1String(f.current)));
                // Making a node current selects it too, so the selection is removed again for the
                // cases that want a current node alone.
                if (!f.selected)
                    sorted.clearSelection();
            }

            struct State { bool expanded; bool selected; };
            // Taken before the renames and looked up by key afterwards, since the nodes change
            // their places but not their keys.
            std::map<QString, State> before;
            QStringList collection;
            for (int32_t i = 1; i <= sorted.NodeCount(); ++i) {
                const QTreeWidgetItem* node = sorted.Node(i);
                before[CTreeView::Key(node)] = {node->isExpanded(), node->isSelected()};
                collection << CTreeView::Key(node);
            }
            QTreeWidgetItem* current = sorted.currentItem();

            // The order a full stable sort gives after the renames.
            std::vector<std::pair<QString, QString>> expected;   // text, key
            // Starts from the children as they stand now with the new texts filled in, because a
            // stable sort keeps that order among equals. a05 renamed to "m" therefore comes before
            // m12, and z03 renamed to "m" comes after m14.
            for (int i = 0; i < folder->childCount(); ++i) {
                QString text = folder->child(i)->text(0);
                const QString key = CTreeView::Key(folder->child(i));
                for (const Rename& r : c.renames)
                    if (key == QLatin1String(r.key))
                        text = QLatin1String(r.text);
                expected.emplace_back(text, key);
            }
            std::stable_sort(expected.begin(), expected.end(),
                             [](const auto& x, const auto& y) { return ListTextLess(x.first, y.first); });
            QStringList expectedKeys;
            for (const auto& [text, key] : expected)
                expectedKeys << key;

            // Counts rows leaving the folder itself. It is connected after the tree is built, so
            // only the renaming and sorting below are measured.
            int takenOut = 0;
            QObject::connect(sorted.model(), &QAbstractItemModel::rowsAboutToBeRemoved, &sorted,
                             [&](const QModelIndex& parent, int first, int last) {
                                 // Rows are given as an inclusive range, so first 5 and last 5
                                 // make one row. Rows removed under other parents are left out.
                                 if (sorted.itemFromIndex(parent) == folder)
                                     takenOut += last - first + 1;
                             });
            for (const Rename& r : c.renames)
                sorted.NodeByKey(QLatin1String(r.key))->setText(0, QLatin1String(r.text));
            // The folder is marked as sorted already; asking again must put the renamed nodes in
            // place.
            sorted.SetSorted(folder, true);

            QStringList keys;
            for (int i = 0; i < folder->childCount(); ++i)
                keys << CTreeView::Key(folder->child(i));
            EXPECT_EQ(keys, expectedKeys);
            // -1 stands for the whole folder, here 12 + 3 + 12 = 27 children.
            EXPECT_EQ(takenOut, c.takenOut < 0 ? folder->childCount() : c.takenOut);
            EXPECT_EQ(sorted.currentItem(), current);
            for (int32_t i = 1; i <= sorted.NodeCount(); ++i) {
                const QTreeWidgetItem* node = sorted.Node(i);
                const QString key = CTreeView::Key(node);
                // The collection counts from 1 and the saved list from 0.
                EXPECT_EQ(key, collection.value(i - 1));
                EXPECT_EQ(node->isExpanded(), before[key].expanded) << key.toStdString();
                EXPECT_EQ(node->isSelected(), before[key].selected) << key.toStdString();
                // The key must lead to the same item object, so moving a node may not replace it
                // with a copy.
                EXPECT_EQ(sorted.NodeByKey(key), node) << key.toStdString();
            }
            // The nodes below a moved one travel with it: a05.1 still holds its child.
            EXPECT_EQ(sorted.NodeByKey(QStringLiteral("a05.1"))->child(0)->text(0), QStringLiteral("x"));
        }
    }
}

TEST_F(TreeViewTest, StateImagesHitTestsAndWidths)
{
    // The index is stored from bit 12 upwards, so the value is the index times 4096: 3 gives 12288
    // and 2 gives 8192.
    struct State { int32_t index; int32_t value; };
    for (const State& s : {State{3, 12288}, State{0, 0}, State{2, 8192}})
        EXPECT_EQ(GetIndexStateImage(s.index), s.value);
    // 2^20 times 4096 is 2^32, too large for 32 bits: the result is 0 and one message is raised.
    EXPECT_EQ(GetIndexStateImage(1 << 20), 0);   // overflow, reported
    EXPECT_EQ(ui().messageBoxes.size(), 1u);
    // The way back divides by 4096 and rounds a half to the even number: 6144 is 1.5 and gives 2,
    // while 2048 is 0.5 and gives 0.
    for (const State& s : {State{2, 6144}, State{0, 2048}, State{3, 12288}})
        EXPECT_EQ(GetStateImageIndex(s.value), s.index) << s.value;

    QPixmap box(16, 16);
    box.fill(Qt::red);
    TreeView_SetImageList(&tree, {{QStringLiteral("unchecked"), QIcon(box)}, {QStringLiteral("checked"), QIcon(box)}},
                          TVSIL_STATE);
    EXPECT_TRUE(SetTreeViewItemStateImage(&tree, a, 2));
    // Bold and the open state are set between the two image changes, to show that removing the
    // image with 0 leaves them alone.
    CTreeView::SetBold(a, true);
    a->setExpanded(true);
    EXPECT_EQ(GetTreeViewItemStateImage(&tree, a), 2);
    EXPECT_TRUE(SetTreeViewItemStateImage(&tree, a, 0));
    EXPECT_EQ(GetTreeViewItemStateImage(&tree, a), 0);
    EXPECT_TRUE(CTreeView::Bold(a) && a->isExpanded());
    EXPECT_FALSE(SetTreeViewItemStateImage(&tree, nullptr, 1));

    // The node needs a state image before it can have an image rectangle to hit.
    SetTreeViewItemStateImage(&tree, b, 1);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    const QRect image = tree.StateImageRect(b);
    ASSERT_TRUE(image.isValid());
    bool onImage = false;
    EXPECT_EQ(TreeView_HitTest(&tree, image.center(), &onImage), b);
    EXPECT_TRUE(onImage);
    const QRect row = tree.visualItemRect(b);
    // 20 pixels to the right of the image but in the same row: still the same node, and onImage
    // must go back from true to false.
    EXPECT_EQ(TreeView_HitTest(&tree, QPoint(image.right() + 20, row.center().y()), &onImage), b);
    EXPECT_FALSE(onImage);

    // A fully shown node is a hit, but not a clipped one.
    EXPECT_EQ(HitTestTreeView(&tree, row.center(), false), b);
    // With true only a node whose text is cut off counts, so a short one gives null.
    EXPECT_EQ(HitTestTreeView(&tree, row.center(), true), nullptr);
    b->setText(0, QString(200, QLatin1Char('W')));
    EXPECT_EQ(HitTestTreeView(&tree, tree.visualItemRect(b).center(), true), b);

    // Expanding a node with a wider child widens the width the tree needs.
    a1x->setText(0, QString(30, QLatin1Char('M')));
    // The long text would outweigh any other node, so it is shortened before the widths are
    // compared.
    b->setText(0, QStringLiteral("B"));
    // A is still open from above and a1 is closed, so the wide a1x is not part of this width yet.
    const int32_t collapsed = GetTreeViewAutoSizeWidth(&tree);
    a->setExpanded(true);
    a1->setExpanded(true);
    EXPECT_GT(GetTreeViewAutoSizeWidth(&tree), collapsed);
    CTreeView empty;
    // A tree without nodes still asks for a width of 5.
    EXPECT_EQ(GetTreeViewAutoSizeWidth(&empty), 5);
}

TEST_F(TreeViewTest, BackColourAndTheTreesOwnTipsForCutOffNodes)
{
    // The colour has to reach each node's background as well as the palette behind them.
    SetTreeViewBackColor(&tree, 0xFFFFFF);
    for (int32_t i = 1; i <= tree.NodeCount(); ++i)
        EXPECT_EQ(tree.Node(i)->background(0).color(), QColor(Qt::white));
    EXPECT_EQ(tree.palette().color(QPalette::Base), QColor(Qt::white));
    SetTreeViewBackColor(nullptr, 0);

    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    b->setText(0, QString(200, QLatin1Char('W')));
    EnableTreeViewToolTips(&tree, true);
    // The point is in viewport coordinates, and the event goes to the viewport, which is where
    // Qt's item views receive their tooltip requests.
    const QPoint at = tree.visualItemRect(b).center();
    QHelpEvent help(QEvent::ToolTip, at, tree.viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(tree.viewport(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), b->text(0));
    // Tooltip display is shared by the whole application, so the tip is taken down before the test
    // goes on.
    QToolTip::hideText();
    EnableTreeViewToolTips(&tree, false);
    // The switch can be read back from this property of the tree.
    EXPECT_FALSE(tree.property("ItemToolTips").toBool());
    EXPECT_TRUE(ui().messageBoxes.empty());
}

} // namespace
