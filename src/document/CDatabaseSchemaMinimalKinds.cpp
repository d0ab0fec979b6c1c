// The document's kinds held as their item elements (rules and user-defined
// types): their collections with lookups,
// clearing, snapshot copies and in-place restores, and their containers in
// the document file. They take no part in the name index or the changed
// flag, and no capacity limit refuses them.

#include "CDatabaseSchema.h"

#include "CDatabaseSchemaContainers.h"
#include "CDatabaseSchemaKinds.h"
#include "CRule.h"
#include "CType.h"
#include "modWriteLogUtilities.h"

namespace {

// Reads one item: a new object with a fresh ID, appended once its element
// is read (a refused element gives its ID back).
template <typename T>
void LoadRetainedObject(CDatabaseSchema& document, CSchemaObjectList<T>& objects, const pugi::xml_node& element)
{
    auto object = std::make_unique<T>();
    object->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex());
    if (!object->LoadFromXMLNode(element)) {
        document.ReleaseLastSchemaObjectIndex();
        return;
    }
    objects.Append(std::move(object));
}

template <typename T>
bool WriteRetainedObject(T& object, pugi::xml_node container, const QString& indentation)
{
    return object.SaveToXMLNode(container, indentation);
}

} // namespace

// ---- Rules -----------------------------------------------------------------

CRule* CDatabaseSchema::clsRule(int32_t index) const
{
    return ItemOrFailure(m_clsRules, index, QStringLiteral("CDatabaseSchema::clsRule::Get"), true);
}

int32_t CDatabaseSchema::GetRuleIndexFromID(int32_t ruleID) const
{
    return IndexFromIDOrReport(m_clsRules, ruleID, QStringLiteral("CDatabaseSchema::GetRuleIndexFromID"),
                               QStringLiteral("Rule"));
}

bool CDatabaseSchema::IsValidRuleID(int32_t ruleID, int32_t& position) const
{
    return ruleID > 0 && m_clsRules.IsValidID(ruleID, position);
}

bool CDatabaseSchema::IsValidRuleID(int32_t ruleID) const
{
    int32_t position = 0;
    return IsValidRuleID(ruleID, position);
}

int32_t CDatabaseSchema::AppendRule(std::unique_ptr<CRule> object)
{
    return m_clsRules.Append(std::move(object));
}

std::unique_ptr<CRule> CDatabaseSchema::RemoveRuleAt(int32_t index)
{
    return m_clsRules.RemoveAt(index);
}

void CDatabaseSchema::ClearRules()
{
    try {
        m_clsRules.Clear();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ClearRules"));
    }
}

void CDatabaseSchema::CopyRules(const CDatabaseSchema& source)
{
    try {
        ClearRules();
        AppendSchemaObjectCopies(m_clsRules, source.m_clsRules, this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyRules"));
    }
}

void CDatabaseSchema::RestoreRules(const CDatabaseSchema& snapshot)
{
    try {
        RefillSchemaObjects(m_clsRules, snapshot.m_clsRules, this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreRules"));
    }
}

void CDatabaseSchema::LoadAllRules(const pugi::xml_node& container, const QString& statusText)
{
    try {
        ReadObjectContainer(container, statusText, statusText + QStringLiteral("0%"), QStringLiteral("Rule"),
                            QStringLiteral("CDatabaseSchema::LoadAllRules( )."), [&](const pugi::xml_node& element) {
                                LoadRule(element);
                                CatchUp(lngRuleCount(), 25);
                                return true;
                            });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadAllRules"));
    }
}

void CDatabaseSchema::LoadRule(const pugi::xml_node& element)
{
    try {
        LoadRetainedObject(*this, m_clsRules, element);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadRule"));
    }
}

bool CDatabaseSchema::SaveAllRules(pugi::xml_node parent, QString indentation, const QString& statusText)
{
    try {
        return WriteObjectContainer(parent, indentation, QStringLiteral("Rules"), QStringLiteral("Rules"), statusText,
                                    m_clsRules, WriteRetainedObject<CRule>, false);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveAllRules"));
        return false;
    }
}

// ---- Types -----------------------------------------------------------------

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
    return m_clsTypes.Append(std::move(object));
}

std::unique_ptr<CType> CDatabaseSchema::RemoveTypeAt(int32_t index)
{
    return m_clsTypes.RemoveAt(index);
}

void CDatabaseSchema::ClearTypes()
{
    try {
        m_clsTypes.Clear();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ClearTypes"));
    }
}

void CDatabaseSchema::CopyTypes(const CDatabaseSchema& source)
{
    try {
        ClearTypes();
        AppendSchemaObjectCopies(m_clsTypes, source.m_clsTypes, this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyTypes"));
    }
}

void CDatabaseSchema::RestoreTypes(const CDatabaseSchema& snapshot)
{
    try {
        RefillSchemaObjects(m_clsTypes, snapshot.m_clsTypes, this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreTypes"));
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
        LoadRetainedObject(*this, m_clsTypes, element);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadType"));
    }
}

bool CDatabaseSchema::SaveAllTypes(pugi::xml_node parent, QString indentation, const QString& statusText)
{
    try {
        return WriteObjectContainer(parent, indentation, QStringLiteral("Types"), QStringLiteral("Types"), statusText,
                                    m_clsTypes, WriteRetainedObject<CType>);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveAllTypes"));
        return false;
    }
}
