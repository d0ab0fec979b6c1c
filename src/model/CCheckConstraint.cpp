// The check constraint's state: construction and clearing, binding to the
// document, the copy, the properties record with its scrubbing, and the
// table and ordinal it holds.

#include "CCheckConstraint.h"
#include "CCheckConstraintInternal.h"

#include "CDatabaseSchema.h"
#include "CTable.h"
#include "modApplicationSettings.h"
#include "modObjectNames.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

using checkconstraintdetail::CheckConstraintKind;

// Clear leaves the changed flag alone, so it is set here: a new constraint counts as changed until
// a save clears the flag or a copy overwrites it.
CCheckConstraint::CCheckConstraint()
{
    Clear();
    m_blnDirty = true;
}

CCheckConstraint::~CCheckConstraint()
{
    // Clear still has the document pointer at this point and raises its change counter, so a bound
    // constraint must be destroyed before its document.
    Clear();
}

// Without a document there is no counter to raise, so unbound constraints pass through here
// silently.
void CCheckConstraint::RaiseChangeCounter() const
{
    if (m_dbsParent)
        m_dbsParent->RaiseChangeCounter(enuSchemaObjectCheckConstraint);
}

void CCheckConstraint::Clear()
{
    try {
        // Has to come before the pointer is dropped, since the counter is reached through
        // m_dbsParent.
        RaiseChangeCounter();
        m_dbsParent = nullptr;
        m_lngCheckConstraintID = 0;
        m_properties.blnUseCustomName = blnGlobalUseCustomNames();
        m_properties.strRootName.clear();
        m_properties.strCheckConstraintSQL.clear();
        m_blnBeingEdited = false;
        m_blnUpdatingName = false;
    } catch (...) {
        ReportFailure(QStringLiteral("CCheckConstraint::Clear"));
    }
}

void CCheckConstraint::CopyCheckConstraint(const CCheckConstraint& source, CDatabaseSchema* document)
{
    try {
        // Bound first, so that the counter raised next is the receiving document's and not that of
        // the document held before.
        m_dbsParent = document;
        RaiseChangeCounter();
        m_lngCheckConstraintID = source.m_lngCheckConstraintID;
        m_lngParentTableID = source.m_lngParentTableID;
        m_properties = source.m_properties;
        m_blnBeingEdited = source.m_blnBeingEdited;
        m_blnDirty = source.m_blnDirty;
    } catch (...) {
        ReportFailure(QStringLiteral("CCheckConstraint::CopyCheckConstraint"));
    }
}

void CCheckConstraint::SetDatabaseSchema(CDatabaseSchema* document, int32_t checkConstraintID,
                                         bool takeDocumentDefault)
{
    try {
        m_dbsParent = document;
        RaiseChangeCounter();
        m_lngCheckConstraintID = checkConstraintID;
        // Otherwise the flag stays as it was, for a new constraint the application default taken
        // by Clear.
        if (takeDocumentDefault && document)
            m_properties.blnUseCustomName = document->blnSchemaUseCustomNames();
        m_blnDirty = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CCheckConstraint::SetDatabaseSchema"));
    }
}

CNamingConvention* CCheckConstraint::NamingConvention() const
{
    return m_dbsParent ? m_dbsParent->clsNamingConvention() : nullptr;
}

// ---- Record ------------------------------------------------------------------------

::udtCheckConstraintProperties
CCheckConstraint::ScrubProperties(const ::udtCheckConstraintProperties& properties) const
{
    ::udtCheckConstraintProperties record = properties;
    try {
        // The third argument is true only when custom naming is being switched on: stored false
        // and incoming true gives true, while true and true gives false. The result therefore
        // depends on the record still held in m_properties.
        objectnames::ScrubNamingItem(NamingConvention(), CheckConstraintKind,
                                     record.blnUseCustomName && !m_properties.blnUseCustomName,
                                     record.udtNamingItem);
        record.strRootName = CleanString(record.strRootName, objectnames::NamePattern());
        if (record.lngReferenceCount < 1)
            record.lngReferenceCount = 1;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CCheckConstraint::ScrubProperties.  "));
    }
    // After a failure this is the record as far as it was scrubbed, not an empty one.
    return record;
}

bool CCheckConstraint::setUdtCheckConstraintProperties(::udtCheckConstraintProperties& properties)
{
    try {
        RaiseChangeCounter();
        const ::udtCheckConstraintProperties old = m_properties;
        // Scrubbing compares with the stored record, so it must run before m_properties is
        // overwritten below.
        const ::udtCheckConstraintProperties record = ScrubProperties(properties);
        properties = record;
        m_properties = record;
        // A change of letter case in the root is a rename; in the custom
        // prefix or suffix it is not.
        const bool renamed = !IsSameText(old.strRootName, record.strRootName, 0)
                             || old.blnUseCustomName != record.blnUseCustomName
                             || old.lngReferenceCount != record.lngReferenceCount
                             || !IsSameText(old.udtNamingItem.strPrefix, record.udtNamingItem.strPrefix, 1)
                             || !IsSameText(old.udtNamingItem.strSuffix, record.udtNamingItem.strSuffix, 1);
        // The new record is already stored, because the update is handed no record and works from
        // the members. A changed condition alone does not get here, nor does a prefix going from
        // "CK_" to "ck_"; both are still stored.
        if (renamed)
            UpdateCheckConstraintName(false);
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CCheckConstraint::udtCheckConstraintProperties::Let"));
        return false;
    }
}

// ---- Table and ordinal ----------------------------------------------------------------

CTable* CCheckConstraint::tblParentTable() const
{
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        // An unknown table is reported by the lookup.
        return m_dbsParent->clsTable(m_dbsParent->GetTableIndexFromID(m_lngParentTableID));
    } catch (...) {
        ReportFailureLine(QStringLiteral("CCheckConstraint::tblParentTable::Get(") + m_properties.strRootName
                          + QStringLiteral(").  "));
        return nullptr;
    }
}

bool CCheckConstraint::HasValidParentTable() const
{
    try {
        if (m_lngParentTableID <= 0 || !m_dbsParent)
            return false;
        // Walks the tables itself because the lookup used by tblParentTable reports an unknown ID,
        // and this test must stay silent.
        for (const CTable* table : m_dbsParent->Tables()) {
            if (table->lngTableID() == m_lngParentTableID)
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CCheckConstraint::HasValidParentTable"));
        return false;
    }
}

bool CCheckConstraint::SetParentTable(int32_t tableID)
{
    try {
        // Raised before the checks, so the counter moves even when the table is the current one or
        // is refused.
        RaiseChangeCounter();
        if (tableID == m_lngParentTableID)
            return true;
        if (!m_dbsParent || !m_dbsParent->IsValidTableID(tableID))
            return false;
        m_lngParentTableID = tableID;
        // Renumbering needs the new table ID in place, and the name needs the new ordinal for its
        // "#", so these three steps keep this order.
        m_dbsParent->ResetCheckConstraintReferences();
        UpdateCheckConstraintName(false);
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CCheckConstraint::SetParentTable"));
        return false;
    }
}

void CCheckConstraint::setLngReferenceCount(int32_t& value)
{
    try {
        RaiseChangeCounter();
        if (value < 1)
            value = 1;
        // The comparison uses the corrected value: 0 passed while 1 is stored becomes 1 for the
        // caller, and nothing is reported or marked changed.
        if (value == m_properties.lngReferenceCount)
            return;
        m_properties.lngReferenceCount = value;
        // The root name does not depend on the ordinal, so the full name is reported without
        // rebuilding the root.
        ReportName();
        m_blnDirty = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CCheckConstraint::lngReferenceCount::Let"));
    }
}
