// The SQL text of chosen objects for the script generator: one statement
// list per kind from a list of IDs, CREATE TABLE texts aligned over a whole
// run, GRANT statements from the permission templates, the dependants of a
// set of tables for Copy SQL, and the generation run itself, which reaches
// the generator through the seam of ISQLGenerator.h.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaSelectionInternal.h"
#include "CDatabaseSchemaSQLInternal.h"

#include "CCheckConstraint.h"
#include "CDatabaseSchemaPermissions.h"
#include "CFunction.h"
#include "CIndex.h"
#include "CRule.h"
#include "CStoredProcedure.h"
#include "CTable.h"
#include "CTrigger.h"
#include "CType.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "ISQLGenerator.h"
#include "IUserInterface.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>

namespace {

// Every pass lets pending events run this often (the index pass never).
constexpr int32_t YieldEvery = 25;

// One kind's pass over an ID list: the output is replaced by the statement
// of every ID the document finds, in list order, with the kind's status
// texts. A fault ends the pass without its closing text; what was gathered
// stays.
template <typename T, typename Build>
void RunObjectPass(CDatabaseSchema& document, const std::vector<int32_t>& ids, QStringList& statements,
                   const QString& procedure, const QString& statusText, bool yield,
                   int32_t (CDatabaseSchema::*lookup)(int32_t) const,
                   T* (CDatabaseSchema::*itemAt)(int32_t) const, Build build)
{
    try {
        // These lists count from 1 and slot 0 is a placeholder, so the first statement lands at
        // index 1. Replacing the list before the count is tested means an empty ID list also
        // leaves no statements from an earlier call.
        statements = NewStringArray();
        // The ID list has the same shape: with the entries 0, 12, 15 the count is 2 and the loop
        // reads 12 and 15, never slot 0.
        const int32_t count = UBound(ids);
        if (count <= 0)
            return;
        SetStatus(statusText + QStringLiteral(" 0%"));
        for (int32_t i = 1; i <= count; ++i) {
            SetStatusWithPercentage(statusText, i, count);
            // The position is found per ID at the moment of use, since events may run between two
            // turns. An ID that is not found adds nothing, so output and ID list need not match
            // index by index: for IDs 4, 9, 4 with 9 missing, the output holds two statements,
            // both for object 4.
            const int32_t position = (document.*lookup)(ids[size_t(i)]);
            if (position > 0) {
                T* object = (document.*itemAt)(position);
                // A position without an object means lookup and accessor disagree. Raising here
                // ends the whole pass through the catch below, unlike an unknown ID, which is
                // merely skipped.
                if (!object)
                    RaiseObjectNotSet();
                statements.append(build(*object));
            }
            // Events that run here may change the document, which is why no position or object
            // pointer is carried over to the next turn.
            if (yield)
                CatchUp(i, YieldEvery);
        }
        SetStatus(statusText + QStringLiteral(" 100%"));
    } catch (...) {
        // The template serves many kinds, so the caller supplies the procedure name under which a
        // fault is reported.
        ReportFailure(procedure);
    }
}

// The dependants of a set of parents: every object of the collection, in
// its order, that the test takes, appended to the output.
template <typename T, typename Take>
void AppendDependants(const CSchemaObjectList<T>& objects, QStringList& statements, const QString& procedure,
                      bool yield, Take take)
{
    try {
        // Unlike RunObjectPass this keeps what the list already holds, so several calls can gather
        // into one list. Only a wholly empty list is given its placeholder, without which the
        // first statement would land in slot 0.
        if (statements.isEmpty())
            statements = NewStringArray();
        int32_t position = 0;
        for (const auto& object : objects) {
            // Raised before the test, so that positions start at 1 and fit the document's
            // position-based accessors; the foreign key test passes the number on to
            // clsForeignKey.
            ++position;
            // The walk is over the objects and not over the IDs, so an object is taken at most
            // once per call even when its parent's ID is listed twice.
            if (take(*object, position))
                statements.append(object->GenerateSQL());
            if (yield)
                CatchUp(position, YieldEvery);
        }
    } catch (...) {
        ReportFailure(procedure);
    }
}

bool IsInList(int32_t value, const std::vector<int32_t>& list)
{
    // The search also reports where it found the value; the tests here need only yes or no, so the
    // position is dropped.
    int32_t position = 0;
    return IsLongInArray(value, list, position);
}

} // namespace

// ---- The generation run ------------------------------------------------------

bool CDatabaseSchema::GenerateSQL(bool selectedObjectsOnly)
{
    // Stays false until the generator has answered, so a missing generator and a fault during the
    // run both read as failure to the caller.
    bool result = false;
    // Declared outside the try so that the catch block can still clear a generator whose run was
    // broken off.
    std::unique_ptr<ISQLGenerator> generator;
    const int32_t previousPointer = SetScreenMousePointer(vbHourglass);
    // The guard puts back the pointer found on entry, on the early return as well as on the normal
    // end. Restoring the earlier one instead of a fixed default keeps the hourglass of a caller
    // that was already busy.
    auto leaveBusy = qScopeGuard([previousPointer] { SetScreenMousePointer(previousPointer); });
    try {
        generator = SQLGeneratorFactory().NewSQLGenerator();
        // Having no generator is an expected case: it is logged and gives false without raising.
        if (!generator) {
            WriteLog(QStringLiteral("CDatabaseSchema::GenerateSQL().  No SQL generator is available: "
                                    "nothing was generated."),
                     false);
            return false;
        }
        result = generator->GenerateSQL(*this, selectedObjectsOnly, m_blnDropAllDatabaseObjects);
        // The generator was handed this document by reference, so it is cleared and then destroyed
        // here, as soon as its run is over.
        generator->Clear();
        generator.reset();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GenerateSQL"));
        // Clearing may raise as well. Without this inner try the second fault would leave the
        // handler and reach the caller; it is swallowed because the first one has been reported
        // already.
        try {
            if (generator)
                generator->Clear();
        } catch (...) {
        }
    }
    return result;
}

// ---- All kinds at once ---------------------------------------------------------

void CDatabaseSchema::GetSQL(const std::vector<int32_t>& checkConstraintIDs, const std::vector<int32_t>& foreignKeyIDs,
                             const std::vector<int32_t>& functionIDs, const std::vector<int32_t>& indexIDs,
                             const std::vector<int32_t>& ruleIDs, const std::vector<int32_t>& storedProcedureIDs,
                             const std::vector<int32_t>& tableIDs, const std::vector<int32_t>& triggerIDs,
                             const std::vector<int32_t>& typeIDs, const std::vector<int32_t>& uniqueConstraintIDs,
                             const std::vector<int32_t>& viewIDs, QStringList& checkConstraintSQL,
                             QStringList& foreignKeySQL, QStringList& functionSQL, QStringList& indexSQL,
                             QStringList& ruleSQL, QStringList& storedProcedureSQL, QStringList& tableSQL,
                             QStringList& triggerSQL, QStringList& typeSQL, QStringList& uniqueConstraintSQL,
                             QStringList& viewSQL)
{
    try {
        // All eleven outputs are emptied before the first pass, so even a list whose pass is never
        // reached holds no text from an earlier call.
        for (QStringList* output : {&checkConstraintSQL, &foreignKeySQL, &functionSQL, &indexSQL, &ruleSQL,
                                    &storedProcedureSQL, &tableSQL, &triggerSQL, &typeSQL, &uniqueConstraintSQL,
                                    &viewSQL})
            *output = NewStringArray();
        // Each pass traps its own faults, so one kind's failure leaves the
        // next kinds to run.
        DocumentSQL::GetCheckConstraintsSQL(*this, checkConstraintIDs, checkConstraintSQL);
        // Each pass fills a list of its own, so the order of these calls sets the order of the
        // status texts, not the order of statements in a finished script.
        DocumentSQL::GetForeignKeysSQL(*this, foreignKeyIDs, foreignKeySQL);
        DocumentSQL::GetFunctionsSQL(*this, functionIDs, functionSQL);
        DocumentSQL::GetIndexesSQL(*this, indexIDs, indexSQL);
        DocumentSQL::GetRulesSQL(*this, ruleIDs, ruleSQL);
        DocumentSQL::GetStoredProceduresSQL(*this, storedProcedureIDs, storedProcedureSQL);
        // Tables have their own method on the document instead of a pass of the common form,
        // because their texts depend on widths measured over the whole list.
        GetTablesSQL(tableIDs, tableSQL);
        DocumentSQL::GetTriggersSQL(*this, triggerIDs, triggerSQL);
        DocumentSQL::GetTypesSQL(*this, typeIDs, typeSQL);
        DocumentSQL::GetUniqueConstraintsSQL(*this, uniqueConstraintIDs, uniqueConstraintSQL);
        DocumentSQL::GetViewsSQL(*this, viewIDs, viewSQL);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetSQL"));
    }
}

// Empties the four GRANT lists and fills those whose flag is set from
// the permission templates: per object in ID order, one statement per
// template row of the kind.
void CDatabaseSchema::GetPermissionSQL(bool functions, bool storedProcedures, bool tables, bool views,
                                       const std::vector<int32_t>& functionIDs,
                                       const std::vector<int32_t>& storedProcedureIDs,
                                       const std::vector<int32_t>& tableIDs, const std::vector<int32_t>& viewIDs,
                                       QStringList& functionSQL, QStringList& storedProcedureSQL,
                                       QStringList& tableSQL, QStringList& viewSQL)
{
    try {
        // The four passes below append to what they are given, so the lists have to be emptied
        // here. A kind whose flag is off therefore comes back without statements, whatever IDs
        // were passed for it.
        functionSQL = NewStringArray();
        storedProcedureSQL = NewStringArray();
        tableSQL = NewStringArray();
        viewSQL = NewStringArray();
        if (functions)
            DocumentSQL::GetFunctionsPermissionSQL(*this, functionIDs, functionSQL);
        if (storedProcedures)
            DocumentSQL::GetProceduresPermissionSQL(*this, storedProcedureIDs, storedProcedureSQL);
        if (tables)
            DocumentSQL::GetTablesPermissionSQL(*this, tableIDs, tableSQL);
        if (views)
            DocumentSQL::GetViewsPermissionSQL(*this, viewIDs, viewSQL);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetPermissionSQL"));
    }
}

// ---- One kind's pass -------------------------------------------------------------

// One kind's pass: the output is replaced by the statements of the IDs
// found, in ID order (a repeated ID repeats); status "Generating <Kind>
// SQL" with " 0%", the running percentage and " 100%"; nothing shown
// for an empty list. Tables share one name width and one data-type
// width over the whole list.
void DocumentSQL::GetCheckConstraintsSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids,
                                         QStringList& statements)
{
    // The two member pointers must belong to the same kind: the first turns an ID into a position
    // and the second reads that position from its collection. A mixed pair whose accessor gives
    // another object type does not compile, but a lookup of the wrong kind would, since all
    // lookups share one signature.
    RunObjectPass(document, ids, statements, QStringLiteral("CDatabaseSchema::GetCheckConstraintsSQL"),
                  QStringLiteral("Generating Check Constraint SQL"), true,
                  &CDatabaseSchema::GetCheckConstraintIndexFromID, &CDatabaseSchema::clsCheckConstraint,
                  [](CCheckConstraint& object) { return object.GenerateSQL(); });
}

void DocumentSQL::GetForeignKeysSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids, QStringList& statements)
{
    RunObjectPass(document, ids, statements, QStringLiteral("CDatabaseSchema::GetForeignKeysSQL"),
                  QStringLiteral("Generating Foreign Key SQL"), true, &CDatabaseSchema::GetForeignKeyIndexFromID,
                  &CDatabaseSchema::clsForeignKey, [](CForeignKey& object) { return object.GenerateSQL(); });
}

void DocumentSQL::GetFunctionsSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids, QStringList& statements)
{
    RunObjectPass(document, ids, statements, QStringLiteral("CDatabaseSchema::GetFunctionsSQL"),
                  QStringLiteral("Generating Function SQL"), true, &CDatabaseSchema::GetFunctionIndexFromID,
                  &CDatabaseSchema::clsFunction, [](CFunction& object) { return object.GenerateSQL(); });
}

void DocumentSQL::GetIndexesSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids, QStringList& statements)
{
    // The false switches off the event runs between indexes, so this loop makes no CatchUp call
    // however long the list is.
    RunObjectPass(document, ids, statements, QStringLiteral("CDatabaseSchema::GetIndexesSQL"),
                  QStringLiteral("Generating Index SQL"), false, &CDatabaseSchema::GetIndexIndexFromID,
                  &CDatabaseSchema::clsIndex, [](CIndex& object) { return object.GenerateSQL(); });
}

void DocumentSQL::GetRulesSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids, QStringList& statements)
{
    // The lookup reports a rule ID it does not find, so an outdated ID in the list leaves a report
    // and no statement, and the remaining rules are still generated.
    RunObjectPass(document, ids, statements, QStringLiteral("CDatabaseSchema::GetRulesSQL"),
                  QStringLiteral("Generating Rule SQL"), true, &CDatabaseSchema::GetRuleIndexFromID,
                  &CDatabaseSchema::clsRule, [](CRule& object) { return object.GenerateSQL(); });
}

void DocumentSQL::GetStoredProceduresSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids,
                                         QStringList& statements)
{
    RunObjectPass(document, ids, statements, QStringLiteral("CDatabaseSchema::GetStoredProceduresSQL"),
                  QStringLiteral("Generating Stored Procedure SQL"), true,
                  &CDatabaseSchema::GetStoredProcedureIndexFromID, &CDatabaseSchema::clsStoredProcedure,
                  [](CStoredProcedure& object) { return object.GenerateSQL(); });
}

void DocumentSQL::GetTriggersSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids, QStringList& statements)
{
    RunObjectPass(document, ids, statements, QStringLiteral("CDatabaseSchema::GetTriggersSQL"),
                  QStringLiteral("Generating Trigger SQL"), true, &CDatabaseSchema::GetTriggerIndexFromID,
                  &CDatabaseSchema::clsTrigger, [](CTrigger& object) { return object.GenerateSQL(); });
}

void DocumentSQL::GetTypesSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids, QStringList& statements)
{
    RunObjectPass(document, ids, statements, QStringLiteral("CDatabaseSchema::GetTypesSQL"),
                  QStringLiteral("Generating Type SQL"), true, &CDatabaseSchema::GetTypeIndexFromID,
                  &CDatabaseSchema::clsType, [](CType& object) { return object.GenerateSQL(); });
    // A type the server cannot create gives no statement (it reported why).
    for (qsizetype i = statements.size() - 1; i >= 1; --i) {
        // The walk goes from the end to the front so that a removal does not shift the entries
        // still to be visited, and it stops at 1 because slot 0 is the placeholder, which must
        // stay. With the placeholder, A, an empty text and B, index 2 is removed and B moves down
        // to index 2.
        if (statements.at(i).isEmpty())
            statements.removeAt(i);
    }
}

void DocumentSQL::GetUniqueConstraintsSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids,
                                          QStringList& statements)
{
    RunObjectPass(document, ids, statements, QStringLiteral("CDatabaseSchema::GetUniqueConstraintsSQL"),
                  QStringLiteral("Generating Unique Constraint SQL"), true,
                  &CDatabaseSchema::GetUniqueConstraintIndexFromID, &CDatabaseSchema::clsUniqueConstraint,
                  [](CUniqueConstraint& object) { return object.GenerateSQL(); });
}

void DocumentSQL::GetViewsSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids, QStringList& statements)
{
    // A composed view's text is followed by its additional user SQL.
    RunObjectPass(document, ids, statements, QStringLiteral("CDatabaseSchema::GetViewsSQL"),
                  QStringLiteral("Generating View SQL"), true, &CDatabaseSchema::GetViewIndexFromID,
                  &CDatabaseSchema::clsView, [](CView& object) { return object.GenerateSQL(true); });
}

// Runs over the list twice, first to measure and then to write, and for that reason does not use
// RunObjectPass. The rules for the output are the same: it is replaced, unknown IDs are skipped,
// and a fault keeps the statements gathered so far.
void CDatabaseSchema::GetTablesSQL(const std::vector<int32_t>& ids, QStringList& statements)
{
    const QString statusText = QStringLiteral("Generating Table SQL");
    try {
        statements = NewStringArray();
        const int32_t count = UBound(ids);
        if (count <= 0)
            return;
        SetStatus(statusText + QStringLiteral(" 0%"));
        // The widest column name and data type over every table of the list,
        // so that the column definitions line up across the whole script.
        int32_t nameWidth = 0;
        // Both widths start at 0 and are handed to every table in turn, so they end as the maximum
        // over the list: widest names of 12, 20 and 8 characters give 20 for all three tables.
        int32_t dataTypeWidth = 0;
        for (int32_t i = 1; i <= count; ++i) {
            // The measuring loop shows a text of its own, so the percentage runs through twice,
            // once for the widths and once for the statements.
            SetStatusWithPercentage(QStringLiteral("Calculating Table Column Widths"), i, count);
            // Both loops look each ID up, so an ID that is not found is reported twice.
            const int32_t position = GetTableIndexFromID(ids[size_t(i)]);
            if (position > 0) {
                CTable* table = clsTable(position);
                if (!table)
                    RaiseObjectNotSet();
                table->GetColumnMaximumStringLengths(nameWidth, dataTypeWidth);
            }
            // Only the measuring loop calls CatchUp. A table edited by an event at this point may
            // already have been measured, and its new width would then not be counted.
            CatchUp(i, YieldEvery);
        }
        // Writing cannot start before measuring has ended: if a table with names up to 8
        // characters came before one with 20, a single loop would align the first to 8 and the
        // second to 20.
        for (int32_t i = 1; i <= count; ++i) {
            SetStatusWithPercentage(statusText, i, count);
            // The position is looked up again and not remembered from the first loop, because
            // events may have run since and moved or removed tables.
            const int32_t position = GetTableIndexFromID(ids[size_t(i)]);
            if (position > 0) {
                CTable* table = clsTable(position);
                if (!table)
                    RaiseObjectNotSet();
                statements.append(table->GenerateSQL(nameWidth, dataTypeWidth));
            }
        }
        SetStatus(statusText + QStringLiteral(" 100%"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetTablesSQL"));
    }
}

// ---- GRANT statements --------------------------------------------------------------

void DocumentSQL::GetFunctionsPermissionSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids,
                                            QStringList& statements)
{
    try {
        // An empty ID list gives an upper bound of 0 or less, so the loop does not run and the
        // output stays as it was. The statements are appended, so whoever wants only this call's
        // grants empties the list first, as GetPermissionSQL does.
        for (int32_t i = 1; i <= UBound(ids); ++i)
            GetFunctionPermissionSQL(document, ids[size_t(i)], statements);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetFunctionsPermissionSQL"));
    }
}

void DocumentSQL::GetProceduresPermissionSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids,
                                             QStringList& statements)
{
    try {
        // The call for one procedure traps its own faults, so a procedure that fails adds nothing
        // and the next ID is still handled.
        for (int32_t i = 1; i <= UBound(ids); ++i)
            GetProcedurePermissionSQL(document, ids[size_t(i)], statements);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetProceduresPermissionSQL"));
    }
}

void DocumentSQL::GetTablesPermissionSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids,
                                         QStringList& statements)
{
    try {
        // A table listed twice gets its grants twice; repeated IDs are not filtered on the way.
        for (int32_t i = 1; i <= UBound(ids); ++i)
            DocumentSQL::GetTablePermissionSQL(document, ids[size_t(i)], statements);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetTablesPermissionSQL"));
    }
}

void DocumentSQL::GetViewsPermissionSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids,
                                        QStringList& statements)
{
    try {
        // The views are handled in list order, and each call adds its grants behind those of the
        // view before it.
        for (int32_t i = 1; i <= UBound(ids); ++i)
            GetViewPermissionSQL(document, ids[size_t(i)], statements);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetViewsPermissionSQL"));
    }
}

// The single-object operations: an ID the lookup does not find has been
// reported by it and adds nothing. The name stands in the GRANT as it does
// in the object's CREATE statement (owner-qualified, reserved words in
// brackets).

void DocumentSQL::GetFunctionPermissionSQL(CDatabaseSchema& document, int32_t functionID,
                                           QStringList& statements)
{
    try {
        const int32_t position = document.GetFunctionIndexFromID(functionID);
        if (position <= 0)
            return;
        CFunction* function = document.clsFunction(position);
        // A missing object and missing permission templates are treated alike: both raise into
        // this method's own catch. Without templates every listed function is therefore reported
        // separately, while the loop in GetFunctionsPermissionSQL runs on.
        if (!function || !document.m_clsDatabaseSchemaPermissions)
            RaiseObjectNotSet();
        // The name is put together from the owner and the root name. The same record also supplies
        // the SQL text from which it is decided whether the function returns a table, which the
        // permission templates need to know.
        const udtFunctionProperties properties = function->udtFunctionProperties();
        QStringList grants;
        document.m_clsDatabaseSchemaPermissions->GenerateFunctionPermissionSQL(
            SQLQualifiedIdentifier(properties.strOwner, properties.strRootName), grants,
            IsTableValuedFunctionSQL(properties.strFunctionSQL));
        // The conditional yields a temporary copy of the list, so the source is not the same
        // object as the target being written. It also supplies the placeholder when a caller
        // passes a list that was never prepared.
        ConcatenateArrayOfStrings(statements.isEmpty() ? NewStringArray() : statements, grants, statements);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetFunctionPermissionSQL"));
    }
}

void DocumentSQL::GetProcedurePermissionSQL(CDatabaseSchema& document, int32_t storedProcedureID,
                                            QStringList& statements)
{
    try {
        const int32_t position = document.GetStoredProcedureIndexFromID(storedProcedureID);
        if (position <= 0)
            return;
        CStoredProcedure* procedure = document.clsStoredProcedure(position);
        // Tested before anything is generated, so a failure here leaves the statements gathered so
        // far untouched.
        if (!procedure || !document.m_clsDatabaseSchemaPermissions)
            RaiseObjectNotSet();
        const udtStoredProcedureProperties properties = procedure->udtStoredProcedureProperties();
        QStringList grants;
        // The grants go into a list of their own first and are joined to the output only when
        // complete; a fault in the generation adds no partial set.
        document.m_clsDatabaseSchemaPermissions->GenerateProcedurePermissionSQL(
            SQLQualifiedIdentifier(properties.strOwner, properties.strRootName), grants);
        ConcatenateArrayOfStrings(statements.isEmpty() ? NewStringArray() : statements, grants, statements);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetProcedurePermissionSQL"));
    }
}

void DocumentSQL::GetTablePermissionSQL(CDatabaseSchema& document, int32_t tableID, QStringList& statements)
{
    try {
        const int32_t position = document.GetTableIndexFromID(tableID);
        if (position <= 0)
            return;
        CTable* table = document.clsTable(position);
        // A deleted table does not get this far, as its ID gives position 0 above; what raises
        // here is a position without a table, or a document without permission templates.
        if (!table || !document.m_clsDatabaseSchemaPermissions)
            RaiseObjectNotSet();
        QStringList grants;
        // A table supplies its qualified name itself, while functions and procedures have theirs
        // built from the properties record.
        document.m_clsDatabaseSchemaPermissions->GenerateTablePermissionSQL(table->SQLTableNameWithOwner(), grants);
        ConcatenateArrayOfStrings(statements.isEmpty() ? NewStringArray() : statements, grants, statements);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetTablePermissionSQL"));
    }
}

void DocumentSQL::GetViewPermissionSQL(CDatabaseSchema& document, int32_t viewID, QStringList& statements)
{
    try {
        const int32_t position = document.GetViewIndexFromID(viewID);
        if (position <= 0)
            return;
        CView* view = document.clsView(position);
        if (!view || !document.m_clsDatabaseSchemaPermissions)
            RaiseObjectNotSet();
        QStringList grants;
        // As with tables, the view's own method gives the qualified name, so a change to how views
        // are named has to be made there.
        document.m_clsDatabaseSchemaPermissions->GenerateViewPermissionSQL(view->SQLViewNameWithOwner(), grants);
        ConcatenateArrayOfStrings(statements.isEmpty() ? NewStringArray() : statements, grants, statements);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetViewPermissionSQL"));
    }
}

// ---- Dependants of a set of tables (Copy SQL) ----------------------------------------

bool DocumentSelection::AreForeignKeyTablesInArray(const CDatabaseSchema& document, int32_t foreignKeyIndex, const std::vector<int32_t>& tableIDs,
                                                 bool& parentInArray, bool& childInArray)
{
    // Cleared before the try so that both flags are defined on every way out, including the early
    // return and a fault.
    parentInArray = false;
    childInArray = false;
    try {
        // Positions start at 1, and an empty ID list can contain neither end, so both cases answer
        // false without reading the key.
        if (foreignKeyIndex <= 0 || UBound(tableIDs) <= 0)
            return false;
        const CForeignKey* key = document.clsForeignKey(foreignKeyIndex);
        if (!key)
            RaiseObjectNotSet();
        parentInArray = IsInList(key->lngParentTableID(), tableIDs);
        // A key that refers to its own table has the same ID at both ends, so the first answer is
        // reused and the list is not searched again.
        childInArray = key->lngChildTableID() == key->lngParentTableID() ? parentInArray
                                                                          : IsInList(key->lngChildTableID(), tableIDs);
        // True when at least one end is listed; a caller that needs both has to read the flags.
        // For tables 3 and 5, a key with parent 3 and child 8 gives true, with parentInArray set
        // and childInArray not set.
        return parentInArray || childInArray;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AreForeignKeyTablesInArray"));
        // After a fault the answer rests on what was found before it, so a parent already matched
        // still counts.
        return parentInArray || childInArray;
    }
}

// The dependants of a set of tables (of tables or views for triggers),
// appended in the collection's order: keys between two listed tables,
// the unique constraints, check constraints and indexes of listed
// tables, the triggers on listed tables or views.
void DocumentSQL::GetTableForeignKeySQL(CDatabaseSchema& document, const std::vector<int32_t>& tableIDs,
                                        QStringList& statements)
{
    AppendDependants(document.m_clsForeignKeys, statements, QStringLiteral("CDatabaseSchema::GetTableForeignKeySQL"),
                     false, [&document, &tableIDs](const CForeignKey&, int32_t position) {
                         bool parent = false;
                         bool child = false;
                         // The return value is ignored on purpose, since it is true with only one
                         // end listed. Both flags are needed: a key to a table outside the set
                         // would refer to something the copied script does not create.
                         DocumentSelection::AreForeignKeyTablesInArray(document, position, tableIDs, parent, child);
                         return parent && child;
                     });
}

void DocumentSQL::GetTableUniqueConstraintSQL(CDatabaseSchema& document, const std::vector<int32_t>& tableIDs,
                                              QStringList& statements)
{
    AppendDependants(document.m_clsUniqueConstraints, statements,
                     QStringLiteral("CDatabaseSchema::GetTableUniqueConstraintSQL"), true,
                     [&tableIDs](const CUniqueConstraint& constraint, int32_t) {
                         // A unique constraint belongs to one table, so a single test of its
                         // parent decides, without the position that the foreign key test needs.
                         return IsInList(constraint.lngParentTableID(), tableIDs);
                     });
}

void DocumentSQL::GetTableCheckConstraintSQL(CDatabaseSchema& document, const std::vector<int32_t>& tableIDs,
                                             QStringList& statements)
{
    AppendDependants(document.m_clsCheckConstraints, statements,
                     QStringLiteral("CDatabaseSchema::GetTableCheckConstraintSQL"), false,
                     [&tableIDs](const CCheckConstraint& constraint, int32_t) {
                         // The test reads the parent's ID from the constraint itself and does not
                         // look the table up, so a listed ID without a table simply matches
                         // nothing and is not reported.
                         return IsInList(constraint.lngParentTableID(), tableIDs);
                     });
}

void DocumentSQL::GetTableIndexSQL(CDatabaseSchema& document, const std::vector<int32_t>& tableIDs,
                                   QStringList& statements)
{
    AppendDependants(document.m_clsIndexes, statements, QStringLiteral("CDatabaseSchema::GetTableIndexSQL"), false,
                     [&tableIDs](const CIndex& index, int32_t) {
                         // Indexes come out in the collection's order and not grouped by table:
                         // the order of tableIDs has no influence on the output.
                         return IsInList(index.lngParentTableID(), tableIDs);
                     });
}

void DocumentSQL::GetTableViewTriggerSQL(CDatabaseSchema& document, const std::vector<int32_t>& objectIDs,
                                         QStringList& statements)
{
    // Returning here leaves the output exactly as it was, without even a placeholder, whereas the
    // other dependant methods still prepare an empty output when no table is listed.
    if (UBound(objectIDs) <= 0)
        return;
    AppendDependants(document.m_clsTriggers, statements, QStringLiteral("CDatabaseSchema::GetTableViewTriggerSQL"),
                     true, [&objectIDs](const CTrigger& trigger, int32_t) {
                         // A trigger keeps its parent's ID in this one field whether the parent is
                         // a table or a view, so a single list may mix the IDs of both.
                         return IsInList(trigger.lngParentTableID(), objectIDs);
                     });
}
