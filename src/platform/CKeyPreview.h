#pragma once
// A window that sees its keys before its controls do (the forms runtime's
// KeyPreview). One event filter watches the window and every widget inside
// it, also those added later. A key press reaches the handler once, at the
// widget that has the keyboard focus (at the window itself when no widget
// inside it has the focus); a press the handler consumes never reaches that
// widget, and a key the handler says it would consume is also kept from the
// menus' shortcuts. Key releases reach the release handler in the same way
// and always go on to the widget.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class QKeyEvent;

class CKeyPreview : public QObject {
public:
    // True when the handler consumed the press.
    using KeyHandler = std::function<bool(QKeyEvent* event)>;
    // True when the handler would consume the key (asked before shortcuts;
    // it must not act).
    using ConsumeTest = std::function<bool(const QKeyEvent* event)>;

    CKeyPreview(QWidget* window, KeyHandler keyDown, ConsumeTest wouldConsume, KeyHandler keyUp = nullptr);
    ~CKeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QObject* object);
    bool IsFirstReceiver(const QObject* watched) const;

    QPointer<QWidget> m_window;
    KeyHandler m_keyDown;
    ConsumeTest m_wouldConsume;
    KeyHandler m_keyUp;
};
