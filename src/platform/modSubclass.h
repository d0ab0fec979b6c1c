#pragma once
// Subclassing a widget: one event filter per widget hands its events to one
// ISubclass client first. A failure inside the client is logged (shown) and
// the event passes on to the widget.

#include "ISubclass.h"

#include <cstdint>

class QWidget;

// Attaches the client to the widget. False when the widget or the client is
// missing or the widget already has a client (the first one is kept).
bool SubclassWindow(QWidget* window, ISubclass* client);
// Detaches the widget's client; harmless on a widget without one, twice or
// on null.
void UnSubclassWindow(QWidget* window);
// The client attached to the widget, or null.
ISubclass* SubclassClient(const QWidget* window);

// The 32-bit value whose upper half holds high's 16 bits and whose lower
// half holds low's 16 bits (low is not sign-extended).
int32_t MakeLong(int16_t high, int16_t low);
