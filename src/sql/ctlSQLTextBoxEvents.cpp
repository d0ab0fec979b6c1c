// The SQL text box: keys, mouse, focus, selection and change handling. Every
// event goes to the host first; the control then reads back what the host
// left in the arguments.

#include "ctlSQLTextBox.h"

#include "CSQLTextEdit.h"
#include "CToolTip.h"
#include "IUserInterface.h"
#include "modInputCodes.h"
#include "modWriteLogUtilities.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCursor>

namespace {

// The key code and shift state of a key event; Backtab is Tab with Shift.
void SQLTextBoxKeyOf(const QKeyEvent* event, int& keyCode, int& shift)
{
    keyCode = event->key();
    shift = ShiftState(event->modifiers());
    if (keyCode == Qt::Key_Backtab) {
        keyCode = Qt::Key_Tab;
        shift |= 1;
    }
}

// The keys the control handles itself while the box is not locked.
bool IsSQLTextBoxCommandKey(int keyCode, int shift)
{
    if (keyCode == Qt::Key_Tab)
        return shift == 0 || shift == 1;
    if (keyCode == Qt::Key_F5)
        return shift == 0;
    if (shift == 2)
        return keyCode == Qt::Key_Z || keyCode == Qt::Key_Y || keyCode == Qt::Key_F || keyCode == Qt::Key_H;
    return false;
}

} // namespace

bool ctlSQLTextBox::eventFilter(QObject* watched, QEvent* event)
{
    try {
        if (!m_rtbSQL)
            return false;
        if (watched == m_rtbSQL) {
            switch (event->type()) {
            case QEvent::ShortcutOverride: {
                // Our own keys reach the box as key presses: no dialog or
                // application shortcut takes them first.
                int keyCode = 0;
                int shift = 0;
                SQLTextBoxKeyOf(static_cast<QKeyEvent*>(event), keyCode, shift);
                if (!Locked() && IsSQLTextBoxCommandKey(keyCode, shift)) {
                    event->accept();
                    return true;
                }
                return false;
            }
            case QEvent::KeyPress:
                return rtbSQL_KeyDown(static_cast<QKeyEvent*>(event));
            case QEvent::KeyRelease:
                return rtbSQL_KeyUp(static_cast<QKeyEvent*>(event));
            case QEvent::FocusIn:
                rtbSQL_GotFocus();
                return false;
            case QEvent::FocusOut:
                rtbSQL_LostFocus();
                return false;
            case QEvent::ContextMenu:
                return true;
            default:
                return false;
            }
        }
        if (watched == m_rtbSQL->viewport()) {
            switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::MouseButtonRelease:
                return rtbSQL_Mouse(static_cast<QMouseEvent*>(event));
            case QEvent::ContextMenu:
                return true;
            default:
                return false;
            }
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::eventFilter"));
        return false;
    }
}

// True when the key is used up (the box does not see it).
bool ctlSQLTextBox::rtbSQL_KeyDown(QKeyEvent* event)
{
    try {
        int intKeyCode = 0;
        int intShift = 0;
        SQLTextBoxKeyOf(event, intKeyCode, intShift);
        Q_EMIT KeyDown(intKeyCode, intShift);
        if (intKeyCode == 0)
            return true;
        if (!Locked()) {
            if (intKeyCode == Qt::Key_Tab) {
                HandleSQLTabKeyDown(intKeyCode, intShift);
                if (intKeyCode == 0)
                    return true;
            } else if (intShift == 0 && intKeyCode == Qt::Key_F5) {
                FormatSQLText();
                return true;
            } else if (intShift == 2) {
                switch (intKeyCode) {
                case Qt::Key_Z: Undo(); return true;
                case Qt::Key_Y: Redo(); return true;
                case Qt::Key_F: ShowDialog(true); return true;
                case Qt::Key_H: ShowDialog(false); return true;
                default: break;
                }
            }
        }

        // The character the key types: Ctrl with a printable key types none
        // (Ctrl with Alt is AltGr, which types its character).
        const QString typed = event->key() == Qt::Key_Backtab ? QStringLiteral("\t") : event->text();
        const int character = typed.isEmpty() ? 0 : typed.at(0).unicode();
        const Qt::KeyboardModifiers modifiers = event->modifiers();
        const bool controlAlone = (modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier);
        if (character == 0 || (controlAlone && character >= 32))
            return false;
        int intCharacter = character;
        Q_EMIT KeyPress(intCharacter);
        CloseToolTip();
        if (intCharacter == 0)
            return true;
        if (intCharacter != character) {
            // The host typed another character in place of this one.
            if (!Locked() && m_rtbSQL->RoomFor(1) > 0) {
                QTextCursor cursor = m_rtbSQL->textCursor();
                cursor.insertText(QString(QChar(intCharacter)));
                m_rtbSQL->setTextCursor(cursor);
            } else if (!Locked()) {
                UserInterface().Beep();
            }
            return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::rtbSQL_KeyDown"));
        return false;
    }
}

bool ctlSQLTextBox::rtbSQL_KeyUp(QKeyEvent* event)
{
    try {
        int intKeyCode = 0;
        int intShift = 0;
        SQLTextBoxKeyOf(event, intKeyCode, intShift);
        Q_EMIT KeyUp(intKeyCode, intShift);
        if (intKeyCode == Qt::Key_Menu)
            ShowRightClickMenu(0, 0);
        return intKeyCode == 0;
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::rtbSQL_KeyUp"));
        return false;
    }
}

bool ctlSQLTextBox::rtbSQL_Mouse(QMouseEvent* event)
{
    try {
        const QEvent::Type type = event->type();
        int intButton = MouseButtonCode(type == QEvent::MouseMove ? event->buttons() : event->button());
        int intShift = ShiftState(event->modifiers());
        const QPoint at = event->position().toPoint();
        int x = at.x();
        int y = at.y();
        if (type == QEvent::MouseMove) {
            Q_EMIT MouseMove(intButton, intShift, x, y);
            return false;
        }
        if (type == QEvent::MouseButtonRelease) {
            Q_EMIT MouseUp(intButton, intShift, x, y);
            if (intButton == 0)
                return true;
            CloseToolTip();
            if (intShift == 0 && intButton == 2)
                ShowRightClickMenu(x, y);
            return false;
        }
        Q_EMIT MouseDown(intButton, intShift, x, y);
        if (intButton == 0)
            return true;
        CloseToolTip();
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::rtbSQL_Mouse"));
        return false;
    }
}

void ctlSQLTextBox::rtbSQL_GotFocus()
{
    UpdateStatus();
}

void ctlSQLTextBox::rtbSQL_LostFocus()
{
    CloseToolTip();
}

void ctlSQLTextBox::CloseToolTip()
{
    try {
        if (m_clsToolTip)
            m_clsToolTip->Destroy();
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::CloseToolTip"));
    }
}

void ctlSQLTextBox::rtbSQL_Change()
{
    try {
        Q_EMIT Change();
        CloseToolTip();
        // The edited lines are coloured already: the highlighter works as
        // the document changes, before this handler runs.
        if (!m_blnSettingText)
            PushUndo(m_strPreviousText, SelStart(), SelLength(), true);
        m_strPreviousText = m_rtbSQL->toPlainText();
        UpdateStatus();
        if (m_checkSpeedAfterChange) {
            m_checkSpeedAfterChange = false;
            CheckFormatSpeed();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::rtbSQL_Change"));
    }
}

void ctlSQLTextBox::rtbSQL_SelChange()
{
    try {
        const QTextCursor cursor = m_rtbSQL->textCursor();
        const int32_t start = static_cast<int32_t>(cursor.selectionStart());
        const int32_t end = static_cast<int32_t>(cursor.selectionEnd());
        // The box tells a moved caret and a changed selection apart; the
        // host hears of one change.
        if (start == m_lastSelStart && end == m_lastSelEnd)
            return;
        m_lastSelStart = start;
        m_lastSelEnd = end;
        Q_EMIT SelChange();
        CloseToolTip();
        UpdateStatus();
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::rtbSQL_SelChange"));
    }
}
