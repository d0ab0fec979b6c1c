#pragma once
// The table dialog's Indexes tab: the table's indexes by name (ignoring
// case), added, edited and deleted through the document; the buttons follow
// the index editor (asked once at load) and whether the list holds a row.

#include <QObject>

class CDialogForm;
class ITableEditorFrame;

namespace Ui {
class frmAddEditTable;
}

// A QObject as the context of its connections: they end with it.
class CTableIndexesTab : public QObject {
public:
    explicit CTableIndexesTab(ITableEditorFrame& frame);
    ~CTableIndexesTab() override;

    // Asks once whether the index editor exists.
    void LoadEditorAvailability();
    void LoadIndexList(bool keepSelection, bool fitColumns);
    void AddIndex();
    void EditIndex();
    void DeleteIndex();

private:
    void WireIndexes();
    void ConfigureIndexFunctionality();

    ITableEditorFrame& m_frame;
    CDialogForm& m_dialog;
    Ui::frmAddEditTable& m_ui;
    bool m_canEditIndex = false;
};
