#pragma once
// The table dialog's Advanced tab (its form CTableAdvancedTab.ui, the page
// fraTableEdit_1): description, display, the filegroups, the owner box
// (bound by the frame's name boxes), the primary key's type and fill factor.
// Each box writes the table's record as it changes; the fill factor box shows
// what the table kept (0 to 100); a non-clustered primary key is asked for
// when the schema shows warnings.

#include "ITableEditorFrame.h"
#include <QWidget>

#include <memory>

class QLineEdit;

namespace Ui {
class CTableAdvancedTab;
}

class CTableAdvancedTab : public QWidget, private CTableEditorPart {
    Q_OBJECT
public:
    explicit CTableAdvancedTab(QWidget* parent = nullptr);
    ~CTableAdvancedTab() override;
    void Wire(ITableEditorFrame& frame);

    // The name and the tab's boxes from the table; the dirty mark stays as
    // it was.
    void LoadTableProperties();
    QLineEdit* OwnerBox() const;
    // The fill factor box cleaned of every character but letters, digits and
    // the underscore, as OK does.
    void CleanFillFactor();
    bool DescriptionHasFocus() const;

private:
    std::unique_ptr<Ui::CTableAdvancedTab> m_ui;
};
