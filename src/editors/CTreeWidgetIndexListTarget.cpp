// A tree widget as the table editor's index list: name, type and a hidden index-ID column.
#include "CTreeWidgetIndexListTarget.h"

#include "modGraphicsValues.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace {
// The hidden column that holds each row's index ID.
constexpr int IDColumn = 2;
} // namespace

// The QPointer becomes null when the widget is destroyed, which is why the methods that use the
// list test it first and then do nothing or answer 0.
CTreeWidgetIndexListTarget::CTreeWidgetIndexListTarget(QTreeWidget* list) : m_list(list), m_freeze(list) {}

void CTreeWidgetIndexListTarget::BeginUpdate()
{
    m_freeze.BeginUpdate();
}

void CTreeWidgetIndexListTarget::EndUpdate()
{
    m_freeze.EndUpdate();
}

void CTreeWidgetIndexListTarget::SetReportStyle()
{
    if (!m_list)
        return;
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
}

// Counts only what the user sees: three columns with the ID column hidden give 2.
int32_t CTreeWidgetIndexListTarget::HeaderCount() const
{
    if (!m_list)
        return 0;
    int32_t visible = 0;
    for (int column = 0; column < m_list->columnCount(); ++column) {
        if (!m_list->isColumnHidden(column))
            ++visible;
    }
    return visible;
}

void CTreeWidgetIndexListTarget::SetHeaderTexts(const QString& first, const QString& second)
{
    if (!m_list)
        return;
    QTreeWidgetItem* header = m_list->headerItem();
    header->setText(0, first);
    header->setText(1, second);
    // The ID column must exist before it can be hidden. The count is only ever raised here, and
    // the column widths stay as they are, unlike in ReplaceHeaders.
    if (m_list->columnCount() <= IDColumn)
        m_list->setColumnCount(IDColumn + 1);
    m_list->setColumnHidden(IDColumn, true);
}

void CTreeWidgetIndexListTarget::ReplaceHeaders(const QString& first, int32_t firstWidth, const QString& second,
                                                int32_t secondWidth)
{
    if (!m_list)
        return;
    m_list->setColumnCount(IDColumn + 1);
    m_list->setHeaderLabels({first, second, QString()});
    // The widths are the caller's: the last visible column is not stretched.
    m_list->header()->setStretchLastSection(false);
    m_list->setColumnWidth(0, TwipsToPixels(firstWidth, TwipsPerPixelX()));
    m_list->setColumnWidth(1, TwipsToPixels(secondWidth, TwipsPerPixelX()));
    m_list->setColumnHidden(IDColumn, true);
}

int32_t CTreeWidgetIndexListTarget::Width() const
{
    // The answer is in twips, the unit ReplaceHeaders takes, and covers the whole widget with its
    // frame. At 15 twips a pixel, a list 300 pixels wide answers 4500, and a column given 4500
    // becomes 300 pixels again.
    return m_list ? RoundHalfEven(m_list->width() * TwipsPerPixelX()) : 0;
}

// QTreeWidget's clear removes the rows but keeps the header, so the columns needn't be set up
// again before a refill.
void CTreeWidgetIndexListTarget::Clear()
{
    if (m_list)
        m_list->clear();
}

void CTreeWidgetIndexListTarget::AddRow(const QString& name, const QString& typeName, const QString& id,
                                        const QString& toolTip)
{
    if (!m_list)
        return;
    // Constructing the item with the list as parent appends it as the last row and gives the list
    // its ownership. The ID travels as text in the hidden column.
    auto* item = new QTreeWidgetItem(m_list, QStringList{name, typeName, id});
    item->setToolTip(0, toolTip);
    item->setToolTip(1, toolTip);
}

int32_t CTreeWidgetIndexListTarget::RowCount() const
{
    return m_list ? m_list->topLevelItemCount() : 0;
}

// Rows count from 1 here and from 0 in Qt, hence the + 1; 0 means an empty list. If rows exist but
// none is found at the viewport's corner, the answer is row 1.
int32_t CTreeWidgetIndexListTarget::TopRow() const
{
    if (!m_list || m_list->topLevelItemCount() == 0)
        return 0;
    QTreeWidgetItem* top = m_list->itemAt(0, 0);
    return top ? m_list->indexOfTopLevelItem(top) + 1 : 1;
}

int32_t CTreeWidgetIndexListTarget::SelectedRow() const
{
    if (!m_list)
        return 0;
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? 0 : m_list->indexOfTopLevelItem(selected.first()) + 1;
}

// Takes rows as TopRow and SelectedRow answer them. Row 0 becomes index -1, for which Qt gives
// null: a row of 0 only clears the selection, and a topRow of 0 leaves the scrolling alone.
void CTreeWidgetIndexListTarget::SelectRow(int32_t row, int32_t topRow)
{
    if (!m_list)
        return;
    QTreeWidgetItem* top = m_list->topLevelItem(topRow - 1);
    QTreeWidgetItem* item = m_list->topLevelItem(row - 1);
    m_list->clearSelection();
    if (top)
        m_list->scrollToItem(top, QAbstractItemView::PositionAtTop);
    // Done after the scroll to the top row, because this one moves the list only if the row is out
    // of view. With topRow 5 and row 7 in a list showing ten rows, row 5 stays at the top.
    if (item) {
        m_list->setCurrentItem(item);
        item->setSelected(true);
        m_list->scrollToItem(item);
    }
    m_list->viewport()->update();
}
