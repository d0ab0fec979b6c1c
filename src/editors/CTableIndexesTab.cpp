// The table dialog's indexes tab: the table's indexes by name, added, edited and deleted through the document.

#include "CTableIndexesTab.h"
#include "ui_CTableIndexesTab.h"

#include "CDatabaseSchema.h"
#include "CDialogForm.h"
#include "CRowListPart.h"
#include "CTreeWidgetIndexListTarget.h"
#include "ITableDialogs.h"

#include <algorithm>

using listcommands::ListCommand;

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
    Attach(frame);
    connect(m_ui->btnAddIndex, &QPushButton::clicked, this, [this] { AddIndex(); });
    m_rows = std::make_unique<CRowListPart>(
        *m_dialog, CRowListPart::Controls{.list = m_ui->lvwIndexes, .edit = m_ui->btnEditIndex, .remove = m_ui->btnDeleteIndex},
        // The rows carry the indexes' IDs in the target's hidden third column.
        CRowListPart::Options{.rowsCarryIDs = true, .idColumn = 2, .editSelectsID = true, .editRefills = true,
                              .doubleClick = CRowListPart::DoubleClick::EditRowQueued,
                              .refusalKind = QStringLiteral("Index"), .procedureNoun = QStringLiteral("Index")});
    CRowListPart::Answers answers;
    answers.fill = [this] { LoadIndexList(); };
    answers.enabling = [this](int32_t rows, int32_t) {
        CRowListPart::Enabling enabling;
        enabling.edit = rows > 0 && m_canEditIndex;
        enabling.remove = rows > 0;
        return enabling;
    };
    answers.mayRun = [this](ListCommand command) {
        if (command != ListCommand::Edit)
            return true;
        if (m_canEditIndex)
            m_ui->lvwIndexes->setFocus();
        return m_canEditIndex;
    };
    answers.edit = [this](int32_t id) {
        QString name;
        const bool edited = m_frame->Document()->EditIndex(id, name);
        LoadIndexList();
        m_frame->LoadTableProperties();
        return edited;
    };
    answers.remove = [this](int32_t id) { return m_frame->Document()->DeleteIndex(id, true); };
    m_rows->SetAnswers(std::move(answers));
}

void CTableIndexesTab::RunListCommand(ListCommand command)
{
    if (command == ListCommand::AddToEnd)
        AddIndex();
    else
        m_rows->Run(command);
}

void CTableIndexesTab::LoadIndexList()
{
    m_dialog->Trapped("LoadIndexList", false, [&] {
        if (m_frame->Document() == nullptr)
            return;
        QTreeWidget* list = m_ui->lvwIndexes;
        {
            CTreeWidgetIndexListTarget target(list);
            m_frame->Document()->LoadTableIndexesIntoListView(m_frame->TableID(), &target, true);
        }
        // Ascending by name, ignoring case; the selected row stays selected.
        QTreeWidgetItem* selected = list->selectedItems().isEmpty() ? nullptr : list->selectedItems().first();
        {
            const QSignalBlocker blocker(list);
            QList<QTreeWidgetItem*> rows = list->invisibleRootItem()->takeChildren();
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
        m_rows->ConfigureButtons();
    });
}

void CTableIndexesTab::AddIndex()
{
    if (!m_canEditIndex)
        return;
    m_dialog->Trapped("AddIndex", false, [&] {
        m_ui->lvwIndexes->setFocus();
        m_dialog->SetBusy(true);
        if (m_frame->Document()->AddIndex(m_frame->TableID())) {
            m_dialog->setBlnDirty(true);
            QString name;
            int32_t id = 0;
            m_frame->Document()->GetNewIndexInformation(name, id);
            LoadIndexList();
            m_frame->LoadTableProperties();
            m_ui->lvwIndexes->setFocus();
            m_rows->SelectRowOfID(id, m_rows->TopRow());
        }
        m_rows->ConfigureButtons();
    });
    m_dialog->SetBusy(false);
}
