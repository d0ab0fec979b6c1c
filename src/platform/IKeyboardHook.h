#pragma once
// The one client of the application's keyboard hook (modKeyboardHook). It
// sees every key press and release first, before the focused widget and
// before menu shortcuts, once per keystroke. Answering true eats the
// keystroke; false lets it go on.
//
// A client that goes away removes the hook when it is the hook's client.

class QKeyEvent;
class QObject;

class IKeyboardHook {
public:
    IKeyboardHook() = default;
    IKeyboardHook(const IKeyboardHook&) = delete;
    IKeyboardHook& operator=(const IKeyboardHook&) = delete;
    virtual ~IKeyboardHook();

    // receiver: the object the key event goes to (the focused widget).
    virtual bool KeyboardHookFunction(QObject* receiver, QKeyEvent* event) = 0;
};
