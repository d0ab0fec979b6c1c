#pragma once
// The view editor's Select frame on the Wizard tab (CViewColumnsTab.ui):
// the columns shown as a tree under their from-objects (a tick adds or
// deletes a column; the tree on the tick-tree part) or as the view's ordered
// list, the column commands (add, edit, delete, and the four moves of the
// list on the list part) with their availability and keys, and the hover
// tips of the tree and the list. The part keeps the last built tree beside
// the control.

#include "modViewEditorRules.h"

#include <QGroupBox>
#include <QString>

#include <cstdint>
#include <memory>

class CRowListPart;
class CView;
class CToolTip;
class CViewTickTree;
struct IViewEditorFrame;
class QKeyEvent;
class QTreeWidgetItem;

namespace Ui {
class CViewColumnsTab;
}

class CViewColumnsTab : public QGroupBox {
public:
    explicit CViewColumnsTab(QWidget* parent = nullptr);
    ~CViewColumnsTab() override;

    void Wire(IViewEditorFrame& frame);
    // The tree's part (the frame opens an added view's nodes).
    CViewTickTree& Tree() { return *m_tree; }

    void LoadViewColumns(const QString& keyToSelect, bool keepTopRow, bool keepExpanded);
    // True while the tree of all columns is shown, False for the list.
    bool ShowingAll() const;
    // The tree's and the list's keys, as CViewTickTree::KeyDown (the frame asks at every key).
    bool KeyDown(const QKeyEvent* event, bool onlyAsk);
    // Hand-written SQL: "Set in SQL", no built tree, no command available.
    void SetAsideForManualEdit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConfigureColumnFunctionality();
    void tvwColumns_NodeCheck(QTreeWidgetItem* node);
    // The selected tree node's column: its position in the view (0 when the
    // node is no column) and, with name, its name.
    int32_t SelectedTreeColumn(const CView& view, QString* name) const;
    void ColumnCommand(bool add);
    void DeleteColumn();
    void FocusColumns();

    std::unique_ptr<Ui::CViewColumnsTab> m_ui;
    IViewEditorFrame* m_frame = nullptr;
    bool m_blnLoadingColumns = false;
    vieweditor::ColumnTree m_columnTree;
    std::unique_ptr<CViewTickTree> m_tree;
    std::unique_ptr<CToolTip> m_clsColumnListToolTip;
    std::unique_ptr<CRowListPart> m_rows;
};
