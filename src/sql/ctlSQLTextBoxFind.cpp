// The SQL text box: Find, and find and replace through the platform's
// dialog. The search works on texts: the find text always matches
// literally, and a replacement goes in exactly as written (the text is
// sliced around each hit; no user text reaches a regular-expression
// replacement, which would read "$1" or "\1").

#include "ctlSQLTextBox.h"

#include "ctlSQLTextBoxInternal.h"
#include "CFindReplaceDialog.h"
#include "CSQLTextEdit.h"
#include "CToolTip.h"
#include "IUserInterface.h"
#include "modEditControlUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QTextCursor>

using textconstants::CRLF;

namespace {

// The answer to a find request that gave no hit, which includes a user who declined to restart
// from the top, as FindNext returns false for both.
void SQLTextBoxNotFound()
{
    MsgBox(QStringLiteral("Search text not found."), vbInformation, QStringLiteral("Not Found"));
}

} // namespace

// ---- Over texts ------------------------------------------------------------

void ctlSQLTextBox::SetupRegularExpression(std::unique_ptr<CRegExp>& regExp, const QString& findText,
                                           bool matchCase, bool wholeWord)
{
    // Builds the one expression that FindNext, ReplaceAll and Find all search with, so that a hit
    // means the same in each of them. Callers test regExp for null afterwards, because a failure
    // is reported here and not passed on.
    try {
        // The find text is escaped before the word conditions are put around it: the other way
        // round, the conditions would be escaped too and be searched for as text. The conditions
        // take up no characters, so a hit is as long as the find text itself. They look only at
        // the neighbours: "id" is found in "id_1 id" at 5 and not at 0, and "(x" is not found in
        // "f(x" because an f stands before it.
        QString pattern = EscapeRegularExpressionSequences(findText);
        // A word stands between characters that cannot go on a word.
        if (wholeWord)
            pattern = QStringLiteral("(?<![A-Za-z0-9_])") + pattern + QStringLiteral("(?![A-Za-z0-9_])");
        InitializeRegularExpression(regExp, pattern, true, !matchCase, true, true, false);
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::SetupRegularExpression"));
    }
}

// startPosition goes in as the first place a hit may start and comes out as the place of the hit.
// With "ab" in "ab ab", 3 gives 3, while 4 finds nothing further on and, with wrap, gives 0. After
// a restart that finds nothing it is left at 0, so callers use it only when the result is true.
bool ctlSQLTextBox::FindNext(const QString& findText, const QString& text, int32_t& startPosition, bool matchCase,
                             bool wholeWord, bool wrap, bool ask)
{
    try {
        if (findText.isEmpty())
            return false;
        std::unique_ptr<CRegExp> regExp;
        SetupRegularExpression(regExp, findText, matchCase, wholeWord);
        if (!regExp)
            return false;
        // The whole text is searched and earlier hits are passed over, instead of cutting the text
        // at startPosition. The whole-word condition can then still see the character before the
        // start.
        for (const CRegExpMatch& match : regExp->Execute(text)) {
            if (match.position >= startPosition) {
                startPosition = match.position;
                return true;
            }
        }
        if (!wrap)
            return false;
        // Without ask the restart goes ahead silently, as the answer is already yes.
        int answer = vbYes;
        if (ask) {
            answer = MsgBox(QStringLiteral("Then end of the text has been reached.") + CRLF
                                + QStringLiteral("Would you like to restart searching from the top?"),
                            vbQuestion | vbYesNo | vbDefaultButton1, QStringLiteral("Search From Top?"));
        }
        if (answer != vbYes)
            return false;
        startPosition = 0;
        // Passing false for wrap ends the recursion after one restart. The second search covers
        // the whole text again, so it can come back to the hit the caller started from.
        return FindNext(findText, text, startPosition, matchCase, wholeWord, false, ask);
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::FindNext"));
        return false;
    }
}

bool ctlSQLTextBox::ReplaceAll(const QString& findText, QString& text, const QString& replaceWith, bool matchCase,
                               bool wholeWord, int32_t& hitCount)
{
    // Set before anything can fail, so the caller reads 0 hits whenever there was nothing to
    // search for or no expression.
    hitCount = 0;
    try {
        if (findText.isEmpty())
            return false;
        std::unique_ptr<CRegExp> regExp;
        SetupRegularExpression(regExp, findText, matchCase, wholeWord);
        if (!regExp)
            return false;
        const std::vector<CRegExpMatch> matches = regExp->Execute(text);
        for (size_t i = 0; i < matches.size(); ++i) {
            ++hitCount;
            CatchUp(hitCount, 25);
        }
        if (matches.empty())
            return false;
        // The result is built apart from text: the piece before each hit, then the replacement,
        // with copied marking the end of the last hit. For "a1a" with "a" replaced by "b", the
        // hits at 0 and 2 give "b", then "1b", and copied ends at 3 with no rest to add.
        // Replacements are not searched again, so replacing "a" with "aa" comes to an end.
        QString replaced;
        replaced.reserve(text.size());
        qsizetype copied = 0;
        for (const CRegExpMatch& match : matches) {
            replaced += QStringView(text).mid(copied, match.position - copied);
            replaced += replaceWith;
            copied = match.position + match.length;
        }
        replaced += QStringView(text).mid(copied);
        // Assigned only once the result is complete, because the hit positions refer to the old
        // text.
        text = replaced;
        CatchUp(0, 1);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::ReplaceAll"));
        hitCount = 0;
        return false;
    }
}

// ---- Find ------------------------------------------------------------------

int32_t ctlSQLTextBox::Find(const QString& strFind, int32_t lngStart, int32_t lngEnd, int32_t enuOptions)
{
    // Returns the position of the first hit that lies wholly between lngStart and the end, or -1
    // when there is none or nothing to find. The hit is also selected unless SQLFindNoHighlight is
    // given.
    try {
        if (strFind.isEmpty())
            return -1;
        const QString text = m_rtbSQL->toPlainText();
        const int32_t length = static_cast<int32_t>(text.size());
        // An end at or before the start means the end of the text, and a larger end is cut to the
        // length. With "ab" in "ab cd ab", start 3 and end 0 give an end of 8: the hit at 0 is
        // passed over, and the one at 6 ends at 8 and counts.
        const int32_t end = lngEnd <= lngStart ? length : std::min(lngEnd, length);
        // The one search expression of the find dialog, with its meaning of
        // a whole word.
        std::unique_ptr<CRegExp> regExp;
        SetupRegularExpression(regExp, strFind, (enuOptions & SQLFindMatchCase) != 0,
                               (enuOptions & SQLFindWholeWord) != 0);
        if (!regExp)
            return -1;
        for (const CRegExpMatch& match : regExp->Execute(text)) {
            if (match.position < lngStart)
                continue;
            // Leaving the loop here relies on the hits coming in text order: no later one could
            // end sooner.
            if (match.position + match.length > end)
                break;
            if (!(enuOptions & SQLFindNoHighlight))
                SetSelection(match.position, match.length);
            return match.position;
        }
        return -1;
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::Find"));
        return 0;
    }
}

// ---- The dialog --------------------------------------------------------------

void ctlSQLTextBox::CloseDialog()
{
    try {
        if (m_findReplace)
            m_findReplace->CloseDialog();
        if (m_clsToolTip)
            m_clsToolTip->Destroy();
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::CloseDialog"));
    }
}

void ctlSQLTextBox::ShowDialog(bool blnFindDialog)
{
    // An open dialog is closed before the checks, so a request that is then refused still leaves
    // none open. Only the replace form is refused in a locked box; finding changes no text.
    try {
        CloseDialog();
        if (!isEnabled() || !m_rtbSQL->isEnabled())
            return;
        if (!blnFindDialog && Locked())
            return;
        m_findReplace->ShowDialog(m_rtbSQL, blnFindDialog);
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::ShowDialog"));
    }
}

void ctlSQLTextBox::SelectHit(int32_t position, int32_t length)
{
    // No exception is caught here: a failure goes to the calling find request, which reports it.
    SetSelection(position, length);
    ScrollRichTextBoxToCaret(m_rtbSQL);
    m_rtbSQL->viewport()->update();
}

void ctlSQLTextBox::f_clsFindReplace_FindNext(const QString& strFindWhat, bool blnMatchCase, bool blnWholeWord,
                                              bool blnSearchDown)
{
    Q_UNUSED(blnSearchDown);
    try {
        // The busy state lasts until the end of the block, so its destructor ends it on every way
        // out, an exception included.
        const CSQLTextBoxBusyState busy(this);
        // Starting behind the selection makes repeated requests move on: with a hit of 2
        // characters selected at 4, the search goes on from 6.
        int32_t position = SelStart() + SelLength();
        if (FindNext(strFindWhat, m_rtbSQL->toPlainText(), position, blnMatchCase, blnWholeWord, true, true))
            SelectHit(position, static_cast<int32_t>(strFindWhat.size()));
        else
            SQLTextBoxNotFound();
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::f_clsFindReplace_FindNext"));
    }
}

void ctlSQLTextBox::f_clsFindReplace_Replace(const QString& strFindWhat, const QString& strReplaceWith,
                                             bool blnMatchCase, bool blnWholeWord, bool blnSearchDown)
{
    Q_UNUSED(blnSearchDown);
    try {
        const CSQLTextBoxBusyState busy(this);
        const int32_t findLength = static_cast<int32_t>(strFindWhat.size());
        // Starts at the selection and not behind it, so that a hit already selected is found again
        // and can be replaced.
        int32_t position = SelStart();
        if (!FindNext(strFindWhat, m_rtbSQL->toPlainText(), position, blnMatchCase, blnWholeWord, true, true)) {
            SQLTextBoxNotFound();
            return;
        }
        // Replacing takes two steps: a hit that is not yet selected is only selected, and the next
        // request replaces it. For "a" in "x a" with the caret at 0, the first request selects
        // position 2, and the second finds 2 again with length 1 and replaces it. Equal length
        // alone is not enough, since the search must also have stopped at the selection.
        if (position == SelStart() && SelLength() == findLength) {
            // An ordinary edit: one undo point, one Change.
            setSelText(strReplaceWith);
            // Taken afresh from the box, because the replacement may differ in length from the
            // find text.
            position = SelStart() + SelLength();
            if (FindNext(strFindWhat, m_rtbSQL->toPlainText(), position, blnMatchCase, blnWholeWord, true, true))
                SetSelection(position, findLength);
            else
                SQLTextBoxNotFound();
        } else {
            SetSelection(position, findLength);
        }
        ScrollRichTextBoxToCaret(m_rtbSQL);
        m_rtbSQL->viewport()->update();
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::f_clsFindReplace_Replace"));
    }
}

void ctlSQLTextBox::f_clsFindReplace_ReplaceAll(const QString& strFindWhat, const QString& strReplaceWith,
                                                bool blnMatchCase, bool blnWholeWord, bool blnSearchDown)
{
    Q_UNUSED(blnSearchDown);
    try {
        const CSQLTextBoxBusyState busy(this);
        // Read before the edit, which goes through a cursor of its own and shifts the caret of the
        // box.
        const int32_t selStart = SelStart();
        QString text = m_rtbSQL->toPlainText();
        int32_t hitCount = 0;
        if (!ReplaceAll(strFindWhat, text, strReplaceWith, blnMatchCase, blnWholeWord, hitCount)) {
            SQLTextBoxNotFound();
            return;
        }
        // The new text goes in as one ordinary edit (one undo point, one
        // Change), whole: the limit on characters is the user's.
        QTextCursor cursor(m_rtbSQL->document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(text);
        SetSelection(selStart, 0);
        ScrollRichTextBoxToCaret(m_rtbSQL);
        UserInterface().ProcessEvents();
        MsgBox(QString::number(hitCount) + QStringLiteral(" occurences replaced."), vbInformation,
               QStringLiteral("Replace All"));
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::f_clsFindReplace_ReplaceAll"));
    }
}
