#pragma once
// The schema-wide name index: one entry per named object (tables, views,
// keys, constraints, triggers, procedures, functions, rules) with its ID, its
// full name and, for a table, its primary-key constraint name. Read by
// position, entries stand in ordinal order of their names; the duplicate test
// ignores case.
//
// The duplicate test and the updates take constant time: names are looked
// up in a hash map kept in step with the entries, and the entries are put in
// order only when they are next read by position.

#include "CObjectNameMap.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

class CDatabaseSchema;

struct udtNameObject {
    int32_t lngSchemaObjectID = 0;
    QString strSchemaObjectName;
    QString strSecondaryName;
};

class CDatabaseSchemaNameLookup {
public:
    CDatabaseSchemaNameLookup();
    ~CDatabaseSchemaNameLookup();

    void Clear();
    void CopyNameLookup(const CDatabaseSchemaNameLookup& other);
    int32_t lngObjectNameCount() const;
    // A copy of the entry at a 1-based position; position 0 gives the empty
    // record, a position above the count a logged failure and the empty record.
    udtNameObject GetNameObject(int32_t position) const;
    void BuildNameLookup(CDatabaseSchema& document);
    void SortNameLookup();
    bool AddToNameLookup(int32_t objectID, const QString& name, const QString& secondName);
    void DeleteNameLookupObject(int32_t objectID);
    bool IsDuplicateObjectName(const QString& name, int32_t objectID) const;
    // Numbered names known taken, for the repair of a root asked for again
    // (CObjectNameMap::FirstNumberToTry and NoteNumberTaken).
    int32_t FirstNumberToTry(const QString& family, int32_t objectID) const;
    void NoteNumberTaken(const QString& family, int32_t number, const QString& fullName);

private:
    void QuickSortNameLookup(int32_t first, int32_t last) const;
    // Sorts the entries when they changed since they were last in order.
    void EnsureSorted() const;
    // The ID of every entry to its position and the name map, from the entries.
    void RebuildMaps();

    // Element 0 exists and stays empty; entries at 1 to the count, in order
    // when m_blnSorted.
    mutable std::vector<udtNameObject> m_udtNameObjects;
    mutable bool m_blnSorted = true;
    // The position of each ID's entry.
    mutable QHash<int32_t, int32_t> m_positionOfID;
    CObjectNameMap m_names;
};
