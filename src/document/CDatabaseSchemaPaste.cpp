// Merging a pasted document into this one: the pasted document holds the
// objects of the clipboard text with IDs of its own; each pass copies one
// kind across under fresh IDs, within this document's limits. Every merged
// table, view, rule and unique constraint leaves its new ID under its pasted
// ID, so what belongs to it (constraints, indexes, triggers, keys, a type's
// rule, a view's sources) lands on the copy, whatever the copies end up
// being called. The whole merge runs inside a snapshot that is put back when
// any pass fails. Keys and constraints are merged in
// CDatabaseSchemaPasteKeys.cpp.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaState.h"

#include "CComment.h"
#include "CFunction.h"
#include "CIndex.h"
#include "CRule.h"
#include "CStoredProcedure.h"
#include "CTable.h"
#include "CTrigger.h"
#include "CType.h"
#include "CView.h"
#include "CDatabaseSchemaPasteInternal.h"
#include "CDatabaseSchemaLoadingInternal.h"
#include "CDatabaseSchemaReferenceCountsInternal.h"
#include "CDatabaseSchemaAddingInternal.h"
#include "CDatabaseSchemaPropagationInternal.h"
#include "IMainWindowServices.h"
#include "ISchemaExplorer.h"
#include "IUserInterface.h"
#include "enuSchemaObjectType.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QLocale>

namespace {

using textconstants::CRLF;

// Ceiling for one kind, this document's objects and the pasted ones counted together.
// RemoveWhatDoesNotFit applies it to tables, functions, stored procedures and views; the
// CanIAddAnother checks are asked again for each object.
constexpr int32_t kPasteLimit = 300;
// Measured against the full table name, not the root alone, so RepairPasteDatabaseSchemaTableName
// has to count the characters around the root as well.
constexpr int32_t kMaximumTableNameLength = 128;

// A kind refused at its capacity: logged and shown (collected during a
// paste), the rest of the kind left out.
void ReportPasteLimit(const QString& procedure, const QString& capacityText, const QString& plural,
                      bool errorWord = true)
{
    WriteLog(procedure + QStringLiteral("().") + CRLF + (errorWord ? QStringLiteral("Error.  ") : QString())
                 + capacityText + CRLF + CRLF + QStringLiteral("The rest of the ") + plural
                 + QStringLiteral(" will not be pasted."),
             true);
}

// Takes the last objects of a kind out of the pasted document until the
// rest fits beside the target's own under the limit.
template <typename Count, typename RemoveLast>
bool RemoveWhatDoesNotFit(const QString& word, int32_t targetCount, Count&& pastedCount, RemoveLast&& removeLast)
{
    // Nothing is touched when both counts fit together: 200 here and 100 pasted make exactly 300
    // and pass.
    int32_t count = pastedCount();
    if (count + targetCount <= kPasteLimit)
        return true;
    // The number of pasted objects that may stay. With 290 here and 25 pasted, keep is 10 and the
    // loop takes out 15; with 300 here, keep is 0 and the loop runs until none is left.
    const int32_t keep = kPasteLimit - targetCount;
    const QString message = QStringLiteral("Removing Pasted ") + word + QStringLiteral(" that go above the limit of ")
                            + QLocale(QLocale::English, QLocale::UnitedStates).toString(kPasteLimit);
    WriteLog(message, true);
    SetStatus(message + QStringLiteral(" 0%"));
    // Held fixed as the base of the percentage, since count shrinks with each removal.
    const int32_t startCount = count;
    int32_t removed = 0;
    while (keep < count) {
        ++removed;
        // Two measures of progress. With keep at 0, keep against count would stand at 0%
        // throughout, so removals are measured against the starting count. Otherwise keep against
        // count climbs by itself: 10 of 25 is 40%, 10 of 11 about 91%.
        if (keep <= 0)
            SetStatusWithPercentage(message, removed, startCount);
        else
            SetStatusWithPercentage(message, keep, count);
        // A refused removal ends the loop, which would otherwise never finish because the count
        // would stay the same. The capacity check in each object's paste method still applies
        // afterwards.
        if (!removeLast())
            break;
        // Read again from the pasted document, not counted down, so the loop goes by what the
        // document really holds after the removal.
        count = pastedCount();
        CatchUp(removed, 25);
    }
    SetStatus(message + QStringLiteral(" 100%"));
    return true;
}

} // namespace

// Looks up the copy made for a pasted object. The answer is 0 when no copy was recorded, which
// PasteIndex and PasteTrigger take as a missing parent and PasteView passes on as a source without
// an ID.
int32_t DocumentPaste::GetPastedObjectNewID(const CDatabaseSchema& document, int32_t pastedID)
{
    return document.m_state->lngPastedObjectNewIDs.value(pastedID, 0);
}

// Hands out a copy of the stacking order. Its entries are view indexes counted from 1, ready for
// clsView, and not view IDs.
void DocumentPaste::GetViewZOrderArray(const CDatabaseSchema& document, std::vector<int32_t>& zOrder)
{
    zOrder = document.m_lngViewZOrderIndexes;
}

// ---- The merge ----------------------------------------------------------------------------------

bool DocumentPaste::PasteDatabaseSchema(CDatabaseSchema& document, CDatabaseSchema& pasted)
{
    // Stays false until the passes have succeeded, and decides below whether the snapshot is put
    // back.
    bool result = false;
    std::unique_ptr<CDatabaseSchema> snapshot;
    try {
        // Set before the first change and cleared on both ways out, so the document counts as
        // loading for the whole merge.
        document.m_blnLoadingSchema = true;
        // Pasted IDs have meaning only within one pasted document. An entry left from an earlier
        // paste could send a constraint or trigger to the wrong parent.
        document.m_state->lngPastedObjectNewIDs.clear();
        // Has to come before the first pass, since it is the state a failed merge returns to.
        snapshot = document.TakeSnapshot();
        if (!snapshot)
            RaiseObjectNotSet();
        // Each paste lands further from the originals: the first is shifted by 20, the second by
        // 40, the third by 60, so repeated pastes of the same text do not cover one another.
        const int32_t offset = 20 * ++document.m_state->lngPasteCount;
        // The passes select the tables, views and comments they add. Clearing the selection first
        // means that the move below shifts the copies and leaves the objects that were selected
        // before where they are.
        document.DeselectAllObjects(true, false, false);
        result = DocumentPaste::PasteDatabaseSchemaObjects(document, pasted);
        if (result) {
            SetStatus(QStringLiteral("Setting Paste Offset"));
            // Moves the selection by the offset in both directions. It depends on PasteTable,
            // PasteView and PasteComment having selected their copies.
            document.MoveSelectedObjects(0, 0, offset, offset, false, false, false);
            DocumentLoading::PerformPostLoadInitialization(document);
            // Built again from the finished document. The passes add names one at a time as they
            // go, while later steps may still change them.
            document.BuildNameLookup();
            ISchemaExplorer* explorer = nullptr;
            if (document.GetTargetFormSchemaExplorer(explorer))
                explorer->LoadSchemaExplorer(true);
            document.setBlnDirty(true);
        }
        // Called on success as well as on failure. The second argument is the rollback switch:
        // true when a pass failed, false when the merged objects are to stay.
        document.RestoreDatabaseSchema(snapshot.get(), !result, true, true, false);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteDatabaseSchema"));
        // An exception may come after the passes have succeeded, for example while the explorer is
        // reloading. The paste then counts as failed and is rolled back as a whole.
        result = false;
        document.m_blnLoadingSchema = false;
        document.RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
    }
    // The map serves this one merge and is of no use once the pasted document is gone.
    document.m_state->lngPastedObjectNewIDs.clear();
    document.m_blnLoadingSchema = false;
    return result;
}

bool DocumentPaste::PasteDatabaseSchemaObjects(CDatabaseSchema& document, CDatabaseSchema& pasted)
{
    try {
        using Pass = bool (*)(CDatabaseSchema&, CDatabaseSchema&);
        // One merge pass and the progress value shown once it is over.
        struct Step {
            Pass pass;
            int32_t progressAfter;
        };
        // The order matters. Types look up merged rules; constraints, keys, indexes and triggers
        // need the new IDs of their tables; views need the tables for their sources and the
        // foreign keys for checking their joins; triggers may sit on views and so follow them. A
        // pass moved ahead of what it looks up would find no ID in the map.
        static const Step steps[] = {
            {&PasteDatabaseSchemaRules, 28},
            {&PasteDatabaseSchemaTypes, 30},
            {[](CDatabaseSchema& into, CDatabaseSchema& from) {
                 return DocumentPaste::PasteDatabaseSchemaTables(into, from);
             },
             32},
            {&PasteDatabaseSchemaCheckConstraints, 34},
            {&PasteDatabaseSchemaUniqueConstraints, 36},
            {&PasteDatabaseSchemaForeignKeys, 38},
            {&PasteDatabaseSchemaFunctions, 40},
            {&PasteDatabaseSchemaStoredProcedures, 42},
            {&PasteDatabaseSchemaViews, 44},
            {&PasteDatabaseSchemaIndexes, 46},
            {&PasteDatabaseSchemaTriggers, 48},
            {&PasteDatabaseSchemaComments, 50},
        };
        SetProgress(26);
        // After a failed pass the remaining ones are skipped, but the loop goes on, so the
        // progress still advances to its last value of 50.
        bool result = true;
        for (const Step& step : steps) {
            if (result)
                result = step.pass(document, pasted);
            SetProgress(step.progressAfter);
            // Lets the window repaint between passes, as the merge runs on the calling thread.
            UserInterface().ProcessEvents();
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteDatabaseSchemaObjects"));
        return false;
    }
}

// ---- Rules and types ----------------------------------------------------------------------------

bool DocumentPaste::PasteDatabaseSchemaRules(CDatabaseSchema& document, CDatabaseSchema& pasted)
{
    try {
        return pasting::RunPastePass(QStringLiteral("Pasting Rules"), pasted.lngRuleCount(), 25,
                            [&](int32_t i, bool& stop) { return PasteRule(document, pasted.clsRule(i), stop); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteDatabaseSchemaRules"));
        return false;
    }
}

// Gives the document a counterpart for one pasted rule, either an equal rule it has or a new copy,
// and records its ID. A false result with stop set means that the capacity is reached; a false
// result without it means that the rule could not be pasted.
bool DocumentPaste::PasteRule(CDatabaseSchema& document, const CRule* rule, bool& stop)
{
    stop = false;
    try {
        if (!rule)
            return false;
        // A rule this document already has (same name, owner and condition)
        // is used as it is.
        for (const CRule* own : document.m_clsRules) {
            // Name and owner go through IsSameText, but the condition must match character for
            // character. A rule of the same name with a different condition is therefore copied as
            // a new rule.
            if (own && IsSameText(own->strRuleName(), rule->strRuleName(), 1)
                && IsSameText(own->strRuleOwner(), rule->strRuleOwner(), 1) && own->strRuleSQL() == rule->strRuleSQL()) {
                // The pasted ID leads to the existing rule, so a pasted type bound to it finds
                // that rule. This comes before the capacity check, so a document full of rules can
                // still reuse one.
                document.m_state->lngPastedObjectNewIDs.insert(rule->lngRuleID(), own->lngRuleID());
                return true;
            }
        }
        QString message;
        if (!DocumentAdding::CanIAddAnotherRule(document, message)) {
            ReportPasteLimit(QStringLiteral("CDatabaseSchema::PasteRule"), message, QStringLiteral("Rules"));
            stop = true;
            return false;
        }
        auto made = std::make_unique<CRule>();
        CRule* added = made.get();
        // The copy is made from the pasted rule first and receives its own ID afterwards, so the
        // pasted ID does not remain on it.
        added->CopyRule(*rule, &document);
        const int32_t ruleID = document.lngNewSchemaObjectIndex();
        added->SetDatabaseSchema(&document, ruleID);
        // Ownership passes to the document here. The plain pointer taken before stays valid for
        // the remaining steps, because the object itself does not move.
        document.Append(std::move(made));
        // A name another object of this document bears is numbered.
        added->setStrRuleName(rule->strRuleName());
        // Reads the name back from the copy and not from the pasted rule, since setting it may
        // have changed it.
        document.AddToNameLookup(ruleID, added->strRuleName(), QString());
        added->setBlnDirty(true);
        document.m_state->lngPastedObjectNewIDs.insert(rule->lngRuleID(), ruleID);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteRule"));
        return false;
    }
}

bool DocumentPaste::PasteDatabaseSchemaTypes(CDatabaseSchema& document, CDatabaseSchema& pasted)
{
    try {
        return pasting::RunPastePass(QStringLiteral("Pasting Types"), pasted.lngTypeCount(), 25,
                            [&](int32_t i, bool& stop) { return document.PasteType(pasted.clsType(i), stop); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteDatabaseSchemaTypes"));
        return false;
    }
}

// Merges one type. A type whose name exists here needs no copy and counts as success. No ID is
// recorded for a type, because the columns refer to their type by name.
bool CDatabaseSchema::PasteType(const CType* type, bool& stop)
{
    stop = false;
    try {
        if (!type)
            return false;
        // A type of that name is here already: the pasted columns, which
        // name their type, use this one.
        if (GetTypeFromName(type->strTypeName()))
            return true;
        QString message;
        // Asked after the name check, so a full document still accepts pasted types that it has
        // already.
        if (!DocumentAdding::CanIAddAnotherType(*this, message)) {
            ReportPasteLimit(QStringLiteral("CDatabaseSchema::PasteType"), message, QStringLiteral("Types"));
            stop = true;
            return false;
        }
        // The bound rule is the merged copy of the pasted rule (or the equal
        // rule this document had), whatever it is called here.
        const CRule* rule = nullptr;
        // The document that the pasted type belongs to. The name of the bound rule has to be
        // resolved there.
        CDatabaseSchema* pasted = type->dbsParent();
        const QString boundName = type->udtTypeProperties().strBindToRule;
        // Looking the name up here instead could hit a different rule that happens to bear it. The
        // way goes from the bound name to the pasted rule, to its pasted ID, to the new ID and so
        // to the rule in this document.
        if (pasted && !boundName.isEmpty()) {
            if (const CRule* pastedRule = pasted->GetRuleFromName(boundName, 0))
                rule = clsRule(GetRuleIndexFromID(DocumentPaste::GetPastedObjectNewID(*this, pastedRule->lngRuleID())));
        }
        // A working copy, because the pasted type is const and the name of its bound rule may have
        // to be changed before pasting.
        CType source;
        source.CopyType(*type, nullptr);
        if (rule) {
            ::udtTypeProperties record = source.udtTypeProperties();
            // The merged rule may have been renamed on its way in. The type must carry the new
            // name before CType::PasteType reads it.
            record.strBindToRule = rule->strRuleName();
            source.setUdtTypeProperties(record);
        }
        auto made = std::make_unique<CType>();
        CType* added = made.get();
        // The new type is not in the document yet, so a failure needs no removal from the list;
        // the object goes away with its pointer.
        if (!added->PasteType(&source, this)) {
            added->Clear();
            return false;
        }
        // The binding is settled by ID as well as by name, so the type points at the merged rule
        // even if pasting it arrived at another ID.
        if (rule && added->udtTypeProperties().lngRuleID != rule->lngRuleID()) {
            ::udtTypeProperties record = added->udtTypeProperties();
            record.lngRuleID = rule->lngRuleID();
            added->setUdtTypeProperties(record);
        }
        // Appended last, once the type is complete. Functions, stored procedures, indexes and
        // triggers do it the other way round and are appended before they are filled.
        Append(std::move(made));
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteType"));
        return false;
    }
}

// ---- Tables ---------------------------------------------------------------------------------------

bool DocumentPaste::PasteDatabaseSchemaTables(CDatabaseSchema& document, CDatabaseSchema& pasted)
{
    try {
        if (pasted.lngTableCount() == 0)
            return true;
        // Comes before the name repair, so that no names are worked out for tables that are then
        // left out.
        DocumentPaste::DeletePastedDatabaseSchemaTablesThatDoNotFit(document, pasted);
        // Asked a second time because a document already at the limit leaves no pasted table over.
        if (pasted.lngTableCount() == 0)
            return true;
        // Names are settled in the pasted document before anything is copied. PasteTable takes
        // them over as they stand and does not look for duplicates itself.
        DocumentPaste::RepairPasteDatabaseSchemaTableNames(document, pasted);
        return pasting::RunPastePass(QStringLiteral("Pasting Tables"), pasted.lngTableCount(), 25,
                                     [&](int32_t i, bool& stop) {
                                         return DocumentPaste::PasteTable(document, pasted.clsTable(i), stop);
                                     });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteDatabaseSchemaTables"));
        return false;
    }
}

bool DocumentPaste::DeletePastedDatabaseSchemaTablesThatDoNotFit(CDatabaseSchema& document,
                                                                 CDatabaseSchema& pasted)
{
    try {
        return RemoveWhatDoesNotFit(
            QStringLiteral("Tables"), document.lngTableCount(), [&] { return pasted.lngTableCount(); },
            [&] {
                bool confirm = false;
                // Tables are numbered from 1, so the count is the index of the last one. Removing
                // from the end keeps the beginning of the pasted list and leaves the remaining
                // indexes unchanged.
                return pasted.DeleteTable(pasted.clsTable(pasted.lngTableCount())->lngTableID(), confirm, false, false);
            });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeletePastedDatabaseSchemaTablesThatDoNotFit"));
        return false;
    }
}

// Works on the pasted document alone, in two rounds: it first brings the references prefixes up to
// date, then numbers the names that collide with this document. The prefix is part of the name
// being compared, so it has to be right before the second round.
void DocumentPaste::RepairPasteDatabaseSchemaTableNames(CDatabaseSchema& document, CDatabaseSchema& pasted)
{
    try {
        const int32_t count = pasted.lngTableCount();
        // The references prefixes as the pasted document gives them.
        const QString prefixStem = QStringLiteral("Updating Pasted Table Primary Key Prefixes");
        SetStatus(prefixStem + QStringLiteral(" 0%"));
        for (int32_t i = 1; i <= count; ++i) {
            SetStatusWithPercentage(prefixStem, i, count);
            CTable* table = pasted.clsTable(i);
            if (!table)
                continue;
            // Taken before the update, since the prefix is part of what strRootName returns and
            // the old name is needed to find the views that use it.
            const QString before = table->strRootName();
            pasted.UpdateTableReferencesPrefix(table->lngTableID(), true);
            const QString after = table->strRootName();
            // Pasted views name their source tables. Without this step, a view would go on asking
            // for the table under its former name.
            if (before != after)
                DocumentPropagation::UpdatePasteViewFromObjectNameReferences(pasted, before, after, enuSchemaObjectTable);
        }
        // Child tables of keys last, so that their parents have their names.
        const QString stem = QStringLiteral("Validating Pasted Table Names");
        SetStatus(stem + QStringLiteral(" 0%"));
        // Holds table indexes, not IDs. They stay valid because no table is added or removed
        // between the two rounds.
        std::vector<int32_t> deferred;
        for (int32_t i = 1; i <= count; ++i) {
            SetStatusWithPercentage(stem, i, count);
            const CTable* table = pasted.clsTable(i);
            if (table
                && DocumentReferenceCounts::IsTableReferencedByForeignKey(pasted, table->lngTableID(), false, true))
                deferred.push_back(i);
            else
                RepairPasteDatabaseSchemaTableName(document, pasted, i);
        }
        SetStatus(stem + QStringLiteral(" 100%"));
        if (deferred.empty())
            return;
        const QString keyStem = QStringLiteral("Validating Pasted Foreign Key Table Names");
        SetStatus(keyStem + QStringLiteral(" 0%"));
        for (size_t k = 0; k < deferred.size(); ++k) {
            SetStatusWithPercentage(keyStem, int32_t(k + 1), int32_t(deferred.size()));
            RepairPasteDatabaseSchemaTableName(document, pasted, deferred[k]);
        }
        SetStatus(keyStem + QStringLiteral(" 100%"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RepairPasteDatabaseSchemaTableNames"));
    }
}

// Gives one pasted table a name free in both documents by putting a number behind its root, and
// passes the new name on to the pasted views. A table whose name is free here is left alone.
void DocumentPaste::RepairPasteDatabaseSchemaTableName(CDatabaseSchema& document, CDatabaseSchema& pasted,
                                                       int32_t tableIndex)
{
    // Declared outside the try block so that the handler can take the editing mark off again.
    CTable* table = nullptr;
    try {
        if (tableIndex < 1 || tableIndex > pasted.lngTableCount())
            return;
        table = pasted.clsTable(tableIndex);
        if (!table)
            return;
        ::udtTableProperties record = table->udtTableProperties();
        // The stored root without a references prefix. This is the part that is shortened and
        // numbered.
        QString root = record.strRootName;
        // The root as the table presents it, possibly with the prefix in front. Duplicates are
        // looked for under this form, and views are updated from it.
        const QString oldName = table->strRootName();
        // Only a name this document's tables hold starts the numbering; the
        // first candidate free here and among the other pasted tables is
        // taken. A references prefix stays in front of the root.
        if (!document.IsDuplicateTableRootName(oldName, 0))
            return;
        // What stands before the stored root is the prefix: a stored root of Lines presented as
        // Order_Lines leaves Order_. If the presented name does not end with the stored root, no
        // prefix is assumed.
        QString prefix = oldName;
        if (prefix.endsWith(root))
            prefix.chop(root.size());
        else
            prefix.clear();
        // The characters of the full name that do not belong to the root, whatever they are. They
        // count towards the maximum length but are never cut.
        const int32_t surround = int32_t(table->strTableName().size()) - int32_t(root.size());
        QString candidate;
        int32_t k = 0;
        do {
            ++k;
            const QString suffix = QStringLiteral("_") + QString::number(k);
            // A full name of 127 characters with a root of 20 has 107 around it. Adding _1 gives
            // 107 + 22 = 129, one too many, so the root is cut to 19. At _10 the suffix grows by
            // one and the root is cut to 18.
            const int32_t excess = surround + int32_t(root.size() + suffix.size()) - kMaximumTableNameLength;
            if (excess > 0)
                root.chop(excess);
            // The root keeps any cut for the later rounds, so a candidate is built from the
            // shortened root and the current suffix and not from the previous candidate.
            candidate = root + suffix;
        } while (document.IsDuplicateTableRootName(prefix + candidate, 0)
                 || pasted.IsDuplicateTableRootName(prefix + candidate, table->lngTableID()));
        // The property change is made with the table marked as being edited. The mark must come
        // off again on each way out, which the handler sees to when something throws.
        table->setBlnBeingEdited(true);
        record.strRootName = candidate;
        table->setUdtTableProperties(record);
        table->setBlnBeingEdited(false);
        // The new name is read back from the table and not taken from the candidate, which lacks
        // the prefix that the views see.
        DocumentPropagation::UpdatePasteViewFromObjectNameReferences(pasted, oldName, table->strRootName(), enuSchemaObjectTable);
    } catch (...) {
        if (table)
            table->setBlnBeingEdited(false);
        ReportFailure(QStringLiteral("CDatabaseSchema::RepairPasteDatabaseSchemaTableName"));
    }
}

// Copies one pasted table under a fresh ID and records that ID for what belongs to the table. Its
// name must have been made unique by RepairPasteDatabaseSchemaTableName.
bool DocumentPaste::PasteTable(CDatabaseSchema& document, const CTable* table, bool& stop)
{
    stop = false;
    try {
        if (!table)
            return false;
        QString message;
        if (!DocumentAdding::CanIAddAnotherTable(document, message)) {
            ReportPasteLimit(QStringLiteral("CDatabaseSchema::PasteTable"), message, QStringLiteral("Tables"));
            stop = true;
            return false;
        }
        auto made = std::make_unique<CTable>();
        CTable* added = made.get();
        added->CopyTable(*table, &document);
        // Draws the new ID. The same value has to be used for the lookup, the selection and the
        // map below.
        const int32_t tableID = document.lngNewSchemaObjectIndex();
        // The table keeps the naming it brought.
        added->SetDatabaseSchema(&document, tableID, false);
        added->setBlnDirty(true);
        document.Append(std::move(made));
        // The primary key name is registered together with the table name, so later objects are
        // checked against both.
        document.AddToNameLookup(tableID, added->strTableName(), added->strTablePrimaryKeyName());
        // Selecting the copy is what lets the paste offset reach it at the end of the merge.
        document.SetSelectedTable(tableID, true, false, false, false);
        // Constraints, keys, indexes, triggers and view sources find the copy through this entry.
        document.m_state->lngPastedObjectNewIDs.insert(table->lngTableID(), tableID);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteTable"));
        return false;
    }
}

// ---- Functions and stored procedures ------------------------------------------------------------

bool DocumentPaste::PasteDatabaseSchemaFunctions(CDatabaseSchema& document, CDatabaseSchema& pasted)
{
    try {
        if (pasted.lngFunctionCount() == 0)
            return true;
        // The count passed to the next call is read after this removal, so the pass covers just
        // the functions that are left.
        DeletePastedDatabaseSchemaFunctionsThatDoNotFit(document, pasted);
        return pasting::RunPastePass(QStringLiteral("Pasting Functions"), pasted.lngFunctionCount(), 25,
                            [&](int32_t i, bool& stop) { return document.PasteFunction(pasted.clsFunction(i), stop); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteDatabaseSchemaFunctions"));
        return false;
    }
}

bool DocumentPaste::DeletePastedDatabaseSchemaFunctionsThatDoNotFit(CDatabaseSchema& document,
                                                                    CDatabaseSchema& pasted)
{
    try {
        return RemoveWhatDoesNotFit(
            QStringLiteral("Functions"), document.lngFunctionCount(), [&] { return pasted.lngFunctionCount(); },
            [&] { return pasted.DeleteFunction(pasted.clsFunction(pasted.lngFunctionCount())->lngFunctionID(), false); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeletePastedDatabaseSchemaFunctionsThatDoNotFit"));
        return false;
    }
}

// Merges one function. The object is filed and appended first and then filled from the pasted one.
// On failure the copy stays in the list; taking it out again is left to the snapshot that a failed
// merge restores.
bool CDatabaseSchema::PasteFunction(const CFunction* function, bool& stop)
{
    stop = false;
    try {
        if (!function)
            return false;
        QString message;
        if (!DocumentAdding::CanIAddAnotherFunction(*this, message)) {
            ReportPasteLimit(QStringLiteral("CDatabaseSchema::PasteFunction"), message, QStringLiteral("Functions"));
            stop = true;
            return false;
        }
        auto made = std::make_unique<CFunction>();
        CFunction* added = made.get();
        // Filed under the ID the copy takes.
        added->SetDatabaseSchema(this, GetCurrentNewSchemaObjectIndex() + 1);
        Append(std::move(made));
        // The name is taken again from the CREATE text and numbered when
        // another object here bears it.
        if (!added->PasteFunction(function, this))
            return false;
        // Registered after pasting, because the final name is known only then. No entry goes into
        // the ID map, as no pass here looks a function up by its pasted ID.
        AddToNameLookup(added->lngFunctionID(), added->udtFunctionProperties().strRootName, QString());
        added->setBlnDirty(true);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteFunction"));
        return false;
    }
}

bool DocumentPaste::PasteDatabaseSchemaStoredProcedures(CDatabaseSchema& document, CDatabaseSchema& pasted)
{
    try {
        if (pasted.lngStoredProcedureCount() == 0)
            return true;
        // As with functions, the surplus goes before the pass reads its count.
        DeletePastedDatabaseSchemaStoredProceduresThatDoNotFit(document, pasted);
        return pasting::RunPastePass(QStringLiteral("Pasting Stored Procedures"), pasted.lngStoredProcedureCount(), 25,
                            [&](int32_t i, bool& stop) {
                                return document.PasteStoredProcedure(pasted.clsStoredProcedure(i), stop);
                            });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteDatabaseSchemaStoredProcedures"));
        return false;
    }
}

bool DocumentPaste::DeletePastedDatabaseSchemaStoredProceduresThatDoNotFit(CDatabaseSchema& document,
                                                                           CDatabaseSchema& pasted)
{
    try {
        return RemoveWhatDoesNotFit(
            QStringLiteral("StoredProcedures"), document.lngStoredProcedureCount(),
            [&] { return pasted.lngStoredProcedureCount(); },
            [&] {
                return pasted.DeleteStoredProcedure(
                    pasted.clsStoredProcedure(pasted.lngStoredProcedureCount())->lngStoredProcedureID(), false);
            });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeletePastedDatabaseSchemaStoredProceduresThatDoNotFit"));
        return false;
    }
}

// Follows the same course as PasteFunction: capacity check, filing, appending, filling, and then
// the lookup entry for the final name.
bool CDatabaseSchema::PasteStoredProcedure(const CStoredProcedure* storedProcedure, bool& stop)
{
    stop = false;
    try {
        if (!storedProcedure)
            return false;
        QString message;
        if (!DocumentAdding::CanIAddAnotherStoredProcedure(*this, message)) {
            ReportPasteLimit(QStringLiteral("CDatabaseSchema::PasteStoredProcedure"), message,
                             QStringLiteral("Stored Procedures"));
            stop = true;
            return false;
        }
        auto made = std::make_unique<CStoredProcedure>();
        CStoredProcedure* added = made.get();
        // This is the next ID to be handed out, read ahead without being drawn. Nothing that draws
        // an ID may come between this line and the filling of the copy, or the two would differ.
        added->SetDatabaseSchema(this, GetCurrentNewSchemaObjectIndex() + 1);
        Append(std::move(made));
        if (!added->PasteStoredProcedure(storedProcedure, this))
            return false;
        AddToNameLookup(added->lngStoredProcedureID(), added->udtStoredProcedureProperties().strRootName, QString());
        added->setBlnDirty(true);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteStoredProcedure"));
        return false;
    }
}

// ---- Views --------------------------------------------------------------------------------------

bool DocumentPaste::PasteDatabaseSchemaViews(CDatabaseSchema& document, CDatabaseSchema& pasted)
{
    try {
        if (pasted.lngViewCount() == 0)
            return true;
        DeletePastedDatabaseSchemaViewsThatDoNotFit(document, pasted);
        // Marks where this document's own views end. The validation below starts right after it
        // and leaves the older views alone.
        const int32_t countBefore = document.lngViewCount();
        // Back to front, so the pasted views keep their stacking among
        // themselves and lie in front of this document's views.
        std::vector<int32_t> zOrder;
        GetViewZOrderArray(pasted, zOrder);
        // Pairs each pasted view with its copy. The old root name and ID come from the first, the
        // new ones from the second.
        std::vector<std::pair<const CView*, CView*>> merged;
        // The result is kept and returned at the end. The steps in between still run on the views
        // merged so far when the pass stops early.
        const bool result =
            pasting::RunPastePass(QStringLiteral("Pasting Views"), int32_t(zOrder.size()), 1, [&](int32_t i, bool& stop) {
                // The position in the stacking order is counted from 1 and the vector from 0,
                // hence the subtraction. The entry itself is the index of the view.
                const CView* source = pasted.clsView(zOrder[size_t(i - 1)]);
                if (!PasteView(document, source, stop))
                    return false;
                // PasteView has just appended its copy, so the copy is the last view of the
                // document.
                merged.emplace_back(source, document.clsView(document.lngViewCount()));
                return true;
            });
        // A pasted view read by another pasted view is that view's source,
        // under the copy's name, before the views are validated.
        // The copies still carry the pasted document's IDs: a source that
        // names a pasted view by its pasted ID takes the copy's ID first.
        for (const auto& [source, copy] : merged) {
            const QString oldRootName = source->udtViewProperties().strRootName;
            const QString newRootName = copy->udtViewProperties().strRootName;
            // Each copy is checked against each pasted view, itself included, so it does not
            // matter which of two views was merged first. Three merged views make nine rounds.
            for (const auto& reader : merged) {
                CView* readingCopy = reader.second;
                for (int32_t f = 1; f <= readingCopy->lngFromObjectCount(); ++f) {
                    const ::udtFromObject from = readingCopy->udtFromObject(f);
                    // Table sources are left out because PasteView has already given them their
                    // new IDs. Comparing such an ID with a pasted view's ID could match by chance,
                    // since the two documents number their objects separately.
                    if (from.enuFromObjectType != enuSchemaObjectTable && from.lngObjectID == source->lngViewID())
                        readingCopy->UpdateFromObjectID(f, copy->lngViewID());
                }
                // Runs after the ID has been replaced, because it looks for the source under the
                // copy's new ID.
                readingCopy->UpdateFromObjectRootName(copy->lngViewID(), newRootName, oldRootName,
                                                      enuSchemaObjectView);
            }
        }
        // The copies are named once every source is a copy: a name built
        // from a source that still carried the pasted document's ID would
        // be another object's, and the names would not be those a load of
        // the saved document gives.
        for (const auto& merge : merged) {
            CView* copy = merge.second;
            // Needs a loop of its own after the one above: a view's name can depend on its
            // sources, and these must all be renewed before the first name is built.
            copy->UpdateViewName(true);
            document.AddToNameLookup(copy->lngViewID(), copy->strViewName(), QString());
        }
        std::vector<CView*> added;
        for (int32_t i = countBefore + 1; i <= document.lngViewCount(); ++i) {
            if (CView* view = document.clsView(i)) {
                // The views are collected as they are validated, so that the join check below gets
                // the new ones in one call.
                DocumentLoading::ValidateView(document, *view);
                added.push_back(view);
            }
        }
        // As a load checks the joins once every container is read: the
        // keys are pasted by now, and a join none of them supports goes
        // with the load's message, so the saved file reopens as pasted.
        DocumentLoading::ValidateViewForeignKeyFollows(document, added);
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteDatabaseSchemaViews"));
        return false;
    }
}

bool DocumentPaste::DeletePastedDatabaseSchemaViewsThatDoNotFit(CDatabaseSchema& document,
                                                                CDatabaseSchema& pasted)
{
    try {
        return RemoveWhatDoesNotFit(
            QStringLiteral("Views"), document.lngViewCount(), [&] { return pasted.lngViewCount(); },
            [&] {
                bool confirm = false;
                return pasted.DeleteView(pasted.clsView(pasted.lngViewCount())->lngViewID(), confirm, false);
            });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeletePastedDatabaseSchemaViewsThatDoNotFit"));
        return false;
    }
}

// Copies one pasted view, points its table sources at the merged tables and records its new ID.
// Sources that are views, and the view's own name, are left to PasteDatabaseSchemaViews, since a
// view read by this one may not be merged yet.
bool DocumentPaste::PasteView(CDatabaseSchema& document, const CView* view, bool& stop)
{
    stop = false;
    try {
        if (!view)
            return false;
        QString message;
        if (!DocumentAdding::CanIAddAnotherView(document, message)) {
            ReportPasteLimit(QStringLiteral("CDatabaseSchema::PasteView"), message, QStringLiteral("Views"));
            stop = true;
            return false;
        }
        auto made = std::make_unique<CView>();
        CView* added = made.get();
        added->CopyView(*view, &document);
        const int32_t viewID = document.lngNewSchemaObjectIndex();
        added->SetDatabaseSchema(&document, viewID, true);
        // Its columns were copied under the clipboard's ID: they take the new one.
        added->CopyColumns(*added);
        added->setBlnDirty(true);
        // The tables are merged already: a table source takes its copy's ID
        // (none when the table was not pasted; it is then found by name).
        for (int32_t f = 1; f <= added->lngFromObjectCount(); ++f) {
            const ::udtFromObject from = added->udtFromObject(f);
            // Table IDs can be translated at once because the table pass is over. Sources of other
            // kinds keep their pasted ID, by which the pass recognises them later.
            if (from.enuFromObjectType == enuSchemaObjectTable)
                added->UpdateFromObjectID(f, GetPastedObjectNewID(document, from.lngObjectID));
        }
        // Appended on top of the stack; named by the pass once every view
        // is merged.
        document.Append(std::move(made));
        // Selected so that the paste offset moves the copy along with the tables.
        document.SetSelectedView(viewID, true, false, true, false);
        // Triggers on the view find their new parent through this entry, in the same map that
        // holds the tables.
        document.m_state->lngPastedObjectNewIDs.insert(view->lngViewID(), viewID);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteView"));
        return false;
    }
}

// ---- Comments -------------------------------------------------------------------------------------

bool DocumentPaste::PasteDatabaseSchemaComments(CDatabaseSchema& document, CDatabaseSchema& pasted)
{
    try {
        return pasting::RunPastePass(QStringLiteral("Pasting Comments"), pasted.lngCommentCount(), 25,
                            [&](int32_t i, bool& stop) { return PasteComment(document, pasted.clsComment(i), stop); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteDatabaseSchemaComments"));
        return false;
    }
}

// Copies one comment under a fresh ID. It has no entry in the name lookup or the ID map, as no
// pass refers to a comment.
bool DocumentPaste::PasteComment(CDatabaseSchema& document, const CComment* comment, bool& stop)
{
    stop = false;
    try {
        if (!comment)
            return false;
        QString message;
        if (!DocumentAdding::CanIAddAnotherComment(document, message)) {
            // The last argument drops the word Error from the message, so the limit on comments is
            // reported as a plain notice.
            ReportPasteLimit(QStringLiteral("CDatabaseSchema::PasteComment"), message, QStringLiteral("Comments"),
                             false);
            stop = true;
            return false;
        }
        auto made = std::make_unique<CComment>();
        CComment* added = made.get();
        added->CopyComment(*comment, &document);
        const int32_t commentID = document.lngNewSchemaObjectIndex();
        added->SetDatabaseSchema(&document, commentID);
        added->setBlnDirty(true);
        document.Append(std::move(made));
        // Selected like tables and views, so that the comment keeps its place beside them when the
        // paste is shifted.
        document.SetSelectedComment(commentID, true, false, false, false);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteComment"));
        return false;
    }
}

// ---- Indexes and triggers -------------------------------------------------------------------------

bool DocumentPaste::PasteDatabaseSchemaIndexes(CDatabaseSchema& document, CDatabaseSchema& pasted)
{
    try {
        const int32_t count = pasted.lngIndexCount();
        if (count == 0)
            return true;
        const QString stem = QStringLiteral("Pasting Indexes");
        SetStatus(stem + QStringLiteral(" 0%"));
        bool result = true;
        for (int32_t i = 1; i <= count; ++i) {
            SetStatusWithPercentage(stem, i, count);
            // There is no stop flag here: an index beyond its table's maximum is dropped inside
            // PasteIndex and counts as success, so a false result is a real failure and ends the
            // pass.
            result = document.PasteIndex(pasted.clsIndex(i));
            if (!result)
                break;
            CatchUp(i, 25);
        }
        SetStatus(stem + QStringLiteral(" 100%"));
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteDatabaseSchemaIndexes"));
        return false;
    }
}

// Adds a copy of one index to the copy of its table. The result is true when the index is kept and
// also when it is dropped for exceeding the table's maximum; it is false when the parent has no
// copy or the pasting fails.
bool CDatabaseSchema::PasteIndex(const CIndex* index)
{
    // Taken before anything is appended, so that the handler knows how far to take the list back.
    const int32_t countBefore = lngIndexCount();
    try {
        if (!index)
            return false;
        auto made = std::make_unique<CIndex>();
        CIndex* added = made.get();
        // Filed under the ID the copy takes.
        added->SetDatabaseSchema(this, GetCurrentNewSchemaObjectIndex() + 1, false);
        // Appended before it is filled, so the check on the number of non-clustered indexes
        // already counts it.
        Append(std::move(made));
        bool kept = false;
        bool dropped = false;
        // The copy of the pasted table.
        const int32_t tableID = DocumentPaste::GetPastedObjectNewID(*this, index->lngParentTableID());
        // An ID of 0 means that the parent table was not merged. The index is then neither kept
        // nor dropped, and the method returns false.
        if (tableID > 0 && added->PasteIndex(index, this, tableID)) {
            kept = true;
            if (IsNonClusteredIndexCountAboveMaximum(tableID, true, QStringLiteral("Index Dropped"))) {
                kept = false;
                dropped = true;
            }
        }
        if (kept)
            return true;
        // The copy was appended last, so the count is its index. The document hands ownership
        // back, and the object is cleared before it is destroyed at the end of the block.
        if (std::unique_ptr<CIndex> given = RemoveAt<CIndex>(lngIndexCount()))
            given->Clear();
        // True for an index over the maximum, so the remaining indexes are still pasted; false
        // when the index could not be pasted.
        return dropped;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteIndex"));
        // Takes off whatever was added since the start. If the exception came before the append,
        // the counts are equal and nothing is removed.
        while (lngIndexCount() > countBefore) {
            if (std::unique_ptr<CIndex> given = RemoveAt<CIndex>(lngIndexCount()))
                given->Clear();
        }
        return false;
    }
}

bool DocumentPaste::PasteDatabaseSchemaTriggers(CDatabaseSchema& document, CDatabaseSchema& pasted)
{
    try {
        const int32_t count = pasted.lngTriggerCount();
        if (count == 0)
            return true;
        const QString stem = QStringLiteral("Pasting Triggers");
        SetStatus(stem + QStringLiteral(" 0%"));
        bool result = true;
        for (int32_t i = 1; i <= count; ++i) {
            SetStatusWithPercentage(stem, i, count);
            // Separates a full document from a failure, since PasteTrigger returns false for both.
            bool limitReached = false;
            result = document.PasteTrigger(pasted.clsTrigger(i), limitReached);
            if (!result) {
                // Reaching the limit leaves out the remaining triggers but keeps the paste.
                // Without this line, a full trigger list would undo the whole merge.
                if (limitReached)
                    result = true;
                break;
            }
            CatchUp(i, 25);
        }
        SetStatus(stem + QStringLiteral(" 100%"));
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteDatabaseSchemaTriggers"));
        return false;
    }
}

// Adds a copy of one trigger to the copy of its table or view. A false result with limitReached
// set means that no more triggers fit; a false result without it makes the trigger pass fail.
bool CDatabaseSchema::PasteTrigger(const CTrigger* trigger, bool& limitReached)
{
    limitReached = false;
    const int32_t countBefore = lngTriggerCount();
    try {
        if (!trigger)
            return false;
        QString message;
        if (!DocumentAdding::CanIAddAnotherTrigger(*this, message)) {
            ReportPasteLimit(QStringLiteral("CDatabaseSchema::PasteTrigger"), message, QStringLiteral("Triggers"));
            UserInterface().ProcessEvents();
            limitReached = true;
            return false;
        }
        bool isTable = false;
        // Asked of the pasted trigger, before its parent is looked up here: without a valid parent
        // there is nothing that the copy could be attached to.
        if (!trigger->HasValidParentTable(isTable))
            return false;
        // The copy of the pasted table or view the trigger is on.
        const int32_t parentID = DocumentPaste::GetPastedObjectNewID(*this, trigger->lngParentTableID());
        // The parent exists in the pasted document but has no copy here. The name of the parent
        // goes into the log so that the user can tell which trigger stopped the paste.
        if (parentID <= 0) {
            WriteLog(QStringLiteral("CDatabaseSchema::PasteTrigger().") + CRLF
                         + QStringLiteral("Error.  Parent not found: ") + trigger->strParentTableName(),
                     true);
            return false;
        }
        auto made = std::make_unique<CTrigger>();
        CTrigger* added = made.get();
        // Filed under the ID the copy takes: its number among the parent's
        // triggers counts it.
        added->SetDatabaseSchema(this, GetCurrentNewSchemaObjectIndex() + 1, true);
        Append(std::move(made));
        // The lookup entry is made after a successful paste, so a trigger that is taken out again
        // below leaves no name behind.
        if (added->PasteTrigger(trigger, this, parentID)) {
            AddToNameLookup(added->lngTriggerID(), added->strTriggerName(), QString());
            return true;
        }
        // Undoes the append above. The trigger is still the last one in the list, so the count
        // gives its index.
        if (std::unique_ptr<CTrigger> given = RemoveAt<CTrigger>(lngTriggerCount()))
            given->Clear();
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteTrigger"));
        // Same way back as in PasteIndex: the list shrinks to its length on entry, whether or not
        // the copy had been appended when the exception came.
        while (lngTriggerCount() > countBefore) {
            if (std::unique_ptr<CTrigger> given = RemoveAt<CTrigger>(lngTriggerCount()))
                given->Clear();
        }
        return false;
    }
}
