// Column deletion: before a table column goes, the user substitutes another
// column everywhere it is used, deletes its uses, or cancels; the removal
// walks over keys, constraints and indexes; a view column's uses; a
// substitute for a column leaving a referenced primary key; the column
// pickers.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaColumnChangesInternal.h"
#include "CDatabaseSchemaReferenceCountsInternal.h"
#include "CDatabaseSchemaLoadingInternal.h"

#include "CColumn.h"
#include "CForeignKey.h"
#include "CIndex.h"
#include "CTable.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "CViewColumn.h"
#include "ITableDialogs.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

namespace {

using textconstants::CRLF;

} // namespace

// ---- Column deletion and substitution ------------------------------------------

// Before a table column is deleted: true when nothing uses it any more;
// false (Cancel, a refusal) leaves the document as it was.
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
                result = DocumentColumnChanges::SubstituteAllTableColumnReferences(*this, tableIndex, columnIndex);
                break;
            case 2:
                result = DocumentColumnChanges::DeleteAllTableColumnReferences(*this, tableIndex, columnIndex);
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
        if (std::unique_ptr<ISubstituteDeleteCancelDialog> dialog = AvailableDialog(TableDialogs().NewSubstituteDeleteCancel(), "frmSubstituteDeleteCancel")) {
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

bool DocumentColumnChanges::SubstituteAllTableColumnReferences(CDatabaseSchema& document, int32_t tableIndex,
                                                               int32_t columnIndex)
{
    try {
        int32_t substitute = 0;
        if (!document.GetSubstituteTableColumn(tableIndex, columnIndex, substitute))
            return false;
        if (DocumentReferenceCounts::IsTableColumnReferencedByParentTableInForeignKey(document, tableIndex,
                                                                                      substitute)) {
            MsgBox(QStringLiteral("You cannot choose a column that is already in the parent of a Foreign Key."),
                   vbOKOnly | vbInformation, QStringLiteral("Substitute Error"));
            document.RefreshTarget();
            return false;
        }
        return SubstituteTableColumnInAllForeignKeys(document, tableIndex, columnIndex, substitute)
               && SubstituteTableColumnInAllUniqueConstraints(document, tableIndex, columnIndex, substitute)
               && document.SubstituteTableColumnInAllIndexes(tableIndex, columnIndex, substitute)
               && DocumentLoading::SubstituteTableColumnInAllViews(document, tableIndex, columnIndex, substitute);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SubstituteAllTableColumnReferences"));
        return false;
    }
}

// A substitute taking a primary-key column's place in a key's parent becomes
// a key column itself, written straight to the column (no propagation of its
// own). A substitution removes no key.
bool DocumentColumnChanges::SubstituteTableColumnInAllForeignKeys(CDatabaseSchema& document, int32_t tableIndex, int32_t columnIndex,
                                                            int32_t substituteColumnIndex)
{
    try {
        CTable* table = nullptr;
        document.CheckColumnPosition(tableIndex, columnIndex, table);
        document.CheckColumnPosition(tableIndex, substituteColumnIndex, table);
        const int32_t tableID = table->lngTableID();
        const QString name = table->clsColumn(columnIndex)->strColumnName();
        bool result = true;
        const int32_t count = document.lngForeignKeyCount();
        for (int32_t position = 1; position <= count && result; ++position) {
            CForeignKey* key = document.m_clsForeignKeys.Item(position);
            int32_t pair = 0;
            if (key->IsTableColumnReferencedInParent(tableID, name, pair)) {
                CColumn* substitute = table->clsColumn(substituteColumnIndex);
                ::udtColumnProperties record = substitute->udtColumnProperties();
                if (table->clsColumn(columnIndex)->blnPrimaryKey() != record.blnPrimaryKey && !record.blnPrimaryKey) {
                    record.blnPrimaryKey = true;
                    substitute->setUdtColumnProperties(record);
                }
            }
            if (key->IsTableColumnReferenced(tableID, name, pair))
                result = key->SubstituteColumn(tableID, columnIndex, substituteColumnIndex);
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SubstituteTableColumnInAllForeignKeys"));
        return false;
    }
}

// A constraint that already lists the substitute drops the replaced column
// instead, so it never holds a column twice.
bool DocumentColumnChanges::SubstituteTableColumnInAllUniqueConstraints(CDatabaseSchema& document, int32_t tableIndex, int32_t columnIndex,
                                                                  int32_t substituteColumnIndex)
{
    try {
        CTable* table = nullptr;
        document.CheckColumnPosition(tableIndex, columnIndex, table);
        const int32_t tableID = table->lngTableID();
        const QString name = table->clsColumn(columnIndex)->strColumnName();
        bool result = true;
        const int32_t count = document.lngUniqueConstraintCount();
        for (int32_t position = 1; position <= count && result; ++position) {
            CUniqueConstraint* constraint = document.m_clsUniqueConstraints.Item(position);
            int32_t place = 0;
            if (constraint->IsTableColumnReferenced(tableID, name, place))
                result = constraint->SubstituteColumn(tableID, columnIndex, substituteColumnIndex);
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SubstituteTableColumnInAllUniqueConstraints"));
        return false;
    }
}

bool DocumentColumnChanges::DeleteAllTableColumnReferences(CDatabaseSchema& document, int32_t tableIndex,
                                                           int32_t columnIndex)
{
    try {
        CTable* table = nullptr;
        document.CheckColumnPosition(tableIndex, columnIndex, table);
        const int32_t tableID = table->lngTableID();
        const QString name = table->clsColumn(columnIndex)->strColumnName();
        if (!DocumentColumnChanges::ConfirmDeleteAllTableColumnReferences(document, tableIndex, columnIndex))
            return false;
        return DeleteForeignKeyColumn(document, tableID, name, false) && DeleteUniqueConstraintColumn(document, tableID, name)
               && DeleteIndexColumn(document, tableID, name) && document.DeleteViewColumn(tableID, name);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteAllTableColumnReferences"));
        return false;
    }
}

// A column that is only a parent column of keys, or never the only column of
// a use, goes without a second question: Delete was the confirmation.
bool DocumentColumnChanges::ConfirmDeleteAllTableColumnReferences(CDatabaseSchema& document, int32_t tableIndex,
                                                                  int32_t columnIndex)
{
    try {
        const bool childColumn =
            DocumentReferenceCounts::IsTableColumnReferencedByChildTableInForeignKey(document, tableIndex, columnIndex);
        const bool onlyColumn =
            DocumentReferenceCounts::IsTableColumnOnlyColumnReferenced(document, tableIndex, columnIndex);
        const QString tab(QLatin1Char('\t'));
        QString message;
        if (childColumn && !onlyColumn)
            message = QStringLiteral("This is a child column in one or more Foreign Keys.") + tab + CRLF
                      + QStringLiteral("Any Constraint that matches this criteria will be completely deleted.");
        else if (!childColumn && onlyColumn)
            message = QStringLiteral("This is the only column in one or more references.") + tab + CRLF
                      + QStringLiteral("Any reference that matches this criteria will be completely deleted.");
        else if (childColumn && onlyColumn)
            message = QStringLiteral("This is a child column in one or more Foreign Keys.") + CRLF
                      + QStringLiteral("This is also the only column in one or more references.") + tab + CRLF
                      + QStringLiteral("Any reference that matches this criteria will be completely deleted.");
        if (message.isEmpty())
            return true;
        message += CRLF + CRLF + QStringLiteral("Are you sure?");
        const int answer = MsgBox(message, vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Delete references?"));
        document.RefreshTarget();
        return answer == vbYes;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ConfirmDeleteAllTableColumnReferences"));
        return false;
    }
}

// The removal walks: an object may leave its collection when it loses the
// column, so the same position is examined again after every removal.
bool DocumentColumnChanges::DeleteForeignKeyColumn(CDatabaseSchema& document, int32_t tableID,
                                                   const QString& columnName, bool parentOnly)
{
    try {
        bool result = true;
        int32_t position = 0;
        while (position < document.lngForeignKeyCount()) {
            ++position;
            CForeignKey* key = document.m_clsForeignKeys.Item(position);
            int32_t pair = 0;
            if (!key->IsTableColumnReferenced(tableID, columnName, pair))
                continue;
            if (parentOnly && !key->IsTableColumnReferencedInParent(tableID, columnName, pair))
                continue;
            result = key->DeleteColumn(tableID, columnName);
            if (!result)
                break;
            --position;
        }
        if (result)
            document.UpdateTableReferencesPrefix(tableID, true);
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteForeignKeyColumn"));
        return false;
    }
}

bool DocumentColumnChanges::DeleteUniqueConstraintColumn(CDatabaseSchema& document, int32_t tableID,
                                                         const QString& columnName)
{
    try {
        bool result = true;
        int32_t position = 0;
        while (position < document.lngUniqueConstraintCount()) {
            ++position;
            CUniqueConstraint* constraint = document.m_clsUniqueConstraints.Item(position);
            int32_t place = 0;
            if (!constraint->IsTableColumnReferenced(tableID, columnName, place))
                continue;
            result = constraint->DeleteColumn(tableID, columnName);
            if (!result)
                break;
            --position;
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteUniqueConstraintColumn"));
        return false;
    }
}

// Every view that uses the column of the table or view loses those uses; a
// view left without columns is deleted outright, and a source whose uses went
// and that nothing else in the view needs goes with them.
bool CDatabaseSchema::DeleteViewColumn(int32_t objectID, const QString& columnName)
{
    try {
        bool result = true;
        int32_t position = 0;
        int32_t count = lngViewCount();
        while (result && position < count) {
            ++position;
            CView* view = m_clsViews.Item(position);
            bool viewDeleted = false;
            const int32_t sourceCount = view->lngFromObjectCount();
            for (int32_t f = 1; f <= sourceCount && result && !viewDeleted; ++f) {
                if (f > view->lngFromObjectCount())
                    continue;
                const ::udtFromObject source = view->udtFromObject(f);
                if (source.lngObjectID != objectID)
                    continue;
                const QString alias = source.strAlias;
                int32_t column = 0;
                int32_t limit = view->lngColumnCount();
                while (result && column < limit) {
                    ++column;
                    const CViewColumn* viewColumn = view->clsColumn(column);
                    if (!viewColumn || !viewColumn->IsFromObjectColumnReferenced(alias, columnName))
                        continue;
                    // Every source of the object loses its uses of the column
                    // at once; the ones that had any are looked at afterwards.
                    QStringList touched;
                    for (int32_t g = 1; g <= view->lngFromObjectCount(); ++g) {
                        const ::udtFromObject other = view->udtFromObject(g);
                        if (other.lngObjectID != objectID)
                            continue;
                        for (int32_t c = 1; c <= view->lngColumnCount(); ++c) {
                            if (view->clsColumn(c)->IsFromObjectColumnReferenced(other.strAlias, columnName)) {
                                touched.append(other.strAlias);
                                break;
                            }
                        }
                    }
                    result = view->DeleteFromObjectColumn(objectID, columnName);
                    if (!result)
                        break;
                    if (view->lngColumnCount() == 0) {
                        // The view goes, and with it its uses elsewhere, which
                        // may take views before this one too: the walk goes on
                        // after those of the earlier views that remain.
                        std::vector<int32_t> earlier;
                        for (int32_t p = 1; p < position; ++p)
                            earlier.push_back(m_clsViews.Item(p)->lngViewID());
                        bool ask = false;
                        result = DeleteView(view->lngViewID(), ask, false);
                        position = 0;
                        for (const int32_t id : earlier) {
                            int32_t unused = 0;
                            if (IsValidViewID(id, unused))
                                ++position;
                        }
                        viewDeleted = true;
                        break;
                    }
                    for (const QString& name : touched) {
                        if (result && view->GetFromObjectIndexByAlias(name) > 0 && !view->IsFromObjectReferenced(name))
                            result = view->DeleteFromObject(name, false, false, false);
                    }
                    limit = view->lngColumnCount();
                }
            }
            count = lngViewCount();
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteViewColumn"));
        return false;
    }
}

// Before a view column goes: its uses in the view's indexes, then in the
// views built on the view. No question is asked here.
bool DocumentColumnChanges::DeleteAllViewColumnReferences(CDatabaseSchema& document, int32_t viewID,
                                                          int32_t columnIndex)
{
    try {
        const int32_t position = document.GetViewIndexFromID(viewID);
        if (position == 0)
            return false;
        const CViewColumn* column = document.clsView(position)->clsColumn(columnIndex);
        if (!column)
            return false;
        const QString columnName = column->strColumnName();
        return DeleteIndexColumn(document, viewID, columnName) && document.DeleteViewColumn(viewID, columnName);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteAllViewColumnReferences"));
        return false;
    }
}

bool DocumentColumnChanges::DeleteIndexColumn(CDatabaseSchema& document, int32_t objectID,
                                              const QString& columnName)
{
    try {
        bool result = true;
        int32_t position = 0;
        while (position < document.lngIndexCount()) {
            ++position;
            CIndex* index = document.m_clsIndexes.Item(position);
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
        if (std::unique_ptr<ISelectSubstituteColumnDialog> dialog = AvailableDialog(TableDialogs().NewSelectSubstituteColumn(), "frmSelectSubstituteColumn")) {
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

// One column of a table (frmSelectTableColumn) or of a view
// (frmSelectViewColumn) by the object's ID; an ID of neither gives False
// without a dialog. The picker is unloaded in every case.
// A column picked from the table or view with the ID (Cancel, or an ID of
// neither: False); leaveOut (1-based, element 0 unused) is left out of
// the list while the picker's show-referenced box, enabled or not as
// asked, is unticked.
bool CDatabaseSchema::GetColumn(int32_t objectID, const std::vector<int32_t>& leaveOut, bool showReferencedEnabled,
                                int32_t& columnIndex)
{
    try {
        int32_t index = 0;
        int32_t picked = 0;
        int32_t result = 2;
        if (IsValidTableID(objectID, index)) {
            if (std::unique_ptr<ISelectTableColumnDialog> dialog =
                    AvailableDialog(TableDialogs().NewSelectTableColumn(), "frmSelectTableColumn")) {
                dialog->SetFormValues(clsTable(index), leaveOut, showReferencedEnabled);
                dialog->ShowModal();
                UserInterface().ProcessEvents();
                result = dialog->GetResult();
                if (result == 1)
                    picked = dialog->GetFormValues();
            }
        } else if (IsValidViewID(objectID, index)) {
            if (std::unique_ptr<ISelectViewColumnDialog> dialog =
                    AvailableDialog(TableDialogs().NewSelectViewColumn(), "frmSelectViewColumn")) {
                dialog->SetFormValues(clsView(index), leaveOut, showReferencedEnabled);
                dialog->ShowModal();
                UserInterface().ProcessEvents();
                result = dialog->GetResult();
                if (result == 1)
                    picked = dialog->GetFormValues();
            }
        } else {
            return false;
        }
        if (result != 1)
            return false;
        columnIndex = picked;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetColumn"));
        return false;
    }
}

// A column left a primary key that foreign keys reference: a picked column
// joins the key in its place (its update meets the running dispatch's guard)
// and takes its place in every key that names it as a parent column.
bool DocumentColumnChanges::SubstitutePrimaryKeyColumn(CDatabaseSchema& document, int32_t tableIndex,
                                                       int32_t columnIndex)
{
    try {
        CTable* table = nullptr;
        document.CheckColumnPosition(tableIndex, columnIndex, table);
        const int32_t tableID = table->lngTableID();
        int32_t substitute = 0;
        if (!document.GetSubstituteTableColumn(tableIndex, columnIndex, substitute))
            return false;
        document.CheckColumnPosition(tableIndex, substitute, table);
        ::udtColumnProperties record = table->clsColumn(substitute)->udtColumnProperties();
        if (record.blnPrimaryKey) {
            MsgBox(QStringLiteral("You cannot use ") + record.strColumnName + QStringLiteral(" as a substitute column")
                       + CRLF + QStringLiteral("because it is already a Primary Key column."),
                   vbOKOnly | vbCritical, QStringLiteral("Substitution Error"));
            document.RefreshTarget();
            return false;
        }
        record.blnPrimaryKey = true;
        bool result = table->UpdateColumn(record.strColumnName, record, true);
        const QString name = table->clsColumn(columnIndex)->strColumnName();
        const int32_t count = document.lngForeignKeyCount();
        for (int32_t position = 1; position <= count && result; ++position) {
            CForeignKey* key = document.m_clsForeignKeys.Item(position);
            int32_t pair = 0;
            if (key->IsTableColumnReferencedInParent(tableID, name, pair))
                result = key->SubstituteColumn(tableID, columnIndex, substitute);
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SubstitutePrimaryKeyColumn"));
        return false;
    }
}
