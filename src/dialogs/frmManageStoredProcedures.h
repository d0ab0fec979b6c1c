#pragma once
// Manage Stored Procedures and Manage Functions: one design over two kinds,
// the kind's names (form, caption, label, list, column) and document
// operations given by its name table. The document's objects by name or in
// creation order, with add, insert, edit, delete and the four moves, each
// carried out at once on the live document; a change of sort option selects
// the first row. Layout: frmManageStoredProcedures.ui (its controls renamed
// for functions), fixed size.

#include "CCreationOrderDialog.h"

#include <memory>

namespace Ui {
class frmManageStoredProcedures;
}

class frmManageStoredProcedures : public CCreationOrderDialog {
    Q_OBJECT
public:
    // kind: StoredProcedures or Functions.
    explicit frmManageStoredProcedures(enuManageDialog kind = enuManageDialog::StoredProcedures,
                                       QWidget* parent = nullptr);
    ~frmManageStoredProcedures() override;
    Ui::frmManageStoredProcedures* ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::frmManageStoredProcedures> m_ui;
};
