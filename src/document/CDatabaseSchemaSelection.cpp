// The table selection: the list of selected table IDs kept in step with each
// table's selected flag, the selection limit and the last-hit table.

#include "CDatabaseSchema.h"

#include "CTable.h"
#include "CView.h"
#include "IUserInterface.h"
#include "modWriteLogUtilities.h"

#include <algorithm>

void CDatabaseSchema::SetSelectedTable(int32_t tableID, bool select, bool deselectAllFirst,
                                       bool configureMenus, bool smartRedraw)
{
    try {
        if (deselectAllFirst)
            DeselectAllObjects(false, false, smartRedraw);
        if (select)
            SelectTable(tableID, smartRedraw);
        else
            DeselectTable(tableID, smartRedraw);
        // The menus and the redraw belong to the window, which is not built yet.
        (void)configureMenus;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SetSelectedTable"));
    }
}

void CDatabaseSchema::SelectTable(int32_t tableID, bool smartRedraw)
{
    try {
        if (!CanISelectAnotherObject())
            return;
        const int32_t position = GetTableIndexFromID(tableID);
        if (position == 0)
            return;
        CTable* table = clsTable(position);
        if (!table->blnDisplay()) {
            DeselectTable(tableID, smartRedraw);
            return;
        }
        table->setBlnSelected(true);
        if (!IsTableSelected(tableID))
            m_lngSelectedTableIDs.push_back(tableID);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SelectTable"));
    }
}

void CDatabaseSchema::DeselectTable(int32_t tableID, bool /*smartRedraw*/)
{
    try {
        m_lngSelectedTableIDs.erase(
            std::remove(m_lngSelectedTableIDs.begin(), m_lngSelectedTableIDs.end(), tableID),
            m_lngSelectedTableIDs.end());
        const int32_t position = GetTableIndexFromID(tableID);
        if (position == 0)
            return;
        clsTable(position)->setBlnSelected(false);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeselectTable"));
    }
}

bool CDatabaseSchema::IsTableSelected(int32_t tableID) const
{
    return std::find(m_lngSelectedTableIDs.begin(), m_lngSelectedTableIDs.end(), tableID)
           != m_lngSelectedTableIDs.end();
}

int32_t CDatabaseSchema::lngSelectedTableID(int32_t position) const
{
    if (position < 1 || position > lngSelectedTableCount())
        return 0;
    return m_lngSelectedTableIDs[size_t(position - 1)];
}

CTable* CDatabaseSchema::clsSelectedTable(int32_t position)
{
    try {
        const int32_t id = lngSelectedTableID(position);
        if (id == 0)
            return nullptr;
        const int32_t tableIndex = GetTableIndexFromID(id);
        if (tableIndex == 0) {
            DeselectTable(id, false);
            return nullptr;
        }
        return clsTable(tableIndex);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::clsSelectedTable::Get"));
        return nullptr;
    }
}

void CDatabaseSchema::DeselectAllTables(bool /*configureMenus*/)
{
    try {
        for (CTable* table : m_clsTables)
            table->setBlnSelected(false);
        m_lngSelectedTableIDs.clear();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeselectAllTables"));
    }
}

void CDatabaseSchema::DeselectAllObjects(bool clearLastHits, bool /*configureMenus*/, bool /*smartRedraw*/)
{
    try {
        DeselectAllTables(false);
        DeselectAllViews();
        if (clearLastHits)
            ClearAllLastHitFlags();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeselectAllObjects"));
    }
}

int32_t CDatabaseSchema::lngSelectedObjectCount() const
{
    return lngSelectedTableCount() + lngSelectedViewCount();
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

// ---- Views -------------------------------------------------------------------------------

void CDatabaseSchema::SetSelectedView(int32_t viewID, bool select, bool deselectAllFirst, bool configureMenus,
                                      bool smartRedraw)
{
    try {
        if (deselectAllFirst)
            DeselectAllObjects(false, false, smartRedraw);
        const int32_t position = GetViewIndexFromID(viewID);
        if (select) {
            if (position == 0 || !CanISelectAnotherObject())
                return;
            CView* view = clsView(position);
            if (!view->blnDisplay()) {
                SetSelectedView(viewID, false, false, false, smartRedraw);
                return;
            }
            view->setBlnSelected(true);
            if (!IsViewSelected(viewID))
                m_lngSelectedViewIDs.push_back(viewID);
        } else {
            m_lngSelectedViewIDs.erase(std::remove(m_lngSelectedViewIDs.begin(), m_lngSelectedViewIDs.end(), viewID),
                                       m_lngSelectedViewIDs.end());
            if (position > 0)
                clsView(position)->setBlnSelected(false);
        }
        // The menus and the redraw belong to the window.
        (void)configureMenus;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SetSelectedView"));
    }
}

bool CDatabaseSchema::IsViewSelected(int32_t viewID) const
{
    return std::find(m_lngSelectedViewIDs.begin(), m_lngSelectedViewIDs.end(), viewID) != m_lngSelectedViewIDs.end();
}

int32_t CDatabaseSchema::lngSelectedViewID(int32_t position) const
{
    if (position < 1 || position > lngSelectedViewCount())
        return 0;
    return m_lngSelectedViewIDs[size_t(position - 1)];
}

void CDatabaseSchema::DeselectAllViews()
{
    try {
        for (CView* view : m_clsViews)
            view->setBlnSelected(false);
        m_lngSelectedViewIDs.clear();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeselectAllViews"));
    }
}
