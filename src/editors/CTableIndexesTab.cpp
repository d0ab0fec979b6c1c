// The table dialog's indexes tab: the table's indexes by name, added, edited and deleted through the document.

#include "CTableIndexesTab.h"
#include "ITableEditorFrame.h"
#include "ui_CTableIndexesTab.h"

#include "CDatabaseSchema.h"
#include "CDialogForm.h"
#include "CManageObjectList.h"
#include "CTreeWidgetIndexListTarget.h"
#include "ITableDialogs.h"

#include <QHeaderView>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace {

int32_t SelectedIndexID(const QTreeWidget* list)
{
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? 0 : selected.first()->text(2).toInt();
}

// The row alone selected and in view; no row, nothing.
void SelectIndexRow(QTreeWidget* list, QTreeWidgetItem* row)
{
    if (row == nullptr)
        return;
    list->clearSelection();
    list->setCurrentItem(row);
    row->setSelected(true);
    list->scrollToItem(row);
}

void SelectIndexRowByID(QTreeWidget* list, int32_t id)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->text(2).toInt() == id)
            return SelectIndexRow(list, list->topLevelItem(i));
    }
}

} // namespace

CTableIndexesTab::CTableIndexesTab(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::CTableIndexesTab>())
{
    m_ui->setupUi(this);
}

CTableIndexesTab::~CTableIndexesTab() = default;

void CTableIndexesTab::LoadEditorAvailability()
{
    m_canEditIndex = TableDialogs().NewAddEditIndex() != nullptr &&
                     &TableDialogs() != static_cast<ITableDialogs*>(&DefaultTableDialogs());
    m_ui->btnAddIndex->setEnabled(m_canEditIndex);
}

void CTableIndexesTab::Wire(ITableEditorFrame& frame)
{
    m_frame = &frame;
    m_dialog = &frame.Dialog();
    connect(m_ui->lvwIndexes, &QTreeWidget::itemSelectionChanged, this, [this] { ConfigureIndexFunctionality(); });
    connect(m_ui->lvwIndexes, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_canEditIndex)
            QTimer::singleShot(0, this, [this] { EditIndex(); });
    });
    connect(m_ui->btnAddIndex, &QPushButton::clicked, this, [this] { AddIndex(); });
    connect(m_ui->btnEditIndex, &QPushButton::clicked, this, [this] { EditIndex(); });
    connect(m_ui->btnDeleteIndex, &QPushButton::clicked, this, [this] { DeleteIndex(); });
}

void CTableIndexesTab::LoadIndexList(bool keepSelection, bool fitColumns)
{
    try {
        if (m_frame->Document() == nullptr)
            return;
        QTreeWidget* list = m_ui->lvwIndexes;
        {
            CTreeWidgetIndexListTarget target(list);
            m_frame->Document()->LoadTableIndexesIntoListView(m_frame->TableID(), &target, keepSelection);
        }
        // Ascending by name, ignoring case; the selected row stays selected.
        QTreeWidgetItem* selected = list->selectedItems().isEmpty() ? nullptr : list->selectedItems().first();
        QList<QTreeWidgetItem*> rows;
        {
            const QSignalBlocker blocker(list);
            while (list->topLevelItemCount() > 0)
                rows.append(list->takeTopLevelItem(0));
            std::stable_sort(rows.begin(), rows.end(), [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
                return a->text(0).compare(b->text(0), Qt::CaseInsensitive) < 0;
            });
            list->addTopLevelItems(rows);
        }
        if (selected != nullptr) {
            list->setCurrentItem(selected);
            selected->setSelected(true);
            list->scrollToItem(selected);
        }
        if (fitColumns) {
            for (int column = 0; column < 2; ++column) {
                list->resizeColumnToContents(column);
                // Never narrower than the header text (measured, since a list
                // on a page not yet shown reports no header size).
                const QString title = list->headerItem()->text(column);
                const int header = std::max(list->header()->sectionSizeHint(column),
                                            list->header()->fontMetrics().horizontalAdvance(title) + 16);
                if (list->columnWidth(column) < header)
                    list->setColumnWidth(column, header);
            }
            // The type column kept in view; a list not laid out yet (its page
            // never shown) has no width to keep it in.
            const int room = list->viewport()->width() - list->columnWidth(1);
            if (list->isVisible() && room < list->columnWidth(0))
                list->setColumnWidth(0, std::max(40, room - 4));
        }
        ConfigureIndexFunctionality();
    } catch (...) {
        m_frame->LogFailure(QStringLiteral("LoadIndexList"));
    }
}

void CTableIndexesTab::ConfigureIndexFunctionality()
{
    const bool any = m_ui->lvwIndexes->topLevelItemCount() > 0;
    m_ui->btnAddIndex->setEnabled(m_canEditIndex);
    m_ui->btnEditIndex->setEnabled(any && m_canEditIndex);
    m_ui->btnDeleteIndex->setEnabled(any);
}

void CTableIndexesTab::AddIndex()
{
    if (!m_canEditIndex)
        return;
    try {
        m_ui->lvwIndexes->setFocus();
        m_dialog->SetBusy(true);
        if (m_frame->Document()->AddIndex(m_frame->TableID())) {
            m_dialog->setBlnDirty(true);
            QString name;
            int32_t id = 0;
            m_frame->Document()->GetNewIndexInformation(name, id);
            LoadIndexList(true, true);
            m_frame->LoadTableProperties();
            m_ui->lvwIndexes->setFocus();
            SelectIndexRowByID(m_ui->lvwIndexes, id);
        }
        ConfigureIndexFunctionality();
    } catch (...) {
        m_frame->LogFailure(QStringLiteral("AddIndex"));
    }
    m_dialog->SetBusy(false);
}

void CTableIndexesTab::EditIndex()
{
    if (!m_canEditIndex)
        return;
    try {
        m_ui->lvwIndexes->setFocus();
        m_dialog->SetBusy(true);
        const int32_t id = SelectedIndexID(m_ui->lvwIndexes);
        if (id == 0) {
            m_dialog->RefuseWithoutSelection(QStringLiteral("Index"), QStringLiteral("Edit"));
        } else {
            QString name;
            if (m_frame->Document()->EditIndex(id, name))
                m_dialog->setBlnDirty(true);
            LoadIndexList(true, true);
            m_frame->LoadTableProperties();
        }
    } catch (...) {
        m_frame->LogFailure(QStringLiteral("EditIndex"));
    }
    m_dialog->SetBusy(false);
}

void CTableIndexesTab::DeleteIndex()
{
    try {
        m_dialog->SetBusy(true);
        QTreeWidget* list = m_ui->lvwIndexes;
        const int32_t id = SelectedIndexID(list);
        if (id == 0) {
            m_dialog->RefuseWithoutSelection(QStringLiteral("Index"), QStringLiteral("Delete"));
        } else {
            const int32_t position = SelectedListPosition(list);
            if (m_frame->Document()->DeleteIndex(id, true)) {
                m_dialog->setBlnDirty(true);
                LoadIndexList(true, true);
                // The follower of the deleted row, or the new last row.
                SelectIndexRow(list, list->topLevelItem(std::min(position, list->topLevelItemCount()) - 1));
                ConfigureIndexFunctionality();
            }
        }
    } catch (...) {
        m_frame->LogFailure(QStringLiteral("DeleteIndex"));
    }
    m_dialog->SetBusy(false);
}
