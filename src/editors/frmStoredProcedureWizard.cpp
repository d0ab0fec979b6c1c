// The stored-procedure wizard dialog: the table, kind and ID-column choices,
// their checks and the hand-over to the procedure editor.

#include "frmStoredProcedureWizard.h"
#include "ui_frmStoredProcedureWizard.h"

#include "CColumn.h"
#include "CComboBoxObjectListTarget.h"
#include "CDatabaseSchema.h"
#include "CIndex.h"
#include "CListView.h"
#include "CTable.h"
#include "IUserInterface.h"
#include "modListViewUtilities.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QButtonGroup>
#include <QScopeGuard>
#include <QSignalBlocker>

using textconstants::CRLF;

// Collects a table, a kind of procedure and the ID columns, checks them and turns them into
// procedure text. SetFormValues only stores the starting values; the first Form_Activate fills the
// controls from them, so it has to come after SetFormValues. m_blnFormActivated separates that
// filling from later user action: until it is set, the handlers leave the dirty flag alone, and
// the caller's columns are ticked unless defaults were asked for. ValidData and GetFormValues then
// read the choices from the controls and not from the stored starting values.
frmStoredProcedureWizard::frmStoredProcedureWizard(QWidget* parent)
    : CLiveEditorForm(QStringLiteral("frmStoredProcedureWizard"), QString(), IDCheck(), parent),
      m_ui(std::make_unique<Ui::frmStoredProcedureWizard>())
{
    m_ui->setupUi(this);
    SetFrame(Frame::Fixed);
    SetBusyNests(true);
    Ui::frmStoredProcedureWizard& ui = *m_ui;
    // The button ids are the wizard-kind values themselves, so checkedId() can be compared with
    // enuWizardAdd and the others directly. It is -1 while no button is checked.
    m_optWizardOptions = new QButtonGroup(this);
    m_optWizardOptions->setObjectName(QStringLiteral("optWizardOptions"));
    m_optWizardOptions->addButton(ui.optWizardOptions_0, enuWizardAdd);
    m_optWizardOptions->addButton(ui.optWizardOptions_1, enuWizardEdit);
    m_optWizardOptions->addButton(ui.optWizardOptions_2, enuWizardDelete);
    ui.lvwColumns->setColumnCount(2);
    ui.lvwColumns->setHeaderLabels({QStringLiteral("Column Name"), QStringLiteral("Data Type")});
    ui.lvwColumns->setRootIsDecorated(false);
    ui.lvwColumns->setSelectionMode(QAbstractItemView::SingleSelection);
    WireOKCancel(ui.btnOK, ui.btnCancel);
    SetDialogKeys(true);
    // activated fires on a choice by the user and not on setCurrentIndex, which is why
    // Form_Activate calls cmbTables_Click itself.
    connect(ui.cmbTables, &QComboBox::activated, this, [this] { cmbTables_Click(); });
    // A switch from one button to another toggles both, so only the one going on is passed to the
    // handler; otherwise it would run twice for one click.
    connect(m_optWizardOptions, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            optWizardOptions_Click(id);
    });
    Clear();
}

// Defined here, where the Ui class is a complete type, because the unique_ptr in the header sees
// only a forward declaration and could not delete through it.
frmStoredProcedureWizard::~frmStoredProcedureWizard() = default;

QComboBox* frmStoredProcedureWizard::cmbTables() const { return m_ui->cmbTables; }
CListView* frmStoredProcedureWizard::lvwColumns() const { return m_ui->lvwColumns; }

void frmStoredProcedureWizard::Clear()
{
    m_blnFormActivated = false;
    m_text = CStoredProcedureWizardText();
    m_lngTableID = 0;
    m_lngIDColumns = NewLongArray();
    m_enuWizardOption = 0;
    m_blnUseDefaultIDColumns = false;
    setBlnDirty(true);
    SetResult(2);
}

void frmStoredProcedureWizard::SetFormValues(CDatabaseSchema* document, int32_t storedProcedureID, int32_t tableID,
                                             const Positions& idColumns, int32_t wizardOption,
                                             bool useDefaultIDColumns)
{
    if (!SetLiveEditorValues(false, document, storedProcedureID))
        return;
    try {
        m_text.dbsSourceDatabaseSchema = document;
        m_text.lngStoredProcedureID = storedProcedureID;
        m_lngTableID = tableID;
        m_enuWizardOption = wizardOption;
        m_blnUseDefaultIDColumns = useDefaultIDColumns;
        // With defaults asked for, idColumns is ignored: SelectIDColumns then takes the ticks from
        // the table's identity or primary-key columns.
        if (!useDefaultIDColumns)
            CopyLongArray(idColumns, m_lngIDColumns);
    } catch (...) {
        LogFailure(QStringLiteral("SetFormValues"));
    }
}

void frmStoredProcedureWizard::Form_Activate()
{
    try {
        if (EndBadStart())
            return;
        // A repeated activation must not fill the controls again, as that would throw away what
        // the user has chosen since.
        if (m_blnFormActivated)
            return;
        SetBusy(true);
        repaint();
        {
            const QSignalBlocker quiet(m_ui->cmbTables);
            CComboBoxObjectListTarget target(m_ui->cmbTables, true);
            m_text.dbsSourceDatabaseSchema->LoadComboboxWithTables(&target, m_lngTableID, 0, false);
            // An ID of 0 or less, or one that is not in the box, means no starting table. The
            // index is then forced to -1, so that no entry passes for a choice the user never
            // made.
            if (m_ui->cmbTables->findData(m_lngTableID) < 0 || m_lngTableID <= 0)
                m_ui->cmbTables->setCurrentIndex(-1);
        }
        if (m_ui->cmbTables->currentIndex() >= 0)
            cmbTables_Click();
        if (QAbstractButton* option = m_optWizardOptions->button(m_enuWizardOption)) {
            // setChecked on a button that is already checked emits no idToggled, so the handler is
            // called directly in that case. In the other case the signal calls it.
            if (option->isChecked())
                optWizardOptions_Click(m_enuWizardOption);
            else
                option->setChecked(true);
        } else {
            ConfigureFunctionality();
        }
        EndBusy();
        SetObjectFocus(m_ui->cmbTables);
        // Filling is not an edit, so the form is marked unchanged before the flag below lets the
        // handlers count changes. After an exception in the filling the flag stays false, and a
        // later activation tries again.
        setBlnDirty(false);
        m_blnFormActivated = true;
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
        EndBusy();
    }
}

CTable* frmStoredProcedureWizard::ChosenTable() const
{
    if (m_ui->cmbTables->currentIndex() < 0 || m_text.dbsSourceDatabaseSchema == nullptr)
        return nullptr;
    // The box holds table IDs, not indexes, so the ID is looked up in the document on each call.
    // An index of 0 or less means the document has no such table; callers get null and have to
    // test for it.
    const int32_t index = m_text.dbsSourceDatabaseSchema->GetTableIndexFromID(m_ui->cmbTables->currentData().toInt());
    return index > 0 ? m_text.dbsSourceDatabaseSchema->clsTable(index) : nullptr;
}

void frmStoredProcedureWizard::cmbTables_Click()
{
    try {
        LoadTableColumns();
        if (m_blnFormActivated)
            setBlnDirty(true);
        ConfigureFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("cmbTables_Click"));
    }
}

int32_t frmStoredProcedureWizard::RowPosition(const QTreeWidgetItem* row)
{
    // The leading letter is cut off and the rest read as a number: "C12" gives 12. A null row, or
    // a key without a number, gives 0, which is no column position.
    return row != nullptr ? row->data(0, Qt::UserRole).toString().mid(1).toInt() : 0;
}

void frmStoredProcedureWizard::LoadTableColumns()
{
    CListView* list = m_ui->lvwColumns;
    list->setUpdatesEnabled(false);
    // Runs on each way out, the early return for a missing table included, so the list is not left
    // with its painting switched off.
    const auto done = qScopeGuard([list] {
        AutoSizeListViewColumns(list, true, false);
        list->setUpdatesEnabled(true);
        list->update();
    });
    try {
        list->clear();
        const CTable* table = ChosenTable();
        if (table == nullptr)
            return;
        for (int32_t position = 1; position <= table->lngColumnCount(); ++position) {
            if (const CColumn* column = table->clsColumn(position)) {
                QString explanation;
                if (CIndex::IsValidIndexColumnDatatype(column->strDataType(), explanation)) {
                    QTreeWidgetItem* row = list->AddItem({column->strColumnName(), column->GenerateDatatypeSQL(true)});
                    // The key holds the position in the table, not the row number. The two differ
                    // as soon as a column is left out for its data type: with column 2 left out,
                    // row 2 holds "C3".
                    row->setData(0, Qt::UserRole, QStringLiteral("C") + QString::number(position));
                    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
                    // A tree item shows a check box only once it has a check state, so the
                    // unticked state has to be written too.
                    row->setCheckState(0, Qt::Unchecked);
                }
            }
            CatchUp(position, 25);
        }
        SelectIDColumns();
    } catch (...) {
        LogFailure(QStringLiteral("LoadTableColumns"));
    }
}

void frmStoredProcedureWizard::SelectIDColumns()
{
    if (m_ui->cmbTables->currentIndex() < 0)
        return;
    // The caller's ticks belong to the table it named, so they count only during the first fill.
    // When the user picks a table later, that table's own key columns are ticked instead.
    if (m_blnFormActivated || m_blnUseDefaultIDColumns)
        SelectIDColumns_Loaded();
    else
        SelectIDColumns_Loading();
}

void frmStoredProcedureWizard::SelectIDColumns_Loaded()
{
    try {
        const CTable* table = ChosenTable();
        if (table == nullptr)
            return;
        CListView* list = m_ui->lvwColumns;
        // The first identity column found is ticked alone; only without one are the primary-key
        // columns ticked, all of them. With an identity in column 1 and a primary key over 2 and
        // 3, just 1 is ticked; without the identity, 2 and 3 are. A table with neither starts with
        // no ticks.
        for (int32_t row = 1; row <= list->ItemCount(); ++row) {
            QTreeWidgetItem* item = list->Item(row);
            const CColumn* column = table->clsColumn(RowPosition(item));
            if (column != nullptr && column->udtColumnProperties().blnIdentity) {
                item->setCheckState(0, Qt::Checked);
                return;
            }
        }
        for (int32_t row = 1; row <= list->ItemCount(); ++row) {
            QTreeWidgetItem* item = list->Item(row);
            const CColumn* column = table->clsColumn(RowPosition(item));
            if (column != nullptr && column->blnPrimaryKey())
                item->setCheckState(0, Qt::Checked);
        }
    } catch (...) {
        LogFailure(QStringLiteral("SelectIDColumns_Loaded"));
    }
}

void frmStoredProcedureWizard::SelectIDColumns_Loading()
{
    try {
        if (UBound(m_lngIDColumns) < 1)
            return;
        CListView* list = m_ui->lvwColumns;
        for (int32_t row = 1; row <= list->ItemCount(); ++row) {
            QTreeWidgetItem* item = list->Item(row);
            int32_t found = 0;
            // A handed-over position whose column is not in the list matches no row and so gets no
            // tick.
            if (IsLongInArray(RowPosition(item), m_lngIDColumns, found))
                item->setCheckState(0, Qt::Checked);
        }
    } catch (...) {
        LogFailure(QStringLiteral("SelectIDColumns_Loading"));
    }
}

void frmStoredProcedureWizard::optWizardOptions_Click(int)
{
    if (m_blnFormActivated)
        setBlnDirty(true);
    ConfigureFunctionality();
}

void frmStoredProcedureWizard::ConfigureFunctionality()
{
    // Only the table choice decides here. The kind of procedure changes nothing in the enabling;
    // its demands on the ID columns are left to ValidWizardOptions.
    const bool chosen = m_ui->cmbTables->currentIndex() >= 0;
    m_ui->fraColumns->setEnabled(chosen);
    m_ui->lvwColumns->setEnabled(chosen);
}

bool frmStoredProcedureWizard::ValidWizardOptions(QString& problems)
{
    try {
        const int option = m_optWizardOptions->checkedId();
        if (option < 0) {
            problems += QStringLiteral(" - You must select either Add, Edit or Delete.");
            return false;
        }
        // An Add procedure has no existing record to find, so the ticks are not looked at.
        if (option == enuWizardAdd)
            return true;
        const CListView* list = m_ui->lvwColumns;
        Positions ticked = NewLongArray();
        for (int32_t row = 1; row <= list->ItemCount(); ++row) {
            if (list->Item(row)->checkState(0) == Qt::Checked)
                AddLongToEndOfArray(RowPosition(list->Item(row)), ticked);
        }
        if (UBound(ticked) < 1) {
            problems += QStringLiteral(" - You must select at least 1 ID column for Edit and ") +
                        QStringLiteral("Delete Stored Procedures.");
            return false;
        }
        // An Edit procedure needs one column it may assign.
        if (option == enuWizardEdit) {
            const CTable* table = ChosenTable();
            bool assignable = false;
            for (int32_t position = 1; table != nullptr && position <= table->lngColumnCount(); ++position) {
                const CColumn* column = table->clsColumn(position);
                // Identity, computed and timestamp columns cannot be assigned in an UPDATE, and
                // the ticked ones serve to find the record. A table with a ticked identity column
                // 1 and a timestamp column 2 is refused; one further plain, unticked column is
                // enough to pass.
                if (column != nullptr && !column->blnIdentity() && !CStoredProcedureWizardText::IsComputedColumn(*column) &&
                    !CStoredProcedureWizardText::IsTimestampColumn(*column) &&
                    !CStoredProcedureWizardText::IsIDColumn(position, ticked))
                    assignable = true;
            }
            if (table != nullptr && !assignable) {
                problems += QStringLiteral(" - The selected Table has no columns that an Edit Stored Procedure can update.");
                return false;
            }
        }
        return true;
    } catch (...) {
        LogFailure(QStringLiteral("ValidWizardOptions"));
        return false;
    }
}

bool frmStoredProcedureWizard::ValidData()
{
    try {
        bool valid = true;
        QString problems;
        if (m_ui->cmbTables->currentIndex() < 0) {
            valid = false;
            problems = QStringLiteral(" - You must select a Table.") + CRLF;
        }
        // Runs even when the table is missing, so the user gets the table line and the option line
        // in one message. The CRLF after the table line keeps the two apart.
        if (!ValidWizardOptions(problems))
            valid = false;
        if (!valid) {
            ShowCorrections(problems);
        }
        return valid;
    } catch (...) {
        LogFailure(QStringLiteral("ValidData"));
        return false;
    }
}

void frmStoredProcedureWizard::btnCancel_Click()
{
    CDialogForm::btnCancel_Click();
}

void frmStoredProcedureWizard::GetFormValues(int32_t& tableID, Positions& idColumns, int32_t& wizardOption,
                                             QString& text)
{
    try {
        // The outputs are replaced, not added to: 0 stands for no table, and idColumns starts
        // again from an empty list whatever the caller passed in.
        tableID = m_ui->cmbTables->currentIndex() >= 0 ? m_ui->cmbTables->currentData().toInt() : 0;
        idColumns = NewLongArray();
        const CListView* list = m_ui->lvwColumns;
        for (int32_t row = 1; row <= list->ItemCount(); ++row) {
            if (list->Item(row)->checkState(0) == Qt::Checked)
                AddLongToEndOfArray(RowPosition(list->Item(row)), idColumns);
        }
        // checkedId() is -1 when no kind is chosen; the caller gets 0 for that.
        wizardOption = std::max(0, m_optWizardOptions->checkedId());
        text = m_text.GenerateStoredProcedureText(tableID, idColumns, m_optWizardOptions->checkedId());
    } catch (...) {
        LogFailure(QStringLiteral("GetFormValues"));
    }
}
