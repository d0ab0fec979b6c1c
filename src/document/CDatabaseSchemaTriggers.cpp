// The trigger collection's commands: adding through the editor on a table
// or view, inserting and moving in the creation order, editing, deleting and
// the manage dialog, over the collection pattern of
// CDatabaseSchemaCodeObjectsInternal.h, keeping every trigger's number among
// its parent's triggers. The collection itself, its lookups, the numbering
// and its container are in CDatabaseSchemaCodeObjects.cpp.

#include "CDatabaseSchemaCodeObjectsInternal.h"
#include "CDatabaseSchemaDeletingInternal.h"
#include "CDatabaseSchemaState.h"

namespace pattern = codeobjectcollection;

// Triggers keep their numbers per table or view: a deletion lowers the
// numbers of the parent's later triggers, a move renumbers them all and
// reloads the explorer; changed flags stay as they were.
bool CDatabaseSchema::ManageTriggers()
{
    return pattern::Manage<CTrigger>(*this);
}

bool CDatabaseSchema::InsertTriggerByCreationOrder(int32_t referenceID, bool after, int32_t parentObjectID)
{
    return pattern::InsertByCreationOrder(
        m_clsTriggers, referenceID, after, [&] { return AddTrigger(parentObjectID); },
        [this](int32_t from, int32_t to) { return MoveTriggerCreationOrder(from, to); });
}

bool CDatabaseSchema::AddTrigger(int32_t parentObjectID)
{
    // The trigger numbers itself on its parent (an ID of no table or view
    // counts as none) before its editor opens.
    return pattern::AddObject(*this, m_clsTriggers, m_state->udtNewTrigger, [parentObjectID](CTrigger& trigger) {
        int32_t parentID = parentObjectID;
        return trigger.AddTrigger(parentID);
    });
}

void CDatabaseSchema::GetNewTriggerInformation(QString& name, int32_t& triggerID) const
{
    name = m_state->udtNewTrigger.strName;
    triggerID = m_state->udtNewTrigger.lngID;
}

bool CDatabaseSchema::EditTrigger(int32_t triggerID, QString& name)
{
    return pattern::EditObject(*this, m_clsTriggers, triggerID, name);
}

bool CDatabaseSchema::DeleteTrigger(int32_t triggerID, bool confirm)
{
    try {
        const int32_t position = GetTriggerIndexFromID(triggerID);
        if (position <= 0)
            return false;
        const CTrigger* trigger = clsTrigger(position);
        if (!DocumentDeleting::ConfirmDeleteTrigger(*this, confirm, trigger->strTriggerName()))
            return false;
        const int32_t parentID = trigger->lngParentTableID();
        pattern::RemoveObjectAt(*this, m_clsTriggers, position);
        // The parent's later triggers move down one number (and take their
        // new names), each keeping its changed flag.
        for (int32_t i = position; i <= lngTriggerCount(); ++i) {
            CTrigger* later = m_clsTriggers.Item(i);
            if (later->lngParentTableID() != parentID)
                continue;
            const bool dirty = later->blnDirty();
            int32_t number = later->lngReferenceCount() - 1;
            later->setLngReferenceCount(number);
            later->setBlnDirty(dirty);
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteTrigger"));
        return false;
    }
}

bool DocumentDeleting::ConfirmDeleteTrigger(CDatabaseSchema& document, bool confirm, const QString& name)
{
    return pattern::ConfirmDelete<CTrigger>(document, confirm, name);
}

bool CDatabaseSchema::MoveTriggerCreationOrder(int32_t fromIndex, int32_t toIndex)
{
    try {
        if (!pattern::MoveObject(*this, m_clsTriggers, fromIndex, toIndex))
            return false;
        // Numbers follow the new order (also after a move onto itself), and
        // the explorer lists the triggers anew, keeping its selection.
        ResetTriggerReferences();
        ISchemaExplorer* explorer = nullptr;
        if (GetTargetFormSchemaExplorer(explorer))
            explorer->LoadSchemaExplorer(true);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::MoveTriggerCreationOrder"));
        return false;
    }
}
