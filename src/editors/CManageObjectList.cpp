// The object list of the manage dialogs: filling, selection and the add,
// edit and delete commands.

#include "CManageObjectList.h"

#include "CDialogForm.h"
#include "CListView.h"
#include "modListViewUtilities.h"
#include "modUtilitiesForms.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Keeps a list of names with a hidden ID column in step with the objects a dialog manages, and
// runs add, edit and delete on it. Each command calls the function it is given and reloads the
// list through Load only when that function answers true. Load refills the rows, restores the
// selection by position and fits the name column. Positions count from 1, and 0 means no
// selection. A failure inside a command is reported under the caller's procedure name, and the
// focus then still goes back to the list.
constexpr int kManageListIDColumn = 1;

} // namespace

int32_t SelectedListPosition(const QTreeWidget* list)
{
    if (list == nullptr)
        return 0;
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    // indexOfTopLevelItem counts from 0 and answers -1 for an item that is not at the top level,
    // so the third row gives 3 and a selected child row gives 0.
    return selected.isEmpty() ? 0 : list->indexOfTopLevelItem(selected.first()) + 1;
}

CManageObjectList::CManageObjectList(CDialogForm* form, CListView* list, QString kind, QString article)
    : m_form(form), m_list(list), m_kind(std::move(kind)), m_article(std::move(article))
{
}

void CManageObjectList::Report(const QString& procedure) const
{
    ReportFailure(m_form->FormName() + QStringLiteral("::") + procedure);
}

void CManageObjectList::SetUp(const QString& header)
{
    CListView* list = m_list;
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setAllColumnsShowFocus(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHeaderHidden(false);
    list->clear();
    list->setColumnCount(2);
    list->setHeaderLabels({header, QString()});
    list->setColumnHidden(kManageListIDColumn, true);
}

QTreeWidgetItem* CManageObjectList::AddRow(const QString& name, int32_t id)
{
    return m_list->AddItem({name, QString::number(id)});
}

int32_t CManageObjectList::RowID(const QTreeWidgetItem* row)
{
    // toInt answers 0 for text that is no number, so such a row looks the same as no row at all.
    return row == nullptr ? 0 : row->text(kManageListIDColumn).toInt();
}

int32_t CManageObjectList::SelectedPosition() const
{
    return SelectedListPosition(m_list);
}

int32_t CManageObjectList::SelectedID() const
{
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? 0 : RowID(selected.first());
}

void CManageObjectList::Refill()
{
    CListView* list = m_list;
    BeginUpdate(list);
    // Runs on every way out, so the list does not stay frozen when filling fails.
    const auto thaw = qScopeGuard([list] {
        EndUpdate(list);
        list->viewport()->update();
    });
    try {
        // Holds back the list's signals, so that handlers of a selection change do not run against
        // a half-filled list.
        const QSignalBlocker quiet(list);
        const bool sorted = list->Sorted();
        list->clear();
        // Rows go in with sorting off, in the order m_fill adds them; sortBack restores the former
        // state even when m_fill throws, and does so while the signals are still blocked.
        list->SetSorted(false);
        const auto sortBack = qScopeGuard([list, sorted] { list->SetSorted(sorted); });
        if (m_fill)
            m_fill();
    } catch (...) {
        // The failure ends here, so Load goes on to select and fit whatever rows were added.
        Report(m_fillProcedure);
    }
}

void CManageObjectList::FitNameColumn()
{
    AutoSizeListViewColumns(m_list, true, false);
    const int room = m_list->viewport()->width();
    // The name column is widened to the viewport but not narrowed: with a room of 300, a width of
    // 180 becomes 300 and a width of 420 stays.
    if (m_list->columnWidth(0) < room)
        m_list->setColumnWidth(0, room);
}

void CManageObjectList::Load(bool keepSelection, const QString& procedure)
{
    try {
        int32_t position = 0;
        int32_t top = 0;
        // Both numbers are read before Refill, which clears the rows and the selection with them.
        if (keepSelection && SelectedPosition() > 0) {
            position = SelectedPosition();
            top = GetListViewTopIndex(m_list);
        }
        Refill();
        SelectListViewItem(m_list, position, top, true);
        if (m_configure)
            m_configure();
        FitNameColumn();
    } catch (...) {
        Report(procedure);
    }
}

void CManageObjectList::SetBusy(bool busy)
{
    SetBusyCursor(m_form, busy);
}

void CManageObjectList::FocusList()
{
    m_list->setFocus(Qt::OtherFocusReason);
}

bool CManageObjectList::Add(const QString& procedure, const std::function<bool()>& add,
                            const std::function<int32_t()>& newID)
{
    bool added = false;
    try {
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        if (add()) {
            // Set before the steps that follow, so the caller learns of the new object even when
            // newID throws.
            added = true;
            const int32_t id = newID();
            Load(true, procedure);
            // Load restored the former position, which may now hold another row, so the new row is
            // looked up by its ID.
            SelectListViewItemByColumnText(m_list, kManageListIDColumn, id);
            m_form->setBlnDirty(true);
        }
        // Runs after a declined add too, and after an accepted one a second time, because the
        // selection has changed since Load ran it.
        if (m_configure)
            m_configure();
    } catch (...) {
        Report(procedure);
    }
    FocusList();
    return added;
}

bool CManageObjectList::Edit(const QString& procedure, const std::function<bool(int32_t id)>& edit)
{
    bool edited = false;
    try {
        // An empty list gives no message; only a list with rows but no selection leads to the
        // refusal.
        if (m_list->ItemCount() > 0) {
            if (SelectedPosition() == 0) {
                m_form->RefuseWithoutSelection(m_kind, QStringLiteral("Edit"), m_article);
            } else {
                SetBusy(true);
                const auto idle = qScopeGuard([this] { SetBusy(false); });
                if (edit(SelectedID())) {
                    edited = true;
                    Load(true, procedure);
                    m_form->setBlnDirty(true);
                }
            }
        }
    } catch (...) {
        Report(procedure);
    }
    FocusList();
    return edited;
}

bool CManageObjectList::Delete(const QString& procedure, const std::function<bool(int32_t id)>& remove)
{
    bool deleted = false;
    try {
        if (m_list->ItemCount() > 0) {
            if (SelectedPosition() == 0) {
                m_form->RefuseWithoutSelection(m_kind, QStringLiteral("Delete"), m_article);
            } else {
                SetBusy(true);
                const auto idle = qScopeGuard([this] { SetBusy(false); });
                // Taken before the row goes. After row 3 of 5 is deleted and the others keep their
                // order, position 3 holds the former fourth row.
                const int32_t position = SelectedPosition();
                if (remove(SelectedID())) {
                    deleted = true;
                    Load(true, procedure);
                    HighlightNextInListView(m_list, position);
                    // Load ran m_configure before the highlight moved, so it runs again for the
                    // final selection.
                    if (m_configure)
                        m_configure();
                    m_form->setBlnDirty(true);
                }
            }
        }
    } catch (...) {
        Report(procedure);
    }
    FocusList();
    return deleted;
}
