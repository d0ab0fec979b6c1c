// The shared key-column resolution dialog: each foreign key resolved by add, substitute or delete.
#include "frmKeyColumnResolution.h"
#include "ui_frmKeyColumnResolution.h"

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CForeignKey.h"
#include "CTable.h"
#include "CUniqueConstraint.h"
#include "IUserInterface.h"
#include "modIconRegistry.h"
#include "modColumnEditorRules.h"
#include "modGraphicsValues.h"
#include "modKeyUtilities.h"
#include "modUtilitiesForms.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QApplication>
#include <algorithm>
#include <QBrush>
#include <QColor>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Lists the foreign keys touched by a change to a key column and has the user settle them by
// adding a column, picking a substitute or deleting the key. The variant's kind decides which keys
// FillList finds and which branch activation and the row actions take. A row holds the key's ID in
// a hidden column and a handled flag under this role; an action looks the key up from that ID,
// changes the document at once and flags the row on success. OK is refused while a row is
// unflagged, and an empty list ends with result 1.
constexpr int HandledRole = Qt::UserRole + 1;

} // namespace

frmKeyColumnResolution::frmKeyColumnResolution(const Variant& variant, QWidget* parent)
    : CLiveEditorForm(variant.formName, QStringLiteral("Table"),
                      [](const CDatabaseSchema& document, int32_t id) {
                          // The ID test hands back the table's index through its second argument,
                          // and the index must also lie between 1 and the table count before the
                          // ID is accepted.
                          int32_t tableIndex = 0;
                          return document.IsValidTableID(id, tableIndex) && tableIndex >= 1 &&
                                 tableIndex <= document.lngTableCount();
                      },
                      parent),
      m_ui(std::make_unique<Ui::frmKeyColumnResolution>()), m_variant(variant)
{
    m_ui->setupUi(this);
    setObjectName(m_variant.formName);
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(m_variant.caption);
    // Escape is Cancel and Enter the default button (OK).
    SetDialogKeys(true);

    lblMessage = m_ui->lblMessage;
    lvwForeignKeys = m_ui->lvwForeignKeys;
    btnAdd = m_ui->btnAdd;
    btnSubstitute = m_ui->btnSubstitute;
    btnDelete = m_ui->btnDelete;
    btnOK = m_ui->btnOK;
    btnCancel = m_ui->btnCancel;
    lblMessage->setText(m_variant.message);
    // The form sees the list's key presses before the list does, which lets Ctrl+A, Ctrl+S, Ctrl+D
    // and Delete act on the selected row.
    lvwForeignKeys->installEventFilter(this);

    connect(btnAdd, &QPushButton::clicked, this, [this] { AddForeignKeyColumn(); });
    connect(btnSubstitute, &QPushButton::clicked, this, [this] { SubstituteForeignKey(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteForeignKey(); });
    WireOKCancel(btnOK, btnCancel);
    // The three action buttons follow the selection: moving to a handled row disables them, moving
    // to an open one enables them.
    connect(lvwForeignKeys, &QTreeWidget::itemSelectionChanged, this, [this] { ConfigureForeignKeyFunctionality(); });

    Form_Load();
}

// The data type form takes the second branch too, the same as the unique constraint form.
frmKeyColumnResolution::~frmKeyColumnResolution()
{
    // Form_Unload: the primary-key form clears its state, the unique-
    // constraint form only drops its document.
    if (m_variant.kind == Kind::PrimaryKey)
        Clear();
    else
        m_dbsSourceDatabaseSchema = nullptr;
}

void frmKeyColumnResolution::Form_Load()
{
    // Both branches leave the result at 2 and the controls marked as not loaded, so the first
    // activation fills the list.
    if (m_variant.kind == Kind::PrimaryKey) {
        Clear();
    } else {
        setControlsLoaded(false);
        m_lngObjectID = 0;
        m_dbsSourceDatabaseSchema = nullptr;
        SetResult(2);
    }
}

void frmKeyColumnResolution::Clear()
{
    ClearLiveEditorValues();
    setControlsLoaded(false);
    SetResult(2);
}

// ---- inputs and result ------------------------------------------------------

void frmKeyColumnResolution::SetFormValues(CDatabaseSchema* dbsSourceDatabaseSchema, int32_t id, int32_t columnPosition)
{
    // For this kind the ID is that of a unique constraint, while the test given to the base class
    // checks table IDs. The inputs are therefore stored directly, without that test and without a
    // range check on the column position.
    if (m_variant.kind == Kind::UniqueConstraint) {
        NoteFormValuesGiven();
        m_dbsSourceDatabaseSchema = dbsSourceDatabaseSchema;
        m_lngObjectID = id;
        m_lngColumnIndex = columnPosition;
        return;
    }
    if (!SetLiveEditorValues(false, dbsSourceDatabaseSchema, id))
        return;
    try {
        const CTable* table = dbsSourceDatabaseSchema->clsTable(dbsSourceDatabaseSchema->GetTableIndexFromID(id));
        // Positions count from 1: in a table of five columns, 1 to 5 pass, while 0 and 6 are
        // refused. The position is stored only after this test.
        if (table == nullptr || columnPosition < 1 || columnPosition > table->lngColumnCount()) {
            RefuseLiveEditorValues(QStringLiteral("Invalid column Index: ") + QString::number(columnPosition));
            return;
        }
        m_lngColumnIndex = columnPosition;
    } catch (...) {
        m_blnFormValuesSet = false;
        LogFailure(QStringLiteral("SetFormValues"));
    }
}

// Looks the table up by ID at each call, so callers must expect null. It suits the primary key and
// data type forms, where the stored ID is a table's; with a unique constraint the same field holds
// the constraint's ID.
CTable* frmKeyColumnResolution::tblTable()
{
    return LiveObject(QStringLiteral("tblTable::Get"), m_lngObjectID,
                      &CDatabaseSchema::GetTableIndexFromID, &CDatabaseSchema::clsTable);
}

// The counterpart for the unique constraint form, the one kind whose stored ID names a constraint.
CUniqueConstraint* frmKeyColumnResolution::clsUniqueConstraint()
{
    return LiveObject(QStringLiteral("clsUniqueConstraint::Get"), m_lngObjectID,
                      &CDatabaseSchema::GetUniqueConstraintIndexFromID, &CDatabaseSchema::clsUniqueConstraint);
}

// ---- activation and the list -------------------------------------------------

void frmKeyColumnResolution::Form_Activate()
{
    // The three kinds load the same way but differ in how they stop a repeated activation and how
    // they show that they are busy. The primary key form freezes the list here; for the others
    // LoadAffectedForeignKeys does the freezing itself.
    if (m_variant.kind == Kind::PrimaryKey) {
        if (ActivationStops())
            return;
        bool frozen = false;
        try {
            repaint();
            // This has to come before the list is loaded: LoadAffectedForeignKeys sets 1 when no
            // key is affected, and a later 2 would overwrite that answer.
            SetResult(2);
            lvwForeignKeys->setUpdatesEnabled(false);
            // Tells the handler whether the list is still frozen. Without turning updates on again
            // after a failure, the list would stay unpainted.
            frozen = true;
            InitializeListView();
            LoadAffectedForeignKeys();
            lvwForeignKeys->setUpdatesEnabled(true);
            frozen = false;
            lvwForeignKeys->repaint();
            setBlnDirty(false);
            setControlsLoaded(true);
        } catch (...) {
            LogFailure(QStringLiteral("Form_Activate"));
            if (frozen) {
                lvwForeignKeys->setUpdatesEnabled(true);
                lvwForeignKeys->repaint();
            }
        }
        return;
    }

    if (m_variant.kind == Kind::DataTypeChange) {
        // A second activation must not load again: InitializeListView clears the rows, and the
        // handled flags the user has earned would go with them.
        if (blnControlsLoaded())
            return;
        try {
            SetBusyCursor(this, true);
            repaint();
            SetResult(2);
            InitializeListView();
            LoadAffectedForeignKeys();
            setBlnDirty(false);
            setControlsLoaded(true);
        } catch (...) {
            LogFailure(QStringLiteral("Form_Activate"));
        }
        // Placed after the handler so that the busy cursor ends on success and on failure alike.
        SetBusyCursor(this, false);
        return;
    }

    if (blnControlsLoaded())
        return;
    try {
        // The hourglass is set through the user interface object here, so both the normal path and
        // the handler have to set it back.
        UserInterface().SetMousePointer(vbHourglass);
        repaint();
        SetResult(2);
        InitializeListView();
        LoadAffectedForeignKeys();
        setBlnDirty(false);
        setControlsLoaded(true);
        UserInterface().SetMousePointer(vbDefault);
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
        UserInterface().SetMousePointer(vbDefault);
    }
}

void frmKeyColumnResolution::InitializeListView()
{
    try {
        lvwForeignKeys->clear();
        // The second column is hidden from the user but not spare: it holds the key's ID, from
        // which KeyOfSelectedRow finds the key again.
        lvwForeignKeys->setColumnCount(2);
        lvwForeignKeys->setHeaderLabels({QStringLiteral("Foreign Key Constraints"), QString()});
        lvwForeignKeys->setColumnHidden(1, true);
        lvwForeignKeys->setRootIsDecorated(false);
        lvwForeignKeys->setItemsExpandable(false);
        lvwForeignKeys->setUniformRowHeights(true);
        // SelectedRow takes the first selected item, so the row actions count on there being at
        // most one.
        lvwForeignKeys->setSelectionMode(QAbstractItemView::SingleSelection);
        lvwForeignKeys->setSelectionBehavior(QAbstractItemView::SelectRows);
        lvwForeignKeys->setIconSize(QSize(16, 16));
        lvwForeignKeys->header()->setStretchLastSection(false);
        // The unique constraint form gives the name column the whole viewport. The data type form
        // takes the list's width less 90 twips, but no more than the viewport: at 15 twips to the
        // pixel that is 6 pixels, so a list 300 wide with a viewport of 296 gets 294. The primary
        // key form sizes the column later, once the rows are in.
        if (m_variant.kind == Kind::UniqueConstraint)
            lvwForeignKeys->setColumnWidth(0, lvwForeignKeys->viewport()->width());
        else if (m_variant.kind == Kind::DataTypeChange)
            lvwForeignKeys->setColumnWidth(0, std::min(lvwForeignKeys->width() - TwipsToPixels(90, TwipsPerPixelX()),
                                                       lvwForeignKeys->viewport()->width()));
    } catch (...) {
        LogFailure(QStringLiteral("InitializeListView"));
    }
}

// Rebuilds the rows from the document, each one starting as not handled. The document must be set,
// which the callers check first. Keys are numbered from 1, and a null entry is passed over.
void frmKeyColumnResolution::FillList()
{
    lvwForeignKeys->clear();
    const int32_t count = m_dbsSourceDatabaseSchema->lngForeignKeyCount();
    if (m_variant.kind == Kind::DataTypeChange) {
        const CColumn* changed = ChangedColumn();
        if (changed == nullptr)
            return;
        const QString name = changed->strColumnName();
        for (int32_t i = 1; i <= count; ++i) {
            const CForeignKey* key = m_dbsSourceDatabaseSchema->clsForeignKey(i);
            bool childSide = false;
            int32_t pair = 0;
            // A key is listed when the changed column is in it on either side; childSide and pair
            // then say where it was found.
            if (key == nullptr || !ChangedPair(key, name, childSide, pair))
                continue;
            // The pair supplies the name for the tooltip. If CustomerID changed on the parent side
            // and is paired with CustID, the tooltip reads "Changed Column: CustomerID; Affected
            // Column: CustID".
            const udtForeignKeyColumn columns = key->udtForeignKeyColumn(pair);
            auto* item = new QTreeWidgetItem(lvwForeignKeys);
            item->setText(0, key->strForeignKeyName());
            item->setText(1, QString::number(key->lngForeignKeyID()));
            item->setData(0, HandledRole, false);
            // The column on the other side of the pair that holds the change.
            item->setToolTip(0, QStringLiteral("Changed Column: ") + name + QStringLiteral("; ") +
                                    QStringLiteral("Affected Column: ") +
                                    (childSide ? columns.strParentTableColumnName : columns.strChildTableColumnName));
        }
        return;
    }
    for (int32_t i = 1; i <= count; ++i) {
        const CForeignKey* key = m_dbsSourceDatabaseSchema->clsForeignKey(i);
        if (key == nullptr)
            continue;
        // For a primary key it is not enough that the key points at this table, since it may
        // reference a unique constraint there; it must reference the primary key. For a unique
        // constraint, the constraint's ID alone decides.
        const bool affected = m_variant.kind == Kind::PrimaryKey
                                  ? key->lngParentTableID() == m_lngObjectID && key->IsPrimaryKeyReferenced()
                                  : key->lngConstraintID() == m_lngObjectID;
        if (!affected)
            continue;
        auto* item = new QTreeWidgetItem(lvwForeignKeys);
        item->setText(0, key->strForeignKeyName());
        item->setText(1, QString::number(key->lngForeignKeyID()));
        item->setData(0, HandledRole, false);
    }
}

void frmKeyColumnResolution::LoadAffectedForeignKeys()
{
    if (m_variant.kind == Kind::PrimaryKey) {
        try {
            if (m_dbsSourceDatabaseSchema == nullptr)
                RaiseObjectNotSet();
            FillList();
            // With nothing to resolve, the form answers 1 and hides itself, so the caller can go
            // on as if OK had been clicked.
            if (lvwForeignKeys->topLevelItemCount() == 0) {
                SetResult(1);
                HideForm();
                return;
            }
            QTreeWidgetItem* first = lvwForeignKeys->topLevelItem(0);
            lvwForeignKeys->setCurrentItem(first);
            first->setSelected(true);
            lvwForeignKeys->scrollToItem(first);
            // Sized to its content, never narrower than its header text.
            lvwForeignKeys->resizeColumnToContents(0);
            const int headerWidth = lvwForeignKeys->header()->sectionSizeHint(0);
            if (lvwForeignKeys->columnWidth(0) < headerWidth)
                lvwForeignKeys->setColumnWidth(0, headerWidth);
            ConfigureForeignKeyFunctionality();
        } catch (...) {
            LogFailure(QStringLiteral("LoadAffectedForeignKeys"));
        }
        return;
    }

    bool frozen = false;
    try {
        if (m_dbsSourceDatabaseSchema == nullptr)
            RaiseObjectNotSet();
        // This branch serves the unique constraint and data type forms. The list is frozen while
        // it fills, and the flag lets the handler thaw it if filling fails halfway.
        lvwForeignKeys->setUpdatesEnabled(false);
        frozen = true;
        FillList();
        if (lvwForeignKeys->topLevelItemCount() > 0) {
            lvwForeignKeys->clearSelection();
            QTreeWidgetItem* first = lvwForeignKeys->topLevelItem(0);
            lvwForeignKeys->scrollToTop();
            lvwForeignKeys->setCurrentItem(first);
            first->setSelected(true);
            lvwForeignKeys->scrollToItem(first);
        }
        // Updates are turned on again before the empty case is looked at, so the list is not left
        // frozen when the form hides.
        lvwForeignKeys->setUpdatesEnabled(true);
        frozen = false;
        lvwForeignKeys->repaint();
        if (lvwForeignKeys->topLevelItemCount() == 0) {
            SetResult(1);
            HideForm();
            return;
        }
        ConfigureForeignKeyFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("LoadAffectedForeignKeys"));
        if (frozen) {
            lvwForeignKeys->setUpdatesEnabled(true);
            lvwForeignKeys->repaint();
        }
    }
}

QTreeWidgetItem* frmKeyColumnResolution::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = lvwForeignKeys->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

bool frmKeyColumnResolution::IsRowHandled(const QTreeWidgetItem* item)
{
    // A null row, or a row without the flag, counts as not handled.
    return item != nullptr && item->data(0, HandledRole).toBool();
}

void frmKeyColumnResolution::ConfigureForeignKeyFunctionality()
{
    try {
        const QTreeWidgetItem* row = SelectedRow();
        // The actions are open only for a selected row that is not yet handled, so one key cannot
        // be resolved twice from the buttons.
        const bool enable = row != nullptr && !IsRowHandled(row);
        btnAdd->setEnabled(enable);
        btnSubstitute->setEnabled(enable);
        btnDelete->setEnabled(enable);
    } catch (...) {
        LogFailure(QStringLiteral("ConfigureForeignKeyFunctionality"));
    }
}

// ---- row actions --------------------------------------------------------------

CForeignKey* frmKeyColumnResolution::KeyOfSelectedRow(const QString& errorTitle, QTreeWidgetItem*& row,
                                                       int32_t& keyIndex)
{
    // The row goes back to the caller because it is needed later, to mark the key as handled. A
    // null key means that the caller has to stop; the user gets a message only when no row is
    // selected.
    row = SelectedRow();
    if (row == nullptr) {
        MsgBox(QStringLiteral("You must select a Foreign Key."), vbOKOnly | vbInformation, errorTitle);
        repaint();
        return nullptr;
    }
    // The shortcuts reach the actions without going through the buttons, so a disabled button does
    // not stop them. This test is what keeps a handled row from being worked on again.
    if (IsRowHandled(row) || m_dbsSourceDatabaseSchema == nullptr)
        return nullptr;
    bool ok = false;
    const int32_t id = row->text(1).toInt(&ok);
    if (!ok)
        return nullptr;
    // Looking the index up from the ID each time matters because positions can shift when keys are
    // deleted. An ID no longer in the document ends as null.
    keyIndex = m_dbsSourceDatabaseSchema->GetForeignKeyIndexFromID(id);
    return keyIndex > 0 ? m_dbsSourceDatabaseSchema->clsForeignKey(keyIndex) : nullptr;
}

// Resolves the key with a new child column, in one of three ways. The data type form has its own
// method, the primary key form leaves the child column to the key's AddColumn, and the unique
// constraint form makes the child column first and then pairs it.
void frmKeyColumnResolution::AddForeignKeyColumn()
{
    try {
        QTreeWidgetItem* row = nullptr;
        int32_t keyIndex = 0;
        CForeignKey* key = KeyOfSelectedRow(QStringLiteral("Add Error"), row, keyIndex);
        if (key == nullptr)
            return;
        if (m_variant.kind == Kind::DataTypeChange) {
            AddDataTypeChangeColumn(key, row);
            return;
        }
        if (m_variant.kind == Kind::PrimaryKey) {
            CTable* table = tblTable();
            if (table == nullptr)
                return;
            QString childColumnName;
            // No child column name is chosen here: the name goes in empty. The row is marked only
            // when the key accepts the pair, and otherwise stays open for another try.
            if (key->AddColumn(table->lngTableID(), m_lngColumnIndex, childColumnName))
                ForeignKeyHandled(row);
            return;
        }
        QString childColumnName;
        if (!AddMatchingColumnToChildTable(keyIndex, childColumnName))
            return;
        // The key gets a copy of the name. The original must go on naming the column just made,
        // because it is needed to find that column again if the pair is refused.
        QString pairedName = childColumnName;
        if (key->AddColumn(key->lngParentTableID(), m_lngColumnIndex, pairedName)) {
            ForeignKeyHandled(row);
            return;
        }
        // Nothing refers to the column made for the refused pair: take it
        // back so that a failed add leaves the child table as it was.
        if (CTable* child = key->tblChild()) {
            const int32_t position = child->IsColumnInTable(childColumnName);
            if (position > 0)
                child->DeleteColumn(position);
        }
    } catch (...) {
        LogFailure(QStringLiteral("AddForeignKeyColumn"));
    }
}

// Gives the child table a column that matches the parent column at the stored position, and hands
// back its name. Any missing table or column ends in the handler with false, in which case the
// caller adds no pair.
bool frmKeyColumnResolution::AddMatchingColumnToChildTable(int32_t foreignKeyIndex, QString& childColumnName)
{
    try {
        if (m_dbsSourceDatabaseSchema == nullptr)
            RaiseObjectNotSet();
        CForeignKey* key = m_dbsSourceDatabaseSchema->clsForeignKey(foreignKeyIndex);
        CTable* parent = key ? key->tblParent() : nullptr;
        CTable* child = key ? key->tblChild() : nullptr;
        CColumn* parentColumn = parent ? parent->clsColumn(m_lngColumnIndex) : nullptr;
        if (parentColumn == nullptr || child == nullptr)
            RaiseObjectNotSet();
        const udtColumnProperties parentProperties = parentColumn->udtColumnProperties();
        QString candidate = parentProperties.strColumnName;
        int32_t suffix = 0;
        // Counts upwards until the name is free in the child table. If the child already has Code
        // and Code_1, the tries are Code, Code_1 and then Code_2, which is taken.
        while (child->IsColumnInTable(candidate) > 0) {
            ++suffix;
            candidate = parentProperties.strColumnName + QStringLiteral("_") + QString::number(suffix);
        }
        // The new child column takes the parent column's type, size and
        // nullability only; everything else is that of a new column.
        udtColumnProperties record = keyutil::ChildColumnFromParent(parentProperties, candidate);
        if (!child->AddColumnSilently(record, QString(), false, true))
            return false;
        // The name is read back from the table, so that the caller gets it as the column holds it;
        // the chosen name serves if the column is not found.
        const int32_t position = child->IsColumnInTable(candidate);
        childColumnName = position > 0 ? child->clsColumn(position)->strColumnName() : candidate;
        return true;
    } catch (...) {
        LogFailure(QStringLiteral("AddMatchingColumnToChildTable"));
        return false;
    }
}

// Resolves the key with a column the child table already has. The user picks among the columns
// that fit the key column's data type, and the pick is paired with the key column. Giving up the
// picker changes nothing and leaves the row open.
void frmKeyColumnResolution::SubstituteForeignKey()
{
    try {
        QTreeWidgetItem* row = nullptr;
        int32_t keyIndex = 0;
        CForeignKey* key = KeyOfSelectedRow(QStringLiteral("Substitute Error"), row, keyIndex);
        if (key == nullptr)
            return;
        if (m_variant.kind == Kind::DataTypeChange) {
            SubstituteDataTypeChange(key, row);
            return;
        }
        // The picker takes the child table's index, while the key knows its ID, so the index is
        // looked up first.
        const int32_t childIndex = m_dbsSourceDatabaseSchema->GetTableIndexFromID(key->lngChildTableID());
        CTable* child = childIndex > 0 ? m_dbsSourceDatabaseSchema->clsTable(childIndex) : nullptr;
        if (child == nullptr)
            return;
        CTable* keyTable = nullptr;
        int32_t tableID = 0;
        // AddColumn needs the parent table's ID. In the primary key form that is the stored ID; in
        // the unique constraint form the stored ID is the constraint's, so the table comes from
        // the constraint and its ID from the key.
        if (m_variant.kind == Kind::PrimaryKey) {
            keyTable = tblTable();
            tableID = m_lngObjectID;
        } else {
            CUniqueConstraint* constraint = clsUniqueConstraint();
            keyTable = constraint ? constraint->tblParentTable() : nullptr;
            tableID = key->lngParentTableID();
        }
        CColumn* keyColumn = keyTable ? keyTable->clsColumn(m_lngColumnIndex) : nullptr;
        if (keyColumn == nullptr)
            return;
        int32_t picked = 0;
        if (!m_dbsSourceDatabaseSchema->GetSubstituteTableColumnByDataType(keyColumn->strColumnName(),
                                                                            keyColumn->strDataType(), childIndex, picked))
            return;
        CColumn* pickedColumn = child->clsColumn(picked);
        if (pickedColumn == nullptr)
            return;
        QString childColumnName = pickedColumn->strColumnName();
        if (key->AddColumn(tableID, m_lngColumnIndex, childColumnName))
            ForeignKeyHandled(row);
    } catch (...) {
        LogFailure(QStringLiteral("SubstituteForeignKey"));
    }
}

void frmKeyColumnResolution::DeleteForeignKey()
{
    try {
        QTreeWidgetItem* row = nullptr;
        int32_t keyIndex = 0;
        CForeignKey* key = KeyOfSelectedRow(QStringLiteral("Delete Error"), row, keyIndex);
        if (key == nullptr)
            return;
        bool confirm = true;
        // Deletion goes by ID, not by position. The row stays in the list and is marked as
        // handled, so that ValidData can count it as done although its key is gone.
        if (m_dbsSourceDatabaseSchema->DeleteForeignKey(key->lngForeignKeyID(), confirm, true, true))
            ForeignKeyHandled(row);
    } catch (...) {
        LogFailure(QStringLiteral("DeleteForeignKey"));
    }
}

// Ends each successful action: marks the row, moves the selection on and refreshes the buttons.
// The dirty flag is set first, since the document has already been changed.
void frmKeyColumnResolution::ForeignKeyHandled(QTreeWidgetItem* item)
{
    try {
        if (item == nullptr)
            return;
        setBlnDirty(true);
        item->setIcon(0, IconRegistryIcon(QStringLiteral("CheckedBold")));
        item->setForeground(0, QBrush(QColor::fromRgb(HandledTextColor)));
        item->setData(0, HandledRole, true);
        lvwForeignKeys->setFocus();
        // The item's index counts from 0 and the argument from 1, so the next row is index + 2.
        // With three rows, handling the first (index 0) passes 2 and selects the second; handling
        // the last (index 2) passes 4, which is held to 3 and lands on the same row.
        HighlightNextInListView(lvwForeignKeys->indexOfTopLevelItem(item) + 2);
        // Still being on the same row means that there is none below it. The focus then goes to
        // OK, even if a row further up is still open; ValidData catches that.
        if (SelectedRow() == item) {
            // It was the last row.
            item->setSelected(false);
            lvwForeignKeys->clearSelection();
            btnOK->setFocus();
        }
        // Needed even after the selection has moved, because the next row may already be handled,
        // in which case the buttons must be off.
        ConfigureForeignKeyFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("ForeignKeyHandled"));
    }
}

// Selects a row by its position counted from 1 and holds an index out of range to the nearest row.
void frmKeyColumnResolution::HighlightNextInListView(int32_t index)
{
    const int32_t count = lvwForeignKeys->topLevelItemCount();
    // An empty list must leave before the clamp, whose lower bound of 1 would otherwise be above
    // its upper bound of 0.
    if (count == 0)
        return;
    index = std::clamp(index, 1, count);
    QTreeWidgetItem* item = lvwForeignKeys->topLevelItem(index - 1);
    lvwForeignKeys->clearSelection();
    lvwForeignKeys->setCurrentItem(item);
    item->setSelected(true);
    lvwForeignKeys->scrollToItem(item);
}

// ---- "Data Type Changed": Add and Substitute -----------------------------------------

CColumn* frmKeyColumnResolution::ChangedColumn()
{
    // Null when either the table or the column at the stored position cannot be found; the callers
    // test for it.
    CTable* table = tblTable();
    return table ? table->clsColumn(m_lngColumnIndex) : nullptr;
}

// Looks for the changed column among the key's child columns first and then among its parent
// columns. For a key that refers to its own table and holds the column on both sides, the child
// side wins. The pair position means something only when the result is true.
bool frmKeyColumnResolution::ChangedPair(const CForeignKey* key, const QString& changedName, bool& childSide,
                                         int32_t& pair) const
{
    pair = 0;
    childSide = key->IsTableColumnReferencedInChild(m_lngObjectID, changedName, pair);
    if (childSide)
        return true;
    // Reset so that the parent search does not start from what the child search left behind.
    pair = 0;
    return key->IsTableColumnReferencedInParent(m_lngObjectID, changedName, pair);
}

// Makes a new child column shaped like the parent's and moves the key over to it. If the changed
// column is the child, the key lets go of it for the new one. If it is the parent, the new column
// replaces the old child column, and the key's record of the parent type is brought up to date.
void frmKeyColumnResolution::AddDataTypeChangeColumn(CForeignKey* key, QTreeWidgetItem* row)
{
    try {
        const CColumn* changed = ChangedColumn();
        CTable* parent = key->tblParent();
        CTable* child = key->tblChild();
        if (changed == nullptr || parent == nullptr || child == nullptr)
            return;
        const QString changedName = changed->strColumnName();
        bool childSide = false;
        int32_t pairPosition = 0;
        // Nothing is appended for a key that holds the column on neither side.
        if (!ChangedPair(key, changedName, childSide, pairPosition))
            return;
        const udtForeignKeyColumn pair = key->udtForeignKeyColumn(pairPosition);
        // The pair stores names, not positions, so the parent column has to be found by name
        // before its properties can be copied.
        const int32_t parentPosition = parent->IsColumnInTable(pair.strParentTableColumnName);
        if (parentPosition < 1)
            return;
        // The lambda reports the names already in use in the child table, so the new name is
        // chosen against that table and not the parent.
        const QString newName = columneditor::AddedColumnName(
            pair.strParentTableColumnName, [child](const QString& name) { return child->IsColumnInTable(name) > 0; });
        // The new child column takes the parent column's type, size and
        // nullability only; everything else is that of a new column.
        udtColumnProperties record =
            keyutil::ChildColumnFromParent(parent->clsColumn(parentPosition)->udtColumnProperties(), newName);
        if (!child->AddColumnSilently(record, QString(), true, true))
            return;
        const int32_t childID = key->lngChildTableID();
        // Stays false when the loop below meets no matching pair, which then leads to the undo
        // step.
        bool outcome = false;
        if (childSide) {
            // Goes through all the pairs, since the changed column can stand in more than one, and
            // stops at the first update that is refused.
            for (int32_t i = 1; i <= key->lngColumnCount(); ++i) {
                if (!IsSameText(key->udtForeignKeyColumn(i).strChildTableColumnName, changedName, 1))
                    continue;
                outcome = key->UpdateColumnName(childID, changedName, newName);
                if (!outcome)
                    break;
            }
        } else {
            // The order counts: the data type is updated only after the rename has succeeded, and
            // the row is handled only when both have.
            outcome = key->UpdateColumnName(childID, pair.strChildTableColumnName, newName) &&
                      key->UpdateColumnDataTypeByTableID(m_lngObjectID, changedName, changed->strDataType());
        }
        if (outcome) {
            ForeignKeyHandled(row);
            return;
        }
        // The key could not take the column: nothing refers to it, so it goes.
        int32_t unused = 0;
        const int32_t position = child->IsColumnInTable(newName);
        // A failure can come after an earlier pair has already taken the new name. The column is
        // therefore deleted only when no pair of the key uses it.
        if (position > 0 && !key->IsTableColumnReferencedInChild(childID, newName, unused))
            child->DeleteColumn(position);
    } catch (...) {
        LogFailure(QStringLiteral("AddForeignKeyColumn"));
    }
}

// Puts a column the child table already has into the key. A changed parent column needs a child
// column of its new type; a changed child column is itself replaced by one of the parent's type.
// In both cases the size is compared before the key is touched.
void frmKeyColumnResolution::SubstituteDataTypeChange(CForeignKey* key, QTreeWidgetItem* row)
{
    try {
        const CColumn* changed = ChangedColumn();
        const int32_t childIndex = m_dbsSourceDatabaseSchema->GetTableIndexFromID(key->lngChildTableID());
        CTable* child = childIndex > 0 ? m_dbsSourceDatabaseSchema->clsTable(childIndex) : nullptr;
        if (changed == nullptr || child == nullptr)
            return;
        const QString changedName = changed->strColumnName();
        bool childSide = false;
        int32_t pairPosition = 0;
        if (!ChangedPair(key, changedName, childSide, pairPosition))
            return;
        const udtForeignKeyColumn pair = key->udtForeignKeyColumn(pairPosition);
        const int32_t childID = key->lngChildTableID();
        // The picker lists the columns of the data type; a foreign key also
        // needs the size of the column it references, or SQL Server refuses it.
        const auto sameSize = [this](const CColumn* substitute, const CColumn* referenced) {
            // Equal sizes pass, and so does the case with no referenced column to compare with. A
            // substitute of size 20 for a referenced column of size 50 is refused with a message,
            // and the row stays open.
            if (referenced == nullptr || substitute->strLengthPrecision() == referenced->strLengthPrecision())
                return true;
            MsgBox(QStringLiteral("The substitute column '") + substitute->strColumnName()
                       + QStringLiteral("' must have the size of the column it references: ")
                       + referenced->strColumnName() + QLatin1Char(' ') + referenced->strDataType()
                       + referenced->strLengthPrecision() + QLatin1Char('.'),
                   vbOKOnly | vbExclamation, QStringLiteral("Substitute Error"));
            repaint();
            return false;
        };
        int32_t picked = 0;
        if (!childSide) {
            if (!m_dbsSourceDatabaseSchema->GetSubstituteTableColumnByDataType(changedName, changed->strDataType(),
                                                                                childIndex, picked))
                return;
            const CColumn* substitute = child->clsColumn(picked);
            // The conditions run from left to right, so a wrong size stops everything before the
            // first update, and a refused rename stops the type update.
            if (substitute != nullptr && sameSize(substitute, changed) &&
                key->UpdateColumnName(childID, pair.strChildTableColumnName, substitute->strColumnName()) &&
                key->UpdateColumnDataTypeByTableID(m_lngObjectID, changedName, changed->strDataType()))
                ForeignKeyHandled(row);
            return;
        }
        // Here the changed column is the child, so its own new type is not what the key needs. The
        // picker is asked for the type recorded for the parent column of the pair.
        if (!m_dbsSourceDatabaseSchema->GetSubstituteTableColumnByDataType(
                pair.strParentTableColumnName, pair.strParentTableColumnDataType, childIndex, picked))
            return;
        const CColumn* substitute = child->clsColumn(picked);
        if (substitute == nullptr)
            return;
        const CTable* parent = key->tblParent();
        // Without a parent table the position is 0, which turns into a null column in the size
        // test below.
        const int32_t parentPosition = parent ? parent->IsColumnInTable(pair.strParentTableColumnName) : 0;
        if (!sameSize(substitute, parentPosition > 0 ? parent->clsColumn(parentPosition) : nullptr))
            return;
        const QString substituteName = substitute->strColumnName();
        // The changed column is replaced by name in the pairs that hold it on the child side;
        // pairs with another child column are left as they are.
        for (int32_t i = 1; i <= key->lngColumnCount(); ++i) {
            if (!IsSameText(key->udtForeignKeyColumn(i).strChildTableColumnName, changedName, 1))
                continue;
            if (key->UpdateColumnName(childID, changedName, substituteName))
                ForeignKeyHandled(row);
        }
    } catch (...) {
        LogFailure(QStringLiteral("SubstituteForeignKey"));
    }
}

// ---- OK, Cancel, close box ------------------------------------------------------

bool frmKeyColumnResolution::ValidData()
{
    try {
        // Stops at the first open row, so the user gets one message however many rows are left. A
        // list without rows passes.
        for (int i = 0; i < lvwForeignKeys->topLevelItemCount(); ++i) {
            if (!IsRowHandled(lvwForeignKeys->topLevelItem(i))) {
                MsgBox(QStringLiteral("You must take action on all Foreign Keys to finish."), vbOKOnly | vbExclamation,
                       QStringLiteral("Action not complete"));
                repaint();
                return false;
            }
        }
        return true;
    } catch (...) {
        LogFailure(QStringLiteral("ValidData"));
        return false;
    }
}

// Closes with 1 only after ValidData agrees. The key changes were made when the actions ran, so
// nothing is left to apply here.
void frmKeyColumnResolution::btnOK_Click()
{
    try {
        if (!ValidData())
            return;
        SetResult(1);
        if (m_variant.kind == Kind::PrimaryKey)
            UserInterface().ProcessEvents();
        HideForm();
    } catch (...) {
        LogFailure(QStringLiteral("btnOK_Click"));
    }
}

// The primary key form has its own wording for the cancel question; the other two keep that of the
// base dialog.
QString frmKeyColumnResolution::CancelPrompt() const
{
    return m_variant.kind == Kind::PrimaryKey ? QStringLiteral("Are you sure you want to cancel?")
                                              : CDialogForm::CancelPrompt();
}

QString frmKeyColumnResolution::CancelTitle() const
{
    return m_variant.kind == Kind::PrimaryKey ? QStringLiteral("Cancel") : CDialogForm::CancelTitle();
}

// ---- keyboard ---------------------------------------------------------------

bool frmKeyColumnResolution::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true uses the key press up, so the list does not also act on it, as it might on
    // Ctrl+A. Everything else goes on to the base class.
    if (watched == lvwForeignKeys && event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (lvwForeignKeys_KeyDown(keyEvent->key(), keyEvent->modifiers()))
            return true;
    }
    return CDialogForm::eventFilter(watched, event);
}

bool frmKeyColumnResolution::lvwForeignKeys_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    try {
        // Only the four named modifiers count, so the keypad flag Qt adds does not get in the way.
        // The comparison is exact: Ctrl+A matches, Ctrl+Shift+A does not.
        const Qt::KeyboardModifiers shiftState =
            modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const bool ctrlOnly = shiftState == Qt::ControlModifier;
        if (ctrlOnly && key == Qt::Key_A) {
            AddForeignKeyColumn();
            return true;
        }
        if (ctrlOnly && key == Qt::Key_S) {
            SubstituteForeignKey();
            return true;
        }
        if (ctrlOnly && key == Qt::Key_D) {
            DeleteForeignKey();
            return true;
        }
        // Delete works with or without modifiers, except that the primary key form leaves
        // Ctrl+Delete alone.
        if (key == Qt::Key_Delete && (m_variant.kind != Kind::PrimaryKey || !ctrlOnly)) {
            DeleteForeignKey();
            return true;
        }
    } catch (...) {
        LogFailure(QStringLiteral("lvwForeignKeys_KeyDown"));
    }
    return false;
}

// ---- "Data Type Changed", the third form of this dialog ----

frmProcessForeignKeyColumnDataTypeChange::frmProcessForeignKeyColumnDataTypeChange(QWidget* parent)
    : frmKeyColumnResolution(FormVariant(), parent)
{
    // Only Delete names its shortcut here; Ctrl+S is Substitute in this list.
    btnAdd->setToolTip(QString());
    // The button pointers are filled in by the base constructor, so they can be used here.
    btnSubstitute->setToolTip(QString());
    SetOwnedByMainWindow(true);
}

// Static because its result is an argument to the base constructor, at a time when the object
// itself does not exist yet.
frmKeyColumnResolution::Variant frmProcessForeignKeyColumnDataTypeChange::FormVariant()
{
    Variant variant;
    variant.kind = Kind::DataTypeChange;
    variant.formName = QStringLiteral("frmProcessForeignKeyColumnDataTypeChange");
    variant.caption = QStringLiteral("Data Type Changed");
    variant.message = QStringLiteral(
        "A changed data type affects the following Foreign Key Constraints.  You must add a matching column, "
        "select a substitute column, or delete the constraint.");
    return variant;
}
