// The table dialog's constraints tab: foreign keys and check constraints in creation order, unique ones by name.

#include "CTableConstraintsTab.h"
#include "ui_CTableConstraintsTab.h"

#include "CDatabaseSchema.h"
#include "CDialogForm.h"
#include "CListWidgetObjectListTarget.h"
#include "CRowListPart.h"
#include "IKeyDialogs.h"
#include "IObjectDialogs.h"

using listcommands::ListCommand;
using namespace tableeditor;

namespace {

// What differs between the three kinds; their commands read it instead of
// asking which kind is shown.
struct KindRow {
    ConstraintKind kind;
    QRadioButton* Ui::CTableConstraintsTab::*option;
    QListWidget* Ui::CTableConstraintsTab::*list;
    const char* name;   // in the refusal without a selection
    // In the document's creation order (insert and the moves); else by name.
    bool ordered;
    // What else a change shows again besides the list: the table's boxes
    // (which show both lists again through the name), and after an add or
    // an edit this refill of the frame (or null).
    bool showsTable;
    void (ITableEditorFrame::*alsoAfterEdit)();
    void (CDatabaseSchema::*load)(IObjectListBoxTarget*, int32_t table, bool keepSelection);
    // Adds one next to the anchor's place (-1 for none); added gives it back.
    bool (*add)(CDatabaseSchema&, int32_t table, int32_t anchor, bool after);
    void (CDatabaseSchema::*added)(QString& name, int32_t& id) const;
    bool (CDatabaseSchema::*edit)(int32_t id, QString& name);
    bool (*remove)(CDatabaseSchema&, int32_t id);
    // The ordered kinds' place in the creation order, and its move.
    int32_t (CDatabaseSchema::*place)(int32_t id) const;
    bool (CDatabaseSchema::*move)(int32_t from, int32_t to);
};

// In the order of the list parts: foreign keys, unique and check constraints.
using Form = Ui::CTableConstraintsTab;
const KindRow kKinds[] = {
    {ConstraintKind::ForeignKey, &Form::optConstraintType_2, &Form::lstForeignKeys, "Foreign Key", true, true,
     &ITableEditorFrame::LoadColumnProperties, &CDatabaseSchema::LoadListBoxWithChildTableForeignKeys,
     [](CDatabaseSchema& document, int32_t table, int32_t anchor, bool after) {
         return document.InsertForeignKeyByCreationOrder(anchor, after, table, 0, false, true);
     },
     &CDatabaseSchema::GetNewForeignKeyInformation, &CDatabaseSchema::EditForeignKey,
     [](CDatabaseSchema& document, int32_t id) {
         bool confirm = true;
         return document.DeleteForeignKey(id, confirm, true, true);
     },
     &CDatabaseSchema::GetForeignKeyIndexFromID, &CDatabaseSchema::MoveForeignKeyCreationOrder},
    {ConstraintKind::Unique, &Form::optConstraintType_3, &Form::lstUniqueConstraints, "Unique Constraint", false, true,
     nullptr, &CDatabaseSchema::LoadListBoxWithTableUniqueConstraints,
     [](CDatabaseSchema& document, int32_t table, int32_t, bool) { return document.AddUniqueConstraint(table); },
     &CDatabaseSchema::GetNewUniqueConstraintInformation, &CDatabaseSchema::EditUniqueConstraint,
     [](CDatabaseSchema& document, int32_t id) {
         bool confirm = true;
         return document.DeleteUniqueConstraint(id, confirm, true);
     },
     nullptr, nullptr},
    {ConstraintKind::Check, &Form::optConstraintType_1, &Form::lstCheckConstraints, "Check Constraint", true, false,
     nullptr, &CDatabaseSchema::LoadListBoxWithTableCheckConstraints,
     [](CDatabaseSchema& document, int32_t table, int32_t anchor, bool after) {
         return document.InsertCheckConstraintByCreationOrder(anchor, after, table);
     },
     &CDatabaseSchema::GetNewCheckConstraintInformation, &CDatabaseSchema::EditCheckConstraint,
     [](CDatabaseSchema& document, int32_t id) { return document.DeleteCheckConstraint(id, true, true); },
     &CDatabaseSchema::GetCheckConstraintIndexFromID, &CDatabaseSchema::MoveCheckConstraintCreationOrder},
};

// The kinds by their place in kKinds: the one shown and each one's list.
size_t Shown(const Form& ui)
{
    size_t shown = 0;   // the foreign keys while no option is chosen
    for (size_t kind = 0; kind < std::size(kKinds); ++kind) {
        if ((ui.*kKinds[kind].option)->isChecked())
            shown = kind;
    }
    return shown;
}

QListWidget* List(const Form& ui, size_t kind) { return ui.*kKinds[kind].list; }

} // namespace

CTableConstraintsTab::CTableConstraintsTab(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CTableConstraintsTab>())
{
    m_ui->setupUi(this);
}

CTableConstraintsTab::~CTableConstraintsTab() = default;

void CTableConstraintsTab::LoadEditorAvailability()
{
    const bool keys = &KeyDialogs() != static_cast<IKeyDialogs*>(&DefaultKeyDialogs());
    m_editors = {keys && KeyDialogs().NewAddEditForeignKey() != nullptr,
                 keys && KeyDialogs().NewAddEditUniqueConstraint() != nullptr,
                 &ObjectDialogs() != static_cast<IObjectDialogs*>(&DefaultObjectDialogs()) &&
                     ObjectDialogs().NewAddEditCheckConstraint() != nullptr};
}

void CTableConstraintsTab::Wire(ITableEditorFrame& frame)
{
    Attach(frame);
    // One list part per kind over the shared buttons; only the shown kind's
    // part answers them (the hidden lists are empty).
    CRowListPart::Options options{.rowsCarryIDs = true, .addRestoresSelection = true, .editSelectsID = true,
                                  .doubleClick = CRowListPart::DoubleClick::EditRowQueued,
                                  .procedureNoun = QStringLiteral("Constraint")};
    for (size_t kind = 0; kind < std::size(kKinds); ++kind) {
        const KindRow* row = &kKinds[kind];
        // Before the load the load itself shows the kind chosen.
        connect(m_ui.get()->*row->option, &QRadioButton::toggled, this, [this](bool on) {
            if (on && m_dialog->blnControlsLoaded())
                m_dialog->Trapped("optConstraintType_Click", true, [this] { LoadConstraintList(false); });
        });
        options.refusalKind = QLatin1String(row->name);
        const CRowListPart::Controls controls{
            .list = List(*m_ui, kind), .add = m_ui->btnAddConstraint, .insert = m_ui->btnInsertConstraint,
            .edit = m_ui->btnEditConstraint, .remove = m_ui->btnDeleteConstraint,
            .moveToTop = m_ui->btnMoveConstraintToTop, .moveUp = m_ui->btnMoveConstraintUp,
            .moveDown = m_ui->btnMoveConstraintDown, .moveToBottom = m_ui->btnMoveConstraintToBottom};
        m_rows.push_back(std::make_unique<CRowListPart>(*m_dialog, controls, options));
        // The answers over this kind's list: each acts only while its kind is
        // shown. Adding goes through Insert: a unique constraint is added by
        // name, the others take their place in the creation order.
        CRowListPart::Answers answers;
        answers.fill = [this] { LoadConstraintList(true); };
        answers.enabling = [this](int32_t, int32_t) {
            const size_t shown = Shown(*m_ui);
            const QListWidget* shownList = List(*m_ui, shown);
            CRowListPart::Enabling enabling(listcommands::OrderedListEnabling(!kKinds[shown].ordered, shownList->count(),
                                                                              shownList->currentRow() + 1));
            enabling.add = m_editors[shown];
            enabling.edit = enabling.edit && m_editors[shown];
            enabling.insert = enabling.insert && m_editors[shown];
            return enabling;
        };
        answers.click = [this](ListCommand clicked, int16_t) {
            // With Shift alone: at the top, or before the selected row.
            if (m_frame->intLastShift() != 1)
                return clicked;
            return clicked == ListCommand::AddToEnd ? ListCommand::AddToTop : ListCommand::InsertBefore;
        };
        answers.mayRun = [this, kind, row](ListCommand command) {
            if (Shown(*m_ui) != kind)
                return false;
            const bool editor = m_editors[kind];
            switch (command) {
            case ListCommand::InsertBefore:
            case ListCommand::InsertAfter:
                if (!editor)
                    return false;
                if (!row->ordered)   // given back once the add is shown, or refused
                    return m_dialog->SetFormEvent(true, true);
                m_rows[kind]->FocusList();
                return true;
            case ListCommand::Edit:
                if (editor)
                    m_rows[kind]->FocusList();
                return editor;
            case ListCommand::Delete: return true;
            default: return row->ordered;
            }
        };
        answers.insert = [this, row](int32_t anchor, bool after) {
            CDatabaseSchema& document = *m_frame->Document();
            QString name;
            int32_t id = 0;
            if (row->add(document, m_frame->TableID(), anchor != 0 ? anchor : -1, after))
                (document.*row->added)(name, id);
            if (!row->ordered && id == 0)
                m_dialog->SetFormEvent(false, false);
            return id;
        };
        answers.edit = [this, row](int32_t id) {
            QString name;
            return (m_frame->Document()->*row->edit)(id, name);
        };
        answers.remove = [this, row](int32_t id) { return row->remove(*m_frame->Document(), id); };
        // The two rows' places in the document's creation order.
        answers.move = [this, kind, row](int32_t from, int32_t to) {
            CDatabaseSchema* document = m_frame->Document();
            const auto place = [&](int32_t at) { return (document->*row->place)(m_rows[kind]->RowID(at)); };
            const int32_t source = place(from);
            const int32_t target = place(to);
            return source > 0 && target > 0 && (document->*row->move)(source, target);
        };
        m_rows.back()->SetAnswers(std::move(answers));
        // What else a change shows again, once the list shows it.
        connect(m_rows.back().get(), &CRowListPart::rowsChanged, this, [this, row](ListCommand command) {
            const bool added = command == ListCommand::InsertAfter || command == ListCommand::InsertBefore;
            if (row->showsTable)
                m_frame->LoadTableProperties();
            if ((added || command == ListCommand::Edit) && row->alsoAfterEdit != nullptr)
                (m_frame->*row->alsoAfterEdit)();
            if (added && !row->ordered)   // taken as the unique add started
                m_dialog->SetFormEvent(false, false);
        });
    }
    m_rows.front()->ShowMovePictures();
}

ConstraintKind CTableConstraintsTab::ConstraintKind() const { return kKinds[Shown(*m_ui)].kind; }

void CTableConstraintsTab::LoadConstraintList(bool keepSelection)
{
    m_dialog->Trapped("LoadConstraintList", false, [&] {
        const size_t shown = Shown(*m_ui);
        for (size_t kind = 0; kind < std::size(kKinds); ++kind) {
            if (kind != shown)
                List(*m_ui, kind)->clear();
            List(*m_ui, kind)->setEnabled(kind == shown);
        }
        QListWidget* list = List(*m_ui, shown);
        m_ui->stkConstraintLists->setCurrentWidget(list);
        // Only the unique constraints are listed by name; foreign keys and
        // check constraints stand in the document's creation order.
        CListWidgetObjectListTarget target(list, !kKinds[shown].ordered);
        (m_frame->Document()->*kKinds[shown].load)(&target, m_frame->TableID(), keepSelection);
        // The tooltip under the pointer is the row's full name.
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setToolTip(list->item(row)->text());
        m_dialog->Trapped("ConfigureConstraintFunctionality", false, [&] {
            m_ui->btnAddConstraint->setToolTip(kKinds[shown].ordered
                                                   ? QStringLiteral("Add To End ( Ctrl+A ), To Top ( Ctrl+Shft+A )")
                                                   : QStringLiteral("Add ( Ctrl+A )"));
            m_rows[shown]->ConfigureButtons();
        });
    });
}

void CTableConstraintsTab::RunListCommand(ListCommand command)
{
    // Without its editor an add leaves the selection alone (insert and edit
    // ask for the editor as they start).
    const bool add = command == ListCommand::AddToTop || command == ListCommand::AddToEnd;
    const size_t shown = Shown(*m_ui);
    if (!add || m_editors[shown])
        m_rows[shown]->Run(command);
}
