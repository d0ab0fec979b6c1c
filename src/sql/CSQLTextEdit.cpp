// The SQL text box's editing surface: no own undo or context menu, a limit on direct input.
#include "CSQLTextEdit.h"

#include "IUserInterface.h"
#include "modWriteLogUtilities.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

#include <algorithm>

CSQLTextEdit::CSQLTextEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setUndoRedoEnabled(false);
    // The SQL text box shows its own menu; Qt's must neither show nor pass
    // the request up to the host.
    setContextMenuPolicy(Qt::PreventContextMenu);
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(false);
}

int32_t CSQLTextEdit::RoomFor(int32_t length) const
{
    if (m_maxLength <= 0)
        return length;
    const QTextCursor cursor = textCursor();
    const int32_t selected = static_cast<int32_t>(cursor.selectionEnd() - cursor.selectionStart());
    // The document counts one character more than the text (its end mark).
    const int32_t current = static_cast<int32_t>(document()->characterCount()) - 1;
    return std::clamp(m_maxLength - (current - selected), 0, length);
}

void CSQLTextEdit::keyPressEvent(QKeyEvent* event)
{
    try {
        const QString typed = event->text();
        const Qt::KeyboardModifiers modifiers = event->modifiers();
        // Ctrl with Alt is AltGr, which types.
        const bool command = ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier))
            || (modifiers & Qt::MetaModifier);
        const bool typesText = !isReadOnly() && !typed.isEmpty() && typed.at(0).isPrint() && !command;
        const bool typesLineBreak = !isReadOnly()
            && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            && !(event->modifiers() & Qt::ControlModifier);
        if ((typesText || typesLineBreak) && RoomFor(1) < 1) {
            UserInterface().Beep();
            event->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    } catch (...) {
        ReportFailure(QStringLiteral("CSQLTextEdit::keyPressEvent"));
    }
}

void CSQLTextEdit::insertFromMimeData(const QMimeData* source)
{
    try {
        if (!source || isReadOnly() || !source->hasText())
            return;
        QString text = source->text();
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        const int32_t room = RoomFor(static_cast<int32_t>(text.size()));
        if (room < text.size()) {
            UserInterface().Beep();
            text.truncate(room);
            // Never leave half of a surrogate pair behind.
            if (!text.isEmpty() && text.back().isHighSurrogate())
                text.chop(1);
        }
        if (text.isEmpty())
            return;
        QTextCursor cursor = textCursor();
        cursor.insertText(text);
        setTextCursor(cursor);
        ensureCursorVisible();
    } catch (...) {
        ReportFailure(QStringLiteral("CSQLTextEdit::insertFromMimeData"));
    }
}
