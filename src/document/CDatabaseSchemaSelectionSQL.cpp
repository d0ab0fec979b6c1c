// SQL text for the clipboard: the Copy SQL text of the diagram selection
// (the selected tables with the rules, types, constraints, keys and indexes
// that belong to them, the selected views, the triggers of both, in banner
// sections), the SQL of one object by kind code and ID, and the INSERT
// templates of the selected tables; Copy SQL and Copy Insert Statement put
// them on the clipboard. Nothing here changes the document.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaSQLInternal.h"

#include "CCheckConstraint.h"
#include "CClipboard.h"
#include "CColumn.h"
#include "CDatabaseSchemaKinds.h"
#include "CDatabaseSchemaSelectionInternal.h"
#include "CFunction.h"
#include "CIndex.h"
#include "CRule.h"
#include "CStoredProcedure.h"
#include "CTable.h"
#include "CTrigger.h"
#include "CType.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "modSQLUtilities.h"
#include "modViewFunctionOrder.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <array>
#include <utility>

namespace {

using textconstants::CRLF;

// The statement separator of the Copy SQL text.
QString StatementSeparator()
{
    // The leading CR LF ends the statement's last line, so that GO stands alone on its line as the
    // batch tools need it; the two after it leave a blank line. "A" becomes "A", "GO" and an empty
    // line.
    return CRLF + QStringLiteral("GO") + CRLF + CRLF;
}

// A section of the Copy SQL text: its banner and every statement followed
// by a "GO" line; nothing for a section without statements.
QString AssembleSection(const QString& title, const QStringList& statements)
{
    // The lists are 1-based: slot 0 is a placeholder and the statements start at 1. An upper bound
    // of 0 therefore means a list that holds only its placeholder.
    if (UBound(statements) <= 0)
        return QString();
    QString text = BuildSQLSectionHeader(title);
    // Starts at 1 to pass over the placeholder: a list of size 3 holds two statements, at 1 and 2.
    // The last statement gets its GO line as well, so sections can be joined without anything
    // between them.
    for (qsizetype i = 1; i < statements.size(); ++i)
        text += statements.at(i) + StatementSeparator();
    return text;
}

// The selection of one kind as a 1-based ID list.
template <typename CountOf, typename IDAt>
std::vector<int32_t> SelectedIDs(CountOf count, IDAt idAt)
{
    // The new array brings slot 0 with it, so the first ID pushed lands at 1 and the list
    // positions match the selection positions.
    std::vector<int32_t> ids = NewLongArray();
    for (int32_t position = 1; position <= count(); ++position)
        ids.push_back(idAt(position));
    return ids;
}

// One object's text: the banner when asked, then the object's statement;
// empty for an ID of no such object.
template <typename T, typename Build>
QString OneObjectSQL(const CDatabaseSchema& document, int32_t objectID, bool includeSectionHeader,
                     const QString& procedure, const QString& title,
                     int32_t (CDatabaseSchema::*lookup)(int32_t) const, T* (CDatabaseSchema::*itemAt)(int32_t) const,
                     Build build)
{
    try {
        // Two steps lead to the object: the lookup turns the ID into a list position, and itemAt
        // turns the position into the object. Both members must belong to the same kind; a
        // position from another kind's lookup would pick an unrelated object.
        const int32_t position = (document.*lookup)(objectID);
        if (position <= 0)
            return QString();
        T* object = (document.*itemAt)(position);
        // An unknown ID returns quietly above, but a valid position without an object is an
        // inconsistency: it is raised here and so ends in the catch below, reported under the
        // caller's name.
        if (!object)
            RaiseObjectNotSet();
        // The banner goes before whatever build returns, even an empty text. No GO line is added
        // here, unlike in the sections of the selection text.
        return (includeSectionHeader ? BuildSQLSectionHeader(title) : QString()) + build(*object);
    } catch (...) {
        // All kinds share this template, so the name passed in is what tells them apart in the
        // failure report.
        ReportFailure(procedure);
        return QString();
    }
}

} // namespace

// ---- The Copy SQL text ---------------------------------------------------------------

// The Copy SQL text of the selection: sections Rules, Types, Tables,
// Check Constraints, Unique Constraints, Foreign Keys, Indexes, Views,
// Triggers, each under its banner and only when it has statements, each
// statement followed by CR LF "GO" CR LF CR LF; empty when nothing applies.
QString CDatabaseSchema::GetSelectedObjectsSQL()
{
    try {
        // Each list starts with its slot 0 in place, because AssembleSection skips that slot when
        // it writes the statements.
        QStringList tables = NewStringArray();
        QStringList foreignKeys = NewStringArray();
        QStringList uniqueConstraints = NewStringArray();
        QStringList checkConstraints = NewStringArray();
        QStringList indexes = NewStringArray();
        QStringList rules = NewStringArray();
        QStringList types = NewStringArray();
        QStringList views = NewStringArray();
        QStringList triggers = NewStringArray();

        // Both ID lists are taken once, in selection order, and serve the later steps; the view
        // list is used for the ordering and again for the triggers.
        const std::vector<int32_t> tableIDs = SelectedIDs([this] { return lngSelectedTableCount(); },
                                                          [this](int32_t p) { return lngSelectedTableID(p); });
        const std::vector<int32_t> viewIDs = SelectedIDs([this] { return lngSelectedViewCount(); },
                                                         [this](int32_t p) { return lngSelectedViewID(p); });

        DocumentSQL::GetSelectedTableSQL(*this, tables, foreignKeys, uniqueConstraints, checkConstraints, indexes, rules, types);
        // The views in the order they are created: after the selected views
        // they read; a view that waits for ever comes last.
        std::vector<udtViewFunctionStep> viewOrder;
        // Filled as a 1-based list, unlike viewOrder, whose steps are all real entries. The
        // joining below depends on this difference.
        std::vector<int32_t> unplaced;
        QStringList cycleNames;
        // The empty list in the function position means that only the selected views are put in
        // order.
        OrderViewsAndFunctions(*this, viewIDs, NewLongArray(), true, viewOrder, unplaced, cycleNames);
        // A cycle does not stop the copy: it is logged, and the views that could not be placed are
        // still written, after the others.
        if (!cycleNames.isEmpty())
            WriteLog(ViewFunctionCycleLogLine(QStringLiteral("CDatabaseSchema::GetSelectedObjectsSQL"), cycleNames),
                     false);
        std::vector<int32_t> orderedViewIDs = NewLongArray();
        for (const udtViewFunctionStep& step : viewOrder)
            orderedViewIDs.push_back(step.lngObjectID);
        // Skips slot 0 of unplaced, or nothing when the vector is wholly empty, since begin() + 1
        // would then lie past its end. With steps 5 and 3 and view 7 unplaced, the IDs after slot
        // 0 become 5, 3, 7.
        orderedViewIDs.insert(orderedViewIDs.end(), unplaced.begin() + (unplaced.empty() ? 0 : 1), unplaced.end());
        DocumentSQL::GetViewsSQL(*this, orderedViewIDs, views);
        // The triggers of the selected tables, then those of the selected views.
        DocumentSQL::GetTableViewTriggerSQL(*this, tableIDs, triggers);
        // Goes into the same list as the call before it, so the table triggers must stay in place
        // ahead of these. The views are taken in selection order here, not in creation order.
        DocumentSQL::GetTableViewTriggerSQL(*this, viewIDs, triggers);

        // The order lets the text run from top to bottom: rules before the types bound to them,
        // types before the tables whose columns use them, unique constraints before the foreign
        // keys that may refer to them, and triggers after their tables and views. The entries only
        // point to the lists above, so nothing is copied and the lists must outlive the array.
        const std::array<std::pair<QString, const QStringList*>, 9> sections = {{
            {QStringLiteral("Rules"), &rules},
            {QStringLiteral("Types"), &types},
            {QStringLiteral("Tables"), &tables},
            {QStringLiteral("Check Constraints"), &checkConstraints},
            {QStringLiteral("Unique Constraints"), &uniqueConstraints},
            {QStringLiteral("Foreign Keys"), &foreignKeys},
            {QStringLiteral("Indexes"), &indexes},
            {QStringLiteral("Views"), &views},
            {QStringLiteral("Triggers"), &triggers},
        }};
        QString text;
        for (const auto& [title, statements] : sections)
            text += AssembleSection(title, *statements);
        return text;
    } catch (...) {
        // Reached only by failures that escape the helpers. GetSelectedTableSQL, for one, reports
        // its own and returns, and the text is then assembled from what the lists hold by that
        // point.
        ReportFailure(QStringLiteral("CDatabaseSchema::GetSelectedObjectsSQL"));
        return QString();
    }
}

// Fills the seven lists for the selected tables. The tables are resolved first, then measured
// together, and only then written; the constraints, keys and indexes are gathered from the table
// IDs, while the rules and types come from a separate walk over the document. A failure is
// reported here and leaves the lists as far as they were filled.
void DocumentSQL::GetSelectedTableSQL(CDatabaseSchema& document, QStringList& tables, QStringList& foreignKeys,
                                          QStringList& uniqueConstraints, QStringList& checkConstraints,
                                          QStringList& indexes, QStringList& rules, QStringList& types)
{
    try {
        const int32_t count = document.lngSelectedTableCount();
        std::vector<int32_t> tableIDs = NewLongArray();
        // Holds the resolved tables only and is 0-based, so it is walked whole; tableIDs has a
        // slot 0 and keeps every selected ID, including one that names no table any more.
        std::vector<CTable*> selected;
        for (int32_t position = 1; position <= count; ++position) {
            tableIDs.push_back(document.lngSelectedTableID(position));
            // A selected ID that names no table any more is passed over.
            const int32_t tableIndex = document.m_clsTables.IndexFromID(document.lngSelectedTableID(position));
            if (tableIndex > 0)
                selected.push_back(document.m_clsTables.Item(tableIndex));
        }
        // The widest column name and data type over every selected table, so
        // that the columns of all copied tables line up alike.
        int32_t nameWidth = 0;
        int32_t dataTypeWidth = 0;
        // The two widths are carried from table to table and grow to the overall maximum. If the
        // longest column names are 8 and 12 characters, both tables are written with 12. This is
        // why the measuring must be finished before the first GenerateSQL.
        for (const CTable* table : selected)
            table->GetColumnMaximumStringLengths(nameWidth, dataTypeWidth);
        // The table list is started afresh here, so anything the caller had put into it is lost.
        tables = NewStringArray();
        for (const CTable* table : selected)
            tables.append(table->GenerateSQL(nameWidth, dataTypeWidth));

        DocumentSQL::GetTableForeignKeySQL(document, tableIDs, foreignKeys);
        DocumentSQL::GetTableUniqueConstraintSQL(document, tableIDs, uniqueConstraints);
        DocumentSQL::GetTableCheckConstraintSQL(document, tableIDs, checkConstraints);
        DocumentSQL::GetTableIndexSQL(document, tableIDs, indexes);
        // Takes no ID list: it asks the document which tables are selected, because it needs them
        // in document order.
        DocumentSQL::GetSelectedTableRuleAndTypeSQL(document, rules, types);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetSelectedTableSQL"));
    }
}

// The types the selected tables' columns use (first use, document table
// order) and the rules bound to them, each once.
void DocumentSQL::GetSelectedTableRuleAndTypeSQL(CDatabaseSchema& document, QStringList& rules, QStringList& types)
{
    try {
        // These two lists live across all tables and columns of the walk; they are what keeps a
        // type or rule used in several places from being written again.
        std::vector<int32_t> emittedRuleIDs = NewLongArray();
        std::vector<int32_t> emittedTypeIDs = NewLongArray();
        // Document table order, not selection order: a type comes where a
        // column first uses it.
        for (const auto& table : document.m_clsTables) {
            if (!document.IsTableSelected(table->lngTableID()))
                continue;
            for (int32_t column = 1; column <= table->lngColumnCount(); ++column) {
                const QString dataType = table->clsColumn(column)->strDataType();
                // Serves here as the test whether the document has a type of this name. A column
                // whose data type is none of the document's own types has nothing to write and is
                // passed over.
                if (!document.IsDuplicateTypeName(dataType, 0, false))
                    continue;
                const CType* type = document.GetTypeFromName(dataType);
                // The name test and the lookup are separate calls, so the result is still checked
                // before it is dereferenced.
                if (type)
                    DocumentSQL::GetTableRuleAndTypeSQL(document, *type, rules, types, emittedRuleIDs, emittedTypeIDs);
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetSelectedTableRuleAndTypeSQL"));
    }
}

// Appends one type's statement and that of the rule bound to it, unless the ID lists show that
// they were written before. The caller must pass the same two ID lists for every type of one text,
// as they are both read and extended here.
void DocumentSQL::GetTableRuleAndTypeSQL(CDatabaseSchema& document, const CType& type, QStringList& rules, QStringList& types,
                                             std::vector<int32_t>& emittedRuleIDs,
                                             std::vector<int32_t>& emittedTypeIDs)
{
    try {
        // Receives the position of a hit; only the yes or no answer of the search is used here.
        int32_t found = 0;
        // With two columns of type 4, the first call writes the type and the second one ends here,
        // before its rule is looked at.
        if (IsLongInArray(type.lngTypeID(), emittedTypeIDs, found))
            return;
        // A list without slot 0 would take its first statement at index 0, where AssembleSection
        // would skip it.
        if (types.isEmpty())
            types = NewStringArray();
        // A type the server cannot create gives no text; its columns are
        // written with its storage type.
        const QString typeSQL = type.GenerateSQL();
        if (!typeSQL.isEmpty())
            types.append(typeSQL);
        const int32_t ruleID = type.udtTypeProperties().lngRuleID;
        // An ID of 0 means that no rule is bound. When types 4 and 5 share rule 3, the rule is
        // written with type 4 and this test passes over it for type 5.
        if (ruleID > 0 && !IsLongInArray(ruleID, emittedRuleIDs, found)) {
            const int32_t ruleIndex = document.GetRuleIndexFromID(ruleID);
            // A rule ID that no longer names a rule is neither written nor recorded; the type's
            // own statement stays.
            if (ruleIndex > 0) {
                if (rules.isEmpty())
                    rules = NewStringArray();
                rules.append(document.clsRule(ruleIndex)->GenerateSQL());
                AddLongToEndOfArray(ruleID, emittedRuleIDs);
            }
        }
        // Recorded even when the type gave no text, so that later columns of the same type do not
        // generate it again.
        AddLongToEndOfArray(type.lngTypeID(), emittedTypeIDs);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetTableRuleAndTypeSQL"));
    }
}

// ---- One object's SQL ------------------------------------------------------------------

QString DocumentSQL::GetSchemaObjectSQL(CDatabaseSchema& document, int32_t kind, int32_t objectID,
                                        bool includeSectionHeader)
{
    try {
        switch (kind) {
        case enuSchemaObjectAfterScript:
            // The script pages belong to the document as a whole: for these two kinds the object
            // ID and the banner switch have no effect.
            return document.GetAllAfterScriptPages(true);
        case enuSchemaObjectBeforeScript:
            return document.GetAllBeforeScriptPages(true);
        case enuSchemaObjectCheckConstraint:
            return DocumentSQL::GetCheckConstraintSQL(document, objectID, includeSectionHeader);
        case enuSchemaObjectComment:
            // A comment is a known kind that has no SQL, so it returns empty without the log entry
            // of the default case.
            return QString();
        case enuSchemaObjectForeignKey:
            return DocumentSQL::GetForeignKeySQL(document, objectID, includeSectionHeader);
        case enuSchemaObjectFunction:
            return DocumentSQL::GetFunctionSQL(document, objectID, includeSectionHeader);
        case enuSchemaObjectIndex:
            return DocumentSQL::GetIndexSQL(document, objectID, includeSectionHeader);
        case enuSchemaObjectRule:
            return DocumentSQL::GetRuleSQL(document, objectID, includeSectionHeader);
        case enuSchemaObjectStoredProcedure:
            return DocumentSQL::GetStoredProcedureSQL(document, objectID, includeSectionHeader);
        case enuSchemaObjectTable:
            return GetTableSQL(document, objectID, includeSectionHeader);
        case enuSchemaObjectTrigger:
            return DocumentSQL::GetTriggerSQL(document, objectID, includeSectionHeader);
        case enuSchemaObjectUniqueConstraint:
            return DocumentSQL::GetUniqueConstraintSQL(document, objectID, includeSectionHeader);
        case enuSchemaObjectType:
            return DocumentSQL::GetTypeSQL(document, objectID, includeSectionHeader);
        case enuSchemaObjectView:
            return DocumentSQL::GetViewSQL(document, objectID, includeSectionHeader);
        default:
            // An unknown kind is logged with its number rather than raised, so the caller just
            // gets an empty text.
            WriteLog(QStringLiteral("CDatabaseSchema::GetSchemaObjectSQL().  Error: ") + CRLF
                         + QStringLiteral("Unknown Object Type: ") + QString::number(kind),
                     true);
            return QString();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetSchemaObjectSQL"));
        return QString();
    }
}

QString DocumentSQL::GetCheckConstraintSQL(CDatabaseSchema& document, int32_t checkConstraintID,
                                           bool includeSectionHeader)
{
    // This function and the ones like it below differ only in the report name, the banner title
    // and the two members that find the object; the checks and the failure handling are those of
    // OneObjectSQL.
    return OneObjectSQL(document, checkConstraintID, includeSectionHeader,
                        QStringLiteral("CDatabaseSchema::GetCheckConstraintSQL"), QStringLiteral("Check Constraints"),
                        &CDatabaseSchema::GetCheckConstraintIndexFromID, &CDatabaseSchema::clsCheckConstraint,
                        [](CCheckConstraint& object) { return object.GenerateSQL(); });
}

QString DocumentSQL::GetForeignKeySQL(CDatabaseSchema& document, int32_t foreignKeyID,
                                      bool includeSectionHeader)
{
    return OneObjectSQL(document, foreignKeyID, includeSectionHeader, QStringLiteral("CDatabaseSchema::GetForeignKeySQL"),
                        QStringLiteral("Foreign Keys"), &CDatabaseSchema::GetForeignKeyIndexFromID,
                        &CDatabaseSchema::clsForeignKey, [](CForeignKey& object) { return object.GenerateSQL(); });
}

QString DocumentSQL::GetFunctionSQL(CDatabaseSchema& document, int32_t functionID, bool includeSectionHeader)
{
    return OneObjectSQL(document, functionID, includeSectionHeader, QStringLiteral("CDatabaseSchema::GetFunctionSQL"),
                        QStringLiteral("Functions"), &CDatabaseSchema::GetFunctionIndexFromID,
                        &CDatabaseSchema::clsFunction, [](CFunction& object) { return object.GenerateSQL(); });
}

QString DocumentSQL::GetIndexSQL(CDatabaseSchema& document, int32_t indexID, bool includeSectionHeader)
{
    // In GetIndexIndexFromID the first "Index" is the database index and the second its position
    // in the document's list.
    return OneObjectSQL(document, indexID, includeSectionHeader, QStringLiteral("CDatabaseSchema::GetIndexSQL"),
                        QStringLiteral("Indexes"), &CDatabaseSchema::GetIndexIndexFromID, &CDatabaseSchema::clsIndex,
                        [](CIndex& object) { return object.GenerateSQL(); });
}

QString DocumentSQL::GetRuleSQL(CDatabaseSchema& document, int32_t ruleID, bool includeSectionHeader)
{
    // Gives the rule alone; the types bound to it are not written along with it.
    return OneObjectSQL(document, ruleID, includeSectionHeader, QStringLiteral("CDatabaseSchema::GetRuleSQL"),
                        QStringLiteral("Rules"), &CDatabaseSchema::GetRuleIndexFromID, &CDatabaseSchema::clsRule,
                        [](CRule& object) { return object.GenerateSQL(); });
}

QString DocumentSQL::GetStoredProcedureSQL(CDatabaseSchema& document, int32_t storedProcedureID,
                                           bool includeSectionHeader)
{
    return OneObjectSQL(document, storedProcedureID, includeSectionHeader,
                        QStringLiteral("CDatabaseSchema::GetStoredProcedureSQL"), QStringLiteral("Stored Procedures"),
                        &CDatabaseSchema::GetStoredProcedureIndexFromID, &CDatabaseSchema::clsStoredProcedure,
                        [](CStoredProcedure& object) { return object.GenerateSQL(); });
}

QString DocumentSQL::GetTableSQL(CDatabaseSchema& document, int32_t tableID, bool includeSectionHeader)
{
    // Widths 0: the table lines its columns up by its own longest name and
    // data type.
    return OneObjectSQL(document, tableID, includeSectionHeader, QStringLiteral("CDatabaseSchema::GetTableSQL"),
                        QStringLiteral("Tables"), &CDatabaseSchema::GetTableIndexFromID, &CDatabaseSchema::clsTable,
                        [](CTable& object) {
                            // Both start at 0 on every call, so no width is carried over from
                            // another table. The same table may therefore be spaced differently
                            // here than in the selection text, where the widest selected table
                            // decides.
                            int32_t nameWidth = 0;
                            int32_t dataTypeWidth = 0;
                            return object.GenerateSQL(nameWidth, dataTypeWidth);
                        });
}

QString DocumentSQL::GetTriggerSQL(CDatabaseSchema& document, int32_t triggerID, bool includeSectionHeader)
{
    return OneObjectSQL(document, triggerID, includeSectionHeader, QStringLiteral("CDatabaseSchema::GetTriggerSQL"),
                        QStringLiteral("Triggers"), &CDatabaseSchema::GetTriggerIndexFromID,
                        &CDatabaseSchema::clsTrigger, [](CTrigger& object) { return object.GenerateSQL(); });
}

QString DocumentSQL::GetTypeSQL(CDatabaseSchema& document, int32_t typeID, bool includeSectionHeader)
{
    // A type the server cannot create has no statement; the result is then empty, or the banner
    // alone when one was asked for.
    return OneObjectSQL(document, typeID, includeSectionHeader, QStringLiteral("CDatabaseSchema::GetTypeSQL"),
                        QStringLiteral("Types"), &CDatabaseSchema::GetTypeIndexFromID, &CDatabaseSchema::clsType,
                        [](CType& object) { return object.GenerateSQL(); });
}

QString DocumentSQL::GetUniqueConstraintSQL(CDatabaseSchema& document, int32_t uniqueConstraintID,
                                            bool includeSectionHeader)
{
    return OneObjectSQL(document, uniqueConstraintID, includeSectionHeader,
                        QStringLiteral("CDatabaseSchema::GetUniqueConstraintSQL"), QStringLiteral("Unique Constraints"),
                        &CDatabaseSchema::GetUniqueConstraintIndexFromID, &CDatabaseSchema::clsUniqueConstraint,
                        [](CUniqueConstraint& object) { return object.GenerateSQL(); });
}

QString DocumentSQL::GetViewSQL(CDatabaseSchema& document, int32_t viewID, bool includeSectionHeader)
{
    return OneObjectSQL(document, viewID, includeSectionHeader, QStringLiteral("CDatabaseSchema::GetViewSQL"),
                        QStringLiteral("Views"), &CDatabaseSchema::GetViewIndexFromID, &CDatabaseSchema::clsView,
                        [](CView& object) { return object.GenerateSQL(true); });
}

// ---- INSERT templates ------------------------------------------------------------------

// The INSERT templates of the selected tables in selection order, each
// followed by two CR LF.
QString DocumentSQL::GetSelectedTableInsertStatements(CDatabaseSchema& document)
{
    try {
        QString text;
        for (int32_t position = 1; position <= document.lngSelectedTableCount(); ++position) {
            const int32_t tableIndex = document.m_clsTables.IndexFromID(document.lngSelectedTableID(position));
            // A selected ID that names no table is skipped with its line breaks, so it leaves no
            // gap between the templates.
            if (tableIndex <= 0)
                continue;
            text += document.m_clsTables.Item(tableIndex)->GenerateInsertStatment(true) + CRLF + CRLF;
        }
        return text;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetSelectedTableInsertStatements"));
        return QString();
    }
}

// ---- The clipboard commands --------------------------------------------------------------

void CDatabaseSchema::CopySQL()
{
    try {
        // Cleared before the text is built: when the selection gives no SQL or the build fails,
        // the clipboard ends up empty instead of keeping older content that could be pasted by
        // mistake.
        CClipboard::Clear();
        const QString text = TrimBlanks(GetSelectedObjectsSQL());
        // GetSelectedObjectsSQL also returns an empty text after a failure it has reported, and
        // that case takes the same path as an empty selection.
        if (!text.isEmpty())
            CClipboard::SetText(text);
        // Runs even when nothing was copied, because the clear alone has already changed what the
        // clipboard holds.
        ConfigureCutCopyPastFunctionality();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopySQL"));
    }
}

// Puts the INSERT templates on the clipboard, for one table when tableID is above 0, otherwise for
// the present selection. The template builder reads only the document's selection, so a single
// table is made the selection for the time of the call, with the user's own selection backed up
// around it.
void CDatabaseSchema::CopyInsertStatement(int32_t tableID)
{
    // Declared outside the try so that the catch can tell whether backups are still waiting to be
    // released.
    bool selectionBackedUp = false;
    try {
        CClipboard::Clear();
        if (tableID > 0) {
            // All three kinds are backed up, not just the tables, before SetSelectedTable changes
            // the selection.
            DocumentSelection::BackupSelectedCommentIDs(*this);
            DocumentSelection::BackupSelectedTableIDs(*this);
            DocumentSelection::BackupSelectedViewIDs(*this);
            // Set only after all three backups are taken and before the selection is touched, so
            // that a failure from here on is followed by their release in the catch.
            selectionBackedUp = true;
            SetSelectedTable(tableID, true, true, false, false);
        }
        // Must come before the backups are released, while the single table is still the
        // selection.
        const QString text = TrimBlanks(DocumentSQL::GetSelectedTableInsertStatements(*this));
        if (!text.isEmpty())
            CClipboard::SetText(text);
        if (selectionBackedUp) {
            // Reset before the three calls, not after them: if one of them throws, the catch sees
            // false and does not run them a second time.
            selectionBackedUp = false;
            DocumentSelection::ClearSelectedCommentIDBackup(*this, true);
            DocumentSelection::ClearSelectedTableIDBackup(*this, true);
            DocumentSelection::ClearSelectedViewIDBackup(*this, true);
        }
        ConfigureCutCopyPastFunctionality();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyInsertStatement"));
        // Still true only when the failure came between taking the backups and starting to release
        // them, for example while the templates were built or the clipboard was written.
        if (selectionBackedUp) {
            // The first failure is already reported; one during this release is dropped, so that
            // no exception leaves the command.
            try {
                DocumentSelection::ClearSelectedCommentIDBackup(*this, true);
                DocumentSelection::ClearSelectedTableIDBackup(*this, true);
                DocumentSelection::ClearSelectedViewIDBackup(*this, true);
            } catch (...) {
            }
        }
    }
}
