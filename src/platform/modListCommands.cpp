// The commands of a list whose order the user sets.
#include "modListCommands.h"

#include <Qt>

namespace listcommands {

// Decides which commands an ordered list offers, where a move lands, and which command a keystroke
// means. OrderedListEnabling works out the flags from the selection, MapOrderedListKey checks a
// key against them, and MoveTarget turns a move into a new position. Positions count from 1, and
// the functions keep no state between calls.
ListEnabling OrderedListEnabling(bool alphabetical, int32_t rowCount, int32_t selected)
{
    ListEnabling enabling;
    // A selection of 0, or one beyond the last row, counts as none; an empty list therefore never
    // has one.
    const bool hasSelection = selected >= 1 && selected <= rowCount;
    enabling.edit = hasSelection;
    enabling.remove = hasSelection;
    // In an alphabetical list the user does not set the order, so insert and the moves keep their
    // initial values.
    if (alphabetical)
        return enabling;
    enabling.insert = true;
    const bool movable = hasSelection && rowCount > 1;
    // With 3 rows and row 1 selected, only the downward moves are enabled; with row 2 selected,
    // all four are.
    enabling.moveToTop = movable && selected > 1;
    enabling.moveUp = enabling.moveToTop;
    enabling.moveDown = movable && selected < rowCount;
    enabling.moveToBottom = enabling.moveDown;
    return enabling;
}

int32_t MoveTarget(ListCommand move, int32_t position, int32_t count)
{
    // Nothing is clamped: MoveUp from position 1 would give 0, so ask only for moves that
    // OrderedListEnabling allows.
    switch (move) {
    case ListCommand::MoveToTop:
        return 1;
    case ListCommand::MoveUp:
        return position - 1;
    case ListCommand::MoveDown:
        return position + 1;
    case ListCommand::MoveToBottom:
        return count;
    default:
        return position;
    }
}

ListKeyAction MapOrderedListKey(int key, int16_t shift, bool listKeys, const ListEnabling& enabled,
                               bool alphabetical)
{
    constexpr int16_t Shift = 1;
    constexpr int16_t Ctrl = 2;
    constexpr int16_t CtrlShift = 3;
    // A disabled command gives a default action, not one marked true.
    const auto when = [](bool enabledButton, ListCommand command) {
        return enabledButton ? ListKeyAction{command, true} : ListKeyAction{};
    };
    // With listKeys set, only the Ctrl moves are looked at, and the editing keys below are never
    // reached.
    if (listKeys) {
        if (alphabetical || shift != Ctrl)
            return {};
        switch (key) {
        case Qt::Key_Home:
            return when(enabled.moveToTop, ListCommand::MoveToTop);
        case Qt::Key_Up:
            return when(enabled.moveUp, ListCommand::MoveUp);
        case Qt::Key_Down:
            return when(enabled.moveDown, ListCommand::MoveDown);
        case Qt::Key_End:
            return when(enabled.moveToBottom, ListCommand::MoveToBottom);
        default:
            return {};
        }
    }
    switch (key) {
    case Qt::Key_I:
        // The shift state must match exactly: Ctrl+Shift is 3 and Ctrl alone is 2, so with Alt
        // added neither branch applies.
        if (shift == CtrlShift)
            return when(enabled.insert, ListCommand::InsertBefore);
        if (shift == Ctrl)
            return when(enabled.insert, ListCommand::InsertAfter);
        return {};
    case Qt::Key_Insert:
        // Unlike the other keys, Insert yields true even while inserting is disabled, with None as
        // its command. Only Shift alone selects InsertBefore.
        return {enabled.insert ? (shift == Shift ? ListCommand::InsertBefore : ListCommand::InsertAfter)
                               : ListCommand::None,
                true};
    case Qt::Key_A:
        if (shift == CtrlShift)
            return {ListCommand::AddToTop, true};
        if (shift == Ctrl)
            return {ListCommand::AddToEnd, true};
        return {};
    case Qt::Key_E:
        return shift == Ctrl ? when(enabled.edit, ListCommand::Edit) : ListKeyAction{};
    case Qt::Key_D:
        return shift == Ctrl ? when(enabled.remove, ListCommand::Delete) : ListKeyAction{};
    case Qt::Key_Delete:
        // The shift state is not checked here, so Delete works with modifiers held too.
        return when(enabled.remove, ListCommand::Delete);
    default:
        return {};
    }
}

} // namespace listcommands
