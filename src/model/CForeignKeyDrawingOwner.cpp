// The connector's lookup of its owning foreign key.

#include "CDatabaseSchema.h"
#include "CForeignKey.h"
#include "CForeignKeyDrawing.h"
#include "modWriteLogUtilities.h"

// Looks the foreign key up by its stored ID in the parent document on each call; an index of 0 or
// below gives null without a report, while a failure is reported with the ID and also gives null.
CForeignKey* CForeignKeyDrawing::clsParentForeignKey() const
{
    try {
        if (m_dbsParent == nullptr)
            RaiseObjectNotSet();
        const int32_t index = m_dbsParent->GetForeignKeyIndexFromID(m_lngForeignKeyID);
        if (index > 0)
            return m_dbsParent->clsForeignKey(index);
        return nullptr;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CForeignKeyDrawing::clsParentForeignKey::Get(")
                          + QString::number(m_lngForeignKeyID) + QStringLiteral(").  "));
        return nullptr;
    }
}
