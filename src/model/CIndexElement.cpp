// The "Index" element of the document file and of clipboard texts.

#include "CIndex.h"
#include "CIndexInternal.h"

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CTable.h"
#include "CView.h"
#include "modUtilities.h"
#include "modElementValues.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

#include <QScopeGuard>

#include <cstring>

using textconstants::CRLF;

namespace {

// Visits the element children of a node in document order, with their names
// upper-cased; text and comment nodes are skipped. The visit returns false to
// end the walk.
template <typename Visit>
void WalkChildElements(const pugi::xml_node& parent, Visit visit)
{
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (IsSkippedNode(child))
            continue;
        if (!visit(NodeNameUpperKey(child), child))
            return;
    }
}

// Where the last index column read was found in its table: a table's
// indexes mostly take its columns in order, so the next name is first
// looked for one past it. Only a guess, tested before it is used.
thread_local int32_t IndexReadColumnGuess = 0;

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

// The attributes of an index's "Column" element.
const QString* IndexColumnAttributeNames()
{
    static const QString names[2] = {QStringLiteral("strColumnName"), QStringLiteral("lngSortOrder")};
    return names;
}

// The sort order as ReadStrictInt32 reads the attribute's text; a lone digit
// (what the writer writes) is taken from the byte.
int32_t ReadIndexSortOrder(const char* value)
{
    if (value && value[0] >= '0' && value[0] <= '9' && value[1] == '\0')
        return value[0] - '0';
    return ReadStrictInt32(AttributeText(value, QStringLiteral("0"), false));
}

} // namespace

bool CIndex::LoadIndexFromXMLNode(pugi::xml_node element)
{
    const auto noted = qScopeGuard([this] { NoteChange(); });
    try {
        const char* values[IndexAttributeCount];
        AttributeValues(element, IndexAttributeNames(), values, IndexAttributeCount);
        QString& rootName = Own().properties.strRootName;
        rootName = AttributeText(values[IndexAttributeRootName], rootName, true);
        if (LoadIndexAttributes(values) && LoadIndexProperties(element)) {
            m_blnDirty = false;
            return true;
        }
        return false;
    } catch (...) {
        LogReaderFailure(QStringLiteral("CIndex::LoadIndexFromXMLNode("), QStringLiteral(")"));
        return false;
    }
}

bool CIndex::LoadIndexAttributes(const char* const* values)
{
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        const QString parent = AttributeText(values[IndexAttributeParent], QString(), true);
        // Tables first, then views (views are read before indexes; the
        // lookups are silent while the document loads).
        int32_t parentID = 0;
        if (CTable* table = m_dbsParent->GetTableFromName(parent, false, 0))
            parentID = table->lngTableID();
        else if (CView* view = m_dbsParent->GetViewFromName(parent, false, 0))
            parentID = view->lngViewID();
        if (parentID <= 0) {
            LogReaderEntry(QStringLiteral("CIndex::LoadIndexAttributes( "), QStringLiteral(" )."),
                           CRLF + QStringLiteral("TABLE Not Found: ") + parent + CRLF + CRLF
                               + QStringLiteral("Index will be deleted."));
            return false;
        }
        m_lngParentTableID = parentID;
        // Only an index written with a custom name carries the attribute.
        ::udtIndexProperties& properties = Own().properties;
        properties.blnUseCustomName =
            ReadAttributeFlag(values[IndexAttributeUseCustomName], QStringLiteral("False"), true);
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
        const bool clustered = !type || std::strcmp(type, "Clustered") == 0
                               || (std::strcmp(type, "NonClustered") != 0
                                   && AttributeText(type, QStringLiteral("Clustered"), true)
                                          == QStringLiteral("Clustered"));
        if (clustered)
            SetIndexType(0, false, true);
        return true;
    } catch (...) {
        LogReaderFailure(QStringLiteral("CIndex::LoadIndexAttributes("), QStringLiteral(" )"));
        return false;
    }
}

bool CIndex::LoadIndexProperties(const pugi::xml_node& element)
{
    bool result = true;
    try {
        WalkChildElements(element, [&](const NodeNameUpperKey& name, const pugi::xml_node& child) {
            if (name == "COLUMNS")
                result = LoadAllColumns(child);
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

bool CIndex::LoadAllColumns(const pugi::xml_node& columnsElement)
{
    bool result = true;
    try {
        // Reading columns changes no table or view: the parent is found once.
        CTable* table = nullptr;
        CView* view = nullptr;
        FindParentObject(table, view);
        WalkChildElements(columnsElement, [&](const NodeNameUpperKey& name, const pugi::xml_node& child) {
            if (!(name == "COLUMN")) {
                LogUnknownNode(QStringLiteral("CIndex::LoadAllColumns"), child);
                return true;
            }
            QString message;
            if (!CanIAddAnotherColumn(message)) {
                LogReaderEntry(QStringLiteral("CIndex::LoadAllColumns( "), QStringLiteral(" )."),
                               CRLF + CRLF + QStringLiteral("Error.  ") + message + CRLF
                                   + QStringLiteral("The rest of this Indexes columns will not be loaded."));
                return false;
            }
            result = LoadColumn(child, table, view);
            return result;
        });
        return result;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CIndex::LoadAllColumns().  "));
        return result;
    }
}

bool CIndex::LoadColumn(const pugi::xml_node& columnElement, CTable* table, CView* view)
{
    try {
        const char* values[2];
        AttributeValues(columnElement, IndexColumnAttributeNames(), values, 2);
        int32_t position = 0;
        QString name;
        if (table || view) {
            name = AttributeText(values[0], QString(), true);
            if (view) {
                position = view->IsColumnInView(name);
            } else {
                position = table->IsColumnInTableNear(name, IndexReadColumnGuess + 1);
                IndexReadColumnGuess = position;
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
            CColumn* column = table->clsColumn(position);
            if (!column || !IsValidIndexColumnDatatype(ColumnStorageType(column->strDataType()), message)) {
                LogColumnEntry(parentName(), message, QStringLiteral("Index will be dropped."));
                return false;
            }
            // A name the file spells as the table does is kept as the
            // table's own text: one text in memory, and later comparisons of
            // the two read the same bytes.
            const QString held = column->strColumnName();
            if (held == name)
                name = held;
        }
        ::udtIndexColumn column;
        column.strColumnName = name;
        column.lngColumnIndex = position;
        column.lngSortOrder = ReadIndexSortOrder(values[1]);
        Own().columns.push_back(column);
        return true;
    } catch (...) {
        LogReaderFailure(QStringLiteral("CIndex::LoadColumn("), QStringLiteral(")"));
        return false;
    }
}
