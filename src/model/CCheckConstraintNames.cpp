// The check constraint's names: the full name built from a root name and the
// ordinal through the convention's "CheckConstraint" item or the
// constraint's own item, the root-name tests and repairs (on the object-name
// rules, within 128 characters), and the rebuild that follows the table and
// reports the name to the document.

#include "CCheckConstraint.h"
#include "CCheckConstraintInternal.h"

#include "CDatabaseSchema.h"
#include "CTable.h"
#include "modObjectNames.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>

using checkconstraintdetail::CheckConstraintKind;
using checkconstraintdetail::MaximumCheckConstraintNameLength;

// Builds the full name and falls back to the bare root name when none can be built. The item is a
// non-const reference that is handed on to BuildFullName, so the callers here pass a copy and keep
// their own item unchanged.
QString CCheckConstraint::BuildCheckConstraintName(const QString& rootName, bool useCustomName,
                                                   udtNamingConventionItem& item, int32_t ordinal) const
{
    try {
        QString fullName;
        if (!objectnames::BuildFullName(NamingConvention(), CheckConstraintKind, rootName, useCustomName, item,
                                        ordinal, fullName))
            return rootName;
        return fullName;
    } catch (...) {
        ReportFailure(QStringLiteral("CCheckConstraint::BuildCheckConstraintName"));
        return rootName;
    }
}

// The full name is not stored but built on each call from the root name, the custom flag, the
// naming item and the ordinal. A change to one of these changes the name at once, but the document
// hears of it only through ReportName.
QString CCheckConstraint::strCheckConstraintName() const
{
    try {
        udtNamingConventionItem item = m_properties.udtNamingItem;
        return BuildCheckConstraintName(m_properties.strRootName, m_properties.blnUseCustomName, item,
                                        m_properties.lngReferenceCount);
    } catch (...) {
        ReportFailure(QStringLiteral("CCheckConstraint::strCheckConstraintName::Get"));
        return QString();
    }
}

QString CCheckConstraint::PrefixInUse(bool useCustomName, const udtNamingConventionItem& item) const
{
    return objectnames::PrefixInUse(NamingConvention(), CheckConstraintKind, useCustomName, item);
}

// Tests the root name and the full name built from it, then asks the document whether another
// object has that full name. The constraint's own ID goes along so that it is not its own
// duplicate. Without a document the last test is left out.
bool CCheckConstraint::IsValidCheckConstraintRootName(const QString& rootName, bool useCustomName,
                                                      const udtNamingConventionItem& item, int32_t ordinal) const
{
    try {
        if (rootName.isEmpty())
            return false;
        udtNamingConventionItem namingItem = item;
        const QString fullName = BuildCheckConstraintName(rootName, useCustomName, namingItem, ordinal);
        // A root may begin with a digit when a prefix stands before it.
        const bool passes =
            objectnames::PassesNameRules(rootName, fullName, MaximumCheckConstraintNameLength,
                                         [&] { return !PrefixInUse(useCustomName, item).isEmpty(); });
        if (!passes)
            return false;
        return !(m_dbsParent && m_dbsParent->IsDuplicateObjectName(fullName, m_lngCheckConstraintID));
    } catch (...) {
        ReportFailure(QStringLiteral("CCheckConstraint::IsValidCheckConstraintRootName"));
        return false;
    }
}

// Returns a valid root name unchanged; otherwise it is cleaned, then cut, then numbered. The
// duplicate repair has to be last because cleaning and cutting can produce a name that is already
// taken. It gets the length limit too, so that numbering does not undo the cut.
QString CCheckConstraint::RepairInvalidCheckConstraintRootName(const QString& rootName, bool useCustomName,
                                                               const udtNamingConventionItem& item,
                                                               int32_t ordinal) const
{
    QString root = rootName;
    try {
        if (IsValidCheckConstraintRootName(rootName, useCustomName, item, ordinal))
            return rootName;
        // Without a prefix the root name opens the full name, so the cleaning is told that nothing
        // stands before it.
        root = objectnames::CleanRootName(rootName, PrefixInUse(useCustomName, item).isEmpty());
        root = LimitCheckConstraintRootNameLength(root, useCustomName, item, ordinal);
        return RepairDuplicateCheckConstraintRootName(root, useCustomName, item, ordinal);
    } catch (...) {
        ReportFailure(QStringLiteral("CCheckConstraint::RepairInvalidCheckConstraintRootName"));
        // Hands back the root name as far as it was repaired before the failure, not the one
        // passed in.
        return root;
    }
}

QString CCheckConstraint::RepairDuplicateCheckConstraintRootName(const QString& rootName, bool useCustomName,
                                                                 const udtNamingConventionItem& item,
                                                                 int32_t ordinal) const
{
    try {
        return AppendCountToDuplicateRootName(rootName, useCustomName, item, ordinal);
    } catch (...) {
        ReportFailure(QStringLiteral("CCheckConstraint::RepairDuplicateCheckConstraintRootName"));
        return rootName;
    }
}

QString CCheckConstraint::AppendCountToDuplicateRootName(const QString& rootName, bool useCustomName,
                                                         const udtNamingConventionItem& item, int32_t ordinal) const
{
    try {
        // Without a document there are no other names to collide with.
        if (!m_dbsParent)
            return rootName;
        // Each candidate is built from a fresh copy of the item, so one attempt cannot influence
        // the next.
        const auto fullNameOf = [&](const QString& root) {
            udtNamingConventionItem namingItem = item;
            return BuildCheckConstraintName(root, useCustomName, namingItem, ordinal);
        };
        // Names collide as full names, so the root name alone is not looked at.
        const auto isTaken = [this](const QString&, const QString& fullName) {
            return m_dbsParent->IsDuplicateObjectName(fullName, m_lngCheckConstraintID);
        };
        // Check constraints may use the whole length with a numbered ending.
        return objectnames::RepairDuplicateRootName(rootName, fullNameOf, isTaken, MaximumCheckConstraintNameLength)
            .value_or(rootName);
    } catch (...) {
        ReportFailure(QStringLiteral("CCheckConstraint::AppendCountToDuplicateRootName"));
        return rootName;
    }
}

// The limit holds for the full name, so the root gets what the additions leave. If "Orders" (6
// characters) becomes "CK_Orders_1" (11), the overhead is 5 and the root may have 128 - 5 = 123
// characters.
QString CCheckConstraint::LimitCheckConstraintRootNameLength(const QString& rootName, bool useCustomName,
                                                             const udtNamingConventionItem& item,
                                                             int32_t ordinal) const
{
    try {
        udtNamingConventionItem namingItem = item;
        const qsizetype overhead =
            BuildCheckConstraintName(rootName, useCustomName, namingItem, ordinal).size() - rootName.size();
        return objectnames::CutRootToLimit(rootName, overhead, MaximumCheckConstraintNameLength).value_or(rootName);
    } catch (...) {
        ReportFailure(QStringLiteral("CCheckConstraint::LimitCheckConstraintRootNameLength"));
        return rootName;
    }
}

// Tells the document the present full name, together with whether the constraint is still being
// edited.
void CCheckConstraint::ReportName() const
{
    if (m_dbsParent)
        m_dbsParent->SyncronizeObjectName(enuSchemaObjectCheckConstraint, m_lngCheckConstraintID,
                                          strCheckConstraintName(), QString(), m_blnBeingEdited);
}

// Brings the root name up to date and reports the full name. A custom name is repaired in place,
// but while it is being edited only when forced. Any other name is taken from the table: after a
// rename from Orders to Invoices the root "Orders" no longer matches and becomes the repaired
// "Invoices".
void CCheckConstraint::UpdateCheckConstraintName(bool force)
{
    RaiseChangeCounter();
    // A call that arrives while a rename is under way does nothing more than raise the counter;
    // the outer call finishes the work and reports the name.
    if (m_blnUpdatingName)
        return;
    m_blnUpdatingName = true;
    const auto restore = qScopeGuard([this] { m_blnUpdatingName = false; });
    try {
        if (m_properties.blnUseCustomName) {
            if (!m_blnBeingEdited || force)
                m_properties.strRootName =
                    RepairInvalidCheckConstraintRootName(m_properties.strRootName, true, m_properties.udtNamingItem,
                                                         m_properties.lngReferenceCount);
        } else if (HasValidParentTable()) {
            const QString tableName = tblParentTable()->strTableName();
            // A root that already matches the table's name is left alone unless forced, which
            // spares the repair and its search for duplicates.
            if (!IsSameText(tableName, m_properties.strRootName, 0) || force)
                m_properties.strRootName =
                    RepairInvalidCheckConstraintRootName(tableName, false, m_properties.udtNamingItem,
                                                         m_properties.lngReferenceCount);
        }
        // Reported even when the root name did not change, since the full name also depends on the
        // ordinal and the naming item.
        ReportName();
    } catch (...) {
        ReportFailure(QStringLiteral("CCheckConstraint::UpdateCheckConstraintName"));
    }
}
