// List-view helpers over CListView.

#include "modListViewUtilities.h"

#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScrollBar>
#include <QStyle>

namespace {

// Sizes columns, scrolls, selects, hit-tests and sorts the rows of a CListView for callers that
// count rows from 1. Qt model rows count from 0, so results taken from an index are raised by one.
// The selection helpers build on each other: HighlightNextInListView calls SelectListViewItem,
// which clears the old selection and sets the top row before it marks the new row. Sorting changes
// the list's sort key and order first and then redraws the header icons from them. Functions with
// a handler report the failure there instead of passing it to the caller.
QString ListViewProcedure(const char* name)
{
    return QStringLiteral("modListViewUtilities::") + QLatin1String(name);
}

void ResizeToHeader(CListView* list, int32_t column)
{
    list->header()->resizeSection(column, list->header()->sectionSizeHint(column));
}

void ResizeToContents(CListView* list, int32_t column)
{
    list->header()->resizeSection(column, list->ContentWidth(column));
}

} // namespace

void AutoSizeListViewColumns(CListView* list, bool sizeToContents, bool allowNarrowerThanHeader)
{
    try {
        if (!list)
            return;
        for (int32_t column = 0; column < list->columnCount(); ++column) {
            // The header width is applied first and read back, because it is the floor for the
            // content width. With a header of 80 and contents of 50 the column ends at 80, or at
            // 50 when allowNarrowerThanHeader is set.
            ResizeToHeader(list, column);
            const int headerWidth = list->columnWidth(column);
            if (sizeToContents) {
                ResizeToContents(list, column);
                if (!allowNarrowerThanHeader && list->columnWidth(column) < headerWidth)
                    ResizeToHeader(list, column);
            }
        }
    } catch (...) {
        ReportFailure(ListViewProcedure("AutoSizeListViewColumns"));
    }
}

void AutoSizeListViewHeader(CListView* list, int32_t column, bool sizeToContents)
{
    try {
        if (!list || column < 0 || column >= list->columnCount())
            return;
        if (sizeToContents)
            ResizeToContents(list, column);
        else
            ResizeToHeader(list, column);
    } catch (...) {
        ReportFailure(ListViewProcedure("AutoSizeListViewHeader"));
    }
}

int32_t GetListViewTopIndex(CListView* list)
{
    try {
        if (!list)
            return 0;
        // The point one pixel inside the viewport's corner lies on the topmost visible row. Model
        // row 4 there gives 5; with no row at that point, as in an empty list, the answer is 1.
        const QModelIndex top = list->indexAt(QPoint(1, 1));
        return top.isValid() ? top.row() + 1 : 1;
    } catch (...) {
        ReportFailure(ListViewProcedure("GetListViewTopIndex"));
        return 0;
    }
}

int32_t GetListViewVisibleCount(CListView* list)
{
    try {
        if (!list || list->ItemCount() == 0)
            return 0;
        // Row 1 stands for the height of every row, and the division drops a partly visible one: a
        // viewport of 205 with rows of 20 gives 10. The test for a height above 0 prevents a
        // division by zero.
        const int rowHeight = list->visualItemRect(list->Item(1)).height();
        return rowHeight > 0 ? list->viewport()->height() / rowHeight : 0;
    } catch (...) {
        ReportFailure(ListViewProcedure("GetListViewVisibleCount"));
        return 0;
    }
}

int32_t SetListViewTopIndex(CListView* list, int32_t topIndex)
{
    int32_t top = 0;
    try {
        if (!list)
            return 0;
        RangeCheck(topIndex, 1, list->ItemCount(), true, true, false);
        if (topIndex > 0) {
            list->scrollToItem(list->Item(topIndex), QAbstractItemView::PositionAtTop);
        }
        // The index is read back because the scroll can stop at the last page, which leaves a
        // lower row number at the top than the one asked for.
        top = GetListViewTopIndex(list);
        return top;
    } catch (...) {
        ReportFailure(ListViewProcedure("SetListViewTopIndex"));
        return top;
    }
}

void SelectListViewItem(CListView* list, int32_t item, int32_t topIndex, bool clearSelection)
{
    try {
        if (!list || list->ItemCount() == 0)
            return;
        // Deselecting comes before the new row is marked, or it would clear that row as well.
        if (clearSelection)
            DeSelectAllListViewItems(list);
        RangeCheck(item, 1, list->ItemCount(), true, true, false);
        RangeCheck(topIndex, 1, list->ItemCount(), true, true, false);
        // The top row is set before the item is scrolled to, so the later scrollToItem moves the
        // view only when the item lies outside the page chosen here.
        SetListViewTopIndex(list, topIndex);
        QTreeWidgetItem* row = list->Item(item);
        // NoUpdate moves the current item without touching the selection; the row is then selected
        // explicitly, so clearSelection alone decides whether this function clears the other rows
        // first.
        list->setCurrentItem(row, 0, QItemSelectionModel::NoUpdate);
        row->setSelected(true);
        list->scrollToItem(row);
        list->viewport()->update();
    } catch (...) {
        ReportFailure(ListViewProcedure("SelectListViewItem"));
    }
}

void SelectAllListViewItems(CListView* list)
{
    if (!list)
        return;
    for (int32_t item = 1; item <= list->ItemCount(); ++item)
        list->Item(item)->setSelected(true);
    list->viewport()->update();
}

void DeSelectAllListViewItems(CListView* list)
{
    if (!list)
        return;
    for (int32_t item = 1; item <= list->ItemCount(); ++item)
        list->Item(item)->setSelected(false);
    list->viewport()->update();
}

bool HitTestListView(CListView* list, const QPoint& point, int32_t& item, int32_t& subItem, bool& onIcon)
{
    // The results are cleared before the first return, so a caller that gets false reads 0, 0 and
    // false.
    item = 0;
    subItem = 0;
    onIcon = false;
    try {
        if (!list)
            return false;
        const QModelIndex index = list->indexAt(point);
        if (!index.isValid())
            return false;
        item = index.row() + 1;
        subItem = index.column();
        if (index.column() == 0 && !list->Item(item)->icon(0).isNull()) {
            const QRect cell = list->visualRect(index);
            // An icon size set on the list wins over the style's small icon size. The hit area is
            // 6 pixels wider than the icon: for 16 it covers the first 22 pixels of the cell, over
            // the full row height.
            const int iconWidth = list->iconSize().isValid()
                ? list->iconSize().width()
                : list->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, list);
            const QRect icon(cell.left(), cell.top(), iconWidth + 6, cell.height());
            onIcon = icon.contains(point);
        }
        return true;
    } catch (...) {
        ReportFailure(ListViewProcedure("HitTestListView"));
        item = 0;
        subItem = 0;
        onIcon = false;
        return false;
    }
}

void ShowListViewHeaderIcon(CListView* list, int32_t column, int32_t imageIndex, bool show)
{
    if (!list)
        return;
    // The image index -1 takes the icon off the column.
    list->Header()->SetColumnImage(column, show ? imageIndex : -1);
}

void HighlightNextInListView(CListView* list, int32_t item)
{
    if (!list || list->ItemCount() == 0)
        return;
    // An index past the end falls back to the last row, so 6 in a list of 5 rows selects row 5.
    // Passing the present top index keeps the scroll position where the row allows it.
    if (item > list->ItemCount())
        item = list->ItemCount();
    SelectListViewItem(list, item, GetListViewTopIndex(list), true);
}

void SelectListViewItemByColumnText(CListView* list, int32_t subItem, int32_t value)
{
    try {
        if (!list || subItem < 1 || subItem >= list->columnCount())
            return;
        for (int32_t item = 1; item <= list->ItemCount(); ++item) {
            bool isNumber = false;
            const int32_t number = list->Item(item)->text(subItem).trimmed().toInt(&isNumber);
            // A cell that is not a whole number raises an error, which ends the search in the
            // handler before later rows are looked at.
            if (!isNumber)
                RaiseError(13, QStringLiteral("Type mismatch"));
            if (number == value) {
                list->setCurrentItem(list->Item(item));
                list->scrollToItem(list->Item(item));
                return;
            }
        }
    } catch (...) {
        ReportFailure(ListViewProcedure("SelectListViewItemByColumnText"));
    }
}

void SortListViewByColumnHeader(CListView* list, int32_t column, int32_t ascendingImage, int32_t descendingImage)
{
    if (!list)
        return;
    // The same column again flips the order between 0 and 1; another column starts at 0. The icons
    // are drawn last because they are chosen from the key and order set here.
    if (column == list->SortKey()) {
        list->SetSortOrder(list->SortOrder() == 0 ? 1 : 0);
    } else {
        list->SetSortKey(static_cast<int16_t>(column));
        list->SetSortOrder(0);
    }
    ShowListViewByColumnHeaderIcon(list, ascendingImage, descendingImage);
}

void ShowListViewByColumnHeaderIcon(CListView* list, int32_t ascendingImage, int32_t descendingImage)
{
    if (!list || list->Header()->Images().empty())
        return;
    for (int32_t column = 0; column < list->columnCount(); ++column) {
        if (column != list->SortKey())
            ShowListViewHeaderIcon(list, column, 0, false);
    }
    // The caller's image numbers are one higher than the header's, so image 1 becomes index 0. The
    // other columns were cleared above, which leaves the icon on the sort column alone.
    ShowListViewHeaderIcon(list, list->SortKey(), (list->SortOrder() == 0 ? ascendingImage : descendingImage) - 1,
                           true);
}
