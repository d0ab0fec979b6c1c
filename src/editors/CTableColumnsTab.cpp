// The table dialog's columns (Basic tab): the list with its quick entry, the key ticks, the column editor and the moves.

#include "CTableColumnsTab.h"
#include "ui_CTableColumnsTab.h"

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CDialogForm.h"
#include "CRowListPart.h"
#include "CNamingConvention.h"
#include "CTable.h"
#include "CToolTip.h"
#include "CWidgetUpdateFreeze.h"
#include "ITableDialogs.h"
#include "IUserInterface.h"
#include "modDialogControls.h"
#include "modIconRegistry.h"
#include "modTableEditorRules.h"
#include "modUtilities.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

using listcommands::ListCommand;
using namespace tableeditor;
using textconstants::CRLF;

// The in-place editor of a column name: its text goes to the dialog, never
// into the list (the refill shows what the table stored). Escape ends the
// edit here; Tab ends it without moving to another row. No editor opens
// while the dialog cannot take one: a click on the selected row arms a
// delayed edit, which would otherwise open behind the column editor that a
// quick Ctrl+E brought up and hand its stale row text back afterwards.
// Only the name is edited in place: the Data Type cell opens no editor (the
// type is changed in the column editor or by a prefix typed in the name).
// It belongs to the tab, whose handlers it calls: it ends with the tab, and
// the list falls back to its own delegate while the dialog is taken down.
// An editor is open (Editing) from its opening, by a key or a click, until
// it closes.
class CColumnNameDelegate : public QStyledItemDelegate {
public:
    // commit takes the text; abandoned runs when the editor closes without it.
    CColumnNameDelegate(QObject* parent, std::function<void(const QString&)> commit, std::function<void()> abandoned,
                        std::function<bool()> mayEdit)
        : QStyledItemDelegate(parent), m_commit(std::move(commit)), m_abandoned(std::move(abandoned)),
          m_mayEdit(std::move(mayEdit))
    {
        connect(this, &QAbstractItemDelegate::closeEditor, this, [this] {
            m_editor = nullptr;
            if (!std::exchange(m_committed, false))
                m_abandoned();
        });
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.column() != 0 || !m_mayEdit())
            return nullptr;
        m_editor = QStyledItemDelegate::createEditor(parent, option, index);
        return m_editor;
    }
    bool Editing() const { return m_editor != nullptr; }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const override
    {
        m_committed = true;
        if (auto* box = qobject_cast<QLineEdit*>(editor))
            m_commit(box->text());
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                auto* editor = qobject_cast<QWidget*>(object);
                Q_EMIT commitData(editor);
                Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    std::function<void(const QString&)> m_commit;
    std::function<void()> m_abandoned;
    std::function<bool()> m_mayEdit;
    mutable bool m_committed = false;
    mutable QPointer<QWidget> m_editor;
};

CTableColumnsTab::CTableColumnsTab(QWidget* parent) : QGroupBox(parent), m_ui(std::make_unique<Ui::CTableColumnsTab>())
{
    m_ui->setupUi(this);
}

CTableColumnsTab::~CTableColumnsTab() = default;

void CTableColumnsTab::LoadEditorAvailability()
{
    m_canEditColumn = TableDialogs().NewAddEditColumn() != nullptr &&
                      &TableDialogs() != static_cast<ITableDialogs*>(&DefaultTableDialogs());
}

void CTableColumnsTab::FocusList() { m_ui->lvwColumns->setFocus(); }
bool CTableColumnsTab::ListEnabled() const { return m_ui->lvwColumns->isEnabled(); }

bool CTableColumnsTab::ListHasFocus() const { return HasFocusWithin(m_ui->lvwColumns); }
bool CTableColumnsTab::blnLabelEdit() const { return m_nameEditor->Editing(); }

void CTableColumnsTab::Wire(ITableEditorFrame& frame)
{
    Attach(frame);
    QTreeWidget* columns = m_ui->lvwColumns;
    columns->setColumnWidth(0, 200);
    m_nameEditor = new CColumnNameDelegate(
        this,
        [this](const QString& text) {
            // After the editor has returned: the refill destroys it.
            QTimer::singleShot(0, this, [this, text] {
                m_dialog->Trapped("lvwColumns_AfterLabelEdit", true, [&] {
                    ProcessColumnLabelEdit(text);
                    m_frame->LoadTableProperties();
                    LoadColumnProperties();
                });
            });
        },
        // Left with Escape: a new row stays as it was added.
        [this] { m_strNewColumnName.clear(); },
        [this] {
            // Not behind another modal window, nor while busy.
            const QWidget* modal = QApplication::activeModalWidget();
            return (modal == nullptr || modal == m_dialog) && m_dialog->isEnabled() && m_ui->lvwColumns->isEnabled();
        });
    columns->setItemDelegate(m_nameEditor);
    m_rows = std::make_unique<CRowListPart>(
        *m_dialog, CRowListPart::Controls{.list = m_ui->lvwColumns, .edit = m_ui->btnEditColumn,
                                          .remove = m_ui->btnDeleteColumn, .moveToTop = m_ui->btnMoveColumnToTop,
                                          .moveUp = m_ui->btnMoveColumnUp, .moveDown = m_ui->btnMoveColumnDown,
                                          .moveToBottom = m_ui->btnMoveColumnToBottom},
        CRowListPart::Options{.editRefills = true, .removeRefills = true,
                              .doubleClick = CRowListPart::DoubleClick::EditRowQueued,
                              .refusalKind = QStringLiteral("Column"), .procedureNoun = QStringLiteral("Column"),
                              .movesNamed = true});
    CRowListPart::Answers answers;
    // A refill after a move keeps the column widths; LoadColumnProperties
    // sizes them. The edit and delete answers refill through it.
    answers.fill = [this] { LoadColumnList(m_blnSizeColumns); };
    // Edit and Delete need a row, not a selection.
    answers.enabling = [this](int32_t rows, int32_t selected) {
        CRowListPart::Enabling enabling(listcommands::OrderedListEnabling(false, rows, selected));
        enabling.edit = rows >= 1 && m_canEditColumn;
        enabling.remove = rows >= 1;
        return enabling;
    };
    // Every command ends the wait for a new row's first edit.
    answers.mayRun = [this](ListCommand command) {
        m_strNewColumnName.clear();
        if (command == ListCommand::Edit && !m_canEditColumn)
            return false;
        if (command == ListCommand::Edit || command == ListCommand::Delete)
            m_ui->lvwColumns->setFocus();
        return true;
    };
    answers.move = [this](int32_t from, int32_t to) {
        // A move waits for no other command and is refused silently.
        if (!m_dialog->SetFormEvent(true, false))
            return false;
        CTable* table = m_frame->tblTable();
        const bool moved = table != nullptr && table->MoveColumn(from, to);
        m_dialog->SetFormEvent(false, false);
        return moved;
    };
    answers.edit = [this](int32_t position) {
        CTable* table = m_frame->tblTable();
        const bool edited = table != nullptr && table->EditColumn(position);
        m_frame->LoadTableProperties();
        LoadColumnProperties();
        return edited;
    };
    answers.remove = [this](int32_t position) {
        CTable* table = m_frame->tblTable();
        if (table == nullptr || !table->DeleteColumn(position))
            return false;
        // The table's name shown again also refills the key and index lists.
        m_frame->LoadTableProperties();
        LoadColumnProperties();
        return true;
    };
    // A quick-entry row "NewColumn" after (before) the selected column, or
    // last when none is selected; its first edit decides whether it stays
    // (ProcessColumnLabelEdit).
    answers.insert = [this](int32_t selected, bool after) {
        CTable* table = m_frame->tblTable();
        if (table == nullptr)
            return 0;
        const CColumn* next = selected > 0 ? table->clsColumn(selected) : nullptr;
        const QString neighbour = next != nullptr ? next->strColumnName() : QString();
        const int32_t position = table->FindPositionToInsertColumn(neighbour, after);
        udtColumnProperties record;
        record.strColumnName = QStringLiteral("NewColumn");
        // Read only once the new row's name is kept.
        m_blnDirtyBeforeNewColumn = m_dialog->blnDirty();
        m_lngNewColumnPosition = position;
        if (!table->AddColumnSilently(record, neighbour, after, false))
            return 0;
        if (const CColumn* column = table->clsColumn(position))
            m_strNewColumnName = column->strColumnName();
        return position;
    };
    // Adding and inserting fail under the quick entry's names.
    answers.procedure = [](ListCommand command) {
        return command == ListCommand::AddToTop || command == ListCommand::AddToEnd ? QStringLiteral("AddColumnSilently")
               : command == ListCommand::InsertBefore || command == ListCommand::InsertAfter
                   ? QStringLiteral("InsertColumnSilently")
                   : QString();
    };
    m_rows->SetAnswers(std::move(answers));
    m_rows->ShowMovePictures();
    m_ui->btnInsertColumn->setIcon(IconRegistryIcon(QStringLiteral("Insert")));
    m_ui->btnInsertColumn->setText(QString());
    connect(columns, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column != 0)
            return;
        const int32_t position = m_ui->lvwColumns->indexOfTopLevelItem(item) + 1;
        QTimer::singleShot(0, this, [this, position] { TogglePrimaryKeyColumn(position); });
    });
    // With the Shift bit held: at the top, before the selected row.
    connect(m_ui->btnAddColumn, &QPushButton::clicked, this, [this] {
        RunListCommand((m_frame->intLastShift() & 1) == 0 ? ListCommand::AddToEnd : ListCommand::AddToTop);
    });
    connect(m_ui->btnInsertColumn, &QPushButton::clicked, this, [this] {
        RunListCommand((m_frame->intLastShift() & 1) == 0 ? ListCommand::InsertAfter : ListCommand::InsertBefore);
    });
    m_frame->Focus().OnGotFocus(columns, [this] {
        if (!m_blnFirstColumnsAdded)
            QTimer::singleShot(0, this, [this] { AutoAddFirstColumns(); });
    });
    connect(m_ui->lblColumnTip, &QLabel::linkActivated, this,
            [] { DisplayHelp(HelpContextQuickColumnEntry, HelpDisplayTopic); });
    m_dialog->Trapped("InitializeToolTips", false, [&] {
        m_clsColumnToolTip = std::make_unique<CToolTip>();
        m_clsColumnToolTip->setEnuStyle(1);
        m_clsColumnToolTip->setEnuIcon(1);
        m_clsColumnToolTip->setLngDelayTime(0);
        m_clsColumnToolTip->setLngVisibleTime(7000);
        m_clsColumnToolTip->setStrTipTitle(QStringLiteral("Column Name Formats"));
        m_clsColumnToolTip->setStrTipText(QStringLiteral("Click 'Column Name Formats' to learn how to use prefixes") +
                                          CRLF + QStringLiteral("to name your columns and specify data type values."));
        m_clsColumnToolTip->CreateToolTip(m_ui->fraColumnTip);
    });
}

int32_t CTableColumnsTab::SelectedColumnPosition() const { return m_rows->SelectedRow(); }
void CTableColumnsTab::RunListCommand(ListCommand command)
{
    m_rows->Run(command);
    // The name edit opens once the dialog is no longer busy.
    if (!m_strNewColumnName.isEmpty()) {
        m_ui->lvwColumns->setFocus();
        StartLabelEdit();
    }
}

void CTableColumnsTab::LoadColumnProperties()
{
    m_blnSizeColumns = true;
    m_dialog->Trapped("LoadColumnProperties", false, [&] { m_rows->Refill(true); });
    m_blnSizeColumns = false;
}

void CTableColumnsTab::LoadColumnList(bool sizeColumns)
{
    QTreeWidget* list = m_ui->lvwColumns;
    // The freeze also keeps the list's signals back, so the ticks the fill
    // makes never reach the key toggle.
    CWidgetUpdateFreeze freeze(list);
    m_dialog->Trapped("LoadColumnList", false, [&] {
        freeze.BeginUpdate();
        list->clear();
        CTable* table = m_frame->tblTable();
        const int32_t count = table != nullptr ? table->lngColumnCount() : 0;
        for (int32_t position = 1; position <= count; ++position) {
            const CColumn* column = table->clsColumn(position);
            if (column == nullptr)
                continue;
            const udtColumnProperties record = column->udtColumnProperties();
            const QString text = CTable::BuildColumnNameWithDatatypeHint(record);
            auto* item = new QTreeWidgetItem(list, QStringList{text, record.strDataType});
            const QString tip = text + QStringLiteral(" - ") + record.strDataType;
            item->setToolTip(0, tip);
            item->setToolTip(1, tip);
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEditable);
            item->setCheckState(0, record.blnPrimaryKey ? Qt::Checked : Qt::Unchecked);
        }
        if (sizeColumns) {
            list->resizeColumnToContents(0);
            const int typeWidth = std::max(list->header()->sectionSizeHint(1), list->fontMetrics().horizontalAdvance(QStringLiteral("VarChar")) + 16);
            const int room = list->viewport()->width() - typeWidth;
            if (list->isVisible() && list->columnWidth(0) > room)
                list->setColumnWidth(0, std::max(40, room - 4));
        }
    });
}

void CTableColumnsTab::StartLabelEdit()
{
    if (const int32_t selected = SelectedColumnPosition())
        m_ui->lvwColumns->editItem(m_ui->lvwColumns->topLevelItem(selected - 1), 0);
}

void CTableColumnsTab::ProcessColumnLabelEdit(const QString& text)
{
    // The row the add or insert command has just made, on its first edit.
    const QString newColumnName = std::exchange(m_strNewColumnName, QString());
    m_dialog->Trapped("ProcessColumnLabelEdit", false, [&] {
        CTable* table = m_frame->tblTable();
        const int32_t selected = SelectedColumnPosition();
        const CColumn* column = table != nullptr ? table->clsColumn(selected) : nullptr;
        if (column == nullptr)
            return;
        const udtColumnProperties current = column->udtColumnProperties();
        RowTextOutcome outcome = EvaluateRowText(
            text, current, selected, [table](const QString& name) { return table->IsColumnInTable(name); },
            *m_frame->Document()->clsNamingConvention());
        // Every refusal but an empty text and a bad number shows its box.
        if (!outcome.message.isEmpty())
            m_dialog->MsgBoxRepainted(outcome.message, vbOKOnly | vbExclamation, EditColumnErrorTitle());
        if (outcome.refusal == RowTextRefusal::Empty)
            return;
        if (outcome.refusal == RowTextRefusal::None && table->UpdateColumn(current.strColumnName, outcome.record, true)) {
            m_dialog->setBlnDirty(true);
            return;
        }
        // A refused first edit takes the new row out again, as if it had
        // never been added (unchanged when it was unchanged before the add);
        // an existing row stays as it was.
        const bool newRow = !newColumnName.isEmpty() && selected == m_lngNewColumnPosition;
        if (newRow && (table = m_frame->tblTable()) != nullptr && (column = table->clsColumn(selected)) != nullptr &&
            column->strColumnName() == newColumnName && table->DeleteColumn(selected) && !m_blnDirtyBeforeNewColumn)
            m_dialog->setBlnDirty(false);
    });
}

void CTableColumnsTab::TogglePrimaryKeyColumn(int32_t position)
{
    if (!m_dialog->blnControlsLoaded() || !m_dialog->SetFormEvent(true, true))
        return;
    m_strNewColumnName.clear();
    m_dialog->Trapped("TogglePrimaryKeyColumn", true, [&] {
        m_ui->lvwColumns->repaint();
        CTable* table = nullptr;
        udtColumnProperties record;
        // The checks and questions before the key flag changes.
        const bool confirmed = m_dialog->TrappedValue("ConfirmPrimaryKeyColumn", false, [&] {
            table = m_frame->tblTable();
            const CColumn* column = table != nullptr ? table->clsColumn(position) : nullptr;
            if (column == nullptr)
                return false;
            record = column->udtColumnProperties();
            PrimaryKeyTickFacts facts;
            facts.alreadyKey = record.blnPrimaryKey;
            facts.storageType = m_frame->Document()->GetDataTypePhysicalStorageType(record.strDataType);
            facts.integerType = m_frame->Document()->clsNamingConvention()->IsIntegerDatatype(facts.storageType);
            facts.nullable = record.blnNullable;
            facts.warningsOn = m_frame->Document()->blnSchemaDisplayApplicationWarnings();
            const PrimaryKeyTickDecision decision = DecidePrimaryKeyTick(facts, [this] {
                return m_dialog->MsgBoxRepainted(NonIntegerKeyQuestion(), vbYesNo | vbQuestion | vbDefaultButton2,
                                                 QStringLiteral("Confirm Primary Key Column")) == vbYes;
            });
            if (!decision.message.isEmpty())
                m_dialog->MsgBoxRepainted(decision.message, vbOKOnly | vbExclamation, QStringLiteral("Primary Key Error"));
            return decision.allowed;
        });
        if (confirmed) {
            m_dialog->Trapped("SetPrimaryKeyColumn", false, [&] {
                record.blnPrimaryKey = !record.blnPrimaryKey;
                if (table->UpdateColumn(record.strColumnName, record, true))
                    m_dialog->setBlnDirty(true);
            });
            m_frame->LoadTableProperties();
        }
        LoadColumnProperties();
    });
    m_dialog->SetFormEvent(false, false);
}

void CTableColumnsTab::AutoAddFirstColumns()
{
    // Offered once a showing, also to an existing table; taken only by a new
    // table's empty list.
    if (std::exchange(m_blnFirstColumnsAdded, true) || !m_frame->blnAdd() || m_ui->lvwColumns->topLevelItemCount() > 0)
        return;
    m_dialog->Trapped("AutoAddFirstColumns", true, [&] {
        const std::vector<udtColumnProperties> columns =
            FirstColumns(m_frame->TypedRootName(), m_frame->Document()->blnSchemaAutoAddPrimaryKeyColumn(),
                         m_frame->Document()->blnSchemaMakeIdentityColumn(),
                         m_frame->Document()->blnSchemaAutoAddStringColumn());
        bool added = false;
        QString neighbour;
        for (udtColumnProperties record : columns) {
            CTable* table = m_frame->tblTable();
            if (table == nullptr)
                break;
            const QString name = record.strColumnName;
            if (table->AddColumnSilently(record, neighbour, true, true)) {
                m_dialog->setBlnDirty(true);
                added = true;
            }
            neighbour = record.blnPrimaryKey ? name : neighbour;
        }
        if (added)
            LoadColumnList(true);
    });
}
