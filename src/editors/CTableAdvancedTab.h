#pragma once
// The table dialog's Advanced tab: description, display, the filegroups,
// the owner box (bound by the frame's name boxes), the primary key's type and
// fill factor. Each box writes the table's record as it changes; the fill
// factor box shows what the table kept (0 to 100); a non-clustered primary
// key is asked for when the schema shows warnings.

#include <QObject>

class CDialogForm;
class ITableEditorFrame;

namespace Ui {
class frmAddEditTable;
}

// A QObject as the context of its connections: they end with it.
class CTableAdvancedTab : public QObject {
public:
    explicit CTableAdvancedTab(ITableEditorFrame& frame);
    ~CTableAdvancedTab() override;

    // The name and the tab's boxes from the table; the dirty mark stays as
    // it was.
    void LoadTableProperties();

private:
    void WireAdvanced();
    void txtFillFactor_Change();
    void optPrimaryKeyType_Click(int index);

    ITableEditorFrame& m_frame;
    CDialogForm& m_dialog;
    Ui::frmAddEditTable& m_ui;
};
