// The table dialog's keyboard map and its command runner: every key goes
// through the map of modTableEditorKeys before the focused control sees it.

#include "frmAddEditTable.h"
#include "ui_frmAddEditTable.h"

#include "CKeyPreview.h"
#include "modInputCodes.h"
#include "modWriteLogUtilities.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTreeWidget>

using namespace tableeditor;

namespace {

// The key codes of the map for Qt's keys; 0 for the others.
int16_t TableEditorKeyCode(int qtKey)
{
    // Return and the keypad's Enter share one code, so the map does not tell them apart.
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return keys::Enter;
    case Qt::Key_Escape:
        return keys::Escape;
    case Qt::Key_Space:
        return keys::Space;
    case Qt::Key_End:
        return keys::End;
    case Qt::Key_Home:
        return keys::Home;
    case Qt::Key_Up:
        return keys::Up;
    case Qt::Key_Down:
        return keys::Down;
    case Qt::Key_Insert:
        return keys::Insert;
    case Qt::Key_Delete:
        return keys::Delete;
    default:
        // Qt's letter keys have the values of the capital letters, 65 for A to 90 for Z, so they
        // pass through unchanged and fit an int16_t.
        if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
            return static_cast<int16_t>(qtKey);
        return 0;
    }
}

} // namespace

// Installs three callbacks: key down, a pure query whether a key is swallowed, and key up. Both
// key events record the shift state, which the Add and Insert buttons read when they are clicked.
void frmAddEditTable::WireKeys()
{
    // The key preview: keys before the controls.
    m_keys = new CKeyPreview(
        this,
        [this](QKeyEvent* event) {
            // Recorded before HandleKey, so that a command run by this key already finds the
            // current state.
            m_intLastShift = KeyShiftState(*event, true);
            return HandleKey(event->key(), event->modifiers(), event->text());
        },
        [this](const QKeyEvent* event) {
            // Only looks the key up and runs no command. It uses the same map and context as
            // HandleKey, so both give the same answer for a mapped key.
            const KeyAction action =
                MapTableEditorKey(TableEditorKeyCode(event->key()), ShiftState(event->modifiers()), CurrentKeyContext());
            return action.swallowed;
        },
        [this](QKeyEvent* event) {
            // Without this, the buttons would still see Shift as held after it was released.
            // Returning false leaves the release unhandled.
            m_intLastShift = KeyShiftState(*event, false);
            return false;
        });
}

// Collects what the key map depends on, afresh for each key, since the tab, focus and label
// editing can change between two keys.
KeyContext frmAddEditTable::CurrentKeyContext() const
{
    KeyContext context;
    context.tab = m_ui->tabEditMode->currentIndex();
    context.kind = ConstraintKind();
    context.labelEdit = m_blnLabelEdit;
    context.columnsEnabled = m_ui->lvwColumns->isEnabled();
    const QWidget* focus = QApplication::focusWidget();
    // A child of the control can hold the focus, such as the editor open inside the column list,
    // so descendants count too. Any other focus leaves the default.
    if (focus != nullptr && (focus == m_ui->lvwColumns || m_ui->lvwColumns->isAncestorOf(focus)))
        context.focus = FocusedControl::ColumnList;
    else if (focus != nullptr && (focus == m_ui->txtDescription || m_ui->txtDescription->isAncestorOf(focus)))
        context.focus = FocusedControl::Description;
    return context;
}

// Runs the key's command, if it has one, and returns true when the key must not reach the focused
// control. Running and swallowing are separate: a key can run a command and still be passed on.
// After an exception the answer is false, so the control gets the key.
bool frmAddEditTable::HandleKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    try {
        const KeyAction action = MapTableEditorKey(TableEditorKeyCode(key), ShiftState(modifiers), CurrentKeyContext());
        if (action.command != KeyCommand::None)
            RunKeyCommand(action);
        if (action.swallowed)
            return true;
        // Catches characters the map did not swallow. The label edit flag is read after the
        // command has run, so a key that has just ended the edit is judged with the flag already
        // false.
        if (text.size() == 1 && IsSwallowedCharacter(static_cast<int16_t>(text.at(0).unicode()), m_blnLabelEdit))
            return true;
    } catch (...) {
        LogFailure(QStringLiteral("Form_KeyDown"));
    }
    return false;
}

void frmAddEditTable::ToggleMaximized()
{
    if (isMaximized()) {
        showNormal();
        if (m_normalSize.isValid())
            setFixedSize(m_normalSize);
    } else {
        // A fixed size sets the minimum and maximum to the same value, so both limits are lifted
        // before maximising. On the way back the remembered size is fixed again, if one was
        // stored.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showMaximized();
    }
}

void frmAddEditTable::RunKeyCommand(const KeyAction& action)
{
    // The focus moves first, because the command that follows works on the column list.
    if (action.focusColumns)
        m_ui->lvwColumns->setFocus();
    switch (action.command) {
    case KeyCommand::InsertColumnBefore:
        InsertColumnSilently(false);
        break;
    case KeyCommand::InsertColumnAfter:
        InsertColumnSilently(true);
        break;
    case KeyCommand::AddColumnAtTop:
        AddColumnSilently(false);
        break;
    case KeyCommand::AddColumnAtEnd:
        AddColumnSilently(true);
        break;
    case KeyCommand::EditColumn:
        if (m_canEditColumn)
            EditColumn();
        break;
    case KeyCommand::DeleteColumn:
        DeleteColumn();
        break;
    case KeyCommand::TogglePrimaryKey:
        // Position 0 means that no column is selected, and the key then does nothing.
        if (const int32_t position = SelectedColumnPosition())
            TogglePrimaryKeyColumn(position);
        break;
    case KeyCommand::StartLabelEdit:
        StartLabelEdit();
        break;
    case KeyCommand::MoveColumnToTop:
    case KeyCommand::MoveColumnUp:
    case KeyCommand::MoveColumnDown:
    case KeyCommand::MoveColumnToBottom:
        MoveColumn(action.command);
        break;
    case KeyCommand::InsertConstraintBefore:
        InsertConstraint(false);
        break;
    case KeyCommand::InsertConstraintAfter:
        InsertConstraint(true);
        break;
    case KeyCommand::AddConstraintAtTop:
        AddConstraint(false);
        break;
    case KeyCommand::AddConstraintAtEnd:
        AddConstraint(true);
        break;
    case KeyCommand::EditConstraint:
        EditConstraint();
        break;
    case KeyCommand::DeleteConstraint:
        DeleteConstraint();
        break;
    case KeyCommand::MoveConstraintToTop:
    case KeyCommand::MoveConstraintUp:
    case KeyCommand::MoveConstraintDown:
    case KeyCommand::MoveConstraintToBottom:
        // The command itself is passed on, since MoveConstraint chooses the direction from it. The
        // constraint commands check the kind and selection themselves, so they need no test here.
        MoveConstraint(action.command);
        break;
    case KeyCommand::AddIndex:
        AddIndex();
        break;
    case KeyCommand::EditIndex:
        EditIndex();
        break;
    case KeyCommand::DeleteIndex:
        DeleteIndex();
        break;
    case KeyCommand::ToggleMaximized:
        ToggleMaximized();
        break;
    case KeyCommand::EndLabelEdit:
        // Only the flag is cleared; from the next key on, the map no longer sees a label edit in
        // progress.
        m_blnLabelEdit = false;
        break;
    case KeyCommand::Cancel:
        btnCancel_Click();
        break;
    case KeyCommand::OK:
        btnOK_Click();
        break;
    case KeyCommand::None:
        break;
    }
}
