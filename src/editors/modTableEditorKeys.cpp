// The table editor's keyboard map.

#include "modTableEditorKeys.h"

namespace tableeditor {

namespace {

constexpr int16_t kShift = 1;
constexpr int16_t kCtrl = 2;
constexpr int16_t kCtrlShift = 3;
constexpr int16_t kAlt = 4;

KeyAction Act(KeyCommand command, bool swallowed = true, bool focusColumns = false)
{
    return KeyAction{command, swallowed, focusColumns};
}

KeyAction ColumnKey(int16_t key, int16_t shift, const KeyContext& context)
{
    if (!context.columnsEnabled)
        return {};
    const bool listHasFocus = context.focus == FocusedControl::ColumnList;
    switch (key) {
    case keys::I:
        if (shift == kCtrlShift)
            return Act(KeyCommand::InsertColumnBefore, true, true);
        if (shift == kCtrl)
            return Act(KeyCommand::InsertColumnAfter, true, true);
        break;
    case keys::Insert:
        return Act(shift == kShift ? KeyCommand::InsertColumnBefore : KeyCommand::InsertColumnAfter, true, true);
    case keys::A:
        if (shift == kCtrlShift)
            return Act(KeyCommand::AddColumnAtTop, true, true);
        if (shift == kCtrl)
            return Act(KeyCommand::AddColumnAtEnd, true, true);
        break;
    case keys::E:
        if (listHasFocus && shift == kCtrl)
            return Act(KeyCommand::EditColumn);
        break;
    case keys::D:
        if (listHasFocus && shift == kCtrl)
            return Act(KeyCommand::DeleteColumn);
        break;
    case keys::Delete:
        if (listHasFocus)
            return Act(KeyCommand::DeleteColumn);
        break;
    case keys::Space:
        if (listHasFocus)
            return Act(KeyCommand::TogglePrimaryKey, true, true);
        break;
    case keys::Enter:
        if (listHasFocus)
            return Act(KeyCommand::StartLabelEdit, true, true);
        break;
    case keys::Home:
    case keys::Up:
    case keys::Down:
    case keys::End:
        if (listHasFocus && shift == kCtrl) {
            switch (key) {
            case keys::Home:
                return Act(KeyCommand::MoveColumnToTop);
            case keys::Up:
                return Act(KeyCommand::MoveColumnUp);
            case keys::Down:
                return Act(KeyCommand::MoveColumnDown);
            default:
                return Act(KeyCommand::MoveColumnToBottom);
            }
        }
        break;
    default:
        break;
    }
    return {};
}

KeyAction ConstraintKey(int16_t key, int16_t shift, ConstraintKind kind)
{
    const bool ordered = kind != ConstraintKind::Unique;
    switch (key) {
    case keys::I:
        if (!ordered)
            break;
        if (shift == kCtrlShift)
            return Act(KeyCommand::InsertConstraintBefore);
        if (shift == kCtrl)
            return Act(KeyCommand::InsertConstraintAfter);
        break;
    case keys::Insert:
        if (ordered)
            return Act(shift == kShift ? KeyCommand::InsertConstraintBefore : KeyCommand::InsertConstraintAfter);
        break;
    case keys::A:
        if (shift == kCtrlShift && ordered)
            return Act(KeyCommand::AddConstraintAtTop);
        if (shift == kCtrl)
            return Act(KeyCommand::AddConstraintAtEnd);
        break;
    case keys::E:
        if (shift == kCtrl)
            return Act(KeyCommand::EditConstraint);
        break;
    case keys::D:
        if (shift == kCtrl)
            return Act(KeyCommand::DeleteConstraint);
        break;
    case keys::Delete:
        return Act(KeyCommand::DeleteConstraint);
    case keys::Home:
    case keys::Up:
    case keys::Down:
    case keys::End:
        // The moves keep their keys from the list, whose own handling would
        // move the selection away from the moved item.
        if (ordered && shift == kCtrl) {
            switch (key) {
            case keys::Home:
                return Act(KeyCommand::MoveConstraintToTop);
            case keys::Up:
                return Act(KeyCommand::MoveConstraintUp);
            case keys::Down:
                return Act(KeyCommand::MoveConstraintDown);
            default:
                return Act(KeyCommand::MoveConstraintToBottom);
            }
        }
        break;
    default:
        break;
    }
    return {};
}

KeyAction IndexKey(int16_t key, int16_t shift)
{
    switch (key) {
    case keys::A:
        return shift == kCtrl ? Act(KeyCommand::AddIndex) : KeyAction{};
    case keys::E:
        return shift == kCtrl ? Act(KeyCommand::EditIndex) : KeyAction{};
    case keys::D:
        return shift == kCtrl ? Act(KeyCommand::DeleteIndex) : KeyAction{};
    case keys::Delete:
        return Act(KeyCommand::DeleteIndex);
    default:
        return {};
    }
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
        action = ConstraintKey(keyCode, shift, context.kind);
        break;
    case 3:
        action = IndexKey(keyCode, shift);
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
