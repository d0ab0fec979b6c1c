// The explorer panel beside the canvas: its widgets, state and geometry,
// and the tree's expand and collapse handling.

#include "frmDatabaseSchema.h"

#include "CDatabaseSchema.h"
#include "CTreeView.h"
#include "IMainWindowServices.h"
#include "ISchemaExplorer.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"
#include "modInputCodes.h"
#include "modSchemaExplorerUtilities.h"
#include "modTreeViewUtilities.h"
#include "modUtilitiesForms.h"

#include "CBusyCursor.h"
#include "modIconRegistry.h"

#include "CClientAreaCanvas.h"
#include "CToolTip.h"
#include "modUtilities.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>
#include <QLabel>
#include <QMouseEvent>

namespace {

// Hands the grip's left press and release to the window.
class CExplorerGripFilter : public QObject {
public:
    // The parent is the watched widget, so Qt deletes the filter together with it. The window is
    // only pointed to, not owned.
    CExplorerGripFilter(frmDatabaseSchema* window, QObject* parent) : QObject(parent), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends a double click as press, release, double click, release. The last release finds
        // the state idle in picExplorerSizingBar_MouseUp and, for the left button, changes
        // nothing. A double click with another button goes on to the widget.
        if (event->type() == QEvent::MouseButtonDblClick
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_window->picExplorerSizingBar_DblClick();
            return true;
        }
        // Moves also arrive with no button held, because mouse tracking is on for the grip; the
        // window tells the two uses apart by lngMouseState.
        if (event->type() == QEvent::MouseMove) {
            m_window->picExplorerSizingBar_MouseMove(
                static_cast<float>(static_cast<QMouseEvent*>(event)->position().x()));
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // button() is the button that caused the event, which is what a release needs: by then
            // it is no longer among the held ones.
            const int32_t button = MouseButtonCode(mouse->button());
            const int32_t shift = ShiftState(mouse->modifiers());
            const auto x = static_cast<float>(mouse->position().x());
            const auto y = static_cast<float>(mouse->position().y());
            if (event->type() == QEvent::MouseButtonPress)
                m_window->picExplorerSizingBar_MouseDown(button, shift, x, y);
            else
                m_window->picExplorerSizingBar_MouseUp(button, shift, x, y);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    frmDatabaseSchema* m_window;
};

// Paints the panel's frame, header and footer and the grip strip.
class CExplorerPaintFilter : public QObject {
public:
    CExplorerPaintFilter(frmDatabaseSchema* window, QObject* parent) : QObject(parent), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Applies to the panel's own surface only. A right release on the grip is passed on and
        // reaches picExplorerSizingBar_MouseUp through the grip's filter.
        if (event->type() == QEvent::MouseButtonRelease && watched == m_window->picExplorer()
            && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            m_window->HandleSchemaExplorerRightClick(m_window->picExplorer(),
                                                     static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        }
        // Events other than Paint go on unchanged. On the grip this is what lets its mouse filter
        // work, since both filters sit on the same widget.
        if (event->type() != QEvent::Paint)
            return QObject::eventFilter(watched, event);
        auto* widget = static_cast<QWidget*>(watched);
        // Painting on a widget from a filter is allowed here because its paint event is being
        // handled.
        QPainter painter(widget);
        if (watched == m_window->picExplorerSizingBar())
            m_window->PaintSchemaExplorerSizingBar(painter);
        else
            m_window->PaintSchemaExplorer(painter);
        // The event ends here, so the widget's own painting is replaced completely and the paint
        // methods must cover the background they need.
        return true;
    }

private:
    frmDatabaseSchema* m_window;
};

// The tree's own events: focus, keys and the mouse over its items.
class CExplorerTreeFilter : public QObject {
public:
    CExplorerTreeFilter(frmDatabaseSchema* window, QObject* parent) : QObject(parent), m_window(window) {}

protected:
    // One filter serves the tree and its viewport. The tree gets the focus and key events and the
    // viewport the mouse events, so some cases test watched.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (watched == m_window->tvwSchemaExplorer())
                m_window->tvwSchemaExplorer_GotFocus();
            break;
        case QEvent::FocusOut:
            if (watched == m_window->tvwSchemaExplorer())
                m_window->tvwSchemaExplorer_LostFocus();
            break;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // The keypad flag is ignored, but the other modifiers must be exactly Ctrl:
            // Ctrl+Shift+D is not taken here.
            if (key->key() == Qt::Key_D && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
                m_window->tvwSchemaExplorer_KeyDown(static_cast<int32_t>(Qt::Key_D), vbCtrlMask);
                return true;
            }
            // The explorer's Copy comes through the main window's keys; the
            // tree never puts its node text on the clipboard itself.
            if (key->matches(QKeySequence::Copy))
                return true;
            // Typed letters never search the tree.
            if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !key->text().isEmpty()
                && key->text().at(0).isPrint())
                return true;
            // Keys without printable text, such as the arrows or Enter, still reach the tree and
            // work as usual.
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // A right press keeps the selected node: the menu works on it.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
                return true;
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
                // The position is relative to the watched widget, so that same widget is passed
                // along for the conversion to screen coordinates.
                m_window->HandleSchemaExplorerRightClick(static_cast<QWidget*>(watched),
                                                         static_cast<QMouseEvent*>(event)->position().toPoint());
                return true;
            }
            break;
        // The Menu key opens the same menu as a right release, placed at the tree's top left
        // corner because there is no pointer position.
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Menu) {
                m_window->HandleSchemaExplorerRightClick(m_window->tvwSchemaExplorer(), QPoint(0, 0));
                return true;
            }
            break;
        // The menu is opened by the release cases above, so Qt's own context menu event is
        // swallowed and does not bring up another.
        case QEvent::ContextMenu:
            return true;
        case QEvent::MouseMove:
            // Only positions from the viewport fit the hit test for the tool tip.
            if (watched == m_window->tvwSchemaExplorer()->viewport())
                m_window->tvwSchemaExplorer_MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    frmDatabaseSchema* m_window;
};

// A left click on the pin picture pins or unpins the panel.
class CExplorerPinFilter : public QObject {
public:
    CExplorerPinFilter(frmDatabaseSchema* window, QObject* parent) : QObject(parent), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            auto* pin = static_cast<QWidget*>(watched);
            // The release must lie inside the picture, so a press that is dragged off it before
            // the release does not toggle the pin.
            if (mouse->button() == Qt::LeftButton && pin->rect().contains(mouse->position().toPoint())) {
                m_window->ToggleSchemaExplorerPin();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    frmDatabaseSchema* m_window;
};

// The width of the grip strip, and so also the width of the collapsed panel and the least width of
// an open one.
constexpr int32_t ExplorerGripWidth = 11;

} // namespace

// Wires up widgets that must already exist. Qt asks the filter installed last first, so on the
// grip the paint filter sees an event before the mouse filter and passes on what it does not
// handle. The filters have widgets as parents and are deleted with them.
void frmDatabaseSchema::InitializeExplorerPanel()
{
    m_picExplorerSizingBar->installEventFilter(new CExplorerGripFilter(this, m_picExplorerSizingBar));
    // Without tracking, the grip would report moves only with a button held, and a collapsed panel
    // would not open under the pointer.
    m_picExplorerSizingBar->setMouseTracking(true);
    m_schemaExplorer = std::make_shared<CSchemaExplorer>(*this, m_tvwSchemaExplorer);
    connect(m_tvwSchemaExplorer, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* node) { tvwSchemaExplorer_Expand(node); });
    connect(m_tvwSchemaExplorer, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* node) { tvwSchemaExplorer_Collapse(node); });
    connect(m_tvwSchemaExplorer, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem*, int) { tvwSchemaExplorer_DblClick(); });
    auto* paintFilter = new CExplorerPaintFilter(this, m_picExplorer);
    m_picExplorer->installEventFilter(paintFilter);
    m_picExplorerSizingBar->installEventFilter(paintFilter);
    m_picExplorerSizingBar->setCursor(Qt::SplitHCursor);
    m_picExplorerSizingBar->setToolTip(QStringLiteral("Double Click to Auto-Size Schema Explorer"));
    m_imgPin->installEventFilter(new CExplorerPinFilter(this, m_imgPin));
    // Installed on the tree for focus and keys and on its viewport for the mouse, as a scroll area
    // splits its events between the two.
    auto* treeFilter = new CExplorerTreeFilter(this, m_tvwSchemaExplorer);
    m_tvwSchemaExplorer->installEventFilter(treeFilter);
    m_tvwSchemaExplorer->viewport()->installEventFilter(treeFilter);
    // Needed for the tool tip, which follows the pointer with no button held.
    m_tvwSchemaExplorer->viewport()->setMouseTracking(true);
}

ISchemaExplorer* frmDatabaseSchema::SchemaExplorer()
{
    // The window keeps ownership. The pointer is null until InitializeExplorerPanel has run, which
    // is why LoadSchemaExplorer tests it.
    return m_schemaExplorer.get();
}

int32_t frmDatabaseSchema::GetCurrentSchemaExplorerWidth() const
{
    try {
        // A panel that is not shown takes nothing, whatever its state.
        if (m_picExplorer->isHidden())
            return 0;
        // lngSchemaExplorerState is 0 for a hidden panel, 1 for one collapsed to the grip and 2
        // for an open one.
        if (lngSchemaExplorerState == 1)
            return ExplorerGripWidth;
        if (lngSchemaExplorerState != 2)
            return 0;
        // An open panel that is not pinned lies over the canvas and takes only the grip's width: a
        // panel of 240 counts as 240 when pinned and as 11 when not.
        return blnSchemaExplorerPinned ? m_picExplorer->width() : ExplorerGripWidth;
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::GetCurrentSchemaExplorerWidth"));
        return 0;
    }
}

// Leaves 190 pixels of the window beside the panel: in a window 800 wide the limit is 610. The
// lower bound is applied last and so wins in a very narrow window, where a width of 150 would give
// -40 and the result is 11.
int32_t frmDatabaseSchema::ClampSchemaExplorerWidth(int32_t panelWidth) const
{
    if (panelWidth > width() - 190)
        panelWidth = width() - 190;
    if (panelWidth < ExplorerGripWidth)
        panelWidth = ExplorerGripWidth;
    return panelWidth;
}

// lngSchemaExplorerWidth is left alone, so the next expansion returns to the width the user had.
// This is also where a failed expansion ends up.
void frmDatabaseSchema::CollapseExplorer()
{
    try {
        lngSchemaExplorerState = 1;
        m_picExplorer->setGeometry(0, 0, ExplorerGripWidth, height());
        m_picExplorerSizingBar->setGeometry(0, 0, ExplorerGripWidth, m_picExplorer->height());
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::CollapseExplorer"));
    }
}

void frmDatabaseSchema::ExpandExplorer()
{
    try {
        // The stored width is limited only for this use and not overwritten, so a panel squeezed
        // by a narrow window gets its full width at a later expansion in a wider one.
        m_picExplorer->setGeometry(0, 0, ClampSchemaExplorerWidth(lngSchemaExplorerWidth), height());
        SetSchemaExplorerPageSize();
        ConfigureSchemaExplorerPin();
        m_picExplorer->show();
        // An unpinned panel overlaps the canvas and has to lie above it.
        m_picExplorer->raise();
        // Set last, so the panel counts as open only after the steps before it have succeeded. On
        // failure CollapseExplorer sets the state to 1.
        lngSchemaExplorerState = 2;
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::ExpandExplorer"));
        CollapseExplorer();
    }
}

void frmDatabaseSchema::ExpandExplorerIfNeeded()
{
    try {
        // Moves over the grip and the tree's focus both call this, so an open panel must cost
        // nothing more.
        if (lngSchemaExplorerState != 2)
            ExpandExplorer();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::ExpandExplorerIfNeeded"));
    }
}

void frmDatabaseSchema::ToggleSchemaExplorer()
{
    try {
        // Without a document, or with one marked as a copy, the panel stays as it is; the check
        // mark below is still brought in line.
        if (m_dbsDatabaseSchema && !m_dbsDatabaseSchema->blnCopy()) {
            // Decided by visibility: a new window's collapsed panel that was
            // never shown counts as hidden.
            if (!m_picExplorer->isHidden()) {
                lngSchemaExplorerState = 0;
                m_picExplorer->hide();
            } else {
                lngSchemaExplorerState = 2;
                m_picExplorer->show();
                // Sets geometry, pin and state once more. If it fails, the panel is left collapsed
                // with state 1 instead of the 2 set above.
                ExpandExplorer();
                if (!blnSchemaExplorerPinned)
                    API_Wait(300);
            }
            // Showing or hiding changes the width that GetCurrentSchemaExplorerWidth reports, so
            // the window is laid out again in both cases.
            HandleFormResize();
        }
        ConfigureSchemaExplorerVisiblity();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::ToggleSchemaExplorer"));
    }
}

// Goes through the toggle, so the layout and the main window's check mark follow. A panel that is
// already hidden must not get there, because the toggle would show it.
void frmDatabaseSchema::HideSchemaExplorer()
{
    try {
        if (!m_picExplorer->isHidden())
            ToggleSchemaExplorer();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::HideSchemaExplorer"));
    }
}

void frmDatabaseSchema::CollapseExplorerIfNeeded()
{
    try {
        // Only an open, unpinned panel folds away by itself.
        if (lngSchemaExplorerState != 2 || blnSchemaExplorerPinned)
            return;
        // The panel stays open while the user is working in the tree.
        if (QApplication::focusWidget() == m_tvwSchemaExplorer)
            return;
        // No new layout is needed: an unpinned panel reports the grip's width both open and
        // collapsed.
        CollapseExplorer();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::CollapseExplorerIfNeeded"));
    }
}

void frmDatabaseSchema::ToggleSchemaExplorerPin()
{
    try {
        // A hidden panel shows no pin, so its setting is left alone.
        if (lngSchemaExplorerState == 0)
            return;
        blnSchemaExplorerPinned = !blnSchemaExplorerPinned;
        // Pinning a collapsed panel opens it. Unpinning does not close it at once; that is left to
        // CollapseExplorerIfNeeded.
        if (blnSchemaExplorerPinned)
            ExpandExplorerIfNeeded();
        ConfigureSchemaExplorerPin();
        // The pin decides how much width the panel reports, so the canvas has to be fitted again.
        HandleFormResize();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::ToggleSchemaExplorerPin"));
    }
}

void frmDatabaseSchema::ConfigureSchemaExplorerPin()
{
    try {
        const QString picture = blnSchemaExplorerPinned ? QStringLiteral("Pinned") : QStringLiteral("UnPinned");
        m_imgPin->setPixmap(IconRegistryIcon(picture).pixmap(m_imgPin->size()));
        m_imgPin->setToolTip(blnSchemaExplorerPinned ? QStringLiteral("Un-Pin Schema Explorer")
                                                     : QStringLiteral("Pin Schema Explorer"));
        // The picture's name is kept on the widget as well, because the pixmap does not tell which
        // picture it was made from.
        m_imgPin->setProperty("picture", picture);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::ConfigureSchemaExplorerPin"));
    }
}

void frmDatabaseSchema::AutoSizeSchemaExplorer()
{
    try {
        // Opened first, so the new width is applied to the open panel and not to the collapsed
        // strip.
        ExpandExplorerIfNeeded();
        // The grip takes part of the panel, so its width is added to what the tree needs: 200 for
        // the tree gives 211. The limited value is stored and serves for later expansions too.
        lngSchemaExplorerWidth = ClampSchemaExplorerWidth(GetTreeViewAutoSizeWidth(m_tvwSchemaExplorer) + ExplorerGripWidth);
        m_picExplorer->resize(lngSchemaExplorerWidth, m_picExplorer->height());
        HandleFormResize();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::AutoSizeSchemaExplorer"));
    }
}

void frmDatabaseSchema::RefreshSchemaExplorer(bool keepSelection)
{
    try {
        if (!m_dbsDatabaseSchema || m_dbsDatabaseSchema->blnCopy())
            return;
        SetBusyCursor(this, true);
        LoadSchemaExplorer(keepSelection);
        SetBusyCursor(this, false);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::RefreshSchemaExplorer"));
        // Also taken back on failure, or the window would stay disabled. The two methods below do
        // the same.
        SetBusyCursor(this, false);
    }
}

void frmDatabaseSchema::CollapseSchemaExplorerNodes()
{
    try {
        SetBusyCursor(this, true);
        CollapseAllTreeViewNodes(m_tvwSchemaExplorer);
        SetBusyCursor(this, false);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::CollapseSchemaExplorerNodes"));
        SetBusyCursor(this, false);
    }
}

void frmDatabaseSchema::ExpandSchemaExplorerNodes()
{
    try {
        SetBusyCursor(this, true);
        ExpandAllTreeViewNodes(m_tvwSchemaExplorer);
        SetBusyCursor(this, false);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::ExpandSchemaExplorerNodes"));
        SetBusyCursor(this, false);
    }
}

void frmDatabaseSchema::ConfigureSchemaExplorerVisiblity()
{
    try {
        // Goes by visibility, not by state, so a panel collapsed to its grip still counts as
        // shown.
        MainWindowServices().SetSchemaExplorerChecked(!m_picExplorer->isHidden());
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::ConfigureSchemaExplorerVisiblity"));
    }
}

void frmDatabaseSchema::DrawSchemaExplorer()
{
    try {
        if (lngSchemaExplorerState == 0)
            return;
        m_picExplorer->update();
        m_picExplorerSizingBar->update();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::DrawSchemaExplorer"));
    }
}

void frmDatabaseSchema::PaintSchemaExplorer(QPainter& painter)
{
    try {
        const int32_t panelWidth = m_picExplorer->width();
        const int32_t panelHeight = m_picExplorer->height();
        DrawEdgeRaised(&painter, udtRectangle{0, 0, panelWidth, panelHeight}, m_picExplorer->palette());
        const int textFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        QFont header = font();
        header.setPointSize(10);
        header.setBold(true);
        painter.setFont(header);
        const QFontMetrics headerMetrics(header);
        const QString title = QStringLiteral("Schema Explorer");
        const int32_t pinWidth = m_imgPin->width();
        // The room is negative on a narrow panel, for instance 11 - 16 - 18 = -23 for a collapsed
        // one with a pin 16 wide, and is raised to 0 before the text is shortened.
        auto elided = [&](const QFontMetrics& metrics, const QString& text, int32_t room) {
            return metrics.elidedText(text, Qt::ElideRight, std::max(0, room));
        };
        // The title is drawn twice: first in white, one pixel further left and lower, then in
        // black on top, which gives the letters a light edge. The other order would put the white
        // over the black.
        painter.setPen(QColor(255, 255, 255));
        painter.drawText(QRect(QPoint(3, 1), QPoint(panelWidth - pinWidth - 15, 22)), textFlags,
                         elided(headerMetrics, title, panelWidth - pinWidth - 18));
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(4, 0), QPoint(panelWidth - pinWidth - 14, 21)), textFlags,
                         elided(headerMetrics, title, panelWidth - pinWidth - 18));
        QFont footer = font();
        footer.setPointSize(8);
        footer.setBold(false);
        painter.setFont(footer);
        // The footer stands in the bottom 22 pixels and ends 11 pixels before the right edge, the
        // width of the grip.
        painter.drawText(QRect(QPoint(4, panelHeight - 22), QPoint(panelWidth - 11, panelHeight)), textFlags,
                         elided(QFontMetrics(footer), QStringLiteral("* = Hidden Objects"), panelWidth - 15));
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::DrawSchemaExplorerHeader"));
    }
}

void frmDatabaseSchema::PaintSchemaExplorerSizingBar(QPainter& painter)
{
    try {
        const int32_t gripWidth = m_picExplorerSizingBar->width();
        const int32_t gripHeight = m_picExplorerSizingBar->height();
        // The filter replaces the widget's own painting, so the background has to be filled here.
        painter.fillRect(QRect(0, 0, gripWidth, gripHeight), m_picExplorerSizingBar->palette().window());
        const QPixmap glyph = IconRegistryIcon(QStringLiteral("VerticalSize")).pixmap(QSize(16, 16));
        // Centres the picture vertically: a grip 400 high with a picture 16 high gives 200 - 8 =
        // 192.
        painter.drawPixmap(2, static_cast<int>(std::lround(gripHeight / 2.0 - glyph.height() / 2.0)), glyph);
        // Starting at -2 puts the left edge of the frame outside the widget, so the grip shows no
        // border towards the panel.
        DrawEdgeRaised(&painter, udtRectangle{-2, 0, gripWidth, gripHeight}, m_picExplorerSizingBar->palette());
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(gripWidth - 1, 0, gripWidth - 1, gripHeight - 1);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::DrawSchemaExplorerSizingBar"));
    }
}

void frmDatabaseSchema::LoadSchemaExplorer(bool keepSelection)
{
    try {
        if (ISchemaExplorer* explorer = SchemaExplorer())
            explorer->LoadSchemaExplorer(keepSelection);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::LoadSchemaExplorer"));
    }
}

void frmDatabaseSchema::picExplorerSizingBar_MouseDown(int32_t button, int32_t, float, float)
{
    try {
        // A resize starts only from the idle state, so it cannot take over from another gesture.
        if (button != vbLeftButton || lngMouseState != MouseStateIdle)
            return;
        // From here on moves over the grip drag the line instead of opening the panel, until the
        // release sets the state back to idle.
        lngMouseState = MouseStateExplorerResize;
        // The drag line is 3 pixels wide; the release makes its right edge the
        // panel's width.
        m_picDragLine->setGeometry(m_picExplorerSizingBar->x(), 0, 3, height());
        m_picDragLine->show();
        m_picDragLine->raise();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::picExplorerSizingBar_MouseDown"));
        lngMouseState = MouseStateIdle;
    }
}

void frmDatabaseSchema::picExplorerSizingBar_MouseUp(int32_t button, int32_t, float x, float y)
{
    try {
        // Hidden on a release of whichever button, before the tests below can leave the method.
        m_picDragLine->hide();
        // A right release during a resize does not open the menu; it falls through to the code
        // below.
        if (lngMouseState == MouseStateIdle && button == vbRightButton) {
            HandleSchemaExplorerRightClick(m_picExplorerSizingBar,
                                           QPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))));
            return;
        }
        if (lngMouseState != MouseStateExplorerResize)
            return;
        // The line stands where the last move put it; the release point is
        // that move's point.
        m_picDragLine->move(m_picExplorerSizingBar->x() + static_cast<int>(std::lround(x)), 0);
        // The line's right edge becomes the panel's width: with the grip at 200 and a release at x
        // 50 the line stands at 250, and its width of 3 gives 253, which is then limited.
        const int32_t panelWidth = ClampSchemaExplorerWidth(m_picDragLine->x() + m_picDragLine->width());
        lngSchemaExplorerWidth = panelWidth;
        m_picExplorer->resize(panelWidth, m_picExplorer->height());
        m_picDragLine->hide();
        HandleFormResize();
        // The moves confined the pointer, so it is set free here and on the failure path;
        // otherwise it would stay locked into part of the window.
        UnClipMouseCursor();
        lngMouseState = MouseStateIdle;
        m_tvwSchemaExplorer->setFocus();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::picExplorerSizingBar_MouseUp"));
        lngMouseState = MouseStateIdle;
        UnClipMouseCursor();
    }
}

void frmDatabaseSchema::tvwSchemaExplorer_Expand(QTreeWidgetItem* node)
{
    // The state doubles as a guard: a further expansion signalled while this one is loading is
    // ignored.
    if (lngMouseState == MouseStateExplorerExpanding || !node)
        return;
    try {
        lngMouseState = MouseStateExplorerExpanding;
        // The key is taken before loading, because the load may rebuild the nodes. Afterwards the
        // node is looked up by its key and the pointer passed in is not used again.
        const QString key = CTreeView::Key(node);
        m_tvwSchemaExplorer->setCurrentItem(node);
        m_tvwSchemaExplorer->viewport()->update();
        LoadSchemaExplorerNode(key, true);
        int32_t index = 0;
        if (IsKeyInTreeView(m_tvwSchemaExplorer, key, index)) {
            QTreeWidgetItem* folder = m_tvwSchemaExplorer->Node(index);
            // An empty kind shuts again; the scripts always have their two nodes.
            if (folder->text(0).endsWith(QStringLiteral("(0)")) && key != QStringLiteral("Scripts"))
                folder->setExpanded(false);
        }
        // Set back before the focus moves, so the guard no longer holds when the focus handlers
        // run.
        lngMouseState = MouseStateIdle;
        SetObjectFocus(m_tvwSchemaExplorer);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::tvwSchemaExplorer_Expand"));
        lngMouseState = MouseStateIdle;
    }
}

void frmDatabaseSchema::tvwSchemaExplorer_Collapse(QTreeWidgetItem* node)
{
    // Collapsing makes the node current and reloads it as expanding does, but without taking a
    // mouse state.
    try {
        if (!node)
            return;
        m_tvwSchemaExplorer->setCurrentItem(node);
        m_tvwSchemaExplorer->viewport()->update();
        LoadSchemaExplorerNode(CTreeView::Key(node), true);
        SetObjectFocus(m_tvwSchemaExplorer);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::tvwSchemaExplorer_Collapse"));
    }
}

void frmDatabaseSchema::LoadSchemaExplorerNode(const QString& folderKey, bool keepSelection)
{
    try {
        // Without a document there is nothing to load, and the tree is left as it is.
        if (m_dbsDatabaseSchema)
            modSchemaExplorerUtilities::LoadSchemaExplorerNode(*m_dbsDatabaseSchema, m_tvwSchemaExplorer, folderKey,
                                                               keepSelection);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::LoadSchemaExplorerNode"));
    }
}

void frmDatabaseSchema::tvwSchemaExplorer_DblClick()
{
    try {
        EditSelectedSchemaExplorerObject();
        update();
        SetObjectFocus(m_tvwSchemaExplorer, m_picClientArea);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::tvwSchemaExplorer_DblClick"));
    }
}

// Reaching the tree by keyboard opens a collapsed panel; the counterpart below folds an unpinned
// one when the focus leaves.
void frmDatabaseSchema::tvwSchemaExplorer_GotFocus()
{
    ExpandExplorerIfNeeded();
}

void frmDatabaseSchema::tvwSchemaExplorer_LostFocus()
{
    CollapseExplorerIfNeeded();
}

void frmDatabaseSchema::tvwSchemaExplorer_KeyDown(int32_t keyCode, int32_t shift)
{
    try {
        // The main window's hook takes Ctrl+D first while the tree has the
        // focus and no command runs; otherwise the key comes here and still
        // goes through the main window's wrapper, which refuses it while a
        // command runs.
        if (shift == vbCtrlMask && keyCode == static_cast<int32_t>(Qt::Key_D))
            MainWindowServices().DeleteSelectedSchemaExplorerObject();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::tvwSchemaExplorer_KeyDown"));
    }
}

void frmDatabaseSchema::GetSchemaExplorerToolTip(const QPoint& point, QString& title, QString& text)
{
    // Cleared first, so a point without a node, or a failure in the hit test, gives an empty tip
    // instead of the last one.
    title.clear();
    text.clear();
    try {
        QTreeWidgetItem* node = HitTestTreeView(m_tvwSchemaExplorer, point, false);
        if (!node)
            return;
        // A node with a parent is an object: its text is shown whole, and its folder's key picks
        // the title. A key that is not in the table leaves the title empty.
        if (QTreeWidgetItem* folder = node->parent()) {
            static const std::pair<const char*, const char*> titles[] = {
                {"CheckConstraints", "Check Constraint"}, {"Comments", "Comment"}, {"ForeignKeys", "Foreign Key"},
                {"Functions", "Function"}, {"Indexes", "Index"}, {"Rules", "Rule"}, {"Scripts", "Script"},
                {"StoredProcedures", "Stored Procedure"}, {"Tables", "Table"}, {"Triggers", "Trigger"},
                {"Types", "Type"}, {"UniqueConstraints", "Unique Constraint"}, {"Views", "View"},
            };
            text = node->text(0);
            for (const auto& [key, caption] : titles) {
                if (CTreeView::Key(folder) == QLatin1String(key))
                    title = QLatin1String(caption);
            }
        } else {
            // A top node carries its kind and count in one text. For "Tables (12)" the first
            // pattern matches what is not a letter or space and the second what is not a digit,
            // which leaves the word for the title and 12 for the count.
            title = CleanString(node->text(0).trimmed(), QStringLiteral("[^a-zA-Z ]"));
            text = QStringLiteral("Count: ") + CleanString(node->text(0), QStringLiteral("[^0-9]"));
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::GetSchemaExplorerToolTip"));
    }
}

void frmDatabaseSchema::tvwSchemaExplorer_MouseMove(const QPoint& point)
{
    try {
        if (!clsSchemaExplorerToolTip)
            return;
        QString title;
        QString text;
        GetSchemaExplorerToolTip(point, title, text);
        // Title and text are set only when they differ, so moving within one node does not touch
        // the tip on each mouse event.
        if (clsSchemaExplorerToolTip->strTipTitle() != title)
            clsSchemaExplorerToolTip->setStrTipTitle(title);
        if (clsSchemaExplorerToolTip->strTipText() != text)
            clsSchemaExplorerToolTip->setStrTipText(text);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::tvwSchemaExplorer_MouseMove"));
    }
}

// The point is relative to control, which may be the panel, the grip, the tree or its viewport.
// Mapping it through that widget gives the screen position for the menu.
void frmDatabaseSchema::HandleSchemaExplorerRightClick(QWidget* control, const QPoint& point)
{
    try {
        if (!control || !m_dbsDatabaseSchema)
            return;
        CancelMouseEvents();
        // Marks the time the menu is open. It is cleared both after the menu call and on failure,
        // so it cannot stay set.
        blnContextMenuShowing = true;
        const QPoint screen = control->mapToGlobal(point);
        bool properties = false;
        bool deleteObject = false;
        bool gotoObject = false;
        bool copy = false;
        bool copyInsertStatement = false;
        bool copySQL = false;
        // The entries follow the tree's current node, not the one under the pointer; the tree's
        // filter swallows right presses, so they do not change it. The flags start out false and
        // are filled in here.
        modSchemaExplorerUtilities::ConfigureSchemaExplorerFunctinality(
            *m_dbsDatabaseSchema, m_tvwSchemaExplorer->currentItem(), properties, deleteObject, gotoObject, copy,
            copyInsertStatement, copySQL);
        MainWindowServices().ShowSchemaExplorerRightClickMenu(screen.x(), screen.y(), properties, deleteObject,
                                                              gotoObject, copy, copyInsertStatement, copySQL);
        blnContextMenuShowing = false;
        SetObjectFocus(m_tvwSchemaExplorer, m_picClientArea);
        update();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::HandleSchemaExplorerRightClick"));
        blnContextMenuShowing = false;
    }
}

void frmDatabaseSchema::picExplorerSizingBar_DblClick()
{
    try {
        // Opens the panel if necessary and fits it to the tree; the focus then goes to the tree.
        AutoSizeSchemaExplorer();
        SetObjectFocus(m_tvwSchemaExplorer, m_picClientArea);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::picExplorerSizingBar_DblClick"));
    }
}

void frmDatabaseSchema::picExplorerSizingBar_MouseMove(float x)
{
    try {
        if (lngMouseState == MouseStateExplorerResize) {
            // The same 190 pixels that ClampSchemaExplorerWidth keeps free, so the pointer cannot
            // drag the line far past a width that would be accepted.
            udtRectangle limit{0, 0, std::max(0, width() - 190), height()};
            ClipMouseCursor(this, limit);
            // x is relative to the grip, so the grip's own position is added. The panel is not
            // resized until the release; only the line moves.
            m_picDragLine->setGeometry(m_picExplorerSizingBar->x() + static_cast<int>(std::lround(x)), 0,
                                       m_picDragLine->width(), m_picExplorer->height());
        } else if (lngMouseState == MouseStateIdle) {
            // With no gesture running, moving the pointer over the grip is enough to open a
            // collapsed panel.
            ExpandExplorerIfNeeded();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::picExplorerSizingBar_MouseMove"));
    }
}
