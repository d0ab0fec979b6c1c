// The check-constraint list: filling, sort modes, enabling, the commands,
// keys and the ending.

#include "frmManageCheckConstraints.h"
#include "ui_frmManageCheckConstraints.h"

#include "CCheckConstraint.h"
#include "CDatabaseSchema.h"
#include "CListView.h"
#include "CRowListPart.h"
#include "IUserInterface.h"
#include "modIconRegistry.h"
#include "modListViewUtilities.h"
#include "modUtilitiesForms.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>

using namespace checkconstrainteditor;

// The order matters: the controls must exist before they are framed and wired, and Clear runs
// before m_rows is created, so it must not touch the row list. The list itself stays empty until
// the first activation with a document.
frmManageCheckConstraints::frmManageCheckConstraints(QWidget* parent)
    : CDialogForm(QStringLiteral("frmManageCheckConstraints"), parent),
      m_ui(std::make_unique<Ui::frmManageCheckConstraints>())
{
    m_ui->setupUi(this);
    SetFrame(Frame::Fixed);
    // The layout now holds the window at its size hint, so a change to the contents resizes the
    // dialog and the user cannot.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Form_Load.
    Clear();
    WireControls();
}

frmManageCheckConstraints::~frmManageCheckConstraints()
{
    Clear();
}

// Puts the form back to its unloaded state: the result is 2, no document is held, and the next
// Form_Activate needs SetFormValues first. The document pointer is only dropped, never deleted
// here.
void frmManageCheckConstraints::Clear()
{
    setControlsLoaded(false);
    SetResult(2);
    m_dbsSchema = nullptr;
    m_intSortAscendingImage = 0;
    m_intSortDescendingImage = 0;
}

CListView* frmManageCheckConstraints::List() const
{
    return m_ui->lvwCheckConstraints;
}

bool frmManageCheckConstraints::Alphabetical() const
{
    return m_ui->optSort_0->isChecked();
}

// Worked out afresh from the sort choice, row count and selection on each call, so nothing has to
// be kept in step when one of them changes.
ListEnabling frmManageCheckConstraints::Enabling() const
{
    return CheckConstraintListEnabling(Alphabetical(), List()->ItemCount(), SelectedListPosition(List()));
}

void frmManageCheckConstraints::WireControls()
{
    Ui::frmManageCheckConstraints& ui = *m_ui;
    WireOKCancel(ui.btnOK, ui.btnCancel);
    SetOKAnswersChanged(true);
    SetDialogKeys(true);
    // Switching the choice toggles both radio buttons, one off and one on. Going from names to
    // creation order sends false here and true to optSort_1, and the test on the flag lets just
    // optSort_Click(1) run.
    connect(ui.optSort_0, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optSort_Click(0);
    });
    connect(ui.optSort_1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optSort_Click(1);
    });
    CListView* list = ui.lvwCheckConstraints;
    connect(list->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { lvwCheckConstraints_ColumnClick(column); });

    CRowListPart::Controls controls{list,          ui.btnAdd,    ui.btnInsert,   ui.btnEdit,         ui.btnDelete,
                                    ui.btnMoveToTop, ui.btnMoveUp, ui.btnMoveDown, ui.btnMoveToBottom};
    CRowListPart::Options options;
    // Commands identify a constraint by the ID its row carries, because in name order a row's
    // position says nothing about its place in the document.
    options.rowsCarryIDs = true;
    options.idColumn = 1;
    options.focusAfterCommand = true;
    options.addRestoresSelection = true;
    options.fillUnsorted = true;
    options.doubleClick = CRowListPart::DoubleClick::EditRow;
    m_rows = std::make_unique<CRowListPart>(*this, controls, options);
    CRowListPart::Answers answers;
    // The callbacks from here on use m_dbsSchema without a null test, so a document must be set
    // before a refill; Form_Activate and optSort_Click both check for one first.
    answers.fill = [this] {
        try {
            // Positions run from 1 to the count, and one that yields no constraint is skipped. An
            // exception is logged and the rows added so far stay.
            for (int32_t position = 1; position <= m_dbsSchema->lngCheckConstraintCount(); ++position) {
                if (const CCheckConstraint* constraint = m_dbsSchema->clsCheckConstraint(position))
                    m_rows->AddRow({constraint->strCheckConstraintName()}, constraint->lngCheckConstraintID());
            }
        } catch (...) {
            LogFailure(QStringLiteral("LoadCheckConstraintList"));
        }
    };
    answers.refilled = [this] { m_rows->FitFirstColumn(); };
    // Both arguments are ignored because Enabling() reads the count and selection from the list
    // itself.
    answers.enabling = [this](int32_t, int32_t) { return CRowListPart::Enabling(Enabling()); };
    // The action keys wherever the focus is, the moves at the list.
    answers.keys = [this](int key, int16_t shift, bool atList) {
        // The key is first looked up as if the focus were elsewhere. Only when that does not
        // consume it and the focus is at the list is it looked up again with the list's own keys.
        const ListKeyAction action = MapCheckConstraintListKey(key, shift, false, Enabling(), Alphabetical());
        return action.consumed || !atList ? action
                                          : MapCheckConstraintListKey(key, shift, true, Enabling(), Alphabetical());
    };
    answers.insert = [this](int32_t id, bool after) {
        QString name;
        int32_t newID = 0;
        // An ID of 0 means there is no row to insert beside and is passed on as -1. When the
        // insert fails, newID is still 0, and that is what the row list receives.
        if (m_dbsSchema->InsertCheckConstraintByCreationOrder(id == 0 ? -1 : id, after, 0))
            m_dbsSchema->GetNewCheckConstraintInformation(name, newID);
        return newID;
    };
    answers.edit = [this](int32_t id) {
        QString name;
        return m_dbsSchema->EditCheckConstraint(id, name);
    };
    answers.remove = [this](int32_t id) { return m_dbsSchema->DeleteCheckConstraint(id, true, true); };
    answers.move = [this](int32_t from, int32_t to) { return m_dbsSchema->MoveCheckConstraintCreationOrder(from, to); };
    // An empty list says nothing.
    answers.refuse = [this](ListCommand command, int32_t rows) {
        if (rows > 0)
            RefuseWithoutSelection(QStringLiteral("CheckConstraint"),
                                   command == ListCommand::Edit ? QStringLiteral("Edit") : QStringLiteral("Delete"));
    };
    answers.procedure = [](ListCommand command) {
        switch (command) {
        case ListCommand::Edit: return QStringLiteral("EditCheckConstraint");
        case ListCommand::Delete: return QStringLiteral("DeleteCheckConstraint");
        case ListCommand::AddToEnd:
        case ListCommand::AddToTop: return QStringLiteral("AddCheckConstraint");
        case ListCommand::InsertAfter:
        case ListCommand::InsertBefore: return QStringLiteral("InsertCheckConstraint");
        // The cases above take every add, insert, edit and delete, so the move commands share this
        // answer.
        default: return QStringLiteral("MoveCheckConstraint");
        }
    };
    m_rows->SetAnswers(std::move(answers));
    m_rows->ShowMovePictures();
}

// ---- the protocol ----------------------------------------------------------------------

void frmManageCheckConstraints::SetFormValues(CDatabaseSchema* document)
{
    NoteFormValuesGiven();
    m_dbsSchema = document;
}

bool frmManageCheckConstraints::event(QEvent* event)
{
    // The base class goes first and its answer is returned unchanged; the focus step is an
    // addition that waits until the controls are loaded.
    const bool handled = CDialogForm::event(event);
    // Every activation gives the list the focus.
    if (event->type() == QEvent::WindowActivate && blnControlsLoaded())
        m_rows->FocusList();
    return handled;
}

// The first activation with a document loads the list, and later ones only set the focus. Without
// a document the dialog logs the error, answers 2 and hides.
void frmManageCheckConstraints::Form_Activate()
{
    try {
        if (m_dbsSchema == nullptr) {
            WriteLog(QStringLiteral("frmManageCheckConstraints::Form_Activate().  Error: Database Schema not set."), true);
            SetResult(2);
            HideForm();
            return;
        }
        if (!blnControlsLoaded()) {
            SetBusy(true);
            // Paints at once, before the load keeps the event loop from doing so.
            repaint();
            // Column and sort mode must be set up before the rows go in.
            LoadObjects();
            m_rows->Refill(false);
            SetResult(2);
            // Cleared after the fill, so that loading does not count as a change by the user.
            setBlnDirty(false);
            // Set last: if an earlier step throws, the flag stays false and the next activation
            // loads again.
            setControlsLoaded(true);
            SetBusy(false);
        }
        m_rows->FocusList();
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
        // An exception may have skipped the reset above, so the busy state is ended here too.
        SetBusy(false);
    }
}

// ---- filling ----------------------------------------------------------------------------

void frmManageCheckConstraints::LoadObjects()
{
    try {
        CListView* list = List();
        m_rows->SetUpReport({QStringLiteral("CheckConstraints")});
        // The one column fills the list's width when its names are shorter.
        list->header()->setStretchLastSection(true);
        list->Header()->SetImages({{QStringLiteral("SortAscending"), IconRegistryIcon(QStringLiteral("SortAscending"))},
                                   {QStringLiteral("SortDescending"), IconRegistryIcon(QStringLiteral("SortDescending"))}});
        // These follow the order of the images just set, counted from 1: SortAscending is 1 and
        // SortDescending is 2. Reordering the images means changing both numbers.
        m_intSortAscendingImage = 1;
        m_intSortDescendingImage = 2;
        if (Alphabetical()) {
            list->SetSorted(true);
            list->SetSortOrder(1);
            SortListViewByColumnHeader(list, 0, m_intSortAscendingImage, m_intSortDescendingImage);
        } else {
            list->SetSorted(false);
            ShowListViewHeaderIcon(list, 0, 0, false);
        }
    } catch (...) {
        LogFailure(QStringLiteral("LoadObjects"));
    }
}

void frmManageCheckConstraints::optSort_Click(int index)
{
    try {
        CListView* list = List();
        if (index == 0) {
            list->SetSorted(true);
            list->SetSortOrder(1);
            SortListViewByColumnHeader(list, 0, m_intSortAscendingImage, m_intSortDescendingImage);
        } else {
            list->SetSorted(false);
            ShowListViewHeaderIcon(list, 0, 0, false);
        }
        // Before loading, only the sort settings change, and LoadObjects reads the choice again
        // later. Afterwards the rows are refilled, which supplies them in the document's order for
        // the unsorted mode.
        if (m_dbsSchema != nullptr && blnControlsLoaded())
            m_rows->Refill(false);
    } catch (...) {
        LogFailure(QStringLiteral("optSort_Click"));
    }
}

void frmManageCheckConstraints::lvwCheckConstraints_ColumnClick(int column)
{
    // In creation order a header click does nothing, since sorting would hide the order that the
    // moves change.
    if (!Alphabetical())
        return;
    SortListViewByColumnHeader(List(), column, m_intSortAscendingImage, m_intSortDescendingImage);
}

// ---- ending -------------------------------------------------------------------------------

