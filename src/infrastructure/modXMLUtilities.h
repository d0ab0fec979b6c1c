#pragma once
// XML helpers: documents are pugixml documents wrapped in XMLDocument, which
// keeps attribute order, comments, processing instructions and whitespace
// text nodes exactly. Indentation is written as explicit text nodes of TABs
// with CR LF line ends.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <bit>
#include <cstring>
#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <type_traits>
#include <vector>

// Parse-error details of a document, as ReportParseError reports them.
struct XMLParseError {
    int32_t errorCode = 0;   // 0 when the document loaded
    QString reason;
    QString url;             // the file the document came from, if any
    int32_t line = 0;
    int32_t linepos = 0;
    QString srcText;         // the source line of the error
};

class XMLWrittenRuns;
class XMLLeftOutLayout;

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
    // never resolved.
    bool Load(const QString& path);
    bool LoadXML(const QString& text);
    bool LoadBytes(const QByteArray& bytes, const QString& url = QString());
    // Loads a file as Load does, except that a text of white space alone is
    // kept only where it is its element's only child: the layout between
    // nodes is left out of the tree (a written file holds half the nodes).
    // Only for a reader that walks the tree and then drops it, changing
    // nothing: ListedChildren counts an element's children, and NodeText
    // joins an element's texts, as they would for the tree Load makes. A
    // file that is not UTF-8 or not well-formed, or whose bytes after its
    // root element are not white space alone, is loaded as Load loads it.
    bool LoadLeavingOutLayout(const QString& path);
    // Loads a text as LoadXML does, then drops every text node that holds
    // white space alone (blanks, tabs, line ends), wherever it stands: the
    // form pasted clipboard text is read in. Other text keeps its white space.
    bool LoadXMLWithoutWhiteSpace(const QString& text);

    // The document exactly as built (no added whitespace), UTF-8.
    QByteArray ToBytes() const;
    // Keeps the bytes of every run (XMLFragment) flushed into this document
    // from now on, so that ToBytes copies them where their nodes stand
    // instead of serialising those nodes again; the bytes come out the
    // same. Only for the caller that builds the document and serialises it
    // without changing, moving or removing a run's nodes in between (text
    // added after a run, joined to its last text or not, is fine; so is a
    // run into a node of its own). When a run was flushed into a node of
    // another run, or its first node is gone, the document is serialised by
    // pugixml alone. Clear and every load stop keeping them.
    void KeepWrittenRuns();
    // KeepWrittenRuns without building the runs' nodes: where a run's
    // nodes would stand under an element, the tree holds one mark, and
    // ToBytes writes the run's bytes there (the text before and after a
    // run is built as ever, so later text joins it as before). For the
    // owner that builds the document and then only serialises it (ToBytes,
    // IsValidXMLDocument): nothing may read the tree, nor move or remove a
    // node of it, in between. When a mark is not found where it was put,
    // ToBytes gives nothing (which does not read as a document). Clear and
    // every load stop it.
    void KeepWrittenRunsWithoutNodes();
    // ToBytes, with the count of the kept runs it copied (0 when the tree
    // was serialised by pugixml alone).
    QByteArray ToBytes(size_t& copiedRuns) const;
    QString ToString() const;
    // Writes the document atomically: a failed save leaves an existing file
    // untouched.
    bool Save(const QString& path) const;

    void Clear();

private:
    pugi::xml_document m_doc;
    XMLParseError m_parseError;
    std::unique_ptr<XMLWrittenRuns> m_runs;   // while KeepWrittenRuns holds
    // While a load by LoadLeavingOutLayout holds (after m_doc: it is gone
    // before the tree is).
    std::unique_ptr<XMLLeftOutLayout> m_layout;
    // Load's steps, with the layout left out or not.
    bool LoadFile(const QString& path, bool leaveOutLayout);
};

// Conversions between pugixml's UTF-8 and our texts.
QString ToQString(const char* utf8);
std::string ToUtf8(const QString& text);

// True when a name or value read from a document is spelled, byte for byte,
// as the writer's spelling, its ending NUL included. The spelling's length
// is known here, so the bytes are compared inline, ending at the first that
// differs: nothing past the text's own NUL is read.
template <size_t N>
inline bool IsSpelledAs(const char* text, const char (&written)[N])
{
#pragma GCC unroll 32
    for (size_t i = 0; i < N; ++i) {
        if (text[i] != written[i])
            return false;
    }
    return true;
}

// The node's name, and whether it equals a name ignoring case.
QString NodeName(const pugi::xml_node& node);
bool IsNodeNamed(const pugi::xml_node& node, const QString& name);
// True when the node's name is the text, letter case counting: exactly
// NodeName(node) == name, without building a text for an ASCII name.
bool IsNodeNameExactly(const pugi::xml_node& node, const QString& name);
// The node's name upper-cased, exactly NodeName(node).toUpper().
QString NodeNameUpper(const pugi::xml_node& node);
// The text of an element whose only child is one text node: NodeText(node)
// is then ToQString of it. Null for any other node.
const char* NodeSingleText(const pugi::xml_node& node);
// The same for a node whose type the caller has asked already (inline:
// the column and view readers ask it for most of their children).
inline const char* NodeSingleText(const pugi::xml_node& node, pugi::xml_node_type type)
{
    if (type != pugi::node_element)
        return nullptr;
    // A missing child is of no type; the type is asked once. Whether a next
    // child exists is read from its handle, which holds the node's pointer
    // alone (what its own test reads), without a call into the library.
    static_assert(sizeof(pugi::xml_node) == sizeof(pugi::xml_node_struct*)
                  && std::is_trivially_copyable_v<pugi::xml_node>);
    const pugi::xml_node only = node.first_child();
    const pugi::xml_node_type onlyType = only.type();
    if ((onlyType == pugi::node_pcdata || onlyType == pugi::node_cdata)
        && std::bit_cast<const pugi::xml_node_struct*>(only.next_sibling()) == nullptr)
        return only.value();
    return nullptr;
}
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
// IsSkippedNode for a node of the given type.
inline bool IsSkippedNodeType(pugi::xml_node_type type)
{
    switch (type) {
    case pugi::node_pcdata:
    case pugi::node_cdata:
    case pugi::node_comment:
    case pugi::node_pi:
    case pugi::node_declaration:
    case pugi::node_doctype:
        return true;
    default:
        return false;
    }
}
// The concatenated text content of an element (in a document loaded by
// LoadLeavingOutLayout, with the white space left out between its nodes,
// as Load's tree holds it).
QString NodeText(const pugi::xml_node& node);

// An element's children as they stand in the tree Load makes. In a
// document loaded by LoadLeavingOutLayout, each text of white space alone
// left out before one of the element's nodes, or after its last, counts as
// a child (a text node a reader passes over); in any other document the
// nodes count as they stand, and nothing was left out.
class ListedChildren {
public:
    explicit ListedChildren(const pugi::xml_node& element);
    // The children Load's tree holds.
    int32_t Count() const { return m_count; }
    // The texts left out right before the element's child of that place in
    // this tree (counted from 0): 0 or 1.
    int32_t LeftOutBefore(size_t child) const { return child < m_leftOut.size() ? m_leftOut[child] : 0; }
    // The texts left out after the last child (0 or 1).
    int32_t LeftOutAtEnd() const { return m_leftOutAtEnd; }

private:
    std::vector<uint8_t> m_leftOut;   // by child, only in a tree with texts left out
    int32_t m_count = 0;
    int32_t m_leftOutAtEnd = 0;
};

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

// ---- Runs of elements written as text ----
// A run of elements under one parent, written as the bytes the helpers
// above give them and put under the parent in one step, by one parse of
// those bytes: the file bytes come out the same (and so does the tree, text
// joined as AppendText joins it), at a fraction of the cost for long runs of
// small elements. Each step stands for the helper of its name, at the place
// the run has reached. An element's attributes come right after StartNode,
// before its content. Nothing reaches the parent before Flush; a run left
// unflushed leaves the parent as it was.
class XMLFragment {
public:
    explicit XMLFragment(pugi::xml_node parent);
    ~XMLFragment();
    XMLFragment(const XMLFragment&) = delete;
    XMLFragment& operator=(const XMLFragment&) = delete;

    void AppendText(const QString& text);
    void AppendLine(const QString& indentation);
    // AppendText(CRLF).
    void AppendLineEnd();
    // AppendNode(..., elementName, QString(), indentation, false) with its
    // attributes and content to follow; EndNode closes it and writes the line
    // end AppendNode writes after the element.
    // (The names are measured here, where a written-out name's length is
    // known while compiling.)
    void StartNode(const char* elementName, const QString& indentation)
    {
        StartNode(elementName, std::strlen(elementName), indentation);
    }
    void SetAttribute(const char* attributeName, const QString& value)
    {
        SetAttribute(attributeName, std::strlen(attributeName), value);
    }
    void SetNumberAttribute(const char* attributeName, int64_t value)
    {
        SetNumberAttribute(attributeName, std::strlen(attributeName), value);
    }
    void EndNode();
    // AppendNode of an element without attributes.
    void AppendNode(const char* elementName, const QString& text, const QString& indentation, bool innerLineEnd)
    {
        AppendNode(elementName, std::strlen(elementName), text, indentation, innerLineEnd);
    }
    // The same steps for a part of a text (such as its trimmed middle),
    // written as that part on its own would be, without copying it.
    void SetAttribute(const char* attributeName, QStringView value)
    {
        SetAttribute(attributeName, std::strlen(attributeName), value);
    }
    void AppendNode(const char* elementName, QStringView text, const QString& indentation, bool innerLineEnd)
    {
        AppendNode(elementName, std::strlen(elementName), text, indentation, innerLineEnd);
    }
    // AppendCommentNode, between the run's elements (not inside one).
    void AppendCommentNode(const QString& text, const QString& indentation);
    // Puts the run written so far under the parent; false, reported, when it
    // could not (the run was not well-formed, or memory ran out).
    bool Flush();
    // Flush once the run holds RunBytes or more and no element is open
    // (true otherwise): long series of elements go under the parent in runs
    // of about the same size.
    bool FlushWhenFull();
    static constexpr size_t RunBytes = size_t(16) << 10;

private:
    void StartNode(const char* elementName, size_t nameLength, const QString& indentation);
    void SetAttribute(const char* attributeName, size_t nameLength, const QString& value);
    void SetAttribute(const char* attributeName, size_t nameLength, QStringView value);
    void SetNumberAttribute(const char* attributeName, size_t nameLength, int64_t value);
    void AppendNode(const char* elementName, size_t nameLength, const QString& text, const QString& indentation,
                    bool innerLineEnd);
    void AppendNode(const char* elementName, size_t nameLength, QStringView text, const QString& indentation,
                    bool innerLineEnd);
    // The bodies of the two forms above (a text or a part of one).
    template <typename Text>
    void WriteAttribute(const char* attributeName, size_t nameLength, const Text& value);
    template <typename Text>
    void WriteNode(const char* elementName, size_t nameLength, const Text& text, const QString& indentation,
                   bool innerLineEnd);
    struct OpenElement {
        const char* name;
        size_t nameLength;
        int32_t ordinal;          // counted from 0 in the run, in document order
        bool blnTagOpen = true;   // the start tag waits for more attributes
        bool blnHasBytes = false; // the content writes bytes
    };
    // The text as the helpers convert it, escaped for an attribute value or
    // for element text, with a line end when asked (not after a NUL, which
    // ends the text); the count of its bytes before escaping.
    size_t WriteEscaped(const QString& text, bool attribute, bool lineEnd);
    // The same for a text other than a shared indentation.
    size_t WriteEscapedText(QStringView text, bool attribute, bool lineEnd);
    size_t WriteEscaped(QStringView text, bool attribute, bool lineEnd)
    {
        return WriteEscapedText(text, attribute, lineEnd);
    }
    // The same for a text beyond ASCII.
    size_t WriteConverted(const QString& text, bool attribute, bool lineEnd);
    void WriteBytes(const char* bytes, size_t size)
    {
        std::memcpy(Room(size), bytes, size);
        m_size += size;
    }
    // Room for more bytes at the end of the run.
    char* Room(size_t more) { return m_size + more <= m_capacity ? m_data + m_size : Grow(more); }
    char* Grow(size_t more);
    // The run's bytes moved into a buffer of its own of the capacity.
    void MoveToOwnBuffer(size_t capacity);
    // Text at the place reached: the run's leading text, or content of the
    // element open.
    void WriteText(const QString& text, bool lineEnd);
    // The same before the run's first element.
    void WriteLeadingText(const QString& text, bool lineEnd);
    void WriteLineEnd();
    // The element the next node goes into: its start tag closed and its
    // content marked; false at the run's own level.
    bool EnterContent(bool writesBytes)
    {
        if (m_open.empty())
            return false;
        OpenElement& element = m_open.back();
        if (element.blnTagOpen) {
            *Room(1) = '>';
            ++m_size;
            element.blnTagOpen = false;
        }
        element.blnHasBytes = element.blnHasBytes || writesBytes;
        return true;
    }
    // Writes ` name="` inside the open start tag; false (the run spoilt)
    // when no start tag is open.
    bool StartAttribute(const char* attributeName, size_t nameLength);
    // Flush's step for a document that keeps its runs without their nodes:
    // the run's mark and the text after its last element or comment; false
    // when the run must be parsed after all.
    bool MarkRun(XMLWrittenRuns& runs);
    friend class XMLWrittenRuns;
    // Moves the run written in place so far into a buffer of its own (the
    // store's blocks are needed by another run, or gone).
    void LeaveRunsTail() noexcept;
    void Reset();

    pugi::xml_node m_parent;
    std::string m_leading;              // text before the run's first element, as it is
    std::unique_ptr<char[]> m_buffer;   // the rest, as XML
    // Where the run is written: m_buffer, or the end of the kept bytes of
    // a document that keeps its runs without nodes (m_runsTail), so that
    // the bytes are kept where they were written.
    char* m_data = nullptr;
    XMLWrittenRuns* m_runsTail = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;   // of m_data
    std::vector<OpenElement> m_open;
    int32_t m_elementCount = 0;
    std::vector<int32_t> m_emptyTextElements;  // elements holding one empty text
    bool m_blnFailed = false;
};

// Writes a long list of elements under parent as runs of text, each element
// through write(element, fragment), and closes the list with a line end and
// the list's indentation. False when an element or a run could not be put
// under the parent.
template <typename Elements, typename Write>
bool WriteElementRuns(pugi::xml_node parent, const Elements& elements, const QString& indentation, Write write)
{
    XMLFragment fragment(parent);
    bool written = true;
    for (const auto& element : elements) {
        write(*element, fragment);
        written = fragment.FlushWhenFull() && written;
    }
    fragment.AppendLine(indentation);
    fragment.AppendText(indentation);
    return fragment.Flush() && written;
}

// A list element (name) under parent on a line of its own at the next
// indentation, its items written as runs; write(item, fragment, i3, i4)
// writes one item with its element's indentation (i3) and its children's
// (i4), worked out once for the whole list.
template <typename Items, typename Write>
bool WriteListElementRuns(pugi::xml_node parent, const char* name, const Items& items, const QString& indentation,
                          Write write)
{
    const QString i2 = DeeperIndentation(indentation);
    AppendLine(parent, i2);
    pugi::xml_node list = AppendNode(parent, name, QString(), i2, true);
    const QString i3 = DeeperIndentation(i2);
    const QString i4 = DeeperIndentation(i3);
    return WriteElementRuns(list, items, i2,
                            [&write, &i3, &i4](auto& item, XMLFragment& fragment) { write(item, fragment, i3, i4); });
}

// True when the document as built (or as loaded) is well-formed XML; the
// parse error is reported (ReportParseError) otherwise.
bool IsValidXMLDocument(const QString& callerName, const XMLDocument& document);
// The same test, which also hands back the bytes it checked (empty when the
// document is not valid), so that a writer writes what was checked without
// serialising the document again.
bool IsValidXMLDocument(const QString& callerName, const XMLDocument& document, QByteArray& bytes);
void ReportParseError(const QString& callerName, const XMLParseError& parseError);
