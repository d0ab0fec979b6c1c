// The document's rules: their collection with lookups by ID and by name,
// clearing, snapshot copies and in-place restores, the changed flag, their
// container in the document file, and their commands (add, edit, delete
// with the unbinding from the types, manage) over the collection pattern of
// CDatabaseSchemaCodeObjectsInternal.h. Rules are in the name index.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaDeletingInternal.h"
#include "CDatabaseSchemaState.h"

#include "CDatabaseSchemaCodeObjectsInternal.h"
#include "CDatabaseSchemaSnapshotInternal.h"
#include "CDatabaseSchemaLoadingInternal.h"
#include "CDatabaseSchemaContainers.h"
#include "CDatabaseSchemaKinds.h"
#include "CDatabaseSchemaAddingInternal.h"
#include "CDatabaseSchemaFileInternal.h"
#include "CRule.h"
#include "CType.h"
#include "modWriteLogUtilities.h"

using textconstants::CRLF;

// Positions count from 1, and the lookups give 0 for an ID they do not find, so callers test the
// position before they ask for the rule.
CRule* CDatabaseSchema::clsRule(int32_t index) const
{
    return ItemOrFailure(m_clsRules, index, QStringLiteral("CDatabaseSchema::clsRule::Get"), true);
}

int32_t CDatabaseSchema::GetRuleIndexFromID(int32_t ruleID) const
{
    // The position is good only until the collection changes. Code that lets events run or alters
    // the document should keep the ID and look the position up again.
    return IndexFromIDOrReport(*this, m_clsRules, ruleID, QStringLiteral("CDatabaseSchema::GetRuleIndexFromID"),
                               QStringLiteral("Rule"));
}

bool CDatabaseSchema::IsValidRuleID(int32_t ruleID, int32_t& position) const
{
    // Zero means "no rule" in a type's record, so IDs of zero or below are turned away before the
    // collection is asked, and position then keeps whatever the caller put in it.
    return ruleID > 0 && m_clsRules.IsValidID(ruleID, position);
}

bool CDatabaseSchema::IsValidRuleID(int32_t ruleID) const
{
    int32_t position = 0;
    return IsValidRuleID(ruleID, position);
}

// A linear search in collection order that gives the first match. Passing a rule's own ID as
// ruleIDToIgnore asks whether some other rule bears the name. Both a miss and a fault give
// nullptr, so the result must be tested.
CRule* CDatabaseSchema::GetRuleFromName(const QString& name, int32_t ruleIDToIgnore) const
{
    try {
        for (int32_t i = 1; i <= lngRuleCount(); ++i) {
            CRule* rule = m_clsRules.Item(i);
            if (IsSameText(rule->strRuleName(), name, 1) && rule->lngRuleID() != ruleIDToIgnore)
                return rule;
            // Pending events may run here, in the middle of the search; the loop reads the rule
            // count again on every turn instead of keeping it from the start.
            CatchUp(i, 25);
        }
        // While a document is loading a miss is not logged; the caller still gets nullptr.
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

void DocumentFileSections::LoadAllRules(CDatabaseSchema& document, const pugi::xml_node& container, const QString& statusText)
{
    try {
        ReadObjectContainer(container, statusText, statusText + QStringLiteral(" 0%"), QStringLiteral("Rule"),
                            QStringLiteral("CDatabaseSchema::LoadAllRules( )."), [&](const pugi::xml_node& element) {
                                // Giving false ends the reading of the container, and that happens
                                // only when LoadRule meets the rule limit. A refused element gives
                                // true, so the elements after it are still read.
                                bool stop = false;
                                DocumentFileSections::LoadRule(document, element, stop);
                                if (stop)
                                    return false;
                                // The count here is of rules held, not of elements read, so a
                                // refused element does not move it on.
                                CatchUpAtMostEvery(document.lngRuleCount(), 25);
                                return true;
                            });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadAllRules"));
    }
}

void DocumentFileSections::LoadRule(CDatabaseSchema& document, const pugi::xml_node& element, bool& stop)
{
    try {
        QString message;
        // The limit is tested before an ID is drawn, so a full document uses up no ID for the rule
        // it turns away.
        if (!DocumentAdding::CanIAddAnotherRule(document, message)) {
            ReportContainerLimit(QStringLiteral("CDatabaseSchema::LoadRule().  Error."), message, QStringLiteral("Rules"));
            stop = true;
            return;
        }
        // From here on a failure costs this one element only: stop stays false for a refusal and
        // for a fault alike.
        stop = false;
        auto rule = std::make_unique<CRule>();
        const int32_t ruleID = document.lngNewSchemaObjectIndex();
        rule->SetDatabaseSchema(&document, ruleID);
        // A refused element's rule is dropped and its ID given back.
        if (!rule->LoadRuleFromXMLNode(element)) {
            rule->Clear();
            DocumentLoading::ReleaseRefusedSchemaObjectIndex(document, ruleID);
            return;
        }
        // The plain pointer is taken before the move, because the unique_ptr can no longer be
        // relied on afterwards and the name index still needs the rule.
        CRule* loaded = rule.get();
        document.Append(std::move(rule));
        // The name is known only once the element has been read, so the index entry comes last; a
        // refused rule never reaches the index.
        document.AddToNameLookup(loaded->lngRuleID(), loaded->strRuleName(), QString());
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadRule"));
    }
}

bool DocumentFileSections::SaveAllRules(CDatabaseSchema& document, pugi::xml_node parent, QString indentation, const QString& statusText)
{
    try {
        // Each rule writes its own element into the container. A fault on the way is reported and
        // gives false.
        return WriteObjectContainer(
            parent, indentation, QStringLiteral("Rules"), QStringLiteral("Rules"), statusText, document.m_clsRules,
            [](CRule& rule, pugi::xml_node container, const QString& indent) { return rule.SaveRule(container, indent); },
            false);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveAllRules"));
        return false;
    }
}

bool DocumentAdding::CanIAddAnotherRule(const CDatabaseSchema& document, QString& message)
{
    // Loading asks this too: LoadRule passes the message on to its limit report and stops the
    // container.
    return CanAddAnotherObject(document.lngRuleCount(), CDatabaseSchema::MaximumRuleCount, QStringLiteral("Rules"),
                               message);
}

// ---- Commands ------------------------------------------------------------------------------

namespace pattern = codeobjectcollection;

bool CDatabaseSchema::ManageRules()
{
    return pattern::Manage<CRule>(*this);
}

bool CDatabaseSchema::AddRule()
{
    // The rule stands last while its editor finds it by ID.
    return pattern::AddObject(*this, m_clsRules, m_state->udtNewRule, [](CRule& rule) { return rule.AddRule(); });
}

void CDatabaseSchema::GetNewRuleInformation(QString& name, int32_t& ruleID) const
{
    // Reads the record that AddRule hands to the collection pattern, so it is meant to be called
    // after an addition.
    name = m_state->udtNewRule.strName;
    ruleID = m_state->udtNewRule.lngID;
}

// Rules, user-defined types and comments are held as their elements and
// have no editor yet: these open nothing and give false.
bool CDatabaseSchema::EditRule(int32_t ruleID, QString& name)
{
    // A rename changes no type: the types hold the rule's ID.
    return pattern::EditObject(*this, m_clsRules, ruleID, name);
}

bool CDatabaseSchema::DeleteRule(int32_t ruleID, bool confirm)
{
    // Declared outside the try so that the catch block can still restore from it.
    std::unique_ptr<CDatabaseSchema> snapshot;
    try {
        const int32_t position = GetRuleIndexFromID(ruleID);
        if (position == 0)
            return false;
        if (!DocumentDeleting::ConfirmDeleteRule(*this, confirm, clsRule(position)->strRuleName()))
            return false;
        // Taken after the confirmation, so a declined question costs no copy, and before the first
        // type is touched. Without a snapshot nothing could be undone, so the deletion is given up
        // with the document unchanged.
        snapshot = TakeSnapshot();
        if (!snapshot)
            return false;
        // The types are unbound first and the rule is removed only if that worked, so no type is
        // left holding the ID of a rule that is gone.
        const bool result = DocumentDeleting::DeleteRuleFromTypes(*this, ruleID);
        // The position is looked up afresh instead of reusing the one found before the
        // confirmation: the ID stays the same while positions can shift.
        if (result)
            pattern::RemoveObjectAt(*this, m_clsRules, GetRuleIndexFromID(ruleID));
        // A failed unbinding puts back every type already unbound.
        RestoreDatabaseSchema(snapshot.get(), !result, true, true, false);
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteRule"));
        // A fault before the snapshot existed has changed nothing, so there is nothing to put
        // back.
        if (snapshot)
            RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
        return false;
    }
}

bool DocumentDeleting::ConfirmDeleteRule(CDatabaseSchema& document, bool confirm, const QString& name)
{
    return pattern::ConfirmDelete<CRule>(document, confirm, name);
}

bool DocumentDeleting::DeleteRuleFromTypes(CDatabaseSchema& document, int32_t ruleID)
{
    try {
        // With types holding rule IDs 7, 0 and 7, deleting rule 7 sets the first and third to 0
        // and leaves the second alone. A fault midway gives false with the earlier types already
        // unbound; DeleteRule relies on its snapshot to reverse that.
        for (CType* type : document.m_clsTypes) {
            udtTypeProperties record = type->udtTypeProperties();
            if (record.lngRuleID != ruleID)
                continue;
            // The name stays, so no rename follows the write.
            record.lngRuleID = 0;
            // The record is a local copy, so the change reaches the type only through this write.
            type->setUdtTypeProperties(record);
            // Set only when a type really changed; a rule bound to no type leaves the flag alone
            // here.
            document.setBlnDirty(true);
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteRuleFromTypes"));
        return false;
    }
}
