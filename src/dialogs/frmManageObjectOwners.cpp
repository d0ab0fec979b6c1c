// The object owner manager: its rows, the owner box and the Apply run.
#include "frmManageObjectOwners.h"
#include "ui_frmManageObjectOwners.h"

#include "CListView.h"
#include "IUserInterface.h"
#include "modDialogControls.h"
#include "modInputCodes.h"
#include "modListViewUtilities.h"
#include "modObjectManagerRules.h"
#include "modUtilities.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

using namespace objectmanagers;

namespace {

// Lists the owned objects with their owners and writes the owner typed in the box to the selected
// rows. Each row carries the object's ID and a type tag, by which both editing and applying find
// the object. Apply walks the whole list through RunBulk and hands each selected row to
// ApplyObjectOwner, which writes to the document and updates the row's cell in place. The list is
// reloaded after Apply only when the run reports that it restored the document.
constexpr int kOwnerManagerOwnerColumn = 1;
constexpr int32_t kOwnerManagerOwnerLimit = 128;

} // namespace

frmManageObjectOwners::frmManageObjectOwners(QWidget* parent)
    : CObjectManagerForm(QStringLiteral("frmManageObjectOwners"), parent),
      m_ui(std::make_unique<Ui::frmManageObjectOwners>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("frmManageObjectOwners"));
    Clear();
    Ui::frmManageObjectOwners& ui = *m_ui;
    MakeHintLabel(ui.lblDoubleClick);
    SetUpFrame(ui.cmbFilter, ui.lvwObjects, ui.pbProgress, ui.btnCancelApply, ui.btnOK, ui.btnCancel);
    connect(ui.btnApply, &QPushButton::clicked, this, [this] { ApplyObjectsOwners(); });
    // Typed keys are judged; a paste passes, for the objects clean the owner.
    InstallKeyFilter(ui.txtOwner, true, true, true);
    CTypingLimit::Apply(ui.txtOwner, kOwnerManagerOwnerLimit);
    m_focus = new CFocusTracker(this);
    m_focus->SelectAllOnFocus(ui.txtOwner);
    HandleGetMinMaxInfoEvent(this, 4515, 6525);
    // Opens at 480 by 440, or at the minimum just set where that is larger.
    resize(std::max(minimumWidth(), 480), std::max(minimumHeight(), 440));
}

frmManageObjectOwners::~frmManageObjectOwners()
{
    // The layout object is still alive here, as members are destroyed after this body.
    Clear();
}

void frmManageObjectOwners::SetFormValues(CDatabaseSchema* document)
{
    SetDocument(document);
}

// ---- the list -------------------------------------------------------------------------------

void frmManageObjectOwners::InitializeListView()
{
    // Several rows may be selected, since Apply works on the whole selection.
    List()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SetUpColumns({QStringLiteral("Name"), QStringLiteral("Owner"), QStringLiteral("Type")}, 0);
}

void frmManageObjectOwners::LoadFilterEntries()
{
    QStringList texts;
    std::vector<int32_t> kinds;
    // Text and kind are appended together, so equal indexes belong together in LoadFilter.
    for (const udtFilterEntry& entry : OwnerManagerFilterEntries()) {
        texts.append(entry.text);
        kinds.push_back(entry.kind);
    }
    LoadFilter(texts, kinds);
}

void frmManageObjectOwners::LoadObjectList()
{
    for (const udtOwnerRow& row : OwnerManagerRows(*dbsSchema(), FilterKind())) {
        QTreeWidgetItem* item = List()->AddItem({row.name, row.owner, row.typeText});
        item->setData(0, IDRole, row.id);
        // The tag, not the Type cell, identifies the kind for EditKind and ApplyOwner; the cell is
        // for display.
        item->setData(0, KindRole, row.tag);
    }
}

QTreeWidgetItem* frmManageObjectOwners::CurrentItem() const
{
    // The current item is not the selection: with several rows selected, Ctrl+E still edits this
    // one object. Null when no row is current.
    return List()->currentItem();
}

int32_t frmManageObjectOwners::EditKind(const QTreeWidgetItem& item) const
{
    return KindOfOwnerTag(item.data(0, KindRole).toString());
}

void frmManageObjectOwners::LogUnknownEditKind(const QTreeWidgetItem& item) const
{
    WriteLog(QStringLiteral("frmManageObjectOwners::EditObject().  Error.") + textconstants::CRLF
                 + QStringLiteral("Unknown Object Type Key: ") + item.data(0, KindRole).toString(),
             true);
}

bool frmManageObjectOwners::HandleListKey(int key, int16_t shift, bool act)
{
    // The modifier must be Ctrl alone; Ctrl+Shift+E, for one, is left to others.
    if (CurrentItem() == nullptr || shift != vbCtrlMask)
        return false;
    if (key == Qt::Key_E) {
        // With act false the key is only claimed, and no editor opens.
        if (act)
            EditObject();
        return true;
    }
    if (key == Qt::Key_A && act)
        SelectAllListViewItems(List());
    // Ctrl+A goes on to the list.
    return false;
}

// ---- applying an owner -------------------------------------------------------------------

void frmManageObjectOwners::ApplyObjectsOwners()
{
    try {
        // Checked before the run, so an empty selection does not hide the owner box or start any
        // progress.
        if (List()->selectedItems().isEmpty()) {
            MsgBox(QStringLiteral("You must select at least one object"), vbOKOnly | vbInformation,
                   QStringLiteral("Apply Error"));
            return;
        }
        // Positions cover all rows, selected or not: with 10 rows and 2 selected, the callback
        // handles 10 positions and writes at most 2 owners. Nothing reloads inside the run, so the
        // selection stays as the user made it.
        const bool restored = RunBulk(List()->ItemCount(), [this](int32_t position) {
            QTreeWidgetItem* item = List()->Item(position);
            if (item != nullptr && item->isSelected())
                ApplyObjectOwner(item);
        });
        // After a rollback the cells changed during the run would show owners the document no
        // longer has. A run that was not restored needs no reload, as its cells are already up to
        // date.
        if (restored)
            LoadObjects(true, true);
    } catch (...) {
        LogFailure(QStringLiteral("ApplyObjectsOwners"));
    }
}

// Handles one row and catches its own exceptions, so a failure is logged here instead of passing
// into the run's callback.
void frmManageObjectOwners::ApplyObjectOwner(QTreeWidgetItem* item)
{
    try {
        const QString tag = item->data(0, KindRole).toString();
        QString cell;
        switch (ApplyOwner(*dbsSchema(), tag, item->data(0, IDRole).toInt(), m_ui->txtOwner->text(), cell)) {
        case enuObjectWrite::Written:
            // The text comes from ApplyOwner, not from the box, so the row shows the owner as it
            // was reported back. Other results leave both the cell and the dirty state alone.
            item->setText(kOwnerManagerOwnerColumn, cell);
            setBlnDirty(true);
            break;
        case enuObjectWrite::UnknownKind:
            WriteLog(QStringLiteral("frmManageObjectOwners::ApplyObjectOwner().  Error.") + textconstants::CRLF
                         + QStringLiteral("Unknown Object Type Key: ") + tag,
                     true);
            break;
        default:
            break;
        }
    } catch (...) {
        LogFailure(QStringLiteral("ApplyObjectOwner"));
    }
}

void frmManageObjectOwners::PrepareForRun(bool idle)
{
    Ui::frmManageObjectOwners& ui = *m_ui;
    for (QWidget* control : {static_cast<QWidget*>(ui.cmbFilter), static_cast<QWidget*>(ui.lvwObjects),
                             static_cast<QWidget*>(ui.btnOK), static_cast<QWidget*>(ui.btnCancel)})
        control->setEnabled(idle);
    // Owner box and Apply button give way to progress and Cancel. Being hidden, the box is not
    // typed in while ApplyObjectOwner reads it afresh for each row.
    ui.txtOwner->setVisible(idle);
    ui.btnApply->setVisible(idle);
    ui.pbProgress->setVisible(!idle);
    ui.btnCancelApply->setVisible(!idle);
}
