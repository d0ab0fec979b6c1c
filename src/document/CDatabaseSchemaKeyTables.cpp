// The foreign keys and the unique constraints of one table, read from the
// collections, and the document's look-ups made on first use.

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

std::vector<CForeignKey*> CDatabaseSchema::ForeignKeysOfTable(int32_t tableID) const
{
    std::vector<CForeignKey*> keys;
    for (CForeignKey* key : m_clsForeignKeys) {
        if (key->lngParentTableID() == tableID || key->lngChildTableID() == tableID)
            keys.push_back(key);
    }
    return keys;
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
