#pragma once
// The table dialog's Constraints tab: the table's foreign keys and check
// constraints in the document's creation order, its unique constraints by
// name, one kind at a time (the option buttons). Adding, inserting, editing
// and deleting go through the document; the moves change the creation order
// of the shown kind. The unique kind has no order: no insert, no moves.
// The buttons follow the editors that exist (asked once at load) and the
// selection; a list's tooltip is the full name under the pointer.

#include "modTableEditorKeys.h"

#include <QObject>

class CDialogForm;
class ITableEditorFrame;
class QListWidget;

namespace Ui {
class frmAddEditTable;
}

// A QObject as the context of its connections: they end with it.
class CTableConstraintsTab : public QObject {
public:
    explicit CTableConstraintsTab(ITableEditorFrame& frame);
    ~CTableConstraintsTab() override;

    // Asks once which of the three editors exist.
    void LoadEditorAvailability();
    // The kind the option buttons show.
    tableeditor::ConstraintKind ConstraintKind() const;
    void LoadConstraintList(bool keepSelection);
    void AddConstraint(bool atEnd);
    bool InsertConstraint(bool after);
    void EditConstraint();
    void DeleteConstraint();
    void MoveConstraint(tableeditor::KeyCommand move);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WireConstraints();
    void ConfigureConstraintFunctionality();
    void optConstraintType_Click();
    QListWidget* ConstraintList() const;
    bool EditorAvailable(tableeditor::ConstraintKind kind) const;

    ITableEditorFrame& m_frame;
    CDialogForm& m_dialog;
    Ui::frmAddEditTable& m_ui;
    bool m_canEditForeignKey = false;
    bool m_canEditUnique = false;
    bool m_canEditCheck = false;
};
