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

    void LoadTableList();
    void SelectTable(int32_t tableID, int32_t topIndex);
    void ConfigureFunctionality();
    void AddTable();
    void EditTable();
    void DeleteTable();
    // The list's keys: True when consumed.
    bool lstTables_KeyDown(int key, int16_t shift, bool act);

protected:
    void LoadFirst() override;
    QWidget* ListControl() const override;

private:
    std::unique_ptr<Ui::frmManageTables> m_ui;
};
