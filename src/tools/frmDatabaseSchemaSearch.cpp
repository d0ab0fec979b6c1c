// The search window: opening, enabling rules, keys, the search of the chosen scope, replace, edit, goto and the ending.

#include "frmDatabaseSchemaSearch.h"
#include "ui_frmDatabaseSchemaSearch.h"

#include "CDatabaseSchema.h"
#include "CKeyPreview.h"
#include "CListView.h"
#include "CListViewSearchResults.h"
#include "IUserInterface.h"
#include "frmReplaceAllProgress.h"
#include "modGraphicsValues.h"
#include "modIconRegistry.h"
#include "modInputCodes.h"
#include "modListViewUtilities.h"
#include "modSearchAndReplaceUtilities.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QScopeGuard>

namespace {

// Lets the user search a schema document for text, lists the matches in three sortable columns,
// and replaces, edits or jumps to a match. SetFormValues stores the document, the next
// Form_Activate prepares the list, and EndShowing drops the document and the rows. A search runs
// from Search through SearchDatabaseSchema, which freezes and refills the list, to SearchScope,
// which calls one search function per object kind. Replace and EditSelectedResult change the
// document and then search again, so they remember a row by its position and not by its item. The
// Configure methods recompute which controls are enabled from the current texts, options and rows.
constexpr int kSearchAllObjects = 0;
constexpr int kSearchSelectedObjects = 1;
// The three ids only register the radio buttons in the group; the chosen scope is read from the
// buttons themselves.
constexpr int kSearchUserSelection = 2;

} // namespace

// Sets up the controls, the scope group, the list and the fixed size first, and the state last. No
// document is known yet, so the Configure calls at the end leave the "selected objects" option as
// it is; Form_Activate settles it later.
frmDatabaseSchemaSearch::frmDatabaseSchemaSearch(QWidget* parent)
    : CDialogForm(QStringLiteral("frmDatabaseSchemaSearch"), parent),
      m_ui(std::make_unique<Ui::frmDatabaseSchemaSearch>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("frmDatabaseSchemaSearch"));
    SetFrame(Frame::Fixed);
    m_ui->layMain->setStretch(1, 1);
    // The line edit cuts longer text, pasted text included, to 50 characters.
    m_ui->txtFind->setMaxLength(50);
    m_ui->txtReplace->setMaxLength(50);
    // The group makes the three options exclusive and is deleted with the window, its parent.
    m_scope = new QButtonGroup(this);
    m_scope->addButton(m_ui->optSearchIn_0, kSearchAllObjects);
    m_scope->addButton(m_ui->optSearchIn_1, kSearchSelectedObjects);
    m_scope->addButton(m_ui->optSearchIn_2, kSearchUserSelection);
    CListView* list = List();
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setAllColumnsShowFocus(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setUniformRowHeights(true);
    // ForceAllResultColumnsVisible sets the width of the first column itself; a stretching last
    // section would take up the space it works with.
    list->header()->setStretchLastSection(false);
    list->setColumnCount(3);
    list->setHeaderLabels({QStringLiteral("Object Name"), QStringLiteral("Object Type"), QStringLiteral("Match")});
    // The layout must be activated first, or minimumSize could be out of date when the window size
    // is fixed from it.
    layout()->activate();
    const QSize minimum = layout()->minimumSize();
    // At 15 twips per pixel the wanted size is 686 by 587 pixels. The layout's minimum wins where
    // it is larger, because the user cannot enlarge a fixed window to reach controls that were cut
    // off.
    setFixedSize(std::max(TwipsToPixels(10290, TwipsPerPixelX()), minimum.width()),
                 std::max(TwipsToPixels(8805, TwipsPerPixelY()), minimum.height()));
    // Form_Load.
    m_busy.Initialize(this);
    // Must come before the Configure calls: it sets the document to null, which
    // ConfigureSearchInFunctionality tests.
    Clear();
    WireControls();
    ConfigureSearchFunctionality();
    ConfigureSearchInFunctionality();
    ConfigureResultsFunctionality();
}

frmDatabaseSchemaSearch::~frmDatabaseSchemaSearch()
{
    // Form_Unload.
    m_busy.SetBusyCursor(false, true);
    Clear();
}

// Returns to the state before any document was given. The result is 2 until btnOK_Click or
// btnGoto_Click sets 1, and the sort image numbers stay 0 until LoadObjects assigns them. The
// document is only forgotten here, not deleted.
void frmDatabaseSchemaSearch::Clear()
{
    m_dbsSchema = nullptr;
    m_blnOpened = false;
    m_intSortAscendingImage = 0;
    m_intSortDescendingImage = 0;
    SetResult(2);
}

CListView* frmDatabaseSchemaSearch::List() const
{
    return m_ui->lvwResults;
}

// The single list of kind boxes, used for wiring, for enabling and for the "at least one ticked"
// test. A new kind needs its box here and its own branch in SearchScope.
QList<QCheckBox*> frmDatabaseSchemaSearch::KindBoxes() const
{
    const Ui::frmDatabaseSchemaSearch& ui = *m_ui;
    return {ui.chkComments,   ui.chkConstraints,        ui.chkFunctions, ui.chkIndexes,
            ui.chkRules,      ui.chkSchemaProperties,   ui.chkStoredProcedures, ui.chkScripts,
            ui.chkTables,     ui.chkTriggers,           ui.chkTypes,     ui.chkViews};
}

void frmDatabaseSchemaSearch::WireControls()
{
    Ui::frmDatabaseSchemaSearch& ui = *m_ui;
    WireOKCancel(ui.btnOK, ui.btnCancel);
    SetDialogKeys(true);
    // The find text decides about the search button and the replace buttons alike, so both rules
    // are run again.
    connect(ui.txtFind, &QLineEdit::textChanged, this, [this] {
        ConfigureSearchFunctionality();
        ConfigureResultsFunctionality();
    });
    connect(ui.txtReplace, &QLineEdit::textChanged, this, [this] { ConfigureResultsFunctionality(); });
    // Changing the option toggles two buttons, the old one off and the new one on; only the second
    // signal is acted on. The scope rule runs first because it may move the choice back to "all
    // objects", and the search button must be judged by the final choice.
    connect(m_scope, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (!checked)
            return;
        ConfigureSearchInFunctionality();
        ConfigureSearchFunctionality();
    });
    // The clicked signal comes from the user's clicks and not from setChecked, so code that ticks
    // a box must call ConfigureSearchFunctionality itself.
    for (QCheckBox* box : KindBoxes())
        connect(box, &QCheckBox::clicked, this, [this] { ConfigureSearchFunctionality(); });
    connect(ui.btnSearch, &QPushButton::clicked, this, [this] { Search(); });
    CListView* list = List();
    connect(list, &QTreeWidget::itemSelectionChanged, this, [this] { ConfigureResultsFunctionality(); });
    // A click on the row that is already selected changes no selection, so it is wired separately.
    connect(list, &QTreeWidget::itemClicked, this, [this] { ConfigureResultsFunctionality(); });
    connect(list, &QTreeWidget::itemDoubleClicked, this, [this] { EditSelectedResult(); });
    connect(list->header(), &QHeaderView::sectionClicked, this, [this](int column) { lvwResults_ColumnClick(column); });
    connect(ui.btnGoto, &QPushButton::clicked, this, [this] { btnGoto_Click(); });
    connect(ui.btnEdit, &QPushButton::clicked, this, [this] { EditSelectedResult(); });
    connect(ui.btnReplace, &QPushButton::clicked, this, [this] { Replace(); });
    connect(ui.btnReplaceAll, &QPushButton::clicked, this, [this] { ReplaceAll(); });
    // The second function picks out Ctrl+F and Ctrl+R, the two keys HandleKeyDown serves whatever
    // control has the focus.
    m_keys = new CKeyPreview(
        this, [this](QKeyEvent* event) { return HandleKeyDown(event); },
        [](const QKeyEvent* event) {
            const int16_t shift = ShiftState(event->modifiers());
            return shift == vbCtrlMask && (event->key() == Qt::Key_F || event->key() == Qt::Key_R);
        });
}

// Returns true when the key has been dealt with. Ctrl+F and Ctrl+R move the focus and select the
// text, so that typing replaces it. Enter depends on the focus: it searches from the find text,
// replaces from the replace text and clicks a focused push button; anywhere else, the list
// included, it is left unhandled.
bool frmDatabaseSchemaSearch::HandleKeyDown(QKeyEvent* event)
{
    try {
        Ui::frmDatabaseSchemaSearch& ui = *m_ui;
        const int16_t shift = ShiftState(event->modifiers());
        if (shift == vbCtrlMask && event->key() == Qt::Key_F) {
            ui.txtFind->setFocus(Qt::ShortcutFocusReason);
            ui.txtFind->selectAll();
            return true;
        }
        if (shift == vbCtrlMask && event->key() == Qt::Key_R) {
            ui.txtReplace->setFocus(Qt::ShortcutFocusReason);
            ui.txtReplace->selectAll();
            return true;
        }
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
            return false;
        QWidget* focus = focusWidget();
        if (focus == ui.txtFind) {
            // An empty find text (or no kind ticked) searches nothing.
            if (ui.btnSearch->isEnabled())
                Search();
            return true;
        }
        if (focus == ui.txtReplace) {
            // Called without looking at the replace button: Replace itself does nothing without a
            // selected row, a document and a find text.
            Replace();
            return true;
        }
        // Enter on a disabled button still counts as handled but clicks nothing.
        if (auto* button = qobject_cast<QPushButton*>(focus)) {
            if (button->isEnabled())
                button->click();
            return true;
        }
        return false;
    } catch (...) {
        LogFailure(QStringLiteral("Form_KeyDown"));
        return false;
    }
}

// ---- the protocol ----------------------------------------------------------------------

void frmDatabaseSchemaSearch::SetFormValues(CDatabaseSchema* document)
{
    // Clearing the flag makes the next Form_Activate prepare the window again; otherwise it would
    // return at once and show the previous state. The pointer is used until EndShowing, so the
    // document must live at least that long.
    m_blnOpened = false;
    NoteFormValuesGiven();
    m_dbsSchema = document;
}

// Ends one use of the window. The rows go together with the document, because the object ids they
// carry have a meaning only in that document.
void frmDatabaseSchemaSearch::EndShowing()
{
    if (isVisible())
        HideForm();
    m_dbsSchema = nullptr;
    m_blnOpened = false;
    List()->clear();
}

void frmDatabaseSchemaSearch::SetBusy(bool busy)
{
    m_busy.SetBusyCursor(busy);
}

void frmDatabaseSchemaSearch::Form_Activate()
{
    // A window is activated again whenever the user comes back to it. Only the first activation
    // after SetFormValues prepares it, so results, sorting and the dirty flag survive a switch to
    // another window.
    if (m_blnOpened)
        return;
    try {
        repaint();
        SetBusy(true);
        SetResult(2);
        LoadObjects();
        ConfigureResultsFunctionality();
        // Now that the document is known, its selection decides whether "selected objects" can be
        // offered.
        ConfigureSearchInFunctionality();
        setBlnDirty(false);
        SetBusy(false);
        m_ui->txtFind->setFocus(Qt::OtherFocusReason);
        m_ui->txtFind->selectAll();
        // Set last, so that after an exception the next activation tries the preparation again.
        m_blnOpened = true;
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
        SetBusy(false);
    }
}

void frmDatabaseSchemaSearch::LoadObjects()
{
    try {
        CListView* list = List();
        list->Header()->SetImages({{QStringLiteral("SortAscending"), IconRegistryIcon(QStringLiteral("SortAscending"))},
                                   {QStringLiteral("SortDescending"), IconRegistryIcon(QStringLiteral("SortDescending"))}});
        // The numbers count from 1 in the order of the images given above: ascending is 1,
        // descending is 2. Changing that order means changing these two lines.
        m_intSortAscendingImage = 1;
        m_intSortDescendingImage = 2;
        list->clear();
        list->setColumnCount(3);
        list->setHeaderLabels({QStringLiteral("Object Name"), QStringLiteral("Object Type"), QStringLiteral("Match")});
        list->SetSortOrder(1);
        SortListViewByColumnHeader(list, 0, m_intSortAscendingImage, m_intSortDescendingImage);
        list->SetSorted(true);
        list->setHeaderHidden(false);
    } catch (...) {
        LogFailure(QStringLiteral("LoadObjects"));
    }
}

// ---- enabling ---------------------------------------------------------------------------

void frmDatabaseSchemaSearch::ConfigureSearchFunctionality()
{
    try {
        bool enabled = !m_ui->txtFind->text().isEmpty();
        // Only the user selection needs a ticked kind. With the find text "id" and that scope, the
        // button stays disabled while no box is ticked, and the first tick enables it.
        if (enabled && m_ui->optSearchIn_2->isChecked()) {
            enabled = false;
            for (const QCheckBox* box : KindBoxes())
                enabled = enabled || box->isChecked();
        }
        m_ui->btnSearch->setEnabled(enabled);
    } catch (...) {
        LogFailure(QStringLiteral("ConfigureSearchFunctionality"));
    }
}

void frmDatabaseSchemaSearch::ConfigureSearchInFunctionality()
{
    try {
        const bool user = m_ui->optSearchIn_2->isChecked();
        m_ui->fraUserSelection->setEnabled(user);
        // The ticks are kept while the boxes are disabled, so they are back when the user returns
        // to this scope.
        for (QCheckBox* box : KindBoxes())
            box->setEnabled(user);
        if (m_dbsSchema) {
            const bool selected = m_dbsSchema->lngSelectedObjectCount() > 0;
            m_ui->optSearchIn_1->setEnabled(selected);
            // Without selected objects the choice falls back to "all objects". Checking that
            // option fires the group's signal and enters this method again; the second pass finds
            // option 1 unchecked, so it goes no deeper.
            if (!selected && m_ui->optSearchIn_1->isChecked())
                m_ui->optSearchIn_0->setChecked(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("ConfigureSearchInFunctionality"));
    }
}

// The kinds the diagram can be moved to. The rule is used twice: to enable the Goto button, and in
// btnGoto_Click before the window is hidden.
bool frmDatabaseSchemaSearch::CanIGotoItem(int32_t kind)
{
    return kind == enuSchemaObjectComment || kind == enuSchemaObjectForeignKey || kind == enuSchemaObjectTable ||
           kind == enuSchemaObjectView;
}

void frmDatabaseSchemaSearch::ConfigureResultsFunctionality()
{
    try {
        Ui::frmDatabaseSchemaSearch& ui = *m_ui;
        // Edit and Goto need only a row, while both replace buttons also need a find text. An
        // empty replacement text does not disable them, so matches can be replaced by nothing.
        const bool rows = List()->ItemCount() > 0;
        const QTreeWidgetItem* item = SelectedSearchResultItem(List());
        // An empty find text would match everywhere: nothing to replace.
        const bool findText = !ui.txtFind->text().isEmpty();
        ui.btnReplaceAll->setEnabled(rows && findText);
        ui.btnReplace->setEnabled(rows && item != nullptr && findText);
        ui.btnEdit->setEnabled(rows && item != nullptr);
        ui.btnGoto->setEnabled(item != nullptr && CanIGotoItem(SearchResultFromItem(item).lngObjectType));
    } catch (...) {
        LogFailure(QStringLiteral("ConfigureResultsFunctionality"));
    }
}

udtSearchOptions frmDatabaseSchemaSearch::ParseSearchOptions() const
{
    // Read from the controls at each use, so Replace and ReplaceAll work with the boxes as they
    // are ticked now, not as they were when the rows were found.
    udtSearchOptions options;
    options.blnIgnoreCase = m_ui->chkIgnoreCase->isChecked();
    options.blnWholeWord = m_ui->chkFindWholeWord->isChecked();
    options.blnRegularExpression = m_ui->chkUseRegularExpression->isChecked();
    options.blnSelectedOnly = m_ui->optSearchIn_1->isChecked();
    return options;
}

// ---- search -----------------------------------------------------------------------------

void frmDatabaseSchemaSearch::Search()
{
    // Adds the busy cursor around a new search. Replace calls SearchDatabaseSchema directly
    // instead, because it has already set the cursor and wants to keep the sorting.
    SetBusy(true);
    try {
        SearchDatabaseSchema(true);
    } catch (...) {
        LogFailure(QStringLiteral("Search"));
    }
    SetBusy(false);
}

// Adds the matches of the chosen scope to the list. The caller must have checked that there is a
// document, which is dereferenced at once, and that the pattern is valid. The one budget goes to
// every call, so its limit covers the whole search and not each kind separately.
void frmDatabaseSchemaSearch::SearchScope(const udtSearchOptions& options, CSearchBudget& budget)
{
    CDatabaseSchema& document = *m_dbsSchema;
    CListViewSearchResults results(List());
    const QString find = m_ui->txtFind->text();
    const bool ic = options.blnIgnoreCase;
    const bool re = options.blnRegularExpression;
    const bool ww = options.blnWholeWord;
    const Ui::frmDatabaseSchemaSearch& ui = *m_ui;
    if (!ui.optSearchIn_2->isChecked()) {
        const bool selected = options.blnSelectedOnly;
        SearchDatabaseSchemaComments(document, results, find, ic, re, ww, selected, &budget);
        // Only comments, tables and views take the "selected" flag. The other kinds are left out
        // of a search in selected objects altogether, instead of being searched in full.
        if (!selected) {
            SearchDatabaseSchemaConstraints(document, results, find, ic, re, ww, &budget);
            SearchDatabaseSchemaFunctions(document, results, find, ic, re, ww, &budget);
            SearchDatabaseSchemaIndexes(document, results, find, ic, re, ww, &budget);
            SearchDatabaseSchemaRules(document, results, find, ic, re, ww, &budget);
            SearchDatabaseSchemaProperties(document, results, find, ic, re, ww, &budget);
            SearchDatabaseSchemaScripts(document, results, find, ic, re, ww, &budget);
            SearchDatabaseSchemaStoredProcedures(document, results, find, ic, re, ww, &budget);
        }
        SearchDatabaseSchemaTables(document, results, find, ic, re, ww, selected, &budget);
        if (!selected) {
            SearchDatabaseSchemaTriggers(document, results, find, ic, re, ww, &budget);
            SearchDatabaseSchemaTypes(document, results, find, ic, re, ww, &budget);
        }
        SearchDatabaseSchemaViews(document, results, find, ic, re, ww, selected, &budget);
        return;
    }
    // SearchDatabaseSchemaByUserSelection.
    if (ui.chkComments->isChecked())
        SearchDatabaseSchemaComments(document, results, find, ic, re, ww, false, &budget);
    if (ui.chkConstraints->isChecked())
        SearchDatabaseSchemaConstraints(document, results, find, ic, re, ww, &budget);
    if (ui.chkFunctions->isChecked())
        SearchDatabaseSchemaFunctions(document, results, find, ic, re, ww, &budget);
    if (ui.chkIndexes->isChecked())
        SearchDatabaseSchemaIndexes(document, results, find, ic, re, ww, &budget);
    if (ui.chkRules->isChecked())
        SearchDatabaseSchemaRules(document, results, find, ic, re, ww, &budget);
    if (ui.chkTables->isChecked())
        SearchDatabaseSchemaTables(document, results, find, ic, re, ww, false, &budget);
    if (ui.chkTriggers->isChecked())
        SearchDatabaseSchemaTriggers(document, results, find, ic, re, ww, &budget);
    if (ui.chkTypes->isChecked())
        SearchDatabaseSchemaTypes(document, results, find, ic, re, ww, &budget);
    if (ui.chkSchemaProperties->isChecked())
        SearchDatabaseSchemaProperties(document, results, find, ic, re, ww, &budget);
    if (ui.chkScripts->isChecked())
        SearchDatabaseSchemaScripts(document, results, find, ic, re, ww, &budget);
    if (ui.chkStoredProcedures->isChecked())
        SearchDatabaseSchemaStoredProcedures(document, results, find, ic, re, ww, &budget);
    if (ui.chkViews->isChecked())
        SearchDatabaseSchemaViews(document, results, find, ic, re, ww, false, &budget);
}

// Refills the list from the current texts and options. A new search returns the sorting to the
// first column; with False the user's sorting is kept, as Replace needs. With no document or an
// invalid pattern the list is left empty.
void frmDatabaseSchemaSearch::SearchDatabaseSchema(bool newSearch)
{
    CListView* list = List();
    BeginUpdate(list);
    bool thawed = false;
    // Thaws the list when an exception skips the normal path below; without it the list would stay
    // frozen. The flag prevents a second EndUpdate after a normal run.
    const auto thaw = qScopeGuard([&] {
        if (!thawed) {
            EndUpdate(list);
            list->viewport()->update();
        }
    });
    try {
        // Deletes the row items, so a caller must not use an item pointer it took before this
        // call.
        list->clear();
        if (newSearch) {
            list->SetSortOrder(1);
            list->SetSortKey(0);
            SortListViewByColumnHeader(list, 0, m_intSortAscendingImage, m_intSortDescendingImage);
        }
        // Sorting is off while rows are added, so they do not move during the fill, and is
        // switched on again before the list is thawed.
        list->SetSorted(false);
        CSearchBudget budget;
        if (m_dbsSchema) {
            const udtSearchOptions options = ParseSearchOptions();
            if (ValidateSearchPattern(m_ui->txtFind->text(), options.blnIgnoreCase, options.blnRegularExpression,
                                      options.blnWholeWord))
                SearchScope(options, budget);
        }
        ForceAllResultColumnsVisible();
        SelectListViewItem(list, 0, 0, true);
        list->SetSorted(true);
        // The list is thawed here and not left to the guard, so that the rows are already visible
        // behind the message box below.
        thawed = true;
        EndUpdate(list);
        list->viewport()->update();
        ConfigureResultsFunctionality();
        repaint();
        // A stopped search is reported only after the list is complete and painted, because its
        // partial results stay in use.
        if (budget.Stopped())
            MsgBox(QStringLiteral("The search was stopped because the regular expression takes too long.")
                       + textconstants::CRLF + QStringLiteral("The results found so far are listed."),
                   vbExclamation | vbOKOnly, QStringLiteral("Search Error"));
    } catch (...) {
        LogFailure(QStringLiteral("SearchDatabaseSchema"));
    }
}

void frmDatabaseSchemaSearch::ForceAllResultColumnsVisible()
{
    try {
        CListView* list = List();
        AutoSizeListViewColumns(list, true, false);
        const double width = list->viewport()->width();
        const double constant = TwipsToPixels(350, TwipsPerPixelX());
        const double match = fontMetrics().horizontalAdvance(QStringLiteral("Match "));
        // The new width of the first column is worked out from the visible width and the three
        // automatic widths, so the columns must be sized before this. The fraction is cut off:
        // with a header needing 90 pixels, 120.8 gives 120, while 60.5 gives 90.
        const double w1 = FitFirstResultColumn(width, list->columnWidth(0), list->columnWidth(1), list->columnWidth(2),
                                               constant, match);
        // Never narrower than its own header text.
        list->setColumnWidth(0, std::max<int>(int(w1), list->header()->sectionSizeHint(0)));
    } catch (...) {
        LogFailure(QStringLiteral("ForceAllResultColumnsVisible"));
    }
}

void frmDatabaseSchemaSearch::lvwResults_ColumnClick(int column)
{
    try {
        SortListViewByColumnHeader(List(), column, m_intSortAscendingImage, m_intSortDescendingImage);
    } catch (...) {
        LogFailure(QStringLiteral("lvwResults_ColumnClick"));
    }
}

// ---- replace, edit, goto ------------------------------------------------------------------

void frmDatabaseSchemaSearch::Replace()
{
    // Declared outside the try block so that the handler can still put the document back. The
    // method replaces in the selected row only, then searches again and selects the same position.
    std::unique_ptr<CDatabaseSchema> snapshot;
    SetBusy(true);
    try {
        CListView* list = List();
        const QTreeWidgetItem* item = SelectedSearchResultItem(list);
        const QString find = m_ui->txtFind->text();
        const udtSearchOptions options = ParseSearchOptions();
        if (item && m_dbsSchema && !find.isEmpty()
            && ValidateSearchPattern(find, options.blnIgnoreCase, options.blnRegularExpression, options.blnWholeWord)) {
            // Taken before anything is changed; without a snapshot nothing is replaced, since a
            // failure could not be undone.
            snapshot = m_dbsSchema->TakeSnapshot();
            if (snapshot) {
                // The position counts from 1: the third row has index 2 and gives 3. It and the
                // top row are noted now because the search below rebuilds the rows.
                const int32_t position = list->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) + 1;
                const int32_t top = GetListViewTopIndex(list);
                // The row's data is copied out of the item, which the new search deletes.
                const udtSearchResult row = SearchResultFromItem(item);
                const bool replaced = ReplaceDatabaseSchema(*m_dbsSchema, &row, find, m_ui->txtReplace->text(),
                                                            options.blnIgnoreCase, options.blnRegularExpression,
                                                            options.blnWholeWord);
                // A failed replace leaves nothing of itself behind.
                m_dbsSchema->RestoreDatabaseSchema(snapshot.get(), !replaced, true, true, false);
                // From here on the handler finds no snapshot, so an error while the list is
                // refreshed does not undo a replace that succeeded.
                snapshot.reset();
                SearchDatabaseSchema(false);
                // If the replaced row no longer matches, the following row has moved up into its
                // place. With row 3 of 5 gone, the former row 4 is now selected, so repeated
                // replacing works down the list.
                SelectListViewItem(list, position, top, true);
                ConfigureResultsFunctionality();
                if (replaced)
                    setBlnDirty(true);
            }
        }
    } catch (...) {
        LogFailure(QStringLiteral("Replace"));
        // The snapshot is still held only if the error came before the reset above; the document
        // is then restored just as after a failed replace.
        if (snapshot && m_dbsSchema)
            m_dbsSchema->RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
    }
    SetBusy(false);
}

// Replaces in the listed rows and, unlike Replace, does not search again: after a kept run the
// list is emptied. No snapshot is taken here; the called function reports whether its changes were
// kept.
void frmDatabaseSchemaSearch::ReplaceAll()
{
    SetBusy(true);
    try {
        if (m_dbsSchema) {
            const udtSearchOptions options = ParseSearchOptions();
            const bool kept = ReplaceAllDatabaseSchema(*m_dbsSchema, List(), m_ui->txtFind->text(),
                                                       m_ui->txtReplace->text(), options.blnIgnoreCase,
                                                       options.blnRegularExpression, options.blnWholeWord, this);
            // A refused or rolled-back run keeps its rows: they were not replaced.
            if (kept) {
                setBlnDirty(true);
                List()->clear();
            }
        } else {
            List()->clear();
        }
        // Runs after the list may have been emptied, so that buttons which need a row are
        // disabled.
        ConfigureResultsFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("ReplaceAll"));
    }
    SetBusy(false);
}

// Opens the selected row's object for editing and returns whether it was changed. An edit can
// alter names and matches, so the search is run again and the former position is selected.
bool frmDatabaseSchemaSearch::EditSelectedResult()
{
    bool edited = false;
    try {
        CListView* list = List();
        const QTreeWidgetItem* item = SelectedSearchResultItem(list);
        if (item && m_dbsSchema) {
            // Copied before the search deletes the item; the position, counted from 1, is kept for
            // the same reason.
            const udtSearchResult row = SearchResultFromItem(item);
            const int32_t top = GetListViewTopIndex(list);
            const int32_t position = list->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) + 1;
            QString name;
            edited = m_dbsSchema->EditSchemaObject(row.strObjectID.toInt(), row.lngObjectType, name);
            if (edited) {
                setBlnDirty(true);
                // This is a full new search with its own busy cursor, so the sorting returns to
                // the first column.
                Search();
                SelectListViewItem(list, position, top, true);
            }
        }
    } catch (...) {
        LogFailure(QStringLiteral("EditSelectedResult"));
        edited = false;
    }
    ConfigureResultsFunctionality();
    return edited;
}

void frmDatabaseSchemaSearch::btnGoto_Click()
{
    try {
        const QTreeWidgetItem* item = SelectedSearchResultItem(List());
        if (item && m_dbsSchema) {
            const udtSearchResult row = SearchResultFromItem(item);
            // Checked again here, so that the window is not hidden for a kind that cannot be
            // shown.
            if (CanIGotoItem(row.lngObjectType)) {
                // The result is set and the window hidden before the document moves to the object,
                // so the window does not cover it. The list is emptied last; the row was copied
                // before that.
                SetResult(1);
                HideForm();
                int32_t kind = row.lngObjectType;
                m_dbsSchema->SchemaGotoObject(row.strObjectID.toInt(), kind);
                List()->clear();
            }
        }
    } catch (...) {
        LogFailure(QStringLiteral("btnGoto_Click"));
    }
    ConfigureResultsFunctionality();
}

void frmDatabaseSchemaSearch::btnOK_Click()
{
    // The result is set before hiding, so it is already in place for code that continues once the
    // window is gone. The document and the rows stay until EndShowing.
    SetResult(1);
    HideForm();
}
