// Manage Naming Conventions: the folder's ".xnc" files and the Add, Edit, Delete and Copy commands.
#include "frmManageNamingConventions.h"
#include "ui_frmManageNamingConventions.h"

#include "CKeyPreview.h"
#include "CNamingConvention.h"
#include "CToolTip.h"
#include "IMainWindowServices.h"
#include "IUserInterface.h"
#include "modApplicationSettings.h"
#include "modInputCodes.h"
#include "modManageDialogRules.h"
#include "modNamingConventionLists.h"
#include "modUtilitiesForms.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QScopeGuard>

using managedialogs::FrameCommand;
using managedialogs::FrameList;
using textconstants::CRLF;

namespace {

// Lists the naming convention files of one folder and adds, edits, copies and deletes them on
// disk. The first activation fills the folder box and the list; after that each command works on
// the selected file name, and the list is reloaded or trimmed to match the folder. Buttons, double
// clicks and keys lead to the same command methods, so these check the selection themselves. Edits
// and deletions are also passed on to the main window, which may have the convention open.
const QString kDefaultConventionFile = QStringLiteral("Default Naming Convention.xnc");
// Placeholder text for the folder box, shown until Form_Activate puts in the real directory.
const QString kFolderDesignText = QStringLiteral("Application Path\\NamingConventions");

} // namespace

// Wires the controls and leaves the dialog empty; reading the folder waits for the first
// activation. The widgets must exist before Clear runs at the end, because it writes to them.
frmManageNamingConventions::frmManageNamingConventions(QWidget* parent)
    : CDialogForm(QStringLiteral("frmManageNamingConventions"), parent),
      m_ui(std::make_unique<Ui::frmManageNamingConventions>())
{
    m_ui->setupUi(this);
    Ui::frmManageNamingConventions& ui = *m_ui;
    setObjectName(QStringLiteral("frmManageNamingConventions"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The layout holds the window at its preferred size, so the user can't resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // There is no OK button. Close takes the cancel role and reaches btnCancel_Click.
    WireOKCancel(nullptr, ui.btnClose);
    SetDialogKeys(true);
    // Gives the folder box the button colour as its background, so that it looks like part of the
    // form and not like a field to fill in.
    QPalette palette = ui.txtNamingConventionsDirectory->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    ui.txtNamingConventionsDirectory->setPalette(palette);
    ui.txtNamingConventionsDirectory->installEventFilter(this);
    connect(ui.lstNamingConventions, &QListWidget::itemSelectionChanged, this, [this] { ConfigureFunctionality(); });
    connect(ui.btnAdd, &QPushButton::clicked, this, [this] { AddNamingConvention(); });
    connect(ui.btnEdit, &QPushButton::clicked, this, [this] { EditNamingConvention(); });
    connect(ui.btnDelete, &QPushButton::clicked, this, [this] { DeleteSelectedNamingConvention(); });
    connect(ui.btnCopy, &QPushButton::clicked, this, [this] { CopyNamingConvention(); });
    // The filter goes on the viewport, not on the list, because Qt delivers an item view's mouse
    // events to its viewport.
    ui.lstNamingConventions->viewport()->installEventFilter(this);
    // One handler serves both callbacks below. With act true it carries out the key's command;
    // with act false it only tells whether the key would be consumed, so the two answers can't
    // drift apart.
    const auto keys = [this](int key, int16_t shift, bool act) { return lstNamingConventions_KeyDown(key, shift, act); };
    new CKeyPreview(
        ui.lstNamingConventions,
        [keys](QKeyEvent* event) { return keys(event->key(), ShiftState(event->modifiers()), true); },
        [keys](const QKeyEvent* event) { return keys(event->key(), ShiftState(event->modifiers()), false); });
    // Form_Load.
    Clear();
    // No inputs: the first show runs the first activation.
    NoteFormValuesGiven();
}

// Clear still needs the widgets, which live until the destructor body has finished. It also takes
// down the tool tip before the box it is attached to goes away.
frmManageNamingConventions::~frmManageNamingConventions()
{
    Clear();
}

// Returns the dialog to its unloaded state. Resetting the loaded flag makes the next Form_Activate
// read the folder again.
void frmManageNamingConventions::Clear()
{
    setControlsLoaded(false);
    if (m_clsToolTip) {
        m_clsToolTip->Destroy();
        m_clsToolTip.reset();
    }
    m_ui->txtNamingConventionsDirectory->setText(kFolderDesignText);
    m_ui->lstNamingConventions->clear();
    setBlnDirty(false);
}

QListWidget* frmManageNamingConventions::List() const
{
    return m_ui->lstNamingConventions;
}

void frmManageNamingConventions::btnCancel_Click()
{
    // Close: nothing to ask, nothing to answer.
    HideForm();
}

// Loads the dialog once; later activations return at once while the loaded flag is set. The flag
// is set last, so if an exception interrupts the loading, the next activation tries again.
void frmManageNamingConventions::Form_Activate()
{
    if (blnControlsLoaded())
        return;
    try {
        SetBusyCursor(this, true);
        // The guard restores the cursor however the method is left, by return or by exception. The
        // command methods below use the same pattern.
        const auto idle = qScopeGuard([this] { SetBusyCursor(this, false); });
        // Paints the window straight away, so that it doesn't stay blank while the folder is read.
        repaint();
        QLineEdit* box = m_ui->txtNamingConventionsDirectory;
        box->setText(GetNamingConventionDirectory());
        m_clsToolTip = std::make_unique<CToolTip>();
        m_clsToolTip->setEnuIcon(1);
        m_clsToolTip->setEnuStyle(1);
        m_clsToolTip->setLngDelayTime(500);
        m_clsToolTip->setLngVisibleTime(4000);
        // Removes the box's own Qt tool tip, which would otherwise appear alongside the one
        // created here.
        box->setToolTip(QString());
        m_clsToolTip->setStrTipTitle(QStringLiteral("Naming Convention Directory:"));
        // The tip repeats the text of the box, so the directory must be in the box by now. It lets
        // a path too long for the box be read in full.
        m_clsToolTip->setStrTipText(box->text());
        m_clsToolTip->CreateToolTip(box);
        LoadNamingConventions(QString(), true);
        setControlsLoaded(true);
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
    }
}

bool frmManageNamingConventions::eventFilter(QObject* watched, QEvent* event)
{
    QLineEdit* box = m_ui->txtNamingConventionsDirectory;
    if (watched == box) {
        if (event->type() == QEvent::FocusIn) {
            // Tab passes the box by once it has had the focus.
            box->setFocusPolicy(Qt::ClickFocus);
        } else if (event->type() == QEvent::FocusOut) {
            // Brings the start of the path back into view and removes the highlight when the focus
            // leaves.
            box->setCursorPosition(0);
            box->deselect();
        }
    } else if (watched == m_ui->lstNamingConventions->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // The edit is queued so that it runs from the event loop once the mouse event is finished,
        // not inside this filter where its windows would open in mid-event. Returning true keeps
        // the list from handling the double click as well.
        QMetaObject::invokeMethod(
            this, [this] { EditNamingConvention(); }, Qt::QueuedConnection);
        return true;
    }
    return CDialogForm::eventFilter(watched, event);
}

QString frmManageNamingConventions::SelectedName() const
{
    const QList<QListWidgetItem*> selected = List()->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

// Rebuilds the list from the folder, sorts it and makes sure a row is selected if there is one.
// The file name and reportEmpty go on to the loader; callers pass an empty name when they have no
// particular file in mind.
void frmManageNamingConventions::LoadNamingConventions(const QString& fileName, bool reportEmpty)
{
    try {
        QListWidget* list = List();
        {
            // Signals are blocked while the list changes, so the buttons are updated once at the
            // end and not for every intermediate selection.
            const QSignalBlocker quiet(list);
            LoadListBoxWithLocalNamingConventions(list, this, fileName, reportEmpty);
            SortListBox(list);
            // This must follow the sort, so that row 0 is the first name in sorted order.
            if (list->count() > 0 && list->selectedItems().isEmpty())
                list->setCurrentRow(0);
            // In Qt the current item and the selected item are separate states. The commands go by
            // the selection, so the current row is selected explicitly.
            if (list->currentItem() != nullptr)
                list->currentItem()->setSelected(true);
        }
        ConfigureFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("LoadNamingConventions"));
    }
}

// Edit, Delete and Copy share one condition, based on the number of rows and whether one is
// selected. Add is left alone, as it needs no selection.
void frmManageNamingConventions::ConfigureFunctionality()
{
    try {
        const bool on = managedialogs::FrameEditDeleteEnabled(FrameList::NamingConventions, List()->count(),
                                                              !List()->selectedItems().isEmpty());
        m_ui->btnEdit->setEnabled(on);
        m_ui->btnDelete->setEnabled(on);
        m_ui->btnCopy->setEnabled(on);
    } catch (...) {
        LogFailure(QStringLiteral("ConfigureFunctionality"));
    }
}

void frmManageNamingConventions::AddNamingConvention()
{
    try {
        SetBusyCursor(this, true);
        const auto idle = qScopeGuard([this] { SetBusyCursor(this, false); });
        CNamingConvention convention;
        // Saving is tried only if the add went through, and the list is reloaded only if the file
        // was saved. The name is read after saving, so the reload gets the name the convention
        // holds by then.
        if (convention.AddNamingConvention() && convention.SaveNamingConvention(true))
            LoadNamingConventions(convention.strFilename(), false);
    } catch (...) {
        LogFailure(QStringLiteral("AddNamingConvention"));
    }
}

// Checks the selection and the file, loads the convention, lets the user edit it and writes it
// back. Each failed step ends the method before anything is saved.
void frmManageNamingConventions::EditNamingConvention()
{
    try {
        SetBusyCursor(this, true);
        const auto idle = qScopeGuard([this] { SetBusyCursor(this, false); });
        // The Edit button is disabled without a selection, but keys and double clicks don't go
        // through the button, so the case is handled here.
        if (List()->selectedItems().isEmpty()) {
            MsgBox(QStringLiteral("You must select a Naming Convention to edit."), vbOKOnly | vbExclamation,
                   QStringLiteral("Edit Naming Convention Error"));
            repaint();
            return;
        }
        const QString fileName = SelectedName();
        const QString folder = GetNamingConventionDirectory();
        // The folder and the name are joined without a separator, so the directory has to end with
        // one. A file that has gone since the list was filled is logged, and the list is reloaded
        // to drop it.
        if (!QFileInfo(folder + fileName).isFile()) {
            WriteLog(QStringLiteral("File not found: ") + fileName, true);
            LoadNamingConventions(fileName, true);
            return;
        }
        CNamingConvention convention;
        if (!convention.LoadNamingConventionFromFile(fileName)) {
            LoadNamingConventions(fileName, false);
            return;
        }
        if (!convention.EditNamingConvention())
            return;
        // The file written is the file that was loaded, not the one the
        // file's own attribute names.
        convention.setStrFilename(fileName);
        if (!convention.SaveNamingConvention(false))
            return;
        // Reached only after a successful save, so the main window rereads the finished file.
        MainWindowServices().ReloadOpenNamingConvention(convention.strFilename());
        if (convention.strFilename() != fileName)
            LoadNamingConventions(convention.strFilename(), false);
    } catch (...) {
        LogFailure(QStringLiteral("EditNamingConvention"));
    }
}

QString frmManageNamingConventions::DefaultDeleteQuestion()
{
    return QStringLiteral("You have choosen to delete the Default Naming Convention.  ") + CRLF + CRLF +
           QStringLiteral(
               "If you continue any changes you have made will be discarded and the file will be deleted.  ") +
           CRLF +
           QStringLiteral(
               "However, a new Default Naming Convention will be automatically recreated by the application.") +
           CRLF + CRLF + QStringLiteral("Do you want to continue?");
}

// Only Yes counts as consent. If asking fails with an exception the answer is false, and the file
// stays.
bool frmManageNamingConventions::ConfirmDeleteDefaultNamingConvention()
{
    try {
        return MsgBox(DefaultDeleteQuestion(), vbYesNo | vbDefaultButton1,
                      QStringLiteral("Delete Default Naming Convention?")) == vbYes;
    } catch (...) {
        LogFailure(QStringLiteral("ConfirmDeleteDefaultNamingConvention"));
        return false;
    }
}

// Returns true only if the file was recycled; a missing file, a refusal and an exception all give
// false. The flag defaultDeleted is set as soon as the user agrees, before the file is touched, so
// it means something only when the result is true.
bool frmManageNamingConventions::DeleteNamingConvention(const QString& folder, const QString& fileName,
                                                        bool& defaultDeleted)
{
    try {
        defaultDeleted = false;
        const QString path = folder + fileName;
        if (!QFileInfo(path).isFile())
            return false;
        if (fileName == kDefaultConventionFile) {
            defaultDeleted = ConfirmDeleteDefaultNamingConvention();
            if (!defaultDeleted)
                return false;
        }
        return RecycleFile(path, true);
    } catch (...) {
        LogFailure(QStringLiteral("DeleteNamingConvention"));
        return false;
    }
}

void frmManageNamingConventions::DeleteSelectedNamingConvention()
{
    try {
        SetBusyCursor(this, true);
        const auto idle = qScopeGuard([this] { SetBusyCursor(this, false); });
        QListWidget* list = List();
        if (list->selectedItems().isEmpty()) {
            MsgBox(QStringLiteral("You must select a Naming Convention to delete."), vbOKOnly | vbExclamation,
                   QStringLiteral("Delete Naming Convention Error"));
            repaint();
            return;
        }
        // Row and name both come from the selection, so they are taken before the item is removed.
        int32_t index = list->row(list->selectedItems().first());
        QString fileName = SelectedName();
        bool defaultDeleted = false;
        if (!DeleteNamingConvention(GetNamingConventionDirectory(), fileName, defaultDeleted))
            return;
        {
            // Removing the item changes the selection, and the blocked signal keeps the buttons
            // from being updated halfway. takeItem hands the item to the caller, which has to
            // delete it.
            const QSignalBlocker quiet(list);
            delete list->takeItem(index);
        }
        // The index now points at the row that moved up: after row 2 of five is removed, row 2
        // holds the former row 3. The buttons are then updated by hand for the new selection.
        HighlightNextInListBox(list, index);
        ConfigureFunctionality();
        MainWindowServices().RemoveDeletedNamingConvention(fileName);
        // The application creates a new default convention after the old one is deleted. The wait
        // comes before the reload to give that file time to appear in the folder.
        if (defaultDeleted) {
            API_Wait(500);
            LoadNamingConventions(QString(), true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("DeleteSelectedNamingConvention"));
    }
}

// Loads the selected file, renames it in memory and saves it under the new name, so the original
// stays as it is. Without a selection it does nothing and, unlike Edit and Delete, shows no
// message.
void frmManageNamingConventions::CopyNamingConvention()
{
    try {
        SetBusyCursor(this, true);
        const auto idle = qScopeGuard([this] { SetBusyCursor(this, false); });
        if (List()->selectedItems().isEmpty())
            return;
        const QString fileName = SelectedName();
        CNamingConvention convention;
        if (!convention.LoadNamingConventionFromFile(fileName))
            return;
        // Both the file name and the name kept inside the convention get the prefix: "Sales.xnc"
        // becomes "Copy of Sales.xnc", and copying that gives "Copy of Copy of Sales.xnc".
        convention.setStrFilename(QStringLiteral("Copy of ") + fileName);
        convention.setStrNamingConventionName(QStringLiteral("Copy of ") + convention.strNamingConventionName());
        if (convention.SaveNamingConvention(true))
            LoadNamingConventions(convention.strFilename(), true);
    } catch (...) {
        LogFailure(QStringLiteral("CopyNamingConvention"));
    }
}

// Translates a key into a command and returns whether the key is used up. That answer comes from
// the key mapping alone and doesn't depend on whether the command succeeded. After an exception
// the key counts as not consumed.
bool frmManageNamingConventions::lstNamingConventions_KeyDown(int key, int16_t shift, bool act)
{
    try {
        const managedialogs::FrameKeyAction action =
            managedialogs::MapFrameListKey(FrameList::NamingConventions, key, shift);
        if (act) {
            switch (action.command) {
            case FrameCommand::Add:
                AddNamingConvention();
                break;
            case FrameCommand::Edit:
                EditNamingConvention();
                break;
            case FrameCommand::Delete:
                DeleteSelectedNamingConvention();
                break;
            case FrameCommand::Copy:
                CopyNamingConvention();
                break;
            default:
                break;
            }
        }
        return action.consumed;
    } catch (...) {
        LogFailure(QStringLiteral("lstNamingConventions_KeyDown"));
        return false;
    }
}
