// The function collection's commands: adding through the editor,
// inserting and moving in the creation order, editing, deleting and the
// manage dialog, over the collection pattern of
// CDatabaseSchemaCodeObjectsInternal.h. The collection itself, its lookups
// and its container are in CDatabaseSchemaCodeObjects.cpp.

#include "CDatabaseSchemaCodeObjectsInternal.h"
#include "CDatabaseSchemaDeletingInternal.h"
#include "CDatabaseSchemaState.h"

namespace pattern = codeobjectcollection;

bool CDatabaseSchema::ManageFunctions()
{
    return pattern::Manage<CFunction>(*this);
}

bool CDatabaseSchema::InsertFunctionByCreationOrder(int32_t referenceID, bool after)
{
    return pattern::InsertByCreationOrder(
        m_clsFunctions, referenceID, after, [this] { return AddFunction(); },
        [this](int32_t from, int32_t to) { return MoveFunctionCreationOrder(from, to); });
}

bool CDatabaseSchema::AddFunction()
{
    return pattern::AddObject(*this, m_clsFunctions, m_state->udtNewFunction,
                              [](CFunction& function) { return function.AddFunction(); });
}

void CDatabaseSchema::GetNewFunctionInformation(QString& name, int32_t& functionID) const
{
    name = m_state->udtNewFunction.strName;
    functionID = m_state->udtNewFunction.lngID;
}

bool CDatabaseSchema::EditFunction(int32_t functionID, QString& name)
{
    return pattern::EditObject(*this, m_clsFunctions, functionID, name);
}

bool CDatabaseSchema::DeleteFunction(int32_t functionID, bool confirm)
{
    try {
        const int32_t position = GetFunctionIndexFromID(functionID);
        if (position == 0)
            return false;
        if (!DocumentDeleting::ConfirmDeleteFunction(*this, confirm, clsFunction(position)->strFunctionName()))
            return false;
        // Nothing else of the document refers to a function.
        pattern::RemoveObjectAt(*this, m_clsFunctions, position);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteFunction"));
        return false;
    }
}

bool DocumentDeleting::ConfirmDeleteFunction(CDatabaseSchema& document, bool confirm, const QString& name)
{
    return pattern::ConfirmDelete<CFunction>(document, confirm, name);
}

bool CDatabaseSchema::MoveFunctionCreationOrder(int32_t fromIndex, int32_t toIndex)
{
    return pattern::MoveObject(*this, m_clsFunctions, fromIndex, toIndex);
}
