#pragma once
// The document's look-ups built from its objects, private to the document:
// the foreign keys and the unique constraints of each table.
//
// Each look-up notes the document's change counter when it is built and is
// built again from the collections the first time it is read after the
// counter has moved. Nothing keeps it in step in between: the counter moves
// inside the setters of the kinds and the document's own add, delete,
// rename and restore operations, so no caller has anything to note.

#include <QHash>

#include <cstdint>
#include <vector>

class CForeignKey;
class CUniqueConstraint;

// The objects of each table ID, each list in collection order.
template <typename T>
struct ObjectsByTable {
    // The change counter the lists were built at (0: never built).
    uint64_t lngBuiltAt = 0;
    QHash<int32_t, std::vector<T*>> lists;

    // The list of a table; empty when it has none.
    const std::vector<T*>& Of(int32_t tableID) const
    {
        static const std::vector<T*> none;
        const auto found = lists.constFind(tableID);
        return found == lists.constEnd() ? none : found.value();
    }
};

struct CDatabaseSchemaLookups {
    // A key under its parent table and, when that is another, its child table.
    ObjectsByTable<CForeignKey> foreignKeys;
    ObjectsByTable<CUniqueConstraint> uniqueConstraints;
};
