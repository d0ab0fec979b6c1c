#pragma once
// Shared by the files of the SQL text box; not for use outside them.

#include "CBusyCursor.h"

#include <QPointer>
#include <QWidget>

// The host's busy state around Undo, Redo and the find requests: the
// control's window disabled with the hourglass. Qt takes the focus from a
// disabled widget, so the editing surface gets it back at the end when it
// had it at the start.
class CSQLTextBoxBusyState {
public:
    CSQLTextBoxBusyState(QWidget* control, QWidget* box) : m_box(box), m_hadFocus(box && box->hasFocus())
    {
        m_busy.Initialize(control ? control->window() : nullptr);
        m_busy.SetBusyCursor(true);
    }
    ~CSQLTextBoxBusyState()
    {
        m_busy.SetBusyCursor(false);
        if (m_hadFocus && m_box)
            m_box->setFocus(Qt::OtherFocusReason);
    }
    CSQLTextBoxBusyState(const CSQLTextBoxBusyState&) = delete;
    CSQLTextBoxBusyState& operator=(const CSQLTextBoxBusyState&) = delete;

private:
    CBusyCursor m_busy;
    QPointer<QWidget> m_box;
    bool m_hadFocus;
};
