#include "modXMLUtilities.h"

#include "CBlockPool.h"
#include "modUtilities.h"
#include "modXMLMemory.h"
#include "modWriteLogUtilities.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <new>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>


#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

using textconstants::CRLF;

// The memory of every document comes from the kept blocks. Installed before
// any document is made: this file holds the document class, so every
// program that makes documents runs this.
const bool g_keptXMLMemoryInstalled = [] {
    pugi::set_memory_management_functions(xmlmemory::Allocate, xmlmemory::Deallocate);
    return true;
}();

// Whitespace text nodes, comments, processing instructions and the
// declaration are kept; line ends are left exactly as they are; white space
// between top-level nodes is kept (fragment mode, checked afterwards).
constexpr unsigned int kParseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_wconv_attribute
                                       | pugi::parse_ws_pcdata | pugi::parse_comments | pugi::parse_pi
                                       | pugi::parse_declaration | pugi::parse_doctype | pugi::parse_fragment;

// The same, with a text of white space alone kept only where it is its
// element's only child (XMLDocument::LoadLeavingOutLayout).
constexpr unsigned int kLayoutLeftOutParseOptions =
    (kParseOptions & ~pugi::parse_ws_pcdata) | pugi::parse_ws_pcdata_single;

constexpr unsigned int kFormatOptions = pugi::format_raw | pugi::format_no_declaration;

// Asks the system for the whole pages of a range at once, where it can: the
// writer is about to fill them, and one request for all of them costs far
// less than a fault on each (a large buffer is often fresh memory). Memory
// used before (its first and last pages there already) is left as it is.
// Nothing changes when the system refuses.
void PopulateWrittenPages(char* memory, size_t size) noexcept
{
#if defined(__linux__)
    const largepages::PageRange range = largepages::WholePagesWithin(memory, size);
    if (range.empty())
        return;
    unsigned char first = 0;
    unsigned char last = 0;
    if (mincore(range.start(), range.page, &first) == 0
        && mincore(reinterpret_cast<void*>(range.end - range.page), range.page, &last) == 0 && (first & 1) != 0
        && (last & 1) != 0)
        return;
#endif
    largepages::Populate(memory, size);
}

// Below this a buffer's pages are left to fault one by one.
constexpr qsizetype kPopulatedBufferBytes = qsizetype(256) << 10;

class ByteWriter : public pugi::xml_writer {
public:
    void write(const void* data, size_t size) override
    {
        // The buffer grows by doubling: appending alone may reallocate to
        // the exact size every time, which costs the square of the size.
        // The capacities are the first one doubled, whatever the size of a
        // write: a large block's size decides where glibc puts the
        // process's later large blocks (a block over 32 MB given back leaves
        // them on fresh memory).
        const qsizetype needed = bytes.size() + static_cast<qsizetype>(size);
        if (needed > bytes.capacity()) {
            qsizetype capacity = bytes.capacity() > 0 ? 2 * bytes.capacity() : needed;
            while (capacity < needed)
                capacity *= 2;
            Reserve(capacity);
        }
        bytes.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    }
    QByteArray bytes;

private:
    void Reserve(qsizetype capacity)
    {
        bytes.reserve(capacity);
        if (bytes.capacity() >= kPopulatedBufferBytes)
            PopulateWrittenPages(bytes.data() + bytes.size(), size_t(bytes.capacity() - bytes.size()));
    }
};

// The objects of one class attached to pugixml documents now, on any thread:
// each names its document's root node (`RegistryRoot()`), and a node finds
// the one attached to its document. Made once and never destroyed, so that
// objects living as long as the program can still leave it.
template <typename T>
class DocumentRegistry {
public:
    static DocumentRegistry& Instance()
    {
        static DocumentRegistry* const registry = new DocumentRegistry;
        return *registry;
    }
    std::mutex& Mutex() { return m_mutex; }
    void Add(T* item)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_items.push_back(item);
        m_count.store(m_items.size(), std::memory_order_relaxed);
    }
    void Remove(const T* item) noexcept
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_items.erase(std::remove(m_items.begin(), m_items.end(), item), m_items.end());
        m_count.store(m_items.size(), std::memory_order_relaxed);
    }
    // The object attached to the document of a node, or nullptr.
    T* Find(const pugi::xml_node& node) noexcept
    {
        if (m_count.load(std::memory_order_relaxed) == 0 || !node)
            return nullptr;
        try {
            const pugi::xml_node_struct* root = node.root().internal_object();
            const std::lock_guard<std::mutex> lock(m_mutex);
            for (T* item : m_items) {
                if (item->RegistryRoot() == root)
                    return item;
            }
        } catch (...) {
            // Not found: the caller goes on without one.
        }
        return nullptr;
    }

private:
    std::mutex m_mutex;
    std::vector<T*> m_items;
    std::atomic<size_t> m_count{0};
};

} // namespace

// ---- Bytes of written runs -------------------------------------------------

// The bytes of the runs flushed into one document (XMLDocument::
// KeepWrittenRuns), with the nodes they were parsed to: the document's
// serialisation copies a run's bytes where its nodes stand. The bytes are
// exactly pugixml's serialisation of those nodes: the run writes each
// character as pugixml escapes it (control characters, "&", "<", and ">" in
// texts or '"' in attribute values), an element without content as
// "<name/>", one whose content writes nothing as "<name></name>", a comment
// as "<!--" value "-->". A run's text after its last element or comment is
// left out: later text joins it, so it is serialised as it stands. The
// document's owner changes no node of a run after its flush (Debug builds
// check every serialisation against pugixml's); a run flushed into a node
// of another run, or one whose first node is gone, is found missing and the
// whole document is serialised by pugixml.
//
// A document kept without nodes (KeepWrittenRunsWithoutNodes) parses no
// run: a run under an element leaves one mark node (a processing
// instruction without a name) where its nodes would stand, and the text
// after its last element or comment as a text node after the mark. Such a
// document cannot go to pugixml: a mark not found where it stands leaves
// Serialise false and ToBytes empty. Debug builds parse every run aside and
// check each serialisation against pugixml's serialisation of the tree the
// runs' nodes would make.
class XMLWrittenRuns {
public:
    XMLWrittenRuns(pugi::xml_document& document, bool buildsNodes);
    ~XMLWrittenRuns();
    XMLWrittenRuns(const XMLWrittenRuns&) = delete;
    XMLWrittenRuns& operator=(const XMLWrittenRuns&) = delete;

    // The runs kept for the document of a node, or nullptr (a run not found
    // is serialised from its nodes).
    static XMLWrittenRuns* Of(const pugi::xml_node& node) noexcept
    {
        return DocumentRegistry<XMLWrittenRuns>::Instance().Find(node);
    }
    const pugi::xml_node_struct* RegistryRoot() const noexcept { return m_root; }
    // Keeps the run just parsed under parent after the node before (null:
    // the run is the parent's first content). A run that cannot be kept is
    // serialised from its nodes.
    void Keep(const pugi::xml_node& parent, const pugi::xml_node& before, const char* bytes, size_t size) noexcept;
    // False when runs leave marks instead of nodes.
    bool BuildsNodes() const { return m_blnBuildsNodes; }
    // Keeps a run's bytes up to its last element or comment (size, ending
    // with ">") and appends its mark to parent; raises when it cannot. The
    // listed elements of the run (counted from 0 in document order) hold
    // one empty text each.
    void Mark(pugi::xml_node parent, const char* bytes, size_t size, const std::vector<int32_t>& emptyTexts);

    // A run may be written in place after the kept bytes, by one fragment
    // at a time: ClaimTail is false while another one writes there. A run
    // kept by copying moves the writer's bytes out first.
    bool ClaimTail(XMLFragment* writer) noexcept
    {
        if (m_blnBuildsNodes || m_tailWriter)
            return false;
        m_tailWriter = writer;
        return true;
    }
    void ReleaseTail(const XMLFragment* writer) noexcept
    {
        if (m_tailWriter == writer)
            m_tailWriter = nullptr;
    }
    // Room for needed bytes in one block after the kept bytes, the used
    // bytes written so far at run moved there when the block must change;
    // nullptr when one block cannot hold them. Raises when no block can be
    // had.
    char* TailRoom(const char* run, size_t used, size_t needed, size_t& capacity);
    bool empty() const { return m_runs.empty(); }
    // The document's bytes, as Serialise gives them, and the count of runs
    // copied; false when a run was not found where it stands (its place is
    // inside another run's nodes, or gone): the caller then serialises the
    // tree.
    bool Serialise(const pugi::xml_document& document, QByteArray& bytes, size_t& copied) const;
#if !defined(NDEBUG)
    // The document with every mark replaced by the nodes of its run.
    void BuildWithRunNodes(const pugi::xml_node& from, pugi::xml_node to) const;
#endif

    struct Run {
        const pugi::xml_node_struct* parent;
        const pugi::xml_node_struct* first;
        const pugi::xml_node_struct* last;
        size_t start;   // in the bytes kept, one block after another
        size_t size;
    };
    // The kept bytes from start on, block by block, to write(bytes, size).
    template <typename Write>
    void ForEachPart(size_t start, size_t size, Write write) const
    {
        while (size > 0) {
            const size_t offset = start % BlockBytes;
            const size_t part = std::min(size, BlockBytes - offset);
            write(m_blocks[start / BlockBytes] + offset, part);
            start += part;
            size -= part;
        }
    }

private:
    // Large pages of their own, kept from one document for the next (up to
    // KeptBlocks, 32 MB, for the life of the process; guarded by
    // ActiveMutex): they take none of the kept blocks pugixml's tree stands
    // in beside them, and a later save touches no fresh memory for them.
    static constexpr size_t BlockBytes = largepages::LargePageSize;
    static constexpr size_t KeptBlocks = 16;
    static std::vector<char*>& SpareBlocks()
    {
        static std::vector<char*>* const spares = new std::vector<char*>;
        return *spares;
    }
    static char* TakeBlock();
    static void GiveBack(char* block) noexcept;

    // The spare blocks are guarded by the registry's lock.
    static std::mutex& ActiveMutex() { return DocumentRegistry<XMLWrittenRuns>::Instance().Mutex(); }
    void Append(const char* bytes, size_t size);

    // Appends a run's bytes to the blocks; its start.
    size_t KeepBytes(const char* bytes, size_t size);

    // Where the next kept byte goes, or nullptr before its block is taken.
    char* Tail() const
    {
        return m_size / BlockBytes < m_blocks.size() ? m_blocks[m_size / BlockBytes] + m_size % BlockBytes : nullptr;
    }

    const pugi::xml_node_struct* m_root;
    bool m_blnBuildsNodes;
    XMLFragment* m_tailWriter = nullptr;
    std::vector<Run> m_runs;
#if !defined(NDEBUG)
    // Each marked run parsed under an element of its own, by the mark.
    std::vector<std::pair<const pugi::xml_node_struct*, std::unique_ptr<pugi::xml_document>>> m_parsedRuns;
#endif
    std::vector<char*> m_blocks;   // BlockBytes each
    size_t m_size = 0;             // the bytes kept in them
};

namespace {

// IsSameText mode 1 of an attribute's name and the name; names of ASCII
// characters alone are compared in place.
bool IsAttributeNamed(const char* text, const QString& name)
{
    const qsizetype size = name.size();
    const QChar* other = name.constData();
    qsizetype i = 0;
    for (; text[i] && i < size; ++i) {
        auto x = static_cast<unsigned char>(text[i]);
        char16_t y = other[i].unicode();
        // The same ASCII character (names are mostly written as they are read).
        if (x == y && x < 0x80)
            continue;
        if (x >= 0x80 || y >= 0x80)
            return IsSameText(ToQString(text), name, 1);
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x + 32);
        if (y >= u'A' && y <= u'Z')
            y = char16_t(y + 32);
        if (x != y)
            return false;
    }
    if (text[i] == 0 && i == size)
        return true;
    // One text is longer: beyond ASCII, lengths decide after the conversion.
    for (qsizetype j = i; text[j]; ++j) {
        if (static_cast<unsigned char>(text[j]) >= 0x80)
            return IsSameText(ToQString(text), name, 1);
    }
    return false;
}

// An attribute's name measured once for several names: its length in bytes
// and whether it holds a byte beyond ASCII. IsSameText compares lengths
// first, and an ASCII name is as long in characters as in bytes, so an ASCII
// name of another length is not the same text and is not compared; one
// spelled exactly as asked (what the writers write) is the same text.
struct MeasuredAttributeName {
    explicit MeasuredAttributeName(const char* name) : text(name), length(std::strlen(name))
    {
        uint64_t bytes = 0;
        size_t i = 0;
        for (; i + sizeof bytes <= length; i += sizeof bytes) {
            uint64_t word = 0;
            std::memcpy(&word, text + i, sizeof word);
            bytes |= word;
        }
        for (; i < length; ++i)
            bytes |= static_cast<unsigned char>(text[i]);
        ascii = (bytes & 0x8080808080808080ULL) == 0;
    }
    bool IsNamed(const QString& name) const
    {
        if (ascii) {
            if (qsizetype(length) != name.size())
                return false;
            if (name == QLatin1String(text, qsizetype(length)))
                return true;
        }
        return IsAttributeNamed(text, name);
    }
    const char* text;
    size_t length;
    bool ascii = true;
};

// A text as UTF-8, exactly as ToUtf8(text).c_str() gives it, for the
// writers to hand pugixml (which copies it): a short text of ASCII
// characters alone is copied into the object's own buffer, without an
// allocation, a longer one into the caller's buffer, whose room is kept from
// call to call; a line end may follow (an indentation line).
class Utf8Text {
public:
    Utf8Text(const QString& text, std::string& large, bool lineEnd = false)
        : m_large(large)
    {
        const auto size = size_t(text.size());
        char* const buffer = size + 2 < sizeof(m_small) ? m_small : LargeBuffer(size + 2);
        const auto* in = reinterpret_cast<const char16_t*>(text.constData());
        const char16_t* const end = in + size;
        char* out = buffer;
        // One test finds both a NUL and a character beyond ASCII.
        for (; in != end; ++in, ++out) {
            const char16_t c = *in;
            if (unsigned(c) - 1u >= 0x7Fu)
                break;
            *out = char(c);
        }
        if (in == end) {
            if (lineEnd) {
                *out++ = '\r';
                *out++ = '\n';
            }
            *out = '\0';
            m_data = buffer;
            m_size = size_t(out - buffer);
            return;
        }
        m_large = ToUtf8(text);
        // A NUL ends the text here too, line end and all.
        const size_t cut = std::strlen(m_large.c_str());
        m_cut = cut != m_large.size();
        if (m_cut)
            m_large.resize(cut);
        else if (lineEnd)
            m_large += "\r\n";
        m_data = m_large.c_str();
        m_size = m_large.size();
    }
    Utf8Text(const Utf8Text&) = delete;
    Utf8Text& operator=(const Utf8Text&) = delete;

    const char* data() const { return m_data; }
    size_t size() const { return m_size; }
    // True when a NUL ended the text (the line end is then left off too).
    bool cut() const { return m_cut; }

private:
    char* LargeBuffer(size_t size)
    {
        m_large.resize(size);
        return m_large.data();
    }

    char m_small[160];
    std::string& m_large;
    const char* m_data = m_small;
    size_t m_size = 0;
    bool m_cut = false;
};

// The writers' two buffers for long texts: an attribute's name is held
// while its value is converted.
std::string& TextBuffer()
{
    thread_local std::string buffer;
    return buffer;
}

std::string& NameBuffer()
{
    thread_local std::string buffer;
    return buffer;
}

// The buffer in which a text joins the text before it.
std::string& JoinBuffer()
{
    thread_local std::string buffer;
    return buffer;
}

// Appends the bytes (never empty) to the node as text. Text written right
// after text joins it: the bytes written out are the same, and the tree
// holds one node fewer (as a parse of those bytes would build it).
void AppendTextBytes(pugi::xml_node node, const char* bytes, size_t size)
{
    if (pugi::xml_node last = node.last_child(); last.type() == pugi::node_pcdata) {
        const char* before = last.value();
        std::string& joined = JoinBuffer();
        joined.assign(before, std::strlen(before));
        joined.append(bytes, size);
        if (!last.set_value(joined.data(), joined.size()))
            RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
        return;
    }
    pugi::xml_node child = node.append_child(pugi::node_pcdata);
    if (!child)
        RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
    child.set_value(bytes, size);
}

bool IsWhiteSpaceOnly(const char* text)
{
    for (const char* c = text; *c; ++c) {
        if (*c != ' ' && *c != '\t' && *c != '\r' && *c != '\n')
            return false;
    }
    return true;
}

// Fills line, position (both counted from 1) and the source line of a byte
// offset in the text.
void LocateOffset(const QByteArray& bytes, qsizetype offset, XMLParseError& error)
{
    if (offset < 0)
        offset = 0;
    if (offset > bytes.size())
        offset = bytes.size();
    const qsizetype lineStart = offset == 0 ? 0 : bytes.lastIndexOf('\n', offset - 1) + 1;
    error.line = static_cast<int32_t>(bytes.left(lineStart).count('\n') + 1);
    error.linepos = static_cast<int32_t>(QString::fromUtf8(bytes.mid(lineStart, offset - lineStart)).size() + 1);
    qsizetype lineEnd = bytes.indexOf('\n', lineStart);
    if (lineEnd < 0)
        lineEnd = bytes.size();
    QByteArray source = bytes.mid(lineStart, lineEnd - lineStart);
    if (source.endsWith('\r'))
        source.chop(1);
    error.srcText = QString::fromUtf8(source);
}

void SetError(XMLParseError& error, const QByteArray& bytes, int32_t code, const QString& reason, qsizetype offset)
{
    error.errorCode = code;
    error.reason = reason;
    LocateOffset(bytes, offset, error);
}

// Finds a comment that XML does not allow: one holding "--" or ending
// in "-". pugixml reads such comments without complaint.
pugi::xml_node FindBadComment(const pugi::xml_node& top)
{
    pugi::xml_node node = top.first_child();
    while (node) {
        if (node.type() == pugi::node_comment) {
            const std::string data = node.value();
            if (data.find("--") != std::string::npos || (!data.empty() && data.back() == '-'))
                return node;
        }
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

// False when no comment of the UTF-8 bytes can hold "--" or end with "-",
// so that the walk of FindBadComment over the whole tree is spared: every
// comment is the text between a "<!--" and the first "-->" after it. A
// stretch skipped over that holds another "<!--" holds "--" and answers
// true, as does anything unclosed. The scan can follow bytes as they
// arrive: Scan(text, available, false) goes as far as the bytes there
// decide (every byte it looks at around a "!" or a "-" is there), and
// Scan(text, size, true) over all of them then gives the answer one scan
// of the whole gives.
class CommentScan {
public:
    bool Scan(const char* text, size_t size, bool final)
    {
        if (m_blnAnswered)
            return m_blnAnswer;
        const std::string_view all(text, size);
        const auto answer = [this](bool value) {
            m_blnAnswered = true;
            m_blnAnswer = value;
            return value;
        };
        for (;;) {
            if (!m_blnInComment) {
                // Every tag begins with "<": the scan looks for the rare "!"
                // and checks the characters around it, so that it does not
                // stop at every tag.
                const size_t mark = all.find('!', m_position);
                if (mark == std::string_view::npos) {
                    if (final)
                        return answer(false);
                    m_position = size;
                    return false;
                }
                if (!final && mark + 3 > size) {
                    m_position = mark;
                    return false;
                }
                m_position = mark + 1;
                if (mark == 0 || text[mark - 1] != '<' || all.compare(mark, 3, "!--") != 0)
                    continue;
                m_position = mark + 3;
                m_blnInComment = true;
            }
            // The first "--" of a comment must be its end, "-->": a "--"
            // before it, or a "-" just before it, makes an earlier "--" than
            // the end.
            const size_t dash = all.find('-', m_position);
            if (!final && (dash == std::string_view::npos || dash + 3 > size)) {
                m_position = dash == std::string_view::npos ? size : dash;
                return false;
            }
            if (dash == std::string_view::npos || dash + 1 >= size)
                return answer(true);
            if (text[dash + 1] == '-') {
                if (dash + 2 >= size || text[dash + 2] != '>')
                    return answer(true);
                m_position = dash + 3;
                m_blnInComment = false;
                continue;
            }
            m_position = dash + 1;
        }
    }

private:
    size_t m_position = 0;
    bool m_blnInComment = false;   // looking for the end of a comment
    bool m_blnAnswered = false;
    bool m_blnAnswer = false;
};

bool MayHoldBadComment(const QByteArray& bytes)
{
    CommentScan scan;
    return scan.Scan(bytes.constData(), size_t(bytes.size()), true);
}

// Checks a parse: the parse itself, then the top level (fragment mode
// accepts more than a document) and the comments. On the first fault,
// fail(code, reason, byte offset) is called, the document emptied and
// false returned. mayHoldBadComment comes from MayHoldBadComment of the
// bytes before they were parsed; size is their length.
template <typename Fail>
bool CheckParsedDocument(pugi::xml_document& doc, const pugi::xml_parse_result& result, bool mayHoldBadComment,
                         qsizetype size, Fail fail)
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
    mayHoldBadComment = mayHoldBadComment || result.encoding != pugi::encoding_utf8;
    if (const pugi::xml_node comment = mayHoldBadComment ? FindBadComment(doc) : pugi::xml_node())
        return failed(pugi::status_bad_comment, QStringLiteral("A comment may not contain \"--\""),
                      static_cast<qsizetype>(comment.offset_debug()));
    if (elements == 0)
        return failed(pugi::status_no_document_element, QStringLiteral("No document element found"), size);
    return true;
}

// Parses bytes into a document; fills the error record and returns false
// when they are not one well-formed document.
bool ParseBytes(pugi::xml_document& doc, const QByteArray& bytes, XMLParseError& error,
                pugi::xml_encoding encoding = pugi::encoding_auto)
{
    doc.reset();
    const bool mayHoldBadComment = MayHoldBadComment(bytes);
    const pugi::xml_parse_result result =
        doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()), kParseOptions, encoding);
    return CheckParsedDocument(doc, result, mayHoldBadComment, bytes.size(),
                               [&](int32_t code, const QString& reason, qsizetype offset) {
                                   SetError(error, bytes, code, reason, offset);
                               });
}

// Reads an open file straight into a buffer the document takes over and
// parses it where it lies, with the options: no copy of the bytes is made
// (a large document's bytes are as large as its tree); parsed, when given,
// receives the buffer (the file's bytes, then a NUL). The buffer ends in a NUL, as the copy
// the parser makes of bytes does, so that both parse the same. Answers true
// only for a well-formed UTF-8 document; on anything else the document is
// empty, and the caller reads the file through ParseBytes, which converts
// other encodings and tells what is wrong, where.
bool ParseFileInPlace(pugi::xml_document& doc, QFile& file, unsigned int options = kParseOptions,
                      const char** parsed = nullptr)
{
    doc.reset();
    const qint64 size = file.size();
    // The encoding is told from the first four bytes.
    if (size < 4 || quint64(size) >= quint64(std::numeric_limits<qsizetype>::max()))
        return false;
    char* const buffer = static_cast<char*>(pugi::get_memory_allocation_function()(size_t(size) + 1));
    if (!buffer)
        return false;
    // Read in parts, each scanned for comments while it is fresh in the
    // cache (a large file is larger than the cache).
    constexpr qint64 partBytes = qint64(1) << 20;
    CommentScan comments;
    qint64 read = 0;
    while (read < size) {
        const qint64 got = file.read(buffer + read, std::min(size - read, partBytes));
        if (got <= 0)
            break;
        read += got;
        comments.Scan(buffer, size_t(read), false);
    }
    // A file that changed while it was read, or holds more than its size
    // said, is read the ordinary way.
    char extra = 0;
    if (read != size || file.read(&extra, 1) != 0) {
        pugi::get_memory_deallocation_function()(buffer);
        return false;
    }
    buffer[size] = '\0';
    const bool mayHoldBadComment = comments.Scan(buffer, size_t(size), true);
    const pugi::xml_parse_result result =
        doc.load_buffer_inplace_own(buffer, size_t(size) + 1, options, pugi::encoding_auto);
    if (result.encoding != pugi::encoding_utf8) {
        doc.reset();
        return false;
    }
    if (parsed)
        *parsed = buffer;
    return CheckParsedDocument(doc, result, mayHoldBadComment, qsizetype(size),
                               [](int32_t, const QString&, qsizetype) {});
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

} // namespace

// ---- Layout left out of a load ------------------------------------------------

// A document loaded by XMLDocument::LoadLeavingOutLayout. Its parse
// (parse_ws_pcdata_single) left out every text of white space alone but an
// element's only child, and it ran in place over the file's bytes, writing
// into them only the NUL that ends a name, a value or a kept text (over the
// byte after it): the bytes of a text left out, and of every end tag, stay
// as they were read. So the white space left out before a node (one that is
// not a text and does not follow one: a kept text's NUL may stand on the
// next "<") is the run of white space right before the "<" that starts the
// node; the one left out after an element's last node (not a text) is the
// run right before the element's end tag. That end tag is found going back
// from the next node in document order (or the end of the bytes) over the
// end tags between, with only white space between them: any other text there
// would be a kept text, and so that next node.
class XMLLeftOutLayout {
public:
    // The buffer the document was parsed in, its end at the NUL after the
    // file's bytes.
    XMLLeftOutLayout(const pugi::xml_document& document, const char* begin, const char* end)
        : m_document(document.internal_object()), m_begin(begin), m_end(end)
    {
        DocumentRegistry<XMLLeftOutLayout>::Instance().Add(this);
    }
    ~XMLLeftOutLayout() { DocumentRegistry<XMLLeftOutLayout>::Instance().Remove(this); }
    XMLLeftOutLayout(const XMLLeftOutLayout&) = delete;
    XMLLeftOutLayout& operator=(const XMLLeftOutLayout&) = delete;

    // The layout of the document of a node, or nullptr (a document loaded
    // with every text).
    static const XMLLeftOutLayout* Of(const pugi::xml_node& node) noexcept
    {
        return DocumentRegistry<XMLLeftOutLayout>::Instance().Find(node);
    }
    const pugi::xml_node_struct* RegistryRoot() const noexcept { return m_document; }

    // The white space left out right before a node, among its siblings.
    std::string_view Before(const pugi::xml_node& node) const noexcept
    {
        const pugi::xml_node_type type = node.type();
        if (type == pugi::node_pcdata || type == pugi::node_null)
            return {};
        if (node.previous_sibling().type() == pugi::node_pcdata)
            return {};
        return BeforeMarkup(node, type);
    }
    // The same for a node of the type (no text) that follows no text.
    std::string_view BeforeMarkup(const pugi::xml_node& node, pugi::xml_node_type type) const noexcept
    {
        const char* start = MarkupStart(node, type);
        if (!start || *start != '<')
            return {};
        return SpaceBefore(start);
    }
    // The white space left out after an element's last node.
    std::string_view AtEnd(const pugi::xml_node& element) const noexcept
    {
        const pugi::xml_node last = element.last_child();
        if (element.type() != pugi::node_element || !last || last.type() == pugi::node_pcdata)
            return {};
        const char* tag = EndTag(element);
        return tag ? SpaceBefore(tag) : std::string_view();
    }
    // The "<" of an element's end tag; nullptr when the element has none
    // where it should stand (an element written "<name/>").
    const char* EndTag(const pugi::xml_node& element) const noexcept
    {
        try {
            // The elements whose end tags stand between the element's
            // content and the next node, innermost first.
            std::vector<const char*> closed{element.name()};
            pugi::xml_node outer = element;
            while (!outer.next_sibling()) {
                const pugi::xml_node up = outer.parent();
                if (up.type() != pugi::node_element)
                    break;
                outer = up;
                closed.push_back(outer.name());
            }
            const pugi::xml_node next = outer.next_sibling();
            const char* at = next ? NodeStart(next) : m_end;
            if (!at || at <= m_begin || at > m_end)
                return nullptr;
            for (auto name = closed.rbegin(); name != closed.rend(); ++name) {
                at = SpaceBefore(at).data();
                if (at == m_begin || at[-1] != '>')
                    return nullptr;
                at = SpaceBefore(at - 1).data();
                const size_t length = std::strlen(*name);
                if (size_t(at - m_begin) < length + 2 || std::memcmp(at - length, *name, length) != 0
                    || at[-ptrdiff_t(length) - 1] != '/' || at[-ptrdiff_t(length) - 2] != '<')
                    return nullptr;
                at -= length + 2;
            }
            return at;
        } catch (...) {
            return nullptr;
        }
    }

private:
    static bool IsLayoutSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    // The run of white space ending right before at.
    std::string_view SpaceBefore(const char* at) const noexcept
    {
        const char* from = at;
        while (from > m_begin && IsLayoutSpace(from[-1]))
            --from;
        return std::string_view(from, size_t(at - from));
    }
    // The "<" that starts a node other than a text, where the parse left
    // the name or the value.
    static const char* MarkupStart(const pugi::xml_node& node, pugi::xml_node_type type) noexcept
    {
        switch (type) {
        case pugi::node_element:
            return node.name() - 1;                     // "<" name
        case pugi::node_pi:
        case pugi::node_declaration:
            return node.name() - 2;                     // "<?" name
        case pugi::node_comment:
            return node.value() - 4;                    // "<!--" value
        case pugi::node_cdata:
            return node.value() - 9;                    // "<![CDATA[" value
        default:
            return nullptr;
        }
    }
    // Where a node's bytes begin: a text's first character, else its "<".
    static const char* NodeStart(const pugi::xml_node& node) noexcept
    {
        const pugi::xml_node_type type = node.type();
        return type == pugi::node_pcdata ? node.value() : MarkupStart(node, type);
    }

    const pugi::xml_node_struct* m_document;
    const char* m_begin;
    const char* m_end;
};

// ---- XMLDocument -----------------------------------------------------------

XMLDocument::XMLDocument() = default;
XMLDocument::~XMLDocument() = default;

bool XMLDocument::Load(const QString& path)
{
    return LoadFile(path, false);
}

bool XMLDocument::LoadLeavingOutLayout(const QString& path)
{
    return LoadFile(path, true);
}

bool XMLDocument::LoadFile(const QString& path, bool leaveOutLayout)
{
    m_runs.reset();
    m_layout.reset();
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
    if (leaveOutLayout) {
        const char* parsed = nullptr;
        if (ParseFileInPlace(m_doc, file, kLayoutLeftOutParseOptions, &parsed)) {
            try {
                auto layout = std::make_unique<XMLLeftOutLayout>(m_doc, parsed, parsed + file.size());
                // The end of the bytes must lead back to the root's end tag
                // when it is looked for: nothing stands after the root, and
                // its last child is no text.
                const pugi::xml_node root = m_doc.document_element();
                const pugi::xml_node_type last = root.last_child().type();
                if (root.next_sibling() || last == pugi::node_null || last == pugi::node_pcdata
                    || layout->EndTag(root)) {
                    m_layout = std::move(layout);
                    m_parseError = XMLParseError();
                    m_parseError.url = path;
                    return true;
                }
            } catch (...) {
                // Read again with every text.
            }
        }
        // Read as Load reads it.
        m_doc.reset();
        if (!file.seek(0)) {
            file.close();
            if (!file.open(QIODevice::ReadOnly))
                return fail(pugi::status_io_error, QStringLiteral("Error reading from file"));
        }
    }
    if (ParseFileInPlace(m_doc, file)) {
        m_parseError = XMLParseError();
        m_parseError.url = path;
        return true;
    }
    if (!file.seek(0)) {
        file.close();
        if (!file.open(QIODevice::ReadOnly))
            return fail(pugi::status_io_error, QStringLiteral("Error reading from file"));
    }
    const QByteArray bytes = file.readAll();
    return LoadBytes(bytes, path);
}

bool XMLDocument::LoadXML(const QString& text)
{
    m_runs.reset();
    m_layout.reset();
    // A text is already decoded: whatever its declaration names, read UTF-8.
    m_parseError = XMLParseError();
    return ParseBytes(m_doc, text.toUtf8(), m_parseError, pugi::encoding_utf8);
}

bool XMLDocument::LoadBytes(const QByteArray& bytes, const QString& url)
{
    m_runs.reset();
    m_layout.reset();
    m_parseError = XMLParseError();
    m_parseError.url = url;
    if (ParseBytes(m_doc, bytes, m_parseError))
        return true;
    return false;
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
    size_t copiedRuns = 0;
    return ToBytes(copiedRuns);
}

QByteArray XMLDocument::ToBytes(size_t& copiedRuns) const
{
    copiedRuns = 0;
    QByteArray bytes;
    if (m_runs && !m_runs->empty()) {
        if (m_runs->Serialise(m_doc, bytes, copiedRuns)) {
#if !defined(NDEBUG)
            // Every save of the test build checks the copied runs.
            QByteArray nodes;
            if (m_runs->BuildsNodes()) {
                nodes = Serialise(m_doc);
            } else {
                pugi::xml_document built;
                m_runs->BuildWithRunNodes(m_doc, built);
                nodes = Serialise(built);
            }
            if (bytes != nodes) {
                std::fprintf(stderr, "XMLDocument::ToBytes: the written runs differ from their nodes\n");
                std::abort();
            }
#endif
            return bytes;
        }
        copiedRuns = 0;
        // Marks stand where runs' nodes would: pugixml cannot write them.
        if (!m_runs->BuildsNodes())
            return QByteArray();
    }
    copiedRuns = 0;
    return Serialise(m_doc);
}

void XMLDocument::KeepWrittenRuns()
{
    try {
        m_runs = std::make_unique<XMLWrittenRuns>(m_doc, true);
    } catch (...) {
        // Nothing kept: the document is serialised from its nodes.
        m_runs.reset();
    }
}

void XMLDocument::KeepWrittenRunsWithoutNodes()
{
    try {
        m_runs = std::make_unique<XMLWrittenRuns>(m_doc, false);
    } catch (...) {
        // Nothing kept: runs are parsed into the tree.
        m_runs.reset();
    }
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
    m_runs.reset();
    m_layout.reset();
    m_doc.reset();
    m_parseError = XMLParseError();
}

// ---- Conversions and node helpers -----------------------------------------

QString ToQString(const char* utf8)
{
    if (!utf8)
        return QString();
    // ASCII text, the common case, is widened as it is.
    size_t length = 0;
    for (; utf8[length]; ++length) {
        if (static_cast<unsigned char>(utf8[length]) >= 0x80)
            return QString::fromUtf8(utf8);
    }
    if (length == 0)
        return QString::fromUtf8(utf8);
    return QString::fromLatin1(utf8, qsizetype(length));
}

std::string ToUtf8(const QString& text)
{
    return text.toStdString();
}

QString NodeName(const pugi::xml_node& node)
{
    return ToQString(node.name());
}

bool IsNodeNameExactly(const pugi::xml_node& node, const QString& name)
{
    const char* text = node.name();
    const qsizetype size = name.size();
    const QChar* other = name.constData();
    for (qsizetype i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Beyond ASCII the name is converted first; up to here it was ASCII,
        // character for byte.
        if (c >= 0x80)
            return NodeName(node) == name;
        // A NUL: the node's name is shorter (and holds no NUL character).
        if (c == 0 || c != other[i].unicode())
            return false;
    }
    // Any byte more makes the converted name longer.
    return text[size] == '\0';
}

QString NodeNameUpper(const pugi::xml_node& node)
{
    const char* name = node.name();
    const size_t length = std::strlen(name);
    QString upper(qsizetype(length), Qt::Uninitialized);
    QChar* out = upper.data();
    for (size_t i = 0; i < length; ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // Beyond ASCII, upper-casing may change lengths and letters alike.
        if (c >= 0x80)
            return NodeName(node).toUpper();
        out[i] = QChar(char16_t(c >= 'a' && c <= 'z' ? c - 32 : c));
    }
    return upper;
}

const char* NodeSingleText(const pugi::xml_node& node)
{
    return NodeSingleText(node, node.type());
}

bool IsAsciiSameText(const char* text, const char* name)
{
    size_t i = 0;
    for (; text[i] && name[i]; ++i) {
        auto x = static_cast<unsigned char>(text[i]);
        auto y = static_cast<unsigned char>(name[i]);
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y + 32);
        if (x != y)
            return false;
    }
    return text[i] == name[i];
}

bool HasNonAscii(const char* text)
{
    for (; *text; ++text) {
        if (static_cast<unsigned char>(*text) >= 0x80)
            return true;
    }
    return false;
}

NodeNameUpperKey::NodeNameUpperKey(const pugi::xml_node& node)
{
    const char* name = node.name();
    const size_t length = std::strlen(name);
    if (length + 1 < AsciiCapacity) {
        // Eight bytes at a time: a to z lose 0x20, every other byte stays.
        // No byte's sum below reaches 0x100, so no byte carries into the
        // next.
        constexpr uint64_t highBits = 0x8080808080808080ULL;
        uint64_t words[AsciiCapacity / 8] = {};
        std::memcpy(words, name, length);
        uint64_t seen = 0;
        for (size_t w = 0; w < (length + 7) / 8; ++w) {
            const uint64_t bytes = words[w];
            seen |= bytes;
            const uint64_t low = bytes & ~highBits;
            const uint64_t fromA = low + 0x1F1F1F1F1F1F1F1FULL;   // 0x80 set from 'a' (0x61) on
            const uint64_t pastZ = low + 0x0505050505050505ULL;   // 0x80 set past 'z' (0x7A)
            const uint64_t lower = fromA & ~pastZ & ~bytes & highBits;
            words[w] = bytes - (lower >> 2);
        }
        // Beyond ASCII, upper-casing may change lengths and letters alike.
        if ((seen & highBits) == 0) {
            std::memcpy(m_ascii, words, length);
            m_length = length;
            m_blnAscii = true;
            return;
        }
    }
    m_strUpper = NodeNameUpper(node);
}

bool IsNodeNamed(const pugi::xml_node& node, const QString& name)
{
    return node.type() == pugi::node_element && NodeName(node).compare(name, Qt::CaseInsensitive) == 0;
}

bool IsSkippedNode(const pugi::xml_node& node)
{
    return IsSkippedNodeType(node.type());
}

QString NodeText(const pugi::xml_node& node)
{
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
        return ToQString(node.value());
    // The common element: one text child alone.
    const pugi::xml_node only = node.first_child();
    if (only && !only.next_sibling() && (only.type() == pugi::node_pcdata || only.type() == pugi::node_cdata))
        return ToQString(only.value());
    // Walked without recursion: a damaged file may nest elements deeper than
    // the stack allows. In a document whose layout was left out, the white
    // space left out joins the text where its node stood.
    const XMLLeftOutLayout* const layout = XMLLeftOutLayout::Of(node);
    const auto addLeftOut = [](QString& joined, std::string_view space) {
        if (!space.empty())
            joined += QLatin1String(space.data(), qsizetype(space.size()));
    };
    QString text;
    pugi::xml_node current = node.first_child();
    while (current) {
        if (layout)
            addLeftOut(text, layout->Before(current));
        if (current.type() == pugi::node_pcdata || current.type() == pugi::node_cdata)
            text += ToQString(current.value());
        if (current.first_child()) {
            current = current.first_child();
            continue;
        }
        // Up to the next node, past the ends of the elements left.
        while (current != node && !current.next_sibling()) {
            current = current.parent();
            if (layout)
                addLeftOut(text, layout->AtEnd(current));
        }
        if (current == node)
            break;
        current = current.next_sibling();
    }
    return text;
}

ListedChildren::ListedChildren(const pugi::xml_node& element)
{
    const XMLLeftOutLayout* const layout = XMLLeftOutLayout::Of(element);
    if (!layout) {
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
            ++m_count;
        return;
    }
    // The bytes before the children's tags lie far apart in the file, and
    // nothing else has read them yet: they are asked for a few children
    // ahead, so that their reads overlap.
    // The children walked ahead wait in a ring with their types, so each
    // node is stepped to and asked its type once.
    constexpr size_t ahead = 8;
    struct Waiting {
        pugi::xml_node node;
        pugi::xml_node_type type = pugi::node_null;
    };
    Waiting ring[ahead];
    size_t waiting = 0;
    const auto walkAhead = [&ring, &waiting](const pugi::xml_node& node) {
        const pugi::xml_node_type type = node.type();
        if (type == pugi::node_element)
            __builtin_prefetch(node.name() - 2);
        ring[waiting % ahead] = Waiting{node, type};
        ++waiting;
    };
    pugi::xml_node next = element.first_child();
    for (size_t i = 0; i < ahead && next; ++i, next = next.next_sibling())
        walkAhead(next);
    // Nothing is left out right before a text, or right after one.
    pugi::xml_node_type previous = pugi::node_null;
    for (size_t taken = 0; taken < waiting; ++taken) {
        const Waiting current = ring[taken % ahead];
        if (next) {
            walkAhead(next);
            next = next.next_sibling();
        }
        const pugi::xml_node& child = current.node;
        const pugi::xml_node_type type = current.type;
        const bool leftOut = type != pugi::node_pcdata && previous != pugi::node_pcdata
                             && !layout->BeforeMarkup(child, type).empty();
        m_leftOut.push_back(leftOut ? 1 : 0);
        m_count += leftOut ? 2 : 1;
        previous = type;
    }
    if (m_count > 0) {
        m_leftOutAtEnd = layout->AtEnd(element).empty() ? 0 : 1;
        m_count += m_leftOutAtEnd;
    }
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
        const Utf8Text bytes(text, TextBuffer());
        AppendTextBytes(node, bytes.data(), bytes.size());
    } catch (...) {
        ReportFailure(QStringLiteral("modXMLUtilities::AppendText"));
    }
}

namespace {

// The indentations of up to SharedLevels TABs, handed out by
// DeeperIndentation as texts over constant characters: copies share them
// without counting references, and a writer knows them by their address.
constexpr qsizetype SharedLevels = 16;
struct SharedTabTexts {
    // Row n: n TABs and a NUL after them, as every text's characters end.
    char16_t levels[SharedLevels + 1][SharedLevels + 1];
};
constexpr SharedTabTexts kSharedTabs = [] {
    SharedTabTexts texts{};
    for (qsizetype level = 0; level <= SharedLevels; ++level)
        for (qsizetype i = 0; i < level; ++i)
            texts.levels[level][i] = u'\t';
    return texts;
}();

QString SharedIndentation(qsizetype level)
{
    return QString::fromRawData(reinterpret_cast<const QChar*>(kSharedTabs.levels[level]), level);
}

// True when the text is one of the shared indentations (TABs alone), seen
// without reading its characters.
bool IsSharedIndentation(const QString& text)
{
    const qsizetype size = text.size();
    return size > 0 && size <= SharedLevels
           && text.constData() == reinterpret_cast<const QChar*>(kSharedTabs.levels[size]);
}

constexpr char kTabs[SharedLevels + 1] = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";

} // namespace

QString DeeperIndentation(const QString& indentation)
{
    const qsizetype size = indentation.size();
    if (size < SharedLevels) {
        if (IsSharedIndentation(indentation))
            return SharedIndentation(size + 1);
        const QChar* data = indentation.constData();
        qsizetype i = 0;
        while (i < size && data[i] == QLatin1Char('\t'))
            ++i;
        if (i == size)
            return SharedIndentation(size + 1);
    }
    return indentation + QLatin1Char('\t');
}

void AppendLine(pugi::xml_node node, const QString& indentation)
{
    try {
        if (!node)
            RaiseObjectNotSet();
        const Utf8Text bytes(indentation, TextBuffer(), true);
        AppendTextBytes(node, bytes.data(), bytes.size());
    } catch (...) {
        ReportFailure(QStringLiteral("modXMLUtilities::AppendText"));
    }
}

namespace {

// AppendText(node, CRLF) of a node known to be set.
void AppendLineEnd(pugi::xml_node node)
{
    try {
        AppendTextBytes(node, "\r\n", 2);
    } catch (...) {
        ReportFailure(QStringLiteral("modXMLUtilities::AppendText"));
    }
}

// AppendNode once the element's name is known to be given.
pugi::xml_node AppendNamedNode(pugi::xml_node parent, const char* elementName, const QString& text,
                               const QString& indentation, bool innerLineEnd)
{
    pugi::xml_node element;
    try {
        AppendText(parent, indentation);
        element = parent.append_child(elementName);
        if (!element)
            RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
        if (!text.isEmpty()) {
            const Utf8Text bytes(text, TextBuffer());
            element.append_child(pugi::node_pcdata).set_value(bytes.data(), bytes.size());
        }
        if (innerLineEnd)
            AppendLineEnd(element);
        AppendLineEnd(parent);
        return element;
    } catch (...) {
        ReportFailure(QStringLiteral("modXMLUtilities::AppendNode"));
        return element;
    }
}

void SetAttributeBytes(pugi::xml_node element, const char* name, const char* value, size_t size)
{
    pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute)
        attribute = element.append_attribute(name);
    if (!attribute)
        RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
    attribute.set_value(value, size);
}

} // namespace

pugi::xml_node AppendNode(pugi::xml_node parent, const QString& elementName, const QString& text,
                          const QString& indentation, bool innerLineEnd)
{
    try {
        if (!parent)
            RaiseObjectNotSet();
        if (elementName.isEmpty())
            RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
        const Utf8Text name(elementName, NameBuffer());
        return AppendNamedNode(parent, name.data(), text, indentation, innerLineEnd);
    } catch (...) {
        ReportFailure(QStringLiteral("modXMLUtilities::AppendNode"));
        return pugi::xml_node();
    }
}

pugi::xml_node AppendNode(pugi::xml_node parent, const char* elementName, const QString& text,
                          const QString& indentation, bool innerLineEnd)
{
    try {
        if (!parent)
            RaiseObjectNotSet();
        if (!elementName || !*elementName)
            RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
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
        AppendText(parent, indentation);
        comment = parent.append_child(pugi::node_comment);
        if (!comment)
            RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
        // The text between two blanks, exactly as ToUtf8 of the whole gives
        // it: a NUL ends it.
        const Utf8Text value(text, TextBuffer());
        thread_local std::string bytes;
        bytes.assign(1, ' ');
        bytes.append(value.data(), value.size());
        if (!value.cut())
            bytes += ' ';
        comment.set_value(bytes.data(), bytes.size());
        AppendLineEnd(parent);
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
        if (element.type() != pugi::node_element)
            RaiseObjectNotSet();
        if (attributeName.isEmpty())
            RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
        const Utf8Text name(attributeName, NameBuffer());
        const Utf8Text bytes(value, TextBuffer());
        SetAttributeBytes(element, name.data(), bytes.data(), bytes.size());
    } catch (...) {
        ReportFailure(QStringLiteral("modXMLUtilities::SetAttribute"));
    }
}

void SetAttribute(pugi::xml_node element, const char* attributeName, const QString& value)
{
    try {
        if (element.type() != pugi::node_element)
            RaiseObjectNotSet();
        if (!attributeName || !*attributeName)
            RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
        const Utf8Text bytes(value, TextBuffer());
        SetAttributeBytes(element, attributeName, bytes.data(), bytes.size());
    } catch (...) {
        ReportFailure(QStringLiteral("modXMLUtilities::SetAttribute"));
    }
}

void SetNumberAttribute(pugi::xml_node element, const char* attributeName, int64_t value)
{
    try {
        if (element.type() != pugi::node_element)
            RaiseObjectNotSet();
        if (!attributeName || !*attributeName)
            RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof(digits), value);
        SetAttributeBytes(element, attributeName, digits, size_t(written.ptr - digits));
    } catch (...) {
        ReportFailure(QStringLiteral("modXMLUtilities::SetAttribute"));
    }
}

// ---- Runs of elements written as text --------------------------------------

namespace {

// The parse that puts a run under its parent: text kept exactly as written
// (white space alone included, line ends as they are, attribute white space
// unconverted), references decoded, comments kept. A run without any "&"
// holds no reference, and is parsed without looking for them.
constexpr unsigned int kFragmentParseOptions = pugi::parse_escapes | pugi::parse_ws_pcdata | pugi::parse_comments;
constexpr unsigned int kPlainFragmentParseOptions = kFragmentParseOptions & ~pugi::parse_escapes;

// What an ASCII character needs in a run: bit 1 escaping in attribute
// values, bit 2 escaping in element text; a NUL (both bits) ends the text.
constexpr std::array<unsigned char, 128> kEscapeTable = [] {
    std::array<unsigned char, 128> table{};
    table[0] = 3;
    for (int c = 1; c < 32; ++c)
        table[size_t(c)] = c == '\t' || c == '\r' || c == '\n' ? 1 : 3;
    table[size_t('&')] = 3;
    table[size_t('<')] = 3;
    table[size_t('>')] = 2;
    table[size_t('"')] = 1;
    return table;
}();
// The most bytes one character escapes to ("&quot;").
constexpr size_t kLongestEscape = 6;

// Copies the characters from the start that are ASCII and need no escaping
// (element text: neither "&", "<", ">" nor a control character other than
// TAB, CR and LF; an attribute value: neither "&", "<", '"' nor any control
// character) as bytes, several at a time; their count (the rest is left to
// the caller, character by character).
size_t CopyPlainAscii(const char16_t* in, size_t size, char* out, bool attribute)
{
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i high = _mm_set1_epi16(short(0xFF80));
    const __m128i control = _mm_set1_epi16(short(0xFFE0));
    const __m128i zero = _mm_setzero_si128();
    const __m128i ampersand = _mm_set1_epi16('&');
    const __m128i less = _mm_set1_epi16('<');
    const __m128i third = _mm_set1_epi16(attribute ? '"' : '>');
    const __m128i tab = _mm_set1_epi16('\t');
    const __m128i cr = _mm_set1_epi16('\r');
    const __m128i lf = _mm_set1_epi16('\n');
    // The lanes (two mask bits each) of eight characters that need nothing.
    auto plainLanes = [&](__m128i v) {
        __m128i special = _mm_cmpeq_epi16(_mm_and_si128(v, control), zero);
        if (!attribute) {
            const __m128i blank =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, tab), _mm_cmpeq_epi16(v, cr)), _mm_cmpeq_epi16(v, lf));
            special = _mm_andnot_si128(blank, special);
        }
        special = _mm_or_si128(special, _mm_or_si128(_mm_cmpeq_epi16(v, ampersand), _mm_cmpeq_epi16(v, less)));
        special = _mm_or_si128(special, _mm_cmpeq_epi16(v, third));
        return _mm_movemask_epi8(_mm_andnot_si128(special, _mm_cmpeq_epi16(_mm_and_si128(v, high), zero)));
    };
    for (; i + 8 <= size; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        if (plainLanes(v) != 0xFFFF)
            return i;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(v, v));
    }
    if (i < size && size >= 8) {
        // The last few characters: the last eight, overlapping those already
        // copied (which copy again as they were).
        const size_t last = size - 8;
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + last));
        if (plainLanes(v) != 0xFFFF)
            return i;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + last), _mm_packus_epi16(v, v));
        i = size;
    }
#endif
    // A short text (or what is left without SSE2): one character at a time.
    const unsigned char mask = attribute ? 1 : 2;
    for (; i < size; ++i) {
        const char16_t c = in[i];
        if (c >= 0x80 || (kEscapeTable[c] & mask) != 0)
            return i;
        out[i] = char(c);
    }
    return i;
}

// Writes the escaped form of an ASCII character other than NUL; the end.
char* WriteEscape(char* out, unsigned char c)
{
    const char* text;
    size_t size;
    switch (c) {
    case '&':
        text = "&amp;";
        size = 5;
        break;
    case '<':
        text = "&lt;";
        size = 4;
        break;
    case '>':
        text = "&gt;";
        size = 4;
        break;
    case '"':
        text = "&quot;";
        size = 6;
        break;
    default:
        out[0] = '&';
        out[1] = '#';
        out[2] = char('0' + c / 10);
        out[3] = char('0' + c % 10);
        out[4] = ';';
        return out + 5;
    }
    std::memcpy(out, text, size);
    return out + size;
}

// The elements of the nodes from first on (and below them) in document
// order, counted from 0: those whose count is listed (in rising order) get
// one empty text.
void AddEmptyTexts(pugi::xml_node first, const std::vector<int32_t>& ordinals)
{
    int32_t count = 0;
    size_t next = 0;
    for (pugi::xml_node top = first; top && next < ordinals.size(); top = top.next_sibling()) {
        pugi::xml_node node = top;
        while (node && next < ordinals.size()) {
            if (node.type() == pugi::node_element) {
                if (count == ordinals[next]) {
                    node.append_child(pugi::node_pcdata);
                    ++next;
                }
                ++count;
            }
            if (node.first_child()) {
                node = node.first_child();
                continue;
            }
            while (node != top && !node.next_sibling())
                node = node.parent();
            if (node == top)
                break;
            node = node.next_sibling();
        }
    }
}

} // namespace

namespace {

// The buffer a run writes into, kept from run to run (up to a size) so
// that a long series of runs does not allocate and grow one each time.
struct SpareFragmentBuffer {
    std::unique_ptr<char[]> buffer;
    size_t capacity = 0;
};
SpareFragmentBuffer& SpareBuffer()
{
    thread_local SpareFragmentBuffer spare;
    return spare;
}
constexpr size_t kLargestSpareBuffer = size_t(1) << 20;

} // namespace

XMLFragment::XMLFragment(pugi::xml_node parent)
    : m_parent(parent)
{
    // A run under an element of a document that keeps its runs without
    // nodes is written where its bytes are kept.
    if (parent.type() == pugi::node_element) {
        if (XMLWrittenRuns* runs = XMLWrittenRuns::Of(parent); runs && runs->ClaimTail(this)) {
            m_runsTail = runs;
            return;
        }
    }
    SpareFragmentBuffer& spare = SpareBuffer();
    m_buffer = std::move(spare.buffer);
    m_capacity = m_buffer ? spare.capacity : 0;
    m_data = m_buffer.get();
    spare.capacity = 0;
}

XMLFragment::~XMLFragment()
{
    if (m_runsTail)
        m_runsTail->ReleaseTail(this);
    SpareFragmentBuffer& spare = SpareBuffer();
    if (m_buffer && m_capacity <= kLargestSpareBuffer && m_capacity > spare.capacity) {
        spare.buffer = std::move(m_buffer);
        spare.capacity = m_capacity;
    }
}

void XMLFragment::Reset()
{
    m_leading.clear();
    m_size = 0;
    m_open.clear();
    m_elementCount = 0;
    m_emptyTextElements.clear();
    m_blnFailed = false;
    if (m_runsTail) {
        // The next run starts where the kept bytes end now.
        m_data = nullptr;
        m_capacity = 0;
    }
}

char* XMLFragment::Grow(size_t more)
{
    if (m_runsTail) {
        size_t capacity = 0;
        if (char* room = m_runsTail->TailRoom(m_data, m_size, m_size + more, capacity)) {
            m_data = room;
            m_capacity = capacity;
            return m_data + m_size;
        }
        // Longer than a block: the run goes on in a buffer of its own.
        LeaveRunsTail();
        if (m_blnFailed)
            throw std::bad_alloc();
    }
    MoveToOwnBuffer(std::max<size_t>({m_size + more, 2 * m_capacity, 4096}));
    return m_data + m_size;
}

void XMLFragment::MoveToOwnBuffer(size_t capacity)
{
    auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
    if (m_size > 0)
        std::memcpy(buffer.get(), m_data, m_size);
    m_buffer = std::move(buffer);
    m_data = m_buffer.get();
    m_capacity = capacity;
}

void XMLFragment::LeaveRunsTail() noexcept
{
    XMLWrittenRuns* runs = m_runsTail;
    m_runsTail = nullptr;
    if (runs)
        runs->ReleaseTail(this);
    try {
        MoveToOwnBuffer(std::max<size_t>(m_size, 4096));
    } catch (...) {
        // The run is lost: Flush reports it.
        m_data = nullptr;
        m_capacity = 0;
        m_size = 0;
        m_blnFailed = true;
    }
}

size_t XMLFragment::WriteEscaped(const QString& text, bool attribute, bool lineEnd)
{
    const auto size = size_t(text.size());
    if (!attribute && IsSharedIndentation(text)) {
        char* out = Room(SharedLevels + 2);
        std::memcpy(out, kTabs, SharedLevels);
        if (lineEnd) {
            out[size] = '\r';
            out[size + 1] = '\n';
        }
        const size_t written = size + (lineEnd ? 2 : 0);
        m_size += written;
        return written;
    }
    return WriteEscapedText(text, attribute, lineEnd);
}

Q_NEVER_INLINE size_t XMLFragment::WriteEscapedText(QStringView text, bool attribute, bool lineEnd)
{
    const auto size = size_t(text.size());
    const unsigned char mask = attribute ? 1 : 2;
    const auto* in = text.utf16();
    // Room for the longest escapes, and for the eight bytes stored at once.
    char* const start = Room(size * kLongestEscape + 8);
    size_t i = CopyPlainAscii(in, size, start, attribute);
    char* out = start + i;
    for (; i < size; ++i) {
        const char16_t c = in[i];
        if (c >= 0x80)
            break;
        const unsigned char need = kEscapeTable[c] & mask;
        if (need == 0) {
            *out++ = char(c);
            continue;
        }
        if (c == 0)
            break;
        out = WriteEscape(out, static_cast<unsigned char>(c));
    }
    if (i == size) {
        if (lineEnd) {
            *out++ = '\r';
            *out++ = '\n';
        }
        m_size += size_t(out - start);
        return size + (lineEnd ? 2 : 0);
    }
    if (in[i] == 0) {
        // A NUL ends the text, line end and all.
        m_size += size_t(out - start);
        return i;
    }
    return WriteConverted(text.toString(), attribute, lineEnd);
}

Q_NEVER_INLINE size_t XMLFragment::WriteConverted(const QString& text, bool attribute, bool lineEnd)
{
    // Beyond ASCII: the helpers' conversion, then the same escaping.
    const unsigned char mask = attribute ? 1 : 2;
    const Utf8Text bytes(text, TextBuffer(), lineEnd);
    char* out = Room(bytes.size() * kLongestEscape);
    const char* data = bytes.data();
    for (size_t j = 0; j < bytes.size(); ++j) {
        const auto c = static_cast<unsigned char>(data[j]);
        if (c >= 0x80 || (kEscapeTable[c] & mask) == 0)
            *out++ = char(c);
        else
            out = WriteEscape(out, c);
    }
    m_size = size_t(out - m_data);
    return bytes.size();
}

Q_NEVER_INLINE void XMLFragment::WriteLeadingText(const QString& text, bool lineEnd)
{
    // Before the run's first element: joined as it is to the text the
    // parent may end with.
    const Utf8Text bytes(text, TextBuffer(), lineEnd);
    if (bytes.size() == 0 && m_leading.empty()) {
        // An empty text there may be a node of the parent's that no bytes
        // show: the parent takes it itself.
        if (Flush()) {
            if (lineEnd)
                ::AppendLine(m_parent, text);
            else
                ::AppendText(m_parent, text);
        }
        return;
    }
    m_leading.append(bytes.data(), bytes.size());
}

void XMLFragment::WriteText(const QString& text, bool lineEnd)
{
    if (m_open.empty()) {
        if (m_size == 0)
            WriteLeadingText(text, lineEnd);
        else
            WriteEscaped(text, false, lineEnd);
        return;
    }
    EnterContent(false);
    if (WriteEscaped(text, false, lineEnd) > 0)
        m_open.back().blnHasBytes = true;
}

void XMLFragment::WriteLineEnd()
{
    if (m_open.empty() && m_size == 0) {
        m_leading += "\r\n";
        return;
    }
    EnterContent(true);
    char* out = Room(2);
    out[0] = '\r';
    out[1] = '\n';
    m_size += 2;
}

// A step that fails (memory alone) spoils the run: Flush reports it.
void XMLFragment::AppendText(const QString& text)
{
    try {
        if (!text.isEmpty())
            WriteText(text, false);
    } catch (...) {
        m_blnFailed = true;
    }
}

void XMLFragment::AppendLine(const QString& indentation)
{
    try {
        WriteText(indentation, true);
    } catch (...) {
        m_blnFailed = true;
    }
}

void XMLFragment::AppendLineEnd()
{
    try {
        WriteLineEnd();
    } catch (...) {
        m_blnFailed = true;
    }
}

void XMLFragment::StartNode(const char* elementName, size_t nameLength, const QString& indentation)
{
    try {
        if (!indentation.isEmpty())
            WriteText(indentation, false);
        EnterContent(true);
        const size_t length = nameLength;
        char* out = Room(length + 1);
        *out = '<';
        std::memcpy(out + 1, elementName, length);
        m_size += length + 1;
        m_open.push_back(OpenElement{elementName, length, m_elementCount++});
    } catch (...) {
        m_blnFailed = true;
    }
}

bool XMLFragment::StartAttribute(const char* attributeName, size_t nameLength)
{
    if (m_open.empty() || !m_open.back().blnTagOpen) {
        m_blnFailed = true;
        return false;
    }
    const size_t length = nameLength;
    char* out = Room(length + 3);
    out[0] = ' ';
    std::memcpy(out + 1, attributeName, length);
    out[length + 1] = '=';
    out[length + 2] = '"';
    m_size += length + 3;
    return true;
}

template <typename Text>
void XMLFragment::WriteAttribute(const char* attributeName, size_t nameLength, const Text& value)
{
    try {
        if (!StartAttribute(attributeName, nameLength))
            return;
        WriteEscaped(value, true, false);
        *Room(1) = '"';
        ++m_size;
    } catch (...) {
        m_blnFailed = true;
    }
}

void XMLFragment::SetAttribute(const char* attributeName, size_t nameLength, const QString& value)
{
    WriteAttribute(attributeName, nameLength, value);
}

void XMLFragment::SetAttribute(const char* attributeName, size_t nameLength, QStringView value)
{
    WriteAttribute(attributeName, nameLength, value);
}

void XMLFragment::SetNumberAttribute(const char* attributeName, size_t nameLength, int64_t value)
{
    try {
        if (!StartAttribute(attributeName, nameLength))
            return;
        // A 64-bit number and the closing quote.
        char* const start = Room(21);
        char* out = std::to_chars(start, start + 20, value).ptr;
        *out++ = '"';
        m_size += size_t(out - start);
    } catch (...) {
        m_blnFailed = true;
    }
}

void XMLFragment::EndNode()
{
    try {
        if (m_open.empty()) {
            m_blnFailed = true;
            return;
        }
        const OpenElement element = m_open.back();
        m_open.pop_back();
        if (element.blnTagOpen) {
            char* out = Room(2);
            out[0] = '/';
            out[1] = '>';
            m_size += 2;
        } else {
            const size_t length = element.nameLength;
            char* out = Room(length + 3);
            out[0] = '<';
            out[1] = '/';
            std::memcpy(out + 2, element.name, length);
            out[length + 2] = '>';
            m_size += length + 3;
            // Content that writes nothing is one empty text, which the parse
            // does not make.
            if (!element.blnHasBytes)
                m_emptyTextElements.push_back(element.ordinal);
        }
        WriteLineEnd();
    } catch (...) {
        m_blnFailed = true;
    }
}

template <typename Text>
void XMLFragment::WriteNode(const char* elementName, size_t nameLength, const Text& text, const QString& indentation,
                            bool innerLineEnd)
{
    try {
        StartNode(elementName, nameLength, indentation);
        if (!text.isEmpty()) {
            // The text is a node of its own, even when it writes nothing.
            EnterContent(false);
            if (WriteEscaped(text, false, false) > 0)
                m_open.back().blnHasBytes = true;
        }
        if (innerLineEnd)
            WriteLineEnd();
        EndNode();
    } catch (...) {
        m_blnFailed = true;
    }
}

void XMLFragment::AppendNode(const char* elementName, size_t nameLength, const QString& text,
                             const QString& indentation, bool innerLineEnd)
{
    WriteNode(elementName, nameLength, text, indentation, innerLineEnd);
}

void XMLFragment::AppendNode(const char* elementName, size_t nameLength, QStringView text,
                             const QString& indentation, bool innerLineEnd)
{
    WriteNode(elementName, nameLength, text, indentation, innerLineEnd);
}

void XMLFragment::AppendCommentNode(const QString& text, const QString& indentation)
{
    try {
        if (!m_open.empty()) {
            m_blnFailed = true;
            return;
        }
        const Utf8Text value(text, TextBuffer());
        // A comment whose text could end it early is made as a node.
        if (std::string_view(value.data(), value.size()).find("--") != std::string_view::npos
            || (value.size() > 0 && value.data()[value.size() - 1] == '-')) {
            if (Flush())
                ::AppendCommentNode(m_parent, text, indentation);
            return;
        }
        if (!indentation.isEmpty())
            WriteText(indentation, false);
        WriteBytes("<!-- ", 5);
        WriteBytes(value.data(), value.size());
        if (value.cut())
            WriteBytes("-->", 3);
        else
            WriteBytes(" -->", 4);
        WriteLineEnd();
    } catch (...) {
        m_blnFailed = true;
    }
}

bool XMLFragment::FlushWhenFull()
{
    if (m_size < RunBytes || !m_open.empty())
        return true;
    return Flush();
}

bool XMLFragment::Flush()
{
    try {
        if (m_blnFailed || !m_open.empty())
            RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
        if (!m_parent)
            RaiseObjectNotSet();
        if (!m_leading.empty())
            AppendTextBytes(m_parent, m_leading.data(), m_leading.size());
        XMLWrittenRuns* runs = m_size > 0 ? XMLWrittenRuns::Of(m_parent) : nullptr;
        if (runs && !runs->BuildsNodes() && MarkRun(*runs)) {
            // Kept as bytes alone.
        } else if (m_size > 0) {
            const pugi::xml_node last = m_parent.last_child();
            const bool references = std::memchr(m_data, '&', m_size) != nullptr;
            const pugi::xml_parse_result result = m_parent.append_buffer(
                m_data, m_size, references ? kFragmentParseOptions : kPlainFragmentParseOptions,
                pugi::encoding_utf8);
            if (!result)
                RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
            if (!m_emptyTextElements.empty()) {
                std::sort(m_emptyTextElements.begin(), m_emptyTextElements.end());
                AddEmptyTexts(last ? last.next_sibling() : m_parent.first_child(), m_emptyTextElements);
            }
            if (runs)
                runs->Keep(m_parent, last, m_data, m_size);
        }
        Reset();
        return true;
    } catch (...) {
        Reset();
        ReportFailure(QStringLiteral("modXMLUtilities::XMLFragment::Flush"));
        return false;
    }
}

bool XMLFragment::MarkRun(XMLWrittenRuns& runs)
{
    // A parse drops text at a document's own level: runs there are parsed
    // as ever.
    if (m_parent.type() != pugi::node_element)
        return false;
    // The bytes start with an element or a comment; the text after the
    // last one follows the mark as a node of its own.
    size_t kept = m_size;
    while (kept > 0 && m_data[kept - 1] != '>')
        --kept;
    if (kept == 0)
        return false;
    runs.Mark(m_parent, m_data, kept, m_emptyTextElements);
    if (kept < m_size) {
        // Still there when the run was written in place: nothing has
        // written after the kept bytes since.
        const char* text = m_data + kept;
        const size_t size = m_size - kept;
        if (std::memchr(text, '&', size) == nullptr) {
            // No reference: the text is its bytes.
            AppendTextBytes(m_parent, text, size);
        } else if (!m_parent.append_buffer(text, size, kFragmentParseOptions | pugi::parse_fragment,
                                           pugi::encoding_utf8)) {
            // (The parse decodes the references; a text alone holds no
            // element, so it is parsed as a fragment.)
            RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
        }
    }
    return true;
}

// ---- Bytes of written runs -------------------------------------------------

XMLWrittenRuns::XMLWrittenRuns(pugi::xml_document& document, bool buildsNodes)
    : m_root(document.internal_object())
    , m_blnBuildsNodes(buildsNodes)
{
    DocumentRegistry<XMLWrittenRuns>::Instance().Add(this);
}

XMLWrittenRuns::~XMLWrittenRuns()
{
    if (m_tailWriter)
        m_tailWriter->LeaveRunsTail();
    DocumentRegistry<XMLWrittenRuns>::Instance().Remove(this);
    for (char* block : m_blocks)
        GiveBack(block);
}

char* XMLWrittenRuns::TakeBlock()
{
    {
        const std::lock_guard<std::mutex> lock(ActiveMutex());
        std::vector<char*>& spares = SpareBlocks();
        if (!spares.empty()) {
            char* block = spares.back();
            spares.pop_back();
            return block;
        }
    }
    auto* block = static_cast<char*>(largepages::Map(BlockBytes));
    if (!block)
        throw std::bad_alloc();
    return block;
}

void XMLWrittenRuns::GiveBack(char* block) noexcept
{
    try {
        const std::lock_guard<std::mutex> lock(ActiveMutex());
        std::vector<char*>& spares = SpareBlocks();
        if (spares.size() < KeptBlocks) {
            spares.reserve(KeptBlocks);
            spares.push_back(block);
            return;
        }
    } catch (...) {
        // Not kept: given back below.
    }
    largepages::Unmap(block, BlockBytes);
}

void XMLWrittenRuns::Append(const char* bytes, size_t size)
{
    while (size > 0) {
        const size_t offset = m_size % BlockBytes;
        if (offset == 0 && m_size / BlockBytes == m_blocks.size()) {
            if (m_blocks.size() == m_blocks.capacity())
                m_blocks.reserve(std::max<size_t>(64, 2 * m_blocks.size()));
            char* block = TakeBlock();
            m_blocks.push_back(block);
        }
        const size_t part = std::min(size, BlockBytes - offset);
        std::memcpy(m_blocks[m_size / BlockBytes] + offset, bytes, part);
        m_size += part;
        bytes += part;
        size -= part;
    }
}

void XMLWrittenRuns::Keep(const pugi::xml_node& parent, const pugi::xml_node& before, const char* bytes,
                          size_t size) noexcept
{
    try {
        // The run's bytes end with its last element or comment, or with the
        // text after it; that text is the parent's last node.
        size_t kept = size;
        while (kept > 0 && bytes[kept - 1] != '>')
            --kept;
        if (kept == 0)
            return;
        const pugi::xml_node first = before ? before.next_sibling() : parent.first_child();
        pugi::xml_node last = parent.last_child();
        if (kept < size) {
            if (last.type() != pugi::node_pcdata)
                return;
            last = last.previous_sibling();
        }
        if (!first || !last)
            return;
        if (m_runs.size() == m_runs.capacity())
            m_runs.reserve(std::max<size_t>(64, 2 * m_runs.size()));
        const size_t start = KeepBytes(bytes, kept);
        m_runs.push_back(Run{parent.internal_object(), first.internal_object(), last.internal_object(), start, kept});
    } catch (...) {
        // Not kept: the run's nodes are serialised as they stand.
    }
}

size_t XMLWrittenRuns::KeepBytes(const char* bytes, size_t size)
{
    if (m_tailWriter && bytes == Tail()) {
        // Written in place by the tail's writer: kept as they stand.
        const size_t start = m_size;
        m_size += size;
        return start;
    }
    // The tail's writer moves its bytes out of the way.
    if (m_tailWriter)
        m_tailWriter->LeaveRunsTail();
    const size_t start = m_size;
    try {
        Append(bytes, size);
    } catch (...) {
        // The blocks end where the kept bytes did.
        m_size = start;
        throw;
    }
    return start;
}

void XMLWrittenRuns::Mark(pugi::xml_node parent, const char* bytes, size_t size,
                          const std::vector<int32_t>& emptyTexts)
{
#if !defined(NDEBUG)
    // The nodes the run would make, for the check of every serialisation.
    auto parsed = std::make_unique<pugi::xml_document>();
    pugi::xml_node holder = parsed->append_child("Run");
    if (!holder.append_buffer(bytes, size, kFragmentParseOptions, pugi::encoding_utf8)) {
        std::fprintf(stderr, "XMLWrittenRuns::Mark: a run does not read as XML\n");
        std::abort();
    }
    std::vector<int32_t> ordinals = emptyTexts;
    std::sort(ordinals.begin(), ordinals.end());
    AddEmptyTexts(holder.first_child(), ordinals);
#else
    (void)emptyTexts;
#endif
    if (m_runs.size() == m_runs.capacity())
        m_runs.reserve(std::max<size_t>(64, 2 * m_runs.size()));
    const size_t start = KeepBytes(bytes, size);
    pugi::xml_node mark = parent.append_child(pugi::node_pi);
    if (!mark) {
        m_size = start;
        RaiseError(7, QStringLiteral("Out of memory"));
    }
    m_runs.push_back(Run{parent.internal_object(), mark.internal_object(), mark.internal_object(), start, size});
#if !defined(NDEBUG)
    m_parsedRuns.emplace_back(mark.internal_object(), std::move(parsed));
#endif
}

char* XMLWrittenRuns::TailRoom(const char* run, size_t used, size_t needed, size_t& capacity)
{
    if (needed > BlockBytes)
        return nullptr;
    size_t offset = m_size % BlockBytes;
    if (offset != 0 && BlockBytes - offset < needed) {
        // The rest of this block is too short: the run moves to the next.
        m_size += BlockBytes - offset;
        offset = 0;
    }
    if (m_size / BlockBytes == m_blocks.size()) {
        if (m_blocks.size() == m_blocks.capacity())
            m_blocks.reserve(std::max<size_t>(64, 2 * m_blocks.size()));
        m_blocks.push_back(TakeBlock());
    }
    char* room = m_blocks[m_size / BlockBytes] + offset;
    if (used > 0 && room != run)
        std::memmove(room, run, used);
    capacity = BlockBytes - offset;
    return room;
}

#if !defined(NDEBUG)
void XMLWrittenRuns::BuildWithRunNodes(const pugi::xml_node& from, pugi::xml_node to) const
{
    for (pugi::xml_node child = from.first_child(); child; child = child.next_sibling()) {
        const auto parsed = std::find_if(m_parsedRuns.begin(), m_parsedRuns.end(),
                                         [&child](const auto& run) { return run.first == child.internal_object(); });
        if (parsed != m_parsedRuns.end()) {
            for (pugi::xml_node node = parsed->second->first_child().first_child(); node; node = node.next_sibling())
                to.append_copy(node);
        } else if (child.type() == pugi::node_element) {
            pugi::xml_node element = to.append_child(child.name());
            for (pugi::xml_attribute attribute = child.first_attribute(); attribute;
                 attribute = attribute.next_attribute())
                element.append_copy(attribute);
            BuildWithRunNodes(child, element);
        } else {
            to.append_copy(child);
        }
    }
}
#endif

// The document's serialisation, a kept run's bytes copied where its first
// node stands under its parent (the run's nodes are not read: nodes visited
// in a large document's tree are cache misses), the elements holding runs
// written as pugixml writes their tags, and every other node serialised by
// pugixml.
namespace {

// The first write of pugixml's serialisation of a large document (its
// buffer, less room for a character's bytes).
constexpr qsizetype kPugixmlWriteBytes = 2047;

class WrittenRunsWriter {
    using Run = XMLWrittenRuns::Run;

public:
    WrittenRunsWriter(const XMLWrittenRuns& kept, const std::vector<Run>& runs)
        : m_kept(kept)
        , m_runs(runs)
    {
        m_starts.reserve(runs.size());
        const pugi::xml_node_struct* lastParent = nullptr;
        for (const Run& run : runs) {
            m_starts.emplace_back(run.first, &run);
            if (run.parent == lastParent)
                continue;
            lastParent = run.parent;
            for (pugi::xml_node node(const_cast<pugi::xml_node_struct*>(run.parent)); node; node = node.parent())
                m_holders.push_back(node.internal_object());
        }
        // The output grows through the capacities it has when pugixml
        // serialises the document: the last one decides where glibc puts
        // the process's later large blocks.
        m_out.bytes.reserve(kPugixmlWriteBytes);
        std::sort(m_starts.begin(), m_starts.end());
        std::sort(m_holders.begin(), m_holders.end());
        m_holders.erase(std::unique(m_holders.begin(), m_holders.end()), m_holders.end());
    }

    // False when a run was not reached where it stands (its place is inside
    // another run's nodes, or gone).
    bool Write(const pugi::xml_document& document, QByteArray& bytes, size_t& copied)
    {
        Children(document);
        if (m_reached != m_runs.size())
            return false;
        bytes = std::move(m_out.bytes);
        copied = m_copied;
        return true;
    }

private:
    const Run* StartingAt(const pugi::xml_node_struct* node) const
    {
        const auto found = std::lower_bound(m_starts.begin(), m_starts.end(), node,
                                            [](const auto& start, const pugi::xml_node_struct* key) {
                                                return std::less<const pugi::xml_node_struct*>()(start.first, key);
                                            });
        return found != m_starts.end() && found->first == node ? found->second : nullptr;
    }

    bool IsHolder(const pugi::xml_node_struct* node) const
    {
        return std::binary_search(m_holders.begin(), m_holders.end(), node);
    }

    void Children(const pugi::xml_node& parent)
    {
        pugi::xml_node child = parent.first_child();
        while (child) {
            if (const Run* run = StartingAt(child.internal_object())) {
                ++m_reached;
                if (parent.internal_object() == run->parent) {
                    ++m_copied;
                    m_kept.ForEachPart(run->start, run->size,
                                       [this](const char* bytes, size_t size) { m_out.write(bytes, size); });
                    child = pugi::xml_node(const_cast<pugi::xml_node_struct*>(run->last)).next_sibling();
                    continue;
                }
            }
            const pugi::xml_node_type type = child.type();
            if (type == pugi::node_pcdata) {
                // The indentation and line ends around the runs.
                Escaped(child.value(), 2);
            } else if (type == pugi::node_element && IsHolder(child.internal_object()) && child.first_child()
                       && *child.name() != 0 && *child.value() == 0) {
                Element(child);
            } else {
                child.print(m_out, "\t", kFormatOptions, pugi::encoding_utf8);
            }
            child = child.next_sibling();
        }
    }

    // An element with content, as pugixml writes it.
    void Element(const pugi::xml_node& element)
    {
        const char* name = element.name();
        const size_t nameLength = std::strlen(name);
        m_out.write("<", 1);
        m_out.write(name, nameLength);
        for (pugi::xml_attribute attribute = element.first_attribute(); attribute;
             attribute = attribute.next_attribute()) {
            m_out.write(" ", 1);
            m_out.write(attribute.name(), std::strlen(attribute.name()));
            m_out.write("=\"", 2);
            Escaped(attribute.value(), 1);
            m_out.write("\"", 1);
        }
        m_out.write(">", 1);
        Children(element);
        m_out.write("</", 2);
        m_out.write(name, nameLength);
        m_out.write(">", 1);
    }

    // A text as pugixml escapes it: an attribute value (mask 1) or element
    // text (mask 2), as kEscapeTable marks the characters.
    void Escaped(const char* value, unsigned char mask)
    {
        const char* plain = value;
        const char* c = value;
        for (;; ++c) {
            const auto byte = static_cast<unsigned char>(*c);
            if (byte >= 0x80 || (kEscapeTable[byte] & mask) == 0)
                continue;
            if (c > plain)
                m_out.write(plain, size_t(c - plain));
            if (byte == 0)
                return;
            char escaped[kLongestEscape];
            m_out.write(escaped, size_t(WriteEscape(escaped, byte) - escaped));
            plain = c + 1;
        }
    }

    const XMLWrittenRuns& m_kept;
    const std::vector<Run>& m_runs;
    std::vector<std::pair<const pugi::xml_node_struct*, const Run*>> m_starts;
    std::vector<const pugi::xml_node_struct*> m_holders;
    size_t m_reached = 0;
    size_t m_copied = 0;
    ByteWriter m_out;
};

} // namespace

bool XMLWrittenRuns::Serialise(const pugi::xml_document& document, QByteArray& bytes, size_t& copied) const
{
    WrittenRunsWriter writer(*this, m_runs);
    return writer.Write(document, bytes, copied);
}

// ---- Reading ---------------------------------------------------------------

const char* AttributeValue(const pugi::xml_node& element, const QString& attributeName)
{
    try {
        if (element.type() != pugi::node_element)
            return nullptr;
        for (pugi::xml_attribute attribute = element.first_attribute(); attribute;
             attribute = attribute.next_attribute()) {
            if (MeasuredAttributeName(attribute.name()).IsNamed(attributeName))
                return attribute.value();
        }
        return nullptr;
    } catch (...) {
        ReportFailure(QStringLiteral("modXMLUtilities::AttributeValue"));
        return nullptr;
    }
}

namespace {

// What AttributeValues found for one array of names on the last element read
// with it: each attribute's name in document order and the names it
// answered. Which names an attribute answers depends on its name and on the
// names the attributes before it answered, so an element whose attributes
// carry the same names in the same order (every element a writer wrote)
// gets the same answers: each attribute's name is compared with the one
// remembered at its place, and from the first that differs on, the names
// are matched and remembered anew. The asked names are held (copies share
// their texts, which therefore stay as they are) and recognised by the
// address and length of their texts.
struct AttributeAnswers {
    static constexpr size_t MaximumNames = 16;
    static constexpr size_t MaximumAttributes = 16;
    const QString* names = nullptr;
    size_t count = 0;
    QString held[MaximumNames];
    size_t attributes = 0;
    std::string attributeNames[MaximumAttributes];
    uint32_t answered[MaximumAttributes] = {};   // bit i: names[i]

    bool Holds(const QString* askedNames, size_t askedCount) const
    {
        if (names != askedNames || count != askedCount)
            return false;
        for (size_t i = 0; i < count; ++i) {
            if (held[i].constData() != askedNames[i].constData() || held[i].size() != askedNames[i].size())
                return false;
        }
        return true;
    }
    void Take(const QString* askedNames, size_t askedCount)
    {
        names = nullptr;
        attributes = 0;
        for (size_t i = 0; i < MaximumNames; ++i)
            held[i] = i < askedCount ? askedNames[i] : QString();
        names = askedNames;
        count = askedCount;
    }
};

// A few arrays read in turn (an element's and its children's) keep theirs.
AttributeAnswers* RememberedAttributeAnswers(const QString* names, size_t count)
{
    thread_local AttributeAnswers remembered[4];
    thread_local size_t next = 0;
    if (count > AttributeAnswers::MaximumNames)
        return nullptr;
    for (AttributeAnswers& answers : remembered) {
        if (answers.Holds(names, count))
            return &answers;
    }
    AttributeAnswers& taken = remembered[next];
    next = (next + 1) % std::size(remembered);
    taken.Take(names, count);
    return &taken;
}

} // namespace

void AttributeValues(const pugi::xml_node& element, const QString* attributeNames, const char** values,
                     size_t count)
{
    try {
        std::fill(values, values + count, nullptr);
        if (element.type() != pugi::node_element)
            return;
        AttributeAnswers* answers = RememberedAttributeAnswers(attributeNames, count);
        // True while every attribute so far has the name remembered at its place.
        bool same = answers != nullptr;
        size_t place = 0;
        size_t missing = count;
        for (pugi::xml_attribute attribute = element.first_attribute(); attribute && missing > 0;
             attribute = attribute.next_attribute(), ++place) {
            const char* text = attribute.name();
            uint32_t answered = 0;
            if (same && place < answers->attributes && std::strcmp(text, answers->attributeNames[place].c_str()) == 0) {
                answered = answers->answered[place];
            } else {
                same = false;
                // One attribute answers every name it matches; its name is
                // measured once for all of them. A match that wrote to the
                // log is not remembered (nor is anything after it).
                const uint64_t logged = WriteLogCount();
                const MeasuredAttributeName name(text);
                for (size_t i = 0; i < count; ++i) {
                    if (!values[i] && name.IsNamed(attributeNames[i]))
                        answered |= uint32_t(1) << i;
                }
                if (answers && WriteLogCount() != logged) {
                    answers->attributes = place;
                    answers = nullptr;
                }
                if (answers) {
                    if (place < AttributeAnswers::MaximumAttributes) {
                        answers->attributeNames[place] = text;
                        answers->answered[place] = answered;
                        answers->attributes = place + 1;
                    } else {
                        answers = nullptr;
                    }
                }
            }
            if (answered == 0)
                continue;
            const char* value = attribute.value();
            for (size_t i = 0; i < count; ++i) {
                if (answered & (uint32_t(1) << i)) {
                    values[i] = value;
                    --missing;
                }
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("modXMLUtilities::AttributeValues"));
    }
}

namespace {

// The longest attribute text a reader keeps.
constexpr qsizetype AttributeTextLimit = 256;

// True when a cleaned attribute text is the bytes as they stand: letters,
// digits and underscores alone, not empty, no longer than the limit.
bool IsPlainAttributeText(const char* value, size_t& length)
{
    size_t i = 0;
    for (; value[i]; ++i) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    }
    length = i;
    return i > 0 && qsizetype(i) <= AttributeTextLimit;
}

} // namespace

QString AttributeText(const char* value, const QString& defaultText, bool clean)
{
    QString result = defaultText;
    try {
        if (!value)
            return result;
        size_t length = 0;
        if (clean && IsPlainAttributeText(value, length))
            return QString::fromLatin1(value, qsizetype(length));
        result = ToQString(value);
        if (clean)
            result = CleanString(result, QStringLiteral("[^a-zA-Z_0-9]"));
        result = result.left(AttributeTextLimit);
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("modXMLUtilities::GetAttribute"));
        return result;
    }
}

bool ReadAttributeFlag(const char* value, const QString& defaultText, bool clean)
{
    // The forms the writers write are answered from the bytes.
    if (value) {
        if (std::strcmp(value, "True") == 0 || std::strcmp(value, "TRUE") == 0)
            return true;
        if (std::strcmp(value, "False") == 0 || std::strcmp(value, "FALSE") == 0)
            return false;
    }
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
        QByteArray built = document.ToBytes();
        pugi::xml_document check;
        XMLParseError error;
        if (!ParseBytes(check, built, error, pugi::encoding_utf8)) {
            ReportParseError(callerName, error);
            return false;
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
