// The creation-order manage dialogs: filling, sort modes, enabling, the commands, moves and keys.
#include "CCreationOrderDialog.h"

#include "CKeyPreview.h"
#include "CListView.h"
#include "modIconRegistry.h"
#include "modInputCodes.h"
#include "modListViewUtilities.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScopeGuard>

using namespace listcommands;

CCreationOrderDialog::CCreationOrderDialog(enuManageDialog kind, const QString& formName, QWidget* parent)
    : CManageDialogFrame(kind, formName, parent)
{
}

CCreationOrderDialog::~CCreationOrderDialog() = default;

void CCreationOrderDialog::SetUpCreationOrder(const CreationOrderControls& controls,
                                              const CreationOrderOperations& operations)
{
    m_controls = controls;
    m_operations = operations;
    SetUpFrame(controls.btnOK, controls.btnCancel);
    m_intShift = 0;
    m_intSortAscendingIcon = 0;
    m_intSortDescendingIcon = 0;
    // InitializeMovementButtons.
    const struct {
        QAbstractButton* button;
        const char* key;
    } pictures[] = {{controls.btnMoveToTop, "Top"},
                    {controls.btnMoveUp, "Up"},
                    {controls.btnInsert, "Insert"},
                    {controls.btnMoveDown, "Down"},
                    {controls.btnMoveToBottom, "Bottom"}};
    for (const auto& picture : pictures) {
        picture.button->setIcon(IconRegistryIcon(QString::fromLatin1(picture.key)));
        picture.button->setText(QString());
    }

    connect(controls.optSort_0, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optSort_Click(0);
    });
    connect(controls.optSort_1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optSort_Click(1);
    });
    CListView* list = controls.list;
    list->SetExactTieBreak(true);
    connect(list->header(), &QHeaderView::sectionClicked, this, [this](int column) { ColumnClick(column); });
    connect(list, &QTreeWidget::itemSelectionChanged, this, [this] { ConfigureFunctionality(); });
    connect(list, &QTreeWidget::itemClicked, this, [this] { ConfigureFunctionality(); });
    connect(controls.btnEdit, &QAbstractButton::clicked, this, [this] { EditObject(); });
    connect(controls.btnDelete, &QAbstractButton::clicked, this, [this] { DeleteObject(); });
    connect(controls.btnAdd, &QAbstractButton::clicked, this, [this] { AddObject(m_intShift != vbShiftMask); });
    connect(controls.btnInsert, &QAbstractButton::clicked, this, [this] { InsertObject(m_intShift != vbShiftMask); });
    connect(controls.btnMoveToTop, &QAbstractButton::clicked, this, [this] { MoveObject(ListCommand::MoveToTop); });
    connect(controls.btnMoveUp, &QAbstractButton::clicked, this, [this] { MoveObject(ListCommand::MoveUp); });
    connect(controls.btnMoveDown, &QAbstractButton::clicked, this, [this] { MoveObject(ListCommand::MoveDown); });
    connect(controls.btnMoveToBottom, &QAbstractButton::clicked, this,
            [this] { MoveObject(ListCommand::MoveToBottom); });
    InstallDoubleClick(list, [this] { EditObject(); });

    m_keys = new CKeyPreview(
        this,
        [this](QKeyEvent* event) {
            m_intShift = KeyShiftState(*event, true);
            const QWidget* focus = QApplication::focusWidget();
            const bool atList = focus != nullptr && (focus == List() || List()->isAncestorOf(focus));
            const int16_t shift = ShiftState(event->modifiers());
            if (HandleKeyDown(event->key(), shift, false))
                return true;
            return atList && HandleKeyDown(event->key(), shift, true);
        },
        [this](const QKeyEvent* event) {
            const int16_t shift = ShiftState(event->modifiers());
            return MapOrderedListKey(event->key(), shift, false, Enabling(), Alphabetical()).consumed;
        },
        [this](QKeyEvent*) {
            m_intShift = 0;
            return false;
        });
}

QWidget* CCreationOrderDialog::ListControl() const
{
    return m_controls.list;
}

bool CCreationOrderDialog::Alphabetical() const
{
    return m_controls.optSort_0 != nullptr && m_controls.optSort_0->isChecked();
}

int32_t CCreationOrderDialog::SelectedPosition() const
{
    const QList<QTreeWidgetItem*> selected = List()->selectedItems();
    return selected.isEmpty() ? 0 : List()->indexOfTopLevelItem(selected.first()) + 1;
}

int32_t CCreationOrderDialog::RowID(const QTreeWidgetItem* row)
{
    return row == nullptr ? -1 : row->data(0, Qt::UserRole).toInt();
}

int32_t CCreationOrderDialog::SelectedID() const
{
    const QList<QTreeWidgetItem*> selected = List()->selectedItems();
    return selected.isEmpty() ? -1 : RowID(selected.first());
}

ListEnabling CCreationOrderDialog::Enabling() const
{
    return OrderedListEnabling(Alphabetical(), List()->ItemCount(), SelectedPosition());
}

// ---- filling ------------------------------------------------------------------------------

void CCreationOrderDialog::LoadFirst()
{
    LoadObjects();
    Reload(false, true);
}

void CCreationOrderDialog::LoadObjects()
{
    try {
        CListView* list = List();
        list->setRootIsDecorated(false);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setAllColumnsShowFocus(true);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setHeaderHidden(false);
        list->header()->setStretchLastSection(true);
        list->Header()->SetImages({{QStringLiteral("SortAscending"), IconRegistryIcon(QStringLiteral("SortAscending"))},
                                   {QStringLiteral("SortDescending"), IconRegistryIcon(QStringLiteral("SortDescending"))}});
        m_intSortAscendingIcon = 1;
        m_intSortDescendingIcon = 2;
        list->clear();
        list->setColumnCount(1);
        list->setHeaderLabels({m_operations.columnCaption});
        list->SetSortKey(0);
        list->SetSorted(true);
        list->SetSortOrder(1);
        SortListViewByColumnHeader(list, 0, m_intSortAscendingIcon, m_intSortDescendingIcon);
    } catch (...) {
        LogFailure(QStringLiteral("LoadObjects"));
    }
}

void CCreationOrderDialog::FillRows()
{
    CListView* list = List();
    BeginUpdate(list);
    const auto thaw = qScopeGuard([list] {
        EndUpdate(list);
        list->viewport()->update();
    });
    try {
        const QSignalBlocker quiet(list);
        list->clear();
        CDatabaseSchema& document = *m_clsDatabaseSchema;
        const int32_t count = m_operations.count(document);
        for (int32_t position = 1; position <= count; ++position) {
            QString text;
            int32_t id = 0;
            if (!m_operations.row(document, position, text, id))
                continue;
            QTreeWidgetItem* row = list->AddItem({text});
            row->setData(0, Qt::UserRole, id);
        }
        AutoSizeListViewColumns(list, true, false);
    } catch (...) {
        LogFailure(QStringLiteral("LoadList"));
    }
}

void CCreationOrderDialog::Reload(bool keepSelection, bool resize)
{
    Q_UNUSED(resize);
    try {
        CListView* list = List();
        int32_t position = 0;
        int32_t top = 0;
        if (keepSelection && SelectedPosition() > 0) {
            position = SelectedPosition();
            top = GetListViewTopIndex(list);
        }
        const bool sorted = list->Sorted();
        list->SetSorted(false);
        FillRows();
        list->SetSorted(sorted);
        {
            const QSignalBlocker quiet(list);
            SelectListViewItem(list, position, top, true);
        }
        ConfigureFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("Load"));
    }
}

void CCreationOrderDialog::ConfigureFunctionality()
{
    try {
        const ListEnabling enabled = Enabling();
        m_controls.btnEdit->setEnabled(enabled.edit);
        m_controls.btnDelete->setEnabled(enabled.remove);
        m_controls.btnInsert->setEnabled(enabled.insert);
        m_controls.btnMoveToTop->setEnabled(enabled.moveToTop);
        m_controls.btnMoveUp->setEnabled(enabled.moveUp);
        m_controls.btnMoveDown->setEnabled(enabled.moveDown);
        m_controls.btnMoveToBottom->setEnabled(enabled.moveToBottom);
    } catch (...) {
        LogFailure(QStringLiteral("ConfigureFunctionality"));
    }
}

void CCreationOrderDialog::optSort_Click(int index)
{
    try {
        CListView* list = List();
        if (index == 0) {
            list->SetSorted(true);
            list->SetSortOrder(1);
            SortListViewByColumnHeader(list, 0, m_intSortAscendingIcon, m_intSortDescendingIcon);
        } else {
            list->SetSorted(false);
            for (int column = 0; column < list->columnCount(); ++column)
                ShowListViewHeaderIcon(list, column, 0, false);
        }
        if (m_clsDatabaseSchema != nullptr && blnControlsLoaded())
            ReloadAfterSortSwitch();
    } catch (...) {
        LogFailure(QStringLiteral("optSort_Click"));
    }
}

void CCreationOrderDialog::ReloadAfterSortSwitch()
{
    Reload(m_operations.sortSwitchKeepsSelection, true);
}

void CCreationOrderDialog::ColumnClick(int column)
{
    try {
        if (!Alphabetical())
            return;
        SortListViewByColumnHeader(List(), column, m_intSortAscendingIcon, m_intSortDescendingIcon);
    } catch (...) {
        LogFailure(QStringLiteral("ColumnClick"));
    }
}

void CCreationOrderDialog::SelectRowOfID(int32_t id, int32_t top)
{
    CListView* list = List();
    for (int32_t row = 1; row <= list->ItemCount(); ++row) {
        if (RowID(list->Item(row)) == id) {
            SelectListViewItem(list, row, top, true);
            break;
        }
    }
}

// ---- commands -----------------------------------------------------------------------------

bool CCreationOrderDialog::InsertObject(bool after)
{
    bool added = false;
    try {
        SetBusy(true);
        const int32_t referenceID = SelectedID();
        const int32_t top = GetListViewTopIndex(List());
        if (m_operations.insert(*m_clsDatabaseSchema, referenceID, after)) {
            const int32_t newID = m_operations.newID(*m_clsDatabaseSchema);
            Reload(true, true);
            SelectRowOfID(newID, top);
            setBlnDirty(true);
            added = true;
        }
    } catch (...) {
        LogFailure(QStringLiteral("Insert"));
    }
    ConfigureFunctionality();
    SetBusy(false);
    FocusList();
    return added;
}

void CCreationOrderDialog::AddObject(bool addToEnd)
{
    try {
        CListView* list = List();
        if (list->ItemCount() == 0) {
            InsertObject(true);
            return;
        }
        SetBusy(true);
        int32_t position = 0;
        int32_t top = 0;
        if (SelectedPosition() > 0) {
            position = SelectedPosition();
            top = GetListViewTopIndex(list);
        }
        if (addToEnd) {
            QTreeWidgetItem* last = list->Item(list->ItemCount());
            list->clearSelection();
            list->setCurrentItem(last);
            last->setSelected(true);
            list->scrollToItem(last);
        } else {
            SelectListViewItem(list, 1, 1, true);
        }
        SetBusy(false);
        if (!InsertObject(addToEnd)) {
            SelectListViewItem(list, position, top, true);
            ConfigureFunctionality();
        }
    } catch (...) {
        LogFailure(QStringLiteral("Add"));
        SetBusy(false);
    }
}

void CCreationOrderDialog::EditObject()
{
    try {
        // No empty-list case: an empty list shows the refusal too.
        if (!ReadyForCommand(true, SelectedPosition() != 0, true))
            return;
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        const int32_t id = SelectedID();
        if (m_operations.edit(*m_clsDatabaseSchema, id)) {
            AfterEdit(id);
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("Edit"));
        return;
    }
    FocusList();
}

void CCreationOrderDialog::AfterEdit(int32_t id)
{
    Q_UNUSED(id);
    Reload(true, true);
}

void CCreationOrderDialog::DeleteObject()
{
    try {
        // No empty-list case: an empty list shows the refusal too.
        if (!ReadyForCommand(true, SelectedPosition() != 0, false))
            return;
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        const int32_t position = SelectedPosition();
        if (m_operations.remove(*m_clsDatabaseSchema, SelectedID())) {
            Reload(true, true);
            HighlightNextInListView(List(), position);
            ConfigureFunctionality();
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("Delete"));
        return;
    }
    FocusList();
}

void CCreationOrderDialog::MoveObject(ListCommand move)
{
    try {
        const int32_t position = SelectedPosition();
        if (position > 0) {
            SetBusy(true);
            const auto idle = qScopeGuard([this] { SetBusy(false); });
            const int32_t top = GetListViewTopIndex(List());
            const int32_t count = List()->ItemCount();
            const int32_t target = MoveTarget(move, position, count);
            if (m_operations.move(*m_clsDatabaseSchema, position, target)) {
                const bool whole = move == ListCommand::MoveToTop || move == ListCommand::MoveToBottom;
                Reload(!whole, false);
                if (move != ListCommand::MoveToTop)
                    SelectListViewItem(List(), target, top, true);
                setBlnDirty(true);
            }
        }
    } catch (...) {
        LogFailure(QStringLiteral("Move"));
        return;
    }
    ConfigureFunctionality();
    FocusList();
}

void CCreationOrderDialog::RunCommand(ListCommand command)
{
    switch (command) {
    case ListCommand::InsertBefore:
        InsertObject(false);
        break;
    case ListCommand::InsertAfter:
        InsertObject(true);
        break;
    case ListCommand::AddToTop:
        AddObject(false);
        break;
    case ListCommand::AddToEnd:
        AddObject(true);
        break;
    case ListCommand::Edit:
        EditObject();
        break;
    case ListCommand::Delete:
        DeleteObject();
        break;
    case ListCommand::MoveToTop:
    case ListCommand::MoveUp:
    case ListCommand::MoveDown:
    case ListCommand::MoveToBottom:
        MoveObject(command);
        break;
    case ListCommand::None:
        break;
    }
}

bool CCreationOrderDialog::HandleKeyDown(int key, int16_t shift, bool listKeys)
{
    try {
        const ListKeyAction action = MapOrderedListKey(key, shift, listKeys, Enabling(), Alphabetical());
        RunCommand(action.command);
        return action.consumed;
    } catch (...) {
        LogFailure(listKeys ? QStringLiteral("HandleMovementKeyDown") : QStringLiteral("HandleActionKeyDown"));
        return false;
    }
}
