// The "Index" element of the document file and of clipboard texts.

#include "CIndex.h"
#include "CIndexInternal.h"

#include "CDatabaseSchema.h"
#include "CTable.h"
#include "CView.h"
#include "modUtilities.h"
#include "modElementValues.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

#include <QScopeGuard>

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
        if (!visit(NodeNameUpper(child), child))
            return;
    }
}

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
        if (!HasValidParentTable())
            return false;
        const QString indent1 = DeeperIndentation(indentation);
        fragment.AppendLine(indent1);
        fragment.AppendCommentNode(strIndexName(), indent1);
        fragment.StartNode("Index", indent1);
        // Every step runs; the index is written whole only when none failed.
        bool written = SaveIndexAttributes(fragment);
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

bool CIndex::SaveIndexAttributes(XMLFragment& fragment)
{
    try {
        if (!HasValidParentTable())
            return false;
        fragment.SetAttribute("strParentObjectRootName", strParentObjectRootName());
        if (m_properties.blnUseCustomName) {
            fragment.SetAttribute("blnUseCustomName", QStringLiteral("True"));
            // A custom name keeps its own prefix and suffix across a save.
            if (!m_properties.udtNamingConventionItem.strPrefix.isEmpty())
                fragment.SetAttribute("strCustomPrefix", m_properties.udtNamingConventionItem.strPrefix);
            if (!m_properties.udtNamingConventionItem.strSuffix.isEmpty())
                fragment.SetAttribute("strCustomSuffix", m_properties.udtNamingConventionItem.strSuffix);
        }
        fragment.SetAttribute("strRootName", m_properties.strRootName);
        fragment.SetAttribute("strIndexType", m_properties.enuIndexType == 1 ? QStringLiteral("NonClustered")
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
        for (const ::udtIndexColumn& column : m_columns) {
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

bool CIndex::LoadIndexFromXMLNode(pugi::xml_node element)
{
    const auto noted = qScopeGuard([this] { NoteChange(); });
    try {
        m_properties.strRootName =
            GetAttribute(element, QStringLiteral("strRootName"), m_properties.strRootName, true);
        if (LoadIndexAttributes(element) && LoadIndexProperties(element)) {
            m_blnDirty = false;
            return true;
        }
        return false;
    } catch (...) {
        LogReaderFailure(QStringLiteral("CIndex::LoadIndexFromXMLNode("), QStringLiteral(")"));
        return false;
    }
}

bool CIndex::LoadIndexAttributes(const pugi::xml_node& element)
{
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        const QString parent = GetAttribute(element, QStringLiteral("strParentObjectRootName"), QString(), true);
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
        m_properties.blnUseCustomName =
            ReadElementFlag(GetAttribute(element, QStringLiteral("blnUseCustomName"), QStringLiteral("False"), true));
        if (m_properties.blnUseCustomName) {
            ::udtNamingConventionItem& item = m_properties.udtNamingConventionItem;
            item.strPrefix = GetAttribute(element, QStringLiteral("strCustomPrefix"), QString(), false);
            item.strSuffix = GetAttribute(element, QStringLiteral("strCustomSuffix"), QString(), false);
            item.strType = GetIndexTypeString(1);
            NamingConvention()->EnsureItemIsValid(item);
        }
        m_properties.strRootName =
            GetAttribute(element, QStringLiteral("strRootName"), m_properties.strRootName, true);
        m_properties.enuIndexType = 1;
        const QString type = GetAttribute(element, QStringLiteral("strIndexType"), QStringLiteral("Clustered"), true);
        if (type == QStringLiteral("Clustered"))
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
        WalkChildElements(element, [&](const QString& name, const pugi::xml_node& child) {
            if (name == QStringLiteral("COLUMNS"))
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
        WalkChildElements(columnsElement, [&](const QString& name, const pugi::xml_node& child) {
            if (name != QStringLiteral("COLUMN")) {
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
            result = LoadColumn(child);
            return result;
        });
        return result;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CIndex::LoadAllColumns().  "));
        return result;
    }
}

bool CIndex::LoadColumn(const pugi::xml_node& columnElement)
{
    try {
        int32_t position = 0;
        QString name;
        if (HasValidParentTable()) {
            name = GetAttribute(columnElement, QStringLiteral("strColumnName"), QString(), true);
            position = ParentColumnPosition(name);
        }
        const QString parentName = strParentTableName();
        if (position < 1) {
            LogColumnEntry(parentName, QStringLiteral("Column not found: ") + name,
                           QStringLiteral("Index will be dropped."));
            return false;
        }
        if (IsColumnReferenced(m_lngParentTableID, name)) {
            LogColumnEntry(parentName, QStringLiteral("Column already loaded: ") + name,
                           QStringLiteral("Column will be dropped."));
            return true;
        }
        QString message;
        if (!IsIndexableParentColumn(position, message)) {
            LogColumnEntry(parentName, message, QStringLiteral("Index will be dropped."));
            return false;
        }
        ::udtIndexColumn column;
        column.strColumnName = name;
        column.lngColumnIndex = position;
        column.lngSortOrder = ReadInt32Attribute(columnElement, QStringLiteral("lngSortOrder"), QStringLiteral("0"));
        m_columns.push_back(column);
        return true;
    } catch (...) {
        LogReaderFailure(QStringLiteral("CIndex::LoadColumn("), QStringLiteral(")"));
        return false;
    }
}
