// The script editor: pages, tabs, OK and Cancel, keys, the syntax check and
// Paste Insert.

#include "frmEditBeforeAfterScripts.h"
#include "ui_frmEditBeforeAfterScripts.h"

#include "CComboBoxObjectListTarget.h"
#include "CDatabaseSchema.h"
#include "CKeyPreview.h"
#include "CTable.h"
#include "IUserInterface.h"
#include "ctlSQLTextBox.h"
#include "modEditControlUtilities.h"
#include "modGraphicsValues.h"
#include "modIconRegistry.h"
#include "modInputCodes.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>

using textconstants::CRLF;

namespace {

// The opening size in twips, used by sizeHint: at 15 twips per pixel it is 592 by 533 pixels,
// before the minimum size is applied.
constexpr int32_t kScriptsOpenWidthTwips = 8880;
constexpr int32_t kScriptsOpenHeightTwips = 7995;
constexpr int32_t kScriptPageMaxLength = 64000;

SQLTextBoxSettings ScriptSQLBoxSettings()
{
    return {{QStringLiteral("FontSize"), 9.75}};
}

QIcon ScriptIcon(const QString& key, QStyle::StandardPixmap fallback)
{
    // A key the registry has no icon for comes back as a null icon; the style's standard picture
    // then keeps the button from being blank.
    QIcon icon = IconRegistryIcon(key);
    if (icon.isNull())
        icon = QApplication::style()->standardIcon(fallback);
    return icon;
}

} // namespace

frmEditBeforeAfterScripts::frmEditBeforeAfterScripts(QWidget* parent)
    : CDialogForm(QStringLiteral("frmEditBeforeAfterScripts"), parent),
      m_ui(std::make_unique<Ui::frmEditBeforeAfterScripts>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("frmEditBeforeAfterScripts"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    SetOwnedByMainWindow(true);
    Ui::frmEditBeforeAfterScripts& ui = *m_ui;
    // The SQL boxes are created here and not by the layout file, so they go in at position 1 of
    // their page's layout, with stretch 1 to take the spare height. Their frames are their parents
    // and delete them.
    m_rtbBeforeScript = new ctlSQLTextBox(ScriptSQLBoxSettings(), ui.fraScripts_0);
    m_rtbBeforeScript->setObjectName(QStringLiteral("rtbBeforeScript"));
    ui.layBeforeScript->insertWidget(1, m_rtbBeforeScript, 1);
    m_rtbAfterScript = new ctlSQLTextBox(ScriptSQLBoxSettings(), ui.fraScripts_1);
    m_rtbAfterScript->setObjectName(QStringLiteral("rtbAfterScript"));
    ui.layAfterScript->insertWidget(1, m_rtbAfterScript, 1);
    // Text still being typed is known only to the boxes, so the form asks both of them. Edits on
    // pages already left are recorded separately by PageList_Click.
    AddDirtySource([this] { return m_rtbBeforeScript->blnDirty() || m_rtbAfterScript->blnDirty(); });
    // The boxes are added after setupUi and would otherwise come last in the tab order. These
    // calls place each one between its Page Down button and its syntax button.
    setTabOrder(ui.btnBeforeScriptPageDown, m_rtbBeforeScript);
    setTabOrder(m_rtbBeforeScript, ui.btnValidateBeforeScriptSyntax);
    setTabOrder(ui.btnAfterScriptPageDown, m_rtbAfterScript);
    setTabOrder(m_rtbAfterScript, ui.btnValidateAfterScriptSyntax);
    for (QPushButton* button : {ui.btnBeforeScriptPageUp, ui.btnAfterScriptPageUp})
        button->setIcon(ScriptIcon(QStringLiteral("Up"), QStyle::SP_ArrowUp));
    for (QPushButton* button : {ui.btnBeforeScriptPageDown, ui.btnAfterScriptPageDown})
        button->setIcon(ScriptIcon(QStringLiteral("Down"), QStyle::SP_ArrowDown));
    for (QPushButton* button : {ui.btnValidateBeforeScriptSyntax, ui.btnValidateAfterScriptSyntax})
        button->setIcon(ScriptIcon(QStringLiteral("ValidateSyntax"), QStyle::SP_DialogApplyButton));
    for (QLabel* hint : {ui.lblMaximizeBefore, ui.lblMaximizeAfter}) {
        QFont small = hint->font();
        // One point smaller than the label's own font; the floor of 1.0 keeps the size positive,
        // which setPointSizeF requires.
        small.setPointSizeF(std::max(1.0, small.pointSizeF() - 1.0));
        hint->setFont(small);
        hint->setForegroundRole(QPalette::PlaceholderText);
    }
    // Matches the first tab being in front. Afterwards tabScripts_Click swaps the enabled frame,
    // and LoadFormControls enables the Insert button when there are tables.
    ui.fraScripts_1->setEnabled(false);
    ui.btnInsert->setEnabled(false);
    HandleGetMinMaxInfoEvent(this, MinimumHeightTwips, MinimumWidthTwips);
    // Wide enough for the SQL boxes' status bars as well.
    if (QStatusBar* status = m_rtbBeforeScript->sbrStatus()) {
        // The width the dialog needs besides the box itself. With a dialog hint of 500 and a box
        // hint of 300 it is 200, so a status bar 450 wide raises the minimum width to 650.
        const int around = minimumSizeHint().width() - m_rtbBeforeScript->minimumSizeHint().width();
        setMinimumWidth(std::max(minimumWidth(), status->sizeHint().width() + around));
    }
    // Must follow the minimum width above, because sizeHint expands its result to the minimum
    // size.
    resize(sizeHint());
    WireControls();
    Clear();
}

frmEditBeforeAfterScripts::~frmEditBeforeAfterScripts()
{
    Clear();
}

void frmEditBeforeAfterScripts::Clear()
{
    // The schema is borrowed, so clearing only forgets the pointer; the destructor runs through
    // here as well and deletes nothing.
    m_dbsSourceDatabaseSchema = nullptr;
    // 2 is the result until btnOK_Click finds a change, so leaving the form in another way does
    // not report edits.
    SetResult(2);
    m_blnShowBeforeScript = true;
    setControlsLoaded(false);
    m_strBeforeScriptPages.clear();
    m_strAfterScriptPages.clear();
    // Page numbers start at 1, so 0 means that no page is in the box, and PageList_Click then
    // stores no text for it.
    m_lngBeforeScriptPage = 0;
    m_lngAfterScriptPage = 0;
}

void frmEditBeforeAfterScripts::WireControls()
{
    Ui::frmEditBeforeAfterScripts& ui = *m_ui;
    WireOKCancel(ui.btnOK, ui.btnCancel);
    SetDialogKeys(true);
    connect(ui.cmbBeforeScriptPages, &QComboBox::currentIndexChanged, this, [this] { PageList_Click(true); });
    connect(ui.cmbAfterScriptPages, &QComboBox::currentIndexChanged, this, [this] { PageList_Click(false); });
    connect(ui.btnBeforeScriptPageUp, &QPushButton::clicked, this, [this] { BeforeScriptsPageUp(); });
    connect(ui.btnBeforeScriptPageDown, &QPushButton::clicked, this, [this] { BeforeScriptsPageDown(); });
    connect(ui.btnAfterScriptPageUp, &QPushButton::clicked, this, [this] { AfterScriptsPageUp(); });
    connect(ui.btnAfterScriptPageDown, &QPushButton::clicked, this, [this] { AfterScriptsPageDown(); });
    connect(ui.btnValidateBeforeScriptSyntax, &QPushButton::clicked, this, [this] { ValidateSQLSyntax(); });
    connect(ui.btnValidateAfterScriptSyntax, &QPushButton::clicked, this, [this] { ValidateSQLSyntax(); });
    connect(ui.btnInsert, &QPushButton::clicked, this, [this] { CreateTableInsertStatement(); });
    // The signal gives only the new tab, while tabScripts_Click needs the one being left. That one
    // is remembered in m_intCurrentTab, which is updated before the call.
    connect(ui.tabScripts, &QTabWidget::currentChanged, this, [this](int now) {
        const int left = m_intCurrentTab;
        m_intCurrentTab = now;
        tabScripts_Click(left);
    });
    // The handler changes key and shift through references, so it must run inside the emit; a
    // queued call would come too late to take the key from the box.
    connect(m_rtbBeforeScript, &ctlSQLTextBox::KeyDown, this,
            [this](int& key, int& shift) { rtbScript_KeyDown(true, key, shift); }, Qt::DirectConnection);
    connect(m_rtbAfterScript, &ctlSQLTextBox::KeyDown, this,
            [this](int& key, int& shift) { rtbScript_KeyDown(false, key, shift); }, Qt::DirectConnection);
    // Both callbacks use Form_KeyDown. The first carries the key out, the second passes act as
    // false and only learns whether the form would take it, so every shortcut must honour act.
    m_keys = new CKeyPreview(
        this,
        [this](QKeyEvent* event) { return Form_KeyDown(event->key(), ShiftState(event->modifiers()), true); },
        [this](const QKeyEvent* event) {
            return const_cast<frmEditBeforeAfterScripts*>(this)->Form_KeyDown(event->key(),
                                                                                ShiftState(event->modifiers()), false);
        });
}

QSize frmEditBeforeAfterScripts::sizeHint() const
{
    return QSize(TwipsToPixels(kScriptsOpenWidthTwips, TwipsPerPixelX()),
                 TwipsToPixels(kScriptsOpenHeightTwips, TwipsPerPixelY()))
        .expandedTo(minimumSize());
}

// ---- the protocol ----------------------------------------------------------------

void frmEditBeforeAfterScripts::SetFormValues(CDatabaseSchema* document, bool before)
{
    NoteFormValuesGiven();
    try {
        // Clear must run before the two assignments, as it resets both members. It also drops the
        // loaded flag, so the next activation loads the pages of the new schema.
        Clear();
        m_dbsSourceDatabaseSchema = document;
        m_blnShowBeforeScript = before;
    } catch (...) {
        LogFailure(QStringLiteral("SetFormValues"));
    }
}

void frmEditBeforeAfterScripts::GetFormValues(QStringList& beforePages, QStringList& afterPages) const
{
    try {
        // The text on screen may be newer than the stored page, because pages are saved only when
        // the user leaves them. It is merged into copies, which lets this method stay const and be
        // called repeatedly.
        QStringList before = m_strBeforeScriptPages;
        QStringList after = m_strAfterScriptPages;
        // Combo indexes start at 0 and pages at 1: index 2 is page 3 and goes to entry 3. Entry 0
        // of the lists is not a page. With nothing selected the page is 0, and with lists not yet
        // loaded the size test fails, so nothing is written.
        const int beforePage = m_ui->cmbBeforeScriptPages->currentIndex() + 1;
        const int afterPage = m_ui->cmbAfterScriptPages->currentIndex() + 1;
        if (beforePage > 0 && beforePage < before.size())
            before[beforePage] = m_rtbBeforeScript->Text();
        if (afterPage > 0 && afterPage < after.size())
            after[afterPage] = m_rtbAfterScript->Text();
        CopyStringArray(before, beforePages);
        CopyStringArray(after, afterPages);
    } catch (...) {
        LogFailure(QStringLiteral("GetFormValues"));
    }
}

void frmEditBeforeAfterScripts::Form_Activate()
{
    try {
        // Without a schema there is nothing to edit, so the form hides at once with 2.
        if (m_dbsSourceDatabaseSchema == nullptr) {
            SetResult(2);
            HideForm();
            return;
        }
        // Activation comes again whenever the window regains the focus; loading a second time
        // would overwrite what the user has typed.
        if (blnControlsLoaded())
            return;
        {
            SetBusy(true);
            // The guard ends the busy state on every way out of this block, also when loading
            // throws.
            const auto idle = qScopeGuard([this] { SetBusy(false); });
            repaint();
            SetResult(2);
            LoadFormControls();
            setControlsLoaded(true);
            // Comes after loading, so that filling the boxes is not taken for a change by the
            // user.
            setBlnDirty(false);
        }
        Ui::frmEditBeforeAfterScripts& ui = *m_ui;
        const int tab = m_blnShowBeforeScript ? 0 : 1;
        {
            // The signal is held back because its handler would use a stale m_intCurrentTab. The
            // member and the frames are set explicitly below instead.
            const QSignalBlocker quiet(ui.tabScripts);
            ui.tabScripts->setCurrentIndex(tab);
        }
        m_intCurrentTab = tab;
        // Passes the other tab as the one left: for the before script tab is 0, so frame 1 is
        // disabled and frame 0 enabled. This must precede the focus call, since a widget in a
        // disabled frame does not accept the focus.
        tabScripts_Click(1 - tab);
        (m_blnShowBeforeScript ? m_rtbBeforeScript : m_rtbAfterScript)->hWnd()->setFocus(Qt::OtherFocusReason);
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
    }
}

void frmEditBeforeAfterScripts::LoadFormControls()
{
    try {
        LoadScriptPages();
        QComboBox* tables = m_ui->cmbTableInserts;
        {
            const QSignalBlocker quiet(tables);
            CComboBoxObjectListTarget target(tables, true);
            m_dbsSourceDatabaseSchema->LoadComboboxWithTables(&target, 0, 0, false);
            // An empty list keeps index -1, which CreateTableInsertStatement answers with a beep;
            // otherwise the first table is preselected.
            tables->setCurrentIndex(tables->count() > 0 ? 0 : -1);
        }
        m_ui->btnInsert->setEnabled(tables->count() > 0);
    } catch (...) {
        LogFailure(QStringLiteral("LoadFormControls"));
    }
}

void frmEditBeforeAfterScripts::LoadScriptPages()
{
    try {
        m_rtbBeforeScript->setMaxLength(kScriptPageMaxLength);
        m_rtbAfterScript->setMaxLength(kScriptPageMaxLength);
        const udtDatabaseSchemaProperties properties = m_dbsSourceDatabaseSchema->udtDatabaseSchemaProperties();
        // The pages are copied into the form's own lists. Edits stay there and reach the outside
        // only through GetFormValues, so leaving the form needs no undo.
        CopyStringArray(properties.strBeforeScripts, m_strBeforeScriptPages);
        CopyStringArray(properties.strAfterScripts, m_strAfterScriptPages);
        // Entry 0 is unused, so n pages need n + 1 entries. Short or empty lists are padded with
        // empty pages, which makes at(1) below valid and gives every page in the combo an entry to
        // store into.
        for (QStringList* pages : {&m_strBeforeScriptPages, &m_strAfterScriptPages}) {
            while (pages->size() < ScriptPageCount + 1)
                pages->append(QString());
        }
        for (QComboBox* list : {m_ui->cmbBeforeScriptPages, m_ui->cmbAfterScriptPages}) {
            // Clearing and filling a combo moves its current index, which would otherwise run
            // PageList_Click in the middle of the load.
            const QSignalBlocker quiet(list);
            list->clear();
            for (int page = 1; page <= ScriptPageCount; ++page)
                list->addItem(QStringLiteral("Page ") + QString::number(page));
        }
        // Set before the combos are touched again: their signals are live here, and PageList_Click
        // returns early when the chosen page equals the current one.
        m_lngBeforeScriptPage = 1;
        m_lngAfterScriptPage = 1;
        m_ui->cmbBeforeScriptPages->setCurrentIndex(0);
        m_ui->cmbAfterScriptPages->setCurrentIndex(0);
        m_rtbBeforeScript->setText(m_strBeforeScriptPages.at(1));
        m_rtbAfterScript->setText(m_strAfterScriptPages.at(1));
        UserInterface().ProcessEvents();
    } catch (...) {
        LogFailure(QStringLiteral("LoadScriptPages"));
    }
}

// ---- pages and tabs -------------------------------------------------------------------

void frmEditBeforeAfterScripts::PageList_Click(bool before)
{
    QComboBox* list = before ? m_ui->cmbBeforeScriptPages : m_ui->cmbAfterScriptPages;
    ctlSQLTextBox* box = before ? m_rtbBeforeScript : m_rtbAfterScript;
    QStringList& pages = before ? m_strBeforeScriptPages : m_strAfterScriptPages;
    int32_t& current = before ? m_lngBeforeScriptPage : m_lngAfterScriptPage;
    try {
        // Going from page 2 to page 5 gives combo index 4 and page 5: the box's text is stored in
        // entry 2, the current page becomes 5 and entry 5 is shown.
        const int32_t page = list->currentIndex() + 1;
        if (page == current || page < 1 || page >= pages.size())
            return;
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        // The page being left must be stored before current changes, because current is a
        // reference to the member and still names the old page here. It is skipped when no page
        // was loaded.
        if (current >= 1 && current < pages.size())
            pages[current] = box->Text();
        current = page;
        // The box's own flag is read before setText gives it another page's text. Moving it to the
        // form keeps the change known, whatever loading does to the box's flag.
        if (box->blnDirty())
            setBlnDirty(true);
        box->setText(pages.at(page));
    } catch (...) {
        LogFailure(before ? QStringLiteral("cmbBeforeScriptPages_Click") : QStringLiteral("cmbAfterScriptPages_Click"));
    }
}

void frmEditBeforeAfterScripts::PageStep(bool before, int step)
{
    QComboBox* list = before ? m_ui->cmbBeforeScriptPages : m_ui->cmbAfterScriptPages;
    const int index = list->currentIndex();
    // At either end the step is refused with a beep. With ten pages, index 0 and step -1 is
    // refused, as is index 9 and step 1; an empty combo refuses both directions.
    if (step < 0 ? index <= 0 : index >= list->count() - 1) {
        UserInterface().Beep();
        return;
    }
    // Changing the index emits the signal that runs PageList_Click, which stores the old page and
    // shows the new one. Nothing else is needed here, and blocking signals would leave the wrong
    // text in the box.
    list->setCurrentIndex(index + step);
}

void frmEditBeforeAfterScripts::BeforeScriptsPageUp() { PageStep(true, -1); }
void frmEditBeforeAfterScripts::BeforeScriptsPageDown() { PageStep(true, 1); }
void frmEditBeforeAfterScripts::AfterScriptsPageUp() { PageStep(false, -1); }
void frmEditBeforeAfterScripts::AfterScriptsPageDown() { PageStep(false, 1); }

// Called by the tab signal and by Form_Activate, in both cases after the tab widget has its new
// index: the frame to disable comes from the argument, the one to enable from the widget.
void frmEditBeforeAfterScripts::tabScripts_Click(int tabLeft)
{
    try {
        m_rtbBeforeScript->CloseDialog();
        m_rtbAfterScript->CloseDialog();
        QGroupBox* frames[] = {m_ui->fraScripts_0, m_ui->fraScripts_1};
        frames[tabLeft == 0 ? 0 : 1]->setEnabled(false);
        frames[m_ui->tabScripts->currentIndex() == 0 ? 0 : 1]->setEnabled(true);
    } catch (...) {
        LogFailure(QStringLiteral("tabScripts_Click"));
    }
}

// ---- OK and Cancel ---------------------------------------------------------------------

void frmEditBeforeAfterScripts::btnOK_Click()
{
    try {
        m_rtbBeforeScript->CloseDialog();
        m_rtbAfterScript->CloseDialog();
        // OK on an unchanged form gives the same 2 that Clear sets in advance, so 1 means that
        // there are edits to take over.
        SetResult(blnDirty() ? 1 : 2);
        HideForm();
    } catch (...) {
        LogFailure(QStringLiteral("btnOK_Click"));
    }
}

void frmEditBeforeAfterScripts::btnCancel_Click()
{
    try {
        m_rtbBeforeScript->CloseDialog();
        m_rtbAfterScript->CloseDialog();
        CDialogForm::btnCancel_Click();
    } catch (...) {
        LogFailure(QStringLiteral("btnCancel_Click"));
    }
}

// ---- keys ----------------------------------------------------------------------------------

bool frmEditBeforeAfterScripts::Form_KeyDown(int key, int16_t shift, bool act)
{
    try {
        // The visible tab gets the key first, because the page keys mean different boxes on each
        // tab; shortcuts common to both follow.
        const bool handled = m_ui->tabScripts->currentIndex() == 0 ? HandleBeforeScriptTabKeyDown(key, shift, act)
                                                                   : HandleAfterScriptTabKeyDown(key, shift, act);
        if (handled)
            return true;
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // The modifiers are compared as a whole, so Alt+Enter with Ctrl or Shift added is not
        // taken here. The same holds for Ctrl+S below.
        if (enter && shift == vbAltMask) {
            if (act) {
                ToggleMaximized();
            }
            return true;
        }
        if (key == Qt::Key_S && shift == vbCtrlMask) {
            if (act)
                ValidateSQLSyntax();
            return true;
        }
        // Enter in the table list, also with Shift or Ctrl, pastes.
        if (enter && (shift == 0 || shift == vbShiftMask || shift == vbCtrlMask) &&
            QApplication::focusWidget() == m_ui->cmbTableInserts) {
            if (act)
                CreateTableInsertStatement();
            return true;
        }
    } catch (...) {
        LogFailure(QStringLiteral("Form_KeyDown"));
    }
    // Also reached after an exception, so a failed shortcut counts as not handled.
    return false;
}

bool frmEditBeforeAfterScripts::HandleBeforeScriptTabKeyDown(int key, int16_t shift, bool act)
{
    // Only Alt alone opens this set of keys; Page Up and Page Down without it are left for others
    // to use.
    if (shift != vbAltMask)
        return false;
    if (key == Qt::Key_PageUp) {
        if (act)
            BeforeScriptsPageUp();
        // The key counts as handled even on the first page, where the step only beeps, so it does
        // not go on to the box.
        return true;
    }
    if (key == Qt::Key_PageDown) {
        if (act)
            BeforeScriptsPageDown();
        return true;
    }
    return false;
}

bool frmEditBeforeAfterScripts::HandleAfterScriptTabKeyDown(int key, int16_t shift, bool act)
{
    if (shift != vbAltMask)
        return false;
    QComboBox* tables = m_ui->cmbTableInserts;
    switch (key) {
    case Qt::Key_PageUp:
        if (act)
            AfterScriptsPageUp();
        return true;
    case Qt::Key_PageDown:
        if (act)
            AfterScriptsPageDown();
        return true;
    case Qt::Key_I:
        if (act)
            CreateTableInsertStatement();
        return true;
    case Qt::Key_Up:
        // The first table is the end of the way up: the selection stays, yet the key is still
        // consumed. Key_Down does the same at the last table.
        if (act && tables->count() > 0 && tables->currentIndex() > 0)
            tables->setCurrentIndex(tables->currentIndex() - 1);
        return true;
    case Qt::Key_Down:
        if (act && tables->count() > 0 && tables->currentIndex() < tables->count() - 1)
            tables->setCurrentIndex(tables->currentIndex() + 1);
        return true;
    default:
        return false;
    }
}

void frmEditBeforeAfterScripts::rtbScript_KeyDown(bool before, int& keyCode, int& shift)
{
    // Qt reports Shift+Tab as Key_Backtab, so both codes are accepted. Plain Tab falls through
    // both branches below with keyCode untouched and stays with the box.
    if (keyCode != Qt::Key_Tab && keyCode != Qt::Key_Backtab)
        return;
    Ui::frmEditBeforeAfterScripts& ui = *m_ui;
    if (shift == vbCtrlMask) {
        // Ctrl+Tab leaves the box forwards. Zeroing the code through the reference means the box
        // no longer sees a Tab once the signal returns.
        keyCode = 0;
        if (before)
            SetObjectFocus(ui.btnValidateBeforeScriptSyntax);
        else
            SetObjectFocus(ui.cmbTableInserts, ui.btnValidateAfterScriptSyntax);
    } else if (shift == vbShiftMask || shift == (vbCtrlMask | vbShiftMask)) {
        // With Shift the way is backwards, to the Page Down button that precedes the box in the
        // tab order.
        keyCode = 0;
        SetObjectFocus(before ? ui.btnBeforeScriptPageDown : ui.btnAfterScriptPageDown);
    }
}

// ---- syntax check and Paste Insert ------------------------------------------------------

ctlSQLTextBox* frmEditBeforeAfterScripts::VisibleScriptBox() const
{
    return m_ui->tabScripts->currentIndex() == 0 ? m_rtbBeforeScript : m_rtbAfterScript;
}

bool frmEditBeforeAfterScripts::CanIValidateSyntax()
{
    try {
        // Only the page on screen is tested, so a blank one is refused with a message even when
        // other pages hold text.
        if (!SuperTrim(VisibleScriptBox()->Text()).isEmpty())
            return true;
        MsgBox(m_ui->tabScripts->currentIndex() == 0
                   ? QStringLiteral("There must be Before Script SQL to validate syntax.")
                   : QStringLiteral("There must be After Script SQL to validate syntax."),
               vbOKOnly | vbExclamation, QStringLiteral("Validate SQL Syntax Error"));
        return false;
    } catch (...) {
        LogFailure(QStringLiteral("CanIValidateSyntax"));
        return false;
    }
}

void frmEditBeforeAfterScripts::ValidateSQLSyntax()
{
    try {
        m_rtbBeforeScript->CloseDialog();
        m_rtbAfterScript->CloseDialog();
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        UserInterface().ProcessEvents();
        // CanIValidateSyntax shows its own message, so nothing more is reported here; the guard
        // above ends the busy state on this early return.
        if (!CanIValidateSyntax() || m_dbsSourceDatabaseSchema == nullptr)
            return;
        // The text comes straight from the box, so edits not yet stored in the page list are
        // checked too. Other pages of the script are not included.
        m_dbsSourceDatabaseSchema->ValidateSyntax(VisibleScriptBox()->Text());
    } catch (...) {
        LogFailure(QStringLiteral("ValidateSQLSyntax"));
    }
}

void frmEditBeforeAfterScripts::CreateTableInsertStatement()
{
    try {
        const QComboBox* tables = m_ui->cmbTableInserts;
        if (tables->currentIndex() < 0 || m_dbsSourceDatabaseSchema == nullptr) {
            UserInterface().Beep();
            return;
        }
        // The combo's item data is the table's ID, not its position, so it is translated first.
        // Only an index above 0 is used for clsTable; with any other the statement is quietly not
        // built.
        const int32_t index = m_dbsSourceDatabaseSchema->GetTableIndexFromID(tables->currentData().toInt());
        const CTable* table = index > 0 ? m_dbsSourceDatabaseSchema->clsTable(index) : nullptr;
        if (table == nullptr)
            return;
        const QString statement = table->GenerateInsertStatment(false);
        if (statement.isEmpty())
            return;
        // Replaces the selection in the after script box, or inserts at the caret when nothing is
        // selected. PrepareInsertStatement reads the selection while it still stands, as the
        // argument is evaluated before the call.
        m_rtbAfterScript->setSelText(PrepareInsertStatement(statement));
    } catch (...) {
        LogFailure(QStringLiteral("CreateTableInsertStatement"));
    }
}

// Puts the statement on lines of its own. If a line starts at 10 and is 8 long, a caret at 14 gets
// a break on both sides, at 10 only one after and at 18 only one before; on an empty line none is
// added.
QString frmEditBeforeAfterScripts::PrepareInsertStatement(const QString& statement) const
{
    try {
        QWidget* surface = m_rtbAfterScript->hWnd();
        const int32_t start = m_rtbAfterScript->SelStart();
        const int32_t end = start + m_rtbAfterScript->SelLength();
        QString prepared = statement;
        // Text stands before the selection on its first line, so a break is needed to keep it
        // apart from the statement.
        if (GetRichTextBoxLineStartIndex(surface, GetRichTextBoxLineNumber(surface, start)) != start)
            prepared = CRLF + prepared;
        // The line start is looked up by line number, but the line length by character position,
        // hence the different arguments. Their sum is the end of the line holding the selection's
        // end; anything else means text follows there.
        const int32_t endLineStart = GetRichTextBoxLineStartIndex(surface, GetRichTextBoxLineNumber(surface, end));
        if (endLineStart + GetRichTextBoxLineLength(surface, end) != end)
            prepared += CRLF;
        return prepared;
    } catch (...) {
        LogFailure(QStringLiteral("PrepareInsertStatement"));
        // On failure the statement goes in without added breaks rather than being lost.
        return statement;
    }
}
