// The four column pickers: one table's or view's columns, one picked by its 1-based position.
#include "frmSelectColumnFamily.h"

#include "ui_frmSelectSubstituteColumn.h"
#include "ui_frmSelectTableColumn.h"

#include "CDatabaseSchema.h"
#include "CTable.h"
#include "CView.h"
#include "CViewColumn.h"
#include "CWidgetUpdateFreeze.h"
#include "IUserInterface.h"
#include "modColumnEditorRules.h"
#include "modDialogControls.h"
#include "modTableEditorRules.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

namespace {

// A free function, because the base class constructor needs the name before m_member is set.
// ViewColumn leaves the switch for the last return, so every path returns a name.
QString PickerFormName(CColumnPicker::Member member)
{
    switch (member) {
    case CColumnPicker::Member::SubstituteColumn:
        return QStringLiteral("frmSelectSubstituteColumn");
    case CColumnPicker::Member::SubstituteColumnByDataType:
        return QStringLiteral("frmSelectSubstituteColumnByDataType");
    case CColumnPicker::Member::TableColumn:
        return QStringLiteral("frmSelectTableColumn");
    case CColumnPicker::Member::ViewColumn:
        break;
    }
    return QStringLiteral("frmSelectViewColumn");
}

// Copies the records in column order, so the column at position n sits at index n - 1. The code
// below relies on that offset. A null table gives an empty list.
std::vector<udtColumnProperties> TableColumnRecords(const CTable* table)
{
    std::vector<udtColumnProperties> records;
    if (table == nullptr)
        return records;
    const int32_t count = table->lngColumnCount();
    // A negative count is raised to 0 first; cast to size_t it would become a huge reservation and
    // throw.
    records.reserve(size_t(std::max(count, 0)));
    for (int32_t position = 1; position <= count; ++position)
        records.push_back(table->clsColumn(position)->udtColumnProperties());
    return records;
}

} // namespace

// Sets up one of two form files and points the public control members into it. In the table and
// view pickers txtOriginalColumn stays null, so code shared by all four must not touch it.
CColumnPicker::CColumnPicker(Member member, QWidget* parent) : CDialogForm(PickerFormName(member), parent), m_member(member)
{
    if (member == Member::SubstituteColumn || member == Member::SubstituteColumnByDataType) {
        m_substituteUi = std::make_unique<Ui::frmSelectSubstituteColumn>();
        m_substituteUi->setupUi(this);
        txtOriginalColumn = m_substituteUi->txtOriginalColumn;
        lstAvailableColumns = m_substituteUi->lstAvailableColumns;
        chkShowReferencedColumns = m_substituteUi->chkShowReferencedColumns;
        btnOK = m_substituteUi->btnOK;
        btnCancel = m_substituteUi->btnCancel;
        CTypingLimit::Apply(txtOriginalColumn, 255);
        // The hint: a smaller size of the system font, in the disabled-text colour.
        QLabel* hint = m_substituteUi->lbMustBeSameDataType;
        QFont font = hint->font();
        // Scales whatever size the system font has: 9 points become about 7.6.
        font.setPointSizeF(font.pointSizeF() * 8.25 / 9.75);
        hint->setFont(font);
        QPalette palette = hint->palette();
        // Without a colour group, setColor changes all groups, so the hint looks disabled although
        // the label is enabled.
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Disabled, QPalette::WindowText));
        hint->setPalette(palette);
    } else {
        m_tableUi = std::make_unique<Ui::frmSelectTableColumn>();
        m_tableUi->setupUi(this);
        if (member == Member::ViewColumn)
            setWindowTitle(QStringLiteral("Select View Column"));
        lstAvailableColumns = m_tableUi->lstAvailableColumns;
        chkShowReferencedColumns = m_tableUi->chkShowReferencedColumns;
        btnOK = m_tableUi->btnOK;
        btnCancel = m_tableUi->btnCancel;
    }
    // This replaces the whole set of flags. With CustomizeWindowHint the title and close button
    // appear only because they are listed too.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    SetOwnedByMainWindow(true);
    SetDialogKeys(true);
    WireOKCancel(btnOK, btnCancel);
    connect(lstAvailableColumns, &QListWidget::itemDoubleClicked, this, [this] { btnOK_Click(); });
    lstAvailableColumns->installEventFilter(this);
    // Connected after setupUi, so the form's initial tick does not start a fill. The picker by
    // data type calls the list filler directly, since that ends the dialog itself when nothing
    // fits; the others go through LoadAvailableColumns, which makes that check.
    connect(chkShowReferencedColumns, &QCheckBox::toggled, this, [this] {
        if (m_member == Member::SubstituteColumnByDataType)
            LoadAvailableColumnList(SelectedPosition());
        else
            LoadAvailableColumns();
    });
    SetResult(2);
}

// Must stay in this file, where the Ui classes held by unique_ptr are fully defined.
CColumnPicker::~CColumnPicker()
{
    m_columns.clear();
    m_leaveOut.clear();
}

// Keeps a list of two or more entries as given. A list of one is treated like an empty one: {4} is
// stored as nothing, {0, 4} is stored whole.
void CColumnPicker::SetLeaveOut(const std::vector<int32_t>& leaveOut, bool showReferencedEnabled)
{
    m_leaveOut = leaveOut.size() > 1 ? leaveOut : std::vector<int32_t>();
    chkShowReferencedColumns->setEnabled(showReferencedEnabled);
}

// The substitute picker takes the type from the replaced column's own record: position 2 reads
// m_columns[1]. A position outside the columns gives an empty string. The others answer the type
// set by SetDataType.
QString CColumnPicker::DataTypeToMatch() const
{
    if (m_member == Member::SubstituteColumn) {
        if (m_replacedPosition >= 1 && m_replacedPosition <= int32_t(m_columns.size()))
            return m_columns[size_t(m_replacedPosition - 1)].strDataType;
        return QString();
    }
    return m_dataType;
}

// Reads the position stored in the item, not the row number, since left-out columns shift the
// rows. Answers 0 with no selection, which matches no column because positions start at 1.
int32_t CColumnPicker::SelectedPosition() const
{
    const QList<QListWidgetItem*> selected = lstAvailableColumns->selectedItems();
    return selected.isEmpty() ? 0 : selected.first()->data(Qt::UserRole).toInt();
}

// ---- filling ---------------------------------------------------------------------------

void CColumnPicker::Form_Activate()
{
    // Closing the message box of EndWithNoColumns can activate the picker again; without this test
    // it would refill while it is about to hide.
    if (m_ending)
        return;
    repaint();
    if (m_member == Member::SubstituteColumn)
        LoadFormControls();
    else if (m_member == Member::SubstituteColumnByDataType)
        LoadAvailableColumnList(SelectedPosition());
    else
        LoadAvailableColumns();
}

void CColumnPicker::LoadFormControls()
{
    try {
        if (m_replacedPosition >= 1 && m_replacedPosition <= int32_t(m_columns.size()))
            txtOriginalColumn->setText(m_columns[size_t(m_replacedPosition - 1)].strColumnName);
        LoadAvailableColumns();
    } catch (...) {
        LogFailure(QStringLiteral("LoadFormControls"));
    }
}

void CColumnPicker::LoadAvailableColumns()
{
    try {
        SetBusyCursor(this, true);
        // The selection is read before the call, because the filler clears the list.
        const int32_t count = LoadAvailableColumnList(SelectedPosition());
        if (m_member == Member::SubstituteColumn) {
            // The count of candidates decides here, not the rows shown. The two can differ, so an
            // empty list alone does not end this picker.
            if (count == 0)
                EndWithNoColumns(QStringLiteral("There are no ") + DataTypeToMatch() + textconstants::CRLF +
                                 QStringLiteral("columns available."));
            SetBusyCursor(this, false);
            return;
        }
        SetBusyCursor(this, false);
        // The table and view pickers go by the rows listed. The picker by data type never gets
        // here.
        if (lstAvailableColumns->count() == 0)
            EndWithNoColumns(QStringLiteral("There are no columns available."));
    } catch (...) {
        LogFailure(QStringLiteral("LoadAvailableColumns"));
        SetBusyCursor(this, false);
    }
}

// Lets the column rules choose the positions, adds a row for each and reselects the earlier column
// if it is still listed. The answer is the candidate count, which for the substitute pickers comes
// from the rule call.
int32_t CColumnPicker::LoadAvailableColumnList(int32_t selectedPosition)
{
    int32_t candidates = 0;
    std::unique_ptr<CWidgetUpdateFreeze> freeze;
    try {
        // Once begun, the freeze must be ended on both ways out, or the list would stay frozen;
        // the catch block repeats the ending for that reason.
        if (m_member != Member::SubstituteColumnByDataType) {
            freeze = std::make_unique<CWidgetUpdateFreeze>(lstAvailableColumns);
            freeze->BeginUpdate();
        }
        lstAvailableColumns->clear();
        const bool showReferenced = chkShowReferencedColumns->isChecked();
        std::vector<int32_t> positions;
        switch (m_member) {
        case Member::SubstituteColumn:
            positions = columneditor::SubstituteColumnPositions(m_columns, m_replacedPosition, showReferenced, candidates);
            break;
        case Member::SubstituteColumnByDataType:
            positions = columneditor::SubstituteColumnByDataTypePositions(m_columns, m_dataType, showReferenced, candidates);
            break;
        case Member::TableColumn:
        case Member::ViewColumn:
            positions = columneditor::TableColumnPositions(int32_t(m_columns.size()), m_leaveOut, showReferenced);
            candidates = int32_t(positions.size());
            break;
        }
        for (const int32_t position : positions) {
            // Passing the list to the constructor adds the item and gives the list ownership. The
            // stored position is what SelectedPosition and ValidData read back.
            auto* item = new QListWidgetItem(m_columns[size_t(position - 1)].strColumnName, lstAvailableColumns);
            item->setData(Qt::UserRole, position);
            if (position == selectedPosition) {
                lstAvailableColumns->setCurrentItem(item);
                item->setSelected(true);
            }
        }
        if (freeze) {
            freeze->EndUpdate();
            // Emptied so that the catch block does not end the update a second time if a later
            // step throws.
            freeze.reset();
            lstAvailableColumns->repaint();
        }
        if (m_member == Member::SubstituteColumnByDataType && candidates == 0)
            EndWithNoColumns(QStringLiteral("There are no ") + m_dataType + QStringLiteral(" columns available."));
    } catch (...) {
        LogFailure(QStringLiteral("LoadAvailableColumnList"));
        if (freeze) {
            freeze->EndUpdate();
            lstAvailableColumns->repaint();
        }
    }
    return candidates;
}

// Tells the user that there is nothing to pick and closes the picker with result 2. The first call
// wins; later ones return at once.
void CColumnPicker::EndWithNoColumns(const QString& message)
{
    if (m_ending)
        return;
    // Set before the message box, which runs its own event loop and so can let Form_Activate in
    // while it is open.
    m_ending = true;
    MsgBox(message, vbOKOnly | vbInformation);
    SetResult(2);
    // Ended from the event loop, once the filling has returned.
    QTimer::singleShot(0, this, [this] { HideForm(); });
}

bool CColumnPicker::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the list is OK (the list would keep it from the default button).
    if (watched == lstAvailableColumns && event->type() == QEvent::KeyPress) {
        // The cast relies on the event type tested just above.
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad's Enter carries KeypadModifier, so that bit is masked out. Enter with Ctrl,
        // Shift or Alt still goes to the list.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            btnOK_Click();
            return true;
        }
    }
    return CDialogForm::eventFilter(watched, event);
}

// ---- OK -----------------------------------------------------------------------------------

bool CColumnPicker::ValidData()
{
    // Besides checking, this stores the choice: m_lngColumnIndex is written nowhere else, so
    // ChosenPosition answers 0 until a check has passed with a row selected.
    try {
        const QList<QListWidgetItem*> selected = lstAvailableColumns->selectedItems();
        if (selected.isEmpty()) {
            const bool substitute = m_member == Member::SubstituteColumn || m_member == Member::SubstituteColumnByDataType;
            const QString line = substitute ? QStringLiteral(" - You must select a substitute column")
                                            : QStringLiteral(" - You must select a column");
            ShowCorrections(line + textconstants::CRLF);
            return false;
        }
        m_lngColumnIndex = selected.first()->data(Qt::UserRole).toInt();
        return true;
    } catch (...) {
        LogFailure(QStringLiteral("ValidData"));
        return false;
    }
}

// ---- the four members -----------------------------------------------------------------------

frmSelectSubstituteColumn::frmSelectSubstituteColumn(QWidget* parent)
    : CColumnPicker(Member::SubstituteColumn, parent)
{
}

// Stores copies of the columns and the replaced position. The position is not checked here; each
// use tests its range.
void frmSelectSubstituteColumn::SetFormValues(CTable* table, int32_t columnIndex)
{
    NoteFormValuesGiven();
    try {
        SetColumns(TableColumnRecords(table));
        SetReplacedColumn(columnIndex);
    } catch (...) {
        LogFailure(QStringLiteral("SetFormValues"));
    }
}

frmSelectSubstituteColumnByDataType::frmSelectSubstituteColumnByDataType(QWidget* parent)
    : CColumnPicker(Member::SubstituteColumnByDataType, parent)
{
}

// Here the table comes as a 1-based position in the document, not as a pointer. A null document or
// a position outside 1 to the table count leaves the picker without columns.
void frmSelectSubstituteColumnByDataType::SetFormValues(CDatabaseSchema* document, const QString& columnName,
                                                        const QString& dataType, int32_t tableIndex)
{
    NoteFormValuesGiven();
    try {
        // The name is shown at once, since this picker has no replaced position from which
        // LoadFormControls could take it.
        txtOriginalColumn->setText(TrimBlanks(columnName));
        SetDataType(dataType);
        CTable* table = document && tableIndex >= 1 && tableIndex <= document->lngTableCount()
                            ? document->clsTable(tableIndex)
                            : nullptr;
        SetColumns(TableColumnRecords(table));
    } catch (...) {
        LogFailure(QStringLiteral("SetFormValues"));
    }
}

frmSelectTableColumn::frmSelectTableColumn(QWidget* parent) : CColumnPicker(Member::TableColumn, parent) {}

void frmSelectTableColumn::SetFormValues(CTable* table, const std::vector<int32_t>& leaveOut,
                                         bool showReferencedEnabled)
{
    NoteFormValuesGiven();
    try {
        // Both calls only store; rows are chosen at activation, by when columns and leave-out list
        // must be in place.
        SetColumns(TableColumnRecords(table));
        SetLeaveOut(leaveOut, showReferencedEnabled);
    } catch (...) {
        LogFailure(QStringLiteral("SetFormValues"));
    }
}

frmSelectViewColumn::frmSelectViewColumn(QWidget* parent) : CColumnPicker(Member::ViewColumn, parent) {}

// Copies just the names from the view. That is enough, because the rows are chosen by column count
// and leave-out list, and no data type is compared.
void frmSelectViewColumn::SetFormValues(CView* view, const std::vector<int32_t>& leaveOut, bool showReferencedEnabled)
{
    NoteFormValuesGiven();
    try {
        std::vector<udtColumnProperties> records;
        if (view != nullptr) {
            for (int32_t position = 1; position <= view->lngColumnCount(); ++position) {
                udtColumnProperties record;
                record.strColumnName = view->clsColumn(position)->udtColumnProperties().strColumnName;
                records.push_back(record);
            }
        }
        SetColumns(std::move(records));
        SetLeaveOut(leaveOut, showReferencedEnabled);
    } catch (...) {
        LogFailure(QStringLiteral("SetFormValues"));
    }
}
