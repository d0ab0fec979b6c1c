#pragma once
// One of the view editor's two-level tick trees on the Wizard tab (the
// Select frame's column tree, the From frame's from-object tree): its tick
// boxes, command keys and double-click, hover tip and refill, and "Set in
// SQL" while the SQL is hand-written. The owning tab answers what a tick and
// a tip mean.

#include "modViewEditorRules.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

class CDialogForm;
class CToolTip;
class CTreeView;
class QAbstractButton;
class QKeyEvent;
class QTreeWidgetItem;
class QWidget;

class CViewTickTree : public QObject {
public:
    struct Answers {
        // A node's box ticked or cleared (by a click, Space or Delete), and
        // whether Ctrl alone was held at the click.
        std::function<void(QTreeWidgetItem* node, bool ctrlClick)> ticked;
        // The commands' buttons: their keys and a double-click on a node
        // without children press them, so they run only while enabled.
        QAbstractButton* add = nullptr;
        QAbstractButton* edit = nullptr;
        QAbstractButton* remove = nullptr;
        // The tip's title and text for the node under the pointer; it shows
        // for tipVisible milliseconds, with tipClippedOnly only over a node
        // whose text the tree cuts off.
        std::function<std::pair<QString, QString>(QTreeWidgetItem* node)> tip;
        int32_t tipVisible = 7000;
        QString tipTitle;
        bool tipClippedOnly = false;
    };

    CViewTickTree(CDialogForm& dialog, CTreeView* tree, Answers answers);
    ~CViewTickTree() override;

    QTreeWidgetItem* SelectedNode() const;
    // An added view's first load: every node opened (all), or the first root with nodes below it.
    void ExpandForAdd(bool all);

    // A hover tip of the view editor's trees and list, with the information icon.
    static std::unique_ptr<CToolTip> NewTip(QWidget* control, int32_t visible, const QString& title);

    // The tree emptied and filled from the nodes (a parent before its
    // children), with keepExpanded the open nodes opened again, and
    // keyToSelect selected. With keepPlace the tree keeps its scroll position
    // and the selected node is scrolled to only when none of it is in view.
    template <class NodeTree>
    void Fill(const NodeTree& nodes, const QString& keyToSelect, bool keepExpanded, bool keepPlace);

    // A node with a box ticked or cleared as a click on its box would do.
    void ToggleTick(QTreeWidgetItem* node);
    // Delete: the selected node's tick cleared, when it has one; False when
    // no node is selected.
    bool ClearSelected();
    // Hand-written SQL: one node "Set in SQL", no ticks, italic and disabled,
    // and the commands' buttons disabled.
    void SetAside();

    // The tree's keys, while it has the focus: the command keys, Space ticks
    // or clears the selected node, other printable keys are kept from the
    // tree (no incremental search). onlyAsk: whether the dialog keeps the key
    // from the menus; True when the key was the tree's.
    bool KeyDown(const QKeyEvent* event, bool onlyAsk);
    // The command keys, which the column list shares: Ctrl+A presses Add,
    // Ctrl+E Edit, Ctrl+D or Delete Delete; A, E and D are kept from the
    // control with or without Ctrl. False for any other key.
    bool CommandKeyDown(const QKeyEvent* event);
    // Ctrl+A, Ctrl+E and Ctrl+D: the commands the form asks about first.
    static bool IsCommandKey(const QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CDialogForm& m_dialog;
    CTreeView* m_tree;
    Answers m_answers;
    std::unique_ptr<CToolTip> m_tip;
};
