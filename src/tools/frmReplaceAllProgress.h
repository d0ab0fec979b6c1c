#pragma once
// Replace All Progress: works through every row of the search window's
// results list, in the list's order, replacing in each row's field, under a
// snapshot that puts the whole document back unless every row succeeded and
// the user did not cancel. The run starts once, after the first show; the
// Cancel question is served after each row that succeeded and during the
// pause after the last one.
//
// Layout: frmReplaceAllProgress.ui (the row's name and type, the bar, the
// percentage, Cancel). Fixed size.

#include "CDialogForm.h"

#include <QString>

#include <cstdint>
#include <memory>

class CDatabaseSchema;
class CListView;
struct CSearchExpression;

namespace Ui {
class frmReplaceAllProgress;
}

class frmReplaceAllProgress : public CDialogForm {
    Q_OBJECT
public:
    explicit frmReplaceAllProgress(QWidget* parent = nullptr);
    ~frmReplaceAllProgress() override;

    void SetFormValues(CDatabaseSchema* document, CListView* results, CSearchExpression* expression,
                       const QString& replacementText);
    bool blnCancelFlag() const { return m_blnCancelFlag; }
    void setBlnCancelFlag(bool value) { m_blnCancelFlag = value; }
    // True when the last run completed and was kept.
    bool RunResult() const { return m_blnRunResult; }
    // The row whose replace failed and rolled the last run back (empty
    // name and type when none did).
    const QString& FailedRowName() const { return m_strFailedRowName; }
    const QString& FailedRowType() const { return m_strFailedRowType; }
    // Why the failed row failed, when a name it replaced in was refused
    // (after "Replacing ... with ... "); empty otherwise.
    const QString& FailedRowReason() const { return m_strFailedRowReason; }
    // Shows the results list's selected row: its name, its type, the bar and
    // the percentage.
    void UpdateForm();
    void Clear();

    void btnCancel_Click() override;
    Ui::frmReplaceAllProgress* ui() const { return m_ui.get(); }

    // The pause after the last row (1000 ms; tests shorten it).
    static void SetFinalPauseMilliseconds(int32_t milliseconds);

protected:
    void Form_Activate() override;

private:
    std::unique_ptr<Ui::frmReplaceAllProgress> m_ui;
    CDatabaseSchema* m_dbsSchema = nullptr;
    CListView* m_lvwResults = nullptr;
    CSearchExpression* m_expression = nullptr;
    QString m_strReplacementText;
    bool m_blnStarted = false;
    bool m_blnCancelFlag = false;
    bool m_blnRunResult = false;
    QString m_strFailedRowName;
    QString m_strFailedRowType;
    QString m_strFailedRowReason;
};

// Replaces in every row of the list under the progress window, owned by the
// given window. True when the run completed and was kept; False for an
// empty find text or an invalid pattern (no window opens), for a
// replacement that would leave a name without a valid name (refused with a
// message before the run; no window opens) and for a run that failed or was
// cancelled (the document is as before, and a message says so).
bool ReplaceAllDatabaseSchema(CDatabaseSchema& document, CListView* results, const QString& findText,
                              const QString& replacementText, bool ignoreCase, bool regularExpression,
                              bool wholeWord, QWidget* owner = nullptr);
