// The main window: construction, its menus, toolbars and status panels, and their lookups.
#include "frmMain.h"
#include "frmDatabaseSchema.h"
#include "frmMainToolbarRows.h"

#include "App.h"
#include "CBusyCursor.h"
#include "modApplicationSettings.h"
#include "modGraphicsValues.h"
#include "modWriteLogUtilities.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace frmMain_ {

// The drop-down items of the format toolbar's buttons 4 to 6: text and key;
// a text "-" is a separator line.
struct DropDownItem {
    // The caption shown in the menu, compared as a whole with "-" to recognise a separator.
    const char* text;
    // Becomes the entry's object name and is handed to tbrFormatMenuShortcuts_ButtonMenuClick, so
    // a changed key must be changed there and wherever FormatDropDownItem is asked for it.
    const char* key;
};

// Gives the entries for one format button, counted from 1. The tables are built once, on first
// use, and live until the program ends, so the returned reference stays valid. An index other than
// 4, 5 or 6 gives an empty list, not an error.
const std::vector<DropDownItem>& DropDownItems(int32_t index)
{
    // The separator here has an empty key and so cannot be found by key, while those in the two
    // lists below have names that FormatDropDownItem can find.
    static const std::vector<DropDownItem> align = {
        {"Align Lefts", "AlignLefts"}, {"Align Centers", "AlignCenters"}, {"Align Rights", "AlignRights"},
        {"-", ""},                     {"Align Tops", "AlignTops"},       {"Align Middles", "AlignMiddles"},
        {"Align Bottoms", "AlignBottoms"}};
    static const std::vector<DropDownItem> center = {
        {"Center In Page Horizontally", "CenterPageHorizontal"},
        {"Center In Page Vertically", "CenterPageVertical"},
        {"-", "Separator1"},
        {"Center In Schema Horizontally", "CenterSchemaHorizontal"},
        {"Center In Schema Vertically", "CenterSchemaVertical"}};
    static const std::vector<DropDownItem> spacing = {
        {"Make Horizontal Spacing Equal", "EqualHorizontalSpacing"},
        {"Increase Horizontal Spacing", "IncreaseHorizontalSpacing"},
        {"Decrease Horizontal Spacing", "DecreaseHorizontalSpacing"},
        {"Remove Horizontal Spacing", "RemoveHorizontalSpacing"},
        {"-", "Separator"},
        {"Make Vertical Spacing Equal", "EqualVerticalSpacing"},
        {"Increase Vertical Spacing", "IncreaseVerticalSpacing"},
        {"Decrease Vertical Spacing", "DecreaseVerticalSpacing"},
        {"Remove Vertical Spacing", "RemoveVerticalSpacing"}};
    // A static empty list is needed because the function returns a reference; a local one would be
    // gone by the time the caller read it.
    static const std::vector<DropDownItem> none;
    switch (index) {
    case 4:
        return align;
    case 5:
        return center;
    case 6:
        return spacing;
    default:
        return none;
    }
}

// Row 0 describes button 1, row 1 button 2, and so on up to 25. An empty first column makes a
// separator, which still takes up an index. The order is part of the contract: the index is what a
// click hands to tbrMenuShortCuts_ButtonClick, so inserting or moving a row renumbers the buttons
// behind it.
const std::array<StandardButtonRow, 25>& StandardButtonRows()
{
    static const std::array<StandardButtonRow, 25> rows = {{
        {"FileNew", "Create a new Schema", "New ( Ctrl+N )"},
        {"FileOpen", "Open an existing Schema", "Open ( Ctrl+O )"},
        {"FileSave", "Save the current Schema", "Save ( Ctrl+S )"},
        {"", "", ""},
        {"PrintPreview", "Preview the current Schema", "Print Preview"},
        {"Print", "Print the current Schema", "Print ( Ctrl+P )"},
        {"", "", ""},
        {"EditUndo", "Undo previous changes", "Undo ( Ctrl+Z )"},
        {"EditRedo", "Redo previous changes", "Redo ( Ctrl+Y )"},
        {"", "", ""},
        {"EditCut", "Cut selected objects to the Clipboard", "Cut ( Ctrl+X )"},
        {"EditCopy", "Copy selected objects to the Clipboard", "Copy ( Ctrl+C )"},
        {"EditPaste", "Paste Clipboard objects to the current Schema", "Paste ( Ctrl+V )"},
        {"EditDelete", "Delete currently selected objects", "Delete ( Del )"},
        {"", "", ""},
        {"InsertComment", "Insert a new Comment", "Insert Comment"},
        {"InsertForeignKey", "Insert a new Foreign Key Constraint",
         "Insert Foreign Key ( Ctrl+F ) - with selected Table(s) ( Ctrl+Shift+F )"},
        {"InsertStoredProcedure", "Insert a new Stored Procedure",
         "Insert Stored Procedure ( Ctrl+R ) - with selected Table ( Ctrl+Shift+R )"},
        {"InsertTable", "Insert a new Table",
         "Insert Table ( Ctrl+T ) - with Foreign Key(s) to selected Table(s) ( Ctrl+Shift+T )"},
        {"InsertUniqueConstraint", "Insert a new Unique Constraint",
         "Insert Unique Constraint ( Ctrl+U ) - with selected Table ( Ctrl+Shift+U )"},
        {"InsertView", "Insert a new View",
         "Insert View ( Ctrl+W ) - with selected Table(s)/View(s) ( Ctrl+Shift+W )"},
        {"", "", ""},
        {"ZoomOut", "Zoom Out", "Zoom Out ( Ctrl+PgDn )"},
        {"Zoom", "Normal Zoom", "Normal Size ( Ctrl+Home )"},
        {"ZoomIn", "Zoom In", "Zoom In ( Ctrl+PgUp )"},
    }};
    return rows;
}

// Laid out like the standard rows, with one row for each of the eight indexes, separators
// included. Rows 4 to 6 become drop-down buttons, and their second column is the choice they start
// with. It must match a key in DropDownItems, as "AlignLefts" does for button 4.
const std::array<FormatButtonRow, 8>& FormatButtonRows()
{
    static const std::array<FormatButtonRow, 8> rows = {{
        {"BringToFront", "BringToFront", "Send selected objects to front of Z-Order", "Bring To Front ( Ctrl+J )"},
        {"SendToBack", "SendToBack", "Send selected objects to back of Z-Order", "Send To Back ( Ctrl+K )"},
        {"", "", "", ""},
        {"Align", "AlignLefts", "Set alignment for selected objects", ""},
        {"Center", "CenterPageHorizontal", "Center selected objects", ""},
        {"Spacing", "EqualHorizontalSpacing", "Set spacing for selected objects", ""},
        {"", "", "", ""},
        {"Lock", "Unlocked", "Lock the Schema formatting options", ""},
    }};
    return rows;
}

} // namespace frmMain_

// Builds the frame from the inside out: the document area, then menus, toolbars and status bar,
// and only then the event filters and signal connections. The filter calls below use the toolbars
// directly, so the build steps must come first.
frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(App::ProductName());
    setAcceptDrops(true);
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdiArea);
    // Sizes are given in twips, 1440 to the inch, and turned into pixels separately for each axis.
    // At 96 dots per inch a pixel is 15 twips, so 10890 by 6690 becomes 726 by 446 pixels.
    resize(TwipsToPixels(10890, TwipsPerPixelX()), TwipsToPixels(6690, TwipsPerPixelY()));
    setMinimumSize(MinimumFrameSize());
    BuildMenus();
    BuildToolbars();
    BuildStatusBar();
    // Mouse moves over the frame's own parts fold an unpinned explorer away.
    setMouseTracking(true);
    // A scroll area gets its mouse events on its viewport, so both the tracking and the filter go
    // there and not on the area itself.
    m_mdiArea->viewport()->setMouseTracking(true);
    m_mdiArea->viewport()->installEventFilter(this);
    statusBar()->setMouseTracking(true);
    statusBar()->installEventFilter(this);
    // Without tracking, a widget reports moves only while a button is held down. With it,
    // eventFilter hears of plain hovering over the toolbars as well.
    m_tbrMenuShortCuts->setMouseTracking(true);
    m_tbrMenuShortCuts->installEventFilter(this);
    m_tbrFormatMenuShortcuts->setMouseTracking(true);
    m_tbrFormatMenuShortcuts->installEventFilter(this);
    menuBar()->installEventFilter(this);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &frmMain::SubWindowActivated);
    // The handler runs on every clipboard change that Qt reports, including changes made by other
    // programs, so it must not assume that the content came from this window.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &frmMain::HandleDrawClipboardEvent);
}

// Cuts the ties between the child widgets and this object before the members go. Qt deletes the
// children later, in the base class destructors, and by then a signal or filtered event must not
// run frmMain code. A filter or connection added in the constructor or builders needs the same
// check here.
frmMain::~frmMain()
{
    // A tick arriving during teardown would call tmrRunningTimer_Timer, so the timer is stopped
    // before anything else.
    if (m_tmrRunningTimer)
        m_tmrRunningTimer->stop();
    // The children go after this object is no frame any more: nothing they
    // signal may reach it.
    if (m_mdiArea) {
        // Drops every connection from the area to this object, above all subWindowActivated, which
        // can fire while document windows are being destroyed.
        m_mdiArea->disconnect(this);
        // Closed windows waiting for deletion are no longer listed.
        for (QMdiSubWindow* sub : m_mdiArea->findChildren<QMdiSubWindow*>()) {
            // Both ties are cut for each document window, its signals and its event filter;
            // otherwise a closing window could still reach CloseDocumentWindow through
            // eventFilter.
            sub->disconnect(this);
            sub->removeEventFilter(this);
        }
        m_mdiArea->viewport()->removeEventFilter(this);
    }
    statusBar()->removeEventFilter(this);
    menuBar()->removeEventFilter(this);
    if (m_tbrMenuShortCuts)
        m_tbrMenuShortCuts->removeEventFilter(this);
    if (m_tbrFormatMenuShortcuts)
        m_tbrFormatMenuShortcuts->removeEventFilter(this);
}

// The smallest size the user can drag the frame to. At 15 twips per pixel, 8000 by 4900 is roughly
// 533 by 327 pixels.
QSize frmMain::MinimumFrameSize()
{
    return QSize(TwipsToPixels(8000, TwipsPerPixelX()), TwipsToPixels(4900, TwipsPerPixelY()));
}

// Finds an item by the name given to AddItem, AddPopup or a named separator. An unknown name gives
// null, so a misspelt name shows up only where the result is used. The name of a pop-up gives the
// action that opens it.
QAction* frmMain::MenuItem(const QString& name) const
{
    return m_items.value(name);
}

// Gives the menu itself, whereas MenuItem with the same name gives the action that opens it. An
// unknown name gives null.
QMenu* frmMain::PopupMenu(const QString& name) const
{
    return m_popups.value(name);
}

// The index counts from 1 as in the row table, so 1 reads slot 0 and 25 reads slot 24; 0 or 26
// gives null. Separators count too: index 4 returns the separator behind the Save button.
QAction* frmMain::StandardButton(int32_t index) const
{
    return index >= 1 && index <= 25 ? m_standardButtons[size_t(index - 1)] : nullptr;
}

// Covers all eight positions. For 4 to 6 the result is the action that wraps the drop-down button,
// and the button itself comes from FormatDropDown.
QAction* frmMain::FormatButton(int32_t index) const
{
    return index >= 1 && index <= 8 ? m_formatButtons[size_t(index - 1)] : nullptr;
}

// Only positions 4 to 6 hold a drop-down button; any other index gives null, which
// FormatDropDownItem relies on.
QToolButton* frmMain::FormatDropDown(int32_t index) const
{
    return index >= 4 && index <= 6 ? m_formatDropDowns[size_t(index - 1)] : nullptr;
}

// Searches the button's menu for the entry whose object name equals the key, with case counting.
// The result is null when the index has no drop-down or no entry has that key.
QAction* frmMain::FormatDropDownItem(int32_t index, const QString& key) const
{
    QToolButton* button = FormatDropDown(index);
    // An empty key is refused because the separator in the align list has an empty object name and
    // would otherwise be returned as a match.
    if (!button || !button->menu() || key.isEmpty())
        return nullptr;
    for (QAction* item : button->menu()->actions())
        if (item->objectName() == key)
            return item;
    return nullptr;
}

// The tag names the drop-down choice that a click on the button repeats. BuildToolbars sets it for
// positions 4 to 6 only, for example "CenterPageHorizontal" for button 5. An index outside 1 to 8
// gives an empty string.
QString frmMain::FormatButtonTag(int32_t index) const
{
    return index >= 1 && index <= 8 ? m_formatTags[size_t(index - 1)] : QString();
}

// The range test keeps a wrong index from reading past the array and gives an empty string
// instead.
QString frmMain::FormatButtonImageKey(int32_t index) const
{
    return index >= 1 && index <= 8 ? m_formatImageKeys[size_t(index - 1)] : QString();
}

// The keys are the ones BuildStatusBar registers: "Status", "Timer" and "Zoom". Any other key
// gives null.
QLabel* frmMain::StatusPanel(const QString& key) const
{
    return m_statusPanels.value(key);
}

// Creates a menu entry, registers it for MenuItem and connects its command. The menu owns the
// action, so the returned pointer needs no deleting. Without a handler the entry does nothing
// until the caller connects it, which is how entries whose command takes an argument are made.
QAction* frmMain::AddItem(QMenu* menu, const QString& name, const QString& caption, const QString& shortcut,
                          void (frmMain::*handler)())
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    if (!shortcut.isEmpty())
        item->setShortcut(QKeySequence(shortcut));
    // The lambda drops the checked flag that triggered carries and calls the parameterless member.
    // Naming this as context ends the connection together with the frame.
    if (handler)
        connect(item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    // Names must be unique over all menus: inserting one a second time replaces the earlier entry,
    // which would stay visible but could no longer be found.
    m_items.insert(name, item);
    return item;
}

// Creates a submenu, or a top-level menu in the menu bar when no parent is given, and registers it
// under one name both as a menu and as an item.
QMenu* frmMain::AddPopup(QMenu* parentMenu, const QString& name, const QString& caption)
{
    QMenu* popup = parentMenu ? parentMenu->addMenu(caption) : menuBar()->addMenu(caption);
    popup->setObjectName(name);
    // The menu and its action share the name, so MenuItem(name)->setEnabled(false) greys the whole
    // pop-up just as it greys a single entry.
    popup->menuAction()->setObjectName(name);
    // The menu's own item keeps the state the menu procedures give it: a
    // pop-up left to itself re-enables its item whenever the frame comes
    // back from a busy state (eventFilter).
    popup->installEventFilter(this);
    // The key must equal the menu's object name: eventFilter looks the menu up by that name to
    // decide whether an enable change belongs to one of these pop-ups.
    m_popups.insert(name, popup);
    m_items.insert(name, popup->menuAction());
    return popup;
}

// Builds the whole menu tree in display order and registers each entry by name; the rest of the
// window reaches entries through these names and not through their captions. It ends by disabling
// the top-level menus and some edit commands, which stay off until they are configured.
void frmMain::BuildMenus()
{
    // A separator is registered only when it has a name; with an empty one it is drawn but
    // MenuItem cannot find it.
    const auto separator = [this](QMenu* menu, const QString& name) {
        QAction* line = menu->addSeparator();
        if (!name.isEmpty()) {
            line->setObjectName(name);
            m_items.insert(name, line);
        }
    };
    // Connects an entry to a command that needs an argument, which AddItem's plain member pointer
    // cannot carry. The function is copied into the connection, so the temporary lambda passed in
    // may end with the statement.
    const auto wrap = [this](QAction* item, std::function<void()> command) {
        connect(item, &QAction::triggered, this, [command] { command(); });
    };

    QMenu* file = AddPopup(nullptr, QStringLiteral("mnuFile"), QStringLiteral("&File"));
    // The print entries are brought up to date each time the File menu is about to open, before it
    // is drawn.
    connect(file, &QMenu::aboutToShow, this, &frmMain::ConfigurePrintFunctionality);
    // The same refresh runs whenever the application becomes active. This also covers Ctrl+P,
    // which works without the File menu being opened.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            ConfigurePrintFunctionality();
    });
    AddItem(file, QStringLiteral("mnuFileNew"), QStringLiteral("&New"), QStringLiteral("Ctrl+N"), &frmMain::mnuFileNew_Click);
    AddItem(file, QStringLiteral("mnuFileOpen"), QStringLiteral("&Open"), QStringLiteral("Ctrl+O"), &frmMain::mnuFileOpen_Click);
    AddItem(file, QStringLiteral("mnuFileSave"), QStringLiteral("&Save"), QStringLiteral("Ctrl+S"), &frmMain::mnuFileSave_Click);
    AddItem(file, QStringLiteral("mnuFileSaveAs"), QStringLiteral("Save &As"), QString(), &frmMain::mnuFileSaveAs_Click);
    AddItem(file, QStringLiteral("mnuFileClose"), QStringLiteral("&Close"), QString(), &frmMain::mnuFileClose_Click);
    separator(file, QString());
    AddItem(file, QStringLiteral("mnuFilePrintSetup"), QStringLiteral("Print Set&up"), QString(), &frmMain::mnuFilePrintSetup_Click);
    AddItem(file, QStringLiteral("mnuFilePrintPreview"), QStringLiteral("Print Pre&view"), QString(),
            &frmMain::PrintPreviewDatabaseSchema);
    AddItem(file, QStringLiteral("mnuFilePrint"), QStringLiteral("&Print"), QStringLiteral("Ctrl+P"),
            &frmMain::PrintDatabaseSchema);
    separator(file, QStringLiteral("mnuFileRecentFileStart"));
    // The four recent-file entries always exist and start as "Empty"; later changes alter them
    // instead of adding or removing actions. The index counts from 1 in the name and the click
    // handler, so entry 1, "mnuFileRecentFile(1)", sits in slot 0.
    for (int16_t index = 1; index <= 4; ++index) {
        QAction* entry = AddItem(file, QStringLiteral("mnuFileRecentFile(%1)").arg(index), QStringLiteral("Empty"),
                                 QString());
        // The entry is stored before ApplyRecentEntry is called for its index, so the slot is
        // already filled when that call runs.
        m_recentFiles[size_t(index - 1)] = entry;
        // The index is captured by value; a reference to the loop variable would be dangling by
        // the time the entry is clicked.
        connect(entry, &QAction::triggered, this, [this, index] { mnuFileRecentFile_Click(index); });
        ApplyRecentEntry(index, QStringLiteral("Empty"));
    }
    separator(file, QStringLiteral("mnuFileRecentFileEnd"));
    AddItem(file, QStringLiteral("mnuFileExit"), QStringLiteral("E&xit"), QString(), &frmMain::mnuFileExit_Click);

    QMenu* edit = AddPopup(nullptr, QStringLiteral("mnuEdit"), QStringLiteral("&Edit"));
    AddItem(edit, QStringLiteral("mnuEditUndo"), QStringLiteral("&Undo"), QStringLiteral("Ctrl+Z"), &frmMain::Undo);
    AddItem(edit, QStringLiteral("mnuEditRedo"), QStringLiteral("&Redo"), QStringLiteral("Ctrl+Y"), &frmMain::Redo);
    separator(edit, QString());
    AddItem(edit, QStringLiteral("mnuEditCut"), QStringLiteral("Cu&t"), QStringLiteral("Ctrl+X"), &frmMain::Cut);
    AddItem(edit, QStringLiteral("mnuEditCopy"), QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"), &frmMain::Copy);
    QMenu* copySpecial = AddPopup(edit, QStringLiteral("mnuEditCopySpecial"), QStringLiteral("Copy &Special"));
    AddItem(copySpecial, QStringLiteral("mnuEditCopySpecialCopyInsertStatement"),
            QStringLiteral("Copy &Insert Statement"), QString(), &frmMain::CopyInsertStatement);
    AddItem(copySpecial, QStringLiteral("mnuEditCopySpecialCopySQL"), QStringLiteral("Copy &SQL"), QString(),
            &frmMain::CopySQL);
    AddItem(edit, QStringLiteral("mnuEditPaste"), QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"), &frmMain::Paste);
    // No handler is given to AddItem, because Delete takes a flag that wrap supplies. Giving both
    // would run the command twice for one click.
    wrap(AddItem(edit, QStringLiteral("mnuEditDelete"), QStringLiteral("&Delete"), QStringLiteral("Del")),
         [this] { Delete(false); });
    separator(edit, QString());
    AddItem(edit, QStringLiteral("mnuEditSearchAndReplace"), QStringLiteral("Searc&h And Replace"),
            QStringLiteral("Ctrl+H"), &frmMain::Search);
    AddItem(edit, QStringLiteral("mnuEditGoto"), QStringLiteral("&Goto"), QStringLiteral("Ctrl+G"), &frmMain::Goto);
    separator(edit, QString());
    QMenu* selectAll = AddPopup(edit, QStringLiteral("mnuEditSelectAll"), QStringLiteral("Select &All"));
    AddItem(selectAll, QStringLiteral("mnuEditSelectAllObjects"), QStringLiteral("&All Objects"),
            QStringLiteral("Ctrl+A"), &frmMain::SelectAllObjects);
    separator(selectAll, QString());
    AddItem(selectAll, QStringLiteral("mnuEditSelectAllComments"), QStringLiteral("&Comments"), QString(),
            &frmMain::SelectAllComments);
    AddItem(selectAll, QStringLiteral("mnuEditSelectAllTables"), QStringLiteral("&Tables"), QString(),
            &frmMain::SelectAllTables);
    AddItem(selectAll, QStringLiteral("mnuEditSelectAllViews"), QStringLiteral("&Views"), QString(),
            &frmMain::SelectAllViews);
    AddItem(edit, QStringLiteral("mnuEditClearSelection"), QStringLiteral("C&lear Selection"), QString(),
            &frmMain::DeselectAllObjects);
    AddItem(edit, QStringLiteral("mnuEditInvertSelection"), QStringLiteral("&Invert Selection"), QString(),
            &frmMain::InvertSelection);

    QMenu* insert = AddPopup(nullptr, QStringLiteral("mnuInsert"), QStringLiteral("&Insert"));
    // The insert commands that take a flag get false from the menu and go through wrap; those
    // without a parameter are connected directly by AddItem.
    wrap(AddItem(insert, QStringLiteral("mnuInsertCheckConstraint"), QStringLiteral("C&heck Constraint"), QString()),
         [this] { InsertCheckConstraint(false); });
    AddItem(insert, QStringLiteral("mnuInsertComment"), QStringLiteral("&Comment"), QString(), &frmMain::InsertComment);
    wrap(AddItem(insert, QStringLiteral("mnuInsertForeignKey"), QStringLiteral("&Foreign Key"),
                 QStringLiteral("Ctrl+F")),
         [this] { InsertForeignKey(false); });
    AddItem(insert, QStringLiteral("mnuInsertFunction"), QStringLiteral("Fu&nction"), QString(),
            &frmMain::InsertFunction);
    wrap(AddItem(insert, QStringLiteral("mnuInsertIndex"), QStringLiteral("&Index"), QStringLiteral("Ctrl+I")),
         [this] { InsertIndex(false); });
    AddItem(insert, QStringLiteral("mnuInsertRule"), QStringLiteral("Ru&le"), QString(), &frmMain::InsertRule);
    wrap(AddItem(insert, QStringLiteral("mnuInsertStoredProcedure"), QStringLiteral("Stored P&rocedure"),
                 QStringLiteral("Ctrl+R")),
         [this] { InsertStoredProcedure(false); });
    wrap(AddItem(insert, QStringLiteral("mnuInsertTrigger"), QStringLiteral("Tri&gger"), QString()),
         [this] { InsertTrigger(false); });
    wrap(AddItem(insert, QStringLiteral("mnuInsertTable"), QStringLiteral("&Table"), QStringLiteral("Ctrl+T")),
         [this] { InsertTable(false); });
    AddItem(insert, QStringLiteral("mnuInsertType"), QStringLiteral("T&ype"), QString(), &frmMain::InsertType);
    wrap(AddItem(insert, QStringLiteral("mnuInsertUniqueConstraint"), QStringLiteral("&Unique Constraint"),
                 QStringLiteral("Ctrl+U")),
         [this] { InsertUniqueConstraint(false); });
    wrap(AddItem(insert, QStringLiteral("mnuInsertView"), QStringLiteral("Vie&w"), QStringLiteral("Ctrl+W")),
         [this] { InsertView(false); });

    QMenu* format = AddPopup(nullptr, QStringLiteral("mnuFormat"), QStringLiteral("F&ormat"));
    AddItem(format, QStringLiteral("mnuFormatArrangeSchemaObjects"), QStringLiteral("Arrange Schema &Objects"),
            QString(), &frmMain::mnuFormatArrangeSchemaObjects_Click);
    separator(format, QString());
    AddItem(format, QStringLiteral("mnuFormatBringToFront"), QStringLiteral("Bring To &Front"),
            QStringLiteral("Ctrl+J"), &frmMain::BringToFront);
    AddItem(format, QStringLiteral("mnuFormatSendToBack"), QStringLiteral("Send To &Back"), QStringLiteral("Ctrl+K"),
            &frmMain::SendToBack);
    separator(format, QString());
    QMenu* align = AddPopup(format, QStringLiteral("mnuFormatAlign"), QStringLiteral("&Align"));
    AddItem(align, QStringLiteral("mnuFormatAlignLefts"), QStringLiteral("&Lefts"), QString(),
            &frmMain::LeftAlignSelectedObjects);
    AddItem(align, QStringLiteral("mnuFormatAlignCenters"), QStringLiteral("&Centers"), QString(),
            &frmMain::CenterAlignSelectedObjects);
    AddItem(align, QStringLiteral("mnuFormatAlignRights"), QStringLiteral("&Rights"), QString(),
            &frmMain::RightAlignSelectedObjects);
    separator(align, QStringLiteral("mnuFormatAlignSeparator"));
    AddItem(align, QStringLiteral("mnuFormatAlignTops"), QStringLiteral("&Tops"), QString(),
            &frmMain::TopAlignSelectedObjects);
    AddItem(align, QStringLiteral("mnuFormatAlignMiddles"), QStringLiteral("&Middles"), QString(),
            &frmMain::MiddleAlignSelectedObjects);
    AddItem(align, QStringLiteral("mnuFormatAlignBottoms"), QStringLiteral("&Bottoms"), QString(),
            &frmMain::BottomAlignSelectedObjects);
    // Both submenus below hold entries captioned Horizontal and Vertical, so only the full names
    // tell them apart; a lookup by caption would be ambiguous. The Spacing menu is built the same
    // way.
    QMenu* center = AddPopup(format, QStringLiteral("mnuFormatCenter"), QStringLiteral("&Center"));
    QMenu* centerPage = AddPopup(center, QStringLiteral("mnuFormatCenterPage"), QStringLiteral("In &Page"));
    AddItem(centerPage, QStringLiteral("mnuFormatCenterPageHorizontal"), QStringLiteral("&Horizontal"), QString(),
            &frmMain::CenterSelectedObjectsInPageHorizontal);
    AddItem(centerPage, QStringLiteral("mnuFormatCenterPageVertical"), QStringLiteral("&Vertical"), QString(),
            &frmMain::CenterSelectedObjectsInPageVertical);
    QMenu* centerSchema = AddPopup(center, QStringLiteral("mnuFormatCenterSchema"), QStringLiteral("In &Schema"));
    AddItem(centerSchema, QStringLiteral("mnuFormatCenterSchemaHorizontal"), QStringLiteral("&Horizontal"), QString(),
            &frmMain::CenterSelectedObjectsInSchemaHorizontal);
    AddItem(centerSchema, QStringLiteral("mnuFormatCenterSchemaVertical"), QStringLiteral("&Vertical"), QString(),
            &frmMain::CenterSelectedObjectsInSchemaVertical);
    QMenu* spacing = AddPopup(format, QStringLiteral("mnuFormatSpacing"), QStringLiteral("&Spacing"));
    QMenu* horizontal = AddPopup(spacing, QStringLiteral("mnuFormatSpacingHorizontal"), QStringLiteral("&Horizontal"));
    AddItem(horizontal, QStringLiteral("mnuFormatSpacingHorizontalMakeEqual"), QStringLiteral("Make &Equal"), QString(),
            &frmMain::EqualHorizontalSpacing);
    AddItem(horizontal, QStringLiteral("mnuFormatSpacingHorizontalIncrease"), QStringLiteral("&Increase"), QString(),
            &frmMain::IncreaseHorizontalSpacing);
    AddItem(horizontal, QStringLiteral("mnuFormatSpacingHorizontalDecrease"), QStringLiteral("&Decrease"), QString(),
            &frmMain::DecreaseHorizontalSpacing);
    AddItem(horizontal, QStringLiteral("mnuFormatSpacingHorizontalRemove"), QStringLiteral("&Remove"), QString(),
            &frmMain::RemoveHorizontalSpacing);
    QMenu* vertical = AddPopup(spacing, QStringLiteral("mnuFormatSpacingVertical"), QStringLiteral("&Vertical"));
    AddItem(vertical, QStringLiteral("mnuFormatSpacingVerticalMakeEqual"), QStringLiteral("Make &Equal"), QString(),
            &frmMain::EqualVerticalSpacing);
    AddItem(vertical, QStringLiteral("mnuFormatSpacingVerticalIncrease"), QStringLiteral("&Increase"), QString(),
            &frmMain::IncreaseVerticalSpacing);
    AddItem(vertical, QStringLiteral("mnuFormatSpacingVerticalDecrease"), QStringLiteral("&Decrease"), QString(),
            &frmMain::DecreaseVerticalSpacing);
    AddItem(vertical, QStringLiteral("mnuFormatSpacingVerticalRemove"), QStringLiteral("&Remove"), QString(),
            &frmMain::RemoveVerticalSpacing);
    separator(format, QString());
    QMenu* foreignKeys = AddPopup(format, QStringLiteral("mnuFormatForeignKeys"), QStringLiteral("Foreign &Keys"));
    QMenu* straighten =
        AddPopup(foreignKeys, QStringLiteral("mnuFormatForeignKeysStraighten"), QStringLiteral("&Straighten Lines"));
    AddItem(straighten, QStringLiteral("mnuFormatForeignKeysStraightenAll"), QStringLiteral("&All"), QString(),
            &frmMain::mnuFormatForeignKeysStraightenAll_Click);
    AddItem(straighten, QStringLiteral("mnuFormatForeignKeysStraightenSelected"), QStringLiteral("&Selected"),
            QString(), &frmMain::mnuFormatForeignKeysStraightenSelected_Click);
    QMenu* reset = AddPopup(foreignKeys, QStringLiteral("mnuFormatForeignKeysResetEndPoints"),
                            QStringLiteral("&Reset End Points"));
    AddItem(reset, QStringLiteral("mnuFormatForeignKeysResetEndPointsAll"), QStringLiteral("&All"), QString(),
            &frmMain::mnuFormatForeignKeysResetEndPointsAll_Click);
    AddItem(reset, QStringLiteral("mnuFormatForeignKeysResetEndPointsSelected"), QStringLiteral("&Selected"),
            QString(), &frmMain::ResetSelectedTableForeignKeyEndPoints);
    separator(format, QString());
    QAction* lock = AddItem(format, QStringLiteral("mnuFormatLock"), QStringLiteral("&Lock Formatting"),
                            QStringLiteral("Ctrl+L"), &frmMain::ToggleFormatLock);
    // Qt flips the check mark of a checkable action before it emits triggered, so the mark already
    // shows the new state when ToggleFormatLock starts.
    lock->setCheckable(true);

    QMenu* schema = AddPopup(nullptr, QStringLiteral("mnuSchema"), QStringLiteral("&Schema"));
    AddItem(schema, QStringLiteral("mnuSchemaTargetDatabase"), QStringLiteral("&Target Database"), QString(),
            &frmMain::mnuSchemaTargetDatabase_Click);
    wrap(AddItem(schema, QStringLiteral("mnuSchemaGenerateSQL"), QStringLiteral("&Generate SQL"),
                 QStringLiteral("Ctrl+Q")),
         [this] { GenerateSQL(false); });
    QMenu* manage = AddPopup(schema, QStringLiteral("mnuSchemaManage"), QStringLiteral("&Manage"));
    // The shortcuts in this submenu do not follow the entry positions strictly: Indexes and
    // Triggers have none, and Shift+F10, which opens the context menu on Windows, is not used. A
    // new entry needs a free key, since Qt runs neither action when two enabled ones share a
    // shortcut.
    AddItem(manage, QStringLiteral("mnuSchemaManageBeforeAfterScripts"), QStringLiteral("Before/After &Scripts"),
            QStringLiteral("Shift+F1"), &frmMain::ManageBeforeAfterScripts);
    AddItem(manage, QStringLiteral("mnuSchemaManageCheckConstraints"), QStringLiteral("C&heck Constraints"),
            QStringLiteral("Shift+F2"), &frmMain::ManageCheckConstraints);
    AddItem(manage, QStringLiteral("mnuSchemaManageComments"), QStringLiteral("&Comments"), QStringLiteral("Shift+F3"),
            &frmMain::ManageComments);
    AddItem(manage, QStringLiteral("mnuSchemaManageForeignKeys"), QStringLiteral("&Foreign Keys"),
            QStringLiteral("Shift+F4"), &frmMain::ManageForeignKeys);
    AddItem(manage, QStringLiteral("mnuSchemaManageFunctions"), QStringLiteral("Fu&nctions"),
            QStringLiteral("Shift+F5"), &frmMain::ManageFunctions);
    AddItem(manage, QStringLiteral("mnuSchemaManageIndexes"), QStringLiteral("&Indexes"), QString(),
            &frmMain::ManageIndexes);
    AddItem(manage, QStringLiteral("mnuSchemaManageRules"), QStringLiteral("Ru&les"), QStringLiteral("Shift+F6"),
            &frmMain::ManageRules);
    AddItem(manage, QStringLiteral("mnuSchemaManageStoredProcedures"), QStringLiteral("Stored P&rocedures"),
            QStringLiteral("Shift+F7"), &frmMain::ManageStoredProcedures);
    AddItem(manage, QStringLiteral("mnuSchemaManageTables"), QStringLiteral("&Tables"), QStringLiteral("Shift+F8"),
            &frmMain::ManageTables);
    AddItem(manage, QStringLiteral("mnuSchemaManageTriggers"), QStringLiteral("Tri&ggers"), QString(),
            &frmMain::ManageTriggers);
    AddItem(manage, QStringLiteral("mnuSchemaManageTypes"), QStringLiteral("T&ypes"), QStringLiteral("Shift+F9"),
            &frmMain::ManageTypes);
    AddItem(manage, QStringLiteral("mnuSchemaManageUniqueConstraints"), QStringLiteral("&Unique Constraints"),
            QStringLiteral("Shift+F11"), &frmMain::ManageUniqueConstraints);
    AddItem(manage, QStringLiteral("mnuSchemaManageViews"), QStringLiteral("Vie&ws"), QStringLiteral("Shift+F12"),
            &frmMain::ManageViews);
    separator(manage, QString());
    AddItem(manage, QStringLiteral("mnuSchemaManageObjectNames"), QStringLiteral("Object N&ames"),
            QStringLiteral("Ctrl+Shift+F1"), &frmMain::ManageObjectNames);
    AddItem(manage, QStringLiteral("mnuSchemaManageObjectOwners"), QStringLiteral("Object &Owners"),
            QStringLiteral("Ctrl+Shift+F2"), &frmMain::ManageObjectOwners);
    AddItem(manage, QStringLiteral("mnuSchemaManageObjectPermissions"), QStringLiteral("Object &Permissions"),
            QStringLiteral("Ctrl+Shift+F3"), &frmMain::ManageSchemaObjectPermissions);
    separator(schema, QString());
    AddItem(schema, QStringLiteral("mnuSchemaProperties"), QStringLiteral("&Properties"), QString(),
            &frmMain::mnuSchemaProperties_Click);

    QMenu* view = AddPopup(nullptr, QStringLiteral("mnuView"), QStringLiteral("&View"));
    // Level 0 is the unreduced size, so the entry is a zoom to a fixed level, while the two below
    // move one level from the present one.
    wrap(AddItem(view, QStringLiteral("mnuViewNormalSize"), QStringLiteral("&Normal Size"), QString()),
         [this] { Zoom(0); });
    AddItem(view, QStringLiteral("mnuViewZoomIn"), QStringLiteral("Zoom &In"), QString(), &frmMain::ZoomIn);
    AddItem(view, QStringLiteral("mnuViewZoomOut"), QStringLiteral("Zoom &Out"), QString(), &frmMain::ZoomOut);
    separator(view, QString());
    QAction* explorer = AddItem(view, QStringLiteral("mnuViewSchemaExplorer"), QStringLiteral("&Schema Explorer"),
                                QStringLiteral("F4"), &frmMain::mnuViewSchemaExplorer_Click);
    // Checkable but not checked at the start, unlike the status bar entry below, which begins
    // checked because the bar is visible from the beginning.
    explorer->setCheckable(true);
    QAction* statusBarItem = AddItem(view, QStringLiteral("mnuViewStatusBar"), QStringLiteral("S&tatus Bar"),
                                     QString(), &frmMain::mnuViewStatusBar_Click);
    statusBarItem->setCheckable(true);
    statusBarItem->setChecked(true);
    separator(view, QString());
    AddItem(view, QStringLiteral("mnuViewRefresh"), QStringLiteral("&Refresh"), QStringLiteral("F5"),
            &frmMain::mnuViewRefresh_Click);

    QMenu* tools = AddPopup(nullptr, QStringLiteral("mnuTools"), QStringLiteral("&Tools"));
    AddItem(tools, QStringLiteral("mnuToolsApplicationSettings"), QStringLiteral("&Application Settings"), QString(),
            &frmMain::mnuToolsApplicationSettings_Click);
    AddItem(tools, QStringLiteral("mnuToolsNamingConventions"), QStringLiteral("&Naming Conventions"), QString(),
            &frmMain::mnuToolsNamingConventions_Click);
    AddItem(tools, QStringLiteral("mnuToolsReverseEngineer"), QStringLiteral("&Reverse Engineer"), QString(),
            &frmMain::mnuToolsReverseEngineer_Click);

    QMenu* window = AddPopup(nullptr, QStringLiteral("mnuWindow"), QStringLiteral("&Window"));
    AddItem(window, QStringLiteral("mnuWindowNext"), QStringLiteral("&Next"), QString(), &frmMain::mnuWindowNext_Click);
    AddItem(window, QStringLiteral("mnuWindowPrevious"), QStringLiteral("&Previous"), QString(), &frmMain::mnuWindowPrevious_Click);
    separator(window, QStringLiteral("mnuWindowSeparator1"));
    AddItem(window, QStringLiteral("mnuWindowCascade"), QStringLiteral("&Cascade"), QString(), &frmMain::mnuWindowCascade_Click);
    AddItem(window, QStringLiteral("mnuWindowTileHorizontally"), QStringLiteral("Tile &Horizontally"), QString(), &frmMain::mnuWindowTileHorizontally_Click);
    AddItem(window, QStringLiteral("mnuWindowTileVertically"), QStringLiteral("Tile &Vertically"), QString(), &frmMain::mnuWindowTileVertically_Click);
    separator(window, QStringLiteral("mnuWindowSeparator2"));
    // This submenu is left empty here. BuildWindowList fills it each time it is about to open, so
    // it needs no upkeep when documents open, close or change their titles.
    QMenu* windowList = AddPopup(window, QStringLiteral("mnuWindowWindows"), QStringLiteral("Windows"));
    connect(windowList, &QMenu::aboutToShow, this, &frmMain::BuildWindowList);

    QMenu* help = AddPopup(nullptr, QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    AddItem(help, QStringLiteral("mnuHelpSearch"), QStringLiteral("&Search"), QStringLiteral("F1"), &frmMain::mnuHelpSearch_Click);
    AddItem(help, QStringLiteral("mnuHelpContents"), QStringLiteral("&Contents"), QString(), &frmMain::mnuHelpContents_Click);
    AddItem(help, QStringLiteral("mnuHelpIndex"), QStringLiteral("&Index"), QString(), &frmMain::mnuHelpIndex_Click);
    AddItem(help, QStringLiteral("mnuHelpQuickTips"), QStringLiteral("&Quick Tips"), QString(), &frmMain::mnuHelpQuickTips_Click);
    AddItem(help, QStringLiteral("mnuHelpTutorials"), QStringLiteral("&Tutorials"), QString(), &frmMain::mnuHelpTutorials_Click);
    separator(help, QStringLiteral("mnuHelpSeparator1"));
    AddItem(help, QStringLiteral("mnuHelpAbout"), QStringLiteral("&About"), QString(),
            &frmMain::mnuHelpAbout_Click);
    AddItem(help, QStringLiteral("mnuHelpReleaseNotes"), QStringLiteral("&Release Notes"), QString(),
            &frmMain::mnuHelpReleaseNotes_Click);
    separator(help, QStringLiteral("mnuHelpSeparator2"));
    AddItem(help, QStringLiteral("mnuHelpReportABug"), QStringLiteral("Report a &Bug"), QString(), &frmMain::mnuHelpReportABug_Click);

    // Report a Bug waits for a problem-report address.
    MenuItem(QStringLiteral("mnuHelpReportABug"))->setEnabled(false);
    // The design state before the first ConfigureStandardMenuOptions.
    for (const char* name : {"mnuFile", "mnuEdit", "mnuInsert", "mnuFormat", "mnuSchema", "mnuView", "mnuTools",
                             "mnuWindow", "mnuHelp", "mnuEditCut", "mnuEditCopy", "mnuEditCopySpecial",
                             "mnuEditPaste", "mnuEditSearchAndReplace"})
        MenuItem(QString::fromLatin1(name))->setEnabled(false);
}

// Creates the two toolbars from their row tables and fills the arrays behind StandardButton,
// FormatButton and FormatDropDown. Each button reports clicks by its index counted from 1 and
// starts disabled. The row tables and the loop bounds of 25 and 8 must be changed together.
void frmMain::BuildToolbars()
{
    using namespace frmMain_;
    m_tbrMenuShortCuts = new QToolBar(QStringLiteral("Standard"), this);
    m_tbrMenuShortCuts->setObjectName(QStringLiteral("tbrMenuShortCuts"));
    m_tbrMenuShortCuts->setIconSize(QSize(16, 16));
    m_tbrMenuShortCuts->setMovable(false);
    m_tbrMenuShortCuts->setFloatable(false);
    m_tbrMenuShortCuts->setAllowedAreas(Qt::TopToolBarArea);
    m_tbrFormatMenuShortcuts = new QToolBar(QStringLiteral("Format"), this);
    m_tbrFormatMenuShortcuts->setObjectName(QStringLiteral("tbrFormatMenuShortcuts"));
    m_tbrFormatMenuShortcuts->setIconSize(QSize(16, 16));
    m_tbrFormatMenuShortcuts->setMovable(false);
    m_tbrFormatMenuShortcuts->setFloatable(false);
    m_tbrFormatMenuShortcuts->setAllowedAreas(Qt::TopToolBarArea);
    // Both toolbars stand on one row.
    addToolBar(Qt::TopToolBarArea, m_tbrMenuShortCuts);
    // The order of the two calls sets the order on screen: the format bar is placed behind the
    // standard one because no toolbar break is inserted between them.
    addToolBar(Qt::TopToolBarArea, m_tbrFormatMenuShortcuts);

    const auto& standard = StandardButtonRows();
    for (int32_t index = 1; index <= 25; ++index) {
        const StandardButtonRow& row = standard[size_t(index - 1)];
        QAction* button = nullptr;
        // An empty image key in the row marks a separator. It gets no click connection but is
        // stored like a button, so later indexes still match the table.
        if (*row.imageKey == '\0') {
            button = m_tbrMenuShortCuts->addSeparator();
        } else {
            button = m_tbrMenuShortCuts->addAction(QString::fromLatin1(row.ownTip));
            // All standard buttons share one handler, and the captured index tells it which was
            // pressed; 8, for example, is EditUndo.
            connect(button, &QAction::triggered, this, [this, index] { tbrMenuShortCuts_ButtonClick(index); });
        }
        button->setObjectName(QStringLiteral("tbrMenuShortCuts(%1)").arg(index));
        m_standardButtons[size_t(index - 1)] = button;
        // The button's own tip is stored apart from the visible tooltip, because the latter
        // changes with the enabled state and the original text must be available again.
        m_standardOwnTips[size_t(index - 1)] = QString::fromLatin1(row.ownTip);
        // The same text also travels on the action as a dynamic property, readable by code that
        // holds the action but not its index.
        button->setProperty("tw_ownTip", m_standardOwnTips[size_t(index - 1)]);
        button->setToolTip(m_standardOwnTips[size_t(index - 1)]);
        // Disabling comes before the enabledChanged connection, so this first change does not
        // trigger a tooltip update while the toolbars are still being built.
        button->setEnabled(false);
        // Enabled, a button names its command with its keys; disabled, it
        // keeps its own tip (or the note of a missing dialog).
        connect(button, &QAction::enabledChanged, this, [this, index] { ApplyButtonToolTip(false, index); });
    }

    const auto& format = FormatButtonRows();
    for (int32_t index = 1; index <= 8; ++index) {
        const FormatButtonRow& row = format[size_t(index - 1)];
        QAction* button = nullptr;
        // Format rows mark a separator by an empty key, not by an empty image key as the standard
        // rows do.
        if (*row.key == '\0') {
            button = m_tbrFormatMenuShortcuts->addSeparator();
        } else if (index >= 4 && index <= 6) {
            auto* dropDown = new QToolButton(m_tbrFormatMenuShortcuts);
            dropDown->setObjectName(QString::fromLatin1(row.key));
            // This mode splits the button: the arrow opens the list, and the face emits clicked
            // without opening it.
            dropDown->setPopupMode(QToolButton::MenuButtonPopup);
            // The menu has the button as its parent, since setMenu does not take ownership, and is
            // destroyed along with it.
            auto* menu = new QMenu(dropDown);
            for (const DropDownItem& item : DropDownItems(index)) {
                const QString text = QString::fromLatin1(item.text);
                const QString key = QString::fromLatin1(item.key);
                QAction* entry = text == QStringLiteral("-") ? menu->addSeparator() : menu->addAction(text);
                // Separators get their key as object name too, so those with a key can be found
                // through FormatDropDownItem, for instance to show or hide them.
                entry->setObjectName(key);
                if (text != QStringLiteral("-"))
                    connect(entry, &QAction::triggered, this,
                            [this, index, key] { tbrFormatMenuShortcuts_ButtonMenuClick(index, key); });
            }
            dropDown->setMenu(menu);
            // Two handles exist from here on: addWidget returns the action that places the button
            // in the bar, kept in m_formatButtons, and the button itself goes into
            // m_formatDropDowns. Code that changes the look of such a button has to consider both.
            button = m_tbrFormatMenuShortcuts->addWidget(dropDown);
            m_formatDropDowns[size_t(index - 1)] = dropDown;
            // The starting tag is the row's image key, so a click on the face before anything was
            // chosen has a command to run: "EqualHorizontalSpacing" for button 6.
            m_formatTags[size_t(index - 1)] = QString::fromLatin1(row.imageKey);
            // A click on the button itself runs the remembered choice.
            connect(dropDown, &QToolButton::clicked, this, [this, index] { tbrFormatMenuShortcuts_ButtonClick(index); });
        } else {
            button = m_tbrFormatMenuShortcuts->addAction(QString::fromLatin1(row.ownTip));
            // Button 8 is the lock, the only format button that keeps a pressed state.
            if (index == 8)
                button->setCheckable(true);
            connect(button, &QAction::triggered, this, [this, index] { tbrFormatMenuShortcuts_ButtonClick(index); });
        }
        button->setObjectName(QStringLiteral("tbrFormatMenuShortcuts(%1)").arg(index));
        m_formatButtons[size_t(index - 1)] = button;
        m_formatOwnTips[size_t(index - 1)] = QString::fromLatin1(row.ownTip);
        button->setProperty("tw_ownTip", m_formatOwnTips[size_t(index - 1)]);
        button->setToolTip(m_formatOwnTips[size_t(index - 1)]);
        // The mouse rests on the tool button and not on the action that wraps it, so the tip has
        // to be set on the widget as well. The slot is null for plain buttons and separators.
        if (m_formatDropDowns[size_t(index - 1)])
            m_formatDropDowns[size_t(index - 1)]->setToolTip(m_formatOwnTips[size_t(index - 1)]);
        button->setEnabled(false);
        // Connected after the first disabling, as with the standard buttons. The true argument
        // tells ApplyButtonToolTip that the index belongs to the format toolbar.
        connect(button, &QAction::enabledChanged, this, [this, index] { ApplyButtonToolTip(true, index); });
    }
}

// Builds the bar from left to right: progress, status text, running time and zoom. All are
// permanent widgets, which Qt does not cover with temporary messages. Only the status panel
// stretches, so it takes up the space that the others leave.
void frmMain::BuildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbrStatus"));
    bar->setSizeGripEnabled(true);
    m_pbProgress = new QProgressBar(bar);
    m_pbProgress->setObjectName(QStringLiteral("pbProgress"));
    // The range makes the value a percentage, so callers can set 0 to 100 without scaling.
    m_pbProgress->setRange(0, 100);
    m_pbProgress->setValue(0);
    m_pbProgress->setTextVisible(false);
    // A fixed width keeps the bar from growing with the window; 1500 twips are 100 pixels at 15
    // twips per pixel.
    m_pbProgress->setFixedWidth(TwipsToPixels(1500, TwipsPerPixelX()));
    bar->addPermanentWidget(m_pbProgress);
    // Creates one sunken panel, registers it for StatusPanel and returns it for further setup. The
    // call order is the order on screen, and a stretch of 0 keeps a panel at the width its text
    // needs.
    const auto panel = [this, bar](const QString& key, int stretch) {
        auto* label = new QLabel(bar);
        label->setObjectName(key);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        bar->addPermanentWidget(label, stretch);
        m_statusPanels.insert(key, label);
        return label;
    };
    panel(QStringLiteral("Status"), 1);
    QLabel* timer = panel(QStringLiteral("Timer"), 0);
    timer->setText(QStringLiteral("00:00:00"));
    // The time panel is hidden at the start and takes no room until it is shown. Its text is
    // already set, so it never appears blank.
    timer->setVisible(false);
    // The minimum width, about 87 pixels at 15 twips per pixel, keeps the neighbouring panels from
    // shifting when the zoom text changes its length.
    panel(QStringLiteral("Zoom"), 0)->setMinimumWidth(TwipsToPixels(1300, TwipsPerPixelX()));
    m_tmrRunningTimer = new QTimer(this);
    m_tmrRunningTimer->setObjectName(QStringLiteral("tmrRunningTimer"));
    // One tick per second suits a display in whole seconds. The timer is only set up here and does
    // not run until it is started elsewhere.
    m_tmrRunningTimer->setInterval(1000);
    connect(m_tmrRunningTimer, &QTimer::timeout, this, &frmMain::tmrRunningTimer_Timer);
}

// Handles moves over the frame itself; moves over the watched child widgets come through
// eventFilter. The base class goes first so that its own handling is not skipped.
void frmMain::mouseMoveEvent(QMouseEvent* event)
{
    QMainWindow::mouseMoveEvent(event);
    CollapseSchemaExplorerIfNeeded();
}

// Sees the events of the watched widgets before they do. Returning true withholds an event from
// its widget; the other paths end in the base class and let it through. Enable changes of
// registered menus and close requests of document windows are withheld, while mouse events are
// only observed.
bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    try {
        const QEvent::Type type = event->type();
        // The pointer comparison limits this to menus made by AddPopup. Another menu that happens
        // to have the same object name, or none, is not equal to the stored pointer and gets its
        // event normally.
        if (type == QEvent::EnabledChange && qobject_cast<QMenu*>(watched) &&
            m_popups.value(watched->objectName()) == watched)
            return true;
        // The close box of a document window runs its save question first.
        if (type == QEvent::Close) {
            auto* sub = qobject_cast<QMdiSubWindow*>(watched);
            // A window marked tw_closing goes past this test and closes in the normal way. Without
            // the mark, a close event sent to a window already being closed would start the save
            // question again.
            if (sub && !sub->property("tw_closing").toBool()) {
                // When CloseDocumentWindow returns false, the event is ignored, which tells Qt to
                // keep the window open. The event is withheld in both cases, so the window's own
                // close handling does not run for it.
                if (!CloseDocumentWindow(sub))
                    event->ignore();
                return true;
            }
        }
        // Leave and hover events matter as well as moves, because a fast pointer can leave a
        // widget without a last move being delivered inside it.
        if (type == QEvent::MouseMove || type == QEvent::Leave || type == QEvent::HoverMove) {
            if (watched == m_tbrMenuShortCuts || watched == m_tbrFormatMenuShortcuts) {
                if (type == QEvent::MouseMove) {
                    // The position is relative to the toolbar that received the event, not to the
                    // frame, and Qt gives it with fractions. The cast is valid only because the
                    // type has just been tested.
                    const QPointF at = static_cast<QMouseEvent*>(event)->position();
                    if (watched == m_tbrMenuShortCuts)
                        tbrMenuShortCuts_MouseMove(0, 0, float(at.x()), float(at.y()));
                    else
                        tbrFormatMenuShortcuts_MouseMove(0, 0, float(at.x()), float(at.y()));
                } else {
                    CollapseSchemaExplorerIfNeeded();
                }
            } else if (watched == statusBar()) {
                sbrStatus_MouseMove();
            } else {
                CollapseSchemaExplorerIfNeeded();
            }
        }
    } catch (...) {
        // Exceptions must not escape into Qt's event dispatch, so they are reported here. The
        // event then continues to the base class as if the filter had not dealt with it.
        ReportFailure(QStringLiteral("frmMain::ISubclass_WindowProc"));
    }
    return QMainWindow::eventFilter(watched, event);
}
