// The trigger editor's name frame: prefix, root, suffix, the custom-name
// switch and the owner, the caption and the name check.

#include "frmAddEditTrigger.h"
#include "ui_frmAddEditTrigger.h"

#include "CDatabaseSchema.h"
#include "CNamingConvention.h"
#include "CObjectNameBoxes.h"
#include "CTrigger.h"
#include "modCheckConstraintEditorRules.h"
#include "modDialogControls.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QSignalBlocker>

using textconstants::CRLF;

namespace {

// Runs the name part of the trigger editor: it ties the name boxes, the custom switch and the
// owner box to the live trigger record and builds the name that the caption and the name check
// share. WireNameBoxes has to run first, because it creates m_names, which RootLimit and
// LoadTriggerName use. LoadTriggerName carries the record into the boxes, while the callbacks
// given to CObjectNameBoxes store the owner and renew the boxes and the caption. GetNewTriggerName
// composes the name from the boxes as they stand.
const QString kTriggerKind = QStringLiteral("Trigger");

} // namespace

// An empty owner drops the dot as well: adding with owner dbo and name trgA gives "Add Trigger
// dbo.trgA", and editing without an owner gives "Edit Trigger trgA".
QString frmAddEditTrigger::TriggerCaption(bool add, const QString& owner, const QString& name)
{
    return (add ? QStringLiteral("Add Trigger ") : QStringLiteral("Edit Trigger ")) +
           (owner.isEmpty() ? name : owner + QStringLiteral(".") + name);
}

int frmAddEditTrigger::RootLimit() const
{
    return m_names->RootLimit();
}

void frmAddEditTrigger::WireNameBoxes()
{
    Ui::frmAddEditTrigger& ui = *m_ui;
    CObjectNameBoxes::Adapter names;
    names.BindRecord([this] { return clsTrigger(); }, &CTrigger::udtTriggerProperties, &CTrigger::setUdtTriggerProperties,
                     &udtTriggerProperties::udtCustomNamingItem);
    names.reload = [this] { LoadTriggerName(); };
    names.caption = [this] { UpdateTriggerNameInCaption(); };
    // The owner as it is typed, without the spaces at its ends.
    names.writeOwner = [this](const QString& text) {
        // Looked up on every call instead of being captured, so the callback holds no trigger
        // pointer from an earlier moment; with no trigger it reports false.
        CTrigger* trigger = clsTrigger();
        if (trigger == nullptr)
            return false;
        udtTriggerProperties record = trigger->udtTriggerProperties();
        const QString owner = checkconstrainteditor::ConditionToStore(text);
        // The record is a copy, so a new owner counts only once the whole record is set back; an
        // owner equal to the stored one writes nothing and still returns true.
        if (!IsSameText(owner, record.strOwner, 0)) {
            record.strOwner = owner;
            trigger->setUdtTriggerProperties(record);
        }
        return true;
    };
    names.busy = [this](bool busy) { SetBusy(busy); };
    names.markChanged = [this] { setDirty(true); };
    CObjectNameBoxes::Options options;
    options.kind = kTriggerKind;
    options.prefixPassing = QStringLiteral("#");
    options.suffixPassing = QStringLiteral("%#");
    options.trimming = CObjectNameBoxes::Trimming::SpacesWhenPadded;
    // The helper gets the address of the form's own flag, so both work on one state and the flag
    // has to live as long as m_names.
    options.guard = &m_blnUpdating;
    m_names = std::make_unique<CObjectNameBoxes>(
        *this, *new CFocusTracker(this),
        CObjectNameBoxes::Boxes{ui.txtPrefix, ui.txtTriggerRootName, ui.txtSuffix, ui.chkUseCustomName, ui.txtOwner},
        std::move(names), options);
}

void frmAddEditTrigger::LoadTriggerName()
{
    try {
        CTrigger* trigger = clsTrigger();
        if (trigger == nullptr)
            return;
        Ui::frmAddEditTrigger& ui = *m_ui;
        const auto filling = m_names->Filling();
        const udtTriggerProperties record = trigger->udtTriggerProperties();
        {
            // Blocked so that showing the stored switch is not taken for a click; the inner block
            // ends this before the other boxes are filled.
            const QSignalBlocker quiet(ui.chkUseCustomName);
            ui.chkUseCustomName->setChecked(record.blnUseCustomName);
        }
        ui.txtOwner->setText(record.strOwner);
        // Filling the owner box can set off its change signal, so the trigger is looked up again
        // before it is used.
        if ((trigger = clsTrigger()) == nullptr)
            return;
        // Captured by value below, so the root limit needs only this count and the prefix and
        // suffix handed in, not the trigger.
        const int32_t count = m_dbsSourceDatabaseSchema->GetTriggerReferenceCount(trigger->lngParentTableID());
        m_names->Show(m_dbsSourceDatabaseSchema->clsNamingConvention(), kTriggerKind,
                      [count](const QString& prefix, const QString& suffix) {
                          return checkconstrainteditor::CheckConstraintRootLimit(
                              static_cast<int32_t>(prefix.size()), static_cast<int32_t>(suffix.size()), count);
                      });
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
        // Without a trigger or a naming convention there is nothing to build from and the caller
        // gets an empty name, which is why ValidName tests for one before it looks at the first
        // character.
        if (trigger == nullptr || convention == nullptr)
            return QString();
        const Ui::frmAddEditTrigger& ui = *m_ui;
        const QString root = SuperTrim(ui.txtTriggerRootName->text());
        // A custom name takes the prefix and suffix from the boxes, so unsaved typing shows at
        // once; otherwise the convention is asked by kind alone and the two boxes play no part.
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

// Appends a line for each failed rule instead of stopping at the first, so the user can see them
// together, and keeps the text already in problems.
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
