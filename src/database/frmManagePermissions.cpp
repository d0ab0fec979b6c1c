// Manage Permissions: the working copy, the filter, the list with its
// pictures, the commands, the keys and the ending.

#include "frmManagePermissions.h"
#include "ui_frmManagePermissions.h"

#include "CDatabaseSchemaPermissions.h"
#include "CKeyPreview.h"
#include "CListView.h"
#include "IUserInterface.h"
#include "enuSchemaObjectType.h"
#include "modGraphicsValues.h"
#include "modIconRegistry.h"
#include "modInputCodes.h"
#include "modListViewUtilities.h"
#include "modUtilitiesForms.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QKeyEvent>
#include <QScopeGuard>
#include <QSignalBlocker>

namespace {

constexpr int frmManagePermissionsToColumn = 5;

// The filter's entries in their order, each with its kind's code.
struct frmManagePermissionsFilterEntry {
    const char* caption;
    int32_t code;
    PermissionKind kind;
};
const frmManagePermissionsFilterEntry frmManagePermissionsFilter[] = {
    {"Functions", enuSchemaObjectFunction, PermissionKind::Function},
    {"Stored Procedures", enuSchemaObjectStoredProcedure, PermissionKind::Procedure},
    {"Tables", enuSchemaObjectTable, PermissionKind::Table},
    {"Views", enuSchemaObjectView, PermissionKind::View},
};

// The 1-based index of the key in the state pictures, 0 when it is missing.
int32_t frmManagePermissionsImageIndex(const QString& key)
{
    return int32_t(ImageListKeys(enuImageList::StateImages).indexOf(key)) + 1;
}

} // namespace

frmManagePermissions::frmManagePermissions(QWidget* parent)
    : CDialogForm(QStringLiteral("frmManagePermissions"), parent), m_ui(std::make_unique<Ui::frmManagePermissions>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("frmManagePermissions"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    HandleGetMinMaxInfoEvent(this, kMinimumTwips, kMinimumTwips);
    WireControls();
    // Form_Load.
    Clear();
}

frmManagePermissions::~frmManagePermissions()
{
    Clear();
}

void frmManagePermissions::Clear()
{
    m_clsPermissions = nullptr;
    m_working.reset();
    SetResult(2);
    setControlsLoaded(false);
    m_intSortAscendingImage = 0;
    m_intSortDescendingImage = 0;
}

CListView* frmManagePermissions::List() const
{
    return m_ui->lvwPermissions;
}

QSize frmManagePermissions::sizeHint() const
{
    // It opens 6210 twips wide and 6000 high, or larger when its controls
    // need more.
    const QSize needed = CDialogForm::sizeHint();
    return {std::max(needed.width(), TwipsToPixels(kOpeningWidthTwips, TwipsPerPixelX())),
            std::max(needed.height(), TwipsToPixels(kOpeningHeightTwips, TwipsPerPixelY()))};
}

void frmManagePermissions::WireControls()
{
    Ui::frmManagePermissions& ui = *m_ui;
    WireOKCancel(ui.btnOK, ui.btnCancel);
    SetDialogKeys(true);
    connect(ui.cmbFilter, &QComboBox::currentIndexChanged, this, [this] { cmbFilter_Click(); });
    CListView* list = ui.lvwPermissions;
    connect(list->header(), &QHeaderView::sectionClicked, this, [this](int column) { lvwPermissions_ColumnClick(column); });
    // The buttons follow the selection however it changes.
    connect(list, &QTreeWidget::itemSelectionChanged, this, [this] { ConfigureFunctionality(); });
    connect(list, &QTreeWidget::itemDoubleClicked, this, [this] { EditPermission(); });
    connect(ui.btnAdd, &QPushButton::clicked, this, [this] { AddPermission(); });
    connect(ui.btnEdit, &QPushButton::clicked, this, [this] { EditPermission(); });
    connect(ui.btnDelete, &QPushButton::clicked, this, [this] { DeletePermission(); });
    connect(ui.btnReset, &QPushButton::clicked, this, [this] { ResetPermissions(); });
    m_keys = new CKeyPreview(
        this, [this](QKeyEvent* event) { return Form_KeyDown(event->key(), ShiftState(event->modifiers()), true); },
        [this](const QKeyEvent* event) { return Form_KeyDown(event->key(), ShiftState(event->modifiers()), false); });
}

// ---- the protocol ----------------------------------------------------------------------

void frmManagePermissions::SetFormValues(CDatabaseSchemaPermissions* permissions)
{
    NoteFormValuesGiven();
    m_clsPermissions = permissions;
}

void frmManagePermissions::Form_Activate()
{
    try {
        if (m_clsPermissions == nullptr) {
            WriteLog(QStringLiteral("frmManagePermissions::Form_Activate().  Error: Invalid Permissions Object."), true);
            SetResult(2);
            HideForm();
            return;
        }
        if (!blnControlsLoaded()) {
            SetBusyCursor(this, true);
            const auto idle = qScopeGuard([this] { SetBusyCursor(this, false); });
            repaint();
            m_working = std::make_unique<CDatabaseSchemaPermissions>();
            m_working->CopyPermissions(*m_clsPermissions);
            InitializeListView();
            LoadFilter();
            LoadPermissions(true);
            SetResult(2);
            setBlnDirty(false);
            setControlsLoaded(true);
        }
        FocusFilter();
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
        SetBusyCursor(this, false);
    }
}

void frmManagePermissions::FocusFilter()
{
    m_ui->cmbFilter->setFocus(Qt::OtherFocusReason);
}

// ---- the list ----------------------------------------------------------------------------

void frmManagePermissions::InitializeListView()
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
        ListImageList images;
        for (const QString& key : ImageListKeys(enuImageList::StateImages))
            images.emplace_back(key, key.isEmpty() ? QIcon() : IconRegistryIcon(key));
        list->Header()->SetImages(images);
        m_intSortAscendingImage = int16_t(frmManagePermissionsImageIndex(QStringLiteral("SortAscending")));
        m_intSortDescendingImage = int16_t(frmManagePermissionsImageIndex(QStringLiteral("SortDescending")));
        list->clear();
        list->setColumnCount(6);
        list->setHeaderLabels({QStringLiteral("Select"), QStringLiteral("Insert"), QStringLiteral("Update"),
                               QStringLiteral("Delete"), QStringLiteral("Execute"), QStringLiteral("To")});
        list->SetSorted(true);
        // The first click makes "To" the sort column in ascending order.
        list->SetSortKey(0);
        SortListViewByColumnHeader(list, frmManagePermissionsToColumn, m_intSortAscendingImage, m_intSortDescendingImage);
    } catch (...) {
        LogFailure(QStringLiteral("InitializeListView"));
    }
}

void frmManagePermissions::LoadFilter()
{
    try {
        QComboBox* filter = m_ui->cmbFilter;
        const QSignalBlocker quiet(filter);
        filter->clear();
        for (const auto& entry : frmManagePermissionsFilter)
            filter->addItem(QString::fromLatin1(entry.caption), entry.code);
        filter->setCurrentIndex(0);
    } catch (...) {
        LogFailure(QStringLiteral("LoadFilter"));
    }
}

bool frmManagePermissions::ChosenKind(PermissionKind& kind) const
{
    const int index = m_ui->cmbFilter->currentIndex();
    if (index < 0)
        return false;
    const int32_t code = m_ui->cmbFilter->itemData(index).toInt();
    for (const auto& entry : frmManagePermissionsFilter) {
        if (entry.code == code) {
            kind = entry.kind;
            return true;
        }
    }
    return false;
}

void frmManagePermissions::AddPermissionToListView(PermissionKind kind, int32_t position)
{
    const udtObjectPermission row = m_working->udtPermission(kind, position);
    const bool executeRow =
        row.lngObjectType == enuSchemaObjectFunction || row.lngObjectType == enuSchemaObjectStoredProcedure;
    const QString granted = QStringLiteral("CheckedBold");
    // A right the row's kind never carries shows as not applicable.
    const QString tableRightOff = executeRow ? QStringLiteral("XedDisabled") : QStringLiteral("UnCheckedBold");
    const QString executeOff = executeRow ? QStringLiteral("UnCheckedBold") : QStringLiteral("XedDisabled");
    const struct {
        bool granted;
        const QString& off;
        const char* name;
    } cells[] = {{row.blnSelect, tableRightOff, "Select"},
                 {row.blnInsert, tableRightOff, "Insert"},
                 {row.blnUpdate, tableRightOff, "Update"},
                 {row.blnDelete, tableRightOff, "Delete"},
                 {row.blnExecute, executeOff, "Execute"}};
    QTreeWidgetItem* item = List()->AddItem({QString(), QString(), QString(), QString(), QString(), row.strTo});
    item->setData(0, kPermissionPositionRole, position);
    for (int column = 0; column < 5; ++column) {
        const QString& key = cells[column].granted ? granted : cells[column].off;
        item->setIcon(column, IconRegistryIcon(key));
        item->setData(column, kPermissionImageKeyRole, key);
        item->setToolTip(column, QStringLiteral("Grant ") + QString::fromLatin1(cells[column].name) +
                                     QStringLiteral(": ") +
                                     (cells[column].granted ? QStringLiteral("True") : QStringLiteral("False")));
    }
}

void frmManagePermissions::LoadPermissions(bool keepSelection)
{
    CListView* list = List();
    SetBusyCursor(this, true);
    try {
        int32_t number = 0;
        int32_t top = 0;
        if (keepSelection && SelectedNumber() > 0) {
            top = GetListViewTopIndex(list);
            number = SelectedNumber();
        }
        // The list paints once, complete.
        BeginUpdate(list);
        const auto thaw = qScopeGuard([list] {
            EndUpdate(list);
            list->viewport()->update();
        });
        {
            const QSignalBlocker quiet(list);
            list->clear();
            PermissionKind kind;
            if (m_working && ChosenKind(kind)) {
                // Sorted once, when every row is in: equal grantees keep the set's order.
                list->SetSorted(false);
                for (int32_t position = 1; position <= m_working->lngPermissionsCount(kind); ++position)
                    AddPermissionToListView(kind, position);
                list->SetSorted(true);
            }
            list->setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
        }
        if (number > 0)
            SelectRowByNumber(number, top);
        AutoSizeListViewColumns(list, true, false);
    } catch (...) {
        LogFailure(QStringLiteral("LoadPermissions"));
    }
    ConfigureFunctionality();
    SetBusyCursor(this, false);
}

void frmManagePermissions::SelectRowByNumber(int32_t number, int32_t topIndex)
{
    CListView* list = List();
    for (int32_t row = 1; row <= list->ItemCount(); ++row) {
        if (list->Item(row)->data(0, kPermissionPositionRole).toInt() == number) {
            SelectListViewItem(list, row, topIndex, true);
            return;
        }
    }
}

int32_t frmManagePermissions::SelectedNumber() const
{
    const QList<QTreeWidgetItem*> selected = List()->selectedItems();
    return selected.isEmpty() ? 0 : selected.first()->data(0, kPermissionPositionRole).toInt();
}

int32_t frmManagePermissions::SelectedListPosition() const
{
    const QList<QTreeWidgetItem*> selected = List()->selectedItems();
    return selected.isEmpty() ? 0 : List()->indexOfTopLevelItem(selected.first()) + 1;
}

void frmManagePermissions::ConfigureFunctionality()
{
    try {
        const bool selected = SelectedNumber() > 0;
        m_ui->btnEdit->setEnabled(selected);
        m_ui->btnDelete->setEnabled(selected);
    } catch (...) {
        LogFailure(QStringLiteral("ConfigureFunctionality"));
    }
}

void frmManagePermissions::cmbFilter_Click()
{
    try {
        if (blnControlsLoaded())
            LoadPermissions(false);
    } catch (...) {
        LogFailure(QStringLiteral("cmbFilter_Click"));
    }
}

void frmManagePermissions::lvwPermissions_ColumnClick(int column)
{
    try {
        // Only the grantee sorts; the picture columns do nothing.
        if (column == frmManagePermissionsToColumn)
            SortListViewByColumnHeader(List(), column, m_intSortAscendingImage, m_intSortDescendingImage);
    } catch (...) {
        LogFailure(QStringLiteral("lvwPermissions_ColumnClick"));
    }
}

// ---- commands ---------------------------------------------------------------------------

void frmManagePermissions::AddPermission()
{
    try {
        PermissionKind kind;
        if (!m_working || !ChosenKind(kind)) {
            MsgBox(QStringLiteral("You must select an Object Type from the drop-down-list to add a Permission."),
                   vbOKOnly | vbInformation, QStringLiteral("Add Permission Error"));
            FocusFilter();
            return;
        }
        int32_t position = 0;
        SetBusyCursor(this, true);
        bool added = false;
        {
            const auto idle = qScopeGuard([this] { SetBusyCursor(this, false); });
            added = m_working->AddPermission(kind, position);
        }
        if (!added)
            return;
        LoadPermissions(false);
        SelectRowByNumber(position, 1);
        ConfigureFunctionality();
        setBlnDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("AddPermission"));
        SetBusyCursor(this, false);
    }
}

void frmManagePermissions::EditPermission()
{
    try {
        PermissionKind kind;
        if (!m_working || !ChosenKind(kind)) {
            MsgBox(QStringLiteral("You must select an Object Type from the drop-down-list to Edit a Permission."),
                   vbOKOnly | vbInformation, QStringLiteral("Edit Permission Error"));
            FocusFilter();
            return;
        }
        const int32_t number = SelectedNumber();
        if (number == 0) {
            MsgBox(QStringLiteral("You must select a Permission to edit."), vbOKOnly | vbInformation,
                   QStringLiteral("Edit Permission Error"));
            return;
        }
        SetBusyCursor(this, true);
        bool edited = false;
        {
            const auto idle = qScopeGuard([this] { SetBusyCursor(this, false); });
            edited = m_working->EditPermission(kind, number);
        }
        if (!edited)
            return;
        LoadPermissions(true);
        setBlnDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("EditPermission"));
        SetBusyCursor(this, false);
    }
}

void frmManagePermissions::DeletePermission()
{
    try {
        PermissionKind kind;
        if (!m_working || !ChosenKind(kind)) {
            MsgBox(QStringLiteral("You must select an Object Type from the drop-down-list to Delete a Permission."),
                   vbOKOnly | vbInformation, QStringLiteral("Delete Permission Error"));
            FocusFilter();
            return;
        }
        const int32_t number = SelectedNumber();
        if (number == 0) {
            MsgBox(QStringLiteral("You must select a Permission to Delete."), vbOKOnly | vbInformation,
                   QStringLiteral("Delete Permission Error"));
            return;
        }
        const int32_t listPosition = SelectedListPosition();
        const int32_t top = GetListViewTopIndex(List());
        SetBusyCursor(this, true);
        bool deleted = false;
        {
            const auto idle = qScopeGuard([this] { SetBusyCursor(this, false); });
            deleted = m_working->DeletePermission(kind, number, true);
        }
        if (!deleted)
            return;
        LoadPermissions(false);
        // The row now in its place, or the new last row, with the first
        // visible row kept.
        SetListViewTopIndex(List(), top);
        HighlightNextInListView(List(), listPosition);
        ConfigureFunctionality();
        setBlnDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("DeletePermission"));
        SetBusyCursor(this, false);
    }
}

void frmManagePermissions::ResetPermissions()
{
    try {
        if (!m_working)
            return;
        if (MsgBox(QStringLiteral("Replace the Permissions of every Object Type with the built-in Permissions for dbo "
                                  "and public?"),
                   vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Reset Permissions?")) != vbYes)
            return;
        m_working->LoadDefaultPermissions();
        LoadPermissions(false);
        ConfigureFunctionality();
        setBlnDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("ResetPermissions"));
    }
}

// ---- keys and size ------------------------------------------------------------------------

bool frmManagePermissions::Form_KeyDown(int key, int16_t shift, bool act)
{
    try {
        const Ui::frmManagePermissions& ui = *m_ui;
        const auto run = [act](auto command) {
            if (act)
                command();
            return true;
        };
        if (shift == vbCtrlMask) {
            switch (key) {
            case Qt::Key_A:
                return run([this] { AddPermission(); });
            case Qt::Key_E:
                return ui.btnEdit->isEnabled() && run([this] { EditPermission(); });
            case Qt::Key_D:
                return ui.btnDelete->isEnabled() && run([this] { DeletePermission(); });
            default:
                break;
            }
        }
        // Delete alone or with any modifiers but Ctrl alone and Alt alone.
        if (key == Qt::Key_Delete && shift != vbCtrlMask && shift != vbAltMask)
            return ui.btnDelete->isEnabled() && run([this] { DeletePermission(); });
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && shift == vbAltMask)
            return run([this] { ToggleMaximized(); });
    } catch (...) {
        LogFailure(QStringLiteral("Form_KeyDown"));
    }
    return false;
}

// ---- ending -------------------------------------------------------------------------------

void frmManagePermissions::btnOK_Click()
{
    try {
        // The handed set takes the working copy back only after a change.
        if (blnDirty() && m_clsPermissions != nullptr && m_working) {
            m_clsPermissions->CopyPermissions(*m_working);
            SetResult(1);
        } else {
            SetResult(2);
        }
        HideForm();
    } catch (...) {
        LogFailure(QStringLiteral("btnOK_Click"));
    }
}
