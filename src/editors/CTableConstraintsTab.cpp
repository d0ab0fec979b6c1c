// The table dialog's constraints tab: foreign keys and check constraints in creation order, unique ones by name.

#include "CTableConstraintsTab.h"
#include "ui_CTableConstraintsTab.h"

#include "CDatabaseSchema.h"
#include "CDialogForm.h"
#include "CListWidgetObjectListTarget.h"
#include "CRowListPart.h"
#include "IKeyDialogs.h"
#include "IObjectDialogs.h"
#include "modUtilitiesForms.h"

#include <QListWidget>
#include <QMouseEvent>

#include <algorithm>

using listcommands::ListCommand;
using namespace tableeditor;

CTableConstraintsTab::CTableConstraintsTab(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CTableConstraintsTab>())
{
    m_ui->setupUi(this);
}

CTableConstraintsTab::~CTableConstraintsTab() = default;

void CTableConstraintsTab::LoadEditorAvailability()
{
    const bool keys = &KeyDialogs() != static_cast<IKeyDialogs*>(&DefaultKeyDialogs());
    m_canEditForeignKey = keys && KeyDialogs().NewAddEditForeignKey() != nullptr;
    m_canEditUnique = keys && KeyDialogs().NewAddEditUniqueConstraint() != nullptr;
    m_canEditCheck = &ObjectDialogs() != static_cast<IObjectDialogs*>(&DefaultObjectDialogs()) &&
                     ObjectDialogs().NewAddEditCheckConstraint() != nullptr;
}

void CTableConstraintsTab::Wire(ITableEditorFrame& frame)
{
    Attach(frame);
    for (QRadioButton* option : {m_ui->optConstraintType_1, m_ui->optConstraintType_2, m_ui->optConstraintType_3}) {
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                optConstraintType_Click();
        });
    }
    // One list part per kind over the shared buttons; only the shown kind's
    // part answers them (the hidden lists are empty).
    CRowListPart::Options options{.rowsCarryIDs = true, .addRestoresSelection = true, .editSelectsID = true,
                                  .doubleClick = CRowListPart::DoubleClick::EditRowQueued,
                                  .procedureNoun = QStringLiteral("Constraint")};
    const QString kinds[] = {QStringLiteral("Foreign Key"), QStringLiteral("Unique Constraint"),
                             QStringLiteral("Check Constraint")};
    for (QListWidget* list : Lists()) {
        options.refusalKind = kinds[m_rows.size()];
        const CRowListPart::Controls controls{
            .list = list, .add = m_ui->btnAddConstraint, .insert = m_ui->btnInsertConstraint,
            .edit = m_ui->btnEditConstraint, .remove = m_ui->btnDeleteConstraint,
            .moveToTop = m_ui->btnMoveConstraintToTop, .moveUp = m_ui->btnMoveConstraintUp,
            .moveDown = m_ui->btnMoveConstraintDown, .moveToBottom = m_ui->btnMoveConstraintToBottom};
        m_rows.push_back(std::make_unique<CRowListPart>(*m_dialog, controls, options));
        m_rows.back()->SetAnswers(Answers(list));
        // The list's tooltip is the full name under the pointer.
        list->setMouseTracking(true);
        list->viewport()->installEventFilter(this);
    }
    m_rows.front()->ShowMovePictures();
}

std::array<QListWidget*, 3> CTableConstraintsTab::Lists() const
{
    return {m_ui->lstForeignKeys, m_ui->lstUniqueConstraints, m_ui->lstCheckConstraints};
}

bool CTableConstraintsTab::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        for (QListWidget* list : Lists()) {
            if (watched == list->viewport())
                SetListBoxItemToolTip(list, static_cast<float>(static_cast<QMouseEvent*>(event)->position().y()));
        }
    }
    return QObject::eventFilter(watched, event);
}

void CTableConstraintsTab::ShowForeignKeys() { m_ui->optConstraintType_2->setChecked(true); }

ConstraintKind CTableConstraintsTab::ConstraintKind() const
{
    if (m_ui->optConstraintType_3->isChecked())
        return ConstraintKind::Unique;
    if (m_ui->optConstraintType_1->isChecked())
        return ConstraintKind::Check;
    return ConstraintKind::ForeignKey;
}

CTableConstraintsTab::Kind CTableConstraintsTab::Shown() const
{
    switch (ConstraintKind()) {
    case ConstraintKind::Unique:
        return {ConstraintKind::Unique, m_ui->lstUniqueConstraints, m_canEditUnique};
    case ConstraintKind::Check:
        return {ConstraintKind::Check, m_ui->lstCheckConstraints, m_canEditCheck};
    default:
        return {ConstraintKind::ForeignKey, m_ui->lstForeignKeys, m_canEditForeignKey};
    }
}

void CTableConstraintsTab::LoadConstraintList(bool keepSelection)
{
    m_dialog->Trapped("LoadConstraintList", false, [&] {
        CDatabaseSchema* document = m_frame->Document();
        if (document == nullptr)
            return;
        const Kind shown = Shown();
        for (QListWidget* list : Lists()) {
            if (list != shown.list) {
                list->clear();
                list->setEnabled(false);
            }
        }
        m_ui->stkConstraintLists->setCurrentWidget(shown.list);
        shown.list->setEnabled(true);
        // Only the unique constraints are listed by name; foreign keys and
        // check constraints stand in the document's creation order.
        CListWidgetObjectListTarget target(shown.list, shown.kind == ConstraintKind::Unique);
        const int32_t table = m_frame->TableID();
        switch (shown.kind) {
        case ConstraintKind::Unique: document->LoadListBoxWithTableUniqueConstraints(&target, table, keepSelection); break;
        case ConstraintKind::Check: document->LoadListBoxWithTableCheckConstraints(&target, table, keepSelection); break;
        default: document->LoadListBoxWithChildTableForeignKeys(&target, table, keepSelection); break;
        }
        ConfigureConstraintFunctionality();
    });
}

void CTableConstraintsTab::ConfigureConstraintFunctionality()
{
    m_dialog->Trapped("ConfigureConstraintFunctionality", false, [&] {
        const Kind shown = Shown();
        m_ui->btnAddConstraint->setToolTip(shown.kind == ConstraintKind::Unique
                                               ? QStringLiteral("Add ( Ctrl+A )")
                                               : QStringLiteral("Add To End ( Ctrl+A ), To Top ( Ctrl+Shft+A )"));
        Part().ConfigureButtons();
        shown.list->setEnabled(true);
        m_ui->stkConstraintLists->setCurrentWidget(shown.list);
    });
}

void CTableConstraintsTab::optConstraintType_Click()
{
    if (m_dialog->blnControlsLoaded()) {
        m_dialog->SetBusy(true);
        LoadConstraintList(false);
        m_dialog->SetBusy(false);
    }
    ConfigureConstraintFunctionality();
}

CRowListPart& CTableConstraintsTab::Part() const
{
    const std::array<QListWidget*, 3> lists = Lists();
    const auto shown = std::find(lists.begin(), lists.end(), Shown().list);
    return *m_rows[static_cast<size_t>(shown - lists.begin())];
}

void CTableConstraintsTab::RunListCommand(ListCommand command)
{
    const bool needsEditor = command == ListCommand::AddToTop || command == ListCommand::AddToEnd ||
                             command == ListCommand::InsertBefore || command == ListCommand::InsertAfter ||
                             command == ListCommand::Edit;
    if (!needsEditor || Shown().editor)
        Part().Run(command);
}

// The answers of the list part over one kind's list: each acts only while
// its kind is shown. Adding goes through Insert: a unique constraint is
// added by name, the others take their place in the creation order.
CRowListPart::Answers CTableConstraintsTab::Answers(QListWidget* list)
{
    CRowListPart::Answers answers;
    answers.fill = [this] { LoadConstraintList(true); };
    answers.enabling = [this](int32_t, int32_t) {
        const Kind shown = Shown();
        const int count = shown.list->count();
        const int selected = shown.list->currentRow();
        const bool ordered = shown.kind != ConstraintKind::Unique;
        CRowListPart::Enabling enabling;
        enabling.add = shown.editor;
        enabling.edit = shown.editor && count >= 1 && selected >= 0;
        enabling.remove = count >= 1 && selected >= 0;
        enabling.insert = ordered && shown.editor;
        enabling.moveToTop = enabling.moveUp = ordered && count >= 2 && selected > 0;
        enabling.moveDown = enabling.moveToBottom = ordered && count >= 2 && selected >= 0 && selected < count - 1;
        return enabling;
    };
    answers.click = [this](ListCommand clicked, int16_t) {
        // With Shift alone: at the top, or before the selected row.
        if (m_frame->intLastShift() != 1)
            return clicked;
        return clicked == ListCommand::AddToEnd ? ListCommand::AddToTop : ListCommand::InsertBefore;
    };
    answers.mayRun = [this, list](ListCommand command) {
        const Kind shown = Shown();
        if (shown.list != list)
            return false;
        switch (command) {
        case ListCommand::InsertBefore:
        case ListCommand::InsertAfter:
            if (!shown.editor)
                return false;
            if (shown.kind == ConstraintKind::Unique)   // given back by the insert answer
                return m_dialog->SetFormEvent(true, true);
            list->setFocus();
            return true;
        case ListCommand::Edit:
            if (shown.editor)
                list->setFocus();
            return shown.editor;
        case ListCommand::Delete: return true;
        default: return shown.kind != ConstraintKind::Unique;
        }
    };
    answers.insert = [this](int32_t anchor, bool after) {
        CDatabaseSchema* document = m_frame->Document();
        const int32_t table = m_frame->TableID();
        QString name;
        int32_t id = 0;
        switch (Shown().kind) {
        case ConstraintKind::Unique:
            if (document->AddUniqueConstraint(table)) {
                document->GetNewUniqueConstraintInformation(name, id);
                m_frame->LoadTableProperties();
                m_frame->LoadIndexList(true, true);
            }
            m_dialog->SetFormEvent(false, false);
            break;
        case ConstraintKind::Check:
            if (document->InsertCheckConstraintByCreationOrder(anchor != 0 ? anchor : -1, after, table))
                document->GetNewCheckConstraintInformation(name, id);
            break;
        default:
            if (document->InsertForeignKeyByCreationOrder(anchor != 0 ? anchor : -1, after, table, 0, false, true)) {
                document->GetNewForeignKeyInformation(name, id);
                m_frame->LoadTableProperties();
                m_frame->LoadColumnProperties(true, true);
            }
            break;
        }
        return id;
    };
    answers.edit = [this](int32_t id) {
        CDatabaseSchema* document = m_frame->Document();
        const tableeditor::ConstraintKind kind = Shown().kind;
        QString name;
        const bool edited = kind == ConstraintKind::Unique  ? document->EditUniqueConstraint(id, name)
                            : kind == ConstraintKind::Check ? document->EditCheckConstraint(id, name)
                                                            : document->EditForeignKey(id, name);
        if (edited && kind != ConstraintKind::Check)
            m_frame->LoadTableProperties();
        if (edited && kind == ConstraintKind::ForeignKey)
            m_frame->LoadColumnProperties(true, true);
        if (edited && kind == ConstraintKind::Unique)
            m_frame->LoadIndexList(true, true);
        return edited;
    };
    answers.remove = [this](int32_t id) {
        CDatabaseSchema* document = m_frame->Document();
        const tableeditor::ConstraintKind kind = Shown().kind;
        bool confirm = true;
        const bool deleted = kind == ConstraintKind::Unique  ? document->DeleteUniqueConstraint(id, confirm, true)
                             : kind == ConstraintKind::Check ? document->DeleteCheckConstraint(id, true, true)
                                                             : document->DeleteForeignKey(id, confirm, true, true);
        if (deleted && kind != ConstraintKind::Check)
            m_frame->LoadTableProperties();
        return deleted;
    };
    // The two rows' places in the document's creation order.
    answers.move = [this, list](int32_t from, int32_t to) {
        CDatabaseSchema* document = m_frame->Document();
        const bool foreignKey = Shown().kind == ConstraintKind::ForeignKey;
        const auto index = [&](int32_t row) {
            const int32_t id = list->item(row - 1)->data(Qt::UserRole).toInt();
            return foreignKey ? document->GetForeignKeyIndexFromID(id) : document->GetCheckConstraintIndexFromID(id);
        };
        const int32_t source = index(from);
        const int32_t target = index(to);
        const bool moved = source > 0 && target > 0 &&
                           (foreignKey ? document->MoveForeignKeyCreationOrder(source, target)
                                       : document->MoveCheckConstraintCreationOrder(source, target));
        if (moved && foreignKey)
            m_frame->LoadTableProperties();
        return moved;
    };
    return answers;
}
