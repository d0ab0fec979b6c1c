#pragma once
// The document's look-ups built from its objects, private to the document:
// the tables and views by name, the foreign keys of each table, the indexes
// of each table and by full name, and the user-defined types by name.
//
// Each look-up notes the document's change counter when it is built and is
// built again from the collections the first time it is read after the
// counter has moved. Nothing keeps it in step in between: the counter moves
// inside the setters of the kinds and the document's own add, delete,
// rename and restore operations, so no caller has anything to note.
//
// The index look-ups take one step more: a change of one index, or an
// append, while they are up to date lists that index to be taken again at
// the next read (CDatabaseSchema::RaiseChangeCounter(const CIndex*)), so that
// naming indexes one after another does not build them again each time. A
// change of an object of another kind (CDatabaseSchema::RaiseChangeCounter
// with its kind code: a table, a column, a view, ...) leaves the index
// look-ups and the type names up to date when they were, since neither holds
// anything of such objects: a load appending columns, or a table rename,
// builds them no more often than before.

#include "CObjectNameMap.h"

#include <QHash>
#include <QMultiHash>
#include <QString>

#include <cstdint>
#include <vector>

class CForeignKey;
class CIndex;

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
    // Tables (and views) by full name and by root name for GetTableFromName
    // and GetViewFromName: kept in step with the names the objects report to
    // the document (AddToNameLookup; a view's root also as it is stored,
    // NoteViewRootName) and built from the collection when marked stale (an
    // add, a removal, a clear, a copy, a restore).
    struct NamesOfKind {
        CObjectNameMap fullNames;
        CObjectNameMap rootNames;
        bool blnFullNamesStale = true;
        bool blnRootNamesStale = true;
    };
    NamesOfKind tableNames;
    NamesOfKind viewNames;

    // The foreign keys of each table (a key under its parent table and, when
    // that is another, under its child table) in collection order, with the
    // tables each key is listed under. Its own rule: it follows only the
    // keys, so it is kept in step by the document's add and remove of keys
    // and by each key's change of its tables (SetTableIDs raises the counter
    // through RaiseChangeCounter(const CForeignKey*)), and built again from
    // the collection after a clear, a copy, a refill, a move or a key that
    // moved while it is not the collection's last (blnBuilt false).
    struct KeyLookups {
        bool blnBuilt = false;
        QHash<int32_t, std::vector<CForeignKey*>> lists;
        QHash<const CForeignKey*, std::pair<int32_t, int32_t>> listed;
    } foreignKeys;

    uint64_t lngTypeNamesBuiltAt = 0;
    CObjectNameMap typeNames;

    // The indexes by the SameTextKey of their full names and by table, with
    // the key and the table each index is listed under. lngBuiltAt (in
    // byTable) and lngConventionStamp are those of the last build; changed
    // holds the indexes to take again, in the order they changed.
    struct IndexLookups {
        ObjectsByTable<CIndex> byTable;
        uint64_t lngConventionStamp = 0;
        QMultiHash<QString, CIndex*> byName;
        // blnAppended: appended since, not listed under a key or a table yet.
        struct Listed {
            QString strKey;
            int32_t lngTableID = 0;
            bool blnAppended = false;
        };
        QHash<const CIndex*, Listed> listed;
        std::vector<const CIndex*> changed;
    } indexes;
};
