#pragma once
// The decisions of the check-constraint editor and of the check-constraint
// list that need no window: the caption, the root box's limit, the problem
// lines of OK and of the syntax check, the characters the name boxes take,
// the condition the box stores, the list's enabling, its move targets and
// its key map.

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
// ValidData's lines around the name's: the table first, the condition last.
bool TableLine(bool tableChosen, QString& problems);
bool ConditionLine(const QString& storedCondition, QString& problems);

// The problems of the syntax check (empty: it may run) and the box text.
QString SyntaxCheckProblems(bool validParentTable, const QString& currentName, const QString& boxText);
QString SyntaxCheckBoxText(const QString& problems);

// ---- the list dialog ----
struct ListEnabling {
    bool edit = false;
    bool remove = false;
    bool insert = false;
    bool moveToTop = false;
    bool moveUp = false;
    bool moveDown = false;
    bool moveToBottom = false;
    bool operator==(const ListEnabling&) const = default;
};
// selected: the 1-based row, 0 for none.
ListEnabling CheckConstraintListEnabling(bool alphabetical, int32_t rowCount, int32_t selected);

enum class ListCommand {
    None,
    InsertBefore,
    InsertAfter,
    AddToTop,
    AddToEnd,
    Edit,
    Delete,
    MoveToTop,
    MoveUp,
    MoveDown,
    MoveToBottom,
};
// The target position of a move of row position among count rows.
int32_t MoveTarget(ListCommand move, int32_t position, int32_t count);

struct ListKeyAction {
    ListCommand command = ListCommand::None;
    bool consumed = false;
    bool operator==(const ListKeyAction&) const = default;
};
// The dialog's key preview (action keys) and, with listKeys, the list's own
// keys (the moves) for a Qt key code and the exact shift state (1 Shift,
// 2 Ctrl, 4 Alt). A command whose button is disabled does not run; the
// Insert key is consumed all the same.
ListKeyAction MapCheckConstraintListKey(int key, int16_t shift, bool listKeys, const ListEnabling& enabled,
                                        bool alphabetical);

} // namespace checkconstrainteditor
