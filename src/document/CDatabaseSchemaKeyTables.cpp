// The document's look-ups built from its objects: the foreign keys and the
// unique constraints of each table, built again whenever the change counter
// has moved since they were built.

#include "CDatabaseSchema.h"

#include "CDatabaseSchemaLookups.h"
#include "CForeignKey.h"
#include "CUniqueConstraint.h"
#include "modWriteLogUtilities.h"

CDatabaseSchemaLookups& CDatabaseSchema::Lookups() const
{
    if (!m_lookups)
        m_lookups = std::make_unique<CDatabaseSchemaLookups>();
    return *m_lookups;
}

const std::vector<CForeignKey*>& CDatabaseSchema::ForeignKeyTableList(int32_t tableID) const
{
    ObjectsByTable<CForeignKey>& keys = Lookups().foreignKeys;
    if (keys.lngBuiltAt != m_lngChangeCounter) {
        keys.lists.clear();
        for (CForeignKey* key : m_clsForeignKeys) {
            keys.lists[key->lngParentTableID()].push_back(key);
            // A key on its own table is listed once.
            if (key->lngChildTableID() != key->lngParentTableID())
                keys.lists[key->lngChildTableID()].push_back(key);
        }
        keys.lngBuiltAt = m_lngChangeCounter;
    }
    return keys.Of(tableID);
}

std::vector<CForeignKey*> CDatabaseSchema::ForeignKeysOfTable(int32_t tableID) const
{
    return ForeignKeyTableList(tableID);
}

const std::vector<CUniqueConstraint*>& CDatabaseSchema::UniqueConstraintTableList(int32_t tableID) const
{
    ObjectsByTable<CUniqueConstraint>& constraints = Lookups().uniqueConstraints;
    if (constraints.lngBuiltAt != m_lngChangeCounter) {
        constraints.lists.clear();
        for (CUniqueConstraint* constraint : m_clsUniqueConstraints)
            constraints.lists[constraint->lngParentTableID()].push_back(constraint);
        constraints.lngBuiltAt = m_lngChangeCounter;
    }
    return constraints.Of(tableID);
}

std::vector<CUniqueConstraint*> CDatabaseSchema::UniqueConstraintsOfTable(int32_t tableID) const
{
    try {
        return UniqueConstraintTableList(tableID);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::UniqueConstraintsOfTable"));
        return {};
    }
}
