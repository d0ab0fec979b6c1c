#pragma once
// The document window's canvas (picClientArea): a scroll area whose
// viewport shows the window's persistent image. Its scroll bars are the
// window's hsbClientArea and vsbClientArea; scrolling moves nothing by
// itself (the window moves the origin and redraws). Mouse, wheel and focus
// events reach the window in the window's terms: canvas coordinates (the
// event's position plus the scroll values), buttons 1 left, 2 right, 4
// middle and the shift state 1 Shift, 2 Ctrl, 4 Alt.

#include <QAbstractScrollArea>
#include <cstdint>

class frmDatabaseSchema;

class CClientAreaCanvas : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit CClientAreaCanvas(frmDatabaseSchema* window);

    // The wheel's key state: 1 left, 2 right, 4 Shift, 8 Ctrl, 16 middle.
    static int32_t WheelKeyState(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

protected:
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CanvasPoint(const QPointF& position, float& x, float& y) const;

    frmDatabaseSchema* m_window;
};
