// A list box as a list of schema objects, each entry's item data the object's ID.
#include "CListWidgetObjectListTarget.h"

#include "modListEntryOrder.h"
#include "modUtilitiesForms.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QStyle>
#include <algorithm>

// Lets callers fill and query a list box by row number, with each object's ID carried in the
// item's user-role data. When sorted is set, AddEntry chooses the row from the text, so a later
// entry can push down rows returned earlier; find an entry again through EntryData rather than by
// a remembered row.
CListWidgetObjectListTarget::CListWidgetObjectListTarget(QListWidget* list, bool sorted)
    : m_list(list), m_sorted(sorted), m_freeze(list)
{
}

void CListWidgetObjectListTarget::BeginUpdate()
{
    m_freeze.BeginUpdate();
}

void CListWidgetObjectListTarget::EndUpdate()
{
    m_freeze.EndUpdate();
}

void CListWidgetObjectListTarget::Clear()
{
    if (m_list)
        m_list->clear();
}

int32_t CListWidgetObjectListTarget::AddEntry(const QString& text, int32_t itemData)
{
    if (!m_list)
        return -1;
    const int32_t count = m_list->count();
    const int32_t position =
        m_sorted ? SortedEntryPosition(count, [this](int32_t i) { return m_list->item(i)->text(); }, text) : count;
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, QVariant::fromValue(itemData));
    // The list takes ownership of the item. The returned row holds only while the widget's own
    // sorting is off, since Qt would otherwise place the item itself.
    m_list->insertItem(position, item);
    return position;
}

void CListWidgetObjectListTarget::Select(int32_t entryIndex)
{
    if (m_list)
        m_list->setCurrentRow(entryIndex);
}

int32_t CListWidgetObjectListTarget::SelectedEntry() const
{
    // Qt's currentRow is also -1 when nothing is current, so callers cannot tell that from a
    // missing list.
    return m_list ? m_list->currentRow() : -1;
}

int32_t CListWidgetObjectListTarget::EntryCount() const
{
    return m_list ? m_list->count() : 0;
}

int32_t CListWidgetObjectListTarget::EntryData(int32_t entryIndex) const
{
    // The range check keeps item() from answering null. A SelectedEntry result of -1 can be passed
    // straight in and gives 0.
    if (!m_list || entryIndex < 0 || entryIndex >= m_list->count())
        return 0;
    return m_list->item(entryIndex)->data(Qt::UserRole).toInt();
}

int32_t CListWidgetObjectListTarget::TopEntry() const
{
    return GetListBoxTopIndex(m_list);
}

void CListWidgetObjectListTarget::SelectAndScroll(int32_t entryIndex, int32_t topEntry)
{
    SelectListBoxItem(m_list, entryIndex, topEntry);
}

int32_t CListWidgetObjectListTarget::TextWidth(const QString& text) const
{
    return m_list ? QFontMetrics(m_list->font()).horizontalAdvance(text) : 0;
}

int32_t CListWidgetObjectListTarget::ScrollBarWidth() const
{
    return m_list ? m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list) : 0;
}

void CListWidgetObjectListTarget::SetHorizontalExtent(int32_t width)
{
    // A negative width counts as 0, and 0 leaves the scroll bar policy as it was.
    m_horizontalExtent = std::max(width, 0);
    // The list measures its entries itself; an extent is what makes the
    // sideways scroll bar available.
    if (m_list && m_horizontalExtent > 0)
        m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}
