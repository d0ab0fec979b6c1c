// The stored-procedure collection's commands: adding through the editor,
// inserting and moving in the creation order, editing, deleting and the
// manage dialog, over the collection pattern of
// CDatabaseSchemaCodeObjectsInternal.h. The collection itself, its lookups
// and its container are in CDatabaseSchemaCodeObjects.cpp.

#include "CDatabaseSchemaCodeObjectsInternal.h"
#include "CDatabaseSchemaDeletingInternal.h"
#include "CDatabaseSchemaState.h"

namespace pattern = codeobjectcollection;

bool CDatabaseSchema::ManageStoredProcedures()
{
    return pattern::Manage<CStoredProcedure>(*this);
}

// The table ID comes in by value while AddStoredProcedure takes it by reference, so a change made
// to it while adding stays in this call and doesn't reach the caller.
bool CDatabaseSchema::InsertStoredProcedureByCreationOrder(int32_t referenceID, bool after, int32_t tableID)
{
    return pattern::InsertByCreationOrder(
        m_clsStoredProcedures, referenceID, after, [&] { return AddStoredProcedure(tableID); },
        [this](int32_t from, int32_t to) { return MoveStoredProcedureCreationOrder(from, to); });
}

// Passes the record in m_state that GetNewStoredProcedureInformation reads; tableID is captured by
// reference, so the procedure's own add can change the caller's variable.
bool CDatabaseSchema::AddStoredProcedure(int32_t& tableID)
{
    return pattern::AddObject(*this, m_clsStoredProcedures, m_state->udtNewStoredProcedure,
                              [&tableID](CStoredProcedure& procedure) { return procedure.AddStoredProcedure(tableID); });
}

// Until an add has filled the record, this gives an empty name and ID 0.
void CDatabaseSchema::GetNewStoredProcedureInformation(QString& name, int32_t& storedProcedureID) const
{
    name = m_state->udtNewStoredProcedure.strName;
    storedProcedureID = m_state->udtNewStoredProcedure.lngID;
}

bool CDatabaseSchema::EditStoredProcedure(int32_t storedProcedureID, QString& name)
{
    return pattern::EditObject(*this, m_clsStoredProcedures, storedProcedureID, name);
}

bool CDatabaseSchema::DeleteStoredProcedure(int32_t storedProcedureID, bool confirm)
{
    try {
        // The same position serves the name lookup and the removal, so the collection's order must
        // not change in between.
        const int32_t position = GetStoredProcedureIndexFromID(storedProcedureID);
        // Position 0 means the ID was not found; it ends here, before the user is asked anything.
        if (position == 0)
            return false;
        if (!DocumentDeleting::ConfirmDeleteStoredProcedure(*this, confirm, clsStoredProcedure(position)->strStoredProcedureName()))
            return false;
        // Nothing else of the document refers to a procedure.
        pattern::RemoveObjectAt(*this, m_clsStoredProcedures, position);
        return true;
    } catch (...) {
        // An exception ends as false too, just like an unknown ID or a declined confirmation; only
        // the report tells them apart.
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteStoredProcedure"));
        return false;
    }
}

bool DocumentDeleting::ConfirmDeleteStoredProcedure(CDatabaseSchema& document, bool confirm,
                                                    const QString& name)
{
    return pattern::ConfirmDelete<CStoredProcedure>(document, confirm, name);
}

// InsertStoredProcedureByCreationOrder also hands this over as its move step, so a change here
// affects inserting as well.
bool CDatabaseSchema::MoveStoredProcedureCreationOrder(int32_t fromIndex, int32_t toIndex)
{
    return pattern::MoveObject(*this, m_clsStoredProcedures, fromIndex, toIndex);
}
