// Replace All under its progress window: the run, the row shown, Cancel and the driver.

#include "frmReplaceAllProgress.h"
#include "ui_frmReplaceAllProgress.h"

#include "CDatabaseSchema.h"
#include "CListView.h"
#include "CListViewSearchResults.h"
#include "IUserInterface.h"
#include "modGraphicsValues.h"
#include "modSearchAndReplaceUtilities.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QLayout>
#include <atomic>

namespace {

// Replaces in every row of a results list as one all-or-nothing change, run from a modal window's
// activation. ReplaceAllDatabaseSchema validates the pattern, refuses bad names up front, then
// shows the window and reads the outcome from its fields. Form_Activate takes a snapshot, selects
// and replaces one row after another, and either keeps the changes or puts the document back.
// Cancel only raises a flag, which the loop reads once control returns to it. The window borrows
// the document, list and expression, so all three must outlive the run.
std::atomic<int32_t> g_replaceAllFinalPause{1000};

using textconstants::CRLF;

const QString kNothingReplaced =
    QStringLiteral("Nothing was replaced: the document is as it was before Replace All.");

// Before the run: the first row whose replace would give a name that its
// object would not keep as given (none left, an invalid one, a taken one)
// is refused with a message naming the object, and nothing runs.
bool RefuseReplacementOfName(CDatabaseSchema& document, CListView* results, CSearchExpression& expression,
                             const QString& findText, const QString& replacementText)
{
    const int32_t count = results->ItemCount();
    for (int32_t position = 1; position <= count; ++position) {
        const QTreeWidgetItem* item = results->Item(position);
        if (!item)
            continue;
        const udtSearchResult row = SearchResultFromItem(item);
        // Restarted for each row, as in the run, so a long list cannot use up the budget before
        // its later rows are checked.
        expression.budget->Restart();
        // Judged against the document before any row is replaced, so passing here does not promise
        // success. A row that fails later still stops the run and rolls it back.
        const std::optional<udtRefusedName> refused =
            RefusedNameAfterReplace(document, row, expression, replacementText);
        if (!refused)
            continue;
        MsgBox(ReplacingText(findText, replacementText) + RefusedNameText(row, *refused) + CRLF + CRLF
                   + QStringLiteral("Replace All was not started: nothing was replaced."),
               vbExclamation, QStringLiteral("Replace All"));
        return true;
    }
    return false;
}

} // namespace

frmReplaceAllProgress::frmReplaceAllProgress(QWidget* parent)
    : CDialogForm(QStringLiteral("frmReplaceAllProgress"), parent), m_ui(std::make_unique<Ui::frmReplaceAllProgress>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("frmReplaceAllProgress"));
    SetFrame(Frame::Fixed);
    // The layout must be activated first, so that the minimum size read next reflects the finished
    // controls. The larger of that and the designed size wins: at 15 twips per pixel, 4680 by 2790
    // twips is 312 by 186 pixels, and bigger fonts can still widen it.
    layout()->activate();
    const QSize minimum = layout()->minimumSize();
    setFixedSize(std::max(TwipsToPixels(4680, TwipsPerPixelX()), minimum.width()),
                 std::max(TwipsToPixels(2790, TwipsPerPixelY()), minimum.height()));
    WireOKCancel(nullptr, m_ui->btnCancel);
    SetDialogKeys(true);
    Clear();
}

frmReplaceAllProgress::~frmReplaceAllProgress() = default;

void frmReplaceAllProgress::SetFinalPauseMilliseconds(int32_t milliseconds)
{
    // One value for the whole process. A run loads it after its last row, so a change made before
    // then still counts.
    g_replaceAllFinalPause.store(milliseconds);
}

// Forgets the borrowed pointers without deleting them. Lowering the started flag is what lets the
// next activation run again, and the result 2 is the one a failed run also sets, so a window that
// never ran does not report success.
void frmReplaceAllProgress::Clear()
{
    m_dbsSchema = nullptr;
    m_lvwResults = nullptr;
    m_expression = nullptr;
    m_strReplacementText.clear();
    m_blnStarted = false;
    m_blnCancelFlag = false;
    m_blnRunResult = false;
    m_strFailedRowName.clear();
    m_strFailedRowType.clear();
    m_strFailedRowReason.clear();
    SetResult(2);
}

void frmReplaceAllProgress::SetFormValues(CDatabaseSchema* document, CListView* results,
                                          CSearchExpression* expression, const QString& replacementText)
{
    try {
        // Must come before the assignments, since it empties the same fields.
        Clear();
        NoteFormValuesGiven();
        m_dbsSchema = document;
        m_lvwResults = results;
        m_expression = expression;
        m_strReplacementText = replacementText;
        UpdateForm();
    } catch (...) {
        LogFailure(QStringLiteral("SetFormValues"));
    }
}

void frmReplaceAllProgress::UpdateForm()
{
    try {
        Ui::frmReplaceAllProgress& ui = *m_ui;
        // The row comes from the list's selection, not from an argument, so the run has to select
        // a row before calling this.
        const QTreeWidgetItem* item = SelectedSearchResultItem(m_lvwResults);
        const int32_t count = m_lvwResults ? m_lvwResults->ItemCount() : 0;
        if (!item || count == 0) {
            // Before the first row: nothing named, nothing done.
            ui.lblName->clear();
            ui.lblType->clear();
            ui.pbProgressBar->setValue(0);
            ui.lblCompleted->setText(QStringLiteral("0%"));
            return;
        }
        // The index counts from 0 and the bar from 1, so the third of 12 rows sets the bar to 3.
        // The cast only satisfies the call's non-const parameter; the item is not changed.
        const int32_t position = m_lvwResults->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) + 1;
        ui.lblName->setText(item->text(0));
        ui.lblType->setText(item->text(1));
        ui.pbProgressBar->setValue(position);
        ui.lblCompleted->setText(FormatStatusWithPercentage(QString(), position, count).trimmed());
    } catch (...) {
        LogFailure(QStringLiteral("UpdateForm"));
    }
}

void frmReplaceAllProgress::Form_Activate()
{
    // A window can be activated again, for instance when the Cancel question closes. The flag,
    // raised before the work starts, keeps that from starting a second run inside the first.
    if (m_blnStarted)
        return;
    // Declared outside the try block so that the catch can still restore from it.
    std::unique_ptr<CDatabaseSchema> snapshot;
    try {
        repaint();
        m_blnStarted = true;
        m_blnRunResult = false;
        bool result = true;
        if (!m_dbsSchema || !m_lvwResults || !m_expression) {
            HideForm();
            return;
        }
        snapshot = m_dbsSchema->TakeSnapshot();
        if (!snapshot) {
            HideForm();
            return;
        }
        const int32_t count = m_lvwResults->ItemCount();
        m_ui->pbProgressBar->setMaximum(count);
        UpdateForm();
        repaint();
        for (int32_t position = 1; position <= count; ++position) {
            QTreeWidgetItem* item = m_lvwResults->Item(position);
            // Leaves just one row selected, so UpdateForm shows the row about to be replaced.
            m_lvwResults->clearSelection();
            if (item) {
                item->setSelected(true);
                m_lvwResults->setCurrentItem(item);
            }
            UpdateForm();
            const udtSearchResult row = SearchResultFromItem(item);
            // Each row is one use of the pattern, with a budget of its own.
            m_expression->budget->Restart();
            // A missing item counts as a failure and stops the run, without calling the replace.
            // An empty list never gets here and counts as success.
            result = item
                     && ParseAndReplaceSelectedItem(*m_dbsSchema, &row, *m_expression, m_strReplacementText,
                                                    &m_strFailedRowReason);
            // Cancel outweighs a successful replace. It also keeps the row from being named as
            // failed below, so the user is told of the cancelling instead.
            if (m_blnCancelFlag)
                result = false;
            if (!result) {
                if (!m_blnCancelFlag && item) {
                    m_strFailedRowName = item->text(0);
                    m_strFailedRowType = item->text(1);
                }
                break;
            }
            // Lets a click on Cancel through. If it is confirmed after row 3, row 4 is still
            // replaced before the flag is read, and the rollback then undoes all four.
            UserInterface().ProcessEvents();
        }
        if (result) {
            // The last chance to cancel: the flag is read once more after the pause, because the
            // loop no longer does so.
            API_Wait(g_replaceAllFinalPause.load());
            if (m_blnCancelFlag)
                result = false;
        }
        // Called for a kept run too; the second argument tells whether the document's contents are
        // put back.
        m_dbsSchema->RestoreDatabaseSchema(snapshot.get(), !result, true, true, false);
        snapshot.reset();
        m_blnRunResult = result;
        SetResult(result ? 1 : 2);
        HideForm();
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
        // The snapshot is null if it was not yet taken or was already released, and then there is
        // nothing to roll back.
        if (m_dbsSchema && snapshot)
            m_dbsSchema->RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
        m_blnRunResult = false;
        HideForm();
    }
}

void frmReplaceAllProgress::btnCancel_Click()
{
    try {
        if (m_blnCancelFlag)
            return;
        const int answer = MsgBox(QStringLiteral("Are you sure you want to cancel?"),
                                  vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Cancel Replace All"));
        repaint();
        // Does not hide the window; Form_Activate does that after restoring the document.
        if (answer == vbYes)
            m_blnCancelFlag = true;
    } catch (...) {
        LogFailure(QStringLiteral("btnCancel_Click"));
    }
}

bool ReplaceAllDatabaseSchema(CDatabaseSchema& document, CListView* results, const QString& findText,
                              const QString& replacementText, bool ignoreCase, bool regularExpression,
                              bool wholeWord, QWidget* owner)
{
    try {
        if (findText.isEmpty() || !results)
            return false;
        if (!ValidateSearchPattern(findText, ignoreCase, regularExpression, wholeWord))
            return false;
        // Declared before the window, which keeps a pointer to it, and so destroyed after it.
        CSearchExpression expression;
        PrepareSearchExpression(expression, findText, ignoreCase, regularExpression, wholeWord, true);
        if (RefuseReplacementOfName(document, results, expression, findText, replacementText))
            return false;
        frmReplaceAllProgress progress(owner);
        progress.SetFormValues(&document, results, &expression, replacementText);
        // Returns once Form_Activate has hidden the window, so the outcome is complete when it is
        // read.
        progress.ShowDialogModal();
        const bool kept = progress.RunResult();
        if (!kept) {
            QString prompt;
            // From the most specific cause to the least: cancelled, a refused name, a row that
            // failed without a reason, and last a run that broke off with no row noted, as when no
            // snapshot could be taken.
            if (progress.blnCancelFlag())
                prompt = QStringLiteral("Replace All was cancelled.");
            else if (!progress.FailedRowReason().isEmpty())
                prompt = ReplacingText(findText, replacementText) + progress.FailedRowReason();
            else if (!progress.FailedRowType().isEmpty())
                prompt = QStringLiteral("Replace All could not replace in the ") + progress.FailedRowType()
                         + QStringLiteral(" of ") + progress.FailedRowName() + QLatin1Char('.');
            else
                prompt = QStringLiteral("Replace All could not be completed.");
            MsgBox(prompt + CRLF + CRLF + kNothingReplaced, vbExclamation, QStringLiteral("Replace All"));
        }
        // Only after the messages are built, since this blanks the texts they use and the run
        // result; that is why the result was copied first.
        progress.Clear();
        return kept;
    } catch (...) {
        ReportFailure(QStringLiteral("modSearchAndReplaceUtilities::ReplaceAllDatabaseSchema"));
        return false;
    }
}
