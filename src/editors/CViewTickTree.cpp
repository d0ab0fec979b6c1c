// The view editor's tick tree: the deferred and the quiet tick, the keys, the tip, the refill and "Set in SQL".
#include "CViewTickTree.h"

#include "CDialogForm.h"
#include "CToolTip.h"
#include "CTreeView.h"
#include "CWidgetUpdateFreeze.h"
#include "modDialogControls.h"
#include "modInputCodes.h"
#include "modTreeViewUtilities.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

#include <type_traits>

namespace ve = vieweditor;

// Drives a check-box tree for an owner that supplies callbacks and command buttons. A click on a
// box reaches the owner's ticked callback on a later turn of the event loop, carried by the node's
// key; Space and Delete change the box with signals blocked and call it directly. Command keys and
// double-clicks press the owner's buttons, so a disabled button makes them do nothing. Fill
// deletes and remakes the items, so a node pointer is no good after it, and open nodes and the
// selection are carried across by key.
CViewTickTree::CViewTickTree(CDialogForm& dialog, CTreeView* tree, Answers answers)
    : m_dialog(dialog), m_tree(tree), m_answers(std::move(answers))
{
    m_tree->SetCheckBoxes(true);
    // Tracking makes mouse moves arrive with no button pressed, which the tip in eventFilter
    // depends on.
    m_tree->setMouseTracking(true);
    m_tree->viewport()->installEventFilter(this);
    m_tip = NewTip(m_tree->viewport(), m_answers.tipVisible, m_answers.tipTitle);
    // A tick rebuilds the tree, so it is handled after the item's own
    // signal, the node found again by its key.
    connect(m_tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int column) {
        if (column != 0 || node == nullptr)
            return;
        // Ctrl is read now, since it may be up again by the time the timer runs.
        const bool ctrlClick = ShiftState(QApplication::keyboardModifiers()) == vbCtrlMask;
        // The key is captured by value because the node may be deleted before the call; a key that
        // is gone by then is dropped. With this object as context, the call is also dropped if the
        // object is destroyed first.
        QTimer::singleShot(0, this, [this, key = CTreeView::Key(node), ctrlClick] {
            if (QTreeWidgetItem* changed = m_tree->NodeByKey(key))
                m_answers.ticked(changed, ctrlClick);
        });
    });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, m_answers.edit, [this](const QTreeWidgetItem* node) {
        // A double-click on a node with children is left to the tree, which opens or closes it.
        if (node != nullptr && node->childCount() == 0)
            m_answers.edit->click();
    });
}

CViewTickTree::~CViewTickTree() = default;

QTreeWidgetItem* CViewTickTree::SelectedNode() const
{
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

void CViewTickTree::ExpandForAdd(bool all)
{
    if (all)
        return ExpandAllTreeViewNodes(m_tree);
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        if (QTreeWidgetItem* root = m_tree->topLevelItem(i); root->childCount() > 0)
            return root->setExpanded(true);
    }
}

// ---- the tip ------------------------------------------------------------------------------

std::unique_ptr<CToolTip> CViewTickTree::NewTip(QWidget* control, int32_t visible, const QString& title)
{
    auto tip = std::make_unique<CToolTip>();
    tip->setLngDelayTime(500);
    tip->setLngVisibleTime(visible);
    tip->setEnuStyle(1);
    tip->setEnuIcon(TTI_INFO);
    tip->setStrTipTitle(title);
    tip->CreateToolTip(control);
    return tip;
}

bool CViewTickTree::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && watched == m_tree->viewport()) {
        m_dialog.Trapped("eventFilter", false, [&] {
            QTreeWidgetItem* node =
                HitTestTreeView(m_tree, static_cast<QMouseEvent*>(event)->position().toPoint(), m_answers.tipClippedOnly);
            // Away from a node both texts become empty, so the tip of the last node does not
            // linger over blank space.
            const auto [title, text] = node ? m_answers.tip(node) : std::pair<QString, QString>();
            m_tip->setStrTipTitle(title);
            m_tip->setStrTipText(text);
        });
    }
    // The move is only watched, and the tree still handles it.
    return QObject::eventFilter(watched, event);
}

// ---- the refill ---------------------------------------------------------------------------

template <class NodeTree>
void CViewTickTree::Fill(const NodeTree& nodes, const QString& keyToSelect, bool keepExpanded, bool keepPlace)
{
    // The column tree's roots, its folders (the sources and the computed columns), have no box.
    constexpr bool rootBoxes = std::is_same_v<NodeTree, ve::FromObjectTree>;
    // The open keys and the scroll position are read before the clear, which loses both.
    const QStringList expanded = keepExpanded ? ExpandedNodeKeys(m_tree) : QStringList();
    const int scrolled = m_tree->verticalScrollBar()->value();
    CWidgetUpdateFreeze freeze(m_tree);
    freeze.BeginUpdate();
    m_tree->clear();
    std::vector<QTreeWidgetItem*> items;
    for (const auto& node : nodes.nodes) {
        // The items list runs parallel to the nodes, so a parent's index finds its item. For
        // parents -1, 0, 0 the first node becomes a root and the next two hang below items[0]; a
        // child listed before its parent would read past the end.
        QTreeWidgetItem* item = m_tree->AddNode(node.parent >= 0 ? items[size_t(node.parent)] : nullptr, node.key,
                                                node.text);
        item->setData(0, CTreeView::TagRole, node.tag);
        if (rootBoxes || node.parent >= 0) {
            m_tree->SetChecked(item, node.checked);
        } else {
            // An empty check state removes the box from the row, and without the flag ToggleTick
            // refuses the node too.
            item->setData(0, Qt::CheckStateRole, QVariant());
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        }
        CTreeView::SetBold(item, node.bold);
        items.push_back(item);
    }
    // Nodes are opened once all of them are in place, and keys that no longer exist are skipped.
    for (const QString& key : expanded) {
        if (QTreeWidgetItem* node = m_tree->NodeByKey(key))
            node->setExpanded(true);
    }
    // With keepPlace the selection moves without scrolling the tree.
    const bool autoScroll = m_tree->hasAutoScroll();
    m_tree->setAutoScroll(autoScroll && !keepPlace);
    SelectTreeViewNodeByKey(m_tree, keyToSelect, false, true, !keepPlace);
    m_tree->setAutoScroll(autoScroll);
    if (!keepPlace)
        return;
    // The scroll bar's range is stale until the items are laid out. Restoring 40 while the range
    // still ends at 0 would be cut to 0.
    m_tree->doItemsLayout();
    m_tree->verticalScrollBar()->setValue(scrolled);
    if (QTreeWidgetItem* selected = m_tree->currentItem()) {
        if (!m_tree->visualItemRect(selected).intersects(m_tree->viewport()->rect()))
            m_tree->EnsureVisible(selected);
    }
}

// The template's body is in this source file, so the two node tree types used elsewhere are
// instantiated here; another type would fail to link.
template void CViewTickTree::Fill(const ve::ColumnTree&, const QString&, bool, bool);
template void CViewTickTree::Fill(const ve::FromObjectTree&, const QString&, bool, bool);

// ---- ticks --------------------------------------------------------------------------------

void CViewTickTree::ToggleTick(QTreeWidgetItem* node)
{
    if (!(node->flags() & Qt::ItemIsUserCheckable))
        return;
    {
        // With signals blocked, itemChanged does not report the same tick a second time through
        // the timer. The block ends before the callback, whose refill needs the tree's signals.
        const QSignalBlocker quiet(m_tree);
        m_tree->SetChecked(node, !m_tree->Checked(node));
    }
    // The owner may refill the tree in this call, so the node must not be used after it.
    m_answers.ticked(node, false);
}

bool CViewTickTree::ClearSelected()
{
    QTreeWidgetItem* node = SelectedNode();
    if (node != nullptr && m_tree->Checked(node))
        ToggleTick(node);
    // The node may be deleted by now, so the pointer is only compared with null.
    return node != nullptr;
}

void CViewTickTree::SetAside()
{
    {
        // Blocking keeps the clearing and the new node from being reported to the owner as a
        // selection change or a tick.
        const QSignalBlocker quiet(m_tree);
        m_tree->clear();
        m_tree->SetCheckBoxes(false);
        m_tree->AddNode(nullptr, QString(), ve::SetInSQL);
    }
    SetItalicDisabled(m_tree);
    for (QAbstractButton* button : {m_answers.add, m_answers.edit, m_answers.remove})
        button->setEnabled(false);
}

// ---- keys ---------------------------------------------------------------------------------

bool CViewTickTree::IsCommandKey(const QKeyEvent* event)
{
    const int key = event->key();
    return ShiftState(event->modifiers()) == vbCtrlMask && (key == Qt::Key_A || key == Qt::Key_E || key == Qt::Key_D);
}

bool CViewTickTree::CommandKeyDown(const QKeyEvent* event)
{
    const bool ctrl = ShiftState(event->modifiers()) == vbCtrlMask;
    switch (event->key()) {
    case Qt::Key_A: if (ctrl) m_answers.add->click(); return true;
    case Qt::Key_E: if (ctrl) m_answers.edit->click(); return true;
    case Qt::Key_D: if (ctrl) m_answers.remove->click(); return true;
    // Delete is taken whatever modifiers are held, and IsCommandKey does not list it.
    case Qt::Key_Delete: m_answers.remove->click(); return true;
    default: return false;
    }
}

bool CViewTickTree::KeyDown(const QKeyEvent* event, bool onlyAsk)
{
    if (QApplication::focusWidget() != m_tree)
        return false;
    // The question is answered before CommandKeyDown, which would already press a button.
    if (onlyAsk)
        return IsCommandKey(event);
    if (CommandKeyDown(event))
        return true;
    // A letter such as X has printable text and is swallowed, while an arrow key has none and goes
    // on to move through the tree.
    if (event->key() != Qt::Key_Space)
        return !event->text().isEmpty() && event->text().at(0).isPrint();
    // The current node can be unselected, and Space then ticks nothing. The key is still taken, so
    // the tree does not act on it as well.
    if (QTreeWidgetItem* node = m_tree->currentItem(); node != nullptr && node->isSelected())
        ToggleTick(node);
    return true;
}
