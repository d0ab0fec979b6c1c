#pragma once
// Helpers over CListView. Rows are numbered from 1 in display order,
// columns from 0; points are viewport pixels. No list view: nothing done,
// 0 or false.

#include "CListView.h"

#include <QPoint>

#include <cstdint>

void AutoSizeListViewColumns(CListView* list, bool sizeToContents, bool allowNarrowerThanHeader);
void AutoSizeListViewHeader(CListView* list, int32_t column, bool sizeToContents);
int32_t GetListViewTopIndex(CListView* list);
int32_t GetListViewVisibleCount(CListView* list);
// Brings row t (held to 1..count) to the top, stopping at the last page;
// the top index read afterwards.
int32_t SetListViewTopIndex(CListView* list, int32_t topIndex);
void SelectListViewItem(CListView* list, int32_t item, int32_t topIndex, bool clearSelection);
void SelectAllListViewItems(CListView* list);
void DeSelectAllListViewItems(CListView* list);
// The row and column at the point, and whether it is on the row's icon in
// column 0; false below the last row.
bool HitTestListView(CListView* list, const QPoint& point, int32_t& item, int32_t& subItem, bool& onIcon);
void ShowListViewHeaderIcon(CListView* list, int32_t column, int32_t imageIndex, bool show);
void HighlightNextInListView(CListView* list, int32_t item);
void SelectListViewItemByColumnText(CListView* list, int32_t subItem, int32_t value);
void SortListViewByColumnHeader(CListView* list, int32_t column, int32_t ascendingImage, int32_t descendingImage);
void ShowListViewByColumnHeaderIcon(CListView* list, int32_t ascendingImage, int32_t descendingImage);
