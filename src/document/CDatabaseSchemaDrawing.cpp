// Painting the diagram's boxes onto the document window: one pass per kind,
// bottom to top of its stack, and the repaint of the boxes whose look
// changed together with the boxes above them. The boxes paint themselves
// through the installed renderer.

#include "CDatabaseSchema.h"

#include "CComment.h"
#include "CTable.h"
#include "CView.h"
#include "IDatabaseSchemaWindow.h"
#include "udtRegion.h"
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

// Ascending, each position of 1 to the count once.
void SortPositions(std::vector<int32_t>& positions, int32_t count)
{
    std::erase_if(positions, [count](int32_t position) { return position < 1 || position > count; });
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

// ---- Repainting the boxes that changed -----------------------------------------------------
// The listed boxes of each kind are painted again with every shown box above
// them that overlaps what is repainted, in the order comments, views,
// tables. The area repainted is a region of bounding rectangles, whose last
// column and row lie outside it, so boxes that only touch do not overlap.

namespace {

bool IsListed(const std::vector<int32_t>& list, int32_t position)
{
    return std::find(list.begin(), list.end(), position) != list.end();
}

bool IsShown(const IDatabaseSchemaWindow* window, const udtRectangle& rectangle)
{
    return window && window->IsRectangleInVisibleClientArea(rectangle, false);
}

// Adds the shown listed boxes to the area, then, from the lowest listed
// position up, every shown box that overlaps the area as it grows, keeping
// the list ascending. boxAt gives the box at a position of the stack.
template <typename BoxAt>
void WidenOverStack(const IDatabaseSchemaWindow* window, udtRegion& area, std::vector<int32_t>& list, int32_t count,
                    BoxAt&& boxAt)
{
    for (int32_t position : list) {
        const udtRectangle rectangle = boxAt(position)->GetBoundingRectangle();
        if (IsShown(window, rectangle))
            area.Union(rectangle);
    }
    for (int32_t position = list.front() + 1; position <= count; ++position) {
        if (IsListed(list, position))
            continue;
        const udtRectangle rectangle = boxAt(position)->GetBoundingRectangle();
        if (!IsShown(window, rectangle) || !area.Meets(rectangle))
            continue;
        area.Union(rectangle);
        list.insert(std::upper_bound(list.begin(), list.end(), position), position);
    }
}

void SmartDrawComments(CDatabaseSchema& document, udtRegion& area, std::vector<int32_t>& list)
{
    try {
        if (list.empty())
            return;
        SortPositions(list, document.lngCommentCount());
        if (list.empty())
            return;
        WidenOverStack(document.frmTarget(), area, list, document.lngCommentCount(),
                       [&](int32_t position) { return document.Comments().Item(position); });
        for (int32_t position : list)
            document.Comments().Item(position)->DrawComment(false);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SmartDrawComments"));
    }
}

void SmartDrawViews(CDatabaseSchema& document, udtRegion& area, std::vector<int32_t>& list)
{
    try {
        if (list.empty())
            return;
        const IDatabaseSchemaWindow* window = document.frmTarget();
        const std::vector<int32_t>& stack = document.lngViewZOrderIndexes();
        SortPositions(list, document.lngViewCount());
        // The views widen an area of their own, which leaves out what the
        // comments repainted.
        udtRegion views;
        for (int32_t position : list) {
            const udtRectangle rectangle = document.Views().Item(position)->GetBoundingRectangle();
            if (IsShown(window, rectangle))
                views.Union(rectangle);
        }
        for (size_t entry = 0; entry < list.size(); ++entry) {
            for (size_t above = size_t(document.GetViewZOrderPosition(list[entry])); above < stack.size(); ++above) {
                const int32_t position = stack[above];
                if (IsListed(list, position))
                    continue;
                const udtRectangle rectangle = document.Views().Item(position)->GetBoundingRectangle();
                if (!IsShown(window, rectangle) || !views.Meets(rectangle))
                    continue;
                views.Union(rectangle);
                list.push_back(position);
            }
        }
        area.Union(views);
        for (int32_t position : stack) {
            CView* view = document.Views().Item(position);
            if (IsListed(list, position) && IsShown(window, view->GetBoundingRectangle()))
                view->DrawView(false);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SmartDrawViews"));
    }
}

void SmartDrawTables(CDatabaseSchema& document, udtRegion& area, std::vector<int32_t>& list)
{
    try {
        const IDatabaseSchemaWindow* window = document.frmTarget();
        // Tables over the comments and views repainted are repainted too.
        for (int32_t position = 1; position <= document.lngTableCount(); ++position) {
            if (IsListed(list, position))
                continue;
            const udtRectangle rectangle = document.Tables().Item(position)->GetBoundingRectangle();
            if (IsShown(window, rectangle) && area.Meets(rectangle))
                list.push_back(position);
        }
        SortPositions(list, document.lngTableCount());
        if (list.empty())
            return;
        udtRegion tables;
        WidenOverStack(window, tables, list, document.lngTableCount(),
                       [&](int32_t position) { return document.Tables().Item(position); });
        area.Union(tables);
        for (int32_t position : list)
            document.Tables().Item(position)->DrawTable(false);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SmartDrawTables"));
    }
}

} // namespace

bool CDatabaseSchema::SmartDrawDatabaseSchema(std::vector<int32_t>& tableIndexes, std::vector<int32_t>& viewIndexes,
                                              std::vector<int32_t>& commentIndexes)
{
    try {
        if (m_blnCopy || (tableIndexes.empty() && viewIndexes.empty() && commentIndexes.empty()))
            return false;
        udtRegion area;
        SmartDrawComments(*this, area, commentIndexes);
        SmartDrawViews(*this, area, viewIndexes);
        SmartDrawTables(*this, area, tableIndexes);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SmartDrawDatabaseSchema"));
        return true;
    }
}
