// Change propagation: a table's new name, the references prefixes, the
// regeneration of every name, column changes carried into the indexes, the
// substitution or deletion of a column's uses before it is deleted, column
// use counts, and the clustering rules of a table.

#include "CDatabaseSchema.h"

#include "CColumn.h"
#include "CDatabaseSchemaNameLookup.h"
#include "CIndex.h"
#include "CTable.h"
#include "CView.h"
#include "CViewColumn.h"
#include "ISchemaExplorer.h"
#include "ITableDialogs.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <algorithm>

namespace {

using textconstants::CRLF;

// Puts the mouse pointer back on every way out.
struct PointerScope {
    int previous;
    PointerScope() : previous(UserInterface().MousePointer()) { UserInterface().SetMousePointer(vbHourglass); }
    ~PointerScope() { UserInterface().SetMousePointer(previous); }
};

} // namespace

// ---- Table renames and references prefixes -----------------------------------

void CDatabaseSchema::ProcessTableNameChange(int32_t tableID, const QString& previousRootName,
                                             bool updateReferencesPrefix)
{
    try {
        int32_t position = 0;
        if (!IsValidTableID(tableID, position))
            return;
        CTable* table = clsTable(position);
        AddToNameLookup(tableID, table->strTableName(), table->strTablePrimaryKeyName());
        ISchemaExplorer* explorer = nullptr;
        if (GetTargetFormSchemaExplorer(explorer))
            explorer->UpdateSchemaExplorerObjectName(enuSchemaObjectTable, tableID, table->strTableName(), false);
        if (updateReferencesPrefix)
            UpdateTableReferencesPrefix(tableID, true);
        (void)previousRootName;   // the views' source names follow it once views exist
        RepairTableEndPointLocation(tableID);
        for (CIndex* index : IndexesOfTable(tableID))
            index->UpdateIndexName(false);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessTableNameChange"));
    }
}

void CDatabaseSchema::UpdateTableReferencesPrefix(int32_t tableID, bool topLevel)
{
    std::unique_ptr<PointerScope> pointer;
    try {
        int32_t position = 0;
        const bool exists = IsValidTableID(tableID, position);
        if (exists && topLevel) {
            pointer = std::make_unique<PointerScope>();
            m_lngReferencesPrefixTableIDs.clear();
        }
        if (exists && std::find(m_lngReferencesPrefixTableIDs.begin(), m_lngReferencesPrefixTableIDs.end(),
                                tableID) == m_lngReferencesPrefixTableIDs.end()) {
            m_lngReferencesPrefixTableIDs.push_back(tableID);
            QString prefix = BuildTableReferencesPrefix(position);
            CTable* table = clsTable(position);
            if (!IsSameText(prefix, table->strPrimaryKeyReferencesPrefix(), 0)) {
                table->setStrPrimaryKeyReferencesPrefix(prefix);
                UpdateChildTableReferencesPrefix(tableID);
            } else if (topLevel) {
                UpdateChildTableReferencesPrefix(tableID);
            }
        }
        if (topLevel) {
            m_lngReferencesPrefixTableIDs.clear();
            pointer.reset();
            UserInterface().ProcessEvents();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::UpdateTableReferencesPrefix"));
        if (topLevel)
            m_lngReferencesPrefixTableIDs.clear();
    }
}

void CDatabaseSchema::UpdateChildTableReferencesPrefix(int32_t tableID)
{
    // Child tables are reached through foreign keys; a document without
    // foreign keys has none.
    (void)tableID;
}

QString CDatabaseSchema::BuildTableReferencesPrefix(int32_t tableIndex)
{
    try {
        CTable* table = clsTable(tableIndex);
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

void CDatabaseSchema::UpdateAllTableReferencesPrefix(bool showStatus, const QString& statusText)
{
    try {
        const int32_t count = lngTableCount();
        if (count == 0)
            return;
        if (showStatus)
            SetStatus(statusText + QStringLiteral(" 0%"));
        PointerScope pointer;
        m_lngReferencesPrefixTableIDs.clear();
        int32_t i = 0;
        for (CTable* table : m_clsTables) {
            if (showStatus)
                SetStatusWithPercentage(statusText, ++i, count);
            UpdateTableReferencesPrefix(table->lngTableID(), false);
        }
        m_lngReferencesPrefixTableIDs.clear();
        if (showStatus)
            SetStatus(statusText + QStringLiteral(" 100%"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::UpdateAllTableReferencesPrefix"));
        m_lngReferencesPrefixTableIDs.clear();
    }
}

void CDatabaseSchema::UpdateAllReferenceNames(bool updatePrefixes, bool showStatus, bool force)
{
    try {
        PointerScope pointer;
        if (updatePrefixes) {
            if (m_clsNameLookup)
                m_clsNameLookup->Clear();
            UpdateAllTableReferencesPrefix(showStatus, QStringLiteral("Updating Table Primary Key Prefixes"));
            UserInterface().ProcessEvents();
        }
        BuildNameLookup();
        const QString status = QStringLiteral("Updating All Reference Names");
        if (showStatus)
            SetStatus(status + QStringLiteral(" 0%"));
        const int32_t total = lngTableCount() + lngIndexCount();
        int32_t done = 0;
        UpdateAllTableNames(done, total, showStatus, status, false);
        UpdateAllIndexNames(done, total, showStatus, status, force);
        UserInterface().ProcessEvents();
        if (showStatus)
            SetStatus(status + QStringLiteral(" 100%"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::UpdateAllReferenceNames"));
    }
}

void CDatabaseSchema::UpdateAllTableNames(int32_t& done, int32_t total, bool showStatus,
                                          const QString& statusText, bool force)
{
    try {
        for (CTable* table : m_clsTables) {
            ++done;
            if (showStatus)
                SetStatusWithPercentage(statusText, done, total);
            table->UpdateTableName(force);
            CatchUp(done, 25);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::UpdateAllTableNames"));
    }
}

void CDatabaseSchema::UpdateAllIndexNames(int32_t& done, int32_t total, bool showStatus,
                                          const QString& statusText, bool force)
{
    try {
        for (CIndex* index : m_clsIndexes) {
            ++done;
            if (showStatus)
                SetStatusWithPercentage(statusText, done, total);
            index->UpdateIndexName(force);
            CatchUp(done, 25);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::UpdateAllIndexNames"));
    }
}

void CDatabaseSchema::RepairTableEndPointLocation(int32_t tableID)
{
    // Connector end points belong to foreign keys; snapshots never re-place them.
    (void)tableID;
}

// ---- Column changes -------------------------------------------------------------

bool CDatabaseSchema::ProcessChangedTableColumnReferences(int32_t tableID, int32_t columnIndex,
                                                          std::unique_ptr<CTable>& beforeImage,
                                                          bool takeSnapshot)
{
    if (m_blnProcessingColumnReferences)
        return true;
    m_blnProcessingColumnReferences = true;
    std::unique_ptr<CDatabaseSchema> snapshot;
    try {
        if (takeSnapshot)
            snapshot = TakeSnapshot();
        bool outcome = ProcessTableColumnNameChange(tableID, columnIndex);
        if (outcome)
            outcome = ProcessPrimaryKeyColumnChange(tableID, columnIndex);
        if (outcome)
            outcome = ProcessTableColumnDataTypeChange(tableID, columnIndex);
        if (outcome)
            outcome = ProcessConstraintColumnReOrder(tableID);
        RestoreDatabaseSchema(snapshot.get(), !outcome, true, true, false);
        snapshot.reset();
        if (outcome)
            m_blnDirty = true;
        else if (beforeImage)
            RestoreTable(tableID, *beforeImage);
        beforeImage.reset();
        m_blnProcessingColumnReferences = false;
        return outcome;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessChangedTableColumnReferences"));
        RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
        snapshot.reset();
        if (beforeImage)
            RestoreTable(tableID, *beforeImage);
        beforeImage.reset();
        m_blnProcessingColumnReferences = false;
        return false;
    }
}

bool CDatabaseSchema::CheckColumnPosition(int32_t tableIndex, int32_t columnIndex, CTable*& table) const
{
    table = clsTable(tableIndex);
    if (!table || !table->clsColumn(columnIndex))
        RaiseError(9, QStringLiteral("Subscript out of range"));
    return true;
}

bool CDatabaseSchema::ProcessTableColumnNameChange(int32_t tableID, int32_t columnIndex)
{
    try {
        // Foreign keys, unique constraints and views follow a column's new name
        // once the document holds them; indexes do now.
        return ProcessTableColumnNameChangeInIndexes(tableID, columnIndex);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessTableColumnNameChange"));
        return false;
    }
}

bool CDatabaseSchema::ProcessTableColumnNameChangeInIndexes(int32_t tableID, int32_t columnIndex)
{
    try {
        CTable* table = nullptr;
        CheckColumnPosition(GetTableIndexFromID(tableID), columnIndex, table);
        CColumn* column = table->clsColumn(columnIndex);
        const QString oldName = column->udtColumnProperties().strColumnNameBeforeEdit;
        const QString newName = column->strColumnName();
        bool result = true;
        for (CIndex* index : m_clsIndexes) {
            if (index->IsColumnReferenced(tableID, oldName) && !index->UpdateColumnName(tableID, oldName, newName))
                result = false;
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessTableColumnNameChangeInIndexes"));
        return false;
    }
}

bool CDatabaseSchema::ProcessPrimaryKeyColumnChange(int32_t tableID, int32_t columnIndex)
{
    try {
        const int32_t tableIndex = GetTableIndexFromID(tableID);
        CTable* table = nullptr;
        CheckColumnPosition(tableIndex, columnIndex, table);
        const ::udtColumnProperties record = table->clsColumn(columnIndex)->udtColumnProperties();
        if (record.blnPrimaryKeyBeforeEdit == record.blnPrimaryKey)
            return true;
        // A column leaving the key matters only to foreign keys that
        // reference the table's primary key.
        if (record.blnPrimaryKeyBeforeEdit)
            return true;
        return ProcessColumnChangeToPrimaryKey(tableIndex, columnIndex);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessPrimaryKeyColumnChange"));
        return false;
    }
}

bool CDatabaseSchema::ProcessColumnChangeToPrimaryKey(int32_t tableIndex, int32_t columnIndex)
{
    try {
        CTable* table = nullptr;
        CheckColumnPosition(tableIndex, columnIndex, table);
        QString message;
        if (!table->CanIAddAnotherPrimaryKeyColumn(columnIndex, message)) {
            MsgBox(message, vbOKOnly | vbExclamation, QStringLiteral("Primary Key Error"));
            return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessColumnChangeToPrimaryKey"));
        return false;
    }
}

bool CDatabaseSchema::ProcessTableColumnDataTypeChange(int32_t tableID, int32_t columnIndex)
{
    try {
        CTable* table = nullptr;
        CheckColumnPosition(GetTableIndexFromID(tableID), columnIndex, table);
        const ::udtColumnProperties record = table->clsColumn(columnIndex)->udtColumnProperties();
        if (IsSameText(record.strDataType, record.strDataTypeBeforeEdit, 0))
            return true;
        return ProcessIndexColumnDataTypeChange(tableID, columnIndex);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessTableColumnDataTypeChange"));
        return false;
    }
}

bool CDatabaseSchema::ProcessIndexColumnDataTypeChange(int32_t tableID, int32_t columnIndex)
{
    try {
        CTable* table = nullptr;
        CheckColumnPosition(GetTableIndexFromID(tableID), columnIndex, table);
        CColumn* column = table->clsColumn(columnIndex);
        const QString name = column->strColumnName();
        // A user-defined type is judged by the storage type behind it.
        const QString storageType = GetDataTypePhysicalStorageType(column->strDataType());
        for (CIndex* index : m_clsIndexes) {
            if (!index->IsColumnReferenced(tableID, name))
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

bool CDatabaseSchema::ProcessConstraintColumnReOrder(int32_t tableID)
{
    try {
        for (CIndex* index : IndexesOfTable(tableID))
            index->ProcessColumnOrderChange();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessConstraintColumnReOrder"));
        return false;
    }
}

// ---- Column deletion and substitution ------------------------------------------

bool CDatabaseSchema::RemoveTableColumnReferencesBeforeDelete(int32_t tableID, int32_t columnIndex)
{
    std::unique_ptr<CDatabaseSchema> snapshot;
    try {
        bool result = true;
        snapshot = TakeSnapshot();
        const int32_t tableIndex = GetTableIndexFromID(tableID);
        if (IsTableColumnReferenced(tableIndex, columnIndex)) {
            switch (SubstituteDeleteCancel()) {
            case 1:
                result = SubstituteAllTableColumnReferences(tableIndex, columnIndex);
                break;
            case 2:
                result = DeleteAllTableColumnReferences(tableIndex, columnIndex);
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
        int32_t answer = 3;
        if (std::unique_ptr<ISubstituteDeleteCancelDialog> dialog = TableDialogs().NewSubstituteDeleteCancel()) {
            dialog->ShowModal();
            answer = dialog->GetResult();
        }
        UserInterface().ProcessEvents();
        return answer;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SubstituteDeleteCancel"));
        return 3;
    }
}

bool CDatabaseSchema::SubstituteAllTableColumnReferences(int32_t tableIndex, int32_t columnIndex)
{
    try {
        int32_t substitute = 0;
        if (!GetSubstituteTableColumn(tableIndex, columnIndex, substitute))
            return false;
        return SubstituteTableColumnInAllIndexes(tableIndex, columnIndex, substitute);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SubstituteAllTableColumnReferences"));
        return false;
    }
}

bool CDatabaseSchema::DeleteAllTableColumnReferences(int32_t tableIndex, int32_t columnIndex)
{
    try {
        CTable* table = nullptr;
        CheckColumnPosition(tableIndex, columnIndex, table);
        const int32_t tableID = table->lngTableID();
        const QString name = table->clsColumn(columnIndex)->strColumnName();
        if (!ConfirmDeleteAllTableColumnReferences(tableIndex, columnIndex))
            return false;
        return DeleteIndexColumn(tableID, name);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteAllTableColumnReferences"));
        return false;
    }
}

bool CDatabaseSchema::ConfirmDeleteAllTableColumnReferences(int32_t tableIndex, int32_t columnIndex)
{
    try {
        // Only foreign keys have child columns.
        const bool onlyColumn = IsTableColumnOnlyColumnReferenced(tableIndex, columnIndex);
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

// Before a view column goes: its uses in the view's indexes, then in the
// views built on the view. No question is asked here.
bool CDatabaseSchema::DeleteAllViewColumnReferences(int32_t viewID, int32_t columnIndex)
{
    try {
        const int32_t position = GetViewIndexFromID(viewID);
        if (position == 0)
            return false;
        const CViewColumn* column = clsView(position)->clsColumn(columnIndex);
        if (!column)
            return false;
        const QString columnName = column->strColumnName();
        return DeleteIndexColumn(viewID, columnName) && DeleteViewColumn(viewID, columnName);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteAllViewColumnReferences"));
        return false;
    }
}

bool CDatabaseSchema::DeleteIndexColumn(int32_t objectID, const QString& columnName)
{
    try {
        bool result = true;
        int32_t position = 0;
        while (position < lngIndexCount()) {
            ++position;
            CIndex* index = m_clsIndexes.Item(position);
            if (!index->IsColumnReferenced(objectID, columnName))
                continue;
            // The index may leave the collection here; the same position is
            // examined again.
            result = index->DeleteColumn(objectID, columnName);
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

bool CDatabaseSchema::GetSubstituteTableColumn(int32_t tableIndex, int32_t columnIndex,
                                               int32_t& substituteColumnIndex)
{
    try {
        int32_t picked = 0;
        int32_t result = 2;
        if (std::unique_ptr<ISelectSubstituteColumnDialog> dialog = TableDialogs().NewSelectSubstituteColumn()) {
            dialog->SetFormValues(clsTable(tableIndex), columnIndex);
            dialog->ShowModal();
            result = dialog->GetResult();
            if (result == 1)
                dialog->GetFormValues(picked);
        }
        UserInterface().ProcessEvents();
        if (result != 1)
            return false;
        substituteColumnIndex = picked;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetSubstituteTableColumn"));
        return false;
    }
}

// ---- Column use ------------------------------------------------------------------

int32_t CDatabaseSchema::GetColumnReferenceCount(int32_t tableID, const QString& columnName)
{
    try {
        return GetColumnIndexReferenceCount(tableID, columnName);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetColumnReferenceCount"));
        return 0;
    }
}

int32_t CDatabaseSchema::GetColumnIndexReferenceCount(int32_t tableID, const QString& columnName)
{
    int32_t count = 0;
    try {
        for (const CIndex* index : IndexesOfTable(tableID)) {
            if (index->IsColumnReferenced(tableID, columnName))
                ++count;
        }
        return count;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetColumnIndexReferenceCount"));
        return count;
    }
}

QHash<QString, int32_t> CDatabaseSchema::GetColumnIndexReferenceCounts(int32_t tableID) const
{
    QHash<QString, int32_t> counts;
    try {
        // An index counts once for a name however many of its columns carry it.
        QSet<QString> names;
        for (const CIndex* index : IndexesOfTable(tableID)) {
            names.clear();
            for (int32_t i = 1; i <= index->lngColumnCount(); ++i)
                names.insert(SameTextKey(index->udtIndexColumn(i).strColumnName));
            for (const QString& name : names)
                ++counts[name];
        }
        return counts;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetColumnIndexReferenceCounts"));
        return counts;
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

bool CDatabaseSchema::IsTableColumnReferenced(int32_t tableIndex, int32_t columnIndex)
{
    try {
        CTable* table = nullptr;
        CheckColumnPosition(tableIndex, columnIndex, table);
        const int32_t tableID = table->lngTableID();
        const QString name = table->clsColumn(columnIndex)->strColumnName();
        return IsColumnReferencedByUniqueConstraint(tableID, name) || IsColumnReferencedByIndex(tableID, name);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsTableColumnReferenced"));
        return false;
    }
}

bool CDatabaseSchema::IsColumnReferencedByUniqueConstraint(int32_t tableID, const QString& columnName)
{
    try {
        int32_t position = 0;
        for (const CUniqueConstraint* constraint : m_clsUniqueConstraints) {
            if (constraint->IsTableColumnReferenced(tableID, columnName, position))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsColumnReferencedByUniqueConstraint"));
        return false;
    }
}

bool CDatabaseSchema::IsColumnReferencedByIndex(int32_t objectID, const QString& columnName)
{
    try {
        for (const CIndex* index : m_clsIndexes) {
            if (index->IsColumnReferenced(objectID, columnName))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsColumnReferencedByIndex"));
        return false;
    }
}

bool CDatabaseSchema::IsColumnReferencedByView(int32_t objectID, const QString& columnName)
{
    try {
        for (const CView* view : m_clsViews) {
            if (view->IsFromObjectColumnReferenced(objectID, columnName))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsColumnReferencedByView"));
        return false;
    }
}

bool CDatabaseSchema::IsTableColumnOnlyColumnReferenced(int32_t tableIndex, int32_t columnIndex)
{
    try {
        CTable* table = nullptr;
        CheckColumnPosition(tableIndex, columnIndex, table);
        return IsColumnOnlyColumnInReference(table->lngTableID(), table->clsColumn(columnIndex)->strColumnName());
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsTableColumnOnlyColumnReferenced"));
        return false;
    }
}

bool CDatabaseSchema::IsColumnOnlyColumnInReference(int32_t objectID, const QString& columnName)
{
    try {
        for (CIndex* index : m_clsIndexes) {
            if (index->IsColumnReferenced(objectID, columnName) && index->lngColumnCount() == 1)
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsColumnOnlyColumnInReference"));
        return false;
    }
}

// ---- Clustering ---------------------------------------------------------------------

bool CDatabaseSchema::IsTablesPrimaryKeyClustered(int32_t tableID, bool includeTable)
{
    try {
        const int32_t position = GetTableIndexFromID(tableID);
        if (position <= 0)
            return false;
        CTable* table = clsTable(position);
        if (table->blnBeingEdited() && !includeTable)
            return false;
        return table->udtTableProperties().udtPrimaryKey.enuIndexType == 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsTablesPrimaryKeyClustered"));
        return false;
    }
}

bool CDatabaseSchema::IsReferecedByClusteredIndex(int32_t objectID, bool includeIndexes)
{
    try {
        for (const CIndex* index : IndexesOfTable(objectID)) {
            if (index->blnBeingEdited() && !includeIndexes)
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

bool CDatabaseSchema::AreReferencesClustered(int32_t objectID, bool includeTable, bool includeIndexes,
                                             bool includeUniqueConstraints)
{
    try {
        if (IsReferecedByClusteredIndex(objectID, includeIndexes))
            return true;
        if (IsValidTableID(objectID)) {
            if (IsTablesPrimaryKeyClustered(objectID, includeTable))
                return true;
            return IsTableReferencedByClusteredUniqueConstraint(objectID, includeUniqueConstraints);
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AreReferencesClustered"));
        return true;
    }
}

bool CDatabaseSchema::ConfirmMakeTableIndexesNonClustered(int32_t tableID, const QString& tableName,
                                                          bool ask, bool includeTable, bool includeIndexes,
                                                          bool includeUniqueConstraints, bool& declined)
{
    declined = false;
    try {
        if (!ask)
            return true;
        if (!AreReferencesClustered(tableID, includeTable, includeIndexes, includeUniqueConstraints))
            return true;
        const QString prompt = QStringLiteral("The following Table already has a Clustered Index.") + CRLF
                               + QStringLiteral(" - ") + tableName + CRLF + CRLF
                               + QStringLiteral("It will be made Non-Clustered if you continue.") + CRLF
                               + QStringLiteral("Do you want to continue?");
        const int answer = MsgBox(prompt, vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Continue?"));
        UserInterface().ProcessEvents();
        if (answer == vbYes)
            return true;
        declined = true;
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ConfirmMakeTableIndexesNonClustered"));
        return false;
    }
}

bool CDatabaseSchema::MakeTableIndexesNonClustered(int32_t tableID, bool ask, bool includeTable,
                                                   bool includeIndexes, bool includeUniqueConstraints,
                                                   bool takeSnapshot)
{
    std::unique_ptr<CDatabaseSchema> snapshot;
    bool declined = false;
    bool result = false;
    try {
        const int32_t position = GetTableIndexFromID(tableID);
        if (position <= 0)
            return false;
        if (takeSnapshot)
            snapshot = TakeSnapshot();
        CTable* table = clsTable(position);
        if (ConfirmMakeTableIndexesNonClustered(tableID, table->strTableName(), ask, includeTable,
                                                includeIndexes, includeUniqueConstraints, declined)) {
            result = MakeTableIndexIndexesNonClustered(tableID, includeIndexes);
            if (result)
                result = MakeTableUniqueConstraintIndexesNonClustered(tableID, includeUniqueConstraints);
            if (result) {
                if (table->blnBeingEdited() && !includeTable)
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

bool CDatabaseSchema::MakeTableIndexIndexesNonClustered(int32_t tableID, bool includeIndexes)
{
    try {
        bool result = true;
        for (CIndex* index : m_clsIndexes) {
            if (index->lngParentTableID() != tableID)
                continue;
            if (index->blnBeingEdited() && !includeIndexes)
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
