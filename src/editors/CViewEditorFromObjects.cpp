/*
 * Runs the tree of the view's from-objects and of the foreign keys that can be followed from them.
 * Ticking a foreign key adds its table, unticking a from-object deletes it, and the buttons add,
 * edit and delete. m_fromTree is the built model and the widget is filled from it, so node keys
 * link the two; for a from-object the key is its alias. After a change the tree is filled again,
 * then the columns part where needed, and the frame's SQL text and dirty mark follow. Wire
 * connects the signals, and PrepareLoad makes the hover tip.
 */
#include "CViewEditorFromObjects.h"
#include "ui_frmAddEditView.h"

#include "CDatabaseSchema.h"
#include "CToolTip.h"
#include "CTreeView.h"
#include "CView.h"
#include "CViewEditorColumns.h"
#include "CWidgetUpdateFreeze.h"
#include "IViewDialogs.h"
#include "IViewEditorFrame.h"
#include "modInputCodes.h"
#include "modTreeViewUtilities.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace ve = vieweditor;
using textconstants::CRLF;

// Keeps references to the frame, its controls and the columns part, so these must outlive this
// object and the frame's controls must exist already.
CViewEditorFromObjects::CViewEditorFromObjects(IViewEditorFrame& frame, CViewEditorColumns& columns)
    : m_frame(frame), m_ui(frame.Controls()), m_columns(columns)
{
}

CViewEditorFromObjects::~CViewEditorFromObjects() = default;

void CViewEditorFromObjects::Wire()
{
    WatchViewEditorTree(m_ui.tvwFromObjects, &m_frame.Dialog());
    // A tick rebuilds the tree, so it is handled after the item's own signal.
    connect(m_ui.tvwFromObjects, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int column) {
        // Qt sends itemChanged for changes of text or font as well; the tick sits in column 0, so
        // other columns are ignored.
        if (column != 0 || node == nullptr)
            return;
        // Ctrl is read at the click itself, because it may have been released by the time the
        // delayed call runs.
        const bool ctrlClick = ShiftState(QApplication::keyboardModifiers()) == vbCtrlMask;
        const QString key = CTreeView::Key(node);
        // The key is captured and not the node, since the tree may be refilled before the timer
        // fires; a key that is gone is dropped. Passing this as context cancels the call if the
        // part is destroyed first.
        QTimer::singleShot(0, this, [this, key, ctrlClick] {
            if (QTreeWidgetItem* changed = m_ui.tvwFromObjects->NodeByKey(key))
                tvwFromObjects_NodeCheck(changed, ctrlClick);
        });
    });
    connect(m_ui.tvwFromObjects, &QTreeWidget::itemSelectionChanged, this, [this] { ConfigureFromObjectFunctionality(); });
    // A double-click on a node with children already opens or closes it in Qt, so only a node
    // without children starts an edit.
    connect(m_ui.tvwFromObjects, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) {
        if (node != nullptr && node->childCount() == 0)
            EditFromObject();
    });
    connect(m_ui.btnAddFrom, &QPushButton::clicked, this, [this] { AddRootFromObject(); });
    connect(m_ui.btnEditFrom, &QPushButton::clicked, this, [this] { EditFromObject(); });
    connect(m_ui.btnDeleteFrom, &QPushButton::clicked, this, [this] { DeleteFromObject(); });
}

// Maps a widget node to its place in m_fromTree.nodes; callers treat a negative result as no node.
int CViewEditorFromObjects::FromNodeIndex(const QTreeWidgetItem* node) const
{
    return node ? m_fromTree.Find(CTreeView::Key(node)) : -1;
}

void CViewEditorFromObjects::ShowFromObjectTip(const QPoint& at)
{
    // There is no tip before PrepareLoad or after DropToolTip, though mouse moves can still come
    // in.
    if (!m_clsFromObjectToolTip)
        return;
    QTreeWidgetItem* node = HitTestTreeView(m_ui.tvwFromObjects, at, true);
    const int index = FromNodeIndex(node);
    // A follow node is a foreign key not yet joined, so its title offers it as available. Off any
    // node both title and text become empty.
    const bool follow = index >= 0 && m_fromTree.nodes[size_t(index)].follow;
    m_clsFromObjectToolTip->setStrTipTitle(
        node ? (follow ? QStringLiteral("Available Foreign Key Follow") : QStringLiteral("From Object: ")) : QString());
    m_clsFromObjectToolTip->setStrTipText(node ? node->text(0) : QString());
}

// The tip stays up for 4000 milliseconds, four seconds. It belongs to the viewport, which receives
// the mouse moves.
void CViewEditorFromObjects::PrepareLoad()
{
    m_clsFromObjectToolTip = MakeViewEditorTip(m_ui.tvwFromObjects->viewport(), 4000, QStringLiteral("View From Object:"));
}

// May be called more than once; after the reset, ShowFromObjectTip finds no tip and returns.
void CViewEditorFromObjects::DropToolTip()
{
    if (m_clsFromObjectToolTip) {
        m_clsFromObjectToolTip->Destroy();
        m_clsFromObjectToolTip.reset();
    }
}

void CViewEditorFromObjects::TipEvent(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && watched == m_ui.tvwFromObjects->viewport())
        ShowFromObjectTip(static_cast<QMouseEvent*>(event)->position().toPoint());
}

// Opens at most one node: the first root that has children. Roots without children are passed
// over, and nodes count from 1.
void CViewEditorFromObjects::ExpandFirstRoot()
{
    for (int32_t i = 1; i <= m_ui.tvwFromObjects->NodeCount(); ++i) {
        QTreeWidgetItem* node = m_ui.tvwFromObjects->Node(i);
        if (node->parent() == nullptr && node->childCount() > 0) {
            node->setExpanded(true);
            break;
        }
    }
}

// Builds the model from the view again, fills the tree, then loads the columns with columnKey
// selected. Without a view it does nothing, the columns included.
void CViewEditorFromObjects::LoadFromObjects(const QString& keyToSelect, const QString& columnKey, bool keepExpanded)
{
    try {
        CView* view = m_frame.clsView();
        if (view == nullptr)
            return;
        // The open nodes are read before the fill, which clears the widget and would lose them.
        const QStringList expanded = keepExpanded ? ExpandedNodeKeys(m_ui.tvwFromObjects) : QStringList();
        m_fromTree = ve::BuildFromObjectTree(*view, *m_frame.Document());
        FillFromObjectTree(keyToSelect, expanded);
        // Orphans do not stop the load; the condition is logged after the tree has been filled.
        if (m_fromTree.orphans)
            WriteLog(QStringLiteral("frmAddEditView::LoadFromObjectOrphans().  Error.") + CRLF +
                         QStringLiteral("One or more Foreign Key's could not be followed.") + CRLF +
                         QStringLiteral("The orphaned Tables will be loaded as root Tables."),
                     true);
    } catch (...) {
        m_frame.LogFailure(QStringLiteral("LoadFromObjects"));
    }
    // Outside the try, so the columns are loaded even when building the from-objects failed and
    // was logged.
    m_columns.LoadViewColumns(columnKey, false, keepExpanded);
}

// Replaces the widget's nodes with those of m_fromTree, opens the nodes in expanded and selects
// keyToSelect.
void CViewEditorFromObjects::FillFromObjectTree(const QString& keyToSelect, const QStringList& expanded)
{
    CWidgetUpdateFreeze freeze(m_ui.tvwFromObjects);
    freeze.BeginUpdate();
    // Adding and ticking nodes raises itemChanged, which Wire treats as a tick by the user.
    // Without the blocker a fill would queue adds and deletes of its own.
    const QSignalBlocker quiet(m_ui.tvwFromObjects);
    m_ui.tvwFromObjects->clear();
    std::vector<QTreeWidgetItem*> items;
    items.reserve(m_fromTree.nodes.size());
    for (const ve::FromObjectNode& node : m_fromTree.nodes) {
        // items runs parallel to m_fromTree.nodes, so a node with parent 1 is placed under
        // items[1]. This needs each parent to come before its children in the model; a negative
        // parent makes a root.
        QTreeWidgetItem* parent = node.parent >= 0 ? items[size_t(node.parent)] : nullptr;
        QTreeWidgetItem* item = m_ui.tvwFromObjects->AddNode(parent, node.key, node.text);
        item->setData(0, Qt::UserRole, node.tag);
        m_ui.tvwFromObjects->SetChecked(item, node.checked);
        CTreeView::SetBold(item, node.bold);
        items.push_back(item);
    }
    // Done once the nodes are in place, since opening a node has no effect before it has children.
    // Keys that no longer exist are skipped.
    for (const QString& key : expanded) {
        if (QTreeWidgetItem* node = m_ui.tvwFromObjects->NodeByKey(key))
            node->setExpanded(true);
    }
    SelectTreeViewNodeByKey(m_ui.tvwFromObjects, keyToSelect, false, true, true);
    // The selection signal is blocked here, so the buttons have to be brought up to date by hand.
    ConfigureFromObjectFunctionality();
}

// Edit and Delete share one condition: the SQL is not edited by hand and the model allows the
// selected node. No selection gives -1.
void CViewEditorFromObjects::ConfigureFromObjectFunctionality()
{
    const QList<QTreeWidgetItem*> selected = m_ui.tvwFromObjects->selectedItems();
    const int index = selected.isEmpty() ? -1 : FromNodeIndex(selected.front());
    const bool enabled = !m_ui.chkEditSQL->isChecked() && ve::FromObjectEditEnabled(m_fromTree, index);
    m_ui.btnEditFrom->setEnabled(enabled);
    m_ui.btnDeleteFrom->setEnabled(enabled);
}

// Carries out a tick or an untick, called from the delayed handler in Wire or directly by
// DeleteFromObject.
void CViewEditorFromObjects::tvwFromObjects_NodeCheck(QTreeWidgetItem* node, bool ctrlClick)
{
    if (node == nullptr || m_ui.chkEditSQL->isChecked())
        return;
    m_frame.Busy(true);
    try {
        // The box already shows the new state: ticked means add, unticked means delete.
        if (m_ui.tvwFromObjects->Checked(node))
            HandleFromObjectNodeCheck(node);
        else
            HandleFromObjectNodeUnCheck(node, ctrlClick);
        ConfigureFromObjectFunctionality();
        m_frame.UpdateCaption();
        m_frame.UpdateRootName();
    } catch (...) {
        m_frame.LogFailure(QStringLiteral("tvwFromObjects_NodeCheck"));
    }
    // Stands after the catch, so the busy state ends after a logged failure as well.
    m_frame.Busy(false);
    m_ui.tvwFromObjects->setFocus(Qt::OtherFocusReason);
}

void CViewEditorFromObjects::HandleFromObjectNodeCheck(QTreeWidgetItem* node)
{
    CView* view = m_frame.clsView();
    if (view == nullptr)
        return;
    QString parentAlias;
    int32_t tableID = 0;
    const QString key = CTreeView::Key(node);
    // Only a foreign key node leads to an add. The call also supplies the parent's alias and the
    // table to join.
    if (!ve::IsNodeAForeignKey(key, *view, parentAlias, tableID))
        return;
    if (view->AddFromObjectSilently(tableID, 11, QString(), parentAlias)) {
        view = m_frame.clsView();
        // The new from-object is the last one, so the count is its index: the third added is
        // number 3. Its alias becomes the key to select.
        const QString alias = view->udtFromObject(view->lngFromObjectCount()).strAlias;
        const QStringList expanded = ExpandedNodeKeys(m_ui.tvwFromObjects);
        // Turns the ticked follow node into a from-object within the present model, so this path
        // does not build the whole tree again. The open nodes were read just before, as the fill
        // clears them.
        ve::ConvertFollowNode(m_fromTree, m_fromTree.Find(key), *view, view->lngFromObjectCount(), *m_frame.Document());
        FillFromObjectTree(alias, expanded);
        // Only the tree groups columns by from-object; the ordered list is left as it is.
        if (m_columns.ShowingAll())
            m_columns.LoadViewColumns(alias, false, true);
        m_frame.LoadSQLText();
        m_frame.MarkDirty();
    } else {
        // The add was refused, so the tree is built from the view again, which takes back the tick
        // and selects the same node.
        LoadFromObjects(key, QString(), true);
    }
}

void CViewEditorFromObjects::HandleFromObjectNodeUnCheck(QTreeWidgetItem* node, bool ctrlClick)
{
    CView* view = m_frame.clsView();
    if (view == nullptr)
        return;
    QString parentAlias;
    int32_t tableID = 0;
    const QString key = CTreeView::Key(node);
    // A foreign key node stands for a table that is not joined yet, so there is nothing to delete.
    if (ve::IsNodeAForeignKey(key, *view, parentAlias, tableID))
        return;
    // Ctrl alone, held or on the click that cleared the box, keeps the
    // from-objects joined below.
    const bool deleteJoined = !(m_intShiftState == vbCtrlMask || ctrlClick);
    // Worked out before the delete, while the model still holds the node and those joined below
    // it; which of them go depends on deleteJoined.
    const QString select = ve::KeyToSelectAfterFromObjectDelete(m_fromTree, m_fromTree.Find(key), deleteJoined, *view);
    // The recorded state is used up here, so a Ctrl held for this delete does not affect the next
    // one.
    m_intShiftState = 0;
    if (view->DeleteFromObject(key, deleteJoined, true, true)) {
        LoadFromObjects(select, QString(), true);
        m_frame.LoadSQLText();
        m_frame.MarkDirty();
    } else {
        // After a refused delete the rebuild puts the tick back.
        LoadFromObjects(key, QString(), true);
    }
}

void CViewEditorFromObjects::AddRootFromObject()
{
    if (!m_ui.btnAddFrom->isEnabled())
        return;
    m_frame.Busy(true);
    try {
        CView* view = m_frame.clsView();
        if (view != nullptr && view->AddFromObject(QString())) {
            view = m_frame.clsView();
            const QString alias = view->udtFromObject(view->lngFromObjectCount()).strAlias;
            // The alias serves twice: it selects the new from-object in this tree and its node
            // among the columns.
            LoadFromObjects(alias, alias, true);
            m_frame.UpdateCaption();
            m_frame.UpdateRootName();
            m_frame.LoadSQLText();
            m_frame.MarkDirty();
        }
    } catch (...) {
        m_frame.LogFailure(QStringLiteral("AddRootFromObject"));
    }
    m_frame.Busy(false);
    m_ui.tvwFromObjects->setFocus(Qt::OtherFocusReason);
}

void CViewEditorFromObjects::EditFromObject()
{
    // The double-click calls this method directly, not through the button, so the enabled state
    // has to be checked here.
    if (!m_ui.btnEditFrom->isEnabled())
        return;
    m_frame.Busy(true);
    try {
        const QList<QTreeWidgetItem*> selected = m_ui.tvwFromObjects->selectedItems();
        CView* view = m_frame.clsView();
        if (selected.isEmpty()) {
            MsgBox(QStringLiteral("You must select a From Object to edit"), vbOKOnly | vbExclamation,
                   QStringLiteral("Edit From Object Error"));
            m_frame.Dialog().repaint();
        } else if (view != nullptr) {
            QString parentAlias;
            int32_t tableID = 0;
            const QString key = CTreeView::Key(selected.front());
            const int32_t index = view->GetFromObjectIndexByAlias(key);
            // Only a from-object that the view knows by this alias can be edited; a foreign key
            // node or an unknown alias ends without a dialog.
            if (!ve::IsNodeAForeignKey(key, *view, parentAlias, tableID) && index > 0) {
                std::unique_ptr<IAddEditViewFromObjectDialog> dialog =
                    AvailableDialog(ViewDialogs().NewAddEditViewFromObject(), "frmAddEditViewFromObject");
                if (dialog) {
                    dialog->SetFormValues(false, m_frame.Document(), m_frame.ViewID(), view->udtFromObject(index));
                    dialog->ShowModal();
                    m_frame.Dialog().repaint();
                    // Result 1 is the one that applies the changes. The view is fetched again
                    // after the modal dialog, and nothing is written if there is none.
                    if (dialog->GetResult() == 1 && (view = m_frame.clsView()) != nullptr) {
                        udtFromObject record;
                        dialog->GetFormValues(record);
                        // The flag goes first, and if the view refuses it neither alias nor join
                        // type is written. The alias is taken from the dialog only when a custom
                        // one is in use.
                        if (view->UpdateFromObjectUseCustomAliasFlag(index, record.blnUseCustomAlias)) {
                            if (record.blnUseCustomAlias)
                                view->UpdateFromObjectAlias(index, record.strAlias, false);
                            view->UpdateFromObjectJoinType(index, record.enuJoinType);
                            // The alias is read back from the view, since the edit may have
                            // changed it and it is the key to select.
                            LoadFromObjects(view->udtFromObject(index).strAlias, QString(), true);
                            m_frame.LoadSQLText();
                            m_frame.MarkDirty();
                        }
                    }
                }
            }
        }
    } catch (...) {
        m_frame.LogFailure(QStringLiteral("EditFromObject"));
    }
    m_frame.Busy(false);
}

void CViewEditorFromObjects::DeleteFromObject()
{
    if (!m_ui.btnDeleteFrom->isEnabled())
        return;
    const QList<QTreeWidgetItem*> selected = m_ui.tvwFromObjects->selectedItems();
    if (selected.isEmpty()) {
        MsgBox(QStringLiteral("You must select a From Object to delete."), vbOKCancel | vbExclamation,
               QStringLiteral("Delete From Object Error"));
        m_frame.Dialog().repaint();
        return;
    }
    QTreeWidgetItem* node = selected.front();
    // An unticked node is not part of the view, so there is nothing to delete.
    if (!m_ui.tvwFromObjects->Checked(node))
        return;
    {
        // The signal is blocked because the untick is handled by the direct call below; otherwise
        // the timer in Wire would handle it a second time.
        const QSignalBlocker quiet(m_ui.tvwFromObjects);
        m_ui.tvwFromObjects->SetChecked(node, false);
    }
    // Passes no Ctrl click, so the from-objects joined below go too unless m_intShiftState holds
    // Ctrl.
    tvwFromObjects_NodeCheck(node, false);
}

// Empties the model and disables the three buttons. With no model nodes left, no selection in the
// tree can be matched to a from-object.
void CViewEditorFromObjects::SetAsideForManualEdit()
{
    m_fromTree = ve::FromObjectTree();
    m_ui.btnAddFrom->setEnabled(false);
    m_ui.btnEditFrom->setEnabled(false);
    m_ui.btnDeleteFrom->setEnabled(false);
}
