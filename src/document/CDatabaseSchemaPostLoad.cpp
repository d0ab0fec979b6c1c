// What runs once objects were read from a file or a paste: the column
// reference counts, every name regenerated, the foreign-key end points and
// the boxes put back onto the pages. (The views read are validated by
// CDatabaseSchemaValidation.cpp.)

#include "CDatabaseSchema.h"

#include "CComment.h"

#include "CTable.h"
#include "CView.h"
#include "CViewColumn.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <algorithm>

using textconstants::CRLF;

namespace {

// The position a box of the given extent takes to lie within first..last
// (its far edge at last at most; never before first).
int32_t HoldWithin(int32_t position, int32_t extent, int32_t first, int32_t last)
{
    return std::max(first, std::min(position, last - extent));
}

} // namespace

// ---- After loading ---------------------------------------------------------------------

void CDatabaseSchema::PerformPostLoadInitialization()
{
    try {
        ResetAllTableColumnReferenceCounts();
        SetProgress(50);
        UpdateAllReferenceNames(true, true, true);
        SetProgress(75);
        RepairAllTableEndPointLocations(true, QStringLiteral("Validating Foreign Key Locations"));
        SetProgress(85);
        RepairDisconnectedSchemaObjects(GetPageSetup(), true, QStringLiteral("Validating Schema Object Locations"));
        SetProgress(95);
        ConfigureCutCopyPastFunctionality();
        ConfigureFormatFunctionality();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PerformPostLoadInitialization"));
    }
}

void CDatabaseSchema::RepairAllTableEndPointLocations(bool showStatus, const QString& statusText)
{
    try {
        const int32_t count = lngTableCount();
        if (count == 0)
            return;
        if (showStatus)
            SetStatus(statusText + QStringLiteral(" 0%"));
        int32_t position = 0;
        for (CTable* table : m_clsTables) {
            ++position;
            if (showStatus)
                SetStatusWithPercentage(statusText, position, count);
            // The box's size must be known before its end points are placed.
            table->IsRenderNeeded(false);
            RepairTableEndPointLocation(table->lngTableID());
            CatchUp(position, 25);
        }
        if (showStatus)
            SetStatus(statusText + QStringLiteral(" 100%"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RepairAllTableEndPointLocations"));
    }
}

void CDatabaseSchema::RepairDisconnectedSchemaObjects(udtPageSetup setup, bool showStatus,
                                                      const QString& statusText)
{
    try {
        // Only a document with a window has pages to measure.
        if (m_blnCopy || !m_frmTarget)
            return;
        if (showStatus)
            SetStatus(statusText + QStringLiteral(" 0%"));
        const int32_t total = lngTableCount() + lngViewCount() + lngCommentCount();
        if (total > 0) {
            const udtRectangle page = GetPageSetupRectangle(setup, true);
            int32_t done = 0;
            // Moves a box whose edges leave the page area back onto it.
            const auto repair = [&](auto& box) {
                const int32_t left = box.lngLeft();
                const int32_t top = box.lngTop();
                const int32_t width = box.lngWidth();
                const int32_t height = box.lngHeight();
                const int32_t newLeft = HoldWithin(left, width, page.left, page.right);
                const int32_t newTop = HoldWithin(top, height, page.top, page.bottom);
                if (newLeft != left)
                    box.setLngLeft(newLeft);
                if (newTop != top)
                    box.setLngTop(newTop);
                if (showStatus)
                    SetStatusWithPercentage(statusText, ++done, total);
            };
            for (CTable* table : m_clsTables)
                repair(*table);
            for (CView* view : m_clsViews)
                repair(*view);
            for (CComment* comment : m_clsComments)
                repair(*comment);
        }
        if (showStatus)
            SetStatus(statusText + QStringLiteral(" 100%"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RepairDisconnectedSchemaObjects"));
    }
}
