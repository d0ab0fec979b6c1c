// The rule and type list dialogs: the twins' parameters, activation, the
// list's keys, the commands and the ending.

#include "frmManageRuleTypeList.h"
#include "ui_frmManageRuleTypeList.h"

#include "CDatabaseSchema.h"
#include "CListView.h"
#include "CRowListPart.h"
#include "CRule.h"
#include "CType.h"
#include "modInputCodes.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"


namespace {

// Gathers what the shared dialog needs to act as the rule list: control names, texts and five
// callbacks. The callbacks take the document as an argument and capture nothing, so they hold no
// pointer to a document that may have gone.
udtManageListKind RuleListKind()
{
    udtManageListKind kind;
    kind.strFormName = QStringLiteral("frmManageRules");
    kind.strCaption = QStringLiteral("Manage Rules");
    kind.strLabelName = QStringLiteral("lblRules");
    kind.strLabelText = QStringLiteral("Rules:");
    kind.strListName = QStringLiteral("lvwRules");
    kind.strColumnHeader = QStringLiteral("Rule Name");
    kind.strKind = QStringLiteral("Rule");
    kind.strKindPlural = QStringLiteral("Rules");
    kind.fill = [](CDatabaseSchema& document, CRowListPart& rows) {
        // Rule positions start at 1, so the loop runs from 1 up to and including the count. A null
        // entry is skipped. Each row carries the rule's ID, because sorting by name breaks any
        // link between row number and position.
        for (int32_t i = 1; i <= document.lngRuleCount(); ++i) {
            if (const CRule* rule = document.clsRule(i))
                rows.AddRow({rule->strRuleName()}, rule->lngRuleID());
        }
    };
    kind.add = [](CDatabaseSchema& document) { return document.AddRule(); };
    kind.newID = [](CDatabaseSchema& document) {
        QString name;
        int32_t id = 0;
        // The call fills both arguments; the name is dropped because the caller selects by ID.
        document.GetNewRuleInformation(name, id);
        return id;
    };
    kind.edit = [](CDatabaseSchema& document, int32_t id) {
        QString name;
        return document.EditRule(id, name);
    };
    kind.remove = [](CDatabaseSchema& document, int32_t id) { return document.DeleteRule(id, true); };
    return kind;
}

// Mirrors RuleListKind with the document's type operations. Keep both complete: the dialog tests
// fill before calling it, but calls add, newID, edit and remove untested, and an empty
// std::function throws when called.
udtManageListKind TypeListKind()
{
    udtManageListKind kind;
    kind.strFormName = QStringLiteral("frmManageTypes");
    kind.strCaption = QStringLiteral("Manage Types");
    kind.strLabelName = QStringLiteral("lblTypes");
    kind.strLabelText = QStringLiteral("Types:");
    kind.strListName = QStringLiteral("lvwTypes");
    kind.strColumnHeader = QStringLiteral("Type Name");
    kind.strKind = QStringLiteral("Type");
    kind.strKindPlural = QStringLiteral("Types");
    kind.fill = [](CDatabaseSchema& document, CRowListPart& rows) {
        for (int32_t i = 1; i <= document.lngTypeCount(); ++i) {
            if (const CType* type = document.clsType(i))
                rows.AddRow({type->strTypeName()}, type->lngTypeID());
        }
    };
    kind.add = [](CDatabaseSchema& document) { return document.AddType(); };
    kind.newID = [](CDatabaseSchema& document) {
        QString name;
        int32_t id = 0;
        document.GetNewTypeInformation(name, id);
        return id;
    };
    kind.edit = [](CDatabaseSchema& document, int32_t id) {
        QString name;
        return document.EditType(id, name);
    };
    kind.remove = [](CDatabaseSchema& document, int32_t id) { return document.DeleteType(id, true); };
    return kind;
}

} // namespace

frmManageRules::frmManageRules(QWidget* parent) : frmManageRuleTypeList(RuleListKind(), parent) {}

frmManageTypes::frmManageTypes(QWidget* parent) : frmManageRuleTypeList(TypeListKind(), parent) {}

// The base class is built before the members, so it reads strFormName while kind is still whole.
// After that kind has been moved from, and the body must use m_kind.
frmManageRuleTypeList::frmManageRuleTypeList(udtManageListKind kind, QWidget* parent)
    : CDialogForm(kind.strFormName, parent), m_kind(std::move(kind)), m_ui(std::make_unique<Ui::frmManageRuleTypeList>())
{
    m_ui->setupUi(this);
    // The form file is shared by the twins, so each puts its own names and texts over the neutral
    // ones. This has to follow setupUi, which creates the controls.
    setObjectName(m_kind.strFormName);
    setWindowTitle(m_kind.strCaption);
    m_ui->lblObjects->setObjectName(m_kind.strLabelName);
    m_ui->lblObjects->setText(m_kind.strLabelText);
    m_ui->lvwObjects->setObjectName(m_kind.strListName);
    SetFrame(Frame::Fixed);
    // The layout holds the dialog at its size hint, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Form_Load.
    Clear();
    // Needs the controls from setupUi. It creates m_rows, which is null up to here.
    WireControls();
}

// Defined here because the header only forward-declares the Ui and row list classes, and
// unique_ptr needs their full definitions to delete them.
frmManageRuleTypeList::~frmManageRuleTypeList()
{
    Clear();
}

// Returns the dialog to its unloaded state with result 2. The document is borrowed, so its pointer
// is dropped and nothing is deleted.
void frmManageRuleTypeList::Clear()
{
    setControlsLoaded(false);
    SetResult(2);
    m_dbsSchema = nullptr;
}

CListView* frmManageRuleTypeList::List() const
{
    return m_ui->lvwObjects;
}

// Hands the list and buttons to a CRowListPart and answers its questions with lambdas. These
// capture this and use m_kind; m_rows is declared after m_kind and m_ui, so it is destroyed before
// them.
void frmManageRuleTypeList::WireControls()
{
    using listcommands::ListCommand;
    Ui::frmManageRuleTypeList& ui = *m_ui;
    WireOKCancel(ui.btnOK, ui.btnCancel);
    SetOKAnswersChanged(true);
    SetDialogKeys(true);
    CRowListPart::Controls controls;
    controls.list = ui.lvwObjects;
    controls.add = ui.btnAdd;
    controls.edit = ui.btnEdit;
    controls.remove = ui.btnDelete;
    CRowListPart::Options options;
    options.rowsCarryIDs = true;
    options.keysAtListOnly = true;
    options.idColumn = 1;
    options.focusAfterCommand = true;
    options.fillUnsorted = true;
    options.doubleClick = CRowListPart::DoubleClick::EditRow;
    m_rows = std::make_unique<CRowListPart>(*this, controls, options);
    CRowListPart::Answers answers;
    answers.fill = [this] {
        // A failure while filling is logged here, as LoadRuleList or LoadTypeList, and goes no
        // further.
        try {
            if (m_dbsSchema != nullptr && m_kind.fill)
                m_kind.fill(*m_dbsSchema, *m_rows);
        } catch (...) {
            LogFailure(QStringLiteral("Load") + m_kind.strKind + QStringLiteral("List"));
        }
    };
    answers.refilled = [this] { m_rows->FitFirstColumn(); };
    answers.enabling = [](int32_t rows, int32_t) {
        CRowListPart::Enabling enabling;
        // The row count alone decides. Edit and Delete stay enabled when rows exist but none is
        // selected, which is the case refuse answers below.
        enabling.edit = enabling.remove = rows > 0;
        return enabling;
    };
    // At the list: Ctrl+A, Ctrl+E, Ctrl+D (exactly Ctrl) and Delete (any shift).
    answers.keys = [](int key, int16_t shift, bool atList) {
        ListCommand command = ListCommand::None;
        // Delete is tested first and without regard to shift, so Ctrl+Delete also deletes.
        // Ctrl+Shift+E gives None, since its mask is not exactly vbCtrlMask.
        if (atList && key == Qt::Key_Delete)
            command = ListCommand::Delete;
        else if (atList && shift == vbCtrlMask)
            command = key == Qt::Key_A   ? ListCommand::InsertAfter
                      : key == Qt::Key_E ? ListCommand::Edit
                      : key == Qt::Key_D ? ListCommand::Delete
                                         : ListCommand::None;
        return listcommands::ListKeyAction{command, command != ListCommand::None};
    };
    answers.click = [](ListCommand, int16_t) { return ListCommand::InsertAfter; };
    // insert, edit and remove below dereference m_dbsSchema without a test of their own, so they
    // rely on this answer.
    answers.mayRun = [this](ListCommand) { return m_dbsSchema != nullptr; };
    // The new ID is asked for after a successful add; 0 stands for nothing added. The given
    // position is ignored, as the list is sorted by name.
    answers.insert = [this](int32_t, bool) { return m_kind.add(*m_dbsSchema) ? m_kind.newID(*m_dbsSchema) : 0; };
    answers.edit = [this](int32_t id) { return m_kind.edit(*m_dbsSchema, id); };
    answers.remove = [this](int32_t id) { return m_kind.remove(*m_dbsSchema, id); };
    // "You must select an Rule to edit.": the program's own wording; an
    // empty list says nothing.
    answers.refuse = [this](ListCommand command, int32_t rows) {
        if (rows > 0)
            RefuseWithoutSelection(m_kind.strKind,
                                   command == ListCommand::Edit ? QStringLiteral("Edit") : QStringLiteral("Delete"),
                                   QStringLiteral("an"));
    };
    // Builds the procedure name from command and kind: Edit with Rule gives EditRule, and anything
    // but Edit and Delete gives AddRule.
    answers.procedure = [this](ListCommand command) {
        return (command == ListCommand::Edit     ? QStringLiteral("Edit")
                : command == ListCommand::Delete ? QStringLiteral("Delete")
                                                 : QStringLiteral("Add")) +
               m_kind.strKind;
    };
    m_rows->SetAnswers(std::move(answers));
}

// ---- the protocol ----------------------------------------------------------------------

void frmManageRuleTypeList::SetFormValues(CDatabaseSchema* document)
{
    // Only stores the document; the list is filled in Form_Activate. Call this before showing the
    // dialog, which otherwise logs an error and hides itself.
    NoteFormValuesGiven();
    m_dbsSchema = document;
}

bool frmManageRuleTypeList::event(QEvent* event)
{
    // The base class handles the event first. The loaded flag is set at the end of the first fill,
    // so m_rows exists whenever the focus is moved below.
    const bool handled = CDialogForm::event(event);
    // Every later activation gives the list the focus, and reloads nothing.
    if (event->type() == QEvent::WindowActivate && blnControlsLoaded())
        m_rows->FocusList();
    return handled;
}

void frmManageRuleTypeList::Form_Activate()
{
    try {
        if (m_dbsSchema == nullptr) {
            WriteLog(m_kind.strFormName + QStringLiteral("::Form_Activate().  Error: Database Schema not set."), true);
            SetResult(2);
            HideForm();
            return;
        }
        if (!blnControlsLoaded()) {
            SetBusyCursor(this, true);
            repaint();
            List()->SetSorted(true);
            List()->SetSortOrder(0);
            m_rows->SetUpReport({m_kind.strColumnHeader});
            m_rows->Refill(false);
            // Result and changed flag are reset after the fill, so that filling does not count as
            // a change by the user.
            SetResult(2);
            setBlnDirty(false);
            // Set last: if a step above throws, the flag stays false and the next activation tries
            // the fill again.
            setControlsLoaded(true);
            SetBusyCursor(this, false);
        }
        m_rows->FocusList();
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
        // The exception may have skipped the reset above, which would leave the busy cursor
        // showing.
        SetBusyCursor(this, false);
    }
}

// ---- ending -------------------------------------------------------------------------------

