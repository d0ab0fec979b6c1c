// The view editor's From frame: the from-object tree with the foreign keys to follow, its commands, keys and tip.
#include "CViewFromObjectsTab.h"
#include "ui_CViewFromObjectsTab.h"

#include "CDatabaseSchema.h"
#include "CTreeView.h"
#include "CViewTickTree.h"
#include "IViewDialogs.h"
#include "IViewEditorFrame.h"
#include "modDialogControls.h"
#include "modInputCodes.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QPushButton>

namespace ve = vieweditor;
using textconstants::CRLF;

// Turns ticks, buttons and an edit dialog into changes of a view's from-objects, and shows the
// result as a tree. A tick comes in from the tree part, the view is changed inside the frame's
// WithView, and the tree is then either rebuilt from the view or filled again after one follow
// node was converted. The built node list and the control share their keys, so the selected node's
// key finds its entry in the list and decides which buttons are available. Wire has to run first,
// because the frame and the tree part are null until then.
CViewFromObjectsTab::CViewFromObjectsTab(QWidget* parent)
    : QGroupBox(parent), m_ui(std::make_unique<Ui::CViewFromObjectsTab>())
{
    m_ui->setupUi(this);
    MakeHintLabel(m_ui->lblHowToFollowForeignKeys);
}

CViewFromObjectsTab::~CViewFromObjectsTab() = default;

void CViewFromObjectsTab::Wire(IViewEditorFrame& frame)
{
    m_frame = &frame;
    CViewTickTree::Answers answers;
    answers.ticked = [this](QTreeWidgetItem* node, bool ctrlClick) { tvwFromObjects_NodeCheck(node, ctrlClick); };
    answers.add = m_ui->btnAddFrom;
    answers.edit = m_ui->btnEditFrom;
    answers.remove = m_ui->btnDeleteFrom;
    answers.tip = [](QTreeWidgetItem* node) {
        // A follow node's key, and only its, starts with the separator.
        const bool follow = CTreeView::Key(node).startsWith(ve::KeySeparator);
        return std::pair(follow ? QStringLiteral("Available Foreign Key Follow") : QStringLiteral("From Object: "),
                         node->text(0));
    };
    answers.tipVisible = 4000;
    answers.tipTitle = QStringLiteral("View From Object:");
    answers.tipClippedOnly = true;
    // The answers are moved into the part, so they must be complete by this line. The selection
    // handler below reads the part and is connected after it exists.
    m_tree = std::make_unique<CViewTickTree>(*frame.dialog, m_ui->tvwFromObjects, std::move(answers));
    connect(m_ui->tvwFromObjects, &QTreeWidget::itemSelectionChanged, this, [this] { ConfigureFromObjectFunctionality(); });
    connect(m_ui->btnAddFrom, &QPushButton::clicked, this, [this] {
        m_frame->WithView("AddRootFromObject", [&](CView& view) {
            // An empty name asks for a new root. The new from-object is read back at the count
            // itself: with 3 before the add, the count is 4 and the new one is number 4.
            if (view.AddFromObject(QString())) {
                const QString alias = view.udtFromObject(view.lngFromObjectCount()).strAlias;
                LoadFromObjects(alias, alias, true);
                m_frame->updateRootName();
                m_frame->SQLChanged();
            }
        }, true);
        // The focus goes back to the tree whether or not something was added, so that its keys
        // work again after the button was pressed.
        m_ui->tvwFromObjects->setFocus(Qt::OtherFocusReason);
    });
    connect(m_ui->btnEditFrom, &QPushButton::clicked, this, [this] { EditFromObject(); });
    connect(m_ui->btnDeleteFrom, &QPushButton::clicked, this, [this] {
        // Clearing the tick runs tvwFromObjects_NodeCheck, which does the deletion. False means
        // only that no node was selected; a selected follow node without a tick is passed over
        // silently.
        if (!m_tree->ClearSelected())
            m_frame->Refuse(QStringLiteral("You must select a From Object to delete."), vbOKCancel,
                            QStringLiteral("Delete From Object Error"));
    });
}

void CViewFromObjectsTab::LoadFromObjects(const QString& keyToSelect, const QString& columnKey, bool keepExpanded)
{
    // No view: the columns stay as they were; after a failure they are shown all the same.
    bool shown = false;
    m_frame->WithView("LoadFromObjects", [&](CView& view) {
        shown = true;
        // The list is replaced before the control is filled, because a selection made during the
        // fill calls ConfigureFromObjectFunctionality, which looks the new key up in this list.
        m_fromTree = ve::BuildFromObjectTree(view, *m_frame->document());
        m_tree->Fill(m_fromTree, keyToSelect, keepExpanded, false);
        ConfigureFromObjectFunctionality();
        if (m_fromTree.orphans)
            WriteLog(QStringLiteral("frmAddEditView::LoadFromObjectOrphans().  Error.") + CRLF +
                         QStringLiteral("One or more Foreign Key's could not be followed.") + CRLF +
                         QStringLiteral("The orphaned Tables will be loaded as root Tables."),
                     true);
    });
    if (shown)
        m_frame->loadViewColumns(columnKey, false, keepExpanded);
}

void CViewFromObjectsTab::ConfigureFromObjectFunctionality()
{
    const QTreeWidgetItem* node = m_tree->SelectedNode();
    // No selected node, like a key the list does not hold, ends as an index that names no entry,
    // and the rule decides from that.
    const int index = node ? m_fromTree.Find(CTreeView::Key(node)) : -1;
    const bool enabled = !m_frame->manualEdit() && ve::FromObjectEditEnabled(m_fromTree, index);
    m_ui->btnEditFrom->setEnabled(enabled);
    m_ui->btnDeleteFrom->setEnabled(enabled);
}

// A ticked follow node adds the table at the foreign key's other end; an
// unticked from-object is deleted.
void CViewFromObjectsTab::tvwFromObjects_NodeCheck(QTreeWidgetItem* node, bool ctrlClick)
{
    if (node == nullptr || m_frame->manualEdit())
        return;
    m_frame->WithView("tvwFromObjects_NodeCheck", [&](CView& view) {
        QString parentAlias;
        int32_t tableID = 0;
        // The key is copied before anything changes, because a refill deletes the node it came
        // from.
        const QString key = CTreeView::Key(node);
        const bool ticked = m_ui->tvwFromObjects->Checked(node);
        // For a follow node this also fills in the parent's alias and the table to add, which the
        // add below needs.
        const bool follow = ve::IsNodeAForeignKey(key, view, parentAlias, tableID);
        // Unticking a from-object deletes it and ticking a follow node adds its table. The other
        // two combinations change nothing in the view and only refresh the buttons and the root
        // name.
        if (!ticked && !follow) {
            // Ctrl alone, held or on the click that cleared the box, keeps the
            // from-objects joined below.
            const bool deleteJoined = !(m_frame->intShiftState == vbCtrlMask || ctrlClick);
            // The next selection is worked out before the deletion, while the list and the view
            // still hold the node and its neighbours.
            const QString select =
                ve::KeyToSelectAfterFromObjectDelete(m_fromTree, m_fromTree.Find(key), deleteJoined, view);
            // The held Ctrl counts for this one deletion; left standing, it would also spare the
            // joined from-objects at the next one.
            m_frame->intShiftState = 0;
            const bool deleted = view.DeleteFromObject(key, deleteJoined, true, true);
            // The tree is loaded after a failed deletion too: the control's box is already clear
            // while the view still has the from-object, and the reload brings the tick back on the
            // same key.
            LoadFromObjects(deleted ? select : key, QString(), true);
            if (deleted)
                m_frame->SQLChanged();
        } else if (ticked && follow && view.AddFromObjectSilently(tableID, 11, QString(), parentAlias)) {
            const QString alias = view.udtFromObject(view.lngFromObjectCount()).strAlias;
            // The node is looked up by its old key, so this must come before the refill.
            // Converting the one entry saves building the whole list again from the view.
            ve::ConvertFollowNode(m_fromTree, m_fromTree.Find(key), view, view.lngFromObjectCount(),
                                  *m_frame->document());
            m_tree->Fill(m_fromTree, alias, true, false);
            // The columns need loading here because this path does not go through LoadFromObjects,
            // which would have done it.
            if (m_frame->showingAllColumns())
                m_frame->loadViewColumns(alias, false, true);
            m_frame->SQLChanged();
        } else if (ticked && follow) {
            // The add was tried in the condition above and failed, so the reload takes away the
            // tick the user made and keeps the node selected.
            LoadFromObjects(key, QString(), true);
        }
        ConfigureFromObjectFunctionality();
        m_frame->updateRootName();
    }, true);
    m_ui->tvwFromObjects->setFocus(Qt::OtherFocusReason);
}

void CViewFromObjectsTab::EditFromObject()
{
    m_frame->WithView("EditFromObject", [&](CView& view) {
        const QTreeWidgetItem* selected = m_tree->SelectedNode();
        if (selected == nullptr)
            return m_frame->Refuse(QStringLiteral("You must select a From Object to edit"), vbOKOnly,
                                   QStringLiteral("Edit From Object Error"));
        // A follow node's key is no alias.
        const int32_t index = view.GetFromObjectIndexByAlias(CTreeView::Key(selected));
        // An index of 0 or less means that the key is not an alias, so a follow node opens no
        // dialog and the edit ends without a message.
        const auto dialog =
            index > 0 ? AvailableDialog(ViewDialogs().NewAddEditViewFromObject(), "frmAddEditViewFromObject") : nullptr;
        if (!dialog)
            return;
        dialog->SetFormValues(false, m_frame->document(), view.lngViewID(), view.udtFromObject(index));
        dialog->ShowModal();
        m_frame->dialog->repaint();
        if (dialog->GetResult() != 1)
            return;
        // The view is asked for again because events run while the modal dialog is open, and the
        // earlier reference may no longer be the frame's view.
        CView* live = m_frame->view();
        udtFromObject record;
        dialog->GetFormValues(record);
        if (live == nullptr || !live->UpdateFromObjectUseCustomAliasFlag(index, record.blnUseCustomAlias))
            return;
        // The flag was written first, and its refusal leaves alias and join type untouched. The
        // alias is written only when it is a custom one.
        if (record.blnUseCustomAlias)
            live->UpdateFromObjectAlias(index, record.strAlias, false);
        live->UpdateFromObjectJoinType(index, record.enuJoinType);
        // The alias to select is read back from the view, since the dialog's alias is not applied
        // when the custom flag is off.
        LoadFromObjects(live->udtFromObject(index).strAlias, QString(), true);
        m_frame->SQLChanged();
    }, true);
}

void CViewFromObjectsTab::SetAsideForManualEdit()
{
    m_tree->SetAside();
    // With an empty list no key can be found, so no from-object of the generated state can be
    // edited or deleted through it.
    m_fromTree = ve::FromObjectTree();
}
