// Column changes of a table carried into what uses the column: the dispatch
// with its guard, snapshot and before-image, then a new name (foreign keys,
// unique constraints, indexes, views), a column joining or leaving the
// primary key, a new data type or size, and the table's column order.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaColumnChangesInternal.h"
#include "CDatabaseSchemaLookups.h"
#include "CDatabaseSchemaReferenceCountsInternal.h"
#include "CDatabaseSchemaState.h"

#include "CColumn.h"
#include "CForeignKey.h"
#include "CIndex.h"
#include "CTable.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "IKeyDialogs.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>

namespace {

using textconstants::CRLF;

// The name the column had before the edit and the one it has now.
void ReadColumnRename(const CTable* table, int32_t columnIndex, QString& oldName, QString& newName)
{
    const CColumn* column = table->clsColumn(columnIndex);
    oldName = column->udtColumnProperties().strColumnNameBeforeEdit;
    newName = column->strColumnName();
}

} // namespace

// ---- The dispatch -----------------------------------------------------------------

// A column edit or move carried to what uses the column: name, primary-key
// membership, data type, order, in that order. Nested calls answer True
// at once. The before-image is always released (the caller's pointer ends
// empty), except when a nested call returns at once; with takeSnapshot a
// refusal puts the document and the table back as before the edit.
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
        bool outcome = DocumentColumnChanges::ProcessTableColumnNameChange(*this, tableID, columnIndex);
        if (outcome)
            outcome = DocumentColumnChanges::ProcessPrimaryKeyColumnChange(*this, tableID, columnIndex);
        if (outcome)
            outcome = DocumentColumnChanges::ProcessTableColumnDataTypeChange(*this, tableID, columnIndex);
        if (outcome)
            outcome = DocumentColumnChanges::ProcessConstraintColumnReOrder(*this, tableID);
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

// ---- A new name -----------------------------------------------------------------------
// Each member visits every object even after one refused, and answers False
// when any update did.

bool DocumentColumnChanges::ProcessTableColumnNameChange(CDatabaseSchema& document, int32_t tableID,
                                                         int32_t columnIndex)
{
    try {
        return ProcessTableColumnNameChangeInForeignKeys(document, tableID, columnIndex)
               && ProcessTableColumnNameChangeInUniqueConstraints(document, tableID, columnIndex)
               && ProcessTableColumnNameChangeInIndexes(document, tableID, columnIndex)
               && ProcessTableColumnNameChangeInViews(document, tableID, columnIndex);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessTableColumnNameChange"));
        return false;
    }
}


bool DocumentColumnChanges::ProcessTableColumnNameChangeInForeignKeys(CDatabaseSchema& document,
                                                                      int32_t tableID, int32_t columnIndex)
{
    try {
        QString oldName;
        QString newName;
        CTable* table = nullptr;
        document.CheckColumnPosition(document.GetTableIndexFromID(tableID), columnIndex, table);
        ReadColumnRename(table, columnIndex, oldName, newName);
        bool result = true;
        for (CForeignKey* key : document.m_clsForeignKeys) {
            int32_t pair = 0;
            if (key->IsTableColumnReferenced(tableID, oldName, pair)
                && !key->UpdateColumnName(tableID, oldName, newName))
                result = false;
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessTableColumnNameChangeInForeignKeys"));
        return false;
    }
}

bool DocumentColumnChanges::ProcessTableColumnNameChangeInUniqueConstraints(CDatabaseSchema& document,
                                                                            int32_t tableID,
                                                                            int32_t columnIndex)
{
    try {
        QString oldName;
        QString newName;
        CTable* table = nullptr;
        document.CheckColumnPosition(document.GetTableIndexFromID(tableID), columnIndex, table);
        ReadColumnRename(table, columnIndex, oldName, newName);
        bool result = true;
        for (CUniqueConstraint* constraint : document.m_clsUniqueConstraints) {
            int32_t place = 0;
            if (constraint->IsTableColumnReferenced(tableID, oldName, place)
                && !constraint->UpdateColumnName(tableID, oldName, newName))
                result = false;
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessTableColumnNameChangeInUniqueConstraints"));
        return false;
    }
}

bool DocumentColumnChanges::ProcessTableColumnNameChangeInIndexes(CDatabaseSchema& document, int32_t tableID,
                                                                  int32_t columnIndex)
{
    try {
        QString oldName;
        QString newName;
        CTable* table = nullptr;
        document.CheckColumnPosition(document.GetTableIndexFromID(tableID), columnIndex, table);
        ReadColumnRename(table, columnIndex, oldName, newName);
        bool result = true;
        for (CIndex* index : document.m_clsIndexes) {
            if (index->IsColumnReferenced(tableID, oldName) && !index->UpdateColumnName(tableID, oldName, newName))
                result = false;
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessTableColumnNameChangeInIndexes"));
        return false;
    }
}

// A view passes the new name on to the views built on it and to its own
// indexes (ProcessViewColumnNameChange), each level under its own snapshot.
bool DocumentColumnChanges::ProcessTableColumnNameChangeInViews(CDatabaseSchema& document, int32_t tableID,
                                                                int32_t columnIndex)
{
    try {
        QString oldName;
        QString newName;
        CTable* table = nullptr;
        document.CheckColumnPosition(document.GetTableIndexFromID(tableID), columnIndex, table);
        ReadColumnRename(table, columnIndex, oldName, newName);
        bool result = true;
        const int32_t count = document.lngViewCount();
        for (int32_t position = 1; position <= count && position <= document.lngViewCount(); ++position) {
            CView* view = document.m_clsViews.Item(position);
            if (view->IsFromObjectColumnReferenced(tableID, oldName)
                && !view->UpdateFromObjectColumnName(tableID, oldName, newName))
                result = false;
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessTableColumnNameChangeInViews"));
        return false;
    }
}

// ---- A view column's new name ------------------------------------------------------

// A letter-case change alone counts as a rename. A chain of views built on
// views is carried level by level under the one snapshot the first level
// takes: a step that refuses fails every level above it, and the first level
// puts the whole chain back; the new name is stored only when every step
// succeeded.
// Carries a view column's rename to the views built on the view and to
// its indexes; true when the new name may be stored.
bool CDatabaseSchema::ProcessViewColumnNameChange(int32_t viewID, const QString& oldName, const QString& newName)
{
    if (IsSameText(oldName, newName, 0))
        return true;
    std::unique_ptr<CDatabaseSchema> snapshot;
    const bool firstLevel = m_state->lngViewColumnRenameDepth == 0;
    ++m_state->lngViewColumnRenameDepth;
    const auto leaveLevel = qScopeGuard([this] { --m_state->lngViewColumnRenameDepth; });
    bool result = true;
    try {
        // With no other view and no index using the column there is nothing
        // to carry and nothing that could need putting back.
        bool used = false;
        for (const CIndex* index : m_clsIndexes)
            used = used || index->lngParentTableID() == viewID;
        for (int32_t i = 1; i <= lngViewCount() && !used; ++i) {
            const CView* other = m_clsViews.Item(i);
            used = other->lngViewID() != viewID && other->IsFromObjectColumnReferenced(viewID, oldName);
        }
        if (!used)
            return true;
        if (firstLevel)
            snapshot = TakeSnapshot();
        result = DocumentColumnChanges::ProcessViewColumnNameChangeInViews(*this, viewID, oldName, newName);
        if (result)
            result = DocumentColumnChanges::ProcessViewColumnNameChangeInIndexes(*this, viewID, oldName, newName);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessViewColumnNameChange"));
        result = false;
    }
    if (snapshot)
        RestoreDatabaseSchema(snapshot.get(), !result, true, true, false);
    return result;
}

bool DocumentColumnChanges::ProcessViewColumnNameChangeInViews(CDatabaseSchema& document, int32_t viewID, const QString& oldName,
                                                         const QString& newName)
{
    try {
        const int32_t count = document.lngViewCount();
        for (int32_t i = 1; i <= count && i <= document.lngViewCount(); ++i) {
            CView* other = document.m_clsViews.Item(i);
            if (other->lngViewID() != viewID && other->IsFromObjectColumnReferenced(viewID, oldName)
                && !other->UpdateFromObjectColumnName(viewID, oldName, newName))
                return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessViewColumnNameChangeInViews"));
        return false;
    }
}

// Every index of the view is asked: one that does not list the old name
// still rebuilds its generated name.
bool DocumentColumnChanges::ProcessViewColumnNameChangeInIndexes(CDatabaseSchema& document, int32_t viewID, const QString& oldName,
                                                           const QString& newName)
{
    try {
        const int32_t count = document.lngIndexCount();
        for (int32_t i = 1; i <= count && i <= document.lngIndexCount(); ++i) {
            CIndex* index = document.m_clsIndexes.Item(i);
            if (index->lngParentTableID() == viewID && !index->UpdateColumnName(viewID, oldName, newName))
                return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessViewColumnNameChangeInIndexes"));
        return false;
    }
}

// ---- Primary-key membership ---------------------------------------------------------

bool DocumentColumnChanges::ProcessPrimaryKeyColumnChange(CDatabaseSchema& document, int32_t tableID,
                                                          int32_t columnIndex)
{
    try {
        const int32_t tableIndex = document.GetTableIndexFromID(tableID);
        CTable* table = nullptr;
        document.CheckColumnPosition(tableIndex, columnIndex, table);
        const ::udtColumnProperties record = table->clsColumn(columnIndex)->udtColumnProperties();
        if (record.blnPrimaryKeyBeforeEdit == record.blnPrimaryKey)
            return true;
        if (record.blnPrimaryKeyBeforeEdit)
            return ProcessColumnChangeFromPrimaryKey(document, tableID, columnIndex);
        return ProcessColumnChangeToPrimaryKey(document, tableIndex, columnIndex);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessPrimaryKeyColumnChange"));
        return false;
    }
}

// A column left the key: only the foreign keys that reference the table's
// primary key care, and the user chooses how they follow.
bool DocumentColumnChanges::ProcessColumnChangeFromPrimaryKey(CDatabaseSchema& document, int32_t tableID,
                                                              int32_t columnIndex)
{
    try {
        if (!IsTablePrimaryKeyReferencedByForeignKeyParentTable(document, tableID))
            return true;
        switch (document.SubstituteDeleteCancel()) {
        case 1:
            return SubstitutePrimaryKeyColumn(document, document.GetTableIndexFromID(tableID), columnIndex);
        case 2:
            return DeleteTablePrimaryKeyColumnFromForeignKeys(document, tableID, columnIndex);
        default:
            return false;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessColumnChangeFromPrimaryKey"));
        return false;
    }
}

bool DocumentColumnChanges::IsTablePrimaryKeyReferencedByForeignKeyParentTable(CDatabaseSchema& document,
                                                                               int32_t tableID)
{
    try {
        for (const CForeignKey* key : document.m_clsForeignKeys) {
            if (key->lngParentTableID() == tableID && key->IsPrimaryKeyReferenced())
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsTablePrimaryKeyReferencedByForeignKeyParentTable"));
        return false;
    }
}

// The Delete answer was the confirmation: no further question. A key may
// leave the collection, so the position is examined again after a removal.
bool DocumentColumnChanges::DeleteTablePrimaryKeyColumnFromForeignKeys(CDatabaseSchema& document,
                                                                       int32_t tableID, int32_t columnIndex)
{
    try {
        CTable* table = nullptr;
        const int32_t tableIndex = document.GetTableIndexFromID(tableID);
        if (tableIndex == 0)
            return false;
        document.CheckColumnPosition(tableIndex, columnIndex, table);
        const QString name = table->clsColumn(columnIndex)->strColumnName();
        bool result = true;
        int32_t position = 0;
        while (position < document.lngForeignKeyCount()) {
            ++position;
            CForeignKey* key = document.m_clsForeignKeys.Item(position);
            int32_t pair = 0;
            if (key->lngParentTableID() != tableID || !key->IsPrimaryKeyReferenced()
                || !key->IsTableColumnReferencedInParent(tableID, name, pair))
                continue;
            if (!key->DeleteColumn(tableID, name)) {
                result = false;
                break;
            }
            --position;
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteTablePrimaryKeyColumnFromForeignKeys"));
        return false;
    }
}

// A column joined the key: within the limit, and every foreign key that
// references the primary key settled in one dialog acting on the document.
bool DocumentColumnChanges::ProcessColumnChangeToPrimaryKey(CDatabaseSchema& document, int32_t tableIndex,
                                                            int32_t columnIndex)
{
    try {
        CTable* table = nullptr;
        document.CheckColumnPosition(tableIndex, columnIndex, table);
        QString message;
        if (!table->CanIAddAnotherPrimaryKeyColumn(columnIndex, message)) {
            MsgBox(message, vbOKOnly | vbExclamation, QStringLiteral("Primary Key Error"));
            return false;
        }
        const int32_t tableID = table->lngTableID();
        if (!IsTablePrimaryKeyReferencedByForeignKeyParentTable(document, tableID))
            return true;
        // A dialog that is not built answers as a cancelled one.
        int32_t answer = 2;
        if (std::unique_ptr<IKeyColumnResolutionDialog> dialog = AvailableDialog(KeyDialogs().NewAddPrimaryKeyColumnToForeignKeys(), "frmAddPrimaryKeyColumnToForeignKeys")) {
            dialog->SetFormValues(&document, tableID, columnIndex);
            dialog->ShowModal();
            answer = dialog->GetResult();
        }
        UserInterface().ProcessEvents();
        return answer == 1;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessColumnChangeToPrimaryKey"));
        return false;
    }
}

// ---- A new data type ---------------------------------------------------------------------

bool DocumentColumnChanges::ProcessTableColumnDataTypeChange(CDatabaseSchema& document, int32_t tableID,
                                                             int32_t columnIndex)
{
    try {
        CTable* table = nullptr;
        document.CheckColumnPosition(document.GetTableIndexFromID(tableID), columnIndex, table);
        const CColumn* column = table->clsColumn(columnIndex);
        // A change of letter case alone counts. So does a new length,
        // precision or scale: SQL Server refuses a foreign key whose columns
        // differ in size, so it is carried exactly as a new type is.
        if (IsSameText(column->strDataType(), column->udtColumnProperties().strDataTypeBeforeEdit, 0)
            && !column->IsSizeChangedSinceEdit())
            return true;
        return ProcessUniqueConstraintColumnDataTypeChange(document, tableID, columnIndex)
               && ProcessForeignKeyColumnDataTypeChange(document, tableID, columnIndex)
               && ProcessIndexColumnDataTypeChange(document, tableID, columnIndex);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessTableColumnDataTypeChange"));
        return false;
    }
}

// Every constraint listing the column records the new type; one that cannot
// hold it says so itself. All are visited.
bool DocumentColumnChanges::ProcessUniqueConstraintColumnDataTypeChange(CDatabaseSchema& document,
                                                                        int32_t tableID, int32_t columnIndex)
{
    try {
        CTable* table = nullptr;
        document.CheckColumnPosition(document.GetTableIndexFromID(tableID), columnIndex, table);
        const CColumn* column = table->clsColumn(columnIndex);
        const QString name = column->strColumnName();
        const QString dataType = column->strDataType();
        bool result = true;
        for (CUniqueConstraint* constraint : document.m_clsUniqueConstraints) {
            int32_t place = 0;
            if (constraint->IsTableColumnReferenced(tableID, name, place)
                && !constraint->UpdateColumnDataTypeByTableID(tableID, name, dataType))
                result = false;
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessUniqueConstraintColumnDataTypeChange"));
        return false;
    }
}

// Keys using the column on either side are settled in one dialog acting on
// the document: a matching column added, a substitute picked or the key
// deleted. Only OK accepts.
bool DocumentColumnChanges::ProcessForeignKeyColumnDataTypeChange(CDatabaseSchema& document, int32_t tableID,
                                                                  int32_t columnIndex)
{
    try {
        if (!DocumentReferenceCounts::IsTableColumnReferencedByForeignKey(document,
                                                                          document.GetTableIndexFromID(tableID),
                                                                          columnIndex))
            return true;
        int32_t answer = 2;
        if (std::unique_ptr<IKeyColumnResolutionDialog> dialog =
                AvailableDialog(KeyDialogs().NewProcessForeignKeyColumnDataTypeChange(), "frmProcessForeignKeyColumnDataTypeChange")) {
            dialog->SetFormValues(&document, tableID, columnIndex);
            dialog->ShowModal();
            UserInterface().ProcessEvents();
            answer = dialog->GetResult();
        }
        return answer == 1;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessForeignKeyColumnDataTypeChange"));
        return false;
    }
}

bool DocumentColumnChanges::ProcessIndexColumnDataTypeChange(CDatabaseSchema& document, int32_t tableID,
                                                             int32_t columnIndex)
{
    try {
        CTable* table = nullptr;
        document.CheckColumnPosition(document.GetTableIndexFromID(tableID), columnIndex, table);
        CColumn* column = table->clsColumn(columnIndex);
        const QString name = column->strColumnName();
        // A user-defined type is judged by the storage type behind it.
        const QString storageType = document.GetDataTypePhysicalStorageType(column->strDataType());
        for (CIndex* index : document.m_clsIndexes) {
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

// ---- The table's column order ------------------------------------------------------------

// Keys of which the table is the parent take its column order; keys of which
// it is only the child keep theirs. Constraints reorder and rebuild their
// names; indexes refresh the table positions they keep.
bool DocumentColumnChanges::ProcessConstraintColumnReOrder(CDatabaseSchema& document, int32_t tableID)
{
    try {
        for (CForeignKey* key : document.m_clsForeignKeys) {
            if (key->lngParentTableID() == tableID)
                key->ProcessColumnOrderChange();
        }
        const int32_t count = document.lngUniqueConstraintCount();
        for (int32_t position = 1; position <= count && position <= document.lngUniqueConstraintCount(); ++position) {
            CUniqueConstraint* constraint = document.m_clsUniqueConstraints.Item(position);
            if (constraint->lngParentTableID() == tableID)
                constraint->ProcessColumnOrderChange();
        }
        for (CIndex* index : DocumentLookups::IndexesOfTable(document, tableID))
            index->ProcessColumnOrderChange();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessConstraintColumnReOrder"));
        return false;
    }
}
