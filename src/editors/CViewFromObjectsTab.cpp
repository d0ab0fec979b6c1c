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
    // The commands' keys and the double-click press the buttons, which run only while enabled.
    answers.add = [this] { m_ui->btnAddFrom->click(); };
    answers.edit = [this] { m_ui->btnEditFrom->click(); };
    answers.remove = [this] { m_ui->btnDeleteFrom->click(); };
    answers.tip = [this](QTreeWidgetItem* node) {
        const int index = FromNodeIndex(node);
        const bool follow = index >= 0 && m_fromTree.nodes[size_t(index)].follow;
        return std::pair(follow ? QStringLiteral("Available Foreign Key Follow") : QStringLiteral("From Object: "),
                         node->text(0));
    };
    answers.tipVisible = 4000;
    answers.tipTitle = QStringLiteral("View From Object:");
    answers.tipClippedOnly = true;
    m_tree = std::make_unique<CViewTickTree>(*frame.dialog, m_ui->tvwFromObjects, std::move(answers));
    connect(m_ui->tvwFromObjects, &QTreeWidget::itemSelectionChanged, this, [this] { ConfigureFromObjectFunctionality(); });
    connect(m_ui->tvwFromObjects, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) {
        if (node != nullptr && node->childCount() == 0)
            m_ui->btnEditFrom->click();
    });
    connect(m_ui->btnAddFrom, &QPushButton::clicked, this, [this] { AddRootFromObject(); });
    connect(m_ui->btnEditFrom, &QPushButton::clicked, this, [this] { EditFromObject(); });
    connect(m_ui->btnDeleteFrom, &QPushButton::clicked, this, [this] { DeleteFromObject(); });
}

int CViewFromObjectsTab::FromNodeIndex(const QTreeWidgetItem* node) const
{
    return node ? m_fromTree.Find(CTreeView::Key(node)) : -1;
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
    bool shown = false;
    m_frame->WithView("LoadFromObjects", [&](CView& view) {
        shown = true;
        m_fromTree = ve::BuildFromObjectTree(view, *m_frame->document());
        FillFromObjectTree(keyToSelect, keepExpanded);
        if (m_fromTree.orphans)
            WriteLog(QStringLiteral("frmAddEditView::LoadFromObjectOrphans().  Error.") + CRLF +
                         QStringLiteral("One or more Foreign Key's could not be followed.") + CRLF +
                         QStringLiteral("The orphaned Tables will be loaded as root Tables."),
                     true);
    });
    if (shown)
        m_frame->loadViewColumns(columnKey, false, keepExpanded);
}

void CViewFromObjectsTab::FillFromObjectTree(const QString& keyToSelect, bool keepExpanded)
{
    m_tree->Fill(m_fromTree, keyToSelect, keepExpanded, false);
    ConfigureFromObjectFunctionality();
}

void CViewFromObjectsTab::ConfigureFromObjectFunctionality()
{
    const int index = FromNodeIndex(m_tree->SelectedNode());
    const bool enabled = !m_frame->manualEdit() && ve::FromObjectEditEnabled(m_fromTree, index);
    m_ui->btnEditFrom->setEnabled(enabled);
    m_ui->btnDeleteFrom->setEnabled(enabled);
}

void CViewFromObjectsTab::tvwFromObjects_NodeCheck(QTreeWidgetItem* node, bool ctrlClick)
{
    if (node == nullptr || m_frame->manualEdit())
        return;
    m_frame->dialog->Trapped("tvwFromObjects_NodeCheck", true, [&] {
        HandleFromObjectNodeTick(node, ctrlClick);
        ConfigureFromObjectFunctionality();
        m_frame->updateRootName();
    });
    m_ui->tvwFromObjects->setFocus(Qt::OtherFocusReason);
}

// A ticked follow node adds the table at the foreign key's other end; an
// unticked from-object is deleted.
void CViewFromObjectsTab::HandleFromObjectNodeTick(QTreeWidgetItem* node, bool ctrlClick)
{
    CView* view = m_frame->view();
    if (view == nullptr)
        return;
    QString parentAlias;
    int32_t tableID = 0;
    const QString key = CTreeView::Key(node);
    const bool ticked = m_ui->tvwFromObjects->Checked(node);
    if (ve::IsNodeAForeignKey(key, *view, parentAlias, tableID) != ticked)
        return;
    if (!ticked) {
        // Ctrl alone, held or on the click that cleared the box, keeps the
        // from-objects joined below.
        const bool deleteJoined = !(m_frame->intShiftState == vbCtrlMask || ctrlClick);
        const QString select =
            ve::KeyToSelectAfterFromObjectDelete(m_fromTree, m_fromTree.Find(key), deleteJoined, *view);
        m_frame->intShiftState = 0;
        const bool deleted = view->DeleteFromObject(key, deleteJoined, true, true);
        LoadFromObjects(deleted ? select : key, QString(), true);
        if (deleted)
            m_frame->SQLChanged();
    } else if (view->AddFromObjectSilently(tableID, 11, QString(), parentAlias)) {
        const QString alias = view->udtFromObject(view->lngFromObjectCount()).strAlias;
        ve::ConvertFollowNode(m_fromTree, m_fromTree.Find(key), *view, view->lngFromObjectCount(), *m_frame->document());
        FillFromObjectTree(alias, true);
        if (m_frame->showingAllColumns())
            m_frame->loadViewColumns(alias, false, true);
        m_frame->SQLChanged();
    } else {
        LoadFromObjects(key, QString(), true);
    }
}

void CViewFromObjectsTab::AddRootFromObject()
{
    m_frame->WithView("AddRootFromObject", [&](CView& view) {
        if (view.AddFromObject(QString())) {
            const QString alias = view.udtFromObject(view.lngFromObjectCount()).strAlias;
            LoadFromObjects(alias, alias, true);
            m_frame->updateRootName();
            m_frame->SQLChanged();
        }
    }, true);
    m_ui->tvwFromObjects->setFocus(Qt::OtherFocusReason);
}

void CViewFromObjectsTab::EditFromObject()
{
    m_frame->dialog->Trapped("EditFromObject", true, [&] {
        const QTreeWidgetItem* selected = m_tree->SelectedNode();
        CView* view = m_frame->view();
        if (selected == nullptr) {
            m_frame->Refuse(QStringLiteral("You must select a From Object to edit"), vbOKOnly,
                            QStringLiteral("Edit From Object Error"));
        } else if (view != nullptr) {
            // A follow node's key is no alias.
            const int32_t index = view->GetFromObjectIndexByAlias(CTreeView::Key(selected));
            if (index > 0) {
                std::unique_ptr<IAddEditViewFromObjectDialog> dialog =
                    AvailableDialog(ViewDialogs().NewAddEditViewFromObject(), "frmAddEditViewFromObject");
                if (dialog) {
                    dialog->SetFormValues(false, m_frame->document(), view->lngViewID(), view->udtFromObject(index));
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
    if (!m_tree->ClearSelected())
        m_frame->Refuse(QStringLiteral("You must select a From Object to delete."), vbOKCancel,
                        QStringLiteral("Delete From Object Error"));
}

void CViewFromObjectsTab::SetAsideForManualEdit()
{
    m_tree->SetAside();
    m_fromTree = ve::FromObjectTree();
    m_ui->btnAddFrom->setEnabled(false);
    m_ui->btnEditFrom->setEnabled(false);
    m_ui->btnDeleteFrom->setEnabled(false);
}
