// Manage Indexes: the index list with its column fitting, its keys and the three commands.
#include "frmManageIndexes.h"
#include "ui_frmManageIndexes.h"

#include "CDatabaseSchema.h"
#include "CIndex.h"
#include "CListView.h"
#include "modGraphicsValues.h"
#include "modListViewUtilities.h"
#include "modManageDialogRules.h"
#include "modWindows32API.h"

#include <QScopeGuard>

#include <cmath>

using managedialogs::FrameCommand;
using managedialogs::FrameList;

namespace {

int32_t IndexListTwips(int pixels)
{
    return static_cast<int32_t>(std::nearbyint(pixels * TwipsPerPixelX()));
}

int IndexListPixels(int32_t twips)
{
    return TwipsToPixels(twips, TwipsPerPixelX());
}

} // namespace

frmManageIndexes::frmManageIndexes(QWidget* parent)
    : CManageDialogFrame(enuManageDialog::Indexes, QStringLiteral("frmManageIndexes"), parent),
      m_ui(std::make_unique<Ui::frmManageIndexes>())
{
    m_ui->setupUi(this);
    SetUpFrame(m_ui->btnOK, m_ui->btnCancel);
    CListView* list = m_ui->lvwIndexes;
    list->SetExactTieBreak(true);
    list->setColumnCount(0);
    connect(list, &QTreeWidget::itemSelectionChanged, this, [this] { ConfigureIndexFunctionality(); });
    connect(m_ui->btnAdd, &QPushButton::clicked, this, [this] { AddIndex(); });
    connect(m_ui->btnEdit, &QPushButton::clicked, this, [this] { EditIndex(); });
    connect(m_ui->btnDelete, &QPushButton::clicked, this, [this] { DeleteIndex(); });
    InstallDoubleClick(list, [this] { EditIndex(); });
    InstallListKeys(list, [this](int key, int16_t shift, bool act) { return lvwIndexes_KeyDown(key, shift, act); });
}

frmManageIndexes::~frmManageIndexes() = default;

CListView* frmManageIndexes::List() const
{
    return m_ui->lvwIndexes;
}

QWidget* frmManageIndexes::ListControl() const
{
    return m_ui->lvwIndexes;
}

int32_t frmManageIndexes::SelectedPosition() const
{
    const QList<QTreeWidgetItem*> selected = List()->selectedItems();
    return selected.isEmpty() ? 0 : List()->indexOfTopLevelItem(selected.first()) + 1;
}

void frmManageIndexes::LoadFirst()
{
    InitializeListView();
    LoadIndexes(false, true);
    MakeIndexTypeVisible();
}

void frmManageIndexes::InitializeListView()
{
    try {
        CListView* list = List();
        list->setRootIsDecorated(false);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setAllColumnsShowFocus(true);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->header()->setStretchLastSection(false);
        list->setColumnCount(2);
        list->setHeaderLabels({QStringLiteral("Index Name"), QStringLiteral("Index Type")});
        const int width = IndexListPixels(static_cast<int32_t>((IndexListTwips(list->width()) - 90) * 0.5));
        list->setColumnWidth(0, width);
        list->setColumnWidth(1, width);
    } catch (...) {
        LogFailure(QStringLiteral("InitializeListView"));
    }
}

void frmManageIndexes::LoadIndexList()
{
    CListView* list = List();
    BeginUpdate(list);
    const auto thaw = qScopeGuard([list] {
        EndUpdate(list);
        list->viewport()->update();
    });
    try {
        const QSignalBlocker quiet(list);
        list->clear();
        list->SetSorted(false);
        for (int32_t position = 1; position <= m_clsDatabaseSchema->lngIndexCount(); ++position) {
            CIndex* index = m_clsDatabaseSchema->clsIndex(position);
            if (index == nullptr)
                continue;
            QTreeWidgetItem* row = list->AddItem(
                {index->strIndexName(), managedialogs::IndexTypeText(index->udtIndexProperties().enuIndexType)});
            row->setData(0, Qt::UserRole, index->lngIndexID());
        }
        list->SetSortKey(0);
        list->SetSortOrder(0);
        list->SetSorted(true);
    } catch (...) {
        LogFailure(QStringLiteral("LoadIndexList"));
    }
}

void frmManageIndexes::LoadIndexes(bool keepSelection, bool fitColumns)
{
    try {
        CListView* list = List();
        int32_t position = 0;
        int32_t top = 0;
        if (keepSelection) {
            top = GetListViewTopIndex(list);
            position = SelectedPosition();
        }
        LoadIndexList();
        {
            const QSignalBlocker quiet(list);
            SelectListViewItem(list, position, top, true);
        }
        ConfigureIndexFunctionality();
        if (fitColumns) {
            AutoSizeListViewColumns(list, true, false);
            MakeIndexTypeHeaderVisible();
        }
    } catch (...) {
        LogFailure(QStringLiteral("LoadIndexes"));
    }
}

void frmManageIndexes::MakeIndexTypeHeaderVisible()
{
    try {
        CListView* list = List();
        if (list->columnCount() < 2)
            return;
        const int32_t width = managedialogs::IndexTypeHeaderVisibleWidth(
            IndexListTwips(list->width()), IndexListTwips(list->columnWidth(0)), IndexListTwips(list->columnWidth(1)));
        list->setColumnWidth(0, IndexListPixels(width));
    } catch (...) {
        LogFailure(QStringLiteral("MakeIndexTypeHeaderVisible"));
    }
}

void frmManageIndexes::MakeIndexTypeVisible()
{
    try {
        CListView* list = List();
        if (list->columnCount() < 2)
            return;
        const int32_t width = managedialogs::IndexTypeVisibleWidth(
            IndexListTwips(list->width()), IndexListTwips(list->columnWidth(0)), IndexListTwips(list->columnWidth(1)),
            IndexListTwips(list->header()->sectionPosition(1)));
        list->setColumnWidth(0, IndexListPixels(width));
    } catch (...) {
        LogFailure(QStringLiteral("MakeIndexTypeVisible"));
    }
}

void frmManageIndexes::ConfigureIndexFunctionality()
{
    try {
        const bool on =
            managedialogs::FrameEditDeleteEnabled(FrameList::Indexes, List()->ItemCount(), SelectedPosition() > 0);
        m_ui->btnEdit->setEnabled(on);
        m_ui->btnDelete->setEnabled(on);
    } catch (...) {
        LogFailure(QStringLiteral("ConfigureIndexFunctionality"));
    }
}

void frmManageIndexes::AddIndex()
{
    try {
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        if (m_clsDatabaseSchema->AddIndex(0)) {
            QString name;
            int32_t indexID = 0;
            m_clsDatabaseSchema->GetNewIndexInformation(name, indexID);
            LoadIndexes(true, true);
            CListView* list = List();
            for (int32_t row = 1; row <= list->ItemCount(); ++row) {
                if (list->Item(row)->data(0, Qt::UserRole).toInt() == indexID) {
                    list->setCurrentItem(list->Item(row));
                    list->scrollToItem(list->Item(row));
                    break;
                }
            }
            setBlnDirty(true);
        }
        ConfigureIndexFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("AddIndex"));
        return;
    }
    FocusList();
}

void frmManageIndexes::EditIndex()
{
    try {
        CListView* list = List();
        if (!ReadyForCommand(list->ItemCount() > 0, SelectedPosition() != 0, true))
            return;
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        const int32_t indexID = list->Item(SelectedPosition())->data(0, Qt::UserRole).toInt();
        QString name;
        if (m_clsDatabaseSchema->EditIndex(indexID, name)) {
            LoadIndexes(true, true);
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("EditIndex"));
        return;
    }
    FocusList();
}

void frmManageIndexes::DeleteIndex()
{
    try {
        CListView* list = List();
        if (!ReadyForCommand(list->ItemCount() > 0, SelectedPosition() != 0, false))
            return;
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        const int32_t position = SelectedPosition();
        const int32_t indexID = list->Item(position)->data(0, Qt::UserRole).toInt();
        if (m_clsDatabaseSchema->DeleteIndex(indexID, true)) {
            LoadIndexes(true, true);
            HighlightNextInListView(list, position);
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("DeleteIndex"));
        return;
    }
    FocusList();
}

bool frmManageIndexes::lvwIndexes_KeyDown(int key, int16_t shift, bool act)
{
    try {
        const managedialogs::FrameKeyAction action = managedialogs::MapFrameListKey(FrameList::Indexes, key, shift);
        if (act) {
            switch (action.command) {
            case FrameCommand::Add:
                AddIndex();
                break;
            case FrameCommand::Edit:
                EditIndex();
                break;
            case FrameCommand::Delete:
                DeleteIndex();
                break;
            default:
                break;
            }
        }
        return action.consumed;
    } catch (...) {
        LogFailure(QStringLiteral("lvwIndexes_KeyDown"));
        return false;
    }
}
