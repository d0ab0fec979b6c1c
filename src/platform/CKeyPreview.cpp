// The key preview of a window: one event filter over the window and all its
// widgets.

#include "CKeyPreview.h"

#include "modWriteLogUtilities.h"

#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>

CKeyPreview::CKeyPreview(QWidget* window, KeyHandler keyDown, ConsumeTest wouldConsume, KeyHandler keyUp)
    : QObject(window), m_window(window), m_keyDown(std::move(keyDown)), m_wouldConsume(std::move(wouldConsume)),
      m_keyUp(std::move(keyUp))
{
    try {
        if (window)
            Watch(window);
    } catch (...) {
        ReportFailure(QStringLiteral("CKeyPreview::CKeyPreview"));
    }
}

CKeyPreview::~CKeyPreview() = default;

void CKeyPreview::Watch(QObject* object)
{
    if (!object->isWidgetType())
        return;
    object->installEventFilter(this);
    for (QObject* child : object->children())
        Watch(child);
}

// A key event first goes to the focus widget; one its receiver ignores goes
// on to the parents, which must not see it a second time.
bool CKeyPreview::IsFirstReceiver(const QObject* watched) const
{
    const QWidget* focus = QApplication::focusWidget();
    if (focus && m_window && (focus == m_window || m_window->isAncestorOf(focus)))
        return watched == focus;
    return watched == m_window;
}

bool CKeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    try {
        switch (event->type()) {
        case QEvent::ChildAdded:
            Watch(static_cast<QChildEvent*>(event)->child());
            break;
        case QEvent::ShortcutOverride:
            if (IsFirstReceiver(watched) && m_wouldConsume && m_wouldConsume(static_cast<QKeyEvent*>(event))) {
                event->accept();
                return true;
            }
            break;
        case QEvent::KeyPress:
            if (IsFirstReceiver(watched) && m_keyDown && m_keyDown(static_cast<QKeyEvent*>(event))) {
                event->accept();
                return true;
            }
            break;
        case QEvent::KeyRelease:
            if (IsFirstReceiver(watched) && m_keyUp)
                m_keyUp(static_cast<QKeyEvent*>(event));
            break;
        default:
            break;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CKeyPreview::eventFilter"));
    }
    return QObject::eventFilter(watched, event);
}
