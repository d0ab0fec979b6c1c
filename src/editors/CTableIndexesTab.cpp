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
    m_rows = std::make_unique<CRowListPart>(
        *m_dialog, CRowListPart::Controls{.list = m_ui->lvwIndexes, .edit = m_ui->btnEditIndex, .remove = m_ui->btnDeleteIndex},
        // The rows carry the indexes' IDs in the target's hidden third column.
        CRowListPart::Options{.rowsCarryIDs = true, .idColumn = 2, .editSelectsID = true, .editRefills = true,
                              .doubleClick = CRowListPart::DoubleClick::EditRowQueued,
                              .refusalKind = QStringLiteral("Index"), .procedureNoun = QStringLiteral("Index")});
    connect(m_ui->btnAddIndex, &QPushButton::clicked, this, [this] { RunListCommand(ListCommand::AddToEnd); });
    CRowListPart::Answers answers;
    answers.fill = [this] { LoadIndexList(); };
    answers.enabling = [this](int32_t rows, int32_t) {
        CRowListPart::Enabling enabling;
        enabling.edit = rows > 0 && m_canEditIndex;
        enabling.remove = rows > 0;
        return enabling;
    };
    // Add and Edit open the index editor, with the focus on the list.
    answers.mayRun = [this](ListCommand command) {
        if (command == ListCommand::Delete)
            return true;
        if (m_canEditIndex)
            m_ui->lvwIndexes->setFocus();
        return m_canEditIndex;
    };
    // Add: the new index, selected by its ID wherever its name sorts it, and
    // the Advanced tab shown again (an index can demote the primary key).
    answers.insert = [this](int32_t, bool) {
        QString name;
        int32_t id = 0;
        if (m_frame->Document()->AddIndex(m_frame->TableID())) {
            m_frame->Document()->GetNewIndexInformation(name, id);
            m_frame->LoadTableProperties();
        }
        return id;
    };
    // The add, with what follows it, fails under the command's own name.
    answers.procedure = [](ListCommand command) {
        return command == ListCommand::InsertBefore || command == ListCommand::InsertAfter ? QStringLiteral("AddIndex")
                                                                                           : QString();
    };
    // Whatever the editor answered, the Advanced tab and (through the name)
    // this list are shown again.
    answers.edit = [this](int32_t id) {
        QString name;
        const bool edited = m_frame->Document()->EditIndex(id, name);
        m_frame->LoadTableProperties();
        return edited;
    };
    answers.remove = [this](int32_t id) { return m_frame->Document()->DeleteIndex(id, true); };
    m_rows->SetAnswers(std::move(answers));
}

void CTableIndexesTab::RunListCommand(ListCommand command)
{
    if (command == ListCommand::AddToEnd)
        m_rows->Insert(true);
    else
        m_rows->Run(command);
}

void CTableIndexesTab::LoadIndexList()
{
    m_dialog->Trapped("LoadIndexList", false, [&] {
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
        if (selected != nullptr)
            m_rows->SelectRow(list->indexOfTopLevelItem(selected) + 1, m_rows->TopRow());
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
