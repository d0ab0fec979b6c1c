#pragma once
// The decisions of the check-constraint editor and of the check-constraint
// list that need no window: the caption, the root box's limit, the problem
// lines of OK and of the syntax check, the characters the name boxes take,
// the condition the box stores; the list's enabling, move targets and key
// map are the shared ordered-list commands (modListCommands).

#include "modListCommands.h"

#include <QString>

#include <cstdint>

namespace checkconstrainteditor {

// "Add Check Constraint <name>" or "Edit Check Constraint <name>".
QString CheckConstraintCaption(bool add, const QString& name);

// The root box's limit: 128 less the prefix and suffix shown and the
// decimal digits of (referenceCount - 1), the number of constraints on the
// table; never below 0.
int32_t CheckConstraintRootLimit(int32_t prefixLength, int32_t suffixLength, int32_t tableReferenceCount);

// The name boxes.
enum class NameBox { Prefix, Root, Suffix };
// Whether a typed character goes into the box: "#" into prefix and suffix,
// "%" into the suffix, then IsValidKey (letters and the editing keys; the
// root digits too); a refused character beeps.
bool NameBoxTakesCharacter(NameBox box, int16_t character);

// The condition the box stores: its text with the spaces at both ends
// removed (tabs and line breaks stay).
QString ConditionToStore(const QString& boxText);

// ValidName's own lines while the custom name is on (the naming convention's
// lines follow); True when there were none.
bool CustomNameLines(const QString& rootText, const QString& fullName, bool duplicate, QString& problems);
// ValidData's lines around the name's: the table first, the condition last
// (blank, or holding a "/*" that is not closed).
bool TableLine(bool tableChosen, QString& problems);
bool ConditionLine(const QString& storedCondition, QString& problems);

// The problems of the syntax check (empty: it may run) and the box text.
QString SyntaxCheckProblems(bool validParentTable, const QString& currentName, const QString& boxText);
QString SyntaxCheckBoxText(const QString& problems);

// ---- the list dialog (the shared ordered-list commands) ----
inline ListEnabling CheckConstraintListEnabling(bool alphabetical, int32_t rowCount, int32_t selected)
{
    return listcommands::OrderedListEnabling(alphabetical, rowCount, selected);
}
inline ListKeyAction MapCheckConstraintListKey(int key, int16_t shift, bool listKeys, const ListEnabling& enabled,
                                               bool alphabetical)
{
    return listcommands::MapOrderedListKey(key, shift, listKeys, enabled, alphabetical);
}

} // namespace checkconstrainteditor
