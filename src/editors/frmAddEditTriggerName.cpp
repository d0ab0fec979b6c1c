// The trigger editor's name frame: prefix, root, suffix, the custom-name
// switch and the owner, the caption and the name check.

#include "frmAddEditTrigger.h"
#include "ui_frmAddEditTrigger.h"

#include "CDatabaseSchema.h"
#include "CNamingConvention.h"
#include "CTrigger.h"
#include "modCheckConstraintEditorRules.h"
#include "modDialogControls.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>
#include <QSignalBlocker>

using textconstants::CRLF;

namespace {

const QString kTriggerKind = QStringLiteral("Trigger");

enum TriggerNamePart { TriggerPrefixPart, TriggerRootPart, TriggerSuffixPart };

} // namespace

QString frmAddEditTrigger::TriggerCaption(bool add, const QString& owner, const QString& name)
{
    return (add ? QStringLiteral("Add Trigger ") : QStringLiteral("Edit Trigger ")) +
           (owner.isEmpty() ? name : owner + QStringLiteral(".") + name);
}

int frmAddEditTrigger::RootLimit() const
{
    return m_rootLimit != nullptr ? m_rootLimit->Limit() : 0;
}

void frmAddEditTrigger::LoadTriggerPrefixSuffix()
{
    CTrigger* trigger = clsTrigger();
    if (trigger == nullptr)
        return;
    Ui::frmAddEditTrigger& ui = *m_ui;
    const udtTriggerProperties record = trigger->udtTriggerProperties();
    if (record.blnUseCustomName) {
        ui.txtPrefix->setText(record.udtCustomNamingItem.strPrefix);
        ui.txtSuffix->setText(record.udtCustomNamingItem.strSuffix);
    } else {
        const CNamingConvention* convention = m_dbsSourceDatabaseSchema->clsNamingConvention();
        ui.txtPrefix->setText(convention ? convention->GetPrefix(kTriggerKind) : QString());
        ui.txtSuffix->setText(convention ? convention->GetSuffix(kTriggerKind) : QString());
    }
}

void frmAddEditTrigger::LoadTriggerName()
{
    try {
        CTrigger* trigger = clsTrigger();
        if (trigger == nullptr)
            return;
        Ui::frmAddEditTrigger& ui = *m_ui;
        const bool filling = m_blnFillingName;
        m_blnFillingName = true;
        const auto done = qScopeGuard([this, filling] { m_blnFillingName = filling; });
        LoadTriggerPrefixSuffix();
        const udtTriggerProperties record = trigger->udtTriggerProperties();
        {
            const QSignalBlocker quiet(ui.chkUseCustomName);
            ui.chkUseCustomName->setChecked(record.blnUseCustomName);
        }
        ui.txtOwner->setText(record.strOwner);
        if ((trigger = clsTrigger()) == nullptr)
            return;
        m_rootLimit->SetLimit(checkconstrainteditor::CheckConstraintRootLimit(
            static_cast<int32_t>(ui.txtPrefix->text().size()), static_cast<int32_t>(ui.txtSuffix->text().size()),
            m_dbsSourceDatabaseSchema->GetTriggerReferenceCount(trigger->lngParentTableID())));
        ui.txtTriggerRootName->setText(trigger->udtTriggerProperties().strRootName);
        SetNameBoxesLocked({ui.txtPrefix, ui.txtTriggerRootName, ui.txtSuffix}, !record.blnUseCustomName);
        UpdateTriggerNameInCaption();
    } catch (...) {
        LogFailure(QStringLiteral("LoadTriggerName"));
    }
}

QString frmAddEditTrigger::GetNewTriggerName()
{
    try {
        CTrigger* trigger = clsTrigger();
        const CNamingConvention* convention =
            m_dbsSourceDatabaseSchema ? m_dbsSourceDatabaseSchema->clsNamingConvention() : nullptr;
        if (trigger == nullptr || convention == nullptr)
            return QString();
        const Ui::frmAddEditTrigger& ui = *m_ui;
        const QString root = SuperTrim(ui.txtTriggerRootName->text());
        if (ui.chkUseCustomName->isChecked()) {
            udtNamingConventionItem item;
            item.strType = kTriggerKind;
            item.strPrefix = ui.txtPrefix->text();
            item.strSuffix = ui.txtSuffix->text();
            return convention->CustomNamize(root, item, trigger->lngReferenceCount());
        }
        return convention->Namize(kTriggerKind, root, trigger->lngReferenceCount());
    } catch (...) {
        LogFailure(QStringLiteral("GetNewTriggerName"));
        return QString();
    }
}

void frmAddEditTrigger::UpdateTriggerNameInCaption()
{
    try {
        setWindowTitle(TriggerCaption(m_blnAdd, m_ui->txtOwner->text(), GetNewTriggerName()));
    } catch (...) {
        LogFailure(QStringLiteral("UpdateTriggerNameInCaption"));
    }
}

void frmAddEditTrigger::NameBox_Change()
{
    if (!blnControlsLoaded() || m_blnUpdating || m_blnFillingName)
        return;
    UpdateTriggerNameInCaption();
    setDirty(true);
}

void frmAddEditTrigger::txtOwner_Change()
{
    try {
        CTrigger* trigger = clsTrigger();
        if (trigger == nullptr)
            return;
        udtTriggerProperties record = trigger->udtTriggerProperties();
        const QString owner = checkconstrainteditor::ConditionToStore(m_ui->txtOwner->text());
        if (!IsSameText(owner, record.strOwner, 0)) {
            record.strOwner = owner;
            trigger->setUdtTriggerProperties(record);
        }
        UpdateTriggerNameInCaption();
        setDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("txtOwner_Change"));
    }
}

void frmAddEditTrigger::UpdateTriggerPrefixName() { UpdateNamePart(TriggerPrefixPart); }
void frmAddEditTrigger::UpdateTriggerRootName() { UpdateNamePart(TriggerRootPart); }
void frmAddEditTrigger::UpdateTriggerSuffixName() { UpdateNamePart(TriggerSuffixPart); }

void frmAddEditTrigger::UpdateNamePart(int which)
{
    Ui::frmAddEditTrigger& ui = *m_ui;
    QLineEdit* box = which == TriggerPrefixPart ? ui.txtPrefix
                     : which == TriggerRootPart ? ui.txtTriggerRootName
                                                : ui.txtSuffix;
    if (!blnControlsLoaded() || m_blnUpdating || (which != TriggerRootPart && box->isReadOnly()))
        return;
    m_blnUpdating = true;
    SetBusy(true);
    try {
        const QString trimmed = checkconstrainteditor::ConditionToStore(box->text());
        if (trimmed != box->text())
            box->setText(trimmed);
        if (CTrigger* trigger = clsTrigger()) {
            udtTriggerProperties record = trigger->udtTriggerProperties();
            QString& field = which == TriggerPrefixPart ? record.udtCustomNamingItem.strPrefix
                             : which == TriggerRootPart ? record.strRootName
                                                        : record.udtCustomNamingItem.strSuffix;
            if (!IsSameText(box->text(), field, 0)) {
                field = box->text();
                trigger->setUdtTriggerProperties(record);
                LoadTriggerName();
                setDirty(true);
            }
        }
    } catch (...) {
        LogFailure(which == TriggerPrefixPart ? QStringLiteral("UpdateTriggerPrefixName")
                   : which == TriggerRootPart ? QStringLiteral("UpdateTriggerRootName")
                                              : QStringLiteral("UpdateTriggerSuffixName"));
    }
    SetBusy(false);
    m_blnUpdating = false;
}

void frmAddEditTrigger::chkUseCustomName_Click()
{
    if (!blnControlsLoaded() || m_blnUpdating)
        return;
    m_blnUpdating = true;
    SetBusy(true);
    try {
        if (CTrigger* trigger = clsTrigger()) {
            udtTriggerProperties record = trigger->udtTriggerProperties();
            record.blnUseCustomName = m_ui->chkUseCustomName->isChecked();
            trigger->setUdtTriggerProperties(record);
            LoadTriggerName();
            setDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("chkUseCustomName_Click"));
    }
    SetBusy(false);
    m_blnUpdating = false;
}

bool frmAddEditTrigger::ValidName(QString& problems)
{
    try {
        const Ui::frmAddEditTrigger& ui = *m_ui;
        bool valid = true;
        if (ui.txtTriggerRootName->text().isEmpty()) {
            problems += QStringLiteral(" - Trigger Root Name must not be blank") + CRLF;
            valid = false;
        }
        const QString name = GetNewTriggerName();
        if (m_dbsSourceDatabaseSchema->IsDuplicateObjectName(name, m_lngObjectID)) {
            problems += QStringLiteral(" - Trigger name must be unique") + CRLF;
            valid = false;
        }
        if (!name.isEmpty() && name.at(0).isDigit()) {
            problems += QStringLiteral(" - Trigger name must not start with a number") + CRLF;
            valid = false;
        }
        if (ui.chkUseCustomName->isChecked()) {
            udtNamingConventionItem item;
            item.strType = kTriggerKind;
            item.strPrefix = ui.txtPrefix->text();
            item.strSuffix = ui.txtSuffix->text();
            if (const CNamingConvention* convention = m_dbsSourceDatabaseSchema->clsNamingConvention()) {
                if (!convention->ValidateDefaultObjectItem(item, problems))
                    valid = false;
            }
        }
        return valid;
    } catch (...) {
        LogFailure(QStringLiteral("ValidName"));
        return false;
    }
}
