#pragma once
// A tree view with a node collection: nodes numbered 1 to the count in the
// order they were added, kept right when nodes go by any path (removal by
// position, deleting an item, clearing the tree). Each node has a key, a
// checked, bold, expanded, selected and sorted flag, a background colour and
// a state image (an index into the state image set, 0 for none, drawn before
// the node's icon). The checked flag shows a box only on a tree with check
// boxes. Sorting is by text ignoring case; a new node takes its sorted place
// under a sorted parent (the tree's own sorted flag for roots).
// Text ties are broken by exact comparison, so the order is total.

#include <QHash>
#include <QIcon>
#include <QTreeWidget>

#include <cstdint>
#include <utility>
#include <vector>

using TreeImageList = std::vector<std::pair<QString, QIcon>>;

class CTreeView : public QTreeWidget {
public:
    // The tag the tree's users give a node (what kind of object it shows).
    static constexpr int TagRole = Qt::UserRole;
    static constexpr int KeyRole = Qt::UserRole + 1;
    static constexpr int CheckedRole = Qt::UserRole + 2;
    static constexpr int SortedRole = Qt::UserRole + 3;
    static constexpr int StateImageRole = Qt::UserRole + 4;

    explicit CTreeView(QWidget* parent = nullptr);
    ~CTreeView() override;

    // ---- The node collection ----
    // Adds a node under the parent (null: a root) at its place.
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& key, const QString& text);
    // A node not yet in the tree, for AddNodes (or AddNode of a made node);
    // checked as SetChecked would leave it.
    QTreeWidgetItem* NewNode(const QString& key, const QString& text) const;
    QTreeWidgetItem* NewNode(const QString& key, const QString& text, bool checked) const;
    // Adds a node made by NewNode under the parent at its place.
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, QTreeWidgetItem* node);
    // Adds nodes made by NewNode under the parent in one step: they join the
    // collection in the order given and take the places that adding them one
    // by one with AddNode would give them.
    void AddNodes(QTreeWidgetItem* parent, const QList<QTreeWidgetItem*>& nodes);
    int32_t NodeCount() const { return static_cast<int32_t>(m_nodes.size()); }
    // Room for the count of nodes in all, so that a fill of known size does
    // not grow the collection step by step.
    void ReserveNodes(int32_t count);
    // The node at the 1-based position, or null.
    QTreeWidgetItem* Node(int32_t index) const;
    // The first node added with the key that is still in the tree, or null;
    // answers as a pass over the collection would, from a hash.
    QTreeWidgetItem* NodeByKey(const QString& key) const;
    // The node's 1-based position, 0 when it is not in the tree.
    int32_t NodeIndex(const QTreeWidgetItem* node) const;
    // Removes the node at the position with its descendants.
    bool RemoveNode(int32_t index);

    // ---- Node properties ----
    static QString Key(const QTreeWidgetItem* node);
    bool Checked(const QTreeWidgetItem* node) const;
    void SetChecked(QTreeWidgetItem* node, bool checked) const;
    static bool Bold(const QTreeWidgetItem* node);
    static void SetBold(QTreeWidgetItem* node, bool bold);
    // The children of the node (null: the roots) kept in text order.
    bool Sorted(const QTreeWidgetItem* node) const;
    void SetSorted(QTreeWidgetItem* node, bool sorted);
    static int32_t StateImage(const QTreeWidgetItem* node);
    static void SetStateImage(QTreeWidgetItem* node, int32_t index);
    // Scrolls the node into view, expanding its ancestors.
    void EnsureVisible(QTreeWidgetItem* node);

    // ---- Relatives (null when none) ----
    static QTreeWidgetItem* Parent(const QTreeWidgetItem* node);
    QTreeWidgetItem* FirstChild(const QTreeWidgetItem* node) const;
    QTreeWidgetItem* NextSibling(const QTreeWidgetItem* node) const;
    QTreeWidgetItem* PreviousSibling(const QTreeWidgetItem* node) const;
    QTreeWidgetItem* LastSibling(const QTreeWidgetItem* node) const;
    int32_t ChildCount(const QTreeWidgetItem* node) const;

    // ---- Check boxes and images ----
    bool CheckBoxes() const { return m_checkBoxes; }
    void SetCheckBoxes(bool checkBoxes);
    void SetStateImages(const TreeImageList& images);
    const TreeImageList& StateImages() const { return m_stateImages; }
    void SetNormalImages(const TreeImageList& images) { m_normalImages = images; }
    const TreeImageList& NormalImages() const { return m_normalImages; }
    // The rectangle of the node's state image in viewport pixels (empty when
    // it shows none).
    QRect StateImageRect(const QTreeWidgetItem* node) const;

private:
    void Forget(const QList<QTreeWidgetItem*>& nodes);
    QTreeWidgetItem* Sibling(const QTreeWidgetItem* node, int step) const;
    static int SortedPlace(const QTreeWidgetItem* holder, const QString& text);
    void Register(QTreeWidgetItem* node);
    void SortChildren(QTreeWidgetItem* node);
    // When one child alone is out of place (a renamed node), moves it to
    // where sorting would put it and answers true.
    bool MoveSingleMisplacedChild(QTreeWidgetItem* holder);

    std::vector<QTreeWidgetItem*> m_nodes;
    QHash<QString, QTreeWidgetItem*> m_nodesByKey;
    bool m_sharedKeys = false;   // some key was given to more than one node
    bool m_checkBoxes = false;
    bool m_rootsSorted = false;
    bool m_reordering = false;   // children taken out only to be put back
    TreeImageList m_stateImages;
    TreeImageList m_normalImages;
};
