// The Window and Help menus.

#include "frmMain.h"

#include "CBusyCursor.h"
#include "IDocumentCommandTarget.h"
#include "modApplicationSettings.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include "modKeyboardHook.h"

#include <QAction>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>

// Carries out the Window menu's commands and the Help menu's, rebuilds the list of open document
// windows and turns key presses in the schema explorer's tree into explorer actions. Window
// commands pass through RunWindowCommand, which begins a form event, shows the busy cursor, runs
// the given action and then undoes both, even when the action throws. The help topics go straight
// to DisplayHelp. KeyboardHookFunction finds the current document's tree and hands its keys to
// HandleSchemaExplorerKeyDown, but lets them pass while m_blnFormEvent is set.
void frmMain::RunWindowCommand(const QString& procedure, const std::function<void()>& action)
{
    // A refused event drops the command without a message. It returns ahead of the closing
    // SetFormEvent(false, true), so an event begun elsewhere is not ended here.
    if (!SetFormEvent(true, true))
        return;
    try {
        if (m_clsBusyCursor)
            m_clsBusyCursor->SetBusyCursor(true, false);
        action();
        if (m_clsBusyCursor)
            m_clsBusyCursor->SetBusyCursor(false, false);
    } catch (...) {
        // The exception stops here after being reported, so the form event below is ended on this
        // path too.
        ReportFailure(QStringLiteral("frmMain::") + procedure, false);
        if (m_clsBusyCursor)
            m_clsBusyCursor->SetBusyCursor(false, false);
    }
    SetFormEvent(false, true);
}

// Next and Previous take effect once the command has ended, as a keystroke
// put into the input would.
void frmMain::mnuWindowNext_Click()
{
    RunWindowCommand(QStringLiteral("mnuWindowNext_Click"), [this] {
        // The area is also the timer's context object, so Qt drops the pending call if the area is
        // destroyed first. The lambda captures the area's pointer and not this.
        QTimer::singleShot(0, m_mdiArea, [area = m_mdiArea] { area->activateNextSubWindow(); });
    });
}

void frmMain::mnuWindowPrevious_Click()
{
    RunWindowCommand(QStringLiteral("mnuWindowPrevious_Click"), [this] {
        QTimer::singleShot(0, m_mdiArea, [area = m_mdiArea] { area->activatePreviousSubWindow(); });
    });
}

void frmMain::mnuWindowCascade_Click()
{
    RunWindowCommand(QStringLiteral("mnuWindowCascade_Click"), [this] { m_mdiArea->cascadeSubWindows(); });
}

void frmMain::mnuWindowTileHorizontally_Click()
{
    RunWindowCommand(QStringLiteral("mnuWindowTileHorizontally_Click"), [this] { TileDocumentWindows(1); });
}

void frmMain::mnuWindowTileVertically_Click()
{
    RunWindowCommand(QStringLiteral("mnuWindowTileVertically_Click"), [this] { TileDocumentWindows(2); });
}

// Arrangement 1 stacks the windows as full-width rows; other values set them side by side as
// full-height columns. Hidden and minimized windows keep their place and take no share of the
// area.
void frmMain::TileDocumentWindows(int arrangement)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList(QMdiArea::CreationOrder))
        if (sub->isVisible() && !sub->isMinimized())
            windows.append(sub);
    // Besides having nothing to place, a count of zero would be a divisor below.
    if (windows.isEmpty())
        return;
    const QRect area = m_mdiArea->viewport()->rect();
    const int count = int(windows.size());
    for (int index = 0; index < count; ++index) {
        QMdiSubWindow* sub = windows.at(index);
        // A maximized window is put back to normal first, so that the geometry set below is what
        // it shows.
        if (sub->isMaximized())
            sub->showNormal();
        QRect place;
        if (arrangement == 1) {
            // Each edge is computed from the whole height, multiplying before dividing, so
            // rounding leaves no gap. With height 100 and three windows the edges are 0, 33, 66
            // and 100, giving rows of 33, 33 and 34.
            const int top = area.top() + area.height() * index / count;
            const int bottom = area.top() + area.height() * (index + 1) / count;
            place = QRect(area.left(), top, area.width(), bottom - top);
        } else {
            const int left = area.left() + area.width() * index / count;
            const int right = area.left() + area.width() * (index + 1) / count;
            place = QRect(left, area.top(), right - left, area.height());
        }
        sub->setGeometry(place);
    }
}

void frmMain::BuildWindowList()
{
    try {
        QMenu* list = PopupMenu(QStringLiteral("mnuWindowWindows"));
        if (!list)
            return;
        // The list is rebuilt from nothing; clearing also deletes the old entries the menu owns,
        // and their connections with them.
        list->clear();
        QMdiSubWindow* current = m_mdiArea->currentSubWindow();
        for (QMdiSubWindow* sub : m_mdiArea->subWindowList(QMdiArea::CreationOrder)) {
            // A window marked as closing can still be in the area's list, so it is left out by its
            // property.
            if (sub->property("tw_closing").toBool())
                continue;
            QAction* entry = list->addAction(sub->windowTitle());
            entry->setCheckable(true);
            entry->setChecked(sub == current);
            // The entry can outlive its window. QPointer turns null when the window is destroyed,
            // and choosing the entry then does nothing.
            QPointer<QMdiSubWindow> target(sub);
            connect(entry, &QAction::triggered, this, [this, target] {
                if (target)
                    m_mdiArea->setActiveSubWindow(target);
            });
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::BuildWindowList"), false);
    }
}

void frmMain::mnuHelpSearch_Click()
{
    DisplayHelp(0, 3);
}

void frmMain::mnuHelpContents_Click()
{
    DisplayHelp(0, 1);
}

void frmMain::mnuHelpIndex_Click()
{
    DisplayHelp(0, 2);
}

void frmMain::mnuHelpQuickTips_Click()
{
    DisplayHelp(3, 1);
}

void frmMain::mnuHelpTutorials_Click()
{
    DisplayHelp(8, 1);
}

void frmMain::SetProblemReportAddress(const QString& address)
{
    // The address is stored as given; trimming serves just the test for blank text, so an address
    // of spaces disables the menu item.
    setStrProblemReportAddress(address);
    if (QAction* item = MenuItem(QStringLiteral("mnuHelpReportABug")))
        item->setEnabled(!SuperTrim(address).isEmpty());
}

void frmMain::mnuHelpReportABug_Click()
{
    try {
        const QString address = strProblemReportAddress();
        // Tested here again, so the command does not depend on the menu item having been disabled.
        if (SuperTrim(address).isEmpty())
            return;
        BrowseURL(this, address);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::mnuHelpReportABug_Click"), false);
    }
}

// ---- Explorer keys -----------------------------------------------------------

bool frmMain::HandleSchemaExplorerKeyDown(int key, bool controlDown)
{
    try {
        // With Ctrl down the plain keys below are not consulted: Ctrl+F5 sizes the explorer while
        // F5 refreshes it, and Ctrl+Delete is left unhandled. True tells the hook that the key was
        // used.
        if (controlDown) {
            switch (key) {
            case Qt::Key_A:
            case Qt::Key_N:
                AddSelectedSchemaExplorerObject();
                return true;
            case Qt::Key_C:
                CopySelectedSchemaExplorerObject();
                return true;
            case Qt::Key_D:
                DeleteSelectedSchemaExplorerObject();
                return true;
            case Qt::Key_E:
                EditSelectedSchemaExplorerObject();
                return true;
            case Qt::Key_F5:
                AutoSizeSchemaExplorer();
                return true;
            default:
                return false;
            }
        }
        switch (key) {
        case Qt::Key_Delete:
            DeleteSelectedSchemaExplorerObject();
            return true;
        case Qt::Key_Insert:
            AddSelectedSchemaExplorerObject();
            return true;
        case Qt::Key_F5:
            RefreshSchemaExplorer(true);
            return true;
        case Qt::Key_F6:
            ToggleSchemaExplorerPin();
            return true;
        default:
            return false;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::HandleSchemaExplorerKeyDown"));
        return false;
    }
}

bool frmMain::KeyboardHookFunction(QObject* receiver, QKeyEvent* event)
{
    try {
        if (m_blnFormEvent || event->type() != QEvent::KeyPress)
            return false;
        QWidget* window = frmCurrentDatabaseSchema();
        IDocumentCommandTarget* target = DocumentCommandTarget(window);
        QWidget* tree = target ? target->ExplorerTree() : nullptr;
        // The receiver must be the tree itself, so keys sent to a child widget, such as an
        // in-place editor, are not taken as explorer commands.
        if (!tree || receiver != tree)
            return false;
        return HandleSchemaExplorerKeyDown(event->key(), event->modifiers().testFlag(Qt::ControlModifier));
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::IKeyboardHook_KeyboardHookFunction"));
        // Failures of the explorer actions are caught in HandleSchemaExplorerKeyDown, so this
        // covers finding the tree. Unhooking keeps the same failure from being reported at each
        // further key.
        UnHookKeyboard();
        return false;
    }
}
