// The Add / Edit Index dialog, editing the live index of the live document.
#include "frmAddEditIndex.h"
#include "ui_frmAddEditIndex.h"

#include "CColumn.h"
#include "CComboBoxObjectListTarget.h"
#include "CDatabaseSchema.h"
#include "CIndex.h"
#include "CListView.h"
#include "CNamingConvention.h"
#include "CObjectNameBoxes.h"
#include "CRowListPart.h"
#include "CTable.h"
#include "IUserInterface.h"
#include "modDialogControls.h"
#include "modInputCodes.h"
#include "modListViewUtilities.h"
#include "modKeyEditorRules.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QComboBox>
#include <QKeyEvent>

namespace {

using keyeditor::IndexCommand;

} // namespace

frmAddEditIndex::frmAddEditIndex(QWidget* parent)
    : CLiveEditorForm(QStringLiteral("frmAddEditIndex"), QStringLiteral("Index"),
                      &CDatabaseSchema::IsValidIndexID, parent),
      m_ui(std::make_unique<Ui::frmAddEditIndex>())
{
    m_ui->setupUi(this);
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
    // Enter presses OK, Escape is Cancel.
    SetDialogKeys(true);

    Ui::frmAddEditIndex& ui = *m_ui;
    cmbTables = ui.cmbTables;
    txtPrefix = ui.txtPrefix;
    txtIndexRootName = ui.txtIndexRootName;
    txtSuffix = ui.txtSuffix;
    chkUseCustomName = ui.chkUseCustomName;
    lvwColumns = ui.lvwColumns;
    btnMoveColumnToTop = ui.btnMoveColumnToTop;
    btnMoveColumnUp = ui.btnMoveColumnUp;
    btnInsertColumn = ui.btnInsertColumn;
    btnMoveColumnDown = ui.btnMoveColumnDown;
    btnMoveColumnToBottom = ui.btnMoveColumnToBottom;
    btnAdd = ui.btnAdd;
    btnDelete = ui.btnDelete;
    optIndexType0 = ui.optIndexType_0;
    optIndexType1 = ui.optIndexType_1;
    btnOK = ui.btnOK;
    btnCancel = ui.btnCancel;
    MakeHintLabel(ui.lblOrder);

    WireOKCancel(btnOK, btnCancel);
    connect(cmbTables, &QComboBox::activated, this, [this] { cmbTables_Click(); });
    connect(lvwColumns, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column == 0 && item != nullptr)
            lvwColumns_ItemCheck(lvwColumns->indexOfTopLevelItem(item) + 1, item->checkState(0) == Qt::Checked);
    });
    connect(lvwColumns, &QTreeWidget::itemDoubleClicked, this, [this] { lvwColumns_DblClick(); });
    connect(optIndexType0, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optIndexType_Click(0);
    });
    connect(optIndexType1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optIndexType_Click(1);
    });
    WireColumns();

    // Name boxes.
    CObjectNameBoxes::Adapter names;
    names.BindRecord([this] { return clsIndex(); }, &CIndex::udtIndexProperties, &CIndex::setUdtIndexProperties,
                     &udtIndexProperties::udtNamingConventionItem);
    names.reload = [this] { LoadIndexName(); };
    names.caption = [this] { UpdateIndexNameInCaption(); };
    CObjectNameBoxes::Options options;
    options.kind = QStringLiteral("Index");
    options.commitBeforeEnding = true;
    m_names = std::make_unique<CObjectNameBoxes>(
        *this, *new CFocusTracker(this),
        CObjectNameBoxes::Boxes{txtPrefix, txtIndexRootName, txtSuffix, chkUseCustomName}, std::move(names), options);

    Clear();
}

frmAddEditIndex::~frmAddEditIndex()
{
    Clear();
}

void frmAddEditIndex::Clear()
{
    ResetGuardFlags();
    ClearLiveEditorValues();
    SetResult(2);
}

void frmAddEditIndex::WireColumns()
{
    CRowListPart::Controls controls;
    controls.list = lvwColumns;
    controls.add = btnAdd;
    controls.insert = btnInsertColumn;
    controls.remove = btnDelete;
    controls.moveToTop = btnMoveColumnToTop;
    controls.moveUp = btnMoveColumnUp;
    controls.moveDown = btnMoveColumnDown;
    controls.moveToBottom = btnMoveColumnToBottom;
    m_columns = std::make_unique<CRowListPart>(*this, controls);
    CRowListPart::Answers answers;
    answers.fill = [this] {
        if (cmbTables->currentIndex() >= 0) {
            LoadColumnsList();
        } else {
            const QSignalBlocker quiet(lvwColumns);
            lvwColumns->clear();
        }
    };
    answers.enabling = [this](int32_t rows, int32_t selected) {
        const keyeditor::IndexButtons buttons =
            keyeditor::IndexColumnButtons(cmbTables->currentIndex() >= 0, rows, selected);
        CRowListPart::Enabling enabling;
        enabling.add = buttons.add;
        enabling.insert = buttons.insert;
        enabling.remove = buttons.remove;
        enabling.moveToTop = buttons.top;
        enabling.moveUp = buttons.up;
        enabling.moveDown = buttons.down;
        enabling.moveToBottom = buttons.bottom;
        return enabling;
    };
    // The column keys act while the list has the focus.
    answers.keys = [](int key, int16_t shift, bool atList) {
        const IndexCommand command =
            atList ? keyeditor::IndexListKeyCommand(VirtualKeyCode(key), shift) : IndexCommand::None;
        return listcommands::ListKeyAction{command, command != IndexCommand::None};
    };
    answers.click = [](IndexCommand clicked, int16_t shift) {
        return clicked == IndexCommand::AddToEnd ? keyeditor::IndexAddClickCommand(shift)
                                                 : keyeditor::IndexInsertClickCommand(shift);
    };
    answers.mayRun = [this](IndexCommand command) {
        if (command != IndexCommand::InsertAfter && command != IndexCommand::InsertBefore)
            return true;
        const CIndex* index = clsIndex();
        if (index == nullptr)
            return false;
        if (index->HasValidParentTable())
            return true;
        MsgBox(QStringLiteral("You must select a parent Table before you can insert a column."), vbOKOnly | vbInformation,
               QStringLiteral("Insert Column Error"));
        repaint();
        return false;
    };
    answers.insert = [this](int32_t row, bool after) { return InsertColumn(row, after); };
    answers.remove = [this](int32_t row) { return DeleteColumn(row); };
    answers.refuse = [this](IndexCommand, int32_t) {
        MsgBox(QStringLiteral("You must select a column to delete"), vbOKOnly | vbInformation,
               QStringLiteral("Delete Index Column Error"));
        repaint();
    };
    answers.move = [this](int32_t from, int32_t to) {
        CIndex* index = clsIndex();
        if (index == nullptr || !index->MoveColumn(from, to))
            return false;
        LoadIndexName();
        return true;
    };
    answers.procedure = [](IndexCommand command) {
        switch (command) {
        case IndexCommand::AddToEnd:
        case IndexCommand::AddToTop: return QStringLiteral("AddColumn");
        case IndexCommand::InsertAfter:
        case IndexCommand::InsertBefore: return QStringLiteral("InsertColumn");
        case IndexCommand::Delete: return QStringLiteral("DeleteColumn");
        default: return QStringLiteral("MoveColumn");
        }
    };
    m_columns->SetAnswers(std::move(answers));
    m_columns->ShowMovePictures();
}

// ---- the protocol ---------------------------------------------------------------------

void frmAddEditIndex::SetFormValues(bool add, CDatabaseSchema* document, int32_t indexID)
{
    SetLiveEditorValues(add, document, indexID);
}

CIndex* frmAddEditIndex::clsIndex()
{
    return LiveObject(QStringLiteral("clsIndex::Get"), m_lngObjectID,
                      &CDatabaseSchema::GetIndexIndexFromID, &CDatabaseSchema::clsIndex);
}

void frmAddEditIndex::Form_Activate()
{
    if (ActivationStops())
        return;
    try {
        SetBusyCursor(this, true);
        repaint();
        InitializeListView();
        LoadTableList();
        CIndex* index = clsIndex();
        if (index != nullptr && index->HasValidParentTable()) {
            cmbTables->setEnabled(false);
            m_columns->Refill(false);
        }
        m_columns->ConfigureButtons();
        if ((index = clsIndex()) != nullptr) {
            const udtIndexProperties record = index->udtIndexProperties();
            chkUseCustomName->setChecked(record.blnUseCustomName);
            (record.enuIndexType == 0 ? optIndexType0 : optIndexType1)->setChecked(true);
        }
        LoadIndexName();
        SetResult(2);
        setControlsLoaded(true);
        setBlnDirty(false);
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
    }
    SetBusyCursor(this, false);
}

void frmAddEditIndex::InitializeListView()
{
    const QSignalBlocker quiet(lvwColumns);
    lvwColumns->clear();
    lvwColumns->setColumnCount(1);
    lvwColumns->setHeaderLabels({QStringLiteral("Order - Column")});
    lvwColumns->setColumnWidth(0, 260);
}

void frmAddEditIndex::LoadTableList()
{
    CIndex* index = clsIndex();
    if (index == nullptr)
        return;
    const int32_t selectID = index->HasValidParentTable() ? index->lngParentTableID() : 0;
    {
        const QSignalBlocker quiet(cmbTables);
        CComboBoxObjectListTarget target(cmbTables, false);
        m_dbsSourceDatabaseSchema->LoadComboboxWithTables(&target, selectID, 0, false);
        if (selectID <= 0)
            cmbTables->setCurrentIndex(-1);
    }
    // The selection made here acts as the user's.
    if (cmbTables->currentIndex() >= 0)
        cmbTables_Click();
}

// ---- table and columns ------------------------------------------------------------------------

void frmAddEditIndex::cmbTables_Click()
{
    try {
        SetBusyCursor(this, true);
        CIndex* index = clsIndex();
        if (index != nullptr && cmbTables->currentIndex() >= 0) {
            const int32_t chosen = cmbTables->currentData().toInt();
            if (chosen != index->lngParentTableID()) {
                if (index->SetParentTable(chosen)) {
                    setBlnDirty(true);
                    optIndexType0->setEnabled(true);
                    optIndexType1->setEnabled(true);
                    m_columns->Refill(false);
                } else {
                    UserInterface().Beep();
                    optIndexType0->setEnabled(false);
                    optIndexType1->setEnabled(false);
                    const QSignalBlocker quiet(cmbTables);
                    cmbTables->setCurrentIndex(0);
                }
            } else if (!blnControlsLoaded()) {
                m_columns->Refill(false);
                optIndexType0->setEnabled(true);
                optIndexType1->setEnabled(true);
            }
        }
        LoadIndexName();
        m_columns->ConfigureButtons();
    } catch (...) {
        LogFailure(QStringLiteral("cmbTables_Click"));
    }
    SetBusyCursor(this, false);
}

void frmAddEditIndex::LoadColumnsList()
{
    const QSignalBlocker quiet(lvwColumns);
    lvwColumns->setUpdatesEnabled(false);
    try {
        lvwColumns->clear();
        if (CIndex* index = clsIndex()) {
            index->SyncronizeColumnIndexToTable();
            for (const udtIndexColumn& column : index->IndexColumns()) {
                auto* item = new QTreeWidgetItem(QStringList{column.strColumnName});
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
                item->setCheckState(0, column.lngSortOrder == 1 ? Qt::Checked : Qt::Unchecked);
                lvwColumns->addTopLevelItem(item);
            }
        }
        AutoSizeListViewColumns(lvwColumns, true, false);
    } catch (...) {
        LogFailure(QStringLiteral("LoadColumnsList"));
    }
    lvwColumns->setUpdatesEnabled(true);
    lvwColumns->repaint();
}

int32_t frmAddEditIndex::InsertColumn(int32_t row, bool after)
{
    CIndex* index = clsIndex();
    if (index == nullptr)
        return 0;
    const int32_t target = lvwColumns->topLevelItemCount() == 0 ? 1 : std::max(1, row) + (after ? 1 : 0);
    index->SyncronizeColumnIndexToTable();
    std::vector<int32_t> leaveOut(1, 0);
    for (const udtIndexColumn& column : index->IndexColumns())
        leaveOut.push_back(column.lngColumnIndex);
    const int32_t tableID = index->lngParentTableID();
    int32_t picked = 0;
    if (!m_dbsSourceDatabaseSchema->GetColumn(tableID, leaveOut, false, picked))
        return 0;
    index = clsIndex();
    CTable* table = index != nullptr ? index->tblParentTable() : nullptr;
    const CColumn* column =
        table != nullptr && picked >= 1 && picked <= table->lngColumnCount() ? table->clsColumn(picked) : nullptr;
    if (column == nullptr || !index->AddColumn(tableID, column->strColumnName(), 0))
        return 0;
    index->MoveColumn(index->lngColumnCount(), target);
    LoadIndexName();
    return target;
}

bool frmAddEditIndex::DeleteColumn(int32_t row)
{
    CIndex* index = clsIndex();
    if (index == nullptr || !index->DeleteColumn(index->lngParentTableID(), lvwColumns->topLevelItem(row - 1)->text(0)))
        return false;
    LoadIndexName();
    return true;
}

void frmAddEditIndex::lvwColumns_ItemCheck(int32_t row, bool checked)
{
    try {
        SetBusyCursor(this, true);
        CIndex* index = clsIndex();
        if (index != nullptr && row >= 1 && row <= index->lngColumnCount()) {
            udtIndexColumn column = index->udtIndexColumn(row);
            column.lngSortOrder = checked ? 1 : 0;
            if (index->SetColumnProperties(row, column))
                setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("lvwColumns_ItemCheck"));
    }
    SetBusyCursor(this, false);
}

void frmAddEditIndex::lvwColumns_DblClick()
{
    const int32_t row = m_columns->SelectedRow();
    if (row == 0)
        return;
    QTreeWidgetItem* item = lvwColumns->topLevelItem(row - 1);
    const bool checked = item->checkState(0) != Qt::Checked;
    {
        const QSignalBlocker quiet(lvwColumns);
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }
    lvwColumns_ItemCheck(row, checked);
}

void frmAddEditIndex::optIndexType_Click(int32_t type)
{
    if (!blnControlsLoaded() || GetFormEvent())
        return;
    try {
        SetFormEvent(true, false);
        SetBusyCursor(this, true);
        if (CIndex* index = clsIndex()) {
            if (index->SetIndexType(type, true, true))
                setBlnDirty(true);
            if ((index = clsIndex()) != nullptr)
                (index->enuIndexType() == 0 ? optIndexType0 : optIndexType1)->setChecked(true);
        }
        LoadIndexName();
    } catch (...) {
        LogFailure(QStringLiteral("optIndexType_Click"));
    }
    SetBusyCursor(this, false);
    SetFormEvent(false, false);
}

// ---- name ---------------------------------------------------------------------------------------

void frmAddEditIndex::LoadIndexName()
{
    try {
        CIndex* index = clsIndex();
        if (index == nullptr)
            return;
        m_names->Show(m_dbsSourceDatabaseSchema->clsNamingConvention(),
                      CIndex::GetIndexTypeString(index->udtIndexProperties().enuIndexType),
                      [](const QString& prefix, const QString& suffix) {
                          return keyeditor::UniqueConstraintRootLimit(prefix, suffix);
                      });
        UpdateIndexNameInCaption();
    } catch (...) {
        LogFailure(QStringLiteral("LoadIndexName"));
    }
}

QString frmAddEditIndex::GetNewIndexName()
{
    try {
        const CNamingConvention* convention =
            m_dbsSourceDatabaseSchema ? m_dbsSourceDatabaseSchema->clsNamingConvention() : nullptr;
        if (convention == nullptr)
            return txtIndexRootName->text().trimmed();
        return keyeditor::ComposeIndexName(*convention, txtIndexRootName->text(), chkUseCustomName->isChecked(),
                                           txtPrefix->text(), txtSuffix->text(), optIndexType0->isChecked() ? 0 : 1);
    } catch (...) {
        LogFailure(QStringLiteral("GetNewIndexName"));
        return QString();
    }
}

void frmAddEditIndex::UpdateIndexNameInCaption()
{
    setWindowTitle(keyeditor::IndexCaption(m_blnAdd, GetNewIndexName()));
}

bool frmAddEditIndex::ValidIndexName(QString& problems)
{
    try {
        const QString cleaned = CleanString(txtIndexRootName->text(), QStringLiteral("[^a-zA-Z_0-9]"));
        if (cleaned != txtIndexRootName->text())
            txtIndexRootName->setText(cleaned);
        const bool custom = chkUseCustomName->isChecked();
        const keyeditor::NameChecks checks =
            keyeditor::DocumentNameChecks(*m_dbsSourceDatabaseSchema, m_lngObjectID, true, [this] {
                return keyeditor::CustomNamingItem(keyeditor::IndexKind(optIndexType0->isChecked() ? 0 : 1),
                                                   txtPrefix->text(), txtSuffix->text());
            });
        return keyeditor::IndexNameProblems(custom, cleaned, custom ? GetNewIndexName() : QString(), checks, problems);
    } catch (...) {
        LogFailure(QStringLiteral("ValidIndexName"));
        return false;
    }
}

// ---- OK and Cancel ------------------------------------------------------------------------------

bool frmAddEditIndex::ValidData()
{
    try {
        for (QLineEdit* box : findChildren<QLineEdit*>())
            box->setText(box->text().trimmed());
        QString nameProblems;
        ValidIndexName(nameProblems);
        CIndex* index = clsIndex();
        if (index == nullptr)
            return false;
        keyeditor::IndexFacts facts;
        facts.tableChosen = cmbTables->currentIndex() >= 0 && index->HasValidParentTable();
        const int32_t tableID = index->lngParentTableID();
        if (index->enuIndexType() == 1 && tableID > 0)
            facts.nonClusteredAboveLimit = m_dbsSourceDatabaseSchema->IsNonClusteredIndexCountAboveMaximum(tableID, true, QString());
        if ((index = clsIndex()) == nullptr)
            return false;
        facts.clustered = index->enuIndexType() == 0;
        // Another clustered structure of the table: its primary key or a
        // clustered unique constraint (the indexes are left out, so this one
        // never counts).
        if (facts.tableChosen && facts.clustered)
            facts.tableHasOtherClustered = m_dbsSourceDatabaseSchema->AreReferencesClustered(tableID, true, false, true);
        facts.columnCount = index->lngColumnCount();
        const QString problems = keyeditor::IndexProblems(facts, nameProblems);
        return PassOrShowCorrections(problems.isEmpty(), problems);
    } catch (...) {
        LogFailure(QStringLiteral("ValidData"));
        return false;
    }
}

