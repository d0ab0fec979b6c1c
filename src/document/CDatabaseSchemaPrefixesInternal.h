#pragma once
// The steps of the primary-key references prefixes: one table's prefix from
// its identifying keys, its children's after it, and the loop test that keeps
// a prefix finite. A friend of the document: the steps share its work lists.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaState.h"

#include <QString>

#include <cstdint>

struct DocumentPrefixes {
    static constexpr int32_t MaximumReferencesPrefixLength = 64;
    static constexpr int32_t MaximumReferencesPrefixParents = 5;
    // Every table's prefix, with one list of done tables for the whole pass.
    static void UpdateAllTableReferencesPrefix(CDatabaseSchema& document, bool showStatus, const QString& statusText);
    static void UpdateChildTableReferencesPrefix(CDatabaseSchema& document, int32_t tableID);
    static QString BuildTableReferencesPrefix(CDatabaseSchema& document, int32_t tableIndex,
                                              const CDatabaseSchemaState::ReferencesPrefixForeignKeys& workList);
    // Every key, in creation order, that does not close a loop.
    static void GetForeignKeysForReferencesPrefixUpdate(CDatabaseSchema& document,
                                                        CDatabaseSchemaState::ReferencesPrefixForeignKeys& workList);
    // True when the target table is reached from the start table going from
    // child to parent along keys whose child tables carry a prefix.
    static bool FindCircularForeignKeyReference(CDatabaseSchema& document,
                                                const CDatabaseSchemaState::ReferencesPrefixForeignKeys& candidates,
                                                int32_t startTableID, int32_t targetTableID, bool reset);
};
