// The foreign-key drag variant chosen by the keyboard modifiers held.
#include "modForeignKeyDrawingUtilities.h"

udtForeignKeyDragVariant ForeignKeyDragVariant(Qt::KeyboardModifiers modifiers)
{
    // The keypad flag tells where a key came from, not which one is held.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    udtForeignKeyDragVariant variant;
    variant.blnSnap = held != Qt::ShiftModifier;
    variant.blnReroute = held == Qt::AltModifier;
    variant.blnWholeConnector = held == Qt::ControlModifier;
    return variant;
}
