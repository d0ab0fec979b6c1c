// The keyboard hook over one application event filter. Qt hands a key event
// that a widget ignores on to each parent, and the application's filters see
// each of those deliveries; the filter asks its client only at the first.

#include "modKeyboardHook.h"

#include "modWriteLogUtilities.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <exception>

namespace {

// X11's Lock modifier bit; other platforms do not report Caps Lock here.
constexpr quint32 kNativeLockMask = 0x2;

bool IsAncestorOf(const QObject* ancestor, const QObject* object)
{
    for (const QObject* walk = object ? object->parent() : nullptr; walk; walk = walk->parent()) {
        if (walk == ancestor)
            return true;
    }
    return false;
}

class KeyboardFilter : public QObject {
public:
    IKeyboardHook* client = nullptr;
    bool capsLockKnown = false;
    bool capsLockOn = false;

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        NoteModifiers(key);
        if (IsPassedOn(receiver, event))
            return false;
        if (!client)
            return false;
        if (type == QEvent::ShortcutOverride) {
            // The press, asked before any shortcut may take it.
            QKeyEvent press(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(),
                            key->nativeVirtualKey(), key->nativeModifiers(), key->text(), key->isAutoRepeat(),
                            static_cast<quint16>(key->count()));
            // Noted once the client has answered: what it runs may let
            // pending events in, the key's own release among them, and the
            // press that follows must still find the answer.
            m_eatPress = Ask(receiver, &press);
            m_askedKey = key->key();
            m_asked = true;
            if (m_eatPress)
                event->accept();   // no shortcut; the KeyPress that follows is eaten below
            return m_eatPress;
        }
        if (type == QEvent::KeyPress && m_asked && m_askedKey == key->key()) {
            m_asked = false;
            return m_eatPress;
        }
        m_asked = false;
        return Ask(receiver, key);
    }

private:
    // The same event handed on to a parent of the widget that had it first.
    bool IsPassedOn(QObject* receiver, QEvent* event)
    {
        const bool passedOn = event == m_lastEvent && event->type() == m_lastType && m_lastReceiver
            && IsAncestorOf(receiver, m_lastReceiver);
        m_lastEvent = event;
        m_lastType = event->type();
        m_lastReceiver = receiver;
        return passedOn;
    }

    void NoteModifiers(const QKeyEvent* key)
    {
        if (key->nativeModifiers() == 0 && key->nativeScanCode() == 0)
            return;   // synthesised: says nothing about the keyboard
        capsLockKnown = true;
        capsLockOn = (key->nativeModifiers() & kNativeLockMask) != 0;
    }

    bool Ask(QObject* receiver, QKeyEvent* key)
    {
        try {
            return client->KeyboardHookFunction(receiver, key);
        } catch (...) {
            int32_t number = 0;
            QString description;
            DescribeException(std::current_exception(), number, description);
            LogError(QStringLiteral("modKeyboardHook"), QStringLiteral("KeyboardHookFunction"), description, number,
                     QString(), true);
            client = nullptr;
            return false;
        }
    }

    const QEvent* m_lastEvent = nullptr;
    QEvent::Type m_lastType = QEvent::None;
    QPointer<QObject> m_lastReceiver;
    int m_askedKey = 0;
    bool m_asked = false;
    bool m_eatPress = false;
};

// The filter lives as long as the application; it also notes Caps Lock.
KeyboardFilter* Filter()
{
    static QPointer<KeyboardFilter> filter;
    if (!filter && QCoreApplication::instance()) {
        filter = new KeyboardFilter;
        filter->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
    return filter;
}

} // namespace

IKeyboardHook::~IKeyboardHook()
{
    if (KeyboardHookClient() == this)
        UnHookKeyboard();
}

bool HookKeyboard(IKeyboardHook* client)
{
    try {
        UnHookKeyboard();
        if (!client)
            return false;
        KeyboardFilter* filter = Filter();
        if (!filter)
            return false;
        filter->client = client;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("modKeyboardHook::HookKeyboard"));
        UnHookKeyboard();
        return false;
    }
}

void UnHookKeyboard()
{
    if (KeyboardFilter* filter = Filter())
        filter->client = nullptr;
}

IKeyboardHook* KeyboardHookClient()
{
    KeyboardFilter* filter = Filter();
    return filter ? filter->client : nullptr;
}

bool IsKeyDown(int32_t keystrokeFlags)
{
    return keystrokeFlags < 0;
}

bool IsCapsLockOn()
{
    KeyboardFilter* filter = Filter();
    return filter && filter->capsLockKnown && filter->capsLockOn;
}
