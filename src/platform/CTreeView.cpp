// The tree view with its node collection.

#include "CTreeView.h"

#include "modUtilitiesForms.h"

#include <QSignalBlocker>
#include <functional>

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace {

constexpr int kStateImageSize = 16;
constexpr int kStateImageGap = 2;

// Draws a node's state image before its icon and text.
class StateImageDelegate : public QStyledItemDelegate {
public:
    explicit StateImageDelegate(CTreeView* tree) : QStyledItemDelegate(tree), m_tree(tree) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QIcon icon = StateIcon(index);
        if (icon.isNull() || index.column() != 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QRect imageRect(option.rect.left(), option.rect.top() + (option.rect.height() - kStateImageSize) / 2,
                              kStateImageSize, kStateImageSize);
        icon.paint(painter, imageRect);
        QStyleOptionViewItem rest(option);
        rest.rect.setLeft(imageRect.right() + 1 + kStateImageGap);
        QStyledItemDelegate::paint(painter, rest, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (!StateIcon(index).isNull() && index.column() == 0)
            size.rwidth() += kStateImageSize + kStateImageGap;
        return size;
    }

private:
    QIcon StateIcon(const QModelIndex& index) const
    {
        const int image = index.data(CTreeView::StateImageRole).toInt();
        if (image <= 0 || image > static_cast<int>(m_tree->StateImages().size()))
            return QIcon();
        return m_tree->StateImages().at(static_cast<size_t>(image - 1)).second;
    }
    CTreeView* m_tree;
};

} // namespace

CTreeView::CTreeView(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setItemDelegate(new StateImageDelegate(this));
    // Nodes going by any path leave the collection.
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent, int first, int last) {
                if (m_reordering)
                    return;
                QTreeWidgetItem* parentItem = parent.isValid() ? itemFromIndex(parent) : invisibleRootItem();
                QList<QTreeWidgetItem*> going;
                for (int row = first; row <= last && parentItem; ++row)
                    going.push_back(parentItem->child(row));
                Forget(going);
            });
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        m_nodes.clear();
        m_nodesByKey.clear();
    });
}

CTreeView::~CTreeView()
{
    m_nodes.clear();
    m_nodesByKey.clear();
}

void CTreeView::Forget(const QList<QTreeWidgetItem*>& nodes)
{
    // The nodes and their descendants leave the collection in one pass.
    std::unordered_set<const QTreeWidgetItem*> going;
    std::vector<QTreeWidgetItem*> pending(nodes.begin(), nodes.end());
    while (!pending.empty()) {
        QTreeWidgetItem* node = pending.back();
        pending.pop_back();
        if (!node || !going.insert(node).second)
            continue;
        for (int child = 0; child < node->childCount(); ++child)
            pending.push_back(node->child(child));
    }
    if (going.empty())
        return;
    std::erase_if(m_nodes, [&going](const QTreeWidgetItem* node) { return going.count(node) > 0; });
    for (const QTreeWidgetItem* node : going) {
        const QString key = Key(node);
        const auto hashed = m_nodesByKey.find(key);
        if (hashed == m_nodesByKey.end() || hashed.value() != node)
            continue;
        m_nodesByKey.erase(hashed);
        // Another node with the same key, added later, answers from now on.
        for (size_t at = 0; m_sharedKeys && at < m_nodes.size(); ++at) {
            if (Key(m_nodes[at]) == key) {
                m_nodesByKey.insert(key, m_nodes[at]);
                break;
            }
        }
    }
}

QTreeWidgetItem* CTreeView::NodeByKey(const QString& key) const
{
    return m_nodesByKey.value(key, nullptr);
}

int CTreeView::SortedPlace(const QTreeWidgetItem* holder, const QString& text)
{
    // After every sibling whose text does not sort after the text.
    int low = 0;
    int high = holder->childCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (ListTextLess(text, holder->child(middle)->text(0)))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

namespace {

// The nodes by text ignoring case, equal texts in the order given.
QList<QTreeWidgetItem*> InTextOrder(const QList<QTreeWidgetItem*>& nodes)
{
    struct Place {
        std::u32string key;
        QString text;
        QTreeWidgetItem* node;
    };
    std::vector<Place> byText;
    byText.reserve(size_t(nodes.size()));
    for (QTreeWidgetItem* node : nodes) {
        QString text = node->text(0);
        byText.push_back({ListTextKey(text), std::move(text), node});
    }
    // The keys folded once: the Generate SQL fill sorts 14,400 index names
    // that share long prefixes, and folding them at each comparison was a
    // sixth of its work (budget 100 ms).
    std::stable_sort(byText.begin(), byText.end(), [](const Place& a, const Place& b) {
        return ListTextKeyLess(a.key, a.text, b.key, b.text);
    });
    QList<QTreeWidgetItem*> ordered;
    ordered.reserve(nodes.size());
    for (const Place& place : byText)
        ordered.push_back(place.node);
    return ordered;
}

// A node that keeps its tag, key, checked flag and sorted flag itself: each
// role an item takes on makes it copy all the roles it holds, and most nodes
// have the first three. The item's roles keep to its check box and what else
// the tree's users add. Setting one of the four tells the tree's listeners of
// the change as a role would. (Generate SQL open, budget 100 ms: its fill
// took 11 % longer with these as roles.)
class CKeyedNode : public QTreeWidgetItem {
public:
    CKeyedNode(const QString& key, const QString& text) : m_key(key) { setText(0, text); }
    CKeyedNode(const CKeyedNode&) = delete;
    CKeyedNode& operator=(const CKeyedNode&) = delete;
    // Leaves the tree while it still answers with its key, so that the tree
    // forgets it by that key; the item's own removal would come later.
    ~CKeyedNode() override
    {
        if (QTreeWidgetItem* holder = parent())
            holder->removeChild(this);
        else if (QTreeWidget* tree = treeWidget())
            tree->takeTopLevelItem(tree->indexOfTopLevelItem(this));
    }

    QVariant data(int column, int role) const override
    {
        if (const auto kept = Kept(column, role))
            return (this->*kept).value_or(QVariant());
        return QTreeWidgetItem::data(column, role);
    }
    void setData(int column, int role, const QVariant& value) override
    {
        const auto kept = Kept(column, role);
        if (!kept) {
            QTreeWidgetItem::setData(column, role, value);
            return;
        }
        if ((this->*kept).has_value() && *(this->*kept) == value)
            return;
        this->*kept = value;
        if (QTreeWidget* tree = treeWidget())
            Q_EMIT tree->itemChanged(this, column);
    }

private:
    // Where the node keeps the role, or null for the roles the item holds.
    static std::optional<QVariant> CKeyedNode::*Kept(int column, int role)
    {
        if (column == 0 && role == CTreeView::TagRole)
            return &CKeyedNode::m_tag;
        if (column == 0 && role == CTreeView::KeyRole)
            return &CKeyedNode::m_key;
        if (column == 0 && role == CTreeView::CheckedRole)
            return &CKeyedNode::m_checked;
        if (column == 0 && role == CTreeView::SortedRole)
            return &CKeyedNode::m_sorted;
        return nullptr;
    }

    std::optional<QVariant> m_tag;
    std::optional<QVariant> m_key;
    std::optional<QVariant> m_checked;
    std::optional<QVariant> m_sorted;
};

// The node's text and key; its one column needs no list of texts.
QTreeWidgetItem* KeyedNode(const QString& key, const QString& text)
{
    return new CKeyedNode(key, text);
}

} // namespace

QTreeWidgetItem* CTreeView::NewNode(const QString& key, const QString& text) const
{
    QTreeWidgetItem* node = KeyedNode(key, text);
    if (m_checkBoxes)
        node->setCheckState(0, Qt::Unchecked);
    return node;
}

QTreeWidgetItem* CTreeView::NewNode(const QString& key, const QString& text, bool checked) const
{
    QTreeWidgetItem* node = KeyedNode(key, text);
    SetChecked(node, checked);
    return node;
}

void CTreeView::ReserveNodes(int32_t count)
{
    if (count <= NodeCount())
        return;
    m_nodes.reserve(static_cast<size_t>(count));
    m_nodesByKey.reserve(count);
}

void CTreeView::Register(QTreeWidgetItem* node)
{
    m_nodes.push_back(node);
    // One look-up: a key met for the first time gets a null slot to fill.
    QTreeWidgetItem*& first = m_nodesByKey[Key(node)];
    if (!first)
        first = node;
    else
        m_sharedKeys = true;
}

QTreeWidgetItem* CTreeView::AddNode(QTreeWidgetItem* parent, const QString& key, const QString& text)
{
    return AddNode(parent, NewNode(key, text));
}

QTreeWidgetItem* CTreeView::AddNode(QTreeWidgetItem* parent, QTreeWidgetItem* node)
{
    QTreeWidgetItem* holder = parent ? parent : invisibleRootItem();
    const int place = Sorted(parent) ? SortedPlace(holder, node->text(0)) : holder->childCount();
    holder->insertChild(place, node);
    Register(node);
    return node;
}

void CTreeView::AddNodes(QTreeWidgetItem* parent, const QList<QTreeWidgetItem*>& nodes)
{
    if (nodes.isEmpty())
        return;
    QTreeWidgetItem* holder = parent ? parent : invisibleRootItem();
    for (QTreeWidgetItem* node : nodes)
        Register(node);
    if (!Sorted(parent)) {
        holder->addChildren(nodes);
        return;
    }
    // Equal texts keep the order they were given in, after the siblings
    // already there; nodes given in order are taken as they are.
    const bool given = std::is_sorted(nodes.begin(), nodes.end(), [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return ListTextLess(a->text(0), b->text(0));
    });
    const QList<QTreeWidgetItem*> ordered = given ? nodes : InTextOrder(nodes);
    if (holder->childCount() == 0) {
        holder->addChildren(ordered);
        return;
    }
    for (QTreeWidgetItem* node : ordered)
        holder->insertChild(SortedPlace(holder, node->text(0)), node);
}

QTreeWidgetItem* CTreeView::Node(int32_t index) const
{
    if (index < 1 || index > NodeCount())
        return nullptr;
    return m_nodes[static_cast<size_t>(index - 1)];
}

int32_t CTreeView::NodeIndex(const QTreeWidgetItem* node) const
{
    const auto found = std::find(m_nodes.begin(), m_nodes.end(), node);
    return found == m_nodes.end() ? 0 : static_cast<int32_t>(found - m_nodes.begin()) + 1;
}

bool CTreeView::RemoveNode(int32_t index)
{
    QTreeWidgetItem* node = Node(index);
    if (!node)
        return false;
    delete node;   // the model's removal takes it out of the collection
    return true;
}

QString CTreeView::Key(const QTreeWidgetItem* node)
{
    return node ? node->data(0, KeyRole).toString() : QString();
}

bool CTreeView::Checked(const QTreeWidgetItem* node) const
{
    if (!node)
        return false;
    // Read as the number the check box stores: a cast to the enum goes
    // through the meta-type conversion, which was 30 % of the Generate SQL
    // folder rule's walk over 16,500 nodes (open budget 100 ms).
    if (m_checkBoxes)
        return node->data(0, Qt::CheckStateRole).toInt() == Qt::Checked;
    return node->data(0, CheckedRole).toBool();
}

void CTreeView::SetChecked(QTreeWidgetItem* node, bool checked) const
{
    if (!node)
        return;
    node->setData(0, CheckedRole, checked);
    if (m_checkBoxes)
        node->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void CTreeView::SetCheckBoxes(bool checkBoxes)
{
    m_checkBoxes = checkBoxes;
    for (QTreeWidgetItem* node : m_nodes) {
        if (checkBoxes)
            node->setCheckState(0, node->data(0, CheckedRole).toBool() ? Qt::Checked : Qt::Unchecked);
        else
            node->setData(0, Qt::CheckStateRole, QVariant());
    }
}

bool CTreeView::Bold(const QTreeWidgetItem* node)
{
    return node && node->font(0).bold();
}

void CTreeView::SetBold(QTreeWidgetItem* node, bool bold)
{
    if (!node)
        return;
    QFont font = node->font(0);
    font.setBold(bold);
    node->setFont(0, font);
}

bool CTreeView::Sorted(const QTreeWidgetItem* node) const
{
    return node ? node->data(0, SortedRole).toBool() : m_rootsSorted;
}

void CTreeView::SetSorted(QTreeWidgetItem* node, bool sorted)
{
    if (node)
        node->setData(0, SortedRole, sorted);
    else
        m_rootsSorted = sorted;
    if (sorted)
        SortChildren(node);
}

namespace {

// Which nodes were open or selected, and the current node: taking nodes out
// of the tree forgets them, and the view may pick and select another current
// node meanwhile. Putting back gives the selection and the current node as
// they were, the current node selected only if it was.
class KeptNodeStates {
public:
    explicit KeptNodeStates(const QTreeWidget& tree) : m_current(tree.currentItem()), m_selected(tree.selectedItems()) {}
    // The open ones among the node and its descendants.
    void Note(QTreeWidgetItem* item)
    {
        if (item->isExpanded())
            m_opened.push_back(item);
        for (int child = 0; child < item->childCount(); ++child)
            Note(item->child(child));
    }
    void PutBack(QTreeWidget& tree) const
    {
        for (QTreeWidgetItem* each : m_opened)
            each->setExpanded(true);
        tree.clearSelection();
        if (m_current && tree.currentItem() != m_current)
            tree.setCurrentItem(m_current, 0, QItemSelectionModel::NoUpdate);
        for (QTreeWidgetItem* each : m_selected)
            each->setSelected(true);
    }

private:
    QTreeWidgetItem* m_current;
    QList<QTreeWidgetItem*> m_selected;
    QList<QTreeWidgetItem*> m_opened;
};

} // namespace

void CTreeView::SortChildren(QTreeWidgetItem* node)
{
    QTreeWidgetItem* holder = node ? node : invisibleRootItem();
    // Children already in order stay where they are.
    bool ordered = true;
    for (int child = 1; child < holder->childCount() && ordered; ++child)
        ordered = !ListTextLess(holder->child(child)->text(0), holder->child(child - 1)->text(0));
    if (ordered)
        return;
    if (MoveSingleMisplacedChild(holder))
        return;
    // Taking the children out forgets which of them were open, selected or
    // current; put that back once they stand in order.
    KeptNodeStates kept(*this);
    for (int child = 0; child < holder->childCount(); ++child)
        kept.Note(holder->child(child));
    const QSignalBlocker quiet(this);
    m_reordering = true;
    const QList<QTreeWidgetItem*> children = InTextOrder(holder->takeChildren());
    m_reordering = false;
    holder->addChildren(children);
    kept.PutBack(*this);
}

bool CTreeView::MoveSingleMisplacedChild(QTreeWidgetItem* holder)
{
    // A renamed node is the one child out of place: it stands at the first
    // descent or just before it, and the others are in order without it.
    const int count = holder->childCount();
    int descent = 1;
    while (descent < count && !ListTextLess(holder->child(descent)->text(0), holder->child(descent - 1)->text(0)))
        ++descent;
    const auto orderedWithout = [holder, count](int skipped) {
        const QTreeWidgetItem* previous = nullptr;
        for (int child = 0; child < count; ++child) {
            if (child == skipped)
                continue;
            const QTreeWidgetItem* each = holder->child(child);
            if (previous && ListTextLess(each->text(0), previous->text(0)))
                return false;
            previous = each;
        }
        return true;
    };
    int misplaced = -1;
    if (orderedWithout(descent))
        misplaced = descent;
    else if (orderedWithout(descent - 1))
        misplaced = descent - 1;
    if (misplaced < 0)
        return false;
    QTreeWidgetItem* node = holder->child(misplaced);
    const QString text = node->text(0);
    // Its place among the others as a stable sort gives it: after those that
    // sort before it, and among equal texts by where it stood.
    int low = 0;
    int high = count - 1;
    const auto other = [holder, misplaced](int at) { return holder->child(at < misplaced ? at : at + 1); };
    int first = low;
    for (int lo = low, hi = high; lo < hi;) {
        const int middle = lo + (hi - lo) / 2;
        if (ListTextLess(other(middle)->text(0), text))
            lo = middle + 1;
        else
            hi = middle;
        first = lo;
    }
    int last = first;
    for (int lo = first, hi = high; lo < hi;) {
        const int middle = lo + (hi - lo) / 2;
        if (ListTextLess(text, other(middle)->text(0)))
            hi = middle;
        else
            lo = middle + 1;
        last = lo;
    }
    const int place = std::clamp(misplaced, first, last);
    if (place == misplaced)
        return false;
    // Taking it out forgets whether it and its descendants were open or
    // selected and whether it was current; put that back.
    KeptNodeStates kept(*this);
    kept.Note(node);
    const QSignalBlocker quiet(this);
    m_reordering = true;
    holder->takeChild(misplaced);
    m_reordering = false;
    holder->insertChild(place, node);
    kept.PutBack(*this);
    return true;
}

int32_t CTreeView::StateImage(const QTreeWidgetItem* node)
{
    return node ? node->data(0, StateImageRole).toInt() : 0;
}

void CTreeView::SetStateImage(QTreeWidgetItem* node, int32_t index)
{
    if (node)
        node->setData(0, StateImageRole, index > 0 ? QVariant(index) : QVariant());
}

void CTreeView::SetStateImages(const TreeImageList& images)
{
    m_stateImages = images;
    viewport()->update();
}

QRect CTreeView::StateImageRect(const QTreeWidgetItem* node) const
{
    if (!node || StateImage(node) <= 0)
        return QRect();
    const QRect row = visualItemRect(node);
    if (!row.isValid())
        return QRect();
    return QRect(row.left(), row.top() + (row.height() - kStateImageSize) / 2, kStateImageSize, kStateImageSize);
}

void CTreeView::EnsureVisible(QTreeWidgetItem* node)
{
    if (!node)
        return;
    for (QTreeWidgetItem* ancestor = node->parent(); ancestor; ancestor = ancestor->parent())
        ancestor->setExpanded(true);
    scrollToItem(node);
}

QTreeWidgetItem* CTreeView::Parent(const QTreeWidgetItem* node)
{
    return node ? node->parent() : nullptr;
}

QTreeWidgetItem* CTreeView::FirstChild(const QTreeWidgetItem* node) const
{
    return node && node->childCount() > 0 ? node->child(0) : nullptr;
}

QTreeWidgetItem* CTreeView::Sibling(const QTreeWidgetItem* node, int step) const
{
    if (!node)
        return nullptr;
    const QTreeWidgetItem* holder = node->parent() ? node->parent() : invisibleRootItem();
    const int place = holder->indexOfChild(const_cast<QTreeWidgetItem*>(node));
    if (place < 0)
        return nullptr;
    if (step == 0)
        return holder->child(holder->childCount() - 1);
    return holder->child(place + step);
}

QTreeWidgetItem* CTreeView::NextSibling(const QTreeWidgetItem* node) const
{
    return Sibling(node, 1);
}

QTreeWidgetItem* CTreeView::PreviousSibling(const QTreeWidgetItem* node) const
{
    return Sibling(node, -1);
}

QTreeWidgetItem* CTreeView::LastSibling(const QTreeWidgetItem* node) const
{
    return Sibling(node, 0);
}

int32_t CTreeView::ChildCount(const QTreeWidgetItem* node) const
{
    return node ? node->childCount() : 0;
}
