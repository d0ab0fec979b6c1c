// The manage dialogs' frame: life cycle, result, busy bracket, refusals and the add, edit and delete list.
#include "CManageDialogFrame.h"

#include "CListView.h"
#include "CRowListPart.h"
#include "IUserInterface.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QAbstractButton>
#include <QLayout>

// Carries a manage dialog from its set-up to its answer and joins its list to the document's
// operations. SetUpFrame comes first because it clears the state, then SetFormValues supplies the
// document. The first Form_Activate lists the objects through LoadFirst, and btnOK_Click later
// turns the dirty flag into the result. SetUpRows wraps a form's callbacks as the answers of a
// CRowListPart, which from then on also decides where FocusList puts the focus.
CManageDialogFrame::CManageDialogFrame(enuManageDialog kind, const QString& formName, QWidget* parent)
    : CDialogForm(formName, parent), m_kind(kind)
{
}

CManageDialogFrame::~CManageDialogFrame() = default;

void CManageDialogFrame::SetUpFrame(QAbstractButton* ok, QAbstractButton* cancel)
{
    setObjectName(FormName());
    SetFrame(Frame::Fixed);
    // The fixed constraint ties the window to its layout's size hint, so it follows its contents
    // and cannot be resized by hand.
    if (layout() != nullptr)
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    WireOKCancel(ok, cancel);
    SetDialogKeys(true);
    // Form_Load.
    Clear();
}

// Drops the document as well, so it must run before SetFormValues. Dirty starts as true and turns
// false only when the first load has succeeded.
void CManageDialogFrame::Clear()
{
    setControlsLoaded(false);
    SetResult(2);
    m_clsDatabaseSchema = nullptr;
    setBlnDirty(true);
}

void CManageDialogFrame::SetFormValues(CDatabaseSchema* document)
{
    try {
        NoteFormValuesGiven();
        // Only the pointer is kept, so the document must outlive the dialog's use of it.
        m_clsDatabaseSchema = document;
    } catch (...) {
        LogFailure(QStringLiteral("SetFormValues"));
    }
}

bool CManageDialogFrame::event(QEvent* event)
{
    const bool handled = CDialogForm::event(event);
    // Every later activation (after a message box or an editor) only gives
    // the list the focus.
    if (event->type() == QEvent::WindowActivate && blnControlsLoaded())
        FocusList();
    return handled;
}

void CManageDialogFrame::Form_Activate()
{
    try {
        if (m_clsDatabaseSchema == nullptr) {
            WriteLog(FormName() + QStringLiteral("::Form_Activate().  Error: Database Schema not set."), true);
            SetResult(2);
            HideForm();
            return;
        }
        if (!blnControlsLoaded()) {
            SetBusy(true);
            // Paints the window at once, since LoadFirst holds up the event loop and the paint
            // would otherwise wait until the list is full.
            repaint();
            LoadFirst();
            // Result and dirty flag are set after LoadFirst, so whatever the filling did to them
            // does not count as a change by the user. The loaded flag comes last: if LoadFirst
            // throws, it stays false and the next activation loads again.
            SetResult(2);
            setBlnDirty(false);
            setControlsLoaded(true);
            SetBusy(false);
        }
        FocusList();
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
        // An exception jumps over the call that ends the busy state, so it is ended here too.
        SetBusy(false);
    }
}

void CManageDialogFrame::btnOK_Click()
{
    try {
        // OK without a change gives 2, the same answer as a dialog that was never loaded, so the
        // opener sees no difference between them.
        SetResult(CDialogForm::blnDirty() ? 1 : 2);
        HideForm();
    } catch (...) {
        LogFailure(QStringLiteral("btnOK_Click"));
    }
}

QWidget* CManageDialogFrame::ListControl() const
{
    // Null until SetUpRows has run, in which case FocusList does nothing.
    return m_rows ? m_rows->List() : nullptr;
}

void CManageDialogFrame::FocusList()
{
    if (QWidget* list = ListControl())
        list->setFocus(Qt::OtherFocusReason);
}

void CManageDialogFrame::RefuseCommand(bool edit)
{
    const managedialogs::ManageRefusal refusal = managedialogs::ManageDialogRefusal(m_kind);
    MsgBox(edit ? refusal.editText : refusal.deleteText, vbOKOnly | vbExclamation,
           edit ? refusal.editTitle : refusal.deleteTitle);
    repaint();
}

void CManageDialogFrame::SetUpRows(FrameRows rows)
{
    using listcommands::ListCommand;
    // The cast gives null for a plain list box, so these sort settings reach list views only.
    if (auto* view = dynamic_cast<CListView*>(rows.list); view != nullptr && rows.sortedByFirstColumn) {
        view->SetSortKey(0);
        view->SetSortOrder(0);
        view->SetSorted(true);
    }
    // A button the form left null is looked up by its object name, which must match exactly;
    // without such a child the control stays null.
    const auto button = [this](QAbstractButton* given, const char* name) {
        return given != nullptr ? given : findChild<QAbstractButton*>(QString::fromLatin1(name));
    };
    CRowListPart::Controls controls;
    controls.list = rows.list;
    controls.add = button(rows.btnAdd, "btnAdd");
    controls.edit = button(rows.btnEdit, "btnEdit");
    controls.remove = button(rows.btnDelete, "btnDelete");
    CRowListPart::Options options;
    options.rowsCarryIDs = true;
    options.keysAtListOnly = true;
    options.focusAfterCommand = true;
    options.editSelectsID = rows.editSelectsID;
    options.doubleClick = CRowListPart::DoubleClick::EditAnywhereQueued;
    // A list box is sorted by name; a list view fills with sorting off.
    options.sortedListBox = true;
    options.fillUnsorted = true;
    m_rows = std::make_unique<CRowListPart>(*this, controls, options);
    CRowListPart::Answers answers;
    answers.fill = std::move(rows.fill);
    answers.refilled = std::move(rows.refilled);
    // Copied out because the callbacks below live on in the row list after the parameter is gone.
    const managedialogs::FrameList kind = rows.kind;
    answers.enabling = [kind](int32_t count, int32_t selected) {
        CRowListPart::Enabling enabling;
        // Only whether a row is selected matters to the rule: 5 rows with selected 0 pass false,
        // with selected 3 they pass true.
        enabling.edit = enabling.remove = managedialogs::FrameEditDeleteEnabled(kind, count, selected > 0);
        return enabling;
    };
    // The keys act while the list has the focus; Add adds in no place of its own.
    answers.keys = [kind](int key, int16_t shift, bool atList) {
        if (!atList)
            return listcommands::ListKeyAction();
        const managedialogs::FrameKeyAction action = managedialogs::MapFrameListKey(kind, key, shift);
        // Add travels as InsertAfter, the row list's own command for it. A command outside these
        // three becomes None but keeps its consumed flag, so a key can be swallowed without
        // running anything.
        const ListCommand command = action.command == managedialogs::FrameCommand::Add      ? ListCommand::InsertAfter
                                    : action.command == managedialogs::FrameCommand::Edit   ? ListCommand::Edit
                                    : action.command == managedialogs::FrameCommand::Delete ? ListCommand::Delete
                                                                                           : ListCommand::None;
        return listcommands::ListKeyAction{command, action.consumed};
    };
    // The shift state is ignored here, and the insert answer below ignores position and side, so
    // every click on Add ends in the same add().
    answers.click = [](ListCommand, int16_t) { return ListCommand::InsertAfter; };
    answers.insert = [add = std::move(rows.add)](int32_t, bool) { return add(); };
    answers.edit = std::move(rows.edit);
    answers.remove = std::move(rows.remove);
    // An empty list only takes the focus.
    answers.refuse = [this](ListCommand command, int32_t count) {
        if (count > 0)
            RefuseCommand(command == ListCommand::Edit);
    };
    // Builds the name used in failure reports: with the noun "Table", Delete gives "DeleteTable"
    // and InsertAfter falls through to "AddTable".
    answers.procedure = [noun = rows.noun](ListCommand command) {
        return (command == ListCommand::Edit     ? QStringLiteral("Edit")
                : command == ListCommand::Delete ? QStringLiteral("Delete")
                                                 : QStringLiteral("Add")) +
               noun;
    };
    m_rows->SetAnswers(std::move(answers));
}
