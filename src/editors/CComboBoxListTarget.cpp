// A combo box as the data-type list a naming convention fills, frozen while it is filled.
#include "CComboBoxListTarget.h"

#include <QComboBox>

CComboBoxListTarget::CComboBoxListTarget(QComboBox* comboBox) : m_comboBox(comboBox), m_freeze(comboBox) {}

void CComboBoxListTarget::BeginUpdate()
{
    m_freeze.BeginUpdate();
}

void CComboBoxListTarget::EndUpdate()
{
    m_freeze.EndUpdate();
}

void CComboBoxListTarget::Clear()
{
    if (m_comboBox)
        m_comboBox->clear();
}

void CComboBoxListTarget::AddEntry(const QString& text, int32_t itemData)
{
    if (!m_comboBox)
        return;
    const int current = m_comboBox->currentIndex();
    m_comboBox->addItem(text, QVariant::fromValue(itemData));
    // The first entry of an empty combo box would otherwise become current.
    if (m_comboBox->currentIndex() != current)
        m_comboBox->setCurrentIndex(current);
}

void CComboBoxListTarget::Select(int32_t entryIndex)
{
    if (m_comboBox)
        m_comboBox->setCurrentIndex(entryIndex);
}
