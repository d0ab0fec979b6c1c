// The Add / Edit View dialog: the load of the General tab, the from-object
// tree (its ticks, the follow nodes of foreign keys, add, edit and delete)
// and what both trees share.
#include "frmAddEditView.h"

#include "CDatabaseSchema.h"
#include "CToolTip.h"
#include "CTreeView.h"
#include "CView.h"
#include "CWidgetUpdateFreeze.h"
#include "modIconRegistry.h"
#include "IViewDialogs.h"
#include "modInputCodes.h"
#include "modTreeViewUtilities.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

namespace ve = vieweditor;
using textconstants::CRLF;

// Keeps the from-object tree in step with the live view. A tick or untick reaches
// tvwFromObjects_NodeCheck, which adds or deletes a from-object in the view; the tree is then
// refilled from m_fromTree, the model built from the view, and the column tree and SQL text follow
// where needed. Refilling deletes every tree item, so selection and expansion are carried across
// as node keys. After a change the view is fetched again through clsView() before its new state is
// read.
void frmAddEditView::WireFromObjects()
{
    WatchTree(tvwFromObjects);
    // A tick rebuilds the tree, so it is handled after the item's own signal.
    connect(tvwFromObjects, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int column) {
        if (column != 0 || node == nullptr)
            return;
        // Read now, because Ctrl may already be released when the timer runs.
        const bool ctrlClick = ShiftState(QApplication::keyboardModifiers()) == vbCtrlMask;
        // The key is captured instead of the item, since a refill before the timer fires would
        // delete the item. A key that is gone by then is ignored.
        const QString key = CTreeView::Key(node);
        QTimer::singleShot(0, this, [this, key, ctrlClick] {
            if (QTreeWidgetItem* changed = tvwFromObjects->NodeByKey(key))
                tvwFromObjects_NodeCheck(changed, ctrlClick);
        });
    });
    connect(tvwFromObjects, &QTreeWidget::itemSelectionChanged, this, [this] { ConfigureFromObjectFunctionality(); });
    connect(tvwFromObjects, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) {
        // Nodes with children are left out because a double click already expands or collapses
        // them.
        if (node != nullptr && node->childCount() == 0)
            EditFromObject();
    });
    connect(btnAddFrom, &QPushButton::clicked, this, [this] { AddRootFromObject(); });
    connect(btnEditFrom, &QPushButton::clicked, this, [this] { EditFromObject(); });
    connect(btnDeleteFrom, &QPushButton::clicked, this, [this] { DeleteFromObject(); });
}

// ---- trees: shared --------------------------------------------------------------------------

void frmAddEditView::WatchTree(CTreeView* tree)
{
    tree->SetCheckBoxes(true);
    tree->setMouseTracking(true);
    // Both need the filter: Qt sends mouse events to the viewport and key events to the tree
    // itself.
    tree->viewport()->installEventFilter(this);
    tree->installEventFilter(this);
}

QStringList frmAddEditView::ExpandedKeys(const CTreeView* tree) const
{
    QStringList keys;
    // Nodes are counted from 1, so NodeCount() itself is a valid index.
    for (int32_t i = 1; i <= tree->NodeCount(); ++i) {
        const QTreeWidgetItem* node = tree->Node(i);
        if (node->isExpanded())
            keys.append(CTreeView::Key(node));
    }
    return keys;
}

int frmAddEditView::FromNodeIndex(const QTreeWidgetItem* node) const
{
    // A null node gives -1, and callers treat a negative index as no node.
    return node ? m_fromTree.Find(CTreeView::Key(node)) : -1;
}

void frmAddEditView::ShowFromObjectTip(const QPoint& at)
{
    if (!m_clsFromObjectToolTip)
        return;
    QTreeWidgetItem* node = HitTestTreeView(tvwFromObjects, at, true);
    const int index = FromNodeIndex(node);
    // The index is tested first, so a point that hits no known node never reads outside the
    // vector.
    const bool follow = index >= 0 && m_fromTree.nodes[size_t(index)].follow;
    m_clsFromObjectToolTip->setStrTipTitle(
        node ? (follow ? QStringLiteral("Available Foreign Key Follow") : QStringLiteral("From Object: ")) : QString());
    m_clsFromObjectToolTip->setStrTipText(node ? node->text(0) : QString());
}

// ---- from-object tree -------------------------------------------------------------------------

void frmAddEditView::LoadWizardTab()
{
    CView* view = clsView();
    if (view == nullptr)
        return;
    TreeImageList states;
    for (const char* key : {"Blank", "UnCheckedBold", "CheckedBold", "UnChecked", "Checked"})
        states.emplace_back(QString::fromLatin1(key), IconRegistryIcon(QString::fromLatin1(key)));
    tvwColumns->SetStateImages(states);
    InitializeToolTips();
    {
        // Keeps the box's own handler from taking the loaded value for a user's change.
        const QSignalBlocker quiet(chkUseCustomName);
        chkUseCustomName->setChecked(view->udtViewProperties().blnUseCustomName);
    }
    LoadViewName();
    // Also loads the view's columns, because LoadFromObjects ends with LoadViewColumns; the column
    // tree expanded below is filled by then.
    LoadFromObjects(QString(), QString(), false);
    if (m_blnAdd) {
        // Raised around expansions made by the program, here and in FillFromObjectTree, and
        // lowered straight after.
        m_blnExpandingNodes = true;
        ExpandAllTreeViewNodes(tvwColumns);
        // Opens just the first root that has children. With roots A (no children), B (two) and C
        // (three), B opens and the loop stops.
        for (int32_t i = 1; i <= tvwFromObjects->NodeCount(); ++i) {
            QTreeWidgetItem* node = tvwFromObjects->Node(i);
            if (node->parent() == nullptr && node->childCount() > 0) {
                node->setExpanded(true);
                break;
            }
        }
        m_blnExpandingNodes = false;
    }
    ConfigureColumnFunctionality();
    UpdateRootName();
    // Click focus takes the two buttons out of the Tab order while a mouse click can still focus
    // them.
    optShowColumns0->setFocusPolicy(Qt::ClickFocus);
    optShowColumns1->setFocusPolicy(Qt::ClickFocus);
}

void frmAddEditView::LoadFromObjects(const QString& keyToSelect, const QString& columnKey, bool keepExpanded)
{
    try {
        CView* view = clsView();
        if (view == nullptr)
            return;
        // Must be read before FillFromObjectTree clears the tree, or there would be nothing left
        // to restore.
        const QStringList expanded = keepExpanded ? ExpandedKeys(tvwFromObjects) : QStringList();
        m_fromTree = ve::BuildFromObjectTree(*view, *m_dbsSourceDatabaseSchema);
        FillFromObjectTree(keyToSelect, expanded);
        if (m_fromTree.orphans)
            WriteLog(QStringLiteral("frmAddEditView::LoadFromObjectOrphans().  Error.") + CRLF +
                         QStringLiteral("One or more Foreign Key's could not be followed.") + CRLF +
                         QStringLiteral("The orphaned Tables will be loaded as root Tables."),
                     true);
    } catch (...) {
        LogFailure(QStringLiteral("LoadFromObjects"));
    }
    // Stands after the try block, so the columns are loaded even when the from-objects failed and
    // were logged. A null view has returned earlier.
    LoadViewColumns(columnKey, false, keepExpanded);
}

void frmAddEditView::FillFromObjectTree(const QString& keyToSelect, const QStringList& expanded)
{
    CWidgetUpdateFreeze freeze(tvwFromObjects);
    freeze.BeginUpdate();
    // Setting ticks raises itemChanged, which would queue a tvwFromObjects_NodeCheck for nodes the
    // user never touched. The blocker lasts to the end of the method.
    const QSignalBlocker quiet(tvwFromObjects);
    tvwFromObjects->clear();
    std::vector<QTreeWidgetItem*> items;
    items.reserve(m_fromTree.nodes.size());
    for (const ve::FromObjectNode& node : m_fromTree.nodes) {
        // A parent must come before its children in m_fromTree.nodes, since items holds only the
        // nodes added so far. With parents -1, 0, 1 the third node goes under items[1], the second
        // one added.
        QTreeWidgetItem* parent = node.parent >= 0 ? items[size_t(node.parent)] : nullptr;
        QTreeWidgetItem* item = tvwFromObjects->AddNode(parent, node.key, node.text);
        item->setData(0, Qt::UserRole, node.tag);
        tvwFromObjects->SetChecked(item, node.checked);
        CTreeView::SetBold(item, node.bold);
        items.push_back(item);
    }
    m_blnExpandingNodes = true;
    for (const QString& key : expanded) {
        // A key whose node no longer exists after the change is skipped.
        if (QTreeWidgetItem* node = tvwFromObjects->NodeByKey(key))
            node->setExpanded(true);
    }
    m_blnExpandingNodes = false;
    SelectTreeViewNodeByKey(tvwFromObjects, keyToSelect, false, true, true);
    // Called by hand because the blocker also holds back itemSelectionChanged, which normally
    // updates the buttons.
    ConfigureFromObjectFunctionality();
}

void frmAddEditView::ConfigureFromObjectFunctionality()
{
    const QList<QTreeWidgetItem*> selected = tvwFromObjects->selectedItems();
    // No selection becomes -1. Both buttons also stay off while chkEditSQL is ticked, whatever is
    // selected.
    const int index = selected.isEmpty() ? -1 : FromNodeIndex(selected.front());
    const bool enabled = !chkEditSQL->isChecked() && ve::FromObjectEditEnabled(m_fromTree, index);
    btnEditFrom->setEnabled(enabled);
    btnDeleteFrom->setEnabled(enabled);
}

void frmAddEditView::tvwFromObjects_NodeCheck(QTreeWidgetItem* node, bool ctrlClick)
{
    if (node == nullptr || chkEditSQL->isChecked())
        return;
    Busy(true);
    try {
        // The box already shows its new state here, so ticked means add and unticked means delete.
        // Callers that flip the box themselves must do so before this call.
        if (tvwFromObjects->Checked(node))
            HandleFromObjectNodeCheck(node);
        else
            HandleFromObjectNodeUnCheck(node, ctrlClick);
        // Either handler may have refilled the tree and deleted the item, so node must not be used
        // from here on.
        ConfigureFromObjectFunctionality();
        UpdateCaption();
        UpdateRootName();
    } catch (...) {
        LogFailure(QStringLiteral("tvwFromObjects_NodeCheck"));
    }
    Busy(false);
    // The keyboard commands are chosen by the focused widget, so focus goes back to the tree for
    // the next key.
    tvwFromObjects->setFocus(Qt::OtherFocusReason);
}

void frmAddEditView::HandleFromObjectNodeCheck(QTreeWidgetItem* node)
{
    CView* view = clsView();
    if (view == nullptr)
        return;
    QString parentAlias;
    int32_t tableID = 0;
    const QString key = CTreeView::Key(node);
    // Only a foreign key's follow node can be added by a tick. The call also fills in the alias it
    // hangs from and the table to join.
    if (!ve::IsNodeAForeignKey(key, *view, parentAlias, tableID))
        return;
    if (view->AddFromObjectSilently(tableID, 11, QString(), parentAlias)) {
        view = clsView();
        // The new from-object is read as the last one, and positions count from 1: with two
        // present before, the count is now 3 and number 3 is the new one.
        const QString alias = view->udtFromObject(view->lngFromObjectCount()).strAlias;
        const QStringList expanded = ExpandedKeys(tvwFromObjects);
        // Turns this one follow node into a from-object inside the existing model, so no full
        // rebuild is needed. The refill then selects it by its alias.
        ve::ConvertFollowNode(m_fromTree, m_fromTree.Find(key), *view, view->lngFromObjectCount(), *m_dbsSourceDatabaseSchema);
        FillFromObjectTree(alias, expanded);
        if (ShowingAll())
            LoadViewColumns(alias, false, true);
        LoadSQLText();
        setBlnDirty(true);
    } else {
        // Nothing was added, so the tree is rebuilt from the view, which drops the tick the user
        // just made.
        LoadFromObjects(key, QString(), true);
    }
}

void frmAddEditView::HandleFromObjectNodeUnCheck(QTreeWidgetItem* node, bool ctrlClick)
{
    CView* view = clsView();
    if (view == nullptr)
        return;
    QString parentAlias;
    int32_t tableID = 0;
    const QString key = CTreeView::Key(node);
    // A follow node stands for a join not yet made, so there is nothing to delete.
    if (ve::IsNodeAForeignKey(key, *view, parentAlias, tableID))
        return;
    // Ctrl alone, held or on the click that cleared the box, keeps the
    // from-objects joined below.
    const bool deleteJoined = !(m_intShiftState == vbCtrlMask || ctrlClick);
    // Worked out before the delete, while m_fromTree still holds the node and its neighbours.
    const QString select = ve::KeyToSelectAfterFromObjectDelete(m_fromTree, m_fromTree.Find(key), deleteJoined, *view);
    // Used up here, so that a Ctrl state left from this untick does not decide the next one.
    m_intShiftState = 0;
    if (view->DeleteFromObject(key, deleteJoined, true, true)) {
        LoadFromObjects(select, QString(), true);
        LoadSQLText();
        setBlnDirty(true);
    } else {
        // The delete did not happen; rebuilding from the view shows the from-object as it still
        // stands there and selects it again.
        LoadFromObjects(key, QString(), true);
    }
}

void frmAddEditView::AddRootFromObject()
{
    // Ctrl+A calls this method directly, so the test makes the shortcut obey the disabled button.
    if (!btnAddFrom->isEnabled())
        return;
    Busy(true);
    try {
        CView* view = clsView();
        if (view != nullptr && view->AddFromObject(QString())) {
            view = clsView();
            const QString alias = view->udtFromObject(view->lngFromObjectCount()).strAlias;
            // The new alias is passed twice: once to select its node in this tree, once to select
            // it among the columns.
            LoadFromObjects(alias, alias, true);
            UpdateCaption();
            UpdateRootName();
            LoadSQLText();
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("AddRootFromObject"));
    }
    Busy(false);
    tvwFromObjects->setFocus(Qt::OtherFocusReason);
}

void frmAddEditView::EditFromObject()
{
    // A double click and Ctrl+E arrive here without the button, and must do nothing while it is
    // disabled.
    if (!btnEditFrom->isEnabled())
        return;
    Busy(true);
    try {
        const QList<QTreeWidgetItem*> selected = tvwFromObjects->selectedItems();
        CView* view = clsView();
        if (selected.isEmpty()) {
            MsgBox(QStringLiteral("You must select a From Object to edit"), vbOKOnly | vbExclamation,
                   QStringLiteral("Edit From Object Error"));
            repaint();
        } else if (view != nullptr) {
            QString parentAlias;
            int32_t tableID = 0;
            const QString key = CTreeView::Key(selected.front());
            const int32_t index = view->GetFromObjectIndexByAlias(key);
            // A from-object's key is its alias. Follow nodes are passed over, and so is an index
            // of 0 or less, as from-objects count from 1.
            if (!ve::IsNodeAForeignKey(key, *view, parentAlias, tableID) && index > 0) {
                std::unique_ptr<IAddEditViewFromObjectDialog> dialog =
                    AvailableDialog(ViewDialogs().NewAddEditViewFromObject(), "frmAddEditViewFromObject");
                if (dialog) {
                    dialog->SetFormValues(false, m_dbsSourceDatabaseSchema, m_lngObjectID, view->udtFromObject(index));
                    dialog->ShowModal();
                    repaint();
                    // The view is looked up again after the modal dialog closes; without a view or
                    // with any result but 1, nothing is written.
                    if (dialog->GetResult() == 1 && (view = clsView()) != nullptr) {
                        udtFromObject record;
                        dialog->GetFormValues(record);
                        // The flag goes first, and the entered alias is applied only when it is
                        // on. If this update is refused, the join type, tree and SQL stay as they
                        // were.
                        if (view->UpdateFromObjectUseCustomAliasFlag(index, record.blnUseCustomAlias)) {
                            if (record.blnUseCustomAlias)
                                view->UpdateFromObjectAlias(index, record.strAlias, false);
                            view->UpdateFromObjectJoinType(index, record.enuJoinType);
                            // The alias is read back from the view because the edit may have
                            // changed it, and the node to select is found by that new key.
                            LoadFromObjects(view->udtFromObject(index).strAlias, QString(), true);
                            LoadSQLText();
                            setBlnDirty(true);
                        }
                    }
                }
            }
        }
    } catch (...) {
        LogFailure(QStringLiteral("EditFromObject"));
    }
    Busy(false);
}

void frmAddEditView::DeleteFromObject()
{
    if (!btnDeleteFrom->isEnabled())
        return;
    const QList<QTreeWidgetItem*> selected = tvwFromObjects->selectedItems();
    if (selected.isEmpty()) {
        MsgBox(QStringLiteral("You must select a From Object to delete."), vbOKCancel | vbExclamation,
               QStringLiteral("Delete From Object Error"));
        repaint();
        return;
    }
    QTreeWidgetItem* node = selected.front();
    // An unticked node has no from-object behind it to remove.
    if (!tvwFromObjects->Checked(node))
        return;
    {
        // The box is cleared in silence because the untick is handled directly below; the signal
        // would queue it a second time.
        const QSignalBlocker quiet(tvwFromObjects);
        tvwFromObjects->SetChecked(node, false);
    }
    // False means no Ctrl click, but m_intShiftState still counts, so Ctrl held at this moment
    // keeps the from-objects joined below.
    tvwFromObjects_NodeCheck(node, false);
}
