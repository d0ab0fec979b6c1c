// The document's code objects: the trigger, stored-procedure and function
// collections with their lookups, clearing, copies and in-place restores,
// and what the code objects ask of the document.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaDeletingInternal.h"
#include "CDatabaseSchemaSnapshotInternal.h"
#include "CDatabaseSchemaLoadingInternal.h"

#include "CDatabaseSchemaContainers.h"
#include "CDatabaseSchemaKinds.h"
#include "CDatabaseSchemaAddingInternal.h"
#include "CDatabaseSchemaFileInternal.h"
#include "CForeignKey.h"
#include "CFunction.h"
#include "CStoredProcedure.h"
#include "CTable.h"
#include "CTrigger.h"
#include "CView.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

// ---- Triggers ------------------------------------------------------------------------

CTrigger* CDatabaseSchema::clsTrigger(int32_t index) const
{
    // Positions are 1-based throughout the collections, as the loops here show by running from
    // lngTriggerCount() down to 1.
    return ItemOrFailure(m_clsTriggers, index, QStringLiteral("CDatabaseSchema::clsTrigger::Get"), true);
}

// Answers a 1-based position, so 0 is free to mean that no trigger has the ID. EditObject in the
// shared pattern tests for that 0 before it touches the collection.
int32_t CDatabaseSchema::GetTriggerIndexFromID(int32_t triggerID) const
{
    return IndexFromIDOrReport(*this, m_clsTriggers, triggerID, QStringLiteral("CDatabaseSchema::GetTriggerIndexFromID"),
                               QStringLiteral("Trigger"));
}

// For an ID of 0 or less the test ends before the collection is asked, so triggerIndex keeps
// whatever the caller had in it. Read the position only after a true answer.
bool CDatabaseSchema::IsValidTriggerID(int32_t triggerID, int32_t& triggerIndex) const
{
    return triggerID > 0 && m_clsTriggers.IsValidID(triggerID, triggerIndex);
}

bool CDatabaseSchema::IsValidTriggerID(int32_t triggerID) const
{
    // The two-argument form needs somewhere to put the position; it is dropped here because this
    // caller wants only the yes or no.
    int32_t position = 0;
    return IsValidTriggerID(triggerID, position);
}

// 1 plus the number of triggers on the table or view (a trigger already
// in the collection counts itself).
int32_t CDatabaseSchema::GetTriggerReferenceCount(int32_t parentObjectID) const
{
    try {
        // Starting at 1 makes the answer the next free number for a trigger not yet in the
        // collection: with two triggers already on the parent it is 3. A caller that wants the
        // plain count subtracts 1, as ResetTriggerReferences does.
        int32_t count = 1;
        for (const CTrigger* trigger : m_clsTriggers) {
            if (trigger->lngParentTableID() == parentObjectID)
                ++count;
        }
        return count;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetTriggerReferenceCount"));
        // The same answer as for a parent without triggers. In ResetTriggerReferences it gives a
        // starting ordinal of 0, so the renumbering loop for that parent does not run.
        return 1;
    }
}

// Which actions the INSTEAD OF triggers of the parent, other than the
// asking one, take; true when any.
bool CDatabaseSchema::FindInsteadOfTriggers(int32_t parentObjectID, int32_t triggerID, bool& insert, bool& update,
                                            bool& remove) const
{
    // The outputs are cleared before the walk because the loop only ever turns them on; a value
    // left over from an earlier call would otherwise count as a trigger found.
    insert = false;
    update = false;
    remove = false;
    try {
        for (const CTrigger* trigger : m_clsTriggers) {
            // The asking trigger is left out so that its own actions do not count against it. An
            // ID that no trigger has leaves nothing out, so every trigger of the parent is looked
            // at.
            if (trigger->lngTriggerID() == triggerID || trigger->lngParentTableID() != parentObjectID)
                continue;
            const udtTriggerProperties properties = trigger->udtTriggerProperties();
            if (properties.enuActivationType != enuActivationInsteadOf)
                continue;
            // The flags gather over several triggers: one INSTEAD OF trigger for insert and
            // another for update and delete together set all three.
            insert = insert || properties.blnInsert;
            update = update || properties.blnUpdate;
            remove = remove || properties.blnDelete;
            // With all three flags on, no later trigger can change the answer.
            if (insert && update && remove)
                break;
        }
        return insert || update || remove;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::FindInsteadOfTriggers"));
        return false;
    }
}

bool CDatabaseSchema::DoesChildTableHaveForeignKeyWithUpdateCascade(int32_t tableID) const
{
    try {
        for (const CForeignKey* key : m_clsForeignKeys) {
            // The table must stand on the child side of the key; a key that only refers to it as
            // the parent does not count. One cascading key is enough, so the walk ends at the
            // first.
            if (key->lngChildTableID() == tableID && key->udtForeignKeyProperties().blnUpdateCascade)
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DoesChildTableHaveForeignKeyWithUpdateCascade"));
        // After a failure the caller gets the same answer as for a table without such a key; only
        // the report tells the two apart.
        return false;
    }
}

// Runs the same walk as the update form but reads the delete flag. The two answers are
// independent: a key that cascades on both actions makes both methods answer true.
bool CDatabaseSchema::DoesChildTableHaveForeignKeyWithDeleteCascade(int32_t tableID) const
{
    try {
        for (const CForeignKey* key : m_clsForeignKeys) {
            if (key->lngChildTableID() == tableID && key->udtForeignKeyProperties().blnDeleteCascade)
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DoesChildTableHaveForeignKeyWithDeleteCascade"));
        return false;
    }
}

// Numbers the triggers of every table and view 1, 2, 3 in collection
// order (every other trigger 1), keeping their changed flags.
void CDatabaseSchema::ResetTriggerReferences()
{
    try {
        // Every renumbering keeps the trigger's changed flag as it was.
        const auto number = [](CTrigger* trigger, int32_t ordinal) {
            // Read before the number is set and written back after it, so the order of these three
            // lines matters: nothing the setter does to the flag can outlast the renumbering.
            const bool dirty = trigger->blnDirty();
            trigger->setLngReferenceCount(ordinal);
            trigger->setBlnDirty(dirty);
        };
        // This first pass does two jobs: it covers triggers whose parent is no table or view of
        // the document, and it gives each parent's first trigger the 1 that the second pass relies
        // on.
        for (CTrigger* trigger : m_clsTriggers)
            number(trigger, 1);
        // From the last trigger of each parent down; its first keeps 1.
        const auto renumber = [&](int32_t parentID) {
            // The count includes 1 extra, hence the subtraction. With triggers of the parent at
            // positions 2, 5 and 7 the count answers 4 and the ordinal starts at 3: position 7
            // gets 3, position 5 gets 2, and the loop ends at ordinal 1 with position 2 still
            // holding its 1.
            int32_t ordinal = GetTriggerReferenceCount(parentID) - 1;
            // A parent with no trigger or just one starts at ordinal 0 or 1, so the loop body does
            // not run for it.
            for (int32_t i = lngTriggerCount(); i >= 1 && ordinal > 1; --i) {
                CTrigger* trigger = m_clsTriggers.Item(i);
                if (trigger->lngParentTableID() != parentID)
                    continue;
                number(trigger, ordinal);
                --ordinal;
            }
        };
        // A trigger's lngParentTableID holds the ID of a table or of a view, so both collections
        // have to be walked to reach every parent.
        for (const CTable* table : m_clsTables)
            renumber(table->lngTableID());
        for (const CView* view : m_clsViews)
            renumber(view->lngViewID());
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ResetTriggerReferences"));
    }
}

// ---- Deleting the triggers of a table or view ------------------------------------------
// Walks from the last trigger to the first, so no remaining trigger of the
// parent is ever renumbered; no question is asked.

bool DocumentDeleting::DeleteTriggerByParentObjectID(CDatabaseSchema& document, int32_t parentObjectID)
{
    try {
        bool result = true;
        // Taking out position 5 moves only the objects after it, which this walk has already
        // passed, so positions 4 to 1 still name the same triggers. The first deletion that
        // answers false ends the walk, and triggers deleted before it are not put back here.
        for (int32_t i = document.lngTriggerCount(); i >= 1 && result; --i) {
            // Use this pointer only up to the DeleteTrigger call, which may release the object it
            // points to.
            const CTrigger* trigger = document.m_clsTriggers.Item(i);
            if (trigger && trigger->lngParentTableID() == parentObjectID)
                result = document.DeleteTrigger(trigger->lngTriggerID(), false);
            CatchUp(i, 25);
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteTriggerByParentObjectID"));
        return false;
    }
}

// ---- Stored procedures ----------------------------------------------------------------

CStoredProcedure* CDatabaseSchema::clsStoredProcedure(int32_t index) const
{
    return ItemOrFailure(m_clsStoredProcedures, index, QStringLiteral("CDatabaseSchema::clsStoredProcedure::Get"),
                         true);
}

// The words handed on with the ID name the kind in the report; as with triggers, 0 means that no
// stored procedure has the ID.
int32_t CDatabaseSchema::GetStoredProcedureIndexFromID(int32_t storedProcedureID) const
{
    return IndexFromIDOrReport(*this, m_clsStoredProcedures, storedProcedureID,
                               QStringLiteral("CDatabaseSchema::GetStoredProcedureIndexFromID"),
                               QStringLiteral("Stored Procedure"));
}

bool CDatabaseSchema::IsValidStoredProcedureID(int32_t storedProcedureID, int32_t& storedProcedureIndex) const
{
    // The guard comes first, so an ID of 0 or less leaves storedProcedureIndex untouched.
    return storedProcedureID > 0 && m_clsStoredProcedures.IsValidID(storedProcedureID, storedProcedureIndex);
}

bool CDatabaseSchema::IsValidStoredProcedureID(int32_t storedProcedureID) const
{
    int32_t position = 0;
    return IsValidStoredProcedureID(storedProcedureID, position);
}

// ---- Functions ------------------------------------------------------------------------

CFunction* CDatabaseSchema::clsFunction(int32_t index) const
{
    return ItemOrFailure(m_clsFunctions, index, QStringLiteral("CDatabaseSchema::clsFunction::Get"), true);
}

// CodeObjectCollection<CFunction>::IndexFromID forwards here, so an edit of a function starts with
// this lookup and stops when it answers 0.
int32_t CDatabaseSchema::GetFunctionIndexFromID(int32_t functionID) const
{
    return IndexFromIDOrReport(*this, m_clsFunctions, functionID, QStringLiteral("CDatabaseSchema::GetFunctionIndexFromID"),
                               QStringLiteral("Function"));
}

bool CDatabaseSchema::IsValidFunctionID(int32_t functionID, int32_t& functionIndex) const
{
    // As with the other kinds, functionIndex has a meaning only when the answer is true.
    return functionID > 0 && m_clsFunctions.IsValidID(functionID, functionIndex);
}

bool CDatabaseSchema::IsValidFunctionID(int32_t functionID) const
{
    int32_t position = 0;
    return IsValidFunctionID(functionID, position);
}

// ---- Containers of the document file ----------------------------------------------
// Each code object is read with a fresh ID, appended once its element is
// read and entered in the name index; at a kind's capacity the rest of its
// container is refused.

bool DocumentAdding::CanIAddAnotherTrigger(const CDatabaseSchema& document, QString& message)
{
    // One capacity test serves both ways in: LoadTrigger asks it for each element of the file, and
    // the shared AddObject asks it through CodeObjectCollection<CTrigger>::CanAdd. The caller
    // reports the message.
    return CanAddAnotherObject(document.lngTriggerCount(), CDatabaseSchema::MaximumTriggerCount,
                               QStringLiteral("Triggers"), message);
}

void DocumentFileSections::LoadAllTriggers(CDatabaseSchema& document, const pugi::xml_node& container, const QString& statusText)
{
    try {
        // The callback answers false only when LoadTrigger has set stop. An element that merely
        // could not be read leaves stop false, so the walk goes on with the next one.
        ReadObjectContainer(container, statusText, statusText + QStringLiteral(" 0%"), QStringLiteral("Trigger"),
                            QStringLiteral("CDatabaseSchema::LoadAllTriggers( )."), [&](const pugi::xml_node& element) {
                                bool stop = false;
                                DocumentFileSections::LoadTrigger(document, element, stop);
                                if (stop)
                                    return false;
                                CatchUpAtMostEvery(document.lngTriggerCount(), 25);
                                return true;
                            });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadAllTriggers"));
    }
}

void DocumentFileSections::LoadTrigger(CDatabaseSchema& document, const pugi::xml_node& element, bool& stop)
{
    try {
        QString message;
        // Tested before an ID is taken, so a refusal at the limit has nothing to give back.
        if (!DocumentAdding::CanIAddAnotherTrigger(document, message)) {
            ReportContainerLimit(QStringLiteral("CDatabaseSchema::LoadTrigger().  Errors"), message, QStringLiteral("Triggers"));
            stop = true;
            return;
        }
        stop = false;
        auto trigger = std::make_unique<CTrigger>();
        const int32_t triggerID = document.lngNewSchemaObjectIndex();
        // The trigger gets its document and ID before it reads its element. The last argument lets
        // it take the document's custom-name option, just as CodeObjectCollection<CTrigger>::Bind
        // does for a newly added trigger.
        trigger->SetDatabaseSchema(&document, triggerID, true);
        // A refused trigger has not been appended yet, so the collection and the name index need
        // no undoing: it is cleared, its ID is given back and the unique_ptr frees it on return.
        if (!trigger->LoadTriggerFromXMLNode(element)) {
            trigger->Clear();
            DocumentLoading::ReleaseRefusedSchemaObjectIndex(document, triggerID);
            return;
        }
        // Taken before the move, because std::move leaves the unique_ptr empty and the name entry
        // below still needs the object, which the document then owns.
        CTrigger* loaded = trigger.get();
        document.Append(std::move(trigger));
        document.AddToNameLookup(loaded->lngTriggerID(), loaded->strTriggerName(), QString());
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadTrigger"));
    }
}

bool DocumentFileSections::SaveAllTriggers(CDatabaseSchema& document, pugi::xml_node parent, QString indentation, const QString& statusText)
{
    try {
        // The lambda is all that is specific to triggers: it writes one trigger, and its answer
        // goes back to the shared writer.
        return WriteObjectContainer(
            parent, indentation, QStringLiteral("Triggers"), QStringLiteral("Triggers"), statusText, document.m_clsTriggers,
            [](CTrigger& trigger, pugi::xml_node container, const QString& indent) { return trigger.SaveTrigger(container, indent); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveAllTriggers"));
        return false;
    }
}

bool DocumentAdding::CanIAddAnotherStoredProcedure(const CDatabaseSchema& document, QString& message)
{
    // The add through the editor asks this same test, so a document cannot pass the limit by one
    // route where the other would refuse it.
    return CanAddAnotherObject(document.lngStoredProcedureCount(), CDatabaseSchema::MaximumStoredProcedureCount,
                               QStringLiteral("Stored Procedures"), message);
}

void DocumentFileSections::LoadAllStoredProcedures(CDatabaseSchema& document, const pugi::xml_node& container, const QString& statusText)
{
    try {
        ReadObjectContainer(container, statusText, statusText + QStringLiteral(" 0%"), QStringLiteral("StoredProcedure"),
                            QStringLiteral("CDatabaseSchema::LoadAllStoredProcedures( )."), [&](const pugi::xml_node& element) {
                                // A fresh flag for every element; LoadStoredProcedure raises it
                                // only at the capacity, which is what ends the reading of this
                                // container.
                                bool stop = false;
                                DocumentFileSections::LoadStoredProcedure(document, element, stop);
                                if (stop)
                                    return false;
                                CatchUpAtMostEvery(document.lngStoredProcedureCount(), 25);
                                return true;
                            });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadAllStoredProcedures"));
    }
}

void DocumentFileSections::LoadStoredProcedure(CDatabaseSchema& document, const pugi::xml_node& element, bool& stop)
{
    try {
        QString message;
        if (!DocumentAdding::CanIAddAnotherStoredProcedure(document, message)) {
            ReportContainerLimit(QStringLiteral("CDatabaseSchema::LoadStoredProcedure().  Error"), message, QStringLiteral("Stored Procedures"));
            stop = true;
            return;
        }
        stop = false;
        auto storedProcedure = std::make_unique<CStoredProcedure>();
        const int32_t procedureID = document.lngNewSchemaObjectIndex();
        // Unlike a trigger, a stored procedure is bound with no custom-name argument, here and in
        // its CodeObjectCollection.
        storedProcedure->SetDatabaseSchema(&document, procedureID);
        // Refusing one procedure is not a reason to stop: stop is already false, so the remaining
        // elements are still read.
        if (!storedProcedure->LoadStoredProcedureFromXMLNode(element)) {
            storedProcedure->Clear();
            DocumentLoading::ReleaseRefusedSchemaObjectIndex(document, procedureID);
            return;
        }
        CStoredProcedure* loaded = storedProcedure.get();
        document.Append(std::move(storedProcedure));
        // Entered last, with the name the loaded procedure now carries, so a refused one leaves no
        // entry behind.
        document.AddToNameLookup(loaded->lngStoredProcedureID(), loaded->strStoredProcedureName(), QString());
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadStoredProcedure"));
    }
}

bool DocumentFileSections::SaveAllStoredProcedures(CDatabaseSchema& document, pugi::xml_node parent, QString indentation, const QString& statusText)
{
    try {
        // The two names differ for this kind because an XML element name cannot contain a space.
        // The closing false is an argument that triggers and functions leave at its default.
        return WriteObjectContainer(
            parent, indentation, QStringLiteral("Stored Procedures"), QStringLiteral("StoredProcedures"), statusText, document.m_clsStoredProcedures,
            [](CStoredProcedure& storedProcedure, pugi::xml_node container, const QString& indent) { return storedProcedure.SaveStoredProcedure(container, indent); }, false);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveAllStoredProcedures"));
        return false;
    }
}

bool DocumentAdding::CanIAddAnotherFunction(const CDatabaseSchema& document, QString& message)
{
    // The count is compared before the new function exists, so the question is whether one more
    // fits.
    return CanAddAnotherObject(document.lngFunctionCount(), CDatabaseSchema::MaximumFunctionCount,
                               QStringLiteral("Functions"), message);
}

void DocumentFileSections::LoadAllFunctions(CDatabaseSchema& document, const pugi::xml_node& container, const QString& statusText)
{
    try {
        ReadObjectContainer(container, statusText, statusText + QStringLiteral(" 0%"), QStringLiteral("Function"),
                            QStringLiteral("CDatabaseSchema::LoadAllFunctions( )."), [&](const pugi::xml_node& element) {
                                bool stop = false;
                                DocumentFileSections::LoadFunction(document, element, stop);
                                if (stop)
                                    return false;
                                // The count is read after the load, so it already includes the
                                // function just appended.
                                CatchUpAtMostEvery(document.lngFunctionCount(), 25);
                                return true;
                            });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadAllFunctions"));
    }
}

void DocumentFileSections::LoadFunction(CDatabaseSchema& document, const pugi::xml_node& element, bool& stop)
{
    try {
        QString message;
        if (!DocumentAdding::CanIAddAnotherFunction(document, message)) {
            ReportContainerLimit(QStringLiteral("CDatabaseSchema::LoadFunction().  Error."), message, QStringLiteral("Functions"));
            stop = true;
            return;
        }
        stop = false;
        auto function = std::make_unique<CFunction>();
        const int32_t functionID = document.lngNewSchemaObjectIndex();
        function->SetDatabaseSchema(&document, functionID);
        // Cleared while the document still exists and before its ID is given back, so the ID is
        // not free while the function still holds its content.
        if (!function->LoadFunctionFromXMLNode(element)) {
            function->Clear();
            DocumentLoading::ReleaseRefusedSchemaObjectIndex(document, functionID);
            return;
        }
        // The raw pointer stays usable after the move because only ownership changes hands; the
        // function itself stays where it is in memory.
        CFunction* loaded = function.get();
        document.Append(std::move(function));
        document.AddToNameLookup(loaded->lngFunctionID(), loaded->strFunctionName(), QString());
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadFunction"));
    }
}

bool DocumentFileSections::SaveAllFunctions(CDatabaseSchema& document, pugi::xml_node parent, QString indentation, const QString& statusText)
{
    try {
        return WriteObjectContainer(
            parent, indentation, QStringLiteral("Functions"), QStringLiteral("Functions"), statusText, document.m_clsFunctions,
            [](CFunction& function, pugi::xml_node container, const QString& indent) { return function.SaveFunction(container, indent); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveAllFunctions"));
        // An exception during writing becomes false here, so the caller learns of the failure from
        // the answer and not from a throw.
        return false;
    }
}
