// The nested widget freeze: no repaints and no signals until the outermost end.
#include "CWidgetUpdateFreeze.h"

CWidgetUpdateFreeze::CWidgetUpdateFreeze(QWidget* widget) : m_widget(widget) {}

CWidgetUpdateFreeze::~CWidgetUpdateFreeze()
{
    if (m_updateCount > 0) {
        m_updateCount = 1;
        EndUpdate();
    }
}

void CWidgetUpdateFreeze::BeginUpdate()
{
    if (!m_widget)
        return;
    if (++m_updateCount == 1) {
        m_updatesWereEnabled = m_widget->updatesEnabled();
        m_widget->setUpdatesEnabled(false);
        m_signalsWereBlocked = m_widget->blockSignals(true);
    }
}

void CWidgetUpdateFreeze::EndUpdate()
{
    if (m_updateCount <= 0)
        return;
    if (--m_updateCount > 0)
        return;
    // The widget may have gone while frozen: then there is nothing to give
    // back.
    if (!m_widget)
        return;
    m_widget->blockSignals(m_signalsWereBlocked);
    m_widget->setUpdatesEnabled(m_updatesWereEnabled);
    m_widget->update();
}
