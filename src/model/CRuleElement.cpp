// The Rule element of the document file and the clipboard text.
//
// In the file one rule reads, line by line (I is the container's
// indentation and one tab): I alone; I and the name comment; I and the start
// tag Rule with its strRootName attribute; then for strRootName, strOwner and
// strRuleSQL each a line of I alone and a line of I, a tab and the element;
// I alone; I and the end tag.

#include "CRule.h"

#include "modObjectNames.h"
#include "modUtilities.h"
#include "modElementValues.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

using textconstants::CRLF;
using textconstants::TAB;

bool CRule::SaveRule(pugi::xml_node parent, const QString& indentation)
{
    try {
        const QString own = indentation + TAB;
        const QString inner = own + TAB;
        AppendText(parent, own + CRLF);
        AppendCommentNode(parent, m_strRuleName, own);
        pugi::xml_node element = AppendNode(parent, QStringLiteral("Rule"), QString(), own, true);
        if (!element)
            return false;
        SetAttribute(element, QStringLiteral("strRootName"), m_strRuleName);
        const std::pair<QString, QString> children[] = {
            {QStringLiteral("strRootName"), m_strRuleName},
            {QStringLiteral("strOwner"), m_strRuleOwner},
            {QStringLiteral("strRuleSQL"), m_strRuleSQL},
        };
        for (const auto& [name, value] : children) {
            AppendText(element, own + CRLF);
            AppendNode(element, name, value, inner, false);
        }
        AppendText(element, own + CRLF);
        AppendText(element, own);
        m_blnDirty = false;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CRule::SaveRule"));
        return false;
    }
}

bool CRule::LoadRuleFromXMLNode(const pugi::xml_node& element)
{
    try {
        // The attribute only names the rule in the messages below; the name
        // comes from the strRootName child alone.
        m_strRuleName = GetAttribute(element, QStringLiteral("strRootName"), m_strRuleName, true);
        const QString opening = QStringLiteral("CRule::LoadRuleFromXMLNode( ");
        udtRuleProperties properties;
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            const QString name = NodeNameUpper(child);
            if (name == QStringLiteral("STROWNER"))
                properties.strOwner = NodeText(child);
            else if (name == QStringLiteral("STRROOTNAME"))
                properties.strRootName = NodeText(child);
            else if (name == QStringLiteral("STRRULESQL"))
                properties.strRuleSQL = ReadSQLText(child, opening + m_strRuleName + QStringLiteral(" ).  "),
                                                    QStringLiteral("The text of the Rule ") + m_strRuleName);
            else
                WriteLog(opening + m_strRuleName + QStringLiteral(" ).  Error.") + CRLF
                             + QStringLiteral("Unknown Node Type: ") + NodeName(child),
                         true);
        }
        QString errorText;
        if (!ValidateLoadedRuleProperties(properties, errorText)) {
            WriteLog(opening + m_strRuleName + QStringLiteral(" ).  Error.") + CRLF
                         + QStringLiteral("The following error(s) were encountered while loading:") + CRLF
                         + errorText,
                     true);
            return false;
        }
        m_strRuleOwner = properties.strOwner;
        m_strRuleSQL = properties.strRuleSQL;
        m_strRuleName = properties.strRootName;
        return true;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CRule::LoadRuleFromXMLNode(") + m_strRuleName + QStringLiteral(").  "));
        return false;
    }
}

bool CRule::ValidateLoadedRuleProperties(udtRuleProperties& properties, QString& errorText)
{
    try {
        properties.strOwner = SuperTrim(CleanString(properties.strOwner, objectnames::NamePattern()));
        properties.strRootName = SuperTrim(CleanString(properties.strRootName, objectnames::NamePattern()));
        // The XML reader hands back bare line feeds.
        properties.strRuleSQL = SuperTrim(RepairSingleLineFeedCharacters(properties.strRuleSQL));
        properties.strRootName = RepairInvalidRuleName(properties.strRootName);
        if (properties.strRuleSQL.isEmpty()) {
            errorText += QStringLiteral(" - Missing Rule SQL") + CRLF;
            return false;
        }
        return true;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CRule::ValidateLoadedRuleProperties(") + m_strRuleName
                          + QStringLiteral(").  "));
        return false;
    }
}
