// The connector's operations that reach its owning foreign key and, through
// it, the key's tables: the owner lookup and the automatic placement.

#include "CDatabaseSchema.h"
#include "CForeignKey.h"
#include "CForeignKeyDrawing.h"
#include "CTable.h"
#include "modWriteLogUtilities.h"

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

bool CForeignKeyDrawing::InitializeForeignKeyDisplayProperties()
{
    try {
        CForeignKey* key = clsParentForeignKey();
        if (key == nullptr)
            RaiseObjectNotSet();
        CTable* child = key->tblChild();
        CTable* parent = key->tblParent();
        if (child == nullptr || parent == nullptr)
            RaiseObjectNotSet();
        const udtRectangle childRectangle =
            TableRectangle(child->lngLeft(), child->lngTop(), child->lngWidth(), child->lngHeight());
        const udtRectangle parentRectangle =
            TableRectangle(parent->lngLeft(), parent->lngTop(), parent->lngWidth(), parent->lngHeight());
        return PlaceEndPoints(childRectangle, parentRectangle, key->lngParentTableID() == key->lngChildTableID());
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKeyDrawing::InitializeForeignKeyDisplayProperties"));
        return false;
    }
}
