// The readers' shared steps: numbers and flags of attributes, and the reports of unknown nodes.
#include "modElementValues.h"

#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

using textconstants::CRLF;

// Turns the text and attributes of XML elements into SQL text, numbers and flags, and words the
// error lines for what a reader cannot take. Number reads let an error pass on to the caller,
// while a flag read answers false, after which the reader calls ReportRefusedFlag and returns. SQL
// text is repaired and kept, with each kind of repair beyond the line feeds logged apart.
QString ReadSQLText(const pugi::xml_node& node, const QString& opening, const QString& what)
{
    const QString read = RepairSingleLineFeedCharacters(NodeText(node));
    if (NodeTextHoldsInvalidUTF8(node))
        WriteLog(opening + QStringLiteral("Error.") + CRLF + what
                     + QStringLiteral(" holds bytes that are not UTF-8. Each has been replaced by the character U+FFFD."),
                 true);
    const QString repaired = RepairLoneCarriageReturns(read);
    // Line feeds are already CR LF in the text compared here, so a change in size comes from lone
    // CRs: "a", CR, "b" grows from 3 characters to 4. Comparing with the raw node text would count
    // line feed repairs too.
    if (repaired.size() != read.size())
        WriteLog(opening + QStringLiteral("Error.") + CRLF + what
                     + QStringLiteral(" holds line breaks of a CR alone. Each has been made CR LF."),
                 true);
    return repaired;
}

int32_t ReadInt32Attribute(const pugi::xml_node& element, const QString& name, const QString& defaultText)
{
    return ReadStrictInt32(GetAttribute(element, name, defaultText, false));
}

int32_t ReadInt32AttributeValue(const char* value)
{
    return ReadStrictInt32(AttributeText(value, QStringLiteral("0"), false));
}

bool ReadFlagAttribute(const pugi::xml_node& element, const QString& name, const QString& defaultText, bool& value)
{
    try {
        return TryReadElementFlag(GetAttribute(element, name, defaultText, true), value);
    } catch (...) {
        // An error raised while fetching or parsing ends as the same refusal as a text that is no
        // flag.
        return false;
    }
}

void ReportRefusedFlag(const QString& opening)
{
    WriteFailureLine(opening, 13, QStringLiteral("Type mismatch"));
}

void ReportUnknownNode(const QString& opening, const pugi::xml_node& node)
{
    WriteLog(opening + CRLF + QStringLiteral("Error.  Unknown Node Type: ") + NodeName(node), true);
}

void ReportUnknownNode(const QString& procedure, const QString& name, const pugi::xml_node& node)
{
    ReportUnknownNode(procedure + QStringLiteral("( ") + name + QStringLiteral(" )."), node);
}

void ReportReverseEngineeringErrors(const QString& procedure, const QString& objectName, const QString& errorText)
{
    WriteLog(procedure + QStringLiteral("().") + CRLF
                 + QStringLiteral("The following error(s) were encountered while reverse engineering ") + objectName
                 + CRLF + errorText,
             true);
}
