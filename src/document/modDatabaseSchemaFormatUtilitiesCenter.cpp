// Centring the selection: one offset for the whole selection (boxes only,
// foreign-key lines do not count) puts it in the middle of the page that
// holds it or of the page grid, across or down.

#include "modDatabaseSchemaFormatUtilities.h"

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaSelectionInternal.h"
#include "CDatabaseSchemaLayoutInternal.h"
#include "CDatabaseSchemaRepairInternal.h"
#include "IUserInterface.h"
#include "modForeignKeyDrawingUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

namespace modDatabaseSchemaFormatUtilities {

namespace CenterSelection_ {

// The result is true only when the move succeeded; a locked schema, an empty selection or a
// selection across pages gives false. The text in procedure is used only to name the caller in a
// failure report.
bool CenterSelection(CDatabaseSchema* document, bool inPage, bool horizontal, const char* procedure)
{
    const int32_t previousPointer = SetScreenMousePointer(vbHourglass);
    bool result = false;
    try {
        CDatabaseSchema& d = *document;
        if (!d.blnLockSchemaFormatting() && d.lngSelectedObjectCount() > 0) {
            int32_t pageNumber = 0;
            bool onOnePage = true;
            // The page test runs only for the in-page commands, since the schema commands stop at
            // inPage. It also fills pageNumber, which picks the target page below; for the page
            // grid the number stays 0 and is not read.
            if (inPage && !DocumentLayout::AreSelectedObjectsOnSamePage(d, pageNumber)) {
                onOnePage = false;
                MsgBox(QStringLiteral("All selected Tables/Views/Comments must be on the same page to center in "
                                      "the page."),
                       vbOKOnly | vbExclamation, QStringLiteral("Format Error"));
                d.RefreshTarget();
            }
            if (onOnePage) {
                const udtRectangle selection = DocumentSelection::GetSelectedObjectsRectangle(d, false);
                const udtRectangle target = inPage ? d.GetSchemaPageRectangle(pageNumber) : d.GetSchemaRectangle(false);
                int32_t toX = selection.left;
                int32_t toY = selection.top;
                if (horizontal) {
                    // The middle of the target, then half the selection's width back from it. With
                    // a target from 100 to 900 the centre is 800 * 0.5 + 100 = 500, and a
                    // selection from 200 to 500 gets its left edge at 500 - 150 = 350. toY keeps
                    // the selection's top, so nothing shifts down.
                    const int32_t centre =
                        RoundedLong(double(CheckedLong(int64_t(target.right) - target.left)) * 0.5 + target.left);
                    toX = RoundedLong(double(centre)
                                      - double(CheckedLong(int64_t(selection.right) - selection.left)) * 0.5);
                } else {
                    // The same sum on top and bottom, with toX left at the selection's left edge.
                    const int32_t centre =
                        RoundedLong(double(CheckedLong(int64_t(target.bottom) - target.top)) * 0.5 + target.top);
                    toY = RoundedLong(double(centre)
                                      - double(CheckedLong(int64_t(selection.bottom) - selection.top)) * 0.5);
                }
                // Both corners belong to the rectangle around the whole selection, not to one box,
                // so the boxes share one offset and keep their places relative to each other.
                result = d.MoveSelectedObjects(selection.left, selection.top, toX, toY, true, false, false);
                if (result)
                    DocumentRepair::RepairDisconnectedSchemaObjects(d, d.GetPageSetup(), true,
                                                      QStringLiteral("Validating Schema Object Locations"));
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("modDatabaseSchemaFormatUtilities::") + QLatin1String(procedure));
        result = false;
    }
    // There is no return inside the try block, so a refusal, a success and a caught failure all
    // come through here and the earlier pointer is put back.
    SetScreenMousePointer(previousPointer);
    return result;
}

} // namespace CenterSelection_

using namespace CenterSelection_;

// The two flags choose page or grid, then across or down; the four entry points differ in nothing
// else but the name they report.
bool CenterSelectedDatabaseSchemaObjectsInPageHorizontal(CDatabaseSchema* document)
{
    return CenterSelection(document, true, true, "CenterSelectedDatabaseSchemaObjectsInPageHorizontal");
}
bool CenterSelectedDatabaseSchemaObjectsInPageVertical(CDatabaseSchema* document)
{
    return CenterSelection(document, true, false, "CenterSelectedDatabaseSchemaObjectsInPageVertical");
}
bool CenterSelectedDatabaseSchemaObjectsInSchemaHorizontal(CDatabaseSchema* document)
{
    return CenterSelection(document, false, true, "CenterSelectedDatabaseSchemaObjectsInSchemaHorizontal");
}
bool CenterSelectedDatabaseSchemaObjectsInSchemaVertical(CDatabaseSchema* document)
{
    return CenterSelection(document, false, false, "CenterSelectedDatabaseSchemaObjectsInSchemaVertical");
}

} // namespace modDatabaseSchemaFormatUtilities
