#pragma once
// Manage Tables: the document's tables by name in a sorted list box (a
// table not shown on the diagram marked "*"), added, edited and deleted at
// once through the document. The keys act while the list has the focus.
// Layout: frmManageTables.ui, fixed size.

#include "CManageDialogFrame.h"

#include <memory>

class QListWidget;

namespace Ui {
class frmManageTables;
}

class frmManageTables : public CManageDialogFrame {
    Q_OBJECT
public:
    explicit frmManageTables(QWidget* parent = nullptr);
    ~frmManageTables() override;
    Ui::frmManageTables* ui() const { return m_ui.get(); }
    QListWidget* List() const;

protected:
    void LoadFirst() override;

private:
    void LoadTableList();

    std::unique_ptr<Ui::frmManageTables> m_ui;
};
