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

    // ---- Check constraints.
    static void CopyCheckConstraints(CDatabaseSchema& document, const CDatabaseSchema& source);
    static void RestoreCheckConstraints(CDatabaseSchema& document, const CDatabaseSchema& snapshot);

    // Triggers, stored procedures, functions, rules and types: a list and
    // its new-object record each (Listed<T>, in CDatabaseSchemaKinds.h),
    // cleared, copied, put back and asked for changes alike.
    template <typename T>
    struct Listed;
    template <typename T>
    static void ClearListed(CDatabaseSchema& document);
    template <typename T>
    static void CopyListed(CDatabaseSchema& document, const CDatabaseSchema& source);
    // An object may be running one of its own operations (its editor, a
    // refused rule inside a snapshot) when the document is put back: the
    // objects at the positions both hold are refilled in place.
    template <typename T>
    static void RestoreListed(CDatabaseSchema& document, const CDatabaseSchema& snapshot);
    template <typename T>
    static bool AreAnyListedDirty(const CDatabaseSchema& document);
    static bool AreAnyCheckConstraintsDirty(const CDatabaseSchema& document);
    static bool AreAnyCommentsDirty(const CDatabaseSchema& document);
    static void CopyDatabaseSchemaProperties(CDatabaseSchema& document, CDatabaseSchema& source);
};
