// The table editor's keyboard map.

#include "modTableEditorKeys.h"

#include "modInputCodes.h"

namespace tableeditor {

namespace {

constexpr int16_t kCtrlShift = vbCtrlMask | vbShiftMask;

using listcommands::ListCommand;

KeyAction Act(KeyCommand command, bool focusColumns = false)
{
    return KeyAction{command, ListCommand::None, true, focusColumns};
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
    {'I', kCtrlShift, ListCommand::InsertBefore, true, false},
    {'I', vbCtrlMask, ListCommand::InsertAfter, true, false},
    {vbKeyInsert, vbShiftMask, ListCommand::InsertBefore, true, false},
    {vbKeyInsert, kAnyShift, ListCommand::InsertAfter, true, false},
    {'A', kCtrlShift, ListCommand::AddToTop, true, false},
    {'A', vbCtrlMask, ListCommand::AddToEnd, false, false},
    {'E', vbCtrlMask, ListCommand::Edit, false, true},
    {'D', vbCtrlMask, ListCommand::Delete, false, true},
    {vbKeyDelete, kAnyShift, ListCommand::Delete, false, true},
    {vbKeyHome, vbCtrlMask, ListCommand::MoveToTop, true, true},
    {vbKeyUp, vbCtrlMask, ListCommand::MoveUp, true, true},
    {vbKeyDown, vbCtrlMask, ListCommand::MoveDown, true, true},
    {vbKeyEnd, vbCtrlMask, ListCommand::MoveToBottom, true, true},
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
        return Act(KeyCommand::TogglePrimaryKey, true);
    if (listHasFocus && key == keys::Enter)
        return Act(KeyCommand::StartLabelEdit, true);
    return ListKey(key, shift, true, listHasFocus, true);
}

} // namespace

KeyAction MapTableEditorKey(int16_t keyCode, int16_t shift, const KeyContext& context)
{
    // While a name is edited in place only Alt+Enter acts; every other key,
    // Escape too, belongs to the editor.
    if (context.labelEdit)
        return keyCode == keys::Enter && shift == vbAltMask ? Act(KeyCommand::ToggleMaximized) : KeyAction{};
    // The unique constraints and the indexes stand by name: no order to insert into.
    const bool ordered = context.tab == 2 && context.kind != ConstraintKind::Unique;
    const KeyAction action = context.tab == 0                      ? ColumnKey(keyCode, shift, context)
                             : context.tab == 2 || context.tab == 3 ? ListKey(keyCode, shift, ordered, true, false)
                                                                    : KeyAction{};
    if (action.command != KeyCommand::None)
        return action;
    if (shift == vbAltMask)
        return keyCode == keys::Enter ? Act(KeyCommand::ToggleMaximized) : KeyAction{};
    if (keyCode == vbKeyEscape)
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
