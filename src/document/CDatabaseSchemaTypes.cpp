// The document's user-defined types: their collection with lookups by ID and
// by name (through a map of their names kept in step), clearing, snapshot copies and in-place restores, the changed flag
// and their container in the document file. Types are not in the name index:
// a type's name is unique among the types and the storage type names
// (IsDuplicateTypeName, CDatabaseSchemaDataTypes.cpp).

#include "CDatabaseSchema.h"

#include "CDatabaseSchemaContainers.h"
#include "CDatabaseSchemaKinds.h"
#include "CType.h"
#include "modWriteLogUtilities.h"

using textconstants::CRLF;

CType* CDatabaseSchema::clsType(int32_t index) const
{
    return ItemOrFailure(m_clsTypes, index, QStringLiteral("CDatabaseSchema::clsType::Get"), true);
}

int32_t CDatabaseSchema::GetTypeIndexFromID(int32_t typeID) const
{
    return IndexFromIDOrReport(m_clsTypes, typeID, QStringLiteral("CDatabaseSchema::GetTypeIndexFromID"),
                               QStringLiteral("Type"));
}

bool CDatabaseSchema::IsValidTypeID(int32_t typeID, int32_t& position) const
{
    return typeID > 0 && m_clsTypes.IsValidID(typeID, position);
}

bool CDatabaseSchema::IsValidTypeID(int32_t typeID) const
{
    int32_t position = 0;
    return IsValidTypeID(typeID, position);
}

int32_t CDatabaseSchema::AppendType(std::unique_ptr<CType> object)
{
    m_blnTypeNamesStale = true;
    return m_clsTypes.Append(std::move(object));
}

std::unique_ptr<CType> CDatabaseSchema::RemoveTypeAt(int32_t index)
{
    m_blnTypeNamesStale = true;
    return m_clsTypes.RemoveAt(index);
}

const CObjectNameMap& CDatabaseSchema::TypeNames() const
{
    if (m_blnTypeNamesStale) {
        m_typeNames.Clear();
        for (const CType* type : m_clsTypes)
            m_typeNames.Set(type->lngTypeID(), type->strTypeName());
        m_blnTypeNamesStale = false;
    }
    return m_typeNames;
}

CType* CDatabaseSchema::GetTypeFromName(const QString& name) const
{
    try {
        // The first of the types bearing the name, in collection order.
        int32_t first = 0;
        if (name.isEmpty()) {
            for (int32_t i = 1; i <= lngTypeCount() && first == 0; ++i)
                if (m_clsTypes.Item(i)->strTypeName().isEmpty())
                    first = i;
        } else {
            for (const int32_t id : TypeNames().IDsCarrying(name)) {
                const int32_t index = m_clsTypes.IndexFromID(id);
                if (index > 0 && (first == 0 || index < first))
                    first = index;
            }
        }
        if (first > 0)
            return m_clsTypes.Item(first);
        if (!m_blnLoadingSchema)
            WriteLog(QStringLiteral("CDatabaseSchema::GetTypeFromName().  Error.") + CRLF
                         + QStringLiteral("Type Name Not Found: ") + name,
                     true);
        return nullptr;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetTypeFromName"));
        return nullptr;
    }
}

void CDatabaseSchema::ClearTypes()
{
    try {
        m_clsTypes.Clear();
        m_blnTypeNamesStale = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ClearTypes"));
    }
}

void CDatabaseSchema::CopyTypes(const CDatabaseSchema& source)
{
    try {
        ClearTypes();
        AppendSchemaObjectCopies(m_clsTypes, source.m_clsTypes, this);
        m_blnTypeNamesStale = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyTypes"));
    }
}

void CDatabaseSchema::RestoreTypes(const CDatabaseSchema& snapshot)
{
    try {
        RefillSchemaObjects(m_clsTypes, snapshot.m_clsTypes, this);
        m_blnTypeNamesStale = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreTypes"));
    }
}

bool CDatabaseSchema::AreAnyTypesDirty() const
{
    try {
        return m_clsTypes.AnyChanged();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AreAnyTypesDirty"));
        return true;
    }
}

void CDatabaseSchema::LoadAllTypes(const pugi::xml_node& container, const QString& statusText)
{
    try {
        ReadObjectContainer(container, statusText, statusText + QStringLiteral(" 0%"), QStringLiteral("Type"),
                            QStringLiteral("CDatabaseSchema::LoadAllTypes( )."), [&](const pugi::xml_node& element) {
                                LoadType(element);
                                CatchUp(lngTypeCount(), 25);
                                return true;
                            });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadAllTypes"));
    }
}

void CDatabaseSchema::LoadType(const pugi::xml_node& element)
{
    try {
        auto type = std::make_unique<CType>();
        type->SetDatabaseSchema(this, lngNewSchemaObjectIndex());
        // A refused element's type is dropped; its ID stays used.
        if (!type->LoadTypeFromXMLNode(element)) {
            type->Clear();
            return;
        }
        AppendType(std::move(type));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadType"));
    }
}

bool CDatabaseSchema::SaveAllTypes(pugi::xml_node parent, QString indentation, const QString& statusText)
{
    try {
        return WriteObjectContainer(
            parent, indentation, QStringLiteral("Types"), QStringLiteral("Types"), statusText, m_clsTypes,
            [](CType& type, pugi::xml_node container, const QString& indent) { return type.SaveType(container, indent); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveAllTypes"));
        return false;
    }
}
