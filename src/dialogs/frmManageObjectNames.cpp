// The object name manager: its rows, the custom-name switch, Check/Uncheck
// All and its keys.
#include "frmManageObjectNames.h"
#include "ui_frmManageObjectNames.h"

#include "CDatabaseSchema.h"
#include "CListView.h"
#include "IUserInterface.h"
#include "modDialogControls.h"
#include "modIconRegistry.h"
#include "modInputCodes.h"
#include "modListViewUtilities.h"
#include "modUtilities.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>

using namespace objectmanagers;

namespace {

// Lists the named objects of the document with a picture for their custom-name state, and turns
// Space, a click on the picture and the check box into toggles on the document. The picture value
// kept in each row's item data is the state the toggles and the check box read, so it has to be
// refreshed after a write. A single toggle reloads the list itself; a Check All run toggles
// without reloading and refills once at the end. After a refill, AfterRefill works out the check
// box again from the new pictures.
constexpr int kNameIconRole = Qt::UserRole + 2;
// Columns count from 0: Custom 0, Full Name 1, Root Name 2, Type 3. Must follow the order given in
// InitializeListView, since editing and toggling find the object's kind from this cell's text.
constexpr int kNameTypeColumn = 3;

} // namespace

frmManageObjectNames::frmManageObjectNames(QWidget* parent)
    : CObjectManagerForm(QStringLiteral("frmManageObjectNames"), parent),
      m_ui(std::make_unique<Ui::frmManageObjectNames>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("frmManageObjectNames"));
    Clear();
    Ui::frmManageObjectNames& ui = *m_ui;
    MakeHintLabel(ui.lblDoubleClick);
    QFont small = ui.btnCancelCheckAll->font();
    // Scales the font by 8.25 / 9.75, so a 9.75 point font becomes 8.25 and a 13 point font
    // becomes 11.
    small.setPointSizeF(small.pointSizeF() * 8.25 / 9.75);
    ui.btnCancelCheckAll->setFont(small);
    SetUpFrame(ui.cmbFilter, ui.lvwObjects, ui.pbProgress, ui.btnCancelCheckAll, ui.btnOK, ui.btnCancel);
    // QCheckBox emits clicked for a user's click but not for setCheckState, so SetCheckAllState
    // does not start a run.
    connect(ui.chkCheckAll, &QCheckBox::clicked, this, [this] { chkCheckAll_Click(); });
    // Mouse events of an item view arrive at its viewport, not at the view, so the filter has to
    // sit there.
    ui.lvwObjects->viewport()->installEventFilter(this);
    HandleGetMinMaxInfoEvent(this, 6600, 6600);
    // The minimum size is read after the call above; the dialog opens at 432 by 461 or at the
    // minimum where that is larger.
    resize(std::max(minimumWidth(), 432), std::max(minimumHeight(), 461));
}

frmManageObjectNames::~frmManageObjectNames()
{
    // Runs before the members are destroyed, so the layout object still exists here.
    Clear();
}

void frmManageObjectNames::SetFormValues(CDatabaseSchema* document)
{
    SetDocument(document);
}

// ---- the list -------------------------------------------------------------------------------

void frmManageObjectNames::InitializeListView()
{
    // One row at a time, as Space and Ctrl+E act on the current item alone.
    List()->setSelectionMode(QAbstractItemView::SingleSelection);
    SetUpColumns({QStringLiteral("Custom"), QStringLiteral("Full Name"), QStringLiteral("Root Name"),
                  QStringLiteral("Type")},
                 1);
}

void frmManageObjectNames::LoadFilterEntries()
{
    QStringList texts;
    std::vector<int32_t> kinds;
    // The two lists grow in step: the text at an index belongs to the kind at the same index.
    for (const udtFilterEntry& entry : NameManagerFilterEntries()) {
        texts.append(entry.text);
        kinds.push_back(entry.kind);
    }
    LoadFilter(texts, kinds);
}

void frmManageObjectNames::LoadObjectList()
{
    // Only adds rows; it does not empty the list first.
    CListView* list = List();
    // The three pictures are looked up once per refill.
    const int size = list->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, list);
    const QIcon checked = IconRegistryIcon(CustomIconKey(enuCustomIcon::CheckedBold));
    const QIcon unchecked = IconRegistryIcon(CustomIconKey(enuCustomIcon::UnCheckedBold));
    // The picture for rows that cannot be switched is drawn in disabled mode at the small icon
    // size, so it looks greyed.
    const QIcon xed(IconRegistryIcon(CustomIconKey(enuCustomIcon::Xed)).pixmap(size, QIcon::Disabled));
    const QBrush grey(list->palette().color(QPalette::Disabled, QPalette::Text));
    for (const udtNameRow& row : NameManagerRows(*dbsSchema(), FilterKind())) {
        QTreeWidgetItem* item = list->AddItem({QString(), row.fullName, row.rootName, row.typeText});
        // Whatever is neither of the two bold pictures falls through to the crossed one.
        item->setIcon(0, row.icon == enuCustomIcon::CheckedBold ? checked
                         : row.icon == enuCustomIcon::UnCheckedBold ? unchecked
                                                                    : xed);
        if (row.ghosted) {
            // Covers columns 0 to 3; a further column needs this bound raised.
            for (int column = 0; column < 4; ++column)
                item->setForeground(column, grey);
        }
        item->setData(0, IDRole, row.id);
        item->setData(0, KindRole, row.typeText);
        // A QIcon cannot be compared with the enum, so the value is kept beside it for RowIcon.
        // The role must differ from IDRole and KindRole, as all three sit on column 0.
        item->setData(0, kNameIconRole, static_cast<int>(row.icon));
    }
}

void frmManageObjectNames::AfterRefill()
{
    ConfigureCheckAllFunctionality();
}

enuCustomIcon frmManageObjectNames::RowIcon(const QTreeWidgetItem& item)
{
    return static_cast<enuCustomIcon>(item.data(0, kNameIconRole).toInt());
}

int32_t frmManageObjectNames::EditKind(const QTreeWidgetItem& item) const
{
    return KindOfTypeText(item.text(kNameTypeColumn));
}

void frmManageObjectNames::LogUnknownEditKind(const QTreeWidgetItem& item) const
{
    WriteLog(QStringLiteral("frmManageObjectNames::EditObject().  Error.") + textconstants::CRLF
                 + QStringLiteral("Unknown Object Type: ") + item.text(kNameTypeColumn),
             true);
}

// ---- keys and the mouse ------------------------------------------------------------------

bool frmManageObjectNames::HandleListKey(int key, int16_t shift, bool act)
{
    // The result says whether the key belongs to this dialog; with act false the method only
    // answers and changes nothing. Without a current item it claims no key.
    QTreeWidgetItem* item = CurrentItem();
    if (item == nullptr)
        return false;
    if (key == Qt::Key_Space && shift == 0) {
        if (act) {
            SetBusy(true);
            // The toggle reloads the list, which can replace the rows, so item is not used after
            // this call.
            ToggleListItemCheckedState(item, true);
            SetBusy(false);
            FocusList();
        }
        return true;
    }
    // The mask is compared for equality, so Ctrl+Shift+E is not taken.
    if (key == Qt::Key_E && shift == vbCtrlMask) {
        if (act)
            EditObject();
        return true;
    }
    return false;
}

bool frmManageObjectNames::eventFilter(QObject* watched, QEvent* event)
{
    // The release is acted on but not consumed: the event still goes on to the base class below.
    if (watched == List()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        lvwObjects_MouseUp(mouse->button(), mouse->position().toPoint());
    }
    return CObjectManagerForm::eventFilter(watched, event);
}

void frmManageObjectNames::lvwObjects_MouseUp(Qt::MouseButton button, const QPoint& point)
{
    try {
        if (button != Qt::LeftButton || !List()->isEnabled())
            return;
        int32_t row = 0;
        int32_t column = 0;
        bool onIcon = false;
        // Only the picture in column 0 switches; a release on text or on another column leaves the
        // object as it is.
        if (!HitTestListView(List(), point, row, column, onIcon) || column != 0 || !onIcon)
            return;
        SetBusy(true);
        QTreeWidgetItem* item = List()->Item(row);
        // A release need not fall on the current row, so the row is made current before the toggle
        // and its reload.
        List()->setCurrentItem(item);
        ToggleListItemCheckedState(item, true);
        SetBusy(false);
        FocusList();
    } catch (...) {
        LogFailure(QStringLiteral("lvwObjects_MouseUp"));
        // An exception may come between the two calls above, so the busy state is ended here as
        // well.
        SetBusy(false);
    }
}

// ---- switching ------------------------------------------------------------------------------

void frmManageObjectNames::ToggleListItemCheckedState(QTreeWidgetItem* item, bool reload)
{
    // A crossed row gets a message and the document is left alone; for the others the result of
    // ToggleCustomName decides, and only Written marks the dialog dirty. Exceptions end here, so
    // in a bulk run one does not reach the run's callback.
    try {
        if (item == nullptr)
            return;
        const QString typeText = item->text(kNameTypeColumn);
        if (RowIcon(*item) == enuCustomIcon::Xed) {
            const QString message = typeText == QStringLiteral("View")
                ? QStringLiteral("This View uses Manual Edit and does not support the Custom Name Property")
                : QStringLiteral("This object does not support the Custom Name Property: ") + typeText;
            MsgBox(message, vbOKOnly | vbInformation, QStringLiteral("Custom Name Error"));
        } else {
            switch (ToggleCustomName(*dbsSchema(), typeText, item->data(0, IDRole).toInt())) {
            case enuObjectWrite::Written:
                setBlnDirty(true);
                break;
            case enuObjectWrite::UnknownKind:
                WriteLog(QStringLiteral("frmManageObjectNames::ToggleListItemCheckedState().  Error.")
                             + textconstants::CRLF + QStringLiteral("Unknown Object Type: ") + typeText,
                         true);
                break;
            default:
                break;
            }
        }
        // Also runs after a refusal or an unknown kind. HandleCheckAll passes false because it
        // still holds pointers to the rows.
        if (reload)
            LoadObjects(true, false);
    } catch (...) {
        LogFailure(QStringLiteral("ToggleListItemCheckedState"));
    }
}

void frmManageObjectNames::SetCheckAllState(Qt::CheckState state)
{
    // Only code sets the partly checked state: a click on it checks.
    QCheckBox* box = m_ui->chkCheckAll;
    // With tristate on, Qt steps a click through 0, 1, 2 (unchecked, partly, checked). Left on, a
    // click on an unchecked box would stop at partly checked; switched off, it goes straight to
    // checked.
    box->setTristate(state == Qt::PartiallyChecked);
    box->setCheckState(state);
}

void frmManageObjectNames::ConfigureCheckAllFunctionality()
{
    // Makes chkCheckAll_Click return at once while the box is being set. It is cleared after the
    // catch block, so a failure inside the try does not leave the box without effect.
    m_blnConfiguringCheckAll = true;
    try {
        std::vector<enuCustomIcon> icons;
        for (int32_t row = 1; row <= List()->ItemCount(); ++row)
            icons.push_back(RowIcon(*List()->Item(row)));
        SetCheckAllState(CheckAllState(icons));
    } catch (...) {
        LogFailure(QStringLiteral("ConfigureCheckAllFunctionality"));
    }
    m_blnConfiguringCheckAll = false;
}

void frmManageObjectNames::chkCheckAll_Click()
{
    try {
        if (m_blnConfiguringCheckAll)
            return;
        // The click has already changed the box, so with no rows it is put back to unchecked.
        if (List()->ItemCount() == 0) {
            SetCheckAllState(Qt::Unchecked);
            return;
        }
        // This is the state after the click: a partly checked box arrives here as checked and so
        // starts Check All.
        const Qt::CheckState state = m_ui->chkCheckAll->checkState();
        HandleCheckAll(state != Qt::Unchecked);
        SetBusy(true);
        // Refills from the document, so the pictures and the box show what the run really left
        // behind, even if it was stopped.
        LoadObjects(true, false);
        SetBusy(false);
        FocusList();
    } catch (...) {
        LogFailure(QStringLiteral("chkCheckAll_Click"));
        SetBusy(false);
    }
}

void frmManageObjectNames::HandleCheckAll(bool check)
{
    // The picture to look for is the opposite of the goal, because the operation is a toggle:
    // Check All must touch the unchecked rows only.
    const enuCustomIcon wanted = check ? enuCustomIcon::UnCheckedBold : enuCustomIcon::CheckedBold;
    // Each row is judged by the picture it had when the run started.
    std::vector<QTreeWidgetItem*> rows;
    // Other rows are kept as null so that list rows and run positions match. With checked,
    // unchecked, crossed and check true, this gives null, row 2, null, and position 2 reads
    // rows[1]. Crossed rows are never picked, so the run raises no refusal message.
    for (int32_t row = 1; row <= List()->ItemCount(); ++row)
        rows.push_back(RowIcon(*List()->Item(row)) == wanted ? List()->Item(row) : nullptr);
    RunBulk(static_cast<int32_t>(rows.size()), [&](int32_t position) {
        if (QTreeWidgetItem* item = rows[static_cast<size_t>(position - 1)])
            ToggleListItemCheckedState(item, false);
    });
}

void frmManageObjectNames::PrepareForRun(bool idle)
{
    // Called with false for a run and true afterwards. The check box is locked too, so a second
    // run cannot be started by clicking it; progress and its Cancel show only during the run.
    Ui::frmManageObjectNames& ui = *m_ui;
    for (QWidget* control : {static_cast<QWidget*>(ui.cmbFilter), static_cast<QWidget*>(ui.lvwObjects),
                             static_cast<QWidget*>(ui.btnOK), static_cast<QWidget*>(ui.btnCancel),
                             static_cast<QWidget*>(ui.chkCheckAll)})
        control->setEnabled(idle);
    ui.pbProgress->setVisible(!idle);
    ui.btnCancelCheckAll->setVisible(!idle);
    ui.btnCancelCheckAll->setEnabled(!idle);
}
