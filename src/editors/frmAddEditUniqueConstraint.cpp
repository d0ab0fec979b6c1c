// The Add / Edit Unique Constraint dialog, editing the live constraint of the live document.
#include "frmAddEditUniqueConstraint.h"
#include "ui_frmAddEditUniqueConstraint.h"

#include "CColumn.h"
#include "CComboBoxObjectListTarget.h"
#include "CDatabaseSchema.h"
#include "CListView.h"
#include "CNamingConvention.h"
#include "CObjectNameBoxes.h"
#include "CTable.h"
#include "CUniqueConstraint.h"
#include "IUserInterface.h"
#include "modDialogControls.h"
#include "modKeyEditorRules.h"
#include "modListViewUtilities.h"
#include "modTableEditorRules.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTimer>

namespace {

// Edits a unique constraint directly in the live document: a ticked column or a chosen index type
// is written at once and the controls are then reloaded from the constraint, so they show what it
// really holds. LoadFormControls sets up the column list, the table combo and the remaining
// properties, in that order. CObjectNameBoxes looks after prefix, root, suffix and the custom
// switch and calls back for reloads and captions. Blocked signals, the loaded flag and the form
// event flag keep changes made by code from being handled as user input.
const QString kUniqueKind = QStringLiteral("UniqueConstraint");

} // namespace

frmAddEditUniqueConstraint::frmAddEditUniqueConstraint(QWidget* parent)
    : CLiveEditorForm(QStringLiteral("frmAddEditUniqueConstraint"), QStringLiteral("Unique Constraint"),
                      &CDatabaseSchema::IsValidUniqueConstraintID, parent),
      m_ui(std::make_unique<Ui::frmAddEditUniqueConstraint>())
{
    m_ui->setupUi(this);
    // Set before the dialog is shown, because changing the flags of a visible window hides it.
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
    // Enter presses OK, Escape is Cancel.
    SetDialogKeys(true);

    Ui::frmAddEditUniqueConstraint& ui = *m_ui;
    cmbTable = ui.cmbTable;
    txtPrefix = ui.txtPrefix;
    txtUniqueConstraintRootName = ui.txtUniqueConstraintRootName;
    txtSuffix = ui.txtSuffix;
    chkUseCustomName = ui.chkUseCustomName;
    lvwColumns = ui.lvwColumns;
    optIndexType0 = ui.optIndexType_0;
    optIndexType1 = ui.optIndexType_1;
    btnOK = ui.btnOK;
    btnCancel = ui.btnCancel;
    MakeHintLabel(ui.lblColumnChange);

    WireOKCancel(btnOK, btnCancel);
    // The table combo: a user's choice, also of the entry already shown.
    connect(cmbTable, &QComboBox::activated, this, [this] { cmbTable_Click(); });
    cmbTable->installEventFilter(this);

    // The check list: the handler runs for the user's tick only (the list
    // is filled with its signals blocked), after the tick has settled,
    // because it rebuilds the rows.
    connect(lvwColumns, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column != 0 || item == nullptr)
            return;
        // Row and state are copied here, since a rebuild may delete the item before the timer
        // fires. Rows count from 1, so the first item, at index 0, gives row 1.
        const int32_t row = lvwColumns->indexOfTopLevelItem(item) + 1;
        const bool checked = item->checkState(0) == Qt::Checked;
        // With this as the context, the call is dropped if the form is gone by then.
        QTimer::singleShot(0, this, [this, row, checked] { lvwColumns_ItemCheck(row, checked); });
    });
    connect(lvwColumns, &QTreeWidget::itemDoubleClicked, this, [this] { lvwColumns_DblClick(); });
    // An option runs its handler when it becomes the selected one (a click
    // on the selected option changes nothing).
    connect(optIndexType0, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optIndexType_Click(0);
    });
    connect(optIndexType1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optIndexType_Click(1);
    });

    // Name boxes: a locked root commits nothing, and the switch writes only a change.
    CObjectNameBoxes::Adapter names;
    names.BindRecord([this] { return clsUniqueConstraint(); }, &CUniqueConstraint::udtUniqueConstraintProperties,
                     &CUniqueConstraint::setUdtUniqueConstraintProperties, &udtUniqueConstraintProperties::udtNamingItem);
    names.reload = [this] { LoadUniqueConstraintName(); };
    names.caption = [this] { UpdateUniqueConstraintNameInCaption(); };
    CObjectNameBoxes::Options options;
    options.kind = kUniqueKind;
    options.commitBeforeEnding = true;
    options.lockedRootCommits = false;
    options.customWritesWhenSame = false;
    m_names = std::make_unique<CObjectNameBoxes>(
        *this, *new CFocusTracker(this),
        CObjectNameBoxes::Boxes{txtPrefix, txtUniqueConstraintRootName, txtSuffix, chkUseCustomName}, std::move(names),
        options);

    Clear();
}

frmAddEditUniqueConstraint::~frmAddEditUniqueConstraint()
{
    Clear();
}

// Used at both ends of the form's life. With the loaded flag down, optIndexType_Click returns at
// once, and the result is 2 until something else is set.
void frmAddEditUniqueConstraint::Clear()
{
    setControlsLoaded(false);
    ClearLiveEditorValues();
    SetResult(2);
}

// ---- the protocol ---------------------------------------------------------------

void frmAddEditUniqueConstraint::SetFormValues(bool add, CDatabaseSchema* document, int32_t uniqueConstraintID)
{
    SetLiveEditorValues(add, document, uniqueConstraintID);
}

// Finds the constraint by its ID on each call. Callers test for null and ask again after steps
// that can change the document or run other handlers.
CUniqueConstraint* frmAddEditUniqueConstraint::clsUniqueConstraint()
{
    return LiveObject(QStringLiteral("clsUniqueConstraint::Get"), m_lngObjectID,
                      &CDatabaseSchema::GetUniqueConstraintIndexFromID, &CDatabaseSchema::clsUniqueConstraint);
}

void frmAddEditUniqueConstraint::Form_Activate()
{
    try {
        RunFirstActivation([this] { LoadFormControls(); });
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
    }
}

void frmAddEditUniqueConstraint::LoadFormControls()
{
    try {
        SetBusyCursor(this, true);
        // Comes before LoadTableList, which can already fill the columns through cmbTable_Click.
        InitializeListView();
        LoadTableList();
        // A constraint that already belongs to a table keeps it: the combo is disabled, so the
        // user cannot pick another parent.
        if (CUniqueConstraint* constraint = clsUniqueConstraint(); constraint && constraint->HasValidParentTable())
            cmbTable->setEnabled(false);
        LoadUniqueConstraintProperties();
    } catch (...) {
        LogFailure(QStringLiteral("LoadFormControls"));
    }
    // Stands after the catch, so the cursor comes back on success and failure alike.
    SetBusyCursor(this, false);
}

void frmAddEditUniqueConstraint::InitializeListView()
{
    lvwColumns->clear();
    lvwColumns->setColumnCount(2);
    lvwColumns->setHeaderLabels({QStringLiteral("UN"), QStringLiteral("Columns")});
    lvwColumns->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwColumns->setColumnWidth(0, 40);
    // The name column gets what the list leaves over, with a floor of 60: a width of 300 gives
    // 230, while a width of 100 would give 30 and becomes 60.
    lvwColumns->setColumnWidth(1, std::max(60, lvwColumns->width() - 70));
}

void frmAddEditUniqueConstraint::LoadTableList()
{
    try {
        CUniqueConstraint* constraint = clsUniqueConstraint();
        if (constraint == nullptr)
            return;
        const int32_t selectID = constraint->HasValidParentTable() ? constraint->lngParentTableID() : 0;
        {
            const QSignalBlocker quiet(cmbTable);
            CComboBoxObjectListTarget target(cmbTable, true);
            m_dbsSourceDatabaseSchema->LoadComboboxWithTables(&target, selectID, 0, false);
            // Without a parent table nothing may look chosen, so an entry that the filling might
            // have selected is cleared.
            if (selectID <= 0)
                cmbTable->setCurrentIndex(-1);
        }
        // The activated signal is sent only when the user chooses, so for a preselected table the
        // handler is called by hand.
        if (cmbTable->currentIndex() >= 0)
            cmbTable_Click();
    } catch (...) {
        LogFailure(QStringLiteral("LoadTableList"));
    }
}

void frmAddEditUniqueConstraint::SetTableLocked(bool locked)
{
    m_blnTableLocked = locked;
}

bool frmAddEditUniqueConstraint::eventFilter(QObject* watched, QEvent* event)
{
    // A locked table combo refuses a new choice without being greyed.
    if (watched == cmbTable && m_blnTableLocked) {
        // Returning true swallows the event before the combo sees it, which stops clicks, double
        // clicks and the wheel from changing the table.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        case QEvent::KeyPress: {
            // Keys for leaving the combo or closing the dialog go through: Tab gives false and is
            // passed on, while Down matches none of the five and is swallowed.
            const int key = static_cast<QKeyEvent*>(event)->key();
            return key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Escape && key != Qt::Key_Return &&
                   key != Qt::Key_Enter;
        }
        default:
            break;
        }
    }
    return CDialogForm::eventFilter(watched, event);
}

// ---- table and columns ---------------------------------------------------------------

void frmAddEditUniqueConstraint::cmbTable_Click()
{
    try {
        SetBusyCursor(this, true);
        CUniqueConstraint* constraint = clsUniqueConstraint();
        if (constraint != nullptr && cmbTable->currentIndex() >= 0) {
            const int32_t chosen = cmbTable->currentData().toInt();
            // A different table is written to the constraint and, if accepted, its columns are
            // shown. The same table loads the columns only while the form is being filled;
            // choosing it again later leaves the list alone.
            if (chosen != constraint->lngParentTableID()) {
                if (constraint->SetParentTable(chosen)) {
                    setBlnDirty(true);
                    LoadSelectedTableColumns(false);
                } else {
                    UserInterface().Beep();
                    const QSignalBlocker quiet(cmbTable);
                    cmbTable->setCurrentIndex(0);
                }
            } else if (!blnControlsLoaded()) {
                LoadSelectedTableColumns(false);
            }
        }
        if ((constraint = clsUniqueConstraint()) != nullptr) {
            const bool valid = constraint->HasValidParentTable();
            optIndexType0->setEnabled(valid);
            optIndexType1->setEnabled(valid);
            LoadUniqueConstraintName();
        }
    } catch (...) {
        LogFailure(QStringLiteral("cmbTable_Click"));
    }
    SetBusyCursor(this, false);
}

void frmAddEditUniqueConstraint::LoadSelectedTableColumns(bool keepPosition)
{
    try {
        // Without keepPosition the list starts at row 1 with nothing selected. With it, both
        // positions are read now, because the rebuild deletes the rows they come from.
        int32_t top = 1;
        int32_t selected = 0;
        if (keepPosition) {
            top = GetListViewTopIndex(lvwColumns);
            const QList<QTreeWidgetItem*> items = lvwColumns->selectedItems();
            selected = items.isEmpty() ? 0 : lvwColumns->indexOfTopLevelItem(items.first()) + 1;
        }
        if (cmbTable->currentIndex() >= 0) {
            // Locked while the columns are rebuilt. After the catch the lock is lifted if no table
            // is chosen or a constraint is being added, so for an edited one with a table it
            // stays.
            SetTableLocked(true);
            LoadTableColumnList(!keepPosition);
            const QSignalBlocker quiet(lvwColumns);
            SelectListViewItem(lvwColumns, selected, top, true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("LoadSelectedTableColumns"));
    }
    if (cmbTable->currentIndex() < 0 || m_blnAdd)
        SetTableLocked(false);
}

void frmAddEditUniqueConstraint::LoadTableColumnList(bool autoSize)
{
    CListView* list = lvwColumns;
    const QSignalBlocker quiet(list);
    list->setUpdatesEnabled(false);
    try {
        list->clear();
        CUniqueConstraint* constraint = clsUniqueConstraint();
        CTable* table = constraint != nullptr ? constraint->tblParentTable() : nullptr;
        if (cmbTable->currentIndex() >= 0 && table != nullptr) {
            for (int32_t position = 1; position <= table->lngColumnCount(); ++position) {
                const QString name = table->clsColumn(position)->udtColumnProperties().strColumnName;
                bool checked = false;
                // The loop ends at the first match, so a column is ticked if its name equals that
                // of one of the constraint's columns; the comparison is case-sensitive.
                for (int32_t i = 1; i <= constraint->lngColumnCount() && !checked; ++i)
                    checked = constraint->udtUniqueConstraintColumn(i).strColumnName == name;
                auto* item = new QTreeWidgetItem(QStringList{QString(), name});
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
                item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
                // The tree takes ownership and the next clear deletes the row, so row pointers
                // must not be kept across a rebuild.
                list->addTopLevelItem(item);
            }
        }
        if (autoSize)
            AutoSizeListViewColumns(list, true, false);
    } catch (...) {
        LogFailure(QStringLiteral("LoadTableColumnList"));
    }
    // Reached after a failure too; otherwise the list would stay frozen.
    list->setUpdatesEnabled(true);
    list->repaint();
}

void frmAddEditUniqueConstraint::LoadUniqueConstraintProperties()
{
    try {
        CUniqueConstraint* constraint = clsUniqueConstraint();
        if (constraint == nullptr)
            return;
        const udtUniqueConstraintProperties record = constraint->udtUniqueConstraintProperties();
        chkUseCustomName->setChecked(record.blnUseCustomName);
        LoadUniqueConstraintName();
        (record.enuIndexType == 0 ? optIndexType0 : optIndexType1)->setChecked(true);
    } catch (...) {
        LogFailure(QStringLiteral("LoadUniqueConstraintProperties"));
    }
}

void frmAddEditUniqueConstraint::lvwColumns_ItemCheck(int32_t row, bool checked)
{
    try {
        SetBusyCursor(this, true);
        CUniqueConstraint* constraint = clsUniqueConstraint();
        // Goes back from rows counted from 1 to Qt's index from 0; a row that no longer exists
        // gives null and changes nothing.
        QTreeWidgetItem* item = row >= 1 ? lvwColumns->topLevelItem(row - 1) : nullptr;
        if (constraint != nullptr && item != nullptr) {
            const QString name = item->text(1);
            const int32_t tableID = constraint->lngParentTableID();
            const bool done = checked ? constraint->AddColumn(tableID, name) : constraint->DeleteColumn(tableID, name);
            if (done)
                setBlnDirty(true);
        }
        // Runs whether or not the change was accepted: if AddColumn returns false for a new tick,
        // the rebuilt row is unticked again, because the ticks come from the constraint.
        LoadUniqueConstraintProperties();
        LoadSelectedTableColumns(true);
    } catch (...) {
        LogFailure(QStringLiteral("lvwColumns_ItemCheck"));
    }
    SetBusyCursor(this, false);
}

void frmAddEditUniqueConstraint::lvwColumns_DblClick()
{
    const QList<QTreeWidgetItem*> items = lvwColumns->selectedItems();
    if (items.isEmpty())
        return;
    QTreeWidgetItem* item = items.first();
    const bool checked = item->checkState(0) != Qt::Checked;
    {
        // Blocked so that itemChanged does not queue a second run of lvwColumns_ItemCheck for the
        // same tick.
        const QSignalBlocker quiet(lvwColumns);
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }
    lvwColumns_ItemCheck(lvwColumns->indexOfTopLevelItem(item) + 1, checked);
}

void frmAddEditUniqueConstraint::optIndexType_Click(int32_t index)
{
    // Leaves while the form is loading or a form event is already being handled, since selecting
    // an option from code sends toggled just like a click.
    if (!blnControlsLoaded() || GetFormEvent())
        return;
    try {
        // The flag covers the reload below. If type 0 is refused and the record still holds 1, the
        // reload selects option 1, which calls this handler again, and that call returns at the
        // test above.
        SetFormEvent(true, false);
        SetBusyCursor(this, true);
        if (CUniqueConstraint* constraint = clsUniqueConstraint()) {
            if (constraint->SetIndexType(index, true, true))
                setBlnDirty(true);
        }
        LoadUniqueConstraintProperties();
    } catch (...) {
        LogFailure(QStringLiteral("optIndexType_Click"));
    }
    SetBusyCursor(this, false);
    // Released after the catch, so a failure does not leave the option handler shut off.
    SetFormEvent(false, false);
}

// ---- OK and Cancel ---------------------------------------------------------------------

bool frmAddEditUniqueConstraint::ValidData()
{
    try {
        CUniqueConstraint* constraint = clsUniqueConstraint();
        if (constraint == nullptr)
            return false;
        keyeditor::UniqueConstraintFacts facts;
        facts.tableChosen = cmbTable->currentIndex() >= 0 && constraint->HasValidParentTable();
        QString nameProblems;
        // The return value is not used, as the lines collected in nameProblems decide; they go
        // into one list with the problems found in the facts.
        ValidName(nameProblems);
        // ValidName can rewrite the root box and so set handlers going, hence the new lookup.
        if ((constraint = clsUniqueConstraint()) == nullptr)
            return false;
        facts.columnCount = constraint->lngColumnCount();
        // Index type 0 is the clustered one, the same number that the first option passes to
        // SetIndexType.
        facts.clustered = constraint->enuIndexType() == 0;
        // Another clustered structure of the table: its primary key or a
        // clustered index (the constraints are left out, so this one never counts).
        if (facts.tableChosen && facts.clustered)
            facts.tableHasOtherClustered =
                m_dbsSourceDatabaseSchema->AreReferencesClustered(constraint->lngParentTableID(), true, true, false);
        const QString problems = keyeditor::UniqueConstraintProblems(facts, nameProblems);
        return PassOrShowCorrections(problems.isEmpty(), problems);
    } catch (...) {
        LogFailure(QStringLiteral("ValidData"));
        return false;
    }
}

// ---- name --------------------------------------------------------------------------------

void frmAddEditUniqueConstraint::LoadUniqueConstraintName()
{
    try {
        // The root limit is worked out from the prefix and suffix handed to the callback, and the
        // caption is renewed only if Show returns true.
        if (m_names->Show(m_dbsSourceDatabaseSchema->clsNamingConvention(), kUniqueKind,
                          [](const QString& prefix, const QString& suffix) {
                              return keyeditor::UniqueConstraintRootLimit(prefix, suffix);
                          }))
            UpdateUniqueConstraintNameInCaption();
    } catch (...) {
        LogFailure(QStringLiteral("LoadUniqueConstraintName"));
    }
}

QString frmAddEditUniqueConstraint::GetNewUniqueConstraintName()
{
    try {
        const CNamingConvention* convention =
            m_dbsSourceDatabaseSchema ? m_dbsSourceDatabaseSchema->clsNamingConvention() : nullptr;
        // Without a naming convention the trimmed root is the whole name, and prefix and suffix
        // are left out.
        if (convention == nullptr)
            return txtUniqueConstraintRootName->text().trimmed();
        return keyeditor::ComposeUniqueConstraintName(*convention, txtUniqueConstraintRootName->text(),
                                                      chkUseCustomName->isChecked(), txtPrefix->text(),
                                                      txtSuffix->text());
    } catch (...) {
        LogFailure(QStringLiteral("GetNewUniqueConstraintName"));
        return QString();
    }
}

void frmAddEditUniqueConstraint::UpdateUniqueConstraintNameInCaption()
{
    setWindowTitle(keyeditor::UniqueConstraintCaption(m_blnAdd, GetNewUniqueConstraintName()));
}

// Commits a single box through the helper, as the next two methods do for the root and the suffix;
// the record is reached through the adapter bound in the constructor.
void frmAddEditUniqueConstraint::UpdateUniqueConstraintPrefixName()
{
    m_names->Commit(CObjectNameBoxes::Part::Prefix);
}

void frmAddEditUniqueConstraint::UpdateUniqueConstraintRootName()
{
    m_names->Commit(CObjectNameBoxes::Part::Root);
}

void frmAddEditUniqueConstraint::UpdateUniqueConstraintSuffixName()
{
    m_names->Commit(CObjectNameBoxes::Part::Suffix);
}

bool frmAddEditUniqueConstraint::ValidName(QString& problems)
{
    try {
        const QString cleaned = CleanString(txtUniqueConstraintRootName->text(), QStringLiteral("[^a-zA-Z_0-9]"));
        // Written back so that the box shows the name that was checked; skipped when equal, to
        // send no needless change signal.
        if (cleaned != txtUniqueConstraintRootName->text())
            txtUniqueConstraintRootName->setText(cleaned);
        const bool custom = chkUseCustomName->isChecked();
        const keyeditor::NameChecks checks =
            keyeditor::DocumentNameChecks(*m_dbsSourceDatabaseSchema, m_lngObjectID, false, [this] {
                return keyeditor::CustomNamingItem(kUniqueKind, txtPrefix->text(), txtSuffix->text());
            });
        // The composed name is built only when the custom switch is on; otherwise the rules get
        // the cleaned root with an empty name.
        return keyeditor::UniqueConstraintNameProblems(custom, cleaned, custom ? GetNewUniqueConstraintName() : QString(),
                                                       checks, problems);
    } catch (...) {
        LogFailure(QStringLiteral("ValidName"));
        return false;
    }
}
