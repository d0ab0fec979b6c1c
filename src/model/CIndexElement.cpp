// The "Index" element of the document file and of clipboard texts.

#include "CIndex.h"
#include "CIndexInternal.h"

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CTable.h"
#include "CView.h"
#include "modObjectNames.h"
#include "modUtilities.h"
#include "modElementValues.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

using textconstants::CRLF;

namespace {

// The bytes a cleaned name keeps: ASCII letters, digits and "_".
constexpr std::array<bool, 256> NameBytes = [] {
    std::array<bool, 256> bytes{};
    for (int c = 0; c < 256; ++c)
        bytes[size_t(c)] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    return bytes;
}();
inline bool IsNameByte(unsigned char c)
{
    return NameBytes[c];
}

// AttributeText(value, held, true): a text of 1 to 256 letters, digits and
// underscores (what a clean name is) is written straight into a text, any
// other goes through AttributeText. With a container's read, a short root
// is written into the read's shared blocks (SharedTextBlocks), after the
// roots before it.
QString RootNameText(const char* value, const QString& held, CIndex::ContainerRead* read)
{
    if (value) {
        size_t length = 0;
        while (IsNameByte(static_cast<unsigned char>(value[length])))
            ++length;
        if (value[length] == '\0' && length > 0 && length <= 256) {
            const auto size = qsizetype(length);
            if (!read || size + 1 > SharedTextBlocks::LongestPart)
                return QString::fromLatin1(value, size);
            return read->rootTexts.WriteLatin1(value, size);
        }
    }
    return AttributeText(value, held, true);
}

// True when the node's name upper-cased is the upper-case ASCII name, as
// NodeNameUpperKey(node) == upperName: an ASCII name is compared byte by
// byte (upper-casing maps ASCII letters one for one, so a difference before
// any other byte stands), any other goes through the key.
bool IsNodeNamedUpper(const pugi::xml_node& node, const char* name, const char* upperName)
{
    size_t i = 0;
    for (; name[i]; ++i) {
        auto c = static_cast<unsigned char>(name[i]);
        if (c >= 0x80)
            return NodeNameUpperKey(node) == upperName;
        if (c >= 'a' && c <= 'z')
            c = static_cast<unsigned char>(c - 32);
        if (c != static_cast<unsigned char>(upperName[i]))
            return false;
    }
    return upperName[i] == '\0';
}

// Visits the element children of a node in document order, each with its
// name's bytes; text and comment nodes are skipped. The visit returns false
// to end the walk.
template <typename Visit>
void WalkChildElements(const pugi::xml_node& parent, Visit visit)
{
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (IsSkippedNodeType(child.type()))
            continue;
        if (!visit(child.name(), child))
            return;
    }
}

// Where the last index column read was found, and in which table: a
// table's indexes mostly take its columns in order, so the next name of the
// same table is first looked for one past it. Only a guess, tested before
// it is used; the first column read of another table has none (a place in
// the last table says nothing about this one, and trying it would read a
// column that is not asked for). The table is compared by address alone.
thread_local int32_t IndexReadColumnGuess = 0;
thread_local const CTable* IndexReadGuessTable = nullptr;

} // namespace

// ---- Document element ----------------------------------------------------------

bool CIndex::SaveIndex(pugi::xml_node parent, const QString& indentation)
{
    try {
        XMLFragment fragment(parent);
        const bool written = WriteIndex(fragment, indentation);
        return fragment.Flush() && written;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SaveIndex"));
        return false;
    }
}

bool CIndex::WriteIndex(XMLFragment& fragment, const QString& indentation)
{
    try {
        // The parent is found once: its root name is written.
        CTable* table = nullptr;
        CView* view = nullptr;
        FindParentObject(table, view);
        if (!table && !view)
            return false;
        const QString indent1 = DeeperIndentation(indentation);
        fragment.AppendLine(indent1);
        fragment.AppendCommentNode(strIndexName(), indent1);
        fragment.StartNode("Index", indent1);
        // Every step runs; the index is written whole only when none failed.
        bool written =
            SaveIndexAttributes(fragment, view ? view->udtViewProperties().strRootName : table->strRootName());
        fragment.AppendLineEnd();
        written = SaveAllColumns(fragment, indent1) && written;
        fragment.AppendLine(indent1);
        fragment.AppendText(indent1);
        fragment.EndNode();
        m_blnDirty = false;
        return written;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SaveIndex"));
        return false;
    }
}

bool CIndex::SaveIndexAttributes(XMLFragment& fragment, const QString& parentRootName)
{
    try {
        fragment.SetAttribute("strParentObjectRootName", parentRootName);
        const ::udtIndexProperties& properties = Shared().properties;
        if (properties.blnUseCustomName) {
            fragment.SetAttribute("blnUseCustomName", QStringLiteral("True"));
            // A custom name keeps its own prefix and suffix across a save.
            if (!properties.udtNamingConventionItem.strPrefix.isEmpty())
                fragment.SetAttribute("strCustomPrefix", properties.udtNamingConventionItem.strPrefix);
            if (!properties.udtNamingConventionItem.strSuffix.isEmpty())
                fragment.SetAttribute("strCustomSuffix", properties.udtNamingConventionItem.strSuffix);
        }
        fragment.SetAttribute("strRootName", properties.strRootName);
        fragment.SetAttribute("strIndexType", properties.enuIndexType == 1 ? QStringLiteral("NonClustered")
                                                                           : QStringLiteral("Clustered"));
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SaveIndexAttributes"));
        return false;
    }
}

bool CIndex::SaveAllColumns(XMLFragment& fragment, const QString& indentation)
{
    try {
        const QString indent2 = DeeperIndentation(indentation);
        fragment.AppendLine(indent2);
        fragment.StartNode("Columns", indent2);
        fragment.AppendLineEnd();
        const QString indent3 = DeeperIndentation(indent2);
        fragment.AppendLine(indent3);
        for (const ::udtIndexColumn& column : Shared().columns) {
            fragment.StartNode("Column", indent3);
            fragment.SetAttribute("strColumnName", column.strColumnName);
            fragment.SetNumberAttribute("lngSortOrder", column.lngSortOrder);
            fragment.EndNode();
        }
        fragment.AppendLine(indent2);
        fragment.AppendText(indent2);
        fragment.EndNode();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SaveAllColumns"));
        return false;
    }
}

void CIndex::LogReaderEntry(const QString& reader, const QString& close, const QString& text)
{
    WriteLog(reader + strIndexName() + close + text, true);
}

void CIndex::LogReaderFailure(const QString& reader, const QString& close)
{
    ReportFailureLine(reader + strIndexName() + close + QStringLiteral(".  "));
}

void CIndex::LogUnknownNode(const QString& reader, const pugi::xml_node& node)
{
    ReportUnknownNode(reader, strIndexName(), node);
}

void CIndex::LogColumnEntry(const QString& tableName, const QString& problem, const QString& outcome)
{
    LogReaderEntry(QStringLiteral("CIndex::LoadColumn("), QStringLiteral("). Error."),
                   CRLF + QStringLiteral("Table: ") + tableName + CRLF + problem + CRLF + outcome);
}

namespace {

// The attributes of the "Index" element, found in one walk.
enum IndexElementAttribute : size_t {
    IndexAttributeRootName,
    IndexAttributeParent,
    IndexAttributeUseCustomName,
    IndexAttributeCustomPrefix,
    IndexAttributeCustomSuffix,
    IndexAttributeType,
    IndexAttributeCount
};

const QString* IndexAttributeNames()
{
    static const QString names[IndexAttributeCount] = {
        QStringLiteral("strRootName"),     QStringLiteral("strParentObjectRootName"),
        QStringLiteral("blnUseCustomName"), QStringLiteral("strCustomPrefix"),
        QStringLiteral("strCustomSuffix"), QStringLiteral("strIndexType")};
    return names;
}

// True when text is spelled as the writer spells the name at place i (the
// names above, in the same order).
struct IndexAttributeSpelling {
    static bool IsSpelled(const char* text, size_t i)
    {
        switch (i) {
        case IndexAttributeRootName:
            return IsSpelledAs(text, "strRootName");
        case IndexAttributeParent:
            return IsSpelledAs(text, "strParentObjectRootName");
        case IndexAttributeUseCustomName:
            return IsSpelledAs(text, "blnUseCustomName");
        case IndexAttributeCustomPrefix:
            return IsSpelledAs(text, "strCustomPrefix");
        case IndexAttributeCustomSuffix:
            return IsSpelledAs(text, "strCustomSuffix");
        case IndexAttributeType:
            return IsSpelledAs(text, "strIndexType");
        default:
            return false;
        }
    }
};
// For each name, the one the writer writes after it (a custom name's three
// after the parent).
const size_t IndexAttributeWrittenNext[IndexAttributeCount] = {IndexAttributeType,         IndexAttributeRootName,
                                                               IndexAttributeCustomPrefix, IndexAttributeCustomSuffix,
                                                               IndexAttributeRootName,     IndexAttributeParent};

// The attributes of an index's "Column" element.
const QString* IndexColumnAttributeNames()
{
    static const QString names[2] = {QStringLiteral("strColumnName"), QStringLiteral("lngSortOrder")};
    return names;
}
struct IndexColumnAttributeSpelling {
    static bool IsSpelled(const char* text, size_t i)
    {
        return i == 0 ? IsSpelledAs(text, "strColumnName") : i == 1 && IsSpelledAs(text, "lngSortOrder");
    }
};
const size_t IndexColumnAttributeWrittenNext[2] = {1, 0};

// AttributeValues(element, names, values, count) for an element each of
// whose attributes is spelled exactly as one of the names (Spelling::IsSpelled
// (text, i): text is the bytes of names[i], ASCII, no two the same text):
// each attribute answers the name it spells unless an earlier one did, as
// the first attribute of a name answers it there. An element with any other
// attribute name goes through AttributeValues. Each attribute is first
// compared with the name the writer writes after the last one met
// (writtenNext), the first with names[first].
template <typename Spelling>
void ReadSpelledAttributes(const pugi::xml_node& element, const QString* names, const size_t* writtenNext,
                           size_t first, const char** values, size_t count)
{
    std::fill(values, values + count, nullptr);
    if (element.type() != pugi::node_element)
        return;
    size_t expected = first;
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
        const char* text = attribute.name();
        size_t i = expected;
        if (!Spelling::IsSpelled(text, i)) {
            i = 0;
            while (i < count && !Spelling::IsSpelled(text, i))
                ++i;
            if (i == count) {
                AttributeValues(element, names, values, count);
                return;
            }
        }
        if (!values[i])
            values[i] = attribute.value();
        expected = writtenNext[i];
    }
}

// The text AttributeText(value, QString(), true) gives for the bytes of the
// parent attribute: the indexes of one table follow each other and name the
// same parent, so the text made for the last bytes is handed out again
// (AttributeText depends on the bytes alone) unless making it was logged.
QString IndexParentText(const char* value)
{
    thread_local std::string lastBytes;
    thread_local QString lastText;
    thread_local bool remembered = false;
    if (!value)
        return QString();
    if (remembered && lastBytes == value)
        return lastText;
    remembered = false;
    // A text whose making wrote to the log is made again next time.
    const uint64_t logged = WriteLogCount();
    lastText = AttributeText(value, QString(), true);
    if (WriteLogCount() == logged) {
        lastBytes = value;
        remembered = true;
    }
    return lastText;
}

// True when AttributeText(value, QString(), true) is exactly the text held:
// the bytes are the held text's characters and all of them are letters,
// digits or underscores (a cleaned text keeps such bytes as they stand).
bool IsAttributeTextOf(const char* value, const QString& held)
{
    const qsizetype size = held.size();
    if (size == 0 || size > 256)
        return false;
    const QChar* chars = held.constData();
    // A NUL is no name character: the walk stops at the value's end.
    for (qsizetype i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (chars[i].unicode() != c || !IsNameByte(c))
            return false;
    }
    return value[size] == '\0';
}

// CIndex::IsValidIndexColumnDatatype, which depends on the text alone: the
// last types it accepted are accepted again without asking (the columns of
// a table take few types).
bool IsAcceptedIndexColumnType(const QString& storageType, QString& message)
{
    thread_local QString accepted[2];
    if (!storageType.isEmpty() && (storageType == accepted[0] || storageType == accepted[1])) {
        message.clear();
        return true;
    }
    if (!CIndex::IsValidIndexColumnDatatype(storageType, message))
        return false;
    accepted[1] = std::exchange(accepted[0], storageType);
    return true;
}

// The sort order as ReadStrictInt32 reads the attribute's text; a lone digit
// (what the writer writes) is taken from the byte.
int32_t ReadIndexSortOrder(const char* value)
{
    if (value && value[0] >= '0' && value[0] <= '9' && value[1] == '\0')
        return value[0] - '0';
    return ReadStrictInt32(AttributeText(value, QStringLiteral("0"), false));
}

// A container's indexes come table after table, mostly in the tables'
// order: once a parent table is found, the table after it is asked from
// memory (its whole object), so it is at hand when its first index is read
// some indexes later. Only addresses are handed over (a prefetch never
// faults), so nothing here can change an answer; the lookups are silent.
void PrefetchTableAfter(const CDatabaseSchema& document, int32_t tableID)
{
#if defined(__GNUC__)
    int32_t position = 0;
    if (!document.IsValidTableID(tableID, position) || position < 1 || position >= document.lngTableCount())
        return;
    const char* const object = reinterpret_cast<const char*>(document.clsTable(position + 1));
    if (!object)
        return;
    for (size_t offset = 0; offset < sizeof(CTable); offset += 64)
        __builtin_prefetch(object + offset);
#else
    (void)document;
    (void)tableID;
#endif
}

// Drops read's answers and notes the document as it stands.
void RestartContainerRead(CIndex::ContainerRead* read, const CDatabaseSchema* document, uint64_t logged)
{
    read->ForgetAnswers();
    read->document = document;
    read->tableCount = document->lngTableCount();
    read->viewCount = document->lngViewCount();
    read->typeCount = document->lngTypeCount();
    read->logCount = logged;
}

// True when read may hand out answers for the document: kept answers were
// found in it with the tables, views and types it holds now and nothing was
// logged since; otherwise they are dropped and the read starts again from
// the document as it stands.
inline bool UsesContainerRead(CIndex::ContainerRead* read, const CDatabaseSchema* document)
{
    if (!read || !document)
        return false;
    const uint64_t logged = WriteLogCount();
    if (read->document != document || read->logCount != logged || read->tableCount != document->lngTableCount()
        || read->viewCount != document->lngViewCount() || read->typeCount != document->lngTypeCount())
        RestartContainerRead(read, document, logged);
    return true;
}

} // namespace

void CIndex::ContainerRead::ForgetAnswers()
{
    SharedTextBlocks texts = std::move(rootTexts);
    *this = ContainerRead();
    rootTexts = std::move(texts);
}

bool CIndex::LoadIndexFromXMLNode(pugi::xml_node element)
{
    return LoadIndexFromXMLNode(element, nullptr);
}

bool CIndex::LoadIndexFromXMLNode(pugi::xml_node element, ContainerRead* read)
{
    const auto noted = qScopeGuard([this] { RaiseChangeCounter(); });
    try {
        const char* values[IndexAttributeCount];
        ReadSpelledAttributes<IndexAttributeSpelling>(element, IndexAttributeNames(), IndexAttributeWrittenNext,
                                                      IndexAttributeParent, values, IndexAttributeCount);
        QString& rootName = Own().properties.strRootName;
        rootName = RootNameText(values[IndexAttributeRootName], rootName, read);
        if (LoadIndexAttributes(values, read) && LoadIndexProperties(element, read)) {
            m_blnDirty = false;
            return true;
        }
        return false;
    } catch (...) {
        LogReaderFailure(QStringLiteral("CIndex::LoadIndexFromXMLNode("), QStringLiteral(")"));
        return false;
    }
}

bool CIndex::LoadIndexAttributes(const char* const* values, ContainerRead* read)
{
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        const char* parentBytes = values[IndexAttributeParent];
        QString parent;
        int32_t parentID = 0;
        if (UsesContainerRead(read, m_dbsParent) && read->parentID > 0 && parentBytes
            && read->parentBytes == parentBytes) {
            // The same bytes name the same table or view within one read
            // (the text is needed only for a parent not found).
            parentID = read->parentID;
        } else {
            const uint64_t logged = WriteLogCount();
            parent = IndexParentText(parentBytes);
            // Tables first, then views (views are read before indexes; the
            // lookups are silent while the document loads).
            if (CTable* table = m_dbsParent->GetTableFromName(parent, false, 0)) {
                parentID = table->lngTableID();
                if (read)
                    PrefetchTableAfter(*m_dbsParent, parentID);
            } else if (CView* view = m_dbsParent->GetViewFromName(parent, false, 0))
                parentID = view->lngViewID();
            // Kept only when nothing was logged on the way.
            if (read && parentID > 0 && parentBytes && WriteLogCount() == logged) {
                read->parentBytes = parentBytes;
                read->parentID = parentID;
            }
        }
        if (parentID <= 0) {
            LogReaderEntry(QStringLiteral("CIndex::LoadIndexAttributes( "), QStringLiteral(" )."),
                           CRLF + QStringLiteral("TABLE Not Found: ") + parent + CRLF + CRLF
                               + QStringLiteral("Index will be deleted."));
            return false;
        }
        m_lngParentTableID = parentID;
        // Only an index written with a custom name carries the attribute.
        ::udtIndexProperties& properties = Own().properties;
        // A missing flag reads as its default "False".
        const char* useCustomName = values[IndexAttributeUseCustomName];
        properties.blnUseCustomName =
            useCustomName && ReadAttributeFlag(useCustomName, QStringLiteral("False"), true);
        if (properties.blnUseCustomName) {
            ::udtNamingConventionItem& item = properties.udtNamingConventionItem;
            item.strPrefix = AttributeText(values[IndexAttributeCustomPrefix], QString(), false);
            item.strSuffix = AttributeText(values[IndexAttributeCustomSuffix], QString(), false);
            item.strType = GetIndexTypeString(1);
            NamingConvention()->EnsureItemIsValid(item);
        }
        // The root was read before this step; the attribute gives the same text.
        properties.enuIndexType = 1;
        const char* type = values[IndexAttributeType];
        // "NonClustered", what the writer writes for most indexes, is asked
        // first.
        const bool clustered = type ? !IsSpelledAs(type, "NonClustered")
                                          && (IsSpelledAs(type, "Clustered")
                                              || AttributeText(type, QStringLiteral("Clustered"), true)
                                                     == QStringLiteral("Clustered"))
                                    : true;
        if (clustered)
            SetIndexType(0, false, true);
        return true;
    } catch (...) {
        LogReaderFailure(QStringLiteral("CIndex::LoadIndexAttributes("), QStringLiteral(" )"));
        return false;
    }
}

bool CIndex::LoadIndexProperties(const pugi::xml_node& element, ContainerRead* read)
{
    bool result = true;
    try {
        WalkChildElements(element, [&](const char* name, const pugi::xml_node& child) {
            if (IsSpelledAs(name, "Columns") || IsNodeNamedUpper(child, name, "COLUMNS"))
                result = LoadAllColumns(child, read);
            else
                LogUnknownNode(QStringLiteral("CIndex::LoadIndexProperties"), child);
            return result;
        });
        return result;
    } catch (...) {
        LogReaderFailure(QStringLiteral("CIndex::LoadIndexProperties("), QStringLiteral(")"));
        return result;
    }
}

void CIndex::FindParentObject(CTable*& table, CView*& view, ContainerRead* read) const
{
    if (UsesContainerRead(read, m_dbsParent) && read->ownerID > 0 && read->ownerID == m_lngParentTableID) {
        table = read->ownerTable;
        view = read->ownerView;
        return;
    }
    FindParentObject(table, view);
    if (read && read->document == m_dbsParent && (table || view)) {
        read->ownerID = m_lngParentTableID;
        read->ownerTable = table;
        read->ownerView = view;
    }
}

bool CIndex::LoadAllColumns(const pugi::xml_node& columnsElement, ContainerRead* read)
{
    bool result = true;
    try {
        // Reading columns changes no table or view: the parent is found once.
        CTable* table = nullptr;
        CView* view = nullptr;
        FindParentObject(table, view, read);
        WalkChildElements(columnsElement, [&](const char* name, const pugi::xml_node& child) {
            if (!IsSpelledAs(name, "Column") && !IsNodeNamedUpper(child, name, "COLUMN")) {
                LogUnknownNode(QStringLiteral("CIndex::LoadAllColumns"), child);
                return true;
            }
            // Below the limit the capacity test has nothing to say.
            QString message;
            if (lngColumnCount() >= MaximumColumns && !CanIAddAnotherColumn(message)) {
                LogReaderEntry(QStringLiteral("CIndex::LoadAllColumns( "), QStringLiteral(" )."),
                               CRLF + CRLF + QStringLiteral("Error.  ") + message + CRLF
                                   + QStringLiteral("The rest of this Indexes columns will not be loaded."));
                return false;
            }
            result = LoadColumn(child, table, view, read);
            return result;
        });
        return result;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CIndex::LoadAllColumns().  "));
        return result;
    }
}

bool CIndex::LoadColumn(const pugi::xml_node& columnElement, CTable* table, CView* view, ContainerRead* read)
{
    try {
        const char* values[2];
        ReadSpelledAttributes<IndexColumnAttributeSpelling>(columnElement, IndexColumnAttributeNames(),
                                                            IndexColumnAttributeWrittenNext, 0, values, 2);
        int32_t position = 0;
        QString name;
        CColumn* guessed = nullptr;
        int32_t guess = 0;
        // True when name is the guessed column's own text.
        bool nameIsGuessed = false;
        if (table || view) {
            // A name spelled as the guessed column's own name is taken as that
            // text, without making another.
            guess = table && table == IndexReadGuessTable ? IndexReadColumnGuess + 1 : 0;
            guessed = table && values[0] && guess >= 1 && guess <= table->lngColumnCount() ? table->clsColumn(guess)
                                                                                              : nullptr;
            if (guessed)
                name = guessed->strColumnName();
            nameIsGuessed = guessed && IsAttributeTextOf(values[0], name);
            if (!nameIsGuessed)
                name = AttributeText(values[0], QString(), true);
            if (view) {
                position = view->IsColumnInView(name);
            } else {
                position = table->IsColumnInTableNear(name, guess);
                IndexReadColumnGuess = position;
                IndexReadGuessTable = table;
            }
        }
        // The parent's full name goes into the log entries alone.
        const auto parentName = [&] {
            return view ? view->strViewName() : (table ? table->strTableName() : QString());
        };
        if (position < 1) {
            LogColumnEntry(parentName(), QStringLiteral("Column not found: ") + name,
                           QStringLiteral("Index will be dropped."));
            return false;
        }
        if (IsColumnReferenced(m_lngParentTableID, name)) {
            LogColumnEntry(parentName(), QStringLiteral("Column already loaded: ") + name,
                           QStringLiteral("Column will be dropped."));
            return true;
        }
        // A view's columns carry no data type of their own.
        if (!view) {
            QString message;
            CColumn* column = guessed && position == guess ? guessed : table->clsColumn(position);
            // Within one container's read the answer depends on the data
            // type's text alone (the types stay as they are): a text accepted
            // before is accepted again without the look-up.
            const auto accepted = [&](const QString& dataType) {
                const bool kept = UsesContainerRead(read, m_dbsParent);
                if (kept && !dataType.isEmpty()
                    && (objectnames::EqualTexts(dataType, read->acceptedTypes[0])
                        || objectnames::EqualTexts(dataType, read->acceptedTypes[1])))
                    return true;
                const uint64_t logged = WriteLogCount();
                if (!IsAcceptedIndexColumnType(ColumnStorageType(dataType), message))
                    return false;
                if (kept && !dataType.isEmpty() && WriteLogCount() == logged)
                    read->acceptedTypes[1] = std::exchange(read->acceptedTypes[0], dataType);
                return true;
            };
            if (!column || !accepted(column->strDataType())) {
                LogColumnEntry(parentName(), message, QStringLiteral("Index will be dropped."));
                return false;
            }
            // A name the file spells as the table does is kept as the
            // table's own text: one text in memory, and later comparisons of
            // the two read the same bytes.
            if (!nameIsGuessed || column != guessed) {
                const QString held = column->strColumnName();
                if (held.constData() != name.constData() && held == name)
                    name = held;
            }
        }
        ::udtIndexColumn column;
        column.strColumnName = std::move(name);
        column.lngColumnIndex = position;
        column.lngSortOrder = ReadIndexSortOrder(values[1]);
        QList<::udtIndexColumn>& columns = Own().columns;
        if (columns.isEmpty()) {
            // The first column: a list of one made at its size (most
            // indexes hold one column), without the growing append's steps.
            QList<::udtIndexColumn> first(1);
            first.first() = std::move(column);
            columns.swap(first);
        } else {
            columns.push_back(std::move(column));
        }
        return true;
    } catch (...) {
        LogReaderFailure(QStringLiteral("CIndex::LoadColumn("), QStringLiteral(")"));
        return false;
    }
}
