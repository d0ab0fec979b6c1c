// The trigger's state: construction and clearing, binding to the document,
// the ordinal, the copy, and the properties record with its scrubbing.

#include "CTrigger.h"
#include "CTriggerInternal.h"

#include "CDatabaseSchema.h"
#include "modApplicationSettings.h"
#include "modObjectNames.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

using triggerdetail::TriggerKind;

// Keeps a trigger's state and takes in new property records. Binding to a document clears the old
// state first and then sets the parent and ID. Records from outside go through WriteProperties,
// which lets the activation type and event setters act first, scrubs the rest, stores it and
// updates the name when a part of it changed. WriteWholeRecord and StoreReadRecord build on that
// path with a fallback and a separate ordinal step, while CopyTrigger bypasses it and takes over
// another trigger's state as it stands.
CTrigger::CTrigger()
{
    Clear();
    m_blnDirty = true;
}

CTrigger::~CTrigger()
{
    Clear();
}

// Returns the trigger to an unbound AFTER INSERT trigger with ordinal 1. The dirty flag is not
// touched here, so the constructor and SetDatabaseSchema set it themselves afterwards.
void CTrigger::Clear()
{
    try {
        m_dbsParent = nullptr;
        m_lngTriggerID = 0;
        m_properties.strRootName.clear();
        m_properties.strTriggerSQL.clear();
        m_properties.blnUseCustomName = blnGlobalUseCustomNames();
        m_properties.lngReferenceCount = 1;
        m_properties.enuActivationType = enuActivationAfter;
        m_properties.blnInsert = true;
        m_properties.blnUpdate = false;
        m_properties.blnDelete = false;
        m_blnUpdatingTriggerName = false;
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::Clear"));
    }
}

void CTrigger::SetDatabaseSchema(CDatabaseSchema* document, int32_t triggerID, bool takeDocumentDefault)
{
    try {
        // Must come before the assignments below, since it resets the parent and the ID. It also
        // loads the application-wide custom name setting, which stays in force unless the
        // document's own is asked for.
        Clear();
        m_dbsParent = document;
        m_lngTriggerID = triggerID;
        if (m_dbsParent)
            m_dbsParent->RaiseChangeCounter(enuSchemaObjectTrigger);
        if (takeDocumentDefault && document)
            m_properties.blnUseCustomName = document->blnSchemaUseCustomNames();
        m_blnDirty = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::SetDatabaseSchema"));
    }
}

CDatabaseSchema* CTrigger::dbsParent() const
{
    return m_dbsParent;
}

// Null while the trigger is bound to no document.
CNamingConvention* CTrigger::NamingConvention() const
{
    return m_dbsParent ? m_dbsParent->clsNamingConvention() : nullptr;
}

// The ordinal is at least 1, and a lower value is corrected in the caller's variable too. If the
// corrected value equals the stored one, nothing is reported or marked dirty: 0 passed to a
// trigger at 1 changes nothing here.
void CTrigger::setLngReferenceCount(int32_t& value)
{
    try {
        if (value < 1)
            value = 1;
        if (value == m_properties.lngReferenceCount)
            return;
        m_properties.lngReferenceCount = value;
        ReportName();
        m_blnDirty = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::lngReferenceCount::Let"));
    }
}

// The parent comes from the argument, not from the source, so a trigger can be copied into another
// document. The dirty flag is the source's, and no change counter is raised or name rebuilt here.
void CTrigger::CopyTrigger(const CTrigger& source, CDatabaseSchema* document)
{
    try {
        m_dbsParent = document;
        m_lngTriggerID = source.m_lngTriggerID;
        m_lngParentTableID = source.m_lngParentTableID;
        // A restore mostly finds the same texts: only a change is written.
        if (!(m_properties == source.m_properties))
            m_properties = source.m_properties;
        m_blnBeingEdited = source.m_blnBeingEdited;
        m_blnDirty = source.m_blnDirty;
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::CopyTrigger"));
    }
}

// ---- Record ------------------------------------------------------------------------

::udtTriggerProperties CTrigger::ScrubProperties(const ::udtTriggerProperties& properties) const
{
    ::udtTriggerProperties record = properties;
    try {
        // The third argument is true only when the record switches custom names on for a trigger
        // that does not use them yet. It compares with the stored properties, so scrubbing has to
        // run before the new ones are written.
        objectnames::ScrubNamingItem(NamingConvention(), TriggerKind,
                                     record.blnUseCustomName && !m_properties.blnUseCustomName,
                                     record.udtCustomNamingItem);
        record.strOwner = CleanString(record.strOwner, objectnames::NamePattern());
        if (record.lngReferenceCount < 1)
            record.lngReferenceCount = 1;
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::ScrubProperties"));
    }
    return record;
}

bool CTrigger::setUdtTriggerProperties(::udtTriggerProperties& properties)
{
    return WriteProperties(properties);
}

// Returns false when the activation type is refused, before the events, names or SQL text are
// touched. On success the caller's record is replaced by the scrubbed one.
bool CTrigger::WriteProperties(::udtTriggerProperties& properties)
{
    try {
        // Kept for the rename test at the end, when the stored fields already hold the new values.
        const ::udtTriggerProperties old = m_properties;
        const bool show = !m_blnBeingEdited;
        if (!SetActivationType(properties.enuActivationType, show))
            return false;
        SetInsert(properties.blnInsert, show);
        SetUpdate(properties.blnUpdate, show);
        SetDelete(properties.blnDelete, show);
        const ::udtTriggerProperties record = ScrubProperties(properties);
        if (m_dbsParent)
            m_dbsParent->RaiseChangeCounter(enuSchemaObjectTrigger);
        // Fields are copied one at a time because the activation type and the three events were
        // already handled by their setters; assigning the whole record would overwrite what those
        // decided.
        m_properties.blnUseCustomName = record.blnUseCustomName;
        m_properties.strRootName = record.strRootName;
        m_properties.strOwner = record.strOwner;
        m_properties.strTriggerSQL = record.strTriggerSQL;
        m_properties.udtCustomNamingItem = record.udtCustomNamingItem;
        m_properties.lngReferenceCount = record.lngReferenceCount;
        properties = record;
        // A change of letter case in the root is a rename; in the custom
        // prefix or suffix it is not.
        const bool renamed =
            old.strRootName != record.strRootName || old.blnUseCustomName != record.blnUseCustomName
            || !IsSameText(old.udtCustomNamingItem.strPrefix, record.udtCustomNamingItem.strPrefix, 1)
            || !IsSameText(old.udtCustomNamingItem.strSuffix, record.udtCustomNamingItem.strSuffix, 1)
            || old.lngReferenceCount != record.lngReferenceCount;
        if (renamed)
            UpdateTriggerName(false);
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::udtTriggerProperties::Let"));
        return false;
    }
}

// Tries once more as an AFTER trigger when the first write fails, so that a refused activation
// type does not cost the rest of the record. A record that was AFTER already is not retried, as
// the second attempt would be the same.
void CTrigger::WriteWholeRecord(::udtTriggerProperties& properties)
{
    if (WriteProperties(properties) || properties.enuActivationType == enuActivationAfter)
        return;
    // The rule's own message has told why the trigger is AFTER.
    properties.enuActivationType = enuActivationAfter;
    WriteProperties(properties);
}

void CTrigger::StoreReadRecord(::udtTriggerProperties record, int32_t ordinal)
{
    // Scrubbing turns this 0 into 1, so the record is stored with ordinal 1 and the real one
    // follows through the setter. With ordinal 3 the count goes from 1 to 3 and the name is
    // reported; with ordinal 1 the setter returns early.
    record.lngReferenceCount = 0;
    WriteWholeRecord(record);
    setLngReferenceCount(ordinal);
}
