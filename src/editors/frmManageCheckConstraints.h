#pragma once
// Manage CheckConstraints: the document's check constraints by name or in
// creation order, with add, insert, edit, delete and the four moves, each
// carried out at once on the live document through its own operations. It
// answers 1 only for OK after a change, so that the opener keeps or puts
// back everything as one step.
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
class CKeyPreview;
class CListView;
class CManageObjectList;
class QKeyEvent;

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
    int16_t intShift() const { return m_intShift; }
    bool Alphabetical() const;

    void LoadCheckConstraints(bool keepSelection);
    void ConfigureCheckConstraintFunctionality();
    void EditCheckConstraint();
    void DeleteCheckConstraint();
    bool InsertCheckConstraint(bool after);
    void AddCheckConstraint(bool addToEnd);
    void MoveCheckConstraint(checkconstrainteditor::ListCommand move);
    void optSort_Click(int index);
    void lvwCheckConstraints_ColumnClick(int column);
    // The key table: True when the key is consumed.
    bool HandleKeyDown(int key, int16_t shift, bool listKeys);


protected:
    void Form_Activate() override;
    bool event(QEvent* event) override;

private:
    void Clear();
    void WireControls();
    void LoadObjects();
    void LoadCheckConstraintList();
    int32_t SelectedPosition() const;
    int32_t SelectedID() const;
    void RunCommand(checkconstrainteditor::ListCommand command);
    void FocusList();

    std::unique_ptr<Ui::frmManageCheckConstraints> m_ui;
    std::unique_ptr<CManageObjectList> m_rows;
    CKeyPreview* m_keys = nullptr;
    CDatabaseSchema* m_dbsSchema = nullptr;
    int16_t m_intShift = 0;
    int32_t m_intSortAscendingImage = 0;
    int32_t m_intSortDescendingImage = 0;
};
