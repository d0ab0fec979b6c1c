// The naming-convention editor: lifecycle, both lists, Add, Edit and Delete, OK and Cancel.
#include "frmAddEditNamingConvention.h"
#include "ui_frmAddEditNamingConvention.h"

#include "CListView.h"
#include "CNamingConvention.h"
#include "IUserInterface.h"
#include "frmAddEditNamingConventionDataType.h"
#include "frmEditNamingConventionDefaultObject.h"
#include "modDialogControls.h"
#include "modIconRegistry.h"
#include "modInputCodes.h"
#include "modListViewUtilities.h"
#include "modNamingConventionEditorRules.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QKeyEvent>
#include <QScopeGuard>
#include <QTimer>

using namespace namingconventioneditor;

namespace {

// Returns a one-based index into the StateImages keys. QList's indexOf gives -1 for a key that is
// absent, so an unknown key comes out as 0, while the first key gives 1 and the fourth gives 4.
int32_t NamingEditorImageIndex(const QString& key)
{
    return int32_t(ImageListKeys(enuImageList::StateImages).indexOf(key)) + 1;
}

} // namespace

// The signal handlers are connected here, before SetFormValues has supplied a convention, so
// handlers that touch m_convention must cope with null.
frmAddEditNamingConvention::frmAddEditNamingConvention(QWidget* parent)
    : CDialogForm(QStringLiteral("frmAddEditNamingConvention"), parent),
      m_ui(std::make_unique<Ui::frmAddEditNamingConvention>())
{
    m_ui->setupUi(this);
    SetFrame(Frame::FixedLayout);
    setBlnDirty(true);
    WireControls();
}

// The pointer is only cleared, not deleted: it refers either to the caller's object or to the one
// in m_owned, which its unique_ptr frees.
frmAddEditNamingConvention::~frmAddEditNamingConvention()
{
    m_convention = nullptr;
}

CListView* frmAddEditNamingConvention::lvwObjects() const
{
    return m_ui->lvwObjects;
}

CListView* frmAddEditNamingConvention::lvwDataTypes() const
{
    return m_ui->lvwDataTypes;
}

void frmAddEditNamingConvention::WireControls()
{
    Ui::frmAddEditNamingConvention& ui = *m_ui;
    WireOKCancel(ui.btnOK, ui.btnCancel);
    SetDialogKeys(true);
    CTypingLimit::Apply(ui.txtName, 50);
    m_descriptionLimit = CPlainTextLimit::Apply(ui.txtDescription, 1024);
    auto* focus = new CFocusTracker(this);
    focus->SelectAllOnFocus(ui.txtName);
    // The flag set here is what btnOK_Click reads to ignore OK while the description is being
    // typed.
    focus->OnGotFocus(ui.txtDescription, [this] {
        m_blnDescriptionFocus = true;
        // The zero timer puts the selection off until control is back in the event loop. Selecting
        // at once would be undone by a mouse press that gave the box its focus, because the press
        // is handled after the focus change and places the cursor. Using the box as context drops
        // the call if the box is destroyed first.
        QTimer::singleShot(0, m_ui->txtDescription, [this] { m_ui->txtDescription->selectAll(); });
    });
    focus->OnLostFocus(ui.txtDescription, [this] { m_blnDescriptionFocus = false; });
    connect(ui.txtName, &QLineEdit::textChanged, this, [this] {
        // Edits are written straight into the convention as they are typed, not gathered at OK.
        // The loaded flag holds this back while LoadFormControls fills the boxes, so loading does
        // not write the texts back.
        if (blnControlsLoaded() && m_convention)
            m_convention->setStrNamingConventionName(TrimBlanks(m_ui->txtName->text()));
        UpdateCaption();
        // This also runs while the boxes are being filled, which is why Form_Activate clears the
        // dirty flag after loading and not before.
        setBlnDirty(true);
    });
    connect(ui.txtDescription, &QPlainTextEdit::textChanged, this, [this] {
        if (blnControlsLoaded() && m_convention)
            m_convention->setStrDescription(TrimBlanks(m_ui->txtDescription->toPlainText()));
        setBlnDirty(true);
    });
    // Keeps only the frame of the tab in front enabled, so the access keys of the hidden page's
    // controls do not respond. The range checks matter because Qt reports index -1 when there is
    // no current tab, and an unchecked index would read outside the two-element array.
    connect(ui.tabItems, &QTabWidget::currentChanged, this, [this](int index) {
        QFrame* frames[] = {m_ui->fraItems_0, m_ui->fraItems_1};
        if (m_currentTab >= 0 && m_currentTab < 2)
            frames[m_currentTab]->setEnabled(false);
        if (index >= 0 && index < 2)
            frames[index]->setEnabled(true);
        m_currentTab = index;
    });
    connect(ui.btnAddDataType, &QPushButton::clicked, this, [this] { AddDataType(); });
    connect(ui.btnEditDataType, &QPushButton::clicked, this, [this] { EditDataType(); });
    connect(ui.btnDeleteDataType, &QPushButton::clicked, this, [this] { DeleteDataType(); });
    connect(ui.btnEditObject, &QPushButton::clicked, this, [this] { EditObject(); });
    // Both lists pass their key presses through this form's eventFilter and share the same sorting
    // on a header click.
    for (CListView* list : {ui.lvwObjects, ui.lvwDataTypes}) {
        list->installEventFilter(this);
        connect(list->header(), &QHeaderView::sectionClicked, this, [this, list](int column) {
            SortListViewByColumnHeader(list, column, m_intSortAscendingImage, m_intSortDescendingImage);
        });
    }
    connect(ui.lvwDataTypes, &QTreeWidget::itemSelectionChanged, this, [this] { ConfigureDataTypeFunctionality(); });
    connect(ui.lvwObjects, &QTreeWidget::itemSelectionChanged, this, [this] { ConfigureObjectFunctionality(); });
    connect(ui.lvwDataTypes, &QTreeWidget::itemDoubleClicked, this, [this] { EditDataType(); });
    connect(ui.lvwObjects, &QTreeWidget::itemDoubleClicked, this, [this] { EditObject(); });
}

// ---- the protocol --------------------------------------------------------------------------

void frmAddEditNamingConvention::SetFormValues(CNamingConvention* convention, bool add)
{
    NoteFormValuesGiven();
    m_blnAdd = add;
    // A convention handed in is used in place, not copied, so it must stay alive while the dialog
    // works with it. With null the dialog creates an empty convention and owns it through m_owned;
    // m_convention is the pointer to work with in both cases.
    if (convention) {
        m_convention = convention;
    } else {
        m_owned = std::make_unique<CNamingConvention>();
        m_convention = m_owned.get();
    }
}

// Loads the form on its first activation; later activations, such as returning from a sub-dialog,
// only repaint, so edits are not overwritten. The order matters: columns must exist before rows
// are added, and the flags are set once loading has finished.
void frmAddEditNamingConvention::Form_Activate()
{
    try {
        repaint();
        if (blnControlsLoaded())
            return;
        InitializeListViews();
        // Without a convention there is nothing to edit, so the form logs the failure, sets the
        // not-accepted result and hides before a loader can dereference the null pointer.
        if (!m_convention) {
            SetResult(2);
            WriteLog(QStringLiteral("frmAddEditNamingConvention::LoadFormControls(): Invalid Naming Convention"), true);
            HideForm();
            return;
        }
        LoadFormControls();
        ConfigureObjectFunctionality();
        ConfigureDataTypeFunctionality();
        // Result 2 stands until btnOK_Click sets 1, so closing the form by another route does not
        // read as acceptance.
        SetResult(2);
        // Filling the text boxes has just raised the dirty flag through their textChanged
        // handlers; the user has changed nothing yet.
        setBlnDirty(false);
        // From here on the text handlers write into the convention, so this must follow
        // LoadFormControls.
        setControlsLoaded(true);
        m_ui->tabItems->setCurrentIndex(0);
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
    }
}

void frmAddEditNamingConvention::InitializeListViews()
{
    try {
        // The images are added in key order, with an empty icon standing in for an empty key.
        // Skipping that entry would shift the later images away from the indexes
        // NamingEditorImageIndex computes from the same key list.
        ListImageList images;
        for (const QString& key : ImageListKeys(enuImageList::StateImages))
            images.emplace_back(key, key.isEmpty() ? QIcon() : IconRegistryIcon(key));
        m_intSortAscendingImage = NamingEditorImageIndex(QStringLiteral("SortAscending"));
        m_intSortDescendingImage = NamingEditorImageIndex(QStringLiteral("SortDescending"));
        // The column order here must match the texts each loader supplies: type, prefix and suffix
        // for objects, and the strings from DataTypeRowTexts for data types.
        const std::pair<CListView*, QStringList> lists[] = {
            {m_ui->lvwObjects, {QStringLiteral("Objects/Constraints"), QStringLiteral("Prefix"), QStringLiteral("Suffix")}},
            {m_ui->lvwDataTypes,
             {QStringLiteral("Data Type"), QStringLiteral("Prefix"), QStringLiteral("Size"), QStringLiteral("Nullable"),
              QStringLiteral("Identity")}}};
        for (const auto& [list, headers] : lists) {
            list->setRootIsDecorated(false);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            list->setSelectionBehavior(QAbstractItemView::SelectRows);
            list->setAllColumnsShowFocus(true);
            list->setEditTriggers(QAbstractItemView::NoEditTriggers);
            list->setHeaderHidden(false);
            list->Header()->SetImages(images);
            list->clear();
            list->setColumnCount(int(headers.size()));
            list->setHeaderLabels(headers);
            list->SetSorted(true);
            list->SetSortKey(0);
            list->SetSortOrder(1);
            // Goes through the same routine as a header click, with the same pair of image
            // indexes, so the initial sort and later ones are handled alike.
            SortListViewByColumnHeader(list, 0, m_intSortAscendingImage, m_intSortDescendingImage);
        }
    } catch (...) {
        LogFailure(QStringLiteral("InitializeListViews"));
    }
}

void frmAddEditNamingConvention::LoadFormControls()
{
    try {
        // Setting the text fires textChanged, which refreshes the caption; the convention is left
        // alone because the controls do not count as loaded yet.
        m_ui->txtName->setText(TrimBlanks(m_convention->strNamingConventionName()));
        m_descriptionLimit->SetText(TrimBlanks(m_convention->strDescription()));
        LoadNamingConventionItems(true);
    } catch (...) {
        LogFailure(QStringLiteral("LoadFormControls"));
    }
}

// Reads the name from the text box and not from the convention, so the caption is also right
// during loading, when the box is not yet written through.
void frmAddEditNamingConvention::UpdateCaption()
{
    try {
        setWindowTitle((m_blnAdd ? QStringLiteral("Add Naming Convention: ") : QStringLiteral("Edit Naming Convention: ")) +
                       TrimBlanks(m_ui->txtName->text()));
    } catch (...) {
        LogFailure(QStringLiteral("UpdateCaption"));
    }
}

// ---- the lists -----------------------------------------------------------------------------

void frmAddEditNamingConvention::LoadNamingConventionItems(bool keepSelection)
{
    // The two loaders use opposite tests on IsReservedItemName, so an item of the convention
    // belongs to exactly one of the lists.
    LoadNamingConventionObjects(keepSelection);
    LoadNamingConventionDataTypes(keepSelection);
}

namespace {

// One refill of a list: the rows the filter takes, in item order, each with
// its position as item data; the selection and first visible row kept.
template <typename Takes, typename Texts>
void RefillNamingList(CListView* list, const CNamingConvention& convention, bool keepSelection, Takes takes,
                      Texts texts, const QString& procedure)
{
    int32_t top = 0;
    int32_t selected = 0;
    // Must be read before the list is cleared, since clearing deletes the rows. The selection is
    // kept as a one-based row number, with 0 for none, and not as an item: if a new row sorts in
    // above the selected one, the same number then names a different item.
    if (keepSelection) {
        top = GetListViewTopIndex(list);
        const QList<QTreeWidgetItem*> rows = list->selectedItems();
        selected = rows.isEmpty() ? 0 : int32_t(list->indexOfTopLevelItem(rows.first())) + 1;
    }
    try {
        list->setUpdatesEnabled(false);
        // The guard turns painting back on however the block is left. Without it, an exception
        // from a filter or from building the texts would leave the list frozen.
        const auto thawed = qScopeGuard([list] {
            list->setUpdatesEnabled(true);
            list->update();
        });
        list->clear();
        for (int32_t position = 1; position <= convention.lngNamingConventionItemsCount(); ++position) {
            const udtNamingConventionItem item = convention.udtNamingConventionItems(position);
            if (!takes(item))
                continue;
            QTreeWidgetItem* row = list->AddItem(texts(item));
            // Row and position differ because the filter skips items and the list is sorted. If
            // item 1 is reserved and items 2 and 3 are data types, the data type list has two rows
            // holding 2 and 3, in whichever order the sort puts them.
            row->setData(0, frmAddEditNamingConvention::kItemPositionRole, position);
        }
        AutoSizeListViewColumns(list, true, false);
    } catch (...) {
        ReportFailure(QStringLiteral("frmAddEditNamingConvention::") + procedure);
    }
    // Runs even after a failed refill, for whatever rows were added; an empty list has nothing to
    // select.
    if (list->ItemCount() > 0)
        SelectListViewItem(list, selected, top, true);
}

} // namespace

void frmAddEditNamingConvention::LoadNamingConventionObjects(bool keepSelection)
{
    if (!m_convention)
        return;
    const CNamingConvention& convention = *m_convention;
    RefillNamingList(
        m_ui->lvwObjects, convention, keepSelection,
        [&convention](const udtNamingConventionItem& item) { return convention.IsReservedItemName(item.strType); },
        [](const udtNamingConventionItem& item) {
            return QStringList{item.strType.trimmed(), item.strPrefix.trimmed(), item.strSuffix.trimmed()};
        },
        QStringLiteral("LoadNamingConventionObjects"));
    // Refilling replaces the rows, so the button state is worked out again from the selection that
    // results.
    ConfigureObjectFunctionality();
}

void frmAddEditNamingConvention::LoadNamingConventionDataTypes(bool keepSelection)
{
    if (!m_convention)
        return;
    const CNamingConvention& convention = *m_convention;
    RefillNamingList(
        m_ui->lvwDataTypes, convention, keepSelection,
        [&convention](const udtNamingConventionItem& item) { return !convention.IsReservedItemName(item.strType); },
        [](const udtNamingConventionItem& item) { return DataTypeRowTexts(item); },
        QStringLiteral("LoadNamingConventionDataTypes"));
    ConfigureDataTypeFunctionality();
}

void frmAddEditNamingConvention::ConfigureObjectFunctionality()
{
    m_ui->btnEditObject->setEnabled(!m_ui->lvwObjects->selectedItems().isEmpty());
}

void frmAddEditNamingConvention::ConfigureDataTypeFunctionality()
{
    const bool selected = !m_ui->lvwDataTypes->selectedItems().isEmpty();
    m_ui->btnEditDataType->setEnabled(selected);
    m_ui->btnDeleteDataType->setEnabled(selected);
}

// Turns the selected row into the one-based position of its item in the convention, or 0 for no
// usable selection. The stored number is checked against the current count, so with five items a
// row holding 6 gives 0 and is not used to index the convention. Callers treat 0 as nothing to do.
int32_t frmAddEditNamingConvention::SelectedItemPosition(CListView* list) const
{
    const QList<QTreeWidgetItem*> rows = list->selectedItems();
    if (rows.isEmpty() || !m_convention)
        return 0;
    const int32_t held = rows.first()->data(0, kItemPositionRole).toInt();
    return held >= 1 && held <= m_convention->lngNamingConventionItemsCount() ? held : 0;
}

// Finds a row by the position it stores, because sorting makes the row number unpredictable after
// an addition or edit. If no row holds that position the selection stays as it was.
void frmAddEditNamingConvention::SelectRowOfPosition(CListView* list, int32_t position)
{
    for (int32_t row = 1; row <= list->ItemCount(); ++row) {
        if (list->Item(row)->data(0, kItemPositionRole).toInt() == position) {
            SelectListViewItem(list, row, GetListViewTopIndex(list), true);
            list->scrollToItem(list->Item(row));
            return;
        }
    }
}

// Returning true consumes the key press. Keys that are not list commands go on to the base class,
// so ordinary list navigation is not swallowed here.
bool frmAddEditNamingConvention::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int16_t virtualKey = VirtualKeyCode(key->key());
        const int16_t shift = ShiftState(key->modifiers());
        if (watched == m_ui->lvwDataTypes && lvwDataTypes_KeyDown(virtualKey, shift))
            return true;
        if (watched == m_ui->lvwObjects && lvwObjects_KeyDown(virtualKey, shift))
            return true;
    }
    return CDialogForm::eventFilter(watched, event);
}

// True means the key was recognised as a command, even if the command then did nothing, such as
// Edit with no row selected.
bool frmAddEditNamingConvention::lvwDataTypes_KeyDown(int16_t virtualKey, int16_t shift)
{
    switch (DataTypeListKey(virtualKey, shift)) {
    case ListKeyAction::Add:
        AddDataType();
        return true;
    case ListKeyAction::Edit:
        EditDataType();
        return true;
    case ListKeyAction::Delete:
        DeleteDataType();
        return true;
    default:
        return false;
    }
}

bool frmAddEditNamingConvention::lvwObjects_KeyDown(int16_t virtualKey, int16_t shift)
{
    if (!ObjectListEditKey(virtualKey, shift))
        return false;
    EditObject();
    return true;
}

// ---- Add, Edit and Delete ------------------------------------------------------------------

void frmAddEditNamingConvention::AddDataType()
{
    try {
        if (!m_convention)
            return;
        // The blank item is added to a copy, so cancelling the sub-dialog simply discards the copy
        // and the current convention never contains a half-filled entry.
        auto copy = std::make_unique<CNamingConvention>(*m_convention, CNamingConvention::CopyOf{});
        const int32_t position = copy->AddItem(QString(), QString(), QString(), 0, QStringLiteral("0"), 0, 0, false,
                                               false, 1, 1);
        // Declared after the copy it points into, so the dialog is destroyed first when the block
        // ends.
        frmAddEditNamingConventionDataType dialog;
        dialog.SetFormValues(true, copy.get(), position);
        dialog.ShowDialogModal();
        repaint();
        if (dialog.GetResult() == 1) {
            // Taking over the copy frees any convention the dialog owned before, which
            // m_convention may still point to; the next line must follow at once. After an
            // accepted addition m_convention refers to the dialog's own object, no longer to the
            // one handed to SetFormValues.
            m_owned = std::move(copy);
            m_convention = m_owned.get();
            LoadNamingConventionDataTypes(true);
            // The refill restores the old row number, so the new item has to be selected by its
            // position.
            SelectRowOfPosition(m_ui->lvwDataTypes, position);
            setBlnDirty(true);
        }
        ConfigureDataTypeFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("AddDataType"));
    }
}

void frmAddEditNamingConvention::EditDataType()
{
    try {
        const int32_t position = SelectedItemPosition(m_ui->lvwDataTypes);
        if (position > 0) {
            frmAddEditNamingConventionDataType dialog;
            // Unlike AddDataType, this hands over the working convention itself and not a copy.
            dialog.SetFormValues(false, m_convention, position);
            dialog.ShowDialogModal();
            repaint();
            if (dialog.GetResult() == 1) {
                LoadNamingConventionDataTypes(true);
                // An edited name can move the row within the sorted list, so the item is found
                // again by position.
                SelectRowOfPosition(m_ui->lvwDataTypes, position);
                setBlnDirty(true);
            }
        }
        ConfigureDataTypeFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("EditDataType"));
    }
}

void frmAddEditNamingConvention::DeleteDataType()
{
    try {
        CListView* list = m_ui->lvwDataTypes;
        const int32_t position = SelectedItemPosition(list);
        if (position > 0) {
            // Taken before the deletion because the refill destroys the rows. This is the row on
            // screen, not the item's position: item 7 may well stand in row 2. A position above 0
            // guarantees that a row is selected.
            const int32_t row = int32_t(list->indexOfTopLevelItem(list->selectedItems().first())) + 1;
            // If the convention refuses the deletion, the list and the dirty flag are left
            // untouched.
            if (m_convention->DeleteNamingConventionItem(position, true)) {
                LoadNamingConventionDataTypes(true);
                HighlightNextInListView(list, row);
                setBlnDirty(true);
            }
        }
        ConfigureDataTypeFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("DeleteDataType"));
    }
}

void frmAddEditNamingConvention::EditObject()
{
    try {
        const int32_t position = SelectedItemPosition(m_ui->lvwObjects);
        if (position <= 0)
            return;
        frmEditNamingConventionDefaultObject dialog;
        // The sub-dialog receives the item alone, not the convention. Its result is written back
        // below only when it was accepted, so cancelling changes nothing.
        dialog.SetFormValues(m_convention->udtNamingConventionItems(position));
        dialog.ShowDialogModal();
        repaint();
        if (dialog.GetResult() == 1) {
            udtNamingConventionItem item = dialog.GetFormValues();
            m_convention->UpdateNamingConventionItem(item, position);
            LoadNamingConventionObjects(true);
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("EditObject"));
    }
}

// ---- OK and Cancel -------------------------------------------------------------------------

void frmAddEditNamingConvention::btnOK_Click()
{
    // While the description has the focus OK does nothing; the focus-loss handler clears the flag,
    // after which OK works again.
    if (m_blnDescriptionFocus)
        return;
    // The result is set before hiding, so it is in place when the caller looks at it after the
    // modal call returns. The edits are already in the convention, so there is nothing left to
    // copy.
    SetResult(1);
    HideForm();
}

// The form's dirty flag is only raised here, never cleared, so a change noted by the form alone
// still counts when the base class handles the cancel.
void frmAddEditNamingConvention::btnCancel_Click()
{
    // The convention's own changed flag asks as well: a new one always does.
    if (m_convention && m_convention->blnDirty())
        setBlnDirty(true);
    CDialogForm::btnCancel_Click();
}
