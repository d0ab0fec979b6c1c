// The table selection: the list of selected table IDs kept in step with each
// table's selected flag, the selection limit and the last-hit table.

#include "CDatabaseSchema.h"

#include "CTable.h"
#include "IStatusBar.h"
#include "modWriteLogUtilities.h"

#include <algorithm>

void CDatabaseSchema::SetSelectedTable(int32_t lngTableID, bool blnSelect, bool blnDeselectAllFirst,
                                       bool blnConfigureMenus, bool blnSmartRedraw)
{
    try {
        if (blnDeselectAllFirst)
            DeselectAllObjects(false, false, blnSmartRedraw);
        if (blnSelect)
            SelectTable(lngTableID, blnSmartRedraw);
        else
            DeselectTable(lngTableID, blnSmartRedraw);
        // The menus and the redraw belong to the window, which is not built yet.
        (void)blnConfigureMenus;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SetSelectedTable"));
    }
}

void CDatabaseSchema::SelectTable(int32_t lngTableID, bool blnSmartRedraw)
{
    try {
        if (!CanISelectAnotherObject())
            return;
        const int32_t position = GetTableIndexFromID(lngTableID);
        if (position == 0)
            return;
        CTable* table = clsTable(position);
        if (!table->blnDisplay()) {
            DeselectTable(lngTableID, blnSmartRedraw);
            return;
        }
        table->setBlnSelected(true);
        if (!IsTableSelected(lngTableID))
            m_lngSelectedTableIDs.push_back(lngTableID);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SelectTable"));
    }
}

void CDatabaseSchema::DeselectTable(int32_t lngTableID, bool /*blnSmartRedraw*/)
{
    try {
        m_lngSelectedTableIDs.erase(
            std::remove(m_lngSelectedTableIDs.begin(), m_lngSelectedTableIDs.end(), lngTableID),
            m_lngSelectedTableIDs.end());
        const int32_t position = GetTableIndexFromID(lngTableID);
        if (position == 0)
            return;
        clsTable(position)->setBlnSelected(false);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeselectTable"));
    }
}

bool CDatabaseSchema::IsTableSelected(int32_t lngTableID) const
{
    return std::find(m_lngSelectedTableIDs.begin(), m_lngSelectedTableIDs.end(), lngTableID)
           != m_lngSelectedTableIDs.end();
}

int32_t CDatabaseSchema::lngSelectedTableID(int32_t lngPosition) const
{
    if (lngPosition < 1 || lngPosition > lngSelectedTableCount())
        return 0;
    return m_lngSelectedTableIDs[size_t(lngPosition - 1)];
}

CTable* CDatabaseSchema::clsSelectedTable(int32_t lngPosition)
{
    try {
        const int32_t id = lngSelectedTableID(lngPosition);
        if (id == 0)
            return nullptr;
        const int32_t position = GetTableIndexFromID(id);
        if (position == 0) {
            DeselectTable(id, false);
            return nullptr;
        }
        return clsTable(position);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::clsSelectedTable::Get"));
        return nullptr;
    }
}

void CDatabaseSchema::DeselectAllTables(bool /*blnConfigureMenus*/)
{
    try {
        for (CTable* table : m_clsTables)
            table->setBlnSelected(false);
        m_lngSelectedTableIDs.clear();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeselectAllTables"));
    }
}

void CDatabaseSchema::DeselectAllObjects(bool blnClearLastHits, bool /*blnConfigureMenus*/, bool /*blnSmartRedraw*/)
{
    try {
        DeselectAllTables(false);
        if (blnClearLastHits)
            ClearAllLastHitFlags();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeselectAllObjects"));
    }
}

int32_t CDatabaseSchema::lngSelectedObjectCount() const
{
    return lngSelectedTableCount();
}

bool CDatabaseSchema::CanISelectAnotherObject() const
{
    if (lngSelectedObjectCount() < MaximumSelectedObjectCount)
        return true;
    SetStatus(QStringLiteral("You can only select 1,200 objects at a time."));
    return false;
}

void CDatabaseSchema::ClearAllLastHitFlags()
{
    m_lngLastHitTableID = 0;
}
