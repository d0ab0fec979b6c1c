// The foreign keys of each table: a map from a table to the keys whose
// parent or child it is, in collection order, so that what a change of one
// table sets going (its connector end points, its column reference counts)
// visits that table's keys and not every key of the document.
//
// The map is rebuilt from the collection when stale (after a clear, a copy,
// a restore or a move of keys); in between, appended and removed keys are
// filed and dropped as they come, and a key that reports new tables is filed
// again when the map is next read.

#include "CDatabaseSchema.h"

#include "CForeignKey.h"

#include <algorithm>
#include <utility>

void CDatabaseSchema::NoteForeignKeyTablesChange(const CForeignKey* key) const
{
    if (!m_blnForeignKeyTablesStale && m_placeOfForeignKey.contains(key))
        m_foreignKeysToRefile.insert(key);
}

std::vector<CForeignKey*> CDatabaseSchema::ForeignKeysOfTable(int32_t tableID) const
{
    RefreshForeignKeyTables();
    std::vector<CForeignKey*> keys;
    const auto found = m_foreignKeysOfTable.constFind(tableID);
    if (found != m_foreignKeysOfTable.constEnd()) {
        keys.reserve(found.value().size());
        for (const auto& entry : found.value())
            keys.push_back(entry.second);
    }
    return keys;
}

void CDatabaseSchema::MarkForeignKeyTablesStale() const
{
    m_blnForeignKeyTablesStale = true;
    m_foreignKeysOfTable.clear();
    m_placeOfForeignKey.clear();
    m_foreignKeysToRefile.clear();
}

void CDatabaseSchema::FileForeignKey(CForeignKey* key, uint64_t ordinal) const
{
    const ForeignKeyPlace place{key->lngParentTableID(), key->lngChildTableID(), ordinal};
    FileInTableList(m_foreignKeysOfTable, place.lngParentTableID, ordinal, key);
    // A key on its own table is filed once.
    if (place.lngChildTableID != place.lngParentTableID)
        FileInTableList(m_foreignKeysOfTable, place.lngChildTableID, ordinal, key);
    m_placeOfForeignKey.insert(key, place);
}

void CDatabaseSchema::DropForeignKeyTables(const CForeignKey* key) const
{
    const auto found = m_placeOfForeignKey.constFind(key);
    if (found == m_placeOfForeignKey.constEnd())
        return;
    for (const int32_t tableID : {found.value().lngParentTableID, found.value().lngChildTableID})
        DropFromTableList(m_foreignKeysOfTable, tableID, key);
    m_placeOfForeignKey.erase(found);
}

void CDatabaseSchema::RefreshForeignKeyTables() const
{
    if (m_blnForeignKeyTablesStale) {
        m_blnForeignKeyTablesStale = false;
        m_foreignKeysToRefile.clear();
        m_foreignKeysOfTable.clear();
        m_placeOfForeignKey.clear();
        for (CForeignKey* key : m_clsForeignKeys)
            FileForeignKey(key, ++m_lngLastForeignKeyOrdinal);
        return;
    }
    if (m_foreignKeysToRefile.isEmpty())
        return;
    const QSet<const CForeignKey*> moved = std::exchange(m_foreignKeysToRefile, {});
    for (const CForeignKey* reported : moved) {
        const auto found = m_placeOfForeignKey.constFind(reported);
        if (found == m_placeOfForeignKey.constEnd())
            continue;
        // Only keys of the collection are in the map: the pointer is live.
        CForeignKey* key = const_cast<CForeignKey*>(reported);
        if (found.value().lngParentTableID == key->lngParentTableID()
            && found.value().lngChildTableID == key->lngChildTableID())
            continue;
        const uint64_t ordinal = found.value().lngOrdinal;
        DropForeignKeyTables(key);
        FileForeignKey(key, ordinal);
    }
}
