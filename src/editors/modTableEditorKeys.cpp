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

// The keys of a tab's list, the first row that fits: Insert, Ctrl+I and
// Ctrl+A from any control of the tab (focusList: the list takes the focus
// first), the rest only atList. An unordered list has no insert, no add at the
// top and no moves. The moves keep their keys from the list, whose own
// handling would move the selection away from the moved item.
constexpr int16_t kAnyShift = -1;
struct ListKeyRow {
    int16_t key;
    int16_t shift;
    ListCommand command;
    bool orderedOnly;
    bool atListOnly;
};
constexpr ListKeyRow kListKeys[] = {
    {keys::I, kCtrlShift, ListCommand::InsertBefore, true, false},
    {keys::I, kCtrl, ListCommand::InsertAfter, true, false},
    {keys::Insert, kShift, ListCommand::InsertBefore, true, false},
    {keys::Insert, kAnyShift, ListCommand::InsertAfter, true, false},
    {keys::A, kCtrlShift, ListCommand::AddToTop, true, false},
    {keys::A, kCtrl, ListCommand::AddToEnd, false, false},
    {keys::E, kCtrl, ListCommand::Edit, false, true},
    {keys::D, kCtrl, ListCommand::Delete, false, true},
    {keys::Delete, kAnyShift, ListCommand::Delete, false, true},
    {keys::Home, kCtrl, ListCommand::MoveToTop, true, true},
    {keys::Up, kCtrl, ListCommand::MoveUp, true, true},
    {keys::Down, kCtrl, ListCommand::MoveDown, true, true},
    {keys::End, kCtrl, ListCommand::MoveToBottom, true, true},
};

KeyAction ListKey(int16_t key, int16_t shift, bool ordered, bool atList, bool focusList)
{
    for (const ListKeyRow& row : kListKeys) {
        if (row.key == key && (row.shift == kAnyShift || row.shift == shift) && (ordered || !row.orderedOnly) &&
            (atList || !row.atListOnly))
            return KeyAction{KeyCommand::List, row.command, true, focusList && !row.atListOnly};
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
    // The unique constraints and the indexes stand by name: no order to insert into.
    const bool ordered = context.tab == 2 && context.kind != ConstraintKind::Unique;
    const KeyAction action = context.tab == 0                      ? ColumnKey(keyCode, shift, context)
                             : context.tab == 2 || context.tab == 3 ? ListKey(keyCode, shift, ordered, true, false)
                                                                    : KeyAction{};
    if (action.command != KeyCommand::None)
        return action;
    if (shift == kAlt)
        return keyCode == keys::Enter ? Act(KeyCommand::ToggleMaximized) : KeyAction{};
    if (keyCode == keys::Escape)
        return Act(KeyCommand::Cancel);
    // Enter in the column list opens the name edit (above); in the
    // description it is swallowed by the character filter.
    if (keyCode == keys::Enter && context.focus == FocusedControl::Other)
        return Act(KeyCommand::OK);
    return {};
}

bool IsSwallowedCharacter(int16_t character, bool labelEdit)
{
    return !labelEdit && (character == 27 || character == 13 || character == 1);
}

} // namespace tableeditor
