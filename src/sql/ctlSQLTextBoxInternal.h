#pragma once
// Shared by the files of the SQL text box; not for use outside them.

#include "CBusyCursor.h"

#include <QPointer>
#include <QWidget>

// The host's busy state around Undo, Redo and the find requests: the
// control's window disabled with the hourglass. The busy state gives the
// focus widget back when the window is enabled again.
class CSQLTextBoxBusyState {
public:
    explicit CSQLTextBoxBusyState(QWidget* control)
    {
        m_busy.Initialize(control ? control->window() : nullptr);
        m_busy.SetBusyCursor(true);
    }
    ~CSQLTextBoxBusyState() { m_busy.SetBusyCursor(false); }
    CSQLTextBoxBusyState(const CSQLTextBoxBusyState&) = delete;
    CSQLTextBoxBusyState& operator=(const CSQLTextBoxBusyState&) = delete;

private:
    CBusyCursor m_busy;
};
