#pragma once
// Helpers over CTreeView: items stand for item handles (null is none).
// Positions are 1-based node positions; points are viewport pixels.

#include "CTreeView.h"
#include "udtRectangle.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>

// ---- Item-level helpers ----
QTreeWidgetItem* TreeView_GetChild(CTreeView* tree, QTreeWidgetItem* item);
QTreeWidgetItem* TreeView_GetNextSibling(CTreeView* tree, QTreeWidgetItem* item);
QTreeWidgetItem* TreeView_GetParent(CTreeView* tree, QTreeWidgetItem* item);
QTreeWidgetItem* TreeView_GetSelection(CTreeView* tree);
QTreeWidgetItem* TreeView_GetRoot(CTreeView* tree);
// Kind 0: the normal images; 2 (TVSIL_STATE): the state images.
constexpr int32_t TVSIL_NORMAL = 0;
constexpr int32_t TVSIL_STATE = 2;
void TreeView_SetImageList(CTreeView* tree, const TreeImageList& images, int32_t kind);
// The item at the point; onStateImage tells whether the point is on its
// state image.
QTreeWidgetItem* TreeView_HitTest(CTreeView* tree, const QPoint& point, bool* onStateImage = nullptr);

int32_t GetIndexStateImage(int32_t index);
int32_t GetStateImageIndex(int32_t state);
int32_t GetTreeViewItemStateImage(CTreeView* tree, QTreeWidgetItem* item);
bool SetTreeViewItemStateImage(CTreeView* tree, QTreeWidgetItem* item, int32_t index);
bool SetTreeViewBoldState(CTreeView* tree, QTreeWidgetItem* item, bool bold);

// The node at the point; with clippedOnly only when its text is not wholly
// inside the viewport.
QTreeWidgetItem* HitTestTreeView(CTreeView* tree, const QPoint& point, bool clippedOnly);
udtRectangle GetTreeViewNodeRectangle(CTreeView* tree, QTreeWidgetItem* item, bool textOnly);
// The width that shows the widest visible node text, plus a vertical bar
// when shown, plus 5.
int32_t GetTreeViewAutoSizeWidth(CTreeView* tree);
udtRectangle GetNodeAutosizeWidth(CTreeView* tree, QTreeWidgetItem* item, bool descend);
void EnableTreeViewToolTips(CTreeView* tree, bool enable);
// Colours every node and the tree's base.
void SetTreeViewBackColor(CTreeView* tree, int32_t color);

// ---- Node-level helpers ----
void ExpandAllTreeViewNodes(CTreeView* tree);
void CollapseAllTreeViewNodes(CTreeView* tree);
// The keys of the open nodes, in node order.
QStringList ExpandedNodeKeys(const CTreeView* tree);
void CollapseTreeViewNodeTree(CTreeView* tree, QTreeWidgetItem* node);
bool IsKeyInTreeView(CTreeView* tree, const QString& key, int32_t& index);
void SelectTreeViewNodeByKey(CTreeView* tree, const QString& key, bool collapseOthers, bool expand,
                             bool ensureVisible);
void DeselectAllTreeViewNodes(CTreeView* tree);
bool DeleteChildNodes(CTreeView* tree, int32_t index);
void SortTreeView(CTreeView* tree);
QTreeWidgetItem* GetRootNode(QTreeWidgetItem* node);
QTreeWidgetItem* GetFirstNode(CTreeView* tree);
void CheckChildNodes(CTreeView* tree, int32_t index, bool recursive);
void UnCheckChildNodes(CTreeView* tree, int32_t index, bool recursive);
void CheckAllNodes(CTreeView* tree, bool bold);
void UnCheckAllNodes(CTreeView* tree, bool unbold);
void BoldNodeTree(QTreeWidgetItem* node, bool allNodes);
void UnBoldNodeTree(QTreeWidgetItem* node);
bool AreChildNodesChecked(CTreeView* tree, QTreeWidgetItem* node, bool recursive, bool& allChecked,
                          bool& noChildren);
void GetSelectedTreeViewItemKey(CTreeView* tree, QString& key, QString& neighbourKey);
