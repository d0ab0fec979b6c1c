#pragma once
// Free procedures over a document's collections of boxes.
//
// Sorting (modDatabaseSchemaUtilitiesSorts.cpp): the table, view and comment
// collections put in order by a text key, in place. Keys compare code unit
// by code unit (UTF-16, no case folding, no locale: "Z" before "a", "Order"
// before "OrderLine"), ascending. A sort only exchanges objects between
// positions: it marks nothing changed, but since the tables and comments
// stack in collection order and the views keep their creation order there,
// those orders follow. Each sort traps its own failure (logged, shown); the
// collection then stands partly sorted, every exchange complete.

#include "CSchemaObjectList.h"

#include <cstdint>

class CComment;
class CTable;
class CView;

// Positions low to high (1-based) sorted by the full table name; pending
// events run once after each partition. A collection without objects is
// not touched.
void QuickSortTables(CSchemaObjectList<CTable>& tables, int32_t low, int32_t high);
// By the full view name.
void QuickSortViews(CSchemaObjectList<CView>& views, int32_t low, int32_t high);
// By the comment text.
void QuickSortCommentsText(CSchemaObjectList<CComment>& comments, int32_t low, int32_t high);
// By the title; comments with equal titles keep the order they stand in.
void QuickSortCommentsTitle(CSchemaObjectList<CComment>& comments, int32_t low, int32_t high);
// The whole collection by title, equal titles by text; pending events run
// between the two sorts. True when it ran to its end (also when empty).
bool SortCommentsAlphabetically(CSchemaObjectList<CComment>& comments);
