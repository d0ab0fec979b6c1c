// Painting the diagram onto the document window: the full redraw (keys,
// then one pass per box kind, bottom to top of its stack), and the repaint
// of the boxes whose look changed together with the boxes they share
// pixels with above them. The boxes paint themselves through the installed
// renderer.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaLayoutInternal.h"

#include "CCanvasPainter.h"
#include "CComment.h"
#include "CTable.h"
#include "CView.h"
#include "IDatabaseSchemaWindow.h"
#include "IUserInterface.h"
#include "udtRegion.h"
#include "modWriteLogUtilities.h"

#include <algorithm>
#include <functional>
#include <QPaintDevice>
#include <QPainter>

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

// One box of a full pass that shows in the window: how to draw it, its
// part of the canvas (empty when it paints nothing), and whether a box drawn
// after it paints over all of that part.
struct udtShownBox {
    int kind = 0;   // 0 comments, 1 views, 2 tables
    std::function<bool()> draw;
    udtRectangle part;
    bool hidden = false;
};

// The part of the canvas a box paints: its zoomed place held inside the
// canvas; empty for a box that paints nothing.
template <typename Box>
udtRectangle CanvasPart(const Box& box, const QPaintDevice* canvas)
{
    if (!box.blnDisplay() || !canvas)
        return udtRectangle();
    int32_t height = 0;
    int32_t width = 0;
    int32_t top = 0;
    int32_t left = 0;
    int32_t zoomedHeight = 0;
    int32_t zoomedWidth = 0;
    box.CalculateSizeAndLocationForDraw(height, width, top, left, zoomedHeight, zoomedWidth);
    udtRectangle part{std::max(left, 0), std::max(top, 0),
                      int32_t(std::min<int64_t>(int64_t(left) + zoomedWidth, canvas->width())),
                      int32_t(std::min<int64_t>(int64_t(top) + zoomedHeight, canvas->height()))};
    return IsRectangleEmpty(part) ? udtRectangle() : part;
}

// Boxes are opaque: what of a box's part lies under a box drawn after it
// would only be painted over. Each part loses the rows (or columns) at its
// top or bottom (left or right) that one later box covers across its whole
// width (height); a part left empty is hidden.
void TrimCoveredParts(std::vector<udtShownBox>& boxes)
{
    for (size_t at = 0; at < boxes.size(); ++at) {
        udtRectangle& part = boxes[at].part;
        // A box whose part is not known (no canvas to measure it on) is drawn as ever.
        if (IsRectangleEmpty(part))
            continue;
        for (size_t later = at + 1; later < boxes.size() && !IsRectangleEmpty(part); ++later) {
            const udtRectangle& over = boxes[later].part;
            if (IsRectangleEmpty(over))
                continue;
            if (over.left <= part.left && part.right <= over.right) {
                if (over.top <= part.top && part.top < over.bottom)
                    part.top = std::min(over.bottom, part.bottom);
                else if (part.top < over.top && over.top < part.bottom && part.bottom <= over.bottom)
                    part.bottom = over.top;
            } else if (over.top <= part.top && part.bottom <= over.bottom) {
                if (over.left <= part.left && part.left < over.right)
                    part.left = std::min(over.right, part.right);
                else if (part.left < over.left && over.left < part.right && part.right <= over.right)
                    part.right = over.left;
            }
        }
        boxes[at].hidden = IsRectangleEmpty(part);
    }
}

// The boxes of a full pass that show, in the order the pass paints them
// (comments, views up their stack, tables), less those a later one covers.
void DrawShownBoxes(CDatabaseSchema& document, bool status)
{
    try {
        const QPaintDevice* canvas = document.ClientAreaPaintDevice();
        const IDatabaseSchemaWindow* window = document.frmTarget();
        std::vector<udtShownBox> boxes;
        const auto shown = [window](auto& box) {
            return window && window->IsRectangleInVisibleClientArea(box.GetBoundingRectangle(), false);
        };
        for (CComment* comment : document.Comments()) {
            if (shown(*comment))
                boxes.push_back({0, [comment] { return comment->DrawComment(false); }, CanvasPart(*comment, canvas)});
        }
        for (const int32_t position : document.lngViewZOrderIndexes()) {
            CView* view = document.clsView(position);
            if (!view)
                break;
            if (shown(*view))
                boxes.push_back({1, [view] { return view->DrawView(false); }, CanvasPart(*view, canvas)});
        }
        for (int32_t position = 1; position <= document.lngTableCount(); ++position) {
            CTable* table = document.clsTable(position);
            if (table && shown(*table))
                boxes.push_back({2, [table] { return table->DrawTable(false); }, CanvasPart(*table, canvas)});
        }
        // Whole parts kept, to tell which boxes are cut down.
        std::vector<udtRectangle> whole;
        whole.reserve(boxes.size());
        for (const udtShownBox& box : boxes)
            whole.push_back(box.part);
        TrimCoveredParts(boxes);
        // One painter for the pass, shared by every box; a box cut down
        // paints and draws only inside what is left of it.
        const CCanvasPainter pass(&document);
        QPainter* painter = pass.hDC();
        const QString steps[] = {QStringLiteral("Drawing Comments..."), QStringLiteral("Drawing Views..."),
                                 QStringLiteral("Drawing Tables...")};
        // Each kind paints until one of its boxes fails, as its own pass does.
        bool failed[] = {false, false, false};
        int kind = -1;
        for (const udtShownBox& box : boxes) {
            while (status && kind < box.kind)
                SetStatus(steps[++kind]);
            if (box.hidden || failed[box.kind])
                continue;
            const size_t at = size_t(&box - boxes.data());
            const bool cut = painter && !IsRectangleEmpty(whole[at]) && !(box.part == whole[at]);
            if (cut)
                painter->setClipRect(QRect(box.part.left, box.part.top, box.part.right - box.part.left,
                                           box.part.bottom - box.part.top));
            failed[box.kind] = !box.draw();
            if (cut)
                painter->setClipping(false);
        }
        while (status && kind < 2)
            SetStatus(steps[++kind]);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DrawShownBoxes"));
    }
}

} // namespace

// Drawing (CDatabaseSchemaDrawing.cpp). Each pass paints its kind
// bottom to top; a box is painted (with the same force) when force is
// set or any part of it shows in the window. A box that fails to paint
// ends its pass. Nothing without a window unless forced.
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

// (CDatabaseSchemaDrawing.cpp, *Pages.cpp, *PrintCommands.cpp,
// *Deleting.cpp, *Enabling.cpp, *Goto.cpp)
// The full redraw onto the window's canvas: foreign keys (with force the
// glyph cache emptied first; keys out of view are never drawn), then
// comments, views and tables, each kind bottom to top; with status the
// four "Drawing ..." texts and an empty status at the end. Nothing for
// a snapshot or without a window; nothing is cleared first.
void CDatabaseSchema::DrawDatabaseSchema(bool force, bool status)
{
    try {
        if (m_blnCopy || !m_frmTarget)
            return;
        if (status)
            SetStatus(QStringLiteral("Drawing Foreign Keys..."));
        DrawForeignKeys(force);
        if (force) {
            if (status)
                SetStatus(QStringLiteral("Drawing Comments..."));
            DrawComments(force);
            if (status)
                SetStatus(QStringLiteral("Drawing Views..."));
            DrawViews(force);
            if (status)
                SetStatus(QStringLiteral("Drawing Tables..."));
            DrawTables(force);
        } else {
            DrawShownBoxes(*this, status);
        }
        if (status)
            SetStatus(QString());
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DrawDatabaseSchema"));
    }
}

// ---- Repainting the boxes that changed -----------------------------------------------------
// The listed boxes of each kind are painted again, in the order comments,
// views, tables, with every shown box that overlaps what is repainted and
// would otherwise be painted over: the boxes above them in their own stack,
// and for views and tables every box that overlaps what the kinds before
// them repainted. Overlap is taken on a box's whole area, its last column
// and row included, so a box touching another by one pixel counts. The
// window is told the rectangles painted, so that it repaints only those.

namespace {

// What a box covers on the canvas as a region part: its bounding rectangle
// with the last column and row inside.
udtRectangle WholeBoxArea(const udtRectangle& rectangle)
{
    return udtRectangle{rectangle.left, rectangle.top, rectangle.right + 1, rectangle.bottom + 1};
}

bool IsListed(const std::vector<int32_t>& list, int32_t position)
{
    return std::find(list.begin(), list.end(), position) != list.end();
}

bool IsShown(const IDatabaseSchemaWindow* window, const udtRectangle& rectangle)
{
    return window && window->IsRectangleInVisibleClientArea(rectangle, false);
}

// The shown listed boxes' areas.
template <typename BoxAt>
void AddListedBoxes(const IDatabaseSchemaWindow* window, udtRegion& area, const std::vector<int32_t>& list,
                    BoxAt&& boxAt)
{
    for (int32_t position : list) {
        const udtRectangle rectangle = boxAt(position)->GetBoundingRectangle();
        if (IsShown(window, rectangle))
            area.Union(WholeBoxArea(rectangle));
    }
}

// From the lowest listed position up, every shown box that overlaps the
// area as it grows joins it and the list, which stays ascending.
template <typename BoxAt>
void WidenOverStack(const IDatabaseSchemaWindow* window, udtRegion& area, std::vector<int32_t>& list, int32_t count,
                    BoxAt&& boxAt)
{
    for (int32_t position = list.front() + 1; position <= count; ++position) {
        if (IsListed(list, position))
            continue;
        const udtRectangle rectangle = boxAt(position)->GetBoundingRectangle();
        if (!IsShown(window, rectangle) || !area.Meets(WholeBoxArea(rectangle)))
            continue;
        area.Union(WholeBoxArea(rectangle));
        list.insert(std::upper_bound(list.begin(), list.end(), position), position);
    }
}

// Appends every unlisted shown box of 1 to count that overlaps the area
// repainted by the kinds before (the area itself is not widened).
template <typename BoxAt>
void TakeInBoxesOverArea(const IDatabaseSchemaWindow* window, const udtRegion& area, std::vector<int32_t>& list,
                         int32_t count, BoxAt&& boxAt)
{
    if (area.IsEmpty())
        return;
    for (int32_t position = 1; position <= count; ++position) {
        if (IsListed(list, position))
            continue;
        const udtRectangle rectangle = boxAt(position)->GetBoundingRectangle();
        if (IsShown(window, rectangle) && area.Meets(WholeBoxArea(rectangle)))
            list.push_back(position);
    }
}

void SmartDrawComments(CDatabaseSchema& document, udtRegion& area, std::vector<int32_t>& list,
                       std::vector<udtRectangle>& painted)
{
    try {
        SortPositions(list, document.lngCommentCount());
        if (list.empty())
            return;
        auto boxAt = [&](int32_t position) { return document.Comments().Item(position); };
        AddListedBoxes(document.frmTarget(), area, list, boxAt);
        WidenOverStack(document.frmTarget(), area, list, document.lngCommentCount(), boxAt);
        for (int32_t position : list) {
            CComment* comment = boxAt(position);
            painted.push_back(comment->GetBoundingRectangle());
            comment->DrawComment(false);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SmartDrawComments"));
    }
}

void SmartDrawViews(CDatabaseSchema& document, udtRegion& area, std::vector<int32_t>& list,
                    std::vector<udtRectangle>& painted)
{
    try {
        const IDatabaseSchemaWindow* window = document.frmTarget();
        auto boxAt = [&](int32_t position) { return document.Views().Item(position); };
        // Views over the comments repainted are repainted too.
        TakeInBoxesOverArea(window, area, list, document.lngViewCount(), boxAt);
        SortPositions(list, document.lngViewCount());
        if (list.empty())
            return;
        const std::vector<int32_t>& stack = document.lngViewZOrderIndexes();
        udtRegion views;
        AddListedBoxes(window, views, list, boxAt);
        // A work list over the view stack: the views above each entry that
        // overlap the views' area join it.
        for (size_t entry = 0; entry < list.size(); ++entry) {
            for (size_t above = size_t(DocumentLayout::GetViewZOrderPosition(document, list[entry]));
                 above < stack.size(); ++above) {
                const int32_t position = stack[above];
                if (IsListed(list, position))
                    continue;
                const udtRectangle rectangle = boxAt(position)->GetBoundingRectangle();
                if (!IsShown(window, rectangle) || !views.Meets(WholeBoxArea(rectangle)))
                    continue;
                views.Union(WholeBoxArea(rectangle));
                list.push_back(position);
            }
        }
        area.Union(views);
        for (int32_t position : stack) {
            CView* view = boxAt(position);
            if (IsListed(list, position) && IsShown(window, view->GetBoundingRectangle())) {
                painted.push_back(view->GetBoundingRectangle());
                view->DrawView(false);
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SmartDrawViews"));
    }
}

void SmartDrawTables(CDatabaseSchema& document, udtRegion& area, std::vector<int32_t>& list,
                     std::vector<udtRectangle>& painted)
{
    try {
        const IDatabaseSchemaWindow* window = document.frmTarget();
        auto boxAt = [&](int32_t position) { return document.Tables().Item(position); };
        // Tables over the comments and views repainted are repainted too.
        TakeInBoxesOverArea(window, area, list, document.lngTableCount(), boxAt);
        SortPositions(list, document.lngTableCount());
        if (list.empty())
            return;
        udtRegion tables;
        AddListedBoxes(window, tables, list, boxAt);
        WidenOverStack(window, tables, list, document.lngTableCount(), boxAt);
        area.Union(tables);
        for (int32_t position : list) {
            CTable* table = boxAt(position);
            painted.push_back(table->GetBoundingRectangle());
            table->DrawTable(false);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SmartDrawTables"));
    }
}

} // namespace

// Paints again the boxes at the listed collection positions in the
// order comments, views, tables, each kind bottom to top, with every
// shown box above them that overlaps what is repainted (the lists are
// sorted and extended in place); views and tables over what the kinds
// before them repainted are taken in too. Overlap counts a box's last
// column and row. The window is told the rectangles painted. False,
// painting nothing, for a snapshot or when all three lists are empty.
bool DocumentLayout::SmartDrawDatabaseSchema(CDatabaseSchema& document, std::vector<int32_t>& tableIndexes,
                                             std::vector<int32_t>& viewIndexes, std::vector<int32_t>& commentIndexes)
{
    try {
        if (document.m_blnCopy || (tableIndexes.empty() && viewIndexes.empty() && commentIndexes.empty()))
            return false;
        udtRegion area;
        std::vector<udtRectangle> painted;
        SmartDrawComments(document, area, commentIndexes, painted);
        SmartDrawViews(document, area, viewIndexes, painted);
        SmartDrawTables(document, area, tableIndexes, painted);
        if (document.m_frmTarget && !painted.empty())
            document.m_frmTarget->RepaintRectangles(painted);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SmartDrawDatabaseSchema"));
        return true;
    }
}
