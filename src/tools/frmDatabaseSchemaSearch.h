#pragma once
// Search: the search and replace window of the application. The user types
// a text or a regular expression, chooses the scope and the options, and
// gets one row per matching field; from a row, Replace replaces in that
// field, Replace All in every row (rolled back unless every row succeeds),
// Edit opens the object's editor and Goto closes the window on the object.
//
// One window serves the whole run of the program: it is hidden between
// openings and keeps its texts, options and scope; each opening starts with
// an empty list. It works on the live document it is handed and forgets it
// when the showing ends (EndShowing). It answers 1 after OK or Goto, 2 after
// Cancel; blnDirty says whether a replace or an edit changed the document.
//
// Layout: frmDatabaseSchemaSearch.ui (the "Find" frame with the find box,
// the scope and the options; the "Results" frame with the list, Goto, Edit,
// the replace box, Replace and Replace All; OK and Cancel). Fixed size.

#include "CBusyCursor.h"
#include "CDialogForm.h"
#include "IManageDialogs.h"

#include <cstdint>
#include <memory>

class CDatabaseSchema;
class CKeyPreview;
class CSearchBudget;
class CListView;
class QButtonGroup;
class QCheckBox;
class QKeyEvent;

namespace Ui {
class frmDatabaseSchemaSearch;
}

// The four options a search or replace reads from the controls.
struct udtSearchOptions {
    bool blnIgnoreCase = true;
    bool blnWholeWord = false;
    bool blnRegularExpression = false;
    bool blnSelectedOnly = false;
};

class frmDatabaseSchemaSearch : public CDialogForm, public IDatabaseSchemaSearchDialog {
    Q_OBJECT
public:
    explicit frmDatabaseSchemaSearch(QWidget* parent = nullptr);
    ~frmDatabaseSchemaSearch() override;

    void SetFormValues(CDatabaseSchema* document) override;
    // The showing ended: the document is forgotten.
    void EndShowing();

    Ui::frmDatabaseSchemaSearch* ui() const { return m_ui.get(); }
    CListView* List() const;
    bool blnOpened() const { return m_blnOpened; }

    void ConfigureSearchFunctionality();
    void ConfigureSearchInFunctionality();
    void ConfigureResultsFunctionality();
    static bool CanIGotoItem(int32_t kind);
    udtSearchOptions ParseSearchOptions() const;

    void Search();
    void SearchDatabaseSchema(bool newSearch);
    void Replace();
    void ReplaceAll();
    bool EditSelectedResult();
    void btnGoto_Click();
    void lvwResults_ColumnClick(int column);
    void btnOK_Click() override;
    // The key preview: True when the key is consumed.
    bool HandleKeyDown(QKeyEvent* event);

    // The widths of the column fitting after a search, for the list's own
    // width: W1 as the fitting leaves it.
    void ForceAllResultColumnsVisible();

protected:
    void Form_Activate() override;

private:
    void Clear();
    void WireControls();
    void LoadObjects();
    void SearchScope(const udtSearchOptions& options, CSearchBudget& budget);
    void SetBusy(bool busy) override;
    QList<QCheckBox*> KindBoxes() const;

    std::unique_ptr<Ui::frmDatabaseSchemaSearch> m_ui;
    QButtonGroup* m_scope = nullptr;
    CKeyPreview* m_keys = nullptr;
    CBusyCursor m_busy;
    CDatabaseSchema* m_dbsSchema = nullptr;
    bool m_blnOpened = false;
    int32_t m_intSortAscendingImage = 0;
    int32_t m_intSortDescendingImage = 0;
};
