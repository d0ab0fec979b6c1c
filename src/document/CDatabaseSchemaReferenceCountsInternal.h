#pragma once
// The column-use counts and tests that only the document's own commands take:
// how many keys, constraints, indexes and view columns use a column, whether
// one does, and whether a column is the only one of a key, constraint or view
// reference. A friend of the document.

#include <QString>

#include <cstdint>

class CDatabaseSchema;

struct DocumentReferenceCounts {
    static int32_t GetColumnForeignKeyReferenceCount(CDatabaseSchema& document, int32_t tableID,
                                                     const QString& columnName);
    static int32_t GetColumnUniqueConstraintReferenceCount(CDatabaseSchema& document, int32_t tableID,
                                                           const QString& columnName);
    static int32_t GetColumnIndexReferenceCount(CDatabaseSchema& document, int32_t tableID, const QString& columnName);
    static int32_t GetColumnViewReferenceCount(CDatabaseSchema& document, int32_t objectID, const QString& columnName);
    // Numbers the keys from child to parent 1 to n in collection order.
    static void ResetForeignKeyReferenceCounts(CDatabaseSchema& document, int32_t childTableID, int32_t parentTableID);
    static bool IsForeignKeyPartOfPrimaryKey(CDatabaseSchema& document, int32_t foreignKeyIndex, int32_t tableIndex);
    static bool IsTableReferencedByForeignKey(CDatabaseSchema& document, int32_t tableID, bool parentSide,
                                              bool childSide);
    static bool IsTableColumnReferencedByForeignKey(CDatabaseSchema& document, int32_t tableIndex, int32_t columnIndex);
    static bool IsColumnReferencedByIndex(CDatabaseSchema& document, int32_t objectID, const QString& columnName);
    static bool IsColumnReferencedByView(CDatabaseSchema& document, int32_t objectID, const QString& columnName);
    static bool IsTableColumnReferencedByParentTableInForeignKey(CDatabaseSchema& document, int32_t tableIndex,
                                                                 int32_t columnIndex);
    static bool IsTableColumnReferencedByChildTableInForeignKey(CDatabaseSchema& document, int32_t tableIndex,
                                                                int32_t columnIndex);
    static bool IsTableColumnOnlyColumnReferenced(CDatabaseSchema& document, int32_t tableIndex, int32_t columnIndex);
    static bool IsTableColumnOnlyColumnInForeignKey(CDatabaseSchema& document, int32_t tableID,
                                                    const QString& columnName);
    static bool IsColumnOnlyColumnInUniqueConstraint(CDatabaseSchema& document, int32_t tableID,
                                                     const QString& columnName);
    static bool IsColumnOnlyColumnInReference(CDatabaseSchema& document, int32_t objectID, const QString& columnName);
    static bool IsColumnOnlyColumnReferncedInView(CDatabaseSchema& document, int32_t objectID,
                                                  const QString& columnName);
};
