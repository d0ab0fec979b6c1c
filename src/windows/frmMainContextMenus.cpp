// The two context menus: the schema explorer's and the diagram canvas's.
// Each is built anew for one showing, tracked under the busy flag, and its
// chosen command number runs through the command wrappers.

#include "frmMain.h"

#include "CSchemaKindTable.h"
#include "CTreeView.h"
#include "IDocumentCommandTarget.h"
#include "enuSchemaObjectType.h"
#include "frmDatabaseSchema.h"
#include "modIconRegistry.h"
#include "modSchemaExplorerUtilities.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QAction>
#include <QMenu>

namespace frmMainContextMenus_ {

// The one stored chooser, held in a function-local static and handed out by reference: Track reads
// it and SetContextMenuChooser assigns through it. It starts as an empty std::function, which
// tests false, so Track opens the real menu until something is set.
std::function<int32_t(QMenu*, const QPoint&)>& Chooser()
{
    static std::function<int32_t(QMenu*, const QPoint&)> chooser;
    return chooser;
}

// Shows the menu, or lets a set chooser answer in its place, and returns the chosen command
// number. 0 means nothing was chosen, so no entry may carry 0 as its number.
int32_t Track(QMenu* menu, const QPoint& at)
{
    if (Chooser())
        return Chooser()(menu, at);
    // exec blocks until the menu closes and returns null when it is dismissed. The number comes
    // from the data that AddText stored on the action.
    QAction* chosen = menu->exec(at);
    return chosen ? chosen->data().toInt() : 0;
}

// A text item: its command number as data; caption and key name apart by a tab.
QAction* AddText(QMenu* menu, int32_t number, const QString& caption, bool enabled, const char* imageKey = nullptr)
{
    QAction* item = menu->addAction(caption);
    // The number is the only link between an entry and its command: Track returns it and the Parse
    // methods switch on it. Captions and positions can change freely, but a changed number needs
    // the same change in the matching Parse method.
    item->setData(number);
    item->setEnabled(enabled);
    if (imageKey) {
        item->setIcon(IconRegistryIcon(QString::fromLatin1(imageKey)));
        // Set per action, so the icon shows even where the application hides icons in menus.
        item->setIconVisibleInMenu(true);
    }
    return item;
}

// The submenu belongs to the menu it is added to and is deleted with it. Its title gets no command
// number; enabling and the icon go on menuAction(), the action that stands for the submenu in its
// parent.
QMenu* AddSubMenu(QMenu* menu, const QString& caption, bool enabled = true, const char* imageKey = nullptr)
{
    QMenu* sub = menu->addMenu(caption);
    sub->menuAction()->setEnabled(enabled);
    if (imageKey)
        sub->menuAction()->setIcon(IconRegistryIcon(QString::fromLatin1(imageKey)));
    return sub;
}

// Qt draws the text after a tab in the menu's shortcut column. It is display only: no shortcut is
// registered by it, so a key named in a caption has to be bound elsewhere to work.
const QString Tab = QStringLiteral("\t");

// The Insert (or Manage) item whose command a New (or Manage) entry runs:
// the entry follows its availability and shows its note.
void FollowItem(const frmMain& frame, QAction* entry, const QString& itemName)
{
    // An empty note means the dialog is available, and the entry then keeps the state its builder
    // gave it. This function can only disable, never enable, so an entry already greyed for want
    // of a selection stays grey.
    const QString note = frame.DialogNote(itemName);
    if (note.isEmpty())
        return;
    entry->setEnabled(false);
    // The note travels with the action as a dynamic property, so the entry needs no lookup of its
    // own for the text later.
    entry->setProperty("tw_note", note);
}

// The menu item whose dialog edits objects of the kind (empty: none): the
// kind's Insert item; the scripts and the schema properties have their own.
QString EditorItemOfKind(int32_t kind)
{
    // These kinds are settled before the table lookup because their items do not follow the
    // "mnuInsert" plus word pattern. Both script kinds share one dialog and so one item.
    switch (kind) {
    case enuSchemaObjectAfterScript:
    case enuSchemaObjectBeforeScript: return QStringLiteral("mnuSchemaManageBeforeAfterScripts");
    case enuSchemaObjectSchemaProperties: return QStringLiteral("mnuSchemaProperties");
    default: break;
    }
    // The item name is put together from the row's word, so that word must match the end of the
    // menu item's name exactly. A kind without a row gives an empty string, which callers test
    // before they call FollowItem.
    const udtSchemaKindRow* row = SchemaKindRowOf(kind);
    return row ? QStringLiteral("mnuInsert") + QLatin1String(row->word) : QString();
}

// The kind of the object node selected in the window's explorer; 0 for a
// folder or none.
int32_t SelectedExplorerObjectKind(QWidget* documentWindow)
{
    // qobject_cast gives null both for no window and for a window of another class, so either case
    // ends in the 0 return below.
    auto* window = qobject_cast<frmDatabaseSchema*>(documentWindow);
    QTreeWidgetItem* node = window && window->tvwSchemaExplorer() ? window->tvwSchemaExplorer()->currentItem() : nullptr;
    int32_t objectID = 0;
    // A top-level node has no parent folder to take a kind from, so it counts as no object.
    // IsSchemaExplorerObjectNode also fills objectID, which is needed here only to make the call.
    if (!node || !node->parent() || !modSchemaExplorerUtilities::IsSchemaExplorerObjectNode(node, objectID))
        return 0;
    // The kind is read from the key of the folder that holds the node, not from the node itself.
    return modSchemaExplorerUtilities::GetSchemaExplorerFolderKind(CTreeView::Key(node->parent()));
}

} // namespace frmMainContextMenus_

// Replaces the chooser for both context menus and for every frmMain, since the stored function is
// shared. Passing an empty function brings back the real menu.
void frmMain::SetContextMenuChooser(std::function<int32_t(QMenu*, const QPoint&)> chooser)
{
    frmMainContextMenus_::Chooser() = std::move(chooser);
}

// Appends the Manage submenu that both context menus share. Entries are numbered 21 to 36 in list
// order, and ParseRightClickManageValue indexes its own array by the same order, so an entry
// added, removed or moved here must be changed there too.
void frmMain::BuildRightClickManageMenu(QMenu* menu)
{
    using namespace frmMainContextMenus_;
    QMenu* manage = nullptr;
    try {
        manage = AddSubMenu(menu, MenuItem(QStringLiteral("mnuSchemaManage"))->text());
        const std::pair<const char*, const char*> items[] = {
            {"mnuSchemaManageBeforeAfterScripts", "Shift+F1"}, {"mnuSchemaManageCheckConstraints", "Shift+F2"},
            {"mnuSchemaManageComments", "Shift+F3"},           {"mnuSchemaManageForeignKeys", "Shift+F4"},
            {"mnuSchemaManageFunctions", "Shift+F5"},          {"mnuSchemaManageIndexes", ""},
            {"mnuSchemaManageRules", "Shift+F6"},              {"mnuSchemaManageStoredProcedures", "Shift+F7"},
            {"mnuSchemaManageTables", "Shift+F8"},             {"mnuSchemaManageTriggers", ""},
            {"mnuSchemaManageTypes", "Shift+F9"},              {"mnuSchemaManageUniqueConstraints", "Shift+F11"},
            {"mnuSchemaManageViews", "Shift+F12"},             {"mnuSchemaManageObjectNames", ""},
            {"mnuSchemaManageObjectOwners", ""},               {"mnuSchemaManageObjectPermissions", ""},
        };
        // Counts up by one per entry: the first item gets 21 and the sixteenth gets 36. The
        // separator does not use up a number.
        int32_t number = 21;
        for (const auto& [name, key] : items) {
            // 34 is the fourteenth entry, mnuSchemaManageObjectNames, so the line divides the
            // thirteen entries before it from the names, owners and permissions entries.
            if (number == 34)
                manage->addSeparator();
            // The caption is taken from the menu bar's item, so both show the same wording and
            // mnemonic. The item must exist, as its pointer is used unchecked.
            QString caption = MenuItem(QString::fromLatin1(name))->text();
            // An empty key name leaves the tab out, so the entry has nothing in the shortcut
            // column.
            if (*key)
                caption += Tab + QString::fromLatin1(key);
            FollowItem(*this, AddText(manage, number++, caption, true), name);
        }
        menu->addSeparator();
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::BuildRightClickManageMenu"));
    }
}

// ---- The explorer's menu -------------------------------------------------------

QMenu* frmMain::BuildSchemaExplorerRightClickMenu(bool properties, bool deleteObject, bool gotoObject, bool copy,
                                                  bool copyInsertStatement, bool copySQL)
{
    // The window is the parent, but the caller takes the pointer into a unique_ptr and deletes the
    // menu after one showing; otherwise a menu would pile up on the window with each right click.
    // Deleting it also detaches it from the window.
    auto* menu = new QMenu(this);
    // Each part traps its own failures; what was appended before stays.
    BuildSchemaExplorerRightClickNewMenu(menu);
    BuildRightClickManageMenu(menu);
    BuildSchemaExplorerRightClickActionMenu(menu, properties, deleteObject, gotoObject, copy, copyInsertStatement,
                                            copySQL);
    // Comes last, when every part has appended its entries and FollowItem has put the notes on
    // them.
    ShowNotesOnHover(menu, true);
    return menu;
}

// Fills the explorer's New submenu with one entry per kind. The numbers skip 2, 5, 8, 11, 13, 15,
// 18 and 20 because the canvas menu uses those for its "with selected" variants; here only the
// "without" number of each pair appears.
void frmMain::BuildSchemaExplorerRightClickNewMenu(QMenu* menu)
{
    using namespace frmMainContextMenus_;
    try {
        QMenu* newMenu = AddSubMenu(menu, QStringLiteral("&New") + Tab + QStringLiteral("Ctrl+N"));
        // Each entry starts enabled, and FollowItem then greys it if the dialog behind the named
        // Insert item is unavailable.
        const auto entry = [this, newMenu](int32_t number, const QString& caption, const char* item,
                                           const char* imageKey) {
            FollowItem(*this, AddText(newMenu, number, caption, true, imageKey), item);
        };
        entry(1, QStringLiteral("C&heck Constraint"), "mnuInsertCheckConstraint", nullptr);
        entry(3, QStringLiteral("&Comment"), "mnuInsertComment", "InsertComment");
        entry(4, QStringLiteral("&Foreign Key"), "mnuInsertForeignKey", "InsertForeignKey");
        entry(6, QStringLiteral("Fu&nction"), "mnuInsertFunction", nullptr);
        entry(7, QStringLiteral("&Index"), "mnuInsertIndex", nullptr);
        entry(9, QStringLiteral("Ru&le"), "mnuInsertRule", nullptr);
        entry(10, QStringLiteral("Stored &Procedure"), "mnuInsertStoredProcedure", "InsertStoredProcedure");
        entry(12, QStringLiteral("&Table"), "mnuInsertTable", "InsertTable");
        entry(14, QStringLiteral("Tri&gger"), "mnuInsertTrigger", nullptr);
        entry(16, QStringLiteral("T&ype"), "mnuInsertType", nullptr);
        entry(17, QStringLiteral("&Unique Constraint"), "mnuInsertUniqueConstraint", "InsertUniqueConstraint");
        entry(19, QStringLiteral("&View"), "mnuInsertView", "InsertView");
        menu->addSeparator();
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::BuildSchemaExplorerRightClickNewMenu"));
    }
}

// Appends the explorer's own commands, enabled by the flags the caller passes in. Numbers 44 to
// 46, 48 and 56 also occur in the canvas menu but run other methods there, so a number has to go
// to the parser of the menu it came from.
void frmMain::BuildSchemaExplorerRightClickActionMenu(QMenu* menu, bool properties, bool deleteObject,
                                                      bool gotoObject, bool copy, bool copyInsertStatement,
                                                      bool copySQL)
{
    using namespace frmMainContextMenus_;
    try {
        AddText(menu, 37, QStringLiteral("&Hide Schema Explorer") + Tab + QStringLiteral("F4"), true);
        AddText(menu, 38, QStringLiteral("&Refresh Schema Explorer") + Tab + QStringLiteral("F5"), true, "Refresh");
        AddText(menu, 41, QStringLiteral("&Auto Size Schema Explorer") + Tab + QStringLiteral("Ctrl+F5"), true);
        AddText(menu, 42, QStringLiteral("&Toggle Schema Explorer Pin") + Tab + QStringLiteral("F6"), true);
        menu->addSeparator();
        AddText(menu, 39, QStringLiteral("&Collapse All Nodes"), true);
        AddText(menu, 40, QStringLiteral("&Expand All Nodes"), true);
        menu->addSeparator();
        AddText(menu, 44, QStringLiteral("&Copy") + Tab + QStringLiteral("Ctrl+C"), copy, "EditCopy");
        // The submenu opens if at least one of its two entries is usable; with both flags false
        // its title is greyed as well.
        QMenu* special = AddSubMenu(menu, QStringLiteral("Copy &Special"), copyInsertStatement || copySQL);
        AddText(special, 45, QStringLiteral("Copy &Insert Statement"), copyInsertStatement);
        AddText(special, 46, QStringLiteral("Copy &SQL"), copySQL);
        AddText(menu, 49, QStringLiteral("&Goto"), gotoObject);
        AddText(menu, 48, QStringLiteral("&Delete"), deleteObject, "EditDelete");
        // Enabled by the flag first and then narrowed by the editor's availability: a true flag
        // can still end up disabled, while a false one is never switched back on. With a folder
        // selected, or nothing, the kind passed on is 0.
        QAction* propertiesEntry = AddText(menu, 56, QStringLiteral("&Properties"), properties, "Properties");
        // The node's editor follows the availability of its dialog.
        if (const QString editor = EditorItemOfKind(SelectedExplorerObjectKind(frmCurrentDatabaseSchema()));
            !editor.isEmpty())
            FollowItem(*this, propertiesEntry, editor);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::BuildSchemaExplorerRightClickActionMenu"));
    }
}

// Runs one showing from start to finish: take the busy flag, build, track, release the flag, then
// run the command. x and y go to QMenu::exec, which expects global screen coordinates.
void frmMain::ShowSchemaExplorerRightClickMenu(int32_t x, int32_t y, bool properties, bool deleteObject,
                                               bool gotoObject, bool copy, bool copyInsertStatement, bool copySQL)
{
    // A refusal means the flag was not taken here, so this path returns without releasing it.
    // Every later path has to release it.
    if (!SetFormEvent(true, true))
        return;
    std::unique_ptr<QMenu> menu;
    try {
        menu.reset(BuildSchemaExplorerRightClickMenu(properties, deleteObject, gotoObject, copy, copyInsertStatement,
                                                     copySQL));
        if (!menu) {
            SetFormEvent(false, true);
            return;
        }
        int32_t chosen = frmMainContextMenus_::Track(menu.get(), QPoint(x, y));
        // Released before the command runs, so the command starts with the flag down and not under
        // the one held for the menu. The chosen number is a plain integer by now and no longer
        // depends on the menu.
        SetFormEvent(false, true);
        ParseSchemaExplorerRightClickValue(chosen);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ShowSchemaExplorerRightClickMenu"));
        // Needed for a throw while building or tracking, which skips the release above and would
        // leave the window marked busy.
        SetFormEvent(false, true);
    }
}

// Runs a Manage command if the number is one of 21 to 36. The parsers share one convention: value
// is set to 0 once the command has returned, and a number that belongs to another parser is left
// alone for the next one. A command that throws also leaves its number in place.
void frmMain::ParseRightClickManageValue(int32_t& value)
{
    try {
        static const std::array<void (frmMain::*)(), 16> manage = {
            &frmMain::ManageBeforeAfterScripts, &frmMain::ManageCheckConstraints, &frmMain::ManageComments,
            &frmMain::ManageForeignKeys,        &frmMain::ManageFunctions,        &frmMain::ManageIndexes,
            &frmMain::ManageRules,              &frmMain::ManageStoredProcedures, &frmMain::ManageTables,
            &frmMain::ManageTriggers,           &frmMain::ManageTypes,            &frmMain::ManageUniqueConstraints,
            &frmMain::ManageViews,              &frmMain::ManageObjectNames,      &frmMain::ManageObjectOwners,
            &frmMain::ManageSchemaObjectPermissions};
        // The range check guards the array index: 21 gives 0 and 36 gives 15, the last of the 16
        // slots. For example, 34 gives 13, which is ManageObjectNames, the same place it has in
        // BuildRightClickManageMenu's list.
        if (value >= 21 && value <= 36) {
            (this->*manage[size_t(value - 21)])();
            value = 0;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ParseRightClickManageValue"));
    }
}

// Runs the explorer's New commands. Those with a selection variant get false, since this menu
// offers only the plain form. The second number of a canvas pair, such as 2 or 13, falls to the
// default and stays in value.
void frmMain::ParseSchemaExplorerRightClickNewValue(int32_t& value)
{
    try {
        switch (value) {
        case 0: break;
        case 1: InsertCheckConstraint(false); break;
        case 3: InsertComment(); break;
        case 4: InsertForeignKey(false); break;
        case 6: InsertFunction(); break;
        case 7: InsertIndex(false); break;
        case 9: InsertRule(); break;
        case 10: InsertStoredProcedure(false); break;
        case 12: InsertTable(false); break;
        case 14: InsertTrigger(false); break;
        case 16: InsertType(); break;
        case 17: InsertUniqueConstraint(false); break;
        case 19: InsertView(false); break;
        default: return;   // not one of this menu's numbers
        }
        value = 0;
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ParseSchemaExplorerRightClickNewValue"));
    }
}

// Runs the explorer's own commands, each acting on the tree or on the node selected in it.
// Canvas-only numbers, such as 43 for Cut or 50 for Undo, are not accepted here.
void frmMain::ParseSchemaExplorerRightClickActionValue(int32_t& value)
{
    try {
        switch (value) {
        case 0: break;
        case 37: HideSchemaExplorer(); break;
        case 38: RefreshSchemaExplorer(true); break;
        case 39: CollapseSchemaExplorerNodes(); break;
        case 40: ExpandSchemaExplorerNodes(); break;
        case 41: AutoSizeSchemaExplorer(); break;
        case 42: ToggleSchemaExplorerPin(); break;
        case 44: CopySelectedSchemaExplorerObject(); break;
        case 45: CopySelectedSchemaExplorerTableInsertStatement(); break;
        case 46: CopySelectedSchemaExplorerObjectSQL(); break;
        case 48: DeleteSelectedSchemaExplorerObject(); break;
        case 49: GotoSelectedSchemaExplorerObject(); break;
        case 56: EditSelectedSchemaExplorerObject(); break;
        default: return;
        }
        value = 0;
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ParseSchemaExplorerRightClickActionValue"));
    }
}

// Offers the number to the New, Manage and action parsers in turn until one sets it to 0. With 38,
// New returns at its default, Manage finds it out of range, and the action parser refreshes the
// explorer and clears it. A dismissed menu gives 0, which skips the parsers and the log but still
// restores the focus.
void frmMain::ParseSchemaExplorerRightClickValue(int32_t& value)
{
    try {
        if (value > 0) {
            ParseSchemaExplorerRightClickNewValue(value);
            if (value != 0)
                ParseRightClickManageValue(value);
            if (value != 0)
                ParseSchemaExplorerRightClickActionValue(value);
        }
        // Whatever is left was not completed by a parser. A negative number skips the parsers
        // above and is logged too.
        if (value != 0)
            WriteLog(QStringLiteral("frmMain::ParseSchemaExplorerRightClickValue().  Unknown value: ") +
                         QString::number(value),
                     true);
        // The window is asked for after the command has run, since a command may have changed
        // which one is current. The focus goes to its explorer tree; without a command target,
        // null is passed for the tree along with the window.
        if (QWidget* window = frmCurrentDatabaseSchema()) {
            IDocumentCommandTarget* target = DocumentCommandTarget(window);
            SetObjectFocus(target ? target->ExplorerTree() : nullptr, window);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ParseSchemaExplorerRightClickValue"));
    }
}

// ---- The canvas menu -----------------------------------------------------------

QMenu* frmMain::BuildSchemaRightClickMenu(bool straighten, bool reset)
{
    // Owned by the window until ShowSchemaRightClickMenu takes the pointer into its unique_ptr, as
    // with the explorer's menu.
    auto* menu = new QMenu(this);
    // Each part traps its own failures; what was appended before stays.
    BuildSchemaRightClickNewMenu(menu);
    BuildRightClickManageMenu(menu);
    BuildSchemaRightClickActionMenu(menu, straighten, reset);
    ShowNotesOnHover(menu, true);
    return menu;
}

// Fills the canvas's New submenu. Kinds that can be built from the selection get a submenu with
// two entries, numbered n and n + 1; comment, function, rule and type get a single entry.
void frmMain::BuildSchemaRightClickNewMenu(QMenu* menu)
{
    using namespace frmMainContextMenus_;
    try {
        const auto on = [this](const char* name) { return MenuItem(QString::fromLatin1(name))->isEnabled(); };
        // The selection is not examined here. The enabled state of two menu bar items stands in
        // for it, so those items must be up to date before the menu is built.
        const bool tables = on("mnuEditCopySpecialCopyInsertStatement");
        const bool tablesOrViews = on("mnuEditCopySpecial");
        QMenu* newMenu = AddSubMenu(menu, QStringLiteral("&New"));
        const auto single = [this, newMenu](int32_t number, const QString& caption, const char* item,
                                            const char* imageKey) {
            FollowItem(*this, AddText(newMenu, number, caption, true, imageKey), item);
        };
        // Adds a submenu whose first entry ignores the selection and whose second, numbered one
        // higher, uses it. The Table pair is 12 without and 13 with; ParseSchemaRightClickNewValue
        // relies on that step of one.
        const auto pair = [this, newMenu](const QString& caption, int32_t number, const QString& without,
                                          const QString& with, bool enabled, const char* imageKey, const char* item) {
            QMenu* sub = AddSubMenu(newMenu, caption, true, imageKey);
            // The note goes on the title as well as on both entries, so an unavailable dialog
            // greys the submenu itself and the reason is attached to what the user can still see.
            FollowItem(*this, sub->menuAction(), item);
            FollowItem(*this, AddText(sub, number, without, true), item);
            FollowItem(*this, AddText(sub, number + 1, with, enabled), item);
        };
        pair(QStringLiteral("C&heck Constraint"), 1, QStringLiteral("&Without selected Table"),
             QStringLiteral("With &selected Table"), tables, nullptr, "mnuInsertCheckConstraint");
        single(3, QStringLiteral("&Comment"), "mnuInsertComment", "InsertComment");
        pair(QStringLiteral("&Foreign Key"), 4, QStringLiteral("&Without selected Table") + Tab + QStringLiteral("Ctrl+F"),
             QStringLiteral("With &selected Tables") + Tab + QStringLiteral("Ctrl+Shift+F"), tables, "InsertForeignKey",
             "mnuInsertForeignKey");
        single(6, QStringLiteral("Fu&nction"), "mnuInsertFunction", nullptr);
        pair(QStringLiteral("&Index"), 7, QStringLiteral("&Without selected Table") + Tab + QStringLiteral("Ctrl+I"),
             QStringLiteral("With &selected Table") + Tab + QStringLiteral("Ctrl+Shift+I"), tables, nullptr,
             "mnuInsertIndex");
        single(9, QStringLiteral("Ru&le"), "mnuInsertRule", nullptr);
        pair(QStringLiteral("Stored &Procedure"), 10,
             QStringLiteral("&Without selected Table") + Tab + QStringLiteral("Ctrl+R"),
             QStringLiteral("With &selected Table") + Tab + QStringLiteral("Ctrl+Shift+R"), tables,
             "InsertStoredProcedure", "mnuInsertStoredProcedure");
        pair(QStringLiteral("&Table"), 12,
             QStringLiteral("&Without Foreign Keys to selected Tables") + Tab + QStringLiteral("Ctrl+T"),
             QStringLiteral("With Foreign Keys to &selected Tables") + Tab + QStringLiteral("Ctrl+Shift+T"), tables,
             "InsertTable", "mnuInsertTable");
        pair(QStringLiteral("Tri&gger"), 14, QStringLiteral("&Without selected Table/View"),
             QStringLiteral("With &selected Table/View"), tablesOrViews, nullptr, "mnuInsertTrigger");
        single(16, QStringLiteral("T&ype"), "mnuInsertType", nullptr);
        pair(QStringLiteral("&Unique Constraint"), 17,
             QStringLiteral("&Without selected Table") + Tab + QStringLiteral("Ctrl+U"),
             QStringLiteral("With &selected Table") + Tab + QStringLiteral("Ctrl+Shift+U"), tables,
             "InsertUniqueConstraint", "mnuInsertUniqueConstraint");
        pair(QStringLiteral("Vie&w"), 19,
             QStringLiteral("&Without selected Tables and Views") + Tab + QStringLiteral("Ctrl+W"),
             QStringLiteral("With &selected Tables and Views") + Tab + QStringLiteral("Ctrl+Shift+W"), tablesOrViews,
             "InsertView", "mnuInsertView");
        menu->addSeparator();
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::BuildSchemaRightClickNewMenu"));
    }
}

// Appends the clipboard, delete and undo entries. Each copies its enabled state from the matching
// menu bar item, so the two menus agree as long as the menu bar is current when this runs.
void frmMain::BuildSchemaRightClickEditMenu(QMenu* menu)
{
    using namespace frmMainContextMenus_;
    try {
        const auto on = [this](const char* name) { return MenuItem(QString::fromLatin1(name))->isEnabled(); };
        AddText(menu, 43, QStringLiteral("Cu&t") + Tab + QStringLiteral("Ctrl+X"), on("mnuEditCut"), "EditCut");
        AddText(menu, 44, QStringLiteral("&Copy") + Tab + QStringLiteral("Ctrl+C"), on("mnuEditCopy"), "EditCopy");
        // Usable as soon as either of its two entries is, by the same test the entries apply to
        // themselves.
        QMenu* special = AddSubMenu(menu, QStringLiteral("Copy &Special"),
                                    on("mnuEditCopySpecialCopyInsertStatement") || on("mnuEditCopySpecialCopySQL"));
        AddText(special, 45, QStringLiteral("Copy &Insert Statement"), on("mnuEditCopySpecialCopyInsertStatement"));
        AddText(special, 46, QStringLiteral("Copy &SQL"), on("mnuEditCopySpecialCopySQL"));
        AddText(menu, 47, QStringLiteral("&Paste") + Tab + QStringLiteral("Ctrl+V"), on("mnuEditPaste"), "EditPaste");
        AddText(menu, 48, QStringLiteral("&Delete") + Tab + QStringLiteral("Del"), on("mnuEditDelete"), "EditDelete");
        menu->addSeparator();
        AddText(menu, 50, QStringLiteral("&Undo") + Tab + QStringLiteral("Ctrl+Z"), on("mnuEditUndo"), "EditUndo");
        AddText(menu, 51, QStringLiteral("&Redo") + Tab + QStringLiteral("Ctrl+Y"), on("mnuEditRedo"), "EditRedo");
        menu->addSeparator();
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::BuildSchemaRightClickEditMenu"));
    }
}

// Appends the edit entries and then the drawing order, foreign key line and properties entries.
// straighten and reset come from the caller and decide only entries 55 and 54.
void frmMain::BuildSchemaRightClickActionMenu(QMenu* menu, bool straighten, bool reset)
{
    using namespace frmMainContextMenus_;
    // Called outside the try because it traps its own failures: if it stops part-way, the entries
    // below are still added.
    BuildSchemaRightClickEditMenu(menu);
    try {
        const auto on = [this](const char* name) { return MenuItem(QString::fromLatin1(name))->isEnabled(); };
        AddText(menu, 52, QStringLiteral("&Bring To Font") + Tab + QStringLiteral("Ctrl+J"),
                on("mnuFormatBringToFront"), "BringToFront");
        AddText(menu, 53, QStringLiteral("&Send To Back") + Tab + QStringLiteral("Ctrl+K"), on("mnuFormatBringToFront"),
                "SendToBack");
        menu->addSeparator();
        // 55 is listed above 54. The order on screen has no effect on dispatch, which goes by
        // number alone.
        AddText(menu, 55, QStringLiteral("Straighten Foreign Key &Lines"), straighten, "StraightenForeignKeyLines");
        AddText(menu, 54, QStringLiteral("Reset Foreign Key &End Points"), reset, "ResetForeignKeyEndPoints");
        menu->addSeparator();
        // Starts enabled whatever is selected. It is greyed only when the current window is a
        // frmDatabaseSchema, the kind it reports has an editor item, and that item has a note.
        QAction* properties = AddText(menu, 56, QStringLiteral("Pr&operties"), true, "Properties");
        // What Properties edits there follows the availability of its dialog.
        if (auto* window = qobject_cast<frmDatabaseSchema*>(frmCurrentDatabaseSchema()))
            if (const QString editor = EditorItemOfKind(window->PropertiesObjectKind()); !editor.isEmpty())
                FollowItem(*this, properties, editor);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::BuildSchemaRightClickActionMenu"));
    }
}

// The canvas's counterpart of ShowSchemaExplorerRightClickMenu, with the same order: take the
// flag, build, track, release, run. The menu lives inside the try block, so after a throw it is
// already deleted when the handler reports and releases the flag.
void frmMain::ShowSchemaRightClickMenu(int32_t x, int32_t y, bool straighten, bool reset)
{
    if (!SetFormEvent(true, true))
        return;
    try {
        std::unique_ptr<QMenu> menu(BuildSchemaRightClickMenu(straighten, reset));
        if (!menu) {
            SetFormEvent(false, true);
            return;
        }
        int32_t chosen = frmMainContextMenus_::Track(menu.get(), QPoint(x, y));
        // Must come before the parse call, so that the chosen command does not start under the
        // flag held for the menu.
        SetFormEvent(false, true);
        ParseSchemaRightClickValue(chosen);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ShowSchemaRightClickMenu"));
        SetFormEvent(false, true);
    }
}

// Runs the canvas's New commands. Both numbers of a pair reach the same method, and the comparison
// tells it whether to use the selection: 12 calls InsertTable(false) and 13 calls
// InsertTable(true).
void frmMain::ParseSchemaRightClickNewValue(int32_t& value)
{
    try {
        switch (value) {
        case 0: break;
        case 1: case 2: InsertCheckConstraint(value == 2); break;
        case 3: InsertComment(); break;
        case 4: case 5: InsertForeignKey(value == 5); break;
        case 6: InsertFunction(); break;
        case 7: case 8: InsertIndex(value == 8); break;
        case 9: InsertRule(); break;
        case 10: case 11: InsertStoredProcedure(value == 11); break;
        case 12: case 13: InsertTable(value == 13); break;
        case 14: case 15: InsertTrigger(value == 15); break;
        case 16: InsertType(); break;
        case 17: case 18: InsertUniqueConstraint(value == 18); break;
        case 19: case 20: InsertView(value == 20); break;
        default: return;   // not one of this menu's numbers
        }
        value = 0;
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ParseSchemaRightClickNewValue"));
    }
}

// Runs the canvas's edit, drawing order, line and properties commands. 44 to 46, 48 and 56 call
// other methods here than in the explorer's parser, for example Copy() for 44 in place of
// CopySelectedSchemaExplorerObject().
void frmMain::ParseSchemaRightClickActionValue(int32_t& value)
{
    try {
        switch (value) {
        case 0: break;
        case 43: Cut(); break;
        case 44: Copy(); break;
        case 45: CopyInsertStatement(); break;
        case 46: CopySQL(); break;
        case 47: Paste(); break;
        case 48: Delete(true); break;
        case 50: Undo(); break;
        case 51: Redo(); break;
        case 52: BringToFront(); break;
        case 53: SendToBack(); break;
        case 54: ResetSelectedForeignKeyEndPoints(); break;
        case 55: StraightenSelectedForeignKeyLines(); break;
        case 56: Properties(); break;
        default: return;
        }
        value = 0;
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ParseSchemaRightClickActionValue"));
    }
}

// Passes the number along the three parsers, each skipped once value is 0. With 55, New and Manage
// leave it alone and the action parser straightens the lines and clears it. Only a positive
// remainder is logged, so 0 from a dismissed menu goes straight to the focus step.
void frmMain::ParseSchemaRightClickValue(int32_t& value)
{
    try {
        if (value > 0)
            ParseSchemaRightClickNewValue(value);
        if (value > 0)
            ParseRightClickManageValue(value);
        if (value > 0)
            ParseSchemaRightClickActionValue(value);
        if (value > 0)
            WriteLog(QStringLiteral("frmMain::ParseSchemaRightClickValue().  Unknown value: ") + QString::number(value),
                     true);
        // The focus goes back to the current window itself, not to its explorer tree, and does so
        // even when nothing was chosen.
        if (QWidget* window = frmCurrentDatabaseSchema())
            SetObjectFocus(window);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ParseSchemaRightClickValue"));
    }
}

// Runs for entry 55. The command names are passed as strings, so the compiler will not notice if
// one is misspelled or if a name is changed on one side only.
void frmMain::StraightenSelectedForeignKeyLines()
{
    RunDocumentCommand(QStringLiteral("StraightenSelectedForeignKeyLines"), CommandVariant::NestedCursor,
                       QStringLiteral("StraightenSelectedTableForeignKeyLines"));
}

// Runs for entry 54, in the same way as StraightenSelectedForeignKeyLines and with the same cursor
// variant; only the two command names differ.
void frmMain::ResetSelectedForeignKeyEndPoints()
{
    RunDocumentCommand(QStringLiteral("ResetSelectedForeignKeyEndPoints"), CommandVariant::NestedCursor,
                       QStringLiteral("ResetSelectedTableForeignKeyEndPoints"));
}
