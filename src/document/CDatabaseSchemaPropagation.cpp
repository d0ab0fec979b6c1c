// Change propagation: a table's new name carried to everything built from
// it, the regeneration of every name, the connector end points of a table and
// the clustering rules of a table. Column changes are in
// CDatabaseSchemaColumnChanges.cpp, column deletion in
// CDatabaseSchemaColumnDeletion.cpp.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaClusteringInternal.h"
#include "CDatabaseSchemaLookups.h"
#include "CDatabaseSchemaPrefixesInternal.h"
#include "CDatabaseSchemaPropagationInternal.h"

#include "CCheckConstraint.h"
#include "CDatabaseSchemaNameLookup.h"
#include "CForeignKey.h"
#include "CIndex.h"
#include "CRule.h"
#include "CTable.h"
#include "CTrigger.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "ISchemaExplorer.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>

#include <algorithm>

namespace {

using textconstants::CRLF;

} // namespace

// ---- Table renames and the names built from others ------------------------------

// A table's names changed: the name index, the explorer, its prefix and
// those below it (with updateReferencesPrefix), the views' sources, its
// connector end points and the names of everything named after it
// (unique constraints, keys, indexes, views, triggers, check constraints).
void CDatabaseSchema::ProcessTableNameChange(int32_t tableID, const QString& previousRootName,
                                             bool updateReferencesPrefix)
{
    try {
        int32_t position = 0;
        // An ID that belongs to no table ends the call before anything has been touched. Otherwise
        // position receives the table's place in the collection, which clsTable needs on the next
        // line.
        if (!IsValidTableID(tableID, position))
            return;
        CTable* table = clsTable(position);
        // The table must already carry its new name when this method is called, since the name is
        // read from the table here. The lookup takes it first, so it is up to date before the
        // views, keys and indexes further down build their names again.
        AddToNameLookup(tableID, table->strTableName(), table->strTablePrimaryKeyName());
        ISchemaExplorer* explorer = nullptr;
        // Having no explorer is not a failure: the tree update is skipped and the rest of the
        // propagation still runs.
        if (GetTargetFormSchemaExplorer(explorer))
            explorer->UpdateSchemaExplorerObjectName(enuSchemaObjectTable, tableID, table->strTableName(), false);
        // The prefixes change before any dependent name is rebuilt, so the renames below already
        // see the new ones.
        if (updateReferencesPrefix)
            UpdateTableReferencesPrefix(tableID, true);
        // The views' stored source names follow the previous root name.
        DocumentPropagation::UpdateViewFromObjectNameReferences(*this, tableID, enuSchemaObjectTable, previousRootName);
        // The end points move only now that the table has its new name. In a snapshot copy this
        // call does nothing.
        RepairTableEndPointLocation(tableID);
        // Everything named after the table builds its name again.
        for (CUniqueConstraint* constraint : m_clsUniqueConstraints) {
            // The false stands where UpdateAllReferenceNames passes its force flag, so a single
            // table rename is never a forced regeneration. The same holds for the keys, indexes,
            // views, triggers and check constraints below.
            if (constraint->lngParentTableID() == tableID)
                constraint->UpdateUniqueConstraintName(false);
        }
        for (CForeignKey* key : m_clsForeignKeys) {
            // The table may stand at either end of the key. A key from the table to itself meets
            // both tests but is renamed once, because they are joined in one condition.
            if (key->lngChildTableID() == tableID || key->lngParentTableID() == tableID)
                key->UpdateForeignKeyName(false);
        }
        for (CIndex* index : DocumentLookups::IndexesOfTable(*this, tableID))
            index->UpdateIndexName(false);
        for (CView* view : m_clsViews) {
            int32_t source = 0;
            // A view has no single parent to compare with, so the test asks whether the table is
            // among its sources.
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
        // One try covers every step, so a throw in one of them skips all that follow it.
        // UpdateAllReferenceNames differs here: each of its passes catches its own failure.
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessTableNameChange"));
    }
}

namespace {

// One pass of the regeneration: every object of a collection in order, the
// running count and the status moved on for each, pending events at most
// once per PendingEventsInterval.
template <typename T, typename Rename>
void RenameEvery(const CSchemaObjectList<T>& objects, int32_t& done, int32_t total, bool showStatus,
                 const QString& statusText, const QString& procedure, Rename rename)
{
    // The try stands around the loop and not around each object. A throw ends this pass for the
    // objects still to come, but done keeps the value it had reached and the caller's next pass
    // counts on from there.
    try {
        PercentageStatus status(showStatus ? statusText : QString(), total);
        for (T* object : objects) {
            // Counted before the rename, so the first object shows as 1 of total and the last
            // object of the last kind as total of total.
            ++done;
            if (showStatus)
                status.Show(done);
            rename(*object);
            CatchUpAtMostEvery(done, 25);
        }
    } catch (...) {
        ReportFailure(procedure);
    }
}

} // namespace

// Works in a fixed order: the prefixes if wanted, the name lookup, then the tables ahead of the
// kinds named after them, with the views last. The force flag reaches every kind except tables and
// rules. Pending events are handled between the passes, so other code of the program can run while
// only some of the names are new.
void CDatabaseSchema::UpdateAllReferenceNames(bool updatePrefixes, bool showStatus, bool force)
{
    const int32_t previousPointer = SetScreenMousePointer(vbHourglass);
    // The guard puts the former pointer back on every way out, including after a throw that the
    // catch below has handled.
    const auto restorePointer = qScopeGuard([previousPointer] { SetScreenMousePointer(previousPointer); });
    try {
        if (updatePrefixes) {
            // The old entries are dropped before the prefixes change, and BuildNameLookup fills
            // the index again afterwards. The test is needed because the document may have no
            // lookup yet.
            if (m_clsNameLookup)
                m_clsNameLookup->Clear();
            DocumentPrefixes::UpdateAllTableReferencesPrefix(*this, showStatus, QStringLiteral("Updating Table Primary Key Prefixes"));
            UserInterface().ProcessEvents();
        }
        // Built even when the prefixes were left alone, so the passes start from a lookup that
        // matches the names as they are now.
        BuildNameLookup();
        const QString status = QStringLiteral("Updating All Reference Names");
        if (showStatus)
            SetStatus(status + QStringLiteral(" 0%"));
        // One count runs over every kind, so the percentage goes from 0 to
        // 100 once.
        const int32_t total = lngTableCount() + lngViewCount() + lngForeignKeyCount() + lngUniqueConstraintCount()
                              + lngIndexCount() + lngTriggerCount() + lngCheckConstraintCount() + lngRuleCount();
        // Every pass moves this one count on. With 10 tables, 30 indexes and nothing else, total
        // is 40: the tables bring the count to 10, which is 25%, and the indexes carry it from 11
        // to 40. A kind that gets a pass below must also be added to the sum above, or the count
        // runs past total.
        int32_t done = 0;
        // Each kind's pass reports its own failure and the next one runs.
        const auto pass = [&](const auto& objects, const char* procedure, auto rename) {
            // The lambda is generic because each collection holds another type. It captures done
            // by reference, which is what lets the count go on from one kind to the next.
            RenameEvery(objects, done, total, showStatus, status, QLatin1String(procedure), rename);
        };
        // Tables come first because the other kinds build their names from table names. They are
        // given false whatever force says.
        pass(m_clsTables, "CDatabaseSchema::UpdateAllTableNames", [](CTable& table) { table.UpdateTableName(false); });
        pass(m_clsUniqueConstraints, "CDatabaseSchema::UpdateAllUniqueConstraintNames",
             [force](CUniqueConstraint& constraint) { constraint.UpdateUniqueConstraintName(force); });
        UserInterface().ProcessEvents();
        pass(m_clsForeignKeys, "CDatabaseSchema::UpdateAllForeignKeyNames",
             [force](CForeignKey& key) { key.UpdateForeignKeyName(force); });
        UserInterface().ProcessEvents();
        pass(m_clsTriggers, "CDatabaseSchema::UpdateAllTriggerNames",
             [force](CTrigger& trigger) { trigger.UpdateTriggerName(force); });
        UserInterface().ProcessEvents();
        // Writing a rule's name back repairs an invalid one and reports a change.
        pass(m_clsRules, "CDatabaseSchema::UpdateAllRuleNames", [](CRule& rule) { rule.setStrRuleName(rule.strRuleName()); });
        UserInterface().ProcessEvents();
        // Indexes and views have functions of their own instead of going through pass: the indexes
        // carry their parent's name from one to the next, and the views need the frame of
        // RunViewRenamePass. Both take the same done and total, so the percentage does not start
        // again.
        DocumentPropagation::UpdateAllIndexNames(*this, done, total, showStatus, status, force);
        UserInterface().ProcessEvents();
        pass(m_clsCheckConstraints, "CDatabaseSchema::UpdateAllCheckConstraintNames",
             [force](CCheckConstraint& constraint) { constraint.UpdateCheckConstraintName(force); });
        UserInterface().ProcessEvents();
        DocumentPropagation::UpdateAllViewNames(*this, done, total, showStatus, status, force);
        UserInterface().ProcessEvents();
        // Written outright rather than left to the count, which stays below total when a pass has
        // stopped early and never moves in an empty document.
        if (showStatus)
            SetStatus(status + QStringLiteral(" 100%"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::UpdateAllReferenceNames"));
    }
}

void DocumentPropagation::UpdateAllIndexNames(CDatabaseSchema& document, int32_t& done, int32_t total,
                                              bool showStatus, const QString& statusText, bool force)
{
    // The indexes of one parent stand together as a rule: its name is made
    // once for each run of them.
    int32_t parentID = 0;
    QString parentName;
    RenameEvery(document.Indexes(), done, total, showStatus, statusText,
                QStringLiteral("CDatabaseSchema::UpdateAllIndexNames"), [&](CIndex& index) {
                    // For indexes whose parents are 5, 5, 7, 5 the name is fetched three times: at
                    // the first index, at 7 and at the return to 5. Scattered indexes therefore
                    // cost more fetches but still get the right name. The test for 0 makes the
                    // first index fetch whatever its parent is.
                    if (parentID == 0 || index.lngParentTableID() != parentID) {
                        parentID = index.lngParentTableID();
                        parentName = index.ParentObjectName();
                    }
                    index.UpdateIndexName(force, &parentName);
                });
}

void DocumentPropagation::UpdateAllViewNames(CDatabaseSchema& document, int32_t& done, int32_t total, bool showStatus,
                                         const QString& statusText, bool force)
{
    // The lists that RunViewRenamePass sets up hold only while its callback runs, so the whole
    // loop over the views has to be inside the callback.
    DocumentPropagation::RunViewRenamePass(document, [&] {
        RenameEvery(document.m_clsViews, done, total, showStatus, statusText, QStringLiteral("CDatabaseSchema::UpdateAllViewNames"),
                    [force](CView& view) { view.UpdateViewName(force); });
    });
}

// ---- Connector end points of a table --------------------------------------------

// Puts the connector end points of every key touching the table back
// onto their tables' borders (a key to its own table once); nothing in a
// snapshot copy.
void CDatabaseSchema::RepairTableEndPointLocation(int32_t tableID)
{
    try {
        // Snapshots never draw: their end points stay as copied.
        if (m_blnCopy)
            return;
        int32_t position = 0;
        for (CForeignKey* key : ForeignKeysOfTable(tableID)) {
            // A running count for CatchUp and not a place in the collection, so it moves on for
            // each key handled.
            ++position;
            key->RepairTableEndPointLocation();
            CatchUp(position, 25);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RepairTableEndPointLocation"));
    }
}

// ---- Clustering ---------------------------------------------------------------------

bool DocumentClustering::IsTablesPrimaryKeyClustered(CDatabaseSchema& document, int32_t tableID,
                                                     bool includeTable)
{
    try {
        const int32_t position = document.GetTableIndexFromID(tableID);
        // Positions count from 1, so 0 or less means that no table has this ID. An unknown table
        // counts as not clustered.
        if (position <= 0)
            return false;
        CTable* table = document.clsTable(position);
        // A table that is being edited is passed over unless the caller includes it, so its stored
        // primary key type does not decide the answer.
        if (table->blnBeingEdited() && !includeTable)
            return false;
        // Index type 0 is the clustered kind. MakeTableIndexesNonClustered writes 1 to take it
        // away.
        return table->udtTableProperties().udtPrimaryKey.enuIndexType == 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsTablesPrimaryKeyClustered"));
        return false;
    }
}

bool DocumentClustering::IsReferecedByClusteredIndex(CDatabaseSchema& document, int32_t objectID,
                                                     bool includeIndexes)
{
    try {
        for (const CIndex* index : DocumentLookups::IndexesOfTable(document, objectID)) {
            // Works as for tables: an index in the middle of an edit counts only when the caller
            // asks for it.
            if (index->blnBeingEdited() && !includeIndexes)
                continue;
            if (index->udtIndexProperties().enuIndexType == 0)
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsReferecedByClusteredIndex"));
        // A failed check answers true, so ConfirmMakeTableIndexesNonClustered goes on to ask the
        // user instead of taking the table to have no clustered index.
        return true;
    }
}

// Asks the indexes first, then the primary key, then the unique constraints, and stops at the
// first that is clustered. The last two are looked at only for a valid table ID, so for another
// object that carries indexes the first answer decides alone.
bool CDatabaseSchema::AreReferencesClustered(int32_t objectID, bool includeTable, bool includeIndexes,
                                             bool includeUniqueConstraints)
{
    try {
        if (DocumentClustering::IsReferecedByClusteredIndex(*this, objectID, includeIndexes))
            return true;
        if (IsValidTableID(objectID)) {
            if (DocumentClustering::IsTablesPrimaryKeyClustered(*this, objectID, includeTable))
                return true;
            return DocumentClustering::IsTableReferencedByClusteredUniqueConstraint(*this, objectID, includeUniqueConstraints);
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AreReferencesClustered"));
        return true;
    }
}

// True means go on, because no question was wanted, nothing is clustered or the user agreed. False
// has two meanings that declined tells apart: set, the user said no; clear, the check itself
// failed. MakeTableIndexesNonClustered relies on that difference when it hands its snapshot back.
bool DocumentClustering::ConfirmMakeTableIndexesNonClustered(CDatabaseSchema& document, int32_t tableID, const QString& tableName,
                                                          bool ask, bool includeTable, bool includeIndexes,
                                                          bool includeUniqueConstraints, bool& declined)
{
    declined = false;
    try {
        // With ask off the search for a clustered index is skipped as well, since its result would
        // serve only the question.
        if (!ask)
            return true;
        if (!document.AreReferencesClustered(tableID, includeTable, includeIndexes, includeUniqueConstraints))
            return true;
        const QString prompt = QStringLiteral("The following Table already has a Clustered Index.") + CRLF
                               + QStringLiteral(" - ") + tableName + CRLF + CRLF
                               + QStringLiteral("It will be made Non-Clustered if you continue.") + CRLF
                               + QStringLiteral("Do you want to continue?");
        // The second button is the default, so pressing Enter answers No and the indexes stay as
        // they are.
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

// Confirms, then switches the table's indexes, its unique constraints and its primary key, each
// step only if the one before it succeeded. Without takeSnapshot nothing here puts back what was
// switched before a later step failed.
bool CDatabaseSchema::MakeTableIndexesNonClustered(int32_t tableID, bool ask, bool includeTable,
                                                   bool includeIndexes, bool includeUniqueConstraints,
                                                   bool takeSnapshot)
{
    // Declared outside the try so that the catch block can still reach the snapshot.
    std::unique_ptr<CDatabaseSchema> snapshot;
    bool declined = false;
    bool result = false;
    try {
        const int32_t position = GetTableIndexFromID(tableID);
        if (position <= 0)
            return false;
        // Taken before the first change, and only once the table is known to exist, so the early
        // return above has nothing to hand back.
        if (takeSnapshot)
            snapshot = TakeSnapshot();
        CTable* table = clsTable(position);
        if (DocumentClustering::ConfirmMakeTableIndexesNonClustered(*this, tableID, table->strTableName(), ask, includeTable,
                                                includeIndexes, includeUniqueConstraints, declined)) {
            result = DocumentClustering::MakeTableIndexIndexesNonClustered(*this, tableID, includeIndexes);
            if (result)
                result = DocumentClustering::MakeTableUniqueConstraintIndexesNonClustered(*this, tableID, includeUniqueConstraints);
            if (result) {
                // A table being edited that the caller has not included keeps its primary key
                // type, and the call still counts as a success.
                if (table->blnBeingEdited() && !includeTable)
                    result = true;
                else
                    result = table->SetPrimaryKeyIndexType(1, false, true);
            }
        }
        // The snapshot is handed over on success too, with only the second argument changing. It
        // is false after a success and after a No from the user, and true only when a step failed
        // without the user having declined.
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

bool DocumentClustering::MakeTableIndexIndexesNonClustered(CDatabaseSchema& document, int32_t tableID,
                                                           bool includeIndexes)
{
    try {
        // Starts as true, so a table without indexes counts as done and the caller goes on to its
        // unique constraints.
        bool result = true;
        for (CIndex* index : document.m_clsIndexes) {
            if (index->lngParentTableID() != tableID)
                continue;
            if (index->blnBeingEdited() && !includeIndexes)
                continue;
            // The first index that refuses ends the loop. The indexes before it have already been
            // switched, and putting them back is left to the caller's snapshot.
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
