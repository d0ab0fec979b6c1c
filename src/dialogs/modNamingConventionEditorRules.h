#pragma once
// The decisions of the naming-convention editor and its two item dialogs
// that need no window: the data-type list's cells, the list keys, and the
// key filters of the item dialogs' boxes.

#include "CNamingConvention.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace namingconventioneditor {

// "Data Type", "Prefix", "Size", "Nullable", "Identity" of a data-type item:
// the size "NA", "L: " and the length (a whole number without leading
// zeros, "MAX" as it is) or "P: p / S: s"; the flags "TRUE" or "FALSE".
QStringList DataTypeRowTexts(const udtNamingConventionItem& item);

// What a key on the data-type list runs.
enum class ListKeyAction { None, Add, Edit, Delete };
// Ctrl alone: A adds, E edits, D deletes (Insert and Delete nothing); any
// other shift state: Insert adds, Delete deletes. shift: Shift 1, Ctrl 2,
// Alt 4. virtualKey as the forms take it (letters their capital).
ListKeyAction DataTypeListKey(int16_t virtualKey, int16_t shift);
// The Database Objects list: Ctrl+E edits, nothing else.
bool ObjectListEditKey(int16_t virtualKey, int16_t shift);

// The data-type item dialog's boxes: name and prefix take letters and "_",
// the five number boxes digits; both the edit keys. True when the typed
// character passes (a refused one has beeped).
enum class DataTypeBox { Name, Prefix, Number };
bool DataTypeBoxTakes(DataTypeBox box, int16_t code);

// The default-object item dialog's prefix and suffix: "#" only for the three
// numbered kinds (exact names), "%" in the suffix, else letters, "_" and the
// edit keys. True when it passes (a refused one has beeped).
bool DefaultObjectBoxTakes(bool suffix, const QString& itemName, int16_t code);

// The numeric value of a box: the whole number its leading digits form, 0
// when it does not begin with a digit.
int32_t LeadingDigits(const QString& text);

} // namespace namingconventioneditor
