// The table dialog's keyboard map and its command runner: every key goes
// through the map of modTableEditorKeys before the focused control sees it.

#include "CTableEditorKeys.h"
#include "ITableEditorFrame.h"
#include "ui_frmAddEditTable.h"

#include "CDialogForm.h"
#include "CKeyPreview.h"
#include "CTableColumnsTab.h"
#include "CTableConstraintsTab.h"
#include "CTableIndexesTab.h"
#include "modInputCodes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTreeWidget>

using namespace tableeditor;

namespace {

// The key codes of the map for Qt's keys; 0 for the others.
int16_t TableEditorKeyCode(int qtKey)
{
    // Qt's codes for the named keys lie above 0x01000000 and don't fit an int16_t: a plain cast
    // would turn Key_Escape (0x01000000) into 0 and Key_Return (0x01000004) into 4. They are
    // therefore translated one by one; the main Enter key and the keypad's give the same code.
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
        // Qt's letter keys have the codes of the capital letters, 65 for A to 90 for Z, whether or
        // not Shift is down, so they pass unchanged.
        if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
            return static_cast<int16_t>(qtKey);
        return 0;
    }
}

} // namespace

// The frame, its controls and the three tabs are held by reference and must outlive this object.
// The keys are wired last, when the members that the callbacks reach through this are bound.
CTableEditorKeys::CTableEditorKeys(ITableEditorFrame& frame, CTableColumnsTab& columns,
                                   CTableConstraintsTab& constraints, CTableIndexesTab& indexes)
    : m_frame(frame), m_ui(frame.Controls()), m_columns(columns), m_constraints(constraints), m_indexes(indexes)
{
    WireKeys();
}

// Defined here because the header only declares CKeyPreview, and the unique_ptr needs the whole
// type to delete it.
CTableEditorKeys::~CTableEditorKeys() = default;

void CTableEditorKeys::WireKeys()
{
    // The key preview: keys before the controls.
    m_keys = std::make_unique<CKeyPreview>(
        &m_frame.Dialog(),
        [this](QKeyEvent* event) {
            // Stored before the key is handled, so that a command run by this very key already
            // finds the new Shift state.
            m_intLastShift = KeyShiftState(*event, true);
            return HandleKey(event->key(), event->modifiers(), event->text());
        },
        [this](const QKeyEvent* event) {
            // Answers from the same map and context as HandleKey whether the key would be
            // swallowed, but runs nothing. Keep the two calls alike, or the answer and the
            // handling drift apart.
            const KeyAction action =
                MapTableEditorKey(TableEditorKeyCode(event->key()), ShiftState(event->modifiers()), CurrentKeyContext());
            return action.swallowed;
        },
        [this](QKeyEvent* event) {
            // The release counts too; otherwise Shift would still seem held at the next click on
            // Add or Insert. The event itself goes on to the control.
            m_intLastShift = KeyShiftState(*event, false);
            return false;
        });
}

// Built anew for each question, since the tab, the focus and a label edit can change between two
// keys, even through the command just run.
KeyContext CTableEditorKeys::CurrentKeyContext() const
{
    KeyContext context;
    context.tab = m_ui.tabEditMode->currentIndex();
    context.kind = m_constraints.ConstraintKind();
    context.labelEdit = m_columns.blnLabelEdit();
    context.columnsEnabled = m_ui.lvwColumns->isEnabled();
    const QWidget* focus = QApplication::focusWidget();
    // The focus is often on a child, such as the editor of a label inside the list, and
    // isAncestorOf is false for the widget itself, so both tests are needed. With the focus
    // elsewhere, or nowhere, context.focus keeps its default.
    if (focus != nullptr && (focus == m_ui.lvwColumns || m_ui.lvwColumns->isAncestorOf(focus)))
        context.focus = FocusedControl::ColumnList;
    else if (focus != nullptr && (focus == m_ui.txtDescription || m_ui.txtDescription->isAncestorOf(focus)))
        context.focus = FocusedControl::Description;
    return context;
}

// The command and the swallowing are independent: a key can run a command and still reach the
// control, or be swallowed with no command at all.
bool CTableEditorKeys::HandleKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    try {
        const KeyAction action = MapTableEditorKey(TableEditorKeyCode(key), ShiftState(modifiers), CurrentKeyContext());
        if (action.command != KeyCommand::None)
            RunKeyCommand(action);
        if (action.swallowed)
            return true;
        // Keys without text, such as the arrows, stop at the size test, which also guards at(0).
        // The label edit is asked again here, after the command, so a key that has just begun or
        // ended one is judged by the new state.
        if (text.size() == 1 &&
            IsSwallowedCharacter(static_cast<int16_t>(text.at(0).unicode()), m_columns.blnLabelEdit()))
            return true;
    } catch (...) {
        // Qt does not support exceptions leaving an event handler, so a failure ends here in the
        // log. The answer is then False and the key goes on to the control, even if the map would
        // have swallowed it.
        m_frame.LogFailure(QStringLiteral("Form_KeyDown"));
    }
    return false;
}

void CTableEditorKeys::RunKeyCommand(const KeyAction& action)
{
    // The focus moves first, so a command that sets the focus itself has the last word.
    if (action.focusColumns)
        m_ui.lvwColumns->setFocus();
    switch (action.command) {
    // The flag gives the place: for the inserts false is before and true after the selected row,
    // for the adds false is the top and true the end.
    case KeyCommand::InsertColumnBefore:
        m_columns.InsertColumnSilently(false);
        break;
    case KeyCommand::InsertColumnAfter:
        m_columns.InsertColumnSilently(true);
        break;
    case KeyCommand::AddColumnAtTop:
        m_columns.AddColumnSilently(false);
        break;
    case KeyCommand::AddColumnAtEnd:
        m_columns.AddColumnSilently(true);
        break;
    case KeyCommand::EditColumn:
        if (m_columns.CanEditColumn())
            m_columns.EditColumn();
        break;
    case KeyCommand::DeleteColumn:
        m_columns.DeleteColumn();
        break;
    case KeyCommand::TogglePrimaryKey:
        // Position 0 stands for no selected column and leaves the key without effect.
        if (const int32_t position = m_columns.SelectedColumnPosition())
            m_columns.TogglePrimaryKeyColumn(position);
        break;
    case KeyCommand::StartLabelEdit:
        m_columns.StartLabelEdit();
        break;
    // The four moves share one call, as the command itself tells the tab which move is meant.
    case KeyCommand::MoveColumnToTop:
    case KeyCommand::MoveColumnUp:
    case KeyCommand::MoveColumnDown:
    case KeyCommand::MoveColumnToBottom:
        m_columns.MoveColumn(action.command);
        break;
    case KeyCommand::InsertConstraintBefore:
        m_constraints.InsertConstraint(false);
        break;
    case KeyCommand::InsertConstraintAfter:
        m_constraints.InsertConstraint(true);
        break;
    case KeyCommand::AddConstraintAtTop:
        m_constraints.AddConstraint(false);
        break;
    case KeyCommand::AddConstraintAtEnd:
        m_constraints.AddConstraint(true);
        break;
    case KeyCommand::EditConstraint:
        m_constraints.EditConstraint();
        break;
    case KeyCommand::DeleteConstraint:
        m_constraints.DeleteConstraint();
        break;
    case KeyCommand::MoveConstraintToTop:
    case KeyCommand::MoveConstraintUp:
    case KeyCommand::MoveConstraintDown:
    case KeyCommand::MoveConstraintToBottom:
        m_constraints.MoveConstraint(action.command);
        break;
    case KeyCommand::AddIndex:
        m_indexes.AddIndex();
        break;
    case KeyCommand::EditIndex:
        m_indexes.EditIndex();
        break;
    case KeyCommand::DeleteIndex:
        m_indexes.DeleteIndex();
        break;
    case KeyCommand::ToggleMaximized:
        m_frame.ToggleMaximized();
        break;
    case KeyCommand::EndLabelEdit:
        m_columns.EndLabelEdit();
        break;
    case KeyCommand::Cancel:
        // Cancel and OK run the buttons' own click handlers, so key and button can't come to
        // differ.
        m_frame.Dialog().btnCancel_Click();
        break;
    case KeyCommand::OK:
        m_frame.Dialog().btnOK_Click();
        break;
    // HandleKey doesn't pass None on, so focusColumns has an effect only together with a command.
    case KeyCommand::None:
        break;
    }
}
