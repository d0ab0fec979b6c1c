#include "CComboBoxListTarget.h"

#include <QComboBox>

CComboBoxListTarget::CComboBoxListTarget(QComboBox* comboBox) : m_comboBox(comboBox) {}

CComboBoxListTarget::~CComboBoxListTarget()
{
    // Never leave the combo box frozen.
    if (m_updateCount > 0) {
        m_updateCount = 1;
        EndUpdate();
    }
}

void CComboBoxListTarget::BeginUpdate()
{
    if (!m_comboBox)
        return;
    if (++m_updateCount == 1) {
        m_updatesWereEnabled = m_comboBox->updatesEnabled();
        m_comboBox->setUpdatesEnabled(false);
        m_signalsWereBlocked = m_comboBox->blockSignals(true);
    }
}

void CComboBoxListTarget::EndUpdate()
{
    if (m_updateCount <= 0)
        return;
    if (--m_updateCount > 0)
        return;
    // The combo box may have gone while frozen: then there is nothing to
    // give back.
    if (!m_comboBox)
        return;
    m_comboBox->blockSignals(m_signalsWereBlocked);
    m_comboBox->setUpdatesEnabled(m_updatesWereEnabled);
    m_comboBox->update();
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
