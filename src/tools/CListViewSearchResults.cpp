// The results list of the search window as a row sink and a row source.
#include "CListViewSearchResults.h"

#include "CListView.h"

namespace {

// Writes search results into the list and reads them back: the texts live in the three columns,
// while the IDs and kind travel under these roles on column 0. Writer and reader must use the same
// role and column for each value.
constexpr int kResultObjectIDRole = Qt::UserRole;
constexpr int kResultSubIDRole = Qt::UserRole + 1;
constexpr int kResultKindRole = Qt::UserRole + 2;

} // namespace

QString PlainTextToolTip(const QString& text)
{
    // Wrapping an empty text would give a non-empty tooltip, so an empty cell gets none.
    if (text.isEmpty())
        return QString();
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

void CListViewSearchResults::AddSearchResult(const udtSearchResult& row)
{
    if (!m_list)
        return;
    QTreeWidgetItem* item = m_list->AddItem({row.strObjectName, row.strResultType, row.strMatch});
    item->setToolTip(0, PlainTextToolTip(row.strObjectName));
    item->setToolTip(1, PlainTextToolTip(row.strResultType));
    item->setToolTip(2, PlainTextToolTip(row.strMatch));
    item->setData(0, kResultObjectIDRole, row.strObjectID);
    item->setData(0, kResultSubIDRole, row.strSubID);
    item->setData(0, kResultKindRole, row.lngObjectType);
}

// The inverse of AddSearchResult. An item without the role data yields empty IDs and kind 0.
udtSearchResult SearchResultFromItem(const QTreeWidgetItem* item)
{
    udtSearchResult row;
    if (!item)
        return row;
    row.strObjectName = item->text(0);
    row.strResultType = item->text(1);
    row.strMatch = item->text(2);
    row.strObjectID = item->data(0, kResultObjectIDRole).toString();
    row.strSubID = item->data(0, kResultSubIDRole).toString();
    row.lngObjectType = item->data(0, kResultKindRole).toInt();
    return row;
}

QTreeWidgetItem* SelectedSearchResultItem(const CListView* list)
{
    if (!list)
        return nullptr;
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    // If several rows are selected, the first in Qt's list counts.
    return selected.isEmpty() ? nullptr : selected.first();
}
