// What runs once objects were read from a file or a paste: the column
// reference counts, every name regenerated, the foreign-key end points and
// the boxes put back onto the pages. (The views read are validated by
// CDatabaseSchemaValidation.cpp.)

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaLoadingInternal.h"
#include "CDatabaseSchemaRepairInternal.h"

#include "CTable.h"
#include "CView.h"
#include "CViewColumn.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

using textconstants::CRLF;

// ---- After loading ---------------------------------------------------------------------

void DocumentLoading::PerformPostLoadInitialization(CDatabaseSchema& document)
{
    try {
        document.ResetAllTableColumnReferenceCounts();
        SetProgress(50);
        document.UpdateAllReferenceNames(true, true, true);
        SetProgress(75);
        DocumentLoading::RepairAllTableEndPointLocations(document, true,
                                                         QStringLiteral("Validating Foreign Key Locations"));
        SetProgress(85);
        DocumentRepair::RepairDisconnectedSchemaObjects(document, document.GetPageSetup(), true,
                                                 QStringLiteral("Validating Schema Object Locations"));
        SetProgress(95);
        document.ConfigureCutCopyPastFunctionality();
        document.ConfigureFormatFunctionality();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PerformPostLoadInitialization"));
    }
}

void DocumentLoading::RepairAllTableEndPointLocations(CDatabaseSchema& document, bool showStatus,
                                                      const QString& statusText)
{
    try {
        const int32_t count = document.lngTableCount();
        if (count == 0)
            return;
        if (showStatus)
            SetStatus(statusText + QStringLiteral(" 0%"));
        int32_t position = 0;
        for (CTable* table : document.m_clsTables) {
            ++position;
            if (showStatus)
                SetStatusWithPercentage(statusText, position, count);
            // The box's size must be known before its end points are placed.
            table->IsRenderNeeded(false);
            document.RepairTableEndPointLocation(table->lngTableID());
            CatchUpAtMostEvery(position, 25);
        }
        if (showStatus)
            SetStatus(statusText + QStringLiteral(" 100%"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RepairAllTableEndPointLocations"));
    }
}
