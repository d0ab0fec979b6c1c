// Painting the diagram's boxes onto the document window: one pass per kind,
// bottom to top of its stack, and the repaint of the boxes whose look
// changed. The boxes paint themselves through the installed renderer.

#include "CDatabaseSchema.h"

#include "CComment.h"
#include "CTable.h"
#include "CView.h"
#include "IDatabaseSchemaWindow.h"
#include "modWriteLogUtilities.h"

#include <algorithm>

namespace {

// Paints one box of a pass when forced or when any part of it shows in the
// window; false when the box failed to paint (the pass ends there).
template <typename Box, typename Draw>
bool DrawIfShown(const IDatabaseSchemaWindow* window, Box& box, bool force, Draw&& draw)
{
    if (!force && !(window && window->IsRectangleInVisibleClientArea(box.GetBoundingRectangle(), false)))
        return true;
    return draw(box, force);
}

// Ascending, each position once.
void SortPositions(std::vector<int32_t>& positions)
{
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
}

} // namespace

void CDatabaseSchema::DrawComments(bool force)
{
    try {
        for (CComment* comment : m_clsComments) {
            if (!DrawIfShown(m_frmTarget, *comment, force,
                             [](CComment& box, bool again) { return box.DrawComment(again); }))
                return;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DrawComments"));
    }
}

void CDatabaseSchema::DrawViews(bool force)
{
    try {
        for (size_t position = 0; position < m_lngViewZOrderIndexes.size(); ++position) {
            CView* view = clsView(m_lngViewZOrderIndexes[position]);
            if (!view)
                return;
            if (!DrawIfShown(m_frmTarget, *view, force, [](CView& box, bool again) { return box.DrawView(again); }))
                return;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DrawViews"));
    }
}

void CDatabaseSchema::DrawTables(bool force)
{
    try {
        for (CTable* table : m_clsTables) {
            if (!DrawIfShown(m_frmTarget, *table, force, [](CTable& box, bool again) { return box.DrawTable(again); }))
                return;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DrawTables"));
    }
}

bool CDatabaseSchema::SmartDrawDatabaseSchema(std::vector<int32_t>& tableIndexes, std::vector<int32_t>& viewIndexes,
                                              std::vector<int32_t>& commentIndexes)
{
    try {
        if (m_blnCopy || (tableIndexes.empty() && viewIndexes.empty() && commentIndexes.empty()))
            return false;
        // The listed boxes only, each kind bottom to top; the boxes above
        // them that they overlap are painted again by the full redraw.
        SortPositions(commentIndexes);
        for (int32_t position : commentIndexes) {
            if (CComment* comment = clsComment(position))
                comment->DrawComment(false);
        }
        SortPositions(viewIndexes);
        for (int32_t position : m_lngViewZOrderIndexes) {
            if (!std::binary_search(viewIndexes.begin(), viewIndexes.end(), position))
                continue;
            CView* view = clsView(position);
            if (view && m_frmTarget && m_frmTarget->IsRectangleInVisibleClientArea(view->GetBoundingRectangle(), false))
                view->DrawView(false);
        }
        SortPositions(tableIndexes);
        for (int32_t position : tableIndexes) {
            if (CTable* table = clsTable(position))
                table->DrawTable(false);
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SmartDrawDatabaseSchema"));
        return true;
    }
}
