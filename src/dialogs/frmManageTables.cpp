// Manage Tables: the table list box, its keys and the three commands.
#include "frmManageTables.h"
#include "ui_frmManageTables.h"

#include "CDatabaseSchema.h"
#include "CTable.h"
#include "modDialogControls.h"
#include "modManageDialogRules.h"
#include "modUtilitiesForms.h"

#include <QFontMetrics>
#include <QScopeGuard>
#include <QStyle>

using managedialogs::FrameCommand;
using managedialogs::FrameList;

frmManageTables::frmManageTables(QWidget* parent)
    : CManageDialogFrame(enuManageDialog::Tables, QStringLiteral("frmManageTables"), parent),
      m_ui(std::make_unique<Ui::frmManageTables>())
{
    m_ui->setupUi(this);
    MakeHintLabel(m_ui->lblDisplayedMessage);
    SetUpFrame(m_ui->btnOK, m_ui->btnCancel);
    QListWidget* list = m_ui->lstTables;
    connect(list, &QListWidget::itemSelectionChanged, this, [this] { ConfigureFunctionality(); });
    connect(m_ui->btnAdd, &QPushButton::clicked, this, [this] { AddTable(); });
    connect(m_ui->btnEdit, &QPushButton::clicked, this, [this] { EditTable(); });
    connect(m_ui->btnDelete, &QPushButton::clicked, this, [this] { DeleteTable(); });
    InstallDoubleClick(list, [this] { EditTable(); });
    InstallListKeys(list, [this](int key, int16_t shift, bool act) { return lstTables_KeyDown(key, shift, act); });
}

frmManageTables::~frmManageTables() = default;

QListWidget* frmManageTables::List() const
{
    return m_ui->lstTables;
}

QWidget* frmManageTables::ListControl() const
{
    return m_ui->lstTables;
}

void frmManageTables::LoadFirst()
{
    LoadTableList();
}

void frmManageTables::LoadTableList()
{
    QListWidget* list = List();
    list->setUpdatesEnabled(false);
    const auto thaw = qScopeGuard([list] {
        list->setUpdatesEnabled(true);
        list->update();
    });
    try {
        {
            const QSignalBlocker quiet(list);
            list->clear();
            const int margin = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            const QFontMetrics metrics(font());
            int widest = 0;
            for (int32_t position = 1; position <= m_clsDatabaseSchema->lngTableCount(); ++position) {
                const CTable* table = m_clsDatabaseSchema->clsTable(position);
                if (table == nullptr)
                    continue;
                auto* entry = new QListWidgetItem(managedialogs::MarkedText(table->strTableName(), table->blnDisplay()));
                entry->setData(Qt::UserRole, table->lngTableID());
                list->addItem(entry);
                widest = std::max(widest, metrics.horizontalAdvance(table->strTableName()) + margin);
            }
            SortListBox(list);
            list->setProperty("tw_horizontalExtent", widest);
            if (list->count() > 0)
                list->setCurrentRow(0);
        }
        ConfigureFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("LoadTableList"));
    }
}

void frmManageTables::SelectTable(int32_t tableID, int32_t topIndex)
{
    try {
        QListWidget* list = List();
        for (int32_t index = 0; index < list->count(); ++index) {
            if (list->item(index)->data(Qt::UserRole).toInt() == tableID) {
                SelectListBoxItem(list, index, topIndex);
                break;
            }
        }
        ConfigureFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("SelectTable"));
    }
}

void frmManageTables::ConfigureFunctionality()
{
    try {
        const bool on = managedialogs::FrameEditDeleteEnabled(FrameList::Tables, List()->count(),
                                                              !List()->selectedItems().isEmpty());
        m_ui->btnEdit->setEnabled(on);
        m_ui->btnDelete->setEnabled(on);
    } catch (...) {
        LogFailure(QStringLiteral("ConfigureFunctionality"));
    }
}

void frmManageTables::AddTable()
{
    try {
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        if (m_clsDatabaseSchema->AddTable(false)) {
            QString name;
            int32_t tableID = 0;
            m_clsDatabaseSchema->GetNewTableInformation(name, tableID);
            const int32_t top = GetListBoxTopIndex(List());
            LoadTableList();
            SelectTable(tableID, top);
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("AddTable"));
        return;
    }
    FocusList();
}

void frmManageTables::EditTable()
{
    try {
        QListWidget* list = List();
        if (!ReadyForCommand(list->count() > 0, !list->selectedItems().isEmpty(), true))
            return;
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        const int32_t tableID = list->selectedItems().first()->data(Qt::UserRole).toInt();
        const int32_t top = GetListBoxTopIndex(list);
        QString name;
        if (m_clsDatabaseSchema->EditTable(tableID, name)) {
            LoadTableList();
            SelectTable(tableID, top);
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("EditTable"));
        return;
    }
    FocusList();
}

void frmManageTables::DeleteTable()
{
    try {
        QListWidget* list = List();
        if (!ReadyForCommand(list->count() > 0, !list->selectedItems().isEmpty(), false))
            return;
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        QListWidgetItem* selected = list->selectedItems().first();
        int32_t index = list->row(selected);
        const int32_t tableID = selected->data(Qt::UserRole).toInt();
        bool confirm = true;
        if (m_clsDatabaseSchema->DeleteTable(tableID, confirm, true, true)) {
            {
                const QSignalBlocker quiet(list);
                delete list->takeItem(index);
            }
            HighlightNextInListBox(list, index);
            ConfigureFunctionality();
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("DeleteTable"));
        return;
    }
    FocusList();
}

bool frmManageTables::lstTables_KeyDown(int key, int16_t shift, bool act)
{
    try {
        const managedialogs::FrameKeyAction action = managedialogs::MapFrameListKey(FrameList::Tables, key, shift);
        if (act) {
            switch (action.command) {
            case FrameCommand::Add:
                AddTable();
                break;
            case FrameCommand::Edit:
                EditTable();
                break;
            case FrameCommand::Delete:
                DeleteTable();
                break;
            default:
                break;
            }
        }
        return action.consumed;
    } catch (...) {
        LogFailure(QStringLiteral("lstTables_KeyDown"));
        return false;
    }
}
