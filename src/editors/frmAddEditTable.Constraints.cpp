// The table dialog's constraints tab: foreign keys and check constraints in
// the document's creation order, unique constraints by name.

#include "frmAddEditTable.h"
#include "ui_frmAddEditTable.h"

#include "CDatabaseSchema.h"
#include "CListWidgetObjectListTarget.h"
#include "modDialogControls.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

using namespace tableeditor;

// Shows one kind of constraint at a time in the dialog and passes each change on to the database
// schema object. The option buttons choose the kind, ConstraintKind() reads it back from them, and
// ConstraintList() and EditorAvailable() follow from it, so the kind is not stored a second time.
// A successful add, insert, edit or move marks the dialog dirty, then reloads the list, because
// the rows carry only IDs and the order belongs to the document. ConfigureConstraintFunctionality
// then sets the buttons from the row count and the current row. Handlers run between SetBusy(true)
// and SetBusy(false), and log exceptions instead of letting them out.
void frmAddEditTable::WireConstraints()
{
    Ui::frmAddEditTable& ui = *m_ui;
    // A change of option toggles two buttons, the one going off and the one coming on. Only the
    // one coming on acts, so the list is loaded once per change.
    for (QRadioButton* option : {ui.optConstraintType_1, ui.optConstraintType_2, ui.optConstraintType_3}) {
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                optConstraintType_Click();
        });
    }
    for (QListWidget* list : {ui.lstForeignKeys, ui.lstUniqueConstraints, ui.lstCheckConstraints}) {
        connect(list, &QListWidget::itemSelectionChanged, this, [this] { ConfigureConstraintFunctionality(); });
        connect(list, &QListWidget::itemDoubleClicked, this, [this] {
            // The zero timer lets the list finish its double-click handling before an editor opens
            // and the rows are reloaded under it. With this as the context object, the call is
            // dropped if the dialog is destroyed first.
            if (EditorAvailable(ConstraintKind()))
                QTimer::singleShot(0, this, [this] { EditConstraint(); });
        });
        // The list's tooltip is the full name under the pointer.
        list->setMouseTracking(true);
        // Mouse events over the rows are delivered to the viewport, not to the list widget, so the
        // filter sits there and eventFilter compares against viewport().
        list->viewport()->installEventFilter(this);
    }
    // The result is the reverse of what the name suggests: it is false when the last recorded
    // shift state is exactly 1 and true for any other. It is passed on as atEnd or after, so state
    // 1 adds at the top or inserts before the selected row, while 0 adds at the end or inserts
    // after it.
    const auto constraintShiftAlone = [this] { return m_intLastShift != 1; };
    connect(ui.btnAddConstraint, &QPushButton::clicked, this,
            [this, constraintShiftAlone] { AddConstraint(constraintShiftAlone()); });
    connect(ui.btnInsertConstraint, &QPushButton::clicked, this,
            [this, constraintShiftAlone] { InsertConstraint(constraintShiftAlone()); });
    connect(ui.btnEditConstraint, &QPushButton::clicked, this, [this] { EditConstraint(); });
    connect(ui.btnDeleteConstraint, &QPushButton::clicked, this, [this] { DeleteConstraint(); });
    connect(ui.btnMoveConstraintToTop, &QPushButton::clicked, this, [this] { MoveConstraint(KeyCommand::MoveConstraintToTop); });
    connect(ui.btnMoveConstraintUp, &QPushButton::clicked, this, [this] { MoveConstraint(KeyCommand::MoveConstraintUp); });
    connect(ui.btnMoveConstraintDown, &QPushButton::clicked, this, [this] { MoveConstraint(KeyCommand::MoveConstraintDown); });
    connect(ui.btnMoveConstraintToBottom, &QPushButton::clicked, this,
            [this] { MoveConstraint(KeyCommand::MoveConstraintToBottom); });
}

// The constraint lists' tooltip is the full name under the pointer.
bool frmAddEditTable::eventFilter(QObject* watched, QEvent* event)
{
    // The move is only observed. The event still goes to the base class, whose answer is returned,
    // so the list keeps its own mouse handling. The y position is relative to the viewport.
    if (event->type() == QEvent::MouseMove) {
        for (QListWidget* list : {m_ui->lstForeignKeys, m_ui->lstUniqueConstraints, m_ui->lstCheckConstraints}) {
            if (watched == list->viewport())
                SetListBoxItemToolTip(list, static_cast<float>(static_cast<QMouseEvent*>(event)->position().y()));
        }
    }
    return CDialogForm::eventFilter(watched, event);
}

// Reads the kind from the option buttons at each call. Foreign key is the fallback, so it is the
// answer for optConstraintType_2 and also when no button is checked. The button numbers do not
// follow the order of the tests here.
ConstraintKind frmAddEditTable::ConstraintKind() const
{
    if (m_ui->optConstraintType_3->isChecked())
        return ConstraintKind::Unique;
    if (m_ui->optConstraintType_1->isChecked())
        return ConstraintKind::Check;
    return ConstraintKind::ForeignKey;
}

// Maps the current kind to its list with the same foreign key fallback as ConstraintKind(), so the
// two cannot disagree. The list belongs to the dialog and stays the same widget across reloads,
// which is why handlers may keep the pointer while they reload it.
QListWidget* frmAddEditTable::ConstraintList() const
{
    switch (ConstraintKind()) {
    case ConstraintKind::Unique:
        return m_ui->lstUniqueConstraints;
    case ConstraintKind::Check:
        return m_ui->lstCheckConstraints;
    default:
        return m_ui->lstForeignKeys;
    }
}

// Gates adding, inserting and editing. DeleteConstraint does not ask it, because deleting opens no
// editor of this kind.
bool frmAddEditTable::EditorAvailable(tableeditor::ConstraintKind kind) const
{
    switch (kind) {
    case ConstraintKind::Unique:
        return m_canEditUnique;
    case ConstraintKind::Check:
        return m_canEditCheck;
    default:
        return m_canEditForeignKey;
    }
}

// Refills the list of the current kind and empties the other two, so rows of only one kind are
// present at a time. Without a schema it returns before touching any list. Failures are logged
// here and do not reach the caller, so callers can go on to restore the busy state.
void frmAddEditTable::LoadConstraintList(bool keepSelection)
{
    try {
        if (m_dbsSourceDatabaseSchema == nullptr)
            return;
        QListWidget* own = ConstraintList();
        // The other lists are cleared and disabled before the current one is filled. Their rows
        // would otherwise go stale while changes are made to the kind on show.
        for (QListWidget* list : {m_ui->lstForeignKeys, m_ui->lstUniqueConstraints, m_ui->lstCheckConstraints}) {
            if (list != own) {
                list->clear();
                list->setEnabled(false);
            }
        }
        m_ui->stkConstraintLists->setCurrentWidget(own);
        own->setEnabled(true);
        // Only the unique constraints are listed by name; foreign keys and
        // check constraints stand in the document's creation order.
        const bool sorted = own == m_ui->lstUniqueConstraints;
        // The target adapts the list widget to the schema's loaders; the sorted flag must match
        // the kind, since the move commands rely on row order being creation order.
        CListWidgetObjectListTarget target(own, sorted);
        switch (ConstraintKind()) {
        case ConstraintKind::Unique:
            m_dbsSourceDatabaseSchema->LoadListBoxWithTableUniqueConstraints(&target, m_lngObjectID, keepSelection);
            break;
        case ConstraintKind::Check:
            m_dbsSourceDatabaseSchema->LoadListBoxWithTableCheckConstraints(&target, m_lngObjectID, keepSelection);
            break;
        default:
            m_dbsSourceDatabaseSchema->LoadListBoxWithChildTableForeignKeys(&target, m_lngObjectID, keepSelection);
            break;
        }
        ConfigureConstraintFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("LoadConstraintList"));
    }
}

// Sets every button from the kind, the editor flag, the row count and the current row, which is -1
// when there is none. It changes no data, so it can be called repeatedly, and it runs on each
// selection change as well as after each command.
void frmAddEditTable::ConfigureConstraintFunctionality()
{
    try {
        Ui::frmAddEditTable& ui = *m_ui;
        QListWidget* list = ConstraintList();
        const int count = list->count();
        const int selected = list->currentRow();
        const bool unique = ConstraintKind() == ConstraintKind::Unique;
        const bool editor = EditorAvailable(ConstraintKind());
        ui.btnAddConstraint->setToolTip(unique ? QStringLiteral("Add ( Ctrl+A )")
                                               : QStringLiteral("Add To End ( Ctrl+A ), To Top ( Ctrl+Shft+A )"));
        ui.btnAddConstraint->setEnabled(editor);
        ui.btnEditConstraint->setEnabled(editor && count >= 1 && selected >= 0);
        ui.btnDeleteConstraint->setEnabled(count >= 1 && selected >= 0);
        // Insert needs no selected row, unlike Edit and Delete: InsertConstraint passes -1 as the
        // anchor when nothing is selected, which also covers an empty list.
        ui.btnInsertConstraint->setEnabled(!unique && editor);
        // Unique constraints are listed by name and have no order to change, so all four move
        // buttons stay off for them. With 3 rows, row 0 can only go down, row 1 both ways and row
        // 2 only up; a single row cannot move at all.
        const bool upward = !unique && count >= 2 && selected > 0;
        const bool downward = !unique && count >= 2 && selected >= 0 && selected < count - 1;
        ui.btnMoveConstraintToTop->setEnabled(upward);
        ui.btnMoveConstraintUp->setEnabled(upward);
        ui.btnMoveConstraintDown->setEnabled(downward);
        ui.btnMoveConstraintToBottom->setEnabled(downward);
        list->setEnabled(true);
        ui.stkConstraintLists->setCurrentWidget(list);
    } catch (...) {
        LogFailure(QStringLiteral("ConfigureConstraintFunctionality"));
    }
}

void frmAddEditTable::optConstraintType_Click()
{
    // Before the controls are loaded, a change of option sets only the buttons and reads nothing
    // from the schema.
    if (blnControlsLoaded()) {
        SetBusy(true);
        LoadConstraintList(false);
        SetBusy(false);
    }
    // Repeated after the load because LoadConstraintList can return early or fail before it
    // reaches its own call.
    ConfigureConstraintFunctionality();
}

// Unique constraints are added directly, since they have no position. The other kinds go through
// InsertConstraint, after the row that serves as the anchor has been selected: the last row for
// atEnd, the first one otherwise.
void frmAddEditTable::AddConstraint(bool atEnd)
{
    try {
        const tableeditor::ConstraintKind kind = ConstraintKind();
        if (!EditorAvailable(kind))
            return;
        if (kind == ConstraintKind::Unique) {
            // The form event must be granted before the add starts; if it is refused, nothing has
            // changed and there is nothing to release. Once taken, it is given back both on the
            // normal path and in the catch block.
            if (!SetFormEvent(true, true))
                return;
            SetBusy(true);
            if (m_dbsSourceDatabaseSchema->AddUniqueConstraint(m_lngObjectID)) {
                setBlnDirty(true);
                QString name;
                int32_t id = 0;
                // The ID of the new constraint is fetched before the reloads and used after them,
                // because its row number is only known once the list has been sorted again.
                m_dbsSourceDatabaseSchema->GetNewUniqueConstraintInformation(name, id);
                LoadConstraintList(true);
                LoadTableProperties();
                LoadIndexList(true, true);
                SelectListBoxItemByItemData(m_ui->lstUniqueConstraints, id);
            }
            ConfigureConstraintFunctionality();
            SetFormEvent(false, false);
            SetBusy(false);
            return;
        }
        QListWidget* list = ConstraintList();
        // An empty list has no row to anchor on, so top and end mean the same and InsertConstraint
        // runs with the anchor -1.
        if (list->count() == 0) {
            InsertConstraint(true);
        } else {
            // InsertConstraint takes its anchor from the current row, so the selection is moved
            // first and the old row remembered. With 4 rows and row 1 selected, adding at the end
            // selects row 3 and inserts after it; if nothing is added, row 1 is selected again.
            const int remembered = list->currentRow();
            bool added = false;
            if (atEnd) {
                SelectListBoxItem(list, list->count() - 1, GetListBoxTopIndex(list));
                added = InsertConstraint(true);
            } else {
                SelectListBoxItem(list, 0, 0);
                added = InsertConstraint(false);
            }
            if (!added)
                SelectListBoxItem(list, remembered, GetListBoxTopIndex(list));
        }
        ConfigureConstraintFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("AddConstraint"));
        SetFormEvent(false, false);
        SetBusy(false);
    }
}

// Inserts a foreign key or check constraint before or after the selected row and returns whether
// one was added. AddConstraint needs that answer to decide whether to restore the selection.
// Unique constraints are turned away because they have no creation order to insert into.
bool frmAddEditTable::InsertConstraint(bool after)
{
    const tableeditor::ConstraintKind kind = ConstraintKind();
    if (kind == ConstraintKind::Unique || !EditorAvailable(kind))
        return false;
    // Declared outside the try block so that it survives an exception: if the insert succeeds and
    // a later reload throws, the caller is still told that the constraint exists.
    bool added = false;
    try {
        QListWidget* list = ConstraintList();
        list->setFocus();
        SetBusy(true);
        const int selected = list->currentRow();
        // Each row carries its constraint's ID in Qt::UserRole. The schema is given that ID rather
        // than the row number, and -1 when no row is selected.
        const int32_t anchor = selected >= 0 ? list->item(selected)->data(Qt::UserRole).toInt() : -1;
        QString name;
        int32_t id = 0;
        if (kind == ConstraintKind::ForeignKey) {
            added = m_dbsSourceDatabaseSchema->InsertForeignKeyByCreationOrder(anchor, after, m_lngObjectID, 0, false, true);
            if (added)
                m_dbsSourceDatabaseSchema->GetNewForeignKeyInformation(name, id);
        } else {
            added = m_dbsSourceDatabaseSchema->InsertCheckConstraintByCreationOrder(anchor, after, m_lngObjectID);
            if (added)
                m_dbsSourceDatabaseSchema->GetNewCheckConstraintInformation(name, id);
        }
        if (added) {
            setBlnDirty(true);
            // The reload comes before the selection by ID, since the new row does not exist in the
            // list until then.
            LoadConstraintList(true);
            list->setFocus();
            SelectListBoxItemByItemData(list, id);
            // A foreign key also shows in the table and column properties, so those are read
            // again; a check constraint needs only its own list.
            if (kind == ConstraintKind::ForeignKey) {
                LoadTableProperties();
                LoadColumnProperties(true, true);
            }
        }
        ConfigureConstraintFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("InsertConstraint"));
    }
    SetBusy(false);
    return added;
}

// Opens the editor for the selected constraint and reloads what the edit may have changed. A
// cancelled edit reports false, so the dialog is not marked dirty and nothing is reloaded.
void frmAddEditTable::EditConstraint()
{
    const tableeditor::ConstraintKind kind = ConstraintKind();
    if (!EditorAvailable(kind))
        return;
    try {
        QListWidget* list = ConstraintList();
        list->setFocus();
        SetBusy(true);
        const int selected = list->currentRow();
        const QString kindName = kind == ConstraintKind::Unique  ? QStringLiteral("Unique Constraint")
                                 : kind == ConstraintKind::Check ? QStringLiteral("Check Constraint")
                                                                 : QStringLiteral("Foreign Key");
        // Reachable from the keyboard even when the Edit button is disabled, so the missing
        // selection is checked again here.
        if (selected < 0 || list->count() == 0) {
            RefuseWithoutSelection(kindName, QStringLiteral("Edit"));
        } else {
            const int32_t id = list->item(selected)->data(Qt::UserRole).toInt();
            QString name;
            bool edited = false;
            switch (kind) {
            case ConstraintKind::Unique:
                edited = m_dbsSourceDatabaseSchema->EditUniqueConstraint(id, name);
                break;
            case ConstraintKind::Check:
                edited = m_dbsSourceDatabaseSchema->EditCheckConstraint(id, name);
                break;
            default:
                edited = m_dbsSourceDatabaseSchema->EditForeignKey(id, name);
                break;
            }
            if (edited) {
                setBlnDirty(true);
                LoadConstraintList(true);
                // What is reloaded depends on the kind: a check constraint only its list, a
                // foreign key also the table and column properties, a unique constraint also the
                // table properties and the indexes.
                if (kind != ConstraintKind::Check)
                    LoadTableProperties();
                if (kind == ConstraintKind::ForeignKey)
                    LoadColumnProperties(true, true);
                if (kind == ConstraintKind::Unique)
                    LoadIndexList(true, true);
            }
        }
        ConfigureConstraintFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("EditConstraint"));
    }
    SetBusy(false);
}

void frmAddEditTable::DeleteConstraint()
{
    try {
        const tableeditor::ConstraintKind kind = ConstraintKind();
        QListWidget* list = ConstraintList();
        SetBusy(true);
        // Taken before the delete, because the row number is needed afterwards to place the
        // selection.
        int32_t selected = list->currentRow();
        const QString kindName = kind == ConstraintKind::Unique  ? QStringLiteral("Unique Constraint")
                                 : kind == ConstraintKind::Check ? QStringLiteral("Check Constraint")
                                                                 : QStringLiteral("Foreign Key");
        if (selected < 0 || list->count() == 0) {
            RefuseWithoutSelection(kindName, QStringLiteral("Delete"));
        } else {
            const int32_t id = list->item(selected)->data(Qt::UserRole).toInt();
            bool deleted = false;
            bool confirm = true;
            switch (kind) {
            case ConstraintKind::Unique:
                deleted = m_dbsSourceDatabaseSchema->DeleteUniqueConstraint(id, confirm, true);
                break;
            case ConstraintKind::Check:
                deleted = m_dbsSourceDatabaseSchema->DeleteCheckConstraint(id, true, true);
                break;
            default:
                deleted = m_dbsSourceDatabaseSchema->DeleteForeignKey(id, confirm, true, true);
                break;
            }
            if (deleted) {
                setBlnDirty(true);
                if (kind == ConstraintKind::Unique) {
                    // takeItem hands ownership of the item to the caller, so it must be deleted
                    // here. The remaining rows keep their name order, so no reload is needed.
                    delete list->takeItem(selected);
                    HighlightNextInListBox(list, selected);
                } else {
                    // The document renumbered the ordinals of the others: the
                    // list is read again, the follower selected.
                    LoadConstraintList(false);
                    // The old row number now belongs to the follower: when row 1 of A, B, C is
                    // deleted, C stands at row 1.
                    HighlightNextInListBox(list, selected);
                }
                ConfigureConstraintFunctionality();
                if (kind != ConstraintKind::Check)
                    LoadTableProperties();
            }
        }
        ConfigureConstraintFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("DeleteConstraint"));
    }
    SetBusy(false);
}

// Moves the selected constraint to the place of a reference row. Row numbers are turned into IDs
// and these into the schema's indexes, since the schema moves by index. For example, Down on row 1
// of 4 takes row 2 as the reference, and row 2 is selected after the reload.
void frmAddEditTable::MoveConstraint(KeyCommand move)
{
    const tableeditor::ConstraintKind kind = ConstraintKind();
    if (kind == ConstraintKind::Unique)
        return;
    try {
        SetBusy(true);
        QListWidget* list = ConstraintList();
        const int count = list->count();
        const int s = list->currentRow();
        // The guard keeps reference inside the list, so item(reference) below is never null. An
        // empty list gives the current row -1 and fails all four tests.
        bool guard = false;
        int reference = 0;
        switch (move) {
        case KeyCommand::MoveConstraintToTop:
            guard = s >= 0;
            reference = 0;
            break;
        case KeyCommand::MoveConstraintUp:
            guard = s > 0;
            reference = s - 1;
            break;
        case KeyCommand::MoveConstraintDown:
            guard = s >= 0 && s < count - 1;
            reference = s + 1;
            break;
        default:
            guard = s >= 0 && s < count - 1;
            reference = count - 1;
            break;
        }
        if (guard) {
            const int32_t selectedID = list->item(s)->data(Qt::UserRole).toInt();
            const int32_t referenceID = list->item(reference)->data(Qt::UserRole).toInt();
            const bool foreignKey = kind == ConstraintKind::ForeignKey;
            const int32_t source = foreignKey ? m_dbsSourceDatabaseSchema->GetForeignKeyIndexFromID(selectedID)
                                              : m_dbsSourceDatabaseSchema->GetCheckConstraintIndexFromID(selectedID);
            const int32_t target = foreignKey ? m_dbsSourceDatabaseSchema->GetForeignKeyIndexFromID(referenceID)
                                              : m_dbsSourceDatabaseSchema->GetCheckConstraintIndexFromID(referenceID);
            // An index of 0 or less counts as not found, and then neither move function is called.
            const bool moved = source > 0 && target > 0 &&
                               (foreignKey ? m_dbsSourceDatabaseSchema->MoveForeignKeyCreationOrder(source, target)
                                           : m_dbsSourceDatabaseSchema->MoveCheckConstraintCreationOrder(source, target));
            if (moved) {
                setBlnDirty(true);
                // Only the one-step moves ask the reload to keep the selection; in both cases the
                // row at reference is selected explicitly afterwards.
                const bool keep = move == KeyCommand::MoveConstraintUp || move == KeyCommand::MoveConstraintDown;
                LoadConstraintList(keep);
                if (foreignKey)
                    LoadTableProperties();
                QListWidget* reloaded = ConstraintList();
                SelectListBoxItem(reloaded, reference, GetListBoxTopIndex(reloaded));
            }
        }
        ConfigureConstraintFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("MoveConstraint"));
    }
    SetBusy(false);
}
