#pragma once
// The view editor's From frame on the Wizard tab (CViewFromObjectsTab.ui):
// the view's from-objects with the foreign keys they may follow (a tick
// adds the table at the other end, clearing one deletes the from-object
// and, unless Ctrl is held, the ones joined below it), add, edit and delete
// with their availability and keys, and the tree's hover tip (the tree on
// the tick-tree part). A change of the from-objects shows the columns
// again. The part keeps the last built tree beside the control.

#include "modViewEditorRules.h"

#include <QGroupBox>
#include <QString>

#include <memory>

class CViewTickTree;
struct IViewEditorFrame;
class QTreeWidgetItem;

namespace Ui {
class CViewFromObjectsTab;
}

class CViewFromObjectsTab : public QGroupBox {
public:
    explicit CViewFromObjectsTab(QWidget* parent = nullptr);
    ~CViewFromObjectsTab() override;

    void Wire(IViewEditorFrame& frame);
    // The tree's part: its keys (the frame asks) and an added view's opening.
    CViewTickTree& Tree() { return *m_tree; }

    void LoadFromObjects(const QString& keyToSelect, const QString& columnKey, bool keepExpanded);
    void tvwFromObjects_NodeCheck(QTreeWidgetItem* node, bool ctrlClick);
    void EditFromObject();
    // Hand-written SQL: "Set in SQL", no built tree, no command available.
    void SetAsideForManualEdit();

private:
    void ConfigureFromObjectFunctionality();

    std::unique_ptr<Ui::CViewFromObjectsTab> m_ui;
    IViewEditorFrame* m_frame = nullptr;
    vieweditor::FromObjectTree m_fromTree;
    std::unique_ptr<CViewTickTree> m_tree;
};
