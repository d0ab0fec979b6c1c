// The page grid of the diagram: page numbers row by row from the top-left
// page, the page of a box (the page holding its top-left corner), the
// rectangle of a page, whether the selection shares one page, and the
// formatting lock.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaSelectionInternal.h"
#include "CDatabaseSchemaLayoutInternal.h"

#include "CComment.h"
#include "CTable.h"
#include "CView.h"
#include "modForeignKeyDrawingUtilities.h"
#include "modWriteLogUtilities.h"

namespace {

// The edge before page index (0-based) on one axis: the page extent held in
// single precision, times the index, rounded halves to even. Neighbouring
// pages share their edge.
int32_t PageGridEdge(int32_t gridExtent, int32_t pages, int32_t index)
{
    const float extent = float(gridExtent) / float(pages);
    return RoundedLong(double(extent) * double(index));
}

// The 1-based page index on one axis holding the coordinate, both edges of
// each page inclusive, so a shared edge falls to the first page; 0 when no
// page holds it.
int32_t PageGridIndex(int32_t coordinate, int32_t gridExtent, int32_t pages)
{
    for (int32_t index = 1; index <= pages; ++index) {
        if (PageGridEdge(gridExtent, pages, index - 1) <= coordinate
            && coordinate <= PageGridEdge(gridExtent, pages, index))
            return index;
    }
    return 0;
}

} // namespace

// Pages are numbered from 1 row by row from the top-left page. A
// point's page is found from the page rectangles, both ends inclusive,
// a shared edge going to the left or upper page; 0 for a point off the
// grid. A box's page holds its top-left corner (0 for an ID of no box).
int32_t DocumentLayout::GetPageNumber(CDatabaseSchema& document, int32_t x, int32_t y)
{
    try {
        const int32_t across = document.lngWidthInPages();
        const int32_t down = document.lngHeightInPages();
        if (across < 1 || down < 1)
            return 0;
        const int32_t column = PageGridIndex(x, document.lngWidth(), across);
        const int32_t row = PageGridIndex(y, document.lngHeight(), down);
        if (column == 0 || row == 0)
            return 0;
        const int32_t page = (row - 1) * across + column;
        return document.IsValidPageNumber(page) ? page : 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetPageNumber"));
        return 0;
    }
}

int32_t DocumentLayout::GetTablePageNumber(CDatabaseSchema& document, int32_t tableID)
{
    try {
        const int32_t index = document.GetTableIndexFromID(tableID);
        if (index == 0)
            return 0;
        const udtRectangle box = document.clsTable(index)->GetBoundingRectangle();
        return GetPageNumber(document, box.left, box.top);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetTablePageNumber"));
        return 0;
    }
}

int32_t DocumentLayout::GetViewPageNumber(CDatabaseSchema& document, int32_t viewID)
{
    try {
        const int32_t index = document.GetViewIndexFromID(viewID);
        if (index == 0)
            return 0;
        const udtRectangle box = document.clsView(index)->GetBoundingRectangle();
        return GetPageNumber(document, box.left, box.top);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetViewPageNumber"));
        return 0;
    }
}

int32_t DocumentLayout::GetCommentPageNumber(CDatabaseSchema& document, int32_t commentID)
{
    try {
        const int32_t index = document.GetCommentIndexFromID(commentID);
        if (index == 0)
            return 0;
        const udtRectangle box = document.clsComment(index)->GetBoundingRectangle();
        return GetPageNumber(document, box.left, box.top);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetCommentPageNumber"));
        return 0;
    }
}

bool CDatabaseSchema::IsValidPageNumber(int32_t pageNumber)
{
    try {
        return pageNumber >= 1 && pageNumber <= lngPageCount();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsValidPageNumber"));
        return false;
    }
}

// The 1-based column and row of a valid page; false, leaving both, for
// another number.
bool CDatabaseSchema::GetPageColumnRowIndexes(int32_t pageNumber, int32_t& column, int32_t& row)
{
    try {
        if (!IsValidPageNumber(pageNumber))
            return false;
        const int32_t across = lngWidthInPages();
        row = (pageNumber - 1) / across + 1;
        column = (pageNumber - 1) % across + 1;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetPageColumnRowIndexes"));
        return false;
    }
}

// The page's rectangle in diagram pixels (neighbours share their edge);
// (0, 0, 0, 0) for an invalid page number.
udtRectangle CDatabaseSchema::GetSchemaPageRectangle(int32_t pageNumber)
{
    try {
        int32_t column = 0;
        int32_t row = 0;
        if (!GetPageColumnRowIndexes(pageNumber, column, row))
            return udtRectangle();
        const int32_t width = lngWidth();
        const int32_t height = lngHeight();
        const int32_t across = lngWidthInPages();
        const int32_t down = lngHeightInPages();
        return udtRectangle{PageGridEdge(width, across, column - 1), PageGridEdge(height, down, row - 1),
                            PageGridEdge(width, across, column), PageGridEdge(height, down, row)};
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetSchemaPageRectangle"));
        return udtRectangle();
    }
}

namespace {

// Whether every selected box of one kind, in selection order, lies on the
// page; an invalid page becomes the page of the first selected box.
template <typename IDAt, typename PageOf>
bool AreSelectedBoxesOnPage(CDatabaseSchema& document, int32_t count, int32_t& pageNumber, IDAt&& idAt,
                            PageOf&& pageOf)
{
    if (!document.IsValidPageNumber(pageNumber) && count > 0)
        pageNumber = pageOf(idAt(1));
    for (int32_t position = 1; position <= count; ++position) {
        if (pageOf(idAt(position)) != pageNumber)
            return false;
    }
    return true;
}

} // namespace

bool DocumentSelection::AreSelectedTablesOnSamePage(CDatabaseSchema& document, int32_t& pageNumber)
{
    try {
        return AreSelectedBoxesOnPage(
            document, document.lngSelectedTableCount(), pageNumber, [&document](int32_t n) { return document.lngSelectedTableID(n); },
            [&document](int32_t id) { return DocumentLayout::GetTablePageNumber(document, id); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AreSelectedTablesOnSamePage"));
        return false;
    }
}

bool DocumentSelection::AreSelectedViewsOnSamePage(CDatabaseSchema& document, int32_t& pageNumber)
{
    try {
        return AreSelectedBoxesOnPage(
            document, document.lngSelectedViewCount(), pageNumber, [&document](int32_t n) { return document.lngSelectedViewID(n); },
            [&document](int32_t id) { return DocumentLayout::GetViewPageNumber(document, id); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AreSelectedViewsOnSamePage"));
        return false;
    }
}

bool DocumentSelection::AreSelectedCommentsOnSamePage(CDatabaseSchema& document, int32_t& pageNumber)
{
    try {
        return AreSelectedBoxesOnPage(
            document, document.lngSelectedCommentCount(), pageNumber,
            [&document](int32_t n) { return DocumentSelection::lngSelectedCommentID(document, n); },
            [&document](int32_t id) { return DocumentLayout::GetCommentPageNumber(document, id); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AreSelectedCommentsOnSamePage"));
        return false;
    }
}

bool DocumentLayout::AreSelectedObjectsOnSamePage(CDatabaseSchema& document, int32_t& pageNumber)
{
    try {
        int32_t tablePage = 0;
        if (!DocumentSelection::AreSelectedTablesOnSamePage(document, tablePage))
            return false;
        int32_t commentPage = tablePage;
        if (!DocumentSelection::AreSelectedCommentsOnSamePage(document, commentPage))
            return false;
        pageNumber = document.IsValidPageNumber(tablePage) ? tablePage : commentPage;
        return DocumentSelection::AreSelectedViewsOnSamePage(document, pageNumber);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AreSelectedObjectsOnSamePage"));
        return false;
    }
}

// Switches the formatting lock, refreshes the Format commands and marks
// the document changed.
void CDatabaseSchema::ToggleFormatLock()
{
    try {
        m_blnLockSchemaFormatting = !m_blnLockSchemaFormatting;
        ConfigureFormatFunctionality();
        setBlnDirty(true);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ToggleFormatLock"));
    }
}
