#pragma once
// Manage Triggers: the document's triggers by name or in creation order
// (their numbers renumbered by the document after moves and deletes), with
// add, insert, edit, delete and the four moves, each carried out at once on
// the live document. A change of sort option selects the first row. Layout: frmManageTriggers.ui, fixed size.

#include "CCreationOrderDialog.h"

#include <memory>

namespace Ui {
class frmManageTriggers;
}

class frmManageTriggers : public CCreationOrderDialog {
    Q_OBJECT
public:
    explicit frmManageTriggers(QWidget* parent = nullptr);
    ~frmManageTriggers() override;
    Ui::frmManageTriggers* ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::frmManageTriggers> m_ui;
};
