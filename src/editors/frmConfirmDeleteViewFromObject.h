#pragma once
// The twin confirmations of deleting from a view, one design
// (frmConfirmDeleteViewFromObject.ui): "Deleting [item] from [view] will
// cause ... references:", the list of the views and indexes the deletion
// reaches ("Name", "Type"; sorted by name), "Do you want to continue?",
// "&Yes" (the default, Enter) and "&No" (Esc and the close box). Result 1 is
// Yes, 2 No; no outputs, no changed flag. The walk is modViewDeleteRipple's.
//
// - frmConfirmDeleteViewFromObject ("Delete From Object?"): a source of the
//   view. A source nothing uses, or whose walk reaches nothing, is answered
//   Yes without the dialog being seen.
// - frmConfirmDeleteViewColumn ("Delete View Column?"): a view column. It
//   always asks, also with an empty list, and never lists its own view.
//
// Fixed size. The dialogs look their view up by ID at every use.

#include "CLiveEditorForm.h"
#include "IViewDialogs.h"
#include "modViewDeleteRipple.h"

#include <memory>
#include <vector>

class CListView;
class CView;

namespace Ui {
class frmConfirmDeleteViewFromObject;
}

class CConfirmDeleteViewForm : public CLiveEditorForm {
    Q_OBJECT
public:
    ~CConfirmDeleteViewForm() override;

    Ui::frmConfirmDeleteViewFromObject* ui() const { return m_ui.get(); }
    CListView* lvwAffectedItems() const;

    void btnYes_Click();
    void btnNo_Click();
    void btnOK_Click() override { btnYes_Click(); }
    void btnCancel_Click() override { btnNo_Click(); }

protected:
    CConfirmDeleteViewForm(const QString& formName, const QString& caption, QWidget* parent);

    // The view, or null (logged, result 2 and hidden).
    CView* clsView();
    // Fills the list with the rows, selects the first one found, sorts it by
    // name and caps the name column to the list's width.
    void LoadList(const std::vector<udtAffectedItem>& rows);
    void ShowTexts(const QString& itemText);

    std::unique_ptr<Ui::frmConfirmDeleteViewFromObject> m_ui;
};

class frmConfirmDeleteViewFromObject : public CConfirmDeleteViewForm, public IConfirmDeleteViewFromObjectDialog {
    Q_OBJECT
public:
    explicit frmConfirmDeleteViewFromObject(QWidget* parent = nullptr);

    void SetFormValues(CDatabaseSchema* document, int32_t viewID, int32_t fromObjectIndex,
                       bool deleteChildren) override;
    // Ends unseen when the inputs were refused (2) or nothing is reached (1).
    void ShowModal() override;

protected:
    void Form_Activate() override;

private:
    // True when the answer is given without asking; the rows otherwise.
    bool AnswersUnseen();
    void LoadFormControls();

    int32_t m_lngFromObjectIndex = 0;
    bool m_blnDeleteChildren = false;
    bool m_blnDecided = false;
    std::vector<udtAffectedItem> m_rows;
};

class frmConfirmDeleteViewColumn : public CConfirmDeleteViewForm, public IConfirmDeleteViewColumnDialog {
    Q_OBJECT
public:
    explicit frmConfirmDeleteViewColumn(QWidget* parent = nullptr);

    void SetFormValues(CDatabaseSchema* document, int32_t viewID, int32_t columnIndex) override;
    // Ends unseen with 2 when the inputs were refused.
    void ShowModal() override;

protected:
    void Form_Activate() override;

private:
    void LoadFormControls();

    int32_t m_lngColumnIndex = 0;
};
