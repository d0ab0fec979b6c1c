// The foreign keys of each table (a list kept in step with the keys), the
// unique constraints of one table read from their collection, and the
// document's look-ups made on first use.

#include "CDatabaseSchema.h"

#include "CDatabaseSchemaLookups.h"
#include "CForeignKey.h"
#include "CUniqueConstraint.h"
#include "modWriteLogUtilities.h"

#include <algorithm>

// The look-ups built from the objects (CDatabaseSchemaLookups.h), made
// on first use, and the change counter they are built against.
CDatabaseSchemaLookups& DocumentLookups::Of(const CDatabaseSchema& document)
{
    if (!document.m_lookups)
        document.m_lookups = std::make_unique<CDatabaseSchemaLookups>();
    return *document.m_lookups;
}

namespace {

// Lists a key at the end of its tables' lists (once for a key on its own table).
void ListForeignKey(CDatabaseSchemaLookups::KeyLookups& keys, CForeignKey* key)
{
    const int32_t parentID = key->lngParentTableID();
    const int32_t childID = key->lngChildTableID();
    keys.lists[parentID].push_back(key);
    if (childID != parentID)
        keys.lists[childID].push_back(key);
    keys.listed.insert(key, {parentID, childID});
}

// Takes a listed key out of its tables' lists.
void UnlistForeignKey(CDatabaseSchemaLookups::KeyLookups& keys, const CForeignKey* key)
{
    const auto found = keys.listed.find(key);
    if (found == keys.listed.end())
        return;
    for (const int32_t tableID : {found.value().first, found.value().second}) {
        const auto list = keys.lists.find(tableID);
        if (list == keys.lists.end())
            continue;
        list.value().erase(std::remove(list.value().begin(), list.value().end(), key), list.value().end());
        if (list.value().empty())
            keys.lists.erase(list);
    }
    keys.listed.erase(found);
}

} // namespace

void DocumentLookups::RelistForeignKeys(const CDatabaseSchema& document)
{
    CDatabaseSchemaLookups::KeyLookups& keys = Of(document).foreignKeys;
    keys.blnBuilt = false;
    keys.lists.clear();
    keys.listed.clear();
}

void CDatabaseSchema::RaiseChangeCounter(const CForeignKey* changed) const
{
    ++m_lngChangeCounter;
    CDatabaseSchemaLookups::KeyLookups& keys = DocumentLookups::Of(*this).foreignKeys;
    const auto found = keys.listed.constFind(changed);
    // Only keys of the collection are listed: the pointer is live.
    if (!keys.blnBuilt || found == keys.listed.constEnd()
        || (found.value().first == changed->lngParentTableID() && found.value().second == changed->lngChildTableID()))
        return;
    // At the end of its new tables' lists only as the collection's last key.
    if (m_clsForeignKeys.Item(m_clsForeignKeys.Count()) != changed) {
        DocumentLookups::RelistForeignKeys(*this);
        return;
    }
    UnlistForeignKey(keys, changed);
    ListForeignKey(keys, const_cast<CForeignKey*>(changed));
}

int32_t DocumentLookups::AppendForeignKey(CDatabaseSchema& document, std::unique_ptr<CForeignKey> key)
{
    document.RaiseChangeCounter();
    CForeignKey* appended = key.get();
    const int32_t position = document.m_clsForeignKeys.Append(std::move(key));
    CDatabaseSchemaLookups::KeyLookups& keys = Of(document).foreignKeys;
    if (keys.blnBuilt && appended)
        ListForeignKey(keys, appended);
    return position;
}

std::unique_ptr<CForeignKey> DocumentLookups::RemoveForeignKeyAt(CDatabaseSchema& document, int32_t index)
{
    document.RaiseChangeCounter();
    std::unique_ptr<CForeignKey> removed = document.m_clsForeignKeys.RemoveAt(index);
    if (removed)
        UnlistForeignKey(Of(document).foreignKeys, removed.get());
    return removed;
}

// The keys whose parent or child table is the table, in collection
// order.
std::vector<CForeignKey*> CDatabaseSchema::ForeignKeysOfTable(int32_t tableID) const
{
    CDatabaseSchemaLookups::KeyLookups& keys = DocumentLookups::Of(*this).foreignKeys;
    if (!keys.blnBuilt) {
        DocumentLookups::RelistForeignKeys(*this);
        for (CForeignKey* key : m_clsForeignKeys)
            ListForeignKey(keys, key);
        keys.blnBuilt = true;
    }
    return keys.lists.value(tableID);
}

std::vector<CUniqueConstraint*> CDatabaseSchema::UniqueConstraintsOfTable(int32_t tableID) const
{
    std::vector<CUniqueConstraint*> constraints;
    try {
        for (CUniqueConstraint* constraint : m_clsUniqueConstraints) {
            if (constraint->lngParentTableID() == tableID)
                constraints.push_back(constraint);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::UniqueConstraintsOfTable"));
        constraints.clear();
    }
    return constraints;
}
