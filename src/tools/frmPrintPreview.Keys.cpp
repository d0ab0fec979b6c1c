// The print preview's keys and mouse wheel: zoom, page and scroll keys, and the wheel's scrolling and zoom.
#include "frmPrintPreview.h"
#include "ui_frmPrintPreview.h"

#include "modPrintLayout.h"
#include "modWriteLogUtilities.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

using printlayout::RoundEven;

// Turns key presses and wheel turns in the window into zooming, paging, scrolling and printing.
// eventFilter gets an event ahead of the control it is meant for and passes keys to HandleKeyDown,
// which tries the zoom keys, then the scroll and page keys, then Ctrl+P and Ctrl+U. A consumed key
// stops there, while other keys go on to the control; wheel events stop at the filter. The filter
// also triggers the painting of the sheet's shadow and keeps m_blnPageBoxHasFocus, which leaves
// the arrow and page keys to the page box during editing.
bool frmPrintPreview::eventFilter(QObject* watched, QEvent* event)
{
    Ui::frmPrintPreview& ui = *m_ui;
    switch (event->type()) {
    case QEvent::KeyPress: {
        // A key reaches the focused control first, then its parents: act once.
        QWidget* focus = QApplication::focusWidget();
        if (watched != (focus && isAncestorOf(focus) ? static_cast<QObject*>(focus) : this))
            break;
        auto* key = static_cast<QKeyEvent*>(event);
        if (HandleKeyDown(key->key(), key->modifiers()))
            return true;
        break;
    }
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // A turn with no vertical part falls back to the horizontal one, because Qt can report a
        // wheel turn with Alt held as horizontal.
        const int delta = wheel->angleDelta().y() != 0 ? wheel->angleDelta().y() : wheel->angleDelta().x();
        HandleMouseWheelEvent(delta, wheel->modifiers(), wheel->buttons());
        return true;
    }
    case QEvent::Paint:
        // The view area's grey is filled before this: the shadow goes on it.
        if (watched == ui.fraView)
            DrawDropShadow();
        break;
    case QEvent::FocusIn:
        if (watched == ui.txtPage) {
            m_blnPageBoxHasFocus = true;
            // Selecting is put off until the event loop runs again: a mouse click that gives the
            // focus also places the cursor, which would undo a selection made here.
            QTimer::singleShot(0, ui.txtPage, &QLineEdit::selectAll);
        }
        break;
    case QEvent::FocusOut:
        if (watched == ui.txtPage) {
            // Cleared before the check, which may open a message box.
            m_blnPageBoxHasFocus = false;
            ValidatePageNumber();
        }
        break;
    default:
        break;
    }
    return CDialogForm::eventFilter(watched, event);
}

bool frmPrintPreview::HandleKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    try {
        // The mask drops the keypad flag, so arrows on the numeric keypad count as keys without a
        // modifier.
        const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        const bool ctrlAlone = held == Qt::ControlModifier;
        const bool noModifier = held == Qt::NoModifier;
        // The result is not needed. Ctrl+PageUp zooms here and then reaches the scroll handler,
        // which can mark it consumed but turns no page, since paging asks for no modifier.
        HandleZoomKeyDown(key, ctrlAlone);
        bool consumed = false;
        HandleScrollKeyDown(key, ctrlAlone, noModifier, consumed);
        if (ctrlAlone && key == Qt::Key_P && m_ui->btnPrint->isEnabled()) {
            PrintDatabaseSchema();
            consumed = true;
        } else if (ctrlAlone && key == Qt::Key_U && m_ui->btnPrintSetup->isEnabled()) {
            btnPrintSetup_Click();
            consumed = true;
        }
        return consumed;
    } catch (...) {
        LogFailure(QStringLiteral("Form_KeyDown"));
        return false;
    }
}

bool frmPrintPreview::HandleZoomKeyDown(int key, bool ctrlAlone)
{
    if (!ctrlAlone)
        return false;
    switch (key) {
    case Qt::Key_PageUp:
        btnZoomIn_Click();
        return true;
    case Qt::Key_PageDown:
        btnZoomOut_Click();
        return true;
    case Qt::Key_Home:
        // Always rendered anew at level 0.
        m_intPreviewZoomLevel = 1;
        btnZoomIn_Click();
        return true;
    case Qt::Key_End:
        // Zoom does nothing when the level stays the same. Starting from 2 makes the step to 3 a
        // real change, so the page is rendered even if level 3 was already showing.
        m_intPreviewZoomLevel = 2;
        btnZoomOut_Click();
        return true;
    default:
        return false;
    }
}

bool frmPrintPreview::HandleScrollKeyDown(int key, bool ctrlAlone, bool noModifier, bool& consumed)
{
    Ui::frmPrintPreview& ui = *m_ui;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        break;
    default:
        return false;
    }
    // In the page box these keys edit the text.
    if (m_blnPageBoxHasFocus)
        return false;
    // Set before looking at modifiers or bars, so outside the page box these eight keys never
    // reach a control, even when there is nothing to scroll.
    consumed = true;
    const auto moveBack = [ctrlAlone](QScrollBar* bar) {
        if (bar->isVisible())
            bar->setValue(ctrlAlone ? bar->minimum() : std::max(bar->minimum(), bar->value() - bar->pageStep()));
    };
    const auto moveOn = [ctrlAlone](QScrollBar* bar) {
        if (bar->isVisible())
            bar->setValue(ctrlAlone ? bar->maximum() : std::min(bar->maximum(), bar->value() + bar->pageStep()));
    };
    switch (key) {
    case Qt::Key_Up:
        moveBack(ui.vsbScroll);
        break;
    case Qt::Key_Left:
        moveBack(ui.hsbScroll);
        break;
    case Qt::Key_Down:
        moveOn(ui.vsbScroll);
        break;
    case Qt::Key_Right:
        moveOn(ui.hsbScroll);
        break;
    case Qt::Key_PageUp:
        // The key bypasses the button, so the button's state is checked here; on page 1 it is
        // disabled and the key does nothing.
        if (noModifier && ui.btnPrevious->isEnabled())
            btnPrevious_Click();
        break;
    case Qt::Key_PageDown:
        if (noModifier && ui.btnNext->isEnabled())
            btnNext_Click();
        break;
    case Qt::Key_Home:
        if (noModifier && ui.btnFirst->isEnabled())
            btnFirst_Click();
        break;
    case Qt::Key_End:
        if (noModifier && ui.btnLast->isEnabled())
            btnLast_Click();
        break;
    default:
        break;
    }
    return true;
}

void frmPrintPreview::HandleMouseWheelEvent(int delta, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    if (delta == 0)
        return;
    // A wheel notch is 120. Turning it away from the user gives -120 / 120 = -1, which scrolls up
    // one small step or lowers the zoom level by one, which is zooming in.
    const int32_t steps = RoundEven(-delta / 120.0);
    const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool noButton = buttons == Qt::NoButton;
    const auto scroll = [steps](QScrollBar* bar) {
        if (bar->isVisible())
            bar->setValue(std::clamp(bar->value() + bar->singleStep() * steps, bar->minimum(), bar->maximum()));
    };
    if (noButton && held == Qt::ShiftModifier)
        scroll(m_ui->hsbScroll);
    else if (noButton && held == Qt::ControlModifier)
        Zoom(m_intPreviewZoomLevel + steps);
    else
        scroll(m_ui->vsbScroll);
}
