// The document's index collection: access, the duplicate-name test, deleting,
// the limit of non-clustered structures per table, column substitution and
// the "Indexes" container.

#include "CDatabaseSchema.h"

#include "CColumn.h"
#include "CDatabaseSchemaKinds.h"
#include "CIndex.h"
#include "CTable.h"
#include "ISchemaExplorer.h"
#include "IStatusBar.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

namespace {
const QString CRLF = QStringLiteral("\r\n");
}

CIndex* CDatabaseSchema::clsIndex(int32_t lngIndex) const
{
    return ItemOrFailure(m_clsIndexes, lngIndex, QStringLiteral("CDatabaseSchema::clsIndex::Get"), false);
}

int32_t CDatabaseSchema::GetIndexIndexFromID(int32_t lngIndexID) const
{
    return IndexFromIDOrReport(m_clsIndexes, lngIndexID, QStringLiteral("CDatabaseSchema::GetIndexIndexFromID"),
                               QStringLiteral("Index"));
}

bool CDatabaseSchema::IsValidIndexID(int32_t lngIndexID, int32_t& lngIndexIndex) const
{
    return m_clsIndexes.IsValidID(lngIndexID, lngIndexIndex);
}

bool CDatabaseSchema::IsDuplicateIndexName(const QString& strIndexName, int32_t lngIndexID) const
{
    try {
        int32_t i = 0;
        for (CIndex* index : m_clsIndexes) {
            if (index->lngIndexID() != lngIndexID && IsSameText(index->strIndexName(), strIndexName, 1))
                return true;
            CatchUp(++i, 25);
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsDuplicateIndexName"));
        return false;
    }
}

int32_t CDatabaseSchema::AppendIndex(std::unique_ptr<CIndex> idxIndex)
{
    return m_clsIndexes.Append(std::move(idxIndex));
}

std::unique_ptr<CIndex> CDatabaseSchema::RemoveIndexAt(int32_t lngIndex)
{
    return m_clsIndexes.RemoveAt(lngIndex);
}

void CDatabaseSchema::GetNewIndexInformation(QString& strName, int32_t& lngIndexID) const
{
    strName = m_strNewIndexName;
    lngIndexID = m_lngNewIndexID;
}

void CDatabaseSchema::SetNewIndexInformation(const QString& strName, int32_t lngIndexID)
{
    m_strNewIndexName = strName;
    m_lngNewIndexID = lngIndexID;
}

bool CDatabaseSchema::ConfirmDeleteIndex(bool blnConfirm, const QString& strName)
{
    try {
        if (!blnConfirm)
            return true;
        const int answer = MsgBox(QStringLiteral("Delete Index: ") + strName + CRLF + QStringLiteral("Are you sure?"),
                                  vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Delete Index"));
        UserInterface().ProcessEvents();
        return answer == vbYes;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ConfirmDeleteIndex"));
        return false;
    }
}

bool CDatabaseSchema::DeleteIndex(int32_t lngIndexID, bool blnConfirm)
{
    try {
        const int32_t position = GetIndexIndexFromID(lngIndexID);
        if (position <= 0)
            return false;
        CIndex* index = clsIndex(position);
        if (!ConfirmDeleteIndex(blnConfirm, index->strIndexName()))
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
            explorer->RemoveSchemaExplorerObject(enuSchemaObjectIndex, lngIndexID);
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteIndex"));
        return false;
    }
}

int32_t CDatabaseSchema::GetNonClusteredIndexCount(int32_t lngParentObjectID, int32_t& lngPosition, bool& blnIsTable)
{
    int32_t count = 0;
    lngPosition = 0;
    try {
        if (IsValidTableID(lngParentObjectID, lngPosition)) {
            blnIsTable = true;
            // The primary key counts by its stored type, also while the table
            // editor has the table open.
            if (!IsTablesPrimaryKeyClustered(lngParentObjectID, true))
                count = 1;
            count += GetNonClusteredUniqueConstraintCount(lngParentObjectID);
        } else {
            blnIsTable = false;
            lngPosition = 0;
        }
        int32_t i = 0;
        for (CIndex* index : m_clsIndexes) {
            if (index->lngParentTableID() == lngParentObjectID && index->udtIndexProperties().enuIndexType == 1)
                ++count;
            CatchUp(++i, 25);
        }
        return count;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetNonClusteredIndexCount"));
        return count;
    }
}

bool CDatabaseSchema::IsNonClusteredIndexCountAboveMaximum(int32_t lngParentObjectID, bool blnShow,
                                                           const QString& strClosingText)
{
    try {
        int32_t position = 0;
        bool isTable = false;
        const int32_t count = GetNonClusteredIndexCount(lngParentObjectID, position, isTable);
        if (position == 0)
            return false;
        const bool above = count > MaximumNonClusteredIndexCount;
        if (above && blnShow && isTable) {
            WriteLog(QStringLiteral("The following Table exceeds the ") + QString::number(MaximumNonClusteredIndexCount)
                         + QStringLiteral(" Non-Clustered Index limit:") + CRLF + QStringLiteral("    - ")
                         + clsTable(position)->strTableName() + CRLF + CRLF + strClosingText,
                     true);
        }
        return above;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsNonClusteredIndexCountAboveMaximum"));
        return false;
    }
}

bool CDatabaseSchema::SubstituteTableColumnInAllIndexes(int32_t lngTableIndex, int32_t lngColumnIndex,
                                                       int32_t lngSubstituteColumnIndex)
{
    try {
        CTable* table = clsTable(lngTableIndex);
        if (!table)
            RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
        const int32_t tableID = table->lngTableID();
        CColumn* column = table->clsColumn(lngColumnIndex);
        if (!column)
            RaiseError(9, QStringLiteral("Subscript out of range"));
        const QString columnName = column->strColumnName();
        for (CIndex* index : m_clsIndexes) {
            if (index->IsColumnReferenced(tableID, columnName)) {
                if (!index->SubstituteColumn(tableID, lngColumnIndex, lngSubstituteColumnIndex))
                    return false;
            }
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SubstituteTableColumnInAllIndexes"));
        return false;
    }
}

void CDatabaseSchema::LoadAllIndexes(const pugi::xml_node& xmlIndexes, const QString& strStatusText)
{
    try {
        int32_t total = 0;
        for (pugi::xml_node child = xmlIndexes.first_child(); child; child = child.next_sibling())
            ++total;
        if (total == 0)
            return;
        SetStatus(strStatusText + QStringLiteral(" 0%"));
        int32_t k = 0;
        for (pugi::xml_node child = xmlIndexes.first_child(); child; child = child.next_sibling()) {
            SetStatusWithPercentage(strStatusText, ++k, total);
            if (child.type() == pugi::node_element && NodeName(child) == QStringLiteral("Index")) {
                LoadIndex(child);
                CatchUp(lngIndexCount(), 25);
            } else if (!IsSkippedNode(child)) {
                WriteLog(QStringLiteral("CDatabaseSchema::LoadAllIndexes( ).") + CRLF
                             + QStringLiteral("Error.  Unknown Node Type: ") + NodeName(child),
                         true);
            }
        }
        SetStatus(strStatusText + QStringLiteral(" 100%"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadAllIndexes"));
    }
}

void CDatabaseSchema::LoadIndex(const pugi::xml_node& xmlIndex)
{
    try {
        auto index = std::make_unique<CIndex>();
        index->SetDatabaseSchema(this, lngNewSchemaObjectIndex(), true);
        if (!index->LoadIndexFromXMLNode(xmlIndex))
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

void CDatabaseSchema::SaveAllIndexes(pugi::xml_node xmlParent, QString strIndentation, const QString& strStatusText)
{
    try {
        SetStatus(strStatusText + QStringLiteral(" 0%"));
        CreateSectionHeader(xmlParent, QStringLiteral("Indexes"), strIndentation);
        pugi::xml_node container = AppendNode(xmlParent, QStringLiteral("Indexes"), QString(), strIndentation, true);
        const int32_t count = lngIndexCount();
        int32_t i = 0;
        for (CIndex* index : m_clsIndexes) {
            SetStatusWithPercentage(strStatusText, ++i, count);
            index->SaveIndex(container, strIndentation);
            CatchUp(i, 25);
        }
        AppendText(container, strIndentation + CRLF);
        AppendText(container, strIndentation);
        SetStatus(strStatusText + QStringLiteral(" 100%"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveAllIndexes"));
    }
}
