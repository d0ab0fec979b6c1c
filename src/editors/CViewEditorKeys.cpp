// The view editor's form-level keys over the key preview.
#include "CViewEditorKeys.h"

#include "CKeyPreview.h"
#include "IViewEditorFrame.h"
#include "modInputCodes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

CViewEditorKeys::CViewEditorKeys(IViewEditorFrame& frame) : m_frame(frame) {}

CViewEditorKeys::~CViewEditorKeys() = default;

// Keys reach this object through the three callbacks given to CKeyPreview, so none arrive before
// this call. The last callback clears the held shift state and returns false, so it claims no key.
void CViewEditorKeys::Wire()
{
    m_keys = std::make_unique<CKeyPreview>(
        m_frame.dialog, [this](QKeyEvent* event) { return Form_KeyDown(event); },
        [this](const QKeyEvent* event) { return WouldConsume(event); },
        [this](QKeyEvent*) {
            m_frame.intShiftState = 0;
            return false;
        });
}

// Tells in advance whether a key is taken, without acting on it. The Ctrl+S and Alt+Enter tests
// must stay the same as those in Form_KeyDown.
bool CViewEditorKeys::WouldConsume(const QKeyEvent* event) const
{
    const int16_t shift = ShiftState(event->modifiers());
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && shift == vbAltMask)
        return true;
    if (key == Qt::Key_S && shift == vbCtrlMask && m_frame.sqlTabShown())
        return true;
    return m_frame.controlKeyDown(event, true);
}

// Returns true when the key has been dealt with. The masks are compared for equality, so
// Ctrl+Alt+Enter is not Alt+Enter and falls through to controlKeyDown. A failure is logged and
// gives false.
bool CViewEditorKeys::Form_KeyDown(QKeyEvent* event)
{
    try {
        // Stored before any branch returns, so even a key handled here leaves its state behind.
        m_frame.intShiftState = KeyShiftState(*event, true);
        const int16_t shift = ShiftState(event->modifiers());
        const int key = event->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter && shift == vbAltMask) {
            m_frame.dialog->ToggleMaximized();
            return true;
        }
        if (key == Qt::Key_S && shift == vbCtrlMask && m_frame.sqlTabShown()) {
            m_frame.validateSQLSyntax();
            return true;
        }
        if (key == Qt::Key_Escape && shift == 0) {
            m_frame.dialog->btnCancel_Click();
            return true;
        }
        if (enter && shift == 0) {
            QWidget* focused = QApplication::focusWidget();
            if (m_frame.takesEnter(focused))
                return false;
            // OK itself is the default button.
            QPushButton* pressed = qobject_cast<QPushButton*>(focused);
            // Focus on a disabled button, on another kind of widget or on nothing at all ends in
            // OK.
            if (pressed != nullptr && pressed->isEnabled())
                pressed->click();
            else
                m_frame.dialog->btnOK_Click();
            return true;
        }
        return m_frame.controlKeyDown(event, false);
    } catch (...) {
        m_frame.logFailure(QStringLiteral("Form_KeyDown"));
    }
    return false;
}
