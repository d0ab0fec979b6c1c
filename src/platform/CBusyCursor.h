#pragma once
// A busy state of one form that nests: the first request to be busy shows
// the busy look, later ones only count, and the normal look comes back when
// as many requests to be no longer busy have come. The busy look is the
// application-wide hourglass (kind 0), the form disabled with the wait
// cursor (kind 1), or both (kind 2, the default). Destroying the object puts
// back the application-wide pointer it found at creation and the form's
// enabled state and cursor it found when it was bound.

#include <QCursor>
#include <QPointer>
#include <QWidget>

#include <cstdint>

class CBusyCursor {
public:
    CBusyCursor();
    ~CBusyCursor();
    CBusyCursor(const CBusyCursor&) = delete;
    CBusyCursor& operator=(const CBusyCursor&) = delete;

    // Binds the form, unless a form was bound or SetBusyCursor ran before.
    void Initialize(QWidget* form);
    // With reset the count goes to 0 first; then one request to be busy, or
    // to be no longer busy.
    void SetBusyCursor(bool setBusy, bool reset = false);
    bool blnBusy() const { return m_blnBusy; }
    int32_t enuBusyCursor() const { return m_enuBusyCursor; }
    int32_t BusyCount() const { return m_busyCount; }
    // Takes kind 0, 1 or 2 while not busy; returns the kind before the call.
    int32_t SetBusyCursorType(int32_t type);
    // With restore, puts back what the object saved; then forgets the form
    // and starts over.
    void Clear(bool restore);

private:
    void MakeBusy();
    void MakeNotBusy();

    QPointer<QWidget> m_form;
    int32_t m_savedPointer = 0;
    bool m_savedEnabled = true;
    bool m_savedHasCursor = false;
    QCursor m_savedCursor;
    bool m_locked = false;
    bool m_blnBusy = false;
    int32_t m_busyCount = 0;
    int32_t m_enuBusyCursor = 2;
};
