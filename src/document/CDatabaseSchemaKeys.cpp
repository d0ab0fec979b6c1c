// The document's foreign keys: the collection in creation order, lookups,
// the ordinal of a key between two tables, deleting keys, and the resolution
// of the foreign keys that reference a unique constraint whose columns
// change. The unique constraints themselves are in
// CDatabaseSchemaUniqueConstraints.cpp.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaDeletingInternal.h"
#include "CDatabaseSchemaLookups.h"
#include "CDatabaseSchemaSnapshotInternal.h"
#include "CDatabaseSchemaLoadingInternal.h"
#include "CDatabaseSchemaState.h"

#include "CColumn.h"
#include "CDatabaseSchemaNameLookup.h"
#include "CDatabaseSchemaContainers.h"
#include "CDatabaseSchemaKinds.h"
#include "CDatabaseSchemaKeysInternal.h"
#include "CDatabaseSchemaFileInternal.h"
#include "CForeignKey.h"
#include "CTable.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "IKeyDialogs.h"
#include "IUserInterface.h"
#include "ISchemaExplorer.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>

namespace {

using textconstants::CRLF;

} // namespace

// ---- foreign-key collection -----------------------------------------------

CForeignKey* CDatabaseSchema::clsForeignKey(int32_t index) const
{
    return ItemOrFailure(m_clsForeignKeys, index, QStringLiteral("CDatabaseSchema::clsForeignKey::Get"), true);
}

// Answers a position counted from 1. DeleteForeignKey takes 0 as "no such key" and stops there
// before anything has changed.
int32_t CDatabaseSchema::GetForeignKeyIndexFromID(int32_t foreignKeyID) const
{
    return IndexFromIDOrReport(*this, m_clsForeignKeys, foreignKeyID,
                               QStringLiteral("CDatabaseSchema::GetForeignKeyIndexFromID"), QStringLiteral("Foreign Key"));
}

// The quiet counterpart of GetForeignKeyIndexFromID: the answer is a bool and the position comes
// back through index, with no method name or object kind passed along for a report.
bool CDatabaseSchema::IsValidForeignKeyID(int32_t foreignKeyID, int32_t& index) const
{
    return m_clsForeignKeys.IsValidID(foreignKeyID, index);
}

// Gives the ordinal of a key among those running from this child to this parent, the asked key
// included. With keys 10 (A to B), 11 (B to A) and 12 (A to B), child A and parent B give 1 for
// key 10 and 2 for key 12. An ID that no key has, such as the 0 passed when a key is added or
// loaded, never stops the walk, so the result is the number of all such keys.
int32_t CDatabaseSchema::GetTableForeignKeyReferenceCount(int32_t childTableID, int32_t parentTableID,
                                                          int32_t foreignKeyID) const
{
    int32_t count = 0;
    try {
        // The keys between the two tables, in collection order up to the
        // asked key: they are all keys of the child table, so those are
        // walked; when the asked key is one of the document's keys on other
        // tables, the walk over every key stops at it.
        int32_t position = 0;
        const CForeignKey* asked =
            m_clsForeignKeys.IsValidID(foreignKeyID, position) ? m_clsForeignKeys.Item(position) : nullptr;
        // The short walk gives the same count because a table's list keeps collection order. It
        // can't serve a key on other tables, which is not in that list and would never end the
        // walk: with 10 (A to B), 11 (C to D) and 12 (A to B), asking for key 11 between A and B
        // must give 1, but the list of A would give 2.
        if (!asked || asked->lngChildTableID() == childTableID || asked->lngParentTableID() == childTableID) {
            for (const CForeignKey* key : ForeignKeysOfTable(childTableID)) {
                // The list also holds keys in which this table is the parent, so the direction is
                // tested here. Counting comes before the stop below, otherwise the asked key would
                // be left out of its own ordinal.
                if (key->lngChildTableID() == childTableID && key->lngParentTableID() == parentTableID)
                    ++count;
                if (key->lngForeignKeyID() == foreignKeyID)
                    break;
            }
            return count;
        }
        for (const CForeignKey* key : m_clsForeignKeys) {
            if (key->lngChildTableID() == childTableID && key->lngParentTableID() == parentTableID)
                ++count;
            if (key->lngForeignKeyID() == foreignKeyID)
                break;
        }
    } catch (...) {
        // A failure is reported and the keys counted up to then are still returned.
        ReportFailure(QStringLiteral("CDatabaseSchema::GetTableForeignKeyReferenceCount"));
    }
    return count;
}

bool DocumentDeleting::ConfirmDeleteForeignKey(CDatabaseSchema& document, bool confirm, const QString& name)
{
    // Callers that delete keys as part of a larger step pass false and get consent without a
    // question. When the question is shown, No is the default button, so a stray Enter keeps the
    // key.
    if (!confirm)
        return true;
    return MsgBox(QStringLiteral("Delete Foreign Key: ") + name + CRLF + QStringLiteral("Are you sure?"),
                  vbYesNo | vbDefaultButton2, QStringLiteral("Delete Foreign Key"))
           == vbYes;
}

// Must run after the key has left the collection: the first test asks whether another key still
// links the two tables, and the deleted key would answer yes for itself. While one remains, the
// joins of the views still have a key to rest on and are left alone.
bool DocumentDeleting::RemoveForeignKeyViewReferences(CDatabaseSchema& document, int32_t parentTableID,
                                                      int32_t childTableID)
{
    try {
        if (document.AreTablesReferencedByForeignKey(parentTableID, childTableID))
            return true;
        for (CView* view : document.Views()) {
            int32_t position = 0;
            // Only a view that uses both tables can hold a join between them. The position is
            // filled by both calls but not needed here.
            if (view->IsFromObjectIDReferenced(parentTableID, position)
                && view->IsFromObjectIDReferenced(childTableID, position))
                view->BreakFromObjectRelationship(parentTableID, childTableID);
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RemoveForeignKeyViewReferences"));
        return false;
    }
}

// The confirm argument works both ways. Going in, true asks the user first; coming out, false
// means the user refused, while true means the deletion was agreed to or needed no question, even
// when it then failed. For an unknown ID it keeps the value it came with. A caller can so tell a
// refusal from an error, though both return false.
bool CDatabaseSchema::DeleteForeignKey(int32_t foreignKeyID, bool& confirm, bool takeSnapshot,
                                       bool updatePrefix)
{
    std::unique_ptr<CDatabaseSchema> snapshot;
    bool result = false;
    try {
        const int32_t index = GetForeignKeyIndexFromID(foreignKeyID);
        if (index == 0)
            return false;
        CForeignKey* key = clsForeignKey(index);
        if (!DocumentDeleting::ConfirmDeleteForeignKey(*this, confirm, key->strForeignKeyName())) {
            confirm = false;
            return false;
        }
        confirm = true;
        // Taken after the question, so a refusal costs no copy of the document, and before the
        // first change, so the copy still holds the key with its name and ordinals.
        if (takeSnapshot)
            snapshot = TakeSnapshot();
        // Copied now because the key is released further down, while the renumbering, the views
        // and the column counts still need both table IDs.
        const int32_t parentTableID = key->lngParentTableID();
        const int32_t childTableID = key->lngChildTableID();
        // The last-hit end point and line forget the key (the other field of
        // each record stays).
        if (m_state->udtSelectedForeignKeyEndPoint.lngForeignKeyID == foreignKeyID)
            m_state->udtSelectedForeignKeyEndPoint.lngForeignKeyID = 0;
        if (m_state->udtSelectedForeignKeyLine.lngForeignKeyID == foreignKeyID)
            m_state->udtSelectedForeignKeyLine.lngForeignKeyID = 0;
        DeleteNameLookupObject(foreignKeyID);
        // From the reset below on, the pointer key refers to a released object; the code after it
        // works with the copied IDs only.
        std::unique_ptr<CForeignKey> removed = RemoveAt<CForeignKey>(index);
        removed->Clear();
        removed.reset();
        // Later keys between the same two tables move up one ordinal.
        for (int32_t i = index; i <= lngForeignKeyCount(); ++i) {
            // The removal has moved the next key down to index, so the walk starts there and
            // earlier keys keep their ordinals. With keys of one pair at positions 2, 5 and 7 and
            // ordinals 1, 2 and 3, deleting the one at 5 leaves the last at position 6, and its
            // ordinal goes from 3 to 2. Keys in the opposite direction are numbered apart and are
            // not touched.
            CForeignKey* later = m_clsForeignKeys.Item(i);
            if (later->lngChildTableID() == childTableID && later->lngParentTableID() == parentTableID)
                later->setLngReferenceCount(later->lngReferenceCount() - 1);
        }
        // Comes after the renumbering, so the child table is updated against ordinals that already
        // have the gap closed.
        if (updatePrefix)
            UpdateTableReferencesPrefix(childTableID, true);
        // Views lose the join that rested on the last key between the two
        // tables; when that fails the snapshot puts the key back.
        if (DocumentDeleting::RemoveForeignKeyViewReferences(*this, parentTableID, childTableID)) {
            // Both ends held a column that the key counted on, so both tables have their counts
            // reset. An ID that no longer names a table is skipped.
            int32_t tableIndex = 0;
            if (IsValidTableID(parentTableID, tableIndex))
                clsTable(tableIndex)->ResetColumnReferenceCounts();
            if (IsValidTableID(childTableID, tableIndex))
                clsTable(tableIndex)->ResetColumnReferenceCounts();
            ISchemaExplorer* explorer = nullptr;
            if (GetTargetFormSchemaExplorer(explorer) && explorer)
                explorer->RemoveSchemaExplorerObject(enuSchemaObjectForeignKey, foreignKeyID);
            // Reached only when the views could be brought into step, so a deletion that is about
            // to be undone does not mark the document as changed from here.
            setBlnDirty(true);
            result = true;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteForeignKey"));
        result = false;
    }
    // Called on success too, with the second argument false; true asks for the document to be put
    // back. Without a snapshot of its own the method undoes nothing, and a caller that passed
    // takeSnapshot as false has to hold one itself if it wants the key back after a failure.
    if (snapshot)
        RestoreDatabaseSchema(snapshot.get(), !result, true, true, false);
    return result;
}

// Every key whose parent or child is the table, from the last to the first,
// each without a question or a snapshot of its own (a key to the table itself
// goes once); the first failure ends the walk.
bool DocumentDeleting::DeleteForeignKeyByTableID(CDatabaseSchema& document, int32_t tableID, bool updatePrefix)
{
    try {
        bool result = true;
        // Going downwards keeps the positions still to be visited valid: deleting key 5 of 5 does
        // not move keys 1 to 4. The upper bound is tested again inside the loop in case a deletion
        // has left fewer keys than the walk expects.
        for (int32_t i = document.lngForeignKeyCount(); i >= 1 && result; --i) {
            const CForeignKey* key = i <= document.lngForeignKeyCount() ? document.m_clsForeignKeys.Item(i) : nullptr;
            if (key && (key->lngParentTableID() == tableID || key->lngChildTableID() == tableID)) {
                // Declared inside the loop on purpose. DeleteForeignKey sets it to true once it
                // goes ahead, so a variable shared between rounds would make the second key ask
                // the user.
                bool confirm = false;
                result = document.DeleteForeignKey(key->lngForeignKeyID(), confirm, false, updatePrefix);
            }
            CatchUp(i, 25);
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteForeignKeyByTableID"));
        return false;
    }
}

// A key from the child table to the parent without a dialog: its columns
// follow the parent's primary key (or a unique constraint of it). limitRefused
// tells a refusal by the per-table limit, which keeps the ID taken.
bool CDatabaseSchema::AddForeignKeySilently(int32_t childTableID, int32_t parentTableID, bool& limitRefused)
{
    // Cleared first, so that it is true only for the refusal by the limit and every other false
    // result can be told from it.
    limitRefused = false;
    try {
        // Tested before an ID is drawn, so a missing table uses up none.
        if (GetTableIndexFromID(childTableID) <= 0 || GetTableIndexFromID(parentTableID) <= 0)
            return false;
        auto made = std::make_unique<CForeignKey>();
        CForeignKey* key = made.get();
        key->SetDatabaseSchema(this, lngNewSchemaObjectIndex(), true);
        // Counted before the new key joins the collection, hence the 1 added: with two keys
        // already running from this child to this parent the new one becomes number 3. It is
        // stored further down, once the key is accepted.
        const int32_t ordinal = GetTableForeignKeyReferenceCount(childTableID, parentTableID, 0) + 1;
        // The key enters the collection while still empty, because the limit test below counts the
        // keys of the collection and must include this one. The collection takes ownership; key
        // stays as a plain pointer for the steps that follow.
        Append(std::move(made));
        // Finds the position again by ID instead of relying on the one at which the key was
        // appended. The removed key is released when the lambda ends, so key must not be used
        // after a call to it.
        const auto takeOut = [&] {
            std::unique_ptr<CForeignKey> removed = RemoveAt<CForeignKey>(m_clsForeignKeys.IndexFromID(key->lngForeignKeyID()));
            if (removed)
                removed->Clear();
        };
        if (!key->AddForeignKeySilently(childTableID, parentTableID)) {
            takeOut();
            return false;
        }
        QString message;
        // Can only be asked once the key has its two tables, since the count goes by the lists
        // kept for each table.
        if (DocumentKeys::AreForeignKeyTablesAboveMaximumForeignKeyLimit(*this, *key, message)) {
            WriteLog(QStringLiteral("CDatabaseSchema::AddForeignKeySilently().") + CRLF + message, false);
            takeOut();
            limitRefused = true;
            return false;
        }
        // Remembers the latest key made this way for the rest of the document; ClearForeignKeys
        // empties both fields again.
        m_state->strNewForeignKeyName = key->strForeignKeyName();
        m_state->lngNewForeignKeyID = key->lngForeignKeyID();
        key->setLngReferenceCount(ordinal);
        int32_t tableIndex = 0;
        if (IsValidTableID(childTableID, tableIndex))
            clsTable(tableIndex)->ResetColumnReferenceCounts();
        if (IsValidTableID(parentTableID, tableIndex))
            clsTable(tableIndex)->ResetColumnReferenceCounts();
        // Filed only now that the key is certain to stay. The two refusals above therefore have no
        // name to take out again.
        AddToNameLookup(key->lngForeignKeyID(), key->strForeignKeyName(), QString());
        ISchemaExplorer* explorer = nullptr;
        if (GetTargetFormSchemaExplorer(explorer)) {
            // The explorer is told whether the child table is in the middle of an edit: the last
            // argument is false during one.
            const bool childBeingEdited = IsValidTableID(childTableID, tableIndex) && clsTable(tableIndex)->blnBeingEdited();
            explorer->AddSchemaExplorerObjectName(enuSchemaObjectForeignKey, key->lngForeignKeyID(),
                                                  key->strForeignKeyName(), !childBeingEdited);
        }
        setBlnDirty(true);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AddForeignKeySilently"));
        return false;
    }
}

// ---- unique-constraint column changes -------------------------------------------

bool CDatabaseSchema::ProcessNewUniqueConstraintColumnReferences(int32_t uniqueConstraintID, int32_t columnIndex)
{
    // The flag is shared with ProcessDeletedUniqueConstraintColumn. A call that arrives while
    // either of them is at work answers true at once, so the inner change goes ahead without a
    // second dialog or snapshot.
    if (m_blnProcessingUniqueConstraintColumnChange)
        return true;
    m_blnProcessingUniqueConstraintColumnChange = true;
    bool result = false;
    std::unique_ptr<CDatabaseSchema> snapshot;
    std::unique_ptr<IKeyColumnResolutionDialog> dialog;
    try {
        // With no foreign key resting on the constraint there is nothing to resolve and the caller
        // may go on. The flag is lowered by hand here because this return skips the end of the
        // method.
        if (!DocumentDeleting::IsUniqueConstraintReferencedByForeignKey(*this, uniqueConstraintID, false)) {
            m_blnProcessingUniqueConstraintColumnChange = false;
            return true;
        }
        // The dialog is handed the document itself, so the copy is made before it opens;
        // cancelling can then put back whatever was changed while it was up.
        snapshot = TakeSnapshot();
        dialog = AvailableDialog(KeyDialogs().NewProcessAddedUniqueConstraintColumnReferences(), "frmProcessAddedUniqueConstraintColumnReferences");
        // Stands for "not accepted". When no dialog is available it stays, the column is not added
        // and the result is false.
        int32_t dialogResult = 2;
        if (dialog) {
            dialog->SetFormValues(this, uniqueConstraintID, columnIndex);
            dialog->ShowModal();
            UserInterface().ProcessEvents();
            dialogResult = dialog->GetResult();
        }
        if (dialogResult == 1) {
            // Looked up by ID only after the dialog has closed, since the position could have
            // changed in the meantime. If the constraint, its table or the column is not found,
            // the result stays false and the document is put back.
            const int32_t index = GetUniqueConstraintIndexFromID(uniqueConstraintID);
            CUniqueConstraint* constraint = clsUniqueConstraint(index);
            CTable* table = constraint ? constraint->tblParentTable() : nullptr;
            CColumn* column = table ? table->clsColumn(columnIndex) : nullptr;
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
    // Lowered last, so calls that arise while the document is being restored are still answered by
    // the test at the top.
    m_blnProcessingUniqueConstraintColumnChange = false;
    return result;
}

// Lets the user decide what happens to the foreign keys resting on a column that is to leave the
// constraint. Choice 1 moves them to another column, choice 2 removes the column from them, and
// both then take it out of the constraint. Any other choice leaves the result false, which
// restores the document and tells the caller not to go on.
bool CDatabaseSchema::ProcessDeletedUniqueConstraintColumn(int32_t uniqueConstraintID, int32_t columnIndex)
{
    if (m_blnProcessingUniqueConstraintColumnChange)
        return true;
    m_blnProcessingUniqueConstraintColumnChange = true;
    bool result = false;
    std::unique_ptr<CDatabaseSchema> snapshot;
    try {
        if (!DocumentDeleting::IsUniqueConstraintReferencedByForeignKey(*this, uniqueConstraintID, false)) {
            m_blnProcessingUniqueConstraintColumnChange = false;
            return true;
        }
        snapshot = TakeSnapshot();
        // Both helpers take a position, not an ID. They read the constraint's ID from it first and
        // find the constraint again by that ID after their changes.
        const int32_t index = GetUniqueConstraintIndexFromID(uniqueConstraintID);
        const int32_t choice = SubstituteDeleteCancel();
        if (choice == 1)
            result = DocumentDeleting::SubstituteUniqueConstraintColumnReferencesAndDelete(*this, index, columnIndex);
        else if (choice == 2)
            result = DocumentDeleting::DeleteUniqueConstraintColumnReferencesAndDelete(*this, index, columnIndex);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessDeletedUniqueConstraintColumn"));
        result = false;
    }
    // The helpers stop at their first failure and may leave some keys already changed. This
    // restore is what makes the operation all or nothing.
    if (snapshot)
        RestoreDatabaseSchema(snapshot.get(), !result, true, true, false);
    m_blnProcessingUniqueConstraintColumnChange = false;
    return result;
}

// Takes the column out of the referencing keys first and out of the constraint last, so no key is
// left pointing at a column the constraint has given up. columnIndex is a position in the parent
// table, not among the constraint's own columns.
bool DocumentDeleting::DeleteUniqueConstraintColumnReferencesAndDelete(CDatabaseSchema& document,
                                                                       int32_t constraintIndex,
                                                                       int32_t columnIndex)
{
    bool result = true;
    try {
        CUniqueConstraint* constraint = document.clsUniqueConstraint(constraintIndex);
        CTable* table = constraint ? constraint->tblParentTable() : nullptr;
        if (!table)
            RaiseObjectNotSet();
        // The IDs and the name are kept as values because deleting keys or columns can change the
        // objects they were read from.
        const int32_t constraintID = constraint->lngUniqueConstraintID();
        const int32_t tableID = constraint->lngParentTableID();
        const QString columnName = table->clsColumn(columnIndex)->strColumnName();
        // A constraint left without columns can't be referenced at all, so here whole keys go
        // instead of single columns, and the user is asked. Answering No returns false, which the
        // caller treats as a cancelled change.
        if (constraint->lngColumnCount() == 1) {
            const int answer = MsgBox(
                QStringLiteral("This Unique Constraint only has one column.") + CRLF
                    + QStringLiteral("Deleting this column will cause any referencing ")
                    + QStringLiteral("Foreign Key Constraints to be deleted.") + CRLF + CRLF
                    + QStringLiteral("Are you sure you want to do this?"),
                vbYesNo | vbQuestion | vbDefaultButton1, QStringLiteral("Delete ") + columnName + QStringLiteral("?"));
            document.RefreshTarget();
            if (answer != vbYes)
                return false;
            result = DeleteForeignKeysUsingUniqueConstraint(document, constraintID, false);
        } else {
            for (int32_t i = 1; i <= document.lngForeignKeyCount(); ++i) {
                CForeignKey* key = document.m_clsForeignKeys.Item(i);
                int32_t pairIndex = 0;
                if (key->lngConstraintID() != constraintID || !key->IsTableColumnReferenced(tableID, columnName, pairIndex))
                    continue;
                result = key->DeleteColumn(tableID, columnName);
                if (!result)
                    break;
                // Stays at the same position for the next round. If key 2 of 3 went away with its
                // last column, the former key 3 now stands at 2 and would be skipped; if key 2 is
                // still there, it is looked at again, no longer references the column, and the
                // walk moves on to 3.
                --i;
            }
        }
        if (result) {
            // Searched again by ID, because the constraint may have moved or gone while the keys
            // were being changed.
            const int32_t index = document.GetUniqueConstraintIndexFromID(constraintID);
            CUniqueConstraint* current = document.clsUniqueConstraint(index);
            result = current && current->DeleteColumn(tableID, columnName);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteUniqueConstraintColumnReferencesAndDelete"));
        result = false;
    }
    return result;
}

// Works in two halves: the keys and the constraint first take on the substitute column, then the
// old one leaves the constraint. In between the constraint holds both columns, so it is never
// empty, even if it had only one.
bool DocumentDeleting::SubstituteUniqueConstraintColumnReferencesAndDelete(CDatabaseSchema& document, int32_t constraintIndex,
                                                                          int32_t columnIndex)
{
    try {
        CUniqueConstraint* constraint = document.clsUniqueConstraint(constraintIndex);
        if (!constraint)
            RaiseObjectNotSet();
        const int32_t constraintID = constraint->lngUniqueConstraintID();
        if (!SubstituteUniqueConstraintColumnReferences(document, constraintIndex, columnIndex))
            return false;
        constraint = document.clsUniqueConstraint(document.GetUniqueConstraintIndexFromID(constraintID));
        CTable* table = constraint ? constraint->tblParentTable() : nullptr;
        if (!table)
            return false;
        // columnIndex still names the old column, because the substitute was an existing column of
        // the table and the table's own order has not been touched.
        return constraint->DeleteColumn(constraint->lngParentTableID(), table->clsColumn(columnIndex)->strColumnName());
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SubstituteUniqueConstraintColumnReferencesAndDelete"));
        return false;
    }
}

bool DocumentDeleting::SubstituteUniqueConstraintColumnReferences(CDatabaseSchema& document,
                                                                  int32_t constraintIndex, int32_t columnIndex)
{
    try {
        CUniqueConstraint* constraint = document.clsUniqueConstraint(constraintIndex);
        if (!constraint)
            RaiseObjectNotSet();
        const int32_t tableID = constraint->lngParentTableID();
        const int32_t constraintID = constraint->lngUniqueConstraintID();
        int32_t substitute = 0;
        // This look-up wants the table's position, so the ID is converted first. False means no
        // substitute was obtained, and nothing has been changed yet.
        if (!document.GetSubstituteTableColumn(document.GetTableIndexFromID(tableID), columnIndex, substitute))
            return false;
        CTable* table = constraint->tblParentTable();
        if (!table || !table->clsColumn(substitute))
            return false;
        const QString substituteName = table->clsColumn(substitute)->strColumnName();
        int32_t place = 0;
        // A constraint on A and B can't have A replaced by B: B would be in it twice, and keys
        // that pair both columns would end up with two pairs on B.
        if (constraint->IsTableColumnReferenced(tableID, substituteName, place)) {
            MsgBox(QStringLiteral("You cannot choose a column that is already Unique."), vbOKOnly | vbInformation,
                   QStringLiteral("Substitute Error"));
            document.RefreshTarget();
            return false;
        }
        bool result = true;
        // The first key that can't take the substitute ends the walk. Keys before it stay changed
        // here; ProcessDeletedUniqueConstraintColumn undoes them with its snapshot.
        for (CForeignKey* key : document.m_clsForeignKeys) {
            if (!result)
                break;
            if (key->lngConstraintID() == constraintID)
                result = key->SubstituteColumn(tableID, columnIndex, substitute);
        }
        // The constraint gains the column only when every key that holds its ID has accepted it.
        // The old column is still in place and is removed by
        // SubstituteUniqueConstraintColumnReferencesAndDelete.
        if (result)
            result = constraint->AddColumn(tableID, substituteName);
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SubstituteUniqueConstraintColumnReferences"));
        return false;
    }
}

// nameFiled: the caller has just filed the constraint's present name in
// the name index (AddToNameLookup answered true), so it is not filed again.
void CDatabaseSchema::ProcessUniqueConstraintNameChange(CUniqueConstraint* constraint, const QString& oldRootName,
                                                         bool nameFiled)
{
    try {
        if (!constraint)
            return;
        const int32_t id = constraint->lngUniqueConstraintID();
        // During an edit the name is not final and is kept out of the name index, while the
        // synchronizing call below is made either way and told which case it is.
        if (!constraint->blnBeingEdited()) {
            // Filing the same name again would change nothing; the name is
            // still asked for, as building it may report.
            const QString name = constraint->strUniqueConstraintName();
            if (!nameFiled)
                AddToNameLookup(id, name, QString());
        }
        SyncronizeObjectName(enuSchemaObjectUniqueConstraint, id, constraint->strUniqueConstraintName(), QString(),
                             constraint->blnBeingEdited());
        // Keys holding the constraint's ID, or none (0) under the old root
        // name, take the new root name.
        const QString newRootName = constraint->udtUniqueConstraintProperties().strRootName;
        // For constraint 7 renamed from root Code to Number, a key with ID 7 is updated whatever
        // root name it carries, and a key with ID 0 and root Code is updated as well. A key with
        // ID 9 and root Code belongs to another constraint and is left as it is.
        for (CForeignKey* key : m_clsForeignKeys) {
            const int32_t keyConstraintID = key->lngConstraintID();
            if (keyConstraintID == id
                || (keyConstraintID == 0 && IsSameText(key->strConstraintRootName(), oldRootName, 1)))
                key->UpdateConstraintName(id, oldRootName, newRootName);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessUniqueConstraintNameChange"));
    }
}

// Writes columnIndex only when the dialog was accepted. On a cancel, a missing dialog or a failure
// the caller's value stays as it was and the result is false.
bool CDatabaseSchema::GetSubstituteTableColumnByDataType(const QString& columnName, const QString& dataType,
                                                         int32_t tableIndex, int32_t& columnIndex)
{
    try {
        std::unique_ptr<ISelectSubstituteColumnByDataTypeDialog> dialog =
            AvailableDialog(KeyDialogs().NewSelectSubstituteColumnByDataType(), "frmSelectSubstituteColumnByDataType");
        if (!dialog)
            return false;
        dialog->SetFormValues(this, columnName, dataType, tableIndex);
        dialog->ShowModal();
        if (dialog->GetResult() != 1)
            return false;
        int32_t position = 0;
        dialog->GetFormValues(position);
        columnIndex = position;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetSubstituteTableColumnByDataType"));
        return false;
    }
}

// ---- snapshots --------------------------------------------------------------------

void DocumentSnapshot::CopyForeignKeys(CDatabaseSchema& document, const CDatabaseSchema& source)
{
    try {
        // The copies go straight into the collection, past AppendForeignKey, so the lists for each
        // table don't learn of them. Marking the lists as not built afterwards makes
        // ForeignKeysOfTable build them anew at the next request, even if something asked for them
        // during the copying.
        document.ClearForeignKeys();
        AppendSchemaObjectCopies(document.m_clsForeignKeys, source.m_clsForeignKeys, &document);
        DocumentLookups::RelistForeignKeys(document);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyForeignKeys"));
    }
}

void CDatabaseSchema::ClearForeignKeys()
{
    RaiseChangeCounter();
    // Has to come before the keys are released: the lists hold plain pointers and would otherwise
    // point at objects that no longer exist.
    DocumentLookups::RelistForeignKeys(*this);
    m_clsForeignKeys.Clear();
    m_state->strNewForeignKeyName.clear();
    m_state->lngNewForeignKeyID = 0;
}

// A key or constraint may be running one of its own operations when the
// document is put back: objects at positions that both hold are refilled in
// place instead of being released.
void DocumentSnapshot::RestoreForeignKeys(CDatabaseSchema& document, const CDatabaseSchema& snapshot)
{
    try {
        document.RaiseChangeCounter();
        // Keys are refilled in place or released: they are listed again.
        DocumentLookups::RelistForeignKeys(document);
        // Drops the lists a second time when the block is left, also by an exception. Lists built
        // by a request during the refilling would rest on a half-restored collection.
        const auto relist = qScopeGuard([&document] { DocumentLookups::RelistForeignKeys(document); });
        RefillSchemaObjects(document.m_clsForeignKeys, snapshot.m_clsForeignKeys, &document);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreForeignKeys"));
    }
}

// ---- Containers of the document file -----------------------------------------------

int32_t DocumentKeys::GetTableForeignKeyCount(const CDatabaseSchema& document, int32_t tableID)
{
    // Counts keys in either role, parent or child. A table with no keys gives 0, and so does a
    // failure, which the limit test then reads as being under the limit.
    try {
        // The keys of each table are kept filed (a key on its own table once).
        return int32_t(document.ForeignKeysOfTable(tableID).size());
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetTableForeignKeyCount"));
        return 0;
    }
}

bool DocumentKeys::IsTableForeignKeyCountAboveMaximum(const CDatabaseSchema& document, int32_t tableID)
{
    // Strictly above: a table that holds exactly the maximum is accepted. Since the new key is
    // already counted, it is the key that makes the maximum plus one that is refused.
    return GetTableForeignKeyCount(document, tableID) > CDatabaseSchema::MaximumTableForeignKeyCount;
}

// True, with the message filled, when the key's parent or child table is
// over the limit (the key itself, already in the collection, counts).
bool DocumentKeys::AreForeignKeyTablesAboveMaximumForeignKeyLimit(const CDatabaseSchema& document,
                                                                  const CForeignKey& key, QString& message)
{
    // Both sides are looked at before deciding, so the message can name the two tables together.
    // It is left untouched when neither is over the limit.
    try {
        // A side whose table this document does not hold (a pasted key's
        // parent table outside the text: ID 0) counts against no limit here.
        QString tables;
        if (key.lngParentTableID() > 0 && IsTableForeignKeyCountAboveMaximum(document, key.lngParentTableID())) {
            const CTable* parent = key.tblParent();
            tables = QStringLiteral("    - ") + (parent ? parent->strTableName() : QString()) + CRLF;
        }
        if (key.lngChildTableID() > 0 && IsTableForeignKeyCountAboveMaximum(document, key.lngChildTableID())) {
            const CTable* child = key.tblChild();
            tables += QStringLiteral("    - ") + (child ? child->strTableName() : QString()) + CRLF;
        }
        if (tables.isEmpty())
            return false;
        // The deletion announced here is not done by this method. The callers that add or load a
        // key take it out of the collection when the answer is true.
        message = QStringLiteral("The following Table(s) exceed the ")
                  + QString::number(CDatabaseSchema::MaximumTableForeignKeyCount)
                  + QStringLiteral(" Foreign Key limit:") + CRLF + tables + CRLF + key.strForeignKeyName()
                  + QStringLiteral(" will be deleted.");
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AreForeignKeyTablesAboveMaximumForeignKeyLimit"));
        return false;
    }
}

void CDatabaseSchema::LoadAllForeignKeys(const pugi::xml_node& container, bool validateViews,
                                         const QString& statusText)
{
    try {
        ReadObjectContainer(
            container, statusText, statusText + QStringLiteral(" 0%"), QStringLiteral("ForeignKey"),
            QStringLiteral("CDatabaseSchema::LoadAllForeignKeys( )."),
            [&](const pugi::xml_node& element) {
                // Answers true even if the key was dropped, so one unusable key does not stop the
                // reading of those after it.
                DocumentFileSections::LoadForeignKey(*this, element);
                CatchUpAtMostEvery(lngForeignKeyCount(), 25);
                return true;
            },
            [&] {
                // Kept apart from the step for a single key, because a view's join can only be
                // judged once the keys are in. Checked earlier, a join whose key comes later in
                // the file would be taken for invalid and dropped.
                if (validateViews)
                    DocumentLoading::ValidateAllViewForeignKeyFollows(*this);
            });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadAllForeignKeys"));
    }
}

// Appends the key while it is still blank, fills it from the element and then decides whether it
// stays. As in AddForeignKeySilently, the limit counts keys of the collection, so the key has to
// be in it before it can be tested. A key over the limit is logged and left out, and loading goes
// on.
void DocumentFileSections::LoadForeignKey(CDatabaseSchema& document, const pugi::xml_node& element)
{
    try {
        auto key = std::make_unique<CForeignKey>();
        const int32_t keyID = document.lngNewSchemaObjectIndex();
        key->SetDatabaseSchema(&document, keyID, true);
        CForeignKey* loaded = key.get();
        const int32_t position = document.Append(std::move(key));
        bool keep = loaded->LoadForeignKeyFromXMLNode(element);
        if (keep) {
            QString message;
            if (DocumentKeys::AreForeignKeyTablesAboveMaximumForeignKeyLimit(document, *loaded, message)) {
                WriteLog(QStringLiteral("CDatabaseSchema::LoadForeignKey(") + loaded->strForeignKeyName()
                             + QStringLiteral(").  Error.") + CRLF + message,
                         true);
                keep = false;
            }
        }
        // Undoes both the append and the drawing of the ID, where a refusal by the limit in
        // AddForeignKeySilently keeps the ID taken. The key is released at the end of this block,
        // so loaded is not used past it.
        if (!keep) {
            std::unique_ptr<CForeignKey> dropped = document.RemoveAt<CForeignKey>(position);
            if (dropped)
                dropped->Clear();
            DocumentLoading::ReleaseRefusedSchemaObjectIndex(document, keyID);
            return;
        }
        // The key is already in the collection with its tables set, so the count includes it and
        // needs no 1 added, unlike in AddForeignKeySilently. With two earlier keys from the same
        // child to the same parent it gets 3.
        loaded->setLngReferenceCount(
            document.GetTableForeignKeyReferenceCount(loaded->lngChildTableID(), loaded->lngParentTableID(), 0));
        // Filling the key from the file is not an edit, so any mark left by that is taken off
        // again.
        loaded->setBlnDirty(false);
        document.AddToNameLookup(loaded->lngForeignKeyID(), loaded->strForeignKeyName(), QString());
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadForeignKey"));
    }
}

bool DocumentFileSections::SaveAllForeignKeys(CDatabaseSchema& document, pugi::xml_node parent, QString indentation, const QString& statusText)
{
    try {
        // Ordinals are given afresh on loading, by the order in which keys are read, so the order
        // in which they are written decides the numbering in the reopened document.
        return WriteObjectContainer(parent, indentation, QStringLiteral("Foreign Keys"), QStringLiteral("ForeignKeys"),
                                    statusText, document.m_clsForeignKeys,
                                    [](CForeignKey& key, pugi::xml_node container, const QString& indent) {
                                        return key.SaveForeignKey(container, indent);
                                    });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveAllForeignKeys"));
        return false;
    }
}

void DocumentLoading::ValidateAllViewForeignKeyFollows(CDatabaseSchema& document)
{
    try {
        // Gathers the views in a list so that the full check shares the overload that can also be
        // given a selection of them.
        std::vector<CView*> views;
        for (CView* view : document.m_clsViews)
            views.push_back(view);
        DocumentLoading::ValidateViewForeignKeyFollows(document, views);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ValidateAllViewForeignKeyFollows"));
    }
}

void DocumentLoading::ValidateViewForeignKeyFollows(CDatabaseSchema& document, const std::vector<CView*>& views)
{
    try {
        // One text is collected across the views, so the user gets a single message instead of one
        // for each view. The joins have already been dropped by the time it is shown.
        QString report;
        for (CView* view : views) {
            if (view)
                DocumentLoading::ValidateViewForeignKeyFollows(document, *view, report);
        }
        if (!report.isEmpty())
            MsgBox(QStringLiteral("The following Views contain invalid JOINs.") + CRLF
                       + QStringLiteral("The JOIN reference will be dropped.") + CRLF + report,
                   vbOKOnly);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ValidateViewForeignKeyFollows"));
    }
}

// A join is recorded on the joined source as the alias of its parent source. It stays valid only
// while a foreign key links the tables behind the two; otherwise the alias is emptied and the join
// is noted in the report.
void DocumentLoading::ValidateViewForeignKeyFollows(CDatabaseSchema& document, CView& view, QString& report)
{
    try {
        for (int32_t i = 1; i <= view.lngFromObjectCount(); ++i) {
            const udtFromObject from = view.udtFromObject(i);
            // A source without a parent alias is not joined to anything, and one without an object
            // ID can't be matched to a key. Neither is judged.
            if (from.strParentTableAlias.isEmpty() || from.lngObjectID <= 0)
                continue;
            const int32_t parentPosition = view.GetFromObjectIndexByAlias(from.strParentTableAlias);
            // Foreign keys join tables only: a join with a view, or with an
            // alias that names no source, is never supported.
            const bool supported = parentPosition > 0 && from.enuFromObjectType == int32_t(enuSchemaObjectTable)
                                   && view.udtFromObject(parentPosition).enuFromObjectType == int32_t(enuSchemaObjectTable)
                                   && document.AreTablesReferencedByForeignKey(
                                       from.lngObjectID, view.udtFromObject(parentPosition).lngObjectID);
            if (supported)
                continue;
            // For a view Orders whose source is joined to alias c this adds " - Orders.c". It
            // names the parent alias, so it has to be put together from the values read before the
            // alias is emptied.
            report += QStringLiteral(" - ") + view.strViewName() + QStringLiteral(".") + from.strParentTableAlias + CRLF;
            // Only the link goes; the source keeps its place in the view, so the loop can move on
            // without stepping back. A later check passes over it because its alias is now empty.
            view.UpdateFromObjectParentAlias(i, QString());
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ValidateViewForeignKeyFollows"));
    }
}
