// The document's rules: their collection with lookups by ID and by name,
// clearing, snapshot copies and in-place restores, the changed flag and
// their container in the document file. Rules are in the name index.

#include "CDatabaseSchema.h"

#include "CDatabaseSchemaContainers.h"
#include "CDatabaseSchemaKinds.h"
#include "CRule.h"
#include "modWriteLogUtilities.h"

using textconstants::CRLF;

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

CRule* CDatabaseSchema::GetRuleFromName(const QString& name, int32_t ruleIDToIgnore) const
{
    try {
        for (int32_t i = 1; i <= lngRuleCount(); ++i) {
            CRule* rule = m_clsRules.Item(i);
            if (IsSameText(rule->strRuleName(), name, 1) && rule->lngRuleID() != ruleIDToIgnore)
                return rule;
            CatchUp(i, 25);
        }
        if (!m_blnLoadingSchema)
            WriteLog(QStringLiteral("CDatabaseSchema::GetRuleFromName().  Error.") + CRLF
                         + QStringLiteral("Rule Not Found: ") + name,
                     true);
        return nullptr;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetRuleFromName"));
        return nullptr;
    }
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

bool CDatabaseSchema::AreAnyRulesDirty() const
{
    try {
        return m_clsRules.AnyChanged();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AreAnyRulesDirty"));
        return true;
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
        auto rule = std::make_unique<CRule>();
        rule->SetDatabaseSchema(this, lngNewSchemaObjectIndex());
        // A refused element's rule is dropped; its ID stays used.
        if (!rule->LoadRuleFromXMLNode(element)) {
            rule->Clear();
            return;
        }
        CRule* loaded = rule.get();
        AppendRule(std::move(rule));
        AddToNameLookup(loaded->lngRuleID(), loaded->strRuleName(), QString());
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadRule"));
    }
}

bool CDatabaseSchema::SaveAllRules(pugi::xml_node parent, QString indentation, const QString& statusText)
{
    try {
        return WriteObjectContainer(
            parent, indentation, QStringLiteral("Rules"), QStringLiteral("Rules"), statusText, m_clsRules,
            [](CRule& rule, pugi::xml_node container, const QString& indent) { return rule.SaveRule(container, indent); },
            false);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveAllRules"));
        return false;
    }
}
