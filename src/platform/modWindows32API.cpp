// The window and shell helpers of modWindows32API.

#include "modWindows32API.h"

#include "CTimer.h"
#include "IUserInterface.h"
#include "modGraphicsValues.h"
#include "modWriteLogUtilities.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTextEdit>
#include <QVariant>

#include <algorithm>

namespace {

// The state of a freeze or an attachment is kept as dynamic properties on the widget itself, so it
// goes when the widget goes and no table needs clearing. A property that was never set reads as an
// invalid QVariant, whose toInt() is 0, so an untouched widget counts as not frozen.
const char* const kUpdateCount = "UpdateCount";
// Holds what blockSignals returned at the outermost BeginUpdate. EndUpdate asks whether the value
// is valid, not whether it is true, because a stored false is also a state to put back.
const char* const kPreviousSignalsBlocked = "PreviousUpdateSignalsBlocked";
// Marks a child as attached, so that a later attach does not count it among the panels. Only its
// presence is tested, not the index it holds.
const char* const kAttachedPanel = "AttachedStatusbarPanel";
// Holds the child's PanelFollower as a QObject pointer, so that attaching the child again can
// delete the old one first.
const char* const kPanelFollower = "StatusbarPanelFollower";

int32_t& WaitCeiling()
{
    // Negative means no ceiling; 0 is a real ceiling and cuts a wait down to nothing.
    static int32_t ceiling = -1;
    return ceiling;
}

// The cursor clip in global coordinates, right and bottom exclusive.
std::optional<udtRectangle>& CursorClip()
{
    // Empty until the first clip or unclip. While it is empty the readers work out the desktop
    // region at each call; UnClipMouseCursor instead stores the region as it stands at that
    // moment.
    static std::optional<udtRectangle> clip;
    return clip;
}

// A null window gives false, as qobject_cast passes null through. Classes derived from either edit
// count too.
bool IsTextEdit(const QWidget* window)
{
    return qobject_cast<const QTextEdit*>(window) || qobject_cast<const QPlainTextEdit*>(window);
}

// Keeps an attached child over its status-bar panel as the panel moves.
class PanelFollower : public QObject {
public:
    // The child is the QObject parent, so the follower is deleted along with it. Panel and child
    // are held as QPointers because either may be destroyed first.
    PanelFollower(QWidget* panel, QWidget* child) : QObject(child), m_panel(panel), m_child(child)
    {
        panel->installEventFilter(this);
        // The panel sends no event for the geometry it already has, so the first placing is done
        // here.
        Place();
    }
    ~PanelFollower() override
    {
        // The pointer is null once the panel has been destroyed, so the filter is taken off only
        // while the panel still exists.
        if (m_panel)
            m_panel->removeEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The panel already has its new geometry when Qt delivers either event, so Place can read
        // it at once.
        if (watched == m_panel && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            Place();
        // Returning true would swallow the event before the panel could handle it.
        return false;
    }
    void Place()
    {
        // Both geometries are relative to the parent, so this is right only while child and panel
        // share the status bar as parent. A panel at (100, 2) sized 80 by 20 puts the child at
        // (100, 3) sized 80 by 18.
        if (m_panel && m_child)
            m_child->setGeometry(m_panel->geometry().adjusted(0, 1, 0, -1));
    }

private:
    QPointer<QWidget> m_panel;
    QPointer<QWidget> m_child;
};

} // namespace

// ---- Activation ------------------------------------------------------------

void ActivateWindow(QWidget* window, bool show, bool flash)
{
    try {
        if (!window)
            return;
        // With show set, showNormal also brings a maximised or full-screen window back to its
        // normal size. A window that is merely hidden goes through show() instead and keeps its
        // state.
        if (show || window->isMinimized())
            window->showNormal();
        else if (!window->isVisible())
            window->show();
        // Raising changes the stacking order and activating asks for the keyboard focus; neither
        // does the other's work.
        window->raise();
        window->activateWindow();
        if (flash)
            FlashWindow(window);
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::ActivateWindow"));
    }
}

// Unlike ActivateWindow, this leaves a hidden window hidden; only a minimised one is restored.
void SetForegroundWindow(QWidget* window)
{
    try {
        if (!window)
            return;
        if (window->isMinimized())
            window->showNormal();
        window->raise();
        window->activateWindow();
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::SetForegroundWindow"));
    }
}

// The duration 0 keeps the alert up until the window becomes active. Qt shows no alert for a
// window that is active already.
void FlashWindow(QWidget* window)
{
    try {
        if (window)
            QApplication::alert(window, 0);
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::FlashWindow"));
    }
}

// ---- Redraw freeze ---------------------------------------------------------

void BeginUpdate(QWidget* window)
{
    try {
        if (!window)
            return;
        const int32_t depth = window->property(kUpdateCount).toInt() + 1;
        window->setProperty(kUpdateCount, depth);
        // Only the outermost call freezes. Two calls to BeginUpdate give depths 1 and 2; the first
        // EndUpdate goes back to 1 and stays frozen, the second reaches 0 and thaws. Storing the
        // signal state again at depth 2 would record "blocked" as the state to restore.
        if (depth == 1) {
            window->setUpdatesEnabled(false);
            if (IsTextEdit(window))
                window->setProperty(kPreviousSignalsBlocked, window->blockSignals(true));
        }
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::BeginUpdate"));
    }
}

void EndUpdate(QWidget* window, bool force)
{
    try {
        if (!window)
            return;
        // An EndUpdate without its BeginUpdate gives -1 here. It thaws like 0 and is then lifted
        // to 0, so the next BeginUpdate still counts as the outermost.
        int32_t depth = window->property(kUpdateCount).toInt() - 1;
        if (force)
            depth = 0;
        if (depth <= 0) {
            window->setUpdatesEnabled(true);
            const QVariant previous = window->property(kPreviousSignalsBlocked);
            // Valid only if the freeze blocked the signals of a text edit. A widget whose signals
            // were blocked before the freeze stays blocked after it.
            if (previous.isValid()) {
                window->blockSignals(previous.toBool());
                // Setting an invalid QVariant removes the property, so a further EndUpdate does
                // not put back a state that is out of date.
                window->setProperty(kPreviousSignalsBlocked, QVariant());
            }
        }
        if (depth < 0)
            depth = 0;
        window->setProperty(kUpdateCount, depth);
        // At a depth still above 0 updates are disabled and Qt ignores this request; the repaint
        // then comes with the thaw.
        window->update();
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::EndUpdate"));
    }
}

int32_t UpdateDepth(const QWidget* window)
{
    return window ? window->property(kUpdateCount).toInt() : 0;
}

void FreezeSchemaExplorerDisplay(QWidget* control, QPainter* target, bool hide, bool atPosition)
{
    try {
        if (!control)
            RaiseObjectNotSet();
        // The position is in the coordinates of the control's parent, so with atPosition the
        // target must be painting in those same coordinates.
        const QPoint at = atPosition ? control->pos() : QPoint(0, 0);
        // The picture is taken before the control is hidden, so the drawing can stand in for it.
        const QPixmap still = control->grab();
        // Without an active painter the drawing is skipped, but the control is still hidden when
        // asked.
        if (target && target->isActive())
            target->drawPixmap(at, still);
        if (hide)
            control->setVisible(false);
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::FreezeSchemaExplorerDisplay"));
    }
}

// ---- Cursor clip -----------------------------------------------------------

void ClipMouseCursor(QWidget* window, udtRectangle& rectangle)
{
    try {
        // This runs before the window is checked, so the caller's rectangle is made normal even
        // when there is no window.
        NormalizeRectangle(rectangle);
        if (!window)
            RaiseObjectNotSet();
        // Both corners are mapped as plain points, so right and bottom stay exclusive. With the
        // widget's origin at global (200, 100), the rectangle (10, 10) to (50, 40) becomes (210,
        // 110) to (250, 140).
        const QPoint topLeft = window->mapToGlobal(QPoint(rectangle.left, rectangle.top));
        const QPoint bottomRight = window->mapToGlobal(QPoint(rectangle.right, rectangle.bottom));
        rectangle = udtRectangle{topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()};
        CursorClip() = rectangle;
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::ClipMouseCursor"));
        // After a failure the clip is the whole desktop, so a narrower clip from an earlier drag
        // does not stay in force.
        UnClipMouseCursor();
    }
}

void UnClipMouseCursor()
{
    try {
        CursorClip() = GetDesktopRegion();
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::UnClipMouseCursor"));
    }
}

// Screens (0, 0) to (1920, 1080) and (-1280, 0) to (0, 1024) give (-1280, 0) to (1920, 1080). As
// the union starts at the origin, the region reaches to (0, 0) even if no screen does, and an
// empty list gives the empty rectangle.
udtRectangle DesktopRegionOf(const std::vector<udtRectangle>& screens)
{
    udtRectangle region;
    for (const udtRectangle& screen : screens) {
        region.top = std::min(region.top, screen.top);
        region.left = std::min(region.left, screen.left);
        region.bottom = std::max(region.bottom, screen.bottom);
        region.right = std::max(region.right, screen.right);
    }
    return region;
}

udtRectangle GetDesktopRegion()
{
    try {
        std::vector<udtRectangle> screens;
        for (const QScreen* screen : QGuiApplication::screens()) {
            // The far edges are built from left plus width because QRect::right() is the last
            // column inside: a screen 1920 wide at 0 must give 1920, not 1919.
            const QRect geometry = screen->geometry();
            screens.push_back(udtRectangle{geometry.left(), geometry.top(), geometry.left() + geometry.width(),
                                           geometry.top() + geometry.height()});
        }
        return DesktopRegionOf(screens);
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::GetDesktopRegion"));
        return udtRectangle();
    }
}

udtRectangle GetMouseCursorClip(QWidget* window)
{
    // Read before the window is checked, so with no window the caller gets the clip in global
    // coordinates.
    udtRectangle clip = CursorClip() ? *CursorClip() : GetDesktopRegion();
    try {
        if (!window)
            RaiseObjectNotSet();
        const QPoint topLeft = window->mapFromGlobal(QPoint(clip.left, clip.top));
        clip.left = topLeft.x();
        clip.top = topLeft.y();
        const QPoint bottomRight = window->mapFromGlobal(QPoint(clip.right, clip.bottom));
        clip.right = bottomRight.x();
        clip.bottom = bottomRight.y();
        return clip;
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::GetMouseCursorClip"));
        return clip;
    }
}

QPoint ClampToMouseCursorClip(const QPoint& globalPosition)
{
    const udtRectangle clip = CursorClip() ? *CursorClip() : GetDesktopRegion();
    // The last position inside is one less than the exclusive edge: for a clip from 100 to 200,
    // 250 becomes 199 and 50 becomes 100. The inner max keeps the upper bound from falling below
    // the left edge, so an empty clip at 100 gives 100.
    const int x = std::max(clip.left, std::min(globalPosition.x(), std::max(clip.left, clip.right - 1)));
    const int y = std::max(clip.top, std::min(globalPosition.y(), std::max(clip.top, clip.bottom - 1)));
    return QPoint(x, y);
}

// ---- Scroll bars -----------------------------------------------------------

bool WindowHasScrollbar(QAbstractScrollArea* window, bool vertical)
{
    try {
        if (!window)
            RaiseObjectNotSet();
        const QScrollBar* bar = vertical ? window->verticalScrollBar() : window->horizontalScrollBar();
        // Asks whether the bar would show if the area itself were shown, so the answer also holds
        // for an area that is hidden at the moment.
        return bar && bar->isVisibleTo(window);
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::WindowHasScrollbar"));
        return false;
    }
}

udtScrollInfo GetControlScrollbarInfo(QAbstractScrollArea* window, bool vertical)
{
    udtScrollInfo info;
    try {
        if (!window)
            RaiseObjectNotSet();
        const QScrollBar* bar = vertical ? window->verticalScrollBar() : window->horizontalScrollBar();
        // Qt's maximum is the highest value the bar can take, with the page not counted in. A
        // minimum of 0, a maximum of 400 and a page of 100 describe a content length of 500.
        info.nMin = bar->minimum();
        info.nMax = bar->maximum();
        info.nPage = bar->pageStep();
        info.nPos = bar->value();
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::GetControlScrollbarInfo"));
    }
    // After a failure the record comes back with its defaults, or with the fields read up to then.
    return info;
}

void SetControlScrollbarInfo(QAbstractScrollArea* window, bool vertical, udtScrollInfo& info)
{
    try {
        // Set ahead of the window check, so the caller's record has its size even when the call
        // fails.
        info.cbSize = 24;
        if (!window)
            RaiseObjectNotSet();
        QScrollBar* bar = vertical ? window->verticalScrollBar() : window->horizontalScrollBar();
        // The default mask 0x17 contains the bit 0x4 and moves the bar; a mask of 0x3 leaves it
        // where it is. setValue holds the position within the bar's own range.
        if ((info.fMask & SIF_POS) != 0)
            bar->setValue(info.nPos);
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::SetControlScrollbarInfo"));
    }
}

int32_t MakeDWord(int16_t low, int16_t high)
{
    // Going through uint16_t stops a negative low word from spreading its sign over the high word.
    // MakeDWord(-1, 2) gives 0x0002FFFF, which is 196607; with the sign extended it would be -1.
    return static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(high)) << 16)
                                | static_cast<uint32_t>(static_cast<uint16_t>(low)));
}

// ---- Menus -----------------------------------------------------------------

void AppendTextMenu(QMenu* menu, int32_t identifier, bool separator, bool enabled, bool checked,
                    const QString& caption, const ImageList* imageList, const QString& key)
{
    try {
        if (!menu)
            RaiseObjectNotSet();
        // A separator carries the identifier too, so it can be found again by its data; the
        // remaining arguments are ignored for it.
        if (separator) {
            QAction* action = menu->addSeparator();
            action->setData(identifier);
            return;
        }
        QAction* action = menu->addAction(caption);
        action->setData(identifier);
        action->setEnabled(BuildEnabledDisabledMenuFlag(enabled) == 0);
        // Must come before setChecked, which Qt ignores on an action that is not checkable. An
        // unchecked entry is left not checkable, so a click does not toggle it.
        action->setCheckable(checked);
        action->setChecked(checked);
        // A checked entry gets no icon. The first entry with the key wins, and a key that is not
        // in the list leaves the action without an icon.
        if (!checked && imageList && !key.isEmpty()) {
            for (const auto& [imageKey, icon] : *imageList) {
                if (imageKey == key) {
                    action->setIcon(icon);
                    break;
                }
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::AppendTextMenu"));
    }
}

int32_t BuildEnabledDisabledMenuFlag(bool enabled)
{
    return enabled ? 0 : 3;
}

// ---- Status bar ------------------------------------------------------------

QWidget* AttachWindowToStatusbar(QStatusBar* statusBar, QWidget* child, int32_t panelIndex)
{
    // Declared outside the try so that the catch can return it: null if the failure came before
    // the old parent was read, otherwise that parent.
    QWidget* previous = nullptr;
    try {
        if (!child)
            return nullptr;
        if (!statusBar)
            RaiseObjectNotSet();
        // The panels: the status bar's own widgets, left to right.
        QList<QWidget*> panels;
        // Left out of the count are the child itself (there already on a repeated attach), the
        // size grip, widgets attached earlier, and top-level windows that the status bar merely
        // owns.
        for (QWidget* widget : statusBar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (widget != child && !qobject_cast<QSizeGrip*>(widget) && !widget->property(kAttachedPanel).isValid()
                && !widget->isWindow())
                panels.push_back(widget);
        }
        // The index follows the position on screen, not the order of creation: with panels at x 0,
        // 120 and 300, index 1 is the one at 120. Panels at the same x keep their child order.
        std::stable_sort(panels.begin(), panels.end(),
                         [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        // Checked before the child is touched, so a bad index leaves it with its old parent and
        // its old follower.
        if (panelIndex < 0 || panelIndex >= panels.size())
            RaiseError(9, QStringLiteral("Subscript out of range"));
        // Has to be read before setParent, after which it would be the status bar. On a repeated
        // attach it is the status bar already.
        previous = child->parentWidget();
        delete child->property(kPanelFollower).value<QObject*>();   // a follower of an earlier attach
        child->setParent(statusBar);
        child->setProperty(kAttachedPanel, panelIndex);
        // The follower places the child in its constructor, so the child must have its new parent
        // by now. It needs no delete here, as the child owns it.
        QObject* follower = new PanelFollower(panels.at(panelIndex), child);
        child->setProperty(kPanelFollower, QVariant::fromValue(follower));
        // setParent hides a widget, so it has to be shown again; raising it puts it above the
        // panel, which is its sibling.
        child->show();
        child->raise();
        return previous;
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::AttachWindowToStatusbar"));
        return previous;
    }
}

// ---- Size limits and keys --------------------------------------------------

int32_t HandleGetMinMaxInfoEvent(QWidget* window, int32_t minimumHeightTwips, int32_t minimumWidthTwips)
{
    try {
        if (!window)
            RaiseObjectNotSet();
        // The parameters come height first, while setMinimumSize wants the width first. Each axis
        // is converted with its own twips per pixel.
        window->setMinimumSize(TwipsToPixels(minimumWidthTwips, TwipsPerPixelX()),
                               TwipsToPixels(minimumHeightTwips, TwipsPerPixelY()));
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::HandleGetMinMaxInfoEvent"));
    }
    return 0;
}

bool IsControlPressed()
{
    try {
        // Asks the system for the keys held right now; keyboardModifiers() would only tell the
        // state as of the last event handled.
        return (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier) != 0;
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::IsControlPressed"));
        return false;
    }
}

// ---- Waiting ---------------------------------------------------------------

void API_Wait(int32_t milliseconds)
{
    try {
        // With a ceiling of 50 a wait of 5000 lasts 50, and a wait of 20 stays at 20.
        if (WaitCeiling() >= 0)
            milliseconds = std::min(milliseconds, WaitCeiling());
        std::shared_ptr<CTimer> timer = CTimer::Create();
        timer->setLngInterval(milliseconds);
        timer->setLngTimeout(1);
        timer->StartTimer();
        // Blocks until an event comes (the tick among them); a handler that
        // stops every timer ends the wait too.
        QEventLoop loop;
        // The wait sleeps between events and looks at the timer again after each batch. Handlers
        // run inside this call, so a caller must expect its widgets to have changed on return. A
        // wait started by such a handler has to finish before this one can.
        while (timer->blnTimerActive())
            loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::API_Wait"));
    }
}

void SetWaitCeiling(int32_t milliseconds)
{
    WaitCeiling() = milliseconds;
}

// ---- Shell -----------------------------------------------------------------

bool RecycleFile(const QString& path, bool confirm)
{
    try {
        const QFileInfo file(path);
        // An empty path, a missing file and a folder all give false before the user is asked
        // anything.
        if (path.isEmpty() || !file.exists() || file.isDir())
            return false;
        if (confirm) {
            const int answer = MsgBox(QStringLiteral("Move \"") + file.fileName() + QStringLiteral("\" to the trash?"),
                                      vbYesNo | vbQuestion | vbDefaultButton1, QStringLiteral("Delete File"));
            // Anything but a Yes keeps the file, and the caller sees the same false as for a
            // failed move.
            if (answer != vbYes)
                return false;
        }
        if (!QFile::moveToTrash(path))
            return false;
        // The path is looked up again, so true means that nothing is left under that name.
        return !QFileInfo::exists(path);
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::RecycleFile"));
        return false;
    }
}

QString BrowseForFolder(QWidget* owner, const QString& title, const QString& startFolder, bool newStyle)
{
    Q_UNUSED(newStyle)
    try {
        QFileDialog dialog(owner, title, startFolder);
        dialog.setObjectName(QStringLiteral("BrowseForFolder"));
        dialog.setFileMode(QFileDialog::Directory);
        // Qt heeds this option only in the directory mode set just before.
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        // Keeps the picker a dialog drawn by Qt, so that enabling the widget below acts on what
        // the user sees.
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        // A busy owner is disabled, and the picker it owns would be too.
        dialog.setEnabled(true);
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        // value(0) gives an empty string for an empty list, where indexing would not be allowed.
        return dialog.selectedFiles().value(0);
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::BrowseForFolder"));
        return QString();
    }
}
