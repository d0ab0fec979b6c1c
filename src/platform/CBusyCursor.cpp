// The nested busy state of a form.

#include "CBusyCursor.h"

#include "IUserInterface.h"
#include "modDialogControls.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

namespace {

// Counts nested busy requests for one form and changes the look only at the two ends of the nest.
// SetBusyCursor hands over to MakeBusy or MakeNotBusy, which use the kind tests below to decide
// whether the pointer, the form or both change. The constructor and Initialize record the state
// that Clear puts back on destruction. Binding a form and the first SetBusyCursor both lock the
// object, so the form cannot be swapped during a nest; Clear lifts the lock.
constexpr int32_t kApplicationPointer = 0;
constexpr int32_t kFormLook = 1;

// Both tests are written as exclusions, so kind 2 passes each of them and gets both looks.
bool ActsOnPointer(int32_t kind) { return kind != kFormLook; }
bool ActsOnForm(int32_t kind) { return kind != kApplicationPointer; }

} // namespace

CBusyCursor::CBusyCursor()
{
    try {
        Clear(false);
        // Read after Clear, which sets the saved pointer to 0.
        m_savedPointer = UserInterface().MousePointer();
    } catch (...) {
        ReportFailure(QStringLiteral("CBusyCursor::Class_Initialize"));
    }
}

CBusyCursor::~CBusyCursor()
{
    try {
        Clear(true);
    } catch (...) {
        ReportFailure(QStringLiteral("CBusyCursor::Class_Terminate"));
    }
}

void CBusyCursor::Clear(bool restore)
{
    try {
        if (restore) {
            SetScreenMousePointer(m_savedPointer);
            if (m_form) {
                // Enabling comes before the focus step, because a disabled widget cannot take the
                // focus.
                m_form->setEnabled(m_savedEnabled);
                if (m_savedEnabled)
                    RestoreBusyFocus(m_form);
                if (m_savedHasCursor)
                    m_form->setCursor(m_savedCursor);
                else
                    m_form->unsetCursor();
            }
        }
        m_form = nullptr;
        m_locked = false;
        m_savedPointer = 0;
        m_savedEnabled = true;
        m_savedHasCursor = false;
        m_savedCursor = QCursor();
        m_enuBusyCursor = 2;
        m_blnBusy = false;
        m_busyCount = 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CBusyCursor::Clear"));
    }
}

void CBusyCursor::Initialize(QWidget* form)
{
    try {
        if (m_locked)
            return;
        m_form = form;
        if (form) {
            m_savedEnabled = form->isEnabled();
            // The attribute tells a cursor set on the form itself from an inherited one, which
            // cursor() would also return; without one of its own, the form is later unset.
            m_savedHasCursor = form->testAttribute(Qt::WA_SetCursor);
            if (m_savedHasCursor)
                m_savedCursor = form->cursor();
            m_locked = true;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CBusyCursor::Initialize"));
    }
}

void CBusyCursor::SetBusyCursor(bool setBusy, bool reset)
{
    try {
        m_locked = true;
        // Reset with a busy request starts a new nest at 1 and applies the look again. Reset with
        // a not-busy request takes the count from 0 to -1, which still restores the normal look
        // and is then held at 0.
        if (reset) {
            m_blnBusy = false;
            m_busyCount = 0;
        }
        if (setBusy)
            MakeBusy();
        else
            MakeNotBusy();
    } catch (...) {
        ReportFailure(QStringLiteral("CBusyCursor::SetBusyCursor"));
    }
}

void CBusyCursor::MakeBusy()
{
    try {
        if (m_blnBusy) {
            ++m_busyCount;
            return;
        }
        m_blnBusy = true;
        m_busyCount = 1;
        if (ActsOnPointer(m_enuBusyCursor))
            SetScreenMousePointer(vbHourglass);
        if (ActsOnForm(m_enuBusyCursor) && m_form) {
            // A form that is already disabled is passed over, since disabling takes the focus
            // away.
            if (m_form->isEnabled())
                RememberBusyFocus(m_form);
            m_form->setEnabled(false);
            m_form->setCursor(Qt::WaitCursor);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CBusyCursor::MakeBusy"));
    }
}

void CBusyCursor::MakeNotBusy()
{
    try {
        --m_busyCount;
        if (m_busyCount <= 0) {
            m_blnBusy = false;
            if (ActsOnPointer(m_enuBusyCursor))
                SetScreenMousePointer(vbDefault);
            if (ActsOnForm(m_enuBusyCursor) && m_form) {
                m_form->setEnabled(true);
                m_form->unsetCursor();
                RestoreBusyFocus(m_form);
            }
        }
        if (m_busyCount < 0)
            m_busyCount = 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CBusyCursor::MakeNotBusy"));
    }
}

int32_t CBusyCursor::SetBusyCursorType(int32_t type)
{
    const int32_t previous = m_enuBusyCursor;
    try {
        // The kind is fixed while busy because MakeNotBusy undoes the look by kind: going from 1
        // to 0 in between would leave the form disabled.
        if (!m_blnBusy && type >= 0 && type <= 2)
            m_enuBusyCursor = type;
    } catch (...) {
        ReportFailure(QStringLiteral("CBusyCursor::SetBusyCursorType"));
    }
    return previous;
}
