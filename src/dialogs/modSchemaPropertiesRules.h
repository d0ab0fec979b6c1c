#pragma once
// The decisions of the schema properties and application settings dialogs
// that need no window: the number texts of the page setup boxes, the page
// size and margin checks, the version and number key filters, and the
// undo-limit box's change rules and check.

#include <QString>

#include <cstdint>

namespace schemaproperties {

// A number: an optional sign, digits, and an optional "." with digits (a
// leading "." with digits also counts). Read the same in every locale.
bool ReadDecimalNumber(const QString& text, double& value);

// The forms "#0.0#" and "0.0#": at least one digit before the point, one or
// two after it, rounded to two decimals with halves away from zero; "."
// whatever the locale (8.5, 11.0, 0.33, 10.0).
QString FormatPageNumber(double value);

// The text a number box shows when it is left: trimmed, and formatted when
// it is a number; any other text unchanged.
QString LeftNumberBoxText(const QString& text);

// The page checks; each appends at most one " - ..." line with CR LF.
bool ValidPageWidth(const QString& width, QString& problems);
bool ValidPageHeight(const QString& height, QString& problems);
bool ValidMargin(const QString& margin, const QString& height, const QString& width, QString& problems);

// What a typed character does in a box.
enum class KeyAnswer { Pass, Drop, DropWithBeep, MoveToNextBox };

// The page width, height and margin boxes: one "." unless the existing one
// is inside the selection (else dropped silently); digits and the edit keys.
KeyAnswer NumberBoxKey(int16_t code, const QString& text, int selectionStart, int selectionLength);

// The version boxes (box 0 major, 1 minor, 2 revision): "." moves on from a
// box holding text (beeps in an empty one, refused in the revision box);
// "_" dropped silently; letters, digits and the edit keys pass.
KeyAnswer VersionBoxKey(int box, int16_t code, const QString& text);

// The undo-limit box's change of text into text: what the box must show,
// whether a beep is due and the limit. Not a number: "0" without a beep;
// negative: "0" with one; above maximum: the maximum with one.
struct udtUndoLimitChange {
    QString text;
    bool beep = false;
    int32_t value = 0;
};
constexpr int32_t MaximumUndoRedoLimit = 50;
udtUndoLimitChange UndoLimitChange(const QString& text, int32_t maximum = MaximumUndoRedoLimit);
// The box's text as a whole number (halves to the even neighbour); 0 when
// it is no number.
int32_t UndoLimitValue(const QString& text);
bool ValidUndoRedoLimit(const QString& text, QString& problems, int32_t maximum = MaximumUndoRedoLimit);


} // namespace schemaproperties
