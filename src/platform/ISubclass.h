#pragma once
// A client that takes over the events of one widget (modSubclass). It sees
// every event the widget receives before the widget does: answering true
// consumes the event, false passes it on to the widget.
//
// A client that goes away detaches itself from every widget it watches, so
// no widget keeps a dangling client.

class QEvent;
class QObject;

class ISubclass {
public:
    ISubclass() = default;
    ISubclass(const ISubclass&) = delete;
    ISubclass& operator=(const ISubclass&) = delete;
    virtual ~ISubclass();

    virtual bool WindowProc(QObject* window, QEvent* event) = 0;
};
