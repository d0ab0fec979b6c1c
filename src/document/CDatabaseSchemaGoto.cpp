// Going to a page or an object of the diagram: the window scrolls the
// target into view, the target box is selected alone (a foreign key leaves
// nothing selected) and shown alone on the cleared grid, the window flashes
// a frame around it, and the target is remembered so that the next go-to
// dialog opens on it.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaGotoInternal.h"
#include "CDatabaseSchemaLayoutInternal.h"

#include "CComment.h"
#include "CTable.h"
#include "CView.h"
#include "IDatabaseSchemaWindow.h"
#include "IDiagramDialogs.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

namespace {

// The rectangle grown (or with a negative amount shrunk) on every side.
udtRectangle InflateGotoRectangle(const udtRectangle& rectangle, int32_t amount)
{
    return udtRectangle{rectangle.left - amount, rectangle.top - amount, rectangle.right + amount,
                        rectangle.bottom + amount};
}

} // namespace

// Asks the go-to dialog (IDiagramDialogs.h) for a page or an object,
// opening it on the last target, and goes there. True when reached.
bool CDatabaseSchema::SchemaGoto()
{
    try {
        std::unique_ptr<IDatabaseSchemaGotoDialog> dialog = AvailableDialog(DiagramDialogs().NewDatabaseSchemaGoto(), "frmDatabaseSchemaGoto");
        if (!dialog)
            return false;
        dialog->SetFormValues(this, m_enuGotoObjectType, m_lngGotoObjectID);
        dialog->ShowModal();
        CatchUp(1, 1);
        if (dialog->GetResult() != 1)
            return false;
        int32_t kind = 0;
        int32_t objectID = 0;
        dialog->GetFormValues(kind, objectID);
        dialog.reset();
        if (kind != enuSchemaObjectPage)
            return SchemaGotoObject(objectID, kind);
        // A page is remembered at once, even when its rectangle is empty.
        m_enuGotoObjectType = enuSchemaObjectPage;
        m_lngGotoObjectID = objectID;
        const udtRectangle page = GetSchemaPageRectangle(objectID);
        if (IsRectangleEmpty(page))
            return false;
        if (m_frmTarget) {
            m_frmTarget->ScrollToRectangle(page);
            m_frmTarget->HighlightRectangle(InflateGotoRectangle(page, -1));
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SchemaGoto"));
        return false;
    }
}

// Go-to (CDatabaseSchemaGoto.cpp): selects the table (kind 11), view
// (15) or comment (4) alone, or deselects everything for a foreign key
// (5), and remembers the kind and ID; false, remembering nothing, for
// an ID of no object or another kind.
bool CDatabaseSchema::SchemaGotoObject(int32_t objectID, int32_t& kind)
{
    try {
        udtRectangle target;
        switch (kind) {
        case enuSchemaObjectComment:
            target = DocumentGoto::GotoComment(*this, GetCommentIndexFromID(objectID));
            break;
        case enuSchemaObjectForeignKey:
            target = DocumentGoto::GotoForeignKey(*this, GetForeignKeyIndexFromID(objectID));
            if (!IsRectangleEmpty(target))
                target = InflateGotoRectangle(target, 3);
            break;
        case enuSchemaObjectTable:
            target = DocumentGoto::GotoTable(*this, GetTableIndexFromID(objectID));
            break;
        case enuSchemaObjectView:
            target = DocumentGoto::GotoView(*this, GetViewIndexFromID(objectID));
            break;
        default:
            break;
        }
        if (IsRectangleEmpty(target))
            return false;
        if (m_frmTarget)
            m_frmTarget->HighlightRectangle(target);
        m_enuGotoObjectType = kind;
        m_lngGotoObjectID = objectID;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SchemaGotoObject"));
        return false;
    }
}

namespace {

// The steps every box kind shares: scroll to the box's page, then to the
// box; select it alone; show it alone on the cleared grid.
template <typename Box, typename Select, typename Draw>
udtRectangle GotoBox(CDatabaseSchema& document, Box* box, int32_t page, Select&& select, Draw&& draw)
{
    const udtRectangle rectangle = box->GetBoundingRectangle();
    IDatabaseSchemaWindow* window = document.frmTarget();
    if (window) {
        window->ScrollToRectangle(document.GetSchemaPageRectangle(page));
        window->ScrollToRectangle(rectangle);
    }
    select();
    if (window) {
        window->ClearClientArea(true);
        draw();
        document.RefreshTarget();
    }
    return rectangle;
}

} // namespace

udtRectangle DocumentGoto::GotoTable(CDatabaseSchema& document, int32_t tableIndex)
{
    try {
        CTable* table = document.clsTable(tableIndex);
        if (!table)
            return udtRectangle();
        const int32_t tableID = table->lngTableID();
        return GotoBox(
            document, table, DocumentLayout::GetTablePageNumber(document, tableID),
            [&] { document.SetSelectedTable(tableID, true, true, true, false); }, [&] { table->DrawTable(false); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GotoTable"));
        return udtRectangle();
    }
}

udtRectangle DocumentGoto::GotoView(CDatabaseSchema& document, int32_t viewIndex)
{
    try {
        CView* view = document.clsView(viewIndex);
        if (!view)
            return udtRectangle();
        const int32_t viewID = view->lngViewID();
        return GotoBox(
            document, view, DocumentLayout::GetViewPageNumber(document, viewID),
            [&] { document.SetSelectedView(viewID, true, true, true, false); }, [&] { view->DrawView(false); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GotoView"));
        return udtRectangle();
    }
}

udtRectangle DocumentGoto::GotoComment(CDatabaseSchema& document, int32_t commentIndex)
{
    try {
        CComment* comment = document.clsComment(commentIndex);
        if (!comment)
            return udtRectangle();
        const int32_t commentID = comment->lngCommentID();
        return GotoBox(
            document, comment, DocumentLayout::GetCommentPageNumber(document, commentID),
            [&] { document.SetSelectedComment(commentID, true, true, true, false); }, [&] { comment->DrawComment(false); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GotoComment"));
        return udtRectangle();
    }
}

udtRectangle DocumentGoto::GotoForeignKey(CDatabaseSchema& document, int32_t foreignKeyIndex)
{
    try {
        CForeignKey* key = document.clsForeignKey(foreignKeyIndex);
        if (!key)
            return udtRectangle();
        const udtRectangle rectangle = key->GetBoundingRectangle();
        if (document.m_frmTarget)
            document.m_frmTarget->ScrollToRectangle(rectangle);
        document.DeselectAllObjects(true, true, false);
        if (document.m_frmTarget) {
            document.m_frmTarget->ClearClientArea(true);
            key->DrawForeignKey();
            document.RefreshTarget();
        }
        return rectangle;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GotoForeignKey"));
        return udtRectangle();
    }
}
