// The table dialog's constraints tab: foreign keys and check constraints in creation order, unique ones by name.

#include "CTableConstraintsTab.h"
#include "ITableEditorFrame.h"
#include "ui_CTableConstraintsTab.h"

#include "CDatabaseSchema.h"
#include "CDialogForm.h"
#include "CListWidgetObjectListTarget.h"
#include "IKeyDialogs.h"
#include "IObjectDialogs.h"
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
    m_canEditForeignKey = &KeyDialogs() != static_cast<IKeyDialogs*>(&DefaultKeyDialogs()) &&
                          KeyDialogs().NewAddEditForeignKey() != nullptr;
    m_canEditUnique = &KeyDialogs() != static_cast<IKeyDialogs*>(&DefaultKeyDialogs()) &&
                      KeyDialogs().NewAddEditUniqueConstraint() != nullptr;
    m_canEditCheck = &ObjectDialogs() != static_cast<IObjectDialogs*>(&DefaultObjectDialogs()) &&
                     ObjectDialogs().NewAddEditCheckConstraint() != nullptr;
}

void CTableConstraintsTab::Wire(ITableEditorFrame& frame)
{
    m_frame = &frame;
    m_dialog = &frame.Dialog();
    ShowMovePictures(m_ui->btnMoveConstraintToTop, m_ui->btnMoveConstraintUp, m_ui->btnInsertConstraint,
                     m_ui->btnMoveConstraintDown, m_ui->btnMoveConstraintToBottom);
    for (QRadioButton* option : {m_ui->optConstraintType_1, m_ui->optConstraintType_2, m_ui->optConstraintType_3}) {
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                optConstraintType_Click();
        });
    }
    for (QListWidget* list : {m_ui->lstForeignKeys, m_ui->lstUniqueConstraints, m_ui->lstCheckConstraints}) {
        connect(list, &QListWidget::itemSelectionChanged, this, [this] { ConfigureConstraintFunctionality(); });
        connect(list, &QListWidget::itemDoubleClicked, this, [this] {
            if (EditorAvailable(ConstraintKind()))
                QTimer::singleShot(0, this, [this] { EditConstraint(); });
        });
        // The list's tooltip is the full name under the pointer.
        list->setMouseTracking(true);
        list->viewport()->installEventFilter(this);
    }
    const auto constraintShiftAlone = [this] { return m_frame->intLastShift() != 1; };
    connect(m_ui->btnAddConstraint, &QPushButton::clicked, this,
            [this, constraintShiftAlone] { AddConstraint(constraintShiftAlone()); });
    connect(m_ui->btnInsertConstraint, &QPushButton::clicked, this,
            [this, constraintShiftAlone] { InsertConstraint(constraintShiftAlone()); });
    connect(m_ui->btnEditConstraint, &QPushButton::clicked, this, [this] { EditConstraint(); });
    connect(m_ui->btnDeleteConstraint, &QPushButton::clicked, this, [this] { DeleteConstraint(); });
    connect(m_ui->btnMoveConstraintToTop, &QPushButton::clicked, this,
            [this] { MoveConstraint(KeyCommand::MoveConstraintToTop); });
    connect(m_ui->btnMoveConstraintUp, &QPushButton::clicked, this,
            [this] { MoveConstraint(KeyCommand::MoveConstraintUp); });
    connect(m_ui->btnMoveConstraintDown, &QPushButton::clicked, this,
            [this] { MoveConstraint(KeyCommand::MoveConstraintDown); });
    connect(m_ui->btnMoveConstraintToBottom, &QPushButton::clicked, this,
            [this] { MoveConstraint(KeyCommand::MoveConstraintToBottom); });
}

// The constraint lists' tooltip is the full name under the pointer.
bool CTableConstraintsTab::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        for (QListWidget* list : {m_ui->lstForeignKeys, m_ui->lstUniqueConstraints, m_ui->lstCheckConstraints}) {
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

QListWidget* CTableConstraintsTab::ConstraintList() const
{
    switch (ConstraintKind()) {
    case ConstraintKind::Unique:
        return m_ui->lstUniqueConstraints;
    case ConstraintKind::Check:
        return m_ui->lstCheckConstraints;
    default:
        return m_ui->lstForeignKeys;
    }
}

bool CTableConstraintsTab::EditorAvailable(tableeditor::ConstraintKind kind) const
{
    switch (kind) {
    case ConstraintKind::Unique:
        return m_canEditUnique;
    case ConstraintKind::Check:
        return m_canEditCheck;
    default:
        return m_canEditForeignKey;
    }
}

void CTableConstraintsTab::LoadConstraintList(bool keepSelection)
{
    try {
        if (m_frame->Document() == nullptr)
            return;
        QListWidget* own = ConstraintList();
        for (QListWidget* list : {m_ui->lstForeignKeys, m_ui->lstUniqueConstraints, m_ui->lstCheckConstraints}) {
            if (list != own) {
                list->clear();
                list->setEnabled(false);
            }
        }
        m_ui->stkConstraintLists->setCurrentWidget(own);
        own->setEnabled(true);
        // Only the unique constraints are listed by name; foreign keys and
        // check constraints stand in the document's creation order.
        const bool sorted = own == m_ui->lstUniqueConstraints;
        CListWidgetObjectListTarget target(own, sorted);
        switch (ConstraintKind()) {
        case ConstraintKind::Unique:
            m_frame->Document()->LoadListBoxWithTableUniqueConstraints(&target, m_frame->TableID(), keepSelection);
            break;
        case ConstraintKind::Check:
            m_frame->Document()->LoadListBoxWithTableCheckConstraints(&target, m_frame->TableID(), keepSelection);
            break;
        default:
            m_frame->Document()->LoadListBoxWithChildTableForeignKeys(&target, m_frame->TableID(), keepSelection);
            break;
        }
        ConfigureConstraintFunctionality();
    } catch (...) {
        m_frame->LogFailure(QStringLiteral("LoadConstraintList"));
    }
}

void CTableConstraintsTab::ConfigureConstraintFunctionality()
{
    try {
        QListWidget* list = ConstraintList();
        const int count = list->count();
        const int selected = list->currentRow();
        const bool unique = ConstraintKind() == ConstraintKind::Unique;
        const bool editor = EditorAvailable(ConstraintKind());
        m_ui->btnAddConstraint->setToolTip(unique ? QStringLiteral("Add ( Ctrl+A )")
                                               : QStringLiteral("Add To End ( Ctrl+A ), To Top ( Ctrl+Shft+A )"));
        m_ui->btnAddConstraint->setEnabled(editor);
        m_ui->btnEditConstraint->setEnabled(editor && count >= 1 && selected >= 0);
        m_ui->btnDeleteConstraint->setEnabled(count >= 1 && selected >= 0);
        m_ui->btnInsertConstraint->setEnabled(!unique && editor);
        const bool upward = !unique && count >= 2 && selected > 0;
        const bool downward = !unique && count >= 2 && selected >= 0 && selected < count - 1;
        m_ui->btnMoveConstraintToTop->setEnabled(upward);
        m_ui->btnMoveConstraintUp->setEnabled(upward);
        m_ui->btnMoveConstraintDown->setEnabled(downward);
        m_ui->btnMoveConstraintToBottom->setEnabled(downward);
        list->setEnabled(true);
        m_ui->stkConstraintLists->setCurrentWidget(list);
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
        const tableeditor::ConstraintKind kind = ConstraintKind();
        if (!EditorAvailable(kind))
            return;
        if (kind == ConstraintKind::Unique) {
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
        QListWidget* list = ConstraintList();
        if (list->count() == 0) {
            InsertConstraint(true);
        } else {
            const int remembered = list->currentRow();
            bool added = false;
            if (atEnd) {
                SelectListBoxItem(list, list->count() - 1, GetListBoxTopIndex(list));
                added = InsertConstraint(true);
            } else {
                SelectListBoxItem(list, 0, 0);
                added = InsertConstraint(false);
            }
            if (!added)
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
    const tableeditor::ConstraintKind kind = ConstraintKind();
    if (kind == ConstraintKind::Unique || !EditorAvailable(kind))
        return false;
    bool added = false;
    try {
        QListWidget* list = ConstraintList();
        list->setFocus();
        m_dialog->SetBusy(true);
        const int selected = list->currentRow();
        const int32_t anchor = selected >= 0 ? list->item(selected)->data(Qt::UserRole).toInt() : -1;
        QString name;
        int32_t id = 0;
        if (kind == ConstraintKind::ForeignKey) {
            added = m_frame->Document()->InsertForeignKeyByCreationOrder(anchor, after, m_frame->TableID(), 0, false,
                                                                        true);
            if (added)
                m_frame->Document()->GetNewForeignKeyInformation(name, id);
        } else {
            added = m_frame->Document()->InsertCheckConstraintByCreationOrder(anchor, after, m_frame->TableID());
            if (added)
                m_frame->Document()->GetNewCheckConstraintInformation(name, id);
        }
        if (added) {
            m_dialog->setBlnDirty(true);
            LoadConstraintList(true);
            list->setFocus();
            SelectListBoxItemByItemData(list, id);
            if (kind == ConstraintKind::ForeignKey) {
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
    const tableeditor::ConstraintKind kind = ConstraintKind();
    if (!EditorAvailable(kind))
        return;
    try {
        QListWidget* list = ConstraintList();
        list->setFocus();
        m_dialog->SetBusy(true);
        const int selected = list->currentRow();
        const QString kindName = kind == ConstraintKind::Unique  ? QStringLiteral("Unique Constraint")
                                 : kind == ConstraintKind::Check ? QStringLiteral("Check Constraint")
                                                                 : QStringLiteral("Foreign Key");
        if (selected < 0 || list->count() == 0) {
            m_dialog->RefuseWithoutSelection(kindName, QStringLiteral("Edit"));
        } else {
            const int32_t id = list->item(selected)->data(Qt::UserRole).toInt();
            QString name;
            bool edited = false;
            switch (kind) {
            case ConstraintKind::Unique:
                edited = m_frame->Document()->EditUniqueConstraint(id, name);
                break;
            case ConstraintKind::Check:
                edited = m_frame->Document()->EditCheckConstraint(id, name);
                break;
            default:
                edited = m_frame->Document()->EditForeignKey(id, name);
                break;
            }
            if (edited) {
                m_dialog->setBlnDirty(true);
                LoadConstraintList(true);
                if (kind != ConstraintKind::Check)
                    m_frame->LoadTableProperties();
                if (kind == ConstraintKind::ForeignKey)
                    m_frame->LoadColumnProperties(true, true);
                if (kind == ConstraintKind::Unique)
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
        const tableeditor::ConstraintKind kind = ConstraintKind();
        QListWidget* list = ConstraintList();
        m_dialog->SetBusy(true);
        int32_t selected = list->currentRow();
        const QString kindName = kind == ConstraintKind::Unique  ? QStringLiteral("Unique Constraint")
                                 : kind == ConstraintKind::Check ? QStringLiteral("Check Constraint")
                                                                 : QStringLiteral("Foreign Key");
        if (selected < 0 || list->count() == 0) {
            m_dialog->RefuseWithoutSelection(kindName, QStringLiteral("Delete"));
        } else {
            const int32_t id = list->item(selected)->data(Qt::UserRole).toInt();
            bool deleted = false;
            bool confirm = true;
            switch (kind) {
            case ConstraintKind::Unique:
                deleted = m_frame->Document()->DeleteUniqueConstraint(id, confirm, true);
                break;
            case ConstraintKind::Check:
                deleted = m_frame->Document()->DeleteCheckConstraint(id, true, true);
                break;
            default:
                deleted = m_frame->Document()->DeleteForeignKey(id, confirm, true, true);
                break;
            }
            if (deleted) {
                m_dialog->setBlnDirty(true);
                if (kind == ConstraintKind::Unique) {
                    delete list->takeItem(selected);
                    HighlightNextInListBox(list, selected);
                } else {
                    // The document renumbered the ordinals of the others: the
                    // list is read again, the follower selected.
                    LoadConstraintList(false);
                    HighlightNextInListBox(list, selected);
                }
                ConfigureConstraintFunctionality();
                if (kind != ConstraintKind::Check)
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
    const tableeditor::ConstraintKind kind = ConstraintKind();
    if (kind == ConstraintKind::Unique)
        return;
    try {
        m_dialog->SetBusy(true);
        QListWidget* list = ConstraintList();
        const int count = list->count();
        const int s = list->currentRow();
        bool guard = false;
        int reference = 0;
        switch (move) {
        case KeyCommand::MoveConstraintToTop:
            guard = s >= 0;
            reference = 0;
            break;
        case KeyCommand::MoveConstraintUp:
            guard = s > 0;
            reference = s - 1;
            break;
        case KeyCommand::MoveConstraintDown:
            guard = s >= 0 && s < count - 1;
            reference = s + 1;
            break;
        default:
            guard = s >= 0 && s < count - 1;
            reference = count - 1;
            break;
        }
        if (guard) {
            const int32_t selectedID = list->item(s)->data(Qt::UserRole).toInt();
            const int32_t referenceID = list->item(reference)->data(Qt::UserRole).toInt();
            const bool foreignKey = kind == ConstraintKind::ForeignKey;
            const int32_t source = foreignKey ? m_frame->Document()->GetForeignKeyIndexFromID(selectedID)
                                              : m_frame->Document()->GetCheckConstraintIndexFromID(selectedID);
            const int32_t target = foreignKey ? m_frame->Document()->GetForeignKeyIndexFromID(referenceID)
                                              : m_frame->Document()->GetCheckConstraintIndexFromID(referenceID);
            const bool moved = source > 0 && target > 0 &&
                               (foreignKey ? m_frame->Document()->MoveForeignKeyCreationOrder(source, target)
                                           : m_frame->Document()->MoveCheckConstraintCreationOrder(source, target));
            if (moved) {
                m_dialog->setBlnDirty(true);
                const bool keep = move == KeyCommand::MoveConstraintUp || move == KeyCommand::MoveConstraintDown;
                LoadConstraintList(keep);
                if (foreignKey)
                    m_frame->LoadTableProperties();
                QListWidget* reloaded = ConstraintList();
                SelectListBoxItem(reloaded, reference, GetListBoxTopIndex(reloaded));
            }
        }
        ConfigureConstraintFunctionality();
    } catch (...) {
        m_frame->LogFailure(QStringLiteral("MoveConstraint"));
    }
    m_dialog->SetBusy(false);
}
