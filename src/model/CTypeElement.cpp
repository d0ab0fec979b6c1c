// The Type element of the document file and the clipboard text, paste into
// another document and the type read from a server's catalog.
//
// In the file one type reads, line by line (I is the container's indentation
// and one tab, J is I and one tab): I alone; I and the name comment; I and
// the start tag Type; then for each child a line of J alone and a line of J
// and the child (strRootName, strOwner, strPhysicalStorageType, strSize,
// strBindToRule only with a bound rule, blnNullable, blnFutureOnly); I alone;
// I and the end tag.

#include "CType.h"

#include "CDatabaseSchema.h"
#include "CRule.h"
#include "modDataTypes.h"
#include "modElementValues.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

#include <QScopeGuard>

using textconstants::CRLF;
using textconstants::TAB;

// Puts the element into the parent in the order in which its text is to appear, since each
// appended text or node lands behind the last one. SaveTypeProperties fills the element between
// its creation and its closing indentation. With a container indentation of one tab, the element
// stands at two tabs and its children at three.
bool CType::SaveType(pugi::xml_node parent, const QString& indentation)
{
    try {
        const QString own = indentation + TAB;
        AppendText(parent, own + CRLF);
        AppendCommentNode(parent, m_properties.strRootName, own);
        pugi::xml_node element = AppendNode(parent, QStringLiteral("Type"), QString(), own, true);
        if (!element)
            return false;
        const bool written = SaveTypeProperties(element, own);
        // These two texts go into the element itself, behind its last child, so that the end tag
        // comes out on a line of its own at the same depth as the start tag.
        AppendText(element, own + CRLF);
        AppendText(element, own);
        m_blnDirty = false;
        return written;
    } catch (...) {
        ReportFailure(QStringLiteral("CType::SaveType"));
        return false;
    }
}

// Writes the children in a fixed order, though GetTypePropertiesFromXMLNode finds them by name and
// does not depend on it. The record can change on the way: a rule ID that no longer leads to a
// name is reset.
bool CType::SaveTypeProperties(pugi::xml_node element, const QString& indentation)
{
    try {
        const QString inner = indentation + TAB;
        // Puts the spacing line in front of each child and hands the new node back, so that the
        // size child can still be given its attributes.
        const auto child = [&](const QString& name, const QString& text) {
            AppendText(element, inner + CRLF);
            return AppendNode(element, name, text, inner, false);
        };
        const ::udtTypeProperties& p = m_properties;
        child(QStringLiteral("strRootName"), p.strRootName);
        child(QStringLiteral("strOwner"), p.strOwner);
        child(QStringLiteral("strPhysicalStorageType"), p.strPhysicalStorageType);
        // Only the numbers of the size kind in use are written. A type with UseLength and length
        // 50 gets lngLength 50 and no precision or scale; a Decimal(9,2) gets lngPrecision 9 and
        // lngScale 2 and no length.
        if (p.enuSize == UseLength) {
            pugi::xml_node size = child(QStringLiteral("strSize"), QStringLiteral("UseLength"));
            SetAttribute(size, QStringLiteral("lngLength"), p.lngLength);
        } else if (p.enuSize == UsePrecision) {
            pugi::xml_node size = child(QStringLiteral("strSize"), QStringLiteral("UsePrecision"));
            SetAttribute(size, QStringLiteral("lngPrecision"), QString::number(p.lngPrecision));
            SetAttribute(size, QStringLiteral("lngScale"), QString::number(p.lngScale));
        } else {
            child(QStringLiteral("strSize"), QStringLiteral("NotApplicable"));
        }
        // A bound rule that is gone is dropped here as well.
        if (p.lngRuleID > 0) {
            // The file holds the rule's name and not its ID; on loading, GetTypeRuleID turns the
            // name back into the ID of a rule of that document.
            const QString ruleName = BoundRuleName();
            if (ruleName.isEmpty())
                m_properties.lngRuleID = 0;
            else
                child(QStringLiteral("strBindToRule"), ruleName);
        }
        child(QStringLiteral("blnNullable"), FlagText(m_properties.blnNullable));
        child(QStringLiteral("blnFutureOnly"), FlagText(m_properties.blnFutureOnly));
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CType::SaveTypeProperties"));
        return false;
    }
}

// Overwrites only the fields whose child is present; the others keep what the caller put into the
// record. A failed read can leave the record half filled, so callers pass a copy and drop it on
// False.
bool CType::GetTypePropertiesFromXMLNode(const pugi::xml_node& element, ::udtTypeProperties& properties, bool pasted)
{
    try {
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            const QString name = NodeNameUpper(child);
            if (name == QStringLiteral("STRROOTNAME")) {
                properties.strRootName = TrimBlanks(NodeText(child));
            } else if (name == QStringLiteral("STROWNER")) {
                properties.strOwner = TrimBlanks(NodeText(child));
            } else if (name == QStringLiteral("STRPHYSICALSTORAGETYPE")) {
                properties.strPhysicalStorageType = TrimBlanks(NodeText(child));
            } else if (name == QStringLiteral("STRBINDTORULE")) {
                properties.strBindToRule = TrimBlanks(NodeText(child));
            } else if (name == QStringLiteral("STRSIZE")) {
                // Numbers are read as written (a sign stays), strictly.
                const QString kind = NodeText(child);
                // The kind must match exactly, letter case included, unlike the element names,
                // which are compared in upper case. Any other text counts as a type without a
                // size.
                if (kind == QStringLiteral("UseLength")) {
                    properties.enuSize = UseLength;
                    const QString length = GetAttribute(child, QStringLiteral("lngLength"), QStringLiteral("0"), false);
                    // The exact text MAX is kept as it is. Everything else has to pass as a number
                    // and is written back from that number, so the field ends up holding either
                    // MAX or plain decimal digits with a possible sign.
                    properties.lngLength =
                        length == QStringLiteral("MAX") ? length : QString::number(ReadStrictInt32(length));
                } else if (kind == QStringLiteral("UsePrecision")) {
                    properties.enuSize = UsePrecision;
                    properties.lngPrecision = ReadInt32Attribute(child, QStringLiteral("lngPrecision"), QStringLiteral("0"));
                    properties.lngScale = ReadInt32Attribute(child, QStringLiteral("lngScale"), QStringLiteral("0"));
                } else {
                    properties.enuSize = NotApplicable;
                }
            } else if (name == QStringLiteral("BLNNULLABLE")) {
                properties.blnNullable = ReadElementFlag(NodeText(child));
            } else if (name == QStringLiteral("BLNFUTUREONLY")) {
                properties.blnFutureOnly = ReadElementFlag(NodeText(child));
            } else {
                ReportUnknownNode(QStringLiteral("CType::GetTypePropertiesFromXMLNode"), properties.strRootName, child);
            }
        }
        // Done after the loop because the rule's child may stand before or after the name, and
        // both are needed here: one for the search, the other for the log.
        if (!pasted)
            properties.lngRuleID = GetTypeRuleID(properties.strBindToRule, properties.strRootName);
        return true;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CType::GetTypePropertiesFromXMLNode(") + properties.strRootName
                          + QStringLiteral(").  "));
        return false;
    }
}

// Reads into a copy of the present record, so an element that cannot be read leaves the type as it
// was. The type must be bound to its document beforehand, because the rule is looked up there.
bool CType::LoadTypeFromXMLNode(const pugi::xml_node& element)
{
    try {
        ::udtTypeProperties properties = m_properties;
        // An element without a bound rule has no child for it. A name left from earlier would then
        // be looked up again and bind the type to the old rule.
        properties.strBindToRule.clear();
        if (!GetTypePropertiesFromXMLNode(element, properties, false))
            return false;
        // The setter may repair the name, the storage type and the size, so the test and the
        // warning below go by the stored record and not by the one just read.
        setUdtTypeProperties(properties);
        // Kept as the file holds it; the load's report names what the
        // generation will leave out.
        QString reason;
        if (!IsValidAliasType(reason))
            WriteLog(QStringLiteral("CType::LoadTypeFromXMLNode( ") + m_properties.strRootName + QStringLiteral(" ).")
                         + CRLF + QStringLiteral("Warning.  The Type '") + m_properties.strRootName
                         + QStringLiteral("' cannot be created as a user-defined type:") + CRLF + reason,
                     true);
        return true;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CType::LoadTypeFromXMLNode(") + m_properties.strRootName
                          + QStringLiteral(").  "));
        return false;
    }
}

// Differs from the document's own load in that the rule's name is only kept in the record;
// PasteType later searches for it among the rules of the target document.
bool CType::LoadPastedTypeFromXMLNode(const pugi::xml_node& element)
{
    try {
        ::udtTypeProperties properties = m_properties;
        properties.strBindToRule.clear();
        if (!GetTypePropertiesFromXMLNode(element, properties, true))
            return false;
        setUdtTypeProperties(properties);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CType::LoadPastedTypeFromXMLNode"));
        return false;
    }
}

int32_t CType::GetTypeRuleID(const QString& ruleName, const QString& typeName)
{
    try {
        if (ruleName.isEmpty())
            return 0;
        // A type without a document is handled like a missing rule: the log names it and the type
        // goes on without a rule.
        const CRule* rule = m_dbsParent ? m_dbsParent->GetRuleFromName(ruleName, 0) : nullptr;
        if (!rule) {
            WriteLog(QStringLiteral("CType::GetTypeRuleID( ") + typeName + QStringLiteral(" ).") + CRLF
                         + QStringLiteral("Error.  Cannot find Rule: ") + ruleName,
                     true);
            return 0;
        }
        return rule->lngRuleID();
    } catch (...) {
        ReportFailureLine(QStringLiteral("CType::GetTypeRuleID(") + typeName + QStringLiteral(").  "));
        return 0;
    }
}

bool CType::PasteType(const CType* source, CDatabaseSchema* target)
{
    try {
        if (!source || !target)
            RaiseObjectNotSet();
        // Binding comes first: GetTypeRuleID searches the rules of the bound document, and the
        // setter checks the name against that document's types.
        SetDatabaseSchema(target, target->lngNewSchemaObjectIndex());
        ::udtTypeProperties properties = source->m_properties;
        // A rule ID means something only within its own document, so the source's ID is replaced
        // by the one found by name in the target, or by 0.
        properties.lngRuleID = GetTypeRuleID(properties.strBindToRule, properties.strRootName);
        setUdtTypeProperties(properties);
        m_blnBeingEdited = false;
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CType::PasteType"));
        return false;
    }
}

// Takes the catalog's values as given and only settles the rule and the size kind before the
// setter does its repairs. A rule name that is not found is not reported here and leaves the rule
// ID as it was passed in.
bool CType::ReverseEngineerType(::udtTypeProperties properties, const QString& ruleName)
{
    m_blnBeingEdited = true;
    // Ends the editing state on every way out, also after a failure; it is set to False and not to
    // an earlier value.
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        if (!ruleName.isEmpty() && m_dbsParent) {
            if (const CRule* rule = m_dbsParent->GetRuleFromName(ruleName, 0))
                properties.lngRuleID = rule->lngRuleID();
        }
        // Kind 2 keeps precision and scale where the storage type takes them,
        // turns the precision into a length for the length types and drops
        // the size of the rest.
        properties.enuSize = UsePrecision;
        // A catalog of SQL Server 2005 and later keeps MAX as the length -1.
        if (IsMaxLengthPhysicalStorageType(properties.strPhysicalStorageType)
            && (properties.lngLength.trimmed() == QStringLiteral("-1") || properties.lngPrecision == -1)) {
            // Without this the setter would take -1 for a precision to be turned into a length. An
            // nVarChar with the length -1 becomes UseLength with MAX, while one with the precision
            // 50 stays with UsePrecision and gets its length from the setter.
            properties.enuSize = UseLength;
            properties.lngLength = QStringLiteral("MAX");
        }
        setUdtTypeProperties(properties);
        return true;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CType::ReverseEngineerType(") + properties.strRootName
                          + QStringLiteral(").  "));
        return false;
    }
}
