#pragma once
// The steps that keep one clustered index per table: the tests of a table's
// primary key, indexes and unique constraints, the question, and the change
// of the others to non-clustered. A friend of the document: the steps walk
// its collections.

#include <QString>

#include <cstdint>

class CDatabaseSchema;

struct DocumentClustering {
    // Clustering: at most one clustered structure per table.
    static bool IsTablesPrimaryKeyClustered(CDatabaseSchema& document, int32_t tableID, bool includeTable);
    static bool IsReferecedByClusteredIndex(CDatabaseSchema& document, int32_t objectID, bool includeIndexes);
    static bool ConfirmMakeTableIndexesNonClustered(CDatabaseSchema& document, int32_t tableID,
                                                    const QString& tableName, bool ask, bool includeTable,
                                                    bool includeIndexes, bool includeUniqueConstraints,
                                                    bool& declined);
    static bool MakeTableIndexIndexesNonClustered(CDatabaseSchema& document, int32_t tableID,
                                                  bool includeIndexes);
    static bool IsTableReferencedByClusteredUniqueConstraint(CDatabaseSchema& document, int32_t tableID,
                                                             bool includeUniqueConstraints);
    static bool MakeTableUniqueConstraintIndexesNonClustered(CDatabaseSchema& document, int32_t tableID,
                                                             bool includeUniqueConstraints);

};
