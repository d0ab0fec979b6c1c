#pragma once
// The table dialog's Constraints tab (its form CTableConstraintsTab.ui, the
// page fraTableEdit_2): the table's foreign keys and check
// constraints in the document's creation order, its unique constraints by
// name, one kind at a time (the option buttons). Adding, inserting, editing
// and deleting go through the document; the moves change the creation order
// of the shown kind. The unique kind has no order: no insert, no moves.
// The buttons follow the editors that exist (asked once at load) and the
// selection; a list's tooltip is the full name under the pointer.

#include "ITableEditorFrame.h"
#include "modTableEditorKeys.h"

#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class CRowListPart;

namespace Ui {
class CTableConstraintsTab;
}

class CTableConstraintsTab : public QWidget, private CTableEditorPart {
    Q_OBJECT
public:
    explicit CTableConstraintsTab(QWidget* parent = nullptr);
    ~CTableConstraintsTab() override;
    void Wire(ITableEditorFrame& frame);

    // Asks once which of the three editors exist.
    void LoadEditorAvailability();
    // The kind the option buttons show.
    tableeditor::ConstraintKind ConstraintKind() const;
    void LoadConstraintList(bool keepSelection);
    // Add, Insert, Edit, Delete or a move on the shown kind, as its button
    // runs it.
    void RunListCommand(listcommands::ListCommand command);

private:
    std::unique_ptr<Ui::CTableConstraintsTab> m_ui;
    std::vector<std::unique_ptr<CRowListPart>> m_rows;
    // Whether each kind's editor exists.
    std::array<bool, 3> m_editors{};
};
