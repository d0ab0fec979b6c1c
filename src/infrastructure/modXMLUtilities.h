#pragma once
// XML helpers: documents are pugixml documents wrapped in XMLDocument, which
// keeps attribute order, comments, processing instructions and whitespace
// text nodes exactly. Indentation is written as explicit text nodes of TABs
// with CR LF line ends. Readers walk the tree a load builds; writers build
// nodes, and the document is serialised once by pugixml.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>

// Parse-error details of a document, as ReportParseError reports them.
struct XMLParseError {
    int32_t errorCode = 0;   // 0 when the document loaded
    QString reason;
    QString url;             // the file the document came from, if any
    int32_t line = 0;
    int32_t linepos = 0;
    QString srcText;         // at most 200 characters of the error's line around it
};

class XMLDocument {
public:
    XMLDocument();
    ~XMLDocument();
    XMLDocument(const XMLDocument&) = delete;
    XMLDocument& operator=(const XMLDocument&) = delete;

    pugi::xml_document& doc() { return m_doc; }
    const pugi::xml_document& doc() const { return m_doc; }
    const XMLParseError& parseError() const { return m_parseError; }

    // Loads a file or a text; false with parseError filled when it is not
    // well-formed (one root element; only white space, comments and
    // processing instructions beside it; no document type declaration).
    // White space between top-level nodes is kept. External entities are
    // never resolved. A file loads as LoadBytes loads its bytes.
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
// True when the node's name is the text, letter case counting.
bool IsNodeNameExactly(const pugi::xml_node& node, const QString& name);
// The node's name upper-cased, exactly NodeName(node).toUpper().
QString NodeNameUpper(const pugi::xml_node& node);
// True when NodeNameUpper(node) is the upper-cased ASCII name given.
bool IsNodeNameUpper(const pugi::xml_node& node, const char* upper);
// True for the nodes readers skip without a word: text, comments,
// processing instructions, declarations.
bool IsSkippedNode(const pugi::xml_node& node);
// The concatenated text content of an element.
QString NodeText(const pugi::xml_node& node);
// True when the text NodeText reads from the node holds bytes that are not
// UTF-8 (NodeText reads each such sequence as U+FFFD).
bool NodeTextHoldsInvalidUTF8(const pugi::xml_node& node);
// The bytes of an element's text when it is one text node alone (as the
// writers write it), else nullptr: NodeText then assembles it.
const char* LoneNodeText(const pugi::xml_node& node);
// ReadElementFlag(NodeText(node)); raises as it does.
bool ReadNodeFlag(const pugi::xml_node& node);

// Adds a processing instruction <?xml version="1.0"?> to an empty document.
void AppendXMLDeclaration(XMLDocument& document);
// Appends the text to the node; text right after text joins it. A NUL ends
// a text (here and in every writer below).
void AppendText(pugi::xml_node node, const QString& text);
// indentation + TAB.
QString DeeperIndentation(const QString& indentation);
// AppendText(node, indentation + CRLF).
void AppendLine(pugi::xml_node node, const QString& indentation);
// The indentation, the element (holding the text, and a line end inside
// when innerLineEnd), then a line end after it.
pugi::xml_node AppendNode(pugi::xml_node parent, const QString& elementName, const QString& text,
                          const QString& indentation, bool innerLineEnd);
pugi::xml_node AppendNode(pugi::xml_node parent, const char* elementName, const QString& text,
                          const QString& indentation, bool innerLineEnd);
// The indentation, a comment holding the text between two blanks, a line end.
pugi::xml_node AppendCommentNode(pugi::xml_node parent, const QString& text, const QString& indentation);

void SetAttribute(pugi::xml_node element, const QString& attributeName, const QString& value);
void SetAttribute(pugi::xml_node element, const char* attributeName, const QString& value);
// A number as QString::number writes it.
void SetNumberAttribute(pugi::xml_node element, const char* attributeName, int64_t value);
// A list element (name) under parent on a line of its own at the next
// indentation, holding one element per item: write(item, list, i3, i4)
// appends one item's element with its indentation (i3) and its children's
// (i4), worked out once for the whole list; the list closes with a line end
// and its own indentation. The items are objects or owning pointers to
// them; write takes the object. False when an item could not be written.
template <typename Items, typename Write>
bool WriteListElement(pugi::xml_node parent, const char* name, const Items& items, const QString& indentation,
                      Write write)
{
    const QString i2 = DeeperIndentation(indentation);
    AppendLine(parent, i2);
    pugi::xml_node list = AppendNode(parent, name, QString(), i2, true);
    if (!list)
        return false;
    const QString i3 = DeeperIndentation(i2);
    const QString i4 = DeeperIndentation(i3);
    bool written = true;
    for (const auto& item : items) {
        if constexpr (requires { *item; })
            written = write(*item, list, i3, i4) && written;
        else
            written = write(item, list, i3, i4) && written;
    }
    AppendLine(list, i2);
    AppendText(list, i2);
    return written;
}

// Deepens the caller's indentation by one TAB (also when a later step
// fails), writes a line holding only that indentation, then the title
// between two rules of 80 "=" as comments at that indentation.
void CreateSectionHeader(pugi::xml_node parent, const QString& title, QString& indentation);

// The value of the element's first attribute whose name is the same text
// (IsSameText mode 1: letter case ignored), or nullptr when it has none.
const char* AttributeValue(const pugi::xml_node& element, const QString& attributeName);
// AttributeValue of several names: values[i] for attributeNames[i].
void AttributeValues(const pugi::xml_node& element, const QString* attributeNames, const char** values,
                     size_t count);
// The same for names of ASCII characters alone, the readers' literals.
void AttributeValues(const pugi::xml_node& element, const std::string_view* attributeNames, const char** values,
                     size_t count);
// What GetAttribute makes of an attribute's bytes (nullptr: the default):
// cleaned to letters, digits and underscores when clean, at most 256
// characters.
QString AttributeText(const char* value, const QString& defaultText, bool clean);
QString GetAttribute(const pugi::xml_node& element, const QString& attributeName,
                     const QString& defaultText, bool clean);
// ReadElementFlag(AttributeText(value, defaultText, clean)); raises as it does.
bool ReadAttributeFlag(const char* value, const QString& defaultText, bool clean);

// True when the document as built (or as loaded) is well-formed XML; the
// parse error is reported (ReportParseError) otherwise.
bool IsValidXMLDocument(const QString& callerName, const XMLDocument& document);
// The same test, which also hands back the bytes it checked (empty when the
// document is not valid), so that a writer writes what was checked.
bool IsValidXMLDocument(const QString& callerName, const XMLDocument& document, QByteArray& bytes);
void ReportParseError(const QString& callerName, const XMLParseError& parseError);
