#pragma once
// The application-wide keyboard hook: one event filter on the application
// that hands each keystroke to one IKeyboardHook client. A press reaches the
// client as a KeyPress event while Qt still asks whether a shortcut may take
// it, so a consumed key never triggers a menu shortcut nor reaches the
// focused widget. A failure inside the client is logged (shown) and removes
// the hook.

#include "IKeyboardHook.h"

#include <cstdint>

// Removes any installed hook, then installs one for the client. False
// without a client.
bool HookKeyboard(IKeyboardHook* client);
// Removes the hook; harmless when none is installed.
void UnHookKeyboard();
// The hooked client, or null.
IKeyboardHook* KeyboardHookClient();

// True when bit 31 of the value (its sign bit) is set. In a keystroke's
// flags that bit is the transition bit, set while the key goes up, so a
// key-down keystroke answers false.
bool IsKeyDown(int32_t keystrokeFlags);

// Caps Lock as the last key event seen said (the Lock bit of its native
// modifiers); false when no key event has been seen or the platform does
// not tell.
bool IsCapsLockOn();
