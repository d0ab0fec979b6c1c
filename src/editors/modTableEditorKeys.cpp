// The table editor's keyboard map.

#include "modTableEditorKeys.h"

namespace tableeditor {

namespace {

constexpr int16_t kShift = 1;
constexpr int16_t kCtrl = 2;
constexpr int16_t kCtrlShift = 3;
constexpr int16_t kAlt = 4;

using listcommands::ListCommand;

KeyAction Act(KeyCommand command, bool swallowed = true, bool focusColumns = false)
{
    return KeyAction{command, ListCommand::None, swallowed, focusColumns};
}

// The keys of a tab's list: Insert, Ctrl+I and Ctrl+A from any control of the
// tab (focusList: the list takes the focus first), Ctrl+E, Ctrl+D, Delete and
// the moves only atList. An unordered list has no insert, no add at the top
// and no moves.
KeyAction ListKey(int16_t key, int16_t shift, bool ordered, bool atList, bool focusList)
{
    const auto run = [](ListCommand command, bool focus = false) {
        return KeyAction{KeyCommand::List, command, true, focus};
    };
    switch (key) {
    case keys::I:
        if (ordered && shift == kCtrlShift)
            return run(ListCommand::InsertBefore, focusList);
        if (ordered && shift == kCtrl)
            return run(ListCommand::InsertAfter, focusList);
        break;
    case keys::Insert:
        if (ordered)
            return run(shift == kShift ? ListCommand::InsertBefore : ListCommand::InsertAfter, focusList);
        break;
    case keys::A:
        if (ordered && shift == kCtrlShift)
            return run(ListCommand::AddToTop, focusList);
        if (shift == kCtrl)
            return run(ListCommand::AddToEnd, focusList);
        break;
    case keys::E:
        if (atList && shift == kCtrl)
            return run(ListCommand::Edit);
        break;
    case keys::D:
        if (atList && shift == kCtrl)
            return run(ListCommand::Delete);
        break;
    case keys::Delete:
        if (atList)
            return run(ListCommand::Delete);
        break;
    case keys::Home:
    case keys::Up:
    case keys::Down:
    case keys::End:
        // The moves keep their keys from the list, whose own handling would
        // move the selection away from the moved item.
        if (ordered && atList && shift == kCtrl) {
            return run(key == keys::Home ? ListCommand::MoveToTop
                       : key == keys::Up ? ListCommand::MoveUp
                       : key == keys::Down ? ListCommand::MoveDown
                                           : ListCommand::MoveToBottom);
        }
        break;
    default:
        break;
    }
    return {};
}

KeyAction ColumnKey(int16_t key, int16_t shift, const KeyContext& context)
{
    if (!context.columnsEnabled)
        return {};
    const bool listHasFocus = context.focus == FocusedControl::ColumnList;
    if (listHasFocus && key == keys::Space)
        return Act(KeyCommand::TogglePrimaryKey, true, true);
    if (listHasFocus && key == keys::Enter)
        return Act(KeyCommand::StartLabelEdit, true, true);
    return ListKey(key, shift, true, listHasFocus, true);
}

} // namespace

KeyAction MapTableEditorKey(int16_t keyCode, int16_t shift, const KeyContext& context)
{
    // While a name is edited in place only Escape and Enter act; every other
    // key belongs to the editor.
    if (context.labelEdit) {
        if (keyCode == keys::Escape && shift != kAlt)
            return Act(KeyCommand::EndLabelEdit, false);
        if (keyCode == keys::Enter && shift == kAlt)
            return Act(KeyCommand::ToggleMaximized);
        return {};
    }
    KeyAction action;
    switch (context.tab) {
    case 0:
        action = ColumnKey(keyCode, shift, context);
        break;
    case 2:
        // The unique constraints stand by name: no order to insert into.
        action = ListKey(keyCode, shift, context.kind != ConstraintKind::Unique, true, false);
        break;
    case 3:
        action = ListKey(keyCode, shift, false, true, false);
        break;
    default:
        break;
    }
    if (action.command != KeyCommand::None)
        return action;
    if (shift == kAlt)
        return keyCode == keys::Enter ? Act(KeyCommand::ToggleMaximized) : KeyAction{};
    if (keyCode == keys::Escape)
        return Act(KeyCommand::Cancel);
    if (keyCode == keys::Enter) {
        // Enter in the column list opens the name edit (above); in the
        // description it is swallowed by the character filter.
        if (context.focus == FocusedControl::ColumnList || context.focus == FocusedControl::Description)
            return {};
        return Act(KeyCommand::OK);
    }
    return {};
}

bool IsSwallowedCharacter(int16_t character, bool labelEdit)
{
    if (labelEdit)
        return false;
    return character == 27 || character == 13 || character == 1;
}

} // namespace tableeditor
