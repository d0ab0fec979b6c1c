// The SQL text box: its context menu, built afresh for every showing.

#include "ctlSQLTextBox.h"

#include "CSQLTextEdit.h"
#include "IUserInterface.h"
#include "modIconRegistry.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMimeData>

namespace {

// Appends a separator, or an item with its identifier, caption (text, a
// tab and the shortcut text), enabled state, check mark and picture; an
// item with a check mark carries no picture.
void AppendSQLTextBoxMenuItem(QMenu& menu, int32_t identifier, bool separator, bool enabled, bool checked,
                              const QString& text, const QString& shortcut, const QString& pictureKey)
{
    // A separator uses none of the other arguments, so callers pass 0 and empty strings for them.
    if (separator) {
        menu.addSeparator();
        return;
    }
    // Qt shows the part after the tab as the shortcut text but binds no key to it. The keys work
    // through rtbSQL_KeyDown or the box itself, so a changed key must be changed there as well as
    // here.
    const QString caption = shortcut.isEmpty() ? text : text + QLatin1Char('\t') + shortcut;
    QAction* action = menu.addAction(caption);
    // ShowRightClickMenu reads this identifier back from the chosen action to know which command
    // to run.
    action->setData(identifier);
    action->setEnabled(enabled);
    // An item that is not checked is not made checkable either. The switch command works from
    // m_blnFormatSQL and not from the state of the action.
    if (checked) {
        action->setCheckable(true);
        action->setChecked(true);
    } else if (!pictureKey.isEmpty()) {
        action->setProperty("pictureKey", pictureKey);
        action->setIcon(IconRegistryIcon(pictureKey));
    }
}

bool SQLTextBoxClipboardHasText()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    // An image or an empty text on the clipboard leaves Paste disabled, and so does a clipboard
    // without data.
    return data && data->hasText() && !data->text().isEmpty();
}

} // namespace

bool ctlSQLTextBox::BuildRightClickTextActionMenu(QMenu& menu)
{
    // The states are read once, as the menu is built. A locked box keeps Copy and Find, which
    // leave the text alone, and disables whatever would change it, Undo and Redo included.
    try {
        const bool locked = Locked();
        const bool selection = SelLength() != 0;
        const bool paste = SQLTextBoxClipboardHasText() && !locked;
        AppendSQLTextBoxMenuItem(menu, SQLMenuCut, false, selection && !locked, false, QStringLiteral("Cu&t"),
                                 QStringLiteral("Ctrl+X"), QStringLiteral("EditCut"));
        AppendSQLTextBoxMenuItem(menu, SQLMenuCopy, false, selection, false, QStringLiteral("&Copy"),
                                 QStringLiteral("Ctrl+C"), QStringLiteral("EditCopy"));
        AppendSQLTextBoxMenuItem(menu, SQLMenuPaste, false, paste, false, QStringLiteral("&Paste"),
                                 QStringLiteral("Ctrl+V"), QStringLiteral("EditPaste"));
        AppendSQLTextBoxMenuItem(menu, SQLMenuDelete, false, selection && !locked, false,
                                 QStringLiteral("&Delete     "), QStringLiteral("Del"), QStringLiteral("EditDelete"));
        AppendSQLTextBoxMenuItem(menu, 0, true, true, false, QString(), QString(), QString());
        AppendSQLTextBoxMenuItem(menu, SQLMenuUndo, false, lngUndoPointCount() != 0 && !locked, false,
                                 QStringLiteral("&Undo"), QStringLiteral("Ctrl+Z"), QStringLiteral("EditUndo"));
        AppendSQLTextBoxMenuItem(menu, SQLMenuRedo, false, lngRedoPointCount() != 0 && !locked, false,
                                 QStringLiteral("&Redo"), QStringLiteral("Ctrl+Y"), QStringLiteral("EditRedo"));
        AppendSQLTextBoxMenuItem(menu, 0, true, true, false, QString(), QString(), QString());
        AppendSQLTextBoxMenuItem(menu, SQLMenuFind, false, true, false, QStringLiteral("&Find"),
                                 QStringLiteral("Ctrl+F"), QStringLiteral("EditSearch"));
        AppendSQLTextBoxMenuItem(menu, SQLMenuReplace, false, !locked, false, QStringLiteral("&Replace     "),
                                 QStringLiteral("Ctrl+H"), QString());
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::BuildRightClickTextActionMenu"));
        return false;
    }
}

std::unique_ptr<QMenu> ctlSQLTextBox::BuildRightClickMenu()
{
    // The caller owns the menu, although the box is its parent: deleting it through the pointer
    // also takes it off the box. A null result means that building failed, and no menu is shown.
    try {
        auto menu = std::make_unique<QMenu>(m_rtbSQL);
        if (!BuildRightClickTextActionMenu(*menu))
            return nullptr;
        // Values 2 and 3 offer the switch in this menu, while 1 offers it by the checkbox alone,
        // in keeping with the wording in ShowFormatSpeedToolTip.
        const bool menuSwitch = m_enuUserControlledHighlighting == 2 || m_enuUserControlledHighlighting == 3;
        // The separator is added only if an item follows it. With value 1 and colouring on, only
        // Refresh follows; with value 2 and colouring off, only the switch, without its check
        // mark; with value 1 and colouring off, the menu ends at Replace.
        if (m_blnFormatSQL || menuSwitch) {
            AppendSQLTextBoxMenuItem(*menu, 0, true, true, false, QString(), QString(), QString());
            if (menuSwitch) {
                AppendSQLTextBoxMenuItem(*menu, SQLMenuEnableSyntaxHighlighting, false, true, m_blnFormatSQL,
                                         QStringLiteral("&Enable Syntax Highlighting"), QString(), QString());
            }
            if (m_blnFormatSQL) {
                AppendSQLTextBoxMenuItem(*menu, SQLMenuRefreshSyntaxHighlighting, false, true, false,
                                         QStringLiteral("Refresh &Syntax Highlighting     "), QStringLiteral("F5"),
                                         QStringLiteral("Refresh"));
            }
        }
        return menu;
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::BuildRightClickMenu"));
        return nullptr;
    }
}

void ctlSQLTextBox::ShowRightClickMenu(int x, int y)
{
    // x and y are relative to the viewport of the box. The menu key passes 0, 0, so its menu opens
    // at the top left corner and not at the caret.
    int32_t previousPointer = 0;
    try {
        if (!isEnabled() || !m_rtbSQL->isEnabled())
            return;
        previousPointer = SetScreenMousePointer(1);
        std::unique_ptr<QMenu> menu = BuildRightClickMenu();
        if (menu) {
            const QPoint global = m_rtbSQL->viewport()->mapToGlobal(QPoint(x, y));
            const QAction* chosen = menu->exec(global);
            // exec waits until the menu closes and returns null if nothing was chosen, which
            // becomes SQLMenuNone. The identifier is copied out while the menu that owns the
            // action still exists.
            const int32_t identifier = chosen ? chosen->data().toInt() : SQLMenuNone;
            UserInterface().ProcessEvents();
            EvaluateRightClickResult(identifier);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::ShowRightClickMenu"));
    }
    // Reached after a failure as well, so the pointer does not stay changed. The early return
    // above comes before the pointer is set and has nothing to restore.
    SetScreenMousePointer(previousPointer);
}

void ctlSQLTextBox::EvaluateRightClickResult(int32_t lngMenuID)
{
    // The commands share their methods with the keys, so Ctrl+Z, Ctrl+F or F5 and the matching
    // item do the same work. SQLMenuNone has a case of its own, so that a dismissed menu is not
    // logged as an unknown option.
    try {
        switch (lngMenuID) {
        case SQLMenuNone: break;
        case SQLMenuCut: m_rtbSQL->cut(); break;
        case SQLMenuCopy: m_rtbSQL->copy(); break;
        case SQLMenuPaste: m_rtbSQL->paste(); break;
        // Deleting is replacing the selection with an empty text, which makes it an ordinary edit
        // that Undo can take back.
        case SQLMenuDelete: setSelText(QString()); break;
        case SQLMenuUndo: Undo(); break;
        case SQLMenuRedo: Redo(); break;
        case SQLMenuFind: ShowDialog(true); break;
        case SQLMenuReplace: ShowDialog(false); break;
        // Asks for the opposite of the present state. SetSyntaxHighlighting may still leave it
        // unchanged if the user wants to keep the undo and redo points.
        case SQLMenuEnableSyntaxHighlighting: SetSyntaxHighlighting(!m_blnFormatSQL); break;
        case SQLMenuRefreshSyntaxHighlighting: FormatSQLText(); break;
        default:
            LogError(QStringLiteral("ctlSQLTextBox"), QStringLiteral("EvaluateRightClickResult"),
                     QStringLiteral("Unknown menu option"), 0, QString(), true);
            break;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::EvaluateRightClickResult"));
    }
}
