#pragma once
// The search window's results list as the search writes and the replace
// reads it: the object name, the result type and the match as the three
// columns, each cell with its tooltip (as plain text); the object ID, the
// sub-ID and the kind code as item data.

#include "modSearchAndReplaceUtilities.h"

class CListView;
class QTreeWidgetItem;

class CListViewSearchResults : public ISearchResultSink {
public:
    explicit CListViewSearchResults(CListView* list) : m_list(list) {}
    void AddSearchResult(const udtSearchResult& row) override;

private:
    CListView* m_list;
};

// The row an item holds; an empty row for null.
udtSearchResult SearchResultFromItem(const QTreeWidgetItem* item);
// The list's selected item, or null.
QTreeWidgetItem* SelectedSearchResultItem(const CListView* list);
// A text shown as a tooltip exactly as written (never read as markup).
QString PlainTextToolTip(const QString& text);
