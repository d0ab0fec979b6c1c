// The SQL text box: Tab and Shift+Tab, and the status bar.

#include "ctlSQLTextBox.h"

#include "CSQLTextEdit.h"
#include "IUserInterface.h"
#include "modEditControlUtilities.h"
#include "modWriteLogUtilities.h"

#include <QLabel>

void ctlSQLTextBox::HandleSQLTabKeyDown(int& intKeyCode, int& intShift)
{
    // Setting intKeyCode to 0 tells rtbSQL_KeyDown that the key is used up. In a locked box, or
    // with any other shift state, the code stays as it is and the key goes on.
    try {
        if (Locked())
            return;
        if (intShift == 0) {
            // The undo point is taken first because the indent changes the text it has to hold.
            // The redo points are cleared only once the indent has really happened.
            PushUndo(m_rtbSQL->toPlainText(), SelStart(), SelLength(), false);
            if (IndentSelectedRichTextBoxText(m_rtbSQL)) {
                ClearRedo();
                // The indent is one undo step of its own: the next edit
                // records the indented text.
                m_strPreviousText = m_rtbSQL->toPlainText();
            } else {
                udtUndoPoint dropped;
                // Nothing was indented, so the point is taken back before the tab is typed.
                // setSelText is an ordinary edit with an undo point of its own, and one key press
                // would otherwise count as two steps.
                PopUndo(dropped);
                // A typed tab is the user's input: it keeps to the limit.
                if (m_rtbSQL->RoomFor(1) > 0)
                    setSelText(QStringLiteral("\t"));
                else
                    UserInterface().Beep();
            }
            intKeyCode = 0;
            UpdateStatus();
        } else if (intShift == 1) {
            PushUndo(m_rtbSQL->toPlainText(), SelStart(), SelLength(), false);
            if (UnIndentSelectedRichTextBoxText(m_rtbSQL)) {
                ClearRedo();
                m_strPreviousText = m_rtbSQL->toPlainText();
            } else {
                udtUndoPoint dropped;
                // Nothing could be unindented: without this, the next Undo would appear to do
                // nothing. The key is still used up below.
                PopUndo(dropped);
            }
            intKeyCode = 0;
            UpdateStatus();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::HandleSQLTabKeyDown"));
    }
}

void ctlSQLTextBox::UpdateStatus()
{
    try {
        if (!m_blnShowStatus || !m_rtbSQL)
            return;
        // Lines and columns are counted from 0 and shown from 1. With a selection, the line is
        // that of its start.
        const int32_t line = GetRichTextBoxLineNumber(m_rtbSQL, SelStart()) + 1;
        StatusPanel(QStringLiteral("Line"))
            ->setText(QStringLiteral("Line ") + QString::number(line) + QStringLiteral(" of ")
                      + QString::number(GetRichTextBoxLineCount(m_rtbSQL)));
        StatusPanel(QStringLiteral("Column"))
            ->setText(QStringLiteral("Column ") + QString::number(GetRichTextBoxColumnNumber(m_rtbSQL) + 1));
        // These counts change with each push and pop, which is why the Tab handling calls this
        // method itself after its own.
        StatusPanel(QStringLiteral("Undo"))
            ->setText(QStringLiteral("Undo (") + QString::number(lngUndoPointCount()) + QLatin1Char(')'));
        StatusPanel(QStringLiteral("Redo"))
            ->setText(QStringLiteral("Redo (") + QString::number(lngRedoPointCount()) + QLatin1Char(')'));
        StatusPanel(QStringLiteral("CharacterCount"))
            ->setText(GetEditControlTextLength(m_rtbSQL, false) + QStringLiteral(" of ")
                      + QString::number(MaxLength()) + QStringLiteral(" characters"));
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::UpdateStatus"));
    }
}
