// Going to one object of the diagram: the object's box is selected alone (a
// foreign key leaves nothing selected) and the target is remembered for the
// next go-to. Scrolling the window to the target and flashing it belong to
// the document window.

#include "CDatabaseSchema.h"

#include "modWriteLogUtilities.h"

bool CDatabaseSchema::SchemaGotoObject(int32_t objectID, int32_t& kind)
{
    try {
        switch (kind) {
        case 11:
            if (GetTableIndexFromID(objectID) == 0)
                return false;
            SetSelectedTable(objectID, true, true, true, false);
            break;
        case 15:
            if (GetViewIndexFromID(objectID) == 0)
                return false;
            SetSelectedView(objectID, true, true, true, false);
            break;
        case 4:
            if (GetCommentIndexFromID(objectID) == 0)
                return false;
            SetSelectedComment(objectID, true, true, true, false);
            break;
        case 5:
            if (GetForeignKeyIndexFromID(objectID) == 0)
                return false;
            DeselectAllObjects(true, true, false);
            break;
        default:
            return false;
        }
        m_enuGotoObjectType = kind;
        m_lngGotoObjectID = objectID;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SchemaGotoObject"));
        return false;
    }
}
