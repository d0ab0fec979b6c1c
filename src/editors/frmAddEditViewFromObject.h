#pragma once
// The Add / Edit From Object dialog: one source of a view, a table or
// another view of the document (never the view itself) with its alias,
// generated from the object's name unless "Use Custom &Alias" is ticked, and
// its join type. It changes nothing in the document: it works on its copy of
// the source record and hands it back through GetFormValues. In Edit mode the
// object cannot be changed (the list is disabled).
//
// Layout: frmAddEditViewFromObject.ui (the frame with the list, the alias
// box, the custom switch and the join options in one row; OK, the default,
// and Cancel below). Fixed size.

#include "CLiveEditorForm.h"
#include "CView.h"
#include "IViewDialogs.h"

#include <memory>

class CFocusTracker;
class QRadioButton;

namespace Ui {
class frmAddEditViewFromObject;
}

class frmAddEditViewFromObject : public CLiveEditorForm, public IAddEditViewFromObjectDialog {
    Q_OBJECT
public:
    explicit frmAddEditViewFromObject(QWidget* parent = nullptr);
    ~frmAddEditViewFromObject() override;

    // ---- the protocol ----
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t viewID, const udtFromObject& fromObject) override;
    // Refused inputs end it unseen with 2.
    void ShowModal() override;
    void GetFormValues(udtFromObject& fromObject) const override;

    Ui::frmAddEditViewFromObject* ui() const { return m_ui.get(); }
    QRadioButton* optJoinType(int index) const;

    CView* clsView();
    void UpdateCaption();
    bool ValidData() override;
    void btnOK_Click() override;

    void cmbFromObjects_Click();
    void chkUseCustomAlias_Click();

protected:
    void Form_Activate() override;

private:
    void Clear();
    void LoadFormControls();
    void LoadFromObjects();
    void SelectJoinType(int32_t joinType);
    int32_t SelectedJoinType() const;

    std::unique_ptr<Ui::frmAddEditViewFromObject> m_ui;
    CFocusTracker* m_focus = nullptr;
    udtFromObject m_udtFromObject;
};
