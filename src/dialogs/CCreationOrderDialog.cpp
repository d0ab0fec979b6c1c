// The creation-order manage dialogs: filling, sort modes, enabling and keys over the row list.
#include "CCreationOrderDialog.h"

#include "CListView.h"
#include "CRowListPart.h"
#include "modIconRegistry.h"
#include "modListViewUtilities.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QScopeGuard>

using namespace listcommands;

// Runs a manage dialog over an ordered list of schema objects, with the work on the objects
// supplied as operations. SetUpCreationOrder must come first: it stores controls and operations
// and builds the row list part, whose answers call back into this class. LoadFirst then prepares
// the column and fills the rows from the document. Two option buttons switch between alphabetical
// and creation order; that mode, the row count and the selected position decide which commands
// buttons and keys may run.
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
    // Both stay 0 until LoadObjects has given the header its images.
    m_intSortAscendingIcon = 0;
    m_intSortDescendingIcon = 0;

    connect(controls.optSort_0, &QRadioButton::toggled, this, [this](bool on) {
        // A switch toggles both buttons, one off and one on; acting only on the one turned on runs
        // optSort_Click once.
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

    CRowListPart::Controls rowControls;
    rowControls.list = list;
    rowControls.add = controls.btnAdd;
    rowControls.insert = controls.btnInsert;
    rowControls.edit = controls.btnEdit;
    rowControls.remove = controls.btnDelete;
    rowControls.moveToTop = controls.btnMoveToTop;
    rowControls.moveUp = controls.btnMoveUp;
    rowControls.moveDown = controls.btnMoveDown;
    rowControls.moveToBottom = controls.btnMoveToBottom;
    CRowListPart::Options options;
    options.rowsCarryIDs = true;
    options.focusAfterCommand = true;
    options.addRestoresSelection = true;
    options.editSelectsID = operations.editSelectsID;
    options.doubleClick = CRowListPart::DoubleClick::EditAnywhereQueued;
    options.fillUnsorted = true;
    m_rows = std::make_unique<CRowListPart>(*this, rowControls, options);
    CRowListPart::Answers answers;
    answers.fill = [this] { FillRows(); };
    answers.refilled = [this] { FitColumns(); };
    // The two arguments are ignored, because Enabling reads the row count and position from the
    // list itself.
    answers.enabling = [this](int32_t, int32_t) { return CRowListPart::Enabling(Enabling()); };
    // The action keys wherever the focus is, the moves at the list.
    answers.keys = [this](int key, int16_t shift, bool atList) {
        // Mapped first as a key pressed anywhere. Only a key not consumed that way, with the focus
        // at the list, is mapped again as a list key, so action keys win over moves.
        const ListKeyAction action = MapOrderedListKey(key, shift, false, Enabling(), Alphabetical());
        return action.consumed || !atList ? action : MapOrderedListKey(key, shift, true, Enabling(), Alphabetical());
    };
    // No object selected: the insert goes to the end or the start.
    answers.insert = [this](int32_t id, bool after) -> int32_t {
        // An id of 0 means no selection and is passed on as -1. The answer is the new object's ID,
        // or 0 when the insert did not take place.
        if (!m_operations.insert(*m_clsDatabaseSchema, id == 0 ? -1 : id, after))
            return 0;
        return m_operations.newID(*m_clsDatabaseSchema);
    };
    // Like the other operations, this dereferences the document, so m_clsDatabaseSchema must be
    // set before a command runs.
    answers.edit = [this](int32_t id) { return m_operations.edit(*m_clsDatabaseSchema, id); };
    answers.remove = [this](int32_t id) { return m_operations.remove(*m_clsDatabaseSchema, id); };
    answers.move = [this](int32_t from, int32_t to) { return m_operations.move(*m_clsDatabaseSchema, from, to); };
    // An empty list shows the refusal too.
    answers.refuse = [this](ListCommand command, int32_t) { RefuseCommand(command == ListCommand::Edit); };
    m_rows->SetAnswers(std::move(answers));
    m_rows->ShowMovePictures();
}

// False as well before the controls are set, thanks to the null test.
bool CCreationOrderDialog::Alphabetical() const
{
    return m_controls.optSort_0 != nullptr && m_controls.optSort_0->isChecked();
}

// Worked out afresh at each call and not stored, so it cannot lag behind the list or the sort
// mode.
ListEnabling CCreationOrderDialog::Enabling() const
{
    return OrderedListEnabling(Alphabetical(), List()->ItemCount(), SelectedListPosition(List()));
}

// ---- filling ------------------------------------------------------------------------------

void CCreationOrderDialog::LoadFirst()
{
    // The column and sort state have to be in place before the rows are filled in.
    LoadObjects();
    Rows().Refill(false);
}

void CCreationOrderDialog::LoadObjects()
{
    try {
        CListView* list = List();
        Rows().SetUpReport({m_operations.columnCaption});
        list->header()->setStretchLastSection(true);
        list->Header()->SetImages({{QStringLiteral("SortAscending"), IconRegistryIcon(QStringLiteral("SortAscending"))},
                                   {QStringLiteral("SortDescending"), IconRegistryIcon(QStringLiteral("SortDescending"))}});
        // Positions, counted from 1, of the two images just given to the header; a change in their
        // order must be made here too.
        m_intSortAscendingIcon = 1;
        m_intSortDescendingIcon = 2;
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
    try {
        CDatabaseSchema& document = *m_clsDatabaseSchema;
        const int32_t count = m_operations.count(document);
        // Positions count from 1. One for which row answers false is left out, so the list may
        // hold fewer rows than count.
        for (int32_t position = 1; position <= count; ++position) {
            QString text;
            int32_t id = 0;
            if (m_operations.row(document, position, text, id))
                Rows().AddRow({text}, id);
        }
        AutoSizeListViewColumns(List(), true, false);
    } catch (...) {
        LogFailure(QStringLiteral("LoadList"));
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
            // Creation order: sorting goes off and every column loses its sort icon. The refill
            // below then adds the rows again by position, which undoes the alphabetical order.
            list->SetSorted(false);
            for (int column = 0; column < list->columnCount(); ++column)
                ShowListViewHeaderIcon(list, column, 0, false);
        }
        // The buttons can toggle while the dialog is still being set up; refilling needs a
        // document and loaded controls.
        if (m_clsDatabaseSchema != nullptr && blnControlsLoaded())
            Rows().Refill(m_operations.sortSwitchKeepsSelection);
    } catch (...) {
        LogFailure(QStringLiteral("optSort_Click"));
    }
}

void CCreationOrderDialog::ColumnClick(int column)
{
    try {
        // In creation order a header click does nothing, since sorting would hide the very order
        // the list is there to show.
        if (!Alphabetical())
            return;
        SortListViewByColumnHeader(List(), column, m_intSortAscendingIcon, m_intSortDescendingIcon);
    } catch (...) {
        LogFailure(QStringLiteral("ColumnClick"));
    }
}

// Maps the key under the present mode and enabling, runs the resulting command and tells whether
// the key was used up. After an exception the key counts as not consumed; listKeys also picks the
// name that is logged.
bool CCreationOrderDialog::HandleKeyDown(int key, int16_t shift, bool listKeys)
{
    try {
        const ListKeyAction action = MapOrderedListKey(key, shift, listKeys, Enabling(), Alphabetical());
        Rows().Run(action.command);
        return action.consumed;
    } catch (...) {
        LogFailure(listKeys ? QStringLiteral("HandleMovementKeyDown") : QStringLiteral("HandleActionKeyDown"));
        return false;
    }
}
