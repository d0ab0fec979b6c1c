#pragma once
// Manage Views: the document's views by name or in creation order (a hidden
// view marked "*"), with add, insert, edit, delete and the four moves, each
// carried out at once on the live document. A change of sort option keeps
// the selected position. Layout: frmManageViews.ui, fixed size.

#include "CCreationOrderDialog.h"

#include <memory>

namespace Ui {
class frmManageViews;
}

class frmManageViews : public CCreationOrderDialog {
    Q_OBJECT
public:
    explicit frmManageViews(QWidget* parent = nullptr);
    ~frmManageViews() override;
    Ui::frmManageViews* ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::frmManageViews> m_ui;
};
