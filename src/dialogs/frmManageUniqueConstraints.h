#pragma once
// Manage Unique Constraints: the unique constraints of all tables by full
// name in a sorted list box, added, edited and deleted at once through the
// document. Every change rebuilds the list and selects by position (Add: the
// new constraint). The keys act while the list has the focus and are never
// consumed.
// Layout: frmManageUniqueConstraints.ui, fixed size.

#include "CManageDialogFrame.h"

#include <memory>

class QListWidget;

namespace Ui {
class frmManageUniqueConstraints;
}

class frmManageUniqueConstraints : public CManageDialogFrame {
    Q_OBJECT
public:
    explicit frmManageUniqueConstraints(QWidget* parent = nullptr);
    ~frmManageUniqueConstraints() override;
    Ui::frmManageUniqueConstraints* ui() const { return m_ui.get(); }
    QListWidget* List() const;

protected:
    void LoadFirst() override;

private:
    void LoadUniqueConstraintList();

    std::unique_ptr<Ui::frmManageUniqueConstraints> m_ui;
};
