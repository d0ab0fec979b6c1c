#pragma once
// The commands of a list whose order the user sets (the check constraints of
// a table, the creation order of a kind): which buttons are enabled, where a
// move puts the row, and the keys that run the commands. Shared by the
// dialogs that show such a list; no window is needed.

#include <cstdint>

namespace listcommands {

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
ListEnabling OrderedListEnabling(bool alphabetical, int32_t rowCount, int32_t selected);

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
ListKeyAction MapOrderedListKey(int key, int16_t shift, bool listKeys, const ListEnabling& enabled,
                               bool alphabetical);

} // namespace listcommands

// The check-constraint editor's list was the first to have these commands
// and still names them in its own namespace.
namespace checkconstrainteditor {
using listcommands::ListCommand;
using listcommands::ListEnabling;
using listcommands::ListKeyAction;
using listcommands::MoveTarget;
} // namespace checkconstrainteditor
