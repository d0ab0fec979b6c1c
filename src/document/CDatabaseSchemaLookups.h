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
#include <memory>
#include <vector>

class CDatabaseSchema;
class CForeignKey;
class CIndex;
class CTable;
class CView;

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

// The steps that read and keep the look-ups; a friend of the document.
struct DocumentLookups {
    // The document's look-ups, made on first use.
    static CDatabaseSchemaLookups& Of(const CDatabaseSchema& document);
    // A name map (full or root names), built again from the collection when
    // stale; an object's own entries follow the names it reports.
    static const CObjectNameMap& TableNames(const CDatabaseSchema& document, bool fullNames);
    static void UpdateTableNames(const CDatabaseSchema& document, const CTable& table);
    static void MarkTableNamesStale(const CDatabaseSchema& document);
    static const CObjectNameMap& ViewNames(const CDatabaseSchema& document, bool fullNames);
    static void UpdateViewNames(const CDatabaseSchema& document, const CView& view);
    static void MarkViewNamesStale(const CDatabaseSchema& document);
    static CTable* FindTableByName(const CDatabaseSchema& document, const QString& name, bool compareFullNames,
                                   int32_t excludeTableID, bool catchUp);
    static CView* FindViewFromName(const CDatabaseSchema& document, const QString& name, bool compareFullNames,
                                   int32_t excludeViewID);
    static const CObjectNameMap& TypeNames(const CDatabaseSchema& document);
    // The indexes of a table in collection order.
    static std::vector<CIndex*> IndexesOfTable(const CDatabaseSchema& document, int32_t tableID);
    // The index look-ups brought up to date, and one table's list read in place.
    static void RefreshIndexLookups(const CDatabaseSchema& document);
    static const std::vector<CIndex*>& IndexTableList(const CDatabaseSchema& document, int32_t tableID);
    static int32_t NonClusteredCountBesideIndexes(CDatabaseSchema& document, int32_t parentObjectID,
                                                  int32_t& position, bool& isTable);
    // IsNonClusteredIndexCountAboveMaximum with the parent's indexes given.
    static bool IsNonClusteredCountAboveMaximum(CDatabaseSchema& document, int32_t parentObjectID,
                                                const std::vector<CIndex*>& indexes, bool show,
                                                const QString& closingText);
    // The keys of each table listed again from the collection at their next read.
    static void RelistForeignKeys(const CDatabaseSchema& document);
    // Indexes and keys in and out of their collections, taken into the
    // look-ups (or out of them) at once while those are up to date.
    static int32_t AppendIndex(CDatabaseSchema& document, std::unique_ptr<CIndex> index);
    static std::unique_ptr<CIndex> RemoveIndexAt(CDatabaseSchema& document, int32_t index);
    static int32_t AppendForeignKey(CDatabaseSchema& document, std::unique_ptr<CForeignKey> key);
    static std::unique_ptr<CForeignKey> RemoveForeignKeyAt(CDatabaseSchema& document, int32_t index);
};
