// The check-constraint list: filling, sort modes, enabling, the commands,
// keys and the ending.

#include "frmManageCheckConstraints.h"
#include "ui_frmManageCheckConstraints.h"

#include "CCheckConstraint.h"
#include "CDatabaseSchema.h"
#include "CKeyPreview.h"
#include "CListView.h"
#include "CManageObjectList.h"
#include "IUserInterface.h"
#include "modIconRegistry.h"
#include "modInputCodes.h"
#include "modListViewUtilities.h"
#include "modUtilitiesForms.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>

using namespace checkconstrainteditor;

frmManageCheckConstraints::frmManageCheckConstraints(QWidget* parent)
    : CDialogForm(QStringLiteral("frmManageCheckConstraints"), parent),
      m_ui(std::make_unique<Ui::frmManageCheckConstraints>())
{
    m_ui->setupUi(this);
    SetFrame(Frame::Fixed);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_rows = std::make_unique<CManageObjectList>(this, m_ui->lvwCheckConstraints, QStringLiteral("CheckConstraint"));
    m_rows->SetFill([this] { LoadCheckConstraintList(); }, QStringLiteral("LoadCheckConstraintList"));
    m_rows->SetConfigure([this] { ConfigureCheckConstraintFunctionality(); });
    // Form_Load.
    Clear();
    const struct {
        QPushButton* button;
        const char* key;
    } pictures[] = {{m_ui->btnMoveToTop, "Top"},
                    {m_ui->btnMoveUp, "Up"},
                    {m_ui->btnInsert, "Insert"},
                    {m_ui->btnMoveDown, "Down"},
                    {m_ui->btnMoveToBottom, "Bottom"}};
    for (const auto& picture : pictures) {
        picture.button->setIcon(IconRegistryIcon(QString::fromLatin1(picture.key)));
        picture.button->setText(QString());
    }
    WireControls();
}

frmManageCheckConstraints::~frmManageCheckConstraints()
{
    Clear();
}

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

void frmManageCheckConstraints::WireControls()
{
    Ui::frmManageCheckConstraints& ui = *m_ui;
    WireOKCancel(ui.btnOK, ui.btnCancel);
    SetOKAnswersChanged(true);
    SetDialogKeys(true);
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
    connect(list, &QTreeWidget::itemSelectionChanged, this, [this] { ConfigureCheckConstraintFunctionality(); });
    connect(list, &QTreeWidget::itemClicked, this, [this] { ConfigureCheckConstraintFunctionality(); });
    connect(list, &QTreeWidget::itemDoubleClicked, this, [this] { EditCheckConstraint(); });
    connect(ui.btnEdit, &QPushButton::clicked, this, [this] { EditCheckConstraint(); });
    connect(ui.btnDelete, &QPushButton::clicked, this, [this] { DeleteCheckConstraint(); });
    connect(ui.btnAdd, &QPushButton::clicked, this, [this] { AddCheckConstraint(m_intShift != vbShiftMask); });
    connect(ui.btnInsert, &QPushButton::clicked, this, [this] { InsertCheckConstraint(m_intShift != vbShiftMask); });
    connect(ui.btnMoveToTop, &QPushButton::clicked, this, [this] { MoveCheckConstraint(ListCommand::MoveToTop); });
    connect(ui.btnMoveUp, &QPushButton::clicked, this, [this] { MoveCheckConstraint(ListCommand::MoveUp); });
    connect(ui.btnMoveDown, &QPushButton::clicked, this, [this] { MoveCheckConstraint(ListCommand::MoveDown); });
    connect(ui.btnMoveToBottom, &QPushButton::clicked, this,
            [this] { MoveCheckConstraint(ListCommand::MoveToBottom); });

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
            const ListEnabling enabled = CheckConstraintListEnabling(Alphabetical(), List()->ItemCount(), SelectedPosition());
            return MapCheckConstraintListKey(event->key(), shift, false, enabled, Alphabetical()).consumed;
        },
        [this](QKeyEvent*) {
            m_intShift = 0;
            return false;
        });
}

// ---- the protocol ----------------------------------------------------------------------

void frmManageCheckConstraints::SetFormValues(CDatabaseSchema* document)
{
    NoteFormValuesGiven();
    m_dbsSchema = document;
}

bool frmManageCheckConstraints::event(QEvent* event)
{
    const bool handled = CDialogForm::event(event);
    // Every activation gives the list the focus.
    if (event->type() == QEvent::WindowActivate && blnControlsLoaded())
        FocusList();
    return handled;
}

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
            repaint();
            LoadObjects();
            LoadCheckConstraints(false);
            SetResult(2);
            setBlnDirty(false);
            setControlsLoaded(true);
            SetBusy(false);
        }
        FocusList();
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
        SetBusy(false);
    }
}

void frmManageCheckConstraints::FocusList()
{
    m_rows->FocusList();
}

// ---- filling ----------------------------------------------------------------------------

void frmManageCheckConstraints::LoadObjects()
{
    try {
        CListView* list = List();
        m_rows->SetUp(QStringLiteral("CheckConstraints"));
        // The one column fills the list's width when its names are shorter.
        list->header()->setStretchLastSection(true);
        list->Header()->SetImages({{QStringLiteral("SortAscending"), IconRegistryIcon(QStringLiteral("SortAscending"))},
                                   {QStringLiteral("SortDescending"), IconRegistryIcon(QStringLiteral("SortDescending"))}});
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

void frmManageCheckConstraints::LoadCheckConstraintList()
{
    for (int32_t position = 1; position <= m_dbsSchema->lngCheckConstraintCount(); ++position) {
        if (const CCheckConstraint* constraint = m_dbsSchema->clsCheckConstraint(position))
            m_rows->AddRow(constraint->strCheckConstraintName(), constraint->lngCheckConstraintID());
    }
}

void frmManageCheckConstraints::LoadCheckConstraints(bool keepSelection)
{
    m_rows->Load(keepSelection, QStringLiteral("LoadCheckConstraints"));
}

int32_t frmManageCheckConstraints::SelectedPosition() const
{
    return m_rows->SelectedPosition();
}

int32_t frmManageCheckConstraints::SelectedID() const
{
    return SelectedPosition() > 0 ? m_rows->SelectedID() : -1;
}

void frmManageCheckConstraints::ConfigureCheckConstraintFunctionality()
{
    try {
        Ui::frmManageCheckConstraints& ui = *m_ui;
        const ListEnabling enabled = CheckConstraintListEnabling(Alphabetical(), List()->ItemCount(), SelectedPosition());
        ui.btnEdit->setEnabled(enabled.edit);
        ui.btnDelete->setEnabled(enabled.remove);
        ui.btnInsert->setEnabled(enabled.insert);
        ui.btnMoveToTop->setEnabled(enabled.moveToTop);
        ui.btnMoveUp->setEnabled(enabled.moveUp);
        ui.btnMoveDown->setEnabled(enabled.moveDown);
        ui.btnMoveToBottom->setEnabled(enabled.moveToBottom);
    } catch (...) {
        LogFailure(QStringLiteral("ConfigureCheckConstraintFunctionality"));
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
        if (m_dbsSchema != nullptr && blnControlsLoaded())
            LoadCheckConstraints(false);
    } catch (...) {
        LogFailure(QStringLiteral("optSort_Click"));
    }
}

void frmManageCheckConstraints::lvwCheckConstraints_ColumnClick(int column)
{
    if (!Alphabetical())
        return;
    SortListViewByColumnHeader(List(), column, m_intSortAscendingImage, m_intSortDescendingImage);
}

// ---- commands ---------------------------------------------------------------------------

void frmManageCheckConstraints::EditCheckConstraint()
{
    m_rows->Edit(QStringLiteral("EditCheckConstraint"), [this](int32_t id) {
        QString name;
        return m_dbsSchema->EditCheckConstraint(id, name);
    });
}

void frmManageCheckConstraints::DeleteCheckConstraint()
{
    m_rows->Delete(QStringLiteral("DeleteCheckConstraint"),
                   [this](int32_t id) { return m_dbsSchema->DeleteCheckConstraint(id, true, true); });
}

void frmManageCheckConstraints::MoveCheckConstraint(ListCommand move)
{
    try {
        const int32_t position = SelectedPosition();
        if (position > 0) {
            SetBusy(true);
            const auto idle = qScopeGuard([this] { SetBusy(false); });
            const int32_t top = move == ListCommand::MoveToTop ? 0 : GetListViewTopIndex(List());
            const int32_t count = List()->ItemCount();
            const int32_t target = MoveTarget(move, position, count);
            if (m_dbsSchema->MoveCheckConstraintCreationOrder(position, target)) {
                setBlnDirty(true);
                const bool whole = move == ListCommand::MoveToTop || move == ListCommand::MoveToBottom;
                LoadCheckConstraints(!whole);
                if (move != ListCommand::MoveToTop)
                    SelectListViewItem(List(), target, top, true);
            }
        }
    } catch (...) {
        LogFailure(QStringLiteral("MoveCheckConstraint"));
        SetBusy(false);
    }
    ConfigureCheckConstraintFunctionality();
    FocusList();
}

bool frmManageCheckConstraints::InsertCheckConstraint(bool after)
{
    bool added = false;
    try {
        SetBusy(true);
        const int32_t id = SelectedID();
        const int32_t top = GetListViewTopIndex(List());
        if (m_dbsSchema->InsertCheckConstraintByCreationOrder(id, after, 0)) {
            setBlnDirty(true);
            added = true;
            QString name;
            int32_t newID = 0;
            m_dbsSchema->GetNewCheckConstraintInformation(name, newID);
            LoadCheckConstraints(true);
            for (int32_t row = 1; row <= List()->ItemCount(); ++row) {
                if (CManageObjectList::RowID(List()->Item(row)) == newID) {
                    SelectListViewItem(List(), row, top, true);
                    break;
                }
            }
        }
    } catch (...) {
        LogFailure(QStringLiteral("InsertCheckConstraint"));
    }
    ConfigureCheckConstraintFunctionality();
    SetBusy(false);
    FocusList();
    return added;
}

void frmManageCheckConstraints::AddCheckConstraint(bool addToEnd)
{
    try {
        CListView* list = List();
        if (list->ItemCount() == 0) {
            InsertCheckConstraint(true);
            return;
        }
        SetBusy(true);
        int32_t position = 0;
        int32_t top = 0;
        if (SelectedPosition() > 0) {
            position = SelectedPosition();
            top = GetListViewTopIndex(list);
        }
        SelectListViewItem(list, addToEnd ? list->ItemCount() : 1, GetListViewTopIndex(list), true);
        SetBusy(false);
        if (!InsertCheckConstraint(addToEnd)) {
            SelectListViewItem(list, position, top, true);
            ConfigureCheckConstraintFunctionality();
        }
    } catch (...) {
        LogFailure(QStringLiteral("AddCheckConstraint"));
        SetBusy(false);
    }
}

void frmManageCheckConstraints::RunCommand(ListCommand command)
{
    switch (command) {
    case ListCommand::InsertBefore:
        InsertCheckConstraint(false);
        break;
    case ListCommand::InsertAfter:
        InsertCheckConstraint(true);
        break;
    case ListCommand::AddToTop:
        AddCheckConstraint(false);
        break;
    case ListCommand::AddToEnd:
        AddCheckConstraint(true);
        break;
    case ListCommand::Edit:
        EditCheckConstraint();
        break;
    case ListCommand::Delete:
        DeleteCheckConstraint();
        break;
    case ListCommand::MoveToTop:
    case ListCommand::MoveUp:
    case ListCommand::MoveDown:
    case ListCommand::MoveToBottom:
        MoveCheckConstraint(command);
        break;
    case ListCommand::None:
        break;
    }
}

bool frmManageCheckConstraints::HandleKeyDown(int key, int16_t shift, bool listKeys)
{
    try {
        const ListEnabling enabled = CheckConstraintListEnabling(Alphabetical(), List()->ItemCount(), SelectedPosition());
        const ListKeyAction action = MapCheckConstraintListKey(key, shift, listKeys, enabled, Alphabetical());
        RunCommand(action.command);
        return action.consumed;
    } catch (...) {
        LogFailure(listKeys ? QStringLiteral("HandleMovementKeyDown") : QStringLiteral("HandleActionKeyDown"));
        return false;
    }
}

// ---- ending -------------------------------------------------------------------------------

