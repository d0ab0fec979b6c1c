#pragma once
// The key limits and look-ups that only the document's own commands take: the
// keys a table takes part in against their limit, and a unique constraint
// found by name. A friend of the document.

#include <QString>

#include <cstdint>

class CDatabaseSchema;
class CForeignKey;
class CUniqueConstraint;

struct DocumentKeys {
    static int32_t GetTableForeignKeyCount(const CDatabaseSchema& document, int32_t tableID);
    static bool IsTableForeignKeyCountAboveMaximum(const CDatabaseSchema& document, int32_t tableID);
    static bool AreForeignKeyTablesAboveMaximumForeignKeyLimit(const CDatabaseSchema& document, const CForeignKey& key,
                                                               QString& message);
    static CUniqueConstraint* GetUniqueConstraintFromName(const CDatabaseSchema& document, const QString& name,
                                                          bool compareFullNames, int32_t excludeID);
};
