// The view editor's From frame: the from-object tree with the foreign keys to follow, its commands, keys and tip.
#include "CViewFromObjectsTab.h"
#include "ui_CViewFromObjectsTab.h"

#include "CDatabaseSchema.h"
#include "CWidgetUpdateFreeze.h"
#include "IViewDialogs.h"
#include "IViewEditorFrame.h"
#include "modTreeViewUtilities.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace ve = vieweditor;
using textconstants::CRLF;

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
    m_ui->tvwFromObjects->SetCheckBoxes(true);
    m_ui->tvwFromObjects->setMouseTracking(true);
    m_ui->tvwFromObjects->viewport()->installEventFilter(this);
    IViewEditorFrame::OnTicked(m_ui->tvwFromObjects,
                               [this](QTreeWidgetItem* node, bool ctrlClick) { tvwFromObjects_NodeCheck(node, ctrlClick); });
    connect(m_ui->tvwFromObjects, &QTreeWidget::itemSelectionChanged, this, [this] { ConfigureFromObjectFunctionality(); });
    connect(m_ui->tvwFromObjects, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) {
        if (node != nullptr && node->childCount() == 0)
            EditFromObject();
    });
    connect(m_ui->btnAddFrom, &QPushButton::clicked, this, [this] { AddRootFromObject(); });
    connect(m_ui->btnEditFrom, &QPushButton::clicked, this, [this] { EditFromObject(); });
    connect(m_ui->btnDeleteFrom, &QPushButton::clicked, this, [this] { DeleteFromObject(); });
}

bool CViewFromObjectsTab::IsTree(const QWidget* control) const
{
    return control == m_ui->tvwFromObjects;
}

int CViewFromObjectsTab::FromNodeIndex(const QTreeWidgetItem* node) const
{
    return node ? m_fromTree.Find(CTreeView::Key(node)) : -1;
}

void CViewFromObjectsTab::ShowFromObjectTip(const QPoint& at)
{
    if (!m_clsFromObjectToolTip)
        return;
    QTreeWidgetItem* node = HitTestTreeView(m_ui->tvwFromObjects, at, true);
    const int index = FromNodeIndex(node);
    const bool follow = index >= 0 && m_fromTree.nodes[size_t(index)].follow;
    m_clsFromObjectToolTip->setStrTipTitle(
        node ? (follow ? QStringLiteral("Available Foreign Key Follow") : QStringLiteral("From Object: ")) : QString());
    m_clsFromObjectToolTip->setStrTipText(node ? node->text(0) : QString());
}

void CViewFromObjectsTab::PrepareLoad()
{
    m_clsFromObjectToolTip = IViewEditorFrame::NewTip(m_ui->tvwFromObjects->viewport(), 4000, QStringLiteral("View From Object:"));
}

void CViewFromObjectsTab::DropToolTip()
{
    m_clsFromObjectToolTip.reset();
}

bool CViewFromObjectsTab::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && watched == m_ui->tvwFromObjects->viewport()) {
        m_frame->dialog->Trapped("eventFilter", false,
                         [&] { ShowFromObjectTip(static_cast<QMouseEvent*>(event)->position().toPoint()); });
    }
    return QGroupBox::eventFilter(watched, event);
}

void CViewFromObjectsTab::ExpandFirstRoot()
{
    for (int32_t i = 1; i <= m_ui->tvwFromObjects->NodeCount(); ++i) {
        QTreeWidgetItem* node = m_ui->tvwFromObjects->Node(i);
        if (node->parent() == nullptr && node->childCount() > 0) {
            node->setExpanded(true);
            break;
        }
    }
}

void CViewFromObjectsTab::LoadFromObjects(const QString& keyToSelect, const QString& columnKey, bool keepExpanded)
{
    // No view: the columns stay as they were; after a failure they are shown all the same.
    const bool shown = m_frame->dialog->TrappedValue("LoadFromObjects", true, [&] {
        CView* view = m_frame->view();
        if (view == nullptr)
            return false;
        const QStringList expanded = keepExpanded ? ExpandedNodeKeys(m_ui->tvwFromObjects) : QStringList();
        m_fromTree = ve::BuildFromObjectTree(*view, *m_frame->document());
        FillFromObjectTree(keyToSelect, expanded);
        if (m_fromTree.orphans)
            WriteLog(QStringLiteral("frmAddEditView::LoadFromObjectOrphans().  Error.") + CRLF +
                         QStringLiteral("One or more Foreign Key's could not be followed.") + CRLF +
                         QStringLiteral("The orphaned Tables will be loaded as root Tables."),
                     true);
        return true;
    });
    if (shown)
        m_frame->loadViewColumns(columnKey, false, keepExpanded);
}

void CViewFromObjectsTab::FillFromObjectTree(const QString& keyToSelect, const QStringList& expanded)
{
    CWidgetUpdateFreeze freeze(m_ui->tvwFromObjects);
    freeze.BeginUpdate();
    const QSignalBlocker quiet(m_ui->tvwFromObjects);
    m_ui->tvwFromObjects->clear();
    std::vector<QTreeWidgetItem*> items;
    items.reserve(m_fromTree.nodes.size());
    for (const ve::FromObjectNode& node : m_fromTree.nodes) {
        QTreeWidgetItem* parent = node.parent >= 0 ? items[size_t(node.parent)] : nullptr;
        QTreeWidgetItem* item = m_ui->tvwFromObjects->AddNode(parent, node.key, node.text);
        item->setData(0, Qt::UserRole, node.tag);
        m_ui->tvwFromObjects->SetChecked(item, node.checked);
        CTreeView::SetBold(item, node.bold);
        items.push_back(item);
    }
    for (const QString& key : expanded) {
        if (QTreeWidgetItem* node = m_ui->tvwFromObjects->NodeByKey(key))
            node->setExpanded(true);
    }
    SelectTreeViewNodeByKey(m_ui->tvwFromObjects, keyToSelect, false, true, true);
    ConfigureFromObjectFunctionality();
}

void CViewFromObjectsTab::ConfigureFromObjectFunctionality()
{
    const QList<QTreeWidgetItem*> selected = m_ui->tvwFromObjects->selectedItems();
    const int index = selected.isEmpty() ? -1 : FromNodeIndex(selected.front());
    const bool enabled = !m_frame->manualEdit() && ve::FromObjectEditEnabled(m_fromTree, index);
    m_ui->btnEditFrom->setEnabled(enabled);
    m_ui->btnDeleteFrom->setEnabled(enabled);
}

void CViewFromObjectsTab::tvwFromObjects_NodeCheck(QTreeWidgetItem* node, bool ctrlClick)
{
    if (node == nullptr || m_frame->manualEdit())
        return;
    m_frame->dialog->Trapped("tvwFromObjects_NodeCheck", true, [&] {
        if (m_ui->tvwFromObjects->Checked(node))
            HandleFromObjectNodeCheck(node);
        else
            HandleFromObjectNodeUnCheck(node, ctrlClick);
        ConfigureFromObjectFunctionality();
        m_frame->updateRootName();
    });
    m_ui->tvwFromObjects->setFocus(Qt::OtherFocusReason);
}

void CViewFromObjectsTab::HandleFromObjectNodeCheck(QTreeWidgetItem* node)
{
    CView* view = m_frame->view();
    if (view == nullptr)
        return;
    QString parentAlias;
    int32_t tableID = 0;
    const QString key = CTreeView::Key(node);
    if (!ve::IsNodeAForeignKey(key, *view, parentAlias, tableID))
        return;
    if (view->AddFromObjectSilently(tableID, 11, QString(), parentAlias)) {
        view = m_frame->view();
        const QString alias = view->udtFromObject(view->lngFromObjectCount()).strAlias;
        const QStringList expanded = ExpandedNodeKeys(m_ui->tvwFromObjects);
        ve::ConvertFollowNode(m_fromTree, m_fromTree.Find(key), *view, view->lngFromObjectCount(), *m_frame->document());
        FillFromObjectTree(alias, expanded);
        if (m_frame->showingAllColumns())
            m_frame->loadViewColumns(alias, false, true);
        m_frame->SQLChanged();
    } else {
        LoadFromObjects(key, QString(), true);
    }
}

void CViewFromObjectsTab::HandleFromObjectNodeUnCheck(QTreeWidgetItem* node, bool ctrlClick)
{
    CView* view = m_frame->view();
    if (view == nullptr)
        return;
    QString parentAlias;
    int32_t tableID = 0;
    const QString key = CTreeView::Key(node);
    if (ve::IsNodeAForeignKey(key, *view, parentAlias, tableID))
        return;
    // Ctrl alone, held or on the click that cleared the box, keeps the
    // from-objects joined below.
    const bool deleteJoined = !(m_frame->intShiftState == vbCtrlMask || ctrlClick);
    const QString select = ve::KeyToSelectAfterFromObjectDelete(m_fromTree, m_fromTree.Find(key), deleteJoined, *view);
    m_frame->intShiftState = 0;
    if (view->DeleteFromObject(key, deleteJoined, true, true)) {
        LoadFromObjects(select, QString(), true);
        m_frame->SQLChanged();
    } else {
        LoadFromObjects(key, QString(), true);
    }
}

void CViewFromObjectsTab::AddRootFromObject()
{
    if (!m_ui->btnAddFrom->isEnabled())
        return;
    m_frame->dialog->Trapped("AddRootFromObject", true, [&] {
        CView* view = m_frame->view();
        if (view != nullptr && view->AddFromObject(QString())) {
            view = m_frame->view();
            const QString alias = view->udtFromObject(view->lngFromObjectCount()).strAlias;
            LoadFromObjects(alias, alias, true);
            m_frame->updateRootName();
            m_frame->SQLChanged();
        }
    });
    m_ui->tvwFromObjects->setFocus(Qt::OtherFocusReason);
}

void CViewFromObjectsTab::EditFromObject()
{
    if (!m_ui->btnEditFrom->isEnabled())
        return;
    m_frame->dialog->Trapped("EditFromObject", true, [&] {
        const QList<QTreeWidgetItem*> selected = m_ui->tvwFromObjects->selectedItems();
        CView* view = m_frame->view();
        if (selected.isEmpty()) {
            m_frame->Refuse(QStringLiteral("You must select a From Object to edit"), vbOKOnly,
                            QStringLiteral("Edit From Object Error"));
        } else if (view != nullptr) {
            QString parentAlias;
            int32_t tableID = 0;
            const QString key = CTreeView::Key(selected.front());
            const int32_t index = view->GetFromObjectIndexByAlias(key);
            if (!ve::IsNodeAForeignKey(key, *view, parentAlias, tableID) && index > 0) {
                std::unique_ptr<IAddEditViewFromObjectDialog> dialog =
                    AvailableDialog(ViewDialogs().NewAddEditViewFromObject(), "frmAddEditViewFromObject");
                if (dialog) {
                    dialog->SetFormValues(false, m_frame->document(), m_frame->viewID(), view->udtFromObject(index));
                    dialog->ShowModal();
                    m_frame->dialog->repaint();
                    if (dialog->GetResult() == 1 && (view = m_frame->view()) != nullptr) {
                        udtFromObject record;
                        dialog->GetFormValues(record);
                        if (view->UpdateFromObjectUseCustomAliasFlag(index, record.blnUseCustomAlias)) {
                            if (record.blnUseCustomAlias)
                                view->UpdateFromObjectAlias(index, record.strAlias, false);
                            view->UpdateFromObjectJoinType(index, record.enuJoinType);
                            LoadFromObjects(view->udtFromObject(index).strAlias, QString(), true);
                            m_frame->SQLChanged();
                        }
                    }
                }
            }
        }
    });
}

void CViewFromObjectsTab::DeleteFromObject()
{
    if (!m_ui->btnDeleteFrom->isEnabled())
        return;
    const QList<QTreeWidgetItem*> selected = m_ui->tvwFromObjects->selectedItems();
    if (selected.isEmpty()) {
        m_frame->Refuse(QStringLiteral("You must select a From Object to delete."), vbOKCancel,
                        QStringLiteral("Delete From Object Error"));
        return;
    }
    QTreeWidgetItem* node = selected.front();
    if (!m_ui->tvwFromObjects->Checked(node))
        return;
    IViewEditorFrame::SetTickQuietly(m_ui->tvwFromObjects, node, false);
    tvwFromObjects_NodeCheck(node, false);
}

void CViewFromObjectsTab::SetAsideForManualEdit()
{
    IViewEditorFrame::SetTreeAside(m_ui->tvwFromObjects, ve::SetInSQL);
    m_fromTree = ve::FromObjectTree();
    m_ui->btnAddFrom->setEnabled(false);
    m_ui->btnEditFrom->setEnabled(false);
    m_ui->btnDeleteFrom->setEnabled(false);
}

bool CViewFromObjectsTab::KeyDown(const QKeyEvent* event, bool onlyAsk)
{
    if (QApplication::focusWidget() != m_ui->tvwFromObjects)
        return false;
    if (onlyAsk)
        return IViewEditorFrame::IsCommandKey(event);
    return IViewEditorFrame::TreeKeyDown(
        m_ui->tvwFromObjects, event, [this] { AddRootFromObject(); }, [this] { EditFromObject(); },
        [this] { DeleteFromObject(); },
        [this](QTreeWidgetItem* node) {
            IViewEditorFrame::SetTickQuietly(m_ui->tvwFromObjects, node, !m_ui->tvwFromObjects->Checked(node));
            tvwFromObjects_NodeCheck(node, false);
        });
}
