// How a trigger is filled: through the trigger editor (add and edit), without
// a dialog, from a trigger of another document (paste) and from a trigger
// read out of a live database (reverse engineering).

#include "CTrigger.h"

#include "CDatabaseSchema.h"
#include "ICodeObjectDialogs.h"
#include "IUserInterface.h"
#include "modElementValues.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>

namespace {

// Whether the ID names a table or, failing that, a view of the document.
bool IsTableOrView(const CDatabaseSchema* document, int32_t objectID, bool& isTable)
{
    if (!document)
        return false;
    if (document->IsValidTableID(objectID)) {
        isTable = true;
        return true;
    }
    if (document->IsValidViewID(objectID)) {
        isTable = false;
        return true;
    }
    return false;
}

} // namespace

bool CTrigger::RunTriggerEditor(bool add)
{
    if (RunLiveEditor(AvailableDialog(CodeObjectDialogs().NewAddEditTrigger(), "frmAddEditTrigger"), add, m_dbsParent, m_lngTriggerID) != 1)
        return false;
    m_blnDirty = true;
    return true;
}

bool CTrigger::AddTrigger(int32_t& parentID)
{
    m_blnBeingEdited = true;
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        bool isTable = false;
        if (!IsTableOrView(m_dbsParent, parentID, isTable))
            parentID = 0;
        if (parentID <= 0) {
            m_lngParentTableID = 0;
            m_properties.lngReferenceCount = 1;
        } else {
            m_lngParentTableID = parentID;
            m_properties.lngReferenceCount = m_dbsParent->GetTriggerReferenceCount(parentID) - 1;
            UpdateTriggerName(false);
        }
        if (m_dbsParent)
            m_properties.blnUseCustomName = m_dbsParent->blnSchemaUseCustomNames();
        return RunTriggerEditor(true);
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::AddTrigger"));
        return false;
    }
}

bool CTrigger::AddTriggerSilently(int32_t parentID)
{
    m_blnBeingEdited = true;
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        bool isTable = false;
        if (!IsTableOrView(m_dbsParent, parentID, isTable))
            return false;
        m_lngParentTableID = parentID;
        m_properties.lngReferenceCount = m_dbsParent->GetTriggerReferenceCount(parentID) - 1;
        m_properties.blnUseCustomName = false;
        UpdateTriggerName(false);
        m_properties.blnInsert = true;
        m_properties.blnUpdate = true;
        m_properties.blnDelete = true;
        m_properties.strTriggerSQL = QStringLiteral("PRINT 'This is a Trigger: ") + strTriggerName()
            + QStringLiteral("'");
        m_properties.enuActivationType = isTable ? enuActivationAfter : enuActivationInsteadOf;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::AddTriggerSilently"));
        return false;
    }
}

bool CTrigger::EditTrigger()
{
    m_blnBeingEdited = true;
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        return RunTriggerEditor(false);
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::EditTrigger"));
        return false;
    }
}

bool CTrigger::PasteTrigger(const CTrigger* source, CDatabaseSchema* target, int32_t parentID)
{
    try {
        if (!source || !target)
            return false;
        bool isTable = false;
        if (!IsTableOrView(target, parentID, isTable))
            return false;
        SetDatabaseSchema(target, target->lngNewSchemaObjectIndex(), true);
        m_lngParentTableID = parentID;
        // The source's own naming travels with it: a custom prefix and suffix
        // stay.
        const ::udtTriggerProperties record = source->udtTriggerProperties();
        m_properties.blnUseCustomName = record.blnUseCustomName;
        // Named and numbered as a load of the saved document does it; the
        // trigger stands in the collection already, the last on its parent.
        StoreReadRecord(record, target->GetTriggerReferenceCount(parentID) - 1);
        m_blnBeingEdited = false;
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::PasteTrigger"));
        return false;
    }
}

bool CTrigger::ReverseEngineerTrigger(int32_t parentID, ::udtTriggerProperties& record)
{
    m_blnBeingEdited = true;
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        bool isTable = false;
        if (!IsTableOrView(m_dbsParent, parentID, isTable)) {
            ReportReverseEngineeringErrors(QStringLiteral("CTrigger::ReverseEngineerTrigger"), record.strRootName,
                                           QStringLiteral("Table/View ID not found: ") + QString::number(parentID));
            return false;
        }
        m_lngParentTableID = parentID;
        // Named as a file's reader names it (its root checked under the
        // first number, then numbered among its parent's triggers), so that
        // the saved document reopens under the same names.
        int32_t ordinal = m_dbsParent->GetTriggerReferenceCount(parentID) - 1;
        record.lngReferenceCount = 1;
        record.strTriggerSQL = ExtractTriggerASTextFromCreateText(record.strTriggerSQL);
        ::udtTriggerProperties written = record;
        WriteWholeRecord(written);
        // A catalog name passes the same cleaning and repair as a typed one.
        UpdateTriggerName(true);
        setLngReferenceCount(ordinal);
        record.lngReferenceCount = m_properties.lngReferenceCount;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::ReverseEngineerTrigger"));
        return false;
    }
}
