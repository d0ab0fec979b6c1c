// Change propagation: a table's new name, the references prefixes, the
// regeneration of every name, column changes carried into the indexes, the
// substitution or deletion of a column's uses before it is deleted, column
// use counts, and the clustering rules of a table.

#include "CDatabaseSchema.h"

#include "CColumn.h"
#include "CDatabaseSchemaNameLookup.h"
#include "CIndex.h"
#include "CTable.h"
#include "ISchemaExplorer.h"
#include "IStatusBar.h"
#include "ITableEditors.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <algorithm>

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Puts the mouse pointer back on every way out.
struct PointerScope {
    int previous;
    PointerScope() : previous(UserInterface().MousePointer()) { UserInterface().SetMousePointer(vbHourglass); }
    ~PointerScope() { UserInterface().SetMousePointer(previous); }
};

} // namespace

// ---- Table renames and references prefixes -----------------------------------

void CDatabaseSchema::ProcessTableNameChange(int32_t lngTableID, const QString& strPreviousRootName,
                                             bool blnUpdateReferencesPrefix)
{
    try {
        int32_t position = 0;
        if (!IsValidTableID(lngTableID, position))
            return;
        CTable* table = clsTable(position);
        AddToNameLookup(lngTableID, table->strTableName(), table->strTablePrimaryKeyName());
        ISchemaExplorer* explorer = nullptr;
        if (GetTargetFormSchemaExplorer(explorer))
            explorer->UpdateSchemaExplorerObjectName(enuSchemaObjectTable, lngTableID, table->strTableName(), false);
        if (blnUpdateReferencesPrefix)
            UpdateTableReferencesPrefix(lngTableID, true);
        (void)strPreviousRootName;   // the views' source names follow it once views exist
        RepairTableEndPointLocation(lngTableID);
        for (CIndex* index : m_clsIndexes) {
            if (index->lngParentTableID() == lngTableID)
                index->UpdateIndexName(false);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessTableNameChange"));
    }
}

void CDatabaseSchema::UpdateTableReferencesPrefix(int32_t lngTableID, bool blnTopLevel)
{
    std::unique_ptr<PointerScope> pointer;
    try {
        int32_t position = 0;
        const bool exists = IsValidTableID(lngTableID, position);
        if (exists && blnTopLevel) {
            pointer = std::make_unique<PointerScope>();
            m_lngReferencesPrefixTableIDs.clear();
        }
        if (exists && std::find(m_lngReferencesPrefixTableIDs.begin(), m_lngReferencesPrefixTableIDs.end(),
                                lngTableID) == m_lngReferencesPrefixTableIDs.end()) {
            m_lngReferencesPrefixTableIDs.push_back(lngTableID);
            QString prefix = BuildTableReferencesPrefix(position);
            CTable* table = clsTable(position);
            if (!IsSameText(prefix, table->strPrimaryKeyReferencesPrefix(), 0)) {
                table->setStrPrimaryKeyReferencesPrefix(prefix);
                UpdateChildTableReferencesPrefix(lngTableID);
            } else if (blnTopLevel) {
                UpdateChildTableReferencesPrefix(lngTableID);
            }
        }
        if (blnTopLevel) {
            m_lngReferencesPrefixTableIDs.clear();
            pointer.reset();
            UserInterface().ProcessEvents();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::UpdateTableReferencesPrefix"));
        if (blnTopLevel)
            m_lngReferencesPrefixTableIDs.clear();
    }
}

void CDatabaseSchema::UpdateChildTableReferencesPrefix(int32_t lngTableID)
{
    // Child tables are reached through foreign keys; a document without
    // foreign keys has none.
    (void)lngTableID;
}

QString CDatabaseSchema::BuildTableReferencesPrefix(int32_t lngTableIndex)
{
    try {
        CTable* table = clsTable(lngTableIndex);
        if (!table || !table->udtTableProperties().blnUsePrimaryKeyReferencesPrefix)
            return QString();
        // The prefix is the parent root names of the table's identifying
        // foreign keys; without foreign keys it is empty.
        return QString();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::BuildTableReferencesPrefix"));
        return QString();
    }
}

void CDatabaseSchema::UpdateAllTableReferencesPrefix(bool blnShowStatus, const QString& strStatusText)
{
    try {
        const int32_t count = lngTableCount();
        if (count == 0)
            return;
        if (blnShowStatus)
            SetStatus(strStatusText + QStringLiteral(" 0%"));
        PointerScope pointer;
        m_lngReferencesPrefixTableIDs.clear();
        int32_t i = 0;
        for (CTable* table : m_clsTables) {
            if (blnShowStatus)
                SetStatusWithPercentage(strStatusText, ++i, count);
            UpdateTableReferencesPrefix(table->lngTableID(), false);
        }
        m_lngReferencesPrefixTableIDs.clear();
        if (blnShowStatus)
            SetStatus(strStatusText + QStringLiteral(" 100%"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::UpdateAllTableReferencesPrefix"));
        m_lngReferencesPrefixTableIDs.clear();
    }
}

void CDatabaseSchema::UpdateAllReferenceNames(bool blnUpdatePrefixes, bool blnShowStatus, bool blnForce)
{
    try {
        PointerScope pointer;
        if (blnUpdatePrefixes) {
            if (m_clsNameLookup)
                m_clsNameLookup->Clear();
            UpdateAllTableReferencesPrefix(blnShowStatus, QStringLiteral("Updating Table Primary Key Prefixes"));
            UserInterface().ProcessEvents();
        }
        BuildNameLookup();
        const QString status = QStringLiteral("Updating All Reference Names");
        if (blnShowStatus)
            SetStatus(status + QStringLiteral(" 0%"));
        const int32_t total = lngTableCount() + lngIndexCount();
        int32_t done = 0;
        UpdateAllTableNames(done, total, blnShowStatus, status, false);
        UpdateAllIndexNames(done, total, blnShowStatus, status, blnForce);
        UserInterface().ProcessEvents();
        if (blnShowStatus)
            SetStatus(status + QStringLiteral(" 100%"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::UpdateAllReferenceNames"));
    }
}

void CDatabaseSchema::UpdateAllTableNames(int32_t& lngDone, int32_t lngTotal, bool blnShowStatus,
                                          const QString& strStatusText, bool blnForce)
{
    try {
        for (CTable* table : m_clsTables) {
            ++lngDone;
            if (blnShowStatus)
                SetStatusWithPercentage(strStatusText, lngDone, lngTotal);
            table->UpdateTableName(blnForce);
            CatchUp(lngDone, 25);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::UpdateAllTableNames"));
    }
}

void CDatabaseSchema::UpdateAllIndexNames(int32_t& lngDone, int32_t lngTotal, bool blnShowStatus,
                                          const QString& strStatusText, bool blnForce)
{
    try {
        for (CIndex* index : m_clsIndexes) {
            ++lngDone;
            if (blnShowStatus)
                SetStatusWithPercentage(strStatusText, lngDone, lngTotal);
            index->UpdateIndexName(blnForce);
            CatchUp(lngDone, 25);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::UpdateAllIndexNames"));
    }
}

void CDatabaseSchema::RepairTableEndPointLocation(int32_t lngTableID)
{
    // Connector end points belong to foreign keys; snapshots never re-place them.
    (void)lngTableID;
}

// ---- Column changes -------------------------------------------------------------

bool CDatabaseSchema::ProcessChangedTableColumnReferences(int32_t lngTableID, int32_t lngColumnIndex,
                                                          std::unique_ptr<CTable>& tblBeforeImage,
                                                          bool blnTakeSnapshot)
{
    if (m_blnProcessingColumnReferences)
        return true;
    m_blnProcessingColumnReferences = true;
    std::unique_ptr<CDatabaseSchema> snapshot;
    try {
        if (blnTakeSnapshot)
            snapshot = TakeSnapshot();
        bool outcome = ProcessTableColumnNameChange(lngTableID, lngColumnIndex);
        if (outcome)
            outcome = ProcessPrimaryKeyColumnChange(lngTableID, lngColumnIndex);
        if (outcome)
            outcome = ProcessTableColumnDataTypeChange(lngTableID, lngColumnIndex);
        if (outcome)
            outcome = ProcessConstraintColumnReOrder(lngTableID);
        RestoreDatabaseSchema(snapshot.get(), !outcome, true, true, false);
        snapshot.reset();
        if (outcome)
            m_blnDirty = true;
        else if (tblBeforeImage)
            RestoreTable(lngTableID, *tblBeforeImage);
        tblBeforeImage.reset();
        m_blnProcessingColumnReferences = false;
        return outcome;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessChangedTableColumnReferences"));
        RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
        snapshot.reset();
        if (tblBeforeImage)
            RestoreTable(lngTableID, *tblBeforeImage);
        tblBeforeImage.reset();
        m_blnProcessingColumnReferences = false;
        return false;
    }
}

bool CDatabaseSchema::CheckColumnPosition(int32_t lngTableIndex, int32_t lngColumnIndex, CTable*& tblTable) const
{
    tblTable = clsTable(lngTableIndex);
    if (!tblTable || !tblTable->clsColumn(lngColumnIndex))
        RaiseError(9, QStringLiteral("Subscript out of range"));
    return true;
}

bool CDatabaseSchema::ProcessTableColumnNameChange(int32_t lngTableID, int32_t lngColumnIndex)
{
    try {
        // Foreign keys, unique constraints and views follow a column's new name
        // once the document holds them; indexes do now.
        return ProcessTableColumnNameChangeInIndexes(lngTableID, lngColumnIndex);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessTableColumnNameChange"));
        return false;
    }
}

bool CDatabaseSchema::ProcessTableColumnNameChangeInIndexes(int32_t lngTableID, int32_t lngColumnIndex)
{
    try {
        CTable* table = nullptr;
        CheckColumnPosition(GetTableIndexFromID(lngTableID), lngColumnIndex, table);
        CColumn* column = table->clsColumn(lngColumnIndex);
        const QString oldName = column->udtColumnProperties().strColumnNameBeforeEdit;
        const QString newName = column->strColumnName();
        bool result = true;
        for (CIndex* index : m_clsIndexes) {
            if (index->IsColumnReferenced(lngTableID, oldName) && !index->UpdateColumnName(lngTableID, oldName, newName))
                result = false;
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessTableColumnNameChangeInIndexes"));
        return false;
    }
}

bool CDatabaseSchema::ProcessPrimaryKeyColumnChange(int32_t lngTableID, int32_t lngColumnIndex)
{
    try {
        const int32_t tableIndex = GetTableIndexFromID(lngTableID);
        CTable* table = nullptr;
        CheckColumnPosition(tableIndex, lngColumnIndex, table);
        const ::udtColumnProperties record = table->clsColumn(lngColumnIndex)->udtColumnProperties();
        if (record.blnPrimaryKeyBeforeEdit == record.blnPrimaryKey)
            return true;
        // A column leaving the key matters only to foreign keys that
        // reference the table's primary key.
        if (record.blnPrimaryKeyBeforeEdit)
            return true;
        return ProcessColumnChangeToPrimaryKey(tableIndex, lngColumnIndex);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessPrimaryKeyColumnChange"));
        return false;
    }
}

bool CDatabaseSchema::ProcessColumnChangeToPrimaryKey(int32_t lngTableIndex, int32_t lngColumnIndex)
{
    try {
        CTable* table = nullptr;
        CheckColumnPosition(lngTableIndex, lngColumnIndex, table);
        QString message;
        if (!table->CanIAddAnotherPrimaryKeyColumn(lngColumnIndex, message)) {
            MsgBox(message, vbOKOnly | vbExclamation, QStringLiteral("Primary Key Error"));
            return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessColumnChangeToPrimaryKey"));
        return false;
    }
}

bool CDatabaseSchema::ProcessTableColumnDataTypeChange(int32_t lngTableID, int32_t lngColumnIndex)
{
    try {
        CTable* table = nullptr;
        CheckColumnPosition(GetTableIndexFromID(lngTableID), lngColumnIndex, table);
        const ::udtColumnProperties record = table->clsColumn(lngColumnIndex)->udtColumnProperties();
        if (IsSameText(record.strDataType, record.strDataTypeBeforeEdit, 0))
            return true;
        return ProcessIndexColumnDataTypeChange(lngTableID, lngColumnIndex);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessTableColumnDataTypeChange"));
        return false;
    }
}

bool CDatabaseSchema::ProcessIndexColumnDataTypeChange(int32_t lngTableID, int32_t lngColumnIndex)
{
    try {
        CTable* table = nullptr;
        CheckColumnPosition(GetTableIndexFromID(lngTableID), lngColumnIndex, table);
        CColumn* column = table->clsColumn(lngColumnIndex);
        const QString name = column->strColumnName();
        // A user-defined type is judged by the storage type behind it.
        const QString storageType = GetDataTypePhysicalStorageType(column->strDataType());
        for (CIndex* index : m_clsIndexes) {
            if (!index->IsColumnReferenced(lngTableID, name))
                continue;
            QString message;
            if (!CIndex::IsValidIndexColumnDatatype(storageType, message)) {
                WriteLog(QStringLiteral("CDatabaseSchema::ProcessIndexColumnDataTypeChange(") + index->strIndexName()
                             + QStringLiteral(")") + CRLF + message,
                         true);
                return false;
            }
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessIndexColumnDataTypeChange"));
        return false;
    }
}

bool CDatabaseSchema::ProcessConstraintColumnReOrder(int32_t lngTableID)
{
    try {
        for (CIndex* index : m_clsIndexes) {
            if (index->lngParentTableID() == lngTableID)
                index->ProcessColumnOrderChange();
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessConstraintColumnReOrder"));
        return false;
    }
}

// ---- Column deletion and substitution ------------------------------------------

bool CDatabaseSchema::RemoveTableColumnReferencesBeforeDelete(int32_t lngTableID, int32_t lngColumnIndex)
{
    std::unique_ptr<CDatabaseSchema> snapshot;
    try {
        bool result = true;
        snapshot = TakeSnapshot();
        const int32_t tableIndex = GetTableIndexFromID(lngTableID);
        if (IsTableColumnReferenced(tableIndex, lngColumnIndex)) {
            switch (SubstituteDeleteCancel()) {
            case 1:
                result = SubstituteAllTableColumnReferences(tableIndex, lngColumnIndex);
                break;
            case 2:
                result = DeleteAllTableColumnReferences(tableIndex, lngColumnIndex);
                break;
            default:
                result = false;
                break;
            }
        }
        RestoreDatabaseSchema(snapshot.get(), !result, true, true, false);
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RemoveTableColumnReferencesBeforeDelete"));
        RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
        return false;
    }
}

int32_t CDatabaseSchema::SubstituteDeleteCancel()
{
    try {
        const int32_t answer = ShowSubstituteDeleteCancel();
        UserInterface().ProcessEvents();
        return answer;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SubstituteDeleteCancel"));
        return 3;
    }
}

bool CDatabaseSchema::SubstituteAllTableColumnReferences(int32_t lngTableIndex, int32_t lngColumnIndex)
{
    try {
        int32_t substitute = 0;
        if (!GetSubstituteTableColumn(lngTableIndex, lngColumnIndex, substitute))
            return false;
        return SubstituteTableColumnInAllIndexes(lngTableIndex, lngColumnIndex, substitute);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SubstituteAllTableColumnReferences"));
        return false;
    }
}

bool CDatabaseSchema::DeleteAllTableColumnReferences(int32_t lngTableIndex, int32_t lngColumnIndex)
{
    try {
        CTable* table = nullptr;
        CheckColumnPosition(lngTableIndex, lngColumnIndex, table);
        const int32_t tableID = table->lngTableID();
        const QString name = table->clsColumn(lngColumnIndex)->strColumnName();
        if (!ConfirmDeleteAllTableColumnReferences(lngTableIndex, lngColumnIndex))
            return false;
        return DeleteIndexColumn(tableID, name);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteAllTableColumnReferences"));
        return false;
    }
}

bool CDatabaseSchema::ConfirmDeleteAllTableColumnReferences(int32_t lngTableIndex, int32_t lngColumnIndex)
{
    try {
        // Only foreign keys have child columns.
        const bool onlyColumn = IsTableColumnOnlyColumnReferenced(lngTableIndex, lngColumnIndex);
        if (!onlyColumn)
            return true;
        const QString message = QStringLiteral("This is the only column in one or more references.") + QLatin1Char('\t')
                                + CRLF + QStringLiteral("Any reference that matches this criteria will be completely deleted.")
                                + CRLF + CRLF + QStringLiteral("Are you sure?");
        return MsgBox(message, vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Delete references?")) == vbYes;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ConfirmDeleteAllTableColumnReferences"));
        return false;
    }
}

bool CDatabaseSchema::DeleteIndexColumn(int32_t lngObjectID, const QString& strColumnName)
{
    try {
        bool result = true;
        int32_t position = 0;
        while (position < lngIndexCount()) {
            ++position;
            CIndex* index = m_clsIndexes.Item(position);
            if (!index->IsColumnReferenced(lngObjectID, strColumnName))
                continue;
            // The index may leave the collection here; the same position is
            // examined again.
            result = index->DeleteColumn(lngObjectID, strColumnName);
            if (result)
                --position;
            else
                break;
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteIndexColumn"));
        return false;
    }
}

bool CDatabaseSchema::GetSubstituteTableColumn(int32_t lngTableIndex, int32_t lngColumnIndex,
                                               int32_t& lngSubstituteColumnIndex)
{
    try {
        int32_t picked = 0;
        const int32_t result = ShowSelectSubstituteColumn(clsTable(lngTableIndex), lngColumnIndex, picked);
        UserInterface().ProcessEvents();
        if (result != 1)
            return false;
        lngSubstituteColumnIndex = picked;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetSubstituteTableColumn"));
        return false;
    }
}

// ---- Column use ------------------------------------------------------------------

int32_t CDatabaseSchema::GetColumnReferenceCount(int32_t lngTableID, const QString& strColumnName)
{
    try {
        return GetColumnIndexReferenceCount(lngTableID, strColumnName);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetColumnReferenceCount"));
        return 0;
    }
}

int32_t CDatabaseSchema::GetColumnIndexReferenceCount(int32_t lngTableID, const QString& strColumnName)
{
    int32_t count = 0;
    try {
        for (CIndex* index : m_clsIndexes) {
            if (index->lngParentTableID() == lngTableID && index->IsColumnReferenced(lngTableID, strColumnName))
                ++count;
        }
        return count;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetColumnIndexReferenceCount"));
        return count;
    }
}

void CDatabaseSchema::ResetAllTableColumnReferenceCounts()
{
    try {
        for (CTable* table : m_clsTables)
            table->ResetColumnReferenceCounts();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ResetAllTableColumnReferenceCounts"));
    }
}

bool CDatabaseSchema::IsTableColumnReferenced(int32_t lngTableIndex, int32_t lngColumnIndex)
{
    try {
        CTable* table = nullptr;
        CheckColumnPosition(lngTableIndex, lngColumnIndex, table);
        const int32_t tableID = table->lngTableID();
        const QString name = table->clsColumn(lngColumnIndex)->strColumnName();
        return IsColumnReferencedByUniqueConstraint(tableID, name) || IsColumnReferencedByIndex(tableID, name);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsTableColumnReferenced"));
        return false;
    }
}

bool CDatabaseSchema::IsColumnReferencedByUniqueConstraint(int32_t lngTableID, const QString& strColumnName)
{
    try {
        int32_t position = 0;
        for (const CUniqueConstraint* constraint : m_clsUniqueConstraints) {
            if (constraint->IsTableColumnReferenced(lngTableID, strColumnName, position))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsColumnReferencedByUniqueConstraint"));
        return false;
    }
}

bool CDatabaseSchema::IsColumnReferencedByIndex(int32_t lngObjectID, const QString& strColumnName)
{
    try {
        for (const CIndex* index : m_clsIndexes) {
            if (index->IsColumnReferenced(lngObjectID, strColumnName))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsColumnReferencedByIndex"));
        return false;
    }
}

bool CDatabaseSchema::IsTableColumnOnlyColumnReferenced(int32_t lngTableIndex, int32_t lngColumnIndex)
{
    try {
        CTable* table = nullptr;
        CheckColumnPosition(lngTableIndex, lngColumnIndex, table);
        return IsColumnOnlyColumnInReference(table->lngTableID(), table->clsColumn(lngColumnIndex)->strColumnName());
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsTableColumnOnlyColumnReferenced"));
        return false;
    }
}

bool CDatabaseSchema::IsColumnOnlyColumnInReference(int32_t lngObjectID, const QString& strColumnName)
{
    try {
        for (CIndex* index : m_clsIndexes) {
            if (index->IsColumnReferenced(lngObjectID, strColumnName) && index->lngColumnCount() == 1)
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsColumnOnlyColumnInReference"));
        return false;
    }
}

// ---- Clustering ---------------------------------------------------------------------

bool CDatabaseSchema::IsTablesPrimaryKeyClustered(int32_t lngTableID, bool blnIncludeTable)
{
    try {
        const int32_t position = GetTableIndexFromID(lngTableID);
        if (position <= 0)
            return false;
        CTable* table = clsTable(position);
        if (table->blnBeingEdited() && !blnIncludeTable)
            return false;
        return table->udtTableProperties().udtPrimaryKey.enuIndexType == 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsTablesPrimaryKeyClustered"));
        return false;
    }
}

bool CDatabaseSchema::IsReferecedByClusteredIndex(int32_t lngObjectID, bool blnIncludeIndexes)
{
    try {
        for (const CIndex* index : m_clsIndexes) {
            if (index->blnBeingEdited() && !blnIncludeIndexes)
                continue;
            if (index->lngParentTableID() != lngObjectID)
                continue;
            if (index->udtIndexProperties().enuIndexType == 0)
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsReferecedByClusteredIndex"));
        return true;
    }
}

bool CDatabaseSchema::AreReferencesClustered(int32_t lngObjectID, bool blnIncludeTable, bool blnIncludeIndexes,
                                             bool blnIncludeUniqueConstraints)
{
    try {
        if (IsReferecedByClusteredIndex(lngObjectID, blnIncludeIndexes))
            return true;
        if (IsValidTableID(lngObjectID)) {
            if (IsTablesPrimaryKeyClustered(lngObjectID, blnIncludeTable))
                return true;
            return IsTableReferencedByClusteredUniqueConstraint(lngObjectID, blnIncludeUniqueConstraints);
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AreReferencesClustered"));
        return true;
    }
}

bool CDatabaseSchema::ConfirmMakeTableIndexesNonClustered(int32_t lngTableID, const QString& strTableName,
                                                          bool blnAsk, bool blnIncludeTable, bool blnIncludeIndexes,
                                                          bool blnIncludeUniqueConstraints, bool& blnDeclined)
{
    blnDeclined = false;
    try {
        if (!blnAsk)
            return true;
        if (!AreReferencesClustered(lngTableID, blnIncludeTable, blnIncludeIndexes, blnIncludeUniqueConstraints))
            return true;
        const QString prompt = QStringLiteral("The following Table already has a Clustered Index.") + CRLF
                               + QStringLiteral(" - ") + strTableName + CRLF + CRLF
                               + QStringLiteral("It will be made Non-Clustered if you continue.") + CRLF
                               + QStringLiteral("Do you want to continue?");
        const int answer = MsgBox(prompt, vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Continue?"));
        UserInterface().ProcessEvents();
        if (answer == vbYes)
            return true;
        blnDeclined = true;
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ConfirmMakeTableIndexesNonClustered"));
        return false;
    }
}

bool CDatabaseSchema::MakeTableIndexesNonClustered(int32_t lngTableID, bool blnAsk, bool blnIncludeTable,
                                                   bool blnIncludeIndexes, bool blnIncludeUniqueConstraints,
                                                   bool blnTakeSnapshot)
{
    std::unique_ptr<CDatabaseSchema> snapshot;
    bool declined = false;
    bool result = false;
    try {
        const int32_t position = GetTableIndexFromID(lngTableID);
        if (position <= 0)
            return false;
        if (blnTakeSnapshot)
            snapshot = TakeSnapshot();
        CTable* table = clsTable(position);
        if (ConfirmMakeTableIndexesNonClustered(lngTableID, table->strTableName(), blnAsk, blnIncludeTable,
                                                blnIncludeIndexes, blnIncludeUniqueConstraints, declined)) {
            result = MakeTableIndexIndexesNonClustered(lngTableID, blnIncludeIndexes);
            if (result)
                result = MakeTableUniqueConstraintIndexesNonClustered(lngTableID, blnIncludeUniqueConstraints);
            if (result) {
                if (table->blnBeingEdited() && !blnIncludeTable)
                    result = true;
                else
                    result = table->SetPrimaryKeyIndexType(1, false, true);
            }
        }
        if (snapshot)
            RestoreDatabaseSchema(snapshot.get(), !result && !declined, true, true, false);
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::MakeTableIndexesNonClustered"));
        if (snapshot)
            RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
        return false;
    }
}

bool CDatabaseSchema::MakeTableIndexIndexesNonClustered(int32_t lngTableID, bool blnIncludeIndexes)
{
    try {
        bool result = true;
        for (CIndex* index : m_clsIndexes) {
            if (index->lngParentTableID() != lngTableID)
                continue;
            if (index->blnBeingEdited() && !blnIncludeIndexes)
                continue;
            result = index->SetIndexType(1, false, true);
            if (!result)
                break;
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::MakeTableIndexIndexesNonClustered"));
        return false;
    }
}
