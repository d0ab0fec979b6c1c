// The document's code objects: the collections of stored procedures and
// functions with their lookups by position and ID, clearing, snapshot copies
// and in-place restores, and their changed flags.

#include "CDatabaseSchema.h"

#include "CDatabaseSchemaKinds.h"
#include "CFunction.h"
#include "CStoredProcedure.h"
#include "modWriteLogUtilities.h"

// ---- Stored procedures ----------------------------------------------------------------

CStoredProcedure* CDatabaseSchema::clsStoredProcedure(int32_t index) const
{
    return ItemOrFailure(m_clsStoredProcedures, index, QStringLiteral("CDatabaseSchema::clsStoredProcedure::Get"),
                         true);
}

int32_t CDatabaseSchema::GetStoredProcedureIndexFromID(int32_t storedProcedureID) const
{
    return IndexFromIDOrReport(m_clsStoredProcedures, storedProcedureID,
                               QStringLiteral("CDatabaseSchema::GetStoredProcedureIndexFromID"),
                               QStringLiteral("Stored Procedure"));
}

bool CDatabaseSchema::IsValidStoredProcedureID(int32_t storedProcedureID, int32_t& storedProcedureIndex) const
{
    return storedProcedureID > 0 && m_clsStoredProcedures.IsValidID(storedProcedureID, storedProcedureIndex);
}

bool CDatabaseSchema::IsValidStoredProcedureID(int32_t storedProcedureID) const
{
    int32_t position = 0;
    return IsValidStoredProcedureID(storedProcedureID, position);
}

int32_t CDatabaseSchema::AppendStoredProcedure(std::unique_ptr<CStoredProcedure> storedProcedure)
{
    return m_clsStoredProcedures.Append(std::move(storedProcedure));
}

std::unique_ptr<CStoredProcedure> CDatabaseSchema::RemoveStoredProcedureAt(int32_t index)
{
    return m_clsStoredProcedures.RemoveAt(index);
}

void CDatabaseSchema::ClearStoredProcedures()
{
    m_clsStoredProcedures.Clear();
}

void CDatabaseSchema::CopyStoredProcedures(const CDatabaseSchema& source)
{
    try {
        ClearStoredProcedures();
        AppendSchemaObjectCopies(m_clsStoredProcedures, source.m_clsStoredProcedures, this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyStoredProcedures"));
    }
}

// A procedure may be running one of its own operations (its editor) when the
// document is put back: objects at positions both hold are refilled in place.
void CDatabaseSchema::RestoreStoredProcedures(const CDatabaseSchema& snapshot)
{
    try {
        RefillSchemaObjects(m_clsStoredProcedures, snapshot.m_clsStoredProcedures, this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreStoredProcedures"));
    }
}

bool CDatabaseSchema::AreAnyStoredProceduresDirty() const
{
    try {
        return m_clsStoredProcedures.AnyChanged();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AreAnyStoredProceduresDirty"));
        return true;
    }
}

// ---- Functions ------------------------------------------------------------------------

CFunction* CDatabaseSchema::clsFunction(int32_t index) const
{
    return ItemOrFailure(m_clsFunctions, index, QStringLiteral("CDatabaseSchema::clsFunction::Get"), true);
}

int32_t CDatabaseSchema::GetFunctionIndexFromID(int32_t functionID) const
{
    return IndexFromIDOrReport(m_clsFunctions, functionID, QStringLiteral("CDatabaseSchema::GetFunctionIndexFromID"),
                               QStringLiteral("Function"));
}

bool CDatabaseSchema::IsValidFunctionID(int32_t functionID, int32_t& functionIndex) const
{
    return functionID > 0 && m_clsFunctions.IsValidID(functionID, functionIndex);
}

bool CDatabaseSchema::IsValidFunctionID(int32_t functionID) const
{
    int32_t position = 0;
    return IsValidFunctionID(functionID, position);
}

int32_t CDatabaseSchema::AppendFunction(std::unique_ptr<CFunction> function)
{
    return m_clsFunctions.Append(std::move(function));
}

std::unique_ptr<CFunction> CDatabaseSchema::RemoveFunctionAt(int32_t index)
{
    return m_clsFunctions.RemoveAt(index);
}

void CDatabaseSchema::ClearFunctions()
{
    m_clsFunctions.Clear();
}

void CDatabaseSchema::CopyFunctions(const CDatabaseSchema& source)
{
    try {
        ClearFunctions();
        AppendSchemaObjectCopies(m_clsFunctions, source.m_clsFunctions, this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyFunctions"));
    }
}

// As for procedures: objects at positions both hold are refilled in place.
void CDatabaseSchema::RestoreFunctions(const CDatabaseSchema& snapshot)
{
    try {
        RefillSchemaObjects(m_clsFunctions, snapshot.m_clsFunctions, this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreFunctions"));
    }
}

bool CDatabaseSchema::AreAnyFunctionsDirty() const
{
    try {
        return m_clsFunctions.AnyChanged();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AreAnyFunctionsDirty"));
        return true;
    }
}
