// A combo box as a list of schema objects, each entry's item data the object's ID.
#include "CComboBoxObjectListTarget.h"

#include "modListEntryOrder.h"

#include <QComboBox>

// Fills and reads a combo box through the object list interface, storing each object's ID as the
// entry's item data. The combo box is held by a QPointer, so once it is destroyed the calls do
// nothing or answer -1 for a position and 0 for a count or ID. Update requests go to the freeze
// object made for the same box.
CComboBoxObjectListTarget::CComboBoxObjectListTarget(QComboBox* comboBox, bool sorted)
    : m_comboBox(comboBox), m_sorted(sorted), m_freeze(comboBox)
{
}

void CComboBoxObjectListTarget::BeginUpdate()
{
    m_freeze.BeginUpdate();
}

void CComboBoxObjectListTarget::EndUpdate()
{
    m_freeze.EndUpdate();
}

void CComboBoxObjectListTarget::Clear()
{
    if (m_comboBox)
        m_comboBox->clear();
}

int32_t CComboBoxObjectListTarget::AddEntry(const QString& text, int32_t itemData)
{
    if (!m_comboBox)
        return -1;
    const int32_t count = m_comboBox->count();
    // A sorted box compares the new text with the texts already there; an unsorted one appends at
    // the count.
    const int32_t position =
        m_sorted ? SortedEntryPosition(count, [this](int32_t i) { return m_comboBox->itemText(i); }, text) : count;
    // Must be read before the insertion, which can itself make an entry current.
    const bool hadCurrent = m_comboBox->currentIndex() >= 0;
    m_comboBox->insertItem(position, text, QVariant::fromValue(itemData));
    // The first entry of an empty combo box would otherwise become current.
    if (!hadCurrent && m_comboBox->currentIndex() >= 0)
        m_comboBox->setCurrentIndex(-1);
    return position;
}

void CComboBoxObjectListTarget::Select(int32_t entryIndex)
{
    if (m_comboBox)
        m_comboBox->setCurrentIndex(entryIndex);
}

int32_t CComboBoxObjectListTarget::SelectedEntry() const
{
    return m_comboBox ? m_comboBox->currentIndex() : -1;
}

int32_t CComboBoxObjectListTarget::EntryCount() const
{
    return m_comboBox ? m_comboBox->count() : 0;
}

int32_t CComboBoxObjectListTarget::EntryData(int32_t entryIndex) const
{
    // An index of -1, as SelectedEntry gives without a selection, ends here and yields 0.
    if (!m_comboBox || entryIndex < 0 || entryIndex >= m_comboBox->count())
        return 0;
    return m_comboBox->itemData(entryIndex).toInt();
}
