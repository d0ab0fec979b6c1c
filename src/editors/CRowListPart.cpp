// The list part: a list of rows with its add, insert, edit, delete and move commands, buttons, keys and double-click.
#include "CRowListPart.h"

#include "CDialogForm.h"
#include "CKeyPreview.h"
#include "CListView.h"
#include "modDialogControls.h"
#include "modIconRegistry.h"
#include "modInputCodes.h"
#include "modListViewUtilities.h"
#include "modUtilitiesForms.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QStyle>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

using listcommands::ListCommand;

// Only top-level rows count: indexOfTopLevelItem gives -1 for a nested item, so a selected child
// also comes out as 0.
int32_t SelectedListPosition(const QTreeWidget* list)
{
    if (list == nullptr)
        return 0;
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? 0 : list->indexOfTopLevelItem(selected.first()) + 1;
}

CRowListPart::Enabling::Enabling(const listcommands::ListEnabling& ordered)
    : insert(ordered.insert), edit(ordered.edit), remove(ordered.remove), moveToTop(ordered.moveToTop),
      moveUp(ordered.moveUp), moveDown(ordered.moveDown), moveToBottom(ordered.moveToBottom)
{
}

// The dialog is held by reference and must outlive the part. Wire runs while m_answers is still
// empty. This works because the handlers look up the answers when they fire, so SetAnswers may
// come later.
CRowListPart::CRowListPart(CDialogForm& dialog, const Controls& controls, const Options& options)
    : m_dialog(dialog), m_controls(controls), m_options(options)
{
    Wire();
}

CRowListPart::CRowListPart(CDialogForm& dialog, const Controls& controls) : CRowListPart(dialog, controls, Options())
{
}

CRowListPart::~CRowListPart() = default;

// Null when the list is not a tree widget; callers use this as their test of the list's kind. A
// CListView passes the test too, so code that treats list views differently has to check for
// CListView first.
QTreeWidget* CRowListPart::Tree() const
{
    return qobject_cast<QTreeWidget*>(m_controls.list);
}

QListWidget* CRowListPart::Box() const
{
    return qobject_cast<QListWidget*>(m_controls.list);
}

// Connects the buttons, the selection signals and the chosen double-click mode. Add and Insert
// pass through ClickCommand inside the lambda, so the shift state is read at the click and not at
// wiring time.
void CRowListPart::Wire()
{
    const Controls& c = m_controls;
    const std::pair<QAbstractButton*, std::function<void()>> buttons[] = {
        {c.add, [this] { Run(ClickCommand(ListCommand::AddToEnd)); }},
        {c.insert, [this] { Run(ClickCommand(ListCommand::InsertAfter)); }},
        {c.edit, [this] { Edit(); }},
        {c.remove, [this] { Remove(); }},
        {c.moveToTop, [this] { Move(ListCommand::MoveToTop); }},
        {c.moveUp, [this] { Move(ListCommand::MoveUp); }},
        {c.moveDown, [this] { Move(ListCommand::MoveDown); }},
        {c.moveToBottom, [this] { Move(ListCommand::MoveToBottom); }}};
    for (const auto& [button, run] : buttons) {
        if (button != nullptr)
            connect(button, &QAbstractButton::clicked, this, run);
    }
    // These signals cover selection changes made by the user. SelectRow blocks the list's signals,
    // so code that selects through it has to call ConfigureButtons itself.
    if (QTreeWidget* tree = Tree()) {
        connect(tree, &QTreeWidget::itemSelectionChanged, this, [this] { ConfigureButtons(); });
        connect(tree, &QTreeWidget::itemClicked, this, [this] { ConfigureButtons(); });
    } else if (QListWidget* box = Box()) {
        connect(box, &QListWidget::itemSelectionChanged, this, [this] { ConfigureButtons(); });
    }
    switch (m_options.doubleClick) {
    case DoubleClick::None:
        break;
    case DoubleClick::EditRow:
        connect(c.list, &QAbstractItemView::doubleClicked, this, [this] { Edit(); });
        break;
    case DoubleClick::EditRowQueued:
        // The zero timer runs Edit from the event loop, once the view has finished handling the
        // double-click. With this as its context, the call is dropped if the part is destroyed
        // first.
        connect(c.list, &QAbstractItemView::doubleClicked, this,
                [this] { QTimer::singleShot(0, this, [this] { Edit(); }); });
        break;
    case DoubleClick::EditAnywhereQueued:
        // Mouse events of a scroll area arrive at its viewport, so a filter on the list itself
        // would not see the double-click.
        c.list->viewport()->installEventFilter(this);
        break;
    }
}

bool CRowListPart::eventFilter(QObject* watched, QEvent* event)
{
    // The doubleClicked signal needs a valid index, so catching the raw event is what lets a
    // double-click on empty space reach Edit as well. Other mouse buttons pass through.
    if (watched == m_controls.list->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // Queued so that Edit, which may open a dialog, starts after this event has been handled.
        // Returning true then keeps the double-click from the view.
        QMetaObject::invokeMethod(this, [this] { Edit(); }, Qt::QueuedConnection);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// The key preview is installed once, at the first set of answers that has keys. Its handlers read
// m_answers at each event, so later answers take effect without reinstalling. They call keys
// without testing it, so any later set must supply keys too.
void CRowListPart::SetAnswers(Answers answers)
{
    m_answers = std::move(answers);
    if (m_answers.keys && m_keys == nullptr)
        InstallKeys();
}

// Gives the preview three handlers: the first runs the key's command, the second only asks whether
// the key would be consumed, and the third clears the shift state. Because the second asks keys
// without running anything, keys should decide and leave the acting to Run.
void CRowListPart::InstallKeys()
{
    // When only the list is watched, atList is true without a focus test, so a key sent to the
    // list acts even while the focus is elsewhere.
    const auto atList = [this] {
        return m_options.keysAtListOnly || HasFocusWithin(m_controls.list);
    };
    QWidget* watched = m_options.keysAtListOnly ? static_cast<QWidget*>(m_controls.list) : &m_dialog;
    m_keys = new CKeyPreview(
        watched,
        [this, atList](QKeyEvent* event) {
            // A modifier key's own press counts with its own bit.
            m_intShift = KeyShiftState(*event, true);
            const listcommands::ListKeyAction action =
                m_answers.keys(event->key(), ShiftState(event->modifiers()), atList());
            // The command and the consumed flag are independent: a key can be swallowed with
            // command None, or run a command and still be passed on.
            Run(action.command);
            return action.consumed;
        },
        [this, atList](const QKeyEvent* event) {
            return m_answers.keys(event->key(), ShiftState(event->modifiers()), atList()).consumed;
        },
        [this](QKeyEvent*) {
            m_intShift = 0;
            return false;
        });
}

void CRowListPart::ShowMovePictures()
{
    const std::pair<QAbstractButton*, const char*> pictures[] = {{m_controls.moveToTop, "Top"},
                                                                 {m_controls.moveUp, "Up"},
                                                                 {m_controls.insert, "Insert"},
                                                                 {m_controls.moveDown, "Down"},
                                                                 {m_controls.moveToBottom, "Bottom"}};
    for (const auto& [button, key] : pictures) {
        if (button == nullptr)
            continue;
        button->setIcon(IconRegistryIcon(QString::fromLatin1(key)));
        button->setText(QString());
    }
}

// ---- the list -----------------------------------------------------------------------

int32_t CRowListPart::RowCount() const
{
    if (const QTreeWidget* tree = Tree())
        return tree->topLevelItemCount();
    if (const QListWidget* box = Box())
        return box->count();
    return 0;
}

int32_t CRowListPart::SelectedRow() const
{
    if (const QTreeWidget* tree = Tree())
        return SelectedListPosition(tree);
    if (const QListWidget* box = Box()) {
        const QList<QListWidgetItem*> selected = box->selectedItems();
        return selected.isEmpty() ? 0 : box->row(selected.first()) + 1;
    }
    return 0;
}

// Each kind of list has its own way to find the top row. The list box helper counts from 0, hence
// the + 1. A plain tree is probed at a point just inside its viewport, and no row there gives 1.
int32_t CRowListPart::TopRow() const
{
    if (auto* view = dynamic_cast<CListView*>(m_controls.list))
        return GetListViewTopIndex(view);
    if (const QListWidget* box = Box())
        return GetListBoxTopIndex(box) + 1;
    const QModelIndex top = m_controls.list->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() + 1 : 1;
}

// Blocks the list's signals while selecting, so itemSelectionChanged does not reach
// ConfigureButtons or an owner's slots. The caller refreshes the buttons afterwards.
void CRowListPart::SelectRow(int32_t row, int32_t top)
{
    const QSignalBlocker quiet(m_controls.list);
    if (auto* view = dynamic_cast<CListView*>(m_controls.list)) {
        SelectListViewItem(view, row, top, true);
    } else if (QListWidget* box = Box()) {
        SelectListBoxItem(box, row - 1, top - 1);
    } else if (QTreeWidget* tree = Tree()) {
        const int32_t count = tree->topLevelItemCount();
        // This return must come before the clamps below, because std::clamp is undefined when its
        // upper bound is less than its lower one.
        if (count == 0)
            return;
        tree->clearSelection();
        // Scrolls the wanted top row into place first. The last scrollToItem moves the view again
        // only if the selected row is still out of sight. With 5 rows, row 9 clamps to 5 and row 0
        // to 1.
        tree->scrollToItem(tree->topLevelItem(std::clamp(top, 1, count) - 1), QAbstractItemView::PositionAtTop);
        QTreeWidgetItem* item = tree->topLevelItem(std::clamp(row, 1, count) - 1);
        tree->setCurrentItem(item);
        item->setSelected(true);
        tree->scrollToItem(item);
    }
}

int32_t CRowListPart::RowID(int32_t row) const
{
    // This check also covers a control that is neither tree nor list box: RowCount is 0 then, so
    // the Box() call at the end has a list box to work on.
    if (row < 1 || row > RowCount())
        return 0;
    if (const QTreeWidget* tree = Tree()) {
        const QTreeWidgetItem* item = tree->topLevelItem(row - 1);
        return m_options.idColumn > 0 ? item->text(m_options.idColumn).toInt() : item->data(0, Qt::UserRole).toInt();
    }
    return Box()->item(row - 1)->data(Qt::UserRole).toInt();
}

// Searches from the top, so with duplicate IDs the first row wins. Rows without a readable number
// count as ID 0, because toInt gives 0 for them.
int32_t CRowListPart::RowOfID(int32_t id) const
{
    for (int32_t row = 1; row <= RowCount(); ++row) {
        if (RowID(row) == id)
            return row;
    }
    return 0;
}

// An ID that is not in the list leaves the selection and the scroll position as they are.
void CRowListPart::SelectRowOfID(int32_t id, int32_t top)
{
    if (const int32_t row = RowOfID(id))
        SelectRow(row, top);
}

int32_t CRowListPart::SelectedID() const
{
    return RowID(SelectedRow());
}

// The value handed to the insert, edit and remove answers. With rowsCarryIDs it is the ID stored
// in the row, otherwise the 1-based position; both are 0 when no row is selected.
int32_t CRowListPart::SelectedKey() const
{
    return m_options.rowsCarryIDs ? SelectedID() : SelectedRow();
}

void CRowListPart::AddRow(const QStringList& texts, int32_t id, const QString& measured)
{
    if (auto* view = dynamic_cast<CListView*>(m_controls.list)) {
        // The list view's own rows, which sort as the list does.
        if (m_options.idColumn > 0) {
            // Pads the cells so that the ID lands exactly in idColumn. With idColumn 3 and two
            // texts, one empty cell is added and the ID becomes cell 3, counted from 0. The texts
            // must therefore not hold more than idColumn cells, or the ID would land further
            // right.
            QStringList cells = texts;
            while (cells.size() < m_options.idColumn)
                cells << QString();
            view->AddItem(cells << QString::number(id));
        } else {
            view->AddItem(texts)->setData(0, Qt::UserRole, id);
        }
    } else if (QTreeWidget* tree = Tree()) {
        auto* item = new QTreeWidgetItem(texts);
        item->setData(0, Qt::UserRole, id);
        // The tree takes ownership of the item here, as the list box does in the branch below.
        tree->addTopLevelItem(item);
    } else if (QListWidget* box = Box()) {
        auto* item = new QListWidgetItem(texts.value(0));
        item->setData(Qt::UserRole, id);
        box->addItem(item);
        if (m_options.sortedListBox) {
            const int margin = m_dialog.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            const QString text = measured.isEmpty() ? texts.value(0) : measured;
            // Keeps a running maximum that only grows until Refill sets it back to 0. Rows 120 and
            // 200 pixels wide with a 16 pixel scroll bar give 216. The text is measured in the
            // dialog's font.
            m_widestRow = std::max(m_widestRow, QFontMetrics(m_dialog.font()).horizontalAdvance(text) + margin);
        }
    }
}

// Needs a tree widget or a list view, since the result of Tree() is used without a test. Call it
// before filling, because it clears the rows.
void CRowListPart::SetUpReport(const QStringList& headers)
{
    QTreeWidget* list = Tree();
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setAllColumnsShowFocus(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHeaderHidden(false);
    list->clear();
    QStringList labels = headers;
    // The extra blank label makes room for the ID column, so the number of headers should equal
    // idColumn: three headers with idColumn 3 give four columns, of which column 3 is hidden.
    if (m_options.idColumn > 0)
        labels << QString();
    list->setColumnCount(static_cast<int>(labels.size()));
    list->setHeaderLabels(labels);
    if (m_options.idColumn > 0)
        list->setColumnHidden(m_options.idColumn, true);
}

// Only for a CListView. After the fit, a column narrower than the viewport is widened to it: 180
// in a viewport of 300 becomes 300, while 420 stays 420.
void CRowListPart::FitFirstColumn()
{
    auto* list = dynamic_cast<CListView*>(m_controls.list);
    AutoSizeListViewColumns(list, true, false);
    const int room = list->viewport()->width();
    if (list->columnWidth(0) < room)
        list->setColumnWidth(0, room);
}

// Fills the list by the route its options choose, then selects, enables the buttons and calls
// refilled, in that order. It catches nothing itself: a failing fill passes through to the caller,
// with the guards restoring redrawing, signals and sorting on the way.
void CRowListPart::Refill(bool keep)
{
    // Read before the rows are emptied, since clearing loses both. What is kept is the position
    // and not the row's identity; a command that needs a particular row selects it again after the
    // refill.
    const int32_t top = keep ? TopRow() : 0;
    const int32_t row = keep ? SelectedRow() : 0;
    auto* view = dynamic_cast<CListView*>(m_controls.list);
    if (m_options.fillUnsorted && view != nullptr) {
        BeginUpdate(view);
        const auto thaw = qScopeGuard([view] {
            EndUpdate(view);
            view->viewport()->update();
        });
        const QSignalBlocker quiet(view);
        const bool sorted = view->Sorted();
        view->clear();
        view->SetSorted(false);
        // Guards end in reverse order, so sorting comes back first, then the signals, and
        // redrawing last. The list is thus repainted once, in its final order.
        const auto sortBack = qScopeGuard([view, sorted] { view->SetSorted(sorted); });
        if (m_answers.fill)
            m_answers.fill();
    } else if (QListWidget* box = Box(); box != nullptr && m_options.sortedListBox) {
        box->setUpdatesEnabled(false);
        const auto thaw = qScopeGuard([box] {
            box->setUpdatesEnabled(true);
            box->update();
        });
        const QSignalBlocker quiet(box);
        box->clear();
        // Has to be reset before the fill, or the width of a row that is gone would keep the
        // extent too wide.
        m_widestRow = 0;
        if (m_answers.fill)
            m_answers.fill();
        // Sorting comes before SelectRow below, because that call selects by position and the
        // position must refer to the sorted order.
        SortListBox(box);
        box->setProperty("tw_horizontalExtent", m_widestRow);
    } else if (m_answers.fill) {
        m_answers.fill();
    }
    SelectRow(row, top);
    ConfigureButtons();
    if (m_answers.refilled)
        m_answers.refilled();
}

void CRowListPart::ConfigureButtons()
{
    // Without an enabling answer the buttons keep whatever state the owner gave them.
    if (!m_answers.enabling)
        return;
    const Enabling wanted = m_answers.enabling(RowCount(), SelectedRow());
    const std::pair<QAbstractButton*, bool> states[] = {
        {m_controls.add, wanted.add},           {m_controls.insert, wanted.insert},
        {m_controls.edit, wanted.edit},         {m_controls.remove, wanted.remove},
        {m_controls.moveToTop, wanted.moveToTop}, {m_controls.moveUp, wanted.moveUp},
        {m_controls.moveDown, wanted.moveDown}, {m_controls.moveToBottom, wanted.moveToBottom}};
    // Set every time: under the busy state every control reads disabled.
    for (const auto& [button, enabled] : states) {
        if (button != nullptr)
            button->setEnabled(enabled);
    }
}

void CRowListPart::FocusList()
{
    m_controls.list->setFocus(Qt::OtherFocusReason);
}

// ---- the commands -----------------------------------------------------------------------

CRowListPart::Command CRowListPart::ClickCommand(Command clicked) const
{
    // The owner's click answer replaces the default rule completely. The shift state comes from
    // the part's key preview, so without a keys answer it stays 0 here.
    if (m_answers.click)
        return m_answers.click(clicked, m_intShift);
    // Compared for equality and not as a bit test, so Shift together with another modifier leaves
    // the clicked command unchanged.
    if (m_intShift != vbShiftMask)
        return clicked;
    return clicked == ListCommand::AddToEnd ? ListCommand::AddToTop : ListCommand::InsertBefore;
}

// The common entry for keys, for the Add and Insert buttons and for owners with a key table of
// their own. None falls through to nothing, so a key without a command can be passed in unchecked.
void CRowListPart::Run(Command command)
{
    switch (command) {
    case ListCommand::InsertBefore: Insert(false); break;
    case ListCommand::InsertAfter: Insert(true); break;
    case ListCommand::AddToTop: Add(false); break;
    case ListCommand::AddToEnd: Add(true); break;
    case ListCommand::Edit: Edit(); break;
    case ListCommand::Delete: Remove(); break;
    case ListCommand::MoveToTop:
    case ListCommand::MoveUp:
    case ListCommand::MoveDown:
    case ListCommand::MoveToBottom: Move(command); break;
    case ListCommand::None: break;
    }
}

void CRowListPart::Report(Command command) const
{
    // Indexed by the numeric value of ListCommand, so the order of both tables must follow the
    // enum. The four moves have to be consecutive: MoveDown lies 2 after MoveToTop and so picks
    // "Down". Change the enum and the tables together.
    static const char* const names[] = {"",     "Insert", "Insert", "Add",  "Add", "Edit",
                                        "Delete", "Move", "Move",   "Move", "Move"};
    static const char* const moves[] = {"ToTop", "Up", "Down", "ToBottom"};
    QString procedure = QString::fromLatin1(names[static_cast<int>(command)]) + m_options.procedureNoun;
    if (m_options.movesNamed && command >= ListCommand::MoveToTop)
        procedure += QString::fromLatin1(moves[static_cast<int>(command) - static_cast<int>(ListCommand::MoveToTop)]);
    const QString named = m_answers.procedure ? m_answers.procedure(command) : QString();
    ReportFailure(m_dialog.FormName() + QStringLiteral("::") + (named.isEmpty() ? procedure : named));
}

// The owner's refuse answer comes first, then the dialog's refusal if a kind is set, otherwise
// nothing happens. Any command other than Edit would be worded as Delete.
void CRowListPart::Refuse(Command command) const
{
    if (m_answers.refuse)
        m_answers.refuse(command, RowCount());
    else if (!m_options.refusalKind.isEmpty())
        m_dialog.RefuseWithoutSelection(m_options.refusalKind, command == ListCommand::Edit ? QStringLiteral("Edit")
                                                                                            : QStringLiteral("Delete"));
}

// Does nothing when the busy option is off, so the commands can pair their true and false calls
// without testing it.
void CRowListPart::SetBusy(bool busy)
{
    if (m_options.busy)
        m_dialog.SetBusy(busy);
}

bool CRowListPart::MayRun(Command command) const
{
    return !m_answers.mayRun || m_answers.mayRun(command);
}

// The dialog is marked before the signal goes out, so slots of rowsChanged already see it as
// changed. They run inside the command's try block and under its busy state, so an exception from
// a slot is reported as a failure of the command.
void CRowListPart::Done(Command command)
{
    if (m_options.marksDirty)
        m_dialog.setBlnDirty(true);
    Q_EMIT rowsChanged(command);
}

void CRowListPart::Move(Command move)
{
    if (!MayRun(move))
        return;
    try {
        const int32_t row = SelectedRow();
        if (row > 0 && m_answers.move) {
            SetBusy(true);
            const auto idle = qScopeGuard([this] { SetBusy(false); });
            // The top row and the target are worked out before the answer runs, while the list
            // still shows the old order.
            const int32_t top = TopRow();
            const int32_t target = listcommands::MoveTarget(move, row, RowCount());
            if (m_answers.move(row, target)) {
                // Refill selects the old position again, which now holds a different row. The
                // following SelectRow puts the selection on the moved row.
                Refill(true);
                SelectRow(target, top);
                Done(move);
            }
        }
    } catch (...) {
        Report(move);
    }
    // Needed after Refill's own call, because the selection has since moved to the target. It also
    // runs after the busy guard has ended, and after a refusal or failure.
    ConfigureButtons();
    if (m_options.focusAfterCommand)
        FocusList();
}

// Insert learns its place from the selection, so Add first selects the last or first row and then
// delegates. As a result, mayRun and rowsChanged receive InsertAfter or InsertBefore and not an
// Add command.
void CRowListPart::Add(bool atEnd)
{
    try {
        const int32_t rows = RowCount();
        // An empty list has no row to select, so both forms of Add become one insert with key 0.
        if (rows == 0) {
            Insert(true);
            return;
        }
        const int32_t row = SelectedRow();
        const int32_t top = row > 0 ? TopRow() : 0;
        SelectRow(atEnd ? rows : 1, atEnd ? TopRow() : 1);
        if (!Insert(atEnd) && m_options.addRestoresSelection) {
            // SelectRow is silent, so the buttons must be set again for the restored row.
            SelectRow(row, top);
            ConfigureButtons();
        }
    } catch (...) {
        Report(atEnd ? ListCommand::AddToEnd : ListCommand::AddToTop);
    }
}

bool CRowListPart::Insert(bool after)
{
    const Command command = after ? ListCommand::InsertAfter : ListCommand::InsertBefore;
    if (!MayRun(command))
        return false;
    bool inserted = false;
    try {
        if (m_answers.insert) {
            SetBusy(true);
            const auto idle = qScopeGuard([this] { SetBusy(false); });
            const int32_t top = TopRow();
            const int32_t placed = m_answers.insert(SelectedKey(), after);
            if (placed != 0) {
                // Set before the refill, so a failure while showing the new row still returns true
                // and Add does not take the selection back.
                inserted = true;
                Refill(true);
                // The answer's result is read in the same terms as the key it was given: an ID is
                // looked up in the refilled list, while a position is selected directly.
                if (m_options.rowsCarryIDs)
                    SelectRowOfID(placed, top);
                else
                    SelectRow(placed, top);
                Done(command);
            }
        }
    } catch (...) {
        Report(command);
    }
    ConfigureButtons();
    if (m_options.focusAfterCommand)
        FocusList();
    return inserted;
}

void CRowListPart::Edit()
{
    if (!MayRun(ListCommand::Edit))
        return;
    try {
        const int32_t row = SelectedRow();
        if (row == 0) {
            Refuse(ListCommand::Edit);
        } else if (m_answers.edit) {
            SetBusy(true);
            const auto idle = qScopeGuard([this] { SetBusy(false); });
            // The ID is taken before the answer runs, since the edit may change where the row
            // sorts. If ID 17 moves from row 2 to row 5, Refill keeps position 2 and SelectRowOfID
            // then finds row 5.
            const int32_t id = RowID(row);
            const int32_t top = TopRow();
            if (m_answers.edit(SelectedKey())) {
                if (!m_options.editRefills)
                    Refill(true);
                if (m_options.editSelectsID)
                    SelectRowOfID(id, top);
                Done(ListCommand::Edit);
            }
        }
    } catch (...) {
        Report(ListCommand::Edit);
    }
    if (m_options.focusAfterCommand)
        FocusList();
}

void CRowListPart::Remove()
{
    if (!MayRun(ListCommand::Delete))
        return;
    try {
        const int32_t row = SelectedRow();
        if (row == 0) {
            Refuse(ListCommand::Delete);
        } else if (m_answers.remove) {
            SetBusy(true);
            const auto idle = qScopeGuard([this] { SetBusy(false); });
            if (m_answers.remove(SelectedKey())) {
                if (!m_options.removeRefills)
                    Refill(true);
                // The row after the deleted one has moved up into its number, so the same position
                // selects it. Deleting row 5 of 5 gives min(5, 4) = 4, and an emptied list gives 0
                // with nothing to select.
                SelectRow(std::min(row, RowCount()), TopRow());
                Done(ListCommand::Delete);
            }
        }
    } catch (...) {
        Report(ListCommand::Delete);
    }
    ConfigureButtons();
    if (m_options.focusAfterCommand)
        FocusList();
}
