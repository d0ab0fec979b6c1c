#pragma once
// The nested freeze the list adapters share: while frozen a widget neither
// repaints nor emits signals (blocked as a QSignalBlocker would, but safe
// should the widget go away while frozen); the outermost end gives back what
// the widget had and repaints it once.

#include <QPointer>
#include <QWidget>

class CWidgetUpdateFreeze {
public:
    explicit CWidgetUpdateFreeze(QWidget* widget);
    // Never leaves the widget frozen.
    ~CWidgetUpdateFreeze();
    CWidgetUpdateFreeze(const CWidgetUpdateFreeze&) = delete;
    CWidgetUpdateFreeze& operator=(const CWidgetUpdateFreeze&) = delete;

    void BeginUpdate();
    void EndUpdate();

private:
    QPointer<QWidget> m_widget;
    int m_updateCount = 0;
    bool m_updatesWereEnabled = true;
    bool m_signalsWereBlocked = false;
};
