#pragma once
// The keyboard map of the table editor as one dispatch table: the tab shown,
// the constraint kind chosen, the key, its shift state (1 Shift, 2 Ctrl,
// 4 Alt, compared whole), the control that has the focus and whether a
// column name is being edited in place give the command to run and whether
// the key is kept from the focused control.

#include "modListCommands.h"

#include <cstdint>

namespace tableeditor {

enum class KeyCommand {
    None,
    List,           // a command of the shown tab's list (KeyAction::list)
    TogglePrimaryKey,
    StartLabelEdit,
    ToggleMaximized,
    Cancel,
    OK,
};

// The kinds of optConstraintType, by the option's index.
enum class ConstraintKind : int32_t { Check = 1, ForeignKey = 2, Unique = 3 };

enum class FocusedControl { Other, ColumnList, Description };

// The map's key codes: modInputCodes' virtual keys, the letters as their
// upper-case characters ('A'), and these two.
namespace keys {
constexpr int16_t Enter = 13;
constexpr int16_t Space = 32;
} // namespace keys

struct KeyContext {
    int32_t tab = 0;                                     // 0 Basic ... 3 Indexes
    ConstraintKind kind = ConstraintKind::ForeignKey;
    FocusedControl focus = FocusedControl::Other;        // the in-place editor counts as the column list
    bool labelEdit = false;                              // blnLabelEdit
    bool columnsEnabled = true;                          // lvwColumns is enabled
};

struct KeyAction {
    KeyCommand command = KeyCommand::None;
    listcommands::ListCommand list = listcommands::ListCommand::None;
    bool swallowed = false;
    bool focusColumns = false;   // the column list takes the focus first
};

// The one command a key press runs: on the Basic, Constraints and Indexes
// tabs most keys name a command of that tab's list. The list-stage rows of
// the column list (Ctrl+E, Ctrl+D, Delete, the moves, Space, Enter) apply
// only while it has the focus.
KeyAction MapTableEditorKey(int16_t keyCode, int16_t shift, const KeyContext& context);

// Form-level KeyPress: the characters no control of the dialog receives
// (Escape, Enter, Ctrl+A). Tab still moves the focus. While a name is edited
// in place its editor takes every character.
bool IsSwallowedCharacter(int16_t character, bool labelEdit);

} // namespace tableeditor
