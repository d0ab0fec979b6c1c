/*
 * Keeps one XML element, with the comment naming it, in a small document of its own so that both
 * can be written back without being interpreted. Loading copies the two into a new document, evens
 * out the line ends there and only then makes it the held one. Name lookup, saving and copying
 * between objects work from that held document and leave it unaltered. Until a load has succeeded
 * there is nothing held, and lookup and saving end at once.
 */
#include "CRetainedSchemaObject.h"

#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

#include <string>

using textconstants::CRLF;
using textconstants::TAB;

namespace {

// Every line end (CR LF, a lone LF or a lone CR) as CR LF.
std::string WithCRLFLineEnds(const char* text)
{
    std::string result;
    for (const char* p = text; *p; ++p) {
        // A CR LF pair is consumed as one line end, so text that already has it is not doubled.
        // Reading p[1] is valid even on the last character, where it is the terminating null.
        if (*p == '\r') {
            result += "\r\n";
            if (p[1] == '\n')
                ++p;
        } else if (*p == '\n') {
            result += "\r\n";
        } else {
            result += *p;
        }
    }
    return result;
}

bool HasLoneLineEnd(const char* text)
{
    for (const char* p = text; *p; ++p) {
        if (*p == '\r' && p[1] == '\n')
            ++p;
        else if (*p == '\r' || *p == '\n')
            return true;
    }
    return false;
}

void NormaliseLineEnds(pugi::xml_node node)
{
    // Covers the given node and its following siblings, then goes down into children, so one call
    // on the first top-level node reaches the whole document.
    for (pugi::xml_node child = node; child; child = child.next_sibling()) {
        switch (child.type()) {
        case pugi::node_pcdata:
        case pugi::node_cdata:
        case pugi::node_comment:
        case pugi::node_pi:
            if (HasLoneLineEnd(child.value()))
                child.set_value(WithCRLFLineEnds(child.value()).c_str());
            break;
        default:
            break;
        }
        if (child.first_child())
            NormaliseLineEnds(child.first_child());
    }
}

// The comment standing in front of the element, with only white space
// between them; null when there is none.
pugi::xml_node NameCommentOf(const pugi::xml_node& element)
{
    // Anything but white space ends the search, so a comment belonging to an earlier sibling is
    // not taken: with comment A, element 1, element 2 in a row, element 2 gets no comment.
    for (pugi::xml_node node = element.previous_sibling(); node; node = node.previous_sibling()) {
        if (node.type() == pugi::node_comment)
            return node;
        if (node.type() != pugi::node_pcdata || !ToQString(node.value()).trimmed().isEmpty())
            return pugi::xml_node();
    }
    return pugi::xml_node();
}

} // namespace

CRetainedSchemaObject::CRetainedSchemaObject(const QString& elementName, const QString& className)
    : m_strElementName(elementName), m_strClassName(className)
{
}

void CRetainedSchemaObject::SetDatabaseSchema(CDatabaseSchema* document, int32_t objectID)
{
    m_dbsDatabaseSchema = document;
    m_lngObjectID = objectID;
}

QString CRetainedSchemaObject::strObjectName() const
{
    try {
        if (!m_element)
            return QString();
        // LoadFromXMLNode puts the comment first, so the type of the first child tells whether one
        // was read; otherwise that child is the element.
        const pugi::xml_node first = m_element->first_child();
        if (first.type() != pugi::node_comment)
            return QString();
        return ToQString(first.value()).trimmed();
    } catch (...) {
        ReportFailure(m_strClassName + QStringLiteral("::strName"));
        return QString();
    }
}

void CRetainedSchemaObject::Clear()
{
    // Gives up this object's share only; copies keep the element.
    m_element.reset();
    m_dbsDatabaseSchema = nullptr;
    m_lngObjectID = 0;
    m_blnDirty = false;
}

void CRetainedSchemaObject::CopyRetainedObject(const CRetainedSchemaObject& source, CDatabaseSchema* document)
{
    m_dbsDatabaseSchema = document;
    m_lngObjectID = source.m_lngObjectID;
    // Shares the document. A later load replaces the pointer, not the content, so neither object
    // sees the other's reload.
    m_element = source.m_element;
    m_blnDirty = source.m_blnDirty;
}

bool CRetainedSchemaObject::LoadFromXMLNode(const pugi::xml_node& element)
{
    const QString procedure = m_strClassName + QStringLiteral("::Load") + m_strElementName + QStringLiteral("FromXMLNode");
    try {
        // A null node has another type than node_element, so it is refused here too.
        if (element.type() != pugi::node_element || NodeName(element) != m_strElementName) {
            WriteLog(procedure + QStringLiteral("().  Error.") + CRLF + QStringLiteral("Not a ") + m_strElementName
                         + QStringLiteral(" element: ") + NodeName(element),
                     true);
            return false;
        }
        // Built aside, so a refusal or an exception leaves the previously held element in place.
        auto held = std::make_shared<pugi::xml_document>();
        if (const pugi::xml_node comment = NameCommentOf(element))
            held->append_copy(comment);
        held->append_copy(element);
        NormaliseLineEnds(held->first_child());
        m_element = std::move(held);
        return true;
    } catch (...) {
        ReportFailure(procedure);
        return false;
    }
}

bool CRetainedSchemaObject::SaveToXMLNode(pugi::xml_node parent, const QString& indentation)
{
    try {
        if (!m_element)
            return true;
        const QString i1 = indentation + TAB;
        AppendLine(parent, i1);
        for (pugi::xml_node node = m_element->first_child(); node; node = node.next_sibling()) {
            AppendText(parent, i1);
            // A failed copy leaves the lines already added in the parent and the changed flag as
            // it was.
            if (!parent.append_copy(node))
                return false;
            AppendText(parent, CRLF);
        }
        m_blnDirty = false;
        return true;
    } catch (...) {
        ReportFailure(m_strClassName + QStringLiteral("::Save") + m_strElementName);
        return false;
    }
}
