// XML helpers: loading and checking documents, reading names, texts and
// attributes, and building the nodes the writers write.
#include "modXMLUtilities.h"

#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <charconv>
#include <future>
#include <optional>
#include <type_traits>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

namespace {

using textconstants::CRLF;

// Whitespace text nodes, comments, processing instructions and the
// declaration are kept; line ends are left exactly as they are; white space
// between top-level nodes is kept (fragment mode, checked afterwards).
constexpr unsigned int kParseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_wconv_attribute
                                       | pugi::parse_ws_pcdata | pugi::parse_comments | pugi::parse_pi
                                       | pugi::parse_declaration | pugi::parse_doctype | pugi::parse_fragment;

constexpr unsigned int kFormatOptions = pugi::format_raw | pugi::format_no_declaration;

// Collects the serialised bytes.
class ByteWriter : public pugi::xml_writer {
public:
    void write(const void* data, size_t size) override
    {
        bytes.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    }
    QByteArray bytes;
};

bool IsWhiteSpaceOnly(const char* text)
{
    for (const char* c = text; *c; ++c) {
        if (*c != ' ' && *c != '\t' && *c != '\r' && *c != '\n')
            return false;
    }
    return true;
}

// The source text of a parse error holds at most this many characters of the
// error's line: up to half of them before the error and the rest from it on,
// so a document of one long line neither floods the message nor the log.
constexpr qsizetype kParseErrorExcerpt = 200;

// Cuts a text to at most count UTF-16 units, from its start or from its end,
// never through a surrogate pair.
QString CutWithoutSplitting(const QString& text, qsizetype count, bool fromEnd)
{
    if (text.size() <= count)
        return text;
    if (fromEnd) {
        qsizetype start = text.size() - count;
        if (text.at(start).isLowSurrogate())
            ++start;
        return text.mid(start);
    }
    qsizetype length = count;
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

// Fills line, position (both counted from 1) and an excerpt of the source
// line around a byte offset in the text.
void LocateOffset(const QByteArray& bytes, qsizetype offset, XMLParseError& error)
{
    if (offset < 0)
        offset = 0;
    if (offset > bytes.size())
        offset = bytes.size();
    const qsizetype lineStart = offset == 0 ? 0 : bytes.lastIndexOf('\n', offset - 1) + 1;
    error.line = static_cast<int32_t>(bytes.left(lineStart).count('\n') + 1);
    error.linepos = static_cast<int32_t>(QString::fromUtf8(bytes.mid(lineStart, offset - lineStart)).size() + 1);
    qsizetype lineEnd = bytes.indexOf('\n', offset);
    if (lineEnd < 0)
        lineEnd = bytes.size();
    if (lineEnd > offset && bytes.at(lineEnd - 1) == '\r')
        --lineEnd;
    // A UTF-8 character takes at most four bytes; a few more allow for a
    // window that starts inside one.
    constexpr qsizetype window = kParseErrorExcerpt * 4 + 4;
    const qsizetype beforeStart = qMax(lineStart, offset - window);
    const QString before =
        CutWithoutSplitting(QString::fromUtf8(bytes.mid(beforeStart, offset - beforeStart)), kParseErrorExcerpt / 2, true);
    const qsizetype afterLength = qMin(lineEnd - offset, window);
    const QString after = CutWithoutSplitting(QString::fromUtf8(bytes.mid(offset, qMax<qsizetype>(afterLength, 0))),
                                              kParseErrorExcerpt - before.size(), false);
    error.srcText = before + after;
}

void SetError(XMLParseError& error, const QByteArray& bytes, int32_t code, const QString& reason, qsizetype offset)
{
    error.errorCode = code;
    error.reason = reason;
    LocateOffset(bytes, offset, error);
}

// A comment text that XML does not allow: one holding "--" or ending in
// "-". pugixml reads such comments without complaint.
bool IsBadComment(const char* data)
{
    const size_t length = std::strlen(data);
    return std::strstr(data, "--") || (length > 0 && data[length - 1] == '-');
}

// The node after this one in document order, its descendants left out;
// null past the last node under top.
pugi::xml_node NextNodeAfterSubtree(pugi::xml_node node, const pugi::xml_node& top)
{
    while (node && node != top) {
        if (pugi::xml_node sibling = node.next_sibling())
            return sibling;
        node = node.parent();
    }
    return pugi::xml_node();
}

// Finds a comment that XML does not allow (IsBadComment).
pugi::xml_node FindBadComment(const pugi::xml_node& top)
{
    pugi::xml_node node = top.first_child();
    while (node) {
        if (node.type() == pugi::node_comment && IsBadComment(node.value()))
            return node;
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && !node.next_sibling() && node != top)
            node = node.parent();
        if (!node || node == top)
            break;
        node = node.next_sibling();
    }
    return pugi::xml_node();
}

// True when the bytes to be parsed show at once that every comment is one
// XML allows, once the parse finds them UTF-8 or Latin-1 (the bytes are read
// as they stand): after every "<!--" in them the text up to the first "-->"
// is allowed comment text (IsBadComment) without a NUL. Every comment of
// the tree is such a text, and a "<!--" that opens no comment (in a CDATA
// section, say) only makes the answer false. False means the tree must be
// looked through. The "!" of an opening is rare in a document: the bytes
// are searched for it alone.
bool HasOnlyAllowedCommentBytes(const char* const first, size_t size)
{
    const char* const last = first + size;
    for (const char* mark = first; (mark = static_cast<const char*>(std::memchr(mark, '!', size_t(last - mark))));
         ++mark) {
        if (mark == first || mark[-1] != '<' || last - mark < 3 || mark[1] != '-' || mark[2] != '-')
            continue;
        const char* const start = mark + 3;
        // The first "--" after the opening must be the closing "-->": then
        // the text holds no "--" and does not end with "-".
        const char* end = start;
        while (true) {
            end = static_cast<const char*>(std::memchr(end, '-', size_t(last - end)));
            if (!end || last - end < 2)
                return false;
            if (end[1] == '-')
                break;
            ++end;
        }
        if (last - end < 3 || end[2] != '>')
            return false;
        if (std::memchr(start, '\0', size_t(end - start)))
            return false;
    }
    return true;
}

// Checks a parse: the parse itself, then the top level (fragment mode
// accepts more than a document) and the comments. On the first fault,
// fail(code, reason, byte offset) is called, the document emptied and
// false returned. size is the number of bytes parsed, and commentBytes what
// HasOnlyAllowedCommentBytes answered for them.
template <typename Fail>
bool CheckParsedDocument(pugi::xml_document& doc, const pugi::xml_parse_result& result, qsizetype size,
                         bool commentBytes, Fail fail)
{
    const auto failed = [&](int32_t code, const QString& reason, qsizetype offset) {
        fail(code, reason, offset);
        doc.reset();
        return false;
    };
    if (!result)
        return failed(static_cast<int32_t>(result.status), QString::fromUtf8(result.description()),
                      static_cast<qsizetype>(result.offset));
    int elements = 0;
    bool first = true;
    for (pugi::xml_node node = doc.first_child(); node; node = node.next_sibling(), first = false) {
        const qsizetype offset = static_cast<qsizetype>(node.offset_debug());
        switch (node.type()) {
        case pugi::node_element:
            if (++elements > 1)
                return failed(pugi::status_end_element_mismatch,
                              QStringLiteral("Only one top level element is allowed"), offset);
            break;
        case pugi::node_pcdata:
            if (!IsWhiteSpaceOnly(node.value()))
                return failed(pugi::status_bad_pcdata,
                              QStringLiteral("Text is not allowed outside the document element"), offset);
            break;
        case pugi::node_cdata:
            return failed(pugi::status_bad_cdata, QStringLiteral("CDATA is not allowed outside the document element"),
                          offset);
        case pugi::node_doctype:
            return failed(pugi::status_bad_doctype, QStringLiteral("Document type declarations are not allowed"),
                          offset);
        case pugi::node_declaration:
            if (!first)
                return failed(pugi::status_bad_pi,
                              QStringLiteral("The XML declaration must be the first node of the document"), offset);
            break;
        default:
            break;
        }
    }
    // Holds the open budget (250 ms): looking through every comment of the tree took it to 276 ms.
    if (!commentBytes || (result.encoding != pugi::encoding_utf8 && result.encoding != pugi::encoding_latin1)) {
        if (const pugi::xml_node comment = FindBadComment(doc))
            return failed(pugi::status_bad_comment, QStringLiteral("A comment may not contain \"--\""),
                          static_cast<qsizetype>(comment.offset_debug()));
    }
    if (elements == 0)
        return failed(pugi::status_no_document_element, QStringLiteral("No document element found"), size);
    return true;
}

// True when a name is one the saved text is sure to read back: an ASCII
// letter or underscore, then ASCII letters, digits and underscores.
bool IsPlainName(const char* name)
{
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (!isLetter(name[0]))
        return false;
    for (const char* c = name + 1; *c; ++c) {
        if (!isLetter(*c) && !(*c >= '0' && *c <= '9'))
            return false;
    }
    return true;
}

// True when the built tree is sure to be saved as one well-formed document:
// the top level as a parse accepts it (one element, white space, comments,
// the declaration first), plain names on every element and attribute, and
// comments XML allows. Text and attribute values are escaped when saved.
// Anything else (a processing instruction, a document type, another name)
// answers false, and the saved bytes are parsed to decide.
bool IsSurelyWellFormed(const pugi::xml_document& doc)
{
    int elements = 0;
    bool first = true;
    for (pugi::xml_node node = doc.first_child(); node; node = node.next_sibling(), first = false) {
        switch (node.type()) {
        case pugi::node_element:
            ++elements;
            break;
        case pugi::node_pcdata:
            if (!IsWhiteSpaceOnly(node.value()))
                return false;
            break;
        case pugi::node_comment:
            break;
        case pugi::node_declaration:
            if (!first)
                return false;
            break;
        default:
            return false;
        }
    }
    if (elements != 1)
        return false;
    // Every node below the top, in one pass of pugixml's own walk.
    struct PlainNamesWalker : pugi::xml_tree_walker {
        bool for_each(pugi::xml_node& node) override
        {
            switch (node.type()) {
            case pugi::node_pcdata:
            case pugi::node_cdata:
                return true;
            case pugi::node_element:
            case pugi::node_declaration:
                if (!IsPlainName(node.name()))
                    return false;
                for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
                     attribute = attribute.next_attribute()) {
                    if (!IsPlainName(attribute.name()))
                        return false;
                }
                return true;
            case pugi::node_comment:
                return !IsBadComment(node.value());
            default:
                return false;
            }
        }
    };
    PlainNamesWalker walker;
    return const_cast<pugi::xml_document&>(doc).traverse(walker);
}

// Parses bytes into a document; fills the error record and returns false
// when they are not one well-formed document.
bool ParseBytes(pugi::xml_document& doc, const QByteArray& bytes, XMLParseError& error,
                pugi::xml_encoding encoding = pugi::encoding_auto)
{
    doc.reset();
    const size_t size = static_cast<size_t>(bytes.size());
    const bool commentBytes = HasOnlyAllowedCommentBytes(bytes.constData(), size);
    const pugi::xml_parse_result result = doc.load_buffer(bytes.constData(), size, kParseOptions, encoding);
    return CheckParsedDocument(doc, result, bytes.size(), commentBytes,
                               [&](int32_t code, const QString& reason, qsizetype offset) {
                                   SetError(error, bytes, code, reason, offset);
                               });
}

// Removes every text node of white space alone under top.
void DropWhiteSpaceTextNodes(const pugi::xml_node& top)
{
    pugi::xml_node node = top.first_child();
    while (node) {
        if (node.type() == pugi::node_pcdata && IsWhiteSpaceOnly(node.value())) {
            const pugi::xml_node next = NextNodeAfterSubtree(node, top);
            node.parent().remove_child(node);
            node = next;
        } else if (pugi::xml_node child = node.first_child()) {
            node = child;
        } else {
            node = NextNodeAfterSubtree(node, top);
        }
    }
}

QByteArray Serialise(const pugi::xml_document& doc)
{
    ByteWriter writer;
    doc.save(writer, "\t", kFormatOptions, pugi::encoding_utf8);
    return writer.bytes;
}

// The bytes of a text being written: short ones, as most are, stay on the
// stack.
using WrittenText = QVarLengthArray<char, 256>;

// Appends the text as UTF-8 up to its first NUL (a NUL ends every written
// text); false when a NUL ended it. The text is encoded straight into out
// and cut at its first zero byte, which only a NUL gives in UTF-8; one
// holding a lone surrogate is written as QString::toUtf8 writes it ("?" for
// the surrogate), as the files always had it.
bool AppendWrittenBytes(WrittenText& out, QStringView text)
{
    const qsizetype start = out.size();
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    out.resize(start + encoder.requiredSpace(text.size()));
    out.resize(encoder.appendToBuffer(out.data() + start, text) - out.constData());
    if (encoder.hasError()) {
        const QByteArray utf8 = text.toUtf8();
        out.resize(start);
        out.append(utf8.constData(), utf8.size());
    }
    const auto* nul = static_cast<const char*>(std::memchr(out.constData() + start, '\0', size_t(out.size() - start)));
    if (nul)
        out.resize(nul - out.constData());
    return !nul;
}

// The same ended by a NUL of its own, for pugixml's names.
void WrittenName(WrittenText& out, QStringView text)
{
    AppendWrittenBytes(out, text);
    out.append('\0');
}

// Appends bytes of text to the node; text right after text joins it, as a
// parse of the bytes would.
void AppendTextBytes(pugi::xml_node node, const char* bytes, qsizetype size)
{
    if (pugi::xml_node last = node.last_child(); last.type() == pugi::node_pcdata) {
        WrittenText joined;
        const char* before = last.value();
        joined.append(before, qsizetype(std::strlen(before)));
        joined.append(bytes, size);
        if (!last.set_value(joined.constData(), size_t(joined.size())))
            RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
        return;
    }
    pugi::xml_node child = node.append_child(pugi::node_pcdata);
    if (!child || !child.set_value(bytes, size_t(size)))
        RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
}

// Appends the text to the node as AppendText does; raises when it cannot.
void AppendTextTo(pugi::xml_node node, QStringView text)
{
    if (text.isEmpty())
        return;
    WrittenText bytes;
    AppendWrittenBytes(bytes, text);
    AppendTextBytes(node, bytes.constData(), bytes.size());
}

// The indentation, the element named by a NUL-ended UTF-8 name (holding the
// text, and a line end when innerLineEnd), then a line end after it.
pugi::xml_node AppendNamedNode(pugi::xml_node parent, const char* name, const QString& text,
                               const QString& indentation, bool innerLineEnd)
{
    if (!parent)
        RaiseObjectNotSet();
    if (!name || !*name)
        RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
    AppendTextTo(parent, indentation);
    pugi::xml_node element = parent.append_child(name);
    if (!element)
        RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
    if (!text.isEmpty()) {
        WrittenText bytes;
        AppendWrittenBytes(bytes, text);
        element.append_child(pugi::node_pcdata).set_value(bytes.constData(), size_t(bytes.size()));
    }
    if (innerLineEnd)
        AppendTextBytes(element, "\r\n", 2);
    AppendTextBytes(parent, "\r\n", 2);
    return element;
}

// Sets an attribute named by a NUL-ended UTF-8 name to bytes of text, adding
// it when the element has none of that name.
void SetAttributeBytes(pugi::xml_node element, const char* name, const char* bytes, qsizetype size)
{
    if (element.type() != pugi::node_element)
        RaiseObjectNotSet();
    if (!name || !*name)
        RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
    pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute)
        attribute = element.append_attribute(name);
    if (!attribute)
        RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
    attribute.set_value(bytes, size_t(size));
}

// A flag in a form the writers write ("True", "TRUE", "False", "FALSE"),
// which ReadElementFlag reads as it stands; nothing for any other bytes.
std::optional<bool> WrittenFlag(const char* bytes)
{
    if (!bytes)
        return std::nullopt;
    // The first letter tells which two forms the rest may be.
    const char* rest = bytes + 1;
    if (bytes[0] == 'T' && (std::strcmp(rest, "rue") == 0 || std::strcmp(rest, "RUE") == 0))
        return true;
    if (bytes[0] == 'F' && (std::strcmp(rest, "alse") == 0 || std::strcmp(rest, "ALSE") == 0))
        return false;
    return std::nullopt;
}

} // namespace

// ---- XMLDocument -----------------------------------------------------------

XMLDocument::XMLDocument() = default;
XMLDocument::~XMLDocument() = default;

bool XMLDocument::Load(const QString& path)
{
    // A file that cannot be read leaves no document and says why.
    const auto fail = [this, &path](pugi::xml_parse_status status, const QString& reason) {
        m_doc.reset();
        m_parseError = XMLParseError();
        m_parseError.errorCode = status;
        m_parseError.reason = reason;
        m_parseError.url = path;
        return false;
    };
    QFile file(path);
    if (!file.exists())
        return fail(pugi::status_file_not_found, QStringLiteral("File was not found"));
    if (!file.open(QIODevice::ReadOnly))
        return fail(pugi::status_io_error, QStringLiteral("Error reading from file"));
    return LoadBytes(file.readAll(), path);
}

bool XMLDocument::LoadXML(const QString& text)
{
    // A text is already decoded: whatever its declaration names, read UTF-8.
    m_parseError = XMLParseError();
    return ParseBytes(m_doc, text.toUtf8(), m_parseError, pugi::encoding_utf8);
}

bool XMLDocument::LoadBytes(const QByteArray& bytes, const QString& url)
{
    m_parseError = XMLParseError();
    m_parseError.url = url;
    return ParseBytes(m_doc, bytes, m_parseError);
}

bool XMLDocument::LoadXMLWithoutWhiteSpace(const QString& text)
{
    if (!LoadXML(text))
        return false;
    DropWhiteSpaceTextNodes(m_doc);
    return true;
}

QByteArray XMLDocument::ToBytes() const
{
    return Serialise(m_doc);
}

QString XMLDocument::ToString() const
{
    return QString::fromUtf8(ToBytes());
}

bool XMLDocument::Save(const QString& path) const
{
    return SaveFileAtomically(path, ToBytes());
}

void XMLDocument::Clear()
{
    m_doc.reset();
    m_parseError = XMLParseError();
}

// ---- Conversions and node helpers -----------------------------------------

QString ToQString(const char* utf8)
{
    if (!utf8)
        return QString();
    return QString::fromUtf8(utf8);
}

std::string ToUtf8(const QString& text)
{
    return text.toStdString();
}

namespace {

// Holds the open budget (250 ms): matching names through their texts took it to 291-301 ms.
// How a name of the tree (UTF-8) compares with a text of size characters
// (UTF-16 units, or bytes of an ASCII text), told without making the name's
// text while both are ASCII: -1 when a character beyond ASCII comes first
// (the texts must decide), else 1 when they are equal, ASCII letter case
// ignored when told, and 0 when not.
template <typename Unit>
int32_t CompareASCIIName(const char* name, const Unit* units, size_t size, bool ignoreCase)
{
    for (size_t i = 0; i < size; ++i) {
        const auto x = char16_t(static_cast<unsigned char>(name[i]));
        const auto y = char16_t(static_cast<std::make_unsigned_t<Unit>>(units[i]));
        // A name that ends first is shorter, in any encoding.
        if (x == 0)
            return 0;
        if (x >= 0x80 || y >= 0x80)
            return -1;
        // Everything before is ASCII, lower-cased one to one: the lower-cased
        // texts differ here whatever follows.
        if (x != y && (!ignoreCase || LowerASCII(x) != LowerASCII(y)))
            return 0;
    }
    // A name that goes on is longer.
    return name[size] == 0 ? 1 : 0;
}

int32_t CompareASCIIName(const char* name, const QString& text, bool ignoreCase)
{
    return CompareASCIIName(name, text.utf16(), size_t(text.size()), ignoreCase);
}

} // namespace

QString NodeName(const pugi::xml_node& node)
{
    return ToQString(node.name());
}

bool IsNodeNameExactly(const pugi::xml_node& node, const QString& name)
{
    const int32_t compared = CompareASCIIName(node.name(), name, false);
    return compared < 0 ? NodeName(node) == name : compared == 1;
}

QString NodeNameUpper(const pugi::xml_node& node)
{
    // Element names are ASCII as a rule: those are upper-cased while they
    // are converted; any other name goes through the full case mapping.
    const char* name = node.name();
    const size_t length = std::strlen(name);
    QString upper(qsizetype(length), Qt::Uninitialized);
    QChar* out = upper.data();
    for (size_t i = 0; i < length; ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c >= 0x80)
            return NodeName(node).toUpper();
        out[i] = QLatin1Char(char(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c));
    }
    return upper;
}

bool IsNodeNameUpper(const pugi::xml_node& node, const char* upper)
{
    const char* name = node.name();
    for (size_t i = 0;; ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // Beyond ASCII the full case mapping decides (it may give ASCII).
        if (c >= 0x80)
            return NodeNameUpper(node) == QLatin1String(upper);
        if ((c >= 'a' && c <= 'z' ? char(c - ('a' - 'A')) : char(c)) != upper[i])
            return false;
        if (c == 0)
            return true;
    }
}

bool IsNodeNamed(const pugi::xml_node& node, const QString& name)
{
    return node.type() == pugi::node_element && NodeName(node).compare(name, Qt::CaseInsensitive) == 0;
}

bool IsSkippedNode(const pugi::xml_node& node)
{
    switch (node.type()) {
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

namespace {

bool IsInvalidUTF8(const char* bytes)
{
    if (!bytes)
        return false;
    // Plain ASCII, as most texts are, needs no decoder. Holds the open budget
    // (250 ms): decoding every text took it to 217-259 ms, over it in two of four runs.
    const char* end = bytes + std::strlen(bytes);
    if (std::all_of(bytes, end, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return false;
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = decoder.decode(QByteArrayView(bytes, end - bytes));
    Q_UNUSED(decoded);
    return decoder.hasError();
}

} // namespace

namespace {

// Hands each text below node to visit in document order, until visit answers
// false. Walked without recursion: a damaged file may nest elements deeper
// than the stack allows.
template <typename Visit>
void VisitNodeTexts(const pugi::xml_node& node, Visit visit)
{
    const pugi::xml_node_type type = node.type();
    if (type == pugi::node_pcdata || type == pugi::node_cdata) {
        visit(node.value());
        return;
    }
    pugi::xml_node current = node.first_child();
    while (current) {
        if ((current.type() == pugi::node_pcdata || current.type() == pugi::node_cdata) && !visit(current.value()))
            return;
        if (current.first_child()) {
            current = current.first_child();
            continue;
        }
        while (current != node && !current.next_sibling())
            current = current.parent();
        if (current == node)
            break;
        current = current.next_sibling();
    }
}

} // namespace

bool NodeTextHoldsInvalidUTF8(const pugi::xml_node& node)
{
    bool invalid = false;
    VisitNodeTexts(node, [&invalid](const char* text) {
        invalid = IsInvalidUTF8(text);
        return !invalid;
    });
    return invalid;
}

QString NodeText(const pugi::xml_node& node)
{
    // An element of one text alone, as most are, is read at once.
    if (const char* only = LoneNodeText(node))
        return ToQString(only);
    QString text;
    VisitNodeTexts(node, [&text](const char* part) {
        text += ToQString(part);
        return true;
    });
    return text;
}

const char* LoneNodeText(const pugi::xml_node& node)
{
    const pugi::xml_node only = node.first_child();
    if (!only || only.next_sibling())
        return nullptr;
    const pugi::xml_node_type type = only.type();
    return type == pugi::node_pcdata || type == pugi::node_cdata ? only.value() : nullptr;
}

bool ReadNodeFlag(const pugi::xml_node& node)
{
    if (const std::optional<bool> written = WrittenFlag(LoneNodeText(node)))
        return *written;
    return ReadElementFlag(NodeText(node));
}

// ---- Writing ---------------------------------------------------------------

void AppendXMLDeclaration(XMLDocument& document)
{
    pugi::xml_node declaration = document.doc().prepend_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
}

void AppendText(pugi::xml_node node, const QString& text)
{
    try {
        if (text.isEmpty())
            return;
        if (!node)
            RaiseObjectNotSet();
        AppendTextTo(node, text);
    } catch (...) {
        ReportFailure(QStringLiteral("modXMLUtilities::AppendText"));
    }
}

QString DeeperIndentation(const QString& indentation)
{
    return indentation + QLatin1Char('\t');
}

void AppendLine(pugi::xml_node node, const QString& indentation)
{
    try {
        if (!node)
            RaiseObjectNotSet();
        // indentation + CRLF, whose line end a NUL in the indentation ends
        // before it.
        WrittenText bytes;
        if (AppendWrittenBytes(bytes, indentation))
            bytes.append("\r\n", 2);
        AppendTextBytes(node, bytes.constData(), bytes.size());
    } catch (...) {
        ReportFailure(QStringLiteral("modXMLUtilities::AppendLine"));
    }
}

pugi::xml_node AppendNode(pugi::xml_node parent, const QString& elementName, const QString& text,
                          const QString& indentation, bool innerLineEnd)
{
    try {
        WrittenText name;
        WrittenName(name, elementName);
        return AppendNamedNode(parent, name.constData(), text, indentation, innerLineEnd);
    } catch (...) {
        ReportFailure(QStringLiteral("modXMLUtilities::AppendNode"));
        return pugi::xml_node();
    }
}

pugi::xml_node AppendNode(pugi::xml_node parent, const char* elementName, const QString& text,
                          const QString& indentation, bool innerLineEnd)
{
    try {
        return AppendNamedNode(parent, elementName, text, indentation, innerLineEnd);
    } catch (...) {
        ReportFailure(QStringLiteral("modXMLUtilities::AppendNode"));
        return pugi::xml_node();
    }
}

pugi::xml_node AppendCommentNode(pugi::xml_node parent, const QString& text, const QString& indentation)
{
    pugi::xml_node comment;
    try {
        if (!parent)
            RaiseObjectNotSet();
        AppendTextTo(parent, indentation);
        comment = parent.append_child(pugi::node_comment);
        if (!comment)
            RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
        // The text between two blanks, as UTF-8 of the whole: a NUL ends it.
        WrittenText bytes;
        bytes.append(' ');
        if (AppendWrittenBytes(bytes, text))
            bytes.append(' ');
        comment.set_value(bytes.constData(), size_t(bytes.size()));
        AppendTextBytes(parent, "\r\n", 2);
        return comment;
    } catch (...) {
        ReportFailure(QStringLiteral("modXMLUtilities::AppendCommentNode"));
        return comment;
    }
}

void CreateSectionHeader(pugi::xml_node parent, const QString& title, QString& indentation)
{
    try {
        indentation += QLatin1Char('\t');
        if (!parent)
            RaiseObjectNotSet();
        const QString rule(80, QLatin1Char('='));
        AppendLine(parent, indentation);
        AppendCommentNode(parent, rule, indentation);
        AppendCommentNode(parent, title, indentation);
        AppendCommentNode(parent, rule, indentation);
    } catch (...) {
        ReportFailure(QStringLiteral("modXMLUtilities::CreateSectionHeader"));
    }
}

void SetAttribute(pugi::xml_node element, const QString& attributeName, const QString& value)
{
    try {
        WrittenText name;
        WrittenName(name, attributeName);
        WrittenText bytes;
        AppendWrittenBytes(bytes, value);
        SetAttributeBytes(element, name.constData(), bytes.constData(), bytes.size());
    } catch (...) {
        ReportFailure(QStringLiteral("modXMLUtilities::SetAttribute"));
    }
}

void SetAttribute(pugi::xml_node element, const char* attributeName, const QString& value)
{
    try {
        WrittenText bytes;
        AppendWrittenBytes(bytes, value);
        SetAttributeBytes(element, attributeName, bytes.constData(), bytes.size());
    } catch (...) {
        ReportFailure(QStringLiteral("modXMLUtilities::SetAttribute"));
    }
}

void SetNumberAttribute(pugi::xml_node element, const char* attributeName, int64_t value)
{
    try {
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, value);
        SetAttributeBytes(element, attributeName, digits, qsizetype(written.ptr - digits));
    } catch (...) {
        ReportFailure(QStringLiteral("modXMLUtilities::SetNumberAttribute"));
    }
}

// ---- Reading ---------------------------------------------------------------

const char* AttributeValue(const pugi::xml_node& element, const QString& attributeName)
{
    const char* value = nullptr;
    AttributeValues(element, &attributeName, &value, 1);
    return value;
}

namespace {

// A name of the tree (UTF-8) as the attribute readers compare it: its
// bytes, its length, and whether they are all ASCII (one character each).
struct TreeName {
    const char* bytes;
    size_t length;
    bool ascii;
};

TreeName ReadTreeName(const char* name)
{
    const size_t length = std::strlen(name);
    // The bytes are looked at eight (or four) at a time, the last group
    // ending at the name's end.
    const auto word = [name](size_t at) {
        uint64_t bytes = 0;
        std::memcpy(&bytes, name + at, sizeof bytes);
        return bytes;
    };
    uint64_t bits = 0;
    if (length >= 8) {
        for (size_t at = 0; at + 8 < length; at += 8)
            bits |= word(at);
        bits |= word(length - 8);
    } else if (length >= 4) {
        uint32_t first = 0;
        uint32_t last = 0;
        std::memcpy(&first, name, sizeof first);
        std::memcpy(&last, name + length - 4, sizeof last);
        bits = first | last;
    } else {
        for (size_t at = 0; at < length; ++at)
            bits |= static_cast<unsigned char>(name[at]);
    }
    return {name, length, (bits & 0x8080808080808080u) == 0};
}

// values[i] for attributeNames[i] in one walk over the element's attributes:
// the value of the first attribute isNamed(TreeName, attributeNames[i])
// takes.
template <typename Name, typename IsNamed>
void FindAttributeValues(const pugi::xml_node& element, const Name* attributeNames, const char** values,
                         size_t count, IsNamed isNamed)
{
    try {
        for (size_t i = 0; i < count; ++i)
            values[i] = nullptr;
        if (element.type() != pugi::node_element)
            return;
        size_t left = count;
        for (pugi::xml_attribute attribute = element.first_attribute(); attribute && left > 0;
             attribute = attribute.next_attribute()) {
            const TreeName name = ReadTreeName(attribute.name());
            for (size_t i = 0; i < count; ++i) {
                if (!values[i] && isNamed(name, attributeNames[i])) {
                    values[i] = attribute.value();
                    --left;
                }
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("modXMLUtilities::AttributeValues"));
    }
}

// True when a name of the tree is the text as IsSameText mode 1 finds
// texts the same. An ASCII name is a text of its length, compared in place;
// a text holding a character beyond ASCII, or a name holding one, takes the
// full comparison.
// Holds the open budget (250 ms): comparing the names' texts took it to 251-256 ms.
bool IsTreeNameText(const TreeName& name, const QString& text)
{
    if (name.ascii) {
        if (qsizetype(name.length) != text.size())
            return false;
        // The writers' own spelling is the usual case.
        if (QLatin1StringView(name.bytes, text.size()) == QStringView(text))
            return true;
    }
    const int32_t compared = CompareASCIIName(name.bytes, text, true);
    return compared < 0 ? IsSameText(ToQString(name.bytes), text, 1) : compared == 1;
}

// The same for an ASCII name asked for (its characters ASCII alone).
bool IsTreeNameASCII(const TreeName& name, std::string_view asciiName)
{
    if (!name.ascii)
        return IsSameText(ToQString(name.bytes), QString::fromLatin1(asciiName.data(), qsizetype(asciiName.size())),
                          1);
    if (name.length != asciiName.size())
        return false;
    if (std::memcmp(name.bytes, asciiName.data(), name.length) == 0)
        return true;
    return CompareASCIIName(name.bytes, asciiName.data(), asciiName.size(), true) == 1;
}

// The bytes a clean attribute text keeps: letters, digits and "_".
constexpr std::array<bool, 256> CleanBytes = [] {
    std::array<bool, 256> kept{};
    for (int c = 0; c < 256; ++c)
        kept[size_t(c)] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    return kept;
}();

} // namespace

void AttributeValues(const pugi::xml_node& element, const QString* attributeNames, const char** values,
                     size_t count)
{
    FindAttributeValues(element, attributeNames, values, count,
                        [](const TreeName& name, const QString& text) { return IsTreeNameText(name, text); });
}

void AttributeValues(const pugi::xml_node& element, const std::string_view* attributeNames, const char** values,
                     size_t count)
{
    FindAttributeValues(element, attributeNames, values, count, [](const TreeName& name, std::string_view asciiName) {
        return IsTreeNameASCII(name, asciiName);
    });
}

QString AttributeText(const char* value, const QString& defaultText, bool clean)
{
    QString result = defaultText;
    try {
        if (!value)
            return result;
        // With the clean names below, holds the open budget (250 ms): without both it took 240-270 ms.
        if (clean) {
            // A text of letters, digits and "_" alone is clean as it is.
            size_t length = 0;
            while (CleanBytes[static_cast<unsigned char>(value[length])])
                ++length;
            if (length > 0 && value[length] == '\0')
                return QString::fromLatin1(value, qsizetype(std::min<size_t>(length, 256)));
        }
        result = ToQString(value);
        if (clean)
            result = CleanString(result, QStringLiteral("[^a-zA-Z_0-9]"));
        // The longest attribute text a reader keeps.
        result = result.left(256);
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("modXMLUtilities::AttributeText"));
        return result;
    }
}

bool ReadAttributeFlag(const char* value, const QString& defaultText, bool clean)
{
    // The forms the writers write are letters alone, which the cleaning
    // keeps.
    if (const std::optional<bool> written = WrittenFlag(value))
        return *written;
    return ReadElementFlag(AttributeText(value, defaultText, clean));
}

QString GetAttribute(const pugi::xml_node& element, const QString& attributeName, const QString& defaultText,
                     bool clean)
{
    return AttributeText(AttributeValue(element, attributeName), defaultText, clean);
}

// ---- Parse errors ----------------------------------------------------------

bool IsValidXMLDocument(const QString& callerName, const XMLDocument& document)
{
    QByteArray bytes;
    return IsValidXMLDocument(callerName, document, bytes);
}

bool IsValidXMLDocument(const QString& callerName, const XMLDocument& document, QByteArray& bytes)
{
    bytes.clear();
    try {
        if (document.parseError().errorCode != 0) {
            ReportParseError(callerName, document.parseError());
            return false;
        }
        // Validate what was built: the document must read back as itself.
        // A tree of plain names and allowed comments does; any other is
        // parsed from its bytes, which says where it does not. The walk
        // over the names runs beside the serialisation (both only read the
        // tree), or before it when no thread can be had.
        // Holds the save budget (250 ms): parsing the bytes of every save took it to 364 ms.
        std::future<bool> walked;
        try {
            walked = std::async(std::launch::async, [&document] { return IsSurelyWellFormed(document.doc()); });
        } catch (const std::system_error&) {
            walked = std::async(std::launch::deferred, [&document] { return IsSurelyWellFormed(document.doc()); });
        }
        QByteArray built = document.ToBytes();
        if (!walked.get()) {
            pugi::xml_document check;
            XMLParseError error;
            if (!ParseBytes(check, built, error, pugi::encoding_utf8)) {
                ReportParseError(callerName, error);
                return false;
            }
        }
        bytes = std::move(built);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("modXMLUtilities::IsValidXMLDocument"));
        return false;
    }
}

void ReportParseError(const QString& callerName, const XMLParseError& parseError)
{
    try {
        QString url = parseError.url;
        url.replace(QStringLiteral("%20"), QStringLiteral(" "));
        const QString message = callerName + QStringLiteral("(). Error.") + CRLF + CRLF + url + CRLF
                                + QStringLiteral("Line: ") + QString::number(parseError.line)
                                + QStringLiteral(", Position: ") + QString::number(parseError.linepos) + CRLF
                                + QStringLiteral("Source Text:") + SuperTrim(parseError.srcText) + CRLF
                                + QStringLiteral("Error:") + QString::number(parseError.errorCode)
                                + QStringLiteral(", ") + parseError.reason + CRLF;
        WriteLog(message, true);
    } catch (...) {
        ReportFailure(QStringLiteral("modXMLUtilities::ReportParseError"));
    }
}
