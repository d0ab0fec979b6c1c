// Tree-view helpers over CTreeView.

#include "modTreeViewUtilities.h"

#include "modGraphicsValues.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>

#include <limits>

namespace {

// Measures, searches, selects, expands, checks and bolds the nodes of a CTreeView. Nodes are
// reached by an index from 1, by key or as item pointers, and the tree's current item serves as
// the selection throughout. Expanding and collapsing finish by choosing a node through
// SelectTreeViewNodeByKey, which first clears the old selection. Text measurements are shared by
// the hit test, the tooltips and the automatic width. Functions with a handler report a failure
// and return a fallback value; a null tree is either passed over quietly or raised as an error
// through Require.
constexpr int32_t kStateImageFactor = 4096;
// Dynamic properties on the tree: this one is the on/off switch for the tooltips, the next records
// that the event filter is installed.
const char* const kItemToolTips = "ItemToolTips";
const char* const kItemToolTipFilter = "ItemToolTipFilter";

// Turns a null pointer into a raised error, so that the caller's handler reports it; functions
// that test for null themselves return without a report.
void Require(const void* object)
{
    if (!object)
        RaiseObjectNotSet();
}

QString TreeViewProcedure(const char* name)
{
    return QStringLiteral("modTreeViewUtilities::") + QLatin1String(name);
}

// The node's text rectangle in viewport pixels.
QRect TextRect(CTreeView* tree, QTreeWidgetItem* item)
{
    // A node hidden under a collapsed parent has no valid row rectangle, and the empty result
    // tells callers so.
    QRect row = tree->visualItemRect(item);
    if (!row.isValid())
        return QRect();
    // The text starts after the state image (18 pixels) and the icon (its width plus 4), when the
    // node has them. A row at 20 with a state image and a 16-pixel icon puts the text at 20 + 18 +
    // 20 = 58.
    int left = row.left();
    if (CTreeView::StateImage(item) > 0)
        left += 18;
    if (!item->icon(0).isNull())
        left += tree->iconSize().width() + 4;
    const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
    const int width = QFontMetrics(item->font(0)).horizontalAdvance(item->text(0)) + 2 * margin;
    return QRect(left, row.top(), width, row.height());
}

// Right and bottom lie one past the last pixel, unlike QRect::right() and bottom(): left 10 with
// width 30 gives right 40, not 39.
udtRectangle ToRectangle(const QRect& rect)
{
    if (!rect.isValid())
        return udtRectangle();
    return udtRectangle{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

// Shows a cut-off node's whole text as the tree's own tooltip while on.
class ItemToolTipFilter : public QObject {
public:
    explicit ItemToolTipFilter(CTreeView* tree) : QObject(tree), m_tree(tree) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The switch is read at each tooltip event, so turning the tooltips off needs no removal
        // of the filter.
        if (event->type() != QEvent::ToolTip || !m_tree->property(kItemToolTips).toBool())
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        // The filter sits on the viewport, so the event's position is already in viewport pixels.
        // The last argument asks for a node only when its text is cut off.
        QTreeWidgetItem* item = HitTestTreeView(m_tree, help->pos(), true);
        if (item)
            QToolTip::showText(help->globalPos(), item->text(0), m_tree->viewport());
        else
            QToolTip::hideText();
        // The event counts as handled even when no text is shown, which keeps the view's own
        // tooltip from appearing.
        return true;
    }

private:
    CTreeView* m_tree;
};

// Sets the nodes under the given one but not that node itself; without recursive it stops at the
// direct children.
void SetCheckedUnder(CTreeView* tree, QTreeWidgetItem* node, bool recursive, bool checked)
{
    for (int child = 0; child < node->childCount(); ++child) {
        QTreeWidgetItem* item = node->child(child);
        tree->SetChecked(item, checked);
        if (recursive)
            SetCheckedUnder(tree, item, true, checked);
    }
}

// Shared by the check and uncheck functions; the name makes a failure report carry the public
// function's name.
void SetCheckedBelow(CTreeView* tree, int32_t index, bool recursive, bool checked, const char* name)
{
    try {
        if (!tree || index <= 0 || index >= tree->NodeCount())
            return;
        BeginUpdate(tree);
        SetCheckedUnder(tree, tree->Node(index), recursive, checked);
        EndUpdate(tree);
        tree->viewport()->update();
    } catch (...) {
        ReportFailure(TreeViewProcedure(name));
        // The handler ends the update and repaints as the normal path does, since the failure may
        // have come while the update was open.
        if (tree) {
            EndUpdate(tree);
            tree->viewport()->update();
        }
    }
}

void SetAllChecked(CTreeView* tree, bool checked, bool bold, const char* name)
{
    try {
        Require(tree);
        const int32_t count = tree->NodeCount();
        // The first bound leaves out nodes added during the loop, the second stops it from reading
        // past the end if nodes disappear.
        for (int32_t index = 1; index <= count && index <= tree->NodeCount(); ++index) {
            QTreeWidgetItem* node = tree->Node(index);
            // Only root nodes are handled here; the recursive call below reaches their
            // descendants.
            if (node->parent())
                continue;
            tree->SetChecked(node, checked);
            SetCheckedBelow(tree, index, true, checked, checked ? "CheckChildNodes" : "UnCheckChildNodes");
            // When checking, bold goes on by the rules of BoldNodeTree without allNodes; when
            // unchecking, it is taken off the whole subtree.
            if (bold && checked)
                BoldNodeTree(node, false);
            else if (bold)
                UnBoldNodeTree(node);
        }
    } catch (...) {
        ReportFailure(TreeViewProcedure(name));
    }
}

} // namespace

// ---- Item-level helpers ------------------------------------------------------

QTreeWidgetItem* TreeView_GetChild(CTreeView* tree, QTreeWidgetItem* item)
{
    return tree ? tree->FirstChild(item) : nullptr;
}

QTreeWidgetItem* TreeView_GetNextSibling(CTreeView* tree, QTreeWidgetItem* item)
{
    return tree ? tree->NextSibling(item) : nullptr;
}

QTreeWidgetItem* TreeView_GetParent(CTreeView* tree, QTreeWidgetItem* item)
{
    return tree ? CTreeView::Parent(item) : nullptr;
}

QTreeWidgetItem* TreeView_GetSelection(CTreeView* tree)
{
    return tree ? tree->currentItem() : nullptr;
}

QTreeWidgetItem* TreeView_GetRoot(CTreeView* tree)
{
    return tree && tree->topLevelItemCount() > 0 ? tree->topLevelItem(0) : nullptr;
}

void TreeView_SetImageList(CTreeView* tree, const TreeImageList& images, int32_t kind)
{
    try {
        Require(tree);
        // Any kind other than TVSIL_STATE sets the normal images.
        if (kind == TVSIL_STATE)
            tree->SetStateImages(images);
        else
            tree->SetNormalImages(images);
    } catch (...) {
        ReportFailure(TreeViewProcedure("TreeView_SetImageList"));
    }
}

QTreeWidgetItem* TreeView_HitTest(CTreeView* tree, const QPoint& point, bool* onStateImage)
{
    // The flag is cleared before the null test, so it is defined on each return; the caller may
    // pass null when it does not need it.
    if (onStateImage)
        *onStateImage = false;
    if (!tree)
        return nullptr;
    QTreeWidgetItem* item = tree->itemAt(point);
    if (item && onStateImage)
        *onStateImage = tree->StateImageRect(item).contains(point);
    return item;
}

int32_t GetIndexStateImage(int32_t index)
{
    try {
        // The product is formed in 64 bits so that an overflow can be seen: 2 gives 8192, 524287
        // is the largest index that fits, and 524288 gives 2147483648, which raises the error and
        // returns 0.
        const int64_t state = static_cast<int64_t>(index) * kStateImageFactor;
        if (state > std::numeric_limits<int32_t>::max() || state < std::numeric_limits<int32_t>::min())
            RaiseError(6, QStringLiteral("Overflow"));
        return static_cast<int32_t>(state);
    } catch (...) {
        ReportFailure(TreeViewProcedure("GetIndexStateImage"));
        return 0;
    }
}

int32_t GetStateImageIndex(int32_t state)
{
    // Dividing as double keeps the fraction for the rounding: 8192 gives 2.0, while 10240 gives
    // 2.5 and not a truncated 2.
    return RoundHalfEven(static_cast<double>(state) / kStateImageFactor);
}

int32_t GetTreeViewItemStateImage(CTreeView* tree, QTreeWidgetItem* item)
{
    if (!tree || !item)
        return 0;
    return CTreeView::StateImage(item);
}

bool SetTreeViewItemStateImage(CTreeView* tree, QTreeWidgetItem* item, int32_t index)
{
    if (!tree || !item)
        return false;
    CTreeView::SetStateImage(item, index);
    return true;
}

bool SetTreeViewBoldState(CTreeView* tree, QTreeWidgetItem* item, bool bold)
{
    if (!tree || !item)
        return false;
    CTreeView::SetBold(item, bold);
    return true;
}

QTreeWidgetItem* HitTestTreeView(CTreeView* tree, const QPoint& point, bool clippedOnly)
{
    QTreeWidgetItem* node = nullptr;
    try {
        Require(tree);
        node = tree->itemAt(point);
        // Without clippedOnly the node under the point is the answer, whether or not its text
        // fits.
        if (!node || !clippedOnly)
            return node;
        const QRect text = TextRect(tree, node);
        const QSize viewport = tree->viewport()->size();
        // The text must lie inside the viewport on all four sides. In a viewport 200 wide, text
        // from 150 with width 60 ends at 210, so its node counts as cut off and is returned.
        const bool fits = text.left() >= 0 && text.top() >= 0 && text.left() + text.width() <= viewport.width()
            && text.top() + text.height() <= viewport.height();
        return fits ? nullptr : node;
    } catch (...) {
        ReportFailure(TreeViewProcedure("HitTestTreeView"));
        return node;
    }
}

udtRectangle GetTreeViewNodeRectangle(CTreeView* tree, QTreeWidgetItem* item, bool textOnly)
{
    try {
        Require(tree);
        Require(item);
        // textOnly measures the text alone; otherwise the rectangle is the one the view gives for
        // the whole item.
        return ToRectangle(textOnly ? TextRect(tree, item) : tree->visualItemRect(item));
    } catch (...) {
        ReportFailure(TreeViewProcedure("GetTreeViewNodeRectangle"));
        return udtRectangle();
    }
}

// Returns the node's text rectangle, widened to take in its visible descendants when descend is
// set. Only left and right grow; top and bottom remain those of the node itself. Collapsed nodes
// are not entered, so hidden children do not count.
udtRectangle GetNodeAutosizeWidth(CTreeView* tree, QTreeWidgetItem* item, bool descend)
{
    udtRectangle rect;
    try {
        Require(tree);
        if (tree->NodeCount() == 0 || !item)
            return rect;
        rect = GetTreeViewNodeRectangle(tree, item, true);
        if (item->isExpanded() && descend) {
            for (int child = 0; child < item->childCount(); ++child) {
                const udtRectangle inner = GetNodeAutosizeWidth(tree, item->child(child), true);
                rect.left = std::min(rect.left, inner.left);
                rect.right = std::max(rect.right, inner.right);
            }
        }
        return rect;
    } catch (...) {
        ReportFailure(TreeViewProcedure("GetNodeAutosizeWidth"));
        return rect;
    }
}

int32_t GetTreeViewAutoSizeWidth(CTreeView* tree)
{
    try {
        Require(tree);
        // Both limits start at 0, so the left edge counts only when it is negative, as in a tree
        // scrolled sideways. Limits of -30 and 170 give 200, and the margin of 5 makes 205, before
        // any scroll bar. A tree without nodes starts from 0.
        int32_t minLeft = 0;
        int32_t maxRight = 0;
        if (tree->NodeCount() != 0) {
            for (int root = 0; root < tree->topLevelItemCount(); ++root) {
                const udtRectangle rect = GetNodeAutosizeWidth(tree, tree->topLevelItem(root), true);
                minLeft = std::min(minLeft, rect.left);
                maxRight = std::max(maxRight, rect.right);
            }
        }
        int32_t width = maxRight - minLeft;
        if (WindowHasScrollbar(tree, true))
            width += tree->verticalScrollBar()->sizeHint().width();
        return width + 5;
    } catch (...) {
        ReportFailure(TreeViewProcedure("GetTreeViewAutoSizeWidth"));
        return 0;
    }
}

void EnableTreeViewToolTips(CTreeView* tree, bool enable)
{
    try {
        if (!tree)
            return;
        // The filter is installed once per tree, on the first call, even if that call turns the
        // tooltips off. Later calls only change the switch, so repeated calls do not stack
        // filters.
        if (!tree->property(kItemToolTipFilter).toBool()) {
            auto* filter = new ItemToolTipFilter(tree);
            tree->viewport()->installEventFilter(filter);
            tree->setProperty(kItemToolTipFilter, true);
        }
        tree->setProperty(kItemToolTips, enable);
    } catch (...) {
        ReportFailure(TreeViewProcedure("EnableTreeViewToolTips"));
    }
}

void SetTreeViewBackColor(CTreeView* tree, int32_t color)
{
    try {
        if (!tree)
            return;
        const QColor background = ColorFromRGB(color);
        // Each node gets its own background and the palette gets the same colour for the area
        // without nodes. A node added later has only the palette colour until this is called
        // again.
        for (int32_t index = 1; index <= tree->NodeCount(); ++index)
            tree->Node(index)->setBackground(0, background);
        QPalette palette = tree->palette();
        palette.setColor(QPalette::Base, background);
        tree->setPalette(palette);
    } catch (...) {
        ReportFailureLine(QStringLiteral("modTreeViewUtilities::SetTreeVeiwBackColor().  "));
    }
}

// ---- Node-level helpers ------------------------------------------------------

void ExpandAllTreeViewNodes(CTreeView* tree)
{
    try {
        if (!tree || tree->NodeCount() == 0)
            return;
        // The current node is remembered by key before anything expands, and is selected and
        // brought into view again at the end.
        const QString key = CTreeView::Key(tree->currentItem());
        const int32_t count = tree->NodeCount();
        for (int32_t index = 1; index <= count; ++index)
            tree->Node(index)->setExpanded(true);
        if (!key.isEmpty()) {
            SelectTreeViewNodeByKey(tree, key, false, false, true);
        } else if (tree->NodeCount() > 0) {
            // Making an item current can scroll the view to it. Automatic scrolling is switched
            // off for that one step and then put back to what it was.
            const bool autoScroll = tree->hasAutoScroll();
            tree->setAutoScroll(false);
            tree->setCurrentItem(GetRootNode(tree->Node(1)));
            tree->setAutoScroll(autoScroll);
        }
    } catch (...) {
        ReportFailure(TreeViewProcedure("ExpandAllTreeViewNodes"));
    }
}

// Lists the keys of the expanded nodes in index order. The tree must not be null.
QStringList ExpandedNodeKeys(const CTreeView* tree)
{
    QStringList keys;
    for (int32_t i = 1; i <= tree->NodeCount(); ++i) {
        const QTreeWidgetItem* node = tree->Node(i);
        if (node->isExpanded())
            keys.append(CTreeView::Key(node));
    }
    return keys;
}

void CollapseAllTreeViewNodes(CTreeView* tree)
{
    try {
        if (!tree || tree->NodeCount() == 0)
            return;
        // The root above the current node is kept rather than the node itself, which would be
        // hidden once its root is collapsed. The selection therefore moves up to that root.
        QTreeWidgetItem* keep = GetRootNode(tree->currentItem());
        for (QTreeWidgetItem* root = tree->LastSibling(GetRootNode(tree->Node(1))); root;
             root = tree->PreviousSibling(root))
            CollapseTreeViewNodeTree(tree, root);
        if (keep)
            SelectTreeViewNodeByKey(tree, CTreeView::Key(keep), false, false, true);
    } catch (...) {
        ReportFailure(TreeViewProcedure("CollapseAllTreeViewNodes"));
    }
}

// Collapses the children, last to first, before the node itself, so that opening the node later
// shows its whole subtree closed.
void CollapseTreeViewNodeTree(CTreeView* tree, QTreeWidgetItem* node)
{
    try {
        Require(tree);
        Require(node);
        for (QTreeWidgetItem* child = tree->LastSibling(tree->FirstChild(node)); child;
             child = tree->PreviousSibling(child))
            CollapseTreeViewNodeTree(tree, child);
        node->setExpanded(false);
    } catch (...) {
        ReportFailure(TreeViewProcedure("CollapseTreeViewNodeTree"));
    }
}

bool IsKeyInTreeView(CTreeView* tree, const QString& key, int32_t& index)
{
    // The index is 0 whenever the result is false: for an empty key, an unknown key or a failure.
    index = 0;
    try {
        if (key.isEmpty())
            return false;
        Require(tree);
        QTreeWidgetItem* node = tree->NodeByKey(key);
        if (!node)
            return false;
        index = tree->NodeIndex(node);
        return index > 0;
    } catch (...) {
        ReportFailure(TreeViewProcedure("IsKeyInTreeView"));
        index = 0;
        return false;
    }
}

void SelectTreeViewNodeByKey(CTreeView* tree, const QString& key, bool collapseOthers, bool expand,
                             bool ensureVisible)
{
    try {
        Require(tree);
        // This must come before the collapse. It leaves no current node, so
        // CollapseAllTreeViewNodes finds no root to keep and does not call back into this
        // function.
        DeselectAllTreeViewNodes(tree);
        if (collapseOthers)
            CollapseAllTreeViewNodes(tree);
        // An empty or unknown key leaves the tree with nothing selected, and the expand and
        // ensureVisible steps then have no node to act on.
        if (QTreeWidgetItem* node = key.isEmpty() ? nullptr : tree->NodeByKey(key)) {
            tree->setCurrentItem(node);
            node->setSelected(true);
        }
        if (QTreeWidgetItem* selected = tree->currentItem()) {
            if (ensureVisible)
                tree->EnsureVisible(selected);
            if (expand)
                selected->setExpanded(true);
        }
    } catch (...) {
        ReportFailure(TreeViewProcedure("SelectTreeViewNodeByKey"));
    }
}

void DeselectAllTreeViewNodes(CTreeView* tree)
{
    try {
        Require(tree);
        // Only the selected nodes change.
        for (QTreeWidgetItem* node : tree->selectedItems())
            node->setSelected(false);
        // The current item is cleared as well as the selection marks, because the other functions
        // here read the selection from it.
        tree->setCurrentItem(nullptr);
    } catch (...) {
        ReportFailure(TreeViewProcedure("DeselectAllTreeViewNodes"));
    }
}

bool DeleteChildNodes(CTreeView* tree, int32_t index)
{
    try {
        Require(tree);
        // A missing node is raised as an error and ends in false, while a node without children
        // still gives true.
        QTreeWidgetItem* node = tree->Node(index);
        Require(node);
        // Taken out in one step: the tree forgets them all at once.
        qDeleteAll(node->takeChildren());
        return true;
    } catch (...) {
        ReportFailure(TreeViewProcedure("DeleteChildNodes"));
        return false;
    }
}

void SortTreeView(CTreeView* tree)
{
    try {
        if (!tree)
            return;
        // The null node stands for the top level; the loop then sets sorting for the children of
        // each node.
        tree->SetSorted(nullptr, true);
        for (int32_t index = 1; index <= tree->NodeCount(); ++index)
            tree->SetSorted(tree->Node(index), true);
    } catch (...) {
        ReportFailure(TreeViewProcedure("SortTreeView"));
    }
}

QTreeWidgetItem* GetRootNode(QTreeWidgetItem* node)
{
    // A null node comes back as null, so callers can pass the current item without testing it
    // first.
    while (node && node->parent())
        node = node->parent();
    return node;
}

QTreeWidgetItem* GetFirstNode(CTreeView* tree)
{
    if (!tree || tree->NodeCount() == 0)
        return nullptr;
    // Node 1 is only a starting point: the walk climbs to its root and then goes back along the
    // siblings until none comes before.
    QTreeWidgetItem* node = GetRootNode(tree->Node(1));
    while (QTreeWidgetItem* previous = tree->PreviousSibling(node))
        node = previous;
    return node;
}

void CheckChildNodes(CTreeView* tree, int32_t index, bool recursive)
{
    SetCheckedBelow(tree, index, recursive, true, "CheckChildNodes");
}

void UnCheckChildNodes(CTreeView* tree, int32_t index, bool recursive)
{
    SetCheckedBelow(tree, index, recursive, false, "UnCheckChildNodes");
}

void CheckAllNodes(CTreeView* tree, bool bold)
{
    SetAllChecked(tree, true, bold, "CheckAllNodes");
}

void UnCheckAllNodes(CTreeView* tree, bool unbold)
{
    SetAllChecked(tree, false, unbold, "UnCheckAllNodes");
}

void BoldNodeTree(QTreeWidgetItem* node, bool allNodes)
{
    try {
        if (!node)
            return;
        // A leaf turns bold only with allNodes; without it, bold marks the nodes that have
        // children.
        if (node->childCount() > 0 || allNodes) {
            CTreeView::SetBold(node, true);
            // Whether the children are visited rests on the first child alone.
            QTreeWidgetItem* first = node->childCount() > 0 ? node->child(0) : nullptr;
            // With allNodes each level is visited down to the leaves. Without it, a node whose
            // first child is a leaf ends the descent there.
            if (first && (first->childCount() > 0 || allNodes)) {
                for (int child = 0; child < node->childCount(); ++child)
                    BoldNodeTree(node->child(child), allNodes);
            }
        }
    } catch (...) {
        ReportFailure(TreeViewProcedure("BoldNodeTree"));
    }
}

// Takes bold off the node and its whole subtree without the leaf test of BoldNodeTree, so it also
// undoes a call made with allNodes.
void UnBoldNodeTree(QTreeWidgetItem* node)
{
    try {
        if (!node)
            return;
        CTreeView::SetBold(node, false);
        for (int child = 0; child < node->childCount(); ++child)
            UnBoldNodeTree(node->child(child));
    } catch (...) {
        ReportFailure(TreeViewProcedure("UnBoldNodeTree"));
    }
}

// Returns whether a node below the given one is checked; the state of the node itself does not
// count. With recursive the whole subtree is examined, otherwise the direct children only.
bool AreChildNodesChecked(CTreeView* tree, QTreeWidgetItem* node, bool recursive, bool& allChecked,
                          bool& noChildren)
{
    allChecked = false;
    noChildren = false;
    try {
        Require(tree);
        Require(node);
        bool anyChecked = false;
        bool someUnchecked = false;
        if (node->childCount() == 0) {
            // Without children the result is false and allChecked stays false; noChildren tells
            // this case apart from children that are all unchecked.
            noChildren = true;
            return false;
        }
        for (int child = 0; child < node->childCount(); ++child) {
            QTreeWidgetItem* item = node->child(child);
            if (tree->Checked(item))
                anyChecked = true;
            else
                someUnchecked = true;
            if (recursive) {
                bool subAll = false;
                bool subNone = false;
                // The subtree's answer is merged with the child's own mark. A checked child with
                // one checked and one unchecked child of its own gives true with allChecked false.
                if (AreChildNodesChecked(tree, item, true, subAll, subNone)) {
                    anyChecked = true;
                    if (!subAll)
                        someUnchecked = true;
                } else if (!subNone) {
                    // The child has children of its own and none is checked. A leaf adds nothing
                    // here, since its own mark was counted above.
                    someUnchecked = true;
                }
            }
        }
        allChecked = !someUnchecked;
        return anyChecked;
    } catch (...) {
        ReportFailure(TreeViewProcedure("AreChildNodesChecked"));
        allChecked = false;
        return false;
    }
}

void GetSelectedTreeViewItemKey(CTreeView* tree, QString& key, QString& neighbourKey)
{
    key.clear();
    neighbourKey.clear();
    try {
        Require(tree);
        QTreeWidgetItem* selected = tree->currentItem();
        if (!selected)
            return;
        key = CTreeView::Key(selected);
        // The neighbour is the sibling before, else the one after, else the parent. Among A, B and
        // C, selecting B gives A and selecting A gives B; an only child gives its parent, and a
        // lone root leaves the key empty.
        QTreeWidgetItem* neighbour = tree->PreviousSibling(selected);
        if (!neighbour)
            neighbour = tree->NextSibling(selected);
        if (!neighbour)
            neighbour = selected->parent();
        if (neighbour)
            neighbourKey = CTreeView::Key(neighbour);
    } catch (...) {
        ReportFailure(TreeViewProcedure("GetSelectedTreeViewItemKey"));
    }
}
