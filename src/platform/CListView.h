#pragma once
// A report-style list view: rows numbered 1 to the count in display order,
// columns from 0. It keeps its own sort column, order (0 ascending,
// 1 descending) and sorted flag; while sorted, rows stand in the order of
// the sort column's text, ignoring case (with exact ties, texts equal but
// for case in their exact order; otherwise they keep their order). The
// column headers take their images from a keyed icon set, one image per
// column drawn right of the caption (Qt's sort indicator is off).

#include <QHeaderView>
#include <QIcon>
#include <QTreeWidget>

#include <cstdint>
#include <utility>
#include <vector>

using ListImageList = std::vector<std::pair<QString, QIcon>>;

class CListViewHeader : public QHeaderView {
public:
    explicit CListViewHeader(QWidget* parent);
    void SetImages(const ListImageList& images) { m_images = images; viewport()->update(); }
    const ListImageList& Images() const { return m_images; }
    // The 0-based image of the column, -1 for none.
    void SetColumnImage(int column, int image);
    int ColumnImage(int column) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    ListImageList m_images;
    std::vector<int> m_columnImages;
};

class CListView : public QTreeWidget {
public:
    explicit CListView(QWidget* parent = nullptr);

    // Appends a row of texts (column 0 first); it takes its sorted place.
    QTreeWidgetItem* AddItem(const QStringList& texts);
    int32_t ItemCount() const { return topLevelItemCount(); }
    // The row at the 1-based number in display order, or null.
    QTreeWidgetItem* Item(int32_t number) const;

    int16_t SortKey() const { return m_sortKey; }
    void SetSortKey(int16_t column);
    int32_t SortOrder() const { return m_sortOrder; }
    void SetSortOrder(int32_t order);
    bool Sorted() const { return m_sorted; }
    void SetSorted(bool sorted);

    // Rows whose texts differ only in case: by exact comparison (the
    // program's list order, ListTextLess) instead of keeping their order.
    bool ExactTieBreak() const { return m_exactTieBreak; }
    void SetExactTieBreak(bool on) { m_exactTieBreak = on; }
    CListViewHeader* Header() const { return m_header; }
    // The width the column's contents need, its header left out.
    int ContentWidth(int column) const { return sizeHintForColumn(column); }

private:
    void Resort();

    CListViewHeader* m_header;
    int16_t m_sortKey = 0;
    int32_t m_sortOrder = 0;
    bool m_sorted = false;
    bool m_exactTieBreak = false;
};
