#pragma once
// The parts of the document's snapshots: the deep copies of each collection
// (same IDs), the in-place restores from a snapshot, the clears they start
// from and the changed flags they ask. A friend of the document.

class CDatabaseSchema;
struct udtObjectAppearance;

struct DocumentSnapshot {
    // ---- The whole document's parts, in the order a snapshot takes them.
    static void CopyDatabaseSchemaObjects(CDatabaseSchema& document, CDatabaseSchema& source);
    static void RestoreDatabaseSchemaObjects(CDatabaseSchema& document, CDatabaseSchema& snapshot, bool showProgress);
    static void ClearDatabaseSchemaProperties(CDatabaseSchema& document);
    static void RestoreDatabaseSchemaProperties(CDatabaseSchema& document, CDatabaseSchema& snapshot,
                                                bool restoreTarget);
    // This document's own convention and permission templates take the other's.
    static void CopyNamingConventionOf(CDatabaseSchema& document, const CDatabaseSchema& source);
    static void CopyPermissionsOf(CDatabaseSchema& document, const CDatabaseSchema& source);

    // ---- Tables and indexes.
    static void CopyTables(CDatabaseSchema& document, const CDatabaseSchema& source);
    // Copies take the source's last hit and selection of the kind.
    static void CopySelectedTables(CDatabaseSchema& document, const CDatabaseSchema& source);
    static bool AreAnyTablesDirty(const CDatabaseSchema& document);
    static bool AreTableDisplayPropertiesDifferent(const CDatabaseSchema& document,
                                                   const udtObjectAppearance& appearance);
    static void CopyIndexes(CDatabaseSchema& document, const CDatabaseSchema& source);
    static void RestoreIndexes(CDatabaseSchema& document, const CDatabaseSchema& snapshot);
    static bool AreAnyIndexesDirty(const CDatabaseSchema& document);

    // ---- Keys and unique constraints.
    // Snapshot copies of the keys (deep, same IDs).
    static void CopyForeignKeys(CDatabaseSchema& document, const CDatabaseSchema& source);
    static void RestoreForeignKeys(CDatabaseSchema& document, const CDatabaseSchema& snapshot);
    static bool AreAnyForeignKeysDirty(const CDatabaseSchema& document);
    static void CopyUniqueConstraints(CDatabaseSchema& document, const CDatabaseSchema& source);
    static void RestoreUniqueConstraints(CDatabaseSchema& document, const CDatabaseSchema& snapshot);
    static bool AreAnyUniqueConstraintsDirty(const CDatabaseSchema& document);

    // ---- Views and comments.
    static void CopyViews(CDatabaseSchema& document, const CDatabaseSchema& source);
    // keepBoxes: a view drawn alike keeps its rendered box.
    static void RestoreViews(CDatabaseSchema& document, const CDatabaseSchema& snapshot, bool keepBoxes);
    static bool AreAnyViewsDirty(const CDatabaseSchema& document);
    static bool AreViewDisplayPropertiesDifferent(const CDatabaseSchema& document,
                                                  const udtObjectAppearance& appearance);
    static void CopySelectedViews(CDatabaseSchema& document, const CDatabaseSchema& source);
    static void CopySelectedComments(CDatabaseSchema& document, const CDatabaseSchema& source);
    static void ClearComments(CDatabaseSchema& document);
    static void CopyComments(CDatabaseSchema& document, const CDatabaseSchema& source);
    // keepBoxes: a comment left as it was keeps its rendered box.
    static void RestoreComments(CDatabaseSchema& document, const CDatabaseSchema& snapshot, bool keepBoxes = false);

    // ---- Check constraints, code objects, rules and types.
    static void CopyCheckConstraints(CDatabaseSchema& document, const CDatabaseSchema& source);
    static void RestoreCheckConstraints(CDatabaseSchema& document, const CDatabaseSchema& snapshot);
    static void ClearTriggers(CDatabaseSchema& document);
    static void CopyTriggers(CDatabaseSchema& document, const CDatabaseSchema& source);
    static void RestoreTriggers(CDatabaseSchema& document, const CDatabaseSchema& snapshot);
    static bool AreAnyTriggersDirty(const CDatabaseSchema& document);
    static void ClearStoredProcedures(CDatabaseSchema& document);
    static void CopyStoredProcedures(CDatabaseSchema& document, const CDatabaseSchema& source);
    static void RestoreStoredProcedures(CDatabaseSchema& document, const CDatabaseSchema& snapshot);
    static bool AreAnyStoredProceduresDirty(const CDatabaseSchema& document);
    static void ClearFunctions(CDatabaseSchema& document);
    static void CopyFunctions(CDatabaseSchema& document, const CDatabaseSchema& source);
    static void RestoreFunctions(CDatabaseSchema& document, const CDatabaseSchema& snapshot);
    static bool AreAnyFunctionsDirty(const CDatabaseSchema& document);
    static void ClearRules(CDatabaseSchema& document);
    static void CopyRules(CDatabaseSchema& document, const CDatabaseSchema& source);
    static void RestoreRules(CDatabaseSchema& document, const CDatabaseSchema& snapshot);
    static bool AreAnyRulesDirty(const CDatabaseSchema& document);
    static void ClearTypes(CDatabaseSchema& document);
    static void CopyTypes(CDatabaseSchema& document, const CDatabaseSchema& source);
    static void RestoreTypes(CDatabaseSchema& document, const CDatabaseSchema& snapshot);
    static bool AreAnyTypesDirty(const CDatabaseSchema& document);
};
