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
#include "CRowListPart.h"
#include "modTableEditorKeys.h"

#include <QString>
#include <QWidget>

#include <array>

#include <memory>
#include <vector>

class QListWidget;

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
    // The foreign-key option chosen.
    void ShowForeignKeys();
    // The kind the option buttons show.
    tableeditor::ConstraintKind ConstraintKind() const;
    void LoadConstraintList(bool keepSelection);
    // Add, Insert, Edit, Delete or a move on the shown kind, as its button
    // runs it.
    void RunListCommand(listcommands::ListCommand command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConfigureConstraintFunctionality();
    void optConstraintType_Click();
    // The kind shown: its list, whether its editor exists.
    struct Kind {
        tableeditor::ConstraintKind kind;
        QListWidget* list;
        bool editor;
    };
    Kind Shown() const;
    std::array<QListWidget*, 3> Lists() const;
    CRowListPart& Part() const;
    CRowListPart::Answers Answers(QListWidget* list);

    std::unique_ptr<Ui::CTableConstraintsTab> m_ui;
    // The list parts of the foreign keys, unique and check constraints.
    std::vector<std::unique_ptr<CRowListPart>> m_rows;
    bool m_canEditForeignKey = false;
    bool m_canEditUnique = false;
    bool m_canEditCheck = false;
};
