#pragma once
// Manage CheckConstraints: the document's check constraints by name or in
// creation order, with add, insert, edit, delete and the four moves, each
// carried out at once on the live document through its own operations. It
// answers 1 only for OK after a change, so that the opener keeps or puts
// back everything as one step.
//
// The list and its commands are a row list (Rows()); the dialog adds the
// sort choice, its keys and the enabling of an ordered list.
//
// Layout: frmManageCheckConstraints.ui (move buttons left of the list, Add,
// Edit and Delete right of it, the sort choice below, OK and Cancel at the
// foot). Fixed size.

#include "CDialogForm.h"
#include "IManageDialogs.h"
#include "modCheckConstraintEditorRules.h"

#include <cstdint>
#include <memory>

class CDatabaseSchema;
class CListView;
class CRowListPart;

namespace Ui {
class frmManageCheckConstraints;
}

class frmManageCheckConstraints : public CDialogForm, public IManageDialog {
    Q_OBJECT
public:
    explicit frmManageCheckConstraints(QWidget* parent = nullptr);
    ~frmManageCheckConstraints() override;

    void SetFormValues(CDatabaseSchema* document) override;

    Ui::frmManageCheckConstraints* ui() const { return m_ui.get(); }
    CListView* List() const;
    CRowListPart& Rows() const { return *m_rows; }
    bool Alphabetical() const;

    void optSort_Click(int index);
    void lvwCheckConstraints_ColumnClick(int column);

protected:
    void Form_Activate() override;
    bool event(QEvent* event) override;

private:
    void Clear();
    void WireControls();
    void LoadObjects();
    checkconstrainteditor::ListEnabling Enabling() const;

    std::unique_ptr<Ui::frmManageCheckConstraints> m_ui;
    std::unique_ptr<CRowListPart> m_rows;
    CDatabaseSchema* m_dbsSchema = nullptr;
    int32_t m_intSortAscendingImage = 0;
    int32_t m_intSortDescendingImage = 0;
};
