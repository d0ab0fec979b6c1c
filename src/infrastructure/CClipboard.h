#pragma once
// The system clipboard as plain text: the one way the program puts text on
// the clipboard and reads it back (copied objects as document XML, copied
// SQL, pasting). The core calls it directly; it needs a running
// QGuiApplication (with no application object every call fails and reports).
//
// Every call traps its own failures and reports them with the error box
// ("CClipboard::<procedure>().  Error#...").

#include <QString>

class CClipboard {
public:
    // Empties the clipboard. False after a reported failure.
    static bool Clear();
    // Puts the text on the clipboard as plain text, in place of whatever it
    // held. False after a reported failure.
    static bool SetText(const QString& text);
    // The clipboard's plain text; empty when it holds none (or after a
    // reported failure).
    static QString GetText();
    // True when the clipboard holds plain text (possibly empty text).
    static bool HasText();
};
