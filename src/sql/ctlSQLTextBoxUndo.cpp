// The SQL text box: its own undo and redo, Refresh and ChangeText.
//
// Each point holds the plain text and a selection; the highlighter colours
// a restored text again, so its colours come back with it. Each list keeps
// at most 100 points and drops its oldest on overflow.

#include "ctlSQLTextBox.h"

#include "ctlSQLTextBoxInternal.h"
#include "CSQLTextEdit.h"
#include "IUserInterface.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QStatusBar>

namespace {


void SQLTextBoxPushPoint(std::deque<udtUndoPoint>& points, udtUndoPoint point)
{
    if (static_cast<int32_t>(points.size()) >= ctlSQLTextBox::MaximumUndoPoints)
        points.pop_front();
    points.push_back(std::move(point));
}

bool SQLTextBoxPopPoint(std::deque<udtUndoPoint>& points, udtUndoPoint& point)
{
    point = udtUndoPoint();
    if (points.empty())
        return false;
    point = std::move(points.back());
    points.pop_back();
    return true;
}

} // namespace

void ctlSQLTextBox::PushUndo(const QString& strText, int32_t lngSelStart, int32_t lngSelLength, bool blnClearRedo)
{
    try {
        m_blnDirty = true;
        SQLTextBoxPushPoint(m_undoPoints, {lngSelStart, lngSelLength, strText});
        if (blnClearRedo)
            ClearRedo();
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::PushUndo"));
    }
}

bool ctlSQLTextBox::PopUndo(udtUndoPoint& point)
{
    try {
        return SQLTextBoxPopPoint(m_undoPoints, point);
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::PopUndo"));
        return false;
    }
}

void ctlSQLTextBox::PushRedo(const QString& strText, int32_t lngSelStart, int32_t lngSelLength)
{
    try {
        SQLTextBoxPushPoint(m_redoPoints, {lngSelStart, lngSelLength, strText});
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::PushRedo"));
    }
}

bool ctlSQLTextBox::PopRedo(udtUndoPoint& point)
{
    try {
        return SQLTextBoxPopPoint(m_redoPoints, point);
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::PopRedo"));
        return false;
    }
}

void ctlSQLTextBox::ClearUndo()
{
    m_undoPoints.clear();
}

void ctlSQLTextBox::ClearRedo()
{
    m_redoPoints.clear();
}

// Lays a point's text and selection in under the freeze: no Change, no
// further point.
void ctlSQLTextBox::RestorePoint(const udtUndoPoint& point)
{
    BeginUpdate(m_rtbSQL);
    try {
        SetBoxText(point.strText);
        m_strPreviousText = point.strText;
        SetSelection(point.lngSelStart, point.lngSelLength);
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::RestorePoint"));
    }
    EndUpdate(m_rtbSQL);
    m_rtbSQL->viewport()->update();
}

int32_t ctlSQLTextBox::Undo()
{
    try {
        const CSQLTextBoxBusyState busy(this);
        udtUndoPoint point;
        if (!PopUndo(point)) {
            UserInterface().Beep();
        } else {
            PushRedo(m_rtbSQL->toPlainText(), SelStart(), SelLength());
            RestorePoint(point);
        }
        UpdateStatus();
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::Undo"));
    }
    return 0;
}

int32_t ctlSQLTextBox::Redo()
{
    try {
        const CSQLTextBoxBusyState busy(this);
        udtUndoPoint point;
        if (!PopRedo(point)) {
            UserInterface().Beep();
        } else {
            PushUndo(m_rtbSQL->toPlainText(), SelStart(), SelLength(), false);
            RestorePoint(point);
        }
        UpdateStatus();
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::Redo"));
    }
    return 0;
}

void ctlSQLTextBox::Refresh()
{
    try {
        update();
        if (m_rtbSQL)
            m_rtbSQL->viewport()->update();
        if (m_sbrStatus)
            m_sbrStatus->update();
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::Refresh"));
    }
}

void ctlSQLTextBox::ChangeText(const QString& strText, bool blnSetUndo)
{
    try {
        BeginUpdate(m_rtbSQL);
        try {
            if (blnSetUndo)
                PushUndo(m_rtbSQL->toPlainText(), SelStart(), SelLength(), true);
            QString boxText = strText;
            boxText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            boxText.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            // Laying the text in colours it whole.
            SetBoxText(boxText);
            m_strPreviousText = m_rtbSQL->toPlainText();
            PropertyChangedNotify(QStringLiteral("Text"));
        } catch (...) {
            ReportFailure(QStringLiteral("ctlSQLTextBox::ChangeText"));
        }
        EndUpdate(m_rtbSQL);
        UpdateStatus();
        // One Change for the one replacement, so the host hears of text it
        // did not type (the stored-procedure editor's caption follows it).
        Q_EMIT Change();
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::ChangeText"));
    }
}
