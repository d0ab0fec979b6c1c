#pragma once
// XML helpers: documents are pugixml documents wrapped in XMLDocument, which
// keeps attribute order, comments, processing instructions and whitespace
// text nodes exactly. Indentation is written as explicit text nodes of TABs
// with CR LF line ends.

#include <QByteArray>
#include <QString>
#include <cstring>
#include <cstdint>
#include <pugixml.hpp>
#include <string>

// Parse-error details of a document, as ReportParseError reports them.
struct XMLParseError {
    int32_t errorCode = 0;   // 0 when the document loaded
    QString reason;
    QString url;             // the file the document came from, if any
    int32_t line = 0;
    int32_t linepos = 0;
    QString srcText;         // the source line of the error
};

class XMLDocument {
public:
    XMLDocument() = default;
    XMLDocument(const XMLDocument&) = delete;
    XMLDocument& operator=(const XMLDocument&) = delete;

    pugi::xml_document& doc() { return m_doc; }
    const pugi::xml_document& doc() const { return m_doc; }
    const XMLParseError& parseError() const { return m_parseError; }

    // Loads a file or a text; false with parseError filled when it is not
    // well-formed (one root element; only white space, comments and
    // processing instructions beside it; no document type declaration).
    // White space between top-level nodes is kept. External entities are
    // never resolved.
    bool Load(const QString& path);
    bool LoadXML(const QString& text);
    bool LoadBytes(const QByteArray& bytes, const QString& url = QString());
    // Loads a text as LoadXML does, then drops every text node that holds
    // white space alone (blanks, tabs, line ends), wherever it stands: the
    // form pasted clipboard text is read in. Other text keeps its white space.
    bool LoadXMLWithoutWhiteSpace(const QString& text);

    // The document exactly as built (no added whitespace), UTF-8.
    QByteArray ToBytes() const;
    QString ToString() const;
    // Writes the document atomically: a failed save leaves an existing file
    // untouched.
    bool Save(const QString& path) const;

    void Clear();

private:
    pugi::xml_document m_doc;
    XMLParseError m_parseError;
};

// Conversions between pugixml's UTF-8 and our texts.
QString ToQString(const char* utf8);
std::string ToUtf8(const QString& text);

// The node's name, and whether it equals a name ignoring case.
QString NodeName(const pugi::xml_node& node);
bool IsNodeNamed(const pugi::xml_node& node, const QString& name);
// The node's name upper-cased, exactly NodeName(node).toUpper().
QString NodeNameUpper(const pugi::xml_node& node);
// The text of an element whose only child is one text node: NodeText(node)
// is then ToQString of it. Null for any other node.
const char* NodeSingleText(const pugi::xml_node& node);
// True when an ASCII text equals an ASCII name, letter case ignored: for
// ASCII texts, IsSameText(ToQString(text), name, 1).
bool IsAsciiSameText(const char* text, const char* name);
// True when the text holds characters beyond ASCII.
bool HasNonAscii(const char* text);

// A node's name upper-cased once, to be compared with several ASCII
// upper-case names: key == "COLUMN" is NodeNameUpper(node) == "COLUMN".
// A short ASCII name is held without building a text.
class NodeNameUpperKey {
public:
    explicit NodeNameUpperKey(const pugi::xml_node& node);
    bool operator==(const char* upperName) const
    {
        if (!m_blnAscii)
            return m_strUpper == QLatin1String(upperName);
        const size_t length = std::strlen(upperName);
        return length == m_length && std::memcmp(m_ascii, upperName, length) == 0;
    }

private:
    static constexpr size_t AsciiCapacity = 48;
    bool m_blnAscii = false;
    size_t m_length = 0;
    char m_ascii[AsciiCapacity];
    QString m_strUpper;   // beyond ASCII or longer than the buffer
};
// True for the nodes readers skip without a word: text, comments,
// processing instructions, declarations.
bool IsSkippedNode(const pugi::xml_node& node);
// The concatenated text content of an element.
QString NodeText(const pugi::xml_node& node);

// Adds a processing instruction <?xml version="1.0"?> to an empty document.
void AppendXMLDeclaration(XMLDocument& document);
void AppendText(pugi::xml_node node, const QString& text);
// indentation + TAB; an indentation of TABs alone (the writers' own) is
// shared, not built again for every element.
QString DeeperIndentation(const QString& indentation);
// One text node of the indentation and a line end: exactly
// AppendText(node, indentation + CRLF), without building that text.
void AppendLine(pugi::xml_node node, const QString& indentation);
pugi::xml_node AppendNode(pugi::xml_node parent, const QString& elementName, const QString& text,
                          const QString& indentation, bool innerLineEnd);
// The same with the element's name as UTF-8 bytes (a literal).
pugi::xml_node AppendNode(pugi::xml_node parent, const char* elementName, const QString& text,
                          const QString& indentation, bool innerLineEnd);
pugi::xml_node AppendCommentNode(pugi::xml_node parent, const QString& text, const QString& indentation);
void SetAttribute(pugi::xml_node element, const QString& attributeName, const QString& value);
// The same with the attribute's name as UTF-8 bytes (a literal); a number
// is written as QString::number writes it.
void SetAttribute(pugi::xml_node element, const char* attributeName, const QString& value);
void SetNumberAttribute(pugi::xml_node element, const char* attributeName, int64_t value);
QString GetAttribute(const pugi::xml_node& element, const QString& attributeName,
                     const QString& defaultText, bool clean);
// The bytes of the attribute GetAttribute reads (the first whose name is
// the same text), or nullptr when the element has none.
const char* AttributeValue(const pugi::xml_node& element, const QString& attributeName);
// AttributeValue of several names in one walk over the element's
// attributes: values[i] for attributeNames[i], nullptr when it is missing.
void AttributeValues(const pugi::xml_node& element, const QString* attributeNames, const char** values,
                     size_t count);
// What GetAttribute makes of an attribute's bytes (nullptr: the default).
QString AttributeText(const char* value, const QString& defaultText, bool clean);
// ReadElementFlag(AttributeText(value, defaultText, clean)); raises as it does.
bool ReadAttributeFlag(const char* value, const QString& defaultText, bool clean);
// Deepens the caller's indentation by one TAB (also when a later step
// fails), writes a line holding only that indentation, then the title
// between two rules of 80 "=" as comments at that indentation.
void CreateSectionHeader(pugi::xml_node parent, const QString& title, QString& indentation);

// True when the document as built (or as loaded) is well-formed XML; the
// parse error is reported (ReportParseError) otherwise.
bool IsValidXMLDocument(const QString& callerName, const XMLDocument& document);
// The same test, which also hands back the bytes it checked (empty when the
// document is not valid), so that a writer writes what was checked without
// serialising the document again.
bool IsValidXMLDocument(const QString& callerName, const XMLDocument& document, QByteArray& bytes);
void ReportParseError(const QString& callerName, const XMLParseError& parseError);
