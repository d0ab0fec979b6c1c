// The merge of a pasted document: the status frame every pass shares, the
// passes, the readers of a pasted text's objects and the count of pastes
// since the last copy.

#pragma once

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaState.h"
#include "IUserInterface.h"
#include "modUtilities.h"

#include <QString>

#include <cstdint>
#include <vector>

class CComment;
class CDatabaseSchema;
class CForeignKey;
class CRule;
class CTable;
class CView;

namespace pasting {

// The frame every pass shares: nothing for an empty kind; "<stem> 0%", the
// stem with each object's percentage, merge(i, stop) per object, events let
// through every yieldEvery objects, "<stem> 100%". A refusal with stop set
// ends the kind and the pass still succeeds; any other refusal fails it.
template <typename Merge>
bool RunPastePass(const QString& stem, int32_t count, int32_t yieldEvery, Merge&& merge)
{
    if (count <= 0)
        return true;
    SetStatus(stem + QStringLiteral(" 0%"));
    for (int32_t i = 1; i <= count; ++i) {
        SetStatusWithPercentage(stem, i, count);
        bool stop = false;
        if (!merge(i, stop)) {
            if (!stop)
                return false;
            break;
        }
        CatchUp(i, yieldEvery);
    }
    SetStatus(stem + QStringLiteral(" 100%"));
    return true;
}

} // namespace pasting

// The merge of a pasted document into this one, pass by pass, with the fit
// checks and the repair of pasted table names. A friend of the document: the
// passes add to its collections and keep the pasted objects' new IDs.
struct DocumentPaste {
    static bool PasteDatabaseSchemaObjects(CDatabaseSchema& document, CDatabaseSchema& pasted);
    // The types the selected tables' columns use and the rules bound to
    // them, each once, in the order first met.
    static void GetSelectedTablesRulesAndTypes(CDatabaseSchema& document, std::vector<int32_t>& ruleIDs,
                                               std::vector<int32_t>& typeIDs);
    // The merge passes, called on the receiving document with the pasted
    // one, in the order rules, types, tables, check constraints, unique
    // constraints, foreign keys, functions, stored procedures, views,
    // indexes, triggers, comments. Each merged object takes a fresh ID; the
    // merge remembers the new ID of every pasted table, view, rule and
    // unique constraint, through which the objects that belong to them find
    // their copies. Types and rules the document already has are not added
    // again. False fails the paste.
    static bool PasteDatabaseSchemaRules(CDatabaseSchema& document, CDatabaseSchema& pasted);
    static bool PasteDatabaseSchemaTypes(CDatabaseSchema& document, CDatabaseSchema& pasted);
    static bool PasteDatabaseSchemaFunctions(CDatabaseSchema& document, CDatabaseSchema& pasted);
    static bool PasteDatabaseSchemaStoredProcedures(CDatabaseSchema& document, CDatabaseSchema& pasted);
    static bool PasteDatabaseSchemaViews(CDatabaseSchema& document, CDatabaseSchema& pasted);
    static bool PasteDatabaseSchemaComments(CDatabaseSchema& document, CDatabaseSchema& pasted);
    static bool PasteDatabaseSchemaCheckConstraints(CDatabaseSchema& document, CDatabaseSchema& pasted);
    static bool PasteDatabaseSchemaUniqueConstraints(CDatabaseSchema& document, CDatabaseSchema& pasted);
    static bool PasteDatabaseSchemaForeignKeys(CDatabaseSchema& document, CDatabaseSchema& pasted);
    static bool PasteDatabaseSchemaIndexes(CDatabaseSchema& document, CDatabaseSchema& pasted);
    static bool PasteDatabaseSchemaTriggers(CDatabaseSchema& document, CDatabaseSchema& pasted);
    // One object each; stop (limitReached) comes back true when the kind's
    // capacity refused it.
    static bool PasteRule(CDatabaseSchema& document, const CRule* rule, bool& stop);
    static bool PasteTable(CDatabaseSchema& document, const CTable* table, bool& stop);
    static bool PasteView(CDatabaseSchema& document, const CView* view, bool& stop);
    static bool PasteComment(CDatabaseSchema& document, const CComment* comment, bool& stop);
    static bool PasteDatabaseSchemaForeignKey(CDatabaseSchema& document, CDatabaseSchema& pasted,
                                              int32_t index);
    // The parent table of a pasted key (its copy when it was pasted, else
    // the table of its root name) and the key it references: -1 the primary
    // key, a unique constraint's ID, 0 none (then no table).
    static CTable* FindPasteForeignKeyParentTableAndConstraint(CDatabaseSchema& document,
                                                               const CForeignKey* source,
                                                               int32_t& constraintID);
    static int32_t FindPasteForeignKeyPrimaryKey(CDatabaseSchema& document, const CForeignKey* source,
                                                 const CTable* parent);
    static int32_t FindPasteForeignKeyUniqueConstraint(CDatabaseSchema& document, const CForeignKey* source,
                                                       const CTable* parent);
    // The fit checks take the last objects of a kind out of the pasted
    // document until the rest fits under the kind's limit.
    static bool DeletePastedDatabaseSchemaTablesThatDoNotFit(CDatabaseSchema& document,
                                                             CDatabaseSchema& pasted);
    static bool DeletePastedDatabaseSchemaFunctionsThatDoNotFit(CDatabaseSchema& document,
                                                                CDatabaseSchema& pasted);
    static bool DeletePastedDatabaseSchemaStoredProceduresThatDoNotFit(CDatabaseSchema& document,
                                                                       CDatabaseSchema& pasted);
    static bool DeletePastedDatabaseSchemaViewsThatDoNotFit(CDatabaseSchema& document,
                                                            CDatabaseSchema& pasted);
    // Gives pasted tables whose root names this document's tables hold a
    // numbered name ("_1", "_2", ... within 128 characters), in the pasted
    // document, with its views following.
    static void RepairPasteDatabaseSchemaTableNames(CDatabaseSchema& document, CDatabaseSchema& pasted);
    static void RepairPasteDatabaseSchemaTableName(CDatabaseSchema& document, CDatabaseSchema& pasted,
                                                   int32_t tableIndex);
    // The view stack (collection positions, back to front).
    static void GetViewZOrderArray(const CDatabaseSchema& document, std::vector<int32_t>& zOrder);
    // The new ID of a pasted table, view, rule or unique constraint during a
    // merge; 0 when it has none.
    static int32_t GetPastedObjectNewID(const CDatabaseSchema& document, int32_t pastedID);
    static int32_t lngPasteCount(const CDatabaseSchema& document) { return document.m_state->lngPasteCount; }
    static void setLngPasteCount(CDatabaseSchema& document, int32_t value) { document.m_state->lngPasteCount = value; }
    static void LoadPastedDatabaseSchemaObjects(CDatabaseSchema& document, const pugi::xml_node& element);
    static void LoadPastedForeignKey(CDatabaseSchema& document, const pugi::xml_node& element);
    static bool PasteDatabaseSchema(CDatabaseSchema& document, CDatabaseSchema& pasted);
    static bool PasteDatabaseSchemaTables(CDatabaseSchema& document, CDatabaseSchema& pasted);
};
