#pragma once
// The Add Table / Edit Table dialog. It edits the live table of the live
// document: every command changes the table or the document at once, and
// the opener's snapshot undoes it all when the dialog ends with Cancel after
// a change. Its answers are the result (1 OK, 2 Cancel) and blnDirty.
//
// The dialog holds no pointer to the table or its objects: tblTable looks
// the table up by ID at every use, and list items carry IDs, because the
// document operations it calls may restore whole-document snapshots.
//
// Layout: frmAddEditTable.ui. Four tabs: "&Basic" (name, columns with quick
// entry and key ticks), "Ad&vanced" (description, display, filegroups,
// owner, primary-key type and fill factor), "Con&straints" (foreign keys and
// check constraints in the document's creation order, unique constraints
// by name) and "&Indexes".
//
// One class over several files: frmAddEditTable.cpp holds the frame
// (loading, the protocol, activation, the name with its boxes on the shared
// CObjectNameBoxes, OK and Cancel), and each tab its own part with its
// wiring: frmAddEditTable.Columns.cpp, frmAddEditTable.Advanced.cpp,
// frmAddEditTable.Constraints.cpp, frmAddEditTable.Indexes.cpp;
// frmAddEditTable.Keys.cpp holds the keyboard map's command runner. Every
// change of the table's record goes through EditTableRecord.

#include "CLiveEditorForm.h"
#include "ITableDialogs.h"
#include "modTableEditorKeys.h"

#include <QPointer>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class CDatabaseSchema;
class CFocusTracker;
class CKeyPreview;
class CObjectNameBoxes;
class CTable;
class CToolTip;
class QKeyEvent;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
struct udtTableProperties;

namespace Ui {
class frmAddEditTable;
}

class frmAddEditTable : public CLiveEditorForm, public IAddEditTableDialog {
    Q_OBJECT
public:
    explicit frmAddEditTable(QWidget* parent = nullptr);
    ~frmAddEditTable() override;

    // ---- the protocol ----
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t tableID) override;
    void ShowModal() override;

    // The live table, looked up by ID; on failure result 2 and hide.
    CTable* tblTable();
    bool blnAdd() const { return m_blnAdd; }
    bool blnLabelEdit() const { return m_blnLabelEdit; }
    int16_t intLastShift() const { return m_intLastShift; }

    // ---- name (Basic) ----
    void LoadTableName();
    QString GetNewTableName();
    void UpdateTableName(bool reloadLists);
    // Writes the root box as leaving it does.
    void UpdateTableRootName();

    // ---- columns (Basic) ----
    void LoadColumnProperties(bool keepSelection, bool sizeColumns);
    void LoadColumnList(bool sizeColumns);
    void ConfigureColumnFunctionality();
    // The selected column to the top, one up, one down or to the bottom.
    void MoveColumn(tableeditor::KeyCommand move);
    void MoveColumnToTop() { MoveColumn(tableeditor::KeyCommand::MoveColumnToTop); }
    void MoveColumnUp() { MoveColumn(tableeditor::KeyCommand::MoveColumnUp); }
    void MoveColumnDown() { MoveColumn(tableeditor::KeyCommand::MoveColumnDown); }
    void MoveColumnToBottom() { MoveColumn(tableeditor::KeyCommand::MoveColumnToBottom); }
    void EditColumn();
    void DeleteColumn();
    void InsertColumnSilently(bool insertAfter);
    void AddColumnSilently(bool addAtEnd);
    // Applies an in-place edit of the selected row; cancel tells the list
    // to drop the typed text (it always does: the refill shows the table).
    void ProcessColumnLabelEdit(bool& cancel, QString& text);
    void StartLabelEdit();
    void TogglePrimaryKeyColumn(int32_t position);
    bool ConfirmPrimaryKeyColumn(int32_t position);
    void AutoAddFirstColumns();

    // ---- table properties (Advanced) ----
    void LoadTableProperties();

    // ---- constraints ----
    tableeditor::ConstraintKind ConstraintKind() const;
    void LoadConstraintList(bool keepSelection);
    void ConfigureConstraintFunctionality();
    void AddConstraint(bool atEnd);
    bool InsertConstraint(bool after);
    void EditConstraint();
    void DeleteConstraint();
    void MoveConstraint(tableeditor::KeyCommand move);

    // ---- indexes ----
    void LoadIndexList(bool keepSelection, bool fitColumns);
    void ConfigureIndexFunctionality();
    void AddIndex();
    void EditIndex();
    void DeleteIndex();

    bool ValidData() override;

    // Runs a key as the dialog's key preview does; True when swallowed.
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Clear();
    void InitializeMovementButtons();
    void InitializeToolTips();
    void LoadFormControls();
    void tabEditMode_Click(int tab);
    // One wiring per tab, in this order; the name boxes' also wires the frame.
    void WireNameBoxes();
    void WireColumns();
    void WireAdvanced();
    void WireConstraints();
    void WireIndexes();
    void WireKeys();
    void RunKeyCommand(const tableeditor::KeyAction& action);
    tableeditor::KeyContext CurrentKeyContext() const;
    bool Warnings();
    void SetPrimaryKeyColumn(int32_t position, bool key);
    // Reads the live table's record, lets edit change it, stores it and marks
    // the dialog changed; false (nothing stored) without a table.
    bool EditTableRecord(const std::function<void(udtTableProperties&)>& edit);
    void txtFillFactor_Change();
    void optPrimaryKeyType_Click(int index);
    void chkUsePrimaryKeyReferences_Click();
    void optConstraintType_Click();
    QListWidget* ConstraintList() const;
    int32_t SelectedColumnPosition() const;
    void SelectColumnRow(int32_t position, int32_t topPosition);
    // The 1-based position of a list's top row; selects a row (held to the
    // list) with topPosition at the top.
    static int32_t TreeTopPosition(QTreeWidget* list);
    static void SelectTreeRow(QTreeWidget* list, int32_t position, int32_t topPosition);
    void ToggleMaximized();
    bool EditorAvailable(tableeditor::ConstraintKind kind) const;

    std::unique_ptr<Ui::frmAddEditTable> m_ui;
    bool m_blnFirstColumnsAdded = false;
    bool m_blnLabelEdit = false;
    bool m_blnUpdatingName = false;
    bool m_blnFilling = false;
    int16_t m_intLastShift = 0;
    int m_currentTab = 0;
    // The editors opened from here that exist (asked once at load).
    bool m_canEditColumn = false;
    bool m_canEditIndex = false;
    bool m_canEditForeignKey = false;
    bool m_canEditUnique = false;
    bool m_canEditCheck = false;
    CFocusTracker* m_focus = nullptr;
    CKeyPreview* m_keys = nullptr;
    std::unique_ptr<CObjectNameBoxes> m_names;
    std::unique_ptr<CToolTip> m_clsColumnToolTip;
    QSize m_normalSize;
};
