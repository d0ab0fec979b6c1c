// The Add / Edit Foreign Key dialog, working on copies of the key's values.
#include "frmAddEditForeignKey.h"
#include "ui_frmAddEditForeignKey.h"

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

#include <QComboBox>
#include <QKeyEvent>

namespace {

// The kind under which the naming convention is asked for this dialog's prefix and suffix, and
// under which ValidData builds its custom naming item. The name boxes get a different text,
// "ForeignKey", as their own kind.
const QString kForeignKeyKind = QStringLiteral("ForeignKeyConstraint");

} // namespace

// The base gets IsValidForeignKeyID as its ID check. The table IDs are checked separately, by the
// function SetFormValues passes along.
frmAddEditForeignKey::frmAddEditForeignKey(QWidget* parent)
    : CLiveEditorForm(QStringLiteral("frmAddEditForeignKey"), QStringLiteral("Foreign Key"),
                      &CDatabaseSchema::IsValidForeignKeyID, parent),
      m_ui(std::make_unique<Ui::frmAddEditForeignKey>())
{
    // This creates the widgets, so it has to run before the pointers below are copied from m_ui.
    m_ui->setupUi(this);
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
    // Enter presses OK, Escape is Cancel.
    SetDialogKeys(true);

    Ui::frmAddEditForeignKey& ui = *m_ui;
    cmbChildTable = ui.cmbChildTable;
    cmbParentTable = ui.cmbParentTable;
    cmbConstraints = ui.cmbConstraints;
    txtPrefix = ui.txtPrefix;
    txtForeignKeyRootName = ui.txtForeignKeyRootName;
    txtSuffix = ui.txtSuffix;
    chkUseCustomName = ui.chkUseCustomName;
    lvwColumns = ui.lvwColumns;
    chkUpdateCascade = ui.chkUpdateCascade;
    chkDeleteCascade = ui.chkDeleteCascade;
    btnOK = ui.btnOK;
    btnCancel = ui.btnCancel;
    MakeHintLabel(ui.lblColumnChange);

    WireOKCancel(btnOK, btnCancel);
    // QComboBox::activated fires on a user's choice only, not when code sets the index. The load
    // methods can therefore select entries without running these handlers, and a selection that
    // should count as a choice needs a direct call, as LoadConstraintList makes.
    connect(cmbChildTable, &QComboBox::activated, this, [this] { cmbChildTable_Click(); });
    connect(cmbParentTable, &QComboBox::activated, this, [this] { cmbParentTable_Click(); });
    connect(cmbConstraints, &QComboBox::activated, this, [this] { cmbConstraints_Click(); });
    connect(lvwColumns, &QTreeWidget::itemDoubleClicked, this, [this] { SelectForeignKeyColumn(); });
    lvwColumns->installEventFilter(this);

    // Name boxes: the prefix keeps "#", the suffix "%" and "#"; every change
    // reaches the dialog's copy of the key at once.
    CObjectNameBoxes::Adapter names;
    // The boxes are read from the dialog's copy of the key, not from the widgets, so the copy is
    // the reference for what was last accepted.
    names.read = [this](CObjectNameBoxes::Parts& parts) {
        parts = {m_udtProperties.udtNamingItem.strPrefix, m_udtProperties.strRootName,
                 m_udtProperties.udtNamingItem.strSuffix, m_udtProperties.blnUseCustomName};
        return true;
    };
    // The copy's blnUseCustomName still holds the earlier state here, and comparing it with
    // parts.custom is how the switch to a custom name is noticed. The flag must therefore be
    // stored last; stored first, the convention's prefix and suffix would not be taken over.
    names.write = [this](const CObjectNameBoxes::Parts& parts) {
        udtNamingConventionItem& item = m_udtProperties.udtNamingItem;
        if (parts.custom && !m_udtProperties.blnUseCustomName) {
            // Switched on: the custom name starts from the convention's parts.
            const CNamingConvention* convention = m_dbsSourceDatabaseSchema->clsNamingConvention();
            item.strPrefix = convention ? convention->GetPrefix(kForeignKeyKind) : QString();
            item.strSuffix = convention ? convention->GetSuffix(kForeignKeyKind) : QString();
        } else {
            item.strPrefix = parts.prefix;
            item.strSuffix = parts.suffix;
        }
        m_udtProperties.strRootName = parts.root;
        m_udtProperties.blnUseCustomName = parts.custom;
    };
    // After a reload the boxes, the root limit and the caption agree again, because
    // LoadForeignKeyRootName sets all three.
    names.reload = [this] { LoadForeignKeyRootName(); };
    names.caption = [this] { UpdateForeignKeyNameInCaption(); };
    CObjectNameBoxes::Options options;
    options.kind = QStringLiteral("ForeignKey");
    // Only the starting limit. LoadForeignKeyRootName replaces it with one worked out from the
    // prefix, suffix and reference count in force.
    options.rootLimit = 127;
    options.prefixPassing = QStringLiteral("#");
    options.suffixPassing = QStringLiteral("%#");
    options.commit = CObjectNameBoxes::CommitMode::WhileTyping;
    m_names = std::make_unique<CObjectNameBoxes>(
        *this, *new CFocusTracker(this),
        CObjectNameBoxes::Boxes{txtPrefix, txtForeignKeyRootName, txtSuffix, chkUseCustomName}, std::move(names),
        options);
    // Unlike activated, toggled also fires when code calls setChecked. CascadeClicked relies on
    // that when a warning is declined, and ignores it while the controls are not yet loaded.
    connect(chkUpdateCascade, &QCheckBox::toggled, this, [this] { chkUpdateCascade_Click(); });
    connect(chkDeleteCascade, &QCheckBox::toggled, this, [this] { chkDeleteCascade_Click(); });

    Clear();
}

frmAddEditForeignKey::~frmAddEditForeignKey()
{
    Clear();
}

// Puts the dialog back to holding no key, with result 2. The controls-loaded flag goes off first,
// so the handlers that test it treat later control changes as loading, not as edits.
void frmAddEditForeignKey::Clear()
{
    setControlsLoaded(false);
    ClearLiveEditorValues();
    m_lngChildTableID = 0;
    m_lngParentTableID = 0;
    m_lngConstraintID = 0;
    m_pairs.clear();
    m_blnChildLock = false;
    SetResult(2);
}

// ---- values in and out ---------------------------------------------------------------

void frmAddEditForeignKey::SetFormValues(bool add, CDatabaseSchema* sourceDocument, int32_t foreignKeyID,
                                         int32_t childTableID, int32_t parentTableID, int32_t constraintID,
                                         const udtForeignKeyProperties& properties, const ForeignKeyColumnList& columns,
                                         bool childLock)
{
    // A new key may arrive with no table chosen, so its IDs are not checked. An existing key needs
    // both its tables in the document.
    const auto tablesValid = [&](const CDatabaseSchema& document) {
        return add || (document.IsValidTableID(parentTableID) && document.IsValidTableID(childTableID));
    };
    // When the base refuses the values, none of the key's own fields are taken over.
    if (!SetLiveEditorValues(add, sourceDocument, foreignKeyID, tablesValid))
        return;
    m_lngChildTableID = childTableID;
    m_lngParentTableID = parentTableID;
    m_lngConstraintID = constraintID;
    m_udtProperties = properties;
    // The owner's list is 1-based with an unused entry at index 0, while m_pairs is 0-based
    // without it. A list of 3 entries gives 2 pairs; a list of 0 or 1 gives none, and the size
    // test keeps begin() + 1 from being formed on an empty list.
    m_pairs.assign(columns.size() > 1 ? columns.begin() + 1 : columns.end(), columns.end());
    m_blnChildLock = childLock;
}

void frmAddEditForeignKey::GetFormValues(int32_t& childTableID, int32_t& parentTableID, int32_t& constraintID,
                                         udtForeignKeyProperties& properties, ForeignKeyColumnList& columns)
{
    try {
        childTableID = m_lngChildTableID;
        parentTableID = m_lngParentTableID;
        constraintID = m_lngConstraintID;
        properties = m_udtProperties;
        // Puts the unused entry 0 back in front, the reverse of SetFormValues: 2 pairs go out as a
        // list of 3.
        columns.assign(1, udtForeignKeyColumn());
        columns.insert(columns.end(), m_pairs.begin(), m_pairs.end());
    } catch (...) {
        LogFailure(QStringLiteral("GetFormValues"));
    }
}

// Finds the table anew on each call from its ID and returns null for an ID of 0 or less, for no
// document, or for an ID the document does not know. Callers must test the result, since a new key
// can have either table still unchosen.
CTable* frmAddEditForeignKey::TableOf(int32_t tableID) const
{
    if (tableID <= 0 || m_dbsSourceDatabaseSchema == nullptr)
        return nullptr;
    int32_t index = 0;
    if (!m_dbsSourceDatabaseSchema->IsValidTableID(tableID, index) || index <= 0)
        return nullptr;
    return m_dbsSourceDatabaseSchema->clsTable(index);
}

CTable* frmAddEditForeignKey::tblChildTable() const { return TableOf(m_lngChildTableID); }
CTable* frmAddEditForeignKey::tblParentTable() const { return TableOf(m_lngParentTableID); }

// ---- loading ---------------------------------------------------------------------------

void frmAddEditForeignKey::Form_Activate()
{
    try {
        // SetFormValues must have supplied the document by now, because the table lists are loaded
        // from it without a null test.
        RunFirstActivation([this] { LoadFormControls(); });
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
    }
}

// The order matters. The table lists come first because the default name is built from their
// selected texts, and the constraint list needs the parent table. The pairs come last, since
// LoadConstraintList empties the list view.
void frmAddEditForeignKey::LoadFormControls()
{
    try {
        LoadChildList();
        LoadParentList();
        if (m_blnAdd) {
            setWindowTitle(QStringLiteral("Add Foreign Key"));
            // The lock holds only if the given child table exists. Otherwise the user could never
            // choose one.
            if (m_blnChildLock && tblChildTable() != nullptr)
                cmbChildTable->setEnabled(false);
        } else {
            // An existing key keeps its two tables; only its constraint, pairs, name and cascades
            // can be edited.
            cmbChildTable->setEnabled(false);
            cmbParentTable->setEnabled(false);
        }
        InitializeListView();
        LoadForeignKeyProperties();
        LoadConstraintList();
        // A new key takes its pairs from the selected constraint. For an existing key the
        // constraint is only selected, because LoadConstraintColumns would replace the pairs that
        // came with the record.
        if (m_blnAdd)
            LoadConstraintColumns();
        else
            SelectReferencedConstraint();
        DisplayForeignKeyColumns();
    } catch (...) {
        LogFailure(QStringLiteral("LoadFormControls"));
    }
}

void frmAddEditForeignKey::LoadChildList()
{
    const QSignalBlocker quiet(cmbChildTable);
    CComboBoxObjectListTarget target(cmbChildTable, true);
    // An ID whose table is not in the document is treated as no selection.
    const int32_t selectID = tblChildTable() != nullptr ? m_lngChildTableID : 0;
    m_dbsSourceDatabaseSchema->LoadComboboxWithTables(&target, selectID, 0, false);
    // A QComboBox that was empty selects its first item as soon as one is added, so "no table
    // chosen" has to be set explicitly. ValidData reads an index of -1 as not chosen.
    if (selectID <= 0)
        cmbChildTable->setCurrentIndex(-1);
}

void frmAddEditForeignKey::LoadParentList()
{
    const QSignalBlocker quiet(cmbParentTable);
    CComboBoxObjectListTarget target(cmbParentTable, true);
    const int32_t selectID = tblParentTable() != nullptr ? m_lngParentTableID : 0;
    m_dbsSourceDatabaseSchema->LoadComboboxWithTables(&target, selectID, 0, false);
    // As for the child list, the first table must not look chosen when there is none.
    if (selectID <= 0)
        cmbParentTable->setCurrentIndex(-1);
}

void frmAddEditForeignKey::InitializeListView()
{
    lvwColumns->clear();
    lvwColumns->setColumnCount(2);
    lvwColumns->setHeaderLabels({QStringLiteral("Child"), QStringLiteral("Parent")});
    // Both columns share the width less 6 pixels, with at least 60 each. A width of 306 gives 150;
    // a width of 100 gives 47, which is raised to 60.
    const int half = std::max(60, (lvwColumns->width() - 6) / 2);
    lvwColumns->setColumnWidth(0, half);
    lvwColumns->setColumnWidth(1, half);
}

void frmAddEditForeignKey::LoadForeignKeyProperties()
{
    try {
        // Must precede LoadForeignKeyRootName, which looks at this box to decide between the
        // convention's name and the record's own.
        chkUseCustomName->setChecked(m_udtProperties.blnUseCustomName);
        LoadForeignKeyRootName();
        // Before the controls count as loaded, CascadeClicked returns at once, so a stored cascade
        // is shown without a warning and without marking the key as changed.
        chkUpdateCascade->setChecked(m_udtProperties.blnUpdateCascade);
        chkDeleteCascade->setChecked(m_udtProperties.blnDeleteCascade);
    } catch (...) {
        LogFailure(QStringLiteral("LoadForeignKeyProperties"));
    }
}

// Offers the parent's primary key and unique constraints, keeps the current one if it is among
// them, and otherwise takes the first. Runs on loading and after each change of parent table.
void frmAddEditForeignKey::LoadConstraintList()
{
    try {
        {
            // The blocker lives only in this inner block, so the combo's signals work again before
            // the selection is handled below.
            const QSignalBlocker quiet(cmbConstraints);
            cmbConstraints->clear();
            lvwColumns->clear();
            if (CTable* parent = tblParentTable()) {
                CComboBoxObjectListTarget target(cmbConstraints, true);
                target.BeginUpdate();
                // The primary key has no ID of its own here and is entered as -1, the value
                // LoadConstraintColumns tests for. As -1 is the same for each table, a key that
                // referenced the old parent's primary key moves to the new parent's when the
                // parent changes.
                if (parent->HasPrimaryKeyColumns())
                    target.AddEntry(parent->strTablePrimaryKeyName(), -1);
                for (int32_t i = 1; i <= m_dbsSourceDatabaseSchema->lngUniqueConstraintCount(); ++i) {
                    const CUniqueConstraint* constraint = m_dbsSourceDatabaseSchema->clsUniqueConstraint(i);
                    // The document keeps the unique constraints of all tables in one 1-based list,
                    // so those of other tables are skipped.
                    if (constraint != nullptr && constraint->lngParentTableID() == m_lngParentTableID)
                        target.AddEntry(constraint->strUniqueConstraintName(), constraint->lngUniqueConstraintID());
                }
                target.EndUpdate();
                // findData gives -1 for an ID that is not listed, which leaves nothing selected
                // and leads to the fallback below. With entries -1 and 7 and a current ID of 0,
                // nothing matches, so entry 0 is taken and the ID becomes -1, the primary key.
                cmbConstraints->setCurrentIndex(cmbConstraints->findData(m_lngConstraintID));
            }
        }
        // Nothing can be referenced, so pairs from an earlier parent must not remain. The message
        // appears only if a parent is chosen; a new key that has none yet stays silent.
        if (cmbConstraints->count() == 0) {
            cmbConstraints->setEnabled(false);
            m_pairs.clear();
            if (cmbParentTable->currentIndex() >= 0) {
                MsgBox(cmbParentTable->currentText() + QStringLiteral(" has no columns that can be referenced."),
                       vbOKOnly | vbInformation, QStringLiteral("No References Available"));
                repaint();
            }
            return;
        }
        cmbConstraints->setEnabled(true);
        if (cmbConstraints->currentIndex() < 0) {
            const QSignalBlocker quiet(cmbConstraints);
            cmbConstraints->setCurrentIndex(0);
            m_lngConstraintID = cmbConstraints->itemData(0).toInt();
        }
        // The selection made here acts as the user's.
        cmbConstraints_Click();
    } catch (...) {
        LogFailure(QStringLiteral("LoadConstraintList"));
    }
}

void frmAddEditForeignKey::SelectReferencedConstraint()
{
    const QSignalBlocker quiet(cmbConstraints);
    const int entry = cmbConstraints->findData(m_lngConstraintID);
    cmbConstraints->setCurrentIndex(entry);
    // Pairs without a listed constraint would refer to nothing.
    if (entry < 0)
        m_pairs.clear();
}

// Rebuilds the pairs from the constraint in m_lngConstraintID, which must be set beforehand. Child
// columns picked by hand are lost in this, so it is not used when an existing key is first loaded.
void frmAddEditForeignKey::LoadConstraintColumns()
{
    try {
        lvwColumns->clear();
        if (cmbConstraints->currentIndex() >= 0) {
            if (m_lngConstraintID == -1) {
                if (CTable* parent = tblParentTable())
                    m_pairs = keyeditor::PrimaryKeyPairs(*parent);
            } else {
                // Cleared before the search, so an ID that is not found leaves no pairs instead of
                // those of the previous constraint.
                m_pairs.clear();
                for (int32_t i = 1; i <= m_dbsSourceDatabaseSchema->lngUniqueConstraintCount(); ++i) {
                    const CUniqueConstraint* constraint = m_dbsSourceDatabaseSchema->clsUniqueConstraint(i);
                    if (constraint != nullptr && constraint->lngUniqueConstraintID() == m_lngConstraintID) {
                        m_pairs = keyeditor::UniqueConstraintPairs(*constraint);
                        break;
                    }
                }
            }
            DisplayForeignKeyColumns();
        }
        // Filling the list during loading is no edit, but the same call after loading is. A dialog
        // that is already dirty stays so.
        setBlnDirty(blnDirty() || blnControlsLoaded());
    } catch (...) {
        LogFailure(QStringLiteral("LoadConstraintColumns"));
    }
}

void frmAddEditForeignKey::DisplayForeignKeyColumns()
{
    // Painting is off while the rows are replaced. It is turned on again after the catch, so a
    // failure cannot leave the list frozen.
    lvwColumns->setUpdatesEnabled(false);
    try {
        lvwColumns->clear();
        // Row n shows m_pairs[n]. SelectForeignKeyColumn depends on this when it uses a row number
        // as an index into m_pairs.
        for (const udtForeignKeyColumn& pair : m_pairs)
            lvwColumns->addTopLevelItem(
                new QTreeWidgetItem(QStringList{pair.strChildTableColumnName, pair.strParentTableColumnName}));
        AutoSizeListViewColumns(lvwColumns, true, false);
    } catch (...) {
        LogFailure(QStringLiteral("DisplayForeignKeyColumns"));
    }
    lvwColumns->setUpdatesEnabled(true);
    lvwColumns->repaint();
}

// ---- tables, key and pairs ------------------------------------------------------------------

void frmAddEditForeignKey::cmbChildTable_Click()
{
    try {
        const int32_t chosen = cmbChildTable->currentIndex() >= 0 ? cmbChildTable->currentData().toInt() : 0;
        // Choosing the same table again, or a call during loading, only stores the ID: no reload
        // and no change mark. The busy cursor is not yet on, so returning here leaves nothing to
        // undo.
        if (chosen == m_lngChildTableID || !blnControlsLoaded()) {
            m_lngChildTableID = chosen;
            return;
        }
        m_lngChildTableID = chosen;
        SetBusyCursor(this, true);
        LoadParentList();
        // The pairs keep the column names chosen for the previous child table. ValidData looks
        // these names up in the new table.
        DisplayForeignKeyColumns();
        // In convention mode the default root contains the table names, and the reference count of
        // a new key depends on the two tables, so both are worked out again.
        LoadForeignKeyRootName();
        setBlnDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("cmbChildTable_Click"));
    }
    SetBusyCursor(this, false);
}

void frmAddEditForeignKey::cmbParentTable_Click()
{
    try {
        const int32_t chosen = cmbParentTable->currentIndex() >= 0 ? cmbParentTable->currentData().toInt() : 0;
        if (chosen == m_lngParentTableID || !blnControlsLoaded()) {
            m_lngParentTableID = chosen;
            return;
        }
        m_lngParentTableID = chosen;
        SetBusyCursor(this, true);
        LoadChildList();
        LoadForeignKeyRootName();
        setBlnDirty(true);
        // The cursor returns to normal before LoadConstraintList, which may open a message box.
        // The call at the end then covers the path through the catch.
        SetBusyCursor(this, false);
        // Needs the new m_lngParentTableID stored above, and ends in cmbConstraints_Click, which
        // rebuilds the pairs for the new parent.
        LoadConstraintList();
    } catch (...) {
        LogFailure(QStringLiteral("cmbParentTable_Click"));
    }
    SetBusyCursor(this, false);
}

void frmAddEditForeignKey::cmbConstraints_Click()
{
    // LoadConstraintList calls this during loading too. Returning here keeps an existing key's
    // stored pairs; for a new key LoadFormControls loads the columns itself.
    if (!blnControlsLoaded())
        return;
    try {
        SetBusyCursor(this, true);
        if (cmbConstraints->currentIndex() >= 0)
            m_lngConstraintID = cmbConstraints->currentData().toInt();
        LoadConstraintColumns();
    } catch (...) {
        LogFailure(QStringLiteral("cmbConstraints_Click"));
    }
    SetBusyCursor(this, false);
}

// Lets the user replace the child column of the double-clicked pair. The parent column stays, as
// it comes from the referenced constraint.
void frmAddEditForeignKey::SelectForeignKeyColumn()
{
    try {
        lvwColumns->setFocus();
        const QList<QTreeWidgetItem*> selected = lvwColumns->selectedItems();
        CTable* child = tblChildTable();
        // Without a child table there is nothing to pick from.
        if (selected.isEmpty() || child == nullptr)
            return;
        const int row = lvwColumns->indexOfTopLevelItem(selected.first());
        // Guards the index into m_pairs in case rows and pairs do not match.
        if (row < 0 || row >= static_cast<int>(m_pairs.size()))
            return;
        SetBusyCursor(this, true);
        const int32_t tableIndex = m_dbsSourceDatabaseSchema->GetTableIndexFromID(m_lngChildTableID);
        int32_t position = 0;
        // The parent column's data type is passed as the type to match. If the call returns false,
        // the pair stays as it was.
        if (m_dbsSourceDatabaseSchema->GetSubstituteTableColumnByDataType(
                selected.first()->text(0), m_pairs[row].strParentTableColumnDataType, tableIndex, position)) {
            // The table is fetched again after the call instead of relying on the pointer taken
            // before it. The position is 1-based, so 0 or a number above the column count gives no
            // column.
            child = tblChildTable();
            const CColumn* column = child != nullptr && position >= 1 && position <= child->lngColumnCount()
                                        ? child->clsColumn(position)
                                        : nullptr;
            if (column != nullptr) {
                // The pair and the visible cell are changed together, because GetFormValues
                // returns the pair and not the cell.
                m_pairs[row].strChildTableColumnName = column->strColumnName();
                selected.first()->setText(0, m_pairs[row].strChildTableColumnName);
                AutoSizeListViewColumns(lvwColumns, true, false);
                setBlnDirty(true);
            }
        }
    } catch (...) {
        LogFailure(QStringLiteral("SelectForeignKeyColumn"));
    }
    SetBusyCursor(this, false);
}

bool frmAddEditForeignKey::eventFilter(QObject* watched, QEvent* event)
{
    // The pair list does no search by typing: typed characters are dropped.
    if (watched == lvwColumns && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Only a single printable character is dropped. "a" is swallowed, while arrow keys have no
        // text and Ctrl+A gives a control character, so both pass. Space is printable but let
        // through by name.
        if (text.size() == 1 && text.at(0).isPrint() && key->key() != Qt::Key_Space)
            return true;
    }
    return CDialogForm::eventFilter(watched, event);
}

// ---- name and cascades -----------------------------------------------------------------------

void frmAddEditForeignKey::LoadForeignKeyRootName()
{
    try {
        const CNamingConvention* convention =
            m_dbsSourceDatabaseSchema ? m_dbsSourceDatabaseSchema->clsNamingConvention() : nullptr;
        QString root;
        // Without a custom name, prefix, suffix and root come from the convention and the two
        // selected tables. With one, all three come from the dialog's copy of the key.
        if (!chkUseCustomName->isChecked()) {
            txtPrefix->setText(convention ? convention->GetPrefix(kForeignKeyKind) : QString());
            txtSuffix->setText(convention ? convention->GetSuffix(kForeignKeyKind) : QString());
            root = keyeditor::DefaultForeignKeyRoot(cmbChildTable->currentIndex() >= 0 ? cmbChildTable->currentText() : QString(),
                                                    cmbParentTable->currentIndex() >= 0 ? cmbParentTable->currentText() : QString());
            // Only a new key gets its number worked out, from the count of keys between the same
            // two tables; with either table unchosen the count is 0. An existing key keeps the
            // number in its record. The number must be settled before the root limit and the
            // caption, which both use it.
            if (m_blnAdd) {
                int32_t earlier = 0;
                if (cmbChildTable->currentIndex() >= 0 && cmbParentTable->currentIndex() >= 0)
                    earlier = m_dbsSourceDatabaseSchema->GetTableForeignKeyReferenceCount(
                        cmbChildTable->currentData().toInt(), cmbParentTable->currentData().toInt(), m_lngObjectID);
                m_udtProperties.lngReferenceCount = keyeditor::NewForeignKeyOrdinal(earlier);
            }
        } else {
            txtPrefix->setText(m_udtProperties.udtNamingItem.strPrefix);
            txtSuffix->setText(m_udtProperties.udtNamingItem.strSuffix);
            root = m_udtProperties.strRootName;
        }
        // Set before the root goes into its box, so the root meets the limit that belongs to its
        // own prefix, suffix and number.
        m_names->SetRootLimit(
            keyeditor::ForeignKeyRootLimit(txtPrefix->text(), txtSuffix->text(), m_udtProperties.lngReferenceCount));
        txtForeignKeyRootName->setText(root);
        // What the boxes show is the record's, also where a box already
        // showed that text (no change to report).
        m_udtProperties.udtNamingItem.strPrefix = txtPrefix->text();
        m_udtProperties.udtNamingItem.strSuffix = txtSuffix->text();
        m_udtProperties.strRootName = txtForeignKeyRootName->text();
        // The three name parts can be typed in only while the custom name is ticked.
        SetNameBoxesLocked({txtForeignKeyRootName, txtPrefix, txtSuffix}, !chkUseCustomName->isChecked());
        UpdateForeignKeyNameInCaption();
    } catch (...) {
        LogFailure(QStringLiteral("LoadForeignKeyRootName"));
    }
}

// Composes the name from what the boxes show, with the custom flag and number from the key's copy.
// Both the caption and ValidData use it, so the user sees the same name that is checked.
QString frmAddEditForeignKey::GetNewForeignKeyName() const
{
    try {
        const CNamingConvention* convention =
            m_dbsSourceDatabaseSchema ? m_dbsSourceDatabaseSchema->clsNamingConvention() : nullptr;
        // Without a naming convention the root alone is the name.
        if (convention == nullptr)
            return txtForeignKeyRootName->text();
        return keyeditor::ComposeForeignKeyName(*convention, txtForeignKeyRootName->text(),
                                                m_udtProperties.blnUseCustomName, txtPrefix->text(), txtSuffix->text(),
                                                m_udtProperties.lngReferenceCount);
    } catch (...) {
        LogFailure(QStringLiteral("GetNewForeignKeyName"));
        return QString();
    }
}

void frmAddEditForeignKey::UpdateForeignKeyNameInCaption()
{
    setWindowTitle(keyeditor::ForeignKeyCaption(m_blnAdd, GetNewForeignKeyName()));
}

// Shared by both cascade boxes. The field is a reference into m_udtProperties, so accepting the
// tick changes the dialog's copy directly.
void frmAddEditForeignKey::CascadeClicked(QCheckBox* box, bool& field, const QString& title)
{
    if (!blnControlsLoaded())
        return;
    // Only ticking is questioned, and only while the document has application warnings on. "No" is
    // the default button, so pressing Enter declines.
    if (box->isChecked() && m_dbsSourceDatabaseSchema->blnSchemaDisplayApplicationWarnings()) {
        const int answer = MsgBox(QStringLiteral("This action is not recommended!") + textconstants::CRLF +
                                      textconstants::CRLF + QStringLiteral("Are you sure?"),
                                  vbYesNo | vbExclamation | vbDefaultButton2, title);
        repaint();
        if (answer != vbYes) {
            // Unticking runs this handler again, for the unticked box.
            box->setChecked(false);
            // By now the nested run has already stored false in the field and marked the dialog as
            // changed, so this outer run has nothing left to do.
            return;
        }
    }
    field = box->isChecked();
    setBlnDirty(true);
}

void frmAddEditForeignKey::chkUpdateCascade_Click()
{
    try {
        CascadeClicked(chkUpdateCascade, m_udtProperties.blnUpdateCascade, QStringLiteral("Enable Cascade Updates?"));
    } catch (...) {
        LogFailure(QStringLiteral("chkUpdateCascade_Click"));
    }
}

void frmAddEditForeignKey::chkDeleteCascade_Click()
{
    try {
        CascadeClicked(chkDeleteCascade, m_udtProperties.blnDeleteCascade, QStringLiteral("Enable Cascade Deletes?"));
    } catch (...) {
        LogFailure(QStringLiteral("chkDeleteCascade_Click"));
    }
}

// ---- OK --------------------------------------------------------------------------------------

bool frmAddEditForeignKey::ValidData()
{
    try {
        // The pattern matches every character except ASCII letters, digits and the underscore,
        // such as the hyphen in "Order-Item". Cleaning comes first, so the name composed and
        // checked below is the one the box now shows.
        const QString cleaned = CleanString(txtForeignKeyRootName->text(), QStringLiteral("[^a-zA-Z_0-9]"));
        if (cleaned != txtForeignKeyRootName->text())
            txtForeignKeyRootName->setText(cleaned);
        QString nameProblems;
        const keyeditor::NameChecks checks =
            keyeditor::DocumentNameChecks(*m_dbsSourceDatabaseSchema, m_lngObjectID, false, [this] {
                return keyeditor::CustomNamingItem(kForeignKeyKind, txtPrefix->text(), txtSuffix->text());
            });
        // Name problems are only collected here. They go into ForeignKeyProblems with the other
        // facts, so the user gets one combined message.
        keyeditor::ForeignKeyNameProblems(chkUseCustomName->isChecked(), txtForeignKeyRootName->text(), txtPrefix->text(),
                                          GetNewForeignKeyName(), checks, nameProblems);
        keyeditor::ForeignKeyFacts facts;
        facts.childChosen = cmbChildTable->currentIndex() >= 0;
        facts.parentChosen = cmbParentTable->currentIndex() >= 0;
        facts.pairs = m_pairs;
        // Gives the type of a pair's child column, or nothing if no child table is chosen or the
        // name is not in it, as can happen after the child table was changed. IsColumnInTable
        // returns a position, with 0 or less meaning not found.
        facts.childColumnType = [this](const QString& name) -> std::optional<QString> {
            const CTable* child = tblChildTable();
            const int32_t position = child != nullptr ? child->IsColumnInTable(name) : 0;
            if (position <= 0)
                return std::nullopt;
            return child->clsColumn(position)->strDataType();
        };
        const QString problems = keyeditor::ForeignKeyProblems(facts, nameProblems);
        return PassOrShowCorrections(problems.isEmpty(), problems);
    } catch (...) {
        LogFailure(QStringLiteral("ValidData"));
        // A check that fails with an exception counts as not valid.
        return false;
    }
}
