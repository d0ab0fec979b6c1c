// The document window's canvas: a scroll area whose viewport shows the window's image.
#include "CClientAreaCanvas.h"

#include "frmDatabaseSchema.h"
#include "modInputCodes.h"

#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

// The signal connections come last, so nothing set up here can call back into the window.
CClientAreaCanvas::CClientAreaCanvas(frmDatabaseSchema* window) : QAbstractScrollArea(window), m_window(window)
{
    setFrameShape(QFrame::NoFrame);
    // Hidden bars still keep their ranges and values, and those values are the scroll offset that
    // CanvasPoint adds.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // Without tracking, moves would arrive only while a button is held; with it, mouseMoveEvent
    // also runs with no button down.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    horizontalScrollBar()->setObjectName(QStringLiteral("hsbClientArea"));
    verticalScrollBar()->setObjectName(QStringLiteral("vsbClientArea"));
    // An empty range pins the value at 0, so canvas and viewport coordinates agree until a wider
    // range is set.
    horizontalScrollBar()->setRange(0, 0);
    verticalScrollBar()->setRange(0, 0);
    horizontalScrollBar()->setPageStep(10);
    verticalScrollBar()->setPageStep(10);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int) { m_window->vsbClientArea_Change(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int) { m_window->hsbClientArea_Change(); });
}

// Sums one bit per held button or key: left button with Ctrl gives 1 + 8 = 9. These codes differ
// from the shift state passed with mouse events, where Ctrl is 2, so the two must not be mixed.
// Alt adds nothing.
int32_t CClientAreaCanvas::WheelKeyState(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    int32_t state = 0;
    if (buttons & Qt::LeftButton)
        state |= 1;
    if (buttons & Qt::RightButton)
        state |= 2;
    if (modifiers & Qt::ShiftModifier)
        state |= 4;
    if (modifiers & Qt::ControlModifier)
        state |= 8;
    if (buttons & Qt::MiddleButton)
        state |= 16;
    return state;
}

// Overridden because Qt's default would update the whole viewport on each bar change.
void CClientAreaCanvas::scrollContentsBy(int, int)
{
    // The window moves the origin and redraws from the bars' change handling.
}

void CClientAreaCanvas::paintEvent(QPaintEvent*)
{
    // In a scroll area the paint event belongs to the viewport, so the painter must open on it and
    // not on this widget.
    QPainter painter(viewport());
    // The image is drawn at the viewport's corner with no scroll offset, so it has to show the
    // scrolled part already. A null image gives a plain background.
    const QImage& image = m_window->ClientAreaImage();
    if (image.isNull())
        painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    else
        painter.drawImage(QPointF(0, 0), image);
}

// With the horizontal bar at 300, a pointer at x 120.5 in the viewport becomes 420.5 on the
// canvas.
void CClientAreaCanvas::CanvasPoint(const QPointF& position, float& x, float& y) const
{
    x = static_cast<float>(position.x() + horizontalScrollBar()->value());
    y = static_cast<float>(position.y() + verticalScrollBar()->value());
}

void CClientAreaCanvas::mousePressEvent(QMouseEvent* event)
{
    float x = 0;
    float y = 0;
    CanvasPoint(event->position(), x, y);
    // A press reports the one button that changed, while a move reports the set of buttons held.
    m_window->picClientArea_MouseDown(MouseButtonCode(event->button()), ShiftState(event->modifiers()), x, y);
    event->accept();
}

void CClientAreaCanvas::mouseMoveEvent(QMouseEvent* event)
{
    float x = 0;
    float y = 0;
    CanvasPoint(event->position(), x, y);
    m_window->picClientArea_MouseMove(MouseButtonCode(event->buttons()), ShiftState(event->modifiers()), x, y);
    event->accept();
}

void CClientAreaCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    float x = 0;
    float y = 0;
    CanvasPoint(event->position(), x, y);
    m_window->picClientArea_MouseUp(MouseButtonCode(event->button()), ShiftState(event->modifiers()), x, y);
    event->accept();
}

void CClientAreaCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double-click comes only as this event; a right
    // double-click counts as a right press.
    if (event->button() == Qt::RightButton) {
        // Accepts the event as well, hence the early return.
        mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton)
        m_window->picClientArea_DblClick(ShiftState(event->modifiers()));
    event->accept();
}

void CClientAreaCanvas::wheelEvent(QWheelEvent* event)
{
    // The fallback below needs exactly 4, Shift alone: Shift with Ctrl gives 12 and keeps a
    // vertical delta of 0.
    const int32_t keyState = WheelKeyState(event->buttons(), event->modifiers());
    int32_t delta = event->angleDelta().y();
    // Qt may hand a Shift-wheel over as a horizontal turn.
    if (delta == 0 && keyState == 4)
        delta = event->angleDelta().x();
    m_window->HandleMouseWheelEvent(keyState, delta);
    event->accept();
}

void CClientAreaCanvas::focusOutEvent(QFocusEvent* event)
{
    // The base class finishes its own focus handling before the window reacts.
    QAbstractScrollArea::focusOutEvent(event);
    m_window->picClientArea_LostFocus();
}

void CClientAreaCanvas::contextMenuEvent(QContextMenuEvent* event)
{
    // The right button is handled by its press and release.
    if (event->reason() == QContextMenuEvent::Keyboard)
        m_window->picClientArea_ContextMenuKey();
    // Accepted for mouse requests too, so they do not travel on to the parent widget.
    event->accept();
}

void CClientAreaCanvas::dragEnterEvent(QDragEnterEvent* event)
{
    // Enter and move share one handler, which works because Qt derives the enter event from the
    // move event.
    m_window->Form_OLEDragOver(event);
}

void CClientAreaCanvas::dragMoveEvent(QDragMoveEvent* event)
{
    m_window->Form_OLEDragOver(event);
}

void CClientAreaCanvas::dropEvent(QDropEvent* event)
{
    m_window->Form_OLEDragDrop(event);
}
