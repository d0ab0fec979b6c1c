#pragma once
// The table dialog's Indexes tab (its form CTableIndexesTab.ui, the page
// fraTableEdit_3): the table's indexes by name (ignoring case), added, edited
// and deleted through the document on the shared list part CRowListPart; the
// buttons follow the index editor (asked once at load) and whether the list
// holds a row.

#include "ITableEditorFrame.h"
#include "modListCommands.h"

#include <QWidget>

#include <memory>

class CRowListPart;

namespace Ui {
class CTableIndexesTab;
}

class CTableIndexesTab : public QWidget, private CTableEditorPart {
    Q_OBJECT
public:
    explicit CTableIndexesTab(QWidget* parent = nullptr);
    ~CTableIndexesTab() override;
    void Wire(ITableEditorFrame& frame);

    // Asks once whether the index editor exists.
    void LoadEditorAvailability();
    // The list filled again, its selection kept, its columns fitted.
    void LoadIndexList();
    // Add (AddToEnd), Edit or Delete of the selected index, as its button runs it.
    void RunListCommand(listcommands::ListCommand command);

private:
    std::unique_ptr<Ui::CTableIndexesTab> m_ui;
    std::unique_ptr<CRowListPart> m_rows;
    bool m_canEditIndex = false;
};
