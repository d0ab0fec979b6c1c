// The toolbar and menu images, the toolbars' shared tip and the toolbar
// clicks.

#include "frmMain.h"
#include "frmMainToolbarRows.h"

#include "modIconRegistry.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace frmMainIcons_ {

// The icon under the key; a key the registry lacks fails like a missing
// image-list entry.
QIcon RequiredIcon(const QString& key)
{
    // The null check sits here so that callers can set the returned icon without testing it; a
    // misspelt or unregistered key becomes an error instead of a silently blank button or menu
    // item.
    const QIcon icon = IconRegistryIcon(key);
    if (icon.isNull())
        RaiseError(35601, QStringLiteral("Element not found"));
    return icon;
}

// Finds a menu by its zero-based place on the bar. The result is null for a missing bar, a
// position outside the list, or an entry that opens no menu, so callers test one value for all
// three cases.
QMenu* TopLevelPopup(QMenuBar* bar, int position)
{
    if (!bar)
        return nullptr;
    const QList<QAction*> actions = bar->actions();
    return position >= 0 && position < actions.size() ? actions.at(position)->menu() : nullptr;
}

// Same lookup one level down. Separators are actions too and count towards the position, so adding
// or removing one in a menu shifts the numbers its callers pass.
QMenu* SubPopup(QMenu* menu, int position)
{
    if (!menu)
        return nullptr;
    const QList<QAction*> actions = menu->actions();
    return position >= 0 && position < actions.size() ? actions.at(position)->menu() : nullptr;
}

} // namespace frmMainIcons_

// ---- Toolbar images --------------------------------------------------------

void frmMain::InitializeToolbarIcons()
{
    using namespace frmMainIcons_;
    // One try block covers both toolbars, so the first key without an icon ends the whole run:
    // buttons already handled keep their images and the later ones are not reached.
    try {
        for (int32_t index = 1; index <= 25; ++index) {
            // Buttons are numbered from 1 while the row table starts at 0, so button 25 reads row
            // 24.
            const QString key = QString::fromLatin1(frmMain_::StandardButtonRows()[size_t(index - 1)].imageKey);
            // A row with an empty key is skipped, because asking RequiredIcon for it would count
            // as a missing icon and stop the loop.
            if (!key.isEmpty())
                StandardButton(index)->setIcon(RequiredIcon(key));
        }
        // Positions 3 and 7 are left out, matching the click handler of this toolbar, which has no
        // command for them.
        for (int32_t index : {1, 2, 4, 5, 6, 8}) {
            const QString key = QString::fromLatin1(frmMain_::FormatButtonRows()[size_t(index - 1)].imageKey);
            // The icon is fetched before the target is chosen, so a missing one leaves both the
            // button and its recorded key as they were.
            const QIcon icon = RequiredIcon(key);
            // A button with a drop-down shows its image on the QToolButton widget; the others take
            // it through their action.
            if (QToolButton* dropDown = FormatDropDown(index))
                dropDown->setIcon(icon);
            else
                FormatButton(index)->setIcon(icon);
            // Records which image the button shows now. RunFormatDropDownItem updates the same
            // slot when another entry is picked, so the two must keep using index - 1.
            m_formatImageKeys[size_t(index - 1)] = key;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::InitializeToolbarIcons"));
    }
}

// ---- Menu images -----------------------------------------------------------

void frmMain::SetMenuImage(QMenu* popup, int position, const QString& key)
{
    // The popup is used without a null test, so callers look it up and check it first. Positions
    // are zero-based and include separators.
    const QList<QAction*> actions = popup->actions();
    if (position < 0 || position >= actions.size())
        return;   // no item there: nothing is set, as the platform call would do
    QAction* item = actions.at(position);
    // The lookup comes before any change to the item: if the key has no icon, neither the item's
    // image nor its recorded key is touched.
    item->setIcon(frmMainIcons_::RequiredIcon(key));
    // Set per item, this overrides an application-wide setting that hides icons in menus.
    item->setIconVisibleInMenu(true);
    // The key is filed under the object name, not the position, so each item given an image needs
    // a distinct name; with a shared name the later entry would replace the earlier one.
    m_itemImageKeys.insert(item->objectName(), key);
}

// Answers from the record SetMenuImage keeps, not from the icon itself. A name that was never
// recorded gives an empty string.
QString frmMain::MenuItemImageKey(const QString& name) const
{
    return m_itemImageKeys.value(name);
}

// The menus must already be built, since every step finds its items by position. Each step also
// has its own catch, so a missing icon is reported under the name of the menu it belongs to and
// ends that menu's remaining assignments.
void frmMain::InitializeMenuIcons()
{
    try {
        InitializeFileMenuIcons();
        InitializeEditMenuIcons();
        InitializeInsertMenuIcons();
        InitializeFormatMenuIcons();
        InitializeSchemaMenuIcons();
        InitializeViewMenuIcons();
        InitializeWindowMenuIcons();
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::InitializeMenuIcons"));
    }
}

void frmMain::InitializeFileMenuIcons()
{
    try {
        // The number is the menu's place on the bar and must change if the menus are reordered. A
        // missing menu is passed over without a report.
        QMenu* file = frmMainIcons_::TopLevelPopup(menuBar(), 0);
        if (!file)
            return;
        SetMenuImage(file, 0, QStringLiteral("FileNew"));
        SetMenuImage(file, 1, QStringLiteral("FileOpen"));
        SetMenuImage(file, 2, QStringLiteral("FileSave"));
        // The jump from 2 to 7 is deliberate numbering: the entries between get no image here but
        // still count.
        SetMenuImage(file, 7, QStringLiteral("PrintPreview"));
        SetMenuImage(file, 8, QStringLiteral("Print"));
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::InitializeFileMenuIcons"));
    }
}

void frmMain::InitializeEditMenuIcons()
{
    try {
        // Positions 2, 5 and 8 get no image in this menu, yet they take up numbers, so the items
        // after them keep their offsets.
        QMenu* edit = frmMainIcons_::TopLevelPopup(menuBar(), 1);
        if (!edit)
            return;
        SetMenuImage(edit, 0, QStringLiteral("EditUndo"));
        SetMenuImage(edit, 1, QStringLiteral("EditRedo"));
        SetMenuImage(edit, 3, QStringLiteral("EditCut"));
        SetMenuImage(edit, 4, QStringLiteral("EditCopy"));
        SetMenuImage(edit, 6, QStringLiteral("EditPaste"));
        SetMenuImage(edit, 7, QStringLiteral("EditDelete"));
        SetMenuImage(edit, 9, QStringLiteral("EditSearch"));
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::InitializeEditMenuIcons"));
    }
}

void frmMain::InitializeInsertMenuIcons()
{
    try {
        // Only some entries of this menu have images. When an entry is inserted or removed, each
        // number below it has to move with it, or the images land on the wrong items.
        QMenu* insert = frmMainIcons_::TopLevelPopup(menuBar(), 2);
        if (!insert)
            return;
        SetMenuImage(insert, 1, QStringLiteral("InsertComment"));
        SetMenuImage(insert, 2, QStringLiteral("InsertForeignKey"));
        SetMenuImage(insert, 6, QStringLiteral("InsertStoredProcedure"));
        SetMenuImage(insert, 8, QStringLiteral("InsertTable"));
        SetMenuImage(insert, 10, QStringLiteral("InsertUniqueConstraint"));
        SetMenuImage(insert, 11, QStringLiteral("InsertView"));
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::InitializeInsertMenuIcons"));
    }
}

void frmMain::InitializeFormatMenuIcons()
{
    try {
        // Format is the one menu here with images in nested menus. Its popup is passed on to four
        // helpers, each of which finds its own submenu in it by position.
        QMenu* format = frmMainIcons_::TopLevelPopup(menuBar(), 3);
        if (!format)
            return;
        SetMenuImage(format, 2, QStringLiteral("BringToFront"));
        SetMenuImage(format, 3, QStringLiteral("SendToBack"));
        InitializeFormatAlignmentMenuIcons(format);
        InitializeFormatCenterMenuIcons(format);
        InitializeFormatSpacingMenuIcons(format);
        InitializeFormatForeignKeyMenuIcons(format);
        // Runs after the helpers. They catch their own errors, so a missing icon in a submenu is
        // reported there under the helper's name.
        SetMenuImage(format, 11, QStringLiteral("Unlocked"));
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::InitializeFormatMenuIcons"));
    }
}

void frmMain::InitializeFormatAlignmentMenuIcons(QMenu* formatMenu)
{
    try {
        // Position 5 must be an entry that opens a submenu; for a plain item SubPopup returns null
        // and nothing is set.
        QMenu* align = frmMainIcons_::SubPopup(formatMenu, 5);
        if (!align)
            return;
        SetMenuImage(align, 0, QStringLiteral("AlignLefts"));
        SetMenuImage(align, 1, QStringLiteral("AlignCenters"));
        SetMenuImage(align, 2, QStringLiteral("AlignRights"));
        SetMenuImage(align, 4, QStringLiteral("AlignTops"));
        SetMenuImage(align, 5, QStringLiteral("AlignMiddles"));
        SetMenuImage(align, 6, QStringLiteral("AlignBottoms"));
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::InitializeFormatAlignmentMenuIcons"));
    }
}

void frmMain::InitializeFormatCenterMenuIcons(QMenu* formatMenu)
{
    try {
        // Two levels deep: entry 6 of the Format menu opens a popup whose first two entries open
        // popups of their own.
        QMenu* center = frmMainIcons_::SubPopup(formatMenu, 6);
        if (!center)
            return;
        // Both nested menus reuse the two alignment images, whereas the toolbar's centring
        // drop-down has four separate keys such as CenterPageHorizontal. The recorded keys of
        // these menu items therefore can't be used to look up a centring command in FormatFamily.
        if (QMenu* inPage = frmMainIcons_::SubPopup(center, 0)) {
            SetMenuImage(inPage, 0, QStringLiteral("AlignCenters"));
            SetMenuImage(inPage, 1, QStringLiteral("AlignMiddles"));
        }
        // Tested apart from the first popup, so the absence of one does not keep the other from
        // getting its images.
        if (QMenu* inSchema = frmMainIcons_::SubPopup(center, 1)) {
            SetMenuImage(inSchema, 0, QStringLiteral("AlignCenters"));
            SetMenuImage(inSchema, 1, QStringLiteral("AlignMiddles"));
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::InitializeFormatCenterMenuIcons"));
    }
}

void frmMain::InitializeFormatSpacingMenuIcons(QMenu* formatMenu)
{
    try {
        // The eight keys set below are the same, in the same order, as the spacing list in
        // FormatFamily, so a menu item and its drop-down counterpart show the same image.
        QMenu* spacing = frmMainIcons_::SubPopup(formatMenu, 7);
        if (!spacing)
            return;
        if (QMenu* horizontal = frmMainIcons_::SubPopup(spacing, 0)) {
            SetMenuImage(horizontal, 0, QStringLiteral("EqualHorizontalSpacing"));
            SetMenuImage(horizontal, 1, QStringLiteral("IncreaseHorizontalSpacing"));
            SetMenuImage(horizontal, 2, QStringLiteral("DecreaseHorizontalSpacing"));
            SetMenuImage(horizontal, 3, QStringLiteral("RemoveHorizontalSpacing"));
        }
        if (QMenu* vertical = frmMainIcons_::SubPopup(spacing, 1)) {
            SetMenuImage(vertical, 0, QStringLiteral("EqualVerticalSpacing"));
            SetMenuImage(vertical, 1, QStringLiteral("IncreaseVerticalSpacing"));
            SetMenuImage(vertical, 2, QStringLiteral("DecreaseVerticalSpacing"));
            SetMenuImage(vertical, 3, QStringLiteral("RemoveVerticalSpacing"));
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::InitializeFormatSpacingMenuIcons"));
    }
}

void frmMain::InitializeFormatForeignKeyMenuIcons(QMenu* formatMenu)
{
    try {
        // Position 9 counts the entries before it, the three submenus at 5 to 7 included.
        QMenu* foreignKeys = frmMainIcons_::SubPopup(formatMenu, 9);
        if (!foreignKeys)
            return;
        SetMenuImage(foreignKeys, 0, QStringLiteral("StraightenForeignKeyLines"));
        SetMenuImage(foreignKeys, 1, QStringLiteral("ResetForeignKeyEndPoints"));
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::InitializeFormatForeignKeyMenuIcons"));
    }
}

void frmMain::InitializeSchemaMenuIcons()
{
    try {
        // A single item needs an image here, so the null test wraps the call instead of returning
        // early.
        if (QMenu* schema = frmMainIcons_::TopLevelPopup(menuBar(), 4))
            SetMenuImage(schema, 4, QStringLiteral("Properties"));
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::InitializeSchemaMenuIcons"));
    }
}

void frmMain::InitializeViewMenuIcons()
{
    try {
        // Positions 3 to 6 are passed over; Refresh is the eighth entry, hence 7.
        QMenu* view = frmMainIcons_::TopLevelPopup(menuBar(), 5);
        if (!view)
            return;
        SetMenuImage(view, 0, QStringLiteral("Zoom"));
        SetMenuImage(view, 1, QStringLiteral("ZoomIn"));
        SetMenuImage(view, 2, QStringLiteral("ZoomOut"));
        SetMenuImage(view, 7, QStringLiteral("Refresh"));
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::InitializeViewMenuIcons"));
    }
}

void frmMain::InitializeWindowMenuIcons()
{
    try {
        // The bar position jumps from 5 for the previous menu to 7, because the menu at 6 is given
        // no images by these routines.
        QMenu* window = frmMainIcons_::TopLevelPopup(menuBar(), 7);
        if (!window)
            return;
        SetMenuImage(window, 0, QStringLiteral("WindowNext"));
        SetMenuImage(window, 1, QStringLiteral("WindowPrevious"));
        SetMenuImage(window, 3, QStringLiteral("WindowCascade"));
        SetMenuImage(window, 4, QStringLiteral("WindowTileHorizontally"));
        SetMenuImage(window, 5, QStringLiteral("WindowTileVertically"));
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::InitializeWindowMenuIcons"));
    }
}

// ---- Toolbar tips -------------------------------------------------------

QString frmMain::ButtonOwnTip(bool formatToolbar, int32_t index) const
{
    // Each toolbar has its own range, 1 to 8 or 1 to 25. Anything outside it, such as the 0 that
    // stands for no button hit, gives an empty string instead of reading past the array.
    if (formatToolbar)
        return index >= 1 && index <= 8 ? m_formatOwnTips[size_t(index - 1)] : QString();
    return index >= 1 && index <= 25 ? m_standardOwnTips[size_t(index - 1)] : QString();
}

void frmMain::tbrMenuShortCuts_MouseMove(int16_t button, int16_t shift, float x, float y)
{
    try {
        // Only the pointer position matters; the mouse button and shift state are not used. The
        // flag must match the toolbar passed, since it selects the tip array and the row table.
        UpdateToolbarTip(m_tbrMenuShortCuts, false, x, y);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::tbrMenuShortCuts_MouseMove"));
    }
}

void frmMain::tbrFormatMenuShortcuts_MouseMove(int16_t button, int16_t shift, float x, float y)
{
    try {
        UpdateToolbarTip(m_tbrFormatMenuShortcuts, true, x, y);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::tbrFormatMenuShortcuts_MouseMove"));
    }
}

// Works out the tip of an enabled button. Standard buttons take it straight from their table row;
// on the format toolbar some tips depend on current state and are built on each call.
QString frmMain::ButtonRowToolbarTip(bool formatToolbar, int32_t index) const
{
    if (!formatToolbar)
        return index >= 1 && index <= 25
                   ? QString::fromLatin1(frmMain_::StandardButtonRows()[size_t(index - 1)].toolbarTip)
                   : QString();
    // Drop-down buttons describe the entry chosen last, because that is what a click on them
    // repeats. Button 4, for example, looks up the item for the key in m_formatTags[3]; if no item
    // matches, the tip is empty.
    if (index >= 4 && index <= 6) {
        if (QAction* item = FormatDropDownItem(index, m_formatTags[size_t(index - 1)]))
            return item->text();
        return QString();
    }
    // The lock button borrows the current text of its menu item, so the tip follows whenever that
    // text changes. The "&" handed to CleanString is the mark Qt uses for a menu mnemonic.
    if (index == 8)
        return CleanString(MenuItem(QStringLiteral("mnuFormatLock"))->text(), QStringLiteral("&")) +
               QStringLiteral(" ( Ctrl+L )");
    // An index outside 1 to 8 ends up as an empty tip without touching the table.
    return QString::fromLatin1(index >= 1 && index <= 8 ? frmMain_::FormatButtonRows()[size_t(index - 1)].toolbarTip
                                                        : "");
}

// Chooses between the tip of an enabled button and the explanation kept on a disabled one. Any
// failure is reported and gives an empty tip, so callers always get a string.
QString frmMain::ButtonToolTip(bool formatToolbar, int32_t index) const
{
    try {
        QAction* button = formatToolbar ? FormatButton(index) : StandardButton(index);
        if (!button)
            return QString();
        if (button->isEnabled())
            return ButtonRowToolbarTip(formatToolbar, index);
        // For a disabled button the note wins over its own tip. A property that was never set
        // reads as an empty string, so a button with neither ends with an empty tip.
        const QString note = button->property("tw_note").toString();
        return note.isEmpty() ? button->property("tw_ownTip").toString() : note;
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ButtonToolTip"), false);
        return QString();
    }
}

void frmMain::ApplyButtonToolTip(bool formatToolbar, int32_t index)
{
    try {
        // Indexes run over all toolbar positions, separators included, so those are filtered out
        // here along with positions that have no action.
        QAction* button = formatToolbar ? FormatButton(index) : StandardButton(index);
        if (!button || button->isSeparator())
            return;
        const QString tip = ButtonToolTip(formatToolbar, index);
        // This runs on every mouse move over a button, so a tip that has not changed is not
        // written again.
        if (button->toolTip() != tip)
            button->setToolTip(tip);
        // The drop-down is a widget with a tip of its own, separate from the action's, and has to
        // be given the text as well.
        if (formatToolbar && FormatDropDown(index))
            FormatDropDown(index)->setToolTip(tip);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ApplyButtonToolTip"), false);
    }
}

// Shared by the mouse-move handlers of both toolbars. It keeps two things current: m_toolbarTip,
// which both toolbars write, and the tip of the button under the pointer.
void frmMain::UpdateToolbarTip(QToolBar* toolbar, bool formatToolbar, float x, float y)
{
    const int32_t index = HitTestToolbarButtons(toolbar, x, y);
    QString tip;
    // When no button is hit, tip stays empty, and the comparison further down then clears the
    // shared tip.
    if (index > 0) {
        // The hit index counts from 1, the tip arrays from 0. Hovering drops the stored own tip of
        // that one button; the other slots keep theirs.
        const size_t slot = size_t(index - 1);
        if (formatToolbar)
            m_formatOwnTips[slot].clear();
        else
            m_standardOwnTips[slot].clear();
        // The shared tip is always the enabled-state text. ButtonToolTip, reached through
        // ApplyButtonToolTip, may pick a different one for the button itself: a disabled button
        // shows its note or own tip while m_toolbarTip still holds the row text.
        tip = ButtonRowToolbarTip(formatToolbar, index);
        // The format toolbar writes its tip on every move over a button.
        if (formatToolbar)
            m_toolbarTip = tip;
        ApplyButtonToolTip(formatToolbar, index);
    }
    // Over a format button the two texts already agree because of the assignment above, so this
    // mainly serves the standard toolbar and moves that leave the buttons.
    if (!IsSameText(m_toolbarTip, tip, 0)) {
        m_toolbarTip = tip;
        // Pending events are handled right here, so other handlers can run before this method goes
        // on. m_toolbarTip is assigned first so that they already see the new text.
        QCoreApplication::processEvents();
    }
    // Runs on every move over either toolbar, whether or not a button was hit.
    CollapseSchemaExplorerIfNeeded();
}

// ---- Toolbar clicks -----------------------------------------------------

void frmMain::tbrMenuShortCuts_ButtonClick(int32_t index)
{
    try {
        // The index is the button's position from 1, the same numbering as the rows of
        // StandardButtonRows. Separators use up numbers, which is why 4, 7, 10, 15 and 22 have no
        // case. Moving a button means changing the table and this switch together.
        switch (index) {
        case 1:
            // The three file buttons fire their menu items instead of calling a method, so
            // whatever is connected to the menu item runs for the button too. If the item does not
            // exist, the click does nothing.
            if (QAction* item = MenuItem(QStringLiteral("mnuFileNew")))
                item->trigger();
            break;
        case 2:
            if (QAction* item = MenuItem(QStringLiteral("mnuFileOpen")))
                item->trigger();
            break;
        case 3:
            if (QAction* item = MenuItem(QStringLiteral("mnuFileSave")))
                item->trigger();
            break;
        case 5:
            // From here on the commands are called directly and the menu items are not involved.
            PrintPreviewDatabaseSchema();
            break;
        case 6:
            PrintDatabaseSchema();
            break;
        case 8:
            Undo();
            break;
        case 9:
            Redo();
            break;
        case 11:
            Cut();
            break;
        case 12:
            Copy();
            break;
        case 13:
            Paste();
            break;
        case 14:
            Delete(false);
            break;
        case 16:
            InsertComment();
            break;
        case 17:
            InsertForeignKey(false);
            break;
        case 18:
            InsertStoredProcedure(false);
            break;
        case 19:
            InsertTable(false);
            break;
        case 20:
            InsertUniqueConstraint(false);
            break;
        case 21:
            InsertView(false);
            break;
        case 23:
            ZoomOut();
            break;
        case 24:
            Zoom(0);
            break;
        case 25:
            ZoomIn();
            break;
        default:
            break;   // a separator runs nothing
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::tbrMenuShortCuts_ButtonClick"));
    }
}

namespace frmMainIcons_ {

using FormatCommand = std::pair<const char*, void (frmMain::*)()>;

// The keys of a drop-down button's family in the order of its items
// (separators left out), each with its command: 4 alignment, 5 centring,
// 6 spacing.
const std::vector<FormatCommand>& FormatFamily(int32_t index)
{
    // The lists are built on the first call and live until the program ends, so returning a
    // reference is fine. Each key does triple duty: it selects the command, names the icon in the
    // registry and is stored as the button's last choice, so a renamed key must change in all
    // three places.
    static const std::vector<FormatCommand> alignment = {
        {"AlignLefts", &frmMain::LeftAlignSelectedObjects},     {"AlignCenters", &frmMain::CenterAlignSelectedObjects},
        {"AlignRights", &frmMain::RightAlignSelectedObjects},   {"AlignTops", &frmMain::TopAlignSelectedObjects},
        {"AlignMiddles", &frmMain::MiddleAlignSelectedObjects}, {"AlignBottoms", &frmMain::BottomAlignSelectedObjects}};
    // Four separate commands, page before schema and horizontal before vertical.
    static const std::vector<FormatCommand> centring = {
        {"CenterPageHorizontal", &frmMain::CenterSelectedObjectsInPageHorizontal},
        {"CenterPageVertical", &frmMain::CenterSelectedObjectsInPageVertical},
        {"CenterSchemaHorizontal", &frmMain::CenterSelectedObjectsInSchemaHorizontal},
        {"CenterSchemaVertical", &frmMain::CenterSelectedObjectsInSchemaVertical}};
    static const std::vector<FormatCommand> spacing = {
        {"EqualHorizontalSpacing", &frmMain::EqualHorizontalSpacing},
        {"IncreaseHorizontalSpacing", &frmMain::IncreaseHorizontalSpacing},
        {"DecreaseHorizontalSpacing", &frmMain::DecreaseHorizontalSpacing},
        {"RemoveHorizontalSpacing", &frmMain::RemoveHorizontalSpacing},
        {"EqualVerticalSpacing", &frmMain::EqualVerticalSpacing},
        {"IncreaseVerticalSpacing", &frmMain::IncreaseVerticalSpacing},
        {"DecreaseVerticalSpacing", &frmMain::DecreaseVerticalSpacing},
        {"RemoveVerticalSpacing", &frmMain::RemoveVerticalSpacing}};
    static const std::vector<FormatCommand> none;
    // Any index but 4, 5 or 6 gets the empty list, so a search in it finds nothing and needs no
    // range check.
    return index == 4 ? alignment : index == 5 ? centring : index == 6 ? spacing : none;
}

// The family's command of a key (exact comparison), or null.
void (frmMain::*FormatFamilyCommand(int32_t index, const QString& key))()
{
    // Only the family of the given button is searched: AlignLefts is found for index 4, but for 5
    // it gives null although the key exists elsewhere.
    for (const FormatCommand& each : FormatFamily(index))
        if (key == QLatin1String(each.first))
            return each.second;
    return nullptr;
}

} // namespace frmMainIcons_

// Handles a pick from a drop-down list: the button takes on the chosen entry's image and tip, then
// the command runs. Later clicks on the button itself repeat that choice through
// RunFormatDropDownButton.
void frmMain::RunFormatDropDownItem(int32_t index, const QString& key)
{
    // Command and button are both resolved before anything is stored, so an unknown key leaves the
    // previous choice, image and tip in place.
    const auto command = frmMainIcons_::FormatFamilyCommand(index, key);
    QToolButton* dropDown = FormatDropDown(index);
    if (!command || !dropDown)
        return;   // a separator entry: nothing changes
    // The choice is remembered before its command runs.
    m_formatTags[size_t(index - 1)] = key;
    dropDown->setIcon(frmMainIcons_::RequiredIcon(key));
    m_formatImageKeys[size_t(index - 1)] = key;
    // Has to come after the choice is stored, because the tip of an enabled drop-down button is
    // read back from it. Picking CenterPageVertical on button 5 stores the key in m_formatTags[4],
    // and the tip then becomes the text of that item.
    ApplyButtonToolTip(true, index);
    (this->*command)();
}

// Handles a click on the button itself by repeating the stored choice; image and tip already match
// it and are left alone. The procedure name serves only the log text.
void frmMain::RunFormatDropDownButton(int32_t index, const QString& procedure)
{
    // The slot is read before the index is checked, so callers must pass a drop-down index; those
    // here pass 4, 5 or 6.
    const auto command = frmMainIcons_::FormatFamilyCommand(index, m_formatTags[size_t(index - 1)]);
    // An empty or unknown stored key matches no command. That is logged and the click ends there,
    // without raising an error.
    if (!command) {
        WriteLog(QStringLiteral("frmMain::") + procedure + QStringLiteral("().  Error#0: Invalid Index."), true);
        return;
    }
    (this->*command)();
}

void frmMain::HandleAlignmentButtonMenuClick(const QString& key)
{
    try {
        // The number ties the handler to its button: it selects the command family as well as the
        // slots for the stored key and image.
        RunFormatDropDownItem(4, key);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::HandleAlignmentButtonMenuClick"));
    }
}

void frmMain::HandleCenterButtonMenuClick(const QString& key)
{
    try {
        RunFormatDropDownItem(5, key);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::HandleCenterButtonMenuClick"));
    }
}

void frmMain::HandleSpacingButtonMenuClick(const QString& key)
{
    try {
        RunFormatDropDownItem(6, key);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::HandleSpacingButtonMenuClick"));
    }
}

void frmMain::HandleAlignmentShortcutButtonClick()
{
    try {
        // The method's own name is passed along so that a log entry shows which of the three
        // buttons had no usable choice.
        RunFormatDropDownButton(4, QStringLiteral("HandleAlignmentShortcutButtonClick"));
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::HandleAlignmentShortcutButtonClick"));
    }
}

void frmMain::HandleCenterShortcutButtonClick()
{
    try {
        RunFormatDropDownButton(5, QStringLiteral("HandleCenterShortcutButtonClick"));
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::HandleCenterShortcutButtonClick"));
    }
}

void frmMain::HandleSpacingShortcutButtonClick()
{
    try {
        RunFormatDropDownButton(6, QStringLiteral("HandleSpacingShortcutButtonClick"));
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::HandleSpacingShortcutButtonClick"));
    }
}

void frmMain::tbrFormatMenuShortcuts_ButtonClick(int32_t index)
{
    try {
        // Positions 4 to 6 are the drop-down buttons, where a plain click repeats the last choice;
        // picking from their lists arrives through tbrFormatMenuShortcuts_ButtonMenuClick instead.
        // Positions 3 and 7 have no command.
        switch (index) {
        case 1:
            BringToFront();
            break;
        case 2:
            SendToBack();
            break;
        case 4:
            HandleAlignmentShortcutButtonClick();
            break;
        case 5:
            HandleCenterShortcutButtonClick();
            break;
        case 6:
            HandleSpacingShortcutButtonClick();
            break;
        case 8:
            ToggleFormatLock();
            break;
        default:
            break;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::tbrFormatMenuShortcuts_ButtonClick"));
    }
}

void frmMain::tbrFormatMenuShortcuts_ButtonMenuClick(int32_t index, const QString& key)
{
    try {
        // Only the three drop-down buttons have entries to pick, so any other index is ignored.
        // The key goes on unchecked; RunFormatDropDownItem drops one that is not in the button's
        // family.
        if (index == 4)
            HandleAlignmentButtonMenuClick(key);
        else if (index == 5)
            HandleCenterButtonMenuClick(key);
        else if (index == 6)
            HandleSpacingButtonMenuClick(key);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::tbrFormatMenuShortcuts_ButtonMenuClick"));
    }
}
