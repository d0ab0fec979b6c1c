// The report-style list view.

#include "CListView.h"

#include <QPainter>

namespace {

constexpr int kImageSize = 12;
constexpr int kImageGap = 4;

// Rows compare by the sort column's text ignoring case; with exact ties,
// texts that differ only in case stand in their exact order.
class CListViewItem : public QTreeWidgetItem {
public:
    explicit CListViewItem(const QStringList& texts) : QTreeWidgetItem(texts) {}
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        const int order = text(column).compare(other.text(column), Qt::CaseInsensitive);
        const auto* list = static_cast<const CListView*>(treeWidget());
        if (order != 0 || list == nullptr || !list->ExactTies())
            return order < 0;
        return text(column) < other.text(column);
    }
};

} // namespace

CListViewHeader::CListViewHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSortIndicatorShown(false);
    setSectionsClickable(true);
    // Captions stand on the left, so that a column's image right of its
    // caption never covers it.
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void CListViewHeader::SetColumnImage(int column, int image)
{
    if (column < 0)
        return;
    if (static_cast<size_t>(column) >= m_columnImages.size())
        m_columnImages.resize(static_cast<size_t>(column) + 1, -1);
    m_columnImages[static_cast<size_t>(column)] = image;
    viewport()->update();
}

int CListViewHeader::ColumnImage(int column) const
{
    if (column < 0 || static_cast<size_t>(column) >= m_columnImages.size())
        return -1;
    return m_columnImages[static_cast<size_t>(column)];
}

void CListViewHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    const int image = ColumnImage(logicalIndex);
    if (image < 0 || static_cast<size_t>(image) >= m_images.size())
        return;
    const QString caption = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    const int captionRight = rect.left() + 4 + fontMetrics().horizontalAdvance(caption);
    const QRect imageRect(std::min(captionRight + kImageGap, rect.right() - kImageSize),
                          rect.top() + (rect.height() - kImageSize) / 2, kImageSize, kImageSize);
    m_images[static_cast<size_t>(image)].second.paint(painter, imageRect);
}

CListView::CListView(QWidget* parent) : QTreeWidget(parent), m_header(new CListViewHeader(this))
{
    setHeader(m_header);
    // Taking a header switches its clicks off while the view does not sort
    // by itself; the list's own sorting follows the clicks.
    m_header->setSectionsClickable(true);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAllColumnsShowFocus(true);
}

QTreeWidgetItem* CListView::AddItem(const QStringList& texts)
{
    auto* item = new CListViewItem(texts);
    addTopLevelItem(item);
    if (m_sorted)
        Resort();
    return item;
}

QTreeWidgetItem* CListView::Item(int32_t number) const
{
    if (number < 1 || number > topLevelItemCount())
        return nullptr;
    return topLevelItem(number - 1);
}

void CListView::SetSortKey(int16_t column)
{
    m_sortKey = column;
    if (m_sorted)
        Resort();
}

void CListView::SetSortOrder(int32_t order)
{
    m_sortOrder = order == 1 ? 1 : 0;
    if (m_sorted)
        Resort();
}

void CListView::SetSorted(bool sorted)
{
    m_sorted = sorted;
    if (sorted)
        Resort();
}

void CListView::Resort()
{
    sortItems(m_sortKey, m_sortOrder == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
    m_header->setSortIndicatorShown(false);
}
