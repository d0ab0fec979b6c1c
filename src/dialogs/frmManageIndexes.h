#pragma once
// Manage Indexes: every index of the document by name with its type
// ("Clustered", "NonClustered") in fitted columns, added, edited and deleted
// at once through the document. Every change rebuilds the list and keeps the
// selected position (Add: selects the new index). The keys act while the
// list has the focus. Layout: frmManageIndexes.ui, fixed size.

#include "CManageDialogFrame.h"

#include <memory>

class CListView;

namespace Ui {
class frmManageIndexes;
}

class frmManageIndexes : public CManageDialogFrame {
    Q_OBJECT
public:
    explicit frmManageIndexes(QWidget* parent = nullptr);
    ~frmManageIndexes() override;
    Ui::frmManageIndexes* ui() const { return m_ui.get(); }
    CListView* List() const;

protected:
    void LoadFirst() override;

private:
    void InitializeListView();
    void LoadIndexList();
    void MakeIndexTypeHeaderVisible();
    void MakeIndexTypeVisible();

    std::unique_ptr<Ui::frmManageIndexes> m_ui;
};
