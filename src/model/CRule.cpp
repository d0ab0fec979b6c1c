// The rule's state, its name and owner, the rule editor, its CREATE RULE
// text and the rule read from a server's catalog.

#include "CRule.h"

#include "CDatabaseSchema.h"
#include "IObjectDialogs.h"
#include "IUserInterface.h"
#include "enuSchemaObjectType.h"
#include "modObjectNames.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>

using textconstants::CRLF;
using textconstants::TAB;

namespace {

// The longest name a numbered repair gives a rule.
constexpr int32_t RuleNameCeiling = 127;

} // namespace

CRule::CRule()
{
    // Clear leaves the changed flag False, so it must be set afterwards for a new rule to count as
    // changed.
    Clear();
    m_blnDirty = true;
}

CRule::~CRule()
{
    // Clear still calls the document of a bound rule, so the document must outlive the rule or the
    // rule must be cleared first.
    Clear();
}

void CRule::RaiseChangeCounter() const
{
    if (m_dbsParent)
        m_dbsParent->RaiseChangeCounter(enuSchemaObjectRule);
}

void CRule::Clear()
{
    // Has to come before the pointer is dropped, or the document would not learn of the change.
    RaiseChangeCounter();
    m_dbsParent = nullptr;
    m_lngRuleID = 0;
    m_strRuleName.clear();
    m_strRuleOwner.clear();
    m_strRuleSQL.clear();
    m_blnDirty = false;
    m_blnBeingEdited = false;
}

void CRule::SetDatabaseSchema(CDatabaseSchema* document, int32_t ruleID)
{
    // Set before the counter is raised, so it is the new document that counts the change; a
    // previous one is not told.
    m_dbsParent = document;
    RaiseChangeCounter();
    m_lngRuleID = ruleID;
    m_blnDirty = true;
}

void CRule::CopyRule(const CRule& source, CDatabaseSchema* document)
{
    try {
        // The fields are assigned directly because setStrRuleName would repair the name and pass
        // it on to the name index.
        m_dbsParent = document;
        RaiseChangeCounter();
        m_lngRuleID = source.m_lngRuleID;
        m_strRuleName = source.m_strRuleName;
        m_strRuleOwner = source.m_strRuleOwner;
        m_strRuleSQL = source.m_strRuleSQL;
        m_blnBeingEdited = source.m_blnBeingEdited;
        m_blnDirty = source.m_blnDirty;
    } catch (...) {
        ReportFailure(QStringLiteral("CRule::CopyRule"));
    }
}

// ---- Name and owner ------------------------------------------------------------------------------

bool CRule::setStrRuleName(const QString& value)
{
    try {
        RaiseChangeCounter();
        // The comparison below is between stored names, not with the value passed in: a value that
        // is repaired back to the present name causes no synchronising. The counter is raised in
        // either case.
        const QString previous = m_strRuleName;
        m_strRuleName = RepairInvalidRuleName(value);
        if (!IsSameText(m_strRuleName, previous, 0) && m_dbsParent)
            m_dbsParent->SyncronizeObjectName(enuSchemaObjectRule, m_lngRuleID, m_strRuleName, QString(),
                                              m_blnBeingEdited);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CRule::strRuleName::Let"));
        return false;
    }
}

bool CRule::setStrRuleOwner(const QString& value)
{
    try {
        RaiseChangeCounter();
        // Unlike the name, the owner is not tested for duplicates or length, and it may be empty.
        m_strRuleOwner = CleanString(value, objectnames::NamePattern());
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CRule::strRuleOwner::Let"));
        return false;
    }
}

bool CRule::IsNameTaken(const QString& name) const
{
    // Without a document only the empty name counts as taken.
    return m_dbsParent ? m_dbsParent->IsDuplicateObjectName(name, m_lngRuleID) : name.isEmpty();
}

bool CRule::IsValidRuleName(const QString& name)
{
    try {
        // The tests on the text alone come first; the document's index is asked only about a name
        // that passes them all.
        if (name.isEmpty() || name.size() > objectnames::MaximumNameLength)
            return false;
        if (objectnames::BeginsWithDigit(name))
            return false;
        if (!objectnames::IsCleanName(name))
            return false;
        return !IsNameTaken(name);
    } catch (...) {
        ReportFailure(QStringLiteral("CRule::IsValidRuleName"));
        return false;
    }
}

QString CRule::RepairInvalidRuleName(const QString& name)
{
    try {
        if (IsValidRuleName(name))
            return name;
        // Cutting comes before the duplicate check because it can create a duplicate: two names of
        // 130 characters that differ only in the last one become the same 128 characters.
        const QString cleaned = objectnames::CleanRootName(name, true).left(objectnames::MaximumNameLength);
        return RepairDuplicateRuleName(cleaned);
    } catch (...) {
        ReportFailure(QStringLiteral("CRule::RepairInvalidRuleName"));
        return name;
    }
}

QString CRule::RepairDuplicateRuleName(const QString& name)
{
    try {
        // The first function uses the root itself as the candidate name, the second asks the
        // document whether a candidate is taken. When the helper yields no name, the one passed in
        // is returned.
        return objectnames::RepairDuplicateRootName(
                   name, [](const QString& root) { return root; },
                   [this](const QString& candidate, const QString&) { return IsNameTaken(candidate); },
                   RuleNameCeiling)
            .value_or(name);
    } catch (...) {
        ReportFailure(QStringLiteral("CRule::RepairDuplicateRuleName"));
        return name;
    }
}

// ---- Editor --------------------------------------------------------------------------------------

bool CRule::RunRuleEditor(bool add)
{
    // Raised before the dialog opens, so a cancelled edit counts as well; the changed flag is set
    // only on the answer 1.
    RaiseChangeCounter();
    if (RunLiveEditor(AvailableDialog(ObjectDialogs().NewAddEditRule(), "frmAddEditRule"), add, m_dbsParent, m_lngRuleID) != 1)
        return false;
    m_blnDirty = true;
    return true;
}

bool CRule::AddRule()
{
    m_blnBeingEdited = true;
    // Resets the flag on every way out, including an exception from the dialog. It sets False
    // rather than the earlier value.
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        // Replaces whatever condition the rule holds, so this is for a new rule only. The examples
        // are SQL comment lines, there for the editor to start from.
        m_strRuleSQL = QStringLiteral("--Examples:") + CRLF + QStringLiteral("--") + TAB
                       + QStringLiteral("1.) @intColumnName > 0 AND @intColumnName < 100") + CRLF
                       + QStringLiteral("--") + TAB
                       + QStringLiteral("2.) @strColumnName IN ( 'Active', 'Inactive', 'Deleted' ) OR @strColumnName = ''");
        return RunRuleEditor(true);
    } catch (...) {
        ReportFailure(QStringLiteral("CRule::AddRule"));
        return false;
    }
}

bool CRule::EditRule()
{
    m_blnBeingEdited = true;
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        // Works like AddRule but leaves the stored condition for the editor to show.
        return RunRuleEditor(false);
    } catch (...) {
        ReportFailure(QStringLiteral("CRule::EditRule"));
        return false;
    }
}

// ---- SQL text ------------------------------------------------------------------------------------

QString CRule::GenerateSQL() const
{
    QString text;
    try {
        // The condition goes in exactly as stored, while owner and name pass through the
        // identifier writer. If building fails, the text returned is empty.
        text = QStringLiteral("CREATE RULE ") + SQLQualifiedIdentifier(m_strRuleOwner, m_strRuleName) + CRLF
               + QStringLiteral("AS") + CRLF + m_strRuleSQL;
    } catch (...) {
        ReportFailure(QStringLiteral("CRule::GenerateSQL"));
    }
    return text;
}

QString CRule::ExtractRuleAsTextFromCreateText(const QString& createSQL)
{
    try {
        const int32_t position = FindStandaloneSQLWord(createSQL, QStringLiteral("AS"));
        if (position <= 0)
            return QString();
        // The position counts from 1 and mid counts from 0, so position + 1 is the index just
        // after the two letters of AS. In "CREATE RULE r AS @v > 0" the position is 15, and
        // mid(16) gives " @v > 0", trimmed to "@v > 0".
        return SuperTrim(createSQL.mid(position + 1));
    } catch (...) {
        ReportFailure(QStringLiteral("CRule::ExtractRuleAsTextFromCreateText"));
        return QString();
    }
}

bool CRule::ReverseEngineerRule(const QString& name, const QString& owner, const QString& createSQL)
{
    RaiseChangeCounter();
    // Set before the name is stored, since setStrRuleName hands this flag to the document along
    // with the new name.
    m_blnBeingEdited = true;
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        const QString condition = ExtractRuleAsTextFromCreateText(createSQL);
        // Tested before anything is stored, so a refused rule keeps its former name, owner and
        // condition.
        if (name.isEmpty() || condition.isEmpty())
            return false;
        // The setter may repair the name, so the stored one can differ from the server's, for
        // instance when another object of the document already bears it.
        setStrRuleName(name);
        setStrRuleOwner(owner);
        m_strRuleSQL = condition;
        return true;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CRule::ReverseEngineerRule(") + m_strRuleName + QStringLiteral(").  "));
        return false;
    }
}
