#pragma once
// Manage Foreign Keys: the document's foreign keys by their tables (child,
// parent, reference number; the constraint name as the row tool tip) or by
// their names (the tables and number as the tool tip), sorted by any column
// or shown in creation order, with add, insert, edit, delete and the four
// moves of the creation-order design. An edit keeps the edited key
// selected; a change of sort option selects the first row; the table
// display's columns are fitted into the list. Layout:
// frmManageForeignKeys.ui, fixed size.

#include "CCreationOrderDialog.h"

#include <memory>

namespace Ui {
class frmManageForeignKeys;
}

class frmManageForeignKeys : public CCreationOrderDialog {
    Q_OBJECT
public:
    explicit frmManageForeignKeys(QWidget* parent = nullptr);
    ~frmManageForeignKeys() override;
    Ui::frmManageForeignKeys* ui() const { return m_ui.get(); }

    bool TableDisplay() const;
    void optDisplay_Click(int index);
    void btnCancel_Click() override;

protected:
    void LoadObjects() override;
    void FillRows() override;
    void FitColumns() override;

private:
    void SetColumns(const QStringList& captions);
    void ResizeForeignKeyListColumns();

    std::unique_ptr<Ui::frmManageForeignKeys> m_ui;
};
