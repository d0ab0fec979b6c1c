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
#include <cstring>
#include <string>
#include <utility>

using textconstants::CRLF;

namespace {

// Visits the element children of a node in document order; text and
// comment nodes are skipped. The visit returns false
// to end the walk.
template <typename Visit>
void WalkChildElements(const pugi::xml_node& parent, Visit visit)
{
    // The next sibling is taken from the child after its visit, so a visit must leave the child in
    // the tree.
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (IsSkippedNode(child))
            continue;
        if (!visit(child))
            return;
    }
}

} // namespace

// ---- Document element ----------------------------------------------------------

bool CIndex::SaveIndex(pugi::xml_node parent, const QString& indentation)
{
    try {
        // The parent is found once: its root name is written.
        CTable* table = nullptr;
        CView* view = nullptr;
        FindParentObject(table, view);
        // Tested before anything is appended, so an index without a table or view leaves no trace
        // in the parent node.
        if (!table && !view)
            return false;
        const QString indent1 = DeeperIndentation(indentation);
        AppendLine(parent, indent1);
        AppendCommentNode(parent, strIndexName(), indent1);
        pugi::xml_node index = AppendNode(parent, "Index", QString(), indent1, true);
        if (!index)
            return false;
        // Every step runs; the index is written whole only when none failed.
        bool written =
            SaveIndexAttributes(index, view ? view->udtViewProperties().strRootName : table->strRootName());
        // SaveAllColumns() stands on the left of the && so that it runs even when the attributes
        // failed; the other way round, a false value would skip the columns.
        written = SaveAllColumns(index, indent1) && written;
        AppendLine(index, indent1);
        AppendText(index, indent1);
        m_blnDirty = false;
        return written;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SaveIndex"));
        return false;
    }
}

bool CIndex::SaveIndexAttributes(pugi::xml_node element, const QString& parentRootName)
{
    try {
        // The parent is written by root name and not by ID; LoadIndexAttributes() looks the name
        // up again and takes the ID that the table or view has in the document being read.
        SetAttribute(element, "strParentObjectRootName", parentRootName);
        const ::udtIndexProperties& properties = Shared().properties;
        // The flag is written for custom names alone, and the reader takes a missing flag as
        // false. A prefix or suffix that is empty is left out too and reads back as an empty text.
        if (properties.blnUseCustomName) {
            SetAttribute(element, "blnUseCustomName", QStringLiteral("True"));
            // A custom name keeps its own prefix and suffix across a save.
            if (!properties.udtNamingConventionItem.strPrefix.isEmpty())
                SetAttribute(element, "strCustomPrefix", properties.udtNamingConventionItem.strPrefix);
            if (!properties.udtNamingConventionItem.strSuffix.isEmpty())
                SetAttribute(element, "strCustomSuffix", properties.udtNamingConventionItem.strSuffix);
        }
        SetAttribute(element, "strRootName", properties.strRootName);
        // The two words must stay in step with IsClusteredType(), which recognises exactly these
        // spellings by their bytes. Type 1 is written as "NonClustered" and type 0 as "Clustered".
        SetAttribute(element, "strIndexType",
                     properties.enuIndexType == 1 ? QStringLiteral("NonClustered") : QStringLiteral("Clustered"));
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SaveIndexAttributes"));
        return false;
    }
}

bool CIndex::SaveAllColumns(pugi::xml_node element, const QString& indentation)
{
    try {
        const QString indent2 = DeeperIndentation(indentation);
        AppendLine(element, indent2);
        // The element is written even when the index has no columns.
        pugi::xml_node columns = AppendNode(element, "Columns", QString(), indent2, true);
        if (!columns)
            return false;
        const QString indent3 = DeeperIndentation(indent2);
        AppendLine(columns, indent3);
        for (const ::udtIndexColumn& column : Shared().columns) {
            // The order of the "Column" elements is the order of the index columns, as the reader
            // appends them one by one. lngColumnIndex is not written: LoadColumn() finds it again
            // from the column's name in the parent.
            pugi::xml_node columnElement = AppendNode(columns, "Column", QString(), indent3, false);
            SetAttribute(columnElement, "strColumnName", column.strColumnName);
            SetNumberAttribute(columnElement, "lngSortOrder", column.lngSortOrder);
        }
        AppendLine(columns, indent2);
        AppendText(columns, indent2);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SaveAllColumns"));
        return false;
    }
}

void CIndex::LogReaderEntry(const QString& reader, const QString& close, const QString& text)
{
    // The entry is put together around the index's full name, so reader carries the opening
    // bracket and close the closing one, as in "CIndex::LoadIndexAttributes( " and " ).".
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
    // Each value is the place of its name in IndexAttributeNames and of its text in the values
    // array, so the two lists must keep the same order. IndexAttributeCount has to stay last, as
    // it sizes both arrays.
    IndexAttributeRootName,
    IndexAttributeParent,
    IndexAttributeUseCustomName,
    IndexAttributeCustomPrefix,
    IndexAttributeCustomSuffix,
    IndexAttributeType,
    IndexAttributeCount
};

constexpr std::string_view IndexAttributeNames[IndexAttributeCount] = {
    "strRootName", "strParentObjectRootName", "blnUseCustomName", "strCustomPrefix", "strCustomSuffix",
    "strIndexType"};

// True when the "strIndexType" attribute (nullptr: none) reads as a
// clustered index: none, or "Clustered" once cleaned.
bool IsClusteredType(const char* type)
{
    // The two types as the writer writes them are told by their bytes.
    if (!type || std::strcmp(type, "Clustered") == 0)
        return true;
    if (std::strcmp(type, "NonClustered") == 0)
        return false;
    // Other spellings take the slower way through AttributeText(); whatever does not come out as
    // "Clustered" is read as non-clustered.
    return AttributeText(type, QStringLiteral("Clustered"), true) == QStringLiteral("Clustered");
}

// The attributes of an index's "Column" element.
constexpr std::string_view IndexColumnAttributeNames[2] = {"strColumnName", "lngSortOrder"};
} // namespace

bool CIndex::LoadIndexFromXMLNode(pugi::xml_node element)
{
    // Declared outside the try block, so the counter moves once on every way out, including
    // failures and exceptions. That matters because a failed read may already have changed the
    // root name or the parent.
    const auto noted = qScopeGuard([this] { RaiseChangeCounter(); });
    try {
        const char* values[IndexAttributeCount];
        AttributeValues(element, IndexAttributeNames, values, IndexAttributeCount);
        QString& rootName = Own().properties.strRootName;
        // The root is read before all else because the log entries of the later steps name the
        // index by it. The present root serves as the default when the attribute is missing.
        rootName = AttributeText(values[IndexAttributeRootName], rootName, true);
        // The order matters: LoadIndexAttributes() sets the parent ID, and the columns can be
        // looked up only once the parent is known. If the attributes fail, the columns are not
        // read at all.
        if (LoadIndexAttributes(values) && LoadIndexProperties(element)) {
            // Cleared last, so that an index just read counts as unchanged whatever the steps
            // before did to the flag.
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
        int32_t parentID = 0;
        // Tables first, then views (views are read before indexes; the
        // lookups are silent while the document loads).
        if (CTable* table = m_dbsParent->GetTableFromName(parent, false, 0))
            parentID = table->lngTableID();
        else if (CView* view = m_dbsParent->GetViewFromName(parent, false, 0))
            parentID = view->lngViewID();
        // An index cannot exist without its table or view, so the read ends here, before the
        // parent ID or a further property is written.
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
        if (IsClusteredType(type))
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
        WalkChildElements(element, [&](const pugi::xml_node& child) {
            // An element of another name is logged and passed over without failing the index. An
            // index with no "Columns" element loads successfully and has no columns.
            if (IsNodeNameUpper(child, "COLUMNS"))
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
        WalkChildElements(columnsElement, [&](const pugi::xml_node& child) {
            if (!IsNodeNameUpper(child, "COLUMN")) {
                LogUnknownNode(QStringLiteral("CIndex::LoadAllColumns"), child);
                return true;
            }
            // Below the limit the capacity test has nothing to say.
            QString message;
            // At the limit the rest is given up but result stays true, so the index survives with
            // what it has: of 18 "Column" elements with distinct valid columns, the first 16 are
            // kept, the 17th writes the log entry and the 18th is not visited.
            if (lngColumnCount() >= MaximumColumns && !CanIAddAnotherColumn(message)) {
                LogReaderEntry(QStringLiteral("CIndex::LoadAllColumns( "), QStringLiteral(" )."),
                               CRLF + CRLF + QStringLiteral("Error.  ") + message + CRLF
                                   + QStringLiteral("The rest of this Indexes columns will not be loaded."));
                return false;
            }
            // A false result ends the walk and passes up through LoadIndexProperties() to
            // LoadIndexFromXMLNode(), so one unusable column fails the whole index.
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
        AttributeValues(columnElement, IndexColumnAttributeNames, values, 2);
        int32_t position = 0;
        QString name;
        // With neither a table nor a view, position stays 0 and the read ends in the "Column not
        // found" branch below, so the later code can rely on one of the two being set.
        if (table || view) {
            name = AttributeText(values[0], QString(), true);
            position = view ? view->IsColumnInView(name) : table->IsColumnInTable(name);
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
        // A repeated column is logged and skipped but returns true, so reading goes on: the
        // elements A, B, A give an index on A, B, with the sort order of the first A.
        if (IsColumnReferenced(m_lngParentTableID, name)) {
            LogColumnEntry(parentName(), QStringLiteral("Column already loaded: ") + name,
                           QStringLiteral("Column will be dropped."));
            return true;
        }
        // A view's columns carry no data type of their own.
        if (!view) {
            QString message;
            CColumn* column = table->clsColumn(position);
            // A data type that an index cannot hold fails the index rather than the column, since
            // leaving one column out would turn it into a different index.
            if (!column || !IsValidIndexColumnDatatype(ColumnStorageType(column->strDataType()), message)) {
                LogColumnEntry(parentName(), message, QStringLiteral("Index will be dropped."));
                return false;
            }
        }
        ::udtIndexColumn column;
        column.strColumnName = name;
        column.lngColumnIndex = position;
        // A missing sort order reads as "0", which is ascending.
        column.lngSortOrder = ReadStrictInt32(AttributeText(values[1], QStringLiteral("0"), false));
        // The column is appended directly and not through AddColumn(), so reading does not rebuild
        // the index name or reset the table's reference counts for every column.
        Own().columns.push_back(column);
        return true;
    } catch (...) {
        LogReaderFailure(QStringLiteral("CIndex::LoadColumn("), QStringLiteral(")"));
        return false;
    }
}
