// Manage Comments: the comment list, its keys and the three commands.
#include "frmManageComments.h"
#include "ui_frmManageComments.h"

#include "CComment.h"
#include "CDatabaseSchema.h"
#include "CListView.h"
#include "modDialogControls.h"
#include "modListViewUtilities.h"
#include "modManageDialogRules.h"
#include "modWindows32API.h"

#include <QScopeGuard>

using managedialogs::FrameCommand;
using managedialogs::FrameList;

frmManageComments::frmManageComments(QWidget* parent)
    : CManageDialogFrame(enuManageDialog::Comments, QStringLiteral("frmManageComments"), parent),
      m_ui(std::make_unique<Ui::frmManageComments>())
{
    m_ui->setupUi(this);
    MakeHintLabel(m_ui->lblDisplayedMessage);
    SetUpFrame(m_ui->btnOK, m_ui->btnCancel);
    CListView* list = m_ui->lvwComments;
    list->SetExactTieBreak(true);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setAllColumnsShowFocus(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setColumnCount(2);
    list->setHeaderLabels({QStringLiteral("Title"), QStringLiteral("Text")});
    list->header()->setStretchLastSection(true);
    connect(list, &QTreeWidget::itemSelectionChanged, this, [this] { ConfigureFunctionality(); });
    connect(m_ui->btnAdd, &QPushButton::clicked, this, [this] { AddComment(); });
    connect(m_ui->btnEdit, &QPushButton::clicked, this, [this] { EditComment(); });
    connect(m_ui->btnDelete, &QPushButton::clicked, this, [this] { DeleteComment(); });
    InstallDoubleClick(list, [this] { EditComment(); });
    InstallListKeys(list, [this](int key, int16_t shift, bool act) { return lvwComments_KeyDown(key, shift, act); });
}

frmManageComments::~frmManageComments() = default;

CListView* frmManageComments::List() const
{
    return m_ui->lvwComments;
}

QWidget* frmManageComments::ListControl() const
{
    return m_ui->lvwComments;
}

int32_t frmManageComments::SelectedPosition() const
{
    const QList<QTreeWidgetItem*> selected = List()->selectedItems();
    return selected.isEmpty() ? 0 : List()->indexOfTopLevelItem(selected.first()) + 1;
}

void frmManageComments::LoadFirst()
{
    LoadCommentList();
}

void frmManageComments::LoadCommentList()
{
    CListView* list = List();
    try {
        {
            BeginUpdate(list);
            const auto thaw = qScopeGuard([list] {
                EndUpdate(list);
                list->viewport()->update();
            });
            const QSignalBlocker quiet(list);
            list->clear();
            list->SetSorted(false);
            for (int32_t position = 1; position <= m_clsDatabaseSchema->lngCommentCount(); ++position) {
                const CComment* comment = m_clsDatabaseSchema->clsComment(position);
                if (comment == nullptr)
                    continue;
                QTreeWidgetItem* row = list->AddItem(
                    {managedialogs::MarkedText(comment->strCommentTitle(), comment->blnDisplay()),
                     comment->GetFormattedCommentText()});
                row->setData(0, Qt::UserRole, comment->lngCommentID());
            }
            list->SetSortKey(0);
            list->SetSortOrder(0);
            list->SetSorted(true);
            if (list->ItemCount() > 0)
                SelectListViewItem(list, 1, 1, true);
        }
        ConfigureFunctionality();
        AutoSizeListViewColumns(list, true, false);
    } catch (...) {
        LogFailure(QStringLiteral("LoadCommentList"));
    }
}

void frmManageComments::SelectComment(int32_t commentID, int32_t topIndex)
{
    try {
        CListView* list = List();
        for (int32_t row = 1; row <= list->ItemCount(); ++row) {
            if (list->Item(row)->data(0, Qt::UserRole).toInt() == commentID) {
                SelectListViewItem(list, row, topIndex, true);
                break;
            }
        }
        ConfigureFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("SelectComment"));
    }
}

void frmManageComments::ConfigureFunctionality()
{
    try {
        const bool on =
            managedialogs::FrameEditDeleteEnabled(FrameList::Comments, List()->ItemCount(), SelectedPosition() > 0);
        m_ui->btnEdit->setEnabled(on);
        m_ui->btnDelete->setEnabled(on);
    } catch (...) {
        LogFailure(QStringLiteral("ConfigureFunctionality"));
    }
}

void frmManageComments::AddComment()
{
    try {
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        if (m_clsDatabaseSchema->AddComment()) {
            QString title;
            QString text;
            int32_t commentID = 0;
            m_clsDatabaseSchema->GetNewCommentInformation(title, text, commentID);
            const int32_t top = GetListViewTopIndex(List());
            LoadCommentList();
            SelectComment(commentID, top);
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("AddComment"));
        return;
    }
    FocusList();
}

void frmManageComments::EditComment()
{
    try {
        CListView* list = List();
        if (!ReadyForCommand(list->ItemCount() > 0, SelectedPosition() != 0, true))
            return;
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        const int32_t commentID = list->Item(SelectedPosition())->data(0, Qt::UserRole).toInt();
        const int32_t top = GetListViewTopIndex(list);
        // Only an edit the document reports as done changes the dialog; the
        // row is selected again either way.
        const bool edited = m_clsDatabaseSchema->EditComment(commentID);
        if (edited)
            LoadCommentList();
        SelectComment(commentID, top);
        if (edited)
            setBlnDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("EditComment"));
        return;
    }
    FocusList();
}

void frmManageComments::DeleteComment()
{
    try {
        CListView* list = List();
        if (!ReadyForCommand(list->ItemCount() > 0, SelectedPosition() != 0, false))
            return;
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        const int32_t position = SelectedPosition();
        const int32_t commentID = list->Item(position)->data(0, Qt::UserRole).toInt();
        bool confirm = true;
        if (m_clsDatabaseSchema->DeleteComment(commentID, confirm, true)) {
            {
                const QSignalBlocker quiet(list);
                delete list->takeTopLevelItem(position - 1);
            }
            HighlightNextInListView(list, position);
            ConfigureFunctionality();
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("DeleteComment"));
        return;
    }
    FocusList();
}

bool frmManageComments::lvwComments_KeyDown(int key, int16_t shift, bool act)
{
    try {
        const managedialogs::FrameKeyAction action = managedialogs::MapFrameListKey(FrameList::Comments, key, shift);
        if (act) {
            switch (action.command) {
            case FrameCommand::Add:
                AddComment();
                break;
            case FrameCommand::Edit:
                EditComment();
                break;
            case FrameCommand::Delete:
                DeleteComment();
                break;
            default:
                break;
            }
        }
        return action.consumed;
    } catch (...) {
        LogFailure(QStringLiteral("lvwComments_KeyDown"));
        return false;
    }
}
