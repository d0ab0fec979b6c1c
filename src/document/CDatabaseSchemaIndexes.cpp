// The document's index collection: access, the duplicate-name test, deleting,
// the limit of non-clustered structures per table, column substitution and
// the "Indexes" container.

#include "CDatabaseSchema.h"

#include "CColumn.h"
#include "CDatabaseSchemaKinds.h"
#include "CIndex.h"
#include "CTable.h"
#include "ISchemaExplorer.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

namespace {
const QString CRLF = QStringLiteral("\r\n");
}

CIndex* CDatabaseSchema::clsIndex(int32_t index) const
{
    return ItemOrFailure(m_clsIndexes, index, QStringLiteral("CDatabaseSchema::clsIndex::Get"), false);
}

int32_t CDatabaseSchema::GetIndexIndexFromID(int32_t indexID) const
{
    return IndexFromIDOrReport(m_clsIndexes, indexID, QStringLiteral("CDatabaseSchema::GetIndexIndexFromID"),
                               QStringLiteral("Index"));
}

bool CDatabaseSchema::IsValidIndexID(int32_t indexID, int32_t& position) const
{
    return m_clsIndexes.IsValidID(indexID, position);
}

bool CDatabaseSchema::IsDuplicateIndexName(const QString& indexName, int32_t indexID) const
{
    try {
        int32_t i = 0;
        for (CIndex* index : m_clsIndexes) {
            if (index->lngIndexID() != indexID && IsSameText(index->strIndexName(), indexName, 1))
                return true;
            CatchUp(++i, 25);
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsDuplicateIndexName"));
        return false;
    }
}

int32_t CDatabaseSchema::AppendIndex(std::unique_ptr<CIndex> index)
{
    return m_clsIndexes.Append(std::move(index));
}

std::unique_ptr<CIndex> CDatabaseSchema::RemoveIndexAt(int32_t index)
{
    return m_clsIndexes.RemoveAt(index);
}

void CDatabaseSchema::GetNewIndexInformation(QString& name, int32_t& indexID) const
{
    name = m_strNewIndexName;
    indexID = m_lngNewIndexID;
}

void CDatabaseSchema::SetNewIndexInformation(const QString& name, int32_t indexID)
{
    m_strNewIndexName = name;
    m_lngNewIndexID = indexID;
}

bool CDatabaseSchema::ConfirmDeleteIndex(bool confirm, const QString& name)
{
    try {
        if (!confirm)
            return true;
        const int answer = MsgBox(QStringLiteral("Delete Index: ") + name + CRLF + QStringLiteral("Are you sure?"),
                                  vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Delete Index"));
        UserInterface().ProcessEvents();
        return answer == vbYes;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ConfirmDeleteIndex"));
        return false;
    }
}

bool CDatabaseSchema::DeleteIndex(int32_t indexID, bool confirm)
{
    try {
        const int32_t position = GetIndexIndexFromID(indexID);
        if (position <= 0)
            return false;
        CIndex* index = clsIndex(position);
        if (!ConfirmDeleteIndex(confirm, index->strIndexName()))
            return false;
        const int32_t tableID = index->HasValidParentTable() ? index->lngParentTableID() : 0;
        // Callers may be running inside the index itself (its last column
        // went): the object is released here and not touched again.
        std::unique_ptr<CIndex> removed = RemoveIndexAt(position);
        removed.reset();
        if (tableID > 0) {
            int32_t tablePosition = 0;
            if (IsValidTableID(tableID, tablePosition))
                clsTable(tablePosition)->ResetColumnReferenceCounts();
        }
        ISchemaExplorer* explorer = nullptr;
        if (GetTargetFormSchemaExplorer(explorer))
            explorer->RemoveSchemaExplorerObject(enuSchemaObjectIndex, indexID);
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteIndex"));
        return false;
    }
}

int32_t CDatabaseSchema::GetNonClusteredIndexCount(int32_t parentObjectID, int32_t& position, bool& isTable)
{
    int32_t count = 0;
    position = 0;
    try {
        if (IsValidTableID(parentObjectID, position)) {
            isTable = true;
            // The primary key counts by its stored type, also while the table
            // editor has the table open.
            if (!IsTablesPrimaryKeyClustered(parentObjectID, true))
                count = 1;
            count += GetNonClusteredUniqueConstraintCount(parentObjectID);
        } else {
            isTable = false;
            position = 0;
        }
        int32_t i = 0;
        for (CIndex* index : m_clsIndexes) {
            if (index->lngParentTableID() == parentObjectID && index->udtIndexProperties().enuIndexType == 1)
                ++count;
            CatchUp(++i, 25);
        }
        return count;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetNonClusteredIndexCount"));
        return count;
    }
}

bool CDatabaseSchema::IsNonClusteredIndexCountAboveMaximum(int32_t parentObjectID, bool show,
                                                           const QString& closingText)
{
    try {
        int32_t position = 0;
        bool isTable = false;
        const int32_t count = GetNonClusteredIndexCount(parentObjectID, position, isTable);
        if (position == 0)
            return false;
        const bool above = count > MaximumNonClusteredIndexCount;
        if (above && show && isTable) {
            WriteLog(QStringLiteral("The following Table exceeds the ") + QString::number(MaximumNonClusteredIndexCount)
                         + QStringLiteral(" Non-Clustered Index limit:") + CRLF + QStringLiteral("    - ")
                         + clsTable(position)->strTableName() + CRLF + CRLF + closingText,
                     true);
        }
        return above;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsNonClusteredIndexCountAboveMaximum"));
        return false;
    }
}

bool CDatabaseSchema::SubstituteTableColumnInAllIndexes(int32_t tableIndex, int32_t columnIndex,
                                                       int32_t substituteColumnIndex)
{
    try {
        CTable* table = clsTable(tableIndex);
        if (!table)
            RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
        const int32_t tableID = table->lngTableID();
        CColumn* column = table->clsColumn(columnIndex);
        if (!column)
            RaiseError(9, QStringLiteral("Subscript out of range"));
        const QString columnName = column->strColumnName();
        for (CIndex* index : m_clsIndexes) {
            if (index->IsColumnReferenced(tableID, columnName)) {
                if (!index->SubstituteColumn(tableID, columnIndex, substituteColumnIndex))
                    return false;
            }
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SubstituteTableColumnInAllIndexes"));
        return false;
    }
}

void CDatabaseSchema::LoadAllIndexes(const pugi::xml_node& container, const QString& statusText)
{
    try {
        int32_t total = 0;
        for (pugi::xml_node child = container.first_child(); child; child = child.next_sibling())
            ++total;
        if (total == 0)
            return;
        SetStatus(statusText + QStringLiteral(" 0%"));
        int32_t k = 0;
        for (pugi::xml_node child = container.first_child(); child; child = child.next_sibling()) {
            SetStatusWithPercentage(statusText, ++k, total);
            if (child.type() == pugi::node_element && NodeName(child) == QStringLiteral("Index")) {
                LoadIndex(child);
                CatchUp(lngIndexCount(), 25);
            } else if (!IsSkippedNode(child)) {
                WriteLog(QStringLiteral("CDatabaseSchema::LoadAllIndexes( ).") + CRLF
                             + QStringLiteral("Error.  Unknown Node Type: ") + NodeName(child),
                         true);
            }
        }
        SetStatus(statusText + QStringLiteral(" 100%"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadAllIndexes"));
    }
}

void CDatabaseSchema::LoadIndex(const pugi::xml_node& element)
{
    try {
        auto index = std::make_unique<CIndex>();
        index->SetDatabaseSchema(this, lngNewSchemaObjectIndex(), true);
        if (!index->LoadIndexFromXMLNode(element))
            return;
        CIndex* loaded = index.get();
        const int32_t position = AppendIndex(std::move(index));
        if (IsNonClusteredIndexCountAboveMaximum(loaded->lngParentTableID(), true,
                                                 QStringLiteral("Index will be dropped: ") + loaded->strIndexName())) {
            std::unique_ptr<CIndex> dropped = RemoveIndexAt(position);
            if (dropped)
                dropped->Clear();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadIndex"));
    }
}

void CDatabaseSchema::SaveAllIndexes(pugi::xml_node parent, QString indentation, const QString& statusText)
{
    try {
        SetStatus(statusText + QStringLiteral(" 0%"));
        CreateSectionHeader(parent, QStringLiteral("Indexes"), indentation);
        pugi::xml_node container = AppendNode(parent, QStringLiteral("Indexes"), QString(), indentation, true);
        const int32_t count = lngIndexCount();
        int32_t i = 0;
        for (CIndex* index : m_clsIndexes) {
            SetStatusWithPercentage(statusText, ++i, count);
            index->SaveIndex(container, indentation);
            CatchUp(i, 25);
        }
        AppendText(container, indentation + CRLF);
        AppendText(container, indentation);
        SetStatus(statusText + QStringLiteral(" 100%"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveAllIndexes"));
    }
}
