// The Add / Edit View dialog: the columns, as a tree under their from-objects
// or as the view's ordered list, and the column commands.
#include "frmAddEditView.h"

#include "CDatabaseSchema.h"
#include "CToolTip.h"
#include "CTreeView.h"
#include "CView.h"
#include "CViewColumn.h"
#include "CWidgetUpdateFreeze.h"
#include "modIconRegistry.h"
#include "modTreeViewUtilities.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

namespace ve = vieweditor;

// Connects both column displays, the tree and the list, to the same commands. Changes of selection
// lead to ConfigureColumnFunctionality, which sets the buttons, and the commands in turn test
// those buttons before they act.
void frmAddEditView::WireColumns()
{
    WatchTree(tvwColumns);
    // Without tracking, Qt sends mouse moves only while a button is down, and the hover tips need
    // them all the time. The filter goes on the viewport because that is the widget that receives
    // them.
    lstColumns->setMouseTracking(true);
    lstColumns->viewport()->installEventFilter(this);
    lstColumns->hide();
    connect(tvwColumns, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int column) {
        // The check box is in column 0, so changes in other columns cannot be a tick.
        if (column != 0 || node == nullptr)
            return;
        // The tick is handled after the signal has returned, because handling it may clear and
        // rebuild the tree. The key is carried over instead of the pointer, which could be
        // dangling by then; a key that no longer exists is ignored.
        const QString key = CTreeView::Key(node);
        QTimer::singleShot(0, this, [this, key] {
            if (QTreeWidgetItem* changed = tvwColumns->NodeByKey(key))
                tvwColumns_NodeCheck(changed);
        });
    });
    connect(tvwColumns, &QTreeWidget::itemSelectionChanged, this, [this] { ConfigureColumnFunctionality(); });
    connect(tvwColumns, &QTreeWidget::itemDoubleClicked, this, [this] { EditColumn(); });
    connect(lstColumns, &QListWidget::itemSelectionChanged, this, [this] { ConfigureColumnFunctionality(); });
    connect(lstColumns, &QListWidget::itemDoubleClicked, this, [this] { EditColumn(); });
    // Switching fires toggled on both radio buttons, once off and once on. Testing for on makes
    // one switch load the columns once.
    connect(optShowColumns0, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optShowColumns_Click(0);
    });
    connect(optShowColumns1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optShowColumns_Click(1);
    });
    connect(btnAddColumn, &QPushButton::clicked, this, [this] { AddColumn(); });
    connect(btnEditColumn, &QPushButton::clicked, this, [this] { EditColumn(); });
    connect(btnDeleteColumn, &QPushButton::clicked, this, [this] { DeleteColumn(); });
    connect(btnMoveColumnToTop, &QPushButton::clicked, this, [this] { MoveColumn(ve::ColumnMove::Top); });
    connect(btnMoveColumnUp, &QPushButton::clicked, this, [this] { MoveColumn(ve::ColumnMove::Up); });
    connect(btnMoveColumnDown, &QPushButton::clicked, this, [this] { MoveColumn(ve::ColumnMove::Down); });
    connect(btnMoveColumnToBottom, &QPushButton::clicked, this, [this] { MoveColumn(ve::ColumnMove::Bottom); });
    InitializeMovementButtons();
}

void frmAddEditView::InitializeMovementButtons()
{
    const struct {
        QPushButton* button;
        const char* key;
    } pictures[] = {{btnMoveColumnToTop, "Top"},
                    {btnMoveColumnUp, "Up"},
                    {btnMoveColumnDown, "Down"},
                    {btnMoveColumnToBottom, "Bottom"}};
    for (const auto& picture : pictures) {
        picture.button->setIcon(IconRegistryIcon(QString::fromLatin1(picture.key)));
        picture.button->setText(QString());
    }
}

// Gives -1 for a null node, so callers can use the result as a plain "not found" test.
int frmAddEditView::ColumnNodeIndex(const QTreeWidgetItem* node) const
{
    return node ? m_columnTree.Find(CTreeView::Key(node)) : -1;
}

// A top-level node is a from-object, a child is a column. A ticked City under Customers shows
// "From Object: Customers" and "Column: City"; unticked, the text is "Available Column: City".
// Away from any node both strings are set empty.
void frmAddEditView::ShowColumnTreeTip(const QPoint& at)
{
    if (!m_clsColumnTreeToolTip)
        return;
    QTreeWidgetItem* node = HitTestTreeView(tvwColumns, at, false);
    QString title;
    QString text;
    if (node != nullptr) {
        if (node->parent() == nullptr) {
            title = QStringLiteral("From Object:");
            text = node->text(0);
        } else {
            title = QStringLiteral("From Object: ") + node->parent()->text(0);
            text = (tvwColumns->Checked(node) ? QString() : QStringLiteral("Available ")) + QStringLiteral("Column: ") +
                   node->text(0);
        }
    }
    m_clsColumnTreeToolTip->setStrTipTitle(title);
    m_clsColumnTreeToolTip->setStrTipText(text);
}

void frmAddEditView::ShowListTip(const QPoint& at)
{
    if (!m_clsColumnListToolTip)
        return;
    QString title;
    QString text;
    const QListWidgetItem* item = lstColumns->itemAt(at);
    CView* view = item ? clsView() : nullptr;
    // Each row carries the column's 1-based position. No item gives 0, and so does the manual-edit
    // placeholder, which has no position stored; the range test below then leaves the tip empty.
    const int32_t index = item ? item->data(Qt::UserRole).toInt() : 0;
    if (view != nullptr && index >= 1 && index <= view->lngColumnCount()) {
        const CViewColumn* column = view->clsColumn(index);
        if (column->IsComputed()) {
            title = QStringLiteral("Computed Column:");
            text = item->text();
        } else {
            // The object is named after the first sub-column's alias. A column without sub-columns
            // passes an empty alias.
            const QString alias = column->lngSubColumnCount() > 0 ? column->udtSubColumn(1).strAlias : QString();
            title = QStringLiteral("From Object: ") + view->GetFromObjectNameByAlias(alias);
            text = QStringLiteral("Column: ") + item->text();
        }
    }
    m_clsColumnListToolTip->setStrTipTitle(title);
    m_clsColumnListToolTip->setStrTipText(text);
}

bool frmAddEditView::ShowingAll() const
{
    return optShowColumns0->isChecked();
}

// Reloads whichever display is showing. An empty key means "keep the current selection", which is
// read before the fill clears the widget. In the tree that selection is a node key, in the list a
// column name.
void frmAddEditView::LoadViewColumns(const QString& keyToSelect, bool keepTopRow, bool keepExpanded)
{
    Busy(true);
    // While this is set, ConfigureColumnFunctionality returns at once, so the buttons are not
    // worked out from a half-filled display. They are set once, after the flag is cleared.
    m_blnLoadingColumns = true;
    try {
        QString key = keyToSelect;
        if (ShowingAll()) {
            const QList<QTreeWidgetItem*> selected = tvwColumns->selectedItems();
            if (key.isEmpty() && !selected.isEmpty())
                key = CTreeView::Key(selected.front());
            // The expanded keys are collected while the old nodes still exist, since
            // FillColumnTree clears the tree.
            FillColumnTree(key, keepExpanded ? ExpandedKeys(tvwColumns) : QStringList());
        } else {
            const QList<QListWidgetItem*> selected = lstColumns->selectedItems();
            if (key.isEmpty() && !selected.isEmpty())
                key = selected.front()->text();
            FillColumnList(key, keepTopRow);
        }
    } catch (...) {
        LogFailure(QStringLiteral("LoadViewColumns"));
    }
    // This stands after the catch so that a failed load also clears the flag; left set, it would
    // stop the buttons from ever being updated.
    m_blnLoadingColumns = false;
    ConfigureColumnFunctionality();
    Busy(false);
}

// Builds the model first and then mirrors it node by node in the tree, so that m_columnTree and
// the widget hold the same keys. The list is emptied and hidden, as only one of the two displays
// is in use at a time.
void frmAddEditView::FillColumnTree(const QString& keyToSelect, const QStringList& expanded)
{
    CView* view = clsView();
    if (view == nullptr)
        return;
    m_columnTree = ve::BuildColumnTree(*view, *m_dbsSourceDatabaseSchema);
    {
        const QSignalBlocker quietList(lstColumns);
        lstColumns->clear();
        lstColumns->hide();
    }
    tvwColumns->show();
    CWidgetUpdateFreeze freeze(tvwColumns);
    freeze.BeginUpdate();
    // Setting ticks and text fires itemChanged, which would queue tvwColumns_NodeCheck for rows
    // that nobody clicked.
    const QSignalBlocker quiet(tvwColumns);
    tvwColumns->clear();
    // Runs parallel to the model's nodes, so a parent index finds its tree item directly: a node
    // with parent 0 goes under items[0]. This requires every parent to come before its children in
    // the model.
    std::vector<QTreeWidgetItem*> items;
    items.reserve(m_columnTree.nodes.size());
    for (const ve::ColumnNode& node : m_columnTree.nodes) {
        QTreeWidgetItem* parent = node.parent >= 0 ? items[size_t(node.parent)] : nullptr;
        QTreeWidgetItem* item = tvwColumns->AddNode(parent, node.key, node.text);
        item->setData(0, Qt::UserRole, node.tag);
        if (node.kind == ve::ColumnNodeKind::SourceRoot || node.kind == ve::ColumnNodeKind::ComputedRoot) {
            // Root nodes stand for groups, not columns. Removing the check state takes the box
            // away, and clearing the flag stops the user from ticking them.
            item->setData(0, Qt::CheckStateRole, QVariant());
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        } else {
            tvwColumns->SetChecked(item, node.checked);
        }
        CTreeView::SetBold(item, node.bold);
        items.push_back(item);
    }
    m_blnExpandingNodes = true;
    for (auto it = expanded.crbegin(); it != expanded.crend(); ++it) {
        // Objects or columns may have gone since the keys were collected, so a key without a node
        // is skipped.
        if (QTreeWidgetItem* node = tvwColumns->NodeByKey(*it))
            node->setExpanded(true);
    }
    m_blnExpandingNodes = false;
    SelectTreeViewNodeByKey(tvwColumns, keyToSelect, false, true, true);
}

void frmAddEditView::FillColumnList(const QString& keyToSelect, bool keepTopRow)
{
    CView* view = clsView();
    if (view == nullptr)
        return;
    {
        const QSignalBlocker quietTree(tvwColumns);
        tvwColumns->clear();
        tvwColumns->hide();
    }
    // The list works from positions and names, so the tree model is dropped together with the
    // tree's rows.
    m_columnTree = ve::ColumnTree();
    lstColumns->show();
    // The row at the top of the visible area has to be read before the list is cleared. An empty
    // list gives -1, which the test for top > 0 later treats as no scrolling.
    const int top = keepTopRow ? lstColumns->indexAt(QPoint(1, 1)).row() : 0;
    CWidgetUpdateFreeze freeze(lstColumns);
    freeze.BeginUpdate();
    const QSignalBlocker quiet(lstColumns);
    lstColumns->clear();
    int selected = -1;
    for (int32_t i = 1; i <= view->lngColumnCount(); ++i) {
        auto* item = new QListWidgetItem(view->clsColumn(i)->strColumnName(), lstColumns);
        // Positions in the view start at 1 and rows at 0, hence i here and i - 1 for the selected
        // row. The first matching name wins.
        item->setData(Qt::UserRole, i);
        if (selected < 0 && IsSameText(item->text(), keyToSelect, 1))
            selected = i - 1;
    }
    if (lstColumns->count() > 0) {
        // With no match the first row is selected, so a filled list always has a current row.
        const int row = std::clamp(selected < 0 ? 0 : selected, 0, lstColumns->count() - 1);
        // The old top row is restored first, and the last scroll then brings the selected row into
        // view if it is still outside. If the top was row 9 and five columns remain, row 4 is
        // used.
        if (top > 0)
            lstColumns->scrollToItem(lstColumns->item(std::min(top, lstColumns->count() - 1)),
                                     QAbstractItemView::PositionAtTop);
        lstColumns->setCurrentRow(row);
        lstColumns->scrollToItem(lstColumns->item(row));
    }
}

// Brings the view into line with a tick that has already changed in the tree: a ticked node adds
// its column, an unticked one deletes it. DeleteColumnShowingAll calls it directly as well.
void frmAddEditView::tvwColumns_NodeCheck(QTreeWidgetItem* node)
{
    if (node == nullptr || chkEditSQL->isChecked())
        return;
    Busy(true);
    // The tree takes no input while the view is being changed. Disabling it can cost it the
    // keyboard focus, so the focus is set again after it is enabled.
    tvwColumns->setEnabled(false);
    try {
        if (tvwColumns->Checked(node))
            HandleColumnNodeCheck(node);
        else
            HandleColumnNodeUnCheck(node);
    } catch (...) {
        LogFailure(QStringLiteral("tvwColumns_NodeCheck"));
    }
    tvwColumns->setEnabled(true);
    Busy(false);
    tvwColumns->setFocus(Qt::OtherFocusReason);
    ConfigureColumnFunctionality();
}

// On success the node and its model entry are updated in place, so the tree need not be rebuilt.
// If the view refuses the column, a reload puts the tick back to what the view holds.
void frmAddEditView::HandleColumnNodeCheck(QTreeWidgetItem* node)
{
    CView* view = clsView();
    if (view == nullptr)
        return;
    QString alias;
    QString column;
    int32_t index = 0;
    const QString key = CTreeView::Key(node);
    // Nodes under the computed root are columns too, but they have no from-object column that
    // could be added here.
    if (!ve::IsNodeAColumn(key, *view, alias, column, index) || IsSameText(alias, ve::ComputedRootKey, 1))
        return;
    tvwColumns->setCurrentItem(node);
    udtViewColumnProperties record;
    record.strColumnName = column;
    // The value is the qualified name: alias o and column City give o.City.
    record.strComputedValue = alias + QLatin1Char('.') + column;
    if (view->AddColumnSilently(record, {udtSubColumn{alias, column}})) {
        view = clsView();
        const int treeIndex = m_columnTree.Find(key);
        if (treeIndex >= 0) {
            // The model entry follows the widget, with the new column's position, the last one in
            // the view, as its tag.
            m_columnTree.nodes[size_t(treeIndex)].checked = true;
            m_columnTree.nodes[size_t(treeIndex)].tag = view->lngColumnCount();
        }
        if (node->parent() != nullptr) {
            CTreeView::SetBold(node->parent(), true);
            if (treeIndex >= 0 && m_columnTree.nodes[size_t(treeIndex)].parent >= 0)
                m_columnTree.nodes[size_t(m_columnTree.nodes[size_t(treeIndex)].parent)].bold = true;
        }
        // The view may have stored the column under another name than the one requested, so the
        // name is read back. City stored as City1 makes the node read "City AS City1".
        const QString name = view->clsColumn(view->lngColumnCount())->strColumnName();
        if (!IsSameText(name, column, 1) && treeIndex >= 0) {
            const QString renamed = ve::RenamedColumnKey(m_columnTree, treeIndex, alias, name, column);
            // Model and node must get the same new key, because later ticks and selections are
            // looked up by it. treeIndex stays usable here, as it was found before the key
            // changed.
            m_columnTree.Rekey(treeIndex, renamed);
            const QString text = node->text(0) + QStringLiteral(" AS ") + name;
            m_columnTree.nodes[size_t(treeIndex)].text = text;
            // Changing the text and key fires itemChanged, which would be handled as another tick
            // of this node.
            const QSignalBlocker quiet(tvwColumns);
            node->setText(0, text);
            node->setData(0, CTreeView::KeyRole, renamed);
        }
    } else {
        LoadViewColumns(key, false, true);
    }
    LoadSQLText();
    setBlnDirty(true);
}

void frmAddEditView::HandleColumnNodeUnCheck(QTreeWidgetItem* node)
{
    CView* view = clsView();
    if (view == nullptr)
        return;
    QString select;
    QString alias;
    QString column;
    int32_t index = 0;
    const QString key = CTreeView::Key(node);
    if (ve::IsNodeAColumn(key, *view, alias, column, index)) {
        // The node to select next is worked out before the delete, while the model and the index
        // still describe the same columns.
        select = ve::FindColumnToSelectAfterDelete(m_columnTree, m_columnTree.Find(key), index, *view);
        if (view->DeleteColumn(column, true)) {
            setBlnDirty(true);
            LoadSQLText();
        } else {
            // If the view keeps the column, its own node stays selected, and the reload below
            // restores the tick from the view.
            select = key;
        }
    }
    LoadViewColumns(select, false, true);
}

// Carries the selection over to the other display. The tree's key is turned into a column name for
// the list; the list's name is turned into a position and from that into a tree key. With nothing
// to carry over, the key stays empty.
void frmAddEditView::optShowColumns_Click(int index)
{
    if (!blnControlsLoaded() || chkEditSQL->isChecked())
        return;
    try {
        CView* view = clsView();
        if (view == nullptr)
            return;
        QString key;
        if (index == 1) {
            const QList<QTreeWidgetItem*> selected = tvwColumns->selectedItems();
            QString alias;
            QString column;
            int32_t position = 0;
            if (!selected.isEmpty() && ve::IsNodeAColumn(CTreeView::Key(selected.front()), *view, alias, column, position))
                key = column;
        } else {
            const QList<QListWidgetItem*> selected = lstColumns->selectedItems();
            if (!selected.isEmpty())
                key = ve::BuildColumnKey(*view, view->IsColumnInView(selected.front()->text()), false, true, nullptr);
        }
        m_blnSwitchingShowColumns = true;
        LoadViewColumns(key, false, true);
        m_blnSwitchingShowColumns = false;
        ConfigureColumnFunctionality();
        (index == 1 ? static_cast<QWidget*>(lstColumns) : tvwColumns)->setFocus(Qt::OtherFocusReason);
    } catch (...) {
        // The flag has to be cleared on this path too, since the exception skipped the line that
        // does it.
        m_blnSwitchingShowColumns = false;
        LogFailure(QStringLiteral("optShowColumns_Click"));
    }
}

// Works out the button states from the display in use, the selection and the view's counts. The
// commands check the same buttons, so these states also decide which commands can run.
void frmAddEditView::ConfigureColumnFunctionality()
{
    if (m_blnLoadingColumns || m_dbsSourceDatabaseSchema == nullptr)
        return;
    try {
        CView* view = clsView();
        if (view == nullptr)
            return;
        const QList<QTreeWidgetItem*> nodes = tvwColumns->selectedItems();
        // In the tree, only a ticked child counts as a column of the view; roots and available
        // columns do not.
        const bool tickedNode = !nodes.isEmpty() && nodes.front()->parent() != nullptr && tvwColumns->Checked(nodes.front());
        const QList<QListWidgetItem*> items = lstColumns->selectedItems();
        const int selected = items.isEmpty() ? -1 : lstColumns->row(items.front());
        ve::ColumnButtonStates states =
            ve::ColumnButtons(ShowingAll(), tickedNode, lstColumns->count(), selected, view->lngFromObjectCount());
        // In manual mode the default states replace the computed ones, because the columns are
        // then set in the SQL.
        if (chkEditSQL->isChecked())
            states = ve::ColumnButtonStates();
        const std::pair<QPushButton*, bool> wanted[] = {
            {btnAddColumn, states.add},        {btnEditColumn, states.edit},     {btnDeleteColumn, states.del},
            {btnMoveColumnToTop, states.top},  {btnMoveColumnUp, states.up},     {btnMoveColumnDown, states.down},
            {btnMoveColumnToBottom, states.bottom}};
        for (const auto& [button, enabled] : wanted) {
            if (button->isEnabled() != enabled)
                button->setEnabled(enabled);
        }
    } catch (...) {
        LogFailure(QStringLiteral("ConfigureColumnFunctionality"));
    }
}

// Returns the selected column's 1-based position in the view, or 0 when nothing is selected or the
// selected node is not a column.
int32_t frmAddEditView::GetSelectedColumnIndex()
{
    CView* view = clsView();
    if (view == nullptr)
        return 0;
    if (ShowingAll()) {
        const QList<QTreeWidgetItem*> selected = tvwColumns->selectedItems();
        QString alias;
        QString column;
        int32_t index = 0;
        if (!selected.isEmpty() && ve::IsNodeAColumn(CTreeView::Key(selected.front()), *view, alias, column, index))
            return index;
        return 0;
    }
    const QList<QListWidgetItem*> selected = lstColumns->selectedItems();
    return selected.isEmpty() ? 0 : selected.front()->data(Qt::UserRole).toInt();
}

void frmAddEditView::AddColumn()
{
    if (!btnAddColumn->isEnabled())
        return;
    Busy(true);
    try {
        CView* view = clsView();
        // A new column is taken to be the last one, so the count after the add is its position.
        // The view is fetched again for that.
        if (view != nullptr && view->AddColumn())
            ColumnCommandDone(clsView()->lngColumnCount(), true);
    } catch (...) {
        LogFailure(QStringLiteral("AddColumn"));
    }
    Busy(false);
    FocusColumns();
}

// After an added or edited column: the columns with it selected, the
// caption, the root name and the SQL.
void frmAddEditView::ColumnCommandDone(int32_t position, bool added)
{
    // Callers come here only after the view has accepted the command, so the view exists and the
    // position is valid.
    CView* view = clsView();
    // The key has to suit the display: a node key for the tree, the column name for the list.
    const QString key = ShowingAll() ? ve::BuildColumnKey(*view, position, added, true, &m_columnTree)
                                     : view->clsColumn(position)->strColumnName();
    LoadViewColumns(key, true, true);
    UpdateCaption();
    UpdateRootName();
    LoadSQLText();
    setBlnDirty(true);
}

void frmAddEditView::FocusColumns()
{
    (ShowingAll() ? static_cast<QWidget*>(tvwColumns) : lstColumns)->setFocus(Qt::OtherFocusReason);
}

void frmAddEditView::EditColumn()
{
    // Double clicks in either display arrive here as well, so the button state is what rejects a
    // from-object node or an unticked column.
    if (!btnEditColumn->isEnabled())
        return;
    Busy(true);
    try {
        const int32_t position = GetSelectedColumnIndex();
        CView* view = clsView();
        if (position <= 0) {
            MsgBox(QStringLiteral("You must select a column to edit"), vbOKOnly | vbExclamation,
                   QStringLiteral("Edit Column Error"));
            repaint();
        } else if (view != nullptr && view->EditColumn(position)) {
            ColumnCommandDone(position, false);
        }
    } catch (...) {
        LogFailure(QStringLiteral("EditColumn"));
    }
    Busy(false);
    FocusColumns();
}

// Both branches change the view and reload the display; the SQL is then regenerated once more for
// either of them, and the focus returns to the columns.
void frmAddEditView::DeleteColumn()
{
    if (!btnDeleteColumn->isEnabled())
        return;
    if (ShowingAll())
        DeleteColumnShowingAll();
    else
        DeleteColumnShowingSelected();
    Busy(true);
    LoadSQLText();
    Busy(false);
    FocusColumns();
}

void frmAddEditView::DeleteColumnShowingAll()
{
    const QList<QTreeWidgetItem*> selected = tvwColumns->selectedItems();
    if (selected.isEmpty()) {
        MsgBox(QStringLiteral("You must select a Column to delete."), vbOKCancel | vbExclamation,
               QStringLiteral("Delete Column Error"));
        repaint();
        return;
    }
    QTreeWidgetItem* node = selected.front();
    if (node->parent() == nullptr || !tvwColumns->Checked(node))
        return;
    {
        // The tick is removed silently and the handler is called directly. Otherwise itemChanged
        // would queue a second run for the same node after the column had gone.
        const QSignalBlocker quiet(tvwColumns);
        tvwColumns->SetChecked(node, false);
    }
    tvwColumns_NodeCheck(node);
}

void frmAddEditView::DeleteColumnShowingSelected()
{
    Busy(true);
    try {
        const QList<QListWidgetItem*> selected = lstColumns->selectedItems();
        CView* view = clsView();
        if (selected.isEmpty()) {
            MsgBox(QStringLiteral("You must select a Column to delete."), vbOKCancel | vbExclamation,
                   QStringLiteral("Delete Column Error"));
            repaint();
        } else if (view != nullptr) {
            const int row = lstColumns->row(selected.front());
            QString select = selected.front()->text();
            if (view->DeleteColumn(select, true)) {
                setBlnDirty(true);
                // The list still shows the old rows here, so the neighbour can be read from it:
                // the next row, or the previous one if the last was deleted. With rows 0 to 3,
                // deleting 1 selects old row 2, and deleting 3 also selects row 2.
                if (row < lstColumns->count() - 1)
                    select = lstColumns->item(row + 1)->text();
                else if (row > 0)
                    select = lstColumns->item(row - 1)->text();
            }
            LoadViewColumns(select, true, true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("DeleteColumnShowingSelected"));
    }
    Busy(false);
}

void frmAddEditView::MoveColumn(ve::ColumnMove move)
{
    QPushButton* button = move == ve::ColumnMove::Top  ? btnMoveColumnToTop
                          : move == ve::ColumnMove::Up ? btnMoveColumnUp
                          : move == ve::ColumnMove::Down ? btnMoveColumnDown
                                                     : btnMoveColumnToBottom;
    // Order matters only in the list, so the tree display never moves a column.
    if (ShowingAll() || !button->isEnabled())
        return;
    try {
        const QList<QListWidgetItem*> selected = lstColumns->selectedItems();
        CView* view = clsView();
        if (!selected.isEmpty() && view != nullptr) {
            const int row = lstColumns->row(selected.front());
            const QString name = selected.front()->text();
            // The target is worked out from the 0-based row, while the view counts from 1: the
            // third row is row 2 here and position 3 in MoveColumn.
            const int32_t target = ve::ColumnMoveTarget(move, row, lstColumns->count());
            if (view->MoveColumn(row + 1, target)) {
                // Reloading by name keeps the selection on the moved column, so the same button
                // can be pressed again.
                LoadViewColumns(name, true, true);
                LoadSQLText();
                setBlnDirty(true);
            }
        }
    } catch (...) {
        LogFailure(QStringLiteral("MoveColumn"));
    }
    // Runs after a refused or failed move too, when no reload has updated the buttons.
    ConfigureColumnFunctionality();
    lstColumns->setFocus(Qt::OtherFocusReason);
}
