// The document's foreign keys and unique constraints: both collections in
// creation order, lookups, the ordinal of a key between two tables, the
// clustering rules as far as unique constraints take part, deleting keys and
// constraints, and the resolution of the foreign keys that reference a
// unique constraint whose columns change.

#include "CDatabaseSchema.h"

#include "CColumn.h"
#include "CDatabaseSchemaNameLookup.h"
#include "CDatabaseSchemaKinds.h"
#include "CForeignKey.h"
#include "CTable.h"
#include "CUniqueConstraint.h"
#include "IKeyEditors.h"
#include "IUserInterface.h"
#include "ISchemaExplorer.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

namespace {

const QString CRLF = QStringLiteral("\r\n");

} // namespace

// ---- foreign-key collection -----------------------------------------------

CForeignKey* CDatabaseSchema::clsForeignKey(int32_t lngIndex) const
{
    return ItemOrFailure(m_clsForeignKeys, lngIndex, QStringLiteral("CDatabaseSchema::clsForeignKey::Get"), true);
}

int32_t CDatabaseSchema::GetForeignKeyIndexFromID(int32_t lngForeignKeyID) const
{
    return IndexFromIDOrReport(m_clsForeignKeys, lngForeignKeyID,
                               QStringLiteral("CDatabaseSchema::GetForeignKeyIndexFromID"), QStringLiteral("Foreign Key"));
}

bool CDatabaseSchema::IsValidForeignKeyID(int32_t lngForeignKeyID, int32_t& lngIndex) const
{
    return m_clsForeignKeys.IsValidID(lngForeignKeyID, lngIndex);
}

int32_t CDatabaseSchema::AppendForeignKey(std::unique_ptr<CForeignKey> fkKey)
{
    return m_clsForeignKeys.Append(std::move(fkKey));
}

std::unique_ptr<CForeignKey> CDatabaseSchema::RemoveForeignKeyAt(int32_t lngIndex)
{
    return m_clsForeignKeys.RemoveAt(lngIndex);
}

int32_t CDatabaseSchema::GetTableForeignKeyReferenceCount(int32_t lngChildTableID, int32_t lngParentTableID,
                                                          int32_t lngForeignKeyID) const
{
    int32_t count = 0;
    try {
        for (const CForeignKey* key : m_clsForeignKeys) {
            if (key->lngChildTableID() == lngChildTableID && key->lngParentTableID() == lngParentTableID)
                ++count;
            if (key->lngForeignKeyID() == lngForeignKeyID)
                break;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetTableForeignKeyReferenceCount"));
    }
    return count;
}

bool CDatabaseSchema::ConfirmDeleteForeignKey(bool blnConfirm, const QString& strName)
{
    if (!blnConfirm)
        return true;
    return MsgBox(QStringLiteral("Delete Foreign Key: ") + strName + CRLF + QStringLiteral("Are you sure?"),
                  vbYesNo | vbDefaultButton2, QStringLiteral("Delete Foreign Key"))
           == vbYes;
}

bool CDatabaseSchema::DeleteForeignKey(int32_t lngForeignKeyID, bool& blnConfirm, bool blnTakeSnapshot,
                                       bool blnUpdatePrefix)
{
    std::unique_ptr<CDatabaseSchema> snapshot;
    bool result = false;
    try {
        const int32_t index = GetForeignKeyIndexFromID(lngForeignKeyID);
        if (index == 0)
            return false;
        CForeignKey* key = clsForeignKey(index);
        if (!ConfirmDeleteForeignKey(blnConfirm, key->strForeignKeyName())) {
            blnConfirm = false;
            return false;
        }
        blnConfirm = true;
        if (blnTakeSnapshot)
            snapshot = TakeSnapshot();
        const int32_t parentTableID = key->lngParentTableID();
        const int32_t childTableID = key->lngChildTableID();
        DeleteNameLookupObject(lngForeignKeyID);
        std::unique_ptr<CForeignKey> removed = RemoveForeignKeyAt(index);
        removed->Clear();
        removed.reset();
        // Later keys between the same two tables move up one ordinal.
        for (int32_t i = index; i <= lngForeignKeyCount(); ++i) {
            CForeignKey* later = m_clsForeignKeys.Item(i);
            if (later->lngChildTableID() == childTableID && later->lngParentTableID() == parentTableID)
                later->setLngReferenceCount(later->lngReferenceCount() - 1);
        }
        if (blnUpdatePrefix)
            UpdateTableReferencesPrefix(childTableID, true);
        int32_t tableIndex = 0;
        if (IsValidTableID(parentTableID, tableIndex))
            clsTable(tableIndex)->ResetColumnReferenceCounts();
        if (IsValidTableID(childTableID, tableIndex))
            clsTable(tableIndex)->ResetColumnReferenceCounts();
        ISchemaExplorer* explorer = nullptr;
        if (GetTargetFormSchemaExplorer(explorer) && explorer)
            explorer->RemoveSchemaExplorerObject(enuSchemaObjectForeignKey, lngForeignKeyID);
        setBlnDirty(true);
        result = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteForeignKey"));
        result = false;
    }
    if (snapshot)
        RestoreDatabaseSchema(snapshot.get(), !result, true, true, false);
    return result;
}

// ---- unique-constraint collection ----------------------------------------------

CUniqueConstraint* CDatabaseSchema::clsUniqueConstraint(int32_t lngIndex) const
{
    return ItemOrFailure(m_clsUniqueConstraints, lngIndex, QStringLiteral("CDatabaseSchema::clsUniqueConstraint::Get"),
                         true);
}

int32_t CDatabaseSchema::GetUniqueConstraintIndexFromID(int32_t lngUniqueConstraintID) const
{
    return IndexFromIDOrReport(m_clsUniqueConstraints, lngUniqueConstraintID,
                               QStringLiteral("CDatabaseSchema::GetUniqueConstraintIndexFromID"),
                               QStringLiteral("Unique Constraint"));
}

bool CDatabaseSchema::IsValidUniqueConstraintID(int32_t lngUniqueConstraintID, int32_t& lngIndex) const
{
    return m_clsUniqueConstraints.IsValidID(lngUniqueConstraintID, lngIndex);
}

int32_t CDatabaseSchema::AppendUniqueConstraint(std::unique_ptr<CUniqueConstraint> ucConstraint)
{
    return m_clsUniqueConstraints.Append(std::move(ucConstraint));
}

std::unique_ptr<CUniqueConstraint> CDatabaseSchema::RemoveUniqueConstraintAt(int32_t lngIndex)
{
    return m_clsUniqueConstraints.RemoveAt(lngIndex);
}

CUniqueConstraint* CDatabaseSchema::GetUniqueConstraintFromName(const QString& strName, bool blnCompareFullNames,
                                                                int32_t lngExcludeID) const
{
    try {
        int32_t i = 0;
        for (CUniqueConstraint* constraint : m_clsUniqueConstraints) {
            const QString name = blnCompareFullNames ? constraint->strUniqueConstraintName()
                                                     : constraint->udtUniqueConstraintProperties().strRootName;
            if (IsSameText(name, strName, 1) && constraint->lngUniqueConstraintID() != lngExcludeID)
                return constraint;
            CatchUp(++i, 25);
        }
        if (!m_blnLoadingSchema)
            WriteLog(QStringLiteral("CDatabaseSchema::GetUniqueConstraintFromName().  Error.") + CRLF
                         + QStringLiteral("Unique Constraint Not Found: ") + strName,
                     true);
        return nullptr;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetUniqueConstraintFromName"));
        return nullptr;
    }
}

bool CDatabaseSchema::DoesTableHaveAUniqueColumn(int32_t lngTableID, int32_t& lngIndex) const
{
    lngIndex = 0;
    try {
        if (GetTableIndexFromID(lngTableID) <= 0)
            return false;
        int32_t i = 0;
        for (const CUniqueConstraint* constraint : m_clsUniqueConstraints) {
            ++i;
            if (constraint->lngParentTableID() == lngTableID) {
                lngIndex = i;
                return true;
            }
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DoesTableHaveAUniqueColumn"));
        return false;
    }
}

// ---- clustering ---------------------------------------------------------------------

int32_t CDatabaseSchema::GetNonClusteredUniqueConstraintCount(int32_t lngTableID) const
{
    int32_t count = 0;
    for (const CUniqueConstraint* constraint : m_clsUniqueConstraints)
        if (constraint->lngParentTableID() == lngTableID && constraint->udtUniqueConstraintProperties().enuIndexType == 1)
            ++count;
    return count;
}

bool CDatabaseSchema::IsTableReferencedByClusteredUniqueConstraint(int32_t lngTableID,
                                                                   bool blnIncludeUniqueConstraints)
{
    try {
        for (const CUniqueConstraint* constraint : m_clsUniqueConstraints) {
            if (constraint->blnBeingEdited() && !blnIncludeUniqueConstraints)
                continue;
            if (constraint->lngParentTableID() != lngTableID)
                continue;
            if (constraint->udtUniqueConstraintProperties().enuIndexType == 0)
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsTableReferencedByClusteredUniqueConstraint"));
        return true;
    }
}

bool CDatabaseSchema::MakeTableUniqueConstraintIndexesNonClustered(int32_t lngTableID,
                                                                   bool blnIncludeUniqueConstraints)
{
    bool result = true;
    try {
        for (CUniqueConstraint* constraint : m_clsUniqueConstraints) {
            if (!result)
                break;
            if (constraint->lngParentTableID() != lngTableID)
                continue;
            if (constraint->blnBeingEdited() && !blnIncludeUniqueConstraints)
                continue;
            result = constraint->SetIndexType(1, false, true);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::MakeTableUniqueConstraintIndexesNonClustered"));
        result = false;
    }
    return result;
}

// ---- deleting unique constraints --------------------------------------------------

bool CDatabaseSchema::IsUniqueConstraintReferencedByForeignKey(int32_t lngUniqueConstraintID, bool /*blnFlag*/) const
{
    for (const CForeignKey* key : m_clsForeignKeys)
        if (key->lngConstraintID() == lngUniqueConstraintID)
            return true;
    return false;
}

bool CDatabaseSchema::DeleteForeignKeysUsingUniqueConstraint(int32_t lngUniqueConstraintID, bool blnConfirm)
{
    try {
        for (int32_t i = lngForeignKeyCount(); i >= 1; --i) {
            CForeignKey* key = m_clsForeignKeys.Item(i);
            if (key->lngConstraintID() != lngUniqueConstraintID)
                continue;
            bool confirm = blnConfirm;
            if (!DeleteForeignKey(key->lngForeignKeyID(), confirm, false, true))
                return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteForeignKeysUsingUniqueConstraint"));
        return false;
    }
}

bool CDatabaseSchema::DeleteUniqueConstraint(int32_t lngUniqueConstraintID, bool blnConfirm, bool blnTakeSnapshot)
{
    std::unique_ptr<CDatabaseSchema> snapshot;
    bool result = false;
    try {
        const int32_t index = GetUniqueConstraintIndexFromID(lngUniqueConstraintID);
        if (index == 0)
            return false;
        CUniqueConstraint* constraint = clsUniqueConstraint(index);
        if (blnConfirm
            && MsgBox(QStringLiteral("Delete Unique Constraint: ") + constraint->strUniqueConstraintName() + CRLF
                          + QStringLiteral("Are you sure?"),
                      vbYesNo | vbDefaultButton2, QStringLiteral("Delete Unique Constraint"))
                   != vbYes)
            return false;
        if (blnTakeSnapshot)
            snapshot = TakeSnapshot();
        const int32_t tableID = constraint->lngParentTableID();
        if (DeleteForeignKeysUsingUniqueConstraint(lngUniqueConstraintID, false)) {
            DeleteNameLookupObject(lngUniqueConstraintID);
            std::unique_ptr<CUniqueConstraint> removed = RemoveUniqueConstraintAt(GetUniqueConstraintIndexFromID(lngUniqueConstraintID));
            if (removed)
                removed->Clear();
            removed.reset();
            int32_t tableIndex = 0;
            if (IsValidTableID(tableID, tableIndex)) {
                clsTable(tableIndex)->ResetColumnReferenceCounts();
                clsTable(tableIndex)->DeleteDisplayBuffer();
                RepairTableEndPointLocation(tableID);
            }
            ISchemaExplorer* explorer = nullptr;
            if (GetTargetFormSchemaExplorer(explorer) && explorer)
                explorer->RemoveSchemaExplorerObject(enuSchemaObjectUniqueConstraint, lngUniqueConstraintID);
            setBlnDirty(true);
            result = true;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteUniqueConstraint"));
        result = false;
    }
    if (snapshot)
        RestoreDatabaseSchema(snapshot.get(), !result, true, true, false);
    return result;
}

// ---- unique-constraint column changes -------------------------------------------

bool CDatabaseSchema::ProcessNewUniqueConstraintColumnReferences(int32_t lngUniqueConstraintID, int32_t lngColumnIndex)
{
    if (m_blnProcessingUniqueConstraintColumnChange)
        return true;
    m_blnProcessingUniqueConstraintColumnChange = true;
    bool result = false;
    std::unique_ptr<CDatabaseSchema> snapshot;
    std::unique_ptr<IKeyColumnResolutionDialog> dialog;
    try {
        if (!IsUniqueConstraintReferencedByForeignKey(lngUniqueConstraintID, false)) {
            m_blnProcessingUniqueConstraintColumnChange = false;
            return true;
        }
        snapshot = TakeSnapshot();
        if (IKeyDialogFactory* factory = KeyDialogFactory())
            dialog = factory->NewProcessAddedUniqueConstraintColumnReferences();
        int32_t dialogResult = 2;
        if (dialog) {
            dialog->SetFormValues(this, lngUniqueConstraintID, lngColumnIndex);
            dialog->Show();
            UserInterface().ProcessEvents();
            dialogResult = dialog->GetResult();
        }
        if (dialogResult == 1) {
            const int32_t index = GetUniqueConstraintIndexFromID(lngUniqueConstraintID);
            CUniqueConstraint* constraint = clsUniqueConstraint(index);
            CTable* table = constraint ? constraint->tblParentTable() : nullptr;
            CColumn* column = table ? table->clsColumn(lngColumnIndex) : nullptr;
            if (column)
                result = constraint->AddColumn(constraint->lngParentTableID(), column->strColumnName());
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessNewUniqueConstraintColumnReferences"));
        result = false;
    }
    if (snapshot)
        RestoreDatabaseSchema(snapshot.get(), !result, true, true, false);
    dialog.reset();
    m_blnProcessingUniqueConstraintColumnChange = false;
    return result;
}

bool CDatabaseSchema::ProcessDeletedUniqueConstraintColumn(int32_t lngUniqueConstraintID, int32_t lngColumnIndex)
{
    if (m_blnProcessingUniqueConstraintColumnChange)
        return true;
    m_blnProcessingUniqueConstraintColumnChange = true;
    bool result = false;
    std::unique_ptr<CDatabaseSchema> snapshot;
    try {
        if (!IsUniqueConstraintReferencedByForeignKey(lngUniqueConstraintID, false)) {
            m_blnProcessingUniqueConstraintColumnChange = false;
            return true;
        }
        snapshot = TakeSnapshot();
        const int32_t index = GetUniqueConstraintIndexFromID(lngUniqueConstraintID);
        const int32_t choice = SubstituteDeleteCancel();
        if (choice == 1)
            result = SubstituteUniqueConstraintColumnReferencesAndDelete(index, lngColumnIndex);
        else if (choice == 2)
            result = DeleteUniqueConstraintColumnReferencesAndDelete(index, lngColumnIndex);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessDeletedUniqueConstraintColumn"));
        result = false;
    }
    if (snapshot)
        RestoreDatabaseSchema(snapshot.get(), !result, true, true, false);
    m_blnProcessingUniqueConstraintColumnChange = false;
    return result;
}

bool CDatabaseSchema::DeleteUniqueConstraintColumnReferencesAndDelete(int32_t lngConstraintIndex, int32_t lngColumnIndex)
{
    bool result = true;
    try {
        CUniqueConstraint* constraint = clsUniqueConstraint(lngConstraintIndex);
        CTable* table = constraint ? constraint->tblParentTable() : nullptr;
        if (!table)
            RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
        const int32_t constraintID = constraint->lngUniqueConstraintID();
        const int32_t tableID = constraint->lngParentTableID();
        const QString columnName = table->clsColumn(lngColumnIndex)->strColumnName();
        if (constraint->lngColumnCount() == 1) {
            const int answer = MsgBox(
                QStringLiteral("This Unique Constraint only has one column.") + CRLF
                    + QStringLiteral("Deleting this column will cause any referencing ")
                    + QStringLiteral("Foreign Key Constraints to be deleted.") + CRLF + CRLF
                    + QStringLiteral("Are you sure you want to do this?"),
                vbYesNo | vbQuestion | vbDefaultButton1, QStringLiteral("Delete ") + columnName + QStringLiteral("?"));
            if (answer != vbYes)
                return false;
            result = DeleteForeignKeysUsingUniqueConstraint(constraintID, false);
        } else {
            for (int32_t i = 1; i <= lngForeignKeyCount(); ++i) {
                CForeignKey* key = m_clsForeignKeys.Item(i);
                int32_t pairIndex = 0;
                if (key->lngConstraintID() != constraintID || !key->IsTableColumnReferenced(tableID, columnName, pairIndex))
                    continue;
                result = key->DeleteColumn(tableID, columnName);
                if (!result)
                    break;
                --i;
            }
        }
        if (result) {
            const int32_t index = GetUniqueConstraintIndexFromID(constraintID);
            CUniqueConstraint* current = clsUniqueConstraint(index);
            result = current && current->DeleteColumn(tableID, columnName);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteUniqueConstraintColumnReferencesAndDelete"));
        result = false;
    }
    return result;
}

bool CDatabaseSchema::SubstituteUniqueConstraintColumnReferencesAndDelete(int32_t lngConstraintIndex,
                                                                          int32_t lngColumnIndex)
{
    try {
        CUniqueConstraint* constraint = clsUniqueConstraint(lngConstraintIndex);
        if (!constraint)
            RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
        const int32_t constraintID = constraint->lngUniqueConstraintID();
        if (!SubstituteUniqueConstraintColumnReferences(lngConstraintIndex, lngColumnIndex))
            return false;
        constraint = clsUniqueConstraint(GetUniqueConstraintIndexFromID(constraintID));
        CTable* table = constraint ? constraint->tblParentTable() : nullptr;
        if (!table)
            return false;
        return constraint->DeleteColumn(constraint->lngParentTableID(), table->clsColumn(lngColumnIndex)->strColumnName());
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SubstituteUniqueConstraintColumnReferencesAndDelete"));
        return false;
    }
}

bool CDatabaseSchema::SubstituteUniqueConstraintColumnReferences(int32_t lngConstraintIndex, int32_t lngColumnIndex)
{
    try {
        CUniqueConstraint* constraint = clsUniqueConstraint(lngConstraintIndex);
        if (!constraint)
            RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
        const int32_t tableID = constraint->lngParentTableID();
        const int32_t constraintID = constraint->lngUniqueConstraintID();
        int32_t substitute = 0;
        if (!GetSubstituteTableColumn(GetTableIndexFromID(tableID), lngColumnIndex, substitute))
            return false;
        CTable* table = constraint->tblParentTable();
        if (!table || !table->clsColumn(substitute))
            return false;
        const QString substituteName = table->clsColumn(substitute)->strColumnName();
        int32_t place = 0;
        if (constraint->IsTableColumnReferenced(tableID, substituteName, place)) {
            MsgBox(QStringLiteral("You cannot choose a column that is already Unique."), vbOKOnly | vbInformation,
                   QStringLiteral("Substitute Error"));
            return false;
        }
        bool result = true;
        for (CForeignKey* key : m_clsForeignKeys) {
            if (!result)
                break;
            if (key->lngConstraintID() == constraintID)
                result = key->SubstituteColumn(tableID, lngColumnIndex, substitute);
        }
        if (result)
            result = constraint->AddColumn(tableID, substituteName);
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SubstituteUniqueConstraintColumnReferences"));
        return false;
    }
}

void CDatabaseSchema::ProcessUniqueConstraintNameChange(CUniqueConstraint* ucConstraint, const QString& strOldRootName)
{
    try {
        if (!ucConstraint)
            return;
        const int32_t id = ucConstraint->lngUniqueConstraintID();
        if (!ucConstraint->blnBeingEdited())
            AddToNameLookup(id, ucConstraint->strUniqueConstraintName(), QString());
        SyncronizeObjectName(enuSchemaObjectUniqueConstraint, id, ucConstraint->strUniqueConstraintName(), QString(),
                             ucConstraint->blnBeingEdited());
        const QString newRootName = ucConstraint->udtUniqueConstraintProperties().strRootName;
        for (CForeignKey* key : m_clsForeignKeys) {
            if (key->lngConstraintID() == id
                || (key->lngConstraintID() == 0 && IsSameText(key->strConstraintRootName(), strOldRootName, 1)))
                key->UpdateConstraintName(id, strOldRootName, newRootName);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessUniqueConstraintNameChange"));
    }
}

bool CDatabaseSchema::GetSubstituteTableColumnByDataType(const QString& strColumnName, const QString& strDataType,
                                                         int32_t lngTableIndex, int32_t& lngColumnIndex)
{
    try {
        IKeyDialogFactory* factory = KeyDialogFactory();
        ISubstituteColumnByDataTypePicker* picker = factory ? factory->SubstituteColumnByDataTypePicker() : nullptr;
        if (!picker)
            return false;
        int32_t position = 0;
        if (!picker->GetSubstituteTableColumnByDataType(this, strColumnName, strDataType, lngTableIndex, position))
            return false;
        lngColumnIndex = position;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetSubstituteTableColumnByDataType"));
        return false;
    }
}

// ---- snapshots --------------------------------------------------------------------

void CDatabaseSchema::CopyForeignKeys(const CDatabaseSchema& dbsSource)
{
    try {
        ClearForeignKeys();
        AppendSchemaObjectCopies(m_clsForeignKeys, dbsSource.m_clsForeignKeys, this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyForeignKeys"));
    }
}

void CDatabaseSchema::CopyUniqueConstraints(const CDatabaseSchema& dbsSource)
{
    try {
        ClearUniqueConstraints();
        AppendSchemaObjectCopies(m_clsUniqueConstraints, dbsSource.m_clsUniqueConstraints, this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyUniqueConstraints"));
    }
}

void CDatabaseSchema::ClearForeignKeys()
{
    m_clsForeignKeys.Clear();
}

void CDatabaseSchema::ClearUniqueConstraints()
{
    m_clsUniqueConstraints.Clear();
}

// A key or constraint may be running one of its own operations when the
// document is put back: objects at positions that both hold are refilled in
// place instead of being released.
void CDatabaseSchema::RestoreForeignKeys(const CDatabaseSchema& dbsSnapshot)
{
    try {
        RefillSchemaObjects(m_clsForeignKeys, dbsSnapshot.m_clsForeignKeys, this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreForeignKeys"));
    }
}

void CDatabaseSchema::RestoreUniqueConstraints(const CDatabaseSchema& dbsSnapshot)
{
    try {
        RefillSchemaObjects(m_clsUniqueConstraints, dbsSnapshot.m_clsUniqueConstraints, this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreUniqueConstraints"));
    }
}
