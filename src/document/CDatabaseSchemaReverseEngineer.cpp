// Reverse engineering into the document: an empty document is filled from
// a live database by the catalog reader (IReverseEngineerReader.h), which
// calls back once per object read. Each callback applies its kind's limit,
// makes the object under a fresh ID, lets the object's class import the
// values and keeps the object only when the import succeeded; the whole run
// sits inside a snapshot that is put back when the read fails.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaAddingInternal.h"
#include "CDatabaseSchemaState.h"

#include "CCheckConstraint.h"
#include "CComment.h"
#include "CDatabaseSchemaKinds.h"
#include "CDatabaseSchemaKeysInternal.h"
#include "CFunction.h"
#include "CIndex.h"
#include "CRule.h"
#include "CStoredProcedure.h"
#include "CTable.h"
#include "CTrigger.h"
#include "CType.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "IMainWindowServices.h"
#include "IReverseEngineerReader.h"
#include "ISchemaExplorer.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>

namespace {

using textconstants::CRLF;

// Where every new box starts; the arrangement places it afterwards.
constexpr int32_t NewBoxCorner = 14;

// The texts of one kind's limit message.
struct LimitTexts {
    QString callback;      // the callback's name, for the message's first line
    QString label;         // "Table: "
    QString closingLine;   // "No more Tables will be Reverse Engineered"
    // Only the rule callback fills this in, so that its log entry can carry the rule's name; the
    // other kinds leave it empty and get "CDatabaseSchema::ReverseEngineerDatabaseTable().  " or
    // the like, built from their callback text.
    QString failureOpening = QString();   // the log opening of a fault; empty: the callback's "().  "
};

// The limit message: the callback, the capacity text, the object, an empty
// line and the kind's closing line.
void ReportLimit(const LimitTexts& texts, const QString& capacityText, const QString& objectName)
{
    // For a table named Orders the lines read "CDatabaseSchema::ReverseEngineerDatabaseTable().
    // Error.", the capacity text, "Table: Orders", an empty line and "No more Tables will be
    // Reverse Engineered".
    WriteLog(QStringLiteral("CDatabaseSchema::") + texts.callback + QStringLiteral("().  Error.") + CRLF
                 + capacityText + CRLF + texts.label + objectName + CRLF + CRLF + texts.closingLine,
             true);
}

// One object read under a capacity limit. canAdd asks the kind's limit;
// create makes, binds and appends the object and gives it; import hands it
// the values; accepted records it as the kind's last added; removeLast
// takes the last object of the collection out again. An object whose
// import fails leaves nothing behind.
template <typename T, typename CanAdd, typename Create, typename Import, typename Accepted, typename RemoveLast>
bool ImportLimitedObject(CDatabaseSchema& document, const LimitTexts& texts, const QString& objectName, bool& stop,
                         CanAdd canAdd, Create create, Import import, Accepted accepted, RemoveLast removeLast)
{
    // Declared outside the try because the catch reads it: non-null means the new object is still
    // the last one in its collection and has to be taken out. The collection owns the object; this
    // is only a plain pointer to it.
    T* object = nullptr;
    try {
        // The limit is asked before anything is made, so a refusal has nothing to undo and uses up
        // no ID. canAdd fills in the capacity text that the message shows, and stop tells the
        // caller that the kind is full.
        QString capacityText;
        if (!canAdd(capacityText)) {
            ReportLimit(texts, capacityText, objectName);
            stop = true;
            return false;
        }
        // Cleared before the object is made, so from here on a false result with stop false means
        // that just this one object was lost, through a failed import or a fault, and not that the
        // limit was reached.
        stop = false;
        // create has to append at the end of the collection, because removeLast takes out whatever
        // stands last.
        object = create();
        // No object made: the row is passed over without a word.
        if (!object)
            return false;
        // The import works on an object that is already bound to the document and in its
        // collection, so a refusal has to be undone below rather than simply dropped.
        if (import(*object)) {
            // The object imported its values while being edited, so its own
            // name reports left the name index alone: the index learns the
            // name now, before the next object of the catalog picks its own.
            if constexpr (InNameIndex<SchemaObjectKind<T>>) {
                // For a kind outside the name index the compiler discards this branch, so such a
                // kind needs no NameEntry.
                const udtNameObject entry = SchemaObjectKind<T>::NameEntry(*object);
                document.AddToNameLookup(entry.lngSchemaObjectID, entry.strSchemaObjectName, entry.strSecondaryName);
            }
            // Runs only for an object that is kept. If it throws, the pointer is still set, so the
            // catch takes out both the object and the name entry just made.
            accepted(*object);
            return true;
        }
        // The ID is read first because removeLast destroys the object, and the name index is
        // cleared by ID afterwards.
        const int32_t objectID = SchemaObjectKind<T>::ID(*object);
        // Forgotten before the removal: if removeLast or the name clean-up throws, the catch finds
        // null and doesn't take out a second object, which would be the previous good one.
        object = nullptr;
        removeLast();
        document.DeleteNameLookupObject(objectID);
        return false;
    } catch (...) {
        // The entry is written before the clean-up, so the fault is on record even if the clean-up
        // fails as well.
        ReportFailureLine(texts.failureOpening.isEmpty()
                              ? QStringLiteral("CDatabaseSchema::") + texts.callback + QStringLiteral("().  ")
                              : texts.failureOpening);
        if (object) {
            // A second fault during the clean-up is swallowed, so the caller still gets a plain
            // false and no exception leaves through this path.
            try {
                const int32_t objectID = SchemaObjectKind<T>::ID(*object);
                removeLast();
                document.DeleteNameLookupObject(objectID);
            } catch (...) {
            }
        }
        return false;
    }
}

// Takes the last object of a collection out and empties it.
template <typename T>
void ClearRemoved(std::unique_ptr<T> removed)
{
    // Ownership came in with the argument, so the object is destroyed when this function returns,
    // after Clear has run. A null from the removal is passed over.
    if (removed)
        removed->Clear();
}

} // namespace

// ---- The run ---------------------------------------------------------------------------

// Tables, views, foreign keys, indexes, unique constraints, triggers,
// comments, stored procedures, functions, rules and types.
int32_t CDatabaseSchema::GetTotalObjectCount() const
{
    // ReverseEngineer starts only when this sum is 0. Two tables with one foreign key and one
    // index give 4, while a document holding nothing but check constraints gives 0.
    return lngTableCount() + lngViewCount() + lngForeignKeyCount() + lngIndexCount() + lngUniqueConstraintCount()
           + lngTriggerCount() + lngCommentCount() + lngStoredProcedureCount() + lngFunctionCount() + lngRuleCount()
           + lngTypeCount();
}

// Reverse engineering into an empty document (check constraints, the
// properties and the script pages do not count) through the installed
// reader (IReverseEngineerReader.h), inside a snapshot put back when the
// read fails or stops (a kind that could not be read); on success the
// diagram is arranged and the explorer rebuilt. ReverseEngineerDatabase
// empties the document, runs the reader and stacks the views in creation
// order.
bool CDatabaseSchema::ReverseEngineer()
{
    bool result = false;
    // Held outside the try so that the catch can still put the document back.
    std::unique_ptr<CDatabaseSchema> snapshot;
    bool timerRunning = false;
    try {
        SetProgress(0);
        // A locked document is turned away without a message, before the snapshot and before
        // anything is emptied.
        if (m_blnLockSchemaFormatting)
            return false;
        if (GetTotalObjectCount() > 0) {
            MsgBox(QStringLiteral("The schema must be empty to Reverse Engineer the database."),
                   vbOKOnly | vbInformation, QStringLiteral("Reverse Engineer Error"));
            RefreshTarget();
            return false;
        }
        // Taken before ReverseEngineerDatabase empties the document. Without a snapshot there
        // would be no way back from a failed read, so the run isn't started.
        snapshot = TakeSnapshot();
        if (!snapshot)
            return false;
        MainWindowServices().StartDisplayedTimer();
        // Set only after the start has succeeded, so the catch stops the timer only when it was
        // really started.
        timerRunning = true;
        if (ReverseEngineerDatabase()) {
            CatchUp(1, 1);
            // Tables and views all come in at the same corner, so this step is what spreads them
            // out; without it the boxes would lie on top of one another.
            ArrangeDatabaseSchema(true, true, false, false);
            // Without an explorer the rebuild is skipped and the run still counts as a success.
            ISchemaExplorer* explorer = nullptr;
            if (GetTargetFormSchemaExplorer(explorer))
                explorer->LoadSchemaExplorer(true);
            SetProgress(100, true);
            // Set last, after arranging and rebuilding. The restore below runs for both outcomes
            // and takes !result as its second argument: true after a failed read, false after a
            // finished run. A fault before this line goes to the catch, which passes true.
            result = true;
        }
        // Cleared before the stop call, so that a fault in stopping doesn't make the catch stop
        // the timer a second time.
        timerRunning = false;
        MainWindowServices().StopDisplayedTimer();
        // The database target stays as the login left it.
        RestoreDatabaseSchema(snapshot.get(), !result, true, false, false);
        // Let go only after the restore has returned; had the restore thrown, the catch would
        // still hold the snapshot and try again.
        snapshot.reset();
        // A run that stopped part way leaves no progress behind.
        if (!result)
            SetProgress(0);
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ReverseEngineer"));
        try {
            // Null when the fault came before the snapshot was taken or after it was let go; then
            // there is nothing to put back.
            if (snapshot)
                RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
            if (timerRunning)
                MainWindowServices().StopDisplayedTimer();
        } catch (...) {
        }
        return false;
    }
}

// Leaves the document emptied or partly filled when it returns false, and does no restoring of its
// own. It must therefore be called with a snapshot in hand, as ReverseEngineer does.
bool CDatabaseSchema::ReverseEngineerDatabase()
{
    bool result = false;
    std::unique_ptr<IReverseEngineerReader> reader;
    const int32_t previousPointer = SetScreenMousePointer(vbHourglass);
    // The guard puts the earlier pointer back on every way out: the early return without a reader,
    // a failed read and a caught fault alike.
    auto leaveBusy = qScopeGuard([previousPointer] { SetScreenMousePointer(previousPointer); });
    try {
        // Needed although the run begins only with a total count of 0: that count leaves out check
        // constraints and script pages, so the document may still hold some.
        ClearSchemaObjects();
        ClearBeforeAfterScripts();
        reader = ReverseEngineerReaderFactory().NewReverseEngineerReader();
        // The document has already been cleared here; the false result makes the caller put it
        // back from the snapshot.
        if (!reader) {
            WriteLog(QStringLiteral("CDatabaseSchema::ReverseEngineerDatabase().  No database reader is available: "
                                    "nothing was reverse engineered."),
                     false);
            return false;
        }
        // The reader is handed this document and calls back into the ReverseEngineer... methods
        // below while it runs. The view count is therefore final only once it returns, which is
        // why the stacking order is built afterwards.
        if (reader->ReverseEngineer(*this)) {
            // Views stack in creation order, the last one in front.
            m_lngViewZOrderIndexes.assign(size_t(lngViewCount()), 0);
            // Positions count from 1 and the vector from 0, so slot i - 1 receives i: three views
            // give 1, 2, 3.
            for (int32_t i = 1; i <= lngViewCount(); ++i) {
                m_lngViewZOrderIndexes[size_t(i - 1)] = i;
                CatchUp(i, 25);
            }
            result = true;
        }
        // The reader is cleared after a failed read as well as after a good one, before it is
        // destroyed.
        reader->Clear();
        reader.reset();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ReverseEngineerDatabase"));
        try {
            // Null when no reader was obtained or it was already released. If its own Clear threw
            // above, it is still set and is cleared a second time, with a further fault swallowed.
            if (reader)
                reader->Clear();
        } catch (...) {
        }
        // The fault may have come after the read succeeded, for instance while clearing the
        // reader. Resetting the result makes the caller restore the snapshot in that case too.
        result = false;
    }
    return result;
}

// ---- Callbacks with a capacity limit ------------------------------------------------------

bool CDatabaseSchema::ReverseEngineerDatabaseRule(const QString& name, const QString& owner, const QString& createSQL,
                                                  bool& stop)
{
    // A fault's log entry names the rule.
    return ImportLimitedObject<CRule>(
        *this, {QStringLiteral("ReverseEngineerDatabaseRule"), QStringLiteral("Rule: "),
                QStringLiteral("No more Rules will be Reverse Engineered"),
                QStringLiteral("CDatabaseSchema::ReverseEngineerDatabaseRule(") + name + QStringLiteral(").  ")},
        name, stop, [this](QString& message) { return DocumentAdding::CanIAddAnotherRule(*this, message); },
        [this] {
            // The rule gets its document and its ID before it joins the collection. Append takes
            // over ownership and gives the position, which Item turns back into the plain pointer
            // that ImportLimitedObject works with.
            auto rule = std::make_unique<CRule>();
            rule->SetDatabaseSchema(this, lngNewSchemaObjectIndex());
            return m_clsRules.Item(Append(std::move(rule)));
        },
        [&](CRule& rule) { return rule.ReverseEngineerRule(name, owner, createSQL); },
        [this](CRule& rule) { m_state->udtNewRule = {rule.strRuleName(), rule.lngRuleID()}; },
        [this] { ClearRemoved(RemoveAt<CRule>(lngRuleCount())); });
}

bool CDatabaseSchema::ReverseEngineerDatabaseType(::udtTypeProperties& record, const QString& ruleName, bool& stop)
{
    // The limit message takes its name from the record, because no type exists yet when the limit
    // is asked. The rule is passed to the import by name, beside the record.
    return ImportLimitedObject<CType>(
        *this,
        {QStringLiteral("ReverseEngineerDatabaseType"), QStringLiteral("Type: "),
         QStringLiteral("No more Types will be Reverse Engineered")},
        record.strRootName, stop,
        [this](QString& message) { return DocumentAdding::CanIAddAnotherType(*this, message); },
        [this] {
            auto type = std::make_unique<CType>();
            type->SetDatabaseSchema(this, lngNewSchemaObjectIndex());
            return m_clsTypes.Item(Append(std::move(type)));
        },
        [&](CType& type) { return type.ReverseEngineerType(record, ruleName); },
        [this](CType& type) {
            m_state->udtNewType = {type.strTypeName(), type.lngTypeID()};
        },
        [this] { ClearRemoved(RemoveAt<CType>(lngTypeCount())); });
}

bool CDatabaseSchema::ReverseEngineerDatabaseTable(::udtTableProperties& record,
                                                   std::vector<::udtColumnProperties>& columns, bool& stop)
{
    // A table and its columns arrive in one call and stand or fall together: if the import
    // refuses, the table is taken out and none of its columns stay behind.
    return ImportLimitedObject<CTable>(
        *this,
        {QStringLiteral("ReverseEngineerDatabaseTable"), QStringLiteral("Table: "),
         QStringLiteral("No more Tables will be Reverse Engineered")},
        record.strRootName, stop,
        [this](QString& message) { return DocumentAdding::CanIAddAnotherTable(*this, message); },
        [this] {
            auto table = std::make_unique<CTable>();
            table->SetDatabaseSchema(this, lngNewSchemaObjectIndex(), true);
            CTable* added = m_clsTables.Item(Append(std::move(table)));
            // Each table starts at 14, 14; ReverseEngineer calls the arrangement once the whole
            // read has succeeded.
            added->setLngLeft(NewBoxCorner);
            added->setLngTop(NewBoxCorner);
            return added;
        },
        [&](CTable& table) { return table.ReverseEngineerTable(record, columns); },
        [this](CTable& table) {
            // Name and ID are read from the table after its import, not from the record.
            DocumentAdding::SetNewTableInformation(*this, table.strTableName(), table.lngTableID());
        },
        [this] { ClearRemoved(RemoveAt<CTable>(lngTableCount())); });
}

bool CDatabaseSchema::ReverseEngineerDatabaseView(::udtViewProperties& record, bool& stop)
{
    // The order in which views are accepted here becomes their stacking order, since
    // ReverseEngineerDatabase numbers them by position. A refused view is removed at once, so it
    // leaves no gap: if the second of three fails, the other two stand at 1 and 2.
    return ImportLimitedObject<CView>(
        *this,
        {QStringLiteral("ReverseEngineerDatabaseView"), QStringLiteral("View: "),
         QStringLiteral("No more Views will be Reverse Engineered")},
        record.strRootName, stop,
        [this](QString& message) { return DocumentAdding::CanIAddAnotherView(*this, message); },
        [this] {
            auto view = std::make_unique<CView>();
            view->SetDatabaseSchema(this, lngNewSchemaObjectIndex(), true);
            CView* added = m_clsViews.Item(Append(std::move(view)));
            // The same starting corner as for tables, so views too depend on the later arrangement
            // to be spread out.
            added->setLngLeft(NewBoxCorner);
            added->setLngTop(NewBoxCorner);
            return added;
        },
        [&](CView& view) { return view.ReverseEngineerView(record); },
        [this](CView& view) { DocumentAdding::SetNewViewInformation(*this, view.strViewName(), view.lngViewID()); },
        [this] { ClearRemoved(RemoveAt<CView>(lngViewCount())); });
}

bool CDatabaseSchema::ReverseEngineerTableDatabaseTrigger(int32_t tableID, ::udtTriggerProperties& record, bool& stop)
{
    // Table and view triggers share one collection, one limit and one last-added record. The limit
    // is asked before the table ID is looked at, so once it is reached even a trigger without a
    // table gives the limit message and sets stop.
    return ImportLimitedObject<CTrigger>(
        *this, {QStringLiteral("ReverseEngineerTableDatabaseTrigger"), QStringLiteral("Trigger: "),
                QStringLiteral("No more Triggers will be Reverse Engineered")},
        record.strRootName, stop,
        [this](QString& message) { return DocumentAdding::CanIAddAnotherTrigger(*this, message); },
        [this, tableID]() -> CTrigger* {
            // A trigger without its table is passed over without a word.
            if (tableID <= 0)
                return nullptr;
            // Reached only with a usable table ID, so a trigger that is passed over neither draws
            // an ID nor enters the collection, and stop stays false for it.
            auto trigger = std::make_unique<CTrigger>();
            trigger->SetDatabaseSchema(this, lngNewSchemaObjectIndex(), true);
            return m_clsTriggers.Item(Append(std::move(trigger)));
        },
        [&](CTrigger& trigger) { return trigger.ReverseEngineerTrigger(tableID, record); },
        [this](CTrigger& trigger) { m_state->udtNewTrigger = {trigger.strTriggerName(), trigger.lngTriggerID()}; },
        [this] { ClearRemoved(RemoveAt<CTrigger>(lngTriggerCount())); });
}

bool CDatabaseSchema::ReverseEngineerViewDatabaseTrigger(int32_t viewID, ::udtTriggerProperties& record, bool& stop)
{
    // The import is the same call as for a table's trigger and is told the owner by ID alone. That
    // works because tables and views draw their IDs from the same counter, so one number can't
    // stand for both.
    return ImportLimitedObject<CTrigger>(
        *this, {QStringLiteral("ReverseEngineerViewDatabaseTrigger"), QStringLiteral("Trigger: "),
                QStringLiteral("No more Triggers will be Reverse Engineered")},
        record.strRootName, stop,
        [this](QString& message) { return DocumentAdding::CanIAddAnotherTrigger(*this, message); },
        [this, viewID]() -> CTrigger* {
            // An ID of 0 or less means no view; returning null makes ImportLimitedObject give
            // false with stop cleared and nothing logged.
            if (viewID <= 0)
                return nullptr;
            auto trigger = std::make_unique<CTrigger>();
            trigger->SetDatabaseSchema(this, lngNewSchemaObjectIndex(), true);
            return m_clsTriggers.Item(Append(std::move(trigger)));
        },
        [&](CTrigger& trigger) { return trigger.ReverseEngineerTrigger(viewID, record); },
        [this](CTrigger& trigger) { m_state->udtNewTrigger = {trigger.strTriggerName(), trigger.lngTriggerID()}; },
        [this] { ClearRemoved(RemoveAt<CTrigger>(lngTriggerCount())); });
}

bool CDatabaseSchema::ReverseEngineerTableDatabaseCheckConstraint(int32_t tableID,
                                                                  ::udtCheckConstraintProperties& record, bool& stop)
{
    // The table ID isn't tested here as it is for triggers: the constraint is made in any case,
    // the ID goes to the import as it came, and the import's answer decides whether the constraint
    // stays.
    return ImportLimitedObject<CCheckConstraint>(
        *this,
        {QStringLiteral("ReverseEngineerTableDatabaseCheckConstraint"), QStringLiteral("Check Constraint: "),
         QStringLiteral("No more Check Constraints will be Reverse Engineered")},
        record.strRootName, stop,
        [this](QString& message) { return DocumentAdding::CanIAddAnotherCheckConstraint(*this, message); },
        [this] {
            auto constraint = std::make_unique<CCheckConstraint>();
            constraint->SetDatabaseSchema(this, lngNewSchemaObjectIndex(), true);
            return m_clsCheckConstraints.Item(Append(std::move(constraint)));
        },
        [&](CCheckConstraint& constraint) { return constraint.ReverseEngineerCheckConstraint(tableID, record); },
        [this](CCheckConstraint& constraint) {
            m_state->udtNewCheckConstraint = {constraint.strCheckConstraintName(), constraint.lngCheckConstraintID()};
        },
        [this] { ClearRemoved(RemoveAt<CCheckConstraint>(lngCheckConstraintCount())); });
}

bool CDatabaseSchema::ReverseEngineerDatabaseStoredProcedure(const QString& name, const QString& createSQL, bool& stop)
{
    // Mind the argument order: this callback takes the name first and the SQL second, while the
    // import takes the SQL first. Both are strings, so the compiler wouldn't notice a swap.
    return ImportLimitedObject<CStoredProcedure>(
        *this, {QStringLiteral("ReverseEngineerDatabaseStoredProcedure"), QStringLiteral("Stored Procedure: "),
                QStringLiteral("No more Stored Procedures with be Reverse Engineered")},
        name, stop, [this](QString& message) { return DocumentAdding::CanIAddAnotherStoredProcedure(*this, message); },
        [this] {
            auto procedure = std::make_unique<CStoredProcedure>();
            procedure->SetDatabaseSchema(this, lngNewSchemaObjectIndex());
            return m_clsStoredProcedures.Item(Append(std::move(procedure)));
        },
        [&](CStoredProcedure& procedure) { return procedure.ReverseEngineerStoredProcedure(createSQL, name); },
        [this](CStoredProcedure& procedure) {
            m_state->udtNewStoredProcedure = {procedure.strStoredProcedureName(), procedure.lngStoredProcedureID()};
        },
        [this] { ClearRemoved(RemoveAt<CStoredProcedure>(lngStoredProcedureCount())); });
}

bool CDatabaseSchema::ReverseEngineerDatabaseFunction(const QString& name, const QString& createSQL, bool& stop)
{
    // As with stored procedures, the import takes the SQL before the name, the reverse of this
    // callback's own order.
    return ImportLimitedObject<CFunction>(
        *this, {QStringLiteral("ReverseEngineerDatabaseFunction"), QStringLiteral("Function: "),
                QStringLiteral("No more Functions will be Reverse Engineered")},
        name, stop, [this](QString& message) { return DocumentAdding::CanIAddAnotherFunction(*this, message); },
        [this] {
            auto function = std::make_unique<CFunction>();
            function->SetDatabaseSchema(this, lngNewSchemaObjectIndex());
            return m_clsFunctions.Item(Append(std::move(function)));
        },
        [&](CFunction& function) { return function.ReverseEngineerFunction(createSQL, name); },
        [this](CFunction& function) {
            m_state->udtNewFunction = {function.strFunctionName(), function.lngFunctionID()};
        },
        [this] { ClearRemoved(RemoveAt<CFunction>(lngFunctionCount())); });
}

// ---- Indexes, unique constraints and foreign keys -------------------------------------------

bool CDatabaseSchema::ReverseEngineerTableDatabaseIndex(int32_t tableID, ::udtIndexProperties& record,
                                                        std::vector<::udtIndexColumn>& columns)
{
    // Plays the part that the object pointer plays in ImportLimitedObject: true only while the new
    // index is the last in the collection and would have to be taken out after a fault.
    bool appended = false;
    try {
        // Turned away before anything is made, so there is nothing to undo. A vector with a single
        // entry is refused just like an empty one; two entries are the least that goes on.
        if (tableID <= 0 || columns.size() < 2)
            return false;
        auto created = std::make_unique<CIndex>();
        created->SetDatabaseSchema(this, lngNewSchemaObjectIndex(), true);
        CIndex* index = m_clsIndexes.Item(Append(std::move(created)));
        appended = true;
        // The import comes first because the maximum is tested for the index's table with the
        // index already in the collection, and the message needs its imported name. A failed
        // import skips the test. There is no stop flag here: a refusal costs this one index, and
        // the next call is judged afresh.
        if (index->ReverseEngineerIndex(tableID, record, columns)
            && !IsNonClusteredIndexCountAboveMaximum(tableID, true,
                                                     QStringLiteral("Index Dropped: ") + index->strIndexName())) {
            DocumentAdding::SetNewIndexInformation(*this, index->strIndexName(), index->lngIndexID());
            // The callback gets an ID while clsTable wants a position, hence the lookup. If no
            // table is found, the index is kept all the same.
            const int32_t tableIndex = GetTableIndexFromID(tableID);
            if (CTable* table = tableIndex > 0 ? clsTable(tableIndex) : nullptr) {
                // The new index changes how the table's columns are used, so the counts held by
                // the table and its display buffer are out of date and are renewed.
                table->ResetColumnReferenceCounts();
                table->DeleteDisplayBuffer();
            }
            return true;
        }
        // Cleared before the removal, so that a fault in it doesn't make the catch remove the
        // index before this one.
        appended = false;
        ClearRemoved(RemoveAt<CIndex>(lngIndexCount()));
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ReverseEngineerTableDatabaseIndex"));
        if (appended) {
            try {
                ClearRemoved(RemoveAt<CIndex>(lngIndexCount()));
            } catch (...) {
            }
        }
        return false;
    }
}

bool CDatabaseSchema::ReverseEngineerTableDatabaseUniqueConstraint(int32_t tableID,
                                                                   ::udtUniqueConstraintProperties& record,
                                                                   std::vector<::udtUniqueConstraintColumn>& columns)
{
    bool appended = false;
    // Kept apart from the object because both clean-up paths need the ID after the constraint has
    // been destroyed, to clear its entry from the name index.
    int32_t constraintID = 0;
    try {
        if (tableID <= 0 || columns.size() < 2)
            return false;
        auto created = std::make_unique<CUniqueConstraint>();
        constraintID = lngNewSchemaObjectIndex();
        created->SetDatabaseSchema(this, constraintID, true);
        CUniqueConstraint* constraint = m_clsUniqueConstraints.Item(Append(std::move(created)));
        appended = true;
        // A unique constraint is held to the same per-table maximum as the indexes, through the
        // same test, so the two kinds use up one allowance. Here too the import has to come first,
        // and the test runs with the constraint in place.
        if (constraint->ReverseEngineerUniqueConstraint(tableID, record, columns)
            && !IsNonClusteredIndexCountAboveMaximum(
                tableID, true, QStringLiteral("Unique Constraint Dropped: ") + constraint->strUniqueConstraintName())) {
            m_state->strNewUniqueConstraintName = constraint->strUniqueConstraintName();
            m_state->lngNewUniqueConstraintID = constraint->lngUniqueConstraintID();
            const int32_t tableIndex = GetTableIndexFromID(tableID);
            if (CTable* table = tableIndex > 0 ? clsTable(tableIndex) : nullptr) {
                table->ResetColumnReferenceCounts();
                table->DeleteDisplayBuffer();
            }
            return true;
        }
        // The flag goes down first, then the constraint is removed, then its name entry; the catch
        // repeats the last two steps only if the flag is still up.
        appended = false;
        ClearRemoved(RemoveAt<CUniqueConstraint>(lngUniqueConstraintCount()));
        DeleteNameLookupObject(constraintID);
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ReverseEngineerTableDatabaseUniqueConstraint"));
        if (appended) {
            try {
                ClearRemoved(RemoveAt<CUniqueConstraint>(lngUniqueConstraintCount()));
                DeleteNameLookupObject(constraintID);
            } catch (...) {
            }
        }
        return false;
    }
}

// The two tables come as names, not IDs. Everything after the import reads the table IDs from the
// key itself, so neither the limit test nor the count resets can be moved ahead of it.
bool CDatabaseSchema::ReverseEngineerTableDatabaseForeignKey(const QString& childTableName,
                                                             const QString& parentTableName,
                                                             ::udtForeignKeyProperties& record,
                                                             std::vector<::udtForeignKeyColumn>& columns,
                                                             const QString& referencedKey, bool& stop)
{
    bool appended = false;
    int32_t keyID = 0;
    // Shared by the refused import, the reached limit and the catch. The ID is captured by
    // reference because the lambda is made before the ID is drawn. The flag is cleared first, so a
    // removal that throws isn't repeated by the catch, which would take out the key before this
    // one.
    auto removeKey = [this, &appended, &keyID] {
        appended = false;
        ClearRemoved(RemoveAt<CForeignKey>(lngForeignKeyCount()));
        DeleteNameLookupObject(keyID);
    };
    try {
        auto created = std::make_unique<CForeignKey>();
        keyID = lngNewSchemaObjectIndex();
        created->SetDatabaseSchema(this, keyID, true);
        CForeignKey* key = m_clsForeignKeys.Item(Append(std::move(created)));
        appended = true;
        if (!key->ReverseEngineerForeignKey(childTableName, parentTableName, record, columns, referencedKey)) {
            // The reader's stop flag stays as it came.
            removeKey();
            return false;
        }
        QString message;
        // Tested after the import, unlike the kinds that go through ImportLimitedObject, because
        // the limit belongs to the key's two tables and they are known only then.
        if (DocumentKeys::AreForeignKeyTablesAboveMaximumForeignKeyLimit(*this, *key, message)) {
            WriteLog(QStringLiteral("CDatabaseSchema::ReverseEngineerTableDatabaseForeignKey().  Error.") + CRLF
                         + message + CRLF + CRLF
                         + QStringLiteral("No more Foreign Keys will be Reverse Engineered for this Table"),
                     true);
            // Here stop speaks for the table at hand, as the closing line of the message says, and
            // not for the remaining foreign keys of the whole database.
            stop = true;
            removeKey();
            return false;
        }
        // Cleared only for a key that is kept; ImportLimitedObject clears it earlier, before its
        // import.
        stop = false;
        m_state->strNewForeignKeyName = key->strForeignKeyName();
        m_state->lngNewForeignKeyID = key->lngForeignKeyID();
        // A key uses columns at both ends, so both tables renew their counts. For a key on its own
        // table, say parent 7 and child 7, the same table is simply reset twice.
        for (const int32_t tableID : {key->lngParentTableID(), key->lngChildTableID()}) {
            const int32_t tableIndex = GetTableIndexFromID(tableID);
            if (CTable* table = tableIndex > 0 ? clsTable(tableIndex) : nullptr)
                table->ResetColumnReferenceCounts();
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ReverseEngineerTableDatabaseForeignKey"));
        // False when the fault came before the key joined the collection or during a removal
        // already under way; then nothing more is taken out.
        if (appended) {
            try {
                removeKey();
            } catch (...) {
            }
        }
        return false;
    }
}
