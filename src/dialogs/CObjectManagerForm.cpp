// The list frame and the bulk run of the object name and owner managers.
#include "CObjectManagerForm.h"

#include "CDatabaseSchema.h"
#include "CKeyPreview.h"
#include "CListView.h"
#include "IUserInterface.h"
#include "modIconRegistry.h"
#include "modInputCodes.h"
#include "modListViewUtilities.h"
#include "modUtilitiesForms.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QScopeGuard>

#include <algorithm>
#include <stdexcept>

// Lists a document's objects by kind, edits them one at a time, and runs one operation over many
// of them with a way back. The first Form_Activate sets up columns, filter and rows in that order;
// a new filter choice and an edit then refill through LoadObjects. Rows are matched by object ID
// because a refill deletes the items. RunBulk works inside a snapshot and lets events through
// between items, and the two Cancel handlers reach it through the shared stop flag.
CObjectManagerForm::CObjectManagerForm(const QString& formName, QWidget* parent) : CDialogForm(formName, parent)
{
    SetFrame(Frame::Resizable);
}

CObjectManagerForm::~CObjectManagerForm() = default;

// The controls are stored first because the handlers wired here, and nearly every other method,
// use them without a null check.
void CObjectManagerForm::SetUpFrame(QComboBox* filter, CListView* list, QProgressBar* progress, QPushButton* runCancel,
                                    QPushButton* ok, QPushButton* cancel)
{
    m_filter = filter;
    m_list = list;
    m_progress = progress;
    WireOKCancel(ok, cancel);
    SetOKAnswersChanged(true);
    SetDialogKeys(true);
    connect(filter, &QComboBox::currentIndexChanged, this, [this] {
        // Choosing "All" while the filter fills does nothing.
        if (!m_blnFillingFilter && blnControlsLoaded())
            LoadObjects(true, false);
    });
    connect(list->header(), &QHeaderView::sectionClicked, this, [this](int column) { lvwObjects_ColumnClick(column); });
    connect(list, &QTreeWidget::itemDoubleClicked, this, [this] { EditObject(); });
    connect(runCancel, &QPushButton::clicked, this, [this] { btnCancelRun_Click(); });
    // The first callback carries out the key, the second only asks whether it would be consumed.
    // HandleListKey must therefore change nothing when act is false, yet give the same answer.
    m_keys = new CKeyPreview(
        this, [this](QKeyEvent* event) { return PreviewKey(event, true); },
        [this](const QKeyEvent* event) { return PreviewKey(event, false); });
}

// Also drops the document, so it has to run before SetDocument.
void CObjectManagerForm::Clear()
{
    setControlsLoaded(false);
    SetResult(2);
    m_dbsSchema = nullptr;
    m_blnCancelRun = false;
}

void CObjectManagerForm::SetDocument(CDatabaseSchema* document)
{
    NoteFormValuesGiven();
    m_dbsSchema = document;
}

int32_t CObjectManagerForm::FilterKind() const
{
    // With no entry chosen the answer is -1, so no real kind may use that code.
    return m_filter->currentIndex() < 0 ? -1 : m_filter->currentData().toInt();
}

void CObjectManagerForm::FocusList()
{
    m_list->setFocus(Qt::OtherFocusReason);
}

// ---- first activation ----------------------------------------------------------------------

void CObjectManagerForm::Form_Activate()
{
    try {
        if (m_dbsSchema == nullptr) {
            WriteLog(FormName() + QStringLiteral("::Form_Activate().  Error: Database Schema not set."), true);
            SetResult(2);
            HideForm();
            return;
        }
        if (blnControlsLoaded()) {
            // Later activations (after an editor or a message box) only
            // give the list the focus: a filter may have emptied it.
            FocusList();
            return;
        }
        SetBusy(true);
        repaint();
        // The columns must exist before rows fill them, and LoadObjects sizes them before
        // WidenToColumns measures them.
        InitializeListView();
        LoadFilterEntries();
        LoadObjects(false, true);
        WidenToColumns();
        SetResult(2);
        setBlnDirty(false);
        // Set only after the filling, so the filter's handler cannot start a refill during the
        // first load.
        setControlsLoaded(true);
        SetBusy(false);
        // Tested after the busy state has ended, so the message does not appear under it.
        if (m_list->ItemCount() == 0) {
            MsgBox(QStringLiteral("This Schema does not have any Objects to manage."), vbOKOnly | vbInformation,
                   QStringLiteral("No Objects"));
            SetResult(2);
            HideForm();
            return;
        }
        FocusList();
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
        SetBusy(false);
    }
}

void CObjectManagerForm::WidenToColumns()
{
    // The dialog grows, within the screen, until the sized columns fit.
    int columns = 0;
    for (int column = 0; column < m_list->columnCount(); ++column)
        columns += m_list->header()->sectionSize(column);
    // Adds the list's two frame edges, a vertical scroll bar and all the width the window has
    // beside the list. Columns of 700, a frame of 1, a bar of 17 and a window of 600 around a list
    // of 560 need 700 + 2 + 17 + 40 = 759.
    const int needed = columns + 2 * m_list->frameWidth() + m_list->verticalScrollBar()->sizeHint().width() +
                       (width() - m_list->width());
    const QScreen* shown = screen();
    const int room = shown ? shown->availableGeometry().width() * 9 / 10 : needed;
    // The window may take nine tenths of the screen: with 800 available, room is 720 and a need of
    // 759 is cut to 720. Taking the larger of room and the present width keeps a window that is
    // already wider from shrinking.
    if (needed > width())
        resize(std::min(needed, std::max(room, width())), height());
}

void CObjectManagerForm::SetUpColumns(const QStringList& captions, int32_t sortColumn)
{
    CListView* list = m_list;
    list->setRootIsDecorated(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setAllColumnsShowFocus(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Texts equal but for case stand in their exact order.
    list->SetExactTieBreak(true);
    list->Header()->SetImages({{QStringLiteral("SortAscending"), IconRegistryIcon(QStringLiteral("SortAscending"))},
                               {QStringLiteral("SortDescending"), IconRegistryIcon(QStringLiteral("SortDescending"))}});
    list->clear();
    list->setColumnCount(static_cast<int>(captions.size()));
    list->setHeaderLabels(captions);
    // The last column takes the rest of the list's width.
    list->header()->setStretchLastSection(true);
    list->SetSorted(true);
    list->SetSortOrder(1);
    // The same call as a click on a header, so the first sort and later ones go one way.
    SortListViewByColumnHeader(list, sortColumn, 1, 2);
    list->setHeaderHidden(false);
}

void CObjectManagerForm::LoadFilter(const QStringList& texts, const std::vector<int32_t>& kinds)
{
    // Clearing and adding entries changes the current index and fires the filter's handler, which
    // this flag silences. The guard resets it even when an exception leaves the method.
    m_blnFillingFilter = true;
    const auto done = qScopeGuard([this] { m_blnFillingFilter = false; });
    m_filter->clear();
    for (qsizetype i = 0; i < texts.size(); ++i)
        m_filter->addItem(texts.at(i), kinds.at(static_cast<size_t>(i)));
    m_filter->setCurrentIndex(0);
}

// ---- the refill -------------------------------------------------------------------------------

QTreeWidgetItem* CObjectManagerForm::CurrentItem() const
{
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void CObjectManagerForm::LoadObjects(bool keepSelection, bool autoSizeColumns)
{
    CListView* list = m_list;
    BeginUpdate(list);
    // Declared outside the try block, so the list is thawed after a failure as well, and after the
    // signal blocker has gone.
    const auto thaw = qScopeGuard([list] {
        EndUpdate(list);
        list->viewport()->update();
    });
    try {
        const QSignalBlocker quiet(list);
        int32_t top = 0;
        int32_t id = 0;
        if (keepSelection) {
            // Position and ID are read before clear(), which deletes the items they come from.
            top = GetListViewTopIndex(list);
            if (const QTreeWidgetItem* current = CurrentItem())
                id = current->data(0, IDRole).toInt();
        }
        list->clear();
        const bool sorted = list->Sorted();
        // Sorting is off while rows are added, so they are not rearranged on each insertion;
        // restoring the setting puts them in order.
        list->SetSorted(false);
        LoadObjectList();
        list->SetSorted(sorted);
        // The row is looked up after sorting, since its position may have changed. An object the
        // new filter leaves out gives position 0.
        SelectListViewItem(list, FindObjectByID(id), top, true);
        if (autoSizeColumns)
            AutoSizeListViewColumns(list, true, false);
        AfterRefill();
    } catch (...) {
        LogFailure(QStringLiteral("LoadObjects"));
    }
}

int32_t CObjectManagerForm::FindObjectByID(int32_t id) const
{
    for (int32_t row = 1; row <= m_list->ItemCount(); ++row) {
        if (m_list->Item(row)->data(0, IDRole).toInt() == id)
            return row;
    }
    return 0;
}

void CObjectManagerForm::lvwObjects_ColumnClick(int column)
{
    SortListViewByColumnHeader(m_list, column, 1, 2);
}

// ---- editing ---------------------------------------------------------------------------------

void CObjectManagerForm::EditObject()
{
    try {
        const QTreeWidgetItem* item = CurrentItem();
        if (item == nullptr) {
            MsgBox(QStringLiteral("You must select an object to edit"), vbOKOnly | vbInformation, EditRefusalTitle());
            return;
        }
        // ID and kind are taken from the item now because the refill below deletes it.
        const int32_t id = item->data(0, IDRole).toInt();
        const int32_t kind = EditKind(*item);
        if (kind == 0) {
            LogUnknownEditKind(*item);
        } else {
            QString name;
            // A cancelled or failed edit leaves the flag as it was, so earlier changes still
            // count.
            if (m_dbsSchema->EditSchemaObject(id, kind, name))
                setBlnDirty(true);
        }
        // Runs whatever the edit answered, so the rows show the document's present state.
        LoadObjects(true, false);
    } catch (...) {
        LogFailure(QStringLiteral("EditObject"));
    }
    FocusList();
}

// ---- keys -----------------------------------------------------------------------------------

bool CObjectManagerForm::PreviewKey(const QKeyEvent* event, bool act)
{
    try {
        const int key = event->key();
        const int16_t shift = ShiftState(event->modifiers());
        // The comparison is exact: Ctrl+Alt+Enter does not match. Both the main and the keypad
        // Enter key do.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && shift == vbAltMask) {
            if (act)
                ToggleMaximized();
            return true;
        }
        const QWidget* focus = QApplication::focusWidget();
        // The focus may sit on a child of the list, so descendants count as the list too.
        const bool atList = focus != nullptr && (focus == m_list || m_list->isAncestorOf(focus));
        return atList && HandleListKey(key, shift, act);
    } catch (...) {
        LogFailure(QStringLiteral("Form_KeyDown"));
        return false;
    }
}

// ---- the bulk run ------------------------------------------------------------------------------

bool CObjectManagerForm::RunBulk(int32_t count, const std::function<void(int32_t position)>& item)
{
    std::unique_ptr<CDatabaseSchema> snapshot;
    bool restore = false;
    m_blnRunning = true;
    try {
        // A maximum of 0 would turn the bar into a busy indicator, so an empty run uses 1.
        m_progress->setMaximum(std::max(count, 1));
        m_progress->setValue(0);
        PrepareForRun(false);
        m_blnCancelRun = false;
        // Taken before the first item, so a rollback covers the whole run.
        snapshot = m_dbsSchema->TakeSnapshot();
        if (!snapshot)
            throw std::runtime_error("The run's snapshot could not be taken.");
        for (int32_t position = 1; position <= count; ++position) {
            if (m_blnCancelRun)
                break;
            item(position);
            m_progress->setValue(position);
            // Lets a click on Cancel arrive; the stop is seen at the top of the next pass. With 3
            // items and a stop confirmed after the first, items 2 and 3 do not run and restore
            // becomes true.
            UserInterface().ProcessEvents();
        }
        if (!m_blnCancelRun) {
            m_progress->setValue(m_progress->maximum());
            m_blnRunPausing = true;
            API_Wait(RunPauseMilliseconds);
            m_blnRunPausing = false;
        }
        // A stop confirmed during the pause still takes the run back.
        restore = m_blnCancelRun;
    } catch (...) {
        LogFailure(QStringLiteral("RunBulk"));
        m_blnRunPausing = false;
        restore = true;
    }
    // A try block of its own, so a failure here still reaches the clean-up below. The call is made
    // after a complete run too, with restore false; it is skipped when no snapshot was taken.
    try {
        if (snapshot)
            m_dbsSchema->RestoreDatabaseSchema(snapshot.get(), restore, true, true, false);
    } catch (...) {
        LogFailure(QStringLiteral("RunBulk"));
    }
    snapshot.reset();
    m_blnRunning = false;
    PrepareForRun(true);
    return restore;
}

void CObjectManagerForm::btnCancelRun_Click()
{
    try {
        // Yes only raises the flag; RunBulk does the stopping and the rollback.
        if (MsgBox(QStringLiteral("Cancel?"), vbYesNo | vbQuestion | vbDefaultButton1, QStringLiteral("Cancel?")) == vbYes)
            m_blnCancelRun = true;
    } catch (...) {
        LogFailure(QStringLiteral("btnCancelRun_Click"));
        PrepareForRun(true);
    }
}

// ---- ending -------------------------------------------------------------------------------------

void CObjectManagerForm::btnCancel_Click()
{
    try {
        if (!ConfirmCancel())
            return;
        // A run under way stops and is taken back before the dialog ends.
        m_blnCancelRun = true;
        SetResult(2);
        HideForm();
    } catch (...) {
        LogFailure(QStringLiteral("btnCancel_Click"));
    }
}
