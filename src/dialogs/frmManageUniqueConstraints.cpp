// Manage Unique Constraints: the constraint list box, its keys and the three commands.
#include "frmManageUniqueConstraints.h"
#include "ui_frmManageUniqueConstraints.h"

#include "CDatabaseSchema.h"
#include "CUniqueConstraint.h"
#include "modManageDialogRules.h"
#include "modUtilitiesForms.h"

#include <QFontMetrics>
#include <QScopeGuard>
#include <QStyle>

using managedialogs::FrameCommand;
using managedialogs::FrameList;

frmManageUniqueConstraints::frmManageUniqueConstraints(QWidget* parent)
    : CManageDialogFrame(enuManageDialog::UniqueConstraints, QStringLiteral("frmManageUniqueConstraints"), parent),
      m_ui(std::make_unique<Ui::frmManageUniqueConstraints>())
{
    m_ui->setupUi(this);
    SetUpFrame(m_ui->btnOK, m_ui->btnCancel);
    QListWidget* list = m_ui->lstUniqueConstraints;
    connect(list, &QListWidget::itemSelectionChanged, this, [this] { ConfigureFunctionality(); });
    connect(m_ui->btnAdd, &QPushButton::clicked, this, [this] { AddUniqueConstraint(); });
    connect(m_ui->btnEdit, &QPushButton::clicked, this, [this] { EditUniqueConstraint(); });
    connect(m_ui->btnDelete, &QPushButton::clicked, this, [this] { DeleteUniqueConstraint(); });
    InstallDoubleClick(list, [this] { EditUniqueConstraint(); });
    InstallListKeys(list, [this](int key, int16_t shift, bool act) {
        return lstUniqueConstraints_KeyDown(key, shift, act);
    });
}

frmManageUniqueConstraints::~frmManageUniqueConstraints() = default;

QListWidget* frmManageUniqueConstraints::List() const
{
    return m_ui->lstUniqueConstraints;
}

QWidget* frmManageUniqueConstraints::ListControl() const
{
    return m_ui->lstUniqueConstraints;
}

void frmManageUniqueConstraints::LoadFirst()
{
    LoadUniqueConstraints(false);
}

void frmManageUniqueConstraints::LoadUniqueConstraintList()
{
    QListWidget* list = List();
    list->setUpdatesEnabled(false);
    const auto thaw = qScopeGuard([list] {
        list->setUpdatesEnabled(true);
        list->update();
    });
    try {
        const QSignalBlocker quiet(list);
        list->clear();
        const int margin = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const QFontMetrics metrics(font());
        int widest = 0;
        for (int32_t position = 1; position <= m_clsDatabaseSchema->lngUniqueConstraintCount(); ++position) {
            const CUniqueConstraint* constraint = m_clsDatabaseSchema->clsUniqueConstraint(position);
            if (constraint == nullptr)
                continue;
            const QString name = constraint->strUniqueConstraintName();
            auto* entry = new QListWidgetItem(name);
            entry->setData(Qt::UserRole, constraint->lngUniqueConstraintID());
            list->addItem(entry);
            widest = std::max(widest, metrics.horizontalAdvance(name) + margin);
        }
        SortListBox(list);
        list->setProperty("tw_horizontalExtent", widest);
    } catch (...) {
        LogFailure(QStringLiteral("LoadUniqueConstraintList"));
    }
}

void frmManageUniqueConstraints::LoadUniqueConstraints(bool keepSelection)
{
    try {
        QListWidget* list = List();
        int32_t index = 0;
        int32_t top = 0;
        if (keepSelection) {
            top = GetListBoxTopIndex(list);
            index = list->selectedItems().isEmpty() ? -1 : list->row(list->selectedItems().first());
        }
        LoadUniqueConstraintList();
        {
            const QSignalBlocker quiet(list);
            SelectListBoxItem(list, index, top);
        }
        ConfigureFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("LoadUniqueConstraints"));
    }
}

void frmManageUniqueConstraints::ConfigureFunctionality()
{
    try {
        const bool on = managedialogs::FrameEditDeleteEnabled(FrameList::UniqueConstraints, List()->count(),
                                                              !List()->selectedItems().isEmpty());
        m_ui->btnEdit->setEnabled(on);
        m_ui->btnDelete->setEnabled(on);
    } catch (...) {
        LogFailure(QStringLiteral("ConfigureFunctionality"));
    }
}

void frmManageUniqueConstraints::AddUniqueConstraint()
{
    try {
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        const int32_t top = GetListBoxTopIndex(List());
        if (m_clsDatabaseSchema->AddUniqueConstraint(0)) {
            QString name;
            int32_t constraintID = 0;
            m_clsDatabaseSchema->GetNewUniqueConstraintInformation(name, constraintID);
            LoadUniqueConstraints(true);
            QListWidget* list = List();
            for (int32_t index = 0; index < list->count(); ++index) {
                if (list->item(index)->data(Qt::UserRole).toInt() == constraintID) {
                    SelectListBoxItem(list, index, top);
                    break;
                }
            }
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("AddUniqueConstraint"));
        return;
    }
    FocusList();
}

void frmManageUniqueConstraints::EditUniqueConstraint()
{
    try {
        QListWidget* list = List();
        if (!ReadyForCommand(list->count() > 0, !list->selectedItems().isEmpty(), true))
            return;
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        const int32_t constraintID = list->selectedItems().first()->data(Qt::UserRole).toInt();
        QString name;
        if (m_clsDatabaseSchema->EditUniqueConstraint(constraintID, name)) {
            LoadUniqueConstraints(true);
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("EditUniqueConstraint"));
        return;
    }
    FocusList();
}

void frmManageUniqueConstraints::DeleteUniqueConstraint()
{
    try {
        QListWidget* list = List();
        if (!ReadyForCommand(list->count() > 0, !list->selectedItems().isEmpty(), false))
            return;
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        QListWidgetItem* selected = list->selectedItems().first();
        int32_t index = list->row(selected);
        const int32_t constraintID = selected->data(Qt::UserRole).toInt();
        bool confirm = true;
        if (m_clsDatabaseSchema->DeleteUniqueConstraint(constraintID, confirm, true)) {
            LoadUniqueConstraints(true);
            HighlightNextInListBox(list, index);
            ConfigureFunctionality();
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("DeleteUniqueConstraint"));
        return;
    }
    FocusList();
}

bool frmManageUniqueConstraints::lstUniqueConstraints_KeyDown(int key, int16_t shift, bool act)
{
    try {
        const managedialogs::FrameKeyAction action =
            managedialogs::MapFrameListKey(FrameList::UniqueConstraints, key, shift);
        if (act) {
            switch (action.command) {
            case FrameCommand::Add:
                AddUniqueConstraint();
                break;
            case FrameCommand::Edit:
                EditUniqueConstraint();
                break;
            case FrameCommand::Delete:
                DeleteUniqueConstraint();
                break;
            default:
                break;
            }
        }
        return action.consumed;
    } catch (...) {
        LogFailure(QStringLiteral("lstUniqueConstraints_KeyDown"));
        return false;
    }
}
