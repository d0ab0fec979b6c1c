// Change propagation: a table's new name carried to everything built from
// it, the regeneration of every name, the connector end points of a table,
// column changes carried into the indexes, the substitution or deletion of a
// column's uses before it is deleted, and the clustering rules of a table.

#include "CDatabaseSchema.h"

#include "CCheckConstraint.h"
#include "CColumn.h"
#include "CDatabaseSchemaNameLookup.h"
#include "CForeignKey.h"
#include "CIndex.h"
#include "CRule.h"
#include "CTable.h"
#include "CTrigger.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "CViewColumn.h"
#include "ISchemaExplorer.h"
#include "ITableDialogs.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>

#include <algorithm>

namespace {

using textconstants::CRLF;

} // namespace

// ---- Table renames and the names built from others ------------------------------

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
        // The views' stored source names follow the previous root name.
        UpdateViewFromObjectNameReferences(tableID, enuSchemaObjectTable, previousRootName);
        RepairTableEndPointLocation(tableID);
        // Everything named after the table builds its name again.
        for (CUniqueConstraint* constraint : m_clsUniqueConstraints) {
            if (constraint->lngParentTableID() == tableID)
                constraint->UpdateUniqueConstraintName(false);
        }
        for (CForeignKey* key : m_clsForeignKeys) {
            if (key->lngChildTableID() == tableID || key->lngParentTableID() == tableID)
                key->UpdateForeignKeyName(false);
        }
        for (CIndex* index : IndexesOfTable(tableID))
            index->UpdateIndexName(false);
        for (CView* view : m_clsViews) {
            int32_t source = 0;
            if (view->IsFromObjectIDReferenced(tableID, source))
                view->UpdateViewName(false);
        }
        for (CTrigger* trigger : m_clsTriggers) {
            if (trigger->lngParentTableID() == tableID)
                trigger->UpdateTriggerName(false);
        }
        // Check constraints carry the table's full name too; they follow now
        // rather than at the next regeneration of every name.
        for (CCheckConstraint* constraint : m_clsCheckConstraints) {
            if (constraint->lngParentTableID() == tableID)
                constraint->UpdateCheckConstraintName(false);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessTableNameChange"));
    }
}

void CDatabaseSchema::UpdateAllReferenceNames(bool updatePrefixes, bool showStatus, bool force)
{
    const int32_t previousPointer = SetScreenMousePointer(vbHourglass);
    const auto restorePointer = qScopeGuard([previousPointer] { SetScreenMousePointer(previousPointer); });
    try {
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
        // One count runs over every kind, so the percentage goes from 0 to
        // 100 once.
        const int32_t total = lngTableCount() + lngViewCount() + lngForeignKeyCount() + lngUniqueConstraintCount()
                              + lngIndexCount() + lngTriggerCount() + lngCheckConstraintCount() + lngRuleCount();
        int32_t done = 0;
        UpdateAllTableNames(done, total, showStatus, status, false);
        UpdateAllUniqueConstraintNames(done, total, showStatus, status, force);
        UserInterface().ProcessEvents();
        UpdateAllForeignKeyNames(done, total, showStatus, status, force);
        UserInterface().ProcessEvents();
        UpdateAllTriggerNames(done, total, showStatus, status, force);
        UserInterface().ProcessEvents();
        UpdateAllRuleNames(done, total, showStatus, status);
        UserInterface().ProcessEvents();
        UpdateAllIndexNames(done, total, showStatus, status, force);
        UserInterface().ProcessEvents();
        UpdateAllCheckConstraintNames(done, total, showStatus, status, force);
        UserInterface().ProcessEvents();
        UpdateAllViewNames(done, total, showStatus, status, force);
        UserInterface().ProcessEvents();
        if (showStatus)
            SetStatus(status + QStringLiteral(" 100%"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::UpdateAllReferenceNames"));
    }
}

namespace {

// One pass of the regeneration: every object of a collection in order, the
// running count and the status moved on for each, pending events every 25.
template <typename T, typename Rename>
void RenameEvery(const CSchemaObjectList<T>& objects, int32_t& done, int32_t total, bool showStatus,
                 const QString& statusText, const QString& procedure, Rename rename)
{
    try {
        for (T* object : objects) {
            ++done;
            if (showStatus)
                SetStatusWithPercentage(statusText, done, total);
            rename(*object);
            CatchUp(done, 25);
        }
    } catch (...) {
        ReportFailure(procedure);
    }
}

} // namespace

void CDatabaseSchema::UpdateAllTableNames(int32_t& done, int32_t total, bool showStatus,
                                          const QString& statusText, bool force)
{
    RenameEvery(m_clsTables, done, total, showStatus, statusText, QStringLiteral("CDatabaseSchema::UpdateAllTableNames"),
                [force](CTable& table) { table.UpdateTableName(force); });
}

void CDatabaseSchema::UpdateAllUniqueConstraintNames(int32_t& done, int32_t total, bool showStatus,
                                                     const QString& statusText, bool force)
{
    RenameEvery(m_clsUniqueConstraints, done, total, showStatus, statusText,
                QStringLiteral("CDatabaseSchema::UpdateAllUniqueConstraintNames"),
                [force](CUniqueConstraint& constraint) { constraint.UpdateUniqueConstraintName(force); });
}

void CDatabaseSchema::UpdateAllForeignKeyNames(int32_t& done, int32_t total, bool showStatus,
                                               const QString& statusText, bool force)
{
    RenameEvery(m_clsForeignKeys, done, total, showStatus, statusText,
                QStringLiteral("CDatabaseSchema::UpdateAllForeignKeyNames"),
                [force](CForeignKey& key) { key.UpdateForeignKeyName(force); });
}

void CDatabaseSchema::UpdateAllTriggerNames(int32_t& done, int32_t total, bool showStatus,
                                            const QString& statusText, bool force)
{
    RenameEvery(m_clsTriggers, done, total, showStatus, statusText, QStringLiteral("CDatabaseSchema::UpdateAllTriggerNames"),
                [force](CTrigger& trigger) { trigger.UpdateTriggerName(force); });
}

void CDatabaseSchema::UpdateAllRuleNames(int32_t& done, int32_t total, bool showStatus, const QString& statusText)
{
    // Writing the name back repairs an invalid one and reports a change.
    RenameEvery(m_clsRules, done, total, showStatus, statusText, QStringLiteral("CDatabaseSchema::UpdateAllRuleNames"),
                [](CRule& rule) { rule.setStrRuleName(rule.strRuleName()); });
}

void CDatabaseSchema::UpdateAllIndexNames(int32_t& done, int32_t total, bool showStatus,
                                          const QString& statusText, bool force)
{
    RenameEvery(m_clsIndexes, done, total, showStatus, statusText, QStringLiteral("CDatabaseSchema::UpdateAllIndexNames"),
                [force](CIndex& index) { index.UpdateIndexName(force); });
}

void CDatabaseSchema::UpdateAllCheckConstraintNames(int32_t& done, int32_t total, bool showStatus,
                                                    const QString& statusText, bool force)
{
    RenameEvery(m_clsCheckConstraints, done, total, showStatus, statusText,
                QStringLiteral("CDatabaseSchema::UpdateAllCheckConstraintNames"),
                [force](CCheckConstraint& constraint) { constraint.UpdateCheckConstraintName(force); });
}

void CDatabaseSchema::UpdateAllViewNames(int32_t& done, int32_t total, bool showStatus,
                                         const QString& statusText, bool force)
{
    RenameEvery(m_clsViews, done, total, showStatus, statusText, QStringLiteral("CDatabaseSchema::UpdateAllViewNames"),
                [force](CView& view) { view.UpdateViewName(force); });
}

// ---- Connector end points of a table --------------------------------------------

void CDatabaseSchema::RepairTableEndPointLocation(int32_t tableID)
{
    try {
        // Snapshots never draw: their end points stay as copied.
        if (m_blnCopy)
            return;
        int32_t position = 0;
        for (CForeignKey* key : m_clsForeignKeys) {
            ++position;
            if (key->lngParentTableID() == tableID || key->lngChildTableID() == tableID)
                key->RepairTableEndPointLocation();
            CatchUp(position, 25);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RepairTableEndPointLocation"));
    }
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
