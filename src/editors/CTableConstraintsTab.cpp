// The table dialog's constraints tab: foreign keys and check constraints in creation order, unique ones by name.

#include "CTableConstraintsTab.h"
#include "ITableEditorFrame.h"
#include "ui_CTableConstraintsTab.h"

#include "CDatabaseSchema.h"
#include "CDialogForm.h"
#include "CListWidgetObjectListTarget.h"
#include "IKeyDialogs.h"
#include "IObjectDialogs.h"
#include "modIconRegistry.h"
#include "modUtilitiesForms.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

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
    m_frame = &frame;
    m_dialog = &frame.Dialog();
    const std::pair<QPushButton*, const char*> pictures[] = {{m_ui->btnMoveConstraintToTop, "Top"},
                                                             {m_ui->btnMoveConstraintUp, "Up"},
                                                             {m_ui->btnInsertConstraint, "Insert"},
                                                             {m_ui->btnMoveConstraintDown, "Down"},
                                                             {m_ui->btnMoveConstraintToBottom, "Bottom"}};
    for (const auto& [button, key] : pictures) {
        button->setIcon(IconRegistryIcon(QString::fromLatin1(key)));
        button->setText(QString());
    }
    for (QRadioButton* option : {m_ui->optConstraintType_1, m_ui->optConstraintType_2, m_ui->optConstraintType_3}) {
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                optConstraintType_Click();
        });
    }
    for (QListWidget* list : Lists()) {
        connect(list, &QListWidget::itemSelectionChanged, this, [this] { ConfigureConstraintFunctionality(); });
        connect(list, &QListWidget::itemDoubleClicked, this, [this] {
            if (Shown().editor)
                QTimer::singleShot(0, this, [this] { EditConstraint(); });
        });
        // The list's tooltip is the full name under the pointer.
        list->setMouseTracking(true);
        list->viewport()->installEventFilter(this);
    }
    // With Shift alone: at the top, or before the selected row.
    const auto notShiftAlone = [this] { return m_frame->intLastShift() != 1; };
    connect(m_ui->btnAddConstraint, &QPushButton::clicked, this, [=, this] { AddConstraint(notShiftAlone()); });
    connect(m_ui->btnInsertConstraint, &QPushButton::clicked, this, [=, this] { InsertConstraint(notShiftAlone()); });
    connect(m_ui->btnEditConstraint, &QPushButton::clicked, this, [this] { EditConstraint(); });
    connect(m_ui->btnDeleteConstraint, &QPushButton::clicked, this, [this] { DeleteConstraint(); });
    const std::pair<QPushButton*, KeyCommand> moves[] = {{m_ui->btnMoveConstraintToTop, KeyCommand::MoveConstraintToTop},
                                                         {m_ui->btnMoveConstraintUp, KeyCommand::MoveConstraintUp},
                                                         {m_ui->btnMoveConstraintDown, KeyCommand::MoveConstraintDown},
                                                         {m_ui->btnMoveConstraintToBottom, KeyCommand::MoveConstraintToBottom}};
    for (const auto& [button, move] : moves)
        connect(button, &QPushButton::clicked, this, [this, move = move] { MoveConstraint(move); });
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
        return {ConstraintKind::Unique, m_ui->lstUniqueConstraints, m_canEditUnique, QStringLiteral("Unique Constraint")};
    case ConstraintKind::Check:
        return {ConstraintKind::Check, m_ui->lstCheckConstraints, m_canEditCheck, QStringLiteral("Check Constraint")};
    default:
        return {ConstraintKind::ForeignKey, m_ui->lstForeignKeys, m_canEditForeignKey, QStringLiteral("Foreign Key")};
    }
}

void CTableConstraintsTab::LoadConstraintList(bool keepSelection)
{
    try {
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
    } catch (...) {
        m_frame->LogFailure(QStringLiteral("LoadConstraintList"));
    }
}

void CTableConstraintsTab::ConfigureConstraintFunctionality()
{
    try {
        const Kind shown = Shown();
        const int count = shown.list->count();
        const int selected = shown.list->currentRow();
        const bool unique = shown.kind == ConstraintKind::Unique;
        m_ui->btnAddConstraint->setToolTip(unique ? QStringLiteral("Add ( Ctrl+A )")
                                                  : QStringLiteral("Add To End ( Ctrl+A ), To Top ( Ctrl+Shft+A )"));
        m_ui->btnAddConstraint->setEnabled(shown.editor);
        m_ui->btnEditConstraint->setEnabled(shown.editor && count >= 1 && selected >= 0);
        m_ui->btnDeleteConstraint->setEnabled(count >= 1 && selected >= 0);
        m_ui->btnInsertConstraint->setEnabled(!unique && shown.editor);
        const bool upward = !unique && count >= 2 && selected > 0;
        const bool downward = !unique && count >= 2 && selected >= 0 && selected < count - 1;
        m_ui->btnMoveConstraintToTop->setEnabled(upward);
        m_ui->btnMoveConstraintUp->setEnabled(upward);
        m_ui->btnMoveConstraintDown->setEnabled(downward);
        m_ui->btnMoveConstraintToBottom->setEnabled(downward);
        shown.list->setEnabled(true);
        m_ui->stkConstraintLists->setCurrentWidget(shown.list);
    } catch (...) {
        m_frame->LogFailure(QStringLiteral("ConfigureConstraintFunctionality"));
    }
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

void CTableConstraintsTab::AddConstraint(bool atEnd)
{
    try {
        const Kind shown = Shown();
        if (!shown.editor)
            return;
        if (shown.kind == ConstraintKind::Unique) {
            if (!m_dialog->SetFormEvent(true, true))
                return;
            m_dialog->SetBusy(true);
            if (m_frame->Document()->AddUniqueConstraint(m_frame->TableID())) {
                m_dialog->setBlnDirty(true);
                QString name;
                int32_t id = 0;
                m_frame->Document()->GetNewUniqueConstraintInformation(name, id);
                LoadConstraintList(true);
                m_frame->LoadTableProperties();
                m_frame->LoadIndexList(true, true);
                SelectListBoxItemByItemData(m_ui->lstUniqueConstraints, id);
            }
            ConfigureConstraintFunctionality();
            m_dialog->SetFormEvent(false, false);
            m_dialog->SetBusy(false);
            return;
        }
        QListWidget* list = shown.list;
        if (list->count() == 0) {
            InsertConstraint(true);
        } else {
            const int remembered = list->currentRow();
            SelectListBoxItem(list, atEnd ? list->count() - 1 : 0, atEnd ? GetListBoxTopIndex(list) : 0);
            if (!InsertConstraint(atEnd))
                SelectListBoxItem(list, remembered, GetListBoxTopIndex(list));
        }
        ConfigureConstraintFunctionality();
    } catch (...) {
        m_frame->LogFailure(QStringLiteral("AddConstraint"));
        m_dialog->SetFormEvent(false, false);
        m_dialog->SetBusy(false);
    }
}

bool CTableConstraintsTab::InsertConstraint(bool after)
{
    const Kind shown = Shown();
    if (shown.kind == ConstraintKind::Unique || !shown.editor)
        return false;
    bool added = false;
    try {
        CDatabaseSchema* document = m_frame->Document();
        const bool foreignKey = shown.kind == ConstraintKind::ForeignKey;
        shown.list->setFocus();
        m_dialog->SetBusy(true);
        const int selected = shown.list->currentRow();
        const int32_t anchor = selected >= 0 ? shown.list->item(selected)->data(Qt::UserRole).toInt() : -1;
        QString name;
        int32_t id = 0;
        if (foreignKey) {
            added = document->InsertForeignKeyByCreationOrder(anchor, after, m_frame->TableID(), 0, false, true);
            if (added)
                document->GetNewForeignKeyInformation(name, id);
        } else {
            added = document->InsertCheckConstraintByCreationOrder(anchor, after, m_frame->TableID());
            if (added)
                document->GetNewCheckConstraintInformation(name, id);
        }
        if (added) {
            m_dialog->setBlnDirty(true);
            LoadConstraintList(true);
            shown.list->setFocus();
            SelectListBoxItemByItemData(shown.list, id);
            if (foreignKey) {
                m_frame->LoadTableProperties();
                m_frame->LoadColumnProperties(true, true);
            }
        }
        ConfigureConstraintFunctionality();
    } catch (...) {
        m_frame->LogFailure(QStringLiteral("InsertConstraint"));
    }
    m_dialog->SetBusy(false);
    return added;
}

void CTableConstraintsTab::EditConstraint()
{
    const Kind shown = Shown();
    if (!shown.editor)
        return;
    try {
        CDatabaseSchema* document = m_frame->Document();
        shown.list->setFocus();
        m_dialog->SetBusy(true);
        const int selected = shown.list->currentRow();
        if (selected < 0 || shown.list->count() == 0) {
            m_dialog->RefuseWithoutSelection(shown.name, QStringLiteral("Edit"));
        } else {
            const int32_t id = shown.list->item(selected)->data(Qt::UserRole).toInt();
            QString name;
            bool edited = false;
            switch (shown.kind) {
            case ConstraintKind::Unique: edited = document->EditUniqueConstraint(id, name); break;
            case ConstraintKind::Check: edited = document->EditCheckConstraint(id, name); break;
            default: edited = document->EditForeignKey(id, name); break;
            }
            if (edited) {
                m_dialog->setBlnDirty(true);
                LoadConstraintList(true);
                if (shown.kind != ConstraintKind::Check)
                    m_frame->LoadTableProperties();
                if (shown.kind == ConstraintKind::ForeignKey)
                    m_frame->LoadColumnProperties(true, true);
                if (shown.kind == ConstraintKind::Unique)
                    m_frame->LoadIndexList(true, true);
            }
        }
        ConfigureConstraintFunctionality();
    } catch (...) {
        m_frame->LogFailure(QStringLiteral("EditConstraint"));
    }
    m_dialog->SetBusy(false);
}

void CTableConstraintsTab::DeleteConstraint()
{
    try {
        CDatabaseSchema* document = m_frame->Document();
        const Kind shown = Shown();
        m_dialog->SetBusy(true);
        int32_t selected = shown.list->currentRow();
        if (selected < 0 || shown.list->count() == 0) {
            m_dialog->RefuseWithoutSelection(shown.name, QStringLiteral("Delete"));
        } else {
            const int32_t id = shown.list->item(selected)->data(Qt::UserRole).toInt();
            bool deleted = false;
            bool confirm = true;
            switch (shown.kind) {
            case ConstraintKind::Unique: deleted = document->DeleteUniqueConstraint(id, confirm, true); break;
            case ConstraintKind::Check: deleted = document->DeleteCheckConstraint(id, true, true); break;
            default: deleted = document->DeleteForeignKey(id, confirm, true, true); break;
            }
            if (deleted) {
                m_dialog->setBlnDirty(true);
                // The document renumbered the ordinals of the others: their
                // list is read again; the follower is selected.
                if (shown.kind == ConstraintKind::Unique)
                    delete shown.list->takeItem(selected);
                else
                    LoadConstraintList(false);
                HighlightNextInListBox(shown.list, selected);
                if (shown.kind != ConstraintKind::Check)
                    m_frame->LoadTableProperties();
            }
        }
        ConfigureConstraintFunctionality();
    } catch (...) {
        m_frame->LogFailure(QStringLiteral("DeleteConstraint"));
    }
    m_dialog->SetBusy(false);
}

void CTableConstraintsTab::MoveConstraint(KeyCommand move)
{
    const Kind shown = Shown();
    if (shown.kind == ConstraintKind::Unique)
        return;
    try {
        CDatabaseSchema* document = m_frame->Document();
        m_dialog->SetBusy(true);
        const int count = shown.list->count();
        const int s = shown.list->currentRow();
        const bool upward = move == KeyCommand::MoveConstraintToTop || move == KeyCommand::MoveConstraintUp;
        const bool guard = upward ? (move == KeyCommand::MoveConstraintUp ? s > 0 : s >= 0) : s >= 0 && s < count - 1;
        const int reference = move == KeyCommand::MoveConstraintToTop  ? 0
                              : move == KeyCommand::MoveConstraintUp   ? s - 1
                              : move == KeyCommand::MoveConstraintDown ? s + 1
                                                                       : count - 1;
        if (guard) {
            const int32_t selectedID = shown.list->item(s)->data(Qt::UserRole).toInt();
            const int32_t referenceID = shown.list->item(reference)->data(Qt::UserRole).toInt();
            const bool foreignKey = shown.kind == ConstraintKind::ForeignKey;
            const auto index = [&](int32_t id) {
                return foreignKey ? document->GetForeignKeyIndexFromID(id) : document->GetCheckConstraintIndexFromID(id);
            };
            const int32_t source = index(selectedID);
            const int32_t target = index(referenceID);
            const bool moved = source > 0 && target > 0 &&
                               (foreignKey ? document->MoveForeignKeyCreationOrder(source, target)
                                           : document->MoveCheckConstraintCreationOrder(source, target));
            if (moved) {
                m_dialog->setBlnDirty(true);
                LoadConstraintList(move == KeyCommand::MoveConstraintUp || move == KeyCommand::MoveConstraintDown);
                if (foreignKey)
                    m_frame->LoadTableProperties();
                QListWidget* reloaded = Shown().list;
                SelectListBoxItem(reloaded, reference, GetListBoxTopIndex(reloaded));
            }
        }
        ConfigureConstraintFunctionality();
    } catch (...) {
        m_frame->LogFailure(QStringLiteral("MoveConstraint"));
    }
    m_dialog->SetBusy(false);
}
