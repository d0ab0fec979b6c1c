// The trigger's names: the full name built from a root name and the ordinal
// through the convention's "Trigger" item or the trigger's own item, the
// root-name tests and repairs (on the object-name rules, within 128
// characters), and the rebuild that reports the name to the document.

#include "CTrigger.h"
#include "CTriggerInternal.h"

#include "CDatabaseSchema.h"
#include "modObjectNames.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>

using triggerdetail::TriggerKind;

// Builds the full name for values that need not be stored yet, which lets the tests and repairs
// below try out candidates. The item is taken as a modifiable reference, so callers holding a
// const item pass a copy. If no name can be built, the bare root name is the result.
QString CTrigger::BuildTriggerName(const QString& rootName, bool useCustomName, udtNamingConventionItem& item,
                                   int32_t ordinal) const
{
    try {
        QString fullName;
        if (!objectnames::BuildFullName(NamingConvention(), TriggerKind, rootName, useCustomName, item, ordinal,
                                        fullName))
            return rootName;
        return fullName;
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::BuildTriggerName"));
        return rootName;
    }
}

QString CTrigger::strTriggerName() const
{
    try {
        // A copy, because the stored item must not change in a const getter. Unlike
        // BuildTriggerName, this one works on the stored properties and takes the stored reference
        // count as ordinal.
        udtNamingConventionItem item = m_properties.udtCustomNamingItem;
        QString fullName;
        if (!objectnames::BuildFullName(NamingConvention(), TriggerKind, m_properties.strRootName,
                                        m_properties.blnUseCustomName, item, m_properties.lngReferenceCount,
                                        fullName))
            return m_properties.strRootName;
        return fullName;
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::strTriggerName::Get"));
        return QString();
    }
}

QString CTrigger::PrefixInUse(bool useCustomName, const udtNamingConventionItem& item) const
{
    // An empty result means that the root name itself begins the full name. The validity test and
    // the cleaning both depend on that.
    return objectnames::PrefixInUse(NamingConvention(), TriggerKind, useCustomName, item);
}

bool CTrigger::IsValidTriggerRootName(const QString& rootName, bool useCustomName,
                                      const udtNamingConventionItem& item, int32_t ordinal) const
{
    try {
        if (rootName.isEmpty())
            return false;
        udtNamingConventionItem namingItem = item;
        const QString fullName = BuildTriggerName(rootName, useCustomName, namingItem, ordinal);
        // The rules see both names, as the length and the characters of the full name count too.
        // The prefix is handed over as a function and looked up only when the rules ask for it.
        const bool passes = objectnames::PassesNameRules(
            rootName, fullName, objectnames::MaximumNameLength,
            [&] { return !PrefixInUse(useCustomName, item).isEmpty(); });
        if (!passes)
            return false;
        // The full name is what must be unique in the document, not the root. The trigger's own ID
        // goes along so that its own entry can be told from others. Without a document this test
        // is skipped and the name passes.
        return !(m_dbsParent && m_dbsParent->IsDuplicateObjectName(fullName, m_lngTriggerID));
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::IsValidTriggerRootName"));
        return false;
    }
}

QString CTrigger::RepairInvalidTriggerRootName(const QString& rootName, bool useCustomName,
                                               const udtNamingConventionItem& item, int32_t ordinal) const
{
    // Declared outside the try block so that the handler can return the root as far as it was
    // repaired.
    QString root = rootName;
    try {
        if (IsValidTriggerRootName(rootName, useCustomName, item, ordinal))
            return rootName;
        // The order matters: cleaning and cutting can both produce a name that is already in use,
        // so duplicates are dealt with last.
        root = objectnames::CleanRootName(rootName, PrefixInUse(useCustomName, item).isEmpty());
        root = LimitTriggerRootNameLength(root, useCustomName, item, ordinal);
        return RepairDuplicateTriggerRootName(root, useCustomName, item, ordinal);
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::RepairInvalidTriggerRootName"));
        return root;
    }
}

QString CTrigger::RepairDuplicateTriggerRootName(const QString& rootName, bool useCustomName,
                                                 const udtNamingConventionItem& item, int32_t ordinal) const
{
    try {
        if (!m_dbsParent)
            return rootName;
        // Candidates are roots, but they are compared by the full name each would give. The item
        // is copied anew for every candidate, so one attempt cannot influence the next.
        const auto fullNameOf = [&](const QString& root) {
            udtNamingConventionItem namingItem = item;
            return BuildTriggerName(root, useCustomName, namingItem, ordinal);
        };
        const auto isTaken = [this](const QString&, const QString& fullName) {
            return m_dbsParent->IsDuplicateObjectName(fullName, m_lngTriggerID);
        };
        // When no free name is found, the root comes back unchanged.
        return objectnames::RepairDuplicateRootName(rootName, fullNameOf, isTaken, objectnames::MaximumNameLength)
            .value_or(rootName);
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::RepairDuplicateTriggerRootName"));
        return rootName;
    }
}

QString CTrigger::LimitTriggerRootNameLength(const QString& rootName, bool useCustomName,
                                             const udtNamingConventionItem& item, int32_t ordinal) const
{
    try {
        udtNamingConventionItem namingItem = item;
        // The overhead is what prefix, suffix and ordinal add to the root. If a root of 6
        // characters gives a full name of 9, the overhead is 3, and 125 of the 128 characters
        // remain for the root.
        const qsizetype overhead =
            BuildTriggerName(rootName, useCustomName, namingItem, ordinal).size() - rootName.size();
        return objectnames::CutRootToLimit(rootName, overhead, objectnames::MaximumNameLength).value_or(rootName);
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::LimitTriggerRootNameLength"));
        return rootName;
    }
}

void CTrigger::ReportName() const
{
    if (m_dbsParent)
        m_dbsParent->SyncronizeObjectName(enuSchemaObjectTrigger, m_lngTriggerID, strTriggerName(), QString(),
                                          m_blnBeingEdited);
}

void CTrigger::UpdateTriggerName(bool force)
{
    // Reporting the name calls into the document. If that leads back here for the same trigger,
    // the flag ends the second call at once instead of letting the two call each other without
    // end.
    if (m_blnUpdatingTriggerName)
        return;
    m_blnUpdatingTriggerName = true;
    const auto restore = qScopeGuard([this] { m_blnUpdatingTriggerName = false; });
    try {
        if (m_properties.blnUseCustomName) {
            // A custom root name belongs to the user, so it is left alone during editing unless
            // the caller forces the repair.
            if (!m_blnBeingEdited || force)
                m_properties.strRootName =
                    RepairInvalidTriggerRootName(m_properties.strRootName, true, m_properties.udtCustomNamingItem,
                                                 m_properties.lngReferenceCount);
        } else {
            bool isTable = false;
            if (HasValidParentTable(isTable)) {
                const QString parentName = strParentTableName();
                // Without a custom name the root follows the parent: when the parent Customer
                // becomes Client, the root does too, if that name is valid. A root that a repair
                // has altered differs from the parent's name, so it is worked out again from that
                // name on each call.
                if (!IsSameText(parentName, m_properties.strRootName, 0) || force)
                    m_properties.strRootName =
                        RepairInvalidTriggerRootName(parentName, false, m_properties.udtCustomNamingItem,
                                                     m_properties.lngReferenceCount);
            }
        }
        // Reported even when the root stayed the same, because prefix, suffix or ordinal may have
        // changed the full name.
        ReportName();
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::UpdateTriggerName"));
    }
}
