// The view editor's Select frame: the tree of every source column, the list of the view's columns, their tips, commands and keys.
#include "CViewColumnsTab.h"
#include "ui_CViewColumnsTab.h"

#include "CDatabaseSchema.h"
#include "CRowListPart.h"
#include "CToolTip.h"
#include "CTreeView.h"
#include "CViewColumn.h"
#include "CViewTickTree.h"
#include "CWidgetUpdateFreeze.h"
#include "IViewEditorFrame.h"
#include "modDialogControls.h"
#include "modInputCodes.h"
#include "modUtilities.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace ve = vieweditor;

// Shows the view's columns in one of two controls, a tree of source columns or the view's own
// ordered list, and sends the user's changes to the view. Wire must run first: it stores the frame
// and builds the tree part and the list part that the other methods use. Ticks, buttons,
// double-clicks and keys end in a change of the view, after which LoadViewColumns fills the
// visible control again and ConfigureColumnFunctionality sets the buttons. m_columnTree holds the
// tree as last built and is empty while the list shows, so keys and follow-up selections are
// worked out before a reload replaces it.
CViewColumnsTab::CViewColumnsTab(QWidget* parent) : QGroupBox(parent), m_ui(std::make_unique<Ui::CViewColumnsTab>())
{
    m_ui->setupUi(this);
}

// Defaulted here and not in the header, because the unique_ptr members point to types the header
// only declares; destroying them needs the full definitions included above.
CViewColumnsTab::~CViewColumnsTab() = default;

// Connects the controls and builds both parts. Call it once, before any load: the other methods
// use m_frame, m_tree and m_rows without a null check.
void CViewColumnsTab::Wire(IViewEditorFrame& frame)
{
    m_frame = &frame;
    CViewTickTree::Answers answers;
    answers.ticked = [this](QTreeWidgetItem* node, bool) { tvwColumns_NodeCheck(node); };
    answers.add = m_ui->btnAddColumn;
    answers.edit = m_ui->btnEditColumn;
    answers.remove = m_ui->btnDeleteColumn;
    // A root node gives its own name under "From Object:". A column node names its parent in the
    // title, and its text reads "Column: X" when ticked or "Available Column: X" when not.
    answers.tip = [this](const QTreeWidgetItem* node) {
        if (node->parent() == nullptr)
            return std::pair(QStringLiteral("From Object:"), node->text(0));
        return std::pair(QStringLiteral("From Object: ") + node->parent()->text(0),
                         (m_ui->tvwColumns->Checked(node) ? QString() : QStringLiteral("Available ")) +
                             QStringLiteral("Column: ") + node->text(0));
    };
    m_tree = std::make_unique<CViewTickTree>(*frame.dialog, m_ui->tvwColumns, std::move(answers));
    // Without tracking, Qt reports mouse moves only while a button is held, and the tip would not
    // follow the pointer. The moves arrive at the viewport, so the filter is installed there.
    m_ui->lstColumns->setMouseTracking(true);
    m_ui->lstColumns->viewport()->installEventFilter(this);
    m_clsColumnListToolTip = CViewTickTree::NewTip(m_ui->lstColumns->viewport(), 7000, QString());
    // The list starts hidden; LoadViewColumns later shows the one control that matches the option.
    m_ui->lstColumns->hide();
    connect(m_ui->tvwColumns, &QTreeWidget::itemSelectionChanged, this, [this] { ConfigureColumnFunctionality(); });
    connect(m_ui->lstColumns, &QListWidget::itemSelectionChanged, this, [this] { ConfigureColumnFunctionality(); });
    // Going through the button means a double-click does nothing while Edit is disabled.
    connect(m_ui->lstColumns, &QListWidget::itemDoubleClicked, m_ui->btnEditColumn, &QPushButton::click);
    // The show choice is out of the tab chain; its two options are one
    // exclusive pair, so a change of the first is the switch.
    for (QRadioButton* choice : {m_ui->optShowColumns_0, m_ui->optShowColumns_1})
        choice->setFocusPolicy(Qt::ClickFocus);
    // By the time this runs the option has already changed, so ShowingAll() gives the new choice
    // while the selection still sits in the control shown until now.
    connect(m_ui->optShowColumns_0, &QRadioButton::toggled, this, [this](bool all) {
        if (!m_frame->dialog->blnControlsLoaded() || m_frame->manualEdit())
            return;
        // The column selected in the control shown so far is selected in the other.
        m_frame->WithView("optShowColumns_Click", [&](CView& view) {
            QString key;
            // Coming from the list, the selected row's ID is turned into a node key. No built tree
            // is passed, since m_columnTree is empty while the list shows.
            if (all)
                key = ve::BuildColumnKey(view, m_rows->SelectedID(), false, true, nullptr);
            else
                SelectedTreeColumn(view, &key);
            // The key must be in hand before this call, which empties the control it was read
            // from.
            LoadViewColumns(key, false, true);
            FocusColumns();
        });
    });
    connect(m_ui->btnAddColumn, &QPushButton::clicked, this, [this] { ColumnCommand(true); });
    connect(m_ui->btnEditColumn, &QPushButton::clicked, this, [this] { ColumnCommand(false); });
    connect(m_ui->btnDeleteColumn, &QPushButton::clicked, this, [this] { DeleteColumn(); });

    // The list's four moves run on the list part; the tree, the shared Add,
    // Edit and Delete buttons, the enabling of all seven and the keys stay
    // the tab's own.
    const CRowListPart::Controls moves{.list = m_ui->lstColumns, .moveToTop = m_ui->btnMoveColumnToTop,
                                       .moveUp = m_ui->btnMoveColumnUp, .moveDown = m_ui->btnMoveColumnDown,
                                       .moveToBottom = m_ui->btnMoveColumnToBottom};
    m_rows = std::make_unique<CRowListPart>(
        *frame.dialog, moves,
        CRowListPart::Options{.focusAfterCommand = true, .busy = false, .procedureNoun = QStringLiteral("Column"),
                              .movesNamed = true});
    CRowListPart::Answers rows;
    // An empty key makes LoadViewColumns select again, by its text, the row that is selected now.
    rows.fill = [this] { LoadViewColumns(QString(), true, true); };
    rows.move = [this](int32_t from, int32_t to) {
        CView* view = m_frame->view();
        return view != nullptr && view->MoveColumn(from, to);
    };
    m_rows->SetAnswers(std::move(rows));
    m_rows->ShowMovePictures();
    // A change of the rows alters the column order in the statement, so the SQL text is loaded
    // again.
    connect(m_rows.get(), &CRowListPart::rowsChanged, this, [this] { m_frame->loadSQLText(); });
}

// The list's tip, at every mouse move: the computed column, or the column
// and the from-object that its first reference names.
bool CViewColumnsTab::eventFilter(QObject* watched, QEvent* event)
{
    // The event goes on to the base class in each case; the filter only reads it and never
    // consumes it.
    if (event->type() != QEvent::MouseMove || watched != m_ui->lstColumns->viewport())
        return QGroupBox::eventFilter(watched, event);
    m_frame->dialog->Trapped("eventFilter", false, [&] {
        QString title;
        QString text;
        const QListWidgetItem* item = m_ui->lstColumns->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        CView* view = item ? m_frame->view() : nullptr;
        // The row carries the column's 1-based position in its user data. An empty spot, or a row
        // without that data such as the "Set in SQL" entry, gives 0 and so an empty title and
        // text.
        const int32_t index = item ? item->data(Qt::UserRole).toInt() : 0;
        if (view != nullptr && index >= 1 && index <= view->lngColumnCount()) {
            const CViewColumn* column = view->clsColumn(index);
            // A column without sub-columns has no first reference to read, so the alias stays
            // empty.
            const QString alias = column->lngSubColumnCount() > 0 ? column->udtSubColumn(1).strAlias : QString();
            title = column->IsComputed() ? QStringLiteral("Computed Column:")
                                         : QStringLiteral("From Object: ") + view->GetFromObjectNameByAlias(alias);
            text = (column->IsComputed() ? QString() : QStringLiteral("Column: ")) + item->text();
        }
        m_clsColumnListToolTip->setStrTipTitle(title);
        m_clsColumnListToolTip->setStrTipText(text);
    });
    return QGroupBox::eventFilter(watched, event);
}

// Reads the option itself, not a stored copy, so it is already right inside the option's own
// toggled signal.
bool CViewColumnsTab::ShowingAll() const
{
    return m_ui->optShowColumns_0->isChecked();
}

// Fills the visible control from the view and selects keyToSelect: a node key for the tree, a
// column name for the list. An empty key keeps the present selection where there is one.
// keepExpanded matters to the tree alone.
void CViewColumnsTab::LoadViewColumns(const QString& keyToSelect, bool keepTopRow, bool keepExpanded)
{
    // Filling changes the selection, and each change would call ConfigureColumnFunctionality on
    // half-filled controls. The flag turns those calls away, and one call at the end does the
    // work.
    m_blnLoadingColumns = true;
    m_frame->WithView("LoadViewColumns", [&](CView& view) {
        const bool all = ShowingAll();
        QString key = keyToSelect;
        // The present selection is read here because the clearing below would lose it.
        if (key.isEmpty() && all && m_tree->SelectedNode() != nullptr)
            key = CTreeView::Key(m_tree->SelectedNode());
        else if (key.isEmpty() && !all && m_rows->SelectedRow() > 0)
            key = m_ui->lstColumns->item(m_rows->SelectedRow() - 1)->text();
        // The control not shown is hidden and emptied; the part keeps the tree only while it shows.
        m_ui->tvwColumns->setVisible(all);
        m_ui->lstColumns->setVisible(!all);
        {
            // Keeps the control being emptied from sending selection signals while it is cleared.
            const QSignalBlocker quiet(all ? static_cast<QWidget*>(m_ui->lstColumns) : m_ui->tvwColumns);
            all ? m_ui->lstColumns->clear() : m_ui->tvwColumns->clear();
        }
        // Has to match the visible control: later key lookups use this tree, and the list works
        // without one.
        m_columnTree = all ? ve::BuildColumnTree(view, *m_frame->document()) : ve::ColumnTree();
        if (all)
            return m_tree->Fill(m_columnTree, key, keepExpanded, keepTopRow);
        // The scroll position is read before the clear, which would reset it; without keepTopRow
        // the list starts at row 1.
        const int32_t top = keepTopRow ? m_rows->TopRow() : 1;
        CWidgetUpdateFreeze freeze(m_ui->lstColumns);
        freeze.BeginUpdate();
        m_ui->lstColumns->clear();
        int32_t selected = 0;
        // Columns count from 1, and the same number becomes the row's ID, which Edit and the moves
        // pass back to the view as a position. If names repeat, the first match is selected.
        for (int32_t i = 1; i <= view.lngColumnCount(); ++i) {
            m_rows->AddRow({view.clsColumn(i)->strColumnName()}, i);
            if (selected == 0 && IsSameText(view.clsColumn(i)->strColumnName(), key, 1))
                selected = i;
        }
        // No match selects the first row.
        m_rows->SelectRow(selected, top);
    }, true);
    m_blnLoadingColumns = false;
    ConfigureColumnFunctionality();
}

// A ticked node's column is added, an unticked one's deleted; the tree is
// filled again either way.
void CViewColumnsTab::tvwColumns_NodeCheck(QTreeWidgetItem* node)
{
    if (node == nullptr || m_frame->manualEdit())
        return;
    // The tree is disabled as well as marked busy, so no further tick can arrive while its nodes
    // are being replaced.
    m_frame->dialog->SetBusy(true);
    m_ui->tvwColumns->setEnabled(false);
    m_frame->WithView("tvwColumns_NodeCheck", [&](CView& view) {
        QString alias;
        QString column;
        int32_t index = 0;
        // The key is copied now because the reload replaces the nodes, after which the node
        // pointer must not be used.
        QString key = CTreeView::Key(node);
        const bool isColumn = ve::IsNodeAColumn(key, view, alias, column, index);
        // The box already shows its state after the click, so an unticked box means the column is
        // to go.
        if (!m_ui->tvwColumns->Checked(node)) {
            QString select;
            if (isColumn) {
                // Must come before the delete, since it needs the old tree and the column's old
                // position in the view.
                select = ve::FindColumnToSelectAfterDelete(m_columnTree, m_columnTree.Find(key), index, view);
                if (view.DeleteColumn(column, true))
                    m_frame->SQLChanged();
                else
                    select = key;
            }
            // Reloads after a refused delete too, which draws the ticks from the view again with
            // the same node selected. For a node that is no column the key is empty and the
            // present selection stays.
            return LoadViewColumns(select, true, true);
        }
        // Ticking a root node, or one under the computed root, adds nothing.
        if (!isColumn || IsSameText(alias, ve::ComputedRootKey, 1))
            return;
        // The new column is a plain reference: alias "c" and column "City" give the value
        // "c.City", with one sub-column naming the same pair.
        udtViewColumnProperties record;
        record.strColumnName = column;
        record.strComputedValue = alias + QLatin1Char('.') + column;
        if (view.AddColumnSilently(record, {udtSubColumn{alias, column}})) {
            // A repeated name is numbered, and the node keyed by the new name.
            const QString name = view.clsColumn(view.lngColumnCount())->strColumnName();
            if (!IsSameText(name, column, 1))
                key = ve::RenamedColumnKey(m_columnTree, m_columnTree.Find(key), alias, name, column);
        }
        // Also reached when the view refused the column; the reload then takes the tick away
        // again.
        LoadViewColumns(key, true, true);
        m_frame->SQLChanged();
    });
    // Stands after WithView so that the early returns above reach it too. Enabling comes before
    // setFocus, because a disabled widget cannot take the focus.
    m_ui->tvwColumns->setEnabled(true);
    m_frame->dialog->SetBusy(false);
    m_ui->tvwColumns->setFocus(Qt::OtherFocusReason);
    ConfigureColumnFunctionality();
}

// Sets the seven command buttons from the visible control, its selection and the number of
// from-objects. It does nothing during a load or before the frame has a document.
void CViewColumnsTab::ConfigureColumnFunctionality()
{
    if (m_blnLoadingColumns || m_frame->document() == nullptr)
        return;
    m_frame->WithView("ConfigureColumnFunctionality", [&](CView& view) {
        const QTreeWidgetItem* node = m_tree->SelectedNode();
        // A root node never counts here, even when ticked; the node must have a parent.
        const bool tickedNode = node != nullptr && node->parent() != nullptr && m_ui->tvwColumns->Checked(node);
        // Hand-written SQL takes the default states, which offer no command. The selected row
        // counts from 1 and is passed on counting from 0, so no selection (0) becomes -1.
        const ve::ColumnButtonStates states =
            m_frame->manualEdit() ? ve::ColumnButtonStates()
                                  : ve::ColumnButtons(ShowingAll(), tickedNode, m_rows->RowCount(),
                                                      m_rows->SelectedRow() - 1, view.lngFromObjectCount());
        const std::pair<QPushButton*, bool> buttons[] = {
            {m_ui->btnAddColumn, states.add},          {m_ui->btnEditColumn, states.edit},
            {m_ui->btnDeleteColumn, states.del},       {m_ui->btnMoveColumnToTop, states.top},
            {m_ui->btnMoveColumnUp, states.up},        {m_ui->btnMoveColumnDown, states.down},
            {m_ui->btnMoveColumnToBottom, states.bottom}};
        // Set every time: under the busy state every button reads disabled.
        for (const auto& [button, enabled] : buttons)
            button->setEnabled(enabled);
    });
}

// When it returns 0, name is left as the caller set it; the option switch relies on this to pass
// on an empty key.
int32_t CViewColumnsTab::SelectedTreeColumn(const CView& view, QString* name) const
{
    const QTreeWidgetItem* node = m_tree->SelectedNode();
    QString alias;
    QString column;
    int32_t index = 0;
    if (node == nullptr || !ve::IsNodeAColumn(CTreeView::Key(node), view, alias, column, index))
        return 0;
    if (name != nullptr)
        *name = column;
    return index;
}

// Add and Edit: the column dialog on a new column or on the selected one;
// after a change, the columns with it selected, the caption, the root name
// and the SQL.
void CViewColumnsTab::ColumnCommand(bool add)
{
    m_frame->WithView(add ? "AddColumn" : "EditColumn", [&](CView& view) {
        // For Edit this is the column's 1-based position in the view, whichever control shows; 0
        // or less means nothing usable is selected.
        const int32_t selected = add ? 0 : ShowingAll() ? SelectedTreeColumn(view, nullptr) : m_rows->SelectedID();
        if (!add && selected <= 0)
            return m_frame->Refuse(QStringLiteral("You must select a column to edit"), vbOKOnly,
                                   QStringLiteral("Edit Column Error"));
        // False means nothing was changed, so the controls and the SQL are left as they are.
        if (add ? !view.AddColumn() : !view.EditColumn(selected))
            return;
        // A new column goes to the end: with four columns before, the added one is at position 5.
        // An edited column keeps its place.
        const int32_t position = add ? view.lngColumnCount() : selected;
        // The tree needs a node key and the list a column name. The node key is worked out from
        // the tree built before the change, as the argument is evaluated before the reload
        // replaces it.
        LoadViewColumns(ShowingAll() ? ve::BuildColumnKey(view, position, add, true, &m_columnTree)
                                     : view.clsColumn(position)->strColumnName(),
                        true, true);
        m_frame->updateRootName();
        m_frame->SQLChanged();
    }, true);
    // Runs after a refusal or a cancelled dialog too, so the keyboard stays with the columns.
    FocusColumns();
}

void CViewColumnsTab::FocusColumns()
{
    (ShowingAll() ? static_cast<QWidget*>(m_ui->tvwColumns) : m_ui->lstColumns)->setFocus(Qt::OtherFocusReason);
}

// With the tree showing, the delete is done by clearing the selected node's tick, which leads to
// tvwColumns_NodeCheck. With the list showing, the column is deleted here by its name.
void CViewColumnsTab::DeleteColumn()
{
    const auto refuse = [this] {
        m_frame->Refuse(QStringLiteral("You must select a Column to delete."), vbOKCancel,
                        QStringLiteral("Delete Column Error"));
    };
    // An untick in the tree shows the statement again itself.
    if (ShowingAll() && !m_tree->ClearSelected())
        refuse();
    else if (!ShowingAll()) {
        m_frame->dialog->Trapped("DeleteColumnShowingSelected", true, [&] {
            const int32_t row = m_rows->SelectedRow();
            CView* view = m_frame->view();
            if (row == 0) {
                refuse();
            } else if (view != nullptr) {
                // Rows count from 1 and list items from 0, so row 3 is item 2.
                QString select = m_ui->lstColumns->item(row - 1)->text();
                if (view->DeleteColumn(select, true)) {
                    // The row that takes the deleted one's place: the next, or else the one before.
                    m_frame->dialog->setBlnDirty(true);
                    // The list still holds its old rows here. Of five rows, deleting row 2 selects
                    // item(2), the old third row; deleting row 5 selects item(3), the old fourth.
                    // If the only row goes, the deleted name stays and matches nothing.
                    if (row < m_rows->RowCount())
                        select = m_ui->lstColumns->item(row)->text();
                    else if (row > 1)
                        select = m_ui->lstColumns->item(row - 2)->text();
                }
                // Also runs after a refused delete, which then selects the same column again.
                LoadViewColumns(select, true, true);
            }
            m_frame->loadSQLText();
        });
    }
    FocusColumns();
}

// The frame's manualEdit() must already be true when this is called, since the button states below
// are taken from it.
void CViewColumnsTab::SetAsideForManualEdit()
{
    m_tree->SetAside();
    {
        // Swapping the rows for the placeholder must not set off the selection handler in between.
        const QSignalBlocker quiet(m_ui->lstColumns);
        m_ui->lstColumns->clear();
        m_ui->lstColumns->addItem(ve::SetInSQL);
    }
    SetItalicDisabled(m_ui->lstColumns);
    m_columnTree = ve::ColumnTree();
    ConfigureColumnFunctionality();
    // With the options disabled the user cannot switch controls, which would replace the
    // placeholder with real columns.
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_ui->optShowColumns_0, m_ui->optShowColumns_1, m_ui->lblShowColumns})
        control->setEnabled(false);
}

// Handles a key for whichever control has the focus; true means the key is taken. With onlyAsk it
// tells whether the key is a command key and runs nothing.
bool CViewColumnsTab::KeyDown(const QKeyEvent* event, bool onlyAsk)
{
    if (QApplication::focusWidget() != m_ui->lstColumns)
        return m_tree->KeyDown(event, onlyAsk);
    if (onlyAsk)
        return CViewTickTree::IsCommandKey(event);
    // The list shares the tree's command keys. Its moves act with Ctrl alone and are kept from the list
    // otherwise; like the commands, a move's key presses its button, so it runs only while it is enabled.
    if (m_tree->CommandKeyDown(event))
        return true;
    // An exact match: Ctrl+Shift+Up is not Ctrl alone, so it moves nothing, yet it is still kept
    // from the list.
    const bool ctrl = ShiftState(event->modifiers()) == vbCtrlMask;
    switch (event->key()) {
    case Qt::Key_Home: if (ctrl) m_ui->btnMoveColumnToTop->click(); return true;
    case Qt::Key_Up: if (ctrl) m_ui->btnMoveColumnUp->click(); return true;
    case Qt::Key_Down: if (ctrl) m_ui->btnMoveColumnDown->click(); return true;
    case Qt::Key_End: if (ctrl) m_ui->btnMoveColumnToBottom->click(); return true;
    default: return false;
    }
}
